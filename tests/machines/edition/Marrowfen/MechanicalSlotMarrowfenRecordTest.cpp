// Marrowfen's 128-byte statistics record: its merge and page against records written here field by
// field, a whole visit written back byte for byte, the money-world switch, and damaged files.
#include "machines/edition/Marrowfen/MarrowfenProbe.h"
#include "machines/edition/Marrowfen/MechanicalSlotMarrowfen.h"

#include "app/SettingsClass.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace MarrowfenTesting;

namespace {

namespace LE = LittleEndian;
using M = MechanicalSlotMarrowfen;
constexpr size_t Size = 128;

std::vector<uint8_t> Record(int32_t spins, int32_t denomination, int32_t rounds, int64_t total, int64_t largest,
                            uint32_t silver, uint32_t gold, uint32_t platinum) {
    std::vector<uint8_t> b(Size, 0);
    LE::Put32(b, 0, static_cast<uint32_t>(spins));
    LE::Put64(b, 8, 500);  // largest spin win
    LE::Put64(b, 16, 900); // money bet
    LE::Put32(b, 64, static_cast<uint32_t>(denomination));
    LE::Put32(b, 80, 0x03020109);
    b[84] = 0x44;
    LE::Put32(b, 88, static_cast<uint32_t>(rounds));
    LE::Put64(b, 96, static_cast<uint64_t>(total));
    LE::Put64(b, 104, static_cast<uint64_t>(largest));
    LE::Put32(b, 112, silver);
    LE::Put32(b, 116, gold);
    LE::Put32(b, 120, platinum);
    return b;
}

TEST(MarrowfenRecordTest, MergeAddsRoundsTotalsAndTheThreeHitCountersAndKeepsTheLargest) {
    std::vector<uint8_t> stored = Record(10, 2, 3, 900, 400, 1, 2, 3);
    stored[124] = 0xAB; // reserved: stays as stored
    const std::vector<uint8_t> session = Record(4, 5, 2, 0x1'0000'0000LL, 0x1'0000'0000LL, 1, 0, 7);
    M::MergeStats(stored.data(), session.data());
    EXPECT_EQ(LE::Get32(stored, 0), 14u);
    EXPECT_EQ(LE::Get32(stored, 64), 5u) << "the denomination is the session's";
    EXPECT_EQ(LE::Get32(stored, 88), 5u);
    EXPECT_EQ(LE::Get64(stored, 96), 900u + 0x1'0000'0000ULL) << "64-bit total";
    EXPECT_EQ(LE::Get64(stored, 104), 0x1'0000'0000ULL);
    EXPECT_EQ(LE::Get32(stored, 112), 2u);
    EXPECT_EQ(LE::Get32(stored, 116), 2u);
    EXPECT_EQ(LE::Get32(stored, 120), 10u);
    EXPECT_EQ(stored[124], 0xAB);
    // An equal largest leaves it; the table's field rules for 283 merge the same way.
    std::vector<uint8_t> a = Record(1, 0, 1, 50, 70, 0, 0, 0);
    std::vector<uint8_t> b = a;
    const std::vector<uint8_t> s = Record(1, 0, 1, 70, 70, 4, 5, 6);
    M::MergeStats(a.data(), s.data());
    ASSERT_TRUE(MergeStatsForGame(M::GameId, b.data(), s.data()));
    EXPECT_EQ(a, b);
    EXPECT_EQ(LE::Get64(a, 104), 70u);
}

TEST(MarrowfenRecordTest, PagePrintsSixtyFourBitValuesAndNoAverageWithoutRounds) {
    struct Case {
        int32_t rounds;
        int64_t total, largest;
        std::string average, largestText, totalText;
    };
    for (const Case& c : {Case{0, 0, 0, "0", "0", "0"},
                          Case{3, 0x2'0000'0001LL, 0x1'0000'0000LL, "2863311531", "4294967296", "8589934593"}}) {
        SCOPED_TRACE(c.rounds);
        const std::vector<uint8_t> record = Record(7, 0, c.rounds, c.total, c.largest, 4, 5, 6);
        StatsPageLines lines;
        M::BuildStatsPage(record.data(), &lines, 1, 1, 1, 1);
        const std::vector<std::string> texts = lines.Texts();
        ASSERT_GE(texts.size(), 8u);
        const std::vector<std::string> tail(texts.end() - 8, texts.end());
        EXPECT_EQ(tail,
                  (std::vector<std::string>{" ", "Bonus Rounds:\t" + std::to_string(c.rounds),
                                            "Average Bonus Win:\t" + c.average, "Largest Bonus Win:\t" + c.largestText,
                                            "Total Bonus Winnings:\t" + c.totalText, "Silver Progressives Hit:\t4",
                                            "Gold Progressives Hit:\t5", "Platinum Progressives Hit:\t6"}));
    }
}

// One visit: the stored record is read, one losing spin at one coin on five lines (key 4: TB, bonus,
// TB pays nothing), and the session merged back: every byte as worked out here.
TEST(MarrowfenRecordTest, AVisitWritesTheWholeRecordBackByteForByte) {
    HeadlessMachineDriver driver(Options());
    const std::vector<uint8_t> stored = Record(10, 3, 2, 600, 400, 1, 0, 2);
    ASSERT_EQ(driver.Stats().WriteStats(M::GameId, driver.PlayerId(), stored.data(), static_cast<int>(Size), false), 1);
    auto* m = driver.Start<MarrowfenProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->BonusRounds(), 9);
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t credits = m->GetCredits();
    m->DoCommand(CommandBetOne);
    while (m->GetLinesPlayed() < 5)
        m->DoCommand(CommandSelectLines);
    ASSERT_EQ(m->GetBetPerLine(), 1);
    m->SetForcedOutcome(5);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), credits - 5);
    driver.Leave();
    std::vector<uint8_t> written(Size + 8, 0);
    ASSERT_EQ(
        driver.Stats().ReadStats(M::GameId, driver.PlayerId(), written.data(), static_cast<int>(written.size()), false),
        static_cast<int>(Size));
    written.resize(Size);
    std::vector<uint8_t> expected = stored;
    // The head as the engine merges one losing spin of 5 credits (its own rules, read back as
    // written: the spin count, the money bet and the session's time and streak fields).
    LE::Put32(expected, 0, 11);
    for (size_t at : {size_t{16}, size_t{24}, size_t{32}, size_t{36}, size_t{40}, size_t{44}, size_t{48}, size_t{56},
                      size_t{60}, size_t{68}, size_t{72}, size_t{76}})
        for (size_t i = 0; i < 4; ++i)
            expected[at + i] = written[at + i];
    EXPECT_EQ(written, expected) << "bonus block, counters, reserved bytes and 80/84 kept as stored";
    EXPECT_EQ(LE::Get32(written, 88), 2u);
    EXPECT_EQ(LE::Get32(written, 112), 1u);
    EXPECT_EQ(LE::Get32(written, 120), 2u);
}

