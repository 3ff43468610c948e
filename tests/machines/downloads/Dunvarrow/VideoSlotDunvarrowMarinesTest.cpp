// The Marines bonus game against its draws worked apart from the machine (DunvarrowBonusFlows): every
// shell's hit or miss is fixed at the start, whichever vehicle is clicked, and the k-th hit pays rung k
// of 1, 2, 3, 5, 8, 15, 20 total bets; the game ends through the award screen (also with no hit) and
// its win is paid once with the trigger spin's evaluation. Leaving at any step pays the same, once.
//   Real World, 1 credit on 20 lines (a total bet of 20).
#include "machines/downloads/Dunvarrow/VideoSlotDunvarrow.h"

#include "engine/VarnixTextArea.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Dunvarrow/DunvarrowBonusFlows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dunvarrow_marines_test {

namespace F = DunvarrowBonusFlows;
using D = VideoSlotDunvarrow;
// Byte offset of the Marines block, used both for the session statistics and for the stored
// record; the block's first four bytes count the rounds played.
constexpr int MarinesBlock = 136;

class DunvarrowMarinesTest : public F::BonusGameTest {
protected:
    // Spins the trigger stops with the given seed and returns with the intro still up, so a test
    // that wants to shoot must click once first. The assertions here, as in the other helpers,
    // leave only the helper when they fail; the calling test runs on.
    void Open(uint32_t seed) {
        ASSERT_TRUE(F::OpenBySpin(driver, *m, F::MarinesStops, seed, D::MarinesIntro));
        ASSERT_EQ(m->GetActiveBranch(), 2);
    }

    // One shell at the first intact vehicle, from aiming until the next aim or the award screen.
    void FireAtFirstIntact() {
        // Needs the game to be aiming. A miss leaves the vehicle intact, so the next call aims at
        // the same one again; only a hit moves the choice on.
        const int vehicle = m->FirstIntactVehicle();
        ASSERT_GE(vehicle, 0);
        m->ClickAt(m->VehicleCentre(vehicle));
        ASSERT_EQ(m->GetBonusState(), D::MarinesShotUnderWay);
        ASSERT_TRUE(F::FramesUntil(driver, [&] {
            return m->GetBonusState() == D::MarinesAiming || m->GetBonusState() == D::MarinesAwardScreen;
        }));
    }

    // Waits for full alpha and for the fade to have stopped, because the award screen ignores
    // clicks while it fades in and a test's closing click would be lost.
    void WaitForFullAwardScreen() {
        ASSERT_TRUE(F::FramesUntil(
            driver, [&] { return m->GetAwardScreen().GetAlpha() >= 1.0f && !m->GetAwardScreen().IsAnimating(); }));
    }
};

// The parameter is the number of hits among the seven shells.
class DunvarrowMarinesHitsTest : public DunvarrowMarinesTest, public ::testing::WithParamInterface<int> {};

