// The Brontavel machine's 168-byte statistics record: its merge and page registered at start-up,
// the -1 defaults of the progress fields, the progress written byte for byte, a world switch,
// damaged records and progress that cannot be walked on, the denomination pop-up, and leaving in
// the middle of a room.
#include "machines/downloads/Brontavel/VideoSlotBrontavel.h"

#include "progress/StatsPageBuilders.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"
#include "engine/VarnixSnappingSliderControl.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Brontavel/BrontavelProbe.h"

#include <OIS/OISMouse.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

using namespace LittleEndian;
namespace T = VideoSlotBrontavelTables;

namespace {

void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b.at(at) = static_cast<uint8_t>(v);
    b.at(at + 1) = static_cast<uint8_t>(v >> 8);
}

constexpr int GameId = 144;
constexpr int Size = 168;

// A record holding a map under way: step 1 (the bridge), the doors 1, 2, 3, 5 open.
std::vector<uint8_t> RecordWithMap(int32_t step = 1) {
    std::vector<uint8_t> record(Size, 0);
    record[112] = 1;
    Put32(record, 116, 0);
    Put32(record, 120, static_cast<uint32_t>(step));
    const int32_t rooms[4] = {1, 2, 3, 7};
    for (int i = 0; i < 4; ++i)
        Put32(record, 124 + 4 * i, static_cast<uint32_t>(rooms[i]));
    for (int i = 0; i < 3; ++i)
        Put32(record, 140 + 4 * i, 0xFFFFFFFFu);
    const uint8_t opened[5] = {1, 1, 1, 0, 1};
    const int16_t contents[5] = {4, 1, 2, 5, 3};
    for (int i = 0; i < 5; ++i) {
        record[static_cast<size_t>(152 + i)] = opened[i];
        Put16(record, 158 + 2 * i, static_cast<uint16_t>(contents[i]));
    }
    return record;
}

TEST(VideoSlotBrontavelRecordTest, StartUpRegistersTheMergeAndTheBonusPage) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    ExpectRegisteredAtStartUp(GameId, &VideoSlotBrontavel::MergeStats, &BuildBonusStatsPage);
}

TEST(VideoSlotBrontavelRecordTest, TheMergeAddsTheBonusBlockAndCopiesTheProgress) {
    std::vector<uint8_t> stored = RecordWithMap(2);
    std::vector<uint8_t> session(Size, 0);
    Put32(stored, 0, 10);
    Put32(session, 0, 4);
    Put32(stored, 88, 3);
    Put32(session, 88, 1);
    Put64(stored, 96, 700);
    Put64(session, 96, 900);
    Put64(stored, 104, 1500);
    Put64(session, 104, 900);
    stored[113] = 0x5A; // padding stays as stored
    stored[157] = 0x6B;
    VideoSlotBrontavel::MergeStats(stored.data(), session.data());
    EXPECT_EQ(14u, Get32(stored, 0));
    EXPECT_EQ(4u, Get32(stored, 88));
    EXPECT_EQ(900u, Get64(stored, 96));
    EXPECT_EQ(2400u, Get64(stored, 104));
    // A session without a map clears the stored one.
    EXPECT_EQ(0, stored[112]);
    for (int at = 116; at < 152; ++at)
        EXPECT_EQ(0, stored[static_cast<size_t>(at)]) << at;
    for (int at = 152; at < 157; ++at)
        EXPECT_EQ(0, stored[static_cast<size_t>(at)]) << at;
    for (int at = 158; at < 168; ++at)
        EXPECT_EQ(0, stored[static_cast<size_t>(at)]) << at;
    EXPECT_EQ(0x5A, stored[113]);
    EXPECT_EQ(0x6B, stored[157]);
    // And a session with one puts it there.
    const std::vector<uint8_t> withMap = RecordWithMap(3);
    VideoSlotBrontavel::MergeStats(stored.data(), withMap.data());
    EXPECT_TRUE(std::equal(withMap.begin() + 116, withMap.begin() + 157, stored.begin() + 116));
    EXPECT_TRUE(std::equal(withMap.begin() + 158, withMap.end(), stored.begin() + 158));
    EXPECT_EQ(1, stored[112]);
}

