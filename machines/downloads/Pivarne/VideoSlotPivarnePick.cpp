// VideoSlotPivarne: the scatter pick played on the reels, and the prizes left shown on them.
#include "machines/downloads/Pivarne/VideoSlotPivarne.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace T = VideoSlotPivarneTables;

// Plays the scatter pick: prizes are drawn for the Scatters in view at the start, the player
// clicks one, the others reveal theirs, and the chosen prize counts up, explodes and is paid.
// stage_ steers both the update and the drawing, and pickReel_ and pickRow_ hold first the hovered
// cell and then the chosen one, with -1 for none. Each reel has one text area, so the display
// counts on at most one Scatter to a reel. After the payment prizeOverlay_ keeps the prizes on the
// reels.
void VideoSlotPivarne::SetPickText(int reel, const std::string& text, bool grey) {
    pickTexts_[reel] = text;
    if (VarnixTextArea* area = pickTextAreas_[reel].get()) {
        area->SetFont(grey ? pickFontGrey_.get() : pickFont_.get());
        area->SetText(text);
    }
}

// The prizes are settled here, before the choice, so the pick only decides which of them is paid.
// Cells without a Scatter keep 0.
void VideoSlotPivarne::StartInGameBonus() {
    stage_ = StagePickChoose;
    inGameBonusTotal_ = 0;
    pickReel_ = -1;
    pickRow_ = -1;
    revealMover_.SetPosition(0.0f, 0.0f);
    const int scatters = CountSymbolOnReels(T::SymbolScatter, false);
    for (auto& reel : cellPrizes_)
        std::fill(std::begin(reel), std::end(reel), 0);
    const int64_t totalBet = TotalBet();
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row) {
            if (!IsSymbolAt(reel, row, T::SymbolScatter)) continue;
            int64_t prize = 0;
            // The table has a range for three, four and five Scatters, starting at index 0 for
            // three; with another count the prize stays 0.
            if (scatters >= 3 && scatters <= 5) {
                const T::PrizeRange& range = T::PickPrizes[scatters - 3];
                // The range counts in total bets. With lowest 2, span 5 and a bet of 100, a draw
                // of 13 gives 13 % 5 + 2 = 5, so 500; the limits are 200 and 600.
                prize = static_cast<int64_t>(RandomUInt32() % range.span + range.lowest) * totalBet;
            }
            cellPrizes_[reel][row] = static_cast<int32_t>(prize);
            if (VarnixTextArea* area = pickTextAreas_[reel].get()) area->SetCentre(layout_.cellCentres[reel][row].x, layout_.cellCentres[reel][row].y);
            // Set in grey now but not drawn until the reveal; PickCell changes the chosen one to
            // the bright font.
            SetPickText(reel, std::to_string(prize), true);
        }
    pickBlink_ = true;
    pickBlinkTime_ = timeGetTime();
    if (developerMode_) Platform::LogLine("Dev Mode: Pivarne scatter pick triggered");
}

// Rows count from 1, as in the cell arrays. The reel and row are written only when a Scatter is
// hit, so the caller sets them beforehand.
bool VideoSlotPivarne::FindScatterAt(float x, float y, int& reel, int& row) {
    for (int r = 0; r < T::ReelCount; ++r)
        for (int w = 1; w <= T::RowCount; ++w) {
            if (!IsSymbolAt(r, w, T::SymbolScatter)) continue;
            VarnixRect rect;
            GetCellRect(rect, r, w);
            if (IsPointInRect(x, y, rect.x, rect.y, rect.width, rect.height)) {
                reel = r;
                row = w;
                return true;
            }
        }
    return false;
}

void VideoSlotPivarne::PickInputCallback(void* context, GUIEvent event) {
    if (context && event.eventCode == GUIEventLeftReleased) static_cast<VideoSlotPivarne*>(context)->OnPickClick();
}

// The click looks up the cell under the mouse afresh instead of trusting the last hover. Once a
// Scatter is picked the stage has changed, and later clicks do nothing.
void VideoSlotPivarne::OnPickClick() {
    if (stage_ != StagePickChoose) return;
    const VarnixPoint mouse = GetMousePosition();
    int reel = -1, row = -1;
    if (FindScatterAt(mouse.x, mouse.y, reel, row)) PickCell(reel, row);
}

