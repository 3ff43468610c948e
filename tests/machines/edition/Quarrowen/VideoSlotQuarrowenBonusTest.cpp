// The Quarrowen boat bonus: saves and misses paid through their tags (a ledger worked out here from
// the total bet and the multipliers 2, 3, 5, 7, 10, 15, 20, 50), the end of the round, the beam's
// stop on a coarse clock, the whole bonus through its screen, the developer's insta-spin, leaving
// in the middle of it with tags still on their way, and its totals drawn on the screen.
#include "machines/edition/Quarrowen/VideoSlotQuarrowen.h"

#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/QuadGeometry.h"
#include "support/StandInManifestPaths.h"
#include "machines/edition/Quarrowen/QuarrowenProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <string>
#include <vector>

using namespace LittleEndian;

using namespace QuarrowenTesting;

namespace {

using Q = VideoSlotQuarrowen;
constexpr int TotalBet = 20; // 1 credit on 20 lines

void Release(QuarrowenProbe& m) {
    GUIEvent event;
    event.eventCode = GUIEventLeftReleased;
    m.OnFeatureInput(event);
}

// The bonus opened by developer outcome 2 (the bet the keys leave, on 20 lines); the spin's own win in `baseWin`.
QuarrowenProbe* StartBonus(HeadlessMachineDriver& driver, int64_t& creditsAtTrigger, int64_t& baseWin) {
    auto* m = driver.Start<QuarrowenProbe>();
    if (!driver.Load() || !driver.Insert("20")) return nullptr;
    for (int i = 0; i < 10 && m->GetBetPerLine() != 1; ++i)
        m->DoCommand(CommandBetOne);
    for (int i = 0; i < 50 && m->GetLinesPlayed() != 20; ++i)
        m->DoCommand(CommandSelectLines);
    driver.ReleaseKey(OIS::KC_1);
    driver.ReleaseKey(OIS::KC_B);
    if (!FramesUntil(
            driver, [m] { return m->GetPhase() == PhaseBonusGame; }, 5000))
        return nullptr;
    int stops[5];
    for (int r = 0; r < 5; ++r)
        stops[r] = (m->GetReel(r).stop + 1) % 64;
    baseWin = m->EvaluateStops(stops, m->GetBetPerLine(), m->GetLinesPlayed());
    m->ClearWinList(); // the records of this look stay out of the bonus's own list
    creditsAtTrigger = m->GetCredits();
    return m;
}

// A stop of the beam on `position`, resolved and played out until the bonus waits or ends.
bool StopOn(HeadlessMachineDriver& driver, QuarrowenProbe& m, int position) {
    m.SetBonusState(Q::BonusResolving);
    m.ResolveBeamStop(position);
    return FramesUntil(driver, [&m] {
        return m.GetFeatureState() == Q::BonusAwaitingSpin || m.GetFeatureState() == Q::BonusFinished;
    });
}

// Every picture of the manifest given an 8 x 8 image, so that the screens' draws are recorded.
void AddImages(HeadlessMachineDriver& driver) {
    for (const std::string& name : ManifestPaths("machines/edition/Quarrowen/VideoSlotQuarrowen.assets")) {
        const bool image = name.find(".png") != std::string::npos || name.find(".jpg") != std::string::npos;
        if (image && name.rfind("Quarrowen/Gfx/", 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
    }
}

int FirstAfloat(const QuarrowenProbe& m) {
    for (int i = 0; i < 8; ++i)
        if (m.GetBoat(i).state == Q::BoatAfloat) return i;
    return -1;
}

} // namespace

TEST(VideoSlotQuarrowenBonusTest, EightSavesInARowPay112TotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<QuarrowenProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->EnterBoatBonus();
    ASSERT_EQ(m->CountBoatsAfloat(), 8);
    const int multipliers[8] = {2, 3, 5, 7, 10, 15, 20, 50};
    int64_t ledger = 0;
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(StopOn(driver, *m, i)) << i;
        ledger += multipliers[i] * TotalBet;
        EXPECT_EQ(m->BonusTotal(), ledger) << "save " << i + 1;
        EXPECT_EQ(m->GetHitCount(), i + 1);
    }
    EXPECT_EQ(ledger, 112 * TotalBet);
    EXPECT_EQ(m->GetFeatureState(), Q::BonusFinished);
    EXPECT_EQ(m->GetBonusTotalWithTagsInFlight(), m->BonusTotal()) << "every tag has reached the total";
}

TEST(VideoSlotQuarrowenBonusTest, SaveSaveMissSavePayTwoThreeOneTwo) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<QuarrowenProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->EnterBoatBonus();
    ASSERT_TRUE(StopOn(driver, *m, 0));
    EXPECT_EQ(m->BonusTotal(), 2 * TotalBet);
    ASSERT_TRUE(StopOn(driver, *m, 1));
    EXPECT_EQ(m->BonusTotal(), 5 * TotalBet);
    const int afloatBefore = m->CountBoatsAfloat();
    ASSERT_TRUE(StopOn(driver, *m, 0)); // the boat there has sailed away: a miss
    EXPECT_EQ(m->BonusTotal(), 6 * TotalBet);
    EXPECT_EQ(m->GetHitCount(), 0);
    const int sunk = afloatBefore - m->CountBoatsAfloat();
    EXPECT_TRUE(sunk == 1 || sunk == 2) << sunk;
    const int next = FirstAfloat(*m);
    ASSERT_GE(next, 0);
    ASSERT_TRUE(StopOn(driver, *m, next));
    EXPECT_EQ(m->BonusTotal(), 8 * TotalBet);
}

