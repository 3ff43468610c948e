/*
 * Turns the numbers that describe an avatar's hair, beard and glasses into mesh and material names
 * by array lookup. Numbers are checked with InRange before an array is read, and one outside its
 * range gives an empty string. Where the sexes differ, one array holds the male entries first and
 * the female ones after them, and the functions add the offset. Nothing is kept between calls, so
 * their order does not matter.
 */
#include "avatar/AvatarAttachmentTables.h"

#include "avatar/Casino3DCharacterTables.h"
#include "avatar/SkinComposerTables.h"

namespace {

// Index 6 x female + style.
const char* const kHairMeshNames[12] = {
    "M_Hair_PartedA.mesh",      "M_Hair_PartedB.mesh",     "M_Hair_Default.mesh",
    "M_Hair_Balding.mesh",      "M_Hair_Afro.mesh",        "",
    "Fem_Hair_Ponytail.mesh",   "Fem_Hair_Bun.mesh",       "Fem_Hair_Short.mesh",
    "Fem_Hair_Wavy_Short.mesh", "Fem_Hair_PonytailB.mesh", "Fem_Hair_Wavy_Long.mesh",
};

// Index 6 x female + style; the colour number follows.
const char* const kHairMaterialWords[12] = {
    "MaleHairParted", "MaleHairSpiked", "MaleHairShort",   "MaleHairBalding",    "MaleHairAfro",    "HairSh",
    "FemaleHairPony", "FemaleHairBun",  "FemaleHairShort", "FemaleHairStraight", "FemaleHairPony2", "FemaleHairWavy",
};

// Beards have no female half, so the style is the index itself. kBeardMaterialWords keeps the same
// order: a style moved in one must move in the other, or a beard gets another one's material.
const char* const kBeardMeshNames[5] = {
    "FullBeard.mesh", "Goatee.mesh", "Mustache.mesh", "SoulPatch.mesh", "MustacheSoulPatch.mesh",
};

const char* const kBeardMaterialWords[5] = {
    "BeardColor", "GoateeColor", "MustacheColor", "SoulPatchColor", "MustacheAndSoulPatchColor",
};

// Index 3 x female + style.
const char* const kGlassesMeshNames[6] = {
    "M_GlassesC.mesh",    "M_GlassesB.mesh",    "M_GlassesA.mesh",
    "Fem_Glasses_2.mesh", "Fem_Glasses_1.mesh", "Fem_Glasses_3.mesh",
};

// Index 6 x female + 2 x style + colour (0 brown, 1 black).
const char* const kGlassesMaterialNames[12] = {
    "MaleGlassesCBrown",   "MaleGlassesCBlack",   "MaleGlassesBBrown",   "MaleGlassesBBlack",
    "MaleGlassesABrown",   "MaleGlassesABlack",   "FemaleGlassesBBrown", "FemaleGlassesBBlack",
    "FemaleGlassesABrown", "FemaleGlassesABlack", "FemaleGlassesCBrown", "FemaleGlassesCBlack",
};

// The staff's hair, by SkinComposer's preset order: mesh and material.
const char* const kPresetHair[SkinPresetCount][2] = {
    {"M_Hair_PartedA.mesh", "MaleHairParted1"},    {"M_Hair_Default.mesh", "MaleHairShort2"},
    {"Fem_Hair_Bun.mesh", "FemaleHairBun3"},       {"M_Hair_PartedB.mesh", "MaleHairSpiked1"},
    {"Fem_Hair_Ponytail.mesh", "FemaleHairPony5"}, {"M_Hair_Afro.mesh", "MaleHairAfro1"},
    {"M_Hair_Balding.mesh", "MaleHairBalding3"},
};

// The numbers are signed, so the lower bound is needed too: a preset index of -1 must not reach an
// array.
bool InRange(int32_t value, int32_t count) {
    return value >= 0 && value < count;
}

} // namespace

std::string AvatarAttachmentTables::HairMesh(bool male, int32_t style) {
    if (!InRange(style, HairStyleCount)) return std::string();
    return kHairMeshNames[(male ? 0 : 6) + style];
}

std::string AvatarAttachmentTables::HairMaterial(bool male, int32_t style, int32_t colour) {
    if (!InRange(style, HairStyleCount) || !InRange(colour, HairColourCount)) return std::string();
    // Tested after the ranges, so a colour out of range gives an empty string even for this style.
    // Female style 5 goes on to the line below and gets FemaleHairWavy1 to FemaleHairWavy10.
    if (male && style == ShavedHairStyle) return "HairSh";
    return kHairMaterialWords[(male ? 0 : 6) + style] + std::to_string(colour + 1);
}

std::string AvatarAttachmentTables::BeardMesh(int32_t style) {
    return InRange(style, BeardStyleCount) ? kBeardMeshNames[style] : std::string();
}

std::string AvatarAttachmentTables::BeardMaterial(int32_t style, int32_t colour) {
    if (!InRange(style, BeardStyleCount) || !InRange(colour, BeardColourCount)) return std::string();
    return kBeardMaterialWords[style] + std::to_string(colour + 1);
}

std::string AvatarAttachmentTables::GlassesMesh(bool male, int32_t style) {
    return InRange(style, GlassesStyleCount) ? kGlassesMeshNames[(male ? 0 : 3) + style] : std::string();
}

std::string AvatarAttachmentTables::GlassesMaterial(bool male, int32_t style, int32_t colour) {
    if (!InRange(style, GlassesStyleCount) || !InRange(colour, GlassesColourCount)) return std::string();
    // Each style takes two neighbouring entries, one per colour. Female style 1 in colour 1 reads
    // 6 + 2 + 1 = 9, FemaleGlassesABlack, which goes with mesh entry 3 + 1 = 4,
    // Fem_Glasses_1.mesh.
    return kGlassesMaterialNames[(male ? 0 : 6) + 2 * style + colour];
}

std::string AvatarAttachmentTables::AttachmentPoseName(int slot) {
    if (slot == 0) return "ARMS_Large";
    if (slot == 1) return "ARMS_Small";
    if (!InRange(slot, AttachmentPoseCount)) return std::string();
    // The slot is not shifted by the two fixed names above: slot 2 reads entry 2 of PoseSlotNames,
    // and entries 0 and 1 are not used here.
    return PoseSlotNames[slot];
}

std::string AvatarAttachmentTables::PresetHairMesh(int presetIndex) {
    return InRange(presetIndex, SkinPresetCount) ? kPresetHair[presetIndex][0] : std::string();
}

std::string AvatarAttachmentTables::PresetHairMaterial(int presetIndex) {
    return InRange(presetIndex, SkinPresetCount) ? kPresetHair[presetIndex][1] : std::string();
}
