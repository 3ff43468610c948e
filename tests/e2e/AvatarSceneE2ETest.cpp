// A 3D character built into a real OGRE scene (GL render system under Xvfb) from the staged
// stand-in meshes: body mesh choice and clones, poses, the node, entity and material, the skin
// texture and the hidden body, the beauty mark and decal passes, head attachments, name tags,
// the 16-bit meshes, and Load / Unload in any order.
#include "app/DisplayFlags.h"
#include "app/PlayerRecord.h"
#include "app/PlayerRoster.h"
#include "avatar/Casino3DCharacter.h"
#include "avatar/Casino3DCharacterTables.h"
#include "avatar/ClothingCatalogue.h"
#include "avatar/ClothingCategory.h"
#include "avatar/ClothingItem.h"
#include "avatar/SkinCache.h"
#include "avatar/SkinComposer.h"
#include "e2e/OgreTestEnvironment.h"
#include "e2e/RunningGame.h"
#include "engine/VarnixRandom.h"
#include "engine/ogre/MovableText.h"

#include <Ogre.h>
#include <OgreFontManager.h>
#include <OgreOverlaySystem.h>
#include <OgreScriptCompiler.h>
#include <OgreTagPoint.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace AvatarSceneE2ETest {

// The overlay system (for the name tags' font) must go before the Root does; gtest tears
// environments down in reverse order, so this one, added after the Root's, goes first.
class AvatarMediaEnvironment : public ::testing::Environment {
public:
    void TearDown() override {
        if (Ogre::FontManager::getSingletonPtr()) Ogre::FontManager::getSingleton().removeAll();
        overlaySystem.reset();
    }
    std::unique_ptr<Ogre::OverlaySystem> overlaySystem;
};

AvatarMediaEnvironment* g_media = nullptr;

void ParseScript(const fs::path& path) {
    std::ifstream* file = new std::ifstream(path, std::ios::binary);
    Ogre::DataStreamPtr stream(new Ogre::FileStreamDataStream(path.filename().string(), file, true));
    if (path.extension() == ".fontdef") {
        Ogre::FontManager::getSingleton().parseScript(stream, "General");
    } else {
        Ogre::ScriptCompilerManager::getSingleton().parseScript(stream, "General");
    }
}

// The staged game root's avatar stand-ins in the test's resource group "General".
bool LoadAvatarMedia() {
    OgreTestEnvironment::Get();
    if (g_media) return true;
    if (!RunningGame::Stage()) return false;
    const fs::path root = RunningGame::Root(RunningGame::SharedRoot());
    g_media = new AvatarMediaEnvironment();
    ::testing::AddGlobalTestEnvironment(g_media);
    if (!Ogre::FontManager::getSingletonPtr()) g_media->overlaySystem = std::make_unique<Ogre::OverlaySystem>();
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    for (const char* folder : {"Avatar", "Avatar/Skin", "Avatar/BeautyMarks", "Avatar/Decals"})
        groups.addResourceLocation((root / folder).string(), "FileSystem", "General");
    // Names with a folder ("16BIT/...") are found through the root added recursively.
    groups.addResourceLocation(root.string(), "FileSystem", "General", true);
    ParseScript(root / "AvatarScripts" / "StandInAvatar.material");
    ParseScript(root / "AvatarScripts" / "BlueHighway.fontdef");
    return true;
}

class AvatarSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadAvatarMedia()) << "staging failed; see the build folder's " << RunningGame::SharedRoot() << "-stage.log";
        scene = OgreTestEnvironment::Get().GetSceneManager();
        // The skin cache is "../../Cache/Ulmarch/" from the working folder: keep it in a folder of
        // the test's own.
        char pattern[] = "/tmp/varnix-avatar-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        temp = pattern;
        work = temp / "Bin" / "Game";
        fs::create_directories(work);
        fs::create_directories(temp / "Cache" / "Ulmarch");
        oldWork = fs::current_path();
        fs::current_path(work);
        AvatarSixteenBitMeshes = false;
        catalogue = std::make_unique<ClothingCatalogue>(); // the wardrobe's hats, hair and glasses
    }
    void TearDown() override {
        characters.clear();
        roster.reset();
        catalogue.reset();
        AvatarSixteenBitMeshes = false;
        fs::current_path(oldWork);
        std::error_code ignored;
        fs::remove_all(temp, ignored);
    }

    Casino3DCharacter& Make(const std::string& name, int id, bool highDetail, bool male = true) {
        characters.push_back(std::make_unique<Casino3DCharacter>(name, id, scene, highDetail, true, false));
        if (!male) characters.back()->SetDefaultFemaleLook();
        return *characters.back();
    }

    // Scene nodes and entities whose names start with the base name.
    int CountNodes(const std::string& base) const {
        int count = 0;
        for (Ogre::Node* child : scene->getRootSceneNode()->getChildren())
            if (child->getName().rfind(base, 0) == 0) ++count;
        return count;
    }
    int CountEntities(const std::string& base) const {
        int count = 0;
        for (const auto& entry : scene->getMovableObjects("Entity"))
            if (entry.first.rfind(base, 0) == 0) ++count;
        return count;
    }

    Ogre::MaterialPtr Material(const Casino3DCharacter& c) const {
        return Ogre::MaterialManager::getSingleton().getByName(c.GetBaseName() + "Material", "General");
    }
    // The texture of the first pass whose first unit uses the coordinate set; "" for none.
    std::string PassTexture(const Casino3DCharacter& c, unsigned short set) const {
        Ogre::Technique* technique = Material(c)->getTechnique(0);
        for (unsigned short i = 0; i < technique->getNumPasses(); ++i) {
            Ogre::Pass* pass = technique->getPass(i);
            if (pass->getNumTextureUnitStates() > 0 && pass->getTextureUnitState(0)->getTextureCoordSet() == set)
                return pass->getTextureUnitState(0)->getTextureName();
        }
        return std::string();
    }
    Ogre::Entity* Attachment(const Casino3DCharacter& c, const std::string& word) const {
        const std::string name = c.GetBaseName() + word;
        return scene->hasEntity(name) ? scene->getEntity(name) : nullptr;
    }

    Ogre::SceneManager* scene = nullptr;
    fs::path temp, work, oldWork;
    std::unique_ptr<PlayerRoster> roster;
    std::unique_ptr<ClothingCatalogue> catalogue;
    std::vector<std::unique_ptr<Casino3DCharacter>> characters;
};

