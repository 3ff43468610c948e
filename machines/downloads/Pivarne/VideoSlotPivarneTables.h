#pragma once
// The tables of the Pivarne machine: symbols and their art, the pays, the strips of both money
// worlds and of the free spins, the developer's forced stops, the note memory game's award ladder
// and bars, and the scatter pick's prize ranges.
#include <cstdint>

namespace VideoSlotPivarneTables {

constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 12;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolSax = 0,
    SymbolFrenchHorn = 1,
    SymbolCoronet = 2,
    SymbolAce = 3,
    SymbolKing = 4,
    SymbolQueen = 5,
    SymbolJack = 6,
    SymbolTen = 7,
    SymbolTundrel = 8,
    SymbolWild = 9,    // also the jackpot symbol
    SymbolScatter = 10, // three or more anywhere: the scatter pick
    SymbolBonus = 11,   // reels 1, 3 and 5 together: the note memory game
};

// The art name of each symbol: "Gfx/Symbols/" + name + ".png" (and ".bik", except the scatter).
extern const char* const SymbolFiles[SymbolCount];
// The texture name of each symbol's movie (none for the scatter).
extern const char* const SymbolMovieTextures[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind.
extern const int32_t PayTable[SymbolCount][5];
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World (three more wilds on the first three reels).
extern const int32_t Strips[WorldCount][ReelCount][StripLength];
extern const int32_t FreeSpinStrips[WorldCount][ReelCount][StripLength];

// The developer outcomes (key k gives outcome k + 1): [outcome - ForcedOutcomeFirst][reel], the
// strip index shown in row 1; -1 a random stop.
//   2: Bonus symbols on reels 1, 3 and 5: the note memory game;
//   3, 4: fixed windows without a feature.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 3;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];

// --- the note memory game ----------------------------------------------------------------------------
constexpr int BarCount = 8;
constexpr int AwardSteps = 8;
constexpr int MaxSequence = 7;
struct Award {
    int32_t spins;
    int32_t multiplier;
};
// By sequences repeated (0..7).
extern const Award AwardTable[AwardSteps];
// The bars' hit ranges in normalised mouse x, inclusive.
extern const float BarRanges[BarCount][2];
// Top-left corners in the 800 x 600 space: the lit bars and the ladder's spots.
extern const float LitBarPlaces[BarCount][2];
extern const float LadderPlaces[AwardSteps][2];
constexpr uint32_t NoteMs = 750;
constexpr uint32_t NoteGapMs = 500;
constexpr uint32_t StrikeTimeoutMs = 2000;
constexpr uint32_t VerdictMs = 2000;
constexpr uint32_t AwardShownMs = 2500;
constexpr uint32_t BlinkMs = 750;

// --- the scatter pick -----------------------------------------------------------------------------------
// The prize of each scatter in total bets, by the scatters in view (3, 4, 5): lowest and range.
struct PrizeRange {
    uint32_t lowest;
    uint32_t span; // RandomUInt32() % span added
};
extern const PrizeRange PickPrizes[3];

} // namespace VideoSlotPivarneTables
