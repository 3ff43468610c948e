// VideoSlotCulvane: the fifteen cells that spin on their own, and the Scatters that flash as they
// stop while three can still stand together.
#include "machines/edition/Culvane/VideoSlotCulvane.h"

#include "app/SettingsClass.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotCulvaneTables;

// Each grid cell runs as its own small reel: its stop is drawn when the spin starts, and the
// motion afterwards is display alone. StartSpin has DrawCellSpins fill the cell records,
// UpdateReelMotion lands the cells as their durations run out, and UpdateSpinning waits until no
// reel has a spinning cell before it hands on to OnReelsStopped. ShowCell turns a stop into the
// symbol in liveReels_, which the drawing and the Scatter check read. A landing cell must be
// marked still and given its symbol before CheckScatterFlash runs, because that check counts the
// cells left spinning.
void VideoSlotCulvane::ShowCell(int reel, int row, int stop) {
    const int length = StripLength();
    // The double modulo brings a negative stop back onto the strip too: with a length of 30, -1
    // becomes 29 and 30 becomes 0.
    const int s = ((stop % length) + length) % length;
    liveReels_[reel].cells[row].symbol = reelStrips_[reel][s];
    // The reel's stop follows its first row, so the developer's readout names the row-1 stop.
    if (row == 1) liveReels_[reel].stop = (s - 1 + length) % length;
}

// Gives each cell a random symbol to stand on before the first spin. The strips must be loaded by
// then, as a length of zero would make the modulo divide by zero.
void VideoSlotCulvane::InitReels() {
    VideoSlotMachine::InitReels();
    const uint32_t now = timeGetTime();
    const uint32_t length = static_cast<uint32_t>(StripLength());
    for (int r = 0; r < T::ReelCount; ++r) {
        for (int row = 1; row <= T::RowCount; ++row) {
            CellSpinRecord& cell = CellSpin(r, row);
            cell.state = CellSpinStill;
            cell.spinFrame = 0;
            cell.frameTime = now;
            cell.startTime = 0;
            cell.duration = 0;
            cell.initialStop = static_cast<int32_t>(RandomUInt32() % length);
            cell.targetStop = static_cast<int32_t>(RandomUInt32() % length);
            ShowCell(r, row, cell.initialStop);
        }
    }
}

// Returns the first match on the strip. A missing symbol or a bad reel also gives 0, so the caller
// cannot tell these from a symbol that really stands at stop 0.
int VideoSlotCulvane::FindStripStop(int reel, int symbol) const {
    if (reel < 0 || reel >= MaxReels) return 0;
    const int length = StripLength();
    for (int stop = 0; stop < length; ++stop)
        if (reelStrips_[reel][stop] == symbol) return stop;
    return 0;
}

// Overwrites stops that DrawCellSpins has drawn, so it has to run after that and before the cells
// land. Rows 2 and 3 stay random and may add further Scatters.
void VideoSlotCulvane::ForceScatterTopRow() {
    const uint32_t length = static_cast<uint32_t>(StripLength());
    for (int r = 0; r < T::ReelCount; ++r) {
        CellSpin(r, 1).targetStop = FindStripStop(r, T::SymbolScatter);
        CellSpin(r, 2).targetStop = static_cast<int32_t>(RandomUInt32() % length);
        CellSpin(r, 3).targetStop = static_cast<int32_t>(RandomUInt32() % length);
    }
}

// The freeze re-spins take a count of zero as the end of a re-spin.
int VideoSlotCulvane::CountSpinningCells() const {
    int n = 0;
    for (const CellSpinRecord& cell : cellSpins_)
        if (cell.state == CellSpinSpinning) ++n;
    return n;
}

bool VideoSlotCulvane::IsReelIdle(int reel) const {
    // A reel outside the grid counts as idle, so waiting on it never blocks.
    if (reel < 0 || reel >= T::ReelCount) return true;
    // Records lie reel by reel with rows counted from 1: reel 4, row 3 is index 4 * 3 + 3 - 1 =
    // 14. Row 0 would fall into the reel before.
    for (int row = 1; row <= T::RowCount; ++row)
        if (cellSpins_[reel * 3 + row - 1].state == CellSpinSpinning) return false;
    return true;
}

