// VideoSlotNorrevale without a window: its roles and names, line and scatter pays against the pay table
// worked by hand (the doubling Wild on reels 2 and 4), a window of fixed stops per money world, the line
// trigger of the bonus game, the developer outcome, the exact payback, the landing and win sounds and
// the stinger's tiers.
#include "machines/downloads/Norrevale/VideoSlotNorrevale.h"

#include "engine/VarnixRandom.h"
#include "progress/StatsRecordLayouts.h"
#include "support/BoundedLogCheck.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Norrevale/NorrevaleProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace NorrevaleTesting;

namespace {

const std::string Sounds = "../../Slots/Downloads/Downloads09/Norrevale/Sounds/";

} // namespace

TEST(VideoSlotNorrevaleTest, LayoutRolesAndNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<NorrevaleProbe>();
    EXPECT_EQ(m->GetGameId(), 138);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotNorrevale");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPaylines().size(), 20u);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(GetStatsRecordSize(138), VideoSlotNorrevale::StatsRecordSize);
    EXPECT_EQ(VideoSlotNorrevale::StatsRecordSize, 112);
    for (int s = 0; s < 11; ++s) {
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
        EXPECT_FALSE(m->IsExtraFeatureSymbol(s));
        EXPECT_EQ(m->IsWild(s), s == W);
        EXPECT_EQ(m->IsScatter(s), s == Car);
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == B);
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), Car);
    EXPECT_EQ(m->GetBonusGameSymbol(), B);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    EXPECT_EQ(m->GetExtraFeatureSymbol(), -1);
    EXPECT_EQ(m->GetBonusState(), VideoSlotNorrevale::LoveMeterIdle);
    EXPECT_EQ(m->CountUsedLines(), 0);
    // The pay table as typed from the machine's chart; rows 11 and up stay clear.
    const int pays[11][5] = {{0, 4, 50, 300, 1500}, {0, 2, 15, 100, 750}, {0, 0, 15, 75, 325}, {0, 0, 15, 70, 225},
                             {0, 0, 10, 50, 125},   {0, 0, 5, 40, 100},   {0, 0, 5, 25, 100},  {0, 0, 5, 25, 100},
                             {0, 0, 0, 0, 0},       {0, 10, 150, 1500, 3000}, {0, 2, 5, 10, 100}};
    for (int s = 0; s < 40; ++s)
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(m->GetPay(s, n), s < 11 ? pays[s][n - 1] : 0) << s << " x" << n;
    // The information images sit at (211, 24) and (813, 24) of the 1024 x 768 screen.
    EXPECT_FLOAT_EQ(m->ExtraAnimationPoint(1).x, 211.0f / 1024.0f);
    EXPECT_FLOAT_EQ(m->ExtraAnimationPoint(1).y, 1.0f / 32.0f);
    EXPECT_FLOAT_EQ(m->ExtraAnimationPoint(2).x, 813.0f / 1024.0f);
    EXPECT_FLOAT_EQ(m->ExtraAnimationPoint(2).y, 1.0f / 32.0f);
}

