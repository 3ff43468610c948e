#pragma once
// The tables of the Wistrove machine: eleven symbols, the pay table, the four strip sets (the main
// strips and the free-spin strips, each for both money worlds), the developer outcomes and the
// names of the art and the sounds.
#include <cstdint>

namespace VideoSlotWistroveTables {

constexpr int32_t GameId = 123;
constexpr int ReelCount = 5;
constexpr int Rows = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 11;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int PayChartPages = 3;
constexpr int StatsRecordSize = 112;
constexpr int FreeSpinsAwarded = 15;
constexpr int32_t FreeSpinMultiplier = 3;
constexpr int TornadoSampleCount = 3;

enum Symbol : int32_t {
    SymbolHobrick = 0,
    SymbolDog = 1,
    SymbolFlamingo = 2,
    SymbolForSale = 3,
    SymbolHorseshoes = 4,
    SymbolTrailer = 5,
    SymbolWoman = 6,
    SymbolGnome = 7,
    SymbolScatter = 8, // pays anywhere, times the total bet
    SymbolTornado = 9, // the free-spin symbol, on reels 1, 3 and 5 only
    SymbolWild = 10,   // stands in, doubles the line pays it helps; the top jackpot
};

// Credits per credit bet on the line for 1..5 of a kind; the scatter's row is in total bets.
extern const int32_t PayTable[SymbolCount][5];
// No achievement of the machine's own: every entry is -1.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];
extern const int32_t FreeSpinStrips[WorldCount][ReelCount][StripLength];

// Developer outcomes 2..4: the stop shown in row 1 of reels 1..5 (-1: a random stop).
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[3][ReelCount];

// The symbol images (under GfxFolder + "Symbols/"); the symbol movies and the textures they play
// into (under MovieFolder + "Symbols/", null: no movie).
extern const char* const SymbolImages[SymbolCount];
extern const char* const SymbolMovies[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];
// The digit widths of the spins-left font, '0' to '9', in pixels.
extern const int NumberFontWidths[10];

constexpr const char* GfxFolder = "Downloads/Downloads08/Wistrove/Gfx/";
constexpr const char* MovieFolder = "../../Slots/Downloads/Downloads08/Wistrove/Gfx/";
constexpr const char* FontFolder = "../../Slots/Downloads/Downloads08/Wistrove/Fonts/";
constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads08/Wistrove/Sounds/";

} // namespace VideoSlotWistroveTables
