#include "app/TextContrastCheck.h"

#include "engine/RecordingDrawManager.h"
#include "engine/TextAreaRegistry.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Image = TextContrastCheck::Image;

// A frame of one colour, 20 x 10 unless told.
Image Frame(uint8_t r, uint8_t g, uint8_t b, int width = 20, int height = 10) {
    Image image;
    image.width = width;
    image.height = height;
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
        const TextContrastCheck::Measure m = TextContrastCheck::Compare(with, without, without, with, Whole);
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
    EXPECT_EQ(TextContrastCheck::Compare(with, without, without, after, Whole).letterPixels, 15);

    // A movie under the texts: its pixels differ a little from frame to frame (here by 9 to 18),
    // and none of them is a letter, however much the frame without the texts differs there.
    Image movieWith = with, movieWithout = without, movieAfter = with;
    Paint(movieWith, 12, 0, 6, 1, 15, 59, 63);
    Paint(movieWithout, 12, 0, 6, 1, 33, 46, 63);
    Paint(movieAfter, 12, 0, 6, 1, 13, 50, 59);
    const TextContrastCheck::Measure overMovie =
        TextContrastCheck::Compare(movieWith, movieWithout, movieWithout, movieAfter, Whole);
    EXPECT_EQ(overMovie.letterPixels, 30);
    EXPECT_NEAR(overMovie.ratio, 21.0, 1e-3);

    Image speck = without;
    Paint(speck, 0, 0, 1, 3, 0, 0, 0);
    const TextContrastCheck::Measure m = TextContrastCheck::Compare(speck, without, without, speck, Whole);
    EXPECT_EQ(m.letterPixels, 3);
    EXPECT_EQ(m.ratio, 0.0);
    // Only the text's own rectangle counts.
    EXPECT_EQ(TextContrastCheck::Compare(with, without, without, with, VarnixRect{0.5f, 0.0f, 0.5f, 1.0f}).letterPixels,
              0);
}

// What lies under the letters stands still too: a picture flying past (a machine's bats) that
// crossed the text's rectangle only while the texts were left out, drawn in one of the two frames
// without them and gone in the other, is no letter, though the frames with the texts agree there;
// a movie's grain under the letters, far smaller than the letters' change, leaves them letters.
TEST(TextContrastCheckTest, APicturePassingUnderTheTextWhileItIsLeftOutIsNoLetter) {
    const Image without = Frame(0, 0, 0);
    Image with = without;
    Paint(with, 2, 2, 6, 5, 0, 120, 232); // blue digits on a black box: 4.9:1
    // The bat: a pink plate with dark words, over the box's right part in the first frame without
    // the texts, elsewhere by the next.
    Image batPassing = without;
    Paint(batPassing, 9, 0, 11, 8, 180, 100, 140);
    Paint(batPassing, 11, 2, 7, 4, 30, 30, 30);
    const TextContrastCheck::Measure clear = TextContrastCheck::Compare(with, batPassing, without, with, Whole);
    EXPECT_EQ(clear.letterPixels, 30);
    EXPECT_NEAR(clear.ratio, 4.9, 0.05);
    // Taken for what lies under the box in both frames, the bat's plate and words would be letters
    // of the text, and rate it far below 3:1.
    const TextContrastCheck::Measure taken = TextContrastCheck::Compare(with, batPassing, batPassing, with, Whole);
    EXPECT_EQ(taken.letterPixels, 30 + 11 * 8);
    EXPECT_LT(taken.ratio, TextContrastCheck::LeastRatio);

    // A movie under the letters, its grain differing a little between the two frames without them.
    const Image movie = Frame(90, 40, 20);
    Image movieAgain = Frame(96, 44, 22);
    Image overMovie = movie;
    Paint(overMovie, 2, 2, 6, 5, 255, 255, 255);
    const TextContrastCheck::Measure grain = TextContrastCheck::Compare(overMovie, movie, movieAgain, overMovie, Whole);
    EXPECT_EQ(grain.letterPixels, 30);
    EXPECT_GT(grain.ratio, 6.0);
}

// A text is rated by the worst readable part of its letters, not by its best: yellow letters,
// seven tenths of them on a dark yellow (1.34:1) and the rest on black (19.6:1), are as hard to
// read as the part on the dark yellow. Their middle and not their soft edges count: the
// letters' pixels next to the black change most there, and those on the dark yellow a few pixels
// away still count as letters' middles.
TEST(TextContrastCheckTest, ATextIsRatedByItsWorstPartNotItsBest) {
    Image without = Frame(222, 222, 0);
    Paint(without, 11, 0, 9, 10, 0, 0, 0);
    Image with = without;
    Paint(with, 4, 2, 10, 5, 255, 255, 0); // 35 letter pixels on the dark yellow, 15 on black
    const TextContrastCheck::Measure m = TextContrastCheck::Compare(with, without, without, with, Whole);
    EXPECT_EQ(m.letterPixels, 50);
    // Yellow (0.9278) on dark yellow 222, 222, 0 (0.6797): 0.9778 / 0.7297.
    EXPECT_NEAR(m.ratio, 1.344, 1e-3);
    EXPECT_LT(m.ratio, TextContrastCheck::LeastRatio);

    // All of it on black reads.
    Image black = Frame(0, 0, 0);
    Image onBlack = black;
    Paint(onBlack, 4, 2, 10, 5, 255, 255, 0);
    EXPECT_NEAR(TextContrastCheck::Compare(onBlack, black, black, onBlack, Whole).ratio, 19.556, 1e-3);
}

