// VideoSlotRavolet: the free spins. The free-spin prisoner and cop jump out of their cells and run
// off the reels (the chase intro); the free spins then start with one spin. Each free spin begins
// with the escaped prisoner running in to a random cell (the marked cell, which the line rule reads
// as a multiplying wild), and after its count-up the cops run in from the right, each to a cell of
// its own. A cop on the prisoner's cell busts him: the police car drives in, waits for a click and
// drives away, and the free spins end. Otherwise he escapes and one more free spin starts at once.
// Free spins 6, 11, 16 ... of a round bring another cop and raise the marked-cell bonus by 1.
//
// Money: every free spin's win counts up into the free-spin total; the engine pays it with the spin
// that started the free spins as its "Free Spins Paid:" record. A scatter pick won on that spin
// keeps its record for the same evaluation (EndFreeSpins). Leaving plays the round out at once: the
// features of the free spin on the reels, then the spins left, each with its prisoner, scatter pick
// (EvaluateFreeSpinAtOnce) and chase after its count-up (PlayFreeSpinEndAtOnce), so that escapes go on
// winning spins until the prisoner is caught.
#include "machines/downloads/Ravolet/VideoSlotRavolet.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixUserInputHandler.h"
#include "machines/shared/SpriteMotion.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "slots/video/VideoSlotRules.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotRavoletTables;

namespace {

constexpr uint32_t IntroPrisonerRunMs = 500;
constexpr uint32_t IntroCopRunMs = 1500;
constexpr uint32_t CopsArrivedPauseMs = 500;
constexpr uint32_t CarInMs = 450;
constexpr uint32_t CarStoppedMs = 750;
constexpr uint32_t CarAwayMs = 1000;
constexpr uint32_t AfterCarGoneMs = 1000;
constexpr int CarStopFrame = 15;
constexpr float CarStartX = -0.05859375f;    // -60 pixels
constexpr float CarLeftOfPrisoner = 0.09765625f; // 100 pixels
constexpr float CarGoneX = 1.25f;            // 1280 pixels
constexpr int SavedCellFadeMs = 2500;

const char* const CopRunLoopSound = "Bonus/FreeSpins/RavoletCopRunLoop.ogg";
const char* const CarInSound = "Bonus/FreeSpins/RavoletBustedCarIn.ogg";
const char* const CarAwaySound = "Bonus/FreeSpins/RavoletBustedCarAway.ogg";

void Restart(VarnixBinkVideo* movie, bool looped) {
    if (!movie) return;
    movie->ShowFrame(0);
    movie->Play(looped);
}

void Advance(VarnixBinkVideo* movie) {
    if (movie && movie->IsPlaying()) movie->Update();
}

bool Playing(const VarnixBinkVideo* movie) {
    return movie && movie->IsPlaying();
}

} // namespace

// --- rules ---------------------------------------------------------------------------------------------

uint32_t VideoSlotRavolet::RunDuration(int side, int lane) {
    const int clamped = std::clamp(lane, 0, T::ReelCount - 1);
    const int reelsToRun = side == 1 ? clamped + 1 : T::ReelCount - clamped;
    return static_cast<uint32_t>(reelsToRun) * 500u;
}

bool VideoSlotRavolet::IsReinforcementSpin(int32_t played) {
    return played > 5 && (played - 1) % 5 == 0;
}

bool VideoSlotRavolet::MoveRunner(RavoletCopRunner& runner, uint32_t now) {
    if (runner.Arrived()) return true;
    const uint32_t elapsed = now - runner.startTime;
    runner.x = InterpolateClamped(runner.xStart, runner.xEnd, elapsed, runner.duration);
    runner.y = InterpolateClamped(runner.yStart, runner.yEnd, elapsed, runner.duration);
    return runner.Arrived();
}

bool VideoSlotRavolet::IsPrisonerCaught() const {
    return std::any_of(cops_.begin(), cops_.end(), [this](const RavoletCopRunner& cop) {
        return cop.lane == prisoner_.lane && cop.row == prisoner_.row;
    });
}

// --- the chase intro (feature kind RavoletFreeSpinStart) -----------------------------------------------------