// Two pick'ems of one session, the larger first: the session's bonus block counts both and adds
// them (total before largest), keeps the first as the largest, and leaves the hit counters alone.
TEST(MarrowfenRecordTest, TwoRoundsOfOneSessionAddUpAndKeepTheLargerAsTheLargest) {
    HeadlessMachineDriver driver(Options());
    auto* m = driver.Start<MarrowfenProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_EQ(m->GetSessionStatsSize(), static_cast<int>(Size));
    m->RecordPickCredits(750);
    m->RecordPickCredits(200);
    const std::vector<uint8_t> session(m->GetSessionStats(), m->GetSessionStats() + Size);
    EXPECT_EQ(LE::Get32(session, 88), 2u);
    EXPECT_EQ(LE::Get32(session, 92), 0u);
    EXPECT_EQ(LE::Get64(session, 96), 950u) << "the total";
    EXPECT_EQ(LE::Get64(session, 104), 750u) << "the largest";
    for (size_t at = 112; at < Size; ++at)
        EXPECT_EQ(session[at], 0) << at;
}

TEST(MarrowfenRecordTest, WorldSwitchSavesToTheOldWorldAndReadsTheNewOne) {
    HeadlessMachineDriver driver(Options());
    const std::vector<uint8_t> dream = Record(1, 7, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(driver.Stats().WriteStats(M::GameId, driver.PlayerId(), dream.data(), static_cast<int>(Size), true), 1);
    auto* m = driver.Start<MarrowfenProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 0);
    ASSERT_TRUE(driver.Insert("20"));
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetDenominationIndex(), 7);
    // The Dream World strips: reel 2 stop 2 is the 4x wild.
    EXPECT_EQ(m->GetReelStrip(1, 2), MechanicalSlotMarrowfenTables::SymbolFourXWild);
    std::vector<uint8_t> real(Size, 0);
    EXPECT_EQ(driver.Stats().ReadStats(M::GameId, driver.PlayerId(), real.data(), static_cast<int>(Size), false),
              static_cast<int>(Size));
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetReelStrip(1, 2), MechanicalSlotMarrowfenTables::SymbolBlank);
}

TEST(MarrowfenRecordTest, DamagedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<MarrowfenProbe>(M::GameId, static_cast<int>(Size), 2830u, 88,
                                                   [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
                                                       if (c.badDenomination) {
                                                           EXPECT_EQ(written[80], 7);
                                                           EXPECT_EQ(LE::Get32(written, 88), 5u);
                                                           EXPECT_EQ(LE::Get64(written, 104), 1234u);
                                                       }
                                                   });
}

} // namespace
