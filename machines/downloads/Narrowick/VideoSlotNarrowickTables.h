#pragma once
// The tables of the Narrowick machine: symbols, pays, the main strips of both money worlds, the
// free-spin strips, the developer's forced stops, the feature tables (gift prizes, the Elf Party's
// figures, the toy factory's values) and the feature screens' layout.
#include <cstdint>

namespace VideoSlotNarrowickTables {

constexpr int32_t GameId = 216;
constexpr int StatsRecordSize = 160;
constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 13;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int MaxBetPerLine = 5;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolFreeSpin = 0, // three or more in view start free spins
    SymbolBonus = 1,    // three or more in view open the toy factory
    SymbolDoll = 2,
    SymbolHammer = 3,
    SymbolKing = 4,
    SymbolLogo = 5,
    SymbolPaint = 6,
    SymbolQueen = 7,
    SymbolScatter = 8, // three or more in view open the Elf Party
    SymbolSleigh = 9,
    SymbolTeddybear = 10,
    SymbolVillage = 11,
    SymbolWild = 12, // also the jackpot symbol
};

// The texture name of each symbol ("Symbols/<name>.jpg").
extern const char* const SymbolNames[SymbolCount];

// The symbols' movies (the animation of a winning cell) under "Gfx/Symbols/" of the machine's folder,
// by symbol: the movie's texture name and file; null for the symbols without one.
struct SymbolMovie {
    const char* texture;
    const char* file;
};
extern const SymbolMovie SymbolMovies[SymbolCount];
// The scatter's movie holds its frame at its end this long.
constexpr uint32_t ScatterMovieHoldMs = 1000;

// Credits per credit bet on the line for 1..5 of a kind.
extern const int32_t PayTable[SymbolCount][5];
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];
// The same in both worlds.
extern const int32_t FreeSpinStrips[ReelCount][StripLength];

// Developer outcomes 2..5: [outcome - ForcedOutcomeFirst][reel], the strip index shown in row 1;
// -1 a random stop.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 4;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];

// --- free spins -----------------------------------------------------------------------------------
// Spins for 3, 4 and 5 free-spin symbols; spins added at the end of a gift feature for 3, 4 and 5.
extern const int32_t FreeSpinsAwarded[3];
extern const int32_t FreeSpinsAdded[3];

// --- the gift feature -----------------------------------------------------------------------------
enum GiftPrize : int32_t { GiftCredits = 0, GiftBonusSymbol = 1, GiftExtraSpins = 3 };
constexpr int GiftsPerFeature = 2;
constexpr uint32_t GiftCreditsBelow = 93; // p = draw % 100 below this: credits
constexpr uint32_t GiftBonusBelow = 98;   // below this: the bonus symbol; else extra spins
// The multiplier of a credit prize (times the total bet) and the spins of a spin prize, by draw % 9.
constexpr int GiftMultiplierCount = 9;
extern const int32_t GiftMultipliers[GiftMultiplierCount];

// --- the Elf Party --------------------------------------------------------------------------------
constexpr int DanceFrames = 30;
extern const int32_t DanceFramePeriods[3];

// --- the toy factory ------------------------------------------------------------------------------
constexpr int MaxBears = 5;
constexpr int ElfWorkers = 3;
constexpr int BearStages = 8;
constexpr int FactoryValueCount = 10;
extern const int32_t FactoryValues[FactoryValueCount];
extern const char* const BearStageImages[BearStages];

// --- layout (normalised screen units) -------------------------------------------------------------
extern const float CreditsDisplayRect[4];
extern const float MultiplierDisplayRect[4];
extern const float BearsLeftDisplayRect[4];
extern const float ChuteButtonRect[4];
extern const float EndTotalRect[4];
extern const float ChuteLightsPoint[2];
extern const float InstructionsPoint[2];
extern const float BearStartPoint[2];
extern const float StationPoints[ElfWorkers][2];
extern const float ElfBodyPoints[ElfWorkers][2];
extern const float ElfSleepPoints[ElfWorkers][2];
extern const float ElfBlinkPoints[ElfWorkers][2];
extern const float BearExitPoint[2];
constexpr float GiftScrollY = 0.6158854f;
constexpr float GiftPrizeRaise = 0.065104164f;
constexpr float GiftCursorRaise = 0.032552082f;
constexpr float BannerY = 0.3203125f;
constexpr float LandingOverlayRaise = 0.05859375f;
// A leaving elf is off the screen beyond these.
constexpr float ElfLeftEdge = -0.06347656f;
constexpr float ElfRightEdge = 1.0634766f;

// --- the light show -------------------------------------------------------------------------------
// Light button rectangles (x, y, w, h), images drawn and hit alike; the lights' chase order.
extern const float LightButtonRects[4][4];
extern const int32_t LightChase[4];
extern const char* const LightImages[5];
constexpr uint32_t LightChaseMs = 250;

// --- timing (ms) and the movies' frames -------------------------------------------------------------
constexpr uint32_t FreeSpinsTriggerMs = 3000;
constexpr uint32_t BannerFadeMs = 750;
constexpr uint32_t PrizeGrowMs = 500;    // the prize grows in
constexpr uint32_t GiftFadeMs = 500;     // a credit gift fades as its prize shows
constexpr int GiftRevealFrame = 40;      // the gift-open movie's reveal
constexpr uint32_t ElfReleaseMs = 600;   // between two elf figures out of a party door
constexpr uint32_t ElfFadeInMs = 400;    // a figure dances in before it runs
constexpr uint32_t DanceMusicFadeOutMs = 600;
constexpr uint32_t MusicFadeMs = 1000;   // the party's and the factory's music in and out
constexpr int PartyLoopStartFrame = 19;  // the party door movie: opening, dancing loop, closing
constexpr int PartyCloseFrame = 80;
constexpr int ElfBuildFrame = 26;        // an elf's build movie: the part is built
constexpr int ElfBuildLoopFrame = 27;
constexpr int BuildDustDoneFrame = 90;   // the build dust: the value is released
constexpr uint32_t DustFadeMs = 990;
constexpr float DustScale = 1.15f;
constexpr uint32_t BearStageFadeMs = 1000;
constexpr uint32_t BearSpinMs = 500;
constexpr float BearHop = -0.1015625f;
constexpr uint32_t TokenFlightMs = 650;  // a value flies to its display
constexpr uint32_t TokenFadeInMs = 100;
constexpr uint32_t TokenFadeOutMs = 250;
constexpr uint32_t EndImageMs = 500;
constexpr float ConveyorSpeed = 0.25f;   // screen widths per second
constexpr float ExitSpeed = 0.55f;

// The fonts' glyph widths ('0'.. in order; the large fonts end on ':').
extern const int SmallFontWidths[10];
extern const int LargeFontWidths[11];

} // namespace VideoSlotNarrowickTables
