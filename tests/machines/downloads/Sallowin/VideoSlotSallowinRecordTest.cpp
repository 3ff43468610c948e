// The Sallowin machine's 136-byte statistics record through the real store: its page (the tour's
// block, then the publicity award's), the registration of game 110 with the two-feature merge, three
// tours of 150, 0 and 600 credits, the denomination of each money world, and damaged, short and
// long files.
#include "machines/downloads/Sallowin/VideoSlotSallowin.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"
#include "support/StatsPageTail.h"
#include "tests/machines/downloads/Sallowin/SallowinProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int GameId = 110;
// The last field read below is the 8-byte publicity total at offset 128, so the record ends at 128
// + 8 = 136.
constexpr int Size = 136;
// Real World stops whose window pays nothing and holds no feature symbol:
//   Sailor Fireman Jock Strevan Cop / Skater Farmhand Ace Cop Farmhand / Skater Strevan Skater Sailor Jock.
const std::array<int, 5> QuietStops{1, 37, 45, 63, 60};

// Runs the machine's own page builder on the raw bytes and keeps the rows that follow the common
// ones, so a test can compare the feature rows alone.
std::vector<std::string> Page(const std::vector<uint8_t>& record) {
    return StatsPageTail(&VideoSlotSallowin::BuildStatsPage, record);
}

} // namespace

TEST(VideoSlotSallowinRecordTest, StartUpRegistersTheMachineTheTwoFeatureMergeAndItsPage) {
    ExpectRegisteredAtStartUp(GameId, &MergeTwoFeatureStats, &VideoSlotSallowin::BuildStatsPage);
    // The size is compared with the number typed here and with the machine's own constant, so
    // changing either the registration or the class alone fails.
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(GetStatsRecordSize(GameId), VideoSlotSallowin::StatsRecordSize);
}

TEST(VideoSlotSallowinRecordTest, ThePageShowsBothBlocksAfterTheCommonRows) {
    std::vector<uint8_t> record(Size, 0);
    // With no rounds played the averages must read 0, which means the page may not divide by the
    // round count unchecked.
    EXPECT_EQ(Page(record), (std::vector<std::string>{" ", "Bonus Rounds:\t0", "Average Bonus Win:\t0",
                                                      "Largest Bonus Win:\t0", "Total Bonus Winnings:\t0", " ",
                                                      "Publicity Rounds:\t0", "Average Publicity Win:\t0",
                                                      "Largest Publicity Win:\t0", "Total Publicity Winnings:\t0"}));
    // Bonus block: rounds at 88, largest win at 96, total at 104. The average is not stored but
    // worked out for the page, 750 / 3 = 250.
    Put32(record, 88, 3);
    Put32(record, 92, 0xFFFFFFFFu); // the spare words are not read
    Put64(record, 96, 600);
    Put64(record, 104, 750);
    Put32(record, 112, 2);
    Put32(record, 116, 0xFFFFFFFFu);
    // Both publicity amounts are too large for 32 bits, so a narrowed read would show. The odd
    // total also fixes the rounding: 7000000001 / 2 is shown as 3500000000, the half dropped.
    Put64(record, 120, 5000000000LL);
    Put64(record, 128, 7000000001LL);
    EXPECT_EQ(Page(record),
              (std::vector<std::string>{" ", "Bonus Rounds:\t3", "Average Bonus Win:\t250", "Largest Bonus Win:\t600",
                                        "Total Bonus Winnings:\t750", " ", "Publicity Rounds:\t2",
                                        "Average Publicity Win:\t3500000000", "Largest Publicity Win:\t5000000000",
                                        "Total Publicity Winnings:\t7000000001"}));
}

// Three tours through the machine's own round recording, one per session, each merged into the
// stored record by the store: rounds 3, largest 600, total 750, average 250, byte for byte.
TEST(VideoSlotSallowinRecordTest, ToursOf150And0And600AreStoredByteForByte) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    // The tour of 0 matters as much as the others: it must still count as a round, or the average
    // would be 750 / 2 = 375 instead of 250.
    for (int64_t win : {150, 0, 600}) {
        ASSERT_TRUE(driver.Insert("5"));
        m->SetBetAndLines(1, 20);
        m->EnterTour();
        // A window without pays or feature symbols keeps line wins and a publicity award out of
        // the session, so the tour's win is the only feature win to record.
        m->ShowStops(QuietStops);
        // The state is set after EnterTour, which starts the feature and would otherwise overwrite
        // it. The click sent by Release is then handled as the one that closes the tour.
        m->SetState(VideoSlotSallowin::TourComplete);
        // The tour's win as the tickets brought it in.
        m->SetBonusGameTotal(win);
        m->Release();
        ASSERT_TRUE(driver.WaitForIdle());
        ASSERT_TRUE(driver.CashOut());
    }
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
    EXPECT_EQ(Get32(record, 88), 3u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(Get64(record, 96), 600u);
    EXPECT_EQ(Get64(record, 104), 750u);
    // The publicity block must stay zero: a tour may not touch the other feature's fields.
    EXPECT_EQ(Get32(record, 112), 0u);
    EXPECT_EQ(Get64(record, 120), 0u);
    EXPECT_EQ(Get64(record, 128), 0u);
    const std::vector<std::string> page = Page(record);
    EXPECT_EQ(page.at(1), "Bonus Rounds:\t3");
    EXPECT_EQ(page.at(2), "Average Bonus Win:\t250");
    EXPECT_EQ(page.at(3), "Largest Bonus Win:\t600");
    EXPECT_EQ(page.at(4), "Total Bonus Winnings:\t750");
}

