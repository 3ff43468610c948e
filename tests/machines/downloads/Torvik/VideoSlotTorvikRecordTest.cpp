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

std::vector<uint8_t> Stored(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, dream), Size);
    return record;
}

void Store(HeadlessMachineDriver& driver, const std::vector<uint8_t>& record, bool dream = false) {
    ASSERT_EQ(
        driver.Stats().WriteStats(GameId, driver.PlayerId(), record.data(), static_cast<int>(record.size()), dream), 1);
}

// A whole record: a head of distinct values, a free-spin block and every third question asked.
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
    for (int q = 0; q < 200; q += 3)
        record[static_cast<size_t>(112 + q)] = 1;
    return record;
}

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
// session's (a question asked before and not in the session's table is not kept).
TEST(VideoSlotTorvikRecordTest, TheMergeTakesTheSessionsQuestionTable) {
    std::vector<uint8_t> stored(Size, 0), session(Size, 0);
    Put32(stored, 0, 10);
    Put32(session, 0, 5);
    Put32(stored, 88, 2);
    Put64(stored, 96, 700);
    Put64(stored, 104, 1000);
    Put32(session, 88, 1);
    Put64(session, 96, 500);
    Put64(session, 104, 500);
    Put32(session, 64, 4);
    stored[112 + 7] = 1;
    stored[112 + 199] = 1;
    session[112 + 8] = 1;
    session[112 + 150] = 1;
    VideoSlotTorvik::MergeStats(stored.data(), session.data());
    EXPECT_EQ(Get32(stored, 0), 15u);
    EXPECT_EQ(Get32(stored, 64), 4u);
    EXPECT_EQ(Get32(stored, 88), 3u);
    EXPECT_EQ(Get64(stored, 96), 700u);
    EXPECT_EQ(Get64(stored, 104), 1500u);
    EXPECT_TRUE(std::equal(stored.begin() + 112, stored.end(), session.begin() + 112));
}

// A first visit finds no file: no question asked, denomination index 0.
TEST(VideoSlotTorvikRecordTest, AFirstVisitStartsWithNothingAsked) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TorvikProbe>();
    EXPECT_EQ(m->CountQuestionsUsed(), 0);
    EXPECT_EQ(m->GetDenominationIndex(), 0);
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
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> before(Size, 0);
    before[112 + 3] = 1;
    before[112 + 44] = 1;
    Store(driver, before);
    auto* m = driver.Start<TorvikProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetQuestionUsed(3), 1);
    EXPECT_EQ(m->GetQuestionUsed(44), 1);
    EXPECT_EQ(m->CountQuestionsUsed(), 2);
    ASSERT_TRUE(driver.Insert("5"));
    std::vector<uint8_t> table(200, 0);
    table[44] = 1;
    table[160] = 1;
    m->SetUsedQuestions(table);
    driver.Leave();
    const std::vector<uint8_t> record = Stored(driver);
    EXPECT_TRUE(std::equal(record.begin() + 112, record.end(), table.begin()));
}

// A whole record stored, loaded, and written back by a session without spins: read back through the
// store, all 312 bytes are the stored ones but the one question asked in the session.
TEST(VideoSlotTorvikRecordTest, AWholeRecordWrittenAndReadBackMatches) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    const std::vector<uint8_t> full = FullRecord(3);
    Store(driver, full);
    auto* m = driver.Start<TorvikProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->CountQuestionsUsed(), 67);
    ASSERT_TRUE(driver.Insert("5"));
    std::vector<uint8_t> table = m->UsedQuestions();
    table[1] = 1;
    m->SetUsedQuestions(table);
    driver.Leave();
    std::vector<uint8_t> expected = full;
    expected[112 + 1] = 1;
    EXPECT_EQ(Stored(driver), expected);
}

