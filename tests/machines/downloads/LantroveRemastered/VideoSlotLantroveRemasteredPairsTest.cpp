// Lantrove's Pick-A-Pair at a total bet of 20 (1 credit on 20 lines), the boards laid out by hand after
// each own card: the own card shows the round's target, the 14 others two of each face; the target found
// with the first card after the own card pays 7 x its prize (Twins: 7 x 100 = 700), every wrong card
// lowering the multiplier to no less than 1; the three rounds add up and are paid and recorded only when
// the completion screen is closed, 1200 ms after it opened.
#include "machines/downloads/LantroveRemastered/VideoSlotLantroveRemastered.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/LantroveRemastered/LantroveRemasteredProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace LantroveRemasteredTesting;
using L = VideoSlotLantroveRemastered;

namespace {

// Card 0 is the own card; the others hold two of each face, Twins (6) at cards 1 and 14.
const LantroveRemasteredProbe::Board TwinsFirst{1, 6, 1, 2, 2, 3, 3, 4, 4, 5, 5, 7, 7, 0, 6};
// Seven wrong cards (1..7) before the first Twins at card 8.
const LantroveRemasteredProbe::Board TwinsEighth{1, 1, 2, 3, 4, 5, 7, 1, 6, 2, 3, 4, 5, 7, 6};

} // namespace

TEST(VideoSlotLantroveRemasteredPairsTest, TheOtherFourteenCardsHoldTwoOfEachFaceAndPrizesFollowTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenPickAPair(driver);
    const std::vector<int64_t> prizes{0, 60, 40, 40, 20, 20, 100, 80};
    for (int face = 0; face < 8; ++face)
        EXPECT_EQ(m->GetPrize(face), prizes[static_cast<size_t>(face)]) << face;
    m->ClickNowhere();
    Wait(1275);
    driver.Frame();
    m->ClickCard(7);
    EXPECT_EQ(m->GetOwnCard(), 7);
    int faces[8] = {};
    for (int k = 0; k < 15; ++k)
        if (k != 7) ++faces[m->GetCard(k).face];
    EXPECT_EQ(faces[0], 0);
    for (int f = 1; f < 8; ++f)
        EXPECT_EQ(faces[f], 2) << f;
    EXPECT_EQ(m->GetMultiplier(), 7);
}

// Round 1: Twins found with the first card after the own card, 7 x 100 = 700. Round 2: Twins after seven
// wrong cards, the multiplier held at 1: 1 x 100. Round 3: Earrings (60) after two wrong cards, 5 x 60.
// 1,100 in all, paid and recorded only at the closing click.
TEST(VideoSlotLantroveRemasteredPairsTest, ThreeRoundsAddUpAndArePaidWhenTheCompletionScreenCloses) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenPickAPair(driver);
    const int64_t credits = m->GetCredits();
    OpenRound(driver, m, 6, TwinsFirst);
    EXPECT_EQ(m->GetCard(0).face, 1) << "the own card keeps its stored face and shows the target";
    PickUntilFound(driver, m, {1});
    EXPECT_EQ(m->GetRunningAward(), 700);
    EXPECT_EQ(m->GetRoundsCompleted(), 1);
    OpenRound(driver, m, 6, TwinsEighth);
    for (int card = 1; card <= 7; ++card) {
        m->ClickCard(card);
        FramesWhile(driver, m, L::BonusCardFlip);
        EXPECT_EQ(m->GetMultiplier(), std::max(1, 7 - card));
        // A wrong card stays up and takes no click.
        EXPECT_FALSE(m->GetCard(card).faceDown);
    }
    m->ClickCard(1);
    EXPECT_EQ(m->GetBonusState(), L::BonusAwaitPick);
    PickUntilFound(driver, m, {8});
    EXPECT_EQ(m->GetRunningAward(), 800);
    // Earrings (1) at cards 0 (the own card's stored face) and 3, wrong cards 1 and 2 before it.
    OpenRound(driver, m, 1, LantroveRemasteredProbe::Board{1, 2, 3, 1, 2, 3, 4, 4, 5, 5, 6, 6, 7, 7, 1});
    PickUntilFound(driver, m, {1, 2, 3});
    ASSERT_EQ(m->GetBonusState(), L::BonusComplete);
    EXPECT_EQ(m->BonusTotal(), 1100);
    EXPECT_EQ(m->GetCredits(), credits);
    EXPECT_EQ(LittleEndian::Get32(m->SessionBytes(), 112), 0u);
    Wait(1100);
    m->ClickNowhere();
    EXPECT_EQ(m->GetBonusState(), L::BonusComplete) << "not before 1200 ms";
    Wait(100);
    m->ClickNowhere();
    EXPECT_EQ(m->GetBonusState(), L::BonusIdle);
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWins()[0].text, "Bonus Paid:1,100");
    EXPECT_EQ(m->PendingWin(), 1100);
    const std::vector<uint8_t> session = m->SessionBytes();
    EXPECT_EQ(LittleEndian::Get32(session, 112), 1u);
    EXPECT_EQ(LittleEndian::Get64(session, 120), 1100u);
    EXPECT_EQ(LittleEndian::Get64(session, 128), 1100u);
    EXPECT_EQ(LittleEndian::Get32(session, 88), 0u);
}

// A second click on an option within the 500 ms chooses again and starts the wait again.
TEST(VideoSlotLantroveRemasteredPairsTest, TheLastOptionClickedWithinTheWaitIsPlayed) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<LantroveRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->EnterBonusGameNow();
    m->ClickNowhere();
    EXPECT_EQ(m->GetBonusState(), L::BonusAwaitPick);
    m->ClickOption(0);
    Wait(400);
    driver.Frame();
    m->ClickOption(1);
    Wait(400);
    driver.Frame();
    EXPECT_EQ(m->GetBonusMode(), L::ModeChoice);
    Wait(101);
    driver.Frame();
    EXPECT_EQ(m->GetBonusMode(), L::ModePickAPair);
    EXPECT_EQ(m->GetChosenMode(), 1);
}
