// The Kinmoral machine's reels and lines: the two strip sets, the line rule (worked out by hand from
// the pay table), the scatters, a fixed window of each world paid line by line, the two triggers (a
// spin holding both runs the tiger shoot only), the developer outcomes' stops and the sounds.
#include "machines/downloads/Kinmoral/VideoSlotKinmoral.h"

#include "engine/VarnixRandom.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "tests/machines/downloads/Kinmoral/KinmoralFlows.h"
#include "tests/machines/downloads/Kinmoral/KinmoralProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace T = VideoSlotKinmoralTables;

namespace {

constexpr int W = T::SymbolWild;
constexpr int S = T::SymbolScatter;
constexpr int B = T::SymbolBonus;
constexpr int G = T::SymbolInGame;
constexpr int Bin = T::SymbolBinocs, Ele = T::SymbolElephant, Gir = T::SymbolGiraffe, Hun = T::SymbolHunter,
              Zeb = T::SymbolZebra, Bag = T::SymbolBackpack, Map = T::SymbolMap, Rhi = T::SymbolRhino;

int Count(const int32_t (&strip)[T::StripLength], int symbol) {
    int n = 0;
    for (int32_t s : strip)
        n += s == symbol;
    return n;
}

} // namespace

TEST(VideoSlotKinmoralTest, TheFeatureSymbolsStandOnTheirReelsAndDreamWorldHasMoreWilds) {
    for (int w = 0; w < T::WorldCount; ++w)
        for (int r = 0; r < T::ReelCount; ++r) {
            SCOPED_TRACE(std::to_string(w) + " " + std::to_string(r));
            EXPECT_EQ(Count(T::Strips[w][r], G) > 0, r == 0 || r == 4);
            EXPECT_EQ(Count(T::Strips[w][r], B) > 0, r >= 1 && r <= 3);
            if (w == 0) {
                EXPECT_EQ(Count(T::Strips[w][r], W), 1);
            } else {
                EXPECT_GE(Count(T::Strips[w][r], W), 3);
            }
        }
    // A few stops typed from the tables: Real World reel 1 stop 28 and Dream World reel 5 stop 38.
    EXPECT_EQ(T::Strips[0][0][28], W);
    EXPECT_EQ(T::Strips[0][3][63], Bin);
    EXPECT_EQ(T::Strips[1][4][38], G);
    EXPECT_EQ(T::Strips[1][2][46], S);
}

TEST(VideoSlotKinmoralTest, TheMachineIsTwentyFiveLinesOfThreePagesAndSwitchingWorldsLoadsThatWorldsStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetPaylines().size(), 25u);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetGameId(), 253);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotKinmoral");
    EXPECT_EQ(m->GetBonusState(), VideoSlotKinmoral::StateNone);
    EXPECT_EQ(m->GetLastCounterLoopDrawn(), -1);
    // Roles: wild 11 (also the jackpot), scatter 10, bonus 9, in-game bonus 8, no free spins.
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), S);
    EXPECT_EQ(m->GetBonusGameSymbol(), B);
    EXPECT_EQ(m->GetInGameBonusSymbol(), G);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    for (int s = 0; s < T::SymbolCount; ++s)
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
    // Real World reel 1 stop 21 is a Hunter, Dream World's a wild.
    EXPECT_EQ(m->GetReelStrip(0, 21), Hun);
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetReelStrip(0, 21), W);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetReelStrip(0, 21), Hun);
}

// --- one line ------------------------------------------------------------------------------------------

class KinmoralLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(KinmoralLineTest, PaysTheLineAsWorkedOutByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    ExpectLinePays(*m, GetParam(), {1, 5}, 25);
}

