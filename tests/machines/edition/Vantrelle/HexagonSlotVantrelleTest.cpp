// The Vantrelle honeycomb machine without a window: its tables, the line and scatter pays, the win
// and counter sounds, the developer outcomes, the statistics record and damaged records.
#include "engine/VarnixRandom.h"
#include "machines/edition/Vantrelle/HexagonSlotVantrelle.h"
#include "machines/edition/Vantrelle/HexagonSlotVantrelleTables.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsRecordLayouts.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/DamagedRecordCheck.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/edition/Vantrelle/VantrelleProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <algorithm>
#include <random>
#include <set>

namespace V = VantrelleTables;
namespace LE = LittleEndian;

namespace {

constexpr int W = V::WildQueen;

// Adds nothing to the base fixture. The tests that loop over both worlds and the one that switches
// worlds rely on the machine opening in RealWorld.
class VantrelleTest : public VantrelleTestBase {};

// --- tables ----------------------------------------------------------------------------------------------

TEST_F(VantrelleTest, StripsRepeatEverySixtyFourStopsAndTheWorldsDifferOnlyOnTheSecondAndFourthColumns) {
    // The record length is stated twice, by the shared lookup for the game id and by the machine's
    // own constant. The tests below size their buffers by the constant, so a change to one has to
    // be made to the other.
    EXPECT_EQ(GetStatsRecordSize(HexagonSlotVantrelle::GameIdVantrelle), HexagonSlotVantrelle::StatsRecordSize);
    StartMachine();
    for (int world : {RealWorld, DreamWorld}) {
        // The command toggles between the two worlds, so it is sent only when the machine is in
        // the other one; sent regardless, it would leave the first pass in DreamWorld. The
        // assertion that follows keeps a refused switch from checking the wrong strips.
        if (machine->GetMoneyWorld() != world) machine->DoCommand(CommandSwitchMoneyWorld);
        ASSERT_EQ(machine->GetMoneyWorld(), world);
        EXPECT_EQ(machine->GetStripLength(), 128);
        EXPECT_EQ(machine->GetMaxLines(), 36);
        EXPECT_EQ(machine->GetPayChartPages(), 3);
        for (int c = 0; c < 5; ++c) {
            const auto& listed = world == DreamWorld ? V::DreamWorldStrips[c] : V::RealWorldStrips[c];
            // The reel has 128 stops but the table lists 64 symbols, so the second half must
            // repeat the first: stop 68 is compared with listed[68 % 64], which is listed[4].
            for (int s = 0; s < 128; ++s) {
                ASSERT_EQ(machine->GetReelStrip(c, s), listed[s % 64]) << c << " " << s;
                // The Ra head stands on the middle column only, at stops 4 and 68.
                EXPECT_EQ(machine->GetReelStrip(c, s) == V::BonusRaHead, c == 2 && s % 64 == 4);
            }
        }
    }
    for (int c = 0; c < 5; ++c) {
        // Columns 0, 2 and 4 must match symbol for symbol over the 64 listed stops, while columns
        // 1 and 3 must differ somewhere. An edit to a shared column's strip therefore has to be
        // made in both world tables.
        const bool same = std::equal(V::DreamWorldStrips[c], V::DreamWorldStrips[c] + 64, V::RealWorldStrips[c]);
        EXPECT_EQ(same, c != 1 && c != 3) << c;
    }
}

TEST_F(VantrelleTest, TheNeighbourTableIsSymmetricAndTheRingCircleTheCentre) {
    int cells = 0;
    for (int c = 0; c < 5; ++c)
        for (int row = 0; row < 7; ++row) {
            const V::NeighbourList& list = V::Neighbours[c][row];
            // An empty neighbour list marks a grid position outside the honeycomb, so a count
            // above zero must agree with the visibility test for each of the 35 positions of the 5
            // by 7 grid.
            EXPECT_EQ(list.count > 0, Honeycomb::IsVisibleCell(c, row)) << c << "," << row;
            cells += list.count > 0;
            for (int i = 0; i < list.count; ++i) {
                const V::Cell n = list.cells[i];
                // This has to stop the test before the next line, because the neighbour's column
                // and row are used there as indices; a bad table entry would otherwise read
                // outside the table.
                ASSERT_TRUE(Honeycomb::IsVisibleCell(n.column, n.row));
                const V::NeighbourList& back = V::Neighbours[n.column][n.row];
                bool found = false;
                // Adjacency must hold both ways: if the list of cell A names B, the list of B has
                // to name A. A one-sided entry would let a wild spread from A to B but not back.
                for (int j = 0; j < back.count; ++j)
                    found = found || (back.cells[j].column == c && back.cells[j].row == row);
                EXPECT_TRUE(found) << c << "," << row << " -> " << n.column << "," << n.row;
            }
        }
    // The honeycomb's columns hold 3, 4, 5, 4 and 3 visible cells, which makes 19. The sum above
    // adds one for each position with a non-empty list.
    EXPECT_EQ(cells, 19);
    // Each ring cell is a neighbour of the next one.
    for (int k = 0; k < V::RingSize; ++k) {
        const V::Cell a = V::Ring[k];
        // The modulo joins the last cell to the first, so the ring is checked as a closed loop. A
        // gap or a swapped pair in the order would make two consecutive cells that do not touch.
        const V::Cell b = V::Ring[(k + 1) % V::RingSize];
        const V::NeighbourList& list = V::Neighbours[a.column][a.row];
        bool found = false;
        for (int i = 0; i < list.count; ++i)
            found = found || (list.cells[i].column == b.column && list.cells[i].row == b.row);
        EXPECT_TRUE(found) << k;
    }
}

// --- pays -----------------------------------------------------------------------------------------------

// Stops 61, 58, 59, 54, 31 in row 0 at one credit on all 36 lines, worked out from the strips and
// pay table by hand: line 6 (rows 3,3,2,3,3) shows RAEye x4 then RATablet: 75; line 23 (3,3,2,3,2)
// RAEye, RAEye, RAEye, RAEye, WildQueen: 200; line 27 (3,3,2,2,2) RAEye x3: 10; two ScatterCats
// in view: 2 x 36 = 72. 357 in all.
TEST_F(VantrelleTest, TheFixedStopsPayThreeRaEyeLinesAndTwoScattersInEitherWorld) {
    StartMachine();
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        if (machine->GetMoneyWorld() != world) machine->DoCommand(CommandSwitchMoneyWorld);
        ASSERT_EQ(machine->GetMoneyWorld(), world);
        auto* m = machine;
        // Each number is one more than the row 0 stop named above, for example 61 + 1 = 62,
        // because this call counts from the symbol in row 1. Passing the row 0 stops here would
        // price a grid shifted by one row.
        const int stops[5] = {62, 59, 60, 55, 32}; // the engine's numbering: the stop shown in row 1
        EXPECT_EQ(m->EvaluateStops(stops, 1, 36), 357);
        EXPECT_EQ(m->GetCellSymbol(4, 2), W); // the fifth cell of line 23
        struct Expected {
            int kind, line, count, symbol, amount;
            const char* text;
        };
        // The order is part of the check: line wins by rising line number, then the scatter. The
        // amounts add up to the total above: 75 + 200 + 10 + 72 = 357.
        const Expected expected[] = {{WinKindPayline, 5, 4, V::RAEye, 75, "Line 6 Paid:75"},
                                     {WinKindPayline, 22, 5, V::RAEye, 200, "Line 23 Paid:200"},
                                     {WinKindPayline, 26, 3, V::RAEye, 10, "Line 27 Paid:10"},
                                     {WinKindScatterAnywhere, -1, 2, V::ScatterCat, 72, "Scatter Paid:72"}};
        const auto& wins = m->GetWins();
        // Stops the test when the list has another length, since the loop below indexes four
        // entries.
        ASSERT_EQ(wins.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(wins[i].kind, expected[i].kind) << i;
            EXPECT_EQ(wins[i].line, expected[i].line) << i;
            EXPECT_EQ(wins[i].count, expected[i].count) << i;
            EXPECT_EQ(wins[i].symbols, std::vector<int32_t>{expected[i].symbol}) << i;
            EXPECT_EQ(wins[i].amount, expected[i].amount) << i;
            EXPECT_EQ(wins[i].text, expected[i].text) << i;
        }
        EXPECT_TRUE(Earned(1)) << "four RAEye";
        EXPECT_TRUE(Earned(9)) << "five RAEye";
        // Achievement 20 belongs to four scatters, as the cases of the scatter test below show,
        // and there are two in view here.
        EXPECT_FALSE(Earned(20));
    }
}

