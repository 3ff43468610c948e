// VideoSlotBrimmock: the free game (the opening slide, the multiplied free spins, the award screen and
// the closing slide) and the shield pick played on the reels during it.
#include "machines/downloads/Brimmock/VideoSlotBrimmock.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUserInputHandler.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace T = VideoSlotBrimmockTables;

namespace {

// The engine's pause before the free game ends, which the award screen and the slide replace.
constexpr uint32_t EngineEndPauseCoveredMs = 3001;

} // namespace

// Gives null when there is no handler or when it is of another class, so the result has to be
// checked before use.
VarnixUserInputHandler* VideoSlotBrimmock::GetPickInput() const {
    return dynamic_cast<VarnixUserInputHandler*>(inGameBonusInput_.get());
}

float VideoSlotBrimmock::SlideX() const {
    return transitionShield_.x * 1024.0f;
}

// --- the free game ----------------------------------------------------------------------------------------

void VideoSlotBrimmock::SetUpTopShields() {
    // The types are copied from the fixed deal and then only swapped among themselves, so each
    // free game holds the same mix of shields and only their places change.
    int32_t types[T::TopShieldCount];
    for (int i = 0; i < T::TopShieldCount; ++i)
        types[i] = T::TopShieldDeal[i];
    for (int swap = 0; swap < T::TopShieldShuffleSwaps; ++swap) {
        const uint32_t a = RandomUInt32() % T::TopShieldCount;
        const uint32_t b = (a + RandomUInt32() % (T::TopShieldCount - 1)) % T::TopShieldCount;
        std::swap(types[a], types[b]);
    }
    for (int i = 0; i < T::TopShieldCount; ++i) {
        ShieldRecord& shield = topShields_[i];
        shield.type = types[i];
        // The type is the index for the value here and for the reveal movie and spent image
        // elsewhere, so the tables and image lists must keep one order.
        shield.value = T::TopShieldValues[types[i]];
        shield.active = 1;
        shield.revealing = 0;
        shield.applied = 0;
        shield.reveal.SetPosition(0.0f, 0.0f);
    }
}

// Clears what the last free game left behind: the multiplier goes back to 1, a fresh set of
// shields is dealt and topShieldsDone_ is dropped, so the first shield picks go to the top row
// again. The sliding shield is put at its start so that nothing counts as passed before the slide
// begins.
void VideoSlotBrimmock::OnFreeSpinsTriggered() {
    Base::OnFreeSpinsTriggered();
    featureStep_ = StepIdle;
    freeSpinMultiplier_ = 1;
    topShieldsDone_ = 0;
    reelShieldFade_.SetPosition(0.0f, 0.0f);
    SetUpTopShields();
    transitionShield_.SetPositionToPoint(transitionStartPoint_);
    transitionSpin_.SetPosition(0.0f, 0.0f);
}

// Runs in two stages told apart by featureStep_: StepIdle waits for the trigger to be shown and
// then starts the slide, and StepOpeningSlide moves the shield until it arrives. The base class's
// update, which really starts the free spins, is held back until then.
void VideoSlotBrimmock::UpdateFreeSpinsTriggered() {
    if (featureStep_ == StepIdle) {
        // The lower bound of 0 comes before the cast because a negative time would turn into a
        // huge unsigned one: -1 would become 4294967295 and the wait would in practice not end.
        if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetFreeSpinsTriggerTime(), 0))) return;
        // The trigger has shown: the shield slides across and uncovers the free game's plate.
        ClearWins();
        SetAllCellStates(CellShown);
        featureStep_ = StepOpeningSlide;
        for (auto& movie : fireSpoutMovies_)
            if (movie) {
                movie->ShowFrame(0);
                movie->Play(true);
            }
        PlayOwn(shieldTransitionSound_.get(), "Bonus/BrimmockShieldTransition.ogg");
        transitionShield_.SetPositionToPoint(transitionStartPoint_);
        transitionShield_.MoveToPoint(transitionEndPoint_, T::SlideMs);
        transitionSpin_.SetPosition(0.0f, 0.0f);
        // One turn of the spin is shorter work than the slide: it is started again from 0 each
        // time it completes, for as long as the shield is moving.
        transitionSpin_.MoveTo(T::SpinTurnDegrees, 0.0f, T::SpinTurnMs);
        return;
    }
    if (featureStep_ != StepOpeningSlide) return;
    // Insta skips the movement altogether. Otherwise the progress is checked a second time after
    // the update, so the frame in which the shield arrives goes straight on to start the spins
    // instead of waiting for another call.
    if (transitionShield_.GetProgress() < 1.0f && !Insta()) {
        transitionShield_.Update();
        transitionSpin_.Update();
        if (transitionSpin_.GetProgress() >= 1.0f) {
            transitionSpin_.SetPosition(0.0f, 0.0f);
            transitionSpin_.MoveTo(T::SpinTurnDegrees, 0.0f, T::SpinTurnMs);
        }
        if (transitionShield_.GetProgress() < 1.0f) return;
    }
    transitionShield_.Update();
    // The shield has arrived: the free spins start on their strips (the engine's start: the reels
    // saved, the free-spin strips, the counter sound and the music).
    featureStep_ = StepIdle;
    DevLog("free game opened");
    Base::UpdateFreeSpinsTriggered();
}

