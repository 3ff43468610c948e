#pragma once
// DrawPaylines for machines whose lines also pay from reel 5 leftwards (three rows, 25 lines): the
// engine's drawing of the played lines and the shown win, except that a payline win carrying its
// flag byte is drawn mirrored. Its winning reels are walked from reel 5 leftwards, so its pay boxes
// stand on the last `count` reels of the line, and its line image is cut the other way round: the
// end piece on the right (when the image has one there), the gaps between the winning reels, the
// rest of the line left of them, and the crossing lines' parts under the winning middle-row cells.
// Machines that bind it light the same cells with BothWaysWinHighlight.
#include "engine/Varnix2DDrawManager.h"
#include "platform/Clock.h"
#include "slots/video/VideoSlotEnums.h"
#include "slots/video/VideoSlotPaylineOverlay.h"
#include "slots/video/WinRecord.h"

#include <algorithm>
#include <cstdint>
#include <string>

struct BothWaysPaylineLayout {
    // The vertical strips of a three-row line image on the 1024 x 768 basis: strip 0 left of reel
    // 1, strips 1..4 between the reels, strip 5 right of reel 5.
    static constexpr float StripX[6] = {125, 277, 427, 577, 727, 877};
    static constexpr float StripW[6] = {22, 20, 20, 20, 20, 22};
    static constexpr float MarkedLineLeft = 125.0f;   // lines with an end piece on the left
    static constexpr float UnmarkedLineLeft = 147.0f; // lines with an end piece on the right
    static constexpr float CellSquare = 130.0f;
    static constexpr int ThreeRowLines = 25;
};

template <class Base> class BothWaysPaylineDrawing : public Base {
public:
    using Base::Base;

    void DrawPaylines() override {
        const bool shownFlagged = !(this->showPlayedLines_ && this->phase_ == PhaseReady) &&
                                  this->displayedWin_ >= 0 &&
                                  this->displayedWin_ < static_cast<int>(this->wins_.size()) &&
                                  this->wins_[this->displayedWin_].kind == WinKindPayline &&
                                  this->wins_[this->displayedWin_].flag != 0;
        if (!shownFlagged || this->rows_ != 3) {
            Base::DrawPaylines();
            return;
        }
        const WinRecord& win = this->wins_[this->displayedWin_];
        if (this->winDisplayChanged_) {
            uint8_t rgb[3];
            if (VideoSlotPaylineOverlay::WinColour(*this, win, rgb)) this->PaintPayBoxFrame(rgb[0], rgb[1], rgb[2]);
            this->winDisplayChanged_ = 0;
        }
        DrawMirroredPaylineWin(win);
    }

protected:
    // The shown win read from reel 5: the line image's pieces once the boxes have grown, then the
    // pay box and its overlay on each winning cell, reel 5 first.
    void DrawMirroredPaylineWin(const WinRecord& win) {
        using L = BothWaysPaylineLayout;
        constexpr int Reels = Base::MaxReels;
        Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
        if (!draw || win.line < 0 || win.line >= static_cast<int>(this->paylines_.size()) ||
            win.line >= L::ThreeRowLines)
            return;
        const int count = std::clamp<int32_t>(win.count, 0, Reels);
        const float growth =
            std::clamp(static_cast<float>(timeGetTime() - this->lastWinStep_) * 0.005f, 0.0f, 1.0f);
        const std::string& image = this->textureNames_[Base::TexPaylineThreeRowFirst + win.line];
        const float imageWidth = draw->GetTextureWidth(image);
        const float imageHeight = draw->GetTextureHeight(image);

        if (growth >= 1.0f && count > 0 && imageWidth > 0.0f && imageHeight > 0.0f) {
            const float top = this->layout_.paylinePointsThreeRow[win.line].y * 768.0f - imageHeight / 2.0f;
            const bool marked = Base::IsPayBoxOffsetLine(win.line);
            const float left = marked ? L::MarkedLineLeft : L::UnmarkedLineLeft;
            auto piece = [&](float screenX, float width) {
                if (width <= 0.0f) return;
                draw->DrawImageRegion(image, screenX / 1024.0f, top / 768.0f, width / 1024.0f, imageHeight / 768.0f,
                                      (screenX - left) / imageWidth, 0.0f, width / imageWidth, 1.0f);
            };
            // 1. The strips over the winning reels, from the right; the right end piece only when
            //    the image has one there (the unmarked lines).
            for (int k = marked ? 1 : 0; k < count; ++k)
                piece(L::StripX[5 - k], L::StripW[5 - k]);
            // 2. The rest of the line, left of the winning reels.
            if (count < 5) piece(left, L::StripX[5 - count] + L::StripW[5 - count] - left);
            // 3. The parts of the crossing lines that lie under middle-row cells of the winning reels.
            auto square = [&](int reel, float textureX, float textureY) {
                const VarnixPoint centre = this->layout_.cellCentres[reel][2];
                draw->DrawImageRegion(image, centre.x - L::CellSquare / 2.0f / 1024.0f,
                                      centre.y - L::CellSquare / 2.0f / 768.0f, L::CellSquare / 1024.0f,
                                      L::CellSquare / 768.0f, textureX / imageWidth, textureY / imageHeight,
                                      L::CellSquare / imageWidth, L::CellSquare / imageHeight);
            };
            for (int k = 0; k < count; ++k) {
                const int reel = Reels - 1 - k;
                if (win.line == 15 || win.line == 16)
                    square(reel, 150.0f * static_cast<float>(reel), win.line == 15 ? 72.0f : 71.0f);
                else if ((win.line == 21 || win.line == 22) && reel != 2)
                    square(reel, 22.0f + 150.0f * static_cast<float>(reel), win.line == 21 ? 9.0f : 69.0f);
            }
        }
        // 4. The pay box and its overlay on each winning cell, in walk order.
        const float boxW = draw->GetTextureWidth(this->textureNames_[Base::TexPayBox]) / 1024.0f * growth;
        const float boxH = draw->GetTextureHeight(this->textureNames_[Base::TexPayBox]) / 768.0f * growth;
        for (int k = 0; k < count; ++k) {
            const int reel = Reels - 1 - k;
            const int row = std::clamp<int32_t>(this->paylines_[win.line].rows[reel], 0, Base::CellsPerReel - 1);
            const VarnixPoint centre = this->layout_.cellCentres[reel][row];
            for (int tex : {Base::TexPayBox, Base::TexPayBoxOverlay})
                draw->DrawImageRect(this->textureNames_[tex], centre.x - boxW / 2.0f, centre.y - boxH / 2.0f, boxW,
                                    boxH);
        }
    }
};
