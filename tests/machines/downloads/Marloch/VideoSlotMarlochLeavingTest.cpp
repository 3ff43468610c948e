// Leaving the Marloch machine at each step of its features, against a ledger worked apart from the
// code: what the player has won is paid once into the balance and the bonus is recorded once as a
// round in the block at 88.
//   The net-casting bonus, Real World, 1 credit on 25 lines (total bet 25), the reels showing a window
//   that pays nothing. Once the bonus is open its map is set by hand: every cell holds large tuna worth
//   100 credits and nothing else, so every boat catches 100 a cast, 400 in four casts; all five level,
//   the player ranks fifth (a tie goes to the rival) and takes 1 total bet: 400 + 25 = 425, and 25 more
//   for a treasure in the cell the player has chosen.
//   The full-reel wild: stops 0, 4, 0, 0, 0 put a lobster on reel 2 row 3; with reel 2 wild the lines pay
//   3228 credits at 1 credit a line (five Seagulls on rows 1 and 3 and on lines 16, 17, 22 and 23 at 500,
//   five Groupers on row 2 100, and threes and twos for the rest).
#include "machines/downloads/Marloch/VideoSlotMarloch.h"

#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Marloch/MarlochProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace MarlochTesting;

namespace {

constexpr int64_t TunaCell = 100;
constexpr int64_t Level = 4 * TunaCell + 25;

// The map of the ledger: large tuna worth 100 in every cell, nothing else.
void TunaMap(MarlochProbe& m) {
    for (int c = 0; c < 20; ++c) {
        MarlochGridCell& cell = m.Cell(c);
        const bool fished = cell.fished;
        cell = MarlochGridCell();
        cell.fished = fished;
        cell.fish[0] = true;
        cell.size[0] = 2;
    }
    m.SetCatchValue(0, 2, static_cast<int32_t>(TunaCell));
}

void Open(MarlochProbe& m) {
    m.OpenBonus();
    TunaMap(m);
}

using Steps = std::function<void(HeadlessMachineDriver&, MarlochProbe&)>;

struct LeaveCase {
    const char* name;
    Steps setUp;
    int64_t won;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

// The rules away, cell `cell` chosen.
void Choose(HeadlessMachineDriver&, MarlochProbe& m, int cell) {
    Open(m);
    m.Release();
    m.ClickCell(cell);
}

// Until the state comes.
void Until(HeadlessMachineDriver& driver, MarlochProbe& m, int state) {
    ASSERT_TRUE(FramesUntil(driver, [&] { return m.GetBonusState() == state; }));
}

} // namespace

class MarlochLeavingTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(MarlochLeavingTest, PaysWhatTheBonusHoldsOnceAndRecordsTheRound) {
    const LeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<MarlochProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetWindow(Quiet);
    m->SetBetAndLines(1, 25);
    c.setUp(driver, *m);
    driver.Leave();
    EXPECT_EQ(m->GetBonusState(), V::MarlochBonusIdle);
    EXPECT_EQ(m->GetCredits(), 0);
    for (int cell = 0; cell < 20; ++cell)
        EXPECT_TRUE(m->GetCell(cell).fished);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + c.won * cents) << "the bonus paid once";
    const std::vector<uint8_t> record = ReadMarlochRecord(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), c.won);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), c.won);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, MarlochLeavingTest,
    ::testing::Values(
        LeaveCase{"Rules", [](HeadlessMachineDriver&, MarlochProbe& m) { Open(m); }, Level},
        LeaveCase{"Choosing",
                  [](HeadlessMachineDriver&, MarlochProbe& m) {
                      Open(m);
                      m.Release();
                  },
                  Level},
        LeaveCase{"Sailing", [](HeadlessMachineDriver& d, MarlochProbe& m) { Choose(d, m, 6); }, Level},
        LeaveCase{"SailingToATreasure",
                  [](HeadlessMachineDriver& d, MarlochProbe& m) {
                      Choose(d, m, 6);
                      m.Cell(6).treasure[3] = true;
                  },
                  Level + 25},
        LeaveCase{"DropNets",
                  [](HeadlessMachineDriver& d, MarlochProbe& m) {
                      Choose(d, m, 6);
                      Until(d, m, V::MarlochBonusDropNets);
                  },
                  Level},
        LeaveCase{"NetsPressed",
                  [](HeadlessMachineDriver& d, MarlochProbe& m) {
                      Choose(d, m, 6);
                      Until(d, m, V::MarlochBonusDropNets);
                      m.Release();
                  },
                  Level},
        LeaveCase{"Deck",
                  [](HeadlessMachineDriver& d, MarlochProbe& m) {
                      Choose(d, m, 6);
                      Until(d, m, V::MarlochBonusDropNets);
                      m.Release();
                      Until(d, m, V::MarlochBonusDeck);
                  },
                  Level},
        LeaveCase{"NetGoingDown",
                  [](HeadlessMachineDriver& d, MarlochProbe& m) {
                      Choose(d, m, 6);
                      Until(d, m, V::MarlochBonusDropNets);
                      m.Release();
                      Until(d, m, V::MarlochBonusHauling);
                  },
                  Level},
        LeaveCase{"TreasureFalling",
                  [](HeadlessMachineDriver& d, MarlochProbe& m) {
                      Choose(d, m, 6);
                      m.Cell(6).treasure[5] = true;
                      Until(d, m, V::MarlochBonusDropNets);
                      m.Release();
                      ASSERT_TRUE(FramesUntil(d, [&] { return m.IsCatchStarted(); }));
                      d.Frame(60);
                      ASSERT_TRUE(m.IsCatchAnimating());
                  },
                  Level + 25},
        LeaveCase{"CatchLanded",
                  [](HeadlessMachineDriver& d, MarlochProbe& m) {
                      Choose(d, m, 6);
                      Until(d, m, V::MarlochBonusDropNets);
                      m.Release();
                      ASSERT_TRUE(FramesUntil(d, [&] { return m.IsCatchStarted() && !m.IsCatchAnimating(); }));
                  },
                  Level},
        LeaveCase{"SecondCastChoosing",
                  [](HeadlessMachineDriver& d, MarlochProbe& m) {
                      Open(m);
                      m.Release();
                      ASSERT_TRUE(PlayCast(d, m, 0));
                  },
                  Level},
        LeaveCase{"AfterTheLastCast",
                  [](HeadlessMachineDriver& d, MarlochProbe& m) {
                      Open(m);
                      m.Release();
                      for (int cast = 0; cast < 4; ++cast)
                          ASSERT_TRUE(PlayCast(d, m, FirstUnfished(m)));
                  },
                  Level},
        LeaveCase{"Summary",
                  [](HeadlessMachineDriver& d, MarlochProbe& m) {
                      Open(m);
                      m.Release();
                      for (int cast = 0; cast < 4; ++cast)
                          ASSERT_TRUE(PlayCast(d, m, FirstUnfished(m)));
                      Until(d, m, V::MarlochBonusSummary);
                  },
                  Level}),
    CaseNameOf<LeaveCase>);

