// VideoSlotFennimar without a window: its roles and names, line and scatter pays against the pay table
// worked by hand, windows of fixed stops per money world, the free-spin trigger, the developer
// outcomes and the win sound.
#include "machines/downloads/Fennimar/VideoSlotFennimar.h"

#include "progress/StatsRecordLayouts.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Fennimar/FennimarProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace FennimarTesting;

namespace {

// No line pays: reels 1 and 2 share no symbol.
FennimarProbe::Window Plain() {
    // Rows come first and reels second, so w[row][reel]. Reel 1 holds Banana and Twin, reel 2
    // Strawberry and Syrup, so no run from the left gets past its first symbol. No wild, scatter
    // or Bonus symbol is in it either: a test that writes such symbols into cells knows the rest
    // of the window adds neither pays nor triggers.
    return {{{Banana, Straw, Scoop, Scoop, Scoop},
             {Twin, Syrup, Scoop, Scoop, Scoop},
             {Banana, Straw, Scoop, Scoop, Scoop},
             {Twin, Syrup, Scoop, Scoop, Scoop}}};
}

} // namespace

TEST(VideoSlotFennimarTest, LayoutRolesAndNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FennimarProbe>();
    EXPECT_EQ(m->GetGameId(), 135);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotFennimar");
    EXPECT_EQ(m->GetMaxLines(), 40);
    EXPECT_EQ(m->GetRows(), 4);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    // Walks all eleven symbols, so a role given to a second symbol fails as surely as one taken
    // from the right symbol.
    for (int s = 0; s < 11; ++s) {
        EXPECT_EQ(m->IsWild(s), s == W);
        EXPECT_EQ(m->IsScatter(s), s == S);
        EXPECT_EQ(m->IsFreeSpinSymbol(s), s == B);
        EXPECT_FALSE(m->IsBonusGameSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), S);
    EXPECT_EQ(m->GetFreeSpinSymbol(), B);
    // No symbol holds the bonus-game or in-game-bonus role, and -1 says so. The scoop morph still
    // runs on the in-game bonus screen, but it is started by the Bonus symbols of a free spin,
    // whose one role here is the free-spin symbol.
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusTriggerTime(), 0);
    EXPECT_EQ(m->GetScoopState(), VideoSlotFennimar::ScoopIdle);
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 1);
    // -1 means that no counter loop has been drawn yet. Real loops are numbered from 0, so the
    // first draw can never count as a repeat.
    EXPECT_EQ(m->GetLastCounterLoop(), -1);
    EXPECT_EQ(m->GetSoundName(0), Sounds + "FNMIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), Sounds + "FNMLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), Sounds + "FNMReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "FNMStoryboard.ogg");
    EXPECT_EQ(m->GetFreeSpinMusicName(), Sounds + "FNMSpinMusic.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), Sounds + "FNMWild.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(B), Sounds + "FNMBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(S), "");
}

// Stops read from the strip tables: each world its own set, the free spins theirs.
TEST(VideoSlotFennimarTest, EachWorldLoadsItsOwnStripsAndTheFreeSpinsTheirs) {
    // Two machines live side by side, one per money world, so the same stop can be read from both
    // strip sets in one pass.
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = driver.Start<FennimarProbe>();
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* d = dream.Start<FennimarProbe>();
    struct Stop {
        int reel, stop, real, dream;
    };
    // Reels and stops count from 0. The first three stops differ between the worlds: reel 3 stop
    // 17 is a Creamsicle in the Real World and a wild in the Dream World. The last three are equal
    // in both, so they hold the common part of the strips in place.
    for (const Stop& s : {Stop{2, 17, Cream, W}, Stop{3, 32, Straw, S}, Stop{4, 38, Twin, S}, Stop{0, 3, B, B},
                          Stop{0, 44, B, B}, Stop{4, 60, S, S}}) {
        EXPECT_EQ(m->GetReelStrip(s.reel, s.stop), s.real) << "reel " << s.reel << " stop " << s.stop;
        EXPECT_EQ(d->GetReelStrip(s.reel, s.stop), s.dream) << "reel " << s.reel << " stop " << s.stop;
    }
    // The free-spin strips: one Bonus symbol a reel, at stop 3, in both worlds.
    for (auto* machine : {m, d}) {
        // Entering free spins swaps the strips at once, with no spin needed. The loops below read
        // all 5 x 64 stops, so a Bonus symbol missing at stop 3 fails as well as an extra one
        // elsewhere.
        machine->SetInFreeSpinsForTest(true, 10);
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 64; ++i)
                EXPECT_EQ(machine->GetReelStrip(r, i) == B, i == 3) << "reel " << r << " stop " << i;
        // Stop 9 of reel 3 tells the two sets apart: Syrup on the free-spin strip, a wild on the
        // base strip of either world. Reading it before and after the flag is cleared shows that
        // the base strips come back.
        EXPECT_EQ(machine->GetReelStrip(2, 9), Syrup);
        machine->SetInFreeSpinsForTest(false);
        EXPECT_EQ(machine->GetReelStrip(2, 9), W);
    }
}

