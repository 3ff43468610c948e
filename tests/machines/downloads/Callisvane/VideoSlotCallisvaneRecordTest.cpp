// The Callisvane machine's 136-byte statistics record through the real store: the table's row,
// the machine made at start-up with the two-feature merge and its page, its page (the Raven block at 88, then the Pit
// block at 112; averages by 64-bit division, "0" with no rounds), bonus games recorded in the block of their kind and
// merged byte for byte, the denomination of each money world, and damaged, short, long and out-of-range files.
#include "machines/downloads/Callisvane/VideoSlotCallisvane.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StatsPageTail.h"
#include "tests/machines/downloads/Callisvane/CallisvaneProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

using CallisvaneTesting::CallisvaneProbe;
using CallisvaneTesting::GameId;
using namespace LittleEndian;

namespace {

// Checks how bonus wins travel from play into the stored statistics record and from there onto the
// machine's page. The tests work on raw bytes: they either put values at fixed offsets or play
// bonus games through the probe, then compare the bytes or the page rows built from them. A
// session's figures are read from the probe during play, the merged figures from the store only
// after the driver has left the machine. The later tests start from missing or malformed records
// and check that loading still gives a usable denomination.
constexpr int Size = CallisvaneTesting::RecordSize;

std::vector<std::string> CallisvanePage(const std::vector<uint8_t>& record) {
    return StatsPageTail(&VideoSlotCallisvane::BuildStatsPage, record);
}

// A bonus game of the kind closed with its win as it grew (the trigger spin's window pays nothing).
void PlayBonusGame(CallisvaneProbe& probe, int kind, int64_t win) {
    // Callers load the machine, insert money and set the bet first, and wait for idle afterwards,
    // because the figures are read only once the game has closed.
    CallisvaneProbe* m = &probe;
    m->ShowStops(CallisvaneTesting::QuietStops);
    m->EnterBonus(kind, 0);
    // The game is put straight into the last state of its own kind, so no rounds of it are played
    // and the win is exactly the one passed in. The state must match the kind given to EnterBonus.
    m->SetBonusState(kind == VideoSlotCallisvane::BonusPit ? VideoSlotCallisvane::PitEnd
                                                           : VideoSlotCallisvane::RavenEnd);
    m->SetBonusTotal(win);
    m->Release();
}

} // namespace

TEST(VideoSlotCallisvaneRecordTest, TheTablesRowIs136BytesWithTheTwoFeatureMerge) {
    ExpectTableRecordRow<CallisvaneProbe>(GameId, Size, &MergeTwoFeatureStats, nullptr);
    // The row above is checked against the test's own size constant; this ties the class's
    // constant to the table too, so changing one without the other fails here.
    EXPECT_EQ(GetStatsRecordSize(GameId), VideoSlotCallisvane::StatsRecordSize);
}

TEST(VideoSlotCallisvaneRecordTest, StartUpMakesTheMachineWithTheTwoFeatureMergeAndItsOwnPage) {
    ExpectMachineMadeAtStartUp<VideoSlotCallisvane>(GameId, &MergeTwoFeatureStats, &VideoSlotCallisvane::BuildStatsPage,
                                                    [](VideoSlotCallisvane& m) {
                                                        EXPECT_EQ(m.GetMachineName(), "VideoSlotCallisvane");
                                                        EXPECT_EQ(m.GetMaxLines(), 25);
                                                    });
}

TEST(VideoSlotCallisvaneRecordTest, ThePageShowsTheRavenAndPitBlocksAfterTheCommonRows) {
    // An all-zero record has no rounds in either block, so both averages must come out as 0
    // without a division by the round count.
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(CallisvanePage(record),
              (std::vector<std::string>{" ", "Raven Bonus Rounds:\t0", "Average Raven Bonus Win:\t0",
                                        "Largest Raven Bonus Win:\t0", "Total Raven Bonus Winnings:\t0", " ",
                                        "Pit Bonus Rounds:\t0", "Average Pit Bonus Win:\t0",
                                        "Largest Pit Bonus Win:\t0", "Total Pit Bonus Winnings:\t0"}));
    // Each block is 24 bytes: a 32-bit round count, a reserved word, then the 64-bit largest win
    // and 64-bit total. Raven's fields are at 88, 92, 96 and 104, and Pit's are the same plus 24.
    // The Raven average drops its fraction: 1001 / 2 gives 500.
    Put32(record, 88, 2);
    Put32(record, 92, 0xFFFFFFFFu); // the reserved words are not read
    Put64(record, 96, 900);
    Put64(record, 104, 1001);
    Put32(record, 112, 3);
    Put32(record, 116, 0xFFFFFFFFu);
    // The Pit figures do not fit in 32 bits, so a narrowed read or division would show. 7000000001
    // / 3 gives 2333333333, which is itself above the signed 32-bit maximum of 2147483647.
    Put64(record, 120, 5000000000LL);
    Put64(record, 128, 7000000001LL);
    EXPECT_EQ(
        CallisvanePage(record),
        (std::vector<std::string>{" ", "Raven Bonus Rounds:\t2", "Average Raven Bonus Win:\t500",
                                  "Largest Raven Bonus Win:\t900", "Total Raven Bonus Winnings:\t1001", " ",
                                  "Pit Bonus Rounds:\t3", "Average Pit Bonus Win:\t2333333333",
                                  "Largest Pit Bonus Win:\t5000000000", "Total Pit Bonus Winnings:\t7000000001"}));
}

