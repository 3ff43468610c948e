// VideoSlotPoltravey's rules without a window: its tables, the line rule with the doubling wild (the
// pays typed by hand), scatters, fixed stops of both worlds against the ledger, the exact payback
// against a walk, the free-spin trigger, the developer's outcomes, the sounds and the win stinger.
#include "machines/downloads/Poltravey/VideoSlotPoltravey.h"

#include "PoltraveyProbe.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace PoltraveyTesting;
using Stops = PoltraveyProbe::Stops;
namespace T = VideoSlotPoltraveyTables;

TEST(VideoSlotPoltraveyTest, LayoutRolesAndTables) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PoltraveyProbe>();
    EXPECT_EQ(m->GetGameId(), 130);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotPoltravey");
    EXPECT_EQ(m->GetRows(), 4);
    EXPECT_EQ(m->GetMaxLines(), 40);
    EXPECT_EQ(m->GetPayChartPages(), 4);
    EXPECT_EQ(m->GetStripLength(), 64);
    // Pays has one column for each count, starting at one of a kind, so n symbols are found in
    // column n - 1.
    for (int s = 0; s < 14; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(m->IsWild(s), s == Wild || s == Wild2X);
        EXPECT_EQ(m->IsScatter(s), s == Scatter);
        // This holds for each of the 14 symbols, so it cannot be used to tell which symbol
        // triggers free spins. That one is named by GetFreeSpinSymbol, which gives Bonus.
        EXPECT_TRUE(m->IsFreeSpinSymbol(s));
        EXPECT_FALSE(m->IsBonusGameSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(m->GetPay(s, n), Pays[s][n - 1]) << n;
    }
    EXPECT_EQ(m->GetWildSymbol(), Wild);
    EXPECT_EQ(m->GetJackpotSymbol(), Wild);
    EXPECT_EQ(m->GetScatterSymbol(), Scatter);
    EXPECT_EQ(m->GetFreeSpinSymbol(), Bonus);
    // -1 means the machine has no such symbol, in step with the two tests above that are false for
    // each symbol.
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    // The Dream World changes name the Real World's symbols correctly; the free-spin strips hold no
    // Bonus symbol and no doubling wild is on any strip.
    for (const T::StripChange& c : T::DreamWorldChanges)
        EXPECT_EQ(T::RealWorldStrips[c.reel][c.stop], c.realWorld) << c.reel << " " << c.stop;
    // Since Wild2X is absent from these strips, a doubling wild in the window has to come from a
    // diamond drop and not from a reel stop. Likewise, without Bonus on the free-spin strips,
    // those strips cannot bring up the trigger symbol.
    for (int r = 0; r < 5; ++r)
        for (int s = 0; s < 64; ++s) {
            EXPECT_NE(T::FreeSpinStrips[r][s], Bonus);
            EXPECT_NE(T::FreeSpinStrips[r][s], Wild2X);
            EXPECT_NE(T::RealWorldStrips[r][s], Wild2X);
        }
}

TEST(VideoSlotPoltraveyTest, EachWorldHasItsStripsAndFreeSpinsTheirOwn) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        // The world is an option given to the driver before the machine starts, so each world
        // needs a driver of its own.
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<PoltraveyProbe>();
        int differences = 0;
        for (int r = 0; r < 5; ++r)
            for (int s = 0; s < 64; ++s)
                differences += m->GetReelStrip(r, s) != T::RealWorldStrips[r][s] ? 1 : 0;
        // 19 is the number of strip entries that differ between the worlds. Adding or removing an
        // entry in DreamWorldChanges changes it, and the Real World must show its table untouched.
        EXPECT_EQ(differences, world == DreamWorld ? 19 : 0);
        // Reel 3 stop 10: the wild of the Real World, a Gold in the Dream World; stop 12 the other way.
        EXPECT_EQ(m->GetReelStrip(2, 10), world == DreamWorld ? Gold : Wild);
        EXPECT_EQ(m->GetReelStrip(2, 12), world == DreamWorld ? Wild : Queen);
        // The values expected after this call do not depend on the world: the free-spin strips
        // replace those of either one.
        m->LoadFreeSpinReelStrips();
        EXPECT_EQ(m->GetReelStrip(0, 3), Jack);
        EXPECT_EQ(m->GetReelStrip(1, 11), Wild);
    }
}