// Stops typed from the strip tables: the Dream World's eight changes, and the counts of Bonus, Wild and
// Car on each reel.
TEST(VideoSlotNorrevaleTest, EachWorldLoadsItsOwnStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = driver.Start<NorrevaleProbe>();
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* d = dream.Start<NorrevaleProbe>();
    struct Stop {
        int reel, stop, real, dream;
    };
    for (const Stop& s : {Stop{0, 40, Queen, W}, Stop{1, 28, Female, W}, Stop{1, 40, Queen, W}, Stop{3, 34, Queen, W},
                          Stop{3, 55, Female, W}, Stop{4, 15, King, W}, Stop{4, 40, King, W}, Stop{4, 48, Queen, Car},
                          Stop{0, 0, Male, Male}, Stop{2, 25, W, W}, Stop{4, 63, Cologne, Cologne}}) {
        EXPECT_EQ(m->GetReelStrip(s.reel, s.stop), s.real) << "reel " << s.reel << " stop " << s.stop;
        EXPECT_EQ(d->GetReelStrip(s.reel, s.stop), s.dream) << "reel " << s.reel << " stop " << s.stop;
    }
    auto count = [](NorrevaleProbe& p, int reel, int symbol) {
        int n = 0;
        for (int stop = 0; stop < 64; ++stop)
            n += p.GetReelStrip(reel, stop) == symbol;
        return n;
    };
    const int realCounts[3][5] = {{6, 6, 6, 0, 0}, {1, 1, 2, 1, 1}, {2, 2, 2, 2, 1}};
    const int dreamCounts[3][5] = {{6, 6, 6, 0, 0}, {2, 3, 2, 3, 3}, {2, 2, 2, 2, 2}};
    const int symbols[3] = {B, W, Car};
    for (int k = 0; k < 3; ++k)
        for (int reel = 0; reel < 5; ++reel) {
            EXPECT_EQ(count(*m, reel, symbols[k]), realCounts[k][reel]) << symbols[k] << " reel " << reel;
            EXPECT_EQ(count(*d, reel, symbols[k]), dreamCounts[k][reel]) << symbols[k] << " reel " << reel;
        }
}

class NorrevaleLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(NorrevaleLineTest, PaysAsThePayTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<NorrevaleProbe>(), GetParam(), {1, 3, 5}, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NorrevaleLineTest,
    ::testing::Values(
        // Four Rings through two Wilds (300), doubled by the Wild on reel 2: 600 beats the two Wilds (10).
        LinePayCase{"WildWildRingRingQueen", {W, W, Ring, Ring, Queen}, 600, Ring, 4},
        LinePayCase{"FiveWilds", {W, W, W, W, W}, 3000, W, 5},
        // Four Wilds (1500) beat five Queens doubled once for the Wilds on reels 2 and 4 (200).
        LinePayCase{"FourWildsAndAQueen", {W, W, W, W, Queen}, 1500, W, 4},
        // Three Rings (50) doubled by the Wild on reel 2.
        LinePayCase{"RingWildRingQueenKing", {Ring, W, Ring, Queen, King}, 100, Ring, 3},
        // The Wild on reel 5 stands outside the run of three: not doubled.
        LinePayCase{"RingRingRingQueenWild", {Ring, Ring, Ring, Queen, W}, 50, Ring, 3},
        LinePayCase{"RingQueen", {Ring, Queen, Ring, Ring, Ring}, 0, -1, 0},
        // Wilds on reels 2 and 4 double once: 100 x 2.
        LinePayCase{"QueensThroughWildsOnTwoAndFour", {Queen, W, Queen, W, Queen}, 200, Queen, 5},
        // Five Colognes through the Wilds on reels 2 and 5: 325 doubled.
        LinePayCase{"FiveColognes", {Cologne, W, Cologne, Cologne, W}, 650, Cologne, 5},
        // Five Necklaces, a Wild on reel 4: 225 doubled.
        LinePayCase{"NecklacesWildOnFour", {Necklace, Necklace, Necklace, W, Necklace}, 450, Necklace, 5},
        // A Wild on reel 3 only: three Males pay 10, not doubled.
        LinePayCase{"MalesWildOnThree", {Male, Male, W, King, Queen}, 10, Male, 3},
        // Three Queens through two leading Wilds, doubled (10), tie with the two Wilds (10): the Queens.
        LinePayCase{"WildsTieWithQueens", {W, W, Queen, King, Male}, 10, Queen, 3},
        LinePayCase{"TwoRings", {Ring, Ring, Queen, King, Male}, 4, Ring, 2},
        LinePayCase{"TwoEarrings", {Earring, Earring, Queen, King, Male}, 2, Earring, 2},
        LinePayCase{"EarringThroughWildOnTwo", {Earring, W, Queen, King, Male}, 4, Earring, 2},
        // A leading Wild does not double: Earring x2 (2); one Wild pays nothing.
        LinePayCase{"LeadingWildEarring", {W, Earring, Queen, King, Male}, 2, Earring, 2},
        LinePayCase{"TwoWilds", {W, W, Car, King, Male}, 10, W, 2},
        LinePayCase{"FiveRings", {Ring, Ring, Ring, Ring, Ring}, 1500, Ring, 5},
        LinePayCase{"FourFemales", {Female, Female, Female, Female, King}, 40, Female, 4},
        LinePayCase{"ThreeKings", {King, King, King, Queen, Male}, 5, King, 3},
        LinePayCase{"TwoQueensPayNothing", {Queen, Queen, King, Male, Female}, 0, -1, 0},
        LinePayCase{"WildThenCar", {W, Car, Car, Car, Car}, 0, -1, 0},
        LinePayCase{"WildThenBonus", {W, B, B, B, King}, 0, -1, 0},
        LinePayCase{"CarFirst", {Car, Car, Car, Car, Car}, 0, -1, 0},
        LinePayCase{"FiveBonusSymbols", {B, B, B, B, B}, 0, -1, 0},
        LinePayCase{"BonusWildBonus", {B, W, B, King, Male}, 0, -1, 0}),
    CaseNameOf<LinePayCase>);

