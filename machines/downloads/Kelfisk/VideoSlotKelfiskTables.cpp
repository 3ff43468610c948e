/*
 * Supplies the constant data of the Kelfisk machine; nothing here runs or changes. The first
 * tables are indexed by symbol, world, reel or developer outcome, the later ones by outfit and
 * item slot, so the position of a row is its key and parallel tables must be reordered together.
 * The header's extern declarations give these const arrays external linkage; without the include
 * they would be private to this translation unit. The array sizes come from the header too: a
 * surplus entry fails to compile, but a short list is silently filled with zeros or null pointers.
 */
#include "machines/downloads/Kelfisk/VideoSlotKelfiskTables.h"

namespace VideoSlotKelfiskTables {

// Indexed by the Symbol values, which are also the numbers on the strips, so the order must follow
// that enum. The spelling matters because the name is both folder and file prefix: entry 10 gives
// "Symbols/Boffel/Boffel01.png".
const char* const SymbolNames[SymbolCount] = {"Bowtie", "Chess",    "Console", "Calculator", "Stylopad", "Pizza",
                                              "Robot",  "Tapewisp", "Laptop",  "Logo",       "Boffel"};

// The column is the run length minus one: four Pizzas read [5][3] and give 50 per credit, so 100
// credits at 2 per line. The Logo's row is all zeros because that symbol has no pay of its own.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 5, 25, 100},     // Bowtie
    {0, 0, 25, 100, 250},   // Chess
    {0, 2, 10, 100, 300},   // Console
    {0, 5, 10, 100, 500},   // Calculator
    {0, 0, 5, 25, 100},     // Stylopad
    {0, 0, 10, 50, 150},    // Pizza
    {0, 0, 25, 50, 150},    // Robot
    {0, 0, 50, 100, 250},   // Tapewisp
    {0, 0, 5, 20, 50},      // Laptop (times the total bet)
    {0, 0, 0, 0, 0},        // Logo
    {0, 10, 50, 500, 5000}, // Boffel
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// The Dream World set differs from the Real World one in eleven stops: ten more Boffels (reel 1
// stops 18, 33, 38; reel 2 stops 15, 28; reel 3 stops 10, 44; reel 5 stops 10, 23, 30) and a Bowtie
// for a Tapewisp at reel 2 stop 39. Reel 4 is the same in both.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {
        {1, 2, 6, 4, 1, 6, 5, 4, 6, 3, 0, 7, 10, 8, 4, 2, 1, 4, 2, 3, 5, 0, 0, 1, 7, 2, 5, 1, 7, 3, 0, 8,
         1, 5, 0, 5, 2, 6, 4, 7, 0, 2, 5, 8, 4,  6, 4, 3, 0, 6, 7, 5, 0, 5, 6, 3, 2, 6, 4, 7, 1, 4, 5, 7},
        {1, 2, 1, 3, 7, 0, 4, 3, 5, 6, 7, 0, 3, 8, 0, 2, 6, 4, 2, 5,  1, 4, 6, 0, 7, 2, 5, 0, 7, 4, 5, 8,
         1, 3, 6, 5, 2, 6, 0, 7, 0, 2, 7, 8, 4, 0, 1, 3, 4, 6, 5, 10, 1, 5, 6, 1, 2, 3, 4, 7, 1, 4, 5, 7},
        {1, 2, 1, 3, 6, 5, 4, 2, 1, 9, 2, 10, 0, 8, 7, 6, 9, 0, 2, 3, 5, 4, 9, 1, 7, 0, 5, 9, 7, 4, 6, 8,
         0, 2, 5, 0, 2, 6, 5, 7, 9, 0, 3, 8,  1, 4, 6, 3, 0, 6, 7, 6, 1, 5, 6, 1, 2, 3, 4, 7, 1, 4, 5, 7},
        {1, 2, 5, 3, 0, 0, 5, 3, 1, 9, 0, 6, 4, 8, 4, 6, 9, 6, 2, 3,  5, 4, 2, 0, 0, 2, 10, 9, 7, 5, 6, 4,
         1, 0, 7, 9, 2, 6, 1, 5, 9, 2, 7, 8, 1, 6, 0, 3, 4, 1, 7, 10, 1, 5, 6, 7, 2, 3, 4,  7, 1, 4, 5, 7},
        {1, 2, 1, 3, 0, 5, 4, 1, 9, 6, 7,  0, 3, 8, 6, 2, 9, 4, 2, 3, 5, 7, 9, 1, 7, 2, 0, 9, 7, 1, 6, 5,
         1, 5, 9, 5, 2, 6, 0, 7, 6, 2, 10, 8, 4, 5, 0, 3, 0, 1, 7, 6, 4, 9, 6, 4, 2, 3, 4, 7, 1, 4, 5, 7},
    },
    {
        {1, 2,  6, 4, 1, 6, 5,  4, 6, 3, 0, 7, 10, 8, 4, 2, 1, 4, 10, 3, 5, 0, 0, 1, 7, 2, 5, 1, 7, 3, 0, 8,
         1, 10, 0, 5, 2, 6, 10, 7, 0, 2, 5, 8, 4,  6, 4, 3, 0, 6, 7,  5, 0, 5, 6, 3, 2, 6, 4, 7, 1, 4, 5, 7},
        {1, 2, 1, 3, 7, 0, 4, 3, 5, 6, 7, 0, 3, 8, 0, 10, 6, 4, 2, 5,  1, 4, 6, 0, 7, 2, 5, 0, 10, 4, 5, 8,
         1, 3, 6, 5, 2, 6, 0, 0, 0, 2, 7, 8, 4, 0, 1, 3,  4, 6, 5, 10, 1, 5, 6, 1, 2, 3, 4, 7, 1,  4, 5, 7},
        {1, 2, 1, 3, 6, 5, 4, 2, 1, 9, 10, 10, 0,  8, 7, 6, 9, 0, 2, 3, 5, 4, 9, 1, 7, 0, 5, 9, 7, 4, 6, 8,
         0, 2, 5, 0, 2, 6, 5, 7, 9, 0, 3,  8,  10, 4, 6, 3, 0, 6, 7, 6, 1, 5, 6, 1, 2, 3, 4, 7, 1, 4, 5, 7},
        {1, 2, 5, 3, 0, 0, 5, 3, 1, 9, 0, 6, 4, 8, 4, 6, 9, 6, 2, 3,  5, 4, 2, 0, 0, 2, 10, 9, 7, 5, 6, 4,
         1, 0, 7, 9, 2, 6, 1, 5, 9, 2, 7, 8, 1, 6, 0, 3, 4, 1, 7, 10, 1, 5, 6, 7, 2, 3, 4,  7, 1, 4, 5, 7},
        {1, 2, 1, 3, 0, 5, 4, 1, 9, 6, 10, 0, 3, 8, 6, 2, 9, 4, 2, 3, 5, 7, 9, 10, 7, 2, 0, 9, 7, 1, 10, 5,
         1, 5, 9, 5, 2, 6, 0, 7, 6, 2, 10, 8, 4, 5, 0, 3, 0, 1, 7, 6, 4, 9, 6, 4,  2, 3, 4, 7, 1, 4, 5,  7},
    },
};

