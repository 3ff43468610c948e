// The Hesterwick machine's 120-byte statistics record through the real store: the size and the
// machine's own merge of game 134 in the layout table (the table's field rules merge as the machine
// does), the start-up registration of the merge and the page, the page (the bonus rows and the blackouts after the
// common rows), a blackout merged into a stored record byte for byte, the denomination of each money world, a
// denomination change that gives up the card, and damaged, short and long files.
#include "machines/downloads/Hesterwick/VideoSlotHesterwick.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"
#include "support/StatsPageTail.h"
#include "tests/machines/downloads/Hesterwick/HesterwickProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int GameId = 134;
constexpr int Size = 120;
using Bytes = std::vector<uint8_t>;

std::vector<std::string> Page(const Bytes& record) {
    return StatsPageTail(&VideoSlotHesterwick::BuildStatsPage, record);
}

Bytes Random(uint32_t seed) {
    std::mt19937 gen(seed);
    Bytes b(Size);
    for (uint8_t& x : b)
        x = static_cast<uint8_t>(gen());
    return b;
}

Bytes ReadStored(HeadlessMachineDriver& driver, bool dream = false) {
    Bytes record(Size + 16, 0);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size + 16, dream), Size);
    record.resize(Size);
    return record;
}

} // namespace

TEST(VideoSlotHesterwickRecordTest, TheLayoutTableGivesTheSizeAndTheMachinesOwnMerge) {
    ClearRegisteredStatsFunctions();
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(GetStatsRecordSize(GameId), VideoSlotHesterwick::StatsRecordSize);
    const StatsGameLayout* layout = FindStatsGameLayout(GameId);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->mergeKind, StatsMergeKind::MachineOwn);
    EXPECT_EQ(layout->pageKind, StatsPageKind::MachineOwn);
    EXPECT_STREQ(layout->mergeName, "VideoSlotHesterwick::MergeStats");
}

TEST(VideoSlotHesterwickRecordTest, StartUpRegistersTheMachineItsMergeAndItsPage) {
    ExpectRegisteredAtStartUp(GameId, &VideoSlotHesterwick::MergeStats, &VideoSlotHesterwick::BuildStatsPage);
}

// The table's field rules (used before the machine registers its function, and by the statistics
// screen) and the machine's MergeStats give the same bytes; the blackouts at 112 add, 116..119 stay.
TEST(VideoSlotHesterwickRecordTest, TheTableMergesGame134AsTheMachineDoes) {
    ClearRegisteredStatsFunctions();
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        const Bytes stored = Random(seed), session = Random(seed + 100);
        Bytes byTable = stored, byMachine = stored;
        ASSERT_TRUE(MergeStatsForGame(GameId, byTable.data(), session.data()));
        VideoSlotHesterwick::MergeStats(byMachine.data(), session.data());
        EXPECT_EQ(byTable, byMachine);
        EXPECT_EQ(Get32(byMachine, 112), Get32(stored, 112) + Get32(session, 112));
        EXPECT_EQ(Bytes(byMachine.begin() + 116, byMachine.end()), Bytes(stored.begin() + 116, stored.end()));
        // The bonus block at 88: rounds and total added, the larger largest kept.
        EXPECT_EQ(Get32(byMachine, 88), Get32(stored, 88) + Get32(session, 88));
        EXPECT_EQ(Get64(byMachine, 104), Get64(stored, 104) + Get64(session, 104));
        EXPECT_EQ(static_cast<int64_t>(Get64(byMachine, 96)),
                  std::max(static_cast<int64_t>(Get64(stored, 96)), static_cast<int64_t>(Get64(session, 96))));
    }
}

TEST(VideoSlotHesterwickRecordTest, ThePageShowsTheBonusRowsAndTheBlackouts) {
    Bytes record(Size, 0);
    EXPECT_EQ(Page(record),
              (std::vector<std::string>{" ", "Bonus Rounds:\t0", "Average Bonus Win:\t0", "Largest Bonus Win:\t0",
                                        "Total Bonus Winnings:\t0", " ", "Number of Blackouts:\t0"}));
    // 3 rounds of 100 credits in all: the average is 33.
    Put32(record, 88, 3);
    Put32(record, 92, 0xFFFFFFFFu); // not read
    Put64(record, 96, 60);
    Put64(record, 104, 100);
    Put32(record, 112, 2);
    Put32(record, 116, 0xFFFFFFFFu); // not read
    EXPECT_EQ(Page(record),
              (std::vector<std::string>{" ", "Bonus Rounds:\t3", "Average Bonus Win:\t33", "Largest Bonus Win:\t60",
                                        "Total Bonus Winnings:\t100", " ", "Number of Blackouts:\t2"}));
}

// A stored record with 2 bonus rounds (largest 120, total 200) and 4 blackouts; a session with a
// blackout round of 150 and a round of 30 with 5 lines, then the cash-out: the store holds 4 rounds,
// largest 150, total 380 and 5 blackouts; bytes 116..119 stay 0.
TEST(VideoSlotHesterwickRecordTest, ABlackoutCountsWithItsRoundInTheStoredRecord) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    Bytes stored(Size, 0);
    Put32(stored, 64, 3);
    Put32(stored, 88, 2);
    Put64(stored, 96, 120);
    Put64(stored, 104, 200);
    Put32(stored, 112, 4);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false), 1);
    auto* m = driver.Start<HesterwickProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    ASSERT_TRUE(driver.Insert("5"));
    ASSERT_EQ(m->GetSessionStatsSize(), Size);
    m->RecordBingoRound(150, 12);
    m->RecordBingoRound(30, 5);
    const Bytes session = m->SessionBytes();
    EXPECT_EQ(Get32(session, 88), 2u);
    EXPECT_EQ(Get64(session, 96), 150u);
    EXPECT_EQ(Get64(session, 104), 180u);
    EXPECT_EQ(Get32(session, 112), 1u);
    m->ConfirmLuckyNumbersNow();
    ASSERT_TRUE(driver.CashOut());
    EXPECT_TRUE(m->SessionBytes().empty()) << "the session ends at the cash-out";
    driver.Leave();
    const Bytes record = ReadStored(driver);
    EXPECT_EQ(Get32(record, 64), 3u);
    EXPECT_EQ(Get32(record, 88), 4u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(Get64(record, 96), 150u);
    EXPECT_EQ(Get64(record, 104), 380u);
    EXPECT_EQ(Get32(record, 112), 5u);
    EXPECT_EQ(Get32(record, 116), 0u);
}

