/*
 * Exercises the 2D draw manager through a recording version of it, whose quads, textures, load
 * attempts and log lines can be read back without a screen. A typical test registers image files
 * or ready textures, calls BeginFrame, issues draws, and compares the recorded quads with
 * positions worked out in pixels on a 1024 x 768 basis. BeginFrame starts an empty quad list, and
 * a draw of a texture not yet loaded spends itself on loading, so the order of these calls decides
 * what is recorded. The registered manager, the test clock, the random seed and the list of shown
 * message boxes are global, so the fixtures reset what their tests rely on. Later tests cover
 * byte-level texture filling and locking, resource groups, file name matching, the alpha map and
 * image copies.
 */
#include "engine/RecordingDrawManager.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixAlphaChannelMap.h"
#include "engine/VarnixImage.h"
#include "engine/VarnixRandom.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

namespace {

// Tolerance in device units. The screen is 2 units across, so 0.001 is about half a pixel
// horizontally (0.512) and less vertically (0.384).
constexpr float Tol = 1e-3f;

// Position in device space: x runs from -1 at the left to 1 at the right, y from -1 at the bottom
// to 1 at the top.
struct Device {
    float x, y;
};

// Pixel position on the 1024 x 768 basis (y down) to device space.
Device PixelToDevice(float px, float py) {
    // The y axis turns over here. Pixel (412, 242) gives x = 412 / 512 - 1 = -0.195 and y = 1 -
    // 242 / 384 = 0.370.
    return Device{px / 1024.0f * 2.0f - 1.0f, 1.0f - py / 768.0f * 2.0f};
}

// Corners are named after the image's own corners, not their place on screen, so a turned quad may
// have its top-left corner at the top right. Depth is compared exactly, because a 2D quad must
// stay at 0 whatever its rotation.
void ExpectCorner(const Varnix2DQuad& quad, int corner, Device expected, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(quad.positions[corner][0], expected.x, Tol) << "corner " << corner;
    EXPECT_NEAR(quad.positions[corner][1], expected.y, Tol) << "corner " << corner;
    EXPECT_EQ(quad.positions[corner][2], 0.0f) << "corner " << corner;
}

// Texture coordinates have a far tighter tolerance than positions; tests whose expected values
// pick up more rounding compare the uvs directly with a looser one.
void ExpectUv(const Varnix2DQuad& quad, int corner, float u, float v) {
    EXPECT_NEAR(quad.uvs[corner][0], u, 1e-6f) << "corner " << corner;
    EXPECT_NEAR(quad.uvs[corner][1], v, 1e-6f) << "corner " << corner;
}

// On-screen pixel extents of a quad.
void PixelExtents(const Varnix2DQuad& quad, float& width, float& height) {
    // The start values lie far outside device space, so the first corner replaces all four of
    // them.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const auto& p : quad.positions) {
        minX = std::min(minX, p[0]);
        maxX = std::max(maxX, p[0]);
        minY = std::min(minY, p[1]);
        maxY = std::max(maxY, p[1]);
    }
    // Device space is 2 units wide, hence the division: a width of 0.390625 comes back as 200
    // pixels. For a turned quad this measures the upright box around it, not the length of its
    // sides.
    width = (maxX - minX) / 2.0f * 1024.0f;
    height = (maxY - minY) / 2.0f * 768.0f;
}

// Each test gets a fresh fixture, and so a fresh manager. The manager is constructed before SetUp
// runs and destroyed after TearDown, so the fixed clock is not yet in place during its
// construction.
class Varnix2DDrawManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Time stands still unless a test moves it; the shake test counts its milliseconds from
        // this same 10000.
        Platform::SetTestClock(10000);
        // A fixed seed makes anything taken from the random generator repeat from run to run.
        SeedRandom(1234);
        // Drains boxes left by earlier tests, so a test that counts message boxes sees just its
        // own.
        Platform::TakeShownMessageBoxes();
    }
    // The test clock is global; left set, it would stay frozen for whichever test runs next.
    void TearDown() override { Platform::ClearTestClock(); }

    // A loaded texture of the given pixel size, ready to draw.
    void AddLoaded(const std::string& name, int w, int h) { draw.AddTexture(name, w, h); }

    // Constructing it also makes it the manager returned by GetVarnix2DDrawManager, which code
    // that is handed no manager relies on.
    RecordingDrawManager draw;
};

} // namespace

// --- registration and sizes ---------------------------------------------------------------------

TEST_F(Varnix2DDrawManagerTest, RegistersItselfAndClearsOnDestruction) {
    EXPECT_EQ(GetVarnix2DDrawManager(), &draw);
    {
        // The newest manager takes over the registration. Destroying it leaves none registered
        // rather than bringing back the earlier one, so draw is still alive but unregistered when
        // this test ends, and its own destruction must cope with that.
        RecordingDrawManager* second = new RecordingDrawManager();
        EXPECT_EQ(GetVarnix2DDrawManager(), second);
        delete second;
    }
    EXPECT_EQ(GetVarnix2DDrawManager(), nullptr);
}

// The default queue of 60 is also what a draw gets when it passes -1 as its queue.
TEST_F(Varnix2DDrawManagerTest, DefaultsAfterConstruction) {
    EXPECT_EQ(draw.GetDefaultRenderQueue(), 60);
    EXPECT_FALSE(draw.GetForcePowerOfTwo());
    EXPECT_FALSE(draw.IsShaking());
    EXPECT_EQ(draw.GetDrawCount(), 0u);
}

// Asking for the size of an unknown name has a side effect: it stores a record of 0 x 0.
// HasTextureSize therefore answers false before the two size queries and true after them, and the
// order of these lines matters.
TEST_F(Varnix2DDrawManagerTest, UnknownNameGetsAZeroRecord) {
    EXPECT_FALSE(draw.HasTextureSize("nothing.png"));
    EXPECT_EQ(draw.GetTextureWidth("nothing.png"), 0.0f);
    EXPECT_EQ(draw.GetTextureHeight("nothing.png"), 0.0f);
    EXPECT_TRUE(draw.HasTextureSize("nothing.png"));
}

// Covers the edges of the rounding: 0 counts as a power of two and floors to 0, a negative number
// floors to 0 but is not a power, and INT_MAX floors to 2^30, the largest power an int can hold.
TEST(Varnix2DDrawManagerPowerOfTwo, FloorAndTest) {
    struct Case {
        int n, floor;
        bool power;
    };
    const Case cases[] = {
        {0, 0, true},     {1, 1, true},      {2, 2, true},       {3, 2, false},  {127, 64, false},
        {128, 128, true}, {130, 128, false}, {1024, 1024, true}, {-5, 0, false}, {INT_MAX, 1 << 30, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Varnix2DDrawManager::FloorPowerOfTwo(c.n), c.floor) << c.n;
        EXPECT_EQ(Varnix2DDrawManager::IsPowerOfTwo(c.n), c.power) << c.n;
    }
}

// Sides are rounded up to a power of two, so 131 becomes 256 and 3 becomes 4, while 130 x 130 goes
// down to 128 x 128. The 130 x 129 case shows that one side of 130 is not enough for this: it
// becomes 256 x 256. The recorded size stays that of the image, so draws keep their proportions
// and pixel size although the backing texture differs.
TEST_F(Varnix2DDrawManagerTest, PowerOfTwoModeStretchesImagesAndRecordsTheirOwnSize) {
    struct Case {
        int w, h, texW, texH;
        VarnixPixelFormat format;
    };
    const Case cases[] = {
        {130, 130, 128, 128, VarnixPixelFormat::BGRA8}, {131, 131, 256, 256, VarnixPixelFormat::BGRA8},
        {128, 200, 128, 256, VarnixPixelFormat::RGBA8}, {130, 129, 256, 256, VarnixPixelFormat::BGR8},
        {64, 64, 64, 64, VarnixPixelFormat::RGB8},      {1, 3, 1, 4, VarnixPixelFormat::RGBA8},
    };
    draw.SetForcePowerOfTwo(true);
    int i = 0;
    for (const Case& c : cases) {
        // Each case needs its own name, because LoadTexture does nothing when a texture of that
        // name exists.
        const std::string name = "image" + std::to_string(i++) + ".png";
        draw.AddImageFile(name, c.w, c.h, c.format);
        draw.LoadTexture(name, "General");
        SCOPED_TRACE(name);
        EXPECT_EQ(draw.GetBackingWidth(name), c.texW);
        EXPECT_EQ(draw.GetBackingHeight(name), c.texH);
        EXPECT_EQ(draw.GetTextureFormat(name), c.format);
        EXPECT_EQ(draw.GetTextureWidth(name), static_cast<float>(c.w));
        EXPECT_EQ(draw.GetTextureHeight(name), static_cast<float>(c.h));
    }
}

