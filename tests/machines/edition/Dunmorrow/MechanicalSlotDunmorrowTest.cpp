// Dunmorrow without a window: its strips per money world, the developer's fixed stops with their
// wins worked by hand, the line rule in the base game and in free spins (one table of lines), the
// money cells, the reel-stop cues, the statistics record's layout and page, the world switch and
// damaged records.
#include "machines/edition/Dunmorrow/DunmorrowProbe.h"

#include "progress/AchievementStore.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Symbols.
constexpr int Bn = 0, SB = 1, DB = 2, Mo = 3, S7 = 4, W = 5, DW = 6, Bl = 7;

// With no store present this returns false, the same answer as for an achievement not yet earned.
// A test that expects an achievement therefore needs a store set up before it evaluates, as the
// line test does.
bool Earned(HeadlessMachineDriver& driver, int index) {
    AchievementStore* store = GetAchievementStore();
    return store && store->IsEarned(driver.PlayerId(), MechanicalSlotDunmorrow::GameId, index);
}

// --- strips ------------------------------------------------------------------------------------------

TEST(MechanicalSlotDunmorrowTest, StripsOfEachWorldAreEqualOnEveryReel) {
    // The numbers are the symbol constants above, so 7 is a blank and 5 a W. The three reels share
    // this one strip of 64 stops. Editing it shifts what every fixed stop shows, and the
    // hand-worked pays with it.
    const int real[64] = {7, 6, 7, 3, 7, 7, 7, 5, 7, 0, 7, 3, 7, 1, 7, 7, 7, 5, 7, 3, 7, 4,
                          7, 2, 7, 1, 7, 3, 7, 0, 7, 4, 7, 3, 7, 1, 7, 3, 7, 3, 7, 2, 7, 0,
                          7, 7, 1, 2, 7, 2, 0, 1, 7, 3, 7, 2, 7, 1, 7, 4, 7, 1, 7, 2};
    // Each world gets a driver of its own that starts in it. Reaching the Dream World strips by
    // switching during a visit is covered by the world switch test further down.
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().InWorld(world));
        auto* m = driver.Start<DunmorrowProbe>();
        ASSERT_TRUE(driver.Load());
        for (int reel = 0; reel < 3; ++reel)
            for (int stop = 0; stop < 64; ++stop) {
                int expected = real[stop];
                // The Dream World differs at five stops. Blanks at 5 and 45 become W and the blank
                // at 15 becomes DB, while 46 turns from SB to blank and 47 from DB to SB. The
                // result is four W instead of two and two blanks fewer, with the number of SB and
                // DB unchanged.
                if (world == DreamWorld) {
                    if (stop == 5 || stop == 45) expected = W;
                    if (stop == 15) expected = DB;
                    if (stop == 46) expected = Bl;
                    if (stop == 47) expected = SB;
                }
                EXPECT_EQ(m->GetReelStrip(reel, stop), expected) << "reel " << reel << " stop " << stop;
            }
    }
}

// --- the developer's fixed stops -------------------------------------------------------------------------

struct ForcedCase {
    const char* name;
    // An OIS key code. Releasing this key chooses the fixed stops for the next spin, and B then
    // starts it.
    int key;
    std::array<std::array<int, 3>, 3> rows; // [reel][top, middle, bottom]
    int64_t perCoin;                        // the nine lines' pays per coin, worked by hand
};

class DunmorrowForcedStopsTest : public ::testing::TestWithParam<ForcedCase> {};

// Key 1: line 1 $$ $$ $$ (10). Key 2: a lone W on lines 1, 6 and 7 (2 each). Key 3: line 3 W blank W
// (two wilds: 5), lines 4 and 5 a lone W (2 each), line 8 W $$ W ($$ x 3 with wilds: 10). Key 4
// pays nothing and shows the bonus symbol on the second reel only.
INSTANTIATE_TEST_SUITE_P(
    Keys, DunmorrowForcedStopsTest,
    ::testing::Values(ForcedCase{"key 1", OIS::KC_1, {{{Bl, Mo, Bl}, {Bl, Mo, Bl}, {Bl, Mo, Bl}}}, 10},
                      ForcedCase{"key 2", OIS::KC_2, {{{Bl, Mo, Bl}, {Bl, Bl, Bl}, {Bl, W, Bl}}}, 6},
                      ForcedCase{"key 3", OIS::KC_3, {{{Bl, Bl, W}, {Bl, Mo, Bl}, {Bl, Bl, W}}}, 19},
                      ForcedCase{"key 4", OIS::KC_4, {{{Bl, Mo, Bl}, {Bl, DB, Bn}, {Bl, Mo, Bl}}}, 0}),
    [](const ::testing::TestParamInfo<ForcedCase>& caseInfo) {
        // GoogleTest wants parameter names that are unique and free of spaces, so the readable
        // case name goes through PrintCaseName first. Two cases must not end up with the same
        // name.
        std::ostringstream os;
        PrintCaseName(caseInfo.param.name, &os);
        return os.str();
    });

