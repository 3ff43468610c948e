// VideoSlotBeldrossa: the drawing of the turkey shoot (screen 3), of the turkey hunt (screen 2) and of
// the turkey cells over the reels (the fallen turkeys' overlays and badges stay until the next spin).
#include "machines/downloads/Beldrossa/VideoSlotBeldrossa.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotBeldrossaTables;

// Layers go from back to front: backdrop, counters, birds, credit popups, then the two boxes and
// the final win on top, so a box covers the birds behind it. The texts are refreshed from the live
// totals on each call, and control registration comes last and draws nothing.
void VideoSlotBeldrossa::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    draw->DrawImageAtPoint(backgroundImage_, VarnixPoint{0.5f, 0.5f});
    if (shootWinText_) {
        shootWinText_->SetText(std::to_string(bonusGameTotal_));
        shootWinText_->Draw(nullptr);
    }
    if (movies_[T::TopTurkeyCounterMovie])
        movies_[T::TopTurkeyCounterMovie]->DrawAtPoint(
            VarnixPoint{Nx(T::TopTurkeyCounter[0]), Ny(T::TopTurkeyCounter[1])});
    // The clamp keeps the index within the pictures numbered 0 to 20 that LoadStep names; a count
    // of 21 would show 20 instead of reading past them.
    const int live = std::clamp(CountLiveTurkeys(), 0, 20);
    draw->DrawImageAtPoint(countNumberImages_[live],
                           VarnixPoint{Nx(T::TurkeyCountNumber[0]), Ny(T::TurkeyCountNumber[1])});
    draw->DrawImageAtPoint(turkeyCountImage_, VarnixPoint{Nx(T::TurkeyCountImage[0]), Ny(T::TurkeyCountImage[1])});
    if (movies_[T::TopChickenCounterMovie])
        movies_[T::TopChickenCounterMovie]->DrawAtPoint(
            VarnixPoint{Nx(T::TopChickenCounter[0]), Ny(T::TopChickenCounter[1])});
    if (chickenCountText_) {
        chickenCountText_->SetText(std::to_string(chickens_.size()));
        chickenCountText_->Draw(nullptr);
    }
    draw->DrawImageAtPoint(chickenCountImage_, VarnixPoint{Nx(T::ChickenCountImage[0]), Ny(T::ChickenCountImage[1])});
    DrawTurkeysAndChickens();
    DrawCreditPopups();
    boxTexture_.Draw();
    infoBoxTexture_.Draw();
    if (bonusStage_ == ShootEndBox && finalWinText_) {
        finalWinText_->SetText(std::to_string(bonusGameTotal_));
        Varnix2DDrawOptions options;
        // The final win borrows the box's alpha, so the number fades together with the box under
        // it.
        options.alpha = boxTexture_.GetAlpha();
        finalWinText_->Draw(&options);
    }
    // Outside a collecting pass nothing is registered; in developer mode, instant spin or auto
    // play also skips it.
    if (!ControlRegistry::IsCollecting() || (developerMode_ && (instaSpin_ || autoPlay_))) return;
    // For the developers' check that every control is seen: the directions go on at a click
    // anywhere; while aiming, each turkey still standing is shot at a click on it; the end box closes
    // at a click once it shows.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    if (bonusStage_ == ShootDirections) {
        ControlRegistry::Register(this, "Continue", wholeScreen, infoBoxTexture_.GetTextureName());
    } else if (bonusStage_ == ShootAiming) {
        for (size_t i = 0; i < turkeys_.size(); ++i) {
            const BeldrossaTurkey& t = turkeys_[i];
            if (t.state != 0) continue;
            // Labels count from 1, so turkeys_[0] is "Turkey 1", and numbers do not shift when
            // earlier turkeys fall. The click area is the turkey's own hit rectangle, not the
            // sprite's bounds.
            ControlRegistry::Register(this, "Turkey " + std::to_string(i + 1),
                                      VarnixRect{t.hitX, t.hitY, t.hitW, t.hitH}, t.sprite.GetTextureName());
        }
    } else if (bonusStage_ == ShootEndBox && !boxTexture_.IsAnimating()) {
        ControlRegistry::Register(this, "Continue", wholeScreen, boxTexture_.GetTextureName());
    }
}

