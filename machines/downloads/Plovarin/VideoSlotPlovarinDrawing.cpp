// VideoSlotPlovarin: the spot-the-difference screen (pixels of the 800 x 600 drawing space): the
// round, the bonus win, the picks left, both pictures with the differences, the marks, the
// countdown, the panels, the prize labels and the transition movie.
#include "machines/downloads/Plovarin/VideoSlotPlovarin.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/Varnix2DDrawableObject.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotPlovarinTables;

namespace {

// The cast drops the fraction towards zero, so 57.9 gives 57 and -0.5 gives 0.
int Pixel(float value) {
    return static_cast<int>(value);
}

// Clamping before scaling keeps the result within 0..255 even if a tween's progress leaves 0..1:
// 0.5 gives 127 (127.5 truncated) and 1.2 gives 255.
int Alpha(float progress) {
    return static_cast<int>(std::min(std::max(progress, 0.0f), 1.0f) * 255.0f);
}

// Centred on a point: half the image's width and height (each truncated) up and to the left.
void DrawCentred(Varnix2DDrawableObject* image, const float (&point)[2], int alpha = 255) {
    if (!image) return;
    // For an image 41 wide centred on x = 200, the left edge is 200 - 20 = 180.
    const int x = Pixel(point[0]) - image->GetWidth() / 2;
    const int y = Pixel(point[1]) - image->GetHeight() / 2;
    if (alpha >= 255)
        image->Draw(x, y);
    else
        image->DrawFaded(x, y, alpha);
}

} // namespace

