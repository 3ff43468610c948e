// VideoSlotFarrowind: the reel plates and the meter box, the line-bet overlays, and the layers over the
// reels (the brushes, the intro's volcano and lava, the multiplier, the 2X wilds, the fireballs and the
// warning).
#include "machines/downloads/Farrowind/VideoSlotFarrowind.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotFarrowindTables;

namespace {

// The clamp lets callers pass a fade value that has run past either end, such as 1.2, and still
// draw at a valid alpha.
Varnix2DDrawOptions WithAlpha(float alpha) {
    Varnix2DDrawOptions options;
    options.alpha = std::clamp(alpha, 0.0f, 1.0f);
    return options;
}

} // namespace

// Cross-fades the base plate and its meter box against the free-game plate. Outside the two
// changeover phases the weights are plain 0 or 1, chosen by inFreeSpins_.
void VideoSlotFarrowind::DrawReelPlate() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    // Time in state is in milliseconds, so the fade is complete after 2000 ms; at 500 ms it stands
    // at 0.25.
    const float shown = std::min(static_cast<float>(GetTimeInState()) * 0.0005f, 1.0f);
    float freePlate = 0.0f;
    float meterBox = 1.0f;
    if (phase_ == PhaseFreeSpinsTriggered) {
        freePlate = shown;
        // The meter stays until the intro fades out, then goes over 2000 ms.
        if (introState_ == IntroFadingOut)
            meterBox = 1.0f - std::min(static_cast<float>(timeGetTime() - introTimer_) / T::PlateFadeMs, 1.0f);
    } else if (phase_ == PhaseFreeSpinsEnded) {
        freePlate = 1.0f - shown;
        meterBox = shown;
    } else if (inFreeSpins_) {
        freePlate = 1.0f;
        meterBox = 0.0f;
    }
    // The base plate is skipped once the free plate is fully opaque. At the end phase it must come
    // back, because the free plate above it is then fading away.
    if (!inFreeSpins_ || phase_ == PhaseFreeSpinsEnded) {
        VideoSlotMachine::DrawReelPlate();
        glowPlate_.Draw();
    }
    if (freePlate > 0.0f) {
        const Varnix2DDrawOptions plate = WithAlpha(freePlate);
        draw->DrawImage(Gfx("FreeGame/FreeReelPlate.jpg"), 0.5f, 0.5f, &plate);
        freeGlowPlate_.Draw();
        if (demonPlateMovie_) demonPlateMovie_->Draw(T::DemonPlateX / 1024.0f, T::DemonPlateY / 768.0f, &plate);
    }
    if (meterBox > 0.0f) {
        const Varnix2DDrawOptions box = WithAlpha(meterBox);
        draw->DrawImage(Gfx("BonusSymMeter.png"), T::MeterBoxX / 1024.0f, T::MeterBoxY / 768.0f, &box);
        if (meterText_) {
            // The text is set from the meter on each draw, so it follows the pour, which takes
            // points off one by one.
            meterText_->SetText(std::to_string(GetMeter(moneyWorld_)));
            meterText_->SetAlpha(meterBox);
            meterText_->Draw(nullptr);
        }
    }
}

void VideoSlotFarrowind::DrawOverlayImages() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    // The two phase checks below override this value, so a changeover uses its fade whatever
    // inFreeSpins_ says.
    float free = inFreeSpins_ ? 1.0f : 0.0f;
    const float shown = std::min(static_cast<float>(GetTimeInState()) * 0.0005f, 1.0f);
    if (phase_ == PhaseFreeSpinsTriggered) free = shown;
    if (phase_ == PhaseFreeSpinsEnded) free = 1.0f - shown;
    // The base overlays stay underneath until the free ones are fully opaque, so the cross-fade
    // leaves no gap.
    if (free < 1.0f) VideoSlotMachine::DrawOverlayImages();
    if (free <= 0.0f) return;
    const Varnix2DDrawOptions options = WithAlpha(free);
    draw->DrawImageAtPoint(Gfx("FreeGame/FreeLineBetOverlayL.png"), layout_.overlayPoints[0], &options);
    draw->DrawImageAtPoint(Gfx("FreeGame/FreeLineBetOverlayR.png"), layout_.overlayPoints[1], &options);
}

// Draw order is layer order: the brushes lie lowest, then the intro, then the multiplier and the
// 2X wilds, with the fireballs and the warning above them.
void VideoSlotFarrowind::DrawForeground() {
    leftBrush_.Draw();
    rightBrush_.Draw();
    if (phase_ == PhaseFreeSpinsTriggered) {
        volcano_.Draw();
        glow_.Draw();
        kindTag_.Draw();
        counterDisplay_.Draw();
        meterFrame_.Draw();
        // The lava shows from its surface down.
        const float surface = lavaLevel_.y;
        // lavaLevel_ is not drawn; its y only serves as the top edge of the clip, so moving it up
        // uncovers more of the movie.
        lavaMovie_.DrawClipped(T::LavaClipX / 1024.0f, surface, T::LavaClipWidth / 1024.0f, T::LavaClipHeight / 768.0f);
        for (std::unique_ptr<SlagParticle>& piece : slag_)
            piece->image.Draw();
        pourImage_.Draw();
    }
    // The end phase is included so that the fade-out begun in OnFreeSpinsFinishing can still be
    // seen.
    if (inFreeSpins_ || phase_ == PhaseFreeSpinsEnded) {
        multiplierDisplay_.Draw();
        if (freeGameKind_ == T::KindTwoXWild)
            for (std::unique_ptr<DoubleWildDrop>& drop : doubleWilds_)
                drop->image.Draw();
    }
    DrawFireballs();
    DrawWarning();
}
