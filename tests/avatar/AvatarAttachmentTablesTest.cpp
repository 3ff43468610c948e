/*
 * Pins down the lookups that turn avatar look numbers into mesh and material names. Each test
 * writes the expected names out again as plain arrays, walks the whole valid range against them,
 * then asks just outside it, where the answer is an empty string rather than an error. Meshes
 * depend on the style, plus the sex for hair and glasses; materials also take a colour. The calls
 * share no state in these tests, so their order does not matter.
 */
#include "avatar/AvatarAttachmentTables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Tables = AvatarAttachmentTables;

TEST(AvatarAttachmentTablesTest, HairMeshesBySexAndStyle) {
    // The last male style has no hair mesh, so an empty name is also a valid answer inside the
    // range. A caller cannot take it as proof of a bad style number.
    const char* const male[6] = {"M_Hair_PartedA.mesh", "M_Hair_PartedB.mesh", "M_Hair_Default.mesh",
                                 "M_Hair_Balding.mesh", "M_Hair_Afro.mesh",    ""};
    const char* const female[6] = {"Fem_Hair_Ponytail.mesh",   "Fem_Hair_Bun.mesh",       "Fem_Hair_Short.mesh",
                                   "Fem_Hair_Wavy_Short.mesh", "Fem_Hair_PonytailB.mesh", "Fem_Hair_Wavy_Long.mesh"};
    for (int style = 0; style < 6; ++style) {
        EXPECT_EQ(Tables::HairMesh(true, style), male[style]) << style;
        EXPECT_EQ(Tables::HairMesh(false, style), female[style]) << style;
    }
    EXPECT_EQ(Tables::HairMesh(true, -1), "");
    // Styles run from 0 to 5, so 6 is the first one past the end.
    EXPECT_EQ(Tables::HairMesh(false, 6), "");
    EXPECT_EQ(Tables::HairMesh(false, 256), ""); // item ids are the catalogue's
}

TEST(AvatarAttachmentTablesTest, HairMaterialsAreTheStyleWordAndColourPlusOne) {
    // The null in slot 5 marks the male style that has no word of its own. It has to be tested
    // before the number is appended, because adding a string to a null pointer is undefined.
    const char* const male[6] = {"MaleHairParted",  "MaleHairSpiked", "MaleHairShort",
                                 "MaleHairBalding", "MaleHairAfro",   nullptr};
    const char* const female[6] = {"FemaleHairPony",     "FemaleHairBun",   "FemaleHairShort",
                                   "FemaleHairStraight", "FemaleHairPony2", "FemaleHairWavy"};
    for (int style = 0; style < 6; ++style)
        for (int colour = 0; colour < 10; ++colour) {
            const std::string number = std::to_string(colour + 1);
            // Male style 5 gives "HairSh" for every colour from 0 to 9, with no number after it,
            // although its mesh name is empty.
            EXPECT_EQ(Tables::HairMaterial(true, style, colour), male[style] ? male[style] + number : "HairSh")
                << style << "/" << colour;
            EXPECT_EQ(Tables::HairMaterial(false, style, colour), female[style] + number) << style << "/" << colour;
        }
    // The default male look.
    EXPECT_EQ(Tables::HairMaterial(true, 0, 4), "MaleHairParted5");
    // The digit 2 belongs to the style word: "FemaleHairPony2" followed by colour 9 + 1 = 10 gives
    // "FemaleHairPony210".
    EXPECT_EQ(Tables::HairMaterial(false, 4, 9), "FemaleHairPony210");
    // A colour outside 0 to 9 gives an empty name even when the style is valid.
    EXPECT_EQ(Tables::HairMaterial(true, 0, 10), "");
    EXPECT_EQ(Tables::HairMaterial(true, 0, -1), "");
    EXPECT_EQ(Tables::HairMaterial(false, 6, 0), "");
}

