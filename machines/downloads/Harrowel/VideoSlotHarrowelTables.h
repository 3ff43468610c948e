#pragma once
// The tables of VideoSlotHarrowel: fourteen symbols (0 the wild, 1/3/5 the three greens that look
// alike on the reels, 9 the scatter, 10..13 the four golfers of the bonus game), the pay table, the
// strips of each money world (64 stops), the developer's forced stops, the prizes of the three golf
// rounds and the fixed places and hit areas of the bonus screens (pixels of the 1024 x 768 screen).
#include <cstdint>

namespace VideoSlotHarrowelTables {

constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 14;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;
constexpr int PayChartPages = 4;

enum Symbol : int32_t {
    SymbolWild = 0, // also the jackpot symbol
    SymbolHoleInOne = 1,
    SymbolCart = 2,
    SymbolBirdie = 3,
    SymbolIrons = 4,
    SymbolPar = 5,
    SymbolDriver = 6,
    SymbolShoes = 7,
    SymbolGolfBall = 8,
    SymbolScatter = 9,
    SymbolJodd = 10, // the four golfers of the bonus game, 10..13
    SymbolMorvey = 11,
    SymbolDassel = 12,
    SymbolTobrin = 13,
};
constexpr int FirstGolfer = SymbolJodd;
constexpr int LastGolfer = SymbolTobrin;
constexpr bool IsGreen(int symbol) {
    return symbol == SymbolHoleInOne || symbol == SymbolBirdie || symbol == SymbolPar;
}
constexpr bool IsGolfer(int symbol) {
    return symbol >= FirstGolfer && symbol <= LastGolfer;
}

// Credits per credit bet on the line for 1..5 of a kind; the scatter's row is in total bets.
extern const int32_t PayTable[SymbolCount][5];
extern const int32_t SymbolAchievements[SymbolCount];
// The green pay per credit bet on the line for a green run of 3, 4 and 5.
constexpr int32_t GreenPays[3] = {5, 20, 50};

// [money world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// Every developer outcome stops each reel at 3, a golfer on every reel; outcomes 2, 3 and 4 also
// choose the round of that spin's bonus game.
constexpr int ForcedStop = 3;

// The rounds of the bonus game (its feature block is 88 + 24 x kind).
enum BonusKind : int32_t {
    BonusKindHarrowel = 0, // the long drive
    BonusKindHoleInOne = 1,
    BonusKindPuttForDough = 2,
    BonusKindNone = 3,
};
constexpr int RoundCount = 3;
enum BallOutcome : int32_t { BallCollect = 0, BallOnceMore = 1, BallDouble = 2 };
enum GreenRunKind : int32_t { GreenRunHoleInOne = 0, GreenRunBirdie = 1, GreenRunPar = 2, GreenRunMixed = 3 };

// A prize drawn as first + RandomUInt32() % span (span a power of two is drawn with a mask, which is
// the same value).
struct PrizeDraw {
    int32_t first;
    uint32_t span;
};
// By rank 0..3, in total bets.
extern const PrizeDraw LongDrivePrizes[4];
extern const PrizeDraw IronPuttPrizes[4];
extern const PrizeDraw ReplayPrizes[4];
constexpr int PrizeShuffleSwaps = 75;

// The bonus screens' places and hit areas (x, y, width, height), pixels.
extern const float GolferRects[4][4];
extern const float IronRects[4][4];
extern const float PuttRects[4][4];
extern const float BallRects[3][4];
extern const float PuttStarts[4][2];
extern const float PuttLabelCentres[4][2];
constexpr float CupX = 607.0f, CupY = 527.0f;
// The rings the putts of ranks 1..3 come to rest in, pixels from the cup (more than, at most).
extern const float PuttRings[4][2];
// The outcome label's path [ball][outcome][start x, start y, end x, end y].
extern const float OutcomeLabelPaths[3][3][4];
// The hovered or chosen choice's mouse-over picture centres.
extern const float GolferMouseOverCentres[4][2];
extern const float IronMouseOverCentres[4][2];
extern const float PuttMouseOverCentres[4][2];
extern const float PuttMovieCentres[4][2];

// Golfer file stems, golfer g = symbol 10 + g.
extern const char* const GolferNames[4];
extern const char* const SymbolImages[SymbolCount];
// The symbols' movies under "Gfx/Symbols/" (null: no animation).
extern const char* const SymbolMovies[SymbolCount];

// Digit fonts: 10 glyphs from '0'.
constexpr int FontGlyphs = 10;
extern const int FontWidths[FontGlyphs];

constexpr const char* GfxFolder = "Downloads/Downloads09/Harrowel/Gfx/";
constexpr const char* FileFolder = "../../Slots/Downloads/Downloads09/Harrowel/";
constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Harrowel/Sounds/";

} // namespace VideoSlotHarrowelTables
