// The Vozovera machine's features: the choice pop-up (its prizes dealt by 25 seeded swaps, its clicks),
// the ten free spins without a retrigger and the pop-up not opening again after them, the group of
// pumpkins (its multipliers dealt in order, paid undoubled in one record), and the pumpkin patch (its
// deal in the draw order, its picks, the witch's five more picks, and the total paid with the spin).
#include "machines/downloads/Vozovera/VideoSlotVozovera.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Vozovera/VozoveraProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace T = VideoSlotVozoveraTables;

using namespace VozoveraTesting;

namespace {

// Frames of the driver until the condition holds (false after `frames`).
template <typename Condition> bool RunUntil(HeadlessMachineDriver& driver, Condition done, int frames = 20000) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        driver.Frame();
    }
    return done();
}

// A machine loaded with money in, at 1 credit on 20 lines, showing `window` after a spin whose reels
// have stopped (the engine's state when it asks for the features).
VozoveraProbe* Loaded(HeadlessMachineDriver& driver, const VozoveraProbe::Window& window, int bet = 1) {
    auto* m = driver.Start<VozoveraProbe>();
    EXPECT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(bet, 20);
    m->SetWindow(window);
    return m;
}

// The pop-up opened on three Scatters, past its trigger show.
bool OpenPopUp(HeadlessMachineDriver& driver, VozoveraProbe& m) {
    if (!m.CheckInGameBonusTrigger()) return false;
    m.EnterInGameBonusNow();
    return RunUntil(driver, [&] { return m.GetFeatureStep() == V::StepChoosePumpkin; });
}

} // namespace

TEST(VozoveraPopUpTest, ThePrizesAreDealtByTwentyFiveSwapsOfTwoDraws) {
    for (uint32_t seed : {1u, 118u, 4242u, 99999u}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = Loaded(driver, ThreeScatters);
        ASSERT_TRUE(m->CheckInGameBonusTrigger());
        SeedRandom(seed);
        m->StartInGameBonus();
        std::mt19937 gen(seed);
        int prizes[2] = {V::PrizeFreeSpins, V::PrizePumpkinPatch};
        for (int n = 0; n < 25; ++n) {
            const uint32_t i = gen() & 1;
            const uint32_t j = gen() & 1;
            std::swap(prizes[i], prizes[j]);
        }
        EXPECT_EQ(m->GetPumpkinPrize(0), prizes[0]) << seed;
        EXPECT_EQ(m->GetPumpkinPrize(1), prizes[1]) << seed;
        EXPECT_NE(m->GetPumpkinPrize(0), m->GetPumpkinPrize(1));
        EXPECT_EQ(m->GetFeatureStep(), V::StepChoosePumpkin);
        EXPECT_EQ(m->GetChosenPumpkin(), -1);
        EXPECT_EQ(RandomUInt32(), gen()) << "50 draws and no more";
    }
}

TEST(VozoveraPopUpTest, AClickOutsideDoesNothingAClickDuringTheRevealIsIgnoredAndTheNextGoesOn) {
    for (int prize : {V::PrizeFreeSpins, V::PrizePumpkinPatch}) {
        SCOPED_TRACE(prize);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = Loaded(driver, ThreeScatters);
        ASSERT_TRUE(OpenPopUp(driver, *m));
        EXPECT_EQ(m->GetPhase(), PhaseInGameBonus);
        m->SetPrizes(1 - prize, prize);
        m->PointAtPixel(512.0f, 600.0f);
        m->ReleaseOnPopUp();
        EXPECT_EQ(m->GetFeatureStep(), V::StepChoosePumpkin);
        // The right pumpkin's box is (572, 195, 136, 124).
        m->PointAtPixel(640.0f, 257.0f);
        m->ReleaseOnPopUp();
        EXPECT_EQ(m->GetFeatureStep(), V::StepRevealChoice);
        EXPECT_EQ(m->GetChosenPumpkin(), 1);
        m->PointAtPixel(394.5f, 255.5f);
        m->ReleaseOnPopUp();
        EXPECT_EQ(m->GetChosenPumpkin(), 1) << "a click while the prize fades in";
        EXPECT_EQ(m->GetFeatureStep(), V::StepRevealChoice);
        ASSERT_TRUE(RunUntil(driver, [&] { return m->GetFeatureStep() == V::StepChoiceShown; }, 200));
        m->ReleaseOnPopUp();
        EXPECT_TRUE(m->IsPopUpSuppressed());
        EXPECT_EQ(m->GetScreen(), ScreenReels);
        if (prize == V::PrizeFreeSpins) {
            EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
            EXPECT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
        } else {
            EXPECT_EQ(m->GetPhase(), PhaseBonusGameTriggered);
            ASSERT_TRUE(RunUntil(driver, [&] { return m->GetFeatureStep() == V::StepPickPumpkin; }));
            EXPECT_EQ(m->GetScreen(), ScreenBonusGame);
            EXPECT_EQ(m->GetPicksLeft(), 5);
        }
    }
}

