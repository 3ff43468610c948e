/*
 * Checks the DXT1 files that WriteDDS produces by reading them back from disk and looking at their
 * size, marker bytes and log text. The fixture gives each test its own temporary folder and
 * collects log lines in log_ while the test runs. The tests cover a plain write, a shorter file
 * replacing a longer one, and refused calls that must leave an existing file as it was.
 */
#include "engine/VarnixDDSTextureWriter.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class VarnixDDSTextureWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the six X's, so the pattern has to be a writable
        // array and not a string literal.
        char pattern[] = "/tmp/varnix-dds-XXXXXX";
        folder_ = mkdtemp(pattern);
        oldSink_ = Platform::SetLogSink([this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override {
        // The sink captures this, so the old one goes back before the fixture and its log_ are
        // destroyed.
        Platform::SetLogSink(oldSink_);
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }
    // Fills w x h pixels of four bytes in the order blue, green, red, alpha, with alpha at 255.
    static std::vector<uint8_t> Solid(int w, int h, uint8_t b, uint8_t g, uint8_t r) {
        std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        for (size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = b;
            pixels[i + 1] = g;
            pixels[i + 2] = r;
            pixels[i + 3] = 255;
        }
        return pixels;
    }
    std::string folder_;
    std::vector<std::string> log_;
    Platform::LogSink oldSink_;
};

} // namespace

TEST_F(VarnixDDSTextureWriterTest, A512ImageMakesA131200ByteDxt1File) {
    const std::vector<uint8_t> pixels = Solid(512, 512, 10, 20, 200);
    const std::string path = folder_ + "/Avatars/skin.dds"; // the folder is made on the way
    VarnixDDSTextureWriter writer;
    ASSERT_TRUE(writer.WriteDDS(pixels.data(), 512, 512, path));
    std::vector<uint8_t> file;
    ASSERT_TRUE(Platform::ReadFile(path, file));
    ASSERT_EQ(file.size(), 131200u); // 128-byte header + 128 x 128 blocks of 8 bytes
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "DDS ");
    EXPECT_EQ(std::string(file.begin() + 84, file.begin() + 88), "DXT1");
    ASSERT_FALSE(log_.empty());
    EXPECT_EQ(log_[0].rfind("Converted to DDS texture in ", 0), 0u) << log_[0];
    EXPECT_EQ(log_[0].substr(log_[0].size() - 3), " ms");
}

TEST_F(VarnixDDSTextureWriterTest, SecondWriteOverwritesTheFile) {
    const std::string path = folder_ + "/skin.dds";
    VarnixDDSTextureWriter writer;
    ASSERT_TRUE(writer.WriteDDS(Solid(512, 512, 0, 0, 0).data(), 512, 512, path));
    ASSERT_TRUE(writer.WriteDDS(Solid(64, 32, 0, 0, 0).data(), 64, 32, path));
    std::vector<uint8_t> file;
    ASSERT_TRUE(Platform::ReadFile(path, file));
    // 64 x 32 pixels make 16 x 8 blocks, so 128 + 1024 = 1152 bytes; anything left of the first
    // write's 131200 bytes would show here.
    EXPECT_EQ(file.size(), 128u + 16u * 8u * 8u);
    EXPECT_TRUE(Platform::ListFolder(folder_ + "/*.tmp*").empty());
}

TEST_F(VarnixDDSTextureWriterTest, UnusableInputOrPathIsReportedAndKeepsTheOldFile) {
    const std::string path = folder_ + "/skin.dds";
    VarnixDDSTextureWriter writer;
    const std::vector<uint8_t> pixels = Solid(8, 8, 1, 2, 3);
    ASSERT_TRUE(writer.WriteDDS(pixels.data(), 8, 8, path));
    std::vector<uint8_t> before;
    ASSERT_TRUE(Platform::ReadFile(path, before));

    EXPECT_FALSE(writer.WriteDDS(nullptr, 8, 8, path));
    EXPECT_FALSE(writer.WriteDDS(pixels.data(), 0, 8, path));
    EXPECT_FALSE(writer.WriteDDS(pixels.data(), 8, -1, path));
    // A path below a plain file cannot be made.
    EXPECT_FALSE(writer.WriteDDS(pixels.data(), 8, 8, path + "/inside.dds"));

    std::vector<uint8_t> after;
    ASSERT_TRUE(Platform::ReadFile(path, after));
    EXPECT_EQ(before, after);
}
