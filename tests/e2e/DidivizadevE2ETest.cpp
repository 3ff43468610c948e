// The Didivizadev machine in the real program, opened from its place in the lobby's right view
// (the machine makes its own resource group for the candy particle scripts as it opens). With the
// developer marker the test inserts money and lets the developer's insta-spin play at max bet until
// a win is paid and three or more Scatters have put their candy straight into the pinatas; free
// spins that come meanwhile are played and paid by the insta-spin. The machine cashes out back to
// the lobby and stores its 112-byte record. Screenshots go to test-artifacts.
// Apart from the program, the candy particles' OGRE side on the test program's own OGRE: the
// resource group over a folder holding the stand-in particle script, templates the game's own
// resource locations defined first, systems whose emitters end, and the clean-up.
#include "e2e/MachineE2ETest.h"
#include "e2e/OgreTestEnvironment.h"
#include "e2e/RunningGame.h"
#include "machines/edition/Didivizadev/DidivizadevOgreCandyParticles.h"

#include <Ogre.h>
#include <OgrePlugin.h>
#include <OgreScriptCompiler.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifndef VARNIX_SOURCE_DIR
#define VARNIX_SOURCE_DIR "."
#endif

#if defined(VARNIX_MARQUELL_PATH)

TEST(DidivizadevCandyParticlesE2ETest, TheGroupDefinesTheTemplatesAndEverySystemEnds) {
    OgreTestEnvironment& env = OgreTestEnvironment::Get();
    Ogre::Root* root = env.GetRoot();
    bool haveParticles = false;
    for (Ogre::Plugin* plugin : root->getInstalledPlugins())
        haveParticles = haveParticles || plugin->getName() == "ParticleFX";
    if (!haveParticles) root->loadPlugin(std::string(VARNIX_OGRE_PLUGIN_DIR) + "/Plugin_ParticleFX");

    // The stand-in script of the staged game root, in a folder of its own.
    const std::filesystem::path staged =
        RunningGame::Root(RunningGame::SharedRootName) / "Slots/Quessaly/Didivizadev/Gfx/PinataCandy.particle";
    ASSERT_TRUE(std::filesystem::exists(staged)) << staged;
    const std::filesystem::path folder = std::filesystem::path(env.GetMediaFolder()) / "didivizadev-gfx";
    std::filesystem::create_directories(folder);
    const std::filesystem::path script = folder / staged.filename();
    std::filesystem::copy_file(staged, script, std::filesystem::copy_options::overwrite_existing);
    // The game's confetti material, which the game has in "General", here beside the script.
    std::filesystem::copy_file(std::string(VARNIX_SOURCE_DIR) +
                                   "/assets/effects/Slots/Shared/Particles/SlotAward.material",
                               folder / "SlotAward.material", std::filesystem::copy_options::overwrite_existing);

    // The game's own locations reach the machine's folder too: the templates exist before the
    // machine makes its group.
    {
        auto* file = new std::ifstream(script, std::ios::binary);
        Ogre::DataStreamPtr stream(new Ogre::FileStreamDataStream(script.filename().string(), file, true));
        Ogre::ScriptCompilerManager::getSingleton().parseScript(stream, "General");
    }
    Ogre::ParticleSystemManager& templates = Ogre::ParticleSystemManager::getSingleton();
    ASSERT_NE(templates.getTemplate("PinataCandyA"), nullptr);

    Ogre::SceneManager* scene = env.GetSceneManager();
    {
        DidivizadevOgreCandyParticles candy(scene, "DidivizadevE2E", script.parent_path().string());
        EXPECT_TRUE(Ogre::ResourceGroupManager::getSingleton().resourceGroupExists("DidivizadevE2E"));
        for (const char* t : {"PinataCandyA", "PinataCandyB", "PinataCandyC"})
            EXPECT_NE(templates.getTemplate(t), nullptr) << t;

        float lifetime = 0.0f;
        ASSERT_TRUE(candy.Create("DidivizadevCandyParticlesB", "PinataCandyB", lifetime));
        EXPECT_NEAR(lifetime, 1.8f, 1e-4f); // 0.6 s of emission + 1.2 s of life
        EXPECT_FALSE(candy.Create("DidivizadevCandyParticlesB", "PinataCandyB", lifetime)) << "the name is taken";
        EXPECT_FALSE(candy.Create("DidivizadevCandyParticlesZ", "PinataCandyZ", lifetime)) << "no such template";
        ASSERT_TRUE(scene->hasParticleSystem("DidivizadevCandyParticlesB"));
        Ogre::ParticleSystem* system = scene->getParticleSystem("DidivizadevCandyParticlesB");
        EXPECT_TRUE(system->isAttached());
        EXPECT_EQ(system->getRenderQueueGroup(), 100);
        for (int step = 0; step < 3; ++step)
            system->_update(0.1f);
        EXPECT_GT(system->getNumParticles(), 0u);
        for (int step = 0; step < 20; ++step)
            system->_update(0.1f);
        EXPECT_EQ(system->getNumParticles(), 0u) << "the emitter has ended and its candies have died";
        candy.Destroy("DidivizadevCandyParticlesB");
        EXPECT_FALSE(scene->hasParticleSystem("DidivizadevCandyParticlesB"));
        ASSERT_TRUE(candy.Create("DidivizadevCandyParticlesA", "PinataCandyA", lifetime));
    }
    // The destructor destroyed what was left, the machine's templates and its group.
    EXPECT_FALSE(scene->hasParticleSystem("DidivizadevCandyParticlesA"));
    for (const char* t : {"PinataCandyA", "PinataCandyB", "PinataCandyC"})
        EXPECT_EQ(templates.getTemplate(t), nullptr) << t;
    EXPECT_FALSE(Ogre::ResourceGroupManager::getSingleton().resourceGroupExists("DidivizadevE2E"));
}

namespace {

constexpr int GameId = 272;
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Didivizadev free spins: 10",
                                       "Dev Mode: Didivizadev free spins paid "};

class DidivizadevE2ETest : public MachineE2ETest {
protected:
    DidivizadevE2ETest() : MachineE2ETest("Didi") {}
};

} // namespace

TEST_F(DidivizadevE2ETest, OpensFromTheLobbyPaysAWinFillsThePinatasAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    // The right view holds Didivizadev's place.
    visit_.Click(809.0f + 190.0f / 2, 685.0f + 70.0f / 2);
    Pause(2500);
    ASSERT_TRUE(visit_.OpenMachine(556.0f + 65.0f / 2, 197.0f + 194.0f / 2, GameId)) << Log();
    Screenshot("didivizadev-insert-money.png");

    // $50 at one cent: 5,000 credits, enough for the insta-spin's maximum bets.
    visit_.InsertMoney("50");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Keys("m");
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 60000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Didivizadev candies added ", 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({FreeSpins})) << Log();
    Pause(800);
    Screenshot("didivizadev-pinatas.png");
    const std::string added = visit_.LastLine("Dev Mode: Didivizadev candies added ");
    EXPECT_TRUE(added == "Dev Mode: Didivizadev candies added 4" || added == "Dev Mode: Didivizadev candies added 8" ||
                added == "Dev Mode: Didivizadev candies added 12")
        << added;

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    Pause(800);
    Screenshot("didivizadev-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // The machine stored its 112-byte record in the world it played.
    bool stored = false;
    for (bool dream : {false, true}) {
        const std::vector<uint8_t> stats = ReadStats(GameId, dream);
        if (stats.empty()) continue;
        stored = true;
        EXPECT_EQ(stats.size(), 112u);
    }
    EXPECT_TRUE(stored);
}

#endif
