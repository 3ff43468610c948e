/*
 * Holds the constant data of a five-reel slot machine and its two bonus games, with no logic of
 * its own. The tables are parallel arrays joined by shared numbers: a strip stop yields a symbol
 * number, which indexes names, movies and pays, while an object number goes through ObjectArt to
 * an art index that picks both picture and search sound. Reordering one table therefore means
 * reordering its partners. The header must come first: its extern declarations give these const
 * arrays external linkage, which namespace-scope constants otherwise lack. An initialiser with too
 * few entries still compiles, leaving zeros or null pointers at the end.
 */
#include "machines/downloads/Ostrebel/VideoSlotOstrebelTables.h"

namespace VideoSlotOstrebelTables {

// The order follows the Symbol enum, because the strips and the pay table refer to symbols by
// number. Entry 2 gives "Symbols/Ambrin.png" and "DrellowAmbrin.ogg", so changing a string here
// also changes which files are looked for.
const char* const SymbolNames[SymbolCount] = {"Bonus",          "ChalkOutline", "Ambrin",        "GeneralTrovik",
                                              "InspectorMelch", "LadyBrisell",  "MadameOrlaine", "MissTellavy",
                                              "Phone",          "Scatter",      "Statue",        "Wild"};

// ChalkOutline (1) and Phone (8) have no movie. Their null entries keep the later symbols at their
// own numbers, and a reader has to test for null before using the string.
const char* const SymbolMovieIds[SymbolCount] = {"Zelk_SYMBOL_BONUS_Bink",
                                                 nullptr,
                                                 "Zelk_SYMBOL_AMBRIN_Bink",
                                                 "Zelk_SYMBOL_GENERAL_TROVIK_Bink",
                                                 "Zelk_SYMBOL_INSPECTOR_MELCH_Bink",
                                                 "Zelk_SYMBOL_LADY_BRISELL_Bink",
                                                 "Zelk_SYMBOL_MADAME_ORLAINE_Bink",
                                                 "Zelk_SYMBOL_MISS_TELLAVY_Bink",
                                                 nullptr,
                                                 "Zelk_SYMBOL_SCATTER_Bink",
                                                 "Zelk_SYMBOL_STATUE_Bink",
                                                 "Zelk_SYMBOL_WILD_Bink"};

// The column is the number of matching symbols less one: three GeneralTrovik read column 2 and
// give 20, five Wilds read column 4 and give 10000. Column 0 is zero throughout, so a single
// symbol pays nothing. The Bonus row is empty and the Scatter row stops at two because three or
// more of either open a bonus game instead.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 0, 0, 0},           // Bonus
    {0, 0, 10, 50, 100},       // ChalkOutline
    {0, 0, 15, 75, 200},       // Ambrin
    {0, 2, 20, 100, 250},      // GeneralTrovik
    {0, 5, 50, 250, 500},      // InspectorMelch
    {0, 5, 25, 200, 400},      // LadyBrisell
    {0, 2, 15, 100, 250},      // MadameOrlaine
    {0, 0, 15, 75, 150},       // MissTellavy
    {0, 0, 10, 50, 100},       // Phone
    {0, 1, 0, 0, 0},           // Scatter (two: times the total bet)
    {0, 0, 15, 50, 150},       // Statue
    {0, 10, 100, 1000, 10000}, // Wild
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// The Dream World set has six more Wilds (reel 1 stops 22, 46; reel 2 stops 26, 37; reel 4 stops 28,
// 50) and a Scatter for a LadyBrisell at reel 3 stop 15; reel 5 is the same in both.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {
        {6, 3,  7, 0,  2, 7, 8, 10, 7, 5,  6, 0, 1, 2, 7, 11, 8, 9,  6, 8, 4, 5,  10, 6, 8, 3, 10, 8, 1, 10, 8, 1,
         8, 11, 1, 10, 8, 7, 9, 7,  3, 10, 2, 1, 0, 7, 1, 6,  2, 10, 2, 1, 2, 10, 9,  1, 2, 4, 6,  5, 9, 4,  3, 1},
        {6, 3,  7, 0,  2, 7, 8, 10, 7, 5,  6, 7, 1, 2, 7, 11, 8, 9,  6, 8, 4, 5,  10, 6, 8, 3, 10, 8, 4, 10, 8, 1,
         8, 11, 1, 10, 8, 7, 5, 7,  3, 10, 2, 1, 0, 7, 1, 6,  2, 10, 2, 1, 2, 10, 9,  1, 2, 4, 6,  5, 9, 4,  3, 1},
        {6, 3,  7, 0,  2, 7, 8, 10, 7, 5,  6, 11, 1, 2, 7, 5, 8, 4,  6, 8, 4, 5,  10, 6, 8, 3, 10, 8, 3, 5, 8, 1,
         8, 11, 1, 10, 8, 7, 3, 7,  3, 10, 2, 1,  0, 7, 1, 6, 2, 10, 2, 1, 2, 10, 9,  1, 2, 4, 6,  5, 9, 4, 3, 1},
        {6, 3,  7, 0,  2, 7, 8, 10, 7, 5,  6, 0, 3, 2, 7, 4, 8, 9,  6, 8, 4, 5,  10, 6, 8, 3, 5, 8, 1, 10, 8, 1,
         3, 11, 1, 10, 8, 7, 5, 7,  3, 10, 2, 1, 0, 7, 1, 6, 2, 10, 2, 1, 2, 10, 9,  1, 2, 4, 6, 5, 9, 4,  3, 1},
        {6, 3,  7, 0,  2, 7, 8, 10, 7, 5,  6, 0, 3, 2, 5, 4, 8, 11, 6, 8, 4, 5,  10, 6, 8, 3, 5, 8, 4, 10, 8, 1,
         3, 11, 1, 10, 8, 7, 5, 7,  3, 10, 2, 1, 0, 7, 1, 6, 4, 10, 2, 1, 2, 10, 9,  1, 2, 4, 6, 5, 9, 4,  3, 1},
    },
    {
        {6, 3,  7, 0,  2, 7, 8, 10, 7, 5,  6, 0, 1, 2, 7,  11, 8, 9,  6, 8, 4, 5,  11, 6, 8, 3, 10, 8, 1, 10, 8, 1,
         8, 11, 1, 10, 8, 7, 9, 7,  3, 10, 2, 1, 0, 7, 11, 6,  2, 10, 2, 1, 2, 10, 9,  1, 2, 4, 6,  5, 9, 4,  3, 1},
        {6, 3,  7, 0,  2, 7,  8, 10, 7, 5,  6, 7, 1, 2, 7, 11, 8, 9,  6, 8, 4, 5,  10, 6, 8, 3, 11, 8, 4, 10, 8, 1,
         8, 11, 1, 10, 8, 11, 5, 7,  3, 10, 2, 1, 0, 7, 1, 6,  2, 10, 2, 1, 2, 10, 9,  1, 2, 4, 6,  5, 9, 4,  3, 1},
        {6, 3,  7, 0,  2, 7, 8, 10, 7, 5,  6, 11, 1, 2, 7, 9, 8, 4,  6, 8, 4, 5,  10, 6, 8, 3, 10, 8, 3, 5, 8, 1,
         8, 11, 1, 10, 8, 7, 3, 7,  3, 10, 2, 1,  0, 7, 1, 6, 2, 10, 2, 1, 2, 10, 9,  1, 2, 4, 6,  5, 9, 4, 3, 1},
        {6, 3,  7, 0,  2, 7, 8, 10, 7, 5,  6, 0, 3, 2, 7, 4, 8, 9,  6,  8, 4, 5,  10, 6, 8, 3, 5, 8, 11, 10, 8, 1,
         3, 11, 1, 10, 8, 7, 5, 7,  3, 10, 2, 1, 0, 7, 1, 6, 2, 10, 11, 1, 2, 10, 9,  1, 2, 4, 6, 5, 9,  4,  3, 1},
        {6, 3,  7, 0,  2, 7, 8, 10, 7, 5,  6, 0, 3, 2, 5, 4, 8, 11, 6, 8, 4, 5,  10, 6, 8, 3, 5, 8, 4, 10, 8, 1,
         3, 11, 1, 10, 8, 7, 5, 7,  3, 10, 2, 1, 0, 7, 1, 6, 4, 10, 2, 1, 2, 10, 9,  1, 2, 4, 6, 5, 9, 4,  3, 1},
    },
};

