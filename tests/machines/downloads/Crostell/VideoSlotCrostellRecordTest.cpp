// The Crostell machine's 152-byte statistics record: the table's row and the start-up registration,
// the merge (the machine's and the table's) byte for byte, the story carried through the real store
// across a cash-out, a restart and a world switch, damaged records and stories that cannot be
// carried on.
#include "machines/downloads/Crostell/CrostellProbe.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;
using CrostellTesting::RecordWithStory;

namespace {

// These tests pin the 152-byte record of game 227 from several sides: its size and registration,
// how a session's record is folded into the stored one, and how its story survives loading and
// saving. Records are built by RecordWithStory, patched at fixed offsets, then passed to the merge
// directly, written to a headless driver's store before the machine starts, or given to the page
// builder. Statistics sit below offset 112 and the story from there on, so the store tests compare
// only the tail, which must come back unchanged while the statistics may move.
constexpr int GameId = 227;
constexpr int Size = 152;

// Offers 168 bytes and expects 152 back, so the size checked is the one the store reports and not
// the buffer's length. A failed read is recorded but does not stop the caller, which still gets
// 152 bytes.
std::vector<uint8_t> ReadBack(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(Size + 16, 0);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size + 16, dream), Size);
    record.resize(Size);
    return record;
}

TEST(VideoSlotCrostellRecordTest, StartUpRegistersTheMergeAndTheBonusPage) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(VideoSlotCrostell::StatsRecordSize, Size);
    ExpectRegisteredAtStartUp(GameId, &VideoSlotCrostell::MergeStats, &BuildBonusStatsPage);
}

TEST(VideoSlotCrostellRecordTest, TheMergeAddsTheBlockAndTakesTheStoryFromTheSession) {
    // The two stories differ in every field, so a story that was added up or left as stored would
    // show. Offset 112 holds the fresh flag, 116 the stalk, 120 to 126 the seven progress flags
    // and 128 to 147 the five rooms.
    std::vector<uint8_t> stored = RecordWithStory(0, 7, {1, 1, 0, 1, 0, 0, 9}, {3, 1, 4, 2, 5});
    std::vector<uint8_t> session = RecordWithStory(1, 2, {1, 0, 0, 0, 0, 0, 0}, {5, 4, 3, 2, 1});
    Put32(stored, 0, 10);
    Put32(session, 0, 4);
    Put32(stored, 88, 3);
    Put32(session, 88, 2);
    Put32(stored, 92, 55);
    Put64(stored, 96, 700);
    Put64(session, 96, 900);
    Put64(stored, 104, 1500);
    Put64(session, 104, 1000);
    // One byte from each gap in the story block: after the fresh flag, after the seven progress
    // flags and after the five rooms.
    for (int at : {113, 127, 148}) {
        stored[static_cast<size_t>(at)] = 0x5A; // unused bytes stay as stored
        session[static_cast<size_t>(at)] = 0x6B;
    }
    // MergeStats writes into its first argument, so the untouched stored record is copied first
    // for the second merge below.
    std::vector<uint8_t> viaTable = stored;
    VideoSlotCrostell::MergeStats(stored.data(), session.data());
    EXPECT_EQ(14u, Get32(stored, 0));
    EXPECT_EQ(5u, Get32(stored, 88));
    EXPECT_EQ(55u, Get32(stored, 92));
    // The largest win is a maximum, 900 over 700, while the total beside it is a sum, 1500 + 1000
    // = 2500.
    EXPECT_EQ(900u, Get64(stored, 96));
    EXPECT_EQ(2500u, Get64(stored, 104));
    EXPECT_EQ(stored[112], 1);
    // The stalk is the session's 2, neither the stored 7 nor the sum 9.
    EXPECT_EQ(Get32(stored, 116), 2u);
    EXPECT_EQ(std::vector<uint8_t>(stored.begin() + 120, stored.begin() + 127),
              (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0}));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Get32(stored, static_cast<size_t>(128 + 4 * i)), static_cast<uint32_t>(5 - i));
    for (int at : {113, 127, 148})
        EXPECT_EQ(stored[static_cast<size_t>(at)], 0x5A) << at;
    // The table's rules for game 227 give the same bytes.
    ClearRegisteredStatsFunctions();
    // The registered functions are cleared first, so this call has to work from the table's rules
    // instead of reaching MergeStats again.
    ASSERT_TRUE(MergeStatsForGame(GameId, viaTable.data(), session.data()));
    EXPECT_EQ(viaTable, stored);
}

