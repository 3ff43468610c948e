// Didivizadev on the machines' tour, opened from its place in the lobby's right view (the machine
// makes its own resource group for the candy particle scripts as it opens). Developer outcome 3
// (key 2, then B: a Scatter in row 1 of reels 1, 2, 3 and 5) with the developer's insta-spin
// switched on while its reels turn (an insta-spin's own spins take no developer outcome): the
// Scatters put their candies straight into the pinatas, and free spins that the insta-spins open
// meanwhile are played and paid. The machine cashes out back to the lobby, which shows its centre
// view again, and stores its 112-byte record. Screenshots go to test-artifacts.
// Apart from the program, the candy particles' OGRE side on the test program's own OGRE: the
// resource group over a folder holding the stand-in particle script, templates the game's own
// resource locations defined first, systems whose emitters end, and the clean-up.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "e2e/OgreTestEnvironment.h"
#include "e2e/RunningGame.h"
#include "machines/edition/Didivizadev/DidivizadevOgreCandyParticles.h"

#include <Ogre.h>
#include <OgrePlugin.h>
#include <OgreScriptCompiler.h>

#include <gtest/gtest.h>

#include <array>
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

namespace DidivizadevE2ETest {

constexpr int GameId = 272;
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Didivizadev free spins: 10",
                                       "Dev Mode: Didivizadev free spins paid "};

TEST_F(MachineTour, Didivizadev) {
    // The right view holds Didivizadev's place; the pan to it is a movie of the game's clock.
    visit_.Click(809.0f + 190.0f / 2, 685.0f + 70.0f / 2);
    PauseGameTime(2500);
    Screenshot("didivizadev-lobby-right.png");
    const ScreenImage::Area wall{0, 0, 1024, 630};
    const ScreenImage::Rgb rightWall = Colour("didivizadev-lobby-right.png", wall);
    ASSERT_TRUE(visit_.OpenMachine(556.0f + 65.0f / 2, 197.0f + 194.0f / 2, GameId)) << Log();

    // $50 at one cent: 5,000 credits, enough for the insta-spin's maximum bets.
    visit_.InsertMoney("50");

    // Developer outcome 3 (key 2, then B) once the machine is ready for it; the insta-spin goes on
    // while the reels turn, before they are read, so the Scatters fill the pinatas at once instead
    // of opening the candy pick'em. The developer panel shows first, and its insta-spin box takes a
    // single click after the spin key; once the candies are in, a click switches the insta-spin
    // off again (the fewer spins it plays by itself, the fewer features they open).
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 20000)) << Log();
    ASSERT_TRUE(visit_.ShowDevPanel(true)) << Log();
    visit_.Keys("2 b");
    ASSERT_TRUE(visit_.SetInstaSpin(true, false)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Didivizadev candies added ", 30000)) << Log();
    ASSERT_TRUE(visit_.SetInstaSpin(false, false)) << Log();
    const std::string log = Log();
    // Four candies a Scatter after the first two: 8, or 12 when the fourth reel, which the outcome
    // leaves to chance, shows a Scatter too.
    const std::string added = visit_.FirstLine("Dev Mode: Didivizadev candies added ");
    EXPECT_TRUE(added == "Dev Mode: Didivizadev candies added 8" || added == "Dev Mode: Didivizadev candies added 12")
        << added;
    // The first spin of the visit was the developer outcome's.
    std::array<int, 5> stops{};
    const std::string stopped = visit_.FirstLine("Dev Mode: reels stopped at ");
    ASSERT_TRUE(LogNumbers::ReelStops(stopped, stops)) << stopped;
    EXPECT_EQ(stops[0], 27);
    EXPECT_EQ(stops[1], 27);
    EXPECT_EQ(stops[2], 27);
    EXPECT_EQ(stops[4], 27);
    ASSERT_TRUE(visit_.StopInstaSpin({FreeSpins})) << Log();
    Screenshot("didivizadev-pinatas.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    // The lobby's first frames.
    Pause(400);
    Screenshot("didivizadev-back-in-lobby.png");
    // The lobby came back in its centre view: its wall has the colour of the centre view's picture,
    // not the one of the right view the visit left.
    ScreenImage centre;
    ASSERT_TRUE(centre.Load(game_.RootFolder() / "SinglePlayerUlmarch/Lobby/Gfx/MainView/BG_Main.jpg"));
    const ScreenImage::Rgb back = Colour("didivizadev-back-in-lobby.png", wall);
    EXPECT_TRUE(ScreenImage::Near(back, centre.MostCommonColour(wall), 6));
    EXPECT_FALSE(ScreenImage::Near(back, rightWall, 6));

    // The machine stored its 112-byte record in the world it played.
    EXPECT_FALSE(PlayedRecord(GameId, 112).empty());
}

} // namespace DidivizadevE2ETest

#endif
