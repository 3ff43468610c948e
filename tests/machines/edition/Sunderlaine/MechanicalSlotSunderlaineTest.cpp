// The Sunderlaine machine without a window: its line rule worked by hand (the pay table read off
// the paper, each wild tripling), the developer's fixed stops on the four reels, the 88-byte record
// through a visit, a world switch and damaged files, and its statistics page.
#include "machines/edition/Sunderlaine/MechanicalSlotSunderlaine.h"

#include "progress/AchievementStore.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsRecordLayouts.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

namespace LE = LittleEndian;
namespace T = MechanicalSlotSunderlaineTables;
constexpr int32_t GameId = 284;
constexpr int RecordSize = 88;

// Opens two inherited members to the tests. Both are filled when a record is loaded, so a value
// written to the file beforehand can be checked in the running machine.
class SunderlaineProbe : public MechanicalSlotSunderlaine {
public:
    using MechanicalSlotSunderlaine::MechanicalSlotSunderlaine;
    // Comes from the low byte of the word at offset 80: a stored 0x0A0B0C07 must read as 7 here.
    int BonusRounds() const { return bonusRounds_; }
    uint8_t RecordFlag() const { return statsByte_; }
};

// One line of four symbols with its expected result. The pay is for a single coin; the test bets
// two and doubles it, so 750 here means a win of 1500.
struct LineCase {
    const char* name;
    std::array<int32_t, 4> symbols;
    int64_t pay; // x the bet per line, worked by hand
    // Index from 0 to 4 of the one achievement the line must earn, or -1 when it must earn none.
    int32_t achievement;
    bool topJackpot;
};

// GoogleTest finds this overload by argument type and uses it to print a failing parameter by its
// case name instead of as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

constexpr int32_t A = T::SevenA, B = T::SevenB, C = T::SevenC, D = T::SevenD, E = T::SevenE, W = T::Wild, _ = T::Blank;

// Wilds multiply only when they complete another symbol's win: W W D D is 15 x 3 x 3 = 135, while
// W W W W and W W W _ pay 10000 and 150 as they stand. Where two rules fit, the row expects the
// better one alone.
const LineCase LineCases[] = {
    {"four wilds 10000 untripled", {W, W, W, W}, 10000, 0, true},
    {"wild wild wild blank 150", {W, W, W, _}, 150, -1, true},
    {"SevenA wild SevenA SevenA 250 x 3", {A, W, A, A}, 750, 1, false},
    {"three SevenA and a blank 60 no achievement", {A, A, A, _}, 60, -1, false},
    {"B C B E any sevens 10 beats the equal pair", {B, C, B, E}, 10, -1, false},
    {"B C B blank pair B C 10", {B, C, B, _}, 10, -1, false},
    {"D E D blank pair D E 5", {D, E, D, _}, 5, -1, false},
    {"B wild C D any sevens 10 x 3", {B, W, C, D}, 30, -1, false},
    {"three blanks and a wild nothing", {_, _, _, W}, 0, -1, false},
    {"A B blank blank nothing", {A, B, _, _}, 0, -1, false},
    {"four SevenC 30", {C, C, C, C}, 30, 3, false},
    {"two wilds then two SevenD 15 x 9", {W, W, D, D}, 135, 4, false},
};

class SunderlaineLineTest : public ::testing::TestWithParam<LineCase> {};

