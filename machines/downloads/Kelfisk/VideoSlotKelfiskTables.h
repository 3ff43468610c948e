#pragma once
// The tables of the Kelfisk machine: symbols, pays, the two strip sets (Real World and Dream World),
// the developer's forced stops, the outfit bonus's prizes, and the bonus screen's layout and art.
#include <cstdint>

namespace VideoSlotKelfiskTables {

constexpr int32_t GameId = 109;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 11;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;

enum Symbol : int32_t {
    SymbolBowtie = 0,
    SymbolChess = 1,
    SymbolConsole = 2,
    SymbolCalculator = 3,
    SymbolStylopad = 4,
    SymbolPizza = 5,
    SymbolRobot = 6,
    SymbolTapewisp = 7,
    SymbolLaptop = 8,  // the scatter: pays by count anywhere, times the total bet
    SymbolLogo = 9,    // the bonus symbol: one on each of reels 3, 4 and 5 opens the outfit bonus
    SymbolBoffel = 10, // the wild, also the jackpot symbol
};

// The art name of each symbol: "Symbols/<name>/<name>01.png" is its still, 02..30 its animation.
extern const char* const SymbolNames[SymbolCount];
constexpr int SymbolAnimationFirstFrame = 2;
constexpr int SymbolAnimationFrames = 29;

// Credits per credit bet on the line for 1..5 of a kind (the Laptop: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// The developer outcomes (key k gives outcome k + 1): [outcome - ForcedOutcomeFirst][reel], the
// strip index shown in row 1; -1 a random stop.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 3;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];

// --- the outfit bonus -------------------------------------------------------------------------------
constexpr int ItemSlots = 4; // shoes, pants, shirt, hat
constexpr int OutfitCount = 4;
constexpr int OutfitNone = 4;
constexpr int StartingSpins = 8;
constexpr int SpinAllCost = 4;
// Item prizes [outfit][slot] and complete-outfit prizes [outfit], in total bets.
extern const int32_t ItemPrizeBets[OutfitCount][ItemSlots];
extern const int32_t OutfitPrizeBets[OutfitCount];

// Timings (a step needs more than the ms given).
constexpr uint32_t LeverTickMs = 67;
constexpr int LeverLastFrame = 14;
constexpr uint32_t IdleScreenTickMs = 33;
constexpr int IdleScreenFrames = 4;
constexpr uint32_t SpinScreenTickMs = 20;
constexpr int SpinScreenFrames = 30;
constexpr uint32_t DiodeTickMs = 67;
constexpr int DiodeFrames = 4;
constexpr uint32_t RevealDelayMs = 2000;
constexpr uint32_t FirstVerdictMs = 2000;
constexpr uint32_t BlinkMs = 750;
constexpr uint32_t FlickerMs = 83;
constexpr uint32_t AwardAtMs = 1000;
constexpr uint32_t CalculatorDoneMs = 2500;
constexpr uint32_t BonusMusicFadeMs = 500;
constexpr int CalculatorButtons = 10;
constexpr int ComputeImages = 4;
constexpr int SpinsAwardImages = 6;

// The talk bubbles (0..12) under "Bonus/".
constexpr int BubbleCount = 13;
extern const char* const BubbleImages[BubbleCount];

// The item kinds of the slots (their "ItemsFlip" folders) and the character's image of each slot.
extern const char* const ItemKinds[ItemSlots];
extern const char* const DressParts[ItemSlots];

// --- the bonus screen (pixels of the 1024 x 768 basis; points are image centres, rectangles
// left, top, width, height) -----------------------------------------------------------------------------
extern const float PrizePanelPoints[OutfitCount][2];
extern const float DressPoints[ItemSlots][2]; // shoes, pants, shirt, hat
extern const float BareLegsPoint[2];
extern const float TalkBubblePoint[2];
extern const float AwardSpinsPoint[2];
extern const float CalculatorBasePoint[2];
extern const float CalculatorTitlePoint[2];
extern const float MachinePoint[2];
extern const float ScreenPoints[ItemSlots][2];
extern const float DiodePoint[2];
extern const float ComputePoint[2];
extern const float SpinsAwardPoint[2];
extern const float LeverPoints[ItemSlots][2];
extern const float SpinAllPoint[2];
extern const float CollectPoint[2];
extern const float CalcButtonPoints[CalculatorButtons][2];
extern const float CalculatePoint[2];
extern const float SpinsLeftPoint[2];
extern const float PlatePoint[2];

extern const float ItemSlotRects[ItemSlots][4];
extern const float SpinAllRect[4];
extern const float CollectRect[4];
extern const float CalcButtonRects[CalculatorButtons][4];
extern const float CalculateRect[4];
extern const float BareLegsClip[4];
extern const float OutfitPrizeTextRects[OutfitCount][4];
extern const float ItemPrizeTextRects[ItemSlots][4];
extern const float BonusWinTextRect[4];
extern const float ClosingWinTextRect[4];

// The fonts' glyph widths ('0'.. in order).
extern const int MachineFontWidths[11];
extern const int PrizeFontWidths[10];

} // namespace VideoSlotKelfiskTables
