// The Pestrova bowling bonus: the multiplier rolls a trigger gives, the game set up at its start, the
// star's draws and the pins it stands on, rolls booked (a star hit counting twice, on a frame and on
// a multiplier roll), which clicks count, the collect paying with the spin once, and leaving at each
// step of the game against a hand ledger of the rolls still due.
#include "machines/downloads/Pestrova/VideoSlotPestrova.h"

#include "app/PlayerRecord.h"
#include "engine/VarnixRandom.h"
#include "machines/downloads/Pestrova/PestrovaHandLedger.h"
#include "machines/downloads/Pestrova/PestrovaProbe.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

using State = VideoSlotPestrova::PestrovaBonusState;

// StrikeWindow's lines pay 70 a credit: Strike x3 on lines 1, 24 and 25 (20 each), Strike x2 on
// lines 18 and 19 (5 each).
constexpr int64_t StrikeWindowPerCredit = 70;

// Frames until the state is one of these (or the frames run out).
void FramesUntil(HeadlessMachineDriver& driver, PestrovaProbe& m, std::initializer_list<int32_t> states) {
    for (int i = 0; i < 3000; ++i) {
        for (int32_t s : states)
            if (m.GetBonusState() == s) return;
        driver.Frame();
    }
}

// One roll by a click on the roll button, its star and pins fixed by hand (star pin -1: no star),
// played until the next roll can be made or the game ends.
void PlayRoll(HeadlessMachineDriver& driver, PestrovaProbe& m, int pins, int starPinIndex = -1, int layout = 0) {
    ASSERT_EQ(m.GetBonusState(), State::PestrovaBonusAiming);
    m.SetStar(starPinIndex >= 0, starPinIndex);
    m.ClickRoll();
    ASSERT_EQ(m.GetBonusState(), State::PestrovaBonusRolling);
    m.SetPins(pins, layout);
    FramesUntil(driver, m, {State::PestrovaBonusAiming, State::PestrovaBonusFinished});
}

} // namespace

// --- the multiplier rolls of a trigger -------------------------------------------------------------------

namespace {

struct RollsCase {
    const char* name;
    PestrovaProbe::Window window;
    int rolls;
};

class PestrovaRollsTest : public ::testing::TestWithParam<RollsCase> {};

} // namespace

TEST_P(PestrovaRollsTest, ALongerRunGivesMoreMultiplierRolls) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PestrovaProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->SetWindow(GetParam().window);
    ASSERT_TRUE(m->CheckBonusGameTrigger());
    m->EnterBonus();
    EXPECT_EQ(m->GetBonusRollsLeft(), GetParam().rolls);
}

INSTANTIATE_TEST_SUITE_P(Runs, PestrovaRollsTest,
                         ::testing::Values(RollsCase{"Strike3", StrikeWindow, 1},
                                           RollsCase{"Strike4",
                                                     {{{Ball, Beer, Fries, Seven, Beer},
                                                       {Strike, Strike, Strike, Strike, Beer},
                                                       {Fries, Seven, Ball, Beer, Fries}}},
                                                     2},
                                           RollsCase{"Spare5",
                                                     {{{Spare, Spare, Spare, Spare, Spare},
                                                       {Ball, Beer, Fries, Seven, Beer},
                                                       {Fries, Seven, Ball, Beer, Fries}}},
                                                     3},
                                           // The Spare run decides over the Strike run, even a shorter one.
                                           RollsCase{"Strike4Spare3",
                                                     {{{Spare, Spare, Spare, Seven, Beer},
                                                       {Strike, Strike, Strike, Strike, Beer},
                                                       {Fries, Seven, Ball, Beer, Fries}}},
                                                     1}),
                         CaseNameOf<RollsCase>);

// --- the start, the star and the pins --------------------------------------------------------------------