TEST_P(DunmorrowForcedStopsTest, KeyThenBShowsTheRowsAndPaysTheLinesAtMaxBet) {
    const ForcedCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<DunmorrowProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    // Read after the insertion and before the spin, so the final comparison holds just the bet and
    // the win.
    const int64_t before = m->GetCredits();
    ASSERT_TRUE(driver.ReleaseKey(c.key));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B)); // armed; max bet spins
    ASSERT_TRUE(driver.WaitForIdle());
    for (int reel = 0; reel < 3; ++reel)
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(m->Shown(reel, row), c.rows[static_cast<size_t>(reel)][static_cast<size_t>(row)])
                << "reel " << reel << " row " << row;
    // No case shows the bonus symbol on all three reels, so no free spins start and the credits
    // below hold line pays alone.
    EXPECT_FALSE(m->IsInFreeSpins());
    // Max bet is 5 coins on each of 9 lines, 45 credits, and the pays per coin count five times.
    // Key 1 ends at -45 + 50 = +5, key 2 at -45 + 30 = -15, key 3 at -45 + 95 = +50 and key 4 at
    // -45.
    EXPECT_EQ(m->GetCredits(), before - 45 + c.perCoin * 5);
}

// --- the line rule -----------------------------------------------------------------------------------

struct LineCase {
    const char* name;
    std::array<int, 3> symbols;
    // In free spins the money symbol counts as a wild, so the same three symbols can pay
    // differently: 7 $$ 7 goes from 0 to 100.
    bool freeSpin;
    // Pay for one coin on the line, with any doubling by DW already included.
    int64_t perCoin;
    int achievement; // -1: none
    bool topJackpot;
};

class DunmorrowLineTest : public ::testing::TestWithParam<LineCase> {};

// W substitutes without multiplying, so SB W SB stays at 20. Each DW that completes another win
// doubles it: 7 W DW is 100 x 2 = 200, DW DW 7 is 100 x 2 x 2 = 400, and W DW blank is the
// two-wild 5 doubled to 10. DW DW DW is the exception with its own flat 600. A lone W pays 2, a
// lone DW nothing.
INSTANTIATE_TEST_SUITE_P(Lines, DunmorrowLineTest,
                         ::testing::Values(LineCase{"DW DW DW pays 600 flat", {DW, DW, DW}, false, 600, 0, true},
                                           LineCase{"W W DW", {W, W, DW}, false, 400, 1, false},
                                           LineCase{"W W W", {W, W, W}, false, 200, 1, false},
                                           LineCase{"W DW blank", {W, DW, Bl}, false, 10, -1, false},
                                           LineCase{"W blank blank", {W, Bl, Bl}, false, 2, -1, false},
                                           LineCase{"DW blank blank", {DW, Bl, Bl}, false, 0, -1, false},
                                           LineCase{"money x 3", {Mo, Mo, Mo}, false, 10, -1, false},
                                           LineCase{"money x 3 in free spins", {Mo, Mo, Mo}, true, 200, 1, false},
                                           LineCase{"7 money 7", {S7, Mo, S7}, false, 0, -1, false},
                                           LineCase{"7 money 7 in free spins", {S7, Mo, S7}, true, 100, 2, false},
                                           LineCase{"SB DB W any bars", {SB, DB, W}, false, 5, -1, false},
                                           LineCase{"SB x 3", {SB, SB, SB}, false, 20, 4, false},
                                           LineCase{"DB x 3", {DB, DB, DB}, false, 35, 3, false},
                                           LineCase{"7 x 3", {S7, S7, S7}, false, 100, 2, false},
                                           LineCase{"7 W DW doubled", {S7, W, DW}, false, 200, 2, false},
                                           LineCase{"DW DW 7 doubled twice", {DW, DW, S7}, false, 400, 2, false},
                                           LineCase{"SB W SB", {SB, W, SB}, false, 20, 4, false},
                                           LineCase{"three bonus symbols", {Bn, Bn, Bn}, false, 0, -1, false},
                                           LineCase{
                                               "three bonus symbols in free spins", {Bn, Bn, Bn}, true, 0, -1, false}),
                         [](const ::testing::TestParamInfo<LineCase>& caseInfo) {
                             std::ostringstream os;
                             PrintCaseName(caseInfo.param.name, &os);
                             return os.str();
                         });

