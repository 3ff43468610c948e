// The Cravennel machine's features without a window: the puffers' inflation, stops and bursts with
// their total bets, the puffers' draws from a seeded generator, the Bubble Spins' prizes, the +3
// symbol and the count-up steps, and both features paid once with the spin that started them, by a
// ledger worked from the pay table and the features' rules by hand.
#include "tests/machines/downloads/Cravennel/CravennelProbe.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace CravennelTesting;

namespace {

using V = VideoSlotCravennel;

// Stops 25 on every Real World reel: Bonus2 on reels 2, 3 and 4 in row 1, five crabs on row 3
// (line 3: 150 per bet on the line).
const CravennelProbe::Stops PufferStops = {25, 25, 25, 25, 25};

CravennelProbe* StartPufferBonus(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<CravennelProbe>();
    m->SetBetAndLines(2, 3);
    m->ShowStops(PufferStops);
    EXPECT_TRUE(m->BonusGameTriggers());
    m->OpenBonus();
    EXPECT_EQ(m->GetBonusState(), V::PufferPick);
    return m;
}

// The Bubble Spins' prize menu on show (run 3), the reel art and the given pictures known to the
// recording draw manager at their sizes.
void ShowBubbleMenu(HeadlessMachineDriver& driver, CravennelProbe* m, const std::vector<std::string>& pictures) {
    for (int s = 0; s < 13; ++s)
        driver.Draw().AddTexture(m->GetTextureName(VideoSlotMachine::TexSymbolFirst + s), 130, 130);
    for (const std::string& name : pictures)
        driver.Draw().AddTexture(name, 100, 100);
    m->SetTriggerRun(3);
    m->SetScreen(ScreenInGameBonus);
    m->StartInGameBonus();
    for (int f = 0; f < 2; ++f) {
        Platform::AdvanceTestClock(2100);
        m->UpdateInGameBonusScreen();
    }
    ASSERT_EQ(m->GetBonusState(), V::BubblesMenu);
}

} // namespace

TEST(VideoSlotCravennelFeaturesTest, PufferSizeThreeLimitTwoStopsAtFourThenBurstsAtSix) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartPufferBonus(driver); // total bet 6
    m->SetPufferSize(0, 3);
    m->PickWithLimit(0, 2);
    const int64_t expectedTotals[] = {0, 6, 6, 12};
    for (int step = 1; step <= 4; ++step) {
        m->Step();
        EXPECT_EQ(m->GetPuffer(0).steps, step);
        EXPECT_EQ(m->BonusTotal(), expectedTotals[step - 1]);
    }
    EXPECT_EQ(m->GetBonusState(), V::PufferPick) << "stopped at twice the limit";
    EXPECT_EQ(m->GetSelectedPuffer(), -1);
    // Picked again with the same limit: its steps carry on past 4 and it bursts at 6.
    m->PickWithLimit(0, 2);
    m->Step();
    m->Step();
    EXPECT_EQ(m->GetPuffer(0).steps, 6);
    EXPECT_EQ(m->BonusTotal(), 18) << "a third total bet";
    EXPECT_TRUE(m->GetPuffer(0).burst);
    m->PopNow();
    EXPECT_EQ(m->GetBonusState(), V::PufferBurst);
    EXPECT_TRUE(m->GetPuffer(0).popped);
}

TEST(VideoSlotCravennelFeaturesTest, PufferBelowItsLimitBurstsAndEndsTheGame) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartPufferBonus(driver);
    m->SetPufferSize(4, 3);
    m->PickWithLimit(4, 5);
    for (int step = 0; step < 6; ++step)
        m->Step();
    EXPECT_EQ(m->BonusTotal(), 18) << "three total bets of 6";
    EXPECT_TRUE(m->GetPuffer(4).burst);
    m->PopNow();
    EXPECT_EQ(m->GetBonusState(), V::PufferBurst);
    // A click on the popped puffer's area does nothing more; the collect click ends the game.
    m->Click();
    EXPECT_EQ(m->GetBonusState(), V::StateNone);
    EXPECT_NE(m->Screen(), ScreenBonusGame);
}

