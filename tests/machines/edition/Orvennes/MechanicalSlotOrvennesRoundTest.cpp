// Orvennes's free-spin round through the spin command, with every spin's stops fixed, against a
// ledger worked out by hand from the pay table:
//   the triggering spin at stops 0, 0, 1 shows MedalA TB blank | MedalA TB seven | TB Bonus TB and
//   pays nothing; every free spin at stops 0, 0, 0 shows MedalA TB blank | MedalA TB seven |
//   MedalA TB Bonus: three medals, the top line MedalA x 3 (100) and the middle line TB x 3 (15);
//   eight of them at one coin on nine lines pay 920 and bring 24 medals: multiplier 8, a medal win
//   of 8 x 9 = 72. A spin at stops 16, 2, 4 (the developer's key 2) pays nothing.
// The medal win is paid once, whether the award screen is clicked away or the next spin starts
// first, and leaving at any moment of the round pays what is owed by then, once.
#include "machines/edition/Orvennes/MechanicalSlotOrvennes.h"
#include "machines/edition/Orvennes/OrvennesProbe.h"

#include "progress/StatsPageBuilders.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <OIS/OISMouse.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace OrvennesTesting;

namespace {

constexpr int64_t FreeSpinPay = 115;
const OrvennesProbe::Stops Losing = {16, 2, 4};

// The multiplier of a medal count, from the medal table as printed on the machine.
int64_t Multiplier(int medals) {
    const int from[10] = {0, 10, 15, 20, 25, 30, 35, 40, 45, 50};
    const int64_t times[10] = {3, 4, 6, 8, 10, 15, 20, 25, 40, 100};
    int64_t m = 3;
    for (int i = 0; i < 10; ++i)
        if (medals >= from[i]) m = times[i];
    return m;
}

// What a round of n settled free spins at stops 0, 0, 0 owes (free spins and medal win).
int64_t RoundOwed(int n) {
    return n * FreeSpinPay + Multiplier(3 * n) * TotalBet;
}

struct Visit {
    std::unique_ptr<HeadlessMachineDriver> driver;
    OrvennesProbe* m = nullptr;
    int64_t balanceBefore = 0; // cents, before the insertion
    int64_t creditsBefore = 0;
};

// A machine with $20 in, one coin on each of the nine lines, the round's spins queued.
void Open(Visit& v) {
    v.driver = std::make_unique<HeadlessMachineDriver>(HeadlessOptions::Undrawn().Developer());
    v.m = v.driver->Start<OrvennesProbe>();
    ASSERT_TRUE(v.driver->Load());
    v.balanceBefore = v.driver->Roster().GetCurrentRealWorldBalance();
    ASSERT_TRUE(v.driver->Insert("20"));
    v.m->DoCommand(CommandBetOne);
    for (int i = 0; i < 12 && v.m->GetLinesPlayed() != 9; ++i)
        v.m->DoCommand(CommandSelectLines);
    ASSERT_EQ(v.m->GetBetPerLine(), 1);
    ASSERT_EQ(v.m->GetLinesPlayed(), 9);
    v.creditsBefore = v.m->GetCredits();
    v.m->QueueStops(Trigger);
    v.m->QueueStops(Medals, 8);
}

bool LeftClick(SlotMachineBase& m) {
    OIS::MouseState state;
    state.buttons = 1;
    return m.MousePressed(OIS::MouseEvent(nullptr, state), OIS::MB_Left);
}

std::vector<uint8_t> StoredRecord(HeadlessMachineDriver& driver) {
    std::vector<uint8_t> record(112, 0xEE);
    EXPECT_EQ(driver.Stats().ReadStats(MechanicalSlotOrvennes::GameId, driver.PlayerId(), record.data(), 112, false),
              112);
    return record;
}

TEST(MechanicalSlotOrvennesRoundTest, RoundPaysItsFreeSpinsAndTheMedalWinOnce) {
    Visit v;
    Open(v);
    ASSERT_TRUE(v.driver->Spin());
    ASSERT_TRUE(v.driver->WaitForIdle());
    EXPECT_EQ(v.m->SpinsStarted(), 9);
    EXPECT_EQ(v.m->GetMedalCount(), 24);
    EXPECT_EQ(v.m->GetMedalMultiplier(), 8);
    EXPECT_EQ(v.m->GetCredits(), v.creditsBefore - TotalBet + 8 * FreeSpinPay + 72);
    EXPECT_TRUE(v.m->IsAwardScreenWaiting());
    EXPECT_EQ(v.m->GetAwardFreeSpinTotal(), 920);
    EXPECT_EQ(v.m->GetAwardMedalWin(), 72);
    EXPECT_EQ(v.m->GetMedalWin(), 0) << "paid with the round's evaluation";
    bool medalRecord = false;
    for (const WinRecord& win : v.m->GetWins())
        if (win.text == "Medal Multiplier Paid: 72")
            medalRecord = win.amount == 72 && win.kind == WinKindScatterAnywhere;
    EXPECT_TRUE(medalRecord);

    // The click that ends the award screen pays nothing more; nor does the next spin.
    EXPECT_TRUE(LeftClick(*v.m));
    EXPECT_FALSE(v.m->IsAwardScreenWaiting());
    EXPECT_EQ(v.m->GetAwardMedalWin(), 0);
    const int64_t afterRound = v.m->GetCredits();
    v.m->QueueStops(Losing);
    ASSERT_TRUE(v.driver->Spin());
    ASSERT_TRUE(v.driver->WaitForIdle());
    EXPECT_EQ(v.m->GetCredits(), afterRound - TotalBet);

    // The round is booked once: one round of 920, the counter at byte 80 at 1.
    const int64_t cents = v.m->GetDenominationValue();
    v.driver->Leave();
    std::vector<uint8_t> record = StoredRecord(*v.driver);
    // The record written field by field from the ledger: two spins of 9 credits, the first won
    // 992 (a high win), the second nothing. The seconds played depend on the frames run.
    std::vector<uint8_t> expected(112, 0);
    LittleEndian::Put32(expected, 0, 2);                                   // spins
    LittleEndian::Put64(expected, 8, 992);                                 // largest spin win
    LittleEndian::Put64(expected, 16, static_cast<uint64_t>(18 * cents));  // money bet
    LittleEndian::Put64(expected, 24, static_cast<uint64_t>(992 * cents)); // money won
    LittleEndian::Put32(expected, 32, 1);                                  // winning spins
    LittleEndian::Put32(expected, 36, 1);                                  // losing spins
    LittleEndian::Put32(expected, 40, 1);                                  // longest win streak
    LittleEndian::Put32(expected, 44, 1);                                  // longest loss streak
    LittleEndian::Put32(expected, 52, 1);                                  // high wins
    LittleEndian::Put64(expected, 72, 992);                                // credits won
    expected[80] = 1;                                                      // finished rounds
    LittleEndian::Put32(expected, 88, 1);                                  // bonus rounds
    LittleEndian::Put64(expected, 96, 920);                                // total bonus winnings
    LittleEndian::Put64(expected, 104, 920);                               // largest bonus win
    LittleEndian::Put32(record, 60, 0);                                    // seconds played
    EXPECT_EQ(record, expected);
    // Its page reads the mechanical block.
    StatsPageLines page;
    BuildMechanicalBonusStatsPage(record.data(), &page, 0, 0, 0, 1);
    const std::vector<std::string> texts = page.Texts();
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(texts.end() - 4, texts.end()),
              (std::vector<std::string>{"Bonus Rounds:\t1", "Average Bonus Win:\t920", "Largest Bonus Win:\t920",
                                        "Total Bonus Winnings:\t920"}));
}