// The symbols are laid on the middle row and evaluated without a spin, so every case checks the
// line rule alone, apart from strips and stops.
TEST_P(DunmorrowLineTest, PaysTimesTheBetWithItsAchievement) {
    const LineCase& c = GetParam();
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<DunmorrowProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(2, 1);
    m->SetInFreeSpins(c.freeSpin);
    m->SetMiddleRow(c.symbols);
    EXPECT_EQ(m->RunEvaluation(), c.perCoin * 2);
    // A losing case is covered by the zero total above. A paying one must leave exactly one win,
    // whose text states the pay for the whole bet and not the pay per coin.
    if (c.perCoin > 0) {
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->GetWins()[0].text,
                  "Line 1 Paid: " + FormatMoney(static_cast<int>(c.perCoin * 2), MoneyFormatUnitsNoSymbol));
    }
    EXPECT_EQ(m->GetTopJackpotFlag(), c.topJackpot);
    // All five indexes are checked, so a case also fails if it earns a second achievement, and one
    // marked -1 must earn none.
    for (int a : {0, 1, 2, 3, 4})
        EXPECT_EQ(Earned(driver, a), a == c.achievement) << "achievement " << a;
}

// --- money cells and cues -------------------------------------------------------------------------------

TEST(MechanicalSlotDunmorrowTest, MoneySymbolsOfAWinPlayTheMoneyMovie) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<DunmorrowProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 1);
    // Base game: $$ x 3 on line 1 animates the three money cells of the middle row.
    m->SetMiddleRow({Mo, Mo, Mo});
    // Puts every cell back to the resting state, so a cell found animated afterwards was set by
    // this evaluation.
    m->SetAllCellStates(CellShown);
    EXPECT_EQ(m->RunEvaluation(), 10);
    for (int reel = 0; reel < 3; ++reel)
        EXPECT_EQ(m->CellState(reel, 1), CellAnimated) << reel;
    // Base game 7 $$ 7 pays nothing and animates nothing; in free spins it pays and the money cell plays.
    m->SetMiddleRow({S7, Mo, S7});
    // Without this reset the middle cell would still be animated from the win before, and the
    // check for a losing line would fail.
    m->SetAllCellStates(CellShown);
    EXPECT_EQ(m->RunEvaluation(), 0);
    EXPECT_EQ(m->CellState(1, 1), CellShown);
    m->SetInFreeSpins(true);
    EXPECT_EQ(m->RunEvaluation(), 100);
    // The 7 belongs to the win too, yet its cell stays at rest: the evaluation animates the money
    // symbol of the line, not every winning cell.
    EXPECT_EQ(m->CellState(0, 1), CellShown);
    EXPECT_EQ(m->CellState(1, 1), CellAnimated);
}

// The stop sounds are run by hand in reel order, 0 to 2, because both the cue counter and the
// slowed third reel build on what the earlier reels showed.
TEST(MechanicalSlotDunmorrowTest, DollarCuesCountPerSpinAndTheThirdReelSlowsForTwoBonusSymbols) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<DunmorrowProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetInFreeSpins(true);
    // One money symbol on each reel, each in a different row, so the count cannot depend on the
    // symbols forming a line.
    m->SetWindow({{{Bl, Mo, Bl}, {Mo, Bl, Bl}, {Bl, Bl, Mo}}});
    m->RunReelStopSound(0);
    EXPECT_EQ(m->GetDollarCueCounter(), 1);
    m->RunReelStopSound(1);
    EXPECT_EQ(m->GetDollarCueCounter(), 2);
    m->RunReelStopSound(2);
    EXPECT_EQ(m->GetDollarCueCounter(), 0) << "the third reel ends the count";
    m->SetInFreeSpins(false);
    m->SetWindow({{{Bn, Bl, Bl}, {Bl, Bn, Bl}, {Bl, Bl, Bl}}});
    m->RunReelStopSound(0);
    // One bonus symbol is not enough. The second reel has to add another before the third is
    // slowed.
    EXPECT_FALSE(m->IsThirdReelSlowed());
    m->RunReelStopSound(1);
    EXPECT_TRUE(m->IsThirdReelSlowed());
    // Two bonus symbols leave the feature open until the last reel lands, and its stop delay is
    // then 3000.
    EXPECT_EQ(m->GetReelStopDelay(2), 3000);
    m->RunReelStopSound(2);
    // The slowdown ends with the third reel's stop even though no third bonus symbol came, so it
    // is not left on for the next spin.
    EXPECT_FALSE(m->IsThirdReelSlowed());
}

