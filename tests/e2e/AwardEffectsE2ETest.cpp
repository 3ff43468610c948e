// The win celebration on real OGRE (GL, under Xvfb): the game's particle templates, the
// particle scene with its own scene manager and viewport over the 2D layer, and the award
// numerals in render-queue group 101, read back from the window.
#include "e2e/OgreTestEnvironment.h"
#include "engine/VarnixPixelBox.h"
#include "engine/ogre/OgreDrawManager.h"
#include "platform/Clock.h"
#include "slots/video/AwardParticleScene.h"
#include "slots/video/SlotMachineAwardEffectsManager.h"
#include "slots/video/ogre/OgreAwardParticleScene.h"

#include <Ogre.h>
#include <OgrePlugin.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#ifndef VARNIX_SOURCE_DIR
#define VARNIX_SOURCE_DIR "."
#endif

namespace AwardEffectsE2ETest {

using Manager = SlotMachineAwardEffectsManager;

constexpr const char* ScriptGroup = "AwardEffectsE2E";
constexpr const char* Background = "e2e_award_background";
constexpr int GlyphWidths[14] = {37, 0, 0, 0, 73, 73, 73, 73, 73, 73, 73, 73, 73, 73};
constexpr uint8_t RealWorldInk[3] = {230, 40, 20};
constexpr uint8_t DreamWorldInk[3] = {20, 220, 40};
constexpr uint8_t Blue[3] = {0, 0, 255};

// Once per process: the particle plugin (the shared set-up loads only the render system and the
// image codec), the game's particle scripts, a stand-in "Glow" compositor, and the award font
// sheets under their game-root names in a folder indexed with its sub-folders.
std::string SetUpOnce() {
    static std::string fontRoot;
    if (!fontRoot.empty()) return fontRoot;
    OgreTestEnvironment& env = OgreTestEnvironment::Get();
    Ogre::Root* root = env.GetRoot();
    bool haveParticles = false;
    for (Ogre::Plugin* plugin : root->getInstalledPlugins())
        haveParticles = haveParticles || plugin->getName() == "ParticleFX";
    if (!haveParticles) root->loadPlugin(std::string(VARNIX_OGRE_PLUGIN_DIR) + "/Plugin_ParticleFX");

    fontRoot = env.GetMediaFolder() + "/award-root";
    const std::string scripts = env.GetMediaFolder() + "/award-scripts";
    std::filesystem::create_directories(fontRoot + "/Slots/Shared/Fonts");
    std::filesystem::create_directories(scripts);
    const std::string particles = std::string(VARNIX_SOURCE_DIR) + "/assets/effects/Slots/Shared/Particles";
    for (const char* file : {"SlotAward.particle", "SlotAward.material"})
        std::filesystem::copy_file(particles + "/" + file, scripts + "/" + file);
    {
        // The glow the game adds to its viewport, here a plain copy through a render texture.
        // A compositor's scene pass stops at queue 95, so the output draws the later queues
        // itself; without that last pass the numerals (group 101) vanish while the glow is on.
        std::ofstream out(scripts + "/E2EGlow.compositor");
        out << "compositor Glow\n{\n technique\n {\n  texture scene target_width target_height PF_R8G8B8\n"
               "  target scene\n  {\n   input previous\n  }\n  target_output\n  {\n   input none\n"
               "   pass render_quad\n   {\n    material E2EGlowQuad\n    input 0 scene\n   }\n"
               "   pass render_scene\n   {\n    first_render_queue 96\n    last_render_queue 105\n   }\n"
               "  }\n }\n}\n";
        std::ofstream material(scripts + "/E2EGlow.material");
        material << "material E2EGlowQuad\n{\n technique\n {\n  pass\n  {\n   lighting off\n   depth_check off\n"
                    "   depth_write off\n   texture_unit\n   {\n    tex_address_mode clamp\n    filtering none\n"
                    "   }\n  }\n }\n}\n";
    }
    for (int world = 0; world < 2; ++world) {
        const uint8_t* ink = world ? DreamWorldInk : RealWorldInk;
        std::vector<uint8_t> pixels(1092 * 117 * 4, 0);
        for (int g = 0; g < 14; ++g)
            for (int y = 10; y < 107; ++y)
                for (int x = 0; x < GlyphWidths[g]; ++x) {
                    uint8_t* p = &pixels[(static_cast<size_t>(y) * 1092 + static_cast<size_t>(g * 78 + x)) * 4];
                    p[0] = ink[0];
                    p[1] = ink[1];
                    p[2] = ink[2];
                    p[3] = 255;
                }
        Ogre::Image image;
        image.loadDynamicImage(pixels.data(), 1092, 117, 1, Ogre::PF_BYTE_RGBA);
        image.save(fontRoot + "/" + (world ? Manager::DreamWorldFontImage : Manager::RealWorldFontImage));
    }
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    groups.addResourceLocation(scripts, "FileSystem", ScriptGroup);
    groups.initialiseResourceGroup(ScriptGroup);
    groups.addResourceLocation(fontRoot, "FileSystem", "General", true);
    return fontRoot;
}

bool Near(const OgreTestEnvironment::Rgb& p, const uint8_t* c, int tolerance = 40) {
    return std::abs(p.r - c[0]) <= tolerance && std::abs(p.g - c[1]) <= tolerance && std::abs(p.b - c[2]) <= tolerance;
}

class AwardEffectsE2ETest : public ::testing::Test {
protected:
    void SetUp() override {
        SetUpOnce();
        OgreTestEnvironment& env = OgreTestEnvironment::Get();
        root_ = env.GetRoot();
        mainClearBuffers_ = env.GetWindow()->getViewport(0)->getClearBuffers();
        node_ = env.MakeNode();
        draw_ = std::make_unique<OgreDrawManager>(env.GetSceneManager(), node_);
        ASSERT_TRUE(draw_->CreateTexture(Background, "General", 16, 16, VarnixTextureUsageDefault, true));
        draw_->FillTextureColour(Background, Blue[0], Blue[1], Blue[2], nullptr);
        VarnixPixelBox box; // the fill leaves alpha alone: make the layer opaque
        ASSERT_TRUE(draw_->LockTexture(Background, box));
        int red, green, blue, alpha;
        ASSERT_TRUE(VarnixChannelOffsets(box.format, red, green, blue, alpha));
        for (int y = 0; y < box.height; ++y)
            for (int x = 0; x < box.width; ++x)
                box.Row(y)[x * box.bytesPerPixel + alpha] = 255;
        draw_->UnlockTexture(Background);
        Platform::SetTestClock(500000);
        OgreAwardParticleScene::Install();
        env.TakeLog();
    }
    void TearDown() override {
        second_.reset();
        manager_.reset();
        AwardParticleScene::SetFactory(nullptr);
        OgreTestEnvironment& env = OgreTestEnvironment::Get();
        // An enabled chain takes over the viewport's clearing; removing it does not give it back.
        Ogre::Viewport* main = env.GetWindow()->getViewport(0);
        Ogre::CompositorManager::getSingleton().removeCompositorChain(main);
        main->setClearEveryFrame(true, mainClearBuffers_);
        draw_->Shutdown();
        draw_.reset();
        env.GetSceneManager()->destroySceneNode(node_);
        Ogre::TextureManager::getSingleton().remove(Background, "General");
        Platform::ClearTestClock();
    }