// Each case gets its own driver and machine, then feeds a hand-built line straight to the
// evaluator, so no spin or strip position affects the result.
TEST_P(SunderlaineLineTest, PaysTheHandWorkedAmountAtTwoCoinsAWithItsAchievementAndFlag) {
    const LineCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    AchievementStore achievements;
    // This store is separate from the machine's, so it has to look at the same profile folder for
    // IsEarned to answer for the driver's player.
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    auto* m = driver.Start<SunderlaineProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->DoCommand(CommandBetOne);
    m->DoCommand(CommandBetOne); // two coins on a line
    ASSERT_EQ(m->GetBetPerLine(), 2);
    // The line holds pointers into this array, so the cells must stay alive and in place until
    // EvaluateLine has returned.
    MechanicalReelCell cells[4];
    std::vector<MechanicalReelCell*> line;
    for (size_t r = 0; r < 4; ++r) {
        cells[r].symbol = c.symbols[r];
        line.push_back(&cells[r]);
    }
    // The size and first-element checks below count on the list holding nothing but this
    // evaluation's win.
    m->ClearWins();
    m->EvaluateLine(line, 4);
    if (c.pay == 0) {
        EXPECT_TRUE(m->GetWins().empty());
    } else {
        // A hard assert, because the next line indexes the first element. One record is expected
        // even where several rules match the line.
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& win = m->GetWins()[0];
        EXPECT_EQ(win.amount, c.pay * 2);
        EXPECT_EQ(win.line, 4);
        EXPECT_EQ(win.text, "Line 5 Paid: " + FormatMoney(static_cast<int>(c.pay * 2), MoneyFormatUnitsNoSymbol));
    }
    EXPECT_EQ(m->GetTopJackpotFlag(), c.topJackpot);
    // With an expected index of -1 the comparison is false for all five, so the loop also proves
    // that nothing was earned by mistake.
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(achievements.IsEarned(driver.PlayerId(), GameId, index), index == c.achievement) << index;
    // The exact payback's one-line evaluation pays the same.
    EXPECT_EQ(m->EvaluateLineSymbols({c.symbols[0], c.symbols[1], c.symbols[2], c.symbols[3]}, 0, 2), c.pay * 2);
}

INSTANTIATE_TEST_SUITE_P(Lines, SunderlaineLineTest, ::testing::ValuesIn(LineCases));

TEST(SunderlaineLineRuleTest, WildsLitWithTheSymbolAndSevensLightEveryColour) {
    // Vectors compare in order, so these lines fix the sequence of lit symbols too: the wild comes
    // before the symbol it completes here, but after the five sevens in an any-sevens win.
    EXPECT_EQ(MechanicalSlotSunderlaine::PayLine({A, W, A, A}).lit, (std::vector<int32_t>{W, A}));
    // SevenA and SevenD are lit although neither is on this line: an any-sevens win lights the
    // whole group, not just the symbols that landed.
    EXPECT_EQ(MechanicalSlotSunderlaine::PayLine({B, C, B, E}).lit, (std::vector<int32_t>{A, B, C, D, E}));
    EXPECT_EQ(MechanicalSlotSunderlaine::PayLine({B, W, C, D}).lit, (std::vector<int32_t>{A, B, C, D, E, W}));
    EXPECT_EQ(MechanicalSlotSunderlaine::PayLine({B, C, B, _}).lit, (std::vector<int32_t>{B, C}));
}

// --- tables and fixed stops --------------------------------------------------------------------------------

TEST(SunderlaineTablesTest, StripsOfBothWorldsDifferOnlyWhereTheWildsAreAdded) {
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 64; ++i) {
            SCOPED_TRACE(std::to_string(r) + " " + std::to_string(i));
            const int32_t real = T::Strips[0][r][i];
            const int32_t dream = T::Strips[1][r][i];
            // Entry 46 turns wild on all four reels, entry 10 on the first two alone. Anywhere
            // else the two worlds must agree.
            const bool added = i == 46 || (r < 2 && i == 10);
            EXPECT_EQ(dream, added ? T::Wild : real);
            // Reels 3 and 4 are reel 1 with a SevenE at 46.
            EXPECT_EQ(real, r >= 2 && i == 46 ? T::SevenE : T::Strips[0][0][i]);
            // Blanks fill the odd entries and symbols the even ones, so an even stop shows symbols
            // in rows 2 and 4 with a blank between them.
            EXPECT_EQ(real == T::Blank, i % 2 == 1);
        }
}