void VideoSlotRavolet::StartChaseIntro() {
    bonusStep_ = 17;
    markedCellBonus_ = StartingMarkedCellBonus;
    markedReel_ = -1;
    markedRow_ = -1;
    markedCellShown_ = false;
    // Each round counts its own spins: the reinforcements come at its 6th, 11th, 16th spin.
    freeSpinsPlayed_ = 0;
    int prisonerRow = 2;
    int copRow = 2;
    for (int row = 1; row <= 3; ++row) {
        if (liveReels_[0].cells[row].symbol == T::SymbolFreeSpinPrisoner) prisonerRow = row;
        if (liveReels_[4].cells[row].symbol == T::SymbolFreeSpinCop) copRow = row;
    }
    const uint32_t now = timeGetTime();
    const VarnixPoint prisonerCell = layout_.cellCentres[0][prisonerRow];
    const VarnixPoint copCell = layout_.cellCentres[4][copRow];
    prisoner_ = RavoletCopRunner{};
    prisoner_.lane = 0;
    prisoner_.row = prisonerRow;
    prisoner_.x = prisoner_.xStart = prisonerCell.x;
    prisoner_.xEnd = OffScreenLeftX;
    prisoner_.y = prisoner_.yStart = prisoner_.yEnd = prisonerCell.y;
    prisoner_.startTime = now;
    prisoner_.duration = IntroPrisonerRunMs;
    RavoletCopRunner cop;
    cop.lane = 4;
    cop.row = copRow;
    cop.x = cop.xStart = copCell.x;
    cop.xEnd = OffScreenLeftX;
    cop.y = cop.yStart = copCell.y;
    cop.yEnd = prisonerCell.y;
    cop.startTime = now;
    cop.duration = IntroCopRunMs;
    cops_.assign(1, cop);
    if (developerMode_)
        Platform::LogLine("Dev Mode: Ravolet chase intro, prisoner row " + std::to_string(prisonerRow) + ", cop row " +
                          std::to_string(copRow));
    Restart(prisonerJumpOutMovie_.get(), false);
    Restart(copJumpOutMovie_.get(), false);
    RestartStateTimer();
}

void VideoSlotRavolet::UpdateChaseIntro() {
    const uint32_t now = timeGetTime();
    switch (bonusStep_) {
    case 17:
        if (!Playing(prisonerJumpOutMovie_.get()) && !Playing(copJumpOutMovie_.get())) {
            bonusStep_ = 18;
            Restart(prisonerTurnLeftMovie_.get(), false);
            Restart(copTurnLeftMovie_.get(), false);
        } else {
            Advance(prisonerJumpOutMovie_.get());
            Advance(copJumpOutMovie_.get());
        }
        break;
    case 18:
        if (!Playing(prisonerTurnLeftMovie_.get()) && !Playing(copTurnLeftMovie_.get())) {
            bonusStep_ = 20;
            Restart(prisonerRunLeftMovie_.get(), true);
            for (size_t i = 0; i < cops_.size() && i < static_cast<size_t>(CopRunMovieCopies); ++i) {
                Restart(copRunLeftMovies_[i].get(), true);
                cops_[i].startTime = now;
            }
            prisoner_.startTime = now;
            PlayFeatureSound(CopRunLoopSound, true);
            PlayFeatureSound(PrisonerRunLoopSound, true);
        } else {
            Advance(prisonerTurnLeftMovie_.get());
            Advance(copTurnLeftMovie_.get());
        }
        break;
    case 20: {
        const bool copGone = cops_.empty() || cops_.front().Arrived();
        if (copGone && prisoner_.Arrived()) {
            bonusStep_ = 0;
            chaseDue_ = false;
            StopFeatureSound(CopRunLoopSound);
            StopFeatureSound(PrisonerRunLoopSound);
            EndInGameBonusScreen();
            break;
        }
        Advance(prisonerRunLeftMovie_.get());
        Advance(copRunLeftMovies_[0].get());
        if (!cops_.empty()) {
            if (cops_.front().Arrived())
                StopFeatureSound(CopRunLoopSound);
            else
                MoveRunner(cops_.front(), now);
        }
        if (prisoner_.Arrived())
            StopFeatureSound(PrisonerRunLoopSound);
        else
            MoveRunner(prisoner_, now);
        break;
    }
    default:
        break;
    }
}

void VideoSlotRavolet::StartFreeSpinRound() {
    EnableGroup(mainControls_.get(), false);
    EnableGroup(freeSpinInput_.get(), true);
    freeSpinsLeft_ = 1;
    // The engine's start without a trigger display: the spin that started them waits in the saved
    // reels, the free-spin strips are loaded and the first spin follows the short pause.
    BeginFreeSpinsNow();
}

// --- the prisoner's move (feature kind RavoletPrisonerMove) ------------------------------------------------

