// The Ostrebel machine's 30,816-byte statistics record: the table's row and the start-up registration,
// the merge (the machine's and the table's) byte for byte, the saved house search carried through the
// real store across a cash-out, a restart and a world switch, and damaged records and boards.
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StartUpRegistrationCheck.h"
#include "tests/machines/downloads/Ostrebel/OstrebelProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace T = VideoSlotOstrebelTables;

namespace {

constexpr int OstrebelGameId = 213;
constexpr int OstrebelRecordSize = 30816;

// Reads the player's stored record for the real or the dream world. The buffer has 16 spare bytes
// and the returned size must still be exactly the record's; the spare bytes are then cut off so
// that records can be compared whole.
std::vector<uint8_t> ReadOstrebelRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(OstrebelRecordSize + 16, 0);
    EXPECT_EQ(
        driver.Stats().ReadStats(OstrebelGameId, driver.PlayerId(), record.data(), OstrebelRecordSize + 16, dream),
        OstrebelRecordSize);
    record.resize(OstrebelRecordSize);
    return record;
}

// The saved search, from its flag at byte 112 to the end. The statistics before it change as a
// session is played, so tests comparing a board across sessions leave them out.
std::vector<uint8_t> BoardPart(const std::vector<uint8_t>& record) {
    return std::vector<uint8_t>(record.begin() + 112, record.end());
}

} // namespace

TEST(VideoSlotOstrebelRecordTest, StartUpRegistersTheMachineWithItsMergeAndTheBonusPage) {
    // The size is given both by the size lookup and by the class, and the two have to agree.
    EXPECT_EQ(GetStatsRecordSize(OstrebelGameId), OstrebelRecordSize);
    EXPECT_EQ(VideoSlotOstrebel::StatsRecordSize, OstrebelRecordSize);
    ExpectMachineMadeAtStartUp<VideoSlotOstrebel>(OstrebelGameId, &VideoSlotOstrebel::MergeStats, &BuildBonusStatsPage);
    // The table names the machine's own merge, which start-up registers; its page is the bonus page.
    ExpectTableRecordRow<OstrebelProbe>(OstrebelGameId, OstrebelRecordSize, nullptr, &BuildBonusStatsPage);
}

// Three rules meet in one merge: counters and totals are added (10 + 4 = 14, 3 + 2 = 5, 1500 +
// 1000 = 2500), the largest win keeps the greater value (900 over 700), and everything from byte
// 112 on is replaced by the session's bytes.
TEST(VideoSlotOstrebelRecordTest, TheMergeAddsTheBlockAndTakesTheWholeBoardFromTheSession) {
    // The stored record holds a search and the session's does not, so a merge that kept any part
    // of the old board would show up in the comparison.
    std::vector<uint8_t> stored = OstrebelTesting::BoardRecord();
    std::vector<uint8_t> session = OstrebelTesting::EmptyBoardRecord();
    LittleEndian::Put32(stored, 0, 10);
    LittleEndian::Put32(session, 0, 4);
    LittleEndian::Put32(stored, 88, 3);
    LittleEndian::Put32(session, 88, 2);
    LittleEndian::Put32(stored, 92, 55);
    LittleEndian::Put64(stored, 96, 700);
    LittleEndian::Put64(session, 96, 900);
    LittleEndian::Put64(stored, 104, 1500);
    LittleEndian::Put64(session, 104, 1000);
    // The session's board: no search (flag 0) over odd bytes, unused ones included.
    session[1399] = 0x6B;
    session[1455] = 0x6C;
    // This is the record's last byte, so a copy of the board that stops short is noticed.
    session[30815] = 0x7D;
    // Copied before the merge, which changes the stored record in place; the second merge needs
    // the same starting bytes.
    std::vector<uint8_t> viaTable = stored;
    VideoSlotOstrebel::MergeStats(stored.data(), session.data());
    EXPECT_EQ(14u, LittleEndian::Get32(stored, 0));
    EXPECT_EQ(5u, LittleEndian::Get32(stored, 88));
    EXPECT_EQ(55u, LittleEndian::Get32(stored, 92));
    EXPECT_EQ(900u, LittleEndian::Get64(stored, 96));
    EXPECT_EQ(2500u, LittleEndian::Get64(stored, 104));
    EXPECT_EQ(BoardPart(stored), BoardPart(session)) << "the board is the latest session's";
    // With the registered functions cleared, the merge by game number has to find its function
    // through the table, and must give the same bytes as the direct call.
    ClearRegisteredStatsFunctions();
    ASSERT_TRUE(MergeStatsForGame(OstrebelGameId, viaTable.data(), session.data()));
    EXPECT_EQ(viaTable, stored);
}