// Ten free spins on quiet stops, then one of three Scatters: the round plays ten spins, adds none, pays
// the three Scatters double (2 x 20 x 2 = 80), and hands back the triggering spin, whose three Scatters
// pay 40 and do not open the pop-up again.
TEST(VozoveraFreeSpinsTest, TenSpinsWithoutARetriggerAndThePopUpDoesNotOpenAgain) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = Loaded(driver, ThreeScatters);
    const int64_t credits = m->GetCredits();
    ASSERT_TRUE(OpenPopUp(driver, *m));
    m->SetPrizes(V::PrizeFreeSpins, V::PrizePumpkinPatch);
    m->PointAtPixel(394.5f, 255.5f);
    m->ReleaseOnPopUp();
    ASSERT_TRUE(RunUntil(driver, [&] { return m->GetFeatureStep() == V::StepChoiceShown; }, 200));
    m->QueueStops(QuietFreeStops, 9);
    m->QueueStops({34, 12, 48, 44, 62}); // Scatters on reels 1, 2 and 4, nothing on the lines
    const int prepared = m->SpinsPrepared();
    m->ReleaseOnPopUp();
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->SpinsPrepared() - prepared, 10);
    EXPECT_FALSE(m->IsInFreeSpins());
    EXPECT_TRUE(driver.IsIdle());
    EXPECT_NE(m->GetPhase(), PhaseInGameBonusTriggered) << "the pop-up does not open again";
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    EXPECT_EQ(m->GetWindow(), ThreeScatters) << "the triggering spin is back";
    EXPECT_EQ(m->GetCredits(), credits + 80 + 40);
    const uint8_t* session = m->SessionRecord();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(LittleEndian::Get32(std::vector<uint8_t>(session, session + 136), 88), 1u);
}

TEST(VozoveraGroupOfPumpkinsTest, MultipliersAreDealtReelByReelOverSixRowSlotsInTheDrawOrder) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Loaded(driver, Quiet);
    m->SetInFreeSpins(true);
    VozoveraProbe::Window w = Quiet;
    w[1][2] = G;
    m->SetWindow(w);
    ASSERT_TRUE(m->CheckInGameBonusTrigger());
    EXPECT_EQ(m->GetInGameBonusKind(), V::KindGroupPumpkins);
    EXPECT_EQ(m->GetInGameBonusTriggerTime(), 0);
    SeedRandom(77u);
    m->StartInGameBonus();
    std::mt19937 gen(77u);
    const int table[11] = {1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 5};
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 0; row < 6; ++row)
            EXPECT_EQ(m->GetCellMultiplier(reel, row), table[gen() % 11]) << reel << " " << row;
    EXPECT_EQ(m->GetFeatureStep(), V::StepGroupPumpkins);
}