// Starts whole spins and freeze re-spins alike; frozen cells are left out by DrawCellSpins, not
// here.
void VideoSlotCulvane::StartSpin() {
    const uint32_t now = timeGetTime();
    const int length = StripLength();
    const bool instant = developerMode_ && instaSpin_;
    for (int r = 0; r < MaxReels; ++r) {
        // ShowCell changes only the symbol, so a cell left hidden or animated by a win display
        // would land in that state without this reset.
        for (ReelCell& cell : liveReels_[r].cells)
            cell.state = CellShown;
        stopDelay_[r] = 0;
        stoppableSince_[r] = now;
    }
    // Comes before the developer's choices below, which replace the target stops drawn here.
    DrawCellSpins(now, instant);
    if (developerMode_ && stepStops_) {
        // Puts three neighbouring strip symbols on a reel: a stop of 7 sends rows 1 to 3 to 8, 9
        // and 10, and ShowCell then stores 7 again from row 1.
        for (int r = 0; r < T::ReelCount; ++r)
            for (int row = 1; row <= T::RowCount; ++row)
                if (CellSpin(r, row).state == CellSpinSpinning)
                    CellSpin(r, row).targetStop = (liveReels_[r].stop + row) % length;
    } else if (developerMode_ && forcedOutcomeArmed_ && forcedOutcome_ == 2) {
        ForceScatterTopRow();
    }
    EnableGroup(mainControls_.get(), false);
    if (inFreeSpins_) EnableGroup(freeSpinInput_.get(), false);
    reelDueToStop_ = 0;
    PlaySound(SlotSoundSpinStart, false);
    if (!inFreeSpins_ && !instant) {
        SettingsClass* settings = GetSettings();
        if (settings && settings->reelSpinSoundOn && samples_[SampleReelSpinLoop])
            samples_[SampleReelSpinLoop]->FadeIn(250, 100, FadeInPlayLooped);
    }
    if (instant) {
        // The developer's insta-spin: every cell lands at once, as the engine's reels do.
        LandReelsNow();
        // A freeze re-spin runs in the in-game bonus phase, where the freeze states notice the
        // landing themselves; UpdateSpinning there would end the spin in the middle of the
        // feature.
        if (phase_ == PhaseSpinning) UpdateSpinning();
    }
}

// Order of the random draws matters: a reel's delay, then stop and spin frame for each free cell.
// The delay is drawn even when instant ignores it, so that re-spins played at once use up the
// generator as shown ones do.
void VideoSlotCulvane::DrawCellSpins(uint32_t now, bool instant) {
    uint32_t delay = 0;
    for (int r = 0; r < T::ReelCount; ++r) {
        bool anyFree = false;
        for (int row = 1; row <= T::RowCount; ++row)
            anyFree = anyFree || !IsCellFrozen(r, row);
        // Delays add up from left to right, and a reel's free cells share one. Draws of 0 and 249
        // stop reel 0 after 500 ms and reel 1 after 500 + 749 = 1249 ms. A fully frozen reel adds
        // no wait and draws nothing.
        if (anyFree) delay += 500 + RandomUInt32() % 250;
        for (int row = 1; row <= T::RowCount; ++row) {
            if (IsCellFrozen(r, row)) continue;
            CellSpinRecord& cell = CellSpin(r, row);
            cell.state = CellSpinSpinning;
            cell.targetStop = DrawCellStop(r, row);
            cell.spinFrame = static_cast<int32_t>(RandomUInt32() % SpinFrameCount);
            cell.frameTime = cell.startTime = now;
            cell.duration = instant ? 5 : delay;
        }
    }
}

// Ignores reel and row: each cell picks from the whole strip, so the three symbols on a reel need
// not be neighbours there.
int VideoSlotCulvane::DrawCellStop(int, int) {
    return static_cast<int>(RandomUInt32() % static_cast<uint32_t>(StripLength()));
}

// Lands the cells one by one in reel order and without the stop sound. From a full grid
// CheckScatterFlash therefore sees 14, 13 and so on down to 0 cells still spinning, not 0 for
// each.
void VideoSlotCulvane::LandReelsNow() {
    for (int r = 0; r < T::ReelCount; ++r) {
        for (int row = 1; row <= T::RowCount; ++row) {
            CellSpinRecord& cell = CellSpin(r, row);
            if (cell.state != CellSpinSpinning) continue;
            cell.state = CellSpinStill;
            ShowCell(r, row, cell.targetStop);
            CheckScatterFlash(r, row);
        }
    }
}

