// VideoSlotCrandle without a window: the base game's line and scatter payback of each money world's
// strips, exact (per-reel distributions; 128^5 stop combinations are too many to walk) beside ten
// million spins through the play command, with the spins per second of those spins. Features are
// off, so no spin is evaluated both ways.
#include "bench/BaseGameExacts.h"
#include "bench/SlotMachineBenchmarks.h"
#include "machines/edition/Crandle/VideoSlotCrandle.h"

namespace CrandleBench {

namespace T = VideoSlotCrandleTables;

template <int World> class CrandleBaseGame : public VideoSlotCrandle {
public:
    explicit CrandleBaseGame(VarnixGameEventListener* host) : VideoSlotCrandle(host) {
        LoadReelStrips();
        InitReels();
    }
    // The chosen world's strips whatever the seat's money world.
    void LoadReelStrips() override {
        VideoSlotCrandle::LoadReelStrips();
        const auto& strips = World == DreamWorld ? T::BaseStripsDreamWorld : T::BaseStripsRealWorld;
        for (int r = 0; r < T::ReelCount; ++r)
            for (int i = 0; i < T::StripLength; ++i)
                reelStrips_[r][i] = strips[r][i];
    }
};

void BM_CrandleBaseGamePaybackRealWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Crandle<CrandleBaseGame<RealWorld>>(),
                                                     RealWorld);
}
BENCHMARK(BM_CrandleBaseGamePaybackRealWorld)->Iterations(1)->Unit(benchmark::kSecond);

void BM_CrandleBaseGamePaybackDreamWorld(benchmark::State& state) {
    SlotMachineBenchmarks::RunMachineBaseGamePayback(state, BaseGameExacts::Crandle<CrandleBaseGame<DreamWorld>>(),
                                                     RealWorld);
}
BENCHMARK(BM_CrandleBaseGamePaybackDreamWorld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace CrandleBench