    // One game frame: the blue 2D layer over the whole screen, then the celebration.
    void Compose(float seconds) {
        draw_->BeginFrame();
        draw_->DrawImageRect(Background, 0.0f, 0.0f, 1.0f, 1.0f);
        manager_->Update(seconds);
        manager_->Draw();
    }
    void RenderFrames(int count, float seconds) {
        for (int i = 0; i < count; ++i) {
            Platform::AdvanceTestClock(static_cast<uint32_t>(seconds * 1000.0f));
            Compose(seconds);
            root_->renderOneFrame(seconds);
        }
    }
    // How many pixels (every second one in both directions) of the last read are not the blue layer.
    int CountOtherPixels() const {
        const OgreTestEnvironment& env = OgreTestEnvironment::Get();
        int count = 0;
        for (int y = 0; y < 768; y += 2)
            for (int x = 0; x < 1024; x += 2) {
                const OgreTestEnvironment::Rgb p = env.Pixel(x, y);
                if (!Near(p, Blue, 8)) ++count;
            }
        return count;
    }
    size_t ParticlesOf(const std::string& name) const {
        Ogre::SceneManager* scene = root_->getSceneManager(OgreAwardParticleScene::SceneManagerName);
        return scene->hasParticleSystem(name) ? scene->getParticleSystem(name)->getNumParticles() : 0;
    }

