/*
 * Checks how events sent by a game change the application around it: the switch to another screen,
 * the quit splash, the menus, the player's points and the prize pick. The fixture loads a roster
 * with one current player, gives the host its menus and pop-up, and replaces the clock and the log
 * sink with ones the test controls. Each test then sends events through onGameEvent and reads the
 * result from the host, the roster, the menus or the pop-up. The table tests beside them cover the
 * screen ids that decide whether a switch is accepted.
 */
#include "app/GameEventHost.h"

#include "app/DeveloperMachines.h"
#include "app/GameFactoryTable.h"
#include "app/PlayerRoster.h"
#include "engine/GameIds.h"
#include "engine/VarnixGUIControl.h"
#include "engine/VarnixGameClass.h"
#include "engine/VarnixRandom.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/PrizeVaultPick10Class.h"
#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>

namespace {

// A screen that notes each forwarded value, so a test can see what reached it and how often.
class ForwardProbe : public VarnixGameClass {
public:
    ForwardProbe() : VarnixGameClass(nullptr, nullptr, nullptr, nullptr) {}
    int32_t GetGameId() override { return 1; }
    bool OnForwardedGameEvent(int32_t b) override {
        forwarded.push_back(b);
        return true;
    }
    std::vector<int32_t> forwarded;
};

class GameEventHostTest : public ::testing::Test {
protected:
    // The clock starts at a fixed 5000 so that quit times can be compared exactly. A current
    // player is needed because points and wager meter belong to that player, and events change
    // nothing without one.
    void SetUp() override {
        Platform::SetTestClock(5000);
        oldSink = Platform::SetLogSink([this](const std::string& l) { log.push_back(l); });
        roster.LoadProfile("Ulmarch");
        playerId = roster.CreatePlayer("Ann", 1, nullptr);
        roster.SetCurrentPlayer(playerId);
        host.SetMenus(&menus);
        host.SetPrizePick(&popup);
    }
    // The sink's lambda points into this fixture, so the old sink has to be back before the
    // fixture is destroyed. The clock and the developers' registration are shared by the whole
    // process and are put back too.
    void TearDown() override {
        DeveloperMachines::UnregisterDeveloperMachines();
        Platform::SetLogSink(oldSink);
        Platform::ClearTestClock();
    }

    TempGameRoot root;
    PlayerRoster roster;
    int playerId = -1;
    VarnixGUIControl menus;
    PrizeVaultPick10Class popup;
    GameEventHost host;
    std::vector<std::string> log;
    Platform::LogSink oldSink;
};

} // namespace

TEST_F(GameEventHostTest, OnlyTheLastSwitchRequestOfAFrameCounts) {
    EXPECT_FALSE(host.IsSwitchPending());
    host.onGameEvent(GameEventSwitchGame, 261, 0);
    host.onGameEvent(GameEventSwitchGame, 1, 0);
    EXPECT_TRUE(host.IsSwitchPending());
    EXPECT_EQ(host.GetPendingGameId(), 1);
    host.ClearSwitchRequest();
    EXPECT_FALSE(host.IsSwitchPending());
    // A cleared request reads as 0, which is not the id of a screen.
    EXPECT_EQ(host.GetPendingGameId(), 0);
}

TEST_F(GameEventHostTest, ASwitchToAnIdWithoutAScreenIsRefusedAndLogged) {
    // These ids have no entry in the table. 291 is one of the developers' machines, which is
    // unknown while they are switched off. Each refusal writes exactly one log line that names the
    // id.
    for (int id : {0, 3, 98, 273, 286, 299, 291, -1}) {
        log.clear();
        host.onGameEvent(GameEventSwitchGame, id, 0);
        EXPECT_FALSE(host.IsSwitchPending()) << id;
        ASSERT_EQ(log.size(), 1u) << id;
        EXPECT_NE(log[0].find(std::to_string(id)), std::string::npos);
    }
    // A refused request does not cancel one that was already made this frame.
    host.onGameEvent(GameEventSwitchGame, 2, 0);
    // The 2 is accepted first, and the refused 273 must not replace or clear it.
    host.onGameEvent(GameEventSwitchGame, 273, 0);
    EXPECT_TRUE(host.IsSwitchPending());
    EXPECT_EQ(host.GetPendingGameId(), 2);
}

