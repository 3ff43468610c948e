// The Vellisk bonus rooms drawn with an image for every texture of its manifest: the auction room's
// items on the table under the chairs, the table and the crowd, the item under the pointer lit, the
// pick box, the buttons of the choice (lit under the pointer) and the sold box with the item's
// multiplier on top; a passed item gone from the table; the seller's room with its sides, its offers'
// box, the picked items marked and its closing prompt.
#include "machines/downloads/Vellisk/VideoSlotVellisk.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Vellisk/VelliskProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace VelliskTesting;

namespace {

const std::string VelliskGfx = VideoSlotVellisk::ImageFolder;

// The machine loaded with every image of its manifest, the bonus of `kind` opened at 1 credit on 25
// lines from a seeded generator.
VelliskProbe* OpenRoomWithImages(HeadlessMachineDriver& driver, int kind) {
    auto* m = driver.Start<VelliskProbe>();
    for (const std::string& name : ManifestPaths("machines/downloads/Vellisk/VideoSlotVellisk.assets"))
        if (name.find(".png") != std::string::npos || name.find(".jpg") != std::string::npos)
            driver.Draw().AddImageFile(name, 8, 8);
    EXPECT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 25);
    m->SetWindow(BonusRow(kind == V::KindSeller ? T::SymbolSeller : T::SymbolAuctioneer));
    EXPECT_TRUE(m->BonusTriggers());
    SeedRandom(515u);
    m->EnterBonus();
    return m;
}

// The first quad of an image in this frame's draw order, with its alpha (order -1: not drawn).
struct VelliskDrawn {
    int order = -1;
    float alpha = -1.0f;
};

VelliskDrawn FindArt(HeadlessMachineDriver& driver, const std::string& name) {
    const auto& quads = driver.Draw().GetQuads();
    for (size_t i = 0; i < quads.size(); ++i)
        if (quads[i].textureName == VelliskGfx + name) return {static_cast<int>(i), quads[i].alpha};
    return {};
}

void DrawRoom(HeadlessMachineDriver& driver, VelliskProbe& m) {
    driver.Draw().BeginFrame();
    m.DrawBonusGameScreen();
}

// The auction room's art of the item in `slot` ("MO" lit under the pointer).
std::string AuctionItem(const VelliskProbe& m, int slot, const std::string& suffix = "") {
    return "AuctioneerBonus/SelectBoxStuff/" + std::string(T::ItemNames[m.GetItemId(slot)]) + suffix + ".png";
}

} // namespace

