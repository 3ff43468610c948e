// The Didivizadev machine's base game: the committed strips (counts and the Dream World changes
// typed here apart from the tables), line pays and their achievements, scatter pays, the developer
// outcomes with the windows they show worked from the strips by hand, and the statistics layout.
#include "machines/edition/Didivizadev/VideoSlotDidivizadev.h"

#include "machines/edition/Didivizadev/DidivizadevProbe.h"
#include "progress/AchievementStore.h"
#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <array>
#include <string>
#include <vector>

using namespace DidivizadevTesting;

namespace {

// The same five symbols in each row, so line 1 alone sees them whatever rows it crosses.
DidivizadevProbe::Window Rows(const std::array<int, 5>& line) {
    return {line, line, line};
}

std::vector<WinRecord> LineWins(const DidivizadevProbe& m) {
    std::vector<WinRecord> out;
    for (const WinRecord& w : m.GetWins())
        if (w.kind == WinKindPayline) out.push_back(w);
    return out;
}

} // namespace

TEST(VideoSlotDidivizadevTest, TheStripsHoldTheirSymbolCountsAndTheDreamWorldChanges) {
    // [reel][symbol] counts of the Real World, Dream World and free-spin strips.
    const int real[5][11] = {{5, 7, 6, 7, 7, 6, 7, 4, 7, 6, 2},
                             {0, 7, 8, 7, 7, 6, 7, 4, 8, 7, 3},
                             {5, 7, 6, 7, 7, 6, 7, 4, 7, 6, 2},
                             {0, 7, 7, 7, 7, 7, 7, 4, 7, 7, 4},
                             {6, 7, 6, 7, 6, 6, 7, 4, 7, 6, 2}};
    const int dream[5][11] = {{5, 7, 6, 6, 6, 7, 6, 4, 6, 7, 4},
                              {0, 8, 6, 7, 6, 7, 7, 4, 7, 7, 5},
                              {5, 6, 6, 6, 6, 7, 6, 4, 6, 7, 5},
                              {0, 7, 7, 7, 7, 7, 7, 4, 7, 7, 4},
                              {6, 7, 6, 6, 6, 6, 6, 4, 7, 6, 4}};
    const int freeSpins[11] = {0, 7, 7, 7, 7, 7, 7, 4, 7, 7, 4};
    // The stops where the Dream World differs: reel, stop, Real World symbol, Dream World symbol.
    const int changes[][4] = {{0, 18, Sq, W}, {0, 28, Po, W},  {0, 39, Kz, Fc}, {0, 46, Sh, So},
                              {1, 16, Ci, W}, {1, 35, Sh, Ca}, {1, 57, Ci, Fc}, {1, 58, Sq, W},
                              {2, 12, Ca, W}, {2, 14, Kz, Ci}, {2, 16, Ci, W},  {2, 40, Sq, So},
                              {2, 49, Sh, W}, {2, 50, Po, Fc}, {4, 14, Kz, W},  {4, 28, Po, W}};
    int strips[2][5][64];
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().InWorld(world));
        auto* m = driver.Start<DidivizadevProbe>();
        ASSERT_TRUE(driver.Load());
        EXPECT_EQ(m->GetStripLength(), 64);
        for (int r = 0; r < 5; ++r) {
            int counts[11] = {};
            for (int s = 0; s < 64; ++s) {
                strips[world == DreamWorld][r][s] = m->GetReelStrip(r, s);
                ++counts[m->GetReelStrip(r, s)];
            }
            for (int sym = 0; sym < 11; ++sym)
                EXPECT_EQ(counts[sym], world == DreamWorld ? dream[r][sym] : real[r][sym])
                    << "world " << world << " reel " << r + 1 << " symbol " << sym;
        }
        m->LoadFreeSpinReelStrips();
        for (int r = 0; r < 5; ++r) {
            int counts[11] = {};
            for (int s = 0; s < 64; ++s)
                ++counts[m->GetReelStrip(r, s)];
            for (int sym = 0; sym < 11; ++sym)
                EXPECT_EQ(counts[sym], freeSpins[sym]) << "free spins reel " << r + 1 << " symbol " << sym;
        }
    }
    int differing = 0;
    for (int r = 0; r < 5; ++r)
        for (int s = 0; s < 64; ++s)
            differing += strips[0][r][s] != strips[1][r][s];
    EXPECT_EQ(differing, 16);
    for (const auto& c : changes) {
        EXPECT_EQ(strips[0][c[0]][c[1]], c[2]) << "reel " << c[0] + 1 << " stop " << c[1];
        EXPECT_EQ(strips[1][c[0]][c[1]], c[3]) << "reel " << c[0] + 1 << " stop " << c[1];
    }
    // The Bonus lies on reels 1, 3 and 5 only.
    for (int world : {0, 1})
        for (int r : {1, 3})
            for (int s = 0; s < 64; ++s)
                EXPECT_NE(strips[world][r][s], Bo);
}

