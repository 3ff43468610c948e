// The Ravolet machine's tower walk-out and prison-break bonus game: the escapes (one ends a little
// over 1000 ms after its dive, fifteen run the climb fifteen times), the dive's frame-9 wait with a
// movie, a short movie and none, the walker's path, the board (6 collect, 6 keep searching, E
// prisoners, 30 - E credits), a collect before any credit, fifteen prisoners, a v = 3 window's
// credits and sound, the introduction's pan, and "Bonus Paid:" at the spin's evaluation.
#include "machines/downloads/Ravolet/VideoSlotRavolet.h"

#include "platform/MovieDecoder.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/ScriptedMovieDecoder.h"
#include "tests/machines/downloads/Ravolet/RavoletFeatureProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <algorithm>
#include <string>

namespace {

using V = VideoSlotRavolet;
void StartWalkOut(RavoletFeatureProbe& m, int escapes) {
    m.SetBetAndLines(2, 15);
    m.SetWindow(Towers);
    m.SetFeatureKind(V::RavoletTowerBonus);
    m.StartInGameBonusScreen();
    m.SetEscapesDue(escapes);
}

// The bonus game opened as the engine opens it, with E escapes, at 15 lines of 2, its introduction
// played and the first click made.
void StartPicking(HeadlessMachineDriver& driver, RavoletFeatureProbe& m, int escapes) {
    m.SetBetAndLines(2, 15);
    m.SetWindow(Towers);
    m.SetFeatureKind(V::RavoletTowerBonus);
    m.SetEscapesDue(escapes);
    m.OpenBonus();
    m.PointAway();
    for (int i = 0; i < 500 && (m.IsScrollingDown() || m.IsScrollingUp()); ++i)
        driver.Frame();
    m.ClickBoard();
    ASSERT_EQ(m.GetBonusStep(), 14);
}

// Opens a window with a click and waits until the board is back to picking (or the award shows);
// the sound the click played.
std::string Open(HeadlessMachineDriver& driver, RavoletFeatureProbe& m, int index) {
    m.PointAtWindow(index);
    driver.Frame();
    EXPECT_EQ(m.GetSelection(), index);
    m.ClickBoard();
    EXPECT_EQ(m.GetBonusStep(), 15);
    const std::string sound = m.GetFeatureSoundsPlayed().empty() ? "" : m.GetFeatureSoundsPlayed().back();
    for (int i = 0; i < 500 && m.GetBonusStep() == 15; ++i)
        driver.Frame();
    m.PointAway();
    return sound;
}

} // namespace

