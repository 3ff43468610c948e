// The Marloch net-casting bonus screen, drawn into the recording draw manager with a texture for every
// bonus picture: the map with its rules, its fished and hovered cells, boats and button; the summary,
// whose placing line shows the prize paid so that its total is the bonus win; the deck while hauling.
#include "machines/downloads/Marloch/VideoSlotMarloch.h"

#include "engine/RecordingDrawManager.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Marloch/MarlochProbe.h"

#include <gtest/gtest.h>

#include <string>

using namespace MarlochTesting;

namespace {

class MarlochScreen {
public:
    MarlochScreen() : driver_(HeadlessOptions::Undrawn()) {
        m_ = driver_.Start<MarlochProbe>();
        EXPECT_TRUE(driver_.Load());
        EXPECT_TRUE(driver_.Insert("50"));
        for (int p = 0; p < M::PictureCount; ++p)
            driver_.Draw().CreateTexture(VideoSlotMarloch::BonusImage(p), "General", 4, 4, VarnixTextureUsageDefault, true);
        m_->SetWindow(Quiet);
        m_->SetBetAndLines(1, 25);
        m_->OpenBonus();
    }
    MarlochProbe& Machine() { return *m_; }
    HeadlessMachineDriver& Driver() { return driver_; }
    void Frame() {
        driver_.Draw().BeginFrame();
        m_->DrawBonus();
    }
    int Count(int picture) { return driver_.Draw().CountQuads(VideoSlotMarloch::BonusImage(picture)); }

private:
    HeadlessMachineDriver driver_;
    MarlochProbe* m_ = nullptr;
};

} // namespace

TEST(VideoSlotMarlochDrawingTest, TheMapShowsRulesCellsBoatsAndTheButton) {
    MarlochScreen screen;
    MarlochProbe& m = screen.Machine();
    screen.Frame();
    EXPECT_EQ(screen.Count(M::PicMap), 1);
    EXPECT_EQ(screen.Count(M::PicRules), 1);
    EXPECT_EQ(screen.Count(M::PicPlayerBoat), 4) << "drawn after each rival, so it ends on top";
    EXPECT_EQ(screen.Count(M::PicRankDigits), 5);
    m.Release();
    for (int c = 0; c < 5; ++c)
        m.Cell(c).fished = true;
    m.PointAtCell(2); // a fished cell: no hover
    m.UpdateBonus();
    screen.Frame();
    EXPECT_EQ(screen.Count(M::PicRules), 0);
    EXPECT_EQ(screen.Count(M::PicFishedCell), 5);
    EXPECT_EQ(screen.Count(M::PicHoveredCell), 0);
    m.PointAtCell(9);
    m.UpdateBonus();
    screen.Frame();
    EXPECT_EQ(screen.Count(M::PicHoveredCell), 1);
    m.SetState(V::MarlochBonusDropNets);
    screen.Frame();
    EXPECT_EQ(screen.Count(M::PicDropNets), 1);
    EXPECT_EQ(screen.Count(M::PicDropNetsPressed), 0);
}

// First place at a total bet of 25 with 300 in fish and two treasures: the lines read 300, 50, 375 (the
// 15 total bets paid for first place) and 725, the bonus win.
TEST(VideoSlotMarlochDrawingTest, TheSummaryShowsThePlacingPrizePaidAndTheBonusWin) {
    MarlochScreen screen;
    MarlochProbe& m = screen.Machine();
    for (int c = 0; c < 20; ++c)
        m.Cell(c).fished = true;
    m.SetPlayerScore(300);
    m.SetTreasures(2);
    m.SetRanks({1, 2, 3, 4, 0});
    m.SetState(V::MarlochBonusSummary);
    screen.Frame();
    EXPECT_EQ(screen.Count(M::PicSummary), 1);
    EXPECT_EQ(screen.Count(M::PicTreasureLight), 2);
    EXPECT_EQ(m.Text(3), "300");
    EXPECT_EQ(m.Text(4), "50");
    EXPECT_EQ(m.Text(5), "375");
    EXPECT_EQ(m.Text(6), "725");
    m.Release();
    EXPECT_EQ(m.BonusTotal(), 725);
}

TEST(VideoSlotMarlochDrawingTest, TheDeckShowsWaterNetAndValuesWhileHauling) {
    MarlochScreen screen;
    MarlochProbe& m = screen.Machine();
    m.Release();
    m.ClickCell(0);
    ASSERT_TRUE(FramesUntil(screen.Driver(), [&] { return m.GetBonusState() == V::MarlochBonusDropNets; }));
    m.Release();
    ASSERT_TRUE(FramesUntil(screen.Driver(), [&] { return m.GetBonusState() == V::MarlochBonusHauling; }));
    screen.Frame();
    EXPECT_EQ(screen.Count(M::PicMap), 0);
    EXPECT_EQ(screen.Count(M::PicDeckBackground), 1);
    EXPECT_EQ(screen.Count(M::PicDeck), 1);
    EXPECT_EQ(screen.Count(M::PicScoreBox), 1);
    EXPECT_EQ(screen.Count(M::PicNet + m.GetNetFrame()), 1);
    ASSERT_TRUE(FramesUntil(screen.Driver(), [&] { return m.IsCatchStarted() && !m.IsCatchAnimating(); }));
    screen.Frame();
    EXPECT_EQ(screen.Count(M::PicContinue), 1);
    EXPECT_EQ(m.Text(0), std::to_string(m.GetShownValue(0)));
    EXPECT_EQ(m.Text(2), std::to_string(m.GetShownValue(2)));
}