// The image has to be stretched over the whole texture, not padded: with padding, column 3 of the
// 4-pixel texture would lack the blue of the last image pixel. The middle columns are left
// unchecked because their colours depend on how the stretch blends.
TEST_F(Varnix2DDrawManagerTest, PowerOfTwoModeStretchesThePicture) {
    VarnixImage image(3, 1, VarnixPixelFormat::RGBA8);
    image.SetPixel(0, 0, {255, 0, 0, 255});
    image.SetPixel(1, 0, {0, 255, 0, 255});
    image.SetPixel(2, 0, {0, 0, 255, 255});
    draw.AddImageFile("strip.png", image);
    draw.SetForcePowerOfTwo(true);
    draw.LoadTexture("strip.png", "General");
    // Fatal on purpose, since reading column 3 below makes sense only in a texture 4 pixels wide.
    ASSERT_EQ(draw.GetBackingWidth("strip.png"), 4);
    EXPECT_EQ(draw.GetTexturePixel("strip.png", 0, 0).r, 255);
    EXPECT_EQ(draw.GetTexturePixel("strip.png", 3, 0).b, 255);
}

// Counterpart of the power-of-two test: the same 130 x 130 that shrinks to 128 there keeps its
// size here.
TEST_F(Varnix2DDrawManagerTest, NormalModeKeepsTheImageSize) {
    draw.AddImageFile("odd.png", 130, 130);
    draw.LoadTexture("odd.png", "General");
    EXPECT_EQ(draw.GetBackingWidth("odd.png"), 130);
    EXPECT_EQ(draw.GetBackingHeight("odd.png"), 130);
    EXPECT_EQ(draw.GetTextureWidth("odd.png"), 130.0f);
}

// DXT5 data is loaded at its own 100 x 60 even in power-of-two mode, with no stretch. A format
// outside the handled set gives neither a texture nor a size record.
TEST_F(Varnix2DDrawManagerTest, PowerOfTwoModeLoadsDxt5PlainlyAndSkipsOtherFormats) {
    draw.SetForcePowerOfTwo(true);
    draw.AddImageFile("skin.dds", 100, 60, VarnixPixelFormat::DXT5);
    draw.LoadTexture("skin.dds", "General");
    EXPECT_EQ(draw.GetBackingWidth("skin.dds"), 100);
    EXPECT_EQ(draw.GetTextureWidth("skin.dds"), 100.0f);
    EXPECT_EQ(draw.GetTextureHeight("skin.dds"), 60.0f);

    // Both sides are already powers of two, so it must be the format that gets the image refused.
    draw.AddImageFile("grey.png", 64, 64, VarnixPixelFormat::Other);
    for (int frame = 0; frame < 3; ++frame) {
        draw.BeginFrame();
        draw.DrawImage("grey.png", 0.5f, 0.5f);
    }
    EXPECT_FALSE(draw.TextureExists("grey.png"));
    EXPECT_FALSE(draw.HasTextureSize("grey.png"));
    EXPECT_EQ(draw.GetLoadAttempts("grey.png"), 3); // every draw tries again
    EXPECT_EQ(draw.GetLogLines().size(), 1u);       // but the log hears of it once
}

// The ready texture is 40 x 30 and the file of the same name 200 x 100, so a reload would show in
// the width. Zero load attempts means the call returns before it looks for the file.
TEST_F(Varnix2DDrawManagerTest, LoadOfAnExistingTextureDoesNothing) {
    AddLoaded("menu.png", 40, 30);
    draw.AddImageFile("menu.png", 200, 100);
    draw.LoadTexture("menu.png", "General");
    EXPECT_EQ(draw.GetLoadAttempts("menu.png"), 0);
    EXPECT_EQ(draw.GetTextureWidth("menu.png"), 40.0f);
}

// The size has to go together with the texture. HasTextureSize is asked rather than
// GetTextureWidth, which would itself create a record.
TEST_F(Varnix2DDrawManagerTest, UnloadForgetsTextureAndSize) {
    draw.AddImageFile("a.png", 20, 20);
    draw.LoadTexture("a.png", "General");
    draw.UnloadTexture("a.png");
    EXPECT_FALSE(draw.TextureExists("a.png"));
    EXPECT_FALSE(draw.HasTextureSize("a.png"));
}

// --- first draw, counters, queues ---------------------------------------------------------------

TEST_F(Varnix2DDrawManagerTest, FirstDrawLoadsAndDrawsNothingNextFrameShows) {
    draw.AddImageFile("reel.png", 100, 50);
    draw.BeginFrame();
    // This draw finds no texture, loads it and gives up without a quad; the image appears from the
    // next draw on. The single load attempt checked at the end proves that the second draw used
    // the loaded texture.
    draw.DrawImage("reel.png", 0.5f, 0.5f);
    EXPECT_TRUE(draw.GetQuads().empty());
    EXPECT_TRUE(draw.TextureExists("reel.png"));
    EXPECT_EQ(draw.GetTextureWidth("reel.png"), 100.0f);

    draw.BeginFrame();
    draw.DrawImage("reel.png", 0.5f, 0.5f);
    ASSERT_EQ(draw.GetQuads().size(), 1u);
    EXPECT_EQ(draw.GetQuads()[0].textureName, "reel.png");
    EXPECT_EQ(draw.GetLoadAttempts("reel.png"), 1);
}

// Each drawing method gets a name of its own, since a shared name would be loaded by the first
// call and hide a method that fails to load.
TEST_F(Varnix2DDrawManagerTest, EveryDrawOpLoadsAnUnknownTextureFirst) {
    const std::vector<std::string> names = {"d1.png", "d2.png", "d3.png", "d4.png", "d5.png", "d6.png"};
    for (const auto& n : names)
        draw.AddImageFile(n, 64, 64);
    draw.BeginFrame();
    draw.DrawImage(names[0], 0.5f, 0.5f);
    draw.DrawImageRect(names[1], 0, 0, 0.1f, 0.1f);
    draw.DrawImageRectBlended(names[2], 0, 0, 0.1f, 0.1f);
    draw.DrawImageRegion(names[3], 0, 0, 0.1f, 0.1f, 0, 0, 1, 1);
    draw.DrawImageClipped(names[4], 0, 0, 0.1f, 0.1f, 0, 0, 1, 1);
    draw.DrawImageCentredClipped(names[5], 0.5f, 0.5f, 0, 0, 1, 1);
    EXPECT_TRUE(draw.GetQuads().empty());
    for (const auto& n : names)
        EXPECT_TRUE(draw.TextureExists(n)) << n;
}

// Ten failing draws through two different methods share one log line, so the record of what was
// already reported belongs to the name, not to the drawing method or the frame.
TEST_F(Varnix2DDrawManagerTest, MissingTextureIsLoggedOnceAndNeverDrawn) {
    for (int frame = 0; frame < 5; ++frame) {
        draw.BeginFrame();
        draw.DrawImage("gone.png", 0.5f, 0.5f);
        draw.DrawImageRect("gone.png", 0, 0, 1, 1);
        EXPECT_TRUE(draw.GetQuads().empty());
    }
    ASSERT_EQ(draw.GetLogLines().size(), 1u);
    EXPECT_NE(draw.GetLogLines()[0].find("'gone.png'"), std::string::npos);
}

