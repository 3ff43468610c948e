// VideoSlotCallisvane: the Pit bonus. Two columns of reel-1 symbols scroll past a pendulum; each of
// three swings cuts the left column and offers the three cells above the cut, or after Try Again
// cuts the right column and pays its three upper cells without a choice.
#include "machines/downloads/Callisvane/VideoSlotCallisvane.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotCallisvaneTables;

namespace {

// These rects hold x, y, width and height as fractions of the screen, not corner pairs. Hit
// testing, control registration and the mouse-over images share them, so one edit moves all three
// together.
constexpr float PitContinueRect[4] = {0.35375f, 0.603333f, 0.2775f, 0.08f};
constexpr float KeepAmountRect[4] = {0.225f, 0.38f, 0.55125f, 0.115f};
constexpr float TryAgainRect[4] = {0.225f, 0.548333f, 0.5475f, 0.188333f};
// One cell of scroll travel, 104 pixels on a 600-pixel-high layout. At the scroll speed below it
// takes 520 ms, a time CutPitColumn relies on, so the two must change together.
constexpr float OneCell = 0.173333f;

bool MouseIn(const float (&rect)[4]) {
    const VarnixPoint mouse = GetMousePosition();
    return IsPointInRect(mouse.x, mouse.y, rect[0], rect[1], rect[2], rect[3]);
}

// A null area is skipped, so an absent label or meter loses its text and nothing else.
void DrawPitText(VarnixTextArea* area, const std::string& text, const Varnix2DDrawOptions* options = nullptr) {
    if (!area) return;
    area->SetText(text);
    area->Draw(options);
}

} // namespace

// The stop is masked to 0..63 and the prize row clamped to 0..2. A symbol outside the table is
// worth 0 instead of indexing past the row. A table entry of 5 at a line bet of 20 gives 100.
int64_t VideoSlotCallisvane::PitCellValue(int32_t stop) const {
    const int32_t symbol = reelStrips_[0][stop & 63];
    if (symbol < 0 || symbol >= T::SymbolCount) return 0;
    return static_cast<int64_t>(T::PitPrizeTable[std::min(std::max(pitPrizeRow_, 0), 2)][symbol]) * betPerLine_;
}

// Sums the three cells directly above the left cut, which takes the cells from 4 down. It reads
// the live column, so the amount is settled only once CutPitColumn has snapped it and its
// scrolling has stopped. The offer box and KeepPitOffer both use it and therefore agree.
int64_t VideoSlotCallisvane::PitLeftOffer() const {
    return PitCellValue(pitLeftCells_[1]) + PitCellValue(pitLeftCells_[2]) + PitCellValue(pitLeftCells_[3]);
}

// The right column is cut one cell higher than the left, from cell 3, so its paying cells are 0 to
// 2.
int64_t VideoSlotCallisvane::PitRightOffer() const {
    return PitCellValue(pitRightCells_[0]) + PitCellValue(pitRightCells_[1]) + PitCellValue(pitRightCells_[2]);
}

// Picks a random first stop and follows it down the strip: a start at 60 gives 60, 61, 62, 0, 1
// and so on. The column's offset and step clock are left alone, so callers deal with those
// themselves.
void VideoSlotCallisvane::NewPitColumn(bool left) {
    int32_t* cells = left ? pitLeftCells_ : pitRightCells_;
    cells[0] = static_cast<int32_t>(RandomUInt32() & 63u);
    // A column started near the strip's end skips its last stop: the cells go on modulo 63.
    for (int k = 1; k < T::ColumnCells; ++k)
        cells[k] = (cells[0] + k) % 63;
}

