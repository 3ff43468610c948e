#pragma once
// The tables of VideoSlotGilvane: fourteen symbols (ten line symbols, the Bonus that starts the free
// spins, the heart that adds free spins, and a Wild of each game: 12 in free spins, 13 in the base
// game), the pay table, the main and free-spin strips of each money world (64 stops), the developer's
// forced stops, and the art and sound names of the symbols.
#include <cstdint>

namespace VideoSlotGilvaneTables {

constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 14;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;
constexpr int PayChartPages = 3;
constexpr int MaxBetPerLine = 5;

enum Symbol : int32_t {
    SymbolAce = 0,
    SymbolChocolates = 1,
    SymbolDiamond = 2,
    SymbolJack = 3,
    SymbolKing = 4,
    SymbolLoveStruck = 5,
    SymbolNine = 6,
    SymbolQueen = 7,
    SymbolTen = 8,
    SymbolTorch = 9,
    SymbolBonus = 10,        // starts the free spins (three or more anywhere); pays nothing
    SymbolHeart = 11,        // free spins only: each one in view adds a free spin; pays nothing
    SymbolFreeSpinWild = 12, // the wild of the free spins
    SymbolWild = 13,         // the wild of the base game
};

// Credits per credit bet on the line for 1..5 of a kind.
extern const int32_t PayTable[SymbolCount][5];
// No achievement of the machine's own: every entry is -1.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop], the stop shown in row 1: 0 Real World, 1 Dream World. The main strips
// hold no heart and no free-spin wild, the free-spin strips no Bonus and no base-game wild.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];
extern const int32_t FreeSpinStrips[WorldCount][ReelCount][StripLength];

// Developer outcomes 2..4: the stop shown in row 1 of reels 1..5 (-1: a random stop).
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[3][ReelCount];

// Free spins three or more Bonus symbols award.
constexpr int32_t FreeSpinsAwarded = 8;

// A symbol's still image and its animation (frames under the symbol folder, numbered from 0 with two
// digits, ".png", at 20 frames a second).
struct SymbolArt {
    const char* image;     // under Gfx/Symbols/
    const char* animation; // frame prefix under Gfx/Symbols/
    int frames;
    int playMode; // SpriteAnimationMode
    uint32_t endHoldMs;
};
extern const SymbolArt SymbolArts[SymbolCount];
constexpr float SymbolFramesPerSecond = 20.0f;
constexpr uint32_t SymbolRotationMs = 1000;

// The win sound of each symbol; null where a win of it sounds nothing (Bonus, heart).
extern const char* const SymbolWinSounds[SymbolCount];

constexpr const char* GfxFolder = "Downloads/Downloads08/Gilvane/Gfx/";
constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads08/Gilvane/Sounds/";

// The decorations' frame counts.
constexpr int CherubFrames = 8;
constexpr int BannerFrames = 10;

} // namespace VideoSlotGilvaneTables
