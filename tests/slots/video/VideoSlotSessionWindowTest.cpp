// The session statistics window of the video machines: opened with the session on the first
// insertion, printed again after every counted spin, hidden with the pay charts, closed when the
// session ends, and showing what the session end writes.
#include "engine/VarnixTextListArea.h"
#include "machines/test/TestVideoSlotMachine.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsManager.h"
#include "progress/StatsPageBuilders.h"
#include "slots/video/EngineTestMachine.h"
#include "support/HeadlessMachineDriver.h"
#include "support/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

Texts ListTexts(const VarnixTextListArea& list) {
    Texts texts;
    for (int row : list.GetDisplayOrder()) {
        const std::string value = list.GetCell(row, 1);
        texts.push_back(list.GetCell(row, 0) + (value.empty() ? "" : "\t" + value));
    }
    return texts;
}

// The page the window prints for the test machine, made from a record.
Texts PageOf(const std::vector<uint8_t>& record) {
    StatsPageLines lines;
    StatsManager::GetPageFunctionForSlotGame(TestVideoSlotMachine::GameIdTestVideoSlot)(record.data(), &lines, 1, 1, 1,
                                                                                        1);
    return lines.Texts();
}

// The rows that do not depend on the time played.
Texts WithoutTime(Texts texts) {
    texts.erase(std::remove_if(texts.begin(), texts.end(),
                               [](const std::string& t) {
                                   return t.rfind("Time Played:", 0) == 0 || t.rfind("Avg Winnings/Hour:", 0) == 0;
                               }),
                texts.end());
    return texts;
}

std::string Bets(const StatsManager& stats) {
    const VarnixTextListArea& list = *stats.GetSlotWindowList();
    return list.GetRowCount() > 0 ? list.GetCell(0, 1) : "<empty>";
}

// The window's rows are printed by the machine's spins and the session's events, never by drawing:
// the frames run the machine without drawing it, and a test draws where it looks at the drawing.
HeadlessMachineDriver::Options Undrawn() {
    HeadlessMachineDriver::Options options;
    options.draw = false;
    return options;
}

class SessionWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver.Draw().AddImageFile(StatsManager::SlotWindowTexture, 407, 171);
        machine = driver.Start<TestVideoSlotMachine>();
        ASSERT_TRUE(driver.Load());
    }

    std::vector<uint8_t> StoredRecord(bool dreamWorld = false) {
        std::vector<uint8_t> bytes(TestVideoSlotMachine::StatsRecordSize, 0);
        driver.Stats().ReadStats(TestVideoSlotMachine::GameIdTestVideoSlot, driver.PlayerId(), bytes.data(),
                                 static_cast<int>(bytes.size()), dreamWorld);
        return bytes;
    }
    std::vector<uint8_t> SessionRecord() const {
        const uint8_t* record = machine->GetSessionStats();
        return std::vector<uint8_t>(record, record + machine->GetSessionStatsSize());
    }

    // One frame drawn as the game draws it: the machine, and the window over it.
    void DrawFrame() {
        driver.Draw().BeginFrame();
        machine->Draw();
        driver.Stats().Draw(-1);
    }

    HeadlessMachineDriver driver{Undrawn()};
    TestVideoSlotMachine* machine = nullptr;
};

} // namespace

TEST_F(SessionWindowTest, TheFirstInsertionOpensTheWindowOnTheSession) {
    StatsManager& stats = driver.Stats();
    EXPECT_FALSE(stats.IsSlotSessionWindowOpen());
    ASSERT_TRUE(driver.Insert("20"));
    EXPECT_TRUE(stats.IsSlotSessionWindowOpen());
    EXPECT_EQ(stats.GetSlotWindowGameId(), TestVideoSlotMachine::GameIdTestVideoSlot);
    EXPECT_EQ(stats.GetSlotWindowRecord(), machine->GetSessionStats());
    EXPECT_EQ(stats.GetSessionWorld(), StatsManager::RealWorld);
    EXPECT_EQ(Bets(stats), "0");

    // Drawn over the machine, at the lower left (the first draw loads the background).
    stats.Draw(-1);
    driver.Draw().BeginFrame();
    stats.Draw(-1);
    const std::vector<std::string> drawn = WidgetTest::DrawnTextures(driver.Draw());
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn[0], StatsManager::SlotWindowTexture);
    EXPECT_EQ(drawn[1], stats.GetSlotWindowList()->GetTextureName());
}

