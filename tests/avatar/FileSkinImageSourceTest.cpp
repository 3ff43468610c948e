/*
 * Checks how skin images are found and decoded from PNG files below a temporary game root. Most
 * tests write small pictures of one colour whose red value marks the file, then load by name and
 * see from the red which file was chosen. The rest cover names with folders, hidden folders, files
 * that come and go after the root was listed, damaged files and loads from several threads.
 */
#include "avatar/FileSkinImageSource.h"

#include "TestPngFiles.h"
#include "engine/VarnixImage.h"
#include "platform/Log.h"
#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

class FileSkinImageSourceTest : public ::testing::Test {
protected:
    FileSkinImageSourceTest() {
        // The sink writes into this fixture's list, so the destructor has to put the old one back.
        // Its body runs before the members are destroyed, so no line can reach a list that is
        // gone.
        oldSink = Platform::SetLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    ~FileSkinImageSourceTest() override { Platform::SetLogSink(oldSink); }

    // A 4 x 3 picture whose pixels all have the colour r, g, b (and alpha a).
    void Put(const std::string& path, uint8_t r, uint8_t g = 0, uint8_t b = 0, uint8_t a = 255) {
        WriteFileBytes(root.Path(path), TestPng::SolidRgba(4, 3, r, g, b, a));
    }
    // The red of what a load gives, or -1 when the load fails.
    int RedOf(const std::string& name) {
        // Red lies in 0..255, so -1 cannot be mistaken for a pixel value.
        VarnixImage image;
        if (!source.LoadSkinImage(name, image)) return -1;
        return image.GetPixel(0, 0).r;
    }
    bool Logged(const std::string& part) const {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    TempGameRoot root; // the working folder is <root>/bin/game, so "../.." is the root
    std::vector<std::string> logged;
    Platform::LogSink oldSink;
    // Declared after root, so the game root is set up before the source is constructed and
    // outlives it.
    FileSkinImageSource source;
};

} // namespace

TEST_F(FileSkinImageSourceTest, ABareNameIsFoundInTheRootFirstThenInTheFoldersInByteOrder) {
    Put("Same.png", 1);
    Put("A/Same.png", 2);
    Put("A/Two.png", 3);
    Put("B/Two.png", 4);
    Put("a/Three.png", 5); // "B" comes before "a" in byte order
    Put("B/Three.png", 6);
    Put("A/Deep/Er/Four.png", 7);
    Put("A/Deep/Four.png", 8); // "A/Deep" before "A/Deep/Er"
    Put("A0/Five.png", 9);
    Put("A/Z/Five.png", 10); // "A/Z" before "A0": '/' is below '0'
    EXPECT_EQ(RedOf("Same.png"), 1);
    EXPECT_EQ(RedOf("Two.png"), 3);
    EXPECT_EQ(RedOf("Three.png"), 6);
    EXPECT_EQ(RedOf("Four.png"), 8);
    EXPECT_EQ(RedOf("Five.png"), 10);
    EXPECT_EQ(source.FindImageFile("Two.png"), "../../A/Two.png");
}

TEST_F(FileSkinImageSourceTest, LetterCaseCountsOnlyWhenAFileHasTheExactName) {
    Put("W/CASE.png", 1);
    Put("X/case.png", 2);
    Put("Y/M_SkinColor01.PNG", 3);
    // Folder W comes first, but its "CASE.png" matches only when case is ignored, so the exact
    // name in X wins.
    EXPECT_EQ(RedOf("case.png"), 2);
    EXPECT_EQ(RedOf("CASE.png"), 1);
    EXPECT_EQ(RedOf("Case.png"), 1); // no exact file: the first folder's, ignoring case
    EXPECT_EQ(RedOf("m_skincolor01.png"), 3);
}

TEST_F(FileSkinImageSourceTest, ANameWithFoldersIsAPathBelowTheRootOrBelowAFolder) {
    Put("Avatar/Skin/Layer.png", 1);
    Put("Other/Layer.png", 2);
    Put("Other/Skin/Layer.png", 3);
    EXPECT_EQ(RedOf("Avatar/Skin/Layer.png"), 1);
    // Backslashes work as folder separators, and case is ignored in the folders as well as in the
    // file name.
    EXPECT_EQ(RedOf("avatar\\SKIN\\layer.png"), 1);
    EXPECT_EQ(RedOf("Other/Layer.png"), 2);
    EXPECT_EQ(RedOf("Skin/Layer.png"), 1); // below "Avatar", which comes before "Other"
    EXPECT_EQ(RedOf("Layer.png"), 1);      // the bare name: "Avatar/Skin" before "Other"
    // The folder part must match. The search does not fall back to the bare "Layer.png", which
    // does exist elsewhere.
    EXPECT_EQ(RedOf("Nowhere/Layer.png"), -1);
    EXPECT_EQ(source.FindImageFile("Other/Skin/Layer.png"), "../../Other/Skin/Layer.png");
}

TEST_F(FileSkinImageSourceTest, WorkingFoldersAndHiddenOnesAreLeftOut) {
    Put("bin/game/InBin.png", 1);
    Put(".cache/InHidden.png", 2);
    Put("A/.git/InHiddenBelow.png", 3);
    Put("A/.Hidden.png", 4);
    Put("A/Seen.png", 5);
    for (const char* hidden : {"InBin.png", "InHidden.png", "InHiddenBelow.png", ".Hidden.png"}) {
        const std::string name = hidden;
        EXPECT_EQ(RedOf(name), -1) << name;
        EXPECT_TRUE(Logged("no image file '" + name + "'")) << name;
    }
    // Shows that folder A itself is searched, so its two hidden files were missed because of the
    // dots in their paths.
    EXPECT_EQ(RedOf("Seen.png"), 5);
}

TEST_F(FileSkinImageSourceTest, AnImagePutInPlaceAfterTheFirstLoadIsFoundByTheNext) {
    Put("A/First.png", 1);
    EXPECT_EQ(RedOf("First.png"), 1); // the root is listed now
    // This miss happens after the root was listed and must not be remembered, or the file written
    // next would not be found.
    EXPECT_EQ(RedOf("Late.png"), -1);
    Put("A/Late.png", 9);
    EXPECT_EQ(RedOf("Late.png"), 9);
    // A file gone since the listing is no longer handed out.
    std::filesystem::remove(root.Path("A/First.png"));
    EXPECT_EQ(RedOf("First.png"), -1);
}

TEST_F(FileSkinImageSourceTest, ThePixelsAreTheFilesOwn) {
    // Each channel follows its own formula, so swapped channels or axes would show: pixel (3, 7)
    // is red 3, green 7, blue 10, alpha 248. The largest blue is 69 + 89 = 158, so nothing wraps
    // round in a byte.
    WriteFileBytes(root.Path("Gfx/Ramp.png"), TestPng::Rgba(70, 90, [](uint32_t x, uint32_t y) {
                       return std::vector<uint8_t>{static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                                                   static_cast<uint8_t>(x + y), static_cast<uint8_t>(255 - y)};
                   }));
    VarnixImage image;
    ASSERT_TRUE(source.LoadSkinImage("Ramp.png", image));
    EXPECT_EQ(image.GetWidth(), 70);
    EXPECT_EQ(image.GetHeight(), 90);
    EXPECT_EQ(image.GetFormat(), VarnixPixelFormat::BGRA8);
    for (int y = 0; y < 90; y += 7)
        for (int x = 0; x < 70; x += 3) {
            const VarnixColour8 c = image.GetPixel(x, y);
            EXPECT_EQ(c.r, x);
            EXPECT_EQ(c.g, y);
            EXPECT_EQ(c.b, x + y);
            EXPECT_EQ(c.a, 255 - y);
        }
}

TEST_F(FileSkinImageSourceTest, FilesThatAreNoPngOrAreDamagedAreRefusedAndLogged) {
    WriteFileBytes(root.Path("A/Photo.png"), {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0});
    std::vector<uint8_t> cut = TestPng::SolidRgba(64, 64, 1, 2, 3);
    // Cutting 30 bytes off the end leaves the start of the file intact, so it still passes as a
    // PNG and fails only in decoding, with a different log line from the photo.
    cut.resize(cut.size() - 30);
    WriteFileBytes(root.Path("A/Cut.png"), cut);
    // Starts with pixels in it, so the check for an empty image proves that a failed load clears
    // what the caller passed in.
    VarnixImage image(2, 2, VarnixPixelFormat::BGRA8);
    EXPECT_FALSE(source.LoadSkinImage("Photo.png", image));
    EXPECT_TRUE(image.IsEmpty());
    EXPECT_TRUE(Logged("'../../A/Photo.png' is not a PNG image"));
    EXPECT_FALSE(source.LoadSkinImage("Cut.png", image));
    EXPECT_TRUE(Logged("cannot decode '../../A/Cut.png'"));
    EXPECT_FALSE(source.LoadSkinImage("", image));
}

// Loads from several threads at once, the first of them listing the root: every load gets its
// own file's pixels.
TEST_F(FileSkinImageSourceTest, ThreadsLoadAtOnce) {
    // Spreads eight files over F0, F1 and F2. File L4, for example, is in F1 with red 14.
    for (int i = 0; i < 8; ++i)
        Put("F" + std::to_string(i % 3) + "/L" + std::to_string(i) + ".png", static_cast<uint8_t>(10 + i));
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    // t is captured by value because the loop goes on changing it while the threads run. The other
    // captures are references, which hold because the threads are joined before the test ends.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round) {
                // Each thread starts at a different file and walks round all eight, so different
                // files are loaded at the same time.
                const int i = (t + round) % 8;
                VarnixImage image;
                if (!source.LoadSkinImage("L" + std::to_string(i) + ".png", image) || image.GetPixel(2, 2).r != 10 + i)
                    ++wrong;
            }
        });
    // Joining comes before reading the counter, so all 80 loads are counted. Destroying a thread
    // that was not joined would end the program.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}
