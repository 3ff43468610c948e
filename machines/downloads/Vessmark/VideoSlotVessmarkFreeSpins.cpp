// VideoSlotVessmark: the free-spin mode. The door that hides the reels while they change into
// the free-spin look and back, the multiplier and its badges, the two-part music, the count-up of
// free-spin wins and the award screen of the round's total.
#include "machines/downloads/Vessmark/VideoSlotVessmark.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "slots/video/VideoSlotRules.h"

#include <algorithm>
#include <cstdint>

namespace T = VideoSlotVessmarkTables;

namespace {

// Positions are fractions of the screen, with y written in 768ths. The open position mirrors the
// closed one above the top edge (y 0), and BadgeTopY lies above that edge too, so a badge rises
// out of view.
constexpr float DoorX = 0.5f;
constexpr float DoorOpenY = -303.5f / 768.0f;
constexpr float DoorClosedY = 303.5f / 768.0f;
constexpr float BadgeTopY = -34.0f / 768.0f;
constexpr uint32_t InstaWaitMs = 50;
// The engine's pause before it ends the free spins; the machine has spent it behind its door.
constexpr uint32_t EngineFreeSpinsEndPauseMs = 3000;
constexpr uint32_t FreeSpinCountUpHoldMs = 2000;

Varnix2DDrawOptions Alpha(float alpha) {
    Varnix2DDrawOptions options;
    options.alpha = std::clamp(alpha, 0.0f, 1.0f);
    return options;
}

} // namespace

// Caps a wait at InstaWaitMs while Insta() holds and leaves it alone otherwise. It is a cap, not a
// replacement: 400 ms becomes 50, but 20 ms stays 20. The waits and moves of the door and the
// award screen pass through here, so they shorten together.
uint32_t VideoSlotVessmark::Wait(uint32_t ms) const {
    return Insta() ? std::min(ms, InstaWaitMs) : ms;
}

// --- the door ----------------------------------------------------------------------------------------------

void VideoSlotVessmark::CloseDoor() {
    // The door is put at its open position first, so the move covers the full way wherever an
    // earlier move left it. OpenDoor has no such step and starts from where the door stands.
    doorPosition_.SetPosition(DoorX, DoorOpenY);
    doorPosition_.MoveTo(DoorX, DoorClosedY, Wait(DoorMoveMs));
    doorShown_ = 1;
    PlayOwn(doorCloseSound_.get());
}

void VideoSlotVessmark::OpenDoor() {
    doorPosition_.MoveTo(DoorX, DoorOpenY, Wait(DoorMoveMs));
    doorShown_ = 1;
    PlayOwn(doorOpenSound_.get());
}

// Moves the door one step and reports whether it has come to rest. True comes only from a call
// that finds no move running, so the call that makes the last step still returns false and the
// caller goes on one update later.
bool VideoSlotVessmark::AdvanceDoor() {
    if (!doorPosition_.IsMoving()) return true;
    doorPosition_.Update();
    return false;
}

// --- entering the free spins -------------------------------------------------------------------------------

void VideoSlotVessmark::OnFreeSpinsTriggered() {
    machineState_ = TransitionWaiting;
    // The multiplier and firstSpinStarted_ belong together: OnSpinStarted raises the multiplier
    // only once the flag is set, so clearing both lets the first free spin play at 1.
    freeSpinsLeft_ = T::FreeSpinsAwarded;
    multiplier_ = 1;
    firstSpinStarted_ = 0;
    if (developerMode_) Platform::LogLine("Dev Mode: Vessmark free spins opened");
}

