#pragma once
// The tables of the Calloquin machine: symbols, pays, the strips of each money world, the spy path
// and the spy map's odds, the developer outcomes and the art's names.
#include <cstdint>

namespace VideoSlotCalloquinRemasteredTables {

constexpr int32_t GameId = 36;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 11;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolCamera = 0,
    SymbolCase = 1,
    SymbolGun = 2,
    SymbolJack = 3,
    SymbolKing = 4,
    SymbolQueen = 5,
    SymbolTen = 6,     // stop 12 of every strip turns between the Ten and the Wild each spin
    SymbolSpyGuy = 7,  // never on a strip: a spy runner's animation
    SymbolSpyGirl = 8, // never on a strip: a spy runner's animation
    SymbolWild = 9,    // stands in on lines; starts the spy run with a spy mark; the jackpot symbol
    SymbolScatter = 10 // pays anywhere, times the total bet
};

// The name of each symbol's art.
extern const char* const SymbolNames[SymbolCount];
// The still image of each symbol under the symbol folder ("Camera.png", "Case00.png" ...).
extern const char* const SymbolImages[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the Scatter: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World (four stops differ). Stop 12 of every reel is
// rewritten at each spin.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];
constexpr int SwitchingStop = 12;
// Stop 12 is a Wild when a draw % 100 is below this, per world (else a Ten).
constexpr uint32_t SwitchingStopWildOdds[WorldCount] = {33, 66};
// A strip position of reel 5 carries a spy mark when a draw & 63 is below this, per world.
constexpr uint32_t SpyMarkOdds[WorldCount] = {3, 2};
// The spy map is drawn again when a spin's draw % 6 is 0.
constexpr uint32_t SpyMapRedrawPeriod = 6;

// The cells (reel + 5 x row) of path positions 1..15: down reel 1, up reel 2, down reel 3, up
// reel 4, down reel 5.
constexpr int PathLength = 15;
extern const int32_t SpyPath[PathLength];

// Developer outcomes from 2 ([outcome - 2][reel]; -1 a random stop, -2 a stop the spy map marks).
// Outcome 2's first reel is world-dependent (17 Real World, 10 Dream World).
constexpr int FirstForcedOutcome = 2;
constexpr int32_t MarkedStop = -2;
extern const int32_t ForcedStops[WorldCount][3][ReelCount];

// Animations: frames, first frame number, play mode, end hold and rotation period, by symbol.
struct SymbolAnimationFrames {
    int32_t firstNumber;
    int32_t frames;
    int32_t playMode; // 0 ping-pong, 1 loop
    int32_t endHoldMs;
    int32_t rotationMs;
};
extern const SymbolAnimationFrames SymbolAnimations[SymbolCount];

} // namespace VideoSlotCalloquinRemasteredTables
