// VideoSlotBrimmock: construction, the tables into the engine, the line rule with the doubling wild,
// the scatters, the triggers, the statistics record and leaving.
#include "machines/downloads/Brimmock/VideoSlotBrimmock.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "machines/shared/WinAmount.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotBrimmockTables;

namespace {

VarnixPoint BasisPoint(const float (&p)[2]) {
    return VarnixPoint{p[0] / 1024.0f, p[1] / 768.0f};
}

VarnixRect BasisRect(float x, float y, float w, float h) {
    return VarnixRect{x / 1024.0f, y / 768.0f, w / 1024.0f, h / 768.0f};
}

} // namespace

VideoSlotBrimmock::VideoSlotBrimmock(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The free game's layout, kept as fractions of the screen.
    for (int i = 0; i < 2; ++i) {
        teaserPositions_[i] = BasisPoint(T::TeaserPositions[i]);
        fireSpoutPositions_[i] = BasisPoint(T::FireSpoutPositions[i]);
        layout_.extraAnimationPoints[i + 1] = teaserPositions_[i];
    }
    transitionStartPoint_ = BasisPoint(T::TransitionStart);
    transitionEndPoint_ = BasisPoint(T::TransitionEnd);
    awardScreenPosition_ = BasisPoint(T::AwardScreenPosition);
    for (int i = 0; i < T::TopShieldCount; ++i) {
        topShieldPositions_[i] = VarnixPoint{T::TopShieldX[i] / 1024.0f, T::TopShieldY / 768.0f};
        topShieldRects_[i] =
            BasisRect(T::TopShieldRectLeft[i], T::TopShieldRectTop, T::TopShieldRectSize, T::TopShieldRectSize);
    }
    multiplierTextRect_ = BasisRect(T::MultiplierTextRect[0], T::MultiplierTextRect[1], T::MultiplierTextRect[2],
                                    T::MultiplierTextRect[3]);
    awardTotalTextRect_ = BasisRect(T::AwardTotalTextRect[0], T::AwardTotalTextRect[1], T::AwardTotalTextRect[2],
                                    T::AwardTotalTextRect[3]);
    transitionShield_.SetPositionToPoint(transitionStartPoint_);
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotBrimmock::~VideoSlotBrimmock() = default;

void VideoSlotBrimmock::DevLog(const std::string& text) const {
    if (developerMode_) Platform::LogLine("Dev Mode: Brimmock " + text);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotBrimmock::ResetMachineState() {
    // The engine's reset leaves 25 lines and 3 pay-chart pages.
    Base::ResetMachineState();
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    featureStep_ = StepIdle;
    freeSpinMultiplier_ = 1;
}

void VideoSlotBrimmock::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotBrimmock::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::MainStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

void VideoSlotBrimmock::LoadFreeSpinReelStrips() {
    VideoSlotMachine::LoadFreeSpinReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::FreeSpinStrips);
}

int VideoSlotBrimmock::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotBrimmock::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    if (symbols.empty()) return;
    // The walk from reel 1: leading wilds count as wilds and extend the run of the first other
    // symbol; a wild after it extends the run; the scatter ends a run. The doubling wild anywhere in
    // the run doubles it.
    int32_t runSymbol = symbols[0];
    int runLength = 1;
    int leadingWilds = 0;
    bool wildSeen = false;
    bool doubled = false;
    if (IsWild(runSymbol)) {
        leadingWilds = 1;
        wildSeen = true;
        doubled = runSymbol == T::SymbolDoubleWild;
    }
    const size_t reels = std::min<size_t>(symbols.size(), T::ReelCount);
    for (size_t i = 1; i < reels; ++i) {
        const int32_t s = symbols[i];
        const bool runIsPlain = !IsScatter(runSymbol) && !IsBonusGameSymbol(runSymbol);
        if (s == runSymbol) {
            ++runLength;
            if (IsWild(runSymbol)) {
                ++leadingWilds;
                wildSeen = true;
                doubled = doubled || runSymbol == T::SymbolDoubleWild;
            }
        } else if (s == T::SymbolDoubleWild && IsWild(runSymbol) && runIsPlain) {
            ++leadingWilds;
            ++runLength;
            doubled = true;
        } else if (IsWild(s) && runIsPlain) {
            ++runLength;
            wildSeen = true;
            doubled = doubled || s == T::SymbolDoubleWild;
        } else if (IsWild(runSymbol) && !IsScatter(s) && !IsBonusGameSymbol(s)) {
            runSymbol = s;
            ++runLength;
            wildSeen = true;
        } else {
            break;
        }
    }
    if (IsScatter(runSymbol)) return;
    const int factor = doubled ? 2 : 1;
    const int64_t symbolPay =
        IsWild(runSymbol) ? 0 : static_cast<int64_t>(GetPay(runSymbol, runLength)) * betPerLine_ * factor;
    const int64_t wildPay =
        leadingWilds > 0 ? static_cast<int64_t>(GetPay(GetWildSymbol(), leadingWilds)) * betPerLine_ * factor : 0;
    // A doubling that doubles a pay marks the spin for the doubling wild's sound.
    if (doubled && (symbolPay > 0 || wildPay > 0)) wildDoubled_ = 1;
    int64_t amount = 0;
    int32_t symbol = 0;
    int count = 0;
    if (wildPay > symbolPay) {
        amount = wildPay;
        symbol = GetWildSymbol();
        count = leadingWilds;
    } else if (symbolPay > 0) {
        amount = symbolPay;
        symbol = runSymbol;
        count = runLength;
        if (wildSeen) wildWin_ = 1;
    } else {
        return;
    }
    if (inFreeSpins_) amount *= freeSpinMultiplier_;
    WinRecord win;
    win.kind = WinKindPayline;
    win.line = line;
    win.count = count;
    win.symbols = {symbol};
    win.amount = ClampToWinAmount(amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotBrimmock::EvaluateScatters() {
    const int count = CountSymbolOnReels(T::SymbolScatter, false);
    int64_t amount =
        static_cast<int64_t>(GetPay(T::SymbolScatter, std::min(std::max(count, 1), 5))) * linesPlayed_ * betPerLine_;
    if (amount <= 0) return;
    if (inFreeSpins_) amount *= freeSpinMultiplier_;
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    win.line = -1;
    win.count = count;
    win.symbols = {T::SymbolScatter};
    win.amount = ClampToWinAmount(amount);
    win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

bool VideoSlotBrimmock::CheckFreeSpinsTrigger() {
    if (CountSymbolOnReels(T::SymbolBonus, false) < 3) return false;
    if (!inFreeSpins_) {
        freeSpinsLeft_ = T::FreeSpinsAwarded;
        DevLog("free spins triggered: " + std::to_string(freeSpinsLeft_));
        return true;
    }
    // During free spins the game goes on longer; no new trigger.
    freeSpinsLeft_ += T::FreeSpinsAdded;
    WinRecord record;
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.count = 3;
    record.symbols = {T::SymbolBonus};
    record.amount = 0;
    record.text = T::SpinsAddedText;
    AddWin(record);
    DevLog("spins added: " + std::to_string(T::FreeSpinsAdded));
    return false;
}

bool VideoSlotBrimmock::CheckInGameBonusTrigger() {
    return inFreeSpins_ != 0 && CountSymbolOnReels(T::SymbolSpecial, false) > 0;
}

void VideoSlotBrimmock::OnSpinStarted() {
    Base::OnSpinStarted();
    shieldLandCount_ = 0;
    // A doubling belongs to the spin that made it: one whose win has no sound of its own (a doubled
    // LamdaSign line) must not sound the doubling wild with a later spin's win.
    wildDoubled_ = 0;
}

// --- statistics ----------------------------------------------------------------------------------------

void VideoSlotBrimmock::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotBrimmock::EndStatsSession(bool) {
    // The requested denomination at 64, merged into the stored record (MergeOneFeatureStats).
    EndOneFeatureStatsSession();
}

void VideoSlotBrimmock::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
}

// --- leaving -------------------------------------------------------------------------------------------------

bool VideoSlotBrimmock::PlayOwedFeatureAtOnce() {
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus) {
        PlayShieldPickAtOnce();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}
