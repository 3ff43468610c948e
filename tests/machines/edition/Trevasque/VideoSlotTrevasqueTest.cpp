// The Trevasque machine's base game: the committed strips of both money worlds, line and scatter
// pays on windows set cell by cell (amounts worked out here from the pay table, with the rings'
// doubling), the line trigger of the board bonus, the developer's outcome 2, sounds and stingers.
#include "machines/edition/Trevasque/VideoSlotTrevasque.h"

#include "progress/AchievementStore.h"
#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "machines/edition/Trevasque/TrevasqueProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace T = VideoSlotTrevasqueTables;

using namespace TrevasqueTesting;

namespace {

// Stops of each symbol (Ace .. Wild) on reels 1..5.
constexpr int RealCounts[5][11] = {{8, 4, 6, 6, 5, 9, 9, 4, 9, 3, 1},
                                   {8, 4, 7, 7, 4, 9, 8, 4, 8, 3, 2},
                                   {8, 6, 7, 5, 4, 9, 8, 5, 8, 2, 2},
                                   {7, 5, 8, 7, 4, 8, 8, 5, 8, 2, 2},
                                   {8, 5, 8, 7, 5, 8, 8, 4, 8, 2, 1}};
// Laid out like the table above: one row a reel, one column a symbol, and each row adds up to the
// 64 stops of its strip. Dream world has four Wilds on every reel, where the real one has one or
// two.
constexpr int DreamCounts[5][11] = {{7, 4, 6, 6, 5, 9, 8, 4, 9, 2, 4},
                                    {8, 4, 7, 7, 4, 8, 8, 4, 8, 2, 4},
                                    {8, 5, 7, 5, 4, 9, 7, 5, 7, 3, 4},
                                    {6, 5, 9, 6, 4, 8, 7, 5, 7, 3, 4},
                                    {6, 5, 9, 6, 5, 7, 7, 4, 7, 4, 4}};

// Clears the win list first, since the probe is used for one window after another and old records
// would join the sum. Returns the credits of line and scatter wins together.
int64_t Evaluate(TrevasqueProbe& m) {
    m.ClearWins();
    m.EvaluatePaylines();
    m.EvaluateScatters();
    int64_t total = 0;
    for (const WinRecord& w : m.GetWins())
        total += w.amount;
    return total;
}

// A window whose rows 1 and 3 pay nothing on line 1 (the middle row) alone.
std::array<std::array<int, 5>, 3> Middle(const std::array<int, 5>& row2) {
    // The two outer rows hold no Wild, Scatter or Bonus, so whatever a test finds comes from the
    // row passed in. That holds for scatters too, which are counted over the whole window.
    return {{{Ac, Ja, Ct, Ki, Qu}, row2, {Ca, Qu, Ja, Ct, Ki}}};
}

} // namespace

TEST(VideoSlotTrevasqueTest, IdentityLayoutAndSymbolRoles) {
    // The record size known to the statistics code by game id has to agree with the constant of
    // the machine's class.
    EXPECT_EQ(GetStatsRecordSize(VideoSlotTrevasque::GameId), VideoSlotTrevasque::StatsRecordSize);
    HeadlessMachineDriver driver;
    auto* m = driver.Start<TrevasqueProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetGameId(), 266);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotTrevasque");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPayChartPages(), 4);
    EXPECT_EQ(m->GetStripLength(), 64);
    // Runs over all eleven symbols, so a role that spreads to a second symbol fails as surely as
    // one that is lost.
    for (int s = 0; s < 11; ++s) {
        EXPECT_EQ(m->IsWild(s), s == Wi) << s;
        EXPECT_EQ(m->IsScatter(s), s == Sc) << s;
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == Bo) << s;
        EXPECT_FALSE(m->IsBonusGameSymbol(s));
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
    }
    EXPECT_EQ(m->GetWildSymbol(), Wi);
    EXPECT_EQ(m->GetJackpotSymbol(), Wi);
    EXPECT_EQ(m->GetScatterSymbol(), Sc);
    EXPECT_EQ(m->GetInGameBonusSymbol(), Bo);
    // -1 stands for a role that no symbol has, in step with the two predicates that were false for
    // every symbol above.
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetTextureName(Ph), "Trevasque/Gfx/Symbols/Pharoah.00.png");
    EXPECT_EQ(m->GetTextureName(Bo), "Trevasque/Gfx/Symbols/Bonuss.32.png");
}

