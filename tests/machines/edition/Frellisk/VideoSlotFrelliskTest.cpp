// The Frellisk machine's tables and rules: the strips built from their blocks, the line and scatter
// pays worked out by hand, the developer outcomes, the note staff and the hearts.
#include "machines/edition/Frellisk/VideoSlotFrellisk.h"

#include "machines/edition/Frellisk/FrelliskProbe.h"
#include "progress/AchievementStore.h"
#include "support/HeadlessMachineDriver.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>
#include <OIS/OISKeyboard.h>

#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotFrelliskTables;

using namespace FrelliskTesting;

namespace {

// An amount as the win texts write it: grouped in thousands.
std::string Grouped(int64_t amount) {
    std::string digits = std::to_string(amount);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<size_t>(i), ",");
    return digits;
}

} // namespace

// --- strips -------------------------------------------------------------------------------------------

struct FrelliskStripSet {
    std::string name;
    const int32_t (*strips)[T::ReelCount][T::StripLength];
    int world;
};

class FrelliskStripTest : public ::testing::TestWithParam<FrelliskStripSet> {};

// Every set has the Scatter at stops 54, 60, 118, 124, 182, 188, 246 and 252 of every reel and nowhere
// else; the second block repeats the first; the male Wild stands in runs of four on reels 1..4 only,
// the WildFemale on reel 5 only in runs of four to six.
TEST_P(FrelliskStripTest, ScattersBlocksAndWolfRuns) {
    const auto& set = (*GetParam().strips);
    const int32_t(&world)[T::ReelCount][T::StripLength] = (&set)[GetParam().world];
    for (int r = 0; r < T::ReelCount; ++r) {
        SCOPED_TRACE("reel " + std::to_string(r + 1));
        std::vector<int> scatters;
        for (int i = 0; i < T::StripLength; ++i)
            if (world[r][i] == T::SymbolScatter) scatters.push_back(i);
        EXPECT_EQ(scatters, (std::vector<int>{54, 60, 118, 124, 182, 188, 246, 252}));
        for (int i = 0; i < 64; ++i)
            EXPECT_EQ(world[r][i], world[r][i + 64]) << "stop " << i;
        for (int i = 0; i < T::StripLength; ++i) {
            if (world[r][i] == T::SymbolWildFemale) {
                EXPECT_EQ(r, 4);
            }
            if (world[r][i] == T::SymbolWild) {
                EXPECT_LT(r, 4);
            }
        }
        for (int wolf : {int(T::SymbolWild), int(T::SymbolWildFemale)}) {
            for (int i = 0; i < T::StripLength; ++i) {
                if (world[r][i] != wolf || world[r][(i + 255) % 256] == wolf) continue;
                int run = 0;
                while (world[r][(i + run) % 256] == wolf)
                    ++run;
                if (wolf == T::SymbolWild)
                    EXPECT_EQ(run, 4) << "a run of Wilds from stop " << i;
                else
                    EXPECT_TRUE(run >= 4 && run <= 6) << "a run of WildFemales from stop " << i;
            }
        }
    }
}

std::vector<FrelliskStripSet> SetsCases() {
    return {FrelliskStripSet{"MainReal", &T::MainStrips[0], 0}, FrelliskStripSet{"MainDream", &T::MainStrips[0], 1},
            FrelliskStripSet{"FreeReal", &T::FreeSpinStrips[0], 0},
            FrelliskStripSet{"FreeDream", &T::FreeSpinStrips[0], 1}};
}

INSTANTIATE_TEST_SUITE_P(Sets, FrelliskStripTest, ::testing::ValuesIn(SetsCases()),
                         [](const ::testing::TestParamInfo<FrelliskStripSet>& p) { return p.param.name; });

// A few stops read straight off the listed blocks and differing stops.
TEST(VideoSlotFrelliskTest, TheStripsFollowTheirBlocksAndTheirDifferingStops) {
    EXPECT_EQ(T::MainStrips[0][0][172], T::SymbolPineCone);
    EXPECT_EQ(T::MainStrips[0][0][172 - 128], T::SymbolWolfRunning) << "the block's own stop 44";
    EXPECT_EQ(T::MainStrips[0][1][192], T::SymbolMoon);
    EXPECT_EQ(T::MainStrips[1][1][192], T::SymbolWild) << "Dream World reel 2";
    EXPECT_EQ(T::MainStrips[1][3][44], T::SymbolWolfRunning) << "Dream World reel 4 changes a first-block stop";
    EXPECT_EQ(T::MainStrips[0][3][44], T::SymbolPawPrints);
    EXPECT_EQ(T::MainStrips[1][4][196], T::SymbolWildFemale);
    EXPECT_EQ(T::FreeSpinStrips[0][4][5], T::SymbolWildFemale);
    EXPECT_EQ(T::FreeSpinStrips[1][2][216], T::SymbolPawPrints);
    EXPECT_EQ(T::FreeSpinStrips[1][2][216], T::FreeSpinStrips[1][3][216]);
    for (int r = 0; r < T::ReelCount; ++r)
        for (int i = 0; i < T::StripLength; ++i)
            EXPECT_EQ(T::FreeSpinStrips[0][r][i], T::FreeSpinStrips[0][r][i % 64]);
}

