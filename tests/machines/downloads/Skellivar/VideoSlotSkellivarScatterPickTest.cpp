// The scatter multiplier pick of VideoSlotSkellivar without a window: the cells' draws in cell order,
// the kernel dragged and released (on a scatter, between cells, on a plain cell), the reveal and the
// end, the picked multiplier paying this spin's scatters and the later spins', the spin's money by a
// ledger worked apart from the code, a round's spin at the multiplier in force, and the insta-spin.
#include "machines/downloads/Skellivar/VideoSlotSkellivar.h"

#include "engine/VarnixRandom.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Skellivar/SkellivarProbe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace SkellivarTesting;
using Sk = VideoSlotSkellivar;

namespace {

// The scatter record's text and amount of the last evaluation ("" and 0 without one).
std::pair<std::string, int64_t> ScatterRecord(const SkellivarProbe& m) {
    for (const WinRecord& win : m.GetWins())
        if (win.kind == WinKindScatterAnywhere) return {win.text, win.amount};
    return {std::string(), 0};
}

} // namespace

// Every cell, visible or not, takes one draw in cell order (reel by reel, rows 0 to 5): the value is
// the draw modulo 5 and its text the value + 1 and ":".
TEST(VideoSlotSkellivarScatterPickTest, EveryCellDrawsItsMultiplierInCellOrder) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SkellivarProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->SetWindow(ThreeScatters);
    SeedRandom(2718);
    std::vector<uint32_t> draws;
    for (int i = 0; i < 30; ++i)
        draws.push_back(RandomUInt32());
    SeedRandom(2718);
    m->OpenPick();
    EXPECT_EQ(m->GetFeatureState(), Sk::PickPanelIn);
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 0; row < 6; ++row) {
            const uint32_t draw = draws[static_cast<size_t>(reel * 6 + row)];
            EXPECT_EQ(m->GetCellMultiplier(reel, row), static_cast<int32_t>(draw % 5));
            EXPECT_EQ(m->GetCellText(reel, row), std::to_string(draw % 5 + 1) + ":");
        }
    EXPECT_EQ(m->GetPickedReel(), -1);
    EXPECT_EQ(m->GetPickedRow(), -1);
}

// Over many pick starts every value turns up about as often as the others in every cell.
TEST(VideoSlotSkellivarScatterPickTest, AllFiveValuesAreEquallyLikely) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SkellivarProbe>();
    m->SetWindow(ThreeScatters);
    SeedRandom(99);
    int counts[5] = {};
    for (int i = 0; i < 2000; ++i) {
        m->OpenPick();
        ++counts[m->GetCellMultiplier(2, 2)];
    }
    for (int v = 0; v < 5; ++v) {
        EXPECT_GT(counts[v], 330) << v;
        EXPECT_LT(counts[v], 470) << v;
    }
}

// The kernel: a press outside it does nothing; a release while not dragging does nothing; a release
// between cells or on a plain cell returns it and the pick waits again; a release on a scatter picks.
TEST(VideoSlotSkellivarScatterPickTest, TheKernelGoesBackUnlessReleasedOnAScatter) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SkellivarProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->SetWindow(ThreeScatters);
    m->OpenPick();
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureState() == Sk::PickWaiting; }));
    m->PointAway();
    m->PressPick();
    EXPECT_EQ(m->GetFeatureState(), Sk::PickWaiting) << "a press outside the kernel";
    m->PointAtCell(2, 2);
    m->ReleasePick();
    EXPECT_EQ(m->GetFeatureState(), Sk::PickWaiting) << "a release without the kernel held";
    for (int plain : {0, 1}) {
        m->PointAtKernel();
        m->PressPick();
        ASSERT_EQ(m->GetFeatureState(), Sk::PickDragging);
        EXPECT_TRUE(m->IsKernelHeld());
        if (plain) {
            m->PointAtCell(1, 2); // a CornWagon
        } else {
            m->PointAway();
        }
        driver.Frame();
        m->ReleasePick();
        EXPECT_EQ(m->GetFeatureState(), Sk::PickWaiting);
        EXPECT_FALSE(m->IsKernelHeld());
    }
    m->PointAtKernel();
    m->PressPick();
    m->PointAtCell(4, 2);
    driver.Frame();
    EXPECT_EQ(m->GetPickedReel(), 4) << "the cell under the kernel while dragging";
    m->ReleasePick();
    EXPECT_EQ(m->GetFeatureState(), Sk::PickRevealing);
    EXPECT_EQ(m->GetPickedReel(), 4);
    EXPECT_EQ(m->GetPickedRow(), 2);
    const int32_t v = m->GetCellMultiplier(4, 2);
    EXPECT_EQ(m->GetOwnSoundsPlayed().back(), Sk::SampleEarFirst + v);
}

class SkellivarPickValueTest : public ::testing::TestWithParam<int32_t> {};

