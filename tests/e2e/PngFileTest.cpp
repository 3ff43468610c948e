// The screenshots' PNG files and the screen grab, checked against the ffmpeg program the tests used
// before: what it writes is read back alike, what is written here it reads alike, and the grab sees
// the display as its x11grab does.
#include "e2e/PngFile.h"
#include "e2e/ScreenGrab.h"
#include "support/ChildProcess.h"

#include <gtest/gtest.h>
#include <X11/Xlib.h>
#include <zlib.h>

#include <chrono>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace PngFileTest {

namespace fs = std::filesystem;

// Gives each test a folder of its own, named after the test, and removes it afterwards. Tests in
// it can therefore reuse plain file names without meeting one another's files.
class PngFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("varnix-png-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left under the same name, so that a stale
        // picture cannot satisfy a check.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The file's pixels as ffmpeg decodes them; empty when it cannot.
    static std::vector<uint8_t> FfmpegPixels(const fs::path& file) {
        int exitCode = -1;
        // The trailing dash sends the raw pixels to standard output, and rgb24 drops any alpha, so
        // the bytes compare directly with what Read returns.
        const std::string pixels =
            RunAndCapture("ffmpeg -loglevel error -i '" + file.string() + "' -f rawvideo -pix_fmt rgb24 -", &exitCode);
        if (exitCode != 0) return {};
        return std::vector<uint8_t>(pixels.begin(), pixels.end());
    }

    fs::path folder_;
};

// Pixels with flat runs and noise, so that ffmpeg's encoder uses every row filter.
std::vector<uint8_t> Picture(int width, int height, uint32_t seed) {
    // A fixed seed gives the same picture on every run, so a failure can be repeated.
    std::mt19937 random(seed);
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 3u);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3u;
            // Blocks seven pixels wide and five high, every third one noisy along a row: x = 0 to
            // 6 in the top row is noise, x = 7 to 20 is a smooth ramp, x = 21 is noise again.
            const bool noisy = (x / 7 + y / 5) % 3 == 0;
            rgb[at] = static_cast<uint8_t>(noisy ? random() : x * 3);
            rgb[at + 1] = static_cast<uint8_t>(noisy ? random() : y * 5);
            rgb[at + 2] = static_cast<uint8_t>(noisy ? random() : x + y);
        }
    return rgb;
}

TEST_F(PngFileTest, WhatIsWrittenReadsBackAndFfmpegSeesTheSamePixels) {
    // The smallest picture has no left or upper neighbour at all, and 37 pixels give a row of 111
    // bytes, which is no multiple of four, so padded rows would show up.
    for (const auto& size : {std::pair<int, int>{1, 1}, {37, 11}, {320, 200}}) {
        const auto rgb = Picture(size.first, size.second, static_cast<uint32_t>(size.first * 7 + size.second));
        const fs::path file = folder_ / ("w" + std::to_string(size.first) + ".png");
        ASSERT_TRUE(PngFile::Write(file, size.first, size.second, rgb));
        int width = 0, height = 0;
        std::vector<uint8_t> back;
        ASSERT_TRUE(PngFile::Read(file, width, height, back)) << size.first;
        EXPECT_EQ(width, size.first);
        EXPECT_EQ(height, size.second);
        // Reading back alone would miss a mistake that Write and Read share; ffmpeg's view of the
        // same file, checked next, would not.
        EXPECT_EQ(back, rgb) << size.first << "x" << size.second;
        EXPECT_EQ(FfmpegPixels(file), rgb) << size.first << "x" << size.second;
    }
}