// --- lines ------------------------------------------------------------------------------------------------

struct LineCase {
    // Symbols from the leftmost reel to the rightmost, the direction in which a run is counted.
    std::array<int, 5> cells;
    // The symbol named in the win record. A run made of doubling wilds is recorded as Wild, not as
    // Wild2X.
    int symbol; // -1: no win
    // The count that goes into the win record, which is not always the length of the run: plain
    // wilds with one Wild2X among them fill five cells but count as 4.
    int count;
    int64_t pay; // per credit on the line, outside free spins
    // True when a wild stood in for another symbol in the winning run. A win of the wilds
    // themselves leaves it false, as does a run without wilds.
    bool wildFlag;
};

TEST(VideoSlotPoltraveyTest, LinePaysByHand) {
    // A line pays the better of two readings, the leading wilds alone or the first other symbol
    // with the wilds helping. Two wilds pay 20, three 100, four 500 and five 2000. A doubling wild
    // doubles once however many there are: five of them pay 2000 x 2 = 4000. Three of them before
    // two Kings give 100 x 2 on both readings, and the tie goes to King.
    const std::vector<LineCase> cases = {
        {{Wild, Wild, Ace, Ace, Ace}, Ace, 5, 100, true},                 // Ace 100 beats two wilds' 20
        {{Wild, Wild, Wild, Wild, Wild}, Wild, 5, 2000, false},           // five wilds
        {{Wild2X, Wild2X, Wild2X, Wild2X, Wild2X}, Wild, 5, 4000, false}, // five doubling wilds
        {{Wild, Wild, Wild2X, Wild, Wild}, Wild, 4, 1000, false},         // four wilds counted, doubled
        {{Nine, Nine, King, Ace, Ace}, Nine, 2, 2, false},                // Nine from two of a kind
        {{Ten, Wild2X, Ten, Ten, Jack}, Ten, 4, 20, true},                // 10, doubled
        {{Ace, Wild2X, Ace, Jack, Jack}, Ace, 3, 30, true},               // 15, doubled
        {{Wild, Wild, Wild, King, King}, King, 5, 100, true},             // a tie goes to the symbol
        {{Wild2X, Wild2X, Wild2X, King, King}, King, 5, 200, true},       // both doubled: still a tie
        {{Wild, Wild, Wild, Wild, King}, Wild, 4, 500, false},            // wilds 500 beat King 100
        {{Wild, Wild, Scatter, Ace, Ace}, Wild, 2, 20, false},            // the scatter ends the run
        {{Scatter, Scatter, Scatter, Ace, Ace}, -1, 0, 0, false},         // scatters pay anywhere only
        {{Wild, Bonus, Bonus, Ace, Ace}, -1, 0, 0, false},                // one wild pays nothing
        {{Gold, Gold, Jack, Gold, Gold}, -1, 0, 0, false},                // Gold needs three
        {{Saphire, Saphire, Wild, Saphire, Wild}, Saphire, 5, 350, true},
        {{Ruby, Ruby, Ruby, Ruby, Queen}, Ruby, 4, 150, false},
    };
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PoltraveyProbe>();
    // Free spins double each win on top of the wild's own doubling. The Ten line with one Wild2X
    // pays 10 x 2 = 20 per credit, so at bet 3 in free spins it pays 20 x 3 x 2 = 120.
    for (bool freeSpin : {false, true}) {
        m->SetInFreeSpins(freeSpin);
        for (int bet : {1, 3}) {
            for (const LineCase& c : cases) {
                SCOPED_TRACE(testing::Message() << c.cells[0] << c.cells[1] << c.cells[2] << c.cells[3] << c.cells[4]
                                                << " bet " << bet << " free " << freeSpin);
                m->SetBetAndLines(bet, 40);
                // Cleared so that a flag set by the case before cannot be read as this one's
                // result.
                m->ClearWildWinFlag();
                m->RunLine(c.cells, 6);
                // The ledger's plain rule agrees with the hand-typed pay.
                EXPECT_EQ(LinePay(c.cells, freeSpin), c.pay * (freeSpin ? 2 : 1));
                // A losing line must leave no record at all, not one with an amount of 0. Its wild
                // flag is not looked at.
                if (c.symbol < 0) {
                    EXPECT_TRUE(m->GetWins().empty());
                    continue;
                }
                ASSERT_EQ(m->GetWins().size(), 1u);
                const WinRecord& win = m->GetWins()[0];
                EXPECT_EQ(win.kind, WinKindPayline);
                EXPECT_EQ(win.line, 6);
                EXPECT_EQ(win.symbols, std::vector<int32_t>{c.symbol});
                EXPECT_EQ(win.count, c.count);
                EXPECT_EQ(win.amount, c.pay * bet * (freeSpin ? 2 : 1));
                EXPECT_EQ(win.text, "Line 7 Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol));
                EXPECT_EQ(m->WildWinFlag(), c.wildFlag);
            }
        }
    }
}

TEST(VideoSlotPoltraveyTest, ScattersPayAnywhereDoubledInFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PoltraveyProbe>();
    // Indexed by the number of scatters, as a multiple of the total bet rather than the line bet.
    // The sixth scatter adds nothing to the 50 paid for five.
    const int64_t perTotalBet[] = {0, 0, 0, 3, 15, 50, 50};
    for (bool freeSpin : {false, true})
        for (int n = 0; n <= 6; ++n) {
            SCOPED_TRACE(testing::Message() << n << " scatters, free " << freeSpin);
            Window w = {{{Jack, Queen, Jack, Queen, Jack},
                         {Queen, Jack, Queen, Jack, Queen},
                         {Jack, Queen, Jack, Queen, Jack},
                         {Queen, Jack, Queen, Jack, Queen}}};
            // The scatters fill the top row first and the sixth goes to the second row of reel 1.
            // That reel then shows two, which proves that cells are counted and not reels.
            for (int k = 0; k < n; ++k)
                w[static_cast<size_t>(k / 5)][static_cast<size_t>(k % 5)] = Scatter;
            m->SetWindow(w);
            m->SetInFreeSpins(freeSpin);
            m->SetBetAndLines(2, 40);
            // EvaluateScatters is called on its own here, so the list is emptied first to keep the
            // win of the previous pass out of the size check.
            m->ClearWinList();
            m->EvaluateScatters();
            // The total bet is 2 x 40 = 80. Three scatters therefore pay 3 x 80 = 240, or 480 in
            // free spins.
            const int64_t expected = perTotalBet[n] * 80 * (freeSpin ? 2 : 1);
            if (expected == 0) {
                EXPECT_TRUE(m->GetWins().empty());
                continue;
            }
            ASSERT_EQ(m->GetWins().size(), 1u);
            EXPECT_EQ(m->GetWins()[0].amount, expected);
            EXPECT_EQ(m->GetWins()[0].count, n);
            EXPECT_EQ(m->GetWins()[0].text, "Scatter Paid:" + FormatMoney(expected, MoneyFormatUnitsNoSymbol));
        }
}

// --- fixed stops -----------------------------------------------------------------------------------------

struct FixedCase {
    int world;
    // Against the index used by GetReelStrip, row 0 reads entry stop + 1: reel 3 at stop 9 in the
    // Real World shows in its top row the Wild that the strip holds at index 10, and in its third
    // row the Queen at index 12.
    Stops stops; // the machine's own: row r shows stop s + r
    Window window;
    // A wild in one of the top three rows starts the drop. A wild in the bottom row alone does
    // not: the fourth case has one there on reel 1 and expects false, while the eighth has a
    // single wild in the top row of reel 2 and expects true.
    bool drop;         // the window starts the diamond drop
    int bonus;         // Bonus symbols in view
    int64_t total;     // at one credit a line, worked by hand from the pays
    // Equal to total in the cases without a drop, since no cell is turned.
    int64_t dropTotal; // the same after the drop's cells are turned
};

TEST(VideoSlotPoltraveyTest, FixedStopsShowTheirWindowAndPayTheLedger) {
    const std::vector<FixedCase> cases = {
        {RealWorld,
         {0, 0, 0, 0, 0},
         {{{2, 2, 2, 2, 2}, {5, 5, 5, 5, 5}, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}}},
         false,
         5,
         450,
         450},
        {RealWorld,
         {2, 2, 1, 0, 1},
         {{{1, 1, 5, 2, 5}, {0, 0, 1, 5, 1}, {5, 5, 0, 1, 0}, {4, 4, 5, 0, 5}}},
         false,
         5,
         30,
         30},
        {RealWorld,
         {11, 11, 9, 11, 11},
         {{{11, 11, 11, 11, 11}, {4, 4, 0, 4, 4}, {3, 3, 7, 11, 3}, {8, 8, 4, 8, 4}}},
         true,
         0,
         3220,
         70000},
        {RealWorld,
         {8, 40, 40, 40, 40},
         {{{8, 10, 10, 10, 10}, {3, 0, 0, 0, 4}, {0, 10, 10, 10, 10}, {11, 5, 5, 5, 5}}},
         false,
         0,
         186,
         186},
        {RealWorld,
         {10, 10, 10, 10, 10},
         {{{0, 0, 0, 0, 0}, {11, 11, 7, 11, 11}, {4, 4, 4, 4, 4}, {3, 3, 3, 11, 3}}},
         true,
         0,
         875,
         3535},
        {RealWorld,
         {12, 12, 8, 12, 12},
         {{{4, 4, 4, 4, 4}, {3, 3, 11, 11, 3}, {8, 8, 0, 8, 4}, {6, 6, 7, 6, 6}}},
         true,
         0,
         316,
         947},
        {DreamWorld,
         {11, 11, 9, 11, 11},
         {{{11, 11, 3, 11, 11}, {4, 9, 0, 4, 4}, {9, 3, 11, 8, 3}, {8, 8, 4, 8, 8}}},
         true,
         0,
         1340,
         43250},
        {DreamWorld,
         {40, 40, 40, 40, 40},
         {{{10, 11, 10, 10, 10}, {0, 0, 0, 0, 0}, {10, 10, 10, 10, 10}, {5, 5, 5, 5, 5}}},
         true,
         0,
         351,
         429},
        {DreamWorld,
         {12, 12, 8, 12, 12},
         {{{4, 9, 8, 4, 4}, {9, 3, 3, 8, 3}, {8, 8, 0, 8, 8}, {6, 6, 11, 6, 0}}},
         false,
         0,
         664,
         664},
    };
    for (const FixedCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world << " stops " << c.stops[0] << "," << c.stops[1] << ","
                                        << c.stops[2] << "," << c.stops[3] << "," << c.stops[4]);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(c.world));
        auto* m = driver.Start<PoltraveyProbe>();
        m->ShowOwnStops(c.stops);
        EXPECT_EQ(m->GetWindow(), c.window);
        // The trigger is called through the base class, so the base's declaration decides access
        // and the virtual call still has to reach the machine's own version.
        SlotMachineBase& engine = *m;
        EXPECT_EQ(engine.CheckInGameBonusTrigger(), c.drop);
        EXPECT_EQ(m->CountSymbolOnReels(Bonus, false), c.bonus);
        // Two bets show that the pay grows in step with the bet: the third case's 70000 after its
        // drop becomes 350000 at bet 5.
        for (int bet : {1, 5}) {
            m->SetBetAndLines(bet, 40);
            // The last argument chooses between the window as it stands and the window with the
            // dropped cells turned.
            EXPECT_EQ(m->LedgerPay(c.window, bet, 40, false, false), c.total * bet);
            EXPECT_EQ(m->LedgerPay(c.window, bet, 40, false, true), c.dropTotal * bet);
            // No drop has been shown at this point, so the machine must pay the plain window even
            // where the stops would start one.
            EXPECT_EQ(m->RunEvaluation(), m->LedgerPay(c.window, bet, 40, false, false));
            // The engine's evaluation of stops names the one shown in row 1: the machine's stop + 1. It
            // pays the drop the stops fix, as play pays it.
            const int rowOne[5] = {c.stops[0] + 1, c.stops[1] + 1, c.stops[2] + 1, c.stops[3] + 1, c.stops[4] + 1};
            EXPECT_EQ(m->EvaluateStops(rowOne, bet, 40), m->LedgerPay(c.window, bet, 40, false, c.drop));
            // With the drop's cells shown, as the spin is paid after the drop.
            m->ShowOwnStops(c.stops);
            // The order matters: the cells are worked out from the window just put back, then
            // shown, and only then is the win evaluated. A window that starts no drop must still
            // give its plain total after these calls.
            m->ComputeDiamondCells();
            m->ShowDroppedCells();
            m->SetBetAndLines(bet, 40);
            EXPECT_EQ(m->RunEvaluation(), m->LedgerPay(c.window, bet, 40, false, c.drop));
            // The pass for the second bet evaluates the plain window without calling ShowOwnStops
            // first, so the dropped cells must not outlast this one.
            m->ClearDiamondCells();
        }
    }
}

