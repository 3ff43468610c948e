// VideoSlotTorrevalProgressive: the shatter cascade on the extra-feature screen. The symbols of
// every win shatter, the cells refill from above and from the strip, and the reels are evaluated
// again with the win multiplier one higher (up to 4).
#include "machines/edition/TorrevalProgressive/VideoSlotTorrevalProgressive.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "slots/video/SlotMachineAwardEffectsManager.h"

#include <algorithm>

namespace T = VideoSlotTorrevalProgressiveTables;

namespace {

// One row is 130 pixels of the 768 high layout. The fall speed is the ramp, 0 to 1 over RampMs,
// times FallAcceleration per millisecond: at full ramp a frame of 16 ms moves a symbol 0.08 of the
// screen height, about 61 pixels.
constexpr float RowHeight = 130.0f / 768.0f;
constexpr float FallAcceleration = 0.005f;
constexpr uint32_t RampMs = 900;
// A shattered cell's last frame fades once every shatter movie has ended.
constexpr uint32_t ShatterFadeMs = 250;

} // namespace

// The cascade goes on as long as an evaluation leaves wins and ends when there are none. The wins
// are copied because FinishCascadeStep clears the list before the reels are evaluated again, while
// StartExtraFeature works from the copy.
bool VideoSlotTorrevalProgressive::CheckExtraFeatureTrigger() {
    // The developer's "features off" plays the base game alone.
    if (developerMode_ && featuresOff_) return false;
    if (wins_.empty()) return false;
    shatterWins_ = wins_;
    if (screen_ == ScreenPayCharts) ExitPayCharts();
    return true;
}

// Marks the winning cells, hides them on the reels and sets up the falling symbols that stand in
// for the reels on this screen. Everything left from the previous step is cleared first, since the
// arrays are reused from step to step.
void VideoSlotTorrevalProgressive::StartExtraFeature() {
    if (awardEffects_) awardEffects_->ClearAwards();
    std::fill(std::begin(shatteredSymbols_), std::end(shatteredSymbols_), false);
    std::fill(std::begin(shattering_), std::end(shattering_), false);
    for (int k = 0; k < Cells; ++k) {
        VarnixMovingTexture& picture = shatterPictures_[k];
        picture.StopEffects();
        picture.SetPositionToPoint(CellPoint(k / 6, k % 6));
        picture.SetScale(1.0f);
        picture.SetAlpha(0.0f);
    }
    // Marking a cell twice does no harm, so a symbol shared by two wins shatters once. A symbol
    // outside the table still has its cell hidden and refilled, but gets no movie.
    auto mark = [this](int reel, int row) {
        if (reel < 0 || reel >= MaxReels || row < 1 || row > rows_) return;
        const int symbol = liveReels_[reel].cells[row].symbol;
        const int k = reel * 6 + row;
        if (symbol >= 0 && symbol < T::SymbolCount) {
            shatteredSymbols_[symbol] = true;
            shatterPictures_[k].SetBinkVideo(shatterMovies_[symbol].get());
            shatterPictures_[k].SetAlpha(1.0f);
        }
        shattering_[k] = true;
        SetCellState(reel, row, CellHidden);
    };
    for (const WinRecord& win : shatterWins_) {
        if (win.kind == WinKindPayline && win.line >= 0 && win.line < static_cast<int>(paylines_.size())) {
            const Payline& line = paylines_[static_cast<size_t>(win.line)];
            // A payline win covers the first win.count reels from the left: a count of 3 marks
            // reels 0, 1 and 2 in the rows the line passes through.
            for (int reel = 0; reel < std::min(win.count, MaxReels); ++reel)
                mark(reel, line.rows[reel]);
        } else if (win.kind == WinKindScatterAnywhere) {
            for (int reel = 0; reel < MaxReels; ++reel)
                for (int row = 1; row <= rows_; ++row)
                    if (std::find(win.symbols.begin(), win.symbols.end(), liveReels_[reel].cells[row].symbol) !=
                        win.symbols.end())
                        mark(reel, row);
        }
    }
    // Counts the marked cells and not the wins, so cells shared between wins are not counted
    // twice.
    int count = 0;
    for (bool s : shattering_)
        count += s ? 1 : 0;
    PlayOwn(explodeSounds_[std::clamp(count / 15 * 5, 0, 4)].get());
    const uint32_t now = timeGetTime();
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int row = 0; row < CellsPerReel; ++row) {
            // Falling states: 0 is empty, 1 is at rest, 2 is falling. This has to run after the
            // marking, because a cell that was just hidden starts as empty.
            FallingSymbol& f = falling_[reel * 6 + row];
            const bool visible = row >= 1 && row <= rows_;
            f.state = visible && liveReels_[reel].cells[row].state != CellHidden ? 1 : 0;
            f.symbol = liveReels_[reel].cells[row].symbol;
            f.y = f.targetY = CellPoint(reel, row).y;
            f.lastUpdate = now;
        }
    if (!Insta())
        for (int s = 0; s < T::SymbolCount; ++s)
            if (shatteredSymbols_[s] && shatterMovies_[s]) {
                shatterMovies_[s]->ShowFrame(0);
                shatterMovies_[s]->Play(false);
            }
    featureState_ = ShatterBreaking;
    if (developerMode_) Platform::LogLine("Dev Mode: Torreval shatter x" + std::to_string(winMultiplier_));
}

