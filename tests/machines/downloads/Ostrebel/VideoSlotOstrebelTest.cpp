// The Ostrebel machine's reels and lines: the strip sets, the line rule (worked out by hand from the pay
// table), a fixed window of each world paid line by line, the two Scatters, the triggers, the
// developer outcomes' stops, the spin message, the sounds by name, the win stinger's tiers and the
// base game's exact payback against a partial walk of the stops.
#include "machines/downloads/Ostrebel/VideoSlotOstrebel.h"

#include "engine/VarnixRandom.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "tests/machines/downloads/Ostrebel/OstrebelProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace T = VideoSlotOstrebelTables;

namespace {

constexpr int Bo = T::SymbolBonus;
constexpr int Sc = T::SymbolScatter;
constexpr int Wi = T::SymbolWild;
const std::string Sounds = "../../Slots/Downloads/Downloads09/Ostrebel/Sounds/";

} // namespace

TEST(VideoSlotOstrebelTest, TheDreamWorldDiffersInSevenStopsOnly) {
    int differing = 0;
    for (int r = 0; r < 5; ++r)
        for (int s = 0; s < T::StripLength; ++s)
            differing += T::Strips[0][r][s] != T::Strips[1][r][s];
    EXPECT_EQ(differing, 7);
    EXPECT_EQ(T::Strips[1][0][22], Wi);
    EXPECT_EQ(T::Strips[1][0][46], Wi);
    EXPECT_EQ(T::Strips[1][1][26], Wi);
    EXPECT_EQ(T::Strips[1][1][37], Wi);
    EXPECT_EQ(T::Strips[1][2][15], Sc);
    EXPECT_EQ(T::Strips[1][3][28], Wi);
    EXPECT_EQ(T::Strips[1][3][50], Wi);
    // A few stops of the Real World set as listed.
    EXPECT_EQ(T::Strips[0][0][3], Bo);
    EXPECT_EQ(T::Strips[0][2][11], Wi);
    EXPECT_EQ(T::Strips[0][4][17], Wi);
    EXPECT_EQ(T::Strips[0][4][63], 1);
}

TEST(VideoSlotOstrebelTest, TheMachineIsTwentyFiveLinesOfThreeRowsAndSwitchingWorldsLoadsThatWorldsStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OstrebelProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetPaylines().size(), 25u);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetGameId(), 213);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotOstrebel");
    for (int s = 0; s < 12; ++s) {
        EXPECT_EQ(m->IsWild(s), s == Wi) << s;
        EXPECT_EQ(m->IsScatter(s), s == Sc) << s;
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == Sc) << s;
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == Bo) << s;
        EXPECT_FALSE(m->IsFreeSpinSymbol(s)) << s;
    }
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetJackpotSymbol(), Wi);
    EXPECT_EQ(m->GetReelStrip(0, 22), 10);
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetReelStrip(0, 22), Wi);
    EXPECT_EQ(m->GetReelStrip(2, 15), Sc);
}

// --- one line ------------------------------------------------------------------------------------------

class OstrebelLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(OstrebelLineTest, PaysTheLineAsWorkedOutByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OstrebelProbe>();
    ASSERT_TRUE(driver.Load());
    ExpectLinePays(*m, GetParam(), {1, 5}, 25);
}

