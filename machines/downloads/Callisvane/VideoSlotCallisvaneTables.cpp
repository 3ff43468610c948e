/*
 * Holds the fixed data of the machine: art and sound names, pays, reel strips, bonus prizes and
 * screen positions. A symbol's number from 0 to 11 ties most of it together, as the strips store
 * that number and the symbol tables are indexed by it. Inserting or moving a symbol therefore
 * means changing all of those tables in step. Positions are fractions of the screen, with separate
 * values for columns and rows.
 */
#include "machines/downloads/Callisvane/VideoSlotCallisvaneTables.h"

namespace VideoSlotCallisvaneTables {

const char* const SymbolArt[SymbolCount] = {"BlackCat",    "Callisvane", "Raven",         "Cask",
                                            "FallOfUsher", "Lenore",     "PitPendulum",   "Pumpkin",
                                            "Scatter",     "BonusPit",   "TellTaleHeart", "Wild"};

const char* const BonusSymbolImages[SymbolCount] = {
    "BlackCat.png",    "Callisvane.png", "Raven.png",   "Cask.png",  "FallOfUsher.png",   "Lenore.png",
    "PitPendulum.png", "Pumpkin.png",    "Scatter.png", "Bonus.png", "TelltaleHeart.png", "Wild.png"};

// The two null entries are symbols 9 and 10, which have no win sound, so a reader of this table
// must test for null.
const char* const WinSounds[SymbolCount] = {"CallisvaneBlackCat.ogg",
                                            "CallisvaneCallisvane.ogg",
                                            "CallisvaneRaven.ogg",
                                            "CallisvaneCask.ogg",
                                            "CallisvaneFallofUsher.ogg",
                                            "CallisvaneLenore.ogg",
                                            "CallisvanePendulum.ogg",
                                            "CallisvanePumpkin.ogg",
                                            "CallisvaneScatter.ogg",
                                            nullptr,
                                            nullptr,
                                            "CallisvaneWild.ogg"};

// Rows 9 and 10 are all zero, so nothing is paid for those symbols here. Pumpkin is the only one
// with a value in the second column.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 5, 15, 150},    // BlackCat
    {0, 0, 20, 75, 500},   // Callisvane
    {0, 0, 20, 75, 500},   // Raven
    {0, 0, 10, 25, 250},   // Cask
    {0, 0, 15, 50, 300},   // FallOfUsher
    {0, 0, 5, 20, 200},    // Lenore
    {0, 0, 5, 20, 200},    // PitPendulum
    {0, 2, 5, 10, 100},    // Pumpkin
    {0, 0, 3, 20, 100},    // Scatter (times the total bet)
    {0, 0, 0, 0, 0},       // Bonus
    {0, 0, 0, 0, 0},       // TellTaleHeart
    {0, 0, 50, 250, 2500}, // Wild
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// Indexed by world, reel and stop. Symbol 10 stands once on the fifth reel of each world and on no
// other reel. The worlds differ in their wilds: the second reel has two in world 0 and five in
// world 1. A row left short would still compile, and its missing stops would become 0, BlackCat.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {
        {1,  7, 3, 9, 6, 5, 2, 4, 9, 2, 4, 5, 9, 7, 4, 7, 4, 6, 9, 6, 3, 5, 7, 0, 11, 3, 0, 2, 11, 0, 6, 7,
         11, 9, 7, 1, 2, 0, 8, 2, 6, 3, 6, 7, 5, 3, 0, 1, 9, 7, 3, 0, 5, 0, 9, 5, 2,  1, 3, 4, 8,  6, 5, 4},
        {1,  7, 3, 9, 6, 5, 2, 4, 9, 2, 4, 5, 9, 7, 4, 7, 4, 6, 9, 6, 3, 5, 7, 0, 1, 3, 0, 8, 11, 0, 6, 7,
         11, 9, 7, 1, 2, 0, 8, 2, 6, 3, 6, 7, 5, 3, 0, 1, 9, 7, 3, 0, 5, 0, 9, 5, 2, 1, 3, 4, 8,  6, 5, 4},
        {1,  7, 3, 9, 6, 5, 2, 4, 9, 2, 4, 5, 9, 7, 4, 7, 4, 6, 9, 6, 3, 5, 7, 0, 5, 3, 0, 1, 11, 0, 6, 7,
         11, 9, 7, 1, 2, 0, 8, 2, 6, 3, 6, 7, 5, 3, 0, 1, 9, 7, 3, 0, 5, 0, 9, 5, 2, 1, 3, 4, 8,  6, 5, 4},
        {1,  7, 3, 9, 6, 5, 2, 4, 9, 2, 4, 5, 9, 7, 4, 7, 4, 6, 9, 6, 3, 5, 9, 7, 11, 2, 0, 8, 1, 0, 6, 7,
         11, 9, 7, 1, 2, 0, 8, 2, 6, 3, 6, 9, 5, 3, 0, 1, 9, 7, 3, 0, 5, 0, 9, 5, 2,  1, 3, 4, 8, 6, 5, 4},
        {1,  7, 3, 9, 6, 5, 2, 4, 9, 2, 4, 5, 9, 7, 4, 10, 7, 6, 9, 6, 3, 5, 9, 0, 6, 3, 0, 8, 11, 0, 6, 7,
         11, 9, 7, 1, 2, 8, 0, 2, 1, 3, 6, 9, 5, 3, 0, 1,  9, 7, 3, 0, 5, 0, 9, 5, 2, 1, 3, 4, 8,  6, 5, 4},
    },
    {
        {1,  7, 3, 9, 6, 5, 2, 4, 9, 2, 4, 5, 9, 7, 4, 11, 4, 6, 9, 6, 3, 7, 1, 2, 11, 3, 0, 2, 7, 0, 6, 7,
         11, 9, 7, 1, 2, 0, 8, 2, 6, 3, 6, 7, 5, 3, 0, 1,  9, 7, 3, 0, 5, 0, 9, 5, 2,  1, 3, 4, 8, 6, 5, 4},
        {1,  7, 3, 9, 6, 5, 2, 4, 9, 2, 4, 5,  9, 11, 4, 7, 4, 6, 9, 6, 3, 5, 11, 0, 1, 3, 0, 8, 11, 0, 6, 7,
         11, 9, 7, 1, 2, 0, 8, 2, 6, 3, 6, 11, 5, 3,  0, 1, 9, 7, 3, 0, 5, 0, 9,  5, 2, 1, 3, 4, 8,  6, 5, 4},
        {1,  7, 3, 9,  6, 5, 2, 4, 9, 2, 4, 5, 9, 11, 4, 7, 4, 6, 9, 6, 3, 8, 7, 0, 11, 3, 9, 1, 11, 0, 6, 7,
         11, 9, 7, 11, 2, 0, 8, 2, 6, 3, 6, 7, 5, 3,  0, 1, 9, 7, 3, 0, 5, 0, 9, 5, 2,  1, 3, 4, 8,  6, 5, 4},
        {1,  11, 3, 9, 6, 5, 2, 4, 9, 2, 4, 5, 9, 7, 4, 11, 4, 6, 9, 6, 3, 5, 9, 7, 11, 2, 0, 8, 11, 0, 6, 7,
         11, 9,  7, 1, 2, 0, 8, 2, 6, 3, 6, 9, 5, 3, 0, 1,  9, 7, 3, 0, 5, 0, 9, 5, 2,  1, 3, 4, 8,  6, 5, 4},
        {1,  7, 11, 9, 6, 5, 11, 4, 9, 2, 4, 5, 9, 7, 4, 10, 7, 6, 9, 6, 3, 5, 9, 0, 6, 3, 0, 8, 11, 0, 2, 7,
         11, 9, 7,  1, 2, 8, 0,  2, 5, 1, 6, 9, 6, 3, 0, 1,  9, 7, 3, 0, 5, 0, 9, 5, 2, 1, 3, 4, 8,  6, 5, 4},
    },
};

