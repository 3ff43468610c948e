#pragma once
// The built-in head attachments of an avatar: hair styles, beards and glasses, each a mesh hung
// on the bone "Head" with a material chosen by the attachment's colour, and the preset players'
// fixed hair. The wardrobe's own hair, hats and glasses name their meshes and materials in their
// catalogue items instead.
#include <cstdint>
#include <string>

class AvatarAttachmentTables {
public:
    static constexpr int HairStyleCount = 6;
    static constexpr int HairColourCount = 10;
    static constexpr int BeardStyleCount = 5;
    static constexpr int BeardColourCount = 10;
    static constexpr int GlassesStyleCount = 3;
    static constexpr int GlassesColourCount = 2;
    static constexpr int AttachmentPoseCount = 60;
    // The male hair style that has no mesh (a shaved head, painted into the skin).
    static constexpr int32_t ShavedHairStyle = 5;

    // "" for a style without a mesh (the shaved male head) or out of range.
    static std::string HairMesh(bool male, int32_t style);
    // The style's word followed by colour + 1 ("MaleHairParted5"); the shaved male style's
    // material is "HairSh" whatever the colour. "" out of range.
    static std::string HairMaterial(bool male, int32_t style, int32_t colour);
    static std::string BeardMesh(int32_t style);
    static std::string BeardMaterial(int32_t style, int32_t colour);
    static std::string GlassesMesh(bool male, int32_t style);
    static std::string GlassesMaterial(bool male, int32_t style, int32_t colour);

    // The pose names looked up in beard and glasses meshes, slot by slot: "ARMS_Large",
    // "ARMS_Small", then the body's slot names of slots 2..59. "" out of range.
    static std::string AttachmentPoseName(int slot);

    // A preset player's fixed hair (index of SkinComposer's presets); "" for -1.
    static std::string PresetHairMesh(int presetIndex);
    static std::string PresetHairMaterial(int presetIndex);
};
