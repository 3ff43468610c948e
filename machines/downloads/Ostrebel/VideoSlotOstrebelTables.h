#pragma once
// The tables of the Ostrebel machine: symbols, pays, the two strip sets, the developer's forced
// stops, the record's layout, the house search's board, rooms, prizes and screen layout, and the
// weapon hunt's path.
#include <cstdint>

namespace VideoSlotOstrebelTables {

constexpr int32_t GameId = 213;
constexpr int StatsRecordSize = 30816;
constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 12;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;

enum Symbol : int32_t {
    SymbolBonus = 0, // three or more in view open the house search
    SymbolChalkOutline = 1,
    SymbolAmbrin = 2, // 2..7 the six suspects, suspect k is symbol k + 2
    SymbolGeneralTrovik = 3,
    SymbolInspectorMelch = 4,
    SymbolLadyBrisell = 5,
    SymbolMadameOrlaine = 6,
    SymbolMissTellavy = 7,
    SymbolPhone = 8,
    SymbolScatter = 9, // two pay the total bet; three or more open the weapon hunt
    SymbolStatue = 10,
    SymbolWild = 11, // also the jackpot symbol
};

// The art and sound name of each symbol ("Symbols/<name>.png", "Drellow<name>.ogg").
extern const char* const SymbolNames[SymbolCount];
// The movie identifier of each symbol (null: none).
extern const char* const SymbolMovieIds[SymbolCount];

extern const int32_t PayTable[SymbolCount][5];
extern const int32_t SymbolAchievements[SymbolCount];
// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// Developer outcomes 2..4: [outcome - 2][reel], the stop shown in row 1; -1 a random stop.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 3;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];

// --- the record (little-endian, no header) -----------------------------------------------------------
constexpr int SearchInProgressOffset = 112;
constexpr int RevealedOffset = 113;        // 1280 bytes, square (x, y) at 113 + 32 x + y
constexpr int SuspectClearedOffset = 1393; // 6 bytes
constexpr int PlayerCardOffset = 1400;     // int32
constexpr int CulpritOffset = 1404;        // int32
constexpr int PieceXOffset = 1408;
constexpr int PieceYOffset = 1412;
constexpr int StartXOffset = 1416;
constexpr int StartYOffset = 1420;
constexpr int ObjectSearchedOffset = 1424;  // 30 bytes
constexpr int ObjectHidesCardOffset = 1456; // 30 int32
constexpr int ObjectSuspectOffset = 1576;   // 30 int32
constexpr int FootprintsOffset = 1696;      // 2000 x {x, y, code}
constexpr int ContentsOffset = 25696;       // 1280 int32

// --- the board -------------------------------------------------------------------------------------
constexpr int BoardColumns = 40;
constexpr int BoardRows = 32;
constexpr int SquareCount = BoardColumns * BoardRows;
constexpr int SquarePixels = 64;
constexpr int SectionSquares = 8;
constexpr int SectionColumns = 5;
constexpr int SectionRows = 4;
constexpr int SectionCount = SectionColumns * SectionRows;
constexpr int SuspectCount = 6;
constexpr int NoSuspect = 6;
constexpr int WeaponCount = 6;
constexpr int RoomCount = 6;
constexpr int NoRoom = 6;
constexpr int ObjectsPerRoom = 5;
constexpr int ObjectCount = RoomCount * ObjectsPerRoom;
constexpr int MaxFootprints = 2000;
constexpr int HiddenCards = 4;
constexpr int ContentCredits = 7;

enum SquareType : int32_t { SquareFloor = 0, SquareBlocked = 1, SquareRoom = 2 };
enum Direction : int32_t {
    DirectionUp = 0,
    DirectionDown = 1,
    DirectionLeft = 2,
    DirectionRight = 3,
    DirectionNone = 4
};

extern const char* const SuspectNames[SuspectCount];
extern const char* const WeaponNames[WeaponCount];      // art "ScatterBonus/Weapons/<name>.png"
extern const char* const WeaponSoundNames[WeaponCount]; // "Scatter/Drellow<name>.ogg"
extern const char* const RoomNames[RoomCount];
// The step out of a room whose objects are all searched: {dx, dy}.
extern const int32_t RoomExitSteps[RoomCount][2];
extern const char* const RoomDoorArt[RoomCount];
// The room of a blue square by its section {column, row}.
extern const int32_t RoomSections[RoomCount][2];
extern const char* const ObjectArtNames[ObjectCount];   // art index -> "room/name"
extern const int32_t ObjectArt[ObjectCount];            // object -> art index
extern const char* const SearchSoundWords[ObjectCount]; // art index -> "Bonus/DrellowSearch<word>.ogg"
extern const char* const FootprintArt[8];

// Prizes, times the total bet.
extern const int32_t ObjectPrizeBets[8];
extern const int32_t CreditsPrizeBets[8];
extern const int32_t WeaponPrizeBets[WeaponCount]; // by the count of weapons found, 1..6
constexpr int32_t SolvedPrizeBets = 50;
constexpr int32_t NothingFoundBets = 2;

// --- the house search screen (normalised; rectangles x, y, width, height) -----------------------------
extern const float PopupButtonRect[4];
extern const float MapViewportRect[4];
extern const float RollButtonRect[4];
extern const float DirectionRects[4][4];
extern const float PickBoxRects[3][4];
extern const float TextRectA[4];
extern const float TextRectB[4];
extern const float ObjectRects[RoomCount][ObjectsPerRoom][4];
extern const float PopupPoint[2];
extern const float WeaponPopupPoint[2];
extern const float WeaponPopupArtPoint[2];
extern const float BoardCentre[2];
extern const float PlayerCardPoint[2];
extern const float NumbersPoint[2];
extern const float PicksOverlayPoint[2];
extern const float NavPadPoint[2];
extern const float RoomTagPoint[2];
extern const float PickBoxFramePoint[2];
extern const float ArrestedPoint[2];
extern const float CardSpotPoint[2];
extern const float MinimapCentre[2];
extern const float StrikeOutX;
extern const float StrikeOutY[SuspectCount];
extern const float DoorMarkerPoints[RoomCount][2];
extern const int BonusFontWidths[11];

// Timings (ms).
constexpr uint32_t StepMs = 250;
constexpr uint32_t StepSettleMs = 250;
constexpr uint32_t DiceSettleMs = 500;
constexpr uint32_t BoxSettleMs = 500;
constexpr uint32_t BoxesShownMs = 1500;
constexpr uint32_t PrizeShownMs = 1000;
constexpr uint32_t MusicFadeMs = 1000;

// --- the weapon hunt ---------------------------------------------------------------------------------
constexpr int HuntPathLength = 15;
extern const int32_t HuntPath[HuntPathLength][2]; // {reel, row}, rows 1..3 from the top
constexpr float GlassOffsetX = 0.0732f;
constexpr float GlassOffsetY = 0.1055f;
constexpr float GlassSpeed = 0.75f;
constexpr float GlassStartY = 1.203125f;
constexpr float GlassEndY = -0.203125f;
constexpr uint32_t RevealMs = 500;
constexpr uint32_t HuntLeaveMs = 500;

} // namespace VideoSlotOstrebelTables
