// The Crostell storybook bonus: the trigger, the intro and the key chapter of a seeded story, the
// map and the free-spin chapter, each room's game against prizes worked by hand, the story's end
// after the goose room, the denomination warning, and leaving in the middle of a chapter.
#include "machines/downloads/Crostell/CrostellProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"
#include "engine/RecordingDrawManager.h"
#include "engine/VarnixImage.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using S = VideoSlotCrostell;
namespace T = VideoSlotCrostellTables;
using CrostellTesting::RecordWithStory;

// The reels at rest on a window that pays nothing and shows no Bonus symbol.
const CrostellProbe::Window QuietWindow = {{{4, 8, 7, 3, 6}, {7, 6, 4, 8, 3}, {3, 7, 8, 6, 4}}};

// A machine at the maximum bet (5 a line on 20 lines) whose stalk is full, its reels just stopped:
// the storybook's trigger shows.
void Trigger(CrostellProbe& m) {
    m.SetBetAndLines(5, 20);
    m.SetWindow(QuietWindow);
    m.SetStalk(10);
    m.ReelsStopped();
    ASSERT_EQ(m.Phase(), PhaseBonusGameTriggered);
}

// The intro played to its caption (each step's time passed); a click while the caption fades in
// does nothing.
void IntroToCaption(CrostellProbe& m) {
    for (int step = 0; step < 4; ++step) {
        m.AgeState(3001);
        m.UpdateTriggered();
    }
    const int32_t caption = m.GetBonusState();
    m.Click(10, 10);
    EXPECT_EQ(m.GetBonusState(), caption);
    m.AgeState(S::CaptionFadeMs);
}

// The key chapter played by hand: keys in index order, the star doubling the next prize, until two
// keys show the same prize. Returns the total in total bets and the picks made.
std::pair<int64_t, int> KeyLedger(const std::vector<int32_t>& values) {
    int64_t total = 0;
    bool star = false;
    std::vector<int32_t> seen;
    for (size_t k = 0; k < values.size(); ++k) {
        if (values[k] < 0) {
            star = true;
            continue;
        }
        total += values[k] * (star ? 2 : 1);
        star = false;
        if (std::find(seen.begin(), seen.end(), values[k]) != seen.end()) return {total, static_cast<int>(k) + 1};
        seen.push_back(values[k]);
    }
    return {total, static_cast<int>(values.size())};
}

std::string PaidText(const CrostellProbe& m, const char* prefix) {
    for (const WinRecord& w : m.GetWins())
        if (w.text.rfind(prefix, 0) == 0) return w.text;
    return std::string();
}

TEST(VideoSlotCrostellStoryTest, ASeededStoryOpensWithTheKeyChapterAndDealsTheRooms) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CrostellProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("100"));
    Trigger(*m);
    IntroToCaption(*m);
    EXPECT_EQ(m->GetBonusState(), S::StoryBegins) << "a new story skips the map";
    m->Click(10, 10);
    ASSERT_EQ(m->Phase(), PhaseBonusGame);
    EXPECT_EQ(m->GetRoomIndex(), T::RoomKeys);
    EXPECT_EQ(m->GetStory().progress[T::RoomKeys], 1);
    EXPECT_EQ(m->GetStory().fresh, 0) << "a chapter under way";
    std::set<int32_t> rooms(m->GetStory().locationRooms, m->GetStory().locationRooms + 5);
    EXPECT_EQ(rooms, (std::set<int32_t>{1, 2, 3, 4, 5}));
    std::vector<int32_t> values;
    for (int k = 0; k < 25; ++k)
        values.push_back(m->GetKeyValue(k));
    std::vector<int32_t> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int32_t>{-1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 7, 7, 7, 9, 9, 9, 10, 10, 10, 12,
                                            12, 12}));
    const auto ledger = KeyLedger(values);
    EXPECT_LE(ledger.second, 10) << "the chapter ends by the tenth pick";
    for (int k = 0; k < 25 && m->GetBonusState() == S::KeysPicking; ++k)
        m->PickKey(k);
    EXPECT_EQ(m->GetBonusState(), S::RoomFinished);
    EXPECT_EQ(m->BonusTotal(), ledger.first * 100);
    const int64_t before = m->PendingWin();
    m->Click(10, 10);
    EXPECT_EQ(m->GetStory().stalkCounter, 0);
    EXPECT_EQ(PaidText(*m, "Bonus Paid:"), "Bonus Paid:" + FormatMoney(static_cast<int>(ledger.first * 100),
                                                                          MoneyFormatUnitsNoSymbol));
    EXPECT_EQ(m->PendingWin() - before, ledger.first * 100);
    EXPECT_EQ(LittleEndian::Get32(m->SessionBytes(), 88), 1u);
}