TEST(VideoSlotVelliskDrawingTest, TheAuctionRoomLaysItsItemsUnderTheChairsTableAndCrowdAndItsControlsOnTop) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    VelliskProbe* m = OpenRoomWithImages(driver, V::KindAuctioneer);
    ASSERT_EQ(m->GetFeatureStage(), V::AuctionPickItem);
    m->PointAtRect(T::AuctioneerSlotRects[2]);
    m->UpdateBonus();
    ASSERT_EQ(m->GetHoveredItem(), 2);
    DrawRoom(driver, *m);
    EXPECT_EQ(FindArt(driver, "AuctioneerBonus/Background.jpg").order, 0);
    const int chairs = FindArt(driver, "AuctioneerBonus/FrontChairs.png").order;
    const int table = FindArt(driver, "AuctioneerBonus/Table.png").order;
    EXPECT_GT(table, chairs);
    for (int slot = 0; slot < T::AuctioneerSlots; ++slot) {
        SCOPED_TRACE(slot);
        const VelliskDrawn plain = FindArt(driver, AuctionItem(*m, slot));
        const VelliskDrawn lit = FindArt(driver, AuctionItem(*m, slot, "MO"));
        const VelliskDrawn shown = slot == 2 ? lit : plain;
        EXPECT_EQ((slot == 2 ? plain : lit).order, -1);
        EXPECT_GT(shown.order, 0);
        EXPECT_LT(shown.order, chairs) << "the items stand behind the chairs";
    }
    for (int b = 0; b < T::Bidders; ++b) {
        const std::string who = T::CrowdArt[b];
        const int seated = std::max(FindArt(driver, "AuctioneerBonus/" + who + "/" + who + ".png").order,
                                    FindArt(driver, "AuctioneerBonus/" + who + "/" + who + "Blink.png").order);
        EXPECT_GT(seated, table) << who << " sits in front of the table";
    }
    const int pickBox = FindArt(driver, "AuctioneerBonus/SelectBoxStuff/SelectItemBox.png").order;
    EXPECT_GT(pickBox, table);
    EXPECT_GT(pickBox, FindArt(driver, "AuctioneerBonus/AmountBox.png").order);
    for (const char* absent : {"AuctioneerBonus/EndBox.png", "AuctioneerBonus/AcceptBidButton.png",
                               "AuctioneerBonus/BeginButton.png", "SellerBonus/Background.jpg"})
        EXPECT_EQ(FindArt(driver, absent).order, -1) << absent;

    // The item chosen: the pick box goes, the Begin button shows, lit under the pointer.
    m->Release();
    ASSERT_EQ(m->GetSelectedItem(), 2);
    ASSERT_TRUE(StepBonusTo(*m, V::AuctionWaitBegin));
    m->PointAway();
    DrawRoom(driver, *m);
    EXPECT_EQ(FindArt(driver, "AuctioneerBonus/SelectBoxStuff/SelectItemBox.png").order, -1);
    EXPECT_GT(FindArt(driver, AuctionItem(*m, 2)).order, 0) << "the chosen item stays on the table";
    EXPECT_GT(FindArt(driver, "AuctioneerBonus/BeginButton.png").order, table);
    m->PointAtRect(T::BeginRect);
    DrawRoom(driver, *m);
    EXPECT_EQ(FindArt(driver, "AuctioneerBonus/BeginButton.png").order, -1);
    EXPECT_GT(FindArt(driver, "AuctioneerBonus/BeginButtonBlink.png").order, table);

    // The choice: Accept, "OR" and Next item while a pass is left, Accept lit under the pointer.
    m->Release();
    ASSERT_TRUE(StepBonusTo(*m, V::AuctionChoice));
    m->PointAtRect(T::AcceptRect);
    DrawRoom(driver, *m);
    EXPECT_GT(FindArt(driver, "AuctioneerBonus/AcceptBidButtonBlink.png").order, table);
    EXPECT_EQ(FindArt(driver, "AuctioneerBonus/AcceptBidButton.png").order, -1);
    EXPECT_GT(FindArt(driver, "AuctioneerBonus/OR.png").order, table);
    EXPECT_GT(FindArt(driver, "AuctioneerBonus/NextItemButton.png").order, table);

    // Passed: the item leaves the table; the next one bought, the sold box shows its multiplier.
    m->PointAtRect(T::NextItemRect);
    m->Release();
    ASSERT_TRUE(StepBonusTo(*m, V::AuctionPickItem));
    m->PointAtRect(T::AuctioneerSlotRects[4]);
    m->Release();
    ASSERT_EQ(m->GetSelectedItem(), 4);
    DrawRoom(driver, *m);
    EXPECT_EQ(FindArt(driver, AuctionItem(*m, 2)).order, -1) << "the passed item is gone";
    EXPECT_EQ(FindArt(driver, AuctionItem(*m, 2, "MO")).order, -1);
    ASSERT_TRUE(StepBonusTo(*m, V::AuctionWaitBegin));
    m->PointAtRect(T::BeginRect);
    m->Release();
    ASSERT_TRUE(StepBonusTo(*m, V::AuctionChoice));
    DrawRoom(driver, *m);
    EXPECT_EQ(FindArt(driver, "AuctioneerBonus/OR.png").order, -1) << "one pass a bonus";
    EXPECT_EQ(FindArt(driver, "AuctioneerBonus/NextItemButton.png").order, -1);
    m->PointAtRect(T::AcceptRect);
    m->Release();
    ASSERT_TRUE(StepBonusTo(*m, V::AuctionCountUp));
    m->Release();
    ASSERT_TRUE(StepBonusTo(*m, V::BonusEnd));
    DrawRoom(driver, *m);
    const VelliskDrawn endBox = FindArt(driver, "AuctioneerBonus/EndBox.png");
    const VelliskDrawn multiplier = FindArt(
        driver, "AuctioneerBonus/BigMultipliers/" + std::to_string(m->GetItemMultiplier(4)) + "X.png");
    EXPECT_GT(endBox.order, table);
    EXPECT_FLOAT_EQ(endBox.alpha, 1.0f);
    EXPECT_GT(multiplier.order, endBox.order);
    EXPECT_FLOAT_EQ(multiplier.alpha, 1.0f);
}

