/*
 * Supplies the constant data the machine looks up by index: symbol names, pays and achievements,
 * the reel strips, the jackpot meters, and the layout and speech of the temple climb. Rows follow
 * the enum order of the header, so a symbol number read from a strip, or a jackpot kind, is itself
 * the row number in the tables for symbols or kinds. Nothing is computed here and nothing changes
 * at run time. Null texts and -1 numbers mark entries without a value, so code reading those
 * tables has to test for them.
 */
#include "machines/edition/TorrevalProgressive/VideoSlotTorrevalProgressiveTables.h"

namespace VideoSlotTorrevalProgressiveTables {

const char* const SymbolNames[SymbolCount] = {"Ace",      "Dagger", "Jack",  "King",        "Mask",
                                              "Necklace", "Parrot", "Queen", "ScatterKing", "WildTemple"};

// Jack, Queen and ScatterKing have no movie, so their slots stay as null to keep the later symbols
// at their own index.
const char* const SymbolMovieTags[SymbolCount] = {"ACE",      "DAGGER", nullptr, "KING",  "MASK",
                                                  "NECKLACE", "PARROT", nullptr, nullptr, "WILD"};

const char* const ShatterTags[SymbolCount] = {"ACE",      "DAGGER", "JACK",  "KING",    "MASK",
                                              "NECKLACE", "PARROT", "QUEEN", "SCATTER", "WILD"};

const char* const SymbolWinSounds[SymbolCount] = {"TorrevalAce.ogg",
                                                  "TorrevalDagger.ogg",
                                                  nullptr,
                                                  "TorrevalKing.ogg",
                                                  "TorrevalMask.ogg",
                                                  "TorrevalNecklace.ogg",
                                                  "TorrevalParrot.ogg",
                                                  nullptr,
                                                  nullptr,
                                                  "TorrevalWild.ogg"};

// The column is the count of a kind less one: three Parrots pay PayTable[6][2] = 15. Only Parrot
// and WildTemple pay for two.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 5, 25, 50},    // Ace
    {0, 0, 5, 35, 75},    // Dagger
    {0, 0, 3, 5, 15},     // Jack
    {0, 0, 3, 15, 40},    // King
    {0, 0, 10, 50, 100},  // Mask
    {0, 0, 10, 75, 125},  // Necklace
    {0, 2, 15, 100, 150}, // Parrot
    {0, 0, 3, 10, 20},    // Queen
    {0, 0, 2, 8, 40},     // ScatterKing (times the total bet)
    {0, 5, 25, 200, 750}, // WildTemple
};

// Four of a kind uses 0..7 and five of a kind 8..15, so WildTemple gives 0 or 8 and Queen 7 or 15.
// Jack and ScatterKing are -1, which must be tested before the 8 is added.
const int32_t SymbolAchievements[SymbolCount] = {5, 4, -1, 6, 3, 2, 1, 7, -1, 0};

