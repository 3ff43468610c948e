/*
 * Checks how a look becomes a painted skin. PlanLook turns the look's values, garments and preset
 * into an ordered list of paint steps, and PaintImage lays one image over a canvas of blue, green,
 * red and alpha bytes; ComposeSkinJob and ComposeCharacter carry out a whole look. Paint tests
 * compare single pixels, plan tests compare names, rectangles, colours and flags, and the
 * composition tests use a fake image source that also remembers what it was asked for. The order
 * of steps matters because a later layer covers an earlier one.
 */
#include "avatar/SkinComposer.h"

#include "FakeSkinImageSource.h"
#include "avatar/AvatarTextureJob.h"
#include "avatar/Casino3DCharacter.h"
#include "avatar/ClothingCatalogue.h"
#include "avatar/ClothingCategory.h"
#include "engine/VarnixImage.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kSide = SkinComposer::SkinCanvasSide;

// Points at the blue byte of a pixel: (120, 867) is at 4 x (867 x 1024 + 120) = 3551712. Nothing
// is checked, so x and y must lie on the canvas, and the pointer holds only as long as the vector
// is not resized.
uint8_t* At(std::vector<uint8_t>& canvas, int x, int y) {
    return canvas.data() + 4 * (static_cast<size_t>(y) * kSide + x);
}

// Clear unless told otherwise. Painting sets alpha to 255, so a pixel that still has its starting
// alpha was not painted.
std::vector<uint8_t> Canvas(uint8_t b = 0, uint8_t g = 0, uint8_t r = 0, uint8_t a = 0) {
    std::vector<uint8_t> canvas(SkinComposer::SkinCanvasBytes);
    for (size_t i = 0; i < canvas.size(); i += 4) {
        canvas[i] = b;
        canvas[i + 1] = g;
        canvas[i + 2] = r;
        canvas[i + 3] = a;
    }
    return canvas;
}

// The four bytes come in canvas order, blue first, which is the reverse of the red, green, blue
// order in which VarnixColour8 is filled.
std::vector<uint8_t> PixelOf(std::vector<uint8_t>& canvas, int x, int y) {
    const uint8_t* p = At(canvas, x, y);
    return {p[0], p[1], p[2], p[3]};
}

// One step as the tests write it: image, rectangle, shading.
using Step = std::tuple<std::string, int, int, int, int, bool>;

// Leaves out the colour and the colourise flag of a step; tests that care about those look at the
// plan itself.
std::vector<Step> Steps(const std::vector<SkinPaintStep>& plan) {
    std::vector<Step> steps;
    for (const SkinPaintStep& s : plan)
        steps.emplace_back(s.Image, s.X, s.Y, s.Width, s.Height, s.Shading);
    return steps;
}

std::vector<std::string> Images(const std::vector<SkinPaintStep>& plan) {
    std::vector<std::string> names;
    for (const SkinPaintStep& s : plan)
        names.push_back(s.Image);
    return names;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Goes through a real character and FromCharacter, so the plan tests start from the same default
// values a job would get.
AvatarTextureJob LookOf(bool male) {
    Casino3DCharacter character("Probe", 7, nullptr, false, false, false);
    if (male)
        character.SetDefaultMaleLook();
    else
        character.SetDefaultFemaleLook();
    return AvatarTextureJob::FromCharacter(character);
}

// --- the painting arithmetic -----------------------------------------------------------------------

struct BlendCase {
    const char* name;
    VarnixPixelFormat format;
    uint8_t imageByte; // all three colour channels of the image pixel
    // Has no effect for BGR8, which carries no alpha: those cases pass 0 and still expect the
    // colour to be written.
    uint8_t imageAlpha;
    uint8_t canvasByte; // all three colour channels of the canvas pixel
    bool shading;
    int expected; // each colour channel afterwards; -1: the pixel is left as it was
};

void PrintTo(const BlendCase& c, std::ostream* os) {
    *os << c.name;
}

class SkinBlendTest : public ::testing::TestWithParam<BlendCase> {};

// The canvas starts with alpha 7, a value painting does not produce, so the checks can tell a
// pixel left alone from one painted with the colour it already had.
TEST_P(SkinBlendTest, OnePixelOverTheCanvas) {
    const BlendCase& c = GetParam();
    std::vector<uint8_t> canvas = Canvas(c.canvasByte, c.canvasByte, c.canvasByte, 7);
    const VarnixImage image =
        FakeSkinImageSource::Solid(1, 1, c.format, c.imageByte, c.imageByte, c.imageByte, c.imageAlpha);
    // A rectangle of 0 x 0 means the image's own size, here the single pixel (10, 20). White has
    // no say because the colourise flag after it is false.
    SkinComposer::PaintImage(canvas.data(), image, 10, 20, 0, 0, VarnixColour::White(), false, c.shading);
    if (c.expected < 0) {
        EXPECT_EQ(PixelOf(canvas, 10, 20), (std::vector<uint8_t>{c.canvasByte, c.canvasByte, c.canvasByte, 7}));
    } else {
        const auto e = static_cast<uint8_t>(c.expected);
        EXPECT_EQ(PixelOf(canvas, 10, 20), (std::vector<uint8_t>{e, e, e, 255}));
    }
    // Nothing else is touched.
    EXPECT_EQ(PixelOf(canvas, 11, 20), (std::vector<uint8_t>{c.canvasByte, c.canvasByte, c.canvasByte, 7}));
    EXPECT_EQ(PixelOf(canvas, 10, 21), (std::vector<uint8_t>{c.canvasByte, c.canvasByte, c.canvasByte, 7}));
}

// Alpha picks the path before shading is looked at: 0 leaves the pixel, 255 or no alpha copies the
// colour, and 1 to 254 does the arithmetic. In the shading case near 128 that is floor(2 x 128 x
// 200 / 255) = floor(200.78) = 200, so mid grey leaves this canvas value as it is. Darker greys
// darken and lighter ones brighten.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkinBlendTest,
    ::testing::Values(
        // floor((200 x 128 + 100 x 127) / 255) = 150
        BlendCase{"Blend200Over100At128", VarnixPixelFormat::BGRA8, 200, 128, 100, false, 150},
        // floor((10 x 1 + 250 x 254) / 255) = 249
        BlendCase{"Blend10Over250At1", VarnixPixelFormat::BGRA8, 10, 1, 250, false, 249},
        BlendCase{"AlphaZeroLeavesThePixel", VarnixPixelFormat::BGRA8, 200, 0, 100, false, -1},
        BlendCase{"AlphaFullWritesTheColour", VarnixPixelFormat::BGRA8, 200, 255, 100, false, 200},
        BlendCase{"NoAlphaWritesTheColour", VarnixPixelFormat::BGR8, 33, 0, 100, false, 33},
        BlendCase{"RgbaSourceBytesAreReadByTheirOrder", VarnixPixelFormat::RGBA8, 90, 255, 100, false, 90},
        // floor(2 x 64 x 200 / 255) = 100, whatever the alpha between 1 and 254
        BlendCase{"Shading64Over200", VarnixPixelFormat::BGRA8, 64, 100, 200, true, 100},
        BlendCase{"Shading64Over200AtAlpha1", VarnixPixelFormat::BGRA8, 64, 1, 200, true, 100},
        // 2 x 255 x 200 / 255 = 400, held at 255
        BlendCase{"Shading255Over200IsClamped", VarnixPixelFormat::BGRA8, 255, 100, 200, true, 255},
        BlendCase{"ShadingNear128KeepsTheCanvas", VarnixPixelFormat::BGRA8, 128, 50, 200, true, 200},
        BlendCase{"ShadingAlphaZeroLeavesThePixel", VarnixPixelFormat::BGRA8, 255, 0, 200, true, -1},
        BlendCase{"ShadingAlphaFullWritesTheColour", VarnixPixelFormat::BGRA8, 64, 255, 200, true, 64},
        BlendCase{"ShadingWithoutAlphaWritesTheColour", VarnixPixelFormat::BGR8, 64, 0, 200, true, 64}),
    [](const ::testing::TestParamInfo<BlendCase>& p) { return std::string(p.param.name); });

