// Leaving the Fennimar machine at each step of a free-spin series pays the spin that started it and
// the series' total once, and records the round once, as its end would. The ledger below is worked
// out by hand from the strips, the 40 lines and the pay table, apart from the machine. Morphs under
// way finish at once; the spins left are played at once, their scoops counted; then the reserve the
// scoops hold is granted and played at once at its multiplier.
#include "machines/downloads/Fennimar/VideoSlotFennimar.h"

#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Fennimar/FennimarProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <vector>

using namespace FennimarTesting;

namespace {

// Real World, 1 credit on 40 lines; stops as shown in row 1.
//   the start, stops 3, 3, 44, 4, 4: rows Bonus Bonus Bonus Straw Banana / Straw Straw Scoop Scoop Scoop /
//     Scoop Scoop Twin Syrup Syrup / Syrup Syrup Sandwich Twin Twin: no line pays two of a kind that pay;
//     three Bonus symbols: 10 free spins;
//   free spin 1, free-spin stops 3, 2, 7, 4, 4: Bonus symbols on reel 1 row 1 and reel 2 row 2: two
//     scoops; no line pays;
//   free spins 2..10, stops 57, 60, 48, 26, 12: no Bonus symbol, no line pays, one scatter;
//   the reserve: 2 spins at 2X, stops 23, 37, 15, 42, 54: line 23 (1,4,4,2,1) three Sandwiches 20,
//     one scatter: 20 x 2 = 40 each, 80 in all.
namespace Ledger {
using Stops = std::array<int, 5>;
constexpr Stops Start = {3, 3, 44, 4, 4};
constexpr Stops TwoBonus = {3, 2, 7, 4, 4};
constexpr Stops Quiet = {57, 60, 48, 26, 12};
constexpr Stops Paying = {23, 37, 15, 42, 54};
constexpr int64_t StartPays = 0;
constexpr int64_t RoundPays = 80;
constexpr int Spins = 1 + 10 + 2;
} // namespace Ledger

enum class LeaveAt { TriggerSpinTurning, TriggerShown, MorphUnderWay, ThirdFreeSpinTurning, ReserveSpinTurning, Summary, Never };

struct FennimarLeaveStep {
    const char* name;
    LeaveAt at;
};

void PrintTo(const FennimarLeaveStep& step, std::ostream* os) {
    *os << step.name;
}

class FennimarCountingProbe : public FennimarProbe {
public:
    using FennimarProbe::FennimarProbe;
    int* keptSpinsPrepared = nullptr;
    void CashOut(bool leaving) override {
        FennimarProbe::CashOut(leaving);
        if (keptSpinsPrepared) *keptSpinsPrepared = SpinsPrepared();
    }
};

class FennimarLeavingTest : public testing::TestWithParam<FennimarLeaveStep> {};

TEST_P(FennimarLeavingTest, PaysTheSpinAndTheSeriesOnceAndRecordsTheRoundOnce) {
    const FennimarLeaveStep& step = GetParam();
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
    options.seed = 1350;
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<FennimarCountingProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, Lines);
    m->QueueStops(Ledger::Start);
    m->QueueStops(Ledger::TwoBonus);
    m->QueueStops(Ledger::Quiet, 9);
    m->QueueStops(Ledger::Paying, 2);
    ASSERT_TRUE(m->CanPlay());
    m->DoCommand(CommandPlay);
    auto framesUntil = [&](const std::function<bool()>& reached) {
        for (int i = 0; i < 200000 && !reached(); ++i)
            driver.Frame();
        return reached();
    };
    switch (step.at) {
    case LeaveAt::TriggerSpinTurning:
        EXPECT_EQ(m->GetPhase(), PhaseSpinning);
        EXPECT_EQ(m->SpinsPrepared(), 1);
        break;
    case LeaveAt::TriggerShown:
        ASSERT_TRUE(framesUntil([&] { return m->GetPhase() == PhaseFreeSpinsTriggered; }));
        break;
    case LeaveAt::MorphUnderWay:
        ASSERT_TRUE(framesUntil([&] { return m->Screen() == ScreenInGameBonus; }));
        EXPECT_EQ(m->SpinsPrepared(), 2);
        EXPECT_EQ(m->GetScoopState(), VideoSlotFennimar::ScoopMorphing);
        EXPECT_EQ(m->GetScoopCount(), 0);
        break;
    case LeaveAt::ThirdFreeSpinTurning:
        ASSERT_TRUE(framesUntil([&] { return m->SpinsPrepared() == 4 && m->GetPhase() == PhaseSpinning; }));
        EXPECT_EQ(m->GetScoopCount(), 2);
        break;
    case LeaveAt::ReserveSpinTurning:
        ASSERT_TRUE(framesUntil([&] { return m->SpinsPrepared() == 12 && m->GetPhase() == PhaseSpinning; }));
        EXPECT_TRUE(m->AreScoopSpinsGranted());
        EXPECT_EQ(m->GetFreeSpinMultiplier(), 2);
        EXPECT_EQ(m->GetFreeSpinsLeft(), 1);
        break;
    case LeaveAt::Summary:
        ASSERT_TRUE(framesUntil([&] { return m->GetPhase() == PhaseFreeSpinsEnded; }));
        EXPECT_EQ(m->GetFreeSpinTotal(), Ledger::RoundPays);
        break;
    case LeaveAt::Never:
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_FALSE(m->IsInFreeSpins());
        EXPECT_EQ(m->SpinsPrepared(), Ledger::Spins);
        EXPECT_EQ(m->GetCredits(), 20 * 100 / cents + Ledger::StartPays + Ledger::RoundPays - Lines);
        break;
    }
    int prepared = 0;
    m->keptSpinsPrepared = &prepared;
    driver.Leave();
    EXPECT_EQ(prepared, Ledger::Spins) << "the paid spin, the ten free spins and the two of the reserve";
    const int64_t won = Ledger::StartPays + Ledger::RoundPays;
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (won - Lines) * cents);
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
    EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "one paid spin";
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    EXPECT_EQ(LittleEndian::Get64(record, 96), static_cast<uint64_t>(Ledger::RoundPays));
    EXPECT_EQ(LittleEndian::Get64(record, 104), static_cast<uint64_t>(Ledger::RoundPays));
}

INSTANTIATE_TEST_SUITE_P(Steps, FennimarLeavingTest,
                         testing::Values(FennimarLeaveStep{"TriggerSpinTurning", LeaveAt::TriggerSpinTurning},
                                         FennimarLeaveStep{"TriggerShown", LeaveAt::TriggerShown},
                                         FennimarLeaveStep{"MorphUnderWay", LeaveAt::MorphUnderWay},
                                         FennimarLeaveStep{"ThirdFreeSpinTurning", LeaveAt::ThirdFreeSpinTurning},
                                         FennimarLeaveStep{"ReserveSpinTurning", LeaveAt::ReserveSpinTurning},
                                         FennimarLeaveStep{"Summary", LeaveAt::Summary},
                                         FennimarLeaveStep{"PlayedOut", LeaveAt::Never}),
                         [](const testing::TestParamInfo<FennimarLeaveStep>& step) { return step.param.name; });

} // namespace
