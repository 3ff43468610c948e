#include "tools/StandInAssets/StandInAssetGenerator.h"
#include "tools/StandInAssets/StandInFiles.h"
#include "tools/StandInAssets/StandInManifest.h"
#include "tools/StandInAssets/StandInMovies.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixImage.h"
#include "platform/MessageBox.h"
#include "platform/MovieDecoder.h"
#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <random>
#include <sndfile.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string MakeTempFolder() {
    char pattern[] = "/tmp/varnix-standin-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (made == nullptr) throw std::runtime_error("mkdtemp failed");
    return made;
}

void WriteText(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

uint32_t Big32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | uint32_t(b[at + 3]);
}

uint32_t Little32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | (uint32_t(b[at + 1]) << 8) | (uint32_t(b[at + 2]) << 16) | (uint32_t(b[at + 3]) << 24);
}

// Reads a PNG the way a strict decoder would: signature, every chunk's CRC, IHDR, the inflated
// IDAT data. Only what the generator writes is accepted (8-bit RGBA or RGB, filter 0 rows); an RGB
// picture reads as opaque RGBA, and `channels` tells which it was.
::testing::AssertionResult DecodePng(const std::vector<uint8_t>& png, VarnixImage& image, int* channels = nullptr) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < 8 || !std::equal(signature, signature + 8, png.begin()))
        return ::testing::AssertionFailure() << "no PNG signature";
    size_t at = 8;
    uint32_t width = 0, height = 0;
    size_t bytesPerPixel = 4;
    std::vector<uint8_t> idat;
    bool ended = false;
    while (at + 12 <= png.size() && !ended) {
        const uint32_t length = Big32(png, at);
        if (at + 12 + length > png.size()) return ::testing::AssertionFailure() << "chunk runs past the end";
        const std::string type(png.begin() + static_cast<long>(at + 4), png.begin() + static_cast<long>(at + 8));
        const uint32_t crc =
            static_cast<uint32_t>(crc32(crc32(0, Z_NULL, 0), png.data() + at + 4, static_cast<uInt>(4 + length)));
        if (crc != Big32(png, at + 8 + length)) return ::testing::AssertionFailure() << "bad CRC in chunk " << type;
        const size_t data = at + 8;
        if (type == "IHDR") {
            width = Big32(png, data);
            height = Big32(png, data + 4);
            if (length != 13 || png[data + 8] != 8 || (png[data + 9] != 6 && png[data + 9] != 2))
                return ::testing::AssertionFailure() << "not 8-bit RGBA or RGB";
            bytesPerPixel = png[data + 9] == 6 ? 4 : 3;
        } else if (type == "IDAT") {
            idat.insert(idat.end(), png.begin() + static_cast<long>(data),
                        png.begin() + static_cast<long>(data + length));
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + length;
    }
    if (!ended || at != png.size()) return ::testing::AssertionFailure() << "no IEND at the end";
    if (channels) *channels = static_cast<int>(bytesPerPixel);
    const size_t rowBytes = 1 + size_t(width) * bytesPerPixel;
    std::vector<uint8_t> raw(rowBytes * height);
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawSize, idat.data(), static_cast<uLong>(idat.size())) != Z_OK || rawSize != raw.size())
        return ::testing::AssertionFailure() << "IDAT does not inflate to " << raw.size() << " bytes";
    image.Reset(static_cast<int>(width), static_cast<int>(height), VarnixPixelFormat::RGBA8);
    for (uint32_t y = 0; y < height; ++y) {
        if (raw[y * rowBytes] != 0) return ::testing::AssertionFailure() << "row " << y << " uses a filter";
        for (uint32_t x = 0; x < width; ++x) {
            const uint8_t* in = raw.data() + y * rowBytes + 1 + x * bytesPerPixel;
            uint8_t* out = image.GetData() + (size_t(y) * width + x) * 4;
            std::copy(in, in + 3, out);
            out[3] = bytesPerPixel == 4 ? in[3] : 255;
        }
    }
    return ::testing::AssertionSuccess();
}

class StandInAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        source = MakeTempFolder();
        root = MakeTempFolder();
        Platform::TakeShownMessageBoxes();
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(source, ec);
        fs::remove_all(root, ec);
    }
    StandInRunReport RunWith(const std::string& manifestText, StandInGeneratorOptions options = {}) {
        WriteText(source + "/app/Thing.assets", manifestText);
        StandInAssetGenerator generator(options);
        return generator.Run(source, root);
    }

    std::string source;
    std::string root;
};

} // namespace

// --- manifest --------------------------------------------------------------------------------------

TEST(StandInManifestTest, ReadsEveryKindWithItsValues) {
    StandInManifest manifest;
    manifest.Parse("# comment\n"
                   "\n"
                   "   # indented comment\r\n"
                   "image Cursor.png 32 32 Cursor\n"
                   "image SinglePlayerUlmarch\\\\Splash1.jpg 1024 768 Splash #1  \r\n"
                   "image \"Gfx/With Blank/x.tga\" 8 4\n"
                   "sound Sounds/Beep.wav 400 880\n"
                   "movie Movie/Intro.bik 640 480 75 25\n"
                   "movie Movie/Glow.bik 64 32 10 30 alpha\n"
                   "font Gfx/Fonts/Facet16x16.fnt 16 16 14\n"
                   "file ./Slots/Downloads//M.dat 1000\n"
                   "trace Lines\\Payline1.png 684 524 0,156 78,156 +210,103 683,0 Line 1, #1 \n"
                   "trace \"Lines/No Label.png\" 10 10 0,0 9,9\n",
                   "app/X.assets");
    ASSERT_TRUE(manifest.Errors().empty()) << manifest.Errors()[0].Text();
    const std::vector<StandInAssetEntry>& e = manifest.Entries();
    ASSERT_EQ(e.size(), 10u);
    EXPECT_EQ(e[0].kind, StandInAssetKind::Image);
    EXPECT_EQ(e[0].path, "Cursor.png");
    EXPECT_EQ(e[0].width, 32);
    EXPECT_EQ(e[0].label, "Cursor");
    EXPECT_EQ(e[0].Where(), "app/X.assets:4");
    EXPECT_EQ(e[1].path, "SinglePlayerUlmarch/Splash1.jpg"); // separators turned, runs collapsed
    EXPECT_EQ(e[1].label, "Splash #1");                      // rest of the line, '#' kept, blanks trimmed
    EXPECT_EQ(e[2].path, "Gfx/With Blank/x.tga");
    EXPECT_EQ(e[2].label, "x.tga"); // no label: the file name
    EXPECT_EQ(e[3].kind, StandInAssetKind::Sound);
    EXPECT_EQ(e[3].milliseconds, 400);
    EXPECT_EQ(e[3].hertz, 880);
    EXPECT_EQ(e[4].kind, StandInAssetKind::Movie);
    EXPECT_EQ(e[4].frames, 75);
    EXPECT_EQ(e[4].fps, 25);
    EXPECT_FALSE(e[4].alpha);
    EXPECT_TRUE(e[5].alpha);
    EXPECT_EQ(e[6].kind, StandInAssetKind::Font);
    EXPECT_EQ(e[6].cellWidth, 16);
    EXPECT_EQ(e[6].size, 14);
    EXPECT_EQ(e[7].kind, StandInAssetKind::File);
    EXPECT_EQ(e[7].path, "Slots/Downloads/M.dat");
    EXPECT_EQ(e[7].bytes, 1000u);
    EXPECT_EQ(e[8].kind, StandInAssetKind::Trace);
    EXPECT_EQ(e[8].path, "Lines/Payline1.png");
    EXPECT_EQ(e[8].width, 684);
    EXPECT_EQ(e[8].height, 524);
    EXPECT_EQ(e[8].points, (std::vector<StandInPoint>{{0, 156}, {78, 156}, {210, 103}, {683, 0}}));
    EXPECT_EQ(e[8].label, "Line 1, #1"); // the points end at the first word that is not one
    EXPECT_EQ(e[9].points, (std::vector<StandInPoint>{{0, 0}, {9, 9}}));
    EXPECT_EQ(e[9].label, ""); // no label, no text on a see-through picture
    StandInAssetEntry moved = e[8];
    moved.points[1].y += 1;
    EXPECT_FALSE(moved.SameAs(e[8])); // a trace listed twice with other points is a conflict
}

TEST(StandInManifestTest, BadLinesAreReportedWithTheirLineAndTheRestStillRead) {
    std::string manyPoints = "trace a.png 100 50";
    for (int i = 0; i <= StandInManifest::MaxTracePoints; ++i)
        manyPoints += " 1,1";
    struct Case {
        std::string line;
        const char* messagePart;
    } cases[] = {
        {"picture a.png 1 1", "unknown asset kind"},
        {"image", "needs a path"},
        {"image a.png 32", "expected: image"},
        {"image a.png 32px 32", "width must be a whole number"},
        {"image a.png 0 32", "width must be a whole number"},
        {"image a.png 32 99999", "height must be a whole number"},
        {"image ../outside.png 4 4", "leaves the game root"},
        {"image /etc/x.png 4 4", "not relative to the game root"},
        {"image Gfx/ 4 4", "names no file"},
        {"image \"Gfx/a.png 4 4", "no closing"},
        {"sound a.flac 100 440", ".wav, .ogg or .mp3"},
        {"sound a.wav 100", "expected: sound"},
        {"sound a.wav 100 440 9", "expected: sound"},
        {"sound a.wav 100 -440", "hertz must be a whole number"},
        {"movie a.bik 641 480 10 25", "must be even"},
        {"movie a.bik 640 480 10 25 opaque", "may only be 'alpha'"},
        {"movie a.bik 640 480 0 25", "frames must be"},
        {"font a.ttf 16 16 14", ".fnt or .ini"},
        {"font a,b.fnt 16 16 14", "blanks, commas"},
        {"file a.dat", "expected: file"},
        {"trace a.png 100", "expected: trace"},
        {"trace a.png 100 0 1,1 2,2", "height must be a whole number"},
        {"trace a.png 100 50", "at least 2 points, not 0"},
        {"trace a.png 100 50 10,10 Line 1", "at least 2 points, not 1"},
        {"trace a.png 100 50 10,10 100,20", "point 2 (100,20) is outside the 100 x 50 image"},
        {"trace a.png 100 50 10,10 20,50", "point 2 (20,50) is outside"},
        {"trace a.png 100 50 -1,10 20,20", "point 1 (-1,10) is outside"},
        {"trace a.png 100 50 10,10 99999999999999999999,1", "point 2 must be <x>,<y>"},
        {"trace a.png 100 50 10,10 20;20", "point 2 must be <x>,<y>"},
        {"trace a.png 100 50 10,10 20,", "point 2 must be <x>,<y>"},
        {"trace a.png 100 50 10,10 ,20", "point 2 must be <x>,<y>"},
        {"trace a.png 100 50 10,10 1,2,3", "point 2 must be <x>,<y>"},
        {"trace a.png 100 50 10,10 20,20 3rd", "point 3 must be <x>,<y>"},
        {"trace a.png 100 50 10,10 5px,5", "point 2 must be <x>,<y>"},
        {manyPoints, "at most 1024 points"},
    };
    std::string text = "image good/first.png 4 4\n";
    for (const Case& c : cases)
        text += c.line + "\n";
    text += "image good/last.png 4 4\n";

    StandInManifest manifest;
    manifest.Parse(text, "frontend/Lobby.assets");
    ASSERT_EQ(manifest.Errors().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const StandInManifestError& error = manifest.Errors()[i];
        EXPECT_EQ(error.line, static_cast<int>(i) + 2) << cases[i].line;
        EXPECT_NE(error.message.find(cases[i].messagePart), std::string::npos)
            << cases[i].line << " -> " << error.message;
        EXPECT_EQ(error.Text().rfind("frontend/Lobby.assets:" + std::to_string(i + 2) + ": ", 0), 0u) << error.Text();
    }
    ASSERT_EQ(manifest.Entries().size(), 2u);
    EXPECT_EQ(manifest.Entries()[1].path, "good/last.png");
}

TEST_F(StandInAssetsTest, FindsManifestsButNotInBuildTreesOrHiddenFolders) {
    WriteText(source + "/app/A.assets", "");
    WriteText(source + "/frontend/sub/B.assets", "");
    WriteText(source + "/app/NotAManifest.assets.txt", "");
    WriteText(source + "/build-x/CMakeCache.txt", "");
    WriteText(source + "/build-x/app/C.assets", "");
    WriteText(source + "/.git/D.assets", "");
    EXPECT_EQ(StandInManifest::FindManifestFiles(source),
              (std::vector<std::string>{"app/A.assets", "frontend/sub/B.assets"}));
}

// --- generation ------------------------------------------------------------------------------------

