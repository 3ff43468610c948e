// Leaving the Cambrisk purse bonus at each of its steps, against a ledger worked apart from the code: an
// accepted offer is paid; otherwise the player holds the own purse (every offer not taken counts as
// refused), the first purse of the pyramid when none is kept yet; the bonus is paid once into the
// balance with the spin that won it and recorded once in the block at 88.
//   Real World, 5 credits on 20 lines (the maximum bet), the reels showing a window that pays nothing.
//   The prizes dealt by hand in order: purse i hides prize i (purse 0 holds 1, purse 25 holds 50,000);
//   where the player keeps a purse it is purse 25; the round-0 offer is 4307.5 x 0.30 = 1292.
#include "machines/downloads/Cambrisk/VideoSlotCambrisk.h"

#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Cambrisk/CambriskProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace CambriskTesting;

namespace {

struct LeaveCase {
    const char* name;
    // Puts the machine (its bonus open at the intro with the prizes dealt in order, unless the case
    // leaves while the trigger shows) in the step to leave at.
    std::function<void(CambriskProbe&)> setUp;
    // The bonus's win by the ledger, in credits; -1 when the bonus's own deal decides it.
    int64_t credits;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

void Open(CambriskProbe& m) {
    m.EnterBonus();
    m.SetPrizes(InOrder());
}

void Keep(CambriskProbe& m) {
    Open(m);
    m.KeepPurse(25);
}

void FirstOffer(CambriskProbe& m) {
    Keep(m);
    m.OpenPurses({0, 1, 2, 3, 4, 5});
    m.AnswerPhone();
}

void FinalOffer(CambriskProbe& m) {
    FirstOffer(m);
    int next = 6;
    for (int count : {5, 4, 3, 2, 1, 1, 1, 1}) {
        m.Refuse();
        for (int k = 0; k < count; ++k) {
            m.PointAtPurse(next++);
            m.Release();
        }
        m.StepUntilStateChanges();
        if (m.GetBonusState() == VideoSlotCambrisk::CambriskBonusPhoneRinging) m.AnswerPhone();
    }
}

class CambriskLeavingTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(CambriskLeavingTest, PaysWhatThePlayerHoldsOnceAndRecordsIt) {
    const LeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<CambriskProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetWindow(Quiet);
    m->SetBetAndLines(5, 20);
    c.setUp(*m);
    driver.Leave();

    std::vector<uint8_t> record(C::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(C::GameId, driver.PlayerId(), record.data(), C::StatsRecordSize, false),
              C::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    const int64_t total = static_cast<int64_t>(LittleEndian::Get64(record, 104));
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), total);
    if (c.credits >= 0) {
        EXPECT_EQ(total, c.credits);
    } else {
        EXPECT_TRUE(std::find(std::begin(T::PrizeValues), std::end(T::PrizeValues), total) != std::end(T::PrizeValues))
            << total << " is one of the prizes";
    }
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + total * cents) << "the bonus paid once";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, CambriskLeavingTest,
    ::testing::Values(
        LeaveCase{"trigger shown", [](CambriskProbe& m) { m.SetPhase(PhaseBonusGameTriggered); }, -1},
        LeaveCase{"intro", Open, 1},
        LeaveCase{"picking the own purse",
                  [](CambriskProbe& m) {
                      Open(m);
                      m.Release();
                  },
                  1},
        LeaveCase{"own purse flying",
                  [](CambriskProbe& m) {
                      Open(m);
                      m.Release();
                      m.PointAtPurse(25);
                      m.Release();
                  },
                  50000},
        LeaveCase{"three purses of round 0 opened",
                  [](CambriskProbe& m) {
                      Keep(m);
                      for (int purse : {0, 1, 2}) {
                          m.PointAtPurse(purse);
                          m.Release();
                      }
                  },
                  50000},
        LeaveCase{"telephone ringing",
                  [](CambriskProbe& m) {
                      Keep(m);
                      m.OpenPurses({0, 1, 2, 3, 4, 5});
                  },
                  50000},
        LeaveCase{"first offer shown", FirstOffer, 50000},
        LeaveCase{"first offer accepted", [](CambriskProbe& m) {
                      FirstOffer(m);
                      m.Accept();
                  },
                  1292},
        LeaveCase{"final offer shown", FinalOffer, 50000},
        LeaveCase{"own purse opening",
                  [](CambriskProbe& m) {
                      FinalOffer(m);
                      m.Refuse();
                  },
                  50000},
        LeaveCase{"top award shown",
                  [](CambriskProbe& m) {
                      FinalOffer(m);
                      m.Refuse();
                      m.StepUntilStateChanges();
                  },
                  50000}),
    CaseNameOf<LeaveCase>);

} // namespace
