// Leaving the Nimbrecht machine with free spins won and not played: they are played at once on the
// stops queued here; a free spin showing Specials has them revealed, and one showing reel 1 full of
// them plays its two respins (and counts the respin round), before its lines pay, as on the screen;
// a retrigger adds its ten spins. The round is paid with the spin that started it and recorded once
// (ledgers worked from the strips and the pay table by hand; the symbol a reveal draws is read from
// the developer log).
#include "machines/edition/Nimbrecht/VideoSlotNimbrecht.h"

#include "app/PlayerRecord.h"
#include "machines/edition/Nimbrecht/NimbrechtProbe.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <numeric>
#include <string>
#include <vector>

using namespace LittleEndian;

using namespace NimbrechtTesting;

namespace {

// Five of a kind on a line, credits per credit bet, as the pay chart prints them: Blonde, Blue,
// Chandelier, Gold, Joker, Painting, Red, SilverMask, Venetian, VenetianPurple (the ten symbols a
// reveal can draw).
const std::map<int, int64_t> FiveOfAKind = {{0, 125}, {1, 125}, {3, 75},  {4, 200}, {5, 75},
                                            {6, 125}, {7, 75},  {8, 75},  {10, 125}, {11, 125}};

// What the machine held when it was left (it is gone when the test reads it).
struct AtLeaving {
    int freeSpinsPlayed = -1;
    int spinsPrepared = -1;
    bool inFreeSpins = true;
    int roundsEnded = 0;
};

class LeavingNimbrecht : public NimbrechtProbe {
public:
    using NimbrechtProbe::NimbrechtProbe;
    AtLeaving* atLeaving = nullptr;
    void OnFreeSpinsEnded() override {
        NimbrechtProbe::OnFreeSpinsEnded();
        if (atLeaving) ++atLeaving->roundsEnded;
    }
    void CashOut(bool leaving) override {
        NimbrechtProbe::CashOut(leaving);
        if (!leaving || !atLeaving) return;
        atLeaving->freeSpinsPlayed = GetFreeSpinsPlayed();
        atLeaving->spinsPrepared = SpinsPrepared();
        atLeaving->inFreeSpins = IsInFreeSpins();
        atLeaving = nullptr;
    }
};

// The spin that starts the round, base stops 0, 3, 3, 37, 63: SilverMask Bonus Bonus VenetianPurple
// Venetian / Blue Blue Blue Chandelier SilverMask / VenetianPurple Gold Gold VenetianPurple Blue /
// Bonus Gold Gold Painting VenetianPurple: three Bonus symbols, ten free spins; line 1 (row 2)
// three Blues, 10 at a credit on one line.
const std::array<int, 5> Trigger = {0, 3, 3, 37, 63};
constexpr int64_t TriggerPays = 10;
// Free-spin stops 20, 16, 16, 63, 63: line 1 five Golds, 200.
const std::array<int, 5> Golds = {20, 16, 16, 63, 63};
constexpr int64_t GoldsPays = 200;
// Free-spin stops 25 on every reel: row 1 five Blues, rows 2 to 4 Specials (reel 1 not full of
// them): the reveal; line 1 five of the drawn symbol.
const std::array<int, 5> Reveal = {25, 25, 25, 25, 25};
// Free-spin stops 26 on every reel: every cell a Special: the respins (every cell locked at once, no
// reel turns), then line 1 five of the drawn symbol.
const std::array<int, 5> Respins = {26, 26, 26, 26, 26};
// Free-spin stops 2, 43, 2, 63, 50: VenetianPurple Red VenetianPurple Venetian Venetian / Bonus
// Bonus Bonus Gold Red / Blue Chandelier Blue Blue Venetian / VenetianPurple Joker VenetianPurple
// VenetianPurple SilverMask: three Bonus symbols add ten spins; line 1 pays nothing.
const std::array<int, 5> Retrigger = {2, 43, 2, 63, 50};
// Free-spin stops 50, 14, 47, 50, 57: line 1 Red Blonde Venetian Red Painting, nothing; no Special,
// Wild or Bonus in view.
const std::array<int, 5> Blank = {50, 14, 47, 50, 57};

enum LeaveAt { AtTrigger, BetweenSpins, WhileTurning, InTheRespins };

// Every symbol the developer log says Specials turned into, in order.
std::vector<int> LoggedReveals(HeadlessMachineDriver& driver) {
    const std::string prefix = "Dev Mode: Nimbrecht Specials revealed as symbol ";
    std::vector<int> symbols;
    for (const std::string& line : driver.LogLines())
        if (line.rfind(prefix, 0) == 0) symbols.push_back(std::stoi(line.substr(prefix.size())));
    return symbols;
}

} // namespace