TEST(VideoSlotCrostellStoryTest, TheStarDoublesOnlyTheNextPrizeAndTheMatchIsOnPlainValues) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CrostellProbe>();
    m->SetBetAndLines(1, 20);
    m->SetRoom(T::RoomKeys);
    m->SetUpKeys();
    m->SetKeyValues({4, -1, 4, 2, 2, 3, 5, 7, 9, 10, 12, 3, 3, 5, 5, 7, 7, 9, 9, 10, 10, 12, 12, 4, 2});
    m->PickKey(1); // the star
    m->PickKey(0); // 4 doubled: 160
    EXPECT_EQ(m->GetKeyTotal(), 160);
    m->PickKey(0);
    EXPECT_EQ(m->GetKeyTotal(), 160) << "a picked key does nothing";
    m->PickKey(3); // 2: 40
    m->PickKey(2); // 4 matches the doubled 4: 80
    EXPECT_EQ(m->GetBonusState(), S::RoomFinished);
    EXPECT_EQ(m->BonusTotal(), 280);
}

TEST(VideoSlotCrostellStoryTest, TheMapOpensTheFreeSpinChapter) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    // A story under way: keys done, free spins behind location 2.
    const std::vector<uint8_t> record = RecordWithStory(0, 0, {1, 0, 0, 0, 0, 0, 0}, {1, 2, 4, 3, 5});
    ASSERT_EQ(driver.Stats().WriteStats(227, driver.PlayerId(), record.data(), 152, false), 1);
    auto* m = driver.Start<CrostellProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("100"));
    Trigger(*m);
    IntroToCaption(*m);
    EXPECT_EQ(m->GetBonusState(), S::StoryContinues);
    m->Click(10, 10);
    EXPECT_EQ(m->GetBonusState(), S::MapChoosing);
    m->ChooseLocation(2);
    EXPECT_EQ(m->GetBonusState(), S::FreeSpinsAwarded);
    EXPECT_EQ(m->GetStory().progress[T::RoomFreeSpins], 1) << "marked at once";
    EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
    m->ChooseLocation(2);
    EXPECT_EQ(m->GetBonusState(), S::FreeSpinsAwarded);
    m->AgeState(3001);
    m->UpdateTriggered();
    EXPECT_EQ(m->GetBonusState(), S::FreeSpinsLeaving);
    m->AgeState(751);
    const int spinsBefore = m->SpinsPrepared();
    m->UpdateTriggered();
    EXPECT_EQ(m->GetBonusState(), S::StoryWaiting);
    EXPECT_NE(m->Phase(), PhaseBonusGameTriggered);
    // Ten free spins on their own strips (doubled), and their end counts one round.
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->SpinsPrepared() - spinsBefore, 10);
    EXPECT_FALSE(m->IsInFreeSpins());
    EXPECT_EQ(m->GetStory().stalkCounter, 0);
    EXPECT_EQ(LittleEndian::Get32(m->SessionBytes(), 88), 1u);
    EXPECT_FALSE(PaidText(*m, "Free Spins Paid:").empty());
}

