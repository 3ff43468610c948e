/*
 * Derives the game's millisecond clock from the system's monotonic clock through a pair of origins
 * and a whole-number speed, and lets a hold or a test value take its place. Changing the speed or
 * ending a hold moves the origins to the present moment, so the reading goes on from where it
 * stood. Readers take no lock: a held or test value is stored before the flag that makes them use
 * it.
 */
#include "platform/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace {
std::atomic<bool> g_testClockSet{false};
std::atomic<uint32_t> g_testClock{0};
std::atomic<bool> g_testWallSet{false};
std::atomic<int64_t> g_testWall{0};
// The game clock at speed: gameOrigin + (real - realOrigin) * speed, in milliseconds.
std::atomic<uint32_t> g_speed{1};
std::atomic<uint64_t> g_realOrigin{0};
std::atomic<uint64_t> g_gameOrigin{0};
// The clock held, and what it says meanwhile.
std::atomic<bool> g_held{false};
std::atomic<uint32_t> g_heldAt{0};

uint64_t MonotonicMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
}

// With a game origin of 5000, a real origin of 2000 and speed 3, a real time of 2100 gives 5300.
uint64_t GameMs(uint64_t real) {
    const uint64_t speed = g_speed.load(std::memory_order_acquire);
    return g_gameOrigin.load(std::memory_order_acquire) + (real - g_realOrigin.load(std::memory_order_acquire)) * speed;
}
} // namespace

// A hold outranks the test clock, so a test value advanced during a hold shows only after release.
uint32_t timeGetTime() {
    if (g_held.load(std::memory_order_acquire)) return g_heldAt.load(std::memory_order_acquire);
    if (g_testClockSet.load(std::memory_order_acquire)) return g_testClock.load(std::memory_order_acquire);
    return static_cast<uint32_t>(GameMs(MonotonicMs()));
}

namespace Platform {

uint32_t RealTimeMs() {
    if (g_testClockSet.load(std::memory_order_acquire))
        return g_testClock.load(std::memory_order_acquire);
    return static_cast<uint32_t>(MonotonicMs());
}

void SetClockSpeed(uint32_t factor) {
    const uint64_t real = MonotonicMs();
    // Must be read at the old speed, before the stores below change what GameMs computes.
    const uint64_t game = GameMs(real);
    g_realOrigin.store(real, std::memory_order_release);
    g_gameOrigin.store(game, std::memory_order_release);
    g_speed.store(factor < 1 ? 1 : factor, std::memory_order_release);
}

uint32_t ClockSpeed() { return g_speed.load(std::memory_order_acquire); }

void HoldClock(bool held) {
    if (held == g_held.load(std::memory_order_acquire)) return;
    if (held) {
        // timeGetTime still gives the running value here, because the held flag is set only
        // afterwards.
        g_heldAt.store(timeGetTime(), std::memory_order_release);
        g_held.store(true, std::memory_order_release);
        return;
    }
    // The game clock goes on from the moment it was held at.
    const uint64_t real = MonotonicMs();
    const uint64_t game = GameMs(real);
    const uint32_t heldAt = g_heldAt.load(std::memory_order_acquire);
    // Takes back what the clock ran during the hold. The difference is taken in 32 bits, so it
    // survives a wrap: held at 0xFFFFFF00 with the clock now at 0x100000010, it is 0x110 and the
    // origin becomes 0xFFFFFF00.
    g_gameOrigin.store(game - static_cast<uint32_t>(static_cast<uint32_t>(game) - heldAt), std::memory_order_release);
    g_realOrigin.store(real, std::memory_order_release);
    g_held.store(false, std::memory_order_release);
}

bool IsClockHeld() {
    return g_held.load(std::memory_order_acquire);
}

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
