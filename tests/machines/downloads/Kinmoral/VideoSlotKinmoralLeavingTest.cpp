// The Kinmoral features left at each of their steps against a ledger worked apart from the machine:
// what the feature holds or has decided is paid once into the balance with its spin (the trigger
// spins pay nothing themselves) and recorded once as a round of its block.
//   Real World, 1 credit on 25 lines (a total bet of 25).
//   Tiger shoot: leaving plays on at once: a pouch not picked is the first; a shot clicked is judged
//   on its deal; a prize or a doubling on its way is taken; every shot left goes to place 0 on its
//   own deal (worked here from the generator and the prize table). A tiger surrendering doubles the
//   total before the shots left.
//   Hunt: the hunter next to the exit with 40 credits walks out (80); on his way out, the same; a
//   reveal of an uncollected cell at (5, 2) collects its prize P first, then he walks out (2 x (40 + P));
//   caught with 55 keeps 55; on the end box the decided win.
#include "machines/downloads/Kinmoral/VideoSlotKinmoral.h"

#include "engine/VarnixRandom.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Kinmoral/KinmoralFlows.h"
#include "tests/machines/downloads/Kinmoral/KinmoralProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using KinmoralFlows::FramesUntil;

namespace {

constexpr int64_t LeaveTotalBet = 25;

// The shots left played at once on place 0, each on the deal the generator gives it.
int64_t PlayedOnAtPlaceZero(int64_t total, int shotsLeft, int shotsFired) {
    for (int s = 0; s < shotsLeft; ++s) {
        const KinmoralFlows::Deal d = KinmoralFlows::DealFromGenerator(++shotsFired);
        total = d.kinds[0] == 99 ? 2 * total : total + d.multiples[0] * LeaveTotalBet;
    }
    return total;
}

// The same worked ahead of the machine: the generator is left as it stood, for the machine to deal
// the shots from.
int64_t PlayedOnAtPlaceZeroAhead(int64_t total, int shotsLeft, int shotsFired) {
    const RandomState before = GetRandomState();
    const int64_t ledger = PlayedOnAtPlaceZero(total, shotsLeft, shotsFired);
    SetRandomState(before);
    return ledger;
}

std::vector<uint8_t> StoredRecord(HeadlessMachineDriver& driver) {
    std::vector<uint8_t> record(VideoSlotKinmoral::StatsRecordSize, 0);
    EXPECT_EQ(driver.Stats().ReadStats(VideoSlotKinmoral::GameId, driver.PlayerId(), record.data(),
                                       VideoSlotKinmoral::StatsRecordSize, false),
              VideoSlotKinmoral::StatsRecordSize);
    return record;
}

// A feature left at one of its steps: the machine loaded with 20 in the Real World at 1 credit on
// 25 lines, the feature opened by a spin; on leaving, one spin and one round of the feature's
// block recorded, the other feature's block empty, and the round paid once into the balance.
template <class Case> class KinmoralLeavingTest : public ::testing::TestWithParam<Case> {
protected:
    HeadlessMachineDriver driver{HeadlessOptions::Undrawn().Developer()};
    KinmoralProbe* m = nullptr;
    int64_t balance = 0;
    int64_t cents = 0;

    void LoadAtOneCreditOnEveryLine() {
        m = driver.Start<KinmoralProbe>();
        ASSERT_TRUE(driver.Load());
        balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        cents = DenominationValues[m->GetDenominationIndex()];
        m->SetBetAndLines(1, 25);
    }

    // Just the trigger shown (the spin on `stops` stopped in `triggeredPhase`), or the feature opened.
    void OpenFeature(bool triggerOnly, const KinmoralProbe::Stops& stops, MachinePhase triggeredPhase,
                     bool (*openBySpin)(HeadlessMachineDriver&, KinmoralProbe&)) {
        if (triggerOnly) {
            m->QueueStops(stops);
            ASSERT_TRUE(driver.Spin());
            ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetPhase() == triggeredPhase; }));
        } else {
            ASSERT_TRUE(openBySpin(driver, *m));
        }
    }

    // Leaves, then checks the record's round in the block at `blockAt` (its count, then the largest
    // round and the total won at +8 and +16) against `ledger`, or, where the ledger is not known
    // (-1), at least `leastWon`; the block at `otherBlockAt` empty.
    void LeaveAndExpectOneRoundPaidOnce(int blockAt, int otherBlockAt, int64_t ledger, int64_t leastWon) {
        driver.Leave();
        const std::vector<uint8_t> record = StoredRecord(driver);
        EXPECT_EQ(LittleEndian::Get32(record, blockAt), 1u) << "one round";
        const int64_t won = static_cast<int64_t>(LittleEndian::Get64(record, blockAt + 16));
        if (ledger >= 0) {
            EXPECT_EQ(won, ledger);
        } else {
            EXPECT_GE(won, leastWon);
        }
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, blockAt + 8)), won);
        EXPECT_EQ(LittleEndian::Get32(record, otherBlockAt), 0u);
        EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "one spin";
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (won - LeaveTotalBet) * cents);
    }
};