// Moves a column by elapsed time, the left one down and the right one up. The offset grows by one
// screen height per 3000 ms; on reaching a full cell the stops shift by one place and the offset
// returns to 0, so the picture continues without a jump.
void VideoSlotCallisvane::ScrollPitColumn(bool left) {
    const uint32_t now = timeGetTime();
    float& offset = left ? pitLeftOffset_ : pitRightOffset_;
    uint32_t& stepTime = left ? pitLeftStepTime_ : pitRightStepTime_;
    // Clamping to one cell limits a call to a single step. After a long gap between calls the
    // surplus time is dropped, not caught up.
    offset = std::min(std::max(static_cast<float>(now - stepTime) / 3000.0f, 0.0f), OneCell);
    if (offset < OneCell) return;
    offset -= OneCell;
    int32_t* cells = left ? pitLeftCells_ : pitRightCells_;
    if (left) {
        const int32_t top = cells[0];
        for (int k = T::ColumnCells - 1; k > 0; --k)
            cells[k] = cells[k - 1];
        // The left column uncovers the previous stop at its top, wrapping from 0 to 63.
        cells[0] = top == 0 ? 63 : top - 1;
    } else {
        const int32_t bottom = cells[T::ColumnCells - 1];
        for (int k = 0; k < T::ColumnCells - 1; ++k)
            cells[k] = cells[k + 1];
        // The right column uncovers the next stop at its bottom, wrapping from 63 to 0.
        cells[T::ColumnCells - 1] = bottom >= 63 ? 0 : bottom + 1;
    }
    stepTime = now;
}

// Snaps a moving column to whole cells so that the cut falls between two symbols. The cells after
// this call are the ones that fall and pay, so it has to run before StartFall and before an offer
// is read.
void VideoSlotCallisvane::CutPitColumn(bool left) {
    float& offset = left ? pitLeftOffset_ : pitRightOffset_;
    // Half a cell or more rounds on to the next position; less than that falls back to the current
    // one.
    if (offset >= T::PitHalfCell) {
        // One more step, as the column's scroll makes it.
        (left ? pitLeftStepTime_ : pitRightStepTime_) = timeGetTime() - 520u;
        // With the clock set back 520 ms, 520 / 3000 reaches OneCell, so this call makes exactly
        // one step.
        ScrollPitColumn(left);
    }
    offset = 0;
}

// Starts the fall of three neighbouring cells, firstCell to firstCell + 2, from their resting
// places. There is one set of fall fields for both columns, so a fall must be finished before the
// next begins. pitFalling_ runs 0 idle, 1 shaking, 2 dropping, 3 landed.
void VideoSlotCallisvane::StartFall(bool left, int firstCell) {
    const uint32_t now = timeGetTime();
    fallColumn_ = left ? 0 : 1;
    fallFirstCell_ = firstCell;
    for (int i = 0; i < 3; ++i) {
        fallBaseX_[i] = fallX_[i] = left ? T::PitLeftX : T::PitRightX;
        fallBaseY_[i] = fallY_[i] = (left ? T::PitLeftY : T::PitRightY)[firstCell + i];
    }
    pitShaking_ = 1;
    pitFalling_ = 1;
    bonusStepTime_ = pitShakeTime_ = now;
}

// Advances the fall and returns true once the cells have landed. It goes on returning true until
// the caller sets pitFalling_ back to 0, which lets a caller wait for something else as well
// without hearing the crash twice.
bool VideoSlotCallisvane::StepFall() {
    if (pitFalling_ == 3) return true;
    if (pitFalling_ == 0) return false;
    const uint32_t now = timeGetTime();
    if (pitFalling_ == 1) {
        // The shake lasts 350 ms, with a new jolt after more than 32 ms.
        if (now - bonusStepTime_ < 350) {
            if (now - pitShakeTime_ > 32) {
                pitShakeTime_ = now;
                // The remainder 0..6 becomes 3 down to -3, so the jolt is at most 3 pixels each
                // way on an 800 by 600 layout. It is added to the base position, so jolts do not
                // accumulate.
                const float jx = static_cast<float>(3 - static_cast<int>(RandomUInt32() % 7u)) * 0.00125f;
                const float jy = static_cast<float>(3 - static_cast<int>(RandomUInt32() % 7u)) / 600.0f;
                for (int i = 0; i < 3; ++i) {
                    fallX_[i] = fallBaseX_[i] + jx;
                    fallY_[i] = fallBaseY_[i] + jy;
                }
            }
            return false;
        }
        pitShaking_ = 0;
        pitFalling_ = 2;
        // The drop starts from the resting place, not from wherever the last jolt left the cells.
        for (int i = 0; i < 3; ++i) {
            fallX_[i] = fallBaseX_[i];
            fallY_[i] = fallBaseY_[i];
        }
        pitShakeTime_ = now;
        return false;
    }
    // The drop has constant speed, 0.001 of the screen height per ms: a 20 ms step moves the cells
    // by 0.02. Time under the threshold is kept for the next call because pitShakeTime_ stays
    // unchanged.
    if (now - pitShakeTime_ > 19) {
        const float dy = 0.001f * static_cast<float>(now - pitShakeTime_);
        for (float& y : fallY_)
            y += dy;
        pitShakeTime_ = now;
    }
    // The topmost of the three decides, so the lower two have already passed the floor line.
    if (fallY_[0] < T::PitFloorY) return false;
    PlayOneOf(crashes_, 3);
    pitFalling_ = 3;
    return true;
}