TEST(VideoSlotTrevasqueTest, CommittedStripsHoldTheCountsOfEachReelAndWorld) {
    // The counting loop below walks 64 stops with a fixed bound, so a strip of another length must
    // not compile.
    static_assert(sizeof(T::MainStrips[0][0]) / sizeof(T::MainStrips[0][0][0]) == 64, "64 stops a reel");
    for (int world = 0; world < 2; ++world) {
        for (int r = 0; r < 5; ++r) {
            int counts[11] = {};
            for (int i = 0; i < 64; ++i) {
                const int s = T::MainStrips[world][r][i];
                // These two are assertions that end the test, because the value is about to index
                // an array of eleven counters. A stray symbol would otherwise write outside it.
                ASSERT_GE(s, 0);
                ASSERT_LE(s, Wi);
                ++counts[s];
            }
            for (int s = 0; s < 11; ++s)
                EXPECT_EQ(counts[s], world == 0 ? RealCounts[r][s] : DreamCounts[r][s])
                    << "world " << world << " reel " << r + 1 << " symbol " << s;
        }
    }
}

// The counts alone would not notice two stops that changed places, so here the strips of a loaded
// machine are compared stop by stop with the table of its world. Each world needs a driver of its
// own, as the world is given in the driver's options.
TEST(VideoSlotTrevasqueTest, EachWorldLoadsItsOwnStrips) {
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().InWorld(world));
        auto* m = driver.Start<TrevasqueProbe>();
        ASSERT_TRUE(driver.Load());
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 64; ++i)
                ASSERT_EQ(m->GetReelStrip(r, i), T::MainStrips[world][r][i]) << world << " " << r << " " << i;
    }
}

TEST(VideoSlotTrevasqueTest, DeveloperOutcomeTwoShowsARunOfFiveBonusSymbols) {
    for (int world = 0; world < 2; ++world) {
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().InWorld(world));
        auto* m = driver.Start<TrevasqueProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(1, 20);
        std::array<int, 5> stops{};
        for (int r = 0; r < 5; ++r) {
            // The outcome is set again before each reel, so each stop is asked for under outcome 2
            // whatever the previous call left behind.
            m->SetForcedOutcome(2);
            stops[static_cast<size_t>(r)] = m->GetForcedStop(r);
        }
        // Four reels stop at 0 and reel 4 at 4. These numbers belong to the committed strips of
        // both worlds: reordering a strip means working them out again.
        EXPECT_EQ(stops, (std::array<int, 5>{0, 0, 0, 4, 0}));
        m->ShowStops(stops);
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(m->GetReel(r).cells[2].symbol, Bo) << "reel " << r + 1;
        // The trigger and the run are asked separately: the first says that the bonus starts, the
        // second that the best line holds all five symbols and not just the three that would do.
        EXPECT_TRUE(m->CheckInGameBonusTrigger());
        EXPECT_EQ(m->CountLineRun(Bo, m->FindBestLine(Bo, false), false), 5);
    }
}

TEST(VideoSlotTrevasqueTest, OutcomeTwoStartsTheBoardBonusWithFourScarabs) {
    // Here the bonus is reached through money, keys and frames, not through the probe's setters,
    // so the way from the key to the board is tested as well.
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TrevasqueProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    driver.ReleaseKey(OIS::KC_1);
    driver.ReleaseKey(OIS::KC_B);
    // The limit of 3000 frames turns a bonus that never starts into a failed assertion below
    // instead of an endless loop.
    for (int i = 0; i < 3000 && m->GetBonusState() == BonusOff; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetBonusState(), BonusDirections);
    EXPECT_EQ(m->GetPhase(), PhaseInGameBonus);
    EXPECT_EQ(m->GetBoardScarabs().size(), 4u);
    std::vector<int> squares;
    for (const TrevasqueBoardScarab& s : m->GetBoardScarabs())
        squares.push_back(s.square);
    // std::unique only finds equal neighbours, hence the sort. It returns the end of the range
    // just when no square occurs twice.
    std::sort(squares.begin(), squares.end());
    EXPECT_EQ(std::unique(squares.begin(), squares.end()), squares.end()) << "never two on one square";
}