void VideoSlotRavolet::StartPrisonerMove() {
    bonusStep_ = 21;
    const int startRow = static_cast<int>(RandomUInt32() % 3u) + 1;
    markedCellShown_ = false;
    prisoner_.side = 1;
    prisoner_.lane = static_cast<int32_t>(RandomUInt32() % 5u);
    prisoner_.row = static_cast<int32_t>(RandomUInt32() % 3u) + 1;
    const VarnixPoint cell = layout_.cellCentres[prisoner_.lane][prisoner_.row];
    prisoner_.x = prisoner_.xStart = OffScreenLeftX;
    prisoner_.xEnd = cell.x;
    Restart(prisonerRunRightMovie_.get(), true);
    prisoner_.y = prisoner_.yStart = layout_.cellCentres[0][startRow].y;
    prisoner_.yEnd = cell.y;
    prisoner_.startTime = timeGetTime();
    prisoner_.duration = RunDuration(prisoner_.side, prisoner_.lane);
    markedReel_ = prisoner_.lane;
    markedRow_ = prisoner_.row;
    if (IsReinforcementSpin(freeSpinsPlayed_)) ++markedCellBonus_;
    PlayFeatureSound(PrisonerRunLoopSound, true);
}

void VideoSlotRavolet::UpdatePrisonerMove() {
    if (bonusStep_ != 21) return;
    if (prisoner_.Arrived()) {
        StopFeatureSound(PrisonerRunLoopSound);
        bonusStep_ = 0;
        markedCellShown_ = true;
        EndInGameBonusScreen();
        return;
    }
    Advance(prisoner_.side == 0 ? prisonerRunLeftMovie_.get() : prisonerRunRightMovie_.get());
    if (MoveRunner(prisoner_, timeGetTime())) {
        StopFeatureSound(PrisonerRunLoopSound);
        if (prisonerTurnLeftMovie_) prisonerTurnLeftMovie_->ShowFrame(0);
    }
}

// --- the cop chase (feature kind RavoletChase, the extra feature) ------------------------------------------

void VideoSlotRavolet::StartExtraFeature() {
    if (featureKind_ == RavoletChase) StartCopChase();
}

void VideoSlotRavolet::UpdateExtraFeatureScreen() {
    if (featureKind_ == RavoletChase) UpdateCopChase();
}

void VideoSlotRavolet::StartCopChase() {
    bonusStep_ = 22;
    const int startRow = static_cast<int>(RandomUInt32() % 3u) + 1;
    if (IsReinforcementSpin(freeSpinsPlayed_) && cops_.size() < static_cast<size_t>(MaxCops))
        cops_.push_back(RavoletCopRunner{});
    bool taken[T::ReelCount][4] = {};
    const uint32_t now = timeGetTime();
    for (size_t i = 0; i < cops_.size(); ++i) {
        RavoletCopRunner& cop = cops_[i];
        cop.side = 0;
        // Each cop runs to a cell no other cop of this chase has taken; the prisoner's may be his.
        do {
            cop.lane = static_cast<int32_t>(RandomUInt32() % 5u);
            cop.row = static_cast<int32_t>(RandomUInt32() % 3u) + 1;
        } while (taken[cop.lane][cop.row]);
        taken[cop.lane][cop.row] = true;
        const VarnixPoint cell = layout_.cellCentres[cop.lane][cop.row];
        cop.x = cop.xStart = OffScreenRightX;
        cop.xEnd = cell.x;
        cop.y = cop.yStart = layout_.cellCentres[0][startRow].y;
        cop.yEnd = cell.y;
        cop.startTime = now;
        cop.duration = RunDuration(cop.side, cop.lane);
        if (i < static_cast<size_t>(CopRunMovieCopies)) Restart(copRunLeftMovies_[i].get(), true);
    }
    PlayFeatureSound(CopRunLoopSound, true);
}

void VideoSlotRavolet::LogChaseEnd(bool escaped) const {
    if (!developerMode_) return;
    if (escaped)
        Platform::LogLine("Dev Mode: Ravolet prisoner escaped, cops " + std::to_string(cops_.size()));
    else
        Platform::LogLine("Dev Mode: Ravolet busted after " + std::to_string(freeSpinsPlayed_) + " free spins, cops " +
                          std::to_string(cops_.size()));
}

void VideoSlotRavolet::EndChaseEscaped() {
    CloseChase(true);
    screen_ = ScreenReels;
    EnableGroup(extraFeatureInput_.get(), false);
    EnableGroup(freeSpinInput_.get(), true);
    SetPhase(PhaseShowingWin);
    winsAllShown_ = 1;
    DoCommand(CommandPlay);
}

