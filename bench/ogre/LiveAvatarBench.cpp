// Eight seat frames in live mode, each filming its own skinned avatar (the game's stand-in body
// from a staged game root, "bench-gameroot" in the build folder, staged on first use) into its
// 512 x 512 texture, drawn with their borders and texts over the 2D layer at 1024 x 768 under Xvfb
// (GL, fixed function); against the same eight frames showing pictures only.
//
//   xvfb-run -a -s "-screen 0 1024x768x24" build/bench/varnix_ogre_bench --benchmark_filter=SeatFrames
//
// Counters: fps (frames per wall second), cpu_ms (process CPU per frame, all threads).
#include "app/DisplayFlags.h"
#include "app/PlayerRoster.h"
#include "app/SettingsClass.h"
#include "avatar/Casino3DCharacter.h"
#include "avatar/CharacterRegistry.h"
#include "avatar/PlayerFrameClass.h"
#include "avatar/SeatRecord.h"
#include "avatar/ogre/OgreCharacterAnimationDriver.h"
#include "avatar/ogre/OgreSeatFrameScene.h"
#include "e2e/RunningGame.h"
#include "e2e/TestAvatarBody.h"
#include "engine/ogre/OgreDrawManager.h"
#include "platform/Clock.h"
#include "support/TempGameRoot.h"

#include <Ogre.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#ifndef VARNIX_OGRE_PLUGIN_DIR
#define VARNIX_OGRE_PLUGIN_DIR "/usr/lib/x86_64-linux-gnu/OGRE"
#endif