// Paints back to front, so the order of the blocks decides what covers what. Each image, text and
// movie of the bonus is tested for null first, which lets the screen draw with whatever is loaded.
void VideoSlotPlovarin::DrawBonusGameScreen() {
    if (machineState_ == BonusIntro) {
        // The reels stay beneath the movie.
        DrawReelPlate();
        DrawCaseBackground();
        DrawExtraAnimations();
        DrawCaseButtons();
        DrawMeters();
        DrawStatusTexts();
        DrawReelSymbols();
        DrawReelOverlay();
        DrawPaylines();
        DrawAfterPaylinesHook();
        DrawOverlayImages();
        DrawInsertMoneyPanel();
        DrawPlayerFrames();
        DrawForeground();
        // Movies take a normalised centre, so 0.5, 0.5 is the middle of the screen. The return
        // after it keeps the bonus background from covering the reels.
        if (transitionMovie_) transitionMovie_->Draw(0.5f, 0.5f);
        return;
    }
    // Hands out a bare pointer that bonusImages_ still owns; it is null for an empty slot, hence
    // the test at each use.
    auto image = [this](int i) { return bonusImages_[i].get(); };
    if (Varnix2DDrawableObject* background = image(ImageBackground)) background->Draw(0, 0);
    // Keeps the index within the ten round images, 0 to 9, whatever roundIndex_ holds.
    const int round = std::min(std::max(roundIndex_, 0), T::RoundsPerBonus - 1);
    if (Varnix2DDrawableObject* roundImage = image(ImageRoundFirst + round))
        roundImage->Draw(Pixel(T::RoundImagePosition[0]), Pixel(T::RoundImagePosition[1]));
    if (bonusWinText_) {
        // The text is rebuilt from bonusGameTotal_ on each draw, so code that changes the total
        // need not touch the text area.
        bonusWinText_->SetText(std::to_string(bonusGameTotal_));
        bonusWinText_->Draw(nullptr);
    }
    // One movie object serves every pending slot. Its position is converted from pixels to
    // fractions of the screen: an icon corner at (-4, -9) gives a centre of (46, 41), passed as
    // 0.0575 and about 0.068. The icons are drawn afterwards and so lie on top.
    for (int k = 0; k < T::PicksPerBonus; ++k)
        if (pickMoviePending_[k] && wrongPickMovie_)
            wrongPickMovie_->Draw((pickIconPositions_[k][0] + T::PickMovieOffset) / T::ScreenWidth,
                                  (pickIconPositions_[k][1] + T::PickMovieOffset) / T::ScreenHeight);
    // The icons fill the slots from the front, so with 7 picks left slots 0 to 6 are drawn. The
    // cap keeps k inside pickIconPositions_.
    if (Varnix2DDrawableObject* icon = image(ImagePickIcon))
        for (int k = 0; k < std::min(picksLeft_, T::PicksPerBonus); ++k)
            icon->Draw(Pixel(pickIconPositions_[k][0]), Pixel(pickIconPositions_[k][1]));
    const bool picture = machineState_ == BonusPicking || machineState_ == BonusRoundWon ||
                         machineState_ == BonusFinished || machineState_ == BonusOutro;
    // The same image is drawn twice; the two sides differ only by the difference images laid over
    // the right copy.
    if (picture && pictureImage_) {
        pictureImage_->Draw(Pixel(T::LeftPictureOrigin[0]), Pixel(T::LeftPictureOrigin[1]));
        pictureImage_->Draw(Pixel(T::RightPictureOrigin[0]), Pixel(T::RightPictureOrigin[1]));
        // Two indices run here: k is the difference's number within the picture, j its rank among
        // the active ones. With 2, 5 and 7 as the first active differences, they use
        // differenceImages_ 0, 1 and 2.
        int j = 0;
        for (int k = 0; k < T::DifferencesPerPicture && j < T::ActiveDifferences; ++k) {
            if (!activeDifferences_[k]) continue;
            // The table is flat with ten rows a picture, so difference 4 of picture 3 is row 34.
            // Its offsets are relative to the picture, so the right picture's origin is added.
            const float(&at)[2] = T::DifferencePositions[T::DifferencesPerPicture * pictureIndex_ + k];
            if (differenceImages_[j])
                differenceImages_[j]->Draw(Pixel(T::RightPictureOrigin[0] + at[0]),
                                           Pixel(T::RightPictureOrigin[1] + at[1]));
            // Advances even when the image slot is empty, so the later differences keep their own
            // images.
            ++j;
        }
    }
    for (int n = 0; n < std::min(foundCount_, T::ActiveDifferences); ++n) {
        // An ordinary find gets the plain mark. An advance find gets the advance mark, or the
        // jackpot mark in the last round (roundIndex_ 9).
        const int mark =
            !findWasAdvance_[n] ? ImageFound : (roundIndex_ == T::RoundsPerBonus - 1 ? ImageJackpot : ImageAdvance);
        DrawCentred(image(mark), foundMarksLeft_[n]);
        DrawCentred(image(mark), foundMarksRight_[n]);
    }
    // Index of the newest miss: a missCount_ of 3 gives 2. The clamp keeps it at 0 before the
    // first miss and at most 9.
    const int latest = std::min(std::max(missCount_ - 1, 0), T::PicksPerBonus - 1);
    for (int k = 0; k < T::PicksPerBonus; ++k)
        if (missMarkVisible_[k])
            DrawCentred(image(ImageMiss), missMarkPositions_[latest], Alpha(missMarkTweens_[k].GetProgress()));
    // The cross of miss n waits until missMarkVisible_[n] is off.
    for (int n = 0; n < std::min(missCount_, T::PicksPerBonus); ++n)
        if (!missMarkVisible_[n]) DrawCentred(image(ImageMissCross), missMarkPositions_[n]);
    if (machineState_ == BonusAwaitStart)
        if (Varnix2DDrawableObject* instructions = image(ImageInstructions))
            instructions->Draw(Pixel(T::InstructionsPosition[0]), Pixel(T::InstructionsPosition[1]));
    if (Varnix2DDrawableObject* pointer = image(ImageTimerPointer)) {
        const int32_t duration = roundTimer_.GetDurationMs();
        // Elapsed share of the round. A timer without a duration counts as run out, which also
        // avoids dividing by zero.
        const float f = duration > 0
                            ? 1.0f - static_cast<float>(roundTimer_.GetRemainingMs()) / static_cast<float>(duration)
                            : 1.0f;
        // With 2500 ms left of 10000, f is 0.75 and the pointer stands at 15 + 556 = 571 on a
        // track from 15 to 757.
        const int x = Pixel(T::TimerTrackStart[0]) + Pixel(f * (T::TimerTrackEnd[0] - T::TimerTrackStart[0]));
        pointer->Draw(x, Pixel(T::TimerTrackEnd[1]));
    }
    // This panel and the round-complete one share panelFade_, which works because machineState_
    // can match only one of them.
    if (machineState_ == BonusFinished)
        if (Varnix2DDrawableObject* panel = image(ImageBonusComplete))
            panel->DrawFaded(Pixel(T::BonusOverPosition[0]), Pixel(T::BonusOverPosition[1]),
                             Alpha(panelFade_.GetProgress()));
    if (machineState_ == BonusRoundWon)
        if (Varnix2DDrawableObject* panel = image(ImageRoundComplete))
            panel->DrawFaded(Pixel(T::RoundCompletePosition[0]), Pixel(T::RoundCompletePosition[1]),
                             Alpha(panelFade_.GetProgress()));
    DrawPrizeLabels();
    // Drawn after everything else so that the outro movie covers the labels and panels too.
    if (machineState_ == BonusOutro && transitionMovie_) transitionMovie_->Draw(0.5f, 0.5f);
    if (ControlRegistry::IsCollecting()) RegisterBonusControls();
}