TEST(SkinComposerPaintTest, ChannelsBlendEachOnTheirOwn) {
    // The canvas alpha is 0 and still the old colours count with weight 127 below: blending does
    // not look at the canvas alpha, and the result is opaque.
    std::vector<uint8_t> canvas = Canvas(10, 100, 250, 0);
    VarnixImage image(1, 1, VarnixPixelFormat::BGRA8);
    image.SetPixel(0, 0, VarnixColour8{/*r*/ 30, /*g*/ 200, /*b*/ 250, /*a*/ 128});
    SkinComposer::PaintImage(canvas.data(), image, 0, 0, 0, 0, VarnixColour::White(), false, false);
    // blue floor((250x128 + 10x127)/255) = 130; green floor((200x128+100x127)/255) = 150;
    // red floor((30x128 + 250x127)/255) = 139
    EXPECT_EQ(PixelOf(canvas, 0, 0), (std::vector<uint8_t>{130, 150, 139, 255}));
}

TEST(SkinComposerPaintTest, ColouriseTakesTruncatedColourBytesAndOnlyTheImagesCoverage) {
    std::vector<uint8_t> canvas = Canvas(100, 100, 100, 0);
    VarnixImage image(3, 1, VarnixPixelFormat::BGRA8);
    // The three pixels share the colour 1, 2, 3, which must not show up in the result, and differ
    // in alpha, so full, no and partial coverage are tried in one call.
    image.SetPixel(0, 0, VarnixColour8{1, 2, 3, 255});
    image.SetPixel(1, 0, VarnixColour8{1, 2, 3, 0});
    image.SetPixel(2, 0, VarnixColour8{1, 2, 3, 128});
    // red 0.5 -> 127 (127.5 truncated), green 0.25 -> 63, blue 1 -> 255; the alpha 0 of the
    // colour is not used.
    SkinComposer::PaintImage(canvas.data(), image, 0, 0, 0, 0, VarnixColour(0.5f, 0.25f, 1.0f, 0.0f), true, false);
    EXPECT_EQ(PixelOf(canvas, 0, 0), (std::vector<uint8_t>{255, 63, 127, 255}));
    EXPECT_EQ(PixelOf(canvas, 1, 0), (std::vector<uint8_t>{100, 100, 100, 0}));
    // blue floor((255x128+100x127)/255) = 177, green floor((63x128+100x127)/255) = 81,
    // red floor((127x128+100x127)/255) = 113
    EXPECT_EQ(PixelOf(canvas, 2, 0), (std::vector<uint8_t>{177, 81, 113, 255}));
}

