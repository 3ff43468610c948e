// VideoSlotVozovera: the reel plate and overlay of the base game and the free spins, the choice pop-up
// and the group of pumpkins over the reels, and the pumpkin patch's screen.
#include "machines/downloads/Vozovera/VideoSlotVozovera.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotVozoveraTables;

namespace {

// Art places are written in pixels of the design screen; dividing by its width gives the
// normalised coordinate the draw manager takes. There is no offset, so the same conversion also
// serves for widths and for distances between images.
float Px(float x) {
    return x / PixelBasisWidth;
}
float Py(float y) {
    return y / PixelBasisHeight;
}

// Takes the place in design pixels, not normalised. An empty name or a missing draw manager draws
// nothing, so callers needn't test either.
void DrawAt(Varnix2DDrawManager* draw, const std::string& name, float x, float y, float alpha = 1.0f) {
    if (!draw || name.empty()) return;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    draw->DrawImage(name, Px(x), Py(y), &options);
}

// Gives the full texture name, so "Background.png" becomes
// "Downloads08/Vozovera/Gfx/BonusRound/Background.png".
std::string BonusArt(const char* name) {
    return std::string(VideoSlotVozovera::ImageFolder) + "BonusRound/" + name;
}

} // namespace

// The two transition phases are tested before inFreeSpins_, so the fades run whatever that flag
// holds at the time. During a fade the base plate is drawn first, because the case above it is
// partly transparent; in the free spins proper the case is drawn alone.
void VideoSlotVozovera::DrawReelPlate() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // The free spins' case fades in over 2 seconds as they start and out as they end.
    const float f = std::min(1.0f, 0.0005f * static_cast<float>(GetTimeInState()));
    // With the time in milliseconds, 500 ms into the phase gives f = 0.25: the case is at a
    // quarter opacity here and at three quarters in the ending phase. The cap at 1 holds the end
    // of the fade if the phase lasts longer.
    if (phase_ == PhaseFreeSpinsTriggered) {
        VideoSlotMachine::DrawReelPlate();
        DrawAt(draw, freeSpinCaseImage_, 512.0f, 384.0f, f);
    } else if (phase_ == PhaseFreeSpinsEnded) {
        VideoSlotMachine::DrawReelPlate();
        DrawAt(draw, freeSpinCaseImage_, 512.0f, 384.0f, 1.0f - f);
    } else if (inFreeSpins_) {
        DrawAt(draw, freeSpinCaseImage_, 512.0f, 384.0f);
    } else {
        VideoSlotMachine::DrawReelPlate();
    }
}

// Uses the same clock as DrawReelPlate, so vines and case fade in step. The base vines stay fully
// opaque under both fades, and only the free spins' vines change their alpha.
void VideoSlotVozovera::DrawReelOverlay() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    const float f = std::min(1.0f, 0.0005f * static_cast<float>(GetTimeInState()));
    float multiplierAlpha = 1.0f;
    if (phase_ == PhaseFreeSpinsTriggered) {
        DrawAt(draw, frontVinesImage_, 507.0f, 266.5f);
        DrawAt(draw, freeSpinFrontVinesImage_, 507.0f, 266.5f, f);
    } else if (phase_ == PhaseFreeSpinsEnded) {
        DrawAt(draw, frontVinesImage_, 507.0f, 266.5f);
        DrawAt(draw, freeSpinFrontVinesImage_, 507.0f, 266.5f, 1.0f - f);
        multiplierAlpha = 1.0f - f;
    } else {
        DrawAt(draw, inFreeSpins_ ? freeSpinFrontVinesImage_ : frontVinesImage_, 507.0f, 266.5f);
    }
    // The fading alpha set for the ending phase therefore matters only while inFreeSpins_ is still
    // set in that phase.
    if (!inFreeSpins_) return;
    // The multipliers the group of pumpkins paid stay on their cells until the next spin.
    Varnix2DDrawOptions options;
    options.scale = 0.75f;
    options.alpha = multiplierAlpha;
    // Each reel has six row slots, and 1 to 3 are the visible ones. The cell's text must exist as
    // well as its paid mark.
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= 3; ++row)
            if (paidCells_[reel][row] && cellMultiplierTexts_[reel][row])
                cellMultiplierTexts_[reel][row]->Draw(&options);
}

