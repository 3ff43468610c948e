#pragma once
// The checks of the quiz machines' 312-byte record (AskedQuestionRecord: the head of one feature
// block, then one byte per question from byte 112), run by each such machine through the real
// statistics store with its own probe. A probe gives CountQuestionsUsed, GetQuestionUsed,
// GetCurrentQuestion, QuestionTable and SetQuestionTable (the table read and set directly).
#include "progress/SlotStatsRecord.h"
#include "progress/StatsRecordLayouts.h"
#include "slots/video/VideoSlotEnums.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace AskedQuestionRecordCheck {

constexpr int Size = 312;
constexpr int TableStart = 112;

// A machine's record: its game id and its number of questions (the table's bytes 112 ..
// 112 + questions - 1; bytes after the table stay as stored).
struct Machine {
    int gameId = 0;
    int questions = 0;
    int TableEnd() const { return TableStart + questions; }
};

inline std::vector<uint8_t> Stored(HeadlessMachineDriver& driver, const Machine& machine, bool dream = false) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(driver.Stats().ReadStats(machine.gameId, driver.PlayerId(), record.data(), Size, dream), Size);
    return record;
}

inline void Store(HeadlessMachineDriver& driver, const Machine& machine, const std::vector<uint8_t>& record,
                  bool dream = false) {
    ASSERT_EQ(driver.Stats().WriteStats(machine.gameId, driver.PlayerId(), record.data(),
                                        static_cast<int>(record.size()), dream),
              1);
}

// A whole record: a head of distinct values, a feature block and every third question asked.
inline std::vector<uint8_t> FullRecord(const Machine& machine, int denomination) {
    using namespace LittleEndian;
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
    for (int q = 0; q < machine.questions; q += 3)
        record[static_cast<size_t>(TableStart + q)] = 1;
    return record;
}

// The merge (given, and the table's merge for the game when `byTable`): the head and the feature
// block added, the larger largest kept (the session's only when strictly larger), the table the
// session's (a question asked before and not in the session's table is not kept), the bytes after
// the table as stored.
inline void ExpectMergeTakesTheSessionsTable(const Machine& machine, void (*merge)(void*, const void*),
                                             bool byTable) {
    using namespace LittleEndian;
    std::mt19937 gen(static_cast<uint32_t>(machine.gameId));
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
        for (int q = 0; q < machine.questions; ++q) {
            stored[static_cast<size_t>(TableStart + q)] = static_cast<uint8_t>(gen() & 1);
            session[static_cast<size_t>(TableStart + q)] = static_cast<uint8_t>(gen() & 1);
        }
        for (int b = machine.TableEnd(); b < Size; ++b) {
            stored[static_cast<size_t>(b)] = 0x33;
            session[static_cast<size_t>(b)] = 0x44;
        }
        std::vector<uint8_t> viaTable = stored;
        merge(stored.data(), session.data());
        EXPECT_EQ(Get32(stored, 0), 15u);
        EXPECT_EQ(Get32(stored, 64), 4u);
        EXPECT_EQ(Get32(stored, 88), 3u);
        EXPECT_EQ(Get64(stored, 96), round == 1 ? 900u : 700u);
        EXPECT_EQ(Get64(stored, 104), 1500u);
        EXPECT_TRUE(
            std::equal(stored.begin() + TableStart, stored.begin() + machine.TableEnd(), session.begin() + TableStart));
        for (int b = machine.TableEnd(); b < Size; ++b)
            EXPECT_EQ(stored[static_cast<size_t>(b)], 0x33) << b;
        if (byTable) {
            ASSERT_TRUE(MergeStatsForGame(machine.gameId, viaTable.data(), session.data()));
            EXPECT_EQ(viaTable, stored);
        }
    }
}

// A first visit finds no file: no question asked, denomination index 0.
template <typename Probe> void ExpectFirstVisitAsksNothing() {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<Probe>();
    EXPECT_EQ(m->CountQuestionsUsed(), 0);
    EXPECT_EQ(m->GetDenominationIndex(), 0);
}

