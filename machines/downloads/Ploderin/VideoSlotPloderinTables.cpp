/*
 * Holds the constant data of the slot machine and its garage sale bonus, plus three small pure
 * functions for the sale's arithmetic. The symbol tables share one index, the number stored in the
 * strips, so a stop's value leads straight to its name, animation and pay row. The item tables
 * share a second index in the same way, and a multiplier leads through TierOf to a row of dialogue
 * and through OfferFor to the amount quoted in it. Forced stops are positions in the strips, so
 * moving strip entries changes what they show. The header has to come before the definitions: its
 * extern declarations give these const arrays external linkage.
 */
#include "machines/downloads/Ploderin/VideoSlotPloderinTables.h"

namespace VideoSlotPloderinTables {

// Order must follow the Symbol enum. A dropped name would still compile and leave a null pointer
// at the end.
const char* const SymbolNames[SymbolCount] = {"Book",   "Cat",   "Fan",     "Hat",   "Phone", "Scooter",
                                              "Trophy", "Watch", "Scatter", "Bonus", "Wild"};

// Frames run from firstFrame to firstFrame + frames - 1, so the cat uses 1 to 19 and the wild 1 to
// 44. One pass lasts frames / fps: the book takes 10 / 10 = 1 second and then holds for another
// 1000 ms.
const SymbolAnimation SymbolAnimations[SymbolCount] = {
    {0, 10, 10.0f, false, 1000}, {1, 19, 20.0f, false, 0}, {0, 20, 20.0f, false, 0}, {0, 20, 20.0f, false, 0},
    {0, 20, 20.0f, false, 0},    {0, 20, 20.0f, false, 0}, {0, 20, 20.0f, false, 0}, {1, 19, 20.0f, true, 0},
    {0, 20, 20.0f, false, 0},    {0, 40, 20.0f, false, 0}, {1, 44, 15.0f, false, 0},
};

// The column is the run length minus one: four phones are PayTable[4][3] = 150 per credit on the
// line. The wild's own row pays only for five, and the bonus row is all zero, so bonus symbols
// earn nothing from this table.
const int32_t PayTable[SymbolCount][5] = {
    {0, 2, 25, 100, 250},    // Book
    {0, 0, 10, 50, 200},     // Cat
    {0, 0, 10, 50, 150},     // Fan
    {0, 0, 10, 25, 150},     // Hat
    {0, 2, 50, 150, 500},    // Phone
    {0, 2, 75, 500, 1000},   // Scooter
    {0, 2, 50, 150, 500},    // Trophy
    {0, 5, 100, 1000, 5000}, // Watch
    {0, 0, 2, 10, 50},       // Scatter (times the total bet)
    {0, 0, 0, 0, 0},         // Bonus
    {0, 0, 0, 0, 5000},      // Wild
};

// Every entry is written out because omitted initialisers would become 0 rather than -1.
const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// clang-format off
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {
        {7, 3, 6, 9, 0, 1, 5, 4, 8, 1, 4, 1, 10, 3, 4, 3, 9, 0, 2, 0, 2, 1, 3, 8, 0, 1, 2, 5, 7, 2, 0, 3, 9, 2, 3, 2, 5, 2, 8, 5, 0, 6, 9, 3, 1, 6, 2, 3, 3, 3, 6, 2, 1, 2, 9, 1, 5, 7, 6, 4, 8, 0, 1, 4},
        {7, 3, 6, 9, 0, 1, 6, 4, 8, 1, 4, 1, 10, 3, 4, 3, 9, 0, 2, 0, 2, 1, 3, 8, 0, 1, 9, 5, 7, 2, 0, 3, 9, 2, 3, 2, 5, 2, 8, 1, 0, 6, 9, 3, 1, 6, 2, 3, 3, 3, 6, 2, 1, 2, 9, 1, 5, 7, 6, 4, 8, 0, 1, 4},
        {7, 3, 6, 9, 0, 1, 0, 4, 8, 1, 4, 1, 10, 3, 6, 3, 9, 0, 2, 0, 2, 1, 3, 9, 0, 1, 2, 5, 7, 2, 0, 3, 9, 2, 3, 2, 5, 2, 8, 5, 0, 6, 9, 3, 1, 6, 2, 3, 3, 3, 6, 2, 1, 2, 9, 1, 5, 7, 6, 6, 8, 0, 1, 4},
        {7, 3, 6, 9, 0, 1, 5, 4, 9, 1, 4, 1, 10, 3, 4, 3, 9, 0, 2, 0, 2, 1, 4, 8, 0, 6, 2, 5, 7, 5, 0, 3, 9, 2, 3, 2, 5, 2, 9, 5, 0, 6, 9, 3, 1, 6, 2, 3, 9, 3, 6, 2, 1, 2, 9, 1, 5, 7, 6, 4, 8, 0, 1, 4},
        {7, 3, 6, 9, 0, 1, 5, 4, 9, 1, 4, 1, 10, 3, 1, 3, 9, 0, 2, 0, 2, 1, 4, 3, 0, 6, 2, 5, 7, 1, 0, 3, 9, 2, 3, 2, 5, 2, 9, 5, 0, 6, 9, 3, 1, 6, 2, 3, 9, 3, 6, 2, 1, 2, 9, 1, 5, 7, 6, 4, 8, 0, 1, 4},
    },
    {
        {7, 3, 6, 9, 0, 1, 5, 4, 8, 1, 4, 1, 10, 3, 4, 3, 9, 0, 2, 0, 10, 1, 7, 8, 0, 1, 2, 5, 7, 2, 0, 3, 9, 2, 3, 2, 5, 2, 8, 5, 0, 6, 9, 3, 1, 6, 2, 3, 3, 3, 6, 2, 1, 2, 9, 1, 5, 7, 6, 4, 8, 0, 1, 4},
        {7, 3, 6, 9, 0, 1, 6, 4, 8, 1, 4, 1, 10, 3, 4, 3, 9, 0, 2, 0, 2, 1, 3, 8, 0, 7, 9, 5, 7, 2, 0, 10, 9, 2, 3, 2, 5, 2, 8, 1, 0, 6, 9, 3, 1, 6, 2, 3, 3, 3, 6, 2, 1, 2, 9, 1, 5, 7, 6, 4, 8, 0, 1, 4},
        {7, 3, 6, 9, 0, 1, 0, 4, 8, 1, 4, 1, 10, 3, 6, 3, 9, 0, 2, 0, 7, 1, 10, 9, 0, 1, 2, 5, 7, 2, 0, 3, 9, 2, 3, 2, 5, 2, 8, 5, 0, 6, 9, 3, 1, 6, 2, 3, 3, 3, 6, 2, 1, 2, 9, 1, 5, 7, 6, 6, 8, 0, 1, 4},
        {7, 3, 6, 9, 0, 1, 5, 4, 9, 1, 4, 1, 10, 3, 4, 3, 9, 0, 10, 0, 7, 1, 4, 8, 0, 6, 2, 5, 7, 5, 0, 3, 9, 2, 3, 2, 5, 2, 9, 5, 0, 6, 9, 3, 1, 6, 2, 3, 9, 3, 6, 2, 1, 2, 9, 1, 5, 7, 6, 4, 8, 0, 1, 4},
        {7, 3, 6, 9, 0, 1, 5, 4, 9, 1, 4, 1, 10, 3, 1, 3, 9, 0, 2, 0, 2, 10, 4, 3, 0, 6, 2, 5, 7, 7, 0, 3, 9, 2, 3, 2, 5, 2, 9, 5, 0, 6, 9, 3, 1, 6, 2, 3, 9, 3, 6, 2, 1, 2, 9, 1, 5, 7, 6, 4, 8, 0, 1, 4},
    },
};
// clang-format on

