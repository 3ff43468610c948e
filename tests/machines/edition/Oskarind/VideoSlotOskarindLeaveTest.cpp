// Leaving the Oskarind machine with free spins won and not played: they are played at once on the
// stops queued here, every win doubled and an upgraded symbol's line at its level's factor as well,
// a retrigger among them adding its spins, and the round is paid with the spin that started it and
// recorded once (ledgers worked from the strips and the pay table by hand).
#include "machines/edition/Oskarind/VideoSlotOskarind.h"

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

constexpr int House = VideoSlotOskarindTables::SymbolHouse;

// What the machine held when it was left (it is gone when the test reads it).
struct AtLeaving {
    int freeSpinsPlayed = -1;
    int spinsPrepared = -1;
    bool inFreeSpins = true;
    int roundsEnded = 0;
    int houseSpinsLeft = -1;
};

class LeavingOskarind : public FiveReelVideoProbe<VideoSlotOskarind> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    AtLeaving* atLeaving = nullptr;
    void SetUpgrade(int symbol, int level, int spins) {
        upgrades_[0][symbol].level = level;
        upgrades_[0][symbol].spinsLeft = spins;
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
        atLeaving->houseSpinsLeft = GetUpgrade(0, House).spinsLeft;
        atLeaving = nullptr;
    }
};

// The spin that starts the round, base stops 49, 3, 62, 2, 42: Baseball Bonus Wardrobe
// WeddingRings Liberty / Liberty Liberty Liberty Bonus ApplePie / Baseball WeddingRings House
// Liberty Bonus: three Bonus symbols, seven free spins; line 1 (row 2) three Liberties, 10 at a
// credit on one line.
const std::array<int, 5> Trigger = {49, 3, 62, 2, 42};
constexpr int64_t TriggerPays = 10;
// Free-spin stops 60, 56, 63, 56, 24: Baseball Baseball Liberty Baseball ApplePie / House House
// House House Wardrobe / Wardrobe Pet Wardrobe Pet Baseball: line 1 four Houses, 100, doubled in
// free spins: 200 (x 3 again at House level 2: 600).
const std::array<int, 5> Houses = {60, 56, 63, 56, 24};
constexpr int64_t HousesPays = 200;
// Free-spin stops 3, 40, 43, 1, 1: Bonus Pet ApplePie Wardrobe Wardrobe / Liberty Wardrobe Baseball
// WeddingRings WeddingRings / WeddingRings Liberty WeddingRings Bonus Bonus: three Bonus symbols add
// seven spins; line 1 pays nothing.
const std::array<int, 5> Retrigger = {3, 40, 43, 1, 1};
// Free-spin stops 5, 4, 25, 55, 6: WeddingRings Liberty Wardrobe Graduation ApplePie / ApplePie
// WeddingRings Baseball Baseball Graduation / Graduation ApplePie House House Baseball: nothing pays.
const std::array<int, 5> Blank = {5, 4, 25, 55, 6};

enum LeaveAt { AtTrigger, BetweenSpins, WhileTurning };

} // namespace

// One credit on line 1.
//   - left while the trigger shows (the transition): Houses, Retrigger, then 12 Blank: 200 in 14 spins;
//   - left between spins after two shown: the same 200, the retrigger shown;
//   - left while the second (Retrigger) turns, one shown: it lands and adds its seven: 200;
//   - House at level 2 (5 upgrade spins), left while the trigger shows: Houses, Retrigger, 11 Blank,
//     Houses: 600 + 600 = 1200 in 14 spins, the last only from the retrigger played at once; the
//     free spins use none of the upgrade's spins (the paid spin used one).
TEST(VideoSlotOskarindLeaveTest, LeavingPlaysTheFreeSpinsLeftAtOnceDoubledAndRecordsTheRoundOnce) {
    struct Case {
        const char* name;
        LeaveAt leaveAt;
        int shownBefore; // free spins finished (or launched, while turning) on screen before leaving
        int houseLevel;
        std::vector<std::array<int, 5>> freeSpins;
        std::vector<int64_t> pays; // each free spin's pay, typed from the stops above
    };
    std::vector<std::array<int, 5>> round = {Houses, Retrigger};
    std::vector<int64_t> roundPays = {HousesPays, 0};
    for (int k = 0; k < 12; ++k) {
        round.push_back(Blank);
        roundPays.push_back(0);
    }
    std::vector<std::array<int, 5>> upgraded = {Houses, Retrigger};
    std::vector<int64_t> upgradedPays = {HousesPays * 3, 0};
    for (int k = 0; k < 11; ++k) {
        upgraded.push_back(Blank);
        upgradedPays.push_back(0);
    }
    upgraded.push_back(Houses);
    upgradedPays.push_back(HousesPays * 3);
    const std::vector<Case> cases = {
        {"trigger on show", AtTrigger, 0, 0, round, roundPays},
        {"between spins", BetweenSpins, 2, 0, round, roundPays},
        {"second spin turning", WhileTurning, 2, 0, round, roundPays},
        {"upgraded House at once", AtTrigger, 0, 2, upgraded, upgradedPays},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(130));
        auto* m = driver.Start<LeavingOskarind>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        m->SetBetAndLines(1, 1);
        if (c.houseLevel > 0) m->SetUpgrade(House, c.houseLevel, 5);
        m->QueueStops(Trigger);
        for (const auto& stops : c.freeSpins)
            m->QueueStops(stops);
        ASSERT_TRUE(driver.Spin());
        for (int i = 0; i < 2000 && m->GetPhase() != PhaseFreeSpinsTriggered; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
        ASSERT_EQ(m->GetFreeSpinsLeft(), 7);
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
        EXPECT_EQ(left.roundsEnded, 1);
        if (c.houseLevel > 0) {
            EXPECT_EQ(left.houseSpinsLeft, 4);
        }
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (TriggerPays + roundPaid - 1) * cents);
        std::vector<uint8_t> record(112, 0);
        ASSERT_EQ(
            driver.Stats().ReadStats(VideoSlotOskarind::GameIdOskarind, driver.PlayerId(), record.data(), 112, false),
            112);
        EXPECT_EQ(Get32(record, 0), 1u);                                 // spins
        EXPECT_EQ(record[80], 1);                                        // the round counter
        EXPECT_EQ(Get32(record, 88), 1u);                                // free-spin rounds
        EXPECT_EQ(Get64(record, 96), static_cast<uint64_t>(roundPaid));  // largest round
        EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(roundPaid)); // free-spin winnings
    }
}