TEST(GameFactoryTableTest, HoldsEveryScreenIdOnce) {
    // The counts below hold for the normal table alone, so an earlier test must not have left the
    // developers' entries on.
    ASSERT_FALSE(AreDeveloperGameFactoryEntriesOn());
    EXPECT_EQ(kGameFactoryTableSize, 124u);
    // A set drops duplicates, so 124 rows giving 124 different ids proves that none occurs twice.
    std::set<int> ids;
    for (size_t i = 0; i < kGameFactoryTableSize; ++i)
        ids.insert(kGameFactoryTable[i].gameId);
    EXPECT_EQ(ids.size(), 124u);
    for (int id : {1, 2, 4, 29, 88, 121, 241, 260, 272, 274, 285, 289})
        EXPECT_NE(FindGameFactoryEntry(id), nullptr) << id;
    // Gaps between the ids in use, among them 290 and 291, which are found only while the
    // developers' entries are on.
    for (int id : {0,   3,   5,   28,  30,  31,  39,  87,  98,  102, 124, 125, 127, 146,
                   205, 243, 244, 246, 250, 255, 256, 273, 286, 287, 288, 290, 291, 299})
        EXPECT_EQ(FindGameFactoryEntry(id), nullptr) << id;
    EXPECT_STREQ(FindGameFactoryEntry(289)->className, "HexagonSlotVantrelle");
}

TEST(GameFactoryTableTest, TheDevelopersMachinesAreIdsOnlyWhileSwitchedOn) {
    const struct {
        int gameId;
        const char* className;
    } developers[] = {{290, "TestVideoSlotMachine"},
                      {291, "TestHexagonSlotMachine"},
                      {292, "TestMechanicalSlotMachine"},
                      {293, "TestMechanicalSlotMachine"}};
    ASSERT_EQ(kDeveloperGameFactoryTableSize, 4u);
    for (const auto& developer : developers) {
        SCOPED_TRACE(developer.gameId);
        // The developers' ids must stay out of the normal table, or switching their entries off
        // would not hide them.
        for (size_t i = 0; i < kGameFactoryTableSize; ++i)
            EXPECT_NE(kGameFactoryTable[i].gameId, developer.gameId);
        SetDeveloperGameFactoryEntriesOn(true);
        const GameFactoryEntry* entry = FindGameFactoryEntry(developer.gameId);
        ASSERT_NE(entry, nullptr);
        EXPECT_STREQ(entry->className, developer.className);
        SetDeveloperGameFactoryEntriesOn(false);
        EXPECT_EQ(FindGameFactoryEntry(developer.gameId), nullptr);
    }
    // Switching the developers' entries on adds ids and hides none: 289 is still found. 294, one
    // past their last id, stays unknown.
    SetDeveloperGameFactoryEntriesOn(true);
    EXPECT_NE(FindGameFactoryEntry(289), nullptr);
    EXPECT_EQ(FindGameFactoryEntry(294), nullptr);
    // The switch outlives the test, and the table test above expects to find it off.
    SetDeveloperGameFactoryEntriesOn(false);
}

TEST_F(GameEventHostTest, ASwitchToTheTestMachineNeedsTheDeveloperMarker) {
    // The third case takes the marker away again without unregistering by hand, so registering
    // anew must itself switch the machines off when no marker is found.
    const struct {
        bool marker;
        bool accepted;
    } cases[] = {{false, false}, {true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marker ? "with the marker" : "without the marker");
        if (c.marker)
            std::ofstream(root.Path("DevTestMachine.bin")).close();
        else
            std::remove(root.Path("DevTestMachine.bin").c_str());
        DeveloperMachines::RegisterDeveloperMachines(); // as at start-up
        log.clear();
        // The host looks the id up when the event arrives, so the same 290 is accepted or refused
        // by the state at that moment.
        host.onGameEvent(GameEventSwitchGame, 290, 0);
        EXPECT_EQ(host.IsSwitchPending(), c.accepted);
        EXPECT_EQ(host.GetPendingGameId(), c.accepted ? 290 : 0);
        if (c.accepted) {
            EXPECT_TRUE(log.empty());
        } else {
            ASSERT_EQ(log.size(), 1u);
            EXPECT_NE(log[0].find("290"), std::string::npos);
            EXPECT_NE(log[0].find("refused"), std::string::npos);
        }
        // Drops the accepted 290 so that the next round, where it is refused, starts with nothing
        // pending.
        host.ClearSwitchRequest();
    }
}

TEST_F(GameEventHostTest, ForwardGoesToTheCurrentScreen) {
    host.onGameEvent(GameEventForwardToGame, 5, 42); // no current screen: nothing
    ForwardProbe screen;
    host.SetCurrentGame(&screen);
    // Of the two numbers just the second is handed on. The list holds a single 42, so the event
    // sent before a screen was set was dropped and not kept for later.
    host.onGameEvent(GameEventForwardToGame, 5, 42);
    EXPECT_EQ(screen.forwarded, (std::vector<int32_t>{42}));
}

