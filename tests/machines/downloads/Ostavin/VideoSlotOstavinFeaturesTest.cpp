// The Ostavin machine's two features: the coffin pick (the prize rows, garlic and the stake, the
// closing prompt, clicks ignored while a coffin opens) and the bite bonus (the bitten cells, their
// values from the respin strip, the cells that keep their symbols, the reels back on their stops).
#include "machines/downloads/Ostavin/VideoSlotOstavin.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Ostavin/OstavinFlows.h"
#include "tests/machines/downloads/Ostavin/OstavinProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotOstavinTables;
using OstavinFlows::FramesUntil;

namespace {

// The prizes of each row at a total bet of 25, worked by hand: quarters of 25 truncated.
const std::map<int, std::vector<int32_t>> PrizesAt25{
    {0, {6, 12, 18, 25, 31}},  {1, {12, 25, 37, 50, 62}}, {2, {6, 12, 18, 25, 31}},    {3, {6, 12, 18, 25, 31}},
    {4, {12, 25, 37, 50, 62}}, {5, {12, 25, 37, 50, 62}}, {6, {25, 50, 75, 100, 125}}, {7, {50, 75, 100, 125, 150}}};

// One pick played to its end: weapon on coffin, frames until the next pick or the end.
bool Pick(HeadlessMachineDriver& driver, OstavinProbe& m, int weapon, int coffin) {
    m.ClickWeapon(weapon);
    m.ClickCoffin(coffin);
    if (m.GetBonusStage() != VideoSlotOstavin::StageOpenCoffin) return false;
    return FramesUntil(driver, [&] {
        return m.GetBonusStage() == VideoSlotOstavin::StageChooseWeapon ||
               m.GetBonusStage() == VideoSlotOstavin::StageCoffinBonusOver;
    });
}

} // namespace

TEST(VideoSlotOstavinCoffinTest, ThePrizesAreARowOfTheTableTimesTheTotalBetShuffledWithTheirContents) {
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
        options.moneyWorld = world;
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<OstavinProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(1, 25);
        std::map<int, int> rows;
        for (int n = 0; n < 200; ++n) {
            m->EnterCoffins();
            const int row = m->GetPrizeRow();
            ++rows[row];
            std::vector<int32_t> prizes(5);
            std::array<bool, 5> seen{};
            for (int c = 0; c < 5; ++c) {
                const int content = m->GetCoffinContent(c);
                ASSERT_GE(content, 0);
                ASSERT_LT(content, 5);
                seen[static_cast<size_t>(content)] = true;
                // The prize stays with its content through the shuffle.
                EXPECT_EQ(m->GetCoffinPrize(c), PrizesAt25.at(row)[static_cast<size_t>(content)]);
            }
            EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](bool b) { return b; }));
            EXPECT_EQ(m->GetPrompt(), 2);
            EXPECT_EQ(m->GetBonusStage(), VideoSlotOstavin::StageChooseWeapon);
            EXPECT_EQ(m->GetBonusGameTotal(), 0);
        }
        // Real World draws rows 0..6, Dream World 2..7.
        EXPECT_EQ(rows.begin()->first, world == RealWorld ? 0 : 2);
        EXPECT_EQ(rows.rbegin()->first, world == RealWorld ? 6 : 7);
        EXPECT_EQ(rows.size(), world == RealWorld ? 7u : 6u);
    }
}

TEST(VideoSlotOstavinCoffinTest, GarlicPaysOnceWithoutTheSwarmAndTheStakeFiveTimes) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OstavinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->EnterCoffins();
    m->SetCoffins({0, 1, 2, 3, 4}, {6, 12, 18, 25, 31});
    // Garlic on the skeleton's coffin: 12 once, no bats.
    m->ClickWeapon(T::WeaponGarlic);
    EXPECT_EQ(m->GetBonusStage(), VideoSlotOstavin::StageChooseCoffin);
    EXPECT_EQ(m->GetPrompt(), 4);
    m->ClickCoffin(1);
    bool swarm = false;
    ASSERT_TRUE(FramesUntil(driver, [&] {
        for (int i = 0; i < VideoSlotOstavin::SwarmSize; ++i)
            swarm = swarm || m->GetSwarmBat(i).active;
        return m->GetBonusStage() == VideoSlotOstavin::StageChooseWeapon;
    }));
    EXPECT_FALSE(swarm);
    EXPECT_EQ(m->GetBonusGameTotal(), 12);
    EXPECT_EQ(m->GetPrompt(), 3);
    // The stake on the big bat's coffin: 5 x 25, after the bats.
    m->ClickWeapon(T::WeaponStake);
    m->ClickCoffin(3);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusStage() == VideoSlotOstavin::StageWeaponMultiplier; }));
    EXPECT_TRUE(m->GetSwarmBat(0).active);
    EXPECT_EQ(m->GetBonusGameTotal(), 12);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusStage() == VideoSlotOstavin::StageChooseWeapon; }));
    EXPECT_EQ(m->GetBonusGameTotal(), 12 + 125);
    EXPECT_TRUE(m->GetCoffinState(3).multiplied);
    EXPECT_FALSE(m->GetCoffinState(1).multiplied);
}