// The exact payback's tables cut to the first eight stops of every reel agree to the credit with the walk
// of those combinations, each wild in rows 1..3 dropping its diamond as the stops fix it.
TEST(VideoSlotPoltraveyTest, ExactPaybackAgreesWithAPartialWalk) {
    // One credit on each of 40 lines. Eight stops on five reels make 8^5 = 32768 combinations. The
    // column function is passed along because the drop changes what a column pays, so a walk over
    // the bare strips would not match the payback.
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<PoltraveyProbe>(1, 40,
                                                                                  VideoSlotPoltravey::DiamondDropColumn);
}

// --- the free-spin trigger and the developer's outcomes ---------------------------------------------------

TEST(VideoSlotPoltraveyTest, ThreeFourAndFiveBonusSymbolsGiveTenTwelveAndFifteenSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PoltraveyProbe>();
    // Indexed by the number of Bonus symbols in view.
    const int expected[] = {0, 0, 0, 10, 12, 15};
    for (int n = 0; n <= 5; ++n) {
        SCOPED_TRACE(n);
        Window w = {{{Jack, Queen, Jack, Queen, Jack},
                     {Queen, Jack, Queen, Jack, Queen},
                     {Jack, Queen, Jack, Queen, Jack},
                     {Queen, Jack, Queen, Jack, Queen}}};
        // One Bonus on each reel, stepping down a row each time; the fifth wraps round to the top
        // row. They lie on no common row, so the trigger has to count them anywhere in the window.
        for (int k = 0; k < n; ++k)
            w[static_cast<size_t>(k % 4)][static_cast<size_t>(k)] = Bonus;
        m->SetWindow(w);
        m->SetInFreeSpins(false);
        // Starting from 0 means the number read afterwards is the award itself. The check does two
        // things, returning whether the feature starts and storing its spins, and below three
        // symbols the stored number must stay 0.
        m->SetFreeSpinsLeft(0);
        EXPECT_EQ(m->CheckFreeSpinsTrigger(), n >= 3);
        EXPECT_EQ(m->GetFreeSpinsLeft(), expected[n]);
        // Never during free spins.
        m->SetInFreeSpins(true);
        // The same window is tested again with 4 spins left. Even with five Bonus symbols in view
        // the check must neither report a trigger nor alter the 4.
        m->SetFreeSpinsLeft(4);
        EXPECT_FALSE(m->CheckFreeSpinsTrigger());
        EXPECT_EQ(m->GetFreeSpinsLeft(), 4);
    }
}