TEST(VideoSlotFrelliskTest, TheDreamWorldByteAtConstructionChoosesTheDreamStrips) {
    HeadlessMachineDriver::Options o = Options();
    o.moneyWorld = DreamWorld;
    HeadlessMachineDriver driver(o);
    auto* m = driver.Start<FrelliskProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetReelStrip(1, 192), T::SymbolWild);
    EXPECT_EQ(m->GetStripLength(), 256);
    EXPECT_EQ(m->GetRows(), 4);
    EXPECT_EQ(m->GetMaxLines(), 40);
}

// --- lines ---------------------------------------------------------------------------------------------

struct FrelliskLineCase {
    std::string name;
    std::vector<int32_t> symbols;
    int64_t pay;    // at 3 credits a line, worked out from the pay table by hand
    int32_t symbol; // the paying symbol
    int32_t count;
    int achievement; // -1: none
};

class FrelliskLineTest : public ::testing::TestWithParam<FrelliskLineCase> {};

TEST_P(FrelliskLineTest, PaysAsWorkedOutByHand) {
    const FrelliskLineCase& c = GetParam();
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver(Options());
    auto* m = driver.Start<FrelliskProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(3, 40);
    m->ClearWinList();
    m->EvaluateLine(c.symbols, 6);
    if (c.pay == 0) {
        EXPECT_TRUE(m->GetWins().empty());
    } else {
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& w = m->GetWins()[0];
        EXPECT_EQ(w.amount, c.pay);
        EXPECT_EQ(w.line, 6);
        EXPECT_EQ(w.count, c.count);
        ASSERT_FALSE(w.symbols.empty());
        EXPECT_EQ(w.symbols[0], c.symbol);
        EXPECT_EQ(w.text, "Line 7 Paid:" + Grouped(c.pay));
    }
    if (c.achievement >= 0) {
        EXPECT_TRUE(Earned(driver, c.achievement));
    }
}

std::vector<FrelliskLineCase> LinesCases() {
    return {FrelliskLineCase{"WildsBeatFourQueens", {W, W, W, Q, X}, 300, W, 3, -1},
            FrelliskLineCase{"NoteWithAWildIsFiveNotes", {N, W, N, N, N}, 225, N, 5, 13},
            FrelliskLineCase{"FourWildsAndTheFemaleAreFiveFemales", {W, W, W, W, F}, 2250, F, 5, 8},
            FrelliskLineCase{"FiveWilds", {W, W, W, W, W}, 2250, W, 5, 8},
            FrelliskLineCase{"WildsStopAtTheScatter", {W, W, W, S, A}, 300, W, 3, -1},
            FrelliskLineCase{"TwoWildsAndTheScatterPayNothing", {W, W, S, A, A}, 0, -1, 0, -1},
            FrelliskLineCase{"ScatterFirstPaysNothingOnTheLine", {S, W, S, S, S}, 0, -1, 0, -1},
            FrelliskLineCase{"ThreeAces", {A, A, A, K, K}, 30, A, 3, -1},
            FrelliskLineCase{"FourPawPrintsWithTheFemale", {P, P, P, F, J}, 225, P, 4, 2},
            FrelliskLineCase{"WildsStandForTheNote", {W, W, N, N, J}, 90, N, 4, 5},
            FrelliskLineCase{"WolfRunningFive", {R, W, R, R, F}, 750, R, 5, 9},
            FrelliskLineCase{"MoonFourBeatsThreeWilds", {W, W, W, M, A}, 300, W, 3, -1},
            FrelliskLineCase{"TwoOfAKindPayNothing", {C, C, J, J, J}, 0, -1, 0, -1}};
}

INSTANTIATE_TEST_SUITE_P(Lines, FrelliskLineTest, ::testing::ValuesIn(LinesCases()),
                         [](const ::testing::TestParamInfo<FrelliskLineCase>& p) { return p.param.name; });

