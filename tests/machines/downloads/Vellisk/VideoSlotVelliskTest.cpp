// The Vellisk machine's base: construction without a window, its layout, symbols, pay table and
// strips, the line rule as a table of cases, a window of each world paid line by line, the bonus
// trigger and its kind, the award's trigger, the developer outcomes, the landing sounds and the
// exact payback against a walk of the stops.
#include "machines/downloads/Vellisk/VideoSlotVellisk.h"

#include "engine/VarnixUtilities.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "tests/machines/downloads/Vellisk/VelliskProbe.h"

#include <OIS/OISKeyboard.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace VelliskTesting;

namespace {

// Short names let the windows and line cases below be written as rows of symbols, read from reel 1
// on the left to reel 5 on the right.
constexpr int Cb = T::SymbolCabinet;
constexpr int Ch = T::SymbolChairs;
constexpr int Hs = T::SymbolHorse;
constexpr int Lm = T::SymbolLamp;
constexpr int Ln = T::SymbolLantern;
constexpr int St = T::SymbolStatue;
constexpr int Bk = T::SymbolBook;
constexpr int Ow = T::SymbolOwlStatue;
constexpr int Sc = T::SymbolScatter;
constexpr int Bn = T::SymbolBonus;
constexpr int Au = T::SymbolAuctioneer;
constexpr int Se = T::SymbolSeller;
constexpr int W = T::SymbolWild;

// One win a window should give. The line is numbered from 1 as in the hand-worked comments, while
// the machine's record counts from 0, and the pay is for a bet of one credit a line.
struct ExpectedWin {
    int line; // 1-based
    int symbol;
    int count;
    int64_t perCredit;
};

// The window's wins in list order at bets 1 and 3 on 25 lines, with their texts.
void ExpectWindowPays(VelliskProbe& m, const std::vector<ExpectedWin>& expected, int64_t total) {
    // The caller must have put the window up already, as only the bet changes here. Each pay must
    // scale with the bet: a total of 566 at bet 1 has to come back as 1698 at bet 3.
    for (int bet : {1, 3}) {
        SCOPED_TRACE("bet " + std::to_string(bet));
        m.SetBetAndLines(bet, T::LineCount);
        EXPECT_EQ(m.RunEvaluation(), total * bet);
        // The sizes must match before the loop indexes both lists. A failed ASSERT leaves only
        // this helper, so the calling test goes on to its own later checks.
        ASSERT_EQ(m.GetWins().size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            const WinRecord& w = m.GetWins()[i];
            const ExpectedWin& e = expected[i];
            SCOPED_TRACE("win " + std::to_string(i));
            const int amount = static_cast<int>(e.perCredit * bet);
            EXPECT_EQ(w.kind, WinKindPayline);
            EXPECT_EQ(w.line, e.line - 1);
            // A line win carries exactly one symbol, and this has to hold before element 0 is
            // read.
            ASSERT_EQ(w.symbols.size(), 1u);
            EXPECT_EQ(w.symbols[0], e.symbol);
            EXPECT_EQ(w.count, e.count);
            EXPECT_EQ(w.amount, amount);
            // The text uses the line number counted from 1 and the amount already multiplied by
            // the bet, with no space after the colon.
            EXPECT_EQ(w.text, "Line " + std::to_string(e.line) + " Paid:" + FormatMoney(amount, MoneyFormatUnitsNoSymbol));
        }
    }
}

} // namespace

