#pragma once
// The tables of the Brontavel machine: symbols, pays, the strips of both money worlds, the names of
// the symbols' images and movies, the layout of the statistics record and the bonus map's fixed
// numbers.
#include <cstdint>

namespace VideoSlotBrontavelTables {

constexpr int32_t GameId = 144;
constexpr int StatsRecordSize = 168;
constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 12;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolBinoculars = 0,
    SymbolBonus = 1,
    SymbolCanteen = 2,
    SymbolDiamond = 3,
    SymbolElephant = 4,
    SymbolGirl = 5,
    SymbolGuy = 6,
    SymbolMap = 7,
    SymbolScatter = 8,
    SymbolScorpion = 9,
    SymbolTemple = 10,
    SymbolWild = 11,
};

// "Gfx/Symbols/" + name + ".png" (and ".bik" for the symbols with a movie).
extern const char* const SymbolNames[SymbolCount];
// The movie's texture name ("BRONTAVEL_SYMBOL_" + name + "_Bink"), null for a symbol without one.
extern const char* const SymbolMovieNames[SymbolCount];
// The win sound of a symbol ("Brontavel" + name + ".ogg"), null where the symbol has none.
extern const char* const SymbolWinSounds[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the scatter's row: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No symbol awards an achievement.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop], row 1 showing the stop: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// --- the statistics record (168 bytes) ---------------------------------------------------------------
constexpr int BonusBlockOffset = 88;
constexpr int MapInProgressOffset = 112;
constexpr int RoomPointsOffset = 116;
constexpr int MapStepOffset = 120;
constexpr int RoomSequenceOffset = 124;
constexpr int SpareOffset = 140;
constexpr int DoorOpenedOffset = 152;
constexpr int DoorContentOffset = 158;
// The bytes that read as -1 when the file does not hold them: 120..151 and 158..167.
constexpr int MinusOneFirst = 120;
constexpr int MinusOneLength = 32;
constexpr int DoorContentLength = 10;

// --- the bonus map ---------------------------------------------------------------------------------------
constexpr int MapSteps = 4;
constexpr int DoorCount = 5;
constexpr int BridgeDoor = 3; // the fourth door always leads on to the bridge
constexpr int32_t NewMapRooms[MapSteps] = {1, 2, 3, 7};
constexpr int16_t NewMapDoorContents[DoorCount] = {1, 2, 4, 5, 3};

enum Room : int32_t {
    RoomNone = 0,
    RoomDoors = 1,
    RoomBridge = 2,
    RoomFourGems = 3,
    RoomKnight = 4,
    RoomTicTacToe = 5,
    RoomCollapse = 6,
    RoomFinal = 7,
};
enum DoorContent : int16_t {
    DoorKnight = 1,
    DoorDeadEnd = 2,
    DoorTicTacToe = 3,
    DoorCollapse = 4,
    DoorBridge = 5,
};

// Door rectangles of the door room (x, y, w, h; 800 x 600 units).
extern const float DoorRects[DoorCount][4];
// Pot rectangles of the dead end (x, y, w, h; 800 x 600 units).
constexpr int PotCount = 10;
constexpr int JewelCount = 24;
extern const float PotRects[PotCount][4];

// The bridge's rows: x and y of each row's top-left (800 x 600 units, before the scroll).
constexpr int BridgeRows = 10;
extern const int32_t BridgeRowPositions[BridgeRows][2];

// The four-gems wall: left x of each column, top y of each row from row 0 (the bottom).
constexpr int GemColumns = 8;
constexpr int GemRows = 6;
extern const int32_t GemColumnEdges[GemColumns];
extern const int32_t GemRowEdges[GemRows];

// The tic-tac-toe cells' top-left points (row-major) and which holder picture each uses.
extern const int32_t TicTacToeCells[9][2];
extern const int32_t TicTacToePictures[9];

// The collapse wall: 12 columns of 10 cells, centres in 1024 x 768 units.
constexpr int CollapseColumns = 12;
constexpr int CollapseRows = 10;
extern const int32_t CollapseColumnX[CollapseColumns];
extern const int32_t CollapseRowY[CollapseRows];

// The peg-solitaire board: hole (row, column) is the 57 x 62 rectangle at
// (FinalBoardX + 57 x column, FinalBoardY + 62 x row) in 800 x 600 units.
constexpr int FinalBoardX = 200;
constexpr int FinalBoardY = 83;
constexpr int FinalHoleWidth = 57;
constexpr int FinalHoleHeight = 62;

} // namespace VideoSlotBrontavelTables