// The wild-win flag: set when a symbol's run pays through a Wild, not when the Wilds pay on their own
// row or no Wild is in the run.
TEST(VideoSlotNorrevaleTest, ARunPaidThroughAWildSetsTheWildWinFlag) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<NorrevaleProbe>();
    m->SetBetAndLines(1, 20);
    struct FlagCase {
        NorrevaleProbe::Stops symbols;
        bool flag;
    };
    for (const FlagCase& c : {FlagCase{{W, W, Ring, Ring, Queen}, true}, FlagCase{{Ring, W, Ring, Queen, King}, true},
                              FlagCase{{W, W, W, W, W}, false}, FlagCase{{W, W, W, W, Queen}, false},
                              FlagCase{{Ring, Ring, Ring, Queen, W}, false}, FlagCase{{Ring, Ring, Ring, W, King}, true},
                              FlagCase{{Ring, Ring, Queen, King, Male}, false}}) {
        m->ClearWildWinFlag();
        m->RunLine(c.symbols);
        EXPECT_EQ(m->WildWinFlag(), c.flag)
            << c.symbols[0] << c.symbols[1] << c.symbols[2] << c.symbols[3] << c.symbols[4];
    }
}

TEST(VideoSlotNorrevaleTest, TheWinTextNamesTheLine) {
    FiveReelVideoChecks::ExpectWinTextNamesTheLine<NorrevaleProbe>(5, 20, {W, W, Ring, Ring, Queen},
                                                                   "Line 7 Paid:3,000");
}

// Cars anywhere: two, three, four and five pay 2, 5, 10 and 100 times the total bet; one pays nothing,
// seven as five.
TEST(VideoSlotNorrevaleTest, CarsPayTimesTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<NorrevaleProbe>();
    m->SetBetAndLines(2, 20); // total bet 40
    FiveReelVideoChecks::ExpectScattersPay<NorrevaleProbe>(
        *m, Car,
        {
            {1, {{{Car, Female, King, Queen, Necklace}, Quiet[1], Quiet[2]}}, 0},
            {2, {{{Car, Female, King, Queen, Car}, Quiet[1], Quiet[2]}}, 80},
            {3, {{{Car, Female, King, Queen, Car}, {Cologne, Necklace, Car, King, Queen}, Quiet[2]}}, 200},
            {4, {{{Car, Female, Car, Queen, Car}, {Cologne, Necklace, Car, King, Queen}, Quiet[2]}}, 400},
            {5, {{{Car, Female, Car, Queen, Car}, {Cologne, Car, Car, King, Queen}, Quiet[2]}}, 4000},
            {7, {{{Car, Car, Car, Queen, Car}, {Cologne, Car, Car, King, Queen}, {King, Queen, Necklace, Car, Male}}},
             4000},
        });
}