// The machine's table (every question asked before included) replaces the stored one: a question
// taken off the live table is off the stored one too; the bytes after the table are written as 0.
template <typename Probe> void ExpectTheSessionsTableReplacesTheStoredOne(const Machine& machine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> before(Size, 0);
    before[TableStart + 3] = 1;
    before[TableStart + 44] = 1;
    Store(driver, machine, before);
    auto* m = driver.Start<Probe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetQuestionUsed(3), 1);
    EXPECT_EQ(m->GetQuestionUsed(44), 1);
    EXPECT_EQ(m->CountQuestionsUsed(), 2);
    ASSERT_TRUE(driver.Insert("5"));
    std::vector<uint8_t> table(static_cast<size_t>(machine.questions), 0);
    table[44] = 1;
    table[160] = 1;
    table[static_cast<size_t>(machine.questions - 1)] = 1;
    m->SetQuestionTable(table);
    driver.Leave();
    const std::vector<uint8_t> record = Stored(driver, machine);
    EXPECT_TRUE(std::equal(record.begin() + TableStart, record.begin() + machine.TableEnd(), table.begin()));
    for (int b = machine.TableEnd(); b < Size; ++b)
        EXPECT_EQ(record[static_cast<size_t>(b)], 0) << b;
}

// A whole record stored, loaded, and written back by a session without spins: read back through the
// store, all 312 bytes are the stored ones but the one question asked in the session.
template <typename Probe> void ExpectAWholeRecordWrittenAndReadBackMatches(const Machine& machine,
                                                                          const std::vector<uint8_t>& full) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    Store(driver, machine, full);
    auto* m = driver.Start<Probe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), static_cast<int>(LittleEndian::Get32(full, 64)));
    EXPECT_EQ(m->CountQuestionsUsed(), (machine.questions + 2) / 3);
    ASSERT_TRUE(driver.Insert("5"));
    std::vector<uint8_t> table = m->QuestionTable();
    table[1] = 1;
    m->SetQuestionTable(table);
    driver.Leave();
    std::vector<uint8_t> expected = full;
    expected[TableStart + 1] = 1;
    EXPECT_EQ(Stored(driver, machine), expected);
}

// Each money world has its own table: the switch loads the other world's (with its denomination;
// `afterSwitch` looks at what else comes with the world), a question asked there is saved there, and
// the first world's table stays as it was.
template <typename Probe>
void ExpectEachWorldKeepsItsOwnTable(const Machine& machine, int dreamQuestion,
                                     const std::function<void(Probe&)>& afterSwitch = {}) {
    using namespace LittleEndian;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    std::vector<uint8_t> real(Size, 0), dream(Size, 0);
    real[TableStart + 10] = 1;
    dream[TableStart + 20] = 1;
    dream[static_cast<size_t>(TableStart + dreamQuestion)] = 1;
    Put32(dream, 64, 5);
    Store(driver, machine, real, false);
    Store(driver, machine, dream, true);
    auto* m = driver.Start<Probe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetQuestionUsed(10), 1);
    EXPECT_EQ(m->CountQuestionsUsed(), 1);
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetQuestionUsed(10), 0);
    EXPECT_EQ(m->GetQuestionUsed(20), 1);
    EXPECT_EQ(m->GetQuestionUsed(dreamQuestion), 1);
    EXPECT_EQ(m->GetDenominationIndex(), 5);
    if (afterSwitch) afterSwitch(*m);
    ASSERT_TRUE(driver.Insert("5"));
    std::vector<uint8_t> table = m->QuestionTable();
    table[30] = 1;
    m->SetQuestionTable(table);
    driver.Leave();
    const std::vector<uint8_t> storedDream = Stored(driver, machine, true);
    const std::vector<uint8_t> storedReal = Stored(driver, machine, false);
    EXPECT_EQ(storedDream[TableStart + 30], 1);
    EXPECT_EQ(storedDream[TableStart + 20], 1);
    EXPECT_EQ(storedDream[TableStart + 10], 0);
    EXPECT_EQ(storedReal, real);
}