// The skeletal animations the avatar code plays by name.
const char* const kAnimationNames[] = {
    "Walk_Cycle",         "Pirouette",       "TaDa",          "ThumbsUp",        "Check_Arms",
    "Check_Butt",         "Check_Pants",     "Idle_Still",    "Idle_ShiftLeft",  "Idle_ShiftRight",
    "Pirouette_Slow",     "Turn_90_Left",    "Turn_90_Right", "Wave_Excited",    "Salute_Casual",
    "Bow_Fancy",          "Table_IdleStill", "Table_Applaud", "Table_Sitout",    "Table_Fan",
    "Table_ForeheadSlap", "Table_HeadHang",  "Table_Jump",    "Table_Kisses",    "Table_Shrug",
    "Table_Sigh",         "Table_ThumbsUp",  "Table_Woot",    "Table_YesPump",   "Table_Bringit",
    "Table_Disappointed", "Table_HeyHo",     "Table_Loser",   "Table_ShakeFist", "Table_Shoot",
    "Head_Turn_90_L",     "Head_Turn_90_R",
};

// The buffer of an animated mesh's positions holds positions and normals only: skinning and poses
// write into a fresh copy of it, and the texture coordinates would be drawn from what that copy held.
void ExpectPositionsApart(const Ogre::Mesh& mesh) {
    const Ogre::VertexDeclaration& declaration = *mesh.sharedVertexData->vertexDeclaration;
    const Ogre::VertexElement* position = declaration.findElementBySemantic(Ogre::VES_POSITION);
    ASSERT_NE(position, nullptr);
    for (const Ogre::VertexElement& element : declaration.findElementsBySource(position->getSource()))
        EXPECT_TRUE(element.getSemantic() == Ogre::VES_POSITION || element.getSemantic() == Ogre::VES_NORMAL)
            << "element " << element.getSemantic() << " shares the positions' buffer";
}

TEST_F(AvatarSceneTest, StandInBodiesCarryTheSkeletonAnimationsAndPoses) {
    Ogre::MeshManager& meshes = Ogre::MeshManager::getSingleton();
    for (const char* name : {"M_PantsTShirtLOD.mesh", "F_PantsTShirtLOD.mesh", "16BIT/M_PantsTShirtLOD.mesh"}) {
        SCOPED_TRACE(name);
        Ogre::MeshPtr body = meshes.load(name, "General");
        ASSERT_TRUE(body->hasSkeleton());
        Ogre::SkeletonPtr skeleton = body->getSkeleton();
        ASSERT_TRUE(skeleton);
        EXPECT_TRUE(skeleton->hasBone("Head"));
        for (const char* animation : kAnimationNames)
            EXPECT_TRUE(skeleton->hasAnimation(animation)) << animation;
        // Two unnamed-slot poses first, then every named slot.
        ASSERT_GE(body->getPoseList().size(), 60u);
        for (int slot = 2; slot < Casino3DCharacter::PoseSlotCount; ++slot)
            EXPECT_GE(Casino3DCharacter::FindPoseIndex(body, PoseSlotNames[slot]), 2) << PoseSlotNames[slot];
        ExpectPositionsApart(*body);
    }
    // The default hair, a beard with the face poses, the body material and the tags' font.
    EXPECT_TRUE(Ogre::ResourceGroupManager::getSingleton().resourceExists("General", "M_Hair_PartedA.mesh"));
    Ogre::MeshPtr beard = meshes.load("FullBeard.mesh", "General");
    EXPECT_GE(Casino3DCharacter::FindPoseIndex(beard, "Mouth_Grin"), 0);
    ExpectPositionsApart(*beard);
    EXPECT_TRUE(Ogre::MaterialManager::getSingleton().resourceExists("CharacterSh", "General"));
    EXPECT_TRUE(Ogre::MaterialManager::getSingleton().resourceExists("MaleHairParted5", "General"));
    EXPECT_TRUE(Ogre::FontManager::getSingleton().resourceExists("BlueHighway", "General"));
}