// Steps the way into the round: wait, door down, reels changed behind it, door up. Each call does
// at most one step and returns, and states that are not part of this way go to the engine's own
// update.
void VideoSlotVessmark::UpdateFreeSpinsTriggered() {
    switch (machineState_) {
    case TransitionWaiting:
        if (GetTimeInState() <= Wait(TriggerWaitMs)) return;
        PlayOwn(doorTransitionSound_.get());
        machineState_ = TransitionClosingForFree;
        CloseDoor();
        return;
    case TransitionClosingForFree:
        if (!AdvanceDoor()) {
            // The timer is restarted on every update while the door still moves, so
            // DoorClosedPauseMs counts from the door's landing and not from the start of its move.
            stateTimer_ = timeGetTime();
            return;
        }
        if (GetTimeInState() <= Wait(DoorClosedPauseMs)) return;
        EnterFreeSpinReels();
        SetPhase(PhaseFreeSpinsTriggered); // nothing counts or spins until the door is open
        machineState_ = TransitionOpeningOnFree;
        OpenDoor();
        return;
    case TransitionOpeningOnFree:
        // Only when the door is fully up does the phase become PhaseShowingWin, which hands the
        // round over to the engine.
        if (!AdvanceDoor()) return;
        machineState_ = TransitionIdle;
        doorShown_ = 0;
        SetPhase(PhaseShowingWin);
        return;
    default:
        VideoSlotMachine::UpdateFreeSpinsTriggered();
        return;
    }
}

// Changes the machine over to the free spins. The door calls it when it is down, and
// PlayOwedFeatureAtOnce calls it when the door is skipped. BeginFreeSpinsNow has to come before
// InitReels, because the reels are built from the strips it puts in.
void VideoSlotVessmark::EnterFreeSpinReels() {
    SetAllCellStates(CellShown);
    // The engine's start of the free spins: the triggering spin saved with its reels, the
    // free-spin strips in, the free-spin flag set.
    BeginFreeSpinsNow();
    InitReels(); // the free-spin symbols stand behind the door when it opens
    ResetCreditCounterForFreeSpins();
    ReopenCounterSamples();
    StartFreeSpinMusic();
}

bool VideoSlotVessmark::PlayOwedFeatureAtOnce() {
    // The door's way into the free spins, at once: behind the closed door the free-spin reels come
    // in as they do when it has come down (EnterFreeSpinReels), and the door is up; the engine then
    // plays the spins.
    switch (machineState_) {
    case TransitionWaiting:
    case TransitionClosingForFree:
        EnterFreeSpinReels();
        [[fallthrough]];
    // Here the door was already opening, so EnterFreeSpinReels has run. Running it again would
    // save the free-spin reels over those of the triggering spin, which is why only the two
    // earlier states call it.
    case TransitionOpeningOnFree:
        machineState_ = TransitionIdle;
        doorShown_ = 0;
        SetPhase(PhaseShowingWin);
        return true;
    default:
        return VideoSlotMachine::PlayOwedFeatureAtOnce();
    }
}

bool VideoSlotVessmark::CanPlay() {
    // Play is refused through the whole transition except while the door opens on the base game:
    // by then the round is paid and the base reels are back, so the player need not wait for the
    // door.
    if (machineState_ != TransitionIdle && machineState_ != TransitionOpeningOnBase) return false;
    return VideoSlotMachine::CanPlay();
}

// --- the free spins ---------------------------------------------------------------------------------------------

void VideoSlotVessmark::OnSpinStarted() {
    if (inFreeSpins_) {
        // The first free spin keeps 1, the second plays at 2, the third at 3, and so on up to
        // T::MaxMultiplier, where it stays.
        if (firstSpinStarted_) multiplier_ = std::min(multiplier_ + 1, T::MaxMultiplier);
        firstSpinStarted_ = 1;
        ResetMultiplierBadges();
    }
    // Paid spins pass here too: the wild overlay is armed again for each spin, and DrawReelOverlay
    // starts it at most once until the next.
    wildOverlayStarted_ = 0;
    if (wildOverlayMovie_) wildOverlayMovie_->ShowFrame(0);
}

