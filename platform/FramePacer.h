#pragma once
// Holds the render loop to the display's refresh rate where the display does not do it itself.
//
// With vertical sync the render system waits for the display at every frame, so a still screen
// costs little. Software rendering, virtual frame buffers (Xvfb) and some virtual machines
// cannot wait for the display: the loop then draws hundreds of frames a second and keeps every
// core busy. The pacer stands in for the display there: after each frame it sleeps until that
// frame's time slot (one refresh period) is over.
//
// Which of the three ways applies:
//   - vertical sync not wanted (the display preferences turn it off): frames are not held back;
//   - wanted and offered by the render system: the render system syncs and the pacer only
//     watches; when a run of frames comes in faster than the refresh rate on average (by more
//     than a tenth), the display did not sync after all, and the pacer starts sleeping for good;
//   - wanted and not offered by the render system: the pacer sleeps from the first frame.
//
// Time is the game's millisecond clock (timeGetTime, which tests set by hand). The schedule keeps
// fractions of a millisecond, so 60 frames take one second however the periods round. A frame that
// comes late shortens the next wait; one more than a whole period late starts a new schedule
// instead of hurrying the frames after it. The game's own timing reads the clock, so pacing
// changes how often frames are drawn, never how fast the game runs.
#include <cstdint>
#include <functional>
#include <string>

class FramePacer {
public:
    enum class Mode {
        Free,        // vertical sync is not wanted: frames come as fast as they are drawn
        DisplaySync, // the render system waits for the display; the pacer watches
        Sleep,       // the pacer sleeps out each frame's time slot
    };

    // The refresh rate taken when the display does not tell.
    static constexpr double DefaultRefreshHz = 60.0;
    // Rates outside this range are not believed (a display that tells 1 Hz or 1000 Hz is wrong).
    static constexpr double LowestRefreshHz = 20.0;
    static constexpr double HighestRefreshHz = 500.0;
    // A display asked to sync is watched in runs of this many frames: a run that takes less than
    // SyncedRunShare of the refresh periods it spans tells that the display does not sync.
    static constexpr int UnsyncedFramesBeforeSleeping = 30;
    static constexpr double SyncedRunShare = 0.9;
    // How often the frame counter is reported.
    static constexpr uint32_t ReportIntervalMs = 5000;

    using Sleeper = std::function<void(uint32_t ms)>;
    using Reporter = std::function<void(const std::string& line)>;

    // syncWanted: the display preferences ask for vertical sync. renderSystemSyncs: the render
    // system was asked to sync and offers it. refreshHz: the display's refresh rate (0 or less
    // when it is not known). The sleeper waits that many milliseconds; the reporter gets the
    // lines worth logging (it may be empty).
    FramePacer(bool syncWanted, bool renderSystemSyncs, double refreshHz, Sleeper sleeper, Reporter reporter = {});

    // Called once a frame has been shown: sleeps out the rest of the frame's time slot when
    // pacing, and watches the frame rate otherwise.
    void FrameShown();

    Mode GetMode() const { return mode_; }
    double GetRefreshHz() const { return refreshHz_; }
    double GetPeriodMs() const { return periodMs_; }
    uint64_t GetFramesShown() const { return framesShown_; }
    uint64_t GetMsSlept() const { return msSlept_; }

    // "free", "display sync" or "sleep", for the log.
    static const char* ModeName(Mode mode);
    // A refresh rate as the pacer uses it: the rate when it lies between the lowest and the
    // highest believed rates, else DefaultRefreshHz.
    static double UsableRefreshHz(double refreshHz);

private:
    void StartSleeping(uint32_t now);
    void Report(uint32_t now);

    Mode mode_;
    double refreshHz_;
    double periodMs_;
    Sleeper sleeper_;
    Reporter reporter_;

    bool started_ = false;
    uint32_t lastMs_ = 0;     // when the last frame was shown (after any sleep)
    double slotLeftMs_ = 0.0; // at lastMs_: how long until the next frame's slot ends
    int runFrames_ = 0;       // frames of the present run (display sync)
    uint64_t runMs_ = 0;      // the time they took
    uint64_t framesShown_ = 0;
    uint64_t msSlept_ = 0;
    uint32_t reportStartMs_ = 0;
    uint64_t reportStartFrames_ = 0;
};
