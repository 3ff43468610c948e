// VideoSlotFarrowind: construction, the tables into the engine, the line rule, the scatters, the base
// game's trigger and feeding of the meter, the Bonus symbol's animation, the statistics and the page.
#include "machines/downloads/Farrowind/VideoSlotFarrowind.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/WinAmount.h"
#include "platform/Log.h"
#include "progress/FeatureStatsRecord.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace T = VideoSlotFarrowindTables;

VideoSlotFarrowind::VideoSlotFarrowind(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                       OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The logo above the reels, the brushes over them, the lava at its empty height.
    layout_.extraAnimationPoints[0] = VarnixPoint{0.5f, 34.0f / 768.0f};
    leftBrush_.SetPosition(T::LeftBrushX / 1024.0f, T::LeftBrushY / 768.0f);
    rightBrush_.SetPosition(T::RightBrushX / 1024.0f, T::RightBrushY / 768.0f);
    lavaLevel_.SetPosition(0.0f, T::LavaEmptyY / 768.0f);
    // The denomination of the stored record of the player's money world (outside 0..11: 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotFarrowind::~VideoSlotFarrowind() = default;

// --- tables ------------------------------------------------------------------------------------------------

void VideoSlotFarrowind::ResetMachineState() {
    // The engine's 25 lines and 3 pages; the meters, the kind and the warning at rest.
    Base::ResetMachineState();
    stripLength_ = T::StripLength;
    introState_ = IntroNone;
    lastCounterLoop_ = -1;
    lastReelStopSound_ = -1;
    freeGameMultiplier_ = 1;
    magmaMeter_[0] = magmaMeter_[1] = 0;
    freeGameKind_ = T::KindNone;
    fireballs_.clear();
    statsSessionOpened_ = 0;
    warningShown_ = warningActive_ = pressedKeep_ = pressedChange_ = 0;
}

void VideoSlotFarrowind::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotFarrowind::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

void VideoSlotFarrowind::LoadFreeSpinReelStrips() {
    stripLength_ = T::StripLength;
    switch (freeGameKind_) {
    case T::KindStackedWild: {
        CopyReelStrips(T::StackedWildStrips);
        // The stack of free wilds at the top of every strip is as tall as the kind's height.
        const int height = std::min(std::max(stackedWildHeight_, 0), T::StripLength);
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int stop = 0; stop < height; ++stop)
                reelStrips_[reel][stop] = T::SymFreeWild;
        break;
    }
    case T::KindTwoXWild:
        CopyReelStrips(T::DoubleWildStrips);
        break;
    default:
        CopyReelStrips(T::FreeStrips);
        break;
    }
}

