// VideoSlotIstermere without a window: its tables, the line and scatter pays against the ledger of
// IstermereProbe.h and hand-typed cases, the free-spin multipliers, the triggers, the developer's
// stops, the ingredients and the draws of the features.
#include "machines/downloads/Istermere/VideoSlotIstermere.h"

#include "IstermereProbe.h"
#include "engine/VarnixRandom.h"
#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace IstermereTesting;
namespace T = VideoSlotIstermereTables;

// Checks the fixed facts first, then the per-symbol tables, then the one role that changes at run
// time: which symbol stands for the in-game bonus.
TEST(VideoSlotIstermereTest, LayoutRolesAndTables) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<IstermereProbe>();
    EXPECT_EQ(m->GetGameId(), 254);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotIstermere");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPaylines().size(), 20u);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetStripLength(), 64);
    // The record size is looked up by game id in the shared layout table and compared with the
    // machine's own constant, so changing one without the other fails here.
    EXPECT_EQ(GetStatsRecordSize(254), VideoSlotIstermere::StatsRecordSize);
    EXPECT_EQ(m->GetIngredientCount(), 2);
    EXPECT_EQ(m->GetBonusMultiplier(), 1);
    EXPECT_EQ(m->GetWealthMultiplier(), 0);
    // Walks the thirteen symbols 0 to 12 and demands a yes from exactly the symbol that owns each
    // role. Bonus answers to two roles, the bonus game and the free spins.
    for (int s = 0; s < 13; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(m->IsWild(s), s == Wild);
        EXPECT_EQ(m->IsScatter(s), s == Scatter);
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == Bonus);
        EXPECT_EQ(m->IsFreeSpinSymbol(s), s == Bonus);
        // Pays holds the pay for a run of 1 in column 0, hence count - 1. Runs of one are compared
        // too, so a stray pay there would show.
        for (int count = 1; count <= 5; ++count)
            EXPECT_EQ(m->GetPay(s, count), Pays[s][count - 1]) << count;
    }
    EXPECT_EQ(m->GetWildSymbol(), Wild);
    EXPECT_EQ(m->GetJackpotSymbol(), Wild);
    EXPECT_EQ(m->GetScatterSymbol(), Scatter);
    EXPECT_EQ(m->GetFreeSpinSymbol(), Bonus);
    EXPECT_EQ(m->GetBonusGameSymbol(), Bonus);
    // The in-game bonus symbol follows the kind: the scatter for the gathering, else the longevity symbol.
    EXPECT_EQ(m->GetInGameBonusSymbol(), Longevity);
    EXPECT_TRUE(m->IsInGameBonusSymbol(Longevity));
    // The kind is machine state that decides the answer of GetInGameBonusSymbol, so the former
    // symbol must stop answering as soon as the kind changes.
    m->SetInGameBonusKind(T::BonusKindIngredients);
    EXPECT_EQ(m->GetInGameBonusSymbol(), Scatter);
    EXPECT_TRUE(m->IsInGameBonusSymbol(Scatter));
    EXPECT_FALSE(m->IsInGameBonusSymbol(Longevity));
    // Voodoo has no symbol of its own here: it falls to the same answer as longevity.
    m->SetInGameBonusKind(T::BonusKindVoodoo);
    EXPECT_EQ(m->GetInGameBonusSymbol(), Longevity);
}