TEST(VideoSlotCrostellRecordTest, TheStoryRoundTripsThroughTheStoreByteForByte) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> record = RecordWithStory(0, 6, {1, 0, 1, 0, 0, 0, 1}, {2, 5, 1, 3, 4});
    // Offset 64 holds the denomination index, which the machine must take up on loading.
    Put32(record, 64, 2);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), record.data(), Size, false), 1);
    auto* m = driver.Start<CrostellProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 2);
    EXPECT_EQ(m->GetStory().fresh, 0);
    EXPECT_EQ(m->GetStory().stalkCounter, 6);
    EXPECT_EQ(m->GetStory().progress[6], 1);
    EXPECT_EQ(m->GetStory().locationRooms[1], 5);
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.CashOut());
    // Read before Leave, so the cash-out itself must have put the story in the store.
    const std::vector<uint8_t> cashedOut = ReadBack(driver);
    EXPECT_EQ(std::vector<uint8_t>(cashedOut.begin() + 112, cashedOut.end()),
              std::vector<uint8_t>(record.begin() + 112, record.end()))
        << "bytes 112..151 (unused bytes 0) as loaded";
    driver.Leave();
    // A new visit finds the same story.
    auto* again = driver.Start<CrostellProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(again->GetStory().stalkCounter, 6);
    EXPECT_EQ(again->GetStory().locationRooms[4], 4);
    driver.Leave();
}

TEST(VideoSlotCrostellRecordTest, EachWorldKeepsItsOwnStory) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    const std::vector<uint8_t> real = RecordWithStory(0, 4, {1, 0, 0, 1, 0, 0, 0}, {1, 2, 3, 4, 5});
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), real.data(), Size, false), 1);
    auto* m = driver.Start<CrostellProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    // Fixes the starting world, so that the first switch leads to the dream world and the second
    // one back.
    m->SetMoneyWorldFlag(RealWorld);
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    // A world without a file: a story under way with nothing in it.
    EXPECT_EQ(m->GetStory().fresh, 0);
    // An absent record reads as all zeros, and fresh 0 is not the same state as a new story, which
    // has fresh 1.
    EXPECT_EQ(m->GetStory().stalkCounter, 0);
    EXPECT_EQ(m->GetStory().locationRooms[0], 0);
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), RealWorld);
    EXPECT_EQ(m->GetStory().stalkCounter, 4);
    EXPECT_EQ(m->GetStory().progress[3], 1);
    driver.Leave();
    // Reads the real world's record, since the dream argument defaults to false; the visit to the
    // other world must not have leaked into it.
    const std::vector<uint8_t> back = ReadBack(driver);
    EXPECT_EQ(std::vector<uint8_t>(back.begin() + 112, back.end()), std::vector<uint8_t>(real.begin() + 112, real.end()));
}

