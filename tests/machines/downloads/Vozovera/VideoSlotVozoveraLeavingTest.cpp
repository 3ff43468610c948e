// Leaving the Vozovera machine at each step of its features pays what was won once, against a ledger
// worked out apart from the machine: the triggering spin's three Scatters (2 x 20 = 40 at 1 credit a
// line), the free spins played at once on quiet stops (nothing), the group of pumpkins' cells (their
// multipliers x 20) and the patch's opened pumpkins (their values x 20); each round is recorded once
// in its block (free spins at 88, the patch at 112).
#include "machines/downloads/Vozovera/VideoSlotVozovera.h"

#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Vozovera/VozoveraProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace VozoveraTesting;

namespace {

// The condition is tested before each frame and once more after the last, so one that already
// holds runs no frames. One that never holds gives false after 20000 frames instead of hanging the
// test.
template <typename Condition> bool Until(HeadlessMachineDriver& driver, Condition done, int frames = 20000) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        driver.Frame();
    }
    return done();
}

// The trigger check has to succeed on the current window before the bonus is entered, so the
// caller sets ThreeScatters first; any window that does not trigger returns false. Entering only
// shows the trigger, and frames must then run until the pumpkins can be chosen.
bool PopUpOpen(HeadlessMachineDriver& driver, VozoveraProbe& m) {
    if (!m.CheckInGameBonusTrigger()) return false;
    m.EnterInGameBonusNow();
    return Until(driver, [&] { return m.GetFeatureStep() == V::StepChoosePumpkin; });
}

// Both pumpkins get the same prize, so the result does not depend on which one the pointer hits.
// The prizes are set once the pop-up has reached its choosing step and before the click that reads
// them. A failed ASSERT leaves only this helper, not the test that called it.
void ChooseAndShow(HeadlessMachineDriver& driver, VozoveraProbe& m, int prize) {
    ASSERT_TRUE(PopUpOpen(driver, m));
    m.SetPrizes(prize, prize);
    m.PointAtPixel(394.5f, 255.5f);
    m.ReleaseOnPopUp();
    ASSERT_TRUE(Until(driver, [&] { return m.GetFeatureStep() == V::StepChoiceShown; }));
}

// The second release dismisses the shown choice, and frames then run through the patch's trigger
// until a pick is accepted. Only then are the pumpkins overwritten, so the contents below are the
// ones picked from.
void OpenPatch(HeadlessMachineDriver& driver, VozoveraProbe& m) {
    ChooseAndShow(driver, m, V::PrizePumpkinPatch);
    m.ReleaseOnPopUp();
    ASSERT_TRUE(Until(driver, [&] { return m.GetFeatureStep() == V::StepPickPumpkin; }));
    for (int i = 0; i < 12; ++i) {
        // Only pumpkin 11 holds the witch. Values repeat 1 to 5, so pumpkins 0 to 4 hold 1, 2, 3,
        // 4 and 5, and pumpkin 5 starts again at 1.
        m.Pumpkin(i).content = i == 11 ? 1 : 0;
        m.Pumpkin(i).value = 1 + i % 5;
    }
}

// One point at which to leave: setUp brings a machine that already shows three Scatters to that
// point and stops there, and the test itself does the leaving.
struct LeaveCase {
    const char* name;
    std::function<void(HeadlessMachineDriver&, VozoveraProbe&)> setUp;
    bool freeSpins; // a free-spin round is recorded
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class VozoveraLeavingTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(VozoveraLeavingTest, PaysWhatWasWonOnceAndRecordsTheRound) {
    const LeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<VozoveraProbe>();
    ASSERT_TRUE(driver.Load());
    // Read before the 50 is inserted, so the final comparison also requires the inserted money to
    // come back in full. No bet enters the ledger, because the window is set directly and not
    // spun.
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, 20);
    m->SetWindow(ThreeScatters);
    c.setUp(driver, *m);
    int64_t pumpkins = 0; // the cells on show, priced before the machine pays them
    // Indices are zero-based, reel then row, and 20 is the total bet. Multipliers of 2 and 3, for
    // example, would add 100 credits.
    if (m->GetFeatureStep() == V::StepGroupPumpkins) pumpkins = (m->GetCellMultiplier(0, 1) + m->GetCellMultiplier(1, 2)) * 20;
    driver.Leave();

