// Building a character into its scene manager and taking it down: one scene node carrying the
// body entity (with the character's own material, a clone of "CharacterSh"), the head
// attachments and the name tags; the skin texture on the material's first pass and the two extra
// passes for the top's decal (texture coordinate set 2) and the beauty mark (set 1).
#include "app/DisplayFlags.h"
#include "avatar/CharacterRegistry.h"
#include "avatar/ClothingCatalogue.h"
#include "avatar/ClothingItem.h"
#include "avatar/Casino3DCharacter.h"
#include "avatar/SkinComposerTables.h"
#include "avatar/SkinPreparation.h"
#include "engine/ogre/MovableText.h"
#include "platform/Files.h"

#include <Ogre.h>

#include <cstring>
#include <utility>
#include <vector>

namespace {

const char* const kGroup = "General";
const char* const kBaseMaterial = "CharacterSh";
const int kBeautyMarkCount = 12;
const unsigned short kBeautyMarkCoordSet = 1;
const unsigned short kDecalCoordSet = 2;

void SetAnisotropic(Ogre::TextureUnitState& unit) {
    unit.setTextureFiltering(Ogre::FO_ANISOTROPIC, Ogre::FO_ANISOTROPIC, Ogre::FO_ANISOTROPIC);
    unit.setTextureAnisotropy(4);
}

Ogre::MaterialPtr BodyMaterial(const Casino3DCharacter& character) {
    return Ogre::MaterialManager::getSingleton().getByName(character.GetBaseName() + "Material", kGroup);
}

// The first pass of technique 0 whose first texture unit uses the coordinate set.
Ogre::Pass* FindExtraPass(Ogre::Technique& technique, unsigned short coordSet) {
    for (unsigned short i = 0; i < technique.getNumPasses(); ++i) {
        Ogre::Pass* pass = technique.getPass(i);
        if (pass->getNumTextureUnitStates() > 0 && pass->getTextureUnitState(0)->getTextureCoordSet() == coordSet)
            return pass;
    }
    return nullptr;
}

// Sets, creates or (empty texture) removes the extra pass of the body material.
void SetExtraPass(const Casino3DCharacter& character, unsigned short coordSet, const std::string& texture) {
    Ogre::MaterialPtr material = BodyMaterial(character);
    if (!material || material->getNumTechniques() == 0) return;
    Ogre::Technique& technique = *material->getTechnique(0);
    Ogre::Pass* pass = FindExtraPass(technique, coordSet);
    if (texture.empty()) {
        if (pass) technique.removePass(pass->getIndex());
        return;
    }
    if (pass) {
        pass->getTextureUnitState(0)->setTextureName(texture, Ogre::TEX_TYPE_2D);
    } else {
        pass = technique.createPass();
        Ogre::TextureUnitState* unit = pass->createTextureUnitState(texture, coordSet);
        SetAnisotropic(*unit);
        pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
        pass->setCullingMode(Ogre::CULL_NONE);
    }
    // A loaded material takes up the new texture when it is loaded again.
    if (material->isLoaded()) material->reload();
}

void DestroyEntityIfAny(Ogre::SceneManager& scene, const std::string& name) {
    if (scene.hasEntity(name)) scene.destroyEntity(name);
}

// A character can outlive the scene manager it was loaded into (a seat frame's scene goes with its
// frame, the registry keeps the character) and even OGRE's root (the registry is cleared at the
// very end). Only a scene manager the root still lists may be asked about its objects.
bool SceneManagerAlive(const Ogre::SceneManager* scene) {
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    if (!root || !scene) return false;
    for (const auto& entry : root->getSceneManagers())
        if (entry.second == scene) return true;
    return false;
}

void ForgetSceneObjects(Casino3DCharacter& c) {
    c.SceneNode = nullptr;
    c.BodyEntity = nullptr;
    c.PoseAnimationState = nullptr;
    c.PoseKeyFrame = nullptr;
    // The mesh manager keeps the clone (the next load of the same body replaces it); the
    // character lets go of it now, while OGRE can still free it. Once the root has gone a mesh
    // can no longer be freed at all, so the last handle is left behind on purpose.
    if (Ogre::Root::getSingletonPtr()) {
        c.BodyMesh.reset();
    } else if (c.BodyMesh) {
        new Ogre::MeshPtr(std::move(c.BodyMesh));
    }
    c.Loaded = false;
}

// Removes every scene object, the body material and the skin texture that carry the
// character's names, whatever state a load left them in.
void TearDown(Casino3DCharacter& c) {
    const bool rootAlive = Ogre::Root::getSingletonPtr() != nullptr;
    if (!SceneManagerAlive(c.SceneManager)) {
        // The entities and their animation states went with their scene manager: the channels
        // are emptied without touching them.
        for (Ogre::AnimationState*& state : c.ChannelStates)
            state = nullptr;
        c.StopAllChannels();
        if (rootAlive) {
            delete c.GuildTag; // detached when their node was destroyed
            delete c.NameTag;
        }
        c.GuildTag = nullptr;
        c.NameTag = nullptr;
        if (rootAlive) {
            const std::string base = c.GetBaseName();
            Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
            if (materials.resourceExists(base + "Material", kGroup)) materials.remove(base + "Material", kGroup);
            if (!c.SkinTextureName.empty()) {
                Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
                if (Ogre::TexturePtr texture = textures.getByName(c.SkinTextureName, kGroup)) textures.remove(texture);
            }
        }
        ForgetSceneObjects(c);
        return;
    }
    c.StopAllChannels();
    Ogre::SceneManager& scene = *c.SceneManager;
    const std::string base = c.GetBaseName();
    Ogre::SceneNode* node = scene.hasSceneNode(base + "SceneNode") ? scene.getSceneNode(base + "SceneNode") : nullptr;
    if (node && c.GuildTag && c.GuildTag->getParentSceneNode() == node) node->detachObject(c.GuildTag);
    if (node && c.NameTag && c.NameTag->getParentSceneNode() == node) node->detachObject(c.NameTag);
    delete c.GuildTag;
    c.GuildTag = nullptr;
    delete c.NameTag;
    c.NameTag = nullptr;
    if (node) node->detachAllObjects();
    DestroyEntityIfAny(scene, base + "Entity");
    DestroyEntityIfAny(scene, base + "HairEnt");
    DestroyEntityIfAny(scene, base + "BeardEnt");
    DestroyEntityIfAny(scene, base + "GlassesEnt");
    if (node) scene.destroySceneNode(node);
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    if (materials.resourceExists(base + "Material", kGroup)) materials.remove(base + "Material", kGroup);
    if (!c.SkinTextureName.empty()) {
        Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
        if (Ogre::TexturePtr texture = textures.getByName(c.SkinTextureName, kGroup)) textures.remove(texture);
    }
    ForgetSceneObjects(c);
}

void UpdateVisibility(Casino3DCharacter& c) {
    if (!c.SceneNode || !SceneManagerAlive(c.SceneManager)) return;
    if (c.BodyEntity) c.BodyEntity->setVisible(c.SkinReady);
    if (c.NameTag) c.NameTag->setVisible(c.NameTagVisible);
    if (c.GuildTag) c.GuildTag->setVisible(c.GuildTagVisible);
}

// The skin preparation calls this whenever it has set a character's readiness.
void OnSkinReadinessSet(Casino3DCharacter& c, bool ready) {
    if (ready && !c.HighDetail) c.ApplySkinTexture();
    UpdateVisibility(c);
}

// A cached skin is a DDS file written while the game runs, after the resource folders were
// indexed, so the texture manager cannot find it by name: it is loaded from the file under its
// path. A file that cannot be read or decoded is logged and the name stays without a texture.
void LoadCachedSkinTexture(const std::string& path) {
    Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
    if (path.empty() || textures.resourceExists(path, kGroup) || !Platform::FileExists(path)) return;
    std::vector<uint8_t> bytes;
    if (!Platform::ReadFile(path, bytes) || bytes.empty()) return;
    try {
        Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(bytes.data(), bytes.size(), false, true));
        Ogre::Image image;
        image.load(stream, "dds");
        textures.loadImage(path, kGroup, image);
    } catch (const Ogre::Exception& e) {
        Ogre::LogManager::getSingleton().logMessage("Avatar skin: cannot load the cached texture '" + path +
                                                    "': " + e.getDescription());
    }
}

