// The Grisembre symbol spin and its free spins: the trigger and the retrigger, the spin type's first
// draw and its redraws pass by pass, the stop at frame 15 of the first pass after 2 to 4 seconds, the
// lines read by spin type with the reversed flag, the reversed wins' highlight and the per-spin reset.
#include "machines/downloads/Grisembre/VideoSlotGrisembre.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Grisembre/GrisembreProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace GrisembreTesting;

namespace {

// Three Bonus symbols on reels 1, 3 and 5 of a window that pays nothing.
GrisembreProbe::Window ThreeBonus() {
    GrisembreProbe::Window w = Quiet;
    w[0][0] = B;
    w[1][2] = B;
    w[2][4] = B;
    return w;
}

} // namespace

// Three Bonus symbols start the symbol spin unless a free-spin round has just ended or the mirror has
// been applied; two never do. In free spins they add ten spins and a zero "Spins Added:10" record.
TEST(VideoSlotGrisembreSymbolSpinTest, ThreeBonusSymbolsTriggerOrAddTenSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GrisembreProbe>();
    GrisembreProbe::Window two = ThreeBonus();
    two[2][4] = K;
    m->SetWindow(two);
    EXPECT_FALSE(m->InGameBonusTriggers());
    m->SetWindow(ThreeBonus());
    EXPECT_TRUE(m->InGameBonusTriggers());
    m->SetFreeSpinsJustEnded(true);
    EXPECT_FALSE(m->InGameBonusTriggers());
    m->SetFreeSpinsJustEnded(false);
    m->SetMirrorApplied(true);
    EXPECT_FALSE(m->InGameBonusTriggers());
    m->SetMirrorApplied(false);

    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(4);
    m->SetSpinType(G::SpinTypeReflected);
    m->ClearWinList();
    EXPECT_FALSE(m->InGameBonusTriggers());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 14);
    EXPECT_EQ(m->GetSpinType(), G::SpinTypeReflected);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "Spins Added:10");
    EXPECT_EQ(m->GetWins()[0].amount, 0);
    EXPECT_EQ(m->GetWins()[0].line, -1);
}

// The first draw: below 50 both ways, below 75 normal, else reflected; the length 2..4 s; a third draw
// picks the first picture's type. Seeds chosen so that each type comes out.
TEST(VideoSlotGrisembreSymbolSpinTest, TheFirstDrawChoosesTypeAndLength) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GrisembreProbe>();
    ASSERT_TRUE(driver.Load());
    std::vector<int> typesSeen(3, 0);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        const uint32_t r = RandomUInt32() % 100;
        const uint32_t seconds = RandomUInt32() % 3 + 2;
        const uint32_t picture = RandomUInt32() % 3;
        const int expected = r < 50 ? G::SpinTypeBoth : r < 75 ? G::SpinTypeNormal : G::SpinTypeReflected;
        SeedRandom(seed);
        m->SetWindow(ThreeBonus());
        m->OpenSymbolSpin();
        EXPECT_EQ(m->GetSpinType(), expected) << seed;
        EXPECT_EQ(m->GetSpinSeconds(), static_cast<int>(seconds)) << seed;
        EXPECT_EQ(m->GetFeatureState(), G::FeatureSymbolSpin);
        EXPECT_EQ(m->GetBonusSymbolTexture().GetTextureName(), m->GetSpinTypeFrameName(static_cast<int>(picture), 0));
        EXPECT_FLOAT_EQ(m->GetBonusSymbolTexture().GetAlpha(), 1.0f);
        ++typesSeen[static_cast<size_t>(expected)];
    }
    for (int count : typesSeen)
        EXPECT_GT(count, 0);
    EXPECT_EQ(m->GetSpinTypeFrameName(0, 0), "Downloads10/Grisembre/Gfx/Symbols/BonusNormPayAnim/BonusNormPay_30.png");
    EXPECT_EQ(m->GetSpinTypeFrameName(2, 29),
              "Downloads10/Grisembre/Gfx/Symbols/BonusNormReflPayAnim/BonusNormReflPay_59.png");
}

