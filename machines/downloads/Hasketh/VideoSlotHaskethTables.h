#pragma once
// The tables of VideoSlotHasketh: eleven symbols (9 the wild, 10 the scatter that also starts the
// respins), the pay table, two sets of five 64-stop strips (one per money world) and the developer's
// forced stops.
#include <cstdint>

namespace VideoSlotHaskethTables {

constexpr int32_t GameId = 142;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 11;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;
constexpr int PayChartPages = 3;
constexpr int RespinsAwarded = 3;
constexpr int ScatterStopSoundCount = 5;

enum Symbol : int32_t {
    SymbolDrink = 0,
    SymbolFish = 1,
    SymbolFlowers = 2,
    SymbolIsland = 3,
    SymbolOoga = 4,
    SymbolTiki1 = 5,
    SymbolTiki2 = 6,
    SymbolTiki3 = 7,
    SymbolStarfish = 8,
    SymbolWild = 9,
    SymbolScatter = 10,
};

// Credits per credit bet on the line for 1..5 of a kind; the scatter's row is in total bets.
extern const int32_t PayTable[SymbolCount][5];
// No achievement of the machine's own: every entry is -1.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// Developer outcome 2: the stop shown in row 1 of reels 1..5 (-1: a random stop).
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[1][ReelCount];

// Symbol images ("Symbols/" + name + ".png" under the Gfx folder).
extern const char* const SymbolImages[SymbolCount];
// Each symbol's movie file (+ ".bik", in the Symbols movie folder) and its texture; null: no movie.
extern const char* const SymbolMovies[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];

constexpr const char* GfxFolder = "Downloads/Downloads09/Hasketh/Gfx/";
constexpr const char* MovieFolder = "../../Slots/Downloads/Downloads09/Hasketh/Gfx/";
constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Hasketh/Sounds/";

// The reel window the dropping wild is cut to (normalised screen units).
constexpr float ReelWindowX = 147.0f / 1024.0f;
constexpr float ReelWindowY = 80.0f / 1024.0f;
constexpr float ReelWindowWidth = 730.0f / 1024.0f;
constexpr float ReelWindowHeight = 520.0f / 1024.0f;
// The dropping wild starts here and takes this long to reach the middle row.
constexpr float WildDropStartY = -0.1953125f;
constexpr uint32_t WildDropMs = 250;

} // namespace VideoSlotHaskethTables
