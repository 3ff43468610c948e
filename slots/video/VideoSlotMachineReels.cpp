// VideoSlotMachine: reels: strips, cells, spin start and reel motion.
#include "slots/video/VideoSlotMachine.h"

#include "app/SettingsClass.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixUserInputHandler.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "slots/common/SlotMachineBaseInternals.h"

#include <algorithm>
#include <string>

using namespace SlotMachineBaseInternals;

// The double modulo folds any stop, negative or past the end, into 0..length-1: with 32 positions,
// -1 becomes 31 and 33 becomes 1. Only the stop and the symbols change; motion, scroll offset,
// cell states and the pending target stay as they were. Cell 0 takes the symbol at the stop
// itself, and since the window starts at row 1, the top visible row shows stop + 1.
void VideoSlotMachine::MoveReelToStop(int reel, int stop) {
    if (reel < 0 || reel >= MaxReels) return;
    const int length = StripLength();
    ReelState& state = liveReels_[reel];
    state.stop = ((stop % length) + length) % length;
    for (int k = 0; k < CellsPerReel; ++k)
        state.cells[k].symbol = reelStrips_[reel][(state.stop + k) % length];
}

// Puts a reel at rest on a random stop. The symbols are read from the strip of reelIndex, so the
// strips must be loaded first, and an empty strip would make the modulo divide by zero. The reel
// and its cells share one time stamp.
void VideoSlotMachine::FillReelCells(ReelState& reel, int reelIndex, bool hidden) {
    const uint32_t now = timeGetTime();
    const int length = StripLength();
    reel.targetPending = 1;
    reel.motion = ReelIdle;
    reel.stop = static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(length));
    reel.scrollOffset = 0.0f;
    reel.speed = 0.0f;
    reel.startDelay = 0;
    reel.decelerating = 0;
    reel.bounceCount = 0;
    reel.reverse = 0;
    reel.lastUpdate = reel.easeStart = now;
    reel.easeDuration = 2000;
    for (int k = 0; k < CellsPerReel; ++k) {
        ReelCell& cell = reel.cells[k];
        cell.symbol = reelStrips_[reelIndex][(reel.stop + k) % length];
        cell.state = hidden ? CellHidden : CellShown;
        cell.stateStart = now;
        cell.stateDuration = 2000;
    }
}

// Fills all MaxReels reels, not just the reelCount_ in play, so a later change of the count finds
// no unset reel.
void VideoSlotMachine::InitReels() {
    for (int r = 0; r < MaxReels; ++r)
        FillReelCells(liveReels_[r], r, false);
}

void VideoSlotMachine::InitSavedReels() {
    for (int r = 0; r < MaxReels; ++r)
        FillReelCells(savedReels_[r], r, true);
}

// Copies the whole reel state, motion and timers included, then hides the cells of the copy. The
// live reels are left untouched.
void VideoSlotMachine::SaveReels() {
    for (int r = 0; r < MaxReels; ++r) {
        savedReels_[r] = liveReels_[r];
        for (ReelCell& cell : savedReels_[r].cells)
            cell.state = CellHidden;
    }
}

// The copy must come first, because InitSavedReels then overwrites the saved set with new random,
// hidden reels. Cell states travel with the copy, so a live cell is visible afterwards only if the
// saved one had been faded in or shown since SaveReels hid it.
void VideoSlotMachine::RestoreReels() {
    for (int r = 0; r < MaxReels; ++r)
        liveReels_[r] = savedReels_[r];
    InitSavedReels();
}

// Gives every strip position the same symbol. Cells hold their own copies of the symbols, so reels
// already filled keep their old picture until something fills them from the strips again.
void VideoSlotMachine::LoadReelStrips() {
    for (auto& strip : reelStrips_)
        for (int32_t& symbol : strip)
            symbol = 1;
}

