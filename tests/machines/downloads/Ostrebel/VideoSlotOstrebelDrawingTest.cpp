// The house search's screen, drawn into the recording draw manager with a texture for every name of
// the machine: the map sections around the piece (fewer in a corner), the trail drawn only in the
// sections shown, the frame over the map, the minimap hidden while a room shows, and the welcome
// popup with its button.
#include "engine/RecordingDrawManager.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Ostrebel/OstrebelProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace T = VideoSlotOstrebelTables;

namespace {

const std::string BonusArt = "Downloads09/Ostrebel/Gfx/Bonus/";

class OstrebelScreen {
public:
    OstrebelScreen() : driver_(HeadlessOptions::Undrawn()) {
        m_ = driver_.Start<OstrebelProbe>();
        EXPECT_TRUE(driver_.Load());
        // The map sections at their size (the view cuts them), everything else small.
        for (const std::string& name : VideoSlotOstrebel::MachineTextureNames()) {
            const int size = name.find("MapPieces/") != std::string::npos ? 512 : 4;
            driver_.Draw().CreateTexture(name, "General", size, size, VarnixTextureUsageDefault, true);
        }
        m_->PaintHouse();
        m_->SetBetAndLines(1, 25);
        m_->SetWindow({{{0, 0, 0, 1, 1}, {1, 3, 6, 10, 8}, {8, 10, 1, 3, 6}}});
        m_->OpenBonus();
    }
    OstrebelProbe& M() { return *m_; }
    void Frame() {
        driver_.Draw().BeginFrame();
        m_->DrawBonusGameScreen();
    }
    int Count(const std::string& name) { return driver_.Draw().CountQuads(BonusArt + name); }
    int Sections() {
        int n = 0;
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 5; ++c)
                n += Count("MapPieces/" + std::to_string(r) + "-" + std::to_string(c) + ".jpg");
        return n;
    }
    int Order(const std::string& name) {
        const auto& quads = driver_.Draw().GetQuads();
        for (size_t i = 0; i < quads.size(); ++i)
            if (quads[i].textureName == BonusArt + name) return static_cast<int>(i);
        return -1;
    }

private:
    HeadlessMachineDriver driver_;
    OstrebelProbe* m_ = nullptr;
};

} // namespace

TEST(VideoSlotOstrebelDrawingTest, ThePieceSectionAndItsNeighboursInTheViewportAreDrawnFewerInACorner) {
    OstrebelScreen screen;
    screen.M().SetPiece(20, 12); // the middle of section (2, 1)
    screen.Frame();
    EXPECT_EQ(screen.Sections(), 9);
    EXPECT_EQ(screen.Count("MapPieces/2-3.jpg"), 1);
    screen.M().SetPiece(0, 0);
    screen.Frame();
    EXPECT_EQ(screen.Count("MapPieces/1-1.jpg"), 1);
    EXPECT_EQ(screen.Sections(), 1) << "its neighbours lie outside the view or beyond the map's edge";
    EXPECT_EQ(screen.Count("MapPieces/4-5.jpg"), 0);
    EXPECT_EQ(screen.Count("PlayingPiece.png"), 1);
    EXPECT_GT(screen.Order("BonusScreen.png"), screen.Order("PlayingPiece.png")) << "the frame lies over the map";
}

TEST(VideoSlotOstrebelDrawingTest, FootprintsAreDrawnOnlyInTheSectionsAroundThePiece) {
    OstrebelScreen screen;
    screen.M().SetPiece(2, 2);
    screen.M().Footprints() = {{3, 2, 3}, {4, 2, 3}, {38, 30, 1}};
    screen.Frame();
    EXPECT_EQ(screen.Count("FootPrintsRight.png"), 2);
    EXPECT_EQ(screen.Count("FootPrintsDown.png"), 0) << "a print far away is not drawn";
}

TEST(VideoSlotOstrebelDrawingTest, TheWelcomePopupShowsItsButtonAndTheMinimapShowsWithNoRoom) {
    OstrebelScreen screen;
    screen.Frame();
    EXPECT_EQ(screen.Count("BonusWelcomePopup.png"), 1);
    EXPECT_EQ(screen.Count("ClickToViewRulesBTN.jpg") + screen.Count("ClickToViewRulesBTN_MO.jpg"), 1);
    EXPECT_EQ(screen.Count("MinimapBG.png"), 1);
    EXPECT_EQ(screen.Count("PositionMarker.png"), 1);
    EXPECT_EQ(screen.Count("PlayerCards/BackOfCard.png"), 1);
}