// Stops read back from the printed strips; the Dream World differs at twelve stops, all wild.
TEST(VideoSlotIstermereTest, StripsOfBothWorldsAndTheFreeSpins) {
    // One stop of a strip, with reel and stop counted from 0: the symbol in the Real World, and
    // whether the Dream World has a wild in its place.
    struct Spot {
        int reel, stop, real;
        bool dreamWild;
    };
    // Twelve of the sixteen spots are marked as wild in the Dream World; the other four must read
    // the same in both worlds.
    const Spot spots[] = {{0, 0, 10, false}, {0, 3, 1, false}, {0, 29, 4, true},  {0, 39, 3, true},
                          {1, 14, 3, true},  {1, 19, 2, true}, {1, 29, 4, true},  {2, 31, 7, true},
                          {2, 36, 2, true},  {3, 13, 8, true}, {3, 36, 7, true},  {3, 43, 2, true},
                          {4, 14, 3, true},  {4, 31, 7, true}, {4, 63, 7, false}, {3, 63, 8, false}};
    HeadlessMachineDriver real(HeadlessOptions::Undrawn());
    auto* r = real.Start<IstermereProbe>();
    // The world is chosen in the options before the machine starts, so each world gets its own
    // driver, and both stay alive for the comparison.
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* d = dream.Start<IstermereProbe>();
    for (const Spot& s : spots) {
        EXPECT_EQ(r->GetReelStrip(s.reel, s.stop), s.real) << s.reel << " " << s.stop;
        EXPECT_EQ(d->GetReelStrip(s.reel, s.stop), s.dreamWild ? Wild : s.real) << s.reel << " " << s.stop;
    }
    // Counts over all 5 x 64 = 320 stops, where the spots above sample only sixteen.
    int differences = 0;
    int bonusSymbols[5] = {};
    for (int reel = 0; reel < 5; ++reel)
        for (int stop = 0; stop < 64; ++stop) {
            differences += r->GetReelStrip(reel, stop) != d->GetReelStrip(reel, stop) ? 1 : 0;
            bonusSymbols[reel] += r->GetReelStrip(reel, stop) == Bonus ? 1 : 0;
        }
    // The spots already prove twelve differing stops, so a total of exactly 12 means that no other
    // stop differs.
    EXPECT_EQ(differences, 12);
    // The bonus symbol stands on reels 1, 3 and 5 only.
    EXPECT_GT(bonusSymbols[0], 0);
    EXPECT_EQ(bonusSymbols[1], 0);
    EXPECT_GT(bonusSymbols[2], 0);
    EXPECT_EQ(bonusSymbols[3], 0);
    EXPECT_GT(bonusSymbols[4], 0);

    // Free-spin strips: no bonus symbol; stop 17 holds the scatter on reel 1, the skull on 3 and 5,
    // and the longevity symbol on 1, 3 and 5 with that potion.
    for (int potion : {T::PotionNone, T::PotionWealth, T::PotionLongevity, T::PotionVoodoo}) {
        SCOPED_TRACE(potion);
        // The potion has to be set before the strips are loaded, because loading picks the symbols
        // of stop 17 from it.
        r->SetPotion(potion);
        r->LoadFreeSpinStrips();
        const bool longevity = potion == T::PotionLongevity;
        EXPECT_EQ(r->GetReelStrip(0, 17), longevity ? Longevity : Scatter);
        EXPECT_EQ(r->GetReelStrip(2, 17), longevity ? Longevity : Skull);
        EXPECT_EQ(r->GetReelStrip(4, 17), longevity ? Longevity : Skull);
        // Reels 2 and 4 hold the same symbol at stop 17 whatever the potion is.
        EXPECT_EQ(r->GetReelStrip(1, 17), 3);
        EXPECT_EQ(r->GetReelStrip(3, 17), 11);
        // Stop 3 of reel 1 holds the bonus symbol on the main strip; here it must hold symbol 0,
        // which tells the two strips apart.
        EXPECT_EQ(r->GetReelStrip(0, 3), 0);
        EXPECT_EQ(r->GetReelStrip(0, 33), Wild);
        EXPECT_EQ(r->GetReelStrip(1, 3), Wild);
        int bonus = 0;
        for (int reel = 0; reel < 5; ++reel)
            for (int stop = 0; stop < 64; ++stop)
                bonus += r->GetReelStrip(reel, stop) == Bonus ? 1 : 0;
        EXPECT_EQ(bonus, 0);
    }
    // Loading the main strips must undo the free-spin ones, and stop 3 of reel 1 shows it by
    // holding the bonus symbol again.
    r->SetPotion(T::PotionNone);
    r->LoadMainStrips();
    EXPECT_EQ(r->GetReelStrip(0, 3), Bonus);
}

// One line typed by hand, read from reel 1 to reel 5. In the symbols 12 is the wild, 6 the scatter
// and 1 the bonus symbol. A case without a win has symbol -1, count 0 and pay 0.
struct LineCase {
    const char* name;
    std::array<int, 5> symbols;
    int32_t symbol;    // the paying symbol (-1: no win)
    int count;         // the paying run
    int64_t perCredit; // from the pay chart
};

// Gives each case its own name in the test output. GoogleTest needs these names to be unique and
// made of letters, digits and underscores.
std::string Name(const testing::TestParamInfo<LineCase>& info) {
    return info.param.name;
}

class IstermereLineTest : public testing::TestWithParam<LineCase> {};