// The column is the number of matches less one, and the value is multiplied by the line bet: six
// matches in row 1 give 125, or 250 at a line bet of 2. One and two matches pay nothing.
const int32_t RavenPrizeChart[3][WindowCount] = {
    {0, 0, 10, 20, 40, 100, 250, 600, 1000},
    {0, 0, 15, 30, 60, 125, 300, 800, 2500},
    {0, 0, 20, 40, 80, 150, 500, 1000, 5000},
};

// Nine different symbols, without 8, 9 and 10. They must stay different, because the Raven bonus
// pays each picked symbol separately.
const int32_t RavenStartSymbols[WindowCount] = {0, 1, 2, 3, 4, 5, 6, 7, 11};

// Window k takes its column from k % 3 and its row from k / 3, so window 5 is at 0.6725, 0.518333.
const float ShutterX[3] = {0.3475f, 0.51f, 0.6725f};
const float ShutterY[3] = {0.33f, 0.518333f, 0.706667f};
// Each frame sits 0.00375 to the right of its shutter and 0.015 above it, so the two sets have to
// move together.
const float FrameX[3] = {0.35125f, 0.51375f, 0.67625f};
const float FrameY[3] = {0.315f, 0.503333f, 0.691667f};
// The columns are not evenly spaced, 0.16 and then 0.16375 apart, so they cannot be worked out
// from the shutters.
const float WindowSymbolX[3] = {0.3675f, 0.5275f, 0.69125f};
const float WindowSymbolY[3] = {0.336667f, 0.526667f, 0.713333f};
// Used for the hover frame, the click test and the registered controls alike.
const float WindowHitX[3] = {0.36875f, 0.53f, 0.69375f};
const float WindowHitY[3] = {0.338333f, 0.526667f, 0.715f};

// Three prize rows with one value per symbol; no symbol's prize falls from one row to the next.
// Symbol 10 is worth nothing in any of them.
const int32_t PitPrizeTable[3][SymbolCount] = {
    {4, 60, 50, 20, 35, 8, 12, 2, 75, 2, 0, 100},
    {5, 70, 65, 25, 40, 10, 15, 2, 100, 2, 0, 175},
    {10, 90, 70, 40, 65, 15, 25, 5, 170, 5, 0, 250},
};

// Cells are 0.173333 apart. The right column starts one cell lower than the left, so the left one
// begins above the screen's top edge and the right one ends below the bottom, at 1.02.
const float PitLeftY[ColumnCells] = {-0.193333f, -0.02f, 0.153333f, 0.326667f, 0.5f, 0.673333f, 0.846667f};
const float PitRightY[ColumnCells] = {-0.02f, 0.153333f, 0.326667f, 0.5f, 0.673333f, 0.846667f, 1.02f};

const int32_t PendulumFrameDelays[3] = {83, 67, 50};

} // namespace VideoSlotCallisvaneTables
