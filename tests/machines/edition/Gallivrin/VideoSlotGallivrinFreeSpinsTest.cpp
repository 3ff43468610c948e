// Gallivrin's free spins: the sticky wilds' life (sticks held on spins 2 and 3 and gone at the
// start of 4, bricks gone at 6, straw never held), what a held wild covers (a Bonus or the Mystery
// beneath it counts for nothing), the wild pick before the first free spin, and a whole round
// paid once, with leaving in the middle of it.
#include "machines/edition/Gallivrin/VideoSlotGallivrin.h"

#include "app/PlayerRoster.h"
#include "machines/edition/Gallivrin/GallivrinHandLedger.h"
#include "machines/edition/Gallivrin/GallivrinProbe.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <cstring>

#include <string>
#include <vector>

namespace T = VideoSlotGallivrinTables;

using namespace GallivrinTesting;

namespace {

// A window without wilds, Bonus or Mystery: nothing lands that could be held.
const GallivrinProbe::Window Plain = {
    {{Pho, BrH, StH, SwP, Mam}, {SwH, Pho, BrH, StH, StP}, {BrP, SwH, Pho, Mam, SwP}}};

GallivrinProbe::Window WithWildAt(int reel, int row) {
    GallivrinProbe::Window w = Plain;
    w[static_cast<size_t>(row - 1)][static_cast<size_t>(reel)] = W;
    return w;
}

struct StickyCase {
    const char* name;
    int wildType;
    int heldThroughSpin; // the last spin on which the wild landing on spin 1 still counts
};

void PrintTo(const StickyCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class GallivrinStickyWildTest : public ::testing::TestWithParam<StickyCase> {};

} // namespace

// A wild landing on spin 1 at reel 2, row 2: the spins that follow show no wild of their own.
TEST_P(GallivrinStickyWildTest, AWildLandingOnSpinOneStaysForItsSpins) {
    const StickyCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GallivrinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->SetInFreeSpins(true);
    m->SetStickyWildType(c.wildType);
    for (int spin = 1; spin <= 7; ++spin) {
        m->PlayFreeSpinWindow(spin == 1 ? WithWildAt(1, 2) : Plain);
        const bool counts = spin <= c.heldThroughSpin;
        EXPECT_EQ(m->IsCellHeld(1, 2), counts && spin >= 1 && c.heldThroughSpin > 1) << "spin " << spin;
        EXPECT_EQ(m->EffectiveSymbol(1, 2), counts ? W : Pho) << "spin " << spin;
        // The line through the cell (line 1, row 2): SwH W BrH ... pays nothing; line 8
        // (2,1,2,3,2) neither. What the lines see is the window with the wild in place.
        m->RunEvaluation();
        const int64_t expected = GallivrinHandLedger::WindowPay(counts ? WithWildAt(1, 2) : Plain, 1);
        int64_t paid = 0;
        for (const WinRecord& w : m->GetWins())
            paid += w.amount;
        EXPECT_EQ(paid, expected) << "spin " << spin;
    }
}

INSTANTIATE_TEST_SUITE_P(WildTypes, GallivrinStickyWildTest,
                         ::testing::Values(StickyCase{"straw is never held", T::WildTypeStraw, 1},
                                           StickyCase{"sticks are held on spins 2 and 3", T::WildTypeSticks, 3},
                                           StickyCase{"bricks are held on spins 2 to 5", T::WildTypeBricks, 5}));

TEST(VideoSlotGallivrinFreeSpinsTest, AHeldWildPaysAsTheWildOnItsLines) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GallivrinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->SetInFreeSpins(true);
    m->SetStickyWildType(T::WildTypeBricks);
    // Spin 1: a wild lands at reel 5, row 2. Spin 2: Wolf x4 on row 2 and the held wild make Wolf x5.
    GallivrinProbe::Window first = Plain;
    first[1][4] = W;
    m->PlayFreeSpinWindow(first);
    GallivrinProbe::Window second = Plain;
    second[1] = {Wol, Wol, Wol, Wol, Pho};
    m->PlayFreeSpinWindow(second);
    m->RunEvaluation();
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWins()[0].text, "Line 1 Paid:500");
}

