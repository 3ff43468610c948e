// VideoSlotDrovecantRemastered without a window: its roles and names, line and scatter pays against the pay
// table worked by hand, windows of fixed stops per money world, the bonus trigger (a Wild on reel 1 and a
// BonusOrder on reel 5, any rows) and its record, the developer outcomes, the exact payback, the trigger
// and win sounds and the credit counter.
#include "machines/downloads/DrovecantRemastered/VideoSlotDrovecantRemastered.h"

#include "engine/VarnixRandom.h"
#include "progress/StatsRecordLayouts.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/DrovecantRemastered/DrovecantRemasteredProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace DrovecantRemasteredTesting;

namespace DrovecantRemasteredTesting {

const std::string Sounds = "../../Slots/Downloads/Downloads08/Drovecant/Sounds/";

} // namespace DrovecantRemasteredTesting

// The machine's shape, and each symbol role with the one symbol that holds it (-1: none holds it).
TEST(VideoSlotDrovecantRemasteredTest, FifteenLinesOfThreeRowsAndTheSymbolOfEachRole) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DrovecantRemasteredProbe>();
    EXPECT_EQ(m->GetMachineName(), "Drovecant Remastered");
    EXPECT_EQ((std::vector<int>{m->GetGameId(), m->GetMaxLines(), m->GetRows(), m->GetPayChartPages(),
                                m->GetStripLength(), GetStatsRecordSize(35), VD::StatsRecordSize, m->GetBonusState()}),
              (std::vector<int>{35, 15, 3, 3, 64, 112, 112, VD::PizzaBonusIdle}));
    struct Role {
        const char* name;
        bool (VD::*holds)(int); // null: the role has no test of its own
        int (VD::*symbol)();
        int held; // -1: no symbol
    };
    const Role roles[] = {
        {"wild", &VD::IsWild, &VD::GetWildSymbol, W},
        {"jackpot", nullptr, &VD::GetJackpotSymbol, Slice},
        {"scatter", &VD::IsScatter, &VD::GetScatterSymbol, S},
        {"bonus game", &VD::IsBonusGameSymbol, &VD::GetBonusGameSymbol, B},
        {"free spins", &VD::IsFreeSpinSymbol, &VD::GetFreeSpinSymbol, -1},
        {"in-game bonus", &VD::IsInGameBonusSymbol, &VD::GetInGameBonusSymbol, -1},
    };
    for (const Role& role : roles) {
        SCOPED_TRACE(role.name);
        EXPECT_EQ((m->*role.symbol)(), role.held);
        if (!role.holds) continue;
        for (int s = 0; s < 12; ++s)
            EXPECT_EQ((m->*role.holds)(s), s == role.held) << "symbol " << s;
    }
    // The BonusOrder's and the Wild's rows pay nothing, nor anything past the 12 symbols.
    for (int s : {B, W})
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(m->GetPay(s, n), 0);
    for (int s = 12; s < 40; ++s)
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(m->GetPay(s, n), 0);
    // The spin message is the engine's own, with no draw.
    SeedRandom(5);
    std::mt19937 twister(5);
    EXPECT_EQ(m->GetSpinMessage(), "Good Luck");
    EXPECT_EQ(RandomUInt32(), static_cast<uint32_t>(twister()));
}

// The sounds named by the machine below its sound folder ("" for none), and its credit counter: the
// counter loop at 429 ms and the stinger at the end.
TEST(VideoSlotDrovecantRemasteredTest, ItsSoundsAndCreditCounter) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DrovecantRemasteredProbe>();
    struct Named {
        const char* what;
        std::string name;
        const char* file; // below the sound folder; "": no sound
    };
    for (const Named& n :
         {Named{"sound 0", m->GetSoundName(0), "DrovecantIntro.ogg"},
          Named{"sound 1", m->GetSoundName(1), "DrovecantLeverPull.ogg"},
          Named{"sound 2", m->GetSoundName(2), "DrovecantReelStop.ogg"},
          Named{"sound 3", m->GetSoundName(3), "DrovecantSmallJack.ogg"},
          Named{"sound 4", m->GetSoundName(4), "DrovecantLargeJack.ogg"}, Named{"sound 5", m->GetSoundName(5), ""},
          Named{"reels spinning", m->GetReelSpinLoopName(), "DrovecantStoryboard.ogg"},
          Named{"wild win", m->GetWildWinSoundName(), "DrovecantWild.ogg"},
          Named{"BonusOrder landing", m->GetFeatureSymbolSoundName(B), ""},
          Named{"Wild landing", m->GetFeatureSymbolSoundName(W), ""}})
        EXPECT_EQ(n.name, *n.file ? Sounds + n.file : std::string()) << n.what;
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "DrovecantCounterLoop.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopLength, 429.0);
    EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + "DrovecantStinger.ogg");
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
}