void VideoSlotBrimmock::ResetCreditCounterForFreeSpins() {
    // Free spins count with the engine's own counter sound, without an end sound.
    VideoSlotMachine::ResetCreditCounter();
}

// Decides what follows a free spin once its win has counted up and the short pause is over. Spins
// left come first, then an extra feature, and only when neither applies does the free game go to
// its award screen.
void VideoSlotBrimmock::UpdateFreeSpinWinCountUp() {
    if (StepFreeSpinWinCountUp()) return;
    if (GetTimeInState() <= T::FreeSpinNextSpinMs) return;
    if (HasFreeSpinsLeft()) {
        DoCommand(CommandPlay);
    } else if (CheckExtraFeatureTrigger()) {
        FinishSpin();
    } else {
        // The last spin has counted up: the award screen fades in over the reels.
        SetPhase(PhaseFreeSpinsEnded);
        featureStep_ = StepAwardScreen;
        // The fade has to start from 0 here, since DrawForeground uses its value directly as the
        // award screen's alpha.
        awardScreenFade_.SetPosition(0.0f, 0.0f);
        awardScreenFade_.MoveTo(1.0f, 0.0f, T::AwardFadeInMs);
        if (awardScreenMovie_) {
            awardScreenMovie_->ShowFrame(0);
            awardScreenMovie_->Play(true);
        }
        OnFreeSpinsFinishing();
        ClearWins();
        stateTimer_ = timeGetTime();
    }
}