void TeardownForDestructor(Casino3DCharacter& c) {
    c.Unload();
}

} // namespace

void Casino3DCharacter::InstallSceneHooks() {
    CharacterRegistry::SceneHooks hooks;
    hooks.unload = [](Casino3DCharacter& c) { c.Unload(); };
    hooks.load = [](Casino3DCharacter& c, bool nameTags) { c.Load(nameTags); };
    hooks.stopAllChannels = [](Casino3DCharacter& c) {
        // States of a scene that has gone are not touched.
        if (!SceneManagerAlive(c.SceneManager))
            for (Ogre::AnimationState*& state : c.ChannelStates)
                state = nullptr;
        c.StopAllChannels();
    };
    CharacterRegistry::SetSceneHooks(std::move(hooks));
    SkinPreparation::SetSceneHook(&OnSkinReadinessSet);
    SetSceneTeardown(&TeardownForDestructor);
}

void Casino3DCharacter::Load(bool nameTags) {
    if (ShowIconOnly && !ForceLoad) return;
    if (!SceneManager) return; // a carrier of look and identity only
    if (!SceneManagerAlive(SceneManager)) {
        // Its scene has gone: whatever was built there went with it, and nothing can be built.
        if (Loaded) Unload();
        if (Ogre::LogManager* logs = Ogre::LogManager::getSingletonPtr())
            logs->logMessage("Casino3DCharacter: the scene of " + GetBaseName() + " no longer exists; not loaded");
        return;
    }
    static bool hooksInstalled = false;
    if (!hooksInstalled) {
        InstallSceneHooks();
        hooksInstalled = true;
    }
    if (Loaded) Unload();
    try {
        LoadBodyMesh();
        CreateBodyEntity();
        PrepareSkinTexture();
        CreateSceneNode();
        if (nameTags) CreateNameTags();
        if (HatItemId < 255) {
            SetHairStyle(HairStyle);
            SetHairColour(HairColour);
        } else {
            SetHat(HatItemId);
        }
        if (!Male) SetBeautyMark(BeautyMark);
        SetBeard(BeardStyle);
        SetBeardColour(BeardColour);
        SetGlasses(GlassesStyle);
        SetGlassesColour(GlassesColour);
        if (ClothingCatalogue* catalogue = GetClothingCatalogue()) {
            if (const ClothingItem* top = catalogue->FindItem(TopItemId)) SetTopDecal(top->DecalName);
        }
        if (!AvatarSixteenBitMeshes) ApplyPoseWeights();
    } catch (...) {
        // Nothing half-built stays behind under the character's names, so a later Load or
        // Unload starts clean; the error goes on to the game's top level.
        TearDown(*this);
        throw;
    }
    Loaded = true;
}

