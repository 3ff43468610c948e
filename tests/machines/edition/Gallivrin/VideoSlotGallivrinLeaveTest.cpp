// Leaving the Gallivrin machine with free spins won and not played: they are played at once on the
// stops queued here with the round's wild type, the sticky wilds held from spin to spin as on the
// reels, and the round is paid with the spin that started it and recorded once (ledgers worked from
// the strips and the pay table by hand).
#include "machines/edition/Gallivrin/VideoSlotGallivrin.h"

#include "app/PlayerRecord.h"
#include "machines/edition/Gallivrin/GallivrinProbe.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/RandomPriming.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace T = VideoSlotGallivrinTables;
using namespace LittleEndian;

using namespace GallivrinTesting;

namespace {

using Stops = std::array<int, 5>;

// Base stops 2, 16, 2, 46, 2: StickHouse Photo StickHouse StrawPig StickHouse / Bonus StrawPig Bonus
// BrickHouse Bonus / Photo MamaPig Photo StrawHouse BrickPig: ten free spins; line 17 (rows 3, 1, 3,
// 1, 3) reads Photo Photo Photo: 2 a credit.
const Stops Trigger = {2, 16, 2, 46, 2};
constexpr int64_t TriggerPays = 2;
// Free-spin stops 0, 11, 12, 4, 35: Wolf BrickPig StrawHouse StickPig Photo / BrickPig Wild
// StickPig StickHouse MamaPig / StickHouse StickHouse BrickPig Photo StickHouse. The Wild lands on
// reel 2, row 2; line 19 (rows 2, 2, 3, 2, 2) reads BrickPig Wild BrickPig: 10 a credit.
const Stops WildLands = {0, 11, 12, 4, 35};
// Free-spin stops 14, 3, 58, 8, 58: StickHouse BrickHouse BrickHouse StickHouse BrickHouse / MamaPig
// StickPig MamaPig MamaPig MamaPig / Photo StickHouse Scatter BrickHouse Scatter: nothing on its
// own (two Scatters pay nothing); with the wild held on reel 2, row 2, line 1 reads five MamaPigs:
// 500 a credit.
const Stops UnderTheWild = {14, 3, 58, 8, 58};
// Free-spin stops 1, 0, 11, 4, 41: BrickPig Wolf Bonus StickPig Bonus / StickHouse BrickPig
// StrawHouse StickHouse StickPig / Bonus StickHouse StickPig Photo Photo: three Bonus symbols add
// ten spins; nothing pays, with or without the wild held on reel 2, row 2.
const Stops Retrigger = {1, 0, 11, 4, 41};

enum LeaveAt { AtTrigger, AtPopUp, BetweenSpins, WhileTurning };

} // namespace

