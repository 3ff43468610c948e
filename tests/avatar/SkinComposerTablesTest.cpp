/*
 * Checks the composer's tables of image names against the rules their order follows. Each test
 * rebuilds the expected name from the parts of the index and compares it with the entry, and fixed
 * first and last entries guard against a rule that is wrong in the same way on both sides. The
 * composer finds images by index, so an entry out of place would paint the wrong picture without
 * an error.
 */
#include "avatar/SkinComposerTables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

// Pads to two digits: 1 gives 01 and 10 stays 10.
std::string Two(int n) {
    char text[8];
    std::snprintf(text, sizeof(text), "%02d", n);
    return text;
}

// Indexed by strength - 1, as strengths count from 1 to 4.
const int kPercent[4] = {25, 50, 75, 100};

TEST(SkinComposerTablesTest, BrowNamesFollowSexSizeAndColour) {
    const char* sizes = "SML";
    for (int female = 0; female < 2; ++female)
        for (int size = 0; size < 3; ++size)
            for (int colour = 0; colour < 10; ++colour) {
                // Sex is the slowest part and colour the fastest: female 1, size 2, colour 9 gives
                // 30 + 20 + 9 = 59, the last entry.
                const int index = 30 * female + 10 * size + colour;
                const std::string expected =
                    std::string(female ? "F_" : "M_") + "BrowColor" + Two(colour + 1) + sizes[size] + ".png";
                EXPECT_EQ(BrowImageNames[index], expected) << index;
            }
    EXPECT_STREQ(BrowImageNames[0], "M_BrowColor01S.png");
    EXPECT_STREQ(BrowImageNames[10], "M_BrowColor01M.png");
    EXPECT_STREQ(BrowImageNames[59], "F_BrowColor10L.png");
}

TEST(SkinComposerTablesTest, LipBlushAndShadowNamesFollowTheirRules) {
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(LipImageNames[i], "LipColor" + Two(i + 1) + ".png");
    for (int strength = 1; strength <= 4; ++strength) {
        for (int colour = 0; colour < 5; ++colour)
            EXPECT_EQ(BlushImageNames[5 * (strength - 1) + colour],
                      "BlushColor" + Two(colour + 1) + "_" + std::to_string(kPercent[strength - 1]) + ".png");
        for (int colour = 0; colour < 10; ++colour)
            EXPECT_EQ(ShadowImageNames[10 * (strength - 1) + colour],
                      "ShadowColor" + Two(colour + 1) + "_" + std::to_string(kPercent[strength - 1]) + ".png");
    }
    EXPECT_STREQ(BlushImageNames[0], "BlushColor01_25.png");
    EXPECT_STREQ(BlushImageNames[19], "BlushColor05_100.png");
    EXPECT_STREQ(ShadowImageNames[0], "ShadowColor01_25.png");
    EXPECT_STREQ(ShadowImageNames[39], "ShadowColor10_100.png");
}

TEST(SkinComposerTablesTest, BlendMapsArePositionThenCorner) {
    const char* places[3] = {"Cheek", "Chin", "Lip"};
    const char* corners[4] = {"LT", "RT", "LB", "RB"};
    // i / 4 picks the place and i % 4 the corner: 6 is Chin and LB.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(BlendMapNames[i], std::string("BM_") + places[i / 4] + corners[i % 4] + ".dds") << i;
}

TEST(SkinComposerTablesTest, PresetsHaveDistinctNamesAndOutfits) {
    // Sets drop repeats, so their sizes equal SkinPresetCount only when no name or outfit occurs
    // twice.
    std::set<std::string> names, outfits;
    for (int i = 0; i < SkinPresetCount; ++i) {
        names.insert(SkinPresetNames[i]);
        outfits.insert(SkinPresetOutfitImages[i]);
        EXPECT_EQ(SkinPresetOutfitImages[i], "Preset_" + std::string(SkinPresetNames[i]) + ".png");
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(SkinPresetCount));
    EXPECT_EQ(outfits.size(), static_cast<size_t>(SkinPresetCount));
    EXPECT_EQ(names.count(SkinPresetSecondName), 0u);
}

} // namespace
