// Leaving Ferrowick's rounds at each of their steps, against a ledger worked apart from the code: a round
// whose trigger shows is opened and played at once, a round under way is played on at once (pop-ups in
// the air credited, the can being searched emptied, then the unopened cans in index order until the
// round ends), a Hot Dog round the same spin chains is played the same way, and all is paid once into
// the balance with the spin and recorded once in the block of its kind.
//   Real World, 1 credit on 20 lines (total bet 20), the reels showing a trigger window that pays no line.
// The ledger's tables, by hand: items MoneyBag 10, GoldBar 9, Ring 7, Wallet 5, Milk 3, Beans 2,
// WaterBottle 2, Banana, Fish, Bone 1; hot dogs found 1..10 pay 1, 2, 3, 5, 7, 10, 15, 20, 30, 40, doubled
// with the diamond; a round that credits nothing pays 1.
#include "machines/downloads/Ferrowick/VideoSlotFerrowick.h"

#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Ferrowick/FerrowickProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace FerrowickTesting;

namespace {

constexpr int64_t TrashValues[10] = {10, 9, 7, 5, 3, 2, 2, 1, 1, 1};
constexpr int64_t DogValues[11] = {0, 1, 2, 3, 5, 7, 10, 15, 20, 30, 40};

// A Hot Dog round played from its start, the cans picked in index order: what it pays at total bet 20.
int64_t HotDogLedger(const FerrowickProbe& m) {
    int dogs = 0;
    bool diamond = false;
    for (int can = 0; can < T::CanCount; ++can) {
        const std::vector<int32_t>& e = m.GetCan(can).hotDogs;
        if (!e.empty() && e[0] == Skunk) break;
        for (int32_t x : e) {
            dogs += x == Dog;
            diamond = diamond || x == Diamond;
        }
    }
    const int64_t value = DogValues[dogs] * (diamond ? 2 : 1);
    return 20 * (value > 0 ? value : 1);
}

// A Trash Can round played from its start, the cans picked in index order.
int64_t TrashLedger(const FerrowickProbe& m) {
    int64_t value = 0;
    int empty = 0;
    for (int can = 0; can < T::CanCount && empty < 2; ++can) {
        const std::vector<int32_t>& e = m.GetCan(can).trash;
        if (e.empty()) ++empty;
        for (int32_t item : e)
            value += TrashValues[item];
    }
    return 20 * (value > 0 ? value : 1);
}

struct LeaveCase {
    const char* name;
    // Puts the machine in the step to leave at; gives what the rounds are worth by hand, known before
    // leaving (the rest is worked out from the cans the leave dealt, after it).
    std::function<int64_t(HeadlessMachineDriver&, FerrowickProbe*&)> setUp;
    // After the leave: what rounds the leave dealt itself are worth (Trash Can, Hot Dog).
    std::function<int64_t(const FerrowickProbe&)> dealtByTheLeave;
    int trashRounds;
    int hotDogRounds;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

// Empty cans 0, 3, 5, 8 and 13; can 1 Banana and Fish, 2 Ring, 4 three Milks, 6 GoldBar and Bone, 7 the
// MoneyBag, 9 Wallet, 10 Beans, 11 WaterBottle, 12 and 14 a Bone.
const std::vector<std::vector<int32_t>> TrashField{{}, {7, 8}, {2}, {},  {4, 4, 4}, {}, {1, 9}, {0},
                                                   {}, {3},    {5}, {6}, {9},       {}, {9}};

const std::vector<LeaveCase> Cases{
    {"TrashCanTriggerOnShow",
     [](HeadlessMachineDriver& driver, FerrowickProbe*& m) -> int64_t {
         m = driver.Start<FerrowickProbe>();
         EXPECT_TRUE(driver.Load());
         EXPECT_TRUE(driver.Insert("100"));
         m->SetBetAndLines(1, 20);
         m->SetWindow(TrashTrigger);
         EXPECT_TRUE(m->CheckBonusGameTrigger());
         m->SetPhase(PhaseBonusGameTriggered);
         return 0;
     },
     [](const FerrowickProbe& m) { return TrashLedger(m); }, 1, 0},
    {"TrashCanInstructions",
     [](HeadlessMachineDriver& driver, FerrowickProbe*& m) -> int64_t {
         m = OpenRound(driver, TrashTrigger);
         FillTrash(m, TrashField);
         // Can 0 empty, can 1 Banana and Fish (2), can 2 Ring (7), can 3 empty: 9.
         return 20 * 9;
     },
     nullptr, 1, 0},
    {"TrashCanSearchingWithAPopUpInTheAir",
     [](HeadlessMachineDriver& driver, FerrowickProbe*& m) -> int64_t {
         m = OpenRound(driver, TrashTrigger);
         FillTrash(m, TrashField);
         m->ClickNowhere();
         m->ClickCan(4); // three Milks
         for (int i = 0; i < 2000 && m->GetRevealIndex() < 2; ++i)
             driver.Frame();
         EXPECT_EQ(m->GetBonusState(), F_::TrashCanSearch);
         EXPECT_GT(m->GetActivePopups(), 0);
         // The three Milks (9), then can 0 (empty), can 1 (2), can 2 (7), can 3 (empty): 18.
         return 20 * 18;
     },
     nullptr, 1, 0},
    {"TrashCanJumpingToItsCan",
     [](HeadlessMachineDriver& driver, FerrowickProbe*& m) -> int64_t {
         m = OpenRound(driver, TrashTrigger);
         FillTrash(m, TrashField);
         PickCans(driver, m, {7}); // MoneyBag: 10
         m->ClickCan(6);           // GoldBar and Bone, the raccoon on its way
         EXPECT_EQ(m->GetBonusState(), F_::TrashCanJump);
         // 10, then can 6 (10), can 0 (empty), 1 (2), 2 (7), 3 (empty): 29.
         return 20 * 29;
     },
     nullptr, 1, 0},
    {"TrashCanEndBox",
     [](HeadlessMachineDriver& driver, FerrowickProbe*& m) -> int64_t {
         m = OpenRound(driver, TrashTrigger);
         FillTrash(m, TrashField);
         PickCans(driver, m, {10, 0, 3}); // Beans 2, empty, empty
         EXPECT_EQ(m->GetBonusState(), F_::TrashCanEndBox);
         return 20 * 2;
     },
     nullptr, 1, 0},
    {"HotDogInstructions",
     [](HeadlessMachineDriver& driver, FerrowickProbe*& m) -> int64_t {
         m = OpenRound(driver, HotDogTrigger);
         FillHotDogs(m, {{Dog}, {Dog, Dog}, {Diamond}, {Skunk}, {Dog}, {Dog, Dog, Dog, Dog, Dog, Dog}});
         // 3 hot dogs and the diamond before the skunk: 3 x 2 = 6.
         return 20 * 6;
     },
     nullptr, 0, 1},
    {"HotDogWhileTheKeyDoubles",
     [](HeadlessMachineDriver& driver, FerrowickProbe*& m) -> int64_t {
         m = OpenRound(driver, HotDogTrigger);
         FillHotDogs(m, {{Skunk}, {Diamond}, {Dog, Dog, Dog}, {Dog}, {Dog, Dog, Dog, Dog, Dog, Dog}});
         PickCans(driver, m, {2});
         m->ClickCan(1);
         for (int i = 0; i < 2000 && !m->IsDoubling(); ++i)
             driver.Frame();
         EXPECT_TRUE(m->IsDoubling());
         // 3 hot dogs doubled; then can 0, the skunk: 6.
         return 20 * 6;
     },
     nullptr, 0, 1},
    {"HotDogSkunkRunning",
     [](HeadlessMachineDriver& driver, FerrowickProbe*& m) -> int64_t {
         m = OpenRound(driver, HotDogTrigger);
         FillHotDogs(m, {{Dog, Dog}, {Diamond}, {Skunk}, {Dog}});
         PickCans(driver, m, {3});
         m->ClickCan(2);
         for (int i = 0; i < 2000 && m->GetBonusState() != F_::HotDogRunAway && m->GetBonusState() != F_::HotDogSkunk;
              ++i)
             driver.Frame();
         // One hot dog, then the skunk: 1.
         return 20 * 1;
     },
     nullptr, 0, 1},
    {"BothTriggersInTheTrashCanRound",
     [](HeadlessMachineDriver& driver, FerrowickProbe*& m) -> int64_t {
         m = OpenRound(driver, BothTriggers);
         FillTrash(m, TrashField);
         PickCans(driver, m, {12}); // Bone: 1
         // 1, then can 0 (empty), 1 (2), 2 (7), 3 (empty): 10; the Hot Dog round follows.
         return 20 * 10;
     },
     [](const FerrowickProbe& m) { return HotDogLedger(m); }, 1, 1},
};

class VideoSlotFerrowickLeavingTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(VideoSlotFerrowickLeavingTest, PaysWhatTheRoundsHoldOnceAndRecordsThem) {
    const LeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    const int64_t balance = driver.RealBalanceOnDisk();
    FerrowickProbe* m = nullptr;
    const int64_t known = c.setUp(driver, m);
    ASSERT_NE(m, nullptr);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    const int64_t credits = m->CreditMeter();
    m->CashOutNow(true);
    const int64_t worth = known + (c.dealtByTheLeave ? c.dealtByTheLeave(*m) : 0);
    EXPECT_EQ(m->GetBonusState(), F_::BonusIdle);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance - (10000 - credits * cents) + worth * cents + 0)
        << "the rounds paid once";
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance - (10000 - credits * cents) + worth * cents) << "and only once";
    std::vector<uint8_t> record(VideoSlotFerrowick::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotFerrowick::GameId, driver.PlayerId(), record.data(),
                                       VideoSlotFerrowick::StatsRecordSize, false),
              VideoSlotFerrowick::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 88), static_cast<uint32_t>(c.trashRounds));
    EXPECT_EQ(LittleEndian::Get32(record, 112), static_cast<uint32_t>(c.hotDogRounds));
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104) + LittleEndian::Get64(record, 128)), worth);
}

INSTANTIATE_TEST_SUITE_P(Steps, VideoSlotFerrowickLeavingTest, ::testing::ValuesIn(Cases), CaseNameOf<LeaveCase>);

} // namespace
