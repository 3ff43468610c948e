/*
 * Runs one body on a std::thread and hands it the WorkerThread, whose stop flag it polls.
 */
#include "platform/Threads.h"

#include <chrono>

namespace Platform {

void SleepMs(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool WorkerThread::Start(std::function<void(const WorkerThread&)> body) {
    // A body that has returned still counts as running until Stop joins it.
    if (thread_.joinable())
        return false;
    // Clears what an earlier Stop left set; otherwise the new body would be told to quit at once.
    stopRequested_.store(false, std::memory_order_release);
    thread_ = std::thread([this, body = std::move(body)]() { body(*this); });
    return true;
}

void WorkerThread::Stop() {
    stopRequested_.store(true, std::memory_order_release);
    if (thread_.joinable())
        thread_.join();
}

} // namespace Platform