TEST_F(GameEventHostTest, QuitPicksASplashAndRestartsTheTenSeconds) {
    // Both splash picks draw from this one seeded sequence, so the seed must come before the first
    // quit event, and another draw in between would change the second picture.
    SeedRandom(5489); // first output 3499211612: & 3 = 0 -> Splash1
    host.onGameEvent(GameEventQuit, 0, 0);
    EXPECT_TRUE(host.IsQuitting());
    EXPECT_EQ(host.GetSplashTexture(), "SinglePlayerUlmarch/QuessalySplashScreens/Splash1.jpg");
    EXPECT_EQ(host.GetQuitStartMs(), 5000u);
    // The second quit comes at 5000 + 6000 = 11000, which becomes the new start, and a new splash
    // is drawn.
    Platform::AdvanceTestClock(6000);
    host.onGameEvent(GameEventQuit, 0, 0); // 581869302 & 3 = 2 -> Splash3
    EXPECT_EQ(host.GetSplashTexture(), "SinglePlayerUlmarch/QuessalySplashScreens/Splash3.jpg");
    EXPECT_EQ(host.GetQuitStartMs(), 11000u);
    // Exactly ten seconds after the second quit the splash still stands; it expires one
    // millisecond later, at 10001.
    Platform::AdvanceTestClock(10000);
    EXPECT_FALSE(host.QuitSplashExpired());
    Platform::AdvanceTestClock(1);
    EXPECT_TRUE(host.QuitSplashExpired());
}

TEST_F(GameEventHostTest, QuitSplashTimingSurvivesAClockWrap) {
    // This is 4096 ms before the 32-bit clock wraps. After 9000 ms the clock reads 4904, less than
    // the start, but the unsigned difference is still 9000. Another 1001 ms makes 10001, which is
    // past the limit. Comparing the times themselves instead of their difference would go wrong
    // here.
    Platform::SetTestClock(0xFFFFF000u);
    host.onGameEvent(GameEventQuit, 0, 0);
    Platform::AdvanceTestClock(9000); // wraps past zero
    EXPECT_FALSE(host.QuitSplashExpired());
    Platform::AdvanceTestClock(1001);
    EXPECT_TRUE(host.QuitSplashExpired());
}

TEST_F(GameEventHostTest, MenuVisibilityAndInput) {
    host.onGameEvent(GameEventShowMenu, 0, 0);
    EXPECT_FALSE(menus.IsVisible());
    // Any value but 0 switches on, as the 3 here and the 2 below show.
    host.onGameEvent(GameEventShowMenu, 3, 0);
    EXPECT_TRUE(menus.IsVisible());
    host.onGameEvent(GameEventEnableMenu, 0, 0);
    EXPECT_FALSE(menus.IsInputEnabled());
    host.onGameEvent(GameEventEnableMenu, 2, 0);
    EXPECT_TRUE(menus.IsInputEnabled());
    // Entering a screen sets visibility and input together, whatever the events before had asked
    // for. The cashier and game 88 go without the menus, while the lobby and 261 have them.
    host.ApplyMenuStateForGame(GameIdCashier);
    EXPECT_FALSE(menus.IsVisible());
    EXPECT_FALSE(menus.IsInputEnabled());
    host.ApplyMenuStateForGame(88);
    EXPECT_FALSE(menus.IsVisible());
    host.ApplyMenuStateForGame(GameIdLobby);
    EXPECT_TRUE(menus.IsVisible());
    EXPECT_TRUE(menus.IsInputEnabled());
    host.ApplyMenuStateForGame(261);
    EXPECT_TRUE(menus.IsVisible());
}

