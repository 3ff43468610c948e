// The Dulgarth machine's 312-byte statistics record through the real statistics store: its merge
// and the table's merge of game 214 alike, its start-up registration, the shared bonus page, a
// quiz's round and its asked questions written byte for byte, the session's question table
// replacing the stored one, a whole record written and read back, one table per money world, and
// damaged or odd-sized files.
#include "machines/downloads/Dulgarth/VideoSlotDulgarth.h"

#include "engine/VarnixRandom.h"
#include "machines/downloads/Dulgarth/DulgarthProbe.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"
#include "support/StatsPageTail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int GameId = 214;
constexpr int Size = 312;

std::vector<uint8_t> Stored(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, dream), Size);
    return record;
}

void Store(HeadlessMachineDriver& driver, const std::vector<uint8_t>& record, bool dream = false) {
    ASSERT_EQ(
        driver.Stats().WriteStats(GameId, driver.PlayerId(), record.data(), static_cast<int>(record.size()), dream), 1);
}

// A whole record: a head of distinct values, a quiz block, every third question asked and byte 311
// set (the machine keeps it as stored).
std::vector<uint8_t> FullRecord(int denomination) {
    SlotStatsRecord head;
    head.bets = 40;
    head.largestWin = 900;
    head.moneyBet = 4000;
    head.moneyWon = 3500;
    head.winningSpins = 15;
    head.losingSpins = 25;
    head.longestWinStreak = 4;
    head.longestLossStreak = 7;
    head.lowWins = 10;
    head.highWins = 4;
    head.jackpotWins = 1;
    head.secondsPlayed = 600;
    head.denominationIndex = denomination;
    head.creditsWon = 3500;
    head.progressCounter = 0x00050302;
    head.progressFlag = 9;
    std::vector<uint8_t> record(Size, 0);
    head.ToBytes(record.data());
    Put32(record, 88, 2);
    Put64(record, 96, 700);
    Put64(record, 104, 1100);
    for (int q = 0; q < 199; q += 3)
        record[static_cast<size_t>(112 + q)] = 1;
    record[311] = 0x5A;
    return record;
}

// Plays the quiz on screen to its end: the prompt pages, then frames until the contestant has
// pressed a wrong answer or the clock has run out, and the click on the end picture.
bool PlayQuizToItsEnd(HeadlessMachineDriver& driver, DulgarthProbe& m) {
    m.ClickThroughPrompts();
    for (int i = 0; i < 20000 && m.GetQuizState() != VideoSlotDulgarth::QuizEnded; ++i)
        driver.Frame();
    for (int i = 0; i < 100 && m.GetQuizState() == VideoSlotDulgarth::QuizEnded; ++i) {
        driver.Frame();
        m.Click();
    }
    return m.GetQuizState() == VideoSlotDulgarth::QuizOver;
}

} // namespace

// Game 214's row: 312 bytes, the machine's own merge (the table's field rules merge alike until it
// is registered) and the shared bonus page.
TEST(VideoSlotDulgarthRecordTest, TheTableRowSizeAndPage) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(VideoSlotDulgarth::StatsRecordSize, GetStatsRecordSize(GameId));
    EXPECT_EQ(GetStatsPageFunction(GameId), &BuildBonusStatsPage);
    std::vector<uint8_t> record(Size, 0);
    SlotStatsRecord().ToBytes(record.data());
    Put32(record, 88, 3);
    Put64(record, 96, 500);
    Put64(record, 104, 1320);
    const std::vector<std::string> tail = StatsPageTail(GetStatsPageFunction(GameId), record);
    for (const char* line :
         {"Bonus Rounds:\t3", "Average Bonus Win:\t440", "Largest Bonus Win:\t500", "Total Bonus Winnings:\t1320"})
        EXPECT_NE(std::find(tail.begin(), tail.end(), line), tail.end()) << line;
}

// Start-up registers the machine with its own merge; the page stays the table's shared bonus page.
TEST(VideoSlotDulgarthRecordTest, StartUpRegistersTheMachineAndItsMerge) {
    ExpectRegisteredAtStartUp(GameId, &VideoSlotDulgarth::MergeStats, &BuildBonusStatsPage);
}

