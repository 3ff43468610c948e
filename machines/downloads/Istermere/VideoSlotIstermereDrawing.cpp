// VideoSlotIstermere's drawing: the cauldron round's screen, the in-game screen's layers of the
// gathering, the skulls and the voodoo reels, the free-spin plate and smoke, the reel frames, the meters
// (ingredients, free spins left, the multipliers and the wealth cycle) and the landing movies.
#include "machines/downloads/Istermere/VideoSlotIstermere.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/StandardInGameBonusScreen.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotIstermereTables;

namespace {

// Positions come in pixels of a 1024 by 768 screen and are scaled to fractions, so {512, 384}
// becomes 0.5, 0.5. The helper does nothing while there is no draw manager.
void DrawIstermereImage(const std::string& name, const float (&p)[2], float alpha = 1.0f) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    draw->DrawImage(name, p[0] / 1024.0f, p[1] / 768.0f, &options);
}

// A null movie is skipped, so callers can pass a slot that is not loaded yet or has been released
// by DestroyControls.
void DrawIstermereMovie(VarnixBinkVideo* movie, const float (&p)[2], float alpha = 1.0f) {
    if (!movie) return;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    movie->DrawAtPoint(VarnixPoint{p[0] / 1024.0f, p[1] / 768.0f}, &options);
}

// Replaces the area's text at each call, so the counters need no separate update when their values
// change.
void DrawIstermereText(VarnixTextArea* area, const std::string& text, float alpha = 1.0f, float scale = 1.0f) {
    if (!area) return;
    area->SetText(text);
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    options.scale = scale;
    area->Draw(&options);
}

} // namespace

// Paints back to front: background, ingredients, label, cauldron, award, splash, potion, counters
// and at last the pop-up. Moving a call changes what covers what.
void VideoSlotIstermere::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (draw) draw->DrawImageRect(Gfx("Bonus/BonusBG.jpg"), 0.0f, 0.0f, 1.0f, 1.0f);
    const bool choosing = featureStage_ == StageChooseIngredient;
    for (int i = 0; i < T::IngredientKinds; ++i) {
        const float* r = T::IngredientRects[i];
        // While an ingredient is being chosen, the hovered one stays lit and the others light up
        // together whenever blinkOn_ is set. In other stages none is lit.
        const bool lit = choosing && (i == hoveredIngredient_ || blinkOn_);
        const std::string name =
            Gfx(std::string("Bonus/Ingredients/") + T::IngredientImages[i] + (lit ? "MO.png" : ".png"));
        if (draw) draw->DrawImageRect(name, r[0] / 1024.0f, r[1] / 768.0f, r[2] / 1024.0f, r[3] / 768.0f);
    }
    if (choosing && hoveredIngredient_ >= 0)
        DrawIstermereImage(
            Gfx(std::string("Bonus/IngredientLabels/") + T::IngredientImages[hoveredIngredient_] + "Label.png"),
            T::IngredientLabelPoints[hoveredIngredient_]);
    DrawIstermereMovie(cauldronMovie_.get(), T::CauldronMoviePoint);
    if (featureStage_ == StageDropIngredient && (cauldronHovered_ || blinkOn_))
        DrawIstermereImage(Gfx("Bonus/CauldronMO.png"), T::CauldronHoverPoint);
    if (featureStage_ == StageRevealAward || featureStage_ == StageCollectAward) {
        awardImage_.Draw();
        awardText_.Draw();
    }
    if (splashMovie_ && splashMovie_->IsPlaying()) DrawIstermereMovie(splashMovie_.get(), T::SplashPoint);
    // Compares stages by order, so the brewing image shows in StageBrewPotion and in each stage
    // numbered after it. A new stage's place in the enumeration therefore matters.
    if (featureStage_ >= StageBrewPotion) brewing_.Draw();
    // The clamp keeps potion_ within the four movie slots, whatever value it holds.
    if (featureStage_ == StagePotionMovie)
        DrawIstermereMovie(potionMovies_[std::clamp(potion_, 0, 3)].get(), T::PotionMoviePoint);
    DrawIstermereText(GetTextArea(1), std::to_string(picksLeft_));
    DrawIstermereText(GetTextArea(2), std::to_string(bonusFreeSpins_));
    DrawIstermereText(GetTextArea(4), std::to_string(bonusMultiplier_) + ":");
    if (featureStage_ == StageCauldronIntro || popup_.IsAnimating()) popup_.Draw();
    RegisterFeatureControls();
}

