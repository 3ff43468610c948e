#include "engine/RedrawArea.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Box = Varnix2DDrawManager::DeviceBox;
using Pixels = RedrawArea::Pixels;

// A box of window pixels (x right, y down) of a 1024 x 768 window, in device units. The tests' rows
// are multiples of 3 and their columns whole or quarter pixels: each lands on a float exactly, so
// no expectation hangs on a rounding.
Box FromPixels(double left, double top, double right, double bottom) {
    Box box;
    box.Add(static_cast<float>(left / 512.0 - 1.0), static_cast<float>(1.0 - bottom / 384.0),
            static_cast<float>(right / 512.0 - 1.0), static_cast<float>(1.0 - top / 384.0));
    return box;
}

struct Case {
    const char* what;
    Box box;
    RedrawArea::Viewport viewport;
    Pixels expected;
};

} // namespace

TEST(RedrawAreaTest, TheBoxBecomesTheWindowPixelsThatHoldItAndAPixelMoreWithinTheViewport) {
    const RedrawArea::Viewport window{0, 0, 1024, 768};
    Box empty;
    Box beyondRight;
    beyondRight.Add(1.1f, -0.5f, 1.3f, 0.5f);
    Box overLeftAndTop;
    overLeftAndTop.Add(-1.25f, 0.5f, -0.5f, 1.5f);
    const std::vector<Case> cases = {
        {"whole pixels inside", FromPixels(100, 198, 300, 261), window, {99, 197, 301, 262}},
        {"part pixels are taken whole", FromPixels(10.5, 20.25, 20.25, 30.75), window, {9, 19, 22, 32}},
        {"the whole window", FromPixels(0, 0, 1024, 768), window, {0, 0, 1024, 768}},
        {"touching the left edge", FromPixels(0, 300, 100, 402), window, {0, 299, 101, 403}},
        {"touching the top edge", FromPixels(500, 0, 600, 51), window, {499, 0, 601, 52}},
        {"touching the right edge", FromPixels(924, 300, 1024, 402), window, {923, 299, 1024, 403}},
        {"touching the bottom edge", FromPixels(500, 699, 600, 768), window, {499, 698, 601, 768}},
        {"the bottom right corner", FromPixels(1021, 765, 1024, 768), window, {1020, 764, 1024, 768}},
        {"the top left corner", FromPixels(0, 0, 1, 3), window, {0, 0, 2, 4}},
        {"over the left and top edges", overLeftAndTop, window, {0, 0, 257, 193}},
        {"beyond the right edge", beyondRight, window, {1024, 191, 1024, 577}},
        {"nothing", empty, window, {0, 0, 0, 0}},
        // A viewport of 500 x 400 pixels at (10, 20): its device units span it alone.
        {"the viewport's top left quarter", FromPixels(0, 0, 512, 384), {10, 20, 500, 400}, {10, 20, 261, 221}},
        {"the viewport's bottom right quarter",
         FromPixels(512, 384, 1024, 768),
         {10, 20, 500, 400},
         {259, 219, 510, 420}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Pixels pixels = RedrawArea::ToWindowPixels(c.box, c.viewport);
        EXPECT_EQ(pixels.left, c.expected.left);
        EXPECT_EQ(pixels.top, c.expected.top);
        EXPECT_EQ(pixels.right, c.expected.right);
        EXPECT_EQ(pixels.bottom, c.expected.bottom);
    }
    EXPECT_TRUE(RedrawArea::ToWindowPixels(beyondRight, window).Empty());
    EXPECT_TRUE(RedrawArea::ToWindowPixels(empty, window).Empty());
}

TEST(RedrawAreaTest, OnlyAChangeUnderHalfTheViewportIsDrawnInPart) {
    // Parts together: a half of the window in two is no better than in one.
    const RedrawArea::Viewport full{0, 0, 1024, 768};
    EXPECT_FALSE(RedrawArea::WorthDrawingInPart(std::vector<Pixels>{{0, 0, 512, 384}, {512, 384, 1024, 768}}, full));
    EXPECT_TRUE(RedrawArea::WorthDrawingInPart(std::vector<Pixels>{{0, 0, 512, 383}, {512, 384, 1024, 768}}, full));
    EXPECT_FALSE(RedrawArea::WorthDrawingInPart(std::vector<Pixels>{}, full));
    const RedrawArea::Viewport window{0, 0, 1024, 768};
    EXPECT_TRUE(RedrawArea::WorthDrawingInPart({0, 0, 1024, 383}, window));
    EXPECT_FALSE(RedrawArea::WorthDrawingInPart({0, 0, 1024, 384}, window)); // exactly half
    EXPECT_FALSE(RedrawArea::WorthDrawingInPart({0, 0, 1024, 768}, window));
    EXPECT_TRUE(RedrawArea::WorthDrawingInPart({1000, 700, 1024, 768}, window));
    EXPECT_FALSE(RedrawArea::WorthDrawingInPart({1024, 100, 1024, 200}, window)); // no pixel at all
    // Half of a smaller viewport.
    EXPECT_FALSE(RedrawArea::WorthDrawingInPart({10, 20, 510, 220}, {10, 20, 500, 400}));
    EXPECT_TRUE(RedrawArea::WorthDrawingInPart({10, 20, 510, 219}, {10, 20, 500, 400}));
}

namespace {

// Whether every pixel of `p` lies in one of the parts.
bool Covered(const std::vector<Pixels>& parts, const Pixels& p) {
    for (long y = p.top; y < p.bottom; ++y)
        for (long x = p.left; x < p.right; ++x) {
            bool in = false;
            for (const Pixels& part : parts)
                in = in || (x >= part.left && x < part.right && y >= part.top && y < part.bottom);
            if (!in) return false;
        }
    return true;
}

} // namespace

TEST(RedrawAreaTest, ChangesFarApartAreDrawnAsPartsOfTheirOwnAndNearOnesTogether) {
    const RedrawArea::Viewport window{0, 0, 1024, 768};
    struct Case {
        const char* what;
        std::vector<Box> boxes;
        std::vector<Pixels> parts;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, {}},
        {"one", {FromPixels(100, 99, 200, 150)}, {{99, 98, 201, 151}}},
        {"where a quad was and where it is, the same",
         {FromPixels(100, 99, 200, 150), FromPixels(100, 99, 200, 150)},
         {{99, 98, 201, 151}}},
        {"a logo at the top left and a lamp at the top right",
         {FromPixels(40, 6, 340, 105), FromPixels(670, 45, 970, 195)},
         {{39, 5, 341, 106}, {669, 44, 971, 196}}},
        {"two side by side, a few pixels apart",
         {FromPixels(100, 99, 200, 150), FromPixels(206, 99, 300, 150)},
         {{99, 98, 301, 151}}},
        {"one inside the other", {FromPixels(100, 99, 400, 300), FromPixels(200, 150, 220, 171)}, {{99, 98, 401, 301}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Pixels> parts = RedrawArea::Parts(c.boxes, window);
        ASSERT_EQ(parts.size(), c.parts.size());
        for (size_t i = 0; i < parts.size(); ++i)
            EXPECT_TRUE(parts[i] == c.parts[i])
                << i << ": " << parts[i].left << "," << parts[i].top << " " << parts[i].right << "," << parts[i].bottom;
    }

    // Six far apart: at most four parts, and every changed pixel in one of them.
    std::vector<Box> six;
    for (int i = 0; i < 6; ++i)
        six.push_back(FromPixels(10 + 170 * i, 3 + 120 * i, 40 + 170 * i, 33 + 120 * i));
    const std::vector<Pixels> parts = RedrawArea::Parts(six, window);
    EXPECT_LE(parts.size(), RedrawArea::MostParts);
    EXPECT_GE(parts.size(), 2u);
    for (const Box& box : six)
        EXPECT_TRUE(Covered(parts, RedrawArea::ToWindowPixels(box, window)));

    // Many changes at once: one rectangle around them all.
    std::vector<Box> many;
    for (int i = 0; i < 40; ++i)
        many.push_back(FromPixels(20 * i, 3, 20 * i + 4, 9));
    const std::vector<Pixels> one = RedrawArea::Parts(many, window);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(one[0] == (Pixels{0, 2, 785, 10}));
}

TEST(RedrawAreaTest, ADrawReachesAPartOnlyWhereThePixelsThatHoldItMeetThePart) {
    const RedrawArea::Viewport window{0, 0, 1024, 768};
    // A logo's part at the top and a lamp's at the side.
    const std::vector<Pixels> parts = {{100, 30, 400, 130}, {900, 300, 960, 360}};
    struct Draw {
        const char* what;
        Box box;
        bool reaches;
    };
    const std::vector<Draw> draws = {
        {"the whole window", FromPixels(0, 0, 1024, 768), true},
        {"inside the logo's part", FromPixels(200, 60, 300, 99), true},
        {"around the lamp's part", FromPixels(850, 252, 1000, 402), true},
        {"over the last columns of the logo's part", FromPixels(390, 90, 420, 201), true},
        // Its pixels, a pixel wider on every side, end where the part begins.
        {"a pixel left of the logo's part", FromPixels(50, 60, 98, 99), false},
        {"just below the logo's part", FromPixels(100, 132, 400, 201), false},
        {"the reels between the parts", FromPixels(420, 150, 880, 600), false},
        {"the buttons at the bottom", FromPixels(0, 600, 1024, 768), false},
        {"nothing", Box(), false},
    };
    for (const Draw& draw : draws) {
        SCOPED_TRACE(draw.what);
        EXPECT_EQ(RedrawArea::Reaches(draw.box, parts, window), draw.reaches);
    }
    EXPECT_FALSE(RedrawArea::Reaches(FromPixels(0, 0, 1024, 768), {}, window)); // no parts: nothing is drawn
    // In a viewport of 500 x 400 pixels at (10, 20) the same device units lie elsewhere: its top
    // left quarter holds the pixels from (10, 20) to about (260, 220).
    EXPECT_TRUE(RedrawArea::Reaches(FromPixels(0, 0, 512, 384), parts, {10, 20, 500, 400}));
    EXPECT_FALSE(RedrawArea::Reaches(FromPixels(0, 0, 512, 384), {{300, 250, 400, 300}}, {10, 20, 500, 400}));
}