TEST_F(SessionWindowTest, EachSpinIsShownAndTheRowsAgreeWithTheRecordWrittenAtTheEnd) {
    StatsManager& stats = driver.Stats();
    ASSERT_TRUE(driver.Insert("50"));
    for (int spin = 1; spin <= 6; ++spin) {
        ASSERT_TRUE(driver.MaxBet());
        ASSERT_TRUE(driver.WaitForIdle());
        // Printed again by the spin itself, nobody asked.
        EXPECT_EQ(Bets(stats), std::to_string(spin)) << spin;
        DrawFrame();
    }
    const Texts afterLastSpin = ListTexts(*stats.GetSlotWindowList());
    const std::vector<uint8_t> session = SessionRecord();
    EXPECT_EQ(WithoutTime(afterLastSpin), WithoutTime(PageOf(session)));
    // Printed now, the time rows agree as well.
    stats.RefreshSlotSessionWindow();
    const Texts shownAtTheEnd = ListTexts(*stats.GetSlotWindowList());
    EXPECT_EQ(shownAtTheEnd, PageOf(session));

    driver.Leave();
    EXPECT_FALSE(stats.IsSlotSessionWindowOpen());
    EXPECT_EQ(stats.GetSlotWindowGameId(), -1);
    EXPECT_EQ(stats.GetSlotWindowRecord(), nullptr);
    // The player had no record before: what was written is what the window showed.
    EXPECT_EQ(PageOf(StoredRecord()), shownAtTheEnd);
    EXPECT_EQ(SlotStatsRecord::FromBytes(StoredRecord().data()).bets, 6);
}

TEST_F(SessionWindowTest, CashingOutClosesTheWindowAndTheNextInsertionOpensANewSession) {
    StatsManager& stats = driver.Stats();
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(Bets(stats), "1");
    DrawFrame();
    ASSERT_TRUE(driver.CashOut());
    EXPECT_FALSE(stats.IsSlotSessionWindowOpen());
    EXPECT_EQ(stats.GetSlotWindowRecord(), nullptr);
    driver.Frame(3);

    driver.Host().ClearSwitchRequest();
    ASSERT_TRUE(driver.Insert("20"));
    EXPECT_TRUE(stats.IsSlotSessionWindowOpen());
    EXPECT_EQ(stats.GetSlotWindowRecord(), machine->GetSessionStats());
    EXPECT_EQ(Bets(stats), "0"); // a new session
    // The statistics screen on this machine adds the running session to the stored one.
    stats.ShowGameStats(TestVideoSlotMachine::GameIdTestVideoSlot);
    EXPECT_EQ(stats.GetScreenList()->GetRowCount(), 0); // not a game of the statistics screen
}

TEST_F(SessionWindowTest, ThePayChartsHideTheWindowAndBringItBack) {
    StatsManager& stats = driver.Stats();
    ASSERT_TRUE(driver.Insert("20"));
    machine->DoCommand(CommandPayCharts);
    EXPECT_FALSE(stats.IsVisible());
    EXPECT_TRUE(stats.IsSlotSessionWindowOpen());
    driver.Draw().BeginFrame();
    stats.Draw(-1);
    EXPECT_TRUE(driver.Draw().GetQuads().empty());
    machine->DoCommand(CommandExitPayCharts);
    EXPECT_TRUE(stats.IsVisible());
    stats.Draw(-1);
    driver.Draw().BeginFrame();
    stats.Draw(-1);
    EXPECT_FALSE(driver.Draw().GetQuads().empty());
}

namespace {

class SessionWindowEngineTest : public EngineTest::EngineFixture {};

} // namespace

TEST_F(SessionWindowEngineTest, AMachineDeletedWithoutCashingOutLeavesNoWindowOnItsRecord) {
    auto machine = MakeMachine();
    Insert(*machine, "100");
    ASSERT_TRUE(stats.IsSlotSessionWindowOpen());
    ASSERT_EQ(stats.GetSlotWindowRecord(), machine->GetSessionStats());
    machine.reset();
    EXPECT_FALSE(stats.IsSlotSessionWindowOpen());
    EXPECT_EQ(stats.GetSlotWindowRecord(), nullptr);
    // Nothing reads the freed record afterwards.
    stats.RefreshSlotSessionWindow();
    stats.ShowGameStats(EngineTest::TestGameId);
    stats.Draw(-1);
}

TEST_F(SessionWindowEngineTest, ABonusRoundPrintsTheWindowAgain) {
    auto machine = MakeMachine();
    Insert(*machine, "100");
    const VarnixTextListArea& list = *stats.GetSlotWindowList();
    const auto bonusRounds = [&] {
        for (int row = 0; row < list.GetRowCount(); ++row)
            if (list.GetCell(row, 0) == "Bonus Rounds:") return list.GetCell(row, 1);
        return std::string("<missing>");
    };
    EXPECT_EQ(bonusRounds(), "0");
    machine->RecordBonusRoundAndShowStats();
    EXPECT_EQ(bonusRounds(), "1");
    // A bonus round without a session opens no window on nothing.
    machine->CashOut(false);
    ASSERT_FALSE(stats.IsSlotSessionWindowOpen());
    machine->RecordBonusRoundAndShowStats();
    EXPECT_FALSE(stats.IsSlotSessionWindowOpen());
}