// The merge: the head and the quiz block added, the larger largest kept (the session's only when
// strictly larger), bytes 112..310 the session's (a question asked before and not in the session's
// table is not kept), byte 311 as stored. The table's merge of game 214 gives the same bytes.
TEST(VideoSlotDulgarthRecordTest, TheMergeTakesTheSessionsQuestionTable) {
    std::mt19937 gen(214);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        std::vector<uint8_t> stored(Size, 0), session(Size, 0);
        Put32(stored, 0, 10);
        Put32(session, 0, 5);
        Put32(stored, 88, 2);
        Put64(stored, 96, 700);
        Put64(stored, 104, 1000);
        Put32(session, 88, 1);
        Put64(session, 96, round == 1 ? 900 : 500);
        Put64(session, 104, 500);
        Put32(session, 64, 4);
        for (int q = 0; q < 199; ++q) {
            stored[static_cast<size_t>(112 + q)] = static_cast<uint8_t>(gen() & 1);
            session[static_cast<size_t>(112 + q)] = static_cast<uint8_t>(gen() & 1);
        }
        stored[311] = 0x33;
        session[311] = 0x44;
        std::vector<uint8_t> byTable = stored;
        VideoSlotDulgarth::MergeStats(stored.data(), session.data());
        EXPECT_EQ(Get32(stored, 0), 15u);
        EXPECT_EQ(Get32(stored, 64), 4u);
        EXPECT_EQ(Get32(stored, 88), 3u);
        EXPECT_EQ(Get64(stored, 96), round == 1 ? 900u : 700u);
        EXPECT_EQ(Get64(stored, 104), 1500u);
        EXPECT_TRUE(std::equal(stored.begin() + 112, stored.begin() + 311, session.begin() + 112));
        EXPECT_EQ(stored[311], 0x33);
        ASSERT_TRUE(MergeStatsForGame(GameId, byTable.data(), session.data()));
        EXPECT_EQ(byTable, stored);
    }
}

// A first visit finds no file: no question asked, denomination index 0.
TEST(VideoSlotDulgarthRecordTest, AFirstVisitStartsWithNothingAsked) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DulgarthProbe>();
    EXPECT_EQ(m->CountQuestionsUsed(), 0);
    EXPECT_EQ(m->GetDenominationIndex(), 0);
}

// One quiz whose first answer is wrong pays the total bet (20 at 1 credit on 20 lines): the record
// holds 1 round, largest 20, total 20, a 1 at byte 112 + q for the question asked and 0 elsewhere
// in 112..311.
TEST(VideoSlotDulgarthRecordTest, AQuizRoundAndItsQuestionAreWrittenByteForByte) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DulgarthProbe>();
    ASSERT_TRUE(driver.Load());
    SeedRandom(5150);
    ASSERT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(1, 20);
    m->EnterBonus();
    m->ClickThroughPrompts();
    const int asked = m->GetCurrentQuestion();
    // The contestant's first guess is wrong.
    std::array<int, 4> order = {0, 1, 2, 3};
    std::rotate(order.begin(), order.begin() + ((VideoSlotDulgarthTables::DulgarthCorrectAnswers[asked] + 1) % 4),
                order.end());
    m->SetGuessOrder(order);
    ASSERT_TRUE(PlayQuizToItsEnd(driver, *m));
    EXPECT_EQ(m->GetBonusGameTotal(), 20);
    driver.Leave();
    const std::vector<uint8_t> record = Stored(driver);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(Get64(record, 96), 20u);
    EXPECT_EQ(Get64(record, 104), 20u);
    for (int q = 0; q < 199; ++q)
        EXPECT_EQ(record[static_cast<size_t>(112 + q)], q == asked ? 1 : 0) << q;
    EXPECT_EQ(record[311], 0);
}