// Each room with a deal set by hand and picks made in order.
TEST(VideoSlotCrostellStoryTest, RoomsPayTheirHandWorkedPrizes) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CrostellProbe>();
    m->SetBetAndLines(2, 20); // total bet 40
    const int64_t tb = 40;

    // Dining room: a collect sign first pays one total bet.
    m->SetRoom(T::RoomDiningRoom);
    m->SetUpDiningRoom();
    std::vector<int32_t> kinds(17, 1), prizes(17, 0);
    for (int k = 0; k < 17; ++k)
        prizes[static_cast<size_t>(k)] = static_cast<int32_t>((k % 8 + 2) * tb);
    kinds[0] = 0;
    prizes[0] = 0;
    kinds[5] = 0;
    prizes[5] = 0;
    m->SetDining(kinds, prizes);
    m->SetBonusTotal(0);
    m->PickDiningObject(0);
    EXPECT_EQ(m->GetBonusState(), S::RoomFinished);
    EXPECT_EQ(m->BonusTotal(), tb);
    // ...else every prize found before the collect sign: objects 1..4 (3 + 4 + 5 + 6 total bets).
    m->SetUpDiningRoom();
    m->SetDining(kinds, prizes);
    m->SetBonusTotal(0);
    for (int k = 1; k <= 5; ++k)
        m->PickDiningObject(k);
    EXPECT_EQ(m->BonusTotal(), 18 * tb);
    m->PickDiningObject(6);
    EXPECT_EQ(m->BonusTotal(), 18 * tb) << "nothing after the end";

    // Bedroom: the goose first pays two total bets; last, every prize (45).
    m->SetRoom(T::RoomBedroom);
    m->SetUpBedroom();
    m->SetPlaces({0, static_cast<int32_t>(4 * tb), static_cast<int32_t>(6 * tb), static_cast<int32_t>(8 * tb),
                  static_cast<int32_t>(12 * tb), static_cast<int32_t>(15 * tb)});
    m->SetBonusTotal(0);
    m->SearchPlace(1);
    EXPECT_EQ(m->GetBonusState(), S::BedroomDirections) << "the directions wait for a click";
    m->Click(500, 500);
    m->SearchPlace(0);
    EXPECT_EQ(m->BonusTotal(), 2 * tb);
    m->SetUpBedroom();
    m->SetPlaces({static_cast<int32_t>(4 * tb), static_cast<int32_t>(6 * tb), static_cast<int32_t>(8 * tb),
                  static_cast<int32_t>(12 * tb), static_cast<int32_t>(15 * tb), 0});
    m->SetBonusTotal(0);
    m->Click(500, 500);
    for (int p = 0; p < 6; ++p)
        m->SearchPlace(p);
    EXPECT_EQ(m->BonusTotal(), 45 * tb);

    // Kitchen: the golden egg first doubles the food completed (Cheese, 25 total bets).
    m->SetRoom(T::RoomKitchen);
    m->SetUpKitchen();
    m->SetBoxes({10, 3, 1, 3, 1, 3, 0, 0, 0, 2, 2, 2, 4, 4, 4, 5, 5, 5, 6, 6});
    m->SetBonusTotal(0);
    m->OpenBox(0);
    EXPECT_EQ(m->GetBonusState(), S::KitchenClosed) << "the door opens first";
    m->Click(500, 500);
    m->AgeState(0);
    for (int f = 0; f < 4; ++f)
        m->StepKitchenDoor(timeGetTime() + 1000u * static_cast<uint32_t>(f + 1));
    ASSERT_EQ(m->GetBonusState(), S::KitchenSearching);
    for (int b = 0; b <= 5; ++b)
        m->OpenBox(b);
    EXPECT_EQ(m->GetBonusState(), S::RoomFinished);
    EXPECT_EQ(m->BonusTotal(), 2 * 25 * tb);
    // Without the egg: the prize alone; the egg found later changes nothing.
    m->SetUpKitchen();
    m->SetBoxes({3, 3, 10, 3, 1, 1, 0, 0, 0, 2, 2, 2, 4, 4, 4, 5, 5, 5, 6, 6});
    m->SetBonusState(S::KitchenSearching);
    m->OpenBox(0);
    m->OpenBox(1);
    m->OpenBox(3);
    m->OpenBox(2);
    EXPECT_EQ(m->BonusTotal(), 25 * tb);
    EXPECT_FALSE(m->HasGoldenEgg());
}