// --- lines ----------------------------------------------------------------------------------------------

class FennimarLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(FennimarLineTest, PaysAsThePayTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<FennimarProbe>(), GetParam(), {1, 5}, Lines);
}

// Each case gives the symbols from reel 1 on, the pay at one credit a line, the paying symbol and
// the run length; 0, -1, 0 means no win. Leading wilds can be read two ways and the larger pay
// counts: W W Twin Twin is a Twin four for 25, while W W W Syrup is three wilds for 100, as a
// Syrup four brings only 25. Wilds do not stand in for scatters or Bonus symbols, so W S S S S
// pays just the single wild's 2.
INSTANTIATE_TEST_SUITE_P(
    Lines, FennimarLineTest,
    ::testing::Values(LinePayCase{"a wild then Banana Strawberry pays the wild one", {W, Banana, Straw, Twin, Twin}, 2, W, 1},
                      LinePayCase{"two wilds and three Creamsicles pay the Creamsicle five",
                                  {W, W, Cream, Cream, Cream}, 500, Cream, 5},
                      LinePayCase{"five wilds", {W, W, W, W, W}, 2000, W, 5},
                      LinePayCase{"two wilds then Twin pops: the Twin four beats the wild two",
                                  {W, W, Twin, Twin, Banana}, 25, Twin, 4},
                      LinePayCase{"three wilds beat the Syrup four", {W, W, W, Syrup, Banana}, 100, W, 3},
                      LinePayCase{"a wild before a scatter", {W, S, S, S, S}, 2, W, 1},
                      LinePayCase{"a wild before Bonus symbols", {W, B, B, B, B}, 2, W, 1},
                      LinePayCase{"a scatter first pays nothing", {S, W, W, W, W}, 0, -1, 0},
                      LinePayCase{"a Bonus first pays nothing", {B, W, W, W, W}, 0, -1, 0},
                      LinePayCase{"two Bananas pay nothing", {Banana, Banana, Straw, Twin, Twin}, 0, -1, 0},
                      LinePayCase{"three Scoops with a wild", {Scoop, W, Scoop, Banana, Twin}, 10, Scoop, 3},
                      LinePayCase{"four Sandwiches", {Sandwich, Sandwich, W, Sandwich, Twin}, 50, Sandwich, 4},
                      LinePayCase{"five Cans", {Can, Can, Can, Can, Can}, 500, Can, 5},
                      LinePayCase{"Syrup then four wilds", {Syrup, W, W, W, W}, 100, Syrup, 5}),
    CaseNameOf<LinePayCase>);

TEST(VideoSlotFennimarTest, ALinesWinTextNamesTheLine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FennimarProbe>();
    m->SetBetAndLines(5, Lines);
    m->RunLine({Cream, Cream, Cream, Cream, Cream}, 38);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "Line 39 Paid:2,500");
    EXPECT_EQ(m->GetWins()[0].line, 38);
    EXPECT_FALSE(m->WildWinFlag());
}

