// The 2D draw manager on OGRE (GL, fixed function) against a bare OGRE loop, at 1024 x 768 under
// Xvfb: 500 textured quads of 20 textures per frame. Also the DXT1 encode of a 512 x 512 image.
//
//   xvfb-run -a -s "-screen 0 1024x768x24" build/bench/varnix_ogre_bench
//
// Counters: fps (frames per wall second), cpu_ms (process CPU per frame, all threads),
// batches (material runs queued per frame), allocs_draw (heap allocations per frame in
// BeginFrame and the 500 draws), allocs_frame (the same for the whole frame incl. rendering).
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixDDSTextureWriter.h"
#include "platform/Clock.h"
#include "engine/ogre/OgreDrawManager.h"

#include <Ogre.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#ifndef VARNIX_OGRE_PLUGIN_DIR
// The build may define this folder itself; this path is only the fallback. It ends up as
// PluginFolder in the plugins.cfg that OgreBenchWorld writes.
#define VARNIX_OGRE_PLUGIN_DIR "/usr/lib/x86_64-linux-gnu/OGRE"
#endif

// --- heap allocation counter (the whole program's operator new) -----------------------------------
// GCC sees the replaced operator new and delete meet malloc and free and warns; they are a pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
// Counts calls to operator new from all threads and is never reset, so the benchmarks take the
// difference of two readings. Relaxed order is enough because the count guards no other data.
std::atomic<uint64_t> g_allocations{0};
}
// A request for 0 bytes asks malloc for 1, because operator new must not return null while
// malloc(0) may. Direct calls to malloc and over-aligned allocations do not pass through here and
// are not counted.
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The replaced operator new takes its memory from malloc, so each form of delete here has to give
// it back with free.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
// The compiler may call this sized form instead of the plain one, so it is replaced too; free
// needs no size.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// GridLayout relies on this number: 500 quads in rows of 25 make 20 rows, 760 of the 768 pixels
// high. More quads would run off the bottom of the screen.
constexpr int QuadCount = 500;
// The colour formulas in OgreBenchWorld fit a byte for this count: the last texture (19) gets red
// 230 and green 65. From a 23rd texture on, red would pass 255 and wrap.
constexpr int TextureCount = 20;

// x and y are the top left corner, with y growing downwards, as fractions of the screen from 0 to
// 1; texture is the number given to TextureName.
struct QuadSpec {
    float x, y, w, h; // screen units
    int texture;
};

// A slot-machine-like screen: a 25 x 20 grid of 40 x 38 pixel cells, textures cycling.
std::vector<QuadSpec> GridLayout() {
    std::vector<QuadSpec> quads;
    for (int i = 0; i < QuadCount; ++i) {
        const int column = i % 25;
        const int row = i / 25;
        // Quads are 2 pixels smaller than their cells, so none overlap and any draw order gives
        // the same picture. Quad 37, for example, is in column 12, row 1, at pixel (480, 38) with
        // texture 17.
        quads.push_back({column * 40.0f / 1024, row * 38.0f / 768, 38.0f / 1024, 36.0f / 768, i % TextureCount});
    }
    return quads;
}

// The worst case for keeping draw order: 500 quads of 64 x 64 pixels strewn at random over
// the screen (each overlaps several others), textures cycling, so few can share a batch.
std::vector<QuadSpec> PiledLayout() {
    std::vector<QuadSpec> quads;
    // The fixed seed gives every run and every drawing method the same pile, so that their figures
    // can be compared.
    std::mt19937 random(7);
    // The upper bounds leave room for the quad's own 64 pixels, so each one lies wholly on the
    // screen.
    std::uniform_real_distribution<float> x(0.0f, 1.0f - 64.0f / 1024);
    std::uniform_real_distribution<float> y(0.0f, 1.0f - 64.0f / 768);
    for (int i = 0; i < QuadCount; ++i)
        quads.push_back({x(random), y(random), 64.0f / 1024, 64.0f / 768, i % TextureCount});
    return quads;
}

// The constructor of OgreBenchWorld creates the textures under these names, and both drawing
// methods find them by the same names.
std::string TextureName(int i) {
    return "BenchTex" + std::to_string(i);
}

// The OGRE root, window and scene that all benchmarks here share, made at the first Get(). OGRE
// allows one Root at a time, so each benchmark adds its own node to this scene and removes it
// again when done.
class OgreBenchWorld {
public:
    static OgreBenchWorld& Get() {
        static OgreBenchWorld* world = new OgreBenchWorld(); // kept until exit
        return *world;
    }