TEST_F(StandInAssetsTest, ABadLineFailsTheRunButEverythingElseIsMade) {
    const StandInRunReport report = RunWith("image Ok.png 8 8\nimage Broken.png eight 8\nfile Data/x.dat 3\n");
    EXPECT_FALSE(report.Ok());
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0].rfind("app/Thing.assets:2: ", 0), 0u) << report.errors[0];
    EXPECT_TRUE(fs::exists(root + "/Ok.png"));
    EXPECT_EQ(ReadFileBytes(root + "/Data/x.dat"), std::vector<uint8_t>(3, 0));
    EXPECT_FALSE(fs::exists(root + "/Broken.png"));
}

TEST_F(StandInAssetsTest, ExistingFilesAreNeverOverwrittenWhateverTheirLetterCase) {
    WriteText(root + "/Cursor.png", "original cursor");
    WriteText(root + "/gfx/SPLASH.JPG", "original splash");
    const StandInRunReport report = RunWith("image Cursor.png 32 32 Cursor\n"
                                            "image Gfx/Splash.jpg 64 48 Splash\n"
                                            "image Gfx/New.png 16 16 New\n");
    ASSERT_TRUE(report.Ok()) << report.errors[0];
    std::ifstream cursor(root + "/Cursor.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(cursor), {}), "original cursor");
    std::ifstream splash(root + "/gfx/SPLASH.JPG");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(splash), {}), "original splash");
    // New files take exactly the letter case listed (OGRE looks names up as spelled).
    EXPECT_TRUE(fs::exists(root + "/Gfx/New.png"));
    EXPECT_EQ(report.kept, (std::vector<std::string>{"Cursor.png", "Gfx/Splash.jpg"}));
    EXPECT_EQ(report.written, (std::vector<std::string>{"Gfx/New.png"}));

    // A second run finds everything in place and writes nothing.
    const auto before = fs::last_write_time(root + "/Gfx/New.png");
    StandInAssetGenerator again;
    const StandInRunReport second = again.Run(source, root);
    EXPECT_TRUE(second.Ok());
    EXPECT_TRUE(second.written.empty());
    EXPECT_EQ(second.kept.size(), 3u);
    EXPECT_EQ(fs::last_write_time(root + "/Gfx/New.png"), before);
}

// A root keeps a note of the files the generator made and the lines they came from: a file whose
// line changed is made again, one whose line is the same is kept, and one that somebody wrote over
// after the generator made it is theirs and kept whatever its line says.
TEST_F(StandInAssetsTest, AFileIsMadeAgainWhenItsLineChangedUnlessSomebodyReplacedIt) {
    ASSERT_TRUE(RunWith("image A/Same.png 16 16 Same\n"
                        "image A/Grows.png 16 16 Grows\n"
                        "image A/Theirs.png 16 16 Theirs\n"
                        "sound A/Beep.wav 100 880\n"
                        "font A/Small.fnt 12 14 11\n")
                    .Ok());
    const std::vector<uint8_t> same = ReadFileBytes(root + "/A/Same.png");
    const std::vector<uint8_t> sheet = ReadFileBytes(root + "/A/Small_Sheet.png");
    const auto sameTime = fs::last_write_time(root + "/A/Same.png");
    WriteText(root + "/A/Theirs.png", "somebody's picture");

    const StandInRunReport report = RunWith("image A/Same.png 16 16 Same\n"
                                            "image A/Grows.png 32 16 Grows\n"
                                            "image A/Theirs.png 64 64 Theirs\n"
                                            "sound A/Beep.wav 100 440\n"
                                            "font A/Small.fnt 12 14 12\n");
    ASSERT_TRUE(report.Ok()) << report.errors[0];
    EXPECT_EQ(report.remade, (std::vector<std::string>{"A/Grows.png", "A/Beep.wav", "A/Small.fnt"}));
    EXPECT_EQ(report.written, report.remade);
    EXPECT_EQ(report.kept, (std::vector<std::string>{"A/Same.png", "A/Theirs.png"}));
    EXPECT_EQ(ReadFileBytes(root + "/A/Same.png"), same);
    EXPECT_EQ(fs::last_write_time(root + "/A/Same.png"), sameTime);
    VarnixImage grown;
    ASSERT_TRUE(DecodePng(ReadFileBytes(root + "/A/Grows.png"), grown));
    EXPECT_EQ(grown.GetWidth(), 32);
    std::ifstream theirs(root + "/A/Theirs.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(theirs), {}), "somebody's picture");
    EXPECT_NE(ReadFileBytes(root + "/A/Small_Sheet.png"), sheet) << "the font's own sheet goes with it";

    // Nothing changed: a third run writes nothing, and the file it keeps stays the same.
    const StandInRunReport third = RunWith("image A/Same.png 16 16 Same\n"
                                           "image A/Grows.png 32 16 Grows\n"
                                           "image A/Theirs.png 64 64 Theirs\n"
                                           "sound A/Beep.wav 100 440\n"
                                           "font A/Small.fnt 12 14 12\n");
    ASSERT_TRUE(third.Ok());
    EXPECT_TRUE(third.written.empty());
    EXPECT_EQ(third.kept.size(), 5u);
}

// Movies encoded another way are made again, though their lines are the same; the other stand-ins
// an earlier generator made from the same lines are kept.
TEST_F(StandInAssetsTest, AMovieAnEarlierEncodingMadeIsMadeAgainAndThePicturesAreKept) {
    const std::string text = "image A/Pic.png 16 16 Pic\nmovie A/Clip.bik 32 16 3 10\n";
    ASSERT_TRUE(RunWith(text).Ok());
    StandInManifest manifest;
    manifest.Parse(text, "app/Thing.assets");
    ASSERT_EQ(manifest.Entries().size(), 2u);
    // The key an earlier generator of the same drawings gave a line: the drawings' version and the
    // line's values, hashed (FNV-1a, 64 bits).
    auto earlierKey = [](const StandInAssetEntry& entry) {
        uint64_t hash = 14695981039346656037ull;
        for (const unsigned char c : std::to_string(StandInAssetGenerator::DrawingVersion) + "\n" + entry.Key()) {
            hash ^= c;
            hash *= 1099511628211ull;
        }
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
        return std::string(hex);
    };
    const std::string note = root + "/" + StandInAssetGenerator::StampFile;
    const std::vector<uint8_t> noted = ReadFileBytes(note);
    std::istringstream lines(std::string(noted.begin(), noted.end()));
    std::string rewritten, line;
    int seen = 0;
    while (std::getline(lines, line)) {
        for (const StandInAssetEntry& entry : manifest.Entries()) {
            if (line.size() <= entry.path.size() ||
                line.compare(line.size() - entry.path.size(), std::string::npos, entry.path) != 0)
                continue;
            ++seen;
            if (entry.kind == StandInAssetKind::Image) {
                // The picture's key is the one its drawings have always given it.
                EXPECT_EQ(line.substr(0, 16), earlierKey(entry)) << line;
            } else {
                EXPECT_NE(line.substr(0, 16), earlierKey(entry)) << line;
                line = earlierKey(entry) + line.substr(16);
            }
        }
        rewritten += line + "\n";
    }
    ASSERT_EQ(seen, 2) << rewritten;
    WriteText(note, rewritten);
    const std::vector<uint8_t> picture = ReadFileBytes(root + "/A/Pic.png");

    const StandInRunReport report = RunWith(text);
    ASSERT_TRUE(report.Ok()) << report.errors[0];
    EXPECT_EQ(report.remade, (std::vector<std::string>{"A/Clip.bik"}));
    EXPECT_EQ(report.kept, (std::vector<std::string>{"A/Pic.png"}));
    EXPECT_EQ(ReadFileBytes(root + "/A/Pic.png"), picture);
    // Made again, it is the generator's own and kept from then on.
    const StandInRunReport third = RunWith(text);
    ASSERT_TRUE(third.Ok());
    EXPECT_TRUE(third.written.empty());
    EXPECT_EQ(third.kept.size(), 2u);
}

// The note is the generator's own file; a damaged or foreign one costs nothing but the remaking:
// every file already there is then kept as somebody's.
TEST_F(StandInAssetsTest, ADamagedNoteKeepsEveryFileThatIsThere) {
    ASSERT_TRUE(RunWith("image A/One.png 16 16 One\nfile A/Two.dat 4\n").Ok());
    const std::vector<uint8_t> one = ReadFileBytes(root + "/A/One.png");
    const std::string note = root + "/" + StandInAssetGenerator::StampFile;
    const std::vector<uint8_t> good = ReadFileBytes(note);
    ASSERT_FALSE(good.empty());
    std::mt19937 random(7);
    const std::vector<std::string> damaged = {
        std::string(good.begin(), good.begin() + 10), // cut short in its first line
        "zz 1 2 A/One.png\n",                         // not a key
        std::string(300, '\0'),
        [&] {
            std::string noise(4096, ' ');
            for (char& c : noise)
                c = static_cast<char>(random());
            return noise;
        }(),
    };
    for (const std::string& text : damaged) {
        WriteText(note, text);
        const StandInRunReport report = RunWith("image A/One.png 20 20 One\nfile A/Two.dat 8\n");
        EXPECT_TRUE(report.Ok());
        EXPECT_TRUE(report.remade.empty());
        EXPECT_EQ(ReadFileBytes(root + "/A/One.png"), one);
        EXPECT_EQ(ReadFileBytes(root + "/A/Two.dat").size(), 4u);
    }
}

// Files are made on many workers at once: what they make does not depend on how many there are.
TEST_F(StandInAssetsTest, OneWorkerAndManyMakeTheSameFiles) {
    std::string manifest;
    for (int i = 0; i < 24; ++i) {
        manifest += "image P/Pic" + std::to_string(i) + ".png " + std::to_string(20 + i) + " 30 Picture " +
                    std::to_string(i) + "\nsound S/Tone" + std::to_string(i) + ".wav 50 " + std::to_string(300 + i) +
                    "\n";
        // Movies too, encoded side by side: every third one, odd ones with alpha.
        if (i % 3 == 0)
            manifest += "movie M/Clip" + std::to_string(i) + ".bik " + std::to_string(48 + 2 * i) + " 32 4 25" +
                        (i % 2 != 0 ? " alpha" : "") + "\n";
    }
    StandInGeneratorOptions one;
    one.threads = 1;
    const StandInRunReport first = RunWith(manifest, one);
    ASSERT_TRUE(first.Ok());
    ASSERT_EQ(first.written.size(), 56u);
    const std::string firstRoot = root;
    root = MakeTempFolder();
    StandInGeneratorOptions many;
    many.threads = 8;
    const StandInRunReport second = RunWith(manifest, many);
    ASSERT_TRUE(second.Ok());
    EXPECT_EQ(second.written, first.written) << "reported in manifest order";
    for (const std::string& path : first.written)
        EXPECT_EQ(ReadFileBytes(root + "/" + path), ReadFileBytes(firstRoot + "/" + path)) << path;
    std::error_code ec;
    fs::remove_all(firstRoot, ec);
}

TEST_F(StandInAssetsTest, ImagesArePngsOfTheListedSizeWithBorderAndLabel) {
    const StandInRunReport report = RunWith("image Cursor.png 32 32 Cursor\n"
                                            "image SinglePlayerUlmarch/Splash1.jpg 1024 768 Splash 1\n"
                                            "image Gfx/Bar.tga 757 42 Loading bar\n");
    ASSERT_TRUE(report.Ok()) << report.errors[0];
    struct Case {
        const char* path;
        int width, height;
    } cases[] = {{"Cursor.png", 32, 32}, {"SinglePlayerUlmarch/Splash1.jpg", 1024, 768}, {"Gfx/Bar.tga", 757, 42}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        VarnixImage image;
        ASSERT_TRUE(DecodePng(ReadFileBytes(root + "/" + c.path), image)); // PNG content whatever the extension
        EXPECT_EQ(image.GetWidth(), c.width);
        EXPECT_EQ(image.GetHeight(), c.height);
        const VarnixColour8 background = image.GetPixel(4, 4);
        const VarnixColour8 border = image.GetPixel(1, c.height - 2);
        EXPECT_EQ(background.a, 255);
        EXPECT_NE(background.r + background.g + background.b, border.r + border.g + border.b);
        // The label: pixels in the middle row band that are not the background.
        int labelPixels = 0;
        for (int y = c.height / 4; y < c.height * 3 / 4; ++y)
            for (int x = 3; x < c.width - 3; ++x) {
                const VarnixColour8 p = image.GetPixel(x, y);
                labelPixels += (p.r != background.r || p.g != background.g || p.b != background.b) ? 1 : 0;
            }
        EXPECT_GT(labelPixels, 10);
    }
    // Different paths, different colours.
    VarnixImage a, b;
    ASSERT_TRUE(DecodePng(ReadFileBytes(root + "/Cursor.png"), a));
    ASSERT_TRUE(DecodePng(ReadFileBytes(root + "/Gfx/Bar.tga"), b));
    const VarnixColour8 ca = a.GetPixel(3, 3), cb = b.GetPixel(3, 3);
    EXPECT_TRUE(ca.r != cb.r || ca.g != cb.g || ca.b != cb.b);
}

// A photograph's stand-in is loaded as the photograph would be: without an alpha channel (so the
// game draws it over what lies below without blending), unless its picture is see-through.
TEST_F(StandInAssetsTest, AnOpaquePhotographIsWrittenWithoutAlphaAndEveryOtherPictureWithIt) {
    const StandInRunReport report = RunWith("image Lobby/Back.jpg 64 48 Back\n"
                                            "image Lobby/Shout.JPEG 40 30 Shout\n"
                                            "image Lobby/Panel.png 64 48 Back\n"
                                            "image Lobby/Glass.jpg 64 48 Glass\n"
                                            "  clear\n"
                                            "  text 4,4,40,20 Hi\n");
    ASSERT_TRUE(report.Ok()) << report.errors[0];
    struct Case {
        const char* path;
        int channels;
    } cases[] = {{"Lobby/Back.jpg", 3}, {"Lobby/Shout.JPEG", 3}, {"Lobby/Panel.png", 4}, {"Lobby/Glass.jpg", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        VarnixImage image;
        int channels = 0;
        ASSERT_TRUE(DecodePng(ReadFileBytes(root + "/" + c.path), image, &channels));
        EXPECT_EQ(channels, c.channels);
    }
    // Dropping the alpha channel changes no pixel of the picture.
    StandInCanvas canvas(7, 5, {200, 30, 90, 255});
    for (int x = 0; x < 7; ++x)
        canvas.Set(x, x % 5, {uint8_t(x * 30), 250, uint8_t(255 - x), 255});
    VarnixImage withAlpha, without;
    int channels = 0;
    ASSERT_TRUE(DecodePng(StandInFiles::EncodePngFor("a/b.png", canvas), withAlpha, &channels));
    EXPECT_EQ(channels, 4);
    ASSERT_TRUE(DecodePng(StandInFiles::EncodePngFor("a/b.jpg", canvas), without, &channels));
    EXPECT_EQ(channels, 3);
    ASSERT_EQ(without.GetWidth(), 7);
    ASSERT_EQ(without.GetHeight(), 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            const VarnixColour8 a = withAlpha.GetPixel(x, y), b = without.GetPixel(x, y);
            EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == 255 && b.a == 255) << x << "," << y;
        }
    // One see-through pixel keeps the channel.
    canvas.Set(3, 3, {1, 2, 3, 254});
    ASSERT_TRUE(DecodePng(StandInFiles::EncodePngFor("a/b.jpg", canvas), without, &channels));
    EXPECT_EQ(channels, 4);
}

TEST_F(StandInAssetsTest, DdsImagesAreUncompressed32BitDds) {
    ASSERT_TRUE(RunWith("image Gfx/Avatar/Skin.DDS 64 32 Skin\n").Ok());
    const std::vector<uint8_t> dds = ReadFileBytes(root + "/Gfx/Avatar/Skin.DDS");
    ASSERT_EQ(dds.size(), 128u + 64u * 32u * 4u);
    EXPECT_EQ(std::string(dds.begin(), dds.begin() + 4), "DDS ");
    EXPECT_EQ(Little32(dds, 4), 124u);
    EXPECT_EQ(Little32(dds, 12), 32u); // height
    EXPECT_EQ(Little32(dds, 16), 64u); // width
    EXPECT_EQ(Little32(dds, 88), 32u); // bits a pixel
    EXPECT_EQ(Little32(dds, 92), 0x00FF0000u);
    EXPECT_EQ(Little32(dds, 104), 0xFF000000u);
    EXPECT_EQ(dds[128 + 3], 255); // opaque
}

TEST_F(StandInAssetsTest, TracesAreClearButForTheLineAndALabelBesideItsFirstPoint) {
    // Two traces of the same path shape, one labelled; a third as DDS.
    const char* shape = " 200 100 0,80 60,80 60,20 199,20";
    ASSERT_TRUE(RunWith(std::string("trace Lines/Labelled.png") + shape + " Line 7\n" + "trace Lines/Plain.png" +
                        shape + "\n" + "trace Lines/Plain.dds" + shape + "\n")
                    .Ok());
    VarnixImage labelled, plain;
    ASSERT_TRUE(DecodePng(ReadFileBytes(root + "/Lines/Labelled.png"), labelled));
    ASSERT_TRUE(DecodePng(ReadFileBytes(root + "/Lines/Plain.png"), plain));
    ASSERT_EQ(plain.GetWidth(), 200);
    ASSERT_EQ(plain.GetHeight(), 100);

    // Distance to the line, which here runs along the axes.
    auto distance = [](int x, int y) {
        const double toFirst = std::hypot(std::max(0, x - 60), y - 80);
        const double toSecond = std::hypot(x - 60, std::clamp(y, 20, 80) - y);
        const double toThird = std::hypot(std::max(0, 60 - x) + std::max(0, x - 199), y - 20);
        return std::min({toFirst, toSecond, toThird});
    };
    const StandInRgba ink = StandInAssetGenerator::LineColourFor("Lines/Plain.png");
    int opaque = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const double d = distance(x, y);
            const VarnixColour8 p = plain.GetPixel(x, y);
            if (d <= StandInAssetGenerator::TraceHalfWidth - 0.5) {
                ASSERT_EQ(p.a, 255) << x << "," << y;
                ++opaque;
            } else if (d >= StandInAssetGenerator::TraceHalfWidth + 0.5) {
                ASSERT_EQ(p.a, 0) << x << "," << y;
            }
            if (d == 0) {
                ASSERT_EQ(p.r, ink.r) << x << "," << y; // the middle of the line in the path's colour
                ASSERT_EQ(p.g, ink.g) << x << "," << y;
                ASSERT_EQ(p.b, ink.b) << x << "," << y;
            }
        }
    EXPECT_GT(opaque, 4 * (60 + 60 + 140));
    // Across the line: 5 opaque pixels with a half-covered one on each side, about 6 thick.
    std::vector<int> across;
    for (int y = 75; y <= 85; ++y)
        across.push_back(plain.GetPixel(30, y).a);
    EXPECT_EQ(across, (std::vector<int>{0, 0, 128, 255, 255, 255, 255, 255, 128, 0, 0}));

    // The label: pixels that differ from the unlabelled trace, all close to the first point (0,80).
    int labelPixels = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            if (labelled.GetPixel(x, y).a == plain.GetPixel(x, y).a) continue;
            ++labelPixels;
            EXPECT_LT(x, 80) << x << "," << y;
            EXPECT_GT(y, 40) << x << "," << y;
        }
    EXPECT_GT(labelPixels, 100);
    // Its text: more than one colour on the plate.
    std::set<uint32_t> colours;
    for (int y = 40; y < 100; ++y)
        for (int x = 0; x < 80; ++x) {
            const VarnixColour8 p = labelled.GetPixel(x, y);
            if (p.a == 255 && labelled.GetPixel(x, y).a != plain.GetPixel(x, y).a)
                colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
        }
    EXPECT_GT(colours.size(), 2u);

    // The DDS holds the same alpha.
    const std::vector<uint8_t> dds = ReadFileBytes(root + "/Lines/Plain.dds");
    ASSERT_EQ(dds.size(), 128u + 200u * 100u * 4u);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{60, 50}, std::pair{130, 20}, std::pair{130, 60}})
        EXPECT_EQ(dds[128 + (size_t(y) * 200 + x) * 4 + 3], plain.GetPixel(x, y).a) << x << "," << y;
    EXPECT_EQ(dds[128 + (size_t(50) * 200 + 60) * 4 + 3], 255);
}