// 0..6 scatters anywhere in view pay 0, 0, 2, 4, 20, 100, 100 total bets (40 lines at 2 a line).
TEST(VideoSlotFennimarTest, ScattersPayAnywhereAndSixPayAsFive) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FennimarProbe>();
    m->SetBetAndLines(2, Lines);
    // Indexed by the number of scatters. The total bet is 40 x 2 = 80, so three scatters pay 4 x
    // 80 = 320, and six pay the same 8000 as five.
    const int64_t totalBets[7] = {0, 0, 2, 4, 20, 100, 100};
    for (int n = 0; n <= 6; ++n) {
        SCOPED_TRACE(n);
        FennimarProbe::Window w = Plain();
        // Cells are row, then reel. The first five lie on five different reels; the sixth has to
        // share reel 1 with the first, so it also shows that scatters are counted per cell and not
        // per reel.
        const int cells[6][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {0, 4}, {3, 0}};
        for (int k = 0; k < n; ++k)
            w[static_cast<size_t>(cells[k][0])][static_cast<size_t>(cells[k][1])] = S;
        m->SetWindow(w);
        const int64_t total = m->RunEvaluation();
        EXPECT_EQ(total, totalBets[n] * 80);
        // Below two scatters there is no win to look at, and the total of 0 above already covers
        // them. From two on, the scatter win is read from the end of the list.
        if (n >= 2) {
            ASSERT_FALSE(m->GetWins().empty());
            EXPECT_EQ(m->GetWins().back().kind, WinKindScatterAnywhere);
            EXPECT_EQ(m->GetWins().back().count, n);
            EXPECT_EQ(m->GetWins().back().text, "Scatter Paid:" + FormatMoney(totalBets[n] * 80, MoneyFormatUnitsNoSymbol));
        }
    }
}

// Windows of row-1 stops worked by hand from the strips, the lines table and the pays (1 credit a line,
// 40 lines).
TEST(VideoSlotFennimarTest, FixedStopsPayTheirHandWorkedWinsInEachWorld) {
    using Case = FiveReelVideoChecks::FixedStopsCase<FennimarProbe::Window>;
    // Neither window of this first group has a scatter pay, so the check must not expect a scatter
    // record at the end of the wins. The second group uses the default options because both its
    // windows pay scatters.
    FiveReelVideoChecks::FixedStopsOptions noScatter;
    noScatter.scatterRecordLast = false;
    // A case lists the world, the stops, the window they show, the line wins (line from 0, symbol,
    // count, pay), the scatter pay and the total. A stop names the symbol in row 1 and the rows
    // below take the stops after it. In the first window three Sandwich threes give 60, the Syrup
    // wins 25 + 5 + 5 and eight single wilds 16, together 111.
    FiveReelVideoChecks::ExpectFixedStopsPay<FennimarProbe>(
        Lines,
        {Case{RealWorld,
              {10, 17, 17, 4, 0},
              {{{Sandwich, Twin, Cream, Straw, Cream},
                {W, Sandwich, Sandwich, Scoop, Banana},
                {Syrup, Syrup, Syrup, Syrup, Scoop},
                {Straw, W, Scoop, Twin, B}}},
              {{0, Sandwich, 3, 20},
               {1, Syrup, 4, 25},
               {4, W, 1, 2},
               {8, W, 1, 2},
               {9, Syrup, 3, 5},
               {12, W, 1, 2},
               {13, Syrup, 3, 5},
               {16, W, 1, 2},
               {20, W, 1, 2},
               {24, Sandwich, 3, 20},
               {28, W, 1, 2},
               {32, W, 1, 2},
               {36, W, 1, 2},
               {38, Sandwich, 3, 20}},
              0,
              111},
         Case{RealWorld,
              {14, 30, 14, 29, 35},
              {{{Scoop, B, Scoop, Twin, Twin},
                {Can, Scoop, Can, Can, Can},
                {Syrup, Straw, Syrup, Scoop, Scoop},
                {Cream, Syrup, Cream, Straw, Twin}}},
              {{9, Syrup, 3, 5}, {13, Syrup, 3, 5}},
              0,
              10}},
        noScatter);
    // Five scatters pay 100 x 40 = 4000, and the two line wins bring it to 4060. The Dream World
    // case repeats the stops of the Real World case that paid 10: its strips put a wild and two
    // scatters in row 4, which adds a Scoop three for 10 and 2 x 40 = 80, so 100 in all.
    FiveReelVideoChecks::ExpectFixedStopsPay<FennimarProbe>(
        Lines,
        {Case{RealWorld,
              {54, 54, 54, 60, 60},
              {{{S, S, S, S, S},
                {Twin, Sandwich, Twin, Cream, Cream},
                {Straw, Straw, Straw, Banana, Banana},
                {Cream, Cream, Cream, Straw, Straw}}},
              {{1, Straw, 3, 10}, {3, Cream, 3, 50}},
              4000,
              4060},
         Case{DreamWorld,
              {14, 30, 14, 29, 35},
              {{{Scoop, B, Scoop, Twin, Twin},
                {Can, Scoop, Can, Can, Can},
                {Syrup, Straw, Syrup, Scoop, Scoop},
                {Cream, Syrup, W, S, S}}},
              {{9, Syrup, 3, 5}, {13, Syrup, 3, 5}, {26, Scoop, 3, 10}},
              80,
              100}},
        FiveReelVideoChecks::FixedStopsOptions{});
}

