// The note memory game: the run the machine plays and the player strikes back, the time-out, the
// award ladder (the runs repeated choose the free spins and the multiplier), the free spins it starts
// on the reels, and leaving in the middle of it.
#include "machines/downloads/Pivarne/VideoSlotPivarne.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Pivarne/PivarneProbe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace T = VideoSlotPivarneTables;

using namespace PivarneTesting;

namespace {

// Frames until the condition holds (false after a minute of game time).
bool RunUntil(HeadlessMachineDriver& driver, const std::function<bool()>& done) {
    for (int i = 0; i < 4000 && !done(); ++i)
        driver.Frame();
    return done();
}

class PivarneMemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_ = driver_.Start<PivarneProbe>();
        ASSERT_TRUE(driver_.Load());
        ASSERT_TRUE(driver_.Insert("20"));
        m_->SetBetAndLines(1, 25);
        m_->OpenBonus();
        ASSERT_EQ(m_->GetBonusStage(), VideoSlotPivarne::StageInstructions);
    }

    // The instructions clicked away and the run played until a strike is awaited.
    void ListenToTheRun() {
        if (m_->GetBonusStage() == VideoSlotPivarne::StageInstructions) m_->ClickMemory();
        ASSERT_TRUE(RunUntil(driver_, [&] { return m_->GetBonusStage() == VideoSlotPivarne::StageAwaitStrike; }));
    }
    // One bar struck and its note heard out.
    void Strike(int bar) {
        ASSERT_EQ(m_->GetBonusStage(), VideoSlotPivarne::StageAwaitStrike);
        m_->StrikeBar(bar);
        ASSERT_EQ(m_->GetBonusStage(), VideoSlotPivarne::StageStrike);
        ASSERT_TRUE(RunUntil(driver_, [&] { return m_->GetBonusStage() != VideoSlotPivarne::StageStrike; }));
    }
    // `runs` whole runs repeated, then the first note of the next missed; the free spins start.
    void RepeatRunsThenMiss(int runs) {
        for (int run = 0; run < runs; ++run) {
            ListenToTheRun();
            const std::vector<int32_t> notes = m_->GetNoteSequence();
            ASSERT_EQ(static_cast<int>(notes.size()), run + 1);
            for (int32_t note : notes)
                Strike(note);
        }
        if (runs < T::MaxSequence) {
            ListenToTheRun();
            Strike((m_->GetNoteSequence()[0] + 1) % T::BarCount);
            EXPECT_EQ(m_->GetBonusStage(), VideoSlotPivarne::StageWrong);
        } else {
            EXPECT_EQ(m_->GetBonusStage(), VideoSlotPivarne::StageComplete);
        }
        ASSERT_TRUE(RunUntil(driver_, [&] { return m_->GetBonusStage() == VideoSlotPivarne::StageAward; }));
        ASSERT_TRUE(RunUntil(driver_, [&] { return m_->GetScreen() == ScreenReels; }));
    }

    HeadlessMachineDriver driver_{HeadlessOptions::Undrawn().FrameMs(40)};
    PivarneProbe* m_ = nullptr;
};

} // namespace

// The ladder: runs repeated -> spins x multiplier. Three runs give 8 x 2, fewer spins than two runs'
// 10 x 1.
TEST_F(PivarneMemoryTest, MissingTheFirstNoteGivesFiveSpinsAtOne) {
    RepeatRunsThenMiss(0);
    EXPECT_EQ(m_->GetFreeSpinsLeft(), 5);
    EXPECT_EQ(m_->GetFreeSpinMultiplier(), 1);
    EXPECT_EQ(m_->GetPhase(), PhaseFreeSpinsTriggered);
    EXPECT_TRUE(m_->IsBonusDone());
}

TEST_F(PivarneMemoryTest, ThreeRunsRepeatedGiveEightSpinsAtTwo) {
    RepeatRunsThenMiss(3);
    EXPECT_EQ(m_->GetFreeSpinsLeft(), 8);
    EXPECT_EQ(m_->GetFreeSpinMultiplier(), 2);
}