INSTANTIATE_TEST_SUITE_P(Lines, KinmoralLineTest,
                         ::testing::Values(
                             // Four Elephants (200) beat the three wilds (100).
                             LinePayCase{"WildWildWildElephantGiraffe", {W, W, W, Ele, Gir}, 200, Ele, 4},
                             // The scatter ends the wild run: the two wilds pay 10.
                             LinePayCase{"WildWildScatter", {W, W, S, Ele, Ele}, 10, W, 2},
                             // The wild does not extend a run of the bonus symbol, and the bonus symbol pays nothing.
                             LinePayCase{"BonusWildBonus", {B, W, B, Ele, Ele}, 0, -1, 0},
                             LinePayCase{"ALineOfTheScatterPaysNothing", {S, S, S, W, W}, 0, -1, 0},
                             // Three wilds (100) beat four Giraffes through them (50).
                             LinePayCase{"WildWildWildGiraffeBinocs", {W, W, W, Gir, Bin}, 100, W, 3},
                             // Three wilds (100) beat five Rhinos through them (75).
                             LinePayCase{"ThreeWildsBeforeRhinos", {W, W, W, Rhi, Rhi}, 100, W, 3},
                             // Two wilds (10) lose to five Backpacks (350).
                             LinePayCase{"TwoWildsThenBackpacks", {W, W, Bag, Bag, Bag}, 350, Bag, 5},
                             LinePayCase{"FiveWilds", {W, W, W, W, W}, 3000, W, 5},
                             LinePayCase{"FourWildsAndAZebra", {W, W, W, W, Zeb}, 500, W, 4},
                             LinePayCase{"TwoElephants", {Ele, Ele, Bin, Gir, Hun}, 5, Ele, 2},
                             LinePayCase{"TwoMaps", {Map, Map, Bin, Gir, Hun}, 3, Map, 2},
                             LinePayCase{"TwoRhinos", {Rhi, Rhi, Bin, Gir, Hun}, 5, Rhi, 2},
                             LinePayCase{"TwoBinocsPayNothing", {Bin, Bin, Ele, Gir, Hun}, 0, -1, 0},
                             LinePayCase{"HunterThroughAWild", {Hun, W, Hun, Hun, Ele}, 20, Hun, 4},
                             LinePayCase{"ZebrasThroughTwoWilds", {Zeb, W, W, Zeb, Zeb}, 150, Zeb, 5},
                             // The in-game bonus symbol takes part like a symbol whose pays are 0.
                             LinePayCase{"InGameSymbolsPayNothing", {G, G, W, W, W}, 0, -1, 0},
                             LinePayCase{"WildsBeforeTheInGameSymbol", {W, W, G, G, Ele}, 10, W, 2},
                             LinePayCase{"AWildBeforeTheBonusSymbolPaysNothing", {W, B, B, B, Ele}, 0, -1, 0}));

TEST(VideoSlotKinmoralTest, AWinTextNamesItsLine) {
    FiveReelVideoChecks::ExpectWinTextNamesTheLine<KinmoralProbe>(4, 25, {Ele, Ele, Ele, Ele, Ele},
                                                                  "Line 7 Paid:2,000");
}

// --- scatters ------------------------------------------------------------------------------------------

TEST(VideoSlotKinmoralTest, ScattersPayAnywhereInTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    // Reels 1 and 2 share no symbol and hold no wild, so no line pays; scatters replace cells.
    using Window = KinmoralProbe::Window;
    const Window quiet{{{Bin, Ele, Gir, Hun, Zeb}, {Hun, Zeb, Bin, Ele, Gir}, {Gir, Hun, Zeb, Bin, Ele}}};
    m->SetBetAndLines(2, 25); // a total bet of 50
    FiveReelVideoChecks::ExpectScattersPay(
        *m, S,
        {{1, Window{{{S, Ele, Gir, Hun, Zeb}, {Hun, Zeb, Bin, Ele, Gir}, {Gir, Hun, Zeb, Bin, Ele}}}, 0},
         {2, Window{{{S, Ele, Gir, Hun, Zeb}, {Hun, Zeb, S, Ele, Gir}, {Gir, Hun, Zeb, Bin, Ele}}}, 2 * 50},
         {3, Window{{{S, Ele, Gir, Hun, Zeb}, {Hun, Zeb, S, Ele, Gir}, {Gir, Hun, Zeb, Bin, S}}}, 5 * 50},
         {4, Window{{{S, Ele, Gir, S, Zeb}, {Hun, Zeb, S, Ele, Gir}, {Gir, Hun, Zeb, Bin, S}}}, 20 * 50},
         {5, Window{{{S, S, Gir, S, Zeb}, {Hun, Zeb, S, Ele, Gir}, {Gir, Hun, Zeb, Bin, S}}}, 100 * 50},
         // Six cannot show with these strips; they pay as five.
         {6, Window{{{S, S, Gir, S, Zeb}, {Hun, Zeb, S, Ele, Gir}, {S, Hun, Zeb, Bin, S}}}, 100 * 50},
         {0, quiet, 0}});
}