TEST(SunderlaineFixedStopsTest, DeveloperKeysShowStopsSPlusTwoToFourOnEveryReel) {
    // Stops are strip positions, not the entries in view: row r shows entry stop + r, so stop 16
    // puts entries 18 to 20 in rows 2 to 4.
    const struct {
        int key;
        int stops[4]; // -1 random
    } cases[] = {
        {OIS::KC_1, {0, 0, 0, 4}}, {OIS::KC_2, {16, 2, 4, -1}}, {OIS::KC_3, {3, 0, 3, 0}}, {OIS::KC_4, {0, 46, 0, -1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
        auto* m = driver.Start<SunderlaineProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        // The number key sets the stops and B then starts the spin, so the order of these two
        // releases matters.
        EXPECT_TRUE(driver.ReleaseKey(c.key));
        EXPECT_TRUE(driver.ReleaseKey(OIS::KC_B));
        ASSERT_TRUE(driver.WaitForIdle());
        for (int r = 0; r < 4; ++r) {
            // A random stop has no known symbols to compare with.
            if (c.stops[r] < 0) continue;
            // The modulo wraps a window that runs past the end of the 64-entry strip. The largest
            // stop here is 46, which reaches entry 50 and needs no wrap.
            for (int row = 2; row <= 4; ++row)
                EXPECT_EQ(m->GetReel(r).cells[row].symbol, T::Strips[0][r][(c.stops[r] + row) % 64])
                    << "reel " << r << " row " << row;
        }
    }
}

TEST(SunderlaineFixedStopsTest, KeyOneAtMaxBetPaysTheTopAndBottomLinesSevenHundred) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<SunderlaineProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    // Taken after the money goes in and before the bet, so the final check covers both the stake
    // and the win: a net gain of 610.
    const int64_t before = m->GetCredits();
    EXPECT_TRUE(driver.ReleaseKey(OIS::KC_1));
    EXPECT_TRUE(driver.ReleaseKey(OIS::KC_B)); // max bet: 9 lines x 10 coins
    ASSERT_TRUE(driver.WaitForIdle());
    // Every reel shows strip entries s+2..s+4: reels 1-3 (stop 0) SevenA, blank, SevenD; reel 4
    // (stop 4) SevenD, blank, SevenC.
    const int expectTop[4] = {A, A, A, D};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(m->GetReel(r).cells[2].symbol, expectTop[r]);
    // Line 2 (top row) A A A D: three SevenA 60 beat any sevens 10; line 3 (bottom row) D D D C:
    // any sevens 10 beat three SevenD 5 and the D/E pair 5; the other seven lines cross two blanks
    // or more and pay nothing. At 10 coins: 700.
    int64_t paid = 0;
    // Summed over all records because two lines win: 60 x 10 on the top row and 10 x 10 on the
    // bottom row.
    for (const WinRecord& win : m->GetWins())
        paid += win.amount;
    EXPECT_EQ(paid, 700);
    EXPECT_EQ(m->GetCredits(), before - 90 + 700);
}

// --- the record ------------------------------------------------------------------------------------------

std::vector<uint8_t> Record(int32_t denomination, int32_t spins) {
    // Fields not set below stay zero, among them the high-win count at 52, which is why one high
    // win later makes it exactly 1.
    std::vector<uint8_t> b(RecordSize, 0);
    LE::Put32(b, 0, static_cast<uint32_t>(spins));
    // Equal to what key 1 wins at maximum bet, so that spin leaves the largest win unchanged.
    LE::Put64(b, 8, 700);
    LE::Put64(b, 16, 9000);
    LE::Put64(b, 24, 4000);
    LE::Put32(b, 32, 11);
    LE::Put32(b, 36, 29);
    LE::Put32(b, 40, 3);
    LE::Put32(b, 44, 9);
    LE::Put32(b, 64, static_cast<uint32_t>(denomination));
    LE::Put64(b, 72, 1234);
    // The three upper bytes are nonzero so that a save which rewrote the whole word from the
    // one-byte count would show up.
    LE::Put32(b, 80, 0x0A0B0C07);
    b[84] = 0x5A;
    return b;
}

std::vector<uint8_t> Stored(HeadlessMachineDriver& driver, bool dream) {
    // Sixteen bytes larger than a record, so a file that is too long shows in the returned size
    // instead of being cut to fit.
    std::vector<uint8_t> bytes(RecordSize + 16, 0xEE);
    const int read = driver.Stats().ReadStats(GameId, driver.PlayerId(), bytes.data(), RecordSize + 16, dream);
    // A negative result becomes an empty vector. Cast directly to size_t it would ask for an
    // enormous resize.
    bytes.resize(static_cast<size_t>(std::max(read, 0)));
    return bytes;
}

TEST(SunderlaineRecordTest, TheLayoutTableKeeps284AsAPlainBaseOnlyRecordOf88Bytes) {
    EXPECT_EQ(GetStatsRecordSize(GameId), RecordSize);
    EXPECT_EQ(GetStatsMergeFunction(GameId), &MergeBaseOnlyStats);
    EXPECT_EQ(GetStatsPageFunction(GameId), &BuildPlainStatsPage);
}

// The spin stakes 90 credits and wins 700, so the expected record is the stored one with just the
// fields touched by that spin changed.
TEST(SunderlaineRecordTest, ALosingSpinAddsToTheStoredRecordByteForByte) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    const std::vector<uint8_t> stored = Record(3, 40);
    // Must be written before the machine starts, since loading is when it takes over the stored
    // values. The last argument, false, picks the Real World file.
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), RecordSize, false), 1);
    auto* m = driver.Start<SunderlaineProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->BonusRounds(), 7);
    EXPECT_EQ(m->RecordFlag(), 0x5A);
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t before = m->GetCredits();
    // Key 1 at maximum bet: 90 credits, 700 won (see the key 1 test).
    EXPECT_TRUE(driver.ReleaseKey(OIS::KC_1));
    EXPECT_TRUE(driver.ReleaseKey(OIS::KC_B));
    ASSERT_TRUE(driver.WaitForIdle());
    ASSERT_EQ(m->GetCredits(), before - 90 + 700);
    // The session has to be in the file once this returns, because Stored reads it next. Leaving
    // also deletes the machine, so m must not be used afterwards.
    driver.Leave();

    std::vector<uint8_t> expected = stored;
    // Money bet and won are kept in cents and scale with the denomination, while the credits won
    // at offset 72 grow by the plain 700.
    const int64_t cents = DenominationValueAt(3);
    LE::Put32(expected, 0, 41);                  // spins
    LE::Put64(expected, 8, 700);                 // largest win: the same as stored
    LE::Put64(expected, 16, 9000 + 90 * cents);  // money bet
    LE::Put64(expected, 24, 4000 + 700 * cents); // money won
    LE::Put32(expected, 32, 12);                 // winning spins
    LE::Put32(expected, 52, 1);                  // high wins (250 to 3,499 credits)
    LE::Put64(expected, 72, 1234 + 700);         // credits won
    const std::vector<uint8_t> written = Stored(driver, false);
    // Checked first because the loop below indexes bytes 60 to 63 of what was read.
    ASSERT_EQ(written.size(), static_cast<size_t>(RecordSize));
    // The seconds played are the test clock's; every other byte as worked out.
    for (size_t i = 60; i < 64; ++i)
        expected[i] = written[i];
    EXPECT_EQ(written, expected);
}