// Plays the landing sounds of columns dropping in; DrawPitBonus works out the movement itself from
// the same pitDropInStart_. The flags in pitDroppedIn_ keep a cell from sounding twice and must be
// cleared before a new drop-in.
void VideoSlotCallisvane::StepPitDropIn(bool left, bool right) {
    const uint32_t now = timeGetTime();
    for (int column = 0; column < 2; ++column) {
        if ((column == 0 && !left) || (column == 1 && !right)) continue;
        const int last = column == 0 ? 6 : 5;
        for (int k = 0; k <= last; ++k) {
            uint8_t& dropped = pitDroppedIn_[column * 7 + k];
            // The bottom cell lands first. In the left column cell 6 is due at 500 ms and cell 0
            // at 3500 ms; the right column starts from cell 5, so its cell 0 is due at 3000 ms.
            const uint32_t lands = pitDropInStart_ + static_cast<uint32_t>(last - k) * 500u + 500u;
            // The signed difference keeps the comparison right when the millisecond clock wraps
            // past zero.
            if (dropped || static_cast<int32_t>(now - lands) < 0) continue;
            dropped = 1;
            if (k == 0) continue; // the top cell lands without a sound
            // Up to three random picks look for a sample that is not already playing. If all three
            // picks are busy, the cell lands silently.
            for (int draw = 0; draw < 3; ++draw) {
                VarnixSample* fall = symbolFalls_[RandomUInt32() % 3u].get();
                if (fall && fall->IsPlaying()) continue;
                PlayOwn(fall);
                break;
            }
        }
    }
}

// Resets the state for three swings and starts the drop-in. bonusGameTotal_ is not touched here,
// though the swings add to it.
void VideoSlotCallisvane::StartPitBonus() {
    const uint32_t now = timeGetTime();
    bonusState_ = PitDropIn;
    pendulumSpeedIndex_ = 1;
    pendulumFrameDelay_ = T::PendulumFrameDelays[1];
    swingsLeft_ = 3;
    pitLeftCut_ = pitTriedAgain_ = pitRightCut_ = 0;
    pitRightSwingWaiting_ = 1;
    pitRightSwingWaitStart_ = now;
    pitRightSwingDelay_ = (RandomUInt32() % 3u + 3u) * 250u;
    pitShaking_ = pitFalling_ = 0;
    std::fill(std::begin(fallX_), std::end(fallX_), 0.0f);
    std::fill(std::begin(fallY_), std::end(fallY_), 0.0f);
    pitLeftOffset_ = pitRightOffset_ = 0;
    pitLeftStepTime_ = pitRightStepTime_ = now;
    NewPitColumn(true);
    NewPitColumn(false);
    std::fill(std::begin(pitDroppedIn_), std::end(pitDroppedIn_), 0);
    pitLabelsOn_ = pitBothNew_ = 0;
    pitDropInStart_ = now;
    pendulumResetProgress_ = 0;
    pendulumFrame_ = 0;
    pendulumFrameTime_ = now;
    pitPrizePending_ = 0;
    pitSwingAmount_ = 0;
    // The music loops until EndPitBonus stops it.
    if (pendulumMusic_) pendulumMusic_->PlayLooped(100);
}

