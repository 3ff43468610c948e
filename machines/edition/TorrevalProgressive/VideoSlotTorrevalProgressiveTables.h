#pragma once
// The tables of the Torreval machine: symbols, pays, achievement numbers, the two strip sets (one per
// money world), the developer's forced stops, the four progressive jackpots, the temple climb's
// steps and the scatter select's mineral amounts.
#include <cstdint>

namespace VideoSlotTorrevalProgressiveTables {

constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 10;
constexpr int WorldCount = 2;
constexpr int LineCount = 15;

enum Symbol : int32_t {
    SymbolAce = 0,
    SymbolDagger = 1,
    SymbolJack = 2,
    SymbolKing = 3,
    SymbolMask = 4,
    SymbolNecklace = 5,
    SymbolParrot = 6,
    SymbolQueen = 7,
    SymbolScatter = 8, // ScatterKing: also the bonus-game and in-game-bonus symbol
    SymbolWild = 9,    // WildTemple: also the jackpot symbol
};

// Image names ("Torreval/Gfx/Symbols/" + name + ".png").
extern const char* const SymbolNames[SymbolCount];
// Tag of the symbol movie texture ("TORREVAL_SYMBOL_" + tag + "_Bink"); null where there is none.
extern const char* const SymbolMovieTags[SymbolCount];
// Tag of the shatter movie texture ("SYMBOLShatter_" + tag + "_Bink").
extern const char* const ShatterTags[SymbolCount];
// Line-win sounds under the machine's sound folder; null where the symbol has none.
extern const char* const SymbolWinSounds[SymbolCount];

// Credits per credit bet per line for 1..5 of a kind (the scatter's row: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// The achievement of each symbol's four of a kind (five of a kind: + 8); -1 for none.
extern const int32_t SymbolAchievements[SymbolCount];
constexpr int FourScattersAchievement = 20;
constexpr int FiveScattersAchievement = 21;
constexpr int ObsidianJackpotAchievement = 22;
constexpr int GoldJackpotAchievement = 23;
constexpr int BigBonusAchievement = 24;
constexpr int64_t BigBonusCredits = 5000;

// [money world][reel][stop]: 0 Real World, 1 Dream World; the stop is the one shown in row 1.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];

// The developer's forced stops (row 1) by outcome 2..4 and reel; -1: a random stop.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeLast = 4;
extern const int32_t ForcedStops[ForcedOutcomeLast - ForcedOutcomeFirst + 1][ReelCount];

// --- the progressive jackpots ----------------------------------------------------------------------------
enum JackpotKind : int32_t { JackpotSalt = 0, JackpotSeaShell = 1, JackpotObsidian = 2, JackpotGold = 3 };
constexpr int JackpotKinds = 4;
constexpr double MeterResetChance = 0.002441406;
struct MeterParameters {
    int64_t startAmount;
    int32_t shortestWaitMs;
    int32_t longestWaitMs;
};
extern const MeterParameters Meters[JackpotKinds];
// The meters' rectangles (left, top, width, height; 1024 x 768 pixels).
extern const float MeterRects[JackpotKinds][4];
// Names of the kinds as the statistics page prints them, and the mineral images.
extern const char* const JackpotNames[JackpotKinds];
extern const char* const MineralImages[JackpotKinds];

// --- the temple climb ---------------------------------------------------------------------------------------
constexpr int ItemCount = 8;
constexpr int StairSteps = 19;
constexpr int TopOfTheTemple = 20; // the target of a climb-to-the-top pick
// Step points 1..19 (1024 x 768 pixels).
extern const float StepPoints[StairSteps][2];
// Item pictures ("Torreval/Gfx/Bonus/SelectionItems/" + name + ".png").
extern const char* const ItemPictures[ItemCount];
// Parrot lines: file stems and talk lengths in ms for the three takes.
constexpr int ParrotLineCount = 5;
extern const char* const ParrotLineStems[ParrotLineCount];
extern const int32_t ParrotTalkMs[ParrotLineCount][3];

// --- the scatter select -----------------------------------------------------------------------------------
constexpr int SizeCount = 5;
extern const float KindFactors[JackpotKinds];
extern const float Sizes[SizeCount];
// The kinds of the fifteen visible cells before the shuffle, [reel][row - 1].
extern const int32_t CellKinds[ReelCount][3];

} // namespace VideoSlotTorrevalProgressiveTables