TEST_F(StandInAssetsTest, SoundsReopenWithTheirLengthRateAndPitch) {
    ASSERT_TRUE(RunWith("sound Snd/Beep.wav 400 880\n"
                        "sound SinglePlayerUlmarch/Movie/UlmarchIntro.ogg 3000 440\n"
                        "sound Music/Track.mp3 1000 220\n")
                    .Ok());
    struct Case {
        const char* path;
        int format;
        int milliseconds, hertz;
        long tolerance; // MP3 frames are padded to 1152 samples
    } cases[] = {{"Snd/Beep.wav", SF_FORMAT_WAV, 400, 880, 0},
                 {"SinglePlayerUlmarch/Movie/UlmarchIntro.ogg", SF_FORMAT_OGG, 3000, 440, 0},
                 {"Music/Track.mp3", SF_FORMAT_MPEG, 1000, 220, 2 * 1152}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        SF_INFO info{};
        SNDFILE* file = sf_open((root + "/" + c.path).c_str(), SFM_READ, &info);
        ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
        EXPECT_EQ(info.format & SF_FORMAT_TYPEMASK, c.format);
        EXPECT_EQ(info.channels, 1);
        EXPECT_EQ(info.samplerate, 44100);
        const long expected = 44100L * c.milliseconds / 1000;
        EXPECT_NEAR(static_cast<long>(info.frames), expected, c.tolerance);
        std::vector<float> samples(static_cast<size_t>(info.frames));
        ASSERT_EQ(sf_readf_float(file, samples.data(), info.frames), info.frames);
        sf_close(file);
        // Pitch: a sine crosses zero upwards once a period.
        int rises = 0;
        float peak = 0;
        for (size_t i = 1; i < samples.size(); ++i) {
            rises += (samples[i - 1] < 0 && samples[i] >= 0) ? 1 : 0;
            peak = std::max(peak, std::abs(samples[i]));
        }
        EXPECT_NEAR(rises, c.hertz * c.milliseconds / 1000, c.hertz * c.milliseconds / 1000 / 50 + 2);
        EXPECT_GT(peak, 0.2f);
        EXPECT_LT(peak, 0.35f);
    }
}

TEST_F(StandInAssetsTest, TheSameManifestGivesTheSameBytes) {
    const std::string manifest = "image A/Label.png 200 100 Label\n"
                                 "trace A/Line.png 64 32 0,16 30,4 63,16 Line\n"
                                 "image A/Skin.dds 16 16 Skin\n"
                                 "sound A/Beep.wav 100 880\n"
                                 "sound A/Track.ogg 200 440\n"
                                 "font A/Small.fnt 12 14 11\n"
                                 "movie A/Intro.bik 96 64 12 25\n"
                                 "movie A/Glow.bik 64 48 6 10 alpha\n";
    ASSERT_TRUE(RunWith(manifest).Ok());
    const std::string firstRoot = root;
    root = MakeTempFolder();
    StandInAssetGenerator generator;
    ASSERT_TRUE(generator.Run(source, root).Ok());
    for (const char* path : {"A/Label.png", "A/Line.png", "A/Skin.dds", "A/Beep.wav", "A/Track.ogg", "A/Small.fnt",
                             "A/Small_Sheet.png", "A/Intro.bik", "A/Glow.bik"}) {
        const std::vector<uint8_t> first = ReadFileBytes(firstRoot + "/" + path);
        EXPECT_FALSE(first.empty()) << path;
        EXPECT_EQ(first, ReadFileBytes(root + "/" + path)) << path;
    }
    std::error_code ec;
    fs::remove_all(firstRoot, ec);
}

// Every template of a particle script is a block of its own with one emitter that stops after the
// line's emission time (OGRE's "duration"; 0 would emit for ever) and particles that live the
// line's life.
TEST_F(StandInAssetsTest, AParticleScriptDefinesEachTemplateWithAnEmitterThatEnds) {
    ASSERT_TRUE(RunWith("particle Gfx/Candy.particle 600 1200 CandyA CandyB CandyC\n").Ok());
    const std::vector<uint8_t> bytes = ReadFileBytes(root + "/Gfx/Candy.particle");
    const std::string script(bytes.begin(), bytes.end());
    int depth = 0;
    for (char ch : script) {
        depth += ch == '{' ? 1 : ch == '}' ? -1 : 0;
        ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
    std::istringstream in(script);
    std::string line;
    std::vector<std::string> systems;
    int emitters = 0;
    std::vector<double> durations, lives;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "particle_system") {
            std::string name;
            words >> name;
            systems.push_back(name);
        } else if (key == "emitter") {
            ++emitters;
        } else if (key == "duration") {
            double v = 0;
            words >> v;
            durations.push_back(v);
        } else if (key == "time_to_live_max" || key == "time_to_live_min") {
            double v = 0;
            words >> v;
            lives.push_back(v);
        }
    }
    EXPECT_EQ(systems, (std::vector<std::string>{"CandyA", "CandyB", "CandyC"}));
    EXPECT_EQ(emitters, 3);
    ASSERT_EQ(durations.size(), 3u);
    for (double d : durations)
        EXPECT_DOUBLE_EQ(d, 0.6);
    ASSERT_EQ(lives.size(), 6u);
    for (double v : lives)
        EXPECT_DOUBLE_EQ(v, 1.2);
}