// Describes the clickable areas of the current stage to ControlRegistry, called at the end of both
// bonus screens' drawing. It registers nothing unless the registry is collecting, nor during
// developer instant spins.
void VideoSlotIstermere::RegisterFeatureControls() {
    if (!ControlRegistry::IsCollecting() || (developerMode_ && instaSpin_)) return;
    // Hands table rectangles on in 1024 by 768 pixels for the pixel-based registrations, whereas
    // wholeScreen and the other Register calls use fractions of the screen.
    auto pixels = [](const float(&r)[4]) { return VarnixRect{r[0], r[1], r[2], r[3]}; };
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    if (screen_ == ScreenBonusGame && bonusGameInput_) {
        // The cauldron round: its start pop-up goes at a click anywhere, an ingredient is taken by a
        // click on it and dropped by a click on the cauldron, and the potion's movie once ended goes on.
        const VarnixInputListener* owner = bonusGameInput_.get();
        switch (featureStage_) {
        case StageCauldronIntro:
            ControlRegistry::Register(owner, "Start", wholeScreen, popup_.GetTextureName());
            break;
        case StageChooseIngredient:
            for (int i = 0; i < T::IngredientKinds; ++i) {
                const std::string image = std::string("Bonus/Ingredients/") + T::IngredientImages[i];
                ControlRegistry::RegisterPixels(owner, T::IngredientImages[i], pixels(T::IngredientRects[i]),
                                                {Gfx(image + ".png"), Gfx(image + "MO.png")});
            }
            break;
        case StageDropIngredient:
            ControlRegistry::RegisterPaintedPixels(owner, "Cauldron, picks left " + std::to_string(picksLeft_),
                                                   pixels(T::CauldronRect),
                                                   {Gfx("Bonus/BonusBG.jpg"), Gfx("Bonus/CauldronMO.png")});
            break;
        case StagePotionMovie:
            // The control appears once the potion's movie has stopped; until then, or with no
            // movie loaded, nothing is registered for this stage.
            if (VarnixBinkVideo* movie = potionMovies_[std::clamp(potion_, 0, 3)].get())
                if (!movie->IsPlaying())
                    ControlRegistry::Register(owner, "Potion", wholeScreen, movie->GetTextureName());
            break;
        default:
            break;
        }
        return;
    }
    if (screen_ != ScreenInGameBonus || !inGameBonusInput_) return;
    const VarnixInputListener* owner = inGameBonusInput_.get();
    if (inGameBonusKind_ == T::BonusKindIngredients && featureStage_ == StageChooseScatter) {
        // Each scatter in view gathers its ingredients.
        for (int reel = 0; reel < 5; ++reel)
            for (int row = 1; row <= 3; ++row) {
                // Rows 1 to 3 index the reel's cells directly, while the per-cell gathering arrays
                // start at 0 and use row - 1.
                if (!IsScatter(liveReels_[reel].cells[row].symbol)) continue;
                VarnixRect rect{};
                GetCellRect(rect, reel, row);
                ControlRegistry::Register(owner, "Scatter " + std::to_string(reel + 1) + "-" + std::to_string(row),
                                          rect,
                                          {textureNames_[TexSymbolFirst + liveReels_[reel].cells[row].symbol],
                                           Gfx("Scatter/PickMeScatterMOOverlay.png")});
            }
    } else if (inGameBonusKind_ == T::BonusKindLongevity && featureStage_ == StageChooseSkull) {
        // The skull images' x and y are taken as their centres, so half the hit size is subtracted
        // to get the left and top edges. All three skulls share one hit size.
        const float w = T::SkullHitSize[0] / 1024.0f, h = T::SkullHitSize[1] / 768.0f;
        for (int i = 0; i < 3; ++i)
            ControlRegistry::Register(owner, "Skull " + std::to_string(i + 1),
                                      VarnixRect{skullImages_[i].x - w / 2.0f, skullImages_[i].y - h / 2.0f, w, h},
                                      skullImages_[i].GetTextureName());
    }
}

