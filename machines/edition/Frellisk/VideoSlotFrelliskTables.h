#pragma once
// The tables of the Frellisk machine: symbols, pays, achievement numbers, the four strip sets of
// 256 stops (base game and free spins, each for both money worlds), the developer's forced stops
// and the places of the note staff and the bonus game's grid.
#include <cstdint>

namespace VideoSlotFrelliskTables {

constexpr int ReelCount = 5;
constexpr int RowCount = 4;
constexpr int StripLength = 256;
constexpr int SymbolCount = 13;
constexpr int WorldCount = 2;
constexpr int LineCount = 40;

enum Symbol : int32_t {
    SymbolAce = 0,
    SymbolJack = 1,
    SymbolKing = 2,
    SymbolMoon = 3,
    SymbolNote = 4, // the bonus-game and free-spin symbol, collected into the staff
    SymbolPawPrints = 5,
    SymbolPineCone = 6,
    SymbolQueen = 7,
    SymbolScatter = 8,
    SymbolTen = 9,
    SymbolWild = 10, // the male wolf
    SymbolWolfRunning = 11,
    SymbolWildFemale = 12, // the female wolf, reel 5 only
};

// Symbol images: "Frellisk/Gfx/Symbols/" + the name + ".png" (the WildFemale's is under
// "Frellisk/Gfx/BonusFreeSpin/").
extern const char* const SymbolNames[SymbolCount];
// Symbol movies: the movie id ("FRELLISK_SYMBOL_" + id + "_Bink"); null for the symbols without one.
extern const char* const SymbolMovieIds[SymbolCount];
// The win sound's cue name of each symbol; null where it has none.
extern const char* const SymbolWinSounds[SymbolCount];

// Credits per credit bet for 1..5 of a kind (the scatter's row: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// The achievement number of each symbol's four of a kind (five of a kind: + 8); -1 for none.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop], row 1 showing the stop: 0 Real World, 1 Dream World.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];
extern const int32_t FreeSpinStrips[WorldCount][ReelCount][StripLength];

// The developer's forced stops (row 1) by outcome 2..4 and reel; -1: a random stop. Outcome 2 in
// free spins has a row of its own.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeLast = 4;
extern const int32_t ForcedStops[ForcedOutcomeLast - ForcedOutcomeFirst + 1][ReelCount];
extern const int32_t FreeSpinForcedStops[1][ReelCount];

// The note staff: 16 spots on the 1024 x 768 basis, spot k takes the k-th Note.
constexpr int StaffSize = 16;
extern const float StaffSpots[StaffSize][2];

// The bonus game: 16 columns of 5 pitch rows.
constexpr int Columns = 16;
constexpr int PitchRows = 5;
extern const float ColumnX[Columns];
extern const float GridRowY[PitchRows];
constexpr float TrayY = 540.0f;
constexpr float NoteWidth = 32.0f;
constexpr float NoteHeight = 20.0f;
constexpr float NoteRaise = 28.0f;
constexpr float SpotY = 685.0f;
extern const int32_t PitchTableMale[PitchRows];
extern const int32_t PitchTableFemale[PitchRows];

// The female answer keeps the player's row with this chance in 100.
constexpr uint32_t FemaleAgreeChance = 69;
// Columns 6 to 9 pay twice the total bet.
constexpr int DoubleColumnFirst = 6;
constexpr int DoubleColumnLast = 9;
// Matches that give the free spins, and how many.
constexpr int FreeSpinMatches = 12;
constexpr int32_t BonusFreeSpins = 10;
// The developer's insta-spin: the bonus pays 15 total bets and the free spins follow with this chance.
constexpr int64_t InstaBonusTotalBets = 15;
constexpr double InstaFreeSpinChance = 0.40498711;
// Achievement 24: a bonus win of this many credits or more, or a free-spin round of this many.
constexpr int64_t BigBonusWinCredits = 5000;
constexpr int64_t BigFreeSpinRoundCredits = 10000;

} // namespace VideoSlotFrelliskTables