enum class ShootStep {
    TriggerShown,
    PickPouch,
    PouchReveal,
    Aim,
    ShotClicked,
    PrizeShown,
    PrizeFlying,
    TigerSurrender,
    EndBox
};

struct ShootLeaveCase {
    const char* name;
    ShootStep step;
};

void PrintTo(const ShootLeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

} // namespace

class KinmoralShootLeavingTest : public KinmoralLeavingTest<ShootLeaveCase> {};

TEST_P(KinmoralShootLeavingTest, TheShootIsPlayedOnAtOnceAndPaidOnce) {
    const ShootLeaveCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(LoadAtOneCreditOnEveryLine());
    int64_t ledger = -1; // -1: worked from the record (the shoot opened at the leave)
    ASSERT_NO_FATAL_FAILURE(OpenFeature(c.step == ShootStep::TriggerShown, KinmoralFlows::ShootStops,
                                        PhaseBonusGameTriggered, KinmoralFlows::OpenShootBySpin));
    int pouch3 = 0;
    for (int p = 0; p < 5; ++p)
        if (m->GetPouchValue(p) == 3) pouch3 = p;
    switch (c.step) {
    case ShootStep::TriggerShown:
        break;
    case ShootStep::PickPouch:
        ledger = PlayedOnAtPlaceZeroAhead(0, m->GetPouchValue(0), 0);
        break;
    case ShootStep::PouchReveal:
        m->ClickPouch(pouch3);
        ledger = PlayedOnAtPlaceZeroAhead(0, 3, 0);
        break;
    case ShootStep::Aim:
    case ShootStep::ShotClicked:
    case ShootStep::PrizeShown:
    case ShootStep::PrizeFlying:
    case ShootStep::TigerSurrender: {
        ASSERT_TRUE(KinmoralFlows::PickPouchAndAim(driver, *m, pouch3));
        int64_t total = 0;
        ASSERT_TRUE(KinmoralFlows::ShootAndSettle(driver, *m, 7, LeaveTotalBet, total));
        ASSERT_EQ(m->GetShootTotal(), total);
        if (c.step == ShootStep::Aim) {
            ledger = PlayedOnAtPlaceZeroAhead(total, 2, 1);
            break;
        }
        // The second shot's deal, from the generator as it stands: a place without a tiger for the
        // prize's steps, one of its three tigers for the surrender.
        int place = 11;
        const bool prize = c.step == ShootStep::PrizeShown || c.step == ShootStep::PrizeFlying;
        const bool tiger = c.step == ShootStep::TigerSurrender;
        if (prize || tiger) {
            const RandomState atClick = GetRandomState();
            const KinmoralFlows::Deal d = KinmoralFlows::DealFromGenerator(2);
            SetRandomState(atClick);
            while ((d.kinds[static_cast<size_t>(place)] == 99) != tiger)
                place = (place + 1) % 16;
        }
        m->ClickPlace(place);
        ASSERT_EQ(m->GetBonusState(), VideoSlotKinmoral::Shot);
        // The shot's result from its deal (made at the click).
        const int64_t afterShot = m->GetPrizeKind(place) == 99 ? 2 * total : total + m->GetPrizeValue(place);
        if (c.step == ShootStep::PrizeShown || c.step == ShootStep::PrizeFlying) {
            ASSERT_NE(m->GetPrizeKind(place), 99);
            const int want =
                c.step == ShootStep::PrizeShown ? VideoSlotKinmoral::PrizeShown : VideoSlotKinmoral::PrizeFlying;
            ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == want; }));
        }
        if (tiger) {
            ASSERT_EQ(m->GetPrizeKind(place), 99);
            ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotKinmoral::TigerSurrender; }));
        }
        ledger = PlayedOnAtPlaceZeroAhead(afterShot, 1, 2);
        break;
    }
    case ShootStep::EndBox: {
        ASSERT_TRUE(KinmoralFlows::PickPouchAndAim(driver, *m, pouch3));
        int64_t total = 0;
        for (int s = 0; s < 3; ++s)
            ASSERT_TRUE(KinmoralFlows::ShootAndSettle(driver, *m, s + 4, LeaveTotalBet, total));
        ASSERT_EQ(m->GetBonusState(), VideoSlotKinmoral::EndBox);
        ledger = total;
        break;
    }
    }
    // The shoot's block at 88 (a round opened at the leave wins something), the hunt's at 112.
    LeaveAndExpectOneRoundPaidOnce(88, 112, ledger, 1);
}