namespace {

struct LineCase {
    const char* name;
    std::array<int, 5> line;
    int symbol;
    int count;
    int64_t perCredit; // credits per credit bet; 0: no win
    int achievement;   // -1: none
};

void PrintTo(const LineCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

} // namespace

class DidivizadevLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(DidivizadevLineTest, PaysAsThePayTableSays) {
    const LineCase& c = GetParam();
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver;
    auto* m = driver.Start<DidivizadevProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(3, 1);
    m->SetWindow(Rows(c.line));
    m->RunEvaluation();
    const std::vector<WinRecord> wins = LineWins(*m);
    if (c.perCredit == 0) {
        EXPECT_TRUE(wins.empty());
    } else {
        ASSERT_EQ(wins.size(), 1u);
        EXPECT_EQ(wins[0].symbols, std::vector<int32_t>{c.symbol});
        EXPECT_EQ(wins[0].count, c.count);
        EXPECT_EQ(wins[0].amount, c.perCredit * 3);
        EXPECT_EQ(wins[0].line, 0);
        EXPECT_EQ(wins[0].text, "Line 1 Paid:" + std::to_string(c.perCredit * 3));
    }
    for (int index = 0; index < 16; ++index)
        EXPECT_EQ(achievements.IsEarned(driver.PlayerId(), VideoSlotDidivizadev::GameId, index), index == c.achievement)
            << index;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DidivizadevLineTest,
    ::testing::Values(LineCase{"W W W Firecracker Firecracker", {W, W, W, Fc, Fc}, Fc, 5, 200, 9},
                      LineCase{"W W W W Kazoo", {W, W, W, W, Kz}, Kz, 5, 75, 14},
                      LineCase{"W W W W Cactus", {W, W, W, W, Ca}, Ca, 5, 75, -1},
                      LineCase{"W W Scatter", {W, W, Sc, Ca, Ca}, 0, 0, 0, -1},
                      LineCase{"four Wilds then a Bonus pay the Wilds", {W, W, W, W, Bo}, W, 4, 60, 0},
                      LineCase{"five Wilds", {W, W, W, W, W}, W, 5, 250, 8},
                      LineCase{"three Wilds then Cactus x4 pays 25 against 20", {W, W, W, Ca, Kz}, Ca, 4, 25, -1},
                      LineCase{"two Sombraro", {So, So, Ca, Kz, Sh}, So, 2, 2, -1},
                      LineCase{"a Bonus ends the run", {Ci, Ci, Bo, Ci, Ci}, 0, 0, 0, -1},
                      LineCase{"four CandyPop", {Po, W, Po, Po, Sh}, Po, 4, 40, 5}));

TEST(VideoSlotDidivizadevTest, ScattersPayTimesTheTotalBetAnywhere) {
    struct Case {
        DidivizadevProbe::Window window;
        int count;
        int64_t times;
        int achievement;
        const char* text;
    };
    const std::vector<Case> cases = {
        {{{{Sc, Ca, Sc, Kz, Sc}, {Ca, Kz, Sh, Ca, Kz}, {Sh, Ca, Kz, Sh, Ca}}}, 3, 2, -1, "Scatter Paid:100"},
        {{{{Sc, Ca, Sc, Kz, Sc}, {Ca, Sc, Sh, Ca, Kz}, {Sh, Ca, Kz, Sh, Ca}}}, 4, 15, 20, "Scatter Paid:750"},
        {{{{Sc, Ca, Sc, Kz, Sc}, {Ca, Sc, Sh, Ca, Kz}, {Sh, Ca, Kz, Sc, Ca}}}, 5, 75, 21, "Scatter Paid:3,750"},
        {{{{Sc, Ca, Sc, Kz, Ca}, {Ca, Kz, Sh, Ca, Kz}, {Sh, Ca, Kz, Sh, Ca}}}, 2, 0, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        AchievementStore achievements;
        achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
        HeadlessMachineDriver driver;
        auto* m = driver.Start<DidivizadevProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(2, 25);
        m->SetWindow(c.window);
        m->RunEvaluation();
        std::vector<WinRecord> scatters;
        for (const WinRecord& w : m->GetWins())
            if (w.kind == WinKindScatterAnywhere) scatters.push_back(w);
        if (c.times == 0) {
            EXPECT_TRUE(scatters.empty());
        } else {
            ASSERT_EQ(scatters.size(), 1u);
            EXPECT_EQ(scatters[0].amount, c.times * 50);
            EXPECT_EQ(scatters[0].count, c.count);
            EXPECT_EQ(scatters[0].text, c.text);
        }
        EXPECT_EQ(achievements.IsEarned(driver.PlayerId(), VideoSlotDidivizadev::GameId, 20), c.achievement == 20);
        EXPECT_EQ(achievements.IsEarned(driver.PlayerId(), VideoSlotDidivizadev::GameId, 21), c.achievement == 21);
    }
}

TEST(VideoSlotDidivizadevTest, FreeSpinsAwardNoLineOrScatterAchievements) {
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver;
    auto* m = driver.Start<DidivizadevProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetInFreeSpins(true, 5);
    m->SetBetAndLines(1, 1);
    m->SetWindow({{{W, W, W, Fc, Fc}, {Sc, Sc, W, W, W}, {Sc, Sc, Sc, W, W}}});
    m->RunEvaluation();
    EXPECT_FALSE(m->GetWins().empty());
    for (int index = 0; index < 22; ++index)
        EXPECT_FALSE(achievements.IsEarned(driver.PlayerId(), VideoSlotDidivizadev::GameId, index)) << index;
}

TEST(VideoSlotDidivizadevTest, DeveloperOutcomesShowTheirStopsAndStartTheirFeature) {
    // Windows worked from the strips: rows 1..3 of the fixed reels.
    struct Case {
        int world;
        int key;
        int outcome;
        std::array<int, 5> stops;                // -1: drawn
        std::array<std::array<int, 3>, 5> cells; // rows 1..3 of each fixed reel
    };
    const std::vector<Case> cases = {
        {RealWorld, OIS::KC_1, 2, {3, -1, 3, -1, 3}, {{{Bo, Po, Fc}, {}, {Bo, Po, Fc}, {}, {Bo, Po, Fc}}}},
        {DreamWorld, OIS::KC_1, 2, {3, -1, 3, -1, 3}, {{{Bo, Po, Fc}, {}, {Bo, Po, Fc}, {}, {Bo, Po, Fc}}}},
        {RealWorld, OIS::KC_2, 3, {27, 27, 27, -1, 27}, {{{Sc, Po, Sh}, {Sc, Po, Sh}, {Sc, Po, Sh}, {}, {Sc, Po, Sh}}}},
        {DreamWorld, OIS::KC_2, 3, {27, 27, 27, -1, 27}, {{{Sc, W, Sh}, {Sc, Po, Sh}, {Sc, Po, Sh}, {}, {Sc, W, Sh}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("outcome " + std::to_string(c.outcome) + " world " + std::to_string(c.world));
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().InWorld(c.world));
        auto* m = driver.Start<DidivizadevProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetForcedOutcome(c.outcome);
        for (int r = 0; r < 5; ++r) {
            if (c.stops[static_cast<size_t>(r)] >= 0) {
                EXPECT_EQ(m->GetForcedStop(r), c.stops[static_cast<size_t>(r)]);
            }
        }
        m->SetForcedOutcome(0);
        ASSERT_TRUE(driver.Insert("20"));
        ASSERT_TRUE(driver.ReleaseKey(c.key));
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
        const int wanted = c.outcome == 2 ? PhaseFreeSpinsTriggered : PhaseInGameBonusTriggered;
        for (int i = 0; i < 3000 && m->GetPhase() != wanted; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetPhase(), wanted);
        for (int r = 0; r < 5; ++r) {
            if (c.stops[static_cast<size_t>(r)] < 0) continue;
            for (int row = 1; row <= 3; ++row)
                EXPECT_EQ(m->Cell(r, row), c.cells[static_cast<size_t>(r)][static_cast<size_t>(row - 1)])
                    << "reel " << r + 1 << " row " << row;
        }
        if (c.outcome == 2) {
            EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
            continue;
        }
        // Four Scatters, or five when reel 4 shows one: the pick'em gives one pick per Scatter beyond
        // two and pays nothing; the Scatters pay after it.
        int scatters = 0;
        for (int r = 0; r < 5; ++r)
            for (int row = 1; row <= 3; ++row)
                scatters += m->Cell(r, row) == Sc;
        ASSERT_GE(scatters, 4);
        for (int i = 0; i < 3000 && m->GetPhase() != PhaseInGameBonus; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetPhase(), PhaseInGameBonus);
        EXPECT_EQ(m->GetPicksRemaining(), scatters - 2);
        EXPECT_EQ(m->GetFeatureStep(), VideoSlotDidivizadev::StepCandyPick);
    }
}

TEST(VideoSlotDidivizadevTest, TheRecordIs112BytesAndGame4KeepsThe272ByteVaultRecord) {
    // Game 272's record is one-feature (112 bytes); the row of 272 bytes is the prize vault's
    // progress record, which belongs to game 4.
    EXPECT_EQ(GetStatsRecordSize(VideoSlotDidivizadev::GameId), 112);
    EXPECT_EQ(GetStatsRecordSize(4), 272);
    const StatsGameLayout* layout = FindStatsGameLayout(VideoSlotDidivizadev::GameId);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->mergeKind, StatsMergeKind::OneFeature);
    EXPECT_EQ(layout->pageKind, StatsPageKind::Kelvarro);
    EXPECT_TRUE(layout->hasDreamWorld);
    EXPECT_EQ(VideoSlotDidivizadev::StatsRecordSize, GetStatsRecordSize(VideoSlotDidivizadev::GameId));
}
