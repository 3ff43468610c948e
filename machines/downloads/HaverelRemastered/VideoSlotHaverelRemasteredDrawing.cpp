// VideoSlotHaverelRemastered: the bonus screen (the pick panel over the reel screen, then the bonus
// reel plate with the picked fruit and the spins left, and the award pop-up) and the status line.
#include "machines/downloads/HaverelRemastered/VideoSlotHaverelRemastered.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"

#include <string>

namespace T = VideoSlotHaverelRemasteredTables;

void VideoSlotHaverelRemastered::DrawBonusArt(const std::string& name, const float (&point)[2], float alpha) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    draw->DrawImage(std::string(BonusImageFolder) + name, point[0] / PixelBasisWidth, point[1] / PixelBasisHeight,
                    &options);
}

void VideoSlotHaverelRemastered::DrawBonusText(VarnixTextArea* area, const std::string& text, float alpha,
                                               float scale) {
    if (!area) return;
    area->SetText(text);
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    options.scale = scale;
    area->Draw(&options);
}

void VideoSlotHaverelRemastered::DrawInGameBonusScreen() {
    const int state = machineState_;
    const float p = tween_.GetProgress();
    const bool picked = pointedFruit_ >= 0 && pointedFruit_ < T::FruitCount;

    // 1. The plate: the reel plate until the spins, the bonus plate (fading in and out) from then on.
    if (state >= BonusToSpins && state <= BonusOutro) {
        const float alpha = state == BonusToSpins ? p : state == BonusOutro ? 1.0f - p : 1.0f;
        if (state == BonusToSpins || state == BonusOutro) DrawReelPlate();
        DrawBonusArt("FreeSpinReelPlate.png", T::PlatePoint, alpha);
        if (picked) DrawBonusArt(T::FruitLogos[pointedFruit_], T::LogoPoint, alpha);
        DrawBonusText(texts_[SpinsLeftText].get(), std::to_string(freeSpinsLeft_), alpha, T::SpinsLeftScale);
    } else {
        DrawReelPlate();
    }

    // 2. The reel screen's layers.
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    DrawStatusTexts();
    DrawReelSymbols();
    DrawSavedReels();
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();

    // 3. The pick panel and the award by state.
    const auto drawPanel = [this, picked](float alpha, bool darkeners, float pickedTextAlpha, float otherTextAlpha) {
        DrawBonusArt("BonusSelector.png", T::PickPanelPoint, alpha);
        if (pointedFruit_ >= 0 && pointedFruit_ < T::FruitCount)
            DrawBonusArt("SymbolSelectorMo.png", T::FruitPoints[pointedFruit_], alpha);
        if (!darkeners || !picked) return;
        for (int i = 0; i < T::FruitCount; ++i)
            if (i != pointedFruit_) DrawBonusArt("SymbolDarkener.png", T::FruitPoints[i], alpha);
        // The picked prize in the first font, the others in the gray one.
        VarnixTextArea* pickedText = texts_[pointedFruit_].get();
        if (pickedText && pickedText->GetFont() != font_.get()) pickedText->SetFont(font_.get());
        DrawBonusText(texts_[pointedFruit_].get(), std::to_string(prizes_[pointedFruit_]), pickedTextAlpha);
        if (otherTextAlpha <= 0.0f) return;
        for (int i = 0; i < T::FruitCount; ++i) {
            if (i == pointedFruit_ || !texts_[i]) continue;
            if (texts_[i]->GetFont() != grayFont_.get()) texts_[i]->SetFont(grayFont_.get());
            DrawBonusText(texts_[i].get(), std::to_string(prizes_[i]), otherTextAlpha);
        }
    };
    switch (state) {
    case BonusIntro:
        DrawBonusArt("BonusSelector.png", T::PickPanelPoint, p);
        break;
    case BonusPick:
        drawPanel(1.0f, false, 0.0f, 0.0f);
        break;
    case BonusPicked:
        drawPanel(1.0f, true, p, 0.0f);
        break;
    case BonusReveal:
        drawPanel(1.0f, true, 1.0f, p);
        break;
    case BonusToSpins:
        drawPanel(1.0f - p, true, 1.0f - p, 1.0f - p);
        break;
    case BonusAward:
    case BonusOutro: {
        const float alpha = state == BonusAward ? p : 1.0f - p;
        DrawBonusArt("AwardPopUp.png", T::AwardPoint, alpha);
        DrawBonusText(texts_[AwardText].get(), std::to_string(freeSpinTotal_), alpha);
        break;
    }
    default:
        break;
    }
    RegisterBonusControls();
}

void VideoSlotHaverelRemastered::RegisterBonusControls() {
    if (!ControlRegistry::IsCollecting() || (developerMode_ && (instaSpin_ || autoPlay_)) || !inGameBonusInput_) return;
    const VarnixInputListener* owner = inGameBonusInput_.get();
    if (machineState_ == BonusPick) {
        // The fruits, painted into the pick panel.
        for (int i = 0; i < T::FruitCount; ++i) {
            const float(&r)[4] = T::FruitRects[i];
            ControlRegistry::RegisterPaintedPixels(owner, "Fruit " + std::to_string(i + 1),
                                                   VarnixRect{r[0], r[1], r[2], r[3]},
                                                   {std::string(BonusImageFolder) + "BonusSelector.png"});
        }
    } else if (machineState_ == BonusAward) {
        // The award goes at a click anywhere.
        ControlRegistry::Register(owner, "Collect", VarnixRect{0.0f, 0.0f, 1.0f, 1.0f},
                                  std::string(BonusImageFolder) + "AwardPopUp.png");
    }
}

void VideoSlotHaverelRemastered::DrawStatusTexts() {
    // Between the bonus spins the shown win and the total paid read as after a spin; the developer's
    // insta-spin names itself the auto spin while the reels turn, and the auto spin alone shows the
    // spin message. The engine draws the line from the phase and these options, put back after.
    const int32_t phase = phase_;
    const uint8_t insta = instaSpin_;
    const uint8_t autoPlay = autoPlay_;
    if (machineState_ == BonusBetweenSpins) phase_ = PhaseShowingWin;
    if (phase_ == PhaseSpinning && !inFreeSpins_ && developerMode_) {
        instaSpin_ = 0;
        autoPlay_ = insta ? 1 : 0;
    }
    VideoSlotMachine::DrawStatusTexts();
    phase_ = phase;
    instaSpin_ = insta;
    autoPlay_ = autoPlay;
}
