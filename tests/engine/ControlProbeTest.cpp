/*
 * Checks the probe that decides whether each control on a screen can really be seen, by comparing
 * frames drawn with and without the control's textures. The first half feeds hand-painted images
 * straight to the comparison. The second half runs the whole check: buttons are drawn on a
 * recording draw manager, a small rasteriser turns the recorded quads into an image, and the probe
 * asks for that image after each frame until it has reported on all controls. The probe waits for
 * both a number of frames and a stretch of test clock time, so a run has to advance the two
 * together.
 */
#include "engine/ControlProbe.h"

#include "engine/VarnixButton.h"
#include "support/WidgetTestSupport.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace WidgetTest;

namespace {

using Image = ControlProbe::Image;

// The report lines count in a 1024 by 768 screen, so one pixel here is 16 units there on both
// axes: Box(4, 4, 16, 8) is reported as 64,64,256,128.
constexpr int W = 64;
constexpr int H = 48;

struct Rgb {
    uint8_t r, g, b;
};

// Gives an opaque frame of one colour, four bytes a pixel: 64 * 48 * 4 = 12288 bytes.
Image Filled(Rgb colour) {
    Image image;
    image.width = W;
    image.height = H;
    image.rgba.resize(static_cast<size_t>(W) * H * 4);
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = colour.r;
        image.rgba[i + 1] = colour.g;
        image.rgba[i + 2] = colour.b;
        image.rgba[i + 3] = 255;
    }
    return image;
}

// Paints pixels [x0, x1) x [y0, y1).
void Paint(Image& image, int x0, int y0, int x1, int y1, Rgb colour) {
    // The box is clipped to the image, so one that reaches over an edge paints only its inner part
    // and an empty one paints nothing. Alpha is left as it was.
    for (int y = std::max(y0, 0); y < std::min(y1, image.height); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, image.width); ++x) {
            uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
            p[0] = colour.r;
            p[1] = colour.g;
            p[2] = colour.b;
        }
}

// The pixel box (x, y, w, h) in screen units.
VarnixRect Box(int x, int y, int w, int h) {
    // Division by 64 is exact in a float but division by 48 mostly is not, so whoever turns the
    // box back into pixels has to cope with tiny errors. The 200-pixel check in the comparison
    // test covers this.
    return VarnixRect{static_cast<float>(x) / W, static_cast<float>(y) / H, static_cast<float>(w) / W,
                      static_cast<float>(h) / H};
}

const Rgb Grey{100, 100, 100};
const Rgb Red{220, 30, 30};
const Rgb Dark{20, 20, 20};

// --- the comparison -------------------------------------------------------------------------------

struct CompareCase {
    // Printed when the case fails.
    const char* what;
    // Paints the frame before, the frame without the control and the frame after.
    void (*paint)(Image& before, Image& without, Image& after);
    // Passed to Compare: the control is an area painted by a picture, so a mere change is not
    // enough and something must stand out on it.
    bool painted;
    // The verdict expected for the case.
    bool seen;
};