// Loads a board written beforehand, checks its fields one by one, then takes it through a
// cash-out, a leave and a second start without playing on, so not one board byte may change.
TEST(VideoSlotOstrebelRecordTest, ASavedBoardRoundTripsThroughTheStoreByteForByteAndSurvivesARestart) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> record = OstrebelTesting::BoardRecord();
    // Bytes 64 to 67 hold the denomination index, which is restored along with the board.
    LittleEndian::Put32(record, 64, 2);
    ASSERT_EQ(driver.Stats().WriteStats(OstrebelGameId, driver.PlayerId(), record.data(), OstrebelRecordSize, false),
              1);
    auto* m = driver.Start<OstrebelProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 2);
    ASSERT_TRUE(m->IsSearchInProgress());
    EXPECT_EQ(m->GetPieceX(), 3);
    EXPECT_EQ(m->GetPieceY(), 4);
    EXPECT_EQ(m->GetPlayerCard(), 0);
    EXPECT_EQ(m->GetCulprit(), 5);
    EXPECT_TRUE(m->IsSuspectCleared(1));
    EXPECT_FALSE(m->IsSuspectCleared(2));
    // Different fields of different objects and squares are sampled, so an array read from the
    // wrong offset or with its indexes swapped gives wrong values here.
    EXPECT_EQ(m->GetObject(9).suspect, 2);
    EXPECT_EQ(m->GetObject(9).hidesCard, 1);
    EXPECT_EQ(m->GetObject(7).searched, 1);
    EXPECT_EQ(m->Square(6, 1).content, 3);
    EXPECT_EQ(m->Square(3, 4).revealed, 1);
    ASSERT_EQ(m->GetFootprints().size(), 2u);
    EXPECT_EQ(m->GetFootprints()[1].code, 0);
    // The piece is drawn at the centre of its square: squares are 64 wide, so column 3 gives 64 x
    // 3 + 32 = 224.
    EXPECT_EQ(m->PieceTweenX(), 64.0f * 3 + 32.0f);
    ASSERT_TRUE(driver.Insert("20"));
    // Cashing out stores the record while the machine is still running, so the saved board is
    // checked here before leaving stores it again.
    ASSERT_TRUE(driver.CashOut());
    EXPECT_EQ(BoardPart(ReadOstrebelRecord(driver)), BoardPart(record)) << "bytes 112..30815 as loaded";
    driver.Leave();
    // A new run of the game finds the same case.
    auto* again = driver.Start<OstrebelProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(again->IsSearchInProgress());
    EXPECT_EQ(again->GetObject(21).suspect, 4);
    driver.Leave();
    // The second run neither inserts money nor plays, and leaving it must still keep the board.
    EXPECT_EQ(BoardPart(ReadOstrebelRecord(driver)), BoardPart(record));
}

TEST(VideoSlotOstrebelRecordTest, AByte112OfZeroRestoresNothingAndAFinishedCaseStoresFlagZero) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> record = OstrebelTesting::BoardRecord();
    // Only the flag is cleared; the rest of the record still describes a full search. Loading must
    // go by the flag and ignore those bytes.
    record[112] = 0;
    ASSERT_EQ(driver.Stats().WriteStats(OstrebelGameId, driver.PlayerId(), record.data(), OstrebelRecordSize, false),
              1);
    auto* m = driver.Start<OstrebelProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_FALSE(m->IsSearchInProgress());
    EXPECT_TRUE(m->GetFootprints().empty());
    EXPECT_EQ(m->GetPieceX(), 0);
    // The same record with its flag set gives content 3 on this square, so 0 shows that the
    // leftover contents were not read.
    EXPECT_EQ(m->Square(6, 1).content, 0);
    ASSERT_TRUE(driver.Insert("20"));
    // Leaving must replace the old board bytes in the store as well as the flag, so the result is
    // compared with an empty board in full.
    driver.Leave();
    // The session ended with no search: its board part (flag 0, empty footprints) is stored.
    EXPECT_EQ(BoardPart(ReadOstrebelRecord(driver)), BoardPart(OstrebelTesting::EmptyBoardRecord()));
}

