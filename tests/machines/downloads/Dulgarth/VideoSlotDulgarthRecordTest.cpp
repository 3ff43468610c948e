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
#include "support/AskedQuestionRecordCheck.h"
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
const AskedQuestionRecordCheck::Machine Record{GameId, VideoSlotDulgarthTables::QuestionCount};

std::vector<uint8_t> Stored(HeadlessMachineDriver& driver, bool dream = false) {
    return AskedQuestionRecordCheck::Stored(driver, Record, dream);
}

// The quiz opened at 1 credit on 20 lines, its prompt pages clicked through to the first question.
const AskedQuestionRecordCheck::QuizSteps<DulgarthProbe> Quiz{[](DulgarthProbe& m) {
                                                                  m.SetBetAndLines(1, 20);
                                                                  m.EnterBonus();
                                                                  m.ClickThroughPrompts();
                                                              },
                                                              [](DulgarthProbe& m) { m.DrawQuestion(); }};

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
    AskedQuestionRecordCheck::ExpectMergeTakesTheSessionsTable(Record, &VideoSlotDulgarth::MergeStats, true);
}

// A first visit finds no file: no question asked, denomination index 0.
TEST(VideoSlotDulgarthRecordTest, AFirstVisitStartsWithNothingAsked) {
    AskedQuestionRecordCheck::ExpectFirstVisitAsksNothing<DulgarthProbe>();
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
    AskedQuestionRecordCheck::ExpectTheSessionsTableReplacesTheStoredOne<DulgarthProbe>(Record);
}

// A whole record stored, loaded, and written back by a session without spins: read back through the
// store, all 312 bytes are the stored ones but the one question asked in the session; the 199
// asked bytes at 112..310 come back unchanged and byte 311 stays as stored.
TEST(VideoSlotDulgarthRecordTest, AWholeRecordWrittenAndReadBackMatches) {
    std::vector<uint8_t> full = AskedQuestionRecordCheck::FullRecord(Record, 3);
    full[311] = 0x5A;
    AskedQuestionRecordCheck::ExpectAWholeRecordWrittenAndReadBackMatches<DulgarthProbe>(Record, full);
}

// Each money world has its own table: the switch loads the other world's, a question asked there is
// saved there, and the first world's table stays as it was.
TEST(VideoSlotDulgarthRecordTest, EachWorldKeepsItsOwnTable) {
    AskedQuestionRecordCheck::ExpectEachWorldKeepsItsOwnTable<DulgarthProbe>(Record, 198, [](DulgarthProbe& m) {
        // The Dream World's strips come with it.
        EXPECT_EQ(m.GetReelStrip(1, 26), VideoSlotDulgarthTables::SymbolWild);
    });
}

// Records of random bytes, of 10, 88 and 300 bytes and with the denomination index at 64 outside
// 0..11 (12, -1, 64) load safely, play and write a whole record back; the question table written
// back holds only 0 and 1.
TEST(VideoSlotDulgarthRecordTest, DamagedRecordsLoadSafely) {
    DamagedRecordOptions<DulgarthSelfClickingProbe> with;
    with.moreBadDenominations = {64};
    with.check = [](const DamagedRecordCase&, const std::vector<uint8_t>& written) {
        AskedQuestionRecordCheck::ExpectTableOfZerosAndOnes(Record, written);
    };
    ExpectDamagedRecordsLoadSafely<DulgarthSelfClickingProbe>(GameId, Size, 214, with);
}

// Files of 0, 88 and 400 bytes, and denomination indexes of 64 and 12: a clear result (index 0, the
// bytes the file holds taken, the rest zero) and a whole record written back.
TEST(VideoSlotDulgarthRecordTest, ShortLongAndOutOfRangeFiles) {
    AskedQuestionRecordCheck::ExpectShortLongAndOutOfRangeFiles<DulgarthSelfClickingProbe>(Record);
}

// Question bytes other than 0 and 1 (a damaged file) count as asked: they are never drawn, a table
// of them all is full and cleared before the draw, and they go back to the file as 1.
TEST(VideoSlotDulgarthRecordTest, QuestionBytesOfTwoOrFFCountAsAsked) {
    AskedQuestionRecordCheck::ExpectQuestionBytesOfTwoOrFFCountAsAsked<DulgarthProbe>(Record, Quiz);
}
