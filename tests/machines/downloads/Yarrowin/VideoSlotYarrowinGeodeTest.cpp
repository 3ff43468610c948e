// The Yarrowin geode feature, seeded: the deal (five collect stones and ten prizes of 1..8 total bets
// shuffled over the fifteen cells in view, by the deal's own order of draws), picks adding prizes
// until a collect stone, a collect first paying the total bet, clicks that do nothing, and the
// round recorded at 112.
#include "machines/downloads/Yarrowin/VideoSlotYarrowin.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Yarrowin/YarrowinProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace {

namespace T = VideoSlotYarrowinTables;
using V = VideoSlotYarrowin;

// Three Geodes and no line or scatter win: row 1: 3 9 9 9 3 / row 2: 2 4 2 4 2 / row 3: 6 7 6 7 6.
const YarrowinProbe::Window ThreeGeodes{
    {std::array<int, 5>{3, Gd, Gd, Gd, 3}, std::array<int, 5>{2, 4, 2, 4, 2}, std::array<int, 5>{6, 7, 6, 7, 6}}};

// Gives the tests below a machine already in the geode feature. With 20 lines the total bet is 20
// times `bet`, so a bet of 2 stakes 40. The checks are EXPECT because a gtest ASSERT returns
// without a value and so cannot stand in a function that returns a pointer.
YarrowinProbe* OpenGeode(HeadlessMachineDriver& driver, int bet = 1) {
    auto* m = driver.Start<YarrowinProbe>();
    EXPECT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(bet, 20);
    m->SetWindow(ThreeGeodes);
    // The pointer goes off the reels before the feature opens, so no cell is hovered until a test
    // points at one.
    m->PointAway();
    m->EnterGeode();
    return m;
}

// The deal worked out apart from the machine from the generator's next numbers: kinds and values
// by cell (reel x 6 + row), at a total bet of `totalBet`.
std::pair<std::array<int, 30>, std::array<int, 30>> HandDeal(int totalBet) {
    // Kinds are plain numbers here: 0 a collect stone, 1 a prize, 2 a cell that cannot be picked.
    // Every cell starts as 2 with value 0, and rows 0, 4 and 5 stay that way.
    std::array<int, 30> kind{};
    std::array<int, 30> value{};
    kind.fill(2);
    for (int cell : {1, 2, 3, 7, 8})
        kind[static_cast<size_t>(cell)] = 0;
    // The other ten cells in view, from reel 1 row 3 (9) to reel 4 row 3 (27). Their order
    // matters, as each takes the generator's next number.
    for (int cell : {9, 13, 14, 15, 19, 20, 21, 25, 26, 27}) {
        kind[static_cast<size_t>(cell)] = 1;
        // The low three bits give 0 to 7, so a draw of 13 leaves 5, becomes 6 and at a total bet
        // of 40 is worth 240.
        value[static_cast<size_t>(cell)] = static_cast<int>((RandomUInt32() & 7) + 1) * totalBet;
    }
    // Each swap takes four numbers, both reels before both rows. Separate statements keep that
    // order; drawn inside one call's arguments, C++ would not fix it.
    for (int i = 0; i < 100; ++i) {
        const int a = static_cast<int>(RandomUInt32() % 5);
        const int b = static_cast<int>(RandomUInt32() % 5);
        const int c = static_cast<int>(RandomUInt32() % 3 + 1);
        const int d = static_cast<int>(RandomUInt32() % 3 + 1);
        // Kind and value move together, so a prize keeps its amount and a collect stone its 0.
        // Reel 1 row 2 is cell 8 and reel 4 row 3 is cell 27; when both picks name one cell,
        // nothing changes.
        std::swap(kind[static_cast<size_t>(a * 6 + c)], kind[static_cast<size_t>(b * 6 + d)]);
        std::swap(value[static_cast<size_t>(a * 6 + c)], value[static_cast<size_t>(b * 6 + d)]);
    }
    return {kind, value};
}

} // namespace

TEST(VideoSlotYarrowinGeodeTest, TheDealShufflesFiveCollectStonesAndTenPrizesOfOneToEightTotalBets) {
    for (uint32_t seed : {21u, 22u, 23u, 24u, 25u}) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = OpenGeode(driver, 2); // total bet 40
        // Seeded after the feature is open, so numbers drawn on the way there do not count.
        SeedRandom(seed);
        const auto hand = HandDeal(40);
        // The hand deal has used up numbers, so the same seed is set again for the machine to
        // start from the same one.
        SeedRandom(seed);
        m->DealGeodes();
        int collects = 0;
        int prizes = 0;
        for (int cell = 0; cell < 30; ++cell) {
            SCOPED_TRACE(cell);
            EXPECT_EQ(m->GetGeodeKind(cell), hand.first[static_cast<size_t>(cell)]);
            EXPECT_EQ(m->GetGeodeValue(cell), hand.second[static_cast<size_t>(cell)]);
            const int row = cell % 6;
            if (row == 0 || row > 3) {
                EXPECT_EQ(m->GetGeodeKind(cell), T::GeodeNotPickable);
                continue;
            }
            if (m->GetGeodeKind(cell) == T::GeodeCollect) {
                ++collects;
                EXPECT_EQ(m->GetGeodeValue(cell), 0);
            } else {
                ++prizes;
                // At a total bet of 40 the prizes run from 40 to 320 in steps of 40.
                EXPECT_EQ(m->GetGeodeValue(cell) % 40, 0);
                EXPECT_GE(m->GetGeodeValue(cell), 40);
                EXPECT_LE(m->GetGeodeValue(cell), 320);
            }
        }
        EXPECT_EQ(collects, 5);
        EXPECT_EQ(prizes, 10);
    }
}

