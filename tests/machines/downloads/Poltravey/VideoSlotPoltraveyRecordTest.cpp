// The Poltravey machine's 112-byte statistics record (the one-feature merge and the free-spin page of
// game 130, a session merged byte for byte, each money world's own denomination and strips, damaged
// or odd-sized files, start-up registration), its loading stages and its stand-in manifest.
#include "machines/downloads/Poltravey/VideoSlotPoltravey.h"

#include "PoltraveyProbe.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StandInManifestPaths.h"
#include "support/StatsPageTail.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int GameId = 130;
// The 64-bit total of free-spin winnings at offset 104 ends exactly at byte 112, so a field placed
// behind it would change this size.
constexpr int Size = 112;
const std::string Manifest = "machines/downloads/Poltravey/VideoSlotPoltravey.assets";

// Searching backwards from position 0 can match only at the very start, so this is a prefix test.
// Two prefixes are needed because the texture names begin at Downloads/, while the sounds and
// movies sit below Slots/.
bool IsPoltraveys(const std::string& path) {
    return path.rfind("Downloads/Downloads09/Poltravey/", 0) == 0 ||
           path.rfind("Slots/Downloads/Downloads09/Poltravey/", 0) == 0;
}

} // namespace

TEST(VideoSlotPoltraveyRecordTest, StartUpMakesTheMachineAndItsRecordHasTheFreeSpinPage) {
    ExpectMachineMadeAtStartUp<VideoSlotPoltravey>(GameId, &MergeOneFeatureStats, &BuildFreeSpinStatsPage);
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    std::vector<uint8_t> record(Size, 0);
    // Offset 88 holds the 32-bit count of rounds, 96 the largest win and 104 the total, both
    // 64-bit. The total of 9000000001 does not fit in 32 bits, so a narrowed read would show. The
    // average is 9000000001 / 3 with the fraction dropped, 3000000000.
    Put32(record, 88, 3);
    Put64(record, 96, 4000000000LL);
    Put64(record, 104, 9000000001LL);
    const std::vector<std::string> rows = StatsPageTail(&BuildFreeSpinStatsPage, record);
    // Only the last four rows belong to the free-spin part, so they are taken from the end, and
    // the size is asserted first because end() - 4 is undefined on a shorter list.
    ASSERT_GE(rows.size(), 4u);
    const std::vector<std::string> tail(rows.end() - 4, rows.end());
    EXPECT_EQ(tail[0], "Free Spin Rounds:\t3");
    EXPECT_EQ(tail[1], "Average Free Spin Win:\t3000000000");
    EXPECT_EQ(tail[2], "Largest Free Spin Win:\t4000000000");
    EXPECT_EQ(tail[3], "Total Free Spin Winnings:\t9000000001");
    // No rounds: the average reads "0".
    const std::vector<std::string> none = StatsPageTail(&BuildFreeSpinStatsPage, std::vector<uint8_t>(Size, 0));
    // Size - 3 is the second of the last four rows, the average. With a round count of 0 there is
    // nothing to divide by, hence the fixed "0".
    ASSERT_GE(none.size(), 4u);
    EXPECT_EQ(none[none.size() - 3], "Average Free Spin Win:\t0");
}

TEST(VideoSlotPoltraveyRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectFreeSpinRoundsMergedOverTheStoredRecord<PoltraveyProbe>(GameId, Size, {4200, 0, 880});
}

TEST(VideoSlotPoltraveyRecordTest, RoundsAreWrittenAt88ByteForByte) {
    ExpectFreeSpinRoundsWrittenAt88ByteForByte<PoltraveyProbe>(GameId, Size);
}

TEST(VideoSlotPoltraveyRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<PoltraveyProbe>(GameId, Size, [](PoltraveyProbe& m, bool dream) {
        // Reel 2 stop 41: a Ten in the Real World, a wild in the Dream World.
        EXPECT_EQ(m.GetReelStrip(1, 41), dream ? 11 : 10);
    });
}

TEST(VideoSlotPoltraveyRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<PoltraveyProbe>(GameId, Size, 1300u, 88,
                                                   [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
                                                       // A case may be shorter or longer than a record.
                                                       // Padding with zeros or cutting to 112 bytes lets
                                                       // the page builder read every field without leaving
                                                       // the buffer.
                                                       std::vector<uint8_t> page = c.bytes;
                                                       page.resize(Size, 0);
                                                       StatsPageLines lines;
                                                       BuildFreeSpinStatsPage(page.data(), &lines, 1, 1, 1, 1);
                                                       EXPECT_FALSE(lines.Texts().empty());
                                                       // The bad-denomination case is the one that also
                                                       // fixes values in the written record: byte 80 reads
                                                       // 7, and the round count and total behind it must
                                                       // still hold 5 and 1234.
                                                       if (c.badDenomination) {
                                                           EXPECT_EQ(written[80], 7);
                                                           EXPECT_EQ(Get32(written, 88), 5u);
                                                           EXPECT_EQ(Get64(written, 104), 1234u);
                                                       }
                                                   });
}

