// VideoSlotQuillon's 88-byte statistics record: the registration, the shared merge and the plain
// page of the statistics table, a session written byte for byte and merged into the stored record,
// the money worlds' own records, and damaged or odd-sized files.
#include "machines/downloads/Quillon/QuillonProbe.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsRecordLayouts.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"
#include "support/StatsPageTail.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

// Key for both the registration lookups and the reads and writes of the stored record. The size
// below has to match what GetStatsRecordSize returns for it, which the first test checks.
constexpr int GameId = 235;
constexpr int Size = 88;

// The buffer starts as 0xEE so that bytes the read leaves alone can't pass for zeros in a later
// check. A read that doesn't return 88 fails the test but still hands the buffer back. The dream
// flag picks which money world's record is read.
std::vector<uint8_t> Stored(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(Size, 0xEE);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, dream), Size);
    return record;
}

// One spin on stops whose window pays 66 credits a credit bet (every reel shows 3, 4, 5).
void PlaySixtySix(HeadlessMachineDriver& driver, QuillonProbe* m, int bet) {
    // The first number is the bet per line, so a spin stakes 25 times it: 50 credits at bet 2, 25
    // at bet 1.
    m->SetBetAndLines(bet, 25);
    // A stop is the strip position shown in the top row. The outer reels need stop 1 and the inner
    // ones stop 61 to show the same three symbols.
    m->ScriptStops({1, 61, 61, 61, 1});
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(driver.WaitForIdle());
}

} // namespace

TEST(VideoSlotQuillonRecordTest, StartUpRegistersTheMachineWithTheBaseOnlyMergeAndThePlainPage) {
    ExpectRegisteredAtStartUp(GameId, &MergeBaseOnlyStats, &BuildPlainStatsPage);
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    // The page is the common rows and nothing after them.
    std::vector<uint8_t> record(Size, 0);
    // The default record is laid down first and the spin count put over it, so the page is built
    // from a record with 12 spins rather than an empty one.
    SlotStatsRecord().ToBytes(record.data());
    Put32(record, 0, 12);
    EXPECT_TRUE(StatsPageTail(GetStatsPageFunction(GameId), record).empty());
}

TEST(VideoSlotQuillonRecordTest, ASessionIsWrittenByteForByteAndMergedIntoTheStoredRecord) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuillonProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    const int index = m->GetDenominationIndex();
    // The record keeps money in cents and wins in credits, so the expected money fields are
    // credits times this value.
    const int64_t cents = DenominationValues[index];
    PlaySixtySix(driver, m, 2); // bet 50, won 132
    ASSERT_TRUE(driver.CashOut());
    std::vector<uint8_t> record = Stored(driver);
    EXPECT_EQ(Get32(record, 0), 1u);                                 // spins with a bet
    EXPECT_EQ(Get64(record, 8), 132u);                               // largest win, credits
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 16)), 50 * cents);  // money bet
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 24)), 132 * cents); // money won
    EXPECT_EQ(Get32(record, 32), 1u);                                // winning spins
    EXPECT_EQ(Get32(record, 36), 0u);                                // losing spins
    // Offset 64 holds the denomination's index, not its value in cents.
    EXPECT_EQ(static_cast<int32_t>(Get32(record, 64)), index);
    EXPECT_EQ(Get64(record, 72), 132u); // credits won
    for (int at = 80; at < Size; ++at)
        EXPECT_EQ(record[static_cast<size_t>(at)], 0) << at << ": no bonus counter, no feature block";
    // A second session adds to the first.
    ASSERT_TRUE(driver.Insert("50"));
    // At bet 1 the spin stakes 25 and wins 66. The sums become 50 + 25 = 75 staked and 132 + 66 =
    // 198 won, while the largest win is a maximum and stays at 132.
    PlaySixtySix(driver, m, 1);
    ASSERT_TRUE(driver.CashOut());
    record = Stored(driver);
    EXPECT_EQ(Get32(record, 0), 2u);
    EXPECT_EQ(Get64(record, 8), 132u) << "the larger largest win stays";
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 16)), 75 * cents);
    EXPECT_EQ(Get64(record, 72), 198u);
    EXPECT_EQ(Get32(record, 32), 2u);
}

