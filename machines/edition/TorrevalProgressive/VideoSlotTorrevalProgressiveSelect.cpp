// VideoSlotTorrevalProgressive: the scatter select. Three or more ScatterKings in view let the
// player pick one; its mineral flies into the progress meter of its kind and fills it.
#include "machines/edition/TorrevalProgressive/VideoSlotTorrevalProgressive.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/MovieFrameWait.h"
#include "machines/shared/StandardInGameBonusScreen.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotTorrevalProgressiveTables;

namespace {

const char* const SelectImage = "Torreval/Gfx/SelectScatter.png";
const char* const SelectOverImage = "Torreval/Gfx/SelectScatterMO.png";
constexpr float MineralSpeed = 0.75f;
constexpr int MineralLayer = 12;

} // namespace

bool VideoSlotTorrevalProgressive::CheckInGameBonusTrigger() {
    return CountSymbolOnReels(T::SymbolScatter, false) >= 3;
}

// The number of scatters sets how far into the size table the draw may reach: 3 scatters give
// index 0, 1 or 2, and 4 scatters add index 3. The lower limit of 1 keeps the modulo from dividing
// by zero.
int VideoSlotTorrevalProgressive::DrawSizeIndex(int scatters) {
    // Refills can bring more than five scatters into view: the draw stays within the size table.
    const uint32_t choices = static_cast<uint32_t>(std::clamp(scatters, 1, T::SizeCount));
    return static_cast<int>(RandomUInt32() % choices);
}

// Prepares every cell, hidden rows included: first pictures and states, then the mineral kinds,
// then the amounts. Cells are indexed reel * 6 + row, with the visible rows counted from 1. With
// onBonusScreen false no cell can be picked and nothing shows.
void VideoSlotTorrevalProgressive::SetUpSelectCells(bool onBonusScreen) {
    const int scatters = std::max(1, CountSymbolOnReels(T::SymbolScatter, false));
    const int multiplier = winMultiplier_;
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int row = 0; row < CellsPerReel; ++row) {
            ScatterCell& c = selectCells_[reel * 6 + row];
            const VarnixPoint at = CellPoint(reel, row);
            c.picture.StopEffects();
            c.picture.SetTexture(SelectImage);
            c.picture.SetPositionToPoint(at);
            c.picture.SetScale(1.0f);
            c.picture.SetAlpha(0.0f);
            c.movie.StopEffects();
            // All cells share one movie object. Only the picked cell gets its alpha raised, so the
            // movie appears in one place.
            c.movie.SetBinkVideo(scatterKingMovie_.get());
            c.movie.SetPositionToPoint(at);
            c.movie.SetAlpha(0.0f);
            const bool visible = row >= 1 && row <= rows_;
            if (onBonusScreen && visible && liveReels_[reel].cells[row].symbol == T::SymbolScatter) {
                c.state = CellSelectable;
                c.picture.SetAlpha(1.0f);
            } else {
                c.state = CellInactive;
            }
            // CellKinds covers three rows, so other cells get JackpotGold as a filler and stay out
            // of the shuffle below.
            c.kind = visible && row <= 3 ? T::CellKinds[reel][row - 1] : T::JackpotGold;
        }
    const uint32_t reels = static_cast<uint32_t>(std::clamp(reelCount_, 1, MaxReels));
    const uint32_t rows = static_cast<uint32_t>(std::clamp(rows_, 1, 3));
    // Swapping pairs shuffles the kinds but keeps how many of each the table deals out. A draw of
    // its own for each cell would change that mix. Rows are drawn from 1 up, so row 0 is not
    // touched.
    for (int i = 0; i < 100; ++i) {
        const int a = static_cast<int>(RandomUInt32() % reels);
        const int b = static_cast<int>(RandomUInt32() % rows) + 1;
        const int c = static_cast<int>(RandomUInt32() % reels);
        const int d = static_cast<int>(RandomUInt32() % rows) + 1;
        std::swap(selectCells_[a * 6 + b].kind, selectCells_[c * 6 + d].kind);
    }
    // Amounts come after the shuffle because the factor depends on the kind a cell ends up with.
    // The result is a fraction of a full meter: a size of 0.05, a factor of 1 and a multiplier of
    // 2 would make 0.05 * 1 * 2 * 2 = 0.2, a fifth of the bar.
    for (ScatterCell& c : selectCells_) {
        const int kind = std::clamp(c.kind, 0, T::JackpotKinds - 1);
        c.amount = T::Sizes[DrawSizeIndex(scatters)] * T::KindFactors[kind] * static_cast<float>(multiplier) * 2.0f;
    }
}

