// The Trevilion machine's three on-reels bonuses: the trigger test and its order, the B-Ball record
// held for a Soccer or Hockey bonus of the same spin, the lighting of the B-Ball trigger, and each
// bonus's draws (in ball, target and puck order) and pays, seeded, against hand-worked ledgers.
#include "machines/downloads/Trevilion/VideoSlotTrevilion.h"

#include "TrevilionProbe.h"
#include "engine/GUIEvent.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <OIS/OISKeyboard.h>
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

using namespace TrevilionTesting;
using M = VideoSlotTrevilion;

namespace {

// A machine loaded with $20 in, one credit on 25 lines (total bet 25).
TrevilionProbe* Ready(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<TrevilionProbe>();
    if (!driver.Load() || !driver.Insert("20")) return nullptr;
    m->SetBetAndLines(1, 25);
    // A window whose lines and scatters pay nothing, so a bonus's pay stands alone.
    m->SetWindow({{{7, 3, 4, 5, 6}, {2, 5, 7, 4, 5}, {4, 7, 2, 3, 4}}});
    return m;
}

bool ToState(HeadlessMachineDriver& driver, TrevilionProbe* m, int state) {
    return FramesUntil(
        driver, [&] { return m->GetBonusState() == state; }, 5000);
}

TEST(VideoSlotTrevilionBonusesTest, TheTriggerTestPrefersBBallThenSoccerThenHockey) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TrevilionProbe>();
    const struct {
        TrevilionProbe::Window window;
        bool bballPlayed;
        int bonus; // -1: none
    } cases[] = {
        // The hoop on row 1 and the first basketball on row 3 of reel 1.
        {{{{10, 2, 3, 4, 5}, {6, 7, 2, 3, 4}, {1, 5, 6, 7, 2}}}, false, T::BBallBonus},
        // The same on reel 5.
        {{{{2, 3, 4, 5, 10}, {6, 7, 2, 3, 4}, {5, 6, 7, 2, 1}}}, false, T::BBallBonus},
        // Basketballs on rows 2 and 3: the first is on row 2, no trigger.
        {{{{10, 2, 3, 4, 5}, {1, 7, 2, 3, 4}, {1, 5, 6, 7, 2}}}, false, -1},
        // The hoop on row 2: no trigger.
        {{{{2, 2, 3, 4, 5}, {10, 7, 2, 3, 4}, {1, 5, 6, 7, 2}}}, false, -1},
        // B-Ball wins over three SoccerGoals; once played, Soccer comes next.
        {{{{10, 12, 12, 4, 5}, {12, 7, 2, 3, 4}, {1, 5, 6, 7, 2}}}, false, T::BBallBonus},
        {{{{10, 12, 12, 4, 5}, {12, 7, 2, 3, 4}, {1, 5, 6, 7, 2}}}, true, T::SoccerBonus},
        // Soccer wins over Hockey; wilds do not count as goals.
        {{{{12, 12, 11, 11, 5}, {6, 7, 12, 3, 11}, {2, 5, 6, 7, 2}}}, false, T::SoccerBonus},
        {{{{12, 8, 11, 11, 5}, {6, 7, 2, 3, 11}, {2, 5, 12, 7, 2}}}, false, T::HockeyBonus},
        {{{{12, 8, 8, 11, 5}, {6, 7, 2, 8, 11}, {2, 5, 12, 7, 2}}}, false, -1},
    };
    for (const auto& c : cases) {
        m->SetWindow(c.window);
        m->SetBBallPlayed(c.bballPlayed);
        const bool triggered = m->CheckInGameBonusTrigger();
        EXPECT_EQ(triggered, c.bonus >= 0) << c.window[0][0] << " " << c.bonus;
        if (!triggered) continue;
        EXPECT_EQ(m->GetActiveBonus(), c.bonus);
        const int symbols[3] = {10, 12, 11};
        const char* texts[3] = {"B-Ball Bonus Activated", "Soccer Bonus Activated", "Hockey Bonus Activated"};
        EXPECT_EQ(m->GetInGameBonusSymbolNow(), symbols[c.bonus]);
        EXPECT_EQ(m->GetInGameBonusActivatedText(), texts[c.bonus]);
    }
}