TEST(VideoSlotGallivrinFreeSpinsTest, AWildLandingOnAHeldCellStartsItsCountAgain) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GallivrinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetInFreeSpins(true);
    m->SetStickyWildType(T::WildTypeSticks);
    m->PlayFreeSpinWindow(WithWildAt(2, 3)); // spin 1: 2 left
    m->PlayFreeSpinWindow(Plain);            // spin 2: 1 left
    m->PlayFreeSpinWindow(WithWildAt(2, 3)); // spin 3: lands again, 2 left
    EXPECT_EQ(m->GetStickyWild(2, 3).spinsLeft, 2);
    m->PlayFreeSpinWindow(Plain); // 4
    m->PlayFreeSpinWindow(Plain); // 5
    EXPECT_TRUE(m->IsCellHeld(2, 3));
    m->PlayFreeSpinWindow(Plain); // 6: gone
    EXPECT_FALSE(m->IsCellHeld(2, 3));
}

// Three Bonus symbols, one of them under a held wild: two count, nothing is added. A Mystery under
// a held wild pays nothing, and a Scatter under one is not counted.
TEST(VideoSlotGallivrinFreeSpinsTest, WhatAHeldWildCoversCountsForNothing) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GallivrinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->SetInFreeSpins(true);
    m->SetStickyWildType(T::WildTypeBricks);
    GallivrinProbe::Window wilds = Plain;
    wilds[0][4] = W; // reel 5, row 1
    wilds[2][2] = W; // reel 3, row 3
    m->PlayFreeSpinWindow(wilds);
    const GallivrinProbe::Window covered = {
        {{Bon, Sca, Pho, Pho, Bon}, {SwH, Pho, Bon, StH, StP}, {BrP, Sca, Sca, Mam, SwP}}};
    m->PlayFreeSpinWindow(covered);
    m->ClearWinList();
    const int left = m->FreeSpinsLeft();
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->FreeSpinsLeft(), left) << "the Bonus on reel 5 is under a held wild";
    m->RunEvaluation();
    for (const WinRecord& w : m->GetWins())
        EXPECT_EQ(w.text.find("Scatter"), std::string::npos) << "two Scatters count: " << w.text;
    // The Mystery under the held wild pays nothing.
    GallivrinProbe::Window mystery = covered;
    mystery[0][4] = Mys;
    mystery[0][0] = Pho;
    m->PlayFreeSpinWindow(mystery);
    m->RunEvaluation();
    for (const WinRecord& w : m->GetWins())
        EXPECT_EQ(w.text.find("Mystery"), std::string::npos);
    // Not covered, it pays ten total bets even without any other win.
    m->SetStickyWildType(T::WildTypeBricks);
    m->SetWindow(mystery);
    m->RunEvaluation();
    int64_t mysteryPaid = 0;
    for (const WinRecord& w : m->GetWins())
        if (w.text == "Mystery Symbol Pays:200") mysteryPaid += w.amount;
    EXPECT_EQ(mysteryPaid, 200);
}

// Outcome 2 starts the free spins; the pick waits for a click on a Bonus cell (a click elsewhere
// does nothing), reveals the cell's wild type, shows its pop-up and starts the spins with it on
// the next click. The round is then played to its end; the triggering spin's 125 credits a credit
// bet and the round's total are paid once each.
TEST(VideoSlotGallivrinFreeSpinsTest, ThePickStartsTheRoundWithThePickedWildAndTheRoundIsPaidOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GallivrinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->fixedOutcomeStops = true;
    const int64_t credits = m->CreditMeter();
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 3000 && m->GetFeatureStep() != VideoSlotGallivrin::FeatureStepPicking; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetFeatureStep(), VideoSlotGallivrin::FeatureStepPicking);
    const int64_t bet = m->GetBetPerLine();
    const int64_t totalBet = bet * m->GetLinesPlayed();
    m->ClickCell(1, 1); // reel 2 holds no Bonus: nothing happens
    EXPECT_EQ(m->GetFeatureStep(), VideoSlotGallivrin::FeatureStepPicking);
    const int type = m->GetPickCell(2, 1).wildType;
    m->ClickCell(2, 1);
    EXPECT_EQ(m->GetFeatureStep(), VideoSlotGallivrin::FeatureStepRevealing);
    m->Click(); // ignored while the pick reveals
    EXPECT_EQ(m->GetFeatureStep(), VideoSlotGallivrin::FeatureStepRevealing);
    for (int i = 0; i < 3000 && m->GetFeatureStep() != VideoSlotGallivrin::FeatureStepPopUp; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetFeatureStep(), VideoSlotGallivrin::FeatureStepPopUp);
    driver.Frame(60);
    m->Click();
    EXPECT_TRUE(m->IsInFreeSpins());
    EXPECT_EQ(m->GetChosenWildType(), type);
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexSymbolFirst + W), T::InGameWildImages[type]);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_FALSE(m->IsInFreeSpins());
    const uint8_t* session = m->SessionRecord();
    ASSERT_NE(session, nullptr);
    int32_t rounds = 0;
    int64_t roundTotal = 0;
    std::memcpy(&rounds, session + 88, 4);
    std::memcpy(&roundTotal, session + 104, 8);
    EXPECT_EQ(rounds, 1);
    EXPECT_EQ(m->CreditMeter(), credits - totalBet + 125 * bet + roundTotal);
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexSymbolFirst + W), "Gallivrin/Gfx/Symbols/Symbols/Wild.00.png");
}

