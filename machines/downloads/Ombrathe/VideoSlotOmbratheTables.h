#pragma once
// The tables of VideoSlotOmbrathe: thirteen symbols (the bonus letters BO, NU and S 0..2, the
// scatter 11, the wild 12), the pay table, the main strips of both money worlds and the free-spin
// strips (64 stops each), the developer's forced stops and the scatter pick's prize tables.
#include <cstdint>

namespace VideoSlotOmbratheTables {

constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 13;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int VisibleRows = 3;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolLetterBo = 0,
    SymbolLetterNu = 1,
    SymbolLetterS = 2,
    SymbolCoach = 3,
    SymbolCoal = 4,
    SymbolCows = 5,
    SymbolEngine = 6,
    SymbolFirstClass = 7,
    SymbolMilk = 8,
    SymbolOil = 9,
    SymbolPine = 10,
    SymbolScatter = 11,
    SymbolWild = 12,
};

// Credits per credit bet on the line for 1..5 of a kind.
extern const int32_t PayTable[SymbolCount][5];
// No achievement of the machine's own: every entry is -1.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];
// One free-spin set for both worlds; it holds no bonus letters.
extern const int32_t FreeSpinStrips[ReelCount][StripLength];

// Developer outcomes 2..4: the stop shown in row 1 of reels 1..5 (-1: a random stop).
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[3][ReelCount];

// The scatter pick: each reel's prize tier is drawn from the table of the scatters in view
// (3, 4, or 5 and more); tier 0, 1 or 2 pays 1, 10 or 50 total bets.
constexpr int ScatterPickTiers = 3;
extern const int32_t ScatterPickThree[14];
extern const int32_t ScatterPickFour[9];
extern const int32_t ScatterPickFive[9];
extern const int32_t ScatterPickTotalBets[ScatterPickTiers];

// Each tier's reveal movie (under the symbol movie folder) and sound (under the sound folder).
extern const char* const ScatterPickMovies[ScatterPickTiers];
extern const char* const ScatterPickSounds[ScatterPickTiers];
constexpr uint32_t ScatterPromptBlinkMs = 650;

// The train bonus game's yard: twelve cars of 1..8 free spins, six engines of multiplier 1..5.
constexpr int YardCars = 12;
constexpr int YardEngines = 6;
constexpr int CarsTaken = 3;

// The train game's screen, in pixels of the 1024 x 768 screen: the yard's car rectangles (two rows of
// six), the engine rectangles (two rows of three), the train's three slots and the engine's place.
constexpr float CarLefts[6] = {61, 217, 373, 529, 685, 841};
constexpr float CarTops[2] = {163, 324};
constexpr float CarWidth = 122, CarHeight = 106;
constexpr float EngineLefts[3] = {281, 453, 623};
constexpr float EngineTops[2] = {158, 319};
constexpr float EngineWidth = 134, EngineHeight = 121;
constexpr float TrainSlotX[CarsTaken] = {176.5f, 406.5f, 636.5f};
constexpr float TrainSlotY = 642;
constexpr float EnginePlaceX = 875, EnginePlaceY = 630;
constexpr uint32_t TrainFadeMs = 500;
constexpr uint32_t ContinueFadeInMs = 750;
// Car colours 0..3 and engine types 0..2 by their image names.
extern const char* const CarColourNames[4];

// The free-spin counters: the font's eleven glyphs from '0' (the digits, then ':') and their widths;
// the spins left and the multiplier in rectangles (x, y, width, height) of the screen.
constexpr int FreeSpinFontGlyphs = 11;
extern const int FreeSpinFontWidths[FreeSpinFontGlyphs];
constexpr float SpinsLeftRect[4] = {258.0f / 1024.0f, 5.0f / 768.0f, 91.0f / 1024.0f, 44.0f / 768.0f};
constexpr float MultiplierRect[4] = {800.0f / 1024.0f, 5.0f / 768.0f, 91.0f / 1024.0f, 44.0f / 768.0f};
constexpr float PlateFadePerMs = 0.0005f;
constexpr const char* FontFolder = "../../Slots/Downloads/Downloads10/Ombrathe/Fonts/";

// Image names under the symbol folder, in the order of the symbol image table.
extern const char* const SymbolImages[SymbolCount];

constexpr const char* GfxFolder = "Downloads/Downloads10/Ombrathe/Gfx/";
constexpr const char* MovieFolder = "../../Slots/Downloads/Downloads10/Ombrathe/Gfx/";
constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads10/Ombrathe/Sounds/";

} // namespace VideoSlotOmbratheTables
