// VideoSlotHemberlin without a window: its roles and names, line and scatter pays against the pay table
// worked by hand, a window of fixed stops per money world, the three-Bonus trigger, the developer
// outcomes, the spin messages, the sounds of the reels and of the wins, the stinger and the exact payback.
#include "machines/downloads/Hemberlin/VideoSlotHemberlin.h"

#include "engine/VarnixRandom.h"
#include "progress/StatsRecordLayouts.h"
#include "support/BoundedLogCheck.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Hemberlin/HemberlinProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace HemberlinTesting;

TEST(VideoSlotHemberlinTest, LayoutRolesAndNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HemberlinProbe>();
    EXPECT_EQ(m->GetGameId(), 224);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotHemberlin");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(GetStatsRecordSize(224), VideoSlotHemberlin::StatsRecordSize);
    EXPECT_EQ(VideoSlotHemberlin::StatsRecordSize, 112);
    for (int s = 0; s < 13; ++s) {
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
        EXPECT_FALSE(m->IsExtraFeatureSymbol(s));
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
    EXPECT_EQ(m->GetExtraFeatureSymbol(), -1);
    EXPECT_EQ(m->GetLastCounterLoop(), -1);
    EXPECT_EQ(m->GetBonusState(), VideoSlotHemberlin::PhotoBonusIdle);
    EXPECT_EQ(m->GetCarpetSpinsLeft(), 0);
    EXPECT_EQ(m->GetCarpetRow(), 0);
    EXPECT_EQ(m->GetSoundName(0), Sounds + "HemberlinIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), Sounds + "HemberlinLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetSoundName(4), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "HemberlinStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), Sounds + "HemberlinWild.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(B), Sounds + "HemberlinBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(S), "");
    EXPECT_EQ(m->VoiceLine(0, 1), Sounds + "HemberlinLornette1.ogg");
    EXPECT_EQ(m->VoiceLine(3, 11), Sounds + "HemberlinTulvic11.ogg");
}

// A reel stop's sound is one of five, drawn each time.
TEST(VideoSlotHemberlinTest, TheReelStopSoundIsOneOfFiveDrawnEachTime) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HemberlinProbe>();
    SeedRandom(99);
    std::vector<uint32_t> draws;
    for (int i = 0; i < 20; ++i)
        draws.push_back(RandomUInt32() % 5 + 1);
    SeedRandom(99);
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        const std::string name = m->GetSoundName(2);
        EXPECT_EQ(name, Sounds + "HemberlinReelStop" + std::to_string(draws[static_cast<size_t>(i)]) + ".ogg");
        seen.insert(name);
    }
    EXPECT_GE(seen.size(), 3u);
}

// Stops typed from the strip tables: each world loads its own set.
TEST(VideoSlotHemberlinTest, EachWorldLoadsItsOwnStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = driver.Start<HemberlinProbe>();
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* d = dream.Start<HemberlinProbe>();
    struct Stop {
        int reel, stop, real, dream;
    };
    for (const Stop& s : {Stop{0, 19, Blackmail, W}, Stop{0, 31, Logo, M1}, Stop{0, 51, Logo, W}, Stop{1, 15, Logo, W},
                          Stop{2, 27, Blackmail, S}, Stop{3, 6, Blackmail, S}, Stop{4, 29, Disguise, W},
                          Stop{4, 37, Logo, S}, Stop{4, 21, RC, RC}, Stop{0, 3, B, B}, Stop{2, 3, B, B},
                          Stop{4, 3, B, B}}) {
        EXPECT_EQ(m->GetReelStrip(s.reel, s.stop), s.real) << "reel " << s.reel << " stop " << s.stop;
        EXPECT_EQ(d->GetReelStrip(s.reel, s.stop), s.dream) << "reel " << s.reel << " stop " << s.stop;
    }
    // The Bonus symbol only on reels 1, 3 and 5; the carpet once, on reel 5.
    for (auto* machine : {m, d})
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 64; ++i) {
                if (r == 1 || r == 3) {
                    EXPECT_NE(machine->GetReelStrip(r, i), B);
                }
                if (machine->GetReelStrip(r, i) == RC) {
                    EXPECT_TRUE(r == 4 && i == 21);
                }
            }
}