// Scatters anywhere in the 4 x 5 window pay times the total bet; six or more pay as five.
TEST(VideoSlotFrelliskTest, ScattersPayTheirCountAndSixOrMorePayAsFive) {
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver(Options());
    auto* m = driver.Start<FrelliskProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(2, 40); // 80 credits in all
    const struct {
        int scatters;
        int64_t pay;
    } cases[] = {{2, 0}, {3, 240}, {4, 1200}, {5, 6400}, {6, 6400}, {8, 6400}};
    for (const auto& c : cases) {
        FrelliskProbe::Window w{{{J, K, X, Q, A}, {J, K, X, Q, A}, {J, K, X, Q, A}, {J, K, X, Q, A}}};
        for (int i = 0; i < c.scatters; ++i)
            w[static_cast<size_t>(i / 5)][static_cast<size_t>(i % 5)] = S;
        m->SetWindow(w);
        EXPECT_EQ(m->RunEvaluation(), c.pay) << c.scatters << " scatters";
        if (c.pay > 0) {
            ASSERT_EQ(m->GetWins().size(), 1u);
            EXPECT_EQ(m->GetWins()[0].kind, WinKindScatterAnywhere);
            EXPECT_EQ(m->GetWins()[0].count, c.scatters);
        }
    }
    EXPECT_TRUE(Earned(driver, 20));
    EXPECT_TRUE(Earned(driver, 21));
}

// --- developer outcomes --------------------------------------------------------------------------------

struct FrelliskOutcomeCase {
    std::string name;
    int outcome;
    std::array<int, 5> stops;
    FrelliskProbe::Window window;
    int64_t pay; // 40 lines at 1 credit, worked out line by line from the payline table
    int notes;   // Notes sent to the staff
};

class FrelliskOutcomeTest : public ::testing::TestWithParam<FrelliskOutcomeCase> {};

// Outcome 2: lines 1 (3 Queens, 5), 2 (3 PawPrints, 30), 3 (four Notes and the female: 5 Notes, 75),
// 11, 20 and 24 (3 Notes each, 5): 125; the Notes of line 3 send three, the others one each.
// Outcome 3: lines 1 (4 Queens, 30), 2 (4 PawPrints, 75), 3 (4 Notes, 30), 11, 20, 24 (3 Notes, 5): 150.
// Outcome 4: lines 1 (5 Queens, 50), 2 (5 PawPrints, 200), 3 (5 Notes, 75), 11, 20, 24: 340.
TEST_P(FrelliskOutcomeTest, StopsWindowWinsAndNotes) {
    const FrelliskOutcomeCase& c = GetParam();
    HeadlessMachineDriver driver(Options());
    auto* m = driver.Start<FrelliskProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 40);
    m->SetForcedOutcome(c.outcome);
    std::array<int, 5> stops{};
    for (int r = 0; r < 5; ++r)
        stops[static_cast<size_t>(r)] = m->GetForcedStop(r);
    EXPECT_EQ(stops, c.stops);
    m->ShowStops(stops);
    EXPECT_EQ(m->GetWindow(), c.window);
    EXPECT_FALSE(m->CheckInGameBonusTrigger()) << "no male Wild in view";
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    EXPECT_EQ(m->CountCollectedNotes(), c.notes);
    EXPECT_EQ(m->RunEvaluation(), c.pay);
}

std::vector<FrelliskOutcomeCase> OutcomesCases() {
    return {FrelliskOutcomeCase{"Two",
                                2,
                                {15, 15, 15, 4, 0},
                                {{{N, N, N, N, F}, {Q, Q, Q, A, F}, {P, P, P, A, F}, {N, N, C, J, F}}},
                                125,
                                6},
            FrelliskOutcomeCase{"Three",
                                3,
                                {15, 15, 15, 15, 4},
                                {{{N, N, N, N, J}, {Q, Q, Q, Q, A}, {P, P, P, P, J}, {N, N, C, C, N}}},
                                150,
                                5},
            FrelliskOutcomeCase{"Four",
                                4,
                                {15, 15, 15, 15, 15},
                                {{{N, N, N, N, N}, {Q, Q, Q, Q, Q}, {P, P, P, P, P}, {N, N, C, C, C}}},
                                340,
                                6}};
}

INSTANTIATE_TEST_SUITE_P(Outcomes, FrelliskOutcomeTest, ::testing::ValuesIn(OutcomesCases()),
                         [](const ::testing::TestParamInfo<FrelliskOutcomeCase>& p) { return p.param.name; });