INSTANTIATE_TEST_SUITE_P(Lines, OstrebelLineTest,
                         ::testing::Values(
                             // Four Ambrin, 75, beat two wilds, 10.
                             LinePayCase{"WildWildAmbrinAmbrinPhone", {Wi, Wi, 2, 2, 8}, 75, 2, 4},
                             // Five Phones, 100, tie with three wilds, 100: the tie goes to the Phones.
                             LinePayCase{"WildWildWildPhonePhone", {Wi, Wi, Wi, 8, 8}, 100, 8, 5},
                             // A Scatter ends the run after one wild, which pays nothing.
                             LinePayCase{"WildScatter", {Wi, Sc, 2, 2, 2}, 0, -1, 0},
                             LinePayCase{"WildWildScatter", {Wi, Wi, Sc, 2, 2}, 10, Wi, 2},
                             LinePayCase{"WildWildBonus", {Wi, Wi, Bo, 3, 3}, 10, Wi, 2},
                             // Four wilds, 1000, beat five Melches, 500.
                             LinePayCase{"FourWildsMelch", {Wi, Wi, Wi, Wi, 4}, 1000, Wi, 4},
                             LinePayCase{"FiveWilds", {Wi, Wi, Wi, Wi, Wi}, 10000, Wi, 5},
                             LinePayCase{"TwoTroviks", {3, 3, 1, 2, 2}, 2, 3, 2},
                             LinePayCase{"ThreeBrisellsThroughAWild", {5, Wi, 5, 1, 1}, 25, 5, 3},
                             LinePayCase{"TwoAmbrinsPayNothing", {2, 2, 1, 3, 4}, 0, -1, 0},
                             LinePayCase{"FiveStatues", {10, 10, 10, 10, 10}, 150, 10, 5},
                             // A wild stands in for neither feature symbol, and they pay nothing on a line.
                             LinePayCase{"BonusWildBonus", {Bo, Wi, Bo, 2, 2}, 0, -1, 0},
                             LinePayCase{"FiveScatters", {Sc, Sc, Sc, Sc, Sc}, 0, -1, 0}));

// --- fixed windows -------------------------------------------------------------------------------------

