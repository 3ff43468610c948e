// The Marloch net-casting bonus without a window: the draws in their order from a seeded generator
// (catch values, the grid with its fish, junk and treasures, the rivals' cells), the ranking and its
// ties, a whole bonus by clicks (four casts use all 20 cells; the catch counts up to the cell's value),
// the clicks each state takes, the payout and the summary's lines, and the insta-spin playing it.
#include "machines/downloads/Marloch/VideoSlotMarloch.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Marloch/MarlochProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace MarlochTesting;

namespace {

// A loaded machine at 1 credit on 25 lines (a total bet of 25) with money in.
MarlochProbe* Ready(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<MarlochProbe>();
    EXPECT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("50"));
    m->SetWindow(Quiet);
    m->SetBetAndLines(1, 25);
    return m;
}

} // namespace

// The bonus's draws in order from seed 4711: a tier row per kind (value = tier x total bet); then for
// each cell six draws (tuna when r & 3 is 0, cod when r % 3 is 0, herring when r is even, then the three
// sizes r % 3); a cell drawn without fish holds small herring; each cell of small herring alone draws
// (r & 3) + 1 junk items, each r % 5 drawn again while taken; then each of the six treasures a cell r % 20,
// drawn again while that cell holds one. The expected grid is replayed here from the raw draws.
TEST(VideoSlotMarlochNetsTest, TheGridIsDrawnInItsOrder) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Ready(driver);
    for (uint32_t seed : {4711u, 9u, 20261216u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        std::vector<uint32_t> draws;
        for (int i = 0; i < 1000; ++i)
            draws.push_back(RandomUInt32());
        size_t next = 0;
        auto draw = [&] { return draws[next++]; };
        const int tiers[3][3][3] = {{{1, 1, 3}, {2, 2, 4}, {3, 3, 5}},
                                    {{2, 2, 4}, {3, 3, 5}, {4, 5, 6}},
                                    {{3, 3, 5}, {4, 4, 6}, {5, 6, 7}}};
        int values[3][3];
        for (int kind = 0; kind < 3; ++kind) {
            const uint32_t row = draw() % 3;
            for (int size = 0; size < 3; ++size)
                values[kind][size] = tiers[kind][row][size] * 25;
        }
        struct HandCell {
            bool fish[3] = {};
            int size[3] = {};
            std::set<int> junk;
            int treasure = -1;
        } cells[20];
        for (HandCell& c : cells) {
            c.fish[0] = (draw() & 3) == 0;
            c.fish[1] = draw() % 3 == 0;
            c.fish[2] = draw() % 2 == 0;
            for (int& size : c.size)
                size = static_cast<int>(draw() % 3);
            if (!c.fish[0] && !c.fish[1] && !c.fish[2]) {
                c.fish[2] = true;
                c.size[2] = 0;
            }
        }
        for (HandCell& c : cells) {
            if (c.fish[0] || c.fish[1] || !c.fish[2] || c.size[2] != 0) continue;
            const uint32_t n = (draw() & 3) + 1;
            while (c.junk.size() < n) {
                uint32_t j = draw() % 5;
                while (c.junk.count(static_cast<int>(j)))
                    j = draw() % 5;
                c.junk.insert(static_cast<int>(j));
            }
        }
        for (int t = 0; t < 6; ++t) {
            uint32_t cell = draw() % 20;
            while (cells[cell].treasure >= 0)
                cell = draw() % 20;
            cells[cell].treasure = t;
        }

        SeedRandom(seed);
        m->OpenBonus();
        ASSERT_EQ(m->GetBonusState(), V::MarlochBonusRules);
        for (int kind = 0; kind < 3; ++kind)
            for (int size = 0; size < 3; ++size)
                EXPECT_EQ(m->GetCatchValue(kind, size), values[kind][size]);
        int treasures = 0;
        for (int c = 0; c < 20; ++c) {
            SCOPED_TRACE(c);
            const MarlochGridCell& got = m->GetCell(c);
            EXPECT_FALSE(got.fished);
            EXPECT_TRUE(got.fish[0] || got.fish[1] || got.fish[2]) << "every cell holds fish";
            for (int kind = 0; kind < 3; ++kind) {
                EXPECT_EQ(got.fish[kind], cells[c].fish[kind]);
                if (cells[c].fish[kind]) {
                    EXPECT_EQ(got.size[kind], cells[c].size[kind]);
                }
            }
            const bool smallHerringAlone = !got.fish[0] && !got.fish[1] && got.size[2] == 0;
            for (int j = 0; j < 5; ++j) {
                EXPECT_EQ(got.junk[j], cells[c].junk.count(j) > 0) << "junk " << j;
                if (got.junk[j]) {
                    EXPECT_TRUE(smallHerringAlone);
                }
            }
            int held = 0;
            for (int t = 0; t < 6; ++t) {
                EXPECT_EQ(got.treasure[t], cells[c].treasure == t);
                held += got.treasure[t] ? 1 : 0;
            }
            EXPECT_LE(held, 1);
            treasures += held;
        }
        EXPECT_EQ(treasures, 6);
        // Ranks before the first cast: the rivals first to fourth, the player fifth.
        for (int b = 0; b < 5; ++b)
            EXPECT_EQ(m->GetRank(b), b);
        driver.Leave();
        m = Ready(driver);
    }
}

