// Which quads may be filled the cheap way: replacing instead of blending, the nearest texel
// instead of a filtered one. Quads come from the draw manager's own geometry, as the game draws.
#include "engine/RecordingDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/Varnix2DQuadFill.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct ReplaceCase {
    bool blending;
    bool textureHasAlpha;
    int alphaByte;
    bool replaces;
};

TEST(Varnix2DQuadFillTest, OnlyAnImageWithoutAlphaAtFullAlphaStopsBlending) {
    const ReplaceCase cases[] = {
        {false, true, 255, true},  // asked not to blend
        {false, true, 10, true},   // asked not to blend, whatever its alpha
        {true, false, 255, true},  // an image without alpha, fully opaque: the same pixels either way
        {true, false, 254, false}, // faded: what lies below shows through
        {true, false, 0, false},
        {true, true, 255, false}, // its own alpha lets what lies below show
    };
    for (const ReplaceCase& c : cases)
        EXPECT_EQ(Varnix2DQuadFill::Replaces(c.blending, c.textureHasAlpha, c.alphaByte), c.replaces)
            << "blending " << c.blending << ", alpha channel " << c.textureHasAlpha << ", alpha " << c.alphaByte;
}

struct MappingCase {
    const char* what;
    std::function<void(Varnix2DDrawManager&)> draw; // one draw of the texture "img"
    int viewportWidth;
    int viewportHeight;
    bool oneToOne;
};

class Varnix2DQuadFillMappingTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::SetTestClock(5000); }
    void TearDown() override { Platform::ClearTestClock(); }
};

TEST_F(Varnix2DQuadFillMappingTest, NearestTexelOnlyWhereEachTexelLandsOnOnePixel) {
    constexpr float W = 1024.0f;
    constexpr float H = 768.0f;
    Varnix2DDrawOptions mirrored;
    mirrored.flipHorizontal = 1;
    const MappingCase cases[] = {
        {"whole screen image", [](Varnix2DDrawManager& d) { d.DrawImageRect("screen", 0.0f, 0.0f, 1.0f, 1.0f); },
         1024, 768, true},
        {"centred at its own size on whole pixels",
         [](Varnix2DDrawManager& d) { d.DrawImage("img", 512.0f / W, 384.0f / H); }, 1024, 768, true},
        {"centred half a pixel off", [](Varnix2DDrawManager& d) { d.DrawImage("img", 512.5f / W, 384.0f / H); }, 1024,
         768, false},
        {"odd-sized image centred on a pixel edge",
         [](Varnix2DDrawManager& d) { d.DrawImage("odd", 512.0f / W, 384.0f / H); }, 1024, 768, false},
        {"odd-sized image centred on a pixel centre",
         [](Varnix2DDrawManager& d) { d.DrawImage("odd", 512.5f / W, 384.5f / H); }, 1024, 768, true},
        {"stretched to twice its width",
         [](Varnix2DDrawManager& d) { d.DrawImageRect("img", 100.0f / W, 100.0f / H, 200.0f / W, 50.0f / H); }, 1024,
         768, false},
        {"its top half at its own size",
         [](Varnix2DDrawManager& d) {
             d.DrawImageRegion("img", 100.0f / W, 100.0f / H, 100.0f / W, 25.0f / H, 0.0f, 0.0f, 1.0f, 0.5f);
         },
         1024, 768, true},
        {"a window larger than the screen basis (the image is scaled up)",
         [](Varnix2DDrawManager& d) { d.DrawImage("img", 512.0f / W, 384.0f / H); }, 1280, 960, false},
        {"mirrored at its own size",
         [&mirrored](Varnix2DDrawManager& d) { d.DrawImage("img", 512.0f / W, 384.0f / H, &mirrored); }, 1024, 768,
         true},
    };
    for (const MappingCase& c : cases) {
        RecordingDrawManager draw;
        draw.AddTexture("screen", 1024, 768);
        draw.AddTexture("img", 100, 50);
        draw.AddTexture("odd", 101, 51);
        draw.BeginFrame();
        c.draw(draw);
        ASSERT_EQ(draw.GetQuads().size(), 1u) << c.what;
        const Varnix2DQuad& quad = draw.GetQuads()[0];
        const int tw = static_cast<int>(draw.GetTextureWidth(quad.textureName));
        const int th = static_cast<int>(draw.GetTextureHeight(quad.textureName));
        EXPECT_EQ(Varnix2DQuadFill::MapsTexelsToPixels(quad, tw, th, c.viewportWidth, c.viewportHeight), c.oneToOne)
            << c.what;
    }
}

TEST(Varnix2DQuadFillTest, ATurnedQuadIsNeverOneToOne) {
    Varnix2DQuad quad;
    // A 100 x 100 pixel square on whole pixels (512..612 across, 384..484 up), its 100 x 100
    // texture turned a quarter: the texture runs up the screen.
    const float l = 0.0f, r = 200.0f / 1024.0f, b = 0.0f, t = 200.0f / 768.0f;
    const float corners[4][2] = {{l, b}, {r, b}, {r, t}, {l, t}};
    const float uvs[4][2] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    for (int i = 0; i < 4; ++i) {
        quad.positions[i][0] = corners[i][0];
        quad.positions[i][1] = corners[i][1];
        quad.uvs[i][0] = uvs[i][0];
        quad.uvs[i][1] = uvs[i][1];
    }
    EXPECT_FALSE(Varnix2DQuadFill::MapsTexelsToPixels(quad, 100, 100, 1024, 768));
    // Unturned, the same square is one to one.
    const float upright[4][2] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
    for (int i = 0; i < 4; ++i) {
        quad.uvs[i][0] = upright[i][0];
        quad.uvs[i][1] = upright[i][1];
    }
    EXPECT_TRUE(Varnix2DQuadFill::MapsTexelsToPixels(quad, 100, 100, 1024, 768));
}

} // namespace