// The puffers' draws in order, after the bubble streams': direction, size, fin frame, the first leg's nudge, the leg's period.
TEST(VideoSlotCravennelFeaturesTest, PuffersTakeTheirDrawsInOrderFromTheSeededGenerator) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CravennelProbe>();
    m->SetBetAndLines(1, 20);
    m->ShowStops(PufferStops);
    SeedRandom(4242);
    std::vector<uint32_t> draws;
    for (int i = 0; i < 80; ++i)
        draws.push_back(RandomUInt32());
    SeedRandom(4242);
    m->OpenBonus();
    // The five bubble streams take two draws each first (their first burst's size and wait).
    size_t at = 10;
    for (int i = 0; i < 10; ++i) {
        const V::PufferRecord& p = m->GetPuffer(i);
        EXPECT_EQ(p.bobUp, draws[at++] & 1u) << i;
        EXPECT_EQ(p.size, static_cast<int32_t>(draws[at++] % 14u + 3u)) << i;
        EXPECT_EQ(p.finFrame, static_cast<int32_t>(draws[at++] & 3u)) << i;
        ++at; // the nudge of the first leg
        EXPECT_EQ(p.bobPeriod, static_cast<int32_t>((draws[at++] & 3u) + 3u) * 250) << i;
        EXPECT_GE(p.size, 3);
        EXPECT_LE(p.size, 16);
        EXPECT_EQ(p.steps, 0);
    }
    // A pick draws the limit next: 2..9.
    m->PickPuffer(3);
    EXPECT_EQ(m->GetInflateLimit(), static_cast<int32_t>(draws[at] & 7u) + 2);
}

TEST(VideoSlotCravennelFeaturesTest, APufferOfSizeSixteenShowsTheLastFrameAtStep31) {
    EXPECT_EQ(V::PufferFrame(0), 0);
    EXPECT_EQ(V::PufferFrame(30), 30);
    EXPECT_EQ(V::PufferFrame(31), 30);
    EXPECT_EQ(V::PufferFrame(32), 30);
}

// Run 5 at 2 a line: the picked wild and two more wilds pay 3 x 120 x 2.
TEST(VideoSlotCravennelFeaturesTest, BubbleSpinPaysThePickedSymbolOncePerMatchingCell) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CravennelProbe>();
    m->SetBetAndLines(2, 20);
    m->SetTriggerRun(5);
    const int grid[3][3] = {{W, Lobster, W}, {Star, W, Plus3}, {Zebra, Shark, Plus3}};
    for (int reel = 1; reel <= 3; ++reel)
        for (int row = 1; row <= 3; ++row)
            m->SetBubbleCell(reel, row, grid[reel - 1][row - 1]);
    m->SetPick(2, 2);
    m->EvaluateBubbles();
    EXPECT_EQ(m->GetLastSpinPaid(), 720);
    EXPECT_EQ(m->GetBubbleResultText(), "Spin Paid:720");
    // The lobster picked: one cell, run 5's 10 x 2.
    m->SetPick(1, 2);
    m->EvaluateBubbles();
    EXPECT_EQ(m->GetLastSpinPaid(), 20);
    // The +3 symbol picked: no credits, three spins more, whatever other +3 cells show.
    m->SetBubbleSpinsLeft(2);
    m->SetPick(2, 3);
    m->EvaluateBubbles();
    EXPECT_EQ(m->GetLastSpinPaid(), 0);
    EXPECT_EQ(m->GetBubbleSpinsLeft(), 5);
    EXPECT_EQ(m->GetBubbleResultText(), "Spins Awarded: 3");
}

// 620 credits move in steps of 50 while 500 or more remain, then 10, 5 and 1.
TEST(VideoSlotCravennelFeaturesTest, TheCountUpStepsFollowWhatRemains) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CravennelProbe>();
    m->SetBetAndLines(1, 20);
    m->SetBubbleState(V::BubblesResult);
    m->SetBubbleSpinsLeft(1);
    m->SetSpinWin(620);
    std::vector<int64_t> remaining;
    for (int i = 0; i < 200 && m->GetSpinWin() > 0; ++i) {
        m->BubbleFrameLate();
        remaining.push_back(m->GetSpinWin());
    }
    ASSERT_GE(remaining.size(), 4u);
    EXPECT_EQ(remaining[0], 570);
    EXPECT_EQ(remaining[1], 520);
    EXPECT_EQ(remaining[2], 470);
    EXPECT_EQ(remaining[3], 460);
    EXPECT_EQ(remaining.back(), 0);
    EXPECT_EQ(m->GetInGameBonusTotal(), 620);
    // Counted in, the pause passed, spins left: the next spin's shake.
    m->BubbleFrameLate();
    EXPECT_EQ(m->GetBonusState(), V::BubblesShake);
}

