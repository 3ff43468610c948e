// VideoSlotDessimer: the reel screen of the free spins: the free-spin plate fading in and out, the
// logo, the information panels and the spin counters, the sticky wilds of the scatter spins and the
// transition into them.
#include "machines/downloads/Dessimer/VideoSlotDessimer.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotDessimerTables;

// Gives 0.25 after 500 ms in the state and stays at 1 from 2000 ms on. Fading out uses one minus
// this value.
float VideoSlotDessimer::PlateFade() const {
    return std::clamp(T::PlateFadePerMs * static_cast<float>(GetTimeInState()), 0.0f, 1.0f);
}

void VideoSlotDessimer::UpdateFreeSpinsTriggered() {
    Base::UpdateFreeSpinsTriggered();
    // The phase is tested after the base update, which may have moved the machine on. The
    // transition then does not advance in a phase it does not belong to.
    if (phase_ != PhaseFreeSpinsTriggered || spinMode_ != DessimerModeScatterSpins) return;
    const uint32_t now = timeGetTime();
    if (now - transitionTimer_ < T::TransitionFrameMs) return;
    // The frame leaves 0 on the first step and then holds at TransitionLastFrame, so the sound
    // plays once per transition.
    if (transitionFrame_ == 0) PlayOwn(T::SampleTransition);
    transitionFrame_ = std::min(transitionFrame_ + 1, T::TransitionLastFrame);
    transitionTimer_ = now;
}

// During both fades the ordinary plate is drawn underneath, because the free-spin plate is partly
// transparent then. Between them the free-spin plate stands alone. The two phases are tested
// before inFreeSpins_, so a fade takes precedence whatever that flag says.
void VideoSlotDessimer::DrawReelPlate() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    const float fade = PlateFade();
    Varnix2DDrawOptions options;
    if (phase_ == PhaseFreeSpinsTriggered) {
        Base::DrawReelPlate();
        options.alpha = fade;
        if (draw) draw->DrawImage(freeSpinPlate_, 0.5f, 0.5f, &options);
    } else if (phase_ == PhaseFreeSpinsEnded) {
        Base::DrawReelPlate();
        options.alpha = 1.0f - fade;
        if (draw) draw->DrawImage(freeSpinPlate_, 0.5f, 0.5f, &options);
    } else if (inFreeSpins_) {
        if (draw) draw->DrawImage(freeSpinPlate_, 0.5f, 0.5f);
    } else {
        Base::DrawReelPlate();
    }
}

// Fades between the two information animations of the ordinary screen and the counter panels at
// the same two points. Their alphas add up to 1: a quarter of the way into the trigger the panels
// have 0.25 and the animations 0.75. The logo stays at full strength throughout.
void VideoSlotDessimer::DrawExtraAnimations() {
    const VarnixColour green(0.0f, 1.0f, 0.0f, 1.0f);
    if (playedCounter_) playedCounter_->SetTextColour(green);
    if (remainingCounter_) remainingCounter_->SetTextColour(green);
    const bool triggered = phase_ == PhaseFreeSpinsTriggered;
    const bool ended = phase_ == PhaseFreeSpinsEnded;
    if (!triggered && !ended && !inFreeSpins_) {
        Base::DrawExtraAnimations();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    const float fade = PlateFade();
    const VarnixPoint logo = layout_.extraAnimationPoints[0];
    const VarnixPoint left = layout_.extraAnimationPoints[1];
    const VarnixPoint right = layout_.extraAnimationPoints[2];
    auto drawLogo = [this, &logo] {
        animations_[40].Update();
        animations_[40].DrawAtPoint(logo);
    };
    auto drawInfoAnimations = [this, &left, &right](float alpha) {
        Varnix2DDrawOptions options;
        options.alpha = alpha;
        animations_[41].Update();
        animations_[41].DrawAtPoint(left, &options);
        animations_[42].Update();
        animations_[42].DrawAtPoint(right, &options);
    };
    auto drawPanels = [this, draw, &left, &right](float alpha, int played) {
        Varnix2DDrawOptions options;
        options.alpha = alpha;
        if (draw) {
            draw->DrawImage(infoSix_, left.x, left.y, &options);
            draw->DrawImage(infoFive_, right.x, right.y, &options);
        }
        if (playedCounter_) {
            playedCounter_->SetText(std::to_string(played));
            playedCounter_->SetAlpha(alpha);
            playedCounter_->Draw(&options);
        }
        if (remainingCounter_) {
            remainingCounter_->SetText(std::to_string(freeSpinsLeft_));
            remainingCounter_->SetAlpha(alpha);
            remainingCounter_->Draw(&options);
        }
    };
    if (triggered) {
        drawLogo();
        drawInfoAnimations(1.0f - fade);
        // The round has not begun yet, so the played counter shows a plain 0 and does not read
        // freeSpinsPlayed_.
        drawPanels(fade, 0);
    } else if (ended) {
        drawPanels(1.0f - fade, freeSpinsPlayed_);
        drawLogo();
        drawInfoAnimations(fade);
    } else {
        drawLogo();
        drawPanels(1.0f, freeSpinsPlayed_);
    }
}

void VideoSlotDessimer::DrawReelSymbols() {
    if (!inFreeSpins_) {
        Base::DrawReelSymbols();
        return;
    }
    // Cells drawn by the machine itself (a sticky wild, a bloomed wild) are left out of the engine's
    // drawing for this frame.
    int kept[MaxReels][CellsPerReel];
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int cell = 0; cell < CellsPerReel; ++cell) {
            // The state of every cell is saved, hidden or not, so that the loop after the base
            // call can put all of them back without knowing which were changed. Hiding must last
            // for that one call only, as the state belongs to the engine's reels.
            ReelCell& c = liveReels_[reel].cells[cell];
            kept[reel][cell] = c.state;
            // Scatter spins go by the sticky wilds and free spins by the bloomed ones, which
            // DrawReelOverlay draws with their prizes. The limit of RowCount + 1 takes in the
            // cells just above and below the window.
            const bool own = cell <= T::RowCount + 1 &&
                             (spinMode_ == DessimerModeScatterSpins ? sticky_[reel][cell] != 0
                                                                    : bloomGrid_[reel][cell].bloomed != 0);
            if (own) c.state = CellHidden;
        }
    Base::DrawReelSymbols();
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int cell = 0; cell < CellsPerReel; ++cell)
            liveReels_[reel].cells[cell].state = kept[reel][cell];
    if (spinMode_ != DessimerModeScatterSpins) return;
    SpriteAnimation& wild = animations_[T::SymbolWild];
    if (wild.GetFrameCount() <= 0) return;
    // The sticky wilds share one animation, which is advanced once before the loop so that they
    // all show the same frame.
    wild.Update();
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int cell = 0; cell <= T::RowCount + 1; ++cell)
            if (sticky_[reel][cell]) wild.DrawAtPoint(layout_.cellCentres[reel][cell]);
}

void VideoSlotDessimer::DrawForeground() {
    Base::DrawForeground();
    // The transition is drawn after the base foreground and therefore lies over it, centred on the
    // middle row of the middle reel.
    if (phase_ != PhaseFreeSpinsTriggered || spinMode_ != DessimerModeScatterSpins) return;
    if (transitionFrame_ < 0 || transitionFrame_ >= T::TransitionFrames) return;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        draw->DrawImageAtPoint(transitionNames_[transitionFrame_], layout_.cellCentres[2][2]);
}
