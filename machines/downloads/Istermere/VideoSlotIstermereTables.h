#pragma once
// The tables of VideoSlotIstermere: thirteen symbols (1 the bonus symbol of the cauldron round, 5 the
// longevity symbol of the free spins, 6 the scatter, 12 the wild), the pay table, the main strips of
// both money worlds, the free-spin strips, the developer's forced stops and the draws of its
// features (ingredients under the scatters, cauldron awards, potions, voodoo reels, skulls).
#include <cstdint>

namespace VideoSlotIstermereTables {

constexpr int32_t GameId = 254;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 13;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int PayChartPages = 3;
// Ingredients a player holds when arriving, after a denomination or money-world change and after
// the free spins.
constexpr int StartingIngredients = 2;
// Free spins and multiplier the cauldron round starts from.
constexpr int StartingBonusFreeSpins = 3;
constexpr int StartingBonusMultiplier = 1;

enum Symbol : int32_t {
    SymbolNineOfSwords = 0,
    SymbolBonus = 1,
    SymbolCauldron = 2,
    SymbolDrums = 3,
    SymbolElixir = 4,
    SymbolLongevity = 5,
    SymbolScatter = 6,
    SymbolSkull = 7,
    SymbolSkullMan = 8,
    SymbolFool = 9,
    SymbolMoon = 10,
    SymbolTower = 11,
    SymbolWild = 12,
};

enum Potion : int32_t { PotionNone = 0, PotionWealth = 1, PotionLongevity = 2, PotionVoodoo = 3 };
enum BonusKind : int32_t { BonusKindLongevity = 0, BonusKindVoodoo = 1, BonusKindIngredients = 2 };

// Credits per credit bet on the line for 1..5 of a kind; the scatter's row is in total bets.
extern const int32_t PayTable[SymbolCount][5];
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];
// The free-spin strips of both worlds; with the longevity potion stop 17 of reels 1, 3 and 5 holds
// the longevity symbol instead.
extern const int32_t FreeSpinStrips[ReelCount][StripLength];
constexpr int LongevityStop = 17;

// Developer outcomes 2..4: the stop shown in row 1 of reels 1..5 (-1: a random stop).
//   2: the bonus symbol on reels 1, 3 and 5 (the cauldron round); 3: four scatters (the gathering);
//   4: the bonus symbol on reels 1 and 3 only.
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[3][ReelCount];

constexpr int SpinMessageCount = 13;
extern const char* const SpinMessages[SpinMessageCount];

// Symbol images ("Symbols/" + name + ".png"); movie textures (null: no movie); win sounds (null: none).
extern const char* const SymbolImages[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];
extern const char* const SymbolWinSounds[SymbolCount];

// Ingredients the scatters hide, by the number of scatters in view (3, 4, 5): each scatter takes
// one value. Pictures exist for 1..5; the value 6 shows the picture of 5 and counts 6.
constexpr int IngredientValueCount[3] = {3, 4, 5};
extern const int32_t IngredientValues[3][5];
constexpr int HighestIngredientPicture = 5;

// Cauldron awards by `RandomUInt32() % 6`: kind 0 free spins, kind 1 multiplier.
extern const int32_t AwardValues[2][6];

// Voodoo: wild reels by r = RandomUInt32() % 100: 3 below 2, 2 below 32, 1 below 80, else 0.
constexpr int VoodooThreeBelow = 2;
constexpr int VoodooTwoBelow = 32;
constexpr int VoodooOneBelow = 80;

// --- the feature screens' layout, in pixels of a 1024 x 768 screen (x, y; rectangles x, y, w, h) ----
constexpr int IngredientKinds = 6;
extern const char* const IngredientImages[IngredientKinds];       // "Bonus/Ingredients/" + name + ".png"
extern const char* const IngredientCursorImages[IngredientKinds]; // "Bonus/IngredientsIndividual/..."
extern const float IngredientRects[IngredientKinds][4];
extern const float IngredientLabelPoints[IngredientKinds][2];
extern const float CursorSizes[IngredientKinds][2];
constexpr float CauldronRect[4] = {499.0f, 226.0f, 525.0f, 542.0f};
constexpr float CauldronMoviePoint[2] = {761.5f, 497.0f};
constexpr float CauldronHoverPoint[2] = {769.0f, 329.5f};
constexpr float SplashPoint[2] = {762.0f, 288.0f};
constexpr float BrewingPoint[2] = {762.0f, 239.0f};
constexpr float PotionMoviePoint[2] = {766.5f, 253.5f};
constexpr float StartPopupPoint[2] = {512.0f, 370.0f};
constexpr float AwardImagePoints[2][2] = {{760.5f, 328.0f}, {760.5f, 309.0f}};
constexpr float AwardTextRect[4] = {687.0f, 233.0f, 156.0f, 50.0f};
constexpr float PicksLeftRect[4] = {58.0f, 686.0f, 156.0f, 50.0f};
constexpr float SpinsCounterRect[4] = {409.0f, 6.0f, 156.0f, 50.0f};
constexpr float MultiplierCounterRect[4] = {861.0f, 6.0f, 156.0f, 50.0f};
// Free spins: reel frames, voodoo text and wild movies by reel; the meters.
extern const float ReelFramePoints[ReelCount][2];
extern const float VoodooTextPoints[ReelCount][2];
extern const float WildMoviePoints[ReelCount][2];
constexpr float MeterFramePoint[2] = {509.0f, 479.0f};
constexpr float SmokePoints[2][2] = {{96.0f, 382.5f}, {929.0f, 382.5f}};
constexpr float PlusEqualsPoint[2] = {215.5f, 22.0f};
constexpr float WealthMoviePoint[2] = {212.5f, 32.5f};
constexpr float MultiplierLabelPoint[2] = {216.0f, 29.4f};
constexpr float IngredientMeterRect[4] = {826.0f, 11.5f, 54.0f, 36.0f};
constexpr float FirstWealthTextRect[4] = {26.0f, 7.0f, 156.0f, 50.0f};
constexpr float SecondWealthTextRect[4] = {250.0f, 7.0f, 156.0f, 50.0f};
// The skulls' offsets from the longevity symbol's cell centre; a skull's hit area is 80 x 106 pixels
// centred on it; the caption sits 48.75 pixels below the centre, a number 28 pixels above its skull.
constexpr float SkullOffsets[3] = {-65.0f, 0.0f, 67.0f};
constexpr float SkullHitSize[2] = {80.0f, 106.0f};
constexpr float CaptionDrop = 0.0634765625f;
constexpr float SkullNumberRise = 0.036458332f;
extern const char* const SkullNames[3];
// Timings (ms).
constexpr uint32_t BlinkMs = 750;
constexpr uint32_t RevealAwardMs = 1000;
constexpr uint32_t RevealScatterMs = 1000;
constexpr uint32_t StageSettleMs = 500;
constexpr uint32_t WealthWaitMs = 1250;
constexpr uint32_t VoodooSpinMs = 2500;
constexpr int VoodooTextFrame = 30;
constexpr int WealthArrivedFrame = 9;
constexpr float VoodooReelSpeed = 1.75f;

constexpr const char* GfxFolder = "Downloads10/Istermere/Gfx/";
constexpr const char* MovieFolder = "../../Slots/Downloads/Downloads10/Istermere/Gfx/";
constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads10/Istermere/Sounds/";

} // namespace VideoSlotIstermereTables
