/*
 * Feeds hand-built byte records into LocalPrefRecord and checks the settings and render system
 * options that come out. Tests either pass bytes straight to SetBytes or write LocalPref.bin into
 * a temporary game folder and call Load, so both ways in are covered. Record supplies a zeroed
 * buffer in which a test sets just the offsets it cares about, and Option picks one value out of
 * the resulting name and value list. The last test needs no record: it checks KeepOffered, which
 * filters a wanted list against what a render system offers.
 */
#include "app/LocalPrefRecord.h"

#include "support/LittleEndianBytes.h"
#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace {

using LittleEndian::Put32;

// The buffer is a full record of kSize bytes (252, as the Load results below show), so a test can
// write to its highest offset, 249, without resizing.
std::vector<uint8_t> Record() {
    return std::vector<uint8_t>(LocalPrefRecord::kSize, 0);
}

// Returns the first match. The "<unset>" marker lets a test tell an option that is absent from one
// that is present with another value.
std::string Option(const std::vector<std::pair<std::string, std::string>>& options, const std::string& name) {
    for (const auto& o : options)
        if (o.first == name) return o.second;
    return "<unset>";
}

} // namespace

// Fields not set here stay zero, so a getter that reads a neighbouring offset would mostly see 0
// and fail its check.
TEST(LocalPrefRecordTest, FieldsAreReadAtTheirOffsets) {
    auto b = Record();
    b[68] = 1;
    b[69] = 1;
    b[92] = 5; // any non-zero value means OpenGL
    Put32(b, 124, 32);
    Put32(b, 128, 1280);
    Put32(b, 132, 1024);
    b[144] = 1;
    b[145] = 2;
    // With this byte set the test expects AvatarCacheEnabled to be false, so a non-zero value here
    // must not be taken as "enabled".
    b[147] = 1;
    b[248] = 9;
    b[249] = 1;
    LocalPrefRecord r;
    r.SetBytes(b);
    EXPECT_TRUE(r.ForcePowerOfTwoTextures());
    EXPECT_TRUE(r.Windowed());
    EXPECT_EQ(r.WantedRenderSystem(), "OpenGL Rendering Subsystem");
    EXPECT_EQ(r.ColourDepth(), 32);
    EXPECT_EQ(r.Width(), 1280);
    EXPECT_EQ(r.Height(), 1024);
    EXPECT_TRUE(r.VSyncOff());
    EXPECT_FALSE(r.AvatarCacheEnabled());
    EXPECT_EQ(r.Reserved248(), 9);
    EXPECT_TRUE(r.AvatarSixteenBitMeshes());
    // Comparing whole vectors checks the order as well as the values, and also that OpenGL gets no
    // "Anti aliasing" entry.
    const auto gl = r.RenderSystemOptions(LocalPrefRecord::kOpenGL, {});
    const std::vector<std::pair<std::string, std::string>> expected = {{"Video Mode", "1280 x 1024"},
                                                                       {"Colour Depth", "32"},
                                                                       {"Full Screen", "No"},
                                                                       {"VSync", "No"},
                                                                       {"RTT Preferred Mode", "Copy"}};
    EXPECT_EQ(gl, expected);
}

TEST(LocalPrefRecordTest, RenderToTextureModes) {
    // Byte 145 picks the mode: 1 is PBuffer and 2 is Copy. Zero and the out-of-range samples 7 and
    // 255 all give FBO, so a stray byte still yields a usable option.
    for (auto [byte, mode] :
         std::vector<std::pair<int, std::string>>{{0, "FBO"}, {1, "PBuffer"}, {2, "Copy"}, {7, "FBO"}, {255, "FBO"}}) {
        auto b = Record();
        b[92] = 1;
        b[145] = static_cast<uint8_t>(byte);
        LocalPrefRecord r;
        r.SetBytes(b);
        EXPECT_EQ(Option(r.RenderSystemOptions(LocalPrefRecord::kOpenGL, {}), "RTT Preferred Mode"), mode) << byte;
    }
}