// Takes the free game from the award screen through the closing slide to the base class's own
// ending. The steps are: fade in, hold, slide with the award fading out, then the clean-up and the
// base call. That base call is reached only from StepClosingSlide, with the slide complete or
// under Insta.
void VideoSlotBrimmock::UpdateFreeSpinsEnded() {
    const uint32_t now = timeGetTime();
    if (Insta() && (featureStep_ == StepAwardScreen || featureStep_ == StepClosingSlide)) {
        // The developer's insta-spin and auto play close the award screen at once: the reels of the
        // spin that started the game are back.
        if (!savedReelsFading_) {
            savedReelsFading_ = 1;
            FadeInSavedCells(0);
            FadeOutReelCells(0);
        }
        // Moving to the closing step here makes the award block below be skipped, and Insta then
        // skips the slide too, so the free game ends within this same call.
        featureStep_ = StepClosingSlide;
        transitionShield_.SetPositionToPoint(transitionEndPoint_);
    }
    if (featureStep_ == StepAwardScreen) {
        if (awardScreenMovie_) awardScreenMovie_->Update();
        if (awardScreenFade_.GetProgress() < 1.0f) {
            awardScreenFade_.Update();
            // The state timer is pushed forward on every frame of the fade, so AwardHoldMs counts
            // from the time the screen is fully visible and not from the start of the fade.
            stateTimer_ = now;
            return;
        }
        if (GetTimeInState() <= T::AwardHoldMs) return;
        featureStep_ = StepClosingSlide;
        // Cleared so that the half way test below can start the change of reels in this slide.
        savedReelsFading_ = 0;
        // The fade runs from 0 to 1 again rather than backwards; DrawForeground inverts it during
        // the closing slide.
        awardScreenFade_.SetPosition(0.0f, 0.0f);
        awardScreenFade_.MoveTo(1.0f, 0.0f, T::AwardFadeOutMs);
        transitionShield_.SetPositionToPoint(transitionStartPoint_);
        transitionShield_.MoveToPoint(transitionEndPoint_, T::SlideMs);
        transitionSpin_.SetPosition(0.0f, 0.0f);
        transitionSpin_.MoveTo(T::SpinTurnDegrees, 0.0f, T::SpinTurnMs);
        PlayOwn(shieldTransitionSound_.get(), "Bonus/BrimmockShieldTransition.ogg");
        return;
    }
    if (featureStep_ != StepClosingSlide) return;
    // The progress stays above one half for the rest of the slide, so without the flag the two
    // fades would be started again on each later frame.
    if (!savedReelsFading_ && transitionShield_.GetProgress() > 0.5f) {
        // Half way across the reels of the spin that started the game come back.
        savedReelsFading_ = 1;
        FadeInSavedCells(T::SavedReelsFadeMs);
        FadeOutReelCells(T::SavedReelsFadeMs);
    }
    if (transitionShield_.GetProgress() < 1.0f && !Insta()) {
        transitionShield_.Update();
        awardScreenFade_.Update();
        transitionSpin_.Update();
        if (transitionSpin_.GetProgress() >= 1.0f) {
            transitionSpin_.SetPosition(0.0f, 0.0f);
            transitionSpin_.MoveTo(T::SpinTurnDegrees, 0.0f, T::SpinTurnMs);
        }
        return;
    }
    featureStep_ = StepIdle;
    if (awardScreenMovie_) awardScreenMovie_->Stop();
    for (auto& movie : fireSpoutMovies_)
        if (movie) movie->Stop();
    // The engine's end of the free spins: the base strips and saved reels back, the "Free Spins
    // Paid:" record with the spin that started them, the round recorded (OnFreeSpinsEnded). Its own
    // pause has passed in the award screen and the slide.
    stateTimer_ = now - EngineEndPauseCoveredMs;
    Base::UpdateFreeSpinsEnded();
}

void VideoSlotBrimmock::OnFreeSpinsEnded() {
    // Played out or cut short by leaving: the game into the block at 88.
    RecordFreeSpinRound();
    DevLog("free spins paid " + std::to_string(freeSpinTotal_));
}

// --- the shield pick ----------------------------------------------------------------------------------------

int VideoSlotBrimmock::CountTopShieldsLeft() const {
    // A shield stops counting the moment it is picked, since PickTopShield clears active before
    // the reveal. While the last one is being revealed the count is already 0.
    int left = 0;
    for (const ShieldRecord& shield : topShields_)
        left += shield.active ? 1 : 0;
    return left;
}

// Gives null both for a type outside 0..2 and for a movie that is not there. The callers treat
// null as a reveal with nothing to wait for, so the award is still taken.
VarnixBinkVideo* VideoSlotBrimmock::TopShieldMovie(int type) const {
    return type >= 0 && type < 3 ? topShieldMovies_[type].get() : nullptr;
}