// --- a fixed window of each world ------------------------------------------------------------------------

// Real World, row-1 stops 60, 23, 27, 5, 51 (reel 1 first); the window:
//   Scatter Scatter Map     Zebra    Hunter
//   Binocs  Binocs  Wild    Giraffe  Zebra
//   Zebra   Hunter  Hunter  Backpack Backpack
// Lines at one credit (the rest pay nothing):
//   line 1  (2,2,2,2,2): Binocs Binocs Wild Giraffe Zebra     -> 3 Binocs = 10
//   line 24 (2,2,2,1,1): Binocs Binocs Wild Zebra Hunter      -> 3 Binocs = 10
//   line 25 (2,2,2,3,3): Binocs Binocs Wild Backpack Backpack -> 3 Binocs = 10
//   line 19 (2,2,3,2,2): Binocs Binocs Hunter ...              -> two Binocs pay nothing
// Two scatters: 2 x 25 = 50. Total 80 at one credit a line.
// Dream World, stops 21, 28, 14, 55, 22:
//   Wild    Wild    Backpack Zebra    Wild
//   Rhino   Hunter  Scatter  Map      Scatter
//   Scatter Binocs  Map      Elephant Binocs
//   line 2  (1,1,1,1,1): Wild Wild Backpack Zebra Wild   -> 3 Backpacks (15) beat two wilds (10)
//   line 6  (1,1,2,3,3): Wild Wild Scatter ...           -> the scatter ends the run: two wilds = 10
//   line 8  (2,1,2,3,2): Rhino Wild Scatter ...          -> two Rhinos = 5
//   line 10 (1,1,2,1,1): Wild Wild Scatter ...           -> two wilds = 10
//   line 12 (2,1,1,1,2): Rhino Wild Backpack ...         -> two Rhinos = 5
// Three scatters: 5 x 25 = 125. Total 170.
TEST(VideoSlotKinmoralTest, FixedStopsPayWhatTheTablesSay) {
    FiveReelVideoChecks::FixedStopsOptions options;
    options.bonusGameTrigger = false;
    options.inGameBonusTrigger = false;
    FiveReelVideoChecks::ExpectFixedStopsPay<KinmoralProbe>(
        25,
        {
            {RealWorld,
             {60, 23, 27, 5, 51},
             {{{S, S, Map, Zeb, Hun}, {Bin, Bin, W, Gir, Zeb}, {Zeb, Hun, Hun, Bag, Bag}}},
             {{0, Bin, 3, 10}, {23, Bin, 3, 10}, {24, Bin, 3, 10}},
             50,
             80},
            {DreamWorld,
             {21, 28, 14, 55, 22},
             {{{W, W, Bag, Zeb, W}, {Rhi, Hun, S, Map, S}, {S, Bin, Map, Ele, Bin}}},
             {{1, Bag, 3, 15}, {5, W, 2, 10}, {7, Rhi, 2, 5}, {9, W, 2, 10}, {11, Rhi, 2, 5}},
             125,
             170},
        },
        options);
}

