// The Quarrowen free spins: the light multiplier of line and scatter wins (worked out here from the
// marks and lighthouses set by hand), broken lighthouses, the respin choice and its trigger, a
// respun spin whose scatters add their spins again, the light choice through the input, and the
// multiplier pops drawn over the reels.
#include "machines/edition/Quarrowen/VideoSlotQuarrowen.h"

#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"
#include "support/StandInManifestPaths.h"
#include "machines/edition/Quarrowen/QuarrowenProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace QuarrowenTesting;

namespace {

using Q = VideoSlotQuarrowen;

// A machine in free spins at 1 credit on 20 lines, the reels on stop 0 (row 1 shows stop 1).
QuarrowenProbe* StartInFreeSpins(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<QuarrowenProbe>();
    if (!driver.Load()) return nullptr;
    m->SetBetAndLines(1, 20);
    m->ShowStops({1, 1, 1, 1, 1});
    m->SetInFreeSpins(true);
    return m;
}

} // namespace

// Line 1 runs along row 2. Five Boats there on dark stops, every lighthouse OFF: 1 + 5 = 6 times.
TEST(VideoSlotQuarrowenLightsTest, AllLighthousesOffAndFiveOfAKindOnDarkStopsMultiplySix) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = StartInFreeSpins(driver);
    ASSERT_NE(m, nullptr);
    const int line = 0;
    const Payline& payline = m->GetPaylines()[line];
    for (int r = 0; r < 5; ++r) {
        m->SetLighthouse(r, Q::LighthouseOff);
        m->SetAllMarks(r, 1);
        // The stop under the line's row: cell k shows strip stop (reel stop + k).
        m->SetMark(r, (m->GetReel(r).stop + payline.rows[r]) % 64, 0);
    }
    std::array<std::array<int, 5>, 3> window{};
    for (auto& row : window)
        row = {Ma, Sg, Te, LK, Bu};
    for (int r = 0; r < 5; ++r)
        window[static_cast<size_t>(payline.rows[r] - 1)][static_cast<size_t>(r)] = Bt;
    m->SetWindow(window);
    m->ClearWinList();
    m->EvaluateLine({Bt, Bt, Bt, Bt, Bt}, line);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].amount, 400 * 6);
    EXPECT_EQ(m->GetWinLightMultiplier(m->GetWins()[0]), 6);
    // Each counted reel shows the win's whole multiplier over its cell.
    m->ShowWinMultiplierPops();
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(m->GetMultiplierPop(r).state, 1) << r;
        EXPECT_EQ(m->GetMultiplierPop(r).value, 6) << r;
    }

    // The same lighthouses ON: no mark matches, the win is paid once.
    for (int r = 0; r < 5; ++r)
        m->SetLighthouse(r, Q::LighthouseOn);
    m->ClearWinList();
    m->EvaluateLine({Bt, Bt, Bt, Bt, Bt}, line);
    EXPECT_EQ(m->GetWins()[0].amount, 400);

    // Reel 2 ON on a light stop, the others OFF on dark stops; reel 5 broken adds nothing either.
    for (int r = 0; r < 5; ++r)
        m->SetLighthouse(r, Q::LighthouseOff);
    m->SetLighthouse(4, Q::LighthouseBroken);
    EXPECT_EQ(m->GetWinLightMultiplier(m->GetWins()[0]), 5);
    m->SetLighthouse(4, Q::LighthouseBreaking);
    EXPECT_EQ(m->GetWinLightMultiplier(m->GetWins()[0]), 5);
    // A broken lighthouse's marks do not count whatever they are.
    m->SetAllMarks(4, 3);
    EXPECT_EQ(m->GetWinLightMultiplier(m->GetWins()[0]), 5);
    // Outside the free spins nothing is multiplied.
    m->SetInFreeSpins(false);
    m->ClearWinList();
    m->EvaluateLine({Bt, Bt, Bt, Bt, Bt}, line);
    EXPECT_EQ(m->GetWins()[0].amount, 400);
}