// The random index sets both the sound and the frame delay, and PitSwingRight uses it again for
// its own sound, so a swing keeps one speed after Try Again.
void VideoSlotCallisvane::StartPendulumSwing() {
    bonusState_ = PitSwingLeft;
    pendulumSpeedIndex_ = static_cast<int32_t>(RandomUInt32() % 3u);
    pendulumFrameDelay_ = T::PendulumFrameDelays[pendulumSpeedIndex_];
    PlayOwn(swingLeft_[pendulumSpeedIndex_].get());
    pendulumFrame_ = 0;
    pendulumFrameTime_ = timeGetTime();
}

void VideoSlotCallisvane::KeepPitOffer() {
    bonusState_ = PitPay;
    if (bonusCounter_) bonusCounter_->PlayLooped(100);
    pitPrizePending_ = static_cast<int32_t>(PitLeftOffer());
    // The pending prize counts down to 0 while this copy keeps the full amount for the swing
    // meter.
    pitSwingAmount_ = pitPrizePending_;
    bonusStepTime_ = bonusCountTime_ = timeGetTime();
}

// Drops the three offered cells. The right swing begins only after they have landed.
void VideoSlotCallisvane::TryPitAgain() {
    bonusState_ = PitOfferDropped;
    PlayOwn(rumble_.get());
    StartFall(true, 1);
}

// Uses up one swing, then either ends the bonus or clears the paid cells for new columns. After
// the last swing nothing is dropped and the columns stay as they are.
void VideoSlotCallisvane::LeavePitPay() {
    --swingsLeft_;
    if (swingsLeft_ <= 0) {
        bonusState_ = PitEnd;
        return;
    }
    PlayOwn(rumble_.get());
    // The cells that were just paid fall: the right column's 0 to 2 after Try Again, otherwise the
    // left column's 1 to 3.
    if (pitTriedAgain_) {
        bonusState_ = PitReleaseRight;
        PlayOwn(releaseFromRight_.get());
        StartFall(false, 0);
    } else {
        bonusState_ = PitReleaseLeft;
        PlayOwn(releaseFromLeft_.get());
        StartFall(true, 1);
    }
    pendulumFrameTime_ = timeGetTime();
}

// pitBothNew_ must be set before this call. With only the left column new, the right one is still
// scrolling and its clock must not be restarted.
void VideoSlotCallisvane::EnterPitPendulumReset() {
    const uint32_t now = timeGetTime();
    bonusState_ = PitPendulumReset;
    PlayOwn(pendulumReset_.get());
    pendulumResetProgress_ = 0;
    pendulumResetStart_ = now;
    pitLeftStepTime_ = now;
    if (pitBothNew_) pitRightStepTime_ = now;
}

// Moves the prize into bonusGameTotal_ in steps more than 100 ms apart. Once nothing is pending it
// stops the counter sound, and it leaves the state when more than 2000 ms have passed since
// bonusCountTime_.
void VideoSlotCallisvane::StepPitCountUp(int32_t& pending) {
    const uint32_t now = timeGetTime();
    if (pending > 0) {
        if (now - bonusStepTime_ > 100) {
            const int32_t step = CountUpStep(pending);
            pending -= step;
            bonusGameTotal_ += step;
            bonusCountTime_ = bonusStepTime_ = now;
        }
        return;
    }
    StopOwn(bonusCounter_.get());
    if (now - bonusCountTime_ > 2000) {
        bonusStepTime_ = now;
        LeavePitPay();
    }
}