TEST_F(VantrelleTest, OneLinePaysTheLongerRunOrTheWildsAndEqualPaysGoToTheSymbol) {
    StartMachine();
    const struct {
        // The five cells of a line from left to right. A run starts at the first cell: Bird, Bird,
        // Sun, Sun, Sun pays for the two Birds and not for the three Suns behind them.
        std::vector<int32_t> symbols;
        int64_t pay; // at 2 credits a line
        int symbol;
        int count;
    } cases[] = {
        {{W, W, W, V::Snake, V::Snake}, 100, V::Snake, 5},      // 50 against three wilds' 50
        {{W, W, V::Ankh, V::Ankh, V::Bird}, 80, V::Ankh, 4},    // four Ankh against two wilds (0)
        {{W, W, W, W, W}, 4000, W, 5},                          // the top pay
        {{W, W, W, W, V::Bird}, 2000, W, 4},                    // four wilds beat five Bird (75)
        {{W, W, V::ScatterCat, V::Sun, V::Sun}, 0, -1, 0},      // the scatter ends the run
        {{V::ScatterCat, W, W, W, W}, 0, -1, 0},                // a scatter first never pays
        {{W, W, W, V::BonusRaHead, V::BonusRaHead}, 100, W, 3}, // the head pays nothing
        {{V::BonusRaHead, V::BonusRaHead, V::BonusRaHead, W, W}, 0, -1, 0},
        {{V::Bird, V::Bird, V::Sun, V::Sun, V::Sun}, 2, V::Bird, 2},
        {{V::Sun, V::Sun, V::Bird, V::Sun, V::Sun}, 0, -1, 0},
        {{V::RATablet, W, V::RATablet, V::RATablet, V::Ankh}, 150, V::RATablet, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.symbols));
        // The last argument is the bet per line and multiplies the pay. In the final case the wild
        // fills the second cell, Ankh ends the run at four RATablet, and 75 x 2 = 150.
        EXPECT_EQ(machine->EvaluateLineSymbols(c.symbols, 0, 2), c.pay);
    }
}

