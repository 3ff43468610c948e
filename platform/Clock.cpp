#include "platform/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace {
std::atomic<bool> g_testClockSet{false};
std::atomic<uint32_t> g_testClock{0};
std::atomic<bool> g_testWallSet{false};
std::atomic<int64_t> g_testWall{0};
} // namespace

uint32_t timeGetTime() {
    if (g_testClockSet.load(std::memory_order_acquire))
        return g_testClock.load(std::memory_order_acquire);
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}

namespace Platform {

int64_t WallClockSeconds() {
    if (g_testWallSet.load(std::memory_order_acquire))
        return g_testWall.load(std::memory_order_acquire);
    return static_cast<int64_t>(std::time(nullptr));
}

void SetTestClock(uint32_t ms) {
    g_testClock.store(ms, std::memory_order_release);
    g_testClockSet.store(true, std::memory_order_release);
}

void AdvanceTestClock(uint32_t ms) { g_testClock.fetch_add(ms, std::memory_order_acq_rel); }

void ClearTestClock() { g_testClockSet.store(false, std::memory_order_release); }

bool IsTestClockSet() { return g_testClockSet.load(std::memory_order_acquire); }

void SetTestWallClock(int64_t seconds) {
    g_testWall.store(seconds, std::memory_order_release);
    g_testWallSet.store(true, std::memory_order_release);
}

void ClearTestWallClock() { g_testWallSet.store(false, std::memory_order_release); }

} // namespace Platform