TEST(VideoSlotVelliskTest, BuildsWithoutAWindowWith25LinesAndFourPayChartPages) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelliskProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetGameId(), 112);
    EXPECT_EQ(m->GetMachineName(), "Vellisk");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetPayChartPages(), 4);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetFeatureStage(), VideoSlotVellisk::StageNone);
    EXPECT_EQ(m->GetDenominationIndex(), 0) << "no stored record";
    // Pay chart textures are consecutive, so an offset of 3 from the first is the fourth and last
    // page, the one named Payglass4.
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 3),
              "Downloads/Downloads08/Vellisk/Gfx/Payglass/Payglass4.jpg");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexSymbolFirst + 11),
              "Downloads/Downloads08/Vellisk/Gfx/Symbols/BonusSymbols/BonusAuctioneer/BonusAuctioneer.00.png");
    EXPECT_NE(m->BonusInput(), nullptr);
    EXPECT_NE(m->ReelInput(), nullptr);
    EXPECT_TRUE(m->HasFonts());
    // The frame counts are read after Load has succeeded. A symbol without an animation must
    // report 0 frames, as the Book and the scatter do below.
    EXPECT_EQ(m->Animation(Au).GetFrameCount(), 24);
    EXPECT_EQ(m->Animation(Ch).GetFrameCount(), 11);
    EXPECT_EQ(m->Animation(Bk).GetFrameCount(), 0) << "the Book has no animation";
    EXPECT_EQ(m->Animation(Sc).GetFrameCount(), 0);
}

TEST(VideoSlotVelliskTest, SymbolRolesAndPayTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelliskProbe>();
    // The loop runs on to 15, past the wild at 13, so that ids 14 and 15 are shown to have no role
    // at all.
    for (int s = 0; s < 16; ++s) {
        EXPECT_EQ(m->IsWild(s), s == 13) << s;
        EXPECT_EQ(m->IsScatter(s), s == 9) << s;
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == 10 || s == 11 || s == 12) << s;
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        // The scatter has two roles: symbol 9 is also the in-game bonus symbol, so a change to one
        // role must leave the other in place.
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == 9) << s;
    }
    EXPECT_EQ(m->GetWildSymbol(), 13);
    EXPECT_EQ(m->GetJackpotSymbol(), 13);
    EXPECT_EQ(m->GetScatterSymbol(), 9);
    EXPECT_EQ(m->GetBonusGameSymbol(), 10);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), 9);
    const std::vector<std::pair<int, std::array<int, 5>>> pays = {
        {0, {0, 0, 15, 50, 200}},  {1, {0, 0, 30, 75, 400}}, {2, {0, 0, 12, 40, 150}},    {3, {0, 0, 20, 60, 300}},
        {4, {0, 2, 6, 15, 50}},    {5, {0, 0, 40, 100, 500}}, {6, {0, 0, 50, 200, 2500}}, {7, {0, 0, 10, 30, 100}},
        {8, {0, 2, 8, 20, 75}},    {13, {0, 10, 200, 1000, 2500}}};
    // Ids up to 39 are tried so that whatever is not listed in the table is shown to pay 0. That
    // covers the scatter, the three bonus symbols 10 to 12 and ids beyond the last symbol.
    for (int s = 0; s < 40; ++s)
        for (int c = 1; c <= 5; ++c) {
            // Column c - 1 holds the pay for a run of c. For symbol 13 and a run of 2 this reads
            // column 1 and expects 10; an unlisted symbol keeps the 0 set here.
            int expected = 0;
            for (const auto& p : pays)
                if (p.first == s) expected = p.second[static_cast<size_t>(c - 1)];
            EXPECT_EQ(m->GetPay(s, c), expected) << "symbol " << s << " count " << c;
        }
}