// The spin that starts the pick (three scatters, 1 credit on 20 lines, nothing else paying) pays its
// scatters after the pick at the picked value + 1, "(v+1)X Scatters Pay:"; a later spin with five
// scatters pays 20 x total bet x (v + 1) with the same text. By the ledger: 20 x (v + 1) credits.
TEST_P(SkellivarPickValueTest, ThePickedValueMultipliesThisSpinsScattersAndTheNext) {
    const int32_t v = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<SkellivarProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 20);
    m->SetWindow(ThreeScatters);
    ASSERT_TRUE(m->TriggersPick());
    const int64_t credits = m->GetCredits();
    m->OpenPick();
    // Every scatter cell hides v; the middle one is picked.
    for (int reel : {0, 2, 4})
        m->SetCellValue(reel, 2, v);
    ASSERT_TRUE(PickByDrag(driver, *m, 2, 2));
    EXPECT_EQ(m->GetScatterMultiplier(), v);
    EXPECT_TRUE(m->AreOverlaysShown());
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    const auto [text, amount] = ScatterRecord(*m);
    EXPECT_EQ(amount, 20 * (v + 1));
    EXPECT_EQ(text, std::to_string(v + 1) + "X Scatters Pay:" + std::to_string(20 * (v + 1)));
    ASSERT_EQ(m->GetWins().size(), 1u) << "the scatters alone";
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), credits + 20 * (v + 1));

    // A later evaluation with five scatters: 20 total bets (400) times v + 1.
    m->SetWindow({{{S, Kern, Wag, Barn, Ear}, {Kern, S, S, S, S}, Quiet[2]}});
    m->RunEvaluation();
    const auto [later, laterAmount] = ScatterRecord(*m);
    EXPECT_EQ(laterAmount, 400 * (v + 1));
    EXPECT_EQ(later, std::to_string(v + 1) + "X Scatters Pay:" + FormatMoney(400 * (v + 1), MoneyFormatUnitsNoSymbol));
}

INSTANTIATE_TEST_SUITE_P(Values, SkellivarPickValueTest, ::testing::Values(0, 1, 2, 3, 4));

// The whole pick through the engine from a paid spin: the trigger shows, the pick opens on the reels,
// the others reveal after the picked one, and the spin is paid once with the new multiplier; the
// balance on disk by the ledger: -20 bet + 20 x (v + 1).
TEST(VideoSlotSkellivarScatterPickTest, APickFromASpinIsPaidOnceWithItsSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<SkellivarProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, 20);
    // Real World stops 13, 17, 36, 36, 59: lines 35 and three scatters (the fixed-stops window).
    m->LandNextSpinsOn({13, 17, 36, 36, 59});
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureState() == Sk::PickPanelIn; }));
    EXPECT_EQ(m->GetPhase(), m->GetFeaturePhases().inGameBonus);
    EXPECT_TRUE(m->GetWins().empty()) << "the trigger's display is cleared";
    // The scatters are at reel 2 row 1, reel 3 row 3 and reel 5 row 2.
    const int32_t v = m->GetCellMultiplier(2, 3);
    ASSERT_TRUE(PickByDrag(driver, *m, 2, 3));
    EXPECT_EQ(m->GetScatterMultiplier(), v);
    int64_t listed = 0;
    int scatterRecords = 0;
    for (const WinRecord& win : m->GetWins()) {
        listed += win.amount;
        if (win.kind == WinKindScatterAnywhere) ++scatterRecords;
    }
    EXPECT_EQ(scatterRecords, 1);
    EXPECT_EQ(listed, 35 + 20 * (v + 1));
    ASSERT_TRUE(driver.WaitForIdle());
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (35 + 20 * (v + 1) - 20) * cents);
}

// On a new machine a spin that starts the round and shows three scatters pays them at 3X, since no
// pick runs on that spin.
TEST(VideoSlotSkellivarScatterPickTest, ARoundsSpinWithThreeScattersPaysThemAt3X) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SkellivarProbe>();
    m->SetBetAndLines(1, 20);
    m->SetWindow({{{Bf, Bf, Bf, Barn, Ear}, {S, Wag, S, Ear, S}, Quiet[2]}});
    ASSERT_TRUE(m->TriggersRound());
    m->RunEvaluation();
    const auto [text, amount] = ScatterRecord(*m);
    EXPECT_EQ(text, "3X Scatters Pay:60");
    EXPECT_EQ(amount, 60);
}

// Under the developer's insta-spin the pick makes itself at once on the first scatter in cell order.
TEST(VideoSlotSkellivarScatterPickTest, InstaSpinMakesThePickItself) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<SkellivarProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 20);
    m->SetWindow(ThreeScatters);
    m->SetInstant(true);
    m->OpenPick();
    const int32_t v = m->GetCellMultiplier(0, 2);
    driver.Frame();
    m->SetInstant(false);
    EXPECT_EQ(m->GetFeatureState(), Sk::FeatureNone);
    EXPECT_EQ(m->GetPickedReel(), 0);
    EXPECT_EQ(m->GetPickedRow(), 2);
    EXPECT_EQ(m->GetScatterMultiplier(), v);
    EXPECT_EQ(ScatterRecord(*m).second, 20 * (v + 1));
}

