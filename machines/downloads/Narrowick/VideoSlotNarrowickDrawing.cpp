// VideoSlotNarrowick: the feature screens: the gifts and their prizes over the reels, the Elf Party's
// doors and dancing figures, the toy factory, and the free-spins banner.
#include "machines/downloads/Narrowick/VideoSlotNarrowick.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/StandardInGameBonusScreen.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotNarrowickTables;

void VideoSlotNarrowick::DrawNamed(const std::string& name, float x, float y, float alpha, float scale) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // A null draw manager or an alpha of zero or less draws nothing, so callers can pass a
    // faded-out alpha without testing it first.
    if (!draw || alpha <= 0.0f) return;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    options.scale = scale;
    draw->DrawImage(std::string(ImageFolder) + name, x, y, &options);
}

void VideoSlotNarrowick::DrawTextAt(VarnixTextArea* area, const std::string& text) {
    if (!area) return;
    // The text is set again on each draw, so a changing total needs no separate update: the caller
    // passes the current number and the area shows it in that same frame.
    area->SetText(text);
    area->Draw(nullptr);
}

// Cells are stored flat, six to a reel, so reel 2, row 3 is index 2 * 6 + 3 = 15; the feature
// loops use rows 1 to 3 of those six. Extra spins are drawn in two passes through the same moving
// texture, so the number shares the picture's position and fade.
void VideoSlotNarrowick::DrawGiftPrize(int reel, int row) {
    NarrowickGiftCell& cell = gifts_[reel * 6 + row];
    VarnixTextArea* text = cellTexts_[reel * 6 + row].get();
    // The picture has to be set again on each call, because the previous draw left the text area
    // on this same texture. A prize value of 1 takes the singular picture, anything above it the
    // plural one.
    if (cell.prizeKind == T::GiftExtraSpins) {
        // The spins' picture, then their number over it.
        cell.prize.SetTexture(std::string(ImageFolder) + (cell.prizeValue > 1 ? "Bonus1/FreeSpins.jpg" : "Bonus1/FreeSpin.jpg"));
        cell.prize.Draw();
        if (text) {
            cell.prize.SetTextArea(text);
            cell.prize.Draw();
        }
        return;
    }
    cell.prize.Draw();
}

void VideoSlotNarrowick::DrawReelOverlay() {
    // After a gift feature until the next spin: the prizes of the opened gifts.
    if (!giftPrizesShown_) return;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= 3; ++row) {
            const NarrowickGiftCell& cell = gifts_[reel * 6 + row];
            if (!cell.opened) continue;
            // While the reel cell under a bonus-symbol prize is animating, the prize picture is
            // left out so that it does not cover the symbol's own animation.
            if (cell.prizeKind == T::GiftBonusSymbol && liveReels_[reel].cells[row].state == CellAnimated) continue;
            DrawGiftPrize(reel, row);
        }
}

// Landing movies are advanced here as well as drawn, so they move on with the drawing. All six
// cells of a reel are checked, not just rows 1 to 3, and the banner comes last so that it lies
// over the movies.
void VideoSlotNarrowick::DrawForeground() {
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int cell = 0; cell < 6; ++cell) {
            VarnixBinkVideo* movie = landingOverlays_[reel * 6 + cell].get();
            if (!movie || !movie->IsPlaying()) continue;
            movie->Update();
            const VarnixPoint c = layout_.cellCentres[reel][cell];
            movie->Draw(c.x, c.y - T::LandingOverlayRaise);
        }
    banner_.Draw();
    // This is the call for the free-spins banner; the in-game bonus and factory screens register
    // their controls from their own draw methods.
    if (phase_ == PhaseFreeSpinsTriggered) RegisterFeatureControls();
}

void VideoSlotNarrowick::DrawInGameBonusScreen() {
    DrawStandardInGameBonusScreen(*this);
    RegisterFeatureControls();
    const uint32_t now = timeGetTime();
    if (inGameMode_ == ModeParty) {
        if (statusText_) {
            statusText_->SetTextColour(VarnixColour(253.0f / 255.0f, 140.0f / 255.0f, 0.0f, 1.0f));
            DrawTextAt(statusText_.get(), "Total:" + std::to_string(inGameBonusTotal_));
        }
        // The party is painted in three passes, all doors, then all labels, then all figures.
        // Joining them into one loop would let a door drawn later cover a neighbour's label or
        // dancing figure.
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int row = 1; row <= 3; ++row)
                if (party_[reel * 6 + row].door) party_[reel * 6 + row].doorTexture.Draw();
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int row = 1; row <= 3; ++row) {
                const NarrowickPartyCell& cell = party_[reel * 6 + row];
                if (!cell.door || cell.opened) continue;
                const VarnixPoint c = layout_.cellCentres[reel][row];
                const bool hovered = reel == doorReel_ && row == doorRow_;
                // For three seconds after the last hover just the door under the pointer is lit;
                // after that every shut door follows blink_ together. With a last hover at 10000,
                // a clock of 13000 still lights the hovered door alone and 13001 starts the common
                // blinking.
                const bool lit = now - lastHoverTime_ <= 3000 ? hovered : blink_;
                DrawNamed(lit ? "ScatterInGame/PickMeMO.png" : "ScatterInGame/PickMe.png", c.x, c.y);
            }
        for (NarrowickPartyCell& cell : party_)
            for (NarrowickElfSprite& figure : cell.figures)
                if (figure.dancing || figure.leaving) figure.sprite.Draw();
        return;
    }
    // The gifts: the scroll while they are placed, each gift and its prize, the gift cursor.
    if (machineState_ == GiftPlacing) giftScroll_.Draw();
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= 3; ++row) {
            NarrowickGiftCell& cell = gifts_[reel * 6 + row];
            if (!cell.placed) continue;
            cell.gift.Draw();
            DrawGiftPrize(reel, row);
        }
    if (machineState_ == GiftPlacing) {
        const VarnixPoint p = GetMousePosition();
        // A negative result means that no free cell is under the pointer. The cursor is then
        // dimmed to 0.65 at normal size; over a free cell it is opaque and 15 percent larger. It
        // is drawn last, on top of the gifts.
        const bool over = FreeGiftCellUnderPointer() >= 0;
        DrawNamed("Bonus1/GiftCursor.png", p.x, p.y - T::GiftCursorRaise, over ? 1.0f : 0.65f, over ? 1.15f : 1.0f);
    }
}

