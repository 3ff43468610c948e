/*
 * Holds the machine's fixed data and answers two questions about the bonus screen's pictures: at
 * which loading stage one belongs and which file it comes from. The symbol arrays share one index,
 * the Symbol value, and the reel strips store those same values, so a number read from a strip
 * leads directly to its image, movie and pays. The picture functions rely in the same way on the
 * order of the Picture values, working with offsets inside consecutive runs. Nothing here changes
 * at run time, so calls can come in any order; inserting or moving an enum value, however, means
 * adjusting the arrays and range tests with it.
 */
#include "machines/downloads/Marloch/VideoSlotMarlochTables.h"

#include "engine/VarnixUtilities.h"

namespace VideoSlotMarlochTables {

// The names also serve beyond the pictures: VideoSlotMarloch::GetWinSoundName builds its file
// names from them, so index 6 gives "MarlochTuna.ogg". Renaming an entry changes both the image
// and the sound that are looked up.
const char* const SymbolImages[SymbolCount] = {"Captain", "Grouper", "Pelican", "Preserver", "Seagull",
                                               "Sextant", "Tuna",    "Whale",   "Sailfish",  "Scatter",
                                               "Bonus",   "Special", "Special"};

// The Grouper, the Sextant and the wild have no movie. Test for null before making a std::string
// of an entry.
const char* const SymbolMovieFiles[SymbolCount] = {"Captain", nullptr, "Pelican",  "Preserver", "Seagull",
                                                   nullptr,   "Tuna",  "Whale",    "Sailfish",  "Scatter",
                                                   "Bonus",   "Special", nullptr};
// The nulls stand at the same indices as in SymbolMovieFiles; keep the two arrays in step.
const char* const SymbolMovieTextures[SymbolCount] = {
    "Captain_Bink", nullptr,         "Pelican_Bink", "Prreserver_Bink", "Seagull_Bink", nullptr,     "Tuna_Bink",
    "Whale_Bink",   "Sailfish_Bink", "Scatter_Bink", "Bonus_Bink",      "Special_Bink", nullptr};
// Lists each symbol that has a movie exactly once, hence without 1, 5 and 12. The Scatter (9)
// comes last, after 10 and 11.
const int32_t SymbolMovieOrder[SymbolMovieCount] = {0, 2, 3, 4, 6, 7, 8, 10, 11, 9};

// The column is the count minus one. Three Captains read PayTable[0][2], 100 credits per credit on
// the line; three Scatters at a total bet of 25 credits pay 3 x 25 = 75. The rows of zeros give
// those symbols no pay of their own from this table.
const int32_t PayTable[SymbolCount][5] = {
    {0, 10, 100, 1000, 5000}, // Captain
    {0, 2, 5, 20, 100},       // Grouper
    {0, 0, 30, 100, 1000},    // Pelican
    {0, 0, 20, 50, 300},      // Preserver
    {0, 0, 25, 70, 500},      // Seagull
    {0, 5, 10, 20, 100},      // Sextant
    {0, 0, 50, 200, 1500},    // Tuna
    {0, 0, 10, 40, 200},      // Whale
    {0, 0, 10, 30, 150},      // Sailfish
    {0, 0, 3, 10, 75},        // Scatter (times the total bet)
    {0, 0, 0, 0, 0},          // Bonus
    {0, 0, 0, 0, 0},          // Special
    {0, 0, 0, 0, 0},          // wild
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// The numbers are Symbol values. In both worlds the Bonus (10) stands only on reel indices 0, 2
// and 3 and the Special (11) only on 1 and 3, which agrees with BonusReels and WildReels. The
// worlds differ in their mix: reel index 3 has one Special in the first set and two in the second.
// Each row must keep StripLength entries, since a shorter one would be filled up with 0, the
// Captain.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {
        {4, 1, 4, 0, 3, 4, 10, 0, 7, 3, 5, 7, 1, 9, 8, 6, 3, 8, 6, 2, 10, 7, 3, 1, 2, 5, 10, 0, 2, 5, 3, 9,
         4, 5, 1, 7, 6, 10, 5, 2, 1, 6, 7, 9, 8, 1, 4, 8, 5, 1, 10, 3, 8, 7, 1, 8, 6, 0, 5, 2, 4, 8, 7, 2},
        {4, 1, 4, 0, 3, 4, 11, 0, 7, 3, 5, 7, 1, 9, 8, 6, 3, 8, 6, 2, 11, 7, 3, 1, 2, 5, 9, 0, 2, 5, 3, 9,
         4, 5, 1, 7, 6, 3, 5, 2, 1, 6, 7, 9, 8, 1, 4, 8, 5, 1, 3, 5, 8, 7, 1, 8, 6, 0, 5, 2, 4, 8, 7, 2},
        {4, 1, 4, 0, 3, 4, 10, 0, 7, 3, 5, 7, 8, 9, 5, 6, 3, 8, 6, 4, 10, 7, 3, 1, 2, 5, 10, 3, 2, 5, 3, 9,
         4, 5, 1, 7, 6, 10, 5, 2, 1, 6, 7, 9, 8, 1, 4, 8, 5, 1, 10, 3, 8, 7, 1, 8, 6, 0, 5, 2, 4, 8, 7, 2},
        {4, 1, 4, 0, 3, 4, 10, 0, 7, 3, 5, 7, 1, 10, 8, 6, 3, 8, 6, 2, 11, 7, 3, 1, 2, 5, 9, 0, 2, 5, 3, 10,
         4, 5, 1, 7, 6, 3, 10, 0, 1, 6, 7, 9, 8, 1, 4, 8, 5, 1, 10, 5, 8, 7, 1, 8, 6, 0, 5, 2, 4, 8, 7, 2},
        {4, 1, 4, 0, 3, 4, 2, 0, 7, 3, 5, 7, 8, 9, 5, 6, 3, 8, 6, 4, 0, 7, 3, 1, 2, 5, 8, 3, 2, 5, 3, 9,
         4, 5, 1, 7, 6, 1, 5, 2, 1, 6, 7, 9, 8, 1, 4, 8, 5, 1, 0, 3, 8, 7, 1, 8, 6, 0, 5, 2, 4, 8, 7, 2},
    },
    {
        {4, 5, 4, 0, 3, 4, 10, 0, 7, 3, 5, 7, 1, 9, 0, 6, 3, 8, 6, 2, 10, 7, 3, 1, 2, 5, 10, 0, 2, 5, 3, 9,
         2, 5, 9, 7, 6, 10, 5, 2, 1, 6, 7, 9, 6, 1, 4, 8, 5, 1, 10, 0, 8, 6, 1, 8, 6, 0, 5, 2, 4, 8, 0, 2},
        {4, 1, 4, 0, 3, 4, 11, 0, 7, 3, 5, 7, 1, 9, 0, 6, 2, 8, 6, 2, 11, 6, 3, 1, 2, 5, 6, 0, 2, 5, 3, 9,
         4, 5, 1, 7, 6, 0, 5, 2, 1, 6, 7, 9, 6, 1, 4, 8, 5, 1, 3, 5, 8, 7, 1, 8, 6, 0, 5, 2, 4, 8, 7, 2},
        {4, 1, 4, 0, 3, 4, 10, 0, 6, 3, 5, 7, 8, 9, 5, 6, 3, 9, 6, 4, 10, 7, 3, 1, 2, 5, 10, 3, 2, 0, 3, 9,
         4, 5, 0, 7, 6, 10, 0, 2, 1, 6, 7, 9, 8, 1, 4, 8, 5, 1, 10, 3, 8, 7, 1, 8, 6, 0, 5, 2, 4, 8, 7, 2},
        {4, 1, 4, 0, 3, 4, 10, 0, 7, 3, 5, 7, 1, 10, 8, 6, 3, 10, 6, 2, 11, 7, 3, 6, 2, 5, 9, 0, 2, 5, 3, 10,
         4, 0, 1, 7, 6, 3, 10, 0, 5, 6, 7, 9, 8, 1, 4, 8, 5, 1, 10, 5, 8, 7, 1, 8, 6, 0, 11, 2, 4, 8, 7, 2},
        {4, 1, 4, 0, 3, 4, 2, 0, 7, 3, 6, 0, 8, 9, 5, 6, 3, 2, 6, 4, 0, 7, 3, 9, 2, 5, 6, 3, 2, 6, 3, 9,
         4, 5, 2, 7, 6, 1, 5, 2, 1, 6, 7, 9, 8, 1, 4, 8, 5, 1, 0, 3, 8, 7, 1, 8, 6, 0, 5, 2, 4, 8, 7, 2},
    },
};

