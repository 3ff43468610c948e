#include "e2e/TestAvatarBody.h"

#include "avatar/Casino3DCharacter.h"
#include "e2e/RunningGame.h"

#include <Ogre.h>
#include <OgreScriptCompiler.h>

#include <filesystem>
#include <fstream>

namespace TestAvatarBody {

const char* const MeshName = "E2ETestAvatarBody.mesh";
const char* const AnimationNames[] = {
    "Table_IdleStill", "Table_Applaud",  "Table_Sitout",       "Table_Fan",   "Table_ForeheadSlap", "Table_HeadHang",
    "Table_Jump",      "Table_Kisses",   "Table_Shrug",        "Table_Sigh",  "Table_ThumbsUp",     "Table_Woot",
    "Table_YesPump",   "Table_Bringit",  "Table_Disappointed", "Table_HeyHo", "Table_Loser",        "Table_ShakeFist",
    "Table_Shoot",     "Head_Turn_90_L", "Head_Turn_90_R",     "Walk_Cycle"};
// Taken from the array, so a name added there also gets an animation in MakeSkeleton: the small
// nod, unless it is one of the names handled specially.
const int AnimationCount = static_cast<int>(sizeof(AnimationNames) / sizeof(AnimationNames[0]));
const char* const StandInMeshName = "M_PantsTShirtLOD.mesh";
const char* const StandInGroup = "TestAvatarStandIns";

namespace {

const char* const kSkeletonName = "E2ETestAvatarBody.skeleton";
const char* const kMaterialName = "E2ETestAvatarBodyMaterial";
// These serve both as the bones' handles and as the bone indices of the vertex assignments in
// Prepare, so the two uses must stay in step.
constexpr unsigned short kSpine = 0;
constexpr unsigned short kHead = 1;
// Relative to the spine bone, which stays at the origin; the pivot falls in the gap between the
// torso's top at 72 and the head's bottom at 76.
const Ogre::Vector3 kNeck(0.0f, 75.0f, 0.0f);

// A box's 24 vertices (4 per face) and 12 triangles.
void AddBox(Ogre::ManualObject& object, const Ogre::Vector3& low, const Ogre::Vector3& high, Ogre::uint32& base) {
    const Ogre::Vector3 c[8] = {{low.x, low.y, low.z},    {high.x, low.y, low.z}, {high.x, high.y, low.z},
                                {low.x, high.y, low.z},   {low.x, low.y, high.z}, {high.x, low.y, high.z},
                                {high.x, high.y, high.z}, {low.x, high.y, high.z}};
    // Indices into c, where 0 to 3 are the corners at low z and 4 to 7 those at high z. Corners
    // are not shared between faces, hence 24 vertices rather than 8.
    const int faces[6][4] = {{4, 5, 6, 7}, {1, 0, 3, 2}, {5, 1, 2, 6}, {0, 4, 7, 3}, {7, 6, 2, 3}, {0, 1, 5, 4}};
    for (const auto& face : faces) {
        for (int corner : face)
            object.position(c[corner]);
        object.quad(base, base + 1, base + 2, base + 3);
        // Carried on by the caller into the next box, since indices count through the whole
        // section: the torso takes 0 to 23, the head 24 to 47.
        base += 4;
    }
}

void MakeSkeleton() {
    // Created as a manual resource, so Ogre does not look for a skeleton file of this name.
    Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().create(kSkeletonName, "General", true);
    Ogre::Bone* spine = skeleton->createBone("Spine", kSpine);
    Ogre::Bone* head = skeleton->createBone("Head", kHead);
    spine->addChild(head);
    head->setPosition(kNeck);
    // Fixes the rest pose that skinning and the key frames below are relative to, so it must
    // follow the placing of the bones.
    skeleton->setBindingPose();

    for (int i = 0; i < AnimationCount; ++i) {
        const std::string name = AnimationNames[i];
        const bool headTurn = name == "Head_Turn_90_L" || name == "Head_Turn_90_R";
        const float length = headTurn || name == "Table_Sitout" ? 1.0f : 2.0f;
        Ogre::Animation* animation = skeleton->createAnimation(name, length);
        animation->setInterpolationMode(Ogre::Animation::IM_LINEAR);
        // A head turn moves only the head bone and ends held at 90 degrees, left positive and
        // right negative about Y.
        if (headTurn) {
            Ogre::NodeAnimationTrack* track = animation->createNodeTrack(kHead, skeleton->getBone(kHead));
            const float sign = name == "Head_Turn_90_L" ? 1.0f : -1.0f;
            track->createNodeKeyFrame(0.0f)->setRotation(Ogre::Quaternion::IDENTITY);
            track->createNodeKeyFrame(length)->setRotation(
                Ogre::Quaternion(Ogre::Degree(90.0f * sign), Ogre::Vector3::UNIT_Y));
        } else if (name == "Table_Sitout") {
            Ogre::NodeAnimationTrack* track = animation->createNodeTrack(kSpine, skeleton->getBone(kSpine));
            track->createNodeKeyFrame(0.0f)->setTranslate(Ogre::Vector3::ZERO);
            track->createNodeKeyFrame(length)->setTranslate(Ogre::Vector3(0.0f, -20.0f, 0.0f));
        } else {
            // The nod leans the spine 8 degrees at one second and is back upright at two, so it
            // loops without a jump. The head follows as the spine's child.
            Ogre::NodeAnimationTrack* track = animation->createNodeTrack(kSpine, skeleton->getBone(kSpine));
            track->createNodeKeyFrame(0.0f)->setRotation(Ogre::Quaternion::IDENTITY);
            track->createNodeKeyFrame(length / 2.0f)
                ->setRotation(Ogre::Quaternion(Ogre::Degree(8.0f), Ogre::Vector3::UNIT_X));
            track->createNodeKeyFrame(length)->setRotation(Ogre::Quaternion::IDENTITY);
        }
    }
}

} // namespace

void Prepare() {
    // The mesh is made last and marks the work as done; creating the named material and skeleton
    // again would clash.
    if (Ogre::MeshManager::getSingleton().getByName(MeshName, "General")) return;

    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(kMaterialName, "General");
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    // The boxes carry positions only, without normals, so the pass shows one fixed colour instead
    // of lighting them.
    pass->setLightingEnabled(false);
    pass->setCullingMode(Ogre::CULL_NONE);
    pass->createTextureUnitState()->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_MANUAL, Ogre::LBS_CURRENT,
                                                         Ogre::ColourValue(1.0f, 0.55f, 0.1f));

