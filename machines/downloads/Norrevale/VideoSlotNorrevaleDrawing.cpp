// VideoSlotNorrevale: the love-meter bonus screen: the host's intro, the girls and their multipliers,
// the girl with her pose and blink, the line book with its captions, the love meter with its
// heartbeat and burst, and the award.
#include "machines/downloads/Norrevale/VideoSlotNorrevale.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawableObject.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotNorrevaleTables;

// A name that Picture does not find draws nothing, so a missing or released image leaves a gap on
// the screen and the rest of the frame still draws.
void VideoSlotNorrevale::DrawPicture(const std::string& name, int x, int y) const {
    if (Varnix2DDrawableObject* picture = Picture(name)) picture->Draw(x, y);
}

void VideoSlotNorrevale::DrawBonusGameScreen() {
    RegisterBonusControls();
    // selectedGirl_ is -1 until the mouse or a click picks a girl, and these values are worked out
    // in every state, so both are clamped before they index a table.
    const int girl = std::clamp<int32_t>(selectedGirl_, 0, T::GirlCount - 1);
    const int pose = std::clamp<int32_t>(girlReaction_, 0, T::PoseCount - 1);
    // Poses are numbered girl by girl. Girl 1 in pose 0 gives index PoseCount, which PoseImage
    // splits back into girl2/girl2Pose1.png.
    const int poseIndex = girl * T::PoseCount + pose;
    auto drawGirl = [&] {
        DrawPicture(PoseImage(poseIndex), 0, 0);
        // The blink picture is a patch laid over the pose, so it must be drawn after it. Its
        // position depends on the pose alone and is shared by the girls.
        if (blinking_) DrawPicture(BlinkImage(poseIndex), T::BlinkPoints[pose][0], T::BlinkPoints[pose][1]);
    };
    auto drawMeter = [&] {
        DrawPicture(TubeFillImage(MeterFillFrame(loveMeter_)), T::MeterPoint[0], T::MeterPoint[1]);
    };
    auto drawOverlay = [&] { DrawPicture("MeterOverlay.png", T::MeterOverlayPoint[0], T::MeterOverlayPoint[1]); };
    const int pointFrame = std::clamp<int32_t>(pointFrame_, 0, T::PointFrames - 1);
    switch (bonusState_) {
    case LoveMeterIntro:
        DrawPicture("playerBonusBack1.jpg", 0, 0);
        if (!introSecondCue_)
            DrawPicture(HeadBobImage(std::clamp<int32_t>(headBobFrame_, 0, T::HeadBobFrames - 1)), T::HeadBobPoint[0],
                        T::HeadBobPoint[1]);
        else
            DrawPicture(PointImage(pointFrame), 0, 0);
        break;
    case LoveMeterChooseGirl:
        DrawPicture("playerBonusBack1.jpg", 0, 0);
        DrawPicture(PointImage(T::PointFrames - 1), 0, 0);
        DrawPicture("Choose.png", T::ChooseLabelPoint[0], T::ChooseLabelPoint[1]);
        // Here selectedGirl_ is the girl under the mouse, written each frame by UpdateLoveMeter.
        // The check keeps -1 from indexing the marker table.
        if (selectedGirl_ >= 0)
            DrawPicture("PickMe.png", T::GirlMarkerPoints[selectedGirl_][0], T::GirlMarkerPoints[selectedGirl_][1]);
        break;
    case LoveMeterReveal:
        DrawPicture("playerBonusBack1.jpg", 0, 0);
        // All the multipliers are shown at once, and the chosen girl's uses the other variant of
        // its picture.
        for (int g = 0; g < T::GirlCount; ++g)
            DrawPicture(MultiplierImage(girlMultipliers_[g], g == selectedGirl_), T::MultiplierPoints[g][0],
                        T::MultiplierPoints[g][1]);
        break;
    // The three book states share one picture, because only bookY_ differs between them. The book
    // covers the girl, the meter goes over the book, and the captions come last so that they stay
    // readable on the page.
    case LoveMeterBookUp:
    case LoveMeterChooseLine:
    case LoveMeterBookDown:
        DrawPicture("playerBonusBack2.jpg", 0, 0);
        drawGirl();
        DrawPicture("handBook.png", T::BookX, bookY_);
        drawMeter();
        drawOverlay();
        DrawAwardTexts();
        DrawLineChoices();
        break;
    case LoveMeterReactionDraw:
    case LoveMeterReaction:
        DrawPicture("playerBonusBack2.jpg", 0, 0);
        drawGirl();
        drawMeter();
        drawOverlay();
        // meterDelta_ counts down to 0 as the meter climbs, so the heartbeat disappears with the
        // last step of a rise and is not drawn for a fall.
        if (bonusState_ == LoveMeterReaction && meterDelta_ > 0)
            DrawPicture(HeartbeatImage(std::clamp<int32_t>(heartbeatFrame_, 0, T::HeartbeatFrames - 1)),
                        T::HeartbeatPoint[0], T::HeartbeatPoint[1]);
        DrawAwardTexts();
        break;
    case LoveMeterFull:
        DrawPicture("playerBonusBack2.jpg", 0, 0);
        drawGirl();
        // The full meter shows the tube's last fill frame under the burst.
        drawMeter();
        // The counter reaches TubeBreakFrames in the same step that ends this state, and that
        // value has no picture of its own.
        if (tubeBreakFrame_ < T::TubeBreakFrames)
            DrawPicture(TubeBreakImage(std::max<int32_t>(tubeBreakFrame_, 0)), T::TubeBreakPoint[0], T::TubeBreakPoint[1]);
        drawOverlay();
        DrawAwardTexts();
        break;
    case LoveMeterEnd:
        DrawPicture("playerBonusBack2.jpg", 0, 0);
        // The pose is drawn without drawGirl, so a blink still running in the background is not
        // shown behind the award screen.
        DrawPicture(PoseImage(poseIndex), 0, 0);
        DrawPicture("BonusAwardScreen.png", T::AwardScreenPoint[0], T::AwardScreenPoint[1]);
        // A meter that ran out stands at -1 and shows the empty tube. A full one keeps the last
        // frame of the burst, and anything between shows its ordinary fill.
        if (loveMeter_ <= 0)
            DrawPicture(TubeFillImage(0), T::MeterPoint[0], T::MeterPoint[1]);
        else if (loveMeter_ >= T::FullMeter)
            DrawPicture(TubeBreakImage(T::TubeBreakFrames - 1), T::TubeBreakPoint[0], T::TubeBreakPoint[1]);
        else
            drawMeter();
        drawOverlay();
        DrawAwardTexts();
        break;
    default:
        break;
    }
}

