// VideoSlotDulgarth without a window: its roles, strips and names, line and scatter pays against the
// pay table worked by hand, a window of fixed stops per money world, the quiz trigger (a bonus symbol
// on each of reels 2, 3 and 4), the spin message, the developer stops, the win sounds and the
// counter loops.
#include "machines/downloads/Dulgarth/VideoSlotDulgarth.h"

#include "engine/VarnixRandom.h"
#include "machines/shared/ExactPayback.h"
#include "progress/StatsRecordLayouts.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/TestCaseName.h"
#include "machines/downloads/Dulgarth/DulgarthProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

namespace {

constexpr int B = 0, Cap = 1, Con = 2, Bulb = 3, Logo = 4, Mic = 5, Money = 6, QM = 7, S = 8, W = 9;
const std::string Sounds = "../../Slots/Downloads/Downloads09/Dulgarth/Sounds/";

} // namespace

TEST(VideoSlotDulgarthTest, LayoutRolesAndName) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DulgarthProbe>();
    EXPECT_EQ(m->GetGameId(), 214);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotDulgarth");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(GetStatsRecordSize(214), 312);
    EXPECT_EQ(VideoSlotDulgarth::StatsRecordSize, GetStatsRecordSize(214));
    EXPECT_EQ(m->GetQuizState(), VideoSlotDulgarth::QuizOver);
    EXPECT_EQ(m->GetLastCounterLoop(), -1);
    for (int s = 0; s < 10; ++s) {
        EXPECT_EQ(m->IsWild(s), s == W) << s;
        EXPECT_EQ(m->IsScatter(s), s == S) << s;
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == B) << s;
        EXPECT_FALSE(m->IsFreeSpinSymbol(s)) << s;
        EXPECT_FALSE(m->IsInGameBonusSymbol(s)) << s;
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), S);
    EXPECT_EQ(m->GetBonusGameSymbol(), B);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    EXPECT_EQ(m->GetSoundName(0), Sounds + "DulgarthIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), Sounds + "DulgarthLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), Sounds + "DulgarthReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "DulgarthStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), Sounds + "DulgarthWild.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(B), Sounds + "DulgarthBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(S), "");
}

// The bonus symbol stands on reels 2 to 4 only, at stop 0 of each in both worlds; a few stops of
// each world's table, the Dream World's extra wilds among them.
TEST(VideoSlotDulgarthTest, TheStripsOfBothWorlds) {
    struct Stop {
        int reel, stop, real, dream;
    };
    const Stop stops[] = {{0, 0, Mic, Mic},  {0, 21, Money, W}, {0, 33, W, W},        {1, 26, QM, W},
                          {2, 21, Money, W}, {2, 33, W, B},     {2, 38, B, B},        {2, 41, QM, W},
                          {2, 45, Cap, W},   {3, 4, Money, W},  {3, 19, QM, Cap},     {3, 20, Cap, W},
                          {4, 14, Cap, W},   {4, 38, Con, Con}, {4, 63, Money, Money}};
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<DulgarthProbe>();
        for (int r = 0; r < 5; ++r) {
            int bonus = 0;
            for (int i = 0; i < 64; ++i)
                bonus += m->GetReelStrip(r, i) == B;
            EXPECT_EQ(bonus > 0, r >= 1 && r <= 3) << r;
            if (r >= 1 && r <= 3) {
                EXPECT_EQ(m->GetReelStrip(r, 0), B) << r;
            }
        }
        for (const Stop& s : stops)
            EXPECT_EQ(m->GetReelStrip(s.reel, s.stop), world == RealWorld ? s.real : s.dream)
                << s.reel << "/" << s.stop;
    }
}

class DulgarthLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(DulgarthLineTest, PaysAsThePayTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<DulgarthProbe>(), GetParam(), {1, 3, 5}, 20);
}

