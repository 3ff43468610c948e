// The Vorrandel machine's 136-byte statistics record through the real store: its size in the layout
// table, its page (the free-spin block at 88, the Hyper block at 112, "0" averages without rounds), a
// session's rounds merged into what was stored, the denomination of each money world, damaged, short and
// long files, and the machine made at start-up.
#include "machines/downloads/Vorrandel/VideoSlotVorrandel.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StatsPageTail.h"
#include "tests/machines/downloads/Vorrandel/VorrandelProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;
using namespace VorrandelTesting;
using V = VideoSlotVorrandel;

namespace {

constexpr int VorrandelGameId = 37;
constexpr int VorrandelSize = 136;

std::vector<std::string> VorrandelPage(const std::vector<uint8_t>& record) {
    return StatsPageTail(&VideoSlotVorrandel::BuildStatsPage, record);
}

} // namespace

TEST(VideoSlotVorrandelRecordTest, TheRecordSizeIsTheLayoutTables) {
    EXPECT_EQ(GetStatsRecordSize(VorrandelGameId), VorrandelSize);
    EXPECT_EQ(GetStatsRecordSize(VorrandelGameId), V::StatsRecordSize);
    EXPECT_EQ(V::FreeSpinBlockOffset, 88u);
    EXPECT_EQ(V::HyperBlockOffset, 112u);
}

TEST(VideoSlotVorrandelRecordTest, ThePageShowsTheFreeSpinThenTheHyperBlockAfterTheCommonRows) {
    std::vector<uint8_t> record(VorrandelSize, 0);
    EXPECT_EQ(VorrandelPage(record),
              (std::vector<std::string>{" ", "Free Spin Rounds:\t0", "Average Free Spin Win:\t0",
                                        "Largest Free Spin Win:\t0", "Total Free Spin Winnings:\t0", " ",
                                        "Hyper Spins:\t0", "Average Hyper Spins Win:\t0",
                                        "Largest Hyper Spins Win:\t0", "Total Hyper Spins Winnings:\t0"}));
    Put32(record, 88, 4);
    Put32(record, 92, 0xFFFFFFFFu); // not read
    Put64(record, 96, 900);
    Put64(record, 104, 1003);
    Put32(record, 112, 3);
    Put64(record, 120, 6000000000LL);
    Put64(record, 128, 9000000002LL);
    EXPECT_EQ(VorrandelPage(record),
              (std::vector<std::string>{" ", "Free Spin Rounds:\t4", "Average Free Spin Win:\t250",
                                        "Largest Free Spin Win:\t900", "Total Free Spin Winnings:\t1003", " ",
                                        "Hyper Spins:\t3", "Average Hyper Spins Win:\t3000000000",
                                        "Largest Hyper Spins Win:\t6000000000",
                                        "Total Hyper Spins Winnings:\t9000000002"}));
    // No Hyper round yet: its average shows 0 beside a free-spin block with rounds.
    Put32(record, 112, 0);
    Put64(record, 120, 0);
    Put64(record, 128, 0);
    EXPECT_EQ(VorrandelPage(record)[7], "Average Hyper Spins Win:\t0");
}

// A Hyper round of 80 (three Suckers on its first spin) merged into a stored record of two free-spin rounds
// (300 in all, largest 200) and one Hyper round of 40.
TEST(VideoSlotVorrandelRecordTest, AHyperRoundIsMergedIntoItsOwnBlockByteForByte) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> stored(VorrandelSize, 0);
    Put32(stored, 88, 2);
    Put64(stored, 96, 200);
    Put64(stored, 104, 300);
    Put32(stored, 112, 1);
    Put64(stored, 120, 40);
    Put64(stored, 128, 40);
    ASSERT_EQ(driver.Stats().WriteStats(VorrandelGameId, driver.PlayerId(), stored.data(), VorrandelSize, false), 1);
    auto* m = StartQuiet(driver);
    m->LayWindowOnLanding({std::array<int, 5>{Gb, Co, Mi, Ri, Gw}, std::array<int, 5>{Hy, Co, Mi, Ri, Gw},
                           std::array<int, 5>{Gb, Co, Mi, Ri, Hy}});
    m->QueueHyperStops({10, 8, 3});
    m->QueueHyperStops({0, 0, 0}, 19);
    m->ArmHyperStopsWhenWon();
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [&] { return driver.IsIdle(); }, 60000));
    driver.Leave();
    std::vector<uint8_t> record(VorrandelSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VorrandelGameId, driver.PlayerId(), record.data(), VorrandelSize, false),
              VorrandelSize);
    EXPECT_EQ(Get32(record, 88), 2u);
    EXPECT_EQ(Get64(record, 96), 200u);
    EXPECT_EQ(Get64(record, 104), 300u);
    EXPECT_EQ(Get32(record, 112), 2u);
    EXPECT_EQ(Get32(record, 116), 0u);
    EXPECT_EQ(Get64(record, 120), 80u);
    EXPECT_EQ(Get64(record, 128), 120u);
}

TEST(VideoSlotVorrandelRecordTest, EachMoneyWorldKeepsItsOwnDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<VorrandelProbe>(
        VorrandelGameId, VorrandelSize,
        [](VorrandelProbe& m, bool dream) {
            // Reel 1 stop 9: Gummyworms in the Real World, the Sucker in the Dream World.
            EXPECT_EQ(m.GetReelStrip(0, 9), dream ? W : Gw);
        },
        3, 7);
}

TEST(VideoSlotVorrandelRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<VorrandelProbe> options;
    options.shortSize = 88;
    // The Hyper block of a record whose denomination is out of range is kept too.
    options.markBadDenomination = [](std::vector<uint8_t>& record) {
        Put32(record, 112, 2);
        Put64(record, 128, 99);
    };
    options.driver.developerMode = true;
    options.page = &VideoSlotVorrandel::BuildStatsPage;
    options.play = [](HeadlessMachineDriver& driver, VorrandelProbe& m) {
        ASSERT_TRUE(driver.Insert("5"));
        m.QueueStops({26, 23, 25, 49, 38});
        ASSERT_TRUE(driver.MaxBet());
        ASSERT_TRUE(driver.WaitForIdle());
    };
    AppendRandomByteCases(options.moreCases, {0, 88, 135, 200}, 37u);
    options.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        std::vector<uint8_t> page = written;
        page.resize(VorrandelSize, 0);
        EXPECT_EQ(VorrandelPage(page).size(), 10u) << c.name;
        const int32_t index = static_cast<int32_t>(Get32(written, 64));
        EXPECT_GE(index, 0) << c.name;
        EXPECT_LE(index, 11) << c.name;
        if (c.badDenomination) {
            EXPECT_EQ(index, 0);
            EXPECT_EQ(Get32(written, 88), 5u);
            EXPECT_EQ(Get64(written, 104), 1234u);
            EXPECT_EQ(Get32(written, 112), 2u);
            EXPECT_EQ(Get64(written, 128), 99u);
        }
    };
    ExpectDamagedRecordsLoadSafely<VorrandelProbe>(VorrandelGameId, VorrandelSize, 373737u, options);
}

// Start-up builds the machine for 37 through the factory and registers the two-feature merge and the
// machine's own page.
TEST(VideoSlotVorrandelRecordTest, StartUpRegistersTheMachineWithTheTwoFeatureMergeAndItsPage) {
    ExpectMachineMadeAtStartUp<VideoSlotVorrandel>(VorrandelGameId, &MergeTwoFeatureStats,
                                                   &VideoSlotVorrandel::BuildStatsPage);
}
