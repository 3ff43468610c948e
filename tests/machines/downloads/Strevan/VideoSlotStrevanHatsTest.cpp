// The hats of Strevan's free spins and the pick they open, through the machine's own frames: each
// reel that stops showing a wild sends one hat, which reaches the counter in flight; a pick needs 2,
// then 3, then 4 hats, hats in flight counting; the pick fades in, reacts to the mouse, ignores
// releases outside the tiles and before it has faded in, reveals the chosen tile and closes with its
// prize; a credits pick adds the total bet of that moment, and the extra credits are paid on every
// later free spin as "Extra Credits:", with or without a line win.
#include "machines/downloads/Strevan/VideoSlotStrevan.h"

#include "StrevanProbe.h"
#include "engine/VarnixUtilities.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// No line and no scatter pays; reel 2 shows three plain wilds, reel 4 one 2x wild in row 2.
const StrevanProbe::Window WildsNoWin = {{{1, 11, 2, 3, 4}, {5, 11, 6, 12, 7}, {9, 11, 10, 1, 2}}};
// Nothing pays and no wild shows.
const StrevanProbe::Window NoWin = {{{1, 2, 1, 2, 1}, {3, 4, 3, 4, 3}, {5, 6, 5, 6, 5}}};

struct Fixture {
    HeadlessMachineDriver driver{HeadlessOptions::Undrawn()};
    StrevanProbe* m = nullptr;

    Fixture() {
        m = driver.Start<StrevanProbe>();
        EXPECT_TRUE(driver.Load());
        EXPECT_TRUE(driver.Insert("100"));
        m->SetBetAndLines(2, 20);
        SetMousePosition(0.0f, 0.0f);
    }
    ~Fixture() { SetMousePosition(0.0f, 0.0f); }

    // Frames until the pick reaches `state` (false when it never does).
    bool FramesUntilPick(int state, int maxFrames = 400) {
        for (int i = 0; i < maxFrames && m->GetPickState() != state; ++i)
            driver.Frame();
        return m->GetPickState() == state;
    }
    // A pick opened, the tile of `kind` chosen and the pick played to its end.
    void PickKind(int kind) {
        m->OpenPick();
        ASSERT_TRUE(FramesUntilPick(VideoSlotStrevan::PickChoosing));
        const int tile = m->GetTileKind(0) == kind ? 0 : 1;
        ASSERT_EQ(m->GetTileKind(tile), kind);
        const VarnixPoint at = TileCentre(tile);
        m->ClickAt(at.x, at.y);
        ASSERT_EQ(m->GetPickState(), VideoSlotStrevan::PickRevealed);
        ASSERT_TRUE(FramesUntilPick(VideoSlotStrevan::PickIdle));
    }
};

TEST(VideoSlotStrevanHatsTest, EachReelShowingAWildSendsOneHatOnlyInFreeSpins) {
    Fixture f;
    StrevanProbe* m = f.m;
    m->SetWindow(WildsNoWin);
    for (int reel = 0; reel < 5; ++reel)
        m->StopReel(reel);
    EXPECT_EQ(m->GetHatsInFlight(), 0) << "no hat outside free spins";
    m->SetInFreeSpinsForTest(true, 5);
    m->OnSpinStarted();
    m->SetWindow(WildsNoWin);
    for (int reel = 0; reel < 5; ++reel)
        m->StopReel(reel);
    m->StopReel(1); // a reel sends its hat once a stop
    EXPECT_EQ(m->GetHatsInFlight(), 2) << "three wilds on reel 2 send one hat, reel 4 one";
    for (int reel = 0; reel < 5; ++reel)
        EXPECT_EQ(m->IsHatFlying(reel), reel == 1 || reel == 3) << reel;
    // Hats in flight count towards the pick.
    EXPECT_EQ(m->GetHatsCollected(), 0);
    EXPECT_TRUE(m->CheckInGameBonusTrigger());
    // They reach the counter.
    for (int i = 0; i < 400 && m->GetHatsInFlight() > 0; ++i)
        f.driver.Frame();
    EXPECT_EQ(m->GetHatsInFlight(), 0);
    EXPECT_EQ(m->GetHatsCollected(), 2);
    EXPECT_FALSE(m->IsHatFlying(1));
    EXPECT_TRUE(m->CheckInGameBonusTrigger());
    // The wild-land sounds played in order, one a reel with a wild.
    EXPECT_EQ(m->FeatureStopSounds(), 3);
}