TEST_F(AvatarSceneTest, SharedBeardShowsTheFaceOfTheCharacterLoadedLast) {
    constexpr int kGrin = 59; // "Mouth_Grin"
    Casino3DCharacter& first = Make("Beard", 21, true);
    Casino3DCharacter& second = Make("Beard", 22, true);
    first.BeardStyle = second.BeardStyle = 2;
    first.PoseWeights[kGrin] = 0.2f;
    second.PoseWeights[kGrin] = 0.9f;
    OgreTestEnvironment::Get().TakeLog();
    first.Load(false);
    bool timed = false;
    for (const std::string& line : OgreTestEnvironment::Get().TakeLog())
        if (line.rfind("Time Spent Loading Poses:", 0) == 0) timed = true;
    EXPECT_TRUE(timed) << "the pose look-up time was not logged";
    second.Load(false);

    Ogre::MeshPtr beard = Attachment(first, "BeardEnt")->getMesh();
    ASSERT_EQ(beard, Attachment(second, "BeardEnt")->getMesh()) << "beard meshes are shared, not cloned";
    const int32_t grin = Casino3DCharacter::FindPoseIndex(beard, "Mouth_Grin");
    ASSERT_GE(grin, 0);
    float influence = -1.0f;
    for (const auto& ref :
         beard->getAnimation("manual")->getVertexTrack(0)->getVertexPoseKeyFrame(0)->getPoseReferences())
        if (ref.poseIndex == grin) influence = ref.influence;
    EXPECT_FLOAT_EQ(influence, 0.9f);
    // The bodies are clones: each keeps its own weight.
    for (Casino3DCharacter* c : {&first, &second}) {
        float body = -1.0f;
        for (const auto& ref : c->PoseKeyFrame->getPoseReferences())
            if (ref.poseIndex == c->PoseMeshIndices[kGrin]) body = ref.influence;
        EXPECT_FLOAT_EQ(body, c->PoseWeights[kGrin]);
    }
}

TEST_F(AvatarSceneTest, DefaultMaleBodyDropsTheMissingShoeWordAndFallsBack) {
    Casino3DCharacter& male = Make("Body", 1, false);
    // The stand-ins have no shoe variants: M_PantsTShirtShoeLOD.mesh loses its "Shoe".
    EXPECT_EQ(male.GetBodyMeshName(), "M_PantsTShirtLOD.mesh");

    // A look whose name exists only without "Shoe" gets that one, not the fallback.
    const fs::path media = RunningGame::Root(RunningGame::SharedRoot()) / "Avatar";
    fs::copy_file(media / "M_PantsTShirtLOD.mesh",
                  fs::path(OgreTestEnvironment::Get().GetMediaFolder()) / "M_ShortsPoloLOD.mesh",
                  fs::copy_options::overwrite_existing);
    OgreTestEnvironment::Get().RescanResources();
    male.BottomCategory = 9;
    male.TopCategory = 0;
    EXPECT_EQ(male.GetBodyMeshName(), "M_ShortsPoloLOD.mesh");

    // A dressed woman with high heels in high detail: neither name exists, so the fallback.
    Casino3DCharacter& female = Make("Body", 2, true, false);
    female.BottomCategory = 16;
    female.ShoesCategory = 27;
    EXPECT_EQ(female.GetBodyMeshName(), "F_PantsTShirtLOD.mesh");

    std::string name = "M_ShortsPoloLOD.mesh";
    ASSERT_TRUE(Casino3DCharacter::ResourceExists(name));
    EXPECT_EQ(name, OgreTestEnvironment::Get().GetMediaFolder() + "/M_ShortsPoloLOD.mesh");
    std::string missing = "M_NoSuchBody.mesh";
    EXPECT_FALSE(Casino3DCharacter::ResourceExists(missing));
    EXPECT_EQ(missing, "M_NoSuchBody.mesh");
}

TEST_F(AvatarSceneTest, LoadMakesOneNodeAndOneEntityAndHidesTheBodyUntilTheSkinIsReady) {
    Casino3DCharacter& c = Make("Ann Lee", 7, false, false);
    c.Load(false);
    const std::string base = c.GetBaseName();
    ASSERT_TRUE(c.Loaded);
    EXPECT_EQ(CountNodes(base), 1);
    EXPECT_EQ(c.SceneNode->getName(), base + "SceneNode");
    EXPECT_EQ(c.BodyEntity->getName(), base + "Entity");
    EXPECT_EQ(c.BodyEntity->getParentSceneNode(), c.SceneNode);
    EXPECT_EQ(c.BodyEntity->getMesh()->getName(), "F_PantsTShirtLOD.mesh" + base);
    EXPECT_EQ(c.BodyEntity->getSubEntity(0)->getMaterialName(), base + "Material");
    EXPECT_EQ(c.BodyEntity->getSkeleton()->getBlendMode(), Ogre::ANIMBLEND_CUMULATIVE);
    ASSERT_NE(c.PoseAnimationState, nullptr);
    EXPECT_TRUE(c.PoseAnimationState->getEnabled());
    // The body entity and the hair: nothing else.
    EXPECT_EQ(CountEntities(base), 2);

    // No cache file and no worker: queued and hidden, without a texture name.
    EXPECT_FALSE(c.SkinReady);
    EXPECT_FALSE(c.BodyEntity->getVisible());
    EXPECT_TRUE(c.SkinTextureName.empty());
    c.SetSkinReady(true); // still no file
    EXPECT_FALSE(c.BodyEntity->getVisible());

    // The worker's file appears: the body shows with the file as its texture.
    std::vector<uint8_t> canvas(SkinComposer::SkinCanvasBytes, 0x80);
    ASSERT_TRUE(SkinCache::Write(canvas.data(), c.CharacterId, c.SkinVersion));
    c.SetSkinReady(true);
    EXPECT_TRUE(c.SkinReady);
    EXPECT_TRUE(c.BodyEntity->getVisible());
    EXPECT_EQ(c.SkinTextureName, SkinCache::GetPath(7, 0));
    EXPECT_EQ(Material(c)->getTechnique(0)->getPass(0)->getTextureUnitState(0)->getTextureName(), c.SkinTextureName);
    Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().getByName(c.SkinTextureName, "General");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getWidth(), 512u);

    // A second load finds the file at once.
    c.Load(false);
    EXPECT_TRUE(c.BodyEntity->getVisible());
    EXPECT_EQ(CountNodes(base), 1);

    c.Unload();
    EXPECT_EQ(CountNodes(base), 0);
    EXPECT_EQ(CountEntities(base), 0);
    EXPECT_FALSE(Ogre::MaterialManager::getSingleton().resourceExists(base + "Material", "General"));
    EXPECT_FALSE(Ogre::TextureManager::getSingleton().resourceExists(SkinCache::GetPath(7, 0), "General"));
}