TEST(VideoSlotTrevasqueTest, LineWinsOnFixedWindows) {
    struct Case {
        const char* name;
        std::array<int, 5> row2;
        std::array<int, 3> rings; // the settled row of the rings of reels 2, 3, 4 (0: none)
        int64_t perCredit;        // credits per credit of line bet
        // A symbol of -1 marks a case that must leave no win at all.
        int symbol;
        int count;
    };
    // Each ring on the line's row within the paid run doubles the win. Five Pharaohs pay 500 a
    // credit; with rings on reels 2 and 4 that is 500 * 2 * 2 = 2000, and at the bet of 3 the win
    // is 6000. Leading wilds compete with the run they help to build: two wilds pay 2 and four
    // Pharaohs 75, so the Pharaohs are paid.
    const std::vector<Case> cases = {
        {"two wilds lose to four Pharaohs", {Wi, Wi, Ph, Ph, Qu}, {0, 0, 0}, 75, Ph, 4},
        {"five Pharaohs through rings on reels 2 and 4", {Ph, Ph, Ph, Ph, Ph}, {2, 0, 2}, 500 * 4, Ph, 5},
        {"a ring off the line's row changes nothing", {Ph, Ph, Ph, Ph, Ph}, {1, 3, 1}, 500, Ph, 5},
        {"five wilds through three rings", {Wi, Wi, Wi, Wi, Wi}, {2, 2, 2}, 1000 * 8, Wi, 5},
        {"three wilds lose to five Pharaohs", {Wi, Wi, Wi, Ph, Ph}, {0, 0, 0}, 500, Ph, 5},
        {"two Pharaohs", {Ph, Ph, Qu, Ki, Ja}, {0, 0, 0}, 2, Ph, 2},
        {"a ring past the run does not count", {Ph, Ph, Qu, Ki, Ja}, {0, 2, 2}, 2, Ph, 2},
        {"two leading wilds, ring on reel 2", {Wi, Wi, Sc, Ki, Ja}, {2, 0, 0}, 4, Wi, 2},
        {"two leading wilds, ring on reel 3 only", {Wi, Wi, Sc, Ki, Ja}, {0, 2, 0}, 2, Wi, 2},
        {"Bonus symbols pay nothing on a line", {Bo, Bo, Bo, Wi, Ja}, {0, 0, 0}, 0, -1, 0},
        {"a scatter run pays nothing on a line", {Sc, Wi, Wi, Ki, Ja}, {0, 0, 0}, 0, -1, 0},
        {"three Aces with a wild", {Ac, Wi, Ac, Ja, Ki}, {2, 2, 0}, 10 * 4, Ac, 3},
    };
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TrevasqueProbe>();
    ASSERT_TRUE(driver.Load());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One line keeps the outer rows out of the result, and a bet of 3 shows whether the bet is
        // multiplied in.
        m->SetBetAndLines(3, 1);
        m->SetWindow(Middle(c.row2));
        // Rings exist on reels 2 to 4, so entry 0 goes to the zero-based reel 1. All three are set
        // in every case, because the machine is shared and a ring of the case before would still
        // double.
        for (int r = 0; r < 3; ++r)
            m->SetRing(r + 1, c.rings[static_cast<size_t>(r)]);
        // The sum takes in scatters as well. No row here has more than one, and a single scatter
        // pays nothing, so only the line counts.
        EXPECT_EQ(Evaluate(*m), c.perCredit * 3);
        if (c.symbol < 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        // Exactly one record: the line pays either its wilds or its symbol, never both. The
        // assertion also guards the access to the first element.
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& w = m->GetWins()[0];
        EXPECT_EQ(w.kind, WinKindPayline);
        // Lines count from 0 in the record but from 1 in the text checked below.
        EXPECT_EQ(w.line, 0);
        EXPECT_EQ(w.count, c.count);
        EXPECT_EQ(w.symbols, std::vector<int32_t>{c.symbol});
        EXPECT_EQ(w.text,
                  "Line 1 Paid:" + FormatMoney(static_cast<int32_t>(c.perCredit * 3), MoneyFormatUnitsNoSymbol));
    }
}