TEST(VideoSlotPestrovaBonusTest, TheStartSetsUpTenFramesAndTheBallTargets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PestrovaProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->SetWindow(StrikeWindow);
    ASSERT_TRUE(m->CheckBonusGameTrigger());
    m->SetBonusTotal(999);
    m->EnterBonus();
    EXPECT_EQ(m->GetPhase(), PhaseBonusGame);
    EXPECT_EQ(m->GetScreen(), ScreenBonusGame);
    EXPECT_EQ(m->GetBonusState(), State::PestrovaBonusAiming);
    EXPECT_TRUE(m->IsBonusRunning());
    EXPECT_EQ(m->BonusTotal(), 0);
    EXPECT_EQ(m->GetFramesLeft(), 10);
    EXPECT_EQ(m->GetFrameIndex(), 0);
    EXPECT_EQ(m->GetScoreTotal(), 0);
    EXPECT_EQ(m->GetMultiplier(), 1);
    EXPECT_TRUE(m->IsFirstBonusRoll());
    EXPECT_FALSE(m->IsStarDouble());
    EXPECT_TRUE(m->IsAimMovingLeft());
    EXPECT_TRUE(m->GetWins().empty());
    EXPECT_EQ(m->GetBallTargetX(0, 0), 167.0f / 1024.0f);
    EXPECT_EQ(m->GetBallTargetX(3, 1), -122.0f / 1024.0f);
    EXPECT_EQ(m->GetBallTargetX(8, 1), -97.0f / 1024.0f);
    EXPECT_EQ(m->GetBallTargetX(9, 0), 33.0f / 1024.0f);
    EXPECT_EQ(m->GetBallTargetX(6, 1), 79.0f / 1024.0f);
    EXPECT_EQ(m->GetBallTargetX(6, 0), std::nextafter(13.0f / 1024.0f, 1.0f));
}

// The star's three draws, in order, even when it stays away: shown (a draw mod 100 below 30), its
// pin (mod 10), its first frame (mod 10).
TEST(VideoSlotPestrovaBonusTest, TheStarDrawsThreeNumbers) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PestrovaProbe>();
    int shownCount = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        m->ResetStar();
        std::mt19937 gen(seed);
        const bool shown = gen() % 100u < 30u;
        const int pin = static_cast<int>(gen() % 10u);
        const int frame = static_cast<int>(gen() % 10u);
        EXPECT_EQ(m->IsStarShown(), shown) << seed;
        EXPECT_EQ(m->GetStarPin(), pin) << seed;
        EXPECT_EQ(m->GetStarFrame(), frame) << seed;
        EXPECT_FALSE(m->IsStarHit());
        EXPECT_EQ(RandomUInt32(), gen()) << "nothing more drawn";
        shownCount += shown;
    }
    EXPECT_GT(shownCount, 0);
    EXPECT_LT(shownCount, 40);
}

// Which pins fall for each result, against the alley's sheet.
TEST(VideoSlotPestrovaBonusTest, ThePinsThatFallMatchTheSheet) {
    for (int pins = 0; pins <= 10; ++pins)
        for (int layout = 0; layout < 2; ++layout) {
            const int pattern = pins >= 6 && pins <= 9 ? layout : 0;
            int fallen = 0;
            for (int pin = 0; pin < 10; ++pin) {
                EXPECT_EQ(VideoSlotPestrova::IsPinDown(pins, layout, pin),
                          PestrovaHandLedger::PinFalls(pins, pattern, pin + 1))
                    << pins << " " << layout << " " << pin;
                fallen += VideoSlotPestrova::IsPinDown(pins, layout, pin);
            }
            EXPECT_EQ(fallen, pins);
        }
}

// --- rolls --------------------------------------------------------------------------------------------------

