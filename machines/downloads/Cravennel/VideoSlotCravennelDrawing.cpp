// VideoSlotCravennel: the Puffer Bonus screen and the Bubble Spins over the reels.
#include "machines/downloads/Cravennel/VideoSlotCravennel.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/StandardInGameBonusScreen.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotCravennelTables;

namespace {

// Screen coordinates run from 0 to 1, as the backdrop's 0, 0, 1, 1 shows. The body, the fins and
// the burst picture share this one size, so they line up when drawn at the same corner.
constexpr float PufferWidth = 0.3375f;
constexpr float PufferHeight = 0.41f;

// Must build the same names as CravennelImage in the loading code, since textures are loaded,
// drawn and released by name.
std::string CravennelArt(const std::string& name) {
    return std::string(VideoSlotCravennel::ImageFolder) + name;
}

// x and y are the top left corner, and the picture is stretched to w by h. Without a draw manager
// nothing is drawn.
void DrawCravennelRect(const std::string& name, float x, float y, float w, float h, float alpha = 1.0f) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    draw->DrawImageRect(CravennelArt(name), x, y, w, h, &options);
}

// x and y are the middle of the picture and no size is passed, unlike DrawCravennelRect.
void DrawCravennelCentred(const std::string& name, float x, float y, float alpha = 1.0f) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    draw->DrawImage(CravennelArt(name), x, y, &options);
}

// The colour is set again on each call, before the draw. A text area that does not exist is
// skipped.
void DrawGreenText(VarnixTextArea* area, const std::string& text) {
    if (!area) return;
    area->SetTextColour(VarnixColour{0.0f, 1.0f, 0.0f, 1.0f});
    area->SetText(text);
    area->Draw(nullptr);
}

// Share of span that has passed, capped at 1: 250 of 1000 ms gives 0.25, 1500 gives 1. span must
// not be 0, or the division has no usable result.
float Ramp(uint32_t elapsed, uint32_t span) {
    return std::min(static_cast<float>(elapsed) / static_cast<float>(span), 1.0f);
}

} // namespace

// Paints from back to front, so the order of the calls decides what covers what. Puffer positions,
// steps and flags are read here and changed by UpdatePuffers and StepSelectedPuffer.
void VideoSlotCravennel::DrawBonusGameScreen() {
    const uint32_t now = timeGetTime();
    DrawCravennelRect("PufferBonus/PufferBonusBack.jpg", 0.0f, 0.0f, 1.0f, 1.0f);
    if (bonusState_ == PufferPick)
        DrawCravennelCentred("PufferBonus/SelectaFish.jpg", T::PickPromptPosition[0], T::PickPromptPosition[1]);
    for (int i = 0; i < T::PufferCount; ++i) {
        const PufferRecord& p = puffers_[i];
        // burst is set for T::PufferPopMs after the last step; UpdatePuffers then clears it and
        // sets popped, from which point the puffer is no longer drawn.
        if (p.burst) {
            DrawCravennelRect("PufferBonus/PufferBurst.png", p.x, p.y, PufferWidth, PufferHeight);
            continue;
        }
        if (p.popped) continue;
        // Body and fins use the same frame number, so the fins fit the puffer at its present size.
        const std::string frame = FormatTwoDigits(PufferFrame(p.steps));
        DrawCravennelRect("PufferBonus/Puffer/Puffer." + frame + ".png", p.x, p.y, PufferWidth, PufferHeight);
        // One turn of finFrame shows Fins2, Fins1, Fins2 and then no fins; the null entry is that
        // last phase. The mask keeps the index within the four entries.
        static const char* const fins[4] = {"Fins2", "Fins1", "Fins2", nullptr};
        if (const char* fin = fins[p.finFrame & 3])
            DrawCravennelRect(std::string("PufferBonus/") + fin + "/" + fin + "." + frame + ".png", p.x, p.y, PufferWidth,
                              PufferHeight);
    }
    if (bonusState_ == PufferBurst) {
        // The collect prompt over the puffer that burst, fading in over a second.
        int burst = 0;
        // A puffer of size 3 bursts at step 6, so popped together with steps equal to twice the
        // size marks the one that ended the game. If none matched, the prompt would go over puffer
        // 0.
        for (int i = 0; i < T::PufferCount; ++i)
            if (puffers_[i].popped && puffers_[i].steps == 2 * puffers_[i].size) burst = i;
        // The offsets come close to half of PufferWidth and PufferHeight (0.169 and 0.205), which
        // puts the prompt about the middle of the puffer. UpdatePuffers restarts bonusTimer_ as it
        // sets PufferBurst, so the fade begins at 0.
        DrawCravennelCentred("PufferBonus/Collect.png", puffers_[burst].x + 0.166015625f, puffers_[burst].y + 0.20572917f,
                             Ramp(now - bonusTimer_, 1000));
    }
    const std::string bubble = CravennelArt("Bubble.png");
    burstBubbles_.Draw(bubble, now);
    if (bonusWinText_) {
        // Set anew each frame because the total grows while a puffer inflates.
        bonusWinText_->SetText(std::to_string(bonusGameTotal_));
        bonusWinText_->Draw(nullptr);
    }
    // Drawn last, so the streams rise in front of the puffers, the prompts and the win.
    for (const CravennelBubbleSet& stream : streamBubbles_)
        stream.Draw(bubble, now);
    RegisterPufferControls();
}