TEST(VideoSlotVelliskTest, EachWorldLoadsItsOwnStrips) {
    // Stops where the sets differ: reel 1 stop 38, reel 3 stops 14, 22, 28, 49, 51, reel 5 stop 16.
    const std::vector<std::array<int, 4>> differ = {{0, 38, Bk, W},  {2, 14, Bk, Ln}, {2, 22, Ow, Au},
                                                    {2, 28, Ch, W},  {2, 49, Ln, Se}, {2, 51, T::SymbolChina, W},
                                                    {4, 16, St, W},  {1, 20, T::SymbolChina, St}};
    // Each row above is reel index, stop, Real World symbol, Dream World symbol. The first one
    // says that stop 38 of the first reel is a Book in the Real World and a wild in the Dream
    // World.
    for (int world : {RealWorld, DreamWorld}) {
        // The world is an option of the driver, so each one needs a fresh driver and machine.
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<VelliskProbe>();
        for (const auto& d : differ)
            EXPECT_EQ(m->GetReelStrip(d[0], d[1]), world == RealWorld ? d[2] : d[3])
                << "world " << world << " reel " << d[0] + 1 << " stop " << d[1];
        // Both sets: bonus symbols only on reels 1 to 3, scatters 2 on reel 4 and 3 elsewhere.
        for (int r = 0; r < 5; ++r) {
            int scatters = 0;
            for (int i = 0; i < 64; ++i) {
                const int s = m->GetReelStrip(r, i);
                // The comparison adds 1 for a scatter and 0 otherwise, so the sum is the number of
                // scatters on the whole strip.
                scatters += s == Sc;
                if (r >= 3) {
                    EXPECT_FALSE(s == Bn || s == Au || s == Se) << r << " " << i;
                }
                // The first two reels may hold the plain Bonus but never the auctioneer or the
                // seller, while the third holds those two and never the plain Bonus. The trigger
                // can therefore only form as Bonus, Bonus, then one of the pair.
                if (r <= 1) {
                    EXPECT_FALSE(s == Au || s == Se) << r << " " << i;
                }
                if (r == 2) {
                    EXPECT_NE(s, Bn) << i;
                }
            }
            EXPECT_EQ(scatters, r == 3 ? 2 : 3) << "reel " << r + 1;
        }
    }
}

// --- the line rule --------------------------------------------------------------------------------------

class VelliskLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(VelliskLineTest, PaysAsThePayTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<VelliskProbe>(), GetParam(), {1, 5}, 25);
}

// Leading wilds can count as their own run or as part of the next symbol's, and the better pay
// stands. Three wilds pay 200 and so do four Statues, and the tie goes to the Statues; four wilds
// pay 1000 against 75 for five Owls, so the wilds keep the line. A symbol of -1 with a count of 0
// stands for no win.
INSTANTIATE_TEST_SUITE_P(
    Lines, VelliskLineTest,
    ::testing::Values(LinePayCase{"wild wild Lantern x3 pays five Lanterns", {W, W, Ln, Ln, Ln}, 500, Ln, 5},
                      LinePayCase{"five wilds", {W, W, W, W, W}, 2500, W, 5},
                      LinePayCase{"wild wild scatter pays the two wilds", {W, W, Sc, Ln, Ln}, 10, W, 2},
                      LinePayCase{"a line led by the scatter pays nothing", {Sc, W, W, Ln, Ln}, 0, -1, 0},
                      LinePayCase{"wilds never extend a bonus symbol", {W, W, Bn, Bn, Ch}, 10, W, 2},
                      LinePayCase{"Bonus Bonus auctioneer pays nothing", {Bn, Bn, Au, Ln, Ln}, 0, -1, 0},
                      LinePayCase{"Lamp Lamp Book", {Lm, Lm, Bk, Ln, Ln}, 2, Lm, 2},
                      LinePayCase{"Lamp wild Lamp Book counts three Lamps", {Lm, W, Lm, Bk, Ln}, 6, Lm, 3},
                      LinePayCase{"Owl Owl", {Ow, Ow, Ch, Ch, Ch}, 2, Ow, 2},
                      LinePayCase{"a wild leading five Statues", {W, St, St, St, St}, 2500, St, 5},
                      LinePayCase{"three wilds tie four Statues: the symbol's run", {W, W, W, St, Ch}, 200, St, 4},
                      LinePayCase{"four wilds beat five Owls", {W, W, W, W, Ow}, 1000, W, 4},
                      LinePayCase{"three Chairs", {Ch, Ch, Ch, Bk, Hs}, 30, Ch, 3},
                      LinePayCase{"two Cabinets pay nothing", {Cb, Cb, Ch, Ch, Ch}, 0, -1, 0}));