TEST(VideoSlotOstrebelTest, AFixedRealWorldWindowPaysItsLinesAndTwoScattersWorkedOutByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OstrebelProbe>();
    ASSERT_TRUE(driver.Load());
    // Stops 14, 32, 53, 59, 41 of the Real World strips show
    //   MissTellavy Phone        Statue       LadyBrisell    Statue
    //   Wild        Wild         Scatter      Scatter        Ambrin
    //   Phone       ChalkOutline ChalkOutline InspectorMelch ChalkOutline
    // Line 1 (2 2 2 2 2): Wild Wild Scatter: two wilds, 10; line 13 (2 3 3 3 2): Wild Chalk Chalk Melch:
    // three Chalk Outlines, 10; line 18 (2 2 1 2 2): Wild Wild Statue: three Statues, 15, beat two wilds;
    // line 19 (2 2 3 2 2): Wild Wild Chalk: three Chalk Outlines, 10, tie with two wilds; lines 24 and 25
    // (2 2 2 ...): two wilds, 10 each. Two Scatters: 1 x the total bet. At 2 a line: 130 + 50 = 180.
    m->ShowStops({14, 32, 53, 59, 41});
    ASSERT_EQ(m->GetWindow()[0], (std::array<int, 5>{7, 8, 10, 5, 10}));
    ASSERT_EQ(m->GetWindow()[1], (std::array<int, 5>{Wi, Wi, Sc, Sc, 2}));
    ASSERT_EQ(m->GetWindow()[2], (std::array<int, 5>{8, 1, 1, 4, 1}));
    m->SetBetAndLines(2, 25);
    EXPECT_EQ(m->RunEvaluation(), 180);
    const std::vector<std::string> texts = {"Line 1 Paid:20",  "Line 13 Paid:20", "Line 18 Paid:30", "Line 19 Paid:20",
                                            "Line 24 Paid:20", "Line 25 Paid:20", "Scatter Paid:50"};
    ASSERT_EQ(m->GetWins().size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(m->GetWins()[i].text, texts[i]) << i;
    EXPECT_EQ(m->GetWins()[2].symbols.front(), 10);
    EXPECT_EQ(m->GetWins()[3].symbols.front(), 1) << "the tie goes to the symbol";
    EXPECT_EQ(m->GetWins()[6].kind, WinKindScatterAnywhere);
    EXPECT_EQ(m->GetWins()[6].count, 2);
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    EXPECT_FALSE(m->CheckInGameBonusTrigger());
    const int stops[5] = {14, 32, 53, 59, 41};
    EXPECT_EQ(m->EvaluateStops(stops, 2, 25), 180);
}

TEST(VideoSlotOstrebelTest, AFixedDreamWorldWindowPaysItsDreamWildWorkedOutByHand) {
    for (int world : {DreamWorld, RealWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<OstrebelProbe>();
        ASSERT_TRUE(driver.Load());
        // Stops 46, 23, 6, 12, 5 show
        //   X             MadameOrlaine Phone       GeneralTrovik MissTellavy
        //   MadameOrlaine Phone         Statue      Ambrin        Phone
        //   Ambrin        GeneralTrovik MissTellavy MissTellavy   Statue
        // where X is reel 1 stop 46: the Dream World's Wild, the Real World's ChalkOutline. Both worlds:
        // line 8 (2 1 2 3 2) and line 12 (2 1 1 1 2) two Madames, 2 each. The Dream World adds the Wild's
        // lines: 2 (Wild Madame: 2), 6 (2), 10 (2), 16 (Wild Trovik: 2), 20 (Wild Phone Phone: three
        // Phones, 10), 22 (Wild Trovik: 2): 24 in all at 1 a line; the Real World 4.
        m->ShowStops({46, 23, 6, 12, 5});
        ASSERT_EQ(m->GetWindow()[0], (std::array<int, 5>{world == DreamWorld ? Wi : 1, 6, 8, 3, 7}));
        ASSERT_EQ(m->GetWindow()[1], (std::array<int, 5>{6, 8, 10, 2, 8}));
        ASSERT_EQ(m->GetWindow()[2], (std::array<int, 5>{2, 3, 7, 7, 10}));
        m->SetBetAndLines(1, 25);
        EXPECT_EQ(m->RunEvaluation(), world == DreamWorld ? 24 : 4) << world;
        if (world == DreamWorld) {
            ASSERT_EQ(m->GetWins().size(), 8u);
            EXPECT_EQ(m->GetWins()[6].text, "Line 20 Paid:10");
            EXPECT_EQ(m->GetWins()[6].count, 3);
        } else {
            ASSERT_EQ(m->GetWins().size(), 2u);
            EXPECT_EQ(m->GetWins()[0].text, "Line 8 Paid:2");
            EXPECT_EQ(m->GetWins()[1].text, "Line 12 Paid:2");
        }
    }
}

TEST(VideoSlotOstrebelTest, TwoScattersPayTheTotalBetAndThreeStartTheHuntInstead) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OstrebelProbe>();
    ASSERT_TRUE(driver.Load());
    const std::array<int, 5> quiet2{8, 10, 1, 3, 6};
    const std::array<int, 5> quiet3{6, 1, 8, 6, 3};
    struct Case {
        std::array<int, 5> row;
        int scatters;
    };
    for (const Case& c : {Case{{Sc, 3, 6, 10, 8}, 1}, Case{{Sc, 3, 6, Sc, 8}, 2}, Case{{Sc, 3, Sc, Sc, 8}, 3},
                          Case{{Sc, Sc, Sc, Sc, Sc}, 5}, Case{{Sc, Wi, 6, Wi, 8}, 1}}) {
        m->SetWindow({c.row, quiet2, quiet3});
        m->SetBetAndLines(3, 20);
        m->ClearWinList();
        m->EvaluateScatters();
        if (c.scatters == 2) {
            ASSERT_EQ(m->GetWins().size(), 1u);
            EXPECT_EQ(m->GetWins()[0].amount, 60) << "1 x 20 lines x 3";
            EXPECT_EQ(m->GetWins()[0].text, "Scatter Paid:60");
            EXPECT_EQ(m->GetWins()[0].line, -1);
        } else {
            EXPECT_TRUE(m->GetWins().empty()) << c.scatters;
        }
        EXPECT_EQ(m->CheckInGameBonusTrigger(), c.scatters >= 3) << c.scatters;
    }
    // Three Bonus symbols anywhere in view open the house search; wilds do not count.
    m->SetWindow({{{Bo, 3, Wi, 10, 8}, {8, Bo, 1, 3, 6}, {6, 1, 8, Wi, 3}}});
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    m->SetWindow({{{Bo, 3, Wi, 10, 8}, {8, Bo, 1, 3, 6}, {6, 1, 8, Bo, 3}}});
    EXPECT_TRUE(m->CheckBonusGameTrigger());
}

TEST(VideoSlotOstrebelTest, TheDeveloperOutcomesStopTheReelsAsTheTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OstrebelProbe>();
    ASSERT_TRUE(driver.Load());
    const std::vector<std::array<int, 5>> table = {{3, 3, 3, 4, 0}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}};
    for (int outcome = 2; outcome <= 4; ++outcome) {
        m->SetForcedOutcome(outcome);
        for (int reel = 0; reel < 5; ++reel) {
            const int want = table[static_cast<size_t>(outcome - 2)][static_cast<size_t>(reel)];
            const int got = m->TableStop(reel);
            if (want >= 0) {
                EXPECT_EQ(got, want) << outcome << " " << reel;
            } else {
                EXPECT_GE(got, 0);
                EXPECT_LT(got, 64);
            }
        }
    }
    // Outcome 2 shows a Bonus symbol on reels 1 to 3: the house search.
    m->ShowStops({3, 3, 3, 4, 0});
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    // Any other outcome is a random stop: RandomUInt32() & 63, one draw.
    m->SetForcedOutcome(7);
    SeedRandom(99);
    const uint32_t draw = RandomUInt32();
    SeedRandom(99);
    EXPECT_EQ(m->TableStop(0), static_cast<int>(draw & 63));
}

