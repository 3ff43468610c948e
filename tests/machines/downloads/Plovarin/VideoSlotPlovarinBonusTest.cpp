// The Plovarin spot-the-difference bonus, seeded: the pictures and differences drawn in their order,
// ten rounds on ten pictures, the prizes by round (round 4 at a total bet of 20 pays 100 a find, the
// tenth round's advance difference 1000 total bets), misses and finds found again, the countdown
// that costs a pick, the win that grows only as labels land, and the last pick's prize landing
// before the bonus ends.
#include "machines/downloads/Plovarin/VideoSlotPlovarin.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Plovarin/PlovarinBonusPlay.h"
#include "tests/machines/downloads/Plovarin/PlovarinProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

namespace T = VideoSlotPlovarinTables;
using P = VideoSlotPlovarin;
using namespace PlovarinTesting;

int CountSound(const PlovarinProbe& m, int sample) {
    const std::vector<int>& played = m.GetOwnSoundsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), sample));
}

struct Machine {
    HeadlessMachineDriver driver{HeadlessOptions::Undrawn()};
    PlovarinProbe* m = nullptr;
    Machine() {
        m = driver.Start<PlovarinProbe>();
        EXPECT_TRUE(driver.Load());
        EXPECT_TRUE(driver.Insert("50"));
    }
};

} // namespace

// Picture: draws mod 15 until one not used in this bonus; five differences: draws mod 10 until a new
// one, five times; the advance difference: draws mod 10 until an active one. Worked with the standard
// library's MT19937 on the same seed, three rounds running.
TEST(VideoSlotPlovarinBonusTest, PicturesAndDifferencesAreDrawnInTheirOrder) {
    for (uint32_t seed : {7u, 119u, 20261217u}) {
        SCOPED_TRACE(seed);
        Machine x;
        PlovarinProbe& m = *x.m;
        m.SetWindow(Quiet);
        m.SetBetAndLines(1, 20);
        std::mt19937 reference(seed);
        SeedRandom(seed);
        m.EnterBonus();
        m.Tick();
        m.Release();
        std::set<int> used;
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(round);
            uint32_t c = reference() % 15;
            while (used.count(static_cast<int>(c)))
                c = reference() % 15;
            used.insert(static_cast<int>(c));
            bool active[10] = {};
            for (int n = 0; n < 5; ++n) {
                uint32_t k = reference() % 10;
                while (active[k])
                    k = reference() % 10;
                active[k] = true;
            }
            uint32_t advance = reference() % 10;
            while (!active[advance])
                advance = reference() % 10;
            EXPECT_EQ(m.GetPictureIndex(), static_cast<int>(c));
            std::vector<std::string> files = {"../../Slots/Downloads/Downloads08/Plovarin/Gfx/Bonus/DiffPics/Pic" +
                                              std::to_string(c + 1) + ".jpg"};
            for (int k = 0; k < 10; ++k) {
                EXPECT_EQ(m.IsActiveDifference(k), active[k]) << k;
                EXPECT_EQ(m.IsAdvanceDifference(k), static_cast<uint32_t>(k) == advance) << k;
                if (active[k])
                    files.push_back("../../Slots/Downloads/Downloads08/Plovarin/Gfx/Bonus/DiffPics/Pic" +
                                    std::to_string(c + 1) + "Diff" + std::to_string(k + 1) + ".jpg");
            }
            EXPECT_EQ(m.RoundPictureFiles(), files) << "the difference images in ascending order";
            FindAndLand(m, m.AdvanceDifference());
            NextRound(m);
        }
    }
}

