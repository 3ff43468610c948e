// What the draw manager tells about a frame's picture: the digest of its draw list and whether
// texture pixels changed.
#include "engine/RecordingDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixRandom.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

class Varnix2DDrawManagerChangesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::SetTestClock(10000);
        SeedRandom(99);
        draw.AddTexture("bg", 1024, 768);
        draw.AddTexture("button", 100, 40);
        draw.AddTexture("cursor", 32, 32);
        ASSERT_TRUE(draw.CreateTexture("text", "General", 64, 16, VarnixTextureUsageDynamic, true));
    }
    void TearDown() override { Platform::ClearTestClock(); }

    // The lobby-like frame: background, a button, a text, the cursor (unless left out).
    void DrawScene(float cursorX, bool withCursor = true) {
        draw.BeginFrame();
        draw.DrawImageRect("bg", 0.0f, 0.0f, 1.0f, 1.0f);
        draw.DrawImage("button", 0.5f, 0.5f);
        draw.DrawImage("text", 0.5f, 0.6f);
        if (withCursor) draw.DrawImage("cursor", cursorX, 0.3f);
    }

    // Writes every pixel of the text texture with one byte value.
    void WriteText(uint8_t value) {
        VarnixPixelBox box;
        ASSERT_TRUE(draw.LockTexture("text", box));
        for (int y = 0; y < box.height; ++y)
            std::memset(box.Row(y), value, static_cast<size_t>(box.width) * static_cast<size_t>(box.bytesPerPixel));
        draw.UnlockTexture("text");
    }

    void WriteTextRegion(int x, int y, int w, int h, uint8_t value) {
        VarnixPixelBox box;
        ASSERT_TRUE(draw.LockTexture("text", x, y, w, h, box));
        for (int row = 0; row < box.height; ++row)
            std::memset(box.Row(row), value, static_cast<size_t>(box.width) * static_cast<size_t>(box.bytesPerPixel));
        draw.UnlockTexture("text");
    }

    RecordingDrawManager draw;
};

} // namespace

TEST_F(Varnix2DDrawManagerChangesTest, TheSameDrawsGiveTheSameDigest) {
    DrawScene(0.25f);
    const uint64_t first = draw.GetDrawListDigest();
    DrawScene(0.25f);
    EXPECT_EQ(draw.GetDrawListDigest(), first);
}