void VideoSlotCulvane::UpdateReelMotion() {
    UpdateTeaser();
    const uint32_t now = timeGetTime();

    // Symbol animations of the cells that show a win.
    bool animate[SymbolCount] = {};
    for (int r = 0; r < T::ReelCount; ++r)
        for (const ReelCell& cell : liveReels_[r].cells)
            if (cell.state == CellAnimated && cell.symbol >= 0 && cell.symbol < SymbolCount)
                animate[cell.symbol] = true;
    // Cells with the same symbol share one animation, so it is advanced once per symbol; advancing
    // it per cell would play three winning cells at triple speed.
    for (int s = 0; s < SymbolCount; ++s)
        if (animate[s] && animations_[s].GetFrameCount() > 0) animations_[s].Update();

    for (int r = 0; r < MaxReels; ++r) {
        for (ReelCell& cell : liveReels_[r].cells) {
            if (cell.state != CellFadingIn && cell.state != CellFadingOut) continue;
            // A negative duration is raised to 0 before the cast, as -1 would turn into a wait of
            // some 49 days. The unsigned subtraction also stays right when the clock wraps.
            if (now - cell.stateStart > static_cast<uint32_t>(std::max(cell.stateDuration, 0)))
                cell.state = cell.state == CellFadingIn ? CellShown : CellHidden;
        }
    }

    for (int r = 0; r < T::ReelCount; ++r) {
        for (int row = 1; row <= T::RowCount; ++row) {
            CellSpinRecord& cell = CellSpin(r, row);
            if (cell.state != CellSpinSpinning) continue;
            // Landing is tested before the next spin frame, so a cell whose time is up does not
            // show another blur.
            if (now - cell.startTime > cell.duration) {
                cell.state = CellSpinStill;
                ShowCell(r, row, cell.targetStop);
                PlaySound(SlotSoundReelStop, false);
                CheckScatterFlash(r, row);
            } else if (now - cell.frameTime > CellFrameMs) {
                cell.spinFrame = cell.spinFrame >= SpinFrameCount - 1 ? 0 : cell.spinFrame + 1;
                cell.frameTime = now;
            }
        }
    }
}

// Keeps reelDueToStop_ on the leftmost reel that still spins, and settles the spin only once the
// loop finds none.
void VideoSlotCulvane::UpdateSpinning() {
    for (int r = 0; r < T::ReelCount; ++r) {
        if (!IsReelIdle(r)) {
            reelDueToStop_ = r;
            return;
        }
    }
    reelDueToStop_ = T::ReelCount - 1;
    if (developerMode_) {
        std::string stops = "Dev Mode: reels stopped at";
        // Undoes ShowCell's step back: row 1 on strip position 0 is stored as the last position,
        // and adding 1 modulo the length gives 0 again.
        for (int r = 0; r < T::ReelCount; ++r)
            stops += " " + std::to_string((GetReelStop(r) + 1) % StripLength());
        Platform::LogLine(stops);
    }
    // The developer's choices hold for one spin and are dropped once it has stopped.
    forcedOutcomeArmed_ = 0;
    stepStops_ = 0;
    if (samples_[SampleReelSpinLoop] && samples_[SampleReelSpinLoop]->IsPlaying())
        samples_[SampleReelSpinLoop]->FadeOut(800, 100, FadeEndPause);
    ClearWins();
    OnReelsStopped();
}

// --- the scatter flashes ---------------------------------------------------------------------------------

void VideoSlotCulvane::CheckScatterFlash(int reel, int row) {
    if (liveReels_[reel].cells[row].symbol != T::SymbolScatter) return;
    const int stillSpinning = CountSpinningCells();
    // This Scatter, those that flashed before and the cells still spinning must be able to make
    // three. With none flashed, one spinning cell gives 0 + 1 and no flash, while two give 2 and a
    // flash.
    if (featureStopSoundCount_ + stillSpinning <= 1) return;
    scatterFlashOn_[reel][row] = true;
    scatterFlashFrame_[reel][row] = 0;
    scatterFlashTime_[reel][row] = timeGetTime();
    // Re-spins of a long freeze can flash more than fifteen times: the last sound plays again.
    const int index = std::min(featureStopSoundCount_, BonusTriggerSoundCount - 1);
    lastBonusTriggerSound_ = "CUVBonusTrig" + std::to_string(index + 1) + ".ogg";
    PlaySample(bonusTriggerSounds_[index].get());
    // Only the sound's index is capped; the count itself goes on rising.
    ++featureStopSoundCount_;
}

