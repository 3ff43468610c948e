// The Orthelm machine's 112-byte statistics record: its own page and the one-feature merge
// registered for game 29, a session written and merged into the stored record, the denomination
// kept per money world, and damaged or odd-sized files.
#include "machines/downloads/Orthelm/VideoSlotOrthelm.h"

#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"
#include "support/StatsPageTail.h"
#include "tests/machines/downloads/Orthelm/OrthelmProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int GameId = 29;
// In bytes. The record buffers the tests fill or read back start as this many zeros, so a field
// not set explicitly reads as 0.
constexpr int Size = 112;

} // namespace

TEST(VideoSlotOrthelmRecordTest, StartUpRegistersTheMachineTheOneFeatureMergeAndItsPage) {
    ExpectRegisteredAtStartUp(GameId, &MergeOneFeatureStats, &VideoSlotOrthelm::BuildStatsPage);
    // Checked against the literal size and then the machine's own constant, so a change to either
    // the registered size or the constant fails here.
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(GetStatsRecordSize(GameId), VideoSlotOrthelm::StatsRecordSize);
}

TEST(VideoSlotOrthelmRecordTest, ThePageShowsTheBonusRoundsAfterTheCommonRows) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(StatsPageTail(&VideoSlotOrthelm::BuildStatsPage, record),
              (std::vector<std::string>{" ", "Number of Bonus Rounds:\t0", "Average Bonus Win:\t0",
                                        "Largest Bonus Win:\t0", "Total Bonus Winnings:\t0"}));
    // The count is at 88, the largest win at 96 and the total at 104. The average is not stored
    // but worked out: 7000000001 / 3 is cut down to 2333333333. Both amounts exceed 32 bits, so a
    // reader that took only the low word would show wrong figures.
    Put32(record, 88, 3);
    Put32(record, 92, 0xFFFFFFFFu); // the spare word is not read
    Put64(record, 96, 5000000000LL);
    Put64(record, 104, 7000000001LL);
    EXPECT_EQ(StatsPageTail(&VideoSlotOrthelm::BuildStatsPage, record),
              (std::vector<std::string>{" ", "Number of Bonus Rounds:\t3", "Average Bonus Win:\t2333333333",
                                        "Largest Bonus Win:\t5000000000", "Total Bonus Winnings:\t7000000001"}));
}

TEST(VideoSlotOrthelmRecordTest, ABonusRoundIsWrittenIntoTheRecordAndMergedIntoTheStoredOne) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    std::vector<uint8_t> stored(Size, 0);
    Put32(stored, 64, 3);
    Put32(stored, 88, 2);
    Put64(stored, 96, 900);
    Put64(stored, 104, 1000);
    // The record must be stored before Load, because the denomination index 3 expected below comes
    // from its word at 64.
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false), 1);
    auto* m = driver.Start<OrthelmProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->GetRequestedDenomination(), 3);
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 20);
    m->ShowStops({5, 5, 5, 5, 5});
    // Under the insta-spin the single frame below is enough to play the bonus out and list its
    // win.
    m->SetInstant(true);
    m->EnterBonusGame();
    driver.Frame();
    m->SetInstant(false);
    // Stays at -1 when no win line starts with the text, so the assertion below catches a missing
    // bonus as well as one that paid nothing.
    int64_t paid = -1;
    for (const WinRecord& w : m->GetWins())
        if (w.text.rfind("Bonus Paid:", 0) == 0) paid = w.amount;
    ASSERT_GT(paid, 0);
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
    // Each field merges by its own rule: the denomination stays 3 and is not summed, the rounds
    // add up (2 + 1), the largest win keeps the higher value and the totals add. A win of 50 would
    // leave 900 and 1050.
    EXPECT_EQ(Get32(record, 64), 3u);
    EXPECT_EQ(Get32(record, 88), 3u);
    EXPECT_EQ(Get64(record, 96), static_cast<uint64_t>(std::max<int64_t>(900, paid)));
    EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(1000 + paid));
}

TEST(VideoSlotOrthelmRecordTest, EachMoneyWorldKeepsItsOwnDenomination) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> real(Size, 0);
    std::vector<uint8_t> dream(Size, 0);
    // The two indices differ, so reading the wrong world's record shows up. The last argument of
    // WriteStats selects the world: false for real, true for dream.
    Put32(real, 64, 2);
    Put32(dream, 64, 5);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), real.data(), Size, false), 1);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), dream.data(), Size, true), 1);
    auto* m = driver.Start<OrthelmProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 2);
    // The machine starts in the real world; switching must replace both the current and the
    // requested index with the dream record's.
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetDenominationIndex(), 5);
    EXPECT_EQ(m->GetRequestedDenomination(), 5);
}

TEST(VideoSlotOrthelmRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<OrthelmProbe>(
        GameId, Size, 2929u, 88, [](const DamagedRecordCase& c, const std::vector<uint8_t>&) {
            std::vector<uint8_t> page = c.bytes;
            // The page is built from a full-size copy: a 40-byte case gains 72 zero bytes, and a
            // longer one is cut to 112.
            page.resize(Size, 0);
            EXPECT_FALSE(StatsPageTail(&VideoSlotOrthelm::BuildStatsPage, page).empty());
        });
}