// Gives the two worlds different denominations and piece positions, then switches there and back,
// so data carried over from the wrong world is visible at each step.
TEST(VideoSlotOstrebelRecordTest, ASwitchOfWorldsBringsTheOtherWorldsBoardAndDenomination) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> real = OstrebelTesting::BoardRecord();
    LittleEndian::Put32(real, 64, 1);
    std::vector<uint8_t> dream = OstrebelTesting::BoardRecord();
    LittleEndian::Put32(dream, 64, 5);
    LittleEndian::Put32(dream, T::PieceXOffset, 30);
    LittleEndian::Put32(dream, T::PieceYOffset, 20);
    // The last argument chooses the world: false stores the real world's record, true the dream
    // world's.
    ASSERT_EQ(driver.Stats().WriteStats(OstrebelGameId, driver.PlayerId(), real.data(), OstrebelRecordSize, false), 1);
    ASSERT_EQ(driver.Stats().WriteStats(OstrebelGameId, driver.PlayerId(), dream.data(), OstrebelRecordSize, true), 1);
    auto* m = driver.Start<OstrebelProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_EQ(m->GetMoneyWorld(), RealWorld);
    EXPECT_EQ(m->GetPieceX(), 3);
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetDenominationIndex(), 5);
    // The requested denomination has to follow the switch too, not only the one in use.
    EXPECT_EQ(m->GetRequestedDenomination(), 5);
    EXPECT_EQ(m->GetPieceX(), 30);
    EXPECT_EQ(m->GetPieceY(), 20);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetDenominationIndex(), 1);
    EXPECT_EQ(m->GetPieceX(), 3);
    driver.Leave();
    // The session ends in the real world, so this checks that the dream board outlasts the switch
    // back and the leave.
    EXPECT_EQ(BoardPart(ReadOstrebelRecord(driver, true)), BoardPart(dream));
}