// The row is the outcome less ForcedOutcomeFirst, so outcome 3 reads row 1. Stop 0 is a real stop;
// only -1 asks for a random one, and it must be replaced before it is used to index a strip. The
// fixed stops lie in 0 to 4, where both strip sets hold the same symbols, so an outcome lands
// alike in either world. In outcome 2, stop 3 on reels 1 to 3 is symbol 0, the Bonus.
const int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {
    {3, 3, 3, 4, 0},  // outcome 2: three Bonus symbols across reels 1 to 3
    {4, 2, 4, -1, 4}, // outcome 3
    {3, 0, 3, 0, -1}, // outcome 4
};

// Entry k must equal SymbolNames[k + 2]; suspect 3, for example, is symbol 5, LadyBrisell.
// NoSuspect (6) is one past the end and must not be used as an index.
const char* const SuspectNames[SuspectCount] = {"Ambrin",      "GeneralTrovik", "InspectorMelch",
                                                "LadyBrisell", "MadameOrlaine", "MissTellavy"};
const char* const WeaponNames[WeaponCount] = {"BaseballBat", "ButchersKnife", "Darringer",
                                              "FryingPan",   "Hammer",        "RatPoison"};
// Runs in step with WeaponNames, but the sound files use other words for two weapons: weapon 1
// shows ButchersKnife and plays "Scatter/DrellowKnife.ogg", and weapon 2 shows Darringer and plays
// Pistol.
const char* const WeaponSoundNames[WeaponCount] = {"BaseballBat", "Knife",  "Pistol",
                                                   "FryingPan",   "Hammer", "RatPoison"};
