// VideoSlotFennimar: the scoop stack of the free spins (the morphs of the Bonus symbols, the scoops
// on the cone, the bonus credits of a full cone), the reserve of spins and the free spins' count-up.
#include "machines/downloads/Fennimar/VideoSlotFennimar.h"

#include "engine/VarnixUtilities.h"
#include "machines/shared/MovieFrameWait.h"
#include "platform/Clock.h"

#include <string>

namespace T = VideoSlotFennimarTables;

void VideoSlotFennimar::ResetScoopStack() {
    scoopCount_ = 0;
    for (int32_t& flavour : scoopFlavours_)
        flavour = T::NoFlavour;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int cell = 0; cell < T::CellsPerReel; ++cell) {
            morphPending_[reel][cell] = 0;
            morphDone_[reel][cell] = 0;
        }
    morphReel_ = 0;
    morphRow_ = 1;
    morphOrder_.clear();
}

void VideoSlotFennimar::OnFreeSpinsTriggered() {
    // A new series: an empty cone, no reserve, the multiplier 1.
    scoopSpinsGranted_ = 0;
    freeSpinMultiplier_ = 1;
    scoopState_ = ScoopIdle;
    ResetScoopStack();
    SetUpScoopStackSprites();
}

bool VideoSlotFennimar::CheckInGameBonusTrigger() {
    if (!inFreeSpins_) return false;
    const int count = CountSymbolOnReels(T::SymbolBonus, false);
    if (scoopCount_ < T::MaxScoops) return count > 0 && !scoopSpinsGranted_;
    if (count <= 0) return false;
    // A full cone: each Bonus symbol pays the total bet, with the spin, not multiplied.
    const int64_t amount = static_cast<int64_t>(count) * betPerLine_ * linesPlayed_;
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    win.line = -1;
    win.count = count;
    win.symbols = {T::SymbolBonus};
    win.amount = amount > INT32_MAX ? INT32_MAX : static_cast<int32_t>(amount);
    win.text = "Bonus Credits:" + std::to_string(win.amount);
    AddWin(win);
    ShowCreditTexts();
    DevLog("bonus credits " + std::to_string(win.amount));
    return false;
}

void VideoSlotFennimar::StartInGameBonus() {
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int cell = 0; cell < T::CellsPerReel; ++cell) {
            morphPending_[reel][cell] = 0;
            morphDone_[reel][cell] = 0;
            cellFlavours_[reel][cell] = static_cast<int32_t>(RandomUInt32() % T::FlavourCount);
        }
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= rows_; ++row)
            if (liveReels_[reel].cells[row].symbol == T::SymbolBonus) morphPending_[reel][row] = 1;
    morphReel_ = 0;
    morphRow_ = 1;
    NextMorph();
    // The developer's insta-spin and auto play do not wait for the morphs (the screen ends at the
    // next frame).
    if (scoopState_ != ScoopIdle && Insta()) FinishMorphsNow();
}

void VideoSlotFennimar::NextMorph() {
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= rows_; ++row)
            if (morphPending_[reel][row] && !morphDone_[reel][row] && scoopCount_ < T::MaxScoops) {
                morphReel_ = reel;
                morphRow_ = row;
                scoopState_ = ScoopMorphing;
                morphStepStart_ = timeGetTime();
                // The cell shows its flavour's morph from the start, once.
                if (VarnixBinkVideo* movie = morphMovies_[cellFlavours_[reel][row]].get()) {
                    movie->ShowFrame(0);
                    movie->Play(false);
                    morphSprites_[reel][row].SetBinkVideo(movie);
                }
                PlayOwn(morphSample_, "FNMIceCreamMorph.ogg");
                return;
            }
    // No cell left, or a full cone.
    scoopState_ = ScoopIdle;
    scoopsFinished_ = 1;
}

void VideoSlotFennimar::AdvanceMorph() {
    switch (scoopState_) {
    case ScoopMorphing:
        // The morph has played: the scoop of the cell's flavour drops onto the cone.
        if (scoopCount_ < T::MaxScoops) {
            scoopFlavours_[scoopCount_] = cellFlavours_[morphReel_][morphRow_];
            DropScoop(scoopCount_, cellFlavours_[morphReel_][morphRow_]);
        }
        scoopState_ = ScoopDropping;
        break;
    case ScoopDropping:
        // The scoop has landed: one of the three splat sounds.
    {
        const int splat = static_cast<int>(RandomUInt32() % 3);
        PlayOwn(splatSamples_[splat], "FNMSplat" + std::to_string(splat + 1) + ".ogg");
        if (VarnixBinkVideo* movie = scoopMovies_[cellFlavours_[morphReel_][morphRow_]].get()) {
            movie->ShowFrame(0);
            movie->Play(false);
        }
        SplatScoop(scoopCount_, cellFlavours_[morphReel_][morphRow_]);
        scoopState_ = ScoopSplatting;
        break;
    }
    case ScoopSplatting:
        // The splat has played: the cell is done, one more scoop on the cone.
        morphDone_[morphReel_][morphRow_] = 1;
        morphSprites_[morphReel_][morphRow_].SetTexture(
            std::string(ImageFolder) + T::MorphLastFrames[cellFlavours_[morphReel_][morphRow_]]);
        morphOrder_.emplace_back(morphReel_, morphRow_);
        SettleScoop(scoopCount_, cellFlavours_[morphReel_][morphRow_]);
        if (scoopCount_ < T::MaxScoops)
            PlayOwn(addSpinSamples_[scoopCount_], "FNMAddSpin" + std::to_string(scoopCount_ + 1) + ".ogg");
        ++scoopCount_;
        NextMorph();
        break;
    default:
        break;
    }
    morphStepStart_ = timeGetTime();
}

