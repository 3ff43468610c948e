// VideoSlotHemberlin: construction, the tables into the engine, the line rule, the scatters, the
// bonus trigger, the base game's evaluation of given stops and the statistics sessions.
#include "machines/downloads/Hemberlin/VideoSlotHemberlin.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/SpinMessages.h"

#include <string>

namespace T = VideoSlotHemberlinTables;

VideoSlotHemberlin::VideoSlotHemberlin(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                       OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotHemberlin::~VideoSlotHemberlin() {
    ClearAwardTexts();
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotHemberlin::ResetMachineState() {
    // The engine's 25 lines and 3 pay-chart pages.
    Base::ResetMachineState();
    stripLength_ = T::StripLength;
    bonusState_ = PhotoBonusIdle;
    ClearBonusAward();
    lastCounterLoop_ = -1;
    carpetSpinsLeft_ = 0;
    carpetRow_ = 0;
    carpetApplied_ = false;
    carpetEvent_ = 0;
    ClearAwardTexts();
    RebuildVoiceLines();
}

void VideoSlotHemberlin::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotHemberlin::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotHemberlin::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

std::string VideoSlotHemberlin::GetSpinMessage() {
    static const char* const Messages[SpinMessageCount] = {
        "Good Luck",           "Hemberlin",        "Get the Shot",          "I'm your biggest fan", "Tabloids",
        "Front Page Material", "Gossip Column Credits", "Red Carpet",     "Premiere Night",       "Good Luck",
        "Good Luck",           "Good Luck",        "Good Luck"};
    return PickSpinMessage(Messages);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotHemberlin::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The run from reel 1, the Wild standing in for all but the Scatter and the Bonus symbol; leading
    // Wilds pay on their own row when that pays more. The wild-win flag is left as it is.
    EvaluateWalkedLine(*this, symbols, line, payTable_, nullptr);
}

void VideoSlotHemberlin::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolScatter);
    // A spin landed at once (leaving mid-spin) has its carpet symbol applied here.
    ApplyCarpetSymbol();
    AddCelebrityPays();
    // The round played for the spin on the reels is paid with it, once.
    PayAwardedBonus("Dev Mode: Hemberlin photo bonus paid ");
}

bool VideoSlotHemberlin::CheckBonusGameTrigger() {
    return CheckThreeBonusSymbolsInView(*this);
}

int64_t VideoSlotHemberlin::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    const int32_t spinsLeft = carpetSpinsLeft_;
    const int32_t row = carpetRow_;
    const bool applied = carpetApplied_;
    const int32_t event = carpetEvent_;
    // The stops' own RedCarpet symbol meets the carpet as it stands.
    carpetApplied_ = false;
    pricingStops_ = true;
    const int64_t total = Base::EvaluateStops(stops, betPerLine, lines);
    pricingStops_ = false;
    carpetSpinsLeft_ = spinsLeft;
    carpetRow_ = row;
    carpetApplied_ = applied;
    carpetEvent_ = event;
    return total;
}

ExactPaybackResult VideoSlotHemberlin::ExactBaseGame(VideoSlotHemberlin& machine, int betPerLine, int lines,
                                                     const std::vector<std::vector<bool>>& kept) {
    const ExactPaybackTables tables =
        ExactPayback::Restricted(ExactPayback::TablesOf(machine, betPerLine, lines), kept);
    ExactPaybackResult result = ExactPayback::Compute(tables);
    const int64_t totalBet = result.totalBet;
    // The first visible row of a column that shows the symbol, 0 when none does.
    auto rowOf = [](const std::vector<int32_t>& column, int symbol) {
        for (int row = 1; row <= T::RowCount && row < static_cast<int>(column.size()); ++row)
            if (column[static_cast<size_t>(row)] == symbol) return row;
        return 0;
    };
    // What a column's celebrities pay under a carpet in `row`.
    auto celebrities = [&](const std::vector<int32_t>& column, int row) {
        int64_t paid = 0;
        for (int c = 0; c < T::CelebrityCount; ++c)
            if (rowOf(column, T::CelebritySymbols[c]) == row) paid += T::CelebrityMultipliers[c] * totalBet;
        return paid;
    };
    const int reels = static_cast<int>(tables.columns.size());
    const int last = T::ReelCount - 1;
    // Each carpet row: what reels 1 to 4 pay under it over all their combinations.
    int64_t others = 1;
    for (int r = 0; r < last; ++r)
        others *= static_cast<int64_t>(tables.columns[static_cast<size_t>(r)].size());
    int64_t underRow[T::RowCount + 1] = {};
    for (int row = 1; row <= T::RowCount; ++row)
        for (int r = 0; r < last && r < reels; ++r) {
            int64_t reelPaid = 0;
            for (const std::vector<int32_t>& column : tables.columns[static_cast<size_t>(r)])
                reelPaid += celebrities(column, row);
            underRow[row] += reelPaid * (others / static_cast<int64_t>(tables.columns[static_cast<size_t>(r)].size()));
        }
    // Reel 5's stops that roll a carpet out, in the row of their RedCarpet symbol.
    int64_t carpetWon = 0;
    for (const std::vector<int32_t>& column : tables.columns[static_cast<size_t>(last)]) {
        const int row = rowOf(column, T::SymbolRedCarpet);
        if (row == 0) continue;
        carpetWon += underRow[row] + celebrities(column, row) * others;
    }
    result.scatterWon += carpetWon;
    return result;
}

// --- statistics: the engine keeps the session (the one-bonus-block bodies) ----------------------------------

void VideoSlotHemberlin::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotHemberlin::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotHemberlin::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    ReloadOneFeatureStatsForWorld();
}
