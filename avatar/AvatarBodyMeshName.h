#pragma once
// Which body mesh file an avatar wears. The body is one skinned mesh per combination of sex,
// garment shapes and shoes: "M_" or "F_", a word for the bottoms, one for the top and one for
// the shoes, then ".mesh" for a high-detail character or "LOD.mesh" otherwise. The garments'
// colours are in the skin texture, not in the mesh. When the resources lack that file the shoes
// word "Shoe" is dropped, and failing that the plain trousers-and-T-shirt body is used, which
// every installation has. The preset players (the casino's staff) wear fixed bodies.
#include <cstdint>
#include <functional>
#include <string>

class Casino3DCharacter;

class AvatarBodyMeshName {
public:
    static constexpr const char* MaleFallback = "M_PantsTShirtLOD.mesh";
    static constexpr const char* FemaleFallback = "F_PantsTShirtLOD.mesh";

    // Asked whether the resources hold a file of that name (it may rewrite the name it is given).
    using ExistsFunction = std::function<bool(std::string& name)>;

    static const char* BottomWord(int32_t bottomCategory);
    static const char* TopWord(int32_t topCategory);
    static const char* ShoesWord(int32_t shoesCategory);

    // The name the look asks for, before any fallback. A dress (bottoms 14 or 16) always goes
    // with the tight top.
    static std::string Compose(bool male, int32_t bottomCategory, int32_t topCategory, int32_t shoesCategory,
                               bool highDetail);

    // The fixed body of a preset player (index of SkinComposer's presets), "" for -1.
    static std::string PresetBodyMesh(int presetIndex);
    // Whether a preset player is a woman (her hair and body are female).
    static bool PresetIsMale(int presetIndex);

    // The body mesh for the character: its preset's, else the composed name when it exists, the
    // name without its first "Shoe" when that exists, else the fallback of its sex (not asked).
    static std::string Choose(const Casino3DCharacter& character, const ExistsFunction& exists);
};
