// The Farrowind machine's reel game: its line rule and pays worked by hand from the pay table, the
// scatters, fixed stops in both worlds, the developer outcomes, the sounds and the stinger, and the
// exact payback against a walk.
#include "machines/downloads/Farrowind/FarrowindProbe.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LinePayCase.h"

#include "engine/VarnixRandom.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using namespace FarrowindTesting;

namespace {

using Window = FarrowindProbe::Window;

class FarrowindLinePays : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(FarrowindLinePays, PaysThePayTableByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FarrowindProbe>();
    ExpectLinePays(*m, GetParam(), {1, 3, 5}, 25);
}

// Credits per credit bet, from the pay table: leading wilds pay the Wild's row when strictly more; a
// 2X Wild anywhere in the run doubles the line.
INSTANTIATE_TEST_SUITE_P(
    Farrowind, FarrowindLinePays,
    ::testing::Values(LinePayCase{"WildWildQueenQueenAce", {W, W, Queen, Queen, Ace}, 25, Queen, 4},
                      LinePayCase{"WildWildWildKingAce", {W, W, W, King, Ace}, 100, W, 3},
                      LinePayCase{"FiveWilds", {W, W, W, W, W}, 1000, W, 5},
                      LinePayCase{"FiveWildsWithA2XWild", {W, W, W2, W, W}, 2000, W, 5},
                      LinePayCase{"Five2XWildsPayTheWildsRowDoubled", {W2, W2, W2, W2, W2}, 2000, W, 5},
                      LinePayCase{"EqualPaysGoToTheSymbol", {W, W, Drum, Jack, Jack}, 10, Drum, 3},
                      LinePayCase{"A2XWildDoublesTheQueens", {Queen, W2, Queen, Queen, Ace}, 50, Queen, 4},
                      LinePayCase{"TrailingWildsExtendTheMask", {Mask, W, W, Lava, Lava}, 40, Mask, 3},
                      LinePayCase{"TwoJacks", {Jack, Jack, King, Lava, Lava}, 2, Jack, 2},
                      LinePayCase{
                          "FreeDressPaysAsTheBase", {FreeW, FreeW, FreeQueen, FreeQueen, FreeAce}, 25, FreeQueen, 4},
                      LinePayCase{"NecklaceFive", {Necklace, Necklace, W, Necklace, Necklace}, 300, Necklace, 5},
                      LinePayCase{"BonusRunPaysOnlyTheLeadingWilds", {W, W, Bo, Bo, Bo}, 10, W, 2},
                      LinePayCase{"BonusLinePaysNothing", {Bo, Bo, Bo, Bo, Bo}, 0, -1, 0},
                      LinePayCase{"ScatterLinePaysNothing", {Sc, Sc, Sc, Sc, Sc}, 0, -1, 0},
                      LinePayCase{"ScatterTakesNoWild", {Sc, W, W, W, W}, 0, -1, 0},
                      LinePayCase{"OneWildBeforeTheScatterPaysNothing", {W, Sc, Sc, Sc, Sc}, 0, -1, 0},
                      LinePayCase{"TwoKingsPayNothing", {King, King, Ace, Ace, Ace}, 0, -1, 0}));

TEST(VideoSlotFarrowindTest, ScattersPayAnywhereTimesTheTotalBetSixAsFive) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FarrowindProbe>();
    m->SetBetAndLines(2, 25); // total bet 50
    struct Case {
        Window window;
        int count;
        int64_t pay;
    };
    // No line pays in these windows: the Scatters alone.
    const std::vector<Case> cases = {
        {{{{Sc, Jack, King, Sc, Queen}, {Lava, Drum, Mask, Necklace, Ace}, {Mask, Necklace, Queen, Lava, Drum}}}, 2, 0},
        {{{{Sc, Jack, King, Sc, Queen}, {Lava, Drum, Mask, Necklace, Ace}, {Mask, Necklace, Sc, Lava, Drum}}}, 3, 500},
        {{{{Sc, Jack, King, Sc, Queen}, {Lava, Sc, Mask, Necklace, Ace}, {Mask, Necklace, Sc, Lava, Drum}}}, 4, 2500},
        {{{{Sc, Jack, King, Sc, Queen}, {Lava, Sc, Mask, Necklace, Sc}, {Mask, Necklace, Sc, Lava, Drum}}}, 5, 10000},
        {{{{Sc, Jack, King, Sc, Queen}, {Lava, Sc, Mask, Necklace, Sc}, {Mask, Necklace, Sc, Sc, Drum}}}, 6, 10000},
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
}

TEST(VideoSlotFarrowindTest, FreeGameMultipliersPayLinesAndScattersButNotTwiceForThe2XWild) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FarrowindProbe>();
    m->SetInFreeSpins(true);
    m->SetBetAndLines(1, 25);
    // Random Multiplier at 10: four Aces on line 1 (30), three on lines 24 and 25 (5 each) and three
    // Scatters (10 x 25), each ten times.
    m->SetKind(VideoSlotFarrowindTables::KindRandomMultiplier);
    m->SetMultiplier(10);
    m->SetWindow(
        {{{Sc, Lava, Drum, Sc, Lava}, {FreeAce, FreeAce, FreeAce, FreeAce, King}, {Lava, Sc, Drum, Lava, Drum}}});
    EXPECT_EQ(m->RunEvaluation(), 300 + 50 + 50 + 2500);
    // 2X Wild free games (multiplier 1): the doubled line is not multiplied further.
    m->SetKind(VideoSlotFarrowindTables::KindTwoXWild);
    m->SetMultiplier(1);
    m->RunLine({FreeQueen, W2, FreeQueen, FreeQueen, Ace});
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].amount, 50);
}

