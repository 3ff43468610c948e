// VideoSlotBrimmock: the free game's drawing (the plate uncovered and covered by the sliding shield,
// the fire spouts, the multiplier, the award screen, the top shields) and the shield pick's screen.
#include "machines/downloads/Brimmock/VideoSlotBrimmock.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotBrimmockTables;

namespace {

// Advances and draws in one step, so a spout that is not drawn in a frame is not advanced either.
// A movie that was never loaded is passed over, which lets the callers hand over the raw pointer
// unchecked.
void DrawSpout(VarnixBinkVideo* movie, const VarnixPoint& at) {
    if (!movie) return;
    movie->Update();
    movie->DrawAtPoint(at);
}

} // namespace

// Chooses the plate by step: both slides mix the two plates along the shield's x, free spins show
// the free plate whole, and everything else falls to the base class. The slides are tested before
// inFreeSpins_, so they draw their mix whatever that flag holds. The shield's path may begin or
// end off the screen, hence the clamp of the clip edge to 0..1.
void VideoSlotBrimmock::DrawReelPlate() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    const float shieldX = std::clamp(transitionShield_.x, 0.0f, 1.0f);
    // The text is set again on each draw, so a multiplier raised by ApplyTopShield shows without
    // any further call.
    if (multiplierText_) multiplierText_->SetText(std::to_string(freeSpinMultiplier_));
    if (featureStep_ == StepOpeningSlide) {
        VideoSlotMachine::DrawReelPlate();
        // The base plate lies underneath and the free plate is clipped to the strip from the left
        // edge to the shield. With the shield at x 0.25, the left quarter shows the free plate and
        // the rest still the base one.
        if (draw) draw->DrawImageCentredClipped(freeReelPlateImage_, 0.5f, 0.5f, 0.0f, 0.0f, shieldX, 1.0f);
        // The multiplier text is not clipped like the plate, so it waits until the shield,
        // measured in pixels by SlideX, has gone far enough to the right.
        if (multiplierText_ && SlideX() >= T::MultiplierShownFromX) multiplierText_->Draw(nullptr);
        for (int i = 0; i < 2; ++i)
            if (transitionShield_.x >= fireSpoutPositions_[i].x)
                DrawSpout(fireSpoutMovies_[i].get(), fireSpoutPositions_[i]);
        return;
    }
    if (featureStep_ == StepClosingSlide) {
        // The reverse layering of the opening: the free plate, its multiplier and its spouts go
        // down first, and the base plate is then drawn over them from the left edge up to the
        // shield. Drawing the base plate earlier would leave the multiplier showing on the part
        // already covered.
        if (draw) draw->DrawImage(freeReelPlateImage_, 0.5f, 0.5f);
        if (multiplierText_) multiplierText_->Draw(nullptr);
        for (int i = 0; i < 2; ++i)
            if (transitionShield_.x < fireSpoutPositions_[i].x)
                DrawSpout(fireSpoutMovies_[i].get(), fireSpoutPositions_[i]);
        if (draw) draw->DrawImageCentredClipped(reelPlate_, 0.5f, 0.5f, 0.0f, 0.0f, shieldX, 1.0f);
        return;
    }
    if (inFreeSpins_) {
        if (draw) draw->DrawImage(freeReelPlateImage_, 0.5f, 0.5f);
        if (multiplierText_) multiplierText_->Draw(nullptr);
        for (int i = 0; i < 2; ++i)
            DrawSpout(fireSpoutMovies_[i].get(), fireSpoutPositions_[i]);
        return;
    }
    VideoSlotMachine::DrawReelPlate();
}

