// VideoSlotVadavudo without a window: its roles and names, line and scatter pays against the pay table
// worked by hand, a window of fixed stops per money world, the line trigger of the bonus and its record,
// the developer outcomes, the spin messages, the sounds of the reels and of the wins, and the stinger.
#include "machines/downloads/Vadavudo/VideoSlotVadavudo.h"

#include "engine/VarnixRandom.h"
#include "progress/StatsRecordLayouts.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Vadavudo/VadavudoProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace VadavudoTesting;

namespace {

constexpr int Ace = 0, Badge = 1, B = 2, Cuffs = 3, Jack = 4, King = 5, Logo = 6, Car = 7, Queen = 8, S = 9, W = 10;
const std::string Sounds = "../../Slots/Downloads/Downloads10/Vadavudo/Sounds/";

} // namespace

TEST(VideoSlotVadavudoTest, LayoutRolesAndNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VadavudoProbe>();
    EXPECT_EQ(m->GetGameId(), 231);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotVadavudo");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(GetStatsRecordSize(231), VideoSlotVadavudo::StatsRecordSize);
    EXPECT_EQ(VideoSlotVadavudo::StatsRecordSize, 112);
    for (int s = 0; s < 11; ++s) {
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
        EXPECT_EQ(m->IsWild(s), s == W);
        EXPECT_EQ(m->IsScatter(s), s == S);
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == B);
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), S);
    EXPECT_EQ(m->GetBonusGameSymbol(), B);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    EXPECT_EQ(m->GetLastCounterLoop(), -1);
    EXPECT_EQ(m->GetBonusState(), VideoSlotVadavudo::BlockBonusIdle);
    EXPECT_EQ(m->GetSoundName(0), Sounds + "VadavudoIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), Sounds + "VadavudoLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), Sounds + "VadavudoReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "VadavudoStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), Sounds + "VadavudoWild.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(B), Sounds + "VadavudoBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(S), "");
}

// Stops typed from the strip tables: each world loads its own set, which differ on reels 1 to 3 only.
TEST(VideoSlotVadavudoTest, EachWorldLoadsItsOwnStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = driver.Start<VadavudoProbe>();
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* d = dream.Start<VadavudoProbe>();
    struct Stop {
        int reel, stop, real, dream;
    };
    for (const Stop& s : {Stop{0, 29, Queen, B}, Stop{0, 51, King, W}, Stop{1, 49, Queen, W}, Stop{1, 51, Jack, W},
                          Stop{2, 13, Ace, W}, Stop{2, 51, Jack, W}, Stop{0, 0, Badge, Badge}, Stop{3, 4, W, W},
                          Stop{4, 33, Badge, Badge}, Stop{4, 63, Ace, Ace}, Stop{3, 38, Cuffs, Cuffs}}) {
        EXPECT_EQ(m->GetReelStrip(s.reel, s.stop), s.real) << "reel " << s.reel << " stop " << s.stop;
        EXPECT_EQ(d->GetReelStrip(s.reel, s.stop), s.dream) << "reel " << s.reel << " stop " << s.stop;
    }
    int differ = 0;
    for (int reel = 0; reel < 5; ++reel)
        for (int stop = 0; stop < 64; ++stop)
            differ += m->GetReelStrip(reel, stop) != d->GetReelStrip(reel, stop);
    EXPECT_EQ(differ, 6);
}

class VadavudoLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(VadavudoLineTest, PaysAsThePayTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<VadavudoProbe>(), GetParam(), {1, 3, 5}, 25);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, VadavudoLineTest,
    ::testing::Values(
        // Four Aces (100) beat two leading Wilds (10).
        LinePayCase{"WildWildAceAceKing", {W, W, Ace, Ace, King}, 100, Ace, 4},
        LinePayCase{"FiveWilds", {W, W, W, W, W}, 10000, W, 5},
        LinePayCase{"FourWildsAndAJack", {W, W, W, W, Jack}, 1000, W, 4},
        // A Wild and two Jacks: three Jacks (5) beat the single Wild (2).
        LinePayCase{"WildJackJack", {W, Jack, Jack, King, Queen}, 5, Jack, 3},
        // The single Wild pays 2 when what follows pays nothing.
        LinePayCase{"WildJackKing", {W, Jack, King, Queen, Ace}, 2, W, 1},
        LinePayCase{"WildThenBonus", {W, B, Ace, Ace, Ace}, 2, W, 1},
        LinePayCase{"WildThenScatter", {W, S, S, Ace, Ace}, 2, W, 1},
        LinePayCase{"BonusWildBonusPaysNothing", {B, W, B, Ace, Ace}, 0, -1, 0},
        LinePayCase{"TwoHandcuffs", {Cuffs, Cuffs, Ace, Jack, King}, 2, Cuffs, 2},
        LinePayCase{"TwoPatrolCars", {Car, Car, Ace, Jack, King}, 2, Car, 2},
        LinePayCase{"TwoAcesPayNothing", {Ace, Ace, Jack, King, Queen}, 0, -1, 0},
        LinePayCase{"FiveBadges", {Badge, Badge, Badge, Badge, Badge}, 250, Badge, 5},
        LinePayCase{"FourHandcuffsThroughAWild", {Cuffs, W, Cuffs, Cuffs, Ace}, 500, Cuffs, 4},
        LinePayCase{"FiveLogos", {Logo, Logo, Logo, Logo, Logo}, 250, Logo, 5},
        LinePayCase{"ThreeKings", {King, King, King, Ace, King}, 10, King, 3},
        LinePayCase{"FourQueens", {Queen, Queen, W, Queen, Ace}, 25, Queen, 4},
        LinePayCase{"ScatterFirst", {S, S, S, S, S}, 0, -1, 0},
        LinePayCase{"FiveBonusSymbols", {B, B, B, B, B}, 0, -1, 0}),
    CaseNameOf<LinePayCase>);