TEST(VideoSlotSallowinRecordTest, EachMoneyWorldKeepsItsOwnDenomination) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> real(Size, 0);
    std::vector<uint8_t> dream(Size, 0);
    // Offset 64 holds the denomination index. The two worlds get different values, 2 and 5, so a
    // record read from the wrong world cannot pass.
    Put32(real, 64, 2);
    Put32(dream, 64, 5);
    // The last argument picks the money world, false for real and true for dream. Both records are
    // written before the machine starts, because it takes its denomination from the store as it
    // loads.
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), real.data(), Size, false), 1);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), dream.data(), Size, true), 1);
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 2);
    EXPECT_EQ(m->GetRequestedDenomination(), 2);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetDenominationIndex(), 5);
    EXPECT_EQ(m->GetRequestedDenomination(), 5);
}

TEST(VideoSlotSallowinRecordTest, AMissingFileGivesZerosAndDenominationZero) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 0);
    std::vector<uint8_t> record(Size, 0xAB);
    // A read that finds no record returns 0, where a successful one returns the number of bytes.
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), 0);
}

TEST(VideoSlotSallowinRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<SallowinProbe>(GameId, Size, 110110u, 88,
                                                  [](const DamagedRecordCase& c, const std::vector<uint8_t>&) {
                                                      std::vector<uint8_t> page = c.bytes;
                                                      // The page builder reads at fixed offsets up to byte
                                                      // 136, so a short record is padded with zeros and a
                                                      // long one cut before it is shown.
                                                      page.resize(Size, 0);
                                                      EXPECT_FALSE(Page(page).empty());
                                                  });
}

// Files of 0 and 400 bytes, a denomination index of 64 and records of random bytes: the machine
// loads, plays and writes a whole record back with its denomination in range.
TEST(VideoSlotSallowinRecordTest, EmptyLongAndOutOfRangeRecordsLoadSafely) {
    // The fixed seed gives the same random records on every run, so a failure can be repeated.
    std::mt19937 gen(33u);
    std::vector<std::vector<uint8_t>> files;
    files.push_back({});
    files.push_back(std::vector<uint8_t>(400, 0x5A));
    std::vector<uint8_t> denomination(Size, 0);
    // The value 64 lies far outside the indices 0 to 11 accepted below. The bonus fields beside it
    // are sound, to show that one bad field does not cost the rest.
    Put32(denomination, 64, 64);
    Put32(denomination, 88, 5);
    Put64(denomination, 104, 1234);
    files.push_back(denomination);
    for (int i = 0; i < 3; ++i) {
        std::vector<uint8_t> random(Size);
        for (uint8_t& b : random)
            b = static_cast<uint8_t>(gen());
        files.push_back(random);
    }
    for (size_t f = 0; f < files.size(); ++f) {
        SCOPED_TRACE(f);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        // The empty entry is not written, so in that round the machine starts with nothing stored.
        if (!files[f].empty()) {
            ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), files[f].data(),
                                                static_cast<int>(files[f].size()), false),
                      1);
        }
        auto* m = driver.Start<SallowinProbe>();
        ASSERT_TRUE(driver.Load());
        EXPECT_GE(m->GetDenominationIndex(), 0);
        EXPECT_LE(m->GetDenominationIndex(), 11);
        // An index out of range falls back to 0; it is not clamped to the nearest end, which would
        // give 11.
        if (f == 2) {
            EXPECT_EQ(m->GetDenominationIndex(), 0);
        }
        ASSERT_TRUE(driver.Insert("5"));
        ASSERT_TRUE(driver.MaxBet());
        ASSERT_TRUE(driver.WaitForIdle());
        driver.Leave();
        std::vector<uint8_t> back(Size, 0);
        // Whatever length was stored before, even 400 bytes, the record written on leaving has the
        // full 136.
        ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), back.data(), Size, false), Size);
        const int32_t index = static_cast<int32_t>(Get32(back, 64));
        EXPECT_GE(index, 0);
        EXPECT_LE(index, 11);
        // The earlier 5 rounds and 1234 credits come back unchanged, so the bad denomination was
        // mended without wiping the record. This counts on the one spin played here opening no
        // tour, as a tour would add to both.
        if (f == 2) {
            EXPECT_EQ(Get32(back, 88), 5u);
            EXPECT_EQ(Get64(back, 104), 1234u);
        }
    }
}