// A Bubble Spins round from its trigger to its end: the player picks the top middle cell every spin;
// the round's total is paid once with the trigger spin, by a ledger worked from each spin's grid.
TEST(VideoSlotCravennelFeaturesTest, BubbleSpinsArePaidOnceWithTheirSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CravennelProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t before = m->CreditMeter();
    m->SetBetAndLines(2, 20);
    // Bonus1 x5 on line 1 (row 2); no line pays.
    m->SetWindow({{{Octopus, Crab, Lobster, Octopus, Crab}, {B1, B1, B1, B1, B1}, {Octopus, Crab, Lobster, Octopus, Crab}}});
    ASSERT_TRUE(m->InGameTriggers());
    EXPECT_EQ(m->GetTriggerRun(), 5);
    m->ShowInGameBonusTrigger();
    // Run 5's prizes per bet on the line, typed from the prize table.
    const int prize[13] = {10, 14, 20, 24, 30, 40, 50, 80, 0, 0, 0, 0, 120};
    int64_t ledger = 0;
    int spins = 0;
    int previous = -1;
    VarnixRect cell{};
    m->GetCellRect(cell, 2, 1);
    for (int frame = 0; frame < 40000; ++frame) {
        const int state = m->GetBonusState();
        if (state == V::BubblesSpinning) {
            SetMousePosition(cell.x + cell.width / 2, cell.y + cell.height / 2);
            m->Click();
        }
        if (state == V::BubblesResult && previous != V::BubblesResult) {
            ++spins;
            const int picked = m->GetBubbleCell(2, 1);
            for (int reel = 1; reel <= 3; ++reel)
                for (int row = 1; row <= 3; ++row)
                    if (picked != Plus3 && m->GetBubbleCell(reel, row) == picked) ledger += prize[picked] * 2;
        }
        previous = state;
        if (state == V::StateNone && spins > 0 && driver.IsIdle()) break;
        driver.Frame();
    }
    EXPECT_GE(spins, 5);
    EXPECT_EQ(m->GetInGameBonusTotal(), ledger);
    EXPECT_EQ(m->CreditMeter(), before + ledger) << "the round paid once, no bet taken";
    int records = 0;
    for (const WinRecord& w : m->GetWins())
        if (w.text.rfind("In Game Bonus Paid:", 0) == 0) {
            ++records;
            EXPECT_EQ(w.line, 0);
            EXPECT_EQ(w.count, 5);
        }
    EXPECT_EQ(records, 1);
}

// The Puffer Bonus from its trigger spin to the collect click: the spin's own line and the bonus's
// total bets paid together once, after the bet, by the ledger.
TEST(VideoSlotCravennelFeaturesTest, PufferBonusIsPaidWithItsSpinOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<CravennelProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(2, 3); // total bet 6
    const int64_t before = m->CreditMeter();
    m->LandNextSpinsOn(PufferStops);
    ASSERT_TRUE(driver.Spin());
    for (int frame = 0; frame < 5000 && m->Screen() != ScreenBonusGame; ++frame)
        driver.Frame();
    ASSERT_EQ(m->Screen(), ScreenBonusGame);
    ASSERT_EQ(m->GetBonusState(), V::PufferPick);
    // Puffer 2 of size 5 picked with limit 3: stops at 6 (3 total bets); again with limit 2: bursts at 10.
    m->SetPufferSize(2, 5);
    m->PickWithLimit(2, 3);
    for (int frame = 0; frame < 2000 && m->GetBonusState() == V::PufferInflating; ++frame)
        driver.Frame();
    EXPECT_EQ(m->GetPuffer(2).steps, 6);
    m->PickWithLimit(2, 2);
    for (int frame = 0; frame < 2000 && m->GetBonusState() != V::PufferBurst; ++frame)
        driver.Frame();
    ASSERT_EQ(m->GetBonusState(), V::PufferBurst);
    EXPECT_EQ(m->GetPuffer(2).steps, 10);
    EXPECT_EQ(m->BonusTotal(), 5 * 6);
    m->Click();
    ASSERT_TRUE(driver.WaitForIdle());
    // Line 3's five crabs: 150 x 2; the bonus: 5 total bets of 6.
    EXPECT_EQ(m->CreditMeter(), before - 6 + 300 + 30);
    int bonusRecords = 0;
    for (const WinRecord& w : m->GetWins())
        if (w.text == "Bonus Paid:30") ++bonusRecords;
    EXPECT_EQ(bonusRecords, 1);
}