// This order sets the room number used by the exit steps, door art, sections, object rectangles
// and door markers. NoRoom (6) has no entry in any of them.
const char* const RoomNames[RoomCount] = {"DiningRoom",    "GuestBedroom", "Kitchen",
                                          "MasterBedroom", "SittingRoom",  "SunRoom"};
// Each pair moves one square along a single axis, so leaving the Kitchen (room 2) changes x by -1
// and keeps y.
const int32_t RoomExitSteps[RoomCount][2] = {{0, -1}, {0, 1}, {-1, 0}, {-1, 0}, {0, -1}, {0, 1}};
const char* const RoomDoorArt[RoomCount] = {"1UnitDoor.png", "1UnitDoor.png", "1UnitDoor.png",
                                            "1UnitDoor.png", "1UnitDoor.png", "2UnitDoor.png"};
// A section is 8 by 8 squares, so dividing a square's x and y by 8 gives the pair to look for.
// Square (34, 10) gives {4, 1}, the Kitchen. The six pairs are distinct, so a section matches at
// most one room.
const int32_t RoomSections[RoomCount][2] = {{2, 2}, {1, 1}, {4, 1}, {3, 3}, {1, 2}, {2, 1}};

// Listed by art index, five to a room. The SunRoom block (20 to 24) comes before the SittingRoom
// block (25 to 29), the reverse of the room order, so an object number can't be used here
// directly.
const char* const ObjectArtNames[ObjectCount] = {"DiningRoom/ChampagneStand",
                                                 "DiningRoom/Chest",
                                                 "DiningRoom/ChinaCabinet",
                                                 "DiningRoom/DiningRoomTable",
                                                 "DiningRoom/LiquorCabinet",
                                                 "GuestBedroom/Cabinet",
                                                 "GuestBedroom/Bed",
                                                 "GuestBedroom/Drawer",
                                                 "GuestBedroom/EndTableNorth",
                                                 "GuestBedroom/EndTableSouth",
                                                 "Kitchen/DeepFreeze",
                                                 "Kitchen/Fridge",
                                                 "Kitchen/KitchenDrawer",
                                                 "Kitchen/Oven",
                                                 "Kitchen/SinkCabinet",
                                                 "MasterBedroom/Bed",
                                                 "MasterBedroom/Cabinet",
                                                 "MasterBedroom/Chair",
                                                 "MasterBedroom/EndTableLeft",
                                                 "MasterBedroom/EndTableRight",
                                                 "SunRoom/Bar",
                                                 "SunRoom/BookShelf",
                                                 "SunRoom/CouchLeft",
                                                 "SunRoom/CouchRight",
                                                 "SunRoom/RoundStand",
                                                 "SittingRoom/Chest",
                                                 "SittingRoom/Chair",
                                                 "SittingRoom/Couch",
                                                 "SittingRoom/EndTableSouth",
                                                 "SittingRoom/EndTableNorth"};

