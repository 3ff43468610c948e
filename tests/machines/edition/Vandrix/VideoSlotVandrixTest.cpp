// The Vandrix machine's base game: the committed strips of both money worlds, line and scatter
// pays on windows set cell by cell (amounts worked out here from the pay table), the developer's
// outcomes, sounds and the counter stinger.
#include "machines/edition/Vandrix/VideoSlotVandrix.h"

#include "progress/AchievementStore.h"
#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "machines/edition/Vandrix/VandrixProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <array>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotVandrixTables;

using namespace VandrixTesting;

namespace {

// The values are the symbol numbers found on the strips, and 0 to 11 are also the row numbers of
// RealCounts. W5 follows them because no strip holds it: it arises when the wild frame lies over a
// Wild.
enum : int {
    Bi = 0,
    Bo = 1,
    Ch = 2,
    Gl = 3,
    Ki = 4,
    Kn = 5,
    Pa = 6,
    Qu = 7,
    Ro = 8,
    Sc = 9,
    Ti = 10,
    Wi = 11,
    W5 = 12
};

// The Real World counts per reel (symbols 0..11).
constexpr int RealCounts[12][5] = {
    {4, 5, 4, 4, 5}, {5, 0, 5, 0, 6}, {9, 8, 8, 9, 8}, {7, 9, 8, 8, 7}, {3, 3, 4, 5, 5}, {6, 7, 5, 7, 5},
    {7, 8, 7, 8, 6}, {3, 4, 4, 5, 5}, {7, 7, 7, 7, 6}, {3, 4, 3, 2, 3}, {9, 8, 8, 8, 7}, {1, 1, 1, 1, 1},
};

// The Dream World's seven changes: reel, stop, Real symbol, Dream symbol.
struct Change {
    // Reel and stop both count from zero, so reel 1 here is the second reel, and a stop is an
    // index from 0 to 63 into the strip.
    int reel, stop, from, to;
};
// The list must stay sorted by reel and then by stop, because the comparison of the two worlds
// finds the differences in that order and checks them entry by entry. Six of the changes add a
// Wild; the one at reel 1, stop 63 adds a King.
const std::vector<Change> DreamChanges = {
    {0, 53, Ch, Wi}, {1, 61, Pa, Wi}, {1, 63, Gl, Ki}, {2, 43, Ro, Wi},
    {2, 62, Gl, Wi}, {3, 56, Ki, Wi}, {4, 55, Ki, Wi},
};

// An amount as the win texts write it: digits grouped by three with ",".
std::string Grouped(int amount) {
    // Commas go in from the right, so the positions still to come do not shift: 2500 gets one at
    // index 1 and becomes 2,500, while 750 starts at index 0 and stays as it is. The amount must
    // not be negative, as a minus sign would be counted as a digit.
    std::string digits = std::to_string(amount);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return digits;
}

} // namespace

TEST(VideoSlotVandrixTest, IdentityLayoutAndSymbolRoles) {
    // The size looked up by game id and the machine's own constant must agree, or the record would
    // be read and written with different lengths.
    EXPECT_EQ(GetStatsRecordSize(VideoSlotVandrix::GameId), VideoSlotVandrix::StatsRecordSize);
    HeadlessMachineDriver driver;
    auto* m = driver.Start<VandrixProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetGameId(), 264);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotVandrix");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    // The loop goes up to 12 so that the five-times wild is covered too. Both wilds answer to
    // IsWild, yet GetWildSymbol names just the plain one.
    for (int s = 0; s < 13; ++s) {
        EXPECT_EQ(m->IsWild(s), s == Wi || s == W5) << s;
        EXPECT_EQ(m->IsScatter(s), s == Sc) << s;
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == Bo) << s;
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
    }
    EXPECT_EQ(m->GetWildSymbol(), Wi);
    EXPECT_EQ(m->GetJackpotSymbol(), Wi);
    EXPECT_EQ(m->GetScatterSymbol(), Sc);
    EXPECT_EQ(m->GetBonusGameSymbol(), Bo);
    // A role that the machine does not have is reported as -1.
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
}

