// VideoSlotZephrin: the telescope bonus screen (the wrapped two-layer sky, the telescope's controls,
// the photo review and its tally, the final total) and the landing movies over the reels.
#include "machines/downloads/Zephrin/VideoSlotZephrin.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotZephrinTables;

namespace {

// Points come in pixels of the 1024 x 768 basis and are divided down to screen fractions here, so
// callers pass table coordinates unchanged. The name is the short one below the bonus image
// folder; BonusImage adds the rest, and the result must match the name the texture was loaded
// under.
void DrawArt(const std::string& name, const float (&point)[2], float alpha = 1.0f, float scale = 1.0f) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    options.scale = scale;
    draw->DrawImage(VideoSlotZephrin::BonusImage(name), point[0] / PixelBasisWidth, point[1] / PixelBasisHeight, &options);
}

// Rectangles are stored as left, top, width, height, while DrawArt wants a centre: {100, 200, 40,
// 20} gives (120, 210).
void RectCentre(const float (&rect)[4], float (&point)[2]) {
    point[0] = rect[0] + rect[2] / 2;
    point[1] = rect[1] + rect[3] / 2;
}

// How far the landing movies stand above their cells' centres (of the 768 basis).
constexpr float LandingLift = 45.0f;

} // namespace

// The areas exist only between their loading stages (90 and 95) and DestroyControls, so a null
// area is skipped.
void VideoSlotZephrin::DrawText(VarnixTextArea* area, const std::string& text, float alpha, float scale) {
    if (!area) return;
    area->SetText(text);
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    options.scale = scale;
    area->Draw(&options);
}

void VideoSlotZephrin::DrawSky(const std::string& image, float scrollX, float scrollY) {
    // Nine copies around the view's centre, so the wrapped sky always covers the view.
    const float cx = T::ViewCentre[0] - (scrollX - T::SkySize / 2);
    // A scroll of half a SkySize puts the middle copy exactly on the view's centre; a larger
    // scroll moves the sky left and up, as if the telescope turned right and down.
    const float cy = T::ViewCentre[1] - (scrollY - T::SkySize / 2);
    // With the scroll kept between 0 and SkySize, the middle copy is off centre by at most half a
    // SkySize, so three copies in a row still reach a full SkySize to both sides of the view's
    // centre. A scroll outside that range could uncover an edge.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const float point[2] = {cx + dx * T::SkySize, cy + dy * T::SkySize};
            DrawArt(image, point);
        }
}

// The order of the calls is the layering, back to front: sky, plate, telescope movies, arrows and
// camera, shutter, then the review and the final total. Moving a call changes what covers what.
void VideoSlotZephrin::DrawBonusGameScreen() {
    if (!GetVarnix2DDrawManager()) return;
    const VarnixPoint view{T::ViewCentre[0] / PixelBasisWidth, T::ViewCentre[1] / PixelBasisHeight};
    DrawSky("Map_Back.jpg", backX_, backY_);
    DrawSky("Map_Foreground.png", frontX_, frontY_);
    DrawArt("BonusPlate.png", T::ScreenCentre);
    if (moveCameraMovie_) moveCameraMovie_->DrawAtPoint(view);
    // The aperture shows only during its own run, unlike the camera movie above, which is drawn
    // whenever it is loaded.
    if (apertureMovie_ && apertureMovie_->IsPlaying()) apertureMovie_->DrawAtPoint(view);
    DrawText(photosLeftText_.get(), std::to_string(photosLeft_), 1.0f);
    if (bonusState_ == BonusAiming) {
        bool anyHeld = false;
        for (int a = 0; a < T::ArrowCount; ++a) {
            anyHeld = anyHeld || arrowHeld_[a];
            // The hovered arrow wins: with arrow 2 hovered and arrow 0 held, only arrow 2 lights
            // up. Held arrows light up themselves only when none is hovered. The Active lamp below
            // follows the held arrows in both cases.
            if (hoveredArrow_ < 0 ? arrowHeld_[a] : a == hoveredArrow_) DrawArt(T::ArrowImages[a], T::ArrowImagePoints[a]);
        }
        if (anyHeld) DrawArt("Active.png", T::ActivePoint);
        if (PointerOn(T::CameraRect)) {
            float camera[2];
            RectCentre(T::CameraRect, camera);
            DrawArt("TakePhotoMO.jpg", camera);
        }
    }
    // The moving textures are drawn in every state without a test; SetupBonusTextures gives them
    // alpha 0, and it is their alpha that shows or hides them.
    shutter_.Draw();
    const bool reviewing =
        bonusState_ == BonusReviewPrompt || bonusState_ == BonusTally || bonusState_ == BonusFinalTotal;
    // For the first photo the darkening fades in together with the pop-up. From the second on it
    // stays at full strength whatever the pop-up's alpha, so the sky does not flash through
    // between photos.
    if (reviewing) DrawArt("FullScreenKnockDown.png", T::ScreenCentre, photoIndex_ > 0 ? 1.0f : photoPopUp_.GetAlpha());
    photoPopUp_.Draw();
    photo_.Draw();
    // The odd tally items draw these areas through SetTextArea, so the texts must be set before
    // the items are drawn.
    for (int v = 0; v < 4; ++v)
        if (valueAreas_[v]) valueAreas_[v]->SetText(valueTexts_[v]);
    for (VarnixMovingTexture& item : tally_)
        item.Draw();
    if (bonusState_ == BonusReviewPrompt || bonusState_ == BonusTally) {
        // Once photoIndex_ has reached the number of photos there is nothing left to go on to, and
        // the button is left out.
        if (photoIndex_ < static_cast<int32_t>(photos_.size())) {
            // During the tally the button grows under the pointer only after the last step has
            // been passed; before that it is drawn at its normal size.
            const bool usable = bonusState_ == BonusReviewPrompt || tallyStep_ > T::LastTallyStep;
            float next[2];
            RectCentre(T::NextRect, next);
            DrawArt("NextButton.png", next, photoPopUp_.GetAlpha(), usable && PointerOn(T::NextRect) ? 1.1f : 1.0f);
        }
        DrawText(runningTotalText_.get(), runningTotal_, photoPopUp_.GetAlpha());
    }
    // The cover and the prompt share the photo's point, so they must come after it: the photo
    // stays hidden until the cover's alpha drops.
    cover_.Draw();
    clickPrompt_.Draw();
    finalPopUp_.Draw();
    if (bonusState_ == BonusFinalTotal) {
        // The fraction of the total shown grows with the time in this state and is held within
        // 0..1. At 0.5 a total of 1001 shows 500, the rest being cut off; at 1 the exact total
        // shows. Only the text counts up, bonusGameTotal_ is not touched. The product is taken in
        // double because a float loses whole credits above 16,777,216.
        const float f = Insta() ? 1.0f
                                : std::min(std::max(static_cast<float>(GetTimeInState()) * T::FinalRampPerMs, 0.0f), 1.0f);
        DrawText(finalTotalText_.get(), std::to_string(static_cast<int64_t>(static_cast<double>(bonusGameTotal_) * f)),
                 finalPopUp_.GetAlpha(), 2.0f);
    }
    RegisterTelescopeControls();
}

