// The Quavenor machine's own sounds, heard through the test sound device with every sound of its manifest
// on disk: the reel-stop anticipation (a rising bonus sound for each reel that carries a Bonus run on a
// played line from reel 1, else the in-game trigger's sound on reel 5), the crowd swells of the bonus
// round's attacks, and the announcer's reminder after 35 s of silence while the player is to choose.
#include "machines/downloads/Quavenor/VideoSlotQuavenor.h"

#include "engine/VarnixSample.h"
#include "platform/Clock.h"
#include "platform/TestSoundDevice.h"
#include "support/HeadlessMachineDriver.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Quavenor/QuavenorProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace QuavenorTesting;
using Q = VideoSlotQuavenor;

namespace {

// How often the machine's own sample has been started from its beginning.
int Starts(HeadlessMachineDriver& driver, QuavenorProbe& m, int sample) {
    VarnixSample* own = m.OwnSample(sample);
    if (!own || !driver.Sound()) return 0;
    const Platform::TestSoundDevice::Voice* voice = driver.Sound()->FindVoice(own->GetStream());
    return voice ? voice->startCount : 0;
}

struct ReelStopCase {
    const char* name;
    FiveReelVideoProbe<VideoSlotQuavenor>::Stops stops;
    int lines;
    // The samples started as the reels stop, in order: 0..4 the five bonus sounds, 5 the in-game one.
    std::vector<int> heard;
};

void PrintTo(const ReelStopCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class QuavenorReelStopSoundsTest : public ::testing::TestWithParam<ReelStopCase> {};

// Real World strips; a reel on stop t shows stops t, t + 1, t + 2. Bonus lies at stop 6 of reels 1 to 5
// (also stop 1 of reel 5), the InGameTrigger at stop 52 of reel 5 only. Line 1 is the middle row, line 3
// the bottom row.
TEST_P(QuavenorReelStopSoundsTest, TheBonusSoundsRiseWithTheRunAndReelFiveSoundsTheTrigger) {
    const ReelStopCase& c = GetParam();
    HeadlessMachineDriver::Options options = WithQuavenorSounds();
    options.developerMode = true; // the queued stops
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<QuavenorProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, c.lines);
    m->QueueStops(c.stops);
    int before[6];
    for (int s = 0; s < 6; ++s)
        before[s] = Starts(driver, *m, s);
    ASSERT_TRUE(driver.Spin());
    std::vector<int> heard;
    for (int i = 0; i < 2000 && m->Phase() == PhaseSpinning; ++i) {
        driver.Frame();
        for (int s = 0; s < 6; ++s) {
            const int now = Starts(driver, *m, s);
            for (; before[s] < now; ++before[s])
                heard.push_back(s);
        }
    }
    ASSERT_NE(m->Phase(), PhaseSpinning);
    EXPECT_EQ(heard, c.heard);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, QuavenorReelStopSoundsTest,
    ::testing::Values(
        // Bonus in row 2 of every reel: the five sounds in turn.
        ReelStopCase{"RunOfFive", {5, 5, 5, 5, 5}, 1, {0, 1, 2, 3, 4}},
        // Bonus in row 2 of reels 1 to 3 and of reel 5: the run stops at reel 3, reel 5's Bonus is silent.
        ReelStopCase{"RunOfThree", {5, 5, 5, 0, 0}, 1, {0, 1, 2}},
        // Reel 3 breaks the run: reel 4's and reel 5's Bonus are silent.
        ReelStopCase{"BrokenOnReelThree", {5, 5, 0, 5, 0}, 1, {0, 1}},
        // Bonus in row 3 of reels 1 to 3: silent while only line 1 plays, heard with line 3.
        ReelStopCase{"RunOnAnUnplayedLine", {4, 4, 4, 0, 2}, 1, {}},
        ReelStopCase{"RunOnLineThree", {4, 4, 4, 0, 2}, 3, {0, 1, 2}},
        // A run to reel 4, then the InGameTrigger in row 1 of reel 5.
        ReelStopCase{"RunThenTheInGameTrigger", {5, 5, 5, 5, 52}, 1, {0, 1, 2, 3, 5}},
        ReelStopCase{"TheInGameTriggerAlone", {1, 10, 1, 0, 52}, 15, {5}}));

// An attack of n hits: the crowd swells (swell 1) as it starts; after the 3rd hit of an attack still going
// on, swell 1 again; after the 4th, swell 2; the player's knockout blow ends on swell 3. Attacks of 2 or 3
// hits are over at their last hit and swell no more.
TEST(VideoSlotQuavenorSoundsTest, TheCrowdSwellsWithTheHitsOfAnAttack) {
    const struct {
        bool player;
        int hits;
        int knockout;
        int swells[3];
    } attacks[] = {{true, 2, 0, {1, 0, 0}},  {true, 3, 0, {1, 0, 0}},  {true, 4, 0, {2, 0, 0}},
                   {true, 5, 0, {2, 1, 0}},  {false, 3, 0, {1, 0, 0}}, {false, 4, 0, {2, 0, 0}},
                   {false, 5, 0, {2, 1, 0}}, {true, 2, 1, {1, 0, 1}},  {true, 5, 1, {2, 1, 1}}};
    for (const auto& a : attacks) {
        SCOPED_TRACE(std::string(a.player ? "player " : "opponent ") + std::to_string(a.hits) +
                     (a.knockout ? " knockout" : ""));
        HeadlessMachineDriver driver(WithQuavenorSounds());
        auto* m = driver.Start<QuavenorProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(1, 1);
        m->ShowStops({5, 5, 5, 0, 0});
        m->EnterBonusRound();
        if (a.knockout) m->SetHealth(false, 10 * a.hits);
        int before[3];
        for (int s = 0; s < 3; ++s)
            before[s] = Starts(driver, *m, Q::SampleCrowdSwellFirst + s);
        m->SetFeatureState(Q::BonusRoundCloud);
        m->SetFirstAttack(false);
        m->SetCloudX(200.0f);
        m->SetTurn(a.player ? 0 : 1);
        if (a.player)
            m->SetPlayerMove(T::ChickenChoker);
        else
            m->SetOpponentMove(T::ChickenChoker);
        m->SetHitCount(T::ChickenChoker, a.hits);
        m->SetPerHitPrize(T::ChickenChoker, 6);
        const int32_t attacking = a.player ? Q::BonusRoundPlayerAttacks : Q::BonusRoundOpponentAttacks;
        driver.Frame();
        ASSERT_EQ(m->GetFeatureState(), attacking);
        for (int i = 0; i < 5000 && m->GetFeatureState() == attacking; ++i)
            driver.Frame();
        ASSERT_NE(m->GetFeatureState(), attacking);
        if (a.knockout) {
            ASSERT_EQ(m->GetFeatureState(), Q::BonusRoundFightOver);
        }
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(Starts(driver, *m, Q::SampleCrowdSwellFirst + s) - before[s], a.swells[s]) << "swell " << s + 1;
    }
}

// While the player is to choose a move, the announcer says "select a move" again once it has been silent
// for more than 35,000 ms; while it speaks the wait starts over.
TEST(VideoSlotQuavenorSoundsTest, TheAnnouncerRemindsThePlayerAfterThirtyFiveSecondsOfSilence) {
    HeadlessMachineDriver driver(WithQuavenorSounds());
    auto* m = driver.Start<QuavenorProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 1);
    m->ShowStops({5, 5, 5, 0, 0});
    m->EnterBonusRound();
    ASSERT_EQ(m->GetLastAnnouncerLine(), 15) << "the welcome";
    m->SetFeatureState(Q::BonusRoundPlayerChooses);
    VarnixSample* announcer = m->OwnSample(Q::SampleAnnouncer);
    ASSERT_NE(announcer, nullptr);
    ASSERT_TRUE(announcer->IsPlaying());
    // Still speaking a minute on: no reminder.
    Platform::AdvanceTestClock(60000);
    m->UpdateBonusGameScreen();
    EXPECT_EQ(m->GetLastAnnouncerLine(), 15);
    // The welcome ends right after that update, the last that heard it: the silence counts from there.
    driver.Sound()->FinishVoice(announcer->GetStream());
    ASSERT_FALSE(announcer->IsPlaying());
    Platform::AdvanceTestClock(35000);
    m->UpdateBonusGameScreen();
    EXPECT_EQ(m->GetLastAnnouncerLine(), 15) << "35,000 ms of silence";
    Platform::AdvanceTestClock(1);
    m->UpdateBonusGameScreen();
    EXPECT_EQ(m->GetLastAnnouncerLine(), 11) << "35,001 ms of silence";
    const Platform::TestSoundDevice::Voice* voice = driver.Sound()->FindVoice(announcer->GetStream());
    ASSERT_NE(voice, nullptr);
    EXPECT_NE(voice->streamPath.find("FightingBonus/Announcer/QuavenorSelectAMove"), std::string::npos)
        << voice->streamPath;
    EXPECT_EQ(voice->startCount, 1);
    EXPECT_EQ(m->GetFeatureState(), Q::BonusRoundPlayerChooses);
}

} // namespace