// Each rival draws r % 20 again while the cell is fished, is the player's or an earlier rival's.
TEST(VideoSlotMarlochNetsTest, RivalsDrawUnfishedCellsOfTheirOwn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Ready(driver);
    m->OpenBonus();
    std::set<int> fished = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16};
    for (int c : fished)
        m->Cell(c).fished = true;
    m->SetPlayerCell(10);
    SeedRandom(77);
    std::vector<uint32_t> draws;
    for (int i = 0; i < 500; ++i)
        draws.push_back(RandomUInt32());
    std::set<int> taken = fished;
    taken.insert(10);
    std::vector<int> expected;
    size_t next = 0;
    for (int rival = 0; rival < 4; ++rival) {
        int cell = static_cast<int>(draws[next++] % 20);
        while (taken.count(cell))
            cell = static_cast<int>(draws[next++] % 20);
        taken.insert(cell);
        expected.push_back(cell);
    }
    SeedRandom(77);
    m->PickRivals();
    for (int rival = 0; rival < 4; ++rival)
        EXPECT_EQ(m->GetBoat(rival).cell, expected[static_cast<size_t>(rival)]);
    // Only 11, 17, 18 and 19 were left.
    std::set<int> got;
    for (int rival = 0; rival < 4; ++rival)
        got.insert(m->GetBoat(rival).cell);
    EXPECT_EQ(got, (std::set<int>{11, 17, 18, 19}));
}

namespace {

struct RankCase {
    const char* name;
    std::vector<int32_t> scores; // rivals 1..4, then the player
    std::vector<int32_t> ranks;
};

void PrintTo(const RankCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

} // namespace

class MarlochRankTest : public ::testing::TestWithParam<RankCase> {};

TEST_P(MarlochRankTest, BoatsRankByScoreAndTiesGoToTheRival) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MarlochProbe>();
    m->SetScores(GetParam().scores);
    m->Rank();
    for (int b = 0; b < 5; ++b)
        EXPECT_EQ(m->GetRank(b), GetParam().ranks[static_cast<size_t>(b)]) << "boat " << b;
}

INSTANTIATE_TEST_SUITE_P(Ranks, MarlochRankTest,
                         ::testing::Values(RankCase{"PlayerFirst", {100, 200, 50, 75, 300}, {2, 1, 4, 3, 0}},
                                           RankCase{"PlayerLevelWithTheLeader", {300, 200, 50, 75, 300}, {0, 2, 4, 3, 1}},
                                           RankCase{"AllLevel", {0, 0, 0, 0, 0}, {0, 1, 2, 3, 4}},
                                           RankCase{"RivalsTiedPlayerLast", {90, 90, 40, 90, 10}, {0, 1, 3, 2, 4}}),
                         CaseNameOf<RankCase>);

// Total bet 25, first place, a score of 300 and two treasures: 300 + 15 x 25 + 2 x 25 = 725. The summary
// shows the fish 300, the treasures 50, the placing prize paid 375 and the bonus win 725.
TEST(VideoSlotMarlochNetsTest, ThePayoutIsFishPlacingAndTreasures) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Ready(driver);
    m->OpenBonus();
    for (int c = 0; c < 20; ++c)
        m->Cell(c).fished = true;
    m->SetPlayerScore(300);
    m->SetTreasures(2);
    m->SetRanks({1, 2, 3, 4, 0});
    m->SetState(V::MarlochBonusSummary);
    int64_t lines[4];
    m->SummaryLines(lines);
    EXPECT_EQ(lines[0], 300);
    EXPECT_EQ(lines[1], 50);
    EXPECT_EQ(lines[2], 375);
    EXPECT_EQ(lines[3], 725);
    m->Release();
    EXPECT_EQ(m->GetBonusState(), V::MarlochBonusIdle);
    EXPECT_EQ(m->BonusTotal(), 725);
    ASSERT_TRUE(driver.WaitForIdle());
    ASSERT_FALSE(m->GetWins().empty());
    int records = 0;
    for (const WinRecord& win : m->GetWins())
        if (win.text == "Bonus Paid:725") ++records;
    EXPECT_EQ(records, 1);
    // The placing prizes by rank.
    EXPECT_EQ(V::PlacingPrize(0), 15);
    EXPECT_EQ(V::PlacingPrize(1), 10);
    EXPECT_EQ(V::PlacingPrize(2), 5);
    EXPECT_EQ(V::PlacingPrize(3), 2);
    EXPECT_EQ(V::PlacingPrize(4), 1);
}

