#pragma once
// The tables of the Quilbray machine: symbols, pays, achievement numbers, the strips of both money
// worlds, the names of the symbols' images, movies and sounds, and the bonus game's soldiers.
#include <cstdint>

namespace VideoSlotQuilbrayTables {

constexpr int32_t GameId = 270;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 13;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolBonus = 0,
    SymbolCoiledSnake = 1,
    SymbolCoin = 2,
    SymbolGiantGem = 3,
    SymbolReel5Special = 4,
    SymbolScatter = 5,
    SymbolSnakeClose = 6,
    SymbolSnakeHead = 7,
    SymbolSoldier1 = 8,
    SymbolSoldier2 = 9,
    SymbolSoldier3 = 10,
    SymbolTemple = 11,
    SymbolWild = 12,
};

// The symbols' names: "Quilbray/Gfx/Symbols/" + name + ".png", the stone image
// "Quilbray/Gfx/Symbols/StoneSymbols/" + name + ".png" and the crumble movie name + "Crumble.bik".
extern const char* const SymbolNames[SymbolCount];
// The movies' texture names: "QUILBRAY_SYMBOL_" + name + "_Bink"; the crumble movies'
// "QUILBRAYStoneSymbolCrumbleBink" + name.
extern const char* const SymbolMovieNames[SymbolCount];
// Win sounds ("Quilbray" + name under the sound folder); null where the symbol has none.
extern const char* const SymbolWinSounds[SymbolCount];

// Credits per credit bet for 1..5 of a kind (the scatter's row: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// The achievement number of each symbol's four of a kind (five of a kind: + 8); -1 for none.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop], row 1 showing the stop: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// The bonus game: 15 soldiers, their pictures' points and the points their flashes and prizes show
// at (pixels of the 1024 x 768 screen).
constexpr int SoldierCount = 15;
constexpr int StartPicks = 5;
constexpr int KingMultiplier = 5;
constexpr int KingFirstTotalBets = 10; // the King as the first prize: 10 x the total bet
constexpr int AutoBonusTotalBets = 21; // the developer's auto-spin pays the bonus at once
constexpr int PicksPrize = 2;
extern const float SoldierImagePoints[SoldierCount][2];
extern const float SoldierFlashPoints[SoldierCount][2];
// The credit prizes in total bets, one drawn per credit soldier.
constexpr int CreditPrizeDrawCount = 12;
extern const int32_t CreditPrizeTotalBets[CreditPrizeDrawCount];

} // namespace VideoSlotQuilbrayTables
