// One frame of a video machine's reel screen on OGRE (GL, fixed function) at 1024 x 768 under
// Xvfb: the test machine showing a settled payline win (five growing pay boxes, the line pieces
// between them, the meters, the win and status texts, the buttons and the reels), with the count-up
// over. Each iteration is a whole frame: UpdateFrame, Draw and OGRE's render, the test clock one
// 16 ms frame on.
//
//   xvfb-run -a -s "-screen 0 1024x768x24" build/bench/varnix_ogre_bench --benchmark_filter=ReelScreen
//
// Counters: cpu_ms (process CPU per frame, all threads), draw_ms (CPU of UpdateFrame + Draw only),
// quads (2D draws per frame), batches (material runs queued per frame).
//
// The textures are made empty in memory at the sizes of the stand-ins (no files needed); the fonts
// are not there, so the texts cost their quads but no glyph rendering, which happens only when a
// text changes.
#include "app/GameEventHost.h"
#include "app/PlayerRoster.h"
#include "engine/ogre/OgreDrawManager.h"
#include "machines/test/TestVideoSlotMachine.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "slots/video/VideoSlotCaseScreen.h"
#include "slots/video/VideoSlotDenominations.h"

#include <Ogre.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#ifndef VARNIX_OGRE_PLUGIN_DIR
#define VARNIX_OGRE_PLUGIN_DIR "/usr/lib/x86_64-linux-gnu/OGRE"
#endif

namespace {

namespace T = TestVideoSlotMachineTables;

double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The program's one OGRE root: the one another benchmark of this program made, or a new one.
struct OgreWorld {
    Ogre::Root* root = nullptr;
    Ogre::SceneManager* scene = nullptr;
    std::string folder;

