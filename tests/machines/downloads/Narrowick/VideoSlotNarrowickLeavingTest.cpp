// Leaving the Narrowick machine at each step of its features, against a ledger worked apart from the
// code: what a feature holds or has decided is paid once into the balance with the spin that won it
// and recorded once in its block.
//   The toy factory: the bears' draws decide it (the first two elves' values where they work, one
//   total bet when none does, times 1 plus the third elf's values).
//   The Elf Party: the total bet for every figure of a door opened, the doors opened in reel order.
//   The gifts in free spins: the two gifts' credits (the gifts not placed go on the first free cells).
// Real World, 1 credit on 20 lines (total bet 20) outside free spins; windows that pay no line.
#include "machines/downloads/Narrowick/VideoSlotNarrowick.h"

#include "app/PlayerRecord.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Narrowick/NarrowickProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace NarrowickTesting;

namespace {

using NW = VideoSlotNarrowick;
constexpr int LeaveBonus = T::SymbolBonus, LeaveScatter = T::SymbolScatter;
// Three bonus symbols, three scatters; neither window pays a line.
const NarrowickProbe::Window FactoryWindow{{{LeaveBonus, 4, LeaveBonus, 9, LeaveBonus}, {11, 3, 10, 6, 5}, {6, 11, 4, 3, 10}}};
const NarrowickProbe::Window PartyWindow{{{LeaveScatter, 4, LeaveScatter, 9, LeaveScatter}, {11, 3, 10, 6, 5}, {6, 11, 4, 3, 10}}};

struct LeaveCase {
    const char* name;
    std::function<void(NarrowickProbe&)> setUp;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

std::vector<uint8_t> StoredRecord(HeadlessMachineDriver& driver) {
    std::vector<uint8_t> record(NW::StatsRecordSize, 0);
    EXPECT_EQ(driver.Stats().ReadStats(NW::GameId, driver.PlayerId(), record.data(), NW::StatsRecordSize, false),
              NW::StatsRecordSize);
    return record;
}

void Step(NarrowickProbe& m, int times) {
    for (int i = 0; i < times; ++i) {
        m.Age(700);
        if (m.GetScreen() == ScreenBonusGame)
            m.UpdateFactory();
        else
            m.UpdateInGame();
    }
}

void SetFirstBears(NarrowickProbe& m) {
    m.SetBear(0, {true, false, true}, {40, 60, 2});
    m.SetBear(1, {false, true, false}, {20, 100, 3});
    m.SetBear(2, {false, false, true}, {20, 20, 1});
}

class NarrowickFactoryLeavingTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(NarrowickFactoryLeavingTest, PaysTheFactoryAsDrawnOnceAndRecordsIt) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<NarrowickProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetWindow(FactoryWindow);
    m->SetBetAndLines(1, 20);
    GetParam().setUp(*m);
    // Leaving cashes out first (the machine is read before it goes).
    m->CashOut(true);
    ASSERT_EQ(m->BearCount(), 3);
    int64_t credits = 0, multiplier = 1;
    for (const auto& bear : m->GetBears()) {
        credits += (bear.works[0] ? bear.values[0] : 0) + (bear.works[1] ? bear.values[1] : 0);
        multiplier += bear.works[2] ? bear.values[2] : 0;
    }
    const int64_t won = (credits == 0 ? 20 : credits) * multiplier;
    EXPECT_EQ(m->GetFeatureState(), NW::FeatureIdle);
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + won * cents) << "the factory paid once";
    const std::vector<uint8_t> record = StoredRecord(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 136), 1u) << "one round";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 144)), won);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 152)), won);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, NarrowickFactoryLeavingTest,
    ::testing::Values(LeaveCase{"trigger shown", [](NarrowickProbe& m) { m.SetPhase(PhaseBonusGameTriggered); }},
                      LeaveCase{"chute waiting",
                                [](NarrowickProbe& m) {
                                    m.OpenBonus();
                                    SetFirstBears(m);
                                }},
                      LeaveCase{"first bear building",
                                [](NarrowickProbe& m) {
                                    m.OpenBonus();
                                    SetFirstBears(m);
                                    m.PointAtChute();
                                    m.ReleaseOnFactory();
                                    for (int i = 0; i < 100 && m.GetFeatureState() != NW::FactoryBuilding; ++i)
                                        Step(m, 1);
                                }},
                      LeaveCase{"second bear dropped",
                                [](NarrowickProbe& m) {
                                    m.OpenBonus();
                                    SetFirstBears(m);
                                    for (int i = 0; i < 400 && m.GetBearsLeft() > 1; ++i) {
                                        m.ClickWhatWaits();
                                        Step(m, 1);
                                    }
                                }},
                      LeaveCase{"result shown",
                                [](NarrowickProbe& m) {
                                    m.OpenBonus();
                                    SetFirstBears(m);
                                    for (int i = 0; i < 1000 && m.GetFeatureState() != NW::FactoryResult; ++i) {
                                        m.ClickWhatWaits();
                                        Step(m, 1);
                                    }
                                }}),
    CaseNameOf<LeaveCase>);

class NarrowickPartyLeavingTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(NarrowickPartyLeavingTest, PaysEveryFigureOfTheDoorsOpenedOnceAndRecordsIt) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<NarrowickProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetWindow(PartyWindow);
    m->SetBetAndLines(1, 20);
    ASSERT_TRUE(m->CheckInGameBonusTrigger());
    GetParam().setUp(*m);
    // Leaving cashes out first (the machine is read before it goes).
    m->CashOut(true);
    int figures = 0, empties = 0;
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 1; row <= 3; ++row) {
            const NW::NarrowickPartyCell& cell = m->GetPartyCell(reel, row);
            if (!cell.opened) continue;
            if (cell.kind == 1)
                figures += static_cast<int>(cell.figures.size());
            else
                ++empties;
        }
    EXPECT_EQ(empties, 1) << "the party ends on the empty door";
    const int64_t won = 20 * static_cast<int64_t>(figures);
    EXPECT_GT(won, 0);
    EXPECT_EQ(m->GetFeatureState(), NW::FeatureIdle);
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + won * cents) << "the party paid once";
    const std::vector<uint8_t> record = StoredRecord(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 112), 1u) << "one round";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 128)), won);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, NarrowickPartyLeavingTest,
    ::testing::Values(LeaveCase{"trigger shown", [](NarrowickProbe& m) { m.SetPhase(PhaseInGameBonusTriggered); }},
                      LeaveCase{"first door", [](NarrowickProbe& m) { m.OpenInGameBonus(); }},
                      LeaveCase{"figures coming out",
                                [](NarrowickProbe& m) {
                                    m.OpenInGameBonus();
                                    m.ClickWhatWaits();
                                    Step(m, 1);
                                }},
                      LeaveCase{"second choice",
                                [](NarrowickProbe& m) {
                                    m.OpenInGameBonus();
                                    m.ClickWhatWaits();
                                    for (int i = 0; i < 200 && m.GetFeatureState() != NW::PartyChoosing; ++i)
                                        Step(m, 1);
                                }},
                      LeaveCase{"empty door opened",
                                [](NarrowickProbe& m) {
                                    m.OpenInGameBonus();
                                    m.ClickWhatWaits();
                                    for (int i = 0; i < 200 && m.GetFeatureState() != NW::PartyChoosing; ++i)
                                        Step(m, 1);
                                    for (int reel = 0; reel < 5; ++reel)
                                        for (int row = 1; row <= 3; ++row) {
                                            const auto& cell = m.GetPartyCell(reel, row);
                                            if (cell.door && !cell.opened && cell.kind == 0) m.Open(reel, row);
                                        }
                                }}),
    CaseNameOf<LeaveCase>);