// The machine's table (every question asked before included) replaces the stored one: a question
// taken off the live table is off the stored one too.
TEST(VideoSlotDulgarthRecordTest, TheSessionsTableReplacesTheStoredOne) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> before(Size, 0);
    before[112 + 3] = 1;
    before[112 + 44] = 1;
    Store(driver, before);
    auto* m = driver.Start<DulgarthProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetQuestionUsed(3), 1);
    EXPECT_EQ(m->GetQuestionUsed(44), 1);
    EXPECT_EQ(m->CountQuestionsUsed(), 2);
    ASSERT_TRUE(driver.Insert("5"));
    std::vector<uint8_t> table(199, 0);
    table[44] = 1;
    table[160] = 1;
    table[198] = 1;
    m->SetQuestionTable(table);
    driver.Leave();
    const std::vector<uint8_t> record = Stored(driver);
    EXPECT_TRUE(std::equal(record.begin() + 112, record.begin() + 311, table.begin()));
    EXPECT_EQ(record[311], 0);
}

// A whole record stored, loaded, and written back by a session without spins: read back through the
// store, all 312 bytes are the stored ones but the one question asked in the session; the 199
// asked bytes at 112..310 come back unchanged and byte 311 stays as stored.
TEST(VideoSlotDulgarthRecordTest, AWholeRecordWrittenAndReadBackMatches) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    const std::vector<uint8_t> full = FullRecord(3);
    Store(driver, full);
    auto* m = driver.Start<DulgarthProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->CountQuestionsUsed(), 67);
    ASSERT_TRUE(driver.Insert("5"));
    std::vector<uint8_t> table = m->QuestionTable();
    table[1] = 1;
    m->SetQuestionTable(table);
    driver.Leave();
    std::vector<uint8_t> expected = full;
    expected[112 + 1] = 1;
    EXPECT_EQ(Stored(driver), expected);
}

// Each money world has its own table: the switch loads the other world's, a question asked there is
// saved there, and the first world's table stays as it was.
TEST(VideoSlotDulgarthRecordTest, EachWorldKeepsItsOwnTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    std::vector<uint8_t> real(Size, 0), dream(Size, 0);
    real[112 + 10] = 1;
    dream[112 + 20] = 1;
    dream[112 + 198] = 1;
    Put32(dream, 64, 5);
    Store(driver, real, false);
    Store(driver, dream, true);
    auto* m = driver.Start<DulgarthProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetQuestionUsed(10), 1);
    EXPECT_EQ(m->CountQuestionsUsed(), 1);
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetQuestionUsed(10), 0);
    EXPECT_EQ(m->GetQuestionUsed(20), 1);
    EXPECT_EQ(m->GetQuestionUsed(198), 1);
    EXPECT_EQ(m->GetDenominationIndex(), 5);
    // The Dream World's strips come with it.
    EXPECT_EQ(m->GetReelStrip(1, 26), VideoSlotDulgarthTables::SymbolWild);
    ASSERT_TRUE(driver.Insert("5"));
    std::vector<uint8_t> table = m->QuestionTable();
    table[30] = 1;
    m->SetQuestionTable(table);
    driver.Leave();
    const std::vector<uint8_t> storedDream = Stored(driver, true);
    const std::vector<uint8_t> storedReal = Stored(driver, false);
    EXPECT_EQ(storedDream[112 + 30], 1);
    EXPECT_EQ(storedDream[112 + 20], 1);
    EXPECT_EQ(storedDream[112 + 10], 0);
    EXPECT_EQ(storedReal, real);
}

// Records of random bytes, of 10, 88 and 300 bytes and with the denomination index at 64 outside
// 0..11 (12, -1, 64) load safely, play and write a whole record back; the question table written
// back holds only 0 and 1.
TEST(VideoSlotDulgarthRecordTest, DamagedRecordsLoadSafely) {
    DamagedRecordOptions<DulgarthSelfClickingProbe> with;
    with.moreBadDenominations = {64};
    with.check = [](const DamagedRecordCase&, const std::vector<uint8_t>& written) {
        for (int q = 0; q < 199; ++q)
            EXPECT_LE(written[static_cast<size_t>(112 + q)], 1) << q;
    };
    ExpectDamagedRecordsLoadSafely<DulgarthSelfClickingProbe>(GameId, Size, 214, with);
}

