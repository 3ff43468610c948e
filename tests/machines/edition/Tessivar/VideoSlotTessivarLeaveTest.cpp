// Leaving Tessivar with free spins won and not played: they are played at once, each on the stops
// queued for it, their wins multiplied by the lab multiplier, and paid with the spin that started
// them, once; the round is recorded once and the triggering spin is counted once. The ledger is
// typed from the pay sheet, at 1 credit a line on 20 lines.
#include "machines/edition/Tessivar/VideoSlotTessivar.h"

#include "progress/StatsManager.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "machines/edition/Tessivar/TessivarProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

using namespace LittleEndian;

using namespace TessivarTesting;

namespace {

using Stops = std::array<int, 5>;

// Real World reels, row-1 stops.
//   Bonus on reels 1, 3 and 5 and no win:
//     Scatter  Brain     Bonus     TestTube  Crystals
//     Bonus    TestTube  Brain     Crystals  Bonus
//     Beaker   Crystals  Electrode Litmus    TestTube
constexpr Stops BonusNoWin = {28, 27, 55, 16, 24};
//   Bonus on reels 1, 3 and 5 and three Beakers on line 15 (rows 3, 2, 2): 50 a credit.
//     Bonus     Rock     Bonus     Rock      Molecule
//     Electrode Beaker   Beaker    TestTube  Litmus
//     Beaker    Crystals Rock      Beaker    Bonus
constexpr Stops BonusAndBeakers = {55, 51, 29, 34, 12};
constexpr int64_t BeakersWin = 50;
//   Bonus on reels 1, 3 and 5 and three Beakers on line 8 (rows 2, 1, 2): 50 a credit. No cell of
//   the win is on row 3, so its splash takes a while to pour (a symbol falling from row 3 pours at once).
//     Bonus  Beaker   Bonus  Beaker    Electrode
//     Beaker Crystals Beaker Electrode Rock
//     Brain  Litmus   Rock   TestTube  Bonus
constexpr Stops BonusAndHighBeakers = {42, 52, 29, 27, 34};

// Free-spin reels, row-1 stops (wins before the multiplier).
//   Nothing pays.
constexpr Stops Nothing = {17, 8, 32, 15, 63};
//   Three Brains on line 9 (rows 2, 3, 2): 50 a credit.
constexpr Stops Brains = {57, 34, 29, 13, 40};
constexpr int64_t BrainsWin = 50;
//   Three Rocks on line 5 (rows 3, 2, 1): 25 a credit.
constexpr Stops Rocks = {1, 37, 45, 63, 60};
constexpr int64_t RocksWin = 25;
//   Bonus on reels 1, 3 and 5 (10 more spins) and three Rocks on line 18 (rows 2, 2, 1): 25.
//     Molecule Molecule Rock     Litmus   Bonus
//     Rock     Rock     Bonus    Molecule Beaker
//     Bonus    Crystals TestTube TestTube Brain
constexpr Stops BonusAndRocks = {2, 31, 35, 53, 4};

enum class LeaveAt {
    TriggerTurning,  // the triggering spin's reels still turning
    TriggerShown,    // the free spins' trigger on show
    BetweenSpins,    // after `spinsSeen` free spins, the last one counted up
    SpinTurning,     // free spin number `spinsSeen` turning
    Summary,         // every free spin played, the round's summary on show
    WinCountingUp,   // the triggering spin's win counting up, before its splash
    Splash,          // the triggering spin's splash running, its win not poured yet
    MeterFilling,    // the splash running, the lab meter filling with the win
    MeterDraining,   // the splash running, the lab meter draining after a full meter
};

struct LeaveCase {
    const char* name;
    Stops trigger;
    int64_t triggerWin;  // the triggering spin's own lines, typed
    int32_t multiplier;  // the lab multiplier before the spin
    int32_t meterFill;   // credits already in the lab meter before the spin
    std::vector<Stops> freeSpins;
    LeaveAt at;
    int spinsSeen;
    int64_t freeSpinWins; // the free spins' wins before the multiplier, typed
    int32_t roundMultiplier;
    int spinsPlayed;
};

std::vector<Stops> Spins(std::initializer_list<std::pair<Stops, int>> runs) {
    std::vector<Stops> spins;
    for (const auto& run : runs)
        spins.insert(spins.end(), static_cast<size_t>(run.second), run.first);
    return spins;
}

bool FrameUntil(HeadlessMachineDriver& driver, const std::function<bool()>& done, int maxFrames = 20000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        driver.Frame();
    }
    return done();
}

} // namespace

