// VideoSlotEnnisk without a window: its roles and reset, the line rule (the wild stands in for three
// symbols only) and the scatter pays against cases worked out by hand from the pay table, windows of
// chosen stops in each money world with their 25 lines worked by hand, the two feature triggers, the
// feature records, the developer stops, the sounds and the win stinger.
#include "machines/downloads/Ennisk/VideoSlotEnnisk.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/ExactPayback.h"
#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Ennisk/EnniskProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

// Symbols by name: L Lure4Symbol, B Boat, F5 Lure5Symbol, Fi Fisherman, P Lure2Symbol, L1 Lure1Symbol,
// Wo Worm, Fl / Fr the left and right fish, Bo the bonus symbol, W the wild.
constexpr int L = 0, B = 1, F5 = 2, Fi = 3, P = 4, L1 = 5, Wo = 6, Fl = 7, Fr = 8, Bo = 9, W = 10;

using Wins = std::vector<std::pair<std::string, int>>;

// Keeps the order of the win list, so a comparison with the result also checks the order in which
// the wins were added.
Wins WinTexts(const EnniskProbe& m) {
    Wins wins;
    for (const WinRecord& w : m.GetWins())
        wins.emplace_back(w.text, w.amount);
    return wins;
}

} // namespace

// Checks the fixed facts about the machine, then that a reset restores them after the bet and
// lines were changed.
TEST(VideoSlotEnniskTest, RolesResetAndRecordSize) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<EnniskProbe>();
    EXPECT_EQ(m->GetGameId(), 249);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotEnnisk");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetPaylines().size(), 25u);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(GetStatsRecordSize(249), VideoSlotEnnisk::StatsRecordSize);
    EXPECT_EQ(VideoSlotEnnisk::StatsRecordSize, 112);
    // Runs through the symbols 0 to 10 and compares each role with the one symbol or pair that
    // should have it, so a role given to a further symbol fails too.
    for (int s = 0; s <= W; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(m->IsWild(s), s == W);
        EXPECT_EQ(m->IsScatter(s), s == Bo);
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == Bo);
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == Fl || s == Fr);
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        // The wild stands in for symbols 1, 2 and 3 only. The line cases below depend on this, for
        // instance where a wild cuts a Worm run short.
        EXPECT_EQ(VideoSlotEnnisk::CanWildSubstitute(s), s == B || s == F5 || s == Fi);
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), Bo);
    EXPECT_EQ(m->GetBonusGameSymbol(), Bo);
    // Both fish have the in-game bonus role, but the single-symbol getter reports the left one.
    EXPECT_EQ(m->GetInGameBonusSymbol(), Fl);
    // -1 means that the machine has no symbol for the role.
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetExtraFeatureSymbol(), -1);
    // The engine's 25-line, 3-page reset with the bonus idle and no counter loop yet.
    m->SetBetAndLines(3, 7);
    // The bet of 3 on 7 lines was set just before, so the bet per line of 0 checked below can only
    // come from the reset.
    m->ResetMachineState();
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetBonusState(), VideoSlotEnnisk::EnniskBonusIdle);
    EXPECT_EQ(m->GetCounterLoopIndex(), -1);
    EXPECT_EQ(m->GetBetPerLine(), 0);
}

// The text is fixed, yet the message still takes one random number. Dropping that draw would shift
// every later number of a seeded run, which is why the count of draws is tested.
TEST(VideoSlotEnniskTest, TheSpinMessageIsGoodLuckAndUsesOneDraw) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<EnniskProbe>();
    SeedRandom(77);
    const uint32_t first = RandomUInt32();
    const uint32_t second = RandomUInt32();
    // Seeding again replays the sequence. If the message takes the first number, the next draw
    // must equal the second one noted above.
    SeedRandom(77);
    EXPECT_EQ(m->GetSpinMessage(), "Good Luck");
    EXPECT_EQ(RandomUInt32(), second) << "one draw per message";
    (void)first;
}

// --- line pays ---------------------------------------------------------------------------------------------

namespace {

// One run per line case. A case holds its name, the five symbols from reel 1 to reel 5, the pay,
// the paying symbol and the length of its run; 0, -1 and 0 stand for no win.
class EnniskLineTest : public ::testing::TestWithParam<LinePayCase> {};

} // namespace