TEST(VideoSlotTrevilionBonusesTest, FeatureRecordsNameTheirBonusAndCarryItsTotal) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TrevilionProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    m->OpenOwnBonus(T::HockeyBonus);
    m->SetHockeyPucks({0, 0, 0, 0, 1}, {1200, 1200, 1200, 1200, 1});
    const struct {
        int symbol;
        std::vector<int32_t> symbols;
        const char* text;
    } cases[] = {
        {10, {10, 1}, "B-Ball Bonus Paid:"}, {12, {12}, "Soccer Bonus Paid:"}, {11, {11}, "Hockey Bonus Paid:"}};
    // A total of 0 in every record before a prize; then 1,200 from the first goal.
    ASSERT_TRUE(ToState(driver, m, M::HockeyPick));
    ASSERT_TRUE(m->ShootPuck(0));
    ASSERT_TRUE(ToState(driver, m, M::HockeyLabelFlight));
    for (const auto& c : cases) {
        const WinRecord record = m->MakeFeatureWin(c.symbol);
        EXPECT_EQ(record.kind, WinKindScatterAnywhere);
        EXPECT_EQ(record.line, -1);
        EXPECT_EQ(record.count, 0);
        EXPECT_EQ(record.symbols, c.symbols);
        EXPECT_EQ(record.amount, 1200);
        EXPECT_EQ(record.text, std::string(c.text) + "1,200");
    }
    EXPECT_TRUE(m->MakeFeatureWin(9).symbols.empty());
}

// The B-Ball record lights only its trigger reels' hoop (row 1) and basketball (row 3): a basketball
// elsewhere and a hoop whose reel has no basketball on row 3 get no more than the hoop's own cell.
TEST(VideoSlotTrevilionBonusesTest, TheBBallRecordLightsOnlyItsTriggerReels) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TrevilionProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetWindow({{{10, 1, 2, 3, 10}, {6, 7, 1, 3, 1}, {1, 5, 6, 7, 2}}});
    m->SetAllCells(CellShown);
    m->SetWinsForTest({m->MakeFeatureWin(T::SymbolBasketballHoop)});
    m->HighlightAll();
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 1; row <= 3; ++row) {
            const bool lit = (reel == 0 && (row == 1 || row == 3)) || (reel == 4 && row == 1);
            EXPECT_EQ(m->CellState(reel, row) != CellShown, lit) << reel << " " << row;
        }
    // A Soccer record lights every SoccerGoal, the engine's way.
    m->SetWindow({{{12, 1, 12, 3, 10}, {6, 12, 1, 3, 1}, {1, 5, 6, 7, 2}}});
    m->SetAllCells(CellShown);
    m->SetWinsForTest({m->MakeFeatureWin(T::SymbolSoccerGoal)});
    m->HighlightAll();
    EXPECT_NE(m->CellState(0, 1), CellShown);
    EXPECT_NE(m->CellState(2, 1), CellShown);
    EXPECT_NE(m->CellState(1, 2), CellShown);
    EXPECT_EQ(m->CellState(4, 1), CellShown);
}

