// Leaving the Quarrowen machine with free spins won and not played: they are played at once on the
// stops queued here, every win at its light multiplier, each spin kept as it landed (no respin is
// chosen for the player), a retrigger among them adding its spins; a respin left turning lands and
// its scatters add their spins again; a boat bonus one of them starts is played out with it, as the
// insta-spin plays it. The round is paid with the spin that started it and recorded once (ledgers
// worked from the strips and the pay table by hand).
#include "machines/edition/Quarrowen/VideoSlotQuarrowen.h"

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

using Q = VideoSlotQuarrowen;

// What the machine held when it was left (it is gone when the test reads it).
struct AtLeaving {
    int freeSpinsPlayed = -1;
    int spinsPrepared = -1;
    bool inFreeSpins = true;
    int roundsEnded = 0;
};

// The lights as the tests set them once the round is triggered: every stop dark; reel 1's
// lighthouse OFF (its dark cells match), the other four ON (nothing of theirs matches). A win
// counting a cell of reel 1 is doubled; the respin choice stays open (every lighthouse intact).
class LeavingQuarrowen : public FiveReelVideoProbe<VideoSlotQuarrowen> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    AtLeaving* atLeaving = nullptr;
    void OnFreeSpinsTriggered() override {
        FiveReelVideoProbe::OnFreeSpinsTriggered();
        for (int r = 0; r < 5; ++r) {
            lighthouses_[r] = r == 0 ? LighthouseOff : LighthouseOn;
            for (int& mark : stopMarks_[r])
                mark = 0;
        }
    }
    void OnFreeSpinsEnded() override {
        FiveReelVideoProbe::OnFreeSpinsEnded();
        if (atLeaving) ++atLeaving->roundsEnded;
    }
    void CashOut(bool leaving) override {
        FiveReelVideoProbe::CashOut(leaving);
        if (!leaving || !atLeaving) return;
        atLeaving->freeSpinsPlayed = GetFreeSpinsPlayed();
        atLeaving->spinsPrepared = SpinsPrepared();
        atLeaving->inFreeSpins = IsInFreeSpins();
        atLeaving = nullptr;
    }
};

// The spin that starts the round, base stops 8, 51, 53, 34, 30: Lighthouse Telescope Scatter
// Telescope Buoy / LargeBoat LargeBoat LargeBoat Boat Lighthouse / Marlin Scatter Seagull Scatter
// LargeBoat: three scatters, seven free spins; line 1 (row 2) three LargeBoats 10 and the scatters
// 3 x the total bet, 13 at a credit on one line.
const std::array<int, 5> Trigger = {8, 51, 53, 34, 30};
constexpr int64_t TriggerPays = 13;
// Free-spin stops 5, 5, 15, 47, 36: LighthouseKeeper LighthouseKeeper Seagull Telescope
// LighthouseKeeper / Boat Boat Boat Boat LargeBoat / Buoy Lighthouse LargeBoat LighthouseKeeper
// Marlin: line 1 four Boats 200, reel 1's cell lit: x 2 = 400.
const std::array<int, 5> Boats = {5, 5, 15, 47, 36};
constexpr int64_t BoatsPays = 400;
// Free-spin stops 49, 32, 53, 46, 3: Scatter Scatter Scatter Seagull Seagull / LighthouseKeeper
// Marlin LargeBoat Telescope Telescope / LargeBoat Seagull Telescope Boat LighthouseKeeper: three
// scatters add seven spins and pay 3 x the total bet, reel 1's scatter lit: x 2 = 6; line 1 nothing.
const std::array<int, 5> Retrigger = {49, 32, 53, 46, 3};
constexpr int64_t RetriggerPays = 6;
// Reel 5 respun onto free-spin stop 20 shows Boat Buoy Lighthouse: the Retrigger window keeps its
// three scatters (seven spins again, 6) and line 1 still pays nothing.
constexpr int RespunStop = 20;
// Free-spin stops 20, 62, 33, 54, 10: Telescope Marlin Telescope Telescope Marlin / Boat Seagull
// Lighthouse Buoy Seagull / LighthouseKeeper LargeBoat LighthouseKeeper Lighthouse Telescope:
// nothing pays.
const std::array<int, 5> Blank = {20, 62, 33, 54, 10};

