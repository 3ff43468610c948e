// The Dessimer machine's 136-byte statistics record through the real store: its size in the layout
// table, its page (the free spins at 88, the scatter spins at 112), a round of each kind stored byte
// for byte and merged (bytes 80..84 kept as stored), the denomination of each money world, damaged and
// odd-sized files, and its registration at start-up with the two-feature merge and its own page.
#include "machines/downloads/Dessimer/VideoSlotDessimer.h"

#include "machines/shared/MachineStatsPages.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsRecordLayouts.h"
#include "engine/VarnixUtilities.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StatsPageTail.h"
#include "tests/machines/downloads/Dessimer/DessimerProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace LittleEndian;
using namespace DessimerTesting;

namespace {

constexpr int GameId = 33;
constexpr int Size = 136;
// Stops whose window pays nothing and starts nothing in either world (no wild, scatter or feature
// symbol, no run of two from reel 1 on any line): Fairy Tamsel Tiger Fairy Fairy / Plum TuTuLip Plum
// Lion Sonic / Sonic TuTuLip Tiger Tiger TuTuLip.
const std::array<int, 5> QuietStops{24, 38, 36, 63, 50};

std::vector<std::string> Page(const std::vector<uint8_t>& record) {
    return StatsPageTail(&VideoSlotDessimer::BuildStatsPage, record);
}

} // namespace

TEST(VideoSlotDessimerRecordTest, TheRecordSizeIsTheLayoutTables) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(GetStatsRecordSize(GameId), VideoSlotDessimer::StatsRecordSize);
    EXPECT_EQ(VideoSlotDessimer::FreeSpinBlockOffset, 88u);
    EXPECT_EQ(VideoSlotDessimer::ScatterSpinBlockOffset, 112u);
}

TEST(VideoSlotDessimerRecordTest, ThePageShowsTheFreeSpinsThenTheScatterSpins) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(Page(record),
              (std::vector<std::string>{" ", "Free Spin Rounds:\t0", "Average Free Spin Win:\t0",
                                        "Largest Free Spin Win:\t0", "Total Free Spin Winnings:\t0", " ",
                                        "Scatter Spins:\t0", "Average Scatter Spins Win:\t0",
                                        "Largest Scatter Spins Win:\t0", "Total Scatter Spins Winnings:\t0"}));
    Put32(record, 88, 3);
    Put32(record, 92, 0xFFFFFFFFu); // the padding is not read
    Put64(record, 96, 600);
    Put64(record, 104, 751);
    Put32(record, 112, 2);
    Put32(record, 116, 0xFFFFFFFFu);
    Put64(record, 120, 5000000000LL);
    Put64(record, 128, 7000000001LL);
    EXPECT_EQ(Page(record),
              (std::vector<std::string>{
                  " ", "Free Spin Rounds:\t3", "Average Free Spin Win:\t250", "Largest Free Spin Win:\t600",
                  "Total Free Spin Winnings:\t751", " ", "Scatter Spins:\t2", "Average Scatter Spins Win:\t3500000000",
                  "Largest Scatter Spins Win:\t5000000000", "Total Scatter Spins Winnings:\t7000000001"}));
}

// One run of 10 free spins worth 150 credits, played through the reels at 1 credit on 20 lines (Real
// World): the start, stops 9, 9, 9, 9, 0, shows free-spin symbols on reels 1 to 4 (10 free spins)
// and pays TuTuLip x4 on line 1 (15), Fairy x4 on line 3 (100) and Fairy x2 on lines 7 and 11 (2
// each): 119; each free spin, stops 22, 45, 35, 13, 1 of the free-spin strips, pays TuTuLip x4 on
// line 2 (15) and starts nothing. Stored: 1 round, largest and total 150, nothing at 112.
TEST(VideoSlotDessimerRecordTest, ARunOfTenFreeSpinsWorth150IsStoredAt88) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<DessimerProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t credits = m->GetCredits();
    m->SetBetAndLines(1, 20);
    m->QueueStops({9, 9, 9, 9, 0});
    m->QueueStops({22, 45, 35, 13, 1}, 10);
    SetMousePosition(0.0f, 0.0f);
    ASSERT_TRUE(m->CanPlay());
    m->DoCommand(CommandPlay);
    for (int i = 0; i < 200000 && !(m->SpinsPrepared() == 11 && !m->IsInFreeSpins() && driver.IsIdle()); ++i)
        driver.Frame();
    ASSERT_FALSE(m->IsInFreeSpins());
    EXPECT_EQ(m->SpinsPrepared(), 11);
    EXPECT_EQ(m->GetCredits(), credits - 20 + 119 + 150);
    ASSERT_TRUE(driver.CashOut());
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(Get64(record, 96), 150u);
    EXPECT_EQ(Get64(record, 104), 150u);
    for (size_t at = 112; at < 136; ++at)
        EXPECT_EQ(record[at], 0u) << at;
}