// A whole bonus by clicks: every cast marks five cells, the fourth leaves none; the player's catch
// counts up to the cell's value exactly; every boat's score is the value of its cells, so the scores
// add up to the value of the whole map; the summary follows 2000 ms after the last cast.
TEST(VideoSlotMarlochNetsTest, FourCastsFishTheWholeMap) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Ready(driver);
    m->OpenBonus();
    int64_t map = 0;
    for (int c = 0; c < 20; ++c)
        map += HandCellValue(*m, c);
    m->Release(); // the rules away
    ASSERT_EQ(m->GetBonusState(), V::MarlochBonusChoosing);
    int64_t playerFish = 0;
    for (int cast = 1; cast <= 4; ++cast) {
        const int cell = FirstUnfished(*m);
        const int32_t before = m->GetBoat(4).score;
        ASSERT_TRUE(PlayCast(driver, *m, cell)) << "cast " << cast;
        EXPECT_EQ(m->GetBoat(4).score - before, HandCellValue(*m, cell));
        playerFish += HandCellValue(*m, cell);
        int fished = 0;
        for (int c = 0; c < 20; ++c)
            fished += m->GetCell(c).fished ? 1 : 0;
        EXPECT_EQ(fished, 5 * cast);
    }
    EXPECT_EQ(m->GetBoat(4).score, playerFish);
    int64_t scores = 0;
    for (int b = 0; b < 5; ++b)
        scores += m->GetBoat(b).score;
    EXPECT_EQ(scores, map);
    driver.Frame(1900 / 16);
    EXPECT_EQ(m->GetBonusState(), V::MarlochBonusChoosing);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == V::MarlochBonusSummary; }, 20));
    const int64_t expected = m->GetBoat(4).score + V::PlacingPrize(m->GetRank(4)) * 25LL + m->GetBoat(4).treasures * 25LL;
    m->Release();
    EXPECT_EQ(m->BonusTotal(), expected);
}

// The clicks: the rules go on any click; a fished cell or the sea outside the map chooses nothing;
// the nets drop on a click anywhere; a click while the catch still falls does nothing, once all has
// landed it ends the cast; after 35 s of stillness the cast ends by itself.
TEST(VideoSlotMarlochNetsTest, EachStateTakesItsClick) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Ready(driver);
    m->OpenBonus();
    m->Release();
    ASSERT_EQ(m->GetBonusState(), V::MarlochBonusChoosing);
    m->PointAt(50, 300); // the sea left of the map
    m->Release();
    EXPECT_EQ(m->GetBonusState(), V::MarlochBonusChoosing);
    m->Cell(5).fished = true;
    m->ClickCell(5);
    EXPECT_EQ(m->GetBonusState(), V::MarlochBonusChoosing);
    m->Cell(5).fished = false;
    m->PointAtCell(6);
    driver.Frame();
    EXPECT_EQ(m->GetHoveredCell(), 6);
    m->ClickCell(6);
    ASSERT_EQ(m->GetBonusState(), V::MarlochBonusSailing);
    EXPECT_EQ(m->GetBoat(4).cell, 6);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == V::MarlochBonusDropNets; }));
    // Every boat at its cell's corner plus (15, 19).
    for (int b = 0; b < 5; ++b) {
        const float* r = M::CellRects[m->GetBoat(b).cell];
        EXPECT_EQ(static_cast<int>(m->GetBoat(b).x), static_cast<int>(r[0] + 15));
        EXPECT_EQ(static_cast<int>(m->GetBoat(b).y), static_cast<int>(r[1] + 19));
    }
    m->PointAt(790, 10);
    m->Release();
    ASSERT_EQ(m->GetBonusState(), V::MarlochBonusNetsPressed);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->IsCatchStarted() && m->IsCatchAnimating(); }));
    EXPECT_EQ(m->GetBonusState(), V::MarlochBonusHauling);
    m->Release();
    EXPECT_EQ(m->GetBonusState(), V::MarlochBonusHauling) << "the catch still falls";
    ASSERT_TRUE(FramesUntil(driver, [&] { return !m->IsCatchAnimating(); }));
    // The shown values are the cell's values exactly.
    const int fishForSize[3] = {25, 50, 150};
    for (int kind = 0; kind < 3; ++kind) {
        const MarlochGridCell& cell = m->GetCell(6);
        EXPECT_EQ(m->GetShownValue(kind), cell.fish[kind] ? m->GetCatchValue(kind, cell.size[kind]) : 0);
        EXPECT_EQ(m->GetFishCount(kind), cell.fish[kind] ? fishForSize[cell.size[kind]] : 0);
    }
    driver.Frame(34000 / 16);
    EXPECT_EQ(m->GetBonusState(), V::MarlochBonusHauling);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == V::MarlochBonusChoosing; }, 200));
    EXPECT_TRUE(m->GetCell(6).fished);
}

