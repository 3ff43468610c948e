// The Ostavin features left at each of their steps against a ledger worked out by hand: what the
// feature holds is paid once into the balance with its spin and recorded once as a round.
//   Real World, 1 credit on 25 lines (total bet 25).
//   Coffin pick: the trigger spin (OstavinFlows::CoffinStops) pays nothing; the coffins hold
//   Empty, Skeleton, Small bats, Big bat, Ostavin with prizes 6, 12, 18, 25, 31. Leaving, the weapon
//   in hand goes on the first free coffin and the weapons still free on the free coffins in order:
//     left before a pick:                        1x6 + 2x12 + 3x18 + 4x25 + 5x31 = 339
//     the stake on coffin 1, garlic in hand:     5x6 + 1x12 + 2x18 + 3x25 + 4x31 = 277
//     the stake on coffin 1 opening or counting: the same 277
//     every pick made, the last prompt on show:  weapon i on coffin i = 339
//   Bite bonus: the trigger spin (OstavinFlows::BiteStops) pays nothing; every hidden count is 0,
//   so one cell is bitten. Leaving draws what the player has not chosen in the generator's order
//   (the cell: reel, row; the bats' sound and the swarm's targets; then each reel's landing stop), the bitten cell
//   shows the respin strip at its reel's landing stop + its row, and pays its bite value; the window's lines and
//   scatters pay as the line tests show.
#include "machines/downloads/Ostavin/VideoSlotOstavin.h"

#include "app/PlayerRecord.h"
#include "engine/VarnixRandom.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Ostavin/OstavinFlows.h"
#include "tests/machines/downloads/Ostavin/OstavinProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace T = VideoSlotOstavinTables;
using OstavinFlows::FramesUntil;

namespace {

constexpr int64_t TotalBet = 25;

enum class CoffinStep { BeforeAPick, WeaponInHand, Opening, Counting, LastPrompt };

struct CoffinLeaveCase {
    const char* name;
    CoffinStep step;
    int64_t ledger;
};

void PrintTo(const CoffinLeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class OstavinCoffinLeavingTest : public ::testing::TestWithParam<CoffinLeaveCase> {};

TEST_P(OstavinCoffinLeavingTest, TheCoffinsArePaidOnceAsWorkedByHand) {
    const CoffinLeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<OstavinProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, 25);
    m->QueueStops(OstavinFlows::CoffinStops);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusStage() == VideoSlotOstavin::StageChooseWeapon; }));
    m->SetCoffins({0, 1, 2, 3, 4}, {6, 12, 18, 25, 31});
    switch (c.step) {
    case CoffinStep::BeforeAPick:
        break;
    case CoffinStep::WeaponInHand:
        m->ClickWeapon(T::WeaponStake);
        m->ClickCoffin(0);
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusStage() == VideoSlotOstavin::StageChooseWeapon; }));
        EXPECT_EQ(m->GetBonusGameTotal(), 30);
        m->ClickWeapon(T::WeaponGarlic);
        ASSERT_EQ(m->GetBonusStage(), VideoSlotOstavin::StageChooseCoffin);
        break;
    case CoffinStep::Opening:
        m->ClickWeapon(T::WeaponStake);
        m->ClickCoffin(0);
        ASSERT_EQ(m->GetBonusStage(), VideoSlotOstavin::StageOpenCoffin);
        break;
    case CoffinStep::Counting:
        m->ClickWeapon(T::WeaponStake);
        m->ClickCoffin(0);
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusStage() == VideoSlotOstavin::StageWeaponMultiplier; }));
        break;
    case CoffinStep::LastPrompt:
        for (int i = 0; i < 5; ++i) {
            m->ClickWeapon(i);
            m->ClickCoffin(i);
            ASSERT_TRUE(FramesUntil(driver, [&] {
                return m->GetBonusStage() == VideoSlotOstavin::StageChooseWeapon ||
                       m->GetBonusStage() == VideoSlotOstavin::StageCoffinBonusOver;
            }));
        }
        ASSERT_EQ(m->GetBonusStage(), VideoSlotOstavin::StageCoffinBonusOver);
        break;
    }
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (c.ledger - TotalBet) * cents);
    std::vector<uint8_t> record(VideoSlotOstavin::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotOstavin::GameId, driver.PlayerId(), record.data(),
                                       VideoSlotOstavin::StatsRecordSize, false),
              VideoSlotOstavin::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), c.ledger);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), c.ledger);
    EXPECT_EQ(LittleEndian::Get32(record, 112), 0u);
    // One spin was counted, and the win once.
    EXPECT_EQ(LittleEndian::Get32(record, 0), 1u);
}

