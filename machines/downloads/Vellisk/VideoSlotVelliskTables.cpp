/*
 * Supplies the fixed data the Vellisk machine is played from; nothing here computes or changes at
 * run time. Tables about the same thing are tied together only by index: a symbol number found on
 * a strip picks its name, still image and pay row, and an item or bidder number works the same
 * way. Reordering one table therefore means reordering its partners, and for symbols the Symbol
 * enum and the strips too. The array sizes come from the header, so an initialiser that is too
 * short still compiles and leaves zeros or null pointers at the end.
 */
#include "machines/downloads/Vellisk/VideoSlotVelliskTables.h"

namespace VideoSlotVelliskTables {

// Indexed by Symbol value, so the order must match the enum: entry 9 is the scatter and entry 13
// the wild.
const char* const SymbolNames[SymbolCount] = {"Cabinet", "Chairs",     "China", "Horse",           "Lamp",
                                              "Lantern", "Statue",     "Book",  "OwlStatue",       "ScatterArt",
                                              "Bonus",   "BonusAuctioneer",     "BonusSeller",     "Wild"};

// For the animated symbols this is picture 00 of the series that AnimationFolders names.
const char* const StillImages[SymbolCount] = {
    "Symbols/Cabinet/Cabinet.00.png",
    "Symbols/Chairs/Chairs.00.png",
    "Symbols/China/China.00.png",
    "Symbols/Horse/Horse.00.png",
    "Symbols/Lamp/Lamp.00.png",
    "Symbols/Lantern/Lantern.00.png",
    "Symbols/Statue/Statue.00.png",
    "Symbols/Book.00.png",
    "Symbols/OwlStatue.00.png",
    "Symbols/ScatterSymbols/Art/ScatterArt.00.png",
    "Symbols/BonusSymbols/Bonus/Bonus.00.png",
    "Symbols/BonusSymbols/BonusAuctioneer/BonusAuctioneer.00.png",
    "Symbols/BonusSymbols/BonusSeller/BonusSeller.00.png",
    "Symbols/Wild/Wild.00.png",
};

// Maps a position in the two animation tables below to a symbol number. The two part ways after 6,
// because 7, 8 and 9 are left out: position 7 is symbol 10, with the Bonus folder and 13 frames.
const int32_t AnimatedSymbols[AnimatedSymbolCount] = {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13};
const char* const AnimationFolders[AnimatedSymbolCount] = {
    "Symbols/Cabinet/Cabinet.",
    "Symbols/Chairs/Chairs.",
    "Symbols/China/China.",
    "Symbols/Horse/Horse.",
    "Symbols/Lamp/Lamp.",
    "Symbols/Lantern/Lantern.",
    "Symbols/Statue/Statue.",
    "Symbols/BonusSymbols/Bonus/Bonus.",
    "Symbols/BonusSymbols/BonusAuctioneer/BonusAuctioneer.",
    "Symbols/BonusSymbols/BonusSeller/BonusSeller.",
    "Symbols/Wild/Wild.",
};
// Goes by position in AnimatedSymbols, not by symbol number: the wild's 20 frames are at index 10,
// not 13.
const int32_t AnimationFrames[AnimatedSymbolCount] = {20, 11, 20, 20, 20, 13, 20, 13, 24, 24, 20};

// The column is the run length less one, so three Lanterns read [5][2] = 40 and pay 80 at 2
// credits on the line. Only Lamp, OwlStatue and Wild pay for two.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 15, 50, 200},     // Cabinet
    {0, 0, 30, 75, 400},     // Chairs
    {0, 0, 12, 40, 150},     // China
    {0, 0, 20, 60, 300},     // Horse
    {0, 2, 6, 15, 50},       // Lamp
    {0, 0, 40, 100, 500},    // Lantern
    {0, 0, 50, 200, 2500},   // Statue
    {0, 0, 10, 30, 100},     // Book
    {0, 2, 8, 20, 75},       // OwlStatue
    {0, 0, 0, 0, 0},         // scatter
    {0, 0, 0, 0, 0},         // Bonus
    {0, 0, 0, 0, 0},         // BonusAuctioneer
    {0, 0, 0, 0, 0},         // BonusSeller
    {0, 10, 200, 1000, 2500}, // Wild
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// The Dream World has more wilds, and one more auctioneer and one more seller on reel 3.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {
        {3, 4, 0, 5, 3, 0, 2, 7, 0, 10, 8, 1, 13, 9, 7, 4, 3, 7, 10, 6, 2, 8, 8, 3, 5, 10, 2, 3, 1, 6, 8, 9,
         3, 2, 10, 2, 4, 5, 7, 10, 8, 4, 5, 9, 7, 0, 7, 6, 8, 5, 1, 2, 8, 5, 0, 6, 4, 0, 7, 1, 5, 7, 2, 1},
        {3, 4, 0, 5, 3, 0, 2, 7, 0, 10, 8, 1, 13, 9, 7, 4, 3, 7, 10, 6, 2, 8, 8, 3, 5, 10, 2, 3, 1, 6, 8, 9,
         3, 2, 10, 2, 4, 5, 7, 10, 8, 4, 5, 9, 7, 0, 7, 6, 8, 5, 1, 2, 8, 5, 0, 6, 4, 0, 10, 1, 5, 7, 2, 1},
        {3, 4, 0, 5, 12, 0, 2, 7, 0, 11, 8, 1, 13, 9, 7, 4, 3, 7, 11, 6, 2, 8, 8, 3, 5, 12, 2, 3, 1, 6, 8, 9,
         3, 2, 11, 2, 4, 5, 7, 11, 8, 4, 5, 9, 7, 0, 7, 6, 8, 5, 1, 2, 8, 5, 0, 6, 12, 0, 7, 1, 5, 12, 2, 1},
        {3, 4, 0, 7, 4, 5, 2, 7, 0, 9, 5, 1, 13, 8, 7, 4, 6, 7, 9, 6, 6, 4, 8, 3, 1, 3, 2, 3, 1, 6, 8, 5,
         3, 2, 8, 2, 4, 0, 7, 5, 8, 4, 2, 5, 7, 0, 5, 6, 8, 5, 1, 2, 8, 2, 0, 6, 4, 0, 7, 1, 3, 7, 2, 1},
        {3, 4, 0, 7, 3, 5, 2, 7, 0, 9, 5, 1, 13, 8, 7, 3, 6, 7, 9, 6, 6, 4, 8, 3, 1, 3, 2, 3, 1, 9, 8, 5,
         3, 2, 8, 2, 4, 0, 0, 5, 8, 4, 2, 5, 7, 0, 5, 6, 8, 5, 1, 2, 8, 2, 0, 6, 4, 0, 7, 1, 3, 7, 2, 1},
    },
    {
        {3, 4, 0, 5, 3, 0, 2, 7, 0, 10, 8, 1, 13, 9, 7, 4, 3, 7, 10, 6, 2, 8, 8, 3, 5, 10, 2, 3, 1, 6, 8, 9,
         3, 2, 10, 2, 4, 5, 13, 10, 8, 4, 5, 9, 7, 0, 7, 6, 8, 5, 1, 2, 8, 5, 0, 6, 4, 0, 7, 1, 5, 7, 2, 1},
        {3, 4, 0, 5, 3, 0, 2, 7, 0, 10, 8, 1, 13, 9, 7, 4, 3, 7, 10, 6, 6, 8, 8, 3, 5, 10, 2, 3, 1, 6, 8, 9,
         3, 2, 10, 2, 13, 5, 7, 10, 8, 4, 5, 9, 7, 0, 7, 6, 8, 5, 1, 2, 8, 5, 0, 6, 4, 0, 10, 1, 5, 7, 2, 1},
        {3, 4, 0, 5, 12, 0, 2, 7, 0, 11, 8, 1, 13, 9, 5, 4, 3, 7, 11, 6, 2, 8, 11, 3, 5, 12, 2, 3, 13, 6, 8, 9,
         3, 2, 11, 2, 4, 5, 7, 11, 8, 4, 5, 9, 7, 0, 7, 6, 8, 12, 1, 13, 8, 5, 0, 6, 12, 0, 7, 1, 5, 12, 2, 1},
        {3, 4, 0, 7, 4, 5, 2, 7, 0, 9, 5, 1, 13, 8, 7, 4, 6, 7, 9, 6, 6, 4, 8, 3, 1, 3, 2, 3, 1, 13, 8, 5,
         3, 2, 8, 2, 4, 0, 7, 5, 8, 4, 2, 5, 7, 0, 5, 6, 8, 5, 13, 2, 8, 2, 0, 6, 4, 0, 7, 1, 3, 7, 2, 1},
        {3, 4, 0, 7, 3, 5, 2, 7, 0, 9, 5, 1, 13, 8, 7, 3, 13, 7, 9, 6, 6, 4, 8, 3, 1, 3, 13, 3, 1, 9, 8, 5,
         3, 2, 8, 2, 4, 0, 0, 5, 8, 4, 2, 5, 7, 0, 5, 6, 8, 5, 1, 2, 8, 2, 0, 6, 4, 0, 7, 1, 3, 7, 2, 1},
    },
};