// --- lines ----------------------------------------------------------------------------------------------

class HemberlinLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(HemberlinLineTest, PaysAsThePayTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<HemberlinProbe>(), GetParam(), {1, 5}, 25);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, HemberlinLineTest,
    ::testing::Values(LinePayCase{"five wilds", {W, W, W, W, W}, 3000, W, 5},
                      LinePayCase{"two wilds then three Lornettes pay her five", {W, W, F1, F1, F1}, 400, F1, 5},
                      LinePayCase{"three wilds beat the Logo four", {W, W, W, Logo, Map}, 100, W, 3},
                      LinePayCase{"Lornette then four wilds", {F1, W, W, W, W}, 400, F1, 5},
                      LinePayCase{"two wilds before a scatter", {W, W, S, F1, F1}, 10, W, 2},
                      LinePayCase{"two wilds before a Bonus", {W, W, B, B, B}, 10, W, 2},
                      LinePayCase{"two wilds before the carpet", {W, W, RC, Logo, Logo}, 10, W, 2},
                      LinePayCase{"a scatter first pays nothing", {S, W, W, W, W}, 0, -1, 0},
                      LinePayCase{"a Bonus first pays nothing", {B, W, W, W, W}, 0, -1, 0},
                      LinePayCase{"the carpet first pays nothing", {RC, W, W, W, W}, 0, -1, 0},
                      LinePayCase{"two Dorvs", {M1, M1, Logo, Map, Map}, 5, M1, 2},
                      LinePayCase{"two Lornettes", {F1, W, Logo, Map, Map}, 3, F1, 2},
                      LinePayCase{"two Zirras pay nothing", {F2, F2, Logo, Map, Map}, 0, -1, 0},
                      LinePayCase{"four Tulvics", {M2, M2, W, M2, Logo}, 100, M2, 4},
                      LinePayCase{"three Blackmails", {Blackmail, Blackmail, Blackmail, Logo, Map}, 5, Blackmail, 3},
                      LinePayCase{"five Magazines", {Mag, Mag, Mag, Mag, Mag}, 200, Mag, 5},
                      LinePayCase{"four wilds and a Dorv tie: the Dorv five", {W, W, W, W, M1}, 500, M1, 5},
                      LinePayCase{"four wilds and a Logo: the wild four", {W, W, W, W, Logo}, 500, W, 4}),
    CaseNameOf<LinePayCase>);

TEST(VideoSlotHemberlinTest, ALinesWinTextNamesTheLine) {
    FiveReelVideoChecks::ExpectWinTextNamesTheLine<HemberlinProbe>(4, 25, {M1, M1, M1, M1, M1}, "Line 7 Paid:2,000");
}

// The line rule leaves the wild-win flag as it is, even for a win the wilds decide.
TEST(VideoSlotHemberlinTest, LineWinsNeverRaiseTheWildWinFlag) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HemberlinProbe>();
    m->SetBetAndLines(1, 25);
    m->ClearWildWinFlag();
    for (const HemberlinProbe::Stops& line : {HemberlinProbe::Stops{W, W, W, W, W}, HemberlinProbe::Stops{W, W, F1, F1, F1},
                                              HemberlinProbe::Stops{F1, W, W, W, W}}) {
        m->RunLine(line);
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_FALSE(m->WildWinFlag());
    }
}

// --- scatters --------------------------------------------------------------------------------------------