TEST(SkinComposerPaintTest, AColourisedImageWithoutAlphaFillsItsRectangleFlat) {
    std::vector<uint8_t> canvas = Canvas();
    const VarnixImage image = FakeSkinImageSource::Solid(4, 3, VarnixPixelFormat::BGR8, 9, 9, 9);
    SkinComposer::PaintImage(canvas.data(), image, 100, 200, 4, 3, VarnixColour(1.0f, 0.0f, 0.0f), true, false);
    // The rectangle is half open: it starts at (100, 200) with size 4 x 3 and ends at column 103
    // and row 202, so column 104 and row 203 must stay clear.
    for (int y = 200; y < 203; ++y)
        for (int x = 100; x < 104; ++x)
            EXPECT_EQ(PixelOf(canvas, x, y), (std::vector<uint8_t>{0, 0, 255, 255})) << x << "," << y;
    EXPECT_EQ(PixelOf(canvas, 104, 200), (std::vector<uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(PixelOf(canvas, 100, 203), (std::vector<uint8_t>{0, 0, 0, 0}));
}

// An image whose pixels are numbered 1, 2, 3, ... in the blue byte, row after row.
VarnixImage Numbered(int width, int height) {
    // BGR8 has no alpha, so each number lands on the canvas unblended. The numbers have to fit a
    // byte, which holds for images of up to 255 pixels.
    VarnixImage image(width, height, VarnixPixelFormat::BGR8);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y, VarnixColour8{0, 0, static_cast<uint8_t>(1 + y * width + x), 255});
    return image;
}

// The image is read as one run of pixels that fills the rectangle, with no scaling and no regard
// for its own rows. Number 3 starts the second row of the image but ends the first row of the
// rectangle, at (7, 5).
TEST(SkinComposerPaintTest, AnImageOfAnotherWidthRunsOnRowAfterRow) {
    std::vector<uint8_t> canvas = Canvas();
    // A 2 x 3 image over a 3 x 2 rectangle: 1 2 3 / 4 5 6.
    SkinComposer::PaintImage(canvas.data(), Numbered(2, 3), 5, 5, 3, 2, VarnixColour::White(), false, false);
    int n = 1;
    for (int y = 5; y < 7; ++y)
        for (int x = 5; x < 8; ++x)
            EXPECT_EQ(At(canvas, x, y)[0], n++) << x << "," << y;
}

TEST(SkinComposerPaintTest, AnImageSmallerThanItsRectangleStopsWhenItsPixelsRunOut) {
    std::vector<uint8_t> canvas = Canvas();
    // Four pixels fill the first four places of the top row, then painting ends: the image is
    // neither repeated nor stretched over the other 96.
    SkinComposer::PaintImage(canvas.data(), Numbered(2, 2), 0, 0, 10, 10, VarnixColour::White(), false, false);
    EXPECT_EQ(At(canvas, 0, 0)[0], 1);
    EXPECT_EQ(At(canvas, 3, 0)[0], 4);
    EXPECT_EQ(PixelOf(canvas, 4, 0), (std::vector<uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(PixelOf(canvas, 0, 1), (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST(SkinComposerPaintTest, AnImageWhoseBytesFallShortOfItsSizeIsNeverReadPastThem) {
    // Says 4 x 4 but holds a row and a half: the image keeps its size with zero pixels, so the
    // rectangle is painted black and nothing past the short buffer is read.
    VarnixImage image;
    // Four BGR pixels make a row of 12 bytes, so 4 x 4 needs 48 and only 18 are given. The value
    // 77 would show if any of the short buffer had been kept.
    image.Assign(4, 4, VarnixPixelFormat::BGR8, std::vector<uint8_t>(18, 77), 12);
    std::vector<uint8_t> canvas = Canvas(5, 5, 5, 5);
    SkinComposer::PaintImage(canvas.data(), image, 0, 0, 0, 0, VarnixColour::White(), false, false);
    EXPECT_EQ(PixelOf(canvas, 0, 0), (std::vector<uint8_t>{0, 0, 0, 255}));
    EXPECT_EQ(PixelOf(canvas, 3, 3), (std::vector<uint8_t>{0, 0, 0, 255}));
    EXPECT_EQ(PixelOf(canvas, 4, 0), (std::vector<uint8_t>{5, 5, 5, 5}));
    EXPECT_EQ(PixelOf(canvas, 0, 4), (std::vector<uint8_t>{5, 5, 5, 5}));

    // A block-compressed image has no pixels to read.
    VarnixImage packed;
    // 16 bytes are exactly one 4 x 4 block of DXT5, so the length is right here and the format is
    // the reason nothing is painted.
    packed.Assign(4, 4, VarnixPixelFormat::DXT5, std::vector<uint8_t>(16, 0xFF), 0);
    std::vector<uint8_t> untouched = Canvas(5, 5, 5, 5);
    SkinComposer::PaintImage(untouched.data(), packed, 0, 0, 0, 0, VarnixColour::White(), false, false);
    EXPECT_EQ(untouched, Canvas(5, 5, 5, 5));
}

TEST(SkinComposerPaintTest, PixelsOutsideTheCanvasAreNeitherVisitedNorUseUpTheImage) {
    std::vector<uint8_t> canvas = Canvas();
    // Rectangle from column -2 to 1 and row 1022 to 1025: the canvas pixels (0, 1022), (1, 1022),
    // (0, 1023), (1, 1023) are the first four visited and take the image's first four pixels.
    SkinComposer::PaintImage(canvas.data(), Numbered(4, 4), -2, 1022, 4, 4, VarnixColour::White(), false, false);
    // The two columns left of the canvas are skipped without using up image pixels; otherwise (0,
    // 1022) would get number 3 instead of 1.
    EXPECT_EQ(At(canvas, 0, 1022)[0], 1);
    EXPECT_EQ(At(canvas, 1, 1022)[0], 2);
    EXPECT_EQ(At(canvas, 0, 1023)[0], 3);
    EXPECT_EQ(At(canvas, 1, 1023)[0], 4);
    // Column 2 is just past the rectangle, which ends at -2 + 4 = 2, so it must still be clear.
    EXPECT_EQ(At(canvas, 2, 1022)[3], 0);

    // Wholly outside, or with huge or negative sizes: nothing, and nothing read out of bounds.
    std::vector<uint8_t> untouched = Canvas();
    // The right edge would be 4000000000, more than a 32-bit int holds, so the clipping must not
    // depend on that sum fitting.
    SkinComposer::PaintImage(untouched.data(), Numbered(4, 4), 2000000000, 5, 2000000000, 4, VarnixColour::White(),
                             false, false);
    // A negative size is an empty rectangle, unlike 0, which stands for the image's own size.
    SkinComposer::PaintImage(untouched.data(), Numbered(4, 4), -2000000000, -5, -4, -4, VarnixColour::White(), false,
                             false);
    EXPECT_EQ(untouched, Canvas());
}

// --- name rules of the face layers -----------------------------------------------------------------

class SkinComposerPlanTest : public ::testing::Test {
protected:
    // The composer keeps pointers to the other two members. They are declared before it, so they
    // exist when it is built and outlive it when the fixture is taken down.
    SkinComposerPlanTest() : composer(&images, &catalogue) {}

    FakeSkinImageSource images;
    ClothingCatalogue catalogue;
    SkinComposer composer;
};

TEST_F(SkinComposerPlanTest, TheDefaultMaleLookPaintsItsLayersInOrder) {
    // Shoes, then top, then bottoms. The T-shirt covers columns 724 to 1023 from row 81 on and the
    // jeans columns 0 to 799 down to row 459, so the two rectangles overlap in columns 724 to 799
    // and there the jeans are painted over the shirt.
    const std::vector<Step> expected = {
        {"M_SkinColor01.png", 0, 0, 0, 0, false},
        {"M_EyeColor01.png", 120, 867, 70, 90, false},
        {"M_BrowColor05M.png", 120, 867, 70, 90, false},
        // the shoes (one layer), the T-shirt (its overlay last, as shading), the jeans
        {"Shoes_Tennis01.png", 0, 0, 1024, 1024, false},
        {"Tshirt_Diffuse.png", 724, 81, 300, 915, false},
        {"Tshirt_Overlay.png", 724, 81, 300, 915, true},
        {"Jeans_Diffuse.png", 0, 0, 800, 460, false},
        {"Jeans_Overlay.png", 0, 0, 800, 460, false},
        {"Jeans_Buttons.png", 0, 0, 120, 250, true},
    };
    EXPECT_EQ(Steps(composer.PlanLook(LookOf(true), -1)), expected);
}

TEST_F(SkinComposerPlanTest, TheDefaultFemaleLookPaintsItsLayersInOrder) {
    // Differs from the man's plan in the F_ names and in the row of the eye rectangle, 864 instead
    // of 867; the garment steps are the same.
    const std::vector<Step> expected = {
        {"F_SkinColor01.png", 0, 0, 0, 0, false},         {"F_EyeColor01.png", 120, 864, 70, 90, false},
        {"F_BrowColor05M.png", 120, 864, 70, 90, false},  {"Shoes_Tennis01.png", 0, 0, 1024, 1024, false},
        {"Tshirt_Diffuse.png", 724, 81, 300, 915, false}, {"Tshirt_Overlay.png", 724, 81, 300, 915, true},
        {"Jeans_Diffuse.png", 0, 0, 800, 460, false},     {"Jeans_Overlay.png", 0, 0, 800, 460, false},
        {"Jeans_Buttons.png", 0, 0, 120, 250, true},
    };
    EXPECT_EQ(Steps(composer.PlanLook(LookOf(false), -1)), expected);
}

TEST_F(SkinComposerPlanTest, EveryFaceStepOfAMadeUpWomanWithAHatComesInItsPlace) {
    AvatarTextureJob look = LookOf(false);
    // Most values count from 0 and the names from 1, so tone 5 asks for F_SkinColor06 and hair
    // colour 9 for F_HatHair_10. Lip colour counts from 1 itself, so 5 stays LipColor05. Strengths
    // 1 and 4 stand for 25 and 100 in the names.
    look.SkinTone = 5;
    look.HatItemId = 255;
    look.HairColour = 9;
    look.EyeColour = 4;
    look.BrowSize = 2;
    look.BrowColour = 9;
    look.LipColour = 5;
    look.BlushColour = 4;
    look.BlushStrength = 4;
    look.ShadowColour = 0;
    look.ShadowStrength = 1;
    look.LinerStyle = 1;
    const std::vector<Step> face = {
        {"F_SkinColor06.png", 0, 0, 0, 0, false},          {"F_HatHair_10.png", 0, 598, 305, 343, false},
        {"F_EyeColor05.png", 120, 864, 70, 90, false},     {"F_BrowColor10L.png", 120, 864, 70, 90, false},
        {"LipColor05.png", 253, 930, 50, 80, false},       {"BlushColor05_100.png", 153, 834, 120, 120, false},
        {"ShadowColor01_25.png", 120, 864, 70, 90, false}, {"LinerColor02.png", 120, 864, 70, 90, false},
    };
    std::vector<Step> steps = Steps(composer.PlanLook(look, -1));
    // Cuts off the garment steps, which are not the subject here. A plan with fewer than eight
    // steps would be padded with blank ones and fail the comparison.
    steps.resize(face.size());
    EXPECT_EQ(steps, face);

    // The liner styles and their file names run crosswise: style 1 takes LinerColor02 and style 2
    // takes LinerColor01.
    look.LinerStyle = 2;
    EXPECT_TRUE(Contains(Images(composer.PlanLook(look, -1)), "LinerColor01.png"));
    EXPECT_FALSE(Contains(Images(composer.PlanLook(look, -1)), "LinerColor02.png"));
}

TEST_F(SkinComposerPlanTest, AManNeverGetsMakeUpWhateverItsValues) {
    AvatarTextureJob look = LookOf(true);
    // All four are values that name a layer for a woman, so it must be the sex that keeps them out
    // of the plan.
    look.LipColour = 3;
    look.BlushStrength = 2;
    look.ShadowStrength = 3;
    look.LinerStyle = 1;
    const std::vector<std::string> names = Images(composer.PlanLook(look, -1));
    for (const std::string& name : names) {
        EXPECT_EQ(name.find("Lip"), std::string::npos) << name;
        EXPECT_EQ(name.find("Blush"), std::string::npos) << name;
        EXPECT_EQ(name.find("Shadow"), std::string::npos) << name;
        EXPECT_EQ(name.find("Liner"), std::string::npos) << name;
    }
}

TEST_F(SkinComposerPlanTest, ShavedHeadAndHatHairFollowSexAndValue) {
    AvatarTextureJob male = LookOf(true);
    male.HairStyle = 5;
    // 254 and 255 sit on either side of the limit from which a hat brings its own hair image.
    male.HatItemId = 254;
    std::vector<Step> steps = Steps(composer.PlanLook(male, -1));
    EXPECT_EQ(steps[1], (Step{"Shaved.png", 0, 0, 340, 1024, false}));
    EXPECT_EQ(steps[2], (Step{"M_EyeColor01.png", 120, 867, 70, 90, false})); // 254: no hat hair

    male.HatItemId = 255;
    male.HairColour = 9;
    steps = Steps(composer.PlanLook(male, -1));
    // With the shaved head at index 1 the hat hair moves in at index 2 and pushes the eyes back by
    // one. Its rectangle is the man's, not the 305 x 343 one at row 598 used for a woman.
    EXPECT_EQ(steps[2], (Step{"M_HatHair_10.png", 0, 610, 321, 319, false}));
    male.HairColour = 0;
    EXPECT_EQ(Images(composer.PlanLook(male, -1))[2], "M_HatHair_01.png");

    AvatarTextureJob female = LookOf(false);
    // The same hair style on a woman adds nothing: the shaved head is a man's layer.
    female.HairStyle = 5;
    EXPECT_FALSE(Contains(Images(composer.PlanLook(female, -1)), "Shaved.png"));
}

TEST_F(SkinComposerPlanTest, LookValuesOutOfRangeLeaveOutTheLayerTheyWouldName) {
    AvatarTextureJob look = LookOf(false);
    // Sizes run from 0 to 2 and the brow table has 60 names. For a woman size 3 with the default
    // colour 4 would be index 30 + 30 + 4 = 64, past its end.
    look.BrowSize = 3;
    look.LipColour = 6;
    look.BlushStrength = 5;
    look.BlushColour = 1;
    look.ShadowStrength = 2;
    // Each value has to be checked by itself, not just the index made from them: strength 2 with
    // colour -1 gives 10 x 1 - 1 = 9, which is inside the table but belongs to ShadowColor10_25.
    look.ShadowColour = -1;
    look.LinerStyle = 3;
    const std::vector<std::string> names = Images(composer.PlanLook(look, -1));
    for (const std::string& name : names) {
        EXPECT_EQ(name.find("Brow"), std::string::npos) << name;
        EXPECT_EQ(name.find("Lip"), std::string::npos) << name;
        EXPECT_EQ(name.find("Blush"), std::string::npos) << name;
        EXPECT_EQ(name.find("Shadow"), std::string::npos) << name;
        EXPECT_EQ(name.find("Liner"), std::string::npos) << name;
    }
    // A bad value costs its own layer and no more: the plan still starts with the skin.
    EXPECT_EQ(names.front(), "F_SkinColor01.png");
}

TEST_F(SkinComposerPlanTest, APresetsOutfitEndsTheLookAfterTheFace) {
    const std::vector<SkinPaintStep> plan = composer.PlanLook(LookOf(true), 1);
    // Skin, eyes, brows and the outfit. A preset's outfit takes the place of the shoes, top and
    // bottoms, none of which are planned.
    ASSERT_EQ(plan.size(), 4u);
    EXPECT_EQ(Steps(plan).back(), (Step{"Preset_Dealer.png", 0, 0, 1024, 1024, false}));
    EXPECT_EQ(SkinComposer::FindPresetByIdentity("Dealer"), 1);
    // The comparison of names is case-sensitive.
    EXPECT_EQ(SkinComposer::FindPresetByIdentity("dealer"), -1);

    Casino3DCharacter boss("Someone", 3, nullptr, false, false, false);
    boss.PlayerName = "Pit Boss";
    EXPECT_EQ(SkinComposer::FindPresetForCharacter(boss), 6);
    boss.PlayerName = "Cashier";
    EXPECT_EQ(SkinComposer::FindPresetForCharacter(boss), 2);
    // The player name is still Cashier, so the result 0 shows that the identity name is tried
    // first and the player name counts only when the identity finds no preset.
    boss.IdentityName = "CasinoHost";
    EXPECT_EQ(SkinComposer::FindPresetForCharacter(boss), 0);
    boss.IdentityName = boss.PlayerName = "Nobody";
    EXPECT_EQ(SkinComposer::FindPresetForCharacter(boss), -1);
}

// --- garments --------------------------------------------------------------------------------------

class SkinComposerGarmentTest : public ::testing::Test {
protected:
    // As in the plan fixture, the composer is declared after the image source and the catalogue it
    // points to.
    SkinComposerGarmentTest() : composer(&images, &catalogue) {
        // A catalogue of the test's own: once it holds items it does not build its content.
        catalogue.AddItem(255, ClothingCategoryTShirt, "", "", "", "");
        catalogue.AddColourableLayer(255, "Top255_Diffuse.png", 1, 2, 3, 4, VarnixColour(1.0f, 0.0f, 0.0f));
        catalogue.AddOverlayLayer(255, "Top255_Overlay.png", 1, 2, 3, 4);
        catalogue.AddItem(256, ClothingCategoryTShirt, "", "", "", "");
        // Four layers, one more than the three colours a top has of its own, to show where the
        // fourth takes its colour from.
        for (int i = 0; i < 4; ++i)
            catalogue.AddColourableLayer(256, "Top256_" + std::to_string(i) + ".png", 0, 0, 0, 0,
                                         VarnixColour::White());
        catalogue.AddItem(300, ClothingCategoryTightTopDress, "", "", "", "");
        catalogue.AddColourableLayer(300, "Dress_Diffuse.png", 0, 0, 0, 0, VarnixColour::White());
        catalogue.AddOverlayLayer(300, "Dress_Overlay.png", 0, 0, 0, 0);
        catalogue.AddItem(301, ClothingCategoryStrappedDress, "", "", "", "");
        catalogue.AddOverlayLayer(301, "Straps.png", 0, 0, 0, 0);
        catalogue.AddItem(302, ClothingCategorySkirt, "", "", "", "");
        catalogue.AddOverlayLayer(302, "Skirt.png", 0, 0, 0, 0);
        catalogue.AddItem(303, ClothingCategoryHighHeels, "", "", "", "");
        catalogue.AddColourableLayer(303, "Heels_Diffuse.png", 0, 0, 0, 0, VarnixColour::White());
        catalogue.AddOverlayLayer(303, "Heels_Overlay.png", 0, 0, 0, 0);
        catalogue.AddItem(304, ClothingCategoryTShirt, "", "", "", "");
        // The first layer has no image name and the second has one, for the test of how a blank
        // layer is counted.
        catalogue.AddColourableLayer(304, "", 0, 0, 0, 0, VarnixColour::White());
        catalogue.AddOverlayLayer(304, "Named.png", 0, 0, 0, 0);

        look = LookOf(false);
        look.TopItemId = 256;
        look.BottomItemId = 302;
        // No item has this id, so the shoes add no step and the plan goes from the brows straight
        // to the top.
        look.ShoesItemId = 9999;
        // Packed colours hold red in the highest byte, then green, blue and alpha: 0x102030FF is
        // red 16, green 32, blue 48, alpha 255. The three top colours are pure red, green and
        // blue, so layers that took each other's colour would be noticed.
        look.TopColours[0] = 0xFF000000u;
        look.TopColours[1] = 0x00FF0000u;
        look.TopColours[2] = 0x0000FF00u;
        look.BottomColours[0] = 0x102030FFu;
    }

    // Drops the face steps by count, not by name. It therefore needs a look with exactly three of
    // them: hat hair, a shaved head or make-up would leave a face step at the front of the result.
    std::vector<SkinPaintStep> Garments() {
        std::vector<SkinPaintStep> plan = composer.PlanLook(look, -1);
        plan.erase(plan.begin(), plan.begin() + 3); // skin, eyes, brows
        return plan;
    }

    FakeSkinImageSource images;
    ClothingCatalogue catalogue;
    SkinComposer composer;
    AvatarTextureJob look;
};

TEST_F(SkinComposerGarmentTest, FromId256TheLayersTakeTheLooksColoursByPosition) {
    const std::vector<SkinPaintStep> plan = Garments();
    // Four layers of item 256 and one of the skirt.
    ASSERT_EQ(plan.size(), 5u);
    // Alpha is 0 because the low byte of the packed value is 0. That does not make the layer
    // vanish, since colourising takes its coverage from the image.
    EXPECT_EQ(plan[0].Colour, VarnixColour(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(plan[1].Colour, VarnixColour(0.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_EQ(plan[2].Colour, VarnixColour(0.0f, 0.0f, 1.0f, 0.0f));
    // The fourth layer of a top takes the bottoms' first colour.
    EXPECT_EQ(plan[3].Image, "Top256_3.png");
    EXPECT_EQ(plan[3].Colour, SkinComposer::ColourFromPacked(0x102030FFu));
    // This layer was added as a colourable one and not as an overlay: being the last of several is
    // what makes it shading.
    EXPECT_TRUE(plan[3].Shading);
    EXPECT_TRUE(plan[0].Colourise);
    EXPECT_FALSE(plan[0].Shading);
    // One-layer bottoms: painted normally.
    EXPECT_EQ(plan[4].Image, "Skirt.png");
    // A lone layer is also the last one, but as shading it would only tint what lies beneath, so a
    // garment of one layer is painted normally.
    EXPECT_FALSE(plan[4].Shading);
}

TEST_F(SkinComposerGarmentTest, BelowId256TheLayersKeepTheirStoredColours) {
    look.TopItemId = 255;
    const std::vector<SkinPaintStep> plan = Garments();
    // Two layers of item 255 and the skirt. The look's top colours are still set but are not
    // consulted below id 256.
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_EQ(plan[0].Image, "Top255_Diffuse.png");
    EXPECT_EQ(plan[0].Colour, VarnixColour(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(plan[1].Image, "Top255_Overlay.png");
    EXPECT_TRUE(plan[1].Shading);
}

TEST_F(SkinComposerGarmentTest, ADressOfCategory14Or16HidesTheTopButOtherBottomsDoNot) {
    // A dress sits in the bottoms slot. With item 300 or 301 there, the four layers of the top
    // vanish from the plan and the dress layers are all that is left.
    look.BottomItemId = 300;
    EXPECT_EQ(Images(Garments()), (std::vector<std::string>{"Dress_Diffuse.png", "Dress_Overlay.png"}));
    look.BottomItemId = 301;
    EXPECT_EQ(Images(Garments()), (std::vector<std::string>{"Straps.png"}));
    // No bottoms item at all counts as no dress.
    look.BottomItemId = 12345;
    // The unknown id adds no step of its own and hides nothing, so the four layers of the top
    // remain.
    EXPECT_EQ(Garments().size(), 4u);
    EXPECT_EQ(Garments().front().Image, "Top256_0.png");
}

TEST_F(SkinComposerGarmentTest, HighHeelsPaintTheFemaleHighHeelSkinBeforeTheShoes) {
    // The look is made male on purpose: the high heel skin has the F_ prefix whatever the sex.
    // Tone 2 gives the number 03, counted from 1 like the other skin names.
    look.Male = 1;
    look.SkinTone = 2;
    look.ShoesItemId = 303;
    const std::vector<std::string> names = Images(Garments());
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "F_SkinColor03_HighHeel.png");
    EXPECT_EQ(names[1], "Heels_Diffuse.png");
    EXPECT_EQ(names[2], "Heels_Overlay.png");
    EXPECT_EQ(names[3], "Top256_0.png");
}

TEST_F(SkinComposerGarmentTest, ALayerWithoutAnImageIsLeftOutButStillCountsForThePainter) {
    look.TopItemId = 304;
    const std::vector<SkinPaintStep> plan = Garments();
    // Named.png and the skirt. Item 304 has two layers, so its second is the last of several and
    // is shading; counting only layers with an image would make it a lone layer, painted normally.
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0].Image, "Named.png");
    EXPECT_TRUE(plan[0].Shading);
}

// --- whole compositions ----------------------------------------------------------------------------

TEST_F(SkinComposerPlanTest, AJobIsPaintedLayerOverLayerAndMissingImagesAreSkipped) {
    std::vector<std::string> logged;
    const Platform::LogSink old = Platform::SetLogSink([&](const std::string& line) { logged.push_back(line); });

    // Three images are supplied and the others are missing, so each pixel checked below shows
    // which layers reached it.
    images.Put("M_SkinColor01.png", FakeSkinImageSource::Solid(1024, 1024, VarnixPixelFormat::BGR8, 10, 20, 30));
    images.Put("M_EyeColor01.png", FakeSkinImageSource::Solid(70, 90, VarnixPixelFormat::BGRA8, 200, 200, 200, 128));
    // The T-shirt's diffuse layer (fixed colour 242, 242, 242) over its rectangle.
    images.Put("Tshirt_Diffuse.png", FakeSkinImageSource::Solid(300, 915, VarnixPixelFormat::BGRA8, 0, 0, 0, 255));

    AvatarTextureJob job = LookOf(true);
    job.Pixels = AvatarTextureJob::AllocateCanvas();
    ASSERT_NE(job.Pixels, nullptr);
    const int failed = composer.ComposeSkinJob(job);

    // Copied out of the job so that the canvas can be freed and the old sink restored before the
    // checks begin.
    std::vector<uint8_t> canvas(job.Pixels, job.Pixels + AvatarTextureJob::CanvasBytes);
    AvatarTextureJob::FreeCanvas(job.Pixels);
    Platform::SetLogSink(old);

    EXPECT_EQ(PixelOf(canvas, 0, 0), (std::vector<uint8_t>{10, 20, 30, 255}));
    // eye: floor((200x128 + c x 127)/255) for c = 10, 20, 30
    EXPECT_EQ(PixelOf(canvas, 120, 867), (std::vector<uint8_t>{105, 110, 115, 255}));
    // The image is black, so 242 comes from the layer's stored colour and the image gives just the
    // coverage. (724, 81) is the first pixel of the shirt's rectangle, and the one to its left
    // still shows the skin.
    EXPECT_EQ(PixelOf(canvas, 724, 81), (std::vector<uint8_t>{242, 242, 242, 255}));
    EXPECT_EQ(PixelOf(canvas, 723, 81), (std::vector<uint8_t>{10, 20, 30, 255}));
    // Every layer was asked for, in order, and the missing ones were logged by name.
    EXPECT_EQ(images.Requested(), Images(composer.PlanLook(LookOf(true), -1)));
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(),
                            [](const std::string& l) { return l.find("'Jeans_Buttons.png'") != std::string::npos; }));
    // The job tells how many of them were left out: all but the three put in.
    EXPECT_EQ(failed, static_cast<int>(images.Requested().size()) - 3);
    EXPECT_EQ(job.FailedLayers, failed);
    EXPECT_GT(failed, 0);
}

TEST_F(SkinComposerPlanTest, AnImageWithoutReadablePixelsIsALayerLeftOut) {
    std::vector<std::string> logged;
    const Platform::LogSink old = Platform::SetLogSink([&](const std::string& line) { logged.push_back(line); });
    // Stands in for all images not put in by name, so the eye layer is the only one that can fail
    // and the result must be exactly 1.
    images.PutDefault(FakeSkinImageSource::Solid(1, 1, VarnixPixelFormat::BGR8, 1, 1, 1));
    VarnixImage packed;
    // The image is found and has a size, but its pixels are packed in blocks. It therefore counts
    // as a layer left out, just like a missing image.
    packed.Assign(4, 4, VarnixPixelFormat::DXT5, std::vector<uint8_t>(16, 0xFF), 0);
    images.Put("M_EyeColor01.png", packed);
    AvatarTextureJob job = LookOf(true);
    job.Pixels = AvatarTextureJob::AllocateCanvas();
    EXPECT_EQ(composer.ComposeSkinJob(job), 1);
    AvatarTextureJob::FreeCanvas(job.Pixels);
    Platform::SetLogSink(old);
    EXPECT_NE(std::find(logged.begin(), logged.end(),
                        "Avatar skin: image 'M_EyeColor01.png' has no readable pixels; the layer is left out"),
              logged.end());
}

TEST_F(SkinComposerPlanTest, AJobWithoutACanvasOfTheRightSizeIsLeftAlone) {
    images.PutDefault(FakeSkinImageSource::Solid(1, 1, VarnixPixelFormat::BGR8, 1, 1, 1));
    AvatarTextureJob job = LookOf(true);
    EXPECT_EQ(composer.ComposeSkinJob(job), 1); // no canvas: nothing painted, a failure
    job.Pixels = AvatarTextureJob::AllocateCanvas();
    // The memory is there now, but the stated width does not match the canvas side, and that is
    // enough to refuse the job.
    job.Width = 512;
    EXPECT_EQ(composer.ComposeSkinJob(job), 1);
    // Both refusals come before the first image is asked for, so a job that cannot be painted
    // costs no loading.
    EXPECT_TRUE(images.Requested().empty());
    EXPECT_EQ(job.Pixels[0], 0);
    AvatarTextureJob::FreeCanvas(job.Pixels);
}

TEST_F(SkinComposerPlanTest, TheRenderThreadPathPaintsOverWhatIsThere) {
    // One pixel of alpha 0 for all other layers: they are found and painted but change nothing, so
    // the eye image is the only one to leave a mark.
    images.PutDefault(FakeSkinImageSource::Solid(1, 1, VarnixPixelFormat::BGRA8, 0, 0, 0, 0));
    images.Put("M_EyeColor01.png", FakeSkinImageSource::Solid(70, 90, VarnixPixelFormat::BGR8, 5, 6, 7));
    // An odd starting colour and alpha, so a canvas that was cleared first would be noticed at (0,
    // 0).
    std::vector<uint8_t> canvas = Canvas(50, 60, 70, 80);
    Casino3DCharacter character("Probe", 1, nullptr, true, false, false);
    composer.ComposeCharacter(character, canvas.data());
    EXPECT_EQ(PixelOf(canvas, 0, 0), (std::vector<uint8_t>{50, 60, 70, 80}));
    // The last pixel of the eye rectangle: 120 + 70 - 1 = 189 and 867 + 90 - 1 = 956. Column 190
    // is the first one outside it.
    EXPECT_EQ(PixelOf(canvas, 189, 956), (std::vector<uint8_t>{5, 6, 7, 255}));
    EXPECT_EQ(PixelOf(canvas, 190, 956), (std::vector<uint8_t>{50, 60, 70, 80}));
}

TEST(SkinComposerColourTest, PackedColoursComeBackAsTheSameBytes) {
    // One clear canvas for all 256 colours: the 1 x 1 image paints the corner pixel only, and that
    // pixel is cleared again before each colour, so every colour meets the canvas Canvas() gives.
    std::vector<uint8_t> canvas = Canvas();
    // An image without alpha covers fully, so the canvas gets the converted colour itself and no
    // blend.
    const VarnixImage image = FakeSkinImageSource::Solid(1, 1, VarnixPixelFormat::BGR8, 0, 0, 0);
    for (uint32_t v = 0; v < 256; ++v) {
        // Red, green and blue get different values so that swapped bytes are noticed: v = 100
        // gives red 100, green 155 and blue 700 & 255 = 188, and the canvas pixel must be 188,
        // 155, 100, 255. The alpha byte 0x80 must have no effect.
        const uint32_t packed = (v << 24) | ((255 - v) << 16) | (((v * 7) & 255) << 8) | 0x80u;
        std::fill(At(canvas, 0, 0), At(canvas, 0, 0) + 4, uint8_t{0});
        // PaintImage truncates when it turns a colour back into bytes, so a float even slightly
        // below v / 255 could come out as v - 1. That is why all 256 values are tried and not a
        // few samples.
        SkinComposer::PaintImage(canvas.data(), image, 0, 0, 0, 0, SkinComposer::ColourFromPacked(packed), true, false);
        EXPECT_EQ(PixelOf(canvas, 0, 0),
                  (std::vector<uint8_t>{static_cast<uint8_t>((v * 7) & 255), static_cast<uint8_t>(255 - v),
                                        static_cast<uint8_t>(v), 255}))
            << v;
    }
    // Nothing but the corner was ever painted.
    std::fill(At(canvas, 0, 0), At(canvas, 0, 0) + 4, uint8_t{0});
    // Compared with == inside EXPECT_TRUE, so a failure does not try to print two whole canvases.
    EXPECT_TRUE(canvas == Canvas());
}

} // namespace