// A world switch while the award screen waits cashes the round out into the old world's balance
// and record, and takes the award screen with it.
TEST(MechanicalSlotOrvennesRoundTest, AWorldSwitchAtTheAwardScreenKeepsTheRoundInTheOldWorld) {
    Visit v;
    Open(v);
    ASSERT_TRUE(v.driver->Spin());
    ASSERT_TRUE(v.driver->WaitForIdle());
    ASSERT_TRUE(v.m->IsAwardScreenWaiting());
    const int64_t cents = v.m->GetDenominationValue();
    v.m->SwitchMoneyWorld();
    EXPECT_EQ(v.m->GetMoneyWorld(), DreamWorld);
    EXPECT_FALSE(v.m->IsAwardScreenWaiting());
    EXPECT_EQ(v.m->GetAwardMedalWin(), 0);
    EXPECT_EQ(v.driver->Roster().GetCurrentRealWorldBalance(),
              v.balanceBefore + (8 * FreeSpinPay + 72 - TotalBet) * cents);
    const std::vector<uint8_t> record = StoredRecord(*v.driver);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
    EXPECT_EQ(LittleEndian::Get64(record, 96), 920u);
    EXPECT_EQ(LittleEndian::Get64(record, 24), static_cast<uint64_t>(992 * cents));
}