TEST(VideoSlotVandrixTest, CommittedStripsHoldTheCountsOfEachReelAndWorld) {
    for (int world = 0; world < 2; ++world) {
        for (int r = 0; r < 5; ++r) {
            int counts[13] = {};
            for (int i = 0; i < 64; ++i) {
                const int s = T::MainStrips[world][r][i];
                // The range is asserted before the symbol is used as an index into counts, so a
                // bad strip ends the test instead of writing outside the array.
                ASSERT_GE(s, 0);
                ASSERT_LE(s, Wi) << "no empty stop and never the five-times wild on a strip";
                ++counts[s];
            }
            for (int s = 0; s < 12; ++s) {
                // The Dream World's count is the Real one corrected by the changes on this reel.
                // On the second reel Pawns go from 8 to 7, Glasses from 9 to 8, Kings from 3 to 4
                // and Wilds from 1 to 2.
                int expected = RealCounts[s][r];
                for (const Change& c : DreamChanges) {
                    if (world == 0 || c.reel != r) continue;
                    if (c.from == s) --expected;
                    if (c.to == s) ++expected;
                }
                EXPECT_EQ(counts[s], expected) << "world " << world << " reel " << r + 1 << " symbol " << s;
            }
            // This holds in both worlds, since no Dream change takes away or adds a Bonus symbol.
            // A new entry in DreamChanges that did so on the second or fourth reel would fail
            // here.
            EXPECT_EQ(counts[Bo] > 0, r == 0 || r == 2 || r == 4) << "Bonus on reels 1, 3 and 5 only";
        }
    }
}

TEST(VideoSlotVandrixTest, DreamWorldDiffersInExactlySevenStops) {
    std::vector<Change> found;
    for (int r = 0; r < 5; ++r)
        for (int i = 0; i < 64; ++i)
            if (T::MainStrips[0][r][i] != T::MainStrips[1][r][i])
                found.push_back({r, i, T::MainStrips[0][r][i], T::MainStrips[1][r][i]});
    // The sizes must match before the loop, which uses one index for both lists.
    ASSERT_EQ(found.size(), DreamChanges.size());
    for (size_t k = 0; k < found.size(); ++k) {
        EXPECT_EQ(found[k].reel, DreamChanges[k].reel) << k;
        EXPECT_EQ(found[k].stop, DreamChanges[k].stop) << k;
        EXPECT_EQ(found[k].from, DreamChanges[k].from) << k;
        EXPECT_EQ(found[k].to, DreamChanges[k].to) << k;
    }
}

TEST(VideoSlotVandrixTest, EachMoneyWorldLoadsItsOwnStrips) {
    for (int world : {RealWorld, DreamWorld}) {
        // The world is an option of the driver, so each pass builds a new driver and loads the
        // machine afresh.
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer().InWorld(world));
        auto* m = driver.Start<VandrixProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_EQ(m->GetMoneyWorld(), world);
        // The strip tables are indexed 0 for Real and 1 for Dream. The index is chosen by
        // comparison, so the test does not depend on the numbers behind the world constants.
        const int set = world == DreamWorld ? 1 : 0;
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 64; ++i)
                ASSERT_EQ(m->GetReelStrip(r, i), T::MainStrips[set][r][i]) << world << " " << r << " " << i;
    }
}