TEST(VideoSlotVelliskTest, AWildHelpingASymbolWinRaisesTheWildWinFlag) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelliskProbe>();
    m->SetBetAndLines(1, 25);
    // The flag needs a wild inside the paid run of another symbol. In Lantern x3, Book, wild the
    // run ends at reel 3 before the wild is reached, and five wilds pay as themselves, so both
    // leave it down.
    const std::vector<std::pair<std::array<int, 5>, bool>> cases = {
        {{W, W, Ln, Ln, Ln}, true}, {{Lm, W, Lm, Bk, Ln}, true}, {{Ln, Ln, Ln, W, Bk}, true},
        {{Ln, Ln, Ln, Bk, W}, false}, {{W, W, W, W, W}, false}, {{Ch, Ch, Ch, Bk, Hs}, false}};
    for (const auto& c : cases) {
        // The flag would otherwise stay up from an earlier case and make the later false ones
        // fail.
        m->ClearWildWinFlag();
        m->RunLine(c.first);
        EXPECT_EQ(m->WildWinFlag(), c.second) << c.first[0] << c.first[1] << c.first[2] << c.first[3] << c.first[4];
    }
}

// --- fixed stops, worked by hand ------------------------------------------------------------------------

// Real World stops 0 on every reel: row 1 all Horses, row 2 all Lamps, row 3 all Cabinets. Lines 1, 2
// and 3 run across: 5 Lamps 50, 5 Horses 300, 5 Cabinets 200; lines 18 and 19 (2,2,...) two Lamps 2 each;
// lines 24 and 25 (2,2,2,...) three Lamps 6 each; the rest leave their row by reel 2 or 3. 566.
TEST(VideoSlotVelliskTest, RealWorldStopsZeroPayTheirLinesWorkedByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = driver.Start<VelliskProbe>();
    m->ShowStops({0, 0, 0, 0, 0});
    const VelliskProbe::Window window = {{{Hs, Hs, Hs, Hs, Hs}, {Lm, Lm, Lm, Lm, Lm}, {Cb, Cb, Cb, Cb, Cb}}};
    // The window is checked first, since the pays below mean nothing if the strips show other
    // symbols.
    ASSERT_EQ(m->GetWindow(), window);
    ExpectWindowPays(*m,
                     {{1, Lm, 5, 50}, {2, Hs, 5, 300}, {3, Cb, 5, 200}, {18, Lm, 2, 2}, {19, Lm, 2, 2},
                      {24, Lm, 3, 6}, {25, Lm, 3, 6}},
                     566);
    const int stops[5] = {0, 0, 0, 0, 0};
    // The same stops evaluated directly at bet 2 must give twice the hand-worked total: 2 x 566 =
    // 1132.
    EXPECT_EQ(m->EvaluateStops(stops, 2, 25), 1132);
    EXPECT_FALSE(m->BonusTriggers());
    EXPECT_FALSE(m->AwardTriggers());
}

