// The Brontavel bonus rooms as drawn, read back from the recording draw manager: the dead end's
// jewel amount labels (their texts, places and font) and the pot under the mouse, and the bridge's
// plank under the mouse and the three plank amount labels shown once a plank is chosen; the points
// text areas (the rooms' points box, the dead end's points and total, the tic-tac-toe result).
#include "machines/downloads/Brontavel/VideoSlotBrontavel.h"

#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "support/HeadlessMachineDriver.h"
#include "support/QuadGeometry.h"
#include "machines/downloads/Brontavel/BrontavelMapAt.h"
#include "machines/downloads/Brontavel/BrontavelProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace T = VideoSlotBrontavelTables;
using Map = VideoSlotBrontavel::MapProgress;

namespace {

constexpr float Tolerance = 0.05f; // pixels of the 1024 x 768 basis
const std::string BonusFolder = "../../Slots/Downloads/Downloads09/Brontavel/Gfx/Bonus/";
const std::string Fonts = "../../Slots/Downloads/Downloads09/Brontavel/Fonts/";

// The mouse is shared by every test: put it back at the corner afterwards.
struct MouseAt {
    MouseAt(float x800, float y600) { Move(x800, y600); }
    ~MouseAt() { SetMousePosition(0.0f, 0.0f); }
    void Move(float x800, float y600) { SetMousePosition(x800 / 800.0f, y600 / 600.0f); }
};

// A rectangle in pixels of the 1024 x 768 basis.
struct Rect {
    float x, y, w, h;
};

// A rectangle given in the rooms' 800 x 600 units.
Rect From800(float x, float y, float w, float h) {
    return Rect{x * 1.28f, y * 1.28f, w * 1.28f, h * 1.28f};
}

void ExpectRect(const Varnix2DQuad& quad, const Rect& expected) {
    const QuadScreenRect r = ScreenRectOf(quad);
    EXPECT_NEAR(r.x * 1024.0f, expected.x, Tolerance);
    EXPECT_NEAR(r.y * 768.0f, expected.y, Tolerance);
    EXPECT_NEAR(r.w * 1024.0f, expected.w, Tolerance);
    EXPECT_NEAR(r.h * 768.0f, expected.h, Tolerance);
}

std::vector<const Varnix2DQuad*> QuadsOf(const RecordingDrawManager& draw, const std::string& texture) {
    std::vector<const Varnix2DQuad*> quads;
    for (const Varnix2DQuad& quad : draw.GetQuads())
        if (quad.textureName == texture) quads.push_back(&quad);
    return quads;
}

// A loaded machine whose number fonts and room pictures exist, with the bonus open on the map
// given at 2 credits a line on 25 lines (a total bet of 50).
struct DrawnBonus {
    explicit DrawnBonus(const Map& map) : driver(Quiet()) {
        RecordingDrawManager& d = driver.Draw();
        d.AddImageFile(Fonts + "NumberFont.png", 180, 24);
        d.AddImageFile(Fonts + "NumberFontGray.png", 180, 24);
        d.AddImageFile(BonusFolder + "bridgeLevel/gemsRemainingBox.png", 170, 50);
        for (int room = T::RoomDoors; room <= T::RoomFinal; ++room)
            for (const std::string& name : VideoSlotBrontavel::RoomImageNames(room))
                d.AddImageFile(name, 64, 64);
        m = driver.Start<BrontavelProbe>();
        EXPECT_TRUE(driver.Load());
        m->SetBetAndLines(2, 25);
        m->SetCredits(1000);
        m->SetMapProgress(map);
        m->ShowStops({3, 0, 3, 0, 3});
        EXPECT_TRUE(m->OpenBonus());
    }
    static HeadlessMachineDriver::Options Quiet() {
        HeadlessMachineDriver::Options o;
        o.draw = false;
        return o;
    }
    // Draws the bonus screen once (twice the first time a picture shows: a picture loads on its first draw).
    const RecordingDrawManager& DrawOnce() {
        for (int i = 0; i < 2; ++i) {
            driver.Draw().BeginFrame();
            m->DrawBonusGameScreen();
        }
        return driver.Draw();
    }
    HeadlessMachineDriver driver;
    BrontavelProbe* m = nullptr;
};

} // namespace

