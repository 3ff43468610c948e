// The Torvik machine's 312-byte statistics record through the real statistics store: its merge and
// the shared free-spin page registered for game 212, a quiz's round and its asked questions written
// byte for byte, the session's question table replacing the stored one, a whole record written and
// read back, one table per money world, and damaged or odd-sized files.
#include "machines/downloads/Torvik/VideoSlotTorvik.h"

#include "engine/VarnixRandom.h"
#include "machines/downloads/Torvik/TorvikProbe.h"
#include "machines/shared/MachineStatsPages.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageLines.h"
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
#include <set>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int GameId = 212;
constexpr int Size = 312;

// A machine whose quiz answers itself, so that a random spin that starts one runs to its end.
class TorvikSelfPlayingProbe : public TorvikProbe {
public:
    TorvikSelfPlayingProbe(VarnixGameEventListener* host) : TorvikProbe(host) { quizPlaysItself = true; }
};

const AskedQuestionRecordCheck::Machine Record{GameId, VideoSlotTorvikTables::QuestionCount};

std::vector<uint8_t> Stored(HeadlessMachineDriver& driver, bool dream = false) {
    return AskedQuestionRecordCheck::Stored(driver, Record, dream);
}

// The quiz opened at 1 credit on 25 lines, its welcome clicked away to the first question.
const AskedQuestionRecordCheck::QuizSteps<TorvikProbe> Quiz{[](TorvikProbe& m) {
                                                                m.SetBetAndLines(1, 25);
                                                                m.EnterBonus();
                                                                m.ClickAnywhere();
                                                            },
                                                            [](TorvikProbe& m) { m.DrawNextQuestion(); }};

} // namespace

TEST(VideoSlotTorvikRecordTest, StartUpRegistersTheMergeAndTheSharedFreeSpinPage) {
    ExpectRegisteredAtStartUp(GameId, &VideoSlotTorvik::MergeStats, &BuildAmbrosethStatsPage,
                              RegisterMachineStatsPages);
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
}

TEST(VideoSlotTorvikRecordTest, ThePagePrintsTheFreeSpinRounds) {
    std::vector<uint8_t> record(Size, 0);
    Put32(record, 88, 3);
    Put64(record, 96, 5000000000LL);
    Put64(record, 104, 6000000001LL);
    const std::vector<std::string> tail = StatsPageTail(&BuildAmbrosethStatsPage, record);
    const std::vector<std::string> expected = {" ", "Free Spin Rounds:\t3", "Average Free Spins Win:\t2000000000",
                                               "Largest Free Spins Win:\t5000000000",
                                               "Total Free Spins Winnings:\t6000000001"};
    EXPECT_EQ(tail, expected);
    std::vector<uint8_t> none(Size, 0);
    const std::vector<std::string> empty = StatsPageTail(&BuildAmbrosethStatsPage, none);
    EXPECT_NE(std::find(empty.begin(), empty.end(), "Average Free Spins Win:\t0"), empty.end());
}

// The merge: the head and the free-spin block added, the larger largest kept, bytes 112..311 the
// session's (a question asked before and not in the session's table is not kept); the table's merge
// of game 212 gives the same bytes.
TEST(VideoSlotTorvikRecordTest, TheMergeTakesTheSessionsQuestionTable) {
    AskedQuestionRecordCheck::ExpectMergeTakesTheSessionsTable(Record, &VideoSlotTorvik::MergeStats, true);
}

// A first visit finds no file: no question asked, denomination index 0.
TEST(VideoSlotTorvikRecordTest, AFirstVisitStartsWithNothingAsked) {
    AskedQuestionRecordCheck::ExpectFirstVisitAsksNothing<TorvikProbe>();
}