// Merges two lists by depth without sorting them: before each turkey come the undrawn chickens
// whose foot is higher on the screen. The drawn flag makes each chicken appear exactly once per
// call, so it must be cleared first.
void VideoSlotBeldrossa::DrawTurkeysAndChickens() {
    // Painter's order: a chicken standing further back than a turkey is drawn before it.
    for (BeldrossaChicken& c : chickens_)
        c.drawn = 0;
    for (BeldrossaTurkey& t : turkeys_) {
        // The foot line is the sprite's y plus a scaled offset, as a fraction of the screen
        // height. At y 336 of 768 and scale 0.6 a turkey's foot is at 336 + 57 = 393, a chicken's
        // at 336 + 40.8 = 376.8, so that chicken is drawn first. Equal feet leave the chicken for
        // later.
        const float turkeyBase = t.sprite.y + t.sprite.GetScale() * 95.0f / 768.0f;
        for (BeldrossaChicken& c : chickens_) {
            if (c.drawn || c.sprite.y + c.sprite.GetScale() * 68.0f / 768.0f >= turkeyBase) continue;
            c.sprite.Draw();
            c.drawn = 1;
        }
        // A turkey in state 2 is not drawn, but its foot line still releases the chickens behind
        // it.
        if (t.state != 2) t.sprite.Draw();
    }
    // What remains stands level with or in front of every turkey; with no turkeys at all, this
    // loop draws all the chickens.
    for (BeldrossaChicken& c : chickens_)
        if (!c.drawn) c.sprite.Draw();
}

void VideoSlotBeldrossa::DrawCreditPopups() {
    for (BeldrossaCreditPopup& p : creditPopups_)
        p.sprite.Draw();
}

// The symbols are drawn here as still pictures straight from liveReels_, and DrawReelOverlay then
// lays the turkey cells over them. The muzzle and blast sprites come last, above the meters and
// panels.
void VideoSlotBeldrossa::DrawInGameBonusScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawUnderReelsHook();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        // Capping at MaxReels protects the fixed reel array. Row 0 is skipped, so only rows 1 to
        // rows_ are shown.
        for (int reel = 0; reel < std::min<int>(reelCount_, MaxReels); ++reel) {
            for (int row = 1; row <= rows_ && row < T::CellRows; ++row) {
                const int symbol = liveReels_[reel].cells[row].symbol;
                // The symbol is used as an offset into textureNames_, so a value outside the
                // symbol range must not get through.
                if (symbol < 0 || symbol >= T::SymbolCount) continue;
                // Index 4 is reel 5, where the loop further down draws the pilgrim as a movie; a
                // still here would lie under it.
                if (reel == 4 && symbol == T::SymbolPilgrim) continue;
                if (symbol == T::SymbolWild && GetTurkeyCell(reel, row).marked) continue;
                draw->DrawImageAtPoint(textureNames_[TexSymbolFirst + symbol], CellCentre(reel, row));
            }
        }
    }
    // The pilgrim's movie on every pilgrim cell of reel 5.
    for (int row = 1; row <= rows_ && row < T::CellRows; ++row)
        if (liveReels_[4].cells[row].symbol == T::SymbolPilgrim)
            pilgrimSprite_.Draw(-1, CellCentre(4, row).y - pilgrimSprite_.y);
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
    muzzleSprite_.Draw();
    blastSprite_.Draw();
}

// Runs over every cell, row 0 included, and draws an overlay below its badge.
void VideoSlotBeldrossa::DrawReelOverlay() {
    for (int reel = 0; reel < std::min<int>(reelCount_, MaxReels); ++reel) {
        for (int row = 0; row < T::CellRows; ++row) {
            BeldrossaTurkeyCell& cell = Cell(reel, row);
            // During the turkey hunt the blast is drawn just before its target cell's overlay, so
            // that overlay covers it.
            if (screen_ == ScreenInGameBonus && reel == targetReel_ && row == targetRow_) duckBlastSprite_.Draw();
            if (cell.overlay.GetAlpha() > 0.0f) cell.overlay.Draw();
            if (cell.badge.GetAlpha() > 0.0f) cell.badge.Draw();
        }
    }
}

// Hides cells by lending the base class a changed state: every state is saved, fallen cells become
// CellHidden for the one base call, and all are put back so that other code never sees the
// temporary value.
void VideoSlotBeldrossa::DrawReelSymbols() {
    // The fallen turkeys' cells are not drawn: their overlays stand there.
    int32_t states[MaxReels][T::CellRows] = {};
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int row = 0; row < T::CellRows; ++row) {
            states[reel][row] = liveReels_[reel].cells[row].state;
            if (Cell(reel, row).fallen) liveReels_[reel].cells[row].state = CellHidden;
        }
    VideoSlotMachine::DrawReelSymbols();
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int row = 0; row < T::CellRows; ++row)
            liveReels_[reel].cells[row].state = states[reel][row];
}

// The range checks must stay ahead of Cell(), which they guard through short-circuit evaluation;
// an out-of-range position goes on to the base class. Only a wild in a fallen cell is suppressed,
// so another symbol there still animates.
void VideoSlotBeldrossa::DrawSymbolAnimation(int animation, int reel, int row) {
    if (reel >= 0 && reel < MaxReels && row >= 0 && row < T::CellRows && Cell(reel, row).fallen &&
        liveReels_[reel].cells[row].symbol == T::SymbolWild)
        return;
    VideoSlotMachine::DrawSymbolAnimation(animation, reel, row);
}