// Arms the reels and leaves the launch to UpdateReelMotion, which calls SpinReel for each one when
// its start delay has passed. With the developer's insta-spin the reels land here instead, and the
// phase is set before UpdateSpinning runs, as it is this path that has to enter PhaseSpinning
// itself.
void VideoSlotMachine::StartSpin() {
    const uint32_t now = timeGetTime();
    if (developerMode_ && instaSpin_) {
        phase_ = PhaseSpinning;
        DrawStopsWithoutMotion();
        UpdateSpinning();
        return;
    }
    for (int r = 0; r < reelCount_ && r < MaxReels; ++r) {
        ReelState& reel = liveReels_[r];
        reel.motion = ReelWaitingToStart;
        // Staggers the launch from left to right: reel 0 may start after 0 ms, reel 4 after 200
        // ms. The wait is counted from lastUpdate, which UpdateReelMotion leaves alone while a
        // reel is waiting.
        reel.startDelay = 50 * r;
        reel.lastUpdate = now;
        // Ends win animations and unfinished fades of the last spin, so no cell turns while
        // hidden.
        for (ReelCell& cell : reel.cells)
            cell.state = CellShown;
        // The real stop delay is drawn later, when the reel has finished its pull-back.
        stopDelay_[r] = 0;
        reelSpinTime_[r] = 0.0f;
        stoppableSince_[r] = now;
    }
    EnableGroup(mainControls_.get(), false);
    if (inFreeSpins_) EnableGroup(freeSpinInput_.get(), false);
    // Reels may land only when their index equals this one, so the leftmost goes first.
    reelDueToStop_ = 0;
    PlaySound(SlotSoundSpinStart, false);
}

// Fixes the outcome of one reel before it moves and returns the target stop. A reel out of range
// returns 0, which is also a valid stop, so the result can't serve as an error check. The target
// is the strip position that ends in row 1 when turning down, or in the last visible row when
// turning up.
int VideoSlotMachine::SpinReel(int reel, float speed, int reverse) {
    if (reel < 0 || reel >= MaxReels) return 0;
    const uint32_t now = timeGetTime();
    const int length = StripLength();
    ReelState& state = liveReels_[reel];
    state.reverse = reverse;
    state.motion = reverse ? ReelPullBackReverse : ReelPullBack;
    int target;
    // A reel that turns upwards lands with its target in the last row: the stop a developer mode
    // names for row 1 is moved on by the rows below it.
    const int below = reverse ? std::max(rows_ - 1, 0) : 0;
    // A forced outcome wins over step stops. With 3 rows and forced stop 10, a reel turning down
    // gets target 10 and one turning up gets 12; both come to rest at stop 9 with position 10 in
    // row 1.
    if (developerMode_ && forcedOutcomeArmed_) {
        // A machine's table could name a stop past its strip; keep it on the strip.
        target = (((GetForcedStop(reel) + below) % length) + length) % length;
    } else if (developerMode_ && stepStops_) {
        // The resting stop is the cell above the window, so stop + 1 is what row 1 shows now. From
        // stop 9 the target is 10, and landing puts the reel back at 9, the same stop
        // StopLandedWithoutMotion returns for this mode.
        target = (state.stop + 1 + below) % length;
    } else {
        target = static_cast<int>(RandomUInt32() % static_cast<uint32_t>(length));
    }
    state.targetStop = target;
    state.decelerating = 0;
    state.scrollOffset = 0.0f;
    state.easeStart = now;
    state.easeDuration = 2000;
    state.speed = speed;
    // Stays set until UpdateReelMotion has brought the strip position close to the target; the
    // reel can't land before that.
    state.targetPending = 1;
    // Restarts the frame clock, so the time spent waiting doesn't count as movement in the first
    // moving frame.
    state.lastUpdate = now;
    reelSpinTime_[reel] = 0.0f;
    return target;
}