void Casino3DCharacter::Unload() {
    if (Loaded && SceneManager) TearDown(*this);
    Loaded = false;
    delete SkinImage;
    SkinImage = nullptr;
}

void Casino3DCharacter::CreateBodyEntity() {
    const std::string base = GetBaseName();
    BodyEntity = SceneManager->createEntity(base + "Entity", Ogre::MeshPtr(BodyMesh));
    // Hidden until the skin texture is in place (the node shows it when it is).
    BodyEntity->setVisible(false);
    PoseAnimationState = nullptr;
    if (!AvatarSixteenBitMeshes && BodyEntity->hasAnimationState("manual")) {
        PoseAnimationState = BodyEntity->getAnimationState("manual");
        PoseAnimationState->setTimePosition(0.0f);
        PoseAnimationState->setEnabled(true);
    }
    if (BodyEntity->hasSkeleton()) BodyEntity->getSkeleton()->setBlendMode(Ogre::ANIMBLEND_CUMULATIVE);

    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    Ogre::MaterialPtr shared = materials.getByName(kBaseMaterial, kGroup);
    if (!shared)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "The avatar material 'CharacterSh' is missing",
                    "Casino3DCharacter::CreateBodyEntity");
    if (materials.resourceExists(base + "Material", kGroup)) materials.remove(base + "Material", kGroup);
    Ogre::MaterialPtr own = shared->clone(base + "Material");
    BodyEntity->setMaterial(own);
}