TEST(AvatarAttachmentTablesTest, BeardsByStyleAndColour) {
    const char* const meshes[5] = {"FullBeard.mesh", "Goatee.mesh", "Mustache.mesh", "SoulPatch.mesh",
                                   "MustacheSoulPatch.mesh"};
    // The material words are not the mesh names with a suffix: "FullBeard.mesh" goes with
    // "BeardColor", and the last style gains an "And". Both arrays must keep the same style order.
    const char* const words[5] = {"BeardColor", "GoateeColor", "MustacheColor", "SoulPatchColor",
                                  "MustacheAndSoulPatchColor"};
    for (int style = 0; style < 5; ++style) {
        EXPECT_EQ(Tables::BeardMesh(style), meshes[style]);
        for (int colour = 0; colour < 10; ++colour)
            EXPECT_EQ(Tables::BeardMaterial(style, colour), words[style] + std::to_string(colour + 1));
    }
    // Style 5 (the default male look's) and -1 are no beard.
    EXPECT_EQ(Tables::BeardMesh(5), "");
    EXPECT_EQ(Tables::BeardMesh(-1), "");
    EXPECT_EQ(Tables::BeardMaterial(5, 0), "");
    EXPECT_EQ(Tables::BeardMaterial(0, 10), "");
}

TEST(AvatarAttachmentTablesTest, GlassesBySexStyleAndColour) {
    const char* const meshes[2][3] = {{"M_GlassesC.mesh", "M_GlassesB.mesh", "M_GlassesA.mesh"},
                                      {"Fem_Glasses_2.mesh", "Fem_Glasses_1.mesh", "Fem_Glasses_3.mesh"}};
    // Each row holds two colours per style, brown before black, so the index is 2 * style +
    // colour: style 2 in black is 2 * 2 + 1 = 5. The female meshes are numbered while their
    // materials are lettered, with 2 paired with B, 1 with A and 3 with C.
    const char* const materials[2][6] = {{"MaleGlassesCBrown", "MaleGlassesCBlack", "MaleGlassesBBrown",
                                          "MaleGlassesBBlack", "MaleGlassesABrown", "MaleGlassesABlack"},
                                         {"FemaleGlassesBBrown", "FemaleGlassesBBlack", "FemaleGlassesABrown",
                                          "FemaleGlassesABlack", "FemaleGlassesCBrown", "FemaleGlassesCBlack"}};
    for (int female = 0; female < 2; ++female)
        for (int style = 0; style < 3; ++style) {
            EXPECT_EQ(Tables::GlassesMesh(female == 0, style), meshes[female][style]);
            for (int colour = 0; colour < 2; ++colour)
                EXPECT_EQ(Tables::GlassesMaterial(female == 0, style, colour), materials[female][2 * style + colour]);
        }
    EXPECT_EQ(Tables::GlassesMesh(false, 0), "Fem_Glasses_2.mesh");
    EXPECT_EQ(Tables::GlassesMaterial(false, 0, 1), "FemaleGlassesBBlack");
    EXPECT_EQ(Tables::GlassesMesh(true, -1), "");
    EXPECT_EQ(Tables::GlassesMesh(true, 3), "");
    // Glasses have two colours, 0 and 1, so 2 is refused. Without that check the flat index would
    // run on into the next style's brown.
    EXPECT_EQ(Tables::GlassesMaterial(true, 0, 2), "");
}

TEST(AvatarAttachmentTablesTest, AttachmentPoseNamesStartWithTheArmsThenFollowTheBody) {
    EXPECT_EQ(Tables::AttachmentPoseName(0), "ARMS_Large");
    EXPECT_EQ(Tables::AttachmentPoseName(1), "ARMS_Small");
    EXPECT_EQ(Tables::AttachmentPoseName(2), "Belly_Large");
    EXPECT_EQ(Tables::AttachmentPoseName(10), "Eyes_Large");
    EXPECT_EQ(Tables::AttachmentPoseName(42), "Eyebrows_Raised_OutSide");
    EXPECT_EQ(Tables::AttachmentPoseName(58), "Mouth_Closed");
    EXPECT_EQ(Tables::AttachmentPoseName(59), "Mouth_Grin");
    // The valid indexes are 0 to 59, so 60 is the first without a pose name.
    EXPECT_EQ(Tables::AttachmentPoseName(60), "");
    EXPECT_EQ(Tables::AttachmentPoseName(-1), "");
}

TEST(AvatarAttachmentTablesTest, EveryPresetHasHairFromTheTables) {
    for (int preset = 0; preset < 7; ++preset) {
        // Only the presence of a name is checked for presets 0 to 6, so changing a preset's hair
        // does not break this test, but leaving it without any does.
        EXPECT_FALSE(Tables::PresetHairMesh(preset).empty()) << preset;
        EXPECT_FALSE(Tables::PresetHairMaterial(preset).empty()) << preset;
    }
    EXPECT_EQ(Tables::PresetHairMesh(-1), "");
    EXPECT_EQ(Tables::PresetHairMaterial(7), "");
}

} // namespace