// Advances each reel by the time since its own last update. A launched reel pulls back half a
// cell, turns at full speed until it is due and its delay is over, lands on its target, bounces in
// four legs and goes idle. OnReelStopped is called at the landing, before the bounce, with the
// stop and all cells already final.
void VideoSlotMachine::UpdateReelMotion() {
    const uint32_t now = timeGetTime();
    const int length = StripLength();
    const int reels = std::min<int>(reelCount_, MaxReels);

    // Symbol animations of the cells that show a win.
    bool animate[SymbolCount] = {};
    // Collects the symbols first so that a shared animation advances once a frame, however many
    // winning cells show it.
    for (int r = 0; r < reels; ++r)
        for (const ReelCell& cell : liveReels_[r].cells)
            if (cell.state == CellAnimated && cell.symbol >= 0 && cell.symbol < SymbolCount)
                animate[cell.symbol] = true;
    for (int s = 0; s < SymbolCount; ++s)
        if (animate[s] && animations_[s].GetFrameCount() > 0) animations_[s].Update();

    // Fades of the live cells.
    for (int r = 0; r < MaxReels; ++r) {
        for (ReelCell& cell : liveReels_[r].cells) {
            if (cell.state != CellFadingIn && cell.state != CellFadingOut) continue;
            // Unsigned subtraction keeps the elapsed time right when the millisecond clock wraps
            // to 0. The duration is raised to at least 0 because -1 cast to unsigned would be
            // about 4.29 billion ms, and the fade would hardly ever end.
            if (now - cell.stateStart > static_cast<uint32_t>(std::max(cell.stateDuration, 0)))
                cell.state = cell.state == CellFadingIn ? CellShown : CellHidden;
        }
    }

    const float h = layout_.cellHeight;
    for (int r = 0; r < reels; ++r) {
        ReelState& reel = liveReels_[r];
        const uint32_t dtMs = now - reel.lastUpdate;

        // A reel to the right of the one due to stop keeps drawing a fresh delay, so its own delay
        // counts from the frame in which it becomes due.
        if (r > reelDueToStop_ && (reel.motion == ReelSpinningDown || reel.motion == ReelSpinningUp)) {
            stopDelay_[r] = reel.decelerating ? static_cast<uint32_t>(std::max(reel.easeDuration, 0))
                                              : static_cast<uint32_t>(GetReelStopDelay(r));
            stoppableSince_[r] = now;
        }

        // An idle reel doesn't refresh lastUpdate. That is harmless since StartSpin and SpinReel
        // set it before the reel moves again.
        if (reel.motion == ReelIdle) {
            reel.scrollOffset = 0.0f;
            continue;
        }
        if (reel.motion == ReelWaitingToStart) {
            // SpinReel changes the motion and the clock, so the pull-back begins with the next
            // frame.
            if (now - reel.lastUpdate > static_cast<uint32_t>(std::max(reel.startDelay, 0)))
                SpinReel(r, ReelSpinSpeed, 0);
            continue;
        }
        if (dtMs == 0) continue;
        const float dt = static_cast<float>(dtMs) / 1000.0f;
        reelSpinTime_[r] = static_cast<float>(now - spinStart_);
        const bool due = r == reelDueToStop_;
        const bool delayOver = now - stoppableSince_[r] > stopDelay_[r];

        switch (reel.motion) {
        case ReelPullBack:
        case ReelPullBackReverse: {
            const bool down = reel.motion == ReelPullBack;
            // The pull-back runs against the turning direction at a third of the spin speed. A
            // positive offset moves the symbols down, a negative one up.
            reel.scrollOffset += (down ? -1.0f : 1.0f) * reel.speed / 3.0f * dt;
            reelSpinTime_[r] += static_cast<float>(dtMs);
            const bool reached = down ? reel.scrollOffset <= -h / 2.0f : reel.scrollOffset >= h / 2.0f;
            if (reached) {
                // Pinning the offset to exactly half a cell stops a long frame from pulling back
                // further. The first cell change then comes after one and a half cells of travel.
                reel.scrollOffset = down ? -h / 2.0f : h / 2.0f;
                reel.motion = down ? ReelSpinningDown : ReelSpinningUp;
                // Only the first reel starts the looped spin sound, so it begins once per spin. It
                // stays off in free spins.
                if (r == 0 && !inFreeSpins_) {
                    SettingsClass* settings = GetSettings();
                    if (settings && settings->reelSpinSoundOn && samples_[SampleReelSpinLoop])
                        samples_[SampleReelSpinLoop]->FadeIn(250, 100, FadeInPlayLooped);
                }
                // For the reel that is due, the delay counts from here, the moment it starts to
                // turn. Reels further right have both values renewed above in each frame.
                stopDelay_[r] = static_cast<uint32_t>(GetReelStopDelay(r));
                stoppableSince_[r] = now;
            }
            break;
        }
        case ReelSpinningDown: {
            reel.scrollOffset += reel.speed * dt;
            reelSpinTime_[r] += static_cast<float>(dtMs);
            if (reel.decelerating) {
                // The lower bound of 2 keeps half at 1 ms or more, so there is no division by
                // zero. Speed falls by 2.0 over the first half of the ease: with 2000 ms, it is
                // 1.0 below the top speed after 500 ms and stays 2.0 below from 1000 ms on.
                const float half = std::max(reel.easeDuration, 2) / 2.0f;
                const float t = std::clamp(static_cast<float>(now - reel.easeStart) / half, 0.0f, 1.0f);
                reel.speed = easeTopSpeed_ - 2.0f * t;
            }
            // At most one position passes per frame, and the excess travel is dropped. A slow
            // frame therefore can't step over the landing stop tested below.
            if (reel.scrollOffset >= h) {
                reel.stop = reel.stop - 1 < 0 ? length - 1 : reel.stop - 1;
                reel.scrollOffset = 0.0f;
                // Jumps near the target instead of turning through the rest of the strip. With
                // target 10, 3 rows and 32 positions, the stop becomes 13; the next four steps
                // bring 12, 11, 10 and 9, and at 9 the reel lands with 10 in row 1. The symbols on
                // show keep scrolling, so the jump appears only as new symbols entering from
                // above.
                if (reel.targetPending && due && delayOver) {
                    reel.targetPending = 0;
                    if (reel.stop != reel.targetStop) reel.stop = (reel.targetStop + rows_) % length;
                }
                // Runs from the bottom up so each cell is read before it is overwritten. Row 0 and
                // row rows_ + 1 lie just outside the window and hold the symbols scrolling in and
                // out.
                for (int k = std::min(rows_ + 1, CellsPerReel - 1); k >= 1; --k)
                    reel.cells[k] = reel.cells[k - 1];
                reel.cells[0].symbol = reelStrips_[r][reel.stop];
                const int landAt = reel.targetStop == 0 ? length - 1 : reel.targetStop - 1;
                if (due && delayOver && !reel.targetPending && reel.stop == landAt) {
                    reel.decelerating = 0;
                    // Every cell follows the strip from the landing stop (the cell below the
                    // window included).
                    for (int k = 0; k < CellsPerReel; ++k)
                        reel.cells[k].symbol = reelStrips_[r][(reel.stop + k) % length];
                    OnReelStopped(r);
                    PlaySound(SlotSoundReelStop, false);
                    PlayReelStopSound(r);
                    reel.motion = ReelBounceDownward;
                    reel.bounceCount = 0;
                }
            }
            break;
        }
        // Mirror of the downward case: the stop counts up and new symbols enter at the bottom.
        case ReelSpinningUp: {
            reel.scrollOffset -= reel.speed * dt;
            reelSpinTime_[r] += static_cast<float>(dtMs);
            if (reel.decelerating) {
                const float half = std::max(reel.easeDuration, 2) / 2.0f;
                const float t = std::clamp(static_cast<float>(now - reel.easeStart) / half, 0.0f, 1.0f);
                reel.speed = easeTopSpeed_ - 2.0f * t;
            }
            if (reel.scrollOffset <= -h) {
                reel.stop = reel.stop + 1 >= length ? 0 : reel.stop + 1;
                reel.scrollOffset = 0.0f;
                // The jump goes to rows_ before the target. With target 12 and 3 rows the stop
                // becomes 9, then 10, 11, 12 and 13, where the reel lands. Target 1 would give -2,
                // which the double modulo turns into 30 on a strip of 32.
                if (reel.targetPending && due && delayOver) {
                    reel.targetPending = 0;
                    if (reel.stop != reel.targetStop)
                        reel.stop = ((reel.targetStop - rows_) % length + length) % length;
                }
                const int last = std::min(rows_ + 1, CellsPerReel - 1);
                // Runs from the top down, the reverse of the downward case, again so that no cell
                // is overwritten before it is read.
                for (int k = 0; k < last; ++k)
                    reel.cells[k] = reel.cells[k + 1];
                reel.cells[last].symbol = reelStrips_[r][reel.stop];
                const int landAt = reel.targetStop == length - 1 ? 0 : reel.targetStop + 1;
                if (due && delayOver && !reel.targetPending && reel.stop == landAt) {
                    reel.decelerating = 0;
                    // Turning up, the stop counted the cell below the window (the target now in
                    // the last row); at rest it is the cell above it, as for every reel, and every
                    // cell follows the strip from it.
                    reel.stop = ((reel.targetStop - rows_) % length + length) % length;
                    for (int k = 0; k < CellsPerReel; ++k)
                        reel.cells[k].symbol = reelStrips_[r][(reel.stop + k) % length];
                    OnReelStopped(r);
                    PlaySound(SlotSoundReelStop, false);
                    PlayReelStopSound(r);
                    reel.motion = ReelBounceUpward;
                    reel.bounceCount = 0;
                }
            }
            break;
        }
        case ReelBounceDownward:
        case ReelBounceUpward: {
            const bool downward = reel.motion == ReelBounceDownward;
            // A reel that spun down moves to +25/768, back to 0, to +10/768 and back to 0, for
            // bounce counts 0 to 3. A reel that spun up does the same with negative offsets.
            const float swing = reel.bounceCount == 0 ? 25.0f / 768.0f : reel.bounceCount == 2 ? 10.0f / 768.0f : 0.0f;
            // A reel that spins down overshoots downwards, one that spins up overshoots upwards.
            const float amplitude = (downward == (reel.reverse == 0)) ? swing : 0.0f;
            // Each leg is slower than the one before: 320, 240, 160 and 80 units of 1/768 per
            // second. The four legs take about 78, 104, 63 and 125 ms, plus rounding up to whole
            // frames.
            const float move = static_cast<float>(4 - reel.bounceCount) * 80.0f / 768.0f * dt;
            bool reached;
            if (downward) {
                reel.scrollOffset = std::min(reel.scrollOffset + move, amplitude);
                reached = reel.scrollOffset >= amplitude;
            } else {
                reel.scrollOffset = std::max(reel.scrollOffset - move, -amplitude);
                reached = reel.scrollOffset <= -amplitude;
            }
            if (reached) {
                ++reel.bounceCount;
                reel.scrollOffset = downward ? amplitude : -amplitude;
                if (reel.bounceCount > 3) {
                    reel.scrollOffset = 0.0f;
                    reel.motion = ReelIdle;
                    stoppableSince_[r] = now;
                } else {
                    reel.motion = downward ? ReelBounceUpward : ReelBounceDownward;
                }
            }
            break;
        }
        default:
            break;
        }
        // Reached only by reels that were in motion this frame. Waiting reels skip it, since their
        // start delay is measured from this same field.
        reel.lastUpdate = now;
    }
}

