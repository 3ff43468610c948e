// VideoSlotVerazorir: the reel screen's gauge needle, reel rims and sliding transition, and the trucking
// bonus's screen: the road map, the trucks, the plaques, the decision buttons and the end screens.
#include "machines/downloads/Verazorir/VideoSlotVerazorir.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "progress/StatsManager.h"

#include <string>

namespace T = VideoSlotVerazorirTables;

namespace {

// Turns a table point in basis pixels into the screen fractions the draw calls take. With the 1024
// x 768 basis, PlaquePoint {215, 647} becomes about (0.21, 0.84).
VarnixPoint Pixels(const float (&p)[2]) {
    return VarnixPoint{p[0] / PixelBasisWidth, p[1] / PixelBasisHeight};
}

} // namespace

// --- the reel screen --------------------------------------------------------------------------------------------

void VideoSlotVerazorir::UpdateReelScreen() {
    // The intro's needle: up to its top, then back down to where it rests.
    if (needleSweeping_) {
        gaugeNeedle_.Update();
        // Both legs end through this test. The first arrival clears needleRising_ and starts the
        // fall, the second clears needleSweeping_ so the needle is no longer stepped.
        // GetSoundName(0) sets both flags and starts the rise.
        if (gaugeNeedle_.GetProgress() >= 1.0f) {
            if (needleRising_) {
                needleRising_ = 0;
                gaugeNeedle_.MoveTo(T::NeedleSettleDegrees, 0.0f, T::NeedleFallMs);
            } else {
                needleSweeping_ = 0;
            }
        }
    }
    // Back from the bonus: once the transition is up, the session window shows again.
    if (bonusState_ == TruckLeaving) {
        // Progress is read before the step, so the frame on which the tween reaches 1.0 still
        // counts as leaving. The next frame takes the other branch, steps once more and goes idle.
        if (transitionTween_.IsMoving() && transitionTween_.GetProgress() < 1.0f) {
            transitionTween_.Update();
        } else {
            transitionTween_.Update();
            bonusState_ = TruckIdle;
            ShowSessionStats();
        }
    }
}

void VideoSlotVerazorir::DrawReelOverlay() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || reelRimImage_.empty()) return;
    // One rim a reel, placed on the cell with index 2 of that reel.
    for (int reel = 0; reel < T::ReelCount; ++reel)
        draw->DrawImageAtPoint(reelRimImage_, layout_.cellCentres[reel][2]);
}

// Draws what lies over the rest of the screen. DrawBonusGameScreen calls it last, so the
// transition picture also covers the road map and its end screens.
void VideoSlotVerazorir::DrawForeground() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    if (screen_ != ScreenBonusGame && screen_ != ScreenPayCharts && !gaugeNeedleImage_.empty()) {
        Varnix2DDrawOptions options;
        // The needle's tween is a point tween used for one number: its x holds the angle in
        // degrees and its y stays 0.
        options.rotationZ = gaugeNeedle_.x;
        draw->DrawImageAtPoint(gaugeNeedleImage_, NodePoint(T::GaugePoint), &options);
    }
    // The picture is placed by its tween only in the states that slide it in or out; in other
    // states the tween's position has no effect on screen.
    if ((bonusState_ == TruckEntering || bonusState_ == TruckLeaving || bonusState_ == TruckOpening ||
         bonusState_ == TruckClosing) &&
        !transitionImage_.empty())
        draw->DrawImage(transitionImage_, transitionTween_.x, transitionTween_.y);
}

// --- the bonus screen ---------------------------------------------------------------------------------------------

