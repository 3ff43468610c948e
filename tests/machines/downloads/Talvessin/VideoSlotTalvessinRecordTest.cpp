// The Talvessin machine's 112-byte statistics record through the real store: the table's row (size,
// the shared one-feature merge and bonus page), rounds played and written byte for byte at 88 with the
// page's bonus rows, merging into a stored record, each money world's own record and denomination,
// damaged or odd-sized files, and the registration at start-up.
#include "machines/downloads/Talvessin/VideoSlotTalvessin.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "tests/machines/downloads/Talvessin/TalvessinProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;
using namespace TalvessinTesting;

namespace {

constexpr int GameId = 140;
constexpr int Size = 112;

// A round at 1 credit on 25 lines, opened as the engine opens it: `picks` picks of the first beaker,
// each dealt `value` credits by hand (no multiplier), then the explosion and the result clicked away.
void PlayRound(HeadlessMachineDriver& driver, TalvessinProbe& m, int picks, int32_t value) {
    m.SetWindow(Quiet);
    m.SetBetAndLines(1, 25);
    m.EnterBonus();
    m.SetPicksLeft(picks);
    ClickToChoose(m);
    for (int i = 0; i <= picks; ++i) {
        m.SetBeakers({1, 1, 1, 1, 1}, {value, value, value, value, value});
        ASSERT_TRUE(PickBeaker(driver, m, 0));
    }
    ASSERT_EQ(m.GetBonusState(), VideoSlotTalvessin::BonusResult);
    m.Release();
    ASSERT_TRUE(driver.WaitForIdle());
}

std::vector<std::string> PageTail(const std::vector<uint8_t>& record) {
    StatsPageLines lines;
    BuildBonusStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    if (texts.size() < 4) return texts;
    return std::vector<std::string>(texts.end() - 4, texts.end());
}

} // namespace

TEST(VideoSlotTalvessinRecordTest, TheTableRowIs112BytesWithTheSharedOneFeatureMergeAndBonusPage) {
    ExpectTableRecordRow<TalvessinProbe>(GameId, Size, &MergeOneFeatureStats, &BuildBonusStatsPage);
}

// Three rounds: one pick of 100 (100), three picks of 50 (150) and two of 300 (600).
TEST(VideoSlotTalvessinRecordTest, RoundsCountTheirRoundsLargestAndTotalAtByte88) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TalvessinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    PlayRound(driver, *m, 1, 100);
    EXPECT_EQ(m->BonusTotal(), 100);
    PlayRound(driver, *m, 3, 50);
    EXPECT_EQ(m->BonusTotal(), 150);
    PlayRound(driver, *m, 2, 300);
    EXPECT_EQ(m->BonusTotal(), 600);
    driver.Leave();
    const std::vector<uint8_t> record = ReadTalvessinRecord(driver);
    // Rounds 3, reserved 0, largest 600 (0x258), total 850 (0x352).
    const std::vector<uint8_t> block(record.begin() + 88, record.end());
    const std::vector<uint8_t> expected = {3, 0, 0, 0, 0,    0, 0, 0, 0x58, 0x02, 0, 0,
                                           0, 0, 0, 0, 0x52, 3, 0, 0, 0,    0,    0, 0};
    EXPECT_EQ(block, expected);
    EXPECT_EQ(PageTail(record), (std::vector<std::string>{"Bonus Rounds:\t3", "Average Bonus Win:\t283",
                                                          "Largest Bonus Win:\t600", "Total Bonus Winnings:\t850"}));
}

// A record with no rounds: the average shows 0.
TEST(VideoSlotTalvessinRecordTest, ThePageOfARecordWithoutRoundsShowsAnAverageOf0) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(PageTail(record), (std::vector<std::string>{"Bonus Rounds:\t0", "Average Bonus Win:\t0",
                                                          "Largest Bonus Win:\t0", "Total Bonus Winnings:\t0"}));
}

// A round of the session merged into the stored record byte for byte.
TEST(VideoSlotTalvessinRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectOneFeatureSessionMerged<TalvessinProbe>(
        GameId, {150}, [](HeadlessMachineDriver& driver, TalvessinProbe& m) { PlayRound(driver, m, 2, 75); });
}

// Each money world brings its own stored record: its denomination and its strips.
TEST(VideoSlotTalvessinRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<TalvessinProbe>(GameId, Size, [](const TalvessinProbe& m, bool dream) {
        // Reel 1's stop 11: a Mouse in the Real World, a Wild in the Dream World.
        EXPECT_EQ(m.GetReelStrip(0, 11), dream ? T::SymbolWild : T::SymbolMouse);
    });
}

// A round played in the Dream World is recorded there, and only there.
TEST(VideoSlotTalvessinRecordTest, ARoundIsRecordedInTheWorldItWasPlayedIn) {
    ExpectARoundRecordedInItsWorldOnly<TalvessinProbe>(
        GameId, Size, 140, [](HeadlessMachineDriver& driver, TalvessinProbe& m) { PlayRound(driver, m, 1, 140); });
}

// The shared set (random bytes, 10, 88 and 300 bytes, denominations 12 and -1), and an empty file and
// 200 bytes: each loads with an index in range (0 for one out of range, the rest of that record kept),
// plays and writes a whole record back.
TEST(VideoSlotTalvessinRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<TalvessinProbe> with;
    with.moreCases = {{"no bytes", {}}, {"200 bytes", std::vector<uint8_t>(200, 0x22)}};
    with.keepsSharedCounters = true;
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        if (c.badDenomination) {
            EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
        }
    };
    ExpectDamagedRecordsLoadSafely<TalvessinProbe>(GameId, Size, 1400u, with);
}

// Start-up builds the machine for 140 through the factory; the statistics screens find the table's
// one-feature merge and the shared bonus page.
TEST(VideoSlotTalvessinRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotTalvessin>(GameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
}