TEST(VideoSlotPoltraveyTest, DeveloperOutcomesGiveTheirStops) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PoltraveyProbe>();
    struct Case {
        // The same number can mean different stops in play and in free spins, as outcome 2 does,
        // so the mode is set before the stops are asked for.
        int outcome;
        bool freeSpins;
        std::array<int, 5> stops; // -1: any stop
    };
    const std::vector<Case> cases = {{2, false, {2, 2, 1, 0, 1}},
                                     {2, true, {0, 0, 0, 0, 0}},
                                     {3, false, {4, 2, 4, -1, 4}},
                                     {4, false, {3, 0, 3, 0, -1}},
                                     {5, false, {-1, -1, -1, -1, -1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        m->SetForcedOutcome(c.outcome);
        m->SetInFreeSpins(c.freeSpins);
        for (int r = 0; r < 5; ++r) {
            // Stops are asked for one reel at a time. Where a case has -1 the stop is free, and
            // the test holds it only to the strip's range of 0 to 63.
            const int stop = m->GetForcedStop(r);
            if (c.stops[static_cast<size_t>(r)] >= 0)
                EXPECT_EQ(stop, c.stops[static_cast<size_t>(r)]) << r;
            else
                EXPECT_TRUE(stop >= 0 && stop < 64) << r;
        }
    }
    // Outcome 2 read in the machine's own window shows five Bonus symbols: fifteen free spins.
    m->SetInFreeSpins(false);
    // The same stops as the second of the fixed windows above, which also counts five Bonus
    // symbols.
    m->ShowOwnStops({2, 2, 1, 0, 1});
    EXPECT_EQ(m->CountSymbolOnReels(Bonus, false), 5);
    m->SetFreeSpinsLeft(0);
    EXPECT_TRUE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 15);
}