TEST(VideoSlotBrontavelDrawTest, EveryJewelsLabelShowsItsValueTimesTheTotalBetBesideItOnceItsPotBreaks) {
    // Door 1 holds the dead end.
    DrawnBonus b(MapAt(0, {}, {2, 1, 4, 5, 3}));
    BrontavelProbe* m = b.m;
    ASSERT_EQ(T::RoomDoors, m->GetCurrentRoom());
    m->HideCaption();
    ASSERT_TRUE(m->ChooseDoor(0));
    m->OpenChosenDoor();
    ASSERT_TRUE(m->IsDeadEndActive());
    ASSERT_FALSE(m->GetNumberFont(false)->IsEmpty());
    // Jewels 0..11 are rubies (1 x 50), 12..19 emeralds (2 x 50), 20..23 diamonds (3 x 50).
    for (int number = 0; number < T::JewelCount; ++number) {
        const VarnixTextArea* label = m->GetJewelLabel(number);
        ASSERT_NE(label, nullptr) << number;
        EXPECT_EQ(label->GetText(), number < 12 ? "50" : number < 20 ? "100" : "150") << number;
        EXPECT_EQ(label->GetFont(), m->GetNumberFont(false)) << number;
    }
    // Nothing of a whole pot's jewels is drawn.
    m->HideCaption();
    const RecordingDrawManager& before = b.DrawOnce();
    for (int number = 0; number < T::JewelCount; ++number)
        EXPECT_TRUE(QuadsOf(before, m->GetJewelLabel(number)->GetTextureName()).empty()) << number;
    // The fullest pot breaks: its jewels lie in two columns of five over it and the gap to its
    // right, each 22 units square with its label 2 units to its right.
    int fullest = 0;
    for (int pot = 1; pot < VideoSlotBrontavel::PotCount; ++pot)
        if (m->GetPot(pot).jewels.size() > m->GetPot(fullest).jewels.size()) fullest = pot;
    ASSERT_GE(m->GetPot(fullest).jewels.size(), 3u);
    ASSERT_TRUE(m->ChoosePot(fullest));
    m->FinishPotNow(fullest);
    const RecordingDrawManager& after = b.DrawOnce();
    const float* pot = T::PotRects[fullest];
    const std::vector<VideoSlotBrontavel::Jewel>& jewels = m->GetPot(fullest).jewels;
    for (size_t k = 0; k < jewels.size(); ++k) {
        SCOPED_TRACE("jewel " + std::to_string(k));
        const float cellX = pot[0] - 20.0f + (k % 2 == 0 ? 0.0f : 70.0f);
        const float cellY = pot[1] + 24.0f * static_cast<float>(k / 2);
        const std::vector<const Varnix2DQuad*> labels =
            QuadsOf(after, m->GetJewelLabel(jewels[k].number)->GetTextureName());
        ASSERT_EQ(labels.size(), 1u);
        // 72 x 24 pixels, its middle at the middle of the 24-unit cell.
        ExpectRect(*labels[0], Rect{(cellX + 24.0f) * 1.28f, cellY * 1.28f + (24.0f * 1.28f - 24.0f) / 2.0f, 72.0f,
                                    24.0f});
        const char* kinds[3] = {"Ruby", "Emerald", "Diamond"};
        const std::vector<const Varnix2DQuad*> pictures =
            QuadsOf(after, BonusFolder + "DeadEnd/Jewels/" + kinds[jewels[k].kind] + "10.png");
        bool found = false;
        for (const Varnix2DQuad* quad : pictures) {
            const QuadScreenRect r = ScreenRectOf(*quad);
            found = found || (std::abs(r.x * 1024.0f - cellX * 1.28f) < Tolerance &&
                              std::abs(r.y * 768.0f - (cellY + 1.0f) * 1.28f) < Tolerance);
        }
        EXPECT_TRUE(found) << "the jewel's picture in its cell";
    }
    // The other pots' jewels stay out of sight.
    int drawn = 0;
    for (int number = 0; number < T::JewelCount; ++number)
        drawn += static_cast<int>(QuadsOf(after, m->GetJewelLabel(number)->GetTextureName()).size());
    EXPECT_EQ(static_cast<size_t>(drawn), jewels.size());
}