TEST_F(AvatarSceneTest, HighDetailSkinIsComposedAtOnceIntoItsOwnTexture) {
    Casino3DCharacter& c = Make("Hd", 3, true);
    c.Load(false);
    EXPECT_EQ(c.SkinTextureName, c.GetBaseName() + "DynTex");
    EXPECT_TRUE(c.SkinReady);
    EXPECT_TRUE(c.BodyEntity->getVisible());
    ASSERT_NE(c.SkinImage, nullptr);
    Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().getByName(c.SkinTextureName, "General");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getWidth(), 1024u);
    // No cache file for a high-detail character.
    EXPECT_FALSE(fs::exists(temp / "Cache" / "Ulmarch" / "3Cached.0.dds"));
    c.Unload();
    EXPECT_EQ(c.SkinImage, nullptr);
}

TEST_F(AvatarSceneTest, ReloadReplacesTheCloneAndEveryCharacterHasItsOwn) {
    Casino3DCharacter& a = Make("Twin", 1, true);
    Casino3DCharacter& b = Make("Twin", 2, true);
    a.Load(false);
    const Ogre::MeshPtr first = a.BodyMesh; // held, so a new clone cannot take its address
    const std::string cloneName = "M_PantsTShirtLOD.mesh" + a.GetBaseName();
    ASSERT_TRUE(Ogre::MeshManager::getSingleton().resourceExists(cloneName, "General"));
    a.Load(false);
    Ogre::MeshPtr now = Ogre::MeshManager::getSingleton().getByName(cloneName, "General");
    ASSERT_TRUE(now);
    EXPECT_NE(now, first) << "the first clone was not removed";
    EXPECT_EQ(a.BodyMesh.get(), now.get());

    b.Load(false);
    EXPECT_NE(a.BodyMesh.get(), b.BodyMesh.get());
    EXPECT_EQ(b.BodyMesh->getName(), "M_PantsTShirtLOD.mesh" + b.GetBaseName());
}

TEST_F(AvatarSceneTest, PoseSlotsReferToTheMeshPosesAndMissingOnesAreSkipped) {
    Casino3DCharacter& c = Make("Pose", 4, true);
    c.PoseWeights[2] = 0.75f;  // "Belly_Large"
    c.PoseWeights[0] = 0.5f;   // the mesh's first pose, whatever its name
    c.PoseWeights[30] = 0.25f; // "Nose_High_Bridge", also on the beard
    c.BeardStyle = 0;
    c.Load(false);
    ASSERT_NE(c.PoseKeyFrame, nullptr);
    const Ogre::PoseList& poses = c.BodyMesh->getPoseList();
    for (int slot = 2; slot < Casino3DCharacter::PoseSlotCount; ++slot)
        ASSERT_EQ(poses.at(static_cast<size_t>(c.PoseMeshIndices[slot]))->getName(), c.PoseNames[slot]) << slot;
    EXPECT_EQ(c.PoseMeshIndices[0], 0);
    EXPECT_EQ(c.PoseMeshIndices[1], 1);
    float belly = -1.0f, first = -1.0f, mouth = -1.0f;
    for (const auto& ref : c.PoseKeyFrame->getPoseReferences()) {
        if (ref.poseIndex == c.PoseMeshIndices[2]) belly = ref.influence;
        if (ref.poseIndex == 0) first = ref.influence;
        if (ref.poseIndex == c.PoseMeshIndices[Casino3DCharacter::MouthClosedSlot]) mouth = ref.influence;
    }
    EXPECT_FLOAT_EQ(belly, 0.75f);
    EXPECT_FLOAT_EQ(first, 0.5f);
    EXPECT_FLOAT_EQ(mouth, 1.0f);
    EXPECT_EQ(c.PoseKeyFrame->getPoseReferences().size(), 60u);

    // The beard carries the face poses only: the body's are skipped, the face weights follow.
    Ogre::Entity* beard = Attachment(c, "BeardEnt");
    ASSERT_NE(beard, nullptr);
    Ogre::MeshPtr beardMesh = beard->getMesh();
    EXPECT_EQ(Casino3DCharacter::FindPoseIndex(beardMesh, "Belly_Large"), -1);
    const int32_t nose = Casino3DCharacter::FindPoseIndex(beardMesh, "Nose_High_Bridge");
    ASSERT_GE(nose, 0);
    auto* key = beardMesh->getAnimation("manual")->getVertexTrack(0)->getVertexPoseKeyFrame(0);
    EXPECT_EQ(key->getPoseReferences().size(), 50u);
    float beardNose = -1.0f;
    for (const auto& ref : key->getPoseReferences())
        if (ref.poseIndex == nose) beardNose = ref.influence;
    EXPECT_FLOAT_EQ(beardNose, 0.25f);
    EXPECT_TRUE(beard->getAnimationState("manual")->getEnabled());
    EXPECT_EQ(Casino3DCharacter::FindPoseIndex(beardMesh, "NoSuchPose"), -1);
}