// Checks each case twice: the typed pay against the ledger's LinePay, then the machine against the
// typed pay. A slip in the table is thus caught before the machine is blamed.
TEST_P(IstermereLineTest, PaysThePayChart) {
    const LineCase& c = GetParam();
    EXPECT_EQ(LinePay(c.symbols), c.perCredit);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<IstermereProbe>();
    // The lowest and the highest bet per line. The pay must grow in proportion: 100 a credit is
    // 100 at bet 1 and 500 at bet 5.
    for (int bet : {1, 5}) {
        SCOPED_TRACE(bet);
        m->SetBetAndLines(bet, 20);
        m->ClearWildWinFlag();
        // The line index counts from 0. The second bet again expects exactly one win, so RunLine
        // must not leave the record of the first bet in the list.
        m->RunLine(c.symbols, 6);
        // Holds even for the lines that pay as wilds: evaluating one line by itself must not raise
        // the flag.
        EXPECT_FALSE(m->WildWinFlag());
        if (c.perCredit == 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& w = m->GetWins()[0];
        EXPECT_EQ(w.kind, WinKindPayline);
        EXPECT_EQ(w.line, 6);
        EXPECT_EQ(w.count, c.count);
        // Stops the test before symbols[0] is read from an empty list.
        ASSERT_FALSE(w.symbols.empty());
        EXPECT_EQ(w.symbols[0], c.symbol);
        EXPECT_EQ(w.amount, c.perCredit * bet);
    }
}

// A line led by wilds can be read as a run of wilds or as a run of the symbol they stand in for,
// and the better one is paid once. 12 12 11 11 7 is two wilds for 15 or four of symbol 11 for 100,
// so 100. 12 12 12 12 7 is five of symbol 7 for 50 or four wilds for 500, so 500. Wilds do not
// stand in for bonus or scatter, so 12 12 1 1 1 keeps only the two wilds and pays 15.
INSTANTIATE_TEST_SUITE_P(
    Lines, IstermereLineTest,
    testing::Values(LineCase{"WildWildTowerTowerSkullPaysTheTowers", {12, 12, 11, 11, 7}, 11, 4, 100},
                    LineCase{"FourWildsAndSkullPayTheWilds", {12, 12, 12, 12, 7}, 12, 4, 500},
                    LineCase{"FiveWilds", {12, 12, 12, 12, 12}, 12, 5, 3000},
                    LineCase{"WildWildBonusPaysTwoWilds", {12, 12, 1, 1, 1}, 12, 2, 15},
                    LineCase{"BonusIsNotStoodInForByWild", {1, 12, 1, 12, 1}, -1, 0, 0},
                    LineCase{"ScatterFirstPaysNothing", {6, 12, 6, 6, 6}, -1, 0, 0},
                    LineCase{"WildWildScatterPaysTwoWilds", {12, 12, 6, 6, 6}, 12, 2, 15},
                    LineCase{"TieGoesToTheSymbol", {12, 12, 12, 0, 3}, 0, 4, 250},
                    LineCase{"CauldronPaysFromTwo", {2, 12, 3, 3, 3}, 2, 2, 2},
                    LineCase{"SkullsFive", {7, 7, 12, 7, 7}, 7, 5, 50},
                    LineCase{"TwoNinesPayNothing", {0, 0, 3, 3, 3}, -1, 0, 0},
                    LineCase{"WildThenSkullManRun", {12, 8, 8, 12, 2}, 8, 4, 50}),
    Name);

TEST(VideoSlotIstermereTest, LineTextAndFreeSpinMultipliers) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<IstermereProbe>();
    m->SetBetAndLines(1, 20);
    m->RunLine({12, 12, 11, 11, 7}, 2);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "Line 3 Paid:100");
    // Outside free spins the multipliers are not applied.
    m->SetMultipliers(3, 4);
    // The multipliers 3 and 4 are set but the free-spin flag is still off, so the line keeps its
    // plain 100.
    m->RunLine({12, 12, 11, 11, 7}, 2);
    EXPECT_EQ(m->GetWins()[0].amount, 100);
    // In free spins: the cauldron's multiplier plus the wealth multiplier.
    struct Case {
        // The two multipliers are added, not multiplied: 3 and 4 give 7 times the line pay, not 12
        // times.
        int bonus, wealth, bet;
        std::array<int, 5> line;
        int64_t amount;
        const char* text;
    };
    // A 100 line at 3 + 4 pays 700; a 10 line (two cauldrons at 5 a line) at 2 + 5 pays 70.
    const Case cases[] = {{3, 4, 1, {12, 12, 11, 11, 7}, 700, "700"},
                          {2, 5, 5, {2, 2, 3, 3, 3}, 70, "70"},
                          {1, 0, 1, {2, 2, 2, 3, 3}, 8, "8"},
                          {1, 3, 1, {12, 12, 12, 12, 12}, 12000, "12,000"}};
    // Set once before the loop; the flag stays on for every case, while the bet and the
    // multipliers are set anew.
    m->SetInFreeSpins(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        m->SetBetAndLines(c.bet, 20);
        m->SetMultipliers(c.bonus, c.wealth);
        m->RunLine(c.line, 0);
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->GetWins()[0].amount, c.amount);
        EXPECT_EQ(m->GetWins()[0].text, std::string("Line 1 Paid:") + c.text);
    }
}

