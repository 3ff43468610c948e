// Statistics sessions, achievements and the hand pay of a video machine.
#include "slots/video/VideoSlotMachine.h"

#include "progress/FeatureStatsRecord.h"
#include "progress/StatsPageBuilders.h"
#include "slots/video/EngineTestMachine.h"

#include <gtest/gtest.h>

namespace {

using namespace EngineTest;

// The fixture plays short sessions on a test machine and checks what they leave in three places:
// the live session record, the stored player record and the earned achievements. A test may first
// write a stored head, then makes a funded machine, feeds it spins with chosen wins or bonus
// rounds, and reads the session while it is open or the store after a cash out. The stored head
// has to be in place before the machine is made, since the machine takes its earlier counts from
// it. The hand pay tests at the end use the same setup but look at the phase and the balances.
class VideoSlotStatsTest : public EngineFixture {
protected:
    // Everything after the head is written as zeros, so a call also clears the feature block at
    // byte 88. The ASSERT leaves only this helper when it fails; the test that called it runs on.
    void StoreHead(const SlotStatsRecord& head) {
        std::vector<uint8_t> bytes(EngineTestMachine::RecordSize, 0);
        head.ToBytes(bytes.data());
        ASSERT_EQ(stats.WriteStats(TestGameId, playerId, bytes.data(), static_cast<int>(bytes.size()), false), 1);
    }
    SlotStatsRecord StoredHead() {
        std::vector<uint8_t> bytes(EngineTestMachine::RecordSize, 0);
        stats.ReadStats(TestGameId, playerId, bytes.data(), static_cast<int>(bytes.size()), false);
        return SlotStatsRecord::FromBytes(bytes.data());
    }
    // The bonus block starts at byte 88, directly behind the head.
    FeatureStatsRecord StoredBonusBlock() {
        std::vector<uint8_t> bytes(EngineTestMachine::RecordSize, 0);
        stats.ReadStats(TestGameId, playerId, bytes.data(), static_cast<int>(bytes.size()), false);
        return FeatureStatsRecord::FromBytes(bytes.data() + 88, FeatureBlockLayout::Video);
    }
    // Valid only while a session is open: after a cash out GetSessionStats returns nullptr and
    // there are no bytes to decode.
    SlotStatsRecord SessionHead(EngineTestMachine& machine) {
        return SlotStatsRecord::FromBytes(machine.GetSessionStats());
    }
    // The tests use these indexes: 16 and 17 for 500 and 1,500 spins, 18 for five wins in a row,
    // 19 for 25,000 credits won, 22 and 23 for 10 and 25 bonus rounds, 24 for a bonus of 5,000
    // credits.
    bool Earned(int index) { return achievements.IsEarned(playerId, TestGameId, index); }

