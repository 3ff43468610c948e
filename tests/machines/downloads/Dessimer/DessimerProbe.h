#pragma once
// The Dessimer machine with the hands a test needs: the window and the reels' stops set directly, the
// spin mode and the free spins, a cell of a reel (above and below the window too), the bloom grid
// and the blooming wilds opened as the engine opens them.
#include "machines/downloads/Dessimer/VideoSlotDessimer.h"
#include "support/FiveReelVideoProbe.h"

#include <array>
#include <cstdint>

class DessimerProbe : public FiveReelVideoProbe<VideoSlotDessimer> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotDessimer::SetPhase;

    void SetSpinMode(int32_t mode) { spinMode_ = mode; }
    // Free spins of the given mode under way with `left` spins to play.
    void EnterFreeSpins(int32_t mode, int left) {
        spinMode_ = mode;
        inFreeSpins_ = 1;
        freeSpinsLeft_ = left;
    }
    void SetCell(int reel, int cell, int symbol) { liveReels_[reel].cells[cell].symbol = symbol; }
    int Cell(int reel, int cell) const { return GetReel(reel).cells[cell].symbol; }
    void SetBloomPrize(int reel, int cell, int kind, int value) {
        bloomGrid_[reel][cell].kind = kind;
        bloomGrid_[reel][cell].value = value;
    }
    void SetMultiplier(int32_t multiplier) { freeSpinMultiplier_ = multiplier; }
    // The blooming wilds as the engine opens them after a free spin's reels stop.
    void EnterBlooms() { EnterInGameBonus(); }
    void CashOutNow(bool leaving) { CashOut(leaving); }
    void RunFreeSpinsEnded() { OnFreeSpinsEnded(); }
    int32_t FreeSpinsPlayed() const { return freeSpinsPlayed_; }
};

namespace DessimerTesting {

// The stand-in pictures lie in the machine's download folder: a texture "X" is "Downloads/X" there.
inline const std::string StandInFolder = "Downloads/";

namespace T = VideoSlotDessimerTables;

// Short names of the symbols the tests lay out by hand.
constexpr int W = T::SymbolWild;
constexpr int S = T::SymbolScatter;
constexpr int X = T::SymbolFreeSpinSpecial;
constexpr int F = T::SymbolFreeSpin;
constexpr int Tiger = T::SymbolTigerBlossom;

// A window of line symbols only that pays nothing on any line: no run of two or more from reel 1 and
// no wild, scatter or feature symbol.
inline DessimerProbe::Window QuietWindow() {
    return DessimerProbe::Window{std::array<int, 5>{0, 1, 0, 1, 0}, std::array<int, 5>{3, 5, 3, 5, 3},
                                 std::array<int, 5>{6, 2, 6, 2, 6}};
}

} // namespace DessimerTesting