// --- triggers -------------------------------------------------------------------------------------------

namespace {

struct KinmoralTriggerCase {
    const char* name;
    std::array<int, 5> reelSymbol; // the symbol put in the middle row of each reel (-1: a Binocs)
    bool bonusGame;
    bool inGameBonus;
};

void PrintTo(const KinmoralTriggerCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

} // namespace

class KinmoralTriggerTest : public ::testing::TestWithParam<KinmoralTriggerCase> {};

TEST_P(KinmoralTriggerTest, TheTriggersLookAtTheirReels) {
    const KinmoralTriggerCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    KinmoralProbe::Window window{{{Bin, Ele, Gir, Hun, Zeb}, {Hun, Zeb, Bin, Ele, Gir}, {Gir, Hun, Zeb, Bin, Ele}}};
    for (int r = 0; r < 5; ++r)
        if (c.reelSymbol[static_cast<size_t>(r)] >= 0)
            window[static_cast<size_t>(r % 3)][static_cast<size_t>(r)] = c.reelSymbol[static_cast<size_t>(r)];
    m->SetWindow(window);
    EXPECT_EQ(m->CheckBonusGameTrigger(), c.bonusGame);
    EXPECT_EQ(m->CheckInGameBonusTrigger(), c.inGameBonus);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, KinmoralTriggerTest,
    ::testing::Values(KinmoralTriggerCase{"BonusOnReelsTwoToFour", {-1, B, B, B, -1}, true, false},
                      KinmoralTriggerCase{"BonusOnReelsThreeAndFourOnly", {-1, -1, B, B, -1}, false, false},
                      KinmoralTriggerCase{"BonusOnReelsTwoAndThreeOnly", {-1, B, B, -1, -1}, false, false},
                      KinmoralTriggerCase{"AWildDoesNotStandInForTheBonus", {-1, B, W, B, -1}, false, false},
                      KinmoralTriggerCase{"InGameOnReelsOneAndFive", {G, -1, -1, -1, G}, false, true},
                      KinmoralTriggerCase{"InGameOnReelOneOnly", {G, -1, -1, -1, -1}, false, false},
                      KinmoralTriggerCase{"InGameOnReelFiveOnly", {-1, -1, -1, -1, G}, false, false},
                      KinmoralTriggerCase{"BothTriggers", {G, B, B, B, G}, true, true}));

// A spin whose window holds both triggers runs the tiger shoot, and only that: the in-game bonus is
// not started after it, and the spin is evaluated once with the shoot's "Bonus Paid:".
TEST(VideoSlotKinmoralTest, ASpinHoldingBothTriggersRunsTheTigerShootOnly) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    m->QueueStops(KinmoralFlows::BothStops);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(KinmoralFlows::FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotKinmoral::PickPouch; }));
    // The developer's insta-spin plays the rest of the shoot at once; it is switched off again before
    // the count-up, which would otherwise go on to the next spin by itself.
    m->SetInstant(true);
    ASSERT_TRUE(KinmoralFlows::FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotKinmoral::StateNone; }));
    m->SetInstant(false);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetBonusState(), VideoSlotKinmoral::StateNone);
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_EQ(session.size(), 136u);
    EXPECT_EQ(session[88], 1u);  // one tiger shoot
    EXPECT_EQ(session[112], 0u); // no hunt
    EXPECT_EQ(session[0], 1u);   // one spin
}

// The trigger on show names a win of 0, not the last round's: a second tiger shoot's trigger after a
// first one that paid.
TEST(VideoSlotKinmoralTest, ATriggerOnShowNamesNoWinOfTheLastRound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        m->QueueStops(KinmoralFlows::ShootStops);
        ASSERT_TRUE(driver.Spin());
        ASSERT_TRUE(KinmoralFlows::FramesUntil(driver, [&] { return m->GetPhase() == PhaseBonusGameTriggered; }));
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->GetWins()[0].text, "Bonus Paid:0");
        ASSERT_TRUE(
            KinmoralFlows::FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotKinmoral::PickPouch; }));
        m->SetInstant(true);
        ASSERT_TRUE(
            KinmoralFlows::FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotKinmoral::StateNone; }));
        m->SetInstant(false);
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_GT(m->GetBonusGameTotal(), 0);
    }
}