// --- the statistics record -------------------------------------------------------------------------

TEST(MechanicalSlotDunmorrowTest, KeepsTheMechanicalRecordOfTheLayoutTable) {
    EXPECT_EQ(GetStatsRecordSize(MechanicalSlotDunmorrow::GameId), 112);
    EXPECT_EQ(GetStatsPageFunction(MechanicalSlotDunmorrow::GameId), &BuildMechanicalBonusStatsPage);
    // A visit that inserts money and leaves writes a record whose page averages 0.
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    driver.Start<DunmorrowProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    driver.Leave();
    // The filler differs from the zeros expected here, so a record that was not filled in would
    // not pass for an empty one.
    std::vector<uint8_t> record(112, 0xEE);
    ASSERT_EQ(driver.Stats().ReadStats(MechanicalSlotDunmorrow::GameId, driver.PlayerId(), record.data(), 112, false),
              112);
    EXPECT_EQ(LittleEndian::Get32(record, 0), 0u);
    StatsPageLines page;
    BuildMechanicalBonusStatsPage(record.data(), &page, 0, 0, 0, 1);
    const std::vector<std::string> texts = page.Texts();
    // Guards the step back of four from the end below, which would be undefined on a shorter list.
    ASSERT_GE(texts.size(), 5u);
    // With no bonus rounds the average has a divisor of zero, and the page must show 0 for it.
    EXPECT_EQ(std::vector<std::string>(texts.end() - 4, texts.end()),
              (std::vector<std::string>{"Bonus Rounds:\t0", "Average Bonus Win:\t0", "Largest Bonus Win:\t0",
                                        "Total Bonus Winnings:\t0"}));
}

// Switching the money world saves the session into the old world's file, then opens the new
// world's record (its denomination) and strips.
TEST(MechanicalSlotDunmorrowTest, WorldSwitchSavesTheOldWorldAndOpensTheNew) {
    // The Dream World record is written before the machine starts, so the switch finds a stored
    // file to open. Byte 64 holds the denomination index, 3, which must show up after the switch.
    // Byte 88 holds two bonus rounds, which must survive untouched.
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    std::vector<uint8_t> dream(112, 0);
    LittleEndian::Put32(dream, 64, 3);
    LittleEndian::Put32(dream, 88, 2);
    ASSERT_EQ(driver.Stats().WriteStats(MechanicalSlotDunmorrow::GameId, driver.PlayerId(), dream.data(), 112, true),
              1);
    auto* m = driver.Start<DunmorrowProbe>();
    ASSERT_TRUE(driver.Load());
    // The Real World starts at index 0, so the 3 seen later can only come from the Dream World
    // record.
    EXPECT_EQ(m->GetDenominationIndex(), 0);
    ASSERT_TRUE(driver.Insert("5"));
    ASSERT_TRUE(driver.MaxBet());
    // The spin must be over before the switch, since the saved record is expected to count it.
    ASSERT_TRUE(driver.WaitForIdle());
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    // Stop 5 is a blank on the Real World strip and W on the Dream World one, so this single stop
    // tells the two apart.
    EXPECT_EQ(m->GetReelStrip(0, 5), W) << "the Dream World strips";
    std::vector<uint8_t> real(112, 0xEE);
    ASSERT_EQ(driver.Stats().ReadStats(MechanicalSlotDunmorrow::GameId, driver.PlayerId(), real.data(), 112, false),
              112);
    // No stops are fixed for this spin, so its win is unknown and only the spin count is compared.
    EXPECT_EQ(LittleEndian::Get32(real, 0), 1u) << "the Real World spin";
    std::vector<uint8_t> stored(112, 0xEE);
    ASSERT_EQ(driver.Stats().ReadStats(MechanicalSlotDunmorrow::GameId, driver.PlayerId(), stored.data(), 112, true),
              112);
    EXPECT_EQ(stored, dream) << "the Dream World file is read, not written";
}

TEST(MechanicalSlotDunmorrowTest, DamagedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<DunmorrowProbe>(MechanicalSlotDunmorrow::GameId, 112, 285);
}

} // namespace
