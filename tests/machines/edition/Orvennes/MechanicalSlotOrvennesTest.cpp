// Orvennes without a window: its strips per money world, the developer's fixed stops with their
// wins worked by hand, the line rule (one table of lines), the medal meter's count and multiplier,
// the statistics record's layout and page, and damaged records.
#include "machines/edition/Orvennes/MechanicalSlotOrvennes.h"
#include "machines/edition/Orvennes/OrvennesProbe.h"

#include "progress/AchievementStore.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Symbols.
constexpr int Bn = 0, SB = 1, DB = 2, TB = 3, MB = 4, MA = 5, S7 = 6, Bl = 7;

// Without a store the answer is false, the same as for an achievement not earned. A check that
// something is not earned would therefore pass with no store at all, so a test that asks must
// build an AchievementStore first.
bool Earned(HeadlessMachineDriver& driver, int index) {
    AchievementStore* store = GetAchievementStore();
    return store && store->IsEarned(driver.PlayerId(), MechanicalSlotOrvennes::GameId, index);
}

// --- strips ------------------------------------------------------------------------------------------

TEST(MechanicalSlotOrvennesTest, StripsOfEachWorldDifferOnlyWhereTheyShould) {
    // The third reel's Real World strip, written out: reels 1 and 2 differ at stop 4 only.
    const int real[64] = {7, 1, 5, 3, 0, 3, 4, 2, 7, 1, 7, 3, 7, 1, 4, 2, 4, 6, 7, 5, 7, 5,
                          4, 2, 4, 1, 7, 3, 4, 1, 7, 5, 7, 3, 6, 1, 7, 3, 7, 1, 7, 2, 7, 1,
                          7, 2, 4, 2, 7, 2, 3, 1, 2, 1, 7, 2, 7, 1, 7, 5, 7, 1, 3, 2};
    // Both worlds are checked against the one written-out strip, with the exceptions applied on
    // top in order: first the stop that depends on the reel, then the stops that depend on the
    // world.
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().InWorld(world));
        auto* m = driver.Start<OrvennesProbe>();
        ASSERT_TRUE(driver.Load());
        for (int reel = 0; reel < 3; ++reel)
            for (int stop = 0; stop < 64; ++stop) {
                int expected = real[stop];
                // The 0 at index 4 is the table's only bonus symbol, so reel 3 alone carries one,
                // at one stop in 64. Reel 1 has a blank there and reel 2 a seven.
                if (stop == 4) expected = reel == 0 ? Bl : reel == 1 ? S7 : Bn;
                // In the Real World strip stops 10, 42, 54 and 60 are blanks. Dream World puts two
                // MedalA and two MedalB there, which takes each reel from 12 medals to 16.
                if (world == DreamWorld && (stop == 10 || stop == 42)) expected = MA;
                if (world == DreamWorld && (stop == 54 || stop == 60)) expected = MB;
                EXPECT_EQ(m->GetReelStrip(reel, stop), expected) << "reel " << reel << " stop " << stop;
            }
    }
}

// --- the developer's fixed stops -------------------------------------------------------------------------

struct ForcedCase {
    // The name serves twice: as the printed form of the case and as the suffix of its test name,
    // so it must stay unique within the suite.
    const char* name;
    int key;
    std::array<std::array<int, 3>, 3> rows; // [reel][top, middle, bottom]
    int64_t perCoin;                        // the nine lines' pays per coin, worked by hand
};

// GoogleTest finds this overload through the type's own namespace, so it has to stay beside
// ForcedCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const ForcedCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class OrvennesForcedStopsTest : public ::testing::TestWithParam<ForcedCase> {};

// Key 1: top line MedalA x 3 (100) and middle line TB x 3 (15). Key 2 pays nothing. Key 3: lines 4, 5
// and 8 any bars (5 each), line 6 MedalB MedalA MedalB (25), line 9 TB x 3 (15). Key 4: line 1 any
// bars (5), line 7 TB x 3 (15).
INSTANTIATE_TEST_SUITE_P(
    Keys, OrvennesForcedStopsTest,
    ::testing::Values(ForcedCase{"key 1", OIS::KC_1, {{{MA, TB, Bl}, {MA, TB, S7}, {MA, TB, Bn}}}, 115},
                      ForcedCase{"key 2", OIS::KC_2, {{{Bl, MA, Bl}, {S7, TB, MB}, {MB, DB, Bl}}}, 0},
                      ForcedCase{"key 3", OIS::KC_3, {{{TB, MB, DB}, {MA, TB, S7}, {TB, MB, DB}}}, 55},
                      ForcedCase{"key 4", OIS::KC_4, {{{MA, TB, Bl}, {Bl, DB, TB}, {MA, TB, Bn}}}, 20}),
    [](const ::testing::TestParamInfo<ForcedCase>& caseInfo) {
        // GoogleTest accepts only letters, digits and underscores in a test name, while the case
        // names contain spaces. The text therefore goes through PrintCaseName instead of being
        // returned as it stands.
        std::ostringstream os;
        PrintCaseName(caseInfo.param.name, &os);
        return os.str();
    });