TEST_P(EnniskLineTest, PaysAsTheTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<EnniskProbe>(), GetParam(), {1, 5}, 25);
}

// A run counts from reel 1, and the better of two readings pays. W W B B L can be two wilds for 10
// or four Boats for 250, so 250 is expected. In W W P P P the wilds cannot join the run, which
// leaves the 10 for two wilds. B B Fi Fi Fi pays only the two Boats, because the three Fishermen
// do not start on reel 1.
INSTANTIATE_TEST_SUITE_P(
    Lines, EnniskLineTest,
    ::testing::Values(LinePayCase{"W W B B L pays four Boats", {W, W, B, B, L}, 250, B, 4},
                      LinePayCase{"W W W W L pays four wilds", {W, W, W, W, L}, 500, W, 4},
                      // The wild never joins Lure2Symbol: the two wilds pay.
                      LinePayCase{"W W P P P pays two wilds", {W, W, P, P, P}, 10, W, 2},
                      LinePayCase{"B W L pays two Boats", {B, W, L, P, P}, 10, B, 2},
                      LinePayCase{"L W L pays nothing", {L, W, L, L, L}, 0, -1, 0},
                      // Four Boats (250) beat three wilds (50).
                      LinePayCase{"W W W B L pays four Boats", {W, W, W, B, L}, 250, B, 4},
                      LinePayCase{"five wilds", {W, W, W, W, W}, 4000, W, 5},
                      LinePayCase{"five Boats", {B, B, B, B, B}, 1250, B, 5},
                      LinePayCase{"one wild then Lure4Symbol", {W, L, L, L, L}, 0, -1, 0},
                      LinePayCase{"a wild inside a Lure5Symbol run", {F5, W, F5, F5, L}, 75, F5, 4},
                      LinePayCase{"a wild ends a Worm run", {Wo, Wo, Wo, W, Wo}, 5, Wo, 3},
                      // Four Fishermen (100) beat three wilds (50).
                      LinePayCase{"W W W Fi Lure5", {W, W, W, Fi, F5}, 100, Fi, 4},
                      LinePayCase{"W W W then Lure2Symbol pays three wilds", {W, W, W, P, P}, 50, W, 3},
                      LinePayCase{"the bonus symbol never pays on a line", {Bo, Bo, Bo, Bo, Bo}, 0, -1, 0},
                      LinePayCase{"the bonus symbol first, wilds after", {Bo, W, W, W, W}, 0, -1, 0},
                      LinePayCase{"the fish symbols pay nothing", {Fl, Fl, Fl, Fl, Fr}, 0, -1, 0},
                      LinePayCase{"three Lure1Symbols", {L1, L1, L1, Wo, Wo}, 5, L1, 3},
                      LinePayCase{"four Lure2Symbols", {P, P, P, P, L}, 30, P, 4},
                      LinePayCase{"two Boats then a Fisherman", {B, B, Fi, Fi, Fi}, 10, B, 2}));

// --- windows of chosen stops -----------------------------------------------------------------------------

namespace {

// A window reached through real reel stops, so the case covers the strips as well as the pays. Row
// 1 shows the strip entry at the stop itself: stop 8 on reel 1 of the Real World puts the bonus
// symbol there.
struct EnniskStopsCase {
    const char* name;
    int world;
    std::array<int, 5> stops;
    EnniskProbe::Window window; // rows 1..3, read off the strips by hand
    Wins wins;                  // at 1 credit on 25 lines, worked out by hand
};

// GoogleTest finds this function by the namespace of its argument, so it has to stay beside the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const EnniskStopsCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class EnniskStopsTest : public ::testing::TestWithParam<EnniskStopsCase> {};

} // namespace