// One credit on line 1. Golds, Reveal, Retrigger, Respins, then 16 Blank: 20 spins paying
// 200 + five of the first drawn symbol + five of the second, one respin round:
//   - left while the trigger shows: all twenty at once;
//   - left between spins after two shown (the reveal shown on the screen);
//   - left while the fourth (Respins) turns, three shown: it lands and its respins are played at once;
//   - left in the respins of the fourth, shown: they end at once, then the spins left are played.
TEST(VideoSlotNimbrechtLeaveTest, LeavingPlaysTheFreeSpinsLeftWithTheirRevealsAndRespinsAndRecordsOnce) {
    struct Case {
        const char* name;
        LeaveAt leaveAt;
        int shownBefore; // free spins finished (or launched, while turning) on screen before leaving
    };
    const std::vector<Case> cases = {
        {"trigger on show", AtTrigger, 0},
        {"between spins", BetweenSpins, 2},
        {"respins spin turning", WhileTurning, 4},
        {"in a free spin's respins", InTheRespins, 4},
    };
    std::vector<std::array<int, 5>> round = {Golds, Reveal, Retrigger, Respins};
    for (int k = 0; k < 16; ++k)
        round.push_back(Blank);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer().FrameMs(130);
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<LeavingNimbrecht>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        m->SetBetAndLines(1, 1);
        m->QueueStops(Trigger);
        for (const auto& stops : round)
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
            ASSERT_EQ(LoggedReveals(driver).size(), 1u) << "the reveal shown";
        } else if (c.leaveAt == WhileTurning) {
            for (int i = 0; i < 4000 && !(m->GetFreeSpinsPlayed() == c.shownBefore && m->GetPhase() == PhaseSpinning);
                 ++i)
                driver.Frame();
            ASSERT_EQ(m->GetPhase(), PhaseSpinning);
        } else if (c.leaveAt == InTheRespins) {
            for (int i = 0; i < 4000 && !(m->GetFreeSpinsPlayed() == c.shownBefore && m->GetRespinMode() == 1 &&
                                          m->GetRespinState() == RespinLocking);
                 ++i)
                driver.Frame();
            ASSERT_EQ(m->GetRespinState(), RespinLocking);
            ASSERT_EQ(m->GetPhase(), PhaseInGameBonus);
            ASSERT_TRUE(m->IsInFreeSpins());
        }
        ASSERT_EQ(m->GetFreeSpinsPlayed(), c.shownBefore);
        AtLeaving left;
        m->atLeaving = &left;
        driver.Leave();

        const std::vector<int> drawn = LoggedReveals(driver);
        EXPECT_EQ(drawn.size(), 2u) << "one reveal, then the respins' reveal";
        int64_t roundPaid = GoldsPays;
        for (int symbol : drawn) {
            ASSERT_EQ(FiveOfAKind.count(symbol), 1u) << symbol;
            roundPaid += FiveOfAKind.at(symbol);
        }
        EXPECT_EQ(left.freeSpinsPlayed, static_cast<int>(round.size()));
        EXPECT_EQ(left.spinsPrepared, 1 + static_cast<int>(round.size())) << "every queued spin, each once";
        EXPECT_FALSE(left.inFreeSpins);
        EXPECT_EQ(left.roundsEnded, 1);
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (TriggerPays + roundPaid - 1) * cents);
        std::vector<uint8_t> record(112, 0);
        ASSERT_EQ(driver.Stats().ReadStats(VideoSlotNimbrecht::GameId, driver.PlayerId(), record.data(), 112, false),
                  112);
        EXPECT_EQ(Get32(record, 0), 1u);                                 // spins
        EXPECT_EQ(record[80], 1);                                        // free-spin rounds, ever
        EXPECT_EQ(record[81], 1);                                        // respin rounds, ever
        EXPECT_EQ(Get32(record, 88), 1u);                                // free-spin rounds
        EXPECT_EQ(Get64(record, 96), static_cast<uint64_t>(roundPaid));  // largest round
        EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(roundPaid)); // free-spin winnings
    }
}