// Objects are numbered room * 5 + slot, and this table turns that number into an art index. Object
// 20 is slot 0 of room 4 and maps to 25, "SittingRoom/Chest". Each art index appears exactly once,
// so no two objects share a picture, and an edit should keep it that way.
const int32_t ObjectArt[ObjectCount] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13, 12, 14,
                                        15, 16, 17, 18, 19, 25, 26, 27, 29, 28, 20, 21, 22, 23, 24};

// Indexed by art index, not by object number, so go through ObjectArt first. Object 20 becomes 25
// and plays "Cabinet"; reading entry 20 directly would give the bar's "ChampagneStand". Several
// pieces of furniture share a word.
const char* const SearchSoundWords[ObjectCount] = {
    "ChampagneStand", "Cabinet",  "Cabinet", "Chair", "Cabinet", "Cabinet", "Bed",     "Drawer", "Drawer", "Drawer",
    "Freezer",        "Fridge",   "Drawer",  "Oven",  "Cabinet", "Bed",     "Cabinet", "Chair",  "Drawer", "Drawer",
    "ChampagneStand", "Bookcase", "Couch",   "Couch", "Drawer",  "Cabinet", "Chair",   "Couch",  "Drawer", "Drawer"};

// Entries 0 to 3 follow the Direction enum, and the diagonals come after them. DirectionNone is 4,
// which would pick the NE picture, so it must be ruled out before a direction is used as an index
// here.
const char* const FootprintArt[8] = {"FootPrintsUp.png",    "FootPrintsDown.png", "FootPrintsLeft.png",
                                     "FootPrintsRight.png", "FootPrintsNE.png",   "FootPrintsSE.png",
                                     "FootPrintsSW.png",    "FootPrintsNW.png"};

// Multiples of the total bet: with a total bet of 25, the last entry is worth 150. The 3 and the 4
// are listed twice, so an even pick among the eight entries would average 3.5 bets.
const int32_t ObjectPrizeBets[8] = {1, 2, 3, 3, 4, 4, 5, 6};
const int32_t CreditsPrizeBets[8] = {1, 1, 2, 2, 3, 3, 4, 5};
// The index is the number of weapons found less one, so four weapons read entry 3 and pay 10 times
// the total bet. A count of zero has no entry and must not reach this table.
const int32_t WeaponPrizeBets[WeaponCount] = {5, 6, 8, 10, 15, 20};

const float PopupButtonRect[4] = {0.167f, 0.7396f, 0.4121f, 0.1068f};
// Its middle, 0.0791 + 0.5918 / 2 by 0.1003 + 0.8008 / 2, is about (0.375, 0.5), which is
// BoardCentre. Move the two together or the board and its window drift apart.
const float MapViewportRect[4] = {0.0791f, 0.1003f, 0.5918f, 0.8008f};
// Shares its centre with NavPadPoint and overlaps the four direction rectangles, so a press here
// can match both; the state of play has to decide which control is live.
const float RollButtonRect[4] = {0.5029f, 0.6966f, 0.1699f, 0.1745f};
// In Direction order: up, down, left, right. Up has the smaller y, so y grows downwards on this
// screen.
const float DirectionRects[4][4] = {{0.5586f, 0.6875f, 0.0615f, 0.0612f},
                                    {0.5586f, 0.819f, 0.0615f, 0.0625f},
                                    {0.5146f, 0.7435f, 0.0459f, 0.082f},
                                    {0.6162f, 0.7435f, 0.0459f, 0.082f}};
const float PickBoxRects[3][4] = {
    {0.127f, 0.4609f, 0.1641f, 0.0729f}, {0.292f, 0.4609f, 0.1641f, 0.0729f}, {0.458f, 0.4609f, 0.1641f, 0.0729f}};
const float TextRectA[4] = {0.792f, 0.9297f, 0.1709f, 0.0443f};
const float TextRectB[4] = {0.2793f, 0.6797f, 0.1953f, 0.0456f};