// Row 2 shows the strip index after the stop: stop 8 on reel 1 puts index 9, a Bonus, there, and
// stop 3 on reel 3 puts index 4, the seller. The entries used hold the same symbols in both
// worlds, so an edit to either strip set must keep them in place.
const int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {
    {8, 8, 8, 4, 0},    // 2: Bonus, Bonus, auctioneer across row 2: the auctioneer bonus
    {8, 8, 3, -1, 4},   // 3: Bonus, Bonus, seller across row 2: the seller bonus
    {12, 12, 12, 12, -1}, // 4: scatters on reels 1 to 3: the click-a-scatter award
};

// Indexed by the scatter count less three.
const int32_t ScatterBase[3] = {1, 10, 60};
// Repeated values act as weights when an entry is drawn evenly: 2 comes up 5 times in 19, 10 only
// once.
const int32_t SmallPrizeTable[SmallPrizeEntries] = {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 5, 6, 7, 8, 9, 10};
const char* const ScatterPictureNames[ScatterPictures] = {"Art/ScatterArt.", "Radio/ScatterRadio.",
                                                          "Tools/ScatterTools.", "TV/ScatterTV.",
                                                          "Vase/ScatterVase."};

// Running totals that must stay ascending; the gap to the previous entry is the weight. A draw of
// 110 is not below 110, so it falls to the third entry, 155, whose weight is 45. A draw of 263 is
// below none of them and forms a tenth result of weight 1.
const uint32_t MultiplierThresholds[9] = {60, 110, 155, 195, 225, 245, 255, 260, 263};
// Shares its index with ItemVoiceNames, although the spellings differ: entry 4 is Phone here and
// VelliskTelephone there.
const char* const ItemNames[ItemSlots] = {"Books", "Camera",  "Clock",  "Owls",       "Phone",
                                          "Soldiers", "Statue", "Trike", "Typewriter", "Vase"};