// Draw numbers start at 0 in every frame and follow the order of the calls, across different
// drawing methods.
TEST_F(Varnix2DDrawManagerTest, DrawNumbersCountUpAndRestartEachFrame) {
    AddLoaded("sym.png", 10, 10);
    draw.BeginFrame();
    draw.DrawImage("sym.png", 0.1f, 0.1f);
    draw.DrawImage("sym.png", 0.2f, 0.1f);
    draw.DrawImageRect("sym.png", 0, 0, 0.1f, 0.1f);
    ASSERT_EQ(draw.GetQuads().size(), 3u);
    EXPECT_EQ(draw.CountQuads("sym.png"), 3);
    for (uint32_t i = 0; i < 3; ++i)
        EXPECT_EQ(draw.GetQuads()[i].drawNumber, i);
    EXPECT_EQ(draw.GetDrawCount(), 3u);

    draw.BeginFrame();
    EXPECT_TRUE(draw.GetQuads().empty()); // a frame with no draws shows nothing
    EXPECT_EQ(draw.GetDrawCount(), 0u);
    draw.DrawImage("sym.png", 0.1f, 0.1f);
    EXPECT_EQ(draw.GetQuads()[0].drawNumber, 0u);
    // The total is not reset by BeginFrame: 3 quads from the first frame plus 1 from the second.
    EXPECT_EQ(draw.GetTotalQuadCount(), 4u);
}

// A queue of -1 stands for the default of 60. Other values keep their low 8 bits, so 300 becomes
// 300 - 256 = 44 and 256 becomes 0.
TEST_F(Varnix2DDrawManagerTest, RenderQueueDefaultsAndIsCutToOneByte) {
    AddLoaded("q.png", 10, 10);
    const struct {
        int passed;
        uint8_t expected;
    } cases[] = {{-1, 60}, {300, 44}, {101, 101}, {0, 0}, {255, 255}, {256, 0}};
    draw.BeginFrame();
    for (const auto& c : cases) {
        draw.DrawImage("q.png", 0.5f, 0.5f, nullptr, c.passed);
        // Quads pile up within the frame, so the one just drawn is the last in the list.
        EXPECT_EQ(draw.GetQuads().back().renderQueueGroup, c.expected) << c.passed;
    }
}

// --- geometry -----------------------------------------------------------------------------------

TEST_F(Varnix2DDrawManagerTest, DrawImageCentresThePixelSize) {
    AddLoaded("box.png", 200, 100);
    draw.BeginFrame();
    // The position is the centre of the image: (0.5, 0.25) is pixel (512, 192). Half of 200 x 100
    // on each side gives x from 412 to 612 and y from 142 to 242.
    draw.DrawImage("box.png", 0.5f, 0.25f);
    const Varnix2DQuad& q = draw.GetQuads().at(0);
    ExpectCorner(q, Varnix2DCornerBottomLeft, PixelToDevice(412, 242), "BL");
    ExpectCorner(q, Varnix2DCornerBottomRight, PixelToDevice(612, 242), "BR");
    ExpectCorner(q, Varnix2DCornerTopRight, PixelToDevice(612, 142), "TR");
    ExpectCorner(q, Varnix2DCornerTopLeft, PixelToDevice(412, 142), "TL");
    // Texture v grows downwards, so the bottom corners have v = 1 although their device y is the
    // smaller one.
    ExpectUv(q, Varnix2DCornerBottomLeft, 0, 1);
    ExpectUv(q, Varnix2DCornerBottomRight, 1, 1);
    ExpectUv(q, Varnix2DCornerTopRight, 1, 0);
    ExpectUv(q, Varnix2DCornerTopLeft, 0, 0);
    EXPECT_TRUE(q.blending);
    EXPECT_EQ(q.alpha, 1.0f);
}

// The common scale and the scale of each axis multiply: the width is 200 x 2 x 0.5 = 200 and the
// height 100 x 2 x 1.5 = 300.
TEST_F(Varnix2DDrawManagerTest, DrawImageScales) {
    AddLoaded("box.png", 200, 100);
    Varnix2DDrawOptions o;
    o.scale = 2.0f;
    o.scaleX = 0.5f;
    o.scaleY = 1.5f;
    draw.BeginFrame();
    draw.DrawImage("box.png", 0.5f, 0.5f, &o);
    float w, h;
    PixelExtents(draw.GetQuads().at(0), w, h);
    EXPECT_NEAR(w, 200.0f, 0.1f);
    EXPECT_NEAR(h, 300.0f, 0.1f);
}

TEST_F(Varnix2DDrawManagerTest, DrawImageTurnedNinetyDegreesShowsTallImageClockwise) {
    AddLoaded("box.png", 200, 100);
    Varnix2DDrawOptions o;
    // A positive angle turns clockwise on screen. The turn has to be made in pixel proportions;
    // done directly in device units, the 4:3 screen would distort the picture.
    o.rotationZ = 90.0f;
    draw.BeginFrame();
    draw.DrawImage("box.png", 0.5f, 0.5f, &o);
    const Varnix2DQuad& q = draw.GetQuads().at(0);
    // Turned clockwise: the image's top-left corner goes to the top-right, its bottom-left
    // corner to the top-left, and the picture stands 100 x 200 pixels.
    ExpectCorner(q, Varnix2DCornerTopLeft, PixelToDevice(562, 284), "TL");
    ExpectCorner(q, Varnix2DCornerTopRight, PixelToDevice(562, 484), "TR");
    ExpectCorner(q, Varnix2DCornerBottomRight, PixelToDevice(462, 484), "BR");
    ExpectCorner(q, Varnix2DCornerBottomLeft, PixelToDevice(462, 284), "BL");
    float w, h;
    PixelExtents(q, w, h);
    EXPECT_NEAR(w, 100.0f, 0.1f);
    EXPECT_NEAR(h, 200.0f, 0.1f);
}

TEST_F(Varnix2DDrawManagerTest, DrawImageRectTurnedNinetyDegreesUsesTheFourThirdsFactors) {
    AddLoaded("box.png", 8, 8);
    // The 8 x 8 texture size plays no part here, since a rectangle draw takes its size from its
    // arguments.
    Varnix2DDrawOptions o;
    o.rotationZ = 90.0f;
    draw.BeginFrame();
    // 200 x 100 basis pixels with its top-left at (100, 200).
    draw.DrawImageRect("box.png", 100.0f / 1024, 200.0f / 768, 200.0f / 1024, 100.0f / 768, &o);
    const Varnix2DQuad& q = draw.GetQuads().at(0);
    // Device half extents 200/1024 x 4/3 across and 100/768 x 3/4 up, then turned clockwise:
    // the quad stands 100 x 200 pixels around the centre (200, 250).
    float w, h;
    // The factors cancel the screen's 4:3 shape. The half extents are 200/1024 x 4/3 = 0.260 and
    // 100/768 x 3/4 = 0.098; after the turn the first is vertical, 0.260 x 384 = 100 pixels, and
    // the second horizontal, 0.098 x 512 = 50 pixels.
    PixelExtents(q, w, h);
    EXPECT_NEAR(w, 100.0f, 0.2f);
    EXPECT_NEAR(h, 200.0f, 0.2f);
    ExpectCorner(q, Varnix2DCornerTopLeft, PixelToDevice(250, 150), "TL");
    ExpectCorner(q, Varnix2DCornerBottomLeft, PixelToDevice(150, 150), "BL");
    ExpectCorner(q, Varnix2DCornerBottomRight, PixelToDevice(150, 350), "BR");
    ExpectCorner(q, Varnix2DCornerTopRight, PixelToDevice(250, 350), "TR");
}

// The rectangle from 0.25 to 0.75 of the screen maps to -0.5 to 0.5 in device space. Scaling by
// 0.5 halves it around its centre, leaving -0.25 to 0.25, rather than shrinking it towards its
// top-left corner.
TEST_F(Varnix2DDrawManagerTest, RectDrawWithoutRotationSpansTheRectangle) {
    AddLoaded("box.png", 8, 8);
    Varnix2DDrawOptions o;
    o.scale = 0.5f;
    draw.BeginFrame();
    draw.DrawImageRect("box.png", 0.25f, 0.25f, 0.5f, 0.5f);
    draw.DrawImageRect("box.png", 0.25f, 0.25f, 0.5f, 0.5f, &o);
    const Varnix2DQuad& q = draw.GetQuads().at(0);
    ExpectCorner(q, Varnix2DCornerBottomLeft, Device{-0.5f, -0.5f}, "BL");
    ExpectCorner(q, Varnix2DCornerTopRight, Device{0.5f, 0.5f}, "TR");
    const Varnix2DQuad& s = draw.GetQuads().at(1); // scaled about the centre
    ExpectCorner(s, Varnix2DCornerBottomLeft, Device{-0.25f, -0.25f}, "BL scaled");
    ExpectCorner(s, Varnix2DCornerTopRight, Device{0.25f, 0.25f}, "TR scaled");
}