// Covers every reel and also the cells outside the window. No time stamp is set, so a fade state
// passed here would run on the old start and duration; the fade methods below set all three.
void VideoSlotMachine::SetAllCellStates(int state) {
    for (ReelState& reel : liveReels_)
        for (ReelCell& cell : reel.cells)
            cell.state = state;
}

void VideoSlotMachine::SetCellState(int reel, int row, int state) {
    if (!IsValidCell(reel, row)) return;
    liveReels_[reel].cells[row].state = state;
}

// An invalid cell is ignored. The cell stays in the fading state until UpdateReelMotion sees that
// more than ms milliseconds have passed and makes it CellShown. Calling again during a fade starts
// it over.
void VideoSlotMachine::FadeInCell(int reel, int row, int ms) {
    if (!IsValidCell(reel, row)) return;
    ReelCell& cell = liveReels_[reel].cells[row];
    cell.state = CellFadingIn;
    cell.stateStart = timeGetTime();
    cell.stateDuration = ms;
}

// Ends as CellHidden, again through UpdateReelMotion.
void VideoSlotMachine::FadeOutCell(int reel, int row, int ms) {
    if (!IsValidCell(reel, row)) return;
    ReelCell& cell = liveReels_[reel].cells[row];
    cell.state = CellFadingOut;
    cell.stateStart = timeGetTime();
    cell.stateDuration = ms;
}