const char* const ItemVoiceNames[ItemSlots] = {"VelliskBooks",   "VelliskCamera",      "VelliskClock",
                                               "VelliskOwls",    "VelliskTelephone",   "VelliskToySoldiers",
                                               "VelliskStatue",  "VelliskTricycle",    "VelliskTypewriter",
                                               "VelliskVase"};
// Same bidder order as CrowdArt and CrowdPoints; BlueSuit here is the Businessman there.
const char* const BidderNames[Bidders] = {"BlueSuit", "Cowboy", "FatGuy", "YoungLady", "OldLady"};
const char* const CrowdArt[Bidders] = {"Businessman", "Cowboy", "FatMan", "Lady", "OldLady"};

// The fractions are whole pixels on a 1024 by 768 screen: 0.106445 * 1024 = 109 and 0.695312 * 768
// = 534.
const float BeginRect[4] = {0.106445f, 0.695312f, 0.277344f, 0.136719f};
const float AcceptRect[4] = {0.140625f, 0.376302f, 0.277344f, 0.136719f};
const float NextItemRect[4] = {0.551758f, 0.376302f, 0.277344f, 0.136719f};
// Two slots above three, each list running left to right. The rectangles do not overlap, so a
// point hits at most one slot.
const float AuctioneerSlotRects[AuctioneerSlots][4] = {
    {0.257812f, 0.222005f, 0.196289f, 0.282552f}, {0.539062f, 0.222656f, 0.196289f, 0.282552f},
    {0.147461f, 0.510417f, 0.196289f, 0.282552f}, {0.405273f, 0.535156f, 0.196289f, 0.282552f},
    {0.649414f, 0.510417f, 0.196289f, 0.282552f}};
// Slots 0 to 3 are the upper row and 4 to 7 the lower, again without overlap.
const float SellerSlotRects[SellerSlots][4] = {
    {0.153320f, 0.239583f, 0.142578f, 0.205729f}, {0.336914f, 0.286458f, 0.142578f, 0.205729f},
    {0.519531f, 0.286458f, 0.142578f, 0.205729f}, {0.689453f, 0.239583f, 0.142578f, 0.205729f},
    {0.153320f, 0.553385f, 0.142578f, 0.205729f}, {0.335938f, 0.513021f, 0.142578f, 0.205729f},
    {0.518555f, 0.513021f, 0.142578f, 0.205729f}, {0.689453f, 0.554688f, 0.142578f, 0.205729f}};
// These are centres, unlike the rectangles above, which start at their left top corner.
const float CrowdPoints[Bidders][2] = {{0.10f, 0.88f}, {0.30f, 0.89f}, {0.50f, 0.88f}, {0.70f, 0.89f}, {0.90f, 0.88f}};

} // namespace VideoSlotVelliskTables
