// The scatter pick: the prizes dealt per Scatter from the total bet, the click that picks one, the
// count-up that never shows more than the prize, the payment with the spin's lines (never multiplied
// in free spins), the prizes left on the reels until the next spin, the prizes drawn over their cells,
// and leaving mid-pick.
#include "machines/downloads/Pivarne/VideoSlotPivarne.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/QuadGeometry.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Pivarne/PivarneProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace PivarneTesting;
using namespace LittleEndian;

namespace {

class PivarnePickTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_ = driver_.Start<PivarneProbe>();
        ASSERT_TRUE(driver_.Load());
        ASSERT_TRUE(driver_.Insert("20"));
    }
    void OpenPick(int bet, const PivarneProbe::Window& window) {
        m_->SetBetAndLines(bet, 25);
        m_->SetWindow(window);
        m_->EnterPick();
    }
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i)
            driver_.Frame();
        return done();
    }

    HeadlessMachineDriver driver_{HeadlessOptions::Undrawn().FrameMs(40)};
    PivarneProbe* m_ = nullptr;
};

} // namespace

// Three Scatters at 25 lines x 2 credits: every prize is 1..5 total bets (50..250), drawn per Scatter.
TEST_F(PivarnePickTest, ThreeScattersHidePrizesOfOneToFiveTotalBetsEach) {
    std::set<int32_t> seen;
    for (int round = 0; round < 40; ++round) {
        OpenPick(2, ThreeScatterWindow());
        ASSERT_EQ(m_->GetBonusStage(), VideoSlotPivarne::StagePickChoose);
        for (auto [reel, row] : {std::pair{0, 1}, std::pair{2, 2}, std::pair{4, 3}}) {
            const int32_t prize = m_->GetCellPrize(reel, row);
            EXPECT_EQ(prize % 50, 0) << prize;
            EXPECT_GE(prize, 50);
            EXPECT_LE(prize, 250);
            seen.insert(prize);
            EXPECT_EQ(m_->GetPickText(reel), std::to_string(prize));
        }
        EXPECT_EQ(m_->GetCellPrize(1, 1), 0);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{50, 100, 150, 200, 250}));
}

TEST_F(PivarnePickTest, FourAndFiveScattersHideTenToThirtyAndFiftyToAHundredAndFiftyTotalBets) {
    PivarneProbe::Window four = ThreeScatterWindow();
    four[0][1] = S;
    PivarneProbe::Window five = four;
    five[1][3] = S;
    for (int round = 0; round < 20; ++round) {
        OpenPick(1, four);
        for (auto [reel, row] : {std::pair{0, 1}, std::pair{1, 1}, std::pair{2, 2}, std::pair{4, 3}}) {
            EXPECT_GE(m_->GetCellPrize(reel, row), 10 * 25);
            EXPECT_LE(m_->GetCellPrize(reel, row), 30 * 25);
        }
        OpenPick(1, five);
        for (auto [reel, row] :
             {std::pair{0, 1}, std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 2}, std::pair{4, 3}}) {
            EXPECT_GE(m_->GetCellPrize(reel, row), 50 * 25);
            EXPECT_LE(m_->GetCellPrize(reel, row), 150 * 25);
        }
    }
}

// The picked prize counts up from 0 to the prize, never above it, and is paid with the spin's lines
// as "In Game Bonus Paid:"; the credits rise by that prize alone (the window pays no line). The
// round goes into the block at 112 of the session record.
TEST_F(PivarnePickTest, ThePickedPrizeCountsUpAndIsPaidOnceWithTheSpin) {
    OpenPick(2, ThreeScatterWindow());
    const int64_t credits = m_->CreditMeter();
    m_->ClickCell(1, 1); // no Scatter there: nothing
    EXPECT_EQ(m_->GetBonusStage(), VideoSlotPivarne::StagePickChoose);
    m_->ClickCell(2, 2);
    ASSERT_EQ(m_->GetBonusStage(), VideoSlotPivarne::StagePickReveal);
    const int32_t prize = m_->GetCellPrize(2, 2);
    ASSERT_TRUE(RunUntil([&] { return m_->GetBonusStage() == VideoSlotPivarne::StagePickCountUp; }));
    while (m_->GetBonusStage() == VideoSlotPivarne::StagePickCountUp) {
        EXPECT_LE(std::stoll(m_->GetPickText(2)), prize);
        driver_.Frame();
    }
    EXPECT_EQ(m_->GetPickText(2), std::to_string(prize));
    ASSERT_TRUE(RunUntil([&] { return m_->GetScreen() == ScreenReels; }));
    EXPECT_TRUE(m_->IsPrizeOverlayOn());
    ASSERT_FALSE(m_->GetWins().empty());
    EXPECT_EQ(m_->GetWins()[0].text, "In Game Bonus Paid:" + std::to_string(prize));
    ASSERT_TRUE(driver_.WaitForIdle());
    EXPECT_EQ(m_->CreditMeter(), credits + prize);
    const std::vector<uint8_t> session = m_->SessionBytes();
    EXPECT_EQ(Get32(session, 112), 1u);
    EXPECT_EQ(Get64(session, 120), static_cast<uint64_t>(prize));
    EXPECT_EQ(Get64(session, 128), static_cast<uint64_t>(prize));
    // The next spin takes the prizes off the reels.
    m_->OnSpinStarted();
    EXPECT_FALSE(m_->IsPrizeOverlayOn());
}