bool VideoSlotTorrevalProgressive::IsAnyShatterMoviePlaying() const {
    if (Insta()) return false;
    for (int s = 0; s < T::SymbolCount; ++s)
        if (shatteredSymbols_[s] && shatterMovies_[s] && shatterMovies_[s]->IsOpen() && shatterMovies_[s]->IsPlaying())
            return true;
    return false;
}

bool VideoSlotTorrevalProgressive::IsAnythingFalling() const {
    for (const FallingSymbol& f : falling_)
        if (f.state == 2) return true;
    return false;
}

// Works on each reel from the bottom row up. A hole takes the nearest remaining symbol above it,
// and that symbol's old cell becomes a hole for a later pass; with nothing left above, the symbol
// comes from the strip. With only row 3 shattered, row 3 takes row 2's symbol, row 2 takes row 1's
// and row 1 gets a new one. StripLength must not be zero because of the modulo.
void VideoSlotTorrevalProgressive::StartRefill() {
    const int length = StripLength();
    const uint32_t now = timeGetTime();
    for (int reel = 0; reel < MaxReels; ++reel) {
        int c = static_cast<int>(RandomUInt32() % static_cast<uint32_t>(length));
        int counter = 0;
        for (int row = rows_; row >= 1; --row) {
            if (liveReels_[reel].cells[row].state != CellHidden) continue;
            FallingSymbol& f = falling_[reel * 6 + row];
            int above = -1;
            for (int r = row - 1; r >= 1; --r)
                if (liveReels_[reel].cells[r].state != CellHidden) {
                    above = r;
                    break;
                }
            if (above >= 0) {
                f.symbol = liveReels_[reel].cells[above].symbol;
                f.y = CellPoint(reel, above).y;
                // Marking the source as hidden makes the row loop fill it when it gets there.
                // Without this the same symbol would drop into two cells.
                liveReels_[reel].cells[above].state = CellHidden;
                falling_[reel * 6 + above].state = 0;
            } else {
                f.symbol = reelStrips_[reel][c];
                // New symbols queue above the window: the first starts at row 0 and each further
                // one a row height higher, so they do not overlap while falling.
                f.y = CellPoint(reel, 0).y - static_cast<float>(counter) * RowHeight;
                // The strip is read backwards and wraps: after index 0 comes length - 1. The
                // reel's stop ends one position before the last symbol taken.
                c = c - 1 < 0 ? length - 1 : c - 1;
                ++counter;
                liveReels_[reel].stop = c;
            }
            f.targetY = CellPoint(reel, row).y;
            f.state = 2;
        }
    }
    for (FallingSymbol& f : falling_) {
        if (f.state != 2) continue;
        f.ramp.SetPosition(0.0f, 0.0f);
        f.ramp.MoveTo(1.0f, 0.0f, RampMs);
        f.lastUpdate = now;
    }
}

