#pragma once
// The tables of the Callisvane machine: symbols, pays, the two strip sets (Real World and Dream
// World), the Raven bonus's prize chart and window places, and the Pit bonus's prizes and column
// places (normalised screen coordinates, x to the right, y down).
#include <cstdint>

namespace VideoSlotCallisvaneTables {

constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 12;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;

enum Symbol : int32_t {
    SymbolBlackCat = 0,
    SymbolCallisvane = 1,
    SymbolRaven = 2,
    SymbolCask = 3,
    SymbolFallOfUsher = 4,
    SymbolLenore = 5,
    SymbolPitPendulum = 6,
    SymbolPumpkin = 7, // pays from two
    SymbolScatter = 8,
    SymbolBonus = 9,  // three or more along a played line from reel 1 start a bonus game
    SymbolHeart = 10, // the tell-tale heart: reel 5 only, starts the heart feature
    SymbolWild = 11,
};

// Reel images under "BaseGame/Symbols" and movies (the same names with ".png" / ".bik").
extern const char* const SymbolArt[SymbolCount];
// The bonus screens' symbol images under "Bonus/CallisvaneBonusSymbols".
extern const char* const BonusSymbolImages[SymbolCount];
// The win sound of each symbol (null: none).
extern const char* const WinSounds[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the scatter: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// --- the Raven bonus ----------------------------------------------------------------------------------
constexpr int WindowCount = 9;
constexpr int PickCount = 3;
constexpr int ShutterOpenFrame = 6;
// Multiples of the bet per line by prize row (the Bonus run - 3) and windows matched 1..9.
extern const int32_t RavenPrizeChart[3][WindowCount];
// The symbols behind the windows before the shuffle.
extern const int32_t RavenStartSymbols[WindowCount];
// Corners by column (x) and row (y), and sizes.
extern const float ShutterX[3], ShutterY[3];
constexpr float ShutterW = 0.1825f, ShutterH = 0.186667f;
extern const float FrameX[3], FrameY[3];
constexpr float FrameW = 0.1775f, FrameH = 0.216667f;
extern const float WindowSymbolX[3], WindowSymbolY[3];
constexpr float WindowSymbolW = 0.145f, WindowSymbolH = 0.173333f;
extern const float WindowHitX[3], WindowHitY[3];
constexpr float WindowHitW = 0.1425f, WindowHitH = 0.171667f;
// The perch point of window k is its shutter corner minus these; home is above the screen.
constexpr float PerchOffsetX = 0.07125f, PerchOffsetY = 0.161667f;
constexpr float RavenHomeX = 0.47375f, RavenHomeY = -0.101667f;

// --- the Pit bonus -----------------------------------------------------------------------------------
constexpr int ColumnCells = 7;
// Multiples of the bet per line by prize row and symbol id.
extern const int32_t PitPrizeTable[3][SymbolCount];
constexpr float PitLeftX = 0.00625f;
constexpr float PitRightX = 0.84875f;
extern const float PitLeftY[ColumnCells];
extern const float PitRightY[ColumnCells];
constexpr float PitCellW = 0.145f, PitCellH = 0.173333f;
constexpr float PitHalfCell = 0.0866667f;
constexpr float PitFloorY = 1.0833334f;
// The pendulum's frame delays by swing speed (slow, medium, fast).
extern const int32_t PendulumFrameDelays[3];

} // namespace VideoSlotCallisvaneTables
