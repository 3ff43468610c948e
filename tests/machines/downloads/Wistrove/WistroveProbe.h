#pragma once
// The Wistrove machine with the hands a test needs: the window's cells and the reels' stops set
// directly, the bet and lines, the free-spin state, the windows every spin stopped on, the rounds
// recorded, and developer outcomes with their random reel fixed at stop 0.
#include "machines/downloads/Wistrove/VideoSlotWistrove.h"
#include "support/FiveReelVideoProbe.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace WistroveTesting {

class WistroveProbe : public FiveReelVideoProbe<VideoSlotWistrove> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    struct StoppedSpin {
        Window window;
        bool freeSpin;
    };

    int64_t SumOfWins() { return SumWins(); }
    void StopReels() { OnReelsStopped(); }
    using VideoSlotWistrove::SetPhase;

    // Every spin's window as the reels stopped, before anything is evaluated; also a spin landed at
    // once when the player leaves. Shared, so that a test still reads it once the machine is gone.
    std::shared_ptr<std::vector<StoppedSpin>> stopped = std::make_shared<std::vector<StoppedSpin>>();
    // The free spin (1 the first of the round) whose reels land tornadoes in row 1 of reels 1, 3
    // and 5; 0 for none.
    int tornadoesOnFreeSpin = 0;
    int freeSpinsLanded = 0;
    void OnReelsStopped() override {
        if (inFreeSpins_ && ++freeSpinsLanded == tornadoesOnFreeSpin)
            for (int r : {0, 2, 4})
                liveReels_[r].cells[1].symbol = VideoSlotWistroveTables::SymbolTornado;
        stopped->push_back({GetWindow(), inFreeSpins_ != 0});
        VideoSlotWistrove::OnReelsStopped();
    }
    void LandReelsNow() override {
        VideoSlotWistrove::LandReelsNow();
        stopped->push_back({GetWindow(), inFreeSpins_ != 0});
    }
    void LandNewSpinNow() override {
        VideoSlotWistrove::LandNewSpinNow();
        stopped->push_back({GetWindow(), inFreeSpins_ != 0});
    }

    // The developer's insta-spin switched off when the round has been recorded, so that nothing
    // goes on by itself after it.
    bool instaOffAtRoundEnd = false;
    int roundsEnded = 0;
    std::shared_ptr<std::vector<int>> roundEnds = std::make_shared<std::vector<int>>();
    void OnFreeSpinsEnded() override {
        VideoSlotWistrove::OnFreeSpinsEnded();
        ++roundsEnded;
        roundEnds->push_back(GetFreeSpinsPlayed());
        if (instaOffAtRoundEnd) SetInstaSpin(false);
    }

    // Developer outcomes 3 and 4 with the reel they leave to chance at stop 0 when set.
    bool fixedOutcomeStops = false;
    int GetForcedStop(int reel) override {
        if (fixedOutcomeStops && ((forcedOutcome_ == 3 && reel == 3) || (forcedOutcome_ == 4 && reel == 4))) return 0;
        return FiveReelVideoProbe::GetForcedStop(reel);
    }
};

// The machine's texture folder, and a texture in it.
constexpr const char* GfxFolder = "Downloads/Downloads08/Wistrove/Gfx/";
inline std::string Gfx(const std::string& name) {
    return std::string(GfxFolder) + name;
}

constexpr int Hob = VideoSlotWistroveTables::SymbolHobrick;
constexpr int Dog = VideoSlotWistroveTables::SymbolDog;
constexpr int Fla = VideoSlotWistroveTables::SymbolFlamingo;
constexpr int For = VideoSlotWistroveTables::SymbolForSale;
constexpr int Hor = VideoSlotWistroveTables::SymbolHorseshoes;
constexpr int Tra = VideoSlotWistroveTables::SymbolTrailer;
constexpr int Wom = VideoSlotWistroveTables::SymbolWoman;
constexpr int Gno = VideoSlotWistroveTables::SymbolGnome;
constexpr int Sca = VideoSlotWistroveTables::SymbolScatter;
constexpr int Tor = VideoSlotWistroveTables::SymbolTornado;
constexpr int W = VideoSlotWistroveTables::SymbolWild;

} // namespace WistroveTesting