namespace {

constexpr int FrameCount = 8;
constexpr const char* BenchRoot = "bench-gameroot";
constexpr float FrameSeconds = 1.0f / 60.0f;

struct LiveWorld {
    Ogre::Root* root = nullptr;
    Ogre::SceneManager* scene = nullptr; // the 2D scene of viewport 0
};

// The benchmark program has one Root: the one another OGRE benchmark made when it ran first,
// otherwise one made here (kept until exit).
LiveWorld& World() {
    static LiveWorld* world = nullptr;
    if (world) return *world;
    world = new LiveWorld();
    world->root = Ogre::Root::getSingletonPtr();
    if (!world->root) {
        char pattern[] = "/tmp/varnix-live-bench-XXXXXX";
        const std::string folder = mkdtemp(pattern);
        {
            std::ofstream out(folder + "/plugins.cfg");
            out << "PluginFolder=" << VARNIX_OGRE_PLUGIN_DIR << "\nPlugin=RenderSystem_GL\nPlugin=Codec_STBI\n";
        }
        auto* logs = new Ogre::LogManager();
        logs->createLog(folder + "/Ogre.log", true, false, false);
        world->root = new Ogre::Root(folder + "/plugins.cfg", folder + "/ogre.cfg", "");
        Ogre::RenderSystem* rs = world->root->getRenderSystemByName("OpenGL Rendering Subsystem");
        if (!rs) {
            std::fprintf(stderr, "no OpenGL render system (run under xvfb-run)\n");
            std::exit(1);
        }
        rs->setConfigOption("Full Screen", "No");
        rs->setConfigOption("Video Mode", "1024 x 768");
        rs->setConfigOption("VSync", "No");
        world->root->setRenderSystem(rs);
        world->root->initialise(true, "Varnix bench");
        Ogre::SceneManager* scene = world->root->createSceneManager();
        Ogre::Camera* camera = scene->createCamera("LiveBenchCamera");
        Ogre::SceneNode* cameraNode = scene->getRootSceneNode()->createChildSceneNode();
        cameraNode->attachObject(camera);
        cameraNode->setPosition(0, 0, 10);
        camera->setNearClipDistance(1);
        world->root->getAutoCreatedWindow()->addViewport(camera)->setBackgroundColour(Ogre::ColourValue::Black);
        Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    }
    world->scene = world->root->getAutoCreatedWindow()->getViewport(0)->getCamera()->getSceneManager();
    if (!TestAvatarBody::UseGameRoot(BenchRoot)) {
        std::fprintf(stderr, "staging %s failed\n", BenchRoot);
        std::exit(1);
    }
    return *world;
}

double ProcessCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The frame's scene with the stand-in body as the avatar's.
class StandInBodyScene : public OgreSeatFrameScene {
public:
    using OgreSeatFrameScene::OgreSeatFrameScene;
    void LoadCharacter(Casino3DCharacter& character, bool) override {
        TestAvatarBody::Load(character, GetSceneManager(), TestAvatarBody::StandInMeshName);
    }
    void UnloadCharacter(Casino3DCharacter& character) override { TestAvatarBody::Unload(character); }
};

// Eight players seated in eight frames across the screen, live or with pictures only.
void RunEightFrames(benchmark::State& state, bool live) {
    LiveWorld& world = World();
    TempGameRoot gameRoot;
    Platform::SetTestClock(100000);
    GetSettings()->SetDefaults();
    GetSettings()->seatFrameOptionA = true;
    GetSettings()->seatFrameOptionB = true;
    const bool oldCacheFlag = AvatarCacheEnabled;
    AvatarCacheEnabled = true;
    OgreCharacterAnimationDriver::InstallIfNone();
    SeatFrameScene::SetFactory([](const std::string& name) -> std::unique_ptr<SeatFrameScene> {
        return std::make_unique<StandInBodyScene>(name);
    });
    Ogre::SceneNode* node = world.scene->getRootSceneNode()->createChildSceneNode();
    {
        OgreDrawManager draw(world.scene, node);
        CharacterRegistry registry;
        PlayerRoster roster;
        roster.LoadProfile("Ulmarch");
        roster.CreatePlayer("Nobody", 1, nullptr); // id 0, which the frames' first look-up asks for
        std::vector<SeatRecord> seats(FrameCount);
        std::vector<std::unique_ptr<PlayerFrameClass>> frames;
        for (int i = 0; i < FrameCount; ++i) {
            seats[i].playerName = "Seat" + std::to_string(i);
            seats[i].playerId = roster.CreatePlayer(seats[i].playerName, 1, nullptr);
            seats[i].seatIndex = static_cast<uint8_t>(i);
        }
        // The players are saved in the temporary root; the frames find their images and fonts
        // from the staged root's working folder.
        const std::filesystem::path rosterFolder = std::filesystem::current_path();
        std::filesystem::current_path(RunningGame(BenchRoot).WorkFolder());
        for (int i = 0; i < FrameCount; ++i) {
            frames.push_back(
                std::make_unique<PlayerFrameClass>(0.07f + 0.123f * static_cast<float>(i), 0.75f, 0.8, 1, &seats[i]));
            frames.back()->SetPortraitMode(!live);
            frames.back()->Build();
        }

        const double cpuStart = ProcessCpuSeconds();
        for (auto _ : state) {
            Platform::AdvanceTestClock(16);
            draw.BeginFrame();
            for (auto& frame : frames) {
                frame->Advance(FrameSeconds);
                frame->Draw();
            }
            world.root->renderOneFrame(FrameSeconds);
        }
        const double frameCount = static_cast<double>(state.iterations());
        state.counters["fps"] = benchmark::Counter(frameCount, benchmark::Counter::kIsRate);
        state.counters["cpu_ms"] = (ProcessCpuSeconds() - cpuStart) * 1000.0 / frameCount;
        frames.clear();
        draw.Shutdown();
        std::filesystem::current_path(rosterFolder);
    }
    world.scene->destroySceneNode(node);
    SeatFrameScene::SetFactory(nullptr);
    AvatarCacheEnabled = oldCacheFlag;
    GetSettings()->SetDefaults();
    Platform::ClearTestClock();
}

void BM_SeatFrames_EightLiveAvatars(benchmark::State& state) {
    RunEightFrames(state, true);
}

void BM_SeatFrames_EightPictures(benchmark::State& state) {
    RunEightFrames(state, false);
}

} // namespace

BENCHMARK(BM_SeatFrames_EightLiveAvatars)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_SeatFrames_EightPictures)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