// Sets up a pick with one choice for each Special on the reels. The choices go to the top shields
// until those are used up; after that, topShieldsDone_ sends the pick straight to the reel
// shields, which first fade in their overlay.
void VideoSlotBrimmock::StartInGameBonus() {
    picksRemaining_ = CountSymbolOnReels(T::SymbolSpecial, false);
    spinsAdded_ = 0;
    multiplierIncreases_ = 0;
    inGameCredits_ = 0;
    if (specialRaysMovie_) specialRaysMovie_->Play(true);
    if (topShieldsDone_) {
        featureStep_ = StepReelShieldsIn;
        reelShieldFade_.SetPosition(0.0f, 0.0f);
        reelShieldFade_.MoveTo(1.0f, 0.0f, T::ReelShieldFadeMs);
    } else {
        featureStep_ = StepPickTopShield;
    }
    // A value is drawn for every reel, a reel without a shield in view too.
    const int64_t totalBet = TotalBet();
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        ShieldRecord& shield = reelShields_[reel];
        shield.type = T::ShieldCredits;
        // The remainder plus 1 gives a factor from 1 to ReelShieldTimesBetRange, so a shield is
        // worth at least the total bet. A remainder of 4 with a bet of 50 gives 5 times 50, or 250
        // credits.
        shield.value = static_cast<int32_t>((RandomUInt32() % T::ReelShieldTimesBetRange + 1) * totalBet);
        shield.active = CountSymbolOnReel(reel, T::SymbolSpecial, false) > 0 ? 1 : 0;
        shield.revealing = 0;
        shield.applied = 0;
        shield.reveal.SetPosition(0.0f, 0.0f);
    }
    hoveredShield_ = -1;
    blinkOn_ = 0;
    blinkTimer_ = timeGetTime();
    // The line depends on featureStep_ and picksRemaining_, so both must be set before this call.
    statusLine_ = PickStatusLine();
    DevLog("shield pick triggered: " + std::to_string(picksRemaining_) + " picks");
}

// Takes a top shield's award exactly once: the applied flag turns later calls into nothing, which
// lets the normal reveal and FinishShieldPickNow both call it without counting twice. A multiplier
// shield adds 1 whatever its value, while the spin shields add their value to the spins left.
void VideoSlotBrimmock::ApplyTopShield(ShieldRecord& shield) {
    if (shield.applied) return;
    shield.applied = 1;
    shield.revealing = 0;
    shield.active = 0;
    switch (shield.type) {
    case T::ShieldPlusMultiplier:
        ++freeSpinMultiplier_;
        ++multiplierIncreases_;
        PlayOwn(raiseMultiplierSound_.get(), "Bonus/BrimmockRaiseMult.ogg");
        break;
    case T::ShieldPlusFiveSpins:
    case T::ShieldPlusTenSpins:
        // The spins go both to the running total left and to spinsAdded_, which only serves the
        // summary of this pick.
        freeSpinsLeft_ += shield.value;
        spinsAdded_ += shield.value;
        PlayOwn(addSpinsSound_.get(), "Bonus/BrimmockAddSpins.ogg");
        break;
    default:
        break;
    }
}

// Adds the credits to this pick's sum, once per shield. Nothing is paid here: the sum becomes a
// win in AddPickSummary. Unlike ApplyTopShield it leaves revealing alone, so the callers that
// finish a reveal clear it themselves.
void VideoSlotBrimmock::ApplyReelShield(ShieldRecord& shield) {
    if (shield.applied) return;
    shield.applied = 1;
    shield.active = 0;
    inGameCredits_ += shield.value;
}

// Called at the start of each normal screen update, this is where the reveal movies of the top
// shields are advanced. A shield's award is held back until its movie stops, so the multiplier and
// the spins do not change while it is still playing.
void VideoSlotBrimmock::ApplyRevealedTopShields() {
    for (ShieldRecord& shield : topShields_) {
        if (!shield.revealing || shield.applied) continue;
        VarnixBinkVideo* movie = TopShieldMovie(shield.type);
        if (movie && movie->IsPlaying()) {
            movie->Update();
            continue;
        }
        // Its reveal has ended: the award is taken once; the shield stays revealing until the step
        // moves on.
        const uint8_t keep = shield.revealing;
        ApplyTopShield(shield);
        // ApplyTopShield has just cleared the flag; putting it back keeps DrawTopShields on the
        // movie during the hold that follows.
        shield.revealing = keep;
    }
}

std::string VideoSlotBrimmock::PickStatusLine() const {
    switch (featureStep_) {
    case StepPickTopShield:
        return "Select a Shield at the Top";
    case StepReelShieldsIn:
    case StepPickReelShield:
    case StepRevealReelShield:
        return "Picks Remaining:" + std::to_string(picksRemaining_);
    default:
        // This also covers StepRevealTopShield, so the line is blank while a top shield is being
        // revealed.
        return std::string();
    }
}