TEST_F(Varnix2DDrawManagerChangesTest, EveryVisibleDifferenceChangesTheDigest) {
    DrawScene(0.25f);
    const uint64_t still = draw.GetDrawListDigest();
    struct Change {
        const char* what;
        std::function<void()> frame;
    };
    Varnix2DDrawOptions faded;
    faded.alpha = 0.5f;
    Varnix2DDrawOptions flipped;
    flipped.flipHorizontal = true;
    Varnix2DDrawOptions replacing;
    replacing.blending = 0;
    const std::vector<Change> changes = {
        {"the cursor moved", [&] { DrawScene(0.26f); }},
        {"nothing drawn",
         [&] {
             draw.BeginFrame();
         }},
        {"one more quad",
         [&] {
             DrawScene(0.25f);
             draw.DrawImage("button", 0.1f, 0.1f);
         }},
        {"another texture at the same place",
         [&] {
             draw.BeginFrame();
             draw.DrawImageRect("bg", 0.0f, 0.0f, 1.0f, 1.0f);
             draw.DrawImage("cursor", 0.5f, 0.5f);
             draw.DrawImage("text", 0.5f, 0.6f);
             draw.DrawImage("cursor", 0.25f, 0.3f);
         }},
        {"two quads in the other order",
         [&] {
             draw.BeginFrame();
             draw.DrawImageRect("bg", 0.0f, 0.0f, 1.0f, 1.0f);
             draw.DrawImage("text", 0.5f, 0.6f);
             draw.DrawImage("button", 0.5f, 0.5f);
             draw.DrawImage("cursor", 0.25f, 0.3f);
         }},
        {"faded",
         [&] {
             draw.BeginFrame();
             draw.DrawImageRect("bg", 0.0f, 0.0f, 1.0f, 1.0f);
             draw.DrawImage("button", 0.5f, 0.5f, &faded);
             draw.DrawImage("text", 0.5f, 0.6f);
             draw.DrawImage("cursor", 0.25f, 0.3f);
         }},
        {"mirrored",
         [&] {
             draw.BeginFrame();
             draw.DrawImageRect("bg", 0.0f, 0.0f, 1.0f, 1.0f);
             draw.DrawImage("button", 0.5f, 0.5f, &flipped);
             draw.DrawImage("text", 0.5f, 0.6f);
             draw.DrawImage("cursor", 0.25f, 0.3f);
         }},
        {"not blended",
         [&] {
             draw.BeginFrame();
             draw.DrawImageRect("bg", 0.0f, 0.0f, 1.0f, 1.0f);
             draw.DrawImage("button", 0.5f, 0.5f, &replacing);
             draw.DrawImage("text", 0.5f, 0.6f);
             draw.DrawImage("cursor", 0.25f, 0.3f);
         }},
        {"another render queue",
         [&] {
             draw.BeginFrame();
             draw.DrawImageRect("bg", 0.0f, 0.0f, 1.0f, 1.0f);
             draw.DrawImage("button", 0.5f, 0.5f, nullptr, 70);
             draw.DrawImage("text", 0.5f, 0.6f);
             draw.DrawImage("cursor", 0.25f, 0.3f);
         }},
        {"another part of the texture",
         [&] {
             draw.BeginFrame();
             draw.DrawImageRegion("bg", 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.5f, 1.0f);
             draw.DrawImage("button", 0.5f, 0.5f);
             draw.DrawImage("text", 0.5f, 0.6f);
             draw.DrawImage("cursor", 0.25f, 0.3f);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.frame();
        EXPECT_NE(draw.GetDrawListDigest(), still);
    }
}

// The quads are drawn with their alpha a 255th at a time: a fade's steps between two of them
// change no pixel, a step of a 255th does.
TEST_F(Varnix2DDrawManagerChangesTest, OnlyAnAlphaChangeThatShowsChangesTheDigest) {
    auto digestAt = [&](float alpha) {
        Varnix2DDrawOptions options;
        options.alpha = alpha;
        draw.BeginFrame();
        draw.DrawImageRect("bg", 0.0f, 0.0f, 1.0f, 1.0f);
        draw.DrawImage("button", 0.5f, 0.5f, &options);
        return draw.GetDrawListDigest();
    };
    const uint64_t half = digestAt(128.0f / 255.0f);
    EXPECT_EQ(digestAt(128.4f / 255.0f), half);
    EXPECT_EQ(digestAt(127.6f / 255.0f), half);
    EXPECT_NE(digestAt(129.0f / 255.0f), half);
    EXPECT_NE(digestAt(127.0f / 255.0f), half);
    EXPECT_EQ(digestAt(1.5f), digestAt(1.0f)); // above 1 counts as 1
    EXPECT_NE(digestAt(0.0f), digestAt(1.0f / 255.0f));
}

TEST_F(Varnix2DDrawManagerChangesTest, TheScreenShakeChangesTheDigest) {
    DrawScene(0.25f);
    const uint64_t still = draw.GetDrawListDigest();
    draw.StartScreenShake(500, 0.01f);
    DrawScene(0.25f);
    EXPECT_NE(draw.GetDrawListDigest(), still);
}

TEST_F(Varnix2DDrawManagerChangesTest, RewritingTheSamePixelsIsNoChange) {
    WriteText(7);
    draw.ClearTextureChanges();
    for (int frame = 0; frame < 3; ++frame) {
        WriteText(7); // a text area drawing the same text every frame
        EXPECT_FALSE(draw.TexturesChanged()) << frame;
    }
    WriteText(8);
    EXPECT_TRUE(draw.TexturesChanged());
}

TEST_F(Varnix2DDrawManagerChangesTest, WhatChangesTexturePixels) {
    struct Change {
        const char* what;
        std::function<void()> change;
        bool changed;
    };
    const std::vector<Change> changes = {
        {"the same pixels again", [&] { WriteText(7); }, false},
        {"other pixels", [&] { WriteText(9); }, true},
        {"filled with the colour it has", [&] { draw.FillTextureColour("text", 7, 7, 7, nullptr); }, false},
        {"filled with another colour", [&] { draw.FillTextureColour("text", 1, 2, 3, nullptr); }, true},
        {"cleared", [&] { draw.ClearTexture("text"); }, true},
        {"created anew", [&] { draw.CreateTexture("text", "General", 64, 16, VarnixTextureUsageDynamic, true); },
         true},
        {"unloaded", [&] { draw.UnloadTexture("text"); }, true},
        {"another texture made", [&] { draw.CreateTexture("other", "General", 8, 8, VarnixTextureUsageDynamic, true); },
         true},
        {"a region rewritten with the same pixels", [&] { WriteTextRegion(0, 0, 64, 16, 7); }, false},
        {"a smaller region written with the same pixels", [&] { WriteTextRegion(4, 4, 8, 8, 7); }, false},
        {"a smaller region written with other pixels", [&] { WriteTextRegion(4, 4, 8, 8, 6); }, true},
        {"changed and changed back", [&] { WriteText(1); WriteText(7); }, false},
        {"cleared and written again as before",
         [&] {
             draw.ClearTexture("text");
             WriteText(7);
         },
         false},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        draw.UnloadTexture("other");
        if (!draw.IsTextureLoaded("text")) {
            ASSERT_TRUE(draw.CreateTexture("text", "General", 64, 16, VarnixTextureUsageDynamic, true));
        }
        WriteText(7);
        draw.ClearTextureChanges();
        change.change();
        EXPECT_EQ(draw.TexturesChanged(), change.changed);
    }
}

TEST_F(Varnix2DDrawManagerChangesTest, ATextClearedAndDrawnAgainEveryFrameIsNoChange) {
    auto drawText = [&] {
        draw.ClearTexture("text");
        WriteTextRegion(0, 0, 40, 12, 200); // the text's part of the texture
    };
    drawText();
    draw.ClearTextureChanges(); // that frame was drawn
    for (int frame = 0; frame < 3; ++frame) {
        drawText();
        EXPECT_FALSE(draw.TexturesChanged()) << frame;
    }
}

TEST_F(Varnix2DDrawManagerChangesTest, ChangesCountFromTheLastDrawnFrame) {
    WriteText(7);
    draw.ClearTextureChanges(); // drawn showing 7
    WriteText(8);
    EXPECT_TRUE(draw.TexturesChanged());
    draw.ClearTextureChanges(); // drawn showing 8
    WriteText(8);
    EXPECT_FALSE(draw.TexturesChanged());
    WriteText(7); // what an older frame showed, not the last one drawn
    EXPECT_TRUE(draw.TexturesChanged());
}

TEST_F(Varnix2DDrawManagerChangesTest, AChangeMarkedFromOutsideStaysUntilCleared) {
    WriteText(7);
    draw.ClearTextureChanges();
    draw.MarkTexturesChanged();
    WriteText(7);
    EXPECT_TRUE(draw.TexturesChanged());
    draw.ClearTextureChanges();
    WriteText(7);
    EXPECT_FALSE(draw.TexturesChanged());
}

TEST_F(Varnix2DDrawManagerChangesTest, ARegionWrittenOverByAnotherIsNotTakenAsUnchanged) {
    WriteTextRegion(0, 0, 32, 16, 7);
    WriteTextRegion(16, 0, 32, 16, 9); // covers half of the first region
    draw.ClearTextureChanges();
    WriteTextRegion(0, 0, 32, 16, 7); // the first region's old pixels: half of them are new again
    EXPECT_TRUE(draw.TexturesChanged());
}

TEST_F(Varnix2DDrawManagerChangesTest, LoadingATextureIsAChange) {
    draw.AddImageFile("late.png", 16, 16);
    draw.ClearTextureChanges();
    draw.BeginFrame();
    draw.DrawImage("late.png", 0.5f, 0.5f); // loads it; shows from the next frame
    EXPECT_TRUE(draw.TexturesChanged());
}

// Where a frame differs from the last one drawn, for drawing only that part of the window again.
TEST_F(Varnix2DDrawManagerChangesTest, TheChangedAreaIsWhereTheFrameDiffersFromTheLastDrawnOne) {
    // Boxes in device units (x and y from -1 to 1, y up) of the scene's quads on a 1024 x 768 basis.
    struct Box {
        float minX, minY, maxX, maxY;
    };
    const Box cursorAtQuarter{-0.53125f, 0.4f - 32.0f / 768.0f, -0.46875f, 0.4f + 32.0f / 768.0f};
    const Box cursorAtThreeQuarters{0.46875f, 0.4f - 32.0f / 768.0f, 0.53125f, 0.4f + 32.0f / 768.0f};
    const Box text{-0.0625f, -0.2f - 16.0f / 768.0f, 0.0625f, -0.2f + 16.0f / 768.0f};
    struct Case {
        const char* what;
        std::function<void()> frame; // draws the next frame
        bool placed;
        bool empty;
        Box box; // with `placed` and not `empty`
    };
    const std::vector<Case> cases = {
        {"nothing changed", [&] { DrawScene(0.25f); }, true, true, {}},
        {"the cursor moved: where it was and where it is",
         [&] { DrawScene(0.75f); },
         true,
         false,
         {cursorAtQuarter.minX, cursorAtQuarter.minY, cursorAtThreeQuarters.maxX, cursorAtThreeQuarters.maxY}},
        {"the text's pixels changed: the text's quad",
         [&] {
             WriteText(9);
             DrawScene(0.25f);
         },
         true,
         false,
         text},
        {"the text written again as it was",
         [&] {
             WriteText(7);
             DrawScene(0.25f);
         },
         true,
         true,
         {}},
        {"a texture no quad draws was made and written",
         [&] {
             ASSERT_TRUE(draw.CreateTexture("other", "General", 8, 8, VarnixTextureUsageDynamic, true));
             VarnixPixelBox box;
             ASSERT_TRUE(draw.LockTexture("other", box));
             std::memset(box.Row(0), 3, static_cast<size_t>(box.width) * static_cast<size_t>(box.bytesPerPixel));
             draw.UnlockTexture("other");
             DrawScene(0.25f);
         },
         true,
         true,
         {}},
        {"a quad fewer: where it was", [&] { DrawScene(0.25f, false); }, true, false, cursorAtQuarter},
        {"a quad more between the others: where it is",
         [&] {
             draw.BeginFrame();
             draw.DrawImageRect("bg", 0.0f, 0.0f, 1.0f, 1.0f);
             draw.DrawImage("button", 0.5f, 0.5f);
             draw.DrawImage("cursor", 0.75f, 0.3f); // the one more
             draw.DrawImage("text", 0.5f, 0.6f);
             draw.DrawImage("cursor", 0.25f, 0.3f);
         },
         true, false, cursorAtThreeQuarters},
        {"the first quad gone: all it covered",
         [&] {
             draw.BeginFrame();
             draw.DrawImage("button", 0.5f, 0.5f);
             draw.DrawImage("text", 0.5f, 0.6f);
             draw.DrawImage("cursor", 0.25f, 0.3f);
         },
         true,
         false,
         {-1.0f, -1.0f, 1.0f, 1.0f}},
        {"a quad more and the text's pixels changed: both",
         [&] {
             WriteText(9);
             DrawScene(0.25f);
             draw.DrawImage("cursor", 0.75f, 0.3f);
         },
         true,
         false,
         {text.minX, text.minY, cursorAtThreeQuarters.maxX, cursorAtThreeQuarters.maxY}},
        {"a texture changed by ways the manager does not see",
         [&] {
             draw.MarkTexturesChanged();
             DrawScene(0.25f);
         },
         false,
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        draw.UnloadTexture("other");
        WriteText(7);
        DrawScene(0.25f);
        draw.NoteFrameDrawn();
        c.frame();
        Varnix2DDrawManager::DeviceBox area;
        ASSERT_EQ(draw.ChangedArea(area), c.placed);
        if (!c.placed) continue;
        ASSERT_EQ(area.empty, c.empty);
        if (c.empty) continue;
        EXPECT_NEAR(area.minX, c.box.minX, 1e-4f);
        EXPECT_NEAR(area.minY, c.box.minY, 1e-4f);
        EXPECT_NEAR(area.maxX, c.box.maxX, 1e-4f);
        EXPECT_NEAR(area.maxY, c.box.maxY, 1e-4f);
    }
}

// Changes apart from each other are told apart, a box for each quad that changed.
TEST_F(Varnix2DDrawManagerChangesTest, EachChangedQuadHasABoxOfItsOwn) {
    WriteText(7);
    DrawScene(0.25f);
    draw.NoteFrameDrawn();
    WriteText(9);
    DrawScene(0.75f);
    std::vector<Varnix2DDrawManager::DeviceBox> areas;
    ASSERT_TRUE(draw.ChangedAreas(areas));
    // The text's quad (its pixels), then the cursor where it was and where it is.
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_NEAR(areas[0].minX, -0.0625f, 1e-4f);
    EXPECT_NEAR(areas[0].maxX, 0.0625f, 1e-4f);
    EXPECT_NEAR(areas[1].minX, -0.53125f, 1e-4f);
    EXPECT_NEAR(areas[1].maxX, -0.46875f, 1e-4f);
    EXPECT_NEAR(areas[2].minX, 0.46875f, 1e-4f);
    EXPECT_NEAR(areas[2].maxX, 0.53125f, 1e-4f);
    for (const Varnix2DDrawManager::DeviceBox& box : areas)
        EXPECT_FALSE(box.empty);
    // Nothing changed: no box.
    draw.NoteFrameDrawn();
    WriteText(9);
    DrawScene(0.75f);
    ASSERT_TRUE(draw.ChangedAreas(areas));
    EXPECT_TRUE(areas.empty());
}

TEST_F(Varnix2DDrawManagerChangesTest, NoChangedAreaBeforeAFrameWasDrawnAndChangesCountFromTheLastOne) {
    DrawScene(0.25f);
    Varnix2DDrawManager::DeviceBox area;
    EXPECT_FALSE(draw.ChangedArea(area));

    WriteText(7);
    DrawScene(0.25f);
    draw.NoteFrameDrawn();
    WriteText(8);
    DrawScene(0.25f);
    ASSERT_TRUE(draw.ChangedArea(area));
    EXPECT_FALSE(area.empty);
    draw.NoteFrameDrawn(); // showing 8
    WriteText(8);
    DrawScene(0.25f);
    ASSERT_TRUE(draw.ChangedArea(area));
    EXPECT_TRUE(area.empty);
}

// With the watch off (a machine driven without a window), nothing is kept of the written pixels:
// every write is a change that cannot be placed, even the same pixels again; switched on again,
// the watch starts from nothing known and tells changes apart once more.
TEST_F(Varnix2DDrawManagerChangesTest, WithoutThePixelWatchEveryWriteIsAChangeThatCannotBePlaced) {
    Varnix2DDrawManager::DeviceBox area;
    WriteText(7);
    DrawScene(0.25f);
    draw.NoteFrameDrawn();
    draw.WatchPixels(false);
    DrawScene(0.25f);
    EXPECT_FALSE(draw.ChangedArea(area)) << "switching the watch off is a change";
    draw.NoteFrameDrawn();
    WriteText(7);
    EXPECT_TRUE(draw.TexturesChanged());
    DrawScene(0.25f);
    EXPECT_FALSE(draw.ChangedArea(area));

    draw.WatchPixels(true);
    WriteText(7);
    DrawScene(0.25f);
    draw.NoteFrameDrawn();
    WriteText(7);
    EXPECT_FALSE(draw.TexturesChanged());
    DrawScene(0.25f);
    ASSERT_TRUE(draw.ChangedArea(area));
    EXPECT_TRUE(area.empty);
}

// A texture made here and drawn upright: only the part of its quad that shows the changed texels
// (a texel more on every side, for filtering) is a change; the rest of the quad shows what it did.
namespace {

// The text texture (64 x 16) centred on (0.5, 0.6): in device units it spans x -0.0625 to 0.0625
// and y from -0.2 - 16/768 (its bottom) to -0.2 + 16/768 (its top row, texel row 0).
constexpr float TexelX = 0.125f / 64.0f;
constexpr float TexelY = (32.0f / 768.0f) / 16.0f;
constexpr float TextLeft = -0.0625f;
constexpr float TextTop = -0.2f + 16.0f / 768.0f;
constexpr float TextBottom = -0.2f - 16.0f / 768.0f;

} // namespace

TEST_F(Varnix2DDrawManagerChangesTest, OnlyThePartOfAQuadThatShowsTheChangedTexelsIsAChange) {
    WriteText(7);
    DrawScene(0.25f);
    draw.NoteFrameDrawn();
    // Texels 8 to 15 of rows 4 to 7.
    WriteTextRegion(8, 4, 8, 4, 9);
    DrawScene(0.25f);
    std::vector<Varnix2DDrawManager::DeviceBox> areas;
    ASSERT_TRUE(draw.ChangedAreas(areas));
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_NEAR(areas[0].minX, TextLeft + 7.0f * TexelX, 1e-5f);
    EXPECT_NEAR(areas[0].maxX, TextLeft + 17.0f * TexelX, 1e-5f);
    EXPECT_NEAR(areas[0].maxY, TextTop - 3.0f * TexelY, 1e-5f);
    EXPECT_NEAR(areas[0].minY, TextTop - 9.0f * TexelY, 1e-5f);

    // Rewritten with what the rest held, nothing more changes; a texel of the same row changed
    // further right widens the part, and the part never reaches past the quad's own edges.
    draw.NoteFrameDrawn();
    WriteTextRegion(0, 0, 64, 4, 7);
    WriteTextRegion(63, 15, 1, 1, 5);
    DrawScene(0.25f);
    ASSERT_TRUE(draw.ChangedAreas(areas));
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_NEAR(areas[0].minX, TextLeft + 62.0f * TexelX, 1e-5f);
    EXPECT_NEAR(areas[0].maxX, TextLeft + 64.0f * TexelX, 1e-5f);
    EXPECT_NEAR(areas[0].maxY, TextTop - 14.0f * TexelY, 1e-5f);
    EXPECT_NEAR(areas[0].minY, TextBottom, 1e-5f);
}

TEST_F(Varnix2DDrawManagerChangesTest, TheChangedTexelsCountFromTheLastDrawnFrameAndGatherTillTheNext) {
    WriteText(7);
    DrawScene(0.25f);
    draw.NoteFrameDrawn();
    WriteTextRegion(2, 2, 1, 1, 9);
    WriteTextRegion(40, 10, 1, 1, 9);
    DrawScene(0.25f);
    Varnix2DDrawManager::DeviceBox area;
    ASSERT_TRUE(draw.ChangedArea(area));
    EXPECT_NEAR(area.minX, TextLeft + 1.0f * TexelX, 1e-5f);
    EXPECT_NEAR(area.maxX, TextLeft + 42.0f * TexelX, 1e-5f);
    EXPECT_NEAR(area.maxY, TextTop - 1.0f * TexelY, 1e-5f);
    EXPECT_NEAR(area.minY, TextTop - 12.0f * TexelY, 1e-5f);

    // Changed and changed back before the next drawn frame: no change at all.
    draw.NoteFrameDrawn();
    WriteTextRegion(20, 5, 1, 1, 1);
    WriteTextRegion(20, 5, 1, 1, 7);
    DrawScene(0.25f);
    EXPECT_FALSE(draw.TexturesChanged());
    ASSERT_TRUE(draw.ChangedArea(area));
    EXPECT_TRUE(area.empty);

    // Only what changed after the next drawn frame.
    draw.NoteFrameDrawn();
    WriteTextRegion(30, 8, 1, 1, 3);
    DrawScene(0.25f);
    ASSERT_TRUE(draw.ChangedArea(area));
    EXPECT_NEAR(area.minX, TextLeft + 29.0f * TexelX, 1e-5f);
    EXPECT_NEAR(area.maxX, TextLeft + 32.0f * TexelX, 1e-5f);
}

TEST_F(Varnix2DDrawManagerChangesTest, AMirroredQuadShowsTheChangedTexelsOnItsOtherSide) {
    Varnix2DDrawOptions mirrored;
    mirrored.flipHorizontal = true;
    mirrored.flipVertical = true;
    auto frame = [&] {
        draw.BeginFrame();
        draw.DrawImageRect("bg", 0.0f, 0.0f, 1.0f, 1.0f);
        draw.DrawImage("text", 0.5f, 0.6f, &mirrored);
    };
    WriteText(7);
    frame();
    draw.NoteFrameDrawn();
    WriteTextRegion(0, 0, 2, 2, 9); // the texture's top left corner: the quad's bottom right
    frame();
    Varnix2DDrawManager::DeviceBox area;
    ASSERT_TRUE(draw.ChangedArea(area));
    EXPECT_NEAR(area.minX, TextLeft + 61.0f * TexelX, 1e-5f);
    EXPECT_NEAR(area.maxX, TextLeft + 64.0f * TexelX, 1e-5f);
    EXPECT_NEAR(area.minY, TextBottom, 1e-5f);
    EXPECT_NEAR(area.maxY, TextBottom + 3.0f * TexelY, 1e-5f);
}

TEST_F(Varnix2DDrawManagerChangesTest, AQuadThatShowsNoneOfTheChangedTexelsIsNoChange) {
    // Only the texture's left half is drawn (a clipped draw).
    auto frame = [&] {
        draw.BeginFrame();
        draw.DrawImageRect("bg", 0.0f, 0.0f, 1.0f, 1.0f);
        draw.DrawImageClipped("text", 0.4f, 0.5f, 64.0f / 1024.0f, 16.0f / 768.0f, 0.4f, 0.5f, 32.0f / 1024.0f,
                              16.0f / 768.0f);
    };
    WriteText(7);
    frame();
    draw.NoteFrameDrawn();
    WriteTextRegion(48, 0, 16, 16, 9); // the right quarter, two texels and more from the drawn half
    frame();
    Varnix2DDrawManager::DeviceBox area;
    ASSERT_TRUE(draw.ChangedArea(area));
    EXPECT_TRUE(area.empty);
    // A texel just past the drawn half still shows through the filtering at its edge.
    draw.NoteFrameDrawn();
    WriteTextRegion(32, 3, 1, 1, 2);
    frame();
    ASSERT_TRUE(draw.ChangedArea(area));
    ASSERT_FALSE(area.empty);
    const float quadRight = 2.0f * (0.4f + 32.0f / 1024.0f) - 1.0f;
    EXPECT_NEAR(area.maxX, quadRight, 1e-5f);
    EXPECT_NEAR(area.minX, quadRight - TexelX, 1e-5f);
}

TEST_F(Varnix2DDrawManagerChangesTest, ATurnedQuadOrATextureNotMadeHereIsAChangeAllOver) {
    Varnix2DDrawOptions turned;
    turned.rotationZ = 30.0f;
    WriteText(7);
    draw.BeginFrame();
    draw.DrawImage("text", 0.5f, 0.6f, &turned);
    const Varnix2DQuad quad = draw.GetQuads().back();
    draw.NoteFrameDrawn();
    WriteTextRegion(8, 4, 2, 2, 9);
    draw.BeginFrame();
    draw.DrawImage("text", 0.5f, 0.6f, &turned);
    Varnix2DDrawManager::DeviceBox area;
    ASSERT_TRUE(draw.ChangedArea(area));
    float minX = quad.positions[0][0], maxX = minX;
    for (const auto& corner : quad.positions) {
        minX = std::min(minX, corner[0]);
        maxX = std::max(maxX, corner[0]);
    }
    EXPECT_NEAR(area.minX, minX, 1e-5f);
    EXPECT_NEAR(area.maxX, maxX, 1e-5f);

    // A texture loaded by other ways (it may carry mipmaps) written in one corner: the whole quad.
    VarnixPixelBox box;
    ASSERT_TRUE(draw.LockTexture("button", box));
    std::memset(box.Row(0), 1, static_cast<size_t>(box.width) * static_cast<size_t>(box.bytesPerPixel));
    draw.UnlockTexture("button");
    DrawScene(0.25f);
    draw.NoteFrameDrawn();
    ASSERT_TRUE(draw.LockTexture("button", 0, 0, 2, 2, box));
    std::memset(box.Row(0), 2, 2u * static_cast<size_t>(box.bytesPerPixel));
    draw.UnlockTexture("button");
    DrawScene(0.25f);
    ASSERT_TRUE(draw.ChangedArea(area));
    EXPECT_NEAR(area.minX, -50.0f / 512.0f, 1e-5f);
    EXPECT_NEAR(area.maxX, 50.0f / 512.0f, 1e-5f);
    EXPECT_NEAR(area.minY, -20.0f / 384.0f, 1e-5f);
    EXPECT_NEAR(area.maxY, 20.0f / 384.0f, 1e-5f);
}
