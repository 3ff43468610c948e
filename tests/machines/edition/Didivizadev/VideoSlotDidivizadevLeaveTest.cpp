// Leaving the Didivizadev machine with free spins won and not played: they are played at once on
// the stops queued here, every choice not yet made taken as the insta-spin takes it (the pinata
// picked, "Wack" at a whack not yet chosen), a whack landing its wilds at once, and the round is
// paid with the spin that started it and recorded once (ledgers worked from the strips and the pay
// table by hand).
#include "machines/edition/Didivizadev/VideoSlotDidivizadev.h"

#include "app/PlayerRecord.h"
#include "machines/edition/Didivizadev/DidivizadevHandLedger.h"
#include "machines/edition/Didivizadev/DidivizadevProbe.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using D = VideoSlotDidivizadev;
using namespace LittleEndian;

using namespace DidivizadevTesting;

namespace {

// Base stops 1, 2, 1, 45, 34: CandyCircle Kazoo CandyCircle Kazoo Bonus / Kazoo Shaker Kazoo Shaker
// Shaker / Bonus CandyPop Bonus CandySquare Sombraro: ten free spins; line 8 (rows 2, 1, 2, 3, 2)
// reads three Kazoos: 5 a credit.
const std::array<int, 5> Trigger = {1, 2, 1, 45, 34};
constexpr int64_t TriggerPays = 5;
// Free-spin stops 42, 40, 16, 17, 43.
const std::array<int, 5> FreeStops = {42, 40, 16, 17, 43};
const DidivizadevProbe::Window FreeWindow = {{{Po, Sq, Ci, Fc, Ca}, {Ca, Ci, Fc, Sq, Ci}, {Ci, Po, Sq, Ca, Kz}}};
// Line 5 (rows 3, 2, 1, 2, 3) reads three CandyCircles: 10 a credit; no Scatter.
constexpr int64_t FreeSpinPays = 10;

enum LeaveAt { AtInstructions, BetweenSpins, AtWackOrPass, WackChosen, RoundPlaysItself };

const VarnixPoint WackButton = {(351.0f + 64.0f) / 1024.0f, (496.0f + 32.0f) / 768.0f};
const VarnixPoint PassButton = {(556.0f + 64.0f) / 1024.0f, (496.0f + 32.0f) / 768.0f};

// The most frames a wait below runs.
constexpr int StepFrames = 4000;

int WildCellCount(const DidivizadevProbe::Evaluated& e) {
    int n = 0;
    for (const auto& row : e.wild)
        for (bool wild : row)
            n += wild;
    return n;
}

} // namespace