TEST(VideoSlotBrontavelDrawTest, ThePotUnderTheMouseIsLitUntilTheMouseLeavesIt) {
    DrawnBonus b(MapAt(0, {}, {2, 1, 4, 5, 3}));
    BrontavelProbe* m = b.m;
    m->HideCaption();
    ASSERT_TRUE(m->ChooseDoor(0));
    m->OpenChosenDoor();
    m->HideCaption();
    const std::string lit = BonusFolder + "DeadEnd/PotMO.png";
    const std::string whole = BonusFolder + "DeadEnd/Pot1.png";
    MouseAt mouse(5.0f, 5.0f);
    for (int pot : {0, 7}) {
        SCOPED_TRACE(pot);
        const float* r = T::PotRects[pot];
        mouse.Move(r[0] + 50.0f, r[1] + 60.0f);
        b.driver.Frame();
        const RecordingDrawManager& on = b.DrawOnce();
        const std::vector<const Varnix2DQuad*> quads = QuadsOf(on, lit);
        ASSERT_EQ(quads.size(), 1u);
        ExpectRect(*quads[0], From800(r[0], r[1], r[2], r[3]));
        EXPECT_EQ(QuadsOf(on, whole).size(), 9u);
    }
    mouse.Move(5.0f, 5.0f);
    b.driver.Frame();
    const RecordingDrawManager& off = b.DrawOnce();
    EXPECT_TRUE(QuadsOf(off, lit).empty());
    EXPECT_EQ(QuadsOf(off, whole).size(), 10u);
}

TEST(VideoSlotBrontavelDrawTest, ThePlankUnderTheMouseIsLitOnlyWhileAPlankCanBeChosen) {
    DrawnBonus b(MapAt(1, {}, {1, 2, 4, 5, 3}));
    BrontavelProbe* m = b.m;
    ASSERT_EQ(T::RoomBridge, m->GetCurrentRoom());
    const std::string lit = BonusFolder + "bridgeLevel/plankMO.png";
    // The first row stands at (210, 337); its planks are 237 x 63 at x + 72 and y + 7, 86, 163.
    const float plankY[3] = {344.0f, 423.0f, 500.0f};
    MouseAt mouse(282.0f + 100.0f, plankY[1] + 30.0f);
    EXPECT_TRUE(QuadsOf(b.DrawOnce(), lit).empty()) << "not under the caption";
    m->HideCaption();
    for (int plank = 0; plank < 3; ++plank) {
        SCOPED_TRACE(plank);
        for (const float dx : {1.0f, 236.0f}) {
            mouse.Move(282.0f + dx, plankY[plank] + 1.0f);
            const std::vector<const Varnix2DQuad*> quads = QuadsOf(b.DrawOnce(), lit);
            ASSERT_EQ(quads.size(), 1u);
            ExpectRect(*quads[0], From800(282.0f, plankY[plank], 237.0f, 63.0f));
        }
    }
    // Off the planks: beside them, and in the gap between the first two.
    for (const auto& point : {std::array<float, 2>{270.0f, 380.0f}, std::array<float, 2>{400.0f, 415.0f}}) {
        mouse.Move(point[0], point[1]);
        EXPECT_TRUE(QuadsOf(b.DrawOnce(), lit).empty()) << point[0] << "," << point[1];
    }
    // Once a plank is chosen no plank is lit.
    mouse.Move(400.0f, plankY[2] + 30.0f);
    ASSERT_TRUE(m->ChoosePlank(2));
    EXPECT_TRUE(QuadsOf(b.DrawOnce(), lit).empty());
}