// Each key has to give the same rows and the same money in both worlds, although the strips
// differ. The key picks the stops, B arms them, and the credits are compared once the machine is
// idle again and the win has been paid.
TEST_P(OrvennesForcedStopsTest, KeyThenBShowsTheRowsAndPaysTheLinesAtMaxBet) {
    const ForcedCase& c = GetParam();
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        // Declared before the driver, so it is destroyed after it and is still there while the
        // machine shuts down.
        AchievementStore achievements;
        achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().InWorld(world));
        auto* m = driver.Start<OrvennesProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        // Read after the money went in and before the spin, so the difference holds only the bet
        // and the wins.
        const int64_t before = m->GetCredits();
        ASSERT_TRUE(driver.ReleaseKey(c.key));
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B)); // armed; max bet spins
        ASSERT_TRUE(driver.WaitForIdle());
        for (int reel = 0; reel < 3; ++reel)
            for (int row = 0; row < 3; ++row)
                EXPECT_EQ(m->Shown(reel, row), c.rows[static_cast<size_t>(reel)][static_cast<size_t>(row)])
                    << "reel " << reel << " row " << row;
        // Keys 1 and 4 leave the bonus symbol on the bottom row of reel 3, where it must not start
        // a round.
        EXPECT_FALSE(m->IsInFreeSpins());
        // Max bet is ten coins on each of nine lines, 90 credits. Key 1 returns 115 x 10 = 1150, a
        // gain of 1060; key 2 just loses the 90; key 3 gains 550 - 90 = 460 and key 4 gains 200 -
        // 90 = 110.
        EXPECT_EQ(m->GetCredits(), before - 90 + c.perCoin * 10);
        if (c.key == OIS::KC_1) {
            EXPECT_TRUE(Earned(driver, 1)); // three MedalA
            EXPECT_TRUE(Earned(driver, 4)); // three TB
            // Achievement 3 belongs to a mixed line of medals. Three of the same medal earn their
            // own achievement and not this one as well.
            EXPECT_FALSE(Earned(driver, 3));
        }
    }
}

// --- the line rule -----------------------------------------------------------------------------------

struct LineCase {
    const char* name;
    std::array<int, 3> symbols;
    int64_t perCoin;
    // The symbols of the pay rule that matched, not those on the reels: MedalB MedalA MedalB gives
    // {MA, MB}, and three SB give all three bars because they are paid by the any-bars rule.
    std::vector<int32_t> winSymbols;
    int achievement; // -1: none
};