// Within a row a large catch is worth more than a medium one, and a medium one at least as much as
// a small one. A large herring catch in the last row, CatchTiers[2][2][2], is worth 7 total bets.
const int32_t CatchTiers[FishKinds][3][FishSizes] = {
    {{1, 1, 3}, {2, 2, 4}, {3, 3, 5}}, // tuna
    {{2, 2, 4}, {3, 3, 5}, {4, 5, 6}}, // cod
    {{3, 3, 5}, {4, 4, 6}, {5, 6, 7}}, // herring
};
// The largest count equals FishPerKind in the header.
const int32_t FishForSize[FishSizes] = {25, 50, 150};
// There is an entry for each boat, the player's included, so even last place has a prize of 1.
const int32_t PlacingPrizes[BoatCount] = {15, 10, 5, 2, 1};
// With the header's formula, a width of 245 gives x from 200 to 444 and the widest, 329, gives 200
// to 528. A width is used as a divisor, so it must not be 0.
const int32_t FishDropWidths[FishKinds][FishVariants] = {{245, 245, 245, 245}, {288, 288, 288, 288}, {263, 248, 329, 288}};

const float RivalHomes[RivalCount][2] = {{76, 5}, {95, 80}, {63, 147}, {106, 213}};
const float PlayerHome[2] = {148, 450};
// The cells run row by row: two rows of four, then four rows of three. The lower rows lack the
// left column because the net button lies there, from 29 to 189 across and 420 to 580 down. Index
// 8 is therefore at left 271, not 162. With the boat offsets, a boat bound for cell 0 sails to
// (177, 16).
const float CellRects[CellCount][4] = {
    {162, -3, 106, 99},  {271, -3, 106, 99},  {380, -3, 106, 99},  {487, -3, 106, 99},  {162, 98, 106, 99},
    {271, 98, 106, 99},  {380, 98, 106, 99},  {487, 98, 106, 99},  {271, 200, 106, 99}, {380, 200, 106, 99},
    {487, 200, 106, 99}, {271, 302, 106, 99}, {380, 302, 106, 99}, {487, 302, 106, 99}, {271, 404, 106, 99},
    {380, 404, 106, 99}, {487, 404, 106, 99}, {271, 505, 106, 99}, {380, 505, 106, 99}, {487, 505, 106, 99}};