TEST(VideoSlotOstavinCoffinTest, ClicksWhileACoffinOpensOrMultipliesAreIgnored) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OstavinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->EnterCoffins();
    // A click beside every weapon and then beside every coffin does nothing.
    m->ClickCoffinScreen(799.0f, 599.0f);
    EXPECT_EQ(m->GetBonusStage(), VideoSlotOstavin::StageChooseWeapon);
    m->ClickWeapon(T::WeaponCross);
    m->ClickCoffinScreen(799.0f, 10.0f);
    EXPECT_EQ(m->GetBonusStage(), VideoSlotOstavin::StageChooseCoffin);
    m->ClickCoffin(2);
    ASSERT_EQ(m->GetBonusStage(), VideoSlotOstavin::StageOpenCoffin);
    m->ClickWeapon(T::WeaponGarlic);
    m->ClickCoffin(0);
    EXPECT_EQ(m->GetBonusStage(), VideoSlotOstavin::StageOpenCoffin);
    EXPECT_FALSE(m->IsWeaponUsed(T::WeaponGarlic));
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusStage() == VideoSlotOstavin::StageWeaponMultiplier; }));
    m->ClickWeapon(T::WeaponGarlic);
    EXPECT_EQ(m->GetBonusStage(), VideoSlotOstavin::StageWeaponMultiplier);
    EXPECT_EQ(m->GetCoffinWeapon(0), -1);
}

// "WellDone1.png" closes the bonus only when the stake went into the coffin that held Ostavin.
TEST(VideoSlotOstavinCoffinTest, TheFirstPromptClosesOnlyWhenTheStakeHitOstavin) {
    for (int stakeCoffin : {4, 3}) {
        SCOPED_TRACE(stakeCoffin);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<OstavinProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(1, 25);
        m->EnterCoffins();
        m->SetCoffins({0, 1, 2, 3, 4}, {6, 12, 18, 25, 31});
        // The stake first, then garlic, holy water, sunlight and the cross on the coffins left in order.
        ASSERT_TRUE(Pick(driver, *m, T::WeaponStake, stakeCoffin));
        int weapon = 0;
        for (int c = 0; c < 5; ++c) {
            if (c != stakeCoffin) {
                ASSERT_TRUE(Pick(driver, *m, weapon++, c));
            }
        }
        ASSERT_EQ(m->GetBonusStage(), VideoSlotOstavin::StageCoffinBonusOver);
        EXPECT_EQ(m->GetPrompt(), stakeCoffin == 4 ? 0 : 1);
        EXPECT_STREQ(VideoSlotOstavin::PromptImage(m->GetPrompt()),
                     stakeCoffin == 4 ? "WellDone1.png" : "WellDone2.png");
        // By hand: stake on 4: 5 x 31 + 1 x 6 + 2 x 12 + 3 x 18 + 4 x 25 = 339;
        //          stake on 3: 5 x 25 + 1 x 6 + 2 x 12 + 3 x 18 + 4 x 31 = 333.
        EXPECT_EQ(m->GetBonusGameTotal(), stakeCoffin == 4 ? 339 : 333);
    }
}

// --- the bite bonus ---------------------------------------------------------------------------------------

