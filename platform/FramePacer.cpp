/*
 * Measures the time between shown frames and, by mode, lets them run, watches them or sleeps out
 * the rest of their slot. The constructor picks the mode and FrameShown does the work after each
 * frame; the only later change of mode is from display sync to sleep, through StartSleeping. When
 * sleeping, slotLeftMs_ is counted from lastMs_, so the two must be set together.
 */
#include "platform/FramePacer.h"

#include "platform/Clock.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace {

std::string Decimal(double value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.1f", value);
    return text;
}

} // namespace

double FramePacer::UsableRefreshHz(double refreshHz) {
    // Written as a negated test so that NaN, which fails both comparisons, also gives the default.
    // The period is 1000 divided by this result, so zero must not get through.
    if (!(refreshHz >= LowestRefreshHz && refreshHz <= HighestRefreshHz)) return DefaultRefreshHz;
    return refreshHz;
}

const char* FramePacer::ModeName(Mode mode) {
    switch (mode) {
    case Mode::Free:
        return "free";
    case Mode::DisplaySync:
        return "display sync";
    case Mode::Sleep:
        return "sleep";
    }
    return "?";
}

FramePacer::FramePacer(bool syncWanted, bool renderSystemSyncs, double refreshHz, Sleeper sleeper, Reporter reporter)
    : mode_(!syncWanted         ? Mode::Free
            : renderSystemSyncs ? Mode::DisplaySync
                                : Mode::Sleep),
      refreshHz_(UsableRefreshHz(refreshHz)), periodMs_(1000.0 / refreshHz_), sleeper_(std::move(sleeper)),
      reporter_(std::move(reporter)) {
    // From here the members are read, since the sleeper and reporter parameters have been moved
    // from.
    if (!reporter_) return;
    const std::string rate = Decimal(refreshHz_) + " a second";
    switch (mode_) {
    case Mode::Free:
        reporter_("Frame pacing: vertical sync is off in the display preferences; frames are not held back");
        break;
    case Mode::DisplaySync:
        reporter_("Frame pacing: the display is asked to sync (" + rate + "); the frame rate is watched");
        break;
    case Mode::Sleep:
        reporter_("Frame pacing: the render system cannot sync; frames are paced to " + rate);
        break;
    }
}

// Starts a fresh slot at `now`, because slotLeftMs_ is not kept up while the display is only
// watched.
void FramePacer::StartSleeping(uint32_t now) {
    mode_ = Mode::Sleep;
    slotLeftMs_ = periodMs_;
    lastMs_ = now;
    if (reporter_)
        reporter_("Frame pacing: the display does not wait for vertical sync; frames are paced to " +
                  Decimal(refreshHz_) + " a second");
}

void FramePacer::Report(uint32_t now) {
    // Unsigned subtraction gives the right span even when the millisecond clock wraps past zero.
    const uint32_t span = now - reportStartMs_;
    if (span < ReportIntervalMs) return;
    if (reporter_) {
        const double seconds = static_cast<double>(span) / 1000.0;
        const double rate = static_cast<double>(framesShown_ - reportStartFrames_) / seconds;
        reporter_("Frames shown: " + std::to_string(framesShown_) + " (" + Decimal(rate) + " a second over the last " +
                  Decimal(seconds) + " s, " + ModeName(mode_) + ")");
    }
    reportStartMs_ = now;
    reportStartFrames_ = framesShown_;
}

void FramePacer::FrameShown() {
    uint32_t now = Platform::RealTimeMs();
    ++framesShown_;
    // The first frame has no earlier one to be measured from, so it only sets the starting points.
    if (!started_) {
        started_ = true;
        lastMs_ = now;
        slotLeftMs_ = periodMs_;
        reportStartMs_ = now;
        reportStartFrames_ = framesShown_;
        return;
    }
    const uint32_t sinceLast = now - lastMs_;

    if (mode_ == Mode::DisplaySync) {
        // A display that syncs shows no more than one frame a refresh: a run of frames much
        // faster than that on average was not synced (a frame now and then quicker than a period,
        // as a driver's queue fills, is not enough to tell).
        ++runFrames_;
        runMs_ += sinceLast;
        if (runFrames_ >= UnsyncedFramesBeforeSleeping) {
            // At 60 Hz, 30 frames span 500 ms, so a run under 450 ms counts as unsynced.
            const bool unsynced = static_cast<double>(runMs_) < SyncedRunShare * runFrames_ * periodMs_;
            runFrames_ = 0;
            runMs_ = 0;
            if (unsynced) {
                StartSleeping(now);
                Report(now);
                return;
            }
        }
    }
    if (mode_ != Mode::Sleep) {
        lastMs_ = now;
        Report(now);
        return;
    }

    // The end of this frame's slot lies slotLeftMs_ after the last frame.
    double left = slotLeftMs_ - static_cast<double>(sinceLast);
    // At 60 Hz, a frame 5 ms after the last has 11.67 ms left and waits 12; the -0.33 carried over
    // makes the next slot 16.33 ms.
    if (left >= 0.5) {
        const uint32_t wait = static_cast<uint32_t>(std::lround(left));
        if (sleeper_) sleeper_(wait);
        // The clock is read again because the sleeper may wake late, or be empty and not wait;
        // only measured time counts.
        const uint32_t woke = Platform::RealTimeMs();
        const uint32_t slept = woke - now;
        msSlept_ += slept;
        left -= static_cast<double>(slept);
        now = woke;
    }
    // The next slot follows this one; a frame more than a whole period late starts afresh.
    slotLeftMs_ = left < -periodMs_ ? periodMs_ : left + periodMs_;
    lastMs_ = now;
    Report(now);
}
