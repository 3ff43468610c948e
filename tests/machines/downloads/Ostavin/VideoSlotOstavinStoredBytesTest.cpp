// The Ostavin machine's stored record keeps the bytes at 80..84 it does not use: a session with a
// coffin pick and a bite bonus played through the machine's own screens is merged by the store into a
// record whose bytes 80..84 hold values of their own, and they come back as stored.
#include "machines/downloads/Ostavin/VideoSlotOstavin.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Ostavin/OstavinFlows.h"
#include "tests/machines/downloads/Ostavin/OstavinProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// Stored: 40 spins, denomination 3, 500 credits won, bytes 80..84 as 6, 11, 0xA5, 0x5A, 9, two coffin
// picks (largest 900, 1,000 in all) at 88 and one bite bonus of 50 at 112. A coffin pick of 339 and a
// bite bonus in the session, the denomination 4 asked for: the blocks take the rounds, spins and
// credits won add the session's, 64 holds 4 and bytes 80..87 are as stored.
TEST(VideoSlotOstavinStoredBytesTest, ASessionOfBothFeaturesKeepsBytes80To84AsStored) {
    using namespace LittleEndian;
    constexpr int RecordGameId = 257;
    constexpr int RecordSize = 136;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    std::vector<uint8_t> stored(RecordSize, 0);
    Put32(stored, 0, 40);
    Put32(stored, 64, 3);
    Put64(stored, 72, 500);
    const std::vector<uint8_t> counters = {6, 11, 0xA5, 0x5A, 9, 0, 0, 0};
    std::copy(counters.begin(), counters.end(), stored.begin() + 80);
    Put32(stored, 88, 2);
    Put64(stored, 96, 900);
    Put64(stored, 104, 1000);
    Put32(stored, 112, 1);
    Put64(stored, 120, 50);
    Put64(stored, 128, 50);
    ASSERT_EQ(driver.Stats().WriteStats(RecordGameId, driver.PlayerId(), stored.data(), RecordSize, false), 1);
    auto* m = driver.Start<OstavinProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    ASSERT_TRUE(OstavinFlows::PlayCoffinPick(driver, *m, {6, 12, 18, 25, 31}, 339));
    const int64_t bite = OstavinFlows::PlayBiteBonus(driver, *m, 1, 1);
    ASSERT_GE(bite, 0);
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_EQ(session.size(), static_cast<size_t>(RecordSize));
    m->SetRequestedDenomination(4);
    ASSERT_TRUE(driver.CashOut()); // the session ends here, merged into the stored record
    driver.Leave();
    std::vector<uint8_t> record(RecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(RecordGameId, driver.PlayerId(), record.data(), RecordSize, false), RecordSize);
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 80, record.begin() + 88), counters) << "bytes 80..87";
    EXPECT_EQ(Get32(record, 0), 40 + Get32(session, 0)) << "spins";
    EXPECT_EQ(Get32(record, 64), 4u) << "the denomination asked for";
    EXPECT_EQ(Get64(record, 72), 500 + Get64(session, 72)) << "credits won";
    EXPECT_EQ(Get32(record, 88), 3u);
    EXPECT_EQ(Get64(record, 96), 900u);
    EXPECT_EQ(Get64(record, 104), 1339u);
    EXPECT_EQ(Get32(record, 112), 2u);
    EXPECT_EQ(Get64(record, 120), static_cast<uint64_t>(std::max<int64_t>(bite, 50)));
    EXPECT_EQ(Get64(record, 128), static_cast<uint64_t>(50 + bite));
}