// Registers controls by machineState_; a state without a case registers nothing. It runs at the
// end of the draw, from the same members the screen was painted from.
void VideoSlotPlovarin::RegisterBonusControls() {
    // For the developers' check (areas of the 800 x 600 space). The instructions, a round's end and the
    // bonus's end go on at a click anywhere once their panel shows. While the player picks, each
    // difference not found yet is found by a click on it (its picture drawn in the right picture), and
    // a click in the left picture away from them is a miss.
    auto texture = [](const std::unique_ptr<Varnix2DDrawableObject>& image) {
        return image ? image->GetTextureName() : std::string();
    };
    auto rect = [](float x, float y, float w, float h) {
        return VarnixRect{x / T::ScreenWidth, y / T::ScreenHeight, w / T::ScreenWidth, h / T::ScreenHeight};
    };
    const VarnixRect screen{0.0f, 0.0f, 1.0f, 1.0f};
    const bool panelShown = panelFade_.GetProgress() >= 1.0f;
    switch (machineState_) {
    case BonusAwaitStart:
        ControlRegistry::Register(this, "Start", screen, texture(bonusImages_[ImageInstructions]));
        break;
    case BonusRoundWon:
        // The click counts only once the panel is fully faded in and more than 750 ms have passed
        // since stateTimer_. The label adds 2 because roundIndex_ starts at 0 and the next round
        // is meant: index 0 gives "Next round 2".
        if (panelShown && timeGetTime() - stateTimer_ > T::NextRoundGuardMs)
            ControlRegistry::Register(this, "Next round " + std::to_string(roundIndex_ + 2), screen,
                                      texture(bonusImages_[ImageRoundComplete]));
        break;
    case BonusFinished:
        if (panelShown) ControlRegistry::Register(this, "Collect", screen, texture(bonusImages_[ImageBonusComplete]));
        break;
    case BonusPicking: {
        if (advanceFound_ || picksLeft_ < 1) break;
        const std::string round = "Round " + std::to_string(roundIndex_ + 1);
        int j = 0;
        for (int k = 0; k < T::DifferencesPerPicture && j < T::ActiveDifferences; ++k) {
            if (!activeDifferences_[k]) continue;
            // The rank is taken before the found test, because a found difference still owns its
            // image. If active differences 1 and 4 come first and 1 is found, 4 must still use
            // image 1.
            const int image = j++;
            if (foundDifferences_[k]) continue;
            const float(&r)[4] = T::DifferenceRects[T::DifferencesPerPicture * pictureIndex_ + k];
            ControlRegistry::Register(
                this, round + " difference " + std::to_string(k + 1),
                rect(T::RightPictureOrigin[0] + r[0], T::RightPictureOrigin[1] + r[1], r[2], r[3]),
                texture(differenceImages_[image]));
        }
        const float(&l)[4] = T::LeftClickRect;
        ControlRegistry::RegisterPainted(this, round + " left picture", rect(l[0], l[1], l[2], l[3]),
                                         {texture(pictureImage_)});
        break;
    }
    default:
        break;
    }
}

// An idle label is skipped, a rising one fades in with its pop tween, and a flying one is drawn
// with no options. A label in none of these states is not drawn.
void VideoSlotPlovarin::DrawPrizeLabels() {
    for (int n = 0; n < T::PrizeLabelTextCount; ++n) {
        PrizeLabel& label = prizeLabels_[n];
        VarnixTextArea* text = prizeLabelTexts_[n].get();
        if (!text || label.idle) continue;
        if (label.rising) {
            Varnix2DDrawOptions options;
            // The tween's progress goes in directly, without the 0..255 scaling that DrawFaded
            // gets from Alpha.
            options.alpha = label.pop.GetProgress();
            text->Draw(&options);
        } else if (label.flying) {
            text->Draw(nullptr);
        }
    }
}