// The pops rise over the reels' cells in front of the reels, each fading in as it starts.
TEST(VideoSlotQuarrowenLightsTest, TheMultiplierPopsAreDrawnOverTheReels) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<QuarrowenProbe>();
    for (const std::string& name : ManifestPaths("machines/edition/Quarrowen/VideoSlotQuarrowen.assets")) {
        const bool image = name.find(".png") != std::string::npos || name.find(".jpg") != std::string::npos;
        if (image && name.rfind("Quarrowen/Gfx/", 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
    }
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->ShowStops({1, 1, 1, 1, 1});
    m->SetInFreeSpins(true);
    // Five Boats along line 1 on dark stops, every lighthouse OFF: a pop of 6 over each reel.
    const int line = 0;
    const Payline& payline = m->GetPaylines()[line];
    std::array<std::array<int, 5>, 3> window{};
    for (auto& row : window)
        row = {Ma, Sg, Te, LK, Bu};
    for (int r = 0; r < 5; ++r) {
        m->SetLighthouse(r, Q::LighthouseOff);
        m->SetAllMarks(r, 1);
        m->SetMark(r, (m->GetReel(r).stop + payline.rows[r]) % 64, 0);
        window[static_cast<size_t>(payline.rows[r] - 1)][static_cast<size_t>(r)] = Bt;
    }
    m->SetWindow(window);
    m->ClearWinList();
    m->EvaluateLine({Bt, Bt, Bt, Bt, Bt}, line);
    m->ShowWinMultiplierPops();
    m->UpdateMultiplierPops(); // no wait: they start rising and fading in
    Platform::AdvanceTestClock(100);
    m->UpdateMultiplierPops();

    driver.Draw().BeginFrame();
    m->Draw();
    const std::vector<Varnix2DQuad>& drawn = driver.Draw().GetQuads();
    int lastSymbol = -1;
    for (size_t i = 0; i < drawn.size(); ++i)
        for (int s = 0; s < Symbols::SymbolCount; ++s)
            if (drawn[i].textureName == m->SymbolTexture(s)) lastSymbol = static_cast<int>(i);
    ASSERT_GE(lastSymbol, 0) << "the reels are drawn";
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        ASSERT_EQ(m->GetMultiplierPop(r).state, 2);
        const float alpha = m->GetMultiplierPop(r).alpha.x;
        ASSERT_GT(alpha, 0.0f);
        ASSERT_LT(alpha, 1.0f);
        ASSERT_NE(m->PopText(r), nullptr);
        EXPECT_EQ(m->PopText(r)->GetText(), "6:");
        const std::vector<Varnix2DQuad> pop = QuadsOfTexture(drawn, m->PopText(r)->GetTextureName());
        ASSERT_EQ(pop.size(), 1u) << "the pop is drawn, not only written into its texture";
        EXPECT_FLOAT_EQ(pop[0].alpha, alpha);
        EXPECT_GT(DrawOrderOfTexture(drawn, m->PopText(r)->GetTextureName()), lastSymbol);
    }
}

// Scatter wins count every visible cell of the scatter whose mark matches its lighthouse.
TEST(VideoSlotQuarrowenLightsTest, ScatterWinsCountEveryMatchingScatterCell) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = StartInFreeSpins(driver);
    ASSERT_NE(m, nullptr);
    m->SetWindow({{{Sc, Ma, Sg, Te, LK}, {Bu, Te, Sc, Sg, Ma}, {Ma, Sg, Te, LB, Sc}}});
    for (int r = 0; r < 5; ++r) {
        m->SetLighthouse(r, Q::LighthouseOn);
        m->SetAllMarks(r, 0);
    }
    // Reel 1's scatter (row 1) and reel 5's (row 3) on light stops; reel 3's stays dark.
    m->SetMark(0, (m->GetReel(0).stop + 1) % 64, 1);
    m->SetMark(4, (m->GetReel(4).stop + 3) % 64, 1);
    m->SetMark(1, (m->GetReel(1).stop + 1) % 64, 1); // a Marlin's stop: not a scatter cell
    m->RunEvaluation();
    const WinRecord* scatter = nullptr;
    for (const WinRecord& w : m->GetWins())
        if (w.kind == WinKindScatterAnywhere && w.text.rfind("Scatter", 0) == 0) scatter = &w;
    ASSERT_NE(scatter, nullptr);
    EXPECT_EQ(scatter->amount, 3 * 20 * 3);
}

