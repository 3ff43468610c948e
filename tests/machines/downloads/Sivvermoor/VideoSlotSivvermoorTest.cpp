// VideoSlotSivvermoor without a window: its roles and names, line pays against the pay table worked by
// hand, a window of fixed stops per money world, the two triggers, the developer outcomes, the spin
// message, the sounds of the reels and of the wins, the stinger, and the exact payback.
#include "machines/downloads/Sivvermoor/VideoSlotSivvermoor.h"

#include "engine/VarnixRandom.h"
#include "progress/StatsRecordLayouts.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Sivvermoor/SivvermoorProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace SivvermoorTesting;

namespace {

constexpr int Bailiff = 0, Cuffs = 1, Court = 2, Evidence = 3, Judge = 4, Book = 5, Logo = 6, Vulture = 7, B = 8,
              S = 9, W = 10;
const std::string Sounds = "../../Slots/Downloads/Downloads10/Sivvermoor/Sounds/";

} // namespace

TEST(VideoSlotSivvermoorTest, LayoutRolesAndNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SivvermoorProbe>();
    EXPECT_EQ(m->GetGameId(), 259);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotSivvermoor");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(GetStatsRecordSize(259), VideoSlotSivvermoor::StatsRecordSize);
    EXPECT_EQ(VideoSlotSivvermoor::StatsRecordSize, 112);
    for (int s = 0; s < 11; ++s) {
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        EXPECT_EQ(m->IsWild(s), s == W);
        EXPECT_EQ(m->IsScatter(s), s == S);
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == S);
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == B);
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), S);
    EXPECT_EQ(m->GetInGameBonusSymbol(), S);
    EXPECT_EQ(m->GetBonusGameSymbol(), B);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    // The reset: the jury idle, no counter loop played yet.
    EXPECT_EQ(m->GetJuryState(), VideoSlotSivvermoor::JuryIdle);
    EXPECT_EQ(m->GetLastCounterLoop(), -1);
    EXPECT_FALSE(m->IsOverlayOn());
    EXPECT_EQ(m->GetSoundName(0), Sounds + "YarbelIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), Sounds + "YarbelLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), Sounds + "YarbelReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "YarbelStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), Sounds + "YarbelWild.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(B), Sounds + "YarbelBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(S), Sounds + "YarbelScatter.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(W), "");
}

// Stops typed from the strip tables: each world loads its own set (17 stops differ).
TEST(VideoSlotSivvermoorTest, EachWorldLoadsItsOwnStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = driver.Start<SivvermoorProbe>();
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* d = dream.Start<SivvermoorProbe>();
    struct Stop {
        int reel, stop, real, dream;
    };
    for (const Stop& s : {Stop{0, 6, Vulture, W}, Stop{0, 9, Court, Vulture}, Stop{2, 51, W, Book}, Stop{3, 43, Bailiff, S},
                          Stop{4, 29, Evidence, B}, Stop{4, 63, Cuffs, W}, Stop{0, 3, B, B}, Stop{4, 34, W, W},
                          Stop{1, 8, S, S}}) {
        EXPECT_EQ(m->GetReelStrip(s.reel, s.stop), s.real) << "reel " << s.reel << " stop " << s.stop;
        EXPECT_EQ(d->GetReelStrip(s.reel, s.stop), s.dream) << "reel " << s.reel << " stop " << s.stop;
    }
    int differ = 0;
    for (int reel = 0; reel < 5; ++reel)
        for (int stop = 0; stop < 64; ++stop)
            differ += m->GetReelStrip(reel, stop) != d->GetReelStrip(reel, stop);
    EXPECT_EQ(differ, 17);
}

class SivvermoorLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(SivvermoorLineTest, PaysAsThePayTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<SivvermoorProbe>(), GetParam(), {1, 3, 5}, 25);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SivvermoorLineTest,
    ::testing::Values(
        LinePayCase{"FiveWilds", {W, W, W, W, W}, 4500, W, 5},
        // The wild alone pays 2, the logo's two 5: the logo's.
        LinePayCase{"WildLogoThenOthers", {W, Logo, Judge, Book, Vulture}, 5, Logo, 2},
        // The run stops at the Bonus symbol: two wilds pay 10.
        LinePayCase{"WildWildBonus", {W, W, B, Judge, Judge}, 10, W, 2},
        LinePayCase{"WildScatter", {W, S, S, Judge, Judge}, 2, W, 1},
        // A Scatter first: only further Scatters follow it, and they pay nothing.
        LinePayCase{"ScatterThenWilds", {S, W, W, W, W}, 0, -1, 0},
        LinePayCase{"FiveScatters", {S, S, S, S, S}, 0, -1, 0},
        LinePayCase{"FiveBonusSymbols", {B, B, B, B, B}, 0, -1, 0},
        LinePayCase{"SingleLogo", {Logo, Judge, Book, Vulture, Bailiff}, 2, Logo, 1},
        LinePayCase{"TwoHandcuffs", {Cuffs, Cuffs, Judge, Book, Vulture}, 2, Cuffs, 2},
        LinePayCase{"TwoJudgesPayNothing", {Judge, Judge, Book, Vulture, Bailiff}, 0, -1, 0},
        // Four wilds (400) beat five court logos (150).
        LinePayCase{"FourWildsAndACourtLogo", {W, W, W, W, Court}, 400, W, 4},
        // Three wilds (100) tie with nothing; four judges through them pay 100: the tie goes to the judge.
        LinePayCase{"ThreeWildsThenJudge", {W, W, W, Judge, Book}, 100, Judge, 4},
        LinePayCase{"FiveJudges", {Judge, Judge, Judge, Judge, Judge}, 500, Judge, 5},
        LinePayCase{"FourEvidenceThroughAWild", {Evidence, W, Evidence, Evidence, Book}, 50, Evidence, 4},
        LinePayCase{"ThreeVultures", {Vulture, Vulture, Vulture, Judge, Vulture}, 15, Vulture, 3},
        LinePayCase{"FiveLawBooks", {Book, Book, Book, Book, Book}, 250, Book, 5},
        LinePayCase{"ThreeBailiffs", {Bailiff, Bailiff, W, Judge, Judge}, 5, Bailiff, 3}),
    CaseNameOf<LinePayCase>);

TEST(VideoSlotSivvermoorTest, TheWinTextNamesTheLine) {
    FiveReelVideoChecks::ExpectWinTextNamesTheLine<SivvermoorProbe>(5, 25, {W, W, W, W, W}, "Line 7 Paid:22,500");
}

// Scatters never pay: from two to five in view the win list stays empty.
TEST(VideoSlotSivvermoorTest, ScattersPayNothing) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SivvermoorProbe>();
    m->SetBetAndLines(2, 25);
    for (int n = 2; n <= 5; ++n) {
        SivvermoorProbe::Window w = Quiet;
        for (int r = 0; r < n; ++r)
            w[1][static_cast<size_t>(r)] = S;
        m->SetWindow(w);
        EXPECT_EQ(m->RunEvaluation(), 0) << n;
        EXPECT_TRUE(m->GetWins().empty()) << n;
    }
}