TEST(SunderlaineRecordTest, AWorldSwitchSavesTheOldWorldAndOpensWithTheNewWorldsDenomination) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    const std::vector<uint8_t> real = Record(2, 10);
    // Differs from the Real World record in denomination and spin count, so a mix-up of the two
    // files cannot pass unnoticed.
    const std::vector<uint8_t> dream = Record(5, 20);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), real.data(), RecordSize, false), 1);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), dream.data(), RecordSize, true), 1);
    auto* m = driver.Start<SunderlaineProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 2);
    ASSERT_TRUE(driver.Insert("20"));
    // No spin comes before the switch, so the Real World file must still count 10 spins.
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetDenominationIndex(), 5);
    // The Dream World strips carry the added wilds.
    m->MoveReelToStop(0, 8); // rows 2..4 show entries 10..12
    EXPECT_EQ(m->GetReel(0).cells[2].symbol, T::Wild);
    // The old world's file: the session of no spins merged, its denomination kept.
    const std::vector<uint8_t> written = Stored(driver, false);
    ASSERT_EQ(written.size(), static_cast<size_t>(RecordSize));
    EXPECT_EQ(LE::Get32(written, 0), 10u);
    EXPECT_EQ(LE::Get32(written, 64), 2u);
    EXPECT_EQ(LE::Get32(written, 80), 0x0A0B0C07u);
}