void VideoSlotRavolet::EndChaseBusted() {
    CloseChase(false);
    screen_ = ScreenReels;
    EnableGroup(extraFeatureInput_.get(), false);
    EnterFreeSpinsEnded();
}

void VideoSlotRavolet::UpdateCopChase() {
    const uint32_t now = timeGetTime();
    const uint32_t inState = GetTimeInState();
    if (Insta() && bonusStep_ >= 22 && bonusStep_ <= 25) {
        // The developer's insta-spin: the cops' cells were drawn as they set off, so the chase ends
        // as it was decided, with no car and no click.
        const bool escaped = bonusStep_ == 22 && !IsPrisonerCaught();
        if (bonusStep_ == 22) LogChaseEnd(escaped);
        StopFeatureSounds();
        if (escaped)
            EndChaseEscaped();
        else
            EndChaseBusted();
        return;
    }
    switch (bonusStep_) {
    case 22: {
        const bool allArrived =
            std::all_of(cops_.begin(), cops_.end(), [](const RavoletCopRunner& cop) { return cop.Arrived(); });
        if (allArrived) {
            StopFeatureSound(CopRunLoopSound);
            if (inState <= CopsArrivedPauseMs) break;
            const bool escaped = !IsPrisonerCaught();
            LogChaseEnd(escaped);
            if (escaped) {
                EndChaseEscaped();
                break;
            }
            bonusStep_ = 23;
            PlayFeatureSound(CarInSound);
            const VarnixPoint cell = layout_.cellCentres[prisoner_.lane][prisoner_.row];
            car_.x = car_.xStart = CarStartX;
            car_.xEnd = cell.x - CarLeftOfPrisoner;
            car_.y = cell.y;
            car_.startTime = now;
            car_.duration = CarInMs;
            Restart(copCarMovie_.get(), false);
            RestartStateTimer();
            break;
        }
        RestartStateTimer();
        for (size_t i = 0; i < cops_.size(); ++i) {
            RavoletCopRunner& cop = cops_[i];
            if (i < static_cast<size_t>(CopRunMovieCopies))
                Advance(cop.side == 0 ? copRunLeftMovies_[i].get() : copRunRightMovies_[i].get());
            if (cop.Arrived() || MoveRunner(cop, now)) {
                if (copTurnLeftMovie_) copTurnLeftMovie_->ShowFrame(0);
            }
        }
        break;
    }
    case 23:
        if (copCarMovie_ && copCarMovie_->GetCurrentFrame() < CarStopFrame) Advance(copCarMovie_.get());
        if (car_.x != car_.xEnd) {
            car_.x = InterpolateClamped(car_.xStart, car_.xEnd, now - car_.startTime, car_.duration);
            RestartStateTimer();
        } else if (inState > CarStoppedMs) {
            bonusStep_ = 24;
            RestartStateTimer();
        }
        break;
    case 25:
        Advance(copCarMovie_.get());
        if (car_.x != car_.xEnd) {
            car_.x = InterpolateClamped(car_.xStart, car_.xEnd, now - car_.startTime, car_.duration);
            RestartStateTimer();
        } else if (inState >= AfterCarGoneMs) {
            EndChaseBusted();
        }
        break;
    default:
        // 24: the busted screen waits for the click (ClickBusted).
        break;
    }
}

void VideoSlotRavolet::ClickBusted() {
    if (featureKind_ != RavoletChase || bonusStep_ != 24) return;
    markedCellShown_ = false;
    bonusStep_ = 25;
    RestartStateTimer();
    car_.xStart = car_.x;
    car_.xEnd = CarGoneX;
    car_.duration = CarAwayMs;
    car_.startTime = timeGetTime();
    if (copCarMovie_) {
        copCarMovie_->ShowFrame(CarStopFrame);
        copCarMovie_->Play(false);
    }
    PlayFeatureSound(CarAwaySound);
}

void VideoSlotRavolet::CloseChase(bool escaped) {
    StopFeatureSound(CopRunLoopSound);
    bonusStep_ = 0;
    chaseDue_ = false;
    markedCellShown_ = false;
    if (escaped) ++freeSpinsLeft_;
}

// --- count-up and the end of the free spins ------------------------------------------------------------------