// A turn about an upright or level axis is shown without perspective, so it just shortens the
// other direction by the cosine. With cos 60 = 0.5, 1024 becomes 512 about Y and 768 becomes 384
// about X.
TEST_F(Varnix2DDrawManagerTest, TurningAboutYOrXNarrowsOrFlattens) {
    AddLoaded("box.png", 8, 8);
    Varnix2DDrawOptions aboutY;
    aboutY.rotationY = 60.0f;
    Varnix2DDrawOptions aboutX;
    aboutX.rotationX = 60.0f;
    draw.BeginFrame();
    draw.DrawImageRect("box.png", 0.0f, 0.0f, 1.0f, 1.0f, &aboutY);
    draw.DrawImageRect("box.png", 0.0f, 0.0f, 1.0f, 1.0f, &aboutX);
    float w, h;
    PixelExtents(draw.GetQuads().at(0), w, h);
    EXPECT_NEAR(w, 512.0f, 0.5f);
    EXPECT_NEAR(h, 768.0f, 0.5f);
    PixelExtents(draw.GetQuads().at(1), w, h);
    EXPECT_NEAR(w, 1024.0f, 0.5f);
    EXPECT_NEAR(h, 384.0f, 0.5f);
    for (const auto& q : draw.GetQuads())
        for (const auto& p : q.positions)
            EXPECT_EQ(p[2], 0.0f); // never pushed out of the depth range
}

TEST_F(Varnix2DDrawManagerTest, FlipsSwapTextureCoordinates) {
    AddLoaded("box.png", 8, 8);
    // The four coordinates are the ones expected at the left, right, top and bottom edges. A flip
    // leaves the corner positions alone and swaps the coordinates of opposite edges.
    struct Case {
        uint8_t h, v;
        float uL, uR, vT, vB;
    };
    const Case cases[] = {{0, 0, 0, 1, 0, 1}, {1, 0, 1, 0, 0, 1}, {0, 1, 0, 1, 1, 0}, {1, 1, 1, 0, 1, 0}};
    for (const Case& c : cases) {
        Varnix2DDrawOptions o;
        o.flipHorizontal = c.h;
        o.flipVertical = c.v;
        // Starting a frame for each case empties the list, so the loop below sees just the two
        // quads drawn with this case's flips.
        draw.BeginFrame();
        draw.DrawImage("box.png", 0.5f, 0.5f, &o);
        draw.DrawImageRect("box.png", 0, 0, 0.5f, 0.5f, &o);
        for (const Varnix2DQuad& q : draw.GetQuads()) {
            SCOPED_TRACE(testing::Message() << "flip h " << int(c.h) << " v " << int(c.v));
            ExpectUv(q, Varnix2DCornerBottomLeft, c.uL, c.vB);
            ExpectUv(q, Varnix2DCornerBottomRight, c.uR, c.vB);
            ExpectUv(q, Varnix2DCornerTopRight, c.uR, c.vT);
            ExpectUv(q, Varnix2DCornerTopLeft, c.uL, c.vT);
        }
    }
}

TEST_F(Varnix2DDrawManagerTest, RegionUsesItsTextureRectangleAndFlipsWithinIt) {
    AddLoaded("atlas.png", 256, 256);
    draw.BeginFrame();
    // The last four numbers are the left, top, width and height of the region in texture
    // coordinates. It spans u from 0.25 to 0.25 + 0.5 = 0.75 and v from 0.5 to 0.5 + 0.25 = 0.75.
    draw.DrawImageRegion("atlas.png", 0.0f, 0.0f, 0.5f, 0.5f, 0.25f, 0.5f, 0.5f, 0.25f);
    Varnix2DDrawOptions o;
    o.flipHorizontal = 1;
    o.flipVertical = 1;
    draw.DrawImageRegion("atlas.png", 0.0f, 0.0f, 0.5f, 0.5f, 0.25f, 0.5f, 0.5f, 0.25f, &o);
    const Varnix2DQuad& q = draw.GetQuads().at(0);
    ExpectUv(q, Varnix2DCornerBottomLeft, 0.25f, 0.75f);
    ExpectUv(q, Varnix2DCornerBottomRight, 0.75f, 0.75f);
    ExpectUv(q, Varnix2DCornerTopRight, 0.75f, 0.5f);
    ExpectUv(q, Varnix2DCornerTopLeft, 0.25f, 0.5f);
    ExpectCorner(q, Varnix2DCornerTopLeft, Device{-1.0f, 1.0f}, "TL");
    ExpectCorner(q, Varnix2DCornerBottomRight, Device{0.0f, 0.0f}, "BR");
    const Varnix2DQuad& f = draw.GetQuads().at(1);
    // Flipping swaps the ends of the region itself, so bottom-left reads (0.75, 0.5). Mirroring
    // over the whole texture, as 1 - u and 1 - v, would pick pixels outside the region in v.
    ExpectUv(f, Varnix2DCornerBottomLeft, 0.75f, 0.5f);
    ExpectUv(f, Varnix2DCornerTopRight, 0.25f, 0.75f);
}

TEST_F(Varnix2DDrawManagerTest, ClippingTurnsTheCutIntoTextureCoordinates) {
    AddLoaded("img.png", 100, 50);
    const float w = 100.0f / 1024, h = 50.0f / 768;
    // The clip rectangle covers x from 300 to 700 and y from 200 to 500 in basis pixels.
    const float clipX = 300.0f / 1024, clipY = 200.0f / 768, clipW = 400.0f / 1024, clipH = 300.0f / 768;
    draw.BeginFrame();
    // 10 pixels off the left of the clip rectangle, drawn at its own size.
    draw.DrawImageClipped("img.png", 290.0f / 1024, 300.0f / 768, w, h, clipX, clipY, clipW, clipH);
    ASSERT_EQ(draw.GetQuads().size(), 1u);
    const Varnix2DQuad& q = draw.GetQuads()[0];
    // Image x runs from 290 to 390, so 10 of its 100 pixels are cut and u starts at 0.1. The right
    // edge lies inside the clip rectangle and keeps u = 1.
    ExpectUv(q, Varnix2DCornerTopLeft, 10.0f / 100, 0.0f);
    ExpectUv(q, Varnix2DCornerBottomRight, 1.0f, 1.0f);
    ExpectCorner(q, Varnix2DCornerTopLeft, PixelToDevice(300, 300), "TL");
    ExpectCorner(q, Varnix2DCornerBottomRight, PixelToDevice(390, 350), "BR");

    // 20 pixels past the bottom and 5 above the top: both ends cut.
    draw.BeginFrame();
    draw.DrawImageClipped("img.png", 400.0f / 1024, 195.0f / 768, w, 320.0f / 768, clipX, clipY, clipW, clipH);
    const Varnix2DQuad& v = draw.GetQuads().at(0);
    EXPECT_NEAR(v.uvs[Varnix2DCornerTopLeft][1], 5.0f / 50, 1e-4f);
    // The cut is converted with the recorded texture height of 50, not the drawn height of 320.
    // The visible rows 200 to 500 therefore span 300 / 50 = 6 in v, from 0.1 to 6.1.
    EXPECT_NEAR(v.uvs[Varnix2DCornerBottomLeft][1], 5.0f / 50 + 300.0f / 50, 1e-3f);
    ExpectCorner(v, Varnix2DCornerTopLeft, PixelToDevice(400, 200), "TL v");
    ExpectCorner(v, Varnix2DCornerBottomLeft, PixelToDevice(400, 500), "BL v");

    // Centred: a 100 x 50 image centred at (340, 300) loses its 10 leftmost pixels.
    draw.BeginFrame();
    draw.DrawImageCentredClipped("img.png", 340.0f / 1024, 300.0f / 768, clipX, clipY, clipW, clipH);
    ExpectUv(draw.GetQuads().at(0), Varnix2DCornerTopLeft, 0.1f, 0.0f);
}