void VideoSlotVerazorir::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const VarnixPoint mouse = GetMousePosition();
    draw->DrawImage(BonusImage("BonusBKG.jpg"), 0.5f, 0.5f);
    for (int n = 0; n < T::NodeCount; ++n)
        draw->DrawImageAtPoint(BonusImage("HighwayPosition.png"), NodePoint(n));
    const std::string hover = BonusImage("HighwayPositionMO.png");
    if (bonusState_ == TruckRouteChoice) {
        // The road under the mouse takes precedence over the blinking one. If neither gives a
        // node, road is negative and nothing is drawn.
        const int road = hoveredNode_ >= 0 ? hoveredNode_ : GetBlinkingRoad();
        if (road >= 0) draw->DrawImageAtPoint(hover, NodePoint(road));
    }
    // Visited nodes use the mouse-over picture, so the travelled route stays lit after the choice.
    // It is drawn over the plain markers, which must therefore come first.
    for (int n = 0; n < T::NodeCount; ++n)
        if (roadNodes_[n].visited) draw->DrawImageAtPoint(hover, NodePoint(n));
    if ((bonusState_ == TruckSignShown || bonusState_ == TruckHazardChoice || bonusState_ == TruckSwapChoice) &&
        bonusMovie_ && currentNode_ >= 0) {
        // The sign stands beside the truck's node. The offset is in basis pixels and has to be
        // divided by the basis before it is added to the node's fractions.
        const VarnixPoint at = NodePoint(currentNode_);
        bonusMovie_->DrawAtPoint(VarnixPoint{at.x + 14.0f / PixelBasisWidth, at.y - 70.0f / PixelBasisHeight});
    }
    draw->DrawImage(BonusImage("HighwayTruck.png"), truckTween_.x, truckTween_.y);
    if (cargoText_) {
        // The text is set from the live total every frame, so code that changes bonusGameTotal_
        // need not touch the text area.
        cargoText_->SetText(std::to_string(bonusGameTotal_));
        cargoText_->Draw(nullptr);
    }
    if (logText_) {
        logText_->SetText(std::to_string(truckerLogValue_));
        logText_->Draw(nullptr);
    }
    const std::string gray = BonusImage("SelectTruckGray.png");
    if (bonusState_ == TruckSelect || bonusState_ == TruckSwapSelect) {
        if (hoveredTruck_ >= 0)
            draw->DrawImageAtPoint(BonusImage("SelectTruckGlowMO.png"), Pixels(T::TruckPoints[hoveredTruck_]));
        // During a swap the truck being driven is grayed after the glow is drawn, so the gray
        // picture lies on top even when the mouse is over that truck.
        if (bonusState_ == TruckSwapSelect && chosenTruck_ >= 0)
            draw->DrawImageAtPoint(gray, Pixels(T::TruckPoints[chosenTruck_]));
    } else if (chosenTruck_ >= 0) {
        // Outside the two selection states the chosen truck is grayed and its cargo tag shown,
        // while trucks used earlier are only grayed. With no truck chosen the list is left as the
        // background shows it.
        for (int t = 0; t < T::TruckCount; ++t) {
            if (t == chosenTruck_) {
                draw->DrawImageAtPoint(gray, Pixels(T::TruckPoints[t]));
                draw->DrawImageAtPoint(BonusImage(T::CargoTagImages[t]), Pixels(T::TruckPoints[T::CargoTagPoint]));
            } else if (truckUsed_[t]) {
                draw->DrawImageAtPoint(gray, Pixels(T::TruckPoints[t]));
            }
        }
    }
    if (bonusState_ == TruckHazardChoice || bonusState_ == TruckSwapChoice) {
        // Two decisions share one pair of buttons: Stop and Go at a hazard, Swap and Keep at a
        // swap. The hit test uses ButtonRects entries and the pictures use TruckPoints entries, so
        // the two tables must agree.
        const bool hazard = bonusState_ == TruckHazardChoice;
        Varnix2DDrawOptions options;
        options.alpha = fadeTween_.x;
        const bool overLeft = IsInButton(T::LeftButton, mouse.x, mouse.y);
        const bool overRight = IsInButton(T::RightButton, mouse.x, mouse.y);
        const std::string left = hazard ? (overLeft ? "StopButtonMO.png" : "StopButton.png")
                                        : (overLeft ? "SwapButtonMO.png" : "SwapButton.png");
        const std::string right = hazard ? (overRight ? "GoButtonMO.png" : "GoButton.png")
                                         : (overRight ? "KeepButtonMO.png" : "KeepButton.png");
        draw->DrawImageAtPoint(BonusImage(left), Pixels(T::TruckPoints[T::LeftButtonPoint]), &options);
        draw->DrawImageAtPoint(BonusImage(right), Pixels(T::TruckPoints[T::RightButtonPoint]), &options);
    }
    // The plaque area: the cab's movie while it drives or honks, else the plaque.
    const bool cabShown = bonusState_ == TruckDriving || bonusState_ == TruckClearRoad ||
                          (bonusState_ == TruckStationClosed && MoviePlaying());
    // A closed station shows the cab only while its movie plays; when that ends, this test fails
    // and the plaque takes its place.
    if (cabShown && bonusMovie_) {
        bonusMovie_->DrawAtPoint(Pixels(T::PlaquePoint));
    } else {
        int plaque = plaqueIndex_;
        // While the road sign is still up, the closed-station plaque is held back behind the logo.
        // Only the local copy changes, so plaqueIndex_ brings the real plaque in when the state
        // moves on.
        if (bonusState_ == TruckSignShown && plaque == T::PlaqueStationClosed) plaque = T::PlaqueLogo;
        if (plaque >= 0 && plaque < T::PlaqueCount)
            draw->DrawImageAtPoint(BonusImage(T::PlaqueImages[plaque]), Pixels(T::PlaquePoint));
    }
    Varnix2DDrawOptions endOptions;
    endOptions.alpha = fadeTween_.x;
    // Reaching the finish node shows the award as soon as its sign is done, even before the state
    // is TruckDelivered. This test comes first, so the award screen wins over the busted one.
    if (bonusState_ == TruckDelivered || (currentNode_ == T::Finish && bonusState_ != TruckSignShown)) {
        draw->DrawImageAtPoint(BonusImage("AwardScreen.png"), NodePoint(T::AwardScreenPoint), &endOptions);
        if (awardText_) {
            awardText_->SetText(std::to_string(bonusGameTotal_));
            awardText_->Draw(&endOptions);
        }
    } else if (bonusState_ == TruckBusted || plaqueIndex_ == T::PlaqueBusted) {
        draw->DrawImageAtPoint(BonusImage("BustedScreen.png"), NodePoint(T::BustedScreenPoint), &endOptions);
    }
    DrawForeground();
}