void PrintTo(const LineCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class OrvennesLineTest : public ::testing::TestWithParam<LineCase> {};

// A line takes its best rule only. Three TB pay 15 and three DB pay 10, not the 5 of any bars on
// top, and three MedalB pay 50 instead of the 25 for any medals. Three SB have no rule of their
// own and fall back to 5. A blank anywhere or a mix of groups pays nothing, and so do three bonus
// symbols.
INSTANTIATE_TEST_SUITE_P(Lines, OrvennesLineTest,
                         ::testing::Values(LineCase{"SB DB TB any bars", {SB, DB, TB}, 5, {SB, DB, TB}, -1},
                                           LineCase{"MedalB MedalA MedalB any medals", {MB, MA, MB}, 25, {MA, MB}, 3},
                                           LineCase{"three MedalB", {MB, MB, MB}, 50, {MB}, 2},
                                           LineCase{"a blank beside two sevens", {S7, Bl, S7}, 0, {}, -1},
                                           LineCase{"a blank before two sevens", {Bl, S7, S7}, 0, {}, -1},
                                           LineCase{"three sevens", {S7, S7, S7}, 1250, {S7}, 0},
                                           LineCase{"three MedalA", {MA, MA, MA}, 100, {MA}, 1},
                                           LineCase{"three TB", {TB, TB, TB}, 15, {TB}, 4},
                                           LineCase{"three DB", {DB, DB, DB}, 10, {DB}, -1},
                                           LineCase{"three SB pay as any bars", {SB, SB, SB}, 5, {SB, DB, TB}, -1},
                                           LineCase{"three bonus symbols", {Bn, Bn, Bn}, 0, {}, -1},
                                           LineCase{"two medals and a seven", {MA, MA, S7}, 0, {}, -1},
                                           LineCase{"two TB and a SB", {TB, TB, SB}, 5, {SB, DB, TB}, -1}),
                         [](const ::testing::TestParamInfo<LineCase>& caseInfo) {
                             std::ostringstream os;
                             PrintCaseName(caseInfo.param.name, &os);
                             return os.str();
                         });

TEST_P(OrvennesLineTest, PaysTimesTheBetWithItsSymbolsAndAchievement) {
    const LineCase& c = GetParam();
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<OrvennesProbe>();
    ASSERT_TRUE(driver.Load());
    // Three coins on a single line: a bet other than 1 shows that the pay is multiplied, so any
    // medals must give 25 x 3 = 75.
    m->SetBetAndLines(3, 1);
    m->SetMiddleRow(c.symbols);
    EXPECT_EQ(m->RunEvaluation(), c.perCoin * 3);
    if (c.perCoin > 0) {
        // Exactly one record, even where the symbols fit two rules, as three TB also fit any bars.
        // It is an ASSERT because the next line reads element 0.
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& win = m->GetWins()[0];
        EXPECT_EQ(win.kind, WinKindPayline);
        // Lines count from 0 in the record and from 1 in its text.
        EXPECT_EQ(win.line, 0);
        EXPECT_EQ(win.symbols, c.winSymbols);
        EXPECT_EQ(win.text, "Line 1 Paid: " + FormatMoney(static_cast<int>(c.perCoin * 3), MoneyFormatUnitsNoSymbol));
    } else {
        EXPECT_TRUE(m->GetWins().empty());
    }
    // Going through all five shows that a win earns its own achievement and no other. With -1
    // nothing matches, so none may be earned.
    for (int a : {0, 1, 2, 3, 4})
        EXPECT_EQ(Earned(driver, a), a == c.achievement) << "achievement " << a;
}

// --- the medal meter ---------------------------------------------------------------------------------

struct MedalCase {
    // The count before the spin's nine medals are added; the other two fields are what the meter
    // must hold afterwards.
    int before;
    int after;
    int multiplier;
};

TEST(MechanicalSlotOrvennesTest, MedalsInViewSetTheCountAndTheMultiplier) {
    // Nine medals in view.
    const std::array<std::array<int, 3>, 3> nineMedals = {{{MA, MB, MA}, {MB, MA, MB}, {MA, MA, MB}}};
    // The multiplier follows the total after adding. The rows pin the first and last steps from
    // both sides: 9 gives 3 and 10 gives 4, 49 still gives 40 and 50 gives 100. The last row shows
    // the cap, as 995 + 9 = 1004 is held at 999.
    const MedalCase cases[] = {{0, 9, 3},    {1, 10, 4},   {6, 15, 6},   {11, 20, 8},  {16, 25, 10},  {21, 30, 15},
                               {26, 35, 20}, {31, 40, 25}, {36, 45, 40}, {40, 49, 40}, {41, 50, 100}, {995, 999, 100}};
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<OrvennesProbe>();
    ASSERT_TRUE(driver.Load());
    for (const MedalCase& c : cases) {
        SCOPED_TRACE(c.before);
        m->SetInFreeSpins(true);
        m->SetFreeSpinsLeft(3);
        m->SetMedalCount(c.before);
        m->SetWindow(nineMedals);
        // False because no bonus symbol is in view: the medals are counted without starting a
        // round or adding spins.
        EXPECT_FALSE(m->RunTrigger());
        EXPECT_EQ(m->GetMedalCount(), c.after);
        EXPECT_EQ(m->GetMedalMultiplier(), c.multiplier);
        EXPECT_EQ(m->GetFreeSpinsLeft(), 3);
    }
    // Outside free spins medals count for nothing.
    m->SetInFreeSpins(false);
    // The nine medals are still in the window, so a count that stays at 5 shows that only the
    // free-spin state decides.
    m->SetMedalCount(5);
    EXPECT_FALSE(m->RunTrigger());
    EXPECT_EQ(m->GetMedalCount(), 5);
}

TEST(MechanicalSlotOrvennesTest, RetriggerAddsEightWithoutResettingTheMedals) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<OrvennesProbe>();
    ASSERT_TRUE(driver.Load());
    // Two medals and the bonus symbol on the third reel's middle row.
    const std::array<std::array<int, 3>, 3> window = {{{MA, S7, Bl}, {Bl, S7, MB}, {TB, Bn, TB}}};
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(3);
    m->SetMedalCount(18);
    m->SetWindow(window);
    EXPECT_FALSE(m->RunTrigger()); // the round goes on
    // The retrigger adds to what is left, 3 + 8 = 11, and does not set it to 8.
    EXPECT_EQ(m->GetFreeSpinsLeft(), 11);
    // The two medals in view still count in the same call, 18 + 2 = 20, which just reaches the
    // step for multiplier 8.
    EXPECT_EQ(m->GetMedalCount(), 20);
    EXPECT_EQ(m->GetMedalMultiplier(), 8);
    EXPECT_TRUE(m->IsOverlayOn());
    EXPECT_EQ(m->GetFlyingMedalCount(), 2);

    // Outside free spins the same window starts a round from nothing.
    m->SetInFreeSpins(false);
    // Cleared so that the 8 below can only come from the new round.
    m->SetFreeSpinsLeft(0);
    EXPECT_TRUE(m->RunTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 8);
    // The 20 from the earlier round is dropped, and the two medals in the triggering window are
    // not counted. The multiplier goes back to its lowest step.
    EXPECT_EQ(m->GetMedalCount(), 0);
    EXPECT_EQ(m->GetMedalMultiplier(), 3);
    // A bonus symbol off the middle row starts nothing.
    const std::array<std::array<int, 3>, 3> bottom = {{{MA, S7, Bl}, {Bl, S7, MB}, {TB, TB, Bn}}};
    m->SetWindow(bottom);
    // Takes away the 8 spins the last trigger gave, so that any spins added by this window would
    // show.
    m->SetFreeSpinsLeft(0);
    EXPECT_FALSE(m->RunTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 0);
}