// Windows of stops typed from the strips, each line's win and the Cars worked by hand.
TEST(VideoSlotNorrevaleTest, FixedStopsPayAsWorkedByHand) {
    FiveReelVideoChecks::ExpectFixedStopsPay<NorrevaleProbe>(
        20,
        {
            // Real World 47, 18, 29, 5, 13:
            //   Ring   Necklace Earring Cologne Car
            //   Car    W        Queen   King    Necklace
            //   Female Female   Female  Female  King
            // Line 3 four Females (40); lines 4, 14 and 20 (Ring W ...) two Rings doubled by the Wild on
            // reel 2 (8 each); two Cars: 2 x 20.
            {RealWorld,
             {47, 18, 29, 5, 13},
             {{{Ring, Necklace, Earring, Cologne, Car},
               {Car, W, Queen, King, Necklace},
               {Female, Female, Female, Female, King}}},
             {{2, Female, 4, 40}, {3, Ring, 2, 8}, {13, Ring, 2, 8}, {19, Ring, 2, 8}},
             40,
             104},
            // Dream World 44, 47, 54, 32, 13 (the Wilds of reel 4 stop 34 and reel 5 stop 15 in view):
            //   Ring   Ring   Bonus   Necklace Car
            //   Female Car    Queen   Cologne  Necklace
            //   King   Female Earring W        W
            // Lines 2, 6 and 10 two Rings (4 each); two Cars: 40.
            {DreamWorld,
             {44, 47, 54, 32, 13},
             {{{Ring, Ring, B, Necklace, Car}, {Female, Car, Queen, Cologne, Necklace}, {King, Female, Earring, W, W}}},
             {{1, Ring, 2, 4}, {5, Ring, 2, 4}, {9, Ring, 2, 4}},
             40,
             52},
        },
        true);
}

// The trigger: three Bonus symbols along a played line from reel 1, wilds not counted.
TEST(VideoSlotNorrevaleTest, ThreeBonusSymbolsAlongAPlayedLineTrigger) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<NorrevaleProbe>();
    struct TriggerCase {
        const char* name;
        NorrevaleProbe::Window window;
        int lines;
        bool trigger;
    };
    NorrevaleProbe::Window bbw = Quiet;
    bbw[1] = {B, B, W, King, Queen};
    NorrevaleProbe::Window topRow = Quiet;
    topRow[0] = {B, B, B, Queen, Necklace}; // line 2
    NorrevaleProbe::Window scattered = Quiet;
    scattered[0][0] = B;
    scattered[2][1] = B;
    scattered[1][2] = B; // rows 1, 3, 2: no line of the twenty
    NorrevaleProbe::Window vee = Quiet;
    vee[0][0] = B;
    vee[1][1] = B;
    vee[2][2] = B; // rows 1, 2, 3: line 4
    for (const TriggerCase& c : {TriggerCase{"three on line 1", BonusOnLineOne(), 20, true},
                                 TriggerCase{"three on line 1, one line", BonusOnLineOne(), 1, true},
                                 TriggerCase{"Bonus Bonus Wild", bbw, 20, false},
                                 TriggerCase{"three on line 2 played", topRow, 2, true},
                                 TriggerCase{"three on line 2 unplayed", topRow, 1, false},
                                 TriggerCase{"not along a line", scattered, 20, false},
                                 TriggerCase{"along line 4", vee, 20, true}, TriggerCase{"none", Quiet, 20, false}}) {
        SCOPED_TRACE(c.name);
        m->SetWindow(c.window);
        m->SetBetAndLines(1, c.lines);
        EXPECT_EQ(m->CheckBonusGameTrigger(), c.trigger);
    }
}