// Leaves featureStopSoundCount_ alone, so clearing the pictures does not restart the row of
// sounds.
void VideoSlotCulvane::StopScatterFlashes() {
    const uint32_t now = timeGetTime();
    for (int r = 0; r < MaxReels; ++r) {
        for (int c = 0; c < CellsPerReel; ++c) {
            scatterFlashOn_[r][c] = false;
            scatterFlashFrame_[r][c] = 0;
            scatterFlashTime_[r][c] = now;
        }
    }
}

// Plays each flash through once and switches it off after its last frame. A call moves a flash by
// one frame at most, so a slow update lengthens it and skips nothing.
void VideoSlotCulvane::UpdateReelFeature() {
    const uint32_t now = timeGetTime();
    for (int r = 0; r < MaxReels; ++r) {
        for (int c = 0; c < CellsPerReel; ++c) {
            if (!scatterFlashOn_[r][c] || now - scatterFlashTime_[r][c] <= FlashFrameMs) continue;
            if (++scatterFlashFrame_[r][c] > FlashFrameCount - 1) {
                scatterFlashOn_[r][c] = false;
                scatterFlashFrame_[r][c] = 0;
            }
            scatterFlashTime_[r][c] = now;
        }
    }
}

// --- drawing ---------------------------------------------------------------------------------------------

void VideoSlotCulvane::DrawReelSymbols() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const uint32_t now = timeGetTime();
    for (int r = 0; r < T::ReelCount; ++r) {
        for (int row = 1; row <= T::RowCount; ++row) {
            const VarnixPoint centre = layout_.cellCentres[r][row];
            const CellSpinRecord& spin = CellSpin(r, row);
            // Tested first because the cell keeps its previous symbol until it lands.
            if (spin.state == CellSpinSpinning) {
                const std::string& frame = spinFrames_[std::clamp(spin.spinFrame, 0, SpinFrameCount - 1)];
                if (!frame.empty()) draw->DrawImage(frame, centre.x, centre.y);
                continue;
            }
            const ReelCell& cell = liveReels_[r].cells[row];
            if (cell.state == CellHidden || cell.symbol < 0 || cell.symbol >= SymbolCount) continue;
            if (cell.state == CellAnimated) {
                DrawSymbolAnimation(cell.symbol, r, row);
                continue;
            }
            const std::string& image = textureNames_[TexSymbolFirst + cell.symbol];
            if (image.empty()) continue;
            if (cell.state == CellFadingIn || cell.state == CellFadingOut) {
                // At 500 of 2000 ms t is 0.25, so a cell fading in has alpha 0.25 and one fading
                // out 0.75. A duration of zero or less counts as finished and avoids the division.
                float t = cell.stateDuration > 0
                              ? static_cast<float>(now - cell.stateStart) / static_cast<float>(cell.stateDuration)
                              : 1.0f;
                t = std::clamp(t, 0.0f, 1.0f);
                Varnix2DDrawOptions options;
                options.alpha = cell.state == CellFadingIn ? t : 1.0f - t;
                draw->DrawImage(image, centre.x, centre.y, &options);
                continue;
            }
            draw->DrawImage(image, centre.x, centre.y + liveReels_[r].scrollOffset);
        }
    }
}

void VideoSlotCulvane::DrawReelOverlay() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (draw) {
        for (int r = 0; r < T::ReelCount; ++r) {
            for (int row = 1; row <= T::RowCount; ++row) {
                if (!scatterFlashOn_[r][row]) continue;
                const std::string& frame = flashFrames_[std::clamp(scatterFlashFrame_[r][row], 0, FlashFrameCount - 1)];
                if (!frame.empty()) draw->DrawImageAtPoint(frame, layout_.cellCentres[r][row]);
            }
        }
    }
    // Drawn after the flashes so that the icicles, and the banner over them, lie on top.
    if (icicles_.GetAlpha() > 0.0f) icicles_.Draw();
    if (banner_.GetAlpha() > 0.0f) banner_.Draw();
}
