#pragma once
// The tables of VideoSlotKelvash: thirteen symbols (the giraffe's three parts 9, 10 and 11 wild,
// 12 the scatter), the pay table, two sets of five 64-stop strips (one per money world; free spins
// play on the same strips), the developer's forced stops and the free-spin awards.
#include <cstdint>

namespace VideoSlotKelvashTables {

constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 13;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int PayChartPages = 2;
constexpr int FreeSpinLineMultiplier = 3;

enum Symbol : int32_t {
    SymbolBinochs = 0,
    SymbolCheetah = 1,
    SymbolCompass = 2,
    SymbolElephant = 3,
    SymbolHat = 4,
    SymbolLion = 5,
    SymbolLogo = 6,
    SymbolRino = 7,
    SymbolSuitecase = 8,
    SymbolWildTop = 9, // the giraffe's head: the wild symbol
    SymbolWildMiddle = 10,
    SymbolWildBottom = 11,
    SymbolScatter = 12,
};

// Credits per credit bet on the line for 1..5 of a kind; the scatter's row is in total bets.
extern const int32_t PayTable[SymbolCount][5];
// No achievement of the machine's own: every entry is -1.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// Developer outcomes 2..5: the stop shown in row 1 of reels 1..5.
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[4][ReelCount];

// Free spins started by 0..5 scatters in view outside free spins (0: none).
extern const int32_t FreeSpinsStarted[6];
// Free spins added by 0..5 scatters in view during free spins (0: none).
extern const int32_t FreeSpinsAdded[6];

// Image names ("Downloads/Downloads09/Kelvash/Gfx/Symbols/" + name + ".png").
extern const char* const SymbolImages[SymbolCount];
// Each symbol's movie file (in the Symbols movie folder, + ".bik") and the texture it plays into;
// null: no movie.
extern const char* const SymbolMovies[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];
// The added-spins images for 1..5 scatters ([0] for one), under the Gfx folder.
extern const char* const AddedSpinsImages[5];

constexpr const char* GfxFolder = "Downloads/Downloads09/Kelvash/Gfx/";
constexpr const char* MovieFolder = "../../Slots/Downloads/Downloads09/Kelvash/Gfx/";
constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Kelvash/Sounds/";

} // namespace VideoSlotKelvashTables