// Dream World stops 36, 36, 36, 36, 36:
//   row 1: Lamp  Wild    Lamp    Lamp  Lamp
//   row 2: Lant  Lant    Lant    Cab   Cab
//   row 3: Wild  Book    Book    Book  Cab
// Line 1 three Lanterns 40; line 2 Lamp, wild, Lamp x3: five Lamps 50; line 3 wild, Book x3: four Books
// 30; lines 6 and 10 Lamp, wild: two Lamps 2; line 8 Lantern, wild, Lantern 40; line 15 wild, Lantern
// x2: three Lanterns 40; line 17 wild, wild, Book: three Books 10 (tied with two wilds' 10: the
// symbol); line 23 wild, wild, Lamp, Lamp, Cabinet: four Lamps 15 beats two wilds' 10; lines 24 and 25
// three Lanterns 40. 309.
TEST(VideoSlotVelliskTest, DreamWorldStopsWithWildsPayTheirLinesWorkedByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* m = driver.Start<VelliskProbe>();
    // The wild in row 3 of reel 1 fits strip position 38, two past the stop, where the Dream World
    // has a wild and the Real World a Book. The same stops would therefore not pay this total in
    // the Real World.
    m->ShowStops({36, 36, 36, 36, 36});
    const VelliskProbe::Window window = {{{Lm, W, Lm, Lm, Lm}, {Ln, Ln, Ln, Cb, Cb}, {W, Bk, Bk, Bk, Cb}}};
    ASSERT_EQ(m->GetWindow(), window);
    // The wins are expected in line order, not by size, and the helper compares them by position.
    // Their pays add up to the total: 40 + 50 + 30 + 2 + 40 + 2 + 40 + 10 + 15 + 40 + 40 = 309.
    ExpectWindowPays(*m,
                     {{1, Ln, 3, 40},
                      {2, Lm, 5, 50},
                      {3, Bk, 4, 30},
                      {6, Lm, 2, 2},
                      {8, Ln, 3, 40},
                      {10, Lm, 2, 2},
                      {15, Ln, 3, 40},
                      {17, Bk, 3, 10},
                      {23, Lm, 4, 15},
                      {24, Ln, 3, 40},
                      {25, Ln, 3, 40}},
                     309);
    // The direct evaluation from the stops has to agree with the one made on the shown window.
    const int stops[5] = {36, 36, 36, 36, 36};
    EXPECT_EQ(m->EvaluateStops(stops, 1, 25), 309);
}

// --- triggers -------------------------------------------------------------------------------------------

TEST(VideoSlotVelliskTest, TheBonusTriggerIsBonusBonusAndAnAuctioneerOrSellerOnAPlayedLine) {
    // The kind is compared only when the case triggers, so the 0 in the other rows is a filler and
    // not an expected value.
    struct Case {
        const char* name;
        VelliskProbe::Window window;
        int lines;
        bool triggers;
        int kind;
    };
    VelliskProbe::Window topRow = Quiet;
    topRow[0][0] = Bn;
    topRow[0][1] = Bn;
    topRow[0][2] = Au;
    // The wild replaces the second Bonus in the middle row. It must break the trigger, because
    // wilds do not stand in for bonus symbols.
    VelliskProbe::Window wildBetween = BonusRow(Au);
    wildBetween[1][1] = W;
    VelliskProbe::Window zigzag = Quiet; // line 4 (1, 2, 3, 2, 1)
    zigzag[0][0] = Bn;
    zigzag[1][1] = Bn;
    zigzag[2][2] = Se;
    const std::vector<Case> cases = {
        {"auctioneer on line 1", BonusRow(Au), 25, true, VideoSlotVellisk::KindAuctioneer},
        {"seller on line 1", BonusRow(Se), 25, true, VideoSlotVellisk::KindSeller},
        {"auctioneer on line 1 of 1", BonusRow(Au), 1, true, VideoSlotVellisk::KindAuctioneer},
        {"row 1 with only line 1 played", topRow, 1, false, 0},
        {"row 1 with line 2 played", topRow, 2, true, VideoSlotVellisk::KindAuctioneer},
        {"Bonus, wild, auctioneer", wildBetween, 25, false, 0},
        {"Bonus, Bonus, Lamp", BonusRow(Lm), 25, false, 0},
        {"seller along line 4", zigzag, 25, true, VideoSlotVellisk::KindSeller},
        {"seller along line 4 of 3", zigzag, 3, false, 0},
    };
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelliskProbe>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m->SetWindow(c.window);
        m->SetBetAndLines(1, c.lines);
        // This stops the test on a mismatch, so the kind is read only after a trigger has been
        // found.
        ASSERT_EQ(m->BonusTriggers(), c.triggers);
        if (c.triggers) {
            EXPECT_EQ(m->GetBonusKind(), c.kind);
        }
    }
    // The run of a line counts the auctioneer and the seller with the Bonus; a line that does not exist
    // runs 0.
    m->SetWindow(BonusRow(Au));
    EXPECT_EQ(m->CountLineRun(Bn, 0, false), 3);
    EXPECT_EQ(m->CountLineRun(Bn, -1, false), 0);
    EXPECT_EQ(m->CountLineRun(Bn, 25, false), 0);
}