void VideoSlotBrimmock::DrawExtraAnimations() {
    // The logo and the two teasers belong to the base game's plate, so each is shown only on the
    // side of the shield where that plate is visible: right of it while opening, left of it while
    // closing. With the shield at x 0.6, a teaser at 0.3 is gone in the opening but back in the
    // closing.
    if (featureStep_ == StepOpeningSlide || featureStep_ == StepClosingSlide) {
        const VarnixPoint logo = layout_.extraAnimationPoints[0];
        for (int a = 0; a < 3; ++a) {
            // Index 0 is the logo, placed by the layout; 1 and 2 take teaserPositions_[0] and [1].
            // The same index picks animations_[40] to [42].
            const VarnixPoint at = a == 0 ? logo : teaserPositions_[a - 1];
            const bool shown =
                featureStep_ == StepOpeningSlide ? at.x > transitionShield_.x : at.x < transitionShield_.x;
            if (!shown) continue;
            animations_[40 + a].Update();
            animations_[40 + a].DrawAtPoint(at);
        }
        return;
    }
    if (inFreeSpins_) return;
    VideoSlotMachine::DrawExtraAnimations();
}

// Draws each shield by its flags, tested in the order active, revealing, applied. The order
// matters, because ApplyRevealedTopShields leaves a shield both applied and revealing until the
// step moves on: testing applied first would swap the reveal movie for the spent image too early.
void VideoSlotBrimmock::DrawTopShields() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    for (int i = 0; i < T::TopShieldCount; ++i) {
        const ShieldRecord& shield = topShields_[i];
        const VarnixPoint& at = topShieldPositions_[i];
        const bool passed = transitionShield_.x >= at.x;
        if (shield.active) {
            std::string image = topShieldImages_[0];
            // In the opening a shield appears once the sliding shield has reached it; in the
            // closing it disappears at the same point.
            if (featureStep_ == StepOpeningSlide && !passed) continue;
            if (featureStep_ == StepClosingSlide && passed) continue;
            if (featureStep_ == StepPickTopShield) {
                // With the pointer on a shield only that one is lit and the others stay plain.
                // With none hovered, all that are still active blink together on blinkOn_.
                if (hoveredShield_ == i)
                    image = topShieldImages_[1];
                else if (hoveredShield_ < 0)
                    image = topShieldImages_[blinkOn_ ? 1 : 0];
            }
            draw->DrawImageAtPoint(image, at);
        } else if (shield.revealing) {
            if (VarnixBinkVideo* movie = TopShieldMovie(shield.type)) movie->DrawAtPoint(at);
        } else if (shield.applied) {
            if (featureStep_ == StepClosingSlide && passed) continue;
            // The clamp keeps the type within 0..2, so the image lookup cannot leave that range.
            draw->DrawImageAtPoint(spentShieldImages_[std::clamp(shield.type, 0, 2)], at);
        }
    }
}

void VideoSlotBrimmock::DrawForeground() {
    Base::DrawForeground();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (inFreeSpins_ || featureStep_ == StepOpeningSlide) DrawTopShields();
    if (featureStep_ == StepAwardScreen || featureStep_ == StepClosingSlide) {
        Varnix2DDrawOptions options;
        // The same fade runs 0 to 1 twice: once as the award screen comes in, then restarted by
        // UpdateFreeSpinsEnded for the closing slide, where it is read backwards. Progress 0.25
        // gives alpha 0.25 in the award step and 0.75 in the closing one.
        const float progress = std::clamp(awardScreenFade_.x, 0.0f, 1.0f);
        options.alpha = featureStep_ == StepAwardScreen ? progress : 1.0f - progress;
        if (awardScreenMovie_) awardScreenMovie_->DrawAtPoint(awardScreenPosition_, &options);
        if (awardTotalText_) {
            awardTotalText_->SetText(std::to_string(freeSpinTotal_));
            awardTotalText_->Draw(&options);
        }
    }
    // Drawn after the award screen so the shield passes in front of it. Its x is the same value
    // that clips the plates in DrawReelPlate, so the image travels with the edge between them.
    if ((featureStep_ == StepOpeningSlide || featureStep_ == StepClosingSlide) && draw) {
        Varnix2DDrawOptions spin;
        spin.rotationZ = transitionSpin_.x;
        draw->DrawImage(shieldTransitionImage_, transitionShield_.x, transitionShield_.y, &spin);
    }
    if (!ControlRegistry::IsCollecting() || Insta()) return;
    // For the developers' check that every control is seen: each top shield still standing while
    // one is picked; each reel's shield (on its Special) while one is picked.
    if (featureStep_ == StepPickTopShield) {
        for (int i = 0; i < T::TopShieldCount; ++i)
            if (topShields_[i].active)
                ControlRegistry::Register(this, "Shield " + std::to_string(i + 1), topShieldRects_[i],
                                          {topShieldImages_[0], topShieldImages_[1]});
    } else if (featureStep_ == StepPickReelShield) {
        for (int reel = 0; reel < T::ReelCount; ++reel) {
            if (!reelShields_[reel].active) continue;
            const int row = FindSymbolRow(reel, T::SymbolSpecial);
            if (row < 0) continue;
            VarnixRect cell{};
            GetCellRect(cell, reel, row);
            ControlRegistry::Register(this, "Reel Shield " + std::to_string(reel + 1), cell,
                                      {specialSelectedImage_, specialSelectImage_});
        }
    }
}

