#pragma once
// Threads for the game's one background worker. The worker runs a loop until asked to stop;
// Stop() asks and then joins, so nothing the worker uses can be destroyed under it.
#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

namespace Platform {

void SleepMs(uint32_t ms);

class WorkerThread {
public:
    WorkerThread() = default;
    ~WorkerThread() { Stop(); }
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Starts `body`, which must return soon after StopRequested() turns true. False when a
    // worker is already running.
    bool Start(std::function<void(const WorkerThread&)> body);
    // Asks the worker to stop and waits for it. Safe to call more than once.
    void Stop();

    bool StopRequested() const { return stopRequested_.load(std::memory_order_acquire); }
    bool IsRunning() const { return thread_.joinable(); }

private:
    std::thread thread_;
    std::atomic<bool> stopRequested_{false};
};

} // namespace Platform
