#pragma once
// The tables of the Wendrake machine: symbols and their art, the pays, the strips of both money
// worlds, the developer's forced stops, and the table games' fixed numbers (chip values, keno pays).
#include <cstdint>

namespace VideoSlotWendrakeTables {

constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 13;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolBingo = 0,
    SymbolCraps = 1,
    SymbolKeno = 2,
    SymbolPaiGow = 3,
    SymbolRoulette = 4,
    SymbolSicBo = 5,
    SymbolWar = 6,            // pays from two of a kind
    SymbolBonus = 7,          // the bonus frame, reels 1 and 5 only
    SymbolBonusBlackjack = 8, // the game symbols, reel 3 only
    SymbolBonusKeno = 9,
    SymbolBonusWar = 10,
    SymbolWild = 11, // also the jackpot symbol
    SymbolScatter = 12,
};

// The table games, in the order of the game symbols 8, 9 and 10.
enum BonusGameKind : int32_t { GameBlackjack = 0, GameKeno = 1, GameWar = 2 };
constexpr int GameCount = 3;

// The still image of each symbol under "Gfx/Symbols/", its movie (same folder of the machine's
// files) and the name the movie is loaded under.
extern const char* const SymbolImages[SymbolCount];
extern const char* const SymbolMovieFiles[SymbolCount];
extern const char* const SymbolMovieNames[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the scatter's row: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No symbol of this machine awards an achievement.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop], row 1 showing the stop: 0 Real World, 1 Dream World (eight more wilds).
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// The developer's forced stops (row 1) by outcome 2..4 (keys 1..3: blackjack, keno, war) and reel;
// -1: a random stop.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeLast = 4;
extern const int32_t ForcedStops[ForcedOutcomeLast - ForcedOutcomeFirst + 1][ReelCount];

// The chips of the blackjack and war tables, smallest first.
constexpr int ChipCount = 11;
extern const int32_t ChipValues[ChipCount];

// Keno: the pay by the number of matches 0..20, in total bets.
constexpr int KenoNumbers = 80;
constexpr int KenoPicks = 20;
extern const int32_t KenoPay[KenoPicks + 1];

} // namespace VideoSlotWendrakeTables