// --- developer outcomes ------------------------------------------------------------------------------------

TEST(VideoSlotKinmoralTest, DeveloperOutcomesStopTheReelsAsTheSharedTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    // Outcome 2 (B, or key 1): 0, 0, 0, 4, 0; outcome 3: 4, 2, 4, r, 4; outcome 4: 3, 0, 3, 0, r.
    const int fixed[3][5] = {{0, 0, 0, 4, 0}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}};
    for (int outcome = 2; outcome <= 4; ++outcome)
        for (int reel = 0; reel < 5; ++reel) {
            m->SetForcedOutcome(outcome);
            SeedRandom(99);
            const uint32_t draw = RandomUInt32() & 63u;
            SeedRandom(99);
            const int stop = m->GetForcedStop(reel);
            const int want = fixed[outcome - 2][reel];
            EXPECT_EQ(stop, want >= 0 ? want : static_cast<int>(draw)) << outcome << " " << reel;
        }
    // Any other outcome: the low six bits of one draw on every reel.
    m->SetForcedOutcome(7);
    SeedRandom(5);
    const uint32_t draw = RandomUInt32() & 63u;
    SeedRandom(5);
    EXPECT_EQ(m->GetForcedStop(2), static_cast<int>(draw));
}

// --- sounds ----------------------------------------------------------------------------------------------

TEST(VideoSlotKinmoralTest, TheBonusTriggerSoundsRiseOnlyWhileTheChainHolds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    KinmoralProbe::Window window{{{Bin, B, B, B, Zeb}, {Hun, Zeb, Bin, Ele, Gir}, {Gir, Hun, Zeb, Bin, Ele}}};
    m->SetWindow(window);
    for (int r = 1; r <= 3; ++r) {
        m->PlayReelStopSound(r);
        EXPECT_EQ(m->GetLastPlayedSound(), "KinmoralBonusTrig" + std::to_string(r) + ".ogg");
    }
    // Broken at reel 2: reels 3 and 4 play nothing.
    window[0][1] = Ele;
    m->SetWindow(window);
    m->PlayReelStopSound(0);
    EXPECT_EQ(m->GetLastPlayedSound(), "KinmoralBonusTrig3.ogg");
    m->PlayReelStopSound(2);
    m->PlayReelStopSound(3);
    EXPECT_EQ(m->GetLastPlayedSound(), "KinmoralBonusTrig3.ogg");
    // The in-game bonus symbol sounds on reels 1 and 5.
    window[1][0] = G;
    m->SetWindow(window);
    m->PlayReelStopSound(0);
    EXPECT_EQ(m->GetLastPlayedSound(), "KinmoralInGameBonusTrigs.ogg");
}

TEST(VideoSlotKinmoralTest, TheWinSoundFollowsTheLargestSoundedWin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string folder = VideoSlotKinmoral::SoundFolder;
    m->SetBetAndLines(1, 25);
    auto soundOf = [&](std::vector<std::array<int, 5>> lines) {
        m->ClearWinList();
        std::vector<WinRecord> wins;
        for (size_t i = 0; i < lines.size(); ++i) {
            m->RunLine(lines[i], static_cast<int>(i));
            wins.insert(wins.end(), m->GetWins().begin(), m->GetWins().end());
        }
        m->ClearWinList();
        for (const WinRecord& w : wins)
            m->AddWin(w);
        return m->GetWinSoundName();
    };
    EXPECT_EQ(soundOf({{Ele, Ele, Ele, Bin, Bin}}), folder + "KinmoralElephant.ogg");
    EXPECT_EQ(soundOf({{Bin, Bin, Bin, Ele, Ele}, {Zeb, Zeb, Zeb, Ele, Ele}}), folder + "KinmoralBinocs.ogg");
    // A Backpack win alone names no sound; nor does one larger than the Elephant's.
    EXPECT_EQ(soundOf({{Bag, Bag, Bag, Ele, Ele}}), "");
    EXPECT_EQ(soundOf({{Ele, Ele, Bin, Gir, Hun}, {Bag, Bag, Bag, Ele, Ele}}), "");
    EXPECT_EQ(soundOf({{W, W, W, Bin, Gir}}), folder + "KinmoralWild.ogg");
    EXPECT_FALSE(m->WildWinFlag());
    EXPECT_EQ(soundOf({}), "");
}