TEST(VideoSlotOstrebelTest, TheSpinMessageIsGoodLuckAndUsesOneDraw) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OstrebelProbe>();
    SeedRandom(5);
    EXPECT_EQ(m->GetSpinMessage(), "Good Luck");
    const uint32_t next = RandomUInt32();
    SeedRandom(5);
    RandomUInt32();
    EXPECT_EQ(RandomUInt32(), next);
}

TEST(VideoSlotOstrebelTest, SoundNamesFollowTheReelsAndTheWins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OstrebelProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetSoundName(0), Sounds + "DrellowIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), Sounds + "DrellowLeverPull.ogg");
    for (int spin = 0; spin < 2; ++spin) {
        m->OnSpinStarted();
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(m->GetSoundName(2), Sounds + "DrellowReelStop" + std::to_string(n) + ".ogg");
    }
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "DrellowStoryboard.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Bo), Sounds + "DrellowBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Sc), Sounds + "DrellowScatter.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Wi), "");
    // The largest sounded win names its symbol; Phones and Chalk Outlines have no sound.
    m->SetWindow({{{8, 8, 8, 8, 8}, {2, 2, 2, 1, 3}, {6, 3, 10, 1, 6}}});
    m->SetBetAndLines(1, 3);
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "DrellowAmbrin.ogg");
    m->SetWindow({{{Wi, Wi, Wi, 1, 6}, {2, 2, 2, 1, 3}, {6, 3, 10, 1, 6}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "DrellowWild.ogg");
    EXPECT_FALSE(m->WildWinFlag());
}

TEST(VideoSlotOstrebelTest, LandingFeatureSymbolsSoundOnReelsFourAndFiveOnlyAfterEveryEarlierReel) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OstrebelProbe>();
    ASSERT_TRUE(driver.Load());
    // Bonus symbols on reels 1, 2 and 4: reel 4 sounds (landings 2 >= 4 - 2).
    m->SetWindow({{{Bo, 3, 6, Bo, 8}, {8, Bo, 1, 3, 6}, {6, 1, 8, 6, 3}}});
    m->OnSpinStarted();
    const size_t before = m->GetOwnSoundsPlayed().size();
    for (int reel = 0; reel < 5; ++reel)
        m->PlayReelStopSound(reel);
    std::vector<std::string> played(m->GetOwnSoundsPlayed().begin() + static_cast<long>(before),
                                    m->GetOwnSoundsPlayed().end());
    EXPECT_EQ(played,
              (std::vector<std::string>{"DrellowBonusTrig1.ogg", "DrellowBonusTrig2.ogg", "DrellowBonusTrig3.ogg"}));
}

TEST(VideoSlotOstrebelTest, TheWinStingerTakesItsTiersAndNeverRepeatsACounterLoop) {
    FiveReelVideoChecks::ExpectCounterLoopNeverRepeats<OstrebelProbe>(25, {Sounds + "Drellow", 4, 500.0, 500.0, 382.0});
}

TEST(VideoSlotOstrebelTest, TheExactPaybackAgreesWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<OstrebelProbe>(1, 25);
}
