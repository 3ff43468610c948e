/*
 * Holds the fixed content of the prize vault and its board game, with small functions that derive
 * a path, a rectangle or an amount from it. The functions keep no state: results follow from the
 * arguments and the constants. Row order carries meaning, since PrizeSlotRectPixels works from a
 * prize's position and SquareAmount counts the squares before the one asked for. Picture names
 * start at PrizeVault/, whereas the paths of sounds, movies and .ini fonts start with ../../, and
 * a movie's texture goes by its bare file name.
 */
#include "progress/PrizeVaultTables.h"

#include <cstring>

namespace PrizeVaultTables {

namespace {

// Aliases for the three kinds that recur in the catalogue; the four unlock kinds appear once each
// and are written in full.
constexpr PrizeKind Item = PrizeKindItem;
constexpr PrizeKind Avatar = PrizeKindAvatarUpgrade;
constexpr PrizeKind Rolls = PrizeKindExtraRolls;

// The picture, name tag and sound of an item all take their folder from here, so one flag moves
// the three together. A picture given as a full path bypasses it.
std::string Folder(const PrizeCatalogueEntry& entry) {
    return entry.ulmarchFolder ? "Ulmarch" : "Shared10";
}

} // namespace

// Ten rows for each of the first three rooms and seven for the Tomb, 37 in all.
// PrizeSlotRectPixels tests for rows 30 and 36 by number, so inserting or removing a row shifts
// the prizes after it to other places on screen. Rows that are not items carry 0 as their first
// number.
const PrizeCatalogueEntry Catalogue[ExistingPrizeCount] = {
    // The Pyramids.
    {Item, 100, 5, false, "OldTombAirFreshener", "OldTombAirFreshener", "TombAirFreshener"},
    {Item, 200, 10, true, "FloodItems", "FloodItems", "VarnixFloodItems"},
    {Item, 350, 15, false, "VarnixWOW", "VarnixWOW", "Varnixwow"},
    {Rolls, 0, 20, false, "", "", ""},
    {Item, 500, 30, false, "BoxOPrizes", "BoxOPrizes", "CerealBox"},
    {Item, 750, 40, true, "RoboticMassager", "RoboticMassager", "RoboticMassager"},
    {Avatar, 0, 50, false, "", "", ""},
    {Item, 1000, 60, false, "37SecEnergy", "37SecEnergy", "37SecondEnergy"},
    {Item, 1250, 70, true, "KomoNoCan", "KomoNoCan", "KomodoDragonRepellent"},
    {PrizeKindUnlockFirst, 0, 80, false, "", "", ""},
    // The Oasis.
    {Item, 2000, 90, false, "DVDForward", "DVD", "DVDDrabblemore"},
    {Item, 2250, 100, false, "EgyptianTaco", "EgyptianTaco", "EgyptianTacos"},
    {Item, 2750, 110, true, "InstantFacelift", "InstantFacelift", "InstantFacelift"},
    {Rolls, 0, 120, false, "", "", ""},
    {Item, 3250, 130, false, "PrizeVault/Shared10/Gfx/Prizes/CardTrick/Background.jpg", "CardTrick", "MagicTrick"},
    {Item, 4000, 140, false, "CloningMachine", "CloningMachine", "CloningMachine"},
    {Avatar, 0, 150, false, "", "", ""},
    {Item, 5000, 160, false, "SphinxNose", "SphinxNose", "SphinxPiece"},
    {Item, 6000, 170, false, "BubbleMachine", "BubbleMachine", "TubBuddy"},
    {PrizeKindUnlockSecond, 0, 180, false, "", "", ""},
    // The Ruins.
    {Item, 6500, 190, false, "DrabblemoreClock", "DrabblemoreClock", "DrabblemoreClock"},
    {Item, 7000, 200, false, "DVDMagnum", "DVD", "DVDMagnumBrellin"},
    {Item, 7500, 210, true, "VoiceChanger", "VoiceChanger", "VarnixVoiceChanger"},
    {Rolls, 0, 220, false, "", "", ""},
    {Item, 8000, 230, false, "HandGrenade", "HandGrenade", "HandGrenade"},
    {Item, 10000, 240, true, "EgyptShinGuards", "EgyptShinGuards", "EgyptShinGuards"},
    {Avatar, 0, 250, false, "", "", ""},
    {Item, 12000, 260, true, "CryogenicChamber", "CryogenicChamber", "CyrogenicChamber"},
    {Item, 13000, 270, true, "DVDHeadset", "DVDHeadset", "VideoGoggles"},
    {PrizeKindUnlockThird, 0, 280, false, "", "", ""},
    // The Tomb.
    {Item, 18000, 295, false, "MummyHelper", "MummyHelper", "YourOwnMummy"},
    {Item, 20000, 310, true, "SwissArmyBoots", "SwissArmyBoots", "SwissArmyBoots"},
    {Item, 28000, 325, false, "ZepDispenser", "ZepDispenser", "ZEPDispenser"},
    {Item, 35000, 340, false, "HeiroglyphTranslator", "HeiroglyphTranslator", "HieroglyphTranslator"},
    {Avatar, 0, 355, false, "", "", ""},
    {Item, 45000, 370, true, "VarnixKeyboard", "VarnixKeyboard", "VarnixKeyboard"},
    {PrizeKindFinalUnlock, 0, 385, false, "", "", ""},
};

std::string PrizeImageName(const PrizeCatalogueEntry& entry) {
    switch (entry.kind) {
    case PrizeKindItem:
        // A picture name with a slash is already a full path and is returned as it stands, as for
        // the card trick's .jpg. A bare name is expanded: RoboticMassager becomes
        // PrizeVault/Ulmarch/Gfx/Prizes/RoboticMassager.png.
        if (std::strchr(entry.image, '/')) return entry.image;
        return "PrizeVault/" + Folder(entry) + "/Gfx/Prizes/" + entry.image + ".png";
    case PrizeKindExtraRolls:
        return ExtraRollsImage;
    case PrizeKindAvatarUpgrade:
        return AvatarUpgradeImage;
    // The four unlock kinds share one picture; a kind added without its own case would get it too.
    default:
        return UnlockImage;
    }
}

std::string PrizeNameTagName(const PrizeCatalogueEntry& entry) {
    // Kinds other than items have no name tag, so callers must allow for an empty result.
    if (entry.kind != PrizeKindItem) return "";
    return "PrizeVault/" + Folder(entry) + "/Gfx/Prizes/NameTags/" + entry.nameTag + ".jpg";
}

std::string PrizeSoundPath(const PrizeCatalogueEntry& entry) {
    if (entry.kind != PrizeKindItem) return "";
    // RoboticMassager, for example, gives ../../PrizeVault/Ulmarch/Sounds/RoboticMassager.ogg.
    return "../../PrizeVault/" + Folder(entry) + "/Sounds/" + entry.sound + ".ogg";
}

VarnixRect PrizeSlotRectPixels(int prize) {
    constexpr float Width = 374.0f;
    constexpr float Height = 98.0f;
    // The final unlock sits alone, centred under the two columns: they span 138 to 886, whose
    // middle is 512, and 512 - 374 / 2 = 325. Its top is that of the fifth row, 60 + 4 * 98 = 452.
    if (prize == 36) return VarnixRect{325.0f, 452.0f, Width, Height};
    int slot = prize % SlotsPerRoom;
    // With ten slots to a room, prize 30 moves from slot 0 to 2 (top 158) and prize 35 from slot 5
    // to 7 (top 354), which ends right above prize 36.
    if (prize >= 30) slot += 2; // the Tomb's six items use the middle rows
    // Even slots form the left column and odd ones the right. The cells touch without gaps, as 138
    // + 374 = 512 and the row step equals the height. Slot 3 lies at left 512, top 60 + 98 = 158.
    const float left = slot % 2 == 0 ? 138.0f : 512.0f;
    const float top = 60.0f + 98.0f * static_cast<float>(slot / 2);
    return VarnixRect{left, top, Width, Height};
}

// The flags are ordered by machine number, not by the order in which the rooms offer the unlocks,
// so the second unlock maps to index 3 and the final one to index 1. Kinds that unlock nothing
// give -1, which must be tested before it is used as an index.
int UnlockFlagIndex(PrizeKind kind) {
    switch (kind) {
    case PrizeKindUnlockFirst:
        return 0; // 261
    case PrizeKindFinalUnlock:
        return 1; // 266
    case PrizeKindUnlockThird:
        return 2; // 281
    case PrizeKindUnlockSecond:
        return 3; // 282
    default:
        return -1;
    }
}

// The 36 squares in walking order, matching the positions 0..35 that the save record accepts. They
// run from the top down the right side to square 12, leftwards along the bottom to square 24 and
// up the left side. Changing a square's kind also shifts the amounts of later squares, because
// SquareAmount counts kinds along this table.
const SquareEntry Squares[SquareCount] = {
    {SquareTop, 509.5f, 72.5f},          {SquareDreamWorld, 535.5f, 101.5f}, {SquareVIPPoints, 564.5f, 138.5f},
    {SquareRealWorld, 594.5f, 179.5f},   {SquareDrawCard, 626.5f, 222.5f},   {SquareDreamWorld, 663.5f, 266.5f},
    {SquareVIPPoints, 698.5f, 312.5f},   {SquareRollAgain, 735.5f, 359.5f},  {SquareRealWorld, 774.5f, 408.5f},
    {SquareDrawCard, 810.5f, 458.5f},    {SquareDreamWorld, 850.5f, 506.5f}, {SquareVIPPoints, 883.5f, 553.5f},
    {SquareGoToTomb, 924.5f, 608.5f},    {SquareDreamWorld, 833.5f, 606.5f}, {SquareVIPPoints, 776.5f, 606.5f},
    {SquareDrawCard, 713.5f, 606.5f},    {SquareRealWorld, 642.5f, 606.5f},  {SquareDreamWorld, 570.5f, 606.5f},
    {SquareRollAgain, 501.5f, 606.5f},   {SquareVIPPoints, 433.5f, 606.5f},  {SquareRealWorld, 360.5f, 606.5f},
    {SquareDrawCard, 294.5f, 606.5f},    {SquareDreamWorld, 235.5f, 606.5f}, {SquareVIPPoints, 178.5f, 606.5f},
    {SquareAdvanceToTop, 83.5f, 613.5f}, {SquareDreamWorld, 135.5f, 554.5f}, {SquareVIPPoints, 176.5f, 504.5f},
    {SquareDrawCard, 215.5f, 456.5f},    {SquareRealWorld, 249.5f, 407.5f},  {SquareRollAgain, 285.5f, 359.5f},
    {SquareDreamWorld, 322.5f, 312.5f},  {SquareVIPPoints, 356.5f, 267.5f},  {SquareDrawCard, 391.5f, 223.5f},
    {SquareRealWorld, 420.5f, 180.5f},   {SquareDreamWorld, 449.5f, 139.5f}, {SquareVIPPoints, 480.5f, 103.5f},
};

int32_t SquareAmount(int square) {
    // The amounts of each paying kind in walking order; the same in every room.
    static constexpr int32_t DreamWorld[] = {100, 300, 600, 200, 200, 500, 100, 300, 400};
    // Six amounts for the six squares of this kind; the other two paying kinds have nine each. The
    // ordinal is not checked against the array length, so a paying square added to the board needs
    // an amount added here too.
    static constexpr int32_t RealWorld[] = {100, 300, 600, 200, 200, 500};
    static constexpr int32_t VIPPoints[] = {100, 300, 600, 200, 200, 500, 100, 300, 400};
    if (square < 0 || square >= SquareCount) return 0;
    const BoardSquareKind kind = Squares[square].kind;
    int ordinal = 0;
    // Counts the earlier squares of the same kind to find this one's place in its array. For
    // square 16, a SquareRealWorld, squares 3 and 8 come before it, so the ordinal is 2 and the
    // amount 600.
    for (int i = 0; i < square; ++i)
        ordinal += Squares[i].kind == kind;
    switch (kind) {
    case SquareDreamWorld:
        return DreamWorld[ordinal];
    case SquareRealWorld:
        return RealWorld[ordinal];
    case SquareVIPPoints:
        return VIPPoints[ordinal];
    default:
        return 0;
    }
}

namespace {
// One array can serve several fonts: both AchievementScore pictures use this one and the three
// square fonts share the next, so a changed width affects all of them.
constexpr int ImageDigitWidthsPrizeCost[10] = {41, 31, 43, 42, 43, 41, 42, 42, 42, 41};
constexpr int ImageDigitWidthsSquare[10] = {16, 10, 15, 15, 18, 15, 16, 15, 16, 15};
constexpr int ImageDigitWidthsDice[10] = {30, 16, 28, 29, 35, 29, 29, 28, 31, 29};
constexpr int ImageDigitWidthsCard[10] = {80, 35, 71, 75, 91, 76, 76, 70, 80, 77};
} // namespace

// A font given as a picture brings its ten digit widths along; one given as an .ini file has a
// null width pointer, which must be checked before it is read.
const FontEntry Fonts[FontCount] = {
    {"PrizeVault/Shared10/Gfx/Fonts/AchievementScore_VIPFont.png", ImageDigitWidthsPrizeCost},
    {"PrizeVault/Shared10/Gfx/Fonts/AchievementScore_VIPFontDesat.png", ImageDigitWidthsPrizeCost},
    {"PrizeVault/Shared10/Gfx/Fonts/BoardGameDWSquareAmtFont.png", ImageDigitWidthsSquare},
    {"PrizeVault/Shared10/Gfx/Fonts/BoardGameRWSquareAmtFont.png", ImageDigitWidthsSquare},
    {"PrizeVault/Shared10/Gfx/Fonts/BoardGameVIPSquareAmtFont.png", ImageDigitWidthsSquare},
    {"../../PrizeVault/Shared10/Gfx/Fonts/BottomMeterFont.ini", nullptr},
    {"PrizeVault/Shared10/Gfx/Fonts/DieRollsFont.png", ImageDigitWidthsDice},
    {"PrizeVault/Shared10/Gfx/Fonts/PVMiniGameCardFont.png", ImageDigitWidthsCard},
    {"../../PrizeVault/Shared10/Gfx/Fonts/VIPPointsSmallFont.ini", nullptr},
    {"../../Gfx/Fonts/Arial12x12.ini", nullptr},
};

const char* const RoomMovies[LocationCount] = {
    "../../PrizeVault/Shared10/Gfx/PyramidsBGMovie.bik", "../../PrizeVault/Shared10/Gfx/OasisBGMovie.bik",
    "../../PrizeVault/Shared10/Gfx/RuinsBGMovie.bik", "../../PrizeVault/Shared10/Gfx/TombBGMovie.bik"};
// Same room order as RoomMovies, and each name is the file name at the end of the path there; the
// two lists must be changed together.
const char* const RoomMovieTextures[LocationCount] = {"PyramidsBGMovie.bik", "OasisBGMovie.bik", "RuinsBGMovie.bik",
                                                      "TombBGMovie.bik"};

// The face goes into the name unchecked, so 3 gives Die3.bik and a number without a movie gives a
// path to no file. DieMovieTexture must build the same file name.
std::string DieMoviePath(int face) {
    return "../../PrizeVault/Shared10/Gfx/MiniGame/Die" + std::to_string(face) + ".bik";
}

std::string DieMovieTexture(int face) {
    return "Die" + std::to_string(face) + ".bik";
}

// Indexed by card kind: places 4 to 6 are the 2x, 3x and 5x cards, in line with
// PrizeVaultSaveRecord::CardValue, and place 7 is the leave-tomb card. Reordering the list would
// show the wrong picture for cards already saved.
const char* const CardImages[CardKindCount] = {
    "PrizeVault/Shared10/Gfx/MiniGame/Cards/AdvanceToStart.png",
    "PrizeVault/Shared10/Gfx/MiniGame/Cards/Advance_Spaces.png",
    "PrizeVault/Shared10/Gfx/MiniGame/Cards/GoBack_Spaces.png",
    "PrizeVault/Shared10/Gfx/MiniGame/Cards/GoToTheTomb.png",
    "PrizeVault/Shared10/Gfx/MiniGame/Cards/2xEarningsNextRoll.png",
    "PrizeVault/Shared10/Gfx/MiniGame/Cards/3xEarningsNextRoll.png",
    "PrizeVault/Shared10/Gfx/MiniGame/Cards/5xEarningsNextRoll.png",
    "PrizeVault/Shared10/Gfx/MiniGame/Cards/GetOutOfTombFree.png",
};

const char* const DimMaps[MapLocationCount] = {"PrizeVault/Shared10/Gfx/MiniGame/MapPieces/OasisDim.png",
                                               "PrizeVault/Shared10/Gfx/MiniGame/MapPieces/RuinsDim.png",
                                               "PrizeVault/Shared10/Gfx/MiniGame/MapPieces/TombDim.png"};

// Location 0 is the Oasis, since the Pyramids have no map; this is one less than the room's place
// in RoomMovies. Location 1 with piece 3 gives RuinsPiece3.png. A location out of range gives an
// empty name, while the piece number is used unchecked.
std::string MapPieceImage(int location, int piece) {
    static constexpr const char* Rooms[MapLocationCount] = {"Oasis", "Ruins", "Tomb"};
    if (location < 0 || location >= MapLocationCount) return "";
    return std::string("PrizeVault/Shared10/Gfx/MiniGame/MapPieces/") + Rooms[location] + "Piece" +
           std::to_string(piece) + ".png";
}

// Each page pairs a picture with its own position; the first lies at the middle of the 1024 x 768
// basis.
const PagePicture MiniGamePages[MiniGamePageCount] = {
    {"PrizeVault/Ulmarch/Gfx/Popups/SlotsPVMiniGameWelcomePopup.png", {512.0f, 384.0f}},
    {"PrizeVault/Shared10/Gfx/MiniGame/Popups/DieRollsPopup.png", {725.0f, 308.5f}},
    {"PrizeVault/Shared10/Gfx/MiniGame/Popups/DrawPilePopup.png", {303.0f, 391.5f}},
    {"PrizeVault/Shared10/Gfx/MiniGame/Popups/MapCollectPopup.png", {670.5f, 217.5f}},
};

const PagePicture VaultPages[VaultPageCount] = {
    {"PrizeVault/Ulmarch/Gfx/Popups/SlotsPVWelcomePopup.png", {511.0f, 302.5f}},
    {"PrizeVault/Shared10/Gfx/Popups/AchievementScorePopup.png", {708.5f, 548.5f}},
    {"PrizeVault/Shared10/Gfx/Popups/UnlockingPrizesPopup.png", {354.5f, 258.5f}},
    {"PrizeVault/Shared10/Gfx/Popups/VIPPointsPopup.png", {678.5f, 617.5f}},
    {"PrizeVault/Shared10/Gfx/Popups/OpeningNewLocationsPopup.png", {827.0f, 238.5f}},
    {"PrizeVault/Shared10/Gfx/Popups/EnjoyPrizeVaultPopup.png", {511.0f, 302.5f}},
};

// Six pictures against the seven kinds in the catalogue: ordinary items have none here.
const char* const PrizeKindPopups[6] = {
    "PrizeVault/Shared10/Gfx/Popups/AvatarUpgradePopup.png",
    "PrizeVault/Shared10/Gfx/Popups/DiceRollsUnlockedPopup.png",
    "PrizeVault/Ulmarch/Gfx/Popups/OskarindUnlockedPopup.png",
    "PrizeVault/Ulmarch/Gfx/Popups/PlimsoverUnlockedPopup.png",
    "PrizeVault/Ulmarch/Gfx/Popups/OrvennesUnlockedPopup.png",
    "PrizeVault/Shared10/Gfx/Popups/UnlockedFinalSlotPopup.png",
};

// Music and ambience follow the room order of RoomMovies, so one room index fits all of these
// lists.
const char* const RoomMusic[LocationCount] = {
    "../../PrizeVault/Shared10/Sounds/PyramidsMusic.ogg", "../../PrizeVault/Shared10/Sounds/OasisMusic.ogg",
    "../../PrizeVault/Shared10/Sounds/RuinsMusic.ogg", "../../PrizeVault/Shared10/Sounds/TombMusic.ogg"};
const char* const RoomAmbience[LocationCount] = {
    "../../PrizeVault/Shared10/Sounds/PyramidsAmb.ogg", "../../PrizeVault/Shared10/Sounds/OasisAmb.ogg",
    "../../PrizeVault/Shared10/Sounds/RuinsAmb.ogg", "../../PrizeVault/Shared10/Sounds/TombAmb.ogg"};

} // namespace PrizeVaultTables