void Casino3DCharacter::CreateSceneNode() {
    SceneNode = SceneManager->getRootSceneNode()->createChildSceneNode(GetBaseName() + "SceneNode", Ogre::Vector3::ZERO,
                                                                       Ogre::Quaternion::IDENTITY);
    SceneNode->attachObject(BodyEntity);
    SceneNode->setScale(Scale, Scale, Scale);
    UpdateVisibility(*this);
}

void Casino3DCharacter::ApplySkinTexture() {
    Ogre::MaterialPtr material = BodyMaterial(*this);
    if (!material || material->getNumTechniques() == 0 || material->getTechnique(0)->getNumPasses() == 0) return;
    if (!HighDetail) LoadCachedSkinTexture(SkinTextureName);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    Ogre::TextureUnitState* unit = nullptr;
    if (pass->getNumTextureUnitStates() > 0) {
        unit = pass->getTextureUnitState(0);
        unit->setTextureName(SkinTextureName, Ogre::TEX_TYPE_2D);
    } else {
        unit = pass->createTextureUnitState(SkinTextureName, 0);
    }
    SetAnisotropic(*unit);
    unit->setTextureMipmapBias(-3.0f);
    pass->_dirtyHash();
}

void Casino3DCharacter::SetSkinReady(bool ready) {
    // The readiness rules (cache file or high detail) live with the skin preparation, which
    // calls back into OnSkinReadinessSet (installed by Load) for the material and the visibility.
    SkinPreparation::SetSkinReady(*this, ready);
}

void Casino3DCharacter::UploadSkinImage() {
    if (!SkinImage) return;
    ApplySkinTexture();
    Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().getByName(SkinTextureName, kGroup);
    if (!texture) return;
    const Ogre::PixelBox source = SkinImage->getPixelBox();
    if (texture->getWidth() != source.getWidth() || texture->getHeight() != source.getHeight()) {
        Ogre::LogManager::getSingleton().logMessage("Skin texture " + SkinTextureName +
                                                    " does not match the composed skin's size; not uploaded");
        return;
    }
    Ogre::HardwarePixelBufferSharedPtr buffer = texture->getBuffer(0, 0);
    const Ogre::PixelBox& target = buffer->lock(Ogre::Box(0, 0, 0, texture->getWidth(), texture->getHeight(), 1),
                                                Ogre::HardwareBuffer::HBL_NORMAL);
    Ogre::PixelUtil::bulkPixelConversion(source, target);
    buffer->unlock();
}

void Casino3DCharacter::SetTopDecal(const std::string& textureName) {
    if (!BodyEntity) return;
    SetExtraPass(*this, kDecalCoordSet, textureName);
}

void Casino3DCharacter::SetBeautyMark(int32_t index) {
    BeautyMark = index;
    if (!BodyEntity) return;
    if (index == -1) {
        SetExtraPass(*this, kBeautyMarkCoordSet, std::string());
    } else if (index >= 0 && index < kBeautyMarkCount) {
        SetExtraPass(*this, kBeautyMarkCoordSet, BlendMapNames[index]);
    }
}
