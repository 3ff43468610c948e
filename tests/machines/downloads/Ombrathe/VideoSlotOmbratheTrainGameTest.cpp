// The Ombrathe train game played through the engine: the letters start it, three cars and an engine
// make the free spins and the multiplier, the free spins run and end without the restored letters
// starting the game again, and the round is recorded and paid once; leaving at any step completes the
// train at once and pays the spin and the whole round once.
//   Stops 0 0 23 7 3 (Real World) show Oil Oil BO NU S / Coach Coach Milk Pine Cows /
//   Pine Pine Coach FC Pine: the letters on reels 3..5 of row 1, and Coach x3 on line 19 (20 a
//   credit). At the maximum bet (5 on 20 lines) the spin bets 100 and its line pays 100.
#include "machines/downloads/Ombrathe/VideoSlotOmbrathe.h"

#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Ombrathe/OmbratheProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace OmbratheTesting;

namespace {

const OmbratheProbe::Stops LetterStops = {0, 0, 23, 7, 3};
const Window LetterWindow = {{{Oil, Oil, BO, NU, S}, {Coach, Coach, Milk, Pine, Cows}, {Pine, Pine, Coach, FC, Pine}}};
constexpr int64_t LetterSpinLines = 20 * 5;

std::vector<uint8_t> ReadTrainRecord(HeadlessMachineDriver& driver) {
    std::vector<uint8_t> record(VideoSlotOmbrathe::StatsRecordSize, 0);
    driver.Stats().ReadStats(VideoSlotOmbrathe::GameId, driver.PlayerId(), record.data(),
                             VideoSlotOmbrathe::StatsRecordSize, false);
    return record;
}

// Spins the letters at the maximum bet; runs frames until the game reaches `state` (the trigger
// shows first).
OmbratheProbe* OpenTrain(HeadlessMachineDriver& driver, int64_t& balance) {
    auto* m = driver.Start<OmbratheProbe>();
    EXPECT_TRUE(driver.Load());
    balance = driver.RealBalanceOnDisk();
    EXPECT_TRUE(driver.Insert("20"));
    m->QueueStops(LetterStops);
    EXPECT_TRUE(driver.MaxBet());
    for (int i = 0; i < 20000 && m->PhaseNow() != PhaseBonusGameTriggered; ++i)
        driver.Frame();
    EXPECT_EQ(m->PhaseNow(), PhaseBonusGameTriggered);
    EXPECT_EQ(m->GetWindow(), LetterWindow);
    return m;
}

void FramesUntil(HeadlessMachineDriver& driver, OmbratheProbe& m, int state) {
    for (int i = 0; i < 20000 && m.GetFeatureState() != state; ++i)
        driver.Frame();
    EXPECT_EQ(m.GetFeatureState(), state);
}

// Frames until the machine waits for the player; a scatter pick that a free spin opens is answered on
// its first scatter (reel by reel, rows top down).
bool PlayRoundOut(HeadlessMachineDriver& driver, OmbratheProbe& m) {
    for (int i = 0; i < 200000 && !driver.IsIdle(); ++i) {
        driver.Frame();
        if (m.GetFeatureState() != VideoSlotOmbrathe::FeatureScatterPick) continue;
        const Window window = m.GetWindow();
        for (int reel = 0; reel < 5 && m.GetFeatureState() == VideoSlotOmbrathe::FeatureScatterPick; ++reel)
            for (int row = 0; row < 3; ++row)
                if (window[static_cast<size_t>(row)][static_cast<size_t>(reel)] == Sc) {
                    m.PickScatter(reel, row + 1);
                    break;
                }
    }
    return driver.IsIdle();
}

TEST(VideoSlotOmbratheTrainGameTest, ThreeCarsAndAnEngineMakeTheFreeSpinsPaidOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    int64_t balance = 0;
    auto* m = OpenTrain(driver, balance);
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    FramesUntil(driver, *m, VideoSlotOmbrathe::FeaturePickCars);
    for (int32_t value : m->GetCarValues()) {
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 8);
    }
    for (int32_t value : m->GetEngineValues()) {
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 5);
    }
    // An engine cannot be taken before the cars; a car is taken once.
    m->TakeEngine(2);
    EXPECT_EQ(m->GetPickedEngine(), -1);
    m->TakeCar(4);
    m->TakeCar(4);
    m->TakeCar(11);
    EXPECT_EQ(m->GetCarsPicked(), 2);
    m->TakeCar(0);
    m->TakeCar(7);
    EXPECT_EQ(m->GetCarsPicked(), 3);
    EXPECT_EQ(m->GetPickedCars(), (std::array<int32_t, 3>{4, 11, 0}));
    FramesUntil(driver, *m, VideoSlotOmbrathe::FeaturePickEngine);
    m->TakeEngine(5);
    EXPECT_EQ(m->GetPickedEngine(), 5);
    FramesUntil(driver, *m, VideoSlotOmbrathe::FeatureClickToContinue);
    const int spins = m->GetCarValues()[4] + m->GetCarValues()[11] + m->GetCarValues()[0];
    const int multiplier = m->GetEngineValues()[5];
    // The prompt takes its click once it has faded in.
    m->ContinueFromTrain();
    for (int i = 0; i < 20000 && m->GetFeatureState() != VideoSlotOmbrathe::FeatureIdle; ++i) {
        driver.Frame();
        m->ContinueFromTrain();
    }
    EXPECT_EQ(m->GetFeatureState(), VideoSlotOmbrathe::FeatureIdle);
    EXPECT_EQ(m->FreeSpinsLeft(), spins);
    EXPECT_EQ(m->GetFreeSpinMultiplier(), multiplier);
    ASSERT_TRUE(PlayRoundOut(driver, *m));
    EXPECT_FALSE(m->IsInFreeSpins());
    EXPECT_EQ(m->GetFreeSpinMultiplier(), multiplier) << "kept after its round";
    // The restored letters do not start the game again.
    EXPECT_NE(m->PhaseNow(), PhaseBonusGameTriggered);
    EXPECT_NE(m->PhaseNow(), PhaseBonusGame);
    // No train step under way (a pick that a free spin opened leaves its reveal state behind).
    EXPECT_TRUE(m->GetFeatureState() == VideoSlotOmbrathe::FeatureIdle ||
                m->GetFeatureState() == VideoSlotOmbrathe::FeatureScatterReveal)
        << m->GetFeatureState();
    driver.Leave();
    const std::vector<uint8_t> record = ReadTrainRecord(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
    const int64_t round = static_cast<int64_t>(LittleEndian::Get64(record, 104));
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), round);
    // The spin and its round, paid once.
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 72)), LetterSpinLines + round);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (LetterSpinLines + round - 100) * cents);
}