void VideoSlotPivarne::PickCell(int reel, int row) {
    pickReel_ = reel;
    pickRow_ = row;
    stage_ = StagePickReveal;
    // The same digits are set again to change the font, which is why SetPickText keeps each reel's
    // text.
    SetPickText(reel, pickTexts_[reel], false);
    // This mover fades in the other prizes during the reveal; StartInGameBonus has put it back to
    // 0.
    revealMover_.MoveTo(1.0f, 0.0f, 1000);
    stateTimer_ = timeGetTime();
}

void VideoSlotPivarne::UpdateInGameBonusScreen() {
    // The developer's insta-spin and auto play pick at random and pay at once.
    if (developerMode_ && (instaSpin_ || autoPlay_)) {
        PlayPickAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    // The row is valid whenever the reel is, as the two are set and cleared together.
    const int32_t prize = pickReel_ >= 0 ? cellPrizes_[pickReel_][pickRow_] : 0;
    switch (stage_) {
    case StagePickChoose: {
        // The glow blinks on the Scatters only while none is under the mouse; a hovered one glows
        // steadily.
        if (pickReel_ < 0 && now - pickBlinkTime_ > T::BlinkMs) {
            pickBlink_ = !pickBlink_;
            pickBlinkTime_ = now;
        }
        const VarnixPoint mouse = GetMousePosition();
        int reel = -1, row = -1;
        if (FindScatterAt(mouse.x, mouse.y, reel, row)) {
            if (reel != pickReel_ && row != pickRow_) PlayOwn(mouseOver_.get(), Sound("Bonus/ZelkMouseOver.ogg"));
            pickReel_ = reel;
            pickRow_ = row;
            pickBlinkTime_ = now;
        } else {
            if (pickReel_ >= 0) {
                // Leaving a Scatter turns the glow off and restarts the blink, so it stays dark
                // for a full BlinkMs.
                pickBlink_ = false;
                pickBlinkTime_ = now;
            }
            pickReel_ = -1;
            pickRow_ = -1;
        }
        break;
    }
    case StagePickReveal:
        if (revealMover_.GetProgress() < 1.0f) {
            revealMover_.Update();
            // Renewed while the fade runs, so the pause that follows is counted from the end of
            // the fade.
            stateTimer_ = now;
        } else if (GetTimeInState() > 1000) {
            stage_ = StagePickCountUp;
            // The free spins' music is paused under the count and started again in PayPick.
            if (inFreeSpins_ && samples_[SampleFreeSpinMusic]) samples_[SampleFreeSpinMusic]->FadeOut(250, 100, FadeEndPause);
            if (scatterLoop_) scatterLoop_->PlayLooped(100);
            SetPickText(pickReel_, "0", false);
            // The reveal mover is used again as the clock of the count, running from 0 to 1 in
            // five seconds. The drawing must therefore stop taking the other prizes' alpha from it
            // after the reveal.
            revealMover_.SetPosition(0.0f, 0.0f);
            revealMover_.MoveTo(1.0f, 0.0f, 5000);
            if (throbMovie_) {
                throbMovie_->ShowFrame(0);
                throbMovie_->Play(true);
            }
            if (glowMovie_) glowMovie_->Play(true);
            pulseMover_.SetPosition(0.0f, 0.0f);
            pulseMover_.MoveTo(0.35f, 0.0f, 750);
            pulseMoving_ = true;
        }
        break;
    case StagePickCountUp: {
        if (throbMovie_) throbMovie_->Update();
        if (glowMovie_) glowMovie_->Update();
        // Each pulse moves outward for 750 ms and then rests for a little over 250 ms, so one
        // starts about every second until the count ends.
        if (pulseMoving_) {
            pulseMover_.Update();
            if (pulseMover_.GetProgress() >= 1.0f) {
                pulseMoving_ = false;
                stateTimer_ = now;
            }
        } else if (GetTimeInState() > 250) {
            pulseMover_.SetPosition(0.0f, 0.0f);
            pulseMover_.MoveTo(0.35f, 0.0f, 750);
            pulseMoving_ = true;
        }
        revealMover_.Update();
        const float progress = revealMover_.GetProgress();
        // A prize of 500 at progress 0.5 shows 250. The product is a float and can be rounded for
        // large prizes, so it is held between 0 and the prize.
        const int64_t shown =
            std::min<int64_t>(std::max<int64_t>(static_cast<int64_t>(std::floor(progress * prize)), 0), prize);
        SetPickText(pickReel_, std::to_string(shown), false);
        if (progress >= 1.0f) {
            stage_ = StagePickExplode;
            if (scatterLoop_) scatterLoop_->FadeOut(100, 100, FadeEndStop);
            PlayOwn(scatterStinger_.get(), Sound("ZelkScatterStinger.ogg"));
            if (throbMovie_) throbMovie_->Stop();
            if (glowMovie_) glowMovie_->Stop();
            // Written from the prize itself, so the final figure doesn't depend on the rounding of
            // the count.
            SetPickText(pickReel_, std::to_string(prize), false);
            if (explodeMovie_) {
                explodeMovie_->ShowFrame(0);
                explodeMovie_->Play(false);
            }
            stateTimer_ = now;
        }
        break;
    }
    case StagePickExplode:
        if (explodeMovie_) explodeMovie_->Update();
        // The timer is held while the explosion plays, so the half second runs from its last
        // frame. Without a movie it runs from the end of the count.
        if (explodeMovie_ && explodeMovie_->IsPlaying())
            stateTimer_ = now;
        else if (GetTimeInState() > 500) {
            stage_ = StagePickPay;
            stateTimer_ = now;
        }
        break;
    case StagePickPay:
        if (GetTimeInState() > 500) PayPick();
        break;
    default:
        break;
    }
}

// Finishes the pick in one call from any stage. Before a choice it draws a Scatter, even if the
// mouse is over one; after a choice it keeps the cell picked and pays that.
void VideoSlotPivarne::PlayPickAtOnce() {
    if (stage_ == StagePickChoose || pickReel_ < 0) {
        // A Scatter drawn at random among those in view, reel by reel, rows top to bottom.
        const int scatters = CountSymbolOnReels(T::SymbolScatter, false);
        if (scatters <= 0) {
            stage_ = StagePickPay;
        } else {
            int k = static_cast<int>(RandomUInt32() % static_cast<uint32_t>(scatters));
            // PickCell changes the stage, and that ends the outer loop after the inner break.
            for (int reel = 0; reel < T::ReelCount && stage_ == StagePickChoose; ++reel)
                for (int row = 1; row <= T::RowCount; ++row)
                    if (IsSymbolAt(reel, row, T::SymbolScatter) && k-- == 0) {
                        PickCell(reel, row);
                        break;
                    }
        }
    }
    // The loop and the two movies run without end during the count, so leaving it early has to
    // stop them here.
    if (stage_ == StagePickCountUp) {
        if (scatterLoop_) scatterLoop_->FadeOut(100, 100, FadeEndStop);
        if (throbMovie_) throbMovie_->Stop();
        if (glowMovie_) glowMovie_->Stop();
    }
    if (pickReel_ >= 0) SetPickText(pickReel_, std::to_string(cellPrizes_[pickReel_][pickRow_]), false);
    PayPick();
}

// Both the timed and the immediate pick end here. MakeFeatureWin is given only the symbol, so the
// total is set before the win is made. The chosen cell isn't cleared, since the overlay still
// needs it, and leaving the screen comes last.
void VideoSlotPivarne::PayPick() {
    const int64_t prize = pickReel_ >= 0 ? cellPrizes_[pickReel_][pickRow_] : 0;
    stage_ = StagePickPay;
    inGameBonusTotal_ = prize;
    AddWin(MakeFeatureWin(T::SymbolScatter));
    RecordFeatureRound(PickBlockOffset, prize);
    prizeOverlay_ = true;
    if (inFreeSpins_ && samples_[SampleFreeSpinMusic]) samples_[SampleFreeSpinMusic]->PlayLooped(100);
    if (developerMode_) Platform::LogLine("Dev Mode: Pivarne scatter pick paid " + std::to_string(prize));
    EndInGameBonusScreen();
}

// --- drawing ------------------------------------------------------------------------------------------------

void VideoSlotPivarne::DrawInGameBonusScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    DrawStatusTexts();
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
    DrawInGameBonusReels();
    if (stage_ != StagePickCountUp || !glowMovie_ || pickReel_ < 0) return;
    const VarnixPoint centre = layout_.cellCentres[pickReel_][pickRow_];
    Varnix2DDrawOptions options;
    // The copies fade as they spread: opaque at the centre, gone when the pulse reaches its end.
    options.alpha = 1.0f - pulseMover_.GetProgress();
    for (int k = 0; k < 6; ++k) {
        // Six copies stand 60 degrees apart on a circle as wide as the pulse has moved. With the
        // mover at 0.2, copy 1 lies 0.1 across and about 0.173 down from the centre.
        const float angle = static_cast<float>(k) * 60.0f * 3.1415f / 180.0f;
        glowMovie_->DrawAtPoint(VarnixPoint{centre.x + std::cos(angle) * pulseMover_.x,
                                            centre.y + std::sin(angle) * pulseMover_.x},
                                &options);
    }
}