// Each case starts from three equal grey frames and is judged over the box (10, 10) to (30, 20),
// 200 pixels. The painters are plain function pointers, so their lambdas cannot capture anything.
const CompareCase CompareCases[] = {
    {"identical frames: the control changes nothing", [](Image&, Image&, Image&) {}, false, false},
    {"the control's plate disappears",
     [](Image& b, Image&, Image& a) {
         // The plate is in the frames before and after but not in the one without the control, so
         // all 200 pixels count.
         Paint(b, 10, 10, 30, 20, Red);
         Paint(a, 10, 10, 30, 20, Red);
     },
     false, true},
    {"a change within the threshold is no change",
     [](Image& b, Image& s, Image& a) {
         // The red channel differs by exactly the threshold, which pins the bound: a difference
         // has to be greater than it to count.
         Paint(s, 10, 10, 30, 20, Rgb{100 + ControlProbe::ChannelThreshold, 100, 100});
         (void)b;
         (void)a;
     },
     false, false},
    {"a change of fewer pixels than the least is not seen",
     [](Image&, Image& s, Image&) { Paint(s, 10, 10, 11, 13, Red); }, false, false},
    {"a change of under 2% of the rectangle is not seen",
     [](Image& b, Image&, Image& a) {
         // 3 of 200 pixels is 1.5%.
         Paint(b, 10, 10, 13, 11, Red); // 3 of 200 pixels
         Paint(a, 10, 10, 13, 11, Red);
     },
     false, false},
    {"what moves by itself does not count: a movie under the control",
     [](Image& b, Image& s, Image& a) {
         // Before and after differ from each other over the whole box, so the change cannot be put
         // down to the control, although the middle frame differs from both.
         Paint(b, 10, 10, 30, 20, Red);
         Paint(s, 10, 10, 30, 20, Dark);
         Paint(a, 10, 10, 30, 20, Grey);
     },
     false, false},
    {"a painted area of one plain colour is not marked",
     [](Image& b, Image& s, Image& a) {
         // Leaving the picture out changes every pixel, but the area is one flat red, so there is
         // nothing on it to see.
         Paint(b, 0, 0, W, H, Red);
         Paint(a, 0, 0, W, H, Red);
         (void)s;
     },
     true, false},
    {"a painted area with a plate on it is marked",
     [](Image& b, Image& s, Image& a) {
         // The dark plate is 16 by 6, so 96 of the 200 pixels stand out from the red around them.
         for (Image* i : {&b, &a}) {
             Paint(*i, 0, 0, W, H, Red);
             Paint(*i, 12, 12, 28, 18, Dark);
         }
         (void)s;
     },
     true, true},
    {"what another picture draws over a plain painted area marks nothing",
     [](Image& b, Image& s, Image& a) {
         // The red belongs to the control and goes with it.
         for (Image* i : {&b, &a})
             Paint(*i, 0, 0, W, H, Red);
         // The dark plate is in all three frames, so it belongs to something else. Its pixels
         // stand out but do not change, and those that change are plain red.
         for (Image* i : {&b, &s, &a})
             Paint(*i, 12, 12, 28, 18, Dark);
     },
     true, false},
    {"a marked painted area covered by other art is not seen",
     [](Image& b, Image& s, Image& a) {
         // All three frames are equal here, so nothing changes at all.
         for (Image* i : {&b, &s, &a})
             Paint(*i, 12, 12, 28, 18, Dark);
     },
     true, false},
};

TEST(ControlProbeCompare, CountsOnlyWhatLeavingTheControlOutChanges) {
    for (const CompareCase& c : CompareCases) {
        // Fresh frames for each case, so no painting carries over from the one before.
        Image before = Filled(Grey), without = Filled(Grey), after = Filled(Grey);
        c.paint(before, without, after);
        const ControlProbe::Verdict verdict =
            ControlProbe::Compare(before, without, after, Box(10, 10, 20, 10), c.painted);
        EXPECT_EQ(verdict.seen, c.seen) << c.what << ": " << verdict.changed << " of " << verdict.pixels << " changed, "
                                        << verdict.marked << " of " << verdict.markPixels << " marked";
        // The pixel count is the size of the box, 20 by 10, whatever the verdict.
        EXPECT_EQ(verdict.pixels, 200) << c.what;
    }
}

TEST(ControlProbeCompare, ARectangleOutsideTheFrameOrFramesOfOtherSizesAreNotSeen) {
    const Image before = Filled(Grey), without = Filled(Red), after = Filled(Grey);
    // The rectangle starts beyond the frame, so no pixel is left to judge, although the frames
    // differ everywhere.
    EXPECT_FALSE(ControlProbe::Compare(before, without, after, VarnixRect{1.5f, 1.5f, 0.1f, 0.1f}).seen);
    // The rectangle is cut off at the frame's edge. Its left edge is at 57 (57.6 rounded down) and
    // its top at 43 (43.2), which leaves 7 * 5 = 35 pixels.
    EXPECT_EQ(ControlProbe::Compare(before, without, after, VarnixRect{0.9f, 0.9f, 0.5f, 0.5f}).pixels,
              (W - static_cast<int>(0.9f * W)) * (H - static_cast<int>(std::floor(0.9f * H))));
    // Red against grey would count as a change, so only the differing size can make this one
    // unseen.
    Image small = Filled(Red);
    small.width = W / 2;
    EXPECT_FALSE(ControlProbe::Compare(before, small, after, Box(0, 0, 10, 10)).seen);
}