TEST_F(AvatarSceneTest, SixteenBitModeLoadsFromItsFolderWithoutPoses) {
    AvatarSixteenBitMeshes = true;
    Casino3DCharacter& c = Make("Sixteen", 5, true);
    c.BeardStyle = 1;
    c.Load(false);
    EXPECT_TRUE(Ogre::MeshManager::getSingleton().resourceExists("16BIT/M_PantsTShirtLOD.mesh", "General"));
    EXPECT_EQ(c.BodyMesh->getName(), "M_PantsTShirtLOD.mesh" + c.GetBaseName()); // clones are not prefixed
    EXPECT_EQ(c.PoseAnimationState, nullptr);
    EXPECT_FALSE(c.BodyMesh->hasAnimation("manual"));
    EXPECT_EQ(Attachment(c, "HairEnt")->getMesh()->getName(), "16BIT/M_Hair_PartedA.mesh");
    Ogre::Entity* beard = Attachment(c, "BeardEnt");
    ASSERT_NE(beard, nullptr);
    EXPECT_EQ(beard->getMesh()->getName(), "16BIT/Goatee.mesh");
    EXPECT_FALSE(beard->getMesh()->hasAnimation("manual"));
}

TEST_F(AvatarSceneTest, BeautyMarkOnlyForWomenAndItsPassFollowsTheIndex) {
    Casino3DCharacter& man = Make("Mark", 1, true);
    man.BeautyMark = 3;
    man.Load(false);
    EXPECT_EQ(PassTexture(man, 1), "");

    Casino3DCharacter& woman = Make("Mark", 2, true, false);
    woman.BeautyMark = 3;
    woman.Load(false);
    EXPECT_EQ(PassTexture(woman, 1), "BM_CheekRB.dds");
    const unsigned short passes = Material(woman)->getTechnique(0)->getNumPasses();
    woman.SetBeautyMark(8);
    EXPECT_EQ(PassTexture(woman, 1), "BM_LipLT.dds");
    EXPECT_EQ(Material(woman)->getTechnique(0)->getNumPasses(), passes);
    woman.SetBeautyMark(12); // stored, the material is left alone
    EXPECT_EQ(woman.BeautyMark, 12);
    EXPECT_EQ(PassTexture(woman, 1), "BM_LipLT.dds");
    woman.SetBeautyMark(-1);
    EXPECT_EQ(PassTexture(woman, 1), "");
    woman.SetBeautyMark(-1); // nothing left to remove
    EXPECT_EQ(Material(woman)->getTechnique(0)->getNumPasses(), passes - 1);

    // The printed T-shirt's decal on texture coordinate set 2; an empty name removes it.
    woman.SetTopDecal("TShirt_PrintedDecal.dds");
    EXPECT_EQ(PassTexture(woman, 2), "TShirt_PrintedDecal.dds");
    Ogre::Pass* decal = Material(woman)->getTechnique(0)->getPass(passes - 1);
    EXPECT_EQ(decal->getCullingMode(), Ogre::CULL_NONE);
    EXPECT_EQ(decal->getTextureUnitState(0)->getTextureAnisotropy(), 4u);
    woman.SetTopDecal("");
    EXPECT_EQ(PassTexture(woman, 2), "");
}