// Evaluates the same stops twice, once through the win list and once through the total that
// EvaluateStops returns, and both must agree with the hand-worked wins.
TEST_P(EnniskStopsTest, TheWindowPaysItsLinesAndScatters) {
    const EnniskStopsCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(c.world));
    auto* m = driver.Start<EnniskProbe>();
    m->ShowStops(c.stops);
    // Compared before any evaluation, so a wrong strip shows up as a window mismatch and not as a
    // puzzling pay.
    EXPECT_EQ(m->GetWindow(), c.window);
    m->SetBetAndLines(1, 25);
    m->RunEvaluation();
    EXPECT_EQ(WinTexts(*m), c.wins);
    // The wins listed in the case add up to the total expected below. For the first case that is
    // 15 + 30 + 10 + 10 + 10 + 15 + 15 = 105.
    int64_t sum = 0;
    for (const auto& w : c.wins)
        sum += w.second;
    const int stops[5] = {c.stops[0], c.stops[1], c.stops[2], c.stops[3], c.stops[4]};
    // The exact payback test at the end of this file sums EvaluateStops over many stops, so its
    // agreement with the listed wins matters there too.
    EXPECT_EQ(m->EvaluateStops(stops, 1, 25), sum);
}

// The windows cover line pays alone, scatter pays alone, a fish pair without a pay, and wilds that
// pay in two different ways. An empty win list means that the window must pay nothing.
INSTANTIATE_TEST_SUITE_P(Stops, EnniskStopsTest,
                         ::testing::Values(
                             // Developer outcome 2. Line 1 (row 2) three Lure5Symbols 15, line 2 three Boats 30, line 3
                             // three Lure4Symbols 10, lines 6 and 10 two Boats 10 each, lines 24 and 25 three
                             // Lure5Symbols 15 each: 105.
                             EnniskStopsCase{"Real World 0 0 0 4 0",
                                             RealWorld,
                                             {0, 0, 0, 4, 0},
                                             {{{B, B, B, P, B}, {F5, F5, F5, L1, F5}, {L, L, L, Wo, L}}},
                                             {{"Line 1 Paid:15", 15},
                                              {"Line 2 Paid:30", 30},
                                              {"Line 3 Paid:10", 10},
                                              {"Line 6 Paid:10", 10},
                                              {"Line 10 Paid:10", 10},
                                              {"Line 24 Paid:15", 15},
                                              {"Line 25 Paid:15", 15}}},
                             // Five bonus symbols in row 1: 50 x the total bet of 25; no line pays (row 2 Fisherman,
                             // Lure1Symbol; row 3 Lure4Symbol, Lure2Symbol).
                             EnniskStopsCase{"Real World five bonus symbols",
                                             RealWorld,
                                             {8, 28, 28, 38, 8},
                                             {{{Bo, Bo, Bo, Bo, Bo}, {Fi, L1, W, L1, Fi}, {L, P, P, Wo, L}}},
                                             {{"Scatter Paid:1,250", 1250}}},
                             // The fish pair in row 1 pays nothing on its own.
                             EnniskStopsCase{"Real World the fish in row 1",
                                             RealWorld,
                                             {3, 0, 0, 0, 3},
                                             {{{Fl, B, B, B, Fr}, {P, F5, F5, F5, P}, {L1, L, L, L, L1}}},
                                             {}},
                             // Three bonus symbols: 3 x 25 = 75; no line pays.
                             EnniskStopsCase{"Dream World three bonus symbols",
                                             DreamWorld,
                                             {44, 37, 8, 21, 20},
                                             {{{P, Wo, W, Bo, L1}, {L1, Bo, Fi, P, Bo}, {Wo, L1, L, L, F5}}},
                                             {{"Scatter Paid:75", 75}}},
                             // Line 16 (1 3 1 3 1): W W Wo - two wilds 10. Line 22 (1 3 3 3 1): W W W Fi F5 - four
                             // Fishermen 100 beat three wilds 50.
                             EnniskStopsCase{"Dream World wilds",
                                             DreamWorld,
                                             {33, 31, 31, 7, 22},
                                             {{{W, Wo, Wo, F5, F5}, {P, L, L, B, B}, {L1, W, W, Fi, Fr}}},
                                             {{"Line 16 Paid:10", 10}, {"Line 22 Paid:100", 100}}}));