// Developer outcome 2 stops reels 1, 2 and 3 at 3: three Bonus symbols in row 1 (line 2); the other
// reels and outcomes a stop drawn as & 63.
TEST(VideoSlotNorrevaleTest, DeveloperOutcomeTwoStopsThreeBonusSymbolsOnLineTwo) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<NorrevaleProbe>();
    for (int outcome : {2, 3, 7})
        for (int reel = 0; reel < 5; ++reel) {
            m->SetForcedOutcome(outcome);
            SeedRandom(99);
            const int drawn = static_cast<int>(HandDraws(99).Next() & 63u);
            const int expected = outcome == 2 && reel < 3 ? 3 : drawn;
            EXPECT_EQ(m->OwnForcedStop(reel), expected) << "outcome " << outcome << " reel " << reel;
        }
    m->ShowStops({3, 3, 3, 10, 20});
    const NorrevaleProbe::Window w = m->GetWindow();
    EXPECT_EQ(w[0][0], B);
    EXPECT_EQ(w[0][1], B);
    EXPECT_EQ(w[0][2], B);
    m->SetBetAndLines(1, 20);
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    m->SetBetAndLines(1, 1);
    EXPECT_FALSE(m->CheckBonusGameTrigger()) << "line 2 not played";
}

TEST(VideoSlotNorrevaleTest, ExactPaybackAgreesWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<NorrevaleProbe>(2, 20);
}

// The Bonus symbol's landing sound: one a reel (1, 2, 3) while a played line shows it from reel 1 on.
TEST(VideoSlotNorrevaleTest, TheBonusLandingSoundFollowsALineFromReelOne) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<NorrevaleProbe>();
    struct LandingCase {
        const char* name;
        NorrevaleProbe::Window window;
        int lines;
        int rings;
    };
    NorrevaleProbe::Window twoThenGap = Quiet;
    twoThenGap[1] = {B, B, King, Male, Female};
    NorrevaleProbe::Window top = Quiet;
    top[0] = {B, B, B, Queen, Necklace};
    NorrevaleProbe::Window second = Quiet;
    second[1] = {Cologne, B, B, King, Queen};
    for (const LandingCase& c :
         {LandingCase{"three on line 1", BonusOnLineOne(), 20, 3}, LandingCase{"two, then none", twoThenGap, 20, 2},
          LandingCase{"on line 2 unplayed", top, 1, 0}, LandingCase{"not from reel 1", second, 20, 0}}) {
        SCOPED_TRACE(c.name);
        m->SetBetAndLines(1, c.lines);
        m->SetWindow(c.window);
        m->ClearSoundsPlayed();
        m->ResetLandingCount();
        for (int reel = 0; reel < 5; ++reel)
            m->StopReel(reel);
        EXPECT_EQ(m->GetOwnSoundsPlayed(), std::vector<int>(static_cast<size_t>(c.rings), NV::SampleBonusTrig));
        EXPECT_EQ(m->GetFeatureStopSoundCount(), c.rings);
    }
    EXPECT_EQ(NV::OwnSampleFile(NV::SampleBonusTrig), "NRVBonusTrig.ogg");
}

TEST(VideoSlotNorrevaleTest, SoundNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<NorrevaleProbe>();
    EXPECT_EQ(m->GetSoundName(0), Sounds + "NRVIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), Sounds + "NRVLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), Sounds + "NRVReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), Sounds + "NRVSmallJackLoop.ogg");
    EXPECT_EQ(m->GetSoundName(4), Sounds + "NRVLargeJackLoop.ogg");
    EXPECT_EQ(m->GetSoundName(5), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "NRVStoryboard.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(B), Sounds + "NRVBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Car), "");
    // The host's Wild lines: 1 + one draw modulo 5.
    SeedRandom(17);
    HandDraws draws(17);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(m->GetWildWinSoundName(), Sounds + "NRVSymbolOrvid" + std::to_string(draws.Next() % 5 + 1) + ".ogg");
}