// Three, four or five Bonus symbols start exactly 10 free spins; two do not; during free spins
// they start nothing.
TEST(VideoSlotFennimarTest, ThreeOrMoreBonusSymbolsStartTenFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FennimarProbe>();
    for (int n = 0; n <= 6; ++n) {
        SCOPED_TRACE(n);
        FennimarProbe::Window w = Plain();
        // Row, then reel. The sixth cell is a second Bonus symbol on reel 2, so more symbols than
        // reels still give 10 spins.
        const int cells[6][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {0, 4}, {3, 1}};
        for (int k = 0; k < n; ++k)
            w[static_cast<size_t>(cells[k][0])][static_cast<size_t>(cells[k][1])] = B;
        m->SetWindow(w);
        // One machine serves all rounds of the loop, so the 2 spins left by the previous round
        // must be cleared before the count is checked.
        m->SetFreeSpinsLeft(0);
        // Triggers() not only answers but also grants the spins, so the count has to be read after
        // it.
        EXPECT_EQ(m->Triggers(), n >= 3);
        EXPECT_EQ(m->GetFreeSpinsLeft(), n >= 3 ? 10 : 0);
        m->SetInFreeSpins(true);
        // A count of 2 differs from both 0 and 10, so a grant or a reset during free spins would
        // show up.
        m->SetFreeSpinsLeft(2);
        EXPECT_FALSE(m->Triggers());
        EXPECT_EQ(m->GetFreeSpinsLeft(), 2);
        m->SetInFreeSpins(false);
    }
}

// Developer outcomes 2, 3 and 4 stop their table's row-1 stops; "random" reels and other outcomes
// draw a stop.
TEST(VideoSlotFennimarTest, DeveloperOutcomesStopTheirTablesStops) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FennimarProbe>();
    // One row per outcome, starting at outcome 2, hence the index outcome - 2. -1 marks a reel
    // whose stop is drawn: reel 4 in outcome 3 and reel 5 in outcome 4.
    const int expected[3][5] = {{10, 17, 17, 4, 0}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}};
    for (int outcome = 2; outcome <= 4; ++outcome)
        for (int r = 0; r < 5; ++r) {
            // The outcome is set again before each reel, so no reel's result depends on it
            // outlasting the previous call.
            m->SetForcedOutcome(outcome);
            const int stop = m->TableStop(r);
            if (expected[outcome - 2][r] >= 0) {
                EXPECT_EQ(stop, expected[outcome - 2][r]);
            } else {
                // A drawn stop has no fixed value; it can only be held to the strip's range, 0 to
                // 63.
                EXPECT_GE(stop, 0);
                EXPECT_LT(stop, 64);
            }
        }
    // Outcome 4 shows four Bonus symbols: free spins.
    m->ShowStops({3, 0, 3, 0, 20});
    EXPECT_TRUE(m->Triggers());
}

// The win sound: the largest of the wild, Syrup, Creamsicle, Scoop, Sandwich and Can line wins and
// the scatter; the Banana, Strawberry and Twin pop have none.
TEST(VideoSlotFennimarTest, TheWinSoundIsThatOfTheLargestSoundedWin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FennimarProbe>();
    m->SetBetAndLines(1, Lines);
    struct Case {
        std::vector<int> line;
        std::string sound;
    };
    // Each line gives one run of three, except the wild one, which could also be read as four
    // Strawberries; the wild sound shows that the three wilds are taken. Banana and Twin do win
    // here, yet leave the name empty.
    for (const Case& c : {Case{{Cream, Cream, Cream, Twin, Twin}, "FNMCreamsicle.ogg"},
                          Case{{Syrup, Syrup, Syrup, Twin, Twin}, "FNMChocolateSyrup.ogg"},
                          Case{{Scoop, Scoop, Scoop, Twin, Twin}, "FNMIceCreamScoop.ogg"},
                          Case{{Sandwich, Sandwich, Sandwich, Twin, Twin}, "FNMIceCreamSandwich.ogg"},
                          Case{{Can, Can, Can, Twin, Twin}, "FNMWhippedCream.ogg"},
                          Case{{W, W, W, Straw, Syrup}, "FNMWild.ogg"},
                          Case{{Banana, Banana, Banana, Twin, Twin}, ""},
                          Case{{Twin, Twin, Twin, Banana, Banana}, ""}}) {
        SCOPED_TRACE(c.sound);
        m->RunLine({c.line[0], c.line[1], c.line[2], c.line[3], c.line[4]});
        // With no sound the name must be wholly empty, not the bare sound folder, so the folder is
        // put in front only when a file is expected.
        EXPECT_EQ(m->GetWinSoundName(), c.sound.empty() ? "" : Sounds + c.sound);
    }
}