// Outcome 2 shows a Bonus symbol on reels 1, 3 and 5 in both worlds: the bonus game starts.
TEST(VideoSlotVandrixTest, DeveloperOutcomeTwoLandsTheBonusGame) {
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer().InWorld(world));
        auto* m = driver.Start<VandrixProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetForcedOutcome(2);
        std::array<int, 5> stops{};
        for (int r = 0; r < 5; ++r)
            stops[static_cast<size_t>(r)] = m->GetForcedStop(r);
        // Just the first, third and fifth reels are checked, because the second and fourth carry
        // no Bonus symbol and cannot affect the trigger.
        EXPECT_EQ(stops[0], 3);
        EXPECT_EQ(stops[2], 3);
        EXPECT_EQ(stops[4], 3);
        m->ShowStops(stops);
        for (int r : {0, 2, 4})
            EXPECT_EQ(m->CountSymbolOnReel(r, Bo, false), 1) << "reel " << r + 1;
        // The trigger is first tested directly on the window shown by ShowStops; the key presses
        // below then test the same outcome through a real spin.
        EXPECT_TRUE(m->CheckBonusGameTrigger());
        // Through the keys: key 1, then B; the reels stop and the bonus-game trigger shows.
        ASSERT_TRUE(driver.Insert("20"));
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
        // The limit of 2000 frames turns a spin that never ends into a failed phase check instead
        // of a test that hangs.
        for (int i = 0; i < 2000 && m->GetPhase() == PhaseSpinning; ++i)
            driver.Frame();
        EXPECT_EQ(m->GetPhase(), PhaseBonusGameTriggered) << "world " << world;
    }
}

TEST(VideoSlotVandrixTest, OtherOutcomesAreRandom) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<VandrixProbe>();
    ASSERT_TRUE(driver.Load());
    const int fixed[3][5] = {{3, -1, 3, -1, 3}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}};
    // Row outcome - 2 of the table belongs to the outcome, and -1 marks a reel whose stop is not
    // checked. Outcome 4, for example, must give stops 3, 0, 3 and 0 on the first four reels.
    for (int outcome = 2; outcome <= 4; ++outcome) {
        m->SetForcedOutcome(outcome);
        for (int r = 0; r < 5; ++r)
            if (fixed[outcome - 2][r] >= 0) {
                EXPECT_EQ(m->GetForcedStop(r), fixed[outcome - 2][r]) << outcome;
            }
    }
    // These outcomes must draw a new stop on each call. A fixed stop would leave one value in the
    // set, while 200 draws from a strip of 64 stops should give far more than 20.
    for (int outcome : {0, 1, 5}) {
        m->SetForcedOutcome(outcome);
        std::set<int> seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(m->GetForcedStop(0));
        EXPECT_GT(seen.size(), 20u) << outcome;
    }
}

namespace {

// One line's five symbols as the frame leaves them; the win worked out by hand at 1 credit a line.
struct LineCase {
    const char* name;
    std::array<int, 5> symbols;
    // The symbol the win is paid for, which need not be the first on the line: a run led by wilds
    // is recorded under the symbol they stand in for.
    int symbol; // -1: no win
    int count;
    int amount;
    // Expected state of the wild-win flag. It is set when a wild helps another symbol's run and
    // stays clear when the wilds are paid as wilds.
    bool wildWin;
};

// GoogleTest finds this overload by its name and prints the case's title in messages instead of
// the raw bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name;
}

class VandrixLineTest : public ::testing::TestWithParam<LineCase> {};

} // namespace

// Each case goes straight to EvaluateLine with symbols as the frame would leave them, so neither
// the window nor the frame's position plays a part here.
TEST_P(VandrixLineTest, PaysTheBestOfTheRunAndTheLeadingWilds) {
    const LineCase& c = GetParam();
    HeadlessMachineDriver driver;
    auto* m = driver.Start<VandrixProbe>();
    ASSERT_TRUE(driver.Load());
    // A second bet shows that the pay grows with the bet per line: the 2500 case must give 7500 at
    // 3 credits.
    for (int bet : {1, 3}) {
        m->SetBetAndLines(bet, 25);
        // Both bets run on the same machine, so the wins and the flag left by the first pass have
        // to be cleared before the second.
        m->ClearWins();
        m->SetWildWinFlag(false);
        m->EvaluateLine(std::vector<int32_t>(c.symbols.begin(), c.symbols.end()), 6);
        if (c.symbol < 0) {
            EXPECT_TRUE(m->GetWins().empty()) << c.name;
            // Cases without a win stop here, so their wildWin value is not compared.
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u) << c.name;
        const WinRecord& w = m->GetWins()[0];
        EXPECT_EQ(w.kind, WinKindPayline);
        EXPECT_EQ(w.line, 6);
        EXPECT_EQ(w.symbols, std::vector<int32_t>{c.symbol}) << c.name;
        EXPECT_EQ(w.count, c.count) << c.name;
        EXPECT_EQ(w.amount, c.amount * bet) << c.name;
        EXPECT_EQ(w.text, "Line 7 Paid:" + Grouped(c.amount * bet)) << c.name;
        EXPECT_EQ(m->WildWinFlag() != 0, c.wildWin) << c.name;
    }
}

