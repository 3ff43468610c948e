// VideoSlotErrisketh's log of the voices it played over a long session of base spins: the nerds' and
// Errisketh's reel-stop voices come on many spins, yet the log keeps only the latest of them.
#include "machines/downloads/Errisketh/VideoSlotErrisketh.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Errisketh/ErriskethProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

TEST(VideoSlotErriskethSoundLogTest, ALongSessionKeepsTheLogBounded) {
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer().FrameMs(100);
    options.realWorldCents = 100000000; // $1,000,000.00
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<ErriskethProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("10000"));
    m->SetBetAndLines(1, 20);
    m->SetFeaturesOff(true); // base spins only: the locker bonus would wait for the player's picks
    const PlayedSoundLog<std::string>& log = m->OwnSoundLog();
    const size_t capacity = log.Capacity();
    const uint64_t wanted = 3 * capacity;
    size_t largest = 0;
    int spins = 0;
    std::vector<std::string> lastSpin;
    while (log.TotalRecorded() < wanted && spins < 20000) {
        if (m->GetCredits() < 20) {
            ASSERT_TRUE(driver.Insert("10000"));
        }
        const uint64_t mark = log.TotalRecorded();
        ASSERT_TRUE(driver.Spin()) << "spin " << spins;
        ASSERT_TRUE(driver.WaitForIdle()) << "spin " << spins << " phase " << m->GetPhase();
        ++spins;
        largest = std::max(largest, log.Entries().size());
        lastSpin = log.Since(mark);
        ASSERT_LE(lastSpin.size(), log.TotalRecorded() - mark) << "spin " << spins;
    }
    ASSERT_GE(log.TotalRecorded(), wanted) << spins << " spins played too few voices";
    EXPECT_LT(largest, 2 * capacity) << "after " << spins << " spins";
    EXPECT_GE(log.Entries().size(), capacity);
    EXPECT_EQ(m->GetOwnSoundsPlayed().size(), log.Entries().size());
    // The latest spin's voices are the log's last entries, in the order they played.
    ASSERT_LE(lastSpin.size(), log.Entries().size());
    EXPECT_EQ(std::vector<std::string>(log.Entries().end() - static_cast<long>(lastSpin.size()), log.Entries().end()),
              lastSpin);
}