// Stops chosen on each world's strips (the strip index in row 1) and their wins worked by hand from the
// tables at 25 lines (line numbers from 1):
//   Real World, stops 14, 49, 20, 14, 33:
//     row 1: Evidence Cuffs    Vulture Evidence Bailiff
//     row 2: Judge    Evidence Bailiff Judge    Wild
//     row 3: Wild     Wild     Wild    Wild     CourtLogo
//     line 3 four wilds 400 (the five logos' run would pay 150); line 4 three Evidence 20; line 5 the wild
//     alone 2; line 7 two wilds 10; line 11 W W Bailiff W: four Bailiffs 25; line 13 Judge then four wilds:
//     five Judges 500; line 15 the wild 2; line 17 W Cuffs W: three Cuffs 5; line 21 W Evidence W: three
//     Evidence 20; line 22 Evidence and three wilds: four Evidence 50; line 23 W Cuffs: two Cuffs 2.
//     Together 1036.
//   Dream World, stops 4, 24, 20, 24, 20:
//     row 1: Vulture Vulture Vulture Vulture CourtLogo
//     row 2: CourtLogo LawBook Bailiff Evidence Bailiff
//     row 3: Wild    Wild    Wild    Wild    Wild
//     line 2 four Vultures 50; line 3 five wilds 4500; line 5 the wild 2; line 7 two wilds 10; line 11
//     W W Bailiff W W: five Bailiffs 100; line 13 CourtLogo and three wilds: four logos 40; line 15 the wild
//     2; line 16 Vulture W Vulture W: four Vultures 50; line 17 W Vulture W Vulture W: five Vultures 200;
//     line 21 W LawBook W: three Law books 20; line 22 Vulture and three wilds: four 50; line 23 W and three
//     Vultures: five 200. Together 5224.
TEST(VideoSlotSivvermoorTest, FixedStopsPayWhatTheTablesSay) {
    struct Line {
        int line, symbol, count;
        int64_t amount;
    };
    struct Case {
        int world;
        SivvermoorProbe::Stops stops;
        SivvermoorProbe::Window window;
        std::vector<Line> lines;
        int64_t total;
    };
    const std::vector<Case> cases = {
        {RealWorld,
         {14, 49, 20, 14, 33},
         {{{Evidence, Cuffs, Vulture, Evidence, Bailiff}, {Judge, Evidence, Bailiff, Judge, W}, {W, W, W, W, Court}}},
         {{2, W, 4, 400}, {3, Evidence, 3, 20}, {4, W, 1, 2}, {6, W, 2, 10}, {10, Bailiff, 4, 25}, {12, Judge, 5, 500},
          {14, W, 1, 2}, {16, Cuffs, 3, 5}, {20, Evidence, 3, 20}, {21, Evidence, 4, 50}, {22, Cuffs, 2, 2}},
         1036},
        {DreamWorld,
         {4, 24, 20, 24, 20},
         {{{Vulture, Vulture, Vulture, Vulture, Court}, {Court, Book, Bailiff, Evidence, Bailiff}, {W, W, W, W, W}}},
         {{1, Vulture, 4, 50}, {2, W, 5, 4500}, {4, W, 1, 2}, {6, W, 2, 10}, {10, Bailiff, 5, 100}, {12, Court, 4, 40},
          {14, W, 1, 2}, {15, Vulture, 4, 50}, {16, Vulture, 5, 200}, {20, Book, 3, 20}, {21, Vulture, 4, 50},
          {22, Vulture, 5, 200}},
         5224},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(c.world));
        auto* m = driver.Start<SivvermoorProbe>();
        for (int bet : {1, 4}) {
            m->ShowStops(c.stops);
            EXPECT_EQ(m->GetWindow(), c.window);
            m->SetBetAndLines(bet, 25);
            EXPECT_EQ(m->RunEvaluation(), c.total * bet);
            ASSERT_EQ(m->GetWins().size(), c.lines.size());
            for (size_t k = 0; k < c.lines.size(); ++k) {
                const WinRecord& win = m->GetWins()[k];
                EXPECT_EQ(win.line, c.lines[k].line) << k;
                EXPECT_EQ(win.symbols.at(0), c.lines[k].symbol) << k;
                EXPECT_EQ(win.count, c.lines[k].count) << k;
                EXPECT_EQ(win.amount, c.lines[k].amount * bet) << k;
            }
            const int stops[5] = {c.stops[0], c.stops[1], c.stops[2], c.stops[3], c.stops[4]};
            EXPECT_EQ(m->EvaluateStops(stops, bet, 25), c.total * bet);
            EXPECT_FALSE(m->CheckBonusGameTrigger());
            EXPECT_FALSE(m->CheckInGameBonusTrigger());
        }
    }
}