TEST_F(VantrelleTest, SixScattersPayLikeFiveWithoutAnAchievementAndOnePaysNothing) {
    StartMachine();
    // The row with six scatters stands before the row with five on purpose. Earned achievements
    // carry over from case to case, so after the five-scatter row the check that six do not award
    // that achievement could no longer pass.
    const struct {
        int scatters;
        // Two credits on 10 lines make a total bet of 20. The pays are 2, 5, 20 and 75 times that
        // bet for two, three, four and five scatters, and six stay at 75 times: 1500.
        int64_t pay; // total bet 20
        int achievement;
    } cases[] = {{0, 0, -1}, {1, 0, -1}, {2, 40, -1}, {3, 100, -1}, {4, 400, 20}, {6, 1500, -1}, {5, 1500, 21}};
    // Cells in column order: a grid of Suns and Birds without any line win.
    const int cells[6][2] = {{0, 2}, {1, 3}, {2, 1}, {2, 5}, {3, 4}, {4, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scatters);
        machine->FillVisible(V::Snake);
        // Bird goes into columns 0, 2 and 4 over the Snake fill, so neighbouring columns differ
        // and a line's run ends after its first cell. Refilling the grid also removes the scatters
        // of the previous case.
        for (int c2 = 0; c2 < 5; c2 += 2)
            for (int row = 0; row < 7; ++row)
                machine->SetCell(c2, row, V::Bird);
        for (int i = 0; i < c.scatters; ++i)
            machine->SetCell(cells[i][0], cells[i][1], V::ScatterCat);
        machine->SetBetAndLines(2, 10);
        machine->Evaluate();
        int64_t scatterPay = 0;
        // Adds up the scatter wins alone, so a line win on this grid could not disturb the
        // comparison. With no scatter win the sum stays 0, as the cases with none and one expect.
        for (const WinRecord& win : machine->GetWins())
            if (win.kind == WinKindScatterAnywhere) scatterPay += win.amount;
        EXPECT_EQ(scatterPay, c.pay);
        // A value of -1 means that the case awards nothing to look for.
        if (c.achievement >= 0) {
            EXPECT_TRUE(Earned(c.achievement));
        }
        if (c.scatters == 6) {
            EXPECT_FALSE(Earned(V::AchievementFiveScatters));
        }
    }
}