// A five-times wild multiplies the run it helps: four Pawns pay 30 x 5 = 150, three Queens 35 x 5
// = 175, and four Rooks 40 x 5 = 200. The last case also shows that its three leading wilds do not
// pay as a multiplied run of their own, since 100 x 5 would beat the Rooks.
INSTANTIATE_TEST_SUITE_P(
    Lines, VandrixLineTest,
    ::testing::Values(
        LineCase{"wild, five-times wild, three Kings: 500 x 5", {Wi, W5, Ki, Ki, Ki}, Ki, 5, 2500, true},
        LineCase{"three wilds beat five Chessboards", {Wi, Wi, Wi, Ch, Ch}, Wi, 3, 100, false},
        LineCase{"five wilds", {Wi, Wi, Wi, Wi, Wi}, Wi, 5, 2000, false},
        LineCase{"four Kings beat two wilds", {Wi, Wi, Ki, Ki, Qu}, Ki, 4, 150, true},
        LineCase{"a wild stops at the bonus symbol", {Wi, Bo, Ki, Ki, Ki}, -1, 0, 0, false},
        LineCase{"a wild stops at the scatter", {Wi, Sc, Sc, Sc, Sc}, -1, 0, 0, false},
        LineCase{"a line of scatters pays nothing", {Sc, Sc, Sc, Sc, Sc}, -1, 0, 0, false},
        LineCase{"wild, five-times wild, Pawns: the Pawns run through both", {Wi, W5, Pa, Pa, Ti}, Pa, 4, 150, true},
        LineCase{"a five-times wild in the middle", {Qu, Qu, W5, Gl, Gl}, Qu, 3, 175, true},
        LineCase{"two Glasses pay nothing", {Gl, Gl, Ch, Ch, Ch}, -1, 0, 0, false},
        LineCase{"five Bishops", {Bi, Bi, Bi, Bi, Bi}, Bi, 5, 200, false},
        LineCase{"a five-times wild in front counts as one leading wild", {W5, Wi, Wi, Ro, Kn}, Ro, 4, 200, true}));

TEST(VideoSlotVandrixTest, TheFrameMakesItsCellWildOnEveryLineThroughIt) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<VandrixProbe>();
    ASSERT_TRUE(driver.Load());
    // With a single line played, at most one win can come from the middle row, so the size checks
    // below are exact.
    m->SetBetAndLines(1, 1); // line 1: the middle row
    // Middle row King, Chessboard, King, King, Glasses: the frame on reel 2 row 2 makes it four Kings.
    std::array<std::array<int, 5>, 3> window{};
    window[0] = {Ti, Ti, Ti, Ti, Ti};
    // Without the frame this row has a run of just one King, because the Chessboard on the second
    // reel breaks it.
    window[1] = {Ki, Ch, Ki, Ki, Gl};
    window[2] = {Ti, Ti, Ti, Ti, Ti};
    m->SetWindow(window);
    // Reels count from 0 but window rows from 1, so cell (1, 2) is the second symbol of window[1].
    m->SetFrameCell(1, 2);
    m->ClearWins();
    m->EvaluatePaylines();
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].symbols[0], Ki);
    EXPECT_EQ(m->GetWins()[0].count, 4);
    EXPECT_EQ(m->GetWins()[0].amount, 150);
    // A Wild under the frame becomes the five-times wild.
    m->SetCell(1, 2, Wi);
    // Wins pile up over evaluations, so the list is emptied before each new check.
    m->ClearWins();
    m->EvaluatePaylines();
    ASSERT_EQ(m->GetWins().size(), 1u);
    // The same four Kings are now worth 150 x 5 = 750.
    EXPECT_EQ(m->GetWins()[0].amount, 750);
    // A scatter under the frame stays a scatter; the cells keep their own symbols.
    m->SetCell(1, 2, Sc);
    m->ClearWins();
    m->EvaluatePaylines();
    // The scatter cannot stand in for a King, so the run ends after the first reel.
    EXPECT_TRUE(m->GetWins().empty());
    // The frame's effect exists only while lines are evaluated; the cell itself is never
    // rewritten.
    EXPECT_EQ(m->Cell(1, 2), Sc);
    // Off: the reels' own symbols.
    m->SetCell(1, 2, Ch);
    m->SetWildFrameOn(false);
    m->ClearWins();
    m->EvaluatePaylines();
    // With the frame off, the Chessboard cuts the run after one King again, as the reels show it.
    EXPECT_TRUE(m->GetWins().empty());
}