// Frames of 5, 0, 10 and seven of 3 (36), then one multiplier roll of 4, no star: 36 x 4 x 2 = 288,
// paid with the spin's own lines (70 x 2) when the player clicks the end box.
TEST(VideoSlotPestrovaBonusTest, TenFramesAndAMultiplierRollPayWithTheSpin) {
    // Every frame drawn as well: the bonus screen in each step of a whole game.
    HeadlessMachineDriver driver(HeadlessOptions::Drawn());
    auto* m = driver.Start<PestrovaProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(2, 25);
    m->SetWindow(StrikeWindow);
    ASSERT_TRUE(m->CheckBonusGameTrigger());
    m->EnterBonus();
    const int frames[10] = {5, 0, 10, 3, 3, 3, 3, 3, 3, 3};
    for (int f = 0; f < 10; ++f) {
        PlayRoll(driver, *m, frames[f]);
        EXPECT_EQ(m->GetFrameScore(f), frames[f]);
        EXPECT_EQ(m->GetFrameIndex(), f + 1);
    }
    EXPECT_EQ(m->GetScoreTotal(), 36);
    EXPECT_EQ(m->GetFramesLeft(), 0);
    EXPECT_EQ(m->GetMultiplier(), 1);
    PlayRoll(driver, *m, 4);
    EXPECT_EQ(m->GetBonusState(), State::PestrovaBonusFinished);
    EXPECT_EQ(m->GetMultiplier(), 4);
    EXPECT_EQ(m->GetBonusRollsLeft(), 0);
    EXPECT_EQ(m->CurrentBonusWin(), 288);
    // The end box stays until a click.
    driver.Frame(100);
    EXPECT_EQ(m->GetBonusState(), State::PestrovaBonusFinished);
    EXPECT_EQ(m->GetPhase(), PhaseBonusGame);
    const int64_t credits = m->CreditMeter();
    m->ClickPixel(50, 50);
    EXPECT_FALSE(m->IsBonusRunning());
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    EXPECT_EQ(m->BonusTotal(), 288);
    EXPECT_EQ(m->PendingWin(), 288 + StrikeWindowPerCredit * 2);
    const WinRecord* bonus = nullptr;
    for (const WinRecord& w : m->GetWins())
        if (w.text.rfind("Bonus Paid:", 0) == 0) bonus = &w;
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->text, "Bonus Paid:288");
    EXPECT_EQ(bonus->amount, 288);
    EXPECT_EQ(bonus->line, 0);
    EXPECT_EQ(bonus->count, 3);
    EXPECT_EQ(bonus->symbols, std::vector<int32_t>{Strike});
    EXPECT_EQ(m->GetWins().size(), 6u) << "five line wins and the bonus";
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), credits + 288 + 140);
    EXPECT_EQ(Get32(m->SessionBytes(), 88), 1u);
    EXPECT_EQ(Get64(m->SessionBytes(), 96), 288u);
    EXPECT_EQ(Get64(m->SessionBytes(), 104), 288u);
}

// A star hit in frame 4 with 7 pins (the star on pin 3, which falls): the frame shows 7 while the
// star flies, then 14 is booked and the total grows by 14.
TEST(VideoSlotPestrovaBonusTest, AStarHitOnAFrameCountsTheRollTwice) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PestrovaProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    m->SetWindow(StrikeWindow);
    ASSERT_TRUE(m->CheckBonusGameTrigger());
    m->EnterBonus();
    for (int pins : {2, 4, 6})
        PlayRoll(driver, *m, pins);
    ASSERT_EQ(m->GetScoreTotal(), 12);
    m->SetStar(true, 2);
    m->ClickRoll();
    m->SetPins(7, 0);
    FramesUntil(driver, *m, {State::PestrovaBonusStarHit});
    ASSERT_EQ(m->GetBonusState(), State::PestrovaBonusStarHit);
    EXPECT_TRUE(m->IsStarHit());
    EXPECT_EQ(m->GetFrameScore(3), 7);
    EXPECT_EQ(m->GetScoreTotal(), 12);
    const uint32_t hitAt = m->StateTimer();
    FramesUntil(driver, *m, {State::PestrovaBonusAiming});
    EXPECT_EQ(m->StateTimer(), hitAt) << "the star's time is kept until the roll is booked";
    EXPECT_EQ(m->GetFrameScore(3), 14);
    EXPECT_EQ(m->GetScoreTotal(), 26);
    EXPECT_FALSE(m->IsStarDouble());
    // The same roll with the star on pin 1, which stands in 7 pins' first pattern: 7.
    m->SetStar(true, 0);
    m->ClickRoll();
    m->SetPins(7, 0);
    FramesUntil(driver, *m, {State::PestrovaBonusAiming, State::PestrovaBonusStarHit});
    EXPECT_EQ(m->GetBonusState(), State::PestrovaBonusAiming);
    EXPECT_EQ(m->GetFrameScore(4), 7);
    EXPECT_EQ(m->GetScoreTotal(), 33);
}