    Ogre::Root* root = nullptr;
    Ogre::RenderWindow* window = nullptr;
    Ogre::SceneManager* scene = nullptr;
    std::string folder;

private:
    OgreBenchWorld() {
        // mkdtemp writes the folder's real name over the X's, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/varnix-bench-XXXXXX";
        folder = mkdtemp(pattern);
        {
            // The enclosing block closes the stream, so the file is complete on disk before
            // Ogre::Root reads it.
            std::ofstream out(folder + "/plugins.cfg");
            out << "PluginFolder=" << VARNIX_OGRE_PLUGIN_DIR << "\nPlugin=RenderSystem_GL\nPlugin=Codec_STBI\n";
        }
        // Made before the Root, which uses an existing log manager rather than creating its own;
        // this sends the log into the temporary folder.
        auto* logs = new Ogre::LogManager();
        logs->createLog(folder + "/Ogre.log", true, false, false);
        root = new Ogre::Root(folder + "/plugins.cfg", folder + "/ogre.cfg", "");
        Ogre::RenderSystem* rs = root->getRenderSystemByName("OpenGL Rendering Subsystem");
        if (!rs) {
            std::fprintf(stderr, "no OpenGL render system (run under xvfb-run)\n");
            std::exit(1);
        }
        // The options have to be set before initialise, which creates the window from them. With
        // VSync on, the display's refresh rate would cap the fps measured.
        rs->setConfigOption("Full Screen", "No");
        rs->setConfigOption("Video Mode", "1024 x 768");
        rs->setConfigOption("VSync", "No");
        root->setRenderSystem(rs);
        window = root->initialise(true, "Varnix bench");
        scene = root->createSceneManager();
        Ogre::Camera* camera = scene->createCamera("BenchCamera");
        Ogre::SceneNode* cameraNode = scene->getRootSceneNode()->createChildSceneNode();
        cameraNode->attachObject(camera);
        cameraNode->setPosition(0, 0, 10);
        camera->setNearClipDistance(1);
        window->addViewport(camera)->setBackgroundColour(Ogre::ColourValue(0, 0, 0));
        Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
        // 20 textures of 64 x 64 pixels, each its own colour with a soft alpha edge.
        for (int t = 0; t < TextureCount; ++t) {
            Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
                TextureName(t), "General", Ogre::TEX_TYPE_2D, 64, 64, 0, Ogre::PF_BYTE_RGBA, Ogre::TU_DEFAULT);
            std::vector<uint8_t> pixels(64 * 64 * 4);
            for (int i = 0; i < 64 * 64; ++i) {
                pixels[i * 4 + 0] = static_cast<uint8_t>(40 + t * 10);
                pixels[i * 4 + 1] = static_cast<uint8_t>(255 - t * 10);
                pixels[i * 4 + 2] = static_cast<uint8_t>((t * 70) % 256);
                // i % 64 is the pixel's column, so the left 4 columns of each row are half
                // transparent and the quads really need alpha blending.
                pixels[i * 4 + 3] = static_cast<uint8_t>((i % 64) < 4 ? 128 : 255);
            }
            // The PixelBox only points at the vector's memory; the blit copies the pixels out, so
            // the vector may go at the end of each round.
            texture->getBuffer()->blitFromMemory(Ogre::PixelBox(64, 64, 1, Ogre::PF_BYTE_RGBA, pixels.data()));
        }
    }
};

double ProcessCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Measures the draw manager: each iteration queues the whole layout and renders one frame. The
// benchmark library may call this several times with growing iteration counts, so everything it
// sets up is also taken down.
void RunDrawManager(benchmark::State& state, const std::vector<QuadSpec>& layout) {
    OgreBenchWorld& world = OgreBenchWorld::Get();
    Ogre::SceneNode* node = world.scene->getRootSceneNode()->createChildSceneNode();
    auto draw = std::make_unique<OgreDrawManager>(world.scene, node);
    // The names are built ahead, so that making these strings does not count in allocs_draw.
    std::vector<std::string> names;
    for (int t = 0; t < TextureCount; ++t)
        names.push_back(TextureName(t));
    auto frame = [&] {
        draw->BeginFrame();
        for (const QuadSpec& q : layout)
            draw->DrawImageRect(names[static_cast<size_t>(q.texture)], q.x, q.y, q.w, q.h);
    };
    // Five unmeasured frames take the first-use costs, such as growing buffers, so the loop
    // measures the steady state.
    for (int warm = 0; warm < 5; ++warm) {
        frame();
        world.root->renderOneFrame();
    }
    uint64_t drawAllocations = 0;
    uint64_t frameAllocations = 0;
    const double cpuStart = ProcessCpuSeconds();
    for (auto _ : state) {
        const uint64_t a0 = g_allocations.load();
        frame();
        const uint64_t a1 = g_allocations.load();
        world.root->renderOneFrame();
        const uint64_t a2 = g_allocations.load();
        // With readings of 100, 130 and 150, the draws made 30 allocations and the whole frame 50.
        drawAllocations += a1 - a0;
        frameAllocations += a2 - a0;
    }
    const double cpu = ProcessCpuSeconds() - cpuStart;
    const auto frames = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["cpu_ms"] = cpu * 1000.0 / frames;
    // The count as it stands after the last frame, not a sum; every frame draws the same layout.
    state.counters["batches"] = static_cast<double>(draw->GetBatchCount());
    state.counters["allocs_draw"] = static_cast<double>(drawAllocations) / frames;
    state.counters["allocs_frame"] = static_cast<double>(frameAllocations) / frames;
    // The manager was given this node, so it is shut down and deleted before the node is
    // destroyed.
    draw->Shutdown();
    draw.reset();
    world.scene->destroySceneNode(node);
}

