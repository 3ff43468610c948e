#pragma once
// Leaving a five-reel machine with free spins still to play: the round is started at the top bet
// (5 a line on 20 lines, 100 credits) on the stops that trigger it, the free spins land on the stops
// queued after it, and the player leaves at the first frame a test's condition holds. Every spin
// won and not played is played at once: the trigger spin and the round are paid once, and the
// record holds one paid spin and one round with every spin.
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

// `Probe` keeps the free spins played at each round's end in `roundEnds` (shared, so that it is
// still read once the machine is gone). `triggerPays` is what the trigger spin pays and `round`
// what the free spins pay in all, both in credits worked out by hand. The record's total won is at
// 72, and its free-spin block at `roundsOffset`: the rounds, then the largest round and the total
// of the rounds.
template <class Probe>
void ExpectLeavingPlaysTheSpinsLeftAtOnce(const typename Probe::Stops& triggerStops, int64_t triggerPays,
                                          const std::vector<typename Probe::Stops>& freeSpins,
                                          const std::function<bool(const Probe&)>& when, int64_t round,
                                          int roundsOffset = 88) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<Probe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    const auto roundEnds = m->roundEnds;
    m->QueueStops(triggerStops);
    for (const typename Probe::Stops& stops : freeSpins)
        m->QueueStops(stops);
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_EQ(m->GetBetPerLine(), 5);
    ASSERT_EQ(m->GetLinesPlayed(), 20);
    for (int i = 0; i < 20000 && !when(*m); ++i)
        driver.Frame();
    ASSERT_TRUE(when(*m));
    driver.Leave();
    EXPECT_EQ(*roundEnds, std::vector<int>{static_cast<int>(freeSpins.size())}) << "one round, every spin played";
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (-100 + triggerPays + round) * cents);
    std::vector<uint8_t> record(Probe::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(Probe::GameId, driver.PlayerId(), record.data(), Probe::StatsRecordSize, false),
              Probe::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "one paid spin";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 72)), triggerPays + round);
    EXPECT_EQ(LittleEndian::Get32(record, roundsOffset), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, roundsOffset + 8)), round);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, roundsOffset + 16)), round);
}
