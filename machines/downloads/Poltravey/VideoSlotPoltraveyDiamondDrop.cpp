// VideoSlotPoltravey: the wild diamond drop on screen 2. A wild in rows 1..3 drops a diamond down its
// reel: the cells below become wilds (the scatter and the Bonus symbol stay), the wilds below become
// doubling wilds. The movie plays once; from its frame 33 the overlays fade in over 1.5 s, and a
// second after the movie's last frame the turned cells are shown and the spin is paid with them.
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixSample.h"
#include "machines/downloads/Poltravey/VideoSlotPoltravey.h"
#include "machines/shared/MovieFrameWait.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <cstring>
#include <vector>

namespace T = VideoSlotPoltraveyTables;

// Works out, plays and ends the wild diamond drop, keeping the cells it will turn apart from the
// cells already turned. ComputeDiamondCells fills the first group from the landed symbols, and
// ShowDroppedCells copies them to the shown sets that line evaluation reads; the reels' own
// symbols stay unchanged. In normal play StartInGameBonus computes, UpdateInGameBonusScreen waits
// for movie and fade, and EndDiamondDropAtOnce shows the cells and has the spin evaluated. Pricing
// stops, developer play with features off and leaving after free spins compute and show in one
// step without the movie. Clearing empties both groups and rewinds the fade.
void VideoSlotPoltravey::ClearDiamondCells() {
    std::memset(diamondCells_, 0, sizeof(diamondCells_));
    std::memset(droppedWildCells_, 0, sizeof(droppedWildCells_));
    std::memset(doubleWildCells_, 0, sizeof(doubleWildCells_));
    std::memset(shownWildCells_, 0, sizeof(shownWildCells_));
    std::memset(shownDoubleWildCells_, 0, sizeof(shownDoubleWildCells_));
    overlayFade_.SetPosition(0.0f, 0.0f);
    overlayFadeStarted_ = 0;
}

// Row 4 is left out because no visible cell lies below it to turn. The test reads landed symbols,
// which a drop does not rewrite, so asking again after a drop gives the same answer.
bool VideoSlotPoltravey::CheckInGameBonusTrigger() {
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= 3; ++row)
            if (liveReels_[reel].cells[row].symbol == T::SymbolWild) return true;
    return false;
}

void VideoSlotPoltravey::ComputeDiamondCells() {
    ClearDiamondCells();
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        const ReelCell* cells = liveReels_[reel].cells;
        int diamond = 0;
        // The search stops at the topmost wild, so a reel has at most one diamond and any lower
        // wild is a cell to be doubled.
        for (int row = 1; row <= 3 && diamond == 0; ++row)
            if (cells[row].symbol == T::SymbolWild) diamond = row;
        if (diamond == 0) continue;
        // The diamond's own cell joins neither turned set, so it still reads as the plain wild
        // that landed there.
        diamondCells_[reel][diamond] = 1;
        // Each lower cell is judged by its landed symbol. With wild, X, wild, scatter in rows 1 to
        // 4, the diamond is in row 1, row 2 turns wild, row 3 turns doubling and row 4 stays a
        // scatter.
        for (int row = diamond + 1; row <= T::RowCount; ++row) {
            const int symbol = cells[row].symbol;
            if (symbol == T::SymbolWild)
                doubleWildCells_[reel][row] = 1;
            else if (symbol != T::SymbolScatter && symbol != T::SymbolBonus)
                droppedWildCells_[reel][row] = 1;
        }
    }
}

// Prices a set of stops with their drop, then puts back the cell sets and fade of the spin on
// screen. The copies are needed because ClearDiamondCells and the trial drop overwrite all five
// sets and the fade.
int64_t VideoSlotPoltravey::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    CellSet kept[5];
    std::memcpy(kept[0], diamondCells_, sizeof(CellSet));
    std::memcpy(kept[1], droppedWildCells_, sizeof(CellSet));
    std::memcpy(kept[2], doubleWildCells_, sizeof(CellSet));
    std::memcpy(kept[3], shownWildCells_, sizeof(CellSet));
    std::memcpy(kept[4], shownDoubleWildCells_, sizeof(CellSet));
    const MoveableItem keptFade = overlayFade_;
    const uint8_t keptFadeStarted = overlayFadeStarted_;
    const int length = StripLength();
    // Must be set before the reels move, since MoveReelToStop mirrors rows for pricing only while
    // this flag is up.
    pricingStops_ = true;
    for (int r = 0; r < MaxReels; ++r)
        MoveReelToStop(r, ((stops[r] - 1) % length + length) % length);
    ClearDiamondCells();
    if (CheckInGameBonusTrigger()) {
        ComputeDiamondCells();
        ShowDroppedCells();
    }
    // The drop has to be shown by now so that the lines are priced with the turned cells.
    const int64_t won = Base::EvaluateStops(stops, betPerLine, lines);
    pricingStops_ = false;
    std::memcpy(diamondCells_, kept[0], sizeof(CellSet));
    std::memcpy(droppedWildCells_, kept[1], sizeof(CellSet));
    std::memcpy(doubleWildCells_, kept[2], sizeof(CellSet));
    std::memcpy(shownWildCells_, kept[3], sizeof(CellSet));
    std::memcpy(shownDoubleWildCells_, kept[4], sizeof(CellSet));
    overlayFade_ = keptFade;
    overlayFadeStarted_ = keptFadeStarted;
    return won;
}

