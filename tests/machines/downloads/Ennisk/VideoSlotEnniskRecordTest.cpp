// The Ennisk machine's 112-byte statistics record through the real store: the shared one-feature
// merge and bonus page of its table row, two fishing bonuses of 600 and 300 credits written byte for
// byte and printed, each money world's own record, and damaged or odd-sized files.
#include "machines/downloads/Ennisk/VideoSlotEnnisk.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"
#include "tests/machines/downloads/Ennisk/EnniskProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int GameId = 249;
// The shown fields fill the end of this size: the bonus block starts at offset 88 and takes 24
// bytes, 88 + 24 = 112.
constexpr int Size = 112;

} // namespace

TEST(VideoSlotEnniskRecordTest, StartUpRegistersTheMachineWithTheSharedMergeAndBonusPage) {
    ExpectRegisteredAtStartUp(GameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
}

// Takes two bonus rounds through the whole path: recorded on the machine, stored when the player
// leaves, read back as raw bytes, then printed by the page builder.
TEST(VideoSlotEnniskRecordTest, BonusesOf600And300GiveTwoRounds600Largest900TotalAnd450Average) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<EnniskProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->RecordRound(600);
    m->RecordRound(300);
    // The session ends before the record is read, so the bytes compared are what the store holds,
    // not the machine's live state.
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    // The last argument picks the money world: false for the Real World, true for the Dream World.
    // The result is the byte count, so a short record stops the test here.
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
    // Rounds 2, reserved 0, largest 600 (0x258), total 900 (0x384).
    const std::vector<uint8_t> block(record.begin() + 88, record.end());
    // Little endian: a 4-byte round count at 88, 4 reserved bytes, the 8-byte largest win at 96
    // and the 8-byte total at 104. 600 is 0x258 and is stored as 58 02.
    const std::vector<uint8_t> expected = {2, 0, 0, 0, 0,    0,    0, 0, 0x58, 0x02, 0, 0,
                                           0, 0, 0, 0, 0x84, 0x03, 0, 0, 0,    0,    0, 0};
    EXPECT_EQ(block, expected);
    EXPECT_EQ(Get32(record, 64), 0u) << "the denomination index";
    StatsPageLines lines;
    BuildBonusStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    // The last five lines are cut off next, and stepping back five from the end of a shorter list
    // would be undefined.
    ASSERT_GE(texts.size(), 5u);
    const std::vector<std::string> tail(texts.end() - 5, texts.end());
    // The average is not stored. The page derives it from the block as 900 / 2 = 450.
    EXPECT_EQ(tail, (std::vector<std::string>{" ", "Bonus Rounds:\t2", "Average Bonus Win:\t450",
                                              "Largest Bonus Win:\t600", "Total Bonus Winnings:\t900"}));
}

// An all-zero record has no rounds to divide by, so the average must come out as 0.
TEST(VideoSlotEnniskRecordTest, WithoutBonusesThePageAveragesZero) {
    std::vector<uint8_t> record(Size, 0);
    StatsPageLines lines;
    BuildBonusStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    ASSERT_GE(texts.size(), 5u);
    // The page ends with average, largest and total, which puts the average third from the end.
    EXPECT_EQ(texts[texts.size() - 3], "Average Bonus Win:\t0");
}

// The two worlds get different denomination indices, 3 and 1, so a value taken from the wrong
// record shows at once.
TEST(VideoSlotEnniskRecordTest, ASwitchOfWorldLoadsTheOtherWorldsRecordAndStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    std::vector<uint8_t> dream(Size, 0);
    Put32(dream, 64, 3);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), dream.data(), Size, true), 1);
    std::vector<uint8_t> real(Size, 0);
    Put32(real, 64, 1);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), real.data(), Size, false), 1);
    auto* m = driver.Start<EnniskProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 1);
    EXPECT_EQ(m->GetReelStrip(0, 8), VideoSlotEnniskTables::SymbolBonus);
    // Nothing is loaded by hand after this call, so the switch itself has to bring in both the
    // record and the strips.
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->GetReelStrip(0, 8), VideoSlotEnniskTables::SymbolInGameLeft) << "the Dream World strips";
}

TEST(VideoSlotEnniskRecordTest, WithoutAStoredRecordTheDenominationIsTheFirst) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<EnniskProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 0);
}

// Random bytes, 10, 88 and 300 bytes, denomination 12 and -1 (the shared set).
TEST(VideoSlotEnniskRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<EnniskProbe>(GameId, Size, 2490u);
}

// The sizes and the index the issue names: an empty file, 88 and 400 bytes, and index 64.
TEST(VideoSlotEnniskRecordTest, EmptyShortLongAndIndex64RecordsLoadSafely) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // Only the denomination index is bad here. The 5 rounds and the total of 1234 are good values
    // that must outlive its correction.
    std::vector<uint8_t> index64(Size, 0);
    Put32(index64, 64, 64);
    Put32(index64, 88, 5);
    Put64(index64, 104, 1234);
    const std::vector<Case> cases = {{"0 bytes", {}},
                                     {"88 bytes", std::vector<uint8_t>(88, 0x11)},
                                     {"400 bytes", std::vector<uint8_t>(400, 0x22)},
                                     {"index 64", index64}};
    // Each case gets its own driver, so no record or machine state carries over from the case
    // before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), c.bytes.data(), static_cast<int>(c.bytes.size()),
                                            false),
                  1);
        auto* m = driver.Start<EnniskProbe>();
        ASSERT_TRUE(driver.Load());
        EXPECT_GE(m->GetDenominationIndex(), 0);
        // Valid indices run from 0 to 11. The 88-byte file reads 0x11111111 at offset 64, far
        // above that.
        EXPECT_LT(m->GetDenominationIndex(), 12);
        // An index out of range falls back to the first denomination; it is not clamped to 11.
        if (std::string(c.name) == "index 64") {
            EXPECT_EQ(m->GetDenominationIndex(), 0);
        }
        // One full spin on the loaded record, finished before the player leaves, shows that the
        // machine can play on and store again.
        ASSERT_TRUE(driver.Insert("5"));
        ASSERT_TRUE(driver.MaxBet());
        ASSERT_TRUE(driver.WaitForIdle());
        driver.Leave();
        std::vector<uint8_t> record(Size, 0);
        // Whatever size was written before, the stored record is back to 112 bytes.
        EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
        EXPECT_LT(Get32(record, 64), 12u);
        EXPECT_GE(Get32(record, 0), 1u) << "the spin was counted";
        if (std::string(c.name) == "index 64") {
            EXPECT_EQ(Get32(record, 88), 5u) << "the bonus block is kept";
            EXPECT_EQ(Get64(record, 104), 1234u);
        }
    }
}