// --- sounds --------------------------------------------------------------------------------------------------

TEST(VideoSlotPoltraveyTest, SoundNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PoltraveyProbe>();
    const std::string folder = "../../Slots/Downloads/Downloads09/Poltravey/Sounds/";
    EXPECT_EQ(m->GetSoundName(SlotSoundIntro), folder + "QWDIntro.ogg");
    EXPECT_EQ(m->GetSoundName(SlotSoundSmallJackpot), folder + "QWDSmallJackLoop.ogg");
    EXPECT_EQ(m->GetSoundName(SlotSoundLargeJackpot), folder + "QWDLargeJackLoop.ogg");
    // No sound is an empty name, without the folder in front.
    EXPECT_EQ(m->GetSoundName(SlotSoundNone), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), folder + "QWDStoryboard.ogg");
    EXPECT_EQ(m->GetFreeSpinMusicName(), folder + "QWDBonusMusic.ogg");
    // Four different symbols give one name, so the feature sound does not depend on which symbol
    // is asked about.
    for (int s : {Ace, Bonus, Wild, Scatter})
        EXPECT_EQ(m->GetFeatureSymbolSoundName(s), folder + "QWDBonus.ogg");
    // The reel stop: one of five, drawn each time.
    SeedRandom(77);
    // The generator is put back after the peek, so the machine takes the very number seen here. A
    // remainder of 0 to 4 plus 1 names files 1 to 5.
    const RandomState before = GetRandomState();
    const uint32_t draw = RandomUInt32();
    SetRandomState(before);
    EXPECT_EQ(m->GetSoundName(SlotSoundReelStop), folder + "QWDReelStop" + std::to_string(1 + draw % 5) + ".ogg");
    // The lever pull, and in 35 of 100 draws the horn (odd) or the bell (even).
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        for (bool freeSpin : {false, true}) {
            m->SetInFreeSpins(freeSpin);
            SeedRandom(seed);
            // The two draws are made in the machine's order, first the chance and then the choice
            // of sound, and the seed is set again so that it repeats them. A chance of 34 still
            // plays a sound and 35 does not.
            const uint32_t chance = RandomUInt32() % 100;
            const uint32_t which = RandomUInt32();
            SeedRandom(seed);
            // Asking for the spin-start name has a side effect: it uses random numbers and may
            // play the horn or the bell. The list of played sounds keeps growing between passes,
            // so its size is compared before and after.
            const size_t played = m->GetOwnSoundsPlayed().size();
            EXPECT_EQ(m->GetSoundName(SlotSoundSpinStart),
                      folder + (freeSpin ? "QWDBonusLeverPull.ogg" : "QWDLeverPull.ogg"));
            if (chance < 35) {
                ASSERT_EQ(m->GetOwnSoundsPlayed().size(), played + 1);
                EXPECT_EQ(m->GetOwnSoundsPlayed().back(), which % 2 == 1 ? "horn" : "bell");
            } else {
                EXPECT_EQ(m->GetOwnSoundsPlayed().size(), played);
            }
        }
    }
}

