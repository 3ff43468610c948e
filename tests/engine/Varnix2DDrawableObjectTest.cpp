/*
 * Checks how a drawable image loads, draws, fills and releases its texture, by way of a draw
 * manager that records the quads it is given. The fixture puts two image files into the manager; a
 * test then loads one by name, opens a frame, draws, and reads back the recorded quad's screen
 * rectangle, texture coordinates and alpha. The drawables are never handed the manager, yet their
 * work turns up in it, so it has to exist before they are used. BeginFrame starts a fresh list of
 * quads, so a count covers one frame.
 */
#include "engine/Varnix2DDrawableObject.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixImage.h"
#include "support/QuadGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float Tol = 1e-5f;

class Varnix2DDrawableObjectTest : public ::testing::Test {
protected:
    // The expected numbers below rest on these sizes: the card covers 100 / 800 = 0.125 of the
    // screen's width, and the strip's two halves meet at pixel 100.
    void SetUp() override {
        draw.AddImageFile("Card.png", 100, 100);
        draw.AddImageFile("Strip.png", 200, 100);
    }

    // Writes one pixel straight into the texture, so a test can see whether a fill ran.
    void Poke(const std::string& name, uint8_t value) {
        VarnixPixelBox box;
        // A failed ASSERT leaves this helper but not the calling test; here it keeps the writes
        // below from using a box that was never filled in.
        ASSERT_TRUE(draw.LockTexture(name, box));
        // The three bytes get the same value, so the order of the colour channels does not matter.
        box.Row(0)[0] = value;
        box.Row(0)[1] = value;
        box.Row(0)[2] = value;
        draw.UnlockTexture(name);
    }

    RecordingDrawManager draw;
};

} // namespace

TEST_F(Varnix2DDrawableObjectTest, LoadsIntoTheGameImageGroupAndDrawsInThe800By600Space) {
    Varnix2DDrawableObject card;
    card.LoadTexture("Card.png");
    EXPECT_EQ(draw.GetTextureGroup("Card.png"), "General");
    EXPECT_EQ(card.GetWidth(), 100);
    EXPECT_EQ(card.GetHeight(), 100);

    draw.BeginFrame();
    // The position is in 800 x 600 units: 80 / 800 and 60 / 600 both put the corner at 0.1 of the
    // screen.
    card.Draw(80, 60);
    ASSERT_EQ(draw.GetQuads().size(), 1u);
    const Varnix2DQuad& quad = draw.GetQuads()[0];
    const QuadScreenRect r = ScreenRectOf(quad);
    EXPECT_NEAR(r.x, 0.1f, Tol);
    EXPECT_NEAR(r.y, 0.1f, Tol);
    // 100 pixels cover 100/800 x 100/600 of the screen: 1.28 times the 1024 x 768 basis.
    EXPECT_NEAR(r.w, 100.0f / 800.0f, Tol);
    EXPECT_NEAR(r.h, 100.0f / 600.0f, Tol);
    EXPECT_TRUE(quad.blending);
    EXPECT_EQ(quad.alpha, 1.0f);
    EXPECT_EQ(quad.renderQueueGroup, 60);
    const QuadUv uv = UvOf(quad);
    EXPECT_EQ(uv.uLeft, 0.0f);
    EXPECT_EQ(uv.uRight, 1.0f);
}

TEST_F(Varnix2DDrawableObjectTest, DrawScaledScalesAboutTheCentreAndScaleOneDrawsPlainly) {
    Varnix2DDrawableObject card;
    card.LoadTexture("Card.png");
    draw.BeginFrame();
    card.Draw(80, 60);
    card.DrawScaled(80, 60, 1.0f);
    // Doubling turns the width of 0.125 into 0.25 around the same centre, 0.1625, so the left edge
    // moves from 0.1 to 0.0375.
    card.DrawScaled(80, 60, 2.0f);
    ASSERT_EQ(draw.GetQuads().size(), 3u);
    const QuadScreenRect plain = ScreenRectOf(draw.GetQuads()[0]);
    const QuadScreenRect one = ScreenRectOf(draw.GetQuads()[1]);
    const QuadScreenRect twice = ScreenRectOf(draw.GetQuads()[2]);
    EXPECT_NEAR(one.x, plain.x, Tol);
    EXPECT_NEAR(one.w, plain.w, Tol);
    EXPECT_NEAR(one.h, plain.h, Tol);
    EXPECT_NEAR(twice.w, 2.0f * plain.w, Tol);
    EXPECT_NEAR(twice.h, 2.0f * plain.h, Tol);
    EXPECT_NEAR(twice.CentreX(), plain.CentreX(), Tol);
    EXPECT_NEAR(twice.CentreY(), plain.CentreY(), Tol);
    EXPECT_EQ(draw.GetQuads()[2].alpha, 1.0f);
}