// Ten rounds, each won by its advance difference with one pick: ten different pictures, and the
// bonus pays 1 + 2 + 3 + 5 + 7 + 10 + 20 + 40 + 100 + 1000 = 1188 total bets, once, with the spin
// that won it ("Bonus Paid:" in its evaluation).
TEST(VideoSlotPlovarinBonusTest, TenRoundsShowTenDifferentPicturesAndPayTheirAdvanceDifferences) {
    Machine x;
    PlovarinProbe& m = *x.m;
    SeedRandom(4242);
    OpenAndStart(m);
    std::set<int> pictures;
    int64_t expected = 0;
    const int64_t multiples[10] = {1, 2, 3, 5, 7, 10, 20, 40, 100, 1000};
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(m.GetRoundIndex(), round);
        pictures.insert(m.GetPictureIndex());
        FindAndLand(m, m.AdvanceDifference());
        expected += multiples[round] * 20;
        EXPECT_EQ(m.GetBonusWin(), expected);
        EXPECT_EQ(m.GetPicksLeft(), 9 - round);
        if (round < 9) NextRound(m);
    }
    EXPECT_EQ(pictures.size(), 10u);
    for (int c = 0; c < 15; ++c)
        EXPECT_EQ(m.IsPictureUsed(c), pictures.count(c) == 1) << c;
    EXPECT_EQ(CountSound(m, P::SampleRight2X), 10);
    EXPECT_EQ(CountSound(m, P::SampleRoundComplete), 9);
    EXPECT_EQ(CountSound(m, P::SampleBonusOver), 1) << "the tenth find used the last pick";
    CloseBonus(m);
    EXPECT_EQ(expected, 23760);
    EXPECT_EQ(m.PendingWin(), expected);
    ASSERT_FALSE(m.GetWins().empty());
    EXPECT_EQ(m.GetWins().back().text, "Bonus Paid:23,760");
    int paid = 0;
    for (const WinRecord& w : m.GetWins())
        paid += w.text.rfind("Bonus Paid:", 0) == 0;
    EXPECT_EQ(paid, 1);
}

// A total bet of 20 in round 4 pays 100 for every find; the win grows only as each label lands.
TEST(VideoSlotPlovarinBonusTest, RoundFourAtATotalBetOfTwentyPaysOneHundredAFindAsItsLabelLands) {
    Machine x;
    PlovarinProbe& m = *x.m;
    SeedRandom(99);
    OpenAndStart(m);
    m.SetRoundIndex(3);
    const std::vector<int> plain = m.PlainDifferences();
    ASSERT_EQ(plain.size(), 4u);
    int64_t win = 0;
    for (int k : plain) {
        m.ClickDifference(k);
        EXPECT_EQ(m.GetBonusWin(), win) << "not at the click";
        bool sawFlying = false;
        for (int f = 0; f < 200 && m.GetBonusWin() == win; ++f) {
            m.Tick();
            for (int n = 0; n < 10; ++n)
                sawFlying = sawFlying || m.GetPrizeLabel(n).flying;
            if (m.GetBonusWin() == win) {
                EXPECT_GT(m.GetLabelsInFlight(), 0);
            }
        }
        EXPECT_TRUE(sawFlying);
        win += 100;
        EXPECT_EQ(m.GetBonusWin(), win) << "once its label has landed";
        m.RunFor(100);
        EXPECT_EQ(m.GetLabelsInFlight(), 0);
    }
    EXPECT_EQ(m.GetFoundCount(), 4);
    EXPECT_EQ(m.GetPicksLeft(), 6);
    EXPECT_EQ(CountSound(m, P::SampleRight), 4);
}

// With picks left, the tenth round's advance difference pays 1000 total bets and ends the bonus with
// the round-complete sound.
TEST(VideoSlotPlovarinBonusTest, TheTenthRoundsAdvancePaysAThousandTotalBetsAndEndsTheBonus) {
    Machine x;
    PlovarinProbe& m = *x.m;
    SeedRandom(5);
    OpenAndStart(m, 2); // a total bet of 40
    m.SetRoundIndex(9);
    FindAndLand(m, m.PlainDifferences()[0]);
    EXPECT_EQ(m.GetBonusWin(), 250 * 40);
    FindAndLand(m, m.AdvanceDifference());
    EXPECT_EQ(m.GetBonusWin(), 250 * 40 + 1000 * 40);
    EXPECT_EQ(m.GetBonusState(), P::BonusFinished);
    EXPECT_EQ(m.GetPicksLeft(), 8);
    EXPECT_EQ(CountSound(m, P::SampleRoundComplete), 1);
    EXPECT_EQ(CountSound(m, P::SampleBonusOver), 0);
    CloseBonus(m);
    EXPECT_EQ(m.PendingWin(), 50000);
}