void VideoSlotTorrevalProgressive::StartInGameBonus() {
    featureState_ = SelectPicking;
    inGameBonusTotal_ = 0;
    selectedReel_ = selectedRow_ = -1;
    SetUpSelectCells(true);
    if (developerMode_) Platform::LogLine("Dev Mode: Torreval scatter select opened");
    // Under Insta() the first scatter that can be picked is taken, reel by reel and from the top
    // row down; SelectCell returns false for the cells passed over.
    if (Insta()) {
        for (int reel = 0; reel < MaxReels; ++reel)
            for (int row = 1; row <= rows_; ++row)
                if (SelectCell(reel, row)) return;
    }
}

// Accepts one pick per select: the first success moves featureState_ on from SelectPicking, so
// later calls return false. A lit cell counts as well as an unlit one, since hovering changes its
// state. False means that nothing was changed.
bool VideoSlotTorrevalProgressive::SelectCell(int reel, int row) {
    if (featureState_ != SelectPicking || reel < 0 || reel >= MaxReels || row < 1 || row > rows_) return false;
    ScatterCell& picked = selectCells_[reel * 6 + row];
    if (picked.state != CellSelectable && picked.state != CellMouseOver) return false;
    PlayOwn(buttonPressSound_.get());
    featureState_ = SelectRevealing;
    selectedReel_ = reel;
    selectedRow_ = row;
    if (scatterKingMovie_) {
        // Rewinding comes before playing because the movie is shared and may stand at the end of
        // an earlier pick.
        scatterKingMovie_->ShowFrame(0);
        if (!Insta()) scatterKingMovie_->Play(false);
    }
    PlayOwn(scatterSound_.get());
    for (int k = 0; k < Cells; ++k) {
        ScatterCell& c = selectCells_[k];
        if (&c == &picked) continue;
        c.state = CellInactive;
        if (Insta())
            c.picture.SetAlpha(0.0f);
        else if (c.picture.GetAlpha() > 0.0f)
            c.picture.FadeFromTo(c.picture.GetAlpha(), 0.0f, 250);
    }
    picked.state = CellSelected;
    picked.picture.SetAlpha(0.0f);
    picked.movie.SetAlpha(1.0f);
    // Has to follow the alpha of 0 set above: RevealMineral reuses the same picture for the
    // mineral and makes it visible again. Without Insta(), UpdateSelectCells calls it when the
    // movie reaches the reveal frame.
    if (Insta()) RevealMineral(reel * 6 + row);
    return true;
}

// Turns the cell's scatter picture into the mineral. The index splits back into reel and row, so
// 14 is reel 2, row 2. Effects are stopped first, so that one started for the scatter does not go
// on acting on the mineral.
void VideoSlotTorrevalProgressive::RevealMineral(int cellIndex) {
    ScatterCell& c = selectCells_[cellIndex];
    const int kind = std::clamp(c.kind, 0, T::JackpotKinds - 1);
    const VarnixPoint at = CellPoint(cellIndex / 6, cellIndex % 6);
    c.state = CellMineralGrowing;
    c.picture.StopEffects();
    c.picture.SetTexture(T::MineralImages[kind]);
    // The mineral sits 11 pixels left of and 55 pixels above the cell's centre.
    c.picture.SetPosition(at.x - 11.0f / 1024.0f, at.y - 55.0f / 768.0f);
    c.picture.SetAlpha(1.0f);
    if (Insta())
        c.picture.SetScale(1.0f);
    else
        c.picture.ScaleFromTo(0.0f, 1.0f, 750);
    if (developerMode_)
        Platform::LogLine(std::string("Dev Mode: Torreval mineral ") + T::JackpotNames[kind] + " " +
                          std::to_string(c.amount));
}