// The gifts of the round's last free spin: leaving before, between and after the gifts are placed or
// opened pays the two gifts' credits (200 each) with the round, and the round is recorded once.
class NarrowickGiftLeavingTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(NarrowickGiftLeavingTest, PaysTheTwoGiftsWithTheRoundOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<NarrowickProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->QueueStops(ThreeFreeSpinStops);
    m->QueueStops(FreeQuietStops, 10);
    ASSERT_TRUE(driver.MaxBet());
    // To the first gift feature, then as if it were the round's last spin.
    for (int i = 0; i < 20000 && !(m->GetFeatureState() == NW::GiftPlacing && m->IsInFreeSpins()); ++i) {
        m->ClickWhatWaits();
        driver.Frame();
    }
    ASSERT_EQ(m->GetFeatureState(), NW::GiftPlacing);
    m->SetFreeSpinsLeft(0);
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 1; row <= 3; ++row)
            m->SetGiftPrize(reel, row, T::GiftCredits, 200);
    GetParam().setUp(*m);
    driver.Leave();
    // The bet (5 on 20 lines), Sleigh x2 and x3 of the triggering spin (10 a credit), the two gifts.
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (-100 + 10 * 5 + 400) * cents);
    const std::vector<uint8_t> record = StoredRecord(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), 400);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, NarrowickGiftLeavingTest,
    ::testing::Values(LeaveCase{"no gift placed", [](NarrowickProbe&) {}},
                      LeaveCase{"one gift placed", [](NarrowickProbe& m) { m.Place(3, 2); }},
                      LeaveCase{"gifts appearing",
                                [](NarrowickProbe& m) {
                                    m.Place(3, 2);
                                    m.Place(4, 3);
                                }},
                      LeaveCase{"first gift opening",
                                [](NarrowickProbe& m) {
                                    m.Place(3, 2);
                                    m.Place(4, 3);
                                    Step(m, 2);
                                }},
                      LeaveCase{"first gift opened",
                                [](NarrowickProbe& m) {
                                    m.Place(3, 2);
                                    m.Place(4, 3);
                                    for (int i = 0; i < 20 && m.GetWins().empty(); ++i)
                                        Step(m, 1);
                                }}),
    CaseNameOf<LeaveCase>);

} // namespace

namespace {

int64_t SumOfLogged(const HeadlessMachineDriver& driver, const std::string& text, size_t* count) {
    int64_t sum = 0;
    *count = 0;
    for (const std::string& line : driver.LogLines()) {
        const size_t at = line.find(text);
        if (at == std::string::npos) continue;
        sum += std::stoll(line.substr(at + text.size()));
        ++*count;
    }
    return sum;
}

} // namespace

// Leaving while the free-spins banner waits for its click: the six spins (and any a gift adds) are
// played at once, each with its gift feature (the gifts on the first free cells); the quiet free-spin
// windows pay no line, so the round is what the gifts paid, paid once with the triggering spin.
TEST(VideoSlotNarrowickLeavingTest, LeavingAtTheBannerPlaysEveryFreeSpinWithItsGifts) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<NarrowickProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->QueueStops(ThreeFreeSpinStops);
    m->QueueStops(FreeQuietStops, 60);
    ASSERT_TRUE(driver.MaxBet());
    for (int i = 0; i < 2000 && m->GetFeatureState() != NW::FreeSpinsBanner; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetFeatureState(), NW::FreeSpinsBanner);
    driver.Leave();
    size_t gifts = 0, rounds = 0;
    const int64_t round = SumOfLogged(driver, "Dev Mode: Narrowick gift feature paid ", &gifts);
    EXPECT_EQ(SumOfLogged(driver, "Dev Mode: Narrowick free spins paid ", &rounds), round);
    EXPECT_EQ(rounds, 1u);
    EXPECT_GE(gifts, 6u);
    EXPECT_GT(round, 0);
    // The bet (5 on 20 lines), Sleigh x2 and x3 of the triggering spin (10 a credit), the round.
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (-100 + 10 * 5 + round) * cents);
    const std::vector<uint8_t> record = StoredRecord(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), round);
}