// Scatters anywhere, 0..5 in view, in total bets; the free spins multiply them too.
TEST(VideoSlotIstermereTest, ScattersPayAnywhere) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<IstermereProbe>();
    // Indexed by the number of scatters. Two are the fewest that pay; none or one must leave the
    // win list empty.
    const int64_t perTotalBet[6] = {0, 0, 2, 3, 25, 100};
    // The texts as the meter shows them: 2 x 40 = 80 ... 100 x 40 x 5 = 20,000.
    const std::map<int64_t, std::string> texts = {{80, "80"},   {120, "120"}, {1000, "1,000"}, {4000, "4,000"},
                                                  {400, "400"}, {600, "600"}, {5000, "5,000"}, {20000, "20,000"}};
    for (bool free : {false, true})
        for (int n = 0; n <= 5; ++n) {
            SCOPED_TRACE(std::to_string(n) + (free ? " free" : ""));
            IstermereProbe::Window w{};
            for (auto& row : w)
                row = {3, 7, 3, 7, 9};
            // Puts at most one scatter on a reel and moves down a row each time: five land in rows
            // 1, 2, 3, 1, 2. No payline shape is involved, which is the point of a pay anywhere.
            for (int r = 0; r < n; ++r)
                w[static_cast<size_t>(r % 3)][static_cast<size_t>(r)] = Scatter;
            m->SetWindow(w);
            m->SetBetAndLines(2, 20);
            m->SetInFreeSpins(free);
            // In free spins the factor is 2 + 3 = 5. In the base game the 2 stays set although the
            // expected factor is 1, so the pass also proves that the multiplier is ignored there.
            m->SetMultipliers(2, free ? 3 : 0);
            // Empties the list so that the size check below counts only the record of this
            // evaluation.
            m->ClearWinList();
            m->EvaluateScatters();
            const int64_t expected = perTotalBet[n] * 40 * (free ? 5 : 1);
            if (expected == 0) {
                EXPECT_TRUE(m->GetWins().empty());
                continue;
            }
            ASSERT_EQ(m->GetWins().size(), 1u);
            const WinRecord& win = m->GetWins()[0];
            EXPECT_EQ(win.kind, WinKindScatterAnywhere);
            // A scatter win belongs to no payline, and -1 marks that in the record.
            EXPECT_EQ(win.line, -1);
            EXPECT_EQ(win.count, n);
            EXPECT_EQ(win.amount, expected);
            ASSERT_EQ(texts.count(expected), 1u);
            EXPECT_EQ(win.text, "Scatter Paid:" + texts.at(expected));
        }
}

// Fixed windows from the Real World strips, paid as the ledger works them out line by line.
TEST(VideoSlotIstermereTest, FixedStopsPayAsTheLedger) {
    // One stop per reel. A stop names the symbol shown in row 1; the next two stops of the strip
    // fill rows 2 and 3.
    const IstermereProbe::Stops stopsList[] = {
        {0, 0, 0, 0, 0}, {33, 3, 25, 22, 25}, {54, 54, 54, 26, 54}, {12, 28, 12, 19, 12}, {9, 9, 9, 9, 9}};
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<IstermereProbe>();
    for (const auto& stops : stopsList) {
        SCOPED_TRACE(stops[0] * 100 + stops[1]);
        m->ShowStops(stops);
        const IstermereProbe::Window w = m->GetWindow();
        // Checks the window against the strips before it is used, so that a wrong window is not
        // mistaken for a wrong pay.
        for (int row = 0; row < 3; ++row)
            for (int r = 0; r < 5; ++r)
                EXPECT_EQ(w[static_cast<size_t>(row)][static_cast<size_t>(r)],
                          m->GetReelStrip(r, (stops[static_cast<size_t>(r)] + row) % 64));
        int64_t expected = 0;
        for (int line = 0; line < 20; ++line) {
            std::array<int, 5> s{};
            for (int r = 0; r < 5; ++r) {
                // The payline table counts rows from 1 and the window from 0, hence row - 1 when
                // the symbol is picked.
                const int row = m->GetPaylines()[static_cast<size_t>(line)].rows[r];
                s[static_cast<size_t>(r)] = w[static_cast<size_t>(row - 1)][static_cast<size_t>(r)];
            }
            // The 3 is the bet per line set below; the ledger gives the pay for one credit.
            expected += LinePay(s) * 3;
        }
        int scatters = 0;
        for (const auto& row : w)
            scatters += static_cast<int>(std::count(row.begin(), row.end(), Scatter));
        // Scatters pay on the total bet, 3 x 20 = 60. The clamp keeps the index within the five
        // columns: without a scatter it reads the pay for one, which is nothing, instead of column
        // -1.
        expected += Pays[Scatter][std::clamp(scatters, 1, 5) - 1] * 3 * 20;
        m->SetBetAndLines(3, 20);
        EXPECT_EQ(m->RunEvaluation(), expected);
    }
    // Stops 33, 3, 25, 22, 25 put a wild on every reel's row 1: five wilds on line 2 (the top row).
    m->ShowStops({33, 3, 25, 22, 25});
    m->SetBetAndLines(1, 20);
    // At least, not exactly: the five wilds bring 3000 at bet 1, and other lines through the same
    // window may add to it.
    EXPECT_GE(m->RunEvaluation(), 3000);
}