// Moves the picked cell through selected, growing, flying, shrinking and done. A cell takes one
// step per call at most, even under Insta(): there SelectCell has already revealed the mineral,
// and three calls bring it to done. Cells in other states only have their effects updated.
void VideoSlotTorrevalProgressive::UpdateSelectCells() {
    for (int k = 0; k < Cells; ++k) {
        ScatterCell& c = selectCells_[k];
        c.picture.Update();
        c.movie.Update();
        const int kind = std::clamp(c.kind, 0, T::JackpotKinds - 1);
        switch (c.state) {
        case CellSelected: {
            // The mineral shows at the movie's frame 32, or at once when the movie does not play.
            if (Insta() || MovieReachedFrameOrStopped(scatterKingMovie_.get(), ScatterRevealFrame)) RevealMineral(k);
            break;
        }
        case CellMineralGrowing:
            if (Insta() || c.picture.GetScaleProgress() >= 1.0f) {
                c.state = CellMineralFlying;
                // The flight ends at the centre of the kind's meter. MeterRects holds pixels as x,
                // y, width and height: x 100 and width 142 give (100 + 71) / 1024, about 0.167.
                const float* r = T::MeterRects[kind];
                const float tx = (r[0] + r[2] / 2.0f) / 1024.0f;
                const float ty = (r[1] + r[3] / 2.0f) / 768.0f;
                if (Insta())
                    c.picture.SetPosition(tx, ty);
                else
                    c.picture.MoveToAtSpeed(tx, ty, MineralSpeed);
            }
            break;
        case CellMineralFlying:
            if (Insta() || !c.picture.IsMoving()) {
                c.state = CellMineralShrinking;
                if (Insta()) {
                    c.picture.SetScale(0.0f);
                    c.movie.SetAlpha(0.0f);
                } else {
                    c.picture.ScaleFromTo(c.picture.GetScale(), 0.0f, 250);
                    c.movie.FadeFromTo(c.movie.GetAlpha(), 0.0f, 250);
                }
            }
            break;
        case CellMineralShrinking:
            if (Insta() || c.picture.GetScaleProgress() >= 1.0f) {
                // The state changes in the same step that adds the progress, so the amount is
                // credited exactly once.
                c.state = CellDone;
                AddProgress(kind, static_cast<double>(c.amount));
            }
            break;
        default:
            break;
        }
    }
}