    // The ledger: the three Scatters of the triggering spin, the pumpkins, and the patch's opened values.
    int64_t patch = 0;
    int opened = 0;
    bool witch = false;
    // Each case ends in exactly one of the two features, so a case without a free-spin round must
    // have played the patch.
    const bool patchPlayed = !c.freeSpins;
    if (patchPlayed) {
        for (int i = 0; i < 12; ++i) {
            const auto& p = m->GetPumpkin(i);
            // The states are read after leaving, so pumpkins opened by the machine while it
            // finished the patch count along with those picked in setUp.
            if (p.state != V::PumpkinOpened) continue;
            ++opened;
            // The witch counts as an opened pumpkin but adds nothing to the win.
            if (p.content == 1) {
                witch = true;
            } else {
                patch += p.value * 20;
            }
        }
    }
    if (patchPlayed) {
        // Without the witch five pumpkins end up opened; with her it is ten, herself included.
        EXPECT_EQ(opened, witch ? 10 : 5) << "every pick made";
    }
    // In credits. For PatchTotalShown the opened values 1 + 2 + 3 + 4 + 5 = 15 give 300, so 340
    // with the Scatters.
    const int64_t won = 40 + pumpkins + patch;
    EXPECT_EQ(m->GetCredits(), 0);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + won * cents) << "paid once";
    std::vector<uint8_t> record(V::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(V::GameId, driver.PlayerId(), record.data(), V::StatsRecordSize, false),
              V::StatsRecordSize);
    // Each block starts with its round count and ends with its total win, at 104 and 128. The
    // Scatters' 40 is paid but belongs to neither total.
    EXPECT_EQ(LittleEndian::Get32(record, 88), c.freeSpins ? 1u : 0u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), c.freeSpins ? pumpkins : 0);
    EXPECT_EQ(LittleEndian::Get32(record, 112), patchPlayed ? 1u : 0u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 128)), patch);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, VozoveraLeavingTest,
    ::testing::Values(
        LeaveCase{"FreeSpinsChosen",
                  [](HeadlessMachineDriver& d, VozoveraProbe& m) {
                      // The stops are queued before the choice so that they are already waiting
                      // when leaving plays the free spins.
                      m.QueueStops(QuietFreeStops, 10);
                      ChooseAndShow(d, m, V::PrizeFreeSpins);
                  },
                  true},
        LeaveCase{"FreeSpinsTriggerShown",
                  [](HeadlessMachineDriver& d, VozoveraProbe& m) {
                      m.QueueStops(QuietFreeStops, 10);
                      ChooseAndShow(d, m, V::PrizeFreeSpins);
                      m.ReleaseOnPopUp();
                      ASSERT_EQ(m.GetPhase(), PhaseFreeSpinsTriggered);
                  },
                  true},
        LeaveCase{"PumpkinsOnShow",
                  [](HeadlessMachineDriver& d, VozoveraProbe& m) {
                      ChooseAndShow(d, m, V::PrizeFreeSpins);
                      // The first free spin shows two Groups of Pumpkins (reel 1 row 1, reel 2 row 2).
                      m.QueueStops({3, 1, 49, 18, 7});
                      // Nine quiet stops follow the rigged one, making ten as in the other
                      // free-spin cases, so only the two pumpkin cells add to the Scatters.
                      m.QueueStops(QuietFreeStops, 9);
                      m.ReleaseOnPopUp();
                      ASSERT_TRUE(Until(d, [&] { return m.GetFeatureStep() == V::StepGroupPumpkins; }));
                  },
                  true},
        LeaveCase{"PatchChosen",
                  [](HeadlessMachineDriver& d, VozoveraProbe& m) { ChooseAndShow(d, m, V::PrizePumpkinPatch); }, false},
        LeaveCase{"PatchTriggerShown",
                  [](HeadlessMachineDriver& d, VozoveraProbe& m) {
                      ChooseAndShow(d, m, V::PrizePumpkinPatch);
                      m.ReleaseOnPopUp();
                      ASSERT_EQ(m.GetPhase(), PhaseBonusGameTriggered);
                  },
                  false},
        LeaveCase{"PatchTwoPicksAndAThirdOpening",
                  [](HeadlessMachineDriver& d, VozoveraProbe& m) {
                      OpenPatch(d, m);
                      for (int i : {0, 1}) {
                          m.HoverPumpkin(i);
                          m.ReleaseOnPatch();
                          ASSERT_TRUE(Until(d, [&] { return m.GetFeatureStep() == V::StepPickPumpkin; }));
                      }
                      m.HoverPumpkin(2);
                      m.ReleaseOnPatch();
                      // No frame runs after the release, so the machine is left with this pumpkin
                      // still opening and its value not yet counted as opened.
                      ASSERT_EQ(m.GetPumpkin(2).state, V::PumpkinOpening);
                  },
                  false},
        LeaveCase{"PatchWitchFlying",
                  [](HeadlessMachineDriver& d, VozoveraProbe& m) {
                      OpenPatch(d, m);
                      // Pumpkin 11 is the one OpenPatch gave the witch, so the first pick starts
                      // her flight.
                      m.HoverPumpkin(11);
                      m.ReleaseOnPatch();
                      ASSERT_TRUE(Until(d, [&] { return m.GetFeatureStep() == V::StepWitchFlight; }));
                  },
                  false},
        LeaveCase{"PatchTotalShown",
                  [](HeadlessMachineDriver& d, VozoveraProbe& m) {
                      OpenPatch(d, m);
                      for (int i : {0, 1, 2, 3, 4}) {
                          m.HoverPumpkin(i);
                          m.ReleaseOnPatch();
                          ASSERT_TRUE(Until(d, [&] {
                              // The first four picks return to picking, while the fifth goes on to
                              // the total, so the wait accepts either step and the assertion after
                              // the loop settles which one was reached.
                              return m.GetFeatureStep() == V::StepPickPumpkin || m.GetFeatureStep() == V::StepShowTotal;
                          }));
                      }
                      ASSERT_EQ(m.GetFeatureStep(), V::StepShowTotal);
                  },
                  false}),
    [](const ::testing::TestParamInfo<LeaveCase>& c) { return std::string(c.param.name); });

