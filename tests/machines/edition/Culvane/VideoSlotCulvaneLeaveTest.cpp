// Leaving the Culvane machine with free spins won and not played: they are played at once, each
// with its own freeze re-spins (the frozen cells kept while the others spin again), on the cells
// queued here; the round is paid with the grid that started it and recorded once (ledgers worked
// from the pay table by hand).
#include "machines/edition/Culvane/VideoSlotCulvane.h"

#include "app/PlayerRecord.h"
#include "machines/edition/Culvane/CulvaneProbe.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace LittleEndian;

using namespace CulvaneTesting;

namespace {

// Seven Scatters (reels 4 and 5, reel 3 row 3) and no line win (reel 1 shows Jacks, reel 2 Tens):
// the re-spins freeze the Scatters and bring nothing new; the grid pays 5 x 25 = 125 at a credit a
// line and starts ten free spins.
const Window Seven = {{{J, N, Q, S, S}, {J, N, Q, S, S}, {J, N, S, S, S}}};
constexpr int64_t SevenPays = 125;
// A free spin whose row 1 reads King King King Queen Ace: line 2 pays King x 3 (10); its three
// cells freeze. Its re-spins land the other cells on ReSpinCells (the frozen Kings stay: the Jack,
// Ten and Queen above them in the window are never drawn): the first brings a King on reel 4
// (line 2: King x 4, 15, a new win that freezes it), the second nothing new; the grid pays 15.
const Window ThreeKings = {{{K, K, K, Q, A}, {J, N, Q, J, N}, {J, N, Q, A, J}}};
const Window ReSpinCells = {{{J, N, Q, K, A}, {J, N, Q, J, N}, {J, N, Q, A, J}}};
const std::vector<Window> KingsSpin = {ThreeKings, ReSpinCells, ReSpinCells};
constexpr int64_t KingsPays = 15;
// A free spin with five Scatters (reel 5, reel 4 rows 2 and 3) and no line win: they freeze, the
// re-spin brings nothing new, and the grid adds ten spins, paying nothing (five Scatters pay 0).
const Window FiveScatters = {{{J, N, Q, K, S}, {J, N, Q, S, S}, {J, N, Q, S, S}}};
const std::vector<Window> RetriggerSpin = {FiveScatters, FiveScatters};

enum LeaveAt { AtTrigger, BetweenSpins, FreeSpinIceForming, FreeSpinReSpinning, TriggeringIceForming };

} // namespace

// One credit on each of the 25 lines. The spin that starts the round lands on Seven (its re-spin on
// Seven again); every free spin lands as KingsSpin, each with its two re-spins, and pays 15:
//   - left while the trigger shows: the ten spins at once, 10 x 15 = 150;
//   - left between spins after the first was shown: 15 + 9 x 15 = 150;
//   - left while the first free spin's ice forms: its re-spins at once with the three Kings kept
//     frozen, 15, then nine more: 150;
//   - left while the first free spin's re-spin turns: it lands on its drawn cells, the next re-spin
//     at once: 150;
//   - left while the triggering spin's ice forms: its re-spin at once, its seven Scatters start ten
//     free spins at once: 150;
//   - five Scatters in the first free spin played at once add ten: 0 + 19 x 15 = 285 in 20 spins.
TEST(VideoSlotCulvaneLeaveTest, LeavingPlaysTheFreeSpinsLeftAtOnceWithTheirReSpinsAndRecordsTheRoundOnce) {
    struct Case {
        const char* name;
        LeaveAt leaveAt;
        bool retrigger;
        int freeSpins;
        int64_t roundPays;
    };
    const std::vector<Case> cases = {
        {"trigger on show", AtTrigger, false, 10, 10 * KingsPays},
        {"between spins", BetweenSpins, false, 10, 10 * KingsPays},
        {"free spin's ice forming", FreeSpinIceForming, false, 10, 10 * KingsPays},
        {"free spin's re-spin turning", FreeSpinReSpinning, false, 10, 10 * KingsPays},
        {"triggering spin's ice forming", TriggeringIceForming, false, 10, 10 * KingsPays},
        {"five Scatters at once", AtTrigger, true, 20, 19 * KingsPays},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().FrameMs(130));
        auto* m = driver.Start<CulvaneProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        m->SetBetAndLines(1, 25);
        m->QueueLanding(Seven, 2);
        if (c.retrigger) {
            for (const Window& w : RetriggerSpin)
                m->QueueLanding(w);
        }
        for (int spin = c.retrigger ? 1 : 0; spin < c.freeSpins; ++spin)
            for (const Window& w : KingsSpin)
                m->QueueLanding(w);
        ASSERT_TRUE(driver.Spin());
        switch (c.leaveAt) {
        case AtTrigger:
            for (int i = 0; i < 2000 && m->GetPhase() != PhaseFreeSpinsTriggered; ++i)
                driver.Frame();
            ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
            break;
        case TriggeringIceForming:
            for (int i = 0; i < 2000 && m->GetPhase() != PhaseInGameBonus; ++i)
                driver.Frame();
            ASSERT_EQ(m->GetFreezeState(), FreezeSettling);
            ASSERT_EQ(m->GetReSpinCount(), 0);
            ASSERT_FALSE(m->IsInFreeSpins());
            break;
        case BetweenSpins:
            for (int i = 0; i < 4000 && !(m->GetFreeSpinsPlayed() == 1 && m->GetPhase() == PhaseShowingWin &&
                                          m->GetScreen() == ScreenReels);
                 ++i)
                driver.Frame();
            ASSERT_EQ(m->GetPhase(), PhaseShowingWin);
            break;
        case FreeSpinIceForming:
            for (int i = 0; i < 4000 && !(m->GetFreeSpinsPlayed() == 1 && m->GetPhase() == PhaseInGameBonus); ++i)
                driver.Frame();
            ASSERT_EQ(m->GetFreezeState(), FreezeSettling);
            ASSERT_EQ(m->GetReSpinCount(), 0);
            ASSERT_EQ(m->GetFrozenCells().size(), 3u) << "the three Kings";
            break;
        case FreeSpinReSpinning:
            for (int i = 0; i < 4000 && !(m->GetFreeSpinsPlayed() == 1 && m->GetFreezeState() == FreezeRespinning); ++i)
                driver.Frame();
            ASSERT_EQ(m->GetFreezeState(), FreezeRespinning);
            ASSERT_EQ(m->GetReSpinCount(), 1);
            ASSERT_GT(m->CountSpinningCells(), 0);
            break;
        }
        CulvaneProbe::AtLeaving left;
        m->atLeaving = &left;
        driver.Leave();

        EXPECT_EQ(left.freeSpinsPlayed, c.freeSpins);
        EXPECT_EQ(left.landingsLeft, 0u) << "every queued landing, each once";
        EXPECT_FALSE(left.inFreeSpins);
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (SevenPays + c.roundPays - 25) * cents);
        std::vector<uint8_t> record(112, 0);
        ASSERT_EQ(driver.Stats().ReadStats(VideoSlotCulvane::GameId, driver.PlayerId(), record.data(), 112, false),
                  112);
        EXPECT_EQ(Get32(record, 0), 1u);                                   // spins
        EXPECT_EQ(Get32(record, 88), 1u);                                  // free-spin rounds
        EXPECT_EQ(Get64(record, 96), static_cast<uint64_t>(c.roundPays));  // largest round
        EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(c.roundPays)); // free-spin winnings
        EXPECT_EQ(record[80], 1);                                          // rounds, ever
    }
}