TEST_P(DunvarrowMarinesHitsTest, EachHitPaysTheNextRungAndTheGamePaysOnceWithItsSpin) {
    const uint32_t seed = F::MarinesSeedWithHits(GetParam());
    const F::MarinesDraws draws = F::MarinesFromSeed(seed);
    // Read before the trigger spin, so the bet of 20 is part of the difference checked at the end.
    const int64_t credits = m->GetCredits();
    Open(seed);
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(m->GetMarinesTargetKind(i), draws.kinds[static_cast<size_t>(i)]) << "vehicle " << i;
    // Compared before the first click, which shows that the outcomes stand as soon as the game
    // opens and do not depend on the vehicles chosen later.
    for (int n = 0; n < 7; ++n)
        EXPECT_EQ(m->GetMarinesShotHitFlag(n) != 0, draws.hits[static_cast<size_t>(n)]) << "shell " << n;

    m->ClickNowhere(); // the intro
    ASSERT_EQ(m->GetBonusState(), D::MarinesAiming);
    int64_t running = 0;
    int hits = 0;
    for (int n = 0; n < 7; ++n) {
        // Taken before firing, since after a hit the first intact vehicle is a different one.
        // Nothing changes in between, so the helper fires at this same vehicle.
        const int vehicle = m->FirstIntactVehicle();
        FireAtFirstIntact();
        // Only a hit moves up the ladder; a miss pays nothing and keeps the rung for the next hit.
        // Hit, miss, hit gives 20, 20, then 20 + 40 = 60.
        if (draws.hits[static_cast<size_t>(n)]) running += F::MarinesRung(hits++);
        EXPECT_EQ(m->GetBonusGameTotal(), running) << "after shell " << n;
        EXPECT_EQ(m->IsMarinesTargetHit(vehicle), draws.hits[static_cast<size_t>(n)]) << "shell " << n;
        // The count runs from 6 after the first shell to 0 after the seventh, whether or not they
        // hit.
        EXPECT_EQ(m->GetMarinesShellsLeft(), 6 - n);
    }
    ASSERT_EQ(m->GetBonusState(), D::MarinesAwardScreen);
    EXPECT_EQ(m->GetBonusGameTotal(), F::MarinesLedger(draws));
    ASSERT_NE(m->GetAwardAmountText(), nullptr);
    EXPECT_EQ(m->GetAwardAmountText()->GetText(), std::to_string(F::MarinesLedger(draws)));
    WaitForFullAwardScreen();
    m->ClickNowhere();
    // The win reaches the credits with the trigger spin's evaluation, after the award screen has
    // closed, so the credits are compared only once the machine is idle.
    ASSERT_TRUE(driver.WaitForIdle());

    const int64_t ledger = F::MarinesLedger(draws);
    F::ExpectPaidOnceWithItsSpin(*m, ledger, credits, MarinesBlock);
}

// No hit and all seven are the two ends of the ladder. The expected wins are 0, 20, 20 + 40 + 60 +
// 100 = 220, and 1080 for the full ladder.
INSTANTIATE_TEST_SUITE_P(Hits, DunvarrowMarinesHitsTest, ::testing::Values(0, 1, 4, 7));

TEST_F(DunvarrowMarinesTest, TheLadderIsInTotalBetsAndTheCreditSoundFollowsItsThirds) {
    Open(F::MarinesSeedWithHits(3));
    // Rungs 20, 40, 60, 100, 160, 300, 400: a third of the spread is 126, so the largest rung lies
    // above three thirds and plays the smallest sound.
    const int expectedSound[7] = {1, 1, 1, 1, 2, 3, 1};
    // With k hits set, the sound is chosen for rung k, counted from 0. From the lowest rung of 20
    // the thirds end at 146, 272 and 398: 100 plays sound 1, 160 sound 2, 300 sound 3, and 400 is
    // past the last bound.
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(m->GetMarinesPrize(k), F::MarinesRung(k));
        // Emptied for each rung, so that the size check below proves exactly one sound per call.
        m->ClearOwnSounds();
        m->SetMarinesHits(k);
        m->PlayMarinesCreditsSound();
        ASSERT_EQ(m->GetOwnSoundsPlayed().size(), 1u);
        EXPECT_EQ(m->GetOwnSoundsPlayed().back(), "Bonus/DunvarrowCredits" + std::to_string(expectedSound[k]) + ".ogg")
            << "rung " << k;
    }
    // The game is left with no shell fired: its hits go back to none, so leaving plays it as drawn.
    m->SetMarinesHits(0);
}