// Raven games of 150 and 600 and a Pit game of 35 in one session, a Pit game of 80 in a second:
// merged by the store into Raven 2 / 600 / 750 at 88 and Pit 2 / 80 / 115 at 112, byte for byte.
TEST(VideoSlotCallisvaneRecordTest, BonusGamesAreRecordedInTheBlockOfTheirKindAndMergedByteForByte) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CallisvaneProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(1, 25);
    PlayBonusGame(*m, VideoSlotCallisvane::BonusRaven, 150);
    ASSERT_TRUE(driver.WaitForIdle());
    PlayBonusGame(*m, VideoSlotCallisvane::BonusRaven, 600);
    ASSERT_TRUE(driver.WaitForIdle());
    PlayBonusGame(*m, VideoSlotCallisvane::BonusPit, 35);
    ASSERT_TRUE(driver.WaitForIdle());
    // Taken before the cash-out, so it holds the first session alone: Raven has 2 games, largest
    // 600, total 150 + 600 = 750, while Pit has its single game of 35 as both largest and total.
    std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_EQ(session.size(), static_cast<size_t>(Size));
    EXPECT_EQ(Get32(session, 88), 2u);
    EXPECT_EQ(Get64(session, 96), 600u);
    EXPECT_EQ(Get64(session, 104), 750u);
    EXPECT_EQ(Get32(session, 112), 1u);
    EXPECT_EQ(Get64(session, 120), 35u);
    EXPECT_EQ(Get64(session, 128), 35u);
    // Cashing out ends the first session and the next insert begins another, so the Pit game of 80
    // reaches the store as a separate record to merge.
    ASSERT_TRUE(driver.CashOut());
    ASSERT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(1, 25);
    PlayBonusGame(*m, VideoSlotCallisvane::BonusPit, 80);
    ASSERT_TRUE(driver.WaitForIdle());
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
    // Merging adds counts and totals but keeps the greater largest win: Pit becomes 1 + 1 = 2
    // games, max(35, 80) = 80 and 35 + 80 = 115. Raven had no game in the second session and must
    // stay as it was.
    EXPECT_EQ(Get32(record, 88), 2u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(Get64(record, 96), 600u);
    EXPECT_EQ(Get64(record, 104), 750u);
    EXPECT_EQ(Get32(record, 112), 2u);
    EXPECT_EQ(Get32(record, 116), 0u);
    EXPECT_EQ(Get64(record, 120), 80u);
    EXPECT_EQ(Get64(record, 128), 115u);
    const std::vector<std::string> page = CallisvanePage(record);
    // Rows 0 and 5 are the blank separators, so the averages are rows 2 and 7: 750 / 2 = 375, and
    // 115 / 2 = 57 with the half dropped.
    EXPECT_EQ(page.at(2), "Average Raven Bonus Win:\t375");
    EXPECT_EQ(page.at(7), "Average Pit Bonus Win:\t57");
}

TEST(VideoSlotCallisvaneRecordTest, EachMoneyWorldBringsItsOwnDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<CallisvaneProbe>(GameId, Size, [](CallisvaneProbe& m, bool dream) {
        // Stop 15 of the first reel holds a different symbol in each world, so this one stop tells
        // which strip set is loaded.
        EXPECT_EQ(m.GetReelStrip(0, 15),
                  dream ? VideoSlotCallisvaneTables::SymbolWild : VideoSlotCallisvaneTables::SymbolPumpkin);
    });
}