// Worked by hand from the strips (rows 1..3 are stops s, s + 1, s + 2) and the 25 lines.
TEST(VideoSlotFarrowindTest, FixedStopsPayTheirHandWorkedWins) {
    struct Case {
        int world;
        FarrowindProbe::Stops stops;
        Window window;
        std::vector<FiveReelVideoChecks::ExpectedLineWin> lines;
        int64_t scatter;
        int64_t total;
    };
    const std::vector<Case> cases = {
        // Developer outcome 2: two Bonus symbols (no pay), line 3 five Kings.
        {RealWorld,
         {3, 0, 3, 0, 0},
         {{{Bo, Lava, Bo, Lava, Lava}, {Ace, Drum, Ace, Drum, Drum}, {King, King, King, King, King}}},
         {{2, King, 5, 150}},
         0,
         150},
        {DreamWorld,
         {3, 0, 3, 0, 0},
         {{{Bo, Lava, Bo, Lava, Lava}, {Ace, Drum, Ace, Drum, Drum}, {King, King, King, King, King}}},
         {{2, King, 5, 150}},
         0,
         150},
        // Three Scatters (10 x 25) and line 22 (1,3,3,3,1): Ace, Ace, Ace, Ace, Queen: 30.
        {RealWorld,
         {13, 54, 54, 54, 41},
         {{{Ace, Sc, Sc, Sc, Queen}, {King, Drum, Mask, Drum, Necklace}, {Mask, Ace, Ace, Ace, Mask}}},
         {{21, Ace, 4, 30}},
         250,
         280},
        // Reels 1 and 2 differ by the Dream World's wilds (reel 1 stop 14, reel 2 stop 32): nothing in
        // the Real World; in the Dream World line 17 (3,1,3,1,3) reads W, W, Jack, King: the wilds' 10
        // over three Jacks' 5, and line 23 (3,1,1,1,3) W, W, Drum, King: 10 either way, so the Drum's.
        {RealWorld,
         {12, 32, 28, 5, 60},
         {{{Necklace, Jack, Drum, King, Sc}, {Ace, Necklace, Queen, Jack, Mask}, {King, Ace, Jack, Queen, Drum}}},
         {},
         0,
         0},
        {DreamWorld,
         {12, 32, 28, 5, 60},
         {{{Necklace, W, Drum, King, Sc}, {Ace, Necklace, Queen, Jack, Mask}, {W, Ace, Jack, Queen, Drum}}},
         {{16, W, 2, 10}, {22, Drum, 3, 10}},
         0,
         20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(c.world));
        auto* m = driver.Start<FarrowindProbe>();
        for (int bet : {1, 4}) {
            m->ShowStops(c.stops);
            EXPECT_EQ(m->GetWindow(), c.window);
            m->SetBetAndLines(bet, 25);
            m->RunEvaluation();
            ASSERT_EQ(m->GetWins().size(), c.lines.size() + (c.scatter > 0 ? 1 : 0));
            int64_t total = 0;
            for (size_t k = 0; k < c.lines.size(); ++k) {
                const WinRecord& win = m->GetWins()[k];
                EXPECT_EQ(win.line, c.lines[k].line);
                EXPECT_EQ(win.symbols[0], c.lines[k].symbol);
                EXPECT_EQ(win.count, c.lines[k].count);
                EXPECT_EQ(win.amount, c.lines[k].amount * bet);
                total += win.amount;
            }
            if (c.scatter > 0) {
                EXPECT_EQ(m->GetWins().back().amount, c.scatter * bet);
                total += m->GetWins().back().amount;
            }
            EXPECT_EQ(total, c.total * bet);
            const int stops[5] = {c.stops[0], c.stops[1], c.stops[2], c.stops[3], c.stops[4]};
            EXPECT_EQ(m->EvaluateStops(stops, bet, 25), c.total * bet);
        }
    }
}

