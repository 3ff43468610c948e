// The Army bonus game against its draws worked apart from the machine (DunvarrowBonusFlows): the ring
// of every target is drawn at the start (after the scope's first sway), each from its own ring table,
// and a shot pays that ring's prize (10, 6, 4, 2 or 1 total bets) times the target's multiplier; four
// shots pay between 4 and 120 total bets, once, with the trigger spin's evaluation. Leaving at any step
// settles the shot on its way and sends the shots left to the first targets not yet shot.
//   Real World, 1 credit on 20 lines (a total bet of 20).
#include "machines/downloads/Dunvarrow/VideoSlotDunvarrow.h"

#include "engine/VarnixTextArea.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Dunvarrow/DunvarrowBonusFlows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace dunvarrow_army_test {

namespace F = DunvarrowBonusFlows;
using D = VideoSlotDunvarrow;
constexpr int ArmyBlock = 112;

// The credit sound of a ring: the smallest for rings 0 and 1, the middle one for 2 and 3, the
// largest for ring 4.
std::string CreditSoundOfRing(int ring) {
    const int n = ring == 4 ? 3 : ring <= 1 ? 1 : 2;
    return "Bonus/DunvarrowCredits" + std::to_string(n) + ".ogg";
}

class DunvarrowArmyTest : public F::BonusGameTest {
protected:
    void OpenAndAim(uint32_t seed) {
        ASSERT_TRUE(F::OpenBySpin(driver, *m, F::ArmyStops, seed, D::ArmyIntro));
        ASSERT_EQ(m->GetActiveBranch(), 1);
        m->ClickNowhere();
        ASSERT_EQ(m->GetBonusState(), D::ArmyAiming);
        EXPECT_EQ(m->GetSniperFrame(), 9);
    }

    // One shot at a target, from its click to the next aim or the award screen.
    void Shoot(int target) {
        m->ClickAt(m->ArmyTargetCentre(target));
        ASSERT_EQ(m->GetBonusState(), D::ArmyFiring);
        ASSERT_TRUE(F::FramesUntil(
            driver, [&] { return m->GetBonusState() == D::ArmyAiming || m->GetBonusState() == D::ArmyAwardScreen; }));
    }
};

class DunvarrowArmySeedTest : public DunvarrowArmyTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(DunvarrowArmySeedTest, EachShotPaysItsTargetsDrawnRingTimesItsMultiplierOnce) {
    const uint32_t seed = GetParam();
    const std::array<int, 10> rings = F::ArmyRingsFromSeed(seed);
    const int64_t credits = m->GetCredits();
    OpenAndAim(seed);
    for (int t = 0; t < 10; ++t)
        EXPECT_EQ(m->GetArmyTargetScore(t), rings[static_cast<size_t>(t)]) << "target " << t;

    const int picks[4] = {9, 0, 4, 6};
    int64_t running = 0;
    for (int target : picks) {
        m->ClearOwnSounds();
        Shoot(target);
        const int ring = rings[static_cast<size_t>(target)];
        const int64_t prize = F::ArmyPrize(ring, target);
        EXPECT_GE(prize, F::TotalBet);
        EXPECT_LE(prize, 30 * F::TotalBet);
        running += prize;
        EXPECT_EQ(m->GetBonusGameTotal(), running) << "after target " << target;
        EXPECT_TRUE(m->IsArmyTargetShot(target));
        const std::vector<std::string>& sounds = m->GetOwnSoundsPlayed();
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), CreditSoundOfRing(ring)), sounds.end()) << "ring " << ring;
    }
    ASSERT_EQ(m->GetBonusState(), D::ArmyAwardScreen);
    EXPECT_GE(running, 4 * F::TotalBet);
    EXPECT_LE(running, 120 * F::TotalBet);
    ASSERT_NE(m->GetAwardAmountText(), nullptr);
    EXPECT_EQ(m->GetAwardAmountText()->GetText(), std::to_string(running));
    // A click ends the game at once, also while the award screen still fades in.
    ASSERT_LT(m->GetAwardScreen().GetAlpha(), 1.0f);
    m->ClickNowhere();
    EXPECT_EQ(m->GetBonusState(), 0);
    ASSERT_TRUE(driver.WaitForIdle());

    F::ExpectPaidOnceWithItsSpin(*m, running, credits, ArmyBlock);
}

