// Leaving Vorrandel's features at each of their steps, against a ledger worked apart from the code: the
// Hyper bonus is played out at once (its spins left drawn as they would be) and paid once with its
// triggering spin, and recorded once at 112; a spin that won free spins and the Hyper bonus has its free
// spins played at once, then the Hyper bonus, each paid and recorded once.
//   Real World, 1 credit on 20 lines (total bet 20). The Hyper reels land three Suckers on the first
//   spin (4 x 20 = 80), none on the others. The free-spin stops played (the same strip on every reel,
//   all three bonus kinds wild):
//     3 14 17 20 40: Mi Co Co Mi Co / Co Gd Gw He Mi / B8 Je Co Co He: line 3 (row 3) W Je Co: Jellybeans
//       x 2 = 5; line 5 (3,2,1,2,3) W Gd Co: Gumdrops x 2 = 5; line 7 (3,3,2,1,1) W Je: 5; line 11
//       (3,3,2,3,3) W Je: 5; line 12 (2,1,1,1,2) Co Co Co: Candycorn x 3 = 5; line 15 (3,2,2,2,3) W Gd:
//       5; line 17 (3,1,3,1,3) W Co Co: Candycorn x 3 = 5. 35 in all.
//     1 9 22 33 50: Gb Mi Co Je Mi / Mi Co B9 Gb Gw / Mi B10 Gw Co Ri: lines 7 (3,3,2,1,1) Mi W W Je,
//       8 (2,1,2,3,2) Mi Mi W Co, 9 (2,3,2,1,2) Mi W W Je and 11 (3,3,2,3,3) Mi W W Co: Mint x 3 = 15
//       each. 60 in all.
//   Five free spins 35 + 60 + 35 + 60 + 35 = 225.
#include "machines/downloads/Vorrandel/VideoSlotVorrandel.h"

#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Vorrandel/VorrandelProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace VorrandelTesting;
using V = VideoSlotVorrandel;

namespace {

const VorrandelProbe::Window HyperOnly{std::array<int, 5>{Gb, Co, Mi, Ri, Gw}, std::array<int, 5>{Hy, Co, Mi, Ri, Gw},
                                       std::array<int, 5>{Gb, Co, Mi, Ri, Hy}};
// Five bonus symbols and the Hyper trigger; no line pays.
const VorrandelProbe::Window FreeSpinsAndHyper{std::array<int, 5>{Hy, B8, B9, B10, Hy},
                                               std::array<int, 5>{B8, Co, Mi, Gw, B9},
                                               std::array<int, 5>{Ri, Gb, Co, Mi, Gw}};
constexpr VorrandelProbe::Stops FreeSpinA{3, 14, 17, 20, 40};
constexpr VorrandelProbe::Stops FreeSpinB{1, 9, 22, 33, 50};

struct LeaveCase {
    const char* name;
    bool withFreeSpins;
    bool onStopsEight; // the spin lands on stops 8 8 8 8 8 (no window laid)
    // Brings the machine (the spin played) to the step to leave at.
    std::function<void(HeadlessMachineDriver&, VorrandelProbe&)> reach;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class VorrandelLeavingTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(VorrandelLeavingTest, PaysWhatTheFeaturesHoldOnceAndRecordsThem) {
    const LeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    const int64_t balance = driver.RealBalanceOnDisk();
    auto* m = StartQuiet(driver);
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    if (c.onStopsEight) {
        m->QueueStops({8, 8, 8, 8, 8});
    } else if (c.withFreeSpins) {
        m->LayWindowOnLanding(FreeSpinsAndHyper);
        m->QueueStops(FreeSpinA); // the triggering spin (its window laid over it)
        for (const auto& stops : {FreeSpinA, FreeSpinB, FreeSpinA, FreeSpinB, FreeSpinA})
            m->QueueStops(stops);
    } else {
        m->LayWindowOnLanding(HyperOnly);
    }
    m->QueueHyperStops({10, 8, 3});
    m->QueueHyperStops({0, 0, 0}, 19);
    m->ArmHyperStopsWhenWon();
    ASSERT_TRUE(driver.Spin());
    c.reach(driver, *m);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    driver.Leave();
    const int64_t freeSpins = c.withFreeSpins ? 225 : 0;
    // Stops 8: Hy Gd Gd Gd Hy / Gw x 5 / Co x 5: line 1 Gummyworms x 5 = 50, line 3 Candycorn x 5 = 250.
    const int64_t lines = c.onStopsEight ? 300 : 0;
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (lines + freeSpins + 80 - 20) * cents) << "each feature paid once";
    std::vector<uint8_t> record(V::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(V::GameId, driver.PlayerId(), record.data(), V::StatsRecordSize, false),
              V::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 88), c.withFreeSpins ? 1u : 0u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), freeSpins);
    EXPECT_EQ(LittleEndian::Get32(record, 112), 1u) << "one Hyper round";
    EXPECT_EQ(LittleEndian::Get64(record, 120), 80u);
    EXPECT_EQ(LittleEndian::Get64(record, 128), 80u);
}

