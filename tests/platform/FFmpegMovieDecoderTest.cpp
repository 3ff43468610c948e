#include "platform/FFmpegMovieDecoder.h"

#include "platform/Clock.h"
#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>

namespace {

// Makes a short clip with the ffmpeg tool: `frames` frames at 25 fps of the test pattern.
bool MakeClip(const std::string& path, int frames, const std::string& codecArgs, const std::string& filter = "") {
    const std::string cmd = "ffmpeg -loglevel error -y -f lavfi -i \"testsrc=size=64x48:rate=25" + filter +
                            "\" -frames:v " + std::to_string(frames) + " " + codecArgs + " '" + path + "'";
    return std::system(cmd.c_str()) == 0;
}

class FFmpegMovieDecoderTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::SetTestClock(1000); }
    void TearDown() override { Platform::ClearTestClock(); }
    TempGameRoot root;
};

} // namespace

TEST_F(FFmpegMovieDecoderTest, OpensAnyContainerUnderTheGivenNameAndCountsFrames) {
    // The game names its movies ".bik"; the file's content decides how it is read.
    ASSERT_TRUE(MakeClip(root.Path("Movie.bik"), 12, "-c:v mpeg4 -f avi"));
    Platform::FFmpegMovieDecoder decoder;
    ASSERT_TRUE(decoder.Open("..\\..\\movie.BIK", false, 0));
    EXPECT_EQ(decoder.Width(), 64);
    EXPECT_EQ(decoder.Height(), 48);
    EXPECT_EQ(decoder.FrameCount(), 12);
    EXPECT_EQ(decoder.CurrentFrame(), 1);
    EXPECT_DOUBLE_EQ(decoder.FrameRate(), 25.0);
}

TEST_F(FFmpegMovieDecoderTest, DecodesForwardBackwardAndCopiesIntoEveryFormat) {
    ASSERT_TRUE(MakeClip(root.Path("clip.avi"), 10, "-c:v mpeg4 -q:v 2"));
    Platform::FFmpegMovieDecoder decoder;
    ASSERT_TRUE(decoder.Open("../../clip.avi", false, 0));
    ASSERT_TRUE(decoder.DoFrame());
    std::vector<uint8_t> first(64 * 48 * 4);
    ASSERT_TRUE(decoder.CopyToBuffer(first.data(), 64 * 4, 64, 48, Platform::MoviePixelFormat::RGBA8));
    EXPECT_EQ(decoder.DecodeCount(), 1);
    ASSERT_TRUE(decoder.DoFrame()); // same frame: nothing decoded
    EXPECT_EQ(decoder.DecodeCount(), 1);

    decoder.Goto(8);
    ASSERT_TRUE(decoder.DoFrame());
    std::vector<uint8_t> eighth(64 * 48 * 4);
    ASSERT_TRUE(decoder.CopyToBuffer(eighth.data(), 64 * 4, 64, 48, Platform::MoviePixelFormat::RGBA8));
    EXPECT_NE(first, eighth); // the test pattern moves

    decoder.Goto(1); // backwards: rewinds and decodes frame 1 again
    ASSERT_TRUE(decoder.DoFrame());
    std::vector<uint8_t> again(64 * 48 * 4);
    decoder.CopyToBuffer(again.data(), 64 * 4, 64, 48, Platform::MoviePixelFormat::RGBA8);
    EXPECT_EQ(first, again);

    // BGRA and 24-bit copies agree with the RGBA one; a wider pitch leaves the padding alone.
    const size_t pitch = 64 * 3 + 17;
    std::vector<uint8_t> bgr(pitch * 48 + 16, 0xCD);
    ASSERT_TRUE(decoder.CopyToBuffer(bgr.data(), pitch, 64, 48, Platform::MoviePixelFormat::BGR8));
    for (int y = 0; y < 48; y += 7) {
        for (int x = 0; x < 64; x += 9) {
            const uint8_t* rgba = &first[(y * 64 + x) * 4];
            const uint8_t* p = &bgr[y * pitch + x * 3];
            EXPECT_EQ(p[0], rgba[2]);
            EXPECT_EQ(p[1], rgba[1]);
            EXPECT_EQ(p[2], rgba[0]);
        }
        EXPECT_EQ(bgr[y * pitch + 64 * 3], 0xCD); // padding untouched
    }
    EXPECT_EQ(bgr[pitch * 48], 0xCD); // nothing past the buffer's rows
    // A buffer smaller than the movie gets only what fits.
    std::vector<uint8_t> small(10 * 4 * 5, 0);
    EXPECT_TRUE(decoder.CopyToBuffer(small.data(), 10 * 4, 10, 5, Platform::MoviePixelFormat::BGRA8));
}

TEST_F(FFmpegMovieDecoderTest, ClockSaysWhenTheNextFrameIsDueAndPausesFreezeIt) {
    ASSERT_TRUE(MakeClip(root.Path("clip.avi"), 10, "-c:v mpeg4"));
    Platform::FFmpegMovieDecoder decoder;
    ASSERT_TRUE(decoder.Open("../../clip.avi", false, 0)); // 25 fps: 40 ms a frame
    EXPECT_FALSE(decoder.Wait()); // frame 1 is due at once
    decoder.NextFrame();
    EXPECT_TRUE(decoder.Wait());
    Platform::AdvanceTestClock(39);
    EXPECT_TRUE(decoder.Wait());
    Platform::AdvanceTestClock(1);
    EXPECT_FALSE(decoder.Wait());
    EXPECT_FALSE(decoder.ShouldSkip());
    Platform::AdvanceTestClock(100); // far behind
    EXPECT_TRUE(decoder.ShouldSkip());

    decoder.Goto(3);
    decoder.Pause(true);
    Platform::AdvanceTestClock(1000);
    EXPECT_TRUE(decoder.Wait());
    decoder.Pause(false);
    decoder.NextFrame(); // frame 4 is due 40 ms after the resume, not in the past
    EXPECT_TRUE(decoder.Wait());
    Platform::AdvanceTestClock(40);
    EXPECT_FALSE(decoder.Wait());

    // A forced rate replaces the movie's own.
    ASSERT_TRUE(decoder.Open("../../clip.avi", false, 10));
    EXPECT_DOUBLE_EQ(decoder.FrameRate(), 10.0);
}