// Scatters anywhere at 1 credit on 25 lines: two pay nothing, three 3 total bets, four 15, five 70, six
// as five.
TEST(VideoSlotHemberlinTest, ScattersPayAnywhereAndSixPayAsFive) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HemberlinProbe>();
    m->SetBetAndLines(1, 25);
    m->MarkCarpetApplied();
    using Case = FiveReelVideoChecks::ScatterCase<HemberlinProbe::Window>;
    FiveReelVideoChecks::ExpectScattersPay(
        *m, S,
        {Case{2, {{{S, Logo, Map, Blackmail, Logo}, {Map, Disguise, Mag, Mag, Map}, {Logo, Blackmail, Disguise, S, Disguise}}}, 0},
         Case{3, {{{S, Logo, Map, Blackmail, Logo}, {Map, Disguise, S, Mag, Map}, {Logo, Blackmail, Disguise, S, Disguise}}}, 75},
         Case{4, {{{S, Logo, S, Blackmail, Logo}, {Map, Disguise, Mag, Mag, S}, {Logo, Blackmail, Disguise, S, Disguise}}}, 375},
         Case{5, {{{S, S, Map, Blackmail, Logo}, {Map, Disguise, S, S, Map}, {Logo, Blackmail, Disguise, S, Disguise}}}, 1750},
         Case{6, {{{S, S, Map, S, Logo}, {Map, Disguise, S, S, Map}, {Logo, Blackmail, Disguise, S, Disguise}}}, 1750}});
}

// --- fixed stops -----------------------------------------------------------------------------------------

// Real World stops 33, 49, 52, 60, 53 show
//   row 1: Wild Disguise Magazine Scatter Disguise
//   row 2: Bonus Magazine Disguise Dorv Scatter
//   row 3: Tulvic Blackmail Scatter Tulvic Logo
// Line 6 (1,1,2,3,3) Wild Disguise Disguise: three Disguises, 5; line 10 (1,1,2,1,1) Wild Disguise
// Disguise Scatter: 5; line 20 (1,2,1,2,1) Wild Magazine Magazine Dorv: three Magazines, 10; three
// scatters 3 x 25 = 75. Total 95 a credit.
// Dream World stops 17, 25, 14, 52, 27 show
//   row 1: Scatter Tulvic Map Magazine Bonus
//   row 2: Zirra Scatter Lornette Logo Logo
//   row 3: Wild Lornette Blackmail Scatter Wild
// Line 3 (3,3,3,3,3) Wild Lornette Blackmail: two Lornettes, 3; line 7 (3,3,2,1,1) Wild Lornette
// Lornette Magazine: three, 20; line 11 (3,3,2,3,3) Wild Lornette Lornette Scatter: 20; three scatters
// 75. Total 118 a credit.
TEST(VideoSlotHemberlinTest, FixedStopsPayTheirHandWorkedWinsInEachWorld) {
    using Case = FiveReelVideoChecks::FixedStopsCase<HemberlinProbe::Window>;
    FiveReelVideoChecks::ExpectFixedStopsPay<HemberlinProbe>(
        25,
        {Case{RealWorld,
              {33, 49, 52, 60, 53},
              {{{W, Disguise, Mag, S, Disguise}, {B, Mag, Disguise, M1, S}, {M2, Blackmail, S, M2, Logo}}},
              {{5, Disguise, 3, 5}, {9, Disguise, 3, 5}, {19, Mag, 3, 10}},
              75,
              95},
         Case{DreamWorld,
              {17, 25, 14, 52, 27},
              {{{S, M2, Map, Mag, B}, {F2, S, F1, Logo, Logo}, {W, F1, Blackmail, S, W}}},
              {{2, F1, 2, 3}, {6, F1, 3, 20}, {10, F1, 3, 20}},
              75,
              118}},
        true);
}

// --- the trigger and the developer outcomes ----------------------------------------------------------------

TEST(VideoSlotHemberlinTest, ABonusOnEachOfReelsOneThreeAndFiveTriggersTheRound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HemberlinProbe>();
    HemberlinProbe::Window w = Quiet;
    w[0][0] = B;
    w[1][2] = B;
    EXPECT_FALSE(m->Triggers()) << "reels 1 and 3 only";
    m->SetWindow(w);
    EXPECT_FALSE(m->Triggers());
    w[2][4] = B;
    m->SetWindow(w);
    EXPECT_TRUE(m->Triggers());
    w[2][4] = W;
    m->SetWindow(w);
    EXPECT_FALSE(m->Triggers()) << "a wild does not count";
}

