/*
 * Sets up a character with a default look, derives resource names from its identity, and brings
 * stored look values back into the ranges the avatar tables can be indexed with. The constructor
 * first gives the look fields a base value and then lays the male default over it.
 * RepairLookValues belongs after look values have been filled in from elsewhere and before they
 * are used as indexes. Scene objects are reached only through one teardown hook, which the
 * destructor calls.
 */
#include "avatar/Casino3DCharacter.h"

#include "avatar/Casino3DCharacterTables.h"
#include "engine/VarnixRandom.h"
#include "platform/Log.h"

#include <cmath>
#include <utility>

namespace {

// The range a look value must lie in to index the avatar's tables, and what replaces it.
struct LookRange {
    const char* name;
    // A pointer to member, so a single loop can check and rewrite a different field for each row.
    int32_t Casino3DCharacter::*field;
    // Both bounds are inclusive.
    int32_t low;
    int32_t high;
    int32_t maleDefault;
    int32_t femaleDefault;
};

// The replacements agree with the default looks below. Only BeardColour differs by sex: 4 for a
// man, 0 for a woman. BeautyMark also admits -1, meaning none.
const LookRange kLookRanges[] = {
    {"SkinTone", &Casino3DCharacter::SkinTone, 0, 5, 0, 0},
    {"HairColour", &Casino3DCharacter::HairColour, 0, 9, 4, 4},
    {"GlassesColour", &Casino3DCharacter::GlassesColour, 0, 1, 0, 0},
    {"BeardColour", &Casino3DCharacter::BeardColour, 0, 9, 4, 0},
    {"BrowSize", &Casino3DCharacter::BrowSize, 0, 2, 1, 1},
    {"BrowColour", &Casino3DCharacter::BrowColour, 0, 9, 4, 4},
    {"EyeColour", &Casino3DCharacter::EyeColour, 0, 4, 0, 0},
    {"LipColour", &Casino3DCharacter::LipColour, 0, 5, 0, 0},
    {"BlushColour", &Casino3DCharacter::BlushColour, 0, 4, 0, 0},
    {"BlushStrength", &Casino3DCharacter::BlushStrength, 0, 4, 0, 0},
    {"ShadowColour", &Casino3DCharacter::ShadowColour, 0, 9, 0, 0},
    {"ShadowStrength", &Casino3DCharacter::ShadowStrength, 0, 4, 0, 0},
    {"LinerStyle", &Casino3DCharacter::LinerStyle, 0, 2, 0, 0},
    {"BeautyMark", &Casino3DCharacter::BeautyMark, -1, 11, -1, -1},
};

// Item ids of the wardrobe start here; below it hair and glasses styles index built-in tables.
constexpr int32_t kFirstCatalogueId = 256;
// Built-in hair styles are therefore 0..5 and built-in glasses 0..2.
constexpr int32_t kBuiltInHairStyles = 6;
constexpr int32_t kBuiltInGlassesStyles = 3;
constexpr float kMinScale = 0.1f;
constexpr float kMaxScale = 10.0f;

// Only writes the log line; the caller changes the field and counts the repair.
void LogRepair(const Casino3DCharacter& c, const char* what, const std::string& was, const std::string& now) {
    Platform::LogLine("Casino3DCharacter: " + std::string(what) + " " + was + " of \"" + c.PlayerName + "\" (" +
                      std::to_string(c.CharacterId) + ") is out of range; using " + now);
}

} // namespace

// IdentityName copies the name before PlayerName moves from it. Members initialise in declaration
// order, so IdentityName must stay declared ahead of PlayerName or it would receive an emptied
// string.
Casino3DCharacter::Casino3DCharacter(std::string name, int32_t characterId, Ogre::SceneManager* sceneManager,
                                     bool highDetail, bool forceLoad, bool whiteNameTag)
    : SceneManager(sceneManager), IdentityName(name), PlayerName(std::move(name)), GuildTagCaption(" "),
      CharacterId(characterId), GuildTagNumber(-1), HighDetail(highDetail), WhiteNameTag(whiteNameTag),
      ForceLoad(forceLoad) {
    // Every look value starts at 0, the ones that can be "none" at -1.
    TopItemId = BottomItemId = ShoesItemId = 0;
    Male = false;
    TopCategory = BottomCategory = SkinTone = ShoesCategory = 0;
    HairColour = HairStyle = GlassesColour = BeardColour = 0;
    BrowSize = BrowColour = EyeColour = LipColour = BlushColour = BlushStrength = 0;
    ShadowColour = ShadowStrength = LinerStyle = SkinVersion = 0;
    // The male look below replaces BeardStyle with 5; the other three stay at -1.
    GlassesStyle = BeardStyle = HatItemId = BeautyMark = -1;

    for (int i = 0; i < PoseSlotCount; ++i) {
        PoseMeshIndices[i] = i;
        PoseNames[i] = PoseSlotNames[i];
    }
    ResetShape();
    // Must follow the assignments above, since it sets only part of the look and would otherwise
    // be overwritten.
    SetDefaultMaleLook();

    // A random fraction of 0.5, for example, gives a speed of 1.25.
    IdleTableSpeed = 1.0f + 0.5f * static_cast<float>(RandomFraction());

    RealWorldBalance = DreamWorldBalance = DefaultBalanceCents;
    PrizeMeterEnabled = true;
    CarriedFlag = true;
    IconIndex = DefaultIconIndex;
    LastShownLevel = 0;
    LastShownPresence = 0;
}

namespace {
// One hook for all characters, null until SetSceneTeardown is called.
Casino3DCharacter::SceneTeardown g_sceneTeardown = nullptr;
} // namespace