TEST(VideoSlotPoltraveyRecordTest, LoadingTakesOneStageAFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<PoltraveyProbe>();
}

TEST(VideoSlotPoltraveyRecordTest, TheManifestHoldsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(Manifest);
    HeadlessMachineDriver::Options options;
    // With no sound files to find, each sound the machine asks for is logged as missing, and those
    // log lines later serve as the list of files it wanted.
    options.soundFiles.clear();
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<PoltraveyProbe>();
    ASSERT_TRUE(driver.Load());
    int own = 0;
    for (int i = 0; i < VideoSlotMachine::TextureNameCount; ++i) {
        const std::string& name = m->GetTextureName(i);
        // Textures outside the machine's folder are passed over silently, so the count after the
        // loop is what catches a name that has moved out of it.
        if (!IsPoltraveys(name)) continue;
        ++own;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    EXPECT_EQ(own, 14 + 4 + 2) << "symbols, pay charts and line-bet overlays";
    const std::string gfx = "Downloads/Downloads09/Poltravey/Gfx/";
    // These pictures are named by hand, so their check does not depend on the texture table walked
    // above.
    for (const std::string& name :
         {gfx + "Reelplate.png", gfx + "FreeSpinReelPlate.png", gfx + "HitchSpacer.png", gfx + "HitchSpacerBlur.png",
          gfx + "Symbols/WildSymbolOverlay.png", gfx + "Symbols/Wild2XOverlay.png", gfx + "Symbols/BonusEngineCar.png",
          gfx + "Symbols/BonusEngineCarRightToLeft.png"})
        EXPECT_EQ(paths.count(name), 1u) << name;
    // "Saphire" is how the pictures and movies are spelled, while the sound is QWDSapphireLoop.
    // Both spellings are file names and must stay as they are.
    for (const char* symbol : {"Ace", "Bonus", "Emerald", "Gold", "Jack", "King", "Nine", "Queen", "Ruby", "Saphire",
                               "Ten", "Wild", "Scatter"})
        EXPECT_EQ(paths.count(gfx + "Symbols/MotionBlurred/" + symbol + ".png"), 1u) << symbol;
    // Every stinger tier's sounds and the spin's own sounds.
    m->SetBetAndLines(1, 40);
    // The total bet is 1 x 40, so a pending win of ratio x 40 gives exactly 0, 25 and 100 times
    // the bet, one value in each stinger tier.
    for (int64_t ratio : {0, 25, 100}) {
        m->SetPendingWin(ratio * 40);
        m->PlayWinStinger();
    }
    // A set, since the same file can be logged more than once.
    std::set<std::string> missing;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (IsPoltraveys(path)) missing.insert(path);
    }
    // Without this lower bound the loop below would pass on an empty list, for instance if the
    // wording of the log lines changed.
    EXPECT_GE(missing.size(), 20u) << "every sound and movie is missing from the empty root";
    for (const std::string& file : missing)
        EXPECT_EQ(paths.count(file), 1u) << file;
    const std::string sounds = "Slots/Downloads/Downloads09/Poltravey/Sounds/";
    // Numbered sounds are checked by their first and last member, 1 and 5.
    for (const char* name : {"QWDIntro",         "QWDLeverPull",       "QWDBonusLeverPull", "QWDReelStop1",
                             "QWDReelStop5",     "QWDStoryboard",      "QWDBonusMusic",     "QWDBonus",
                             "QWDAce",           "QWDEmeraldLoop",     "QWDJack",           "QWDKing",
                             "QWDNine",          "QWDQueen",           "QWDRubyLoop",       "QWDSapphireLoop",
                             "QWDTen",           "QWDScatter",         "QWDTrainLoop",      "QWDWild",
                             "QWDTrainHorn",     "QWDTrainBell",       "QWDBonusTrig1",     "QWDBonusTrig5",
                             "QWDCounterLoop",   "QWDStinger",         "QWDSmallJackLoop",  "QWDSmallJackStinger",
                             "QWDLargeJackLoop", "QWDLargeJackStinger"})
        EXPECT_EQ(paths.count(sounds + name + ".ogg"), 1u) << name;
    const std::string movies = "Slots/Downloads/Downloads09/Poltravey/Gfx/Symbols/";
    // The plain Wild has no movie of its own name here; WildDiamondDrop stands in the list
    // instead.
    for (const char* movie : {"Ace", "Bonus", "Emerald", "Gold", "Jack", "King", "Nine", "Queen", "Ruby", "Saphire",
                              "Ten", "Scatter", "WildDiamondDrop"})
        EXPECT_EQ(paths.count(movies + movie + ".bik"), 1u) << movie;
    EXPECT_EQ(paths.count("Slots/Downloads/Downloads09/Poltravey/Gfx/PoltraveySlotObj.raw"), 1u);
}
