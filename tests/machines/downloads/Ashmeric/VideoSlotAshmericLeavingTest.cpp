// Leaving the Ashmeric features at their steps, against a ledger worked apart from the code: what the
// acorn bonus holds is paid once into the balance with the spin that won it and recorded once in the
// block at 88; a walk under way turns its cells wild at once and its wins go into the free-spin round,
// which is paid once and recorded once in the block at 112.
//   Real World, 1 credit on 20 lines (T = 20); the bonus's boxes A = 15T, B = 3T, C = T, D = 2 and
//   E = 5 make ((300 + 60 - 20) / 2) x 5 = 850; after a change of D to 3: (340 / 3) x 5 = 565.
#include "machines/downloads/Ashmeric/VideoSlotAshmeric.h"

#include "engine/VarnixRandom.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Ashmeric/AshmericProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

using namespace AshmericTesting;
using AV = VideoSlotAshmeric;

namespace {

// Two equation symbols and nothing that pays on a line.
const AshmericProbe::Window LeaveBonusWindow{std::array<int, 5>{4, E, 6, 9, 5}, std::array<int, 5>{6, 9, 4, 10, 5},
                                             std::array<int, 5>{9, 4, 10, E, 6}};

bool FramesToStage(HeadlessMachineDriver& driver, AshmericProbe& m, int stage) {
    for (int i = 0; i < 4000 && m.GetStage() != stage; ++i)
        driver.Frame();
    return m.GetStage() == stage;
}

// The box being dealt filled with `value` (every acorn of the deal holds it), on to `next`.
void Fill(HeadlessMachineDriver& driver, AshmericProbe& m, int32_t value, int next) {
    m.SetAcornValues({value, value, value, value, value});
    m.ClickAcorn(2);
    ASSERT_TRUE(FramesToStage(driver, m, next));
}

// A, B, C and D filled; the deal for E is up.
void FourBoxes(HeadlessMachineDriver& driver, AshmericProbe& m) {
    Fill(driver, m, 300, AV::StagePickAcorn);
    Fill(driver, m, 60, AV::StagePickAcorn);
    Fill(driver, m, 20, AV::StagePickAcorn);
    Fill(driver, m, 2, AV::StagePickAcorn);
}

struct LeaveBonusCase {
    const char* name;
    std::function<void(HeadlessMachineDriver&, AshmericProbe&)> setUp;
    int64_t prize; // by hand, credits
};

void PrintTo(const LeaveBonusCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class AshmericLeaveBonusTest : public ::testing::TestWithParam<LeaveBonusCase> {};

} // namespace

TEST_P(AshmericLeaveBonusTest, PaysWhatTheBonusHoldsOnceAndRecordsTheRound) {
    const LeaveBonusCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<AshmericProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, 20);
    m->SetWindow(LeaveBonusWindow);
    m->SetPhase(PhaseBonusGameTriggered);
    m->OpenBonus();
    c.setUp(driver, *m);
    driver.Leave();

    EXPECT_EQ(m->GetStage(), AV::StageIdle);
    EXPECT_EQ(m->GetCredits(), 0);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + c.prize * cents) << "the bonus paid once";
    std::vector<uint8_t> record(AV::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(AV::GameId, driver.PlayerId(), record.data(), AV::StatsRecordSize, false),
              AV::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), c.prize);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), c.prize);
    EXPECT_EQ(LittleEndian::Get32(record, 112), 0u);
}