TEST(VideoSlotBrontavelRecordTest, ProgressDefaultsToMinusOneWhereTheFileHoldsNothing) {
    // No file at all, and a file that ends after the bonus block: the map fields read as -1.
    for (int fileSize : {0, 112}) {
        HeadlessMachineDriver driver(Quiet());
        if (fileSize > 0) {
            std::vector<uint8_t> record(static_cast<size_t>(fileSize), 0);
            ASSERT_EQ(1, driver.Stats().WriteStats(GameId, driver.PlayerId(), record.data(), fileSize, false));
        }
        auto* m = driver.Start<BrontavelProbe>();
        const auto& map = m->GetMap();
        EXPECT_EQ(0, map.inProgress);
        EXPECT_EQ(0, map.roomPoints);
        EXPECT_EQ(-1, map.step);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(-1, map.rooms[i]);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(-1, map.spare[i]);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(0, map.doorOpened[i]);
            EXPECT_EQ(-1, map.doorContent[i]);
        }
    }
}

TEST(VideoSlotBrontavelRecordTest, AStoredMapIsResumedAndWrittenBackByteForByte) {
    HeadlessMachineDriver::Options o = Quiet();
    o.developerMode = true;
    HeadlessMachineDriver driver(o);
    const std::vector<uint8_t> stored = RecordWithMap(1);
    ASSERT_EQ(1, driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false));
    auto* m = driver.Start<BrontavelProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(1, m->GetMap().inProgress);
    EXPECT_EQ(1, m->GetMap().step);
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    m->ShowStops({3, 0, 3, 0, 3});
    ASSERT_TRUE(m->OpenBonus());
    ASSERT_EQ(T::RoomBridge, m->GetCurrentRoom());
    m->SetInstaSpin(true); // the bridge crosses itself
    driver.Frame();
    m->SetInstaSpin(false);
    ASSERT_EQ(T::RoomNone, m->GetCurrentRoom());
    const int64_t bonus = m->GetBonusGameTotal();
    EXPECT_GE(bonus, 250);
    EXPECT_LE(bonus, 20 * 25 + 10 * 5 * 25);
    ASSERT_TRUE(driver.WaitForIdle());
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(Size, driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false));
    // The map moved on to the four-gems room; everything else of it as it was read.
    std::vector<uint8_t> expected = RecordWithMap(2);
    EXPECT_TRUE(std::equal(expected.begin() + 112, expected.end(), record.begin() + 112));
    EXPECT_EQ(1u, Get32(record, 88)) << "one bonus round";
    EXPECT_EQ(static_cast<uint64_t>(bonus), Get64(record, 96));
    EXPECT_EQ(static_cast<uint64_t>(bonus), Get64(record, 104));
}

TEST(VideoSlotBrontavelRecordTest, AWorldSwitchTakesThatWorldsMapAndStrips) {
    HeadlessMachineDriver driver(Quiet());
    std::vector<uint8_t> dream = RecordWithMap(2);
    Put32(dream, 64, 7);
    ASSERT_EQ(1, driver.Stats().WriteStats(GameId, driver.PlayerId(), dream.data(), Size, true));
    auto* m = driver.Start<BrontavelProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(0, m->GetMap().inProgress);
    ASSERT_TRUE(m->CanSwitchMoneyWorld());
    m->SwitchMoneyWorld();
    EXPECT_EQ(DreamWorld, m->GetMoneyWorld());
    EXPECT_EQ(7, m->GetDenominationIndex());
    EXPECT_EQ(1, m->GetMap().inProgress);
    EXPECT_EQ(2, m->GetMap().step);
    EXPECT_EQ(11, m->GetReelStrip(0, 9)) << "the Dream World's strips";
    m->SwitchMoneyWorld();
    EXPECT_EQ(0, m->GetMap().inProgress);
    EXPECT_EQ(3, m->GetReelStrip(0, 10));
}

