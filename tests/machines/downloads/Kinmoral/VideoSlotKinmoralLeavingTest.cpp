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

std::vector<uint8_t> StoredRecord(HeadlessMachineDriver& driver) {
    std::vector<uint8_t> record(VideoSlotKinmoral::StatsRecordSize, 0);
    EXPECT_EQ(driver.Stats().ReadStats(VideoSlotKinmoral::GameId, driver.PlayerId(), record.data(),
                                       VideoSlotKinmoral::StatsRecordSize, false),
              VideoSlotKinmoral::StatsRecordSize);
    return record;
}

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

class KinmoralShootLeavingTest : public ::testing::TestWithParam<ShootLeaveCase> {};

TEST_P(KinmoralShootLeavingTest, TheShootIsPlayedOnAtOnceAndPaidOnce) {
    const ShootLeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, 25);
    int64_t ledger = -1; // -1: worked from the record (the shoot opened at the leave)
    if (c.step == ShootStep::TriggerShown) {
        m->QueueStops(KinmoralFlows::ShootStops);
        ASSERT_TRUE(driver.Spin());
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetPhase() == PhaseBonusGameTriggered; }));
    } else {
        ASSERT_TRUE(KinmoralFlows::OpenShootBySpin(driver, *m));
    }
    int pouch3 = 0;
    for (int p = 0; p < 5; ++p)
        if (m->GetPouchValue(p) == 3) pouch3 = p;
    switch (c.step) {
    case ShootStep::TriggerShown:
        break;
    case ShootStep::PickPouch: {
        const RandomState before = GetRandomState();
        ledger = PlayedOnAtPlaceZero(0, m->GetPouchValue(0), 0);
        SetRandomState(before);
        break;
    }
    case ShootStep::PouchReveal: {
        m->ClickPouch(pouch3);
        const RandomState before = GetRandomState();
        ledger = PlayedOnAtPlaceZero(0, 3, 0);
        SetRandomState(before);
        break;
    }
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
            const RandomState before = GetRandomState();
            ledger = PlayedOnAtPlaceZero(total, 2, 1);
            SetRandomState(before);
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
        const RandomState before = GetRandomState();
        ledger = PlayedOnAtPlaceZero(afterShot, 1, 2);
        SetRandomState(before);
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
    driver.Leave();
    const std::vector<uint8_t> record = StoredRecord(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    const int64_t won = static_cast<int64_t>(LittleEndian::Get64(record, 104));
    if (ledger >= 0) {
        EXPECT_EQ(won, ledger);
    } else {
        EXPECT_GT(won, 0);
    }
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), won);
    EXPECT_EQ(LittleEndian::Get32(record, 112), 0u);
    EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "one spin";
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (won - LeaveTotalBet) * cents);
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

class KinmoralHuntLeavingTest : public ::testing::TestWithParam<HuntLeaveCase> {};

TEST_P(KinmoralHuntLeavingTest, TheHuntIsPlayedOnAtOnceAndPaidOnce) {
    const HuntLeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, 25);
    int64_t ledger = -1;
    if (c.step == HuntStep::TriggerShown) {
        m->QueueStops(KinmoralFlows::HuntStops);
        ASSERT_TRUE(driver.Spin());
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetPhase() == PhaseInGameBonusTriggered; }));
    } else {
        ASSERT_TRUE(KinmoralFlows::OpenHuntBySpin(driver, *m));
    }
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
    driver.Leave();
    const std::vector<uint8_t> record = StoredRecord(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 112), 1u) << "one round";
    const int64_t won = static_cast<int64_t>(LittleEndian::Get64(record, 128));
    if (ledger >= 0) {
        EXPECT_EQ(won, ledger);
    } else {
        EXPECT_GE(won, 0);
    }
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 120)), won);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 0u);
    EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "one spin";
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (won - LeaveTotalBet) * cents);
}

INSTANTIATE_TEST_SUITE_P(Steps, KinmoralHuntLeavingTest,
                         ::testing::Values(HuntLeaveCase{"TriggerShown", HuntStep::TriggerShown},
                                           HuntLeaveCase{"HunterTurn", HuntStep::HunterTurn},
                                           HuntLeaveCase{"Walking", HuntStep::Walking},
                                           HuntLeaveCase{"Reveal", HuntStep::Reveal},
                                           HuntLeaveCase{"Caught", HuntStep::Caught},
                                           HuntLeaveCase{"EndBox", HuntStep::EndBox}));