// The stops price the Bonus symbols they feed the meter with as play notes them: one or two in view in
// the base game, the meter of the current world (the spin price state) below 80, a record of count n,
// amount 0 and text "Bonus Symbols Added:" + n before the lines; none at 80 or with three in view.
TEST(VideoSlotFarrowindTest, StopsPriceTheBonusSymbolsTheyAddToTheMeter) {
    struct Case {
        const char* name;
        int world;
        FarrowindProbe::Stops stops;
        int32_t meter;      // the current world's meter, set as the spin price state
        int32_t otherMeter; // the other world's
        int noted;          // the Bonus symbols noted (0: no record)
    };
    // {3, 0, 3, 0, 0}: Bonus on reels 1 and 3 (row 1), five Kings on line 3 (150 a credit bet).
    // {3, 0, 3, 0, 3}: reel 5's stop 3 shows a third Bonus in row 1.
    const std::vector<Case> cases = {
        {"TwoBonusEmptyMeter", RealWorld, {3, 0, 3, 0, 0}, 0, 0, 2},
        {"TwoBonusMeterAt79", RealWorld, {3, 0, 3, 0, 0}, 79, 80, 2},
        {"TwoBonusFullMeter", RealWorld, {3, 0, 3, 0, 0}, 80, 0, 0},
        {"DreamWorldReadsItsOwnMeter", DreamWorld, {3, 0, 3, 0, 0}, 12, 80, 2},
        {"DreamWorldFullMeter", DreamWorld, {3, 0, 3, 0, 0}, 80, 0, 0},
        {"ThreeBonusTriggerAndFeedNothing", RealWorld, {3, 0, 3, 0, 3}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(c.world));
        auto* m = driver.Start<FarrowindProbe>();
        m->SetMeter(c.world == RealWorld ? DreamWorld : RealWorld, c.otherMeter);
        m->SetSpinPriceState({c.meter});
        EXPECT_EQ(m->GetSpinPriceState(), std::vector<int64_t>{c.meter});
        for (int bet : {1, 3}) {
            const int stops[5] = {c.stops[0], c.stops[1], c.stops[2], c.stops[3], c.stops[4]};
            m->EvaluateStops(stops, bet, 25);
            const std::vector<WinRecord>& wins = m->GetWins();
            const auto note = std::find_if(wins.begin(), wins.end(), [](const WinRecord& w) {
                return w.text.rfind("Bonus Symbols Added:", 0) == 0;
            });
            if (c.noted == 0) {
                EXPECT_EQ(note, wins.end());
            } else {
                ASSERT_EQ(wins.size(), 2u);
                EXPECT_EQ(wins[0].text, "Bonus Symbols Added:2");
                EXPECT_EQ(wins[0].kind, WinKindScatterAnywhere);
                EXPECT_EQ(wins[0].line, -1);
                EXPECT_EQ(wins[0].count, c.noted);
                EXPECT_EQ(wins[0].amount, 0);
                EXPECT_EQ(wins[0].symbols, std::vector<int32_t>{Bo});
                EXPECT_EQ(wins[1].line, 2);
                EXPECT_EQ(wins[1].amount, 150 * bet);
            }
            if (c.stops[4] == 0 && c.noted == 0) {
                ASSERT_EQ(wins.size(), 1u);
                EXPECT_EQ(wins[0].amount, 150 * bet);
            }
            // Pricing leaves the meters as they were.
            EXPECT_EQ(m->GetMeter(c.world), c.meter);
            EXPECT_EQ(m->GetMeter(c.world == RealWorld ? DreamWorld : RealWorld), c.otherMeter);
        }
    }
}