TEST(VideoSlotQuarrowenLightsTest, TheRespinChoiceOpensWhileALighthouseIsIntact) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = StartInFreeSpins(driver);
    ASSERT_NE(m, nullptr);
    for (int r = 0; r < 5; ++r)
        m->SetLighthouse(r, Q::LighthouseBroken);
    EXPECT_FALSE(m->CheckInGameBonusTrigger()) << "every lighthouse broken: no respin choice";
    m->SetLighthouse(2, Q::LighthouseBreaking);
    EXPECT_FALSE(m->CheckInGameBonusTrigger());
    m->SetLighthouse(2, Q::LighthouseOff);
    EXPECT_TRUE(m->CheckInGameBonusTrigger());
    m->SetInFreeSpins(false);
    EXPECT_FALSE(m->CheckInGameBonusTrigger()) << "never outside free spins";
}

// A free spin with three scatters adds its spins when it stops and again after a respin of a reel
// without scatter; only the second record stays (the choice cleared the list).
TEST(VideoSlotQuarrowenLightsTest, ARespunSpinWithThreeScattersAddsItsSpinsTwice) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = StartInFreeSpins(driver);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(driver.Insert("20"));
    m->SetInFreeSpins(true);
    m->LoadFreeSpinReelStrips();
    m->SetBetAndLines(1, 20);
    // Stops whose window shows a scatter on reels 1, 2 and 3 (searched in the committed strips).
    std::array<int, 5> stops{};
    for (int r = 0; r < 3; ++r) {
        for (int s = 0; s < 64; ++s)
            if (m->GetReelStrip(r, (s + 1) % 64) == Sc) stops[static_cast<size_t>(r)] = s;
    }
    for (int r = 3; r < 5; ++r) {
        for (int s = 0; s < 64; ++s) {
            bool clear = true;
            for (int k = 0; k < 3; ++k)
                clear = clear && m->GetReelStrip(r, (s + k) % 64) != Sc && m->GetReelStrip(r, (s + k) % 64) != Bo;
            if (clear) {
                stops[static_cast<size_t>(r)] = s;
                break;
            }
        }
    }
    m->ShowStops(stops);
    ASSERT_EQ(m->CountSymbolOnReels(Sc, false), 3);
    m->SetFreeSpinsLeft(2);
    m->ClearWinList();
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeftForTest(), 9);
    for (int r = 0; r < 5; ++r)
        m->SetLighthouse(r, Q::LighthouseOn);
    m->EnterRespinChoice();
    EXPECT_TRUE(m->GetWins().empty());
    m->RespinReel(4);
    EXPECT_EQ(m->GetLighthouse(4), Q::LighthouseBreaking);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetFeatureState() == Q::FeatureIdle; }));
    EXPECT_EQ(m->GetLighthouse(4), Q::LighthouseBroken);
    const int shown = m->CountSymbolOnReels(Sc, false);
    const int awards[] = {7, 10, 15};
    EXPECT_EQ(m->GetFreeSpinsLeftForTest(), 9 + awards[std::min(shown, 5) - 3]);
    int added = 0;
    for (const WinRecord& w : m->GetWins())
        if (w.text.rfind("Spins Added:", 0) == 0) ++added;
    EXPECT_EQ(added, 1);
}