TEST(VideoSlotCrostellStoryTest, TheGoldenEggPaysAllTenAndTheGooseRoomEndsTheStory) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CrostellProbe>();
    m->SetBetAndLines(1, 20);
    const int64_t tb = 20;
    m->SetStory(CrostellStory{0, 10, {1, 1, 0, 0, 0, 0, 0}, {5, 1, 2, 3, 4}});
    m->SetPhase(PhaseBonusGame);
    m->SetRoom(T::RoomGooseRoom);
    m->SetUpGooseRoom();
    m->SetBonusTotal(0);
    const std::vector<int32_t> prizes = {1, 2, 3, 4, 5, 7, 9, 12, 15, 1};
    auto dealt = [&] {
        std::vector<int32_t> p;
        for (int32_t x : prizes)
            p.push_back(static_cast<int32_t>(x * tb));
        return p;
    };
    // First pick: a white egg of 5 total bets.
    m->SetEggs(7, dealt());
    m->PickEgg(4);
    m->AgeEggs(600);
    m->StepEggs(timeGetTime());
    EXPECT_EQ(m->GetBonusState(), S::GooseWhiteEgg);
    m->AgeEggs(1100);
    m->StepEggs(timeGetTime());
    EXPECT_EQ(m->GetBonusState(), S::GooseChoosing);
    EXPECT_EQ(m->BonusTotal(), 5 * tb);
    // Second pick: the golden egg wins the whole round: 59 total bets.
    m->SetEggs(2, dealt());
    m->PickEgg(2);
    m->AgeEggs(600);
    m->StepEggs(timeGetTime());
    EXPECT_EQ(m->GetBonusState(), S::GooseGoldenEgg);
    m->AgeEggs(1100);
    m->StepEggs(timeGetTime());
    EXPECT_EQ(m->BonusTotal(), (5 + 59) * tb);
    // Third pick: 1 total bet, then the room is over.
    m->SetEggs(2, dealt());
    m->PickEgg(0);
    m->AgeEggs(600);
    m->StepEggs(timeGetTime());
    m->AgeEggs(1100);
    m->StepEggs(timeGetTime());
    EXPECT_EQ(m->GetBonusState(), S::RoomFinished);
    EXPECT_EQ(m->BonusTotal(), 65 * tb);
    EXPECT_EQ(m->GetPicksLeft(), 0);
    m->SettleRoom();
    EXPECT_EQ(m->GetStory().fresh, 1) << "a new story";
    EXPECT_EQ(m->GetStory().locationRooms[0], 0);
    EXPECT_EQ(m->GetStory().progress[0], 0);
    EXPECT_EQ(m->GetStory().stalkCounter, 0);
}