void VideoSlotTorrevalProgressive::UpdateInGameBonusScreen() {
    // The developer's insta-spin switched on while the select waits: it picks at once.
    if (featureState_ == SelectPicking && Insta()) {
        for (int reel = 0; reel < MaxReels && featureState_ == SelectPicking; ++reel)
            for (int row = 1; row <= rows_; ++row)
                if (SelectCell(reel, row)) break;
    }
    if (featureState_ == SelectPicking) {
        // Hover: a selectable scatter under the mouse lights up.
        const VarnixPoint mouse = GetMousePosition();
        for (int reel = 0; reel < MaxReels; ++reel)
            for (int row = 1; row <= rows_; ++row) {
                ScatterCell& c = selectCells_[reel * 6 + row];
                if (c.state != CellSelectable && c.state != CellMouseOver) continue;
                VarnixRect rect;
                GetCellRect(rect, reel, row);
                const bool over = IsPointInRect(mouse.x, mouse.y, rect.x, rect.y, rect.width, rect.height);
                // The texture and the sound change only when the mouse enters or leaves, as the
                // state remembers the last result. Otherwise the sound would start again on every
                // frame of a hover.
                if (over && c.state == CellSelectable) {
                    c.state = CellMouseOver;
                    c.picture.SetTexture(SelectOverImage);
                    PlayOwn(mouseOverSound_.get());
                } else if (!over && c.state == CellMouseOver) {
                    c.state = CellSelectable;
                    c.picture.SetTexture(SelectImage);
                }
            }
    }
    // The cells are updated before the checks below, so a mineral that finishes in this call has
    // already set its meter moving when AreProgressMetersMoving is asked.
    UpdateSelectCells();
    if (scatterKingMovie_) scatterKingMovie_->Update();
    UpdateProgressMeters();
    if (featureState_ == SelectRevealing) {
        bool moving = false;
        // The range test relies on the growing, flying and shrinking states being declared next to
        // each other in that order; a state added between them would count as moving.
        for (const ScatterCell& c : selectCells_)
            if (c.state == CellSelected || (c.state >= CellMineralGrowing && c.state <= CellMineralShrinking))
                moving = true;
        if (!moving && !(scatterKingMovie_ && scatterKingMovie_->IsPlaying())) featureState_ = SelectFilling;
    }
    // Not an else branch: when the meter is set directly, as under Insta(), revealing and filling
    // can both end in one call. The state goes idle before the screen is closed.
    if (featureState_ == SelectFilling && !AreProgressMetersMoving()) {
        featureState_ = FeatureIdle;
        if (developerMode_) Platform::LogLine("Dev Mode: Torreval scatter select done");
        EndInGameBonusScreen();
    }
}

// Pictures and movies go in two passes, so a movie is drawn after the pictures of all cells. A
// mineral gets MineralLayer because it leaves its cell and crosses others on its way to the meter.
void VideoSlotTorrevalProgressive::DrawSelectCells() {
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int row = 1; row <= rows_ && row < CellsPerReel; ++row) {
            ScatterCell& c = selectCells_[reel * 6 + row];
            if (c.picture.GetAlpha() <= 0.0f) continue;
            const bool mineral = c.state >= CellMineralGrowing && c.state <= CellMineralShrinking;
            c.picture.Draw(mineral ? MineralLayer : -1);
        }
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int row = 1; row <= rows_ && row < CellsPerReel; ++row) {
            ScatterCell& c = selectCells_[reel * 6 + row];
            if (c.movie.GetAlpha() > 0.0f && c.movie.GetBinkVideo()) c.movie.Draw();
        }
}

void VideoSlotTorrevalProgressive::DrawInGameBonusScreen() {
    DrawStandardInGameBonusScreen(*this);
    DrawSelectCells();
    if (!ControlRegistry::IsCollecting() || Insta() || featureState_ != SelectPicking) return;
    // For the developers' check that every control is seen: each scatter that can be picked (a
    // click picks the one the pointer lights).
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int row = 1; row <= rows_ && row < CellsPerReel; ++row) {
            const ScatterCell& c = selectCells_[reel * 6 + row];
            if (c.state != CellSelectable && c.state != CellMouseOver) continue;
            VarnixRect rect;
            GetCellRect(rect, reel, row);
            // The reel is counted from 0 and the row already from 1, so reel 2, row 3 is
            // registered as "Scatter 3-3".
            ControlRegistry::Register(this, "Scatter " + std::to_string(reel + 1) + "-" + std::to_string(row), rect,
                                      {SelectImage, SelectOverImage});
        }
}

void VideoSlotTorrevalProgressive::DrawReelOverlay() {
    // DrawInGameBonusScreen draws the cells itself; on other screens this lets pictures that are
    // still fading out finish.
    if (screen_ != ScreenInGameBonus) DrawSelectCells();
}