TEST(VideoSlotHesterwickRecordTest, EachMoneyWorldKeepsItsOwnDenominationAndTheSwitchGivesUpTheCard) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    Bytes real(Size, 0), dream(Size, 0);
    Put32(real, 64, 2);
    Put32(dream, 64, 5);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), real.data(), Size, false), 1);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), dream.data(), Size, true), 1);
    auto* m = driver.Start<HesterwickProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 2);
    EXPECT_EQ(m->GetReelStrip(0, 13), 13);
    ASSERT_TRUE(driver.Insert("5"));
    m->ConfirmLuckyNumbersNow();
    EXPECT_FALSE(m->AreLuckyNumbersPending());
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetDenominationIndex(), 5);
    EXPECT_EQ(m->GetRequestedDenomination(), 5);
    EXPECT_EQ(m->GetReelStrip(0, 13), 12) << "the Dream World strips";
    EXPECT_TRUE(m->AreLuckyNumbersPending()) << "the card is given up";
    EXPECT_FALSE(m->IsSessionOpen());
    // The Real World session was saved by the switch's cash-out.
    const Bytes saved = ReadStored(driver);
    EXPECT_EQ(Get32(saved, 64), 2u);
}

// With the lucky numbers confirmed, asking for the denomination in use does nothing: no save, the
// session and the card go on.
TEST(VideoSlotHesterwickRecordTest, TheSameDenominationWithConfirmedNumbersSavesNothing) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HesterwickProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->ConfirmLuckyNumbersNow();
    m->DoCommand(CommandInsertMoneyDialog);
    ASSERT_EQ(m->GetPhase(), PhaseInsertMoney);
    const uint8_t* session = m->SessionRecord();
    m->SetRequestedDenomination(m->GetDenominationIndex());
    m->DoCommand(CommandChangeDenomination);
    EXPECT_EQ(m->SessionRecord(), session);
    EXPECT_FALSE(m->AreLuckyNumbersPending());
    Bytes none(Size, 0);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), none.data(), Size, false), 0) << "nothing saved";
}

// With the lucky numbers still pending and the denomination unchanged, the change saves the session
// while the credits stay in the machine; a new session begins at once with a new card, and a spin
// played after it is recorded in the next save.
TEST(VideoSlotHesterwickRecordTest, TheSameDenominationWithPendingNumbersSavesAndGoesOnRecording) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HesterwickProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    ASSERT_TRUE(m->AreLuckyNumbersPending());
    const int64_t credits = m->GetCredits();
    m->DoCommand(CommandInsertMoneyDialog);
    ASSERT_EQ(m->GetPhase(), PhaseInsertMoney);
    m->SetRequestedDenomination(m->GetDenominationIndex());
    m->DoCommand(CommandChangeDenomination);
    EXPECT_EQ(m->GetCredits(), credits) << "no cash-out";
    EXPECT_EQ(ReadStored(driver).size(), static_cast<size_t>(Size)) << "the session was saved";
    ASSERT_EQ(m->GetSessionStatsSize(), Size) << "a new session at once";
    EXPECT_EQ(m->GetBingoState(), VideoSlotHesterwick::BingoPickNumbers) << "a new card";
    ASSERT_TRUE(driver.Insert("0"));
    m->ConfirmLuckyNumbersNow();
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(Get32(m->SessionBytes(), 0), 1u) << "the spin is in the new session";
    ASSERT_TRUE(driver.CashOut());
    EXPECT_EQ(Get32(ReadStored(driver), 0), 1u);
}

// The shared damaged-record check (random bytes, 10, 88 and 300 bytes, denominations 12 and -1)
// with 0 and 200 bytes and a denomination of 64 besides; the records with a bad denomination also
// carry blackouts of their own, which the load and the merge keep. The play confirms the card first.
TEST(VideoSlotHesterwickRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<HesterwickProbe> with;
    with.moreBadDenominations = {64};
    with.markBadDenomination = [](Bytes& record) { Put32(record, 112, 9); };
    with.moreCases = {{"no bytes", {}}, {"200 bytes", Bytes(200, 0x33)}};
    with.play = [](HeadlessMachineDriver& driver, HesterwickProbe& m) {
        ASSERT_TRUE(driver.Insert("5"));
        m.ConfirmLuckyNumbersNow();
        ASSERT_TRUE(driver.MaxBet());
        ASSERT_TRUE(driver.WaitForIdle());
    };
    with.check = [](const DamagedRecordCase& c, const Bytes& written) {
        EXPECT_FALSE(Page(written).empty());
        if (!c.badDenomination) return;
        EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
        EXPECT_EQ(Get32(written, 88), 5u);
        EXPECT_EQ(Get64(written, 104), 1234u);
        EXPECT_EQ(Get32(written, 112), 9u);
    };
    ExpectDamagedRecordsLoadSafely<HesterwickProbe>(GameId, Size, 134134u, with);
}