// Leaving in the middle of the Puffer Bonus plays it out and pays it once with its spin's lines.
TEST(VideoSlotCravennelFeaturesTest, LeavingMidPufferBonusPaysItOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CravennelProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t diskBefore = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    ASSERT_EQ(m->GetDenominationIndex(), 0); // a credit is a cent
    m->SetBetAndLines(1, 3); // total bet 3
    m->ShowStops(PufferStops);
    m->OpenBonus();
    for (int i = 0; i < 10; ++i)
        m->SetPufferSize(i, 3);
    m->PickWithLimit(0, 9);
    m->Step();
    m->Step(); // one total bet held
    m->CashOut(true);
    // Puffer 0 inflates on to its burst at 6: three total bets (9); line 3's five crabs pay 150.
    EXPECT_EQ(m->BonusTotal(), 9);
    EXPECT_EQ(m->GetBonusState(), V::StateNone);
    EXPECT_EQ(m->CreditMeter(), 0);
    EXPECT_EQ(driver.RealBalanceOnDisk(), diskBefore + 150 + 9);
    m->CashOut(true);
    EXPECT_EQ(driver.RealBalanceOnDisk(), diskBefore + 150 + 9) << "nothing paid twice";
}

// Leaving during the Bubble Spins' menu plays the five spins at once with the first cell kept as the
// pick; the generator's draws, replayed here, give the ledger.
TEST(VideoSlotCravennelFeaturesTest, LeavingMidBubbleSpinsPaysThemOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CravennelProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t diskBefore = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    ASSERT_EQ(m->GetDenominationIndex(), 0); // a credit is a cent
    m->SetBetAndLines(1, 20);
    m->SetWindow({{{Octopus, Crab, Lobster, Octopus, Crab}, {B1, B1, B1, Crab, Lobster}, {Octopus, Crab, Lobster, Octopus, Crab}}});
    ASSERT_TRUE(m->InGameTriggers());
    EXPECT_EQ(m->GetTriggerRun(), 3);
    m->ShowInGameBonusTrigger();
    for (int frame = 0; frame < 5000 && m->Screen() != ScreenInGameBonus; ++frame)
        driver.Frame();
    ASSERT_EQ(m->Screen(), ScreenInGameBonus);
    ASSERT_EQ(m->GetBubbleSpinsLeft(), 5);
    SeedRandom(777);
    const int choices[10] = {0, 1, 2, 3, 4, 5, 6, 7, Plus3, W};
    const int prize[13] = {2, 3, 4, 5, 6, 10, 20, 25, 0, 0, 0, 0, 50}; // run 3
    int64_t ledger = 0;
    for (int left = 5; left > 0; --left) {
        int grid[9];
        for (int& cellSymbol : grid)
            cellSymbol = choices[RandomUInt32() % 10u];
        const int picked = grid[0]; // reel 1, row 1
        if (picked == Plus3) {
            left += 3;
            continue;
        }
        for (int cellSymbol : grid)
            if (cellSymbol == picked) ledger += prize[picked];
    }
    SeedRandom(777);
    m->CashOut(true);
    EXPECT_EQ(m->GetInGameBonusTotal(), ledger);
    EXPECT_EQ(m->CreditMeter(), 0);
    EXPECT_EQ(driver.RealBalanceOnDisk(), diskBefore + ledger);
    m->CashOut(true);
    EXPECT_EQ(driver.RealBalanceOnDisk(), diskBefore + ledger) << "nothing paid twice";
}