INSTANTIATE_TEST_SUITE_P(Seeds, DunvarrowArmySeedTest, ::testing::Values(3u, 17u, 42u, 1234u));

TEST_F(DunvarrowArmyTest, AShotTargetIsNoTargetAndClicksDuringAShotDoNothing) {
    OpenAndAim(5);
    Shoot(2);
    ASSERT_EQ(m->GetBonusState(), D::ArmyAiming);
    EXPECT_EQ(m->GetArmyShotsLeft(), 3);

    // Hovering the shot target neither picks it nor turns the sniper.
    const int frameBefore = m->GetSniperTargetFrame();
    SetMousePosition(m->ArmyTargetCentre(2).x, m->ArmyTargetCentre(2).y);
    driver.Frame();
    EXPECT_EQ(m->GetArmyTarget(), -1);
    EXPECT_EQ(m->GetSniperTargetFrame(), frameBefore);
    m->ClickAt(m->ArmyTargetCentre(2));
    EXPECT_EQ(m->GetBonusState(), D::ArmyAiming);

    // During a shot (turning and firing, the binoculars, the result, lowering) clicks change nothing.
    m->ClickAt(m->ArmyTargetCentre(7));
    ASSERT_EQ(m->GetBonusState(), D::ArmyFiring);
    for (int state : {D::ArmyFiring, D::ArmyLifting, D::ArmyResult, D::ArmyLowering}) {
        ASSERT_TRUE(F::FramesUntil(driver, [&] { return m->GetBonusState() == state; })) << state;
        m->ClickAt(m->ArmyTargetCentre(8));
        EXPECT_EQ(m->GetBonusState(), state);
        EXPECT_EQ(m->GetArmyTarget(), 7);
    }
    ASSERT_TRUE(F::FramesUntil(driver, [&] { return m->GetBonusState() == D::ArmyAiming; }));
    EXPECT_EQ(m->GetArmyShotsLeft(), 2);
    EXPECT_FALSE(m->IsArmyTargetShot(8));
}

TEST_F(DunvarrowArmyTest, EachGameOpensItsOwnMusicAndAmbience) {
    const struct {
        F::Stops stops;
        int startState;
        const char* music;
        const char* ambience;
    } games[] = {
        {F::ArmyStops, D::ArmyIntro, "Bonus/Army/DunvarrowArmyBonusMusic.ogg", "Bonus/DunvarrowNatureAmb.ogg"},
        {F::MarinesStops, D::MarinesIntro, "Bonus/Marines/DunvarrowMarineBonusMusic.ogg",
         "Bonus/DunvarrowNatureAmb.ogg"},
        {F::AirForceStops, D::AirForceWaveIn, "Bonus/AirForce/DunvarrowAirForceBonusMusic.ogg",
         "Bonus/AirForce/DunvarrowJetAmb.ogg"},
    };
    for (const auto& game : games) {
        m->ClearOwnSounds();
        ASSERT_TRUE(F::OpenBySpin(driver, *m, game.stops, 7, game.startState)) << game.music;
        const std::vector<std::string>& sounds = m->GetOwnSoundsPlayed();
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), game.music), sounds.end()) << game.music;
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), game.ambience), sounds.end()) << game.music;
        m->SetInstant(true);
        driver.Frame();
        m->SetInstant(false);
        ASSERT_TRUE(driver.WaitForIdle());
    }
}

TEST(DunvarrowArmyMovieTest, AClickWhileTheSniperMovesIntoPlaceDoesNothing) {
    F::ScriptedMovies movies;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<DunvarrowBonusProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 20);
    ASSERT_TRUE(F::OpenBySpin(driver, *m, F::ArmyStops, 9, D::ArmyIntro));
    ASSERT_TRUE(m->IsSniperMoviePlaying());
    m->ClickNowhere();
    EXPECT_EQ(m->GetBonusState(), D::ArmyIntro);
    ASSERT_TRUE(F::FramesUntil(driver, [&] { return !m->IsSniperMoviePlaying(); }));
    m->ClickNowhere();
    EXPECT_EQ(m->GetBonusState(), D::ArmyAiming);
    EXPECT_EQ(m->GetSniperFrame(), 9);
}

// Leaving at each step: the shot on its way is paid from its target; the shots left go to the first
// targets not yet shot (0, 1, 2 ...); one Army round recorded, the balance paid once.
enum class ArmyStep { Intro, AimingAfterOne, Firing, Lifting, Result, Lowering, AwardScreen };

