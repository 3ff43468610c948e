#pragma once
// The tables of VideoSlotMordrevik: thirteen symbols (2 the bonus-game symbol, 6 the scatter, 8 the
// Mars capsule symbol on reel 5, 9 the red weed on reel 1, 11 the wild), the pay table, two sets of
// five 64-stop strips (one per money world) and the developer's forced stops.
#include <cstdint>

namespace VideoSlotMordrevikTables {

constexpr int32_t GameId = 136;
constexpr int StatsRecordSize = 136;
constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 13;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolAlien = 0,
    SymbolBigBen = 1,
    SymbolBonus = 2,
    SymbolEye = 3,
    SymbolHeatRay = 4,
    SymbolMan = 5,
    SymbolScatter = 6,
    SymbolSkeleton = 7,
    SymbolSpecialMars = 8,
    SymbolSpecialWeed = 9,
    SymbolThessick = 10,
    SymbolWild = 11,
    SymbolWoman = 12,
};

// Credits per credit bet on the line for 1..5 of a kind; the scatter's row is in total bets.
extern const int32_t PayTable[SymbolCount][5];
// No achievement of the machine's own: every entry is -1.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// Developer outcomes 2 (bonus game), 3 (red weed) and 4 (Mars): the stop shown in row 1 of reels
// 1..5 (-1: a random stop).
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[3][ReelCount];

// Symbol picture file names under "Symbols/" (Alien is a .jpg, the rest .png).
extern const char* const SymbolNames[SymbolCount];

constexpr const char* GfxFolder = "Downloads/Downloads09/Mordrevik/Gfx/";
constexpr const char* MovieFolder = "../../Slots/Downloads/Downloads09/Mordrevik/Gfx/";
constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Mordrevik/Sounds/";

// A wild made sticky stays for the next spin and is cleared as the spin after it starts.
constexpr int32_t StickyLifetime = 1;
// Reel stop delay while the capsules respin: this many ms divided by the reels chosen.
constexpr int32_t CapsuleStopDelayMs = 2000;

} // namespace VideoSlotMordrevikTables
