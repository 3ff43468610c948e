// The Flimmet drum circle: its prize grid by the bonus run, rounds played by clicks with a ledger of
// credits and multipliers, the instruments each pick tunes and the band's rhythm, the clicks each
// state takes, the coin toss and the tiki's eye, the collect that pays the "Bonus Paid:" record with
// the trigger spin, and leaving at each step.
//
// The trigger spin is developer outcome 2 at the maximum bet (5 a line on 25 lines): the top row
// shows Bonus Bonus Bonus HiDrum Logo (a run of three on line 2) and the bottom row Bass Bass Bass
// Bongos Queen, so line 3 pays three Bass, 5 x 5 = 25 credits; no other line pays, no scatter, no
// wild.
#include "machines/downloads/Flimmet/VideoSlotFlimmet.h"

#include "app/PlayerRecord.h"
#include "engine/VarnixRandom.h"
#include "progress/SlotStatsRecord.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Flimmet/FlimmetProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>
#include <OIS/OISMouse.h>

#include <random>
#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotFlimmetTables;
using V = VideoSlotFlimmet;

namespace {

constexpr int64_t TotalBet = 125;
constexpr int BetPerLine = 5;

// Outcome 2 at the maximum bet, played until the drum circle waits for its first pick.
void PlayToDrumCircle(HeadlessMachineDriver& driver, FlimmetProbe& m) {
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 3000 && m.GetPhase() != PhaseBonusGame; ++i)
        driver.Frame();
    ASSERT_EQ(m.GetPhase(), PhaseBonusGame);
    ASSERT_EQ(m.GetBonusState(), V::BonusPicking);
    ASSERT_EQ(m.GetBonusRun(), 3);
    ASSERT_EQ(m.GetBetPerLine(), BetPerLine);
}

// Every item of a round holds the same prize, so any pick wins it.
void SetRound(FlimmetProbe& m, int round, int kind, int value) {
    for (int i = 0; i < 4; ++i)
        m.SetPrize(round, i, kind, value);
}

// Frames until the machine's drum circle is in `state` (or `frames` have passed).
bool FramesUntil(HeadlessMachineDriver& driver, FlimmetProbe& m, int state, int frames = 2000) {
    for (int i = 0; i < frames && m.GetBonusState() != state; ++i)
        driver.Frame();
    return m.GetBonusState() == state;
}

// The round's pick by a click on `item` once the round has faded in; frames until it is revealed.
void PickAndReveal(HeadlessMachineDriver& driver, FlimmetProbe& m, int item) {
    for (int i = 0; i < 100 && !m.IsPickInputEnabled(); ++i)
        driver.Frame();
    ASSERT_TRUE(m.IsPickInputEnabled());
    m.PointAtItem(m.GetBonusRound(), item);
    driver.Frame();
    m.Release();
    ASSERT_EQ(m.GetBonusState(), V::BonusPicked);
    ASSERT_TRUE(FramesUntil(driver, m, V::BonusRoundDone));
}

// A seed whose first draw is even (the tiki shows) or odd (it does not).
uint32_t SeedWithFirstDraw(bool odd) {
    for (uint32_t seed = 1;; ++seed)
        if ((std::mt19937(seed)() & 1u) == (odd ? 1u : 0u)) return seed;
}

} // namespace

// --- the prize grid ------------------------------------------------------------------------------------