// Rebuilds the reel screen from back to front, then adds the layer of the running kind. The order
// decides what covers what: the group's symbol animations go over the still symbols but under the
// vines and paylines.
void VideoSlotVozovera::DrawInGameBonusScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    DrawStatusTexts();
    DrawReelSymbols();
    const bool pumpkins = inGameBonusKind_ == KindGroupPumpkins;
    if (pumpkins)
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int row = 1; row <= 3; ++row)
                if (liveReels_[reel].cells[row].symbol == T::SymbolGroupOfPumpkins)
                    DrawSymbolAnimation(T::SymbolGroupOfPumpkins, reel, row);
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
    if (pumpkins) {
        Varnix2DDrawOptions options;
        // The multipliers grow with the tween: progress 0.5 gives scale 0.375, and progress 1
        // gives 0.75, the size DrawReelOverlay uses for paid cells, so they don't jump when that
        // drawing takes over.
        options.scale = 0.75f * fadeTween_.GetProgress();
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int row = 1; row <= 3; ++row)
                if (liveReels_[reel].cells[row].symbol == T::SymbolGroupOfPumpkins && cellMultiplierTexts_[reel][row])
                    cellMultiplierTexts_[reel][row]->Draw(&options);
        // The group of pumpkins takes no clicks here, so it leaves before the pop-up art and its
        // controls.
        return;
    }
    if (inGameBonusKind_ != KindChoicePopUp) return;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    DrawAt(draw, popUpImage_, T::PopUpX, T::PopUpY);
    const VarnixPoint mouse = GetMousePosition();
    if (machineState_ == StepChoosePumpkin) {
        for (int i = 0; i < 2; ++i) {
            const float* r = T::PopUpPumpkinRects[i];
            // Hover is worked out afresh on each draw from the pointer. The images lie in pairs,
            // plain then highlighted: pumpkin 0 uses entries 0 and 1, pumpkin 1 uses 2 and 3.
            const bool over = IsPointInRect(mouse.x, mouse.y, Px(r[0]), Py(r[1]), Px(r[2]), Py(r[3]));
            DrawAt(draw, popUpPumpkinImages_[2 * i + (over ? 1 : 0)], T::PopUpPumpkinPositions[i][0],
                   T::PopUpPumpkinPositions[i][1]);
        }
        DrawAt(draw, popUpPromptImage_, T::PromptX, T::PromptY);
    } else if (machineState_ == StepRevealChoice || machineState_ == StepChoiceShown) {
        const float fade = fadeTween_.x;
        // The chosen pumpkin keeps its highlighted image wherever the pointer has moved since, and
        // both pumpkins fade out together with the prompt.
        for (int i = 0; i < 2; ++i)
            DrawAt(draw, popUpPumpkinImages_[2 * i + (i == chosenPumpkin_ ? 1 : 0)], T::PopUpPumpkinPositions[i][0],
                   T::PopUpPumpkinPositions[i][1], 1.0f - fade);
        DrawAt(draw, popUpPromptImage_, T::PromptX, T::PromptY, 1.0f - fade);
        // The index is -1 until a pumpkin is chosen and must not reach the prize table. Image and
        // position follow the prize, not the pumpkin: if pumpkin 0 hides prize 1, entry 1 of both
        // is used.
        if (chosenPumpkin_ >= 0) {
            const int prize = pumpkinPrizes_[chosenPumpkin_];
            DrawAt(draw, popUpPrizeImages_[prize], T::PopUpPrizePositions[prize][0], T::PopUpPrizePositions[prize][1],
                   fadeTween_.GetProgress());
        }
    }
    RegisterChoiceControls();
}