TEST(SunderlaineRecordTest, DamagedFilesOpenSafelyAndAreWrittenBackWhole) {
    // A fixed seed gives the same "random" bytes on each run, so a failure can be repeated.
    std::mt19937 gen(2840);
    struct Case {
        std::string name;
        std::vector<uint8_t> bytes;
        // Set where the index itself is out of range and the rest of the record is sound, which
        // allows exact checks instead of range checks.
        bool badDenomination;
    };
    std::vector<Case> cases;
    for (int i = 0; i < 3; ++i) {
        std::vector<uint8_t> random(RecordSize);
        for (uint8_t& b : random)
            b = static_cast<uint8_t>(gen());
        cases.push_back({"random", random, false});
    }
    // Ends long before the denomination at offset 64, so that field cannot come from the file.
    cases.push_back({"short", std::vector<uint8_t>(10, 0xFF), false});
    // More than three times the record size; read as a record, its denomination would be
    // 0x01010101, far outside the range 0 to 11.
    cases.push_back({"long", std::vector<uint8_t>(300, 0x01), false});
    // The values just past each end of the valid range 0 to 11.
    for (int32_t index : {12, -1}) {
        std::vector<uint8_t> record(RecordSize, 0);
        LE::Put32(record, 64, static_cast<uint32_t>(index));
        // Placed after the bad field to show that a rejected denomination falls back to 0 without
        // throwing away the rest of the record.
        record[80] = 7;
        cases.push_back({"denomination " + std::to_string(index), record, true});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver;
        ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), c.bytes.data(), static_cast<int>(c.bytes.size()),
                                            false),
                  1);
        auto* m = driver.Start<SunderlaineProbe>();
        ASSERT_TRUE(driver.Load());
        EXPECT_GE(m->GetDenominationIndex(), 0);
        EXPECT_LT(m->GetDenominationIndex(), 12);
        if (c.badDenomination) {
            EXPECT_EQ(m->GetDenominationIndex(), 0);
            EXPECT_EQ(m->BonusRounds(), 7);
        }
        ASSERT_TRUE(driver.Insert("5"));
        ASSERT_TRUE(driver.MaxBet());
        ASSERT_TRUE(driver.WaitForIdle());
        driver.Leave();
        const std::vector<uint8_t> written = Stored(driver, false);
        // Whatever length the file had before, 10 or 300 bytes included, one visit with a spin
        // must leave a record of exactly 88 bytes.
        ASSERT_EQ(written.size(), static_cast<size_t>(RecordSize));
        EXPECT_GE(static_cast<int32_t>(LE::Get32(written, 64)), 0);
        EXPECT_LT(static_cast<int32_t>(LE::Get32(written, 64)), 12);
    }
}

TEST(SunderlaineRecordTest, ThePageIsTheCommonRowsWithLargeValuesInFull) {
    std::vector<uint8_t> record = Record(0, 3);
    // The largest unsigned 32-bit value is 4,294,967,295, so a page that narrowed this field would
    // print a different number.
    LE::Put64(record, 72, 6000000000ull); // credits won past 32 bits
    StatsPageLines lines;
    GetStatsPageFunction(GameId)(record.data(), &lines, 1, 1, 1, 1);
    StatsPageLines common;
    // The expected rows are built from the same bytes through the shared builder, so an extra,
    // missing or altered row on the machine's page fails the comparison.
    const SlotStatsRecord head = SlotStatsRecord::FromBytes(record.data());
    AppendSlotStatsLines(&head, &common, 1, 1, 1, 1);
    EXPECT_EQ(lines.Texts(), common.Texts());
}

// --- the wild cue -------------------------------------------------------------------------------------------

TEST(SunderlaineWildCueTest, EachReelStoppingWithAWildPlaysTheNextCueAndASpinStartsAgain) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<SunderlaineProbe>();
    ASSERT_TRUE(driver.Load());
    // Stop 12 shows entries 14..16: the wild of every Real World strip in the top row.
    for (int r = 0; r < 4; ++r)
        m->MoveReelToStop(r, 12);
    // Runs after all four reels are placed, and each call should add one cue, giving 4 in both
    // counters.
    for (int r = 0; r < 4; ++r)
        m->PlayReelStopSound(r);
    EXPECT_EQ(m->GetWildCueCount(), 4);
    EXPECT_EQ(m->GetWildCuesPlayed(), 4);
    // Stop 0 brings entries 2 to 4 into view on the first reel, so its stop must leave the cue
    // counter at 4.
    m->MoveReelToStop(0, 0);
    m->PlayReelStopSound(0); // no wild in view: nothing
    EXPECT_EQ(m->GetWildCuesPlayed(), 4);
    // Besides answering false, this call sets the cue count back to zero, so the next spin's first
    // wild begins with the first cue again.
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetWildCueCount(), 0);
    // Cue numbers start at 0 while the sound files count from 1.
    EXPECT_EQ(MechanicalSlotSunderlaine::WildCueName(0),
              "../../Slots/Quessaly/Sunderlaine/Sounds/SunderlaineSunderlaineTrig1.ogg");
}

} // namespace