TEST(VideoSlotIstermereTest, TheCauldronOpensOnReelsOneThreeAndFiveOnly) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<IstermereProbe>();
    struct Case {
        // One entry per reel. The case with rows 3, 2 and 1 shows that the symbols need not lie on
        // a line; the last three each leave out one of the needed reels.
        std::array<int, 5> rowsOfBonus; // 0: none on that reel, else the row 1..3
        bool opens;
    };
    const Case cases[] = {{{1, 0, 1, 0, 1}, true},
                          {{3, 0, 2, 0, 1}, true},
                          {{1, 0, 1, 0, 0}, false},
                          {{0, 0, 1, 0, 1}, false},
                          {{1, 0, 0, 0, 1}, false}};
    for (const Case& c : cases) {
        IstermereProbe::Window w{};
        for (auto& row : w)
            row = {3, 7, 3, 7, 9};
        for (size_t r = 0; r < 5; ++r)
            if (c.rowsOfBonus[r] > 0) w[static_cast<size_t>(c.rowsOfBonus[r] - 1)][r] = Bonus;
        m->SetWindow(w);
        m->SetInFreeSpins(false);
        // Starts a base spin first, because a flag left from ended free spins would hold the
        // trigger back.
        m->SpinStarted();
        EXPECT_EQ(m->CheckBonusGameTrigger(), c.opens);
        // Never inside free spins.
        m->SetInFreeSpins(true);
        EXPECT_FALSE(m->CheckBonusGameTrigger());
    }
    // The reels shown again after the free spins keep the bonus symbols: they do not reopen the round
    // until the next base spin starts.
    m->SetInFreeSpins(false);
    // Stop 3 holds the bonus symbol on reels 1, 3 and 5, so this window triggers by itself. It
    // stays unchanged to the end of the test; what changes the answers is the flag.
    m->ShowStops({3, 0, 3, 0, 3});
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    m->SetFreeSpinTotal(0);
    m->OnFreeSpinsEnded();
    EXPECT_TRUE(m->FreeSpinsJustEnded());
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    // Starting a spin clears the flag, and the very same window triggers again.
    m->SpinStarted();
    EXPECT_FALSE(m->FreeSpinsJustEnded());
    EXPECT_TRUE(m->CheckBonusGameTrigger());
}

// Developer outcomes (key k gives k + 1, B gives 2): the stops shown in row 1.
TEST(VideoSlotIstermereTest, DeveloperOutcomes) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<IstermereProbe>();
    // Outcome 3 leaves the fourth reel to chance, so the seed keeps the run repeatable.
    SeedRandom(5);
    m->SetForcedOutcome(2);
    EXPECT_EQ((std::array<int, 5>{m->GetForcedStop(0), m->GetForcedStop(1), m->GetForcedStop(2), m->GetForcedStop(3),
                                  m->GetForcedStop(4)}),
              (std::array<int, 5>{3, 0, 3, 4, 3}));
    m->ShowStops({3, 0, 3, 4, 3});
    m->SpinStarted();
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    m->SetForcedOutcome(3);
    EXPECT_EQ(m->GetForcedStop(0), 54);
    EXPECT_EQ(m->GetForcedStop(4), 54);
    // The fourth reel has no fixed stop under outcome 3, so twenty draws are only held to the
    // strip's range of 0 to 63.
    for (int i = 0; i < 20; ++i) {
        const int stop = m->GetForcedStop(3);
        EXPECT_GE(stop, 0);
        EXPECT_LT(stop, 64);
    }
    // Stop 54 shows the scatter in row 1 of reels 1, 2, 3 and 5: the gathering.
    m->ShowStops({54, 54, 54, 10, 54});
    EXPECT_EQ(m->CountSymbolOnReels(Scatter, false), 4);
    // The check does more than answer: it also sets the kind to the gathering, and the in-game
    // bonus symbol follows from that to the scatter.
    EXPECT_TRUE(m->CheckInGameBonusTrigger());
    EXPECT_EQ(m->GetInGameBonusKind(), T::BonusKindIngredients);
    EXPECT_EQ(m->GetInGameBonusSymbol(), Scatter);
    // Outcome 4: the bonus symbol on reels 1 and 3 only.
    m->SetForcedOutcome(4);
    EXPECT_EQ(m->GetForcedStop(0), 3);
    EXPECT_EQ(m->GetForcedStop(1), 0);
    EXPECT_EQ(m->GetForcedStop(2), 3);
    EXPECT_EQ(m->GetForcedStop(3), 0);
    m->ShowStops({3, 0, 3, 0, 0});
    EXPECT_FALSE(m->CheckBonusGameTrigger());
}