TEST(VideoSlotStrevanHatsTest, PicksNeedTwoThenThreeThenFourHats) {
    Fixture f;
    StrevanProbe* m = f.m;
    m->SetInFreeSpinsForTest(true, 5);
    m->SetWindow(NoWin);
    for (int needed : {2, 3, 4}) {
        SCOPED_TRACE(needed);
        EXPECT_EQ(m->GetHatsNeeded(), needed);
        m->SetHats(needed, needed - 1);
        EXPECT_FALSE(m->CheckInGameBonusTrigger());
        EXPECT_EQ(m->GetHatsShown(), 1);
        m->SetHats(needed, needed);
        EXPECT_TRUE(m->CheckInGameBonusTrigger());
        f.PickKind(VideoSlotStrevan::TileMultiplier);
        EXPECT_EQ(m->GetHatsCollected(), 0);
    }
    EXPECT_EQ(m->GetHatsNeeded(), 5);
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 4);
    // More hats than needed: the counter shows 0.
    m->SetHats(2, 5);
    EXPECT_EQ(m->GetHatsShown(), 0);
    // Outside free spins the pick never opens.
    m->SetInFreeSpinsForTest(false);
    EXPECT_FALSE(m->CheckInGameBonusTrigger());
}

TEST(VideoSlotStrevanHatsTest, TheTilesAnswerTheMouseAndOnlyAClickOnATileChooses) {
    Fixture f;
    StrevanProbe* m = f.m;
    m->SetInFreeSpinsForTest(true, 5);
    m->SetWindow(NoWin);
    m->OpenPick();
    EXPECT_EQ(m->GetPickState(), VideoSlotStrevan::PickOverlayFadingIn);
    // The tiles hold one multiplier of 1 and one credits prize of the total bet.
    EXPECT_NE(m->GetTileKind(0), m->GetTileKind(1));
    for (int t = 0; t < 2; ++t)
        EXPECT_EQ(m->GetTileValue(t), m->GetTileKind(t) == VideoSlotStrevan::TileCredits ? 40 : 1);
    // A release before the overlay has faded in is ignored.
    const VarnixPoint first = TileCentre(0);
    const VarnixPoint second = TileCentre(1);
    m->ClickAt(first.x, first.y);
    EXPECT_EQ(m->GetPickState(), VideoSlotStrevan::PickOverlayFadingIn);
    ASSERT_TRUE(f.FramesUntilPick(VideoSlotStrevan::PickChoosing));
    const std::string faceDown = "Downloads09/Strevan/Gfx/Bonus/PickTile.png";
    const std::string hovered = "Downloads09/Strevan/Gfx/Bonus/PickTileMO.png";
    // Onto tile 1, then tile 2: tile 1 is restored before tile 2 grows; then off both.
    SetMousePosition(first.x, first.y);
    f.driver.Frame();
    EXPECT_EQ(m->GetTileIndex(), 0);
    EXPECT_EQ(m->GetTile(0).GetTextureName(), hovered);
    EXPECT_FLOAT_EQ(m->GetTile(0).GetScale(), 1.1f);
    SetMousePosition(second.x, second.y);
    f.driver.Frame();
    EXPECT_EQ(m->GetTileIndex(), 1);
    EXPECT_EQ(m->GetTile(0).GetTextureName(), faceDown);
    EXPECT_FLOAT_EQ(m->GetTile(0).GetScale(), 1.0f);
    EXPECT_EQ(m->GetTile(1).GetTextureName(), hovered);
    EXPECT_FLOAT_EQ(m->GetTile(1).GetScale(), 1.1f);
    SetMousePosition(0.05f, 0.05f);
    f.driver.Frame();
    EXPECT_EQ(m->GetTileIndex(), -1);
    EXPECT_EQ(m->GetTile(1).GetTextureName(), faceDown);
    EXPECT_FLOAT_EQ(m->GetTile(1).GetScale(), 1.0f);
    // A release outside both tiles does nothing; the tiles' edges belong to them.
    m->ClickAt(0.05f, 0.05f);
    const VarnixRect r = VideoSlotStrevan::TileRect(0);
    m->ClickAt(r.x - 0.002f, r.y + 0.01f);
    EXPECT_EQ(m->GetPickState(), VideoSlotStrevan::PickChoosing);
    m->ClickAt(r.x + r.width, r.y + r.height);
    EXPECT_EQ(m->GetPickState(), VideoSlotStrevan::PickRevealed);
    EXPECT_EQ(m->GetTileIndex(), 0);
    EXPECT_EQ(m->GetTile(0).GetNextTextureName(), m->GetTileKind(0) == VideoSlotStrevan::TileCredits
                                                      ? "Downloads09/Strevan/Gfx/Bonus/Prize_Credits.png"
                                                      : "Downloads09/Strevan/Gfx/Bonus/Prize_1x.png");
}