// Leaving while the bonus's trigger shows opens it and plays it at once with the map its draws make: the
// win is the fish of the player's cells, the placing prize and the treasures, paid once, recorded once.
TEST(VideoSlotMarlochLeavingTest, LeavingWhileTheTriggerShowsPlaysTheBonusAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<MarlochProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetWindow(Quiet);
    m->SetBetAndLines(1, 25);
    m->SetPhase(PhaseBonusGameTriggered);
    driver.Leave();
    int64_t map = 0, scores = 0;
    for (int c = 0; c < 20; ++c) {
        EXPECT_TRUE(m->GetCell(c).fished);
        map += HandCellValue(*m, c);
    }
    for (int b = 0; b < 5; ++b)
        scores += m->GetBoat(b).score;
    EXPECT_EQ(scores, map) << "every cell fished once";
    const int64_t won = m->GetBoat(4).score + V::PlacingPrize(m->GetRank(4)) * 25LL + m->GetBoat(4).treasures * 25LL;
    EXPECT_GT(won, 0);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + won * cents);
    const std::vector<uint8_t> record = ReadMarlochRecord(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), won);
}

// Leaving while the reels turn toward a lobster, or while the wild reel holds, pays the spin with reel 2
// wild, once: 3228 credits.
TEST(VideoSlotMarlochLeavingTest, LeavingDuringTheFullReelWildPaysTheWildLinesOnce) {
    for (bool turning : {true, false}) {
        SCOPED_TRACE(turning ? "reels turning" : "wild holding");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<MarlochProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("50"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        m->SetBetAndLines(1, 25);
        m->LandNextSpinsOn({0, 4, 0, 0, 0});
        driver.Spin();
        if (!turning) {
            ASSERT_TRUE(FramesUntil(driver, [&] { return m->Phase() == m->GetFeaturePhases().inGameBonus; }));
        } else {
            ASSERT_EQ(m->Phase(), PhaseSpinning);
        }
        driver.Leave();
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance - 25 * cents + 3228 * cents);
    }
}
