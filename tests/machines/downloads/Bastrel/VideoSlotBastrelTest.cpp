// The Bastrel machine's reel game: its line rule and pays worked by hand from the pay table (the x2
// and x3 wilds), the scatters, fixed stops in both worlds, the developer outcomes, the spin message,
// the gig strips of each kind and venue, the gig's multiplier and the spins Bonus and Encore symbols
// add, and the exact payback against a walk.
#include "machines/downloads/Bastrel/BastrelProbe.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LinePayCase.h"

#include "engine/VarnixRandom.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace BastrelTesting;

namespace {

using Window = BastrelProbe::Window;

class BastrelLinePays : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(BastrelLinePays, PaysThePayTableByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BastrelProbe>();
    ExpectLinePays(*m, GetParam(), {1, 3, 5}, Lines);
}

// Credits per credit bet, from the pay table: leading wilds pay the Wild's row when strictly more; a
// Wild2X in the run doubles the symbol's pay, a Wild3X triples it; a run led by the plain Wild pays
// the Wild's row unmultiplied.
INSTANTIATE_TEST_SUITE_P(
    Bastrel, BastrelLinePays,
    ::testing::Values(LinePayCase{"Wild2XWildThreeLogosAreFiveLogosDoubled", {W2, W, Logo, Logo, Logo}, 2000, Logo, 5},
                      LinePayCase{"Wild2XWild3XKingAreThreeKingsTimesSix", {W2, W3, King, Ace, Ace}, 90, King, 3},
                      LinePayCase{"TwoWild2XDoubleOnce", {W2, W2, Queen, Ace, Jack}, 24, Queen, 3},
                      LinePayCase{"Wild2XAndFourWildsPayTheWild2XRowDoubled", {W2, W, W, W, W}, 5000, W2, 5},
                      LinePayCase{"APlainWildLeadIsNeverMultiplied", {W, W2, W, W, W}, 2500, W, 5},
                      LinePayCase{"ThreeWildsBeatFiveNines", {W, W, W, Nine, Nine}, 200, W, 3},
                      LinePayCase{"EqualPaysGoToTheSymbol", {W, W, Jack, Ace, Ace}, 10, Jack, 3},
                      LinePayCase{"Wild3XTriplesTheDrums", {W3, Drums, Drums, Ace, Ace}, 120, Drums, 3},
                      LinePayCase{"ATrailingWild2XDoublesTheAces", {Ace, W2, Ace, Ace, King}, 120, Ace, 4},
                      LinePayCase{"TwoNines", {Nine, Nine, Ace, Jack, Jack}, 2, Nine, 2},
                      LinePayCase{"BonusLinePaysNothing", {Bo, Bo, Bo, Bo, Bo}, 0, -1, 0},
                      LinePayCase{"AWildBeforeBonusSymbolsPaysNothing", {W, Bo, Bo, Bo, Bo}, 0, -1, 0},
                      LinePayCase{"ScatterLinePaysNothing", {Sc, W, W, W, W}, 0, -1, 0},
                      LinePayCase{"AWildBeforeTheScatterEndsAtTheWild", {W, Sc, Sc, Sc, Sc}, 0, -1, 0},
                      LinePayCase{"TwoWildsThenAScatter", {W, W, Sc, Ace, Ace}, 10, W, 2},
                      LinePayCase{"TwoKingsPayNothing", {King, King, Ace, Ace, Ace}, 0, -1, 0}));

TEST(VideoSlotBastrelTest, ScattersPayAnywhereTimesTheTotalBetSixAsFive) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BastrelProbe>();
    m->SetBetAndLines(2, Lines); // total bet 50
    struct Case {
        Window window;
        int count;
        int64_t pay;
    };
    // No line pays in these windows: the Scatters alone (2, 20, 100 total bets for 3, 4, 5).
    const std::vector<Case> cases = {
        {{{{Sc, Jack, King, Ten, Queen}, {Drums, Amp, Ten, Logo, Ace}, {Logo, Nine, Sc, Drums, Amp}}}, 2, 0},
        {{{{Sc, Jack, King, Sc, Queen}, {Drums, Amp, Ten, Logo, Ace}, {Logo, Nine, Sc, Drums, Amp}}}, 3, 100},
        {{{{Sc, Jack, King, Sc, Queen}, {Drums, Amp, Ten, Logo, Sc}, {Logo, Nine, Sc, Drums, Amp}}}, 4, 1000},
        {{{{Sc, Jack, King, Sc, Queen}, {Drums, Sc, Ten, Logo, Sc}, {Logo, Nine, Sc, Drums, Amp}}}, 5, 5000},
        {{{{Sc, Jack, King, Sc, Queen}, {Drums, Sc, Ten, Logo, Sc}, {Logo, Nine, Sc, Sc, Amp}}}, 6, 5000},
    };
    for (const Case& c : cases) {
        m->SetWindow(c.window);
        EXPECT_EQ(m->RunEvaluation(), c.pay) << c.count;
        if (c.pay == 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->GetWins()[0].kind, WinKindScatterAnywhere);
        EXPECT_EQ(m->GetWins()[0].count, c.count);
        EXPECT_EQ(m->GetWins()[0].text,
                  "Scatter Paid:" + FormatMoney(static_cast<int>(c.pay), MoneyFormatUnitsNoSymbol));
    }
    // In a gig every line and scatter amount is multiplied by the gig's multiplier.
    m->SetInFreeSpins(true);
    m->SetMultiplier(14);
    m->SetWindow(cases[1].window);
    EXPECT_EQ(m->RunEvaluation(), 1400);
    m->RunLine({W2, W, Logo, Logo, Logo});
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].amount, 2000 * 2 * 14);
}