// Only the first junk item (lowest index) of the chosen cell comes up; a treasure in it is collected.
TEST(VideoSlotMarlochNetsTest, TheCatchBringsTheFirstJunkAndTheTreasure) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Ready(driver);
    m->OpenBonus();
    MarlochGridCell& cell = m->Cell(0);
    cell = MarlochGridCell();
    cell.fish[2] = true;
    cell.junk[1] = cell.junk[3] = true;
    for (int c = 1; c < 20; ++c)
        m->Cell(c).treasure[1] = false;
    cell.treasure[1] = true;
    m->Release();
    ASSERT_TRUE(PlayCast(driver, *m, 0));
    EXPECT_EQ(m->GetJunkDrop().item, 1);
    EXPECT_EQ(m->GetTreasureDrop().item, 1);
    EXPECT_EQ(m->GetTreasureDrop().state, V::DropCollected);
    EXPECT_EQ(m->GetBoat(4).treasures, 1);
    // A later catch rewrites only its own fish; the rest stay as they were (idle or landed).
    for (int j = 25; j < 150; ++j)
        EXPECT_EQ(m->GetFish(2, j).state, V::FishIdle);
}

// Under the developer's insta-spin the bonus plays itself at once: four casts, the payout, the reels.
TEST(VideoSlotMarlochNetsTest, TheInstaSpinPlaysTheBonusAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = Ready(driver);
    m->OpenBonus();
    m->SetInstant(true);
    driver.Frame();
    EXPECT_EQ(m->GetBonusState(), V::MarlochBonusIdle);
    for (int c = 0; c < 20; ++c)
        EXPECT_TRUE(m->GetCell(c).fished);
    const int64_t expected = m->GetBoat(4).score + V::PlacingPrize(m->GetRank(4)) * 25LL + m->GetBoat(4).treasures * 25LL;
    EXPECT_EQ(m->BonusTotal(), expected);
    EXPECT_GT(expected, 0);
    EXPECT_EQ(m->BonusRounds(), 0) << "the machine keeps no round counter of its own";
}

// A catch of a treasure alone (a cell whose fish are set aside): the catch is still busy in the frame
// the treasure starts its flight to the deck's icons, so a click then does not end the cast and the
// treasure is counted once it arrives.
TEST(VideoSlotMarlochNetsTest, TheTreasureFlightKeepsTheCastOpenUntilItArrives) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Ready(driver);
    m->OpenBonus();
    for (int c = 0; c < 20; ++c)
        for (bool& t : m->Cell(c).treasure)
            t = false;
    MarlochGridCell& cell = m->Cell(3);
    cell = MarlochGridCell();
    cell.treasure[0] = true;
    m->Release();
    m->ClickCell(3);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == V::MarlochBonusDropNets; }));
    m->Release();
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetTreasureDrop().state == V::DropIconFlight; }));
    EXPECT_TRUE(m->IsCatchAnimating());
    m->Release();
    EXPECT_EQ(m->GetBonusState(), V::MarlochBonusHauling);
    ASSERT_TRUE(FramesUntil(driver, [&] { return !m->IsCatchAnimating(); }));
    EXPECT_EQ(m->GetTreasureDrop().state, V::DropCollected);
    EXPECT_EQ(m->GetBoat(4).treasures, 1);
    m->Release();
    EXPECT_EQ(m->GetBonusState(), V::MarlochBonusChoosing);
    EXPECT_EQ(m->GetBoat(4).treasures, 1);
}