// Exactly three Bonus symbols open the jury (over three Scatters); three or more Scatters the gavel.
TEST(VideoSlotSivvermoorTest, TheTriggersCountTheirSymbolsInView) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SivvermoorProbe>();
    m->SetBetAndLines(1, 25);
    struct TriggerCase {
        const char* name;
        SivvermoorProbe::Window window;
        bool bonus, gavel;
    };
    SivvermoorProbe::Window both = BonusInView();
    both[0][0] = both[0][1] = both[0][2] = S;
    SivvermoorProbe::Window twoBonus = Quiet;
    twoBonus[1][0] = twoBonus[1][2] = B;
    SivvermoorProbe::Window wildForBonus = BonusInView();
    wildForBonus[2][4] = W;
    // The strips never show more than three (reels 1, 3 and 5, one each); a set window does.
    SivvermoorProbe::Window fourBonus = BonusInView();
    fourBonus[0][0] = B;
    SivvermoorProbe::Window fourOnFourReels = BonusInView();
    fourOnFourReels[1][1] = B;
    SivvermoorProbe::Window fiveBonus = fourBonus;
    fiveBonus[0][2] = B;
    SivvermoorProbe::Window twoScatters = Quiet;
    twoScatters[0][0] = twoScatters[2][3] = S;
    for (const TriggerCase& c : {TriggerCase{"three Bonus", BonusInView(), true, false},
                                 TriggerCase{"both", both, true, true},
                                 TriggerCase{"two Bonus", twoBonus, false, false},
                                 TriggerCase{"four Bonus, two on reel 1", fourBonus, false, false},
                                 TriggerCase{"four Bonus on four reels", fourOnFourReels, false, false},
                                 TriggerCase{"five Bonus", fiveBonus, false, false},
                                 TriggerCase{"a wild for the third Bonus", wildForBonus, false, false},
                                 TriggerCase{"two scatters", twoScatters, false, false},
                                 TriggerCase{"three scatters", ScattersInView(3), false, true},
                                 TriggerCase{"five scatters", ScattersInView(5), false, true}}) {
        SCOPED_TRACE(c.name);
        m->SetWindow(c.window);
        EXPECT_EQ(m->CheckBonusGameTrigger(), c.bonus);
        EXPECT_EQ(m->CheckInGameBonusTrigger(), c.gavel);
    }
}

// No stop of either world's strips shows more than three Bonus symbols: none on reels 2 and 4, at most one
// in the three rows of reels 1, 3 and 5. Stopped on three, the jury opens.
TEST(VideoSlotSivvermoorTest, TheStripsShowAtMostThreeBonusSymbols) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SivvermoorProbe>();
    for (int world = 0; world < V::WorldCount; ++world) {
        SCOPED_TRACE(world);
        std::vector<int> threeAt;
        for (int reel = 0; reel < 5; ++reel) {
            int most = 0;
            for (int stop = 0; stop < V::StripLength; ++stop) {
                int shown = 0;
                for (int row = 0; row < 3; ++row)
                    shown += V::Strips[world][reel][(stop + row) % V::StripLength] == B ? 1 : 0;
                most = std::max(most, shown);
                if (shown == 1 && static_cast<int>(threeAt.size()) == reel) threeAt.push_back(stop);
            }
            EXPECT_EQ(most, reel % 2 == 0 ? 1 : 0) << "reel " << reel + 1;
            if (static_cast<int>(threeAt.size()) == reel) threeAt.push_back(0);
        }
        m->SetMoneyWorldFlag(world == 0 ? RealWorld : DreamWorld);
        m->LoadReelStrips();
        m->ShowStops({threeAt[0], threeAt[1], threeAt[2], threeAt[3], threeAt[4]});
        EXPECT_EQ(m->CountSymbolOnReels(B, false), 3);
        EXPECT_TRUE(m->CheckBonusGameTrigger());
    }
}

// With three Bonus symbols and three Scatters the reels' stop opens the jury only. (The strips never
// show both: a reel with the Bonus symbol holds no Scatter within three stops of it.)
TEST(VideoSlotSivvermoorTest, TheJuryWinsOverTheGavel) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SivvermoorProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    SivvermoorProbe::Window both = BonusInView();
    both[0][1] = both[0][3] = both[1][1] = S;
    m->SetWindow(both);
    m->SetPhase(PhaseSpinning);
    m->OnReelsStopped();
    EXPECT_EQ(m->Phase(), PhaseBonusGameTriggered);
    for (int i = 0; i < 400 && m->Phase() == PhaseBonusGameTriggered; ++i)
        driver.Frame();
    EXPECT_EQ(m->GetScreen(), ScreenBonusGame);
    EXPECT_NE(m->GetJuryState(), VideoSlotSivvermoor::JuryIdle);
    EXPECT_FALSE(m->IsGavelRunning());
}

// The developer outcomes: the table's stops, a random stop (the low six bits of one draw) elsewhere.
TEST(VideoSlotSivvermoorTest, DeveloperOutcomesStopWhereTheTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SivvermoorProbe>();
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

// "Good Luck", one draw of the generator a spin.
TEST(VideoSlotSivvermoorTest, TheSpinMessageTakesOneDraw) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SivvermoorProbe>();
    SeedRandom(31);
    RandomUInt32();
    const uint32_t next = RandomUInt32();
    SeedRandom(31);
    EXPECT_EQ(m->GetSpinMessage(), "Good Luck");
    EXPECT_EQ(RandomUInt32(), next);
}

