#pragma once
// The tables of VideoSlotFobrinet: twelve symbols (10 the wild, 11 the scatter that opens the scatter
// bonus, 1 the bonus symbol of the free spins), the pay table, the main and free-spin strips of each
// money world (64 stops), the developer's forced stops, the free spins a bonus run awards and the
// scatter bonus's multiplier ranges.
#include <cstdint>

namespace VideoSlotFobrinetTables {

constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 12;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolBarrel = 0,
    SymbolBonus = 1, // the free-spin symbol; pays nothing on the lines
    SymbolBust = 2,
    SymbolCatFly = 3,
    SymbolCatPhone = 4,
    SymbolCatSignal = 5,
    SymbolFobrinet = 6,
    SymbolPow = 7,
    SymbolReer = 8,
    SymbolRobodog = 9,
    SymbolWild = 10,
    SymbolScatter = 11, // the scatter bonus's symbol; paid by the bonus alone
};

// Credits per credit bet on the line for 1..5 of a kind. The scatter's row is written for the pay
// charts; no evaluation pays it.
extern const int32_t PayTable[SymbolCount][5];
// No achievement of the machine's own: every entry is -1.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];
// The free spins' strips; the bonus symbol stands on reels 2, 3 and 4 only.
extern const int32_t FreeSpinStrips[WorldCount][ReelCount][StripLength];

// Developer outcomes 2..4: the stop shown in row 1 of reels 1..5 (-1: a random stop).
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[3][ReelCount];

// The free spins a run of 0..5 bonus symbols along a played line from reel 1 awards (0: none).
extern const int32_t FreeSpinsAwarded[6];

// The scatter bonus's multiplier range for 3, 4 and 5 scatters in view: the lowest and the number of
// values (lowest + RandomUInt32() % count).
struct MultiplierRange {
    int32_t lowest;
    int32_t count;
};
extern const MultiplierRange MultiplierRanges[3];
// The multiplier sound (1..5) for a multiplier revealed among 3, 4 or 5 scatters: the lowest
// multiplier that takes each sound, by scatters - 3 and sound - 1 (0: the sound is not used).
extern const int32_t MultiplierSoundFrom[3][5];

// Names of the symbols as their images, movies and sounds give them.
extern const char* const SymbolNames[SymbolCount];
// Each symbol's movie texture; null: no movie (the scatter).
extern const char* const SymbolMovieTextures[SymbolCount];
// The win sound of each line symbol; null where a win of it sounds nothing (bonus, scatter).
extern const char* const SymbolWinSounds[SymbolCount];

// Resting centres of the five flying wild reels, in pixels of the 1024 x 768 screen.
constexpr float WildReelRestX[ReelCount] = {205.5f, 350.5f, 494.5f, 649.5f, 794.5f};
constexpr float WildReelRestY = 437.0f;
constexpr float WildReelBelowY = 1168.0f; // where a wild reel starts, below the screen
constexpr float WildReelAboveY = -400.0f; // where it leaves to, above the screen

// The multiplier font: 11 glyphs from '0' in one row, the last (':') the multiplier sign.
constexpr int ScatterFontGlyphs = 11;
extern const int ScatterFontWidths[ScatterFontGlyphs];

constexpr const char* GfxFolder = "Downloads09/Fobrinet/Gfx/";
constexpr const char* MovieFolder = "../../Slots/Downloads/Downloads09/Fobrinet/Gfx/Symbols/";
constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Fobrinet/Sounds/";
constexpr const char* ScatterFontFile = "../../Slots/Downloads/Downloads09/Fobrinet/Fonts/ScatterFont.png";

} // namespace VideoSlotFobrinetTables
