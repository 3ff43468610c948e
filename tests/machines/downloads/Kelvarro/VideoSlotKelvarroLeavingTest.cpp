// Leaving the Kelvarro machine at each step of a free-spin round pays the spin that reached midnight,
// the round's total and its star pick once, and records the round once, as its end would. The ledger
// is KelvarroTesting::Ledger (worked out by hand from the Real World strips: 40 for the spin, 30 for the
// free spins, two picks); the two stars' prizes are read from the log lines of the stars opened (each
// 1..5 total bets). Free spins not played yet are played at once; picks earned and not used open
// stars at once (the options pop-up counts as Finish); a star pick under way opens its picks left.
#include "machines/downloads/Kelvarro/VideoSlotKelvarro.h"

#include "KelvarroProbe.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace KelvarroTesting;
using Stage = VideoSlotKelvarro::KelvarroFeatureStage;

namespace {

// The order follows the round, because the test compares steps with >= and each later step first
// passes through the earlier ones. A new step must go in at its place in play. Never has the
// largest value and is kept out of those comparisons by name.
enum class KelvarroLeaveAt {
    PopupWaiting,
    FirstFreeSpinTurning,
    LastSpinCounted,
    Options,
    StarTrigger,
    Picking,
    Revealing,
    AwardScreen,
    AfterAward,
    Summary,
    Never
};

// The name becomes the test's suffix, so GoogleTest needs it unique and free of spaces or
// punctuation.
struct KelvarroLeaveStep {
    const char* name;
    KelvarroLeaveAt at;
};

// GoogleTest finds this by argument-dependent lookup and prints the step's name in place of its
// raw bytes.
void PrintTo(const KelvarroLeaveStep& step, std::ostream* os) {
    *os << step.name;
}

// The prizes of the stars the log says were opened, and how many.
int64_t OpenedStarPrizes(const std::vector<std::string>& log, int* count) {
    const std::string prefix = "Dev Mode: Kelvarro star opened: ";
    int64_t sum = 0;
    *count = 0;
    for (const std::string& line : log) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test.
        if (line.rfind(prefix, 0) != 0) continue;
        // The 5 skips " for " itself, and stoll stops at the first character after the digits. A
        // matching line without " for " would throw here and fail the test.
        const int64_t prize = std::stoll(line.substr(line.find(" for ") + 5));
        EXPECT_EQ(prize % Ledger::TotalBet, 0) << line;
        EXPECT_GE(prize, Ledger::TotalBet) << line;
        EXPECT_LE(prize, 5 * Ledger::TotalBet) << line;
        sum += prize;
        ++*count;
    }
    return sum;
}

class KelvarroLeavingTest : public testing::TestWithParam<KelvarroLeaveStep> {};