TEST(VideoSlotFlimmetBonusTest, ThePrizeGridFollowsTheBonusRunAndTheBetPerLine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FlimmetProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(2, 25);
    const std::vector<std::array<int, 5>> topRows = {{Bo, Bo, Bo, 1, 4}, {Bo, Bo, Bo, Bo, 1}, {Bo, Bo, Bo, Bo, Bo}};
    // Round 1's credits by run and rank: 2..3, 4..5, 6..7, 8..9 with three symbols; 5..6 ... 14..15
    // with five.
    const int base[3][4] = {{2, 4, 6, 8}, {4, 6, 8, 11}, {5, 8, 11, 14}};
    const int multipliers[4] = {2, 3, 5, 10};
    for (int run = 3; run <= 5; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        int multiplierItems = 0;
        std::set<int> roundOneValues;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            m->SetWindow({topRows[static_cast<size_t>(run - 3)], std::array<int, 5>{1, 4, 1, 4, 1},
                          std::array<int, 5>{4, 1, 4, 1, 4}});
            SeedRandom(seed);
            m->EnterDrumCircle();
            ASSERT_EQ(m->GetBonusRun(), run);
            for (int round = 0; round < 5; ++round) {
                std::set<int> ranks;
                for (int i = 0; i < 4; ++i) {
                    const V::BonusPrizeItem& item = m->GetPrize(round, i);
                    ranks.insert(item.rank);
                    if (item.kind == V::BonusPrizeMultiplier) {
                        EXPECT_GT(round, 0) << "round 1 is all credits";
                        EXPECT_EQ(item.value, multipliers[item.rank]);
                        ++multiplierItems;
                    } else {
                        const int perLine = item.value / 2;
                        EXPECT_EQ(item.value % 2, 0);
                        EXPECT_TRUE(perLine == base[run - 3][item.rank] || perLine == base[run - 3][item.rank] + 1)
                            << "round " << round << " rank " << item.rank << " value " << item.value;
                        if (round == 0) roundOneValues.insert(perLine);
                    }
                }
                EXPECT_EQ(ranks, (std::set<int>{0, 1, 2, 3})) << "each round holds every rank once";
            }
        }
        // One item in three of rounds 2 to 5 is a multiplier: 640 items, about 213.
        EXPECT_GT(multiplierItems, 160);
        EXPECT_LT(multiplierItems, 270);
        EXPECT_EQ(roundOneValues.size(), 8u) << "both values of every rank come up";
    }
}

// --- rounds played by clicks -------------------------------------------------------------------------

TEST(VideoSlotFlimmetBonusTest, AMultiplierMultipliesOnlyWhatTheEarlierRoundsWon) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<FlimmetProbe>();
    ASSERT_TRUE(driver.Load());
    PlayToDrumCircle(driver, *m);
    SetRound(*m, 0, V::BonusPrizeCredits, 10);
    SetRound(*m, 1, V::BonusPrizeMultiplier, 3);
    SetRound(*m, 2, V::BonusPrizeCredits, 7);
    SetRound(*m, 3, V::BonusPrizeCredits, 1);
    SetRound(*m, 4, V::BonusPrizeMultiplier, 2);
    // 10; x3 = 30; + 7 = 37 (not multiplied); + 1 = 38; x2 = 76.
    const int64_t ledger[5] = {10, 30, 37, 38, 76};
    const int bandLevels[5] = {0, 1, 3, 4, 5};
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        const int item = (round + 1) % 4;
        PickAndReveal(driver, *m, item);
        EXPECT_EQ(m->BonusTotal(), ledger[round]);
        EXPECT_EQ(m->GetBandLevel(), bandLevels[round]);
        const int rank = m->GetPrize(round, item).rank;
        switch (round) {
        case 0:
            EXPECT_EQ(m->GetInstrumentPattern(T::InstrumentBassDrum), rank);
            EXPECT_EQ(m->GetInstrumentPattern(T::InstrumentTenorDrum), -1);
            break;
        case 2:
            EXPECT_EQ(m->GetInstrumentPattern(T::InstrumentCongaHigh), rank);
            EXPECT_EQ(m->GetInstrumentPattern(T::InstrumentCongaLow), rank);
            break;
        case 4:
            EXPECT_EQ(m->GetInstrumentPattern(T::InstrumentMaraca), rank);
            break;
        default:
            break;
        }
        if (round < 4) {
            ASSERT_TRUE(FramesUntil(driver, *m, V::BonusPicking));
        }
    }
    ASSERT_TRUE(FramesUntil(driver, *m, V::BonusTikiWait));
    EXPECT_EQ(m->GetBonusRound(), 5);
    // The band has played: the bass drum from round 1's reveal on.
    EXPECT_GT(m->GetInstrumentHits(T::InstrumentBassDrum), 5);
    EXPECT_GT(m->GetInstrumentHits(T::InstrumentCongaHigh), 0);
}

