// VideoSlotWrenmoor: construction, the tables into the engine, the line rule, the scatters, the
// after-spin hook ("2X", multipliers and picks), the triggers, the statistics and leaving.
#include "machines/downloads/Wrenmoor/VideoSlotWrenmoor.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsRecordLayouts.h"

#include <algorithm>
#include <iterator>

namespace T = VideoSlotWrenmoorTables;

// ResetMachineState comes first because it sets the line count and the strip length for the steps
// after it. The virtual calls made here reach this class's versions, which they would not do from
// the base constructor.
VideoSlotWrenmoor::VideoSlotWrenmoor(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    freeSpinPlateName_ = Gfx("FreeSpinsReelPlate.png");
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotWrenmoor::~VideoSlotWrenmoor() = default;

std::string VideoSlotWrenmoor::Gfx(const std::string& name) {
    return std::string(T::GfxFolder) + name;
}

std::string VideoSlotWrenmoor::Sound(const std::string& name) {
    return std::string(T::SoundFolder) + name;
}

// A 32-bit count of milliseconds that wraps after about 49.7 days, so two times are best compared
// by their unsigned difference.
uint32_t VideoSlotWrenmoor::Now() const {
    return timeGetTime();
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotWrenmoor::ResetMachineState() {
    // The engine's reset goes first, so that the machine's own line count, pages and strip length
    // are the values that remain.
    VideoSlotMachine::ResetMachineState();
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    paysDoubled_ = 0;
    // The neutral value is 1, since the free-spin wins are multiplied by it.
    spinMultiplier_ = 1;
    secondScreenPicks_ = 0;
    featureState_ = FeatureIdle;
    hasPendingFreeSpinWin_ = 0;
    pendingFreeSpinWin_ = WinRecord{};
    hasLeaveBonusWin_ = 0;
    leaveBonusWin_ = WinRecord{};
    femaleVoiceActive_ = femaleVoiceDone_ = maleVoiceActive_ = maleVoiceDone_ = 0;
    doubleVoiceActive_ = doubleVoiceDone_ = 0;
    lastWinVoice_ = -1;
    // The end is found by adding sizeof, a count of bytes, which is right only while an element of
    // lineUsed_ is one byte wide.
    std::fill(&lineUsed_[0][0], &lineUsed_[0][0] + sizeof(lineUsed_), uint8_t{0});
    pickedSign_ = hoveredSign_ = -1;
    bonusTotal_ = 0;
}

void VideoSlotWrenmoor::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotWrenmoor::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    // Set again after the engine's own load, so that the length agrees with the strips copied
    // next.
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

void VideoSlotWrenmoor::LoadFreeSpinReelStrips() {
    VideoSlotMachine::LoadFreeSpinReelStrips();
    CopyReelStrips(T::FreeSpinStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotWrenmoor::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotWrenmoor::EvaluatePaylines() {
    // The flag is set before the engine evaluates the lines because EvaluateLine reads it, and
    // ScatterMultiplier too. It is a yes or no taken from the fifth reel: two of the symbols in
    // view still double the pays once.
    paysDoubled_ = CountSymbolOnReel(4, T::SymbolTwoX, false) > 0 ? 1 : 0;
    VideoSlotMachine::EvaluatePaylines();
}

// Evaluating given stops can rewrite paysDoubled_ through EvaluatePaylines, so the flag of the
// spin in progress is saved and put back afterwards.
int64_t VideoSlotWrenmoor::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    const uint8_t doubled = paysDoubled_;
    const int64_t total = VideoSlotMachine::EvaluateStops(stops, betPerLine, lines);
    paysDoubled_ = doubled;
    return total;
}

// Compares the pay of the run's symbol with that of the leading Wilds and records the one
// ChooseLinePay takes. With a table pay of 50, a bet of 2 per line, the doubling and a spin
// multiplier of 3, the record holds 50 * 2 * 2 * 3 = 600.
void VideoSlotWrenmoor::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineRun run = RunOfLine(*this, symbols);
    if (run.count == 0 || IsScatter(run.symbol)) return;
    bool wildInRun = false;
    // Looks at the cells of the run only, so a Wild further along the line does not count as
    // having helped.
    for (int k = 0; k < run.count && k < static_cast<int>(symbols.size()); ++k)
        wildInRun = wildInRun || IsWild(symbols[static_cast<size_t>(k)]);
    const int64_t doubling = paysDoubled_ ? 2 : 1;
    // A run of nothing but Wilds gets 0 here and is paid through wildPay alone. The cast makes the
    // products 64-bit before the bet multiplies them.
    const int64_t symbolPay =
        IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_ * doubling;
    const int64_t wildPay = run.leadingWilds > 0
                                ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * betPerLine_ * doubling
                                : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return;
    // Marks a win that a Wild completed; it does not change the amount. A line paid as Wilds
    // leaves the flag alone.
    if (walk.symbol != T::SymbolWild && wildInRun) wildWin_ = 1;
    WinRecord win = MakeLineWalkRecord(walk, line);
    // The spin multiplier would scale both candidates alike, so it can wait until after the
    // choice. The clamp then brings the 64-bit product into the range of a win amount.
    win.amount = ClampToWinAmount(walk.amount * (inFreeSpins_ ? spinMultiplier_ : 1));
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

// The same two factors as in EvaluateLine: doubled pays in a free spin with two multiplier symbols
// give 2 * 3 = 6. Both fields have to be set before the scatters are evaluated.
int64_t VideoSlotWrenmoor::ScatterMultiplier() const {
    return (paysDoubled_ ? 2 : 1) * (inFreeSpins_ ? spinMultiplier_ : 1);
}

void VideoSlotWrenmoor::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolScatter, ScatterMultiplier());
    // The bonus win waits until the free spins are over and joins the wins of the spin evaluated
    // then. The flag is cleared as it is added, so a later evaluation does not pay it twice.
    if (hasLeaveBonusWin_ && !inFreeSpins_) {
        hasLeaveBonusWin_ = 0;
        AddWin(leaveBonusWin_);
    }
}

// Scatters during free spins add no spins, as the first test ends the check.
bool VideoSlotWrenmoor::CheckFreeSpinsTrigger() {
    if (inFreeSpins_) return false;
    const int count = CountSymbolOnReels(T::SymbolScatter, false);
    if (count < 3) return false;
    // Counts of 3, 4 and 5 read entries 0, 1 and 2 of the table; the cap at 5 keeps a higher count
    // on the last entry.
    freeSpinsLeft_ = T::FreeSpinsForScatters[std::min(count, 5) - 3];
    if (developerMode_) Platform::LogLine("Dev Mode: Wrenmoor free spins triggered: " + std::to_string(freeSpinsLeft_));
    return true;
}

// Serves as a hook after the reels stop and returns false in every case, so no in-game bonus
// starts from it. In free spins it sets the multiplier that the line and scatter pays read, which
// is why it has to run before them.
bool VideoSlotWrenmoor::CheckInGameBonusTrigger() {
    paysDoubled_ = CountSymbolOnReel(4, T::SymbolTwoX, false) > 0 ? 1 : 0;
    if (!inFreeSpins_) return false;
    const int multipliers = CountSymbolOnReels(T::SymbolMultiplier, false);
    // Each symbol adds one to a base of 1, so two of them give 3X and none leaves the pays as they
    // are.
    spinMultiplier_ = std::max(multipliers + 1, 1);
    if (multipliers > 0) {
        WinRecord record;
        record.kind = WinKindScatterAnywhere;
        record.line = -1;
        record.count = multipliers;
        record.symbols = {T::SymbolMultiplier};
        // The record carries text for the display and no money; the multiplier itself acts through
        // spinMultiplier_.
        record.amount = 0;
        record.text = "Multiplier:" + std::to_string(multipliers + 1) + "X";
        AddWin(record);
    }
    const int picks = CountSymbolOnReels(T::SymbolPick, false);
    if (picks > 0) {
        // The picks add up over the whole round and CheckBonusGameTrigger reads the sum, while the
        // record below names just those of this spin.
        secondScreenPicks_ += picks;
        WinRecord record;
        record.kind = WinKindScatterAnywhere;
        record.line = -1;
        record.count = picks;
        record.symbols = {T::SymbolPick};
        record.amount = 0;
        record.text = "Second Screen Picks:" + std::to_string(picks);
        AddWin(record);
    }
    return false;
}

bool VideoSlotWrenmoor::CheckBonusGameTrigger() {
    // Asked by the engine as the free spins end (the spin that started them back on the reels) and
    // after every spin: only picks collected in a round that has just ended start the sign bonus.
    return !inFreeSpins_ && phase_ == PhaseFreeSpinsEnded && secondScreenPicks_ > 0;
}

// Takes back what belongs to a single spin. secondScreenPicks_ is left out on purpose of the
// round: clearing it here would lose the picks gathered by earlier free spins.
void VideoSlotWrenmoor::OnSpinStarted() {
    paysDoubled_ = 0;
    spinMultiplier_ = 1;
    femaleVoiceActive_ = femaleVoiceDone_ = maleVoiceActive_ = maleVoiceDone_ = 0;
    doubleVoiceActive_ = doubleVoiceDone_ = 0;
}

// Builds tension in the base game once two reels show a scatter. Scatters on reels 0 and 1 start
// it when reel 1 stops, slowing reel 2, and again when reel 2 stops, slowing reel 3; the stop of
// reel 3 fades the sound out.
void VideoSlotWrenmoor::OnReelStopped(int reel) {
    if (inFreeSpins_ || reel < 0 || reel >= MaxReels) return;
    if (reel == 3) {
        if (sounds_.anticipation) sounds_.anticipation->FadeOut(250, sounds_.anticipation->GetVolume(), FadeEndStop);
        return;
    }
    // Counts reels that show a scatter, not scatters, over the reels up to the one that has just
    // stopped.
    int scatterReels = 0;
    for (int r = 0; r <= reel; ++r)
        scatterReels += CountSymbolOnReel(r, T::SymbolScatter, false) > 0 ? 1 : 0;
    const bool anticipate = (reel == 0 && scatterReels == 2) || ((reel == 1 || reel == 2) && scatterReels >= 2);
    if (!anticipate) return;
    PlayOwn(sounds_.anticipation.get(), "WRMTrigCresc.ogg");
    // The next reel slows and holds its stop for the crescendo.
    const uint32_t now = Now();
    // This point is reached for reels 0 to 2 at the latest, so reel + 1 is at most 3 and stays
    // within the arrays.
    ReelState& next = liveReels_[reel + 1];
    next.decelerating = 1;
    next.easeStart = now;
    next.easeDuration = static_cast<int32_t>(T::AnticipationMs);
    stopDelay_[reel + 1] = T::AnticipationMs;
    // The same time value as easeStart, so the slowing and the moment from which the reel may stop
    // are counted from one instant.
    stoppableSince_[reel + 1] = now;
}

void VideoSlotWrenmoor::EvaluateFreeSpinAtOnce() {
    // As the reels' stop of a free spin: the multiplier and the picks first, then the wins.
    CheckInGameBonusTrigger();
    // Without the call above, the wins would be evaluated with the multiplier left by an earlier
    // spin, and the picks of this one would be missing.
    VideoSlotMachine::EvaluateFreeSpinAtOnce();
}

// --- statistics ------------------------------------------------------------------------------------------

void VideoSlotWrenmoor::MergeStats(void* stored, const void* session) {
    if (!stored || !session) return;
    using K = StatsMergeOpKind;
    // The head and the two feature blocks are merged by separate operations; a further block in
    // the record would need an entry of its own. BuildStatsPage reads the two blocks at the same
    // offsets.
    static constexpr StatsMergeOp Ops[] = {
        {K::SlotHead, 0, 1}, {K::VideoBlock, T::FreeSpinBlockOffset, 1}, {K::VideoBlock, T::BonusBlockOffset, 1}};
    ApplyStatsMergeOps(Ops, std::size(Ops), stored, session, StatsRecordSize);
}

void VideoSlotWrenmoor::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    BuildNamedFeatureBlocksPage(record, lines, r, g, b, a,
                                {{static_cast<size_t>(T::BonusBlockOffset), "Bonus"},
                                 {static_cast<size_t>(T::FreeSpinBlockOffset), "Free Spin"}});
}