TEST(VideoSlotQuarrowenLightsTest, TheSpaceBarOrMKeepsTheSpinAndAReleaseElsewhereDoesNothing) {
    for (int key : {50, 57}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = StartInFreeSpins(driver);
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(driver.Insert("20"));
        m->SetInFreeSpins(true);
        m->EnterRespinChoice();
        // Pressed on reel 1, released over reel 2: nothing.
        VarnixRect cell;
        m->GetCellRect(cell, 0, 2);
        SetMousePosition(cell.x + cell.width / 2.0f, cell.y + cell.height / 2.0f);
        GUIEvent press;
        press.eventCode = GUIEventLeftPressed;
        m->OnFeatureInput(press);
        EXPECT_EQ(m->GetHoveredTarget(), 0);
        m->GetCellRect(cell, 1, 2);
        SetMousePosition(cell.x + cell.width / 2.0f, cell.y + cell.height / 2.0f);
        GUIEvent release;
        release.eventCode = GUIEventLeftReleased;
        m->OnFeatureInput(release);
        EXPECT_EQ(m->GetFeatureState(), Q::ChoosingRespin);
        GUIEvent keyEvent;
        keyEvent.eventCode = GUIEventKeyReleased;
        keyEvent.keyCode = key;
        m->OnFeatureInput(keyEvent);
        EXPECT_EQ(m->GetFeatureState(), Q::FeatureIdle) << key;
        EXPECT_EQ(m->GetScreen(), ScreenReels);
    }
}

// The light choice: a release on a reel's OFF button switches it off; the begin area starts the spins.
TEST(VideoSlotQuarrowenLightsTest, TheLightChoiceSwitchesLighthousesAndBegins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<QuarrowenProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetWindow({{{Sc, Ma, Sc, Te, LK}, {Bu, Te, LB, Sg, Ma}, {Ma, Sg, Te, Sc, Bu}}});
    m->SetPhase(PhaseFreeSpinsTriggered);
    m->OnFreeSpinsTriggered();
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetFeatureState() == Q::FreeSpinIntroShowing; }));
    driver.Frame(60);
    GUIEvent release;
    release.eventCode = GUIEventLeftReleased;
    m->OnFreeSpinInput(release);
    ASSERT_EQ(m->GetFeatureState(), Q::ChoosingLights);
    for (int r = 0; r < 5; ++r) {
        m->SetLighthouse(r, Q::LighthouseOn);
        SetMousePosition(0.241211f + 0.146484f * r + 0.018f, 0.03f);
        m->OnFreeSpinInput(release);
        EXPECT_EQ(m->GetLighthouse(r), Q::LighthouseOff) << r;
        SetMousePosition(0.140625f + 0.146484f * r + 0.018f, 0.03f);
        m->OnFreeSpinInput(release);
        EXPECT_EQ(m->GetLighthouse(r), Q::LighthouseOn) << r;
    }
    SetMousePosition(0.5f, 0.35f);
    m->OnFreeSpinInput(release);
    EXPECT_EQ(m->GetFeatureState(), Q::FreeSpinIntroClosing);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetFeatureState() == Q::FeatureIdle; }));
    EXPECT_TRUE(m->IsInFreeSpins());
    EXPECT_EQ(m->GetPhase(), PhaseShowingWin);
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(m->GetLighthouse(r), Q::LighthouseOn) << "the choice stands";
}

// A free-spin round the developer's insta-spin began keeps playing by itself (every spin kept) when
// the insta-spin is switched off in the middle of it.
TEST(VideoSlotQuarrowenLightsTest, ARoundTheInstaSpinBeganPlaysToItsEndWithoutIt) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(100));
    driver.Host().SetKeepEvents(false);
    auto* m = driver.Start<QuarrowenProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("500"));
    for (int i = 0; i < 10 && m->GetBetPerLine() != 1; ++i)
        m->DoCommand(CommandBetOne);
    for (int i = 0; i < 50 && m->GetLinesPlayed() != 20; ++i)
        m->DoCommand(CommandSelectLines);
    m->SetInstant(true);
    for (int i = 0; i < 200000 && !m->IsInFreeSpins(); ++i) {
        const bool settled = m->GetPhase() == PhaseShowingWin || m->GetPhase() == PhaseReady;
        if (settled) {
            if (m->CanCollect()) m->DoCommand(CommandCollect);
            m->DoCommand(CommandPlay);
        } else {
            driver.Frame();
        }
    }
    ASSERT_TRUE(m->IsInFreeSpins());
    m->SetInstant(false);
    ASSERT_TRUE(FramesUntil(
        driver, [m] { return !m->IsInFreeSpins() && m->GetFeatureState() == Q::FeatureIdle; }, 200000));
    bool paid = false;
    for (const std::string& line : driver.LogLines())
        paid = paid || line.rfind("Dev Mode: Quarrowen free spins paid ", 0) == 0;
    EXPECT_TRUE(paid);
}