TEST(VideoSlotFlimmetBonusTest, OnlyPickingTheTikiWaitTheEyesAndTheCollectTakeAClick) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<FlimmetProbe>();
    ASSERT_TRUE(driver.Load());
    PlayToDrumCircle(driver, *m);
    // Before the round has faded in (about 300 ms) a click picks nothing and nothing is lit.
    m->PointAtItem(0, 2);
    driver.Frame();
    EXPECT_FALSE(m->IsPickInputEnabled());
    EXPECT_EQ(m->GetHoveredItem(), -1);
    m->Release();
    EXPECT_EQ(m->GetBonusState(), V::BonusPicking);
    driver.Frame(20);
    EXPECT_TRUE(m->IsPickInputEnabled());
    EXPECT_EQ(m->GetHoveredItem(), 2);
    m->PointAway();
    driver.Frame();
    EXPECT_EQ(m->GetHoveredItem(), -1);
    m->Release();
    EXPECT_EQ(m->GetBonusState(), V::BonusPicking) << "a click beside the prizes picks nothing";
    m->PointAtItem(0, 2);
    driver.Frame();
    m->Release();
    ASSERT_EQ(m->GetBonusState(), V::BonusPicked);
    EXPECT_EQ(m->GetPickedItem(), 2);
    for (int state : {V::BonusPicked, V::BonusRevealing, V::BonusRoundDone}) {
        ASSERT_TRUE(FramesUntil(driver, *m, state));
        const int64_t total = m->BonusTotal();
        m->PointAtItem(0, 1);
        m->Release();
        EXPECT_EQ(m->GetBonusState(), state);
        EXPECT_EQ(m->GetPickedItem(), 2);
        EXPECT_EQ(m->BonusTotal(), total);
    }
    // The rest of the rounds, then the wait before the toss: a click cuts it short.
    for (int round = 1; round < 5; ++round) {
        ASSERT_TRUE(FramesUntil(driver, *m, V::BonusPicking));
        PickAndReveal(driver, *m, 0);
    }
    ASSERT_TRUE(FramesUntil(driver, *m, V::BonusTikiWait));
    EXPECT_EQ(m->GetTikiWait(), 3000u);
    driver.Frame(5);
    ASSERT_EQ(m->GetBonusState(), V::BonusTikiWait);
    SeedRandom(SeedWithFirstDraw(false));
    m->Release();
    EXPECT_EQ(m->GetTikiWait(), 0u);
    driver.Frame();
    ASSERT_EQ(m->GetBonusState(), V::BonusTikiAppearing) << "an even toss";
    EXPECT_TRUE(m->IsTikiShown());
    EXPECT_EQ(m->GetBandLevel(), -1) << "the band stops for the tiki";
    m->Release();
    EXPECT_EQ(m->GetBonusState(), V::BonusTikiAppearing);
    ASSERT_TRUE(FramesUntil(driver, *m, V::BonusTikiChoice));
    // The eyes take a click once they have faded in (255 / 0.2 ms = 1,275 ms).
    m->PointAtEye(1);
    driver.Frame();
    EXPECT_EQ(m->GetTikiHover(), 1);
    m->Release();
    EXPECT_EQ(m->GetBonusState(), V::BonusTikiChoice);
    driver.Frame(80);
    m->PointAway();
    m->Release();
    EXPECT_EQ(m->GetBonusState(), V::BonusTikiChoice) << "a click beside the eyes chooses nothing";
    m->PointAtEye(1);
    m->Release();
    ASSERT_EQ(m->GetBonusState(), V::BonusEyeShatter);
    EXPECT_EQ(m->GetTikiChoice(), 1);
    const int64_t total = m->BonusTotal();
    m->Release();
    EXPECT_EQ(m->GetBonusState(), V::BonusEyeShatter);
    ASSERT_TRUE(FramesUntil(driver, *m, V::BonusFinished));
    EXPECT_EQ(m->GetShatterFrame(), 17);
    EXPECT_EQ(m->BonusTotal(), total + (m->IsGuaranteedBonusPending() ? 0 : m->GetTikiPrize()));
    // The drum circle waits for the collect without a time-out.
    driver.Frame(500);
    EXPECT_EQ(m->GetBonusState(), V::BonusFinished);
    // The collect through the machine's input: the bonus input panel passes the left button on.
    OIS::MouseState mouse;
    mouse.buttons = 1;
    m->MousePressed(OIS::MouseEvent(nullptr, mouse), OIS::MB_Left);
    mouse.buttons = 0;
    m->MouseReleased(OIS::MouseEvent(nullptr, mouse), OIS::MB_Left);
    EXPECT_EQ(m->GetBonusState(), V::BonusIdle);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
}