// One credit on each of the 25 lines; every pinata holds one candy, so a whack releases one wild
// and empties the pinata. Every free spin lands on FreeWindow and pays 10, except a spin whacked:
// it pays FreeWindow with the one wild where it landed, worked out line by line by hand.
//   - left at the instructions: the pinata is picked at once and the first spin whacks it, one
//     wild; the other nine pay 10 each;
//   - "Pass" on the first spin's whack, left between spins: the second spin (the first at once)
//     whacks, one wild; the pinata is then empty;
//   - left at the second spin's Wack-or-Pass choice: "Wack" is taken, that spin gets the wild;
//   - "Wack" chosen on the first spin, left before its wild lands: the wild lands at once and counts
//     for that spin; the pinata is empty, the other nine pay 10 each;
//   - a round that plays itself (begun in the developer's insta-spin), left before its first
//     spin: the first spin at once whacks by itself, one wild; the other nine pay 10 each.
TEST(VideoSlotDidivizadevLeaveTest, LeavingPlaysTheFreeSpinsLeftAtOnceTakingTheChoicesLeftAsTheInstaSpin) {
    struct Case {
        const char* name;
        LeaveAt leaveAt;
        int whackedSpin; // the free spin (1-based) paid with one wild; 0: none
    };
    const std::vector<Case> cases = {
        {"at the instructions", AtInstructions, 1},         {"passed, between spins", BetweenSpins, 2},
        {"at the second Wack-or-Pass", AtWackOrPass, 2},    {"Wack chosen, wild not landed", WackChosen, 1},
        {"a round that plays itself", RoundPlaysItself, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(130));
        auto* m = driver.Start<DidivizadevProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        m->SetBetAndLines(1, 25);
        for (int k = 0; k < 3; ++k)
            m->SetPinataCandies(k, 1);
        std::vector<DidivizadevProbe::Evaluated> seen;
        m->evaluated = &seen;
        m->QueueStops(Trigger);
        m->QueueStops(FreeStops, 10);
        ASSERT_TRUE(driver.Spin());
        if (c.leaveAt == RoundPlaysItself) {
            m->SetInstant(true);
            ASSERT_TRUE(FramesUntil(
                driver, [m] { return m->IsInFreeSpins(); }, StepFrames));
            m->SetInstant(false);
            ASSERT_TRUE(m->RoundPlaysItself());
            ASSERT_EQ(m->GetPinata(m->GetChosenPinata()).candies, 1);
        } else {
            ASSERT_TRUE(FramesUntil(
                driver, [m] { return m->GetFeatureStep() == D::StepInstructions; }, StepFrames));
            ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
        }
        if (c.leaveAt != AtInstructions && c.leaveAt != RoundPlaysItself) {
            m->OnFreeSpinInput(Released());
            ASSERT_EQ(m->GetFeatureStep(), D::StepSelectBonusSymbol);
            const VarnixPoint bonus = m->GetLayout().cellCentres[0][3];
            ASSERT_TRUE(m->ClickBonusSymbol(bonus.x, bonus.y));
            ASSERT_TRUE(FramesUntil(
                driver, [m] { return m->IsInFreeSpins(); }, StepFrames));
            ASSERT_TRUE(FramesUntil(
                driver, [m] { return m->GetFeatureStep() == D::StepWackOrPass; }, StepFrames));
            ASSERT_EQ(m->GetFreeSpinsPlayed(), 1);
            if (c.leaveAt == WackChosen) {
                ASSERT_TRUE(m->ClickWhackButtons(WackButton.x, WackButton.y));
                ASSERT_EQ(m->GetFeatureStep(), D::StepWhackChosen);
                ASSERT_TRUE(m->GetLandingWilds().empty());
            } else {
                ASSERT_TRUE(m->ClickWhackButtons(PassButton.x, PassButton.y));
                if (c.leaveAt == BetweenSpins) {
                    ASSERT_TRUE(FramesUntil(
                        driver,
                        [m] {
                            return m->GetPhase() == PhaseShowingWin && m->GetScreen() == ScreenReels &&
                                   m->GetFeatureStep() == D::StepIdle;
                        },
                        StepFrames));
                    ASSERT_EQ(m->GetFreeSpinsPlayed(), 1);
                } else {
                    ASSERT_TRUE(FramesUntil(
                        driver,
                        [m] { return m->GetFreeSpinsPlayed() == 2 && m->GetFeatureStep() == D::StepWackOrPass; },
                        StepFrames));
                }
            }
        }
        std::array<int, 2> spins{};
        m->spinsAtLeaving = &spins;
        driver.Leave();

        EXPECT_EQ(spins[0], 10) << "free spins played";
        EXPECT_EQ(spins[1], 11) << "every queued spin, each once";
        int64_t roundPaid = 0;
        int freeSpin = 0;
        for (const auto& e : seen) {
            if (!e.freeSpin) continue;
            ++freeSpin;
            SCOPED_TRACE(freeSpin);
            EXPECT_EQ(e.shown, FreeWindow);
            if (freeSpin == c.whackedSpin) {
                EXPECT_EQ(WildCellCount(e), 1) << "the whack's one wild";
                roundPaid += DidivizadevHandLedger::WindowPay(e.shown, e.wild);
            } else {
                EXPECT_EQ(WildCellCount(e), 0);
                roundPaid += FreeSpinPays;
            }
        }
        EXPECT_EQ(freeSpin, 10) << "each free spin evaluated once";
        EXPECT_EQ(seen.size(), 11u) << "and the spin that started them";
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (TriggerPays + roundPaid - 25) * cents);
        std::vector<uint8_t> record(112, 0);
        ASSERT_EQ(driver.Stats().ReadStats(VideoSlotDidivizadev::GameId, driver.PlayerId(), record.data(), 112, false),
                  112);
        EXPECT_EQ(Get32(record, 0), 1u);                                 // spins
        EXPECT_EQ(Get32(record, 88), 1u);                                // free-spin rounds
        EXPECT_EQ(Get64(record, 96), static_cast<uint64_t>(roundPaid));  // largest round
        EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(roundPaid)); // free-spin winnings
        EXPECT_EQ(record[80], 1);                                        // rounds, ever
    }
}