class DunvarrowArmyLeavingTest : public DunvarrowArmyTest, public ::testing::WithParamInterface<ArmyStep> {};

TEST_P(DunvarrowArmyLeavingTest, PaysEveryShotOnceAndRecordsOneRound) {
    const uint32_t seed = 29;
    const std::array<int, 10> rings = F::ArmyRingsFromSeed(seed);
    const auto prize = [&](int t) { return F::ArmyPrize(rings[static_cast<size_t>(t)], t); };
    const ArmyStep step = GetParam();
    int64_t ledger = 0;
    if (step == ArmyStep::Intro) {
        ASSERT_TRUE(F::OpenBySpin(driver, *m, F::ArmyStops, seed, D::ArmyIntro));
        ledger = prize(0) + prize(1) + prize(2) + prize(3);
    } else if (step == ArmyStep::AwardScreen) {
        OpenAndAim(seed);
        for (int t : {9, 8, 7, 6})
            Shoot(t);
        ASSERT_EQ(m->GetBonusState(), D::ArmyAwardScreen);
        ledger = prize(9) + prize(8) + prize(7) + prize(6);
    } else {
        OpenAndAim(seed);
        Shoot(5);
        ledger = prize(5) + prize(0) + prize(1) + prize(2);
        if (step != ArmyStep::AimingAfterOne) {
            m->ClickAt(m->ArmyTargetCentre(0));
            const int state = step == ArmyStep::Firing    ? D::ArmyFiring
                              : step == ArmyStep::Lifting ? D::ArmyLifting
                              : step == ArmyStep::Result  ? D::ArmyResult
                                                          : D::ArmyLowering;
            ASSERT_TRUE(F::FramesUntil(driver, [&] { return m->GetBonusState() == state; }));
        }
    }
    driver.Leave();

    std::vector<uint8_t> record(D::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(D::GameId, driver.PlayerId(), record.data(), D::StatsRecordSize, false),
              D::StatsRecordSize);
    F::ExpectOneRoundInItsBlockOnly(record.data(), ArmyBlock, ledger);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (ledger - F::TotalBet) * cents);
}

INSTANTIATE_TEST_SUITE_P(Steps, DunvarrowArmyLeavingTest,
                         ::testing::Values(ArmyStep::Intro, ArmyStep::AimingAfterOne, ArmyStep::Firing,
                                           ArmyStep::Lifting, ArmyStep::Result, ArmyStep::Lowering,
                                           ArmyStep::AwardScreen));

TEST(DunvarrowArmyDrawingTest, TheScopeOverAHoveredTargetShowsItsHighlightAndMultiplier) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<DunvarrowBonusProbe>();
    F::AddBonusImages(driver);
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 20);
    ASSERT_TRUE(F::OpenBySpin(driver, *m, F::ArmyStops, 13, D::ArmyIntro));
    driver.Frame();
    const std::string art = F::BonusArt + "ArmyBonus/";
    EXPECT_EQ(F::QuadsOf(driver, art + "ArmyBonusBKG.jpg"), 1);
    EXPECT_EQ(F::QuadsOf(driver, art + "ArmyIntroScreen.png"), 1);
    EXPECT_EQ(F::QuadsOf(driver, art + "GunShell.png"), 4);
    m->ClickNowhere();
    // Target 2 (index 1) carries a multiplier of 3.
    SetMousePosition(m->ArmyTargetCentre(1).x, m->ArmyTargetCentre(1).y);
    ASSERT_TRUE(F::FramesUntil(
        driver, [&] { return m->GetArmyTarget() == 1 && m->GetSniperFrame() == m->GetSniperTargetFrame(); }));
    driver.Frame();
    EXPECT_EQ(F::QuadsOf(driver, art + "ArmyIntroScreen.png"), 0);
    EXPECT_EQ(F::QuadsOf(driver, art + "Target2MO.png"), 1);
    EXPECT_EQ(F::QuadsOf(driver, art + "SniperScope.png"), 1);
    EXPECT_EQ(F::QuadsOf(driver, art + "3XScopeMulti.png"), 1);
    EXPECT_EQ(F::QuadsOf(driver, art + "SniperAimingAnim/Sniper.33.png"), 1) << "aiming frame 3";
}

} // namespace dunvarrow_army_test