VarnixBinkVideo* VideoSlotFennimar::MorphStepMovie() const {
    if (morphReel_ < 0 || morphReel_ >= T::ReelCount || morphRow_ < 0 || morphRow_ >= T::CellsPerReel) return nullptr;
    const int flavour = cellFlavours_[morphReel_][morphRow_];
    if (flavour < 0 || flavour >= T::FlavourCount) return nullptr;
    if (scoopState_ == ScoopMorphing) return morphMovies_[flavour].get();
    if (scoopState_ == ScoopSplatting) return scoopMovies_[flavour].get();
    return nullptr;
}

bool VideoSlotFennimar::MorphStepOver() {
    // Every step is on screen for a frame at least, even without its movie.
    if (timeGetTime() == morphStepStart_) return false;
    if (scoopState_ == ScoopDropping) return timeGetTime() - morphStepStart_ >= MorphStepMs[ScoopDropping];
    // The morph and the splat last as long as their movies; a missing or stopped movie ends the step.
    VarnixBinkVideo* movie = MorphStepMovie();
    if (movie && movie->IsPlaying()) movie->Update();
    return MovieReachedFrameOrStopped(movie, movie ? movie->GetFrameCount() - 1 : 0);
}

void VideoSlotFennimar::FinishMorphsNow() {
    while (scoopState_ != ScoopIdle)
        AdvanceMorph();
    scoopsFinished_ = 1;
}

void VideoSlotFennimar::EndMorphs() {
    if (screen_ == ScreenInGameBonus) EndInGameBonusScreen();
}

void VideoSlotFennimar::UpdateInGameBonusScreen() {
    UpdateReelScreen();
    if (scoopState_ == ScoopIdle) {
        EndMorphs();
        return;
    }
    if (!MorphStepOver()) return;
    AdvanceMorph();
    if (scoopState_ == ScoopIdle) EndMorphs();
}

void VideoSlotFennimar::GrantScoopSpins() {
    if (scoopSpinsGranted_ || scoopCount_ <= 0) return;
    freeSpinsLeft_ += scoopCount_;
    freeSpinMultiplier_ = scoopCount_;
    scoopSpinsGranted_ = 1;
    scoopSpinsLabel_.PulseAlpha(0.0f, 1.0f, 500, 1500, 500, false, 1);
    DevLog("scoop spins granted: " + std::to_string(scoopCount_) + " at " + std::to_string(scoopCount_) + "X");
}

void VideoSlotFennimar::UpdateFreeSpinWinCountUp() {
    if (StepFreeSpinWinCountUp()) return;
    if (GetTimeInState() <= T::NextSpinPauseMs) return;
    if (HasFreeSpinsLeft()) {
        DoCommand(CommandPlay);
    } else if (scoopCount_ > 0 && !scoopSpinsGranted_) {
        // The reserve, once: the next spin follows after the same pause.
        GrantScoopSpins();
        stateTimer_ = timeGetTime();
    } else if (CheckExtraFeatureTrigger()) {
        FinishSpin();
    } else {
        // The series is over: the engine's end of free spins.
        SetPhase(PhaseFreeSpinsEnded);
        OnFreeSpinsFinishing();
        ClearWins();
        FadeInSavedCells(T::EndFadeMs);
        FadeOutReelCells(T::EndFadeMs);
        stateTimer_ = timeGetTime();
    }
}

void VideoSlotFennimar::OnSpinStarted() {
    Base::OnSpinStarted();
    if (inFreeSpins_) FadeCreditTexts();
    scoopsFinished_ = 0;
}

void VideoSlotFennimar::OnFreeSpinsFinishing() {
    Base::OnFreeSpinsFinishing();
    SlideScoopStackOut();
}

void VideoSlotFennimar::OnFreeSpinsEnded() {
    // Played out or cut short by leaving: the round into the block at 88.
    RecordFreeSpinRound();
    DevLog("free spins paid " + std::to_string(freeSpinTotal_));
    freeSpinMultiplier_ = 1;
}

std::string VideoSlotFennimar::GetFreeSpinsRemainingText() {
    return "Free Spins Remaining: " + std::to_string(freeSpinsLeft_) + " at " + std::to_string(freeSpinMultiplier_) +
           "X";
}

std::string VideoSlotFennimar::GetFreeSpinReelPlateName() {
    return freeSpinPlate_;
}