TEST(VideoSlotVandrixTest, ScattersPayTimesTheTotalBetAndAwardTheirAchievements) {
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<VandrixProbe>();
    ASSERT_TRUE(driver.Load());
    // The total bet is 2 x 25 = 50 credits, the factor used for the expected amounts below.
    m->SetBetAndLines(2, 25);
    // n scatters in view, and the pay in total bets: 0, 0, 0, 5, 20, 75, 75 (six pay as five).
    const int pays[8] = {0, 0, 0, 5, 20, 75, 75, 75};
    for (int n = 0; n <= 7; ++n) {
        std::array<std::array<int, 5>, 3> rows{};
        for (auto& row : rows)
            row = {Ch, Gl, Ti, Ch, Gl};
        // Scatters fill the window row by row from the left. From six on, a reel holds two of
        // them, so this also shows that the whole window is counted and not one scatter per reel.
        for (int k = 0; k < n; ++k)
            rows[static_cast<size_t>(k / 5)][static_cast<size_t>(k % 5)] = Sc;
        m->SetWindow(rows);
        m->ClearWins();
        m->EvaluateScatters();
        if (pays[n] == 0) {
            EXPECT_TRUE(m->GetWins().empty()) << n;
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u) << n;
        // Three scatters give 5 x 50 = 250, four give 1,000, and five or more give 3,750.
        EXPECT_EQ(m->GetWins()[0].amount, pays[n] * 50) << n;
        EXPECT_EQ(m->GetWins()[0].kind, WinKindScatterAnywhere);
        // The pay stops growing at five scatters, but the record still reports the true number.
        EXPECT_EQ(m->GetWins()[0].count, n);
        EXPECT_EQ(m->GetWins()[0].text, "Scatter Paid:" + Grouped(pays[n] * 50));
    }
    // These are checked after all windows have been evaluated, so they show that both achievements
    // were earned but not which window earned each.
    EXPECT_TRUE(Earned(driver, 20));
    EXPECT_TRUE(Earned(driver, 21));
}

TEST(VideoSlotVandrixTest, FourAndFiveOfAKindAwardTheSymbolsAchievements) {
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<VandrixProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->EvaluateLine({Gl, Gl, Gl, Gl, Ti}, 0);
    // Four Chessboards are the counterexample: none of the achievements from 0 to 15 may be earned
    // through them.
    m->EvaluateLine({Ch, Ch, Ch, Ch, Ti}, 0);
    m->EvaluateLine({W5, W5, W5, W5, Ti}, 0);
    m->EvaluateLine({Qu, Qu, Qu, Qu, Qu}, 0);
    EXPECT_TRUE(Earned(driver, 7)) << "four Glasses";
    EXPECT_TRUE(Earned(driver, 0)) << "four wilds, the five-times one among them";
    EXPECT_TRUE(Earned(driver, 10)) << "five Queens";
    EXPECT_FALSE(Earned(driver, 2)) << "five Queens are not four";
    // With the four indices checked above, this list covers 0 to 15 without a gap, so an award
    // given by mistake in that range is noticed.
    for (int index : {1, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14, 15})
        EXPECT_FALSE(Earned(driver, index)) << index;
}