// Runs the timed part of the state machine; the steps that need the player are in OnPitInput. The
// right column scrolls on through the left cut and its offer, and stops for its own cut at
// pendulum frame 40.
void VideoSlotCallisvane::UpdatePitBonus() {
    const uint32_t now = timeGetTime();
    const bool frameStep = now - pendulumFrameTime_ > static_cast<uint32_t>(pendulumFrameDelay_);
    switch (bonusState_) {
    case PitDropIn:
        StepPitDropIn(true, true);
        // The left column's top cell is due at 3500 ms, and StepPitDropIn has run just before, so
        // every landing has been handled by now.
        if (now - pitDropInStart_ > 3500) {
            bonusState_ = PitInstructions;
            if (developerMode_) Platform::LogLine("Dev Mode: Callisvane pit instructions shown");
        }
        break;
    case PitLabels:
        if (now - bonusStepTime_ > 1275) {
            bonusState_ = PitReady;
            pitLeftOffset_ = pitRightOffset_ = 0;
            pitLabelsOn_ = 1;
            // Restarting the clocks makes scrolling begin from rest; otherwise the time spent on
            // the instructions would count as travel.
            pitLeftStepTime_ = pitRightStepTime_ = now;
        }
        break;
    case PitReady:
        ScrollPitColumn(true);
        ScrollPitColumn(false);
        break;
    case PitSwingLeft:
        if (pendulumFrame_ < 32) ScrollPitColumn(true);
        if (pendulumFrame_ < 40) ScrollPitColumn(false);
        if (!frameStep) break;
        pendulumFrameTime_ = now;
        // The blade reaches the left column at frame 32. The frame then stays there through the
        // fall and the offer, and the right swing continues from it up to 40.
        if (++pendulumFrame_ <= 31) break;
        PlayOwn(rumble_.get());
        pendulumFrame_ = 32;
        CutPitColumn(true);
        StartFall(true, 4);
        bonusState_ = PitLeftCutFalling;
        break;
    case PitLeftCutFalling:
        if (pendulumFrame_ < 40) ScrollPitColumn(false);
        if (StepFall()) {
            pitLeftCut_ = 1;
            pitFalling_ = 0;
            bonusState_ = PitOffer;
        }
        break;
    case PitOffer:
        if (pendulumFrame_ <= 39) ScrollPitColumn(false);
        break;
    case PitOfferDropped:
        if (pendulumFrame_ < 40) ScrollPitColumn(false);
        if (StepFall()) {
            pitFalling_ = 0;
            pitRightSwingWaiting_ = 1;
            pitRightSwingWaitStart_ = now;
            // The pause before the right swing is 750, 1000 or 1250 ms.
            pitRightSwingDelay_ = (RandomUInt32() % 3u) * 250u + 750u;
            pitTriedAgain_ = 1;
            bonusState_ = PitSwingRight;
        }
        break;
    case PitSwingRight:
        if (pendulumFrame_ < 40) ScrollPitColumn(false);
        if (pitRightSwingWaiting_) {
            if (now - pitRightSwingWaitStart_ > pitRightSwingDelay_) {
                pitRightSwingWaiting_ = 0;
                PlayOwn(swingRight_[std::min(std::max(pendulumSpeedIndex_, 0), 2)].get());
                // Without this the pause itself would count as frame time and the first frame
                // would step at once.
                pendulumFrameTime_ = now;
            }
            break;
        }
        if (!frameStep) break;
        pendulumFrameTime_ = now;
        if (++pendulumFrame_ < 40) break;
        PlayOwn(rumble_.get());
        CutPitColumn(false);
        StartFall(false, 3);
        bonusState_ = PitRightCutFalling;
        break;
    case PitRightCutFalling:
        if (StepFall()) {
            pitFalling_ = 0;
            pitRightCut_ = 1;
            if (bonusCounter_) bonusCounter_->PlayLooped(100);
            pitPrizePending_ = static_cast<int32_t>(PitRightOffer());
            pitSwingAmount_ = pitPrizePending_;
            bonusState_ = PitPay;
        }
        break;
    case PitPay:
        // After Try Again the right column has been cut and must stand still; after a kept offer
        // it was never cut and keeps moving.
        if (!pitTriedAgain_) ScrollPitColumn(false);
        StepPitCountUp(pitPrizePending_);
        break;
    case PitReleaseLeft:
    case PitReleaseRight: {
        const bool left = bonusState_ == PitReleaseLeft;
        // The pendulum swings on from 32 to 36 after a kept offer, or from 40 to 63 after a right
        // cut.
        const int32_t lastFrame = left ? 36 : 63;
        if (now - pendulumFrameTime_ > ShutterStepMs && pendulumFrame_ < lastFrame) {
            ++pendulumFrame_;
            pendulumFrameTime_ = now;
        }
        if (left && pendulumFrame_ < 40) ScrollPitColumn(false);
        // StepFall is tested first so that it runs on every update; the other order would hold up
        // the fall until the pendulum had finished. New columns wait for both.
        if (!StepFall() || pendulumFrame_ != lastFrame) break;
        pitFalling_ = 0;
        NewPitColumn(true);
        // pitTriedAgain_ stays set until the labels have faded in, because the drop-in and the
        // drawing still use it to tell whether the right column is new.
        if (!left) NewPitColumn(false);
        std::fill(std::begin(pitDroppedIn_), std::end(pitDroppedIn_), 0);
        pitLabelsOn_ = 0;
        pitDropInStart_ = now;
        bonusState_ = PitNewDropIn;
        break;
    }
    case PitNewDropIn:
        if (!pitTriedAgain_) ScrollPitColumn(false);
        StepPitDropIn(true, pitTriedAgain_ != 0);
        if (now - pitDropInStart_ > 3500) {
            bonusState_ = pitTriedAgain_ ? PitNewLabelsBoth : PitNewLabelsLeft;
            bonusStepTime_ = now;
        }
        break;
    case PitNewLabelsLeft:
        ScrollPitColumn(false);
        if (now - bonusStepTime_ > 1275) {
            pitLeftOffset_ = 0;
            // The cut flags may be cleared only now that the new cells are in place, as they hide
            // cells by position.
            pitTriedAgain_ = pitLeftCut_ = pitRightCut_ = 0;
            pitLabelsOn_ = 1;
            EnterPitPendulumReset();
        }
        break;
    case PitNewLabelsBoth:
        if (now - bonusStepTime_ > 1275) {
            pitLeftOffset_ = pitRightOffset_ = 0;
            pitTriedAgain_ = pitLeftCut_ = pitRightCut_ = 0;
            pitLabelsOn_ = 1;
            pitBothNew_ = 1;
            EnterPitPendulumReset();
        }
        break;
    case PitPendulumReset:
        if (!pitBothNew_) ScrollPitColumn(false);
        // The pendulum slides up by 339/600 of the screen in 1500 ms: 1500 * 339 / 900000 = 0.565.
        // Its first frame then replaces it.
        pendulumResetProgress_ = static_cast<float>(now - pendulumResetStart_) * 339.0f / 900000.0f;
        if (pendulumResetProgress_ >= 0.565f) {
            bonusState_ = PitReady;
            pendulumFrame_ = 0;
            pitLeftOffset_ = 0;
            pitLeftStepTime_ = now;
            if (pitBothNew_) {
                pitRightOffset_ = 0;
                pitRightStepTime_ = now;
            }
            pitBothNew_ = 0;
            pitShaking_ = pitFalling_ = 0;
        }
        break;
    case PitEnd:
        if (!pitTriedAgain_) ScrollPitColumn(false);
        break;
    default:
        break;
    }
}