// Moves pendingWin_ in steps into paidMeter_ and freeSpinTotal_, holds the result on screen, then
// chooses what follows: another spin, an extra feature or the award screen.
void VideoSlotVessmark::UpdateFreeSpinWinCountUp() {
    const uint32_t now = timeGetTime();
    if (developerMode_ && (instaSpin_ || autoPlay_)) {
        // As between paid spins, the developer's insta-spin and auto play go on at once.
        paidMeter_ += pendingWin_;
        freeSpinTotal_ += pendingWin_;
        pendingWin_ = 0;
        // The zeroed timers make both the step wait and the hold below look long past, and
        // winsAllShown_ keeps the hold from being restarted, so this same call goes on to the next
        // spin or the end of the round.
        lastCountUpStep_ = 0;
        winsAllShown_ = 1;
        stateTimer_ = 0;
    }
    // The unsigned difference stays right when the millisecond clock wraps round to zero.
    if (now - lastCountUpStep_ <= CountUpStepMs) return;
    if (pendingWin_ > 0) {
        // The credits reach the meter at the end of the free spins, with the round's total.
        const int64_t step = CountUpStep(pendingWin_);
        // Both totals gain exactly what pendingWin_ loses, so no credit is lost or counted twice
        // however the steps fall. With 30 pending and a step of 10, the totals gain 10 and 20
        // remain.
        paidMeter_ += step;
        freeSpinTotal_ += step;
        pendingWin_ -= step;
        stateTimer_ = lastCountUpStep_ = now;
        return;
    }
    if (creditCounter_.state == 1) StopCreditCounterSound();
    // The timer is pushed forward until every win has been shown, and each counting step above
    // restarts it too, so the hold of FreeSpinCountUpHoldMs begins after whichever ends last.
    if (!winsAllShown_) stateTimer_ = now;
    lastCountUpStep_ = now;
    if (GetTimeInState() <= FreeSpinCountUpHoldMs) return;
    // The order matters: remaining spins are played first, a further feature is looked for only
    // after the last one, and the award screen comes when neither is left.
    if (HasFreeSpinsLeft())
        DoCommand(CommandPlay);
    else if (CheckExtraFeatureTrigger())
        FinishSpin();
    else
        BeginAwardScreen();
}

// Must run after the count-up has emptied pendingWin_, because the award text is set once, from
// freeSpinTotal_ as it stands here. The wins are cleared and the cells set back to shown so that
// no highlight goes on under the award.
void VideoSlotVessmark::BeginAwardScreen() {
    SetPhase(PhaseFreeSpinsEnded);
    machineState_ = TransitionAwardScreen;
    OnFreeSpinsFinishing();
    ClearWins();
    SetAllCellStates(CellShown);
    if (awardMovie_) {
        awardMovie_->ShowFrame(0);
        awardMovie_->Play(true);
    }
    if (congratulationsLoop_) congratulationsLoop_->PlayLooped(100);
    // AwardScreenMs is measured from here, so the fade-in is part of it and not added to it.
    stateTimer_ = timeGetTime();
    if (awardText_) awardText_->SetText(std::to_string(static_cast<uint32_t>(static_cast<uint64_t>(freeSpinTotal_))));
    // Only x of this mover is used: it runs from 0 to 1, and DrawForeground takes it as the alpha
    // of the movie and the text.
    awardFade_.SetPosition(0.0f, 0.0f);
    awardFade_.MoveTo(1.0f, 0.0f, Wait(AwardFadeMs));
}

// --- leaving the free spins ---------------------------------------------------------------------------------------

