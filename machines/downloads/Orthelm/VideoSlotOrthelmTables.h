#pragma once
// The tables of the Orthelm machine: symbols, pays, the two strip sets (Real World and Dream
// World), the developer's forced stops and the places and prizes of the bonus game's tiles and pots.
#include <cstdint>

namespace VideoSlotOrthelmTables {

constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 12;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
// The reel plate's movies (the aqueduct, the left and the right torch), drawn centred at these
// points (pixels of the 1024 x 768 basis).
constexpr float PlateMoviePoints[3][2] = {{512.0f, 519.0f}, {95.0f, 12.0f}, {929.0f, 12.0f}};

enum Symbol : int32_t {
    SymbolRa = 0,
    SymbolAnubis = 1,
    SymbolScarab = 2,
    SymbolAnkh = 3,
    SymbolGold = 4,
    SymbolTablet = 5,
    SymbolScroll = 6,
    SymbolStatue = 7,
    SymbolGlyph = 8,
    SymbolWild = 9,
    SymbolBonus = 10,       // three or more in view start the bonus game
    SymbolWildTrigger = 11, // reel 5 only: wild, and starts the wild-reel feature
};

// Symbol images under "RizuzivivIvarezo/Orthelm/Gfx/Symbols/" (the wild trigger shows the wild).
extern const char* const SymbolImages[SymbolCount];
// Symbol movies under "../../Slots/RizuzivivIvarezo/Orthelm/Gfx/Symbols/" (null: none); the file
// name is also the texture name.
extern const char* const SymbolMovies[SymbolCount];
// The win sound of each symbol (null: none).
extern const char* const SymbolWinSounds[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind.
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// The developer outcomes (key k gives outcome k + 1): [outcome - ForcedOutcomeFirst][reel], the
// strip index shown in row 1; -1 a random stop.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 5;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];

// The statue stage: 18 tiles in 3 rows of 6 (index = row x 6 + column); the key, 8 angry tiles and
// 9 credit tiles; tile values A[draw % 11] x the total bet.
constexpr int TileCount = 18;
constexpr int TileColumns = 6;
constexpr int AngryTileCount = 8;
constexpr int AngryStagesToFail = 3;
extern const float TileCentreX[TileColumns];
extern const float TileCentreY[3];
constexpr float TileSize = 80.0f;
extern const int32_t TileMultiples[11];

// The pot stage: 30 pots, 7 of them mummy pots; pot values B[draw % 9] x the total bet. Pot 29 never
// takes part in the shuffle.
constexpr int PotCount = 30;
constexpr int MummyPotCount = 7;
constexpr int ShuffledPots = 29;
extern const float PotCentres[PotCount][2];
constexpr float PotSize = 70.0f;
extern const int32_t PotMultiples[9];
// The mummy animation's counter: picking resumes at these, 71 wakes it.
constexpr int MummyLastFrame = 71;

// The twelve torch movies of the pot board (pixels on the 1024 x 768 basis).
extern const float TorchPlaces[12][2];

} // namespace VideoSlotOrthelmTables
