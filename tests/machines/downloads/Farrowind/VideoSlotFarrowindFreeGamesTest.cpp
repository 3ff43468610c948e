// The Farrowind free games, played from the developer outcomes with the driver's seed: the intro pours
// the meter (one eruption a band filled) and leaves the kind at the band reached; the kinds' rules
// (stacked wilds, dropping 2X wilds, the retrigger); the end empties the meter and records the kind.
#include "machines/downloads/Farrowind/FarrowindProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"

#include "engine/VarnixRandom.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace FarrowindTesting;

namespace {

// $20 in, the meter set, the outcome's key (2 Counter Multiplier, 3 Random Multiplier, 4 2X, 5 Stacked
// Wild, 6 2X Wild) and B: frames until the free games have started.
FarrowindProbe* StartFreeGames(HeadlessMachineDriver& driver, int key, int32_t meter) {
    auto* m = driver.Start<FarrowindProbe>();
    if (!driver.Load() || !driver.Insert("20")) return nullptr;
    // The meter has to be set before the keys start the spin, since the intro pours whatever it
    // holds at that time.
    m->SetMeter(RealWorld, meter);
    if (!driver.ReleaseKey(key) || !driver.ReleaseKey(OIS::KC_B)) return nullptr;
    // Two waits, so that a spin that never triggers gives up after 2000 frames, while the intro
    // has up to 20000 to pour and erupt. Either one running out gives nullptr, which the callers
    // assert against.
    if (!FramesUntil(
            driver, [&] { return m->GetPhase() == PhaseFreeSpinsTriggered; }, 2000))
        return nullptr;
    if (!FramesUntil(
            driver, [&] { return m->IsInFreeSpins(); }, 20000))
        return nullptr;
    return m;
}

// Nine is one short of the ten that fill a band, so the kind keeps its starting values. Each step
// lifts the lava by a tenth of 256 pixels, and up means a smaller y: 358 - 230.4 = 127.6 after
// nine steps.
TEST(VideoSlotFarrowindFreeGamesTest, MeterNinePoursNineStepsWithoutAnEruption) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    FarrowindProbe* m = StartFreeGames(driver, OIS::KC_2, 9);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetFreeGameKind(), K::KindCounterMultiplier);
    EXPECT_EQ(m->GetIntroLevel(), 9);
    EXPECT_EQ(m->GetEruptions(), 0);
    EXPECT_EQ(m->GetFreeGameMultiplier(), 1) << "still band 1";
    EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
    EXPECT_EQ(m->GetMeter(RealWorld), 0) << "poured out";
    // The ninth step left the lava at 0.9 of the band.
    EXPECT_NEAR(m->GetLavaLevelPixels(), 358.0f - 0.9f * 256.0f, 0.5f);
}

TEST(VideoSlotFarrowindFreeGamesTest, MeterTenEruptsOnceAndGives2XNineSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    FarrowindProbe* m = StartFreeGames(driver, OIS::KC_4, 10);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetFreeGameKind(), K::KindTwoX);
    EXPECT_EQ(m->GetEruptions(), 1);
    // One eruption takes 2X from its 7 starting spins to 9, while its multiplier stays at 2.
    EXPECT_EQ(m->GetFreeSpinsLeft(), 9);
    EXPECT_EQ(m->GetFreeGameMultiplier(), 2);
    EXPECT_EQ(m->GetRetriggerSpins(), 7) << "a retrigger adds the kind's starting spins";
    EXPECT_EQ(m->GetMeter(RealWorld), 0);
}

TEST(VideoSlotFarrowindFreeGamesTest, MeterEightyEruptsFourTimesRandomMultiplierTwelveSpinsRetriggerFive) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    FarrowindProbe* m = StartFreeGames(driver, OIS::KC_3, 80);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetFreeGameKind(), K::KindRandomMultiplier);
    // Four eruptions lead from band 1 to band 5.
    EXPECT_EQ(m->GetEruptions(), 4);
    EXPECT_EQ(m->GetIntroLevel(), 80);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 12);
    // Three Bonus symbols in a free spin add the starting five, not twelve.
    m->SetWindow({{{9, 12, 9, 12, 9}, {13, 14, 15, 16, 17}, {14, 15, 16, 17, 13}}});
    // The list is emptied first, so the single entry expected below can only be the retrigger's.
    m->ClearWinList();
    // The answer is false although three Bonus symbols (9) stand on reels 0, 2 and 4: inside free
    // games they add spins to the running round, 12 + 5 = 17, and start no new one.
    EXPECT_FALSE(m->Triggers());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 17);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "Free Spins Added:5");
    EXPECT_EQ(m->GetWins()[0].count, 3);
}

TEST(VideoSlotFarrowindFreeGamesTest, StackedWildAtBandFiveStacksElevenWildsOnEveryStrip) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    FarrowindProbe* m = StartFreeGames(driver, OIS::KC_5, 80);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetFreeGameKind(), K::KindStackedWild);
    EXPECT_EQ(m->GetStackedWildHeight(), 11);
    for (int reel = 0; reel < 5; ++reel) {
        for (int stop = 0; stop < 11; ++stop)
            EXPECT_EQ(m->GetReelStrip(reel, stop), K::SymFreeWild) << reel << " " << stop;
        // The rest of the strip, up to stop 63, must match the table at the same index: the wilds
        // take the place of the first eleven stops and do not push the others along.
        for (int stop = 11; stop < 64; ++stop)
            EXPECT_EQ(m->GetReelStrip(reel, stop), K::StackedWildStrips[reel][stop]) << reel << " " << stop;
    }
}