// Adds this machine's own cases to the shared damaged-record check. Each single-field case must
// lose its board but keep its statistics, while a completely filled footprint list must be kept.
TEST(VideoSlotOstrebelRecordTest, DamagedRecordsAndBoardsLoadSafely) {
    DamagedRecordOptions<OstrebelProbe> with;
    // Builds a case from a good board with one 32-bit field overwritten, so a rejected board can
    // be blamed on that field alone. The count of 6 at byte 88 lets the later check see that the
    // statistics survived.
    auto board = [](const char* name, size_t offset, uint32_t value) {
        std::vector<uint8_t> record = OstrebelTesting::BoardRecord();
        LittleEndian::Put32(record, 88, 6);
        LittleEndian::Put32(record, offset, value);
        return DamagedRecordCase{name, record};
    };
    // The map is 40 columns by 32 rows, so 40 and 32 are the first positions outside it. Culprit 0
    // is in range by itself, but the sample board's player card is also 0, and the two may not be
    // equal. A footprint takes 12 bytes: column, row, then a code from 0 to 7.
    with.moreCases = {
        board("piece at column 40", T::PieceXOffset, 40u),
        board("player card 9", T::PlayerCardOffset, 9u),
        board("culprit -1", T::CulpritOffset, 0xFFFFFFFFu),
        board("player card is the culprit", T::CulpritOffset, 0u),
        board("content 12", static_cast<size_t>(T::ContentsOffset + 4 * 100), 12u),
        board("footprint code 8", static_cast<size_t>(T::FootprintsOffset + 8), 8u),
        board("footprint row 32", static_cast<size_t>(T::FootprintsOffset + 4), 32u),
        board("hidden suspect 7", static_cast<size_t>(T::ObjectSuspectOffset + 4 * 9), 7u),
    };
    // 2,000 valid footprints: the board is kept, every one of them.
    std::vector<uint8_t> full = OstrebelTesting::BoardRecord();
    LittleEndian::Put32(full, 88, 6);
    // Fills every slot with values that wrap inside their limits; footprint 45, for instance, gets
    // column 5, row 13 and code 5.
    for (int i = 0; i < T::MaxFootprints; ++i) {
        LittleEndian::Put32(full, static_cast<size_t>(T::FootprintsOffset + 12 * i), static_cast<uint32_t>(i % 40));
        LittleEndian::Put32(full, static_cast<size_t>(T::FootprintsOffset + 12 * i + 4), static_cast<uint32_t>(i % 32));
        LittleEndian::Put32(full, static_cast<size_t>(T::FootprintsOffset + 12 * i + 8), static_cast<uint32_t>(i % 8));
    }
    with.moreCases.push_back({"2,000 valid footprints", full});
    // Cases are told apart by name. Those containing "random", "bytes" or "denomination" skip the
    // strict branch, so a new single-field case must avoid these words or its dropped board goes
    // unchecked.
    with.loaded = [](const DamagedRecordCase& c, HeadlessMachineDriver&, OstrebelProbe& m) {
        if (c.name == "2,000 valid footprints") {
            EXPECT_TRUE(m.IsSearchInProgress());
            EXPECT_EQ(m.GetFootprints().size(), 2000u);
        } else if (c.name.find("random") == std::string::npos && c.name.find("bytes") == std::string::npos &&
                   c.name.find("denomination") == std::string::npos) {
            EXPECT_FALSE(m.IsSearchInProgress()) << "a board the game cannot play on is dropped";
            EXPECT_TRUE(m.GetFootprints().empty());
        }
        // These limits apply to every case, including the random ones: whatever was loaded or
        // dropped, the piece stands on the map and the player is not the culprit.
        EXPECT_GE(m.GetPieceX(), 0);
        EXPECT_LT(m.GetPieceX(), 40);
        EXPECT_GE(m.GetPieceY(), 0);
        EXPECT_LT(m.GetPieceY(), 32);
        EXPECT_NE(m.GetPlayerCard(), m.GetCulprit());
    };
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        if (c.name.find("random") == std::string::npos && c.name.find("bytes") == std::string::npos &&
            c.name.find("denomination") == std::string::npos) {
            // At least 6 rather than exactly 6, so rounds added after loading would not fail the
            // check.
            EXPECT_GE(LittleEndian::Get32(written, 88), 6u) << "statistics kept";
        }
        if (c.name == "2,000 valid footprints") {
            // The flag in the written record shows that the full board was also saved again, not
            // just loaded.
            EXPECT_EQ(written[112], 1);
        }
    };
    ExpectDamagedRecordsLoadSafely<OstrebelProbe>(OstrebelGameId, OstrebelRecordSize, 213u, with);
}

TEST(VideoSlotOstrebelRecordTest, ThePageShowsTheHouseSearchesAsBonusRounds) {
    std::vector<uint8_t> record = OstrebelTesting::BoardRecord();
    LittleEndian::Put32(record, 88, 4);
    LittleEndian::Put64(record, 96, 2500);
    // The total does not divide evenly on purpose of the check: 6002 over 4 rounds is 1500.5, and
    // the page shows 1500, dropping the fraction.
    LittleEndian::Put64(record, 104, 6002);
    StatsPageLines lines;
    BuildBonusStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    ASSERT_GE(texts.size(), 4u);
    // Only the last four lines are compared, so lines the page puts before them do not matter; the
    // size check above keeps the range from starting before the first line.
    EXPECT_EQ(std::vector<std::string>(texts.end() - 4, texts.end()),
              (std::vector<std::string>{"Bonus Rounds:\t4", "Average Bonus Win:\t1500", "Largest Bonus Win:\t2500",
                                        "Total Bonus Winnings:\t6002"}));
}