// Each money world has its own table: the switch loads the other world's, a question asked there is
// saved there, and the first world's table stays as it was.
TEST(VideoSlotTorvikRecordTest, EachWorldKeepsItsOwnTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    std::vector<uint8_t> real(Size, 0), dream(Size, 0);
    real[112 + 10] = 1;
    dream[112 + 20] = 1;
    dream[112 + 21] = 1;
    Put32(dream, 64, 5);
    Store(driver, real, false);
    Store(driver, dream, true);
    auto* m = driver.Start<TorvikProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetQuestionUsed(10), 1);
    EXPECT_EQ(m->CountQuestionsUsed(), 1);
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetQuestionUsed(10), 0);
    EXPECT_EQ(m->GetQuestionUsed(20), 1);
    EXPECT_EQ(m->GetQuestionUsed(21), 1);
    EXPECT_EQ(m->GetDenominationIndex(), 5);
    ASSERT_TRUE(driver.Insert("5"));
    std::vector<uint8_t> table = m->UsedQuestions();
    table[30] = 1;
    m->SetUsedQuestions(table);
    driver.Leave();
    const std::vector<uint8_t> storedDream = Stored(driver, true);
    const std::vector<uint8_t> storedReal = Stored(driver, false);
    EXPECT_EQ(storedDream[112 + 30], 1);
    EXPECT_EQ(storedDream[112 + 20], 1);
    EXPECT_EQ(storedDream[112 + 10], 0);
    EXPECT_EQ(storedReal, real);
}

// Records of random bytes, of 10, 88 and 300 bytes and with the denomination index at 64 outside
// 0..11 (12, -1) load safely, play and write a whole record back; the question table written back
// holds only 0 and 1.
TEST(VideoSlotTorvikRecordTest, DamagedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<TorvikSelfPlayingProbe>(
        GameId, Size, 212, 88, [](const DamagedRecordCase&, const std::vector<uint8_t>& written) {
            for (int q = 0; q < 200; ++q)
                EXPECT_LE(written[static_cast<size_t>(112 + q)], 1) << q;
        });
}

// Files of 0, 88 and 400 bytes, and denomination indexes of 64 and 12: a clear result (index 0, the
// bytes the file holds taken, the rest zero) and a whole record written back.
TEST(VideoSlotTorvikRecordTest, ShortLongAndOutOfRangeFiles) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int denomination;
        int asked;
    };
    std::vector<uint8_t> long400(400, 0);
    Put32(long400, 64, 2);
    for (int q = 0; q < 200; ++q)
        long400[static_cast<size_t>(112 + q)] = q < 50 ? 1 : 0;
    std::fill(long400.begin() + 312, long400.end(), 0xEE);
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
        auto* m = driver.Start<TorvikSelfPlayingProbe>();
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
TEST(VideoSlotTorvikRecordTest, QuestionBytesOfTwoOrFFCountAsAsked) {
    for (uint8_t odd : {uint8_t{2}, uint8_t{0xFF}}) {
        SCOPED_TRACE(static_cast<int>(odd));
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        std::vector<uint8_t> record(Size, 0);
        for (int q = 0; q < 200; ++q)
            record[static_cast<size_t>(112 + q)] = q == 77 ? 0 : odd;
        Store(driver, record);
        auto* m = driver.Start<TorvikProbe>();
        ASSERT_TRUE(driver.Load());
        EXPECT_EQ(m->CountQuestionsUsed(), 199);
        EXPECT_EQ(m->GetQuestionUsed(0), 1);
        ASSERT_TRUE(driver.Insert("5"));
        m->SetBetAndLines(1, 25);
        m->EnterBonus();
        m->ClickAnywhere();
        EXPECT_EQ(m->GetCurrentQuestion(), 77);
        EXPECT_EQ(m->CountQuestionsUsed(), 200);
        // Full now: the next draw clears the table first.
        m->DrawNextQuestion();
        EXPECT_EQ(m->CountQuestionsUsed(), 1);
        driver.Leave();
        const std::vector<uint8_t> written = Stored(driver);
        for (int q = 0; q < 200; ++q)
            EXPECT_LE(written[static_cast<size_t>(112 + q)], 1) << q;
    }
    // A table of 0xFF throughout is full: the draw clears it and ends.
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> record(Size, 0);
    std::fill(record.begin() + 112, record.end(), 0xFF);
    Store(driver, record);
    auto* m = driver.Start<TorvikProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->CountQuestionsUsed(), 200);
    m->SetBetAndLines(1, 25);
    m->EnterBonus();
    m->ClickAnywhere();
    EXPECT_EQ(m->CountQuestionsUsed(), 1);
}