// Indexed by room, then by the slot within the room, matching object number room * 5 + slot rather
// than the art index. Some rectangles overlap, such as the DiningRoom's slots 1 and 3 between x
// 0.5146 and 0.5479, so the order in which they are tested decides which object a press there
// selects.
const float ObjectRects[RoomCount][ObjectsPerRoom][4] = {
    {{0.1211f, 0.3138f, 0.0957f, 0.0781f},
     {0.5146f, 0.4479f, 0.1211f, 0.2422f},
     {0.4482f, 0.1406f, 0.1699f, 0.1641f},
     {0.2002f, 0.4245f, 0.3477f, 0.3021f},
     {0.1045f, 0.681f, 0.1367f, 0.1745f}},
    {{0.4229f, 0.1302f, 0.1562f, 0.2214f},
     {0.1719f, 0.237f, 0.2344f, 0.2214f},
     {0.209f, 0.6758f, 0.1328f, 0.1849f},
     {0.1807f, 0.1745f, 0.084f, 0.1172f},
     {0.1807f, 0.4193f, 0.084f, 0.1172f}},
    {{0.1885f, 0.1523f, 0.1074f, 0.1172f},
     {0.1758f, 0.3542f, 0.1465f, 0.1302f},
     {0.4629f, 0.2969f, 0.1074f, 0.1276f},
     {0.4492f, 0.3815f, 0.1172f, 0.1042f},
     {0.374f, 0.151f, 0.0879f, 0.1667f}},
    {{0.3086f, 0.1432f, 0.166f, 0.3125f},
     {0.3848f, 0.6484f, 0.166f, 0.2083f},
     {0.209f, 0.6419f, 0.1562f, 0.2135f},
     {0.248f, 0.1523f, 0.0879f, 0.1198f},
     {0.4297f, 0.1562f, 0.0879f, 0.1198f}},
    {{0.1104f, 0.4036f, 0.1074f, 0.1927f},
     {0.1904f, 0.293f, 0.1602f, 0.2083f},
     {0.4648f, 0.3503f, 0.125f, 0.2995f},
     {0.4717f, 0.6094f, 0.0801f, 0.1016f},
     {0.4717f, 0.2917f, 0.0801f, 0.1016f}},
    {{0.5303f, 0.5951f, 0.1152f, 0.2083f},
     {0.1104f, 0.431f, 0.0781f, 0.1302f},
     {0.1318f, 0.2318f, 0.1602f, 0.2083f},
     {0.4609f, 0.2318f, 0.1602f, 0.2083f},
     {0.3535f, 0.2031f, 0.0508f, 0.0781f}},
};

const float PopupPoint[2] = {0.3745f, 0.498f};
const float WeaponPopupPoint[2] = {0.3745f, 0.5007f};
const float WeaponPopupArtPoint[2] = {0.3779f, 0.4681f};
const float BoardCentre[2] = {0.375f, 0.5f};
const float PlayerCardPoint[2] = {0.8765f, 0.194f};
const float NumbersPoint[2] = {0.875f, 0.4557f};
const float PicksOverlayPoint[2] = {0.8755f, 0.554f};
const float NavPadPoint[2] = {0.5879f, 0.7839f};
const float RoomTagPoint[2] = {0.377f, 0.9505f};
const float PickBoxFramePoint[2] = {0.373f, 0.487f};
const float ArrestedPoint[2] = {0.3701f, 0.4557f};
const float CardSpotPoint[2] = {0.3818f, 0.4648f};
const float MinimapCentre[2] = {0.166f, 0.2005f};
const float StrikeOutX = 0.875f;
// Indexed by suspect, but the lines on screen run in another order: from the top they are suspects
// 5, 0, 1, 4, 3 and 2. Sorting these values would strike out the wrong names.
const float StrikeOutY[SuspectCount] = {0.7109f, 0.7461f, 0.8542f, 0.8177f, 0.7812f, 0.6758f};
const float DoorMarkerPoints[RoomCount][2] = {{0.1562f, 0.224f}, {0.1211f, 0.1667f}, {0.2188f, 0.1823f},
                                              {0.2031f, 0.25f},  {0.1289f, 0.224f},  {0.166f, 0.1667f}};
const int BonusFontWidths[11] = {25, 22, 24, 22, 25, 22, 22, 21, 23, 24, 25};

// Winds through all fifteen cells once: up reel 0 from the bottom row, down reel 1, up reel 2, and
// so on, ending at the top of reel 4. Each step goes to a neighbouring cell, so the glass never
// jumps. The ends also suit GlassStartY, below the screen, and GlassEndY, above it.
const int32_t HuntPath[HuntPathLength][2] = {{0, 3}, {0, 2}, {0, 1}, {1, 1}, {1, 2}, {1, 3}, {2, 3}, {2, 2},
                                             {2, 1}, {3, 1}, {3, 2}, {3, 3}, {4, 3}, {4, 2}, {4, 1}};

} // namespace VideoSlotOstrebelTables