// The row is the outcome minus 2. In the first row the stops differ but meet the same index: the
// Logo is at index 16 of all three reels, two places past stop 14 and one past stop 15.
const int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {
    {0, 0, 14, 15, 14}, // 2: a Logo on reels 3, 4 and 5 in both worlds: the outfit bonus
    {4, 2, 4, -1, 4},   // 3
    {3, 0, 3, 0, -1},   // 4
};

// Columns run shoes, pants, shirt, hat. With a total bet of 20 credits, the first outfit's hat is
// worth 6 * 20 = 120.
const int32_t ItemPrizeBets[OutfitCount][ItemSlots] = {{5, 5, 6, 6}, {4, 4, 5, 4}, {2, 3, 3, 3}, {1, 1, 2, 2}};
const int32_t OutfitPrizeBets[OutfitCount] = {40, 25, 20, 15};

// The index is not the number in the file name: "TalkBubble2.png" is entry 6, after the five Bad
// images, and "TalkBubblePrize1.png" is entry 9.
const char* const BubbleImages[BubbleCount] = {
    "TalkBubble1.png",      "TalkBubbleBad1.png",   "TalkBubbleBad2.png",  "TalkBubbleBad3.png", "TalkBubbleBad4.png",
    "TalkBubbleBad5.png",   "TalkBubble2.png",      "TalkBubble3.png",     "TalkBubble4.png",    "TalkBubblePrize1.png",
    "TalkBubblePrize2.png", "TalkBubblePrize3.png", "TalkBubblePrize4.png"};