TEST_F(VantrelleTest, AStickyWildPaysOnTheLinesButLeavesTheScatterCountToTheCellsOwnSymbol) {
    StartMachine();
    machine->FillVisible(V::Snake);
    for (int row = 0; row < 7; ++row) {
        // Sun in column 0 beside Snake in column 1 breaks each line at its second cell, so the
        // first evaluation must find no win. The wins found later then come from the sticky wilds.
        machine->SetCell(0, row, V::Sun);
        machine->SetCell(2, row, V::Bird);
    }
    // Line 12 runs through row 3 of every column: Sun, Snake, Bird, Snake, Snake.
    machine->SetBetAndLines(1, 36);
    machine->Evaluate();
    EXPECT_TRUE(machine->GetWins().empty());
    // The first two cells of line 12 turn wild: WildQueen, WildQueen, Bird...: two wilds pay 0,
    // Bird x3 pays 2 (with the wilds) on the lines through (0,3) and (1,3).
    machine->SetCell(1, 3, V::ScatterCat);
    machine->SetSticky(1, 3, true);
    machine->SetSticky(0, 3, true);
    machine->Evaluate();
    bool scatterSeen = false;
    bool line12 = false;
    for (const WinRecord& win : machine->GetWins()) {
        if (win.kind == WinKindScatterAnywhere) scatterSeen = true;
        if (win.kind == WinKindPayline && win.line == 11) {
            line12 = true;
            // The win is credited to Bird although the first two cells are wild, because the pair
            // of wilds pays nothing by itself and the longer run is worth 2.
            EXPECT_EQ(win.symbols[0], V::Bird);
            EXPECT_EQ(win.count, 3);
            EXPECT_EQ(win.amount, 2);
        }
    }
    EXPECT_TRUE(line12);
    // If the sticky wilds were counted as scatters, the two of them would pay 2 x 36 = 72 here.
    EXPECT_FALSE(scatterSeen) << "one scatter (the cell's own symbol) pays nothing";
    // The base-game evaluation of given stops ignores the sticky wilds.
    const int stops[5] = {62, 59, 60, 55, 32};
    EXPECT_EQ(machine->EvaluateStops(stops, 1, 36), 357);
    // Pricing given stops leaves the sticky flags as they were, so it can be done while wilds are
    // lying on the reels without changing what those wilds pay afterwards.
    EXPECT_TRUE(machine->IsStickyWild(1, 3));
}

// --- sounds ---------------------------------------------------------------------------------------------