enum LeaveAt { AtTrigger, BetweenSpins, AtRespinChoice, WhileRespinning };

// Frames until the free spin being shown offers its respin choice, which keeps the spin.
bool KeepNextSpin(HeadlessMachineDriver& driver, LeavingQuarrowen* m) {
    for (int i = 0; i < 4000 && m->GetFeatureState() != Q::ChoosingRespin; ++i)
        driver.Frame();
    if (m->GetFeatureState() != Q::ChoosingRespin) return false;
    m->KeepSpin();
    return true;
}

} // namespace

// One credit on line 1.
//   - left while the trigger shows (the light choice): Boats, Retrigger, then 12 Blank:
//     400 + 6 = 406 in 14 spins;
//   - left between spins after two shown and kept: the same 406, the retrigger shown;
//   - left at the respin choice of the second (Retrigger), one kept: it is kept as it landed: 406;
//   - left while reel 5 of the second (Retrigger) respins, one kept: the respin lands on stop 20, its
//     three scatters add seven spins again: Boats, Retrigger, 18 Blank, Boats: 400 + 6 + 400 = 806
//     in 21 spins (the last only comes from the spins the respin added).
TEST(VideoSlotQuarrowenLeaveTest, LeavingPlaysTheFreeSpinsLeftAtOnceWithTheirLightsAndRecordsTheRoundOnce) {
    struct Case {
        const char* name;
        LeaveAt leaveAt;
        int shownBefore; // free spins launched on screen before leaving
        std::vector<std::array<int, 5>> freeSpins;
        std::vector<int64_t> pays; // each free spin's pay, typed from the stops above
    };
    std::vector<std::array<int, 5>> round = {Boats, Retrigger};
    std::vector<int64_t> roundPays = {BoatsPays, RetriggerPays};
    for (int k = 0; k < 12; ++k) {
        round.push_back(Blank);
        roundPays.push_back(0);
    }
    std::vector<std::array<int, 5>> respun = {Boats, Retrigger};
    std::vector<int64_t> respunPays = {BoatsPays, RetriggerPays};
    for (int k = 0; k < 18; ++k) {
        respun.push_back(Blank);
        respunPays.push_back(0);
    }
    respun.push_back(Boats);
    respunPays.push_back(BoatsPays);
    const std::vector<Case> cases = {
        {"trigger on show", AtTrigger, 0, round, roundPays},
        {"between spins", BetweenSpins, 2, round, roundPays},
        {"at the respin choice", AtRespinChoice, 2, round, roundPays},
        {"respin turning", WhileRespinning, 2, respun, respunPays},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(130));
        auto* m = driver.Start<LeavingQuarrowen>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        m->SetBetAndLines(1, 1);
        m->QueueStops(Trigger);
        for (const auto& stops : c.freeSpins)
            m->QueueStops(stops);
        ASSERT_TRUE(driver.Spin());
        for (int i = 0; i < 2000 && m->GetPhase() != PhaseFreeSpinsTriggered; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
        ASSERT_EQ(m->GetFreeSpinsLeft(), 7);
        if (c.leaveAt != AtTrigger) {
            // The light choice opens and is begun with the lights as they stand.
            for (int i = 0; i < 2000 && m->GetFeatureState() != Q::FreeSpinIntroShowing; ++i)
                driver.Frame();
            ASSERT_EQ(m->GetFeatureState(), Q::FreeSpinIntroShowing);
            m->BeginFreeSpinsAfterIntro();
            ASSERT_TRUE(m->IsInFreeSpins());
            ASSERT_TRUE(KeepNextSpin(driver, m));
        }
        if (c.leaveAt == BetweenSpins) {
            ASSERT_TRUE(KeepNextSpin(driver, m));
            for (int i = 0; i < 4000 && !(m->GetFreeSpinsPlayed() == c.shownBefore &&
                                          m->GetPhase() == PhaseShowingWin && m->GetScreen() == ScreenReels);
                 ++i)
                driver.Frame();
            ASSERT_EQ(m->GetPhase(), PhaseShowingWin);
        } else if (c.leaveAt == AtRespinChoice) {
            for (int i = 0; i < 4000 && m->GetFeatureState() != Q::ChoosingRespin; ++i)
                driver.Frame();
            ASSERT_EQ(m->GetFeatureState(), Q::ChoosingRespin);
            ASSERT_EQ(m->GetPhase(), PhaseInGameBonus);
        } else if (c.leaveAt == WhileRespinning) {
            for (int i = 0; i < 4000 && m->GetFeatureState() != Q::ChoosingRespin; ++i)
                driver.Frame();
            ASSERT_EQ(m->GetFeatureState(), Q::ChoosingRespin);
            ASSERT_EQ(m->GetFreeSpinsLeft(), 5 + 7) << "the retrigger's seven, as it landed";
            m->LandNextSpinsOn({0, 0, 0, 0, RespunStop}); // the respun reel's stop
            m->RespinReel(4);
            driver.Frame(2);
            ASSERT_EQ(m->GetFeatureState(), Q::Respinning);
            ASSERT_NE(m->GetReel(4).motion, ReelIdle);
        }
        ASSERT_EQ(m->GetFreeSpinsPlayed(), c.shownBefore);
        AtLeaving left;
        m->atLeaving = &left;
        driver.Leave();

        const int64_t roundPaid = std::accumulate(c.pays.begin(), c.pays.end(), int64_t{0});
        EXPECT_EQ(left.freeSpinsPlayed, static_cast<int>(c.pays.size()));
        EXPECT_EQ(left.spinsPrepared, 1 + static_cast<int>(c.pays.size())) << "every queued spin, each once";
        EXPECT_FALSE(left.inFreeSpins);
        EXPECT_EQ(left.roundsEnded, 1);
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (TriggerPays + roundPaid - 1) * cents);
        std::vector<uint8_t> record(136, 0);
        ASSERT_EQ(driver.Stats().ReadStats(VideoSlotQuarrowen::GameId, driver.PlayerId(), record.data(), 136, false),
                  136);
        EXPECT_EQ(Get32(record, 0), 1u);                                 // spins
        EXPECT_EQ(record[80], 1);                                        // the round counter
        EXPECT_EQ(Get32(record, 88), 1u);                                // free-spin rounds
        EXPECT_EQ(Get64(record, 96), static_cast<uint64_t>(roundPaid));  // largest round
        EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(roundPaid)); // free-spin winnings
        EXPECT_EQ(Get32(record, 112), 0u);                               // no boat bonus
    }
}