// The scatter pay is a factor chosen by the number of bonus symbols, multiplied by the whole bet
// and not by the bet per line.
TEST(VideoSlotEnniskTest, ScattersPayByTheirCountTimesTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<EnniskProbe>();
    // N bonus symbols in view, the rest reels of Worms and Lure2Symbols in turn, so that no line
    // pays (no line holds the same symbol on reels 1 and 2).
    const int expected[7] = {0, 0, 2, 3, 10, 50, 50};
    for (int n = 0; n <= 6; ++n) {
        SCOPED_TRACE(n);
        // Reels 1, 3 and 5 hold only Worms and reels 2 and 4 only Lure2Symbols, so a run from reel
        // 1 breaks at reel 2 whatever rows a line takes.
        EnniskProbe::Window w = {{{Wo, P, Wo, P, Wo}, {Wo, P, Wo, P, Wo}, {Wo, P, Wo, P, Wo}}};
        // Fills row 1 from the left and then goes on to row 2. With n = 6 the sixth bonus symbol
        // lands in row 2 on reel 1.
        for (int k = 0; k < n; ++k)
            w[static_cast<size_t>(k / 5)][static_cast<size_t>(k % 5)] = Bo;
        m->SetWindow(w);
        // A bet of 2 on 10 lines makes a total bet of 20, so four bonus symbols pay 10 x 20 = 200.
        m->SetBetAndLines(2, 10);
        m->RunEvaluation();
        if (expected[n] == 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        // A single entry shows that no line win slipped in beside the scatter. It also has to hold
        // before the first entry is read.
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& win = m->GetWins()[0];
        EXPECT_EQ(win.amount, expected[n] * 20);
        EXPECT_EQ(win.kind, WinKindScatterAnywhere);
        // The scatter belongs to no payline, which the record marks with -1.
        EXPECT_EQ(win.line, -1);
        // The record keeps the true count, 6 included, although the pay stops growing at five.
        EXPECT_EQ(win.count, n);
        EXPECT_EQ(win.text, "Scatter Paid:" + FormatMoney(expected[n] * 20, MoneyFormatUnitsNoSymbol));
    }
}

// --- triggers -----------------------------------------------------------------------------------------------

namespace {

// What a window should trigger. The row, counted from 1, has a meaning only when the fish feature
// is expected, and is 0 in the other cases.
struct EnniskTriggerCase {
    const char* name;
    EnniskProbe::Window window;
    bool fish;
    int row;
    bool bonus;
};

// Lets GoogleTest show the case name when a trigger case fails.
void PrintTo(const EnniskTriggerCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class EnniskTriggerTest : public ::testing::TestWithParam<EnniskTriggerCase> {};

} // namespace

// Asks for both triggers on the same window, since one spin can start both features.
TEST_P(EnniskTriggerTest, TriggersAsTheWindowSays) {
    const EnniskTriggerCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<EnniskProbe>();
    m->SetWindow(c.window);
    EXPECT_EQ(m->CheckInGameBonusTrigger(), c.fish);
    // The row is the one that the trigger check above found, so it is compared only after a hit.
    if (c.fish) {
        EXPECT_EQ(m->GetInGameBonusRow(), c.row);
    }
    EXPECT_EQ(m->CheckBonusGameTrigger(), c.bonus);
}

// The fish need the left one on reel 1 and the right one on reel 5 of the same row, and with two
// such rows the upper one is taken. The bonus needs three bonus symbols in view. Wilds help
// neither: two bonus symbols and three wilds still trigger nothing.
INSTANTIATE_TEST_SUITE_P(
    Triggers, EnniskTriggerTest,
    ::testing::Values(
        EnniskTriggerCase{
            "7 row 2 with 8 row 3 no fish", {{{P, P, P, P, P}, {Fl, P, P, P, P}, {P, P, P, P, Fr}}}, false, 0, false},
        EnniskTriggerCase{"both in row 2", {{{P, P, P, P, P}, {Fl, P, P, P, Fr}, {P, P, P, P, P}}}, true, 2, false},
        EnniskTriggerCase{"pairs in rows 1 and 3 take row 1",
                          {{{Fl, P, P, P, Fr}, {P, P, P, P, P}, {Fl, P, P, P, Fr}}},
                          true,
                          1,
                          false},
        EnniskTriggerCase{"a wild does not stand in for a fish",
                          {{{W, P, P, P, Fr}, {Fl, P, P, P, W}, {P, P, P, P, P}}},
                          false,
                          0,
                          false},
        EnniskTriggerCase{
            "two bonus symbols", {{{Bo, P, P, P, Bo}, {P, P, P, P, P}, {P, P, P, P, P}}}, false, 0, false},
        EnniskTriggerCase{
            "three bonus symbols", {{{Bo, P, Bo, P, Bo}, {P, P, P, P, P}, {P, P, P, P, P}}}, false, 0, true},
        EnniskTriggerCase{"wilds do not count as bonus symbols",
                          {{{Bo, W, Bo, W, W}, {P, P, P, P, P}, {P, P, P, P, P}}},
                          false,
                          0,
                          false},
        EnniskTriggerCase{"both features", {{{Fl, Bo, Bo, Bo, Fr}, {P, P, P, P, P}, {P, P, P, P, P}}}, true, 1, true}));

// A feature pays outside the normal evaluation, so its win record is built from the feature's
// total and from the symbol that is asked for.
TEST(VideoSlotEnniskTest, FeatureRecordsCarryTheFeatureWins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<EnniskProbe>();
    m->SetInGameTotal(1234);
    // 4,294,967,296 + 2,500 = 4,294,969,796, one step past what 32 bits can hold. This makes the
    // record's amount and its text differ.
    m->SetBonusTotal((int64_t{1} << 32) + 2500);
    const WinRecord fish = m->MakeFeatureWin(Fr);
    EXPECT_EQ(fish.kind, WinKindScatterAnywhere);
    EXPECT_EQ(fish.line, -1);
    EXPECT_EQ(fish.count, 0);
    // Both fish are named whichever one is asked for, so the left and the right fish give the same
    // text.
    EXPECT_EQ(fish.symbols, (std::vector<int32_t>{Fl, Fr}));
    EXPECT_EQ(fish.amount, 1234);
    EXPECT_EQ(fish.text, "In Game Bonus Paid:1,234");
    EXPECT_EQ(m->MakeFeatureWin(Fl).text, fish.text);
    const WinRecord bonus = m->MakeFeatureWin(Bo);
    EXPECT_EQ(bonus.symbols, (std::vector<int32_t>{Bo}));
    // The amount field keeps only the low 32 bits, 2,500, while the text is made from the full
    // 64-bit total.
    EXPECT_EQ(bonus.amount, 2500) << "the low 32 bits";
    EXPECT_EQ(bonus.text, "Bonus Paid:4,294,969,796");
    // A symbol without a feature gives an empty record instead of an error.
    const WinRecord none = m->MakeFeatureWin(W);
    EXPECT_TRUE(none.symbols.empty());
    EXPECT_EQ(none.amount, 0);
    EXPECT_TRUE(none.text.empty());
}

// A forced outcome fixes most of the reels and leaves the others to chance. The test covers the
// fixed stops, the free reels and an outcome without fixed stops.
TEST(VideoSlotEnniskTest, DeveloperOutcomesStopWhereTheTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld).Developer());
    auto* m = driver.Start<EnniskProbe>();
    // One row each for the outcomes 2, 3 and 4. -1 marks a reel that still stops at random: reel 4
    // in outcome 3 and reel 5 in outcome 4.
    const int fixed[3][5] = {{0, 0, 0, 4, 0}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}};
    for (int outcome = 2; outcome <= 4; ++outcome) {
        m->SetForcedOutcome(outcome);
        for (int reel = 0; reel < 5; ++reel) {
            SeedRandom(9);
            // The low six bits give 0 to 63, which matches the 64 stops of a strip.
            const int random = static_cast<int>(RandomUInt32() & 63);
            // Seeded once more so that GetForcedStop draws the same number that was just taken for
            // the expected value.
            SeedRandom(9);
            const int want = fixed[outcome - 2][reel] >= 0 ? fixed[outcome - 2][reel] : random;
            EXPECT_EQ(m->GetForcedStop(reel), want) << outcome << " " << reel;
        }
    }
    // Outcome 6 has no fixed stop for reel 3, so the random stop is expected there.
    m->SetForcedOutcome(6);
    SeedRandom(9);
    const int random = static_cast<int>(RandomUInt32() & 63);
    SeedRandom(9);
    EXPECT_EQ(m->GetForcedStop(2), random);
}

