#pragma once
// VideoSlotTrevilion's literal tables: symbols, pays, both worlds' strips, the developer outcomes'
// stops, the bonus kinds and the bonus games' fixed numbers.
#include <cstdint>

namespace VideoSlotTrevilionTables {

constexpr const char* GfxFolder = "Downloads/Downloads09/Trevilion/Gfx/";
constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Trevilion/Sounds/";
constexpr const char* FontFolder = "../../Slots/Downloads/Downloads09/Trevilion/Fonts/";
constexpr const char* MovieFolder = "../../Slots/Downloads/Downloads09/Trevilion/Gfx/";

enum Symbol : int32_t {
    SymbolBaseball = 0,
    SymbolBasketball = 1,
    SymbolBowlingBall = 2,
    SymbolGolfBall = 3,
    SymbolHockeyPuck = 4,
    SymbolSoccerBall = 5,
    SymbolTennisBall = 6,
    SymbolVolleyball = 7,
    SymbolWild = 8,
    SymbolScatter = 9,
    SymbolBasketballHoop = 10,
    SymbolHockeyGoal = 11,
    SymbolSoccerGoal = 12,
};
constexpr int SymbolTotal = 13;

// The on-reels bonuses, also the index of their block in the statistics record.
enum TrevilionBonusKind : int32_t { BBallBonus = 0, SoccerBonus = 1, HockeyBonus = 2 };
constexpr int BonusKindCount = 3;

constexpr int LineCount = 25;
constexpr int PayChartPages = 4;
constexpr int StripLength = 64;
constexpr int MaxBetPerLine = 5;
constexpr int Reels = 5;

// The symbols' names in file names, by id.
extern const char* const SymbolNames[SymbolTotal];

// Credits per credit bet on the line ([symbol][count - 1]); the scatter row times the total bet.
extern const int32_t PayTable[SymbolTotal][5];
extern const int32_t SymbolAchievements[SymbolTotal];

// [world][reel][stop]: Real World 0, Dream World 1. Row k (1..3) of a reel at stop s shows s + k.
extern const int32_t MainStrips[2][Reels][StripLength];

// Developer outcomes 2 (B-Ball), 3 (Soccer) and 4 (Hockey): [outcome - 2][reel], -1 a random stop.
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[3][Reels];

// The B-Ball win after 1..5 makes, in total bets.
constexpr int32_t BBallMultipliers[5] = {2, 3, 5, 10, 20};

// Drop animation: frames per symbol, the frame whose step plays the landing sound, the step time.
constexpr int DropFrames = 14;
constexpr int DropSoundFrame = 4;
constexpr uint32_t DropStepMs = 33; // a step needs more than this
constexpr uint32_t CellFadeOutMs = 250;

} // namespace VideoSlotTrevilionTables