TEST(VideoSlotPoltraveyTest, WinSoundOfTheLargestSoundedWin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PoltraveyProbe>();
    const std::string folder = "../../Slots/Downloads/Downloads09/Poltravey/Sounds/";
    // Builds a bare payline win with only the fields set that these cases need.
    auto line = [](int symbol, int32_t amount) {
        WinRecord w;
        w.kind = WinKindPayline;
        w.line = 0;
        w.symbols = {symbol};
        w.amount = amount;
        return w;
    };
    // Differs from a line win in its kind and in the line, which is -1 because no payline is
    // involved.
    auto scatter = [](int symbol, int32_t amount) {
        WinRecord w;
        w.kind = WinKindScatterAnywhere;
        w.line = -1;
        w.symbols = {symbol};
        w.amount = amount;
        return w;
    };
    // Gold alone: no sound, the wild-win flag as the evaluation left it.
    m->SetBetAndLines(1, 40);
    // Evaluates a real line first so that the flag is truly set: the wild completes three Golds.
    // SetWins then replaces the list but leaves the flag alone.
    m->RunLine({Wild, Gold, Gold, Jack, Jack});
    m->SetWins({line(Gold, 500)});
    ASSERT_TRUE(m->WildWinFlag());
    EXPECT_EQ(m->GetWinSoundName(), "");
    EXPECT_TRUE(m->WildWinFlag());
    // The largest sounded win (the first of equals); the flag cleared.
    m->SetWins({line(Gold, 900), line(Jack, 40), line(Ruby, 60), scatter(Bonus, 5000), line(King, 60)});
    EXPECT_EQ(m->GetWinSoundName(), folder + "QWDRubyLoop.ogg");
    EXPECT_FALSE(m->WildWinFlag());
    // A scatter win with a sound competes with line wins by amount, and one credit more is enough.
    m->SetWins({line(Ace, 40), scatter(Scatter, 41)});
    EXPECT_EQ(m->GetWinSoundName(), folder + "QWDScatter.ogg");
    const std::vector<std::pair<int, std::string>> names = {{Ace, "QWDAce.ogg"},       {Emerald, "QWDEmeraldLoop.ogg"},
                                                            {Jack, "QWDJack.ogg"},     {King, "QWDKing.ogg"},
                                                            {Nine, "QWDNine.ogg"},     {Queen, "QWDQueen.ogg"},
                                                            {Ruby, "QWDRubyLoop.ogg"}, {Saphire, "QWDSapphireLoop.ogg"},
                                                            {Ten, "QWDTen.ogg"}};
    for (const auto& [symbol, name] : names) {
        m->SetWins({line(symbol, 10)});
        EXPECT_EQ(m->GetWinSoundName(), folder + name) << symbol;
    }
    // Wild behaves like Gold: a win of wilds alone gives an empty name.
    m->SetWins({line(Wild, 100)});
    EXPECT_EQ(m->GetWinSoundName(), "");
}