TEST(VideoSlotVadavudoTest, TheWinTextNamesTheLine) {
    FiveReelVideoChecks::ExpectWinTextNamesTheLine<VadavudoProbe>(5, 25, {Cuffs, Cuffs, Cuffs, Cuffs, Cuffs},
                                                                  "Line 7 Paid:5,000");
}

// Scatters anywhere: 3, 4 and 5 pay 3, 25 and 100 times the total bet; two pay nothing, six as five.
TEST(VideoSlotVadavudoTest, ScattersPayTimesTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VadavudoProbe>();
    m->SetBetAndLines(2, 25); // total bet 50
    FiveReelVideoChecks::ExpectScattersPay<VadavudoProbe>(
        *m, S,
        {
            {2, {{{S, Jack, King, Queen, S}, Quiet[1], Quiet[2]}}, 0},
            {3, {{{S, Jack, King, Queen, S}, {King, Queen, S, Ace, Jack}, Quiet[2]}}, 150},
            {4, {{{S, Jack, S, Queen, S}, {King, Queen, S, Ace, Jack}, Quiet[2]}}, 1250},
            {5, {{{S, Jack, S, Queen, S}, {King, S, S, Ace, Jack}, Quiet[2]}}, 5000},
            {6, {{{S, S, S, Queen, S}, {King, S, S, Ace, Jack}, Quiet[2]}}, 5000},
        });
}

// Stops chosen on each world's strips (the strip index in row 1), the window they show and its wins
// worked out by hand from the tables at 25 lines and 1 credit a line.
//   Real World, stops 15, 58, 30, 49, 59:
//     row 1: Wild    Badge   Jack    Queen   PatrolCar
//     row 2: Jack    Car     Wild    Ace     Scatter
//     row 3: Scatter Scatter Jack    Jack    Handcuffs
//     line 2 (row 1): W, Badge, Jack: three Badges would need a third; the Wild alone pays 2; line 4
//     (1,2,3,2,1) W, Car, Jack: 2 Cars pay 2; line 6 (1,1,2,3,3) W, Badge, W, Jack: three Badges 20; line
//     10 (1,1,2,1,1) W, Badge, W, Queen: three Badges 20; line 14 (1,2,2,2,1) W, Car, W, Ace: three Cars
//     25; line 16 (1,3,1,3,1) W, Scatter: the Wild 2; line 20 (1,2,1,2,1) W, Car, Jack: two Cars 2;
//     line 22 (1,3,3,3,1) W, Scatter: the Wild 2; three scatters 3 x 25 = 75. Together 150.
//   Dream World, stops 15, 54, 15, 59, 17:
//     row 1: Wild    Scatter PatrolCar PatrolCar PatrolCar
//     row 2: Jack    Badge   Jack      Scatter   Badge
//     row 3: Scatter Ace     Scatter   Handcuffs King
//     lines 2, 4, 6, 10, 14, 16, 20 and 22 start on the Wild of reel 1 and pay it alone (2 each: the
//     next symbol is a Scatter, or Badge/Ace/Jack runs too short to pay); four scatters 25 x 25 = 625.
//     Together 641.
TEST(VideoSlotVadavudoTest, FixedStopsPayWhatTheTablesSay) {
    FiveReelVideoChecks::ExpectFixedStopsPay<VadavudoProbe>(
        25,
        {
            {RealWorld,
             {15, 58, 30, 49, 59},
             {{{W, Badge, Jack, Queen, Car}, {Jack, Car, W, Ace, S}, {S, S, Jack, Jack, Cuffs}}},
             {{1, W, 1, 2}, {3, Car, 2, 2}, {5, Badge, 3, 20}, {9, Badge, 3, 20}, {13, Car, 3, 25}, {15, W, 1, 2},
              {19, Car, 2, 2}, {21, W, 1, 2}},
             75,
             150},
            {DreamWorld,
             {15, 54, 15, 59, 17},
             {{{W, S, Car, Car, Car}, {Jack, Badge, Jack, S, Badge}, {S, Ace, S, Cuffs, King}}},
             {{1, W, 1, 2}, {3, W, 1, 2}, {5, W, 1, 2}, {9, W, 1, 2}, {13, W, 1, 2}, {15, W, 1, 2}, {19, W, 1, 2},
              {21, W, 1, 2}},
             625,
             641},
        },
        true);
}