// Handles a click according to the state; in states not listed it does nothing.
void VideoSlotCallisvane::OnPitInput() {
    const uint32_t now = timeGetTime();
    switch (bonusState_) {
    case PitInstructions:
        if (MouseIn(PitContinueRect)) {
            bonusState_ = PitLabels;
            bonusStepTime_ = now;
        }
        break;
    case PitReady:
        StartPendulumSwing();
        break;
    case PitOffer:
        if (MouseIn(KeepAmountRect))
            KeepPitOffer();
        else if (MouseIn(TryAgainRect))
            TryPitAgain();
        break;
    case PitPay:
        // Pays what is still pending in one go. Setting it to 0 prevents a second payment, and the
        // new count time keeps the total on show for another two seconds.
        bonusGameTotal_ += pitPrizePending_;
        pitPrizePending_ = 0;
        bonusCountTime_ = now;
        break;
    case PitEnd:
        EndPitBonus();
        break;
    default:
        break;
    }
}

void VideoSlotCallisvane::RegisterPitControls() {
    if (!ControlRegistry::IsCollecting() || bonusState_ == BonusIdle || Insta()) return;
    // The instructions go on at their continue bar; the swing starts at a click anywhere, its offer
    // is kept or tried again at its two bars; a swing's prize still counting up is paid whole at a
    // click anywhere, and the end goes on at one.
    auto rect = [](const float(&r)[4]) { return VarnixRect{r[0], r[1], r[2], r[3]}; };
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    switch (bonusState_) {
    case PitInstructions:
        ControlRegistry::RegisterPainted(this, "Continue", rect(PitContinueRect), {pitInstructions_});
        break;
    case PitReady:
        ControlRegistry::Register(this, "Start pendulum", wholeScreen, startPendulum_);
        break;
    case PitOffer:
        ControlRegistry::RegisterPainted(this, "Keep offer", rect(KeepAmountRect), {keepAmountBox_});
        ControlRegistry::RegisterPainted(this, "Try again", rect(TryAgainRect), {keepAmountBox_});
        break;
    case PitPay:
        // Registered only while something is pending, since a later click merely restarts the
        // two-second wait.
        if (pitPrizePending_ > 0) ControlRegistry::Register(this, "Count up", wholeScreen, thisSwingMeter_);
        break;
    case PitEnd:
        ControlRegistry::Register(this, "Finish", wholeScreen, congratulations_);
        break;
    default:
        break;
    }
}