TEST(VideoSlotRavoletBonusTest, OneEscapeEndsALittleOverASecondAfterItsDive) {
    struct Case {
        const char* name;
        int frames; // the dive movie's; 0: none
        bool waitsForFrameNine;
    };
    const Case cases[] = {{"no movie", 0, false}, {"30 frames", 30, true}, {"5 frames", 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::SetMovieDecoderFactory([&c]() -> std::unique_ptr<Platform::MovieDecoder> {
            return std::make_unique<ScriptedMovieDecoder>(c.frames, 16, 16);
        });
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<RavoletFeatureProbe>();
        if (c.frames > 0) m->OpenDiveMovie();
        StartWalkOut(*m, 1);
        EXPECT_EQ(m->GetEscapesDone(), 0);
        int frame = 0;
        int climbAt = -1, runAt = -1, jumpedAt = -1, endAt = -1;
        int diveFrameBeforeRun = -1, diveFrameAtRun = -1;
        for (; frame < 2000 && m->GetPhase() == PhaseInGameBonus; ++frame) {
            const int diveFrame = m->DiveMovie() ? m->DiveMovie()->GetCurrentFrame() : -1;
            driver.Frame();
            if (climbAt < 0 && m->GetBonusStep() == 9) climbAt = frame;
            if (runAt < 0 && m->GetBonusStep() == 10) {
                runAt = frame;
                diveFrameBeforeRun = diveFrame;
                diveFrameAtRun = m->DiveMovie() ? m->DiveMovie()->GetCurrentFrame() : -1;
            }
            if (jumpedAt < 0 && m->GetBonusStep() == 12) jumpedAt = frame;
        }
        endAt = frame - 1;
        ASSERT_GE(climbAt, 0);
        ASSERT_GE(runAt, 0);
        ASSERT_GE(jumpedAt, 0);
        if (c.waitsForFrameNine) {
            // The run starts on the update that finds the dive at its frame 9, not before.
            EXPECT_EQ(diveFrameBeforeRun, 9);
            EXPECT_GE(diveFrameAtRun, 9);
            EXPECT_GT(runAt - climbAt, 10);
        } else {
            EXPECT_LE(runAt - climbAt, 1) << "nothing to wait for";
        }
        const uint32_t afterDive = static_cast<uint32_t>(endAt - jumpedAt) * FrameMs;
        EXPECT_GT(afterDive, 1000u);
        EXPECT_LE(afterDive, 1000u + 2 * FrameMs);
        EXPECT_EQ(m->GetEscapesDone(), 1);
        EXPECT_EQ(m->GetPhase(), PhaseBonusGame) << "the bonus game follows at once";
        EXPECT_EQ(m->GetScreen(), ScreenBonusGame);
        EXPECT_EQ(m->GetBonusStep(), 13);
        driver.Leave();
    }
    Platform::SetMovieDecoderFactory(nullptr);
}

TEST(VideoSlotRavoletBonusTest, FifteenEscapesClimbFifteenTimesAndFillTheBoard) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RavoletFeatureProbe>();
    StartWalkOut(*m, 15);
    int climbs = 0;
    int shovels = 0;
    int step = m->GetBonusStep();
    for (int i = 0; i < 5000 && m->GetPhase() == PhaseInGameBonus; ++i) {
        driver.Frame();
        if (m->GetBonusStep() == 9 && step != 9) ++climbs;
        if (m->GetBonusStep() == 8 && step != 8 && m->GetFeatureSoundsPlayed().back() == "RavoletThrowShovel.ogg")
            ++shovels;
        step = m->GetBonusStep();
    }
    EXPECT_EQ(shovels, 1);
    EXPECT_EQ(climbs, 15);
    EXPECT_EQ(m->GetEscapesDone(), 15);
    ASSERT_EQ(m->GetPhase(), PhaseBonusGame);
    int prisoners = 0;
    for (int i = 0; i < 42; ++i)
        if (m->GetBoardWindow(i).prizeKind == V::RavoletPrizePrisoner) ++prisoners;
    EXPECT_EQ(prisoners, 15);
}

TEST(VideoSlotRavoletBonusTest, ThePrisonersRunFromTheUpperTowerBToLeftOfTheUpperTowerC) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RavoletFeatureProbe>();
    m->SetWindow({{{TA, 1, TB, 3, 4}, {0, 5, TB, 7, TC}, {TA, 1, 2, 3, TC}}});
    m->StartTowerWalk();
    const VideoSlotLayout& layout = m->GetLayout();
    EXPECT_EQ(m->GetTowerARow(), 3) << "beside the lower tower A";
    const V::RavoletWalker& w = m->GetTowerWalker();
    EXPECT_EQ(w.startX, layout.cellCentres[2][1].x);
    EXPECT_EQ(w.startY, layout.cellCentres[2][1].y);
    EXPECT_EQ(w.endX, layout.cellCentres[4][2].x - 35.0f / 1024.0f);
    EXPECT_EQ(w.endY, layout.cellCentres[4][2].y);
    EXPECT_EQ(w.duration, 750u);
}