// Worked by hand from the strips (rows 1..3 are stops s, s + 1, s + 2) and the 25 lines.
TEST(VideoSlotBastrelTest, FixedStopsPayTheirHandWorkedWins) {
    using Case = FiveReelVideoChecks::FixedStopsCase<Window>;
    const Window outcomeTwo = {
        {{Ace, Ace, Ace, King, Ace}, {Amp, Amp, Amp, Queen, Amp}, {Queen, Queen, Queen, Ten, Queen}}};
    const Window wilds = {{{W, W, Queen, Logo, Logo}, {Ten, King, W, Amp, Queen}, {Sc, Drums, Ten, King, Sc}}};
    const Window realFour = {
        {{King, Ten, Amp, Ace, Amp}, {Queen, Amp, Jack, Ten, Logo}, {Ten, Jack, King, Amp, Queen}}};
    const Window dreamFour = {{{King, Ten, Amp, Ace, Amp}, {W, Amp, Jack, Ten, Logo}, {Ten, W, W, Amp, Queen}}};
    const std::vector<Case> noScatter = {
        // Developer outcome 2 (0, 0, 0, 4, 0): no Bonus symbol, the three rows' runs of three.
        {RealWorld,
         {0, 0, 0, 4, 0},
         outcomeTwo,
         {{0, Amp, 3, 30}, {1, Ace, 3, 20}, {2, Queen, 3, 12}, {23, Amp, 3, 30}, {24, Amp, 3, 30}},
         0,
         122},
        {DreamWorld,
         {0, 0, 0, 4, 0},
         outcomeTwo,
         {{0, Amp, 3, 30}, {1, Ace, 3, 20}, {2, Queen, 3, 12}, {23, Amp, 3, 30}, {24, Amp, 3, 30}},
         0,
         122},
        // Wilds: line 2 W W Queen (12 over the wilds' 10), line 6 W W W King Scatter (the wilds' 200
        // over four Kings' 50), line 8 Ten W Ten (8), line 10 W W W Logo Logo (five Logos, 1,000),
        // line 12 Ten, W (2), line 14 W, King, W (three Kings, 15).
        {RealWorld,
         {15, 3, 14, 61, 36},
         wilds,
         {{1, Queen, 3, 12}, {5, W, 3, 200}, {7, Ten, 3, 8}, {9, Logo, 5, 1000}, {11, Ten, 2, 2}, {13, King, 3, 15}},
         0,
         1237},
        // The Dream World's wilds at reel 1 stop 5, reel 2 stop 26 and reel 3 stop 42.
        {RealWorld, {4, 24, 40, 23, 35}, realFour, {{16, Ten, 2, 2}, {22, Ten, 2, 2}}, 0, 4},
        {DreamWorld,
         {4, 24, 40, 23, 35},
         dreamFour,
         {{2, Ten, 3, 8},
          {6, Ten, 2, 2},
          {7, Ten, 2, 2},
          {8, Jack, 3, 10},
          {10, Ten, 2, 2},
          {11, Ten, 2, 2},
          {12, W, 3, 200},
          {16, Ten, 3, 8},
          {17, Amp, 3, 30},
          {18, Amp, 3, 30},
          {21, King, 3, 15},
          {22, Ten, 2, 2}},
         0,
         311},
    };
    FiveReelVideoChecks::FixedStopsOptions lineOnly;
    lineOnly.scatterRecordLast = false;
    lineOnly.bonusGameTrigger = false;
    FiveReelVideoChecks::ExpectFixedStopsPay<BastrelProbe>(Lines, noScatter, lineOnly);
    // Three Scatters (2 x 25) and three lines of two Nines.
    const Window scatters = {{{Jack, Jack, Ace, Queen, Drums}, {Sc, Sc, Drums, W, Ten}, {Nine, Nine, Sc, King, Logo}}};
    const std::vector<Case> withScatter = {
        {RealWorld, {53, 53, 58, 2, 31}, scatters, {{2, Nine, 2, 2}, {6, Nine, 2, 2}, {10, Nine, 2, 2}}, 50, 56},
        {DreamWorld, {53, 53, 58, 2, 31}, scatters, {{2, Nine, 2, 2}, {6, Nine, 2, 2}, {10, Nine, 2, 2}}, 50, 56},
    };
    FiveReelVideoChecks::FixedStopsOptions withRecord;
    withRecord.bonusGameTrigger = false;
    FiveReelVideoChecks::ExpectFixedStopsPay<BastrelProbe>(Lines, withScatter, withRecord);
}