// A star hit on the first multiplier roll with 5 pins: the multiplier becomes 5 at once, 10 when the
// roll is booked.
TEST(VideoSlotPestrovaBonusTest, AStarHitOnTheFirstMultiplierRollCountsItTwice) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PestrovaProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->SetWindow(
        {{{Spare, Spare, Spare, Spare, Beer}, {Ball, Beer, Fries, Seven, Beer}, {Fries, Seven, Ball, Beer, Fries}}});
    ASSERT_TRUE(m->CheckBonusGameTrigger());
    m->EnterBonus();
    ASSERT_EQ(m->GetBonusRollsLeft(), 2);
    for (int f = 0; f < 10; ++f)
        PlayRoll(driver, *m, 1);
    m->SetStar(true, 2); // pin 3 falls in 5 pins
    m->ClickRoll();
    m->SetPins(5);
    FramesUntil(driver, *m, {State::PestrovaBonusStarHit});
    ASSERT_EQ(m->GetBonusState(), State::PestrovaBonusStarHit);
    EXPECT_EQ(m->GetMultiplier(), 5);
    FramesUntil(driver, *m, {State::PestrovaBonusAiming});
    EXPECT_EQ(m->GetMultiplier(), 10);
    EXPECT_EQ(m->GetBonusRollsLeft(), 1);
    PlayRoll(driver, *m, 3);
    EXPECT_EQ(m->GetBonusState(), State::PestrovaBonusFinished);
    EXPECT_EQ(m->GetMultiplier(), 13);
    EXPECT_EQ(m->CurrentBonusWin(), 13 * 10);
}

// A roll's pins are drawn at the click: frames 0 to 10, multiplier rolls 1 to 10.
TEST(VideoSlotPestrovaBonusTest, FramesMayScoreNothingMultiplierRollsNever) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PestrovaProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->SetWindow(StrikeWindow);
    ASSERT_TRUE(m->CheckBonusGameTrigger());
    m->EnterBonus();
    for (int framesLeft : {10, 0}) {
        bool seen[11] = {};
        for (int i = 0; i < 400; ++i) {
            m->SetFramesLeft(framesLeft);
            m->SetBonusState(State::PestrovaBonusAiming);
            m->ClickRoll();
            ASSERT_EQ(m->GetBonusState(), State::PestrovaBonusRolling);
            seen[m->GetPinsDown()] = true;
            EXPECT_EQ(m->GetPinLayout() != 0, m->GetPinsDown() >= 6 && m->GetPinsDown() <= 9 && m->GetPinLayout() == 1);
        }
        for (int pins = 0; pins <= 10; ++pins)
            EXPECT_EQ(seen[pins], framesLeft > 0 || pins > 0) << framesLeft << " " << pins;
    }
}