TEST_F(Varnix2DDrawManagerTest, ClipThatMissesDrawsNothing) {
    AddLoaded("img.png", 100, 50);
    draw.BeginFrame();
    const float w = 100.0f / 1024, h = 50.0f / 768;
    draw.DrawImageClipped("img.png", 0.0f, 0.0f, w, h, 0.5f, 0.5f, 0.1f, 0.1f); // left of and above
    draw.DrawImageClipped("img.png", 0.9f, 0.9f, w, h, 0.1f, 0.1f, 0.1f, 0.1f); // right of and below
    // The x ranges overlap here, which shows that missing the clip rectangle on one axis is enough
    // to drop the draw.
    draw.DrawImageClipped("img.png", 0.2f, 0.0f, w, h, 0.2f, 0.5f, 0.3f, 0.1f); // above only
    draw.DrawImageCentredClipped("img.png", 0.5f, 0.5f, 0.0f, 0.0f, 0.1f, 0.1f);
    // Comes last because it changes the size record the earlier draws depend on. The clip
    // rectangle below covers the whole screen, so the zero width is the one reason left for
    // skipping; the cut could not be divided by it.
    draw.SetTextureSize("img.png", 0.0f, 50.0f); // no recorded width: skipped
    draw.DrawImageClipped("img.png", 0.0f, 0.0f, w, h, 0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_TRUE(draw.GetQuads().empty());
}

// Alpha above 1 is lowered to 1 and smaller values pass through. Turning blending off is respected
// by DrawImage and DrawImageRect, while DrawImageRectBlended overrides it. The quads are indexed
// in the order of the draws below.
TEST_F(Varnix2DDrawManagerTest, AlphaIsCappedAndBlendedRectAlwaysBlends) {
    AddLoaded("a.png", 8, 8);
    Varnix2DDrawOptions bright;
    bright.alpha = 1.5f;
    Varnix2DDrawOptions faint;
    faint.alpha = 0.25f;
    Varnix2DDrawOptions opaque;
    opaque.blending = 0;
    draw.BeginFrame();
    draw.DrawImage("a.png", 0.5f, 0.5f, &bright);
    draw.DrawImageRect("a.png", 0, 0, 1, 1, &faint);
    draw.DrawImageRectBlended("a.png", 0, 0, 1, 1, &opaque);
    draw.DrawImageRect("a.png", 0, 0, 1, 1, &opaque);
    draw.DrawImage("a.png", 0.5f, 0.5f, &opaque);
    const auto& q = draw.GetQuads();
    ASSERT_EQ(q.size(), 5u);
    EXPECT_EQ(q[0].alpha, 1.0f);
    EXPECT_TRUE(q[0].blending);
    EXPECT_FLOAT_EQ(q[1].alpha, 0.25f);
    EXPECT_TRUE(q[2].blending);
    EXPECT_FALSE(q[3].blending);
    EXPECT_FALSE(q[4].blending);
}

// --- screen shake -------------------------------------------------------------------------------

TEST_F(Varnix2DDrawManagerTest, ShakeFlipsAtMostEvery50MsAndStopsAfterItsEnd) {
    // The shake moves both axes by exactly the amplitude and varies just the signs, so the
    // distance from 0.5 is constant while the shake lasts.
    const float amplitude = 0.01f;
    draw.StartScreenShake(500, amplitude);
    VarnixPoint last = draw.ApplyScreenOffset(0.5f, 0.5f);
    uint32_t lastChange = 0;
    int changes = 0;
    // Steps of 10 ms are finer than the 50 ms period, so a sign that changes too early gets
    // caught. BeginFrame has to follow each clock change for the shake to move on.
    for (uint32_t t = 0; t <= 700; t += 10) {
        Platform::SetTestClock(10000 + t);
        draw.BeginFrame();
        const VarnixPoint p = draw.ApplyScreenOffset(0.5f, 0.5f);
        // The end is inclusive: at 500 ms the shake still runs, and at 510 ms the offset is
        // exactly gone.
        if (t <= 500) {
            ASSERT_TRUE(draw.IsShaking()) << t;
            EXPECT_NEAR(std::fabs(p.x - 0.5f), amplitude, 1e-6f);
            EXPECT_NEAR(std::fabs(p.y - 0.5f), amplitude, 1e-6f);
            if (t > 0 && (p.x != last.x || p.y != last.y)) {
                // The first change has no earlier one to be measured from, so the gap is checked
                // from the second change on.
                if (changes > 0) {
                    EXPECT_GE(t - lastChange, 50u) << "sign changed again at " << t;
                }
                lastChange = t;
                ++changes;
            }
        } else {
            EXPECT_FALSE(draw.IsShaking()) << t;
            EXPECT_EQ(p.x, 0.5f);
            EXPECT_EQ(p.y, 0.5f);
        }
        last = p;
    }
    // Ten periods of 50 ms fit into the 500 ms. Asking for three changes leaves room for periods
    // in which the signs stay as they were.
    EXPECT_GE(changes, 3);
}

TEST_F(Varnix2DDrawManagerTest, ShakeMovesDrawsAndOnlyTheTopLeftOfRectangles) {
    AddLoaded("s.png", 100, 100);
    draw.StartScreenShake(1000, 0.05f);
    draw.BeginFrame();
    // Applied to the origin, the result is the bare offset. It is read after BeginFrame, so that
    // it is the same offset the draw in this frame uses.
    const VarnixPoint offset = draw.ApplyScreenOffset(0.0f, 0.0f);
    const VarnixRect r = draw.ApplyScreenOffsetToRect(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_FLOAT_EQ(r.x, 0.1f + offset.x);
    EXPECT_FLOAT_EQ(r.y, 0.2f + offset.y);
    EXPECT_FLOAT_EQ(r.width, 0.3f);
    EXPECT_FLOAT_EQ(r.height, 0.4f);
    draw.DrawImageRect("s.png", 0.25f, 0.25f, 0.5f, 0.5f);
    const Varnix2DQuad& q = draw.GetQuads().at(0);
    // Screen fractions double in device space and y turns over, so an offset of 0.05 moves the
    // quad by 0.1 to the right and 0.1 down. Opposite corners shift equally because the width and
    // height are left alone.
    ExpectCorner(q, Varnix2DCornerTopLeft, Device{-0.5f + 2 * offset.x, 0.5f - 2 * offset.y}, "TL");
    ExpectCorner(q, Varnix2DCornerBottomRight, Device{0.5f + 2 * offset.x, -0.5f - 2 * offset.y}, "BR");
}

// --- created textures and pixels ----------------------------------------------------------------

TEST_F(Varnix2DDrawManagerTest, CreateTextureFormatsAndSizesPerMode) {
    // In normal mode the size is kept as given and the format is RGBA8, even with the last
    // argument false. In power-of-two mode that argument picks between RGBA8 and RGB8.
    EXPECT_TRUE(draw.CreateTexture("movie", "General", 320, 200, VarnixTextureUsageDynamicWriteOnlyDiscardable, false));
    EXPECT_EQ(draw.GetBackingWidth("movie"), 320);
    EXPECT_EQ(draw.GetTextureFormat("movie"), VarnixPixelFormat::RGBA8);
    EXPECT_EQ(draw.GetTextureUsage("movie"), VarnixTextureUsageDynamicWriteOnlyDiscardable);

    draw.SetForcePowerOfTwo(true);
    // A zero side is refused, and the refusal must leave neither a texture nor a size record
    // behind.
    EXPECT_FALSE(draw.CreateTexture("empty", "General", 0, 64, VarnixTextureUsageDefault, true));
    EXPECT_FALSE(draw.CreateTexture("empty2", "General", 64, 0, VarnixTextureUsageDefault, true));
    EXPECT_FALSE(draw.TextureExists("empty"));
    EXPECT_FALSE(draw.HasTextureSize("empty"));

    // The backing texture grows to 128 x 64, while the recorded size stays at the 100 x 50 asked
    // for, which is what draws go by.
    EXPECT_TRUE(draw.CreateTexture("text", "General", 100, 50, VarnixTextureUsageDefault, false));
    EXPECT_EQ(draw.GetBackingWidth("text"), 128);
    EXPECT_EQ(draw.GetBackingHeight("text"), 64);
    EXPECT_EQ(draw.GetTextureFormat("text"), VarnixPixelFormat::RGB8);
    EXPECT_EQ(draw.GetTextureWidth("text"), 100.0f);
    EXPECT_EQ(draw.GetTextureHeight("text"), 50.0f);

    EXPECT_TRUE(draw.CreateTexture("edit", "General", 130, 130, VarnixTextureUsageDefault, true));
    EXPECT_EQ(draw.GetBackingWidth("edit"), 256); // no 130 exception for created textures
    EXPECT_EQ(draw.GetTextureFormat("edit"), VarnixPixelFormat::RGBA8);
}

namespace {

// One pixel format for the parameterised tests, with the label that names it in test names and
// failure output.
struct FillCase {
    VarnixPixelFormat format;
    const char* label;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FillCase; otherwise a failure would print the raw bytes of the struct.
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.label;
}

// Runs the fill tests once for each pixel format. It sets neither clock nor seed, so tests that
// need them belong in the other fixture.
class FillTextureTest : public ::testing::TestWithParam<FillCase> {
protected:
    void SetUp() override { Platform::TakeShownMessageBoxes(); }
    RecordingDrawManager draw;

    // Every padding and guard byte still holds what the texture was made with.
    void ExpectPaddingUntouched(const std::string& name, int width, int height) {
        const std::vector<uint8_t>& storage = *draw.GetTextureStorage(name);
        const size_t pitch = draw.GetTextureRowPitch(name);
        // Bytes of a row that hold pixels; the rest up to the pitch is padding. Five BGRA8 pixels
        // with 7 bytes of padding give 20 used bytes in a pitch of 27.
        const size_t rowBytes =
            static_cast<size_t>(width) * static_cast<size_t>(VarnixBytesPerPixel(GetParam().format));
        // Without any padding the loop below would check nothing and pass. A fatal failure here
        // leaves this helper alone, and the calling test goes on.
        ASSERT_GT(pitch, rowBytes);
        for (int y = 0; y < height; ++y)
            for (size_t i = rowBytes; i < pitch; ++i)
                ASSERT_EQ(storage[y * pitch + i], RecordingDrawManager::PaddingByte) << "row " << y << " byte " << i;
        // The guard bytes begin right after the last full row, so they catch writes that run past
        // the end of the texture.
        for (size_t i = pitch * height; i < storage.size(); ++i)
            ASSERT_EQ(storage[i], RecordingDrawManager::GuardByte) << "guard byte " << i;
    }
};

} // namespace

TEST_P(FillTextureTest, FillsEveryPixelWithinTheRowsOnly) {
    const int w = 5, h = 3;
    // Set before AddTexture so that the new texture's rows get the padding. An odd 7 bytes makes a
    // pitch of 27 or 22, a multiple of neither 4 nor 3, so code that ignores the pitch lands
    // visibly out of step.
    draw.SetRowPaddingBytes(7);
    draw.AddTexture("t", w, h, GetParam().format);
    // Give every pixel an alpha so we can see that fill keeps it.
    VarnixPixelBox box;
    // The value 77 goes into every channel byte, so the colours must change below while the alpha
    // has to stay.
    ASSERT_TRUE(draw.LockTexture("t", box));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < box.bytesPerPixel; ++c)
                box.Row(y)[x * box.bytesPerPixel + c] = 77;
    draw.UnlockTexture("t");

    draw.FillTextureColour("t", 10, 20, 300, nullptr); // 300 is taken as one byte: 44
    EXPECT_FALSE(draw.IsLocked("t"));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const VarnixColour8 c = draw.GetTexturePixel("t", x, y);
            ASSERT_EQ(c.r, 10);
            ASSERT_EQ(c.g, 20);
            ASSERT_EQ(c.b, 44);
            // Without an alpha map, the fill leaves existing alpha alone. Formats without alpha
            // read back as fully opaque, 255.
            ASSERT_EQ(c.a, VarnixFormatHasAlpha(GetParam().format) ? 77 : 255);
        }
    ExpectPaddingUntouched("t", w, h);

    // Unlike a fill without a map, clearing also sets alpha to 0.
    draw.ClearTexture("t");
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const VarnixColour8 c = draw.GetTexturePixel("t", x, y);
            // The channels are added as int, so the sum cannot wrap round and is 0 only when all
            // three are.
            ASSERT_EQ(c.r + c.g + c.b, 0);
            if (VarnixFormatHasAlpha(GetParam().format)) {
                ASSERT_EQ(c.a, 0);
            }
        }
    ExpectPaddingUntouched("t", w, h);
}