TEST_F(DunvarrowMarinesTest, ClicksOffTargetOnWrecksDuringAShotOrOnAFadingAwardDoNothing) {
    // The first shell has to hit, or there would be no wreck to click on further down; this takes
    // the lowest seed that gives one.
    uint32_t seed = 1;
    while (!F::MarinesFromSeed(seed).hits[0])
        ++seed;
    Open(seed);
    m->ClickNowhere();
    ASSERT_EQ(m->GetBonusState(), D::MarinesAiming);
    m->ClickNowhere(); // left of every vehicle
    EXPECT_EQ(m->GetBonusState(), D::MarinesAiming);
    EXPECT_EQ(m->GetMarinesShellsLeft(), 7);

    const int first = m->FirstIntactVehicle();
    m->ClickAt(m->VehicleCentre(first));
    ASSERT_EQ(m->GetBonusState(), D::MarinesShotUnderWay);
    // Vehicle 17 is intact, so this click is refused only because a shot is under way. The count
    // of 6 is the first shell's, already taken off before its outcome is settled.
    m->ClickAt(m->VehicleCentre(17));
    EXPECT_EQ(m->GetMarinesShellsLeft(), 6) << "no second shell while one is on its way";
    ASSERT_TRUE(F::FramesUntil(driver, [&] { return m->GetBonusState() == D::MarinesAiming; }));
    ASSERT_TRUE(m->IsMarinesTargetHit(first));
    m->ClickAt(m->VehicleCentre(first));
    EXPECT_EQ(m->GetBonusState(), D::MarinesAiming) << "a wreck is no target";
    EXPECT_EQ(m->GetMarinesShellsLeft(), 6);

    // Starts at 1 because one shell is spent; the refused clicks cost none, so six more empty the
    // range and bring up the award screen.
    for (int n = 1; n < 7; ++n)
        FireAtFirstIntact();
    ASSERT_EQ(m->GetBonusState(), D::MarinesAwardScreen);
    m->ClickNowhere();
    EXPECT_EQ(m->GetBonusState(), D::MarinesAwardScreen) << "the award screen is still fading in";
    WaitForFullAwardScreen();
    m->ClickNowhere();
    EXPECT_EQ(m->GetBonusState(), 0);
}

TEST_F(DunvarrowMarinesTest, AClickWhileTheBarrelTurnsFiresOnceTheBarrelHasArrived) {
    Open(F::MarinesSeedWithHits(2));
    m->ClickNowhere();
    // The mouse far from the barrel: it starts turning (0.1 screen widths a second).
    SetMousePosition(0.9f, 0.3f);
    // The barrel follows the mouse only when a frame runs, so one is needed before its state can
    // be 1, turning with no shot waiting.
    driver.Frame();
    ASSERT_EQ(m->GetMarinesBarrelState(), 1);
    const int vehicle = 17; // the near row's right-hand vehicle, still far from the barrel
    // A click during the turn is kept, not dropped: the bonus state changes at once and the barrel
    // goes to state 2, while the shell stays in the count until the barrel arrives.
    m->ClickAt(m->VehicleCentre(vehicle));
    ASSERT_EQ(m->GetBonusState(), D::MarinesShotUnderWay);
    EXPECT_EQ(m->GetMarinesBarrelState(), 2);
    EXPECT_EQ(m->GetMarinesShellsLeft(), 7) << "the shot waits for the barrel";
    driver.Frame(30);
    EXPECT_EQ(m->GetMarinesShellsLeft(), 7);
    ASSERT_TRUE(F::FramesUntil(driver, [&] { return m->GetMarinesShellsLeft() == 6; }));
    ASSERT_TRUE(F::FramesUntil(driver, [&] { return m->GetBonusState() == D::MarinesAiming; }));
    EXPECT_EQ(m->GetMarinesShotsFired(), 1);
}

