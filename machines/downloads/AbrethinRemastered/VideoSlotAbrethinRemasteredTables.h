#pragma once
// The tables of the Abrethin machine: symbols, pays, the two strip sets (Real World and Dream World),
// the developer outcomes, the art and the timings of the wild-multiplier presentation.
#include <cstdint>

namespace VideoSlotAbrethinRemasteredTables {

constexpr int32_t GameId = 38;
constexpr int StatsRecordSize = 88;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 10;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolCalligraphy = 0,
    SymbolDragon = 1, // also the jackpot symbol
    SymbolGreatWall = 2,
    SymbolScroll = 3, // a still symbol: no animation
    SymbolSushi = 4,
    SymbolTiger = 5,
    SymbolWave = 6,
    SymbolWoman = 7,
    SymbolWild = 8,    // stands in on lines, reels 2, 3 and 4 only; never pays by itself
    SymbolScatter = 9, // pays by count anywhere, times the total bet
};

// The reels whose wilds carry a multiplier (0-based): reels 2, 3 and 4.
constexpr int FirstMultiplierReel = 1;
constexpr int LastMultiplierReel = 3;
constexpr int MultiplierReelCount = LastMultiplierReel - FirstMultiplierReel + 1;
// A multiplier is 1, 2 or 3.
constexpr int MultiplierCount = 3;

// The still of each symbol ("Symbols/" + name), the stem of its animation frames ("Symbols/" + stem
// + two digits + ".jpg"; null: no animation) and their number.
extern const char* const SymbolImages[SymbolCount];
extern const char* const SymbolAnimationStems[SymbolCount];
extern const int SymbolAnimationFrames[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the Scatter: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World (one more wild on reel 2, two more on reel 4).
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// Developer outcomes 2, 3 and 4: the stop in row 1 of each reel (-1: a random stop).
extern const int32_t ForcedStops[3][ReelCount];
constexpr int FirstForcedOutcome = 2;

// The multiplier animations ("Symbols/Wild" + m + "X" + two digits + ".jpg").
constexpr int MultiplierFrames = 23;
constexpr int LastMultiplierFrame = MultiplierFrames - 1;
constexpr float AnimationFramesPerSecond = 15.0f;

// One step of the presentation needs at least this long since the last.
constexpr uint32_t PresentStepMs = 68;

// The reel-frame overlay, centred in pixels of the 1024 x 768 basis.
constexpr float OverlayCentreX = 510.0f;
constexpr float OverlayCentreY = 253.0f;

// The credit counter's loop length in ms.
constexpr double CounterLoopMs = 429.0;

} // namespace VideoSlotAbrethinRemasteredTables