// Only a click on the roll button while aiming rolls; the end box takes a click anywhere.
TEST(VideoSlotPestrovaBonusTest, TheRollButtonDoesNothingWhileTheBallOrPinsMove) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PestrovaProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->SetWindow(StrikeWindow);
    ASSERT_TRUE(m->CheckBonusGameTrigger());
    m->EnterBonus();
    m->ClickPixel(300, 300);
    EXPECT_EQ(m->GetBonusState(), State::PestrovaBonusAiming) << "a click beside the button";
    m->ClickPixel(452, 573);
    ASSERT_EQ(m->GetBonusState(), State::PestrovaBonusRolling) << "the button's corner";
    m->SetPins(4);
    m->ClickRoll();
    EXPECT_EQ(m->GetBonusState(), State::PestrovaBonusRolling);
    EXPECT_EQ(m->GetPinsDown(), 4);
    FramesUntil(driver, *m, {State::PestrovaBonusPinsFalling});
    m->ClickRoll();
    EXPECT_EQ(m->GetBonusState(), State::PestrovaBonusPinsFalling);
    EXPECT_EQ(m->GetFrameIndex(), 0);
    // A roll lasts 15 ball steps and 30 pin steps of more than 67 ms each.
    FramesUntil(driver, *m, {State::PestrovaBonusAiming});
    EXPECT_EQ(m->GetFrameScore(0), 4);
    m->SetStar(false, -1);
    const uint64_t startFrame = driver.FrameCount();
    m->ClickRoll();
    FramesUntil(driver, *m, {State::PestrovaBonusAiming});
    EXPECT_GE((driver.FrameCount() - startFrame) * 16, 45u * 68u);
}

// --- leaving -------------------------------------------------------------------------------------------------

namespace {

// The spin: row-1 stops 0, 0, 0, 0, 0 of the Real World strips at 5 a line on 25 lines. Rows of
// Strikes, Balls and Sevens pay 4,578 a credit (worked in the main test); five Strikes on line 2
// give three multiplier rolls.
constexpr int64_t SpinPerCredit = 4578;

struct LeaveCase {
    const char* name;
    // Brings the bonus to the step the player leaves at (frames and clicks with hand-fixed pins);
    // the score, multiplier and rolls still due there come back for the ledger.
    std::function<void(HeadlessMachineDriver&, PestrovaProbe&)> reach;
};

class PestrovaLeaveTest : public ::testing::TestWithParam<LeaveCase> {};

void ToBonus(HeadlessMachineDriver& driver, PestrovaProbe& m) {
    for (int i = 0; i < 3000 && m.GetPhase() != PhaseBonusGame; ++i)
        driver.Frame();
    ASSERT_EQ(m.GetPhase(), PhaseBonusGame);
}

} // namespace

// Leaving at a step of the bonus pays it once before the cash-out: the rolls still due played at
// once with the generator's draws (the ledger draws them apart from the machine from the same seed),
// bet x multiplier x score, with the spin's lines; the round is recorded once.
TEST_P(PestrovaLeaveTest, LeavingPlaysTheRollsStillDueAndPaysOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PestrovaProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t startCents = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->QueueStops({0, 0, 0, 0, 0});
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_EQ(m->GetBetPerLine(), 5);
    for (int i = 0; i < 3000 && m->GetPhase() != PhaseBonusGameTriggered; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseBonusGameTriggered);
    GetParam().reach(driver, *m);
    // Where the game stands: the roll about to be made (or being made), and what is booked.
    const uint32_t seed = 4242;
    PestrovaHandLedger ledger(seed);
    int64_t score = 0, multiplier = 1;
    if (m->GetPhase() == PhaseBonusGameTriggered) {
        // The bonus opens at once: its first star is drawn, then ten frames and three rolls.
        int pin = 0;
        const bool shown = ledger.DrawStar(pin);
        const auto r = ledger.PlayFrom(10, 3, 0, 1, true, shown, pin);
        score = r.score;
        multiplier = r.multiplier;
    } else {
        ASSERT_EQ(m->GetPhase(), PhaseBonusGame);
        score = m->GetScoreTotal();
        multiplier = m->GetMultiplier();
        const int32_t state = m->GetBonusState();
        bool first = m->IsFirstBonusRoll();
        int framesLeft = m->GetFramesLeft();
        int rollsLeft = m->GetBonusRollsLeft();
        if (state != State::PestrovaBonusAiming && state != State::PestrovaBonusFinished) {
            // The roll under way: its pins are drawn; it counts twice when its star's pin falls.
            const int pins = m->GetPinsDown();
            const bool hit =
                m->IsStarShown() && PestrovaHandLedger::PinFalls(pins, m->GetPinLayout(), m->GetStarPin() + 1);
            const bool multiplierRoll = framesLeft == 0;
            if (!multiplierRoll) {
                score += hit ? 2 * pins : pins;
                --framesLeft;
            } else {
                // A star hit on a multiplier roll is booked once as it shows (already in the
                // multiplier while the star flies) and once more after.
                if (state == State::PestrovaBonusStarHit)
                    multiplier += pins;
                else if (first)
                    multiplier = hit ? 2 * pins : pins;
                else
                    multiplier += hit ? 2 * pins : pins;
                first = false;
                --rollsLeft;
            }
            // The next roll's star comes after this roll is booked.
            if (framesLeft + rollsLeft > 0) {
                int pin = 0;
                const bool shown = ledger.DrawStar(pin);
                const auto r = ledger.PlayFrom(framesLeft, rollsLeft, score, multiplier, first, shown, pin);
                score = r.score;
                multiplier = r.multiplier;
            }
        } else if (state == State::PestrovaBonusAiming) {
            const auto r =
                ledger.PlayFrom(framesLeft, rollsLeft, score, multiplier, first, m->IsStarShown(), m->GetStarPin() + 1);
            score = r.score;
            multiplier = r.multiplier;
        }
    }
    const int64_t bonus = 5 * multiplier * score;
    SeedRandom(seed);
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), startCents + (SpinPerCredit * 5 + bonus - 125) * cents);
    std::vector<uint8_t> record(112, 0);
    ASSERT_EQ(driver.Stats().ReadStats(117, driver.PlayerId(), record.data(), 112, false), 112);
    EXPECT_EQ(Get32(record, 0), 1u) << "one spin";
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 72)), SpinPerCredit * 5 + bonus) << "credits won";
    EXPECT_EQ(Get32(record, 88), 1u) << "one bonus game";
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 96)), bonus);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), bonus);
}