// --- the toss and the tiki's eye -----------------------------------------------------------------------

TEST(VideoSlotFlimmetBonusTest, AnOddTossShowsNoTikiAndAnEvenOneDrawsTheEyesPrizeAfterTheClick) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FlimmetProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(3, 25);
    // A run of five on line 1: the tiki's credits are (draw % 201 + 650) x 3.
    m->SetWindow({std::array<int, 5>{1, 4, 1, 4, 1}, std::array<int, 5>{Bo, Bo, Bo, Bo, Bo},
                  std::array<int, 5>{4, 1, 4, 1, 4}});
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        m->EnterDrumCircle();
        m->SetBonusTotal(100);
        m->SetBonusState(V::BonusTikiWait);
        SeedRandom(seed);
        std::mt19937 ledger(seed);
        m->Toss();
        if (ledger() & 1u) {
            EXPECT_EQ(m->GetBonusState(), V::BonusFinished);
            EXPECT_FALSE(m->IsTikiShown());
            EXPECT_FALSE(m->IsGuaranteedBonusPending());
            EXPECT_EQ(m->GetTikiPrize(), 0);
            continue;
        }
        ASSERT_EQ(m->GetBonusState(), V::BonusTikiAppearing);
        EXPECT_TRUE(m->IsTikiShown());
        m->SetBonusState(V::BonusTikiChoice);
        m->ChooseEye(static_cast<int>(seed & 1u));
        const int64_t prize = (static_cast<int64_t>(ledger() % 201) + 650) * 3;
        const bool guaranteed = ledger() % 100 < 50;
        EXPECT_EQ(m->GetTikiPrize(), prize);
        EXPECT_GE(m->GetTikiPrize(), 650 * 3);
        EXPECT_LE(m->GetTikiPrize(), 850 * 3);
        EXPECT_EQ(m->IsGuaranteedBonusPending(), guaranteed);
        m->SetShatterDone();
        driver.Frame(200);
        ASSERT_EQ(m->GetBonusState(), V::BonusFinished);
        // A guaranteed bonus is the eye's whole prize: no tiki credits with it.
        EXPECT_EQ(m->BonusTotal(), guaranteed ? 100 : 100 + prize);
        m->SetBonusState(V::BonusIdle);
    }
}

// --- the rhythm ------------------------------------------------------------------------------------------

