// VideoSlotHemberlin: the photo bonus screen: the map with its places, the exposures, the ranking,
// the round's total, the photo and its rating, the pop-ups and the tip's buttons; on the way back the
// reel screen under the transition.
#include "machines/downloads/Hemberlin/VideoSlotHemberlin.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"

#include <string>

namespace T = VideoSlotHemberlinTables;

// Paints back to front, so whatever is drawn later covers what came before: map, places,
// exposures, ranking, photo, pop-ups, tip buttons, final total, transition. The sprites are drawn
// in every bonusState_; only the tip's buttons are tied to one state here.
void VideoSlotHemberlin::DrawBonusGameScreen() {
    if (leaving_) {
        // The reels as the engine draws them, under the transition.
        DrawReelPlate();
        DrawCaseBackground();
        DrawExtraAnimations();
        DrawCaseButtons();
        DrawUnderReelsHook();
        DrawReelSymbols();
        DrawSavedReels();
        DrawReelOverlay();
        DrawPaylines();
        DrawAfterPaylinesHook();
        DrawMeters();
        DrawStatusTexts();
        DrawOverlayImages();
        DrawInsertMoneyPanel();
        DrawPlayerFrames();
        DrawForeground();
        DrawJackpotVideo();
        DrawHandPay();
        transitionSprite_.Draw();
        // Returning here also skips RegisterPhotoBonusControls, so no bonus control is registered
        // while the reel screen is back.
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    draw->DrawImage(BonusImage("Map.jpg"), 0.5f, 0.5f);
    for (VarnixMovingTexture& sprite : locationSprites_)
        sprite.Draw();
    chooseLocationSprite_.Draw();
    for (VarnixMovingTexture& sprite : exposureSprites_)
        sprite.Draw();
    // The portraits of the ranks 4, 3, 2 and 1, left to right.
    for (int place = 0; place < T::CelebrityCount; ++place) {
        // Place 0 looks for rank 4 and place 3 for rank 1. With ranks_ {1, 2, 3, 4}, place 0
        // matches c = 3 and draws Interest_4.jpg, as the image names count from 1. A rank that no
        // celebrity held would leave its place without a portrait.
        const int rank = T::CelebrityCount - place;
        for (int c = 0; c < T::CelebrityCount; ++c)
            if (ranks_[c] == rank)
                draw->DrawImage(BonusImage("Interest_" + std::to_string(c + 1) + ".jpg"),
                                T::RankingPoints[place][0] / PixelBasisWidth,
                                T::RankingPoints[place][1] / PixelBasisHeight);
    }
    draw->DrawImage(BonusImage("InterestOverlay.png"), T::RankingOverlayPoint[0] / PixelBasisWidth,
                    T::RankingOverlayPoint[1] / PixelBasisHeight);
    if (roundTotalText_) {
        // The text is set anew from bonusGameTotal_ at each draw, so it follows the total without
        // being told of a change.
        roundTotalText_->SetText(std::to_string(bonusGameTotal_));
        roundTotalText_->Draw(nullptr);
    }
    for (VarnixMovingTexture* sprite : {&photoSprite_, &celebritySprite_, &developingSprite_, &ratingSprite_,
                                        &awardSprite_, &popUpSprite_, &tipCelebritySprite_, &tipLocationSprite_})
        sprite->Draw();
    if (bonusState_ == PhotoBonusTipOffer) {
        // The rectangles hold left, top, width and height in pixels; the image is placed by its
        // centre, as a fraction of the pixel basis. A left of 100 and a width of 40 give 120 /
        // PixelBasisWidth.
        auto drawButton = [&](const float (&r)[4], const char* image) {
            draw->DrawImage(BonusImage(image), (r[0] + r[2] / 2.0f) / PixelBasisWidth,
                            (r[1] + r[3] / 2.0f) / PixelBasisHeight);
        };
        // With neither button hovered (-1), both show and vanish together with blink_. Hovering
        // one (0 yes, 1 no) keeps that one lit and hides the other.
        if ((hoveredTipButton_ < 0 && blink_) || hoveredTipButton_ == 0) drawButton(T::TipYesRect, "Tip_Yes.jpg");
        if ((hoveredTipButton_ < 0 && blink_) || hoveredTipButton_ == 1) drawButton(T::TipNoRect, "Tip_No.jpg");
    }
    if (finalTotalText_) finalTotalText_->SetText(std::to_string(bonusGameTotal_));
    finalTotalSprite_.Draw();
    transitionSprite_.Draw();
    // Reached only when the bonus screen itself was drawn, so the controls registered match the
    // state just painted.
    RegisterPhotoBonusControls();
}

void VideoSlotHemberlin::RegisterPhotoBonusControls() {
    // A round that plays itself takes no clicks, and without the input panel there is no owner to
    // register them under.
    if (!ControlRegistry::IsCollecting() || PlaysItself() || !bonusGameInput_) return;
    const VarnixInputListener* owner = bonusGameInput_.get();
    // The pop-ups and the photo taken go on at a click anywhere; the tip is bought or not by its two
    // buttons on the pop-up; a location not visited yet is chosen by a click on it.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    // Table rectangles are in pixels and go through RegisterPixels, while wholeScreen is in screen
    // fractions and goes through Register; mixing the two would misplace the click area.
    auto pixels = [](const float(&r)[4]) { return VarnixRect{r[0], r[1], r[2], r[3]}; };
    switch (bonusState_) {
    case PhotoBonusWelcome:
        if (!popUpSprite_.IsAnimating())
            ControlRegistry::Register(owner, "Welcome", wholeScreen, popUpSprite_.GetTextureName());
        break;
    case PhotoBonusTipOffer:
        if (popUpSprite_.IsAnimating()) break;
        ControlRegistry::RegisterPixels(owner, "Buy the tip", pixels(T::TipYesRect), BonusImage("Tip_Yes.jpg"));
        ControlRegistry::RegisterPixels(owner, "No tip", pixels(T::TipNoRect), BonusImage("Tip_No.jpg"));
        break;
    case PhotoBonusTipReveal:
        // Both tip sprites must have come to rest, not just one.
        if (tipShown_ && !tipCelebritySprite_.IsAnimating() && !tipLocationSprite_.IsAnimating())
            ControlRegistry::Register(owner, "Tip", wholeScreen,
                                      {tipCelebritySprite_.GetTextureName(), tipLocationSprite_.GetTextureName()});
        break;
    case PhotoBonusChooseLocation:
        // Names count from 1 while visited_ and the tables count from 0: index 0 is "Location 1".
        for (int l = 0; l < T::LocationCount; ++l)
            if (!visited_[l])
                ControlRegistry::RegisterPixels(owner, "Location " + std::to_string(l + 1), pixels(T::LocationRects[l]),
                                                locationSprites_[l].GetTextureName());
        break;
    case PhotoBonusPhoto:
        // The number is the exposures used so far: with five in all and three left, this is "Photo
        // 2".
        if (!ratingPending_ && !developing_ && !photoSprite_.IsAnimating())
            ControlRegistry::Register(owner, "Photo " + std::to_string(T::ExposureCount - exposuresLeft_), wholeScreen,
                                      photoSprite_.GetTextureName());
        break;
    case PhotoBonusFinal:
        if (!popUpSprite_.IsAnimating() && !finalTotalSprite_.IsAnimating())
            ControlRegistry::Register(owner, "Collect", wholeScreen, popUpSprite_.GetTextureName());
        break;
    // Idle, transition and leaving offer nothing to click.
    default:
        break;
    }
}