TEST(VideoSlotCrostellStoryTest, TheWarningGuardsAStoryUnderWay) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CrostellProbe>();
    ASSERT_TRUE(driver.Load());
    // A fresh story: the change goes through at once.
    ASSERT_TRUE(m->GetStory().fresh);
    m->SetRequestedDenomination(3);
    m->ChangeDenomination();
    EXPECT_FALSE(m->IsWarningShown());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    // A story under way: the pop-up; do-not-change keeps the denomination and the story.
    m->SetStory(CrostellStory{0, 4, {1, 0, 1, 0, 0, 0, 0}, {2, 1, 3, 5, 4}});
    m->SetRequestedDenomination(5);
    m->ChangeDenomination();
    EXPECT_TRUE(m->IsWarningShown());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    m->OnWarningPress(400, 380);
    m->OnWarningRelease(400, 380);
    EXPECT_FALSE(m->IsWarningShown());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->GetStory().stalkCounter, 4);
    // Change erases the story, then changes; the erased story reaches the record.
    m->SetRequestedDenomination(5);
    m->ChangeDenomination();
    ASSERT_TRUE(m->IsWarningShown());
    m->OnWarningPress(600, 380);
    m->OnWarningRelease(600, 380);
    EXPECT_FALSE(m->IsWarningShown());
    EXPECT_EQ(m->GetDenominationIndex(), 5);
    EXPECT_EQ(m->GetStory().fresh, 1);
    EXPECT_EQ(m->GetStory().stalkCounter, 0);
    std::vector<uint8_t> record(152, 0xEE);
    ASSERT_EQ(driver.Stats().ReadStats(227, driver.PlayerId(), record.data(), 152, false), 152);
    EXPECT_EQ(record[112], 1);
    EXPECT_EQ(LittleEndian::Get32(record, 116), 0u);
    EXPECT_EQ(LittleEndian::Get32(record, 128), 0u);
    EXPECT_EQ(LittleEndian::Get32(record, 64), 5u);
}

// Leaving at each step of a seeded key chapter pays what the chapter holds once, recorded as its end.
TEST(VideoSlotCrostellStoryTest, LeavingAtEachStepPaysTheChapterOnce) {
    for (int picksBeforeLeaving : {-2, -1, 0, 1, 3, 30}) {
        SCOPED_TRACE(picksBeforeLeaving);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<CrostellProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("100"));
        const int64_t balanceBefore = driver.RealBalanceOnDisk();
        Trigger(*m);
        std::vector<int32_t> values;
        if (picksBeforeLeaving >= -1) {
            IntroToCaption(*m);
            if (picksBeforeLeaving >= 0) {
                m->Click(10, 10);
                ASSERT_EQ(m->Phase(), PhaseBonusGame);
                for (int k = 0; k < 25; ++k)
                    values.push_back(m->GetKeyValue(k));
                for (int k = 0; k < picksBeforeLeaving && m->GetBonusState() == S::KeysPicking; ++k)
                    m->PickKey(k);
            }
        }
        const int64_t denomination = m->GetDenominationValue();
        CrostellProbe* probe = m;
        // Leaving before the chapter opened: the same deal is made at once, in order, from the
        // generator's next draws; the ledger is worked once the keys are known.
        probe->CashOut(true);
        if (values.empty())
            for (int k = 0; k < 25; ++k)
                values.push_back(probe->GetKeyValue(k));
        const auto ledger = KeyLedger(values);
        const int64_t win = ledger.first * 100;
        EXPECT_EQ(probe->GetCredits(), 0);
        driver.Leave();
        EXPECT_EQ(driver.RealBalanceOnDisk() - balanceBefore, (win) * denomination)
            << "the chapter's win once, on top of the credits left";
        std::vector<uint8_t> record(152, 0);
        ASSERT_EQ(driver.Stats().ReadStats(227, driver.PlayerId(), record.data(), 152, false), 152);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), win);
        EXPECT_EQ(LittleEndian::Get32(record, 116), 0u) << "the stalk starts again";
        EXPECT_EQ(record[120], 1) << "the key chapter is told";
    }
}