// Leaving while the trigger shows, with 0, 1 or 2 cars taken, with the engine taken, and at the
// prompt: the train is completed at once, its round played and recorded once, the spin and the
// round paid once.
TEST(VideoSlotOmbratheTrainGameTest, LeavingAtAnyStepPaysTheSpinAndTheRoundOnce) {
    for (int step = 0; step <= 5; ++step) {
        SCOPED_TRACE(step);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        int64_t balance = 0;
        auto* m = OpenTrain(driver, balance);
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        if (step >= 1) FramesUntil(driver, *m, VideoSlotOmbrathe::FeaturePickCars);
        for (int car = 0; car < step - 1 && car < 3; ++car)
            m->TakeCar(car * 3);
        if (step >= 4) {
            m->TakeCar(10);
            FramesUntil(driver, *m, VideoSlotOmbrathe::FeaturePickEngine);
            m->TakeEngine(1);
        }
        if (step == 5) FramesUntil(driver, *m, VideoSlotOmbrathe::FeatureClickToContinue);
        driver.Leave();
        const std::vector<uint8_t> record = ReadTrainRecord(driver);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
        const int64_t round = static_cast<int64_t>(LittleEndian::Get64(record, 104));
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 72)), LetterSpinLines + round);
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (LetterSpinLines + round - 100) * cents);
    }
}

} // namespace