// The Bonus symbols' landing sounds: reel 1's, then reel 3's while reel 1 shows one, then reel 5's while
// both do.
TEST(VideoSlotSivvermoorTest, BonusLandingsSoundInTurn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SivvermoorProbe>();
    auto land = [m](const SivvermoorProbe::Window& window) {
        m->SetWindow(window);
        m->ClearSounds();
        for (int r = 0; r < 5; ++r)
            m->StopReel(r);
        return m->GetSoundsPlayed();
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(land(BonusInView()), (V{"YarbelBonusTrig1.ogg", "YarbelBonusTrig2.ogg", "YarbelBonusTrig3.ogg"}));
    SivvermoorProbe::Window noFirst = BonusInView();
    noFirst[2][0] = Judge;
    EXPECT_EQ(land(noFirst), V{});
    SivvermoorProbe::Window noMiddle = BonusInView();
    noMiddle[2][2] = Judge;
    EXPECT_EQ(land(noMiddle), V{"YarbelBonusTrig1.ogg"});
    EXPECT_EQ(land(Quiet), V{});
}

// The win sound: the largest win with a sound (the first of equal ones); the handcuffs have none.
TEST(VideoSlotSivvermoorTest, TheWinSoundIsTheLargestSoundedWins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SivvermoorProbe>();
    m->SetBetAndLines(1, 25);
    auto soundOf = [m](const SivvermoorProbe::Window& window) {
        m->SetWindow(window);
        m->RunEvaluation();
        return m->GetWinSoundName();
    };
    EXPECT_EQ(soundOf({{Quiet[0], {Judge, Judge, Judge, Book, Vulture}, Quiet[2]}}), Sounds + "YarbelJudge.ogg");
    // Two handcuffs on line 1 pay 2 but have no sound.
    EXPECT_EQ(soundOf({{Quiet[0], {Cuffs, Cuffs, Judge, Book, Vulture}, Quiet[2]}}), "");
    EXPECT_EQ(soundOf({{Quiet[0], {W, W, W, W, W}, Quiet[2]}}), Sounds + "YarbelWild.ogg");
    EXPECT_EQ(soundOf(Quiet), "");
}

// The counter loops of small wins never repeat, with their own stinger at 504 ms; 25 and 100 total bets
// take the small and large loops at 500 and 600 ms.
TEST(VideoSlotSivvermoorTest, TheCounterLoopNeverRepeats) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SivvermoorProbe>();
    m->SetBetAndLines(1, 25);
    SeedRandom(4242);
    int last = -1;
    for (int spin = 0; spin < 40; ++spin) {
        m->SetPendingWin(60);
        m->PlayWinStinger();
        const int loop = m->GetLastCounterLoop();
        ASSERT_GE(loop, 0);
        ASSERT_LT(loop, 3);
        EXPECT_NE(loop, last);
        EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "YarbelCounterLoop" + std::to_string(loop + 1) + ".ogg");
        EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + "YarbelCounterLoopStinger.ogg");
        EXPECT_EQ(m->GetCreditCounter().loopLength, 504.0);
        EXPECT_TRUE(m->GetCreditCounter().playEndSound);
        last = loop;
    }
    m->SetPendingWin(25 * 25);
    m->PlayWinStinger();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "YarbelSmallJackLoop.ogg");
    EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + "YarbelSmallJackStinger.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopLength, 500.0);
    m->SetPendingWin(100 * 25);
    m->PlayWinStinger();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "YarbelLargeJackLoop.ogg");
    EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + "YarbelLargeJackStinger.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopLength, 600.0);
}

// The exact payback's tables cut to the first eight stops of every reel agree to the credit with the
// walk of those 8^5 combinations through the machine's own evaluation, in both worlds.
TEST(VideoSlotSivvermoorTest, ExactPaybackAgreesWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<SivvermoorProbe>(2, 25);
}

TEST(VideoSlotSivvermoorTest, LoadingTakesOneStagePerFrame) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<SivvermoorProbe>();
}