void VideoSlotWrenmoor::BeginStatsSession() {
    OpenStatsSession(StatsRecordSize, false);
}

void VideoSlotWrenmoor::EndStatsSession(bool) {
    // The requested denomination goes into offset 64; the stored record is read, merged and written.
    EndStatsSessionWithMerge(StatsRecordSize, MergeStats);
}

void VideoSlotWrenmoor::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's denomination.
    ReloadOneFeatureStatsForWorld();
}

// --- leaving ---------------------------------------------------------------------------------------------

void VideoSlotWrenmoor::CashOut(bool leaving) {
    // Leaving: the free-spin transition under way is dropped; the engine starts the spins without it.
    if (leaving && featureState_ == FeatureToFreeSpins && toFreeSpinsMovie_) toFreeSpinsMovie_->Stop();
    // The flag is up only while the engine's cash-out runs, so code called from there can tell
    // leaving from an ordinary cash-out. It must come down afterwards, or later play would still
    // count as leaving.
    leaving_ = leaving ? 1 : 0;
    VideoSlotMachine::CashOut(leaving);
    leaving_ = 0;
}

bool VideoSlotWrenmoor::PlayOwedFeatureAtOnce() {
    // The sign bonus on screen is played out at once as the developer's insta-spin plays it (the
    // engine opens one whose trigger shows first); its end evaluates the spin that started the free
    // spins with both records.
    if (phase_ == PhaseBonusGame && screen_ == ScreenBonusGame && IsBonusRunning()) {
        PlayBonusAtOnce(BonusEvaluated);
        return true;
    }
    // In other states the engine decides what is still owed, and its answer is passed on
    // unchanged.
    return VideoSlotMachine::PlayOwedFeatureAtOnce();
}
