// One frame of a video machine showing a win, with and without the win celebration, on OGRE
// (GL, fixed function) at 1024 x 768 under Xvfb. The 2D layer is a machine-like frame: the case
// background, 15 symbols, 5 highlighted win cells, a payline and 6 meter boxes (28 quads). The
// celebration is a level-3 award played over and over, 3 s apart: the numerals, four confetti
// bursts, the stars, and the coin shower from 2 s on, from the game's own particle templates.
// Time runs at 60 frames a second on the test clock and in the particle update.
//
//   xvfb-run -a -s "-screen 0 1024x768x24" taskset -c 0,1 build/bench/varnix_ogre_bench
//       --benchmark_filter=WinFrame          (one command line)
//
// Counters: fps (frames per wall second), cpu_ms (process CPU per frame, all threads),
// particles (live particles per frame, on average).
#include "engine/VarnixPixelBox.h"
#include "engine/ogre/OgreDrawManager.h"
#include "platform/Clock.h"
#include "slots/video/AwardParticleScene.h"
#include "slots/video/SlotMachineAwardEffectsManager.h"
#include "slots/video/ogre/OgreAwardParticleScene.h"

#include <Ogre.h>
#include <OgrePlugin.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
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

using Manager = SlotMachineAwardEffectsManager;

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr uint32_t FrameMs = 16;
constexpr int FramesPerAward = 180; // 3 s

// The repository: the game's particle scripts live in assets/effects/.
std::string SourceDir() {
    return VARNIX_SOURCE_DIR;
}

struct WinFrameWorld {
    Ogre::Root* root = nullptr;
    Ogre::RenderWindow* window = nullptr;
    Ogre::SceneManager* scene = nullptr; // the 2D scene of viewport 0
    std::string folder;
};

// The benchmark program has one Root: the one the other OGRE benchmarks made when they ran
// first, otherwise one made here (kept until exit).
WinFrameWorld& World() {
    static WinFrameWorld* world = nullptr;
    if (world) return *world;
    world = new WinFrameWorld();
    char pattern[] = "/tmp/varnix-award-bench-XXXXXX";
    world->folder = mkdtemp(pattern);
    world->root = Ogre::Root::getSingletonPtr();
    if (!world->root) {
        {
            std::ofstream out(world->folder + "/plugins.cfg");
            out << "PluginFolder=" << VARNIX_OGRE_PLUGIN_DIR << "\nPlugin=RenderSystem_GL\nPlugin=Codec_STBI\n";
        }
        auto* logs = new Ogre::LogManager();
        logs->createLog(world->folder + "/Ogre.log", true, false, false);
        world->root = new Ogre::Root(world->folder + "/plugins.cfg", world->folder + "/ogre.cfg", "");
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
        Ogre::Camera* camera = scene->createCamera("AwardBenchCamera");
        Ogre::SceneNode* cameraNode = scene->getRootSceneNode()->createChildSceneNode();
        cameraNode->attachObject(camera);
        cameraNode->setPosition(0, 0, 10);
        camera->setNearClipDistance(1);
        world->root->getAutoCreatedWindow()->addViewport(camera)->setBackgroundColour(Ogre::ColourValue::Black);
        Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    }
    world->window = world->root->getAutoCreatedWindow();
    world->scene = world->window->getViewport(0)->getCamera()->getSceneManager();

    bool haveParticles = false;
    for (Ogre::Plugin* plugin : world->root->getInstalledPlugins())
        haveParticles = haveParticles || plugin->getName() == "ParticleFX";
    if (!haveParticles) world->root->loadPlugin(std::string(VARNIX_OGRE_PLUGIN_DIR) + "/Plugin_ParticleFX");
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    groups.addResourceLocation(SourceDir() + "/assets/effects/Slots/Shared/Particles", "FileSystem", "AwardBench");
    groups.initialiseResourceGroup("AwardBench");

    // The award font sheets: white digits blocks in cells of 78 x 117.
    const std::string fonts = world->folder + "/root/Slots/Shared/Fonts";
    std::filesystem::create_directories(fonts);
    const int widths[14] = {37, 0, 0, 0, 73, 73, 73, 73, 73, 73, 73, 73, 73, 73};
    std::vector<uint8_t> pixels(1092 * 117 * 4, 0);
    for (int g = 0; g < 14; ++g)
        for (int y = 10; y < 107; ++y)
            for (int x = 0; x < widths[g]; ++x)
                for (int c = 0; c < 4; ++c)
                    pixels[(static_cast<size_t>(y) * 1092 + static_cast<size_t>(g * 78 + x)) * 4 + c] = 255;
    Ogre::Image sheet;
    sheet.loadDynamicImage(pixels.data(), 1092, 117, 1, Ogre::PF_BYTE_RGBA);
    sheet.save(world->folder + "/root/" + Manager::RealWorldFontImage);
    sheet.save(world->folder + "/root/" + Manager::DreamWorldFontImage);
    groups.addResourceLocation(world->folder + "/root", "FileSystem", "General", true);
    return *world;
}

double ProcessCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct QuadSpec {
    const char* texture;
    float x, y, w, h; // basis pixels
};

// A machine frame showing a win.
std::vector<QuadSpec> WinFrameLayout() {
    std::vector<QuadSpec> quads{{"AwardBenchCase", 0, 0, 1024, 768}};
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 0; row < 3; ++row)
            quads.push_back({"AwardBenchSymbol", 112.0f + reel * 162.0f, 150.0f + row * 150.0f, 150, 140});
    for (int reel = 0; reel < 5; ++reel)
        quads.push_back({"AwardBenchHighlight", 108.0f + reel * 162.0f, 296.0f, 158, 148});
    quads.push_back({"AwardBenchLine", 100, 362, 824, 12});
    for (int m = 0; m < 6; ++m)
        quads.push_back({"AwardBenchMeter", 40.0f + m * 160.0f, 680, 150, 50});
    return quads;
}

void MakeTexture(OgreDrawManager& draw, const char* name, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (draw.IsTextureLoaded(name)) return;
    draw.CreateTexture(name, "General", 64, 64, VarnixTextureUsageDefault, true);
    VarnixPixelBox box;
    if (!draw.LockTexture(name, box, true)) return;
    int red, green, blue, alpha;
    VarnixChannelOffsets(box.format, red, green, blue, alpha);
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x) {
            uint8_t* p = box.Row(y) + x * box.bytesPerPixel;
            p[red] = r;
            p[green] = g;
            p[blue] = b;
            p[alpha] = a;
        }
    draw.UnlockTexture(name);
}

void RunWinFrame(benchmark::State& state, bool celebrate) {
    WinFrameWorld& world = World();
    Ogre::SceneNode* node = world.scene->getRootSceneNode()->createChildSceneNode();
    auto draw = std::make_unique<OgreDrawManager>(world.scene, node);
    MakeTexture(*draw, "AwardBenchCase", 60, 20, 90, 255);
    MakeTexture(*draw, "AwardBenchSymbol", 200, 180, 40, 255);
    MakeTexture(*draw, "AwardBenchHighlight", 255, 255, 255, 90);
    MakeTexture(*draw, "AwardBenchLine", 255, 40, 40, 220);
    MakeTexture(*draw, "AwardBenchMeter", 20, 20, 20, 200);
    const std::vector<QuadSpec> layout = WinFrameLayout();
    Platform::SetTestClock(1000000);
    OgreAwardParticleScene::Install();
    std::unique_ptr<Manager> effects;
    if (celebrate) effects = std::make_unique<Manager>(nullptr);
    Ogre::SceneManager* particleScene = world.root->hasSceneManager(OgreAwardParticleScene::SceneManagerName)
                                            ? world.root->getSceneManager(OgreAwardParticleScene::SceneManagerName)
                                            : nullptr;

    int frame = 0;
    auto oneFrame = [&] {
        if (effects && frame % FramesPerAward == 0) {
            effects->ClearAwards();
            effects->ShowAward(3, 125000, 0);
        }
        ++frame;
        Platform::AdvanceTestClock(FrameMs);
        draw->BeginFrame();
        for (const QuadSpec& q : layout)
            draw->DrawImageRect(q.texture, q.x / 1024.0f, q.y / 768.0f, q.w / 1024.0f, q.h / 768.0f);
        if (effects) {
            effects->Update(FrameSeconds);
            effects->Draw();
        }
        world.root->renderOneFrame(FrameSeconds);
    };
    for (int warm = 0; warm < 10; ++warm)
        oneFrame();
    double particles = 0.0;
    const double cpuStart = ProcessCpuSeconds();
    for (auto _ : state) {
        oneFrame();
        if (particleScene) {
            for (const AwardBurst& burst : effects->GetBursts())
                if (particleScene->hasParticleSystem(burst.systemName))
                    particles +=
                        static_cast<double>(particleScene->getParticleSystem(burst.systemName)->getNumParticles());
        }
    }
    const double cpu = ProcessCpuSeconds() - cpuStart;
    const auto frames = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["cpu_ms"] = cpu * 1000.0 / frames;
    state.counters["particles"] = particles / frames;

    effects.reset();
    AwardParticleScene::SetFactory(nullptr);
    draw->Shutdown();
    draw.reset();
    world.scene->destroySceneNode(node);
    Platform::ClearTestClock();
}

void BM_WinFrame_2DOnly(benchmark::State& state) {
    RunWinFrame(state, false);
}
void BM_WinFrame_WithCelebration(benchmark::State& state) {
    RunWinFrame(state, true);
}

} // namespace

BENCHMARK(BM_WinFrame_2DOnly)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_WinFrame_WithCelebration)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