    static OgreWorld& Get() {
        static OgreWorld* world = new OgreWorld(); // kept until exit
        return *world;
    }

private:
    OgreWorld() {
        char pattern[] = "/tmp/varnix-reelbench-XXXXXX";
        folder = mkdtemp(pattern);
        if ((root = Ogre::Root::getSingletonPtr()) != nullptr) {
            scene = root->createSceneManager();
            return;
        }
        std::ofstream(folder + "/plugins.cfg")
            << "PluginFolder=" << VARNIX_OGRE_PLUGIN_DIR << "\nPlugin=RenderSystem_GL\nPlugin=Codec_STBI\n";
        auto* logs = new Ogre::LogManager();
        logs->createLog(folder + "/Ogre.log", true, false, false);
        root = new Ogre::Root(folder + "/plugins.cfg", folder + "/ogre.cfg", "");
        Ogre::RenderSystem* rs = root->getRenderSystemByName("OpenGL Rendering Subsystem");
        if (!rs) {
            std::fprintf(stderr, "no OpenGL render system (run under xvfb-run)\n");
            std::exit(1);
        }
        rs->setConfigOption("Full Screen", "No");
        rs->setConfigOption("Video Mode", "1024 x 768");
        rs->setConfigOption("VSync", "No");
        root->setRenderSystem(rs);
        root->initialise(true, "Varnix reel-screen bench");
        scene = root->createSceneManager();
        Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    }
};

// The textures the machine and its case draw, made empty at their stand-ins' sizes.
void MakeTextures(Varnix2DDrawManager& draw) {
    auto make = [&](const std::string& name, int w, int h) {
        if (!draw.IsTextureLoaded(name)) draw.CreateTexture(name, "General", w, h, VarnixTextureUsageStatic, true);
    };
    for (int i = 0; i < 25; ++i)
        make(VideoSlotCaseScreen::PaylineImageName(3, i), 752, 16);
    make("FiveReelThreeRowPaylines/PayBox.png", 130, 130);
    make("FiveReelThreeRowPaylines/PayBoxOverlay.png", 130, 130);
    for (int s = 0; s < T::SymbolCount; ++s)
        make(T::SymbolImageNames[s], 130, 130);
    make(TestVideoSlotMachine::ReelPlateName, 1024, 768);
    for (int i = 0; i < DenominationCount; ++i)
        make(VideoSlotCaseScreen::CaseDenominationImageName(i), 100, 44);
    for (const char* button :
         {"CashOutButton", "PayTablesButton", "SelectLinesButton", "BetPerLineButton", "BetMaxButton", "PlayButton"})
        for (const char* look : {"", "MO", "OC"})
            make(std::string("SlotCaseButtons/") + button + look + ".png", 100, 40);
}

void BM_ReelScreenFrameWithAWin(benchmark::State& state) {
    OgreWorld& world = OgreWorld::Get();
    // The machine's "../" developer marker and "../../" files live in the temporary folder.
    const std::string work = world.folder + "/Bin/Game";
    std::filesystem::create_directories(work);
    std::ofstream(world.folder + "/Bin/KMZ470.bin") << "dev";
    char oldFolder[4096];
    if (!getcwd(oldFolder, sizeof(oldFolder))) oldFolder[0] = '\0';
    if (chdir(work.c_str()) != 0) {
        state.SkipWithError("cannot enter the working folder");
        return;
    }

    Ogre::Camera* camera =
        world.scene->createCamera("ReelBenchCamera" + std::to_string(reinterpret_cast<uintptr_t>(&state)));
    Ogre::SceneNode* cameraNode = world.scene->getRootSceneNode()->createChildSceneNode();
    cameraNode->attachObject(camera);
    cameraNode->setPosition(0, 0, 10);
    camera->setNearClipDistance(1);
    Ogre::RenderWindow* window = world.root->getAutoCreatedWindow();
    Ogre::Viewport* viewport = window->addViewport(camera, 7);
    Ogre::SceneNode* node = world.scene->getRootSceneNode()->createChildSceneNode();
    auto draw = std::make_unique<OgreDrawManager>(world.scene, node);
    MakeTextures(*draw);

    Platform::SetTestClock(1000000);
    GameEventHost host;
    host.SetProfileFolder("Ulmarch");
    {
        // A player with money to insert.
        PlayerRoster roster;
        roster.LoadProfile("Ulmarch");
        roster.SetCurrentPlayer(roster.CreatePlayer("Bench", roster.GetOwnerId(), nullptr));
        roster.SetCurrentRealWorldBalance(100000);
        roster.SetCurrentDreamWorldBalance(100000);
        TestVideoSlotMachine machine(&host, 3, world.scene, nullptr, nullptr);
        machine.Create();
        machine.LoadSounds();
        while (machine.GetLoadProgress() < 100)
            machine.LoadStep();
        auto frame = [&] {
            Platform::AdvanceTestClock(16);
            draw->BeginFrame();
            machine.UpdateFrame(0.016f);
            machine.Draw();
        };
        // $10 at a cent, the winning outcome at max bet: 1,000 credits on line 13.
        machine.SetAmountText("10");
        machine.DoCommand(CommandInsertMoney);
        machine.ForceNextOutcome(T::OutcomeSevensWithWilds);
        machine.DoCommand(CommandMaxBet);
        for (int i = 0; i < 3000 && !(machine.GetPhase() == PhaseShowingWin && machine.GetPendingWin() == 0); ++i) {
            frame();
            world.root->renderOneFrame();
        }
        if (machine.GetPhase() != PhaseShowingWin || machine.GetWins().empty()) {
            state.SkipWithError("the winning spin did not settle");
        } else {
            double drawSeconds = 0.0;
            const double cpuStart = CpuSeconds();
            for (auto _ : state) {
                const double d0 = CpuSeconds();
                frame();
                drawSeconds += CpuSeconds() - d0;
                world.root->renderOneFrame();
            }
            const double cpu = CpuSeconds() - cpuStart;
            const auto frames = static_cast<double>(state.iterations());
            state.counters["cpu_ms"] = cpu * 1000.0 / frames;
            state.counters["draw_ms"] = drawSeconds * 1000.0 / frames;
            state.counters["quads"] = static_cast<double>(draw->GetDrawCount());
            state.counters["batches"] = static_cast<double>(draw->GetBatchCount());
        }
        machine.Shutdown();
    }
    Platform::ClearTestClock();
    Platform::TakeShownMessageBoxes();
    draw->Shutdown();
    draw.reset();
    window->removeViewport(viewport->getZOrder());
    world.scene->destroySceneNode(node);
    world.scene->destroySceneNode(cameraNode);
    world.scene->destroyCamera(camera);
    if (oldFolder[0] != '\0' && chdir(oldFolder) != 0) std::perror("chdir");
}

BENCHMARK(BM_ReelScreenFrameWithAWin)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

} // namespace