// With one pick left, the advance difference of round 3 opens no round-complete panel: the bonus ends
// when the pick is over, with the prizes won.
TEST(VideoSlotPlovarinBonusTest, TheLastPickFindingTheAdvanceEndsTheBonusInsteadOfTheRound) {
    Machine x;
    PlovarinProbe& m = *x.m;
    SeedRandom(31);
    OpenAndStart(m);
    m.SetRoundIndex(2);
    m.SetPicksLeft(1);
    FindAndLand(m, m.AdvanceDifference());
    EXPECT_EQ(m.GetBonusState(), P::BonusFinished);
    EXPECT_EQ(CountSound(m, P::SampleRoundComplete), 0);
    EXPECT_EQ(CountSound(m, P::SampleBonusOver), 1);
    EXPECT_EQ(m.GetBonusWin(), 60);
}

// When the last pick finds a difference, the bonus-complete step waits for its label to land, so
// the bonus never ends (nor pays) without that prize.
TEST(VideoSlotPlovarinBonusTest, TheBonusEndsOnlyAfterTheLastPicksPrizeHasLanded) {
    Machine x;
    PlovarinProbe& m = *x.m;
    SeedRandom(77);
    OpenAndStart(m);
    m.SetRoundIndex(5); // 10 total bets a find
    m.SetPicksLeft(1);
    m.ClickDifference(m.PlainDifferences()[0]);
    EXPECT_EQ(m.GetPicksLeft(), 0);
    int frames = 0;
    while (m.GetBonusState() == P::BonusPicking && frames < 400) {
        m.Tick();
        ++frames;
        if (m.GetBonusState() == P::BonusPicking && m.AnyLabelBusy()) {
            // Clicks while it waits change nothing.
            m.Release();
            EXPECT_EQ(m.GetBonusWin(), 0);
        }
    }
    EXPECT_GT(frames, 10) << "the label's flight takes its time";
    EXPECT_EQ(m.GetBonusState(), P::BonusFinished);
    EXPECT_EQ(m.GetBonusWin(), 200) << "the prize is in when the bonus-complete panel shows";
    EXPECT_EQ(m.GetLabelsInFlight(), 0);
    CloseBonus(m);
    EXPECT_EQ(m.PendingWin(), 200);
}

// Letting the countdown run out with 3 picks left leaves 2, plays Wrong, marks no miss and starts the
// countdown again at 10 s; the last five seconds beep once a second.
TEST(VideoSlotPlovarinBonusTest, ACountdownRunningOutCostsAPickAndRestartsAtTenSeconds) {
    Machine x;
    PlovarinProbe& m = *x.m;
    SeedRandom(3);
    OpenAndStart(m);
    m.SetPicksLeft(3);
    m.ClearOwnSounds();
    m.RunFor(9900, 20);
    EXPECT_EQ(m.GetPicksLeft(), 3);
    EXPECT_EQ(CountSound(m, P::SampleSecondBeep), 5) << "at 5, 4, 3, 2 and 1 seconds left";
    m.RunFor(200, 20);
    EXPECT_EQ(m.GetPicksLeft(), 2);
    EXPECT_EQ(CountSound(m, P::SampleSecondBeep), 5);
    EXPECT_EQ(CountSound(m, P::SampleWrong), 1);
    EXPECT_EQ(m.GetMissCount(), 0);
    EXPECT_FALSE(m.IsMissMarkVisible(0));
    EXPECT_FALSE(m.GetRoundTimer().IsExpired());
    EXPECT_GE(m.GetRoundTimer().GetRemainingMs(), 9900u);
    EXPECT_LE(m.GetRoundTimer().GetRemainingMs(), 10000u);
    // Down to the last pick: the countdown costs it, nothing restarts, and the bonus ends.
    m.RunFor(10100, 20);
    EXPECT_EQ(m.GetPicksLeft(), 1);
    m.RunFor(10100, 20);
    EXPECT_EQ(m.GetPicksLeft(), 0);
    m.RunFor(100);
    EXPECT_EQ(m.GetBonusState(), P::BonusFinished);
    EXPECT_EQ(CountSound(m, P::SampleBonusOver), 1);
}

