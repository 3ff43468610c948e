// The Istermere machine's 112-byte statistics record: a free-spin round merged into the stored record
// byte for byte, each money world's own denomination and strips on a switch (and the ingredients
// back to 2), and damaged or odd-sized files.
#include "machines/downloads/Istermere/VideoSlotIstermere.h"

#include "IstermereProbe.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StatsPageTail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

// Picks this machine's record size and merge in the shared tables, so it must agree with the
// number the machine is registered under.
constexpr int IstermereGameId = 254;
// The free-spin block fills the record's end: a 32-bit count of rounds at byte 88, then the
// largest win at 96 and the total at 104, both 64-bit.
constexpr int IstermereSize = 112;

} // namespace

TEST(VideoSlotIstermereRecordTest, ABonusPageShowsTheFreeSpinBlock) {
    EXPECT_EQ(GetStatsRecordSize(IstermereGameId), IstermereSize);
    std::vector<uint8_t> record(IstermereSize, 0);
    Put32(record, 88, 4);
    // Both amounts are too large for a signed 32-bit number, so a page that read or printed them
    // in 32 bits would show something else.
    Put64(record, 96, 3000000000LL);
    Put64(record, 104, 6000000002LL);
    const std::vector<std::string> rows = StatsPageTail(&BuildBonusStatsPage, record);
    ASSERT_GE(rows.size(), 4u);
    // The free-spin block is the last four rows of the page, so it is taken from the end, whatever
    // number of rows comes before it.
    const std::vector<std::string> tail(rows.end() - 4, rows.end());
    // These checks look for the value after its tab and leave the wording alone. Row 1, the
    // average, is left to the test that reads the rows by name.
    EXPECT_NE(tail[0].find("\t4"), std::string::npos);
    EXPECT_NE(tail[2].find("\t3000000000"), std::string::npos);
    EXPECT_NE(tail[3].find("\t6000000002"), std::string::npos);
    const std::vector<uint8_t> empty(IstermereSize, 0);
    const std::vector<std::string> none = StatsPageTail(&BuildBonusStatsPage, empty);
    ASSERT_GE(none.size(), 4u);
    // Third from the end is the average. With no rounds there is nothing to divide by, and the row
    // must still read 0.
    EXPECT_NE(none[none.size() - 3].find("\t0"), std::string::npos);
}

// Rounds of 1875 and 0: a round winning nothing still counts and leaves the largest as it was.
TEST(VideoSlotIstermereRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectFreeSpinRoundsMergedOverTheStoredRecord<IstermereProbe>(IstermereGameId, IstermereSize, {1875, 0});
}

TEST(VideoSlotIstermereRecordTest, AWorldSwitchBringsThatWorldsDenominationStripsAndTwoIngredients) {
    // The check runs with the machine in a given world, and the flag tells which one, so a strip
    // left over from the other world shows up as the wrong symbol.
    ExpectEachWorldBringsItsOwnRecord<IstermereProbe>(IstermereGameId, IstermereSize,
                                                      [](IstermereProbe& m, bool dream) {
                                                          // Reel 1 stop 29: the elixir in the Real World, a wild in the
                                                          // Dream World.
                                                          EXPECT_EQ(m.GetReelStrip(0, 29), dream ? 12 : 4);
                                                          EXPECT_EQ(m.GetIngredientCount(), 2);
                                                          // Leaves 8 behind on purpose: the next world's check
                                                          // for 2 passes only if the switch resets the count.
                                                          m.SetIngredients(8);
                                                      });
}

TEST(VideoSlotIstermereRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<IstermereProbe>(IstermereGameId, IstermereSize, 2540u, 88,
                                                   [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
                                                       std::vector<uint8_t> page = c.bytes;
                                                       // The page builder is given just a pointer and no
                                                       // length, so a short file is filled with zeros, and
                                                       // a long one cut, to the full 112 bytes first.
                                                       page.resize(IstermereSize, 0);
                                                       StatsPageLines lines;
                                                       BuildBonusStatsPage(page.data(), &lines, 1, 1, 1, 1);
                                                       // Whatever the damaged bytes hold, the page must
                                                       // still come out with some rows.
                                                       EXPECT_FALSE(lines.Texts().empty());
                                                       if (c.badDenomination) {
                                                           // In this case the written record holds 7 at byte
                                                           // 80, while the round count of 5 and the total of
                                                           // 1234 are still in their places.
                                                           EXPECT_EQ(written[80], 7);
                                                           EXPECT_EQ(Get32(written, 88), 5u);
                                                           EXPECT_EQ(Get64(written, 104), 1234u);
                                                       }
                                                   });
}

// The bonus page's rows as the player reads them: the free-spin block under the bonus names, the
// average the total over the rounds, and "0" for an average of no rounds.
TEST(VideoSlotIstermereRecordTest, TheBonusPageReadsItsRowsByName) {
    std::vector<uint8_t> record(IstermereSize, 0);
    Put32(record, 88, 4);
    Put64(record, 96, 3000000000LL);
    Put64(record, 104, 6000000002LL);
    const std::vector<std::string> rows = StatsPageTail(&BuildBonusStatsPage, record);
    ASSERT_GE(rows.size(), 4u);
    const std::vector<std::string> tail(rows.end() - 4, rows.end());
    // The average is a whole-number division with the remainder dropped: 6000000002 over 4 rounds
    // is 1500000000.5 and shows as 1500000000.
    EXPECT_EQ(tail, (std::vector<std::string>{"Bonus Rounds:\t4", "Average Bonus Win:\t1500000000",
                                              "Largest Bonus Win:\t3000000000", "Total Bonus Winnings:\t6000000002"}));
    const std::vector<uint8_t> empty(IstermereSize, 0);
    const std::vector<std::string> none = StatsPageTail(&BuildBonusStatsPage, empty);
    ASSERT_GE(none.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(none.end() - 4, none.end()),
              (std::vector<std::string>{"Bonus Rounds:\t0", "Average Bonus Win:\t0", "Largest Bonus Win:\t0",
                                        "Total Bonus Winnings:\t0"}));
}

TEST(VideoSlotIstermereRecordTest, StartUpMakesTheMachineWithTheTablesMergeAndBonusPage) {
    // Checks the machine as the start-up code makes it, tied to its merge function and bonus page,
    // where the other tests use the probe.
    ExpectMachineMadeAtStartUp<VideoSlotIstermere>(IstermereGameId, &MergeOneFeatureStats, &BuildBonusStatsPage,
                                                   [](VideoSlotIstermere& machine) {
                                                       EXPECT_EQ(machine.GetMachineName(), "VideoSlotIstermere");
                                                       // A machine fresh from start-up must already hold 2
                                                       // ingredients, with no world switch or record load
                                                       // needed to set them.
                                                       EXPECT_EQ(machine.GetIngredientCount(), 2);
                                                   });
}