void VideoSlotPivarne::DrawInGameBonusReels() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    // The other symbols go first and the Scatters in a second pass, so a neighbour drawn later
    // can't cover a glow, a movie or a prize.
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row) {
            const int32_t symbol = liveReels_[reel].cells[row].symbol;
            // The range test keeps an empty or unknown cell from indexing outside the symbols'
            // textures.
            if (symbol == T::SymbolScatter || symbol < 0 || symbol >= T::SymbolCount) continue;
            draw->DrawImageAtPoint(textureNames_[TexSymbolFirst + symbol], layout_.cellCentres[reel][row]);
        }
    const std::string& scatter = textureNames_[TexSymbolFirst + T::SymbolScatter];
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row) {
            if (!IsSymbolAt(reel, row, T::SymbolScatter)) continue;
            const VarnixPoint at = layout_.cellCentres[reel][row];
            VarnixTextArea* text = pickTextAreas_[reel].get();
            const bool chosen = reel == pickReel_ && row == pickRow_;
            // Compares the order of the stages: the count, the explosion and the payment must keep
            // higher values than the choice and the reveal.
            if (chosen && stage_ >= StagePickCountUp) {
                draw->DrawImageAtPoint(pickBackground_, at);
                if (stage_ == StagePickCountUp && throbMovie_) throbMovie_->DrawAtPoint(at);
                if (stage_ == StagePickExplode && explodeMovie_) explodeMovie_->DrawAtPoint(at);
                if (text) {
                    text->SetAlpha(1.0f);
                    text->Draw(nullptr);
                }
            } else if (pickReel_ < 0 || chosen) {
                draw->DrawImageAtPoint(scatter, at);
                // Without a hover the glow follows the common blink; the hovered or just picked
                // Scatter has it all the time.
                if (pickBlink_ || chosen) draw->DrawImageAtPoint(hoverGlow_, at);
                draw->DrawImageAtPoint(pickLabel_, at);
            } else {
                draw->DrawImageAtPoint(scatter, at);
                if (stage_ == StagePickChoose) {
                    draw->DrawImageAtPoint(pickLabel_, at);
                } else if (text) {
                    // The prizes not chosen fade in with the reveal mover and then stay opaque, as
                    // the mover is by then timing the count.
                    text->SetAlpha(stage_ == StagePickReveal ? revealMover_.GetProgress() : 1.0f);
                    text->Draw(nullptr);
                }
            }
        }
    if (!ControlRegistry::IsCollecting() || stage_ != StagePickChoose) return;
    // For the developers' check: each Scatter in view is picked by a click on its cell.
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row) {
            if (!IsSymbolAt(reel, row, T::SymbolScatter)) continue;
            VarnixRect rect;
            GetCellRect(rect, reel, row);
            ControlRegistry::Register(this, "Scatter reel " + std::to_string(reel + 1) + " row " + std::to_string(row),
                                      rect, {scatter, pickLabel_});
        }
}

// Shows the result once PayPick has set prizeOverlay_: the chosen cell on its plain background,
// the others on their Scatter picture, each with the text last set for its reel. The fonts aren't
// touched, so the paid prize stays bright and the rest grey.
void VideoSlotPivarne::DrawReelOverlay() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!prizeOverlay_ || pickReel_ < 0 || !draw) return;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row) {
            if (!IsSymbolAt(reel, row, T::SymbolScatter)) continue;
            const bool chosen = reel == pickReel_ && row == pickRow_;
            draw->DrawImageAtPoint(chosen ? pickBackground_ : textureNames_[TexSymbolFirst + T::SymbolScatter],
                                   layout_.cellCentres[reel][row]);
            if (VarnixTextArea* text = pickTextAreas_[reel].get()) {
                // Set again because the reveal may have left the area partly transparent.
                text->SetAlpha(1.0f);
                text->Draw(nullptr);
            }
        }
}