void VideoSlotPoltravey::OnReelsStopped() {
    // With features off no drop screen follows, so the cells are turned before Base handles the
    // stopped reels.
    if (developerMode_ && featuresOff_) {
        ClearDiamondCells();
        if (CheckInGameBonusTrigger()) {
            ComputeDiamondCells();
            ShowDroppedCells();
        }
    }
    Base::OnReelsStopped();
}

// Applies the rule of ComputeDiamondCells to a bare column, writing symbols instead of flags; the
// two must stay in step or the computed payback would differ from play. Index 0 is the cell above
// the window, so {a, b, 11, c, 11} becomes {a, b, 11, 11, 13}. A column shorter than the window is
// handled up to its end.
void VideoSlotPoltravey::DiamondDropColumn(int, int, std::vector<int32_t>& column) {
    size_t diamond = 0;
    for (size_t row = 1; row <= 3 && row < column.size() && diamond == 0; ++row)
        if (column[row] == T::SymbolWild) diamond = row;
    if (diamond == 0) return;
    for (size_t row = diamond + 1; row <= static_cast<size_t>(T::RowCount) && row < column.size(); ++row) {
        int32_t& symbol = column[row];
        if (symbol == T::SymbolWild)
            symbol = T::SymbolDoubleWild;
        else if (symbol != T::SymbolScatter && symbol != T::SymbolBonus)
            symbol = T::SymbolWild;
    }
}

// From here on the lines read the turned cells as wilds. The diamond's cell needs no copy, being a
// wild already.
void VideoSlotPoltravey::ShowDroppedCells() {
    std::memcpy(shownWildCells_, droppedWildCells_, sizeof(shownWildCells_));
    std::memcpy(shownDoubleWildCells_, doubleWildCells_, sizeof(shownDoubleWildCells_));
}

void VideoSlotPoltravey::StartInGameBonus() {
    diamondDropRunning_ = 1;
    // Computed but not shown yet: the shown sets stay empty until the drop ends.
    ComputeDiamondCells();
    overlayFade_.SetPosition(0.0f, 0.0f);
    overlayFadeStarted_ = 0;
    if (diamondDropMovie_) {
        diamondDropMovie_->ShowFrame(0);
        diamondDropMovie_->Play(false);
    }
    PlayOwnSound(wildSample_.get(), "wild");
    // Without a movie the closing hold is counted from here; a playing movie restarts the timer on
    // each update.
    stateTimer_ = timeGetTime();
    if (developerMode_) Platform::LogLine("Dev Mode: Poltravey diamond drop");
}

// Has to run before the spin is evaluated, because evaluation reads the shown sets. The saved
// record's flag is dropped as the record is added, so a later drop cannot list it twice.
void VideoSlotPoltravey::FinishDiamondDrop() {
    ShowDroppedCells();
    if (hasSavedFreeSpinWin_) {
        // The free spins' summary, kept through the drop, shown again before the spin is paid.
        hasSavedFreeSpinWin_ = false;
        AddWin(savedFreeSpinWin_);
    }
}

void VideoSlotPoltravey::UpdateInGameBonusScreen() {
    if (!diamondDropRunning_) return;
    // Sampled before the movie is advanced, so the update in which it ends still restarts the
    // timer and the hold is measured from that moment.
    const bool playing = diamondDropMovie_ && diamondDropMovie_->IsPlaying();
    // The overlays start to fade in at frame 33, or once the movie cannot show it.
    if (!overlayFadeStarted_ && MovieReachedFrameOrStopped(diamondDropMovie_.get(), T::OverlayFadeFrame)) {
        overlayFadeStarted_ = 1;
        overlayFade_.SetPosition(0.0f, 0.0f);
        overlayFade_.MoveTo(1.0f, 0.0f, T::OverlayFadeMs);
    }
    if (overlayFadeStarted_) overlayFade_.Update();
    if (playing) {
        diamondDropMovie_->Update();
        stateTimer_ = timeGetTime();
        return;
    }
    // The developer's insta-spin and auto play do not wait for the drop.
    const bool atOnce = developerMode_ && (instaSpin_ || autoPlay_);
    // The fade and the hold must both be over. If the movie ends 0.2 s after the 1.5 s fade began,
    // the fade needs another 1.3 s and outlasts the one-second hold; if it ends later than the
    // fade, the hold decides.
    if (!atOnce && (overlayFade_.GetProgress() < 1.0f || GetTimeInState() <= T::DropEndHoldMs)) return;
    EndDiamondDropAtOnce();
}