namespace {

struct VadavudoTriggerCase {
    const char* name;
    VadavudoProbe::Window window;
    bool triggers;
};

void PrintTo(const VadavudoTriggerCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

} // namespace

class VadavudoTriggerTest : public ::testing::TestWithParam<VadavudoTriggerCase> {};

// The Bonus symbol on reels 1, 2 and 3 of one played line; a Wild never stands in for it.
TEST_P(VadavudoTriggerTest, ThreeBonusSymbolsFromReelOneOnALine) {
    const VadavudoTriggerCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VadavudoProbe>();
    m->SetBetAndLines(1, 25);
    m->SetWindow(c.window);
    EXPECT_EQ(m->Triggers(), c.triggers);
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, VadavudoTriggerTest,
    ::testing::Values(
        VadavudoTriggerCase{"LineOne", BonusOnLineOne, true},
        // Line 4 (1,2,3,2,1): row 1, row 2, row 3.
        VadavudoTriggerCase{"LineFourDiagonal", {{{B, Jack, King, Queen, Logo}, {King, B, Logo, Ace, Jack}, {Logo, Ace, B, King, Queen}}}, true},
        VadavudoTriggerCase{"BonusWildBonus", {{Quiet[0], {B, W, B, Ace, Jack}, Quiet[2]}}, false},
        VadavudoTriggerCase{"TwoOnly", {{Quiet[0], {B, B, Ace, Ace, Jack}, Quiet[2]}}, false},
        // Rows 1, 3, 2: no line runs so.
        VadavudoTriggerCase{"ThreeOnNoLine", {{{B, Jack, King, Queen, Logo}, {King, Queen, B, Ace, Jack}, {Logo, B, Jack, King, Queen}}}, false},
        VadavudoTriggerCase{"ReelsTwoToFour", {{Quiet[0], {Ace, B, B, B, Jack}, Quiet[2]}}, false}),
    CaseNameOf<VadavudoTriggerCase>);

// The bonus's record lies along the line of its trigger, its run the count; the others are the engine's.
TEST(VideoSlotVadavudoTest, TheBonusRecordLiesAlongTheTriggerLine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VadavudoProbe>();
    m->SetBetAndLines(1, 25);
    m->SetWindow({{{B, Jack, King, Queen, Logo}, {King, B, Logo, Ace, Jack}, {Logo, Ace, B, King, Queen}}});
    m->SetBonusTotal(12345);
    const WinRecord bonus = m->MakeFeatureWin(B);
    EXPECT_EQ(bonus.kind, WinKindPayline);
    EXPECT_EQ(bonus.line, 3);
    EXPECT_EQ(bonus.count, 3);
    EXPECT_EQ(bonus.amount, 12345);
    EXPECT_EQ(bonus.symbols, std::vector<int32_t>{B});
    EXPECT_EQ(bonus.text, "Bonus Paid:12,345");
    EXPECT_TRUE(m->MakeFeatureWin(Ace).symbols.empty());
}

// The developer outcomes: the table's stops, a random stop (the low six bits of one draw) elsewhere.
TEST(VideoSlotVadavudoTest, DeveloperOutcomesStopWhereTheTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VadavudoProbe>();
    const int table[3][5] = {{0, 0, 0, 4, 0}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}};
    for (int outcome = 0; outcome <= 6; ++outcome) {
        m->SetForcedOutcome(outcome);
        for (int reel = 0; reel < 5; ++reel) {
            const int fixed = outcome >= 2 && outcome <= 4 ? table[outcome - 2][reel] : -1;
            SeedRandom(77);
            const int expected = fixed >= 0 ? fixed : static_cast<int>(RandomUInt32() & 63u);
            SeedRandom(77);
            EXPECT_EQ(m->TableStop(reel), expected) << "outcome " << outcome << " reel " << reel;
        }
    }
}

