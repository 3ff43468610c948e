// The Wimbrel machine's 136-byte statistics record through the real store: its size in the layout
// table, its page (the pick's "Bonus" block at 88, the free spins' block at 112), rounds of each kind
// stored byte for byte, bytes 80..84 kept through the merge, the denomination of each money world, and
// damaged, short and long files.
#include "machines/downloads/Wimbrel/VideoSlotWimbrel.h"

#include "machines/shared/MachineStatsPages.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StatsPageTail.h"
#include "tests/machines/downloads/Wimbrel/WimbrelProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace LittleEndian;

using namespace WimbrelTesting;

namespace {

constexpr int GameId = 219;
constexpr int Size = 136;
// Stops whose window pays nothing and holds no Bonus, virus or wild in either world:
//   Fever Fever Ambulance Chills Sign / Chills Nurse Medicine Operation DoctorThink / Fever Ambulance
//   Sniffles Nurse Ambulance.
const std::array<int, 5> QuietStops{30, 16, 47, 60, 8};

std::vector<std::string> Page(const std::vector<uint8_t>& record) {
    return StatsPageTail(&VideoSlotWimbrel::BuildStatsPage, record);
}

} // namespace

TEST(VideoSlotWimbrelRecordTest, TheRecordSizeIsTheLayoutTables) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(GetStatsRecordSize(GameId), VideoSlotWimbrel::StatsRecordSize);
    EXPECT_EQ(VideoSlotWimbrel::PickBlockOffset, 88u);
    EXPECT_EQ(VideoSlotWimbrel::FreeSpinBlockOffset, 112u);
}

TEST(VideoSlotWimbrelRecordTest, ThePageShowsThePickThenTheFreeSpinBlockAfterTheCommonRows) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(Page(record), (std::vector<std::string>{" ", "Bonus Rounds:\t0", "Average Bonus Win:\t0",
                                                      "Largest Bonus Win:\t0", "Total Bonus Winnings:\t0", " ",
                                                      "Free Spin Rounds:\t0", "Average Free Spins Win:\t0",
                                                      "Largest Free Spins Win:\t0", "Total Free Spins Winnings:\t0"}));
    Put32(record, 88, 3);
    Put32(record, 92, 0xFFFFFFFFu); // the padding is not read
    Put64(record, 96, 600);
    Put64(record, 104, 751);
    Put32(record, 112, 2);
    Put32(record, 116, 0xFFFFFFFFu);
    Put64(record, 120, 5000000000LL);
    Put64(record, 128, 7000000001LL);
    EXPECT_EQ(Page(record),
              (std::vector<std::string>{" ", "Bonus Rounds:\t3", "Average Bonus Win:\t250", "Largest Bonus Win:\t600",
                                        "Total Bonus Winnings:\t751", " ", "Free Spin Rounds:\t2",
                                        "Average Free Spins Win:\t3500000000", "Largest Free Spins Win:\t5000000000",
                                        "Total Free Spins Winnings:\t7000000001"}));
}

// Picks through the machine's own summary click and free-spin rounds through their end, one session
// each, merged into the stored record by the store: picks of 150 and 0 credits go to the block at 88,
// rounds of 600 and 45 to the block at 112, byte for byte.
TEST(VideoSlotWimbrelRecordTest, RoundsOfEachKindAreStoredInTheirOwnBlockByteForByte) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    const WimbrelProbe::Window bonus{std::array<int, 5>{B, 10, 6, 2, 4}, std::array<int, 5>{2, 4, 9, B, 6},
                                     std::array<int, 5>{6, 9, 4, 6, B}};
    for (int64_t win : {int64_t{150}, int64_t{0}}) {
        ASSERT_TRUE(driver.Insert("5"));
        m->SetBetAndLines(1, 25);
        m->SetWindow(bonus);
        m->EnterPick();
        m->SetPickState(VideoSlotWimbrel::PickFinished);
        m->SetPickTotal(win);
        m->Release();
        ASSERT_TRUE(driver.WaitForIdle());
        ASSERT_TRUE(driver.CashOut());
    }
    for (int64_t win : {int64_t{600}, int64_t{45}}) {
        ASSERT_TRUE(driver.Insert("5"));
        m->SetFreeSpinTotal(win);
        m->RunFreeSpinsEnded();
        m->SetFreeSpinTotal(0);
        ASSERT_TRUE(driver.CashOut());
    }
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
    EXPECT_EQ(Get32(record, 88), 2u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(Get64(record, 96), 150u);
    EXPECT_EQ(Get64(record, 104), 150u);
    EXPECT_EQ(Get32(record, 112), 2u);
    EXPECT_EQ(Get32(record, 116), 0u);
    EXPECT_EQ(Get64(record, 120), 600u);
    EXPECT_EQ(Get64(record, 128), 645u);
    const std::vector<std::string> page = Page(record);
    EXPECT_EQ(page.at(2), "Average Bonus Win:\t75");
    EXPECT_EQ(page.at(7), "Average Free Spins Win:\t322");
}