void VideoSlotIstermere::DrawInGameBonusScreen() {
    DrawStandardInGameBonusScreen(*this);
    switch (inGameBonusKind_) {
    case T::BonusKindIngredients: {
        Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
        for (int reel = 0; reel < 5; ++reel)
            for (int row = 1; row <= 3; ++row) {
                // Cells that hide no ingredients get no sparkle, overlay or number image.
                if (GetCellIngredients(reel, row) <= 0) continue;
                const VarnixPoint c = layout_.cellCentres[reel][row];
                if (featureStage_ == StageChooseScatter) {
                    if (sparkleMovie_) sparkleMovie_->DrawAtPoint(c);
                    // With the pointer on a cell, that cell alone is lit; with no cell hovered,
                    // the scatters blink together to invite a pick.
                    const bool lit = (reel == hoveredReel_ && row == hoveredRow_) || (hoveredReel_ < 0 && blinkOn_);
                    if (lit && draw) draw->DrawImage(Gfx("Scatter/PickMeScatterMOOverlay.png"), c.x, c.y);
                }
                cellImages_[reel][row - 1].Draw();
            }
        break;
    }
    case T::BonusKindLongevity:
        caption_.Draw();
        for (int i = 0; i < 3; ++i) {
            skullImages_[i].Draw();
            skullOverlays_[i].Draw();
            skullNumbers_[i].Draw();
        }
        break;
    default:
        // The voodoo reels draw through DrawReelOverlay.
        break;
    }
    RegisterFeatureControls();
}

// Crossfades between the normal plate and the free-spin plate. During the two transitions the
// normal plate is painted first at full strength and the free-spin plate over it with changing
// alpha; within free spins the latter stands alone, and otherwise the base class draws as usual.
void VideoSlotIstermere::DrawReelPlate() {
    // The ramp runs from 0 to 1 while the state's time goes from 0 to 2000; at 500 it is 0.25. The
    // clamp holds it at 1 afterwards.
    const float a = std::clamp(static_cast<float>(GetTimeInState()) * 0.0005f, 0.0f, 1.0f);
    float alpha = 1.0f;
    if (phase_ == PhaseFreeSpinsTriggered) {
        alpha = a;
    } else if (phase_ == PhaseFreeSpinsEnded) {
        alpha = 1.0f - a;
    } else if (!inFreeSpins_) {
        VideoSlotMachine::DrawReelPlate();
        return;
    }
    if (phase_ == PhaseFreeSpinsTriggered || phase_ == PhaseFreeSpinsEnded) VideoSlotMachine::DrawReelPlate();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        Varnix2DDrawOptions options;
        options.alpha = alpha;
        draw->DrawImage(freeSpinPlateName_, 0.5f, 0.5f, &options);
    }
    if (smokeMovie_) {
        // Updated once per draw, outside the loop, because the same movie is painted at several
        // points; updating inside would advance it once per point.
        smokeMovie_->Update();
        for (const auto& p : T::SmokePoints)
            DrawIstermereMovie(smokeMovie_.get(), p, alpha);
    }
}

void VideoSlotIstermere::DrawReelOverlay() {
    const bool voodoo = inFreeSpins_ && inGameBonusKind_ == T::BonusKindVoodoo && screen_ == ScreenInGameBonus;
    for (int reel = 0; reel < 5; ++reel) {
        VarnixBinkVideo* movie = wildReelMovies_[reel].get();
        // A wild reel swaps its frame for the movie while that movie plays. Once it stops, or if
        // it is missing, the still frame returns, though the voodoo text below stays on the wild
        // reels.
        if (voodoo && wildReels_[static_cast<size_t>(reel)] && movie && movie->IsPlaying())
            DrawIstermereMovie(movie, T::WildMoviePoints[reel]);
        else
            DrawIstermereImage(Gfx("FreeSpins/Normal/Reel" + std::to_string(reel + 1) + ".png"),
                               T::ReelFramePoints[reel]);
    }
    if (voodoo && voodooTextMovie_)
        for (int reel = 0; reel < 5; ++reel)
            if (wildReels_[static_cast<size_t>(reel)])
                DrawIstermereMovie(voodooTextMovie_.get(), T::VoodooTextPoints[reel]);
    DrawIstermereImage(Gfx("FreeSpins/Normal/MeterFrame.png"), T::MeterFramePoint);
}