// Registers nothing under the developer's insta-spin or auto play, where the choice is made
// without a click.
void VideoSlotVozovera::RegisterChoiceControls() {
    if (!ControlRegistry::IsCollecting() || !IsChoiceOpen() || screen_ != ScreenInGameBonus ||
        (developerMode_ && (instaSpin_ || autoPlay_)))
        return;
    // Each of the two pumpkins while choosing; the prize shown goes on at a click anywhere.
    if (machineState_ == StepChoosePumpkin) {
        for (int i = 0; i < 2; ++i) {
            // The rectangle is the one the hover test uses, so the registered area matches the
            // highlighted one.
            const float* r = T::PopUpPumpkinRects[i];
            ControlRegistry::Register(this, "Pop-up pumpkin " + std::to_string(i + 1),
                                      VarnixRect{Px(r[0]), Py(r[1]), Px(r[2]), Py(r[3])}, popUpPumpkinImages_[2 * i]);
        }
    } else if (machineState_ == StepChoiceShown && chosenPumpkin_ >= 0) {
        ControlRegistry::Register(this, "Prize shown", VarnixRect{0.0f, 0.0f, 1.0f, 1.0f},
                                  popUpPrizeImages_[pumpkinPrizes_[chosenPumpkin_]]);
    }
}

// Painted from back to front, with the current step's layer last. Movies and texts are tested
// before use, so one that is absent is simply left out.
void VideoSlotVozovera::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (skyMovie_) skyMovie_->Draw(Px(512.0f), Py(95.0f));
    DrawAt(draw, BonusArt("Background.png"), 512.0f, 427.0f);
    DrawAt(draw, BonusArt("BonusAmount.png"), 725.5f, 25.0f);
    if (bonusAmountText_) {
        bonusAmountText_->SetText(std::to_string(bonusGameTotal_));
        bonusAmountText_->Draw(nullptr);
    }
    DrawAt(draw, BonusArt("PumpkinPicks.png"), 362.5f, 24.5f);
    // One icon for each pick left, 17 pixels apart: five picks run from x = 467 to 467 + 4 * 17 =
    // 535. The row has no upper limit and lengthens when picks are added.
    for (int k = 0; k < picksLeft_; ++k)
        DrawAt(draw, BonusArt("PicksPumpkin.png"), 467.0f + 17.0f * static_cast<float>(k), 21.0f);
    // Drawn before the front pumpkins, which cover them wherever the two overlap.
    DrawPumpkins();
    DrawAt(draw, BonusArt("FrontPumpkins.png"), 512.0f, 725.0f);
    if (machineState_ == StepPickPumpkin) {
        static const char* const prompts[3] = {"ChooseAPumpkin.png", "PickAPumpkin.png", "SelectAPumpkin.png"};
        static const float places[3][2] = {{513.5f, 113.0f}, {516.5f, 110.5f}, {512.0f, 111.5f}};
        // Keeps the variant inside both three-entry tables; each prompt image has its own centre.
        const int v = std::clamp(promptVariant_, 0, 2);
        DrawAt(draw, BonusArt(prompts[v]), places[v][0], places[v][1]);
    } else if (machineState_ == StepWitchFlight) {
        if (fiveMorePicksShown_) DrawAt(draw, BonusArt("5MorePicks.png"), 505.0f, 247.0f, fadeTween_.GetProgress());
        if (witchMovie_) witchMovie_->Draw(witchTween_.x, witchTween_.y);
        // The dust trails the witch at a fixed distance. The tween's position is already
        // normalised, so only the pixel offsets are converted.
        if (dustMovie_) dustMovie_->Draw(witchTween_.x - Px(547.0f), witchTween_.y + Py(88.0f));
    } else if (machineState_ == StepShowTotal) {
        const float alpha = fadeTween_.GetProgress();
        DrawAt(draw, BonusArt("Congrats.png"), 483.5f, 146.0f, alpha);
        if (bonusTotalText_) {
            Varnix2DDrawOptions options;
            options.alpha = alpha;
            bonusTotalText_->SetText(std::to_string(bonusGameTotal_));
            bonusTotalText_->Draw(&options);
        }
    }
    RegisterPatchControls();
}