// In free spins at multiplier 3 the prize is paid as drawn.
TEST_F(PivarnePickTest, APickInFreeSpinsIsNotMultiplied) {
    m_->SetInFreeSpins(true);
    m_->SetMultiplier(3);
    OpenPick(1, ThreeScatterWindow());
    m_->ClickCell(0, 1);
    const int32_t prize = m_->GetCellPrize(0, 1);
    ASSERT_TRUE(RunUntil([&] { return m_->GetScreen() == ScreenReels; }));
    EXPECT_EQ(m_->GetInGameBonusTotal(), prize);
    ASSERT_FALSE(m_->GetWins().empty());
    EXPECT_EQ(m_->GetWins()[0].amount, prize);
}

// Leaving at each step of the pick pays the picked prize once (a pick not made is made at random among
// the prizes dealt) and records one round.
TEST(VideoSlotPivarnePickTest, LeavingAtEachStepPaysThePrizeOnce) {
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().FrameMs(40));
        auto* m = driver.Start<PivarneProbe>();
        ASSERT_TRUE(driver.Load());
        // No spin is bet: leaving gives back the money put in and what the pick pays.
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        m->SetBetAndLines(1, 25);
        m->SetWindow(ThreeScatterWindow());
        m->EnterPick();
        const std::set<int64_t> prizes{m->GetCellPrize(0, 1), m->GetCellPrize(2, 2), m->GetCellPrize(4, 3)};
        const int64_t picked = m->GetCellPrize(4, 3);
        if (step >= 1) m->ClickCell(4, 3);
        for (int i = 0; i < 600 && step >= 2 && m->GetBonusStage() < (step == 2 ? 11 : 12); ++i)
            driver.Frame();
        const int64_t cents = m->GetDenominationValue();
        driver.Leave();
        const int64_t paid = (driver.RealBalanceOnDisk() - balance) / cents;
        if (step >= 1)
            EXPECT_EQ(paid, picked);
        else
            EXPECT_TRUE(prizes.count(paid)) << paid;
        std::vector<uint8_t> record(VideoSlotPivarne::StatsRecordSize, 0);
        driver.Stats().ReadStats(VideoSlotPivarne::GameId, driver.PlayerId(), record.data(),
                                 VideoSlotPivarne::StatsRecordSize, false);
        EXPECT_EQ(Get32(record, 112), 1u);
        EXPECT_EQ(static_cast<int64_t>(Get64(record, 128)), paid);
    }
}

