#pragma once
// One player's avatar: the look (body shape, sex, skin, garments, hair, hat, glasses, beard,
// make-up and garment colours), the identity, and a few player values that the player roster
// copies into the character and back. When it is loaded into a scene it also owns the scene
// objects that show it as an animated 3D figure; until then (and for a character made without a
// scene manager, as the cashier and the seat frames' portraits make them) it only carries the
// look and the identity.
//
// The fields keep the names the rest of the game uses for them; the roster, the seat frames and
// the avatar's scene, skin and animation code read and write them directly.
#include "avatar/QueuedAnimation.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace Ogre {
class AnimationState;
class Entity;
class Image;
class Mesh;
class MovableText;
class SceneManager;
class SceneNode;
class VertexPoseKeyFrame;
} // namespace Ogre

class Casino3DCharacter {
public:
    static constexpr int PoseSlotCount = 60;
    static constexpr int MouthClosedSlot = 58; // "Mouth_Closed", weight 1 in every default look
    static constexpr int ChannelCount = 3;
    static constexpr int IconCount = 20;
    static constexpr int ColourLayerCount = 3;
    static constexpr int64_t DefaultBalanceCents = 500000;
    static constexpr int32_t DefaultIconIndex = 5;

    // Every look value 0 except the ones without a choice (-1), then the default male look.
    // The scene manager may be null: such a character carries look and identity only.
    Casino3DCharacter(std::string name, int32_t characterId, Ogre::SceneManager* sceneManager, bool highDetail,
                      bool forceLoad, bool whiteNameTag);
    virtual ~Casino3DCharacter();
    Casino3DCharacter(const Casino3DCharacter&) = delete;
    Casino3DCharacter& operator=(const Casino3DCharacter&) = delete;

    // Overwrite the look with a default. Neither touches identity, carried values, HatItemId,
    // SkinVersion or the garment colours.
    void SetDefaultMaleLook();
    void SetDefaultFemaleLook();

    // "Icons/Male1.png" .. "Icons/Female10.png" for IconIndex 0..19, else "".
    std::string GetIconImageName() const;

    // The prefix of every scene object, material, mesh clone and texture of the character: the
    // identity name made safe for resource names (EscapeResourceName), then CharacterId in
    // decimal; a "_" goes between them when the name part ends in a digit, so "Bob1" with id 2
    // ("Bob1_2") and "Bob" with id 12 ("Bob12") never share a prefix. "Temp" with 0 is "Temp0".
    std::string GetBaseName() const;

    // Text made fit for resource and scene-object names: letters and digits stay, every other
    // byte becomes "_" and two upper-case hexadecimal digits ("Ann Lee" -> "Ann_20Lee"). Two
    // different texts never give the same result, and the result never ends in "_".
    static std::string EscapeResourceName(const std::string& text);

    // The look values index the avatar's tables (hair, beard and glasses meshes and materials,
    // skin, eye, brow and make-up images). Values that came from a record and lie outside their
    // range are put back to the default look's value, each one logged; returns how many were.
    // Item ids (garments, hats, catalogue hair and glasses) are looked up, not indexed, and any
    // value of them is kept; so is IconIndex, whose picture name is empty when out of range.
    int RepairLookValues();

    // --- pose data ---------------------------------------------------------------------------
    int32_t PoseMeshIndices[PoseSlotCount] = {};
    std::string PoseNames[PoseSlotCount];

    // --- animation and scene state -----------------------------------------------------------
    Ogre::AnimationState* PoseAnimationState = nullptr;
    Ogre::VertexPoseKeyFrame* PoseKeyFrame = nullptr;
    Ogre::AnimationState* ChannelStates[ChannelCount] = {};
    std::string ChannelAnimationNames[ChannelCount];
    Ogre::SceneNode* SceneNode = nullptr;
    std::shared_ptr<Ogre::Mesh> BodyMesh; // the character's own clone of its body mesh
    Ogre::Entity* BodyEntity = nullptr;
    Ogre::SceneManager* SceneManager = nullptr;
    bool Loaded = false;
    std::string SkinTextureName;