// Stops typed from the strip tables; the Wild stands on reel 1 only and the BonusOrder on reel 5 only.
TEST(VideoSlotDrovecantRemasteredTest, EachWorldLoadsItsOwnStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = driver.Start<DrovecantRemasteredProbe>();
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* d = dream.Start<DrovecantRemasteredProbe>();
    struct Stop {
        int reel, stop, real, dream;
    };
    for (const Stop& s : {Stop{0, 1, Garlic, W}, Stop{0, 12, W, W}, Stop{0, 53, BellPepper, Slice},
                          Stop{1, 21, Bread, Cutter}, Stop{1, 42, Shakers, Slice}, Stop{2, 35, Slice, Slice},
                          Stop{3, 63, Tomato, Tomato}, Stop{4, 3, B, B}, Stop{4, 28, B, S}, Stop{4, 56, B, S}}) {
        EXPECT_EQ(m->GetReelStrip(s.reel, s.stop), s.real) << "reel " << s.reel << " stop " << s.stop;
        EXPECT_EQ(d->GetReelStrip(s.reel, s.stop), s.dream) << "reel " << s.reel << " stop " << s.stop;
    }
    // Wilds on reel 1: 2 and 7; BonusOrders on reel 5: 3 and 1; none elsewhere.
    for (DrovecantRemasteredProbe* p : {m, d}) {
        const bool isDream = p == d;
        for (int reel = 0; reel < 5; ++reel) {
            int wilds = 0, orders = 0;
            for (int stop = 0; stop < 64; ++stop) {
                wilds += p->GetReelStrip(reel, stop) == W;
                orders += p->GetReelStrip(reel, stop) == B;
            }
            EXPECT_EQ(wilds, reel == 0 ? (isDream ? 7 : 2) : 0) << "reel " << reel;
            EXPECT_EQ(orders, reel == 4 ? (isDream ? 1 : 3) : 0) << "reel " << reel;
        }
    }
}

class DrovecantRemasteredLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(DrovecantRemasteredLineTest, PaysAsThePayTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<DrovecantRemasteredProbe>(), GetParam(), {1, 3, 5}, 15);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DrovecantRemasteredLineTest,
    ::testing::Values(
        // The Wild counts as the symbol after it: three Pepperoni, 50.
        LinePayCase{"WildPepperoniPepperoni", {W, Pepperoni, Pepperoni, Bread, Garlic}, 50, Pepperoni, 3},
        LinePayCase{"WildAndFourPizzaBoxes", {W, Boxed, Boxed, Boxed, Boxed}, 2000, Boxed, 5},
        // The Wild's own row is 0: a Wild alone, or Wilds only, pay nothing.
        LinePayCase{"FiveWilds", {W, W, W, W, W}, 0, -1, 0},
        LinePayCase{"WildThenBread", {W, Bread, Garlic, Tomato, Boxed}, 0, -1, 0},
        // A Wild before a Scatter or a BonusOrder pays nothing on the line.
        LinePayCase{"WildThenScatters", {W, S, S, S, Bread}, 0, -1, 0},
        LinePayCase{"WildThenBonusOrder", {W, B, Bread, Garlic, Tomato}, 0, -1, 0},
        // Leading Wilds then a symbol: the symbol's run through them.
        LinePayCase{"TwoWildsAndTomatoes", {W, W, Tomato, Garlic, Bread}, 75, Tomato, 3},
        LinePayCase{"SliceAlone", {Slice, Bread, Garlic, Tomato, Boxed}, 2, Slice, 1},
        LinePayCase{"TwoSlices", {Slice, Slice, Garlic, Tomato, Boxed}, 10, Slice, 2},
        LinePayCase{"FiveSlices", {Slice, Slice, Slice, Slice, Slice}, 4500, Slice, 5},
        LinePayCase{"TwoCutters", {Cutter, Cutter, Garlic, Tomato, Boxed}, 2, Cutter, 2},
        LinePayCase{"TwoBellPeppersPayNothing", {BellPepper, BellPepper, Garlic, Tomato, Boxed}, 0, -1, 0},
        LinePayCase{"FourBreadSticks", {Bread, Bread, Bread, Bread, Garlic}, 75, Bread, 4},
        LinePayCase{"FiveGarlic", {Garlic, Garlic, Garlic, Garlic, Garlic}, 100, Garlic, 5},
        LinePayCase{"ThreeShakers", {Shakers, Shakers, Shakers, Bread, Garlic}, 25, Shakers, 3},
        LinePayCase{"FiveTomatoes", {Tomato, Tomato, Tomato, Tomato, Tomato}, 1000, Tomato, 5},
        LinePayCase{"FourBellPeppers", {BellPepper, BellPepper, BellPepper, BellPepper, S}, 50, BellPepper, 4},
        // A run led by a Scatter pays nothing as a line.
        LinePayCase{"FiveScatters", {S, S, S, S, S}, 0, -1, 0},
        LinePayCase{"FiveBonusOrders", {B, B, B, B, B}, 0, -1, 0}),
    CaseNameOf<LinePayCase>);

