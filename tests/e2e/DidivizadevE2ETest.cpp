// Didivizadev on the machines' tour, opened from its place in the lobby's right view (the machine
// makes its own resource group for the candy particle scripts as it opens), its random seed fixed.
// The developer's insta-spin plays the machine's first spins: with this seed the fifth shows three
// Scatters, whose candies go straight into the pinatas, and free spins that the insta-spins open
// meanwhile are played and paid. Then developer outcome 3 (key 2, then B: a Scatter in row 1 of
// reels 1, 2, 3 and 5) with the insta-spin off opens the candy pick'em; the insta-spin switched on
// while it waits makes the picks, and their candies fly into the pinatas. The candies and the picks
// are checked against the Scatters the logged stops show on the strips of the world played. The
// machine cashes out back to the lobby, which shows its centre view again, and stores its 112-byte
// record. Screenshots go to test-artifacts.
// Apart from the program, the candy particles' OGRE side on the test program's own OGRE: the
// resource group over a folder holding the stand-in particle script, templates the game's own
// resource locations defined first, systems whose emitters end, and the clean-up.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "e2e/OgreTestEnvironment.h"
#include "e2e/RunningGame.h"
#include "machines/edition/Didivizadev/DidivizadevOgreCandyParticles.h"
#include "machines/edition/Didivizadev/VideoSlotDidivizadevTables.h"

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

namespace T = VideoSlotDidivizadevTables;

constexpr int GameId = 272;
// The seed whose insta-spins, the machine's first spins, show three Scatters or more first on their
// SpinsToCandies-th spin, before any other feature. (Insta-spins draw one stop a reel and wait for
// no frame: their stops follow from the seed alone.)
constexpr uint32_t Seed = 1;
constexpr size_t SpinsToCandies = 5;
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Didivizadev free spins: 10",
                                       "Dev Mode: Didivizadev free spins paid "};
const MachineVisit::BonusLog CandyPick{"Dev Mode: Didivizadev candy pick'em: ",
                                       "Dev Mode: Didivizadev candy pick'em closed"};
constexpr const char* CandiesAdded = "Dev Mode: Didivizadev candies added ";
constexpr const char* ReelsStopped = "Dev Mode: reels stopped at ";

// The Scatters in rows 1 to 3 of a spin whose reels stopped at `stops` (the strip index each reel
// shows in row 1, as the log has them).
int ScattersInView(const std::array<int, 5>& stops, bool dreamWorld) {
    const auto& strips = dreamWorld ? T::BaseStripsDreamWorld : T::BaseStripsRealWorld;
    int scatters = 0;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 0; row < T::Rows; ++row)
            scatters += strips[reel][(stops[static_cast<size_t>(reel)] + row) % T::StripLength] == T::SymbolScatter;
    return scatters;
}

TEST_F(MachineTour, Didivizadev) {
    // The right view holds Didivizadev's place; the pan to it is a movie of the game's clock.
    visit_.Click(809.0f + 190.0f / 2, 685.0f + 70.0f / 2);
    PauseGameTime(2500);
    Screenshot("didivizadev-lobby-right.png");
    const ScreenImage::Area wall{0, 0, 1024, 630};
    const ScreenImage::Rgb rightWall = Colour("didivizadev-lobby-right.png", wall);
    ASSERT_TRUE(FixMachineSeed(Seed));
    ASSERT_TRUE(visit_.OpenMachine(556.0f + 65.0f / 2, 197.0f + 194.0f / 2, GameId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(Seed))) << Log();

    // $100 at one cent: 10,000 credits (as much as goes in at once), eighty maximum bets of 125: far
    // more than the insta-spins lose before they go off, so the developer outcome's bet is left.
    visit_.InsertMoney("100");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 20000)) << Log();

    // The seeded insta-spins: the first that shows three Scatters or more puts its candies straight
    // into the pinatas (four a Scatter after the first two) instead of opening the candy pick'em.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    PauseGameTime(500);
    visit_.Keys("m");
    ASSERT_TRUE(WaitForLog(CandiesAdded, 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({FreeSpins, CandyPick})) << Log();
    Screenshot("didivizadev-pinatas.png");
    const std::string log = Log();
    const size_t addedAt = log.find(CandiesAdded);
    size_t spins = 0;
    for (size_t at = log.find(ReelsStopped); at < addedAt; at = log.find(ReelsStopped, at + 1))
        ++spins;
    EXPECT_EQ(spins, SpinsToCandies) << "the spin of the seeded insta-spins that shows the Scatters";
    EXPECT_GT(log.find(FreeSpins.opened), addedAt) << "no free spins before the candies";
    // The stops of the spin that added them, the last before its line.
    const size_t candySpinAt = log.rfind(ReelsStopped, addedAt);
    ASSERT_NE(candySpinAt, std::string::npos);
    const std::string candySpin = log.substr(candySpinAt, log.find('\n', candySpinAt) - candySpinAt);
    std::array<int, 5> candyStops{};
    ASSERT_TRUE(LogNumbers::ReelStops(candySpin, candyStops)) << candySpin;
    const int64_t candies = LogNumbers::NumberAfter(log, CandiesAdded);
    EXPECT_EQ(visit_.Count(CandyPick.opened), 0u) << "the insta-spin opens no pick'em";

    // Developer outcome 3 (key 2, then B: a Scatter in row 1 of reels 1, 2, 3 and 5) with the
    // insta-spin off: four Scatters or five open the candy pick'em, two picks or three. The insta-spin
    // switched on while it waits makes the picks on the first Scatters, and their candies fly into
    // the pinatas at once; a click switches it off again once the machine has settled.
    ASSERT_TRUE(visit_.PlayOutcomeUntil("2 b", CandyPick.opened)) << Log();
    std::array<int, 5> stops{};
    const std::string stopped = visit_.LastLine(ReelsStopped);
    ASSERT_TRUE(LogNumbers::ReelStops(stopped, stops)) << stopped;
    EXPECT_EQ(stops[0], 27);
    EXPECT_EQ(stops[1], 27);
    EXPECT_EQ(stops[2], 27);
    EXPECT_EQ(stops[4], 27);
    const int64_t picks = visit_.LastNumber(CandyPick.opened);
    PauseGameTime(3500);
    Screenshot("didivizadev-candy-pickem.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(CandyPick.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({FreeSpins, CandyPick})) << Log();
    Screenshot("didivizadev-after-pickem.png");

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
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

    // Four candies a Scatter after the first two, and a pick a Scatter after the first two, on the
    // strips of the world played.
    bool dreamWorld = false;
    int64_t change = 0;
    ASSERT_TRUE(PlayedWorld(GameId, dreamWorld, change));
    const int candyScatters = ScattersInView(candyStops, dreamWorld);
    EXPECT_GE(candyScatters, 3);
    EXPECT_EQ(candies, 4 * candyScatters - 8) << candySpin;
    const int pickScatters = ScattersInView(stops, dreamWorld);
    EXPECT_GE(pickScatters, 4);
    EXPECT_EQ(picks, pickScatters - 2) << stopped;
}

} // namespace DidivizadevE2ETest

#endif