TEST(MechanicalSlotOrvennesTest, FlyingMedalsReachTheMeterAndTheShownCountCatchesUp) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<OrvennesProbe>();
    ASSERT_TRUE(driver.Load());
    const std::array<std::array<int, 3>, 3> window = {{{MA, S7, Bl}, {Bl, S7, MB}, {TB, S7, MA}}};
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(3);
    m->SetWindow(window);
    // This call sends the medals off, one for each in view; the frames below only move them along.
    m->RunTrigger();
    EXPECT_EQ(m->GetFlyingMedalCount(), 3);
    m->UpdateFrame(1.0f); // the meter fades in over a second
    m->UpdateFrame(0.5f);
    m->UpdateFrame(0.5f);
    m->UpdateFrame(0.5f);
    EXPECT_EQ(m->GetFlyingMedalCount(), 0);
    // The shown count is kept apart from the real one, which RunTrigger sets at once. After 2.5
    // seconds of frames it must have caught up.
    EXPECT_EQ(m->GetShownMedalCount(), 3);
    // The frames run on for 1.5 seconds after the fade, so this also checks that the alpha stops
    // at 1.
    EXPECT_FLOAT_EQ(m->GetMeterAlpha(), 1.0f);
}

// --- the statistics record -------------------------------------------------------------------------

TEST(MechanicalSlotOrvennesTest, KeepsTheMechanicalRecordOfTheLayoutTable) {
    EXPECT_EQ(GetStatsRecordSize(MechanicalSlotOrvennes::GameId), 112);
    EXPECT_EQ(GetStatsPageFunction(MechanicalSlotOrvennes::GameId), &BuildMechanicalBonusStatsPage);
    // A visit without a round writes a record whose page averages 0.
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    driver.Start<OrvennesProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    // The stops are not forced here, and the checks below need a spin that starts no round.
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_TRUE(driver.WaitForIdle());
    // The record is read back only after leaving, which is when the visit is written.
    driver.Leave();
    // Filled with a value other than 0, so a field that was never read in cannot pass as a stored
    // zero.
    std::vector<uint8_t> record(112, 0xEE);
    ASSERT_EQ(driver.Stats().ReadStats(MechanicalSlotOrvennes::GameId, driver.PlayerId(), record.data(), 112, false),
              112);
    EXPECT_EQ(LittleEndian::Get32(record, 0), 1u); // one spin
    // The number of bonus rounds. With none played, the page must show an average of 0 and not
    // divide by this count.
    EXPECT_EQ(LittleEndian::Get32(record, 88), 0u);
    StatsPageLines page;
    BuildMechanicalBonusStatsPage(record.data(), &page, 0, 0, 0, 1);
    const std::vector<std::string> texts = page.Texts();
    // Guards the step back of four from the end, which would be undefined on a shorter list. Five
    // also asks for at least one line ahead of the bonus lines.
    ASSERT_GE(texts.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(texts.end() - 4, texts.end()),
              (std::vector<std::string>{"Bonus Rounds:\t0", "Average Bonus Win:\t0", "Largest Bonus Win:\t0",
                                        "Total Bonus Winnings:\t0"}));
}

// The 112 is the record size checked against the layout table above, so the two must change
// together.
TEST(MechanicalSlotOrvennesTest, DamagedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<OrvennesProbe>(MechanicalSlotOrvennes::GameId, 112, 281);
}

} // namespace