// B-Ball then Soccer on one spin: the B-Ball record waits while the Soccer bonus plays, then both
// records and the spin's lines are paid together. Ledger (one credit, 25 lines): B-Ball makes on
// balls 0 and 1, a miss on ball 2: 3 x 25 = 75; Soccer hits target 0 (2 x 50), misses targets 1
// (75) and 2 (100): 275; the window's lines and scatters pay nothing: 350 in all.
TEST(VideoSlotTrevilionBonusesTest, ASoccerBonusAfterBBallHoldsTheBBallRecordUntilItEnds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    TrevilionProbe* m = Ready(driver);
    ASSERT_NE(m, nullptr);
    m->SetWindow({{{10, 12, 12, 7, 6}, {12, 2, 3, 4, 5}, {1, 6, 1, 2, 3}}});
    m->SetAllCells(CellShown);
    const int64_t credits = m->GetCredits();
    m->ReelsStoppedOnWindow();
    ASSERT_EQ(m->GetPhase(), PhaseInGameBonusTriggered);
    EXPECT_EQ(m->GetActiveBonus(), T::BBallBonus);
    // Only the trigger reel is lit: the basketball on reel 3 is not.
    EXPECT_NE(m->CellState(0, 1), CellShown);
    EXPECT_NE(m->CellState(0, 3), CellShown);
    EXPECT_EQ(m->CellState(2, 3), CellShown);
    ASSERT_TRUE(ToState(driver, m, M::BBallAim));
    m->SetBBallOutcomes({0, 1, 2, 0, 0});
    for (int ball = 0; ball < 3; ++ball) {
        ASSERT_TRUE(ToState(driver, m, M::BBallAim));
        ASSERT_TRUE(m->BBallShoot(ball));
    }
    ASSERT_TRUE(FramesUntil(
        driver, [&] { return m->GetPhase() == PhaseInGameBonusTriggered; }, 5000));
    EXPECT_EQ(m->GetActiveBonus(), T::SoccerBonus);
    EXPECT_TRUE(m->IsBBallPlayedThisSpin());
    ASSERT_TRUE(m->HasSavedBBallWin());
    EXPECT_EQ(m->GetSavedBBallWin().amount, 75);
    EXPECT_EQ(m->GetSavedBBallWin().text, "B-Ball Bonus Paid:75");
    ASSERT_TRUE(ToState(driver, m, M::SoccerPick));
    m->SetSoccerTargets({1, 0, 0, 0, 0}, {50, 75, 100, 125, 150});
    for (int target = 0; target < 3; ++target) {
        ASSERT_TRUE(ToState(driver, m, M::SoccerPick));
        ASSERT_TRUE(m->KickTarget(target));
    }
    ASSERT_TRUE(FramesUntil(
        driver, [&] { return m->GetPhase() == PhaseShowingWin; }, 10000));
    EXPECT_FALSE(m->HasSavedBBallWin());
    std::vector<std::string> texts;
    for (const WinRecord& win : m->GetWins())
        texts.push_back(win.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Soccer Bonus Paid:275", "B-Ball Bonus Paid:75"}));
    EXPECT_EQ(m->GetPendingWin(), 350);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), credits + 350);
    const std::vector<uint8_t> session = m->SessionBytes();
    EXPECT_EQ(session[88], 1) << "one B-Ball round";
    EXPECT_EQ(session[112], 1) << "one Soccer round";
    EXPECT_EQ(session[136], 0);
}

// The five outcomes are drawn at the start, in ball order, each RandomUInt32() % 3 (2: a miss).
// The win is the total bet, then 2, 3, 5, 10, 20 total bets after 1..5 makes; the first miss ends it.
TEST(VideoSlotTrevilionBonusesTest, BBallPaysByItsMakesBeforeTheFirstMiss) {
    const struct {
        std::array<int, 5> outcomes;
        std::array<int, 5> order;
        int multiple;
        std::array<const char*, 5> labels;
    } cases[] = {
        {{0, 1, 0, 2, 0}, {0, 1, 2, 3, 4}, 5, {"2:", "3:", "5:", "", ""}},
        {{2, 0, 0, 0, 0}, {0, 1, 2, 3, 4}, 1, {"", "", "", "", ""}},
        {{0, 1, 0, 1, 0}, {0, 1, 2, 3, 4}, 20, {"2:", "3:", "5:", "10:", "20:"}},
        {{2, 0, 1, 0, 0}, {4, 3, 2, 1, 0}, 10, {"", "10:", "5:", "3:", "2:"}},
    };
    for (const auto& c : cases) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        TrevilionProbe* m = Ready(driver);
        ASSERT_NE(m, nullptr);
        SeedRandom(99);
        m->OpenOwnBonus(T::BBallBonus);
        std::mt19937 reference(99);
        for (int ball = 0; ball < 5; ++ball)
            EXPECT_EQ(m->GetBBallOutcome(ball), static_cast<int>(reference() % 3u)) << ball;
        EXPECT_EQ(m->GetInGameBonusTotal(), 25) << "the total bet before any shot";
        m->SetBBallOutcomes(c.outcomes);
        for (int ball : c.order) {
            if (!FramesUntil(driver,
                             [&] { return m->GetBonusState() == M::BBallAim || m->GetBonusState() >= M::BBallPause; }))
                FAIL();
            if (m->GetBonusState() != M::BBallAim) break;
            EXPECT_FALSE(m->BBallShoot(-1));
            ASSERT_TRUE(m->BBallShoot(ball));
            EXPECT_FALSE(m->BBallShoot(ball)) << "a click during a shot does nothing";
        }
        ASSERT_TRUE(FramesUntil(
            driver, [&] { return m->GetPhase() == PhaseShowingWin; }, 5000));
        for (int ball = 0; ball < 5; ++ball) {
            EXPECT_EQ(m->GetBBallLabelText(ball), c.labels[ball]) << ball;
        }
        ASSERT_FALSE(m->GetWins().empty());
        EXPECT_EQ(m->GetWins()[0].text, "B-Ball Bonus Paid:" + std::to_string(25 * c.multiple));
        EXPECT_EQ(m->GetPendingWin(), 25 * c.multiple);
    }
}