// One run of 10 free spins worth 150 credits in one session, then a scatter-spin round of 40 and one
// of 0 in a second, merged by the store into a record that held 2 free-spin rounds (largest 90, total
// 100): 3 rounds, largest 150, total 250 at 88; 2 scatter-spin rounds, largest 40, total 40 at 112.
TEST(VideoSlotDessimerRecordTest, RoundsOfEachKindAreStoredInTheirOwnBlockByteForByte) {
    {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<DessimerProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("5"));
        m->SetSpinMode(DessimerModeFreeSpins);
        m->SetFreeSpinTotal(150);
        m->RunFreeSpinsEnded();
        m->SetFreeSpinTotal(0);
        ASSERT_TRUE(driver.CashOut());
        driver.Leave();
        std::vector<uint8_t> record(Size, 0);
        ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
        EXPECT_EQ(Get32(record, 88), 1u);
        EXPECT_EQ(Get32(record, 92), 0u);
        EXPECT_EQ(Get64(record, 96), 150u);
        EXPECT_EQ(Get64(record, 104), 150u);
        for (size_t at = 112; at < 136; ++at)
            EXPECT_EQ(record[at], 0u) << at;
    }
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    std::vector<uint8_t> stored(Size, 0);
    Put32(stored, 88, 2);
    Put64(stored, 96, 90);
    Put64(stored, 104, 100);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false), 1);
    auto* m = driver.Start<DessimerProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->SetSpinMode(DessimerModeFreeSpins);
    m->SetFreeSpinTotal(150);
    m->RunFreeSpinsEnded();
    m->SetSpinMode(DessimerModeScatterSpins);
    for (int64_t win : {int64_t{40}, int64_t{0}}) {
        m->SetFreeSpinTotal(win);
        m->RunFreeSpinsEnded();
    }
    m->SetFreeSpinTotal(0);
    ASSERT_TRUE(driver.CashOut());
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
    EXPECT_EQ(Get32(record, 88), 3u);
    EXPECT_EQ(Get64(record, 96), 150u);
    EXPECT_EQ(Get64(record, 104), 250u);
    EXPECT_EQ(Get32(record, 112), 2u);
    EXPECT_EQ(Get32(record, 116), 0u);
    EXPECT_EQ(Get64(record, 120), 40u);
    EXPECT_EQ(Get64(record, 128), 40u);
    const std::vector<std::string> page = Page(record);
    EXPECT_EQ(page.at(2), "Average Free Spin Win:\t83");
    EXPECT_EQ(page.at(7), "Average Scatter Spins Win:\t20");
}

TEST(VideoSlotDessimerRecordTest, EachMoneyWorldKeepsItsOwnDenominationAndStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> real(Size, 0);
    std::vector<uint8_t> dream(Size, 0);
    Put32(real, 64, 3);
    Put32(dream, 64, 7);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), real.data(), Size, false), 1);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), dream.data(), Size, true), 1);
    auto* m = driver.Start<DessimerProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->GetRequestedDenomination(), 3);
    EXPECT_EQ(m->GetReelStrip(1, 22), 0);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetDenominationIndex(), 7);
    EXPECT_EQ(m->GetRequestedDenomination(), 7);
    EXPECT_EQ(m->GetReelStrip(1, 22), W);
}

TEST(VideoSlotDessimerRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<DessimerProbe> options;
    options.shortSize = 88;
    options.moreBadDenominations = {64, 11 + 1000};
    options.driver.developerMode = true;
    options.play = [](HeadlessMachineDriver& driver, DessimerProbe& m) {
        ASSERT_TRUE(driver.Insert("5"));
        m.QueueStops(QuietStops);
        ASSERT_TRUE(driver.MaxBet());
        ASSERT_TRUE(driver.WaitForIdle());
    };
    AppendRandomByteCases(options.moreCases, {0, 88, 200}, 33u);
    options.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        std::vector<uint8_t> page = written;
        page.resize(Size, 0);
        EXPECT_EQ(Page(page).size(), 10u) << c.name;
        const int32_t index = static_cast<int32_t>(Get32(written, 64));
        EXPECT_GE(index, 0) << c.name;
        EXPECT_LE(index, 11) << c.name;
    };
    ExpectDamagedRecordsLoadSafely<DessimerProbe>(GameId, Size, 3333u, options);
}

TEST(VideoSlotDessimerRecordTest, StartUpRegistersTheMachineWithTheTwoFeatureMergeAndItsPage) {
    ExpectMachineMadeAtStartUp<VideoSlotDessimer>(GameId, &MergeTwoFeatureStats, &VideoSlotDessimer::BuildStatsPage);
}

// A session with a free-spin round of 150 and a scatter-spin round of 40 merged into a stored record
// whose bytes 80..84 hold values of their own (6, 11, 0xA5, 0x5A, 9): both blocks take the rounds, the
// denomination asked for goes to 64, and bytes 80..87 come back as stored (the machine keeps no counter
// there).
TEST(VideoSlotDessimerRecordTest, ASessionOfBothKindsKeepsBytes80To84AsStored) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    std::vector<uint8_t> stored(Size, 0);
    Put32(stored, 0, 40);
    Put32(stored, 64, 3);
    Put64(stored, 72, 500);
    const std::vector<uint8_t> counters = {6, 11, 0xA5, 0x5A, 9, 0, 0, 0};
    std::copy(counters.begin(), counters.end(), stored.begin() + 80);
    Put32(stored, 88, 2);
    Put64(stored, 96, 90);
    Put64(stored, 104, 100);
    Put32(stored, 112, 1);
    Put64(stored, 120, 70);
    Put64(stored, 128, 70);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false), 1);
    auto* m = driver.Start<DessimerProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    ASSERT_TRUE(driver.Insert("5"));
    m->SetSpinMode(DessimerModeFreeSpins);
    m->SetFreeSpinTotal(150);
    m->RunFreeSpinsEnded();
    m->SetSpinMode(DessimerModeScatterSpins);
    m->SetFreeSpinTotal(40);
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
    EXPECT_EQ(Get64(record, 96), 150u);
    EXPECT_EQ(Get64(record, 104), 250u);
    EXPECT_EQ(Get32(record, 112), 2u);
    EXPECT_EQ(Get64(record, 120), 70u);
    EXPECT_EQ(Get64(record, 128), 110u);
}
