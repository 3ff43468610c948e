/*
 * Checks the pointer image: constructing a cursor makes it the current one, and destroying it
 * leaves none. Draw takes the shared mouse position, shifts it by the hot spot and hands one quad
 * to the current draw manager. The fixture's RecordingDrawManager keeps that quad, so the tests
 * can turn it back into a screen rectangle and compare positions and sizes as fractions of the
 * screen.
 */
#include "engine/MouseCursor.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixUtilities.h"
#include "support/QuadGeometry.h"

#include <gtest/gtest.h>

namespace {

constexpr float Tol = 1e-5f;

class MouseCursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        draw.AddTexture("Cursor.png", 32, 32);
        draw.AddTexture("Hand.png", 32, 32);
        draw.BeginFrame();
    }
    // The mouse position is global and outlives the fixture, so it goes back to the origin before
    // another test runs.
    void TearDown() override { SetMousePosition(0.0f, 0.0f); }

    RecordingDrawManager draw;
};

} // namespace

TEST_F(MouseCursorTest, RegistersAsTheCurrentCursorWithItsDefaults) {
    EXPECT_EQ(GetMouseCursor(), nullptr);
    {
        MouseCursor cursor;
        EXPECT_EQ(GetMouseCursor(), &cursor);
        EXPECT_EQ(cursor.GetTextureName(), "Cursor.png");
        EXPECT_TRUE(cursor.IsVisible());
        EXPECT_EQ(cursor.GetHotspot().x, 0.0f);
        EXPECT_EQ(cursor.GetHotspot().y, 0.0f);
        // Sizes are fractions of a 1024 x 768 basis: 24 pixels are 0.0234375 of the width but
        // 0.03125 of the height.
        EXPECT_FLOAT_EQ(cursor.GetSize().x, 24.0f / 1024.0f);
        EXPECT_FLOAT_EQ(cursor.GetSize().y, 24.0f / 768.0f);
    }
    EXPECT_EQ(GetMouseCursor(), nullptr);
}

TEST_F(MouseCursorTest, DrawsItsImageWithTheTopLeftAtThePointer) {
    MouseCursor cursor;
    SetMousePosition(0.25f, 0.5f);
    cursor.Draw();
    ASSERT_EQ(draw.GetQuads().size(), 1u);
    const Varnix2DQuad& quad = draw.GetQuads()[0];
    EXPECT_EQ(quad.textureName, "Cursor.png");
    EXPECT_TRUE(quad.blending);
    EXPECT_EQ(quad.renderQueueGroup, 60);
    const QuadScreenRect r = ScreenRectOf(quad);
    EXPECT_NEAR(r.x, 0.25f, Tol);
    EXPECT_NEAR(r.y, 0.5f, Tol);
    // 24 x 24 basis pixels, whatever the image's own size.
    EXPECT_NEAR(r.w * 1024.0f, 24.0f, 1e-3f);
    EXPECT_NEAR(r.h * 768.0f, 24.0f, 1e-3f);
}

TEST_F(MouseCursorTest, HotSpotOfTwelvePixelsCentresTheCursorOnThePointer) {
    MouseCursor cursor;
    // The hot spot is taken off the pointer position: the left edge lands at 0.5 - 12/1024, and
    // half the 24 pixel width brings the centre back to 0.5. The height works the same way over
    // 768.
    cursor.SetHotspot(12.0f / 1024.0f, 12.0f / 768.0f);
    SetMousePosition(0.5f, 0.5f);
    cursor.Draw();
    ASSERT_EQ(draw.GetQuads().size(), 1u);
    const QuadScreenRect r = ScreenRectOf(draw.GetQuads()[0]);
    EXPECT_NEAR(r.CentreX(), 0.5f, Tol);
    EXPECT_NEAR(r.CentreY(), 0.5f, Tol);
}

TEST_F(MouseCursorTest, HiddenCursorDrawsNothingAndResetRestoresTheDefaults) {
    MouseCursor cursor;
    cursor.SetVisible(false);
    cursor.Draw();
    EXPECT_TRUE(draw.GetQuads().empty());

    cursor.SetTexture("Hand.png");
    cursor.SetSize(0.1f, 0.2f);
    cursor.SetHotspot(0.01f, 0.02f);
    cursor.SetVisible(true);
    cursor.Draw();
    ASSERT_EQ(draw.GetQuads().size(), 1u);
    EXPECT_EQ(draw.GetQuads()[0].textureName, "Hand.png");
    EXPECT_NEAR(ScreenRectOf(draw.GetQuads()[0]).w, 0.1f, Tol);

    // Hidden again first, so that Reset is seen to restore visibility along with the image, hot
    // spot and size.
    cursor.SetVisible(false);
    cursor.Reset();
    EXPECT_TRUE(cursor.IsVisible());
    EXPECT_EQ(cursor.GetTextureName(), "Cursor.png");
    EXPECT_EQ(cursor.GetHotspot().x, 0.0f);
    EXPECT_FLOAT_EQ(cursor.GetSize().y, 24.0f / 768.0f);
}

TEST_F(MouseCursorTest, WithoutADrawManagerDrawingIsHarmless) {
    MouseCursor cursor;
    {
        RecordingDrawManager* other = new RecordingDrawManager();
        delete other; // leaves no current manager
    }
    // The fixture's own manager is still alive here but no longer current, so Draw has to cope
    // with a null manager. The test passes if the call simply returns.
    ASSERT_EQ(GetVarnix2DDrawManager(), nullptr);
    cursor.Draw();
}