INSTANTIATE_TEST_SUITE_P(Steps, OstavinCoffinLeavingTest,
                         ::testing::Values(CoffinLeaveCase{"BeforeAPick", CoffinStep::BeforeAPick, 339},
                                           CoffinLeaveCase{"WeaponInHand", CoffinStep::WeaponInHand, 277},
                                           CoffinLeaveCase{"Opening", CoffinStep::Opening, 277},
                                           CoffinLeaveCase{"Counting", CoffinStep::Counting, 277},
                                           CoffinLeaveCase{"LastPrompt", CoffinStep::LastPrompt, 339}));

enum class BiteStep { ChoosingACell, BatsFlying, WaitingForTheRespin };

struct BiteLeaveCase {
    const char* name;
    BiteStep step;
};

void PrintTo(const BiteLeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class OstavinBiteLeavingTest : public ::testing::TestWithParam<BiteLeaveCase> {};

TEST_P(OstavinBiteLeavingTest, TheBitesArePlayedAtOnceAndPaidOnce) {
    const BiteLeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<OstavinProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, 25);
    m->QueueStops(OstavinFlows::BiteStops);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusStage() == VideoSlotOstavin::StageChooseBiteCell; }));
    m->SetHiddenBites({});
    const auto held = m->GetWindow();
    int reel = 3;
    int row = 2;
    if (c.step == BiteStep::BatsFlying || c.step == BiteStep::WaitingForTheRespin) {
        m->ChooseBiteCell(reel, row);
        if (c.step == BiteStep::WaitingForTheRespin) {
            ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusStage() == VideoSlotOstavin::StageRespinWait; }));
        } else {
            ASSERT_EQ(m->GetBonusStage(), VideoSlotOstavin::StageBatsFlying);
        }
    }
    // The generator's next draws, as leaving takes them.
    const RandomState state = GetRandomState();
    if (c.step == BiteStep::ChoosingACell) {
        reel = static_cast<int>(RandomUInt32() % 5);
        row = static_cast<int>(RandomUInt32() % 3);
        RandomUInt32(); // the bats' sound
        for (int i = 0; i < 2 * VideoSlotOstavin::SwarmSize; ++i)
            RandomUInt32(); // the swarm's targets
    }
    std::array<int, 5> landing{};
    for (int& stop : landing)
        stop = static_cast<int>(RandomUInt32() % 64);
    // The window after the respin: the bitten cell from the respin strip, the others held.
    OstavinProbe::Window window = held;
    const int symbol = T::RespinStrip[(landing[static_cast<size_t>(reel)] + row) % 64];
    window[static_cast<size_t>(row)][static_cast<size_t>(reel)] = symbol;
    const int64_t bite = T::BiteValues[symbol] * TotalBet;
    // Its lines and scatters, on a machine of its own.
    HeadlessMachineDriver other(HeadlessOptions::Undrawn());
    auto* judge = other.Start<OstavinProbe>();
    ASSERT_TRUE(other.Load());
    judge->SetWindow(window);
    judge->SetBetAndLines(1, 25);
    const int64_t lines = judge->RunEvaluation();

    // The other machine seeded the generator: back to the draws worked out above.
    SetRandomState(state);
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (bite + lines - TotalBet) * cents)
        << "cell " << reel << "," << row << " symbol " << symbol;
    std::vector<uint8_t> record(VideoSlotOstavin::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotOstavin::GameId, driver.PlayerId(), record.data(),
                                       VideoSlotOstavin::StatsRecordSize, false),
              VideoSlotOstavin::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "the respin is no spin of its own";
    EXPECT_EQ(LittleEndian::Get32(record, 88), 0u);
    EXPECT_EQ(LittleEndian::Get32(record, 112), 1u) << "one round";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 120)), bite);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 128)), bite);
}

INSTANTIATE_TEST_SUITE_P(Steps, OstavinBiteLeavingTest,
                         ::testing::Values(BiteLeaveCase{"ChoosingACell", BiteStep::ChoosingACell},
                                           BiteLeaveCase{"BatsFlying", BiteStep::BatsFlying},
                                           BiteLeaveCase{"WaitingForTheRespin", BiteStep::WaitingForTheRespin}));

} // namespace