// A text that brings what its letters stand on reads against it: magenta letters on a green of
// the same lightness read at 1.25:1 alone, and at 6.7:1 on the black rim round them or the black
// plate under them.
TEST(TextContrastCheckTest, ATextReadsAgainstTheRimOrPlateItBrings) {
    const Image without = Frame(0, 150, 0);
    {
        Image alone = without;
        Paint(alone, 5, 3, 8, 4, 255, 0, 255);
        EXPECT_NEAR(TextContrastCheck::Compare(alone, without, without, alone, Whole).ratio, 1.25, 0.01);
    }
    struct Case {
        const char* what;
        int x, y, w, h; // the rim or plate, round the letters at 5,3,8,4
    } cases[] = {{"a rim a pixel wide", 4, 2, 10, 6}, {"a plate", 2, 0, 14, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image with = without;
        Paint(with, c.x, c.y, c.w, c.h, 0, 0, 0);
        Paint(with, 5, 3, 8, 4, 255, 0, 255);
        const TextContrastCheck::Measure m = TextContrastCheck::Compare(with, without, without, with, Whole);
        EXPECT_EQ(m.letterPixels, c.w * c.h);
        EXPECT_NEAR(m.ratio, 6.70, 0.01);
    }
}

// Large letters have wide strokes: the rim round a stroke 14 pixels wide lies 7 pixels from its
// middle, farther than the reach of small text, and a rectangle 96 pixels tall reaches 8. White
// letters on a light grey (200: 1.67:1) read on the black rim round them; without it they do not.
TEST(TextContrastCheckTest, TheStrokesOfLargeLettersReadOnTheirRim) {
    const Image without = Frame(200, 200, 200, 40, 96);
    Image rimmed = without;
    Paint(rimmed, 11, 18, 18, 60, 0, 0, 0);
    Paint(rimmed, 13, 20, 14, 56, 255, 255, 255);
    const TextContrastCheck::Measure m = TextContrastCheck::Compare(rimmed, without, without, rimmed, Whole);
    EXPECT_EQ(m.letterPixels, 18 * 60);
    EXPECT_NEAR(m.ratio, 21.0, 1e-3);

    Image bare = without;
    Paint(bare, 13, 20, 14, 56, 255, 255, 255);
    EXPECT_NEAR(TextContrastCheck::Compare(bare, without, without, bare, Whole).ratio, 1.673, 1e-3);
}

// A text nearly the colour of what lies under it is found and measured: grey 234 on white is
// 1.2:1, its letters changing each channel by 21.
TEST(TextContrastCheckTest, ANearlyInvisibleTextIsMeasured) {
    const Image without = Frame(255, 255, 255);
    Image with = without;
    Paint(with, 4, 2, 6, 5, 234, 234, 234);
    const TextContrastCheck::Measure m = TextContrastCheck::Compare(with, without, without, with, Whole);
    EXPECT_EQ(m.letterPixels, 30);
    EXPECT_NEAR(m.ratio, 1.203, 1e-3);
}

// Where the rectangles of two texts overlap (a win written on the left reaching into the status
// line's rectangle), what changes there is the smaller one's: a well-read text is not rated by
// the poor letters of another written inside its rectangle, and the other keeps its own. Of two
// rectangles about as large (a seat's name and balance), each takes the pixels nearer its middle;
// two at one rectangle share it.
TEST(TextContrastCheckTest, WhereTwoTextsRectanglesOverlapThePixelsAreTheSmallerOnes) {
    const Image without = Frame(255, 255, 255);
    Image with = without;
    Paint(with, 2, 2, 6, 5, 0, 0, 0);        // black letters on the left: 21:1
    Paint(with, 12, 2, 6, 5, 234, 234, 234); // the smaller text's pale letters on the right: 1.2:1
    const VarnixRect smaller{0.5f, 0.0f, 0.5f, 1.0f};
    const TextContrastCheck::Measure larger =
        TextContrastCheck::Compare(with, without, without, with, Whole, {TextContrastCheck::Other{smaller, true}});
    EXPECT_EQ(larger.letterPixels, 30);
    EXPECT_NEAR(larger.ratio, 21.0, 1e-3);
    EXPECT_NEAR(TextContrastCheck::Compare(with, without, without, with, smaller).ratio, 1.203, 1e-3);

    // Two of a size, one over the top half and a little more, the other over the bottom half and a
    // little more: each has the letters nearer its middle.
    const VarnixRect top{0.0f, 0.0f, 1.0f, 0.6f}, bottom{0.0f, 0.4f, 1.0f, 0.6f};
    Image rows = without;
    Paint(rows, 2, 1, 16, 3, 0, 0, 0);       // black on the top rows
    Paint(rows, 2, 5, 16, 4, 234, 234, 234); // pale on the bottom rows (row 5 lies in both)
    EXPECT_NEAR(
        TextContrastCheck::Compare(rows, without, without, rows, top, {TextContrastCheck::Other{bottom, true}}).ratio,
        21.0, 1e-3);
    EXPECT_NEAR(
        TextContrastCheck::Compare(rows, without, without, rows, bottom, {TextContrastCheck::Other{top, false}}).ratio,
        1.203, 1e-3);

    // Two at one rectangle (a status line's win on the left and total on the right) share it: each
    // is rated on the letters of both.
    Image sides = without;
    Paint(sides, 1, 2, 6, 5, 0, 0, 0);        // the left text's black letters
    Paint(sides, 13, 2, 6, 5, 234, 234, 234); // the right text's pale ones
    for (bool later : {true, false}) {
        const TextContrastCheck::Measure m =
            TextContrastCheck::Compare(sides, without, without, sides, Whole, {TextContrastCheck::Other{Whole, later}});
        EXPECT_EQ(m.letterPixels, 60);
        EXPECT_NEAR(m.ratio, 1.203, 1e-3);
    }

    // Through the check: the larger text registered first or last, the smaller one is rated on
    // its own letters and the larger one on the rest.
    for (bool smallerFirst : {true, false}) {
        SCOPED_TRACE(smallerFirst ? "the smaller text first" : "the smaller text last");
        RecordingDrawManager draw;
        std::vector<std::string> log;
        TextContrastCheck check([&](const std::string& line) { log.push_back(line); });
        check.Start("Machine 263, win shown");
        // The pale text reads below 3:1: the check measures once more from the frame after.
        const Image* frames[] = {&with, &without, &without, &with, &without, &without, &with};
        for (const Image* frame : frames) {
            draw.BeginFrame();
            if (smallerFirst) TextAreaRegistry::Add("win", "Line 17 Paid:125", smaller);
            TextAreaRegistry::Add("status", "Total Paid:750", Whole);
            if (!smallerFirst) TextAreaRegistry::Add("win", "Line 17 Paid:125", smaller);
            check.FrameRendered(&draw, [&](Image& out) {
                out = *frame;
                return true;
            });
        }
        EXPECT_FALSE(check.IsRunning());
        ASSERT_EQ(log.size(), 3u);
        const size_t status = smallerFirst ? 1 : 0, win = smallerFirst ? 0 : 1;
        EXPECT_NE(log[status].find("'Total Paid:750' at 0,0,1024,768: 21.0:1"), std::string::npos) << log[status];
        EXPECT_NE(log[win].find("'Line 17 Paid:125' at 512,0,512,768: 1.2:1, BELOW"), std::string::npos) << log[win];
    }
}

// The check's frames: the one with the texts (it keeps what that frame registered), two without
// every text it drew, one after; then a line a text and the closing line.
TEST(TextContrastCheckTest, ItMeasuresTheTextsOfOneFrameAndSaysWhichAreBelowThreeToOne) {
    RecordingDrawManager draw;
    std::vector<std::string> log;
    TextContrastCheck check([&](const std::string& line) { log.push_back(line); });
    bool finished = false;
    check.Start("Lobby", [&] { finished = true; });
    ASSERT_TRUE(TextAreaRegistry::IsCollecting());
    // Every frame draws (and registers) the same four texts: one nothing of which reaches the
    // screen (white on white, or covered), and one of which only three pixels show. The grey one
    // and the black one are written in one colour each: the grey one, below 3:1, says its colour.
    const uint8_t grey[3] = {200, 200, 200}, black[3] = {0, 0, 0};
    auto drawTexts = [&] {
        draw.BeginFrame();
        TextAreaRegistry::Add("grey", "Grey", VarnixRect{0.0f, 0.0f, 0.5f, 0.5f}, 1.0f, 1.0f, grey);
        TextAreaRegistry::Add("black", "Black\nlines", VarnixRect{0.5f, 0.0f, 0.5f, 0.5f}, 1.0f, 1.0f, black);
        TextAreaRegistry::Add("white", "White", VarnixRect{0.0f, 0.5f, 0.5f, 0.5f});
        TextAreaRegistry::Add("speck", "Speck", VarnixRect{0.5f, 0.5f, 0.5f, 0.5f});
    };
    Image with = Frame(255, 255, 255);
    Paint(with, 2, 1, 6, 3, 200, 200, 200); // light grey letters on white
    Paint(with, 12, 1, 6, 3, 0, 0, 0);
    Paint(with, 12, 6, 3, 1, 0, 0, 0);
    const Image without = Frame(255, 255, 255);
    const Image* frames[] = {&with, &without, &without, &with, &without, &without, &with};
    size_t next = 0;
    auto capture = [&](Image& out) {
        out = *frames[next++];
        return true;
    };
    drawTexts();
    check.FrameRendered(&draw, capture);
    // Two frames without the texts.
    for (int frame = 0; frame < 2; ++frame) {
        drawTexts();
        EXPECT_TRUE(draw.IsSkippingTexture("grey")) << frame;
        EXPECT_TRUE(draw.IsSkippingTexture("black")) << frame;
        EXPECT_TRUE(draw.IsSkippingTexture("white")) << frame;
        EXPECT_TRUE(draw.IsSkippingTexture("speck")) << frame;
        check.FrameRendered(&draw, capture);
    }
    drawTexts();
    EXPECT_FALSE(draw.IsSkippingTexture("grey"));
    check.FrameRendered(&draw, capture);
    // That frame after is the second measure's frame with the texts, two without them and one after
    // follow.
    EXPECT_EQ(next, 4u);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(log.empty());
    for (int frame = 0; frame < 2; ++frame) {
        drawTexts();
        EXPECT_TRUE(draw.IsSkippingTexture("grey")) << frame;
        check.FrameRendered(&draw, capture);
    }
    drawTexts();
    check.FrameRendered(&draw, capture);
    EXPECT_EQ(next, 7u);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(check.IsRunning());
    EXPECT_FALSE(TextAreaRegistry::IsCollecting());
    // Grey 200 (luminance 0.5776) on white: 1.05 / 0.6276.
    EXPECT_EQ(log,
              (std::vector<std::string>{
                  "Text check: Lobby / 'Grey' at 0,0,512,384: 1.7:1, BELOW 3.0:1, written in 200,200,200",
                  "Text check: Lobby / 'Black lines' at 512,0,512,384: 21.0:1",
                  "Text check: Lobby / 'White' at 0,384,512,384: NOT SHOWN, nothing drawn over it",
                  "Text check: Lobby / 'Speck' at 512,384,512,384: NOT MEASURED (3 letter pixels)",
                  "Text check: Lobby done, 2 text areas measured, 1 below 3.0:1, 1 not measured, 1 not shown, 0 not "
                  "letters",
              }));
}

// A check called off (the screen covered what it asked to be measured) rates nothing: at the next
// frame it says why it stopped, ends, and asks for no more frames without the texts.
TEST(TextContrastCheckTest, ACheckCalledOffSaysSoAndRatesNothing) {
    for (int calledAfter = 0; calledAfter < 4; ++calledAfter) {
        RecordingDrawManager draw;
        std::vector<std::string> log;
        TextContrastCheck check([&](const std::string& line) { log.push_back(line); });
        bool finished = false;
        check.Start("Machine 251, win shown", [&] { finished = true; });
        const uint8_t grey[3] = {200, 200, 200};
        Image with = Frame(255, 255, 255);
        Paint(with, 2, 1, 6, 3, 200, 200, 200);
        const Image without = Frame(255, 255, 255);
        const Image* frames[] = {&with, &without, &without, &with, &without, &without, &with};
        size_t next = 0;
        int frame = 0;
        for (; frame < 12 && check.IsRunning(); ++frame) {
            if (frame == calledAfter) check.Stop("the screen changed");
            draw.BeginFrame();
            TextAreaRegistry::Add("grey", "Grey", VarnixRect{0.0f, 0.0f, 0.5f, 0.5f}, 1.0f, 1.0f, grey);
            check.FrameRendered(&draw, [&](Image& out) {
                out = *frames[std::min<size_t>(next++, 6)];
                return true;
            });
        }
        EXPECT_EQ(frame, calledAfter + 1) << "it ends at the frame after it was called off";
        EXPECT_TRUE(finished) << calledAfter;
        EXPECT_FALSE(TextAreaRegistry::IsCollecting()) << calledAfter;
        draw.BeginFrame();
        EXPECT_FALSE(draw.IsSkippingTexture("grey")) << calledAfter;
        EXPECT_EQ(log, std::vector<std::string>{"Text check: Machine 251, win shown stopped: the screen changed"})
            << calledAfter;
    }
}

// A text fading in or out (an award's amount vanishing after its hold) is drawn more or less opaque
// in the frame after, and a pulsing one at another size: each is rated as the frame with the texts
// shows it (here the amount's pale letters, half faded, read 1.2:1), and its line says how it
// changed. A text drawn see-through all along is rated as it shows.
TEST(TextContrastCheckTest, ATextFadingInOrOutIsRatedAsTheFrameWithTheTextsShowsIt) {
    RecordingDrawManager draw;
    std::vector<std::string> log;
    TextContrastCheck check([&](const std::string& line) { log.push_back(line); });
    check.Start("Machine 206, win shown");
    float amountAlpha = 0.6f, pulse = 1.0f;
    auto drawTexts = [&] {
        draw.BeginFrame();
        TextAreaRegistry::Add("amount", "1,200", VarnixRect{0.0f, 0.0f, 0.5f, 1.0f}, amountAlpha);
        TextAreaRegistry::Add("dim", "Dim", VarnixRect{0.5f, 0.0f, 0.5f, 1.0f}, 0.5f);
        TextAreaRegistry::Add("pulse", "1,250", VarnixRect{0.0f, 0.0f, 1.0f, 0.2f}, 1.0f, pulse);
    };
    Image with = Frame(255, 255, 255);
    Paint(with, 2, 2, 6, 5, 230, 230, 230);  // the amount's pale letters, half faded
    Paint(with, 12, 2, 6, 5, 230, 230, 230); // the dim text's, as pale
    Paint(with, 9, 0, 2, 2, 0, 0, 0);        // the pulsing text's black letters
    const Image without = Frame(255, 255, 255);
    // The first measure (its frame after draws the amount fainter and the pulse larger), then the
    // second, from that frame on, which draws them so throughout.
    // Texts drawn part see-through all along: the check first lets the clock run on for as many
    // frames as it waits for a fade, and a frame more to hold it again; then it measures.
    const size_t waits = static_cast<size_t>(TextContrastCheck::MostFadeWaitFrames) + 1;
    const Image* frames[] = {&with, &without, &without, &with, &without, &without, &with};
    size_t next = 0;
    while (check.IsRunning() && next < waits + 7) {
        const size_t measured = next < waits ? 0 : next - waits;
        if (next >= waits && measured == 3) {
            amountAlpha = 0.4f;
            pulse = 1.25f;
        }
        drawTexts();
        check.FrameRendered(&draw, [&](Image& out) {
            out = *frames[measured];
            return true;
        });
        ++next;
    }
    EXPECT_EQ(next, waits + 7);
    EXPECT_FALSE(check.IsRunning());
    EXPECT_EQ(log, (std::vector<std::string>{
                       "Text check: Machine 206, win shown / '1,200' at 0,0,512,768: 1.2:1, BELOW 3.0:1, fading",
                       "Text check: Machine 206, win shown / 'Dim' at 512,0,512,768: 1.2:1, BELOW 3.0:1",
                       "Text check: Machine 206, win shown / '1,250' at 0,0,1024,154: 21.0:1, changing size",
                       "Text check: Machine 206, win shown done, 3 text areas measured, 2 below 3.0:1, 0 not "
                       "measured, 0 not shown, 0 not letters",
                   }));
}

// Every check measures twice, the second time from the first's frame after on, and a text is
// rated by the worse of its two measures. A picture over a text's box in both frames without the
// texts of one measure (a lamp lit for just those two frames) brings the blue digits on their black
// box (4.9:1 on their own) below 3:1 in that measure: whichever measure it is, the text is rated
// below 3:1, as the player sees it then. A text whose letters one measure cannot find (a plate
// over its box in just that measure's frame with the texts) is not measured, though the other
// measure rates it at 21.0:1.
TEST(TextContrastCheckTest, ATextIsRatedByTheWorseOfItsTwoMeasures) {
    const Image without = Frame(0, 0, 0, 40, 10);
    Image with = without;
    Paint(with, 2, 2, 6, 5, 0, 120, 232); // blue digits in the left half, on black: 4.9:1
    Paint(with, 24, 2, 6, 5, 20, 20, 30); // near-black letters in the right half
    Image lampLit = without;
    Paint(lampLit, 9, 0, 11, 7, 180, 100, 140);
    Paint(lampLit, 11, 2, 7, 4, 30, 30, 30);
    const VarnixRect left{0.0f, 0.0f, 0.5f, 1.0f}, right{0.5f, 0.0f, 0.5f, 1.0f};
    EXPECT_LT(TextContrastCheck::Compare(with, lampLit, lampLit, with, left).ratio, TextContrastCheck::LeastRatio);
    EXPECT_NEAR(TextContrastCheck::Compare(with, without, without, with, left).ratio, 4.9, 0.05);
    // The plate: white over the digits' box (but for one dot of them) in one frame with the texts.
    const Image white = Frame(255, 255, 255, 40, 10);
    Image digits = white;
    Paint(digits, 2, 2, 6, 5, 0, 0, 0);
    Image plated = white;
    Paint(plated, 2, 2, 1, 1, 0, 0, 0);
    struct Case {
        const char* what;
        const Image* frames[7]; // with, without, without, after (the second's with), without, without, after
        std::string line;       // what the check says of the left text
    } cases[] = {
        {"the lamp lit in the first measure",
         {&with, &lampLit, &lampLit, &with, &without, &without, &with},
         "BELOW 3.0:1"},
        {"the lamp lit in the second measure",
         {&with, &without, &without, &with, &lampLit, &lampLit, &with},
         "BELOW 3.0:1"},
        {"the lamp lit in neither", {&with, &without, &without, &with, &without, &without, &with}, ": 4.9:1"},
        {"the plate in the first measure's frame with the texts",
         {&plated, &white, &white, &digits, &white, &white, &digits},
         ": NOT MEASURED (1 letter pixels)"},
        {"the plate in the second measure's frame with the texts",
         {&digits, &white, &white, &plated, &white, &white, &plated},
         ": NOT MEASURED (1 letter pixels)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingDrawManager draw;
        std::vector<std::string> log;
        TextContrastCheck check([&](const std::string& line) { log.push_back(line); });
        check.Start("Machine 264, win shown");
        size_t next = 0;
        while (check.IsRunning() && next < 7) {
            draw.BeginFrame();
            TextAreaRegistry::Add("meter", "100", left);
            TextAreaRegistry::Add("dark", "Dark", right);
            check.FrameRendered(&draw, [&](Image& out) {
                out = *c.frames[next];
                return true;
            });
            ++next;
        }
        EXPECT_EQ(next, 7u);
        EXPECT_FALSE(check.IsRunning());
        ASSERT_EQ(log.size(), 3u);
        EXPECT_EQ(log[0].rfind("Text check: Machine 264, win shown / '100' at 0,0,512,768: ", 0), 0u) << log[0];
        EXPECT_NE(log[0].find(c.line), std::string::npos) << log[0];
    }
}

// When the texts a frame draws change while the check runs (a win text moves on to the next win),
// the frame after is taken as the one with the texts and the check goes on from there; it starts
// again at most TextContrastCheck::Attempts times a measure; a text still changing in the last is
// rated on the frame with the texts alone, and its line says it was changing.
TEST(TextContrastCheckTest, TextsThatChangeWhileTheCheckRunsAreMeasuredAgain) {
    const Image without = Frame(255, 255, 255);
    Image with = without;
    Paint(with, 2, 2, 6, 5, 0, 0, 0);
    struct Case {
        const char* what;
        int changes;              // frames "after" whose texts differ from the frame with them
        size_t frames;            // frames the check reads
        std::string measuredText; // the text the check reports
        bool steady;              // or still changing in the first measure's last attempt
    } cases[] = {
        {"no change", 0, 7, "'Line 1 Paid:50'", true},
        {"one change", 1, 10, "'Line 2 Paid:50'", true},
        {"changing all the time", 30, static_cast<size_t>(TextContrastCheck::MostMeasureFrames),
         "'Line " + std::to_string(TextContrastCheck::Attempts) + " Paid:50'", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingDrawManager draw;
        std::vector<std::string> log;
        TextContrastCheck check([&](const std::string& line) { log.push_back(line); });
        check.Start("Machine 263, win shown");
        int line = 1, framesRead = 0, changed = 0;
        while (check.IsRunning() && framesRead < 40) {
            draw.BeginFrame();
            TextAreaRegistry::Add("win", "Line " + std::to_string(line) + " Paid:50", Whole);
            // The frames go with, without, without, after; an "after" that changes is the next "with".
            const bool withoutFrame = framesRead % TextContrastCheck::FramesPerAttempt != 0;
            check.FrameRendered(&draw, [&](Image& out) {
                out = withoutFrame ? without : with;
                return true;
            });
            ++framesRead;
            if (framesRead % TextContrastCheck::FramesPerAttempt == 0 && changed < c.changes) {
                ++changed;
                ++line; // the next frame, read as "after", registers the next line
            }
        }
        EXPECT_EQ(static_cast<size_t>(framesRead), c.frames);
        ASSERT_EQ(log.size(), 2u);
        EXPECT_NE(log[0].find(c.measuredText), std::string::npos) << log[0];
        EXPECT_NE(log[0].find(c.steady ? ": 21.0:1" : ": 21.0:1, changing"), std::string::npos) << log[0];
        EXPECT_EQ(log[1], "Text check: Machine 263, win shown done, 1 text areas measured, 0 below 3.0:1, 0 not "
                          "measured, 0 not shown, 0 not letters");
    }
}

// A text the game changes in every frame (it says another number in each frame after) is rated on
// the frame with the texts alone: the pixels two readings share are the soft edges of different
// digits that happen to match (here a dim column both draw), and rated on them a bright meter would
// read below 3:1. The bright digit reads 21.0:1, and its line says it was changing; a text beside
// it that stands still is rated as ever.
TEST(TextContrastCheckTest, ATextStillChangingInTheLastAttemptIsRatedOnTheFrameWithTheTexts) {
    const Image without = Frame(0, 0, 0);
    // The meter's two readings: a bright digit on the left or on the right of the dim column both
    // share; the steady text, white, at the right.
    Image readings[2] = {without, without};
    Paint(readings[0], 2, 2, 4, 6, 255, 255, 255);
    Paint(readings[1], 8, 2, 4, 6, 255, 255, 255);
    for (Image& reading : readings) {
        Paint(reading, 6, 2, 1, 6, 60, 60, 60);
        Paint(reading, 16, 2, 3, 6, 255, 255, 255);
    }
    const VarnixRect meterRect{0.0f, 0.0f, 0.7f, 1.0f}, steadyRect{0.75f, 0.0f, 0.25f, 1.0f};
    // On what the two readings share, the meter would read below 3:1.
    EXPECT_LT(TextContrastCheck::Compare(readings[0], without, without, readings[1], meterRect).ratio,
              TextContrastCheck::LeastRatio);
    RecordingDrawManager draw;
    std::vector<std::string> log;
    TextContrastCheck check([&](const std::string& line) { log.push_back(line); });
    check.Start("Machine 283, win shown");
    int framesRead = 0;
    while (check.IsRunning() && framesRead < 40) {
        draw.BeginFrame();
        // The frames go with, without, without, after; each "after" is the next reading (and the
        // next attempt's frame with the texts).
        const int reading = framesRead / TextContrastCheck::FramesPerAttempt;
        TextAreaRegistry::Add("meter", std::to_string(4558 + reading), meterRect);
        TextAreaRegistry::Add("steady", "Tour", steadyRect);
        const bool withoutFrame = framesRead % TextContrastCheck::FramesPerAttempt != 0;
        check.FrameRendered(&draw, [&](Image& out) {
            out = withoutFrame ? without : readings[reading % 2];
            return true;
        });
        ++framesRead;
    }
    EXPECT_EQ(framesRead, TextContrastCheck::MostMeasureFrames);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_NE(log[0].find("/ '4560' at 0,0,717,768: 21.0:1, changing"), std::string::npos) << log[0];
    EXPECT_NE(log[1].find("/ 'Tour' at "), std::string::npos) << log[1];
    EXPECT_NE(log[1].find(": 21.0:1"), std::string::npos) << log[1];
    EXPECT_EQ(log[2], "Text check: Machine 283, win shown done, 2 text areas measured, 0 below 3.0:1, 0 not "
                      "measured, 0 not shown, 0 not letters");
}

// A meter that counts on in the game's own time (a machine's progressive meter) stands still while
// the check reads its frames: the game's clock is held from the start of the check to its end, so
// the meter says one number in every frame and is rated as it reads, not passed over as changing.
TEST(TextContrastCheckTest, TheGamesClockStandsStillWhileTheCheckReadsItsFrames) {
    Platform::SetTestClock(10000);
    // The meter counts on every 100 ms of the game's clock; each reading puts its bright digit in
    // another place.
    auto reading = [] { return static_cast<int>(timeGetTime() / 100); };
    const Image without = Frame(0, 0, 0);
    Image readings[2] = {without, without};
    Paint(readings[0], 2, 2, 4, 6, 255, 255, 255);
    Paint(readings[1], 8, 2, 4, 6, 255, 255, 255);
    RecordingDrawManager draw;
    std::vector<std::string> log;
    TextContrastCheck check([&](const std::string& line) { log.push_back(line); });
    check.Start("Machine 251, main screen");
    EXPECT_TRUE(Platform::IsClockHeld());
    int framesRead = 0;
    while (check.IsRunning() && framesRead < 40) {
        // A frame's worth of the game's time passes, as it does between two frames of the game.
        Platform::AdvanceTestClock(250);
        const int now = reading();
        draw.BeginFrame();
        TextAreaRegistry::Add("progressive", "$" + std::to_string(now), Whole);
        const bool withoutFrame = framesRead % TextContrastCheck::FramesPerAttempt != 0;
        check.FrameRendered(&draw, [&](Image& out) {
            out = withoutFrame ? without : readings[now % 2];
            return true;
        });
        ++framesRead;
    }
    EXPECT_EQ(framesRead, 7) << "one attempt a measure: the meter said one number throughout";
    EXPECT_FALSE(Platform::IsClockHeld());
    EXPECT_EQ(log, (std::vector<std::string>{
                       "Text check: Machine 251, main screen / '$100' at 0,0,1024,768: 21.0:1",
                       "Text check: Machine 251, main screen done, 1 text areas measured, 0 below 3.0:1, 0 not "
                       "measured, 0 not shown, 0 not letters",
                   }));
    // Let go, the clock says the test's time again.
    EXPECT_EQ(timeGetTime(), 10000u + 250u * 7u);
    Platform::ClearTestClock();
}

// A pop-up fading out is on its way, not what the player reads: while a text is drawn part
// see-through the check lets the game's clock run on a frame at a time, and measures once none is
// (a frame after it holds the clock again), so a faint count read mid-fade is no verdict. One drawn
// part see-through for good is measured all the same once MostFadeWaitFrames have passed.
TEST(TextContrastCheckTest, ATextFadingOutIsMeasuredOnceItStandsOrAfterTheWaitsRunOut) {
    const struct {
        const char* what;
        int fadingFrames; // frames the count is drawn at half strength before it stands whole
        int framesRead;
        const char* verdict;
    } cases[] = {
        {"fading for three frames", 3, 3 + 1 + 7, "21.0:1"},
        {"part see-through for good", 1000, TextContrastCheck::MostFadeWaitFrames + 1 + 7, "1.4:1, BELOW 3.0:1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Platform::SetTestClock(10000);
        const Image without = Frame(0, 0, 0);
        Image whole = without, faint = without;
        Paint(whole, 2, 2, 4, 6, 255, 255, 255);
        Paint(faint, 2, 2, 4, 6, 40, 40, 40);
        RecordingDrawManager draw;
        std::vector<std::string> log;
        TextContrastCheck check([&](const std::string& line) { log.push_back(line); });
        check.Start("Machine 263, free spins");
        int framesRead = 0, heldWhileFading = 0, fading = c.fadingFrames;
        while (check.IsRunning() && framesRead < 100) {
            Platform::AdvanceTestClock(50);
            const bool faintNow = fading > 0;
            if (faintNow && Platform::IsClockHeld() && framesRead > 0) ++heldWhileFading;
            draw.BeginFrame();
            TextAreaRegistry::Add("popup count", "4", Whole, faintNow ? 0.5f : 1.0f);
            // The frames the check asks to leave the texts out of show what lies under them.
            const bool left = draw.IsSkippingTexture("popup count");
            check.FrameRendered(&draw, [&](Image& out) {
                out = left ? without : faintNow ? faint : whole;
                return true;
            });
            if (!left) --fading;
            ++framesRead;
        }
        EXPECT_EQ(framesRead, c.framesRead);
        if (c.fadingFrames < TextContrastCheck::MostFadeWaitFrames) {
            EXPECT_EQ(heldWhileFading, 0) << "the clock ran on while the count faded";
        }
        EXPECT_FALSE(Platform::IsClockHeld());
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log[0], std::string("Text check: Machine 263, free spins / '4' at 0,0,1024,768: ") + c.verdict);
        Platform::ClearTestClock();
    }
}

// A check called off, or one whose frame cannot be read, lets the clock go too.
TEST(TextContrastCheckTest, ACheckThatEndsEarlyLetsTheClockGo) {
    for (bool calledOff : {true, false}) {
        SCOPED_TRACE(calledOff ? "called off" : "the frame could not be read");
        RecordingDrawManager draw;
        TextContrastCheck check(nullptr);
        check.Start("Lobby");
        EXPECT_TRUE(Platform::IsClockHeld());
        if (calledOff) check.Stop("the screen changed");
        draw.BeginFrame();
        check.FrameRendered(&draw, [](Image&) { return false; });
        EXPECT_FALSE(check.IsRunning());
        EXPECT_FALSE(Platform::IsClockHeld());
    }
    {
        TextContrastCheck check(nullptr);
        check.Start("Lobby");
    }
    EXPECT_FALSE(Platform::IsClockHeld()) << "a check destroyed while it runs";
}

// What lies over a text: the quads drawn after the text's own quad (in a later render-queue group,
// or later in its group) that overlap its rectangle, the largest overlap first, each texture once.
TEST(TextContrastCheckTest, WhatIsDrawnOverATextIsNamedLargestFirst) {
    using Quad = Varnix2DDrawManager::DrawnQuad;
    TextAreaRegistry::Entry text;
    text.texture = "TextArea7";
    text.text = "1,250";
    text.rect = VarnixRect{0.2f, 0.2f, 0.2f, 0.1f};
    const VarnixRect over{0.2f, 0.2f, 0.2f, 0.1f}, corner{0.35f, 0.25f, 0.1f, 0.1f}, away{0.6f, 0.6f, 0.1f, 0.1f};
    struct Case {
        const char* what;
        std::vector<Quad> quads;
        std::vector<std::string> named;
    } cases[] = {
        {"a plate drawn after it", {{"TextArea7", over, 60, 0}, {"Plate.png", over, 60, 1}}, {"Plate.png"}},
        {"a plate drawn before it", {{"Plate.png", over, 60, 0}, {"TextArea7", over, 60, 1}}, {}},
        {"a plate in a later group", {{"Plate.png", over, 61, 0}, {"TextArea7", over, 60, 1}}, {"Plate.png"}},
        {"a plate in an earlier group", {{"TextArea7", over, 60, 0}, {"Plate.png", over, 59, 1}}, {}},
        {"a plate elsewhere", {{"TextArea7", over, 60, 0}, {"Plate.png", away, 60, 1}}, {}},
        {"a plate drawn unseen", {{"TextArea7", over, 60, 0}, {"Plate.png", over, 60, 1, 0.0f}}, {}},
        {"two, the larger first, each once",
         {{"TextArea7", over, 60, 0},
          {"Lamp.png", corner, 60, 1},
          {"Plate.png", over, 60, 2},
          {"Lamp.png", corner, 60, 3}},
         {"Plate.png", "Lamp.png"}},
        {"the text's last quad counts",
         {{"TextArea7", over, 60, 0}, {"Plate.png", over, 60, 1}, {"TextArea7", over, 60, 2}},
         {}},
        {"no quad of the text", {{"Plate.png", over, 60, 1}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TextContrastCheck::DrawnOver(c.quads, text), c.named);
    }
}

// A text none of whose pixels shows fails as not shown, and its line names what the frame with the
// texts drew after it over its rectangle, or says nothing was.
TEST(TextContrastCheckTest, ATextNotShownSaysWhatIsDrawnOverIt) {
    RecordingDrawManager draw;
    draw.AddTexture("CoverText", 64, 32);
    draw.AddTexture("OpenText", 64, 32);
    draw.AddTexture("Curtain.png", 64, 32);
    std::vector<std::string> log;
    TextContrastCheck check([&](const std::string& line) { log.push_back(line); });
    check.Start("Machine 251, main screen");
    const VarnixRect covered{0.0f, 0.0f, 0.5f, 1.0f}, open{0.5f, 0.0f, 0.5f, 1.0f};
    const Image frame = Frame(255, 255, 255);
    int framesRead = 0;
    while (check.IsRunning() && framesRead < 10) {
        draw.BeginFrame();
        draw.DrawImageRect("CoverText", covered.x, covered.y, covered.width, covered.height);
        TextAreaRegistry::Add("CoverText", "Covered", covered);
        draw.DrawImageRect("OpenText", open.x, open.y, open.width, open.height);
        TextAreaRegistry::Add("OpenText", "White on white", open);
        draw.DrawImageRect("Curtain.png", 0.0f, 0.0f, 0.5f, 1.0f);
        check.FrameRendered(&draw, [&](Image& out) {
            out = frame;
            return true;
        });
        ++framesRead;
    }
    EXPECT_EQ(log, (std::vector<std::string>{
                       "Text check: Machine 251, main screen / 'Covered' at 0,0,512,768: NOT SHOWN, under "
                       "'Curtain.png' drawn after it",
                       "Text check: Machine 251, main screen / 'White on white' at 512,0,512,768: NOT SHOWN, "
                       "nothing drawn over it",
                       "Text check: Machine 251, main screen done, 0 text areas measured, 0 below 3.0:1, 0 not "
                       "measured, 2 not shown, 0 not letters",
                   }));
}

namespace {

// Glyphs for the solid-block cases, each 12 x 20 pixels with its top-left corner at (x, y): a ring
// (a bold "0" of strokes `stroke` wide), an "E" of strokes `stroke` wide, a "1" (a stem and a foot).
void Ring(Image& image, int x, int y, int stroke, uint8_t r, uint8_t g, uint8_t b) {
    Paint(image, x, y, 12, stroke, r, g, b);
    Paint(image, x, y + 20 - stroke, 12, stroke, r, g, b);
    Paint(image, x, y, stroke, 20, r, g, b);
    Paint(image, x + 12 - stroke, y, stroke, 20, r, g, b);
}
void LetterE(Image& image, int x, int y, int stroke, uint8_t r, uint8_t g, uint8_t b) {
    Paint(image, x, y, stroke, 20, r, g, b);
    Paint(image, x, y, 12, stroke, r, g, b);
    Paint(image, x, y + 9, 9, stroke, r, g, b);
    Paint(image, x, y + 20 - stroke, 12, stroke, r, g, b);
}
void One(Image& image, int x, int y, int stroke, uint8_t r, uint8_t g, uint8_t b) {
    Paint(image, x + 6 - stroke / 2, y, stroke, 20, r, g, b);
    Paint(image, x + 2, y + 20 - stroke, 8, stroke, r, g, b);
}

} // namespace

// Letters have something else between their strokes; a text whose pixels are a solid block (a font
// whose glyphs are plain boxes, abutting, even with a picture's label cut into them) is no letters.
// Thin strokes (on an underline that joins them too), bold digits, bold letters close together and
// rimmed letters whose rims touch are letters. (Each text: five
// glyphs of 12 x 20 on a 90 x 30 frame.)
TEST(TextContrastCheckTest, ASolidBlockIsNoLetters) {
    struct Case {
        const char* what;
        void (*paint)(Image&);
        bool solid;
    } cases[] = {
        {"boxes of one colour", [](Image& i) { Paint(i, 5, 5, 60, 20, 180, 100, 180); }, true},
        {"boxes with a label's dark strokes across their middle",
         [](Image& i) {
             Paint(i, 5, 5, 60, 20, 180, 100, 180);
             Paint(i, 5, 5, 60, 1, 60, 30, 60); // the picture's edge
             Paint(i, 5, 24, 60, 1, 60, 30, 60);
             for (int x = 7; x < 64; x += 4)
                 Paint(i, x, 10, 2, 10, 0, 0, 0);
         },
         true},
        {"boxes shaded from left to right",
         [](Image& i) {
             for (int x = 0; x < 60; ++x)
                 Paint(i, 5 + x, 5, 1, 20, static_cast<uint8_t>(120 + 2 * x), 60, 120);
         },
         true},
        {"thin strokes",
         [](Image& i) {
             for (int g = 0; g < 5; ++g)
                 (g % 2 ? LetterE : Ring)(i, 5 + 14 * g, 5, 2, 255, 255, 255);
         },
         false},
        {"thin letters on an underline",
         [](Image& i) {
             for (int g = 0; g < 5; ++g)
                 LetterE(i, 5 + 14 * g, 4, 2, 255, 255, 255);
             Paint(i, 5, 24, 68, 2, 255, 255, 255);
         },
         false},
        {"bold digits",
         [](Image& i) {
             for (int g = 0; g < 5; ++g)
                 (g % 2 ? One : Ring)(i, 5 + 14 * g, 5, 5, 255, 255, 255);
         },
         false},
        {"bold letters a pixel apart",
         [](Image& i) {
             for (int g = 0; g < 5; ++g)
                 LetterE(i, 5 + 13 * g, 5, 4, 255, 255, 255);
         },
         false},
        {"rimmed letters, their rims touching",
         [](Image& i) {
             for (int g = 0; g < 5; ++g) {
                 Paint(i, 4 + 13 * g, 4, 14, 22, 0, 0, 0);
                 Ring(i, 5 + 13 * g, 5, 3, 255, 255, 255);
             }
         },
         false},
    };
    const Image without = Frame(100, 100, 100, 90, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image with = without;
        c.paint(with);
        const TextContrastCheck::Measure m = TextContrastCheck::Compare(with, without, without, with, Whole);
        EXPECT_GT(m.letterPixels, 0);
        EXPECT_EQ(m.Solid(), c.solid) << m.blockPixels << " of " << m.letterPixels << " pixels in solid blocks";
    }
}

// Through the check: a text of solid blocks fails as no letters, whatever its ratio.
TEST(TextContrastCheckTest, ATextOfSolidBlocksFailsAsNoLetters) {
    const Image without = Frame(0, 0, 0, 90, 30);
    Image with = without;
    Paint(with, 5, 5, 60, 20, 255, 255, 255);
    RecordingDrawManager draw;
    std::vector<std::string> log;
    TextContrastCheck check([&](const std::string& line) { log.push_back(line); });
    check.Start("Machine 291, main screen");
    const Image* frames[] = {&with, &without, &without, &with, &without, &without, &with};
    for (const Image* frame : frames) {
        draw.BeginFrame();
        TextAreaRegistry::Add("win", "1,250", Whole);
        check.FrameRendered(&draw, [&](Image& out) {
            out = *frame;
            return true;
        });
    }
    EXPECT_FALSE(check.IsRunning());
    EXPECT_EQ(log, (std::vector<std::string>{
                       "Text check: Machine 291, main screen / '1,250' at 0,0,1024,768: NOT LETTERS (a solid block: "
                       "1200 of 1200 pixels)",
                       "Text check: Machine 291, main screen done, 0 text areas measured, 0 below 3.0:1, 0 not "
                       "measured, 0 not shown, 1 not letters",
                   }));
}