int VideoSlotFarrowind::GetForcedStop(int reel) {
    if (forcedOutcome_ == T::ForcedOutcomeFirst) {
        // Each reel's call adds two points: one forced spin adds ten.
        int32_t& meter = CurrentMeter();
        meter = std::min(meter + T::ForcedMeterStep, T::MeterMax);
    } else if (forcedOutcome_ > T::ForcedOutcomeFirst &&
               forcedOutcome_ < T::ForcedOutcomeFirst + T::ForcedOutcomeCount) {
        // The kind drawn as the spin started gives way to the one chosen.
        freeGameKind_ = forcedOutcome_ - 3;
    }
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

std::string VideoSlotFarrowind::GetSpinMessage() {
    return GoodLuckSpinMessage();
}

// --- evaluation ----------------------------------------------------------------------------------------------

void VideoSlotFarrowind::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    if (symbols.empty()) return;
    // The run from reel 1: wilds of any kind stand in; after leading wilds the first other symbol
    // becomes the line's symbol; the Scatter takes no wild.
    int32_t s = symbols[0];
    int run = 1;
    int leadingWilds = IsWild(s) ? 1 : 0;
    bool doubled = s == T::SymDoubleWild;
    const size_t reels = std::min(symbols.size(), static_cast<size_t>(T::ReelCount));
    for (size_t i = 1; i < reels; ++i) {
        const int32_t c = symbols[i];
        if (c == s) {
            ++run;
            if (IsWild(s)) ++leadingWilds;
            if (s == T::SymDoubleWild) doubled = true;
        } else if (IsWild(c)) {
            if (IsScatter(s)) break;
            ++run;
            if (c == T::SymDoubleWild) doubled = true;
            if (IsWild(s)) ++leadingWilds;
        } else {
            if (!IsWild(s) || IsScatter(c)) break;
            s = c;
            ++run;
        }
    }
    if (IsScatter(s)) return;
    int64_t symbolPay = IsWild(s) ? 0 : static_cast<int64_t>(GetPay(s, run)) * betPerLine_;
    // Leading wilds pay the Wild's row, whichever wilds they are.
    int64_t wildPay = leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymWild, leadingWilds)) * betPerLine_ : 0;
    if (doubled) {
        symbolPay *= 2;
        wildPay *= 2;
    }
    int32_t symbol = s;
    int count = run;
    int64_t amount = symbolPay;
    if (wildPay > symbolPay) {
        symbol = T::SymWild;
        count = leadingWilds;
        amount = wildPay;
    } else if (symbolPay < 1) {
        return;
    }
    if (inFreeSpins_) amount *= freeGameMultiplier_;
    WinRecord win;
    win.kind = WinKindPayline;
    win.line = line;
    win.count = count;
    win.symbols = {symbol};
    win.amount = ClampToWinAmount(amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotFarrowind::EvaluateScatters() {
    int count = 0;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row)
            if (liveReels_[reel].cells[row].symbol == T::SymScatter) ++count;
    // Five or more pay as five.
    const int column = count >= 2 ? std::min(count - 1, 4) : 0;
    int64_t amount = static_cast<int64_t>(payTable_[T::SymScatter][column]) * linesPlayed_ * betPerLine_;
    if (inFreeSpins_) amount *= freeGameMultiplier_;
    if (amount <= 0) return;
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    win.line = -1;
    win.count = count;
    win.symbols = {T::SymScatter};
    win.amount = ClampToWinAmount(amount);
    win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

int VideoSlotFarrowind::CountBonusInView() {
    int count = 0;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row)
            if (liveReels_[reel].cells[row].symbol == T::SymBonus) ++count;
    return count;
}

bool VideoSlotFarrowind::CheckFreeSpinsTrigger() {
    const int bonus = CountBonusInView();
    if (inFreeSpins_) {
        // The landed 2X wilds take their cells, so the lines see them.
        for (const std::unique_ptr<DoubleWildDrop>& drop : doubleWilds_)
            if (drop->state == 2) liveReels_[drop->reel].cells[drop->row].symbol = T::SymDoubleWild;
        doubleWilds_.clear();
        if (bonus >= 3) {
            WinRecord added;
            added.kind = WinKindScatterAnywhere;
            added.line = -1;
            added.count = bonus;
            added.symbols = {T::SymBonus};
            added.amount = 0;
            added.text = "Free Spins Added:" + std::to_string(retriggerSpins_);
            AddWin(added);
            freeSpinsLeft_ += retriggerSpins_;
            if (developerMode_)
                Platform::LogLine("Dev Mode: Farrowind free spins added " + std::to_string(retriggerSpins_));
        }
        return false;
    }
    if (bonus >= 3) {
        if (developerMode_)
            Platform::LogLine(
                std::string("Dev Mode: Farrowind free games triggered, ") +
                (freeGameKind_ >= 0 && freeGameKind_ < T::KindCount ? T::KindNames[freeGameKind_] : "no kind") +
                ", meter " + std::to_string(CurrentMeter()));
        return true;
    }
    if (CurrentMeter() < T::MeterMax && bonus >= 1) {
        AddWin(BonusSymbolsAddedRecord(bonus));
        // A fireball from the centre of every Bonus cell, reel by reel and row by row.
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int row = 1; row <= T::RowCount; ++row)
                if (liveReels_[reel].cells[row].symbol == T::SymBonus)
                    LaunchFireball(layout_.cellCentres[reel][row].x, layout_.cellCentres[reel][row].y, false, false);
    }
    return false;
}

WinRecord VideoSlotFarrowind::BonusSymbolsAddedRecord(int bonus) {
    WinRecord added;
    added.kind = WinKindScatterAnywhere;
    added.line = -1;
    added.count = bonus;
    added.symbols = {T::SymBonus};
    added.amount = 0;
    added.text = "Bonus Symbols Added:" + std::to_string(bonus);
    return added;
}

int64_t VideoSlotFarrowind::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    const int64_t total = Base::EvaluateStops(stops, betPerLine, lines);
    const int bonus = CountBonusInView();
    if (!inFreeSpins_ && bonus >= 1 && bonus < 3 && CurrentMeter() < T::MeterMax)
        wins_.insert(wins_.begin(), BonusSymbolsAddedRecord(bonus));
    return total;
}