// Hit rectangles are stored normalised and go in unconverted, unlike the pop-up's pixel
// rectangles. The image named is the one DrawPumpkins shows for the same state.
void VideoSlotVozovera::RegisterPatchControls() {
    if (!ControlRegistry::IsCollecting() || !IsPatchRunning() || (developerMode_ && (instaSpin_ || autoPlay_))) return;
    // While picking, each pumpkin not yet opened (the pointer over it makes it the one a click
    // opens); the total collects at a click anywhere.
    if (machineState_ == StepPickPumpkin) {
        for (int i = 0; i < T::PumpkinCount; ++i) {
            const PumpkinRecord& p = pumpkins_[i];
            if (p.state != PumpkinIdle && p.state != PumpkinHovered) continue;
            ControlRegistry::Register(this, "Pumpkin " + std::to_string(i + 1),
                                      VarnixRect{p.hitRect[0], p.hitRect[1], p.hitRect[2], p.hitRect[3]},
                                      p.state == PumpkinIdle ? IdleFrameName(p.look, p.frame)
                                                             : HoverFrameName(p.look, p.frame));
        }
    } else if (machineState_ == StepShowTotal) {
        ControlRegistry::Register(this, "Collect", VarnixRect{0.0f, 0.0f, 1.0f, 1.0f}, BonusArt("Congrats.png"));
    }
}

// Reads each pumpkin's state and frame without advancing them. The pumpkin itself uses its own
// options, while what it reveals uses a separate set, so the growing value doesn't resize the
// pumpkin.
void VideoSlotVozovera::DrawPumpkins() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    for (int i = 0; i < T::PumpkinCount; ++i) {
        PumpkinRecord& p = pumpkins_[i];
        Varnix2DDrawOptions valueOptions;
        // The tween's x serves as a scale here, not as a position.
        valueOptions.scale = p.valueTween.x;
        switch (p.state) {
        case PumpkinIdle:
            draw->DrawImage(IdleFrameName(p.look, p.frame), p.x, p.y, &p.options);
            break;
        case PumpkinHovered:
            draw->DrawImage(HoverFrameName(p.look, p.frame), p.x, p.y, &p.options);
            break;
        case PumpkinOpening:
            draw->DrawImage(OpenFrameName(p.look, p.frame), p.x, p.y, &p.options);
            // The dust accompanies opening frames up to 7; from frame 8 the pumpkin goes on
            // opening without it.
            if (p.frame <= 7) draw->DrawImage(DustFrameName(p.frame), p.x, p.y, &p.options);
            break;
        case PumpkinOpened:
            draw->DrawImage(OpenFrameName(p.look, p.frame), p.x, p.y, &p.options);
            // The witch's pumpkin has content 1 and so shows no value.
            if (p.content == 0 && pumpkinValueTexts_[i]) pumpkinValueTexts_[i]->Draw(&valueOptions);
            break;
        case PumpkinShownUnpicked:
            // A pumpkin left unpicked keeps its closed image, with its content laid over it: the
            // grey witch or its value, both growing by the same tween.
            draw->DrawImage(IdleFrameName(p.look, p.frame), p.x, p.y, &p.options);
            if (p.content == 1)
                draw->DrawImage(BonusArt("GreyWitch.png"), p.x, p.y, &valueOptions);
            else if (pumpkinValueTexts_[i])
                pumpkinValueTexts_[i]->Draw(&valueOptions);
            break;
        default:
            break;
        }
    }
}