TEST(VideoSlotVelliskDrawingTest, TheSellersRoomShowsItsSidesItsOffersBoxThePickedItemsAndItsClosingPrompt) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    VelliskProbe* m = OpenRoomWithImages(driver, V::KindSeller);
    ASSERT_EQ(m->GetFeatureStage(), V::SellerPick);
    auto sellerItem = [&](int slot, const std::string& suffix) {
        const int id = m->GetItemId(slot);
        return "SellerBonus/SelectBoxStuff/" + std::string(id == 4 ? "Telephone" : T::ItemNames[id]) + suffix + ".png";
    };
    m->PointAway();
    m->UpdateBonus();
    DrawRoom(driver, *m);
    EXPECT_EQ(FindArt(driver, "SellerBonus/Background.jpg").order, 0);
    EXPECT_EQ(FindArt(driver, "AuctioneerBonus/Background.jpg").order, -1);
    for (const char* side : {"BottomSide.jpg", "TopSide.jpg", "LeftSide.jpg", "RightSide.jpg"})
        EXPECT_GT(FindArt(driver, std::string("AuctioneerBonus/") + side).order, 0) << side;
    const int box = FindArt(driver, "SellerBonus/AmountBoxStuff/AmountBox.png").order;
    const int chairs = FindArt(driver, "SellerBonus/FrontChairs.png").order;
    EXPECT_GT(box, 0);
    for (int slot = 0; slot < T::SellerSlots; ++slot) {
        SCOPED_TRACE(slot);
        const int order = FindArt(driver, sellerItem(slot, "")).order;
        EXPECT_GT(order, box) << "the items lie over the offers' box";
        EXPECT_LT(order, chairs);
    }
    EXPECT_GT(FindArt(driver, "SellerBonus/SelectBoxStuff/SelectBox.png").order,
              FindArt(driver, "SellerBonus/Table.png").order);

    // Three picks: each marked as picked, the pick box gone.
    for (int slot : {1, 6, 3}) {
        m->PointAtRect(T::SellerSlotRects[slot]);
        m->Release();
    }
    ASSERT_EQ(m->GetSellerPickCount(), 3);
    m->PointAway();
    DrawRoom(driver, *m);
    for (int slot = 0; slot < T::SellerSlots; ++slot) {
        SCOPED_TRACE(slot);
        const bool picked = slot == 1 || slot == 6 || slot == 3;
        EXPECT_EQ(FindArt(driver, sellerItem(slot, "Selected")).order >= 0, picked);
        EXPECT_EQ(FindArt(driver, sellerItem(slot, "")).order >= 0, !picked);
    }
    EXPECT_EQ(FindArt(driver, "SellerBonus/SelectBoxStuff/SelectBox.png").order, -1);
    EXPECT_EQ(FindArt(driver, "SellerBonus/ClickToContinue.png").order, -1);

    ASSERT_TRUE(StepBonusTo(*m, V::BonusEnd));
    DrawRoom(driver, *m);
    EXPECT_GT(FindArt(driver, "SellerBonus/ClickToContinue.png").order,
              FindArt(driver, "SellerBonus/Table.png").order);
}