// Tries 0 to 5 scatters in the middle row, first in the base game and then in free spins with the
// two potions that give scatters no effect.
TEST(VideoSlotIstermereTest, TheGatheringTriggersOnThreeScattersInTheBaseGame) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<IstermereProbe>();
    for (int n = 0; n <= 5; ++n) {
        IstermereProbe::Window w{};
        for (auto& row : w)
            row = {3, 7, 3, 7, 9};
        for (int r = 0; r < n; ++r)
            w[1][static_cast<size_t>(r)] = Scatter;
        m->SetWindow(w);
        m->SetInFreeSpins(false);
        // Starts from another kind on purpose, so that the change made by a successful check is
        // visible and a failed check can be seen to leave the kind alone.
        m->SetInGameBonusKind(T::BonusKindLongevity);
        EXPECT_EQ(m->CheckInGameBonusTrigger(), n >= 3) << n;
        EXPECT_EQ(m->GetInGameBonusKind(), n >= 3 ? T::BonusKindIngredients : T::BonusKindLongevity);
        // In free spins without a potion (or with wealth) scatters start nothing.
        m->SetInFreeSpins(true);
        for (int potion : {T::PotionNone, T::PotionWealth}) {
            m->SetPotion(potion);
            EXPECT_FALSE(m->CheckInGameBonusTrigger());
        }
    }
    // The triggers alone add nothing: without the insta-spin the count still stands at its
    // starting 2 after every pass.
    EXPECT_EQ(m->GetIngredientCount(), 2);
}

// The developer's insta-spin settles the gathering at once, in the game's draw order.
TEST(VideoSlotIstermereTest, InstaSpinGathersAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<IstermereProbe>();
    m->SetDeveloper(true);
    m->SetInstant(true);
    for (int n = 3; n <= 5; ++n)
        for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
            SCOPED_TRACE(std::to_string(n) + " " + std::to_string(seed));
            IstermereProbe::Window w{};
            for (auto& row : w)
                row = {3, 7, 3, 7, 9};
            for (int r = 0; r < n; ++r)
                w[0][static_cast<size_t>(r)] = Scatter;
            m->SetWindow(w);
            m->SetInFreeSpins(false);
            // The gathering adds to the count, so it goes back to 2 before each pass.
            m->SetIngredients(2);
            SeedRandom(seed);
            const uint32_t draw = RandomUInt32();
            // Looks at the draw the machine will make and works out the gain from it. Three
            // scatters give 2 when the draw divides by 3, else 1; four give 1 to 4; five give 2 to
            // 6. With four scatters and a draw ending in binary 11, the gain is 4 and the count
            // goes from 2 to 6.
            const int expected = n == 3   ? 1 + (draw % 3 == 0 ? 1 : 0)
                                 : n == 4 ? static_cast<int>(draw & 3) + 1
                                          : static_cast<int>(draw % 5) + 2;
            // Seeding again rewinds the generator, so the machine gets the same first draw. An
            // extra draw made before it would break the match.
            SeedRandom(seed);
            // False although three or more scatters show: the gain is already booked, so no bonus
            // is left to start.
            EXPECT_FALSE(m->CheckInGameBonusTrigger());
            EXPECT_EQ(m->GetIngredientCount(), 2 + expected);
        }
}

// Each way back to 2 starts from a different higher count, so a reset that did nothing cannot pass
// on a value left by the one before.
TEST(VideoSlotIstermereTest, IngredientsGoBackToTwo) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<IstermereProbe>();
    m->SetIngredients(9);
    m->DenominationChanged();
    EXPECT_EQ(m->GetIngredientCount(), 2);
    m->SetIngredients(7);
    m->FreeSpinsFinishing();
    EXPECT_EQ(m->GetIngredientCount(), 2);
    m->SetIngredients(5);
    m->ResetMachineState();
    EXPECT_EQ(m->GetIngredientCount(), 2);
    // A denomination change through the engine's command, then a money-world switch.
    ASSERT_TRUE(driver.Load());
    m->SetIngredients(6);
    // Picks 4, or 5 when 4 is already in use, so that the request is a real change.
    m->SetRequestedDenomination(m->GetDenominationIndex() == 4 ? 5 : 4);
    m->DoCommand(CommandChangeDenomination);
    EXPECT_EQ(m->GetIngredientCount(), 2);
    m->SetIngredients(6);
    const auto world = m->GetMoneyWorld();
    m->DoCommand(CommandSwitchMoneyWorld);
    // Confirms that the world did change; otherwise the count below would say nothing about the
    // switch.
    EXPECT_NE(m->GetMoneyWorld(), world);
    EXPECT_EQ(m->GetIngredientCount(), 2);
}

