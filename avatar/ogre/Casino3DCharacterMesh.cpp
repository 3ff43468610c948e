// The body mesh and the pose morphs of a character: choosing the body's file, the character's own
// clone of it, and the "manual" pose animation whose single keyframe carries the look's shape
// weights (on the body, and on the beard and glasses meshes that follow the face).
#include "app/DisplayFlags.h"
#include "avatar/AvatarAttachmentTables.h"
#include "avatar/AvatarBodyMeshName.h"
#include "avatar/Casino3DCharacter.h"

#include <Ogre.h>

#include <chrono>

namespace {

const char* const kGroup = "General";
const char* const kManualAnimation = "manual";

// The keyframe of a mesh's "manual" animation; null when the mesh has none in the expected shape.
Ogre::VertexPoseKeyFrame* ManualKeyFrame(Ogre::Mesh& mesh) {
    // Each step is checked because a mesh file may bring a "manual" animation of its own. Track 0
    // is the one for the shared geometry, and it must be a pose track with at least one keyframe.
    if (!mesh.hasAnimation(kManualAnimation)) return nullptr;
    Ogre::Animation* animation = mesh.getAnimation(kManualAnimation);
    if (!animation->hasVertexTrack(0)) return nullptr;
    Ogre::VertexAnimationTrack* track = animation->getVertexTrack(0);
    if (track->getAnimationType() != Ogre::VAT_POSE || track->getNumKeyFrames() == 0) return nullptr;
    return track->getVertexPoseKeyFrame(0);
}

// The animation has length 0 and its one keyframe sits at time 0: nothing plays, and the shape
// changes only through the weights of the pose references.
Ogre::VertexPoseKeyFrame* CreateManualAnimation(Ogre::Mesh& mesh) {
    Ogre::Animation* animation = mesh.createAnimation(kManualAnimation, 0.0f);
    Ogre::VertexAnimationTrack* track = animation->createVertexTrack(0, Ogre::VAT_POSE);
    return track->createVertexPoseKeyFrame(0.0f);
}

// A pose reference is only safe for a pose of the mesh's shared geometry (the track's target):
// OGRE would apply another target's offsets to vertices they were not made for.
bool UsablePose(const Ogre::Mesh& mesh, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= mesh.getPoseList().size()) return false;
    return mesh.getPoseList()[static_cast<size_t>(index)]->getTarget() == 0;
}

std::string MeshFile(const std::string& name) {
    return AvatarSixteenBitMeshes ? "16BIT/" + name : name;
}

} // namespace

std::string Casino3DCharacter::GetBodyMeshName() const {
    // The name goes by reference because ResourceExists may rewrite it to the full archive path.
    return AvatarBodyMeshName::Choose(*this, [](std::string& name) { return ResourceExists(name); });
}

// On success the name may be changed: "Body.mesh" found in the archive "media/avatars" becomes
// "media/avatars/Body.mesh". It stays as it was when the file is not found or no listed file
// matches. A missing group throws instead of returning false.
bool Casino3DCharacter::ResourceExists(std::string& name) {
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    if (!groups.resourceGroupExists(kGroup))
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "Cannot locate a resource group called 'General'",
                    "ResourceGroupManager::openResource");
    if (!groups.resourceExists(kGroup, name)) return false;
    Ogre::FileInfoListPtr files = groups.findResourceFileInfo(kGroup, name);
    for (const Ogre::FileInfo& file : *files) {
        if (file.archive && (file.filename == name || file.basename == name)) {
            name = file.archive->getName() + "/" + name;
            break;
        }
    }
    return true;
}

void Casino3DCharacter::LoadBodyMesh() {
    BodyMeshName = GetBodyMeshName();
    Ogre::MeshManager& meshes = Ogre::MeshManager::getSingleton();
    // The base name is added so that characters with the same body file get clones of different
    // names.
    const std::string cloneName = BodyMeshName + GetBaseName();
    // PoseKeyFrame points into the old clone, so both are dropped before that mesh is removed from
    // the manager.
    BodyMesh.reset();
    PoseKeyFrame = nullptr;
    // A clone left from an earlier load has to go first, because OGRE refuses a second mesh of the
    // same name.
    if (Ogre::MeshPtr earlier = meshes.getByName(cloneName, kGroup)) meshes.remove(earlier);

    // The last two arguments ask for shadow buffers, which keep a readable copy in main memory of
    // the write-only buffers.
    Ogre::MeshPtr mesh =
        meshes.load(MeshFile(BodyMeshName), Ogre::RGN_DEFAULT, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY,
                    Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true, true);
    // Pose weights live in the mesh and not in the entity. Without a clone, one character's face
    // would change all bodies made from the same file.
    BodyMesh = mesh->clone(cloneName);
    if (!AvatarSixteenBitMeshes) SetupPoseAnimation();
}