TEST(VideoSlotBastrelTest, ThreeBonusSymbolsOpenTheMapExceptOnTheReelsAGigRestores) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BastrelProbe>();
    // Hand-read: Bonus symbols in row 3 of reels 1 and 3 and row 2 of reel 5.
    m->ShowStops({19, 49, 1, 8, 20});
    EXPECT_EQ(m->GetWindow(),
              (Window{{{Drums, Jack, Amp, Queen, Logo}, {Queen, King, Queen, Drums, Bo}, {Bo, Nine, Bo, Amp, Jack}}}));
    m->SetMultiplier(7);
    EXPECT_TRUE(m->BonusCheck());
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 1) << "the map sets the multiplier back";
    m->SetJustEnded(true);
    EXPECT_FALSE(m->BonusCheck()) << "the reels a gig's end restores do not reopen the map";
    m->SpinStarts();
    EXPECT_TRUE(m->BonusCheck()) << "the next base-game spin can";
    // Two Bonus symbols: nothing.
    m->SetWindow({{{Drums, Jack, Amp, Queen, Logo}, {Queen, King, Queen, Drums, Bo}, {Bo, Nine, Ace, Amp, Jack}}});
    EXPECT_FALSE(m->BonusCheck());
}

TEST(VideoSlotBastrelTest, InAGigBonusSymbolsAddTenAndEachEncoreTwo) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BastrelProbe>();
    m->SetGig(K::GigKindBenefit, K::VenueBar);
    m->SetInFreeSpins(true);
    struct Case {
        Window window;
        int added;
        std::vector<std::string> texts;
    };
    const std::vector<Case> cases = {
        {{{{Ace, En, King, Ace, En}, {Jack, Ace, King, Ace, Queen}, {Ten, Ten, Drums, Logo, Amp}}},
         4,
         {"Spins Added:4"}},
        {{{{Bo, Ace, Bo, Ace, Bo}, {Jack, Ace, King, Ace, Queen}, {Ten, Ten, Drums, Logo, Amp}}},
         10,
         {"Spins Added:10"}},
        {{{{Bo, Ace, Bo, Ace, Bo}, {Jack, Ace, King, Ace, En}, {Ten, Ten, Drums, Logo, Amp}}},
         12,
         {"Spins Added:10", "Spins Added:2"}},
        {{{{Bo, Ace, Bo, Ace, Ten}, {Jack, Ace, King, Ace, Queen}, {Ten, Ten, Drums, Logo, Amp}}}, 0, {}},
    };
    for (const Case& c : cases) {
        m->SetFreeSpinsLeft(3);
        m->ClearWinList();
        m->SetWindow(c.window);
        EXPECT_FALSE(m->BonusCheck()) << "never a trigger in a gig";
        EXPECT_EQ(m->GetFreeSpinsLeft(), 3 + c.added);
        std::vector<std::string> texts;
        for (const WinRecord& w : m->GetWins()) {
            texts.push_back(w.text);
            EXPECT_EQ(w.amount, 0);
        }
        EXPECT_EQ(texts, c.texts);
    }
    // At a club the drum solo comes first: the spins wait for the reels it leaves.
    m->SetGig(K::GigKindBenefit, K::VenueClub);
    m->SetFreeSpinsLeft(3);
    m->SetWindow(cases[0].window);
    m->SetDrumSoloDone(false);
    EXPECT_FALSE(m->BonusCheck());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 3);
    m->SetDrumSoloDone(true);
    m->BonusCheck();
    EXPECT_EQ(m->GetFreeSpinsLeft(), 7);
}