    std::unique_ptr<EngineTestMachine> ReadyMachine() {
        auto machine = MakeMachine();
        machine->SetDenominationForTest(1); // 2 c
        Insert(*machine, "100");
        // The bet comes to 25 credits, so at 2 c each counted spin adds 50 to moneyBet.
        machine->SetBet(1, 25);
        return machine;
    }
    // One evaluated spin of the current bet with the given win.
    void SpinWith(EngineTestMachine& machine, int32_t win) {
        machine.SetPending(0);
        machine.ClearWins(); // as the end of a spin does
        machine.injectedWin = win;
        machine.EvaluateSpin(true, true);
        // Forces the machine back to ready so that the next spin can follow at once, whatever
        // phase the evaluation led to. This also wipes out a hand pay phase, so the hand pay tests
        // call EvaluateSpin themselves.
        machine.SetPhaseForTest(PhaseReady);
    }
};

// The wins 0, 300, 4000, 10, 0, 0 put one spin in each win class: 10 is low, 300 high and 4000 a
// jackpot. The three wins in the middle give the win streak of 3, and the two zeros at the end
// beat the single loss at the start for the loss streak of 2.
TEST_F(VideoSlotStatsTest, CountedSpinsFillTheSessionRecord) {
    auto machine = ReadyMachine();
    SpinWith(*machine, 0);
    SpinWith(*machine, 300);
    SpinWith(*machine, 4000);
    SpinWith(*machine, 10);
    SpinWith(*machine, 0);
    SpinWith(*machine, 0);
    const SlotStatsRecord head = SessionHead(*machine);
    EXPECT_EQ(head.bets, 6);
    EXPECT_EQ(head.moneyBet, 6 * 25 * 2);
    EXPECT_EQ(head.moneyWon, (300 + 4000 + 10) * 2);
    EXPECT_EQ(head.creditsWon, 4310);
    EXPECT_EQ(head.largestWin, 4000);
    EXPECT_EQ(head.winningSpins, 3);
    EXPECT_EQ(head.losingSpins, 3);
    EXPECT_EQ(head.lowWins, 1);
    EXPECT_EQ(head.highWins, 1);
    EXPECT_EQ(head.jackpotWins, 1);
    EXPECT_EQ(head.longestWinStreak, 3);
    EXPECT_EQ(head.longestLossStreak, 2);
}

// With countSpins off, the win of 300 still reaches creditsWon, the high wins and, at 2 c,
// moneyWon as 600. Bets, stakes, the won and lost counts and the win streak stay at 0.
TEST_F(VideoSlotStatsTest, UncountedSpinsKeepTheWinsButNotTheCounts) {
    auto machine = ReadyMachine();
    machine->countSpins = false;
    SpinWith(*machine, 300);
    SpinWith(*machine, 0);
    const SlotStatsRecord head = SessionHead(*machine);
    EXPECT_EQ(head.bets, 0);
    EXPECT_EQ(head.moneyBet, 0);
    EXPECT_EQ(head.winningSpins + head.losingSpins, 0);
    EXPECT_EQ(head.longestWinStreak, 0);
    EXPECT_EQ(head.moneyWon, 600);
    EXPECT_EQ(head.highWins, 1);
    EXPECT_EQ(head.creditsWon, 300);
}

// A spin that paid nothing when it was counted but started a feature that pays it afterwards (the
// machine evaluates it again without counting it, or pays the feature as its win) won: it is a
// winning spin, not a losing one, and its win carries the run of wins on.
TEST_F(VideoSlotStatsTest, ASpinCountedAsLostThatItsFeaturePaysIsAWinningSpin) {
    auto machine = ReadyMachine();
    SpinWith(*machine, 50);
    SpinWith(*machine, 0);
    SpinWith(*machine, 0); // the spin that starts the feature, counted as it stops
    machine->countSpins = false;
    // Turns the last counted loss into a win without a new bet: the losses go from 2 to 1, the
    // wins from 1 to 2, and the longest loss streak falls back from 2 to 1.
    SpinWith(*machine, 175); // the feature pays it
    machine->countSpins = true;
    SlotStatsRecord head = SessionHead(*machine);
    EXPECT_EQ(head.bets, 3);
    EXPECT_EQ(head.winningSpins, 2);
    EXPECT_EQ(head.losingSpins, 1);
    EXPECT_EQ(head.largestWin, 175);
    EXPECT_EQ(head.creditsWon, 225);
    EXPECT_EQ(head.moneyWon, 225 * 2);
    EXPECT_EQ(head.longestLossStreak, 1);
    EXPECT_EQ(head.longestWinStreak, 1);

    // Follows the 175 directly, so the run of wins reaches 2. The 40 paid next raises creditsWon
    // from 245 to 285 but leaves that run alone.
    SpinWith(*machine, 20);
    // A feature that pays a spin already counted as won adds its win and nothing else.
    machine->countSpins = false;
    SpinWith(*machine, 40);
    machine->countSpins = true;
    head = SessionHead(*machine);
    EXPECT_EQ(head.bets, 4);
    EXPECT_EQ(head.winningSpins, 3);
    EXPECT_EQ(head.losingSpins, 1);
    EXPECT_EQ(head.longestWinStreak, 2);
    EXPECT_EQ(head.creditsWon, 285);
}

TEST_F(VideoSlotStatsTest, SessionsMergeIntoTheStoredRecordOnCashOut) {
    SlotStatsRecord stored;
    stored.bets = 10;
    stored.moneyBet = 1000;
    stored.largestWin = 5000;
    stored.longestLossStreak = 7;
    stored.secondsPlayed = 100;
    StoreHead(stored);
    auto machine = ReadyMachine();
    SpinWith(*machine, 300);
    SpinWith(*machine, 0);
    // The clock counts milliseconds, so 65000 adds 65 seconds to the stored 100. The time comes
    // from this clock and not from the 0.016 passed to the frame.
    Platform::AdvanceTestClock(65000);
    machine->UpdateFrame(0.016f);
    machine->SetRequestedDenomination(1);
    machine->DoCommand(CommandCashOut);
    const SlotStatsRecord head = StoredHead();
    EXPECT_EQ(head.bets, 12);
    EXPECT_EQ(head.moneyBet, 1000 + 2 * 50);
    EXPECT_EQ(head.largestWin, 5000) << "the larger stays";
    EXPECT_EQ(head.longestLossStreak, 7);
    EXPECT_EQ(head.secondsPlayed, 165u);
    EXPECT_EQ(head.denominationIndex, 1);
    // The cash out closes the session, and its record is gone once it has been merged.
    EXPECT_EQ(machine->GetSessionStats(), nullptr);
}

TEST_F(VideoSlotStatsTest, ASessionWithoutSpinsStillWritesSecondsAndDenomination) {
    auto machine = MakeMachine();
    machine->SetDenominationForTest(3);
    machine->SetRequestedDenomination(3);
    Insert(*machine, "1");
    // One millisecond short of a minute: part seconds are dropped, not rounded, so 59 is shown and
    // stored.
    Platform::AdvanceTestClock(59999);
    machine->UpdateFrame(0.016f);
    EXPECT_EQ(FormatStatsTimePlayed(SessionHead(*machine).secondsPlayed), "59 seconds");
    machine->DoCommand(CommandCashOut);
    EXPECT_EQ(StoredHead().bets, 0);
    EXPECT_EQ(StoredHead().secondsPlayed, 59u);
    EXPECT_EQ(StoredHead().denominationIndex, 3);
}

TEST_F(VideoSlotStatsTest, TimePlayedTextsOfTheCommonPage) {
    // Below a minute the number is padded to two places; from an hour on the text is h:mm:ss, with
    // the days in front. 90061 is 86400 + 3600 + 60 + 1, which gives one day and 1:01:01.
    const struct {
        uint32_t seconds;
        const char* text;
    } cases[] = {{59, "59 seconds"},
                 {5, " 5 seconds"},
                 {3600, "1:00:00"},
                 {90061, "1 day, 1:01:01"},
                 {172800, "2 days, 0:00:00"}};
    for (const auto& c : cases) {
        auto machine = MakeMachine();
        Insert(*machine, "1");
        // The extra 999 ms must not tip the count into the next second. The largest case,
        // 172800999 ms, still fits in 32 bits.
        Platform::AdvanceTestClock(c.seconds * 1000u + 999u);
        machine->UpdateFrame(0.016f);
        SlotStatsRecord head = SessionHead(*machine);
        EXPECT_EQ(head.secondsPlayed, c.seconds);
        StatsPageLines lines;
        AppendSlotStatsLines(&head, &lines, 1, 1, 1, 1);
        bool found = false;
        // Looks through all lines because the place of the time on the page is not under test, but
        // the label, the tab and the text must match exactly.
        for (const std::string& text : lines.Texts())
            found = found || text == std::string("Time Played:\t") + c.text;
        EXPECT_TRUE(found) << c.text;
    }
}

TEST_F(VideoSlotStatsTest, SpinAchievementsCountTheStoredSpinsToo) {
    SlotStatsRecord stored;
    stored.bets = 498;
    StoreHead(stored);
    auto machine = ReadyMachine();
    SpinWith(*machine, 0);
    EXPECT_FALSE(Earned(16)) << "499 spins";
    SpinWith(*machine, 0);
    EXPECT_TRUE(Earned(16)) << "500 spins";
    EXPECT_FALSE(Earned(17));

    stored.bets = 1499;
    StoreHead(stored);
    // A new machine is needed to pick up the rewritten head; its single spin makes 1499 + 1 =
    // 1500.
    auto second = ReadyMachine();
    SpinWith(*second, 0);
    EXPECT_TRUE(Earned(17)) << "1,500 spins";
}

TEST_F(VideoSlotStatsTest, FiveWinningSpinsInARowEarnTheStreak) {
    auto machine = ReadyMachine();
    for (int i = 0; i < 4; ++i)
        SpinWith(*machine, 10);
    EXPECT_FALSE(Earned(18));
    SpinWith(*machine, 0);
    // Starts a new run at 1, so the four wins after the check bring it to exactly 5.
    SpinWith(*machine, 10);
    EXPECT_FALSE(Earned(18)) << "a loss breaks the streak";
    for (int i = 0; i < 4; ++i)
        SpinWith(*machine, 10);
    EXPECT_TRUE(Earned(18));
}

TEST_F(VideoSlotStatsTest, CreditsWonAchievementCountsTheStoredCredits) {
    SlotStatsRecord stored;
    stored.creditsWon = 24000;
    StoreHead(stored);
    auto machine = ReadyMachine();
    // 24000 stored plus 999 is one credit short; the next win of 1 reaches the limit, which is
    // inclusive.
    SpinWith(*machine, 999);
    EXPECT_FALSE(Earned(19)) << "24,999";
    SpinWith(*machine, 1);
    EXPECT_TRUE(Earned(19)) << "25,000";
}

TEST_F(VideoSlotStatsTest, BonusRoundAchievementsAtTheirThresholds) {
    auto machine = ReadyMachine();
    // Each recorded round adds one to the count, so 8 is two calls away from the limit of 10, and
    // 23 below is two away from 25.
    machine->SetBonusRounds(8);
    machine->SetBonusGameTotal(4999);
    machine->RecordBonusRoundWithAchievements();
    EXPECT_FALSE(Earned(22)) << "9 rounds";
    EXPECT_FALSE(Earned(24)) << "4,999 credits";
    machine->SetBonusGameTotal(5000);
    machine->RecordBonusRoundWithAchievements();
    EXPECT_TRUE(Earned(22)) << "10 rounds";
    EXPECT_TRUE(Earned(24)) << "5,000 credits";
    EXPECT_FALSE(Earned(23));
    machine->SetBonusRounds(23);
    machine->RecordBonusRoundWithAchievements();
    EXPECT_FALSE(Earned(23)) << "24 rounds";
    machine->RecordBonusRoundWithAchievements();
    EXPECT_TRUE(Earned(23)) << "25 rounds";
    EXPECT_EQ(SessionHead(*machine).progressCounter, 25);
    const FeatureStatsRecord block =
        FeatureStatsRecord::FromBytes(machine->GetSessionStats() + 88, FeatureBlockLayout::Video);
    // The block counts the four rounds recorded here, while progressCounter follows the values set
    // by SetBonusRounds and ends at 25. The bonus total stays at 5000 after it is set, so the last
    // three rounds each add 5000.
    EXPECT_EQ(block.rounds, 4);
    EXPECT_EQ(block.largestWin, 5000);
    EXPECT_EQ(block.totalWon, 4999 + 3 * 5000);
}

// One more round at 255 has to leave 255; a plain byte increment would wrap to 0.
TEST_F(VideoSlotStatsTest, TheBonusRoundCountStopsAtItsByte) {
    auto machine = ReadyMachine();
    machine->SetBonusRounds(255);
    machine->RecordBonusRoundWithAchievements();
    EXPECT_EQ(machine->BonusRounds(), 255);
}

// The four bytes at offset 80 and the byte at 84, as they stand in the stored file after a
// session: byte 80 counts bonus rounds and stops at 255, bytes 81..83 and 84 stay as they were, and
// a session without a bonus round keeps every one of them.
struct ProgressCase {
    uint8_t storedRounds;
    bool bonusRound;
    uint8_t expectedRounds;
};

// GoogleTest calls this to print a case, for example "stored9_bonusRound". The cast to int is
// needed because a uint8_t would be streamed as a character.
void PrintTo(const ProgressCase& c, std::ostream* os) {
    *os << "stored" << int(c.storedRounds) << (c.bonusRound ? "_bonusRound" : "_noBonusRound");
}

// The fixture already derives from the GoogleTest base class, so only the parameter interface is
// added here; TestWithParam would bring in that base a second time.
class VideoSlotProgressBytesTest : public VideoSlotStatsTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(VideoSlotProgressBytesTest, SurviveTheSessionInTheStoredRecord) {
    SlotStatsRecord head;
    // Packs the bytes 80 to 83 with the lowest first: a stored count of 9 gives 9, 7, 1, 0. The 7
    // and the 1 are markers that show whether an update of the count spills into its neighbours.
    head.progressCounter = GetParam().storedRounds | (7 << 8) | (1 << 16);
    head.progressFlag = 3;
    StoreHead(head);
    auto machine = ReadyMachine();
    EXPECT_EQ(machine->BonusRounds(), GetParam().storedRounds);
    if (GetParam().bonusRound) machine->RecordBonusRoundWithAchievements();
    machine->DoCommand(CommandCashOut);
    std::vector<uint8_t> bytes(EngineTestMachine::RecordSize, 0);
    ASSERT_EQ(stats.ReadStats(TestGameId, playerId, bytes.data(), static_cast<int>(bytes.size()), false),
              EngineTestMachine::RecordSize);
    // Compares bytes 80 to 87, the end of the range being exclusive: the count, the two markers
    // and a zero, then the flag 3 and three zeros.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 80, bytes.begin() + 88),
              (std::vector<uint8_t>{GetParam().expectedRounds, 7, 1, 0, 3, 0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Sessions, VideoSlotProgressBytesTest,
                         ::testing::Values(ProgressCase{9, false, 9}, ProgressCase{9, true, 10},
                                           ProgressCase{254, true, 255}, ProgressCase{255, true, 255}));

TEST_F(VideoSlotStatsTest, BonusRoundsMergeIntoTheStoredBlock) {
    auto machine = ReadyMachine();
    machine->SetBonusGameTotal(700);
    machine->RecordBonusRound();
    machine->SetBonusGameTotal(300);
    machine->RecordBonusRound();
    machine->DoCommand(CommandCashOut);
    // Made after the first cash out, so its round is added to a block already in the store: rounds
    // 2 + 1, total 1000 + 900, and the largest win goes from 700 to 900.
    auto again = ReadyMachine();
    again->SetBonusGameTotal(900);
    again->RecordBonusRound();
    again->DoCommand(CommandCashOut);
    const FeatureStatsRecord block = StoredBonusBlock();
    EXPECT_EQ(block.rounds, 3);
    EXPECT_EQ(block.largestWin, 900);
    EXPECT_EQ(block.totalWon, 1900);
}

// --- hand pay -------------------------------------------------------------------------------------

class VideoSlotHandPayTest : public VideoSlotStatsTest {};

TEST_F(VideoSlotHandPayTest, FiftyThousandCreditsAfterASpinCallForAHandPay) {
    // The two values sit on either side of the limit, which is inclusive: 49999 returns to ready
    // and 50000 calls for the hand pay.
    for (int64_t credits : {49999, 50000}) {
        auto machine = ReadyMachine();
        machine->SetCredits(credits);
        machine->EvaluateSpin(true, true); // a losing spin goes straight to FinishSpin
        EXPECT_EQ(machine->GetPhase(), credits == 50000 ? PhaseHandPay : PhaseReady) << credits;
    }
}

TEST_F(VideoSlotHandPayTest, AReleaseEndsTheHandPayAndPaysThePlayer) {
    auto machine = ReadyMachine();
    machine->SetDenominationForTest(4);
    machine->SetCredits(50000);
    machine->EvaluateSpin(true, true);
    ASSERT_EQ(machine->GetPhase(), PhaseHandPay);
    EXPECT_FALSE(machine->GetMainControls()->IsInputEnabled());
    // Read before the release, because the pay-out is checked as a difference: 50000 credits at 25
    // c add 1250000.
    const int64_t seat = machine->GetSeatBalance();
    GUIEvent press;
    press.eventCode = GUIEventLeftPressed;
    machine->OnHandPayInput(press);
    EXPECT_EQ(machine->GetPhase(), PhaseHandPay) << "a press alone does not end it";
    GUIEvent release;
    release.eventCode = GUIEventLeftReleased;
    machine->OnHandPayInput(release);
    EXPECT_EQ(machine->GetPhase(), PhaseInsertMoney);
    EXPECT_EQ(machine->GetCredits(), 0);
    EXPECT_EQ(machine->GetSeatBalance(), seat + 50000 * 25);
    EXPECT_EQ(StoredRecord().realWorldBalance, seat + 1250000);
    EXPECT_FALSE(machine->IsSessionOpen());
}

TEST_F(VideoSlotHandPayTest, NoHandPayInDeveloperInstaSpin) {
    CreateDeveloperMarker();
    auto machine = ReadyMachine();
    // Well above the 50000 limit, so the insta-spin setting alone decides the two answers.
    machine->SetCredits(60000);
    machine->SetInstaSpin(true);
    EXPECT_FALSE(machine->NeedsHandPay());
    machine->SetInstaSpin(false);
    EXPECT_TRUE(machine->NeedsHandPay());
}

} // namespace