TEST_F(AvatarSceneTest, AttachmentsHangOnTheHeadWithTheirMaterials) {
    Casino3DCharacter& man = Make("Head", 1, true);
    man.Load(false);
    Ogre::Entity* hair = Attachment(man, "HairEnt");
    ASSERT_NE(hair, nullptr);
    EXPECT_EQ(hair->getMesh()->getName(), "M_Hair_PartedA.mesh");
    EXPECT_EQ(hair->getSubEntity(0)->getMaterialName(), "MaleHairParted5");
    ASSERT_TRUE(hair->isAttached());
    auto* tag = dynamic_cast<Ogre::TagPoint*>(hair->getParentNode());
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->getParent()->getName(), "Head");
    EXPECT_EQ(Attachment(man, "BeardEnt"), nullptr); // beard style 5: none

    man.SetHairColour(4); // the same colour: nothing happens, even to another material
    hair->setMaterialName("MaleHairParted1");
    man.SetHairColour(4);
    EXPECT_EQ(hair->getSubEntity(0)->getMaterialName(), "MaleHairParted1");
    man.SetHairColour(7);
    EXPECT_EQ(hair->getSubEntity(0)->getMaterialName(), "MaleHairParted8");

    man.SetHairStyle(5); // shaved: no hair entity
    EXPECT_EQ(Attachment(man, "HairEnt"), nullptr);
    man.SetHairStyle(2);
    EXPECT_EQ(Attachment(man, "HairEnt")->getMesh()->getName(), "M_Hair_Default.mesh");
    EXPECT_EQ(Attachment(man, "HairEnt")->getSubEntity(0)->getMaterialName(), "MaleHairShort8");

    man.SetHat(ClothingItemNoHat); // no hat before: only the hair again
    EXPECT_EQ(man.HatItemId, -1);
    EXPECT_EQ(Attachment(man, "HairEnt")->getMesh()->getName(), "M_Hair_Default.mesh");
    man.SetHat(616);
    EXPECT_EQ(man.HatItemId, 616);
    EXPECT_EQ(Attachment(man, "HairEnt")->getMesh()->getName(), "M_VikingHelmet.mesh");
    EXPECT_EQ(Attachment(man, "HairEnt")->getSubEntity(0)->getMaterialName(), "VikingHelmetSh");
    man.SetHat(ClothingItemNoHat);
    EXPECT_EQ(man.HatItemId, -1);
    EXPECT_EQ(Attachment(man, "HairEnt")->getMesh()->getName(), "M_Hair_Default.mesh");

    man.SetBeard(3);
    man.SetBeardColour(9);
    EXPECT_EQ(Attachment(man, "BeardEnt")->getMesh()->getName(), "SoulPatch.mesh");
    EXPECT_EQ(Attachment(man, "BeardEnt")->getSubEntity(0)->getMaterialName(), "SoulPatchColor10");
    man.SetBeard(-1);
    EXPECT_EQ(Attachment(man, "BeardEnt"), nullptr);
    man.SetBeardColour(2); // only stored
    EXPECT_EQ(man.BeardColour, 2);

    Casino3DCharacter& woman = Make("Head", 2, true, false);
    woman.GlassesStyle = 0;
    woman.GlassesColour = 1;
    woman.Load(false);
    Ogre::Entity* glasses = Attachment(woman, "GlassesEnt");
    ASSERT_NE(glasses, nullptr);
    EXPECT_EQ(glasses->getMesh()->getName(), "Fem_Glasses_2.mesh");
    EXPECT_EQ(glasses->getSubEntity(0)->getMaterialName(), "FemaleGlassesBBlack");
    EXPECT_TRUE(glasses->getAnimationState("manual")->getEnabled());
    EXPECT_EQ(Attachment(woman, "HairEnt")->getMesh()->getName(), "Fem_Hair_Ponytail.mesh");
    woman.SetGlasses(ClothingItemNoGlasses);
    EXPECT_EQ(Attachment(woman, "GlassesEnt"), nullptr);
}

TEST_F(AvatarSceneTest, HeadChangesRecomposeTheSkinOnlyWhenTheHeadShowsMoreOrLessSkin) {
    // A cached man: loading him composes nothing, so a skin image appears only when a change
    // recomposes the skin.
    Casino3DCharacter& c = Make("Shave", 33, false);
    c.HairStyle = 5;
    std::vector<uint8_t> canvas(SkinComposer::SkinCanvasBytes, 0x40);
    ASSERT_TRUE(SkinCache::Write(canvas.data(), c.CharacterId, c.SkinVersion));
    c.Load(false);
    ASSERT_TRUE(c.BodyEntity->getVisible());
    EXPECT_EQ(c.SkinImage, nullptr);
    EXPECT_EQ(Attachment(c, "HairEnt"), nullptr); // shaved: no hair mesh
    auto recomposed = [&c]() {
        const bool composed = c.SkinImage != nullptr;
        delete c.SkinImage;
        c.SkinImage = nullptr;
        return composed;
    };

    c.SetHairStyle(2); // hair grows again: the shaved head leaves the skin
    EXPECT_TRUE(recomposed());
    EXPECT_EQ(Attachment(c, "HairEnt")->getMesh()->getName(), "M_Hair_Default.mesh");
    // The composition is 1024 x 1024; the cached texture (512 x 512) is left as it is.
    Ogre::TexturePtr cached = Ogre::TextureManager::getSingleton().getByName(c.SkinTextureName, "General");
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->getWidth(), 512u);
    EXPECT_TRUE(c.BodyEntity->getVisible());

    c.SetHairStyle(5); // shaving: no hair entity, no new skin
    EXPECT_FALSE(recomposed());
    EXPECT_EQ(Attachment(c, "HairEnt"), nullptr);

    c.SetHat(616); // a hat on a bare head: once
    EXPECT_TRUE(recomposed());
    EXPECT_EQ(Attachment(c, "HairEnt")->getMesh()->getName(), "M_VikingHelmet.mesh");
    c.SetHat(592); // one hat for another: no new skin
    EXPECT_FALSE(recomposed());
    EXPECT_EQ(Attachment(c, "HairEnt")->getMesh()->getName(), "M_PropBeanie.mesh");
    c.SetHat(ClothingItemNoHat); // the hat comes off: its hair band leaves the skin
    EXPECT_TRUE(recomposed());
    EXPECT_EQ(c.HatItemId, -1);
    EXPECT_EQ(Attachment(c, "HairEnt"), nullptr); // back to the shaved head
    c.SetHat(ClothingItemNoHat);                  // no hat to take off: nothing
    EXPECT_FALSE(recomposed());
}