TEST(VideoSlotQuarrowenBonusTest, AMissWithOneBoatLeftSinksItAndStillPays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<QuarrowenProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->EnterBoatBonus();
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(StopOn(driver, *m, i));
    const int64_t before = m->BonusTotal();
    ASSERT_EQ(m->CountBoatsAfloat(), 1);
    ASSERT_TRUE(StopOn(driver, *m, 0));
    EXPECT_EQ(m->CountBoatsAfloat(), 0);
    EXPECT_EQ(m->BonusTotal(), before + TotalBet);
    EXPECT_EQ(m->GetFeatureState(), Q::BonusFinished);
}

// A long frame (or a coarse clock) cannot carry the slowing beam past its stop and round again.
TEST(VideoSlotQuarrowenBonusTest, TheSlowingBeamStopsWhenAStepPassesItsTarget) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<QuarrowenProbe>();
    ASSERT_TRUE(driver.Load());
    m->EnterBoatBonus();
    m->SetBeamStop(3);
    // 20 degrees before the target at 159, slowing; one step of 400 ms at 0.15 x 0.25 is 15 degrees,
    // the next one passes the target by 10 degrees.
    m->SetBeamForTest(139.0f, 159.0f, 20.0f, 500.0f, true, 0.15f);
    for (int i = 0; i < 25 && m->GetBeam().turning; ++i) {
        Platform::AdvanceTestClock(400);
        m->UpdateBeam();
    }
    EXPECT_FALSE(m->GetBeam().turning);
    EXPECT_FLOAT_EQ(m->GetBeam().angle, 159.0f);
}