INSTANTIATE_TEST_SUITE_P(Steps, AshmericLeaveBonusTest,
                         ::testing::Values(
                             // E's deal up, every acorn holding 5: the pick made at once takes 5.
                             LeaveBonusCase{"EsDealUp",
                                            [](HeadlessMachineDriver& d, AshmericProbe& m) {
                                                FourBoxes(d, m);
                                                m.SetAcornValues({5, 5, 5, 5, 5});
                                            },
                                            850},
                             // E picked, its number still on its way to the box: it counts.
                             LeaveBonusCase{"EPickedNotLanded",
                                            [](HeadlessMachineDriver& d, AshmericProbe& m) {
                                                FourBoxes(d, m);
                                                m.SetAcornValues({1, 2, 5, 3, 1});
                                                m.ClickAcorn(2);
                                            },
                                            850},
                             LeaveBonusCase{"TakeOrChange",
                                            [](HeadlessMachineDriver& d, AshmericProbe& m) {
                                                FourBoxes(d, m);
                                                Fill(d, m, 5, AV::StageTakeOrChange);
                                            },
                                            850},
                             LeaveBonusCase{"Congratulations",
                                            [](HeadlessMachineDriver& d, AshmericProbe& m) {
                                                FourBoxes(d, m);
                                                Fill(d, m, 5, AV::StageTakeOrChange);
                                                m.ClickTake();
                                            },
                                            850},
                             // The change asked for, no box chosen yet: the numbers stand.
                             LeaveBonusCase{"ChangeAskedNoBoxChosen",
                                            [](HeadlessMachineDriver& d, AshmericProbe& m) {
                                                FourBoxes(d, m);
                                                Fill(d, m, 5, AV::StageTakeOrChange);
                                                m.ClickChange();
                                            },
                                            850},
                             // D chosen again, its new deal all 3s: the second pick is final.
                             LeaveBonusCase{"ChangedBoxDealUp",
                                            [](HeadlessMachineDriver& d, AshmericProbe& m) {
                                                FourBoxes(d, m);
                                                Fill(d, m, 5, AV::StageTakeOrChange);
                                                m.ClickChange();
                                                m.ClickBox(3);
                                                m.SetAcornValues({3, 3, 3, 3, 3});
                                            },
                                            565},
                             LeaveBonusCase{"ChangedBoxPicked",
                                            [](HeadlessMachineDriver& d, AshmericProbe& m) {
                                                FourBoxes(d, m);
                                                Fill(d, m, 5, AV::StageTakeOrChange);
                                                m.ClickChange();
                                                m.ClickBox(3);
                                                m.SetAcornValues({1, 3, 2, 1, 1});
                                                m.ClickAcorn(1);
                                            },
                                            565}));

// A bonus whose trigger is on show is opened and played out at once: one round, paid once (its numbers
// are drawn, so the ledger is the round's own record).
TEST(VideoSlotAshmericLeavingTest, ABonusOnShowIsPlayedOutAtOnceAndPaidOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<AshmericProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, 20);
    m->SetWindow(LeaveBonusWindow);
    m->SetPhase(PhaseBonusGameTriggered);
    driver.Leave();
    std::vector<uint8_t> record(AV::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(AV::GameId, driver.PlayerId(), record.data(), AV::StatsRecordSize, false),
              AV::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
    const int64_t prize = static_cast<int64_t>(LittleEndian::Get64(record, 104));
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + prize * cents);
}

// Leaving mid-walk on the last free spin: the window of the walk test (every Acorn turns wild: 865)
// goes into the round's total of 100, which is paid once with the starting spin (its reels pay nothing)
// and recorded once.
TEST(VideoSlotAshmericLeavingTest, AWalkUnderWayEndsAtOnceAndItsWinsJoinTheFreeSpinRound) {
    for (int step : {AV::StageWalkIn, AV::StageTouch, AV::StageWalkOut}) {
        SCOPED_TRACE(step);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<AshmericProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("50"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        m->SetBetAndLines(1, 20);
        // The starting spin's reels, saved as free spins save them: quiet stops.
        m->ShowStops(QuietStops);
        m->SaveReels();
        m->SetWindow(
            {std::array<int, 5>{A, 4, A, 6, 5}, std::array<int, 5>{6, A, 4, A, 10}, std::array<int, 5>{4, 6, 6, 4, A}});
        m->SetInFreeSpins(true);
        m->SetFreeSpinsLeft(0);
        m->SetFreeSpinTotal(100);
        m->StartWalkOn(A);
        for (int i = 0; i < 20000 && m->GetStage() != step; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetStage(), step);
        driver.Leave();
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (100 + 865) * cents);
        std::vector<uint8_t> record(AV::StatsRecordSize, 0);
        ASSERT_EQ(driver.Stats().ReadStats(AV::GameId, driver.PlayerId(), record.data(), AV::StatsRecordSize, false),
                  AV::StatsRecordSize);
        EXPECT_EQ(LittleEndian::Get32(record, 112), 1u);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 128)), 965);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 0u);
    }
}

// Leaving once the last free spin is counted, the run started by a spin that also won the bonus
// (stops 34, 3, 42, 3, 43: three free-spin and two equation symbols, no line win): the round's 200 is
// paid and recorded once, and the bonus that was to follow is played out at once and paid once.
TEST(VideoSlotAshmericLeavingTest, TheBonusThatWasToFollowTheFreeSpinsIsPlayedOutAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<AshmericProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, 20);
    m->ShowStops({34, 3, 42, 3, 43});
    m->SaveReels();
    m->ShowStops(QuietStops);
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(0);
    m->SetFreeSpinTotal(200);
    m->SetTouched(true);
    m->SetPhase(PhaseShowingWin);
    driver.Leave();
    std::vector<uint8_t> record(AV::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(AV::GameId, driver.PlayerId(), record.data(), AV::StatsRecordSize, false),
              AV::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 112), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 128)), 200);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
    const int64_t bonus = static_cast<int64_t>(LittleEndian::Get64(record, 104));
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (200 + bonus) * cents);
}