void VideoSlotVessmark::UpdateFreeSpinsEnded() {
    switch (machineState_) {
    case TransitionAwardScreen:
        awardFade_.Update();
        if (awardMovie_) awardMovie_->Update();
        if (GetTimeInState() <= Wait(AwardScreenMs)) return;
        machineState_ = TransitionClosingForBase;
        CloseDoor();
        return;
    case TransitionClosingForBase: {
        // The award stays in view until the door covers it, so its fade and movie keep running
        // while the door comes down.
        awardFade_.Update();
        if (awardMovie_) awardMovie_->Update();
        if (!AdvanceDoor()) {
            stateTimer_ = timeGetTime();
            return;
        }
        // Sets the door exactly on its target, so it covers the reels fully during the pause and
        // opens from there.
        doorPosition_.SetPosition(doorPosition_.GetTargetX(), doorPosition_.GetTargetY());
        if (GetTimeInState() <= Wait(DoorClosedPauseMs)) return;
        if (congratulationsLoop_) congratulationsLoop_->Stop();
        machineState_ = TransitionOpeningOnBase;
        OpenDoor();
        // Behind the closed door the spin that started the round comes back as it stood.
        for (ReelState& reel : savedReels_)
            for (ReelCell& cell : reel.cells)
                cell.state = CellShown;
        // The engine's end of the free spins: the base-game strips and reels back, the
        // "Free Spins Paid:" record of the round's total added, the round recorded
        // (OnFreeSpinsEnded), and the triggering spin evaluated and paid with that record.
        stateTimer_ = timeGetTime() - EngineFreeSpinsEndPauseMs - 1;
        // The timer set back above makes the state look 3001 ms old, one more than the engine's
        // pause, so the engine ends the round in this very call, while the door has only begun to
        // open.
        VideoSlotMachine::UpdateFreeSpinsEnded();
        return;
    }
    default:
        VideoSlotMachine::UpdateFreeSpinsEnded();
        return;
    }
}

void VideoSlotVessmark::UpdateReelScreen() {
    // The state is tested first so that AdvanceDoor runs only for this opening. The other door
    // moves are driven by their own updates and would otherwise be stepped twice.
    if (machineState_ == TransitionOpeningOnBase && AdvanceDoor()) {
        machineState_ = TransitionIdle;
        doorShown_ = 0;
    }
    if (!inFreeSpins_) return;
    UpdateMultiplierBadges();
    // The looped part takes over when the accelerating part has stopped playing, or at once if
    // that sample is missing. The flag keeps the loop from being started again on every update,
    // and tells StopFreeSpinMusic which part to fade.
    if (!musicAtFinalSpeed_ && !(musicAccelerate_ && musicAccelerate_->IsPlaying())) {
        musicAtFinalSpeed_ = 1;
        if (musicFinalSpeed_) musicFinalSpeed_->PlayLooped(100);
    }
}

void VideoSlotVessmark::StartFreeSpinMusic() {
    musicAtFinalSpeed_ = 0;
    if (musicAccelerate_) musicAccelerate_->FadeIn(static_cast<int>(MusicFadeMs), 100, FadeInPlayOnce);
}

void VideoSlotVessmark::StopFreeSpinMusic() {
    VarnixSample* playing = musicAtFinalSpeed_ ? musicFinalSpeed_.get() : musicAccelerate_.get();
    if (playing) playing->FadeOut(static_cast<int>(MusicFadeMs), -1, FadeEndStop);
}

// --- the multiplier badges ------------------------------------------------------------------------------------------

void VideoSlotVessmark::ResetMultiplierBadges() {
    const uint32_t now = timeGetTime();
    for (int r = 0; r < T::ReelCount; ++r) {
        MultiplierBadge& badge = badges_[r];
        badge.state = MultiplierBadge::Idle;
        badge.position.SetPositionToPoint(CellCentre(r, 2));
        badge.alpha.SetPosition(0.0f, 0.0f);
        badge.startTime = now;
        badge.delay = static_cast<int32_t>(BadgeDelayMs);
        badge.done = 0;
        badge.fadingIn = 1;
    }
}