TEST(VideoSlotBrontavelRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<BrontavelProbe>(GameId, Size, 1440u);
}

TEST(VideoSlotBrontavelRecordTest, ProgressThatCannotBeWalkedStartsANewMap) {
    struct Case {
        const char* name;
        int at;
        int32_t value;
        int bytes;
    };
    for (const Case& c : {Case{"map step 7", 120, 7, 4}, Case{"a room 99", 128, 99, 4},
                          Case{"door content 0", 158, 0, 2}, Case{"door content 9", 164, 9, 2}}) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(Quiet());
        std::vector<uint8_t> record = RecordWithMap(1);
        if (c.bytes == 4)
            Put32(record, c.at, static_cast<uint32_t>(c.value));
        else
            Put16(record, c.at, static_cast<uint16_t>(c.value));
        ASSERT_EQ(1, driver.Stats().WriteStats(GameId, driver.PlayerId(), record.data(), Size, false));
        auto* m = driver.Start<BrontavelProbe>();
        ASSERT_TRUE(driver.Load());
        EXPECT_EQ(0, m->GetMap().inProgress);
        // The next bonus starts a new map in the door room.
        m->SetBetAndLines(1, 25);
        m->SetCredits(100);
        m->ShowStops({3, 0, 3, 0, 3});
        ASSERT_TRUE(m->OpenBonus());
        EXPECT_EQ(T::RoomDoors, m->GetCurrentRoom());
        EXPECT_EQ(1, m->GetMap().inProgress);
        EXPECT_EQ(0, m->GetMap().step);
        EXPECT_TRUE(VideoSlotBrontavel::IsMapValid(m->GetMap()));
    }
}

TEST(VideoSlotBrontavelRecordTest, TheDenominationPopUpsChangeButtonLosesTheMap) {
    for (bool change : {false, true}) {
        HeadlessMachineDriver driver(Quiet());
        const std::vector<uint8_t> stored = RecordWithMap(1);
        ASSERT_EQ(1, driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false));
        auto* m = driver.Start<BrontavelProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        const int before = m->GetDenominationIndex();
        m->SetRequestedDenomination(before + 1);
        m->ChangeDenomination();
        ASSERT_TRUE(m->IsPopupOpen());
        EXPECT_EQ(before, m->GetDenominationIndex()) << "nothing changes while the pop-up asks";
        // Press on one button and release on the other: nothing.
        m->PopupPress(260, 340);
        m->PopupRelease(420, 340);
        EXPECT_TRUE(m->IsPopupOpen());
        const float x = change ? 420.0f : 260.0f;
        m->PopupPress(x, 340);
        m->PopupRelease(x, 340);
        EXPECT_FALSE(m->IsPopupOpen());
        EXPECT_EQ(change ? 0 : 1, m->GetMap().inProgress);
        EXPECT_EQ(change ? before + 1 : before, m->GetDenominationIndex());
        driver.Leave();
        std::vector<uint8_t> record(Size, 0);
        ASSERT_EQ(Size, driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false));
        EXPECT_EQ(change ? 0 : 1, record[112]);
        EXPECT_EQ(change ? 0u : 1u, Get32(record, 120));
    }
}