// --- the check over frames, on the recording draw manager -----------------------------------------

// A renderer for the test: each quad fills its screen rectangle in its texture's colour (textures
// without a colour are see-through), later quads over earlier ones.
class Rasteriser {
public:
    std::map<std::string, Rgb> colours;
    // Counts how often the probe asked for an image, which shows that it reads none while
    // settling.
    int captures = 0;

    bool Capture(const RecordingDrawManager& draw, Image& image) {
        ++captures;
        // Starts from black each time, so nothing of an earlier frame shows through.
        image = Filled(Rgb{0, 0, 0});
        for (const Varnix2DQuad& quad : draw.GetQuads()) {
            const auto it = colours.find(quad.textureName);
            if (it == colours.end()) continue;
            const ScreenRect r = ScreenRectOf(quad);
            // Both edges are rounded, rather than one edge and the size, so quads that share an
            // edge neither overlap nor leave a gap.
            Paint(image, static_cast<int>(std::lround(r.x * W)), static_cast<int>(std::lround(r.y * H)),
                  static_cast<int>(std::lround((r.x + r.width) * W)),
                  static_cast<int>(std::lround((r.y + r.height) * H)), it->second);
        }
        return true;
    }
};

class ControlProbeRunTest : public WidgetFixture {
protected:
    void SetUp() override {
        // The base goes first: the lines below already use its draw manager.
        WidgetFixture::SetUp();
        for (const char* name : {"back.png", "play.png", "stop.png", "cover.png", "hover.png"})
            drawManager.AddTexture(name, 64, 48);
        raster.colours = {
            {"back.png", Grey}, {"play.png", Red}, {"stop.png", Red}, {"cover.png", Dark}, {"hover.png", Red}};
        play.Setup("Play", Box(4, 4, 16, 8), Box(4, 4, 16, 8), "play.png", "hover.png", "", "");
        stop.Setup("Stop", Box(40, 4, 16, 8), Box(40, 4, 16, 8), "stop.png", "hover.png", "", "");
        // It has no resting look, only a hover one, so it is registered with no texture that draws
        // it.
        hoverOnly.Setup("HoverOnly", Box(4, 30, 16, 8), Box(4, 30, 16, 8), "", "hover.png", "", "");
    }
    void TearDown() override {
        // Collection is shared between tests, and a test that ends early may leave the check
        // running with it on.
        ControlRegistry::SetCollecting(false);
        WidgetFixture::TearDown();
    }

    // One frame of the screen: the background, two buttons and a hover-only one, and the stop
    // button covered by a picture drawn after it.
    void DrawFrame() {
        NewFrame();
        drawManager.DrawImageRect("back.png", 0.0f, 0.0f, 1.0f, 1.0f);
        play.Draw(nullptr, -1);
        stop.Draw(nullptr, -1);
        hoverOnly.Draw(nullptr, -1);
        // The cover fills exactly the stop button's box, so no pixel of the button stays visible.
        if (coverStop) drawManager.DrawImageRect("cover.png", 40.0f / W, 4.0f / H, 16.0f / W, 8.0f / H);
        // The strip runs from row 40 to row 48, where only the background draws.
        ControlRegistry::RegisterPainted(nullptr, "Background", Box(0, 40, 64, 8), {"back.png"});
    }
    // Runs frames until the check is over (at most `limit`); the frames it took.
    int Run(int limit = 200) {
        // The order matters: the frame is drawn first, then offered to the probe, then the clock
        // moves on by 16 ms. The limit keeps a check that never ends from hanging the test.
        int frames = 0;
        while (probe.IsRunning() && frames < limit) {
            DrawFrame();
            probe.FrameRendered(&drawManager, [this](Image& image) { return raster.Capture(drawManager, image); });
            Platform::AdvanceTestClock(16);
            ++frames;
        }
        return frames;
    }