TEST(LocalPrefRecordTest, AntiAliasingForDirect3D9Only) {
    // Mode 1 takes its number from the quality plus one, so {1, 2} gives "NonMaskable 3". Modes 2,
    // 4 and 16 become "N Sample" and ignore the quality, as {4, 7} shows. Mode 17 takes the second
    // value of the offered list.
    struct Case {
        uint32_t mode, quality;
        std::string value;
    } cases[] = {{0, 0, "None"},     {1, 2, "NonMaskable 3"}, {2, 0, "2 Sample"},
                 {4, 7, "4 Sample"}, {16, 0, "16 Sample"},    {17, 0, "Second"}};
    const std::vector<std::string> offered = {"None", "Second", "Third"};
    for (const Case& c : cases) {
        auto b = Record();
        // Both numbers share one 32-bit field: the mode in the low 16 bits, the quality in the
        // high 16. For {1, 2} that is 0x00020001.
        Put32(b, 140, c.mode | (c.quality << 16));
        LocalPrefRecord r;
        r.SetBytes(b);
        const auto d3d = r.RenderSystemOptions(LocalPrefRecord::kDirect3D9, offered);
        EXPECT_EQ(Option(d3d, "Anti aliasing"), c.value) << c.mode;
        EXPECT_EQ(Option(d3d, "Floating-point mode"), "Fastest");
        EXPECT_EQ(Option(r.RenderSystemOptions(LocalPrefRecord::kOpenGL, offered), "Anti aliasing"), "<unset>");
    }
    // Mode 17 with only one offered value leaves the option alone.
    auto b = Record();
    Put32(b, 140, 17);
    LocalPrefRecord r;
    r.SetBytes(b);
    EXPECT_EQ(Option(r.RenderSystemOptions(LocalPrefRecord::kDirect3D9, {"None"}), "Anti aliasing"), "<unset>");
}

// Load returns the number of bytes it took, and anything below a full record falls back to a 1024
// x 768 window on Direct3D9. The same object is loaded repeatedly, so values from an earlier load
// must not survive.
TEST(LocalPrefRecordTest, MissingShortOrRandomFilesGiveAWindowedDefaultSize) {
    TempGameRoot root;
    LocalPrefRecord r;
    EXPECT_EQ(r.Load(), 0u);
    int w = 0, h = 0;
    r.WindowSize(w, h);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    EXPECT_EQ(r.WantedRenderSystem(), "Direct3D9 Rendering Subsystem");

    EXPECT_TRUE(r.Windowed());
    EXPECT_EQ(Option(r.RenderSystemOptions(LocalPrefRecord::kOpenGL, {}), "Full Screen"), "No");

    // The length is passed explicitly, and the temporary stream closes at the end of the
    // statement, so the bytes are on disk before Load runs.
    std::ofstream(root.Path("LocalPref.bin"), std::ios::binary) << std::string("\x01\x02\x03", 3);
    EXPECT_EQ(r.Load(), 3u);
    r.WindowSize(w, h);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    EXPECT_TRUE(r.Windowed());
    EXPECT_FALSE(r.ForcePowerOfTwoTextures());

    // 251 bytes asking for full screen at 1280 x 1024 still give the default window.
    auto b = Record();
    // Width and height lie wholly inside the 251 bytes that remain, so the default size can come
    // only from rejecting the record as a whole.
    Put32(b, 128, 1280);
    Put32(b, 132, 1024);
    b.pop_back();
    std::ofstream(root.Path("LocalPref.bin"), std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    EXPECT_EQ(r.Load(), 251u);
    r.WindowSize(w, h);
    EXPECT_EQ(w, 1024);
    EXPECT_TRUE(r.Windowed());

    // The fixed seed makes each run use the same bytes. Files of 400 bytes also show that Load
    // stops at 252, and random sizes must come out within 320 to 16384 by 200 to 16384.
    std::mt19937 gen(3);
    for (int round = 0; round < 50; ++round) {
        std::string bytes;
        for (int i = 0; i < 400; ++i)
            bytes.push_back(static_cast<char>(gen()));
        std::ofstream(root.Path("LocalPref.bin"), std::ios::binary) << bytes;
        EXPECT_EQ(r.Load(), 252u);
        r.WindowSize(w, h);
        EXPECT_GE(w, 320);
        EXPECT_LE(w, 16384);
        EXPECT_GE(h, 200);
        EXPECT_LE(h, 16384);
        EXPECT_FALSE(r.RenderSystemOptions(r.WantedRenderSystem(), {"a", "b"}).empty());
    }
}

// An option is dropped if its name is not offered (Colour Depth) or its value is not in the
// offered list (VSync "Maybe"). An empty list accepts the value, as for RTT Preferred Mode. Video
// Mode is kept although 1280 x 1024 is not listed.
TEST(LocalPrefRecordTest, OnlyOptionsTheRenderSystemOffersAreKept) {
    const std::vector<std::pair<std::string, std::string>> wanted = {{"Video Mode", "1280 x 1024"},
                                                                     {"Colour Depth", "32"},
                                                                     {"Full Screen", "No"},
                                                                     {"VSync", "Maybe"},
                                                                     {"RTT Preferred Mode", "PBuffer"}};
    const LocalPrefRecord::OfferedOptions offered = {{"Video Mode", {"1024 x  768"}},
                                                     {"Full Screen", {"No", "Yes"}},
                                                     {"VSync", {"No", "Yes"}},
                                                     {"RTT Preferred Mode", {}}};
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Video Mode", "1280 x 1024"}, {"Full Screen", "No"}, {"RTT Preferred Mode", "PBuffer"}};
    EXPECT_EQ(LocalPrefRecord::KeepOffered(wanted, offered), expected);
    EXPECT_TRUE(LocalPrefRecord::KeepOffered(wanted, {}).empty());
}
