/*
 * Picks the body mesh name for a character. Choose first looks for a matching preset and takes its
 * fixed mesh; otherwise Compose joins a sex prefix, the words for bottom, top and shoes, and a
 * detail suffix, and the caller's exists function is asked about the result. If that name is not
 * found, it is tried again without the plain shoe word, and after that a fallback for the sex is
 * returned.
 */
#include "avatar/AvatarBodyMeshName.h"

#include "avatar/Casino3DCharacter.h"
#include "avatar/SkinComposer.h"
#include "avatar/SkinComposerTables.h"

// Several categories may share a word. A number without its own case, such as 12, becomes Pants,
// so a name can be composed from whatever number comes in.
const char* AvatarBodyMeshName::BottomWord(int32_t bottomCategory) {
    switch (bottomCategory) {
    case 7:
    case 8:
        return "Pants";
    case 9:
        return "Shorts";
    case 10:
        return "Capris";
    case 11:
        return "Skirt";
    case 13:
    case 14:
        return "CasualDress";
    case 15:
    case 16:
        return "Dress";
    case 17:
        return "MidriffSkirt";
    case 18:
        return "MiniSkirt";
    case 19:
        return "PantsFlared";
    case 20:
        return "PantsSuit";
    case 21:
        return "TightBottom";
    case 22:
        return "WindShorts";
    default:
        return "Pants";
    }
}

const char* AvatarBodyMeshName::TopWord(int32_t topCategory) {
    switch (topCategory) {
    case 0:
        return "Polo";
    case 1:
        return "LongSleeve";
    case 2:
        return "TShirt";
    case 3:
        return "Sweater";
    case 4:
        return "Suit";
    case 5:
        return "TightTop";
    case 6:
        return "Vest";
    case 23:
        return "Camasol";
    case 24:
        return "Hoody";
    case 25:
        return "LooseSleeve";
    default:
        return "TShirt";
    }
}

const char* AvatarBodyMeshName::ShoesWord(int32_t shoesCategory) {
    switch (shoesCategory) {
    case 26:
        return "CowboyBoot";
    case 27:
        return "HighHeel";
    case 28:
        return "HighHeelBoot";
    case 29:
        return "Sandal";
    default:
        return "Shoe";
    }
}

std::string AvatarBodyMeshName::Compose(bool male, int32_t bottomCategory, int32_t topCategory, int32_t shoesCategory,
                                        bool highDetail) {
    // These two share their bottom words with 13 and 15 but ignore the top category. For a female
    // in high detail with top 0 and shoes 27, category 16 gives F_DressTightTopHighHeel.mesh and
    // 15 gives F_DressPoloHighHeel.mesh.
    const bool dress = bottomCategory == 14 || bottomCategory == 16;
    std::string name = male ? "M_" : "F_";
    name += BottomWord(bottomCategory);
    name += dress ? "TightTop" : TopWord(topCategory);
    name += ShoesWord(shoesCategory);
    name += highDetail ? ".mesh" : "LOD.mesh";
    return name;
}

namespace {
// The staff's bodies, by SkinComposer's preset order.
struct PresetBody {
    const char* mesh;
    bool male;
};
// Each preset needs its row here: a missing one would leave a null mesh, from which PresetBodyMesh
// cannot build a string.
const PresetBody kPresetBodies[SkinPresetCount] = {
    {"Preset_CasinoHost.mesh", true}, {"Preset_Dealer.mesh", true},    {"Preset_Cashier.mesh", false},
    {"Preset_Bartender.mesh", true},  {"Preset_Waitress.mesh", false}, {"Preset_Doorman.mesh", true},
    {"Preset_PitBoss.mesh", true},
};
} // namespace

std::string AvatarBodyMeshName::PresetBodyMesh(int presetIndex) {
    if (presetIndex < 0 || presetIndex >= SkinPresetCount) return std::string();
    return kPresetBodies[presetIndex].mesh;
}

bool AvatarBodyMeshName::PresetIsMale(int presetIndex) {
    if (presetIndex < 0 || presetIndex >= SkinPresetCount) return true;
    return kPresetBodies[presetIndex].male;
}

std::string AvatarBodyMeshName::Choose(const Casino3DCharacter& character, const ExistsFunction& exists) {
    const int preset = SkinComposer::FindPresetForCharacter(character);
    if (preset >= 0) return PresetBodyMesh(preset);

    std::string name = Compose(character.Male, character.BottomCategory, character.TopCategory, character.ShoesCategory,
                               character.HighDetail);
    std::string probe = name; // the check may rewrite its argument; the name itself stays
    if (exists(probe)) return name;
    const size_t shoe = name.find("Shoe");
    // M_PantsTShirtShoeLOD.mesh becomes M_PantsTShirtLOD.mesh. No bottom or top word contains
    // Shoe, so the first match is the shoe part. Names with boots, heels or sandals have no match
    // and are asked about again unchanged.
    if (shoe != std::string::npos) name.erase(shoe, 4);
    probe = name;
    if (exists(probe)) return name;
    // The fallback is returned without asking exists, and depends on neither clothes nor detail
    // level.
    return character.Male ? MaleFallback : FemaleFallback;
}
