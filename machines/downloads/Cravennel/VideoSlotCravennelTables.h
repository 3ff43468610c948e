#pragma once
// The tables of the Cravennel machine: symbols, pays, the main strips of both money worlds, the
// developer outcomes and the prize table of the Bubble Spins.
#include <cstdint>

namespace VideoSlotCravennelTables {

constexpr int32_t GameId = 208;
constexpr int StatsRecordSize = 136;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int LineCount = 20;
constexpr int PayChartPages = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 13;
constexpr int WorldCount = 2;
// The two teasers' centres (animations 41 and 42), screen units.
constexpr float TeaserPositions[2][2] = {{169.5f / 1024.0f, 24.5f / 768.0f}, {873.0f / 1024.0f, 24.5f / 768.0f}};

enum Symbol : int32_t {
    SymbolLobster = 0,
    SymbolOctopus = 1,
    SymbolStarfish = 2,
    SymbolClownfish = 3,
    SymbolCrab = 4,
    SymbolMermaid = 5,
    SymbolShark = 6,
    SymbolZebra = 7,
    SymbolBonus1 = 8,   // a run of three or more from reel 1 starts the Bubble Spins; pays nothing
    SymbolBonus2 = 9,   // on reels 2, 3 and 4 starts the Puffer Bonus; pays nothing, takes no wild
    SymbolScatter = 10, // pays anywhere, times the total bet
    SymbolPlus3 = 11,   // three more Bubble Spins; stands only on the bubble reels
    SymbolWild = 12     // stands in on lines, pays from one; also the jackpot symbol
};

// The symbol images below "Symbols/" (symbol 11: its full name below the texture folder).
extern const char* const SymbolImages[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the Scatter: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];

// The Bubble Spins' prizes per symbol in bets per line, one row per trigger run 3, 4 and 5.
constexpr int FirstPrizeRun = 3;
constexpr int PrizeRuns = 3;
extern const int32_t BubblePrizeTable[PrizeRuns][SymbolCount];

// --- the Puffer Bonus -------------------------------------------------------------------------------
constexpr int PufferCount = 10;
constexpr int PufferFrames = 31; // body and fin frames 0..30
constexpr uint32_t PufferStepMs = 83;
constexpr uint32_t PufferPopMs = 67;
constexpr uint32_t PufferFinMs = 100;
// Top-left draw positions and click areas (x, y, width, height), screen units.
extern const float PufferPositions[PufferCount][2];
extern const float PufferHitRects[PufferCount][4];
constexpr float PickPromptPosition[2] = {0.494141f, 0.065104f};

// --- the Bubble Spins ----------------------------------------------------------------------------------
constexpr int BubbleSpinsAtStart = 5;
constexpr int BubbleSpinsAdded = 3;
constexpr uint32_t BubbleMenuMs = 3500;
constexpr uint32_t BubbleShakeMs = 2250;
constexpr uint32_t BubbleResultMs = 3000;
constexpr uint32_t BubbleFadeMs = 2000;
constexpr uint32_t BubbleCountStepMs = 125;
constexpr uint32_t FirstBubbleReelStopMs = 250;
// The middle reels spin up at the engine's speed for a reel given data 1, screen heights a second.
constexpr float BubbleReelSpeed = 3.75f;
constexpr int BubbleReelEaseMs = 2000;
// The symbols a bubble cell draws from, a tenth each.
constexpr int BubbleSymbolChoices = 10;
extern const int32_t BubbleSymbols[BubbleSymbolChoices];
// The menu the middle cells show first, [reel 1..3][row 1..3].
extern const int32_t BubbleMenu[3][3];

} // namespace VideoSlotCravennelTables