TEST(VideoSlotBrontavelDrawTest, AChosenPlankShowsTheCreditsOfAllThreePlanksOfItsRow) {
    for (int chosen = 0; chosen < 3; ++chosen) {
        SCOPED_TRACE(chosen);
        DrawnBonus b(MapAt(1, {}, {1, 2, 4, 5, 3}));
        BrontavelProbe* m = b.m;
        m->HideCaption();
        const RecordingDrawManager& before = b.DrawOnce();
        for (int plank = 0; plank < 3; ++plank)
            EXPECT_TRUE(QuadsOf(before, m->GetPlankLabel(plank)->GetTextureName()).empty()) << "hidden before";
        ASSERT_TRUE(m->ChoosePlank(chosen));
        for (int state : {VideoSlotBrontavel::PlankChosen, VideoSlotBrontavel::PlankPaying}) {
            m->SetRoomState(state);
            const RecordingDrawManager& drawn = b.DrawOnce();
            const float plankY[3] = {344.0f, 423.0f, 500.0f};
            // A breaking plank shakes the screen: the labels move with the first row's picture,
            // whose place is (210, 337) at rest.
            const std::vector<const Varnix2DQuad*> row = QuadsOf(drawn, BonusFolder + "bridgeLevel/bridgeStart.png");
            ASSERT_EQ(row.size(), 1u);
            const float shakeX = ScreenRectOf(*row[0]).x * 1024.0f - 210.0f * 1.28f;
            const float shakeY = ScreenRectOf(*row[0]).y * 768.0f - 337.0f * 1.28f;
            for (int plank = 0; plank < 3; ++plank) {
                const VarnixTextArea* label = m->GetPlankLabel(plank);
                // A breaking plank takes the total bet (50), a paying one 1..5 x 50, the third 0.
                const int kind = m->GetPlankKind(0, plank);
                const int32_t amount = m->GetPlankAmount(0, plank);
                EXPECT_TRUE(kind == 0 ? amount == 50 : kind == 2 ? amount == 0 : amount % 50 == 0 && amount <= 250);
                EXPECT_EQ(label->GetText(), std::to_string(amount)) << plank;
                EXPECT_EQ(label->GetFont(), m->GetNumberFont(plank != chosen)) << plank;
                const std::vector<const Varnix2DQuad*> quads = QuadsOf(drawn, label->GetTextureName());
                ASSERT_EQ(quads.size(), 1u) << plank;
                // 108 x 24 pixels, centred on its plank.
                const float cx = (282.0f + 118.5f) * 1.28f + shakeX;
                const float cy = (plankY[plank] + 31.5f) * 1.28f + shakeY;
                ExpectRect(*quads[0], Rect{cx - 54.0f, cy - 12.0f, 108.0f, 24.0f});
            }
        }
        // The next row hides them again.
        m->SettleBridgeRowNow();
        m->SetRoomState(VideoSlotBrontavel::RoomPlaying);
        const RecordingDrawManager& next = b.DrawOnce();
        for (int plank = 0; plank < 3; ++plank)
            EXPECT_TRUE(QuadsOf(next, m->GetPlankLabel(plank)->GetTextureName()).empty());
    }
}

namespace {

// The points text areas: 100 x 50 units in the points boxes' right part, 300 x 100 units in the
// lower half of the dead end's result picture.
const Rect PointsBoxRect = From800(620.0f, 10.0f, 170.0f, 50.0f);
const Rect PointsTextRect = From800(686.0f, 10.0f, 100.0f, 50.0f);
const Rect DeadEndTotalRect = From800(250.0f, 300.0f, 300.0f, 100.0f);

// Opens the door room's first door and plays the room behind it.
void EnterFirstDoor(BrontavelProbe* m) {
    m->HideCaption();
    ASSERT_TRUE(m->ChooseDoor(0));
    m->OpenChosenDoor();
}

// The credits of a dead-end jewel by its number, at a total bet of 50: rubies 0..11 one total bet,
// emeralds 12..19 two, diamonds 20..23 three.
int32_t JewelCredits(int number) {
    return number < 12 ? 50 : number < 20 ? 100 : 150;
}

} // namespace