// Sets the flag and loads the strips as two separate steps, without the stored record that the
// full money world switch also brings in.
TEST(VideoSlotEnniskTest, WorldSwitchLoadsTheOtherStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<EnniskProbe>();
    // Reel 1, stop 8: the bonus symbol in the Real World, the left fish in the Dream World.
    EXPECT_EQ(m->GetReelStrip(0, 8), Bo);
    m->SetMoneyWorldFlag(DreamWorld);
    // Takes no world as an argument and follows the flag, so the flag has to be set first. In the
    // other order the Real World strips would be loaded again.
    m->LoadReelStrips();
    EXPECT_EQ(m->GetReelStrip(0, 8), Fl);
    EXPECT_EQ(m->GetReelStrip(4, 36), W);
}

// --- sounds ---------------------------------------------------------------------------------------------------

TEST(VideoSlotEnniskTest, TheLargestSoundedWinChoosesTheWinSound) {
    // Walks through the win sounds first, then the feature, reel and numbered sounds. A name is
    // the folder plus the file, and an empty string means that nothing is played.
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<EnniskProbe>();
    const std::string folder = VideoSlotEnnisk::SoundFolder;
    m->SetBetAndLines(1, 25);
    m->RunLine({W, W, W, W, W});
    // Has to be checked before the sound name is asked for, because that call clears the flag.
    EXPECT_TRUE(m->WildWinFlag());
    EXPECT_EQ(m->GetWinSoundName(), folder + "EnniskWild.ogg");
    EXPECT_FALSE(m->WildWinFlag()) << "the wild sound plays once";
    // Three Boats after the wilds: the sound must follow the new win, with nothing left over from
    // the wild one.
    m->RunLine({B, B, B, L, L});
    EXPECT_EQ(m->GetWinSoundName(), folder + "EnniskBoat.ogg");
    m->RunLine({L, L, L, P, P});
    // The number in the file name does not follow the symbol's name: Lure4Symbol plays the Lure2
    // file.
    EXPECT_EQ(m->GetWinSoundName(), folder + "EnniskLure2.ogg");
    // The scatter as the largest win: no sound.
    m->SetWindow({{{Bo, Bo, Bo, P, Wo}, {Wo, P, Wo, P, Wo}, {Wo, P, Wo, P, Wo}}});
    // Three bonus symbols pay 3 x 25 = 75 and no line pays, so the scatter is the only win in the
    // list.
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), "");
    // With no wins at all there is no largest one to look up, and the name must be empty here too.
    m->ClearWinList();
    EXPECT_EQ(m->GetWinSoundName(), "");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Bo), folder + "EnniskBonus.ogg");
    // Of the feature symbols asked here only the bonus symbol has a sound of its own; the left
    // fish has none.
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Fl), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), folder + "EnniskStoryboard.ogg");
    EXPECT_EQ(m->GetSoundName(0), folder + "EnniskIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), folder + "EnniskLeverPull.ogg");
    SeedRandom(4);
    const uint32_t r = RandomUInt32();
    SeedRandom(4);
    // The reel stop is one of five files picked by one draw. The remainder runs from 0 to 4, so
    // adding 1 gives the file numbers 1 to 5.
    EXPECT_EQ(m->GetSoundName(2), folder + "EnniskReelStop" + std::to_string(1 + r % 5) + ".ogg");
    // Number 3 has no sound, so the result is an empty name and not a made-up path.
    EXPECT_EQ(m->GetSoundName(3), "");
}