// Repeats the share-out over 600 seeds. The set of values is fixed by the number of scatters, and
// only their order is left to chance.
TEST(VideoSlotIstermereTest, ScattersHideTheirIngredients) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<IstermereProbe>();
    std::map<int, int> gainsOfThree;
    for (uint32_t seed = 1; seed <= 600; ++seed) {
        SeedRandom(seed);
        for (int n = 3; n <= 5; ++n) {
            std::vector<int32_t> values = m->ShareOutIngredients(n);
            ASSERT_EQ(values.size(), static_cast<size_t>(n));
            // Has to be recorded before the sort, which loses which scatter held which value.
            if (n == 3) ++gainsOfThree[values[0]];
            std::sort(values.begin(), values.end());
            // Sorted, the values must match the whole set, so a value dealt twice or left out
            // fails.
            const std::vector<int32_t> expected = n == 3   ? std::vector<int32_t>{1, 1, 2}
                                                  : n == 4 ? std::vector<int32_t>{1, 2, 3, 4}
                                                           : std::vector<int32_t>{2, 3, 4, 5, 6};
            EXPECT_EQ(values, expected);
        }
    }
    // The first scatter of three hides 2 about a third of the time.
    EXPECT_NEAR(gainsOfThree[2] / 600.0, 1.0 / 3.0, 0.06);
    // The first draw is discarded: seeded, the first cell's index comes from the second draw.
    SeedRandom(77);
    RandomUInt32();
    const uint32_t second = RandomUInt32();
    SeedRandom(77);
    // Five scatters share 2 to 6 in order, so index second % 5 plus 2 is the value: a remainder of
    // 3 gives 5.
    EXPECT_EQ(m->ShareOutIngredients(5)[0], static_cast<int32_t>(second % 5) + 2);
    // The sixth value shows the picture of 5 and counts 6.
    EXPECT_EQ(VideoSlotIstermere::IngredientPicture(6), 5);
    for (int v = 1; v <= 5; ++v)
        EXPECT_EQ(VideoSlotIstermere::IngredientPicture(v), v);
    // Landing samples by the number of scatters and the picked value.
    EXPECT_EQ(VideoSlotIstermere::IngredientLandingSample(3, 1), 1);
    EXPECT_EQ(VideoSlotIstermere::IngredientLandingSample(3, 2), 2);
    EXPECT_EQ(VideoSlotIstermere::IngredientLandingSample(4, 1), 3);
    EXPECT_EQ(VideoSlotIstermere::IngredientLandingSample(4, 2), 2);
    EXPECT_EQ(VideoSlotIstermere::IngredientLandingSample(4, 4), 3);
    EXPECT_EQ(VideoSlotIstermere::IngredientLandingSample(5, 3), 1);
    EXPECT_EQ(VideoSlotIstermere::IngredientLandingSample(5, 4), 2);
    EXPECT_EQ(VideoSlotIstermere::IngredientLandingSample(5, 6), 3);
}

// With two ingredients the round has two picks: spins 5..15 or a multiplier 3..7; never voodoo.
TEST(VideoSlotIstermereTest, CauldronDrawsPotionsAndAwards) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<IstermereProbe>();
    SeedRandom(2024);
    constexpr int Rounds = 20000;
    // Keyed by the number of ingredients; the array inside counts how often each of the four
    // potions came up.
    std::map<int, std::array<int, 4>> potions;
    std::map<int, int> multiplierValues;
    std::set<int> spinTotals, multiplierTotals;
    for (int i = 0; i < Rounds; ++i) {
        for (int n : {2, 3, 5})
            ++potions[n][static_cast<size_t>(m->DrawPotion(n))];
        int spins = 3, multiplier = 1;
        // Plays the two picks of a round from its base of 3 spins and multiplier 1. An award is a
        // pair: kind 0 adds spins, kind 1 adds to the multiplier, and the second entry is the
        // amount.
        for (int pick = 0; pick < 2; ++pick) {
            const auto award = m->DrawIngredientAward();
            ASSERT_TRUE(award[0] == 0 || award[0] == 1);
            if (award[0] == 0) {
                ASSERT_GE(award[1], 1);
                ASSERT_LE(award[1], 6);
                spins += award[1];
            } else {
                ++multiplierValues[award[1]];
                multiplier += award[1];
            }
        }
        spinTotals.insert(spins);
        multiplierTotals.insert(multiplier);
    }
    // The ends of the ranges follow from the picks. Two multiplier awards leave the spins at 3,
    // and two spin awards of 6 give 3 + 6 + 6 = 15. Likewise the multiplier stays at 1 or reaches
    // 1 + 3 + 3 = 7.
    EXPECT_EQ(*spinTotals.begin(), 3);
    EXPECT_EQ(*spinTotals.rbegin(), 15);
    EXPECT_EQ(*multiplierTotals.begin(), 1);
    EXPECT_EQ(*multiplierTotals.rbegin(), 7);
    // Multiplier awards of 1 are three times as likely as 3.
    EXPECT_NEAR(static_cast<double>(multiplierValues[1]) / multiplierValues[3], 3.0, 0.3);
    // One row each for 2, 3 and 5 ingredients, in the order the loop below visits them; each row
    // adds up to 1.
    const double expected[3][4] = {{0.50, 0.25, 0.25, 0.0}, {0.20, 0.32, 0.32, 0.16}, {0.10, 0.36, 0.36, 0.18}};
    int row = 0;
    for (int n : {2, 3, 5}) {
        for (size_t p = 0; p < 4; ++p)
            EXPECT_NEAR(potions[n][p] / static_cast<double>(Rounds), expected[row][p], 0.015) << n << " " << p;
        ++row;
    }
    // Checked exactly, since the tolerance of 0.015 would let up to 300 voodoo potions in 20000
    // draws pass.
    EXPECT_EQ(potions[2][T::PotionVoodoo], 0);
}

