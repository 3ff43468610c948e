#pragma once
// The Vessmark machine with the hands a test needs: the window's cells and the reels' stops set
// directly, the bet and lines, the free-spin state, the windows every spin stopped on (with the
// multiplier it played at), and developer outcomes with their random reels fixed at stop 0.
#include "machines/downloads/Vessmark/VideoSlotVessmark.h"
#include "support/FiveReelVideoProbe.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class VessmarkProbe : public FiveReelVideoProbe<VideoSlotVessmark> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    struct StoppedSpin {
        Window window;
        bool freeSpin;
        int32_t multiplier;
    };

    int64_t SumOfWins() { return SumWins(); }
    void StopReels() { OnReelsStopped(); }
    using VideoSlotVessmark::BeginAwardScreen;
    using VideoSlotVessmark::SetPhase;

    // Every spin's window as the reels stopped, before anything is evaluated; also a spin landed
    // at once when the player leaves with the reels turning. Shared, so that a test still reads it
    // once the machine is gone.
    std::shared_ptr<std::vector<StoppedSpin>> stopped = std::make_shared<std::vector<StoppedSpin>>();
    // The free spin (1 the first of the round) whose reels land the free-spin symbol in row 1 of
    // reels 1, 3 and 5; 0 for none.
    int freeSpinSymbolsOnSpin = 0;
    int freeSpinsLanded = 0;
    void OnReelsStopped() override {
        if (inFreeSpins_ && ++freeSpinsLanded == freeSpinSymbolsOnSpin)
            for (int r : {0, 2, 4})
                liveReels_[r].cells[1].symbol = VideoSlotVessmarkTables::SymbolFreeSpins;
        stopped->push_back({GetWindow(), inFreeSpins_ != 0, multiplier_});
        VideoSlotVessmark::OnReelsStopped();
    }
    void LandReelsNow() override {
        VideoSlotVessmark::LandReelsNow();
        stopped->push_back({GetWindow(), inFreeSpins_ != 0, multiplier_});
    }
    void LandNewSpinNow() override {
        VideoSlotVessmark::LandNewSpinNow();
        stopped->push_back({GetWindow(), inFreeSpins_ != 0, multiplier_});
    }

    // The developer's insta-spin switched off when the round has been recorded, so that nothing
    // goes on by itself after it.
    bool instaOffAtRoundEnd = false;
    int roundsEnded = 0;
    // The free spins played by the end of each round, kept for a test that reads them once the
    // machine has gone.
    std::shared_ptr<std::vector<int>> roundEnds = std::make_shared<std::vector<int>>();
    void OnFreeSpinsEnded() override {
        VideoSlotVessmark::OnFreeSpinsEnded();
        ++roundsEnded;
        roundEnds->push_back(GetFreeSpinsPlayed());
        if (instaOffAtRoundEnd) SetInstaSpin(false);
    }

    // Developer outcomes 3 and 4 with the reel they leave to chance at stop 0 when set.
    bool fixedOutcomeStops = false;
    int GetForcedStop(int reel) override {
        if (fixedOutcomeStops && ((forcedOutcome_ == 3 && reel == 3) || (forcedOutcome_ == 4 && reel == 4))) return 0;
        return FiveReelVideoProbe::GetForcedStop(reel); // queued stops, else the machine's own
    }
};

// The base game's symbols and their free-spin look.
constexpr int Pot = VideoSlotVessmarkTables::SymbolFirePot;
constexpr int Jew = VideoSlotVessmarkTables::SymbolJewels;
constexpr int Lion = VideoSlotVessmarkTables::SymbolLion;
constexpr int Logo = VideoSlotVessmarkTables::SymbolLogo;
constexpr int Mask = VideoSlotVessmarkTables::SymbolMask;
constexpr int Pend = VideoSlotVessmarkTables::SymbolPendant;
constexpr int Pott = VideoSlotVessmarkTables::SymbolPottery;
constexpr int Stat = VideoSlotVessmarkTables::SymbolStatue;
constexpr int Sca = VideoSlotVessmarkTables::SymbolScatter;
constexpr int FS = VideoSlotVessmarkTables::SymbolFreeSpins;
constexpr int W = VideoSlotVessmarkTables::SymbolSun;
constexpr int FPot = VideoSlotVessmarkTables::SymbolFreeFirePot;
constexpr int FLion = VideoSlotVessmarkTables::SymbolFreeLion;
constexpr int FMask = VideoSlotVessmarkTables::SymbolFreeMask;
constexpr int FPott = VideoSlotVessmarkTables::SymbolFreePottery;
constexpr int FSca = VideoSlotVessmarkTables::SymbolFreeScatter;
constexpr int FW = VideoSlotVessmarkTables::SymbolFreeSun;
