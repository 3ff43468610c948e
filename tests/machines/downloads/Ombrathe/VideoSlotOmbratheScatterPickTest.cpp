// The Ombrathe scatter pick played through the engine against a ledger worked out by hand: the spin
// that shows three scatters pays its lines and the clicked scatter's tier once; the pick made or not
// when the player leaves is paid once; clicks off the scatters do nothing.
//   Stops 60 60 60 0 60 (Real World) show Sc Sc Sc Oil S / Engine Engine Engine Coach Engine /
//   Coach Coach W Pine Coach: Engine x3 on lines 1 and 19 (50 each), Coach x3 on line 3 (20) and two
//   Engines on line 18 (5): 125 a credit. At the maximum bet (5 on 20 lines) the total bet is 100.
#include "machines/downloads/Ombrathe/VideoSlotOmbrathe.h"

#include "slots/video/VideoSlotDenominations.h"
#include "engine/VarnixUtilities.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Ombrathe/OmbratheProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace OmbratheTesting;

namespace {

const OmbratheProbe::Stops ThreeScatterStops = {60, 60, 60, 0, 60};
const Window ThreeScatterWindow = {{{Sc, Sc, Sc, Oil, S}, {Eng, Eng, Eng, Coach, Eng}, {Coach, Coach, W, Pine, Coach}}};
constexpr int64_t ThreeScatterLinesPerCredit = 125;
constexpr int64_t PickTotalBets[3] = {1, 10, 50};

// Spins the three-scatter stops at the maximum bet and runs frames until the pick waits for a click.
OmbratheProbe* OpenPick(HeadlessMachineDriver& driver, int64_t& creditsBefore, int64_t* balanceBefore = nullptr) {
    auto* m = driver.Start<OmbratheProbe>();
    EXPECT_TRUE(driver.Load());
    if (balanceBefore) *balanceBefore = driver.RealBalanceOnDisk();
    EXPECT_TRUE(driver.Insert("20"));
    creditsBefore = m->GetCredits();
    m->QueueStops(ThreeScatterStops);
    EXPECT_TRUE(driver.MaxBet());
    for (int i = 0; i < 20000 && m->GetFeatureState() != VideoSlotOmbrathe::FeatureScatterPick; ++i)
        driver.Frame();
    EXPECT_EQ(m->GetFeatureState(), VideoSlotOmbrathe::FeatureScatterPick);
    EXPECT_EQ(m->GetWindow(), ThreeScatterWindow);
    EXPECT_EQ(m->GetScatterCount(), 3);
    return m;
}

int64_t CreditsWonInRecord(HeadlessMachineDriver& driver) {
    std::vector<uint8_t> record(VideoSlotOmbrathe::StatsRecordSize, 0);
    driver.Stats().ReadStats(VideoSlotOmbrathe::GameId, driver.PlayerId(), record.data(),
                             VideoSlotOmbrathe::StatsRecordSize, false);
    return static_cast<int64_t>(LittleEndian::Get64(record, 72));
}

// Each of the three scatters clicked: its reel's tier pays 1, 10 or 50 total bets, with the lines,
// once; the "Scatter Paid:" record names the clicked cell.
TEST(VideoSlotOmbratheScatterPickTest, TheClickedScattersReelPaysItsTierWithTheLines) {
    for (int reel = 0; reel < 3; ++reel) {
        SCOPED_TRACE(reel);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        int64_t before = 0;
        auto* m = OpenPick(driver, before);
        const int tier = m->GetScatterPickValues()[static_cast<size_t>(reel)];
        ASSERT_GE(tier, 0);
        ASSERT_LE(tier, 2);
        // A click off the scatters, and on a cell that is not a scatter, does nothing.
        m->PickScatter(3, 1);
        m->PickScatter(reel, 2);
        EXPECT_EQ(m->GetFeatureState(), VideoSlotOmbrathe::FeatureScatterPick);
        m->PickScatter(reel, 1);
        EXPECT_EQ(m->GetFeatureState(), VideoSlotOmbrathe::FeatureScatterReveal);
        EXPECT_EQ(m->GetPickedScatterReel(), reel);
        EXPECT_EQ(m->GetPickedScatterRow(), 1);
        // A second click is not taken.
        m->PickScatter((reel + 1) % 3, 1);
        EXPECT_EQ(m->GetPickedScatterReel(), reel);
        const int64_t pick = PickTotalBets[tier] * 100;
        bool recorded = false;
        for (int i = 0; i < 2000 && !recorded; ++i) {
            driver.Frame();
            for (const WinRecord& win : m->GetWins())
                if (win.kind == WinKindCellList && win.text.rfind("Scatter Paid:", 0) == 0) {
                    recorded = true;
                    EXPECT_EQ(win.amount, pick);
                    EXPECT_EQ(win.cells, (std::vector<CellPos>{{reel, 1}}));
                    EXPECT_EQ(win.symbols, (std::vector<int32_t>{Sc}));
                    EXPECT_EQ(win.count, 1);
                    EXPECT_EQ(win.line, -1);
                }
        }
        EXPECT_TRUE(recorded);
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_EQ(m->GetCredits(), before - 100 + ThreeScatterLinesPerCredit * 5 + pick);
        driver.Leave();
        EXPECT_EQ(CreditsWonInRecord(driver), ThreeScatterLinesPerCredit * 5 + pick);
    }
}

// Leaving while the pick waits for its click (a scatter drawn at random is picked) or while the
// picked scatter's movie plays: the lines and one reel's tier, once.
TEST(VideoSlotOmbratheScatterPickTest, LeavingDuringThePickPaysItOnce) {
    for (bool clicked : {false, true}) {
        SCOPED_TRACE(clicked ? "revealing" : "waiting for the click");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        int64_t before = 0;
        int64_t balance = 0;
        auto* m = OpenPick(driver, before, &balance);
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        std::set<int64_t> pays;
        for (int reel = 0; reel < 3; ++reel)
            pays.insert(PickTotalBets[m->GetScatterPickValues()[static_cast<size_t>(reel)]] * 100);
        if (clicked) {
            m->PickScatter(2, 1);
            pays = {PickTotalBets[m->GetScatterPickValues()[2]] * 100};
        }
        driver.Leave();
        const int64_t won = CreditsWonInRecord(driver);
        EXPECT_EQ(pays.count(won - ThreeScatterLinesPerCredit * 5), 1u) << won;
        // The balance: 100 credits bet, the win paid once.
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (won - 100) * cents);
    }
}

