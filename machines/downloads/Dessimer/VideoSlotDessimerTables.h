#pragma once
// The tables of the Dessimer machine: its symbols, the pays, the main and free-spin strips of both
// money worlds, the multipliers of symbols counted anywhere in scatter spins, the draws of the
// blooming wilds' prizes, the developer's forced stops and the files of its art and sounds.
#include <cstdint>

namespace VideoSlotDessimerTables {

constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 12;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolTuTuLip = 0,
    SymbolSonicBlossom = 1,
    SymbolFairyBlossom = 2,
    SymbolPlumBlossom = 3,
    SymbolTigerBlossom = 4,
    SymbolTamselBlossom = 5,
    SymbolLionBlossom = 6,
    SymbolBlueLotus = 7,
    SymbolWild = 8,             // also the jackpot symbol
    SymbolScatter = 9,          // pays in total bets anywhere; on reels 1, 3 and 5: scatter spins
    SymbolFreeSpinSpecial = 10, // free-spin strips of reels 1 and 5 only: the blooming wilds
    SymbolFreeSpin = 11,        // on 3, 4 or 5 adjacent reels: 5, 10 or 20 free spins
};

// The symbol names: stills "Symbols/" + name + "00.png" under the machine's art folder.
extern const char* const SymbolNames[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind; the scatter row pays total bets.
extern const int32_t PayTable[SymbolCount][5];
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];
extern const int32_t FreeSpinStrips[WorldCount][ReelCount][StripLength];

// --- free spins and scatter spins ----------------------------------------------------------------
// Free spins for free-spin symbols on 5, 4 and 3 adjacent reels.
constexpr int FreeSpinsForFive = 20;
constexpr int FreeSpinsForFour = 10;
constexpr int FreeSpinsForThree = 5;
constexpr int ScatterSpins = 5;
constexpr int ScatterSpinsAdded = 3; // three scatters or more in scatter spins
constexpr int ScatterSpinReels[3] = {0, 2, 4};
// Stops of reels 1, 3 and 5 that hold the scatter on the generated scatter-spin strips.
constexpr int GeneratedScatterStops[5] = {4, 25, 33, 54, 60};
constexpr uint32_t GeneratedSymbolKinds = 7; // symbols 1..7
constexpr uint32_t GeneratedWildMask = 31;   // a wild where (draw & 31) == 0
// Total bets paid for a group counted anywhere in scatter spins, by its size (7 and more: [7]).
constexpr int32_t AnywhereMultipliers[8] = {0, 0, 0, 1, 2, 3, 5, 8};
constexpr uint32_t ScatterSpinsTriggerMs = 3500;

// --- the blooming wilds -------------------------------------------------------------------------------
// A prize: r = draw % 3; 0 or 1 extra spins, 2 a multiplier; then c = draw % 100 picks the value
// of the first threshold above c.
constexpr int ExtraSpinThresholds[4] = {50, 75, 95, 100};
constexpr int ExtraSpinValues[4] = {2, 3, 5, 10};
constexpr int MultiplierThresholds[5] = {40, 65, 85, 95, 100};
constexpr int MultiplierValues[5] = {5, 10, 20, 25, 100};
constexpr int BloomFrames = 24;
constexpr int BlossomKinds = 11;
constexpr int BlossomFrames = 8;
extern const char* const BlossomKindNames[BlossomKinds];
constexpr uint32_t BloomFrameMs = 83;    // a bloom or blossom frame needs more than this
constexpr uint32_t PrizeFadeInMs = 2000; // alpha 0.0005 a millisecond
constexpr uint32_t PrizeShownMs = 3000;
constexpr uint32_t SettleHoldMs = 2000;
constexpr float FlightSpeed = 260.0f / 1024.0f; // screen widths (or heights) a second
constexpr float BlossomSpreadX = 30.0f / 1024.0f;
constexpr float BlossomSpreadY = 50.0f / 768.0f;
constexpr uint32_t SpawnIntervalBase = 10;
constexpr uint32_t SpawnIntervalRange = 15;

// --- the developer's forced stops ---------------------------------------------------------------------
// [outcome - ForcedOutcomeFirst][reel]: the strip index shown in row 1; -1 a random stop. Outcome 2
// inside free spins (free-spin strips) forces reels 1 and 3 only: FreeSpinOutcomeTwo.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 3;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];
extern const int32_t FreeSpinOutcomeTwo[1][ReelCount];

// --- the screens ---------------------------------------------------------------------------------------
constexpr int TransitionFrames = 39;
constexpr int TransitionLastFrame = 39;
constexpr uint32_t TransitionFrameMs = 84;
constexpr float PlayedCounterRect[4] = {92.0f, 3.0f, 107.0f, 32.0f};
constexpr float RemainingCounterRect[4] = {824.0f, 3.0f, 107.0f, 32.0f};
constexpr float CellTextSize = 130.0f;
constexpr float PlateFadePerMs = 0.0005f;

// --- the sample bank -----------------------------------------------------------------------------------
enum OwnSample : int {
    SampleFreeSpinLandingFirst = 0, // 5
    SampleScatterLandingFirst = 5,  // 3
    SampleTransition = 8,
    SampleWildLoop = 9,
    SampleSpecialSymbol = 10,
    SampleWildLanding = 11,
    SampleAddFreeSpins = 12,
    SampleAddMultiplierFirst = 13, // 5: multipliers 5, 10, 20, 25 and 100
    OwnSampleCount = 18
};
extern const char* const OwnSampleFiles[OwnSampleCount];

} // namespace VideoSlotDessimerTables