TEST(VideoSlotBrontavelDrawTest, ThePointsTextAreasAreMadeAtTheirLoadingStepsAndFreedWithTheControls) {
    HeadlessMachineDriver driver(DrawnBonus::Quiet());
    driver.Draw().AddImageFile(Fonts + "NumberFont.png", 180, 24);
    BrontavelProbe* m = driver.Start<BrontavelProbe>();
    int pointsAt = -1, doorRoomAt = -1, totalAt = -1;
    for (int step = 0; step < 40 && m->GetLoadProgress() < 100; ++step) {
        const int progress = m->GetLoadProgress();
        driver.Load(1);
        if (pointsAt < 0 && m->GetPointsText()) pointsAt = progress;
        if (doorRoomAt < 0 && m->GetDoorRoomText()) doorRoomAt = progress;
        if (totalAt < 0 && m->GetDeadEndTotalText()) totalAt = progress;
    }
    ASSERT_EQ(m->GetLoadProgress(), 100);
    EXPECT_EQ(pointsAt, 60);
    EXPECT_EQ(doorRoomAt, 65);
    EXPECT_EQ(totalAt, 85);
    struct Made {
        const VarnixTextArea* area;
        float width, height; // pixels of the 1024 x 768 basis
    };
    const Made made[3] = {{m->GetPointsText(), 128.0f, 64.0f},
                          {m->GetDoorRoomText(), 128.0f, 64.0f},
                          {m->GetDeadEndTotalText(), 384.0f, 128.0f}};
    std::vector<std::string> textures;
    for (const Made& area : made) {
        ASSERT_NE(area.area, nullptr);
        EXPECT_EQ(area.area->GetFont(), m->GetNumberFont(false));
        EXPECT_FALSE(area.area->IsTextColourSet()) << "the font's own colours";
        EXPECT_EQ(area.area->GetAlignment(), TextAlignCentre | TextAlignMiddle);
        EXPECT_EQ(area.area->GetText(), "");
        EXPECT_NEAR(area.area->GetRect().width * 1024.0f, area.width, Tolerance);
        EXPECT_NEAR(area.area->GetRect().height * 768.0f, area.height, Tolerance);
        EXPECT_TRUE(driver.Draw().TextureExists(area.area->GetTextureName()));
        textures.push_back(area.area->GetTextureName());
    }
    m->DestroyControls();
    EXPECT_EQ(m->GetPointsText(), nullptr);
    EXPECT_EQ(m->GetDoorRoomText(), nullptr);
    EXPECT_EQ(m->GetDeadEndTotalText(), nullptr);
    for (const std::string& texture : textures)
        EXPECT_FALSE(driver.Draw().TextureExists(texture)) << texture;
}