// Gives the index of the first active shield whose rectangle holds the pointer, or -1. Shields
// already picked cannot be hit.
int VideoSlotBrimmock::TopShieldUnderPointer() const {
    const VarnixPoint p = GetMousePosition();
    for (int i = 0; i < T::TopShieldCount; ++i) {
        const VarnixRect& r = topShieldRects_[i];
        if (topShields_[i].active && IsPointInRect(p.x, p.y, r.x, r.y, r.width, r.height)) return i;
    }
    return -1;
}

// Finds the reel whose shield is under the pointer, or -1. Only the cell of the row that
// FindSymbolRow reports reacts, and only while the reel's shield is active. The hover and the
// click both use this test, so they agree on what is hit.
int VideoSlotBrimmock::ReelShieldUnderPointer() const {
    const VarnixPoint p = GetMousePosition();
    auto* self = const_cast<VideoSlotBrimmock*>(this);
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        if (!reelShields_[reel].active) continue;
        const int row = self->FindSymbolRow(reel, T::SymbolSpecial);
        if (row < 0) continue;
        VarnixRect cell{};
        GetCellRect(cell, reel, row);
        if (IsPointInRect(p.x, p.y, cell.x, cell.y, cell.width, cell.height)) return reel;
    }
    return -1;
}

// Runs the pick frame by frame when Insta is off. Picking is done by the input callback, which
// changes featureStep_; this method handles the hover, waits for each reveal to finish and then
// lets AdvanceShieldPick choose what comes next.
void VideoSlotBrimmock::UpdateInGameBonusScreen() {
    // The developer's insta-spin and auto play make every pick at once.
    if (Insta()) {
        PlayShieldPickAtOnce();
        return;
    }
    // The shield hovered in the last frame is kept so that sounds and movies start only when the
    // pointer moves to another shield, not on each frame it rests there.
    const int remembered = hoveredShield_;
    const uint32_t now = timeGetTime();
    ApplyRevealedTopShields();
    if (specialRaysMovie_) specialRaysMovie_->Update();
    switch (featureStep_) {
    case StepPickTopShield: {
        if (now - blinkTimer_ > T::BlinkMs) {
            blinkOn_ = blinkOn_ ? 0 : 1;
            blinkTimer_ = now;
        }
        const int hovered = TopShieldUnderPointer();
        if (hovered >= 0) {
            hoveredShield_ = hovered;
            if (hovered != remembered) PlayOwn(mouseOverSound_.get(), "Bonus/BrimmockMouseOver.ogg");
        } else {
            // On leaving a shield the blink starts again from its unlit half, so the row does not
            // flash at a random point of the cycle.
            if (remembered >= 0) {
                blinkOn_ = 0;
                blinkTimer_ = now;
            }
            hoveredShield_ = -1;
        }
        break;
    }
    case StepRevealTopShield: {
        // PickTopShield stored the picked index in hoveredShield_, and the hover code does not run
        // in this step, so it still names the shield being revealed.
        const ShieldRecord* shield = hoveredShield_ >= 0 ? &topShields_[hoveredShield_] : nullptr;
        VarnixBinkVideo* movie = shield ? TopShieldMovie(shield->type) : nullptr;
        if (movie && movie->IsPlaying()) {
            // The movie itself is advanced by ApplyRevealedTopShields above. Here the timer is
            // only held at the present, so the hold begins when the movie has stopped.
            stateTimer_ = now;
        } else if (GetTimeInState() > T::TopShieldRevealHoldMs) {
            if (shield) topShields_[hoveredShield_].revealing = 0;
            AdvanceShieldPick();
        }
        break;
    }
    case StepReelShieldsIn:
        reelShieldFade_.Update();
        if (reelShieldFade_.GetProgress() >= 1.0f) {
            featureStep_ = StepPickReelShield;
            // A pointer already resting on a shield then counts as new in the next frame, and the
            // glow and the hover sound start for it.
            hoveredShield_ = -1;
        }
        break;
    case StepPickReelShield: {
        if (specialGlowMovie_ && specialGlowMovie_->IsPlaying()) specialGlowMovie_->Update();
        const int hovered = ReelShieldUnderPointer();
        if (hovered >= 0) {
            hoveredShield_ = hovered;
            if (hovered != remembered) {
                // The hover sound loops, so each way out has to stop it: moving off the shields,
                // picking one, or finishing the pick at once.
                if (reelShieldHoverSound_) reelShieldHoverSound_->FadeIn(100, 100, FadeInPlayLooped);
                ownSoundsPlayed_.Record("Bonus/BrimmockReelShieldMouseOverLoop.ogg");
                if (specialGlowMovie_) {
                    specialGlowMovie_->ShowFrame(0);
                    specialGlowMovie_->Play(true);
                }
            }
        } else {
            if (remembered >= 0) {
                if (specialGlowMovie_) specialGlowMovie_->Stop();
                if (reelShieldHoverSound_) reelShieldHoverSound_->Stop();
            }
            hoveredShield_ = -1;
        }
        break;
    }
    case StepRevealReelShield: {
        // No reel has been picked to reveal, so there is nothing to advance.
        if (hoveredShield_ < 0) break;
        ShieldRecord& shield = reelShields_[hoveredShield_];
        shield.reveal.Update();
        if (specialShatterMovie_ && specialShatterMovie_->IsPlaying()) {
            specialShatterMovie_->Update();
            // As with the top shields, the timer is held while the movie plays. The reveal ends
            // only when the time since then has passed and the credits have also faded in fully.
            stateTimer_ = now;
        } else if (GetTimeInState() > T::ReelShieldRevealMs && shield.reveal.GetProgress() >= 1.0f) {
            shield.revealing = 0;
            // The credits must be added before the pick advances: after the last pick
            // AdvanceShieldPick writes the summary at once and would otherwise miss them.
            ApplyReelShield(shield);
            AdvanceShieldPick();
        }
        break;
    }
    default:
        break;
    }
    statusLine_ = PickStatusLine();
}

