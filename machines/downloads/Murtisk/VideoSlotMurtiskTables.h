#pragma once
// The tables of the Murtisk machine: symbols, pays, the two strip sets, the developer's forced
// stops, and the numbers and places of the Speed Pour and Foo Foo bonus screens.
#include "engine/VarnixUtilities.h"

#include <cstdint>

namespace VideoSlotMurtiskTables {

constexpr int32_t GameId = 116;
constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 12;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int StatsRecordSize = 136;
constexpr int OffsetSpeedPourBlock = 88;
constexpr int OffsetFooFooBlock = 112;

enum Symbol : int32_t {
    SymbolBeerBottleMug = 0,
    SymbolDarkBeer = 1,
    SymbolKeg = 2,
    SymbolLightBeer = 3,
    SymbolPaleBeer = 4,
    SymbolPints = 5,
    SymbolStoutBeer = 6,
    SymbolWine = 7,
    SymbolScatter = 8,
    SymbolSpeedPour = 9, // three anywhere start Speed Pour (reels 3 to 5 only)
    SymbolFooFoo = 10,   // three in a row on a played line from reel 1 start Foo Foo (reels 1 to 3 only)
    SymbolWild = 11,     // also the jackpot symbol
};

// Symbol images in "Downloads/Downloads08/Murtisk/Gfx/Symbols/".
extern const char* const SymbolImages[SymbolCount];
// Symbol movies ("../../Slots/Downloads/Downloads08/Murtisk/Gfx/Symbols/" + file + ".bik") under
// their texture names; null where a symbol has none.
extern const char* const SymbolMovieFiles[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];
extern const bool SymbolMovieHasAlpha[SymbolCount];
// The win sound of a symbol (sound folder); null where a symbol has none.
extern const char* const SymbolWinSounds[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind; the scatter's row is times the total bet.
extern const int32_t PayTable[SymbolCount][5];
// No symbol awards an achievement on this machine.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop], row 1 showing the stop: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// Developer outcomes 2, 3 and 4: the stop shown in row 1 of each reel, -1 a random stop.
constexpr int ForcedOutcomeFirst = 2;
extern const int32_t ForcedStops[3][ReelCount];

// --- Speed Pour -----------------------------------------------------------------------------------------
constexpr int TapCount = 4;
constexpr int BeerCount = 20;
constexpr int MugKinds = 6;
constexpr int SpeedPourSeconds = 30;
constexpr uint32_t SpeedPourEndWaitMs = 1500;
// The pour's start and end movies play at their own rate, taken as this when a beer is poured at
// once (the middle movie plays at its tap's speed).
constexpr int PourMovieFramesPerSecond = 24;
// The pouring speeds (movie frames per second) the taps are given before every beer.
extern const int32_t TapSpeeds[TapCount];
// Beer k (0-based) pays this many total bets.
extern const int32_t BeerMultipliers[BeerCount];
extern const VarnixRect TapRects[TapCount];
extern const VarnixPoint LitTapPoints[TapCount];
// Where beer k's mug stands (0-based).
VarnixPoint MugPoint(int beer);

// --- Foo Foo ---------------------------------------------------------------------------------------------
constexpr int BottleCount = 7;
constexpr int FruitCount = 6;
constexpr int DecorationCount = 5;
constexpr int EffectCount = 4;
constexpr int BottlePicks = 3;
constexpr int MeterLevels = 10;
constexpr int DrinkFrames = 62;
constexpr int MeterSparkleFrames = 16;
constexpr uint32_t StageWaitMs = 2000;
constexpr uint32_t StepWaitMs = 1500;
constexpr uint32_t PlaceWaitMs = 1000;
constexpr uint32_t FrameTickMs = 67;
constexpr float MeterSpeed = 0.25f; // meter units per second
// Prizes in bets per line, in the order the tables are filled before they are shuffled.
extern const int32_t BottlePrizes[BottleCount];
extern const int32_t FruitPrizes[FruitCount];
extern const int32_t DecorationPrizes[DecorationCount];
extern const int32_t EffectPrizes[EffectCount];
// The pour colours of bottles 1..7.
extern const int32_t BottleColours[BottleCount][3];
// Level k of the meter starts at k x 101/910.
extern const float MeterThresholds[MeterLevels];
extern const float MeterLevelX[MeterLevels];
constexpr float MeterLevelY = 0.813802f;
extern const VarnixRect BottleRects[BottleCount];
extern const VarnixRect FruitRects[FruitCount];
extern const VarnixRect DecorationRects[DecorationCount];
extern const VarnixRect EffectRects[EffectCount];
extern const char* const FruitNames[FruitCount];
extern const char* const FruitPlacedImages[FruitCount][2];
extern const char* const DecorationNames[DecorationCount];
extern const char* const EffectHighlights[EffectCount];
extern const char* const EffectSounds[EffectCount];

} // namespace VideoSlotMurtiskTables