// Mirrors OnPufferInput, so what is registered is what a click would act on: nothing while a
// puffer inflates. With insta-spin or auto play in developer mode, UpdateBonusGameScreen plays the
// game out without clicks, so nothing is registered.
void VideoSlotCravennel::RegisterPufferControls() {
    if (!ControlRegistry::IsCollecting() || !IsBonusRunning() || (developerMode_ && (instaSpin_ || autoPlay_))) return;
    // While picking, each puffer not yet burst (one stopped part way may be picked again); once one
    // has burst, the bonus is collected at a click anywhere.
    if (bonusState_ == PufferPick) {
        for (int i = 0; i < T::PufferCount; ++i) {
            const PufferRecord& p = puffers_[i];
            if (p.popped) continue;
            // The same fixed rectangles that PufferUnderPointer tests; they do not follow the
            // bobbing.
            const float* r = T::PufferHitRects[i];
            ControlRegistry::Register(
                this, "Puffer " + std::to_string(i + 1), VarnixRect{r[0], r[1], r[2], r[3]},
                CravennelArt("PufferBonus/Puffer/Puffer." + FormatTwoDigits(PufferFrame(p.steps)) + ".png"));
        }
    } else if (bonusState_ == PufferBurst) {
        ControlRegistry::Register(this, "Collect", VarnixRect{0.0f, 0.0f, 1.0f, 1.0f},
                                  CravennelArt("PufferBonus/Collect.png"));
    }
}

// Draws reels 1 to 3 of the bubble game at the main layout's cell centres. Each reel has
// T::RowCount visible cells plus one above and one below, which come into view as the reel
// scrolls.
void VideoSlotCravennel::DrawBubbleReels() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const uint32_t now = timeGetTime();
    ReelWindow window;
    window.cellWidth = 130.0f / PixelBasisWidth;
    window.cellHeight = 130.0f / PixelBasisHeight;
    const float half = window.cellHeight / 2.0f;
    // The window runs from the lower edge of the cell above the rows to the upper edge of the cell
    // below them: half a cell, 65 basis pixels, in from each of those centres. Column 0 stands for
    // all the reels.
    window.top = layout_.cellCentres[0][0].y + half;
    window.bottom = layout_.cellCentres[0][T::RowCount + 1].y - half;
    const float shake = bonusState_ == BubblesShake ? BubbleShakeOffset(now - bonusTimer_) : 0.0f;
    for (int r = 1; r <= 3; ++r) {
        const ReelState& reel = bubbleReels_[r];
        for (int c = 0; c <= T::RowCount + 1; ++c) {
            const ReelCell& cell = reel.cells[c];
            // The range check must come before the symbol is used as an index into textureNames_.
            if (cell.state == CellHidden || cell.symbol < 0 || cell.symbol >= SymbolCount) continue;
            if (cell.state == CellAnimated) {
                DrawSymbolAnimation(cell.symbol, r, c);
                continue;
            }
            const std::string& image = textureNames_[TexSymbolFirst + cell.symbol];
            const float x = layout_.cellCentres[r][c].x;
            // scrollOffset moves a whole reel, while the shake moves just the cells at rest in
            // CellShown.
            const float y = layout_.cellCentres[r][c].y + reel.scrollOffset + (cell.state == CellShown ? shake : 0.0f);
            if (cell.state == CellFadingIn || cell.state == CellFadingOut) {
                // A duration of 0 or less counts as finished, which also keeps Ramp from dividing
                // by 0. At 125 of 500 ms a cell fading in has alpha 0.25 and one fading out 0.75.
                const float done =
                    cell.stateDuration > 0 ? Ramp(now - cell.stateStart, static_cast<uint32_t>(cell.stateDuration)) : 1.0f;
                Varnix2DDrawOptions options;
                options.alpha = cell.state == CellFadingIn ? done : 1.0f - done;
                draw->DrawImage(image, x, y, &options);
                continue;
            }
            // Cut to the reel window as the main reels are.
            DrawCellInWindow(image, x, y, window);
        }
    }
}