// Drives the round to the given step, leaves, then applies one set of checks that is the same for
// every step. The expected amounts come from the ledger and the logged stars, so they don't depend
// on where the round was cut.
TEST_P(KelvarroLeavingTest, PaysTheSpinTheRoundAndItsStarsOnceAndRecordsTheRoundOnce) {
    const KelvarroLeaveStep& step = GetParam();
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
    options.seed = 2170;
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<KelvarroProbe>();
    ASSERT_TRUE(driver.Load());
    // Read before the money goes in, so the inserted 20 cancels out on leaving and only the net
    // result of play remains.
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, Lines);
    m->SetClock(StopMark + 9000);
    m->SetCountdown(true, 0);
    // Eleven results are queued: the paid spin and its ten free spins. All are needed even when
    // leaving at the pop-up, since the unplayed spins are then played at once.
    m->QueueStops(Ledger::Start);
    m->QueueStops(Ledger::PickAndWin);
    m->QueueStops(Ledger::PickOnly);
    m->QueueStops(Ledger::Quiet, 8);
    ASSERT_TRUE(m->CanPlay());
    m->DoCommand(CommandPlay);
    // The frame limit turns a stage that never comes into a failed assertion, not a hang. The
    // condition is evaluated once more at the end, so it must have no side effects.
    auto framesUntil = [&](const std::function<bool()>& reached) {
        for (int i = 0; i < 200000 && !reached(); ++i)
            driver.Frame();
        return reached();
    };
    // The stage is captured by value because the returned lambda outlives this call's parameter.
    auto stageIs = [&](Stage stage) { return [&m, stage] { return m->GetFeatureStage() == stage; }; };
    ASSERT_TRUE(framesUntil(stageIs(Stage::StageFreeSpinsPopup)));
    if (step.at != KelvarroLeaveAt::PopupWaiting) m->ClickPopup();
    const KelvarroLeaveAt at = step.at;
    if (at >= KelvarroLeaveAt::FirstFreeSpinTurning && at != KelvarroLeaveAt::Never) {
        if (at == KelvarroLeaveAt::FirstFreeSpinTurning) {
            ASSERT_TRUE(framesUntil([&] { return m->IsInFreeSpins() && m->GetPhase() == PhaseSpinning; }));
            // The paid spin and the first free spin; nine free spins are still to be played when
            // the machine is left.
            EXPECT_EQ(m->SpinsPrepared(), 2);
        } else if (at == KelvarroLeaveAt::LastSpinCounted) {
            ASSERT_TRUE(framesUntil([&] {
                // No free spins are left but the options have not been offered, so both picks are
                // still unused.
                return m->IsInFreeSpins() && m->GetFreeSpinsLeft() == 0 && m->GetPhase() == PhaseShowingWin;
            }));
            EXPECT_FALSE(m->IsBonusOffered());
        } else {
            ASSERT_TRUE(framesUntil([&] { return m->GetPhase() == PhaseExtraFeature; }));
            if (at >= KelvarroLeaveAt::StarTrigger) m->ClickFinish();
            if (at == KelvarroLeaveAt::StarTrigger) {
                EXPECT_EQ(m->GetPhase(), PhaseBonusGameTriggered);
            }
            if (at >= KelvarroLeaveAt::Picking) {
                ASSERT_TRUE(framesUntil(stageIs(Stage::StagePicking)));
            }
            if (at >= KelvarroLeaveAt::Revealing) {
                // The prize joins the bonus total only after the star has left the screen, so
                // leaving here has one opened star not yet counted and one pick left.
                m->ClickStar(3);
                EXPECT_EQ(m->GetFeatureStage(), Stage::StageRevealing);
            }
            if (at >= KelvarroLeaveAt::AwardScreen) {
                ASSERT_TRUE(framesUntil(stageIs(Stage::StagePicking)));
                // A different star is needed, as one already opened opens nothing.
                m->ClickStar(8);
                ASSERT_TRUE(framesUntil(stageIs(Stage::StageAwardScreen)));
            }
            if (at >= KelvarroLeaveAt::AfterAward) {
                // The award screen ignores clicks while it fades in.
                driver.Frame(60);
                m->ClickStarsAt(0.5f, 0.5f);
                EXPECT_EQ(m->GetPhase(), PhaseShowingWin);
                // The award is now pending but not yet paid into the credits, so leaving must pay
                // it exactly once.
                EXPECT_GT(m->GetPendingWin(), 0);
            }
            if (at == KelvarroLeaveAt::Summary) {
                ASSERT_TRUE(framesUntil([&] { return m->GetPhase() == PhaseFreeSpinsEnded; }));
            }
        }
    } else if (at == KelvarroLeaveAt::Never) {
        // The round is played to its end before leaving, which shows that leaving afterwards adds
        // no second payment or record.
        ASSERT_TRUE(framesUntil([&] { return m->GetPhase() == PhaseExtraFeature; }));
        m->ClickFinish();
        ASSERT_TRUE(framesUntil(stageIs(Stage::StagePicking)));
        m->ClickStar(3);
        ASSERT_TRUE(framesUntil(stageIs(Stage::StagePicking)));
        m->ClickStar(8);
        ASSERT_TRUE(framesUntil(stageIs(Stage::StageAwardScreen)));
        driver.Frame(60);
        m->ClickStarsAt(0.5f, 0.5f);
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_FALSE(m->IsInFreeSpins());
    }
    driver.Leave();
    int opened = 0;
    const int64_t stars = OpenedStarPrizes(driver.LogLines(), &opened);
    EXPECT_EQ(opened, Ledger::Picks) << "each pick opens one star, once";
    const int64_t round = Ledger::RoundPays + stars;
    const int64_t won = Ledger::StartPays + round;
    // For example, stars of 20 and 60 make the round 30 + 80 = 110 and the win 40 + 110 = 150;
    // less the 20 staked, the balance rises by 130 credits, turned into cents.
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (won - Lines) * cents);
    std::vector<uint8_t> record(RecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), RecordSize, false), RecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "one paid spin";
    EXPECT_EQ(LittleEndian::Get64(record, 72), static_cast<uint64_t>(won));
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    EXPECT_EQ(LittleEndian::Get32(record, 92), 0u);
    // Both fields hold the round without the 40 of the spin that started it, which the amount at
    // offset 72 includes.
    EXPECT_EQ(LittleEndian::Get64(record, 96), static_cast<uint64_t>(round));
    EXPECT_EQ(LittleEndian::Get64(record, 104), static_cast<uint64_t>(round));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, KelvarroLeavingTest,
    testing::Values(KelvarroLeaveStep{"PopupWaiting", KelvarroLeaveAt::PopupWaiting},
                    KelvarroLeaveStep{"FirstFreeSpinTurning", KelvarroLeaveAt::FirstFreeSpinTurning},
                    KelvarroLeaveStep{"LastSpinCounted", KelvarroLeaveAt::LastSpinCounted},
                    KelvarroLeaveStep{"Options", KelvarroLeaveAt::Options},
                    KelvarroLeaveStep{"StarTrigger", KelvarroLeaveAt::StarTrigger},
                    KelvarroLeaveStep{"Picking", KelvarroLeaveAt::Picking},
                    KelvarroLeaveStep{"Revealing", KelvarroLeaveAt::Revealing},
                    KelvarroLeaveStep{"AwardScreen", KelvarroLeaveAt::AwardScreen},
                    KelvarroLeaveStep{"AfterAward", KelvarroLeaveAt::AfterAward},
                    KelvarroLeaveStep{"Summary", KelvarroLeaveAt::Summary},
                    KelvarroLeaveStep{"PlayedOut", KelvarroLeaveAt::Never}),
    [](const testing::TestParamInfo<KelvarroLeaveStep>& p) { return p.param.name; });

} // namespace