    // --- identity ----------------------------------------------------------------------------
    std::string IdentityName; // with CharacterId, names every scene object; the registry matches it
    std::string PlayerName;   // shown by the name tag
    std::string GuildTagCaption;
    int32_t CharacterId = 0; // the player id; the registry's key
    int32_t GuildTagNumber = -1;
    std::deque<QueuedAnimation> ChannelQueues[ChannelCount];

    // --- the look (one to one with the player record) ----------------------------------------
    float PoseWeights[PoseSlotCount] = {};
    float Scale = 1.0f;
    int32_t TopItemId = 0;
    int32_t BottomItemId = 0; // a dress counts as bottoms
    int32_t ShoesItemId = 0;
    bool Male = true;
    int32_t TopCategory = 0;
    int32_t BottomCategory = 0;
    int32_t SkinTone = 0; // 0..5
    int32_t ShoesCategory = 0;
    int32_t HairColour = 0;     // 0..9
    int32_t HairStyle = 0;      // 0..5, or a hair item id from 256 on
    int32_t GlassesStyle = -1;  // 0..2, -1 none, or a glasses item id from 256 on
    int32_t GlassesColour = 0;  // 0 brown, 1 black
    int32_t BeardStyle = -1;    // 0..4; anything else is no beard
    int32_t BeardColour = 0;    // 0..9
    int32_t HatItemId = -1;     // a hat item id; below 255 no hat
    int32_t BrowSize = 0;       // 0..2
    int32_t BrowColour = 0;     // 0..9
    int32_t EyeColour = 0;      // 0..4
    int32_t LipColour = 0;      // 0 none, 1..5
    int32_t BlushColour = 0;    // 0..4
    int32_t BlushStrength = 0;  // 0 none, 1..4
    int32_t ShadowColour = 0;   // 0..9
    int32_t ShadowStrength = 0; // 0 none, 1..4
    int32_t LinerStyle = 0;     // 0 none, 1 or 2
    int32_t BeautyMark = -1;    // position 0..11 (females only), -1 none
    int32_t SkinVersion = 0;    // version of the look's skin texture

    // --- player values carried for the roster (the character never reads them) ---------------
    int64_t RealWorldBalance = DefaultBalanceCents;
    int64_t DreamWorldBalance = DefaultBalanceCents;
    int32_t VipPoints = 0;
    // The avatar block of the player record: its first two values are the record's 64-bit
    // avatar value (low word first), the other two are not stored.
    int32_t AvatarBlockValues[4] = {};
    int32_t WagerMeter = 0;
    bool PrizeMeterEnabled = true;
    int32_t CarriedValues[2] = {}; // [0] the prize-vault dice rolls
    bool CarriedFlag = true;

    // --- picture and garment colours ---------------------------------------------------------
    bool ShowIconOnly = false; // stands for a picture: Load and Update do nothing unless ForceLoad
    int32_t IconIndex = DefaultIconIndex;
    uint32_t TopColours[ColourLayerCount] = {}; // packed 0xRRGGBBAA per layer of the top
    uint32_t BottomColours[ColourLayerCount] = {};
    uint32_t ShoesColours[ColourLayerCount] = {};
    int32_t TrailingValues[5] = {};

    // --- remaining state ---------------------------------------------------------------------
    std::string BodyMeshName;
    Ogre::MovableText* NameTag = nullptr;
    bool NameTagVisible = false;
    Ogre::MovableText* GuildTag = nullptr;
    bool GuildTagVisible = false;
    float IdleTableSpeed = 1.0f; // rate of the idle animation, 1.0 .. 1.5, different per character
    bool ChannelReverse[ChannelCount] = {};
    bool ChannelHoldAtEnd[ChannelCount] = {};
    bool HighDetail = false;
    Ogre::Image* SkinImage = nullptr; // the composed 1024 x 1024 skin; owned by the skin code
    float AnimationTimeAccumulator = 0.0f;
    bool WhiteNameTag = false;
    bool SkinReady = false;
    bool ForceLoad = false;
    int32_t LastShownLevel = 0;
    uint8_t LastShownPresence = 0;

private:
    // Pose weights all 0 except the closed mouth, scale 1.
    void ResetShape();
};