// The denomination slider dragged while a map is under way opens the pop-up and is let go at once:
// the button then comes up over the pop-up, outside the slider, and once the keep button has closed
// the pop-up the slider no longer follows the pointer nor asks again.
TEST(VideoSlotBrontavelRecordTest, TheDenominationPopUpLetsGoOfADraggedSlider) {
    HeadlessMachineDriver driver(Quiet());
    const std::vector<uint8_t> stored = RecordWithMap(1);
    ASSERT_EQ(1, driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false));
    auto* m = driver.Start<BrontavelProbe>();
    ASSERT_TRUE(driver.Load());
    VarnixSnappingSliderControl* slider = m->DenominationSlider();
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(slider->IsInputEnabled()) << "the insert-money screen is up";
    const int before = m->GetDenominationIndex();
    ASSERT_EQ(slider->GetStep(), before);
    const VarnixRect puck = slider->GetPuckRect();
    const float x = puck.x + puck.width / 2.0f, y = puck.y + puck.height / 2.0f;
    OIS::MouseState state;
    const OIS::MouseEvent e(nullptr, state);
    SetMousePosition(x, y);
    ASSERT_TRUE(slider->MousePressed(e, OIS::MB_Left));
    ASSERT_TRUE(slider->IsDragging());
    // Dragged well away from its step: the slider asks for another denomination.
    const float away = before < slider->GetStepCount() / 2 ? 0.3f : -0.3f;
    SetMousePosition(x + away, y);
    driver.Frame();
    ASSERT_TRUE(m->IsPopupOpen());
    EXPECT_FALSE(slider->IsDragging()) << "the pop-up lets go of the slider";
    EXPECT_EQ(before, m->GetDenominationIndex());
    // The button comes up over the pop-up, away from both of its buttons.
    slider->MouseReleased(e, OIS::MB_Left);
    m->PopupRelease(x * 800.0f + away * 800.0f, 100.0f);
    EXPECT_TRUE(m->IsPopupOpen());
    // Keep: the pop-up closes; the pointer still stands away from the slider's step.
    m->PopupPress(260, 340);
    m->PopupRelease(260, 340);
    ASSERT_FALSE(m->IsPopupOpen());
    driver.Frame(5);
    EXPECT_FALSE(m->IsPopupOpen()) << "the slider does not ask again";
    EXPECT_FALSE(slider->IsDragging());
    EXPECT_EQ(before, m->GetDenominationIndex());
    EXPECT_EQ(before, slider->GetStep());
    EXPECT_EQ(1, m->GetMap().inProgress);
    SetMousePosition(0.0f, 0.0f);
}

TEST(VideoSlotBrontavelRecordTest, LeavingInTheMiddleOfARoomPlaysItOutAndPaysItOnce) {
    HeadlessMachineDriver driver(Quiet());
    const std::vector<uint8_t> stored = RecordWithMap(3); // the final room
    ASSERT_EQ(1, driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false));
    auto* m = driver.Start<BrontavelProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balanceBefore = driver.Roster().GetCurrentRealWorldBalance();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = m->GetDenominationValue();
    const int64_t inserted = m->GetCredits();
    m->SetBetAndLines(2, 25);
    m->SetCredits(inserted - 50); // the spin's bet
    m->ShowStops({3, 0, 3, 0, 3});
    ASSERT_TRUE(m->OpenBonus());
    ASSERT_EQ(T::RoomFinal, m->GetCurrentRoom());
    // One jump is left on the board: 50 / 10 = 5 credits.
    m->ClearPegs();
    m->SetPeg(3, 1, true);
    m->SetPeg(3, 2, true);
    driver.Leave();
    // Ledger: 2 x 196 for the spin's lines, 5 for the room, once; the bet of 50 taken.
    const int64_t expectedCredits = inserted - 50 + 2 * 196 + 5;
    EXPECT_EQ(balanceBefore - inserted * cents + expectedCredits * cents, driver.Roster().GetCurrentRealWorldBalance());
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(Size, driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false));
    EXPECT_EQ(1u, Get32(record, 88));
    EXPECT_EQ(5u, Get64(record, 104));
    EXPECT_EQ(0, record[112]) << "the final room ends the map";
}

} // namespace

