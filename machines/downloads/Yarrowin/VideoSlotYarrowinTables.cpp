/*
 * Holds the constant data that drives the Yarrowin machine, plus one function that turns a climb
 * position into a point on the picture. The symbol tables are parallel arrays indexed by the
 * Symbol values, and the strips store those same values, so a symbol's number has to mean the same
 * in all of them. The forced stops are indexes into the strips and depend on what stands there.
 * GetPathPoint reads the two path mark tables together, finding the segment in one and its end
 * points in the other.
 */
#include "machines/downloads/Yarrowin/VideoSlotYarrowinTables.h"

namespace VideoSlotYarrowinTables {

// The order has to follow the Symbol enum. Each name serves as both folder and file name, so
// changing one means renaming the art too.
const char* const SymbolNames[SymbolCount] = {
    "Backpack", "Bonus", "Boots", "Clip", "Crystals", "Eagle", "Goat", "Map", "Pickaxe", "Geode", "Wild", "Scatter",
};

// Boots, Crystals, Pickaxe and Geode have no movie; their null entries make the loader skip them.
const char* const SymbolMovies[SymbolCount] = {
    "BackpackAnim.bik", "BonusAnim.bik", nullptr, "ClipAnim.bik", nullptr,    "EagleAnim.bik",
    "GoatAnim.bik",     "MapAnim.bik",   nullptr, nullptr,        "Wild.bik", "ScatterAnim.bik",
};

// Entries are empty just where the movie is null. The others all differ, so that symbols animating
// together don't draw into one texture. Wild has number 8 and Scatter 7, the reverse of their
// order here.
const char* const SymbolMovieTextures[SymbolCount] = {
    "SymbolBink1", "SymbolBink2", "", "SymbolBink3", "", "SymbolBink4", "SymbolBink5", "SymbolBink6", "", "",
    "SymbolBink8", "SymbolBink7",
};

// Column n is for n + 1 of a kind. Three Eagles are in column 2 and pay 20, so 3 credits on the
// line win 60. Five Scatters pay 10 times the total bet.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 10, 20, 100},   // Backpack
    {0, 0, 0, 0, 0},       // Bonus
    {0, 0, 8, 20, 80},     // Boots
    {0, 0, 10, 20, 100},   // Clip
    {0, 0, 10, 50, 250},   // Crystals
    {0, 2, 20, 75, 1000},  // Eagle
    {0, 0, 10, 50, 250},   // Goat
    {0, 0, 10, 50, 250},   // Map
    {0, 0, 8, 20, 80},     // Pickaxe
    {0, 0, 0, 0, 0},       // Geode
    {0, 2, 25, 250, 2500}, // Wild
    {0, 1, 2, 5, 10},      // Scatter (times the total bet)
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// Every row needs exactly 64 stops: a shorter one would be filled up with 0, which is the
// Backpack. The Dream World strips hold more Wilds on each reel (3, 3, 3, 3, 2 against 1, 1, 2, 1,
// 1), so the two worlds pay differently.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {
        // Real World
        {3, 3, 4, 1, 3, 7, 8, 2, 1, 6, 2, 8, 0, 11, 4, 2, 0,  5, 4, 10, 0, 6, 7, 4, 2, 0, 8, 7, 0, 4, 3, 8,
         4, 7, 3, 8, 7, 2, 5, 0, 8, 4, 0, 8, 5, 0,  2, 5, 11, 0, 6, 7,  3, 2, 8, 8, 6, 2, 5, 6, 1, 3, 8, 7},
        {4, 7, 4, 1, 3, 4, 8, 0, 8, 3,  9, 7, 0, 11, 4, 2, 9, 5, 4, 2, 4, 11, 6, 4, 2, 8, 6, 7, 0, 6, 3, 8,
         1, 7, 3, 0, 7, 5, 9, 0, 2, 10, 5, 2, 3, 0,  2, 9, 8, 0, 8, 7, 3, 2,  8, 9, 6, 0, 5, 6, 8, 3, 2, 7},
        {4, 7, 4, 1, 3, 4, 8, 0, 8, 3,  9, 2, 0, 11, 4, 2, 9, 10, 4, 2, 6, 11, 6, 4, 2, 8, 1, 7, 0, 6, 3, 8,
         1, 7, 2, 0, 8, 5, 9, 0, 2, 10, 5, 9, 3, 0,  2, 9, 8, 0,  8, 7, 3, 2,  8, 9, 6, 0, 5, 6, 8, 3, 2, 7},
        {4, 7, 4, 1, 3, 4, 8, 0, 8, 3,  9, 7, 0, 11, 8, 2, 9, 5, 4, 2, 4, 11, 6, 4, 2, 8, 9, 7, 0, 6, 3, 8,
         1, 7, 3, 0, 7, 5, 9, 0, 2, 10, 5, 2, 3, 0,  2, 9, 8, 0, 8, 7, 3, 2,  8, 9, 6, 0, 5, 6, 8, 3, 2, 7},
        {4, 7, 4, 1, 3, 4, 5, 8, 1, 3, 8, 6, 3, 11, 4, 0, 8, 5, 8, 2, 4, 11, 0, 4, 2, 10, 6, 7, 0, 6, 3, 2,
         1, 7, 4, 0, 7, 2, 8, 0, 2, 4, 5, 8, 3, 0,  2, 5, 8, 0, 6, 7, 3, 2,  2, 0, 6, 8,  5, 3, 8, 3, 2, 7},
    },
    {
        // Dream World
        {3, 3, 4, 1, 3, 7, 8, 2, 1, 6, 2, 10, 0, 11, 4, 2, 0,  5, 4, 10, 0, 6, 10, 4, 2, 0, 8, 7, 0, 4, 3, 11,
         4, 7, 3, 8, 7, 2, 5, 0, 8, 4, 0, 8,  5, 0,  2, 5, 11, 0, 6, 7,  3, 2, 8,  8, 6, 2, 5, 6, 1, 3, 8, 7},
        {4, 7, 4, 1, 3, 4, 8, 0, 8, 3,  9, 7, 0, 11, 4, 2, 9, 5, 4, 2, 4, 11, 6, 10, 2, 8, 6, 7, 0, 6, 3, 8,
         1, 7, 3, 0, 7, 5, 9, 0, 2, 10, 5, 2, 3, 10, 2, 9, 8, 0, 8, 7, 3, 2,  8, 9,  6, 0, 5, 6, 8, 3, 2, 7},
        {4, 7, 4, 1,  3, 4, 8, 0, 8, 3,  9, 2, 0, 11, 4, 5, 9, 10, 4, 2, 6, 11, 6, 4, 5, 8, 1, 7, 0, 6, 3, 8,
         1, 7, 2, 10, 8, 5, 9, 0, 2, 10, 5, 9, 3, 0,  2, 9, 8, 0,  8, 7, 3, 2,  8, 9, 6, 0, 5, 6, 8, 3, 2, 7},
        {4, 7, 4, 1, 3,  4, 8, 0, 8, 3,  9, 7, 0, 11, 10, 2, 9, 5, 4, 2, 4, 11, 6, 4, 2, 8, 9, 7, 0, 6, 3, 8,
         1, 7, 3, 0, 10, 5, 9, 0, 2, 10, 5, 2, 3, 0,  2,  9, 8, 0, 8, 7, 3, 2,  8, 9, 6, 0, 5, 6, 8, 3, 2, 7},
        {4, 7, 4, 1, 3, 4, 5,  8, 1, 3, 8, 6, 3, 11, 4, 0, 8, 5, 8, 2, 10, 11, 0, 4, 2, 10, 6, 7, 0, 6, 3, 8,
         1, 7, 4, 0, 7, 2, 11, 0, 2, 4, 5, 8, 3, 0,  2, 5, 8, 0, 6, 7, 3,  2,  2, 0, 6, 8,  5, 3, 8, 3, 2, 7},
    },
};