INSTANTIATE_TEST_SUITE_P(Lines, DulgarthLineTest,
                         ::testing::Values(
                             // The run takes the Cap and counts five (150); the three wilds alone would pay 100.
                             LinePayCase{"WildWildWildCapCap", {W, W, W, Cap, Cap}, 150, Cap, 5},
                             // The run stops at the scatter: the two wilds pay as two wilds.
                             LinePayCase{"WildWildScatter", {W, W, S, Cap, Cap}, 10, W, 2},
                             // A wild inside a run is not a leading wild.
                             LinePayCase{"LogoWildLogoCapCap", {Logo, W, Logo, Cap, Cap}, 50, Logo, 3},
                             // The bonus row pays nothing and a wild does not extend a bonus run.
                             LinePayCase{"BonusWildCaps", {B, W, Cap, Cap, Cap}, 0, -1, 0},
                             LinePayCase{"WildThenBonus", {W, B, B, Cap, Cap}, 0, -1, 0},
                             LinePayCase{"WildWildBonus", {W, W, B, Logo, Logo}, 10, W, 2},
                             LinePayCase{"ScatterFirst", {S, W, W, W, W}, 0, -1, 0},
                             LinePayCase{"FiveWilds", {W, W, W, W, W}, 3000, W, 5},
                             // Four wilds (500) pay more than five Caps (150).
                             LinePayCase{"FourWildsAndCap", {W, W, W, W, Cap}, 500, W, 4},
                             // Three wilds (100) against four Contestants (100): the tie goes to the Contestant.
                             LinePayCase{"TieGoesToTheSymbol", {W, W, W, Con, QM}, 100, Con, 4},
                             LinePayCase{"TwoLogos", {Logo, Logo, Cap, Mic, Mic}, 5, Logo, 2},
                             LinePayCase{"TwoContestants", {Con, Con, QM, Mic, Mic}, 3, Con, 2},
                             LinePayCase{"TwoCapsPayNothing", {Cap, Cap, QM, Mic, Mic}, 0, -1, 0},
                             LinePayCase{"FourMicrophones", {Mic, W, Mic, Mic, Money}, 50, Mic, 4},
                             LinePayCase{"FiveLightbulbs", {Bulb, Bulb, Bulb, Bulb, Bulb}, 350, Bulb, 5},
                             LinePayCase{"ThreeMoney", {Money, Money, W, Cap, Cap}, 10, Money, 3},
                             LinePayCase{"FourQuestionMarks", {QM, QM, QM, QM, Con}, 20, QM, 4},
                             LinePayCase{"OneWildPaysNothing", {W, Cap, Con, Con, Con}, 0, -1, 0}),
                         CaseNameOf<LinePayCase>);

TEST(VideoSlotDulgarthTest, TheWinTextNamesTheLine) {
    FiveReelVideoChecks::ExpectWinTextNamesTheLine<DulgarthProbe>(5, 20, {Logo, Logo, Logo, Logo, Logo},
                                                                  "Line 7 Paid:2,500");
}

// Scatters anywhere: 3, 4 and 5 or more pay 5, 20 and 100 times the total bet; six and seven pay as
// five; two pay nothing.
TEST(VideoSlotDulgarthTest, ScattersPayTimesTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DulgarthProbe>();
    m->SetBetAndLines(1, 20); // total bet 20
    FiveReelVideoChecks::ExpectScattersPay<DulgarthProbe>(
        *m, S,
        {
            {2, {{{S, Cap, Mic, Cap, S}, {Mic, QM, Cap, QM, Mic}, {Cap, Mic, QM, Mic, Cap}}}, 0},
            {3, {{{S, Cap, Mic, Cap, S}, {Mic, QM, S, QM, Mic}, {Cap, Mic, QM, Mic, Cap}}}, 100},
            {4, {{{S, Cap, Mic, S, S}, {Mic, QM, S, QM, Mic}, {Cap, Mic, QM, Mic, Cap}}}, 400},
            {5, {{{S, S, Mic, S, S}, {Mic, QM, S, QM, Mic}, {Cap, Mic, QM, Mic, Cap}}}, 2000},
            {6, {{{S, S, Mic, S, S}, {Mic, QM, S, QM, S}, {Cap, Mic, QM, Mic, Cap}}}, 2000},
            {7, {{{S, S, Mic, S, S}, {Mic, QM, S, QM, S}, {S, Mic, QM, Mic, Cap}}}, 2000},
        });
}