TEST_F(DunvarrowMarinesTest, TheDevelopersInstaSpinPlaysTheGameAtOnceAndPaysItOnce) {
    const uint32_t seed = F::MarinesSeedWithHits(5);
    const int64_t ledger = F::MarinesLedger(F::MarinesFromSeed(seed));
    const int64_t credits = m->GetCredits();
    Open(seed);
    m->ClickNowhere();
    FireAtFirstIntact();
    // Instant play is on for a single frame, after one shell was fired by hand. That frame must
    // settle the other six on their drawn hits and close the game, keeping what the first shell
    // already paid.
    m->SetInstant(true);
    driver.Frame();
    m->SetInstant(false);
    EXPECT_EQ(m->GetBonusState(), 0);
    EXPECT_EQ(m->GetBonusGameTotal(), ledger);
    ASSERT_TRUE(driver.WaitForIdle());
    // Five hits pay 20 + 40 + 60 + 100 + 160 = 380, so the credits end 360 above where they began.
    EXPECT_EQ(m->GetCredits(), credits - F::TotalBet + ledger);
    EXPECT_EQ(F::Record32(m->GetSessionStats(), MarinesBlock), 1);
}

TEST(DunvarrowMarinesMovieTest, WithTheBlastsPlayingEveryShellStillSettlesOnItsDrawnHit) {
    // Declared before the driver, so the movies are set up before the machine starts and, as
    // locals are destroyed in reverse order, go only after it.
    F::ScriptedMovies movies;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<DunvarrowBonusProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 20);
    const uint32_t seed = F::MarinesSeedWithHits(3);
    const F::MarinesDraws draws = F::MarinesFromSeed(seed);
    ASSERT_TRUE(F::OpenBySpin(driver, *m, F::MarinesStops, seed, D::MarinesIntro));
    m->ClickNowhere();
    int64_t running = 0;
    int hits = 0;
    for (int n = 0; n < 7; ++n) {
        // Waits for the barrel to rest, state 0, so that each click fires without first waiting
        // for a turn to finish.
        ASSERT_TRUE(F::FramesUntil(driver, [&] { return m->GetMarinesBarrelState() == 0; }));
        m->ClickAt(m->VehicleCentre(m->FirstIntactVehicle()));
        ASSERT_EQ(m->GetBonusState(), D::MarinesShotUnderWay) << "shell " << n;
        ASSERT_TRUE(F::FramesUntil(driver, [&] {
            return m->GetBonusState() == D::MarinesAiming || m->GetBonusState() == D::MarinesAwardScreen;
        }));
        if (draws.hits[static_cast<size_t>(n)]) running += F::MarinesRung(hits++);
        EXPECT_EQ(m->GetBonusGameTotal(), running) << "shell " << n;
    }
    EXPECT_EQ(m->GetBonusState(), D::MarinesAwardScreen);
    EXPECT_EQ(running, F::MarinesLedger(draws));
}

// Leaving at each step: the shells not yet settled keep their drawn hits, so the whole ledger is paid
// once and recorded as one Marines round.
enum class MarinesStep { TriggerShown, Intro, AimingAfterTwo, ShotUnderWay, PrizeShown, AwardScreen };

class DunvarrowMarinesLeavingTest : public DunvarrowMarinesTest, public ::testing::WithParamInterface<MarinesStep> {};