TEST_F(StandInAssetsTest, DescriptionFontLoadsInTheGamesFontReader) {
    ASSERT_TRUE(RunWith("font Gfx/Fonts/FacetExtraBold16x16.fnt 16 16 14\n").Ok());
    VarnixImage sheet;
    ASSERT_TRUE(DecodePng(ReadFileBytes(root + "/Gfx/Fonts/FacetExtraBold16x16_Sheet.png"), sheet));
    EXPECT_EQ(sheet.GetWidth(), 16 * 16);
    EXPECT_EQ(sheet.GetHeight(), 6 * 16);

    RecordingDrawManager draw;
    draw.AddImageFile("FacetExtraBold16x16_Sheet.png", sheet);
    VarnixBitmapFont font;
    ASSERT_TRUE(font.LoadDescriptionFile(root + "/Gfx/Fonts/FacetExtraBold16x16.fnt"));
    EXPECT_TRUE(Platform::TakeShownMessageBoxes().empty());
    EXPECT_EQ(font.GetCellWidth(), 16);
    EXPECT_EQ(font.GetCellHeight(), 16);
    EXPECT_EQ(font.GetGlyphCount(), 96);
    EXPECT_EQ(font.GetColumns(), 16);
    EXPECT_EQ(font.GetFirstCharacter(), ' ');
    for (char c : std::string("AWgj09@ ")) {
        SCOPED_TRACE(std::string(1, c));
        EXPECT_GT(font.GetGlyphWidth(c), 0);
        EXPECT_LE(font.GetGlyphWidth(c), 16);
    }
    EXPECT_GT(font.GetGlyphWidth('W'), font.GetGlyphWidth('i'));
    EXPECT_EQ(font.GetGlyphWidth(127), 0);

    // Ink inside each printable glyph's rectangle, none in the space's.
    auto ink = [&](char c) {
        const VarnixGlyphRect r = font.GetGlyphRect(c);
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += sheet.GetPixel(x, y).a > 0 ? 1 : 0;
        return n;
    };
    EXPECT_EQ(ink(' '), 0);
    for (char c = '!'; c <= '~'; ++c)
        EXPECT_GT(ink(c), 0) << c;
}

TEST_F(StandInAssetsTest, IniFontLoadsInTheGamesFontReaderAndTrims) {
    ASSERT_TRUE(RunWith("font Gfx/Fonts/ArialNarrow15pt.ini 16 24 15\n").Ok());
    VarnixImage sheet;
    ASSERT_TRUE(DecodePng(ReadFileBytes(root + "/Gfx/Fonts/ArialNarrow15pt_Sheet.png"), sheet));
    EXPECT_EQ(sheet.GetWidth(), 16 * 16);
    EXPECT_EQ(sheet.GetHeight(), 16 * 24);

    RecordingDrawManager draw;
    draw.AddImageFile("ArialNarrow15pt_Sheet.png", sheet);
    VarnixBitmapFont font;
    ASSERT_TRUE(font.LoadIniFile(root + "/Gfx/Fonts/ArialNarrow15pt.ini"));
    EXPECT_TRUE(Platform::TakeShownMessageBoxes().empty());
    EXPECT_EQ(font.GetGlyphCount(), 256);
    EXPECT_EQ(font.GetCellWidth(), 16);
    EXPECT_EQ(font.GetCellHeight(), 24);
    EXPECT_GT(font.GetGlyphWidth(' '), 0);
    EXPECT_GT(font.GetGlyphWidth('A'), 0);
    EXPECT_EQ(font.GetGlyphWidth('\t'), 0);
    font.TrimEmptyRows(1, 0);
    EXPECT_GT(font.GetLineHeight(), 10);
    EXPECT_LT(font.GetLineHeight(), 24); // a 15-pixel font leaves empty rows in 24-pixel cells
}

TEST_F(StandInAssetsTest, AFontSheetThatIsSomebodyElsesIsNotReplaced) {
    WriteText(root + "/Gfx/Fonts/Big_Sheet.png", "not ours");
    const StandInRunReport report = RunWith("font Gfx/Fonts/Big.fnt 16 16 14\n");
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0].rfind("app/Thing.assets:1: ", 0), 0u) << report.errors[0];
    std::ifstream sheet(root + "/Gfx/Fonts/Big_Sheet.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(sheet), {}), "not ours");
    EXPECT_FALSE(fs::exists(root + "/Gfx/Fonts/Big.fnt"));
}

TEST_F(StandInAssetsTest, MoviesDecodeWithTheirFrameCountAndNumberedFrames) {
    ASSERT_TRUE(RunWith("movie SinglePlayerUlmarch/Movie/UlmarchIntro.bik 320 240 30 25\n"
                        "movie Gfx/Glow.bik 64 48 5 10 alpha\n")
                    .Ok());
    struct Case {
        const char* path;
        int width, height, frames;
        bool alpha;
    } cases[] = {{"SinglePlayerUlmarch/Movie/UlmarchIntro.bik", 320, 240, 30, false},
                 {"Gfx/Glow.bik", 64, 48, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::unique_ptr<Platform::MovieDecoder> movie = Platform::CreateMovieDecoder();
        ASSERT_TRUE(movie->Open(root + "/" + c.path, c.alpha, 0));
        EXPECT_EQ(movie->Width(), c.width);
        EXPECT_EQ(movie->Height(), c.height);
        EXPECT_EQ(movie->FrameCount(), c.frames);
        std::vector<uint8_t> first(size_t(c.width) * c.height * 4), last(first.size());
        ASSERT_TRUE(movie->DoFrame());
        ASSERT_TRUE(movie->CopyToBuffer(first.data(), size_t(c.width) * 4, c.width, c.height,
                                        Platform::MoviePixelFormat::RGBA8));
        movie->Goto(c.frames);
        ASSERT_TRUE(movie->DoFrame());
        ASSERT_TRUE(movie->CopyToBuffer(last.data(), size_t(c.width) * 4, c.width, c.height,
                                        Platform::MoviePixelFormat::RGBA8));
        EXPECT_NE(first, last); // the number on the frame changed
        const uint8_t backgroundAlpha = first[(size_t(c.height / 6) * c.width + 4) * 4 + 3];
        if (c.alpha)
            EXPECT_LT(backgroundAlpha, 200);
        else
            EXPECT_EQ(backgroundAlpha, 255);
    }
}

TEST_F(StandInAssetsTest, AMovieThatCannotBeEncodedIsReportedAndLeavesNoFile) {
    // A file stands where the movie's folder should be, so the movie has nowhere to go.
    WriteText(root + "/Movie", "not a folder");
    const StandInRunReport report = RunWith("image Ok.png 4 4\nmovie Movie/Intro.bik 64 48 3 25\n");
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0].rfind("app/Thing.assets:2: ", 0), 0u) << report.errors[0];
    EXPECT_NE(report.errors[0].find("Movie"), std::string::npos) << report.errors[0];
    EXPECT_FALSE(fs::exists(root + "/Movie/Intro.bik"));
    EXPECT_FALSE(fs::exists(StandInFiles::TempPathFor(root + "/Movie/Intro.bik")));
    EXPECT_TRUE(fs::is_regular_file(root + "/Movie"));
    EXPECT_TRUE(fs::exists(root + "/Ok.png"));
}

TEST_F(StandInAssetsTest, AMovieTheEncoderRefusesFailsWithItsReasonAndLeavesNoFile) {
    // A picture of 70000 x 4000 pixels holds more bytes than FFmpeg takes for one picture.
    const std::string path = root + "/Movie/Wide.bik";
    int drawn = 0;
    std::string error;
    EXPECT_FALSE(StandInMovies::WriteMovie(
        path, StandInMovies::MovieFormat{70000, 4000, 3, 25, false}, [&](int, StandInCanvas&) { ++drawn; }, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find("qtrle"), std::string::npos) << error;
    EXPECT_NE(error.find("is invalid"), std::string::npos) << error; // what the library itself said
    EXPECT_EQ(drawn, 0);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(fs::exists(StandInFiles::TempPathFor(path)));

    // The next movie on the same thread is made as usual.
    error.clear();
    EXPECT_TRUE(StandInMovies::WriteMovie(
        path, StandInMovies::MovieFormat{32, 16, 3, 25, false}, [](int, StandInCanvas&) {}, error))
        << error;
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_FALSE(fs::exists(StandInFiles::TempPathFor(path)));
}

TEST_F(StandInAssetsTest, TheFirstListingOfAPathWinsAndConflictsAreWarned) {
    WriteText(source + "/app/A.assets", "image Shared/Cursor.png 32 32 Cursor\nimage Shared/Same.png 8 8 Same\n");
    WriteText(source + "/frontend/B.assets", "image Shared/Cursor.png 64 64 Other\nimage Shared/Same.png 8 8 Same\n"
                                             "image shared/cursor.PNG 16 16 Case\n");
    StandInAssetGenerator generator;
    const StandInRunReport report = generator.Run(source, root);
    EXPECT_TRUE(report.Ok());
    EXPECT_EQ(report.manifests, 2);
    ASSERT_EQ(report.warnings.size(), 2u);
    EXPECT_EQ(report.warnings[0].rfind("frontend/B.assets:1: ", 0), 0u) << report.warnings[0];
    EXPECT_NE(report.warnings[1].find("letter case"), std::string::npos) << report.warnings[1];
    VarnixImage image;
    ASSERT_TRUE(DecodePng(ReadFileBytes(root + "/Shared/Cursor.png"), image));
    EXPECT_EQ(image.GetWidth(), 32);
}

TEST_F(StandInAssetsTest, WarningsAreKeptInTheRootAndToldAsChangedOnlyWhenTheyChange) {
    const std::string file = root + "/" + StandInAssetGenerator::WarningsFile;
    auto run = [&] { return StandInAssetGenerator().Run(source, root); };
    WriteText(source + "/app/A.assets", "image Shared/Cursor.png 32 32 Cursor\n");
    WriteText(source + "/frontend/B.assets", "image Shared/Cursor.png 64 64 Other\n");

    const StandInRunReport first = run();
    ASSERT_TRUE(first.Ok());
    ASSERT_EQ(first.warnings.size(), 1u);
    EXPECT_TRUE(first.warningsChanged);
    const std::vector<uint8_t> kept = ReadFileBytes(file);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), first.warnings[0] + "\n");

    // Nothing changed: the same warning, the file as it was, nothing to tell.
    const StandInRunReport second = run();
    EXPECT_EQ(second.warnings, first.warnings);
    EXPECT_FALSE(second.warningsChanged);
    EXPECT_EQ(ReadFileBytes(file), kept);

    // Another warning: the file says it and the change is told.
    WriteText(source + "/frontend/B.assets",
              "image Shared/Cursor.png 64 64 Other\nimage shared/cursor.PNG 16 16 Case\n");
    const StandInRunReport third = run();
    ASSERT_EQ(third.warnings.size(), 2u);
    EXPECT_TRUE(third.warningsChanged);
    const std::vector<uint8_t> both = ReadFileBytes(file);
    EXPECT_EQ(std::string(both.begin(), both.end()), third.warnings[0] + "\n" + third.warnings[1] + "\n");

    // No warnings left: the file goes (told once), and a root that never had any gets none.
    fs::remove(source + "/frontend/B.assets");
    const StandInRunReport fourth = run();
    EXPECT_TRUE(fourth.warnings.empty());
    EXPECT_TRUE(fourth.warningsChanged);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(run().warningsChanged);
    EXPECT_FALSE(fs::exists(file));
}

// --- what a picture carries: text, button and area lines --------------------------------------------

TEST(StandInManifestTest, ParticleLinesAreReadAndBadOnesReportedClearly) {
    struct Case {
        std::string line;
        const char* messagePart;
    } cases[] = {
        {"particle Gfx/Candy.particle 600 1200", "expected: particle"},
        {"particle Gfx/Candy.png 600 1200 CandyA", "must be a .particle file"},
        {"particle Gfx/Candy.particle 0 1200 CandyA", "emit-ms must be"},
        {"particle Gfx/Candy.particle 600 none CandyA", "life-ms must be"},
        {"particle Gfx/Candy.particle 600 1200 Candy{A}", "may hold only letters"},
        {"particle Gfx/Candy.particle 600 1200 \"Candy A\"", "may hold only letters"},
        {"particle Gfx/Candy.particle 600 1200 CandyA CandyB CandyA", "'CandyA' is named twice"},
    };
    std::string text = "particle Gfx/Good.particle 600 1200 PinataCandyA PinataCandyB\n";
    for (const Case& c : cases)
        text += c.line + "\n";
    StandInManifest manifest;
    manifest.Parse(text, "machines/Thing.assets");
    ASSERT_EQ(manifest.Errors().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const StandInManifestError& error = manifest.Errors()[i];
        EXPECT_EQ(error.line, static_cast<int>(i) + 2) << cases[i].line;
        EXPECT_NE(error.message.find(cases[i].messagePart), std::string::npos)
            << cases[i].line << " -> " << error.message;
    }
    ASSERT_EQ(manifest.Entries().size(), 1u);
    const StandInAssetEntry& good = manifest.Entries()[0];
    EXPECT_EQ(good.kind, StandInAssetKind::Particle);
    EXPECT_EQ(good.path, "Gfx/Good.particle");
    EXPECT_EQ(good.milliseconds, 600);
    EXPECT_EQ(good.lifeMilliseconds, 1200);
    EXPECT_EQ(good.templates, (std::vector<std::string>{"PinataCandyA", "PinataCandyB"}));
}