TEST_F(GameEventHostTest, VIPPointBrackets) {
    // The upper end of each bracket belongs to it: 100 gives 2 points and 101 gives 4, and above
    // 100000 it stays at 10. Zero and negative wagers fall into the lowest bracket and still earn
    // 2.
    struct Case {
        int32_t wager;
        int32_t points;
    } cases[] = {{100, 2},   {101, 4},    {500, 4},    {501, 6},     {2500, 6},  {2501, 8},
                 {10000, 8}, {10001, 9},  {100000, 9}, {100001, 10}, {0, 2},     {-5, 2},
                 {INT32_MAX, 10}, {INT32_MIN, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(GameEventHost::VIPPointsForWager(c.wager), c.points) << c.wager;
        // Each round starts again from 1000, so the sum shows this wager's points alone: 501 leads
        // to 1006.
        roster.SetCurrentVIPPoints(1000);
        host.onGameEvent(GameEventAwardVIPPoints, c.wager, 0);
        EXPECT_EQ(roster.GetCurrentVIPPoints(), 1000 + c.points) << c.wager;
    }
    roster.SetCurrentVIPPoints(0);
    // This event gives nothing for a wager of 0, where the plain one gives 2 points. From 1
    // upwards the brackets apply.
    host.onGameEvent(GameEventAwardVIPPointsOrNone, 0, 0);
    EXPECT_EQ(roster.GetCurrentVIPPoints(), 0);
    host.onGameEvent(GameEventAwardVIPPointsOrNone, 1, 0);
    EXPECT_EQ(roster.GetCurrentVIPPoints(), 2);
}

TEST_F(GameEventHostTest, WagerMeterOpensThePrizePickAtEachMultipleOf2200) {
    // The pop-up opens when the meter reaches or passes a multiple of 2200: 2190 + 12 = 2202 does,
    // 2202 + 12 = 2214 does not, and landing exactly on 2200 counts. One event opens it once even
    // when it passes several multiples, as 0 + 6600 passes three. The intro is shown when the
    // meter stood below 2200 before, that is, at the first multiple.
    struct Case {
        int32_t before;
        int32_t add;
        int32_t after;
        int opens;
        bool intro;
    } cases[] = {
        {2190, 12, 2202, 1, true},  {4390, 12, 4402, 1, false}, {2202, 12, 2214, 0, false},
        {0, 12, 12, 0, false},      {2188, 12, 2200, 1, true},  {0, 6600, 6600, 1, true},
        {2199, 4401, 6600, 1, true},
    };
    for (const Case& c : cases) {
        roster.SetCurrentWagerMeter(c.before);
        // The pop-up is shared by all cases and its count keeps growing, so each case is judged by
        // the difference.
        const int opensBefore = popup.GetOpenCount();
        host.onGameEvent(GameEventAddToWagerMeter, c.add, 0);
        EXPECT_EQ(roster.GetCurrentWagerMeter(), c.after) << c.before;
        EXPECT_EQ(popup.GetOpenCount() - opensBefore, c.opens) << c.before;
        // Whether the intro was used has a meaning only for a case that opened the pop-up.
        if (c.opens) {
            EXPECT_EQ(popup.WasOpenedWithIntro(), c.intro) << c.before;
        }
    }
}

TEST_F(GameEventHostTest, WagerMeterIsLeftAloneWhenThePrizeMeterIsOff) {
    // 2190 is chosen because the 12 added below would pass 2200 and open the pop-up if the prize
    // meter were on.
    roster.SetCurrentWagerMeter(2190);
    roster.SetCurrentPrizeMeterEnabled(false);
    host.onGameEvent(GameEventAddToWagerMeter, 12, 0);
    EXPECT_EQ(roster.GetCurrentWagerMeter(), 2190);
    EXPECT_EQ(popup.GetOpenCount(), 0);
}

TEST_F(GameEventHostTest, EveryTwelveCreditSpinOpensThePopupOncePerMultiple) {
    // 1100 spins of 12 make 13200. Since 12 does not divide 2200, the first opening comes at spin
    // 184 with the meter at 2208, while the sixth comes on the last spin, exactly at 13200.
    roster.SetCurrentWagerMeter(0);
    for (int spin = 0; spin < 1100; ++spin) // 13,200 = six multiples of 2200
        host.onGameEvent(GameEventAddToWagerMeter, 12, 0);
    EXPECT_EQ(roster.GetCurrentWagerMeter(), 13200);
    EXPECT_EQ(popup.GetOpenCount(), 6);
}

TEST_F(GameEventHostTest, EventsWithoutACurrentPlayerChangeNothing) {
    // Deleting the current player leaves nobody current, which the ASSERT makes sure of before the
    // events are sent.
    roster.DeletePlayer(1, playerId, PlayerRecordTypePlayer);
    ASSERT_EQ(roster.GetCurrentPlayerId(), -1);
    host.onGameEvent(GameEventAwardVIPPoints, 100, 0);
    // 5000 would pass two multiples of 2200, so the pop-up would open if a player were there.
    host.onGameEvent(GameEventAddToWagerMeter, 5000, 0);
    EXPECT_EQ(roster.GetCurrentVIPPoints(), 0);
    EXPECT_EQ(popup.GetOpenCount(), 0);
}

TEST_F(GameEventHostTest, UnknownEventCodesDoNothing) {
    // The cast lets through numbers that the host has no action for, negative ones included. The
    // checks below find everything as the fixture left it, with the menus visible from the start.
    for (int code : {0, 3, 4, 11, -1, 1000})
        host.onGameEvent(static_cast<GameEventCode>(code), 1, 1);
    EXPECT_FALSE(host.IsSwitchPending());
    EXPECT_FALSE(host.IsQuitting());
    EXPECT_TRUE(menus.IsVisible());
    EXPECT_EQ(popup.GetOpenCount(), 0);
}