// Stops chosen on each world's strips (the strip index in row 1), the window they show and its wins
// worked out by hand from the tables at 20 lines and 1 credit a line.
//   Real World, stops 53, 42, 58, 32, 54:
//     row 1: QuestionMark Money      Microphone Contestant Scatter
//     row 2: Scatter      Contestant Contestant Wild       Contestant
//     row 3: Contestant   Microphone Scatter    Microphone Money
//     line 5 (3,2,1,2,3) Contestant Contestant Microphone: two Contestants 3;
//     line 15 (3,2,2,2,3) Contestant Contestant Contestant Wild Money: four Contestants 100;
//     three scatters 5 x 20 = 100. Together 203.
//   Dream World, stops 19, 26, 52, 36, 16 (the wild at reel 2 stop 26 is the Dream World's):
//     row 1: QuestionMark Wild       Money        Logo    Contestant
//     row 2: Cap          Cap        QuestionMark Cap     Scatter
//     row 3: Wild         Lightbulb  Scatter      Scatter Microphone
//     line 6 (1,1,2,3,3) QuestionMark Wild QuestionMark Scatter: three QuestionMarks 5;
//     line 10 (1,1,2,1,1) QuestionMark Wild QuestionMark Logo: three QuestionMarks 5;
//     line 17 (3,1,3,1,3) Wild Wild Scatter: two wilds 10; three scatters 100. Together 120.
TEST(VideoSlotDulgarthTest, FixedStopsPayWhatTheTablesSay) {
    FiveReelVideoChecks::ExpectFixedStopsPay<DulgarthProbe>(
        20,
        {
            {RealWorld,
             {53, 42, 58, 32, 54},
             {{{QM, Money, Mic, Con, S}, {S, Con, Con, W, Con}, {Con, Mic, S, Mic, Money}}},
             {{4, Con, 2, 3}, {14, Con, 4, 100}},
             100,
             203},
            {DreamWorld,
             {19, 26, 52, 36, 16},
             {{{QM, W, Money, Logo, Con}, {Cap, Cap, QM, Cap, S}, {W, Bulb, S, S, Mic}}},
             {{5, QM, 3, 5}, {9, QM, 3, 5}, {16, W, 2, 10}},
             100,
             120},
        },
        true);
}

struct DulgarthTriggerCase {
    const char* name;
    DulgarthProbe::Window window;
    bool triggers;
};

inline void PrintTo(const DulgarthTriggerCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class DulgarthTriggerTest : public ::testing::TestWithParam<DulgarthTriggerCase> {};

TEST_P(DulgarthTriggerTest, ABonusSymbolOnReelsTwoThreeAndFourStartsTheQuiz) {
    const DulgarthTriggerCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DulgarthProbe>();
    m->SetBetAndLines(1, 1); // lines played do not matter
    m->SetWindow(c.window);
    EXPECT_EQ(m->CheckBonusGameTrigger(), c.triggers);
    EXPECT_TRUE(m->GetWins().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, DulgarthTriggerTest,
    ::testing::Values(
        DulgarthTriggerCase{
            "MiddleRow", {{{Cap, Mic, QM, Cap, Mic}, {Cap, B, B, B, Mic}, {Mic, Cap, Mic, QM, Cap}}}, true},
        DulgarthTriggerCase{
            "AnyRows", {{{Cap, B, QM, Cap, Mic}, {Cap, Mic, Cap, QM, Mic}, {Mic, Cap, B, B, Cap}}}, true},
        DulgarthTriggerCase{
            "ReelsOneToThree", {{{B, B, B, Cap, Mic}, {Cap, Mic, Cap, QM, Mic}, {Mic, Cap, QM, Mic, Cap}}}, false},
        DulgarthTriggerCase{
            "ReelsTwoAndThree", {{{Cap, B, B, Cap, Mic}, {Cap, Mic, Cap, QM, Mic}, {Mic, Cap, QM, Mic, Cap}}}, false},
        DulgarthTriggerCase{
            "ReelsThreeToFive", {{{Cap, Mic, B, B, B}, {Cap, Mic, Cap, QM, Mic}, {Mic, Cap, QM, Mic, Cap}}}, false},
        // A wild never stands in for the bonus symbol.
        DulgarthTriggerCase{
            "WildOnReelFour", {{{Cap, B, B, W, Mic}, {Cap, Mic, Cap, QM, Mic}, {Mic, Cap, QM, Mic, Cap}}}, false}),
    CaseNameOf<DulgarthTriggerCase>);

// Every spin message is "Good Luck" and each uses up one draw of the generator.
TEST(VideoSlotDulgarthTest, TheSpinMessageIsGoodLuckOfOneDraw) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DulgarthProbe>();
    for (uint32_t seed : {1u, 2u, 99u}) {
        SeedRandom(seed);
        EXPECT_EQ(m->GetSpinMessage(), "Good Luck");
        const uint32_t next = RandomUInt32();
        SeedRandom(seed);
        RandomUInt32();
        EXPECT_EQ(RandomUInt32(), next);
    }
}

// Developer outcome 2 (key 1) stops reels 2 to 4 at 0 (the bonus symbol in row 1 in both worlds),
// which starts the quiz; reels 1 and 5 and any other outcome take RandomUInt32() & 63.
TEST(VideoSlotDulgarthTest, DeveloperOutcomeTwoStopsOnTheBonusSymbols) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<DulgarthProbe>();
        m->SetForcedOutcome(2);
        std::array<int, 5> stops{};
        for (int r = 0; r < 5; ++r) {
            SeedRandom(77u + static_cast<uint32_t>(r));
            const int random = static_cast<int>(RandomUInt32() & 63u);
            SeedRandom(77u + static_cast<uint32_t>(r));
            stops[static_cast<size_t>(r)] = m->GetForcedStop(r);
            EXPECT_EQ(stops[static_cast<size_t>(r)], r >= 1 && r <= 3 ? 0 : random) << r;
        }
        m->ShowStops(stops);
        EXPECT_TRUE(m->CheckBonusGameTrigger());
        for (int outcome : {0, 1, 3}) {
            m->SetForcedOutcome(outcome);
            for (int r = 0; r < 5; ++r) {
                SeedRandom(91u + static_cast<uint32_t>(r));
                const int expected = static_cast<int>(RandomUInt32() & 63u);
                SeedRandom(91u + static_cast<uint32_t>(r));
                EXPECT_EQ(m->GetForcedStop(r), expected) << outcome << "/" << r;
            }
        }
    }
}

