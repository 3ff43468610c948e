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

    // --- the 3D scene ------------------------------------------------------------------------
    // These operations build the character into its scene manager and take it down again. Their
    // bodies use OGRE and live in avatar/ogre/ (Casino3DCharacterMesh.cpp, ...Scene.cpp,
    // ...Attachments.cpp, ...NameTags.cpp, ...Skin.cpp), so only the OGRE-backed build links
    // them. Code that must not link OGRE (the registry, the texture worker, the destructor) reaches
    // them through the hooks that InstallSceneHooks registers. All of them run on the render thread.

    // Registers the scene side with the code that cannot call it directly: the character
    // registry's unload / load / stop hooks, the skin preparation's readiness hook and the
    // destructor's teardown. Safe to call more than once; Load calls it.
    static void InstallSceneHooks();

    // Body mesh and pose morphs.
    // The body mesh file for the look: a preset player's own, else "M_" or "F_" + the bottom,
    // top and shoes words + ".mesh" (HighDetail) or "LOD.mesh"; when the resources lack it, the
    // same without the first "Shoe"; failing that "M_PantsTShirtLOD.mesh" / "F_PantsTShirtLOD.mesh".
    std::string GetBodyMeshName() const;
    // True when group "General" indexes exactly that name; the name then becomes the archive's
    // name + "/" + the name. Throws Ogre::ItemIdentityException without the group "General".
    static bool ResourceExists(std::string& name);
    // Removes the clone of an earlier load, loads BodyMeshName (with "16BIT/" in 16-bit mode)
    // with shadowed buffers, clones it as BodyMeshName + GetBaseName() into BodyMesh and, unless
    // in 16-bit mode, sets up its pose animation.
    void LoadBodyMesh();
    // Gives BodyMesh its "manual" animation (one pose keyframe, a reference per pose the mesh
    // has) and fills PoseMeshIndices for slots 2..59; slots 0 and 1 stay on mesh poses 0 and 1.
    void SetupPoseAnimation();
    // Position of the first pose of exactly that name in the mesh's pose list, -1 for none.
    static int32_t FindPoseIndex(const std::shared_ptr<Ogre::Mesh>& mesh, const std::string& name);
    // Loads a beard or glasses mesh (shared, not cloned) and gives it a "manual" animation with a
    // reference of influence 0 per face pose it has.
    static void PrepareAttachmentMesh(const std::string& meshName);
    // Writes PoseWeights into the body's keyframe and the beard's and glasses' keyframes.
    void ApplyPoseWeights();

    // Scene assembly.
    // Builds the character: body mesh, entity, skin, node, name tags (with nameTags), hair or
    // hat, beauty mark (women), beard, glasses, decal, pose weights. Unloads first when loaded;
    // does nothing for an icon-only character without ForceLoad or without a scene manager. The
    // body stays hidden until the skin texture is ready.
    void Load(bool nameTags);
    // Stops the channels, deletes the name tags, destroys the entities, the node, the body
    // material and the skin texture. Safe in any state; always frees SkinImage.
    void Unload();
    void CreateBodyEntity(); // base + "Entity", "manual" pose state, cumulative blending, material
    void CreateSceneNode();  // base + "SceneNode" under the root node, scaled by Scale
    // Puts SkinTextureName on texture unit 0 of pass 0 of the body material.
    void ApplySkinTexture();
    // Records the readiness (a cache file for a character that is not high-detail) and shows the
    // body exactly when the skin is ready.
    void SetSkinReady(bool ready);
    // Copies the composed 1024 x 1024 SkinImage into the texture SkinTextureName.
    void UploadSkinImage();
    // Texture of the pass using texture coordinate set 2; "" removes the pass.
    void SetTopDecal(const std::string& textureName);
    // Stores BeautyMark; -1 removes the coordinate-set-1 pass, 0..11 sets its texture.
    void SetBeautyMark(int32_t index);

    // Skin texture (the OGRE side of the skin preparation).
    // High detail: the texture GetBaseName() + "DynTex" is made and composed at once; otherwise
    // the cache file, or a request to the texture worker with the body hidden meanwhile.
    void PrepareSkinTexture();
    std::string GetSkinCachePath() const; // the cache file of this id and version when it exists
    void DeleteOldSkinCaches() const;
    // Composes the look into SkinImage on the render thread, uploads it into SkinTextureName (only
    // a texture of the composition's 1024 x 1024 takes it) and sets the skin ready.
    void ComposeSkinTexture();

    // Head attachments on the bone "Head" (base + "HairEnt", "BeardEnt", "GlassesEnt").
    void SetHairStyle(int32_t style);      // 0..5 built in, from 256 on a hair item id
    void SetHairColour(int32_t colour);    // 0..9
    void SetHat(int32_t itemId);           // a hat item id; below 256 or no-hat restores the hair
    void SetBeard(int32_t style);          // 0..4; anything else removes the beard
    void SetBeardColour(int32_t colour);   // 0..9
    void SetGlasses(int32_t style);        // 0..2, an item id from 256 on; -1 or no-glasses: none
    void SetGlassesColour(int32_t colour); // 0 brown, 1 black

    // Name tags (base + "MovableText" and base + "GuildMovableText"), both hidden at first.
    void CreateNameTags();
    // Colour by level (red when away or busy) and caption with "[AFK]" / "[DND]"; only when the
    // roster's level or presence changed since the last time.
    void UpdateNameTag();
    void SetNameTagVisible(bool visible);

    // --- animation channels ------------------------------------------------------------------
    // Three channels (0, 1, 2) play skeletal animations of the body at once; the skeleton adds
    // them up. Each channel has at most one playing animation and a queue of ones that follow it.
    // Channel numbers from 3 up mean channel 2. The bodies are in Casino3DCharacterAnimation.cpp;
    // they reach the engine's animation states through the installed CharacterAnimationDriver, so
    // they link without OGRE (without a driver nothing plays).

    // Starts `name` on the channel, or queues it behind the playing one (`queue`), or replaces the
    // playing one (`interrupt`); a busy channel without either drops the request. Only on a loaded
    // character (one with a scene node). An unknown name throws the engine's exception.
    void PlayAnimation(const std::string& name, bool loop, bool interrupt, bool queue, bool reverse, uint32_t channel,
                       bool holdAtEnd, float startFraction);
    // Stops the channel and empties its queue.
    void StopChannel(uint32_t channel);
    void StopAllChannels();
    // The channel holds an animation (playing, or held on its last frame).
    bool IsChannelPlaying(uint32_t channel) const;
    // Once per frame: the name tag, then every channel advances by its rate times the seconds;
    // finished animations give way to the next queued one. Nothing advances while the character
    // is not loaded, its body is hidden (skin not ready) or it shows an icon only without ForceLoad.
    void Update(float seconds);
    // Playback rate: "Walk_Cycle" 1.5, "Table_IdleStill" IdleTableSpeed, "Table_Applaud" 1.75,
    // anything else 1.
    float GetAnimationSpeed(const std::string& name) const;
    // --- end of animation channels ---------------------------------------------------------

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

    // Run by the destructor: the scene side's Unload, installed by InstallSceneHooks. A game
    // without the 3D side (and the tests without a window) never loads a character, so there is
    // nothing to take down when it is empty.
    using SceneTeardown = void (*)(Casino3DCharacter& character);
    static void SetSceneTeardown(SceneTeardown teardown);

private:
    // Pose weights all 0 except the closed mouth, scale 1.
    void ResetShape();
};
