// VideoSlotDrovecantRemastered: construction, the tables into the engine, the line rule, the scatters, the
// bonus trigger, its record and display, and the statistics sessions.
#include "machines/downloads/DrovecantRemastered/VideoSlotDrovecantRemastered.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/WinAmount.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotDrovecantRemasteredTables;

VideoSlotDrovecantRemastered::VideoSlotDrovecantRemastered(VarnixGameEventListener* host,
                                                           Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                                                           OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    firstPieces_.reserve(T::PiecesPerTopping);
    secondPieces_.reserve(T::PiecesPerTopping);
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotDrovecantRemastered::~VideoSlotDrovecantRemastered() = default;

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotDrovecantRemastered::ResetMachineState() {
    Base::ResetMachineState();
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    bonusState_ = PizzaBonusIdle;
    ClearBonusAward();
}

void VideoSlotDrovecantRemastered::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotDrovecantRemastered::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotDrovecantRemastered::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotDrovecantRemastered::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The run from reel 1, the Wild standing in for all but the Scatter and the BonusOrder; the Wild's own
    // row is all 0, so only the symbol it helps pays.
    const LineWalk walk = EvaluateWalkedLine(*this, symbols, line, payTable_, nullptr);
    if (walk.count == 0 || IsWild(walk.symbol)) return;
    // A win a Wild helped make sounds the wild win after its own.
    for (int i = 0; i < walk.count && i < static_cast<int>(symbols.size()); ++i)
        if (IsWild(symbols[static_cast<size_t>(i)])) wildWin_ = 1;
}

void VideoSlotDrovecantRemastered::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolScatter);
    // The bonus played for the spin on the reels is paid with it, once.
    PayAwardedBonus("Dev Mode: DrovecantRemastered pizza bonus paid ");
}

bool VideoSlotDrovecantRemastered::CheckBonusGameTrigger() {
    // Neither a line nor the rows matter: a Wild on reel 1 and a BonusOrder on reel 5.
    return CountSymbolOnReel(0, T::SymbolWild, false) > 0 && CountSymbolOnReel(4, T::SymbolBonusOrder, false) > 0;
}

WinRecord VideoSlotDrovecantRemastered::MakeFeatureWin(int symbol) {
    WinRecord record;
    if (symbol != T::SymbolBonusOrder) return record;
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.count = 0;
    record.symbols = {T::SymbolWild, T::SymbolBonusOrder};
    record.amount = ClampToWinAmount(bonusGameTotal_);
    record.text = "Bonus Paid:" + FormatMoney64(bonusGameTotal_, MoneyFormatUnitsNoSymbol);
    return record;
}

void VideoSlotDrovecantRemastered::ShowFeatureTrigger(int symbol) {
    PlayFeatureSymbolSound(symbol);
    const WinRecord record = MakeFeatureWin(symbol);
    AddWin(record);
    if (record.kind != WinKindScatterAnywhere) {
        HighlightTriggerWin(record);
        return;
    }
    // Only the cells of reels 1 and 5 that show the trigger's symbols; reels 2 to 4 stay as they are.
    for (int reel : {0, T::ReelCount - 1})
        for (int row = 1; row <= rows_; ++row) {
            const int32_t shown = liveReels_[reel].cells[row].symbol;
            if (std::find(record.symbols.begin(), record.symbols.end(), shown) == record.symbols.end()) continue;
            SetCellState(reel, row, animations_[shown].GetFrameCount() > 0 ? CellAnimated : CellHighlighted);
        }
}

// --- statistics: the engine keeps the session (the one-bonus-block bodies) ----------------------------------

void VideoSlotDrovecantRemastered::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotDrovecantRemastered::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotDrovecantRemastered::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    ReloadOneFeatureStatsForWorld();
}