TEST(VideoSlotRavoletBonusTest, TheBoardHoldsSixCollectSixKeepSearchingAndTheEscapes) {
    for (int escapes : {1, 7, 15}) {
        SCOPED_TRACE(escapes);
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
        options.seed = 1400u + static_cast<uint32_t>(escapes);
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<RavoletFeatureProbe>();
        m->SetBetAndLines(2, 15);
        m->SetFeatureKind(V::RavoletTowerBonus);
        m->SetEscapesDue(escapes);
        m->OpenBonus();
        int counts[4] = {};
        for (int i = 0; i < 42; ++i) {
            const V::RavoletWindow& w = m->GetBoardWindow(i);
            ++counts[w.prizeKind];
            EXPECT_FALSE(w.opened);
            EXPECT_EQ(w.building, i / 14);
            if (w.prizeKind == V::RavoletPrizeCredits) {
                EXPECT_EQ(w.prize % 30, 0);
                EXPECT_TRUE(w.prize >= 30 && w.prize <= 150) << w.prize;
                EXPECT_LE(w.picture, 3);
            } else if (w.prizeKind == V::RavoletPrizePrisoner) {
                EXPECT_EQ(w.prize, 1);
                EXPECT_EQ(w.picture, 4);
            } else {
                EXPECT_EQ(w.prize, 0);
                EXPECT_EQ(w.picture, 5);
            }
        }
        EXPECT_EQ(counts[V::RavoletPrizeCollect], 6);
        EXPECT_EQ(counts[V::RavoletPrizeKeepSearching], 6);
        EXPECT_EQ(counts[V::RavoletPrizePrisoner], escapes);
        EXPECT_EQ(counts[V::RavoletPrizeCredits], 30 - escapes);
        EXPECT_EQ(m->GetBoardWindow(35).x, 0.125f);
        EXPECT_EQ(m->GetBoardWindow(35).y, 1.0f / 6.0f);
        EXPECT_EQ(m->GetBoardWindow(13).x, 0.875f);
        EXPECT_EQ(m->GetBoardWindow(13).y, 11.0f / 6.0f);
    }
}

// A collect before any credit: the total bet (30) times the multiplier. "Bonus Paid:" goes into the
// win list when the spin is evaluated after the bonus, once, and the round into the bonus block.
TEST(VideoSlotRavoletBonusTest, ACollectBeforeAnyCreditPaysTheTotalBetOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RavoletFeatureProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    StartPicking(driver, *m, 1);
    m->SetWindowPrize(3, V::RavoletPrizeCollect, 0);
    EXPECT_EQ(Open(driver, *m, 3), "Bonus/Pickem/RavoletCollect.ogg");
    ASSERT_EQ(m->GetBonusStep(), 26);
    EXPECT_EQ(m->GetCreditsFound(), 30);
    EXPECT_EQ(m->GetMultiplier(), 1);
    EXPECT_EQ(m->GetBoardTotal(), 30);
    EXPECT_TRUE(m->GetWins().empty()) << "nothing is listed before the spin is evaluated";
    m->ClickBoard();
    EXPECT_EQ(m->GetBonusGameTotal(), 30);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    int records = 0;
    for (const WinRecord& w : m->GetWins())
        if (w.text == "Bonus Paid:30") ++records;
    EXPECT_EQ(records, 1);
    EXPECT_FALSE(m->IsFeatureWinOwed());
    const std::vector<uint8_t> session = m->SessionBytes();
    EXPECT_EQ(LittleEndian::Get32(session, 88), 1u);
    EXPECT_EQ(LittleEndian::Get64(session, 104), 30u);
    EXPECT_EQ(LittleEndian::Get32(session, 112), 0u);
}