TEST_F(AvatarSceneTest, WardrobeItemsAndPresetPlayersOnTheHead) {
    Casino3DCharacter& man = Make("Ward", 31, true);
    man.Load(false);
    // A wardrobe hairstyle: its mesh, its material with the colour number.
    man.SetHairStyle(444);
    EXPECT_EQ(Attachment(man, "HairEnt")->getMesh()->getName(), "F_Hair_Eurohawk.mesh");
    EXPECT_EQ(Attachment(man, "HairEnt")->getSubEntity(0)->getMaterialName(), "Eurohawk_Hair5");
    man.SetHairColour(4); // the same colour still renames a wardrobe hairstyle's material
    man.SetHairColour(0);
    EXPECT_EQ(Attachment(man, "HairEnt")->getSubEntity(0)->getMaterialName(), "Eurohawk_Hair1");

    // Wardrobe glasses: the worn mesh of the man's sex; the colour is only stored.
    const ClothingItem* item = catalogue->FindItem(380);
    ASSERT_NE(item, nullptr);
    man.SetGlasses(380);
    Ogre::Entity* glasses = Attachment(man, "GlassesEnt");
    ASSERT_NE(glasses, nullptr);
    EXPECT_EQ(glasses->getMesh()->getName(), item->GetWornMeshName(true));
    EXPECT_EQ(glasses->getSubEntity(0)->getMaterialName(), item->MaterialName);
    man.SetGlassesColour(1);
    EXPECT_EQ(man.GlassesColour, 1);
    EXPECT_EQ(glasses->getSubEntity(0)->getMaterialName(), item->MaterialName);
    man.SetGlasses(ClothingItemNoGlasses);
    EXPECT_EQ(Attachment(man, "GlassesEnt"), nullptr);

    // A preset player wears the preset's own body and hair, whatever the look says.
    Casino3DCharacter& dealer = Make("Dealer", 32, true);
    dealer.HairStyle = 4;
    dealer.Load(false);
    EXPECT_EQ(dealer.BodyMeshName, "Preset_Dealer.mesh");
    EXPECT_EQ(Attachment(dealer, "HairEnt")->getMesh()->getName(), "M_Hair_Default.mesh");
    EXPECT_EQ(Attachment(dealer, "HairEnt")->getSubEntity(0)->getMaterialName(), "MaleHairShort2");
}

TEST_F(AvatarSceneTest, NameTagsShowLevelColourAndPresence) {
    Casino3DCharacter& none = Make("NoRoster", 8, true);
    none.Load(true); // no roster: no tags
    EXPECT_EQ(none.NameTag, nullptr);
    EXPECT_EQ(none.GuildTag, nullptr);

    roster = std::make_unique<PlayerRoster>();
    ASSERT_EQ(GetPlayerRoster(), roster.get());
    PlayerRecord* record = roster->FindOrCreatePlayerRecord(0, 9, true);
    ASSERT_NE(record, nullptr);
    record->valid = true;
    Casino3DCharacter& c = Make("Tag", 9, true);
    c.PlayerName = "Tagger";
    c.Load(true);
    ASSERT_NE(c.NameTag, nullptr);
    ASSERT_NE(c.GuildTag, nullptr);
    EXPECT_EQ(c.NameTag->getName(), c.GetBaseName() + "MovableText");
    EXPECT_EQ(c.GuildTag->getName(), c.GetBaseName() + "GuildMovableText");
    EXPECT_EQ(c.NameTag->getCaption(), "Tag");
    EXPECT_EQ(c.NameTag->getParentSceneNode(), c.SceneNode);
    EXPECT_FALSE(c.NameTag->getVisible());
    EXPECT_FLOAT_EQ(c.NameTag->getAdditionalHeight(), 80.0f);
    EXPECT_FLOAT_EQ(c.GuildTag->getAdditionalHeight(), 85.0f);
    EXPECT_EQ(c.GuildTag->getColor(), Ogre::ColourValue(96.0f / 255.0f, 1.0f, 96.0f / 255.0f, 1.0f));

    c.UpdateNameTag(); // the first update always sets caption and colour
    EXPECT_EQ(c.NameTag->getCaption(), "Tagger");
    EXPECT_EQ(c.NameTag->getColor(), Ogre::ColourValue::White);
    record->presenceFlags = 0x50;
    c.UpdateNameTag();
    EXPECT_EQ(c.NameTag->getCaption(), "Tagger[AFK]");
    EXPECT_EQ(c.NameTag->getColor(), Ogre::ColourValue::Red);
    record->presenceFlags = 0x40;
    c.UpdateNameTag();
    EXPECT_EQ(c.NameTag->getCaption(), "Tagger[DND]");
    c.SetNameTagVisible(true);
    EXPECT_TRUE(c.NameTag->getVisible());

    Casino3DCharacter& white =
        *characters.emplace_back(std::make_unique<Casino3DCharacter>("Identity", 10, scene, true, true, true));
    white.PlayerName = "Someone else";
    white.Load(true);
    white.UpdateNameTag();
    EXPECT_EQ(white.NameTag->getCaption(), "Identity");
    EXPECT_EQ(white.NameTag->getColor(), Ogre::ColourValue::White);

    c.Unload();
    EXPECT_EQ(c.NameTag, nullptr);
    EXPECT_EQ(c.GuildTag, nullptr);
}