// Leaving with a free spin still to play: it is played at once on stops 0, 3, 42, 42, 55 of the Real
// World free-spin strips (Equation symbols on reels 2 and 4, no line or scatter win), and the bonus it
// starts is played out with it: one bonus round, its win in the round's total, the round paid once.
TEST(VideoSlotAshmericLeavingTest, AFreeSpinPlayedAtOnceThatStartsTheBonusPlaysItOutWithIt) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<AshmericProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, 20);
    m->ShowStops(QuietStops);
    m->SaveReels();
    m->LoadFreeSpinReelStrips();
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(1);
    m->SetFreeSpinTotal(0);
    m->SetPhase(PhaseShowingWin);
    m->QueueStops({0, 3, 42, 42, 55});
    driver.Leave();
    EXPECT_EQ(m->SpinsPrepared(), 1);
    std::vector<uint8_t> record(AV::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(AV::GameId, driver.PlayerId(), record.data(), AV::StatsRecordSize, false),
              AV::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
    const int64_t bonus = static_cast<int64_t>(LittleEndian::Get64(record, 104));
    EXPECT_EQ(LittleEndian::Get32(record, 112), 1u);
    // The round's total holds the bonus's win, and what the walking creature pays if it comes after
    // the run's last spin (asked for as the count-up's end asks for it).
    const int64_t total = static_cast<int64_t>(LittleEndian::Get64(record, 128));
    EXPECT_GE(total, bonus);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + total * cents);
}

namespace {

// How a run's end came out: whether the creature walked, on which target, the run's total and the
// generator's next number.
struct RunEnd {
    bool ended = false;
    bool walked = false;
    int32_t target = -1;
    int64_t total = -1;
    uint32_t next = 0;
};

// The run's last spin counted (the quiet window, where Butterfly and Rainbow show nowhere), its
// wins all shown: frames from generator seed `seed` until the free spins end, by hand or with the
// developer's insta-spin on.
RunEnd EndTheRunFrom(uint32_t seed, bool insta) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<AshmericProbe>();
    RunEnd end;
    if (!driver.Load() || !driver.Insert("50")) return end;
    m->SetBetAndLines(1, 20);
    m->ShowStops(QuietStops);
    m->SaveReels();
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(0);
    m->SetFreeSpinTotal(0);
    m->SetPhase(PhaseShowingWin);
    m->SetWinsAllShown(true);
    m->SetInstaSpin(insta);
    SeedRandom(seed);
    for (int i = 0; i < 20000 && m->Phase() != PhaseFreeSpinsEnded; ++i)
        driver.Frame();
    end.ended = m->Phase() == PhaseFreeSpinsEnded;
    end.walked = m->Touched();
    end.target = m->GetWalkTarget();
    end.total = m->FreeSpinTotalNow();
    end.next = RandomUInt32();
    return end;
}

// A target drawn for the quiet window shows in it unless it is Butterfly or Rainbow.
bool ShowsInTheQuietWindow(uint32_t draw) {
    const int32_t target = VideoSlotAshmericTables::WalkTargets[draw & 7];
    return target != 3 && target != 7;
}

} // namespace

// The creature is asked for twice a try at the end of a run's last spin, and a try that finds the
// first target but not the second ends the run when the next try's first target shows nowhere: the
// insta-spin (and leaving, which plays on as it does) asks as play asks, drawing the same numbers
// (its spin command finds no spin to play and must not ask again at once). Seeds 1 to 200 hold tries
// of every kind.
TEST(VideoSlotAshmericLeavingTest, TheInstaSpinAsksForTheCreatureAsPlayAsks) {
    int missedThenEnded = 0;
    int walks = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        const RunEnd byHand = EndTheRunFrom(seed, false);
        const RunEnd insta = EndTheRunFrom(seed, true);
        ASSERT_TRUE(byHand.ended && insta.ended);
        EXPECT_EQ(insta.walked, byHand.walked);
        EXPECT_EQ(insta.target, byHand.target);
        EXPECT_EQ(insta.total, byHand.total);
        EXPECT_EQ(insta.next, byHand.next) << "the two drew different numbers";
        walks += byHand.walked ? 1 : 0;
        SeedRandom(seed);
        const uint32_t first = RandomUInt32();
        const uint32_t second = RandomUInt32();
        const uint32_t third = RandomUInt32();
        if (ShowsInTheQuietWindow(first) && !ShowsInTheQuietWindow(second) && !ShowsInTheQuietWindow(third)) {
            ++missedThenEnded;
            EXPECT_FALSE(byHand.walked);
            EXPECT_FALSE(insta.walked) << "the insta-spin asked until the creature came";
        }
    }
    EXPECT_GE(missedThenEnded, 1) << "no seed tried the second ask's miss";
    EXPECT_GE(walks, 1) << "no seed brought the creature";
}
