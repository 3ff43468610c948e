// The Istermere cauldron round's and potions' rules, seeded against the generator's own draws in the
// game's order: the potion (two draws) before the picks, each pick one award of spins or multiplier;
// the wealth multiplier; the longevity skulls adding spins symbol by symbol.
#include "machines/downloads/Istermere/VideoSlotIstermere.h"

#include "IstermereProbe.h"
#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using namespace IstermereTesting;
namespace T = VideoSlotIstermereTables;

// The round worked from the raw draws: {potion, spins, multiplier}.
std::array<int, 3> CauldronLedger(uint32_t seed, int ingredients) {
    // Seeding restarts the shared generator, so a caller must seed it again with the same number
    // before the machine draws; otherwise the machine carries on where this ledger stopped.
    SeedRandom(seed);
    const uint32_t g = RandomUInt32() % 100;
    // The second draw is taken even when the first already means no potion, so the picks start at
    // the third draw whatever the potion is.
    const uint32_t h = RandomUInt32() % 100;
    int potion = 0;
    // With one or two ingredients half the rounds have no potion, a quarter potion 1 and a quarter
    // potion 2; potion 3 can't come up. With three or four, 20 in 100 have none and the other 80
    // split 40/40/20, giving 32, 32 and 16.
    if (ingredients <= 2)
        potion = g < 50 ? 0 : (h < 50 ? 1 : 2);
    else
        potion = g < (ingredients <= 4 ? 20u : 10u) ? 0 : (h < 40 ? 1 : h < 80 ? 2 : 3);
    const int spinAwards[6] = {1, 2, 3, 4, 5, 6};
    const int multiplierAwards[6] = {1, 1, 1, 2, 2, 3};
    // Awards add to a base of 3 spins and multiplier 1. A spin award at index 4 and a multiplier
    // award at index 5 give 3 + 5 = 8 spins and 1 + 3 = 4.
    int spins = 3, multiplier = 1;
    for (int pick = 0; pick < ingredients; ++pick) {
        const uint32_t kind = RandomUInt32() & 1;
        // The index is drawn after the kind and reads either table, so each pick uses exactly two
        // draws.
        const uint32_t index = RandomUInt32() % 6;
        if (kind == 0)
            spins += spinAwards[index];
        else
            multiplier += multiplierAwards[index];
    }
    return {potion, spins, multiplier};
}

TEST(VideoSlotIstermereCauldronTest, EveryIngredientIsOneAwardAfterThePotion) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<IstermereProbe>();
    bool sawTwoSpinAwards = false, sawTwoMultiplierAwards = false;
    for (int ingredients : {2, 3, 5, 8})
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(std::to_string(ingredients) + " " + std::to_string(seed));
            const std::array<int, 3> expected = CauldronLedger(seed, ingredients);
            m->SetIngredients(ingredients);
            // Values other than the starting ones, so the checks for multiplier 1 and wealth 0
            // below prove that StartCauldron resets both.
            m->SetMultipliers(4, 5);
            // Rewinds the generator to where the ledger began. A draw between here and
            // StartCauldron would shift every expected value.
            SeedRandom(seed);
            m->StartCauldron();
            EXPECT_EQ(m->GetPicksLeft(), ingredients);
            EXPECT_EQ(m->GetBonusFreeSpins(), 3);
            EXPECT_EQ(m->GetBonusMultiplier(), 1);
            EXPECT_EQ(m->GetWealthMultiplier(), 0);
            EXPECT_EQ(m->GetPotion(), expected[0]);
            int picks = 0;
            // DropIngredient returns false once no picks are left, which ends the loop; the count
            // then shows that no pick was lost or added.
            while (m->DropIngredient())
                ++picks;
            EXPECT_EQ(picks, ingredients);
            EXPECT_EQ(m->GetBonusFreeSpins(), expected[1]);
            EXPECT_EQ(m->GetBonusMultiplier(), expected[2]);
            if (ingredients == 2) {
                EXPECT_NE(m->GetPotion(), T::PotionVoodoo);
                // Two picks: spins 5..15 when both are spins, a multiplier 3..7 when both are multipliers.
                if (m->GetBonusMultiplier() == 1) {
                    // A multiplier award is at least 1, so a multiplier still at 1 means both
                    // picks gave spins: from 3 + 1 + 1 = 5 to 3 + 6 + 6 = 15.
                    sawTwoSpinAwards = true;
                    EXPECT_GE(m->GetBonusFreeSpins(), 5);
                    EXPECT_LE(m->GetBonusFreeSpins(), 15);
                }
                if (m->GetBonusFreeSpins() == 3) {
                    // Likewise a spin award is at least 1, so 3 spins mean both picks went to the
                    // multiplier: from 1 + 1 + 1 = 3 to 1 + 3 + 3 = 7.
                    sawTwoMultiplierAwards = true;
                    EXPECT_GE(m->GetBonusMultiplier(), 3);
                    EXPECT_LE(m->GetBonusMultiplier(), 7);
                }
            }
            // Cleared first so that the count after FinishCauldron holds this round's spins alone,
            // with nothing from the seed before.
            m->SetFreeSpinsLeft(0);
            m->FinishCauldron();
            EXPECT_EQ(m->GetIngredientCount(), 0);
            EXPECT_EQ(m->GetFreeSpinsLeft(), expected[1]);
        }
    // The range checks above run just when their case comes up; these flags fail the test if no
    // seed reached one of them.
    EXPECT_TRUE(sawTwoSpinAwards);
    EXPECT_TRUE(sawTwoMultiplierAwards);
}