TEST(VideoSlotVelliskTest, ThreeOrMoreScattersAnywhereStartTheAward) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelliskProbe>();
    // Only one line is played, so the scatters on other rows and reels can count only if the award
    // ignores the lines.
    m->SetBetAndLines(1, 1);
    m->SetWindow(Scatters({0, 4}));
    EXPECT_FALSE(m->AwardTriggers());
    m->SetWindow(Scatters({0, 2, 4}));
    EXPECT_TRUE(m->AwardTriggers()) << "anywhere, whatever lines are played";
    // Two scatters come from the helper and a third is put in the bottom row of reel 4, so the
    // three need not share a row.
    VelliskProbe::Window low = Scatters({0, 1});
    low[2][3] = Sc;
    m->SetWindow(low);
    EXPECT_TRUE(m->AwardTriggers());
    // All 25 lines are switched on before the pay is checked, so that a 0 cannot be put down to
    // unplayed lines.
    m->SetBetAndLines(1, 25);
    EXPECT_EQ(m->RunEvaluation(), 0) << "the scatters pay nothing themselves";
}

// --- developer outcomes ----------------------------------------------------------------------------------

TEST(VideoSlotVelliskTest, DeveloperOutcomesLineUpTheirFeaturesInBothWorlds) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<VelliskProbe>();
        m->SetBetAndLines(1, 25);
        // The outcome is set before the reels are asked for their stops, because the forced stops
        // are what TableStop is expected to return. The result is handed to ShowStops, as the
        // trigger checks look at the window.
        auto stops = [&](int outcome) {
            m->SetForcedOutcome(outcome);
            VelliskProbe::Stops s{};
            for (int r = 0; r < 5; ++r)
                s[static_cast<size_t>(r)] = m->TableStop(r);
            return s;
        };
        const VelliskProbe::Stops two = stops(2);
        EXPECT_EQ(two, (VelliskProbe::Stops{8, 8, 8, 4, 0}));
        m->ShowStops(two);
        EXPECT_EQ(m->GetWindow()[1][0], Bn);
        EXPECT_EQ(m->GetWindow()[1][1], Bn);
        EXPECT_EQ(m->GetWindow()[1][2], Au);
        EXPECT_TRUE(m->BonusTriggers());
        EXPECT_EQ(m->GetBonusKind(), VideoSlotVellisk::KindAuctioneer);
        VelliskProbe::Stops three = stops(3);
        EXPECT_EQ(three[0], 8);
        EXPECT_EQ(three[1], 8);
        EXPECT_EQ(three[2], 3);
        EXPECT_EQ(three[4], 4);
        // Reel 4 is held only to the strip's range of 0 to 63 for this outcome, so no exact stop
        // may be relied on there.
        EXPECT_GE(three[3], 0);
        EXPECT_LT(three[3], 64);
        m->ShowStops(three);
        EXPECT_EQ(m->GetWindow()[1][2], Se);
        EXPECT_TRUE(m->BonusTriggers());
        EXPECT_EQ(m->GetBonusKind(), VideoSlotVellisk::KindSeller);
        // Only reels 1 and 4 have their stops pinned here; the first three reels are checked by
        // what they show, a scatter each in the middle row.
        const VelliskProbe::Stops four = stops(4);
        EXPECT_EQ(four[0], 12);
        EXPECT_EQ(four[3], 12);
        m->ShowStops(four);
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(m->GetWindow()[1][static_cast<size_t>(r)], Sc) << r;
        EXPECT_TRUE(m->AwardTriggers());
        // The award and the bonus must not start from the same forced window, so each developer
        // outcome leads to one feature.
        EXPECT_FALSE(m->BonusTriggers());
    }
}