void VideoSlotVessmark::ShowMultiplierBadges() {
    const std::string figure = std::to_string(multiplier_) + ":";
    for (int r = 0; r < T::ReelCount; ++r) {
        if (badgeTexts_[r]) badgeTexts_[r]->SetText(figure);
        badges_[r].alpha.SetPosition(0.0f, 0.0f);
    }
    // With no valid win on display the badges have their text but none is started.
    if (displayedWin_ < 0 || displayedWin_ >= static_cast<int>(wins_.size())) return;
    const WinRecord& win = wins_[static_cast<size_t>(displayedWin_)];
    const uint32_t now = timeGetTime();
    // Starts one badge at a cell's height and leaves its x alone. The delay of 0 still means that
    // UpdateMultiplierBadges begins the rise only once the clock has moved past startTime.
    auto wait = [now](MultiplierBadge& badge, float y) {
        badge.state = MultiplierBadge::Waiting;
        badge.delay = 0;
        badge.startTime = now;
        badge.position.SetPosition(badge.position.x, y);
    };
    if (win.kind == WinKindPayline) {
        if (win.line < 0 || win.line >= static_cast<int>(paylines_.size())) return;
        // A line win covers its reels from the left, so a count of 3 starts the badges of reels 0,
        // 1 and 2. The clamp keeps the count inside the badge array.
        const int reels = std::clamp<int>(win.count, 0, T::ReelCount);
        for (int r = 0; r < reels; ++r)
            wait(badges_[r], CellCentre(r, paylines_[static_cast<size_t>(win.line)].rows[r]).y);
    } else if (win.kind == WinKindScatterAnywhere) {
        for (int r = 0; r < T::ReelCount; ++r)
            for (int row = 1; row <= T::Rows; ++row) {
                // Each reel has one badge, so if two of its rows match, the later row overwrites
                // the earlier and the badge rises from there.
                const int32_t symbol = liveReels_[r].cells[row].symbol;
                if (std::find(win.symbols.begin(), win.symbols.end(), symbol) != win.symbols.end())
                    wait(badges_[r], CellCentre(r, row).y);
            }
    }
}

void VideoSlotVessmark::UpdateMultiplierBadges() {
    const uint32_t now = timeGetTime();
    for (int r = 0; r < T::ReelCount; ++r) {
        MultiplierBadge& badge = badges_[r];
        if (badge.state == MultiplierBadge::Waiting) {
            // A negative delay is raised to 0 before the cast, as it would otherwise become a huge
            // unsigned wait.
            if (now - badge.startTime <= static_cast<uint32_t>(std::max(badge.delay, 0))) continue;
            badge.state = MultiplierBadge::Showing;
            badge.fadingIn = 1;
            badge.alpha.MoveTo(1.0f, 0.0f, BadgeFadeMs);
            badge.position.MoveToAtSpeed(badge.position.x, BadgeTopY, BadgeRiseSpeed);
            badge.startTime = now;
            if (badgeTexts_[r]) badgeTexts_[r]->SetCentre(badge.position.x, badge.position.y);
        } else if (badge.state == MultiplierBadge::Showing) {
            badge.alpha.Update();
            // The fade-out starts once, at half of the rise. Without fadingIn the fade would be
            // started afresh on each update of the second half.
            if (badge.fadingIn && badge.position.GetProgress() >= 0.5f) {
                badge.alpha.MoveTo(0.0f, 0.0f, BadgeFadeMs);
                badge.fadingIn = 0;
            }
            if (badge.position.GetProgress() >= 1.0f) {
                badge.state = MultiplierBadge::Idle;
                badge.done = 1;
            } else {
                badge.position.Update();
            }
            if (badgeTexts_[r]) badgeTexts_[r]->SetCentre(badge.position.x, badge.position.y);
        }
    }
}

void VideoSlotVessmark::DrawMultiplierBadges() {
    for (int r = 0; r < T::ReelCount; ++r) {
        if (badges_[r].state != MultiplierBadge::Showing || !badgeTexts_[r]) continue;
        badgeTexts_[r]->SetAlpha(std::clamp(badges_[r].alpha.x, 0.0f, 1.0f));
        badgeTexts_[r]->Draw(nullptr);
    }
}

void VideoSlotVessmark::HighlightWins() {
    // The engine's step goes first, because the badges are placed from displayedWin_ and wins_ as
    // that step leaves them.
    VideoSlotMachine::HighlightWins();
    if (inFreeSpins_) ShowMultiplierBadges();
}

void VideoSlotVessmark::ShowNextWin() {
    VideoSlotMachine::ShowNextWin();
    if (inFreeSpins_) ShowMultiplierBadges();
}

// --- drawing ------------------------------------------------------------------------------------------------------