INSTANTIATE_TEST_SUITE_P(Steps, PestrovaLeaveTest,
                         ::testing::Values(LeaveCase{"WhileTheTriggerShows",
                                                     [](HeadlessMachineDriver&, PestrovaProbe&) {}},
                                           LeaveCase{"AimingTheFirstRoll",
                                                     [](HeadlessMachineDriver& d, PestrovaProbe& m) { ToBonus(d, m); }},
                                           LeaveCase{"WithTheBallRolling",
                                                     [](HeadlessMachineDriver& d, PestrovaProbe& m) {
                                                         ToBonus(d, m);
                                                         PlayRoll(d, m, 8);
                                                         m.SetStar(true, 4);
                                                         m.ClickRoll();
                                                         m.SetPins(6, 0); // pin 5 falls: a star hit
                                                         d.Frame(3);
                                                     }},
                                           LeaveCase{"WithThePinsFalling",
                                                     [](HeadlessMachineDriver& d, PestrovaProbe& m) {
                                                         ToBonus(d, m);
                                                         m.SetStar(false, -1);
                                                         m.ClickRoll();
                                                         m.SetPins(9, 1);
                                                         FramesUntil(d, m, {State::PestrovaBonusPinsFalling});
                                                     }},
                                           LeaveCase{"WhileTheStarFliesToAFrame",
                                                     [](HeadlessMachineDriver& d, PestrovaProbe& m) {
                                                         ToBonus(d, m);
                                                         PlayRoll(d, m, 2);
                                                         m.SetStar(true, 9);
                                                         m.ClickRoll();
                                                         m.SetPins(10);
                                                         FramesUntil(d, m, {State::PestrovaBonusStarHit});
                                                     }},
                                           LeaveCase{"AimingAMultiplierRoll",
                                                     [](HeadlessMachineDriver& d, PestrovaProbe& m) {
                                                         ToBonus(d, m);
                                                         for (int f = 0; f < 10; ++f)
                                                             PlayRoll(d, m, f);
                                                         PlayRoll(d, m, 3);
                                                     }},
                                           LeaveCase{"WhileTheStarFliesToTheMultiplier",
                                                     [](HeadlessMachineDriver& d, PestrovaProbe& m) {
                                                         ToBonus(d, m);
                                                         for (int f = 0; f < 10; ++f)
                                                             PlayRoll(d, m, 10 - f);
                                                         PlayRoll(d, m, 2);
                                                         m.SetStar(true, 7); // pin 8 falls in 4 pins
                                                         m.ClickRoll();
                                                         m.SetPins(4);
                                                         FramesUntil(d, m, {State::PestrovaBonusStarHit});
                                                     }},
                                           LeaveCase{"WithTheEndBoxShown",
                                                     [](HeadlessMachineDriver& d, PestrovaProbe& m) {
                                                         ToBonus(d, m);
                                                         for (int f = 0; f < 10; ++f)
                                                             PlayRoll(d, m, 7);
                                                         for (int pins : {2, 5, 9})
                                                             PlayRoll(d, m, pins);
                                                     }}),
                         CaseNameOf<LeaveCase>);