void Casino3DCharacter::SetSceneTeardown(SceneTeardown teardown) {
    g_sceneTeardown = teardown;
}

// The scene objects come and go with loading; a character that was never loaded owns none.
Casino3DCharacter::~Casino3DCharacter() {
    // Runs before any member is destroyed, so the hook can still read the whole character, but it
    // must not keep the reference.
    if (g_sceneTeardown) g_sceneTeardown(*this);
}

void Casino3DCharacter::ResetShape() {
    for (float& weight : PoseWeights)
        weight = 0.0f;
    // The neutral face is not all zeros: the closed-mouth pose carries full weight.
    PoseWeights[MouthClosedSlot] = 1.0f;
    Scale = 1.0f;
}

// Leaves make-up, beauty mark and hat as they were, so a character switched from a female look
// keeps those values. The female version resets make-up and beauty mark, but not the hat.
void Casino3DCharacter::SetDefaultMaleLook() {
    ResetShape();
    Male = true;
    TopItemId = 27;
    BottomItemId = 32;
    ShoesItemId = 42;
    TopCategory = 2;
    BottomCategory = 7;
    ShoesCategory = 12;
    SkinTone = 0;
    HairStyle = 0;
    HairColour = 4;
    GlassesStyle = -1;
    GlassesColour = 0;
    BeardStyle = 5; // no beard
    BeardColour = 4;
    BrowSize = 1;
    BrowColour = 4;
    EyeColour = 0;
}

void Casino3DCharacter::SetDefaultFemaleLook() {
    ResetShape();
    Male = false;
    TopItemId = 27;
    BottomItemId = 32;
    ShoesItemId = 42;
    TopCategory = 2;
    BottomCategory = 7;
    ShoesCategory = 12;
    SkinTone = 0;
    HairStyle = 0;
    HairColour = 4;
    GlassesStyle = -1;
    GlassesColour = 0;
    BeardStyle = -1;
    BeardColour = 0;
    BrowSize = 1;
    BrowColour = 4;
    EyeColour = 0;
    LipColour = BlushColour = BlushStrength = ShadowColour = ShadowStrength = LinerStyle = 0;
    BeautyMark = -1;
}

std::string Casino3DCharacter::GetIconImageName() const {
    // An index outside the table gives an empty name instead of reading past it.
    if (IconIndex < 0 || IconIndex >= IconCount) return std::string();
    return AvatarIconImageNames[IconIndex];
}

std::string Casino3DCharacter::EscapeResourceName(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Plain char may be signed; without the cast a byte such as 0xC3 could be negative and c
        // >> 4 would index before kHex. It comes out as "_C3".
        const unsigned char c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            out += ch;
        } else {
            // The underscore is escaped too, as "_5F", so two different names cannot produce the
            // same text.
            out += '_';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

// "Abc" with id 7 gives "Abc7". "Abc1" with id 23 gives "Abc1_23" and "Abc12" with id 3 gives
// "Abc12_3"; without the separator both would be "Abc123".
std::string Casino3DCharacter::GetBaseName() const {
    std::string base = EscapeResourceName(IdentityName);
    // A digit at the end of the name would run into the id; the name part never ends in "_",
    // so the separator can only be read one way.
    if (!base.empty() && base.back() >= '0' && base.back() <= '9') base += '_';
    return base + std::to_string(CharacterId);
}

// Returns how many values were replaced and logged; a second call straight after finds nothing and
// returns 0. Male has to be settled first, because it selects the replacement.
int Casino3DCharacter::RepairLookValues() {
    int repaired = 0;
    for (const LookRange& range : kLookRanges) {
        int32_t& value = this->*range.field;
        if (value >= range.low && value <= range.high) continue;
        const int32_t replacement = Male ? range.maleDefault : range.femaleDefault;
        LogRepair(*this, range.name, std::to_string(value), std::to_string(replacement));
        value = replacement;
        ++repaired;
    }
    // Styles below the catalogue's ids index the built-in hair and glasses tables.
    if (HairStyle < kFirstCatalogueId && (HairStyle < 0 || HairStyle >= kBuiltInHairStyles)) {
        LogRepair(*this, "HairStyle", std::to_string(HairStyle), "0");
        HairStyle = 0;
        ++repaired;
    }
    // Here -1 is valid and means no glasses, so 3 becomes -1 rather than 0.
    if (GlassesStyle < kFirstCatalogueId && (GlassesStyle < -1 || GlassesStyle >= kBuiltInGlassesStyles)) {
        LogRepair(*this, "GlassesStyle", std::to_string(GlassesStyle), "-1");
        GlassesStyle = -1;
        ++repaired;
    }
    // Tested before the range, otherwise 0 would fall below 0.1 and be logged and counted as a
    // repair.
    if (Scale == 0.0f) {
        Scale = 1.0f; // a record made without a look stores no shape at all
    } else if (!std::isfinite(Scale) || Scale < kMinScale || Scale > kMaxScale) {
        // The isfinite test is needed for NaN, which compares false against both bounds and would
        // slip through.
        LogRepair(*this, "Scale", std::to_string(Scale), "1");
        Scale = 1.0f;
        ++repaired;
    }
    for (int i = 0; i < PoseSlotCount; ++i) {
        // Only NaN and infinities are replaced; a finite weight of any size is kept.
        if (std::isfinite(PoseWeights[i])) continue;
        // The same neutral values as ResetShape.
        const float replacement = i == MouthClosedSlot ? 1.0f : 0.0f;
        LogRepair(*this, ("pose weight " + std::to_string(i)).c_str(), "(not a number)", std::to_string(replacement));
        PoseWeights[i] = replacement;
        ++repaired;
    }
    return repaired;
}