// Frames step every 17 ms. The spin stops at the first frame 15 reached after its length: with 2 s the
// 135th step (2,295 ms; step 120 would be frame 0), with 3 s step 195 (3,315 ms), with 4 s step 255
// (4,335 ms). Each wrap to frame 0 redraws the type (below 70 both, below 85 normal, else reflected);
// the award is the type of the last pass, shown in every picture of that pass. Ten free spins follow.
TEST(VideoSlotGrisembreSymbolSpinTest, TheSpinStopsAtFrame15OfTheFirstPassAfterItsLength) {
    std::vector<int> lengthsSeen(5, 0);
    for (uint32_t seed = 100; seed < 124; ++seed) {
        // The ledger of the draws, worked apart.
        SeedRandom(seed);
        const uint32_t first = RandomUInt32() % 100;
        const int seconds = static_cast<int>(RandomUInt32() % 3 + 2);
        RandomUInt32();
        const int stopStep = seconds == 2 ? 135 : seconds == 3 ? 195 : 255;
        int type = first < 50 ? G::SpinTypeBoth : first < 75 ? G::SpinTypeNormal : G::SpinTypeReflected;
        for (int pass = 1; pass * 30 < stopStep; ++pass) {
            const uint32_t r = RandomUInt32() % 100;
            type = r < 70 ? G::SpinTypeBoth : r < 85 ? G::SpinTypeNormal : G::SpinTypeReflected;
        }
        ++lengthsSeen[static_cast<size_t>(seconds)];

        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<GrisembreProbe>();
        SeedRandom(seed);
        m->SetWindow(ThreeBonus());
        m->OpenSymbolSpin();
        m->ClearOwnSounds();
        int steps = 0;
        while (m->GetFeatureState() == G::FeatureSymbolSpin && steps < 400) {
            m->StepSymbolSpin(17);
            ++steps;
            if (m->GetFeatureState() == G::FeatureSymbolSpin && m->GetSpinFrame() != 0) {
                EXPECT_EQ(m->GetBonusSymbolTexture().GetTextureName(),
                          m->GetSpinTypeFrameName(m->GetSpinType(), m->GetSpinFrame()));
            }
        }
        EXPECT_EQ(steps, stopStep) << seed;
        EXPECT_EQ(m->GetSpinFrame(), 15);
        EXPECT_EQ(m->GetSpinType(), type) << seed;
        EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
        EXPECT_TRUE(m->IsBonusSymbolShown());
        EXPECT_EQ(m->Phase(), PhaseFreeSpinsTriggered);
        EXPECT_TRUE(m->AreFreeSpinsJustAwarded());
        EXPECT_EQ(m->GetOwnSoundsPlayed(), (std::vector<int>{G::SampleSpinTypeFirst + type}));
    }
    for (int seconds : {2, 3, 4})
        EXPECT_GT(lengthsSeen[static_cast<size_t>(seconds)], 0) << seconds;
}

// A frame step needs more than 16 ms since the last one.
TEST(VideoSlotGrisembreSymbolSpinTest, AFrameStepNeedsMoreThan16Ms) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GrisembreProbe>();
    m->SetWindow(ThreeBonus());
    m->OpenSymbolSpin();
    m->StepSymbolSpin(16);
    EXPECT_EQ(m->GetSpinFrame(), 0);
    m->StepSymbolSpin(1);
    EXPECT_EQ(m->GetSpinFrame(), 1);
}

// --- lines by spin type ---------------------------------------------------------------------------------

struct SpinTypeLineCase {
    const char* name;
    bool freeSpins;
    int spinType;
    std::array<int, 5> middleRow; // line 1, the only line played
    // The wins in order: symbol, count, amount at 1 credit, reversed flag.
    std::vector<std::array<int, 4>> wins;
};

