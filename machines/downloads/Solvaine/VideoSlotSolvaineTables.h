#pragma once
// The tables of VideoSlotSolvaine: twelve symbols (nine line symbols, the free-spin symbol of reels
// 1, 3 and 5, the scatter and the wild), the pay table, the main strips of each money world and the
// free-spin strips (64 stops, one set for both worlds), the developer's forced stops, the re-spin
// pick's layout and the art and sound names.
#include <cstdint>

namespace VideoSlotSolvaineTables {

constexpr int32_t GameId = 207;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 12;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int MaxBetPerLine = 5;

enum Symbol : int32_t {
    SymbolKangaroo = 0, // the top line pay
    SymbolDingo = 1,
    SymbolOperaHouse = 2,
    SymbolOstrich = 3,
    SymbolTarrowblade = 4,
    SymbolKoala = 5,
    SymbolBoomerang = 6,
    SymbolSpear = 7,
    SymbolHat = 8,
    SymbolBonus = 9,   // the free-spin symbol: reels 1, 3 and 5 only, pays nothing
    SymbolScatter = 10, // pays anywhere, times the total bet
    SymbolWild = 11,
};

// Credits per credit bet on the line for 1..5 of a kind (the scatter's row: per credit of the
// total bet).
extern const int32_t PayTable[SymbolCount][5];
// No achievement of the machine's own: every entry is -1.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop]: 0 Real World, 1 Dream World; a stop is the strip index shown in row 1.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];
// The free spins' strips, the same in both worlds.
extern const int32_t FreeSpinStrips[ReelCount][StripLength];

// Developer outcomes 2..4: the stop shown in row 1 of reels 1..5 (-1: a random stop).
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[3][ReelCount];

// Free spins the free-spin symbol on reels 1, 3 and 5 awards, and adds again during free spins.
constexpr int32_t FreeSpinsAwarded = 10;

// The symbols' still images (under Gfx/Symbols/).
extern const char* const SymbolImages[SymbolCount];
// A winning cell's movie (under the symbol folder of the movies) and its texture; null for the
// symbols without one (2, 3 and 7).
struct SymbolMovie {
    const char* file;
    const char* texture;
    bool alpha;
};
extern const SymbolMovie SymbolMovies[SymbolCount];
constexpr uint32_t SymbolRotationMs = 1000;
// The win sound of each symbol (below the sound folder); null where a win of it sounds nothing.
extern const char* const SymbolWinSounds[SymbolCount];

// --- the re-spin pick: its layout on the 1024 x 768 screen, normalised ---------------------------
constexpr float HighlightX[ReelCount] = {0.20703125f, 0.353515625f, 0.5f, 0.646484375f, 0.79296875f};
constexpr float HighlightY = 0.3313802182674408f;
constexpr float KeepRect[4] = {0.3974609375f, 0.02734375f, 0.205078125f, 0.0807291641831398f};
constexpr float SelectTextX = 0.4990234375f, SelectTextY = 0.0475260429084301f;
constexpr float KeepMovieX = 0.5f, KeepMovieY = 0.0677083358168602f;
// A re-spun reel may stop only after this long.
constexpr int32_t RespinStopDelayMs = 2000;
// The motion timer's length a re-spun reel starts with.
constexpr int32_t RespinMotionMs = 10000;

// --- the free spins' plate and counter --------------------------------------------------------------
constexpr float FreeSpinsTextRect[4] = {0.798828125f, 0.0377604179084301f, 0.0380859375f, 0.02734375f};
constexpr int FreeSpinsFontGlyphs = 10;
extern const int FreeSpinsFontWidths[FreeSpinsFontGlyphs];
// The plate and the counter fade at this rate (alpha a millisecond): 2 s from nothing to whole.
constexpr float PlateFadePerMs = 0.0005f;

// --- sounds -------------------------------------------------------------------------------------------
constexpr int BonusLandingSounds = 5;
constexpr double LargeLoopMs = 697.0, SmallLoopMs = 574.0, CounterLoopMs = 600.0;
constexpr int CounterLoops = 3;

} // namespace VideoSlotSolvaineTables