// Files of 0, 88 and 400 bytes, and denomination indexes of 64 and 12: a clear result (index 0, the
// bytes the file holds taken, the rest zero) and a whole record written back.
TEST(VideoSlotDulgarthRecordTest, ShortLongAndOutOfRangeFiles) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int denomination;
        int asked;
    };
    std::vector<uint8_t> long400(400, 0);
    Put32(long400, 64, 2);
    for (int q = 0; q < 199; ++q)
        long400[static_cast<size_t>(112 + q)] = q < 50 ? 1 : 0;
    std::fill(long400.begin() + 311, long400.end(), 0xEE);
    std::vector<uint8_t> short88(88, 0);
    Put32(short88, 64, 1);
    std::vector<uint8_t> index64(Size, 0);
    Put32(index64, 64, 64);
    index64[112 + 5] = 1;
    std::vector<uint8_t> index12(Size, 0);
    Put32(index12, 64, 12);
    const Case cases[] = {{"empty", {}, 0, 0},
                          {"88 bytes", short88, 1, 0},
                          {"400 bytes", long400, 2, 50},
                          {"index 64", index64, 0, 1},
                          {"index 12", index12, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        Store(driver, c.bytes);
        auto* m = driver.Start<DulgarthSelfClickingProbe>();
        ASSERT_TRUE(driver.Load());
        EXPECT_EQ(m->GetDenominationIndex(), c.denomination);
        EXPECT_EQ(m->CountQuestionsUsed(), c.asked);
        ASSERT_TRUE(driver.Insert("20"));
        ASSERT_TRUE(driver.MaxBet());
        ASSERT_TRUE(driver.WaitForIdle());
        driver.Leave();
        const std::vector<uint8_t> record = Stored(driver);
        EXPECT_EQ(static_cast<int32_t>(Get32(record, 64)), c.denomination);
        EXPECT_EQ(Get32(record, 0), 1u) << "the spin is counted";
    }
}

// Question bytes other than 0 and 1 (a damaged file) count as asked: they are never drawn, a table
// of them all is full and cleared before the draw, and they go back to the file as 1.
TEST(VideoSlotDulgarthRecordTest, QuestionBytesOfTwoOrFFCountAsAsked) {
    for (uint8_t odd : {uint8_t{2}, uint8_t{0xFF}}) {
        SCOPED_TRACE(static_cast<int>(odd));
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        std::vector<uint8_t> record(Size, 0);
        for (int q = 0; q < 199; ++q)
            record[static_cast<size_t>(112 + q)] = q == 77 ? 0 : odd;
        Store(driver, record);
        auto* m = driver.Start<DulgarthProbe>();
        ASSERT_TRUE(driver.Load());
        EXPECT_EQ(m->CountQuestionsUsed(), 198);
        EXPECT_EQ(m->GetQuestionUsed(0), 1);
        ASSERT_TRUE(driver.Insert("5"));
        m->SetBetAndLines(1, 20);
        m->EnterBonus();
        m->ClickThroughPrompts();
        EXPECT_EQ(m->GetCurrentQuestion(), 77);
        EXPECT_EQ(m->CountQuestionsUsed(), 199);
        // Full now: the next draw clears the table first and marks only the question drawn.
        m->DrawQuestion();
        EXPECT_EQ(m->CountQuestionsUsed(), 1);
        EXPECT_EQ(m->GetQuestionUsed(m->GetCurrentQuestion()), 1);
        driver.Leave();
        const std::vector<uint8_t> written = Stored(driver);
        for (int q = 0; q < 199; ++q)
            EXPECT_LE(written[static_cast<size_t>(112 + q)], 1) << q;
    }
    // A table of 0xFF throughout is full: the draw clears it and ends.
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> record(Size, 0);
    std::fill(record.begin() + 112, record.begin() + 311, 0xFF);
    Store(driver, record);
    auto* m = driver.Start<DulgarthProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->CountQuestionsUsed(), 199);
    m->SetBetAndLines(1, 20);
    m->EnterBonus();
    m->ClickThroughPrompts();
    EXPECT_EQ(m->CountQuestionsUsed(), 1);
}