// One Bubble Spin from a fixed seed, frame by frame (the spin bubbles cleared each frame, so only the
// reels draw): the bubble reels' stops and six cells each at the start, the middle cells then showing
// the menu; the three targets at the launch; a wait drawn by the engine's rule for reels 2 and 3 as
// their wind-up ends; a fresh symbol for every cell scrolling in, reel by reel; a spin-pay sound at each
// stop after the reel-stop sound's, the stopped reel keeping what it shows; and the picked symbol paid for every middle cell that
// shows it, those cells animating. Nothing else is drawn.
TEST(VideoSlotCravennelFeaturesTest, ASeededBubbleSpinTakesItsDrawsInTheGamesOrder) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CravennelProbe>();
    m->SetBetAndLines(2, 20);
    m->SetTriggerRun(4);
    const int choices[10] = {Lobster, Octopus, Star, Clown, Crab, Mermaid, Shark, Zebra, Plus3, W};
    for (int symbol : choices)
        m->GiveSymbolFrames(symbol);
    const int menu[3][3] = {{Lobster, Octopus, Star}, {Clown, Crab, Mermaid}, {Shark, Zebra, W}};
    const uint32_t seed = 20261217;
    SeedRandom(seed);
    std::vector<uint32_t> draws(5000);
    for (uint32_t& d : draws)
        d = RandomUInt32();
    size_t at = 0;
    auto next = [&]() { return draws.at(at++); };
    SeedRandom(seed);
    m->StartInGameBonus();
    ASSERT_EQ(m->GetBonusState(), V::BubblesFadeIn);
    for (int reel = 0; reel < 5; ++reel) {
        EXPECT_EQ(m->GetBubbleReel(reel).stop, static_cast<int32_t>(next() % 64u)) << reel;
        for (int cell = 0; cell < 6; ++cell) {
            const int drawn = choices[next() % 10u];
            const bool middle = reel >= 1 && reel <= 3 && cell >= 1 && cell <= 3;
            EXPECT_EQ(m->GetBubbleCell(reel, cell), middle ? menu[reel - 1][cell - 1] : drawn) << reel << "," << cell;
            EXPECT_EQ(m->GetBubbleCellState(reel, cell), cell >= 1 && cell <= 3 ? CellFadingIn : CellShown);
        }
    }
    auto frame = [m]() {
        Platform::AdvanceTestClock(16);
        m->ClearSpinBubbles();
        m->UpdateInGameBonusScreen();
    };
    // Fade-in, menu and shake take nothing.
    for (int f = 0; f < 1000 && m->GetBonusState() != V::BubblesSpinning; ++f)
        frame();
    ASSERT_EQ(m->GetBonusState(), V::BubblesSpinning);
    EXPECT_EQ(m->GetBubbleSpinsLeft(), 4);
    for (int reel = 1; reel <= 3; ++reel) {
        const ReelState& r = m->GetBubbleReel(reel);
        EXPECT_EQ(r.targetStop, static_cast<int32_t>(next() % 64u)) << reel;
        EXPECT_EQ(r.motion, ReelPullBackReverse);
        EXPECT_FLOAT_EQ(r.speed, 3.75f);
    }
    at += 3 * 3; // the first three spin bubbles: a size and a place each
    const int spinPayFirst = V::SampleSpinPayFirst;
    int stops = 0, scrolledIn = 0;
    VarnixRect cell{};
    m->GetCellRect(cell, 2, 2);
    for (int f = 0; f < 3000 && m->GetBonusState() != V::BubblesResult; ++f) {
        if (f == 40) {
            SetMousePosition(cell.x + cell.width / 2, cell.y + cell.height / 2);
            m->Click();
            ASSERT_EQ(m->GetBonusState(), V::BubblesStopping);
        }
        ReelState before[4];
        for (int reel = 1; reel <= 3; ++reel)
            before[reel] = m->GetBubbleReel(reel);
        frame();
        // The stop comes first in a frame, the reels' motion after it.
        for (int reel = 1; reel <= 3; ++reel) {
            const ReelState& now = m->GetBubbleReel(reel);
            if (before[reel].motion != ReelSpinningUp || now.motion != ReelBounceUpward) continue;
            ++stops;
            EXPECT_EQ(stops, reel) << "the reels stop in order";
            const std::vector<int>& sounds = m->GetOwnSoundsPlayed();
            ASSERT_GE(sounds.size(), 2u);
            next(); // the reel-stop sound, one of five
            EXPECT_EQ(sounds[sounds.size() - 2], spinPayFirst + static_cast<int>(next() % 6u));
            EXPECT_EQ(sounds.back(), V::SampleBubblesFadeOut);
            for (int row = 0; row < 6; ++row)
                EXPECT_EQ(now.cells[row].symbol, before[reel].cells[row].symbol) << "a stop draws no symbols";
        }
        for (int reel = 1; reel <= 3; ++reel) {
            const ReelState& now = m->GetBubbleReel(reel);
            if (before[reel].motion == ReelPullBackReverse && now.motion == ReelSpinningUp) {
                uint32_t wait = 250;
                if (reel > 1) {
                    const uint32_t a = next() % 100u;
                    wait = a < 60 ? 0u : a >= 90 ? 250u : next() % 251u;
                }
                EXPECT_EQ(m->GetBubbleReelStopDelay(reel), wait) << reel;
            }
            if (now.stop == (before[reel].stop + 1) % 64) {
                ++scrolledIn;
                EXPECT_EQ(now.cells[4].symbol, choices[next() % 10u]) << reel;
                for (int row = 0; row < 4; ++row)
                    EXPECT_EQ(now.cells[row].symbol, before[reel].cells[row + 1].symbol) << "the cells move up";
            } else {
                EXPECT_EQ(now.stop, before[reel].stop);
            }
        }
    }
    ASSERT_EQ(m->GetBonusState(), V::BubblesResult);
    EXPECT_EQ(stops, 3);
    EXPECT_GT(scrolledIn, 3 * 10);
    EXPECT_EQ(RandomUInt32(), draws[at]) << "no draw the game's order does not take";
    // Run 4 at 2 a line, typed from the prize table.
    const int prize[13] = {5, 7, 10, 12, 15, 20, 25, 40, 0, 0, 0, 0, 60};
    const int picked = m->GetBubbleCell(2, 2);
    int64_t win = 0;
    for (int reel = 1; reel <= 3; ++reel)
        for (int row = 1; row <= 3; ++row) {
            const int symbol = m->GetBubbleCell(reel, row);
            const bool animates = picked == Plus3 ? (reel == 2 && row == 2) : symbol == picked;
            EXPECT_EQ(m->GetBubbleCellState(reel, row), animates ? CellAnimated : CellShown) << reel << "," << row;
            if (picked != Plus3 && symbol == picked) win += prize[picked] * 2;
        }
    EXPECT_EQ(m->GetLastSpinPaid(), win);
    EXPECT_EQ(m->GetBubbleSpinsLeft(), picked == Plus3 ? 7 : 4);
}

