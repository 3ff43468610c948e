// Money at a video machine: insertion, bets, cash-out, denominations and money worlds.
#include "slots/video/VideoSlotMachine.h"

#include "avatar/PlayerFrameManagerClass.h"
#include "slots/video/EngineTestMachine.h"
#include "slots/video/VideoSlotRules.h"

#include <gtest/gtest.h>

namespace {

using namespace EngineTest;

// ParseTypedDollars skips leading blanks and a sign, then reads digits up to the first other
// character, so "12.50" gives 12 and "$5" gives 0. Text without digits counts as a valid $0. A
// negative amount or one past INT64_MAX is rejected, while "-0" still passes as zero.
TEST(VideoSlotRules, TypedDollarsReadTheLeadingDigitsOnly) {
    const struct {
        const char* text;
        bool valid;
        int64_t dollars;
    } cases[] = {{"200", true, 200},
                 {"12.50", true, 12},
                 {"  7", true, 7},
                 {"+8", true, 8},
                 {"0", true, 0},
                 {"-0", true, 0},
                 {"", true, 0},    // no digits: $0
                 {"abc", true, 0},
                 {"$5", true, 0},
                 {"-", true, 0},
                 {"-5", false, 0}, // negative: no amount
                 {"-3.50", false, 0},
                 {"99999999999999999999", false, 0}, // 20 digits
                 {"9223372036854775807", true, INT64_MAX},
                 {"9223372036854775808", false, 0}};
    for (const auto& c : cases) {
        // Starting at -1, a value that no row expects, shows that the function also writes its
        // output when it rejects the text: the invalid rows expect 0.
        int64_t dollars = -1;
        EXPECT_EQ(ParseTypedDollars(c.text, dollars), c.valid) << c.text;
        EXPECT_EQ(dollars, c.dollars) << c.text;
    }
}

// Seat balance and denomination are in cents, the typed amount in dollars and the meter in
// credits. The smaller of the typed dollars and the seat's whole dollars goes in, then the cap
// limits the credits. In the third row $500 at 1 c would give 50,000 credits, but a meter at 9,900
// has room for 100. A negative typed amount, a zero denomination or a negative seat balance moves
// nothing.
TEST(VideoSlotRules, InsertionIsClampedToTheSeatAndCapped) {
    const struct {
        int64_t seat, typed, denomination, meter;
        bool cap;
        int64_t credits, seatCents;
    } cases[] = {
        {12345, 200, 25, 0, true, 492, 12300},            // 123 whole dollars -> 492 credits, 45 c stay
        {12345, 50, 25, 0, true, 200, 5000},              //
        {100000, 500, 1, 9900, true, 100, 100},           // the meter stops at 10,000
        {100000, 500, 1, 12000, true, -2000, -2000},      // a meter above the cap comes down to it
        {100000, 500, 1, 12000, false, 50000, 50000},     // developer insta-spin: no cap
        {INT64_MAX, INT64_MAX, 1, 0, true, 10000, 10000}, // no overflow
        {5000, -1, 1, 0, true, 0, 0},
        {5000, 10, 0, 0, true, 0, 0},
        {-500, 10, 1, 0, true, 0, 0},
    };
    for (const auto& c : cases) {
        // In each row seatCents is credits times denomination, such as 492 * 25 = 12300, so no
        // value appears or is lost between seat and meter. A negative pair means money flows back
        // to the seat.
        const MoneyInsertion m = ComputeMoneyInsertion(c.seat, c.typed, c.denomination, c.meter, c.cap, 10000);
        EXPECT_EQ(m.credits, c.credits) << c.seat << " " << c.typed << " " << c.meter;
        EXPECT_EQ(m.seatCents, c.seatCents) << c.seat << " " << c.typed << " " << c.meter;
    }
}

class VideoSlotMoneyTest : public EngineFixture {};

// Of the 12,345 cents in the seat, 123 whole dollars can go in. At 25 c they make 492 credits and
// leave 45 cents behind. Insertion also moves input from the panel to the main controls, starts
// the bill animation and opens the session.
TEST_F(VideoSlotMoneyTest, TwoHundredTypedAtAQuarterWithTwelveThreeFortyFive) {
    auto machine = MakeMachine();
    machine->SetSeatBalance(12345);
    machine->SetDenominationForTest(4); // 25 c
    Insert(*machine, "200");
    EXPECT_EQ(machine->GetCredits(), 492);
    EXPECT_EQ(machine->GetSeatBalance(), 45);
    EXPECT_EQ(machine->GetPhase(), PhaseReady);
    EXPECT_TRUE(machine->GetMainControls()->IsInputEnabled());
    EXPECT_FALSE(machine->GetInsertMoneyPanel()->IsInputEnabled());
    EXPECT_TRUE(machine->IsBillInsertRunning());
    EXPECT_EQ(GetPlayerFrameManager()->GetLastSeatEvent(0), 3);
    EXPECT_TRUE(machine->IsSessionOpen());
}

TEST_F(VideoSlotMoneyTest, TheCapHoldsBothWays) {
    auto machine = MakeMachine();
    // $99 is one dollar short of the 10,000-credit cap at 1 c, so the next insertion can fill the
    // meter only partly.
    Insert(*machine, "99"); // 9,900 credits at 1 c
    ASSERT_EQ(machine->GetCredits(), 9900);
    machine->DoCommand(CommandInsertMoneyDialog);
    ASSERT_EQ(machine->GetPhase(), PhaseInsertMoney);
    EXPECT_EQ(machine->GetCredits(), 9900) << "the credits stay when the panel reopens";
    // $5 would be 500 credits, but there is room for 100. The seat therefore gives 9,900 and then
    // 100 cents, 10,000 in all.
    Insert(*machine, "5");
    EXPECT_EQ(machine->GetCredits(), 10000);
    EXPECT_EQ(machine->GetSeatBalance(), StartRealBalance - 10000) << "400 credits' worth stays in the seat";

    // Setting the credits directly puts the meter above the cap, a state that typed money alone
    // can't reach.
    machine->SetCredits(12000); // after wins
    machine->DoCommand(CommandInsertMoneyDialog);
    // With the meter already 2,000 above the cap, none of the $7 goes in. The insertion works out
    // as -2,000 credits, which is 2,000 cents back to the seat at 1 c.
    Insert(*machine, "7");
    EXPECT_EQ(machine->GetCredits(), 10000);
    EXPECT_EQ(machine->GetSeatBalance(), StartRealBalance - 10000 + 2000) << "the excess goes back to the seat";
}

// The list mixes text that parses as a valid $0 ("abc" and the empty text) with text that is
// rejected as negative or too large. Both kinds must end the same way: no credits, an untouched
// seat and a machine that is ready.
TEST_F(VideoSlotMoneyTest, BadTypedAmountsMoveNoMoney) {
    for (const char* text : {"-50", "abc", "99999999999999999999", "", "-99999999999999999999"}) {
        auto machine = MakeMachine();
        Insert(*machine, text);
        EXPECT_EQ(machine->GetCredits(), 0) << text;
        EXPECT_EQ(machine->GetSeatBalance(), StartRealBalance) << text;
        EXPECT_EQ(machine->GetPhase(), PhaseReady) << "the machine still moves on: " << text;
        // Cashing out with no credits must leave the player's balance as it was. The next pass
        // relies on this too, since its new machine is again expected to seat StartRealBalance.
        machine->DoCommand(CommandCashOut);
        EXPECT_EQ(roster.GetCurrentRealWorldBalance(), StartRealBalance) << text;
    }
}

// The seat holds $19.99, so a request for $1000 is cut to 19 whole dollars. That is 1,900 credits
// at 1 c, with 99 cents left over.
TEST_F(VideoSlotMoneyTest, TypedAmountAboveTheSeatInsertsTheWholeDollarsOnly) {
    auto machine = MakeMachine();
    machine->SetSeatBalance(1999);
    Insert(*machine, "1000");
    EXPECT_EQ(machine->GetCredits(), 1900);
    EXPECT_EQ(machine->GetSeatBalance(), 99);
}

TEST_F(VideoSlotMoneyTest, CashOutOfFourHundredAtFiveCentsRewritesThePlayerRecordAtOnce) {
    auto machine = MakeMachine();
    // Index 2 is the 5 c denomination, so the $20 inserted below becomes 2000 / 5 = 400 credits.
    machine->SetDenominationForTest(2);
    Insert(*machine, "20");
    ASSERT_EQ(machine->GetCredits(), 400);
    // Read after the insertion, so the later difference is just what the cash-out pays back: 400
    // credits * 5 c = 2,000 cents.
    const int64_t seat = machine->GetSeatBalance();
    machine->DoCommand(CommandCashOut);
    EXPECT_EQ(machine->GetSeatBalance(), seat + 2000);
    EXPECT_EQ(machine->GetCredits(), 0);
    // The stored record is read while the machine still exists, so the cash-out itself has to
    // write it, not the machine's destruction.
    EXPECT_EQ(StoredRecord().realWorldBalance, seat + 2000);
    EXPECT_EQ(StoredRecord().dreamWorldBalance, StartDreamBalance) << "only the world played is written";
    EXPECT_EQ(host.Arguments(GameEventSwitchGame), (std::vector<int>{GameIdLobby}));
    EXPECT_FALSE(machine->IsSessionOpen());
}

TEST_F(VideoSlotMoneyTest, EveryCountedSpinPostsTheBetAndTheWagerStep) {
    auto machine = MakeMachine();
    machine->SetDenominationForTest(4);
    Insert(*machine, "100");
    // Dropping the events posted so far lets the comparisons below require exactly one event of
    // each kind from this one spin.
    host.events.clear();
    machine->DoCommand(CommandMaxBet);
    ASSERT_TRUE(RunUntil(*machine, [&] { return machine->GetPhase() != PhaseSpinning; }));
    // The bet is posted in cents, not in credits: 125 credits at 25 c make 3,125.
    EXPECT_EQ(host.Arguments(GameEventAwardVIPPoints), (std::vector<int>{25 * 125}));
    EXPECT_EQ(host.Arguments(GameEventAddToWagerMeter), (std::vector<int>{12}));
    // $100 at 25 c bought 400 credits. They are read as soon as the spinning phase ends, when 275
    // are left after the bet of 125.
    EXPECT_EQ(machine->GetCredits(), 400 - 125);
}

TEST_F(VideoSlotMoneyTest, MaxBetSetsEveryLineAndTheTopBetAndSpins) {
    auto machine = MakeMachine();
    Insert(*machine, "1");
    ASSERT_EQ(machine->GetCredits(), 100);
    machine->DoCommand(CommandMaxBet);
    EXPECT_EQ(machine->GetPhase(), PhaseReady) << "100 credits are too few for 125";
    // Exactly the price of the top bet, 25 lines * 5 credits, tests the boundary: a bet that uses
    // up the last credit is still allowed.
    machine->SetCredits(125);
    machine->DoCommand(CommandMaxBet);
    EXPECT_EQ(machine->GetPhase(), PhaseSpinning);
    EXPECT_EQ(machine->GetLinesPlayed(), 25);
    EXPECT_EQ(machine->GetBetPerLine(), 5);
    EXPECT_EQ(machine->GetCredits(), 0);
}

TEST_F(VideoSlotMoneyTest, SelectLinesAndBetOneWrapToOne) {
    auto machine = MakeMachine();
    Insert(*machine, "10");
    // The arguments are the bet per line and then the lines. Both start at their maximum, so the
    // first press of either button has to wrap.
    machine->SetBet(5, 25);
    machine->DoCommand(CommandSelectLines);
    EXPECT_EQ(machine->GetLinesPlayed(), 1);
    machine->DoCommand(CommandSelectLines);
    EXPECT_EQ(machine->GetLinesPlayed(), 2);
    machine->DoCommand(CommandBetOne);
    EXPECT_EQ(machine->GetBetPerLine(), 1);
    machine->DoCommand(CommandBetOne);
    EXPECT_EQ(machine->GetBetPerLine(), 2);
    // Two lines at two credits each cost 4 of the 1,000 credits that $10 bought.
    machine->DoCommand(CommandPlay);
    EXPECT_EQ(machine->GetCredits(), 1000 - 4);
}

TEST_F(VideoSlotMoneyTest, ChangingDenominationCashesOutAndOpensANewSessionOnInsertion) {
    auto machine = MakeMachine();
    Insert(*machine, "10");
    machine->DoCommand(CommandMaxBet);
    // The spin may win, and cash-out is possible only once the machine has settled, so the test
    // waits for that before it opens the panel.
    ASSERT_TRUE(RunUntil(*machine, [&] { return machine->CanCashOut(); }));
    machine->DoCommand(CommandInsertMoneyDialog);
    ASSERT_EQ(machine->GetPhase(), PhaseInsertMoney);
    // The outcome of the spin isn't scripted, so the credits are read here instead of being worked
    // out from the bet.
    const int64_t credits = machine->GetCredits();
    machine->SetRequestedDenomination(4);
    machine->DoCommand(CommandChangeDenomination);
    EXPECT_EQ(machine->GetDenominationIndex(), 4);
    EXPECT_EQ(machine->GetCredits(), 0);
    // The cash-out must use the old denomination. $10 took 1,000 cents from the seat, and the
    // remaining credits go back at 1 c each; at the new 25 c they would be worth 25 times as much.
    EXPECT_EQ(machine->GetSeatBalance(), StartRealBalance - 1000 + credits);
    // The chosen denomination's button switches to its R image, and the button of the one given up
    // goes back to the plain image.
    EXPECT_EQ(machine->GetTextureName(VideoSlotMachine::TexDenominationButtonFirst + 4),
              "InsertMoneyPopUp/Denom.000025R.png");
    EXPECT_EQ(machine->GetTextureName(VideoSlotMachine::TexDenominationButtonFirst + 0),
              "InsertMoneyPopUp/Denom.000001.png");
    // The stored record keeps the denomination asked for; the next machine starts with it.
    auto next = MakeMachine();
    EXPECT_EQ(next->GetDenominationIndex(), 4);
}

TEST_F(VideoSlotMoneyTest, OutOfRangeDenominationRequestsChangeNothing) {
    auto machine = MakeMachine();
    for (int bad : {12, -1, 1000}) {
        machine->SetRequestedDenomination(bad);
        machine->DoCommand(CommandChangeDenomination);
        EXPECT_EQ(machine->GetDenominationIndex(), 0) << bad;
        // Calling the method directly shows that the bad index is refused without DoCommand in
        // between.
        machine->ChangeDenomination();
        EXPECT_EQ(machine->GetDenominationIndex(), 0) << bad;
    }
}

// The real-money credits must be cashed out before the dream balance takes the seat, or the 1,000
// cents inserted would be lost or land in the wrong world. Both the roster and the stored record
// must show the full real balance again.
TEST_F(VideoSlotMoneyTest, SwitchingTheMoneyWorldCashesOutAndSeatsTheOtherBalance) {
    auto machine = MakeMachine();
    Insert(*machine, "10");
    machine->DoCommand(CommandInsertMoneyDialog);
    machine->DoCommand(CommandSwitchMoneyWorld);
    EXPECT_EQ(machine->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(GetSettings()->moneyWorld, 1);
    EXPECT_EQ(machine->GetSeatBalance(), StartDreamBalance);
    EXPECT_EQ(roster.GetCurrentRealWorldBalance(), StartRealBalance);
    EXPECT_EQ(StoredRecord().realWorldBalance, StartRealBalance);
    for (int r = 0; r < 5; ++r) {
        // The reels cross-fade when the world changes: the current cells fade in while the saved
        // copy of the reels fades out.
        EXPECT_EQ(machine->GetReel(r).cells[1].state, CellFadingIn);
        EXPECT_EQ(machine->GetSavedReel(r).cells[1].state, CellFadingOut);
    }
    // A round trip in the dream world: $1 leaves its balance and the cash-out returns it, which
    // shows that later money moves use the new world's balance.
    Insert(*machine, "1");
    EXPECT_EQ(machine->GetSeatBalance(), StartDreamBalance - 100);
    machine->DoCommand(CommandCashOut);
    EXPECT_EQ(StoredRecord().dreamWorldBalance, StartDreamBalance);
}

TEST_F(VideoSlotMoneyTest, CommandsOutsideTheirPhasesChangeNothing) {
    auto machine = MakeMachine();
    machine->DoCommand(0);
    machine->DoCommand(15);
    // The machine is still waiting for money, so neither a spin nor a cash-out may start, and no
    // switch to the lobby may be posted.
    machine->DoCommand(CommandPlay);
    machine->DoCommand(CommandCashOut);
    EXPECT_EQ(machine->GetPhase(), PhaseInsertMoney);
    EXPECT_EQ(host.Count(GameEventSwitchGame), 0);
    Insert(*machine, "1");
    // Now the phase is ready, and these two commands belong to the insert-money panel. If either
    // got through, the world or the 100 credits would change.
    machine->DoCommand(CommandSwitchMoneyWorld);
    machine->DoCommand(CommandInsertMoney);
    EXPECT_EQ(machine->GetMoneyWorld(), RealWorld);
    EXPECT_EQ(machine->GetCredits(), 100);
}

TEST_F(VideoSlotMoneyTest, PayChartsOpenPageByPageAndCloseBackToTheReels) {
    auto machine = MakeMachine();
    Insert(*machine, "1");
    machine->DoCommand(CommandPayCharts);
    EXPECT_EQ(machine->GetScreen(), ScreenPayCharts);
    EXPECT_FALSE(machine->GetMainControls()->IsInputEnabled());
    EXPECT_TRUE(machine->GetPayChartControls()->IsInputEnabled());
    // The pages are numbered from 0 to 2. Two steps reach the last page and the third has to stay
    // there, so two steps back lead to page 0 and one more closes the charts.
    machine->DoCommand(CommandNextPayChart);
    machine->DoCommand(CommandNextPayChart);
    machine->DoCommand(CommandNextPayChart);
    EXPECT_EQ(machine->GetPayChartPage(), 2) << "the last page holds";
    machine->DoCommand(CommandPreviousPayChart);
    machine->DoCommand(CommandPreviousPayChart);
    EXPECT_EQ(machine->GetScreen(), ScreenPayCharts);
    machine->DoCommand(CommandPreviousPayChart);
    EXPECT_EQ(machine->GetScreen(), ScreenReels) << "before the first page the charts close";
    EXPECT_TRUE(machine->GetMainControls()->IsInputEnabled());
    EXPECT_FALSE(machine->GetPayChartControls()->IsInputEnabled());
}

TEST_F(VideoSlotMoneyTest, ReelsKeepMovingAndTheCountUpContinuesWhileTheChartsAreOpen) {
    auto machine = MakeMachine();
    Insert(*machine, "10");
    // The injected win gives the count-up something to do whatever the reels show.
    machine->injectedWin = 300;
    machine->DoCommand(CommandMaxBet);
    // After 100 ms the reels are still turning, so the charts open in the middle of the spin.
    Step(*machine, 100);
    machine->DoCommand(CommandPayCharts);
    ASSERT_EQ(machine->GetScreen(), ScreenPayCharts);
    ASSERT_TRUE(RunUntil(*machine, [&] { return machine->GetPhase() == PhaseShowingWin; }));
    // Taken as the count-up begins. The pending win has to shrink over the next 600 ms although
    // the charts cover the reels.
    const int64_t pending = machine->GetPendingWin();
    Step(*machine, 600);
    EXPECT_LT(machine->GetPendingWin(), pending);
}

} // namespace