// The Bonus symbols' landing sounds: outside free spins reel 4 needs one earlier Bonus reel and reel 5
// two; during free spins every landing rings until the reserve is granted.
TEST(VideoSlotFennimarTest, BonusLandingSoundsRingWhileATriggerCanStillLand) {
    struct Case {
        const char* name;
        std::vector<int> reels;
        bool freeSpins;
        bool granted;
        std::vector<std::string> sounds;
    };
    // Reels count from 0. Three Bonus symbols are needed, so with one on reel 1 a landing on reel
    // 5 can make only two and stays silent, while one on reel 4 may still become three. The number
    // in a sound's name follows the Bonus symbols landed so far, not the reel: reels 1 and 4 ring
    // 1 and 2. In free spins one symbol is enough for a scoop, so reel 4 rings even as the first.
    for (const Case& c :
         {Case{"reels 1 and 5: reel 5 stays silent", {0, 4}, false, false, {"FNMBonusTrig1.ogg"}},
          Case{"reels 1, 2 and 5", {0, 1, 4}, false, false, {"FNMBonusTrig1.ogg", "FNMBonusTrig2.ogg", "FNMBonusTrig3.ogg"}},
          Case{"reels 1 and 4", {0, 3}, false, false, {"FNMBonusTrig1.ogg", "FNMBonusTrig2.ogg"}},
          Case{"reel 4 alone stays silent", {3}, false, false, {}},
          Case{"free spins: reels 4 and 5", {3, 4}, true, false, {"FNMSpinTrig1.ogg", "FNMSpinTrig2.ogg"}},
          Case{"free spins after the grant: silent", {0, 1, 2}, true, true, {}}}) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<FennimarProbe>();
        FennimarProbe::Window w = Plain();
        for (int reel : c.reels)
            w[1][static_cast<size_t>(reel)] = B;
        m->SetWindow(w);
        m->SetInFreeSpins(c.freeSpins);
        m->SetGranted(c.granted, c.granted ? 3 : 1);
        // The reels are stopped from left to right as in a spin, because what a reel plays depends
        // on the Bonus symbols on the reels before it.
        for (int reel = 0; reel < 5; ++reel)
            m->PlayReelStopSound(reel);
        EXPECT_EQ(m->GetOwnSoundsPlayed(), c.sounds);
    }
}

// Small wins draw one of three counter loops, never the same one twice in a row; 25 total bets and
// more take the small jackpot's loop, above 99 the large one's.
TEST(VideoSlotFennimarTest, TheCounterLoopNeverRepeatsAndTheJackpotTiers) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FennimarProbe>();
    m->SetBetAndLines(1, Lines);
    int32_t last = -1;
    for (int i = 0; i < 40; ++i) {
        // Three total bets at 1 credit on 40 lines, well below the 25 at which the jackpot tiers
        // begin.
        m->SetPendingWin(40 * 3);
        m->PlayWinStinger();
        const int32_t loop = m->GetLastCounterLoop();
        EXPECT_GE(loop, 0);
        EXPECT_LT(loop, 3);
        // If repeats were allowed, one draw in three would hit the previous loop, so 40 rounds
        // without one would almost never happen by chance.
        EXPECT_NE(loop, last);
        last = loop;
    }
    // 25 total bets is the lowest win of the small tier, and the 100 further down is the first
    // whole number above 99. An unchanged loop number shows that both tiers bypass the draw.
    m->SetPendingWin(40 * 25);
    m->PlayWinStinger();
    EXPECT_EQ(m->GetLastCounterLoop(), last) << "no counter loop drawn for a jackpot tier";
    m->SetPendingWin(40 * 100);
    m->PlayWinStinger();
    EXPECT_EQ(m->GetLastCounterLoop(), last);
}