// Each number is a Symbol value. The second world has more WildTemple stops on every reel: 4, 4,
// 5, 4 and 3 against 3, 3, 3, 2 and 2.
const int32_t MainStrips[WorldCount][ReelCount][StripLength] = {
    {
        {8, 1, 3, 6, 0, 3, 2, 7, 3, 5, 4, 9, 2, 0, 3, 5, 2, 6, 4, 9, 3, 5, 6, 4, 2, 1, 8, 5, 0, 7, 2, 3,
         2, 9, 1, 7, 5, 3, 1, 3, 4, 1, 0, 2, 6, 3, 7, 4, 0, 7, 0, 2, 0, 7, 8, 7, 0, 6, 4, 5, 7, 6, 1, 0},
        {8, 1, 3, 6, 0, 3, 2, 7, 3, 5, 4, 9, 2, 0, 8, 5, 2, 6, 4, 9, 3, 5, 6, 4, 2, 1, 7, 5, 0, 8, 2, 3,
         2, 9, 1, 7, 5, 3, 1, 3, 4, 1, 0, 2, 6, 3, 7, 4, 0, 7, 0, 2, 0, 7, 8, 7, 0, 6, 4, 5, 7, 6, 1, 0},
        {8, 1, 3, 6, 0, 3, 2, 7, 3, 5, 4, 9, 2, 0, 8, 5, 2, 6, 4, 9, 3, 5, 6, 4, 2, 1, 7, 5, 0, 8, 2, 3,
         2, 9, 1, 7, 5, 3, 1, 3, 4, 1, 0, 2, 6, 3, 7, 4, 0, 7, 0, 2, 0, 7, 8, 7, 0, 6, 4, 5, 7, 6, 1, 0},
        {8, 1, 3, 6, 0, 3, 2, 7, 3, 5, 4, 7, 2, 0, 3, 5, 2, 6, 4, 9, 3, 5, 6, 4, 2, 1, 8, 5, 0, 8, 2, 3,
         2, 9, 1, 7, 5, 3, 1, 3, 4, 1, 0, 2, 6, 3, 7, 4, 0, 7, 0, 2, 0, 7, 8, 7, 0, 6, 4, 5, 7, 6, 1, 0},
        {8, 1, 3, 6, 0, 3, 2, 7, 3, 5, 4, 9, 2, 0, 3, 5, 2, 6, 4, 2, 3, 5, 6, 4, 8, 1, 7, 5, 0, 7, 2, 3,
         2, 9, 1, 7, 5, 3, 1, 3, 4, 1, 0, 2, 6, 3, 7, 4, 0, 7, 0, 2, 0, 7, 8, 7, 0, 6, 4, 5, 7, 6, 1, 0},
    },
    {
        {8, 1, 3, 6, 0, 3, 2, 7, 3, 5, 4, 9, 2, 0, 3, 5, 2, 6, 4, 9, 3, 5, 6, 4, 2, 1, 8, 5, 0, 7, 2, 3,
         2, 9, 1, 7, 5, 3, 1, 3, 4, 1, 0, 2, 6, 3, 7, 4, 0, 7, 0, 2, 9, 7, 8, 7, 0, 6, 4, 5, 7, 6, 1, 0},
        {8, 1, 3, 6, 9, 3, 2, 7, 3, 5, 4, 9, 2, 0, 8, 5, 2, 6, 4, 9, 3, 5, 6, 4, 2, 1, 7, 5, 0, 7, 2, 3,
         2, 9, 1, 7, 5, 3, 1, 3, 4, 1, 0, 2, 6, 3, 7, 4, 0, 7, 0, 2, 0, 7, 8, 7, 0, 6, 4, 5, 7, 6, 1, 0},
        {8, 1, 3, 6, 9, 3, 2, 7, 3, 5, 4, 9, 2, 0, 8, 5, 2, 6, 4, 9, 3, 5, 6, 4, 2, 1, 7, 5, 0, 9, 2, 3,
         2, 9, 1, 7, 5, 3, 1, 3, 4, 1, 0, 2, 6, 3, 7, 4, 0, 7, 0, 2, 0, 7, 8, 7, 0, 6, 4, 5, 7, 6, 1, 0},
        {8, 1, 3, 6, 9, 3, 2, 7, 3, 5, 4, 7, 2, 0, 9, 5, 2, 6, 4, 9, 3, 5, 6, 4, 2, 1, 8, 5, 0, 8, 2, 3,
         2, 9, 1, 7, 5, 3, 1, 3, 4, 1, 0, 2, 6, 3, 7, 4, 0, 7, 0, 2, 0, 7, 8, 7, 0, 6, 4, 5, 7, 6, 1, 0},
        {8, 1, 3, 6, 0, 3, 2, 7, 3, 5, 4, 9, 2, 0, 3, 5, 2, 6, 4, 2, 3, 5, 6, 4, 8, 1, 7, 5, 0, 7, 2, 3,
         2, 9, 1, 9, 5, 3, 1, 3, 4, 1, 0, 2, 6, 3, 7, 4, 0, 7, 0, 2, 0, 7, 8, 7, 0, 6, 4, 5, 7, 6, 1, 0},
    },
};