INSTANTIATE_TEST_SUITE_P(Steps, KinmoralShootLeavingTest,
                         ::testing::Values(ShootLeaveCase{"TriggerShown", ShootStep::TriggerShown},
                                           ShootLeaveCase{"PickPouch", ShootStep::PickPouch},
                                           ShootLeaveCase{"PouchReveal", ShootStep::PouchReveal},
                                           ShootLeaveCase{"Aim", ShootStep::Aim},
                                           ShootLeaveCase{"ShotClicked", ShootStep::ShotClicked},
                                           ShootLeaveCase{"PrizeShown", ShootStep::PrizeShown},
                                           ShootLeaveCase{"PrizeFlying", ShootStep::PrizeFlying},
                                           ShootLeaveCase{"TigerSurrender", ShootStep::TigerSurrender},
                                           ShootLeaveCase{"EndBox", ShootStep::EndBox}));

namespace {

enum class HuntStep { TriggerShown, HunterTurn, Walking, Reveal, Caught, EndBox };

struct HuntLeaveCase {
    const char* name;
    HuntStep step;
};

void PrintTo(const HuntLeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

} // namespace

class KinmoralHuntLeavingTest : public KinmoralLeavingTest<HuntLeaveCase> {};

TEST_P(KinmoralHuntLeavingTest, TheHuntIsPlayedOnAtOnceAndPaidOnce) {
    const HuntLeaveCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(LoadAtOneCreditOnEveryLine());
    int64_t ledger = -1;
    ASSERT_NO_FATAL_FAILURE(OpenFeature(c.step == HuntStep::TriggerShown, KinmoralFlows::HuntStops,
                                        PhaseInGameBonusTriggered, KinmoralFlows::OpenHuntBySpin));
    switch (c.step) {
    case HuntStep::TriggerShown:
        break;
    case HuntStep::HunterTurn:
        m->SetHunt(VideoSlotKinmoral::HunterTurn, 3, 2, 0, 0, 40, 4);
        ledger = 80;
        break;
    case HuntStep::Walking:
        m->SetHunt(VideoSlotKinmoral::HunterTurn, 3, 2, 0, 0, 40, 4);
        m->ClickCell(4, 2);
        ASSERT_EQ(m->GetBonusState(), VideoSlotKinmoral::HunterWalking);
        driver.Frame(20);
        ledger = 80;
        break;
    case HuntStep::Reveal:
        m->SetHunt(VideoSlotKinmoral::PrizeReveal, 4, 1, 0, 0, 40, 4);
        ledger = 2 * (40 + m->GetCellPrize(4 * 3 + 1));
        break;
    case HuntStep::Caught:
        m->SetHunt(VideoSlotKinmoral::HunterCaught, 2, 1, 2, 1, 55, 8);
        ledger = 55;
        break;
    case HuntStep::EndBox:
        m->SetHunt(VideoSlotKinmoral::HunterTurn, 3, 2, 0, 0, 40, 4);
        m->ClickCell(4, 2);
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotKinmoral::HuntEndBox; }));
        ledger = 80;
        break;
    }
    // The hunt's block at 112, the shoot's at 88.
    LeaveAndExpectOneRoundPaidOnce(112, 88, ledger, 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, KinmoralHuntLeavingTest,
                         ::testing::Values(HuntLeaveCase{"TriggerShown", HuntStep::TriggerShown},
                                           HuntLeaveCase{"HunterTurn", HuntStep::HunterTurn},
                                           HuntLeaveCase{"Walking", HuntStep::Walking},
                                           HuntLeaveCase{"Reveal", HuntStep::Reveal},
                                           HuntLeaveCase{"Caught", HuntStep::Caught},
                                           HuntLeaveCase{"EndBox", HuntStep::EndBox}));