// One draw a spin picks one of thirteen messages; entries 4..12 are "Good Luck".
TEST(VideoSlotVadavudoTest, TheSpinMessageIsOneDrawOfThirteen) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VadavudoProbe>();
    const char* const texts[4] = {"Good Luck", "Break out!", "Get that key", "Over the wall"};
    SeedRandom(31);
    std::vector<uint32_t> draws;
    for (int i = 0; i < 300; ++i)
        draws.push_back(RandomUInt32());
    SeedRandom(31);
    std::set<std::string> seen;
    for (uint32_t draw : draws) {
        const std::string text = m->GetSpinMessage();
        EXPECT_EQ(text, texts[draw % 13 < 4 ? draw % 13 : 0]);
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 4u);
}

// Landing sounds: a Bonus symbol sounds on its reel while a played line shows it on every reel so far.
TEST(VideoSlotVadavudoTest, BonusLandingsSoundOnlyWhileATriggerBuildsUp) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VadavudoProbe>();
    m->SetBetAndLines(1, 25);
    auto land = [m](const VadavudoProbe::Window& window) {
        m->SetWindow(window);
        m->ClearOwnSounds();
        m->ResetLandingCount();
        for (int r = 0; r < 5; ++r)
            m->StopReel(r);
        return m->GetOwnSoundsPlayed();
    };
    using V = std::vector<int>;
    EXPECT_EQ(land(BonusOnLineOne), (V{0, 1, 2}));
    EXPECT_EQ(land(BonusOnLineOne), (V{0, 1, 2})) << "the next spin starts at 1";
    EXPECT_EQ(land({{Quiet[0], {B, Jack, B, Ace, Jack}, Quiet[2]}}), (V{0}));
    EXPECT_EQ(land({{Quiet[0], {Ace, B, B, Ace, Jack}, Quiet[2]}}), V{});
    // Reel 1 in row 1 and reel 2 in row 3 lie on line 16 (1,3,1,3,1): two sounds, reel 3 holds none.
    EXPECT_EQ(land({{{B, Jack, King, Queen, Logo}, Quiet[1], {Logo, B, Jack, King, Queen}}}), (V{0, 1}));
    EXPECT_EQ(land(Quiet), V{});
}

// The win sound: the largest sounded win (the first of equal ones); the Wild's clears the engine's flag.
TEST(VideoSlotVadavudoTest, TheWinSoundIsTheLargestSoundedWins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VadavudoProbe>();
    m->SetBetAndLines(1, 25);
    auto soundOf = [m](const VadavudoProbe::Window& window) {
        m->SetWindow(window);
        m->RunEvaluation();
        return m->GetWinSoundName();
    };
    // Three Kings on line 1 pay 10, two scatters nothing.
    EXPECT_EQ(soundOf({{{S, Jack, Logo, Queen, S}, {King, King, King, Ace, Jack}, Quiet[2]}}), Sounds + "VadavudoKing.ogg");
    // Three scatters (75) beat them.
    EXPECT_EQ(soundOf({{{S, Jack, S, Queen, S}, {King, King, King, Ace, Jack}, Quiet[2]}}), Sounds + "VadavudoScatter.ogg");
    // Five Wilds on line 1: the Wild's sound, and the engine's wild sound is not added.
    m->SetWindow({{Quiet[0], {W, W, W, W, W}, Quiet[2]}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "VadavudoWild.ogg");
    EXPECT_FALSE(m->WildWinFlag());
    EXPECT_EQ(soundOf(Quiet), "");
}

// The exact payback's tables cut to the first eight stops of every reel agree to the credit with the
// walk of those 8^5 combinations through the machine's own evaluation, in both worlds.
TEST(VideoSlotVadavudoTest, ExactPaybackAgreesWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<VadavudoProbe>(2, 25);
}

// Small wins on spin after spin: the counter loop is one of three and never the last one, at 600 ms with
// the stinger; 25 and 100 total bets take the small and large loops at 600 and 483 ms.
TEST(VideoSlotVadavudoTest, TheCounterLoopNeverRepeats) {
    FiveReelVideoChecks::ExpectCounterLoopNeverRepeats<VadavudoProbe>(25, {Sounds + "Vadavudo", 3, 600.0, 600.0, 483.0});
}

TEST(VideoSlotVadavudoTest, TheCounterResetsToItsFirstLoop) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VadavudoProbe>();
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "VadavudoCounterLoop1.ogg");
    EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + "VadavudoStinger.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopLength, 600.0);
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
}