// With a meter of 0 there is nothing to pour, so the level stays 0 and the kind starts with one 2X
// Wild and 8 spins.
TEST(VideoSlotFarrowindFreeGamesTest, AnEmptyMeterKeepsTheStartValuesAndTheSpinsOwnReelsAreSaved) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    FarrowindProbe* m = StartFreeGames(driver, OIS::KC_6, 0);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetFreeGameKind(), K::KindTwoXWild);
    EXPECT_EQ(m->GetIntroLevel(), 0);
    EXPECT_EQ(m->GetDoubleWildCount(), 1);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 8);
    // The reels on show are in free-game dress; the saved reels keep the spin as it landed.
    EXPECT_EQ(m->GetReel(1).cells[1].symbol, K::SymFreeLavaRock);
    EXPECT_EQ(m->GetSavedReel(1).cells[1].symbol, K::SymLavaRock);
    // The Bonus symbol has the same number in both dresses, so it reads SymBonus on the free-game
    // reels too.
    EXPECT_EQ(m->GetReel(0).cells[1].symbol, K::SymBonus);
}

TEST(VideoSlotFarrowindFreeGamesTest, ThePourStepsQuickenFrom800MsTo20MsAndTake10MsInTheInstaSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<FarrowindProbe>();
    ASSERT_TRUE(driver.Load());
    // Each step is 20 ms shorter than the one before, down to a floor of 20 ms: level 25 gives 800
    // - 25 * 20 = 300, level 39 gives 20, and level 79 would be negative without the floor.
    const std::vector<std::pair<int32_t, uint32_t>> steps = {{0, 800}, {1, 780}, {25, 300},
                                                             {38, 40}, {39, 20}, {79, 20}};
    for (const auto& step : steps)
        EXPECT_EQ(m->PourStepMs(step.first), step.second) << step.first;
    // Level 0 is the slowest step at 800 ms, so 10 ms here shows that the instant mode overrides
    // the level and goes below the usual floor.
    m->SetInstant(true);
    EXPECT_EQ(m->PourStepMs(0), 10u);
}

TEST(VideoSlotFarrowindFreeGamesTest, TwoXWildsLandOnCellsOfTheirOwnWithClimbingSoundsAndDoubleTheLines) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FarrowindProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetInFreeSpins(true);
    m->SetKind(K::KindTwoXWild);
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        // Seeding before each spin makes the drawn cells repeatable; six seeds try several
        // layouts.
        SeedRandom(seed);
        // The count must be in place before the spin starts, because that is when the drops are
        // made. The sounds are cleared so that the list below holds this seed's five alone.
        m->SetDoubleWildCount(5);
        m->ClearOwnSounds();
        m->SpinStarts();
        ASSERT_EQ(m->GetDoubleWildDrops().size(), 5u);
        std::set<std::pair<int, int>> cells;
        for (const auto& drop : m->GetDoubleWildDrops()) {
            EXPECT_TRUE(drop->row >= 1 && drop->row <= 3);
            cells.insert({drop->reel, drop->row});
        }
        // A set keeps equal pairs once, so five entries from five drops mean five different cells.
        EXPECT_EQ(cells.size(), 5u) << "never two on one cell";
        EXPECT_TRUE(m->IsDoubleWildFlying());
        m->LandDoubleWildsNow();
        EXPECT_FALSE(m->IsDoubleWildFlying());
        EXPECT_EQ(m->GetOwnSoundsPlayed(),
                  (std::vector<std::string>{"ZelkLevel1.ogg", "ZelkLevel2.ogg", "ZelkLevel3.ogg", "ZelkLevel4.ogg",
                                            "ZelkLevel5.ogg"}));
        // This window has no Bonus symbol, so no retrigger mixes in. It is set after the landing,
        // and once the trigger check has run the drops' cells must read 2X Wild and the list of
        // drops must be empty, ready for the next seed.
        m->SetWindow({{{12, 13, 14, 15, 16}, {13, 14, 15, 16, 17}, {14, 15, 16, 17, 13}}});
        EXPECT_FALSE(m->Triggers());
        for (const auto& cell : cells)
            EXPECT_EQ(m->GetReel(cell.first).cells[cell.second].symbol, K::SymDoubleWild);
        EXPECT_TRUE(m->GetDoubleWildDrops().empty());
    }
}

TEST(VideoSlotFarrowindFreeGamesTest, TheEndEmptiesTheMeterAndRecordsTheRoundInItsKindsBlock) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    FarrowindProbe* m = StartFreeGames(driver, OIS::KC_4, 10);
    ASSERT_NE(m, nullptr);
    // The intro has already emptied the meter, so it is filled again here; otherwise the 0 below
    // would not show that the end of the round empties it.
    m->SetMeter(RealWorld, 20); // whatever it held
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_FALSE(m->IsInFreeSpins());
    EXPECT_EQ(m->GetMeter(RealWorld), 0);
    int64_t paid = 0;
    // The log must hold exactly one such line, and its amount is kept to compare with the one in
    // the session bytes.
    EXPECT_EQ(CountLines(driver.LogLines(), "Dev Mode: Farrowind free games paid ", &paid), 1);
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_EQ(session.size(), 216u);
    // The kinds' blocks are 24 bytes apart from 88 on, which puts 2X's at 136: the count of rounds
    // at its start and the amount paid 16 bytes in, at 152.
    EXPECT_EQ(LittleEndian::Get32(session, 136), 1u) << "2X's block";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(session, 152)), paid);
    // The other four kinds were not played, so their counts must still be 0; a round written to
    // the wrong block shows up here.
    for (int block : {88, 112, 160, 184})
        EXPECT_EQ(LittleEndian::Get32(session, static_cast<size_t>(block)), 0u) << block;
}

} // namespace