TEST(VideoSlotOstavinBiteTest, TheHiddenCountsAreEightNoneAndOneToSevenOnceEach) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OstavinProbe>();
    ASSERT_TRUE(driver.Load());
    m->ShowStops(OstavinFlows::BiteStops);
    for (int n = 0; n < 20; ++n) {
        m->EnterBites();
        std::vector<int> counts;
        for (int c = 0; c < 15; ++c)
            counts.push_back(m->GetHiddenBites(c));
        std::sort(counts.begin(), counts.end());
        EXPECT_EQ(counts, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7}));
        EXPECT_EQ(m->GetBonusStage(), VideoSlotOstavin::StageChooseBiteCell);
        EXPECT_EQ(m->CountBitten(), 0);
    }
}

struct BiteCase {
    const char* name;
    int count;
    int bitten;
};

void PrintTo(const BiteCase& c, std::ostream* os) {
    *os << c.name;
}

class OstavinBiteCountTest : public ::testing::TestWithParam<BiteCase> {};

// A count of 0 leaves the chosen cell alone bitten, 7 leaves 8. The cells not bitten keep their
// symbols, the bitten ones show the respin strip under the reel's landing stop, each pays its
// symbol's bite value, and the reels are back on their stops afterwards.
TEST_P(OstavinBiteCountTest, TheBitesLandAndTheRespinPaysTheBittenCells) {
    const BiteCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<OstavinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    m->QueueStops(OstavinFlows::BiteStops);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusStage() == VideoSlotOstavin::StageChooseBiteCell; }));
    const auto before = m->GetWindow();
    std::array<int, 5> stops{};
    for (int r = 0; r < 5; ++r)
        stops[static_cast<size_t>(r)] = m->GetReelStop(r);
    std::array<int, 15> counts{};
    counts[4] = c.count; // reel 2, middle row
    m->SetHiddenBites(counts);
    m->ChooseBiteCell(1, 1);
    int respinStops[5] = {};
    ASSERT_TRUE(FramesUntil(driver, [&] {
        if (m->GetBonusStage() == VideoSlotOstavin::StageRespinning)
            for (int r = 0; r < 5; ++r)
                respinStops[r] = m->GetReelStop(r);
        return m->GetBonusStage() == VideoSlotOstavin::StageNone;
    }));
    EXPECT_EQ(m->CountBitten(), c.bitten);
    EXPECT_TRUE(m->IsBitten(4));
    EXPECT_TRUE(m->AreBiteMarksShown());
    const auto after = m->GetWindow();
    int64_t won = 0;
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(m->GetReelStop(r), stops[static_cast<size_t>(r)]) << "reel " << r << " back on its stop";
        for (int k = 0; k < 3; ++k) {
            const int symbol = after[static_cast<size_t>(k)][static_cast<size_t>(r)];
            if (!m->IsBitten(3 * r + k)) {
                EXPECT_EQ(symbol, before[static_cast<size_t>(k)][static_cast<size_t>(r)]) << r << "," << k;
                continue;
            }
            // The last stop seen while the reels turned is the landing stop.
            EXPECT_EQ(symbol, T::RespinStrip[(respinStops[r] + k + 1) % 64]) << r << "," << k;
            won += T::BiteValues[symbol] * 25;
        }
    }
    EXPECT_EQ(m->GetInGameBonusTotal(), won);
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWins()[0].text, "In Game Bonus Paid:" + std::to_string(won));
    EXPECT_EQ(m->GetWins()[0].cells.size(), static_cast<size_t>(c.bitten));
    // Neither feature starts again until the next spin.
    EXPECT_FALSE(m->CheckExtraFeatureTrigger());
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    // The bite win and the new window's lines and scatters count up into the credits.
    int64_t listed = 0;
    for (const WinRecord& w : m->GetWins())
        listed += w.amount;
    const int64_t credits = m->GetCredits();
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), credits + listed);
}

INSTANTIATE_TEST_SUITE_P(Counts, OstavinBiteCountTest,
                         ::testing::Values(BiteCase{"NoMoreBites", 0, 1}, BiteCase{"SevenMoreBites", 7, 8}));

TEST(VideoSlotOstavinBiteTest, BiteValuesComeFromTheNewSymbolInTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OstavinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(2, 25);
    const std::map<int, int64_t> perTotalBet{{0, 2}, {1, 6}, {2, 5}, {3, 8},  {4, 4},  {5, 7},  {6, 3},
                                             {7, 1}, {8, 9}, {9, 0}, {10, 0}, {11, 0}, {12, 10}};
    for (const auto& [symbol, value] : perTotalBet)
        EXPECT_EQ(m->BiteValueOf(symbol), value * 50) << symbol;
}