// A plain function for the input handler to call; the game object comes back through context, and
// a null context is ignored.
void VideoSlotBrimmock::ShieldPickInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotBrimmock*>(context)->OnShieldPickInput(event);
}

void VideoSlotBrimmock::OnShieldPickInput(const GUIEvent& event) {
    // A pick is made on releasing the left button; other events do nothing. The shield is looked
    // up afresh at the release instead of being taken from hoveredShield_.
    if (event.eventCode != GUIEventLeftReleased) return;
    if (featureStep_ == StepPickTopShield) {
        const int shield = TopShieldUnderPointer();
        if (shield >= 0) PickTopShield(shield);
    } else if (featureStep_ == StepPickReelShield) {
        const int reel = ReelShieldUnderPointer();
        if (reel >= 0) PickReelShield(reel);
    }
}

// Starts the reveal of one top shield. The step test blocks a second pick while a reveal is
// running, and the active test blocks a shield already taken, so picksRemaining_ goes down once
// per accepted pick. The award itself follows later, in ApplyRevealedTopShields.
void VideoSlotBrimmock::PickTopShield(int index) {
    if (featureStep_ != StepPickTopShield || index < 0 || index >= T::TopShieldCount) return;
    ShieldRecord& shield = topShields_[index];
    if (!shield.active) return;
    --picksRemaining_;
    hoveredShield_ = index;
    featureStep_ = StepRevealTopShield;
    shield.revealing = 1;
    shield.active = 0;
    const uint32_t variant = RandomUInt32() % T::ShieldSoundVariants;
    // The sounds are indexed from 0 but their file names count from 1: variant 0 plays the one
    // named BrimmockShieldShatter1.
    PlayOwn(shieldShatterSounds_[variant].get(), "Bonus/BrimmockShieldShatter" + std::to_string(variant + 1) + ".ogg");
    if (VarnixBinkVideo* movie = TopShieldMovie(shield.type)) {
        movie->ShowFrame(0);
        movie->PlayLoops(1);
    }
    // Needed for a shield without a movie, whose hold is then counted from the pick itself.
    stateTimer_ = timeGetTime();
    statusLine_ = PickStatusLine();
}

