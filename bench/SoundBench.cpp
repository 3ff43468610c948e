// The per-frame sound update with 100 live samples on the test device: a quarter fading in, a
// quarter fading out, a quarter sliding their volume and a quarter sweeping their pitch, all
// playing. The update must not allocate once the samples are set up: every operator new in the
// program is counted, and the count during the timed loop is reported as "allocs".
#include "engine/VarnixSample.h"
#include "platform/Clock.h"
#include "platform/TestSoundDevice.h"

#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {
std::atomic<uint64_t> g_allocations{0};
} // namespace

// GCC sees the replaced delete's free() inlined next to `new` and takes it for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

bool WriteTone(const std::string& path) {
    SF_INFO info;
    std::memset(&info, 0, sizeof(info));
    info.samplerate = 44100;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return false;
    std::vector<short> samples(4410);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<short>(8000.0 * std::sin(0.06 * static_cast<double>(i)));
    sf_writef_short(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    return sf_close(file) == 0;
}

struct SoundScene {
    std::string folder;
    std::vector<std::unique_ptr<VarnixSample>> samples;

    explicit SoundScene(bool active) {
        char tmpl[] = "/tmp/varnix-bench-XXXXXX";
        folder = mkdtemp(tmpl) ? tmpl : "/tmp";
        const std::string wav = folder + "/tone.wav";
        WriteTone(wav);
        Platform::SetTestClock(1000);
        StartAudioOn(std::make_unique<Platform::TestSoundDevice>());
        constexpr int hours = 3600 * 1000; // long enough to stay active through the whole run
        for (int i = 0; i < 100; ++i) {
            auto s = std::make_unique<VarnixSample>();
            if (i < VarnixSample::PoolSize)
                s->LoadIntoMemory(wav.c_str(), "wav", SoundGroupEffects);
            else
                s->OpenStream(wav.c_str(), static_cast<SoundVolumeGroup>(i % 3));
            s->PlayLooped(100);
            if (active) {
                switch (i % 4) {
                case 0:
                    s->FadeIn(hours, 100, FadeInStartNothing);
                    break;
                case 1:
                    s->FadeOut(hours, 100, FadeEndStop);
                    break;
                case 2:
                    s->SlideVolumeTo(0.0f, hours);
                    break;
                default:
                    s->PlayPitchSweep(0, 12, hours, 100, true);
                    break;
                }
            }
            samples.push_back(std::move(s));
        }
    }
    ~SoundScene() {
        samples.clear();
        StopAudio();
        Platform::ClearTestClock();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

void RunUpdates(benchmark::State& state, bool active) {
    const uint64_t atStart = g_allocations.load();
    SoundScene scene(active);
    // Setting the samples up does allocate: it shows that the count is live.
    state.counters["setup_allocs"] = static_cast<double>(g_allocations.load() - atStart);
    for (int i = 0; i < 100; ++i) { // warm up: first frames of every fade, slide and sweep
        Platform::AdvanceTestClock(16);
        UpdateAllSamples();
    }
    const uint64_t before = g_allocations.load();
    for (auto _ : state) {
        Platform::AdvanceTestClock(1);
        UpdateAllSamples();
    }
    const uint64_t allocations = g_allocations.load() - before;
    state.counters["allocs"] = static_cast<double>(allocations);
    state.counters["samples"] = static_cast<double>(scene.samples.size());
    if (allocations != 0) state.SkipWithError("UpdateAllSamples allocated memory");
}

void BM_UpdateAllSamples_100Active(benchmark::State& state) {
    RunUpdates(state, true);
}
BENCHMARK(BM_UpdateAllSamples_100Active);

void BM_UpdateAllSamples_100Idle(benchmark::State& state) {
    RunUpdates(state, false);
}
BENCHMARK(BM_UpdateAllSamples_100Idle);

} // namespace