TEST_F(Varnix2DDrawableObjectTest, DrawFadedMapsTheByteToAlphaAndStillDrawsAtZero) {
    Varnix2DDrawableObject card;
    card.LoadTexture("Card.png");
    // 51 / 255 gives 0.2, and -20 checks that a value below the byte range is held at 0 and does
    // not become a negative alpha.
    const struct {
        int alpha;
        float expected;
    } cases[] = {{255, 1.0f}, {0, 0.0f}, {51, 0.2f}, {-20, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alpha);
        draw.BeginFrame();
        card.DrawFaded(0, 0, c.alpha);
        ASSERT_EQ(draw.GetQuads().size(), 1u); // invisible at 0, but drawn
        EXPECT_NEAR(draw.GetQuads()[0].alpha, c.expected, Tol);
        EXPECT_TRUE(draw.GetQuads()[0].blending);
    }
}

TEST_F(Varnix2DDrawableObjectTest, DrawRegionOfTheRightHalf) {
    Varnix2DDrawableObject strip;
    strip.LoadTexture("Strip.png");
    draw.BeginFrame();
    // The last four numbers are pixel edges in the order left, top, right, bottom. Across, 100 /
    // 200 to 200 / 200 gives u from 0.5 to 1; were the 200 taken as a width, the quad would come
    // out twice as wide as expected.
    strip.DrawRegion(0, 0, 100.0f, 0.0f, 200.0f, 100.0f);
    ASSERT_EQ(draw.GetQuads().size(), 1u);
    const QuadScreenRect r = ScreenRectOf(draw.GetQuads()[0]);
    EXPECT_NEAR(r.x, 0.0f, Tol);
    EXPECT_NEAR(r.y, 0.0f, Tol);
    EXPECT_NEAR(r.w, 100.0f / 800.0f, Tol);
    EXPECT_NEAR(r.h, 100.0f / 600.0f, Tol);
    const QuadUv uv = UvOf(draw.GetQuads()[0]);
    EXPECT_NEAR(uv.uLeft, 0.5f, Tol);
    EXPECT_NEAR(uv.uRight, 1.0f, Tol);
    EXPECT_NEAR(uv.vTop, 0.0f, Tol);
    EXPECT_NEAR(uv.vBottom, 1.0f, Tol);
}

TEST_F(Varnix2DDrawableObjectTest, DrawRegionOfATextureWithoutSizeDrawsNothing) {
    Varnix2DDrawableObject missing;
    missing.LoadTexture("NotThere.png"); // no such file: no size is recorded
    draw.BeginFrame();
    missing.DrawRegion(10, 10, 0.0f, 0.0f, 50.0f, 50.0f);
    missing.Draw(10, 10);
    EXPECT_TRUE(draw.GetQuads().empty());
    // Later frames are held to a looser rule: a quad may appear, but its texture coordinates must
    // be finite. Dividing a pixel edge by a size of zero would give infinity or NaN.
    for (int i = 0; i < 2; ++i) {
        draw.BeginFrame();
        missing.DrawRegion(10, 10, 0.0f, 0.0f, 50.0f, 50.0f);
        for (const Varnix2DQuad& quad : draw.GetQuads())
            for (const auto& uv : quad.uvs)
                EXPECT_TRUE(std::isfinite(uv[0]) && std::isfinite(uv[1]));
    }
}