// Two Groups of Pumpkins with multipliers 2 and 5 at 20 lines of 1 credit: (2 + 5) x 20 = 140, not
// doubled, in one "Pumpkins Paid: " record; the spin's own lines and scatters follow it.
TEST(VozoveraGroupOfPumpkinsTest, TwoCellsWithMultipliersTwoAndFivePay140Undoubled) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = Loaded(driver, Quiet);
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(3);
    VozoveraProbe::Window w = Quiet;
    w[0][0] = G;
    w[1][3] = G;
    m->SetWindow(w);
    ASSERT_TRUE(m->CheckInGameBonusTrigger());
    m->EnterInGameBonusNow();
    EXPECT_EQ(m->GetScreen(), ScreenInGameBonus);
    m->SetCellMultiplier(0, 1, 2);
    m->SetCellMultiplier(3, 2, 5);
    m->SetCellMultiplier(3, 1, 4); // the same reel, a row without the symbol: not paid
    ASSERT_TRUE(RunUntil(driver, [&] { return m->GetScreen() == ScreenReels; }, 500));
    ASSERT_FALSE(m->GetWins().empty());
    const WinRecord& paid = m->GetWins()[0];
    EXPECT_EQ(paid.text, "Pumpkins Paid: 140");
    EXPECT_EQ(paid.amount, 140);
    EXPECT_EQ(paid.count, 2);
    EXPECT_EQ(paid.kind, WinKindScatterAnywhere);
    EXPECT_EQ(paid.symbols, std::vector<int32_t>{G});
    EXPECT_EQ(m->GetInGameBonusTotal(), 140);
    EXPECT_TRUE(m->IsCellPaid(0, 1));
    EXPECT_TRUE(m->IsCellPaid(3, 2));
    EXPECT_FALSE(m->IsCellPaid(3, 1));
    EXPECT_EQ(m->GetPendingWin() + m->GetFreeSpinTotal(), 140);
}

// --- the pumpkin patch ------------------------------------------------------------------------------------

TEST(VozoveraPatchTest, TheDealFollowsTheDrawOrder) {
    const float columns[7] = {99, 244, 378, 512, 647, 781, 926};
    const int values[10] = {1, 1, 1, 1, 2, 2, 2, 4, 5, 10};
    for (uint32_t seed : {3u, 118u, 2024u}) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = Loaded(driver, ThreeScatters);
        SeedRandom(seed);
        m->OpenBonus();
        std::mt19937 gen(seed);
        EXPECT_EQ(m->GetPromptVariant(), static_cast<int>(gen() % 3));
        uint32_t column = gen() % 7;
        int contents[12] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        for (int row = 0; row < 3; ++row) {
            bool marked[7] = {};
            for (int k = 0; k < 4; ++k) {
                const int i = row * 4 + k;
                const auto& p = m->GetPumpkin(i);
                EXPECT_EQ(p.frame, static_cast<int>(gen() % 21)) << i;
                EXPECT_EQ(p.value, values[gen() % 10]) << i;
                EXPECT_EQ(p.look, static_cast<int>(gen() % 12)) << i;
                while (marked[column])
                    column = gen() % 7;
                marked[column] = true;
                EXPECT_FLOAT_EQ(p.x * 1024.0f, columns[column]) << i;
                gen(); // the row's height
                EXPECT_FLOAT_EQ(p.options.scale, row == 0 ? 0.75f : row == 1 ? 0.85f : 1.0f);
            }
        }
        for (int n = 0; n < 100; ++n) {
            const uint32_t a = gen() % 12;
            const uint32_t b = gen() % 12;
            std::swap(contents[a], contents[b]);
        }
        int witches = 0;
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(m->GetPumpkin(i).content, contents[i]) << i;
            witches += m->GetPumpkin(i).content;
        }
        EXPECT_EQ(witches, 1);
        EXPECT_EQ(m->GetPicksLeft(), 5);
        EXPECT_EQ(RandomUInt32(), gen()) << "no draw more";
    }
}

namespace {

// The patch opened with the witch in pumpkin 11 and the values given to pumpkins 0 and on.
VozoveraProbe* PatchWith(HeadlessMachineDriver& driver, const std::vector<int>& values, int bet) {
    auto* m = Loaded(driver, ThreeScatters, bet);
    m->OpenBonus();
    for (int i = 0; i < 12; ++i) {
        m->Pumpkin(i).content = i == 11 ? 1 : 0;
        m->Pumpkin(i).value = i < static_cast<int>(values.size()) ? values[static_cast<size_t>(i)] : 1;
    }
    return m;
}

// One pick through the pointer and the left button, played until the patch waits again.
void Pick(HeadlessMachineDriver& driver, VozoveraProbe& m, int i) {
    ASSERT_EQ(m.GetFeatureStep(), V::StepPickPumpkin);
    m.HoverPumpkin(i);
    m.ReleaseOnPatch();
    ASSERT_EQ(m.GetPickedPumpkin(), i);
    ASSERT_TRUE(RunUntil(driver, [&] {
        return m.GetFeatureStep() == V::StepPickPumpkin || m.GetFeatureStep() == V::StepShowTotal;
    }));
}

} // namespace