const float DropNetsRect[4] = {29, 420, 160, 160};
// Only the five single treasures have a place here. GemTreasure (5) would be past the end; the
// gems have their own five places in GemLandings.
const int32_t TreasureLandings[TreasureKinds - 1][2] = {{321, 375}, {432, 298}, {252, 300}, {505, 402}, {201, 153}};
const int32_t GemLandings[GemCount][2] = {{417, 425}, {444, 433}, {380, 444}, {445, 455}, {396, 440}};
const int32_t TreasureIconPlaces[TreasureKinds][2] = {{689, 335}, {628, 339}, {722, 295},
                                                      {675, 292}, {585, 296}, {628, 299}};

const int FontWidths[FontGlyphs] = {16, 16, 16, 16, 16, 16, 16, 16, 16, 16};
// Fractions of the screen: on the 1024 x 768 basis the first centre lies at about (952, 127).
const float TextCentres[TextAreaCount][2] = {{0.93f, 0.165f},      {0.93f, 0.25f},       {0.93f, 0.321667f},
                                             {0.5975f, 0.386667f}, {0.5975f, 0.461667f}, {0.5975f, 0.536667f},
                                             {0.5975f, 0.631667f}};

// Each test relies on the ones above having failed, so the order of the lines and of the Picture
// values both matter. The last fish, 36, gives 80, the fish bar, 37, gives 85 and the first net
// frame, 49, gives 90. The stage never falls as the index rises. There is no range check: a
// negative index gives 65 and one past the end 95.
int PictureStage(int picture) {
    if (picture < PicBoat) return 65;                     // treasures, icons, gems, the gem icon
    if (picture <= PicMap) return 70;                     // boats, the map
    if (picture <= PicFish + 11) return 80;               // deck, its background, the buttons, the fish
    if (picture < PicNet) return 85;                      // bar, ranks, boat, cells, junk, summary, prompt
    if (picture < PicRules) return 90;                    // the net
    return 95;                                            // rules, score box, light, water
}

