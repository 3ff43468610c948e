// Leaving the Gorvessa machine with free spins won and not played: they are played at once on the
// stops queued here, each Special's gem locking before its spin is paid, and the round is paid
// with the spin that started it and recorded once (ledgers worked from the strips and the pay
// table by hand).
#include "machines/edition/Gorvessa/VideoSlotGorvessa.h"

#include "app/PlayerRecord.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <vector>

using namespace LittleEndian;

namespace {

// What the machine held when it was left (it is gone when the test reads it).
struct AtLeaving {
    int freeSpinsPlayed = -1;
    int spinsPrepared = -1;
    bool inFreeSpins = true;
};

class LeavingGorvessa : public FiveReelVideoProbe<VideoSlotGorvessa> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    AtLeaving* atLeaving = nullptr;
    void CashOut(bool leaving) override {
        FiveReelVideoProbe::CashOut(leaving);
        if (!leaving || !atLeaving) return;
        atLeaving->freeSpinsPlayed = GetFreeSpinsPlayed();
        atLeaving->spinsPrepared = SpinsPrepared();
        atLeaving->inFreeSpins = IsInFreeSpins();
        atLeaving = nullptr;
    }
};

// The spin that starts the round, base stops 3, 3, 3, 10, 0: B B B Cat Ph / Camel Camel Camel
// Title Mummy / Snake Snake Snake Painting Snake: ten free spins, Camel x 3 (20) and Snake x 3
// (20) at a credit a line.
const std::array<int, 5> Trigger = {3, 3, 3, 10, 0};
constexpr int64_t TriggerPays = 40;
// Free-spin stops 5, 11, 63, 27, 8: Snake Pyramids Camel Title Snake / Painting Painting Ph Camel
// Cat / Pyramids Camel Mummy Pyramids Special. Line 1 reads Painting Painting Ph: Painting x 2 (2);
// with the Pharoah wild, Painting x 3 (5). The Special on reel 5 sends a gem.
const std::array<int, 5> Gem = {5, 11, 63, 27, 8};
// Free-spin stops 62, 48, 0, 35, 29: Mummy Camel Ph Pyramids Pyramids / Camel Pyramids Mummy
// Princess Title / Camel Camel Snake Snake Snake. No line pays; with the Pharoah wild line 12
// (rows 2, 1, 1, 1, 2) reads Camel Camel Wild Pyramids Title: Camel x 3 (20).
const std::array<int, 5> Plain = {62, 48, 0, 35, 29};
// Free-spin stops 3, 3, 3, 3, 7: B B B B Special / four Camels and a Snake / four Snakes and a
// Cat: 15 spins added, a gem, Camel x 4 (60) and Snake x 4 (50), with or without the Pharoah wild.
const std::array<int, 5> Retrigger = {3, 3, 3, 3, 7};

enum LeaveAt { AtTrigger, BetweenSpins, WhileTurning };

} // namespace

// One credit on each of the 15 lines. The gems of a round start from none: the third Special
// completes the Pharoah column, and from that spin on (that spin included) the Pharoah is wild.
//   - left while the trigger shows: the ten spins at once, Gem x 3 then Plain x 7:
//     2 + 2 + 5 (third gem) + 7 x 20 = 149;
//   - left between spins after the first (Gem) was shown: the same 149, the first gem's lock kept;
//   - left while the third (Gem) turns, two shown: it lands with its gem, the Pharoah wild: 149;
//   - a retrigger among the spins at once, left after the first: Gem 2, Gem 2, Retrigger 110 (the
//     third gem, 15 more spins), then 22 x Plain 20 = 440: 554 in 25 spins.
TEST(VideoSlotGorvessaLeaveTest, LeavingPlaysTheFreeSpinsLeftAtOnceWithTheirGemsAndRecordsTheRoundOnce) {
    struct Case {
        const char* name;
        LeaveAt leaveAt;
        int shownBefore; // free spins finished (or launched, while turning) on screen before leaving
        std::vector<std::array<int, 5>> freeSpins;
        std::vector<int64_t> pays; // each free spin's pay, typed from the stops above
    };
    const std::vector<std::array<int, 5>> round = {Gem, Gem, Gem, Plain, Plain, Plain, Plain, Plain, Plain, Plain};
    const std::vector<int64_t> roundPays = {2, 2, 5, 20, 20, 20, 20, 20, 20, 20};
    std::vector<std::array<int, 5>> retriggered = {Gem, Gem, Retrigger};
    std::vector<int64_t> retriggeredPays = {2, 2, 110};
    for (int k = 0; k < 22; ++k) {
        retriggered.push_back(Plain);
        retriggeredPays.push_back(20);
    }
    const std::vector<Case> cases = {
        {"trigger on show", AtTrigger, 0, round, roundPays},
        {"between spins", BetweenSpins, 1, round, roundPays},
        {"third spin turning", WhileTurning, 3, round, roundPays},
        {"retrigger at once", BetweenSpins, 1, retriggered, retriggeredPays},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(130));
        auto* m = driver.Start<LeavingGorvessa>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        m->SetBetAndLines(1, 15);
        m->QueueStops(Trigger);
        for (const auto& stops : c.freeSpins)
            m->QueueStops(stops);
        ASSERT_TRUE(driver.Spin());
        for (int i = 0; i < 2000 && m->GetPhase() != PhaseFreeSpinsTriggered; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
        ASSERT_EQ(m->GetFreeSpinsLeft(), 10);
        if (c.leaveAt == BetweenSpins) {
            for (int i = 0; i < 4000 && !(m->GetFreeSpinsPlayed() == c.shownBefore &&
                                          m->GetPhase() == PhaseShowingWin && m->GetScreen() == ScreenReels);
                 ++i)
                driver.Frame();
            ASSERT_EQ(m->GetPhase(), PhaseShowingWin);
        } else if (c.leaveAt == WhileTurning) {
            for (int i = 0; i < 4000 && !(m->GetFreeSpinsPlayed() == c.shownBefore && m->GetPhase() == PhaseSpinning);
                 ++i)
                driver.Frame();
            ASSERT_EQ(m->GetPhase(), PhaseSpinning);
        }
        ASSERT_EQ(m->GetFreeSpinsPlayed(), c.shownBefore);
        AtLeaving left;
        m->atLeaving = &left;
        driver.Leave();

        const int64_t roundPaid = std::accumulate(c.pays.begin(), c.pays.end(), int64_t{0});
        EXPECT_EQ(left.freeSpinsPlayed, static_cast<int>(c.pays.size()));
        EXPECT_EQ(left.spinsPrepared, 1 + static_cast<int>(c.pays.size())) << "every queued spin, each once";
        EXPECT_FALSE(left.inFreeSpins);
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (TriggerPays + roundPaid - 15) * cents);
        std::vector<uint8_t> record(112, 0);
        ASSERT_EQ(driver.Stats().ReadStats(VideoSlotGorvessa::GameId, driver.PlayerId(), record.data(), 112, false),
                  112);
        EXPECT_EQ(Get32(record, 0), 1u);                                 // spins
        EXPECT_EQ(Get32(record, 88), 1u);                                // free-spin rounds
        EXPECT_EQ(Get64(record, 96), static_cast<uint64_t>(roundPaid));  // largest round
        EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(roundPaid)); // free-spin winnings
        EXPECT_EQ(record[80], 1);                                        // rounds, ever
    }
}