// Starts the reveal of a reel's shield. Its value was already drawn in StartInGameBonus, so the
// choice of reel decides the credits and nothing is drawn here but the sounds. The shatter and
// credits sounds are chosen separately, so any pairing can occur.
void VideoSlotBrimmock::PickReelShield(int reel) {
    if (featureStep_ != StepPickReelShield || reel < 0 || reel >= T::ReelCount) return;
    ShieldRecord& shield = reelShields_[reel];
    if (!shield.active || CountSymbolOnReel(reel, T::SymbolSpecial, false) == 0) return;
    hoveredShield_ = reel;
    if (reelShieldHoverSound_) reelShieldHoverSound_->Stop();
    --picksRemaining_;
    featureStep_ = StepRevealReelShield;
    shield.active = 0;
    shield.revealing = 1;
    shield.reveal.SetPosition(0.0f, 0.0f);
    // This movement is the alpha of the credits in DrawInGameBonusScreen, and the reveal step also
    // waits for it to finish.
    shield.reveal.MoveTo(1.0f, 0.0f, T::ReelShieldRevealMs);
    const uint32_t shatter = RandomUInt32() % T::ShieldSoundVariants;
    PlayOwn(shieldShatterSounds_[shatter].get(), "Bonus/BrimmockShieldShatter" + std::to_string(shatter + 1) + ".ogg");
    const uint32_t credits = RandomUInt32() % T::ShieldSoundVariants;
    PlayOwn(shieldCreditsSounds_[credits].get(), "Bonus/BrimmockShieldCredits" + std::to_string(credits + 1) + ".ogg");
    if (specialShatterMovie_) {
        specialShatterMovie_->ShowFrame(0);
        specialShatterMovie_->PlayLoops(1);
    }
    stateTimer_ = timeGetTime();
    statusLine_ = PickStatusLine();
}

// Chooses the next step after a reveal. With two picks and one top shield left, the first pick
// empties the top row, so the second call finds no shield, sets topShieldsDone_ and fades in the
// reel shields for the other pick. With no picks left it writes the summary and closes the screen.
void VideoSlotBrimmock::AdvanceShieldPick() {
    if (picksRemaining_ > 0) {
        if (CountTopShieldsLeft() > 0) {
            featureStep_ = StepPickTopShield;
            hoveredShield_ = -1;
            blinkOn_ = 0;
            blinkTimer_ = timeGetTime();
        } else if (!topShieldsDone_) {
            topShieldsDone_ = 1;
            featureStep_ = StepReelShieldsIn;
            reelShieldFade_.SetPosition(0.0f, 0.0f);
            reelShieldFade_.MoveTo(1.0f, 0.0f, T::ReelShieldFadeMs);
        } else {
            featureStep_ = StepPickReelShield;
            hoveredShield_ = -1;
        }
        statusLine_ = PickStatusLine();
        return;
    }
    // If the last pick also took the last top shield, this is noted now, so the next pick in the
    // same free game begins on the reels.
    if (!topShieldsDone_ && CountTopShieldsLeft() == 0) topShieldsDone_ = 1;
    AddPickSummary();
    featureStep_ = StepIdle;
    statusLine_.clear();
    if (specialRaysMovie_) specialRaysMovie_->Stop();
    EndInGameBonusScreen();
}

// Puts the results of the pick into the win list, leaving out those that are zero. The multiplier
// and spin lines carry an amount of 0 because they only inform; the credits line carries the whole
// sum, without applying freeSpinMultiplier_ here.
void VideoSlotBrimmock::AddPickSummary() {
    auto add = [this](const std::string& text, int32_t amount) {
        WinRecord record;
        record.kind = WinKindScatterAnywhere;
        record.line = -1;
        record.count = 0;
        record.symbols = {T::SymbolSpecial};
        record.amount = amount;
        record.text = text;
        AddWin(record);
    };
    if (multiplierIncreases_ > 0) add("Multiplier Increased:" + std::to_string(multiplierIncreases_), 0);
    if (spinsAdded_ > 0) add("Spins Added:" + std::to_string(spinsAdded_), 0);
    if (inGameCredits_ > 0) add("In Game Paid:" + std::to_string(inGameCredits_), inGameCredits_);
    DevLog("shield pick paid " + std::to_string(inGameCredits_) + ", multiplier " +
           std::to_string(freeSpinMultiplier_) + ", spins added " + std::to_string(spinsAdded_));
}