TEST_F(PivarneMemoryTest, AllSevenRunsRepeatedGiveFifteenSpinsAtThree) {
    RepeatRunsThenMiss(7);
    EXPECT_EQ(m_->GetFreeSpinsLeft(), 15);
    EXPECT_EQ(m_->GetFreeSpinMultiplier(), 3);
}

TEST_F(PivarneMemoryTest, TheSecondNoteRepeatsTheFirstAndTheRunGrowsByOne) {
    ListenToTheRun();
    const int32_t first = m_->GetNoteSequence()[0];
    Strike(first);
    EXPECT_EQ(m_->GetBonusStage(), VideoSlotPivarne::StageCorrect);
    ListenToTheRun();
    ASSERT_EQ(m_->GetNoteSequence().size(), 2u);
    EXPECT_EQ(m_->GetNoteSequence()[0], first);
    EXPECT_EQ(m_->GetNoteSequence()[1], first);
}

TEST_F(PivarneMemoryTest, NoStrikeForTwoSecondsCountsAsWrongAndAClickBetweenBarsIsIgnored) {
    ListenToTheRun();
    SetMousePosition(0.17f, 0.7f); // between bars 1 and 2
    m_->ClickMemory();
    EXPECT_EQ(m_->GetBonusStage(), VideoSlotPivarne::StageAwaitStrike);
    driver_.Frame(49); // 1960 ms
    EXPECT_EQ(m_->GetBonusStage(), VideoSlotPivarne::StageAwaitStrike);
    driver_.Frame(2);
    EXPECT_EQ(m_->GetBonusStage(), VideoSlotPivarne::StageWrong);
}

TEST_F(PivarneMemoryTest, AClickOnTheAwardStartsTheFreeSpinsAtOnce) {
    ListenToTheRun();
    Strike((m_->GetNoteSequence()[0] + 3) % T::BarCount);
    ASSERT_TRUE(RunUntil(driver_, [&] { return m_->GetBonusStage() == VideoSlotPivarne::StageAward; }));
    m_->ClickMemory();
    EXPECT_EQ(m_->GetScreen(), ScreenReels);
    EXPECT_EQ(m_->GetFreeSpinsLeft(), 5);
}

TEST(VideoSlotPivarneMemoryTest, TheBarsAreFoundByTheirInclusiveRanges) {
    EXPECT_EQ(VideoSlotPivarne::FindBarAt(0.0875f), 0);
    EXPECT_EQ(VideoSlotPivarne::FindBarAt(0.14625f), 0);
    EXPECT_EQ(VideoSlotPivarne::FindBarAt(0.15f), -1);
    EXPECT_EQ(VideoSlotPivarne::FindBarAt(0.55f), 4);
    EXPECT_EQ(VideoSlotPivarne::FindBarAt(0.89875f), 7);
    EXPECT_EQ(VideoSlotPivarne::FindBarAt(0.95f), -1);
}

// Leaving during the game: the runs repeated so far choose the award (one run: 8 spins at 1), the
// spins are played at once and the round is recorded once in the free-spin block.
TEST_F(PivarneMemoryTest, LeavingMidGameAwardsTheRunsRepeatedAndPlaysTheSpins) {
    ListenToTheRun();
    Strike(m_->GetNoteSequence()[0]);
    ListenToTheRun();
    EXPECT_EQ(m_->GetSequenceLength(), 2);
    driver_.Leave();
    m_ = nullptr;
    std::vector<uint8_t> record(VideoSlotPivarne::StatsRecordSize, 0);
    ASSERT_EQ(driver_.Stats().ReadStats(VideoSlotPivarne::GameId, driver_.PlayerId(), record.data(),
                                        VideoSlotPivarne::StatsRecordSize, false),
              VideoSlotPivarne::StatsRecordSize);
    EXPECT_EQ(record[88], 1);
}