// One ManualObject per quad, built once, one material per texture, OGRE's own sorting (no
// draw order kept): the cheapest way to show these quads with OGRE.
void RunBareOgre(benchmark::State& state, const std::vector<QuadSpec>& layout, bool keepOrder) {
    OgreBenchWorld& world = OgreBenchWorld::Get();
    Ogre::SceneNode* node = world.scene->getRootSceneNode()->createChildSceneNode();
    std::vector<Ogre::MaterialPtr> materials;
    // Goes into the material names, since create throws for a name already in use and this
    // function runs several times in one process. The first call makes BareMat1_0 to BareMat1_19.
    static int generation = 0;
    ++generation;
    for (int t = 0; t < TextureCount; ++t) {
        Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().create(
            "BareMat" + std::to_string(generation) + "_" + std::to_string(t), "General");
        Ogre::Pass* p = m->getTechnique(0)->getPass(0);
        p->setLightingEnabled(false);
        // All quads lie at depth 0, so what ends up on top is decided by draw order and not by
        // depth.
        p->setDepthCheckEnabled(false);
        p->setDepthWriteEnabled(false);
        p->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
        p->createTextureUnitState(TextureName(t))->setTextureAddressingMode(Ogre::TextureUnitState::TAM_CLAMP);
        m->load();
        materials.push_back(m);
    }
    std::vector<Ogre::ManualObject*> objects;
    for (size_t i = 0; i < layout.size(); ++i) {
        const QuadSpec& q = layout[i];
        Ogre::ManualObject* mo = world.scene->createManualObject();
        // With identity view and projection the positions below are taken directly as clip
        // coordinates, and the camera has no effect on them.
        mo->setUseIdentityProjection(true);
        mo->setUseIdentityView(true);
        mo->begin(materials[static_cast<size_t>(q.texture)]->getName(), Ogre::RenderOperation::OT_TRIANGLE_LIST,
                  "General");
        // Maps 0..1 with y down to -1..1 with y up. The first grid quad gets l = -1, t = 1, r = 2
        // * 38 / 1024 - 1 = -0.926 and b = 1 - 2 * 36 / 768 = 0.906.
        const float l = 2 * q.x - 1, r = 2 * (q.x + q.w) - 1, t = 1 - 2 * q.y, b = 1 - 2 * (q.y + q.h);
        mo->position(l, b, 0);
        mo->textureCoord(0, 1);
        mo->position(r, b, 0);
        mo->textureCoord(1, 1);
        mo->position(r, t, 0);
        mo->textureCoord(1, 0);
        mo->position(l, t, 0);
        mo->textureCoord(0, 0);
        mo->quad(0, 1, 2, 3);
        mo->end();
        // The positions are not in world space, so a computed box would mean nothing to the
        // camera's culling; an infinite one keeps every quad drawn.
        mo->setBoundingBox(Ogre::AxisAlignedBox::BOX_INFINITE);
        // Within a queue group OGRE draws lower priorities first, so using the index as priority
        // keeps the layout's order. The priority is 16 bits wide, ample for 500 quads.
        if (keepOrder)
            mo->setRenderQueueGroupAndPriority(60, static_cast<Ogre::ushort>(i));
        else
            mo->setRenderQueueGroup(60);
        node->attachObject(mo);
        objects.push_back(mo);
    }
    for (int warm = 0; warm < 5; ++warm)
        world.root->renderOneFrame();
    uint64_t frameAllocations = 0;
    const double cpuStart = ProcessCpuSeconds();
    for (auto _ : state) {
        const uint64_t a0 = g_allocations.load();
        world.root->renderOneFrame();
        frameAllocations += g_allocations.load() - a0;
    }
    const double cpu = ProcessCpuSeconds() - cpuStart;
    const auto frames = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["cpu_ms"] = cpu * 1000.0 / frames;
    state.counters["allocs_frame"] = static_cast<double>(frameAllocations) / frames;
    // Objects go before the materials they use, and the node is emptied before it is destroyed.
    node->detachAllObjects();
    for (Ogre::ManualObject* mo : objects)
        world.scene->destroyManualObject(mo);
    world.scene->destroySceneNode(node);
    for (Ogre::MaterialPtr& m : materials)
        Ogre::MaterialManager::getSingleton().remove(m);
}