TEST(VideoSlotBastrelTest, GigStripsCarryTheKindsWildAndTheVenuesChanges) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BastrelProbe>();
    // Hand-read stops of the standard gig strips: reel 1 stop 11 and 15, reel 2 stop 3 hold the Wild.
    const int kinds[3] = {K::GigKindBenefit, K::GigKindNormal, K::GigKindSellOut};
    const int wilds[3] = {W, W2, W3};
    for (int k = 0; k < 3; ++k) {
        m->SetGig(kinds[k], K::VenueBar);
        m->LoadGigStrips();
        EXPECT_EQ(m->GetReelStrip(0, 11), wilds[k]);
        EXPECT_EQ(m->GetReelStrip(0, 15), wilds[k]);
        EXPECT_EQ(m->GetReelStrip(1, 3), wilds[k]);
        EXPECT_EQ(m->GetReelStrip(4, 17), En) << "the standard set's Encore";
        EXPECT_EQ(m->GetReelStrip(0, 21), Bo);
        int plainWilds = 0;
        for (int reel = 0; reel < 5; ++reel)
            for (int stop = 0; stop < 64; ++stop)
                if (k > 0 && m->GetReelStrip(reel, stop) == W) ++plainWilds;
        EXPECT_EQ(plainWilds, 0);
    }
    // The arena's ten changes.
    m->SetGig(K::GigKindNormal, K::VenueArena);
    m->LoadGigStrips();
    const std::vector<std::array<int, 3>> arena = {{0, 21, Ten},  {0, 34, Jack}, {1, 33, Logo}, {2, 34, Queen},
                                                   {2, 44, Jack}, {3, 21, Logo}, {4, 3, En},    {4, 11, Sc},
                                                   {4, 17, Nine}, {4, 34, Nine}};
    for (const auto& c : arena)
        EXPECT_EQ(m->GetReelStrip(c[0], c[1]), c[2]) << c[0] << " " << c[1];
    EXPECT_EQ(m->GetReelStrip(0, 11), W2);
    // The auditorium's middle reel is the kind's wild everywhere.
    m->SetGig(K::GigKindSellOut, K::VenueAuditorium);
    m->LoadGigStrips();
    for (int stop = 0; stop < 64; ++stop)
        EXPECT_EQ(m->GetReelStrip(2, stop), W3);
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(m->GetWindow()[static_cast<size_t>(row - 1)][2], W3);
}

TEST(VideoSlotBastrelTest, TheArenaMultiplierGrowsEverySpinFromOne) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BastrelProbe>();
    m->SetGig(K::GigKindBenefit, K::VenueArena);
    m->GigTriggered();
    m->SetInFreeSpins(true);
    for (int spin = 1; spin <= 14; ++spin) {
        m->SpinStarts();
        EXPECT_EQ(m->GetFreeSpinMultiplier(), spin);
    }
    // Elsewhere it stays at 1.
    HeadlessMachineDriver other(HeadlessOptions::Undrawn());
    auto* bar = other.Start<BastrelProbe>();
    bar->SetGig(K::GigKindBenefit, K::VenueBar);
    bar->SetInFreeSpins(true);
    for (int spin = 1; spin <= 3; ++spin)
        bar->SpinStarts();
    EXPECT_EQ(bar->GetFreeSpinMultiplier(), 1);
}

TEST(VideoSlotBastrelTest, DeveloperOutcomesAndTheSpinMessage) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<BastrelProbe>();
    // Outcome 2 (key 1, and B) shows the Bonus symbol on reels 1, 3 and 5; every other outcome stops
    // each reel at the low six bits of one draw.
    const int bonusStops[5] = {0, 0, 0, 4, 0};
    m->SetForcedOutcome(2);
    for (int reel = 0; reel < 5; ++reel)
        EXPECT_EQ(m->TableStop(reel), bonusStops[reel]) << reel;
    for (int outcome : {0, 1, 3, 4, 5}) {
        for (uint32_t seed : {5u, 17u, 23u}) {
            SeedRandom(seed);
            int expected[5] = {};
            for (int& stop : expected)
                stop = static_cast<int>(RandomUInt32() & 63u);
            SeedRandom(seed);
            m->SetForcedOutcome(outcome);
            for (int reel = 0; reel < 5; ++reel)
                EXPECT_EQ(m->TableStop(reel), expected[reel]) << outcome << " " << seed << " " << reel;
        }
    }
    // One draw a spin: entry draw % 13 of "Good Luck", "Bastrel!", "Rock and Roll!" and ten "Good Luck".
    SeedRandom(99);
    std::vector<uint32_t> draws;
    for (int i = 0; i < 200; ++i)
        draws.push_back(RandomUInt32());
    SeedRandom(99);
    std::map<std::string, int> seen;
    for (uint32_t d : draws) {
        const std::string text = m->GetSpinMessage();
        const uint32_t k = d % 13;
        EXPECT_EQ(text, k == 1 ? "Bastrel!" : k == 2 ? "Rock and Roll!" : "Good Luck");
        ++seen[text];
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST(VideoSlotBastrelTest, ExactPaybackAgreesWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<BastrelProbe>(1, Lines);
}

} // namespace