// Called at the end of each drawn bonus screen, and does nothing unless the registry is
// collecting. Its conditions have to follow those of the input handling, or a control would be
// listed while a click on it has no effect. The shutter state registers nothing.
void VideoSlotZephrin::RegisterTelescopeControls() {
    if (!ControlRegistry::IsCollecting() || !IsBonusRunning() || Insta()) return;
    // While aiming, the four arrows (held to turn the telescope) and the camera, painted into the
    // plate (the camera named with the photos still to go); the photo's prompt goes on at a click anywhere once the
    // shutter has opened; the Next button once the tally is complete; the final total at a click anywhere once it has
    // shown.
    auto pixels = [](const float(&r)[4]) { return VarnixRect{r[0], r[1], r[2], r[3]}; };
    // Register is given screen fractions here, while the calls with pixels() are given rectangles
    // of the pixel basis; the two must not be mixed.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    switch (bonusState_) {
    case BonusAiming: {
        static const char* const arrows[T::ArrowCount] = {"Turn up", "Turn down", "Turn left", "Turn right"};
        for (int a = 0; a < T::ArrowCount; ++a)
            ControlRegistry::RegisterPaintedPixels(this, arrows[a], pixels(T::ArrowRects[a]),
                                                   {BonusImage("BonusPlate.png")});
        ControlRegistry::RegisterPaintedPixels(this, "Take photo (" + std::to_string(photosLeft_) + " to go)",
                                               pixels(T::CameraRect), {BonusImage("BonusPlate.png")});
        break;
    }
    case BonusReviewPrompt:
        if (!shutter_.IsAnimating())
            ControlRegistry::Register(this, "Review photo", wholeScreen, clickPrompt_.GetTextureName());
        break;
    case BonusTally:
        // Passing the last step is not enough: the last tally item must also have finished its
        // animation.
        if (tallyStep_ > T::LastTallyStep && !tally_[T::LastTallyStep].IsAnimating())
            ControlRegistry::RegisterPixels(this, "Next", pixels(T::NextRect), BonusImage("NextButton.png"));
        break;
    case BonusFinalTotal:
        // Insta-spin has already returned above, so Wait gives the full hold time here.
        if (!finalPopUp_.IsAnimating() && GetTimeInState() > Wait(T::FinalHoldMs))
            ControlRegistry::Register(this, "Final total", wholeScreen, finalPopUp_.GetTextureName());
        break;
    default:
        break;
    }
}

void VideoSlotZephrin::DrawForeground() {
    for (int n = 0; n < LandingMovieCount; ++n) {
        VarnixBinkVideo* movie = landingMovies_[n].get();
        if (!movie || !movie->IsPlaying()) continue;
        movie->Update();
        // Movies are numbered reel by reel, six to a reel: n = 14 is reel 2, cell 2, both counted
        // from 0. The point is a copy, so lifting it leaves the layout as it is.
        VarnixPoint at = layout_.cellCentres[n / LandingCellsPerReel][n % LandingCellsPerReel];
        at.y -= LandingLift / PixelBasisHeight;
        movie->DrawAtPoint(at);
    }
}
