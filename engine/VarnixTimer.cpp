/*
 * Counts down a length set in hours, minutes and seconds. Set stores the length but leaves the
 * timer stopped, Start opens a run, and Update must keep being called to move the count on.
 * Earlier runs and the current one are summed separately, and both come off the length whenever
 * the remaining time is read.
 */
#include "engine/VarnixTimer.h"

#include "platform/Clock.h"

#include <cstdint>
#include <limits>

VarnixTimer::VarnixTimer()
    : durationMs_(0), elapsedTotalMs_(0), runElapsedMs_(0), runStartMs_(0), running_(false), expired_(true) {}

VarnixTimer::~VarnixTimer() = default;

void VarnixTimer::Set(int hours, int minutes, int seconds) {
    running_ = false;
    elapsedTotalMs_ = 0;
    runElapsedMs_ = 0;
    runStartMs_ = 0;
    // Worked out wide and held to the 32-bit range so an absurd length cannot wrap negative.
    int64_t ms = static_cast<int64_t>(hours) * 3600000 + static_cast<int64_t>(minutes) * 60000 +
                 static_cast<int64_t>(seconds) * 1000;
    if (ms > std::numeric_limits<int32_t>::max()) ms = std::numeric_limits<int32_t>::max();
    if (ms < std::numeric_limits<int32_t>::min()) ms = std::numeric_limits<int32_t>::min();
    durationMs_ = static_cast<int32_t>(ms);
    expired_ = false;
}

void VarnixTimer::Start() {
    // Banks the run that Pause left behind before a new start time replaces it.
    elapsedTotalMs_ += runElapsedMs_;
    runElapsedMs_ = 0;
    runStartMs_ = timeGetTime();
    running_ = true;
}

void VarnixTimer::Pause() {
    running_ = false;
}

void VarnixTimer::Update() {
    if (expired_ || !running_) return;
    // Unsigned subtraction gives the right span even when the millisecond clock wraps past zero.
    runElapsedMs_ = timeGetTime() - runStartMs_;
    // Called for its side effect: it sets expired_ once the length is exceeded.
    GetRemainingMs();
}

uint32_t VarnixTimer::GetRemainingMs() {
    if (expired_) return 0;
    const int64_t remaining = static_cast<int64_t>(durationMs_) - runElapsedMs_ - elapsedTotalMs_;
    if (remaining < 0) {
        expired_ = true;
        return 0;
    }
    return static_cast<uint32_t>(remaining);
}

void VarnixTimer::GetRemaining(int& hours, int& minutes, int& seconds, int& milliseconds) {
    hours = minutes = seconds = milliseconds = 0;
    if (expired_) return;
    // For example, 3725042 ms splits into 1 h, 2 min, 5 s and 42 ms.
    const uint32_t r = GetRemainingMs();
    hours = static_cast<int>(r / 3600000u);
    minutes = static_cast<int>((r % 3600000u) / 60000u);
    const uint32_t rest = r - static_cast<uint32_t>(minutes) * 60000u - static_cast<uint32_t>(hours) * 3600000u;
    seconds = static_cast<int>(rest / 1000u);
    milliseconds = static_cast<int>(rest % 1000u);
}