TEST(VideoSlotFlimmetBonusTest, OnlyTheLatestDueBeatSoundsAndInstrumentsAboveTheBandPassTheirsInSilence) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FlimmetProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->EnterDrumCircle();
    EXPECT_EQ(m->FindDueBeat(T::InstrumentBassDrum), -1) << "no pattern yet";
    // The bass drum's pattern 0: 0 375 875 1000 ...; at 900 ms beats 0, 375 and 875 are due and only
    // 875 sounds. The tenor drum (pattern 0: 750 1750 ...) is above the band: its beat at 750 passes.
    m->SetPattern(T::InstrumentBassDrum, 0);
    m->SetPattern(T::InstrumentTenorDrum, 0);
    m->SetBarPosition(900);
    EXPECT_EQ(m->FindDueBeat(T::InstrumentBassDrum), 2);
    m->SetBandLevel(0);
    m->UpdateDrumCircle();
    EXPECT_EQ(m->GetInstrumentHits(T::InstrumentBassDrum), 1);
    EXPECT_TRUE(m->IsInstrumentAnimating(T::InstrumentBassDrum));
    EXPECT_EQ(m->GetInstrumentFrame(T::InstrumentBassDrum), 0);
    const auto& bass = m->GetRhythm(0, T::InstrumentBassDrum);
    EXPECT_FALSE(bass[0].played);
    EXPECT_FALSE(bass[1].played) << "overtaken beats stay silent until the bar restarts";
    EXPECT_TRUE(bass[2].played);
    EXPECT_EQ(m->FindDueBeat(T::InstrumentBassDrum), -1);
    EXPECT_EQ(m->GetInstrumentHits(T::InstrumentTenorDrum), 0);
    EXPECT_TRUE(m->GetRhythm(0, T::InstrumentTenorDrum)[0].played);
    // The bar runs on with the clock; at 4000 it starts again with every beat unplayed.
    m->SetBarPosition(3990);
    driver.Frame();
    EXPECT_EQ(m->GetBarPosition(), 0);
    EXPECT_EQ(m->GetInstrumentHits(T::InstrumentBassDrum), 2) << "the beat at 0 of the new bar";
    EXPECT_TRUE(bass[0].played);
    EXPECT_FALSE(bass[2].played);
    // With the band stopped the bar stands still.
    m->SetBandLevel(-1);
    driver.Frame(10);
    EXPECT_EQ(m->GetBarPosition(), 0);
}

// --- collecting and leaving ------------------------------------------------------------------------------

TEST(VideoSlotFlimmetBonusTest, TheCollectPaysTheBonusRecordWithTheTriggerSpinsLines) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<FlimmetProbe>();
    ASSERT_TRUE(driver.Load());
    PlayToDrumCircle(driver, *m);
    const int64_t creditsAfterBet = m->GetCredits();
    EXPECT_EQ(creditsAfterBet, 2000 - TotalBet);
    SetRound(*m, 0, V::BonusPrizeCredits, 10);
    SetRound(*m, 1, V::BonusPrizeMultiplier, 3);
    SetRound(*m, 2, V::BonusPrizeCredits, 7);
    SetRound(*m, 3, V::BonusPrizeCredits, 1);
    SetRound(*m, 4, V::BonusPrizeMultiplier, 2);
    for (int round = 0; round < 5; ++round) {
        ASSERT_TRUE(FramesUntil(driver, *m, V::BonusPicking));
        PickAndReveal(driver, *m, 3);
    }
    ASSERT_TRUE(FramesUntil(driver, *m, V::BonusTikiWait));
    SeedRandom(SeedWithFirstDraw(true));
    m->Release();
    driver.Frame();
    ASSERT_EQ(m->GetBonusState(), V::BonusFinished) << "an odd toss: no tiki";
    EXPECT_FALSE(m->IsTikiShown());
    EXPECT_TRUE(m->GetWins().empty()) << "nothing is paid before the collect";
    m->Release();
    ASSERT_EQ(m->GetWins().size(), 2u);
    EXPECT_EQ(m->GetWins()[0].text, "Bonus Paid:76");
    EXPECT_EQ(m->GetWins()[0].line, 1);
    EXPECT_EQ(m->GetWins()[0].count, 3);
    EXPECT_EQ(m->GetWins()[1].text, "Line 3 Paid:25");
    EXPECT_EQ(m->PendingWin(), 101);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), creditsAfterBet + 101);
    driver.Leave();
    std::vector<uint8_t> record(112, 0);
    ASSERT_EQ(driver.Stats().ReadStats(108, driver.PlayerId(), record.data(), 112, false), 112);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
    EXPECT_EQ(LittleEndian::Get64(record, 104), 76u);
}