// Draws the whole screen back to front, with the status line set afresh from statusLine_. In the
// reel shield steps it draws the cells itself instead of calling DrawReelSymbols, because each
// Special needs its own overlay or credits.
void VideoSlotBrimmock::DrawInGameBonusScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    if (statusText_) {
        statusText_->SetText(statusLine_);
        statusText_->Draw(nullptr);
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // A range test on the step values: it relies on StepReelShieldsIn, StepPickReelShield and
    // StepRevealReelShield standing next to each other in that order in the enum.
    if (featureStep_ >= StepReelShieldsIn && featureStep_ <= StepRevealReelShield && draw) {
        // The reels as they stopped, each shield with its overlay or its credits.
        Varnix2DDrawOptions faded;
        faded.alpha = std::clamp(reelShieldFade_.x, 0.0f, 1.0f);
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int row = 1; row <= T::RowCount; ++row) {
                const int symbol = liveReels_[reel].cells[row].symbol;
                const VarnixPoint at = layout_.cellCentres[reel][row];
                if (symbol != T::SymbolSpecial) {
                    draw->DrawImageAtPoint(textureNames_[TexSymbolFirst + symbol], at);
                    continue;
                }
                const ShieldRecord& shield = reelShields_[reel];
                VarnixTextArea* credits = reelShieldTexts_[reel].get();
                // One text area per reel is moved to the cell being drawn. The alpha lets the same
                // code fade the credits in during a reveal and show them in full afterwards.
                auto drawCredits = [&](float alpha) {
                    if (!credits) return;
                    Varnix2DDrawOptions options;
                    options.alpha = alpha;
                    options.scale = T::ReelShieldTextScale;
                    credits->SetText(std::to_string(shield.value));
                    credits->SetCentre(at.x, at.y);
                    credits->Draw(&options);
                };
                if (featureStep_ == StepReelShieldsIn) {
                    draw->DrawImageAtPoint(textureNames_[TexSymbolFirst + symbol], at);
                    draw->DrawImageAtPoint(specialSelectImage_, at, &faded);
                } else if (featureStep_ == StepRevealReelShield && reel == hoveredShield_) {
                    if (specialShatterMovie_ && specialShatterMovie_->IsPlaying())
                        specialShatterMovie_->DrawAtPoint(at);
                    else
                        draw->DrawImageAtPoint(specialSelectedImage_, at);
                    ShieldRecord& picked = reelShields_[reel];
                    drawCredits(std::clamp(picked.reveal.x, 0.0f, 1.0f));
                } else if (featureStep_ == StepPickReelShield && reel == hoveredShield_ && specialGlowMovie_) {
                    specialGlowMovie_->DrawAtPoint(at);
                } else if (shield.active && (featureStep_ == StepPickReelShield || picksRemaining_ > 0)) {
                    draw->DrawImageAtPoint(specialSelectedImage_, at);
                    draw->DrawImageAtPoint(specialSelectImage_, at);
                } else if (shield.applied) {
                    draw->DrawImageAtPoint(specialSelectedImage_, at);
                    drawCredits(1.0f);
                } else {
                    draw->DrawImageAtPoint(textureNames_[TexSymbolFirst + symbol], at);
                }
            }
    } else {
        DrawReelSymbols();
    }
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
}
