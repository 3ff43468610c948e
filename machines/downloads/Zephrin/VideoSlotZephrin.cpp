// VideoSlotZephrin: construction, the tables into the engine, the line rule, the scatters, the bonus
// trigger and its record, the statistics sessions and leaving.
#include "machines/downloads/Zephrin/VideoSlotZephrin.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/ForcedStops.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/SpinMessages.h"
#include "platform/Log.h"

#include <string>

namespace T = VideoSlotZephrinTables;

VideoSlotZephrin::VideoSlotZephrin(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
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

VideoSlotZephrin::~VideoSlotZephrin() = default;

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotZephrin::ResetMachineState() {
    // The engine's 25 lines and 3 pay-chart pages; the bonus idle and no counter loop drawn yet.
    Base::ResetMachineState();
    stripLength_ = T::StripLength;
    bonusState_ = BonusIdle;
    ClearBonusAward();
    lastCounterLoop_ = -1;
}

void VideoSlotZephrin::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotZephrin::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotZephrin::GetForcedStop(int reel) {
    return ZephrinForcedStop(forcedOutcome_, reel);
}

std::string VideoSlotZephrin::GetSpinMessage() {
    static const char* const Messages[SpinMessageCount] = {
        "Good Luck", "Zephrin",   "Deep Slots 9", "Super Nova Slots",
        "No Black Holes", "Lunar Luck", "UFO", "Close Encounters of the Jackpot kind",
        "Good Luck", "Good Luck", "Good Luck", "Good Luck",
        "Good Luck"};
    return PickSpinMessage(Messages);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotZephrin::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The run from reel 1, the wild standing in for all but the Scatter and the Bonus symbol.
    EvaluateWalkedLine(*this, symbols, line, payTable_, nullptr);
}

void VideoSlotZephrin::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolScatter);
    // The bonus played for the spin on the reels is paid with it, once.
    PayAwardedBonus("Dev Mode: Zephrin telescope bonus paid ");
}

int64_t VideoSlotZephrin::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    const int32_t state = bonusState_;
    bonusState_ = BonusIdle;
    const int64_t total = Base::EvaluateStops(stops, betPerLine, lines);
    bonusState_ = state;
    return total;
}

bool VideoSlotZephrin::HoldsBonus(int reel) {
    return CountSymbolOnReel(reel, T::SymbolBonus, false) > 0;
}

bool VideoSlotZephrin::CheckBonusGameTrigger() {
    int longest = 0;
    int run = 0;
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        run = HoldsBonus(reel) ? run + 1 : 0;
        if (run > longest) longest = run;
    }
    if (longest < 3) return false;
    bonusRunLength_ = longest;
    // The trigger's record shows this bonus's win, which is 0 until it is played.
    bonusGameTotal_ = 0;
    return true;
}

WinRecord VideoSlotZephrin::MakeFeatureWin(int symbol) {
    WinRecord record = VideoSlotMachine::MakeFeatureWin(symbol);
    if (IsBonusGameSymbol(symbol)) record.kind = WinKindScatterAdjacent;
    return record;
}

// --- statistics: the engine keeps the session (the one-bonus-block bodies) ----------------------------------

void VideoSlotZephrin::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotZephrin::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotZephrin::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    ReloadOneFeatureStatsForWorld();
}