// A Wild that helps a symbol win sets the wild-win flag; a win without a Wild leaves it clear.
TEST(VideoSlotDrovecantRemasteredTest, AWinAWildHelpedSetsTheWildWinFlag) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DrovecantRemasteredProbe>();
    m->SetBetAndLines(2, 15);
    struct FlagCase {
        const char* name;
        DrovecantRemasteredProbe::Stops line;
        int64_t amount;
        bool flag;
    };
    for (const FlagCase& c : {FlagCase{"wild, 3, 3", {W, Pepperoni, Pepperoni, Bread, Garlic}, 100, true},
                              FlagCase{"3, 3, 3", {Pepperoni, Pepperoni, Pepperoni, Bread, Garlic}, 100, false},
                              FlagCase{"wild then scatter", {W, S, S, Bread, Garlic}, 0, false}}) {
        SCOPED_TRACE(c.name);
        m->ClearWildWinFlag();
        m->RunLine(c.line, 0);
        int64_t won = 0;
        for (const WinRecord& win : m->GetWins())
            won += win.amount;
        EXPECT_EQ(won, c.amount);
        EXPECT_EQ(m->WildWinFlag(), c.flag);
    }
}

TEST(VideoSlotDrovecantRemasteredTest, TheWinTextNamesTheLine) {
    FiveReelVideoChecks::ExpectWinTextNamesTheLine<DrovecantRemasteredProbe>(5, 15, {Slice, Slice, Slice, Slice, Slice},
                                                                             "Line 7 Paid:22,500");
}

// Scatters anywhere: 3, 4 and 5 pay 2, 10 and 50 times the total bet, six as five; one or two nothing.
TEST(VideoSlotDrovecantRemasteredTest, ScattersPayTimesTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DrovecantRemasteredProbe>();
    m->SetBetAndLines(2, 15); // total bet 30
    FiveReelVideoChecks::ExpectScattersPay<DrovecantRemasteredProbe>(
        *m, S,
        {
            {1, {{{S, Garlic, Tomato, Bread, Boxed}, Quiet[1], Quiet[2]}}, 0},
            {2, {{{S, Garlic, Tomato, Bread, S}, Quiet[1], Quiet[2]}}, 0},
            {3, {{{S, Garlic, S, Bread, S}, Quiet[1], Quiet[2]}}, 60},
            {4, {{{S, S, S, Bread, S}, Quiet[1], Quiet[2]}}, 300},
            {5, {{{S, S, S, S, S}, Quiet[1], Quiet[2]}}, 1500},
            {6, {{{S, S, S, S, S}, {S, Tomato, Bread, Boxed, Shakers}, Quiet[2]}}, 1500},
        });
}