TEST(VideoSlotIstermereTest, VoodooReelsAndSkulls) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<IstermereProbe>();
    SeedRandom(31);
    constexpr int Draws = 20000;
    // Indexed by the number of reels drawn as wild. The four places allow for at most three in one
    // draw.
    std::array<int, 4> byCount{};
    std::array<int, 4> skulls{};
    for (int i = 0; i < Draws; ++i) {
        const auto reels = m->DrawVoodooReels();
        ++byCount[static_cast<size_t>(std::count(reels.begin(), reels.end(), true))];
        ++skulls[static_cast<size_t>(m->DrawSkullSpins())];
    }
    // Three reels come up in only 2 of 100 draws, so this rate gets a tighter tolerance than the
    // others.
    EXPECT_NEAR(byCount[3] / static_cast<double>(Draws), 0.02, 0.006);
    EXPECT_NEAR(byCount[2] / static_cast<double>(Draws), 0.30, 0.015);
    EXPECT_NEAR(byCount[1] / static_cast<double>(Draws), 0.48, 0.015);
    EXPECT_NEAR(byCount[0] / static_cast<double>(Draws), 0.20, 0.015);
    // A skull gives at least one spin, so the place for 0 must stay empty.
    EXPECT_EQ(skulls[0], 0);
    EXPECT_NEAR(skulls[1] / static_cast<double>(Draws), 0.50, 0.015);
    EXPECT_NEAR(skulls[2] / static_cast<double>(Draws), 0.25, 0.015);
    EXPECT_NEAR(skulls[3] / static_cast<double>(Draws), 0.25, 0.015);

    // In free spins the voodoo potion draws its reels as the spin's trigger; longevity needs its symbol.
    m->SetInFreeSpins(true);
    m->SetPotion(T::PotionVoodoo);
    int triggered = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SeedRandom(seed);
        const bool on = m->CheckInGameBonusTrigger();
        int flagged = 0;
        for (int r = 0; r < 5; ++r)
            flagged += m->IsWildReel(r) ? 1 : 0;
        // The check must answer yes exactly when a reel was drawn. It also shows that reels
        // flagged by an earlier seed are cleared, or a draw of none would still find them.
        EXPECT_EQ(on, flagged > 0);
        if (on) {
            ++triggered;
            EXPECT_EQ(m->GetInGameBonusKind(), T::BonusKindVoodoo);
            // Voodoo starts without the engine's waiting time, and so does longevity further down.
            EXPECT_EQ(m->GetInGameBonusTriggerTime(), 0);
        }
    }
    // With no reel drawn in about 20 of 100 spins, some 160 of the 200 seeds should trigger; 120
    // leaves ample room.
    EXPECT_GT(triggered, 120);
    m->SetPotion(T::PotionLongevity);
    IstermereProbe::Window w{};
    for (auto& row : w)
        row = {3, 7, 3, 7, 9};
    m->SetWindow(w);
    EXPECT_FALSE(m->CheckInGameBonusTrigger());
    // A single longevity symbol in the bottom row of the last reel is enough, while the window
    // without it started nothing.
    w[2][4] = Longevity;
    m->SetWindow(w);
    EXPECT_TRUE(m->CheckInGameBonusTrigger());
    EXPECT_EQ(m->GetInGameBonusKind(), T::BonusKindLongevity);
    EXPECT_EQ(m->GetInGameBonusSymbol(), Longevity);
    EXPECT_EQ(m->GetInGameBonusTriggerTime(), 0);
    // The gathering keeps the engine's trigger time.
    m->SetInFreeSpins(false);
    m->SetInGameBonusKind(T::BonusKindIngredients);
    EXPECT_EQ(m->GetInGameBonusTriggerTime(), 3000);
}

TEST(VideoSlotIstermereTest, SpinMessages) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<IstermereProbe>();
    const std::vector<std::string> texts = {
        "Good Luck",           "Istermere",        "Do That Voodoo",       "Potion of Wealth",
        "Potion of Longevity", "Potion of Voodoo", "Beware the Voodoo Hex"};
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        // Thirteen values for seven texts: 0 to 6 pick a text, and 7 to 12 fall back to Good Luck.
        // As that is also text 0, it comes up for 7 of the 13 values.
        const uint32_t k = RandomUInt32() % 13;
        // Rewinds the generator so that the machine's own draw is the one just looked at.
        SeedRandom(seed);
        EXPECT_EQ(m->GetSpinMessage(), k < 7 ? texts[k] : "Good Luck");
    }
}

} // namespace