// The developer's insta-spin plays the bonus itself, with the draws of clicked rolls, and pays it
// with its spin once: five Strikes (three multiplier rolls) at 5 a line, against the hand ledger.
// (Insta-spins draw their own stops: the spin lands on its stops first, then the insta-spin is
// switched on while the trigger shows.)
TEST(VideoSlotPestrovaBonusTest, TheInstaSpinPlaysTheBonusItselfAndPaysItOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PestrovaProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    const uint32_t seed = 987;
    m->seedAtBonusStart = seed;
    PestrovaHandLedger ledger(seed);
    int pin = 0;
    const bool shown = ledger.DrawStar(pin);
    const auto r = ledger.PlayFrom(10, 3, 0, 1, true, shown, pin);
    const int64_t bonus = 5 * r.score * r.multiplier;
    const int64_t before = m->CreditMeter();
    m->QueueStops({0, 0, 0, 0, 0});
    ASSERT_TRUE(driver.MaxBet());
    for (int i = 0; i < 3000 && m->GetPhase() != PhaseBonusGameTriggered; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseBonusGameTriggered);
    // Switched off again as soon as the bonus is over: the insta-spin would spin on by itself.
    m->SetInstant(true);
    for (int i = 0; i < 100 && (m->GetPhase() == PhaseBonusGameTriggered || m->GetPhase() == PhaseBonusGame); ++i)
        driver.Frame();
    m->SetInstant(false);
    EXPECT_EQ(m->SpinsPrepared(), 1);
    ASSERT_EQ(m->GetBetPerLine(), 5);
    ASSERT_EQ(m->GetLinesPlayed(), 25);
    EXPECT_FALSE(m->IsBonusRunning());
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    EXPECT_EQ(m->BonusTotal(), bonus);
    EXPECT_EQ(m->CreditMeter() + m->PendingWin(), before - 125 + 4578 * 5 + bonus);
    EXPECT_EQ(Get32(m->SessionBytes(), 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(Get64(m->SessionBytes(), 104)), bonus);
}

// The trigger shows for 3000 ms with its record on the trigger line (five Strikes on line 2), whose
// amount is the previous bonus's win of this visit; then the bonus opens on an empty win list.
TEST(VideoSlotPestrovaBonusTest, TheTriggerShowsItsLineThenTheBonusOpens) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PestrovaProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    int64_t previous = 0;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        m->QueueStops({0, 0, 0, 0, 0});
        ASSERT_TRUE(driver.MaxBet());
        for (int i = 0; i < 3000 && m->GetPhase() != PhaseBonusGameTriggered; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetPhase(), PhaseBonusGameTriggered);
        EXPECT_EQ(m->GetBonusGameSymbol(), Strike);
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& shown = m->GetWins()[0];
        EXPECT_EQ(shown.line, 1);
        EXPECT_EQ(shown.count, 5);
        EXPECT_EQ(shown.symbols, std::vector<int32_t>{Strike});
        EXPECT_EQ(shown.text, round == 0 ? "Bonus Paid:0" : "Bonus Paid:1,400");
        EXPECT_EQ(shown.amount, previous);
        EXPECT_FALSE(m->IsBonusRunning());
        driver.Frame(150); // 2400 ms
        EXPECT_EQ(m->GetPhase(), PhaseBonusGameTriggered);
        driver.Frame(50);
        ASSERT_EQ(m->GetPhase(), PhaseBonusGame);
        EXPECT_TRUE(m->GetWins().empty());
        EXPECT_EQ(m->GetBonusRollsLeft(), 3);
        m->SetScoreTotal(40 + round);
        m->SetMultiplier(7, false);
        m->SetBonusState(State::PestrovaBonusFinished);
        m->ClickPixel(512, 384);
        previous = 5 * 7 * (40 + round);
        EXPECT_EQ(m->BonusTotal(), previous);
        ASSERT_TRUE(driver.WaitForIdle());
    }
}