// In the shake before a spin every shown bubble cell jiggles by t x 0.0008 x (w - 0.5) x 0.026041666
// screen heights, w being t x 0.008 folded into 0..1 (a triangle of 250 ms): 1 pixel down at 125 ms, 8 up
// at 1000, 9 down at 1125, 18 up at 2250. The spinning state does not shake.
TEST(VideoSlotCravennelFeaturesTest, TheBubbleReelsShakeMoreAndMoreBeforeASpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CravennelProbe>();
    ASSERT_TRUE(driver.Load());
    for (int s = 0; s < 13; ++s)
        driver.Draw().AddTexture(m->GetTextureName(VideoSlotMachine::TexSymbolFirst + s), 130, 130);
    m->SetTriggerRun(3);
    m->StartInGameBonus();
    // The fade ends in one frame, the menu comes in the next.
    for (int f = 0; f < 2; ++f) {
        Platform::AdvanceTestClock(2100);
        m->ClearSpinBubbles();
        m->UpdateInGameBonusScreen();
    }
    ASSERT_EQ(m->GetBonusState(), V::BubblesMenu);
    struct Case {
        uint32_t elapsed;
        int state;
        float pixelsDown;
    };
    for (const Case& c : {Case{125, V::BubblesShake, 1.0f}, Case{1000, V::BubblesShake, -8.0f},
                          Case{1125, V::BubblesShake, 9.0f}, Case{2250, V::BubblesShake, -18.0f},
                          Case{1000, V::BubblesSpinning, 0.0f}}) {
        SCOPED_TRACE(c.elapsed);
        m->SetBubbleState(c.state);
        m->SetBonusTimer(timeGetTime() - c.elapsed);
        driver.Draw().BeginFrame();
        m->DrawBubbleReels();
        for (int reel = 1; reel <= 3; ++reel) {
            const std::string texture = m->GetTextureName(VideoSlotMachine::TexSymbolFirst + m->GetBubbleCell(reel, 2));
            const VarnixPoint centre = m->GetLayout().cellCentres[reel][2];
            int found = 0;
            for (const Varnix2DQuad& quad : QuadsOfTexture(driver.Draw().GetQuads(), texture)) {
                const QuadScreenRect r = ScreenRectOf(quad);
                if (std::abs(r.CentreX() - centre.x) * 1024.0f > 0.5f || std::abs(r.CentreY() - centre.y) * 768.0f > 30.0f)
                    continue;
                ++found;
                EXPECT_NEAR((r.CentreY() - centre.y) * 768.0f, c.pixelsDown, 0.05f) << reel;
            }
            EXPECT_EQ(found, 1) << reel;
        }
    }
}

