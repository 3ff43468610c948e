#pragma once
// The tables of the Yarrowin machine: symbols and their art, the pays, the strips of both money
// worlds, the developer's forced stops and the climb's mountain (its path and base camps).
#include <cstdint>

namespace VideoSlotYarrowinTables {

constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 12;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int MaxBetPerLine = 5;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolBackpack = 0,
    SymbolBonus = 1, // the climb's symbol; pays nothing
    SymbolBoots = 2,
    SymbolClip = 3,
    SymbolCrystals = 4,
    SymbolEagle = 5,
    SymbolGoat = 6,
    SymbolMap = 7,
    SymbolPickaxe = 8,
    SymbolGeode = 9, // the geode feature's symbol, reels 2, 3 and 4 only; pays nothing
    SymbolWild = 10, // also the jackpot symbol
    SymbolScatter = 11,
};

// Each symbol's name: its folder and image under "Gfx/Symbols/<name>/<name>.jpg".
extern const char* const SymbolNames[SymbolCount];
// Each symbol's movie file in its folder (nullptr: none) and the movie's texture name.
extern const char* const SymbolMovies[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the scatter: per credit of the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// The developer outcomes (key k gives outcome k + 1): [outcome - ForcedOutcomeFirst][reel], the
// strip index shown in row 1; -1 a random stop.
//   2: a Bonus symbol in row 1 of reels 1, 2 and 3 (the climb);
//   3: a Geode in row 1 of reels 2, 3 and 4 (the geode feature).
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 2;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];

// --- the climb --------------------------------------------------------------------------------------
constexpr int PathPoints = 100;
constexpr int CampCount = 10;
constexpr int BackpackCount = 5;
constexpr int PopupCount = 10;
constexpr int SummitPosition = PathPoints - 1;
// Base camp k stands at path position 10k + 9; camp 9 is the summit.
constexpr int CampPosition(int camp) {
    return camp * 10 + 9;
}
// The camp at a path position, -1 for a position between camps.
constexpr int CampAt(int position) {
    return position >= 0 && position < PathPoints && position % 10 == 9 ? position / 10 : -1;
}

struct PathPoint {
    float x;
    float y;
};
// The path's points 0, 9, 19 ... 99 as the picture marks them; the points between lie evenly on
// the straight line between their two neighbours here.
constexpr int PathMarkCount = 11;
extern const int32_t PathMarkPositions[PathMarkCount];
extern const PathPoint PathMarks[PathMarkCount];
// Point `position` (0..99) of the path.
PathPoint GetPathPoint(int position);

// Where each base camp's picture is centred.
extern const PathPoint CampCentres[CampCount];
// The pop-ups under "Gfx/Bonus/", by index.
extern const char* const PopupFiles[PopupCount];

// The climb's events between camps.
enum ClimbEvent : int32_t {
    EventNone = 0,
    EventAvalanche = 1,
    EventBlizzard = 2,
    EventPrize = 3,
    EventPrizeAdvance = 4,
    EventRockslide = 5,
};
// The pop-up of an event (an event outside 1..5: the intro).
constexpr int EventPopup(int32_t event) {
    switch (event) {
    case EventAvalanche:
        return 0;
    case EventBlizzard:
        return 2;
    case EventPrize:
        return 5;
    case EventPrizeAdvance:
        return 6;
    case EventRockslide:
        return 7;
    default:
        return 4;
    }
}
constexpr int PopupBaseCamp = 1;
constexpr int PopupEndGame = 3;
constexpr int PopupIntro = 4;
constexpr int PopupWinGame = 8;

// The credits sound (1..5) of a prize against the total bet: 5 from five total bets, 4 from four,
// 3 from three, 2 from two, else 1.
constexpr int CreditsSoundFor(int64_t prize, int64_t totalBet) {
    for (int n = 5; n >= 2; --n)
        if (prize >= n * totalBet) return n;
    return 1;
}

// --- the geode feature ------------------------------------------------------------------------------
constexpr int GeodeRows = 6; // cells reel x 6 + row; rows 1..3 in view
constexpr int GeodeCells = ReelCount * GeodeRows;
constexpr int GeodeSwaps = 100;
enum GeodeKind : int32_t { GeodeCollect = 0, GeodePrize = 1, GeodeNotPickable = 2 };
constexpr int GeodeCell(int reel, int row) {
    return reel * GeodeRows + row;
}

} // namespace VideoSlotYarrowinTables