const char* const ItemKinds[ItemSlots] = {"shoes", "pants", "shirts", "hats"};
// Name endings, starting with an underscore, in the same slot order as ItemKinds.
const char* const DressParts[ItemSlots] = {"_Shoes.png", "_Pants.png", "_Shirt.png", "_Hat.png"};

const float PrizePanelPoints[OutfitCount][2] = {{918.5f, 105}, {918.5f, 291}, {918.5f, 477}, {918.5f, 663}};
const float DressPoints[ItemSlots][2] = {{617, 706}, {660, 605}, {671, 457}, {661, 95}};
const float BareLegsPoint[2] = {636.5f, 620};
const float TalkBubblePoint[2] = {275, 264};
const float AwardSpinsPoint[2] = {236.5f, 191};
const float CalculatorBasePoint[2] = {272, 517};
const float CalculatorTitlePoint[2] = {284, 735};
const float MachinePoint[2] = {241.5f, 404};
// A two by two grid filled from the bottom right: shoes bottom right, pants bottom left, shirt top
// right, hat top left.
const float ScreenPoints[ItemSlots][2] = {{325, 520}, {158, 520}, {325, 316}, {158, 316}};
const float DiodePoint[2] = {240.5f, 137};
const float ComputePoint[2] = {197, 355};
const float SpinsAwardPoint[2] = {266, 350};
const float LeverPoints[ItemSlots][2] = {{449, 522}, {34, 522}, {449, 318}, {34, 318}};
const float SpinAllPoint[2] = {241, 704.5f};
const float CollectPoint[2] = {519.5f, 698};
const float CalcButtonPoints[CalculatorButtons][2] = {{327, 610}, {252, 581}, {308, 569}, {360, 558}, {234, 541},
                                                      {288, 531}, {338, 522}, {219, 505}, {272, 497}, {321, 490}};
const float CalculatePoint[2] = {138, 437};
const float SpinsLeftPoint[2] = {510, 567};
// The middle of the 1024 x 768 basis.
const float PlatePoint[2] = {512, 384};

// Centred on LeverPoints, so both tables must move together: 404 + 90 / 2 = 449 and 447 + 150 / 2
// = 522. The left column starts at -11, leaving 79 of its 90 pixels on the screen.
const float ItemSlotRects[ItemSlots][4] = {
    {404, 447, 90, 150}, {-11, 447, 90, 150}, {404, 243, 90, 150}, {-11, 243, 90, 150}};
const float SpinAllRect[4] = {77, 657, 328, 95};
const float CollectRect[4] = {407, 648, 225, 100};
// Centred on CalcButtonPoints in the same order. Neighbours overlap: (310, 590) lies in both
// rectangle 0 and rectangle 2, so the order of testing decides which button gets it.
const float CalcButtonRects[CalculatorButtons][4] = {
    {297, 585, 60, 50}, {222, 556, 60, 50}, {278, 544, 60, 50}, {330, 533, 60, 50}, {204, 516, 60, 50},
    {258, 506, 60, 50}, {308, 497, 60, 50}, {189, 480, 60, 50}, {242, 472, 60, 50}, {291, 465, 60, 50}};
const float CalculateRect[4] = {103, 407, 70, 60};
// Centred on BareLegsPoint across, but its top is that point's y, so it takes in only what lies
// from the image's centre down, 115 pixels deep.
const float BareLegsClip[4] = {507, 620, 259, 115};
// Spaced 186 pixels apart like PrizePanelPoints, each top 63 below its panel's centre.
const float OutfitPrizeTextRects[OutfitCount][4] = {
    {818, 168, 228, 28}, {818, 354, 228, 28}, {818, 540, 228, 28}, {818, 726, 228, 28}};
// Centred on ScreenPoints: 250 + 75 = 325 and 445 + 75 = 520.
const float ItemPrizeTextRects[ItemSlots][4] = {
    {250, 445, 150, 150}, {83, 445, 150, 150}, {250, 241, 150, 150}, {83, 241, 150, 150}};
const float BonusWinTextRect[4] = {222, 167, 157, 49};
const float ClosingWinTextRect[4] = {111, 330, 228, 28};

// One glyph more than the ten digits, all equally wide, so digits keep their columns as a number
// changes.
const int MachineFontWidths[11] = {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30};
// Proportional, unlike the machine font: the glyphs of "100" add up to 12 + 21 + 21 = 54 pixels.
const int PrizeFontWidths[10] = {21, 12, 21, 20, 19, 20, 20, 19, 23, 21};

} // namespace VideoSlotKelfiskTables