TEST(VideoSlotVandrixTest, SoundNames) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<VandrixProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string folder = "../../Slots/Quessaly/Vandrix/Sounds/";
    EXPECT_EQ(m->GetSoundName(0), folder + "VDXIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), folder + "VDXLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), folder + "VDXReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), folder + "VDXStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), folder + "VDXWild.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Bo), folder + "VDXBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Sc), "");
    // A 40-credit Pawn line and a 60-credit Chessboard line: the Pawn's sound (the Chessboard has none).
    auto line = [](int symbol, int amount) {
        // Only the fields needed to choose a sound are filled in: the kind, the symbol and the
        // amount that ranks the win.
        WinRecord w;
        w.kind = WinKindPayline;
        w.symbols = {symbol};
        w.amount = amount;
        return w;
    };
    m->ClearWins();
    m->AddWinForTest(line(Pa, 40));
    m->AddWinForTest(line(Ch, 60));
    EXPECT_EQ(m->GetWinSoundName(), folder + "VDXPawn.ogg");
    // The Wild's win is the best: its sound, and the wild sound is not played a second time.
    m->AddWinForTest(line(Wi, 100));
    // The flag is set before the name is asked for, because the call both reads and clears it.
    m->SetWildWinFlag(true);
    EXPECT_EQ(m->GetWinSoundName(), folder + "VDXWild.ogg");
    // Asking for the sound name therefore changes the machine's state, and a second call could not
    // rely on the flag any more.
    EXPECT_EQ(m->WildWinFlag(), 0);
    m->ClearWins();
    EXPECT_EQ(m->GetWinSoundName(), "");
}

TEST(VideoSlotVandrixTest, TheCounterLoopNeverRepeatsForOrdinaryWins) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<VandrixProbe>();
    ASSERT_TRUE(driver.Load());
    // The stingers are tested against a total bet of 25 credits: 10 lies below it, 25 x 25 = 625
    // is 25 times the bet, and 100 x 25 = 2500 is 100 times.
    m->SetBetAndLines(1, 25);
    std::set<std::string> loops;
    std::string last;
    for (int i = 0; i < 200; ++i) {
        // The win is set anew in each round, so every stinger starts from the same pending amount.
        m->SetPendingWin(10);
        m->PlayWinStinger();
        const std::string loop = m->Counter().loopSoundName;
        // Only a direct repeat is forbidden; a loop may return after another one has played. The
        // empty start value of last lets the first round pass.
        EXPECT_NE(loop, last) << i;
        last = loop;
        loops.insert(loop);
        EXPECT_EQ(m->Counter().loopLength, 555.0);
    }
    // All 200 rounds together must use exactly four loops, so a choice that merely switched
    // between two of them would fail.
    EXPECT_EQ(loops.size(), 4u);
    // At 25 times the total bet the stinger changes to the small jackpot sounds, with their own
    // loop length.
    m->SetPendingWin(25 * 25);
    m->PlayWinStinger();
    EXPECT_EQ(m->Counter().endSoundName, "../../Slots/Quessaly/Vandrix/Sounds/VDXSmallJackStinger.ogg");
    EXPECT_EQ(m->Counter().loopLength, 447.0);
    // At 100 times the total bet the large jackpot loop takes over, again with a length of its
    // own.
    m->SetPendingWin(100 * 25);
    m->PlayWinStinger();
    EXPECT_EQ(m->Counter().loopSoundName, "../../Slots/Quessaly/Vandrix/Sounds/VDXLargeJackLoop.ogg");
    EXPECT_EQ(m->Counter().loopLength, 441.0);
}