void Casino3DCharacter::SetupPoseAnimation() {
    if (!BodyMesh) return;
    Ogre::Mesh& mesh = *BodyMesh;
    // An animation that came with the mesh is used as it stands: no poses are looked up and no
    // references added. PoseKeyFrame becomes null if its shape is not the expected one.
    if (mesh.hasAnimation(kManualAnimation)) {
        PoseKeyFrame = ManualKeyFrame(mesh);
        return;
    }
    PoseKeyFrame = CreateManualAnimation(mesh);

    const auto started = std::chrono::steady_clock::now();
    // Starts at 2 because the first two slots have no name to search for; the loop that adds the
    // references still covers them, with the indices they already hold.
    for (int slot = 2; slot < PoseSlotCount; ++slot)
        PoseMeshIndices[slot] = FindPoseIndex(BodyMesh, PoseNames[slot]);
    const auto spent =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    Ogre::LogManager::getSingleton().logMessage("Time Spent Loading Poses:" + std::to_string(spent));

    // The references start with the current weights, so the look's shape is there from the start.
    // Slots without a usable pose are passed over.
    for (int slot = 0; slot < PoseSlotCount; ++slot) {
        if (!UsablePose(mesh, PoseMeshIndices[slot])) continue;
        PoseKeyFrame->addPoseReference(static_cast<Ogre::ushort>(PoseMeshIndices[slot]), PoseWeights[slot]);
    }
}

// The first exact match wins. The -1 for no match can be passed on as it is, since UsablePose
// rejects negative indices.
int32_t Casino3DCharacter::FindPoseIndex(const std::shared_ptr<Ogre::Mesh>& mesh, const std::string& name) {
    if (!mesh) return -1;
    const Ogre::PoseList& poses = mesh->getPoseList();
    for (size_t i = 0; i < poses.size(); ++i)
        if (poses[i]->getName() == name) return static_cast<int32_t>(i);
    return -1;
}

// Works on the loaded mesh itself, not on a clone. The manager hands back a mesh it already has,
// so a repeated call finds the tangents and the animation in place and adds nothing.
void Casino3DCharacter::PrepareAttachmentMesh(const std::string& meshName) {
    Ogre::MeshPtr mesh =
        Ogre::MeshManager::getSingleton().load(meshName, Ogre::RGN_DEFAULT, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY,
                                               Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true, true);
    unsigned short source = 0;
    unsigned short index = 0;
    // OGRE answers true when the mesh already has tangents.
    if (!mesh->suggestTangentVectorBuildParams(Ogre::VES_TANGENT, source, index))
        mesh->buildTangentVectors(Ogre::VES_TANGENT, 0, 0, false, false, false);

    if (mesh->hasAnimation(kManualAnimation)) return;
    Ogre::VertexPoseKeyFrame* keyFrame = CreateManualAnimation(*mesh);
    for (int slot = 0; slot < AvatarAttachmentTables::AttachmentPoseCount; ++slot) {
        const int32_t pose = FindPoseIndex(mesh, AvatarAttachmentTables::AttachmentPoseName(slot));
        // Weight 0 leaves the mesh in its neutral shape until ApplyPoseWeights sets the real one.
        if (UsablePose(*mesh, pose)) keyFrame->addPoseReference(static_cast<Ogre::ushort>(pose), 0.0f);
    }
}

// Copies PoseWeights into the keyframes of the body and of whatever beard and glasses are worn
// now. The two are looked up afresh because SetBeard and SetGlasses destroy and recreate them.
void Casino3DCharacter::ApplyPoseWeights() {
    if (!SceneManager) return;
    const std::string base = GetBaseName();
    Ogre::Entity* attachments[2] = {nullptr, nullptr};
    if (SceneManager->hasEntity(base + "BeardEnt")) attachments[0] = SceneManager->getEntity(base + "BeardEnt");
    if (SceneManager->hasEntity(base + "GlassesEnt")) attachments[1] = SceneManager->getEntity(base + "GlassesEnt");

    for (int slot = 0; slot < PoseSlotCount; ++slot) {
        if (PoseKeyFrame && BodyMesh && UsablePose(*BodyMesh, PoseMeshIndices[slot]))
            PoseKeyFrame->updatePoseReference(static_cast<Ogre::ushort>(PoseMeshIndices[slot]), PoseWeights[slot]);
        // Slots 0 and 1 have no name, so attachments follow the named slots only.
        if (PoseNames[slot].empty()) continue;
        for (Ogre::Entity* entity : attachments) {
            if (!entity) continue;
            const Ogre::MeshPtr& mesh = entity->getMesh();
            // The same pose can have another index in each mesh, so PoseMeshIndices serves the
            // body only and attachments are searched by name.
            const int32_t pose = FindPoseIndex(mesh, PoseNames[slot]);
            Ogre::VertexPoseKeyFrame* keyFrame = ManualKeyFrame(*mesh);
            if (!keyFrame || !UsablePose(*mesh, pose)) continue;
            keyFrame->updatePoseReference(static_cast<Ogre::ushort>(pose), PoseWeights[slot]);
            // A changed weight alone does not alter the animation state, so OGRE would go on
            // showing the old shape; marking the set dirty makes it blend again.
            if (Ogre::AnimationStateSet* states = entity->getAllAnimationStates()) states->_notifyDirty();
        }
    }
    if (PoseAnimationState) PoseAnimationState->getParent()->_notifyDirty();
}
