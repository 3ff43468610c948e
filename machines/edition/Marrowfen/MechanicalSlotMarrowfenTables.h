#pragma once
// The symbols, pay table, reel strips, developer stops, progressive meters, pick'em prizes, basket
// layout and art names of Marrowfen (game 283), kept apart from its logic.
#include <cstdint>

namespace MechanicalSlotMarrowfenTables {

constexpr int ReelCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 9;

enum Symbol : int32_t {
    SymbolBonus = 0, // on all three reels, anywhere in view, starts the pick'em; no line pay
    SymbolSingleBar = 1,
    SymbolDoubleBar = 2,
    SymbolTripleBar = 3,
    SymbolSnake = 4,
    SymbolSeven = 5,
    SymbolWild = 6,      // also pays on its own: 2, 5 or 1000 for one, two or three
    SymbolFourXWild = 7, // wild on the middle reel only; a line it pays on pays four times
    SymbolBlank = 8,
};

// Credits per credit bet on the line for one, two and three of a kind ([symbol][count - 1]).
constexpr int32_t Pays[SymbolCount][3] = {
    {0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}, {0, 0, 100}, {0, 0, 150}, {2, 5, 1000}, {0, 0, 0}, {0, 0, 0},
};
// Any three of snake, seven and the wilds; any three of the bars and the wilds.
constexpr int32_t AnyHighsPay = 50;
constexpr int32_t AnyBarsPay = 5;
constexpr int32_t FourXWildFactor = 4;
// Achievement index per symbol; -1 for none.
constexpr int32_t SymbolAchievements[SymbolCount] = {-1, -1, 4, 3, 2, 1, 0, -1, -1};

// Strips by money world: [0] Real World, [1] Dream World.
extern const int32_t Strips[2][ReelCount][StripLength];

// Developer outcomes 2..5 (keys 1..4): the strip entry each reel shows in row 0; other outcomes are
// random.
constexpr int FirstForcedOutcome = 2;
constexpr int32_t ForcedStops[4][ReelCount] = {{9, 9, 9}, {16, 2, 4}, {3, 0, 3}, {0, 46, 0}};

// --- the pick'em bonus ----------------------------------------------------------------------------
enum FeatureState : int32_t {
    FeatureIdle = 0,
    FeatureFreeSpins = 1,
    FeatureFreeSpinsEnded = 2,
    FeatureBonusFinished = 3,
    FeatureDoorOpening = 4,
    FeatureDoorClosing = 5,
    FeaturePick1 = 6,
    FeaturePick2 = 7,
    FeaturePick3 = 8,
    FeatureReveal1 = 9,
    FeatureReveal2 = 10,
    FeatureReveal3 = 11,
    FeatureIntro = 13,
    FeaturePicksMade = 14,
};

enum PrizeKind : int32_t { PrizeFreeSpins = 0, PrizeCredits = 1, PrizeMultiplier = 2, PrizeProgressive = 3 };

enum ProgressiveLevel : int32_t { LevelSilver = 0, LevelGold = 1, LevelPlatinum = 2, LevelCount = 3 };

constexpr int PrizeEntries = 5;
// Pick 1: credits, the fifth entry the meter of the progressive level; pick 2: free spins; pick 3:
// the free-spin multiplier.
constexpr int32_t PickValues[3][PrizeEntries] = {{100, 200, 300, 400, 0}, {1, 3, 5, 7, 9}, {1, 2, 3, 4, 5}};
constexpr int32_t PickKinds[3][PrizeEntries] = {
    {PrizeCredits, PrizeCredits, PrizeCredits, PrizeCredits, PrizeProgressive},
    {PrizeFreeSpins, PrizeFreeSpins, PrizeFreeSpins, PrizeFreeSpins, PrizeFreeSpins},
    {PrizeMultiplier, PrizeMultiplier, PrizeMultiplier, PrizeMultiplier, PrizeMultiplier}};

struct MeterSettings {
    int64_t start;
    int64_t smallestStep;
    int64_t largestStep;
    int32_t shortestWaitMs;
    int32_t waitBoundMs; // exclusive
    int64_t resetAmount;
};
constexpr MeterSettings Meters[LevelCount] = {
    {400, 1, 1, 300, 400, 200},
    {4512, 2, 3, 200, 300, 4000},
    {49512, 2, 3, 50, 100, 49000},
};
constexpr double MeterResetChance = 0.002441406;

constexpr int BasketCount = 12;
// Centres in pixels of the 1024 x 768 basis, and each basket's size kind (1 full, 2 0.9, 3 0.8).
constexpr float BasketCentres[BasketCount][2] = {
    {367.0f, 386.0f}, {517.0f, 386.0f}, {664.0f, 386.0f}, {304.5f, 432.5f}, {429.5f, 432.5f}, {599.5f, 432.5f},
    {723.5f, 432.5f}, {266.0f, 572.5f}, {347.0f, 597.5f}, {635.0f, 560.5f}, {707.0f, 589.5f}, {777.0f, 559.5f},
};
constexpr int32_t BasketSizeKinds[BasketCount] = {3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1};
constexpr float BasketHitRadius = 60.0f; // pixels at scale 1

// --- art and sounds -------------------------------------------------------------------------------
extern const char* const SymbolImageNames[2 * SymbolCount];
constexpr const char* ReelPlate = "Marrowfen/MarrowfenReelPlate.png";
constexpr const char* PayGlass = "Quessaly/Marrowfen/MarrowfenPayglass.jpg";
constexpr const char* Door = "Quessaly/Marrowfen/Bonus/DOOR.jpg";
constexpr const char* Background = "Quessaly/Marrowfen/Bonus/Background.jpg";
constexpr const char* Intro = "Quessaly/Marrowfen/Bonus/IntroText.png";
constexpr const char* EndBox = "Quessaly/Marrowfen/Bonus/EndBox.png";
constexpr const char* MeterOverlay = "Quessaly/Marrowfen/Bonus/MeterOverlayBottom.png";
constexpr const char* RetriggerNotice = "Quessaly/Marrowfen/RetriggedBonusWaitingText.png";
// Prize tags by kind (free spins, credits, multiplier), then the progressive tags by level, lit
// and desaturated.
constexpr const char* PrizeTags[3] = {"Quessaly/Marrowfen/Bonus/FreeSpinsTag.png",
                                      "Quessaly/Marrowfen/Bonus/CreditsTag.png",
                                      "Quessaly/Marrowfen/Bonus/MultiplierTag.png"};
constexpr const char* ProgressiveTags[LevelCount] = {"Quessaly/Marrowfen/Bonus/SilverProgressiveTag.png",
                                                     "Quessaly/Marrowfen/Bonus/GoldProgressiveTag.png",
                                                     "Quessaly/Marrowfen/Bonus/PlatinumProgressiveTag.png"};
constexpr const char* ProgressiveTagsDesat[LevelCount] = {"Quessaly/Marrowfen/Bonus/SilverProgressiveTagDesat.png",
                                                          "Quessaly/Marrowfen/Bonus/GoldProgressiveTagDesat.png",
                                                          "Quessaly/Marrowfen/Bonus/PlatinumProgressiveTagDesat.png"};
constexpr const char* BonusRoundFont = "Quessaly/Marrowfen/Fonts/BonusRoundFont.png";
constexpr const char* BonusRoundFontDesat = "Quessaly/Marrowfen/Fonts/BonusRoundFontDesat.png";
constexpr const char* MeterFonts[LevelCount] = {"Quessaly/Marrowfen/Fonts/SilverProgressiveFont.png",
                                                "Quessaly/Marrowfen/Fonts/GoldProgressiveFont.png",
                                                "Quessaly/Marrowfen/Fonts/PlatinumProgressiveFont.png"};
constexpr const char* SnakeIdle = "Quessaly/Marrowfen/Bonus/SnakeIdle/SnakeIdle.";
constexpr const char* SnakeIdleOver = "Quessaly/Marrowfen/Bonus/SnakeIdle_MO/SnakeIdle_MO.";
constexpr const char* SnakeDuck = "Quessaly/Marrowfen/Bonus/SnakeDuck/SnakeDuck.";
constexpr const char* SoundFolder = "../../Slots/Quessaly/Marrowfen/Sounds/";

// The cues LoadSounds opens, in this order (file names in SoundFolder, the last a shared sound).
enum Cue : int {
    CueBonusTrig1 = 0,
    CueBonusTrig2,
    CueBonusTrig3,
    CueBonus,
    CueAddSpins,
    CueAmbPickemLoop,
    CueCredits1,
    CueCredits2,
    CueCredits3,
    CueIncreaseMult,
    CuePickemMusic,
    CueMouseOver,
    CueCount
};
extern const char* const CueFiles[CueCount];

} // namespace MechanicalSlotMarrowfenTables