// Leaving at each step of the drum circle pays what it holds, once, with the trigger spin: the picks
// not made yet are drawn at once (every item of a round holds the same prize here, so any pick
// wins it), then the toss and the eye as a click would draw them. The ledger follows the draws with
// the reference generator from a seed set as the player leaves.
TEST(VideoSlotFlimmetBonusTest, LeavingAtEachStepPaysTheLedgerOnceAndRecordsTheRound) {
    enum Step { Picking, Picked, Revealing, RoundDone, LastRoundDone, TikiWait, TikiAppearing, TikiChoice, EyeShatter,
                Finished };
    struct Case {
        const char* name;
        Step step;
        int round; // the round the step is in (0-based), for the rounds' steps
    };
    const std::vector<Case> cases = {{"first pick", Picking, 0},      {"picked", Picked, 0},
                                     {"revealing", Revealing, 2},     {"round done", RoundDone, 1},
                                     {"last round done", LastRoundDone, 4}, {"tiki wait", TikiWait, 5},
                                     {"tiki appearing", TikiAppearing, 5}, {"eyes", TikiChoice, 5},
                                     {"eye shatter", EyeShatter, 5},  {"finished", Finished, 5}};
    const int kinds[5] = {V::BonusPrizeCredits, V::BonusPrizeMultiplier, V::BonusPrizeCredits, V::BonusPrizeCredits,
                          V::BonusPrizeMultiplier};
    const int values[5] = {10, 3, 7, 1, 2};
    const uint32_t LeaveSeed = 4242;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        const int64_t before = driver.RealBalanceOnDisk();
        auto* m = driver.Start<FlimmetProbe>();
        ASSERT_TRUE(driver.Load());
        PlayToDrumCircle(driver, *m);
        for (int r = 0; r < 5; ++r)
            SetRound(*m, r, kinds[r], values[r]);
        // Play the rounds before the step by clicks.
        int roundsPicked = 0;
        int64_t won = 0;
        auto apply = [&](int r) { won = kinds[r] == V::BonusPrizeMultiplier ? won * values[r] : won + values[r]; };
        for (int r = 0; r < c.round && r < 5; ++r) {
            ASSERT_TRUE(FramesUntil(driver, *m, V::BonusPicking));
            PickAndReveal(driver, *m, r % 4);
            apply(r);
            ++roundsPicked;
        }
        bool tossed = false;
        bool tiki = false;
        bool eyeDrawn = false;
        int64_t prize = 0;
        bool guaranteed = false;
        switch (c.step) {
        case Picking:
            break;
        case Picked:
            ASSERT_TRUE(FramesUntil(driver, *m, V::BonusPicking));
            for (int i = 0; i < 100 && !m->IsPickInputEnabled(); ++i)
                driver.Frame();
            m->PointAtItem(c.round, 1);
            m->Release();
            ASSERT_EQ(m->GetBonusState(), V::BonusPicked);
            break;
        case Revealing:
        case RoundDone:
        case LastRoundDone:
            ASSERT_TRUE(FramesUntil(driver, *m, V::BonusPicking));
            for (int i = 0; i < 100 && !m->IsPickInputEnabled(); ++i)
                driver.Frame();
            m->PointAtItem(c.round, 0);
            m->Release();
            ASSERT_TRUE(FramesUntil(driver, *m, c.step == Revealing ? V::BonusRevealing : V::BonusRoundDone));
            // Decided: a revealing pick is applied as the player leaves, a revealed one already was.
            apply(c.round);
            ++roundsPicked;
            break;
        default: {
            ASSERT_TRUE(FramesUntil(driver, *m, V::BonusTikiWait));
            if (c.step == TikiWait) break;
            // The tiki shows: an even toss.
            SeedRandom(SeedWithFirstDraw(false));
            m->Release();
            driver.Frame();
            ASSERT_EQ(m->GetBonusState(), V::BonusTikiAppearing);
            tossed = tiki = true;
            if (c.step == TikiAppearing) break;
            ASSERT_TRUE(FramesUntil(driver, *m, V::BonusTikiChoice));
            if (c.step == TikiChoice) break;
            driver.Frame(80);
            // The eye's prize is drawn after the click: from a known seed.
            const uint32_t eyeSeed = 99;
            SeedRandom(eyeSeed);
            std::mt19937 eye(eyeSeed);
            prize = (static_cast<int64_t>(eye() % 201) + 100) * BetPerLine;
            guaranteed = eye() % 100 < 50;
            eyeDrawn = true;
            m->PointAtEye(0);
            m->Release();
            ASSERT_EQ(m->GetBonusState(), V::BonusEyeShatter);
            if (c.step == EyeShatter) break;
            ASSERT_TRUE(FramesUntil(driver, *m, V::BonusFinished));
            break;
        }
        }
        // The ledger of what leaving plays at once.
        SeedRandom(LeaveSeed);
        std::mt19937 draws(LeaveSeed);
        for (int r = roundsPicked; r < 5; ++r) {
            if (!(c.step == Picked && r == c.round)) draws(); // the pick's draw (any item: same prize)
            apply(r);
        }
        if (!tossed) tiki = (draws() & 1u) == 0;
        if (tiki && !eyeDrawn) {
            prize = (static_cast<int64_t>(draws() % 201) + 100) * BetPerLine;
            guaranteed = draws() % 100 < 50;
        }
        const int64_t bonus = won + (tiki && !guaranteed ? prize : 0);
        driver.Leave();
        EXPECT_EQ(driver.RealBalanceOnDisk(), before - TotalBet + 25 + bonus) << "bonus " << bonus;
        std::vector<uint8_t> record(112, 0);
        ASSERT_EQ(driver.Stats().ReadStats(108, driver.PlayerId(), record.data(), 112, false), 112);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), bonus);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), bonus);
    }
}