TEST(VideoSlotVelliskTest, DeveloperKeyOneStartsTheAuctioneerBonusThroughTheEngine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<VelliskProbe>();
    // The steps depend on their order: the machine is loaded, money goes in, and key 1 is released
    // before B. Each is asserted, since the wait below would be pointless after a failed one.
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    // The loop ends as soon as the bonus phase is reached. The limit of 3000 frames keeps a
    // machine that never gets there from hanging the test, and the assertion after it reports the
    // failure.
    for (int i = 0; i < 3000 && m->GetPhase() != PhaseBonusGame; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseBonusGame);
    EXPECT_EQ(m->GetScreen(), ScreenBonusGame);
    EXPECT_EQ(m->GetFeatureStage(), VideoSlotVellisk::AuctionPickItem);
    EXPECT_EQ(m->GetBonusKind(), VideoSlotVellisk::KindAuctioneer);
}

// --- landing sounds -------------------------------------------------------------------------------------

TEST(VideoSlotVelliskTest, LandingSoundsFollowTheBonusRunAndTheScattersStillPossible) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelliskProbe>();
    m->SetBetAndLines(1, 25);
    // Plays one landing of a given window and returns the machine's own sounds in order. The log
    // and the landing count are cleared first so that nothing carries over, and the reels stop
    // from left to right because each sound depends on what has already landed.
    auto land = [&](const VelliskProbe::Window& w) {
        m->SetWindow(w);
        m->ClearOwnSounds();
        m->SetLandCount(0);
        m->BeginSpin();
        for (int r = 0; r < 5; ++r)
            m->StopReel(r);
        return m->GetOwnSoundsPlayed();
    };
    // The sample number rises with each symbol of the run, so three landings give the first Bonus
    // sample and the two after it.
    EXPECT_EQ(land(BonusRow(Au)), (std::vector<int>{V::SampleBonusLandFirst, V::SampleBonusLandFirst + 1,
                                                    V::SampleBonusLandFirst + 2}));
    EXPECT_EQ(land(BonusRow(Se)).size(), 3u);
    // Scatters on reels 1 and 5 only: reel 5 stays silent; on reels 1, 3 and 5 all three sound.
    EXPECT_EQ(land(Scatters({0, 4})), (std::vector<int>{V::SampleScatterLandFirst}));
    EXPECT_EQ(land(Scatters({0, 2, 4})), (std::vector<int>{V::SampleScatterLandFirst, V::SampleScatterLandFirst + 1,
                                                           V::SampleScatterLandFirst + 2}));
    EXPECT_EQ(land(Scatters({3, 4})), (std::vector<int>{})) << "no three scatters possible from reel 4";
    // A Bonus on reel 2 alone, off the line of reel 1's, sounds nothing.
    VelliskProbe::Window apart = Quiet;
    apart[0][0] = Bn;
    apart[2][1] = Bn;
    m->SetBetAndLines(1, 3);
    EXPECT_EQ(land(apart), (std::vector<int>{V::SampleBonusLandFirst}));
}

// --- payback ---------------------------------------------------------------------------------------------

TEST(VideoSlotVelliskTest, TheExactPaybackAgreesWithAPartialWalkOfTheStops) {
    // Reels 1 and 2 whole, reels 3 to 5 on four stops each (wilds, scatters and bonus symbols among them).
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAWalkOfKeptStops<VelliskProbe>(
        1, 25, {{{9, 12, 25, 36}, {9, 12, 29, 36}, {8, 12, 16, 29}}});
}