const int32_t ForcedStops[3][ReelCount] = {
    {1, 1, 1, 1, 1},  // 2: five bonus symbols across the middle row
    {1, 1, 1, -1, 4}, // 3
    {3, 0, 3, 0, -1}, // 4
};

// Display names are dropped into sentences after words such as "a" or "that", which is why two of
// them begin in lower case: "a set of Skis". Asset names go into file names, so their spelling has
// to match the files even where it differs from the display name.
const Item Items[ItemCount] = {
    {"Basketball", "Basketball", 18, 67},
    {"Book", "Books", 10, 40},
    {"Cat Bobble Head", "Cat", 94, 108},
    {"Cello", "Chello", 300, 349},
    {"Drum", "Drum", 85, 125},
    {"Fan", "Fan", 9, 18},
    {"Gold Record", "GoldRecord", 100, 249},
    {"Hat", "Hat", 15, 64},
    {"piece of Brindel Art", "BrindelArt", 100, 349},
    {"Jet", "Jet", 150, 239},
    {"Kite", "Kite", 100, 160},
    {"Lava Lamp", "LavaLamp", 15, 54},
    {"Phone", "Phone", 35, 44},
    {"Scooter", "Scooter", 115, 154},
    {"set of Skis", "Skies", 15, 54},
    {"Snow Board", "SnowBoard", 18, 43},
    {"Statue", "Statue", 100, 179},
    {"Toy Jeep", "ToyJeep", 8, 52},
    {"Trophy", "Trophy", 20, 50},
};

// Each pair equals the middle of the rectangle at the same index in ItemRects: the first is 681 +
// 61 / 2 = 711.5 and 388 + 62 / 2 = 419. Change both tables together.
const float ItemCentres[ItemCount][2] = {
    {711.5f, 419.0f}, {850.0f, 258.0f}, {785.5f, 241.5f}, {471.5f, 299.0f}, {565.0f, 393.0f},
    {239.0f, 248.0f}, {602.5f, 143.0f}, {537.5f, 271.5f}, {641.0f, 259.0f}, {814.0f, 136.0f},
    {265.5f, 159.0f}, {655.5f, 359.0f}, {378.0f, 420.5f}, {363.0f, 319.5f}, {713.0f, 291.0f},
    {185.0f, 338.5f}, {409.5f, 224.5f}, {828.5f, 408.5f}, {260.0f, 385.0f},
};