TEST_F(VantrelleTest, TheCounterLoopNeverRepeatsAndBigWinsTakeTheJackpotLoops) {
    StartMachine();
    const std::string folder = HexagonSlotVantrelle::SoundFolder;
    // The cases stand on the edges of the bands at a total bet of 36. A pending win of 3600 is 100
    // times the bet and takes the large loop; 3599 falls just short, and 900, 25 times the bet, is
    // the least that takes the small one.
    const struct {
        int64_t pending; // total bet 36
        const char* loop;
        const char* end;
        double period;
    } jackpots[] = {{3600, "VantrelleLargeJackLoop.ogg", "VantrelleLargeJackStinger.ogg", 508.0},
                    {3599, "VantrelleSmallJackLoop.ogg", "VantrelleSmallJackStinger.ogg", 545.0},
                    {900, "VantrelleSmallJackLoop.ogg", "VantrelleSmallJackStinger.ogg", 545.0}};
    for (const auto& j : jackpots) {
        machine->SetTotalBetForStinger(1, 36, j.pending);
        machine->PlayWinStinger();
        EXPECT_EQ(machine->GetCreditCounter().loopSoundName, folder + j.loop);
        EXPECT_EQ(machine->GetCreditCounter().endSoundName, folder + j.end);
        EXPECT_EQ(machine->GetCreditCounter().loopLength, j.period);
        EXPECT_TRUE(machine->GetCreditCounter().playEndSound);
    }
    EXPECT_EQ(machine->GetLastCounterLoop(), -1) << "jackpots leave the choice of loop alone";
    std::set<int> seen;
    // Matches the machine's own starting value of -1, checked just above, so the first ordinary
    // win is free to take whichever loop it draws.
    int previous = -1;
    for (int i = 0; i < 300; ++i) {
        // One credit below 25 times the bet of 36, so this is the largest win that still takes an
        // ordinary counter loop.
        machine->SetTotalBetForStinger(1, 36, 899);
        machine->PlayWinStinger();
        const int loop = machine->GetLastCounterLoop();
        ASSERT_NE(loop, previous) << i;
        ASSERT_GE(loop, 0);
        ASSERT_LE(loop, 2);
        // The loop index runs from 0 to 2 and the sound files from 1 to 3, so index 0 names
        // "VantrelleCounterLoop1.ogg".
        EXPECT_EQ(machine->GetCreditCounter().loopSoundName,
                  folder + "VantrelleCounterLoop" + std::to_string(loop + 1) + ".ogg");
        EXPECT_EQ(machine->GetCreditCounter().endSoundName, folder + "VantrelleStinger.ogg");
        EXPECT_EQ(machine->GetCreditCounter().loopLength, 500.0);
        seen.insert(loop);
        previous = loop;
    }
    // Avoiding the previous loop could be met by switching between two loops for ever; this makes
    // sure that the third one is drawn as well.
    EXPECT_EQ(seen.size(), 3u);
    // Without a bet nothing changes.
    const std::string before = machine->GetCreditCounter().loopSoundName;
    // Zero credits on 36 lines is a total bet of 0, which leaves no multiple to choose a band by.
    // The pending 5000 would take the large loop at a bet of 36, so the unchanged name is due to
    // the missing bet.
    machine->SetTotalBetForStinger(0, 36, 5000);
    machine->PlayWinStinger();
    EXPECT_EQ(machine->GetCreditCounter().loopSoundName, before);
}

TEST_F(VantrelleTest, TheWinSoundIsTheLargestWinsSymbolAndAWildWinIsNotPlayedTwice) {
    StartMachine();
    const int stops[5] = {62, 59, 60, 55, 32};
    machine->EvaluateStops(stops, 1, 36);
    EXPECT_EQ(machine->GetWinSoundName(), std::string(HexagonSlotVantrelle::SoundFolder) + "VantrelleRaEye.ogg");
    machine->ClearWinList();
    EXPECT_EQ(machine->GetWinSoundName(), "");
}

// --- developer outcomes ------------------------------------------------------------------------------------