TEST(VideoSlotCallisvaneRecordTest, AGameInTheDreamWorldIsRecordedInThatWorldsRecordOnly) {
    // The 420 given to the helper is the win the callback plays, so the two must be changed
    // together.
    ExpectARoundRecordedInItsWorldOnly<CallisvaneProbe>(GameId, Size, 420,
                                                        [](HeadlessMachineDriver& driver, CallisvaneProbe& m) {
                                                            ASSERT_TRUE(driver.Insert("5"));
                                                            m.SetBetAndLines(1, 25);
                                                            PlayBonusGame(m, VideoSlotCallisvane::BonusRaven, 420);
                                                            ASSERT_TRUE(driver.WaitForIdle());
                                                        });
}

TEST(VideoSlotCallisvaneRecordTest, AMissingFileGivesDenominationZero) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CallisvaneProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 0);
    EXPECT_EQ(m->GetRequestedDenomination(), 0);
    std::vector<uint8_t> record(Size, 0xAB);
    // Loading alone must not create a record: the read still returns 0 bytes after Load.
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), 0);
}

TEST(VideoSlotCallisvaneRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<CallisvaneProbe>(GameId, Size, 210210u, 88,
                                                    [](const DamagedRecordCase& c, const std::vector<uint8_t>&) {
                                                        std::vector<uint8_t> page = c.bytes;
                                                        // Damaged records may be shorter or longer than a
                                                        // whole one, so the copy is zero-padded or cut to
                                                        // the full size before the page builder reads its
                                                        // fixed offsets.
                                                        page.resize(Size, 0);
                                                        EXPECT_FALSE(CallisvanePage(page).empty());
                                                    });
}

// Files of 0 and 400 bytes, denomination indexes of 12 and -1 and records of random bytes: the
// machine loads at a denomination in range (0 for the bad indexes, the rest of the record kept),
// plays and writes a whole record back.
TEST(VideoSlotCallisvaneRecordTest, EmptyLongAndOutOfRangeRecordsLoadSafely) {
    // The fixed seed gives the same random records on every run, so a failure can be repeated.
    std::mt19937 gen(210u);
    std::vector<std::vector<uint8_t>> files;
    files.push_back({});
    files.push_back(std::vector<uint8_t>(400, 0x5A));
    // The valid indexes are 0 to 11, so 12 is the first one too high and -1 the first too low. The
    // -1 is stored as 0xFFFFFFFF and read back as signed.
    for (int32_t bad : {12, -1}) {
        std::vector<uint8_t> denomination(Size, 0);
        Put32(denomination, 64, static_cast<uint32_t>(bad));
        // These four values mark the rest of the record; they are looked for again after a round
        // has been played and stored, to show that only the bad index was replaced.
        Put32(denomination, 88, 5);
        Put64(denomination, 104, 1234);
        Put32(denomination, 112, 7);
        Put64(denomination, 128, 4321);
        files.push_back(denomination);
    }
    for (int i = 0; i < 3; ++i) {
        std::vector<uint8_t> random(Size);
        for (uint8_t& b : random)
            b = static_cast<uint8_t>(gen());
        files.push_back(random);
    }
    for (size_t f = 0; f < files.size(); ++f) {
        SCOPED_TRACE(f);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        // For the empty entry nothing is written at all, so that pass starts with no record in the
        // store. The others must be written before the machine starts, since Load reads them.
        if (!files[f].empty()) {
            ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), files[f].data(),
                                                static_cast<int>(files[f].size()), false),
                      1);
        }
        auto* m = driver.Start<CallisvaneProbe>();
        ASSERT_TRUE(driver.Load());
        EXPECT_GE(m->GetDenominationIndex(), 0);
        EXPECT_LE(m->GetDenominationIndex(), 11);
        // These positions follow the order of the push_back calls above: 0 is empty, 1 is the
        // 400-byte file, 2 and 3 have the bad indexes, 4 to 6 are random. Adding a file before
        // them means changing this test.
        const bool badIndex = f == 2 || f == 3;
        if (badIndex) {
            EXPECT_EQ(m->GetDenominationIndex(), 0);
        }
        ASSERT_TRUE(driver.Insert("5"));
        ASSERT_TRUE(driver.MaxBet());
        ASSERT_TRUE(driver.WaitForIdle());
        driver.Leave();
        std::vector<uint8_t> back(Size, 0);
        // Whatever length went in, exactly one full record must come back, including for the empty
        // and the 400-byte entries.
        ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), back.data(), Size, false), Size);
        const int32_t index = static_cast<int32_t>(Get32(back, 64));
        EXPECT_GE(index, 0);
        EXPECT_LE(index, 11);
        if (badIndex) {
            EXPECT_EQ(Get32(back, 88), 5u);
            EXPECT_EQ(Get64(back, 104), 1234u);
            EXPECT_EQ(Get32(back, 112), 7u);
            EXPECT_EQ(Get64(back, 128), 4321u);
        }
    }
}
