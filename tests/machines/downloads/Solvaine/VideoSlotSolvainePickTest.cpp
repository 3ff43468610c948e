// The Solvaine re-spin pick after every free spin, played through the engine from a trigger spin on
// stops worked by hand (SolvaineProbe.h): paid spins never show it; each free spin ends in it; the
// keep button keeps the result and a click on a reel spins that reel once more for at least 2000 ms
// while the others stay; a re-spin that completes the free-spin landing adds 10 spins, one that finds
// the landing already standing adds nothing more (one landing, one award), and the award's record
// shows once with the spin's wins; the pointer rules of the press and the release; the developer's
// insta-spin keeping every result at once.
#include "machines/downloads/Solvaine/VideoSlotSolvaine.h"

#include "SolvaineProbe.h"
#include "engine/RecordingDrawManager.h"
#include "engine/VarnixUserInputHandler.h"
#include "platform/Clock.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace SolvaineTesting;

namespace {

int64_t LinePays(const std::vector<WinRecord>& wins) {
    int64_t total = 0;
    for (const WinRecord& win : wins)
        if (win.kind == WinKindPayline) total += win.amount;
    return total;
}

TEST(VideoSlotSolvainePickTest, PaidSpinsNeverShowThePickAndEveryFreeSpinEndsInOne) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    SolvaineProbe* m = PlayTriggerSpin(driver, {FreeLanding});
    ASSERT_NE(m, nullptr);
    // The trigger spin (a paid spin) shows no pick, up to the first free spin.
    ASSERT_TRUE(FramesUntil(driver, [&] {
        EXPECT_EQ(m->GetPickState(), VideoSlotSolvaine::PickIdle);
        EXPECT_NE(m->GetScreen(), ScreenInGameBonus);
        return m->IsInFreeSpins() && m->GetPhase() == PhaseSpinning;
    }));
    EXPECT_EQ(m->GetFreeSpinsLeft(), 9);
    ASSERT_TRUE(UntilPick(driver, *m));
    EXPECT_EQ(m->GetScreen(), ScreenInGameBonus);
    EXPECT_TRUE(m->GetWins().empty()) << "the spin waits for the pick";
    EXPECT_EQ(m->GetFreeSpinsLeft(), 19) << "the landing at the reels' stop";
    ASSERT_NE(m->GetPickInput(), nullptr);
    EXPECT_TRUE(m->GetPickInput()->IsInputEnabled());
    EXPECT_EQ(m->GetPickInput()->GetName(), "OnReelsSpecialInputPanel");
    EXPECT_EQ(m->GetInGameBonusTriggerTime(), 0);

    // Keep: the spin is evaluated as it stopped, the award's record with it once.
    m->PointAtKeep();
    m->Click();
    EXPECT_EQ(m->GetPickState(), VideoSlotSolvaine::PickIdle);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    EXPECT_FALSE(m->GetPickInput()->IsInputEnabled());
    EXPECT_EQ(LinePays(m->GetWins()), FreeLandingPays);
    EXPECT_EQ(ExtraSpinRecords(m->GetWins()), 1);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 19);

    // The next free spin (a quiet one) ends in a pick as well.
    ASSERT_TRUE(UntilPick(driver, *m));
    EXPECT_EQ(m->SpinsPrepared(), 3);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 18);
    m->PointAtKeep();
    m->Click();
    EXPECT_TRUE(m->GetWins().empty());
}