// The feature records kept as scatter-anywhere records ("Spins Added:" with no count, "Bonus Paid:"
// of the Bonus symbol) are no scatter wins: no light multiplier, so no pop-up over them.
TEST(VideoSlotQuarrowenLightsTest, FeatureRecordsTakeNoLightMultiplier) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = StartInFreeSpins(driver);
    ASSERT_NE(m, nullptr);
    m->SetWindow({{{Sc, Bo, Sc, Te, Bo}, {Bu, Te, Sg, Sg, Ma}, {Ma, Sg, Te, LB, Sc}}});
    for (int r = 0; r < 5; ++r) {
        m->SetLighthouse(r, Q::LighthouseOn);
        m->SetAllMarks(r, 1);
    }
    WinRecord spinsAdded;
    spinsAdded.kind = WinKindScatterAnywhere;
    spinsAdded.count = 0;
    spinsAdded.symbols = {Sc};
    spinsAdded.text = "Spins Added:";
    EXPECT_EQ(m->GetWinLightMultiplier(spinsAdded), 1);
    WinRecord bonusPaid;
    bonusPaid.kind = WinKindScatterAnywhere;
    bonusPaid.count = 3;
    bonusPaid.symbols = {Bo};
    bonusPaid.text = "Bonus Paid:";
    EXPECT_EQ(m->GetWinLightMultiplier(bonusPaid), 1);
    // A scatter win still counts its three lit scatter cells.
    WinRecord scatter;
    scatter.kind = WinKindScatterAnywhere;
    scatter.count = 3;
    scatter.symbols = {Sc};
    EXPECT_EQ(m->GetWinLightMultiplier(scatter), 4);
}

// Leaving while a reel respins: the free spin is paid on the reel's drawn stop, which the reel shows
// once landed (its three cells are the strip's from that stop), not on the symbols passing by.
TEST(VideoSlotQuarrowenLightsTest, LeavingDuringARespinPaysTheRespunReelOnItsDrawnStop) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = StartInFreeSpins(driver);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(driver.Insert("20"));
    m->LoadFreeSpinReelStrips();
    m->SetBetAndLines(1, 20);
    m->SetFreeSpinsLeft(3);
    // A window without scatters or Bonus symbols: no feature but the respin choice follows.
    std::array<int, 5> stops{};
    for (int r = 0; r < 5; ++r) {
        for (int st = 0; st < 64; ++st) {
            bool clear = true;
            for (int k = 0; k < 3; ++k)
                clear = clear && m->GetReelStrip(r, (st + k) % 64) != Sc && m->GetReelStrip(r, (st + k) % 64) != Bo;
            if (clear) {
                stops[static_cast<size_t>(r)] = st;
                break;
            }
        }
    }
    m->ShowStops(stops);
    std::vector<int> strip(64);
    for (int s = 0; s < 64; ++s)
        strip[static_cast<size_t>(s)] = m->GetReelStrip(2, s);
    // The free spin's reels at rest: the engine opens the respin choice (the spin still to be paid).
    m->OnReelsStopped();
    ASSERT_TRUE(FramesUntil(
        driver, [m] { return m->GetFeatureState() == Q::ChoosingRespin; }, 500));
    m->RespinReel(2);
    ASSERT_TRUE(FramesUntil(
        driver, [m] { return m->GetReel(2).motion != ReelWaitingToStart; }, 500));
    driver.Frame(3);
    ASSERT_EQ(m->GetFeatureState(), Q::Respinning);
    ASSERT_NE(m->GetReel(2).motion, ReelIdle);
    const int target = m->GetReel(2).targetStop;
    const int shownStop = target == 0 ? 63 : target - 1; // the strip index in row 0
    std::vector<std::array<int, 15>> windows;
    m->evaluatedFreeSpinWindows = &windows;
    driver.Leave();
    ASSERT_FALSE(windows.empty());
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(windows.front()[static_cast<size_t>(2 * 3 + row)],
                  strip[static_cast<size_t>((shownStop + row + 1) % 64)])
            << "row " << row + 1;
}