// The order of the calls is the depth of the scene: plate, elves, bears and dust lie under the
// overlay picture, while the button, tokens and numbers lie over it. Bears still waiting or
// already gone are drawn too, but with alpha 0.
void VideoSlotNarrowick::DrawBonusGameScreen() {
    DrawNamed("Bonus2/Bonusplate.jpg", 0.5f, 0.5f);
    for (NarrowickFactoryElf& elf : elves_) {
        elf.body.Draw();
        elf.sleep.Draw();
        elf.blink.Draw();
    }
    for (NarrowickPartSprite& bear : bears_) {
        float hop = 0.0f;
        if (bear.state == BearCarried && bear.texture.IsMoving()) {
            // The bear hops off the belt: its height on an arc instead of the straight line.
            const float t = bear.texture.GetProgress();
            const float line = bear.hopStartY + (T::BearExitPoint[1] - bear.hopStartY) * t;
            // The texture itself moves along the straight line, so just the difference between arc
            // and line is handed to Draw. Going from 0.6 to 0.4, the line is at 0.5 halfway; an
            // arc height of 0.42 there gives a hop of -0.08.
            hop = static_cast<float>(LerpWithArc(bear.hopStartY, T::BearExitPoint[1], T::BearHop, t)) - line;
        }
        bear.texture.Draw(-1, hop);
    }
    buildDustTexture_.Draw();
    DrawNamed("Bonus2/Overlay.png", 0.5f, 0.5f);
    instructions_.Draw();
    chuteButton_.Draw();
    chuteLights_.Draw();
    for (NarrowickPrizeToken& token : tokens_)
        token.texture.Draw();
    DrawTextAt(factoryTexts_[0].get(), std::to_string(factoryCredits_));
    DrawTextAt(factoryTexts_[1].get(), std::to_string(factoryMultiplier_) + ":");
    DrawTextAt(factoryTexts_[2].get(), std::to_string(bearsLeft_));
    if (machineState_ == FactoryResult) {
        bonusEnd_.Draw();
        DrawTextAt(factoryTexts_[3].get(), std::to_string(bonusGameTotal_));
    }
    RegisterFeatureControls();
}

void VideoSlotNarrowick::RegisterFeatureControls() {
    // Controls are gathered while the screen is drawn, so this returns at once outside a
    // collecting pass. It also offers nothing when Insta() holds, since the feature then plays
    // without clicks. The conditions below have to stay in step with the input handlers, or a
    // control would be offered that does nothing.
    if (!ControlRegistry::IsCollecting() || Insta()) return;
    // The free-spins banner and the factory's result go on at a click anywhere (the result once
    // fully shown); the gifts go onto each cell without one, the Elf Party opens each door still
    // shut; the factory's chute button drops the next bear.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    const std::string folder = ImageFolder;
    if (phase_ == PhaseFreeSpinsTriggered) {
        if (machineState_ == FreeSpinsBanner)
            ControlRegistry::Register(this, "Free spins", wholeScreen, folder + "Bonus1/Instructions.png");
        return;
    }
    if (phase_ == featurePhases_.inGameBonus) {
        const bool gifts = inGameMode_ == ModeGifts && machineState_ == GiftPlacing;
        const bool party = inGameMode_ == ModeParty && machineState_ == PartyChoosing;
        if (!gifts && !party) return;
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int row = 1; row <= 3; ++row) {
                VarnixRect rect{};
                GetCellRect(rect, reel, row);
                // Reels count from 0 and rows from 1 here, so just the reel is raised: reel 0, row
                // 2 is named "1-2".
                const std::string place = std::to_string(reel + 1) + "-" + std::to_string(row);
                if (gifts) {
                    if (gifts_[reel * 6 + row].placed) continue;
                    const int32_t symbol = liveReels_[reel].cells[row].symbol;
                    // A symbol number outside the table registers with an empty picture name
                    // instead of reading past the symbol textures.
                    ControlRegistry::Register(this, "Gift " + place, rect,
                                              symbol >= 0 && symbol < T::SymbolCount
                                                  ? textureNames_[TexSymbolFirst + symbol]
                                                  : std::string());
                } else {
                    const NarrowickPartyCell& cell = party_[reel * 6 + row];
                    if (!cell.door || cell.opened) continue;
                    ControlRegistry::Register(this, "Door " + place, rect, folder + "ScatterInGame/PickMe.png");
                }
            }
        return;
    }
    if (phase_ != featurePhases_.bonusGame) return;
    if (machineState_ == FactoryWaitChute)
        ControlRegistry::Register(
            this, "Chute",
            VarnixRect{T::ChuteButtonRect[0], T::ChuteButtonRect[1], T::ChuteButtonRect[2], T::ChuteButtonRect[3]},
            chuteButton_.GetTextureName());
    else if (machineState_ == FactoryResult && bonusEnd_.GetAlpha() >= 1.0f)
        ControlRegistry::Register(this, "Finish", wholeScreen, folder + "Bonus2/BonusEnd.png");
}