TEST(VideoSlotYarrowinGeodeTest, TheFillEndsAtOnceWithoutItsMovieAndPicksWaitForThePlayer) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenGeode(driver);
    EXPECT_EQ(m->GetFeatureStage(), V::GeodeFill);
    EXPECT_EQ(m->GetLastFeatureSound(), "YarrowinInGameTransition.ogg");
    // A click during the fill does nothing.
    m->PointAtCell(2, 2);
    m->ReleaseGeode();
    EXPECT_EQ(m->GetFeatureStage(), V::GeodeFill);
    driver.Frame();
    EXPECT_EQ(m->GetFeatureStage(), V::GeodePick);
    // The pointer was placed during the fill; this frame, the first begun in the pick stage, is
    // the one after which the hover and its sound are checked.
    driver.Frame();
    EXPECT_EQ(m->GetHoveredCell(), T::GeodeCell(2, 2));
    EXPECT_EQ(m->GetLastFeatureSound(), "Bonus/YarrowinMouseOver.ogg");
    driver.Frame(500);
    EXPECT_EQ(m->GetFeatureStage(), V::GeodePick);
}

TEST(VideoSlotYarrowinGeodeTest, ACollectStoneFirstPaysTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenGeode(driver, 2);
    driver.Frame();
    int collect = -1;
    // The test sets no seed, so it looks for the first collect stone; -1 means none was dealt and
    // stops the test before a cell is worked out from it.
    for (int cell = 0; cell < 30 && collect < 0; ++cell)
        if (m->GetGeodeKind(cell) == T::GeodeCollect) collect = cell;
    ASSERT_GE(collect, 0);
    m->PointAtCell(collect / 6, collect % 6);
    m->ReleaseGeode();
    EXPECT_EQ(m->GetFeatureStage(), V::GeodeCrack);
    EXPECT_EQ(m->GetLastFeatureSound(), "InGame/YarrowinCollect.ogg");
    // Clicks while a rock cracks do nothing.
    m->ReleaseGeode();
    EXPECT_EQ(m->GetFeatureStage(), V::GeodeCrack);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureStage() == V::GeodeShowAll; }));
    EXPECT_TRUE(m->IsGeodeRevealed(collect));
    // Nothing is paid yet while the rocks are shown; the 40 is in the total by the end stage.
    EXPECT_EQ(m->InGameTotal(), 0);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureStage() == V::GeodeEnd; }));
    EXPECT_EQ(m->InGameTotal(), 40);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureStage() == V::StageIdle; }));
    ASSERT_FALSE(m->Wins().empty());
    EXPECT_EQ(m->Wins()[0].text, "In Game Bonus Paid:40");
    // The window has no line or scatter win, so the pending win is the feature's alone.
    EXPECT_EQ(m->PendingWin(), 40);
    const std::vector<uint8_t> session = m->SessionBytes();
    // One round at 112 and its 40 at 128, while the climb's count at 88 stays 0.
    EXPECT_EQ(LittleEndian::Get32(session, 112), 1u);
    EXPECT_EQ(LittleEndian::Get64(session, 128), 40u);
    EXPECT_EQ(LittleEndian::Get32(session, 88), 0u);
}

// Every prize first, then a collect stone: the ten prizes add up; revealed cells and cells outside
// the reels take no click.
TEST(VideoSlotYarrowinGeodeTest, AllTenPrizesAddUpAndOnlyACollectStoneEndsTheFeature) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenGeode(driver, 1);
    driver.Frame();
    int64_t ledger = 0;
    int lastPrize = -1;
    for (int cell = 0; cell < 30; ++cell) {
        if (m->GetGeodeKind(cell) != T::GeodePrize) continue;
        // The ledger adds the value on show before the click, apart from the machine's own total.
        ledger += m->GetGeodeValue(cell);
        m->PointAtCell(cell / 6, cell % 6);
        m->ReleaseGeode();
        ASSERT_EQ(m->GetFeatureStage(), V::GeodeCrack);
        // Waiting for the pick stage is needed, since a click during a crack is lost. It holds
        // after the tenth prize too: running out of prizes does not end the feature.
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureStage() == V::GeodePick; }));
        EXPECT_EQ(m->InGameTotal(), ledger);
        lastPrize = cell;
    }
    ASSERT_GE(lastPrize, 0);
    m->PointAtCell(lastPrize / 6, lastPrize % 6);
    m->ReleaseGeode();
    EXPECT_EQ(m->GetFeatureStage(), V::GeodePick) << "a revealed cell takes no click";
    m->PointAway();
    m->ReleaseGeode();
    EXPECT_EQ(m->GetFeatureStage(), V::GeodePick) << "outside the reels nothing happens";
    int collect = 0;
    // Relies on the deal holding a collect stone, which the first test checks.
    while (m->GetGeodeKind(collect) != T::GeodeCollect)
        ++collect;
    m->PointAtCell(collect / 6, collect % 6);
    m->ReleaseGeode();
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureStage() == V::StageIdle; }));
    // After prizes the collect stone adds nothing: the win is the ledger itself, without the total
    // bet of 20 on top.
    EXPECT_EQ(m->Wins()[0].amount, ledger);
    EXPECT_EQ(LittleEndian::Get64(m->SessionBytes(), 128), static_cast<uint64_t>(ledger));
}