TEST_F(FFmpegMovieDecoderTest, KeepsTheAlphaPlaneWhenAsked) {
    ASSERT_TRUE(MakeClip(root.Path("alpha.webm"), 5, "-c:v libvpx -pix_fmt yuva420p -auto-alt-ref 0 -b:v 200k",
                         ",format=yuva420p,geq=lum='lum(X,Y)':cb='cb(X,Y)':cr='cr(X,Y)':a='if(lt(X,32),255,64)'"));
    Platform::FFmpegMovieDecoder decoder;
    ASSERT_TRUE(decoder.Open("../../alpha.webm", true, 0));
    ASSERT_TRUE(decoder.DoFrame());
    std::vector<uint8_t> rgba(64 * 48 * 4);
    ASSERT_TRUE(decoder.CopyToBuffer(rgba.data(), 64 * 4, 64, 48, Platform::MoviePixelFormat::RGBA8));
    EXPECT_NEAR(rgba[(20 * 64 + 10) * 4 + 3], 255, 8);
    EXPECT_NEAR(rgba[(20 * 64 + 50) * 4 + 3], 64, 8);
}

TEST_F(FFmpegMovieDecoderTest, MoviesOfAnyWidthComeOutWholeInEveryRow) {
    // Widths whose rows are not a multiple of the converter's block size (the stand-in card movie
    // is 300 pixels wide): every pixel of every row must hold the movie's colour, with no row
    // shifted by the converter's row padding.
    struct Size {
        int w, h;
        const char* codec;
    };
    const Size sizes[] = {{300, 24, "-c:v mpeg4 -q:v 2 -f avi"},
                          {302, 16, "-c:v mpeg4 -q:v 2 -f avi"},
                          {2, 2, "-c:v mpeg4 -q:v 2 -f avi"},
                          {150, 10, "-c:v libvpx -pix_fmt yuva420p -auto-alt-ref 0 -b:v 1M -f webm"}};
    for (const Size& size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        const std::string name = "w" + std::to_string(size.w) + ".bik";
        const std::string cmd = "ffmpeg -loglevel error -y -f lavfi -i \"color=c=0x2040E0:size=" +
                                std::to_string(size.w) + "x" + std::to_string(size.h) +
                                ":rate=25\" -frames:v 4 " + size.codec + " '" + root.Path(name) + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        Platform::FFmpegMovieDecoder decoder;
        ASSERT_TRUE(decoder.Open("../../" + name, true, 0));
        ASSERT_EQ(decoder.Width(), size.w);
        for (int frame = 1; frame <= decoder.FrameCount(); ++frame) {
            decoder.Goto(frame);
            ASSERT_TRUE(decoder.DoFrame());
            std::vector<uint8_t> rgba(static_cast<size_t>(size.w) * size.h * 4);
            ASSERT_TRUE(decoder.CopyToBuffer(rgba.data(), size.w * 4u, size.w, size.h,
                                             Platform::MoviePixelFormat::RGBA8));
            int wrong = 0;
            for (size_t p = 0; p < rgba.size(); p += 4) {
                if (std::abs(rgba[p] - 0x20) > 12 || std::abs(rgba[p + 1] - 0x40) > 12 ||
                    std::abs(rgba[p + 2] - 0xE0) > 12 || rgba[p + 3] != 255)
                    ++wrong;
            }
            EXPECT_EQ(wrong, 0) << "frame " << frame;
        }
    }
}

TEST_F(FFmpegMovieDecoderTest, BadFilesDoNotOpen) {
    Platform::FFmpegMovieDecoder decoder;
    EXPECT_FALSE(decoder.Open("../../missing.bik", false, 0));
    std::ofstream(root.Path("empty.bik")).close();
    EXPECT_FALSE(decoder.Open("../../empty.bik", false, 0));
    {
        std::ofstream out(root.Path("noise.bik"), std::ios::binary);
        std::mt19937 gen(7);
        for (int i = 0; i < 20000; ++i)
            out.put(static_cast<char>(gen()));
    }
    EXPECT_FALSE(decoder.Open("../../noise.bik", false, 0));
    // A truncated real movie either opens with what is there or fails; it never crashes.
    ASSERT_TRUE(MakeClip(root.Path("whole.avi"), 10, "-c:v mpeg4"));
    {
        std::ifstream in(root.Path("whole.avi"), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        std::ofstream(root.Path("cut.avi"), std::ios::binary) << bytes.substr(0, bytes.size() / 3);
    }
    if (decoder.Open("../../cut.avi", false, 0)) {
        for (int f = 1; f <= decoder.FrameCount(); ++f) {
            decoder.Goto(f);
            decoder.DoFrame();
        }
    }
    EXPECT_FALSE(decoder.IsOpen() && decoder.FrameCount() <= 0);
    EXPECT_EQ(decoder.CurrentFrame() == 0, !decoder.IsOpen());
}
