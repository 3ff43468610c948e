// The Yarrowin features together and at once: a spin showing three Geodes and three Bonus symbols
// plays the geode feature, then the climb, and pays both records with the spin; the developer's
// insta-spin plays each feature out at once (the geode feature against the deal: prizes in cell
// order until the first collect stone, the total bet when none came first).
#include "machines/downloads/Yarrowin/VideoSlotYarrowin.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Yarrowin/YarrowinProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

namespace T = VideoSlotYarrowinTables;
using V = VideoSlotYarrowin;

} // namespace

TEST(VideoSlotYarrowinFeaturesTest, GeodesAndBonusSymbolsOnOneSpinPayBothFeaturesWithTheSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<YarrowinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(1, 20);
    // Row 1: 1 9 9 9 1 / row 2: 2 4 2 4 Bn / row 3: 6 7 6 7 6 -- no line or scatter win.
    m->SetWindow({std::array<int, 5>{Bn, Gd, Gd, Gd, Bn}, std::array<int, 5>{2, 4, 2, 4, Bn},
                  std::array<int, 5>{6, 7, 6, 7, 6}});
    m->PointAway();
    m->EnterGeode();
    m->SetStage(V::GeodeEnd);
    m->SetInGameTotal(35);
    driver.Frame();
    // The climb's trigger shows, then the climb runs.
    ASSERT_TRUE(FramesUntil(
        driver, [&] { return m->PhaseNow() == PhaseBonusGame; }, 20000));
    EXPECT_EQ(m->GetFeatureStage(), V::ClimbIntro);
    m->SetStage(V::ClimbSummit);
    m->SetBonusTotal(80);
    m->ReleaseClimb();
    ASSERT_EQ(m->GetFeatureStage(), V::StageIdle);
    std::vector<std::string> texts;
    for (const WinRecord& w : m->Wins())
        texts.push_back(w.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Bonus Paid:80", "In Game Bonus Paid:35"}));
    EXPECT_EQ(m->PendingWin(), 115);
    const std::vector<uint8_t> session = m->SessionBytes();
    EXPECT_EQ(LittleEndian::Get32(session, 88), 1u);
    EXPECT_EQ(LittleEndian::Get32(session, 112), 1u);
}

TEST(VideoSlotYarrowinFeaturesTest, InstaSpinPlaysTheGeodeFeatureOutInCellOrder) {
    for (uint32_t seed : {31u, 32u, 33u, 34u, 35u, 36u}) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
        options.seed = seed;
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<YarrowinProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("5"));
        m->SetBetAndLines(2, 20);
        m->SetWindow({std::array<int, 5>{3, Gd, Gd, Gd, 3}, std::array<int, 5>{2, 4, 2, 4, 2},
                      std::array<int, 5>{6, 7, 6, 7, 6}});
        m->EnterGeode();
        // The ledger from the deal: cells reel by reel, rows 1..3, until the first collect stone.
        int64_t ledger = 0;
        bool stop = false;
        for (int reel = 0; reel < 5 && !stop; ++reel)
            for (int row = 1; row <= 3 && !stop; ++row) {
                const int cell = reel * 6 + row;
                if (m->GetGeodeKind(cell) == T::GeodeCollect)
                    stop = true;
                else
                    ledger += m->GetGeodeValue(cell);
            }
        if (ledger == 0) ledger = 40;
        m->SetInstant(true);
        driver.Frame();
        ASSERT_EQ(m->GetFeatureStage(), V::StageIdle);
        ASSERT_FALSE(m->Wins().empty());
        EXPECT_EQ(m->Wins()[0].amount, ledger);
        EXPECT_EQ(LittleEndian::Get64(m->SessionBytes(), 128), static_cast<uint64_t>(ledger));
    }
}

TEST(VideoSlotYarrowinFeaturesTest, InstaSpinPlaysTheClimbOutAndPaysItsPrizes) {
    for (uint32_t seed : {41u, 42u, 43u, 44u}) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
        options.seed = seed;
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<YarrowinProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("5"));
        m->SetBetAndLines(1, 20);
        m->SetWindow({std::array<int, 5>{Bn, 3, Bn, 3, Bn}, std::array<int, 5>{2, 4, 2, 4, 2},
                      std::array<int, 5>{6, 7, 6, 7, 6}});
        m->EnterClimb();
        m->SetInstant(true);
        driver.Frame();
        ASSERT_EQ(m->GetFeatureStage(), V::StageIdle);
        ASSERT_FALSE(m->Wins().empty());
        EXPECT_EQ(m->Wins()[0].text.rfind("Bonus Paid:", 0), 0u);
        EXPECT_EQ(m->Wins()[0].amount % 20, 0) << "prizes are whole total bets";
        EXPECT_EQ(m->Wins()[0].amount, m->BonusTotal());
        EXPECT_EQ(LittleEndian::Get32(m->SessionBytes(), 88), 1u);
        EXPECT_EQ(LittleEndian::Get64(m->SessionBytes(), 104), static_cast<uint64_t>(m->BonusTotal()));
        EXPECT_GE(m->GetClimberPosition(), -1);
    }
}
