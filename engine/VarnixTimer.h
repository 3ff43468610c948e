#pragma once
// A countdown of hours, minutes and seconds on the millisecond clock, for timed bonus games.
// The owner calls Update once per frame and polls the remaining time; Pause stops counting and
// Start carries on from where the countdown stood.
#include <cstdint>

class VarnixTimer {
public:
    VarnixTimer();
    virtual ~VarnixTimer();

    void Set(int hours, int minutes, int seconds);
    void Start();
    void Pause();
    void Update();

    // 0 once expired; the countdown expires when more than its length has been counted.
    uint32_t GetRemainingMs();
    void GetRemaining(int& hours, int& minutes, int& seconds, int& milliseconds);

    bool IsRunning() const { return running_; }
    bool IsExpired() const { return expired_; }
    int32_t GetDurationMs() const { return durationMs_; }

private:
    int32_t durationMs_;
    int64_t elapsedTotalMs_; // counted by earlier runs (wide so long sessions cannot overflow)
    uint32_t runElapsedMs_;  // counted by the current run as of the last Update
    uint32_t runStartMs_;
    bool running_;
    bool expired_;
};