// Windows of stops typed from the strips, each line's win and the scatters worked by hand (lines 1..15
// read rows 2, 1, 3, 1-2-3-2-1, 3-2-1-2-3, 1-1-2-3-3, 3-3-2-1-1, 2-1-2-3-2, 2-3-2-1-2, 1-1-2-1-1,
// 3-3-2-3-3, 2-1-1-1-2, 2-3-3-3-2, 1-2-2-2-1 and 3-2-2-2-3).
TEST(VideoSlotDrovecantRemasteredTest, FixedStopsPayAsWorkedByHand) {
    FiveReelVideoChecks::FixedStopsOptions noScatter;
    noScatter.scatterRecordLast = false;
    FiveReelVideoChecks::ExpectFixedStopsPay<DrovecantRemasteredProbe>(
        15,
        {
            // Developer outcome 2 (10, 0, 0, 4, 3), alike in both worlds:
            //   Tomato Slice Slice Shakers BonusOrder
            //   Bread  Garlic Garlic Bread Shakers
            //   Wild   Pepp  Pepp   Boxed  Bread
            // Line 3 (row 3) W 3 3 4: three Pepperoni, 50; line 15 (3-2-2-2-3) W 2 2 1: three Garlic, 5.
            {RealWorld,
             {10, 0, 0, 4, 3},
             {{{Tomato, Slice, Slice, Shakers, B},
               {Bread, Garlic, Garlic, Bread, Shakers},
               {W, Pepperoni, Pepperoni, Boxed, Bread}}},
             {{2, Pepperoni, 3, 50}, {14, Garlic, 3, 5}},
             0,
             55},
            {DreamWorld,
             {10, 0, 0, 4, 3},
             {{{Tomato, Slice, Slice, Shakers, B},
               {Bread, Garlic, Garlic, Bread, Shakers},
               {W, Pepperoni, Pepperoni, Boxed, Bread}}},
             {{2, Pepperoni, 3, 50}, {14, Garlic, 3, 5}},
             0,
             55},
            // Real World 1, 0, 0, 4, 26:
            //   Garlic Slice  Slice  Shakers BellPepper
            //   Pepp   Garlic Garlic Bread   Boxed
            //   Cutter Pepp   Pepp   Boxed   BonusOrder
            // Line 13 (2-3-3-3-2) 3 3 3 4: 50; line 14 (1-2-2-2-1) 2 2 2 1: 5; a lone PizzaCutter pays 0.
            {RealWorld,
             {1, 0, 0, 4, 26},
             {{{Garlic, Slice, Slice, Shakers, BellPepper},
               {Pepperoni, Garlic, Garlic, Bread, Boxed},
               {Cutter, Pepperoni, Pepperoni, Boxed, B}}},
             {{12, Pepperoni, 3, 50}, {13, Garlic, 3, 5}},
             0,
             55},
            // Dream World 1, 0, 0, 4, 26: a Wild on reel 1 row 1 and a Scatter where the BonusOrder was.
            // Line 2 W 7 7 6: three Slices, 100; line 6 (1-1-2-3-3) W 7 2: two Slices, 10; line 10
            // (1-1-2-1-1) W 7 2: 10; line 13: 50; line 14 W 2 2 1: three Garlic, 5; line 4 W 2 3: two
            // Garlic, nothing.
            {DreamWorld,
             {1, 0, 0, 4, 26},
             {{{W, Slice, Slice, Shakers, BellPepper},
               {Pepperoni, Garlic, Garlic, Bread, Boxed},
               {Cutter, Pepperoni, Pepperoni, Boxed, S}}},
             {{1, Slice, 3, 100}, {5, Slice, 2, 10}, {9, Slice, 2, 10}, {12, Pepperoni, 3, 50}, {13, Garlic, 3, 5}},
             0,
             175},
        },
        noScatter);
    // Both worlds at 38, 38, 38, 23, 38: five Scatters on row 1 (50 total bets, 750) and nothing on
    // line 2; line 1 Boxed x3 (75), line 3 Shakers x3 (25).
    FiveReelVideoChecks::ExpectFixedStopsPay<DrovecantRemasteredProbe>(
        15,
        {
            {RealWorld,
             {38, 38, 38, 23, 38},
             {{{S, S, S, S, S},
               {Boxed, Boxed, Boxed, Shakers, Cutter},
               {Shakers, Shakers, Shakers, Pepperoni, Shakers}}},
             {{0, Boxed, 3, 75}, {2, Shakers, 3, 25}},
             750,
             850},
            {DreamWorld,
             {38, 38, 38, 23, 38},
             {{{S, S, S, S, S},
               {Boxed, Boxed, Boxed, Shakers, Cutter},
               {Shakers, Shakers, Shakers, Pepperoni, Shakers}}},
             {{0, Boxed, 3, 75}, {2, Shakers, 3, 25}},
             750,
             850},
        },
        true);
}