// In free spins outcome 2 stops reels 1 and 5 at stop 0 of the free-spin strips: a full male reel 1
// and a full female reel 5, so the hearts make reel 3 wild on rows 1 to 4.
TEST(VideoSlotFrelliskTest, OutcomeTwoInFreeSpinsShowsBothWolvesInFull) {
    HeadlessMachineDriver driver(Options());
    auto* m = driver.Start<FrelliskProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetInFreeSpins(true);
    m->LoadFreeSpinReelStrips();
    m->SetForcedOutcome(2);
    EXPECT_EQ(m->GetForcedStop(0), 0);
    EXPECT_EQ(m->GetForcedStop(4), 0);
    m->ShowStops({0, 20, 30, 40, 0});
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(m->GetWindow()[static_cast<size_t>(row)][0], W);
        EXPECT_EQ(m->GetWindow()[static_cast<size_t>(row)][4], F);
    }
    ASSERT_TRUE(m->CheckInGameBonusTrigger());
    m->StartInGameBonus();
    std::multiset<int> rows;
    for (const FrelliskHeartOverlay& h : m->GetHeartOverlays())
        rows.insert(h.row);
    EXPECT_EQ(rows, (std::multiset<int>{1, 2, 3, 4}));
}

// --- the note staff ------------------------------------------------------------------------------------

// Two Note lines of five (lines 1 and 3 on rows 2 and 1) send six Notes, three from each line.
TEST(VideoSlotFrelliskTest, TwoNoteLinesOfFiveSendSixNotes) {
    HeadlessMachineDriver driver(Options());
    auto* m = driver.Start<FrelliskProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 3);
    m->SetWindow({{{N, N, N, N, N}, {N, W, N, N, N}, {J, K, J, K, X}, {K, J, K, J, Q}}});
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    ASSERT_EQ(m->CountCollectedNotes(), 6);
    std::multiset<std::pair<int, int>> cells;
    for (const FrelliskNoteFlight& n : m->GetCollectedNotes())
        cells.insert({n.reel, n.row});
    EXPECT_EQ(cells, (std::multiset<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}));
    EXPECT_FALSE(m->IsNoteStillOnCell(1, 2)) << "a Wild standing for a Note sends it too";
    m->CheckBonusGameTrigger();
    EXPECT_EQ(m->CountCollectedNotes(), 6) << "collected once a spin";
    m->NewSpinStarts();
    EXPECT_TRUE(m->IsNoteStillOnCell(1, 2));
    m->SetInFreeSpins(true);
    m->NewSpinStarts();
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    EXPECT_EQ(m->CountCollectedNotes(), 6) << "nothing is collected in free spins";
}

// With 15 Notes on the staff a spin that would send three sends one, the staff is full and the bonus
// game waits in its trigger phase until that Note has landed.
TEST(VideoSlotFrelliskTest, TheSixteenthNoteStartsTheBonusOnceItHasLanded) {
    HeadlessMachineDriver driver(Options(true));
    auto* m = driver.Start<FrelliskProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->FillStaff(15);
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 3000 && m->GetPhase() != PhaseBonusGameTriggered; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseBonusGameTriggered);
    EXPECT_EQ(m->CountCollectedNotes(), 16);
    EXPECT_FALSE(m->GetCollectedNotes().back().landed);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "Bonus Paid:0") << "the trigger shows the bonus's record";
    bool landedFirst = false;
    for (int i = 0; i < 3000 && m->GetPhase() == PhaseBonusGameTriggered; ++i) {
        driver.Frame();
        if (m->GetPhase() == PhaseBonusGameTriggered && m->CountCollectedNotes() == 16 &&
            m->GetCollectedNotes().back().landed)
            landedFirst = true;
    }
    EXPECT_TRUE(landedFirst);
    EXPECT_EQ(m->GetPhase(), PhaseBonusGame);
    EXPECT_EQ(m->CountCollectedNotes(), 0) << "the staff empties as the bonus starts";
    EXPECT_EQ(m->GetBonusState(), VideoSlotFrellisk::BonusComposing);
}

// --- the hearts ----------------------------------------------------------------------------------------