    Ogre::Root* root_ = nullptr;
    unsigned mainClearBuffers_ = 0;
    Ogre::SceneNode* node_ = nullptr;
    std::unique_ptr<OgreDrawManager> draw_;
    std::unique_ptr<Manager> manager_;
    std::unique_ptr<Manager> second_;
};

TEST_F(AwardEffectsE2ETest, TheGameTemplatesGiveTheBurstsTheirLifetimesAndQuotas) {
    manager_ = std::make_unique<Manager>(nullptr);
    ASSERT_TRUE(manager_->HasParticleScene());
    manager_->ShowAward(3, 90000, 0);
    Platform::AdvanceTestClock(2001);
    manager_->Update(0.0f);
    ASSERT_EQ(manager_->GetBursts().size(), 6u);
    for (const AwardBurst& burst : manager_->GetBursts()) {
        float expected = 3.25f; // confetti: 0.25 s of emission, pieces live up to 3 s
        if (burst.systemName == Manager::StarsSystemName) expected = 2.7f;
        if (burst.systemName == Manager::CoinsSystemName) expected = 5.5f;
        EXPECT_NEAR(burst.lifetime, expected, 1e-4f) << burst.systemName;
    }
    Ogre::SceneManager* scene = root_->getSceneManager(OgreAwardParticleScene::SceneManagerName);
    Ogre::ParticleSystem* stars = scene->getParticleSystem(Manager::StarsSystemName);
    EXPECT_EQ(stars->getParticleQuota(), 150u) << "half the template's 300 at level 3";
    EXPECT_EQ(stars->getRenderQueueGroup(), 100);
    EXPECT_EQ(stars->getParentSceneNode()->getName(), OgreAwardParticleScene::NodeName);
    for (const std::string& line : OgreTestEnvironment::Get().TakeLog())
        EXPECT_EQ(line.find("Award effects"), std::string::npos) << line;
}

TEST_F(AwardEffectsE2ETest, ParticlesEmitInTheirOwnSceneAndDrawOverThe2DLayer) {
    OgreTestEnvironment& env = OgreTestEnvironment::Get();
    manager_ = std::make_unique<Manager>(nullptr);
    ASSERT_TRUE(root_->hasSceneManager(OgreAwardParticleScene::SceneManagerName));
    Ogre::Viewport* viewport = env.GetWindow()->getViewportByZOrder(1);
    ASSERT_NE(viewport, nullptr);
    EXPECT_EQ(viewport->getCamera()->getName(), OgreAwardParticleScene::CameraName);
    EXPECT_FLOAT_EQ(viewport->getWidth(), 1.0f);
    EXPECT_FLOAT_EQ(viewport->getHeight(), 1.0f);
    EXPECT_EQ(viewport->getClearBuffers(), static_cast<unsigned>(Ogre::FBT_DEPTH));

    // Before any award the particle viewport leaves the 2D layer as it is.
    Compose(0.0f);
    env.RenderAndRead();
    EXPECT_EQ(CountOtherPixels(), 0);

    // The numerals stay at alpha 0 while the test clock stands still: whatever is not blue now
    // is a particle.
    manager_->ClearAwards();
    manager_->ShowAward(3, 90000, 0);
    for (int i = 0; i < 12; ++i) {
        Compose(0.04f);
        root_->renderOneFrame(0.04f);
    }
    Compose(0.04f);
    env.RenderAndRead();
    size_t confetti = 0;
    for (int n = 1; n <= 4; ++n)
        confetti += ParticlesOf(Manager::ConfettiSystemName + std::to_string(n));
    EXPECT_GT(confetti, 100u);
    EXPECT_GT(ParticlesOf(Manager::StarsSystemName), 20u);
    EXPECT_FALSE(env.GetSceneManager()->hasParticleSystem(Manager::StarsSystemName))
        << "the particles are not in the game's scene";
    const int others = CountOtherPixels();
    EXPECT_GT(others, 200) << "particles show over the opaque 2D layer";
    EXPECT_LT(others, 512 * 384 / 2) << "and the layer still shows around them";

    manager_->ClearAwards();
    Compose(0.04f);
    env.RenderAndRead();
    EXPECT_EQ(CountOtherPixels(), 0) << "cleared bursts leave nothing behind";
}

TEST_F(AwardEffectsE2ETest, CoinsRainFromTheTopAfterTheirDelay) {
    OgreTestEnvironment& env = OgreTestEnvironment::Get();
    manager_ = std::make_unique<Manager>(nullptr);
    manager_->ShowAward(3, 90000, 0);
    RenderFrames(10, 0.2f); // 2000 ms: not yet
    EXPECT_EQ(ParticlesOf(Manager::CoinsSystemName), 0u);
    EXPECT_FALSE(
        root_->getSceneManager(OgreAwardParticleScene::SceneManagerName)->hasParticleSystem(Manager::CoinsSystemName));
    RenderFrames(6, 0.05f);
    EXPECT_GT(ParticlesOf(Manager::CoinsSystemName), 5u);
    Compose(0.05f);
    env.RenderAndRead();
    EXPECT_GT(CountOtherPixels(), 50);
}

TEST_F(AwardEffectsE2ETest, NumeralsInGroup101ShowOverThe2DLayerWithTheGlowOffAndOn) {
    OgreTestEnvironment& env = OgreTestEnvironment::Get();
    // As the game sets up its viewport: the glow compositor added (and switched off).
    Ogre::Viewport* main = env.GetWindow()->getViewport(0);
    ASSERT_NE(Ogre::CompositorManager::getSingleton().addCompositor(main, "Glow"), nullptr);
    manager_ = std::make_unique<Manager>(nullptr);
    const int centreY = static_cast<int>((0.5f + 0.1f * (477.0f / 768.0f - 0.5f)) * 768.0f);
    for (bool glow : {false, true}) {
        SCOPED_TRACE(glow ? "glow on" : "glow off");
        Ogre::CompositorManager::getSingleton().setCompositorEnabled(main, "Glow", glow);
        manager_->ClearAwards();
        manager_->ShowAward(0, 12500, 1);
        Platform::AdvanceTestClock(900); // risen to 0.5 + 0.1 x 0.121, full size, opaque
        Compose(0.0f);
        env.RenderAndRead();
        // "12,500" is 402 px wide, centred: 311 .. 712; x = 512 lies in the '5'.
        EXPECT_TRUE(Near(env.Pixel(512, centreY), DreamWorldInk));
        EXPECT_TRUE(Near(env.Pixel(330, centreY), DreamWorldInk));
        EXPECT_TRUE(Near(env.Pixel(700, centreY), DreamWorldInk));
        EXPECT_TRUE(Near(env.Pixel(290, centreY), Blue, 8)) << "left of the text";
        EXPECT_TRUE(Near(env.Pixel(730, centreY), Blue, 8)) << "right of the text";
        EXPECT_TRUE(Near(env.Pixel(512, centreY - 80), Blue, 8)) << "above the line";

        manager_->ClearAwards();
        Compose(0.0f);
        env.RenderAndRead();
        EXPECT_TRUE(Near(env.Pixel(512, centreY), Blue, 8)) << "cleared numerals are gone at once";
        Platform::AdvanceTestClock(5000);
    }
}

TEST_F(AwardEffectsE2ETest, ASecondCelebrationSceneAtTheSameTimeRunsWithoutParticles) {
    OgreTestEnvironment& env = OgreTestEnvironment::Get();
    manager_ = std::make_unique<Manager>(nullptr);
    second_ = std::make_unique<Manager>(nullptr);
    second_->ShowAward(2, 500, 0);
    EXPECT_TRUE(second_->GetBursts().empty());
    second_.reset();
    EXPECT_TRUE(env.GetWindow()->hasViewportWithZOrder(1)) << "the first scene keeps its viewport";
    manager_->ShowAward(1, 500, 0);
    EXPECT_EQ(manager_->GetBursts().size(), 4u);
    manager_.reset();
    EXPECT_FALSE(env.GetWindow()->hasViewportWithZOrder(1));
    EXPECT_FALSE(root_->hasSceneManager(OgreAwardParticleScene::SceneManagerName));
}

} // namespace AwardEffectsE2ETest