TEST_P(FillTextureTest, AlphaMapGivesTheAlphaOfEachPixel) {
    const int w = 4, h = 3;
    // Like the padding in the other fill test, this has to be in force before the texture is made.
    draw.SetRowPaddingBytes(3);
    draw.AddTexture("t", w, h, GetParam().format);
    // The map is one column narrower than the texture: the last column reads 0.
    VarnixImage mask(w - 1, h, VarnixPixelFormat::BGRA8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w - 1; ++x)
            mask.SetPixel(x, y, {1, 2, 3, static_cast<uint8_t>(10 * x + y + 1)});
    // The alpha 10 * x + y + 1 is different and non-zero for each mask pixel, for example 22 at
    // (2, 1). Swapped axes therefore show, and a 0 can only come from outside the map.
    VarnixAlphaChannelMap map;
    map.SetFromImage(mask);
    draw.FillTextureColour("t", 200, 100, 50, &map);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const VarnixColour8 c = draw.GetTexturePixel("t", x, y);
            EXPECT_EQ(c.r, 200);
            if (VarnixFormatHasAlpha(GetParam().format)) {
                EXPECT_EQ(c.a, x < w - 1 ? 10 * x + y + 1 : 0) << x << "," << y;
            }
        }
    ExpectPaddingUntouched("t", w, h);
}

// The four formats pair both channel orders with and without alpha. The labels become part of the
// test names, where GoogleTest demands unique names of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Formats, FillTextureTest,
    ::testing::Values(FillCase{VarnixPixelFormat::BGRA8, "BGRA8"}, FillCase{VarnixPixelFormat::RGBA8, "RGBA8"},
                      FillCase{VarnixPixelFormat::BGR8, "BGR8"}, FillCase{VarnixPixelFormat::RGB8, "RGB8"}),
    [](const ::testing::TestParamInfo<FillCase>& param) { return std::string(param.param.label); });

// Filling or clearing an unknown name must not create the texture as a side effect, and a refused
// lock leaves the box without data.
TEST_F(Varnix2DDrawManagerTest, FillAndClearOfAnUnknownTextureDoNothing) {
    draw.FillTextureColour("none", 1, 2, 3, nullptr);
    draw.ClearTexture("none");
    EXPECT_FALSE(draw.TextureExists("none"));
    VarnixPixelBox box;
    EXPECT_FALSE(draw.LockTexture("none", box));
    EXPECT_EQ(box.data, nullptr);
}

TEST_F(Varnix2DDrawManagerTest, LockOfARegionPointsInsideTheTexture) {
    draw.SetRowPaddingBytes(4);
    draw.AddTexture("m", 8, 4, VarnixPixelFormat::BGRA8);
    VarnixPixelBox box;
    ASSERT_TRUE(draw.LockTexture("m", 2, 1, 3, 2, box));
    EXPECT_EQ(box.width, 3);
    EXPECT_EQ(box.height, 2);
    // The pitch belongs to the whole texture, not the locked region: 8 pixels x 4 bytes + 4 of
    // padding = 36. This is what lets Row step from one region row to the next.
    EXPECT_EQ(box.rowPitchBytes, 36u);
    box.Row(1)[0] = 9; // blue of pixel (2, 2)
    draw.UnlockTexture("m");
    EXPECT_EQ(draw.GetTexturePixel("m", 2, 2).b, 9);
    // Columns 6 to 8 would be needed, but the last one is 7. The region is refused as a whole
    // rather than trimmed, and the texture does not stay locked.
    EXPECT_FALSE(draw.LockTexture("m", 6, 0, 3, 1, box)); // past the right edge
    EXPECT_FALSE(draw.IsLocked("m"));
}

TEST_F(Varnix2DDrawManagerTest, LoadImagePixelsReadsTheFile) {
    VarnixImage image(2, 2, VarnixPixelFormat::RGBA8);
    image.SetPixel(1, 1, {1, 2, 3, 4});
    draw.AddImageFile("font.png", image);
    VarnixImage read;
    ASSERT_TRUE(draw.LoadImagePixels("font.png", "General", read));
    EXPECT_EQ(read.GetWidth(), 2);
    EXPECT_EQ(read.GetPixel(1, 1).a, 4);
    // The image still holds the 2 x 2 picture from the successful read, so this also shows that a
    // failed read empties it instead of leaving old pixels for the caller.
    EXPECT_FALSE(draw.LoadImagePixels("missing.png", "General", read));
    EXPECT_TRUE(read.IsEmpty());
}