// Puts every falling symbol at its target and writes it to the reels. It must match the landing
// branch in UpdateExtraFeatureScreen, or an instant step would leave other reels than an animated
// one.
void VideoSlotTorrevalProgressive::LandFallingSymbols() {
    for (int k = 0; k < Cells; ++k) {
        FallingSymbol& f = falling_[k];
        if (f.state != 2) continue;
        f.y = f.targetY;
        f.state = 1;
        liveReels_[k / 6].cells[k % 6].symbol = f.symbol;
    }
}

void VideoSlotTorrevalProgressive::PlayCascadeStepAtOnce() {
    for (int k = 0; k < Cells; ++k)
        if (shattering_[k]) {
            shattering_[k] = false;
            shatterPictures_[k].SetAlpha(0.0f);
        }
    // If the step was already falling when Insta() came on, the refill has been drawn; a second
    // StartRefill would draw the strip positions again.
    if (featureState_ == ShatterBreaking) {
        StartRefill();
        featureState_ = ShatterFalling;
    }
    LandFallingSymbols();
    FinishCascadeStep();
}

// Runs one cascade step: while the shatter movies play the state is ShatterBreaking, then
// StartRefill begins the fall, and FinishCascadeStep follows once nothing falls. Under Insta() the
// whole step is done in one call.
void VideoSlotTorrevalProgressive::UpdateExtraFeatureScreen() {
    if (Insta() && (featureState_ == ShatterBreaking || featureState_ == ShatterFalling)) {
        PlayCascadeStepAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    for (int k = 0; k < Cells; ++k) {
        FallingSymbol& f = falling_[k];
        if (f.state != 2) continue;
        f.ramp.Update();
        // The distance grows with the time passed, so the speed does not depend on the frame rate.
        // Unsigned subtraction stays right when timeGetTime wraps to 0.
        f.y += f.ramp.x * FallAcceleration * static_cast<float>(now - f.lastUpdate);
        f.lastUpdate = now;
        // A long frame can carry a symbol past its cell, so it is set back on the target. The
        // reels get the symbol only now, when it has landed.
        if (f.y >= f.targetY) {
            f.y = f.targetY;
            f.state = 1;
            liveReels_[k / 6].cells[k % 6].symbol = f.symbol;
        }
    }
    for (int s = 0; s < T::SymbolCount; ++s)
        if (shatteredSymbols_[s] && shatterMovies_[s]) shatterMovies_[s]->Update();
    const bool breaking = IsAnyShatterMoviePlaying();
    if (!breaking)
        for (int k = 0; k < Cells; ++k)
            if (shattering_[k]) {
                shattering_[k] = false;
                shatterPictures_[k].FadeFromTo(shatterPictures_[k].GetAlpha(), 0.0f, ShatterFadeMs);
            }
    for (VarnixMovingTexture& picture : shatterPictures_)
        picture.Update();
    if (featureState_ == ShatterBreaking && !breaking) {
        StartRefill();
        featureState_ = ShatterFalling;
    } else if (featureState_ == ShatterFalling && !IsAnythingFalling()) {
        FinishCascadeStep();
    }
}

// Hands the step back to the normal reel flow. The multiplier must rise and the old wins must be
// gone before OnReelsStopped, which comes last so that the next evaluation sees both. A multiplier
// of 1 becomes 2, and one already at MaxWinMultiplier stays there.
void VideoSlotTorrevalProgressive::FinishCascadeStep() {
    PlaySound(2, false);
    featureState_ = FeatureIdle;
    screen_ = ScreenReels;
    EnableGroup(extraFeatureInput_.get(), false);
    // The refilled cells are still hidden on the reels, as StartRefill changes only the falling
    // symbols for them; without this they would stay blank.
    SetAllCellStates(CellShown);
    // From here on PlaceMultiplierLabels shows its labels; wins before the first shatter get none.
    shatterActive_ = true;
    shatterWins_.clear();
    winMultiplier_ = std::min(winMultiplier_ + 1, MaxWinMultiplier);
    pendingWin_ = 0;
    ClearWins();
    OnReelsStopped();
}

void VideoSlotTorrevalProgressive::DrawExtraFeatureScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawUnderReelsHook();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (draw)
        for (int reel = 0; reel < MaxReels; ++reel) {
            const VarnixPoint top = CellPoint(reel, 1);
            // The clip window starts half a symbol above and left of row 1's centre and is 390
            // pixels high, three rows of 130. A symbol waiting at row 0 lies fully outside it and
            // slides in from the top edge.
            const float clipX = top.x - 65.0f / 1024.0f;
            const float clipY = top.y - 65.0f / 768.0f;
            for (int row = 0; row < CellsPerReel; ++row) {
                const FallingSymbol& f = falling_[reel * 6 + row];
                if (f.state == 0 || f.symbol < 0 || f.symbol >= T::SymbolCount) continue;
                const std::string& image = textureNames_[TexSymbolFirst + f.symbol];
                draw->DrawImageClipped(image, top.x, f.y, 130.0f / 1024.0f, 130.0f / 768.0f, clipX, clipY,
                                       130.0f / 1024.0f, 390.0f / 768.0f);
            }
        }
    // Drawn after the falling symbols, so the fading last frames of a shatter lie over the symbols
    // dropping into their cells.
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int row = 1; row <= rows_; ++row)
            shatterPictures_[reel * 6 + row].Draw();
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
}

