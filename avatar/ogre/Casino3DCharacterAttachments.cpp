// Hair, hats, beards and glasses: meshes hung on the bone "Head" of a loaded character's body.
// A character has at most one hair-or-hat entity (base + "HairEnt"), one beard (base +
// "BeardEnt") and one pair of glasses (base + "GlassesEnt"). The built-in styles come from
// AvatarAttachmentTables, the wardrobe's from its catalogue items.
#include "app/DisplayFlags.h"
#include "avatar/AvatarAttachmentTables.h"
#include "avatar/Casino3DCharacter.h"
#include "avatar/ClothingCatalogue.h"
#include "avatar/ClothingCategory.h"
#include "avatar/ClothingItem.h"
#include "avatar/SkinComposer.h"

#include <Ogre.h>

namespace {

const char* const kHeadBone = "Head";
// Ids from here on are catalogue items; smaller ones are style numbers for AvatarAttachmentTables.
constexpr int32_t kFirstCatalogueId = 256;

// Every attachment hangs at the head's origin turned by Ry(-90) Rx(96.83671) Rz(180).
Ogre::Quaternion AttachmentBoneOrientation() {
    // A quaternion product applies its rightmost factor first: the half turn about Z, then X, then
    // Y. Changing the order of the factors changes the result.
    return Ogre::Quaternion(Ogre::Degree(-90.0f), Ogre::Vector3::UNIT_Y) *
           Ogre::Quaternion(Ogre::Degree(96.83671f), Ogre::Vector3::UNIT_X) *
           Ogre::Quaternion(Ogre::Degree(180.0f), Ogre::Vector3::UNIT_Z);
}

std::string MeshFile(const std::string& name) {
    return AvatarSixteenBitMeshes ? "16BIT/" + name : name;
}

// Attachments are found by name on each use and no pointer is kept, so replacing one leaves
// nothing stale behind. hasEntity is asked first because getEntity throws for an unknown name.
Ogre::Entity* FindEntity(const Casino3DCharacter& c, const std::string& word) {
    if (!c.SceneManager) return nullptr;
    const std::string name = c.GetBaseName() + word;
    return c.SceneManager->hasEntity(name) ? c.SceneManager->getEntity(name) : nullptr;
}

// Detaches the entity from the body's bones and destroys it; with unloadTexture the texture of
// its first material's first unit is unloaded first.
void RemoveAttachment(Casino3DCharacter& c, const std::string& word, bool unloadTexture) {
    Ogre::Entity* entity = FindEntity(c, word);
    if (!entity) return;
    // The texture is reached through the entity's material, so this has to come before the entity
    // is destroyed. Unloading frees the texture's data but keeps the resource, which OGRE can load
    // again when it is next used.
    if (unloadTexture && entity->getNumSubEntities() > 0) {
        const Ogre::MaterialPtr& material = entity->getSubEntity(0)->getMaterial();
        if (material && material->getNumTechniques() > 0 && material->getTechnique(0)->getNumPasses() > 0) {
            Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
            if (pass->getNumTextureUnitStates() > 0) {
                const std::string& texture = pass->getTextureUnitState(0)->getTextureName();
                if (!texture.empty()) Ogre::TextureManager::getSingleton().unload(texture, "General");
            }
        }
    }
    // Taken off the bone first, so that the body holds no reference to a destroyed entity.
    if (c.BodyEntity && entity->isAttached()) c.BodyEntity->detachObjectFromBone(entity);
    c.SceneManager->destroyEntity(entity);
}

// Needs a scene manager and a body, which the callers check. An entity of the same name must
// already be gone, because createEntity throws on a duplicate; hence each setter calls
// RemoveAttachment first.
Ogre::Entity* CreateAttachment(Casino3DCharacter& c, const std::string& word, const std::string& mesh,
                               const std::string& material) {
    Ogre::Entity* entity = c.SceneManager->createEntity(c.GetBaseName() + word, mesh);
    entity->setMaterialName(material);
    c.BodyEntity->attachObjectToBone(kHeadBone, entity, AttachmentBoneOrientation(), Ogre::Vector3::ZERO);
    return entity;
}

void SetMaterialIfAttached(const Casino3DCharacter& c, const std::string& word, const std::string& material) {
    if (Ogre::Entity* entity = FindEntity(c, word)) entity->setMaterialName(material);
}

// The face poses shape the beard and the glasses too, through their own "manual" state.
void EnableFacePoses(Ogre::Entity& entity) {
    // An entity gets its animation states from its mesh when it is created, so
    // PrepareAttachmentMesh has to run before CreateAttachment for "manual" to be found here.
    if (AvatarSixteenBitMeshes || !entity.hasAnimationState("manual")) return;
    Ogre::AnimationState* state = entity.getAnimationState("manual");
    state->setTimePosition(0.0f);
    state->setEnabled(true);
}

const ClothingItem* FindItem(int32_t id) {
    ClothingCatalogue* catalogue = GetClothingCatalogue();
    return catalogue ? catalogue->FindItem(id) : nullptr;
}

} // namespace

