#pragma once
// The tables of the Fennimar machine: symbols, pays, the main strips of both money worlds, the
// free-spin strips, the developer outcomes and the scoop stack's layout.
#include <cstdint>

namespace VideoSlotFennimarTables {

constexpr int32_t GameId = 135;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int RowCount = 4;
constexpr int LineCount = 40;
constexpr int PayChartPages = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 11;
constexpr int WorldCount = 2;
constexpr int CellsPerReel = 6;

enum Symbol : int32_t {
    SymbolBanana = 0,
    SymbolChocolateSyrup = 1,
    SymbolCreamsicle = 2,
    SymbolIceCreamScoop = 3,
    SymbolIceCremeSandwich = 4,
    SymbolStrawberry = 5,
    SymbolTwinPop = 6,
    SymbolWhippedCremeCan = 7,
    SymbolBonus = 8,   // three or more start the free spins; pays nothing on lines
    SymbolWild = 9,    // stands in on lines, pays from one; also the jackpot symbol
    SymbolScatter = 10 // pays anywhere, times the total bet
};

// The symbol images below "Symbols/".
extern const char* const SymbolImages[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the Scatter: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];
// The free spins' strips, the same in both worlds.
extern const int32_t FreeSpinStrips[ReelCount][StripLength];

// Developer outcomes from 2 ([outcome - 2][reel], -1 a random stop).
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[3][ReelCount];

// --- the free spins and the scoop stack --------------------------------------------------------------
constexpr int FreeSpinsAwarded = 10;
constexpr int MaxScoops = 10;
constexpr int FlavourCount = 3; // 0 vanilla, 1 chocolate, 2 strawberry
constexpr int NoFlavour = 3;
constexpr uint32_t CountUpStepMs = 126;
constexpr uint32_t NextSpinPauseMs = 2000;
constexpr int EndFadeMs = 2500; // the saved reels fade back in as the series ends

// Pixels of the 1024 x 768 basis.
constexpr float ConeStart[2] = {1076.0f, 489.5f};
constexpr float ConeRest[2] = {926.0f, 489.5f};
constexpr float ScoopSlotX = 921.5f;
extern const float ScoopSlotY[MaxScoops];
constexpr float ScoopWaitY = -0.100260414f; // screen units
constexpr float ScoopLeaveX = 1.0473633f;   // screen units
constexpr float ScoopSpinsLabelPos[2] = {0.501953125f, 0.30078125f};

extern const char* const ScoopFirstFrames[FlavourCount];
extern const char* const ScoopLastFrames[FlavourCount];
extern const char* const MorphLastFrames[FlavourCount];
extern const char* const ScoopMovies[FlavourCount];
extern const char* const ScoopMovieTextures[FlavourCount];
extern const char* const MorphMovies[FlavourCount];
extern const char* const MorphMovieTextures[FlavourCount];

// The symbol animations: movie (below the symbols' folder's parent, "" none), its texture, and whether it
// carries alpha. Banana, Strawberry and Twin Pop have none.
extern const char* const SymbolMovieFiles[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];
extern const bool SymbolMovieAlpha[SymbolCount];

constexpr int FontGlyphs = 10;
extern const int BonusFontWidths[FontGlyphs];

} // namespace VideoSlotFennimarTables