TEST(VideoSlotTrevasqueTest, ScattersPayTimesTheTotalBetAndDoubleInRingCells) {
    struct Case {
        const char* name;
        std::array<std::array<int, 5>, 3> window;
        std::array<int, 3> rings;
        int64_t timesTotalBet;
    };
    // The three scatters lie on a diagonal: reel 1 row 1, reel 2 row 2, reel 3 row 3. Rings at
    // rows 2 and 3 of reels 2 and 3 cover two of them, which gives 5 * 2 * 2 = 20 times the total
    // bet. Rings in other rows of the same reels leave it at 5. Reel 2 holds two scatters in the
    // last case, which makes six in all.
    const std::vector<Case> cases = {
        {"one scatter", {{{Sc, Ja, Ct, Ki, Qu}, {Ac, Ja, Ct, Ki, Qu}, {Ca, Qu, Ja, Ct, Ki}}}, {0, 0, 0}, 0},
        {"two scatters", {{{Sc, Ja, Ct, Ki, Qu}, {Ac, Sc, Ct, Ki, Qu}, {Ca, Qu, Ja, Ct, Ki}}}, {0, 0, 0}, 1},
        {"three scatters", {{{Sc, Ja, Ct, Ki, Qu}, {Ac, Sc, Ct, Ki, Qu}, {Ca, Qu, Sc, Ct, Ki}}}, {0, 0, 0}, 5},
        {"three scatters, two in ring cells",
         {{{Sc, Ja, Ct, Ki, Qu}, {Ac, Sc, Ct, Ki, Qu}, {Ca, Qu, Sc, Ct, Ki}}},
         {2, 3, 0},
         5 * 4},
        {"three scatters, rings beside them",
         {{{Sc, Ja, Ct, Ki, Qu}, {Ac, Sc, Ct, Ki, Qu}, {Ca, Qu, Sc, Ct, Ki}}},
         {1, 2, 2},
         5},
        {"four scatters", {{{Sc, Ja, Ct, Sc, Qu}, {Ac, Sc, Ct, Ki, Qu}, {Ca, Qu, Sc, Ct, Ki}}}, {0, 0, 0}, 20},
        {"six scatters pay like five",
         {{{Sc, Sc, Ct, Sc, Qu}, {Ac, Sc, Ct, Ki, Sc}, {Ca, Qu, Sc, Ct, Ki}}},
         {0, 0, 0},
         100},
    };
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TrevasqueProbe>();
    ASSERT_TRUE(driver.Load());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A bet of 2 on 20 lines is a total bet of 40, the factor used for the expected amount
        // below.
        m->SetBetAndLines(2, 20);
        m->SetWindow(c.window);
        for (int r = 0; r < 3; ++r)
            m->SetRing(r + 1, c.rings[static_cast<size_t>(r)]);
        m->ClearWins();
        // Only the scatters are evaluated, since with 20 lines played a line win could join the
        // list.
        m->EvaluateScatters();
        const int64_t expected = c.timesTotalBet * 40;
        // A window that pays nothing must add no record, not one with an amount of 0.
        if (expected == 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->GetWins()[0].amount, expected);
        EXPECT_EQ(m->GetWins()[0].kind, WinKindScatterAnywhere);
        EXPECT_EQ(m->GetWins()[0].text,
                  "Scatter Paid:" + FormatMoney(static_cast<int32_t>(expected), MoneyFormatUnitsNoSymbol));
    }
}

