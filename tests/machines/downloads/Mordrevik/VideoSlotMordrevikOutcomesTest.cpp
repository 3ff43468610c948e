// The developer's outcomes through the keys (key k and B play outcome k + 1) land their features:
// outcome 2 the tripod bonus, outcome 3 the red weed on reel 1 (it grows when a wild shows on the
// random reels), outcome 4 the Mars capsules. And the sounds: the Bonus run's rising landing sounds,
// the weed's and the Mars symbol's, the counter loops never twice in a row, a wild's win sounding the
// wild once.
#include "machines/downloads/Mordrevik/VideoSlotMordrevik.h"

#include "MordrevikProbe.h"
#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <OIS/OISKeyboard.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace MordrevikTesting;

namespace {

using B = VideoSlotMordrevik;

// Keeps the window of the first landing (a capsule respin may change it afterwards).
class FirstLandingProbe : public MordrevikProbe {
public:
    using MordrevikProbe::MordrevikProbe;
    std::vector<Window> landed;
    void OnReelsStopped() override {
        landed.push_back(GetWindow());
        MordrevikProbe::OnReelsStopped();
    }
};

bool Played(const MordrevikProbe& m, int sound) {
    const std::vector<int>& played = m.GetOwnSoundsPlayed();
    return std::find(played.begin(), played.end(), sound) != played.end();
}

} // namespace

TEST(VideoSlotMordrevikOutcomesTest, OutcomeTwoOpensTheTripodBonus) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<MordrevikProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 3000 && m->GetScreen() != ScreenBonusGame; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetScreen(), ScreenBonusGame);
    EXPECT_EQ(m->GetBonusState(), B::TripodInstructions);
    EXPECT_EQ(m->GetBonusSymbolCount(), 3);
    EXPECT_EQ(m->GetBuildings().size(), 12u);
    // The run's landing sounds rose 1, 2, 3 as reels 1 to 3 stopped.
    std::vector<int> rising;
    for (int s : m->GetOwnSoundsPlayed())
        if (s >= B::SoundBonusTrigFirst && s < B::SoundBonusTrigFirst + 5) rising.push_back(s);
    EXPECT_EQ(rising, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(Played(*m, B::SoundBonusMusic));
}

// Outcome 3 shows the red weed on reel 1 (stop 27) and reel 2 from stop 1, neither with a wild; the
// other reels are random. Over a run of seeds the weed grows exactly when a wild shows, and then
// every wild in view sticks (seeds whose random reel 5 shows the Mars symbol too are left out: its
// capsules respin reels).
TEST(VideoSlotMordrevikOutcomesTest, OutcomeThreeLandsTheRedWeedWhichGrowsWithAWildInView) {
    int grown = 0, withoutWild = 0;
    for (uint32_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<FirstLandingProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        SeedRandom(seed);
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_2));
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
        ASSERT_TRUE(driver.WaitForIdle());
        ASSERT_FALSE(m->landed.empty());
        const MordrevikProbe::Window w = m->landed.front();
        EXPECT_EQ(w[0][0], Weed);
        EXPECT_TRUE(Played(*m, B::SoundRedWeedTrig));
        if (w[0][4] == Mars || w[1][4] == Mars || w[2][4] == Mars) continue;
        EXPECT_EQ(m->landed.size(), 1u);
        int wilds = 0;
        for (size_t row = 0; row < 3; ++row)
            for (size_t r = 0; r < 5; ++r) {
                const bool wild = w[row][r] == Wild;
                wilds += wild ? 1 : 0;
                EXPECT_EQ(m->IsSticky(static_cast<int>(r), static_cast<int>(row) + 1), wild) << r << " " << row;
            }
        EXPECT_EQ(Played(*m, B::SoundWeedGrow), wilds > 0);
        grown += wilds > 0 ? 1 : 0;
        withoutWild += wilds > 0 ? 0 : 1;
    }
    EXPECT_GT(grown, 0) << "some seed shows a wild";
    EXPECT_GT(withoutWild, 0) << "some seed shows none";
}