namespace {

// Free-spin stops 0, 0, 0, 0, 0: LargeBoat LargeBoat LargeBoat LargeBoat LargeBoat / Bonus Marlin
// Bonus Marlin Bonus / Marlin Seagull Telescope Seagull Marlin: three Bonus symbols on reels 1, 3
// and 5 start the boat bonus; line 1 (Bonus Marlin ...) and the scatters pay nothing.
const std::array<int, 5> BonusSpin = {0, 0, 0, 0, 0};

// What one run of the round below ends with: the balance on disk and the machine's record.
struct RoundEnd {
    int64_t balance = 0;
    int freeSpinsPlayed = -1;
    int spinsPrepared = -1;
    int roundsEnded = 0;
    std::vector<uint8_t> record;
};

// The round started by Trigger, its free spins Boats, BonusSpin and five Blank; left while the
// trigger shows, or, with `playOn`, the developer's insta-spin switched on at that point and the
// round played to its end before leaving. Both runs start from the driver's seed.
RoundEnd PlayBonusRound(bool playOn, int64_t& balanceBefore, int64_t& cents) {
    RoundEnd end;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(130));
    auto* m = driver.Start<LeavingQuarrowen>();
    if (!driver.Load()) return end;
    balanceBefore = driver.RealBalanceOnDisk();
    if (!driver.Insert("20")) return end;
    cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, 1);
    m->QueueStops(Trigger);
    m->QueueStops(Boats);
    m->QueueStops(BonusSpin);
    for (int k = 0; k < 5; ++k)
        m->QueueStops(Blank);
    if (!driver.Spin()) return end;
    for (int i = 0; i < 2000 && m->GetPhase() != PhaseFreeSpinsTriggered; ++i)
        driver.Frame();
    if (m->GetPhase() != PhaseFreeSpinsTriggered || m->GetFreeSpinsLeft() != 7) return end;
    AtLeaving left;
    if (playOn) {
        m->SetInstant(true);
        for (int i = 0; i < 20000 && !(m->GetFreeSpinsPlayed() == 7 && !m->IsInFreeSpins() &&
                                       (m->GetPhase() == PhaseShowingWin || m->GetPhase() == PhaseReady));
             ++i)
            driver.Frame();
        m->SetInstant(false);
        if (m->IsInFreeSpins()) return end;
    }
    m->atLeaving = &left;
    driver.Leave();
    end.balance = driver.RealBalanceOnDisk();
    end.freeSpinsPlayed = left.freeSpinsPlayed;
    end.spinsPrepared = left.spinsPrepared;
    end.roundsEnded = left.roundsEnded;
    end.record.assign(136, 0);
    if (driver.Stats().ReadStats(VideoSlotQuarrowen::GameId, driver.PlayerId(), end.record.data(), 136, false) != 136)
        end.record.clear();
    return end;
}

} // namespace