TEST(VideoSlotFarrowindTest, OutcomeTwoAddsTenToTheMeterAndThreeToSevenChooseTheKind) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<FarrowindProbe>();
    m->SetForcedOutcome(2);
    for (int spin = 1; spin <= 9; ++spin) {
        for (int reel = 0; reel < 5; ++reel)
            EXPECT_EQ(m->TableStop(reel), (std::vector<int>{3, 0, 3, 0, 0})[static_cast<size_t>(reel)]);
        EXPECT_EQ(m->GetMeter(RealWorld), std::min(10 * spin, 80)) << "one forced spin adds ten, up to 80";
    }
    EXPECT_EQ(m->GetMeter(DreamWorld), 0);
    for (int outcome = 3; outcome <= 7; ++outcome) {
        m->SetForcedOutcome(outcome);
        m->SetKind(VideoSlotFarrowindTables::KindNone);
        for (int reel = 0; reel < 5; ++reel)
            EXPECT_EQ(m->TableStop(reel), (std::vector<int>{3, 0, 3, 0, 3})[static_cast<size_t>(reel)]);
        EXPECT_EQ(m->GetFreeGameKind(), outcome - 3);
    }
    m->SetForcedOutcome(8);
    EXPECT_EQ(m->GetMeter(RealWorld), 80);
    for (int reel = 0; reel < 5; ++reel) {
        const int stop = m->TableStop(reel);
        EXPECT_TRUE(stop >= 0 && stop < 64);
    }
}

TEST(VideoSlotFarrowindTest, TheBaseGameDrawsAKindEverySpinFromTheTableOfThirteen) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FarrowindProbe>();
    SeedRandom(77);
    std::vector<uint32_t> draws;
    for (int i = 0; i < 300; ++i)
        draws.push_back(RandomUInt32());
    SeedRandom(77);
    int seen[5] = {};
    for (int i = 0; i < 300; ++i) {
        m->SpinStarts();
        const int expected = VideoSlotFarrowindTables::KindDraw[draws[static_cast<size_t>(i)] % 13];
        ASSERT_EQ(m->GetFreeGameKind(), expected) << i;
        ++seen[expected];
    }
    for (int kind = 0; kind < 5; ++kind)
        EXPECT_GT(seen[kind], 0) << kind;
}