TEST(VideoSlotCrostellStoryTest, InstaSpinPlaysAStoryOutOnItsOwn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<CrostellProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("100"));
    m->SetInstant(true);
    // Six chapters in a row: the key chapter, then every map location in order.
    auto paidLines = [&driver] {
        int paid = 0;
        for (const std::string& line : driver.LogLines())
            if (line.rfind("Dev Mode: Crostell bonus paid", 0) == 0 ||
                line.rfind("Dev Mode: Crostell free spins paid", 0) == 0)
                ++paid;
        return paid;
    };
    for (int chapter = 0; chapter < 6; ++chapter) {
        SCOPED_TRACE(chapter);
        m->SetStalk(10);
        m->SetInstant(true);
        ASSERT_TRUE(driver.MaxBet());
        for (int frame = 0; frame < 20000 && paidLines() <= chapter; ++frame)
            driver.Frame();
        m->SetInstant(false);
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_EQ(paidLines(), chapter + 1);
    }
    EXPECT_EQ(m->GetStory().fresh, 1) << "the goose room was among them, so the story starts over";
}

} // namespace

namespace {

// A story under way whose location 0 holds `room`: the trigger, the intro and the map's choice made.
void OpenRoomFromMap(HeadlessMachineDriver& driver, CrostellProbe*& m, int32_t room) {
    std::vector<int32_t> rooms = {room};
    for (int32_t r = 1; r <= 5; ++r)
        if (r != room) rooms.push_back(r);
    const std::vector<uint8_t> record = RecordWithStory(0, 0, {1, 0, 0, 0, 0, 0, 0}, rooms);
    ASSERT_EQ(driver.Stats().WriteStats(227, driver.PlayerId(), record.data(), 152, false), 1);
    m = driver.Start<CrostellProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("100"));
    Trigger(*m);
    IntroToCaption(*m);
    m->Click(10, 10);
    ASSERT_EQ(m->GetBonusState(), S::MapChoosing);
    m->ChooseLocation(0);
    ASSERT_EQ(m->GetRoomIndex(), room);
}

struct LeavingCase {
    const char* name;
    int32_t room;
    int64_t winTotalBets; // what the room pays, its picks made in order from where it was left
};

// Leaving a room with its deal set by hand plays the rest in index order and pays it once.
TEST(VideoSlotCrostellStoryTest, LeavingARoomPaysItsRestOnce) {
    const std::vector<LeavingCase> cases = {
        // Object 2 picked (4 total bets), then object 0 is a collect sign.
        {"dining room", T::RoomDiningRoom, 4},
        // The goose behind place 3: places 0, 1 and 2 searched first (4 + 6 + 8).
        {"bedroom", T::RoomBedroom, 18},
        // The golden egg in box 0, Cheese in boxes 1, 3 and 5: 25 doubled.
        {"kitchen", T::RoomKitchen, 50},
    };
    for (const LeavingCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        CrostellProbe* m = nullptr;
        OpenRoomFromMap(driver, m, c.room);
        ASSERT_NE(m, nullptr);
        const int64_t tb = 100;
        m->SetBonusTotal(0);
        if (c.room == T::RoomDiningRoom) {
            std::vector<int32_t> kinds(17, 1), prizes(17, 0);
            for (int k = 0; k < 17; ++k)
                prizes[static_cast<size_t>(k)] = static_cast<int32_t>((k % 8 + 2) * tb);
            kinds[0] = kinds[5] = 0;
            prizes[0] = prizes[5] = 0;
            m->SetDining(kinds, prizes);
            m->PickDiningObject(2);
        } else if (c.room == T::RoomBedroom) {
            m->SetPlaces({static_cast<int32_t>(4 * tb), static_cast<int32_t>(6 * tb), static_cast<int32_t>(8 * tb), 0,
                          static_cast<int32_t>(12 * tb), static_cast<int32_t>(15 * tb)});
        } else {
            m->SetBoxes({10, 3, 1, 3, 1, 3, 0, 0, 0, 2, 2, 2, 4, 4, 4, 5, 5, 5, 6, 6});
        }
        const int64_t balanceBefore = driver.RealBalanceOnDisk();
        const int64_t denomination = m->GetDenominationValue();
        m->CashOut(true);
        driver.Leave();
        EXPECT_EQ(driver.RealBalanceOnDisk() - balanceBefore, c.winTotalBets * tb * denomination);
        std::vector<uint8_t> record(152, 0);
        ASSERT_EQ(driver.Stats().ReadStats(227, driver.PlayerId(), record.data(), 152, false), 152);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), c.winTotalBets * tb);
        EXPECT_EQ(record[static_cast<size_t>(120 + c.room)], 1) << "the room is told";
    }
}