// Frames until the Hyper trigger shows (after the free spins when there are some), its stops armed.
void ToHyperTrigger(HeadlessMachineDriver& driver, VorrandelProbe& m) {
    ASSERT_TRUE(FramesUntil(driver, [&] { return m.GetPhase() == PhaseInGameBonusTriggered; }, 60000));
    m.ArmHyperStops();
}

void ToHyperStage(HeadlessMachineDriver& driver, VorrandelProbe& m, int stage, int spinsPlayed) {
    ToHyperTrigger(driver, m);
    ASSERT_TRUE(FramesUntil(
        driver, [&] { return m.GetHyperStage() == stage && m.GetHyperSpinsPlayed() >= spinsPlayed; }, 60000));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, VorrandelLeavingTest,
    ::testing::Values(
        LeaveCase{"spin still turning", false, true,
                  [](HeadlessMachineDriver&, VorrandelProbe& m) { EXPECT_EQ(m.GetPhase(), PhaseSpinning); }},
        LeaveCase{"Hyper trigger shown", false, false, ToHyperTrigger},
        LeaveCase{"Hyper intro", false, false,
                  [](HeadlessMachineDriver& driver, VorrandelProbe& m) { ToHyperStage(driver, m, V::HyperIntro, 0); }},
        LeaveCase{"first Hyper spin turning", false, false,
                  [](HeadlessMachineDriver& driver, VorrandelProbe& m) {
                      ToHyperStage(driver, m, V::HyperSpinning, 1);
                  }},
        // The first Sucker counted (multiplier 2), two still to count.
        LeaveCase{"counting the Suckers", false, false,
                  [](HeadlessMachineDriver& driver, VorrandelProbe& m) {
                      ToHyperStage(driver, m, V::HyperCounting, 1);
                      EXPECT_EQ(m.GetHyperMultiplier(), 2);
                  }},
        LeaveCase{"pause after five spins", false, false,
                  [](HeadlessMachineDriver& driver, VorrandelProbe& m) { ToHyperStage(driver, m, V::HyperPause, 5); }},
        LeaveCase{"Hyper ending", false, false,
                  [](HeadlessMachineDriver& driver, VorrandelProbe& m) {
                      ToHyperStage(driver, m, V::HyperEnding, 20);
                  }},
        LeaveCase{"free-spin trigger shown", true, false,
                  [](HeadlessMachineDriver& driver, VorrandelProbe& m) {
                      ASSERT_TRUE(FramesUntil(driver, [&] { return m.GetPhase() == PhaseFreeSpinsTriggered; }));
                  }},
        LeaveCase{"after two free spins", true, false,
                  [](HeadlessMachineDriver& driver, VorrandelProbe& m) {
                      ASSERT_TRUE(FramesUntil(driver, [&] { return m.InFreeSpins() && m.FreeSpinsLeft() == 3; },
                                              40000));
                  }},
        LeaveCase{"Hyper trigger shown after the free spins", true, false, ToHyperTrigger},
        LeaveCase{"Hyper after the free spins, counting", true, false,
                  [](HeadlessMachineDriver& driver, VorrandelProbe& m) {
                      ToHyperStage(driver, m, V::HyperCounting, 1);
                  }}));

} // namespace
