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
constexpr const char* BonusFolder = "Downloads/Downloads09/Mordrevik/Gfx/Bonus/";
constexpr const char* MovieFolder = "../../Slots/Downloads/Downloads09/Mordrevik/Gfx/";
constexpr const char* FontFolder = "../../Slots/Downloads/Downloads09/Mordrevik/Fonts/";
constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Mordrevik/Sounds/";

// Places on the screen (normalised units of the 1024 x 768 layout).
constexpr float LogoX = 0.501953f, LogoY = 0.0410156f;
constexpr float ReelFramesX = 0.500977f, ReelFramesY = 0.327474f;
// The tripod bonus screen.
constexpr float TripodX = 0.125977f, TripodY = 0.5f;
constexpr float LaserStartX = TripodX - 0.08984375f, LaserStartY = TripodY - 0.3020833f;
constexpr float RubbleX = 0.5f, BackRubbleY = 0.838542f, FrontRubbleY = 0.901042f;
constexpr float TotalLabelX = 0.875f, TotalLabelY = 0.0325521f;
constexpr float MessageX = 0.57959f, MessageY = 0.216797f;
constexpr float CreditFlightX = 0.874512f, CreditFlightY = 0.0950521f;
constexpr float RunningTotalRect[4] = {0.674316f, 0.0559896f, 0.400391f, 0.078125f};
constexpr float FinalTotalRect[4] = {0.387207f, 0.253906f, 0.400391f, 0.078125f};
// The laser's speed in screen units a second.
constexpr float LaserSpeed = 2.0f;
// The explosion frame at which a building is gone and its prize shows.
constexpr int ExplosionRevealFrame = 24;
// The capsule movie's frame at which the screen shakes.
constexpr int CapsuleShakeFrame = 29;

// A wild made sticky stays for the next spin and is cleared as the spin after it starts.
constexpr int32_t StickyLifetime = 1;
// Reel stop delay while the capsules respin: this many ms divided by the reels chosen.
constexpr int32_t CapsuleStopDelayMs = 2000;

} // namespace VideoSlotMordrevikTables