// The developer's auto-spin goes on while the award screen waits for a click: the medal win is
// paid with the round and never again.
TEST(MechanicalSlotOrvennesRoundTest, AutoSpinPastTheAwardScreenPaysTheMedalWinOnce) {
    Visit v;
    Open(v);
    v.m->QueueStops(Losing, 3);
    v.m->SetAutoPlay(true);
    ASSERT_TRUE(v.driver->Spin());
    for (int i = 0; i < 200000 && v.m->SpinsStarted() < 12; ++i)
        v.driver->Frame();
    v.m->SetAutoPlay(false);
    ASSERT_TRUE(v.driver->WaitForIdle());
    ASSERT_EQ(v.m->SpinsStarted(), 12);
    EXPECT_FALSE(v.m->IsAwardScreenWaiting()) << "the spin after the round closed it";
    // Auto-spin plays the maximum bet (10 coins on 9 lines) after the first spin.
    EXPECT_EQ(v.m->GetCredits(), v.creditsBefore - TotalBet + 8 * FreeSpinPay + 72 - 3 * 90);
    int paidLines = 0;
    for (const std::string& line : v.driver->LogLines())
        paidLines += line == "Dev Mode: Orvennes medal win paid 72";
    EXPECT_EQ(paidLines, 1);
}

// Leaving while the trigger shows: the round is won, so its eight free spins are played at once
// (920 and 24 medals) and paid with the triggering spin (which pays nothing) and the medal win of
// multiplier 8 (72); the round is in the record once.
TEST(MechanicalSlotOrvennesRoundTest, LeavingWhileTheTriggerShowsPlaysTheRoundAndPaysItsMedalWin) {
    Visit v;
    Open(v);
    ASSERT_TRUE(v.driver->Spin());
    for (int i = 0; i < 200000 && !v.m->Triggered(); ++i)
        v.driver->Frame();
    ASSERT_TRUE(v.m->Triggered());
    ASSERT_EQ(v.m->GetPhase(), PhaseFreeSpinsTriggered);
    ASSERT_FALSE(v.m->IsInFreeSpins());
    const int64_t cents = v.m->GetDenominationValue();
    v.driver->Leave();
    EXPECT_EQ(v.driver->Roster().GetCurrentRealWorldBalance(),
              v.balanceBefore + (8 * FreeSpinPay + 72 - TotalBet) * cents);
    const std::vector<uint8_t> record = StoredRecord(*v.driver);
    EXPECT_EQ(LittleEndian::Get32(record, 0), 1u);                                  // the triggering spin
    EXPECT_EQ(LittleEndian::Get64(record, 24), static_cast<uint64_t>(992 * cents)); // money won
    EXPECT_EQ(record[80], 1u);                                                      // finished rounds
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);                                 // bonus rounds
    EXPECT_EQ(LittleEndian::Get64(record, 96), 920u);                               // total bonus winnings
}