// The win sound: the largest of the Cars', the Wilds' and the Ring's, Cologne's and Necklace's line wins
// (the first of equal ones); a Wild's sound clears the wild-win flag.
TEST(VideoSlotNorrevaleTest, TheWinSoundFollowsTheLargestSoundedWin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<NorrevaleProbe>();
    auto line = [](int32_t symbol, int64_t amount) {
        WinRecord w;
        w.kind = WinKindPayline;
        w.line = 0;
        w.count = 3;
        w.symbols = {symbol};
        w.amount = static_cast<int32_t>(amount);
        return w;
    };
    auto cars = [](int64_t amount) {
        WinRecord w;
        w.kind = WinKindScatterAnywhere;
        w.line = -1;
        w.count = 2;
        w.symbols = {Car};
        w.amount = static_cast<int32_t>(amount);
        return w;
    };
    struct SoundCase {
        const char* name;
        std::vector<WinRecord> wins;
        std::string sound; // "host": one of the five Wild lines
        bool flagAfter;
    };
    for (const SoundCase& c :
         {SoundCase{"Queen 500 and Cologne 100", {line(Queen, 500), line(Cologne, 100)}, Sounds + "NRVSymbolcologne.ogg", true},
          SoundCase{"Ring", {line(Necklace, 60), line(Ring, 61)}, Sounds + "NRVRingglow.ogg", true},
          SoundCase{"equal: the first", {line(Necklace, 60), line(Ring, 60)}, Sounds + "NRVSymbolnecklace.ogg", true},
          SoundCase{"Cars", {line(Ring, 20), cars(40)}, Sounds + "NRVSymbolcar.ogg", true},
          SoundCase{"Wilds", {line(W, 150), cars(40)}, "host", false},
          SoundCase{"Earring and Male only", {line(Earring, 100), line(Male, 100)}, "", true},
          SoundCase{"nothing", {}, "", true}}) {
        SCOPED_TRACE(c.name);
        m->ClearWinList();
        for (const WinRecord& w : c.wins)
            m->AddWin(w);
        m->ClearWildWinFlag();
        m->SetWildWinFlagForTest();
        const std::string name = m->GetWinSoundName();
        if (c.sound == "host") {
            EXPECT_EQ(name.substr(0, Sounds.size() + 14), Sounds + "NRVSymbolOrvid");
            const int n = name[Sounds.size() + 14] - '0';
            EXPECT_TRUE(n >= 1 && n <= 5) << name;
        } else {
            EXPECT_EQ(name, c.sound);
        }
        EXPECT_EQ(m->WildWinFlag(), c.flagAfter);
    }
}

// The counter: a plain loop and stinger below 25 total bets, the small tier from 25, the large above 99.
TEST(VideoSlotNorrevaleTest, TheStingerFollowsTheWinInTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<NorrevaleProbe>();
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "NRVCounterLoop.ogg");
    EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + "NRVStinger.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopLength, 508.0);
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    m->SetBetAndLines(2, 20); // total bet 40
    struct Tier {
        int64_t win;
        std::string loop, end;
        double ms;
    };
    for (const Tier& t : {Tier{4000, "NRVLargeJackLoop.ogg", "NRVLargeJackStinger.ogg", 480.0},
                          Tier{3999, "NRVSmallJackLoop.ogg", "NRVSmallJackStinger.ogg", 666.0},
                          Tier{1000, "NRVSmallJackLoop.ogg", "NRVSmallJackStinger.ogg", 666.0},
                          Tier{999, "NRVCounterLoop.ogg", "NRVStinger.ogg", 508.0},
                          Tier{0, "NRVCounterLoop.ogg", "NRVStinger.ogg", 508.0}}) {
        m->SetPendingWin(t.win);
        m->PlayWinStinger();
        EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + t.loop) << t.win;
        EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + t.end) << t.win;
        EXPECT_EQ(m->GetCreditCounter().loopLength, t.ms) << t.win;
        EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    }
}

// However long the session, the log of the pick-up lines and host cues the tests read keeps only the
// latest ones (no clearing that empties it now and then).
TEST(VideoSlotNorrevaleTest, ALongSessionKeepsTheVoiceLogBounded) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<NorrevaleProbe>();
    ASSERT_TRUE(driver.Load());
    ExpectBoundedLog<std::string>(
        [&](size_t i) {
            if (i % 2)
                m->PlayPickupLine(static_cast<int>(i % N::PickupLineCount), false);
            else
                m->PlayVoiceCue(static_cast<int>(i % N::HostCueCount), false);
        },
        [&]() -> const std::vector<std::string>& { return m->GetVoicesPlayed(); });
}