TEST(VideoSlotBrontavelDrawTest, ThePointsBoxShowsTheRoomPointsOverItInTheBridgeKnightCollapseAndFinalRooms) {
    struct Case {
        const char* name;
        int step;                     // the map's step (the door room's doors lead on at step 0)
        std::array<int16_t, 5> doors; // door contents; the first door is opened at step 0
        bool throughDoor;
        int room;
        const char* points; // the text shown, or null when no points box is drawn
    };
    const Case cases[] = {
        {"door room", 0, {2, 1, 4, 5, 3}, false, T::RoomDoors, nullptr},
        {"bridge: 20 x 50", 1, {1, 2, 4, 5, 3}, false, T::RoomBridge, "1000"},
        {"four gems", 2, {1, 2, 4, 5, 3}, false, T::RoomFourGems, nullptr},
        {"knight", 0, {1, 2, 4, 5, 3}, true, T::RoomKnight, "0"},
        {"tic-tac-toe", 0, {3, 2, 4, 5, 1}, true, T::RoomTicTacToe, nullptr},
        {"collapse", 0, {4, 2, 1, 5, 3}, true, T::RoomCollapse, "0"},
        {"final room", 3, {1, 2, 4, 5, 3}, false, T::RoomFinal, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawnBonus b(MapAt(c.step, {}, c.doors));
        BrontavelProbe* m = b.m;
        if (c.throughDoor) EnterFirstDoor(m);
        ASSERT_EQ(m->GetCurrentRoom(), c.room);
        m->HideCaption();
        const RecordingDrawManager& drawn = b.DrawOnce();
        const std::vector<const Varnix2DQuad*> text = QuadsOf(drawn, m->GetPointsText()->GetTextureName());
        const std::vector<const Varnix2DQuad*> box = QuadsOf(drawn, BonusFolder + "bridgeLevel/gemsRemainingBox.png");
        if (!c.points) {
            EXPECT_TRUE(text.empty());
            EXPECT_TRUE(box.empty());
            continue;
        }
        EXPECT_EQ(m->GetPointsText()->GetText(), c.points);
        ASSERT_EQ(text.size(), 1u);
        ASSERT_EQ(box.size(), 1u);
        ExpectRect(*box[0], PointsBoxRect);
        ExpectRect(*text[0], PointsTextRect);
        EXPECT_GT(text[0]->drawNumber, box[0]->drawNumber) << "the points lie over the box";
        EXPECT_TRUE(QuadsOf(drawn, m->GetDoorRoomText()->GetTextureName()).empty());
    }
}

TEST(VideoSlotBrontavelDrawTest, TheFinalRoomHidesItsPointsBoxWhileItsMovieAndLastPictureShow) {
    DrawnBonus b(MapAt(3, {}, {1, 2, 4, 5, 3}));
    BrontavelProbe* m = b.m;
    ASSERT_EQ(m->GetCurrentRoom(), T::RoomFinal);
    m->HideCaption();
    const struct {
        int32_t state;
        bool shown;
    } states[] = {{VideoSlotBrontavel::RoomPlaying, true},
                  {VideoSlotBrontavel::FinalStuck, true},
                  {VideoSlotBrontavel::FinalMovie, false},
                  {VideoSlotBrontavel::FinalOver, false}};
    for (const auto& s : states) {
        SCOPED_TRACE(s.state);
        m->SetRoomState(s.state);
        const RecordingDrawManager& drawn = b.DrawOnce();
        EXPECT_EQ(QuadsOf(drawn, m->GetPointsText()->GetTextureName()).size(), s.shown ? 1u : 0u);
        EXPECT_EQ(QuadsOf(drawn, BonusFolder + "bridgeLevel/gemsRemainingBox.png").size(), s.shown ? 1u : 0u);
    }
}

TEST(VideoSlotBrontavelDrawTest, ThePointsBoxFollowsTheKnightsPrizes) {
    DrawnBonus b(MapAt(0, {}, {1, 2, 4, 5, 3}));
    BrontavelProbe* m = b.m;
    EnterFirstDoor(m);
    ASSERT_EQ(m->GetCurrentRoom(), T::RoomKnight);
    m->HideCaption();
    m->SetKnight(0, 0);
    // Five knight's moves over unvisited squares; each pays a tenth of the total bet of 50.
    const int path[5][2] = {{1, 2}, {2, 4}, {3, 6}, {5, 7}, {7, 6}};
    int32_t expected = 0;
    for (const auto& square : path) {
        SCOPED_TRACE(square[0] * 10 + square[1]);
        ASSERT_TRUE(m->MoveKnight(square[0], square[1]));
        expected += 5;
        const RecordingDrawManager& drawn = b.DrawOnce();
        EXPECT_EQ(m->GetPointsText()->GetText(), std::to_string(expected));
        const std::vector<const Varnix2DQuad*> text = QuadsOf(drawn, m->GetPointsText()->GetTextureName());
        ASSERT_EQ(text.size(), 1u);
        ExpectRect(*text[0], PointsTextRect);
    }
}

TEST(VideoSlotBrontavelDrawTest, TheDeadEndCountsItsJewelsInItsBoxAndShowsItsTotalFadingInWithTheResult) {
    // All nine pots with jewels first (24 jewels: 12 x 50 + 8 x 100 + 4 x 150 = 2000 credits, a
    // jewel value of 40: the dead end is won), or the empty pot first (nothing, lost).
    for (const bool emptyFirst : {false, true}) {
        SCOPED_TRACE(emptyFirst ? "the empty pot first" : "the empty pot last");
        DrawnBonus b(MapAt(0, {}, {2, 1, 4, 5, 3}));
        BrontavelProbe* m = b.m;
        EnterFirstDoor(m);
        ASSERT_TRUE(m->IsDeadEndActive());
        m->HideCaption();
        const VarnixTextArea* points = m->GetDoorRoomText();
        const VarnixTextArea* total = m->GetDeadEndTotalText();
        {
            const RecordingDrawManager& drawn = b.DrawOnce();
            EXPECT_EQ(points->GetText(), "0");
            const std::vector<const Varnix2DQuad*> text = QuadsOf(drawn, points->GetTextureName());
            const std::vector<const Varnix2DQuad*> box = QuadsOf(drawn, BonusFolder + "DeadEnd/PointsEarnedBox.png");
            ASSERT_EQ(text.size(), 1u);
            ASSERT_EQ(box.size(), 1u);
            ExpectRect(*box[0], PointsBoxRect);
            ExpectRect(*text[0], PointsTextRect);
            EXPECT_GT(text[0]->drawNumber, box[0]->drawNumber);
            EXPECT_TRUE(QuadsOf(drawn, total->GetTextureName()).empty()) << "no total before the end";
            EXPECT_TRUE(QuadsOf(drawn, m->GetPointsText()->GetTextureName()).empty()) << "not the rooms' box";
        }
        int32_t credits = 0;
        if (!emptyFirst) {
            for (int pot = 0; pot < VideoSlotBrontavel::PotCount; ++pot) {
                if (pot == m->GetEmptyPot()) continue;
                SCOPED_TRACE(pot);
                ASSERT_TRUE(m->ChoosePot(pot));
                m->FinishPotNow(pot);
                for (const VideoSlotBrontavel::Jewel& jewel : m->GetPot(pot).jewels)
                    credits += JewelCredits(jewel.number);
                const RecordingDrawManager& drawn = b.DrawOnce();
                EXPECT_EQ(points->GetText(), std::to_string(credits));
                EXPECT_EQ(QuadsOf(drawn, points->GetTextureName()).size(), 1u);
                EXPECT_TRUE(QuadsOf(drawn, total->GetTextureName()).empty());
            }
            ASSERT_EQ(credits, 2000);
        }
        ASSERT_TRUE(m->ChoosePot(m->GetEmptyPot()));
        m->FinishPotNow(m->GetEmptyPot());
        ASSERT_EQ(m->GetRoomState(), VideoSlotBrontavel::DeadEndOver);
        const std::string picture = BonusFolder + (emptyFirst ? "DeadEnd/TooBad.png" : "DeadEnd/Congratulations.png");
        // The result fades in over 500 ms, a 16-ms step a frame; the total with it.
        for (const int frames : {5, 40}) {
            SCOPED_TRACE(frames);
            b.driver.Frame(frames == 5 ? 5 : 35);
            const RecordingDrawManager& drawn = b.DrawOnce();
            EXPECT_EQ(total->GetText(), emptyFirst ? "0" : "2000");
            EXPECT_EQ(points->GetText(), total->GetText());
            const std::vector<const Varnix2DQuad*> text = QuadsOf(drawn, total->GetTextureName());
            const std::vector<const Varnix2DQuad*> result = QuadsOf(drawn, picture);
            ASSERT_EQ(text.size(), 1u);
            ASSERT_EQ(result.size(), 1u);
            ExpectRect(*result[0], From800(200.0f, 200.0f, 400.0f, 200.0f));
            ExpectRect(*text[0], DeadEndTotalRect);
            EXPECT_GT(text[0]->drawNumber, result[0]->drawNumber);
            EXPECT_NEAR(text[0]->alpha, std::min(1.0f, static_cast<float>(frames) * 16.0f / 500.0f), 1e-4f);
            EXPECT_NEAR(text[0]->alpha, result[0]->alpha, 1e-4f);
        }
    }
}

TEST(VideoSlotBrontavelDrawTest, TheTicTacToeResultShowsTheRoomPointsInItsLowerHalf) {
    // The first door leads to tic-tac-toe.
    DrawnBonus b(MapAt(0, {}, {3, 2, 4, 5, 1}));
    BrontavelProbe* m = b.m;
    EnterFirstDoor(m);
    ASSERT_EQ(m->GetCurrentRoom(), T::RoomTicTacToe);
    m->HideCaption();
    EXPECT_TRUE(QuadsOf(b.DrawOnce(), m->GetPointsText()->GetTextureName()).empty()) << "not while playing";
    // The player's line across the top row: 18..22 x the total bet of 50.
    m->SetTicTacToe({0, 0, 0, 1, 1, 2, 2, 2, 2}, 1);
    m->ShowTicTacToeResult();
    ASSERT_TRUE(m->IsResultShown());
    const int32_t points = m->GetRoomPoints();
    EXPECT_TRUE(points % 50 == 0 && points >= 900 && points <= 1100) << points;
    const RecordingDrawManager& drawn = b.DrawOnce();
    EXPECT_EQ(m->GetPointsText()->GetText(), std::to_string(points));
    const std::vector<const Varnix2DQuad*> text = QuadsOf(drawn, m->GetPointsText()->GetTextureName());
    const std::vector<const Varnix2DQuad*> result = QuadsOf(drawn, BonusFolder + "BonusCompleteWin.png");
    ASSERT_EQ(text.size(), 1u);
    ASSERT_EQ(result.size(), 1u);
    // Centred at (400, 375): the middle of the picture's lower half.
    ExpectRect(*text[0], From800(350.0f, 350.0f, 100.0f, 50.0f));
    ExpectRect(*result[0], From800(200.0f, 150.0f, 400.0f, 300.0f));
    EXPECT_GT(text[0]->drawNumber, result[0]->drawNumber);
}