// When the third reel stops, the middle cells showing the picked symbol turn to its animation and are
// drawn by it; the others keep their picture. Picked: the wild on reel 3, row 2, with two more wilds.
TEST(VideoSlotCravennelFeaturesTest, TheCellsShowingThePickedSymbolAnimateWhenTheLastReelStops) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CravennelProbe>();
    ASSERT_TRUE(driver.Load());
    for (int s = 0; s < 13; ++s)
        driver.Draw().AddTexture(m->GetTextureName(VideoSlotMachine::TexSymbolFirst + s), 130, 130);
    driver.Draw().AddTexture("Frames/Symbol12_1.png", 130, 130);
    m->GiveSymbolFrames(W);
    m->SetBetAndLines(1, 20);
    m->SetTriggerRun(3);
    m->StartInGameBonus();
    const int grid[3][3] = {{W, Lobster, Star}, {Clown, W, Crab}, {Zebra, Shark, W}};
    for (int reel = 1; reel <= 3; ++reel)
        for (int row = 1; row <= 3; ++row)
            m->SetBubbleCell(reel, row, grid[reel - 1][row - 1]);
    // The fade done; the reels shown still; the pick on reel 3, row 2; reel 3 still scrolling.
    for (int f = 0; f < 2; ++f) {
        Platform::AdvanceTestClock(2100);
        m->UpdateInGameBonusScreen();
    }
    m->SetPick(2, 2);
    m->SetBubbleState(V::BubblesStopping);
    m->SetSpinningBubbleReel(3);
    m->SetBonusTimer(timeGetTime() - 1000);
    m->ClearSpinBubbles();
    m->UpdateInGameBonusScreen();
    ASSERT_EQ(m->GetBonusState(), V::BubblesResult);
    EXPECT_EQ(m->GetLastSpinPaid(), 3 * 50);
    driver.Draw().BeginFrame();
    m->DrawBubbleReels();
    for (int reel = 1; reel <= 3; ++reel)
        for (int row = 1; row <= 3; ++row) {
            SCOPED_TRACE(std::to_string(reel) + "," + std::to_string(row));
            const bool wild = grid[reel - 1][row - 1] == W;
            EXPECT_EQ(m->GetBubbleCellState(reel, row), wild ? CellAnimated : CellShown);
            const VarnixPoint centre = m->GetLayout().cellCentres[reel][row];
            auto drawnHere = [&](const std::string& texture) {
                int n = 0;
                for (const Varnix2DQuad& quad : QuadsOfTexture(driver.Draw().GetQuads(), texture)) {
                    const QuadScreenRect r = ScreenRectOf(quad);
                    if (std::abs(r.CentreX() - centre.x) * 1024.0f <= 0.5f &&
                        std::abs(r.CentreY() - centre.y) * 768.0f <= 40.0f)
                        ++n;
                }
                return n;
            };
            EXPECT_EQ(drawnHere("Frames/Symbol12_1.png"), wild ? 1 : 0);
            EXPECT_EQ(drawnHere(m->GetTextureName(VideoSlotMachine::TexSymbolFirst + grid[reel - 1][row - 1])),
                      wild ? 0 : 1);
        }
}