TEST(VideoSlotIstermereCauldronTest, WealthMultipliersAreOneToFiveEvenly) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<IstermereProbe>();
    SeedRandom(8);
    // Six slots let the value 1 to 5 be its own index; slot 0 stays empty.
    std::array<int, 6> seen{};
    for (int i = 0; i < 10000; ++i) {
        const int32_t w = m->DrawWealthMultiplier();
        // ASSERT rather than EXPECT, because a value out of range would index outside the array
        // below.
        ASSERT_GE(w, 1);
        ASSERT_LE(w, 5);
        ++seen[static_cast<size_t>(w)];
    }
    // Each value should come about 2000 times in 10000. The standard deviation is about 0.004, so
    // the 0.02 allowed is five of them.
    for (int w = 1; w <= 5; ++w)
        EXPECT_NEAR(seen[static_cast<size_t>(w)] / 10000.0, 0.2, 0.02) << w;
}

TEST(VideoSlotIstermereCauldronTest, LongevitySkullsAddSpinsSymbolBySymbol) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<IstermereProbe>();
    IstermereProbe::Window w{};
    for (auto& row : w)
        row = {3, 7, 3, 7, 9};
    m->SetWindow(w);
    // With no longevity symbol in the window, starting, drawing and picking must all be harmless
    // and give nothing.
    EXPECT_EQ(m->StartSkulls(), 0);
    m->DrawSkulls();
    EXPECT_FALSE(m->SkullsDrawn());
    EXPECT_EQ(m->PickSkull(0), 0);
    // Two longevity symbols: reel 5 row 1 and reel 1 row 3; reel 1's skulls come first. Marking the
    // symbols draws nothing: each symbol's three skulls are drawn when its turn comes.
    w[2][0] = Longevity;
    w[0][4] = Longevity;
    m->SetWindow(w);
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        // Six draws, three for each symbol. The low two bits 0, 1, 2, 3 become 1, 2, 3, 1, so a 1
        // is twice as likely as a 2 or a 3.
        std::array<int32_t, 6> drawn{};
        for (int32_t& d : drawn)
            d = static_cast<int32_t>((RandomUInt32() & 3) % 3) + 1;
        SeedRandom(seed);
        m->SetFreeSpinsLeft(4);
        m->ClearWinList();
        ASSERT_EQ(m->StartSkulls(), 2);
        EXPECT_EQ(m->PickSkull(0), 0) << "no skulls drawn yet";
        m->DrawSkulls();
        EXPECT_EQ(m->GetSkullSpins(), (std::array<int32_t, 3>{drawn[0], drawn[1], drawn[2]}));
        // The seed moves the choice over all three skulls: seed 4 picks skull 1, seed 5 skull 2.
        const int32_t first = m->PickSkull(static_cast<int>(seed % 3));
        EXPECT_EQ(first, drawn[seed % 3]);
        EXPECT_EQ(m->PickSkull(2), 0) << "the next symbol's skulls not drawn yet";
        m->DrawSkulls();
        EXPECT_EQ(m->GetSkullSpins(), (std::array<int32_t, 3>{drawn[3], drawn[4], drawn[5]}));
        const int32_t second = m->PickSkull(2);
        EXPECT_EQ(second, drawn[5]);
        EXPECT_EQ(m->PickSkull(0), 0);
        EXPECT_EQ(m->GetFreeSpinsLeft(), 4 + first + second);
        ASSERT_EQ(m->GetWins().size(), 2u);
        EXPECT_EQ(m->GetWins()[0].reels, std::vector<int32_t>{0});
        EXPECT_EQ(m->GetWins()[1].reels, std::vector<int32_t>{4});
        EXPECT_EQ(m->GetWins()[0].text, "Spins Added:" + std::to_string(first));
        EXPECT_EQ(m->GetWins()[0].kind, WinKindReelList);
        EXPECT_EQ(m->GetWins()[0].symbols, std::vector<int32_t>{Longevity});
        EXPECT_EQ(m->SumWins(), 0);
    }
}

// Settled at once: a symbol whose skulls are on show gives the chosen skull's spins; one whose skulls
// have not come out adds a single value drawn for it alone.
TEST(VideoSlotIstermereCauldronTest, LongevitySkullsSettledAtOnceDrawOneValuePerSymbolNotShown) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<IstermereProbe>();
    IstermereProbe::Window w{};
    for (auto& row : w)
        row = {3, 7, 3, 7, 9};
    w[1][1] = Longevity;
    w[2][3] = Longevity;
    m->SetWindow(w);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        // Four draws cover both symbols: three for the skulls on show and one for the symbol whose
        // skulls stay hidden.
        std::array<int32_t, 4> drawn{};
        for (int32_t& d : drawn)
            d = static_cast<int32_t>((RandomUInt32() & 3) % 3) + 1;
        SeedRandom(seed);
        m->SetFreeSpinsLeft(0);
        ASSERT_EQ(m->StartSkulls(), 2);
        m->DrawSkulls();
        EXPECT_EQ(m->AddSkullSpinsAtOnce(1), drawn[1]);
        // The argument no longer matters here: the second symbol takes the next single draw,
        // drawn[3], not the middle one of three new skulls.
        EXPECT_EQ(m->AddSkullSpinsAtOnce(1), drawn[3]);
        // Both symbols are settled, so a further call adds nothing and the total below stays at
        // two awards.
        EXPECT_EQ(m->AddSkullSpinsAtOnce(1), 0);
        EXPECT_EQ(m->GetFreeSpinsLeft(), drawn[1] + drawn[3]);
    }
}

} // namespace