// x and y are the top left corner. Some rectangles overlap, so a point can hit two items: (239,
// 220) lies in both the fan's and the kite's, and the order of testing then decides.
const Rect ItemRects[ItemCount] = {
    {681, 388, 61, 62},   {808, 208, 84, 100}, {717, 177, 137, 129}, {433, 184, 77, 230},  {510, 340, 110, 106},
    {182, 196, 114, 104}, {557, 87, 91, 112},  {482, 230, 111, 83},  {587, 221, 108, 76},  {747, 87, 134, 98},
    {154, 79, 223, 160},  {622, 304, 67, 110}, {334, 387, 88, 67},   {288, 220, 150, 199}, {655, 133, 116, 316},
    {155, 236, 60, 205},  {376, 156, 67, 137}, {781, 368, 95, 81},   {207, 330, 106, 110},
};

const int32_t MultiplierHundredths[MultiplierCount] = {10,  20,  30,  40,  50,  60,  70,  80,  90,  100, 110, 125,
                                                       140, 150, 175, 200, 250, 300, 400, 500, 600, 800, 1000};
const uint32_t MultiplierWeights[MultiplierCount] = {1, 1, 2, 2, 3, 4, 4, 4, 5, 5, 5, 3,
                                                     2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// The tests run in ascending order, so each one only needs its upper bound. Zero or a negative
// value falls into tier 0, and the result is always a valid row of TierLines.
int32_t TierOf(int32_t hundredths) {
    if (hundredths < 50) return 0;
    if (hundredths < 90) return 1;
    if (hundredths < 125) return 2;
    if (hundredths < 200) return 3;
    if (hundredths < 600) return 4;
    return 5;
}

int64_t OfferFor(int64_t price, int32_t hundredths) {
    // Multiplying before dividing keeps the fraction until the end; dividing first would turn any
    // price below 100 into 0. The product is formed in 64 bits. Small offers can still truncate to
    // nothing: 9 at 10 hundredths is 90 / 100 = 0.
    return price * hundredths / 100;
}

// For amounts of 1 or more the step never exceeds the amount, so repeated subtraction lands
// exactly on 0. From 537 it goes to 487, by tens to 47, by fives to 17, then by ones. Zero and
// negative amounts also return 1, so the caller must stop the count itself.
int32_t CountStepFor(int64_t amount) {
    if (amount >= 500) return 50;
    if (amount >= 50) return 10;
    if (amount >= 20) return 5;
    return 1;
}

const char* const Greeting = "Hey there. Ah, got some stuff you want to pawn, eh? Well, let's see what you've got!";

const char* const Prompts[PromptCount] = {
    "Anything else?",
    "What else you got?",
    "Moving on...",
    "Got any more?",
    "Bring me anything else?",
    "Is that all?",
    "Looks like that's everything...",
};

// Ordered from the poorest result to the best.
const char* const Ratings[RatingCount] = {
    "Thank you for stopping in, but your bargain hunting skills need some work.",
    "Thanks for stopping in, you are a decent bargain hunter.",
    "Thanks for coming in, you are a great bargain hunter!",
    "Nice doing business with you, you are the master of bargain hunting!",
};

// The fragments carry their own spaces around the inserted name and amounts. In tier 0, adjacent
// literals without a comma join into one fragment, keeping the row at four. The \x92 escape ends
// there only because "s" is not a hex digit; a following letter from a to f would be absorbed into
// it.
const char* const TierLines[TierCount][4] = {
    {"Hmm, I see you brought in a ",
     " today. I have some terrible news, you got ripped off! That isn't worth much at all. It\x92s too bad you say "
     "you paid ",
     " for it, because I can only give you ", " for that. Sorry."},
    {"Well, that is an interesting ", " you have there. What's that? You say you gave ",
     " for it? If this were in better condition you'd do better, I can only give you ", " for it. Too bad."},
    {"Hmm, that's a ", " isn't it? You say you spent ",
     " on it? I don't really need one of those, I have a couple in the back, but I'll give you ", " for it anyway."},
    {"Wow, that's a pretty nice ", " there! You say you gave ",
     " for it? I figure I could sell one of those pretty easily, I'll give you ",
     " for it. Thanks for bringing that in!"},
    {"Amazing! I've been looking for a ", " like this for a long, long time. You paid only ",
     " for it? I must have it! I'll gladly give you ", " for it. That was a lucky find for you!"},
    {"Sweet mother of mercy!!! You found a real treasure there! That ", " you gave ",
     " for is worth a fortune, but I must have it. It's your lucky day, because I'm giving you ",
     " for that. Thank you!"},
};

} // namespace VideoSlotPloderinTables