// The trigger: a Wild anywhere on reel 1 and a BonusOrder anywhere on reel 5, any rows, on no line; and
// its record.
TEST(VideoSlotDrovecantRemasteredTest, AWildOnReelOneAndABonusOrderOnReelFiveTrigger) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DrovecantRemasteredProbe>();
    struct TriggerCase {
        const char* name;
        Window window;
        bool triggers;
    };
    Window orderOnReelFour = Quiet;
    orderOnReelFour[0][0] = W;
    orderOnReelFour[1][3] = B;
    Window wildOnReelTwo = Quiet;
    wildOnReelTwo[0][1] = W;
    wildOnReelTwo[1][4] = B;
    Window orderOnly = Quiet;
    orderOnly[1][4] = B;
    Window wildOnly = Quiet;
    wildOnly[1][0] = W;
    std::vector<TriggerCase> cases = {{"wild row 1, order row 3", TriggerWindow(0, 2), true},
                                      {"wild row 3, order row 1", TriggerWindow(2, 0), true},
                                      {"both on row 2", TriggerWindow(1, 1), true},
                                      {"order on reel 4", orderOnReelFour, false},
                                      {"wild on reel 2", wildOnReelTwo, false},
                                      {"order only", orderOnly, false},
                                      {"wild only", wildOnly, false}};
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE(c.name);
        m->SetWindow(c.window);
        for (int lines : {1, 15}) {
            m->SetBetAndLines(1, lines);
            EXPECT_EQ(m->CheckBonusGameTrigger(), c.triggers) << lines << " lines";
        }
    }
    // The record: no line, count 0, Wild then BonusOrder, the bonus total; nothing for other symbols.
    m->SetBonusTotal(1234567);
    const WinRecord record = m->MakeFeatureWin(B);
    EXPECT_EQ(record.kind, WinKindScatterAnywhere);
    EXPECT_EQ(record.line, -1);
    EXPECT_EQ(record.count, 0);
    EXPECT_EQ(record.symbols, (std::vector<int32_t>{W, B}));
    EXPECT_EQ(record.amount, 1234567);
    EXPECT_EQ(record.text, "Bonus Paid:1,234,567");
    EXPECT_EQ(m->MakeFeatureWin(W).text, "");
    EXPECT_EQ(m->MakeFeatureWin(S).amount, 0);
}

// At the trigger the record shown carries the bonus total held then (the previous bonus's win), lights
// only the trigger's cells of reels 1 and 5, and is never paid: the bonus opens on an empty win list.
TEST(VideoSlotDrovecantRemasteredTest, TheTriggersRecordCarriesThePreviousWinAndIsNeverPaid) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DrovecantRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    Window w = TriggerWindow(0, 2);
    w[1][2] = W; // a Wild on reel 3 is left as it is
    m->SetWindow(w);
    m->SetBetAndLines(1, 15);
    m->SetBonusTotal(420);
    m->SetAllCellStates(CellShown);
    m->ShowFeatureTrigger(B);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "Bonus Paid:420");
    EXPECT_EQ(m->GetWins()[0].amount, 420);
    EXPECT_NE(m->CellState(0, 1), CellShown);
    EXPECT_NE(m->CellState(4, 3), CellShown);
    EXPECT_EQ(m->CellState(2, 2), CellShown);
    EXPECT_EQ(m->CellState(0, 2), CellShown);
    m->OpenBonus();
    EXPECT_TRUE(m->GetWins().empty());
    EXPECT_EQ(m->BonusTotal(), 0);
}