// The style is stored even when there is no body yet. Hair and hats share the entity "HairEnt", so
// hanging hair also takes off a hat's mesh.
void Casino3DCharacter::SetHairStyle(int32_t style) {
    const int32_t previous = HairStyle;
    HairStyle = style;
    if (!SceneManager || !BodyEntity) return;
    RemoveAttachment(*this, "HairEnt", true);

    // A preset character wears its own hair whatever the style and colour say, and skips the skin
    // check at the end.
    const int preset = SkinComposer::FindPresetForCharacter(*this);
    if (preset >= 0) {
        CreateAttachment(*this, "HairEnt", MeshFile(AvatarAttachmentTables::PresetHairMesh(preset)),
                         AvatarAttachmentTables::PresetHairMaterial(preset));
        return;
    }
    if (style >= kFirstCatalogueId) {
        const ClothingItem* item = FindItem(style);
        // Catalogue materials are numbered from 1 while HairColour counts from 0: colour 0 takes
        // the material name with "1" added, colour 4 with "5". An unknown item or one without a
        // mesh leaves the head bare.
        if (item && !item->MeshName.empty())
            CreateAttachment(*this, "HairEnt", MeshFile(item->MeshName),
                             item->MaterialName + std::to_string(HairColour + 1));
    } else {
        // An empty mesh or material name means that nothing is hung for this style.
        const std::string mesh = AvatarAttachmentTables::HairMesh(Male, style);
        const std::string material = AvatarAttachmentTables::HairMaterial(Male, style, HairColour);
        if (!mesh.empty() && !material.empty()) CreateAttachment(*this, "HairEnt", MeshFile(mesh), material);
    }
    // The shaved head is painted into the skin; growing hair again needs a new skin.
    if (Male && previous == AvatarAttachmentTables::ShavedHairStyle && style != previous && style >= 0 &&
        style < kFirstCatalogueId)
        ComposeSkinTexture();
}

// Changes only the material of the entity that is already there. A catalogue style sets it again
// even for the same colour, while a built-in style returns early when the colour is unchanged.
void Casino3DCharacter::SetHairColour(int32_t colour) {
    if (HairStyle >= kFirstCatalogueId) {
        HairColour = colour;
        const ClothingItem* item = FindItem(HairStyle);
        if (item) SetMaterialIfAttached(*this, "HairEnt", item->MaterialName + std::to_string(colour + 1));
        return;
    }
    if (colour == HairColour) return;
    HairColour = colour;
    const std::string material = AvatarAttachmentTables::HairMaterial(Male, HairStyle, colour);
    if (!material.empty()) SetMaterialIfAttached(*this, "HairEnt", material);
}