// Leaving during the pick or in the middle of the round plays the free spins left at once: the
// triggering spin and the whole round are paid and the round recorded, once. Every free spin lands
// on free-spin stops 0, 0, 40, 7, 4: Wolf Wolf BrickHouse StrawPig BrickPig / three BrickPigs, StickHouse,
// StickHouse / StickHouse StickHouse Wolf MamaPig StrawHouse: line 1 pays BrickPig x 3, 10 credits
// a credit bet; no wild lands, so the wild type does not matter. The round: 10 x 10 = 100 a credit.
TEST(VideoSlotGallivrinFreeSpinsTest, LeavingDuringThePickOrTheRoundPaysWhatIsOwedOnce) {
    constexpr int64_t RoundPerCredit = 100;
    for (int spinsBeforeLeaving : {-1, 3}) {
        SCOPED_TRACE(spinsBeforeLeaving);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<GallivrinProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        m->fixedOutcomeStops = true;
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
        m->QueueStops({0, 0, 40, 7, 4}, 10);
        for (int i = 0; i < 3000 && m->GetFeatureStep() != VideoSlotGallivrin::FeatureStepPicking; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetFeatureStep(), VideoSlotGallivrin::FeatureStepPicking);
        const int64_t bet = m->GetBetPerLine();
        const int64_t totalBet = bet * m->GetLinesPlayed();
        if (spinsBeforeLeaving > 0) {
            m->ClickCell(0, 1);
            for (int i = 0; i < 3000 && m->GetFeatureStep() != VideoSlotGallivrin::FeatureStepPopUp; ++i)
                driver.Frame();
            driver.Frame(60);
            m->Click();
            for (int i = 0; i < 20000 && m->GetFreeSpinsLeft() > 10 - spinsBeforeLeaving; ++i)
                driver.Frame();
            // The spin under way lands; the spins left are played at once.
            for (int i = 0; i < 20000 && m->GetPhase() == PhaseSpinning; ++i)
                driver.Frame();
            ASSERT_EQ(m->GetFreeSpinsPlayed(), spinsBeforeLeaving);
        }
        std::array<int, 2> spins{};
        m->spinsAtLeaving = &spins;
        driver.Leave();
        EXPECT_EQ(spins[0], 10) << "free spins played";
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (125 * bet - totalBet + RoundPerCredit * bet) * cents);
        // The round is in the stored record once, with what it won.
        std::vector<uint8_t> record(136, 0);
        ASSERT_EQ(driver.Stats().ReadStats(VideoSlotGallivrin::GameId, driver.PlayerId(), record.data(), 136, false),
                  136);
        int32_t rounds = -1;
        int64_t roundTotal = -1;
        std::memcpy(&rounds, record.data() + 88, 4);
        std::memcpy(&roundTotal, record.data() + 104, 8);
        EXPECT_EQ(rounds, 1);
        EXPECT_EQ(roundTotal, RoundPerCredit * bet);
    }
}

// The pop-up naming the wild type fades away once the click has begun the round: it does not
// stay over the reels through the free spins.
TEST(VideoSlotGallivrinFreeSpinsTest, ThePopUpFadesAwayOnceTheRoundBegins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GallivrinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->fixedOutcomeStops = true;
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 3000 && m->GetFeatureStep() != VideoSlotGallivrin::FeatureStepPicking; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetFeatureStep(), VideoSlotGallivrin::FeatureStepPicking);
    m->ClickCell(0, 1);
    for (int i = 0; i < 3000 && m->GetFeatureStep() != VideoSlotGallivrin::FeatureStepPopUp; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetFeatureStep(), VideoSlotGallivrin::FeatureStepPopUp);
    driver.Frame(60);
    EXPECT_EQ(m->PopUpAlpha(), 1.0f);
    m->Click();
    ASSERT_TRUE(m->IsInFreeSpins());
    driver.Frame(60); // well over the half second of the fade
    EXPECT_EQ(m->PopUpAlpha(), 0.0f);
}