// The draws at the start, target by target: a hit when RandomUInt32() % 5 is 0, then the prize
// ((RandomUInt32() & 7) + 1) total bets. Three kicks pay their prizes, twice on a hit; targets not
// kicked reveal what they held (twice when marked) and are not paid.
TEST(VideoSlotTrevilionBonusesTest, SoccerPaysThreeKicksTwiceOnAHit) {
    const struct {
        std::array<int, 5> hits;
        std::array<int, 5> prizes; // total bets
        std::array<int, 3> kicks;
        int won; // total bets
    } cases[] = {
        {{1, 0, 0, 0, 1}, {8, 1, 2, 3, 4}, {0, 1, 2}, 16 + 1 + 2},
        {{1, 1, 1, 0, 0}, {8, 8, 8, 1, 1}, {2, 1, 0}, 48},
        {{0, 0, 0, 1, 1}, {1, 1, 1, 8, 8}, {4, 0, 1}, 16 + 1 + 1},
    };
    for (const auto& c : cases) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        TrevilionProbe* m = Ready(driver);
        ASSERT_NE(m, nullptr);
        SeedRandom(1234);
        m->OpenOwnBonus(T::SoccerBonus);
        std::mt19937 reference(1234);
        for (int target = 0; target < 5; ++target) {
            const bool hit = reference() % 5u == 0;
            const int prize = static_cast<int>(((reference() & 7u) + 1) * 25);
            EXPECT_EQ(m->IsSoccerTargetHit(target), hit) << target;
            EXPECT_EQ(m->GetSoccerPrize(target), prize) << target;
        }
        std::array<int, 5> prizes{};
        for (int k = 0; k < 5; ++k)
            prizes[static_cast<size_t>(k)] = c.prizes[static_cast<size_t>(k)] * 25;
        m->SetSoccerTargets(c.hits, prizes);
        for (int target : c.kicks) {
            ASSERT_TRUE(ToState(driver, m, M::SoccerPick));
            ASSERT_TRUE(m->KickTarget(target));
            EXPECT_FALSE(m->KickTarget(target));
        }
        ASSERT_TRUE(ToState(driver, m, M::SoccerReveal));
        EXPECT_EQ(m->GetSoccerKicksLeft(), 0);
        for (int target = 0; target < 5; ++target) {
            const bool kicked = std::find(c.kicks.begin(), c.kicks.end(), target) != c.kicks.end();
            EXPECT_EQ(m->IsSoccerTargetOpen(target), !kicked);
            EXPECT_EQ(m->IsSoccerTargetDoubled(target), kicked && c.hits[static_cast<size_t>(target)]);
            if (!kicked) {
                EXPECT_EQ(m->GetSoccerRevealValue(target),
                          prizes[static_cast<size_t>(target)] * (c.hits[static_cast<size_t>(target)] ? 2 : 1));
            }
        }
        EXPECT_EQ(m->GetInGameBonusTotal(), 25 * c.won);
        ASSERT_TRUE(FramesUntil(
            driver, [&] { return m->GetPhase() == PhaseShowingWin; }, 5000));
        EXPECT_EQ(m->GetPendingWin(), 25 * c.won);
    }
}

