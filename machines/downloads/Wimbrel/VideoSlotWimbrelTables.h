#pragma once
// The tables of the Wimbrel machine: symbols and their art, the pays, the strips of both money
// worlds and of the free spins, the developer's forced stops, and the fixed numbers of the pill and
// virus pick and of the virus walk (positions normalised to the 1024 x 768 screen).
#include <cstdint>

namespace VideoSlotWimbrelTables {

constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 12;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;
constexpr int MaxBetPerLine = 5;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolAmbulance = 0,
    SymbolBonus = 1, // three or more anywhere start the pill and virus pick; no line pay
    SymbolChills = 2,
    SymbolDoctorThink = 3, // pays from two
    SymbolFever = 4,
    SymbolVirus = 5, // reels 1 and 5 only: both showing it start the wild-virus free spins
    SymbolMedicine = 6,
    SymbolNurse = 7,     // pays from two
    SymbolOperation = 8, // pays from two
    SymbolSign = 9,
    SymbolSniffles = 10,
    SymbolWild = 11, // also the jackpot symbol
};

// The art name of each symbol: "Gfx/Symbols/" + name + ".00.png" is its still.
extern const char* const SymbolNames[SymbolCount];
// The win movie of each symbol ("Gfx/Symbols/" + file) and its texture name; none for 5 and 6.
extern const char* const SymbolMovieFiles[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind.
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];
// The free spins' strips, the same in both worlds: no wilds (the walk makes them).
extern const int32_t FreeSpinStrips[ReelCount][StripLength];

// The developer outcomes (key k gives outcome k + 1): [outcome - ForcedOutcomeFirst][reel], the
// strip index shown in row 1; -1 a random stop.
//   2: Bonus symbols on reels 1 to 3 (stop 3 holds one in every set): the pick;
//   3: the virus on reels 1 and 5 (stop 11): the free spins;
//   4: the virus on reels 1 and 5 and Bonus symbols on reels 2 to 4: both.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 3;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];

// The thirteen spin messages: one "Say Ahhh" among twelve "Good Luck".
extern const char* const SpinMessages[13];

// --- the pill and virus pick ---------------------------------------------------------------------------
constexpr int PillCount = 6;
constexpr int PillSwaps = 100;
// The prize tiers by the Bonus symbols in view (3, 4, 5 or more): the six pills' picks before the
// shuffle and the viruses' multiplier.
extern const int32_t TierPicks[3][PillCount];
extern const int32_t TierMultiplier[3];
constexpr int VirusCount = 63;
constexpr int VirusKinds = 3; // chills, fever, sniffles
constexpr int MaxNeighbours = 4;
struct VirusPlace {
    float x, y;
    int32_t neighbours[MaxNeighbours]; // in chain order; -1 ends the list
};
extern const VirusPlace Viruses[VirusCount];
// The chance an alive neighbour of a popping virus pops with it, and the delay of each ring.
constexpr float ChainChance = 0.17f;
constexpr uint32_t ChainDelayMs = 250;
// The pills' hit rectangles (x, y, width, height) and their cursors (hotspot x, y, size w, h).
extern const float PillRects[PillCount][4];
extern const float PillCursors[PillCount][4];

// --- the virus walk -------------------------------------------------------------------------------------
constexpr int CellCount = ReelCount * RowCount;
constexpr int PathCount = 4;
// [path][step] = {reel 0..4, row 1..3}.
extern const int32_t WalkPaths[PathCount][CellCount][2];
// Cells infected in 100: Real World, Dream World.
constexpr uint32_t InfectedInHundred[WorldCount] = {20, 15};
constexpr int32_t SpinsAdded = 3;

} // namespace VideoSlotWimbrelTables