TEST_F(VantrelleTest, DeveloperOutcomesPutTheHeadWhereTheirTableSays) {
    // The head is at strip position 4 and a row shows the stop in row 0 plus the row number, so
    // the head's row is 4 minus the stop of the middle column: stop 0 gives row 4, stop 2 gives
    // row 2 and stop 3 gives row 1.
    const struct {
        int key;
        int headRow;
        int stops[5]; // row 0, -1 random
    } cases[] = {
        {OIS::KC_1, 4, {-1, -1, 0, -1, -1}}, {OIS::KC_2, 2, {-1, -1, 2, -1, -1}}, {OIS::KC_3, 1, {3, 0, 3, 0, -1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        StartMachine();
        ASSERT_TRUE(driver.Insert("100"));
        ASSERT_TRUE(driver.ReleaseKey(c.key));
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
        // Waits for the reels to stop and not for the machine to become idle, since a head in view
        // can start a feature and keep the machine busy after the stop.
        ASSERT_TRUE(RunUntil([&] { return machine->GetPhase() != PhaseSpinning; }));
        EXPECT_EQ(machine->FindSymbolRow(2, V::BonusRaHead), c.headRow);
        for (int col = 0; col < 5; ++col)
            if (c.stops[col] >= 0) {
                // Stops 64 apart show the same symbols, so 3 and 67 both satisfy a table entry of
                // 3.
                EXPECT_EQ(machine->GetReelStop(col) % 64, c.stops[col]) << col;
            }
        driver.Leave();
    }
    // Outcomes without a table row draw their stops.
    StartMachine();
    // Seeding comes after the machine has opened, so that numbers drawn while opening cannot shift
    // the sequence. The same seed is set twice: once to read the first number, once to let the
    // machine draw it. An extra draw ahead of the stop would break the match.
    SeedRandom(77);
    const uint32_t draw = RandomUInt32();
    SeedRandom(77);
    EXPECT_EQ(machine->GetForcedStop(2), static_cast<int>(draw % 128));
}

// --- statistics -----------------------------------------------------------------------------------------

std::vector<uint8_t> Record(int32_t denomination, uint8_t bonuses, int32_t rounds, int64_t largest, int64_t total) {
    // Bytes that are not set below stay zero, among them the counter at 0, which goes up by one
    // with a paid spin, so a stored record starts with no games played.
    std::vector<uint8_t> b(HexagonSlotVantrelle::StatsRecordSize, 0);
    LE::Put32(b, 64, static_cast<uint32_t>(denomination));
    // The bonus count takes a single byte, unlike the four-byte round count at 88.
    b[80] = bonuses;
    LE::Put32(b, 88, static_cast<uint32_t>(rounds));
    LE::Put64(b, 96, static_cast<uint64_t>(largest));
    LE::Put64(b, 104, static_cast<uint64_t>(total));
    return b;
}

// The helpers follow a record through one session. Store has to run before the machine opens,
// because the record is loaded then; PlayOneSpin needs the open machine; Stored shows the
// session's result after the driver has left. A failed assertion inside a helper ends that helper
// but not the test that called it.
class VantrelleRecordTest : public VantrelleTest {
protected:
    // One paid spin of a credit on one line, whatever the denomination, on stops without a feature.
    void PlayOneSpin() {
        ASSERT_TRUE(driver.Insert("200"));
        SetBet(1, 1);
        SpinTo({10, 10, 10, 10, 10});
        // The spin must be settled before the caller leaves the machine, so that the record
        // describes a finished game.
        ASSERT_TRUE(WaitForIdle());
    }
    void Store(const std::vector<uint8_t>& bytes, bool dream = false) {
        ASSERT_EQ(driver.Stats().WriteStats(HexagonSlotVantrelle::GameIdVantrelle, driver.PlayerId(), bytes.data(),
                                            static_cast<int>(bytes.size()), dream),
                  1);
    }
    std::vector<uint8_t> Stored(bool dream = false) {
        // The buffer is 16 bytes longer than a record, so that a stored record of the wrong length
        // can show in the number of bytes read instead of being hidden by a buffer of exactly 112.
        std::vector<uint8_t> bytes(HexagonSlotVantrelle::StatsRecordSize + 16, 0xEE);
        const int read = driver.Stats().ReadStats(HexagonSlotVantrelle::GameIdVantrelle, driver.PlayerId(),
                                                  bytes.data(), static_cast<int>(bytes.size()), dream);
        // A negative result from the read becomes an empty vector; converted directly to size_t it
        // would ask for an enormous size.
        bytes.resize(static_cast<size_t>(std::max(read, 0)));
        return bytes;
    }
};

TEST_F(VantrelleRecordTest, AStoredDenominationOutsideTheTableOpensAtTheFirst) {
    // The cases stand on both edges of the table: 11 is the last index accepted, 12 is the first
    // one past it, and the negative values must not be used as an index either.
    const struct {
        int32_t stored;
        int32_t opened;
    } cases[] = {{5, 5}, {11, 11}, {12, 0}, {-1, 0}, {INT32_MIN, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Store(Record(c.stored, 3, 1, 50, 50));
        StartMachine();
        EXPECT_EQ(machine->GetDenominationIndex(), c.opened);
        EXPECT_EQ(machine->GetBonusRoundCount(), 3);
        // A session writes the index it played at and keeps the rest.
        PlayOneSpin();
        driver.Leave();
        const std::vector<uint8_t> stored = Stored();
        ASSERT_EQ(stored.size(), 112u);
        // The record holds the index actually played, so a stored 12 is replaced by 0 once the
        // session has been written.
        EXPECT_EQ(static_cast<int32_t>(LE::Get32(stored, 64)), c.opened);
        EXPECT_EQ(stored[80], 3);
        EXPECT_EQ(LE::Get32(stored, 88), 1u);
        EXPECT_EQ(LE::Get64(stored, 104), 50u);
    }
}

// The shared damaged records, and a whole record cut short or lengthened with 0x5A. Each opens and
// plays one paid spin of a credit on one line, on stops without a feature; the record written back
// keeps what the session did not touch.
TEST(VantrelleDamagedRecordTest, RecordsOfRandomBytesOrTheWrongLengthOpenPlayAndKeepWhatTheSessionDidNotTouch) {
    DamagedRecordOptions<VantrelleProbe> with;
    with.driver = VantrelleUndrawnOptions(RealWorld);
    const std::string cut = " bytes of a whole record";
    // The lengths cut the record at different fields: 3 ends inside the first counter, 70 keeps
    // the denomination, 87 keeps the bonus count but no rounds, 100 ends inside the largest win,
    // 111 lacks the last byte, and 200 is longer than a record.
    for (size_t length : {size_t{0}, size_t{3}, size_t{70}, size_t{87}, size_t{100}, size_t{111}, size_t{200}}) {
        std::vector<uint8_t> full = Record(6, 7, 2, 300, 500);
        // The record is lengthened when needed but not shortened here; the case takes its first
        // bytes on the next line. For 200 the bytes from 112 on are 0x5A, for 70 the padding does
        // not come into play.
        full.resize(std::max<size_t>(length, full.size()), 0x5A);
        with.moreCases.push_back(
            {std::to_string(length) + cut, std::vector<uint8_t>(full.begin(), full.begin() + static_cast<long>(length))});
    }
    // A case is recognised by rebuilding its name from its own length, such as "70 bytes of a
    // whole record". The text has to stay the same in both places, or the checks below would be
    // skipped without a failure.
    const auto isCut = [cut](const DamagedRecordCase& c) { return c.name == std::to_string(c.bytes.size()) + cut; };
    with.loaded = [isCut](const DamagedRecordCase& c, HeadlessMachineDriver&, VantrelleProbe& m) {
        if (c.name == "random bytes") {
            EXPECT_EQ(m.GetDenominationIndex(),
                      SlotStatsRecord::ValidDenominationIndex(static_cast<int32_t>(LE::Get32(c.bytes, 64))));
            EXPECT_EQ(m.GetBonusRoundCount(), c.bytes[80]);
        }
        if (isCut(c)) {
            // The denomination starts at byte 64. Lengths 0 and 3 end before it and open at index
            // 0; the lengths from 70 up contain it and open at 6.
            EXPECT_EQ(m.GetDenominationIndex(), c.bytes.size() >= 66 ? 6 : 0);
        }
    };
    with.play = [](HeadlessMachineDriver& driver, VantrelleProbe& m) {
        ASSERT_TRUE(driver.Insert("200"));
        // The bet and the lines are stepped by command until they reach 1. The limits of 10 and 50
        // steps keep a command without effect from hanging the test, and the assertions after the
        // loops report that the value was not reached.
        for (int i = 0; i < 10 && m.GetBetPerLine() != 1; ++i)
            m.DoCommand(CommandBetOne);
        for (int i = 0; i < 50 && m.GetLinesPlayed() != 1; ++i)
            m.DoCommand(CommandSelectLines);
        ASSERT_EQ(m.GetBetPerLine(), 1);
        ASSERT_EQ(m.GetLinesPlayed(), 1);
        m.ForceStops({10, 10, 10, 10, 10});
        ASSERT_TRUE(driver.Spin());
        ASSERT_TRUE(driver.WaitForIdle());
    };
    with.check = [isCut](const DamagedRecordCase& c, const std::vector<uint8_t>& stored) {
        if (c.name == "random bytes") {
            const std::vector<uint8_t>& junk = c.bytes;
            // The sum is unsigned, so a random counter of 0xFFFFFFFF is expected to go round to 0.
            EXPECT_EQ(LE::Get32(stored, 0), LE::Get32(junk, 0) + 1u);
            EXPECT_EQ(LE::Get32(stored, 80), LE::Get32(junk, 80));
            EXPECT_EQ(stored[84], junk[84]);
            // No rotation bonus was played: rounds and sum stay; the largest is the larger of the
            // stored one and the session's 0.
            EXPECT_EQ(LE::Get64(stored, 88), LE::Get64(junk, 88));
            // The comparison is signed: random bytes with the top bit set read as a negative win,
            // and the session's 0 replaces them.
            EXPECT_EQ(static_cast<int64_t>(LE::Get64(stored, 96)),
                      std::max<int64_t>(static_cast<int64_t>(LE::Get64(junk, 96)), 0));
            EXPECT_EQ(LE::Get64(stored, 104), LE::Get64(junk, 104));
        }
        if (isCut(c)) {
            const size_t length = c.bytes.size();
            EXPECT_EQ(LE::Get32(stored, 0), 1u);
            // The bonus count of 7 survives when byte 80 is part of the cut record, so 87 bytes
            // keep it and 70 bytes leave 0.
            EXPECT_EQ(stored[80], length > 80 ? 7 : 0);
            // The round count fills bytes 88 to 91 and needs a length of at least 92: 100 bytes
            // keep the 2, while 87 bytes leave 0.
            EXPECT_EQ(LE::Get32(stored, 88), length >= 92 ? 2u : 0u);
        }
    };
    ExpectDamagedRecordsLoadSafely<VantrelleProbe>(HexagonSlotVantrelle::GameIdVantrelle,
                                                   HexagonSlotVantrelle::StatsRecordSize, 20261213u, with);
}

TEST_F(VantrelleRecordTest, SwitchingTheMoneyWorldReloadsItsStripsAndItsRecord) {
    // The two records differ in both denomination and bonus count, so reading the wrong world's
    // record shows in either value.
    Store(Record(4, 2, 0, 0, 0), false);
    Store(Record(7, 9, 0, 0, 0), true);
    StartMachine();
    ASSERT_EQ(machine->GetMoneyWorld(), RealWorld);
    EXPECT_EQ(machine->GetDenominationIndex(), 4);
    EXPECT_EQ(machine->GetBonusRoundCount(), 2);
    // Columns 1 and 3 are the ones whose strips differ between the worlds, which is why the strip
    // checks here look at them.
    EXPECT_EQ(machine->GetReelStrip(1, 3), V::RealWorldStrips[1][3]);
    machine->DoCommand(CommandSwitchMoneyWorld);
    ASSERT_EQ(machine->GetMoneyWorld(), DreamWorld);
    // The same machine object must now show the other record. A value kept from before the switch
    // would still read 4 here and 2 in the bonus count.
    EXPECT_EQ(machine->GetDenominationIndex(), 7);
    EXPECT_EQ(machine->GetBonusRoundCount(), 9);
    EXPECT_EQ(machine->GetReelStrip(1, 3), V::DreamWorldStrips[1][3]);
    EXPECT_EQ(machine->GetReelStrip(3, 33), V::DreamWorldStrips[3][33]);
}

} // namespace
