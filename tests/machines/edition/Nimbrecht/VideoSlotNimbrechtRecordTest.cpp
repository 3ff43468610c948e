// The Nimbrecht machine's 112-byte statistics record: the one-feature merge and the free-spin page
// registered for game 269, a session written back byte for byte (free-spin rounds in byte 80,
// respin rounds in byte 81), each money world's own record on a switch, and damaged or odd-sized
// files.
#include "machines/edition/Nimbrecht/VideoSlotNimbrecht.h"

#include "machines/edition/Nimbrecht/NimbrechtLedger.h"
#include "machines/edition/Nimbrecht/NimbrechtProbe.h"
#include "machines/edition/Nimbrecht/NimbrechtStageFrames.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

// Every record buffer in these tests has this length. The last field, the 8-byte free-spin total
// at offset 104, ends exactly at byte 112.
constexpr int Size = 112;

// The buffer starts zeroed and the count ReadStats returns is not looked at, so a read that fills
// nothing shows up as zeros in the caller's expectations rather than as an error here.
std::vector<uint8_t> ReadRecord(HeadlessMachineDriver& driver, bool dreamWorld) {
    std::vector<uint8_t> record(Size, 0);
    driver.Stats().ReadStats(VideoSlotNimbrecht::GameId, driver.PlayerId(), record.data(), Size, dreamWorld);
    return record;
}

} // namespace

TEST(VideoSlotNimbrechtRecordTest, StartUpRegistersTheMachineWithTheOneFeatureMergeAndTheFreeSpinPage) {
    ExpectRegisteredAtStartUp(VideoSlotNimbrecht::GameId, &MergeOneFeatureStats, &BuildFreeSpinStatsPage);
    EXPECT_EQ(GetStatsRecordSize(VideoSlotNimbrecht::GameId), Size);
    // The page prints the free-spin block after the common rows.
    std::vector<uint8_t> record(Size, 0);
    Put32(record, 88, 4);
    // Both amounts are too large for 32 bits: 3000000000 is past the signed limit of 2147483647
    // and 6000000002 past the unsigned limit of 4294967295. A page that cut either field to 32
    // bits would print another number.
    Put64(record, 96, 3000000000LL);
    Put64(record, 104, 6000000002LL);
    StatsPageLines lines;
    BuildFreeSpinStatsPage(record.data(), &lines, 1.0f, 1.0f, 1.0f, 1.0f);
    const std::vector<std::string> rows = lines.Texts();
    // This has to stop the test, because rows.end() - 4 below would point before the first row if
    // there were fewer than four. Counting from the end keeps the test independent of how many
    // common rows come first.
    ASSERT_GE(rows.size(), 4u);
    const std::vector<std::string> block(rows.end() - 4, rows.end());
    EXPECT_EQ(block[0], "Free Spin Rounds:\t4");
    EXPECT_EQ(block[2], "Largest Free Spin Win:\t3000000000");
    EXPECT_EQ(block[3], "Total Free Spin Winnings:\t6000000002");
}

TEST(VideoSlotNimbrechtRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    // The respins are drawn stage by stage (NimbrechtStageFrames)
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> stored(Size, 0);
    Put32(stored, 0, 40);   // spins
    Put32(stored, 64, 3);   // denomination index
    Put64(stored, 72, 500); // credits won
    stored[80] = 6;         // free-spin rounds
    stored[81] = 11;        // respin rounds
    // Nonzero patterns, so a merge that cleared or rebuilt these bytes would be noticed.
    stored[82] = 0xA5;      // kept as stored
    stored[83] = 0x5A;
    stored[84] = 9;           // the engine's extra byte
    Put32(stored, 88, 2);     // free-spin rounds of the block
    Put64(stored, 96, 900);   // largest
    Put64(stored, 104, 1000); // total
    // The record must be on disk before the machine loads: the denomination and the two counters
    // checked after Load come from it.
    ASSERT_EQ(driver.Stats().WriteStats(VideoSlotNimbrecht::GameId, driver.PlayerId(), stored.data(), Size, false), 1);
    auto* m = driver.Start<NimbrechtProbe>();
    NimbrechtStageFrames frames(driver, m);
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->BonusRounds(), 6);
    EXPECT_EQ(m->GetRespinRounds(), 11);
    ASSERT_TRUE(driver.Insert("20"));
    // One free-spin round of 1,200 credits (its starting spin showed no Special, so nothing is held
    // for a reveal) and one respin round.
    NimbrechtProbe::Window w{};
    for (auto& row : w)
        row = {0, 1, 3, 5, 6};
    m->SetWindow(w);
    // The total is set by hand and the round's end called directly, so no free spin is played.
    // Stored and session values then merge as 6 + 1 = 7 rounds in byte 80, 2 + 1 = 3 in the block,
    // a largest round of 1200 over 900, and a total of 1000 + 1200 = 2200.
    m->SetFreeSpinTotal(1200);
    m->OnFreeSpinsEnded();
    ASSERT_FALSE(m->HasPendingFreeSpinWin());
    m->SetFreeSpinTotal(0);
    m->SetBetAndLines(1, 40);
    // Symbol 9 in the first column of all four rows fills reel 1 with Specials, which starts the
    // respins once the reels stop and takes byte 81 from 11 to 12.
    for (auto& row : w)
        row = {9, 0, 3, 5, 6};
    m->SetWindow(w);
    m->ReelsStoppedOnWindow();
    // The respins change the window, so the ledger can be worked only after they have run to their
    // end.
    ASSERT_TRUE(frames.WaitForIdle());
    // The respins' lines, worked by hand from the window they ended on.
    const int64_t won = NimbrechtLedger::WindowPay(m->GetWindow(), 1);
    // Leaving writes the session into the stored record, so the file is read after it, while
    // anything needed from the machine has to be taken before it.
    driver.Leave();
    const std::vector<uint8_t> record = ReadRecord(driver, false);
    EXPECT_EQ(Get32(record, 64), 3u);
    EXPECT_EQ(record[80], 7);
    EXPECT_EQ(record[81], 12);
    EXPECT_EQ(record[82], 0xA5);
    EXPECT_EQ(record[83], 0x5A);
    EXPECT_EQ(record[84], 9);
    EXPECT_EQ(Get32(record, 88), 3u);
    EXPECT_EQ(Get32(record, 92), 0u) << "reserved";
    EXPECT_EQ(Get64(record, 96), 1200u);
    EXPECT_EQ(Get64(record, 104), 2200u);
    // The 1,200 free-spin credits set by hand do not appear in this field; they show only in the
    // free-spin block.
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 72)), 500 + won) << "the stored credits won and the respins' lines";
}

TEST(VideoSlotNimbrechtRecordTest, AWorldSwitchRestoresThatWorldsDenominationAndCounters) {
    HeadlessMachineDriver driver;
    // The two worlds differ in every field checked, 7, 30 and 26 against 2, 4 and 1, so a value
    // carried over from the other world cannot pass.
    for (bool dream : {false, true}) {
        std::vector<uint8_t> stored(Size, 0);
        Put32(stored, 64, dream ? 7 : 2);
        stored[80] = dream ? 30 : 4;
        stored[81] = dream ? 26 : 1;
        ASSERT_EQ(driver.Stats().WriteStats(VideoSlotNimbrecht::GameId, driver.PlayerId(), stored.data(), Size, dream),
                  1);
    }
    auto* m = driver.Start<NimbrechtProbe>();
    ASSERT_TRUE(driver.Load());
    // Three passes visit the starting world, the other one, and the starting world again, which
    // shows that its values survive a switch away and back. The world is read from the machine, so
    // the test does not depend on which one it starts in.
    for (int i = 0; i < 3; ++i) {
        const bool dream = m->GetMoneyWorld() == DreamWorld;
        SCOPED_TRACE(dream ? "Dream World" : "Real World");
        EXPECT_EQ(m->GetDenominationIndex(), dream ? 7 : 2);
        EXPECT_EQ(m->GetRequestedDenomination(), dream ? 7 : 2);
        EXPECT_EQ(m->BonusRounds(), dream ? 30 : 4);
        EXPECT_EQ(m->GetRespinRounds(), dream ? 26 : 1);
        m->DoCommand(CommandSwitchMoneyWorld);
        // Here dream still holds the world before the command. Without a real switch the next pass
        // would check the same record again and prove nothing.
        ASSERT_NE(m->GetMoneyWorld() == DreamWorld, dream);
    }
}

TEST(VideoSlotNimbrechtRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<NimbrechtProbe>(VideoSlotNimbrecht::GameId, Size, 2690u, 88,
                                                   [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
                                                       std::vector<uint8_t> page = c.bytes;
                                                       // The page builder gets only a pointer and no
                                                       // length, so a record of odd size is cut or padded
                                                       // with zeros to the full 112 bytes before it is
                                                       // read.
                                                       page.resize(Size, 0);
                                                       StatsPageLines lines;
                                                       BuildFreeSpinStatsPage(page.data(), &lines, 1, 1, 1, 1);
                                                       EXPECT_FALSE(lines.Texts().empty());
                                                       // A bad denomination must not cost the player the
                                                       // rest of the record: the round counter and the
                                                       // free-spin total are still expected in what is
                                                       // written back.
                                                       if (c.badDenomination) {
                                                           EXPECT_EQ(written[80], 7);
                                                           EXPECT_EQ(Get64(written, 104), 1234u);
                                                       }
                                                   });
}
