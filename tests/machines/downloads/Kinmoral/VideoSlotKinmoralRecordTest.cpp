// The Kinmoral machine's 136-byte statistics record through the real store: the size from the layout
// table, the two-feature merge and the shared page of game 253 (the tiger shoot's block at 88, the
// hunt's at 112), both features stored byte for byte, the denomination of each money world, and
// damaged, short and long files.
#include "machines/downloads/Kinmoral/VideoSlotKinmoral.h"

#include "machines/shared/MachineStatsPages.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StatsPageTail.h"
#include "tests/machines/downloads/Kinmoral/KinmoralFlows.h"
#include "tests/machines/downloads/Kinmoral/KinmoralProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int KinmoralGameId = 253;
constexpr int KinmoralSize = 136;

std::vector<std::string> KinmoralPage(const std::vector<uint8_t>& record) {
    return StatsPageTail(&BuildKinmoralStatsPage, record);
}

} // namespace

TEST(VideoSlotKinmoralRecordTest, TheRecordSizeComesFromTheLayoutTable) {
    EXPECT_EQ(GetStatsRecordSize(KinmoralGameId), KinmoralSize);
    EXPECT_EQ(GetStatsRecordSize(KinmoralGameId), VideoSlotKinmoral::StatsRecordSize);
}

// Start-up builds the machine for 253 through the factory; its page is the shared one the game
// registers at start-up, its merge the table's two-feature merge.
TEST(VideoSlotKinmoralRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotKinmoral>(KinmoralGameId, &MergeTwoFeatureStats, &BuildKinmoralStatsPage);
}

TEST(VideoSlotKinmoralRecordTest, ThePageShowsTheTigerShootThenTheHunt) {
    using namespace LittleEndian;
    std::vector<uint8_t> record(KinmoralSize, 0);
    EXPECT_EQ(KinmoralPage(record),
              (std::vector<std::string>{" ", "Bonus Rounds:\t0", "Average Bonus Win:\t0", "Largest Bonus Win:\t0",
                                        "Total Bonus Winnings:\t0", " ", "In Game Bonus Rounds:\t0",
                                        "Average In Game Bonus Win:\t0", "Largest In Game Bonus Win:\t0",
                                        "Total In Game Bonus Winnings:\t0"}));
    Put32(record, 88, 4);
    Put64(record, 96, 900);
    Put64(record, 104, 1402);
    Put32(record, 112, 3);
    Put64(record, 120, 300);
    Put64(record, 128, 451);
    EXPECT_EQ(KinmoralPage(record),
              (std::vector<std::string>{" ", "Bonus Rounds:\t4", "Average Bonus Win:\t350", "Largest Bonus Win:\t900",
                                        "Total Bonus Winnings:\t1402", " ", "In Game Bonus Rounds:\t3",
                                        "Average In Game Bonus Win:\t150", "Largest In Game Bonus Win:\t300",
                                        "Total In Game Bonus Winnings:\t451"}));
}

// A tiger shoot and a hunt played through the machine in one session (both at once by the
// developer's insta-spin), merged into the stored record by the store; the blocks hold what the
// developer log says each paid, the reserved words stay 0, offset 64 holds the denomination.
TEST(VideoSlotKinmoralRecordTest, BothFeaturesAreStoredByteForByte) {
    using namespace LittleEndian;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    m->SetRequestedDenomination(m->GetDenominationIndex());
    // The developer's insta-spin plays each feature at once; it is switched off again before the
    // spin's count-up, which would otherwise go on to the next spin by itself.
    ASSERT_TRUE(KinmoralFlows::OpenShootBySpin(driver, *m));
    m->SetInstant(true);
    ASSERT_TRUE(KinmoralFlows::FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotKinmoral::StateNone; }));
    m->SetInstant(false);
    ASSERT_TRUE(driver.WaitForIdle());
    const int64_t shoot = m->GetBonusGameTotal();
    ASSERT_TRUE(KinmoralFlows::OpenHuntBySpin(driver, *m));
    m->SetInstant(true);
    ASSERT_TRUE(KinmoralFlows::FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotKinmoral::StateNone; }));
    m->SetInstant(false);
    ASSERT_TRUE(driver.WaitForIdle());
    const int64_t hunt = m->GetInGameBonusTotal();
    std::vector<std::string> paid;
    for (const std::string& line : driver.LogLines())
        if (line.find("paid") != std::string::npos && line.rfind("Dev Mode: Kinmoral", 0) == 0) paid.push_back(line);
    EXPECT_EQ(paid, (std::vector<std::string>{"Dev Mode: Kinmoral tiger shoot paid " + std::to_string(shoot),
                                              "Dev Mode: Kinmoral hunt paid " + std::to_string(hunt)}));
    const int denomination = m->GetDenominationIndex();
    driver.Leave();
    std::vector<uint8_t> record(KinmoralSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(KinmoralGameId, driver.PlayerId(), record.data(), KinmoralSize, false),
              KinmoralSize);
    EXPECT_EQ(Get32(record, 0), 2u);
    EXPECT_EQ(Get32(record, 64), static_cast<uint32_t>(denomination));
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 96)), shoot);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), shoot);
    EXPECT_EQ(Get32(record, 112), 1u);
    EXPECT_EQ(Get32(record, 116), 0u);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 120)), hunt);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 128)), hunt);
}

TEST(VideoSlotKinmoralRecordTest, EachMoneyWorldBringsItsOwnRecordAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<KinmoralProbe>(KinmoralGameId, KinmoralSize, [](KinmoralProbe& m, bool dream) {
        EXPECT_EQ(m.GetReelStrip(0, 21),
                  dream ? VideoSlotKinmoralTables::SymbolWild : VideoSlotKinmoralTables::SymbolHunter);
    });
}

// Records of random bytes and of the wrong lengths, denomination indexes 12 and -1: the machine
// loads (an index outside 0..11 opens at 0, the rest of the record kept), plays and writes a whole
// record back.
TEST(VideoSlotKinmoralRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<KinmoralProbe> with;
    with.shortSize = 88;
    with.moreCases.push_back({"no bytes", {}});
    with.moreCases.push_back({"200 bytes", std::vector<uint8_t>(200, 0x33)});
    with.check = [](const DamagedRecordCase&, const std::vector<uint8_t>& written) {
        EXPECT_EQ(written.size(), static_cast<size_t>(KinmoralSize));
        EXPECT_FALSE(KinmoralPage(written).empty());
    };
    ExpectDamagedRecordsLoadSafely<KinmoralProbe>(KinmoralGameId, KinmoralSize, 253253u, with);
}

// The machine counts no rounds of its own in the counter at offset 80: a stored 255 there (and the
// bytes after it) come back as they were after a round of each feature.
TEST(VideoSlotKinmoralRecordTest, TheCounterAtOffset80StaysAsStored) {
    using namespace LittleEndian;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    std::vector<uint8_t> stored(KinmoralSize, 0);
    Put32(stored, 80, 0x030201FFu);
    ASSERT_EQ(driver.Stats().WriteStats(KinmoralGameId, driver.PlayerId(), stored.data(), KinmoralSize, false), 1);
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    ASSERT_TRUE(KinmoralFlows::OpenShootBySpin(driver, *m));
    driver.Leave();
    std::vector<uint8_t> record(KinmoralSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(KinmoralGameId, driver.PlayerId(), record.data(), KinmoralSize, false),
              KinmoralSize);
    EXPECT_EQ(Get32(record, 80), 0x030201FFu);
    EXPECT_EQ(Get32(record, 88), 1u);
}