// Outcome 2 stops the Bonus symbol (stop 3) on reels 1, 3 and 5; outcome 3 the carpet (stop 21) on reel
// 5; any other reel or outcome a random stop.
TEST(VideoSlotHemberlinTest, DeveloperOutcomesStopTheirTablesStops) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<HemberlinProbe>();
    m->SetForcedOutcome(2);
    EXPECT_EQ(m->TableStop(0), 3);
    EXPECT_EQ(m->TableStop(2), 3);
    EXPECT_EQ(m->TableStop(4), 3);
    m->SetForcedOutcome(3);
    EXPECT_EQ(m->TableStop(4), 21);
    m->ShowStops({m->TableStop(0), m->TableStop(1), m->TableStop(2), m->TableStop(3), 21});
    EXPECT_EQ(m->GetWindow()[0][4], RC);
    SeedRandom(5);
    const uint32_t expected = RandomUInt32() & 63;
    SeedRandom(5);
    m->SetForcedOutcome(4);
    EXPECT_EQ(m->TableStop(0), static_cast<int>(expected));
    m->SetForcedOutcome(2);
    m->ShowStops({3, 0, 3, 0, 3});
    EXPECT_TRUE(m->Triggers());
}

// --- messages and sounds ---------------------------------------------------------------------------------------

TEST(VideoSlotHemberlinTest, TheSpinMessageIsOneOfThirteenOneDrawASpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HemberlinProbe>();
    const char* const messages[13] = {"Good Luck",      "Hemberlin",           "Get the Shot",
                                      "I'm your biggest fan", "Tabloids",     "Front Page Material",
                                      "Gossip Column Credits", "Red Carpet",  "Premiere Night",
                                      "Good Luck",      "Good Luck",           "Good Luck",
                                      "Good Luck"};
    SeedRandom(2024);
    std::vector<uint32_t> draws;
    for (int i = 0; i < 30; ++i)
        draws.push_back(RandomUInt32() % 13);
    SeedRandom(2024);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(m->GetSpinMessage(), messages[draws[static_cast<size_t>(i)]]);
}

// The win sound: the voice line's draw first, every time; the largest sounded win decides (a Lornette
// line of 400 over a scatter of 45: her voice line k + 1 and the star; k of 8 and more the star award);
// equal amounts go to the earlier win; Blackmail and Logo wins are silent.
TEST(VideoSlotHemberlinTest, TheWinSoundIsTheLargestSoundedWinsAndACelebritySpeaks) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HemberlinProbe>();
    m->SetBetAndLines(1, 25);
    auto lineWin = [](int symbol, int amount) {
        WinRecord w;
        w.kind = WinKindPayline;
        w.symbols = {symbol};
        w.amount = amount;
        return w;
    };
    auto scatterWin = [](int amount) {
        WinRecord w;
        w.kind = WinKindScatterAnywhere;
        w.line = -1;
        w.symbols = {S};
        w.amount = amount;
        return w;
    };
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SeedRandom(seed);
        const uint32_t k = RandomUInt32() % 11;
        SeedRandom(seed);
        m->ClearWinList();
        m->AddWin(scatterWin(45));
        m->AddWin(lineWin(F1, 400));
        m->ClearOwnSounds();
        EXPECT_EQ(m->GetWinSoundName(), Sounds + "HemberlinLornette" + std::to_string(k + 1) + ".ogg");
        ASSERT_EQ(m->GetOwnSoundsPlayed().size(), 1u);
        EXPECT_EQ(m->GetOwnSoundsPlayed()[0],
                  k >= 8 ? VideoSlotHemberlin::SampleStarAward : VideoSlotHemberlin::SampleStar);
    }
    m->ClearWinList();
    m->AddWin(scatterWin(50));
    m->AddWin(lineWin(Map, 50));
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "HemberlinScatter.ogg") << "the earlier of equal wins";
    m->ClearWinList();
    m->AddWin(lineWin(Logo, 75));
    m->AddWin(lineWin(Blackmail, 75));
    EXPECT_EQ(m->GetWinSoundName(), "");
    m->ClearWinList();
    m->AddWin(lineWin(Logo, 750));
    m->AddWin(lineWin(Disguise, 5));
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "HemberlinDisguise.ogg");
    m->ClearWinList();
    m->AddWin(lineWin(W, 100));
    m->AddWin(lineWin(Mag, 10));
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "HemberlinWild.ogg");
    // A draw is made even with no win.
    m->ClearWinList();
    SeedRandom(77);
    RandomUInt32();
    const uint32_t next = RandomUInt32();
    SeedRandom(77);
    EXPECT_EQ(m->GetWinSoundName(), "");
    EXPECT_EQ(RandomUInt32(), next);
}