TEST(VideoSlotTrevasqueTest, FourAndFiveOfAKindAwardTheirAchievements) {
    // Declared ahead of the drivers, so it outlives every machine that awards into it.
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    struct Case {
        std::array<int, 5> row2;
        int index;
    };
    // Four wilds before a Jack could also be read as five Jacks. Index 0 is earned only if the
    // four wilds are what gets paid.
    const std::vector<Case> cases = {{{Wi, Wi, Wi, Wi, Ja}, 0}, {{Wi, Wi, Wi, Wi, Wi}, 8},  {{Ph, Ph, Ph, Ph, Ja}, 1},
                                     {{Ph, Ph, Ph, Ph, Ph}, 9}, {{Ac, Ac, Ac, Ac, Ac}, 13}, {{Qu, Qu, Qu, Qu, Ja}, 7}};
    for (const Case& c : cases) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<TrevasqueProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(1, 1);
        m->SetWindow(Middle(c.row2));
        // Asked before the evaluation, so an achievement left over from an earlier case or given
        // on loading cannot pass for one earned by this window.
        EXPECT_FALSE(Earned(driver, c.index));
        Evaluate(*m);
        EXPECT_TRUE(Earned(driver, c.index)) << c.index;
    }
    // Four Jacks have no achievement; four scatters award 20, five 21.
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TrevasqueProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->SetWindow({{{Sc, Ja, Ct, Sc, Qu}, {Ac, Sc, Ct, Ki, Qu}, {Ca, Qu, Sc, Ct, Ki}}});
    m->EvaluateScatters();
    EXPECT_TRUE(Earned(driver, 20));
    EXPECT_FALSE(Earned(driver, 21));
    // One more scatter, on reel 5, makes five. The win list is not cleared in between, as only the
    // achievements are read here.
    m->SetWindow({{{Sc, Ja, Ct, Sc, Sc}, {Ac, Sc, Ct, Ki, Qu}, {Ca, Qu, Sc, Ct, Ki}}});
    m->EvaluateScatters();
    EXPECT_TRUE(Earned(driver, 21));
}

TEST(VideoSlotTrevasqueTest, ABonusRunFromReelOneOnAPlayedLineTriggers) {
    struct Case {
        const char* name;
        std::array<std::array<int, 5>, 3> window;
        int lines;
        bool triggers;
        // The run is compared only in the cases that trigger.
        int run;
    };
    const std::vector<Case> cases = {
        {"three on the middle line", Middle({Bo, Bo, Bo, Ja, Ki}), 1, true, 3},
        {"five on the middle line", Middle({Bo, Bo, Bo, Bo, Bo}), 1, true, 5},
        {"two are not enough", Middle({Bo, Bo, Ja, Bo, Ki}), 1, false, 2},
        {"not from reel 1", Middle({Ja, Bo, Bo, Bo, Ki}), 1, false, 0},
        {"a wild does not count", Middle({Bo, Wi, Bo, Bo, Ki}), 1, false, 1},
        {"on the top line, one line played",
         {{{Bo, Bo, Bo, Ki, Qu}, {Ac, Ja, Ct, Ki, Qu}, {Ca, Qu, Ja, Ct, Ki}}},
         1,
         false,
         0},
        {"on the top line, two lines played",
         {{{Bo, Bo, Bo, Ki, Qu}, {Ac, Ja, Ct, Ki, Qu}, {Ca, Qu, Ja, Ct, Ki}}},
         2,
         true,
         3},
    };
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TrevasqueProbe>();
    ASSERT_TRUE(driver.Load());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m->SetBetAndLines(1, c.lines);
        m->SetWindow(c.window);
        EXPECT_EQ(m->CheckInGameBonusTrigger(), c.triggers);
        if (c.triggers) {
            // The record lets the triggering line be shown like a win, though its text names a
            // payment of 0.
            const WinRecord w = m->MakeFeatureWin(Bo);
            EXPECT_EQ(w.kind, WinKindPayline);
            EXPECT_EQ(w.count, c.run);
            EXPECT_EQ(w.symbols, std::vector<int32_t>{Bo});
            EXPECT_EQ(w.text, "Bonus Paid:0");
        }
    }
    // A symbol without a feature gets a record that names no symbols.
    EXPECT_TRUE(m->MakeFeatureWin(Sc).symbols.empty());
}