// The win sound: the largest sounded win (Cap and Bonus lines have none; the first of equal wins
// is kept); none in free spins; a wild win takes the wild-win flag with it.
TEST(VideoSlotDulgarthTest, WinSounds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DulgarthProbe>();
    m->SetBetAndLines(1, 20);
    const struct {
        std::array<int, 5> line;
        const char* sound;
    } cases[] = {{{Cap, Cap, Cap, Cap, Cap}, ""},
                 {{Con, Con, Con, QM, QM}, "DulgarthContestant.ogg"},
                 {{Bulb, Bulb, Bulb, QM, QM}, "DulgarthLightBulb.ogg"},
                 {{Logo, Logo, QM, Mic, Mic}, "DulgarthLogo.ogg"},
                 {{Mic, Mic, Mic, QM, QM}, "DulgarthMartianVoice.ogg"},
                 {{Money, Money, Money, QM, QM}, "DulgarthMoney.ogg"},
                 {{QM, QM, QM, Mic, Mic}, "DulgarthQuestionMark.ogg"},
                 {{W, W, S, Cap, Cap}, "DulgarthWild.ogg"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sound);
        m->RunLine(c.line);
        EXPECT_EQ(m->GetWinSoundName(), std::string(c.sound).empty() ? "" : Sounds + c.sound);
    }
    // The wild's own sound takes the wild-win flag back, so the wild sound is not played twice; any
    // other sound leaves it.
    m->RunLine({W, W, S, Cap, Cap});
    m->SetWildWinFlag();
    m->GetWinSoundName();
    EXPECT_FALSE(m->WildWinFlag());
    m->RunLine({Logo, W, Logo, Cap, Cap});
    m->SetWildWinFlag();
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "DulgarthLogo.ogg");
    EXPECT_TRUE(m->WildWinFlag());
    m->ClearWildWinFlag();
    m->SetWindow({{{S, Cap, Mic, Cap, S}, {Mic, QM, S, QM, Mic}, {Cap, Mic, Cap, Mic, Cap}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "DulgarthScatter.ogg");
    m->SetInFreeSpins(true);
    EXPECT_EQ(m->GetWinSoundName(), "");
}

// The landing sounds: reel 2 stopping on a bonus symbol plays the first, reel 3 with reels 2 and 3
// showing one the second, reel 4 with all three the third; nothing for other reels or gaps.
TEST(VideoSlotDulgarthTest, TheBonusLandingSoundsClimbWithTheReels) {
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
    for (int k = 1; k <= 3; ++k)
        options.soundFiles.push_back("Slots/Downloads/Downloads09/Dulgarth/Sounds/DulgarthBonusTrig" +
                                     std::to_string(k) + ".ogg");
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<DulgarthProbe>();
    struct Case {
        const char* name;
        DulgarthProbe::Window window;
        int reel;    // 0-based, the reel that stopped
        int playing; // the sound playing (0..2), -1 none
    } cases[] = {
        {"ReelTwo", {{{Cap, B, Mic, Cap, Mic}, {Mic, QM, Cap, QM, Mic}, {Cap, Mic, QM, Mic, Cap}}}, 1, 0},
        {"ReelThree", {{{Cap, B, Mic, Cap, Mic}, {Mic, QM, Cap, QM, Mic}, {Cap, Mic, B, Mic, Cap}}}, 2, 1},
        {"ReelFour", {{{Cap, B, Mic, B, Mic}, {Mic, QM, Cap, QM, Mic}, {Cap, Mic, B, Mic, Cap}}}, 3, 2},
        {"ReelFourWithoutReelThree",
         {{{Cap, B, Mic, B, Mic}, {Mic, QM, Cap, QM, Mic}, {Cap, Mic, QM, Mic, Cap}}},
         3,
         -1},
        {"ReelThreeWithoutReelTwo",
         {{{Cap, Mic, Mic, Cap, Mic}, {Mic, QM, B, QM, Mic}, {Cap, Mic, QM, Mic, Cap}}},
         2,
         -1},
        {"ReelOne", {{{B, B, B, B, Mic}, {Mic, QM, Cap, QM, Mic}, {Cap, Mic, QM, Mic, Cap}}}, 0, -1},
        {"ReelFive", {{{Cap, B, B, B, B}, {Mic, QM, Cap, QM, Mic}, {Cap, Mic, QM, Mic, Cap}}}, 4, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m->StopTriggerSounds();
        m->SetWindow(c.window);
        m->PlayReelStopSound(c.reel);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(m->TriggerSoundPlaying(k), k == c.playing) << k;
    }
}

// Small wins on spin after spin: the counter loop is one of the three and never the last one; the
// large-win tiers take their own loops.
TEST(VideoSlotDulgarthTest, TheCounterLoopNeverRepeats) {
    FiveReelVideoChecks::ExpectCounterLoopNeverRepeats<DulgarthProbe>(
        20, {Sounds + "Dulgarth", 3, 483.0, 400.0, 402.0});
}

// The exact payback's tables cut to the first eight stops of every reel agree to the credit with
// the walk of those 8^5 combinations through the machine's own evaluation, in both worlds.
TEST(VideoSlotDulgarthTest, ExactPaybackAgreesWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<DulgarthProbe>(2, 20);
}

// The exact base-game payback at 1 credit on 20 lines over all 64^5 stop combinations, worked apart
// from the code (every line sees each reel's strip frequencies, so one line's expected pay over the
// 10^5 symbol tuples times 20, and the scatters from each reel's count of scatters in view):
//   Real World: lines 11,886,853,360, scatters 2,938,939,200 credits (69.038 %);
//   Dream World: lines 18,219,537,600, scatters 2,938,939,200 credits (98.527 %).
TEST(VideoSlotDulgarthTest, TheExactPaybackOfBothWorlds) {
    const struct {
        int world;
        int64_t lines, scatters;
    } cases[] = {{RealWorld, 11886853360LL, 2938939200LL}, {DreamWorld, 18219537600LL, 2938939200LL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(c.world));
        auto* m = driver.Start<DulgarthProbe>();
        const ExactPaybackResult exact = ExactPayback::Compute(ExactPayback::TablesOf(*m, 1, 20));
        EXPECT_EQ(exact.combinations, 1073741824LL);
        EXPECT_EQ(exact.totalBet, 20);
        EXPECT_EQ(exact.lineWon, c.lines);
        EXPECT_EQ(exact.scatterWon, c.scatters);
    }
}