// The prompt is hidden for the first 650 ms, then blinks; during free spins the running total shows
// under it.
TEST(VideoSlotOmbratheScatterPickTest, ThePromptBlinksAndFreeSpinsShowTheirTotal) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    int64_t before = 0;
    auto* m = OpenPick(driver, before);
    EXPECT_FALSE(m->IsScatterPromptVisible());
    bool shown = false, hiddenAgain = false;
    for (int i = 0; i < 400 && !hiddenAgain; ++i) {
        driver.Frame();
        if (m->IsScatterPromptVisible())
            shown = true;
        else if (shown)
            hiddenAgain = true;
        if (m->IsScatterPromptVisible()) {
            m->DrawPick();
            EXPECT_EQ(m->StatusLine(), "Click A Scatter Symbol Above");
        }
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(hiddenAgain);
    m->SetInFreeSpins(true);
    m->SetFreeSpinTotal(123456);
    m->DrawPick();
    EXPECT_EQ(m->FreeSpinWinLine(), "Free Spins Win:123,456");
    m->SetFreeSpinTotal(0);
    m->SetInFreeSpins(false);
    // The click hides the prompt.
    m->PickScatter(0, 1);
    EXPECT_FALSE(m->IsScatterPromptVisible());
    driver.Leave();
}

// A free spin played at once (leaving) whose window opens the pick: the lines and one scatter's tier,
// both times the multiplier 3, among the spin's wins.
TEST(VideoSlotOmbratheScatterPickTest, AFreeSpinPlayedAtOncePlaysItsPickToo) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OmbratheProbe>();
    m->SetInFreeSpins(true);
    m->SetMultiplier(3);
    m->SetBetAndLines(5, 20);
    m->SetWindow(ThreeScatterWindow);
    m->ClearWinList();
    m->FreeSpinAtOnce();
    int64_t lines = 0;
    int picks = 0;
    for (const WinRecord& win : m->GetWins()) {
        if (win.kind == WinKindPayline) lines += win.amount;
        if (win.kind == WinKindCellList) {
            ++picks;
            ASSERT_EQ(win.cells.size(), 1u);
            EXPECT_EQ(win.cells[0].row, 1);
            EXPECT_LT(win.cells[0].reel, 3);
            const int tier = m->GetScatterPickValues()[static_cast<size_t>(win.cells[0].reel)];
            EXPECT_EQ(win.amount, PickTotalBets[tier] * 100 * 3);
        }
    }
    EXPECT_EQ(lines, ThreeScatterLinesPerCredit * 5 * 3);
    EXPECT_EQ(picks, 1);
    m->SetInFreeSpins(false);
}

// The pointer-over sound: moving onto a scatter from nothing sounds, sliding to a scatter that
// shares the reel or the row does not, one in another reel and row does.
TEST(VideoSlotOmbratheScatterPickTest, HoveringBetweenScattersSharingAReelOrRowIsSilent) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OmbratheProbe>();
    const int C = Coach;
    m->SetWindow({{{Sc, Sc, C, C, C}, {C, Sc, C, C, C}, {C, C, Sc, C, C}}});
    ASSERT_TRUE(m->OpenPickOnWindow());
    EXPECT_EQ(m->GetScatterCount(), 4);
    struct Step {
        int reel, row; // -1: off every scatter
        int sounds;    // the sounds played so far
    };
    const std::vector<Step> steps = {
        {0, 1, 1},   // from nothing
        {1, 1, 1},   // the same row
        {1, 2, 1},   // the same reel
        {2, 3, 2},   // another reel and row
        {-1, -1, 2}, // off
        {1, 1, 3},   // from nothing again
        {3, 1, 3},   // not a scatter: off
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.reel) + "," + std::to_string(step.row));
        const int reel = step.reel < 0 ? 4 : step.reel;
        const int row = step.row < 0 ? 3 : step.row;
        const VarnixPoint at = m->GetLayout().cellCentres[reel][row];
        SetMousePosition(at.x, at.y);
        m->PickFrame();
        const bool onScatter = step.reel >= 0 && step.reel != 3;
        EXPECT_EQ(m->GetPickedScatterReel(), onScatter ? step.reel : -1);
        EXPECT_EQ(m->GetPickedScatterRow(), onScatter ? step.row : -1);
        EXPECT_EQ(m->GetScatterHoverSounds(), step.sounds);
    }
    SetMousePosition(0.0f, 0.0f);
}

} // namespace