// While aiming, the ball sweeps between 432 and 606 pixels, 500 ms each way (the first 250 ms from
// the alley's centre to the left end), and the roll button blinks every 500 ms unless the pointer is
// on it. The ball starts its roll where it was released and drifts to the spot of the result. A
// sweep turns, and the drift stops, at the frame its time is up, so each ends within a frame's
// travel of its end (10 ms frames here).
TEST(VideoSlotPestrovaBonusTest, TheBallSweepsAndTheButtonBlinksWhileAiming) {
    HeadlessMachineDriver::Options o = HeadlessOptions::Undrawn();
    o.frameMs = 10;
    HeadlessMachineDriver driver(o);
    auto* m = driver.Start<PestrovaProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->SetWindow(StrikeWindow);
    ASSERT_TRUE(m->CheckBonusGameTrigger());
    m->PointAt(10, 10);
    m->EnterBonus();
    float lowest = 1.0f, highest = 0.0f;
    int turns = 0;
    bool movingLeft = m->IsAimMovingLeft();
    bool blink = m->IsRollBlink();
    int blinks = 0;
    for (int i = 0; i < 220; ++i) { // 2200 ms
        const float before = m->GetAimX();
        driver.Frame();
        // The flag says which way the ball goes.
        if (m->IsAimMovingLeft() == movingLeft) {
            if (movingLeft)
                EXPECT_LE(m->GetAimX(), before) << i;
            else
                EXPECT_GE(m->GetAimX(), before) << i;
        }
        lowest = std::min(lowest, m->GetAimX());
        highest = std::max(highest, m->GetAimX());
        turns += m->IsAimMovingLeft() != movingLeft;
        movingLeft = m->IsAimMovingLeft();
        blinks += m->IsRollBlink() != blink;
        blink = m->IsRollBlink();
    }
    const float frameTravel = 174.0f / 1024.0f / 50.0f;
    EXPECT_NEAR(lowest, 432.0f / 1024.0f, frameTravel);
    EXPECT_NEAR(highest, 606.0f / 1024.0f, frameTravel);
    EXPECT_GE(lowest, 432.0f / 1024.0f);
    EXPECT_LE(highest, 606.0f / 1024.0f);
    EXPECT_EQ(turns, 4) << "left at 250 ms, right at 750, left at 1250, right at 1750 ms";
    EXPECT_EQ(blinks, 4) << "a toggle after each 510 ms";
    m->PointAt(519, 648);
    const bool held = m->IsRollBlink();
    for (int i = 0; i < 150; ++i) {
        driver.Frame();
        EXPECT_EQ(m->IsRollBlink(), held) << "no blinking under the pointer";
    }
    const float releasedAt = m->GetAimX();
    m->ClickRoll();
    EXPECT_FLOAT_EQ(m->GetBallDriftX(), releasedAt - 518.5f / 1024.0f);
    for (int i = 0; i < 150; ++i)
        driver.Frame();
    EXPECT_EQ(m->GetBonusState(), State::PestrovaBonusPinsFalling);
    const float target = m->GetBallTargetX(m->GetPinsDown(), m->GetPinLayout());
    EXPECT_NEAR(m->GetBallDriftX(), target, std::fabs(target - (releasedAt - 518.5f / 1024.0f)) / 100.0f);
}