// Through the screen: each release on the panel turns the beam; the round ends with every boat
// gone and the total paid with the spin's own win as "Bonus Paid:".
TEST(VideoSlotQuarrowenBonusTest, TheBonusPlaysThroughItsScreenAndPaysItsTotal) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    int64_t credits = 0;
    int64_t baseWin = 0;
    QuarrowenProbe* m = StartBonus(driver, credits, baseWin);
    ASSERT_NE(m, nullptr);
    const int totalBet = m->GetBetPerLine() * m->GetLinesPlayed();
    for (int turn = 0; turn < 200 && m->GetFeatureState() != Q::BonusFinished; ++turn) {
        ASSERT_TRUE(FramesUntil(driver, [m] {
            return m->GetFeatureState() == Q::BonusAwaitingSpin || m->GetFeatureState() == Q::BonusFinished;
        }));
        if (m->GetFeatureState() == Q::BonusAwaitingSpin) Release(*m);
        driver.Frame();
    }
    ASSERT_EQ(m->GetFeatureState(), Q::BonusFinished);
    const int64_t total = m->BonusTotal();
    EXPECT_GT(total, 0);
    EXPECT_EQ(total % totalBet, 0);
    Release(*m);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() == PhaseShowingWin || m->GetPhase() == PhaseReady; }));
    bool listed = false;
    for (const WinRecord& w : m->GetWins())
        listed = listed || w.text == "Bonus Paid:" + FormatMoney(static_cast<int>(total), MoneyFormatUnitsNoSymbol);
    EXPECT_TRUE(listed);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), credits + baseWin + total);
    EXPECT_EQ(m->BonusRounds(), 1);
    driver.Leave();
    std::vector<uint8_t> record(136, 0);
    driver.Stats().ReadStats(VideoSlotQuarrowen::GameId, driver.PlayerId(), record.data(), 136, false);
    EXPECT_EQ(Get32(record, 112), 1u);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 120)), total);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 128)), total);
    EXPECT_EQ(Get32(record, 88), 0u) << "no free-spin round";
    EXPECT_EQ(record[80], 1);
}

TEST(VideoSlotQuarrowenBonusTest, InstaSpinPlaysTheBonusAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    int64_t credits = 0;
    int64_t baseWin = 0;
    QuarrowenProbe* m = StartBonus(driver, credits, baseWin);
    ASSERT_NE(m, nullptr);
    const int totalBet = m->GetBetPerLine() * m->GetLinesPlayed();
    ASSERT_TRUE(StopOn(driver, *m, 2)); // one save by hand first
    m->SetInstant(true);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() == PhaseShowingWin || m->GetPhase() == PhaseReady; }));
    m->SetInstant(false);
    EXPECT_EQ(m->CountBoatsAfloat(), 0);
    int64_t paid = 0;
    for (const WinRecord& w : m->GetWins())
        if (w.text.rfind("Bonus Paid:", 0) == 0) paid = w.amount;
    EXPECT_GE(paid, 2 * totalBet + totalBet);
    EXPECT_EQ(paid % totalBet, 0);
    driver.Frame(5);
    EXPECT_EQ(m->GetCredits() + m->GetPendingWin(), credits + baseWin + paid);
    EXPECT_EQ(m->BonusRounds(), 1);
}

// Leaving while a save's tags are still on their way pays the bonus total with them (the credit tag
// with its multiplier, 3 for the second save) and plays the six boats left at once, as the
// insta-spin does: from the two saves' 5 total bets the rest pays at least 3 more (three misses
// sinking two boats each) and at most 107 more (six saves in a row: 5 + 7 + 10 + 15 + 20 + 50), a
// whole number of total bets, paid once with the spin's own win.
TEST(VideoSlotQuarrowenBonusTest, LeavingMidBonusPaysTheTagsInFlightAndPlaysTheRestAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    int64_t credits = 0;
    int64_t baseWin = 0;
    QuarrowenProbe* m = StartBonus(driver, credits, baseWin);
    ASSERT_NE(m, nullptr);
    const int totalBet = m->GetBetPerLine() * m->GetLinesPlayed();
    ASSERT_TRUE(StopOn(driver, *m, 4)); // a first save, paid: 2 total bets
    EXPECT_EQ(m->BonusTotal(), 2 * totalBet);
    m->SetBonusState(Q::BonusResolving);
    m->ResolveBeamStop(5); // a second save (3 total bets), its tags just shown
    driver.Frame(2);
    EXPECT_EQ(m->BonusTotal(), 2 * totalBet) << "the second save's tag has not reached the total";
    EXPECT_EQ(m->GetBonusTotalWithTagsInFlight(), 5 * totalBet);
    const int64_t cents = m->GetDenominationValue();
    const int64_t balanceBefore = driver.Roster().GetCurrentRealWorldBalance();
    driver.Leave();
    std::vector<uint8_t> record(136, 0);
    driver.Stats().ReadStats(VideoSlotQuarrowen::GameId, driver.PlayerId(), record.data(), 136, false);
    // The round is recorded once, with what it paid.
    EXPECT_EQ(Get32(record, Q::OffsetBonusRounds), 1u);
    const int64_t paid = static_cast<int64_t>(Get64(record, Q::OffsetBonusRounds + 16));
    EXPECT_EQ(paid % totalBet, 0) << paid;
    EXPECT_GE(paid, (5 + 3) * totalBet);
    EXPECT_LE(paid, (5 + 107) * totalBet);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, Q::OffsetBonusRounds + 8)), paid) << "the largest win";
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 72)), baseWin + paid);
    EXPECT_EQ(record[80], 1);
    // The $20 inserted were part of the balance all along; the seat's credits replace them.
    EXPECT_EQ(driver.Roster().GetCurrentRealWorldBalance(), balanceBefore - 2000 + (credits + baseWin + paid) * cents);
}

