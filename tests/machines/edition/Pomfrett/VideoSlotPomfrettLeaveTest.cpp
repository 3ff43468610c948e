// Leaving the Pomfrett machine with free spins won and not played: they are played at once on the
// stops queued here, every win at the costume level's multiplier, a retrigger among them adding its
// ten spins, and the round is paid with the spin that started it and recorded once (ledgers worked
// from the strips and the pay table by hand).
#include "machines/edition/Pomfrett/VideoSlotPomfrett.h"
#include "machines/edition/Pomfrett/PomfrettProbe.h"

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

using namespace PomfrettTesting;

namespace {

// What the machine held when it was left (it is gone when the test reads it).
struct AtLeaving {
    int freeSpinsPlayed = -1;
    int spinsPrepared = -1;
    bool inFreeSpins = true;
    int roundsEnded = 0;
};

class LeavingPomfrett : public FiveReelVideoProbe<VideoSlotPomfrett> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    AtLeaving* atLeaving = nullptr;
    void SetCostumeLevel(int level) { costumeLevel_ = level; }
    // The introduction's panel clicked once it waits for the player.
    void ClickFreeSpinPanel() {
        GUIEvent event;
        event.eventCode = GUIEventLeftReleased;
        OnFreeSpinInput(event);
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

// The spin that starts the round, base stops 25, 6, 48, 42, 10: Ram Binocs Free-spin Sleep Reading
// / Knit Knit Knit Knit Free-spin / Free-spin Cookbook Sleep Cookbook Binocs: three free-spin
// symbols, ten free spins; line 1 (row 2) four Knits, 50 at a credit a line.
const std::array<int, 5> Trigger = {25, 6, 48, 42, 10};
constexpr int64_t TriggerPays = 50;
// Free-spin stops 24, 53, 40, 61, 29: Free-spin Knit Howl Reading Knit / five Rams / Knit Howl Sleep
// Sleep Bag: line 1 five Rams, 400.
const std::array<int, 5> FiveRams = {24, 53, 40, 61, 29};
constexpr int64_t FiveRamsPays = 400;
// Free-spin stops 24, 0, 27, 31, 2: Free-spin Reading Free-spin Cookbook Cookbook / Ram Ram Ram
// Sleep Free-spin / Knit Cookbook Knit Binocs Ram: three free-spin symbols add ten spins; line 1
// three Rams, 15.
const std::array<int, 5> Retrigger = {24, 0, 27, 31, 2};
constexpr int64_t RetriggerPays = 15;
// Free-spin stops 14, 32, 27, 60, 45: Free-spin Sleep Free-spin Bag Cookbook / Bag Binocs Ram
// Reading Knit / Binocs Howl Knit Ram Howl: two free-spin symbols, line 1 pays nothing.
const std::array<int, 5> Blank = {14, 32, 27, 60, 45};

enum LeaveAt { AtTrigger, BetweenSpins, WhileTurning };

} // namespace

// One credit on line 1. The free spins pay at the costume level + 1 (the level the wolf had when the
// round began; the free-spin strips hold no scatter, so it does not change in the round).
//   - left while the trigger shows (the introduction), level 2: FiveRams, Retrigger, then 18 Blank:
//     (400 + 15) x 3 = 1245 in 20 spins;
//   - left between spins after two shown, level 2: the same 1245, the retrigger shown;
//   - left while the second (Retrigger) turns, one shown, level 2: it lands, adds its ten: 1245;
//   - level 5, left while the trigger shows: Blank, Blank, Retrigger, 16 Blank, FiveRams: the last
//     spin only comes from the retrigger played at once: (15 + 400) x 6 = 2490 in 20 spins.
TEST(VideoSlotPomfrettLeaveTest, LeavingPlaysTheFreeSpinsLeftAtOnceAtTheLevelAndRecordsTheRoundOnce) {
    struct Case {
        const char* name;
        LeaveAt leaveAt;
        int shownBefore; // free spins finished (or launched, while turning) on screen before leaving
        int level;
        std::vector<std::array<int, 5>> freeSpins;
        std::vector<int64_t> pays; // each free spin's line pay at 1X, typed from the stops above
    };
    std::vector<std::array<int, 5>> round = {FiveRams, Retrigger};
    std::vector<int64_t> roundPays = {FiveRamsPays, RetriggerPays};
    for (int k = 0; k < 18; ++k) {
        round.push_back(Blank);
        roundPays.push_back(0);
    }
    std::vector<std::array<int, 5>> late = {Blank, Blank, Retrigger};
    std::vector<int64_t> latePays = {0, 0, RetriggerPays};
    for (int k = 0; k < 16; ++k) {
        late.push_back(Blank);
        latePays.push_back(0);
    }
    late.push_back(FiveRams);
    latePays.push_back(FiveRamsPays);
    const std::vector<Case> cases = {
        {"trigger on show", AtTrigger, 0, 2, round, roundPays},
        {"between spins", BetweenSpins, 2, 2, round, roundPays},
        {"second spin turning", WhileTurning, 2, 2, round, roundPays},
        {"retrigger at once at 6X", AtTrigger, 0, 5, late, latePays},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(130));
        auto* m = driver.Start<LeavingPomfrett>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        m->SetBetAndLines(1, 1);
        m->SetCostumeLevel(c.level);
        m->QueueStops(Trigger);
        for (const auto& stops : c.freeSpins)
            m->QueueStops(stops);
        ASSERT_TRUE(driver.Spin());
        for (int i = 0; i < 2000 && m->GetPhase() != PhaseFreeSpinsTriggered; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
        ASSERT_EQ(m->GetFreeSpinsLeft(), 10);
        if (c.leaveAt != AtTrigger) {
            for (int i = 0; i < 2000 && m->GetFeatureState() != VideoSlotPomfrett::IntroPopUp; ++i)
                driver.Frame();
            ASSERT_EQ(m->GetFeatureState(), VideoSlotPomfrett::IntroPopUp);
            driver.Frame(20); // the pop-up has faded in
            m->ClickFreeSpinPanel();
            ASSERT_TRUE(m->IsInFreeSpins());
        }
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

        const int64_t multiplier = c.level + 1;
        const int64_t roundPaid = std::accumulate(c.pays.begin(), c.pays.end(), int64_t{0}) * multiplier;
        EXPECT_EQ(left.freeSpinsPlayed, static_cast<int>(c.pays.size()));
        EXPECT_EQ(left.spinsPrepared, 1 + static_cast<int>(c.pays.size())) << "every queued spin, each once";
        EXPECT_FALSE(left.inFreeSpins);
        EXPECT_EQ(left.roundsEnded, 1);
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (TriggerPays + roundPaid - 1) * cents);
        std::vector<uint8_t> record(136, 0);
        ASSERT_EQ(driver.Stats().ReadStats(VideoSlotPomfrett::GameId, driver.PlayerId(), record.data(), 136, false),
                  136);
        EXPECT_EQ(Get32(record, 0), 1u);                                 // spins
        EXPECT_EQ(record[80], 1);                                        // the round counter
        EXPECT_EQ(Get32(record, 88), 1u);                                // free-spin rounds
        EXPECT_EQ(Get64(record, 96), static_cast<uint64_t>(roundPaid));  // largest round
        EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(roundPaid)); // free-spin winnings
        EXPECT_EQ(Get32(record, 112), 0u);                               // no pick'em round
    }
}