TEST_P(DunvarrowMarinesLeavingTest, PaysTheDrawnHitsOnceAndRecordsOneRound) {
    const uint32_t seed = F::MarinesSeedWithHits(4);
    const int64_t ledger = F::MarinesLedger(F::MarinesFromSeed(seed));
    const MarinesStep step = GetParam();
    // Open would run on to the intro, past the step wanted here, so the seed and the stops are set
    // by hand and the frames end at the trigger phase.
    if (step == MarinesStep::TriggerShown) {
        // Left while the trigger shows: the game opens and is played at once.
        m->seedAtStart = seed;
        m->QueueStops(F::MarinesStops);
        ASSERT_TRUE(driver.Spin());
        ASSERT_TRUE(F::FramesUntil(driver, [&] { return m->GetPhase() == PhaseBonusGameTriggered; }));
    } else {
        Open(seed);
    }
    // The later steps all lie behind the intro, which takes one click to dismiss.
    if (step != MarinesStep::Intro && step != MarinesStep::TriggerShown) m->ClickNowhere();
    if (step == MarinesStep::AimingAfterTwo || step == MarinesStep::ShotUnderWay || step == MarinesStep::PrizeShown) {
        FireAtFirstIntact();
        FireAtFirstIntact();
    }
    // The third shell is clicked directly, because FireAtFirstIntact would run on past both of
    // these states to the next aim.
    if (step == MarinesStep::ShotUnderWay || step == MarinesStep::PrizeShown) {
        m->ClickAt(m->VehicleCentre(m->FirstIntactVehicle()));
        ASSERT_EQ(m->GetBonusState(), D::MarinesShotUnderWay);
    }
    if (step == MarinesStep::PrizeShown) {
        ASSERT_TRUE(F::FramesUntil(driver, [&] { return m->GetBonusState() == D::MarinesPrizeShown; }));
    }
    if (step == MarinesStep::AwardScreen) {
        for (int n = 0; n < 7; ++n)
            FireAtFirstIntact();
    }
    driver.Leave();

    std::vector<uint8_t> record(D::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(D::GameId, driver.PlayerId(), record.data(), D::StatsRecordSize, false),
              D::StatsRecordSize);
    F::ExpectOneRoundInItsBlockOnly(record.data(), MarinesBlock, ledger);
    // Four hits pay 220, so the balance on disk must rise by 200 credits' worth of cents wherever
    // the game was left. A second payment or a lost shell would show here.
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (ledger - F::TotalBet) * cents);
}

// Each step runs as its own test with a new fixture, so no round carries over into the next one's
// record or balance.
INSTANTIATE_TEST_SUITE_P(Steps, DunvarrowMarinesLeavingTest,
                         ::testing::Values(MarinesStep::TriggerShown, MarinesStep::Intro, MarinesStep::AimingAfterTwo,
                                           MarinesStep::ShotUnderWay, MarinesStep::PrizeShown,
                                           MarinesStep::AwardScreen));

TEST(DunvarrowMarinesDrawingTest, TheRangeShowsItsVehiclesShellsAndIntroThenOneShellFewer) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<DunvarrowBonusProbe>();
    F::AddBonusImages(driver);
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 20);
    // Any seed serves here, since only the numbers of pictures are checked and not the hits.
    ASSERT_TRUE(F::OpenBySpin(driver, *m, F::MarinesStops, 11, D::MarinesIntro));
    driver.Frame();
    const std::string art = F::BonusArt + "MarinesBonus/";
    EXPECT_EQ(F::QuadsOf(driver, art + "MarineBonusBKG.jpg"), 1);
    EXPECT_EQ(F::QuadsOf(driver, art + "MarinesIntroScreen.png"), 1);
    EXPECT_EQ(F::QuadsOf(driver, art + "TankShell.png"), 7);
    EXPECT_EQ(F::QuadsOf(driver, art + "TankBarrel.png"), 1);
    // Which kinds appear depends on the draw, so the eight pictures are counted together; only
    // their sum of 18 is certain.
    int vehicles = 0;
    for (const char* v : {"JeepL", "JeepR", "LauncherL", "LauncherR", "MortarL", "MortarR", "TankL", "TankR"})
        vehicles += F::QuadsOf(driver, art + v + ".png");
    EXPECT_EQ(vehicles, 18);
    m->ClickNowhere();
    // The counts read the quads of the last drawn frame, so a frame must follow the click before
    // the intro can be seen to have gone.
    driver.Frame();
    EXPECT_EQ(F::QuadsOf(driver, art + "MarinesIntroScreen.png"), 0);
    m->ClickAt(m->VehicleCentre(m->FirstIntactVehicle()));
    ASSERT_TRUE(F::FramesUntil(driver, [&] { return m->GetBonusState() == D::MarinesAiming; }));
    driver.Frame();
    EXPECT_EQ(F::QuadsOf(driver, art + "TankShell.png"), 6);
}

} // namespace dunvarrow_marines_test