void VideoSlotVessmark::DrawReelPlate() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    if (inFreeSpins_)
        draw->DrawImage(FreeReelPlateImage, 0.5f, 0.5f);
    else
        draw->DrawImageRectBlended(reelPlate_, 0.0f, 0.0f, 1.0f, 1.0f);
}

void VideoSlotVessmark::DrawReelOverlay() {
    // The overlay waits for the wild's own animation to reach WildOverlayStartFrame, so the movie
    // follows the symbol's movement. The flag is set even without a movie, which ends this check
    // for the spin.
    if (phase_ == PhaseShowingWin && !wildOverlayStarted_) {
        const int wild = GetWildSymbol();
        const SpriteAnimation& animation = animations_[wild];
        if (animation.GetFrameCount() > 0 && animation.GetCurrentFrame() >= WildOverlayStartFrame) {
            if (wildOverlayMovie_) {
                wildOverlayMovie_->ShowFrame(0);
                wildOverlayMovie_->Play(true);
            }
            wildOverlayStarted_ = 1;
        }
    }
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (int r = 0; r < T::ReelCount; ++r)
            draw->DrawImageAtPoint(ReelShadowImage, CellCentre(r, 2));
    // The reel shadows above are drawn on every frame. From here on only the overlay movie is
    // drawn, over wild cells that are being animated as part of a win.
    if (!wildOverlayStarted_ || !wildOverlayMovie_) return;
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= T::Rows; ++row) {
            const ReelCell& cell = liveReels_[r].cells[row];
            if (!IsWild(cell.symbol) || cell.state != CellAnimated) continue;
            wildOverlayMovie_->Update();
            wildOverlayMovie_->DrawAtPoint(CellCentre(r, row));
        }
}

void VideoSlotVessmark::DrawExtraAnimations() {
    for (int i = 0; i < 3; ++i) {
        if (i == 2 && inFreeSpins_) break; // the multiplier panel takes the second logo frame's place
        // The extra animations are stored behind those of the symbols, so extra i is found at
        // SymbolCount + i.
        SpriteAnimation& animation = animations_[SymbolCount + i];
        if (animation.GetFrameCount() <= 0) continue;
        animation.Update();
        animation.DrawAtPoint(layout_.extraAnimationPoints[i]);
    }
    if (!inFreeSpins_) return;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        draw->DrawImage(MultiplierPanelImage, 922.0f / 1024.0f, 25.0f / 768.0f);
    if (multiplierText_) {
        multiplierText_->SetText(std::to_string(multiplier_) + ":");
        multiplierText_->Draw(nullptr);
    }
}

// The drawing order is the layering: the award first, the door over it so that closing hides it,
// and the badges on top. The award is no longer drawn once the state leaves
// TransitionClosingForBase, which happens behind the closed door.
void VideoSlotVessmark::DrawForeground() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (machineState_ == TransitionAwardScreen || machineState_ == TransitionClosingForBase) {
        const Varnix2DDrawOptions options = Alpha(awardFade_.x);
        if (awardMovie_) awardMovie_->DrawAtPoint(VarnixPoint{0.5f, 250.0f / 768.0f}, &options);
        if (awardText_) {
            awardText_->SetAlpha(options.alpha);
            awardText_->Draw(nullptr);
        }
    }
    if (doorShown_ && draw) draw->DrawImage(DoorImage, doorPosition_.x, doorPosition_.y);
    if (inFreeSpins_) DrawMultiplierBadges();
}

// --- read access ----------------------------------------------------------------------------------------------------

std::string VideoSlotVessmark::GetAwardText() const {
    return awardText_ ? awardText_->GetText() : std::string();
}

std::string VideoSlotVessmark::GetMultiplierText() const {
    return multiplierText_ ? multiplierText_->GetText() : std::string();
}

std::string VideoSlotVessmark::GetBadgeText(int reel) const {
    // The range is tested before the array is read, so any reel number may be asked for. A missing
    // text gives an empty string, as in the two getters above.
    return reel >= 0 && reel < T::ReelCount && badgeTexts_[reel] ? badgeTexts_[reel]->GetText() : std::string();
}