    MakeSkeleton();

    Ogre::ManualObject object("E2ETestAvatarBodyBuilder");
    object.begin(kMaterialName, Ogre::RenderOperation::OT_TRIANGLE_LIST, "General");
    Ogre::uint32 base = 0;
    AddBox(object, Ogre::Vector3(-14.0f, 40.0f, -7.0f), Ogre::Vector3(14.0f, 72.0f, 7.0f), base); // torso
    const Ogre::uint32 headStart = base;
    AddBox(object, Ogre::Vector3(-7.0f, 76.0f, -7.0f), Ogre::Vector3(7.0f, 95.0f, 9.0f), base); // head
    object.end();
    Ogre::MeshPtr mesh = object.convertToMesh(MeshName, "General");
    // Resolves the skeleton by name, so MakeSkeleton has to run first.
    mesh->setSkeletonName(kSkeletonName);
    Ogre::SubMesh* sub = mesh->getSubMesh(0);
    for (Ogre::uint32 v = 0; v < base; ++v) {
        Ogre::VertexBoneAssignment assignment;
        assignment.vertexIndex = v;
        // Each vertex follows one bone at full weight: 0 to 23 the spine, 24 to 47 the head, so
        // the boxes move rigidly.
        assignment.boneIndex = v < headStart ? kSpine : kHead;
        assignment.weight = 1.0f;
        sub->addBoneAssignment(assignment);
    }
    mesh->_compileBoneAssignments();
}