namespace {

TEST(VideoSlotBrontavelRecordTest, LeavingWhileAPlanksCreditsMovePaysThemOnce) {
    HeadlessMachineDriver driver(Quiet());
    const std::vector<uint8_t> stored = RecordWithMap(1); // the bridge
    ASSERT_EQ(1, driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false));
    auto* m = driver.Start<BrontavelProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    m->ShowStops({3, 0, 3, 0, 3});
    ASSERT_TRUE(m->OpenBonus());
    ASSERT_EQ(T::RoomBridge, m->GetCurrentRoom());
    m->HideCaption();
    // The last row: the paying plank, left while its credits move into the points.
    m->AdvanceBridgeTo(T::BridgeRows - 1);
    int paying = 0;
    while (m->GetPlankKind(T::BridgeRows - 1, paying) != 1)
        ++paying;
    const int32_t amount = m->GetPlankAmount(T::BridgeRows - 1, paying);
    ASSERT_TRUE(m->ChoosePlank(paying));
    for (int i = 0; i < 400 && m->GetRoomState() != VideoSlotBrontavel::PlankPaying; ++i)
        driver.Frame();
    driver.Frame(2); // part of it moved, part still pending
    ASSERT_EQ(VideoSlotBrontavel::PlankPaying, m->GetRoomState());
    ASSERT_GT(m->GetPendingAmount(), 0);
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(Size, driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false));
    EXPECT_EQ(static_cast<uint64_t>(20 * 25 + amount), Get64(record, 104));
    EXPECT_EQ(1u, Get32(record, 88));
    EXPECT_EQ(2u, Get32(record, 120)) << "the bridge was crossed";
    // Credits won: the spin's 196 and the bridge, once.
    EXPECT_EQ(static_cast<uint64_t>(196 + 20 * 25 + amount), Get64(record, 72));
}

} // namespace

namespace {

TEST(VideoSlotBrontavelRecordTest, LeavingWithAMarbleLiftedStillPlaysTheJumpsLeft) {
    HeadlessMachineDriver driver(Quiet());
    const std::vector<uint8_t> stored = RecordWithMap(3); // the final room
    ASSERT_EQ(1, driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false));
    auto* m = driver.Start<BrontavelProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balanceBefore = driver.Roster().GetCurrentRealWorldBalance();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = m->GetDenominationValue();
    const int64_t inserted = m->GetCredits();
    m->SetBetAndLines(2, 25);
    m->SetCredits(inserted - 50); // the spin's bet
    m->ShowStops({3, 0, 3, 0, 3});
    ASSERT_TRUE(m->OpenBonus());
    ASSERT_EQ(T::RoomFinal, m->GetCurrentRoom());
    m->HideCaption();
    // One jump is left on the board, and the player holds the marble that makes it.
    m->ClearPegs();
    m->SetPeg(3, 1, true);
    m->SetPeg(3, 2, true);
    m->PressRoom(200.0f + 57.0f * 1 + 20.0f, 83.0f + 62.0f * 3 + 20.0f);
    driver.Leave();
    // Ledger: 2 x 196 for the spin's lines and 5 (50 / 10) for the one jump; the bet of 50 taken.
    const int64_t expectedCredits = inserted - 50 + 2 * 196 + 5;
    EXPECT_EQ(balanceBefore - inserted * cents + expectedCredits * cents, driver.Roster().GetCurrentRealWorldBalance());
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(Size, driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false));
    EXPECT_EQ(1u, Get32(record, 88));
    EXPECT_EQ(5u, Get64(record, 104));
}

TEST(VideoSlotBrontavelRecordTest, TheChangeButtonLosesTheStoredMapBeforeAnyMoneyIsInserted) {
    HeadlessMachineDriver driver(Quiet());
    const std::vector<uint8_t> stored = RecordWithMap(1);
    ASSERT_EQ(1, driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false));
    auto* m = driver.Start<BrontavelProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_EQ(1, m->GetMap().inProgress);
    const int before = m->GetDenominationIndex();
    m->SetRequestedDenomination(before + 1);
    m->ChangeDenomination();
    ASSERT_TRUE(m->IsPopupOpen());
    m->PopupPress(420, 340);
    m->PopupRelease(420, 340);
    EXPECT_FALSE(m->IsPopupOpen());
    EXPECT_EQ(0, m->GetMap().inProgress);
    // The player leaves without inserting: the map stays lost.
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(Size, driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false));
    EXPECT_EQ(0, record[112]);
}

} // namespace