TEST(VideoSlotWimbrelRecordTest, EachMoneyWorldKeepsItsOwnDenominationAndStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> real(Size, 0);
    std::vector<uint8_t> dream(Size, 0);
    Put32(real, 64, 3);
    Put32(dream, 64, 7);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), real.data(), Size, false), 1);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), dream.data(), Size, true), 1);
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->GetRequestedDenomination(), 3);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetDenominationIndex(), 7);
    EXPECT_EQ(m->GetRequestedDenomination(), 7);
    EXPECT_EQ(m->GetReelStrip(2, 14), VideoSlotWimbrelTables::SymbolWild);
}

TEST(VideoSlotWimbrelRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<WimbrelProbe> options;
    options.shortSize = 88;
    options.moreBadDenominations = {64, 11 + 1000};
    // A spin on quiet stops: no feature waits for a player.
    options.driver.developerMode = true;
    options.play = [](HeadlessMachineDriver& driver, WimbrelProbe& m) {
        ASSERT_TRUE(driver.Insert("5"));
        m.QueueStops(QuietStops);
        ASSERT_TRUE(driver.MaxBet());
        ASSERT_TRUE(driver.WaitForIdle());
    };
    AppendRandomByteCases(options.moreCases, {0, 88, 200}, 219u);
    options.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        std::vector<uint8_t> page = written;
        page.resize(Size, 0);
        EXPECT_EQ(Page(page).size(), 10u) << c.name;
        const int32_t index = static_cast<int32_t>(Get32(written, 64));
        EXPECT_GE(index, 0) << c.name;
        EXPECT_LE(index, 11) << c.name;
    };
    ExpectDamagedRecordsLoadSafely<WimbrelProbe>(GameId, Size, 219219u, options);
}

TEST(VideoSlotWimbrelRecordTest, ADenominationIndexOf64OpensAtZeroAndKeepsTheRest) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    std::vector<uint8_t> stored(Size, 0);
    Put32(stored, 64, 64);
    Put32(stored, 88, 5);
    Put64(stored, 104, 1234);
    Put32(stored, 112, 2);
    Put64(stored, 128, 99);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false), 1);
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 0);
    ASSERT_TRUE(driver.Insert("5"));
    m->QueueStops(QuietStops);
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_TRUE(driver.WaitForIdle());
    driver.Leave();
    std::vector<uint8_t> back(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), back.data(), Size, false), Size);
    EXPECT_EQ(Get32(back, 64), 0u);
    EXPECT_EQ(Get32(back, 88), 5u);
    EXPECT_EQ(Get64(back, 104), 1234u);
    EXPECT_EQ(Get32(back, 112), 2u);
    EXPECT_EQ(Get64(back, 128), 99u);
}

// Start-up builds the machine for 219 through the factory and registers the two-feature merge and the
// machine's own page (the pick, then the free spins).
TEST(VideoSlotWimbrelRecordTest, StartUpRegistersTheMachineWithTheTwoFeatureMergeAndItsPage) {
    ExpectMachineMadeAtStartUp<VideoSlotWimbrel>(GameId, &MergeTwoFeatureStats, &VideoSlotWimbrel::BuildStatsPage);
}

// A session with a pick of 150 and a free-spin round of 600 merged into a stored record whose bytes
// 80..84 hold values of their own (6, 11, 0xA5, 0x5A, 9): both blocks take the rounds, the denomination
// asked for goes to 64, and bytes 80..87 come back as stored (the machine keeps no counter there).
TEST(VideoSlotWimbrelRecordTest, ASessionOfBothKindsKeepsBytes80To84AsStored) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    std::vector<uint8_t> stored(Size, 0);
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
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false), 1);
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    ASSERT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(1, 25);
    m->SetWindow(WimbrelProbe::Window{std::array<int, 5>{B, 10, 6, 2, 4}, std::array<int, 5>{2, 4, 9, B, 6},
                                      std::array<int, 5>{6, 9, 4, 6, B}});
    m->EnterPick();
    m->SetPickState(VideoSlotWimbrel::PickFinished);
    m->SetPickTotal(150);
    m->Release();
    ASSERT_TRUE(driver.WaitForIdle());
    m->SetFreeSpinTotal(600);
    m->RunFreeSpinsEnded();
    m->SetFreeSpinTotal(0);
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_EQ(session.size(), static_cast<size_t>(Size));
    m->SetRequestedDenomination(4);
    ASSERT_TRUE(driver.CashOut()); // the session ends here, merged into the stored record
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 80, record.begin() + 88), counters) << "bytes 80..87";
    EXPECT_EQ(Get32(record, 0), 40 + Get32(session, 0)) << "spins";
    EXPECT_EQ(Get32(record, 64), 4u) << "the denomination asked for";
    EXPECT_EQ(Get64(record, 72), 500 + Get64(session, 72)) << "credits won";
    EXPECT_EQ(Get32(record, 88), 3u);
    EXPECT_EQ(Get64(record, 96), 900u);
    EXPECT_EQ(Get64(record, 104), 1150u);
    EXPECT_EQ(Get32(record, 112), 2u);
    EXPECT_EQ(Get64(record, 120), 600u);
    EXPECT_EQ(Get64(record, 128), 650u);
}