void VideoSlotPoltravey::EndDiamondDropAtOnce() {
    // Lowered before the evaluation so that PlayOwedFeatureAtOnce does not find this drop still
    // running and end it again.
    diamondDropRunning_ = 0;
    FinishDiamondDrop();
    EndInGameBonusScreen();
}

void VideoSlotPoltravey::EndInGameBonusScreen() {
    // No bonus game on this machine: back to the reels and the spin paid with the turned cells.
    screen_ = ScreenReels;
    EnableGroup(inGameBonusInput_.get(), false);
    // Relies on FinishDiamondDrop having shown the cells; otherwise the spin would be paid on the
    // landed symbols.
    EvaluateSpin(true, true);
}

void VideoSlotPoltravey::DrawInGameBonusScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    DrawStatusTexts();
    if (draw) {
        Varnix2DDrawOptions fade;
        // The fade moves x from 0 to 1, so its position serves directly as the overlays' alpha.
        fade.alpha = overlayFadeStarted_ ? overlayFade_.x : 0.0f;
        for (int reel = 0; reel < T::ReelCount; ++reel) {
            for (int row = 1; row <= T::RowCount; ++row) {
                const VarnixPoint centre = layout_.cellCentres[reel][row];
                const int symbol = liveReels_[reel].cells[row].symbol;
                // The diamond's cell is left to the movie, and the range check keeps an invalid
                // symbol from indexing past the symbol textures.
                if (!InSet(diamondCells_, reel, row) && symbol >= 0 && symbol < T::SymbolCount)
                    draw->DrawImageCentredClipped(textureNames_[TexSymbolFirst + symbol], centre.x, centre.y, T::ClipX,
                                                  T::ClipY, T::ClipWidth, T::ClipHeight);
                if (!overlayFadeStarted_) continue;
                // The landed symbol is still drawn underneath, so the overlay appears to grow over
                // it.
                if (InSet(droppedWildCells_, reel, row))
                    draw->DrawImage(wildOverlayName_, centre.x, centre.y, &fade);
                else if (InSet(doubleWildCells_, reel, row))
                    draw->DrawImage(wild2XOverlayName_, centre.x, centre.y, &fade);
            }
        }
        // A separate pass, so that the spacers lie above every symbol and overlay, including those
        // of neighbouring cells.
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int row = 1; row <= T::RowCount; ++row) {
                const VarnixPoint centre = layout_.cellCentres[reel][row];
                draw->DrawImageCentredClipped(hitchSpacerNames_[0], centre.x + T::SpacerOffset, centre.y, T::ClipX,
                                              T::ClipY, T::ClipWidth, T::ClipHeight);
            }
        // One movie object is drawn at each diamond, so several reels show the same frame
        // together. It comes last among the cells and covers the spacers.
        if (diamondDropMovie_)
            for (int reel = 0; reel < T::ReelCount; ++reel)
                for (int row = 1; row <= T::RowCount; ++row)
                    if (InSet(diamondCells_, reel, row)) {
                        const VarnixPoint centre = layout_.cellCentres[reel][row];
                        diamondDropMovie_->Draw(centre.x + T::DiamondOffsetX, centre.y + T::DiamondOffsetY);
                    }
    }
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
}

// The turned cells stay on show after the spin is paid and are removed only when the next one
// starts.
void VideoSlotPoltravey::OnSpinStarted() {
    ClearDiamondCells();
}

void VideoSlotPoltravey::OnFreeSpinsFinishing() {
    ClearDiamondCells();
}

void VideoSlotPoltravey::OnFreeSpinsEnded() {
    // The last free spin's drop is not the restored spin's.
    ClearDiamondCells();
    hasSavedFreeSpinWin_ = false;
    if (!(developerMode_ && featuresOff_) && CheckInGameBonusTrigger()) {
        // CashOut raises this flag. No drop screen will run, so the cells are turned now and no
        // summary has to be saved.
        if (leaving_) {
            // Leaving: the restored spin is paid at once with the drop it shows.
            ComputeDiamondCells();
            ShowDroppedCells();
        } else {
            // The drop on the restored reels clears the list; the summary is kept and shown again.
            hasSavedFreeSpinWin_ = true;
            // Built now, and handed back to the win list by FinishDiamondDrop once the drop is
            // over.
            savedFreeSpinWin_ = MakeFeatureWin(GetFreeSpinSymbol());
        }
    }
    RecordFreeSpinRound();
    if (developerMode_) Platform::LogLine("Dev Mode: Poltravey free spins paid " + std::to_string(freeSpinTotal_));
}