bool UseGameRoot(const std::string& rootName) {
    // One root per process: asking again for the same one succeeds at once, while a different one
    // is refused, as the first root's locations stay registered.
    static std::string used;
    if (used == rootName) return true;
    if (!used.empty() || !RunningGame::Stage(rootName)) return false;
    const std::filesystem::path root = RunningGame::Root(rootName);
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    // The folders the game's resources.cfg names (relative to its working folder), each with its
    // sub-folders, as the game adds them.
    const std::filesystem::path work = root / "Bin" / "Game";
    Ogre::ConfigFile config;
    config.load((work / "resources.cfg").string(), "\t:=", true);
    for (const auto& section : config.getSettingsBySection()) {
        for (const auto& entry : section.second) {
            std::string folder = (work / entry.second).lexically_normal().string();
            // Normalising keeps a trailing slash, so "../../Media/" would become the root's
            // "Media/"; dropping it gives each folder one spelling for the duplicate check below.
            if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
            if (!groups.resourceLocationExists(folder, section.first))
                groups.addResourceLocation(folder, entry.first, section.first, true);
        }
    }
    // A group of its own (outside the global pool), so the stand-ins never clash with the same
    // names another test loads into "General".
    if (!groups.resourceGroupExists(StandInGroup)) {
        groups.createResourceGroup(StandInGroup, false);
        groups.addResourceLocation((root / "Avatar").string(), "FileSystem", StandInGroup);
        groups.initialiseResourceGroup(StandInGroup);
        const std::filesystem::path script = root / "AvatarScripts" / "StandInAvatar.material";
        // On the heap because the data stream takes ownership and deletes it on closing; only the
        // failure path deletes it by hand.
        auto* file = new std::ifstream(script, std::ios::binary);
        if (!*file) {
            delete file;
            return false;
        }
        Ogre::DataStreamPtr stream(new Ogre::FileStreamDataStream(script.filename().string(), file, true));
        // The script lies outside the group's only folder, so initialising the group does not
        // parse it.
        Ogre::ScriptCompilerManager::getSingleton().parseScript(stream, StandInGroup);
    }
    used = rootName;
    return true;
}

void Load(Casino3DCharacter& character, Ogre::SceneManager* sceneManager, const std::string& meshName) {
    if (character.Loaded) Unload(character);
    Prepare();
    character.SceneManager = sceneManager;
    const std::string base = character.GetBaseName();
    const std::string group = meshName == MeshName ? "General" : StandInGroup;
    // Ogre refuses a duplicate entity name within a scene manager, so characters loaded together
    // there need different base names.
    Ogre::Entity* entity = sceneManager->createEntity(base + "Entity", meshName, group);
    // Cumulative blending adds animations together instead of averaging them, so a head turn keeps
    // its full angle while a body animation plays. The mesh must have a skeleton.
    entity->getSkeleton()->setBlendMode(Ogre::ANIMBLEND_CUMULATIVE);
    Ogre::SceneNode* node = sceneManager->getRootSceneNode()->createChildSceneNode(base + "SceneNode");
    node->attachObject(entity);
    character.BodyEntity = entity;
    character.SceneNode = node;
    character.Loaded = true;
    character.SkinReady = true;
}

void Unload(Casino3DCharacter& character) {
    character.StopAllChannels();
    if (character.SceneNode) {
        // The node's creator is asked, so the objects go back to the scene manager that made them.
        Ogre::SceneManager* sceneManager = character.SceneNode->getCreator();
        if (character.BodyEntity) sceneManager->destroyEntity(character.BodyEntity);
        sceneManager->destroySceneNode(character.SceneNode);
    }
    // Cleared so that a second Unload finds nothing to destroy.
    character.BodyEntity = nullptr;
    character.SceneNode = nullptr;
    character.Loaded = false;
}

} // namespace TestAvatarBody