    // Declared before the probe, whose callback writes to it, so that it outlives the probe.
    std::vector<std::string> lines;
    ControlProbe probe{[this](const std::string& line) { lines.push_back(line); }};
    Rasteriser raster;
    VarnixButton play, stop, hoverOnly;
    bool coverStop = false;
};

TEST_F(ControlProbeRunTest, EachControlIsJudgedFromAFrameWithoutItsTexturesAndTheClosingLineCounts) {
    coverStop = true;
    bool finished = false;
    probe.Start(ControlProbe::PlanEverything("Test screen"), [&] { finished = true; });
    EXPECT_TRUE(ControlRegistry::IsCollecting());
    const int frames = Run();
    EXPECT_FALSE(probe.IsRunning());
    EXPECT_TRUE(finished);
    EXPECT_FALSE(ControlRegistry::IsCollecting());
    // Settling, then two frames for each control something draws (the hover-only one needs none).
    EXPECT_GE(frames, ControlProbe::SettleFrames + 6);
    // Three controls have a texture: Play, Stop and Background. Seven captures, not nine, means
    // that the frame before is not read anew for each control.
    EXPECT_EQ(raster.captures, 1 + 2 * 3);

    ASSERT_EQ(lines.size(), 5u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0], "Control check: Test screen / Play at 64,64,256,128: seen (100% of its pixels change)");
    // Covered by a picture drawn after it.
    EXPECT_EQ(lines[1], "Control check: Test screen / Stop at 640,64,256,128: NOT SEEN (0% of its pixels change)");
    EXPECT_EQ(lines[2], "Control check: Test screen / HoverOnly at 64,480,256,128: NOT SEEN (nothing draws it)");
    // A plain stretch of background: leaving the background out changes it, but it marks nothing.
    EXPECT_EQ(lines[3], "Control check: Test screen / Background at 0,640,1024,128: NOT SEEN (100% of its pixels "
                        "change; the picture marks 0% of the area)");
    // Not seen are Stop, HoverOnly and Background.
    EXPECT_EQ(lines[4], "Control check: Test screen done, 4 controls (4 of its own), 3 not seen");

    // Nothing is left out of the frames after the check.
    DrawFrame();
    EXPECT_EQ(drawManager.CountQuads("play.png"), 1);
    EXPECT_EQ(drawManager.CountQuads("stop.png"), 1);
}

TEST_F(ControlProbeRunTest, TheCheckWaitsForTheScreenToSettleAndAStartWhileRunningIsIgnored) {
    probe.Start(ControlProbe::PlanEverything("Test screen"));
    // More frames than settling needs, but Run is not used, since it would also move the clock.
    for (int i = 0; i < ControlProbe::SettleFrames + 2; ++i) {
        DrawFrame();
        probe.FrameRendered(&drawManager, [this](Image& image) { return raster.Capture(drawManager, image); });
    }
    // The clock has not moved: still settling.
    EXPECT_EQ(raster.captures, 0);
    // If this start were taken, the closing line would name the other screen.
    probe.Start(ControlProbe::PlanEverything("Other screen"));
    Platform::AdvanceTestClock(ControlProbe::SettleMs);
    Run();
    ASSERT_FALSE(lines.empty());
    // The stop button is not covered here, so only HoverOnly and Background are not seen.
    EXPECT_EQ(lines.back(), "Control check: Test screen done, 4 controls (4 of its own), 2 not seen");
}

TEST_F(ControlProbeRunTest, AFrameThatCannotBeReadStopsTheCheck) {
    probe.Start(ControlProbe::PlanEverything("Test screen"));
    for (int i = 0; i < 100 && probe.IsRunning(); ++i) {
        DrawFrame();
        // The capture reports failure, as when a frame cannot be read back.
        probe.FrameRendered(&drawManager, [](Image&) { return false; });
        Platform::AdvanceTestClock(16);
    }
    EXPECT_FALSE(probe.IsRunning());
    EXPECT_FALSE(ControlRegistry::IsCollecting());
    ASSERT_GE(lines.size(), 2u);
    // The reason is the line before last: the check writes one more line after it.
    EXPECT_EQ(lines[lines.size() - 2], "Control check: Test screen stopped: the frame could not be read");
}

} // namespace