void VideoSlotCravennel::DrawBubblePrizesAndSelector() {
    const uint32_t since = timeGetTime() - bonusTimer_;
    // The prizes over the middle cells: the menu's, and those the picked symbol wins.
    const int32_t picked = GetBubbleCell(bubblePickReel_, bubblePickRow_);
    for (int reel = 1; reel <= 3; ++reel)
        for (int row = 1; row <= 3; ++row) {
            const int32_t symbol = GetBubbleCell(reel, row);
            // Same order as LoadStep creates them, reel by reel: reel 2, row 3 is index 5.
            VarnixTextArea* value = bubbleValueTexts_[(reel - 1) * 3 + (row - 1)].get();
            // The menu shows all nine prizes. The result shows those on cells matching the picked
            // symbol, and none if that is T::SymbolPlus3.
            const bool showPrize = bonusState_ == BubblesMenu ||
                                   (bonusState_ == BubblesResult && picked != T::SymbolPlus3 && symbol == picked);
            if (value && showPrize) {
                // Widened before the multiplication, so a large prize times a large bet does not
                // overflow 32 bits.
                value->SetText(std::to_string(static_cast<int64_t>(GetBubblePrize(symbol)) * betPerLine_));
                Varnix2DDrawOptions options;
                options.alpha = Ramp(since, 500);
                value->Draw(&options);
            }
        }
    // The selector over the cell under the pointer while spinning, over the picked cell after.
    int selReel = bubblePickReel_, selRow = bubblePickRow_;
    // While stopping and in the result the picked cell is marked. While spinning this starts
    // false, so a pointer outside the nine cells leaves no selector.
    bool selector = bonusState_ == BubblesStopping || bonusState_ == BubblesResult;
    if (bonusState_ == BubblesSpinning) {
        const VarnixPoint p = GetMousePosition();
        for (int reel = 1; reel <= 3; ++reel)
            for (int row = 1; row <= 3; ++row) {
                VarnixRect rect{};
                GetCellRect(rect, reel, row);
                if (IsPointInRect(p.x, p.y, rect.x, rect.y, rect.width, rect.height)) {
                    selReel = reel;
                    selRow = row;
                    selector = true;
                }
            }
    }
    if (selector) {
        VarnixRect rect{};
        GetCellRect(rect, selReel, selRow);
        DrawCravennelRect("BubbleBonus/SymbolSelector.png", rect.x, rect.y, 0.134765625f, 0.1796875f);
    }
    if (!ControlRegistry::IsCollecting() || bonusState_ != BubblesSpinning ||
        (developerMode_ && (instaSpin_ || autoPlay_)))
        return;
    // For the developers' check that every control is seen: while the bubble reels spin, each
    // middle cell stops them at a click and picks its symbol.
    for (int reel = 1; reel <= 3; ++reel)
        for (int row = 1; row <= 3; ++row) {
            // The symbol may be out of range, in which case the control is registered with an
            // empty picture name instead of reading outside textureNames_.
            const int32_t symbol = bubbleReels_[reel].cells[row].symbol;
            VarnixRect rect{};
            GetCellRect(rect, reel, row);
            ControlRegistry::Register(this, "Bubble " + std::to_string(reel) + "-" + std::to_string(row), rect,
                                      symbol >= 0 && symbol < SymbolCount ? textureNames_[TexSymbolFirst + symbol]
                                                                          : std::string());
        }
}

// Also draws the engine's other in-game bonuses by handing over to the standard screen. For the
// Bubble Spins the layers are called one by one, so that the bubble reels come between the main
// symbols and the overlays.
void VideoSlotCravennel::DrawInGameBonusScreen() {
    if (!IsBubbleSpinsRunning()) {
        DrawStandardInGameBonusScreen(*this);
        return;
    }
    // The case under the Bubble Spins, and the main reels fading out.
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    DrawStatusTexts();
    DrawReelSymbols();
    // The bubble reels, the prizes over them, the selector and the spin's result.
    DrawBubbleReels();
    DrawBubblePrizesAndSelector();
    if (bonusState_ == BubblesResult) DrawGreenText(winText_.get(), GetBubbleResultText());
    // The case's own text areas are borrowed here: the free spin text for the spins left and the
    // status text for the total.
    DrawGreenText(freeSpinWinText_.get(), "Spins:" + std::to_string(bubbleSpinsLeft_));
    DrawGreenText(statusText_.get(), "Total:" + std::to_string(inGameBonusTotal_));
    // The prompts beside the reels.
    const uint32_t since = timeGetTime() - bonusTimer_;
    // Fully shown except during the two fades: halfway through T::BubbleFadeMs both give 0.5, one
    // rising and one falling.
    float prompt = 1.0f;
    if (bonusState_ == BubblesFadeIn) prompt = Ramp(since, T::BubbleFadeMs);
    if (bonusState_ == BubblesFadeOut) prompt = 1.0f - Ramp(since, T::BubbleFadeMs);
    DrawCravennelCentred("BubbleBonus/BonusPromptL.jpg", 0.20703125f, 0.33203125f, prompt);
    DrawCravennelCentred("BubbleBonus/BonusPromptR.jpg", 0.79296875f, 0.33203125f, prompt);
    // Over them all, the case's overlays and panels, then the bubbles over the reels and the spin's
    // own bubbles (DrawForeground).
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
}