// Finishing the pick and closing its screen are kept apart because EvaluateFreeSpinAtOnce needs
// the first without the second.
void VideoSlotBrimmock::PlayShieldPickAtOnce() {
    FinishShieldPickNow();
    EndInGameBonusScreen();
}

// Completes a pick from whatever step it is in, without waiting for movies. The order is: take
// what is already being revealed, spend the remaining picks at random, write the summary, then
// stop the movies and the looping sound. Below StepPickTopShield no pick is running, and it
// returns with nothing changed.
void VideoSlotBrimmock::FinishShieldPickNow() {
    if (featureStep_ < StepPickTopShield) return;
    // What is being revealed is decided: it is applied now.
    if (featureStep_ == StepRevealTopShield && hoveredShield_ >= 0) ApplyTopShield(topShields_[hoveredShield_]);
    // Shields already applied during their hold are left out here, and the applied flag guards
    // against a second award in any case.
    for (ShieldRecord& shield : topShields_)
        if (shield.revealing && !shield.applied) ApplyTopShield(shield);
    for (ShieldRecord& shield : topShields_)
        shield.revealing = 0;
    if (featureStep_ == StepRevealReelShield && hoveredShield_ >= 0) {
        reelShields_[hoveredShield_].revealing = 0;
        ApplyReelShield(reelShields_[hoveredShield_]);
    }
    // The picks left, at random among the shields still to pick.
    while (picksRemaining_ > 0) {
        --picksRemaining_;
        const int left = CountTopShieldsLeft();
        if (left > 0) {
            // A number from 0 to left - 1 that counts active shields only, not places. If shields
            // 1, 4 and 6 are active and take is 1, shield 1 lowers it to 0 and shield 4 is taken.
            int take = static_cast<int>(RandomUInt32() % static_cast<uint32_t>(left));
            for (ShieldRecord& shield : topShields_) {
                if (!shield.active) continue;
                if (take-- == 0) {
                    ApplyTopShield(shield);
                    break;
                }
            }
            // The top row is looked at again for each pick, so the reels get their turn only when
            // it is empty.
            continue;
        }
        topShieldsDone_ = 1;
        std::vector<int> reels;
        for (int reel = 0; reel < T::ReelCount; ++reel)
            if (reelShields_[reel].active && CountSymbolOnReel(reel, T::SymbolSpecial, false) > 0)
                reels.push_back(reel);
        // There can be more picks than shields, for example with two Specials on one reel, since a
        // reel holds one shield. The picks left over then lapse.
        if (reels.empty()) break;
        const int reel = reels[RandomUInt32() % static_cast<uint32_t>(reels.size())];
        ApplyReelShield(reelShields_[reel]);
    }
    picksRemaining_ = 0;
    if (!topShieldsDone_ && CountTopShieldsLeft() == 0) topShieldsDone_ = 1;
    AddPickSummary();
    featureStep_ = StepIdle;
    hoveredShield_ = -1;
    statusLine_.clear();
    if (specialRaysMovie_) specialRaysMovie_->Stop();
    if (specialGlowMovie_) specialGlowMovie_->Stop();
    if (reelShieldHoverSound_) reelShieldHoverSound_->Stop();
}

// Plays out a whole free spin's result in one call. FinishShieldPickNow is used rather than
// PlayShieldPickAtOnce, so the pick ends without a call to close its screen.
void VideoSlotBrimmock::EvaluateFreeSpinAtOnce() {
    // As the reels' stop in free spins: three Bonus add their spins, a shield in view starts a pick
    // (the list cleared), played at once; then the spin is evaluated with the multiplier it leaves.
    CheckFreeSpinsTrigger();
    if (CheckInGameBonusTrigger()) {
        ClearWins();
        StartInGameBonus();
        FinishShieldPickNow();
    }
    // The evaluation has to come after the pick and after ClearWins: earlier wins would be wiped
    // from the list and would miss a multiplier raised by the shields.
    EvaluatePaylines();
    EvaluateScatters();
}