// The sound of the credit count-up depends on the win against the total bet, here 25. The steps
// lie at 25 and 100 times that bet, which are 625 and 2,500 credits.
TEST(VideoSlotEnniskTest, TheCounterLoopAdvancesOnlyOnSmallWins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<EnniskProbe>();
    const std::string folder = VideoSlotEnnisk::SoundFolder;
    m->SetBetAndLines(1, 25);
    // Below 25 x the total bet: loops 1, 2, 3, 4, 5, 1.
    for (int k : {1, 2, 3, 4, 5, 1}) {
        // 100 credits are 4 times the total bet, well below the first step, so each pass takes the
        // next ordinary loop.
        m->SetPendingWin(100);
        m->PlayWinStinger();
        EXPECT_EQ(m->Counter().loopSoundName, folder + "EnniskCounterLoop" + std::to_string(k) + ".ogg");
        EXPECT_EQ(m->Counter().endSoundName, folder + "EnniskStinger.ogg");
        EXPECT_DOUBLE_EQ(m->Counter().loopLength, 500.0);
        EXPECT_TRUE(m->Counter().playEndSound);
    }
    // The index starts at -1 and moves on before it is used, and the file number is the index plus
    // 1. Six small wins give 0, 1, 2, 3, 4 and then 0 again.
    EXPECT_EQ(m->GetCounterLoopIndex(), 0);
    // Exactly 25 times the total bet, 625 credits, already counts as the small jackpot, so the
    // limit itself belongs to the higher step.
    m->SetPendingWin(25 * 25);
    m->PlayWinStinger();
    EXPECT_EQ(m->Counter().loopSoundName, folder + "EnniskSmallJackLoop.ogg");
    EXPECT_EQ(m->Counter().endSoundName, folder + "EnniskSmallJackStinger.ogg");
    EXPECT_DOUBLE_EQ(m->Counter().loopLength, 714.0);
    // The same holds at 100 times: exactly 2,500 credits takes the large jackpot sounds.
    m->SetPendingWin(100 * 25);
    m->PlayWinStinger();
    EXPECT_EQ(m->Counter().loopSoundName, folder + "EnniskLargeJackLoop.ogg");
    EXPECT_EQ(m->Counter().endSoundName, folder + "EnniskLargeJackStinger.ogg");
    EXPECT_DOUBLE_EQ(m->Counter().loopLength, 397.0);
    EXPECT_EQ(m->GetCounterLoopIndex(), 0) << "jackpot wins leave the loop number alone";
}

