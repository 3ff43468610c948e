// Ink sets: boxes the game writes in over many pictures, named once in one manifest and taken by
// pictures of other manifests with an "inks <name>" line.
#include "tools/StandInAssets/StandInAssetGenerator.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

StandInText Ink(StandInBox box, int r, int g, int b) {
    StandInText t;
    t.box = box;
    t.inked = true;
    t.inkRed = r;
    t.inkGreen = g;
    t.inkBlue = b;
    return t;
}

} // namespace

TEST(StandInInkSetTest, APictureTakesTheSetsInkLinesWhereverTheSetIsDefined) {
    StandInManifest manifest;
    // The picture's manifest is read before the one that defines the set.
    manifest.Parse("image Machine/Reelplate.jpg 1024 768 Machine\n"
                   "  inks Meters\n"
                   "  text 201,531,121,13 Credits\n"
                   "image Machine/Other.jpg 1024 768 Other\n",
                   "machines/Machine.assets");
    manifest.Parse("inkset Meters 1024 768\n"
                   "  # both money worlds' colours on one box\n"
                   "  ink 201,498,121,32 247,0,0\n"
                   "  ink 201,498,121,32 0,120,232\n"
                   "image Engine/Panel.png 100 50 Panel\n",
                   "slots/Engine.assets");
    manifest.ResolveInkSets();
    ASSERT_TRUE(manifest.Errors().empty()) << manifest.Errors()[0].Text();
    const std::vector<StandInAssetEntry>& e = manifest.Entries();
    ASSERT_EQ(e.size(), 3u); // the set is no asset
    ASSERT_EQ(e[0].texts.size(), 3u);
    EXPECT_EQ(e[0].texts[0].words, "Credits");
    EXPECT_EQ(e[0].texts[1], Ink({201, 498, 121, 32}, 247, 0, 0));
    EXPECT_EQ(e[0].texts[2], Ink({201, 498, 121, 32}, 0, 120, 232));
    EXPECT_TRUE(e[1].texts.empty());
    EXPECT_TRUE(e[2].texts.empty()); // the image after the set is not part of it

    // The same picture written out with the ink lines is the same stand-in.
    StandInManifest written;
    written.Parse("image Machine/Reelplate.jpg 1024 768 Machine\n"
                  "  text 201,531,121,13 Credits\n"
                  "  ink 201,498,121,32 247,0,0\n"
                  "  ink 201,498,121,32 0,120,232\n",
                  "machines/Machine.assets");
    ASSERT_EQ(written.Entries().size(), 1u);
    EXPECT_TRUE(written.Entries()[0].SameAs(e[0]));
    StandInAssetGenerator generator;
    EXPECT_EQ(generator.DrawImage(written.Entries()[0]).Pixels(), generator.DrawImage(e[0]).Pixels());
}

TEST(StandInInkSetTest, BadSetsAndNamesAreReportedAtTheirLines) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    } cases[] = {
        {"image A.png 64 32 A\n  inks Nobody\n", 2, "no manifest defines the ink set 'Nobody'"},
        {"inkset S 64 32\n  ink 0,0,8,8 1,2,3\nimage A.png 32 32 A\n  inks S\n", 4, "is for pictures of 64 x 32"},
        {"inkset S 64 32\ninkset S 64 32\n", 2, "is defined already"},
        {"inkset S 64 32\n  text 0,0,8,8 Words\n", 2, "holds only 'ink' lines"},
        {"inkset S 64 32\n  ink 60,0,8,8 1,2,3\n", 2, "box"},
        {"inkset S 64\n", 1, "expected: inkset <name> <width> <height>"},
        {"image A.png 64 32 A\n  clear\n  inks S\n", 3, "'inks' lines belong to pictures with a colour"},
        {"sound A.ogg 100 440\n  inks S\n", 2, "'inks' lines belong to"},
        {"image A.png 64 32 A\n  inks S T\n", 2, "expected: inks <name>"},
        {"inkset S 64 32\nimage A.png 64 32 A\n  inks S\n  inks S\n", 4, "takes the ink set 'S' already"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StandInManifest manifest;
        manifest.Parse(c.text, "x.assets");
        manifest.ResolveInkSets();
        ASSERT_EQ(manifest.Errors().size(), 1u);
        EXPECT_EQ(manifest.Errors()[0].line, c.line);
        EXPECT_NE(manifest.Errors()[0].message.find(c.says), std::string::npos) << manifest.Errors()[0].message;
    }
}

// A movie the game writes over (a room's backdrop under a counter) keeps the box in one tone on
// every frame, whatever the frame draws there (its counter runs along the bottom).
TEST(StandInInkSetTest, AnOpaqueMovieKeepsItsInkBoxInOneToneOnEveryFrame) {
    StandInManifest manifest;
    manifest.Parse("movie Room/Backdrop.bik 1024 768 50 25\n"
                   "  ink 447,735,129,20 255,178,52\n"
                   "movie Room/Glow.bik 200 100 10 25 alpha\n"
                   "  ink 0,0,20,20 255,178,52\n",
                   "progress/Room.assets");
    ASSERT_EQ(manifest.Errors().size(), 1u); // a see-through movie shows what lies under it
    EXPECT_EQ(manifest.Errors()[0].line, 4);
    ASSERT_EQ(manifest.Entries().size(), 2u);
    const StandInAssetEntry& movie = manifest.Entries()[0];
    StandInAssetGenerator generator;
    auto luminance = [](StandInRgba c) {
        auto linear = [](uint8_t v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    const double gold = luminance({255, 178, 52, 255});
    for (int frame : {1, 25, 50}) {
        SCOPED_TRACE(frame);
        StandInCanvas canvas(movie.width, movie.height);
        generator.DrawMovieFrame(movie, frame, 200, canvas);
        const StandInRgba tone = canvas.Get(447, 735);
        for (int y = 735; y < 755; ++y)
            for (int x = 447; x < 576; ++x) {
                const StandInRgba c = canvas.Get(x, y);
                ASSERT_TRUE(c.r == tone.r && c.g == tone.g && c.b == tone.b && c.a == 255) << x << "," << y;
            }
        const double l = luminance(tone);
        // As much as any tone gives the gold: black.
        EXPECT_GE((std::max(l, gold) + 0.05) / (std::min(l, gold) + 0.05),
                  std::min(StandInAssetGenerator::InkContrast, (gold + 0.05) / 0.05));
    }
    // Without the line the frame draws its counter across that box.
    StandInAssetEntry plain = movie;
    plain.texts.clear();
    StandInCanvas canvas(plain.width, plain.height);
    generator.DrawMovieFrame(plain, 25, 200, canvas);
    int differing = 0;
    const StandInRgba first = canvas.Get(447, 735);
    for (int y = 735; y < 755; ++y)
        for (int x = 447; x < 576; ++x) {
            const StandInRgba c = canvas.Get(x, y);
            differing += c.r != first.r || c.g != first.g || c.b != first.b;
        }
    EXPECT_GT(differing, 0);
}