TEST(VideoSlotTrevasqueTest, SoundNamesAndTheWinSound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TrevasqueProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string folder = "../../Slots/Quessaly/Trevasque/Sounds/";
    EXPECT_EQ(m->GetSoundName(0), folder + "TVQIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), folder + "TVQLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), folder + "TVQReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), folder + "TVQStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), folder + "TVQWild.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Bo), folder + "TVQBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Sc), "");
    // Fills in just the kind, the symbol and the amount; the other fields keep their defaults.
    auto win = [](int kind, int symbol, int amount) {
        WinRecord w;
        w.kind = kind;
        w.symbols = {symbol};
        w.amount = amount;
        return w;
    };
    m->ClearWins();
    m->AddWinForTest(win(WinKindPayline, Ac, 30));
    m->AddWinForTest(win(WinKindPayline, Bo, 500)); // the board's record has no sound
    m->AddWinForTest(win(WinKindScatterAnywhere, Sc, 30));
    m->AddWinForTest(win(WinKindPayline, Ph, 40));
    // Of the wins that have a sound the largest decides: the Pharaoh's 40 beats the two of 30,
    // while the 500 of the Bonus record is passed over.
    EXPECT_EQ(m->GetWinSoundName(), folder + "TVQPharoah.ogg");
    m->ClearWins();
    m->SetWildWinFlag(true);
    m->AddWinForTest(win(WinKindPayline, Wi, 50));
    EXPECT_EQ(m->GetWinSoundName(), folder + "TVQWild.ogg");
    // The flag was set above and reads 0 once the name has been fetched, so the order of these two
    // checks matters.
    EXPECT_EQ(m->WildWinFlag(), 0) << "the wild sound does not play twice";
}

TEST(VideoSlotTrevasqueTest, StingerByWinRatioAndNoSmallLoopTwiceInARow) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TrevasqueProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string folder = "../../Slots/Quessaly/Trevasque/Sounds/";
    // The total bet is 20, so the pending wins below stand for ratios of 100, 25 and 24. The last
    // two lie on either side of the step from the ordinary stinger to the small jackpot.
    m->SetBetAndLines(1, 20);
    m->SetPendingWin(2000);
    m->PlayWinStinger();
    EXPECT_EQ(m->Counter().endSoundName, folder + "TVQLargeJackStinger.ogg");
    EXPECT_EQ(m->Counter().loopSoundName, folder + "TVQLargeJackLoop.ogg");
    EXPECT_EQ(m->Counter().loopLength, 413.0);
    m->SetPendingWin(25 * 20);
    m->PlayWinStinger();
    EXPECT_EQ(m->Counter().endSoundName, folder + "TVQSmallJackStinger.ogg");
    EXPECT_EQ(m->Counter().loopLength, 444.0);
    std::string last;
    // Forty wins in a row give a repeated loop many chances to show up. The first comparison
    // passes because no loop has been noted yet.
    for (int i = 0; i < 40; ++i) {
        m->SetPendingWin(24 * 20);
        m->PlayWinStinger();
        const std::string loop = m->Counter().loopSoundName;
        EXPECT_EQ(m->Counter().endSoundName, folder + "TVQStinger.ogg");
        // Searching backwards from position 0 can match only at the start, so this checks the
        // beginning of the name.
        EXPECT_EQ(loop.rfind(folder + "TVQCounterLoop", 0), 0u) << loop;
        EXPECT_NE(loop, last);
        // The machine keeps the loop's index from 0 while the files count from 1: index 0 is
        // TVQCounterLoop1.ogg.
        EXPECT_EQ(loop, folder + "TVQCounterLoop" + std::to_string(m->GetLastCounterLoop() + 1) + ".ogg");
        last = loop;
    }
}
