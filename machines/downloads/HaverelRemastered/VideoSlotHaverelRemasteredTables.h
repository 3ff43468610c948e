#pragma once
// The tables of the Haverel machine: symbols, pays, the main strips and the bonus strips of both money
// worlds (Real World and Dream World), the developer's forced stops, the fruit pick's prize rows, and
// the bonus screen's layout.
#include <cstdint>

namespace VideoSlotHaverelRemasteredTables {

constexpr int32_t GameId = 111;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 16;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;

enum Symbol : int32_t {
    SymbolApple = 0,
    SymbolKiwi = 1,
    SymbolLemon = 2,
    SymbolLime = 3,
    SymbolMelon = 4,
    SymbolPineapple = 5, // the jackpot symbol
    SymbolStrawberry = 6,
    SymbolWatermelon = 7,
    SymbolScatter = 8, // pays anywhere, times the total bet
    SymbolBonus = 9,   // three in view open the fruit pick; in the bonus spins each adds a spin
    SymbolApples = 10, // the five bonus fruits, only on the bonus strips
    SymbolBananas = 11,
    SymbolGrapes = 12,
    SymbolOranges = 13,
    SymbolStrawberries = 14,
    SymbolWild = 15, // on no strip: it never shows
};

// The image of each symbol below "Symbols/" (the wild repeats the Strawberries' image).
extern const char* const SymbolImages[SymbolCount];
// The symbols with a win movie: 0..14.
constexpr int AnimatedSymbols = 15;

// Credits per credit bet on the line for 1..5 of a kind (the scatter: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];
// The bonus strips: the five bonus fruits and the bonus symbol.
extern const int32_t BonusStrips[WorldCount][ReelCount][StripLength];

// The developer outcomes (key k gives outcome k + 1): [outcome - ForcedOutcomeFirst][reel], the
// strip index shown in row 1; -1 a random stop.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 3;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];

// --- the fruit pick and the bonus spins ----------------------------------------------------------------
constexpr int FruitCount = 5;
constexpr int32_t NoFruitPicked = 16; // the picked fruit's symbol before the pick
constexpr int PrizeRows = 3;
constexpr int PrizeShuffleSwaps = 100;
constexpr int StartingSpins = 4;
// The prizes in total bets, in pick order before the shuffle: [world][row][fruit].
extern const int32_t PrizeBets[WorldCount][PrizeRows][FruitCount];
// The fruit's name in a bonus spin's win text: more than one, and one.
extern const char* const FruitPlurals[FruitCount];
extern const char* const FruitSingulars[FruitCount];

// Timings (a step needs more than the ms given unless said).
constexpr uint32_t TweenMs = 750;
constexpr uint32_t PauseAfterTweenMs = 1501; // at least
constexpr uint32_t AwardFadeMs = 2500;
constexpr uint32_t OutroPauseMs = 1500;
constexpr uint32_t BetweenSpinsMs = 2000;
constexpr uint32_t WinCycleMs = 2000;
constexpr uint32_t CountUpStepMs = 125;
constexpr uint32_t MusicFadeInMs = 500;
constexpr uint32_t MusicFadeOutMs = 1000;
constexpr uint32_t SpinLoopFadeMs = 800;
constexpr uint32_t StingerFadeMs = 250;
constexpr double CounterLoopMs = 500.0;

// --- the bonus screen (pixels of the 1024 x 768 basis; points are image centres, rectangles left,
// top, width, height) -------------------------------------------------------------------------------------
extern const char* const FruitLogos[FruitCount];
extern const float FruitRects[FruitCount][4];
extern const float FruitPoints[FruitCount][2];
extern const float PrizeTextRects[FruitCount][4];
extern const float PickPanelPoint[2];
extern const float PlatePoint[2];
extern const float LogoPoint[2];
extern const float SpinsLeftRect[4];
constexpr float SpinsLeftScale = 0.85f;
extern const float AwardPoint[2];
extern const float AwardTextRect[4];

// The digit fonts' glyph widths ('0'..'9').
extern const int FontWidths[10];

} // namespace VideoSlotHaverelRemasteredTables
