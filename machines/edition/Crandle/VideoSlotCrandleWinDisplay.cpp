// VideoSlotCrandle: the drawing of a payline win paid from the right during both-ways spins. Its
// winning reels are walked from reel 5 leftwards and the line image is cut the other way round:
// the end piece on the right (when the image has one there), the gaps between the winning reels
// and the rest of the line left of them, with the pay boxes on the winning cells.
#include "machines/edition/Crandle/VideoSlotCrandle.h"

#include "engine/Varnix2DDrawManager.h"
#include "platform/Clock.h"
#include "slots/video/VideoSlotPaylineOverlay.h"

#include <algorithm>

namespace {

// The vertical strips of a three-row line image on the 1024 x 768 basis: strip 0 left of reel 1,
// strips 1..4 between the reels, strip 5 right of reel 5.
const float StripX[6] = {125, 277, 427, 577, 727, 877};
const float StripW[6] = {22, 20, 20, 20, 20, 22};
constexpr float MarkedLineLeft = 125.0f;   // lines with an end piece on the left
constexpr float UnmarkedLineLeft = 147.0f; // lines with an end piece on the right
constexpr float CellSquare = 130.0f;

} // namespace

void VideoSlotCrandle::DrawPaylines() {
    const bool shownFlagged = !(showPlayedLines_ && phase_ == PhaseReady) && displayedWin_ >= 0 &&
                              displayedWin_ < static_cast<int>(wins_.size()) &&
                              wins_[displayedWin_].kind == WinKindPayline && wins_[displayedWin_].flag != 0;
    if (!shownFlagged || rows_ != 3) {
        VideoSlotMachine::DrawPaylines();
        return;
    }
    const WinRecord& win = wins_[displayedWin_];
    if (winDisplayChanged_) {
        uint8_t rgb[3];
        if (VideoSlotPaylineOverlay::WinColour(*this, win, rgb)) PaintPayBoxFrame(rgb[0], rgb[1], rgb[2]);
        winDisplayChanged_ = 0;
    }
    DrawMirroredPaylineWin(win);
}

void VideoSlotCrandle::DrawMirroredPaylineWin(const WinRecord& win) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || win.line < 0 || win.line >= static_cast<int>(paylines_.size()) || win.line >= 25) return;
    const int count = std::clamp<int32_t>(win.count, 0, MaxReels);
    const float growth = std::clamp(static_cast<float>(timeGetTime() - lastWinStep_) * 0.005f, 0.0f, 1.0f);
    const std::string& image = textureNames_[TexPaylineThreeRowFirst + win.line];
    const float imageWidth = draw->GetTextureWidth(image);
    const float imageHeight = draw->GetTextureHeight(image);

    if (growth >= 1.0f && count > 0 && imageWidth > 0.0f && imageHeight > 0.0f) {
        const float top = layout_.paylinePointsThreeRow[win.line].y * 768.0f - imageHeight / 2.0f;
        const bool marked = IsPayBoxOffsetLine(win.line);
        const float left = marked ? MarkedLineLeft : UnmarkedLineLeft;
        auto piece = [&](float screenX, float width) {
            if (width <= 0.0f) return;
            draw->DrawImageRegion(image, screenX / 1024.0f, top / 768.0f, width / 1024.0f, imageHeight / 768.0f,
                                  (screenX - left) / imageWidth, 0.0f, width / imageWidth, 1.0f);
        };
        // 1. The strips over the winning reels, from the right; the right end piece only when the
        //    image has one there (the unmarked lines).
        for (int k = marked ? 1 : 0; k < count; ++k)
            piece(StripX[5 - k], StripW[5 - k]);
        // 2. The rest of the line, left of the winning reels.
        if (count < 5) piece(left, StripX[5 - count] + StripW[5 - count] - left);
        // 3. The parts of the crossing lines that lie under middle-row cells of the winning reels.
        auto square = [&](int reel, float textureX, float textureY) {
            const VarnixPoint centre = layout_.cellCentres[reel][2];
            draw->DrawImageRegion(image, centre.x - CellSquare / 2.0f / 1024.0f, centre.y - CellSquare / 2.0f / 768.0f,
                                  CellSquare / 1024.0f, CellSquare / 768.0f, textureX / imageWidth,
                                  textureY / imageHeight, CellSquare / imageWidth, CellSquare / imageHeight);
        };
        for (int k = 0; k < count; ++k) {
            const int reel = 4 - k;
            if (win.line == 15 || win.line == 16)
                square(reel, 150.0f * static_cast<float>(reel), win.line == 15 ? 72.0f : 71.0f);
            else if ((win.line == 21 || win.line == 22) && reel != 2)
                square(reel, 22.0f + 150.0f * static_cast<float>(reel), win.line == 21 ? 9.0f : 69.0f);
        }
    }
    // 4. The pay box and its overlay on each winning cell, in walk order.
    const float boxW = draw->GetTextureWidth(textureNames_[TexPayBox]) / 1024.0f * growth;
    const float boxH = draw->GetTextureHeight(textureNames_[TexPayBox]) / 768.0f * growth;
    for (int k = 0; k < count; ++k) {
        const int reel = 4 - k;
        const int row = std::clamp<int32_t>(paylines_[win.line].rows[reel], 0, CellsPerReel - 1);
        const VarnixPoint centre = layout_.cellCentres[reel][row];
        for (int tex : {TexPayBox, TexPayBoxOverlay})
            draw->DrawImageRect(textureNames_[tex], centre.x - boxW / 2.0f, centre.y - boxH / 2.0f, boxW, boxH);
    }
}
