#pragma once
// The tables of the Vessmark machine: symbols (base game 0..10, their free-spin look 11..20), the
// pay table, the four strip sets (base game and free spins, each for both money worlds), the
// developer outcomes and the names of the art and the sounds.
#include <cstdint>

namespace VideoSlotVessmarkTables {

constexpr int32_t GameId = 103;
constexpr int ReelCount = 5;
constexpr int Rows = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 21;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int PayChartPages = 3;
constexpr int StatsRecordSize = 112;
constexpr int FreeSpinsAwarded = 10;
constexpr int32_t MaxMultiplier = 20;

enum Symbol : int32_t {
    SymbolFirePot = 0,
    SymbolJewels = 1,
    SymbolLion = 2,
    SymbolLogo = 3,
    SymbolMask = 4,
    SymbolPendant = 5,
    SymbolPottery = 6,
    SymbolStatue = 7,
    SymbolScatter = 8,   // pays anywhere (base game)
    SymbolFreeSpins = 9, // reels 1, 3 and 5 start the free spins (both modes)
    SymbolSun = 10,      // the wild (base game)
    SymbolFreeFirePot = 11,
    SymbolFreeJewels = 12,
    SymbolFreeLion = 13,
    SymbolFreeLogo = 14,
    SymbolFreeMask = 15,
    SymbolFreePendant = 16,
    SymbolFreePottery = 17,
    SymbolFreeStatue = 18,
    SymbolFreeScatter = 19, // pays anywhere (free spins)
    SymbolFreeSun = 20,     // the wild (free spins)
};

// Credits per credit bet for 1..5 of a kind; the scatter rows are multiples of the total bet.
extern const int32_t PayTable[SymbolCount][5];

// Stops 0..63 of each reel, from stop 0: [world][reel][stop], world 0 Real, 1 Dream.
extern const int32_t BaseStrips[WorldCount][ReelCount][StripLength];
extern const int32_t FreeSpinStrips[WorldCount][ReelCount][StripLength];

// The stop shown in row 1 for developer outcomes 2, 3 and 4 ([outcome - 2][reel]; -1 a random stop).
extern const int32_t ForcedStops[3][ReelCount];

// The symbol images ("BaseMode/Symbols/" for 0..10, "FreeMode/Symbols/" for 11..20).
extern const char* const SymbolImages[SymbolCount];
// The movie identifier of each symbol; null where the symbol has no movie. The movie file is the
// image's name with ".bik" in the movie folder of its mode.
extern const char* const SymbolMovieIds[SymbolCount];

constexpr const char* ImageFolder = "Downloads07/Vessmark/Gfx/";
constexpr const char* FileFolder = "../../Slots/Downloads/Downloads07/Vessmark/";
constexpr const char* FontFolder = "Slots/Downloads/Downloads07/Vessmark/Fonts/";
constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads07/Vessmark/Sounds/";

// Glyph widths of the award font ('0'..'9') and the number font ('0'..'9' and ':').
extern const int AwardFontWidths[10];
extern const int NumberFontWidths[11];

} // namespace VideoSlotVessmarkTables