// The last sector runs from 323 degrees past 360 to the first position's 40: an angle below 40 is in it.
TEST(VideoSlotQuarrowenBonusTest, AnglesBelowTheFirstPositionBelongToTheLastSector) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<QuarrowenProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetBeamSector(0.0f), 7);
    EXPECT_EQ(m->GetBeamSector(39.0f), 7);
    EXPECT_EQ(m->GetBeamSector(330.0f), 7);
    EXPECT_EQ(m->GetBeamSector(40.0f), 0);
    EXPECT_EQ(m->GetBeamSector(100.0f), 1);
}

// The boat screen draws the running total over its tag, and once the round is over the final total
// over the congratulations, fading in with them.
TEST(VideoSlotQuarrowenBonusTest, TheTotalsAreDrawnOverTheBoatScreen) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<QuarrowenProbe>();
    AddImages(driver);
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->EnterBoatBonus();
    ASSERT_TRUE(StopOn(driver, *m, 0));
    ASSERT_NE(m->TotalText(), nullptr);
    ASSERT_NE(m->FinalTotalText(), nullptr);
    const std::string background = "Quarrowen/Gfx/Bonus/BonusScreenBG.jpg";
    const std::string tag = "Quarrowen/Gfx/Bonus/BonusAmountTag.png";
    const std::string congrats = "Quarrowen/Gfx/Bonus/CongratsPopup.png";
    auto quads = [&driver](const std::string& texture) { return QuadsOfTexture(driver.Draw().GetQuads(), texture); };
    auto order = [&driver](const std::string& texture) {
        return DrawOrderOfTexture(driver.Draw().GetQuads(), texture);
    };

    driver.Draw().BeginFrame();
    m->Draw();
    EXPECT_EQ(m->TotalText()->GetText(), std::to_string(2 * TotalBet));
    const std::vector<Varnix2DQuad> total = quads(m->TotalText()->GetTextureName());
    ASSERT_EQ(total.size(), 1u) << "the total is drawn, not only written into its texture";
    EXPECT_FLOAT_EQ(total[0].alpha, 1.0f);
    ASSERT_GE(order(background), 0);
    ASSERT_GE(order(tag), 0);
    EXPECT_GT(order(m->TotalText()->GetTextureName()), order(background));
    EXPECT_GT(order(m->TotalText()->GetTextureName()), order(tag));

    for (int i = 1; i < 8; ++i)
        ASSERT_TRUE(StopOn(driver, *m, i)) << i;
    ASSERT_EQ(m->GetFeatureState(), Q::BonusFinished);
    driver.Frame(5); // the congratulations part of the way in
    driver.Draw().BeginFrame();
    m->Draw();
    const std::vector<Varnix2DQuad> popup = quads(congrats);
    ASSERT_EQ(popup.size(), 1u);
    ASSERT_GT(popup[0].alpha, 0.0f);
    ASSERT_LT(popup[0].alpha, 1.0f);
    EXPECT_EQ(m->FinalTotalText()->GetText(), std::to_string(112 * TotalBet));
    const std::vector<Varnix2DQuad> finalTotal = quads(m->FinalTotalText()->GetTextureName());
    ASSERT_EQ(finalTotal.size(), 1u);
    EXPECT_FLOAT_EQ(finalTotal[0].alpha, popup[0].alpha);
    EXPECT_GT(order(m->FinalTotalText()->GetTextureName()), order(congrats));
}
