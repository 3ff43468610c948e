// The seat frames without a window, on the recording draw manager: eight seats (the current
// player's level portrait in seat 0, computer players in framed pictures in seats 1 to 7) and the
// big-win effects, as a table screen would show them.
//  - SeatFramesDraw: one DrawFrames a frame;
//  - SeatFramesUpdateAndDraw: Update and DrawFrames, a machine's per-frame share.
// Drawing must not allocate once every picture is loaded: every allocation of the process is
// counted (malloc itself, so the counting operator new of the sound benchmark is counted too) and
// the count per frame in steady state is reported as "allocs_per_frame"; a run that allocates is
// marked as an error. The recording draw manager keeps a copy of every quad (texture name
// included), which allocates by itself; here it counts the quads instead of keeping them, so the
// figure is the frames' own.
#include "app/PlayerRoster.h"
#include "avatar/BigWinManager.h"
#include "avatar/PlayerFrameManagerClass.h"
#include "avatar/SeatRecord.h"
#include "engine/RecordingDrawManager.h"
#include "engine/VarnixSample.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/MovieDecoder.h"
#include "progress/AchievementStore.h"
#include "support/ScriptedMovieDecoder.h"
#include "support/TempGameRoot.h"

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

// --- every allocation of the process ---------------------------------------------------------------
namespace {
std::atomic<uint64_t> g_mallocCalls{0};
} // namespace

extern "C" void* __libc_malloc(std::size_t size);

// glibc's own allocator does the work; this only counts the calls.
extern "C" void* malloc(std::size_t size) noexcept {
    g_mallocCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

namespace {

constexpr int kSeats = PlayerFrameManagerClass::SeatCount;

// The recording draw manager with its textures and image files, counting the quads it is handed.
class CountingDrawManager : public RecordingDrawManager {
public:
    uint32_t quadsThisFrame = 0;

protected:
    void OnBeginFrame() override {
        RecordingDrawManager::OnBeginFrame();
        quadsThisFrame = 0;
    }
    void SubmitQuad(const Varnix2DQuad&) override { ++quadsThisFrame; }
};

class EightSeatTable {
public:
    EightSeatTable() {
        Platform::SetTestClock(5000);
        StartAudioOn(nullptr); // silent: the samples open nothing
        Platform::SetMovieDecoderFactory([]() -> std::unique_ptr<Platform::MovieDecoder> {
            return std::make_unique<ScriptedMovieDecoder>(20, 128, 128);
        });
        AddImages();

        roster_.LoadProfile("Ulmarch");
        const int player = roster_.CreatePlayer("Tess", 1, nullptr);
        PlayerRecord* record = roster_.FindPlayer(player);
        record->avatarChosen = true;
        record->avatarType = 1;
        roster_.SetCurrentPlayer(player);
        for (int id = 3; id <= 62; ++id) {
            PlayerRecord npc;
            npc.ownerId = 1;
            npc.playerId = id;
            npc.name = "Guest " + std::to_string(id);
            npc.male = id % 2 == 0;
            roster_.WritePlayerRecord(1, id, npc, PlayerRecordTypeNonPlayer);
        }

        frames_ = GetPlayerFrameManager();
        frames_->Clear();
        for (int seat = 0; seat < kSeats; ++seat) {
            SeatRecord& r = seats_[static_cast<size_t>(seat)];
            r.playerName = seat == 0 ? "Tess" : "Guest";
            r.playerId = seat == 0 ? player : 0;
            r.seatIndex = static_cast<uint8_t>(seat);
            r.emptyBackOnly = seat == 0 ? 0 : 1;
            r.seatBalance = 123456789 * (seat + 1);
            frames_->SetFrame(static_cast<unsigned>(seat), 0.1f + 0.11f * static_cast<float>(seat), 0.85f, 1.0, 1, &r);
        }
        frames_->ShowRealWorldAmount(0);
        // Warm up: the big-win effects are made and every picture is loaded.
        for (int i = 0; i < 3; ++i)
            Frame(true);
        Platform::TakeShownMessageBoxes(); // the fonts are not there
    }

    ~EightSeatTable() {
        DestroyPlayerFrameManager();
        Platform::SetMovieDecoderFactory(nullptr);
        StopAudio();
        Platform::ClearTestClock();
        Platform::TakeShownMessageBoxes();
    }

    void Frame(bool update) {
        draw_.BeginFrame();
        Platform::AdvanceTestClock(16);
        if (update) frames_->Update(0.016f);
        frames_->DrawFrames(false);
    }

    uint32_t QuadsLastFrame() const { return draw_.quadsThisFrame; }

private:
    void AddImages() {
        draw_.AddImageFile("Frames/CFrameBack.png", 128, 64);
        draw_.AddImageFile("Frames/CFrameFront.png", 128, 64);
        draw_.AddImageFile("Frames/TablesPlayerFrame.png", 124, 47);
        for (int i = 1; i <= 10; ++i) {
            draw_.AddImageFile("Icons/Male" + std::to_string(i) + ".png", 128, 96);
            draw_.AddImageFile("Icons/Female" + std::to_string(i) + ".png", 128, 96);
        }
        for (int level = 1; level <= 5; ++level)
            draw_.AddImageFile("Offline/Shared/2010/PlayerFrames/CharacterLevelStills/QuessalyLvl" +
                                   std::to_string(level) + ".png",
                               256, 256);
    }

    TempGameRoot root_;
    CountingDrawManager draw_;
    AchievementStore achievements_;
    PlayerRoster roster_;
    PlayerFrameManagerClass* frames_ = nullptr;
    std::array<SeatRecord, kSeats> seats_;
};

void RunFrames(benchmark::State& state, bool update) {
    const uint64_t atStart = g_mallocCalls.load();
    EightSeatTable scene;
    // Setting the table up does allocate: it shows that the count is live.
    state.counters["setup_allocs"] = static_cast<double>(g_mallocCalls.load() - atStart);
    const uint64_t before = g_mallocCalls.load();
    for (auto _ : state)
        scene.Frame(update);
    const uint64_t allocations = g_mallocCalls.load() - before;
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() > 0 ? state.iterations() : 1);
    state.counters["quads_per_frame"] = scene.QuadsLastFrame();
    state.counters["seats"] = kSeats;
    if (allocations != 0) state.SkipWithError("drawing the seat frames allocated memory");
}

void BM_SeatFramesDraw(benchmark::State& state) {
    RunFrames(state, false);
}
BENCHMARK(BM_SeatFramesDraw)->Unit(benchmark::kMicrosecond);

void BM_SeatFramesUpdateAndDraw(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(BM_SeatFramesUpdateAndDraw)->Unit(benchmark::kMicrosecond);

} // namespace