namespace {

TEST(VideoSlotBrontavelRecordTest, ADenominationOutsideTheTableNeitherAsksNorLosesTheMap) {
    for (int requested : {12, -1}) {
        SCOPED_TRACE(requested);
        HeadlessMachineDriver driver(Quiet());
        const std::vector<uint8_t> stored = RecordWithMap(1);
        ASSERT_EQ(1, driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false));
        auto* m = driver.Start<BrontavelProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        const int before = m->GetDenominationIndex();
        m->SetRequestedDenomination(requested);
        m->ChangeDenomination();
        EXPECT_FALSE(m->IsPopupOpen());
        m->PopupPress(420, 340);
        m->PopupRelease(420, 340);
        EXPECT_EQ(1, m->GetMap().inProgress);
        EXPECT_EQ(before, m->GetDenominationIndex());
    }
}

} // namespace

namespace {

TEST(VideoSlotBrontavelRecordTest, EveryProgressFieldIsReadFromAndWrittenToItsOwnBytes) {
    // Bytes 112..167 of a stored record, a different value in every field, the padding marked.
    const std::vector<uint8_t> progress = {
        0x01,                                           // 112 map in progress
        0xA1, 0xA2, 0xA3,                               // 113 padding
        0x78, 0x56, 0x34, 0x12,                         // 116 room points 0x12345678
        0x01, 0x00, 0x00, 0x00,                         // 120 map step 1
        0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, // 124 rooms 1, 2,
        0x03, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, //     3, 7
        0x0D, 0x0C, 0x0B, 0x0A,                         // 140 spare 0x0A0B0C0D,
        0xFE, 0xFF, 0xFF, 0xFF,                         //     -2,
        0xFF, 0xFF, 0xFF, 0x7F,                         //     0x7FFFFFFF
        0x01, 0x00, 0x01, 0x00, 0x01,                   // 152 doors opened
        0xA4,                                           // 157 padding
        0x03, 0x00, 0x01, 0x00, 0x04, 0x00, 0x05, 0x00, // 158 door contents 3, 1, 4, 5,
        0x02, 0x00,                                     //     2
    };
    ASSERT_EQ(progress.size(), 56u);
    std::vector<uint8_t> stored(Size, 0);
    std::copy(progress.begin(), progress.end(), stored.begin() + 112);
    HeadlessMachineDriver driver(Quiet());
    ASSERT_EQ(1, driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false));
    auto* m = driver.Start<BrontavelProbe>();
    ASSERT_TRUE(driver.Load());
    const auto& map = m->GetMap();
    EXPECT_EQ(1, map.inProgress);
    EXPECT_EQ(0x12345678, map.roomPoints);
    EXPECT_EQ(1, map.step);
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 7}), std::vector<int32_t>(map.rooms, map.rooms + 4));
    EXPECT_EQ((std::vector<int32_t>{0x0A0B0C0D, -2, 0x7FFFFFFF}), std::vector<int32_t>(map.spare, map.spare + 3));
    EXPECT_EQ((std::vector<uint8_t>{1, 0, 1, 0, 1}), std::vector<uint8_t>(map.doorOpened, map.doorOpened + 5));
    EXPECT_EQ((std::vector<int16_t>{3, 1, 4, 5, 2}), std::vector<int16_t>(map.doorContent, map.doorContent + 5));
    // A session without a bonus writes the map back as it was read, the padding included.
    ASSERT_TRUE(driver.Insert("20"));
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(Size, driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false));
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 112, record.end()), progress);
}

} // namespace