TEST(VideoSlotKinmoralTest, TheStingerTiersAndACounterLoopNeverDrawnTwiceInARow) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string folder = VideoSlotKinmoral::SoundFolder;
    m->SetBetAndLines(1, 25);
    struct Tier {
        int64_t win;
        const char* loop;
        double ms;
        const char* end;
    };
    // 25 and 100 total bets exactly take the small and the large tiers.
    for (const Tier& t : {Tier{2500, "KinmoralLargeJackLoop.ogg", 333.0, "KinmoralLargeJackStinger.ogg"},
                          Tier{625, "KinmoralSmallJackLoop.ogg", 375.0, "KinmoralSmallJackStinger.ogg"},
                          Tier{2499, "KinmoralSmallJackLoop.ogg", 375.0, "KinmoralSmallJackStinger.ogg"}}) {
        m->SetPendingWin(t.win);
        m->PlayWinStinger();
        EXPECT_EQ(m->GetCreditCounter().loopSoundName, folder + t.loop);
        EXPECT_EQ(m->GetCreditCounter().loopLength, t.ms);
        EXPECT_EQ(m->GetCreditCounter().endSoundName, folder + t.end);
    }
    int last = -1;
    for (int i = 0; i < 40; ++i) {
        m->SetPendingWin(624);
        m->PlayWinStinger();
        const int drawn = m->GetLastCounterLoopDrawn();
        EXPECT_NE(drawn, last);
        EXPECT_EQ(m->GetCreditCounter().loopSoundName,
                  folder + "KinmoralCounterLoop" + std::to_string(drawn + 1) + ".ogg");
        EXPECT_EQ(m->GetCreditCounter().loopLength, 500.0);
        EXPECT_EQ(m->GetCreditCounter().endSoundName, folder + "KinmoralStinger.ogg");
        last = drawn;
    }
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
}

TEST(VideoSlotKinmoralTest, TheSpinMessageTakesOneDrawAndTheReelStopSoundAnother) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    SeedRandom(3);
    const uint32_t first = RandomUInt32();
    const uint32_t second = RandomUInt32();
    SeedRandom(3);
    m->GetSpinMessage();
    EXPECT_EQ(m->GetSoundName(2), std::string(VideoSlotKinmoral::SoundFolder) + "KinmoralReelStop" +
                                      std::to_string(second % 3 + 1) + ".ogg");
    (void)first;
    EXPECT_EQ(m->GetSoundName(0), std::string(VideoSlotKinmoral::SoundFolder) + "KinmoralIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), std::string(VideoSlotKinmoral::SoundFolder) + "KinmoralLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(7), "");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(B), std::string(VideoSlotKinmoral::SoundFolder) + "KinmoralBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(G), std::string(VideoSlotKinmoral::SoundFolder) + "KinmoralBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(S), "");
}

// The exact payback's per-reel tables, cut to the first eight stops of every reel, agree to the credit
// with the walk of those 8^5 windows through the machine's own evaluation, in both worlds.
TEST(VideoSlotKinmoralTest, TheExactPaybackAgreesWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<KinmoralProbe>(1, 25);
}