// A full male reel 1 and four WildFemales: four hearts to rows 1..4 of reel 3 in random order; reel 3
// then reads as the Wild. Reel 3 shows Jacks and Kings, so the lines are worked out with it wild:
// rows 1 to 4 all run W W W to a Ten or Queen on reel 4 ... (see the window).
TEST(VideoSlotFrelliskTest, FourFemalesAndAFullMaleReelMakeReelThreeWild) {
    HeadlessMachineDriver driver(Options(true));
    auto* m = driver.Start<FrelliskProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 1);
    m->SetWindow({{{W, J, K, X, F}, {W, K, J, Q, F}, {W, J, K, X, F}, {W, K, J, Q, F}}});
    ASSERT_TRUE(m->CheckInGameBonusTrigger());
    m->StartInGameBonus();
    EXPECT_TRUE(m->IsInGameBonusDone());
    EXPECT_FALSE(m->CheckInGameBonusTrigger()) << "once a spin";
    std::multiset<int> rows;
    for (const FrelliskHeartOverlay& h : m->GetHeartOverlays()) {
        rows.insert(h.row);
        EXPECT_EQ(h.reel, 2);
    }
    EXPECT_EQ(rows, (std::multiset<int>{1, 2, 3, 4}));
    // Line 1 (row 2): W K [W] Q F: the wilds stand for the King: W K W is 3 Kings (10), the Queen
    // ends it. Without the heart it would be W K J: nothing.
    EXPECT_EQ(m->RunEvaluation(), 10);
    m->NewSpinStarts();
    EXPECT_EQ(m->RunEvaluation(), 0) << "a heart fading out is no longer wild";
}

// One WildFemale (row 2) and a full male reel 1: one heart; a Scatter under a heart still counts as
// a scatter.
TEST(VideoSlotFrelliskTest, OneFemaleSendsOneHeartAndAScatterUnderAHeartStillCounts) {
    HeadlessMachineDriver driver(Options(true));
    auto* m = driver.Start<FrelliskProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 40);
    m->SetWindow({{{W, J, S, K, X}, {W, K, S, J, F}, {W, J, S, K, X}, {W, K, S, J, Q}}});
    m->StartInGameBonus();
    ASSERT_EQ(m->GetHeartOverlays().size(), 1u);
    int scatterPays = 0;
    m->RunEvaluation();
    for (const WinRecord& w : m->GetWins())
        if (w.kind == WinKindScatterAnywhere) scatterPays += w.amount;
    EXPECT_EQ(scatterPays, 15 * 40) << "four scatters";
}

// In free spins: the first Wild on reel 1 or 2 sends hearts to rows 1 and 3, the first WildFemale on
// reel 4 or 5 to rows 2 and 4; with the only Wilds on reel 4, only rows 2 and 4.
TEST(VideoSlotFrelliskTest, FreeSpinHeartsGoToFixedRows) {
    HeadlessMachineDriver driver(Options(true));
    auto* m = driver.Start<FrelliskProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetInFreeSpins(true);
    m->SetWindow({{{J, K, J, W, F}, {K, J, K, W, F}, {J, K, J, W, F}, {K, J, K, W, F}}});
    m->StartInGameBonus();
    std::multiset<int> rows;
    for (const FrelliskHeartOverlay& h : m->GetHeartOverlays())
        rows.insert(h.row);
    EXPECT_EQ(rows, (std::multiset<int>{2, 4}));
    m->NewSpinStarts();
    m->SetWindow({{{J, W, J, K, F}, {K, W, K, J, F}, {J, W, J, K, F}, {K, W, K, J, F}}});
    m->StartInGameBonus();
    std::vector<std::pair<int, int>> rowDelay;
    for (const FrelliskHeartOverlay& h : m->GetHeartOverlays())
        rowDelay.push_back({h.row, h.delay});
    EXPECT_EQ(rowDelay, (std::vector<std::pair<int, int>>{{1, 0}, {3, 500}, {2, 250}, {4, 750}}));
}

// In insta-spin the next spin is evaluated in the frame the hearts begin to fade: they are no
// longer wild there.
TEST(VideoSlotFrelliskTest, InTheInstaSpinFadingHeartsAreNotWildInTheSameFrame) {
    HeadlessMachineDriver driver(Options(true));
    auto* m = driver.Start<FrelliskProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetInstant(true);
    m->SetBetAndLines(1, 1);
    m->SetWindow({{{W, J, K, X, F}, {W, K, J, Q, F}, {W, J, K, X, F}, {W, K, J, Q, F}}});
    m->StartInGameBonus();
    m->UpdateHeartOverlays();
    m->UpdateHeartOverlays();
    for (const FrelliskHeartOverlay& h : m->GetHeartOverlays())
        EXPECT_EQ(h.state, FrelliskHeartOverlay::HeartLanded) << "insta-spin hearts land at once";
    EXPECT_EQ(m->RunEvaluation(), 10);
    m->NewSpinStarts();
    EXPECT_EQ(m->GetHeartOverlays().size(), 4u) << "still fading";
    EXPECT_EQ(m->RunEvaluation(), 0);
}