// A click on reel 5 of Partial re-spins it onto stop 3 (the developer's stop): it turns at least 2000 ms
// while reels 1 to 4 stay as they stopped; the landing it completes adds 10 spins and shows its record.
TEST(VideoSlotSolvainePickTest, ARespunReelTurnsAtLeastTwoSecondsAndItsLandingAddsTenSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    SolvaineProbe* m = PlayTriggerSpin(driver, {Partial});
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(UntilPick(driver, *m));
    EXPECT_EQ(m->GetFreeSpinsLeft(), 9) << "two of three: nothing at the reels' stop";
    EXPECT_EQ(m->GetReelStopDelay(4), 2000);
    const Window before = m->GetWindow();
    m->LandNextSpinsOn({3, 0, 3, 0, 3});
    m->ClearOwnSounds();
    m->PointAtCell(4, 2);
    m->Click();
    EXPECT_EQ(m->GetPickState(), VideoSlotSolvaine::PickRespinning);
    EXPECT_EQ(m->GetRespinReel(), 4);
    EXPECT_EQ(m->GetOwnSoundsPlayed(), (std::vector<std::string>{"SolvaineBonusReelPick.ogg"}));
    const uint32_t start = timeGetTime();
    uint32_t stopped = 0;
    ASSERT_TRUE(FramesUntil(driver, [&] {
        for (int reel = 0; reel < 4; ++reel) {
            EXPECT_EQ(m->GetReel(reel).motion, ReelIdle);
            for (int row = 0; row < 3; ++row)
                EXPECT_EQ(m->GetWindow()[row][reel], before[row][reel]);
        }
        if (m->GetReel(4).motion == ReelBounceDownward && stopped == 0) stopped = timeGetTime();
        return m->GetPickState() == VideoSlotSolvaine::PickIdle;
    }));
    ASSERT_NE(stopped, 0u);
    EXPECT_GE(stopped - start, 2000u);
    EXPECT_EQ(m->GetWindow()[0], (Stops{9, 0, 9, 0, 9}));
    EXPECT_EQ(m->GetFreeSpinsLeft(), 19) << "the landing the re-spin completed";
    EXPECT_EQ(ExtraSpinRecords(m->GetWins()), 1);
    EXPECT_EQ(LinePays(m->GetWins()), 0);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    // The landing sound of reel 5 plays as the re-spun reel lands after reels 1 and 3.
    EXPECT_NE(std::find_if(m->GetOwnSoundsPlayed().begin(), m->GetOwnSoundsPlayed().end(),
                           [](const std::string& s) { return s.rfind("SolvaineBonusTrig", 0) == 0; }),
              m->GetOwnSoundsPlayed().end());
}

// FreeLanding's landing is awarded at the reels' stop; re-spinning reel 2 (or reel 5, back onto the
// landing) adds nothing more, and the first award's record shows once with the spin's wins.
TEST(VideoSlotSolvainePickTest, ALandingThatStoodBeforeTheRespinIsAwardedOnce) {
    for (int reel : {1, 4}) {
        SCOPED_TRACE(reel);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        SolvaineProbe* m = PlayTriggerSpin(driver, {FreeLanding});
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(UntilPick(driver, *m));
        EXPECT_EQ(m->GetFreeSpinsLeft(), 19);
        m->LandNextSpinsOn(FreeLanding);
        m->PointAtCell(reel, 1);
        m->Click();
        ASSERT_EQ(m->GetPickState(), VideoSlotSolvaine::PickRespinning);
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetPickState() == VideoSlotSolvaine::PickIdle; }));
        EXPECT_EQ(m->GetFreeSpinsLeft(), 19);
        EXPECT_EQ(ExtraSpinRecords(m->GetWins()), 1);
        EXPECT_EQ(LinePays(m->GetWins()), FreeLandingPays);
    }
}

// Without drawing (the hovered reel is the one pressed): a release counts only over what was pressed.
TEST(VideoSlotSolvainePickTest, AReleaseCountsOnlyOverWhatWasPressed) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    SolvaineProbe* m = PlayTriggerSpin(driver, {Quiet});
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(UntilPick(driver, *m));
    auto waiting = [&] { return m->GetPickState() == VideoSlotSolvaine::PickWaiting; };
    // A release on the keep button without a press on it.
    m->PointAway();
    m->Press();
    m->PointAtKeep();
    m->Release();
    EXPECT_TRUE(waiting());
    // A press on reel 2 and a release on the keep button or on reel 4.
    m->PointAtCell(1, 2);
    m->Press();
    EXPECT_EQ(m->GetHoveredReel(), 1);
    m->PointAtKeep();
    m->Release();
    EXPECT_TRUE(waiting());
    m->PointAtCell(1, 2);
    m->Press();
    m->PointAtCell(3, 2);
    m->Release();
    EXPECT_TRUE(waiting());
    // A press on the keep button and a release on a reel; a release anywhere else.
    m->PointAtKeep();
    m->Press();
    EXPECT_EQ(m->GetHoveredReel(), VideoSlotSolvaine::HoverKeep);
    m->PointAtCell(2, 1);
    m->Release();
    EXPECT_TRUE(waiting());
    m->PointAway();
    m->Click();
    EXPECT_TRUE(waiting());
    // Only now the keep button's press and release keep the result.
    m->PointAtKeep();
    m->Click();
    EXPECT_EQ(m->GetPickState(), VideoSlotSolvaine::PickIdle);
    EXPECT_EQ(m->GetRespinReel(), -1);
}