TEST(VideoSlotFarrowindTest, SoundsByName) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FarrowindProbe>();
    const std::string folder = VideoSlotFarrowindTables::SoundFolder;
    EXPECT_EQ(m->GetSoundName(0), folder + "ZelkIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), folder + "ZelkLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), folder + "ZelkStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), folder + "ZelkWild.ogg");
    EXPECT_EQ(m->GetFreeSpinMusicName(), folder + "ZelkSpinMusic.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Bo), folder + "ZelkBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Sc), "");
    // The reel stop's five variants, never the same twice in a row.
    std::string last;
    for (int i = 0; i < 60; ++i) {
        const std::string name = m->GetSoundName(2);
        EXPECT_NE(name, last);
        const int k = m->GetLastReelStopSound();
        EXPECT_TRUE(k >= 1 && k <= 5);
        EXPECT_EQ(name, folder + "ZelkReelStop" + std::to_string(k) + ".ogg");
        last = name;
    }
    // The win sound of the largest line win.
    m->SetBetAndLines(1, 25);
    const char* const names[8] = {"ZelkAce.ogg",        "ZelkJack.ogg",          "ZelkKing.ogg",
                                  "ZelkLavaRock.ogg",   "ZelkQueen.ogg",         "ZelkRitualDrum.ogg",
                                  "ZelkTribalMask.ogg", "ZelkTribalNecklace.ogg"};
    for (int s = 0; s < 8; ++s) {
        m->RunLine({s, s, s, s, s});
        EXPECT_EQ(m->GetWinSoundName(), folder + names[s]);
    }
    m->RunLine({W, W, W, King, Ace});
    EXPECT_EQ(m->GetWinSoundName(), folder + "ZelkWild.ogg");
    EXPECT_FALSE(m->WildWinFlag()) << "the wild sound plays once";
    m->SetWindow({{{Sc, Jack, King, Sc, Queen}, {Lava, Drum, Mask, Necklace, Ace}, {Mask, Necklace, Sc, Lava, Drum}}});
    EXPECT_EQ(m->RunEvaluation(), 250);
    EXPECT_EQ(m->GetWinSoundName(), "") << "a scatter win has no symbol sound";
}

TEST(VideoSlotFarrowindTest, FreeGamesFadeThe2XWildLoopInForALineA2XWildWon) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FarrowindProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetInFreeSpins(true);
    m->SetBetAndLines(1, 25);
    m->ClearOwnSounds();
    m->SetWindow({{{Lava, Drum, Lava, Drum, Lava},
                   {FreeQueen, FreeQueen, FreeQueen, Lava, Drum},
                   {Drum, Lava, Drum, Lava, Drum}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), "");
    EXPECT_TRUE(m->GetOwnSoundsPlayed().empty());
    m->SetWindow(
        {{{Lava, Drum, Lava, Drum, Lava}, {FreeQueen, W2, FreeQueen, Lava, Drum}, {Drum, Lava, Drum, Lava, Drum}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), "");
    EXPECT_EQ(m->GetOwnSoundsPlayed(), (std::vector<std::string>{"Zelk2XWildLoop.ogg"}));
}

TEST(VideoSlotFarrowindTest, BonusSymbolsBuildTheReelStopSoundsOnReelsOneThreeAndFive) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FarrowindProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetWindow({{{Bo, Lava, Drum, Lava, Drum}, {Ace, Drum, Bo, Drum, Ace}, {King, King, Queen, King, Bo}}});
    for (int reel = 0; reel < 5; ++reel)
        m->StopReel(reel);
    EXPECT_EQ(m->GetOwnSoundsPlayed(),
              (std::vector<std::string>{"ZelkBonusTrig1.ogg", "ZelkBonusTrig2.ogg", "ZelkBonusTrig3.ogg"}));
    // The first Bonus cell of a stopped reel is animated.
    EXPECT_EQ(m->GetCellState(0, 1), CellAnimated);
    EXPECT_EQ(m->GetCellState(2, 2), CellAnimated);
    EXPECT_EQ(m->GetCellState(1, 1), CellShown);
    m->ClearOwnSounds();
    m->SetWindow({{{Lava, Lava, Bo, Lava, Drum}, {Ace, Drum, Ace, Drum, Ace}, {King, King, Queen, King, Bo}}});
    for (int reel = 0; reel < 5; ++reel)
        m->StopReel(reel);
    EXPECT_TRUE(m->GetOwnSoundsPlayed().empty()) << "each step needs the reels before it";
}

TEST(VideoSlotFarrowindTest, TheCounterLoopNeverRepeatsAndTheJackpotTiers) {
    FiveReelVideoChecks::ExpectCounterLoopNeverRepeats<FarrowindProbe>(
        25, {std::string(VideoSlotFarrowindTables::SoundFolder) + "Zelk", 5, 500.0, 557.0, 387.0});
}

TEST(VideoSlotFarrowindTest, ExactPaybackAgreesWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<FarrowindProbe>(1, 25);
}

} // namespace