TEST(VideoSlotMordrevikOutcomesTest, OutcomeFourLaunchesTheCapsules) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<MordrevikProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_3));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    bool launched = false;
    for (int i = 0; i < 3000 && !launched; ++i) {
        driver.Frame();
        launched = m->IsMarsActive();
    }
    ASSERT_TRUE(launched);
    EXPECT_EQ(m->GetWindow()[0][4], Mars);
    EXPECT_TRUE(Played(*m, B::SoundMarsTrig));
    EXPECT_TRUE(Played(*m, B::SoundLaunchCapsule));
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_FALSE(m->IsMarsActive()) << "a respin won and ended the capsules";
    EXPECT_TRUE(Played(*m, B::SoundRespin));
}

// A Bonus symbol on reel 2 without one on reel 1 plays no rising sound.
TEST(VideoSlotMordrevikOutcomesTest, NoRisingSoundWithoutTheRunFromReelOne) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<MordrevikProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 20);
    m->QueueStops({0, 3, 3, 0, 0});
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(driver.WaitForIdle());
    ASSERT_EQ(m->GetWindow()[0][1], Bonus);
    for (int s : m->GetOwnSoundsPlayed())
        EXPECT_FALSE(s >= B::SoundBonusTrigFirst && s < B::SoundBonusTrigFirst + 5) << s;
}

// Small wins take the three counter loops, never the same twice in a row; from 25 total bets the
// small jackpot's loop, from 100 the large one's.
TEST(VideoSlotMordrevikOutcomesTest, CounterLoopsNeverRepeatBackToBack) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MordrevikProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    EXPECT_EQ(m->GetLastCounterLoop(), -1);
    int last = -1;
    for (int i = 0; i < 30; ++i) {
        m->SetPendingWin(40);
        m->PlayWinStinger();
        EXPECT_NE(m->GetLastCounterLoop(), last);
        last = m->GetLastCounterLoop();
        EXPECT_EQ(m->GetCounterLoopName(), "../../Slots/Downloads/Downloads09/Mordrevik/Sounds/MordrevikCounterLoop" +
                                               std::to_string(last + 1) + ".ogg");
    }
    m->SetPendingWin(25 * 20);
    m->PlayWinStinger();
    EXPECT_EQ(m->GetCounterLoopName(), "../../Slots/Downloads/Downloads09/Mordrevik/Sounds/MordrevikSmallJackLoop.ogg");
    m->SetPendingWin(100 * 20);
    m->PlayWinStinger();
    EXPECT_EQ(m->GetCounterLoopName(), "../../Slots/Downloads/Downloads09/Mordrevik/Sounds/MordrevikLargeJackLoop.ogg");
}

// A line of wilds sounds the wild and takes the separate wild sound away; a Skeleton line its own.
TEST(VideoSlotMordrevikOutcomesTest, AWildsWinSoundsTheWildOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MordrevikProbe>();
    m->SetBetAndLines(1, 20);
    m->SetWindow({{{Woman, Eye, Woman, Eye, Woman}, {Wild, Wild, Wild, Eye, Woman}, {Eye, Woman, Eye, Woman, Eye}}});
    m->RunEvaluation();
    m->SetWildWinFlag();
    EXPECT_EQ(m->GetWinSoundName(), "../../Slots/Downloads/Downloads09/Mordrevik/Sounds/MordrevikWild.ogg");
    EXPECT_FALSE(m->WildWinFlag());
    m->SetWindow(
        {{{Woman, Eye, Woman, Eye, Woman}, {Skeleton, Skeleton, Skeleton, Eye, Woman}, {Eye, Woman, Eye, Woman, Eye}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), "../../Slots/Downloads/Downloads09/Mordrevik/Sounds/MordrevikSkeleton.ogg");
}