TEST(VideoSlotCrostellRecordTest, DamagedRecordsAndStoriesLoadSafely) {
    DamagedRecordOptions<CrostellProbe> with;
    // Stories the map cannot carry on start over (statistics kept); a stalk past ten is cut to ten.
    auto story = [](const char* name, std::vector<uint8_t> record) {
        // A known count of 6 bonus rounds lets the check after play tell whether the statistics
        // survived. The record is taken by value, so each case patches its own copy.
        Put32(record, 88, 6);
        return DamagedRecordCase{name, record};
    };
    // Each of the first five breaks one rule: rooms lie in 1 to 5, none repeats, rooms are dealt
    // exactly when progress[0] is set, and flags are 0 or 1. The last has a sound story and only
    // its stalk is out of range.
    with.moreCases = {
        story("room 9", RecordWithStory(0, 3, {1, 0, 0, 0, 0, 0, 0}, {1, 2, 9, 4, 5})),
        story("room repeated", RecordWithStory(0, 3, {1, 0, 0, 0, 0, 0, 0}, {1, 2, 2, 4, 5})),
        story("rooms without the key chapter", RecordWithStory(0, 3, {0, 0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5})),
        story("key chapter without rooms", RecordWithStory(0, 3, {1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0})),
        story("flag 2", RecordWithStory(0, 3, {1, 2, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5})),
        story("stalk 11", RecordWithStory(0, 11, {1, 1, 0, 0, 0, 0, 0}, {5, 4, 3, 2, 1})),
    };
    // The first three expectations hold for whatever case is loaded; the branches below apply only
    // to the named stories.
    with.loaded = [](const DamagedRecordCase& c, HeadlessMachineDriver&, CrostellProbe& m) {
        const CrostellStory& s = m.GetStory();
        EXPECT_TRUE(VideoSlotCrostell::IsStoryValid(s));
        EXPECT_LE(s.stalkCounter, 10);
        EXPECT_GE(s.stalkCounter, 0);
        if (c.name == "stalk 11") {
            EXPECT_EQ(s.stalkCounter, 10);
            EXPECT_EQ(s.locationRooms[0], 5) << "a story that can be carried on is kept";
        } else if (c.name.rfind("room", 0) == 0 || c.name.rfind("key", 0) == 0 || c.name == "flag 2") {
            // The prefix tests pick out the five broken stories: "room" also matches "rooms
            // without the key chapter".
            EXPECT_EQ(s.fresh, 1) << "a new story";
            EXPECT_EQ(s.locationRooms[0], 0);
            EXPECT_EQ(s.progress[0], 0);
            EXPECT_EQ(s.stalkCounter, 3) << "the stalk stays";
        }
    };
    // A stalk at ten opens the bonus with any spin: the developer's insta-spin plays it out.
    with.driver = HeadlessOptions::Undrawn().Developer();
    with.play = [](HeadlessMachineDriver& driver, CrostellProbe& m) {
        ASSERT_TRUE(driver.Insert("5"));
        m.SetInstant(true);
        ASSERT_TRUE(driver.MaxBet());
        ASSERT_TRUE(driver.WaitForIdle());
    };
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        if (c.name == "room 9" || c.name == "stalk 11") {
            // At least 6 and not exactly 6, because the stalk cut to ten opens a bonus during
            // play, and that can raise the count.
            EXPECT_GE(Get32(written, 88), 6u) << "statistics kept";
        }
    };
    ExpectDamagedRecordsLoadSafely<CrostellProbe>(GameId, Size, 227u, with);
}

} // namespace

namespace {

// The page of game 227 after the common rows, from a record of 152 bytes with its story.
TEST(VideoSlotCrostellRecordTest, ThePageShowsTheChaptersAsBonusRounds) {
    std::vector<uint8_t> record = RecordWithStory(0, 5, {1, 1, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5});
    Put32(record, 88, 4);
    Put64(record, 96, 2500);
    // Chosen so the average does not divide evenly: 6002 / 4 is 1500.5, and the page shows 1500.
    Put64(record, 104, 6002);
    StatsPageLines lines;
    BuildBonusStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    // Stops the test here if there are too few lines, since stepping back four from the end would
    // otherwise leave the vector.
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(texts.end() - 4, texts.end()),
              (std::vector<std::string>{"Bonus Rounds:\t4", "Average Bonus Win:\t1500", "Largest Bonus Win:\t2500",
                                        "Total Bonus Winnings:\t6002"}));
}

} // namespace