// A guaranteed bonus still to be spun is the player's: leaving keeps it in byte 81 of the record of the
// world the machine is left in, and it comes back with the machine and lands on its first spin. A
// world switch keeps none in the record of the world left (the bonus stays with the machine).
struct GuaranteedKeepCase {
    const char* name;
    bool cashOutFirst; // the cash-out button (it leaves), then the machine left again with no session open
    bool switchWorld;  // the world switched before leaving
};

inline void PrintTo(const GuaranteedKeepCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class FlimmetGuaranteedKeepTest : public ::testing::TestWithParam<GuaranteedKeepCase> {};

TEST_P(FlimmetGuaranteedKeepTest, LeavingKeepsAGuaranteedBonusForTheNextVisit) {
    const GuaranteedKeepCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto byte81 = [&driver](bool dream) {
        std::vector<uint8_t> record(112, 0);
        driver.Stats().ReadStats(108, driver.PlayerId(), record.data(), 112, dream);
        return static_cast<int>(record[V::GuaranteedBonusByte]);
    };
    auto* m = driver.Start<FlimmetProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetGuaranteedBonus(true);
    if (c.cashOutFirst) {
        ASSERT_TRUE(driver.CashOut());
        EXPECT_EQ(byte81(false), 1);
    }
    if (c.switchWorld) {
        m->SwitchMoneyWorld();
        ASSERT_TRUE(m->IsGuaranteedBonusPending());
        EXPECT_EQ(byte81(false), 0) << "the world left keeps none";
    }
    driver.Leave();
    EXPECT_EQ(byte81(c.switchWorld), 1);
    EXPECT_EQ(byte81(!c.switchWorld), 0);

    // The next visit opens in the world last played and spins the guaranteed bonus.
    m = driver.Start<FlimmetProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_EQ(m->GetMoneyWorld(), c.switchWorld ? DreamWorld : RealWorld);
    EXPECT_TRUE(m->IsGuaranteedBonusPending());
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.MaxBet());
    for (int i = 0; i < 2000 && m->GetPhase() != PhaseBonusGameTriggered; ++i)
        driver.Frame();
    EXPECT_EQ(m->GetPhase(), PhaseBonusGameTriggered) << "the guaranteed spin lands a bonus line";
    EXPECT_FALSE(m->IsGuaranteedBonusPending());
}

