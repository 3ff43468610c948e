#pragma once
// The tables of the Crostell machine: symbols, pays, the two main strip sets (Real World and Dream
// World), the free-spin strips, the developer outcomes' stops, the record's layout and the story's
// rooms (key chapter, dining room, bedroom, kitchen, golden-goose room) with their prizes and places.
#include <cstdint>

namespace VideoSlotCrostellTables {

constexpr int32_t GameId = 227;
constexpr int StatsRecordSize = 152;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 11;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;

enum Symbol : int32_t {
    SymbolBeanstalkGrow = 0,
    SymbolBonus = 1, // grows the beanstalk at the maximum bet; the free-spin symbol of the feature win
    SymbolCastle = 2,
    SymbolCow = 3,
    SymbolGiant = 4,
    SymbolGoldenEgg = 5,
    SymbolGoose = 6,
    SymbolHouse = 7,
    SymbolSingingHarp = 8,
    SymbolWild = 9,      // stands in on lines; also the jackpot symbol
    SymbolBeanstalk = 10, // the scatter: pays anywhere, times the total bet
};

// The name each symbol's art carries ("Symbols/" + name + ".png").
extern const char* const SymbolNames[SymbolCount];
// The movie of each animated symbol ("Symbols/" + file) and its texture; null for the still ones.
extern const char* const SymbolMovies[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the scatter: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World (three more wilds and a third Bonus symbol).
extern const int32_t Strips[WorldCount][ReelCount][StripLength];
// The free-spin strips of both worlds (no Bonus symbol).
extern const int32_t FreeSpinStrips[ReelCount][StripLength];

// The developer outcomes 2, 3 and 4: the stop in row 1 of each reel (-1: any stop).
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 3;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];

// --- the beanstalk ---------------------------------------------------------------------------------
constexpr int32_t StalkSteps = 10;
constexpr float StalkX = 986.0f / 1024.0f;
constexpr float StalkBottomY = 1.5f;
constexpr float StalkStepY = 0.1f;
constexpr float StalkTopY = 0.5f;
constexpr float StalkSpeed = 0.15f;
constexpr int32_t FreeSpinCount = 10;
constexpr int32_t FreeSpinMultiplier = 2;

// --- the record (little-endian) --------------------------------------------------------------------
constexpr int StoryFreshOffset = 112;
constexpr int StalkCounterOffset = 116;
constexpr int RoomFlagsOffset = 120;
constexpr int ProgressByteCount = 7; // six room flags and the seventh byte
constexpr int LocationRoomsOffset = 128;
constexpr int LocationCount = 5;
constexpr int StoryEnd = 148; // bytes 112..147 carry the story

// --- the story -------------------------------------------------------------------------------------
enum Room : int32_t {
    RoomKeys = 0,
    RoomDiningRoom = 1,
    RoomBedroom = 2,
    RoomKitchen = 3,
    RoomFreeSpins = 4,
    RoomGooseRoom = 5,
    RoomMap = 6,
    RoomIntro = 7,
};
constexpr int RoomCount = 6;

// The map: the locations' positions (pixels) and the colour map's origin relative to the map's centre.
extern const float MapLocations[LocationCount][2];
constexpr float MapCentreX = 511.0f;
constexpr float MapCentreY = 289.0f;
constexpr float MapColourOriginX = 370.0f;
constexpr float MapColourOriginY = 250.0f;

// The key chapter: 25 keys, their values dealt from the pool (-1 the star, else total bets).
constexpr int KeyCount = 25;
constexpr int32_t StarValue = -1;
extern const int32_t KeyPool[KeyCount];
extern const float KeyRects[KeyCount][2]; // top-left corners; each key is 82 x 42
constexpr float KeyWidth = 82.0f;
constexpr float KeyHeight = 42.0f;

// The dining room: 17 objects, two of them collect signs; prizes of these total bets.
constexpr int DiningObjectCount = 17;
constexpr int DiningPrizeKinds = 8;
extern const int32_t DiningPrizes[DiningPrizeKinds];
extern const char* const DiningObjectNames[DiningObjectCount];
extern const float DiningObjectPoints[DiningObjectCount][2];
extern const int32_t DiningObjectKeys[DiningObjectCount]; // the red of the colour-map key (green, blue 255)

// The bedroom: six hiding places, the goose behind one; prizes of these total bets.
constexpr int BedroomPlaceCount = 6;
extern const int32_t BedroomPrizes[BedroomPlaceCount - 1];
extern const char* const BedroomPlaceNames[BedroomPlaceCount];
extern const float BedroomPlacePoints[BedroomPlaceCount][2];
extern const int32_t BedroomPlaceKeys[BedroomPlaceCount];
constexpr int GooseRunMaxPoints = 4;
extern const int32_t GooseRunLengths[BedroomPlaceCount];
extern const float GooseRunPaths[BedroomPlaceCount][GooseRunMaxPoints][2];
constexpr float GooseRunSpeed = 0.45f;

// The kitchen: 20 boxes, ten foods and the golden egg (content 10).
constexpr int KitchenBoxCount = 20;
constexpr int FoodCount = 10;
constexpr int32_t GoldenEggContent = 10;
constexpr int BoxStyleCount = 6;
extern const int32_t FoodPrizes[FoodCount];
extern const char* const KitchenItemNames[FoodCount + 1];
extern const char* const KitchenOverlayNames[FoodCount];
extern const float BoxColumnsX[4];
extern const float BoxRowsY[5];
extern const float BoxHitLeft[4];
extern const float BoxHitTop[5];
constexpr float BoxHitWidth = 81.0f;
constexpr float BoxHitHeight = 92.0f;
constexpr uint32_t DoorFrameMs = 68;
// The chart: food k's prize in the 90 x 23 rectangle at (ChartTextX, ChartTextY + ChartRows[k]); its
// overlays (one a box found) at the three columns of its row.
constexpr float ChartTextX = 912.0f;
constexpr float ChartTextY = 331.5f;
constexpr float ChartTextWidth = 90.0f;
constexpr float ChartTextHeight = 23.0f;
extern const float ChartRows[FoodCount];
extern const float ChartOverlayColumns[3];
extern const float ChartOverlayRows[FoodCount];

// The golden-goose room: ten eggs, three picks.
constexpr int EggCount = 10;
constexpr int GoosePicks = 3;
constexpr int EggPrizeKinds = 9;
extern const int32_t EggPrizes[EggPrizeKinds];
extern const float EggRects[EggCount][2]; // top-left corners; each egg is 196 x 192
constexpr float EggWidth = 196.0f;
constexpr float EggHeight = 192.0f;

// Shuffles: 100 swaps of two positions.
constexpr int ShuffleSwaps = 100;

} // namespace VideoSlotCrostellTables