TEST(VideoSlotRavoletBonusTest, FifteenPrisonersMakeTheMultiplierSixteen) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RavoletFeatureProbe>();
    StartPicking(driver, *m, 15);
    // Fourteen prisoners in view at the introduction's scroll, the fifteenth lower down.
    const int inView[] = {0, 1, 2, 3, 4, 5, 6, 28, 29, 30, 31, 32, 33, 34};
    for (int i : inView)
        m->SetWindowPrize(i, V::RavoletPrizePrisoner, 1);
    m->SetWindowPrize(21, V::RavoletPrizePrisoner, 1);
    m->SetWindowPrize(22, V::RavoletPrizeCollect, 0);
    for (int i : inView) {
        EXPECT_EQ(Open(driver, *m, i), "Bonus/Pickem/RavoletFindMult.ogg");
        ASSERT_EQ(m->GetBonusStep(), 14);
    }
    EXPECT_EQ(m->GetMultiplier(), 15);
    m->SetScroll(1.0f);
    EXPECT_EQ(Open(driver, *m, 21), "Bonus/Pickem/RavoletFindMult.ogg");
    EXPECT_EQ(m->GetMultiplier(), 16);
    EXPECT_EQ(Open(driver, *m, 22), "Bonus/Pickem/RavoletCollect.ogg");
    ASSERT_EQ(m->GetBonusStep(), 26);
    EXPECT_EQ(m->GetBoardTotal(), 30 * 16);
}

// 15 lines at 2: a v = 3 window of the placed board holds 90 credits and sounds the second credit
// sound; its credits count once the window has shown them for 2000 ms.
TEST(VideoSlotRavoletBonusTest, AThreeTimesWindowHoldsNinetyAndSoundsTheSecondCreditSound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RavoletFeatureProbe>();
    StartPicking(driver, *m, 4);
    int window = -1;
    for (int i = 0; i < 42 && window < 0; ++i)
        if (m->GetBoardWindow(i).prizeKind == V::RavoletPrizeCredits && m->GetBoardWindow(i).prize == 90) window = i;
    ASSERT_GE(window, 0);
    m->SetScroll(std::clamp(m->GetBoardWindow(window).y - 0.5f, 0.0f, 1.0f));
    m->PointAtWindow(window);
    driver.Frame();
    m->ClickBoard();
    ASSERT_EQ(m->GetBonusStep(), 15);
    EXPECT_EQ(m->GetFeatureSoundsPlayed().back(), "Bonus/Pickem/RavoletCredits2.ogg");
    EXPECT_EQ(m->CreditSoundFor(60), 1);
    EXPECT_EQ(m->CreditSoundFor(61), 2);
    EXPECT_EQ(m->CreditSoundFor(121), 3);
    driver.Frame(1900 / 16);
    EXPECT_EQ(m->GetCreditsFound(), 0);
    driver.Frame(10);
    EXPECT_EQ(m->GetBonusStep(), 14);
    EXPECT_EQ(m->GetCreditsFound(), 90);
    EXPECT_TRUE(m->GetBoardWindow(window).opened);
}

TEST(VideoSlotRavoletBonusTest, AClickDuringTheIntroductionsPanDoesNothing) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RavoletFeatureProbe>();
    m->SetBetAndLines(2, 15);
    m->SetFeatureKind(V::RavoletTowerBonus);
    m->SetEscapesDue(3);
    m->OpenBonus();
    m->PointAway();
    driver.Frame(10);
    m->ClickBoard();
    EXPECT_EQ(m->GetBonusStep(), 13);
    // Down the whole height in 1000 ms, back up to 0.33 in 670 ms.
    driver.Frame(1000 / 16);
    EXPECT_TRUE(m->IsScrollingUp());
    driver.Frame(700 / 16 + 2);
    EXPECT_FALSE(m->IsScrollingUp());
    EXPECT_FLOAT_EQ(m->GetScroll(), 0.33f);
    m->ClickBoard();
    EXPECT_EQ(m->GetBonusStep(), 14);
    EXPECT_EQ(m->GetSelection(), -1);
    for (int i = 0; i < 42; ++i)
        EXPECT_FALSE(m->GetBoardWindow(i).opened);
}