void BM_DrawManager_Grid500(benchmark::State& state) {
    RunDrawManager(state, GridLayout());
}
void BM_BareOgre_Grid500(benchmark::State& state) {
    RunBareOgre(state, GridLayout(), false);
}
void BM_OrderedManualObjects_Grid500(benchmark::State& state) {
    RunBareOgre(state, GridLayout(), true);
}
void BM_DrawManager_Piled500(benchmark::State& state) {
    RunDrawManager(state, PiledLayout());
}
// Without a kept order, overlapping quads may be stacked differently here than in the layout; the
// ordered variant below pays for keeping it.
void BM_BareOgre_Piled500(benchmark::State& state) {
    RunBareOgre(state, PiledLayout(), false);
}
void BM_OrderedManualObjects_Piled500(benchmark::State& state) {
    RunBareOgre(state, PiledLayout(), true);
}

// UseRealTime makes wall time the basis for MinTime and for the fps rate, so work done outside the
// main thread's CPU time counts as well.
BENCHMARK(BM_DrawManager_Grid500)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_BareOgre_Grid500)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_OrderedManualObjects_Grid500)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_DrawManager_Piled500)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_BareOgre_Piled500)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_OrderedManualObjects_Piled500)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

void BM_DXT1Encode512(benchmark::State& state) {
    std::vector<uint8_t> bgra(512 * 512 * 4);
    // Noise from a fixed seed: the same image each run, with hardly any flat blocks.
    std::mt19937 random(3);
    for (auto& b : bgra)
        b = static_cast<uint8_t>(random());
    const std::string path = OgreBenchWorld::Get().folder + "/bench.dds";
    VarnixDDSTextureWriter writer;
    for (auto _ : state)
        benchmark::DoNotOptimize(writer.WriteDDS(bgra.data(), 512, 512, path));
}
BENCHMARK(BM_DXT1Encode512)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

namespace {

// The opening movie's cost per frame: decode a 1024 x 768 frame, convert it, upload it into its
// texture and draw it over the whole screen. The test clock moves one movie frame per
// iteration, so every iteration decodes a new frame (the worst case).
void BM_OpeningMovieFrame1024x768(benchmark::State& state) {
    OgreBenchWorld& world = OgreBenchWorld::Get();
    // The name ends in .bik but the content is MPEG-4 in an AVI container, so the ffmpeg command
    // names the format with -f avi. The clip has 50 frames at 25 a second, 2 seconds in all.
    const std::string clip = world.folder + "/OpeningMovie.bik";
    const std::string cmd = "ffmpeg -loglevel error -y -f lavfi -i testsrc=size=1024x768:rate=25 -frames:v 50 "
                            "-c:v mpeg4 -q:v 4 -f avi '" +
                            clip + "'";
    // Leaves before the node, the draw manager and the test clock are set up, so there is nothing
    // to take down yet.
    if (std::system(cmd.c_str()) != 0) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    Ogre::SceneNode* node = world.scene->getRootSceneNode()->createChildSceneNode();
    auto draw = std::make_unique<OgreDrawManager>(world.scene, node);
    Platform::SetTestClock(1000);
    {
        // The block ends the movie's life before the test clock is cleared and the draw manager
        // shut down. A failed Open does not return, so that cleanup runs in both cases.
        VarnixBinkVideo movie;
        if (!movie.Open(clip, "BenchOpeningMovie", false)) {
            state.SkipWithError("movie did not open");
        } else {
            movie.Play(true);
            const double cpuStart = ProcessCpuSeconds();
            for (auto _ : state) {
                // 40 ms is one frame at 25 a second. The clock moves before Update so that a new
                // frame is due in every iteration, however fast the loop runs.
                Platform::AdvanceTestClock(40);
                draw->BeginFrame();
                movie.Update();
                movie.DrawRect(0.0f, 0.0f, 1.0f, 1.0f);
                world.root->renderOneFrame();
            }
            const double frames = static_cast<double>(state.iterations());
            state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
            state.counters["cpu_ms"] = (ProcessCpuSeconds() - cpuStart) * 1000.0 / frames;
        }
    }
    // The test clock is shared by the whole process; left set, it would stand still for whatever
    // runs next.
    Platform::ClearTestClock();
    draw->Shutdown();
    draw.reset();
    world.scene->destroySceneNode(node);
}

} // namespace

BENCHMARK(BM_OpeningMovieFrame1024x768)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