namespace {

bool RunFramesUntil(HeadlessMachineDriver& driver, const std::function<bool()>& done) {
    for (int i = 0; i < 3000 && !done(); ++i)
        driver.Frame();
    return done();
}

// The pick drawn into the recording draw manager, every picture of the manifest given an 8 x 8 image.
class PivarneDrawnPick {
public:
    PivarneDrawnPick() : driver_(HeadlessOptions::Undrawn().FrameMs(40)) {
        m_ = driver_.Start<PivarneProbe>();
        for (const std::string& name : ManifestPaths("machines/downloads/Pivarne/VideoSlotPivarne.assets")) {
            const bool image = name.find(".png") != std::string::npos || name.find(".jpg") != std::string::npos;
            if (image && name.find("Pivarne/Gfx/") != std::string::npos && name.rfind("Slots/", 0) != 0)
                driver_.Draw().AddImageFile(name, 8, 8);
        }
        EXPECT_TRUE(driver_.Load());
        EXPECT_TRUE(driver_.Insert("20"));
        m_->SetBetAndLines(2, 25);
        m_->SetWindow(ThreeScatterWindow());
        m_->EnterPick();
    }
    PivarneProbe& M() { return *m_; }
    HeadlessMachineDriver& Driver() { return driver_; }
    // One frame of the machine drawn as the game draws it.
    void DrawFrame() {
        driver_.Draw().BeginFrame();
        m_->Draw();
    }
    std::vector<Varnix2DQuad> TextQuads(int reel) const {
        return QuadsOfTexture(driver_.Draw().GetQuads(), m_->PickTextArea(reel)->GetTextureName());
    }
    int TextOrder(int reel) const {
        return DrawOrderOfTexture(driver_.Draw().GetQuads(), m_->PickTextArea(reel)->GetTextureName());
    }
    // The draw order of the last quad of `texture` centred on a cell; -1 when none was drawn.
    int LastOrderOnCell(const std::string& texture, int reel, int row) const {
        const VarnixPoint at = m_->CellCentre(reel, row);
        const std::vector<Varnix2DQuad>& quads = driver_.Draw().GetQuads();
        int found = -1;
        for (size_t i = 0; i < quads.size(); ++i) {
            const QuadScreenRect r = ScreenRectOf(quads[i]);
            if (quads[i].textureName == texture && std::fabs(r.CentreX() - at.x) < 1e-4f &&
                std::fabs(r.CentreY() - at.y) < 1e-4f)
                found = static_cast<int>(i);
        }
        return found;
    }
    // The prize text lies over the art of its cell: that art is drawn, and last before the text.
    void ExpectOverCellArt(const std::string& art, int reel, int row) const {
        const int under = LastOrderOnCell(art, reel, row);
        EXPECT_GE(under, 0) << art;
        EXPECT_GT(TextOrder(reel), under) << art;
    }
    void ExpectCentredOnCell(const Varnix2DQuad& quad, int reel, int row) const {
        const QuadScreenRect r = ScreenRectOf(quad);
        EXPECT_NEAR(r.CentreX(), m_->CellCentre(reel, row).x, 1e-4f);
        EXPECT_NEAR(r.CentreY(), m_->CellCentre(reel, row).y, 1e-4f);
    }

private:
    mutable HeadlessMachineDriver driver_;
    PivarneProbe* m_ = nullptr;
};

} // namespace

// Once a Scatter is picked the other prizes fade in over their Scatters as the reveal runs, then the
// picked prize counts up over its prize background.
TEST(VideoSlotPivarnePickTest, ThePrizesAreDrawnOverTheirScattersAsThePickPlays) {
    PivarneDrawnPick screen;
    PivarneProbe& m = screen.M();
    m.ClickCell(2, 2);
    screen.Driver().Frame(10); // 400 ms of the one-second reveal
    ASSERT_EQ(m.GetBonusStage(), VideoSlotPivarne::StagePickReveal);
    screen.DrawFrame();
    const float progress = m.RevealProgress();
    ASSERT_GT(progress, 0.0f);
    ASSERT_LT(progress, 1.0f);
    for (auto [reel, row] : {std::pair{0, 1}, std::pair{4, 3}}) {
        SCOPED_TRACE(reel);
        const std::vector<Varnix2DQuad> quads = screen.TextQuads(reel);
        ASSERT_EQ(quads.size(), 1u) << "the prize is drawn, not only written into its texture";
        EXPECT_FLOAT_EQ(quads[0].alpha, progress);
        screen.ExpectCentredOnCell(quads[0], reel, row);
        screen.ExpectOverCellArt(m.ScatterTexture(), reel, row);
    }

    ASSERT_TRUE(
        RunFramesUntil(screen.Driver(), [&] { return m.GetBonusStage() == VideoSlotPivarne::StagePickCountUp; }));
    screen.DrawFrame();
    const std::vector<Varnix2DQuad> picked = screen.TextQuads(2);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_FLOAT_EQ(picked[0].alpha, 1.0f);
    screen.ExpectCentredOnCell(picked[0], 2, 2);
    screen.ExpectOverCellArt(m.PrizeBackgroundTexture(), 2, 2);
}

// Back on the reels the prizes stay drawn over their cells, opaque, until the next spin.
TEST(VideoSlotPivarnePickTest, ThePrizesLeftOnTheReelsAreDrawnOverTheirCells) {
    PivarneDrawnPick screen;
    PivarneProbe& m = screen.M();
    m.ClickCell(2, 2);
    ASSERT_TRUE(RunFramesUntil(screen.Driver(), [&] { return m.GetScreen() == ScreenReels; }));
    ASSERT_TRUE(m.IsPrizeOverlayOn());
    screen.DrawFrame();
    for (auto [reel, row] : {std::pair{0, 1}, std::pair{2, 2}, std::pair{4, 3}}) {
        SCOPED_TRACE(reel);
        const std::vector<Varnix2DQuad> quads = screen.TextQuads(reel);
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_FLOAT_EQ(quads[0].alpha, 1.0f);
        screen.ExpectCentredOnCell(quads[0], reel, row);
        screen.ExpectOverCellArt(reel == 2 ? m.PrizeBackgroundTexture() : m.ScatterTexture(), reel, row);
    }
}