TEST_F(AvatarSceneTest, LoadAndUnloadInAnyOrderNeverBreakTheScene) {
    Casino3DCharacter& c = Make("Order", 11, true);
    c.Unload(); // never loaded: only the skin image goes
    c.Unload();
    EXPECT_FALSE(c.Loaded);

    c.ShowIconOnly = true;
    c.ForceLoad = false;
    c.Load(true); // a picture only
    EXPECT_FALSE(c.Loaded);
    EXPECT_EQ(CountNodes(c.GetBaseName()), 0);
    c.ShowIconOnly = false;

    // Loads, unloads and every look change, loaded or not, in a seeded random order (with a
    // roster, so the name tags come and go too).
    roster = std::make_unique<PlayerRoster>();
    SeedRandom(20261213u);
    auto pick = [](uint32_t count) { return static_cast<int32_t>(RandomUInt32() % count); };
    for (int step = 0; step < 150; ++step) {
        switch (pick(12)) {
        case 0:
            c.Load(true);
            break;
        case 1:
            c.Load(false);
            break;
        case 2:
            c.Unload();
            break;
        case 3:
            c.SetSkinReady(pick(2) == 0);
            break;
        case 4:
            c.SetBeautyMark(pick(14) - 1);
            break;
        case 5:
            c.SetHairStyle(pick(7));
            break;
        case 6:
            c.SetHat(pick(2) == 0 ? 616 : ClothingItemNoHat);
            break;
        case 7:
            c.SetBeard(pick(7) - 1);
            break;
        case 8:
            c.SetGlasses(pick(4) - 1);
            break;
        case 9:
            c.SetHairColour(pick(10));
            c.SetBeardColour(pick(10));
            c.SetGlassesColour(pick(2));
            break;
        case 10:
            c.SetTopDecal(pick(2) == 0 ? "TShirt_PrintedDecal.dds" : "");
            break;
        default:
            c.UpdateNameTag();
            c.SetNameTagVisible(pick(2) == 0);
            break;
        }
        const std::string base = c.GetBaseName();
        ASSERT_EQ(CountNodes(base), c.Loaded ? 1 : 0) << "step " << step;
        ASSERT_EQ(c.SceneNode != nullptr, c.Loaded) << "step " << step;
        ASSERT_LE(CountEntities(base + "Entity"), 1) << "step " << step;
        ASSERT_LE(CountEntities(base + "HairEnt"), 1) << "step " << step;
        if (!c.Loaded) {
            ASSERT_EQ(CountEntities(base), 0) << "step " << step;
        }
    }

    // Deleting a loaded character takes its scene objects with it.
    c.Load(false);
    const std::string base = c.GetBaseName();
    characters.clear();
    EXPECT_EQ(CountNodes(base), 0);
    EXPECT_EQ(CountEntities(base), 0);

    // A character without a scene manager is a carrier of look and identity only.
    Casino3DCharacter carrier("Carrier", 12, nullptr, true, true, false);
    carrier.Load(true);
    EXPECT_FALSE(carrier.Loaded);
}

TEST_F(AvatarSceneTest, ACharacterOutlivingItsSceneIsUnloadedWithoutTouchingIt) {
    // A seat frame's scene goes with the frame while the registry keeps the character.
    Ogre::Root* root = OgreTestEnvironment::Get().GetRoot();
    Ogre::SceneManager* own = root->createSceneManager();
    roster = std::make_unique<PlayerRoster>();
    auto c = std::make_unique<Casino3DCharacter>("Gone", 30, own, true, true, false);
    c->Load(true);
    ASSERT_TRUE(c->Loaded);
    ASSERT_NE(c->NameTag, nullptr);
    c->ChannelStates[0] = c->BodyEntity->getAnimationState("Idle_Still");
    c->ChannelAnimationNames[0] = "Idle_Still";
    const std::string base = c->GetBaseName();
    root->destroySceneManager(own);

    c->SetSkinReady(true); // the visibility update finds no scene
    c->Unload();
    EXPECT_FALSE(c->Loaded);
    EXPECT_EQ(c->SceneNode, nullptr);
    EXPECT_EQ(c->BodyEntity, nullptr);
    EXPECT_EQ(c->NameTag, nullptr);
    EXPECT_EQ(c->GuildTag, nullptr);
    EXPECT_FALSE(c->IsChannelPlaying(0));
    EXPECT_FALSE(Ogre::MaterialManager::getSingleton().resourceExists(base + "Material", "General"));
    EXPECT_FALSE(Ogre::TextureManager::getSingleton().resourceExists(base + "DynTex", "General"));

    c->Load(true); // nowhere to build it
    EXPECT_FALSE(c->Loaded);
    c.reset();
}

TEST_F(AvatarSceneTest, ALoadedAvatarShowsOnScreen) {
    Casino3DCharacter& c = Make("Seen", 13, true);
    OgreTestEnvironment& env = OgreTestEnvironment::Get();
    scene->setAmbientLight(Ogre::ColourValue::White);
    env.RenderAndRead();
    const OgreTestEnvironment::Rgb before = env.Pixel(512, 384);
    c.Load(false);
    // The stand-in root has no skin layers: paint the composed skin a light grey and upload it.
    ASSERT_NE(c.SkinImage, nullptr);
    std::memset(c.SkinImage->getData(), 0xC0, SkinComposer::SkinCanvasBytes);
    c.UploadSkinImage();
    // The test camera sits at z 10 looking down -z: put the chest in front of it.
    c.SceneNode->setPosition(0, -64, -60);
    env.RenderAndRead();
    const OgreTestEnvironment::Rgb after = env.Pixel(512, 384);
    const fs::path artifacts = fs::path(VARNIX_BUILD_DIR) / "test-artifacts";
    fs::create_directories(artifacts);
    env.GetWindow()->writeContentsToFile((artifacts / "AvatarScene.png").string());
    EXPECT_EQ(before.r + before.g + before.b, 0);
    EXPECT_GT(after.r, 120) << "the body drew nothing, or not its skin";
    EXPECT_NEAR(after.r, after.g, 8);
    EXPECT_NEAR(after.g, after.b, 8);

    // Hidden while its skin is not ready: the background shows again.
    c.SkinReady = false;
    c.SetSkinReady(false);
    env.RenderAndRead();
    EXPECT_EQ(env.Pixel(512, 384).r, before.r);
    c.Unload();
}

} // namespace AvatarSceneE2ETest
