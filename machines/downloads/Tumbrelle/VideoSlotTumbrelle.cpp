#include "machines/downloads/Tumbrelle/VideoSlotTumbrelle.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/WinAmount.h"
#include "frontend/MP3PlayerClass.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotTumbrelleTables;

VideoSlotTumbrelle::VideoSlotTumbrelle(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                       OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    InitPickLayout();
    // The two teasers beside the logo.
    layout_.extraAnimationPoints[1] = VarnixPoint{213.5f / 1024.0f, 24.5f / 768.0f};
    layout_.extraAnimationPoints[2] = VarnixPoint{837.5f / 1024.0f, 24.5f / 768.0f};
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotTumbrelle::~VideoSlotTumbrelle() = default;

void VideoSlotTumbrelle::DevLog(const std::string& text) const {
    if (developerMode_) Platform::LogLine("Dev Mode: Tumbrelle " + text);
}

void VideoSlotTumbrelle::TwoXReelColumn(int reel, int, std::vector<int32_t>& column) {
    if (reel != T::DevilReels[0] && reel != T::DevilReels[1] && reel != T::DevilReels[2]) return;
    bool devil = false;
    for (size_t row = 1; row <= static_cast<size_t>(T::RowCount) && row < column.size(); ++row)
        if (column[row] == T::SymbolLilDevil) devil = true;
    if (devil) std::fill(column.begin(), column.end(), TwoXWildSymbol);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotTumbrelle::ResetMachineState() {
    Base::ResetMachineState();
    stripLength_ = T::StripLength;
    maxLines_ = T::LineCount;
    maxBetPerLine_ = T::MaxBetPerLine;
    payChartPages_ = T::PayChartPages;
    featureStage_ = StageIdle;
    std::fill(std::begin(twoXReels_), std::end(twoXReels_), uint8_t{0});
    std::fill(std::begin(deferredTwoX_), std::end(deferredTwoX_), uint8_t{0});
    deferredWild_ = 0;
    devilsPlayed_ = 0;
    pendingBonusCredits_ = 0;
    bonusPending_ = 0;
    storedBonusWin_.symbols.clear();
    storedBonusWin_.flag = 0;
    InitTorches();
}

void VideoSlotTumbrelle::LoadPayTable() {
    Base::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotTumbrelle::LoadReelStrips() {
    Base::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

void VideoSlotTumbrelle::LoadFreeSpinReelStrips() {
    Base::LoadFreeSpinReelStrips();
    CopyReelStrips(T::FreeSpinStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotTumbrelle::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- symbols ---------------------------------------------------------------------------------------------

bool VideoSlotTumbrelle::IsWild(int symbol) {
    return IsSymbol<T::SymbolWild>(symbol);
}
bool VideoSlotTumbrelle::IsScatter(int symbol) {
    return IsSymbol<T::SymbolScatter>(symbol);
}
bool VideoSlotTumbrelle::IsBonusGameSymbol(int symbol) {
    return IsSymbol<T::SymbolFireBall>(symbol);
}
bool VideoSlotTumbrelle::IsFreeSpinSymbol(int symbol) {
    return IsSymbol<T::SymbolFireBall>(symbol);
}
bool VideoSlotTumbrelle::IsInGameBonusSymbol(int symbol) {
    return IsSymbol<T::SymbolLilDevil>(symbol);
}
int VideoSlotTumbrelle::GetWildSymbol() {
    return Symbol<T::SymbolWild>();
}
int VideoSlotTumbrelle::GetScatterSymbol() {
    return Symbol<T::SymbolScatter>();
}
int VideoSlotTumbrelle::GetBonusGameSymbol() {
    return Symbol<T::SymbolFireBall>();
}
int VideoSlotTumbrelle::GetFreeSpinSymbol() {
    return Symbol<T::SymbolFireBall>();
}
int VideoSlotTumbrelle::GetInGameBonusSymbol() {
    return Symbol<T::SymbolLilDevil>();
}
int VideoSlotTumbrelle::GetJackpotSymbol() {
    return Symbol<T::SymbolWild>();
}

// --- evaluation ------------------------------------------------------------------------------------------

int32_t VideoSlotTumbrelle::GetLineCellSymbol(int reel, int row) {
    return twoXReels_[reel] ? TwoXWildSymbol : VideoSlotMachine::GetLineCellSymbol(reel, row);
}

void VideoSlotTumbrelle::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // A 2X reel's cell is the wild; the run through it pays double.
    std::vector<int32_t> plain(symbols);
    bool twoX[MaxReels] = {};
    for (size_t r = 0; r < plain.size() && r < static_cast<size_t>(MaxReels); ++r)
        if (plain[r] == TwoXWildSymbol) {
            plain[r] = T::SymbolWild;
            twoX[r] = true;
        }
    const LineRun run = RunOfLine(*this, plain);
    if (run.count == 0 || IsScatter(run.symbol)) return;
    int multiplier = 1;
    for (int r = 0; r < run.count && r < MaxReels; ++r)
        if (twoX[r]) {
            multiplier *= 2;
            break;
        }
    if (inFreeSpins_) multiplier *= 2;
    const int64_t symbolPay =
        IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_ * multiplier;
    const int64_t wildPay = run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) *
                                                       betPerLine_ * multiplier
                                                 : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return;
    if (walk.symbol != T::SymbolWild) {
        // A symbol's win that a wild helped make sounds the wild win too.
        for (int r = 0; r < run.count && r < static_cast<int>(plain.size()); ++r)
            if (IsWild(plain[static_cast<size_t>(r)])) wildWin_ = 1;
    }
    WinRecord win = MakeLineWalkRecord(walk, line);
    win.amount = ClampToWinAmount(walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotTumbrelle::EvaluateScatters() {
    int count = 0;
    for (int reel = 0; reel < MaxReels; ++reel) {
        if (twoXReels_[reel]) continue;
        for (int row = 1; row <= T::RowCount; ++row)
            if (liveReels_[reel].cells[row].symbol == T::SymbolScatter) ++count;
    }
    int64_t pay = static_cast<int64_t>(GetPay(T::SymbolScatter, std::clamp(count, 1, 5))) * TotalBet();
    if (count > 0 && pay > 0) {
        if (inFreeSpins_) pay *= 2;
        WinRecord win;
        win.kind = WinKindScatterAnywhere;
        win.line = -1;
        win.count = count;
        win.symbols = {T::SymbolScatter};
        win.amount = ClampToWinAmount(pay);
        win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
        AddWin(win);
    }
    // Pick credits held for free spins that are over reach the credits with the spin that won them
    // (the player left before the round's end could pay them).
    if (bonusPending_ && !inFreeSpins_) {
        AddWin(storedBonusWin_);
        bonusPending_ = 0;
        pendingBonusCredits_ = 0;
        bonusGameTotal_ = 0;
    }
}

int64_t VideoSlotTumbrelle::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    uint8_t kept[MaxReels];
    std::copy(std::begin(twoXReels_), std::end(twoXReels_), kept);
    const uint8_t keptPending = bonusPending_;
    // In free spins the stops are priced as a free spin: every line and scatter win doubled.
    bonusPending_ = 0;
    const int length = StripLength();
    for (int r = 0; r < MaxReels; ++r)
        MoveReelToStop(r, ((stops[r] - 1) % length + length) % length);
    std::fill(std::begin(twoXReels_), std::end(twoXReels_), uint8_t{0});
    TurnDevilReels();
    const int64_t won = Base::EvaluateStops(stops, betPerLine, lines);
    std::copy(kept, kept + MaxReels, twoXReels_);
    bonusPending_ = keptPending;
    return won;
}

// --- triggers and the order of the features ----------------------------------------------------------------

bool VideoSlotTumbrelle::DevilInView() {
    for (int reel : T::DevilReels)
        if (CountSymbolOnReel(reel, T::SymbolLilDevil, false) > 0) return true;
    return false;
}

bool VideoSlotTumbrelle::FireballsInView() {
    for (int reel = 1; reel <= 3; ++reel)
        if (CountSymbolOnReel(reel, T::SymbolFireBall, false) == 0) return false;
    return true;
}

bool VideoSlotTumbrelle::CheckInGameBonusTrigger() {
    return !devilsPlayed_ && DevilInView();
}

bool VideoSlotTumbrelle::CheckBonusGameTrigger() {
    // The devils go first: the pick waits until they have played.
    return FireballsInView() && (devilsPlayed_ || !DevilInView());
}

void VideoSlotTumbrelle::OnReelsStopped() {
    if (developerMode_ && featuresOff_) {
        // The developer's features off: the reels the devils would turn are turned at once, so the
        // spin pays as its stops fix it.
        TurnDevilReels();
        devilsPlayed_ = 1;
    }
    Base::OnReelsStopped();
}

void VideoSlotTumbrelle::EndInGameBonusScreen() {
    devilsPlayed_ = 1;
    if (CheckBonusGameTrigger()) {
        // The pick follows: the 2X reels wait for the trigger spin's evaluation after its free
        // spins, if it gives any. A pick inside free spins keeps the reels of its own spin only.
        if (!inFreeSpins_) {
            for (int reel = 0; reel < MaxReels; ++reel)
                if (twoXReels_[reel]) {
                    deferredTwoX_[reel] = 1;
                    deferredWild_ = 1;
                }
        }
    }
    Base::EndInGameBonusScreen();
}

WinRecord VideoSlotTumbrelle::MakeBonusPaidRecord(int64_t amount) const {
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    win.line = -1;
    win.count = 3;
    win.symbols = {T::SymbolFireBall};
    win.amount = ClampToWinAmount(amount);
    win.text = "Bonus Paid:" + FormatMoney64(amount, MoneyFormatUnitsNoSymbol);
    return win;
}

void VideoSlotTumbrelle::StartFreeSpinsFromPick(int32_t spins) {
    if (inFreeSpins_) {
        // Spins added to the round: the free spin that started the pick is paid now.
        freeSpinsLeft_ += spins;
        EvaluateSpin(true, true);
        return;
    }
    freeSpinsLeft_ = spins;
    EnableGroup(mainControls_.get(), false);
    EnableGroup(freeSpinInput_.get(), true);
    StartFreeSpinsChained();
}

void VideoSlotTumbrelle::EndBonusScreen() {
    if (ownSamples_[T::SamplePickMusic]) ownSamples_[T::SamplePickMusic]->FadeOut(500, -1, FadeEndStop);
    if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) music->ShowAndResume();
    if (StatsManager* stats = GetStatsManager())
        if (sessionStats_)
            stats->OpenSlotSessionWindow(GameId, sessionStats_.get(), 0, moneyWorld_ == DreamWorld, sessionStatsSize_);
    screen_ = ScreenReels;
    EnableGroup(bonusGameInput_.get(), false);
    const int32_t spins = freeSpinsWon_;
    DevLog("pick bonus closed: " + std::to_string(creditsWon_) + " credits, " + std::to_string(spins) + " free spins");
    PayOrHoldPickCredits();
    if (spins < 1) {
        // The trigger spin is paid with the credits (and its 2X reels).
        EvaluateSpin(true, true);
        bonusGameTotal_ = 0;
    } else {
        // The base game's 2X reels wait in the deferred flags for the end of the free spins; a free
        // spin that started the pick is paid now, with its own.
        if (!inFreeSpins_) std::fill(std::begin(twoXReels_), std::end(twoXReels_), uint8_t{0});
        // A round starts, or the pick of a free spin adds its spins to the round under way.
        DevLog((inFreeSpins_ ? "free spins added: " : "free spins triggered: ") + std::to_string(spins));
        StartFreeSpinsFromPick(spins);
    }
    stateTimer_ = timeGetTime();
}

void VideoSlotTumbrelle::PayOrHoldPickCredits() {
    if (creditsWon_ <= 0) return;
    if (freeSpinsWon_ < 1) {
        bonusGameTotal_ = creditsWon_;
        RecordTumbrelleBonusRound();
        AddWin(MakeBonusPaidRecord(bonusGameTotal_));
        return;
    }
    // Held until the free spins end.
    pendingBonusCredits_ += creditsWon_;
    bonusPending_ = 1;
    bonusGameTotal_ = pendingBonusCredits_;
    storedBonusWin_ = MakeBonusPaidRecord(pendingBonusCredits_);
}

void VideoSlotTumbrelle::OnFreeSpinsEnded() {
    RecordFreeSpinRound();
    DevLog("free spins paid " + std::to_string(freeSpinTotal_));
    // The pick credits held for the round count their bonus round now; their record is paid with
    // the trigger spin.
    if (bonusPending_) {
        bonusGameTotal_ = pendingBonusCredits_;
        RecordTumbrelleBonusRound();
    }
    // The trigger spin's own 2X reels are back for its evaluation.
    std::fill(std::begin(twoXReels_), std::end(twoXReels_), uint8_t{0});
    if (deferredWild_) {
        for (int reel = 0; reel < MaxReels; ++reel)
            if (deferredTwoX_[reel]) {
                twoXReels_[reel] = 1;
                deferredTwoX_[reel] = 0;
            }
        deferredWild_ = 0;
    }
}

void VideoSlotTumbrelle::EndFreeSpins() {
    ExtinguishTorches();
    EnableGroup(freeSpinInput_.get(), false);
    freeSpinTotal_ = 0;
    if (bonusPending_) {
        AddWin(storedBonusWin_);
        bonusPending_ = 0;
        pendingBonusCredits_ = 0;
    }
    bonusGameTotal_ = 0;
    // The spin that started the free spins, with its 2X reels, the round's total and the credits.
    EvaluateSpin(true, true);
    stateTimer_ = timeGetTime();
}

void VideoSlotTumbrelle::OnSpinStarted() {
    Base::OnSpinStarted();
    std::fill(std::begin(twoXReels_), std::end(twoXReels_), uint8_t{0});
    devilsPlayed_ = 0;
    if (!inFreeSpins_) {
        pendingBonusCredits_ = 0;
        storedBonusWin_.symbols.clear();
        bonusPending_ = 0;
        deferredWild_ = 0;
        std::fill(std::begin(deferredTwoX_), std::end(deferredTwoX_), uint8_t{0});
    }
}

void VideoSlotTumbrelle::EvaluateFreeSpinAtOnce() {
    // A free spin played at once as the player leaves: its devils turn their reels at once, then a
    // pick it starts is played at once (as the developer's insta-spin plays it) before the spin's
    // lines and scatters are counted, its "Bonus Paid:" record among them.
    TurnDevilReels();
    devilsPlayed_ = 1;
    if (CheckBonusGameTrigger()) PlayPickAtOnce();
    Base::EvaluateFreeSpinAtOnce();
}

// --- statistics and leaving ----------------------------------------------------------------------------

void VideoSlotTumbrelle::BeginStatsSession() {
    BeginTwoFeatureStatsSession();
}

void VideoSlotTumbrelle::EndStatsSession(bool) {
    EndTwoFeatureStatsSession();
}

void VideoSlotTumbrelle::SwitchMoneyWorld() {
    SwitchMoneyWorldReloadingStats();
}

void VideoSlotTumbrelle::RecordTumbrelleBonusRound() {
    RecordFeatureRound(BonusBlockOffset, bonusGameTotal_);
    DevLog("pick bonus paid " + std::to_string(bonusGameTotal_));
}

bool VideoSlotTumbrelle::PlayOwedFeatureAtOnce() {
    // Leaving (the engine lands a spin still turning and opens a feature whose trigger shows first):
    // the devils still out turn their reels at once and the feature ends as theirs does (a pick to
    // follow is then opened by the engine); a pick is played out at once as the developer's
    // insta-spin plays it, its free spins then played at once by the engine.
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus && featureStage_ != StageIdle) {
        FinishDevilsNow();
        featureStage_ = StageIdle;
        EndInGameBonusScreen();
        return true;
    }
    if (phase_ == featurePhases_.bonusGame && screen_ == ScreenBonusGame && IsPickRunning()) {
        PlayPickOutAtOnce();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}