// Leaving on the free-spin caption starts the spins and plays them at once, paid and counted once.
TEST(VideoSlotCrostellStoryTest, LeavingOnTheFreeSpinCaptionPlaysTheSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    CrostellProbe* m = nullptr;
    OpenRoomFromMap(driver, m, T::RoomFreeSpins);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->GetBonusState(), S::FreeSpinsAwarded);
    const int64_t balanceBefore = driver.RealBalanceOnDisk();
    const int64_t denomination = m->GetDenominationValue();
    m->CashOut(true);
    driver.Leave();
    int64_t paid = -1;
    int lines = 0;
    const std::string prefix = "Dev Mode: Crostell free spins paid ";
    for (const std::string& line : driver.LogLines())
        if (line.rfind(prefix, 0) == 0) {
            paid = std::stoll(line.substr(prefix.size()));
            ++lines;
        }
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(driver.RealBalanceOnDisk() - balanceBefore, paid * denomination);
    std::vector<uint8_t> record(152, 0);
    ASSERT_EQ(driver.Stats().ReadStats(227, driver.PlayerId(), record.data(), 152, false), 152);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), paid);
}

} // namespace

namespace {

// The map read through its colour map: location k in red k (green, blue 255). Here only location 2
// (a 40 x 40 block around its point) and location 0 are painted; location 0's room is told.
TEST(VideoSlotCrostellStoryTest, TheMapTakesOnlyOpenLocationsUnderThePointer) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    VarnixImage colours(740, 500, VarnixPixelFormat::BGRA8);
    auto paint = [&colours](float x, float y, uint8_t red) {
        const int px = static_cast<int>(x - 511.0f + 370.0f);
        const int py = static_cast<int>(y - 289.0f + 250.0f);
        for (int dy = -20; dy < 20; ++dy)
            for (int dx = -20; dx < 20; ++dx)
                colours.SetPixel(px + dx, py + dy, VarnixColour8{red, 255, 255, 255});
    };
    paint(507.5f, 348.5f, 2);
    paint(356.0f, 272.5f, 0);
    // A pixel whose blue is not 255 beside location 2.
    colours.SetPixel(600, 100, VarnixColour8{2, 255, 0, 255});
    driver.Draw().AddImageFile(S::Gfx("DoorBonus/MapColorMap.png"), colours);
    const std::vector<uint8_t> record = RecordWithStory(0, 0, {1, 1, 0, 0, 0, 0, 0}, {1, 2, 4, 3, 5});
    ASSERT_EQ(driver.Stats().WriteStats(227, driver.PlayerId(), record.data(), 152, false), 1);
    auto* m = driver.Start<CrostellProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("100"));
    Trigger(*m);
    IntroToCaption(*m);
    m->Click(10, 10);
    ASSERT_EQ(m->GetBonusState(), S::MapChoosing);
    EXPECT_EQ(m->MapLocationAt(507.5f, 348.5f), 2);
    EXPECT_EQ(m->MapLocationAt(356.0f, 272.5f), -1) << "its room (the dining room) is told";
    EXPECT_EQ(m->MapLocationAt(600.0f - 370.0f + 511.0f, 100.0f - 250.0f + 289.0f), -1) << "blue not 255";
    m->Click(356.0f, 272.5f);
    m->Click(100.0f, 700.0f);
    EXPECT_EQ(m->GetBonusState(), S::MapChoosing) << "clicks off the open locations do nothing";
    m->Click(507.5f, 348.5f);
    EXPECT_EQ(m->GetBonusState(), S::FreeSpinsAwarded);
}

} // namespace