// A miss uses a pick and leaves a fading mark that becomes a cross; a difference that is in the
// picture but not one of the round's five is a miss; a find clicked again costs nothing; a click
// outside both pictures is ignored.
TEST(VideoSlotPlovarinBonusTest, MissesFindsAgainAndClicksOutsideThePictures) {
    Machine x;
    PlovarinProbe& m = *x.m;
    SeedRandom(12);
    OpenAndStart(m);
    m.ClearOwnSounds();
    m.ClickAt(790.0f, 300.0f);
    m.ClickAt(400.0f, 300.0f);
    EXPECT_EQ(m.GetPicksLeft(), 10) << "outside both click areas";
    m.ClickDifference(m.InactiveDifference(), 0);
    EXPECT_EQ(m.GetPicksLeft(), 9);
    EXPECT_EQ(m.GetMissCount(), 1);
    EXPECT_EQ(m.GetLastPickSlot(), 9);
    EXPECT_TRUE(m.IsPickMoviePending(9));
    EXPECT_TRUE(m.IsMissMarkVisible(0));
    EXPECT_EQ(CountSound(m, P::SampleWrong), 1);
    m.RunFor(300);
    EXPECT_TRUE(m.IsMissMarkVisible(0)) << "faded in, then shown a while";
    m.RunFor(600);
    EXPECT_FALSE(m.IsMissMarkVisible(0));
    const int plain = m.PlainDifferences()[0];
    FindAndLand(m, plain, 0);
    EXPECT_EQ(m.GetPicksLeft(), 8);
    EXPECT_EQ(m.GetLastHitSide(), 0);
    EXPECT_EQ(m.GetLastHitDifference(), plain);
    m.ClearOwnSounds();
    m.ClickDifference(plain, 1);
    m.ClickDifference(plain, 0);
    EXPECT_EQ(m.GetPicksLeft(), 8) << "found already";
    EXPECT_TRUE(m.GetOwnSoundsPlayed().empty());
    EXPECT_EQ(m.GetFoundCount(), 1);
    EXPECT_EQ(m.GetBonusWin(), 20);
}

// Picture 10's difference 9 is hit across 145 pixels though its mark is centred on its 45-pixel image.
TEST(VideoSlotPlovarinBonusTest, TheWideDifferenceOfPictureTenIsHitAcrossItsRectangle) {
    Machine x;
    PlovarinProbe& m = *x.m;
    OpenAndStart(m);
    m.SetPicture(9, {0, 2, 4, 6, 8}, 0);
    m.ClickAt(418.0f + 104.0f + 140.0f, 99.0f + 365.0f + 20.0f);
    EXPECT_EQ(m.GetLastHitDifference(), 8);
    EXPECT_EQ(m.GetFoundCount(), 1);
    EXPECT_FLOAT_EQ(m.FoundRightX(0), 418.0f + 104.0f + 22.5f);
    EXPECT_FLOAT_EQ(m.FoundLeftX(0), 29.0f + 126.5f);
}

// Winning a round pauses the countdown; the next round goes on with the time that was left.
TEST(VideoSlotPlovarinBonusTest, TheNextRoundResumesTheCountdownWhereItWasPaused) {
    Machine x;
    PlovarinProbe& m = *x.m;
    SeedRandom(8);
    OpenAndStart(m);
    m.ClickDifference(m.AdvanceDifference());
    m.RunFor(LabelLandMs);
    ASSERT_EQ(m.GetBonusState(), P::BonusRoundWon);
    const uint32_t left = m.GetRoundTimer().GetRemainingMs();
    EXPECT_LT(left, 9900u);
    m.RunFor(2000);
    m.Release();
    ASSERT_EQ(m.GetBonusState(), P::BonusPicking);
    m.Tick();
    EXPECT_NEAR(static_cast<double>(m.GetRoundTimer().GetRemainingMs()), static_cast<double>(left), 40.0);
}

// Clicks of another control, or of another button, do nothing.
TEST(VideoSlotPlovarinBonusTest, OnlyALeftReleaseOnTheBonusPanelCounts) {
    Machine x;
    PlovarinProbe& m = *x.m;
    m.SetWindow(Quiet);
    m.SetBetAndLines(1, 20);
    m.EnterBonus();
    m.Tick();
    m.Release("SomeOtherPanel");
    EXPECT_EQ(m.GetBonusState(), P::BonusAwaitStart);
    GUIEvent pressed;
    pressed.eventCode = GUIEventLeftPressed;
    pressed.controlName = P::BonusInputName;
    VideoSlotPlovarin::BonusInputCallback(&m, pressed);
    EXPECT_EQ(m.GetBonusState(), P::BonusAwaitStart);
    m.Release();
    EXPECT_EQ(m.GetBonusState(), P::BonusPicking);
}