TEST(VideoSlotPoltraveyTest, WinStingerTiers) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PoltraveyProbe>();
    const std::string folder = "../../Slots/Downloads/Downloads09/Poltravey/Sounds/";
    struct Tier {
        // The pending win as a multiple of the total bet, which decides the tier.
        int64_t ratio;
        const char* end;
        const char* loop;
        double loopMs;
    };
    // The values sit on both sides of the limits. With a total bet of 80, a win of 24 x 80 = 1920
    // takes the ordinary sounds, 25 x 80 = 2000 the small jackpot's and 100 x 80 = 8000 the large
    // jackpot's, so each limit belongs to the higher tier.
    const std::vector<Tier> tiers = {{0, "QWDStinger.ogg", "QWDCounterLoop.ogg", 333.0},
                                     {24, "QWDStinger.ogg", "QWDCounterLoop.ogg", 333.0},
                                     {25, "QWDSmallJackStinger.ogg", "QWDSmallJackLoop.ogg", 545.0},
                                     {99, "QWDSmallJackStinger.ogg", "QWDSmallJackLoop.ogg", 545.0},
                                     {100, "QWDLargeJackStinger.ogg", "QWDLargeJackLoop.ogg", 492.0}};
    m->SetBetAndLines(2, 40);
    for (const Tier& t : tiers) {
        SCOPED_TRACE(t.ratio);
        m->SetPendingWin(t.ratio * 80);
        m->PlayWinStinger();
        EXPECT_EQ(m->GetCreditCounter().endSoundName, folder + t.end);
        EXPECT_EQ(m->GetCreditCounter().loopSoundName, folder + t.loop);
        EXPECT_EQ(m->GetCreditCounter().loopLength, t.loopMs);
        EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    }
    // Nothing at a total bet of 0.
    m->ResetCreditCounter();
    m->SetBetAndLines(0, 40);
    // At a total bet of 80 this win would be 1250 times the bet and take the top tier. With a bet
    // of 0 there is no ratio to form, and the counter must hold the ordinary sound and its 333 ms
    // loop.
    m->SetPendingWin(100000);
    m->PlayWinStinger();
    EXPECT_EQ(m->GetCreditCounter().endSoundName, folder + "QWDStinger.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopLength, 333.0);
}

} // namespace