// One credit on line 1 (a total bet of 1), left while the trigger shows: the free spins are played at
// once, and the boat bonus the second of them starts is played out with it as the insta-spin plays
// it and paid in that spin: the round pays Boats' 400 and the bonus's total (at least the first
// save's 2, at most eight saves in a row, 112), the bonus recorded once in its own block and in the
// free-spin round's winnings. Playing on with the insta-spin from the same point and seed ends on the
// same balance and record.
TEST(VideoSlotQuarrowenLeaveTest, ABoatBonusAFreeSpinPlayedAtOnceStartsIsPlayedAndPaidAsPlayingOnPaysIt) {
    int64_t balance = 0;
    int64_t cents = 0;
    const RoundEnd left = PlayBonusRound(false, balance, cents);
    ASSERT_EQ(left.record.size(), 136u);
    EXPECT_EQ(left.freeSpinsPlayed, 7);
    EXPECT_EQ(left.spinsPrepared, 8) << "every queued spin, each once";
    EXPECT_EQ(left.roundsEnded, 1);
    EXPECT_EQ(Get32(left.record, 112), 1u) << "the boat bonus is played and recorded once";
    const int64_t bonusPaid = static_cast<int64_t>(Get64(left.record, 128));
    EXPECT_GE(bonusPaid, 2);
    EXPECT_LE(bonusPaid, 112);
    EXPECT_EQ(static_cast<int64_t>(Get64(left.record, 120)), bonusPaid);
    EXPECT_EQ(Get32(left.record, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(Get64(left.record, 104)), BoatsPays + bonusPaid);
    EXPECT_EQ(left.balance, balance + (TriggerPays + BoatsPays + bonusPaid - 1) * cents);

    int64_t balanceOn = 0;
    int64_t centsOn = 0;
    const RoundEnd played = PlayBonusRound(true, balanceOn, centsOn);
    ASSERT_EQ(played.record.size(), 136u);
    EXPECT_EQ(balanceOn, balance);
    EXPECT_EQ(played.freeSpinsPlayed, 7);
    EXPECT_EQ(played.balance, left.balance) << "leaving pays what playing on pays";
    for (int offset : {88, 112})
        EXPECT_EQ(Get32(played.record, offset), Get32(left.record, offset)) << "offset " << offset;
    for (int offset : {96, 104, 120, 128})
        EXPECT_EQ(Get64(played.record, offset), Get64(left.record, offset)) << "offset " << offset;
}