// Small wins take the five counter loops, never one twice in a row; 25 and 100 total bets the small and
// large jackpot loops and stingers.
TEST(VideoSlotHemberlinTest, TheCounterLoopNeverRepeatsAndTheJackpotTiers) {
    FiveReelVideoChecks::CounterStingerTiers tiers;
    tiers.sound = Sounds + "Hemberlin";
    tiers.counterLoops = 5;
    tiers.counterMs = 500.0;
    tiers.smallMs = 425.0;
    tiers.largeMs = 428.0;
    FiveReelVideoChecks::ExpectCounterLoopNeverRepeats<HemberlinProbe>(25, tiers);
}

TEST(VideoSlotHemberlinTest, TheCreditCounterLoopsItsFirstLoopWithTheStinger) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HemberlinProbe>();
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().loopLength, 500.0);
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + "HemberlinStinger.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "HemberlinCounterLoop1.ogg");
}

// --- payback ---------------------------------------------------------------------------------------------

// The exact payback agrees with the walk of the first eight stops of every reel, in both worlds: the
// tables' lines and scatters, and the celebrities of a carpet those stops roll out.
TEST(VideoSlotHemberlinTest, TheExactPaybackAgreesWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactFigureAgreesWithAPartialWalk<HemberlinProbe>(
        1, 25, [](HemberlinProbe& m, int stops) {
            std::vector<std::vector<bool>> kept(5, std::vector<bool>(static_cast<size_t>(m.GetStripLength()), false));
            for (std::vector<bool>& reel : kept)
                std::fill(reel.begin(), reel.begin() + stops, true);
            return VideoSlotHemberlin::ExactBaseGame(m, 1, 25, kept);
        });
}

// The base game's figure is the one of no carpet out: the walk of kept stops (reel 5 on a RedCarpet in
// each row and on a stop without one) agrees with the exact payback, the carpet those stops roll out
// and its celebrities included.
TEST(VideoSlotHemberlinTest, TheBaseGameFigureHoldsTheCarpetTheStopsRollOut) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAWalkOfKeptStops<HemberlinProbe>(
        1, 25, {{{{3, 15, 38, 45}}, {{10, 17, 24, 41}}, {{19, 20, 21, 53}}}}, nullptr, nullptr,
        [](HemberlinProbe& m, const std::vector<std::vector<bool>>& kept) {
            return VideoSlotHemberlin::ExactBaseGame(m, 1, 25, kept);
        });
}

// However long the session, the log of the voice files the tests read keeps only the latest ones (no
// clearing that empties it now and then).
TEST(VideoSlotHemberlinTest, ALongSessionKeepsTheVoiceLogBounded) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HemberlinProbe>();
    ASSERT_TRUE(driver.Load());
    std::unique_ptr<VarnixSample> voice;
    ExpectBoundedLog<std::string>([&](size_t i) { m->PlayVoice(voice, "Voice" + std::to_string(i) + ".ogg"); },
                                  [&]() -> const std::vector<std::string>& { return m->GetVoicesPlayed(); });
    EXPECT_EQ(m->GetVoicesPlayed().back(),
              "Voice" + std::to_string(3 * PlayedSoundLog<std::string>::DefaultCapacity - 1) + ".ogg");
}