// Developer outcomes 2, 3 and 4 stop the reels on the table's stops; any other outcome, and the table's
// blanks, a stop drawn as & 63. Outcome 2 shows the trigger.
TEST(VideoSlotDrovecantRemasteredTest, DeveloperOutcomesStopOnTheirTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<DrovecantRemasteredProbe>();
    const int table[4][5] = {{10, 0, 0, 4, 3}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}, {-1, -1, -1, -1, -1}};
    for (int outcome = 2; outcome <= 7; ++outcome) {
        m->SetForcedOutcome(outcome);
        const uint32_t seed = 40u + static_cast<uint32_t>(outcome);
        SeedRandom(seed);
        std::mt19937 draws(seed);
        for (int reel = 0; reel < 5; ++reel) {
            const int fixed = table[std::min(outcome - 2, 3)][reel];
            const int expected = fixed >= 0 ? fixed : static_cast<int>(static_cast<uint32_t>(draws()) & 63u);
            EXPECT_EQ(m->TableStop(reel), expected) << "outcome " << outcome << " reel " << reel;
        }
    }
    m->ShowStops({10, 0, 0, 4, 3});
    EXPECT_TRUE(m->CheckBonusGameTrigger());
}

TEST(VideoSlotDrovecantRemasteredTest, ExactPaybackAgreesWithAWalkOfKeptStops) {
    // Reels 3 to 5 on stops around their Scatters and the BonusOrders.
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAWalkOfKeptStops<DrovecantRemasteredProbe>(
        1, 15, {{{0, 36, 47, 58}, {0, 21, 34, 58}, {1, 26, 36, 54}}});
}

// The trigger sounds: the first as reel 1 stops with a Wild, the second as reel 5 stops with a BonusOrder
// while reel 1 holds a Wild; nothing from other reels.
TEST(VideoSlotDrovecantRemasteredTest, TriggerSoundsFollowTheWildAndTheBonusOrder) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DrovecantRemasteredProbe>();
    Window wildOnly = Quiet;
    wildOnly[2][0] = W;
    Window orderOnly = Quiet;
    orderOnly[0][4] = B;
    struct SoundCase {
        const char* name;
        Window window;
        std::vector<int> sounds;
    };
    for (const SoundCase& c :
         {SoundCase{"both", TriggerWindow(1, 0), {VD::SampleBonusTrigFirst, VD::SampleBonusTrigFirst + 1}},
          SoundCase{"wild only", wildOnly, {VD::SampleBonusTrigFirst}}, SoundCase{"order only", orderOnly, {}},
          SoundCase{"quiet", Quiet, {}}}) {
        SCOPED_TRACE(c.name);
        m->SetWindow(c.window);
        m->ClearOwnSounds();
        for (int reel = 0; reel < 5; ++reel)
            m->StopReel(reel);
        EXPECT_EQ(m->GetOwnSoundsPlayed(), c.sounds);
    }
}

// The win sound: the largest sounded win (the first of equal ones); a Slice never sounds; a Wild's own
// win clears the wild-win flag.
TEST(VideoSlotDrovecantRemasteredTest, TheWinSoundFollowsTheLargestSoundedWin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DrovecantRemasteredProbe>();
    m->SetBetAndLines(1, 15);
    struct SoundCase {
        const char* name;
        Window window;
        std::string sound;
    };
    Window slice = Quiet;
    slice[1][0] = Slice; // 2 on line 1, and on lines 8, 9, 12 and 13 through row 2 of reel 1
    Window pepperoni = Quiet;
    pepperoni[1] = {W, Pepperoni, Pepperoni, Bread, Garlic};
    Window scatters = Quiet;
    scatters[0][0] = S;
    scatters[0][2] = S;
    scatters[2][4] = S;                                   // 2 x 15 = 30
    scatters[1] = {Garlic, Garlic, Garlic, Bread, Boxed}; // 5
    for (const SoundCase& c : {SoundCase{"Slice alone", slice, ""},
                               SoundCase{"Wild Pepperoni Pepperoni", pepperoni, Sounds + "DrovecantPepperoni.ogg"},
                               SoundCase{"scatters beat Garlic", scatters, Sounds + "DrovecantScatter.ogg"},
                               SoundCase{"nothing", Quiet, ""}}) {
        SCOPED_TRACE(c.name);
        m->SetWindow(c.window);
        const int64_t won = m->RunEvaluation();
        if (std::string(c.name) == "Slice alone") {
            EXPECT_GT(won, 0);
        }
        EXPECT_EQ(m->GetWinSoundName(), c.sound);
    }
}