void VideoSlotFarrowind::OnReelStopped(int reel) {
    if (inFreeSpins_ || reel < 0 || reel >= T::ReelCount) return;
    for (int row = 1; row <= T::RowCount; ++row)
        if (liveReels_[reel].cells[row].symbol == T::SymBonus) {
            SetCellState(reel, row, CellAnimated);
            return;
        }
}

void VideoSlotFarrowind::UpdateSpinning() {
    // The reels' evaluation waits for the 2X wilds still dropping.
    UpdateDoubleWilds();
    if (IsDoubleWildFlying()) {
        int due = T::ReelCount - 1;
        for (int r = 0; r < T::ReelCount; ++r)
            if (!IsReelIdle(r)) {
                due = r;
                break;
            }
        reelDueToStop_ = due;
        return;
    }
    Base::UpdateSpinning();
}

void VideoSlotFarrowind::UpdateSymbolAnimations() {
    // As the engine's, but the Bonus symbol's animation runs on from its landing.
    for (int i = 0; i < SymbolCount; ++i) {
        if (i == T::SymBonus) continue;
        SpriteAnimation& animation = animations_[i];
        if (animation.GetFrameCount() <= 0) continue;
        animation.Rewind();
        if (animation.IsVideo() && animation.GetVideo()) animation.GetVideo()->Play(true);
    }
}

void VideoSlotFarrowind::DrawSymbolAnimation(int animation, int reel, int row) {
    // The free wild's animation is drawn over the reels (DrawReelOverlay).
    if (animation == T::SymFreeWild) return;
    Base::DrawSymbolAnimation(animation, reel, row);
}

void VideoSlotFarrowind::DrawReelOverlay() {
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row) {
            const ReelCell& cell = liveReels_[reel].cells[row];
            if (cell.symbol == T::SymFreeWild && cell.state == CellAnimated)
                Base::DrawSymbolAnimation(T::SymFreeWild, reel, row);
        }
}

// --- statistics ----------------------------------------------------------------------------------------------

void VideoSlotFarrowind::TakeStoredDenomination() {
    LoadStoredStats(StatsRecordSize);
}

void VideoSlotFarrowind::BeginStatsSession() {
    OpenStatsSession(StatsRecordSize, false);
    statsSessionOpened_ = 1;
    // The brushes leave the reels for the session.
    leftBrush_.MoveToAtSpeed(T::LeftBrushAwayX / 1024.0f, T::LeftBrushY / 768.0f, T::BrushSpeed);
    rightBrush_.MoveToAtSpeed(T::RightBrushAwayX / 1024.0f, T::RightBrushY / 768.0f, T::BrushSpeed);
}

void VideoSlotFarrowind::EndStatsSession(bool) {
    EndStatsSessionWithMerge(StatsRecordSize, MergeStats);
}

void VideoSlotFarrowind::SwitchMoneyWorld() {
    // The engine's switch, then the new world's record (its denomination); its meter shows from here.
    VideoSlotMachine::SwitchMoneyWorld();
    TakeStoredDenomination();
    RefreshDenominationButtons();
}

void VideoSlotFarrowind::MergeStats(void* stored, const void* session) {
    if (!stored || !session) return;
    using K = StatsMergeOpKind;
    // The head; the reserved int32 at 208 as the session has it; each kind's block.
    static constexpr StatsMergeOp Ops[] = {
        {K::SlotHead, 0, 1},     {K::Copy, T::ReservedOffset, 4}, {K::VideoBlock, 88, 1}, {K::VideoBlock, 112, 1},
        {K::VideoBlock, 136, 1}, {K::VideoBlock, 160, 1},         {K::VideoBlock, 184, 1}};
    ApplyStatsMergeOps(Ops, std::size(Ops), stored, session, StatsRecordSize);
}

void VideoSlotFarrowind::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    // A block for each kind of free games: "<kind> Spin Rounds", "Average <kind> Spins Win", "Largest
    // <kind> Spins Win" and "Total <kind> Winnings".
    std::vector<NamedFeatureBlock> blocks;
    for (int kind = 0; kind < T::KindCount; ++kind) {
        const std::string name = T::KindNames[kind];
        blocks.push_back({T::KindBlockOffset + FeatureStatsRecord::Size * static_cast<size_t>(kind), name + " Spins",
                          name + " Spin", name});
    }
    BuildNamedFeatureBlocksPage(record, lines, r, g, b, a, blocks);
}