// The numbered runs are tried first and the single pictures in the switch after them. Together
// they name each index from 0 to PictureCount - 1; anything else gives an empty string.
std::string PictureFile(int picture) {
    static const char* const Treasures[5] = {"Chalice", "Chest", "Cross", "Crown", "Statue"};
    static const char* const Gems[5] = {"YellowGem", "GreenGem", "BlueGem", "WhiteGem", "RedGem"};
    static const char* const Junk[5] = {"Anchor", "Barrel", "Boot", "Can", "Tire"};
    if (picture >= PicTreasure && picture < PicTreasure + 5) return std::string(Treasures[picture - PicTreasure]) + ".png";
    // The icons reuse the treasure names with "Icon" added. The gems' icon lies outside this run
    // and is named in the switch, as Treasures holds only five names.
    if (picture >= PicTreasureIcon && picture < PicTreasureIcon + 5)
        return std::string(Treasures[picture - PicTreasureIcon]) + "Icon.png";
    if (picture >= PicGem && picture < PicGem + 5) return std::string(Gems[picture - PicGem]) + ".png";
    if (picture >= PicBoat && picture < PicBoat + 4) return "Boat" + std::to_string(picture - PicBoat + 1) + ".png";
    if (picture >= PicFish && picture < PicFish + 12) {
        // tuna Fish9..12, cod Fish5..8, herring Fish1..4
        const int kind = (picture - PicFish) / FishVariants;
        const int variant = (picture - PicFish) % FishVariants;
        // First holds the file number at which each kind begins. Picture 30 is offset 5, so kind 1
        // and variant 1, which gives 5 + 1 and "Fish6.png".
        static const int First[FishKinds] = {9, 5, 1};
        return "Fish" + std::to_string(First[kind] + variant) + ".png";
    }
    if (picture >= PicJunk && picture < PicJunk + 5) return std::string(Junk[picture - PicJunk]) + ".png";
    // Net and water frames count from 0, whereas the boat and fish files count from 1. Picture 56
    // is net frame 7, "Net07.png".
    if (picture >= PicNet && picture < PicNet + NetFrames) return "Net" + FormatTwoDigits(picture - PicNet) + ".png";
    if (picture >= PicWater && picture < PicWater + WaterFrames)
        return "Water" + FormatTwoDigits(picture - PicWater) + ".png";
    switch (picture) {
    case PicGemIcon:
        return "GemIcon.png";
    case PicMap:
        return "BonusBG.png";
    case PicDeck:
        return "Deck.png";
    case PicDeckBackground:
        return "DeckBG.png";
    case PicDropNets:
        return "DropNets.png";
    case PicDropNetsPressed:
        return "DropNetsPressed.png";
    case PicFishBar:
        return "FishBar.png";
    case PicRankDigits:
        return "FontRank.png";
    case PicPlayerBoat:
        return "Marloch.png";
    case PicFishedCell:
        return "GridBlock.png";
    case PicHoveredCell:
        return "GridMO.png";
    case PicSummary:
        return "TotalBonus.png";
    case PicContinue:
        return "ClickContinue.png";
    case PicRules:
        return "Rules.png";
    case PicScoreBox:
        return "ScoreBox.png";
    case PicTreasureLight:
        return "TreasureLight.png";
    default:
        return std::string();
    }
}

} // namespace VideoSlotMarlochTables