// --- resource groups and file names --------------------------------------------------------------

TEST_F(Varnix2DDrawManagerTest, AnUndeclaredGroupIsRefusedAsOgreRefusesIt) {
    draw.AddImageFile("sign.png", 8, 8);
    VarnixImage pixels;
    // Runs the call and hands back the exception text. The fallback text does not contain the
    // expected refusal, so a call that throws nothing fails the check as well.
    const auto thrownBy = [](auto&& load) -> std::string {
        try {
            load();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "nothing thrown";
    };
    const std::string refusal = "Cannot locate a resource group called 'Signs'";
    // The two modes may load by different routes, and both have to refuse the group.
    for (bool powerOfTwo : {false, true}) {
        SCOPED_TRACE(powerOfTwo);
        draw.SetForcePowerOfTwo(powerOfTwo);
        // Just a part of the message is compared, so other text around it does not matter.
        EXPECT_NE(thrownBy([&] { draw.LoadTexture("sign.png", "Signs"); }).find(refusal), std::string::npos);
        EXPECT_NE(thrownBy([&] { draw.LoadImagePixels("sign.png", "Signs", pixels); }).find(refusal),
                  std::string::npos);
        // Creating a texture reports the unknown group by returning false and leaving a log line,
        // whereas the two loading calls throw.
        EXPECT_FALSE(draw.CreateTexture("panel", "Signs", 8, 8, VarnixTextureUsageDefault, true));
    }
    EXPECT_FALSE(draw.TextureExists("sign.png"));
    EXPECT_FALSE(draw.TextureExists("panel"));
    ASSERT_FALSE(draw.GetLogLines().empty());
    EXPECT_EQ(draw.GetLogLines()[0], "VarnixQelt Info: Cannot find a group named Signs");

    // The same three calls succeed once the group is declared, so nothing from the refusals may
    // linger under these names.
    draw.DeclareResourceGroup("Signs");
    draw.LoadTexture("sign.png", "Signs");
    EXPECT_EQ(draw.GetTextureGroup("sign.png"), "Signs");
    EXPECT_TRUE(draw.LoadImagePixels("sign.png", "Signs", pixels));
    EXPECT_TRUE(draw.CreateTexture("panel", "Signs", 8, 8, VarnixTextureUsageDefault, true));
}

TEST_F(Varnix2DDrawManagerTest, ImagesAreFoundWhateverTheLetterCaseAndSlashesOfTheName) {
    VarnixImage picture(3, 2, VarnixPixelFormat::RGBA8);
    picture.SetPixel(0, 0, {200, 100, 50, 255});
    draw.AddImageFile("Gfx/Reel.PNG", picture);
    // Asked names differ from the file's in letter case, in backslashes for slashes, and in
    // doubled separators. The literals escape the backslash, so the last name holds two of them.
    const char* const askedNames[] = {"gfx/reel.png", "GFX\\REEL.png", "gfx//Reel.PNG", "Gfx\\\\reel.PNG"};
    for (bool powerOfTwo : {false, true}) {
        draw.SetForcePowerOfTwo(powerOfTwo);
        for (const std::string name : askedNames) {
            SCOPED_TRACE(name + (powerOfTwo ? " (power of two)" : ""));
            draw.LoadTexture(name, "General");
            // The texture carries the asked name, so draws and unloads by that name reach it.
            ASSERT_TRUE(draw.TextureExists(name));
            EXPECT_EQ(draw.GetTextureWidth(name), 3.0f);
            EXPECT_EQ(draw.GetTextureHeight(name), 2.0f);
            EXPECT_EQ(draw.GetTexturePixel(name, 0, 0).r, 200);
            draw.BeginFrame();
            draw.DrawImage(name, 0.5f, 0.5f);
            ASSERT_EQ(draw.GetQuads().size(), 1u);
            EXPECT_EQ(draw.GetQuads()[0].textureName, name);
            VarnixImage read;
            ASSERT_TRUE(draw.LoadImagePixels(name, "General", read));
            EXPECT_EQ(read.GetPixel(0, 0).g, 100);
            // The second mode asks for the same names again. A texture left from the first mode
            // would make LoadTexture return at once, and the power-of-two route would go untested.
            draw.UnloadTexture(name);
            EXPECT_FALSE(draw.TextureExists(name));
        }
    }
    // The file's own spelling was not among the asked names, so no texture may appear under it.
    EXPECT_FALSE(draw.TextureExists("Gfx/Reel.PNG"));
    EXPECT_TRUE(draw.GetLogLines().empty());
}

// As the game's root listing: a name that is not a path from the root is the file lying below a
// folder by that name (a bare file name, or the last folders of its path), the first in path order.
TEST_F(Varnix2DDrawManagerTest, ANameBelowSomeFolderFindsTheFileThereAsTheGamesListingDoes) {
    // The two pictures differ in width, so the width that is read tells which file was found.
    VarnixImage plate(4, 3, VarnixPixelFormat::RGBA8), other(2, 2, VarnixPixelFormat::RGBA8);
    draw.AddImageFile("Downloads/Downloads08/Dessimer/Gfx/Reelplate.jpg", plate);
    draw.AddImageFile("Zephyr/Gfx/Reelplate.jpg", other);
    struct Case {
        const char* name;
        int width; // 0: refused
    };
    const Case cases[] = {{"Downloads/Downloads08/Dessimer/Gfx/Reelplate.jpg", 4},
                          {"Downloads08/Dessimer/Gfx/Reelplate.jpg", 4},
                          {"dessimer/GFX/reelplate.JPG", 4},
                          {"Reelplate.jpg", 4}, // the first folder in path order
                          {"Zephyr/Gfx/Reelplate.jpg", 2},
                          {"essimer/Gfx/Reelplate.jpg", 0}, // not a whole folder name
                          {"Other/Gfx/Reelplate.jpg", 0},
                          {"Downloads08/Dessimer/Reelplate.jpg", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VarnixImage read;
        // A fresh image for each case: after a refusal it stays at width 0, so the one expected
        // number covers both the result and the size.
        EXPECT_EQ(draw.LoadImagePixels(c.name, "General", read), c.width != 0);
        EXPECT_EQ(read.GetWidth(), c.width);
    }
}

// Two files that differ only in letter case: the exact spelling has to be tried before the match
// that ignores case, or one picture would hide the other.
TEST_F(Varnix2DDrawManagerTest, AnExactSpellingWinsAndOtherNamesStayMissing) {
    VarnixImage red(1, 1, VarnixPixelFormat::RGBA8);
    red.SetPixel(0, 0, {255, 0, 0, 255});
    VarnixImage blue(1, 1, VarnixPixelFormat::RGBA8);
    blue.SetPixel(0, 0, {0, 0, 255, 255});
    draw.AddImageFile("Reel.png", red);
    draw.AddImageFile("REEL.png", blue);
    VarnixImage read;
    ASSERT_TRUE(draw.LoadImagePixels("REEL.png", "General", read));
    EXPECT_EQ(read.GetPixel(0, 0).b, 255);
    ASSERT_TRUE(draw.LoadImagePixels("Reel.png", "General", read));
    EXPECT_EQ(read.GetPixel(0, 0).r, 255);
    // Ignoring case does not loosen the rest of the name. A different extension, a folder the file
    // does not lie in, and a shortened file name all stay unfound.
    for (const char* name : {"reel.jpg", "gfx/reel.png", "ree.png"}) {
        EXPECT_FALSE(draw.LoadImagePixels(name, "General", read)) << name;
        draw.LoadTexture(name, "General");
        EXPECT_FALSE(draw.TextureExists(name)) << name;
    }
}

TEST_F(Varnix2DDrawManagerTest, LogsTextureMemoryInTheGameWords) {
    draw.SetTextureMemoryUsage(123456);
    AddLoaded("a.png", 4, 4);
    draw.DeclareResourceGroup("Popular");
    draw.CreateTexture("b", "Popular", 4, 4, VarnixTextureUsageDefault, true);
    // With false just the total is logged; with true the total is followed by one line per
    // texture. Comparing the whole list also fixes the order of the lines and the two spaces after
    // the colon.
    draw.LogTextureMemory(false);
    draw.LogTextureMemory(true);
    const std::vector<std::string> expected = {
        "VarnixQelt Info: Textures are currently using 123456 bytes of memory",
        "VarnixQelt Info: Textures are currently using 123456 bytes of memory",
        "VarnixQelt Info:  Texture with name 'a.png' is loaded in group 'General'",
        "VarnixQelt Info:  Texture with name 'b' is loaded in group 'Popular'",
    };
    EXPECT_EQ(draw.GetLogLines(), expected);
}

TEST_F(Varnix2DDrawManagerTest, DestroyAllElementsAndShutdownReachTheRenderer) {
    draw.DestroyAllElements();
    draw.Shutdown();
    // One call comes from DestroyAllElements and the second from Shutdown, which clears the
    // elements again itself.
    EXPECT_EQ(draw.GetDestroyElementsCount(), 2);
}

// --- alpha map and image helpers ----------------------------------------------------------------

TEST_F(Varnix2DDrawManagerTest, AlphaMapLoadsThroughTheManager) {
    VarnixImage image(3, 2, VarnixPixelFormat::RGBA8);
    image.SetPixel(0, 0, {0, 0, 0, 200});
    image.SetPixel(2, 1, {0, 0, 0, 17});
    draw.AddImageFile("mask.png", image);
    VarnixAlphaChannelMap map;
    // The call is given no manager, yet the file is known to draw alone, so the map depends on
    // draw being the registered one.
    map.LoadAlphaChannelData("mask.png");
    EXPECT_EQ(map.GetAlpha(0, 0), 200);
    EXPECT_EQ(map.GetAlpha(2, 1), 17);
    // The map is 3 wide, so column 3 is just outside. Positions outside on either side read as 0
    // rather than failing.
    EXPECT_EQ(map.GetAlpha(3, 0), 0);
    EXPECT_EQ(map.GetAlpha(-1, 0), 0);
    // Taking the list also empties it, so the count further down covers the second load alone.
    EXPECT_TRUE(Platform::TakeShownMessageBoxes().empty());

    draw.AddImageFile("flat.png", 3, 2, VarnixPixelFormat::RGB8);
    // Loading an image without alpha into the same map replaces the old content: the size is taken
    // over, the 200 at (0, 0) becomes 0, and one message box reports the format.
    map.LoadAlphaChannelData("flat.png");
    EXPECT_EQ(map.GetWidth(), 3);
    EXPECT_EQ(map.GetAlpha(0, 0), 0);
    const auto boxes = Platform::TakeShownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[0].text, "Unsupported PixelFormat for VarnixAlphaChannelMap::LoadAlphaChannelData");
}

TEST(VarnixImageTest, PixelsInEveryByteOrder) {
    const VarnixPixelFormat formats[] = {VarnixPixelFormat::BGRA8, VarnixPixelFormat::RGBA8, VarnixPixelFormat::BGR8,
                                         VarnixPixelFormat::RGB8};
    for (VarnixPixelFormat format : formats) {
        VarnixImage image(2, 2, format);
        image.SetPixel(1, 0, {10, 20, 30, 40});
        const VarnixColour8 c = image.GetPixel(1, 0);
        EXPECT_EQ(c.r, 10);
        EXPECT_EQ(c.g, 20);
        EXPECT_EQ(c.b, 30);
        EXPECT_EQ(c.a, image.HasAlpha() ? 40 : 255);
        image.SetPixel(2, 0, {1, 1, 1, 1}); // outside: ignored
        EXPECT_EQ(image.GetPixel(2, 0).r, 0);
        // Points at pixel (1, 0), one pixel into the first row, to check the order in memory and
        // not just that SetPixel and GetPixel agree with each other.
        const uint8_t* bytes = image.GetData() + image.GetBytesPerPixel();
        if (format == VarnixPixelFormat::BGRA8 || format == VarnixPixelFormat::BGR8)
            EXPECT_EQ(bytes[0], 30); // blue first in memory
        else
            EXPECT_EQ(bytes[0], 10);
    }
}

TEST(VarnixImageTest, ShortBufferIsNotTrusted) {
    VarnixImage image;
    // A 4 x 4 image with 16-byte rows needs 64 bytes and gets 10. The image still has its full 64
    // bytes, so reading the last pixel stays inside its own memory and gives 0.
    image.Assign(4, 4, VarnixPixelFormat::BGRA8, std::vector<uint8_t>(10, 1), 16);
    EXPECT_EQ(image.GetSizeBytes(), 64u);
    EXPECT_EQ(image.GetPixel(3, 3).b, 0);
    VarnixImage packed(2, 1, VarnixPixelFormat::RGB8);
    packed.SetPixel(0, 0, {5, 6, 7, 0});
    VarnixImage target(3, 2, VarnixPixelFormat::BGRA8);
    // The target may be larger than the source. RGB8 has no alpha, so copied pixels become opaque,
    // whatever alpha was passed to SetPixel.
    ASSERT_TRUE(packed.CopyTo(target.GetPixelBox()));
    EXPECT_EQ(target.GetPixel(0, 0).r, 5);
    EXPECT_EQ(target.GetPixel(0, 0).a, 255);
}

// Copies into a wider, padded box: every pixel lands where it belongs, in every format, whether
// the formats match (whole rows) or not (pixel by pixel), and nothing outside the image is written.
TEST(VarnixImageTest, CopyToKeepsEachPixelAndTouchesNothingElse) {
    const VarnixPixelFormat formats[] = {VarnixPixelFormat::BGRA8, VarnixPixelFormat::RGBA8, VarnixPixelFormat::BGR8,
                                         VarnixPixelFormat::RGB8};
    for (VarnixPixelFormat from : formats)
        for (VarnixPixelFormat to : formats) {
            SCOPED_TRACE(testing::Message() << "from " << static_cast<int>(from) << " to " << static_cast<int>(to));
            VarnixImage source(3, 2, from);
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < 3; ++x)
                    source.SetPixel(x, y, {static_cast<uint8_t>(10 * x + y), static_cast<uint8_t>(50 + x),
                                           static_cast<uint8_t>(90 + y), static_cast<uint8_t>(200 + x + y)});
            const int bpp = VarnixBytesPerPixel(to);
            // Rows of 5 pixels plus 3 spare bytes: 23 bytes for 4-byte formats and 18 for 3-byte
            // ones. The source covers 3 pixels of 2 rows, leaving untouched space to the right and
            // below.
            const size_t pitch = static_cast<size_t>(5 * bpp + 3);
            // No channel value written by the copy equals 0xEE (238), so any stray write changes
            // the byte it hits.
            std::vector<uint8_t> bytes(pitch * 3, 0xEE);
            VarnixPixelBox box;
            box.data = bytes.data();
            box.width = 5;
            box.height = 3;
            box.rowPitchBytes = pitch;
            box.bytesPerPixel = bpp;
            box.format = to;
            ASSERT_TRUE(source.CopyTo(box));
            VarnixImage copied;
            // Reads the padded bytes back as an image with the same pitch, so pixels can be
            // compared without repeating the byte order here.
            copied.Assign(5, 3, to, bytes, pitch);
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < 3; ++x) {
                    const VarnixColour8 c = copied.GetPixel(x, y);
                    EXPECT_EQ(c.r, 10 * x + y);
                    EXPECT_EQ(c.g, 50 + x);
                    EXPECT_EQ(c.b, 90 + y);
                    // Alpha survives when both formats carry it; if either lacks it, the pixel
                    // reads as opaque.
                    EXPECT_EQ(c.a, VarnixFormatHasAlpha(from) && VarnixFormatHasAlpha(to) ? 200 + x + y : 255);
                }
            for (size_t i = 0; i < bytes.size(); ++i) {
                const size_t row = i / pitch;
                const size_t column = i % pitch;
                // Skips the copied pixels, the first 3 * bpp bytes of rows 0 and 1. All that
                // remains, including the spare bytes and the whole third row, must be as it was.
                if (row < 2 && column < static_cast<size_t>(3 * bpp)) continue;
                EXPECT_EQ(bytes[i], 0xEE) << "byte " << i << " outside the copied pixels";
            }
        }
}