// Leaving in the middle of the round records it as its end would: the spins left are played at
// once, so the stored record, written here field by field from the ledger, holds the triggering spin
// counted once with everything the round paid (its 8 free spins, 115 each, and the medal win of
// their 24 medals), one round of 8 x 115 in the mechanical block (total at 96, largest at 104) and
// the round counter at byte 80, wherever the player left: the played-out round's record.
TEST(MechanicalSlotOrvennesRoundTest, LeavingInTheRoundRecordsItAsItsEndWould) {
    struct Case {
        const char* name;
        bool (*leaveWhen)(const OrvennesProbe&); // nullptr: played out before leaving
        int freeSpins;                           // paid in all: those played and those played at once
    };
    const Case cases[] = {
        {"three free spins paid",
         [](const OrvennesProbe& m) { return m.GetFreeSpinsPlayed() == 3 && m.GetPhase() != PhaseSpinning; }, 8},
        {"the fourth free spin turning",
         [](const OrvennesProbe& m) { return m.GetFreeSpinsPlayed() == 4 && m.GetPhase() == PhaseSpinning; }, 8},
        {"at the summary", [](const OrvennesProbe& m) { return m.GetPhase() == PhaseFreeSpinsEnded; }, 8},
        {"played out", nullptr, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Visit v;
        Open(v);
        ASSERT_TRUE(v.driver->Spin());
        if (c.leaveWhen) {
            for (int i = 0; i < 200000 && !c.leaveWhen(*v.m); ++i)
                v.driver->Frame();
            ASSERT_TRUE(c.leaveWhen(*v.m));
            ASSERT_TRUE(v.m->IsInFreeSpins());
        } else {
            ASSERT_TRUE(v.driver->WaitForIdle());
            ASSERT_FALSE(v.m->IsInFreeSpins());
        }
        const int64_t cents = v.m->GetDenominationValue();
        v.driver->Leave();
        const int64_t round = c.freeSpins * FreeSpinPay;
        const int64_t won = round + Multiplier(3 * c.freeSpins) * TotalBet;
        EXPECT_EQ(v.driver->Roster().GetCurrentRealWorldBalance(), v.balanceBefore + (won - TotalBet) * cents);
        std::vector<uint8_t> record = StoredRecord(*v.driver);
        std::vector<uint8_t> expected(112, 0);
        LittleEndian::Put32(expected, 0, 1);                                   // spins
        LittleEndian::Put64(expected, 8, static_cast<uint64_t>(won));          // largest spin win
        LittleEndian::Put64(expected, 16, static_cast<uint64_t>(9 * cents));   // money bet
        LittleEndian::Put64(expected, 24, static_cast<uint64_t>(won * cents)); // money won
        LittleEndian::Put32(expected, 32, 1);                                  // winning spins
        LittleEndian::Put32(expected, 40, 1);                                  // longest win streak
        LittleEndian::Put32(expected, 52, 1);                                  // high wins (250 and more)
        LittleEndian::Put64(expected, 72, static_cast<uint64_t>(won));         // credits won
        expected[80] = 1;                                                      // finished rounds
        LittleEndian::Put32(expected, 88, 1);                                  // bonus rounds
        LittleEndian::Put64(expected, 96, static_cast<uint64_t>(round));       // total bonus winnings
        LittleEndian::Put64(expected, 104, static_cast<uint64_t>(round));      // largest bonus win
        LittleEndian::Put32(record, 60, 0);                                    // seconds played
        EXPECT_EQ(record, expected);
    }
}

// What leaving depends on: the phase and screen, the spin on the reels (its stops were fixed when
// it was launched), the free-spin state, the medals counted and the medal win, the award screen,
// and the money owed by then, wherever it stands (on the meter, still counting up from the win, or
// in the free-spin total). While these stay the same, the frames differ only in reel motion, in
// medals on their way to the meter (the count is already made), and in how far a count-up has moved
// the win to the meter or to the free-spin total; leaving lands the reels on their stops and moves
// the rest of the win the same way: two such frames leave alike.
struct Moment {
    int phase = 0;
    int screen = 0;
    int spinsStarted = 0;
    bool triggered = false;
    bool inFreeSpins = false;
    int freeSpinsPlayed = 0;
    int freeSpinsLeft = 0;
    int medals = 0;
    int multiplier = 0;
    int64_t medalWin = 0;
    bool awardScreen = false;
    int64_t owed = 0;

    bool operator==(const Moment& o) const {
        return phase == o.phase && screen == o.screen && spinsStarted == o.spinsStarted && triggered == o.triggered &&
               inFreeSpins == o.inFreeSpins && freeSpinsPlayed == o.freeSpinsPlayed &&
               freeSpinsLeft == o.freeSpinsLeft && medals == o.medals && multiplier == o.multiplier &&
               medalWin == o.medalWin && awardScreen == o.awardScreen && owed == o.owed;
    }
};

Moment MomentOf(const OrvennesProbe& m) {
    Moment s;
    s.phase = m.GetPhase();
    s.screen = m.GetScreen();
    s.spinsStarted = m.SpinsStarted();
    s.triggered = m.Triggered();
    s.inFreeSpins = m.IsInFreeSpins();
    s.freeSpinsPlayed = m.GetFreeSpinsPlayed();
    s.freeSpinsLeft = m.GetFreeSpinsLeft();
    s.medals = m.GetMedalCount();
    s.multiplier = m.GetMedalMultiplier();
    s.medalWin = m.GetMedalWin();
    s.awardScreen = m.IsAwardScreenWaiting();
    s.owed = m.GetCredits() + m.GetPendingWin() + m.GetFreeSpinTotal();
    return s;
}

// Leaving at any frame pays the whole round once (the spins not yet played, and one still turning,
// are played at once; a triggering spin still turning lands on its stops, which start them) with
// the medal win of all its medals and the triggering spin (which pays nothing).
TEST(MechanicalSlotOrvennesRoundTest, LeavingAtAnyMomentPaysWhatIsOwedOnce) {
    // The round once through, with the moment after every frame; span[f] counts the changes of
    // moment up to frame f, so two frames with the same span lie in one unchanged stretch.
    std::vector<Moment> moments;
    std::vector<int> span;
    int roundFrames = 0;
    const int samples = 36;
    {
        Visit v;
        Open(v);
        ASSERT_TRUE(v.driver->Spin());
        auto note = [&] {
            const Moment now = MomentOf(*v.m);
            span.push_back(moments.empty() ? 0 : span.back() + (now == moments.back() ? 0 : 1));
            moments.push_back(now);
        };
        note();
        while (roundFrames < 200000 &&
               !(v.m->GetFreeSpinsPlayed() > 0 && !v.m->IsInFreeSpins() && v.driver->IsIdle())) {
            v.driver->Frame();
            ++roundFrames;
            note();
        }
        ASSERT_LT(roundFrames, 200000);
        // The last samples may lie a frame or two past the end.
        while (static_cast<int>(moments.size()) <= roundFrames + 2) {
            v.driver->Frame();
            note();
        }
    }
    std::set<int> reached; // the moments the samples fell in: -1 before the trigger, else free spins started
    int left = -1;         // the last sample that was played out
    for (int i = 0; i <= samples; ++i) {
        const int frames = roundFrames * i / samples + (i % 3); // off the sample grid now and then
        SCOPED_TRACE("left after " + std::to_string(frames) + " frames");
        const Moment& moment = moments[static_cast<size_t>(frames)];
        reached.insert(moment.triggered ? moment.spinsStarted - 1 : -1);
        // A sample in the same unchanged stretch as the one played before it leaves as that one did.
        if (left >= 0 && span[static_cast<size_t>(frames)] == span[static_cast<size_t>(left)]) continue;
        left = frames;
        Visit v;
        Open(v);
        ASSERT_TRUE(v.driver->Spin());
        v.driver->Frame(frames);
        ASSERT_TRUE(MomentOf(*v.m) == moment) << "the visit is where the round run was";
        const int freeSpins = v.m->SpinsStarted() - 1;
        const int64_t denomination = v.m->GetDenominationValue();
        v.driver->Leave();
        const int64_t owed = RoundOwed(8);
        EXPECT_EQ(v.driver->Roster().GetCurrentRealWorldBalance(), v.balanceBefore + (owed - TotalBet) * denomination)
            << "free spins started " << freeSpins;
    }
    EXPECT_EQ(reached.size(), 10u) << "every stage of the round, from before the trigger to its end";
}

} // namespace