void PrintTo(const SpinTypeLineCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class GrisembreSpinTypeLineTest : public ::testing::TestWithParam<SpinTypeLineCase> {};

TEST_P(GrisembreSpinTypeLineTest, LinesReadAsTheSpinTypeSays) {
    const SpinTypeLineCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GrisembreProbe>();
    GrisembreProbe::Window w = Quiet;
    for (int r = 0; r < 5; ++r)
        w[1][static_cast<size_t>(r)] = c.middleRow[static_cast<size_t>(r)];
    m->SetWindow(w);
    m->SetInFreeSpins(c.freeSpins);
    m->SetSpinType(c.spinType);
    m->SetBetAndLines(2, 1);
    m->RunEvaluation();
    ASSERT_EQ(m->GetWins().size(), c.wins.size());
    for (size_t k = 0; k < c.wins.size(); ++k) {
        const WinRecord& win = m->GetWins()[k];
        EXPECT_EQ(win.kind, WinKindPayline);
        EXPECT_EQ(win.line, 0);
        ASSERT_FALSE(win.symbols.empty());
        EXPECT_EQ(win.symbols[0], c.wins[k][0]);
        EXPECT_EQ(win.count, c.wins[k][1]);
        EXPECT_EQ(win.amount, c.wins[k][2] * 2);
        EXPECT_EQ(win.flag, c.wins[k][3]);
        EXPECT_EQ(win.text, "Line 1 Paid:" + FormatMoney(c.wins[k][2] * 2, MoneyFormatUnitsNoSymbol));
    }
}

INSTANTIATE_TEST_SUITE_P(
    ByType, GrisembreSpinTypeLineTest,
    ::testing::Values(
        SpinTypeLineCase{"base game reads left to right", false, G::SpinTypeReflected, {A, A, A, K, Q}, {{A, 3, 20, 0}}},
        SpinTypeLineCase{"base game ignores a right hand run", false, G::SpinTypeBoth, {Q, K, A, A, A}, {}},
        SpinTypeLineCase{"normal pays three Aces", true, G::SpinTypeNormal, {A, A, A, K, Q}, {{A, 3, 20, 0}}},
        SpinTypeLineCase{"both pays three Aces once", true, G::SpinTypeBoth, {A, A, A, K, Q}, {{A, 3, 20, 0}}},
        SpinTypeLineCase{"reflected pays no left hand Aces", true, G::SpinTypeReflected, {A, A, A, K, Q}, {}},
        SpinTypeLineCase{"reflected pays right hand Aces", true, G::SpinTypeReflected, {Q, K, A, A, A},
                         {{A, 3, 20, 1}}},
        SpinTypeLineCase{"both pays five of a kind twice", true, G::SpinTypeBoth, {DB, DB, DB, DB, DB},
                         {{DB, 5, 500, 0}, {DB, 5, 500, 1}}},
        SpinTypeLineCase{"both with two CDs at reel 5 pays the HandMirrors only", true, G::SpinTypeBoth, {HM, HM, J, CD, CD},
                         {{HM, 2, 2, 0}}},
        SpinTypeLineCase{"reflected reads wilds from reel 5", true, G::SpinTypeReflected, {Q, A, W, W, W},
                         {{W, 3, 100, 1}}}),
    CaseNameOf<SpinTypeLineCase>);

// A reversed win of three lights the cells of reels 5, 4 and 3 on its line; a normal one reels 1 to 3.
TEST(VideoSlotGrisembreSymbolSpinTest, AReversedWinLightsTheLastCellsOfItsLine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GrisembreProbe>();
    for (int type : {G::SpinTypeReflected, G::SpinTypeNormal}) {
        SCOPED_TRACE(type);
        GrisembreProbe::Window w = Quiet;
        w[1] = type == G::SpinTypeReflected ? std::array<int, 5>{Q, K, A, A, A} : std::array<int, 5>{A, A, A, K, Q};
        m->SetWindow(w);
        m->SetInFreeSpins(true);
        m->SetSpinType(type);
        m->SetBetAndLines(1, 1);
        m->RunEvaluation();
        ASSERT_EQ(m->GetWins().size(), 1u);
        m->SetAllCellStates(CellShown);
        m->HighlightWins();
        for (int r = 0; r < 5; ++r) {
            const bool lit = type == G::SpinTypeReflected ? r >= 2 : r <= 2;
            EXPECT_EQ(m->GetReel(r).cells[2].state != CellShown, lit) << "reel " << r;
            EXPECT_EQ(m->GetReel(r).cells[1].state, CellShown);
        }
    }
}

// A spin's start: outside free spins the just-ended flag goes, in free spins the just-awarded one; the
// spinning symbol left on show fades.
TEST(VideoSlotGrisembreSymbolSpinTest, ASpinsStartClearsItsFlags) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GrisembreProbe>();
    m->SetFreeSpinsJustEnded(true);
    m->SetFreeSpinsJustAwarded(true);
    m->SetInFreeSpins(true);
    m->BeginSpin();
    EXPECT_TRUE(m->AreFreeSpinsJustEnded());
    EXPECT_FALSE(m->AreFreeSpinsJustAwarded());
    m->SetFreeSpinsJustAwarded(true);
    m->SetInFreeSpins(false);
    m->BeginSpin();
    EXPECT_FALSE(m->AreFreeSpinsJustEnded());
    EXPECT_TRUE(m->AreFreeSpinsJustAwarded());
    m->SetWindow(ThreeBonus());
    m->OpenSymbolSpin();
    while (m->GetFeatureState() == G::FeatureSymbolSpin)
        m->StepSymbolSpin(17);
    ASSERT_TRUE(m->IsBonusSymbolShown());
    m->BeginSpin();
    EXPECT_FALSE(m->IsBonusSymbolShown());
    EXPECT_TRUE(m->GetBonusSymbolTexture().IsAnimating());
}