// A click on the Soccer screen kicks the open target under the mouse: targets of 50 x 50 pixels with
// top-left corners (389, 86), (487, 86), (586, 86), (438, 164) and (536, 164); a click between them
// kicks nothing.
TEST(VideoSlotTrevilionBonusesTest, SoccerKicksTheTargetUnderTheClick) {
    const struct {
        float x, y; // pixels of the 1024 x 768 layout
        int target; // -1: none
    } cases[] = {{390, 87, 0},   {536, 135, 1},  {635, 100, 2},  {440, 212, 3}, {585, 165, 4},
                 {441, 111, -1}, {386, 100, -1}, {500, 140, -1}, {560, 216, -1}};
    for (const auto& c : cases) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        TrevilionProbe* m = Ready(driver);
        ASSERT_NE(m, nullptr);
        m->OpenOwnBonus(T::SoccerBonus);
        ASSERT_TRUE(ToState(driver, m, M::SoccerPick));
        SetMousePosition(c.x / 1024.0f, c.y / 768.0f);
        GUIEvent click;
        click.eventCode = GUIEventLeftReleased;
        m->OnBonusInput(click);
        EXPECT_EQ(m->GetSoccerKicksLeft(), c.target < 0 ? 3 : 2) << c.x << ", " << c.y;
        if (c.target >= 0) {
            EXPECT_EQ(m->SelectedTarget(), c.target) << c.x << ", " << c.y;
        }
    }
    SetMousePosition(0.0f, 0.0f);
}

// The draws at the start, puck by puck: saved when RandomUInt32() % 10 < 3, then the prize
// (RandomUInt32() % 12 + 1) total bets. Goals add their prizes; the first save ends it (nothing
// scored: one total bet); five goals pay twice the first four, the fifth showing "2:".
TEST(VideoSlotTrevilionBonusesTest, HockeyAddsGoalsUntilASaveAndDoublesOnTheFifth) {
    const struct {
        std::array<int, 5> saved;
        std::array<int, 5> prizes; // total bets
        std::array<int, 5> order;
        int won; // total bets
    } cases[] = {
        {{1, 0, 0, 0, 0}, {5, 5, 5, 5, 5}, {0, 1, 2, 3, 4}, 1},
        {{0, 0, 0, 0, 1}, {1, 2, 3, 12, 7}, {0, 1, 2, 3, 4}, 18},
        {{0, 0, 0, 0, 0}, {1, 2, 3, 4, 12}, {0, 1, 2, 3, 4}, 2 * 10},
        {{0, 0, 0, 0, 0}, {1, 2, 3, 4, 12}, {4, 3, 2, 1, 0}, 2 * 21},
        {{0, 1, 0, 0, 0}, {6, 2, 3, 4, 5}, {0, 1, 2, 3, 4}, 6},
    };
    for (const auto& c : cases) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        TrevilionProbe* m = Ready(driver);
        ASSERT_NE(m, nullptr);
        SeedRandom(555);
        m->OpenOwnBonus(T::HockeyBonus);
        std::mt19937 reference(555);
        for (int puck = 0; puck < 5; ++puck) {
            const bool saved = reference() % 10u < 3u;
            const int prize = static_cast<int>((reference() % 12u + 1) * 25);
            EXPECT_EQ(m->IsHockeyPuckSaved(puck), saved) << puck;
            EXPECT_EQ(m->GetHockeyPrize(puck), prize) << puck;
        }
        std::array<int, 5> prizes{};
        for (int k = 0; k < 5; ++k)
            prizes[static_cast<size_t>(k)] = c.prizes[static_cast<size_t>(k)] * 25;
        m->SetHockeyPucks(c.saved, prizes);
        int shots = 0;
        for (int puck : c.order) {
            if (!FramesUntil(driver, [&] {
                    return m->GetBonusState() == M::HockeyPick || m->GetBonusState() >= M::HockeyTotal ||
                           m->GetBonusState() == 0;
                }))
                FAIL();
            if (m->GetBonusState() != M::HockeyPick) break;
            ASSERT_TRUE(m->ShootPuck(puck));
            ++shots;
        }
        ASSERT_TRUE(ToState(driver, m, M::HockeyTotal));
        if (shots == 5 && !c.saved[static_cast<size_t>(c.order[4])]) {
            EXPECT_EQ(m->GetHockeyLabelText(c.order[4]), "2:");
        }
        ASSERT_TRUE(FramesUntil(
            driver, [&] { return m->GetPhase() == PhaseShowingWin; }, 5000));
        EXPECT_EQ(m->GetBonusState(), 0);
        EXPECT_EQ(m->GetPendingWin(), 25 * c.won);
        EXPECT_EQ(m->GetWins()[0].text, "Hockey Bonus Paid:" + FormatMoney(25 * c.won, MoneyFormatUnitsNoSymbol));
    }
}