// Two credits picks at total bets of 40 and 60 add both; every later free spin without a pick pays
// the extra credits, a spin without any line win too; the multiplier scales lines, not the extras.
TEST(VideoSlotStrevanHatsTest, CreditsPicksAddTheTotalBetOfTheirMomentToEveryLaterFreeSpin) {
    Fixture f;
    StrevanProbe* m = f.m;
    m->SetInFreeSpinsForTest(true, 5);
    m->SetWindow(NoWin);
    f.PickKind(VideoSlotStrevan::TileCredits);
    EXPECT_TRUE(m->IsExtraCreditsActive());
    EXPECT_EQ(m->GetExtraCreditsPerSpin(), 40);
    // The spin that opened the pick pays them already.
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWins()[0].text, "Extra Credits:40");
    EXPECT_EQ(m->GetPendingWin(), 40);
    m->SetPendingWinForTest(0);
    m->SetBetAndLines(3, 20);
    f.PickKind(VideoSlotStrevan::TileCredits);
    EXPECT_EQ(m->GetExtraCreditsPerSpin(), 100);
    m->SetPendingWinForTest(0);
    // A free spin without a pick and without a line win.
    m->SetWindow(NoWin);
    m->ReelsStoppedOnWindow();
    ASSERT_EQ(m->GetWins().size(), 1u);
    const WinRecord& extra = m->GetWins()[0];
    EXPECT_EQ(extra.kind, WinKindScatterAnywhere);
    EXPECT_EQ(extra.line, -1);
    EXPECT_EQ(extra.count, 0);
    EXPECT_TRUE(extra.symbols.empty());
    EXPECT_EQ(extra.amount, 100);
    EXPECT_EQ(extra.text, "Extra Credits:100");
    EXPECT_EQ(m->GetPendingWin(), 100);
    // With a line win at multiplier 2: line 2 shows three Strevans (25 a credit, 3 a line).
    m->SetPendingWinForTest(0);
    m->SetMultiplier(2);
    m->SetWindow({{{3, 3, 3, 4, 5}, {1, 2, 1, 2, 1}, {5, 6, 5, 6, 5}}});
    m->ReelsStoppedOnWindow();
    EXPECT_EQ(m->GetPendingWin(), 100 + 25 * 3 * 2);
    // Outside free spins nothing is added.
    m->SetPendingWinForTest(0);
    m->SetInFreeSpinsForTest(false);
    m->SetWindow(NoWin);
    m->ReelsStoppedOnWindow();
    EXPECT_TRUE(m->GetWins().empty());
}

// A multiplier pick raises the multiplier by 1 for the spin that opened it and those after.
TEST(VideoSlotStrevanHatsTest, AMultiplierPickScalesTheSpinThatOpenedIt) {
    Fixture f;
    StrevanProbe* m = f.m;
    m->SetInFreeSpinsForTest(true, 5);
    // Line 2: three Strevans, 25 a credit at 2 a line; two scatters pay nothing.
    m->SetWindow({{{3, 3, 3, 4, 5}, {8, 2, 1, 2, 8}, {5, 6, 5, 6, 5}}});
    f.PickKind(VideoSlotStrevan::TileMultiplier);
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 2);
    EXPECT_FALSE(m->IsExtraCreditsActive());
    EXPECT_EQ(m->GetPendingWin(), 25 * 2 * 2);
}