// Leaving while the pop-up's Scatters show: the pop-up opens and a pumpkin is chosen at random; either
// prize is played out at once and paid with the three Scatters once.
TEST(VozoveraLeavingPopUpTest, LeavingWhileThePopUpTriggerShowsPlaysTheChosenPrize) {
    for (uint32_t seed : {5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<VozoveraProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("50"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        m->SetBetAndLines(1, 20);
        m->SetWindow(ThreeScatters);
        // Queued whichever prize comes up, since the choice is not made until the machine is left;
        // the free spins then win nothing.
        m->QueueStops(QuietFreeStops, 10);
        ASSERT_TRUE(m->CheckInGameBonusTrigger());
        m->EnterInGameBonusNow();
        ASSERT_EQ(m->GetPhase(), PhaseInGameBonusTriggered);
        // Seeded after loading and entering the bonus, so random draws made from here on start
        // from the same point for a given seed.
        SeedRandom(seed);
        driver.Leave();
        // A negative index would mean no pumpkin was chosen, and the next line uses it to look up
        // the prize.
        ASSERT_GE(m->GetChosenPumpkin(), 0);
        const bool freeSpins = m->GetPumpkinPrize(m->GetChosenPumpkin()) == V::PrizeFreeSpins;
        int64_t patch = 0;
        // With free spins the loop does not run and patch stays 0, leaving just the Scatters' 40
        // to be paid.
        for (int i = 0; i < 12 && !freeSpins; ++i)
            if (m->GetPumpkin(i).state == V::PumpkinOpened && m->GetPumpkin(i).content == 0)
                patch += m->GetPumpkin(i).value * 20;
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (40 + patch) * cents);
        std::vector<uint8_t> record(V::StatsRecordSize, 0);
        ASSERT_EQ(driver.Stats().ReadStats(V::GameId, driver.PlayerId(), record.data(), V::StatsRecordSize, false),
                  V::StatsRecordSize);
        // The two counts are opposites: one round in the chosen prize's block and none in the
        // other.
        EXPECT_EQ(LittleEndian::Get32(record, 88), freeSpins ? 1u : 0u);
        EXPECT_EQ(LittleEndian::Get32(record, 112), freeSpins ? 0u : 1u);
    }
}

} // namespace