// --- payback ----------------------------------------------------------------------------------------------

// The exact base-game payback from the tables agrees with a walk of part of the combinations
// through the machine's own evaluation: reels 1 and 2 at every stop pair, reels 3..5 on a few stops,
// in both worlds.
TEST(VideoSlotEnniskTest, TheExactPaybackAgreesWithAPartialWalk) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        // A fresh machine for each world, since the strips belong to the world in which it starts.
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<EnniskProbe>();
        m->SetBetAndLines(1, 25);
        // The tables are taken for the same bet and lines as the walk below. A different bet here
        // would make the two totals differ.
        ExactPaybackTables tables = ExactPayback::TablesOf(*m, 1, 25);
        // Keep reels 3..5 to three stops each: the tables' sums over that subset.
        const std::vector<int> few = {0, 28, 48};
        // The indices 2 to 4 are reels 3 to 5. Walking all five reels in full would take 64^5,
        // over a billion evaluations, so these three are cut down.
        for (int reel = 2; reel < 5; ++reel) {
            std::vector<std::vector<int32_t>> columns;
            std::vector<int32_t> scatters;
            for (int stop : few) {
                // The columns and the scatter counts are cut by the same stops in the same order.
                // Otherwise a column would be paired with the scatter count of another stop.
                columns.push_back(tables.columns[static_cast<size_t>(reel)][static_cast<size_t>(stop)]);
                scatters.push_back(tables.scatterCounts[static_cast<size_t>(reel)][static_cast<size_t>(stop)]);
            }
            tables.columns[static_cast<size_t>(reel)] = columns;
            tables.scatterCounts[static_cast<size_t>(reel)] = scatters;
        }
        // Works only from the shortened tables, so its totals cover just the combinations that the
        // loops below visit.
        const ExactPaybackResult exact = ExactPayback::Compute(tables);
        // 64 bits, so that a sum over this many evaluations cannot overflow.
        int64_t walked = 0;
        for (int a = 0; a < 64; ++a)
            for (int b = 0; b < 64; ++b)
                for (int c : few)
                    for (int d : few)
                        for (int e : few) {
                            const int stops[5] = {a, b, c, d, e};
                            walked += m->EvaluateStops(stops, 1, 25);
                        }
        // 64 x 64 stop pairs times 3 x 3 x 3 stops on the last reels make 110,592 combinations.
        EXPECT_EQ(exact.combinations, 64 * 64 * 27);
        // Compares whole credits, not a percentage, so a difference of a single credit fails.
        EXPECT_EQ(exact.Won(), walked);
        // Keeps the comparison above from passing with two totals of zero.
        EXPECT_GT(walked, 0);
    }
}
