// Plimsover's 112-byte record (the shared mechanical record): the page its game id prints with,
// a world switch, and damaged files.
#include "machines/edition/Plimsover/MechanicalSlotPlimsover.h"
#include "machines/edition/Plimsover/PlimsoverProbe.h"

#include "app/SettingsClass.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace LE = LittleEndian;
// Length in bytes of the record buffers below, and the count ReadStats must return for a full
// read.
constexpr int Size = 112;

TEST(PlimsoverRecordTest, PagePrintsSixtyFourBitValuesAndNoAverageWithoutRounds) {
    // Zero rounds is the divide-by-zero case for the average, which must print 0; two rounds make
    // the average differ from the total.
    for (int32_t rounds : {0, 2}) {
        SCOPED_TRACE(rounds);
        std::vector<uint8_t> record(Size, 0);
        LE::Put32(record, 88, static_cast<uint32_t>(rounds));
        // Both values have all their low 32 bits clear, so a page that cut them to 32 bits would
        // print 0. The total 0x300000000 is 12884901888, and over 2 rounds it averages 6442450944;
        // the largest win 0x200000000 is 8589934592.
        LE::Put64(record, 96, rounds ? 0x3'0000'0000ULL : 0);
        LE::Put64(record, 104, rounds ? 0x2'0000'0000ULL : 0);
        StatsPageLines lines;
        BuildStatsPageFunction page = GetStatsPageFunction(MechanicalSlotPlimsover::GameId);
        ASSERT_NE(page, nullptr);
        page(record.data(), &lines, 1, 1, 1, 1);
        const std::vector<std::string> texts = lines.Texts();
        // Must stop the test when it fails, since stepping back four from the end of a shorter
        // list is undefined.
        ASSERT_GE(texts.size(), 4u);
        const std::vector<std::string> tail(texts.end() - 4, texts.end());
        EXPECT_EQ(tail,
                  (std::vector<std::string>{"Bonus Rounds:\t" + std::to_string(rounds),
                                            "Average Bonus Win:\t" + std::string(rounds ? "6442450944" : "0"),
                                            "Largest Bonus Win:\t" + std::string(rounds ? "8589934592" : "0"),
                                            "Total Bonus Winnings:\t" + std::string(rounds ? "12884901888" : "0")}));
    }
}

TEST(PlimsoverRecordTest, WorldSwitchSavesToTheOldWorldAndReadsTheNewOne) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    std::vector<uint8_t> dream(Size, 0);
    // The field at offset 64 comes back as the denomination index. It is stored before the machine
    // starts, so the switch has a Dream World record to read.
    LE::Put32(dream, 64, 6);
    ASSERT_EQ(driver.Stats().WriteStats(MechanicalSlotPlimsover::GameId, driver.PlayerId(), dream.data(), Size, true),
              1);
    auto* m = driver.Start<PlimsoverProbe>();
    ASSERT_TRUE(driver.Load());
    // Index 0 here means the 6 seen after the switch comes from the Dream World record.
    EXPECT_EQ(m->GetDenominationIndex(), 0);
    ASSERT_TRUE(driver.Insert("20"));
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetDenominationIndex(), 6);
    // Entry 20 of the first reel is a blank in the Real World and a double wild in the Dream
    // World, so it tells which strips are in use.
    EXPECT_EQ(m->GetReelStrip(0, 20), MechanicalSlotPlimsoverTables::SymbolDoubleWild);
    std::vector<uint8_t> real(Size, 0);
    // The last argument picks the world, false for the Real World. Only the length read is
    // checked, not the contents.
    EXPECT_EQ(driver.Stats().ReadStats(MechanicalSlotPlimsover::GameId, driver.PlayerId(), real.data(), Size, false),
              Size);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetReelStrip(0, 20), MechanicalSlotPlimsoverTables::SymbolBlank);
}

TEST(PlimsoverRecordTest, DamagedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<PlimsoverProbe>(MechanicalSlotPlimsover::GameId, Size, 2820u, 88,
                                                   [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
                                                       // Only the bad denomination case checks the bytes
                                                       // written back here: the round count at 88 and the
                                                       // largest win at 104 must still come out as 5 and
                                                       // 1234.
                                                       if (c.badDenomination) {
                                                           EXPECT_EQ(written[80], 7);
                                                           EXPECT_EQ(LE::Get32(written, 88), 5u);
                                                           EXPECT_EQ(LE::Get64(written, 104), 1234u);
                                                       }
                                                   });
}

} // namespace