// Stops both looping sounds before the bonus is handed over to FinishBonusGame.
void VideoSlotCallisvane::EndPitBonus() {
    StopOwn(pendulumMusic_.get());
    StopOwn(bonusCounter_.get());
    FinishBonusGame();
}

void VideoSlotCallisvane::DrawPitBonus() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const uint32_t now = timeGetTime();
    draw->DrawImageRect(pitBackground_, 0, 0, 1, 1);
    const bool labelsFading =
        bonusState_ == PitLabels || bonusState_ == PitNewLabelsLeft || bonusState_ == PitNewLabelsBoth;
    Varnix2DDrawOptions labelOptions;
    // Labels fade in over the same 1275 ms that UpdatePitBonus waits in these states.
    labelOptions.alpha = labelsFading ? std::min(1.0f, static_cast<float>(now - bonusStepTime_) / 1275.0f) : 1.0f;
    const bool kept = bonusState_ == PitOffer || (bonusState_ == PitPay && !pitTriedAgain_);
    // The range test depends on the enum order: the two label states must follow PitNewDropIn with
    // no unrelated state between them.
    const bool newColumns = bonusState_ >= PitNewDropIn && bonusState_ <= PitNewLabelsBoth;
    auto freshColumn = [&](bool left) { return newColumns && (left || pitTriedAgain_); };
    for (int column = 0; column < 2; ++column) {
        const bool left = column == 0;
        const int32_t* cells = left ? pitLeftCells_ : pitRightCells_;
        // The instructions state counts as dropping too, so a top cell still on its way at 3500 ms
        // can finish.
        const bool dropping = bonusState_ == PitDropIn || bonusState_ == PitInstructions ||
                              (bonusState_ == PitNewDropIn && (left || pitTriedAgain_));
        for (int k = 0; k < T::ColumnCells; ++k) {
            float x = left ? T::PitLeftX : T::PitRightX;
            float y = left ? T::PitLeftY[k] + pitLeftOffset_ : T::PitRightY[k] - pitRightOffset_;
            if (dropping) {
                const int last = left ? 6 : 5;
                if (k > last) continue;
                const int32_t since = static_cast<int32_t>(now - pitDropInStart_) - (last - k) * 500;
                if (since < 0) continue;
                // A cell starts 1.04 screen heights above its place and gains 0.002 per ms, so it
                // arrives after 520 ms.
                y -= std::max(0.0f, 1.04f - 0.002f * static_cast<float>(since));
            } else {
                const bool falling = pitFalling_ == 1 || pitFalling_ == 2;
                const bool inFall = fallColumn_ == column && k >= fallFirstCell_ && k < fallFirstCell_ + 3;
                // Landed cells stay hidden while a release still waits for the pendulum. Once
                // pitFalling_ is back at 0, the flags below take over.
                if (inFall && pitFalling_ == 3) continue;
                if (inFall && falling) {
                    x = fallX_[k - fallFirstCell_];
                    y = fallY_[k - fallFirstCell_];
                }
                // Cut cells that fell are gone; so is a dropped offer. A column made new after the
                // swing (the left one, and the right one after Try Again) has nothing gone.
                if (!freshColumn(left)) {
                    if (left && k >= 4 && pitLeftCut_) continue;
                    if (!left && k >= 3 && k <= 5 && pitRightCut_) continue;
                    if (left && k >= 1 && k <= 3 && pitTriedAgain_ && !(inFall && falling)) continue;
                }
            }
            // Masking matches PitCellValue, so the picture and its label come from the same stop.
            const int32_t symbol = reelStrips_[0][cells[k] & 63];
            if (symbol >= 0 && symbol < T::SymbolCount)
                draw->DrawImageRectBlended(bonusSymbols_[symbol], x, y, T::PitCellW, T::PitCellH);
            if (kept && left && k >= 1 && k <= 3)
                draw->DrawImageRectBlended(pitHighlight_, x - 0.01625f, y - 0.018333f, T::PitCellW + 0.0325f,
                                           T::PitCellH + 0.036667f);
            VarnixTextArea* label = pitLabels_[column * 7 + k].get();
            if (label && (pitLabelsOn_ || labelsFading)) {
                // The label takes the cell's current position and so scrolls, shakes and falls
                // with it.
                label->SetPosition(x, y);
                DrawPitText(label, std::to_string(PitCellValue(cells[k])), &labelOptions);
            }
        }
    }
    const std::string& pendulum = pendulumFrames_[std::min(std::max(pendulumFrame_, 0), 63)];
    // Texture pixels become screen fractions on an 800 by 600 layout; a size of 0 falls back to
    // the full screen.
    const float w = draw->GetTextureWidth(pendulum) / 800.0f;
    const float h = draw->GetTextureHeight(pendulum) / 600.0f;
    draw->DrawImageRectBlended(pendulum, 0, bonusState_ == PitPendulumReset ? -pendulumResetProgress_ : 0.0f,
                               w > 0 ? w : 1.0f, h > 0 ? h : 1.0f);
    switch (bonusState_) {
    case PitInstructions:
        draw->DrawImageRectBlended(pitInstructions_, 0.10875f, 0.221667f, 0.78125f, 0.565f);
        if (MouseIn(PitContinueRect))
            draw->DrawImageRectBlended(pitContinueMO_, PitContinueRect[0], PitContinueRect[1], PitContinueRect[2],
                                       PitContinueRect[3]);
        break;
    case PitReady:
        draw->DrawImageRectBlended(startPendulum_, 0.30375f, 0.368333f, 0.4175f, 0.305f);
        break;
    case PitOffer:
        draw->DrawImageRectBlended(keepAmountBox_, 0.1975f, 0.22f, 0.605f, 0.56f);
        DrawPitText(pitOfferText_.get(), std::to_string(PitLeftOffer()));
        if (MouseIn(KeepAmountRect))
            draw->DrawImageRectBlended(keepAmountMO_, KeepAmountRect[0], KeepAmountRect[1], KeepAmountRect[2],
                                       KeepAmountRect[3]);
        else if (MouseIn(TryAgainRect))
            draw->DrawImageRectBlended(tryAgainMO_, TryAgainRect[0], TryAgainRect[1], TryAgainRect[2], TryAgainRect[3]);
        break;
    case PitPay:
    case PitEnd:
        draw->DrawImageRectBlended(thisSwingMeter_, 0.36f, 0.716667f, 0.28f, 0.135f);
        // Shows the swing's whole prize, while the win text at the end follows bonusGameTotal_ as
        // it counts up.
        DrawPitText(pitSwingText_.get(), std::to_string(pitSwingAmount_));
        if (bonusState_ == PitEnd) draw->DrawImageRectBlended(congratulations_, 0.21375f, 0.36f, 0.5725f, 0.28f);
        break;
    default:
        break;
    }
    DrawPitText(pitWinText_.get(), std::to_string(bonusGameTotal_));
}