// Picks of 1, 10, 4, 2 and 2 at 20 lines of 2 credits: (1 + 10 + 4 + 2 + 2) x 40 = 760, paid with the spin
// (its three Scatters, 2 x 40 = 80) by one "Bonus Paid: 760" record, not doubled.
TEST(VozoveraPatchTest, FivePicksOfOneTenFourTwoAndTwoAtTwentyLinesOfTwoPay760) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = PatchWith(driver, {1, 10, 4, 2, 2, 5, 5, 5, 5, 5, 5}, 2);
    // A click on a pumpkin that is not hovered does nothing.
    m->PointAtPixel(m->GetPumpkin(3).x * 1024.0f, m->GetPumpkin(3).y * 768.0f);
    m->ReleaseOnPatch();
    EXPECT_EQ(m->GetPicksLeft(), 5);
    for (int i = 0; i < 5; ++i)
        Pick(driver, *m, i);
    EXPECT_EQ(m->GetFeatureStep(), V::StepShowTotal);
    EXPECT_EQ(m->GetPicksLeft(), 0);
    EXPECT_EQ(m->GetBonusGameTotal(), 760);
    for (int i = 5; i < 12; ++i)
        EXPECT_EQ(m->GetPumpkin(i).state, V::PumpkinShownUnpicked) << i;
    const int64_t credits = m->GetCredits();
    m->ReleaseOnPatch();
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    int64_t listed = 0;
    bool bonusSeen = false;
    for (const WinRecord& win : m->GetWins()) {
        listed += win.amount;
        if (win.text == "Bonus Paid: 760") bonusSeen = true;
    }
    EXPECT_TRUE(bonusSeen);
    EXPECT_EQ(listed, 760 + 80);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), credits + 840);
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_EQ(session.size(), 136u);
    EXPECT_EQ(LittleEndian::Get32(session, 112), 1u);
    EXPECT_EQ(LittleEndian::Get64(session, 120), 760u);
    EXPECT_EQ(LittleEndian::Get64(session, 128), 760u);
}

// The witch as the fifth pick: her flight adds five picks, and the patch ends after ten picks with two
// pumpkins left for the grey reveal; her own value is never paid.
TEST(VozoveraPatchTest, TheWitchAsTheFifthPickAddsFivePicksAndTwoPumpkinsStayUnpicked) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = PatchWith(driver, {1, 2, 4, 5, 1, 2, 4, 5, 10, 1, 2, 10}, 1);
    for (int i : {0, 1, 2, 3})
        Pick(driver, *m, i);
    Pick(driver, *m, 11);
    EXPECT_EQ(m->GetPicksLeft(), 5);
    EXPECT_TRUE(m->IsFiveMorePicksShown());
    for (int i : {4, 5, 6, 7, 8})
        Pick(driver, *m, i);
    EXPECT_EQ(m->GetFeatureStep(), V::StepShowTotal);
    EXPECT_EQ(m->GetBonusGameTotal(), (1 + 2 + 4 + 5 + 1 + 2 + 4 + 5 + 10) * 20);
    EXPECT_EQ(m->GetPumpkin(9).state, V::PumpkinShownUnpicked);
    EXPECT_EQ(m->GetPumpkin(10).state, V::PumpkinShownUnpicked);
}

// The insta-spin plays the patch at random: five picks, ten when the witch is among them, each value of
// the pumpkins opened paid once.
TEST(VozoveraPatchTest, TheInstaSpinPlaysFivePicksOrTenWithTheWitch) {
    bool sawWitch = false, sawNoWitch = false;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = Loaded(driver, ThreeScatters);
        SeedRandom(seed);
        m->OpenBonus();
        m->SetInstant(true);
        driver.Frame();
        EXPECT_EQ(m->GetScreen(), ScreenReels) << seed;
        int opened = 0;
        int64_t values = 0;
        bool witch = false;
        for (int i = 0; i < 12; ++i) {
            const auto& p = m->GetPumpkin(i);
            if (p.state != V::PumpkinOpened) continue;
            ++opened;
            if (p.content == 1)
                witch = true;
            else
                values += p.value;
        }
        EXPECT_EQ(opened, witch ? 10 : 5) << seed;
        EXPECT_EQ(m->GetBonusGameTotal(), values * 20) << seed;
        (witch ? sawWitch : sawNoWitch) = true;
    }
    EXPECT_TRUE(sawWitch);
    EXPECT_TRUE(sawNoWitch);
}
