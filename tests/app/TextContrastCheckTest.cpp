#include "app/TextContrastCheck.h"

#include "engine/RecordingDrawManager.h"
#include "engine/TextAreaRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Image = TextContrastCheck::Image;

// A 20 x 10 frame of one colour.
Image Frame(uint8_t r, uint8_t g, uint8_t b) {
    Image image;
    image.width = 20;
    image.height = 10;
    for (int i = 0; i < image.width * image.height; ++i)
        image.rgba.insert(image.rgba.end(), {r, g, b, 255});
    return image;
}
void Paint(Image& image, int x0, int y0, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
            p[0] = r;
            p[1] = g;
            p[2] = b;
        }
}
const VarnixRect Whole{0.0f, 0.0f, 1.0f, 1.0f};

} // namespace

// Luminance as the eye weighs light (sRGB), and the ratio of the lighter to the darker, each
// with 0.05 added: black on white is 21:1, a colour on itself 1:1.
TEST(TextContrastCheckTest, TheRatioIsThatOfTheLuminancesAsTheEyeWeighsThem) {
    EXPECT_NEAR(TextContrastCheck::Luminance(255, 255, 255), 1.0, 1e-9);
    EXPECT_NEAR(TextContrastCheck::Luminance(0, 0, 0), 0.0, 1e-9);
    // Mid grey: ((128 / 255 + 0.055) / 1.055) ^ 2.4 = 0.2158.
    EXPECT_NEAR(TextContrastCheck::Luminance(128, 128, 128), 0.2158, 1e-4);
    // Pure green weighs 0.7152, pure blue 0.0722.
    EXPECT_NEAR(TextContrastCheck::Luminance(0, 255, 0), 0.7152, 1e-9);
    EXPECT_NEAR(TextContrastCheck::Luminance(0, 0, 255), 0.0722, 1e-9);
    EXPECT_NEAR(TextContrastCheck::ContrastRatio(1.0, 0.0), 21.0, 1e-9);
    EXPECT_NEAR(TextContrastCheck::ContrastRatio(0.0, 1.0), 21.0, 1e-9);
    EXPECT_NEAR(TextContrastCheck::ContrastRatio(0.2158, 0.2158), 1.0, 1e-9);
    // White on mid grey: 1.05 / 0.2658.
    EXPECT_NEAR(TextContrastCheck::ContrastRatio(1.0, 0.2158), 3.950, 1e-3);
}

// The letters are the pixels that leaving the texts out changes; their ratio is against the
// same pixels without them.
TEST(TextContrastCheckTest, TheLettersAreComparedWithWhatLiesUnderThem) {
    struct Case {
        const char* what;
        uint8_t under[3], ink[3];
        double ratio;
    } cases[] = {
        {"black on white", {255, 255, 255}, {0, 0, 0}, 21.0},
        {"white on mid grey", {128, 128, 128}, {255, 255, 255}, 3.950},
        // Blue (0.0722) on green (0.7152): 0.7652 / 0.1222.
        {"blue on green", {0, 255, 0}, {0, 0, 255}, 6.262},
        // Mid blue 0,0,128 (0.0722 x 0.2158 = 0.01558) on blue: 0.1222 / 0.06558.
        {"dark blue on blue", {0, 0, 255}, {0, 0, 128}, 1.863},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Image without = Frame(c.under[0], c.under[1], c.under[2]);
        Image with = without;
        Paint(with, 4, 2, 6, 5, c.ink[0], c.ink[1], c.ink[2]);
        const TextContrastCheck::Measure m = TextContrastCheck::Compare(with, without, with, Whole);
        EXPECT_EQ(m.letterPixels, 30);
        EXPECT_NEAR(m.ratio, c.ratio, 1e-3);
    }
}

// What changes between the frame with the texts and the one after by itself (a movie under the
// text) is not taken for letters; too few letters, and the text is not measured.
TEST(TextContrastCheckTest, WhatMovesByItselfIsNoLetterAndAFewPixelsAreNoText) {
    const Image without = Frame(255, 255, 255);
    Image with = without;
    Paint(with, 4, 2, 6, 5, 0, 0, 0);
    Image after = with;
    Paint(after, 4, 2, 3, 5, 255, 255, 255); // something flickering over half the letters
    EXPECT_EQ(TextContrastCheck::Compare(with, without, after, Whole).letterPixels, 15);

    Image speck = without;
    Paint(speck, 0, 0, 1, 3, 0, 0, 0);
    const TextContrastCheck::Measure m = TextContrastCheck::Compare(speck, without, speck, Whole);
    EXPECT_EQ(m.letterPixels, 3);
    EXPECT_EQ(m.ratio, 0.0);
    // Only the text's own rectangle counts.
    EXPECT_EQ(TextContrastCheck::Compare(with, without, with, VarnixRect{0.5f, 0.0f, 0.5f, 1.0f}).letterPixels, 0);
}

// The check's frames: the one with the texts (it keeps what that frame registered), one without
// every text it drew, one after; then a line a text and the closing line.
TEST(TextContrastCheckTest, ItMeasuresTheTextsOfOneFrameAndSaysWhichAreBelowThreeToOne) {
    RecordingDrawManager draw;
    std::vector<std::string> log;
    TextContrastCheck check([&](const std::string& line) { log.push_back(line); });
    bool finished = false;
    check.Start("Lobby", [&] { finished = true; });
    ASSERT_TRUE(TextAreaRegistry::IsCollecting());
    draw.BeginFrame();
    TextAreaRegistry::Add("grey", "Grey", VarnixRect{0.0f, 0.0f, 0.5f, 1.0f});
    TextAreaRegistry::Add("black", "Black\nlines", VarnixRect{0.5f, 0.0f, 0.5f, 1.0f});
    Image with = Frame(255, 255, 255);
    Paint(with, 2, 2, 6, 5, 200, 200, 200); // light grey letters on white
    Paint(with, 12, 2, 6, 5, 0, 0, 0);
    const Image without = Frame(255, 255, 255);
    const Image* frames[] = {&with, &without, &with};
    size_t next = 0;
    auto capture = [&](Image& out) {
        out = *frames[next++];
        return true;
    };
    check.FrameRendered(&draw, capture);
    draw.BeginFrame();
    EXPECT_TRUE(draw.IsSkippingTexture("grey"));
    EXPECT_TRUE(draw.IsSkippingTexture("black"));
    check.FrameRendered(&draw, capture);
    draw.BeginFrame();
    EXPECT_FALSE(draw.IsSkippingTexture("grey"));
    check.FrameRendered(&draw, capture);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(check.IsRunning());
    EXPECT_FALSE(TextAreaRegistry::IsCollecting());
    // Grey 200 (luminance 0.5776) on white: 1.05 / 0.6276.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "Text check: Lobby / 'Grey' at 0,0,512,768: 1.7:1, BELOW 3.0:1",
                       "Text check: Lobby / 'Black lines' at 512,0,512,768: 21.0:1",
                       "Text check: Lobby done, 2 text areas measured, 1 below 3.0:1, 0 not measured",
                   }));
}