TEST(VideoSlotQuillonRecordTest, EachMoneyWorldKeepsItsOwnRecordAndDenomination) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> real(Size, 0), dream(Size, 0);
    // Only the denomination index differs between the two records. They are written before the
    // machine starts, so that the load finds them.
    Put32(real, 64, 3);
    Put32(dream, 64, 7);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), real.data(), Size, false), 1);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), dream.data(), Size, true), 1);
    auto* m = driver.Start<QuillonProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->GetRequestedDenomination(), 3);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetDenominationIndex(), 7);
    // This 7 is the passport symbol at position 15 of the first strip. It has nothing to do with
    // the denomination index 7 above.
    EXPECT_EQ(m->GetReelStrip(0, 15), 7) << "the same strips in both worlds";
}

TEST(VideoSlotQuillonRecordTest, DamagedAndOddSizedRecordsLoadSafelyAndAreWrittenWhole) {
    // The fixed seed gives the same bytes on each run, so a failing random case can be repeated.
    std::mt19937 gen(235);
    struct Case {
        std::string name;
        std::vector<uint8_t> bytes;
        int expectedIndex; // -1: any index in range
    };
    std::vector<Case> cases;
    for (int i = 0; i < 4; ++i) {
        std::vector<uint8_t> random(Size);
        for (uint8_t& b : random)
            b = static_cast<uint8_t>(gen());
        cases.push_back({"random bytes " + std::to_string(i), random, -1});
    }
    // Ten and sixty bytes both end before the denomination index at offset 64. The 300-byte file
    // runs past the 88 bytes and holds 0x01010101 there, far out of range.
    cases.push_back({"ten bytes", std::vector<uint8_t>(10, 0xFF), -1});
    cases.push_back({"sixty bytes", std::vector<uint8_t>(60, 0x7F), -1});
    cases.push_back({"300 bytes", std::vector<uint8_t>(300, 0x01), -1});
    // These are the values just outside the valid range 0 to 11, and both must load as index 0.
    // The -1 is stored as 0xFFFFFFFF.
    for (int32_t index : {12, -1}) {
        std::vector<uint8_t> record(Size, 0);
        Put32(record, 64, static_cast<uint32_t>(index));
        Put32(record, 0, 40);
        cases.push_back({"denomination " + std::to_string(index), record, 0});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        // The case's own length is passed, not Size, so the stored record really is short or long.
        ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), c.bytes.data(), static_cast<int>(c.bytes.size()),
                                            false),
                  1);
        auto* m = driver.Start<QuillonProbe>();
        m->SetPlaysItself(true);
        ASSERT_TRUE(driver.Load());
        EXPECT_GE(m->GetDenominationIndex(), 0);
        EXPECT_LT(m->GetDenominationIndex(), 12);
        if (c.expectedIndex >= 0) {
            EXPECT_EQ(m->GetDenominationIndex(), c.expectedIndex);
        }
        ASSERT_TRUE(driver.Insert("5"));
        ASSERT_TRUE(driver.MaxBet());
        // No stops are scripted here, so the checks below depend on no particular win.
        ASSERT_TRUE(driver.WaitForIdle());
        driver.Leave();
        // Stored expects a full 88 bytes back, so even the ten-byte file must have been replaced
        // by a whole record.
        std::vector<uint8_t> record = Stored(driver);
        // The cast to signed makes a stored 0xFFFFFFFF read as -1 and fail here.
        EXPECT_GE(static_cast<int32_t>(Get32(record, 64)), 0);
        EXPECT_LT(static_cast<int32_t>(Get32(record, 64)), 12);
        // True when the name begins with "denomination". Those cases start from a known count of
        // 40, and the one spin makes it 41.
        if (c.name.rfind("denomination", 0) == 0) {
            EXPECT_EQ(Get32(record, 0), 41u) << "the rest of the record is kept";
        }
    }
}