// The insta-spin switched on while the tiles wait for a click (the pick opened without it) makes
// the choice at once: one prize, the pick closed, the hats needed raised.
TEST(VideoSlotStrevanHatsTest, TheInstaSpinSwitchedOnDuringThePickChoosesAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<StrevanProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("100"));
    m->SetBetAndLines(2, 20);
    m->SetInFreeSpinsForTest(true, 5);
    m->SetWindow(NoWin);
    m->SetHats(2, 2);
    m->OpenPick();
    for (int i = 0; i < 400 && m->GetPickState() != VideoSlotStrevan::PickChoosing; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPickState(), VideoSlotStrevan::PickChoosing);
    driver.Frame(5);
    ASSERT_EQ(m->GetPickState(), VideoSlotStrevan::PickChoosing) << "without the insta-spin the tiles wait";
    m->SetInstant(true);
    driver.Frame();
    EXPECT_EQ(m->GetPickState(), VideoSlotStrevan::PickIdle);
    const bool credits = m->IsExtraCreditsActive();
    const bool multiplier = m->GetFreeSpinMultiplier() == 2;
    EXPECT_NE(credits, multiplier) << "one prize";
    if (credits) {
        EXPECT_EQ(m->GetExtraCreditsPerSpin(), 40);
    }
    EXPECT_EQ(m->GetHatsNeeded(), 3);
    int prizes = 0;
    for (const std::string& line : driver.LogLines())
        prizes += line.rfind("Dev Mode: Strevan pick: ", 0) == 0;
    EXPECT_EQ(prizes, 1);
}

} // namespace

namespace {

// The pick screen drawn: the reels' layers, the counters and the flying hats, then the overlay and
// the tiles, every frame of a pick from its opening to its end.
TEST(VideoSlotStrevanHatsTest, ThePickScreenDrawsEveryFrame) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn());
    auto* m = driver.Start<StrevanProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("100"));
    m->SetBetAndLines(1, 20);
    m->SetInFreeSpinsForTest(true, 5);
    m->SetWindow(WildsNoWin);
    m->StopReel(1);
    m->OpenPick();
    for (int i = 0; i < 400 && m->GetPickState() != VideoSlotStrevan::PickChoosing; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPickState(), VideoSlotStrevan::PickChoosing);
    driver.Draw().BeginFrame();
    m->Draw();
    EXPECT_GT(driver.Draw().GetQuads().size(), 0u);
    const VarnixPoint at = TileCentre(0);
    m->ClickAt(at.x, at.y);
    for (int i = 0; i < 400 && m->GetPickState() != VideoSlotStrevan::PickIdle; ++i)
        driver.Frame();
    EXPECT_EQ(m->GetPickState(), VideoSlotStrevan::PickIdle);
    EXPECT_EQ(m->GetHatsNeeded(), 3);
}

} // namespace

// Stops priced in free spins pay as a free spin without a pick pays them: the round's extra credits
// with the lines and scatters (Real World 59 20 15 58 54 with reels 1 and 2 of the 2x kind pays 310 a
// credit, worked by hand in the machine's base tests). The extra credits are part of the state a
// free spin's price reads: a machine given that state prices the stops alike. Outside free spins the
// same stops pay no extra credits.
TEST(VideoSlotStrevanHatsTest, StopsPricedInFreeSpinsPayTheRoundsExtraCredits) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<StrevanProbe>();
    const int stops[5] = {59, 20, 15, 58, 54};
    m->ShowStopsWithKinds({59, 20, 15, 58, 54}, {2, 2, 1, 1, 1});
    m->SetInFreeSpinsForTest(true, 5);
    m->SetMultiplier(1);
    m->SetExtraCredits(100);
    EXPECT_EQ(m->EvaluateStops(stops, 1, 20), 310 + 100);
    int extras = 0;
    for (const WinRecord& win : m->GetWins())
        if (win.text == "Extra Credits:100") {
            ++extras;
            EXPECT_EQ(win.amount, 100);
            EXPECT_EQ(win.kind, WinKindScatterAnywhere);
        }
    EXPECT_EQ(extras, 1);

    HeadlessMachineDriver otherDriver(HeadlessOptions::Undrawn());
    auto* other = otherDriver.Start<StrevanProbe>();
    other->SetInFreeSpinsForTest(true, 5);
    other->SetSpinPriceState(m->GetSpinPriceState());
    EXPECT_TRUE(other->IsExtraCreditsActive());
    EXPECT_EQ(other->GetExtraCreditsPerSpin(), 100);
    EXPECT_EQ(other->EvaluateStops(stops, 1, 20), 310 + 100);

    m->SetInFreeSpinsForTest(false);
    EXPECT_EQ(m->EvaluateStops(stops, 1, 20), 310);
}