// One quiz of eight right answers (18 free spins) whose free spins paid 500: the record holds 1
// round, largest 500, total 500, a 1 at byte 112 + q for each question asked and 0 elsewhere.
TEST(VideoSlotTorvikRecordTest, AQuizOfEighteenSpinsPayingFiveHundredIsRecorded) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TorvikProbe>();
    ASSERT_TRUE(driver.Load());
    SeedRandom(5150);
    ASSERT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(1, 25);
    m->EnterBonus();
    std::set<int> asked;
    for (int q = 0; q < 8; ++q) {
        for (int i = 0; i < 1000 && m->GetBonusState() != VideoSlotTorvik::TorvikBonusQuestion; ++i) {
            if (m->GetBonusState() == VideoSlotTorvik::TorvikBonusWelcome ||
                m->GetBonusState() == VideoSlotTorvik::TorvikBonusPictureIntro)
                m->ClickAnywhere();
            else
                driver.Frame();
        }
        asked.insert(m->GetCurrentQuestion());
        m->ClickRight();
    }
    for (int i = 0; i < 1000 && m->GetBonusState() != VideoSlotTorvik::TorvikBonusComplete; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetSpinsWon(), 18);
    m->ClickAnywhere();
    EXPECT_EQ(m->GetFreeSpinsLeft(), 18);
    // The free spins' round as the engine ends it, with a total of 500.
    m->SetFreeSpinTotal(500);
    m->OnFreeSpinsEnded();
    m->SetFreeSpinTotal(0);
    m->SetFreeSpinsLeft(0);
    ASSERT_EQ(asked.size(), 8u);
    driver.Leave();
    const std::vector<uint8_t> record = Stored(driver);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(Get64(record, 96), 500u);
    EXPECT_EQ(Get64(record, 104), 500u);
    for (int q = 0; q < 200; ++q)
        EXPECT_EQ(record[static_cast<size_t>(112 + q)], asked.count(q) ? 1 : 0) << q;
}

// The machine's table (every question asked before included) replaces the stored one: a question
// taken off the live table is off the stored one too.
TEST(VideoSlotTorvikRecordTest, TheSessionsTableReplacesTheStoredOne) {
    AskedQuestionRecordCheck::ExpectTheSessionsTableReplacesTheStoredOne<TorvikProbe>(Record);
}

// A whole record stored, loaded, and written back by a session without spins: read back through the
// store, all 312 bytes are the stored ones but the one question asked in the session.
TEST(VideoSlotTorvikRecordTest, AWholeRecordWrittenAndReadBackMatches) {
    AskedQuestionRecordCheck::ExpectAWholeRecordWrittenAndReadBackMatches<TorvikProbe>(
        Record, AskedQuestionRecordCheck::FullRecord(Record, 3));
}

// Each money world has its own table: the switch loads the other world's, a question asked there is
// saved there, and the first world's table stays as it was.
TEST(VideoSlotTorvikRecordTest, EachWorldKeepsItsOwnTable) {
    AskedQuestionRecordCheck::ExpectEachWorldKeepsItsOwnTable<TorvikProbe>(Record, 21);
}

// Records of random bytes, of 10, 88 and 300 bytes and with the denomination index at 64 outside
// 0..11 (12, -1) load safely, play and write a whole record back; the question table written back
// holds only 0 and 1.
TEST(VideoSlotTorvikRecordTest, DamagedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<TorvikSelfPlayingProbe>(
        GameId, Size, 212, 88, [](const DamagedRecordCase&, const std::vector<uint8_t>& written) {
            AskedQuestionRecordCheck::ExpectTableOfZerosAndOnes(Record, written);
        });
}

// Files of 0, 88 and 400 bytes, and denomination indexes of 64 and 12: a clear result (index 0, the
// bytes the file holds taken, the rest zero) and a whole record written back.
TEST(VideoSlotTorvikRecordTest, ShortLongAndOutOfRangeFiles) {
    AskedQuestionRecordCheck::ExpectShortLongAndOutOfRangeFiles<TorvikSelfPlayingProbe>(Record);
}

// Question bytes other than 0 and 1 (a damaged file) count as asked: they are never drawn, a table
// of them all is full and cleared before the draw, and they go back to the file as 1.
TEST(VideoSlotTorvikRecordTest, QuestionBytesOfTwoOrFFCountAsAsked) {
    AskedQuestionRecordCheck::ExpectQuestionBytesOfTwoOrFFCountAsAsked<TorvikProbe>(Record, Quiz);
}