TEST(VideoSlotTessivarLeaveTest, FreeSpinsWonAndNotPlayedArePlayedAtOnceAndRecordedOnce) {
    const LeaveCase cases[] = {
        // 50 + 25, multiplier 1.
        {"the trigger on show", BonusNoWin, 0, 1, 0, Spins({{Brains, 1}, {Nothing, 8}, {Rocks, 1}}),
         LeaveAt::TriggerShown, 0, BrainsWin + RocksWin, 1, 10},
        // The triggering spin still turning: its free spins are won all the same.
        {"the triggering spin turning, no win", BonusNoWin, 0, 1, 0, Spins({{Brains, 1}, {Nothing, 8}, {Rocks, 1}}),
         LeaveAt::TriggerTurning, 0, BrainsWin + RocksWin, 1, 10},
        // Its 50 goes through the splash into the meter (1490 + 50: the multiplier becomes 2).
        {"the triggering spin turning, a win filling the meter", BonusAndBeakers, BeakersWin, 1, 1490,
         Spins({{Brains, 1}, {Nothing, 9}}), LeaveAt::TriggerTurning, 0, BrainsWin, 2, 10},
        // The same spins at multiplier 3: 3 x 75.
        {"the trigger on show at multiplier 3", BonusNoWin, 0, 3, 0,
         Spins({{Brains, 1}, {Nothing, 8}, {Rocks, 1}}), LeaveAt::TriggerShown, 0, BrainsWin + RocksWin, 3, 10},
        // Two played on screen (50, 25), eight at once (the last 50).
        {"after two free spins", BonusNoWin, 0, 2, 0, Spins({{Brains, 1}, {Rocks, 1}, {Nothing, 7}, {Brains, 1}}),
         LeaveAt::BetweenSpins, 2, BrainsWin + RocksWin + BrainsWin, 2, 10},
        // The third lands at once with the seven after it.
        {"the third free spin turning", BonusNoWin, 0, 2, 0,
         Spins({{Brains, 1}, {Rocks, 1}, {Nothing, 7}, {Brains, 1}}), LeaveAt::SpinTurning, 3,
         BrainsWin + RocksWin + BrainsWin, 2, 10},
        // The second spin at once adds 10 and pays 25; the twelfth pays 50: twenty spins in all.
        {"a retrigger among the spins at once", BonusNoWin, 0, 1, 0,
         Spins({{Nothing, 1}, {BonusAndRocks, 1}, {Nothing, 9}, {Brains, 1}, {Nothing, 8}}), LeaveAt::TriggerShown,
         0, RocksWin + BrainsWin, 1, 20},
        // Every spin played on screen (50): the summary pays 50 and the triggering spin's 50 is not
        // paid again.
        {"the round's summary", BonusAndBeakers, BeakersWin, 1, 0, Spins({{Brains, 1}, {Nothing, 9}}),
         LeaveAt::Summary, 10, BrainsWin, 1, 10},
        // 1490 in the meter: the 50 won fills it (1540 of 1500), the multiplier becomes 2 before
        // the free spins start: 2 x 50.
        {"the trigger's win counting up", BonusAndBeakers, BeakersWin, 1, 1490, Spins({{Brains, 1}, {Nothing, 9}}),
         LeaveAt::WinCountingUp, 0, BrainsWin, 2, 10},
        {"the trigger's splash before it pours", BonusAndHighBeakers, BeakersWin, 1, 1490,
         Spins({{Brains, 1}, {Nothing, 9}}), LeaveAt::Splash, 0, BrainsWin, 2, 10},
        // 1460 in the meter: the 50 fills it with 10 over, which goes into the empty meter after
        // the drain; the multiplier becomes 2 all the same.
        {"the meter filling in the trigger's splash", BonusAndBeakers, BeakersWin, 1, 1460,
         Spins({{Brains, 1}, {Nothing, 9}}), LeaveAt::MeterFilling, 0, BrainsWin, 2, 10},
        {"the meter draining in the trigger's splash", BonusAndBeakers, BeakersWin, 1, 1460,
         Spins({{Brains, 1}, {Nothing, 9}}), LeaveAt::MeterDraining, 0, BrainsWin, 2, 10},
        // 1440 in the meter: 1490 after the win, the multiplier stays 1.
        {"the meter filling short of the top in the trigger's splash", BonusAndBeakers, BeakersWin, 1, 1440,
         Spins({{Brains, 1}, {Nothing, 9}}), LeaveAt::MeterFilling, 0, BrainsWin, 1, 10},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(130));
        auto* m = driver.Start<TessivarProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        ASSERT_TRUE(driver.WaitForIdle());
        ASSERT_NO_FATAL_FAILURE(BetOneOnTwentyLines(m));
        m->SetLabMultiplier(c.multiplier);
        if (c.meterFill > 0) {
            m->AddToLabMeter(c.meterFill);
            ASSERT_TRUE(FrameUntil(driver, [&] {
                return m->GetLabMeterState() == LabMeterIdle && !m->GetLevelBar().IsMoving();
            }));
            ASSERT_EQ(m->GetLabFill(), c.meterFill);
        }
        const int64_t start = m->GetCredits();
        const int64_t seat = m->GetSeatBalance();
        const int64_t cents = m->GetDenominationValue();

        m->QueueStops(c.trigger);
        for (const Stops& s : c.freeSpins)
            m->QueueStops(s);
        ASSERT_TRUE(driver.Spin());
        switch (c.at) {
        case LeaveAt::TriggerTurning:
            driver.Frame();
            ASSERT_EQ(m->GetPhase(), PhaseSpinning);
            break;
        case LeaveAt::TriggerShown:
            ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetPhase() == PhaseFreeSpinsTriggered; }));
            break;
        case LeaveAt::BetweenSpins:
            ASSERT_TRUE(FrameUntil(driver, [&] {
                return m->IsInFreeSpins() && m->GetFreeSpinsPlayed() == c.spinsSeen &&
                       m->GetPhase() == PhaseShowingWin && m->GetPendingWin() == 0;
            }));
            break;
        case LeaveAt::SpinTurning:
            ASSERT_TRUE(FrameUntil(driver, [&] {
                return m->IsInFreeSpins() && m->GetFreeSpinsPlayed() == c.spinsSeen && m->GetPhase() == PhaseSpinning;
            }));
            break;
        case LeaveAt::Summary:
            ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetPhase() == PhaseFreeSpinsEnded; }, 40000));
            ASSERT_EQ(m->GetFreeSpinsPlayed(), c.spinsSeen);
            break;
        case LeaveAt::WinCountingUp:
            ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetPhase() == PhaseShowingWin && m->GetPendingWin() > 0; }));
            break;
        case LeaveAt::Splash:
            ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetPhase() == PhaseExtraFeature; }));
            ASSERT_EQ(m->GetLabMeterState(), LabMeterIdle);
            ASSERT_EQ(m->GetLabFill(), c.meterFill);
            break;
        case LeaveAt::MeterFilling:
        case LeaveAt::MeterDraining: {
            const int32_t state = c.at == LeaveAt::MeterFilling ? LabMeterFilling : LabMeterDraining;
            ASSERT_TRUE(FrameUntil(driver, [&] {
                return m->GetPhase() == PhaseExtraFeature && m->GetLabMeterState() == state;
            }));
            break;
        }
        }
        std::vector<TessivarProbe::RoundEnd> roundEnds;
        m->roundEnds = &roundEnds;
        driver.Leave();

        const int64_t round = c.roundMultiplier * c.freeSpinWins;
        EXPECT_EQ(roundEnds.size(), 1u);
        if (!roundEnds.empty()) {
            EXPECT_EQ(roundEnds.back().spinsPlayed, c.spinsPlayed);
            EXPECT_EQ(roundEnds.back().total, round);
        }
        PlayerRecord player;
        ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(player));
        EXPECT_EQ(player.realWorldBalance, seat + (start - 20 + c.triggerWin + round) * cents);
        std::vector<uint8_t> stored(Size, 0);
        ASSERT_EQ(driver.Stats().ReadStats(VideoSlotTessivar::GameId, driver.PlayerId(), stored.data(), Size, false),
                  Size);
        EXPECT_EQ(Get32(stored, 0), 1u);                                    // one spin bet
        EXPECT_EQ(Get64(stored, 72), static_cast<uint64_t>(c.triggerWin + round)); // credits won
        EXPECT_EQ(stored[80], 1);                                           // the round counter
        EXPECT_EQ(Get32(stored, 88), 1u);                                   // free-spin rounds
        EXPECT_EQ(Get64(stored, 96), static_cast<uint64_t>(round));         // largest round
        EXPECT_EQ(Get64(stored, 104), static_cast<uint64_t>(round));        // rounds' total
    }
}