// The row is the outcome less ForcedOutcomeFirst, so outcome 2 reads row 0. With the first strip
// set its stops put ScatterKing in row 1 of every reel but the fourth, where stop 4 is an Ace.
const int32_t ForcedStops[ForcedOutcomeLast - ForcedOutcomeFirst + 1][ReelCount] = {
    {0, 0, 0, 4, 0},
    {4, 2, 4, -1, 4},
    {3, 0, 3, 0, -1},
};

const MeterParameters Meters[JackpotKinds] = {
    {1000, 400, 500},
    {5000, 450, 600},
    {15000, 500, 650},
    {50000, 500, 750},
};

const float MeterRects[JackpotKinds][4] = {
    {181.5f, 4.5f, 120.0f, 20.0f},
    {181.5f, 31.5f, 120.0f, 20.0f},
    {722.0f, 4.5f, 120.0f, 20.0f},
    {722.0f, 31.5f, 120.0f, 20.0f},
};

const char* const JackpotNames[JackpotKinds] = {"Salt", "Sea Shell", "Obsidian", "Gold"};
const char* const MineralImages[JackpotKinds] = {"Torreval/Gfx/MineralSalt.png", "Torreval/Gfx/MineralShell.png",
                                                 "Torreval/Gfx/MineralObsidian.png", "Torreval/Gfx/MineralGold.png"};

// Entry 0 belongs to step 1, so readers subtract one from the step number.
const float StepPoints[StairSteps][2] = {
    {192, 494}, {222, 474}, {248, 457}, {270, 440}, {296, 421}, {318, 403}, {342, 385},
    {365, 367}, {396, 349}, {420, 330}, {445, 310}, {468, 293}, {493, 276}, {518, 258},
    {543, 239}, {566, 220}, {592, 200}, {612, 185}, {640, 168},
};

const char* const ItemPictures[ItemCount] = {"Dagger1",   "Dagger2",   "Mask1",    "Mask2",
                                             "Necklace1", "Necklace2", "Pottery1", "Pottery2"};

// SayParrotLine is called with plain numbers, so this order is fixed: 0 fail, 1 pick an item, 2
// take the win, 3 welcome, 4 progressive won.
const char* const ParrotLineStems[ParrotLineCount] = {"TorrevalParrotFail", "TorrevalParrotPickItem",
                                                      "TorrevalParrotTakeWin", "TorrevalParrotWelcome",
                                                      "TorrevalParrotWinProgressive"};
// The column is the take counted from 0, while the file name counts from 1: the 370 ms belong to
// TorrevalParrotWelcome1.ogg.
const int32_t ParrotTalkMs[ParrotLineCount][3] = {
    {750, 1000, 750}, {630, 700, 775}, {900, 1175, 875}, {370, 330, 330}, {1250, 550, 1625},
};

const float KindFactors[JackpotKinds] = {2.5f, 2.0f, 1.5f, 0.5f};
const float Sizes[SizeCount] = {0.09f, 0.15f, 0.2f, 0.5f, 1.0f};

// The fifteen cells hold six Salt, five Sea Shell, two Obsidian and two Gold; shuffling moves them
// about but leaves these counts as they are.
const int32_t CellKinds[ReelCount][3] = {
    {JackpotSalt, JackpotSalt, JackpotSalt},
    {JackpotSalt, JackpotSalt, JackpotSalt},
    {JackpotSeaShell, JackpotSeaShell, JackpotSeaShell},
    {JackpotSeaShell, JackpotSeaShell, JackpotObsidian},
    {JackpotObsidian, JackpotGold, JackpotGold},
};

} // namespace VideoSlotTorrevalProgressiveTables