TEST(StandInManifestTest, TextButtonAndAreaLinesBelongToThePictureAboveThem) {
    StandInManifest manifest;
    manifest.Parse("image Menu/Options.png 241 330 Options\n"
                   "  # a comment between them keeps them together\n"
                   "  text 16,8,209,30 Options  \n"
                   "\tbutton 66,301,100,24 Close #1\n"
                   "image Menu/Frame.png 300 200 Frame\n"
                   "  area 20,10,260,180\n"
                   "movie Menu/Drop.bik 198 282 8 25 alpha\n"
                   "  area 0,0,198,282 4,0,54,45\n"
                   "  text 4,0,54,45 Menu\n",
                   "app/Menu.assets");
    ASSERT_TRUE(manifest.Errors().empty()) << manifest.Errors()[0].Text();
    const std::vector<StandInAssetEntry>& e = manifest.Entries();
    ASSERT_EQ(e.size(), 3u);
    ASSERT_EQ(e[0].texts.size(), 2u);
    EXPECT_EQ(e[0].texts[0], (StandInText{{16, 8, 209, 30}, "Options", false}));
    EXPECT_EQ(e[0].texts[1], (StandInText{{66, 301, 100, 24}, "Close #1", true}));
    EXPECT_FALSE(e[0].hasArea);
    EXPECT_TRUE(e[1].hasArea);
    EXPECT_EQ(e[1].area, (StandInBox{20, 10, 260, 180}));
    EXPECT_EQ(e[1].areaEnd, e[1].area); // an image's element does not move
    EXPECT_EQ(e[2].area, (StandInBox{0, 0, 198, 282}));
    EXPECT_EQ(e[2].areaEnd, (StandInBox{4, 0, 54, 45}));
    ASSERT_EQ(e[2].texts.size(), 1u);
    // The same path with other words is another picture: a conflict, not a repeat.
    StandInAssetEntry reworded = e[0];
    reworded.texts[1].words = "Shut";
    EXPECT_FALSE(reworded.SameAs(e[0]));
}

TEST(StandInManifestTest, BadTextButtonAndAreaLinesAreReportedAndThePictureKept) {
    struct Case {
        std::string lines; // after "image a.png 100 50" (or what the case puts first)
        const char* messagePart;
    } cases[] = {
        {"image a.png 100 50\n  text 10,10,20 Close\n", "must be <x>,<y>,<width>,<height>"},
        {"image a.png 100 50\n  text 10,10,20,10,5 Close\n", "must be <x>,<y>,<width>,<height>"},
        {"image a.png 100 50\n  text 10,10,-20,10 Close\n", "must be <x>,<y>,<width>,<height>"},
        {"image a.png 100 50\n  text 10,10,0,10 Close\n", "is empty"},
        {"image a.png 100 50\n  text 90,10,20,10 Close\n", "runs outside the 100 x 50 picture"},
        {"image a.png 100 50\n  button 10,45,20,10 Close\n", "runs outside"},
        {"image a.png 100 50\n  text 10,10,20,10\n", "expected: text <x>,<y>,<width>,<height> <words...>"},
        {"image a.png 100 50\n  area 10,10,20,10 0,0,5,5\n", "an image's element does not move"},
        {"image a.png 100 50\n  area 10,10,20,10\n  area 0,0,5,5\n", "has an area already"},
        {"movie a.bik 100 50 8 25\n  area 10,10,20,10 0,0,5,5\n", "must be a see-through one"},
        {"sound a.wav 100 440\n  text 1,1,2,2 Beep\n", "belong to images and movies, not to the sound"},
        {"image a.png 0 50\n  text 1,1,2,2 Words\n", "belongs to line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        StandInManifest manifest;
        manifest.Parse(c.lines, "x.assets");
        ASSERT_FALSE(manifest.Errors().empty());
        const StandInManifestError& error = manifest.Errors().back();
        EXPECT_NE(error.message.find(c.messagePart), std::string::npos) << error.message;
        // The picture line itself stands (unless it was the bad one) and has none of the bad detail.
        for (const StandInAssetEntry& entry : manifest.Entries()) {
            EXPECT_TRUE(entry.texts.empty());
            if (entry.hasArea) {
                EXPECT_EQ(entry.area, (StandInBox{10, 10, 20, 10}));
            }
        }
    }
    StandInManifest orphan;
    orphan.Parse("# nothing above\ntext 1,1,2,2 Lost\n", "x.assets");
    ASSERT_EQ(orphan.Errors().size(), 1u);
    EXPECT_EQ(orphan.Errors()[0].line, 2);
    EXPECT_NE(orphan.Errors()[0].message.find("there is none"), std::string::npos);
}

namespace {

// Pixels of the box that differ from `colour` (alpha included).
int PixelsNotOf(const StandInCanvas& canvas, const StandInBox& box, StandInRgba colour) {
    int count = 0;
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x) {
            const StandInRgba p = canvas.Get(x, y);
            count += (p.r != colour.r || p.g != colour.g || p.b != colour.b || p.a != colour.a) ? 1 : 0;
        }
    return count;
}

StandInAssetEntry OnlyEntry(const std::string& text) {
    StandInManifest manifest;
    manifest.Parse(text, "x.assets");
    EXPECT_TRUE(manifest.Errors().empty()) << manifest.Errors()[0].Text();
    return manifest.Entries().at(0);
}

} // namespace

TEST(StandInPictureTest, WordsGoIntoTheirBoxesAndTheSizeIntoACornerClearOfThem) {
    const StandInAssetEntry entry = OnlyEntry("image Menu/Options.png 241 330 Options\n"
                                              "  text 24,45,183,14 Music\n"
                                              "  button 90,301,100,24 Close\n"
                                              "  button 196,290,41,36 Corner\n"); // over the bottom right corner
    StandInAssetGenerator generator;
    const StandInCanvas canvas = generator.DrawImage(entry);
    const StandInRgba background = StandInAssetGenerator::BackgroundFor(entry.path);
    // Music: ink inside its box and nowhere in the strips just above and below it.
    EXPECT_GT(PixelsNotOf(canvas, {24, 45, 183, 14}, background), 20);
    EXPECT_EQ(PixelsNotOf(canvas, {24, 40, 183, 4}, background), 0);
    // The buttons: a plate of another colour all over the box, and words on it.
    const StandInRgba plate = canvas.Get(94, 303);
    EXPECT_TRUE(plate.r != background.r || plate.g != background.g || plate.b != background.b);
    EXPECT_GT(PixelsNotOf(canvas, {93, 304, 94, 18}, plate), 20);
    // The label small in the top right corner, clear of the boxes; the middle, between the words
    // and the buttons, stays plain.
    EXPECT_GT(PixelsNotOf(canvas, {150, 3, 87, 37}, background), 20);
    EXPECT_EQ(PixelsNotOf(canvas, {3, 62, 235, 226}, background), 0);
    // The size: the bottom right corner is the button's, so it goes to the bottom left.
    EXPECT_GT(PixelsNotOf(canvas, {3, 300, 84, 27}, background), 20);
    EXPECT_EQ(PixelsNotOf(canvas, {3, 3, 80, 37}, background), 0); // not also at the top
}

TEST(StandInPictureTest, ALabelThatWouldCoverAControlIsLeftOut) {
    const StandInAssetEntry entry = OnlyEntry("image Menu/Panel.png 200 100 A Long Label\n"
                                              "  button 60,35,80,30 Close\n");
    StandInAssetGenerator generator;
    const StandInCanvas canvas = generator.DrawImage(entry);
    const StandInRgba background = StandInAssetGenerator::BackgroundFor(entry.path);
    // Only the button and the size: nothing beside the button in the middle band.
    EXPECT_EQ(PixelsNotOf(canvas, {3, 30, 54, 40}, background), 0);
    EXPECT_EQ(PixelsNotOf(canvas, {143, 30, 54, 40}, background), 0);
}

TEST(StandInPictureTest, AnImagesAreaIsTheOnlyPartPainted) {
    const StandInAssetEntry entry = OnlyEntry("image Popup/Frame.png 300 200 Frame\n"
                                              "  area 20,10,260,180\n"
                                              "  text 40,20,220,30 Pick a prize\n");
    StandInAssetGenerator generator;
    const StandInCanvas canvas = generator.DrawImage(entry);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            const bool inside = x >= 20 && x < 280 && y >= 10 && y < 190;
            ASSERT_EQ(canvas.Get(x, y).a, inside ? 255 : 0) << x << "," << y;
        }
    const StandInRgba background = StandInAssetGenerator::BackgroundFor(entry.path);
    EXPECT_GT(PixelsNotOf(canvas, {40, 20, 220, 30}, background), 50);
}

TEST(StandInPictureTest, AMoviesAreaMovesOverItsFramesAndShowsTheWordsItHoldsWhole) {
    const StandInAssetEntry entry = OnlyEntry("movie Menu/Up.bik 198 282 8 25 alpha\n"
                                              "  area 0,0,198,282 4,0,54,44\n"
                                              "  text 4,0,54,44 Menu\n"
                                              "  text 36,172,126,28 Exit\n");
    StandInAssetGenerator generator;
    auto frame = [&](int number) {
        StandInCanvas canvas(198, 282);
        generator.DrawMovieFrame(entry, number, 20, canvas);
        return canvas;
    };
    auto painted = [](const StandInCanvas& canvas) {
        int count = 0;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                count += canvas.Get(x, y).a == 255 ? 1 : 0;
        return count;
    };
    const StandInCanvas first = frame(1), middle = frame(4), last = frame(8);
    EXPECT_EQ(painted(first), 198 * 282);
    EXPECT_EQ(painted(last), 54 * 44); // the closed tab only: the rest of the picture is clear
    EXPECT_EQ(last.Get(100, 150).a, 0);
    EXPECT_GT(painted(middle), painted(last));
    EXPECT_LT(painted(middle), painted(first));
    const StandInRgba background = StandInAssetGenerator::BackgroundFor(entry.path);
    // The whole panel shows both words; the tab only its own, and no frame number.
    EXPECT_GT(PixelsNotOf(first, {36, 172, 126, 28}, background), 20);
    EXPECT_GT(PixelsNotOf(last, {6, 2, 50, 40}, background), 20);
    StandInAssetEntry numbered = entry;
    numbered.texts.clear();
    StandInCanvas withNumber(198, 282);
    generator.DrawMovieFrame(numbered, 8, 20, withNumber);
    int differ = 0;
    for (int y = 0; y < 44; ++y)
        for (int x = 4; x < 58; ++x) {
            const StandInRgba a = withNumber.Get(x, y), b = last.Get(x, y);
            differ += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
        }
    EXPECT_GT(differ, 20); // without words the tab shows its frame number instead
}

namespace {

// The smallest box around the pixels of the box that differ from `colour` (alpha included).
StandInBox InkBounds(const StandInCanvas& canvas, const StandInBox& box, StandInRgba colour) {
    int left = box.x + box.width, right = box.x - 1, top = box.y + box.height, bottom = box.y - 1;
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x) {
            const StandInRgba p = canvas.Get(x, y);
            if (p.r == colour.r && p.g == colour.g && p.b == colour.b && p.a == colour.a) continue;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    if (right < left) return {0, 0, 0, 0};
    return {left, top, right - left + 1, bottom - top + 1};
}

} // namespace