// Drawn: the drawing keeps the hovered reel up to date, so a release over any reel re-spins that reel
// after a press elsewhere, and a press on the keep button that passed over a reel no longer keeps.
TEST(VideoSlotSolvainePickTest, TheDrawingFollowsThePointerOverTheReels) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    SolvaineProbe* m = PlayTriggerSpin(driver, {Quiet});
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(UntilPick(driver, *m));
    m->ClearOwnSounds();
    m->PointAtKeep();
    m->Press();
    m->PointAtCell(0, 3);
    driver.Frame();
    EXPECT_EQ(m->GetHoveredReel(), 0);
    EXPECT_EQ(m->GetOwnSoundsPlayed(), (std::vector<std::string>{"SolvaineMouseOver.ogg"}));
    driver.Frame();
    EXPECT_EQ(m->GetOwnSoundsPlayed().size(), 1u) << "once as the pointer comes onto the reel";
    m->PointAtKeep();
    driver.Frame();
    m->Release();
    EXPECT_EQ(m->GetPickState(), VideoSlotSolvaine::PickWaiting);
    m->PointAtCell(1, 1);
    m->Press();
    m->PointAtCell(3, 3);
    driver.Frame();
    m->Release();
    EXPECT_EQ(m->GetPickState(), VideoSlotSolvaine::PickRespinning);
    EXPECT_EQ(m->GetRespinReel(), 3);
}

// The pick's layers while it waits: the select-reel text, and the highlight centred on the reel under
// the pointer (none over the keep button or away from the reels); nothing of them once the pick is over.
TEST(VideoSlotSolvainePickTest, ThePickScreenHighlightsTheReelUnderThePointer) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    SolvaineProbe* m = PlayTriggerSpin(driver, {Quiet});
    ASSERT_NE(m, nullptr);
    driver.Draw().AddTexture(m->GetHighlightName(), 130, 390);
    driver.Draw().AddTexture(m->GetSelectTextName(), 600, 24);
    ASSERT_TRUE(UntilPick(driver, *m));
    auto quadsOf = [&](const std::string& name) {
        std::vector<Varnix2DQuad> found;
        for (const Varnix2DQuad& quad : driver.Draw().GetQuads())
            if (quad.textureName == name) found.push_back(quad);
        return found;
    };
    for (int reel = 0; reel < 5; ++reel) {
        SCOPED_TRACE(reel);
        m->PointAtCell(reel, 3);
        driver.Frame();
        const std::vector<Varnix2DQuad> highlight = quadsOf(m->GetHighlightName());
        ASSERT_EQ(highlight.size(), 1u);
        // Device space: x from -1 to 1 left to right; the quad's middle is the reel's highlight position.
        const float middle = (highlight[0].positions[0][0] + highlight[0].positions[2][0]) / 2.0f;
        EXPECT_NEAR((middle + 1.0f) / 2.0f, m->GetHighlightPosition(reel).x, 0.002f);
        EXPECT_EQ(quadsOf(m->GetSelectTextName()).size(), 1u);
    }
    m->PointAtKeep();
    driver.Frame();
    EXPECT_TRUE(quadsOf(m->GetHighlightName()).empty());
    EXPECT_EQ(quadsOf(m->GetSelectTextName()).size(), 1u);
    m->PointAway();
    driver.Frame();
    EXPECT_TRUE(quadsOf(m->GetHighlightName()).empty());
    m->PointAtKeep();
    m->Click();
    driver.Frame();
    EXPECT_TRUE(quadsOf(m->GetSelectTextName()).empty());
}

// Under the developer's insta-spin every pick keeps its result at once: the round plays out by itself
// (the insta-spin draws its own stops), each free spin's pick opened and kept, no reel re-spun, and the
// round paid once.
TEST(VideoSlotSolvainePickTest, TheInstaSpinKeepsEveryResultAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    SolvaineProbe* m = PlayTriggerSpin(driver, {});
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->IsInFreeSpins(); }));
    m->SetInstant(true);
    ASSERT_TRUE(FramesUntil(driver, [&] { return !m->IsInFreeSpins(); }));
    m->SetInstant(false);
    ASSERT_TRUE(driver.WaitForIdle());
    const std::vector<std::string>& log = driver.LogLines();
    const auto count = [&](const std::string& prefix) {
        return std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    };
    const auto picks = count("Dev Mode: Solvaine re-spin pick opened");
    EXPECT_EQ(picks, m->SpinsPrepared() - 1) << "one pick a free spin";
    EXPECT_EQ(count("Dev Mode: Solvaine result kept"), picks);
    EXPECT_EQ(picks, 10 + 10 * count("Dev Mode: Solvaine extra spins awarded: 10"));
    EXPECT_EQ(count("Dev Mode: Solvaine reel "), 0);
    EXPECT_EQ(count("Dev Mode: Solvaine free spins paid "), 1);
    EXPECT_EQ(m->GetPickState(), VideoSlotSolvaine::PickIdle);
}

} // namespace