// Both screens drawn frame by frame from their start to their end: every stage draws something.
TEST(VideoSlotOstavinDrawingTest, BothScreensDrawEveryStage) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<OstavinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    m->QueueStops(OstavinFlows::CoffinStops);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusStage() == VideoSlotOstavin::StageChooseWeapon; }));
    std::set<int> stages;
    for (int i = 0; i < 5; ++i) {
        m->ClickWeapon(i);
        m->ClickCoffin(i);
        ASSERT_TRUE(FramesUntil(driver, [&] {
            stages.insert(m->GetBonusStage());
            EXPECT_GT(driver.Draw().GetQuads().size(), 0u);
            return m->GetBonusStage() == VideoSlotOstavin::StageChooseWeapon ||
                   m->GetBonusStage() == VideoSlotOstavin::StageCoffinBonusOver;
        }));
    }
    EXPECT_EQ(stages, (std::set<int>{VideoSlotOstavin::StageOpenCoffin, VideoSlotOstavin::StageWeaponMultiplier,
                                     VideoSlotOstavin::StageChooseWeapon, VideoSlotOstavin::StageCoffinBonusOver}));
    driver.Frame();
    EXPECT_GT(driver.Draw().GetQuads().size(), 0u);
    m->ClickAnywhere();
    ASSERT_TRUE(driver.WaitForIdle());
    m->QueueStops(OstavinFlows::BiteStops);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusStage() == VideoSlotOstavin::StageChooseBiteCell; }));
    driver.Frame();
    EXPECT_GT(driver.Draw().GetQuads().size(), 0u);
    m->ChooseBiteCell(2, 1);
    stages.clear();
    ASSERT_TRUE(FramesUntil(driver, [&] {
        stages.insert(m->GetBonusStage());
        EXPECT_GT(driver.Draw().GetQuads().size(), 0u);
        return m->GetBonusStage() == VideoSlotOstavin::StageNone;
    }));
    EXPECT_EQ(stages.count(VideoSlotOstavin::StageRespinning), 1u);
    ASSERT_TRUE(driver.WaitForIdle());
}

// The developer's insta-spin switched on while a feature waits for the player plays it out at once
// and its spin pays it once: the coffins with weapon i on coffin i (the free weapons go on the free
// coffins in order), 6 + 2 x 12 + 3 x 18 + 4 x 25 + 5 x 31 = 339 at a total bet of 25; the bite
// bonus with its cell drawn, paid what the log gives for it.
TEST(VideoSlotOstavinCoffinTest, TheInstaSpinSwitchedOnWhileAFeatureWaitsPlaysItOutAndPaysOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<OstavinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    auto paidLines = [&](const std::string& prefix) {
        std::vector<int64_t> amounts;
        for (const std::string& line : driver.LogLines())
            if (line.rfind(prefix, 0) == 0) amounts.push_back(std::stoll(line.substr(prefix.size())));
        return amounts;
    };

    m->QueueStops(OstavinFlows::CoffinStops);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusStage() == VideoSlotOstavin::StageChooseWeapon; }));
    m->SetCoffins({0, 1, 2, 3, 4}, {6, 12, 18, 25, 31});
    int64_t before = m->GetCredits();
    m->SetInstant(true);
    driver.Frame();
    m->SetInstant(false);
    EXPECT_FALSE(m->IsCoffinBonusRunning());
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits() - before, 339);
    EXPECT_EQ(paidLines("Dev Mode: Ostavin bonus paid "), std::vector<int64_t>{339});

    m->QueueStops(OstavinFlows::BiteStops);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusStage() == VideoSlotOstavin::StageChooseBiteCell; }));
    before = m->GetCredits();
    m->SetInstant(true);
    driver.Frame();
    m->SetInstant(false);
    EXPECT_FALSE(m->IsBiteBonusRunning());
    ASSERT_TRUE(driver.WaitForIdle());
    const std::vector<int64_t> bites = paidLines("Dev Mode: Ostavin bite bonus paid ");
    ASSERT_EQ(bites.size(), 1u);
    EXPECT_GT(bites[0], 0);
    EXPECT_EQ(m->GetCredits() - before, bites[0]);
}