// Two places side by side whose click areas overlap (a lobby's neighbouring machines): each name
// keeps to the part of its box the other leaves free, so that neither plate cuts the other's name.
TEST(StandInPictureTest, TheWordsOfOverlappingBoxesKeepToThePartEachLeavesFree) {
    const StandInAssetEntry entry = OnlyEntry("image Lobby/View.png 300 320 View\n"
                                              "  button 10,100,90,200 Dravennik\n"
                                              "  button 87,99,81,202 Nimbrecht\n");
    StandInAssetGenerator generator;
    const StandInCanvas canvas = generator.DrawImage(entry);
    const StandInRgba plate = canvas.Get(50, 110);
    ASSERT_EQ(canvas.Get(130, 110).r, plate.r); // both plates of one colour
    // The strip both boxes take shows plate only: no letters of either name.
    EXPECT_EQ(PixelsNotOf(canvas, {90, 104, 8, 192}, plate), 0);
    // Each name whole in its own part: the first left of the strip, the second right of it.
    const StandInBox first = InkBounds(canvas, {12, 104, 75, 192}, plate);
    const StandInBox second = InkBounds(canvas, {99, 104, 66, 192}, plate);
    EXPECT_GT(first.width, 40);
    EXPECT_LE(first.x + first.width, 86);
    EXPECT_GT(second.width, 40);
    EXPECT_GE(second.x, 101);
    // Each is the size the name takes alone in the part left to it.
    const StandInAssetEntry alone = OnlyEntry("image Lobby/View.png 300 320 View\n"
                                              "  button 10,100,79,200 Dravennik\n");
    const StandInCanvas aloneCanvas = generator.DrawImage(alone);
    const StandInBox aloneWords = InkBounds(aloneCanvas, {12, 104, 73, 192}, plate);
    EXPECT_EQ(first.width, aloneWords.width);
    EXPECT_EQ(first.height, aloneWords.height);
}

// A case laid over a machine's reels: see-through only in its windows, painted everywhere else.
TEST(StandInPictureTest, AnImagesHolesAreSeeThroughAndNothingElseIs) {
    const StandInAssetEntry entry = OnlyEntry("image Case/Plate.png 200 120 Case\n"
                                              "  hole 10,0,50,100\n"
                                              "  hole 140,0,50,100\n"
                                              "  text 10,104,180,14 Credits\n");
    StandInAssetGenerator generator;
    const StandInCanvas canvas = generator.DrawImage(entry);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x) {
            const bool hole = y < 100 && ((x >= 10 && x < 60) || (x >= 140 && x < 190));
            ASSERT_EQ(canvas.Get(x, y).a, hole ? 0 : 255) << x << "," << y;
        }
    // The words below the windows show.
    const StandInRgba background = StandInAssetGenerator::BackgroundFor(entry.path);
    EXPECT_GT(PixelsNotOf(canvas, {10, 104, 180, 14}, background), 20);
}

TEST(StandInManifestTest, HoleLinesBelongToPaintedImages) {
    StandInManifest manifest;
    manifest.Parse("image a.png 100 100 A\n"
                   "  hole 0,0,10,10\n"
                   "  hole 20,20,10,10\n"
                   "image b.png 100 100 B\n"
                   "  clear\n"
                   "  hole 0,0,10,10\n"
                   "image c.png 100 100 C\n"
                   "  hole 0,0,10,10\n"
                   "  clear\n"
                   "image d.png 100 100 D\n"
                   "  hole 90,90,20,20\n"
                   "movie e.bik 100 100 10 25\n"
                   "  hole 0,0,10,10\n",
                   "x.assets");
    ASSERT_EQ(manifest.Entries().size(), 5u);
    EXPECT_EQ(manifest.Entries()[0].holes, (std::vector<StandInBox>{{0, 0, 10, 10}, {20, 20, 10, 10}}));
    std::vector<int> lines;
    for (const StandInManifestError& error : manifest.Errors())
        lines.push_back(error.line);
    EXPECT_EQ(lines, (std::vector<int>{6, 9, 11, 13}));
    // A picture whose corners all lie under other art shows no label.
    StandInManifest plate;
    plate.Parse("image Plate.jpg 100 100 Plate\n  nolabel\n  text 10,40,80,20 Credits\n", "y.assets");
    ASSERT_TRUE(plate.Errors().empty());
    EXPECT_EQ(plate.Entries().at(0).label, "");
    // A changed hole is a changed line: its picture is made again.
    StandInAssetEntry moved = manifest.Entries()[0];
    moved.holes[1].x = 21;
    EXPECT_NE(moved.Key(), manifest.Entries()[0].Key());
}

TEST(StandInPictureTest, TurnedTextIsTheUprightTextTurnedAQuarterToReadUpwards) {
    StandInTextRenderer text;
    ASSERT_TRUE(text.IsOpen()) << text.Error();
    const StandInRgba clear{0, 0, 0, 0}, ink{255, 255, 255, 255};
    StandInCanvas upright(80, 80, clear), turned(80, 80, clear);
    text.DrawCentred(upright, "$25", 40, 40, 18, ink);
    text.DrawCentredTurned(turned, "$25", 40, 40, 18, ink);
    const StandInBox a = InkBounds(upright, {0, 0, 80, 80}, clear);
    const StandInBox b = InkBounds(turned, {0, 0, 80, 80}, clear);
    ASSERT_GT(a.width, a.height);
    EXPECT_EQ(b.width, a.height);
    EXPECT_EQ(b.height, a.width);
    EXPECT_LE(std::abs(b.x + b.width / 2 - 40), 2);
    EXPECT_LE(std::abs(b.y + b.height / 2 - 40), 2);
    // Turned to the left: the upright text's left end is at the bottom, its top at the left.
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            ASSERT_EQ(upright.Get(a.x + x, a.y + y).a, turned.Get(b.x + y, b.y + b.height - 1 - x).a) << x << "," << y;
}

TEST(StandInPictureTest, ACoinOrBillValueTooNarrowToReadAcrossIsTurnedUpright) {
    struct Case {
        const char* line;
        bool turned;
    } cases[] = {
        {"image InsertMoneyPopUp/Denom.000001.png 9 52 1c", true}, // the narrowest values
        {"image InsertMoneyPopUp/Denom.000100R.png 9 52 $1", true},
        {"image InsertMoneyPopUp/Denom.010000D.png 20 52 $100", true}, // the widest
        {"image InsertMoneyPopUp/Denom.000025.png 15 52 25c", true},
        {"image Gfx/Tall.png 60 130 Go", false}, // wide enough for its label across
    };
    StandInAssetGenerator generator;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const StandInAssetEntry entry = OnlyEntry(std::string(c.line) + "\n");
        const StandInCanvas canvas = generator.DrawImage(entry);
        const StandInRgba background = StandInAssetGenerator::BackgroundFor(entry.path);
        // Within the edge; across, the middle band, away from the size in its corner.
        const StandInBox inside = c.turned ? StandInBox{1, 1, entry.width - 2, entry.height - 2}
                                           : StandInBox{3, entry.height / 3, entry.width - 6, entry.height / 3};
        // A turned value lies on a plate toned for its words, inside the edge.
        const StandInBox ink = InkBounds(canvas, inside, c.turned ? canvas.Get(1, 1) : background);
        ASSERT_GT(ink.width * ink.height, 0) << "no label";
        if (c.turned) {
            // Upright along the picture, at least 6 pixels across, kept off the top and bottom.
            EXPECT_GT(ink.height, ink.width);
            EXPECT_GE(ink.width, std::min(6, entry.width - 2));
            EXPECT_GE(ink.height, entry.height / 5);
            EXPECT_GE(ink.y, 2);
            EXPECT_LE(ink.y + ink.height, entry.height - 2);
            // The edge is one pixel, so the value has the rest of the width.
            EXPECT_EQ(canvas.Get(1, entry.height / 2).a, 255);
            const StandInRgba edge = canvas.Get(0, entry.height / 2);
            EXPECT_TRUE(edge.r != background.r || edge.g != background.g || edge.b != background.b);
        } else {
            EXPECT_GT(ink.width, ink.height);
        }
    }
}

// --- overlays, atlases, labels in corners and ink that stands out ------------------------------------

TEST(StandInManifestTest, ClearAndCellsLinesBelongToTheImageAboveThem) {
    StandInManifest manifest;
    manifest.Parse("image Cards/HandName.png 400 80 Hand name\n"
                   "  clear\n"
                   "  text 20,10,360,60 Full House\n"
                   "image Gfx/Achievements/Icons.png 256 128 Icons\n"
                   "  cells 4 2 First spin | Big win||Jackpot #1|\n"
                   "image Gfx/Numbers.png 90 30\n"
                   "\tcells 3 1\n",
                   "app/Cards.assets");
    ASSERT_TRUE(manifest.Errors().empty()) << manifest.Errors()[0].Text();
    const std::vector<StandInAssetEntry>& e = manifest.Entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_TRUE(e[0].clear);
    EXPECT_EQ(e[0].cellColumns, 0);
    EXPECT_EQ(e[0].texts.size(), 1u);
    EXPECT_FALSE(e[1].clear);
    EXPECT_EQ(e[1].cellColumns, 4);
    EXPECT_EQ(e[1].cellRows, 2);
    // Blanks round a caption go; an empty one keeps its place (that cell shows its number).
    EXPECT_EQ(e[1].cellCaptions, (std::vector<std::string>{"First spin", "Big win", "", "Jackpot #1", ""}));
    EXPECT_EQ(e[2].cellColumns, 3);
    EXPECT_EQ(e[2].cellRows, 1);
    EXPECT_TRUE(e[2].cellCaptions.empty());
    // Each is part of what the picture is: another value is another picture with another key, so
    // a stand-in made from the old line is made again.
    std::vector<StandInAssetEntry> changed(5, e[1]);
    changed[0].clear = true;
    changed[1].cellColumns = 2;
    changed[2].cellRows = 4;
    changed[3].cellCaptions[2] = "Lucky";
    changed[4] = e[0];
    changed[4].clear = false;
    for (size_t i = 0; i < changed.size(); ++i) {
        const StandInAssetEntry& was = i == 4 ? e[0] : e[1];
        EXPECT_FALSE(changed[i].SameAs(was)) << i;
        EXPECT_NE(changed[i].Key(), was.Key()) << i;
    }
}