// Keys 1..5 are the shoot buttons' hot keys: in the aim state a key shoots its reel's ball; a key
// of a ball already shot, or any key during a shot, does nothing.
TEST(VideoSlotTrevilionBonusesTest, NumberKeysShootTheirReelsBall) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    TrevilionProbe* m = Ready(driver);
    ASSERT_NE(m, nullptr);
    auto key = [&](OIS::KeyCode code) {
        m->KeyPressed(OIS::KeyEvent(nullptr, code, 0));
        driver.ReleaseKey(code);
    };
    m->OpenOwnBonus(T::BBallBonus);
    m->SetBBallOutcomes({0, 0, 0, 0, 0});
    ASSERT_TRUE(ToState(driver, m, M::BBallAim));
    key(OIS::KC_3);
    EXPECT_EQ(m->GetBonusState(), M::BBallShot);
    key(OIS::KC_4); // during the shot: ignored
    ASSERT_TRUE(ToState(driver, m, M::BBallAim));
    EXPECT_TRUE(m->IsBallShot(2));
    EXPECT_FALSE(m->IsBallShot(3));
    key(OIS::KC_3); // already shot: ignored
    EXPECT_EQ(m->GetBonusState(), M::BBallAim);
    key(OIS::KC_1);
    EXPECT_EQ(m->GetBonusState(), M::BBallShot);
    ASSERT_TRUE(ToState(driver, m, M::BBallAim));
    EXPECT_TRUE(m->IsBallShot(0));
    EXPECT_EQ(m->GetBBallMakes(), 2);
}

// As the symbols land (each reel bottom row first), the n-th Soccer trigger sound plays while every
// completed reel of reels 1..3 has brought a goal; a reel completed without one silences the rest.
// The hoop over a basketball plays the B-Ball sound when its reel's top cell lands.
TEST(VideoSlotTrevilionBonusesTest, LandingGoalsPlayTheTriggerSoundsInOrder) {
    const struct {
        TrevilionProbe::Window window;
        std::vector<std::string> sounds;
    } cases[] = {
        {{{{12, 2, 3, 4, 5}, {6, 12, 2, 3, 4}, {2, 5, 12, 7, 2}}},
         {"TrevilionSoccerBonusTrig1.ogg", "TrevilionSoccerBonusTrig2.ogg", "TrevilionSoccerBonusTrig3.ogg"}},
        {{{{2, 2, 3, 4, 5}, {6, 12, 2, 3, 4}, {2, 5, 12, 7, 2}}}, {}},
        {{{{10, 3, 4, 4, 5}, {6, 7, 2, 3, 4}, {1, 5, 6, 7, 2}}}, {"TrevilionBasketballTrig.ogg"}},
    };
    for (const auto& c : cases) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<TrevilionProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetWindow(c.window);
        m->OnSpinStarted();
        const size_t before = m->GetOwnSoundsPlayed().size();
        for (int reel = 0; reel < 5; ++reel)
            for (int row = 3; row >= 1; --row)
                m->OnDropCellLanded(reel, row);
        const std::vector<std::string> played(m->GetOwnSoundsPlayed().begin() + static_cast<long>(before),
                                              m->GetOwnSoundsPlayed().end());
        EXPECT_EQ(played, c.sounds) << c.window[0][0];
    }
}

} // namespace