void VideoSlotIstermere::DrawExtraAnimations() {
    // Same ramp as in DrawReelPlate, so the meters fade in step with the plate.
    const float a = std::clamp(static_cast<float>(GetTimeInState()) * 0.0005f, 0.0f, 1.0f);
    float ingredientsAlpha = inFreeSpins_ ? 0.0f : 1.0f;
    float freeSpinAlpha = inFreeSpins_ ? 1.0f : 0.0f;
    const bool changing = phase_ == PhaseFreeSpinsTriggered || phase_ == PhaseFreeSpinsEnded;
    // The phase overrides the values chosen from inFreeSpins_, so the fade does not depend on when
    // that flag flips. Text areas 0 and 8 share one rectangle, so the two counts crossfade in
    // place; at a = 0.25 on the way in, the ingredients have 0.75 and the free spins 0.25.
    if (phase_ == PhaseFreeSpinsTriggered) {
        ingredientsAlpha = 1.0f - a;
        freeSpinAlpha = a;
    } else if (phase_ == PhaseFreeSpinsEnded) {
        ingredientsAlpha = a;
        freeSpinAlpha = 1.0f - a;
    }
    if (ingredientsAlpha > 0.0f) DrawIstermereText(GetTextArea(0), std::to_string(ingredientCount_), ingredientsAlpha);
    // From here on everything belongs to the free spins, so the base game stops here.
    if (freeSpinAlpha <= 0.0f) return;
    DrawIstermereText(GetTextArea(8), std::to_string(freeSpinsLeft_), freeSpinAlpha);
    if (potion_ == T::PotionWealth) {
        DrawIstermereImage(Gfx("WealthPotion/PlusEqualsGraphic.png"), T::PlusEqualsPoint, freeSpinAlpha);
        // Multipliers 1 to 10 map to slots 0 to 9. The clamp lets 0, when nothing is drawn yet,
        // fall on the first slot without leaving the array.
        VarnixBinkVideo* movie = wealthMovies_[std::clamp(drawnWealthMultiplier_, 1, 10) - 1].get();
        const std::string question = Gfx("WealthPotion/QuestionMark.png");
        // The order of these cases matters: a transition shows the question mark whatever the
        // wealth flags say, an arriving multiplier comes next, and then one that is shown or still
        // playing its exit. The question mark is the resting picture.
        if (changing) {
            DrawIstermereImage(question, T::WealthMoviePoint, freeSpinAlpha);
        } else if (wealthArriving_) {
            DrawIstermereMovie(movie, T::WealthMoviePoint);
            const float since = static_cast<float>(timeGetTime() - wealthTime_);
            // The question mark fades out over the arriving movie in 250 milliseconds; after 100
            // it still has alpha 0.6.
            DrawIstermereImage(question, T::WealthMoviePoint, 1.0f - std::clamp(since * 0.004f, 0.0f, 1.0f));
        } else if (wealthShown_ || (wealthLeaving_ && movie && movie->IsPlaying())) {
            DrawIstermereMovie(movie, T::WealthMoviePoint);
        } else {
            DrawIstermereImage(question, T::WealthMoviePoint);
        }
        DrawIstermereText(GetTextArea(10), std::to_string(bonusMultiplier_) + ":", freeSpinAlpha, 0.6f);
        // Shows the sum of both multipliers: 3 from the cauldron and 4 from the wealth draw read
        // "7:". While wealthMultiplier_ is 0 it equals the first text.
        DrawIstermereText(GetTextArea(11), std::to_string(bonusMultiplier_ + wealthMultiplier_) + ":", freeSpinAlpha,
                          0.6f);
    } else {
        DrawIstermereImage(Gfx("LongevityPotion/MultiplierText.png"), T::MultiplierLabelPoint, freeSpinAlpha);
        DrawIstermereText(GetTextArea(9), std::to_string(bonusMultiplier_) + ":", freeSpinAlpha, 0.6f);
    }
}

// Calls the base class's DrawExtraAnimations by its qualified name, because this class's own
// override draws the meters and does not call the base. The landing movies then go on top.
void VideoSlotIstermere::DrawForeground() {
    VideoSlotMachine::DrawExtraAnimations();
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 1; row <= 3; ++row) {
            // The slots are laid out six to a reel, 30 in all, though rows 1 to 3 are the ones
            // drawn here; reel 2, row 3 is slot 15. The loading stage that fills the array must
            // keep the same stride.
            VarnixBinkVideo* movie = landingMovies_[reel * 6 + row].get();
            if (!movie || !movie->IsPlaying()) continue;
            movie->Update();
            movie->DrawAtPoint(layout_.cellCentres[reel][row]);
        }
}