TEST(StandInManifestTest, BadClearAndCellsLinesAreReportedAndThePictureKept) {
    struct Case {
        std::string lines;
        const char* messagePart;
        bool clear;  // what the picture keeps
        int columns; //
        bool area;   //
    } cases[] = {
        {"image a.png 100 50\n  clear now\n", "expected: clear (nothing after it)", false, 0, false},
        {"image a.png 100 50\n  clear\n  clear\n", "is clear already", true, 0, false},
        {"image a.png 100 50\n  area 10,10,20,10\n  clear\n", "has an area", false, 0, true},
        {"image a.png 100 50\n  clear\n  area 10,10,20,10\n", "is clear: it has no area", true, 0, false},
        {"movie a.bik 100 50 8 25 alpha\n  clear\n", "belong to images, not to the movie", false, 0, false},
        {"trace a.png 100 50 0,0 9,9\n  cells 2 2\n", "belong to images, not to the trace", false, 0, false},
        {"image a.png 100 50\n  cells 2\n", "expected: cells <columns> <rows> [<width>x<height>] <caption>|", false, 0,
         false},
        {"image a.png 100 50\n  cells 0 2 A\n", "columns must be a whole number from 1 to 100", false, 0, false},
        {"image a.png 100 50\n  cells two 2 A\n", "columns must be a whole number", false, 0, false},
        {"image a.png 100 50\n  cells 2 51 A\n", "rows must be a whole number from 1 to 50", false, 0, false},
        {"image a.png 100 50\n  cells 2 2 A|B|C|D|E\n", "5 captions for 4 cells", false, 0, false},
        {"image a.png 8000 8000\n  cells 100 100\n", "at most 4096 cells", false, 0, false},
        {"image a.png 100 50\n  cells 2 2\n  cells 5 1\n", "has cells already", false, 2, false},
        {"image a.png 100 50\n  area 10,10,20,10\n  cells 2 2\n", "has an area", false, 0, true},
        {"image a.png 100 50\n  cells 2 2\n  area 10,10,20,10\n", "is cut into cells: it has no area", false, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        StandInManifest manifest;
        manifest.Parse(c.lines, "x.assets");
        ASSERT_EQ(manifest.Errors().size(), 1u);
        EXPECT_NE(manifest.Errors()[0].message.find(c.messagePart), std::string::npos) << manifest.Errors()[0].message;
        ASSERT_EQ(manifest.Entries().size(), 1u);
        const StandInAssetEntry& entry = manifest.Entries()[0];
        EXPECT_EQ(entry.clear, c.clear);
        EXPECT_EQ(entry.cellColumns, c.columns);
        EXPECT_EQ(entry.hasArea, c.area);
    }
    StandInManifest orphan;
    orphan.Parse("# nothing above\n  clear\n", "x.assets");
    ASSERT_EQ(orphan.Errors().size(), 1u);
    EXPECT_NE(orphan.Errors()[0].message.find("'clear' belongs to an image line above it; there is none"),
              std::string::npos)
        << orphan.Errors()[0].message;
}

namespace {

// How bright a pixel looks (0 black, 1 white) and how far apart two such values stand, as in the
// usual readability measure: (lighter + 0.05) / (darker + 0.05), 1 to 21.
double LuminanceOf(uint8_t r, uint8_t g, uint8_t b) {
    auto linear = [](uint8_t c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}
double LuminanceOf(const VarnixColour8& p) {
    return LuminanceOf(p.r, p.g, p.b);
}
double LuminanceOf(const StandInRgba& p) {
    return LuminanceOf(p.r, p.g, p.b);
}
double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool SamePixel(const VarnixColour8& a, const VarnixColour8& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
bool SamePixel(const VarnixColour8& a, const StandInRgba& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
bool InBox(const StandInBox& box, int x, int y) {
    return x >= box.x && y >= box.y && x < box.x + box.width && y < box.y + box.height;
}

} // namespace

// An overlay drawn over other art (a hand's name over the cards): nothing but its words shows,
// light letters on a dark rim, and its button keeps its plate.
TEST_F(StandInAssetsTest, AClearImageIsSeeThroughButForItsWordsOnADarkRimAndItsButtons) {
    ASSERT_TRUE(RunWith("image Overlay/HandName.png 320 90 Hand name\n"
                        "  clear\n"
                        "  text 10,10,220,70 Full House\n"
                        "  button 240,25,70,40 Next\n")
                    .Ok());
    VarnixImage image;
    ASSERT_TRUE(DecodePng(ReadFileBytes(root + "/Overlay/HandName.png"), image));
    ASSERT_EQ(image.GetWidth(), 320);
    const StandInBox text{10, 10, 220, 70}, button{240, 25, 70, 40};
    int letters = 0, rim = 0;
    std::set<uint32_t> buttonColours;
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 320; ++x) {
            const VarnixColour8 p = image.GetPixel(x, y);
            if (InBox(button, x, y)) {
                ASSERT_EQ(p.a, 255) << x << "," << y;
                buttonColours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
                continue;
            }
            if (!InBox(text, x, y)) {
                ASSERT_EQ(p.a, 0) << x << "," << y << ": no fill, border, label or size";
                continue;
            }
            if (p.a == 255 && LuminanceOf(p) > 0.9) ++letters;
            if (p.a == 255 && LuminanceOf(p) < 0.01) ++rim;
            // A light letter never meets a clear pixel: the rim lies between them.
            if (p.a == 0)
                for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                    const VarnixColour8 q = image.GetPixel(x + dx, y + dy);
                    ASSERT_FALSE(q.a == 255 && LuminanceOf(q) > 0.5) << x + dx << "," << y + dy;
                }
        }
    EXPECT_GT(letters, 400);
    EXPECT_GT(rim, 400);
    EXPECT_GT(buttonColours.size(), 3u) << "a plate with its edge and its words";
}

// An atlas of icons: each cell outlined and showing its own caption as large as the cell allows,
// row by row from the top left; a cell without a caption shows its number counting from 1.
TEST_F(StandInAssetsTest, EachCellOfAnAtlasShowsItsOwnCaptionOrItsNumber) {
    const std::string path = "Gfx/Achievements/Icons.png";
    const std::string line = "image " + path + " 300 160 Achievement icons\n  cells 3 2 ";
    std::vector<std::string> roots;
    auto make = [&](const std::string& captions, VarnixImage& image) {
        if (!roots.empty()) root = MakeTempFolder();
        roots.push_back(root);
        const StandInRunReport report = RunWith(line + captions + "\n");
        return report.Ok() ? DecodePng(ReadFileBytes(root + "/" + path), image)
                           : ::testing::AssertionFailure() << report.errors[0];
    };
    VarnixImage atlas, moved, none, counted;
    ASSERT_TRUE(make("Spin|Win|Jackpot|Seven", atlas));
    ASSERT_TRUE(make("Seven|Jackpot|Spin|Win|5|6", moved));
    ASSERT_TRUE(make("", none));
    ASSERT_TRUE(make("1|2|3|4|5|6", counted));
    const std::string noneRoot = roots[2], countedRoot = roots[3];

    auto cell = [](int i) { return StandInBox{(i % 3) * 100, (i / 3) * 80, 100, 80}; };
    auto sameCell = [&](const VarnixImage& a, int i, const VarnixImage& b, int j) {
        const StandInBox from = cell(i), to = cell(j);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 100; ++x)
                if (!SamePixel(a.GetPixel(from.x + x, from.y + y), b.GetPixel(to.x + x, to.y + y))) return false;
        return true;
    };
    const StandInRgba background = StandInAssetGenerator::BackgroundFor(path);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const StandInBox c = cell(i);
        EXPECT_EQ(StandInAssetGenerator::CellBox(OnlyEntry(line + "\n"), i % 3, i / 3), c);
        // An outline all round, of one colour that is not the picture's.
        const VarnixColour8 outline = atlas.GetPixel(c.x, c.y);
        EXPECT_FALSE(SamePixel(outline, background));
        for (int k = 0; k < 100; ++k) {
            ASSERT_TRUE(SamePixel(atlas.GetPixel(c.x + k, c.y), outline)) << k;
            ASSERT_TRUE(SamePixel(atlas.GetPixel(c.x + k, c.y + 79), outline)) << k;
        }
        for (int k = 0; k < 80; ++k) {
            ASSERT_TRUE(SamePixel(atlas.GetPixel(c.x, c.y + k), outline)) << k;
            ASSERT_TRUE(SamePixel(atlas.GetPixel(c.x + 99, c.y + k), outline)) << k;
        }
        // Inside it, the caption's ink, large: across most of the cell's width or height.
        int left = 100, right = -1, top = 80, bottom = -1;
        for (int y = 1; y < 79; ++y)
            for (int x = 1; x < 99; ++x)
                if (!SamePixel(atlas.GetPixel(c.x + x, c.y + y), background)) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, left) << "no caption";
        EXPECT_TRUE(right - left + 1 >= 60 || bottom - top + 1 >= 45)
            << "ink " << right - left + 1 << " x " << bottom - top + 1;
    }
    // The captions go row by row, left to right: moved to another cell, one is drawn the same there.
    EXPECT_TRUE(sameCell(atlas, 0, moved, 2)); // Spin
    EXPECT_TRUE(sameCell(atlas, 1, moved, 3)); // Win
    EXPECT_TRUE(sameCell(atlas, 2, moved, 1)); // Jackpot
    EXPECT_TRUE(sameCell(atlas, 3, moved, 0)); // Seven
    // The last two cells have none: they show 5 and 6.
    EXPECT_TRUE(sameCell(atlas, 4, moved, 4));
    EXPECT_TRUE(sameCell(atlas, 5, moved, 5));
    // With no captions at all every cell shows its number, as if they were listed.
    EXPECT_TRUE(ReadFileBytes(noneRoot + "/" + path) == ReadFileBytes(countedRoot + "/" + path));
    // No two cells alike.
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j) {
            EXPECT_FALSE(sameCell(atlas, i, atlas, j)) << i << " and " << j;
            EXPECT_FALSE(sameCell(none, i, none, j)) << i << " and " << j;
        }
    std::error_code ec;
    for (size_t i = 0; i + 1 < roots.size(); ++i)
        fs::remove_all(roots[i], ec);
}

// Cells of a given size start at the top left corner and tile at that size, as the game cuts an
// atlas whose icons do not fill the picture; a size that does not fit is refused.
TEST_F(StandInAssetsTest, SizedCellsTileFromTheTopLeftAtTheirSize) {
    const std::string path = "Gfx/Achievements/Sized.png";
    const StandInAssetEntry entry = OnlyEntry("image " + path + " 512 512 Icons\n  cells 5 5 95x95 A|B|C\n");
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(StandInAssetGenerator::CellBox(entry, column, row), (StandInBox{95 * column, 95 * row, 95, 95}));
    EXPECT_EQ(entry.cellCaptions, (std::vector<std::string>{"A", "B", "C"}));
    // Drawn: the outline of cell (1, 0) runs down x = 95, and nothing is drawn right of the last
    // column (x 475 on), which lies outside every cell.
    ASSERT_TRUE(RunWith("image " + path + " 512 512 Icons\n  cells 5 5 95x95 A|B|C\n").Ok());
    VarnixImage atlas;
    ASSERT_TRUE(DecodePng(ReadFileBytes(root + "/" + path), atlas));
    const StandInRgba background = StandInAssetGenerator::BackgroundFor(path);
    const VarnixColour8 outline = atlas.GetPixel(95, 40);
    EXPECT_FALSE(SamePixel(outline, background));
    for (int y = 0; y < 95; ++y)
        ASSERT_TRUE(SamePixel(atlas.GetPixel(95, y), outline)) << y;
    for (int y = 0; y < 512; y += 7)
        for (int x = 476; x < 512; ++x)
            ASSERT_TRUE(SamePixel(atlas.GetPixel(x, y), background)) << x << "," << y;
    // A different size is a different entry (the stand-in is made again).
    EXPECT_FALSE(entry.SameAs(OnlyEntry("image " + path + " 512 512 Icons\n  cells 5 5 96x95 A|B|C\n")));
    for (const char* bad : {"cells 5 5 103x95 A", "cells 5 5 0x95 A", "cells 5 5 95x103 A"}) {
        const StandInRunReport report = RunWith("image " + path + " 512 512 Icons\n  " + bad + "\n");
        EXPECT_FALSE(report.Ok()) << bad;
    }
}

// Only a bare picture has its label large in the middle; one that carries words or stands for an
// element has it small in the first free corner (top right, top left, bottom left, bottom right),
// never over a box, and left out when no corner is free.
TEST_F(StandInAssetsTest, ABarePicturesLabelIsCentredAndAnyOtherHasItSmallInAFreeCorner) {
    enum Place { Middle, TopLeft, TopRight, BottomLeft, Nowhere };
    struct Case {
        std::string lines;
        Place place;
    } cases[] = {
        {"image L/Bare.png 300 200 Title\n", Middle},
        {"image L/Text.png 300 200 Title\n  text 20,140,120,40 Words\n", TopRight},
        {"image L/Button.png 300 200 Title\n  button 180,0,120,50 Go\n", TopLeft},
        {"image L/Top.png 300 200 Title\n  text 0,0,300,40 Heading\n", BottomLeft},
        {"image L/Area.png 300 200 Title\n  area 20,30,260,150\n", TopRight},
        // Every corner taken, the middle free: the label stays out of it all the same.
        {"image L/Corners.png 300 200 Title\n  text 0,0,140,60 A\n  text 160,0,140,60 B\n"
         "  text 0,140,140,60 C\n  text 160,140,140,60 D\n",
         Nowhere},
    };
    std::string manifest;
    for (const Case& c : cases)
        manifest += c.lines;
    ASSERT_TRUE(RunWith(manifest).Ok());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const StandInAssetEntry entry = OnlyEntry(c.lines);
        VarnixImage image;
        ASSERT_TRUE(DecodePng(ReadFileBytes(root + "/" + entry.path), image));
        const StandInRgba background = StandInAssetGenerator::BackgroundFor(entry.path);
        const StandInBox area = entry.hasArea ? entry.area : StandInBox{0, 0, 300, 200};
        // The label's ink: whatever is not the plain picture inside the element's edge, outside
        // the boxes and away from the size in the bottom right corner.
        int left = 1000, right = -1, top = 1000, bottom = -1;
        for (int y = area.y + 2; y < area.y + area.height - 2; ++y)
            for (int x = area.x + 2; x < area.x + area.width - 2; ++x) {
                if (x >= area.x + area.width - 90 && y >= area.y + area.height - 30) continue;
                if (std::any_of(entry.texts.begin(), entry.texts.end(), [&](const StandInText& t) {
                        return InBox({t.box.x - 2, t.box.y - 2, t.box.width + 4, t.box.height + 4}, x, y);
                    }))
                    continue;
                if (SamePixel(image.GetPixel(x, y), background)) continue;
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
            }
        if (c.place == Nowhere) {
            EXPECT_LT(right, left) << "ink at " << left << "," << top;
            continue;
        }
        ASSERT_GE(right, left) << "no label";
        const StandInBox ink{left, top, right - left + 1, bottom - top + 1};
        if (c.place == Middle) {
            EXPECT_LE(std::abs(ink.x + ink.width / 2 - (area.x + area.width / 2)), 3);
            EXPECT_LE(std::abs(ink.y + ink.height / 2 - (area.y + area.height / 2)), 3);
            EXPECT_GE(ink.height, 25) << "large";
            continue;
        }
        EXPECT_LE(ink.height, 22) << "small";
        const bool atLeft = c.place != TopRight, atTop = c.place != BottomLeft;
        if (atLeft) {
            EXPECT_LE(ink.x - area.x, 10);
        } else {
            EXPECT_LE(area.x + area.width - (ink.x + ink.width), 10);
        }
        if (atTop) {
            EXPECT_LE(ink.y - area.y, 10);
        } else {
            EXPECT_LE(area.y + area.height - (ink.y + ink.height), 10);
        }
        for (const StandInText& t : entry.texts)
            EXPECT_FALSE(ink.x < t.box.x + t.box.width && t.box.x < ink.x + ink.width &&
                         ink.y < t.box.y + t.box.height && t.box.y < ink.y + ink.height)
                << "over the box of " << t.words;
    }
}

