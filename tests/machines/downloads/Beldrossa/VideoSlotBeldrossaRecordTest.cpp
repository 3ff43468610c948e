// The Beldrossa machine's 112-byte statistics record through the real store: the table's row (size,
// the shared one-feature merge and bonus page), the page's rows and its "0" average, a shoot's round
// merged into the stored record byte for byte, each money world's own record and denomination,
// damaged or odd-sized files, and the registration at start-up.
#include "machines/downloads/Beldrossa/VideoSlotBeldrossa.h"

#include "BeldrossaFlows.h"
#include "BeldrossaProbe.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;
using namespace BeldrossaTesting;

namespace {

constexpr int GameId = 215;
constexpr int Size = 112;

std::vector<std::string> PageTail(const std::vector<uint8_t>& record) {
    StatsPageLines lines;
    BuildBonusStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    if (texts.size() < 4) return texts;
    return std::vector<std::string>(texts.end() - 4, texts.end());
}

// A shoot played on the four-shot arrangement with prizes of 15, 30, 45 and 60, its end box clicked:
// a round of 150.
constexpr int64_t FourShotRound = 150;
void PlayFourShotShoot(HeadlessMachineDriver& driver, BeldrossaProbe& m) {
    EXPECT_TRUE(SpinOn(driver, m, ShootStops));
    EXPECT_TRUE(RunUntil(driver, [&] { return m.GetBonusStage() == VideoSlotBeldrossa::ShootDirections; }));
    ArrangeFourShotShoot(m);
    for (int turkey = 0; turkey < 4; ++turkey)
        m.SetPrize(turkey, 15 * (turkey + 1));
    m.ClickAt(0.5f, 0.5f);
    for (int shot = 0; shot < 4; ++shot)
        EXPECT_TRUE(ShootAndSettle(driver, m, shot));
    EXPECT_TRUE(RunUntil(driver, [&] {
        m.ClickAt(0.5f, 0.5f);
        return m.GetBonusStage() == VideoSlotBeldrossa::StageIdle;
    }));
    EXPECT_EQ(m.GetBonusGameTotal(), FourShotRound);
    EXPECT_TRUE(driver.WaitForIdle());
    m.DoCommand(CommandCollect);
}

} // namespace

TEST(VideoSlotBeldrossaRecordTest, TheTableRowIs112BytesWithTheSharedOneFeatureMergeAndBonusPage) {
    ExpectTableRecordRow<BeldrossaProbe>(GameId, Size, &MergeOneFeatureStats, &BuildBonusStatsPage);
}

TEST(VideoSlotBeldrossaRecordTest, ThePageShowsTheShootsRowsAndAnAverageOf0WithoutRounds) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(PageTail(record), (std::vector<std::string>{"Bonus Rounds:\t0", "Average Bonus Win:\t0",
                                                          "Largest Bonus Win:\t0", "Total Bonus Winnings:\t0"}));
    Put32(record, 88, 4);
    Put64(record, 96, 3000000000LL);
    Put64(record, 104, 6000000002LL);
    EXPECT_EQ(PageTail(record),
              (std::vector<std::string>{"Bonus Rounds:\t4", "Average Bonus Win:\t1500000000",
                                        "Largest Bonus Win:\t3000000000", "Total Bonus Winnings:\t6000000002"}));
}

// A shoot of the session merged into the stored record byte for byte.
TEST(VideoSlotBeldrossaRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectOneFeatureSessionMerged<BeldrossaProbe>(
        GameId, {FourShotRound, FourShotRound},
        [](HeadlessMachineDriver& driver, BeldrossaProbe& m) {
            PlayFourShotShoot(driver, m);
            PlayFourShotShoot(driver, m);
        },
        HeadlessOptions::Undrawn().Developer());
}

// Each money world brings its own stored record: its denomination and its strips.
TEST(VideoSlotBeldrossaRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<BeldrossaProbe>(GameId, Size, [](const BeldrossaProbe& m, bool dream) {
        EXPECT_EQ(m.GetReelStrip(0, 19), dream ? Wild : Copia);
    });
}

// The shared set (random bytes, 10, 88 and 300 bytes, denominations 12 and -1), and an empty file and
// 200 bytes: each loads with an index in range (0 for one out of range, the rest of that record kept),
// plays and writes a whole record back.
TEST(VideoSlotBeldrossaRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<BeldrossaProbe> with;
    with.moreCases = {{"no bytes", {}}, {"200 bytes", std::vector<uint8_t>(200, 0x22)}};
    with.keepsSharedCounters = true;
    with.page = &BuildBonusStatsPage;
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        ASSERT_EQ(written.size(), static_cast<size_t>(Size));
        if (c.badDenomination) {
            EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
        }
    };
    ExpectDamagedRecordsLoadSafely<BeldrossaProbe>(GameId, Size, 215u, with);
}

// Start-up builds the machine for 215 through the factory; the statistics screens find the table's
// one-feature merge and the shared bonus page.
TEST(VideoSlotBeldrossaRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotBeldrossa>(GameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
}