// One credit on each of the 20 lines. The trigger's Bonus symbols stand on row 2 of reels 1, 3 and
// 5; the first (reel 1) hides bricks, the one on reel 3 sticks. Bricks hold a wild for the next 4
// spins, sticks for the next 2; a wild landing on a held cell starts its count again.
//   - left while the pick waits: no pick made, the wild type drawn from the generator as the
//     insta-spin draws it. Bricks drawn: WildLands 10, then UnderTheWild 500 on spins 2 to 5 and
//     0 on spins 6 to 10: 2010. Straw drawn (it holds nothing): WildLands 10 alone: 10;
//   - left at the pop-up of the picked sticks: 10, then 500 on spins 2 and 3 only: 1010;
//   - sticks, left between spins after WildLands was shown: the wild held on the reels stays: 1010;
//   - sticks, left while spin 2 turns: it lands under the held wild: 1010;
//   - bricks, a retrigger and a wild landing again among the spins at once: Retrigger 0 (ten more),
//     WildLands 10, UnderTheWild 500, WildLands 10 (the count starts again), UnderTheWild 500 on
//     spins 5 to 8 and 0 on spins 9 to 20: 2520 in 20 spins.
TEST(VideoSlotGallivrinLeaveTest, LeavingPlaysTheFreeSpinsLeftAtOnceWithTheHeldWildsAndRecordsTheRoundOnce) {
    const auto round = [](std::vector<Stops> first, std::vector<int64_t> firstPays, int spins) {
        std::vector<std::pair<Stops, int64_t>> out;
        for (size_t k = 0; k < first.size(); ++k)
            out.push_back({first[k], firstPays[k]});
        while (static_cast<int>(out.size()) < spins)
            out.push_back({UnderTheWild, 0});
        return out;
    };
    const auto bricks =
        round({WildLands, UnderTheWild, UnderTheWild, UnderTheWild, UnderTheWild}, {10, 500, 500, 500, 500}, 10);
    const auto sticks = round({WildLands, UnderTheWild, UnderTheWild}, {10, 500, 500}, 10);
    const auto straw = round({WildLands}, {10}, 10);
    const auto again =
        round({Retrigger, WildLands, UnderTheWild, WildLands, UnderTheWild, UnderTheWild, UnderTheWild, UnderTheWild},
              {0, 10, 500, 10, 500, 500, 500, 500}, 20);
    struct Row {
        const char* name;
        LeaveAt leaveAt;
        int pickedReel;
        int shownBefore;
        std::vector<std::pair<Stops, int64_t>> spins;
        int drawnType; // the wild type the generator's draw gives when no pick was made
    };
    const std::vector<Row> cases = {
        {"no pick made: bricks drawn", AtTrigger, -1, 0, bricks, T::WildTypeBricks},
        {"no pick made: straw drawn", AtTrigger, -1, 0, straw, T::WildTypeStraw},
        {"sticks picked, pop-up on show", AtPopUp, 2, 0, sticks, -1},
        {"sticks, between spins", BetweenSpins, 2, 1, sticks, -1},
        {"sticks, second spin turning", WhileTurning, 2, 2, sticks, -1},
        {"bricks drawn, retrigger and a wild again at once", AtTrigger, -1, 0, again, T::WildTypeBricks},
    };
    for (const Row& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(130));
        auto* m = driver.Start<GallivrinProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        m->SetBetAndLines(1, 20);
        m->QueueStops(Trigger);
        for (const auto& spin : c.spins)
            m->QueueStops(spin.first);
        ASSERT_TRUE(driver.Spin());
        for (int i = 0; i < 2000 && m->GetPhase() != PhaseFreeSpinsTriggered; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
        ASSERT_EQ(m->GetFreeSpinsLeft(), 10);
        m->SetPickWildType(0, 2, T::WildTypeBricks);
        m->SetPickWildType(2, 2, T::WildTypeSticks);
        m->SetPickWildType(4, 2, T::WildTypeStraw);
        for (int i = 0; i < 200 && m->GetFeatureStep() != VideoSlotGallivrin::FeatureStepPicking; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetFeatureStep(), VideoSlotGallivrin::FeatureStepPicking);
        if (c.pickedReel >= 0) {
            m->ClickCell(c.pickedReel, 2);
            for (int i = 0; i < 200 && m->GetFeatureStep() != VideoSlotGallivrin::FeatureStepPopUp; ++i)
                driver.Frame();
            ASSERT_EQ(m->GetFeatureStep(), VideoSlotGallivrin::FeatureStepPopUp);
            ASSERT_EQ(m->GetChosenWildType(), T::WildTypeSticks);
            driver.Frame(8);
        }
        if (c.leaveAt == BetweenSpins || c.leaveAt == WhileTurning) {
            m->Click();
            ASSERT_TRUE(m->IsInFreeSpins());
            const int phase = c.leaveAt == BetweenSpins ? PhaseShowingWin : PhaseSpinning;
            for (int i = 0; i < 4000 && !(m->GetFreeSpinsPlayed() == c.shownBefore && m->GetPhase() == phase); ++i)
                driver.Frame();
            ASSERT_EQ(m->GetPhase(), phase);
        }
        ASSERT_EQ(m->GetFreeSpinsPlayed(), c.shownBefore);
        // With no pick made, leaving draws the wild type (the draw % 3) as the insta-spin does.
        if (c.pickedReel < 0) RandomPriming::PrimeNextOutput(3u * 1000u + static_cast<uint32_t>(c.drawnType));
        std::array<int, 2> spins{};
        m->spinsAtLeaving = &spins;
        driver.Leave();

        int64_t roundPaid = 0;
        for (const auto& spin : c.spins)
            roundPaid += spin.second;
        EXPECT_EQ(spins[0], static_cast<int>(c.spins.size())) << "free spins played";
        EXPECT_EQ(spins[1], 1 + static_cast<int>(c.spins.size())) << "every queued spin, each once";
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (TriggerPays + roundPaid - 20) * cents);
        std::vector<uint8_t> record(136, 0);
        ASSERT_EQ(driver.Stats().ReadStats(VideoSlotGallivrin::GameId, driver.PlayerId(), record.data(), 136, false),
                  136);
        EXPECT_EQ(Get32(record, 0), 1u);                                 // spins
        EXPECT_EQ(Get32(record, 88), 1u);                                // free-spin rounds
        EXPECT_EQ(Get64(record, 96), static_cast<uint64_t>(roundPaid));  // largest round
        EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(roundPaid)); // free-spin winnings
        EXPECT_EQ(record[80], 1);                                        // rounds, ever
    }
}