// Labels, words, button captions and the size are black or white, whichever stands out from
// what lies under them, on light and on dark pictures alike.
TEST_F(StandInAssetsTest, InkStandsOutFromALightAndFromADarkPicture) {
    std::string light, dark;
    for (int i = 0; i < 2000 && (light.empty() || dark.empty()); ++i) {
        const std::string path = "Ink/Picture" + std::to_string(i) + ".png";
        const double luminance = LuminanceOf(StandInAssetGenerator::BackgroundFor(path));
        if (luminance > 0.6 && light.empty()) light = path;
        if (luminance < 0.12 && dark.empty()) dark = path;
    }
    ASSERT_FALSE(light.empty());
    ASSERT_FALSE(dark.empty());
    const std::string lines = " 300 200 Title\n  text 60,60,200,50 Words\n  button 60,130,120,40 Press\n";
    ASSERT_TRUE(RunWith("image " + light + lines + "image " + dark + lines).Ok());
    for (const std::string& path : {light, dark}) {
        SCOPED_TRACE(path);
        VarnixImage image;
        ASSERT_TRUE(DecodePng(ReadFileBytes(root + "/" + path), image));
        const StandInRgba background = StandInAssetGenerator::BackgroundFor(path);
        const VarnixColour8 plate = image.GetPixel(62, 132);
        // The ink that stands out most in each box, against what lies under it there.
        auto bestContrast = [&](const StandInBox& box, double under) {
            double best = 1.0;
            for (int y = box.y; y < box.y + box.height; ++y)
                for (int x = box.x; x < box.x + box.width; ++x)
                    best = std::max(best, Contrast(LuminanceOf(image.GetPixel(x, y)), under));
            return best;
        };
        const double picture = LuminanceOf(background);
        struct Place {
            const char* what;
            StandInBox box;
            double under;
        } places[] = {
            {"words", {61, 61, 198, 48}, picture},
            {"button", {63, 133, 114, 34}, LuminanceOf(plate)},
            {"label", {200, 3, 97, 30}, picture},
            {"size", {200, 170, 97, 27}, picture},
        };
        for (const Place& p : places)
            EXPECT_GE(bestContrast(p.box, p.under), 4.5) << p.what;
    }
}

// A stand-in made from an image line is made again when its clear or cells line changes, as when
// its own line or its words change.
TEST_F(StandInAssetsTest, AChangedClearOrCellsLineRemakesItsImage) {
    ASSERT_TRUE(RunWith("image S/Same.png 120 60 Same\n  clear\n  text 10,10,100,40 Same\n"
                        "image S/Captions.png 120 60 Atlas\n  cells 2 1 Gold|Silver\n"
                        "image S/Grid.png 120 60 Grid\n  cells 2 1 Gold|Silver\n"
                        "image S/MadeClear.png 120 60 Overlay\n  text 10,10,100,40 Heading\n"
                        "image S/MadeOpaque.png 120 60 Overlay\n  clear\n  text 10,10,100,40 Heading\n"
                        "image S/MadeAtlas.png 120 60 Atlas\n")
                    .Ok());
    const std::string changed = "image S/Same.png 120 60 Same\n  clear\n  text 10,10,100,40 Same\n"
                                "image S/Captions.png 120 60 Atlas\n  cells 2 1 Gold|Bronze\n"
                                "image S/Grid.png 120 60 Grid\n  cells 1 2 Gold|Silver\n"
                                "image S/MadeClear.png 120 60 Overlay\n  clear\n  text 10,10,100,40 Heading\n"
                                "image S/MadeOpaque.png 120 60 Overlay\n  text 10,10,100,40 Heading\n"
                                "image S/MadeAtlas.png 120 60 Atlas\n  cells 2 1\n";
    const StandInRunReport report = RunWith(changed);
    ASSERT_TRUE(report.Ok()) << report.errors[0];
    EXPECT_EQ(report.remade, (std::vector<std::string>{"S/Captions.png", "S/Grid.png", "S/MadeClear.png",
                                                       "S/MadeOpaque.png", "S/MadeAtlas.png"}));
    EXPECT_EQ(report.kept, (std::vector<std::string>{"S/Same.png"}));
    VarnixImage madeClear, madeOpaque;
    ASSERT_TRUE(DecodePng(ReadFileBytes(root + "/S/MadeClear.png"), madeClear));
    ASSERT_TRUE(DecodePng(ReadFileBytes(root + "/S/MadeOpaque.png"), madeOpaque));
    EXPECT_EQ(madeClear.GetPixel(2, 2).a, 0);
    EXPECT_EQ(madeOpaque.GetPixel(2, 2).a, 255);
    EXPECT_TRUE(RunWith(changed).written.empty()) << "and then kept while the lines stay the same";
}

namespace {

double ContrastOf(StandInRgba a, StandInRgba b) {
    const double la = LuminanceOf(a), lb = LuminanceOf(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// An "ink" line names a box the game writes text of that colour in: the box is painted, all over
// and in one tone, in the picture's colour made lighter or darker until the ink reads on it at
// 12:1 or better (or as well as black or white lets it, for a colour no tone gives 12:1); the rest of
// the picture keeps its colour, and the label keeps out of the box.
TEST(StandInPictureTest, AnInkBoxIsPaintedInAToneItsInkReadsOn) {
    const struct {
        const char* ink;
        StandInRgba colour;
    } inks[] = {{"255,255,255", {255, 255, 255, 255}},
                {"0,0,0", {0, 0, 0, 255}},
                {"77,77,255", {77, 77, 255, 255}},
                {"255,0,0", {255, 0, 0, 255}},
                {"119,119,119", {119, 119, 119, 255}}};
    for (const auto& ink : inks) {
        SCOPED_TRACE(ink.ink);
        const StandInAssetEntry entry =
            OnlyEntry(std::string("image Lobby/Back.png 300 200 Lobby\n  ink 100,80,120,28 ") + ink.ink + "\n");
        ASSERT_EQ(entry.texts.size(), 1u);
        EXPECT_TRUE(entry.texts[0].inked);
        StandInAssetGenerator generator;
        const StandInCanvas canvas = generator.DrawImage(entry);
        const StandInRgba tone = canvas.Get(100, 80);
        EXPECT_EQ(PixelsNotOf(canvas, {100, 80, 120, 28}, tone), 0) << "one tone all over the box";
        const double best =
            std::max(ContrastOf({0, 0, 0, 255}, ink.colour), ContrastOf({255, 255, 255, 255}, ink.colour));
        EXPECT_GE(ContrastOf(tone, ink.colour), std::min(StandInAssetGenerator::InkContrast, best));
        const StandInRgba background = StandInAssetGenerator::BackgroundFor(entry.path);
        EXPECT_EQ(PixelsNotOf(canvas, {3, 90, 90, 20}, background), 0) << "the picture beside the box is untouched";
    }
}

TEST(StandInManifestTest, InkLinesBelongToPicturesAndBadOnesAreReported) {
    StandInManifest manifest;
    manifest.Parse("image A.png 100 50 A\n"
                   "  ink 10,10,50,20 255,0,0\n"
                   "  ink 10,10,50,20 300,0,0\n"
                   "  ink 10,10,50,20\n"
                   "  ink 90,40,50,20 0,0,0\n"
                   "image B.png 100 50 B\n"
                   "  clear\n"
                   "  ink 10,10,50,20 0,0,0\n"
                   "movie C.bik 100 50 5 25 alpha\n"
                   "  ink 10,10,50,20 0,0,0\n",
                   "x.assets");
    ASSERT_EQ(manifest.Entries().size(), 3u);
    ASSERT_EQ(manifest.Entries()[0].texts.size(), 1u);
    const StandInText& ink = manifest.Entries()[0].texts[0];
    EXPECT_TRUE(ink.inked);
    EXPECT_EQ(ink.inkRed, 255);
    EXPECT_EQ(ink.inkGreen, 0);
    EXPECT_EQ(ink.inkBlue, 0);
    std::vector<int> lines;
    for (const StandInManifestError& error : manifest.Errors())
        lines.push_back(error.line);
    EXPECT_EQ(lines, (std::vector<int>{3, 4, 5, 8, 10}));
}

// A box the game writes in one colour or another (a meter in the money world's colour, a line
// of figures in white with its net result in green or red) takes an ink line for each colour with
// the same box: its one tone reads at 12:1 with every one of them; where no tone does (each of these),
// the tone gives the colour that stands out least the most it can.
TEST(StandInPictureTest, AnInkBoxOfSeveralColoursIsPaintedInAToneEachReadsOn) {
    const struct {
        const char* what;
        std::vector<StandInRgba> inks;
        double least; // each ink's contrast on the tone at least
    } cases[] = {
        {"the money worlds' red and blue", {{247, 0, 0, 255}, {0, 120, 232, 255}}, 4.5},
        {"red, green, then white", {{255, 0, 0, 255}, {0, 255, 0, 255}, {255, 255, 255, 255}}, 4.5},
        {"white, then black", {{255, 255, 255, 255}, {0, 0, 0, 255}}, 4.5},
        {"yellow and blue: none reads at 3", {{255, 255, 0, 255}, {0, 0, 255, 255}}, 2.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string manifest = "image Case/Plate.png 300 200 Plate\n";
        for (const StandInRgba& ink : c.inks)
            manifest += "  ink 100,80,120,28 " + std::to_string(ink.r) + "," + std::to_string(ink.g) + "," +
                        std::to_string(ink.b) + "\n";
        const StandInAssetEntry entry = OnlyEntry(manifest);
        ASSERT_EQ(entry.texts.size(), c.inks.size());
        StandInAssetGenerator generator;
        const StandInCanvas canvas = generator.DrawImage(entry);
        const StandInRgba tone = canvas.Get(100, 80);
        EXPECT_EQ(PixelsNotOf(canvas, {100, 80, 120, 28}, tone), 0) << "one tone all over the box";
        for (const StandInRgba& ink : c.inks)
            EXPECT_GE(ContrastOf(tone, ink), c.least) << int(ink.r) << "," << int(ink.g) << "," << int(ink.b);
    }
}

// A stand-in movie decodes to the very pixels drawn for each of its frames, alpha and all, so the
// pixels two frames share are the same in both (the game redraws only where a frame changed).
TEST_F(StandInAssetsTest, MoviesDecodeToTheFramesDrawnToTheLastBit) {
    for (const bool alpha : {false, true}) {
        SCOPED_TRACE(alpha ? "with alpha" : "opaque");
        const std::string path = root + (alpha ? "/Movie/Glow.bik" : "/Movie/Plain.bik");
        const int width = 70, height = 30, frames = 6;
        std::vector<std::vector<uint8_t>> drawnFrames;
        auto drawFrame = [&](int number, StandInCanvas& canvas) {
            canvas.FillRect(0, 0, width, height, {20, 140, 200, static_cast<uint8_t>(alpha ? 96 : 255)});
            canvas.Border(2, {10, 70, 100, 255});
            // A square that moves on, and a pixel of a colour of its own for each frame.
            canvas.FillRect(5 + 7 * number, 8, 9, 9, {250, 240, 10, static_cast<uint8_t>(alpha ? 200 : 255)});
            canvas.Set(60, 20 + number, {static_cast<uint8_t>(number * 40), 3, 7, 255});
            drawnFrames.push_back(canvas.Pixels());
        };
        std::string error;
        ASSERT_TRUE(StandInMovies::WriteMovie(path, StandInMovies::MovieFormat{width, height, frames, 25, alpha},
                                              drawFrame, error))
            << error;
        ASSERT_EQ(drawnFrames.size(), static_cast<size_t>(frames));
        std::unique_ptr<Platform::MovieDecoder> movie = Platform::CreateMovieDecoder();
        ASSERT_TRUE(movie->Open(path, alpha, 0));
        ASSERT_EQ(movie->FrameCount(), frames);
        // Forwards, then a frame again after a jump back, as a loop plays it.
        for (const int number : {1, 2, 3, 4, 5, 6, 2}) {
            SCOPED_TRACE(number);
            movie->Goto(number);
            ASSERT_TRUE(movie->DoFrame());
            std::vector<uint8_t> decoded(size_t(width) * height * 4);
            ASSERT_TRUE(movie->CopyToBuffer(decoded.data(), size_t(width) * 4, width, height,
                                            Platform::MoviePixelFormat::RGBA8));
            EXPECT_TRUE(decoded == drawnFrames[size_t(number - 1)]);
        }
    }
}