TEST_F(PngFileTest, FilesFfmpegWritesReadAsFfmpegReadsThem) {
    // Truecolour with and without alpha; ffmpeg's encoder picks each row's filter.
    const auto rgb = Picture(97, 41, 5);
    const fs::path raw = folder_ / "picture.rgb";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // ffmpeg opens it.
    std::ofstream(raw, std::ios::binary).write(reinterpret_cast<const char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
    // The source has no alpha, so the rgba file must come back as the same three-byte pixels once
    // its fourth channel is dropped.
    for (const std::string format : {"rgb24", "rgba"}) {
        const fs::path file = folder_ / (format + ".png");
        // Naming the prediction makes the encoder use the different row filters that Read has to
        // undo; mixed lets the filter change from row to row. The file name is reused, hence the
        // -y.
        for (const std::string prediction : {"none", "sub", "up", "avg", "paeth", "mixed"}) {
            int exitCode = -1;
            RunAndCapture("ffmpeg -loglevel error -y -f rawvideo -pix_fmt rgb24 -video_size 97x41 -i '" + raw.string() +
                              "' -pix_fmt " + format + " -pred " + prediction + " -frames:v 1 '" + file.string() + "'",
                          &exitCode);
            ASSERT_EQ(exitCode, 0) << format << " " << prediction;
            int width = 0, height = 0;
            std::vector<uint8_t> back;
            ASSERT_TRUE(PngFile::Read(file, width, height, back)) << format << " " << prediction;
            EXPECT_EQ(width, 97);
            EXPECT_EQ(height, 41);
            EXPECT_EQ(back, rgb) << format << " " << prediction;
        }
    }
}

TEST_F(PngFileTest, DamagedOrOtherFilesAreRefusedWithNothingRead) {
    const auto rgb = Picture(40, 30, 9);
    const fs::path good = folder_ / "good.png";
    ASSERT_TRUE(PngFile::Write(good, 40, 30, rgb));
    std::ifstream in(good, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    std::vector<std::pair<std::string, std::string>> cases;
    // Cuts at 0 and 7 fall short of the signature. At 20 the header chunk claims 13 bytes where
    // none are left, and losing just the last byte leaves IEND's CRC incomplete, so the end is
    // never seen.
    for (size_t cut : {size_t(0), size_t(7), size_t(20), bytes.size() / 2, bytes.size() - 1})
        cases.push_back({"cut at " + std::to_string(cut), bytes.substr(0, cut)});
    std::string flipped = bytes;
    // Only one bit changes, which a CRC always detects, so the file is refused before anything is
    // inflated.
    flipped[bytes.size() / 2] = static_cast<char>(flipped[bytes.size() / 2] ^ 0x40);
    cases.push_back({"a byte of the pixels changed", flipped});
    // Colour type 0 (grey), which this does not read, with the header's CRC made good.
    std::string grey = bytes;
    // Offset 25 is the colour type: 8 bytes of signature, 4 of length, 4 of type, 8 for the two
    // sides and 1 for the depth.
    grey[25] = '\0';
    // The CRC runs over the type and the 13 header bytes, 17 from offset 12, and is stored
    // big-endian at 29. With it valid, the refusal has to come from the colour type check.
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(grey.data() + 12), 17);
    for (int k = 0; k < 4; ++k)
        grey[29 + k] = static_cast<char>((crc >> (24 - 8 * k)) & 0xFF);
    cases.push_back({"grey", grey});
    std::mt19937 random(3);
    std::string noise(bytes.size(), '\0');
    for (char& c : noise) c = static_cast<char>(random());
    cases.push_back({"random bytes", noise});
    // This one passes the signature test, so the chunk checks have to refuse it.
    cases.push_back({"random bytes behind the signature", bytes.substr(0, 8) + noise});

    for (const auto& c : cases) {
        const fs::path file = folder_ / "bad.png";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.second;
        // Values that no successful read could give, so that any write to the outputs before a
        // refusal shows.
        int width = -1, height = -1;
        std::vector<uint8_t> back = {1, 2, 3};
        EXPECT_FALSE(PngFile::Read(file, width, height, back)) << c.first;
        EXPECT_EQ(width, -1) << c.first;
        EXPECT_EQ(back, (std::vector<uint8_t>{1, 2, 3})) << c.first;
    }
    int width = 0, height = 0;
    std::vector<uint8_t> back;
    EXPECT_FALSE(PngFile::Read(folder_ / "missing.png", width, height, back));
    // One byte short of the 3,600 that 40 x 30 pixels need; Write wants the exact size.
    EXPECT_FALSE(PngFile::Write(folder_ / "short.png", 40, 30, std::vector<uint8_t>(40 * 30 * 3 - 1)));
    EXPECT_FALSE(PngFile::Write(folder_ / "no-folder" / "x.png", 40, 30, rgb));
}

TEST_F(PngFileTest, TheGrabSeesTheDisplayAsX11grabDoes) {
    const char* display = std::getenv("DISPLAY");
    ASSERT_NE(display, nullptr) << "end-to-end tests run under xvfb-run";
    // A window of one colour on the screen, so that the channels' order shows.
    std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(display), XCloseDisplay);
    ASSERT_TRUE(connection);
    // Borrowed from the unique_ptr, which closes the connection even when an ASSERT leaves the
    // test early.
    Display* d = connection.get();
    const int screen = DefaultScreen(d);
    XColor colour{};
    // X colour channels have 16 bits, so 0x3300 shows as 0x33 in an 8-bit grab.
    colour.red = 0x3300;
    colour.green = 0x6600;
    colour.blue = 0xCC00;
    ASSERT_NE(XAllocColor(d, DefaultColormap(d, screen), &colour), 0);
    const Window window = XCreateSimpleWindow(d, RootWindow(d, screen), 40, 30, 120, 80, 0, 0, colour.pixel);
    XMapWindow(d, window);
    // Waits until the server has handled the requests; without it they could still sit in the
    // client's buffer during the pause.
    XSync(d, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    std::vector<uint8_t> grabbed;
    ASSERT_TRUE(ScreenGrab::Capture(display, 320, 200, grabbed));
    // Pixel (90, 60) of a grab 320 wide, byte offset 57,870. The window covers x from 40 to 159
    // and y from 30 to 109, so the point lies well inside it.
    const size_t inside = (static_cast<size_t>(60) * 320u + 90u) * 3u;
    EXPECT_EQ((std::vector<uint8_t>(grabbed.begin() + inside, grabbed.begin() + inside + 3)),
              (std::vector<uint8_t>{0x33, 0x66, 0xCC}));
    const fs::path file = folder_ / "x11grab.png";
    int exitCode = -1;
    // The pointer is left out because the two grabs are compared byte for byte; the screen must
    // also stay unchanged between them.
    RunAndCapture(std::string("ffmpeg -loglevel error -y -f x11grab -draw_mouse 0 -video_size 320x200 -i '") + display +
                      "' -frames:v 1 '" + file.string() + "'",
                  &exitCode);
    ASSERT_EQ(exitCode, 0);
    EXPECT_EQ(grabbed, FfmpegPixels(file));
    std::vector<uint8_t> none;
    EXPECT_FALSE(ScreenGrab::Capture(display, 1 << 15, 200, none)) << "larger than the screen";
    EXPECT_FALSE(ScreenGrab::Capture(":987", 320, 200, none)) << "no such display";
    EXPECT_TRUE(none.empty());
    XDestroyWindow(d, window);
    XSync(d, False);
}

} // namespace PngFileTest