// Files of 0, 88 and 400 bytes, and denomination indexes of 64 and 12: a clear result (index 0, the
// bytes the file holds taken, the rest zero) and a whole record written back after a spin at the
// largest bet (the probe's quiz, should one start, plays itself).
template <typename SelfPlayingProbe> void ExpectShortLongAndOutOfRangeFiles(const Machine& machine) {
    using namespace LittleEndian;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int denomination;
        int asked;
    };
    std::vector<uint8_t> long400(400, 0);
    Put32(long400, 64, 2);
    for (int q = 0; q < machine.questions; ++q)
        long400[static_cast<size_t>(TableStart + q)] = q < 50 ? 1 : 0;
    std::fill(long400.begin() + machine.TableEnd(), long400.end(), 0xEE);
    std::vector<uint8_t> short88(88, 0);
    Put32(short88, 64, 1);
    std::vector<uint8_t> index64(Size, 0);
    Put32(index64, 64, 64);
    index64[TableStart + 5] = 1;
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
        Store(driver, machine, c.bytes);
        auto* m = driver.Start<SelfPlayingProbe>();
        ASSERT_TRUE(driver.Load());
        EXPECT_EQ(m->GetDenominationIndex(), c.denomination);
        EXPECT_EQ(m->CountQuestionsUsed(), c.asked);
        ASSERT_TRUE(driver.Insert("20"));
        ASSERT_TRUE(driver.MaxBet());
        ASSERT_TRUE(driver.WaitForIdle());
        driver.Leave();
        const std::vector<uint8_t> record = Stored(driver, machine);
        EXPECT_EQ(static_cast<int32_t>(Get32(record, 64)), c.denomination);
        EXPECT_EQ(Get32(record, 0), 1u) << "the spin is counted";
    }
}

// How a machine's quiz is reached in a test: `openQuiz` opens it on a funded machine and shows its
// first question; `drawAgain` draws the next question.
template <typename Probe> struct QuizSteps {
    std::function<void(Probe&)> openQuiz;
    std::function<void(Probe&)> drawAgain;
};

// Question bytes other than 0 and 1 (a damaged file) count as asked: they are never drawn, a table
// of them all is full and cleared before the draw (only the question drawn is then marked), and
// they go back to the file as 1.
template <typename Probe>
void ExpectQuestionBytesOfTwoOrFFCountAsAsked(const Machine& machine, const QuizSteps<Probe>& steps) {
    for (uint8_t odd : {uint8_t{2}, uint8_t{0xFF}}) {
        SCOPED_TRACE(static_cast<int>(odd));
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        std::vector<uint8_t> record(Size, 0);
        for (int q = 0; q < machine.questions; ++q)
            record[static_cast<size_t>(TableStart + q)] = q == 77 ? 0 : odd;
        Store(driver, machine, record);
        auto* m = driver.Start<Probe>();
        ASSERT_TRUE(driver.Load());
        EXPECT_EQ(m->CountQuestionsUsed(), machine.questions - 1);
        EXPECT_EQ(m->GetQuestionUsed(0), 1);
        ASSERT_TRUE(driver.Insert("5"));
        steps.openQuiz(*m);
        EXPECT_EQ(m->GetCurrentQuestion(), 77);
        EXPECT_EQ(m->CountQuestionsUsed(), machine.questions);
        // Full now: the next draw clears the table first and marks only the question drawn.
        steps.drawAgain(*m);
        EXPECT_EQ(m->CountQuestionsUsed(), 1);
        EXPECT_EQ(m->GetQuestionUsed(m->GetCurrentQuestion()), 1);
        driver.Leave();
        const std::vector<uint8_t> written = Stored(driver, machine);
        for (int q = 0; q < machine.questions; ++q)
            EXPECT_LE(written[static_cast<size_t>(TableStart + q)], 1) << q;
    }
    // A table of 0xFF throughout is full: the draw clears it and ends.
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> record(Size, 0);
    std::fill(record.begin() + TableStart, record.begin() + machine.TableEnd(), 0xFF);
    Store(driver, machine, record);
    auto* m = driver.Start<Probe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->CountQuestionsUsed(), machine.questions);
    steps.openQuiz(*m);
    EXPECT_EQ(m->CountQuestionsUsed(), 1);
}

// The question table written back after a damaged record holds only 0 and 1.
inline void ExpectTableOfZerosAndOnes(const Machine& machine, const std::vector<uint8_t>& written) {
    for (int q = 0; q < machine.questions; ++q)
        EXPECT_LE(written[static_cast<size_t>(TableStart + q)], 1) << q;
}

} // namespace AskedQuestionRecordCheck