// --- the multiplier labels ------------------------------------------------------------------------------------

void VideoSlotTorrevalProgressive::ResetMultiplierLabels() {
    const uint32_t now = timeGetTime();
    for (int reel = 0; reel < MaxReels; ++reel) {
        labels_[reel].StopEffects();
        labels_[reel].SetPositionToPoint(CellPoint(reel, 2));
        labels_[reel].SetAlpha(0.0f);
        labelStates_[reel] = 0;
        labelStarts_[reel] = now;
    }
}

void VideoSlotTorrevalProgressive::PlaceMultiplierLabels() {
    // Without an earlier shatter or without wins there is nothing to label.
    if (!shatterActive_ || wins_.empty()) return;
    // The index is limited to the list, so a displayedWin_ left over from a longer list still
    // picks an existing win.
    const int shown = std::clamp(displayedWin_, 0, static_cast<int>(wins_.size()) - 1);
    const WinRecord& win = wins_[static_cast<size_t>(shown)];
    const uint32_t now = timeGetTime();
    // There is one label per reel, and placing it again restarts it. It is left invisible in state
    // 1; UpdateFrame then starts the fade and the rise, and DrawForeground shows it from state 2
    // on. A multiplier of 3 gives the text "3:".
    auto place = [&](int reel, int row) {
        if (labelTexts_[reel]) labelTexts_[reel]->SetText(std::to_string(winMultiplier_) + ":");
        labels_[reel].StopEffects();
        labels_[reel].SetTextArea(labelTexts_[reel].get());
        labels_[reel].SetPositionToPoint(CellPoint(reel, row));
        labels_[reel].SetAlpha(0.0f);
        labelStates_[reel] = 1;
        labelStarts_[reel] = now;
    };
    if (win.kind == WinKindPayline && win.line >= 0 && win.line < static_cast<int>(paylines_.size())) {
        for (int reel = 0; reel < std::min(win.count, MaxReels); ++reel)
            place(reel, paylines_[static_cast<size_t>(win.line)].rows[reel]);
    } else if (win.kind == WinKindScatterAnywhere) {
        for (int reel = 0; reel < MaxReels; ++reel)
            for (int row = 1; row <= rows_; ++row)
                if (std::find(win.symbols.begin(), win.symbols.end(), liveReels_[reel].cells[row].symbol) !=
                    win.symbols.end()) {
                    place(reel, row);
                    // With one label per reel, only the topmost matching cell gets it; going on
                    // would move the label further down.
                    break;
                }
    }
}

void VideoSlotTorrevalProgressive::ShowNextWin() {
    VideoSlotMachine::ShowNextWin();
    // Follows the base call, so the labels go by the win index as that call leaves it.
    PlaceMultiplierLabels();
}

void VideoSlotTorrevalProgressive::HighlightWins() {
    VideoSlotMachine::HighlightWins();
    PlaceMultiplierLabels();
}