namespace {

// Touches rows 1 to rows only, leaving the cells above and below the window alone. One shared
// start time makes the whole block finish its fade in the same update.
void FadeVisible(ReelState* reels, int reelCount, int rows, int state, int ms) {
    const uint32_t now = timeGetTime();
    for (int r = 0; r < reelCount; ++r) {
        for (int row = 1; row <= rows && row < ReelState::CellCount; ++row) {
            ReelCell& cell = reels[r].cells[row];
            cell.state = state;
            cell.stateStart = now;
            cell.stateDuration = ms;
        }
    }
}

} // namespace

// Saved cells are finished by UpdateSavedCellFades, live cells by UpdateReelMotion; a fade started
// on either set doesn't end without its own update.
void VideoSlotMachine::FadeInSavedCells(int ms) {
    FadeVisible(savedReels_, std::min<int>(reelCount_, MaxReels), rows_, CellFadingIn, ms);
}

void VideoSlotMachine::FadeOutSavedCells(int ms) {
    FadeVisible(savedReels_, std::min<int>(reelCount_, MaxReels), rows_, CellFadingOut, ms);
}

void VideoSlotMachine::FadeInReelCells(int ms) {
    FadeVisible(liveReels_, std::min<int>(reelCount_, MaxReels), rows_, CellFadingIn, ms);
}

void VideoSlotMachine::FadeOutReelCells(int ms) {
    FadeVisible(liveReels_, std::min<int>(reelCount_, MaxReels), rows_, CellFadingOut, ms);
}