// Index 3 is a Bonus on reels 1 to 3 and index 10 a Geode on reels 2 to 4, in both worlds. Editing
// the strips at these indexes means choosing new stops here.
const int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {
    {3, 3, 3, -1, -1},    // 2: the climb
    {-1, 10, 10, 10, -1}, // 3: the geode feature
};

// Must rise strictly from 0 to SummitPosition, as GetPathPoint's search and division depend on it.
// From index 1 on, entry n is the position of camp n - 1.
const int32_t PathMarkPositions[PathMarkCount] = {0, 9, 19, 29, 39, 49, 59, 69, 79, 89, 99};

const PathPoint PathMarks[PathMarkCount] = {
    {0.862305f, 0.833333f}, {0.700195f, 0.717448f}, {0.477539f, 0.723958f},  {0.257812f, 0.753906f},
    {0.129883f, 0.53776f},  {0.291992f, 0.402344f}, {0.510742f, 0.470052f},  {0.734375f, 0.509115f},
    {0.869141f, 0.358073f}, {0.666992f, 0.248698f}, {0.510742f, 0.0611979f},
};

// Positions outside 0..99 give the nearest end of the path. Position 14 lies between marks 9 and
// 19, so t = 5 / 10 = 0.5 and the result is halfway, about (0.5889, 0.7207).
PathPoint GetPathPoint(int position) {
    if (position <= 0) return PathMarks[0];
    if (position >= SummitPosition) return PathMarks[PathMarkCount - 1];
    // Starting at 1 means mark - 1 always exists. The search stops in time because position is
    // below the last mark here. A position on a mark ends its segment: 9 gives t = 1.
    int mark = 1;
    while (PathMarkPositions[mark] < position)
        ++mark;
    const int from = PathMarkPositions[mark - 1];
    // The casts matter: whole-number division would give 0 everywhere short of the segment's end,
    // and the marker would jump from mark to mark.
    const float t = static_cast<float>(position - from) / static_cast<float>(PathMarkPositions[mark] - from);
    const PathPoint& a = PathMarks[mark - 1];
    const PathPoint& b = PathMarks[mark];
    return PathPoint{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// These are not the path marks: camp 0 is centred at x 0.770508, while its path position 9 lies at
// x 0.700195.
const PathPoint CampCentres[CampCount] = {
    {0.770508f, 0.71224f},  {0.510742f, 0.738281f}, {0.257812f, 0.770833f}, {0.203125f, 0.546875f},
    {0.292969f, 0.424479f}, {0.489258f, 0.488281f}, {0.735352f, 0.528646f}, {0.799805f, 0.365885f},
    {0.665039f, 0.266927f}, {0.59375f, 0.0651042f},
};

// EventPopup and the Popup constants hold fixed indexes into this list, so entries can't be
// reordered without changing those too.
const char* const PopupFiles[PopupCount] = {
    "Popup_Avalanche.png", "Popup_Basecamp.png",     "Popup_Blizzard.png",  "Popup_Endgame.png", "Popup_Intro.png",
    "Popup_Prize.png",     "Popup_PrizeAdvance.png", "Popup_Rockslide.png", "Popup_WinGame.png", "Popup_Intro.png",
};

} // namespace VideoSlotYarrowinTables