// Both texts are written from bonusAward_ on every draw, so code that changes the award has
// nothing to refresh. The areas are null before loading stage 95 and after UnloadTextures.
void VideoSlotNorrevale::DrawAwardTexts() {
    const std::string award = std::to_string(bonusAward_);
    if (awardText_) {
        awardText_->SetText(award);
        awardText_->Draw(nullptr);
    }
    if (bonusState_ == LoveMeterEnd && revealText_) {
        revealText_->SetText(award);
        revealText_->Draw(nullptr);
    }
}

void VideoSlotNorrevale::DrawLineChoices() {
    const VarnixPoint mouse = GetMousePosition();
    for (int i = 0; i < T::OfferedLineCount; ++i) {
        VarnixTextArea* caption = captionTexts_[i].get();
        if (!caption) continue;
        // These are the rectangles OfferedLineAt tests for a click, so while a line is to be
        // chosen the red caption is the one a click would take.
        const float(&r)[4] = T::OfferedLineRects[i];
        const bool over = IsPointInRect(mouse.x, mouse.y, r[0], r[1], r[2], r[3]);
        caption->SetTextColour(over ? VarnixColour::Red() : VarnixColour::Black());
        const int line = std::clamp<int32_t>(offeredLines_[i], 0, T::PickupLineCount - 1);
        caption->SetText(T::PickupLineTexts[line].caption);
        // The caption rides on the book: its base offset is added to bookY_ in pixels and then
        // divided by the screen height of 600. A sum of 300 gives 0.5, the middle of the screen.
        caption->SetCentre(T::CaptionCentreX, static_cast<float>(T::CaptionBaseY[i] + bookY_) / 600.0f);
        caption->Draw(nullptr);
    }
}

void VideoSlotNorrevale::RegisterBonusControls() {
    if (!ControlRegistry::IsCollecting() || !IsBonusRunning() || PlaysItself()) return;
    // While a girl is to be chosen, each girl (painted into the host's picture); while a line is to
    // be chosen, each line offered (painted into the book).
    if (bonusState_ == LoveMeterChooseGirl) {
        for (int g = 0; g < T::GirlCount; ++g) {
            // Girl rectangles are in 800 x 600 pixels while the line rectangles below are
            // normalised, as in GirlAt and OfferedLineAt. The labels count from 1, so "Girl 1" is
            // girl 0.
            const float* r = T::GirlRects[g];
            ControlRegistry::RegisterPaintedPixels(this, "Girl " + std::to_string(g + 1),
                                                   VarnixRect{r[0], r[1], r[2], r[3]},
                                                   {BonusImage(PointImage(T::PointFrames - 1))});
        }
    } else if (bonusState_ == LoveMeterChooseLine) {
        for (int i = 0; i < T::OfferedLineCount; ++i) {
            const float* r = T::OfferedLineRects[i];
            ControlRegistry::RegisterPainted(this, "Line " + std::to_string(i + 1), VarnixRect{r[0], r[1], r[2], r[3]},
                                             {BonusImage("handBook.png")});
        }
    }
}