INSTANTIATE_TEST_SUITE_P(Ways, FlimmetGuaranteedKeepTest,
                         ::testing::Values(GuaranteedKeepCase{"LeftAtOnce", false, false},
                                           GuaranteedKeepCase{"CashedOut", true, false},
                                           GuaranteedKeepCase{"WorldSwitchedThenLeft", false, true}),
                         CaseNameOf<GuaranteedKeepCase>);

TEST(VideoSlotFlimmetBonusTest, TheDevelopersInstaSpinPlaysTheDrumCircleAtOnceToTheSameLedger) {
    for (uint32_t seed : {7u, 8u, 9u, 10u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<FlimmetProbe>();
        ASSERT_TRUE(driver.Load());
        PlayToDrumCircle(driver, *m);
        for (int r = 0; r < 5; ++r)
            SetRound(*m, r, V::BonusPrizeCredits, 5 + r);
        // Five picks, the toss, and the eye's prize and guaranteed bonus when the tiki shows.
        SeedRandom(seed);
        std::mt19937 draws(seed);
        for (int r = 0; r < 5; ++r)
            draws();
        int64_t expected = 5 + 6 + 7 + 8 + 9;
        if ((draws() & 1u) == 0) {
            const int64_t prize = (static_cast<int64_t>(draws() % 201) + 100) * BetPerLine;
            if (draws() % 100 >= 50) expected += prize;
        }
        m->SetInstant(true);
        driver.Frame();
        m->SetInstant(false);
        EXPECT_EQ(m->GetBonusState(), V::BonusIdle);
        EXPECT_EQ(m->GetScreen(), ScreenReels);
        ASSERT_FALSE(m->GetWins().empty());
        EXPECT_EQ(m->GetWins()[0].text, "Bonus Paid:" + FormatMoney(static_cast<int>(expected), MoneyFormatUnitsNoSymbol));
    }
}

// The developer's repeating insta-spin with the features on: drum circles and guaranteed spins come
// and go, and the balance the player takes away is the start less the money bet plus the money won
// as the record counts them, to the cent.
TEST(VideoSlotFlimmetBonusTest, InstaSpinsWithTheFeaturesOnKeepTheMoneyTheRecordCounts) {
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
    options.frameMs = 2500;
    HeadlessMachineDriver driver(options);
    const int64_t before = driver.RealBalanceOnDisk();
    auto* m = driver.Start<FlimmetProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetInstant(true); // also lifts the insertion cap
    ASSERT_TRUE(driver.Insert("2000"));
    m->DoCommand(CommandMaxBet);
    int guaranteedSpins = 0;
    for (int f = 0; f < 1500 && m->GetCredits() >= TotalBet; ++f) {
        const bool pending = m->IsGuaranteedBonusPending();
        driver.Frame();
        if (pending && !m->IsGuaranteedBonusPending()) ++guaranteedSpins;
    }
    // Out of the feature phases before the insta-spin stops, so the machine waits for nothing.
    for (int f = 0; f < 50 && (m->GetPhase() == PhaseBonusGameTriggered || m->IsBonusRunning()); ++f)
        driver.Frame();
    m->SetInstant(false);
    ASSERT_TRUE(driver.WaitForIdle());
    driver.Leave();
    std::vector<uint8_t> record(112, 0);
    ASSERT_EQ(driver.Stats().ReadStats(108, driver.PlayerId(), record.data(), 112, false), 112);
    const int64_t moneyBet = static_cast<int64_t>(LittleEndian::Get64(record, SlotStatsRecord::OffsetMoneyBet));
    const int64_t moneyWon = static_cast<int64_t>(LittleEndian::Get64(record, SlotStatsRecord::OffsetMoneyWon));
    EXPECT_GT(LittleEndian::Get32(record, 0), 500u) << "spins";
    EXPECT_GT(LittleEndian::Get32(record, 88), 2u) << "drum circles";
    EXPECT_GT(guaranteedSpins, 0);
    EXPECT_EQ(driver.RealBalanceOnDisk(), before - moneyBet + moneyWon);
}