// The bubble reels lie over the main reels and under the case's line-bet overlays; the prompts beside
// them are drawn over the reels.
TEST(VideoSlotCravennelFeaturesTest, TheBubbleReelsLieUnderTheCaseOverlays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CravennelProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string overlay = m->GetTextureName(VideoSlotMachine::TexOverlayFirst);
    const std::string prompt = std::string(V::ImageFolder) + "BubbleBonus/BonusPromptL.jpg";
    ASSERT_NO_FATAL_FAILURE(ShowBubbleMenu(driver, m, {overlay, prompt}));
    driver.Draw().BeginFrame();
    m->DrawInGameBonusScreen();
    const std::vector<Varnix2DQuad>& drawn = driver.Draw().GetQuads();
    // The menu's middle cell (reel 3, row 2) shows the crab, whole (the main reels' cells there have
    // faded out).
    int cell = -1;
    const VarnixPoint centre = m->GetLayout().cellCentres[2][2];
    for (size_t i = 0; i < drawn.size(); ++i) {
        const QuadScreenRect r = ScreenRectOf(drawn[i]);
        if (drawn[i].textureName == m->GetTextureName(VideoSlotMachine::TexSymbolFirst + Crab) && drawn[i].alpha > 0.5f &&
            std::abs(r.CentreX() - centre.x) * 1024.0f <= 0.5f && std::abs(r.CentreY() - centre.y) * 768.0f <= 0.5f)
            cell = static_cast<int>(i);
    }
    const int over = DrawOrderOfTexture(drawn, overlay);
    const int side = DrawOrderOfTexture(drawn, prompt);
    ASSERT_GE(cell, 0);
    ASSERT_GE(over, 0);
    ASSERT_GE(side, 0);
    EXPECT_LT(cell, over);
    EXPECT_LT(cell, side);
}

// The Bubble Spins' prizes, selector, texts and prompts lie over the bubble reels and under the case's
// overlays and panels; the bubbles over the reels and the spin's own come last of all.
TEST(VideoSlotCravennelFeaturesTest, TheBubbleSpinsTextsAndPromptsLieUnderTheCaseOverlays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CravennelProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string overlay = m->GetTextureName(VideoSlotMachine::TexOverlayFirst);
    const std::string art = V::ImageFolder;
    const std::string prompts[2] = {art + "BubbleBonus/BonusPromptL.jpg", art + "BubbleBonus/BonusPromptR.jpg"};
    const std::string selector = art + "BubbleBonus/SymbolSelector.png";
    const std::string bubble = art + "Bubble.png";
    ASSERT_NO_FATAL_FAILURE(ShowBubbleMenu(driver, m, {overlay, prompts[0], prompts[1], selector, bubble}));
    for (const int state : {V::BubblesMenu, V::BubblesResult}) {
        SCOPED_TRACE(state);
        m->SetBubbleState(state);
        if (state == V::BubblesResult) {
            m->SetPick(2, 2);
            m->SpawnSpinBubbles();
            ASSERT_GT(m->GetSpinBubbles().LiveCount(), 0);
        }
        driver.Draw().BeginFrame();
        m->DrawInGameBonusScreen();
        const std::vector<Varnix2DQuad>& drawn = driver.Draw().GetQuads();
        auto last = [&](const std::string& texture) {
            int at = -1;
            for (size_t i = 0; i < drawn.size(); ++i)
                if (drawn[i].textureName == texture) at = static_cast<int>(i);
            return at;
        };
        const int over = DrawOrderOfTexture(drawn, overlay);
        ASSERT_GE(over, 0);
        // The bubble reels' middle cell (reel 3, row 2, drawn after the main reels' cells) before the
        // texts written over the reels.
        const int cell = last(m->GetTextureName(VideoSlotMachine::TexSymbolFirst + Crab));
        ASSERT_GE(cell, 0);
        std::vector<std::pair<const char*, int>> under = {{"the left prompt", last(prompts[0])},
                                                          {"the right prompt", last(prompts[1])},
                                                          {"Total", last(m->StatusTextTexture())},
                                                          {"Spins", last(m->FreeSpinTextTexture())}};
        if (state == V::BubblesResult) {
            under.push_back({"the selector", last(selector)});
            under.push_back({"the spin's result", last(m->WinTextTexture())});
        }
        for (const auto& [what, at] : under) {
            SCOPED_TRACE(what);
            ASSERT_GE(at, 0);
            EXPECT_GT(at, cell);
            EXPECT_LT(at, over);
        }
        if (state == V::BubblesResult) {
            EXPECT_GT(DrawOrderOfTexture(drawn, bubble), over) << "the spin's bubbles";
        }
    }
}