// An id below 256 or the item ClothingItemNoHat takes the hat off and brings the stored hair back;
// any other id puts that hat on in place of the hair.
void Casino3DCharacter::SetHat(int32_t itemId) {
    if (itemId < kFirstCatalogueId || itemId == ClothingItemNoHat) {
        if (HatItemId > 254) {
            // Reset before composing, so that the new skin is made from the state without a hat.
            HatItemId = -1;
            if (BodyEntity) ComposeSkinTexture(); // the hat's hair band leaves the skin
        }
        SetHairStyle(HairStyle);
        SetHairColour(HairColour);
        return;
    }
    const int32_t previous = HatItemId;
    HatItemId = itemId;
    if (!SceneManager || !BodyEntity) return;
    // Needed only on going from no hat to a hat; swapping one hat for another keeps the skin.
    // HatItemId already holds the new hat at this point.
    if (previous < kFirstCatalogueId) ComposeSkinTexture(); // the skin now shows the hair under a hat
    // Removes the hair or the earlier hat, whichever holds the name, and leaves its texture
    // loaded.
    RemoveAttachment(*this, "HairEnt", false);
    if (const ClothingItem* item = FindItem(itemId)) {
        // The mesh depends on the wearer's sex, the material does not. With no mesh the head stays
        // bare, as the hair is already gone.
        const std::string mesh = item->GetWornMeshName(Male);
        if (!mesh.empty()) CreateAttachment(*this, "HairEnt", MeshFile(mesh), item->MaterialName);
    }
}

void Casino3DCharacter::SetBeard(int32_t style) {
    BeardStyle = style;
    if (!SceneManager || !BodyEntity) return;
    RemoveAttachment(*this, "BeardEnt", true);
    const std::string mesh = AvatarAttachmentTables::BeardMesh(style);
    const std::string material = AvatarAttachmentTables::BeardMaterial(style, BeardColour);
    if (mesh.empty() || material.empty()) return;
    // Must come before the entity is created, so that the entity finds the "manual" animation in
    // its mesh. The plain name is right here because MeshFile adds no folder in this mode.
    if (!AvatarSixteenBitMeshes) PrepareAttachmentMesh(mesh);
    EnableFacePoses(*CreateAttachment(*this, "BeardEnt", MeshFile(mesh), material));
}

// The colour is stored even without a beard, and the next SetBeard uses it.
void Casino3DCharacter::SetBeardColour(int32_t colour) {
    BeardColour = colour;
    const std::string material = AvatarAttachmentTables::BeardMaterial(BeardStyle, colour);
    if (!material.empty()) SetMaterialIfAttached(*this, "BeardEnt", material);
}

void Casino3DCharacter::SetGlasses(int32_t style) {
    GlassesStyle = style;
    if (!SceneManager || !BodyEntity) return;
    RemoveAttachment(*this, "GlassesEnt", true);
    // Both values mean no glasses; the earlier pair has already been removed by now.
    if (style == -1 || style == ClothingItemNoGlasses) return;
    std::string mesh;
    std::string material;
    // Catalogue glasses bring their own material, so GlassesColour affects only the built-in
    // styles.
    if (style >= kFirstCatalogueId) {
        const ClothingItem* item = FindItem(style);
        if (!item) return;
        mesh = item->GetWornMeshName(Male);
        material = item->MaterialName;
    } else {
        mesh = AvatarAttachmentTables::GlassesMesh(Male, style);
        material = AvatarAttachmentTables::GlassesMaterial(Male, style, GlassesColour);
    }
    if (mesh.empty() || material.empty()) return;
    if (!AvatarSixteenBitMeshes) PrepareAttachmentMesh(mesh);
    EnableFacePoses(*CreateAttachment(*this, "GlassesEnt", MeshFile(mesh), material));
}

void Casino3DCharacter::SetGlassesColour(int32_t colour) {
    GlassesColour = colour;
    // Leaves catalogue glasses and the value -1 alone, yet the colour is already stored for the
    // next built-in pair.
    if (GlassesStyle < 0 || GlassesStyle >= AvatarAttachmentTables::GlassesStyleCount) return;
    const std::string material = AvatarAttachmentTables::GlassesMaterial(Male, GlassesStyle, colour);
    if (!material.empty()) SetMaterialIfAttached(*this, "GlassesEnt", material);
}
