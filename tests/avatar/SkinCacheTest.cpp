/*
 * Checks the disk cache of composed avatar skins: how a file is named, what a write leaves behind,
 * which files a lookup accepts and which old versions a deletion removes. The fixture supplies a
 * temporary game root and collects log lines, so a test writes or plants files, calls SkinCache,
 * then compares bytes, folder listing and log. SkinCache hands out backslash paths that start two
 * folders up, while the tests reach the same files through the temporary root. One parameterised
 * test body runs over the ways of damaging a good file.
 */
#include "avatar/SkinCache.h"

#include "avatar/AvatarTextureJob.h"
#include "engine/VarnixRandom.h"
#include "platform/Log.h"
#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Reads a little-endian 32-bit value: the bytes 0, 2, 0, 0 give 512. The casts come before the
// shifts because a byte of 128 or more, promoted to int and shifted by 24, would run into the sign
// bit. There is no range check, so the caller must know that at + 3 is inside.
uint32_t Word(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
           static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// A canvas of one colour (blue, green, red, alpha).
std::vector<uint8_t> SolidCanvas(uint8_t b, uint8_t g, uint8_t r) {
    std::vector<uint8_t> canvas(AvatarTextureJob::CanvasBytes);
    for (size_t i = 0; i < canvas.size(); i += 4) {
        canvas[i] = b;
        canvas[i + 1] = g;
        canvas[i + 2] = r;
        canvas[i + 3] = 255;
    }
    return canvas;
}

// Sorted because a directory iterator gives names in no fixed order, and the tests compare whole
// lists.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error_code a missing folder gives an empty loop, and so an empty list, instead of
    // an exception.
    for (const auto& entry : fs::directory_iterator(folder, ec))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Collects the log lines in a member for as long as a test runs. The destructor body puts the old
// sink back before the members go, so the lambda that holds this is no longer installed when the
// list is destroyed.
class SkinCacheTest : public ::testing::Test {
protected:
    SkinCacheTest() {
        oldSink = Platform::SetLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    ~SkinCacheTest() override { Platform::SetLogSink(oldSink); }

    std::string CacheFolder() const { return root.Path("Cache/Ulmarch"); }
    std::string CacheFile(const std::string& name) const { return CacheFolder() + "/" + name; }
    bool Logged(const std::string& part) const {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    TempGameRoot root;
    std::vector<std::string> logged;
    Platform::LogSink oldSink;
};

TEST(SkinCacheNameTest, IdInUnsignedDecimalThenCachedThenSignedVersion) {
    EXPECT_EQ(SkinCache::GetFileName(1000, 3), "1000Cached.3.dds");
    EXPECT_EQ(SkinCache::GetFileName(7, 0), "7Cached.0.dds");
    // The id is printed as unsigned, so -1 becomes 2^32 - 1 = 4294967295, while the version keeps
    // its sign.
    EXPECT_EQ(SkinCache::GetFileName(-1, -2), "4294967295Cached.-2.dds");
    EXPECT_EQ(SkinCache::GetPath(1000, 3), "..\\..\\Cache\\Ulmarch\\1000Cached.3.dds");
}

TEST_F(SkinCacheTest, AWrittenCacheFileIsA512SquareDxt1TextureWithoutMipmaps) {
    ASSERT_FALSE(fs::exists(CacheFolder())); // the folder is made by the write
    const std::vector<uint8_t> canvas = SolidCanvas(0, 0, 255);
    ASSERT_TRUE(SkinCache::Write(canvas.data(), 1000, 3));

    EXPECT_EQ(FilesIn(CacheFolder()), std::vector<std::string>{"1000Cached.3.dds"}); // no temporary left
    const std::vector<uint8_t> bytes = ReadFileBytes(CacheFile("1000Cached.3.dds"));
    // 128 bytes of magic and header, then 128 x 128 blocks of 4 x 4 pixels at 8 bytes each: 128 +
    // 131072 = 131200. A mipmap chain would make the file longer.
    ASSERT_EQ(bytes.size(), 131200u);
    EXPECT_EQ(SkinCache::FileBytes, 131200u);
    EXPECT_EQ(std::memcmp(bytes.data(), "DDS ", 4), 0);
    EXPECT_EQ(Word(bytes, 4), 124u);
    EXPECT_EQ(Word(bytes, 12), 512u); // height
    EXPECT_EQ(Word(bytes, 16), 512u); // width
    EXPECT_LE(Word(bytes, 28), 1u);   // mipmap count
    EXPECT_EQ(std::memcmp(bytes.data() + 84, "DXT1", 4), 0);
    // Every block of a pure red picture has red (RGB 5:6:5 0xF800) as its first colour.
    for (size_t block = 128; block < bytes.size(); block += 8 * 997)
        EXPECT_EQ(bytes[block] | bytes[block + 1] << 8, 0xF800) << block;

    EXPECT_EQ(SkinCache::FindFile(1000, 3), "..\\..\\Cache\\Ulmarch\\1000Cached.3.dds");
    // Id and version must both match exactly: version 4 was not written, and id 100 must not be
    // taken for the start of 1000.
    EXPECT_EQ(SkinCache::FindFile(1000, 4), "");
    EXPECT_EQ(SkinCache::FindFile(100, 3), "");
}

TEST_F(SkinCacheTest, ANewWriteReplacesTheOldFileWhole) {
    ASSERT_TRUE(SkinCache::Write(SolidCanvas(0, 0, 255).data(), 5, 0));
    ASSERT_TRUE(SkinCache::Write(SolidCanvas(255, 0, 0).data(), 5, 0));
    const std::vector<uint8_t> bytes = ReadFileBytes(CacheFile("5Cached.0.dds"));
    ASSERT_EQ(bytes.size(), 131200u);
    // In 5:6:5 the low five bits are blue, so the first block shows the second canvas and not the
    // red 0xF800 of the first.
    EXPECT_EQ(bytes[128] | bytes[129] << 8, 0x001F); // blue
    EXPECT_EQ(FilesIn(CacheFolder()), std::vector<std::string>{"5Cached.0.dds"});
}

TEST_F(SkinCacheTest, AWriteThatCannotBeMadeSaysSoAndKeepsWhatWasThere) {
    // The cache folder's place is taken by a file: no folder, no cache file.
    WriteFileBytes(root.Path("Cache/Ulmarch"), {1, 2, 3});
    EXPECT_FALSE(SkinCache::Write(SolidCanvas(0, 0, 255).data(), 9, 1));
    EXPECT_TRUE(Logged("9Cached.1.dds' could not be written"));
    EXPECT_EQ(ReadFileBytes(root.Path("Cache/Ulmarch")), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_FALSE(SkinCache::Write(nullptr, 9, 1));
}

TEST(SkinCacheScaleTest, EachTargetPixelIsTheRoundedMeanOfTheFourUnderIt) {
    std::vector<uint8_t> canvas(AvatarTextureJob::CanvasBytes, 0);
    // Offsets follow the canvas layout of four bytes a pixel, with c = 0 for blue, 2 for red and 3
    // for alpha.
    const auto set = [&canvas](int x, int y, int c, uint8_t v) { canvas[4 * (y * 1024 + x) + c] = v; };
    set(0, 0, 0, 0);
    set(1, 0, 0, 1);
    set(0, 1, 0, 2);
    set(1, 1, 0, 3); // mean 1.5 -> 2
    set(1022, 1022, 2, 255);
    set(1023, 1023, 2, 255); // mean 127.5 -> 128
    set(1023, 1022, 3, 1);   // mean 0.25 -> 0
    // Filled with 99 so that a target byte the scaler fails to write shows up as 99 instead of
    // passing for a zero.
    std::vector<uint8_t> scaled(512 * 512 * 4, 99);
    SkinCache::ScaleToCacheSide(canvas.data(), scaled.data());
    EXPECT_EQ(scaled[0], 2);
    EXPECT_EQ(scaled[4 * (511 * 512 + 511) + 2], 128);
    EXPECT_EQ(scaled[4 * (511 * 512 + 511) + 3], 0);
    // The blue byte of target pixel (1, 0), whose four source pixels are all zero: the values
    // under pixel (0, 0) must not spread into it.
    EXPECT_EQ(scaled[4], 0);
}

// --- damaged files ---------------------------------------------------------------------------------

struct DamageCase {
    // Also becomes the last part of the test's name, so it has to be unique and made of letters
    // and digits.
    const char* name;
    // Makes the damaged bytes from a good file's bytes.
    std::vector<uint8_t> (*damage)(std::vector<uint8_t> good);
    // A part of the text that CheckFile is expected to give as its reason.
    const char* reason;
};

// GoogleTest finds this by argument type and prints the case name in a failure instead of the raw
// bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<uint8_t> Empty(std::vector<uint8_t>) {
    return {};
}
std::vector<uint8_t> HeaderOnly(std::vector<uint8_t> good) {
    good.resize(128);
    return good;
}
std::vector<uint8_t> OneByteShort(std::vector<uint8_t> good) {
    good.pop_back();
    return good;
}
std::vector<uint8_t> OneByteLong(std::vector<uint8_t> good) {
    good.push_back(0);
    return good;
}
// Keeps the good length, so the size check passes and the missing header has to be what refuses
// the file. The fixed seed is set first so that the bytes repeat from run to run.
std::vector<uint8_t> RandomBytes(std::vector<uint8_t> good) {
    SeedRandom(1234);
    for (uint8_t& b : good)
        b = static_cast<uint8_t>(RandomUInt32());
    return good;
}
// The width is the little-endian value at byte 16: 512 is stored as 0, 2 and turns into 0, 1,
// which is 256. The length stays right, so the picture size alone gives the file away.
std::vector<uint8_t> NarrowerPicture(std::vector<uint8_t> good) {
    good[16] = 0;
    good[17] = 1; // width 256
    return good;
}
// Byte 87 is the last of the four characters at 84, so DXT1 turns into DXT5 with the length
// unchanged.
std::vector<uint8_t> OtherFormat(std::vector<uint8_t> good) {
    good[87] = '5';
    return good;
}

class SkinCacheDamageTest : public SkinCacheTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(SkinCacheDamageTest, IsReportedAsNoFileAndLeftAsItWas) {
    ASSERT_TRUE(SkinCache::Write(SolidCanvas(0, 0, 255).data(), 42, 2));
    const std::vector<uint8_t> damaged = GetParam().damage(ReadFileBytes(CacheFile("42Cached.2.dds")));
    WriteFileBytes(CacheFile("42Cached.2.dds"), damaged);

    std::string reason;
    EXPECT_FALSE(SkinCache::CheckFile(SkinCache::GetPath(42, 2), &reason));
    EXPECT_NE(reason.find(GetParam().reason), std::string::npos) << reason;
    // The lookup treats a damaged file like an absent one, and the checks below show that it
    // neither deletes nor repairs it.
    EXPECT_EQ(SkinCache::FindFile(42, 2), "");
    EXPECT_TRUE(Logged("'..\\..\\Cache\\Ulmarch\\42Cached.2.dds' is damaged (" + reason + ")"));
    EXPECT_EQ(ReadFileBytes(CacheFile("42Cached.2.dds")), damaged);

    // A new composition replaces it.
    ASSERT_TRUE(SkinCache::Write(SolidCanvas(0, 0, 255).data(), 42, 2));
    EXPECT_EQ(SkinCache::FindFile(42, 2), "..\\..\\Cache\\Ulmarch\\42Cached.2.dds");
}

// An empty file has a wrong length and no header either, yet the expected reason is the length, so
// the length has to be judged first.
INSTANTIATE_TEST_SUITE_P(Cases, SkinCacheDamageTest,
                         ::testing::Values(DamageCase{"Empty", Empty, "0 bytes instead of 131200"},
                                           DamageCase{"HeaderOnly", HeaderOnly, "128 bytes instead of 131200"},
                                           DamageCase{"OneByteShort", OneByteShort, "131199 bytes"},
                                           DamageCase{"OneByteLong", OneByteLong, "131201 bytes"},
                                           DamageCase{"RandomBytes", RandomBytes, "no DDS header"},
                                           DamageCase{"NarrowerPicture", NarrowerPicture, "256 x 512 pixels"},
                                           DamageCase{"OtherFormat", OtherFormat, "not DXT1"}),
                         [](const ::testing::TestParamInfo<DamageCase>& p) { return std::string(p.param.name); });

// --- older versions --------------------------------------------------------------------------------

TEST_F(SkinCacheTest, OlderVersionsOfTheCharacterGoAndNothingElse) {
    // Only versions 0, 1 and 2 of id 1000 may go. Version 3 is the one asked about and 4 is newer;
    // -1, 01 and x are not version numbers the deletion accepts; 11000 and 100 are other ids;
    // tmp77 and notes.txt do not have the form of a cache name.
    const std::vector<std::string> planted = {"1000Cached.0.dds",       "1000Cached.1.dds",  "1000Cached.2.dds",
                                              "1000Cached.3.dds",       "1000Cached.4.dds",  "1000Cached.-1.dds",
                                              "1000Cached.01.dds",      "11000Cached.0.dds", "100Cached.0.dds",
                                              "1000Cached.1.dds.tmp77", "1000Cached.x.dds",  "notes.txt"};
    for (const std::string& name : planted)
        WriteFileBytes(CacheFile(name), {1});
    WriteFileBytes(root.Path("Cache/1000Cached.0.dds"), {1}); // the folder above is not the cache

    EXPECT_EQ(SkinCache::DeleteOldVersions(1000, 3), 3);
    EXPECT_EQ(FilesIn(CacheFolder()),
              (std::vector<std::string>{"1000Cached.-1.dds", "1000Cached.01.dds", "1000Cached.1.dds.tmp77",
                                        "1000Cached.3.dds", "1000Cached.4.dds", "1000Cached.x.dds", "100Cached.0.dds",
                                        "11000Cached.0.dds", "notes.txt"}));
    EXPECT_TRUE(fs::exists(root.Path("Cache/1000Cached.0.dds")));
}

TEST_F(SkinCacheTest, AHugeVersionFromARecordDeletesInOneLookAtTheFolder) {
    WriteFileBytes(CacheFile("8Cached.0.dds"), {1});
    WriteFileBytes(CacheFile("8Cached.2147483646.dds"), {1});
    WriteFileBytes(CacheFile("8Cached.2147483647.dds"), {1});
    // Trying versions one by one up to 2147483647 would take about two billion lookups, so the
    // deletion has to go by the files that exist. Of the three planted, 0 and 2147483646 are below
    // the limit.
    EXPECT_EQ(SkinCache::DeleteOldVersions(8, std::numeric_limits<int32_t>::max()), 2);
    EXPECT_EQ(FilesIn(CacheFolder()), std::vector<std::string>{"8Cached.2147483647.dds"});
    // Version 0 and below have nothing older.
    EXPECT_EQ(SkinCache::DeleteOldVersions(8, 0), 0);
    // The smallest int32_t has no predecessor, so a subtraction of one on the way would overflow.
    EXPECT_EQ(SkinCache::DeleteOldVersions(8, std::numeric_limits<int32_t>::min()), 0);
}

TEST_F(SkinCacheTest, NoCacheFolderMeansNothingToFindOrDelete) {
    EXPECT_EQ(SkinCache::FindFile(1, 0), "");
    EXPECT_EQ(SkinCache::DeleteOldVersions(1, 5), 0);
    // Looking and deleting must not create the folder as a side effect, not even its parent.
    EXPECT_FALSE(fs::exists(root.Path("Cache")));
}

} // namespace