void VideoSlotRavolet::UpdateFreeSpinWinCountUp() {
    // The engine's count-up, then this machine's own pauses and its chase after the last spin.
    if (StepFreeSpinWinCountUp()) return;
    const uint32_t pause = SumWins() > 0 ? WinningFreeSpinPauseMs : QuietFreeSpinPauseMs;
    if (GetTimeInState() <= pause) return;
    if (HasFreeSpinsLeft())
        DoCommand(CommandPlay);
    else if (CheckExtraFeatureTrigger())
        FinishSpin(); // the cop chase
    else
        EnterFreeSpinsEnded();
}

void VideoSlotRavolet::EnterFreeSpinsEnded() {
    SetPhase(PhaseFreeSpinsEnded);
    OnFreeSpinsFinishing();
    ClearWins();
    FadeInSavedCells(SavedCellFadeMs);
    FadeOutReelCells(SavedCellFadeMs);
    RestartStateTimer();
}

void VideoSlotRavolet::EndFreeSpins() {
    EnableGroup(freeSpinInput_.get(), false);
    freeSpinTotal_ = 0;
    if (storedFeatureWinPending_) {
        storedFeatureWinPending_ = false;
        AddWin(storedFeatureWin_);
    }
    EvaluateSpin(true, true);
    RestartStateTimer();
}

void VideoSlotRavolet::EvaluateScatters() {
    if (inFreeSpins_ || !storedFeatureWinPending_) return;
    storedFeatureWinPending_ = false;
    AddWin(storedFeatureWin_);
}

// --- leaving -------------------------------------------------------------------------------------------

void VideoSlotRavolet::FinishFreeSpinFeaturesAtOnce() {
    // A free spin still turning lands in the engine's settling and is played by
    // EvaluateFreeSpinAtOnce; after the busted car has gone nothing is left but the round's end.
    if (phase_ == PhaseSpinning || phase_ == PhaseFreeSpinsEnded) return;
    if (phase_ == featurePhases_.extraFeature) {
        // The cops' cells were drawn as they set off: the chase ends as it was decided.
        CloseChase(bonusStep_ == 22 && !IsPrisonerCaught());
        return;
    }
    if (phase_ == featurePhases_.inGameBonus) {
        if (featureKind_ == RavoletPrisonerMove) {
            LandPrisonerAtOnce();
            PlayFreeSpinScatterPickAtOnce();
        } else if (featureKind_ == RavoletScatterPick && bonusStep_ >= 2 && bonusStep_ <= 6) {
            PlayScatterPickAtOnce();
            featureWinOwed_ = false;
            AddWin(owedFeatureWin_);
        }
        // The feature's end: the spin's lines with the pick's record, into the free-spin total.
        StopFeatureSounds();
        bonusStep_ = 0;
        screen_ = ScreenReels;
        EnableGroup(inGameBonusInput_.get(), false);
        EvaluateSpin(true, true);
    }
    // The chase that follows every free spin decides whether another is won.
    PlayCopChaseAtOnce();
}

void VideoSlotRavolet::LandPrisonerAtOnce() {
    if (featureKind_ != RavoletPrisonerMove || bonusStep_ != 21) {
        featureKind_ = RavoletPrisonerMove;
        StartPrisonerMove();
    }
    StopFeatureSound(PrisonerRunLoopSound);
    prisoner_.x = prisoner_.xEnd;
    prisoner_.y = prisoner_.yEnd;
    bonusStep_ = 0;
    markedCellShown_ = true;
}

void VideoSlotRavolet::PlayFreeSpinScatterPickAtOnce() {
    if (!CheckInGameBonusTrigger() || featureKind_ != RavoletScatterPick) return;
    StartInGameBonus();
    PlayScatterPickAtOnce();
    featureWinOwed_ = false;
    AddWin(owedFeatureWin_);
}

void VideoSlotRavolet::PlayCopChaseAtOnce() {
    if (!inFreeSpins_ || !chaseDue_) return;
    featureKind_ = RavoletChase;
    StartCopChase();
    StopFeatureSounds();
    CloseChase(!IsPrisonerCaught());
}

void VideoSlotRavolet::EvaluateFreeSpinAtOnce() {
    if (!markedCellShown_) LandPrisonerAtOnce();
    PlayFreeSpinScatterPickAtOnce();
    VideoSlotMachine::EvaluateFreeSpinAtOnce();
}

void VideoSlotRavolet::PlayFreeSpinEndAtOnce() {
    // The chase follows the spin's count-up, as it does in play.
    PlayCopChaseAtOnce();
}