TEST_F(Varnix2DDrawableObjectTest, EmptyObjectDrawsNothing) {
    Varnix2DDrawableObject empty;
    draw.BeginFrame();
    empty.Draw(0, 0);
    empty.DrawScaled(0, 0, 2.0f);
    empty.DrawFaded(0, 0, 100);
    empty.DrawRegion(0, 0, 0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_TRUE(draw.GetQuads().empty());
    EXPECT_EQ(empty.GetWidth(), 0);
}

TEST_F(Varnix2DDrawableObjectTest, FillColourPaintsOnceForTheSameColour) {
    Varnix2DDrawableObject card;
    card.LoadTexture("Card.png");
    card.FillColour(10, 20, 30);
    VarnixColour8 p = draw.GetTexturePixel("Card.png", 50, 50);
    EXPECT_EQ(p.r, 10);
    EXPECT_EQ(p.g, 20);
    EXPECT_EQ(p.b, 30);

    // The poked 99 acts as a marker at pixel (0, 0): a second fill would put 10 back over it.
    Poke("Card.png", 99);
    card.FillColour(10, 20, 30); // same colour: skipped
    EXPECT_EQ(draw.GetTexturePixel("Card.png", 0, 0).r, 99);

    // Just blue differs, and by one, so the check for an unchanged colour has to take in the last
    // component too.
    card.FillColour(10, 20, 31); // another colour paints
    EXPECT_EQ(draw.GetTexturePixel("Card.png", 0, 0).r, 10);
    EXPECT_EQ(draw.GetTexturePixel("Card.png", 0, 0).b, 31);
}

TEST_F(Varnix2DDrawableObjectTest, ReleaseUnloadsButKeepsTheLastFillColour) {
    Varnix2DDrawableObject card;
    card.LoadTexture("Card.png");
    card.FillColour(1, 2, 3);
    card.Release();
    EXPECT_FALSE(draw.TextureExists("Card.png"));
    EXPECT_TRUE(card.GetTextureName().empty());
    EXPECT_FALSE(draw.HasTextureSize("Card.png"));

    // The new texture has not been painted, but the object still holds 1, 2, 3 as its last colour
    // and skips the fill. Red therefore reads 0, not 1, until a different colour is asked for.
    card.LoadTexture("Card.png");
    card.FillColour(1, 2, 3); // the fill colour is remembered across the release
    EXPECT_EQ(draw.GetTexturePixel("Card.png", 0, 0).r, 0);
    card.FillColour(4, 5, 6);
    EXPECT_EQ(draw.GetTexturePixel("Card.png", 0, 0).r, 4);
}

TEST_F(Varnix2DDrawableObjectTest, DestructionUnloadsTheTexture) {
    {
        // The inner scope ends the object's life while the manager is still there to be asked
        // about the texture.
        Varnix2DDrawableObject card;
        card.SetTexture("Card.png");
        EXPECT_TRUE(draw.TextureExists("Card.png"));
    }
    EXPECT_FALSE(draw.TextureExists("Card.png"));
}

TEST_F(Varnix2DDrawableObjectTest, FindsItsImageWhateverTheLetterCaseAndKeepsTheAskedName) {
    VarnixImage picture(4, 2, VarnixPixelFormat::RGBA8);
    picture.SetPixel(3, 1, {200, 100, 50, 255});
    draw.AddImageFile("Poker/Cards/AceOfSpades.PNG", picture);
    Varnix2DDrawableObject card;
    // The file was added with capitals and forward slashes. The lookup ignores both differences,
    // while the texture is registered under exactly the name asked for, which is the name the
    // later queries must use.
    card.LoadTexture("poker\\cards\\aceofspades.png");
    EXPECT_EQ(card.GetWidth(), 4);
    EXPECT_EQ(card.GetHeight(), 2);
    EXPECT_EQ(draw.GetTexturePixel("poker\\cards\\aceofspades.png", 3, 1).r, 200);

    draw.BeginFrame();
    card.Draw(0, 0);
    ASSERT_EQ(draw.GetQuads().size(), 1u);
    EXPECT_EQ(draw.GetQuads()[0].textureName, "poker\\cards\\aceofspades.png");
    card.Release();
    EXPECT_FALSE(draw.TextureExists("poker\\cards\\aceofspades.png"));
}