// The next spin's start fades the overlays away.
TEST(VideoSlotSkellivarScatterPickTest, TheOverlaysStayUntilTheNextSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<SkellivarProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 20);
    m->SetWindow(ThreeScatters);
    m->OpenPick();
    ASSERT_TRUE(PickByDrag(driver, *m, 0, 2));
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_TRUE(m->AreOverlaysShown());
    m->LandNextSpinsOn({0, 0, 0, 0, 0});
    ASSERT_TRUE(driver.Spin());
    EXPECT_FALSE(m->AreOverlaysShown());
}

// --- leaving ----------------------------------------------------------------------------------------------

namespace {

struct PickLeaveCase {
    const char* name;
    // Puts the machine (three scatters on reels 1, 3 and 5 in row 2, every cell's value set to its
    // reel) in the step to leave at; returns the cell (reel) whose value the pick takes.
    std::function<int(HeadlessMachineDriver&, SkellivarProbe&)> setUp;
};

void PrintTo(const PickLeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

void OpenWithValuesByReel(SkellivarProbe& m) {
    m.OpenPick();
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 0; row < 6; ++row)
            m.SetCellValue(reel, row, reel);
}

} // namespace

class SkellivarPickLeavingTest : public ::testing::TestWithParam<PickLeaveCase> {};

// 1 credit on 20 lines, nothing but the three scatters paying: leaving pays the scatters once at the
// multiplier the pick takes (the cell under the kernel, else the first scatter in cell order).
TEST_P(SkellivarPickLeavingTest, PaysTheScattersOnceAtThePickedMultiplier) {
    const PickLeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<SkellivarProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, 20);
    m->SetWindow(ThreeScatters);
    const int value = c.setUp(driver, *m);
    driver.Leave();
    EXPECT_EQ(m->GetScatterMultiplier(), value);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + 20 * (value + 1) * cents) << "the scatters paid once";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SkellivarPickLeavingTest,
    ::testing::Values(
        // The trigger on show: the pick opens at once (its draws made) and takes the first scatter.
        PickLeaveCase{"trigger shown",
                      [](HeadlessMachineDriver&, SkellivarProbe& m) {
                          m.SetPhase(PhaseInGameBonusTriggered);
                          SeedRandom(41);
                          for (int i = 0; i < 2; ++i)
                              RandomUInt32();
                          const int value = static_cast<int>(RandomUInt32() % 5); // cell 2: reel 0, row 2
                          SeedRandom(41);
                          return value;
                      }},
        PickLeaveCase{"panel sliding in",
                      [](HeadlessMachineDriver&, SkellivarProbe& m) {
                          OpenWithValuesByReel(m);
                          return 0;
                      }},
        PickLeaveCase{"kernel held over the last scatter",
                      [](HeadlessMachineDriver& d, SkellivarProbe& m) {
                          OpenWithValuesByReel(m);
                          FramesUntil(d, [&] { return m.GetFeatureState() == Sk::PickWaiting; });
                          m.PointAtKernel();
                          m.PressPick();
                          m.PointAtCell(4, 2);
                          d.Frame();
                          return 4;
                      }},
        PickLeaveCase{"kernel held between cells",
                      [](HeadlessMachineDriver& d, SkellivarProbe& m) {
                          OpenWithValuesByReel(m);
                          FramesUntil(d, [&] { return m.GetFeatureState() == Sk::PickWaiting; });
                          m.PointAtKernel();
                          m.PressPick();
                          m.PointAway();
                          d.Frame();
                          return 0;
                      }},
        PickLeaveCase{"revealing the picked cell",
                      [](HeadlessMachineDriver& d, SkellivarProbe& m) {
                          OpenWithValuesByReel(m);
                          FramesUntil(d, [&] { return m.GetFeatureState() == Sk::PickWaiting; });
                          m.PointAtKernel();
                          m.PressPick();
                          m.PointAtCell(2, 2);
                          d.Frame();
                          m.ReleasePick();
                          return 2;
                      }},
        PickLeaveCase{"revealing the others",
                      [](HeadlessMachineDriver& d, SkellivarProbe& m) {
                          OpenWithValuesByReel(m);
                          FramesUntil(d, [&] { return m.GetFeatureState() == Sk::PickWaiting; });
                          m.PointAtKernel();
                          m.PressPick();
                          m.PointAtCell(4, 2);
                          d.Frame();
                          m.ReleasePick();
                          FramesUntil(d, [&] { return m.GetFeatureState() == Sk::PickRevealingOthers; });
                          return 4;
                      }}),
    CaseNameOf<PickLeaveCase>);