// Gives the rectangle around the cell's centre, in fractions of the screen. The size in pixels is
// the same both ways but is divided by a different basis for width and height, so the cell stays
// square in basis pixels. Indices out of range give the nearest cell. The result is both written
// to out and returned.
VarnixRect VideoSlotMachine::GetCellRect(VarnixRect& out, int reel, int cell) const {
    const float px = rows_ == 4 ? 110.0f : 130.0f;
    const float w = px / PixelBasisWidth;
    const float h = px / PixelBasisHeight;
    const int r = std::clamp(reel, 0, MaxReels - 1);
    const int c = std::clamp(cell, 0, CellsPerReel - 1);
    const VarnixPoint centre = layout_.cellCentres[r][c];
    out = VarnixRect{centre.x - w / 2.0f, centre.y - h / 2.0f, w, h};
    return out;
}

void VideoSlotMachine::UpdateSavedCellFades() {
    const uint32_t now = timeGetTime();
    for (int r = 0; r < MaxReels; ++r) {
        for (ReelCell& cell : savedReels_[r].cells) {
            if (cell.state != CellFadingIn && cell.state != CellFadingOut) continue;
            if (now - cell.stateStart > static_cast<uint32_t>(std::max(cell.stateDuration, 0)))
                cell.state = cell.state == CellFadingIn ? CellShown : CellHidden;
        }
    }
}

// Returns the resting stop, not the target: forced stop 10 gives 9, and 0 on a strip of 32 gives
// 31. The reel index isn't checked, so callers keep it below MaxReels.
int32_t VideoSlotMachine::StopLandedWithoutMotion(int reel) {
    const int length = StripLength();
    // The developer's outcome and step stops land where a turning reel lands them (its target in
    // row 1); otherwise the stop is drawn.
    if (developerMode_ && forcedOutcomeArmed_)
        return (((GetForcedStop(reel) - 1) % length) + length) % length;
    if (developerMode_ && stepStops_) return liveReels_[reel].stop;
    return static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(length));
}

// Unlike MoveReelToStop this doesn't fold the stop, so it must already be in 0..length-1. It also
// shows every cell and ends all motion.
void VideoSlotMachine::StandReelAtStop(int reel, int32_t stop) {
    const int length = StripLength();
    ReelState& state = liveReels_[reel];
    state.stop = stop;
    for (int k = 0; k < CellsPerReel; ++k) {
        state.cells[k].symbol = reelStrips_[reel][(stop + k) % length];
        state.cells[k].state = CellShown;
    }
    state.motion = ReelIdle;
    state.scrollOffset = 0.0f;
    state.targetPending = 0;
}

// Each reel stands at its stop before OnReelStopped is told, so the handler sees final cells for
// that reel. Reels further right haven't been placed yet at that point.
void VideoSlotMachine::DrawStopsWithoutMotion() {
    for (int r = 0; r < reelCount_ && r < MaxReels; ++r) {
        StandReelAtStop(r, StopLandedWithoutMotion(r));
        OnReelStopped(r);
    }
}

// Draws new stops even for reels already launched, while LandReelsNow keeps the targets they have.
void VideoSlotMachine::LandNewSpinNow() {
    DrawStopsWithoutMotion();
}

void VideoSlotMachine::LandReelsNow() {
    // Every reel shows its drawn stop at once; a reel not launched yet draws its stop now.
    const int length = StripLength();
    for (int r = 0; r < reelCount_ && r < MaxReels; ++r) {
        ReelState& reel = liveReels_[r];
        // Skipping idle reels keeps OnReelStopped from being reported twice for a reel that has
        // finished.
        if (reel.motion == ReelIdle) continue;
        // A reel bouncing has landed already (and told the machine so); the others land now.
        const bool landing = reel.motion != ReelBounceUpward && reel.motion != ReelBounceDownward;
        // Has to come before the lines below, because SpinReel sets both targetStop and reverse,
        // from which the resting stop is worked out.
        if (reel.motion == ReelWaitingToStart) SpinReel(r, ReelSpinSpeed, 0);
        // A reel turning up shows its target in the last row, as it lands when it turns.
        const int above = reel.reverse ? rows_ : 1;
        reel.stop = ((reel.targetStop - above) % length + length) % length;
        for (int k = 0; k < CellsPerReel; ++k) {
            reel.cells[k].symbol = reelStrips_[r][(reel.stop + k) % length];
            reel.cells[k].state = CellShown;
        }
        reel.motion = ReelIdle;
        reel.scrollOffset = 0.0f;
        reel.targetPending = 0;
        // As the reel's own stop tells the machine where it lands (a machine counts what it shows).
        if (landing) OnReelStopped(r);
    }
}
