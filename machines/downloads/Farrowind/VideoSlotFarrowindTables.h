#pragma once
// The tables of VideoSlotFarrowind: 21 symbols (0..10 the base game's, 11 the 2X Wild, 12..20 the base
// symbols 0..8 in free-game dress), the pay table, the main strips of each money world, the free-game
// strips of the five kinds, the developer outcomes' stops, the kind and multiplier draws, the magma
// meter's bands with what each band gives each kind, the record's layout and the fixed places of the
// meter, the warning and the free-game intro (pixels of the 1024 x 768 basis).
#include <cstdint>

namespace VideoSlotFarrowindTables {

constexpr int32_t GameId = 222;
constexpr int StatsRecordSize = 216;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 21;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;
constexpr int PayChartPages = 3;

enum FarrowindSymbol : int32_t {
    SymAce = 0,
    SymJack = 1,
    SymKing = 2,
    SymLavaRock = 3,
    SymQueen = 4,
    SymRitualDrum = 5,
    SymTribalMask = 6,
    SymTribalNecklace = 7,
    SymWild = 8,  // the wild and the jackpot symbol
    SymBonus = 9, // feeds the magma meter; three start the free games
    SymScatter = 10,
    SymDoubleWild = 11, // a wild that doubles the line it completes
    SymFreeAce = 12,
    SymFreeJack = 13,
    SymFreeKing = 14,
    SymFreeLavaRock = 15,
    SymFreeQueen = 16,
    SymFreeRitualDrum = 17,
    SymFreeTribalNecklace = 18, // note: the necklace before the mask, unlike the base symbols
    SymFreeTribalMask = 19,
    SymFreeWild = 20,
};

constexpr bool IsWildSymbol(int symbol) {
    return symbol == SymWild || symbol == SymDoubleWild || symbol == SymFreeWild;
}

// The free-game dress of a base symbol (0..8); the Bonus and the Scatter stay as they are.
constexpr int32_t FreeDressOf(int32_t symbol) {
    constexpr int32_t Dress[9] = {SymFreeAce,        SymFreeJack,           SymFreeKing,
                                  SymFreeLavaRock,   SymFreeQueen,          SymFreeRitualDrum,
                                  SymFreeTribalMask, SymFreeTribalNecklace, SymFreeWild};
    return symbol >= 0 && symbol <= SymWild ? Dress[symbol] : symbol;
}

// Each symbol's image below the machine's texture folder.
extern const char* const SymbolImages[SymbolCount];
// The symbols' movies: the file below "../../Slots/Downloads/Downloads10/Farrowind/" and its texture
// name (null: a still symbol), with alpha, its end hold (ms) and the frame its loop starts from.
struct SymbolMovie {
    const char* file;
    const char* texture;
    bool alpha;
    uint32_t endHoldMs;
    int loopFrom;
};
extern const SymbolMovie SymbolMovies[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the Scatter: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World (one Wild a reel), 1 Dream World (three).
extern const int32_t Strips[WorldCount][ReelCount][StripLength];
// The free games' strips, the same in both worlds: the common set (Counter Multiplier, Random
// Multiplier, 2X), the 2X Wild set and the Stacked Wild set (before its stack is raised).
extern const int32_t FreeStrips[ReelCount][StripLength];
extern const int32_t DoubleWildStrips[ReelCount][StripLength];
extern const int32_t StackedWildStrips[ReelCount][StripLength];

// The free-game kinds; the value also indexes the kind's block of the record.
enum FarrowindFreeGameKind : int32_t {
    KindCounterMultiplier = 0,
    KindRandomMultiplier = 1,
    KindTwoX = 2,
    KindStackedWild = 3,
    KindTwoXWild = 4,
    KindNone = 5,
};
constexpr int KindCount = 5;
extern const char* const KindNames[KindCount];

// The base game's kind draw (entry RandomUInt32() % 13) and the Random Multiplier's draw (% 20).
constexpr int KindDrawCount = 13;
extern const int32_t KindDraw[KindDrawCount];
constexpr int RandomMultiplierCount = 20;
extern const int32_t RandomMultipliers[RandomMultiplierCount];

// The magma meter: 0..80, its bands 1..5 start at 0, 10, 25, 40 and 80.
constexpr int32_t MeterMax = 80;
constexpr int BandCount = 5;
extern const int32_t BandStarts[BandCount];
// The band (1..5) of a meter value or an intro level.
int BandOf(int32_t level);
// What each band gives a kind: the free spins of Random Multiplier and 2X, the Counter Multiplier's
// multiplier, the Stacked Wild's height and the 2X Wild's count.
extern const int32_t RandomMultiplierSpins[BandCount];
extern const int32_t TwoXSpins[BandCount];
extern const int32_t StackedWildHeights[BandCount];
// The free spins each kind starts with (and a retrigger adds).
extern const int32_t StartSpins[KindCount];

// The developer outcomes: 2 adds 10 to the meter on two Bonus symbols; 3..7 choose the kind on three.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 6;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];
constexpr int32_t ForcedMeterStep = 2; // each reel's call

// --- the record ------------------------------------------------------------------------------------
constexpr int KindBlockOffset = 88; // + 24 x kind
constexpr int ReservedOffset = 208;

// --- places (pixels of the 1024 x 768 basis) ----------------------------------------------------------
constexpr float MeterBoxX = 144.0f, MeterBoxY = 23.5f;
constexpr float MeterTextRect[4] = {72.5f, 0.0f, 240.0f, 45.0f};
constexpr float MeterCentreX = 192.5f, MeterCentreY = 22.5f;
constexpr float LeftBrushX = 298.0f, LeftBrushY = 438.5f;
constexpr float RightBrushX = 716.5f, RightBrushY = 476.0f;
constexpr float LeftBrushAwayX = -118.0f, RightBrushAwayX = 1185.5f;
constexpr float BrushSpeed = 0.75f;
constexpr float WarningX = 512.0f, WarningY = 291.0f;
constexpr float KeepRect[4] = {339.0f, 366.0f, 144.0f, 34.0f};
constexpr float KeepHighlightX = 411.5f, KeepHighlightY = 386.0f;
constexpr float ChangeRect[4] = {573.0f, 366.0f, 82.0f, 34.0f};
constexpr float ChangeHighlightX = 613.5f, ChangeHighlightY = 386.0f;
constexpr float VolcanoX = 512.0f, VolcanoY = 226.0f;
constexpr float MultiplierX = 883.0f, MultiplierY = 20.0f;
constexpr float MeterFrameX = 211.5f, MeterFrameY = 214.5f;
constexpr float LavaMovieX = 180.5f, LavaMovieY = 230.0f;
constexpr float LavaClipX = 158.0f, LavaClipWidth = 45.0f, LavaClipHeight = 256.0f;
constexpr float LavaEmptyY = 358.0f, LavaFullY = 102.0f;
constexpr float LavaSpeed = 0.55f;
constexpr float PourFromX = 128.5f, PourFromY = 23.5f;
constexpr float PourToX = 181.5f, PourToY = 214.5f;
constexpr float DemonPlateX = 374.0f, DemonPlateY = 713.5f;
// The kind tag's and the counter display's points by kind.
extern const float TagPoints[KindCount][2];
extern const float CounterPoints[KindCount][2];
extern const char* const TagImages[KindCount];
// The free-game counter's text area (centred on its point).
constexpr float CounterTextWidth = 240.0f, CounterTextHeight = 80.0f;

// --- timings (ms) -------------------------------------------------------------------------------------
constexpr uint32_t FrameStepMs = 33;
constexpr uint32_t IntroFadeMs = 750;
constexpr uint32_t EmptyMeterWaitMs = 3000;
constexpr uint32_t LastStepWaitMs = 2000;
constexpr uint32_t EruptionWaitMs = 500;
constexpr uint32_t LavaFallMs = 1000;
constexpr uint32_t AfterEruptionWaitMs = 1000;
constexpr uint32_t ShakeMs = 1000;
constexpr float ShakeStrength = 0.005f;
constexpr uint32_t PlateFadeMs = 2000;
constexpr uint32_t FreePlateFadeMs = 1500;

constexpr const char* ImageFolder = "Downloads10/Farrowind/Gfx/";
constexpr const char* FileFolder = "../../Slots/Downloads/Downloads10/Farrowind/";
constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads10/Farrowind/Sounds/";
// The warning's images lie under a folder of their own.
constexpr const char* WarningFolder = "Downloads/Downloads10/Farrowind/Gfx/QuorlWarning/";

} // namespace VideoSlotFarrowindTables
