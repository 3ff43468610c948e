#pragma once
// The tables of the Revereraz machine: symbols, pays, the two strip sets (Real World and Dream
// World), the developer's forced stops, and the haunted house: its floors, objects, windows and
// the draws of its prizes.
#include <cstdint>

namespace VideoSlotRevererazTables {

constexpr int32_t GameId = 252;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 12;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int CellCount = ReelCount * RowCount; // index reel x 3 + row (row 0 the top)

enum Symbol : int32_t {
    SymbolWheelchair = 0,
    SymbolStatue = 1,
    SymbolFrame = 2,
    SymbolGargoyle = 3,
    SymbolHallway = 4,
    SymbolCandles = 5,
    SymbolLogo = 6,
    SymbolRat = 7,
    SymbolGravestone = 8, // reels 1 and 5: free spins
    SymbolBonus = 9,      // reels 1, 3 and 5: the haunted-house bonus
    SymbolScatter = 10,
    SymbolWild = 11,
};

// The art name of each symbol ("Symbols/<name>/<name>.jpg", "Gfx/Symbols/<name>/<name>.bik").
extern const char* const SymbolNames[SymbolCount];
// The win sound of each symbol (null: none).
extern const char* const SymbolWinSounds[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind; the scatter row is times the total bet.
extern const int32_t PayTable[SymbolCount][5];
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// A stop showing one of the plain symbols 0..7 is haunted with chance 1 in HauntChance[world].
constexpr uint32_t HauntChance[WorldCount] = {9, 11};

// The free spins a pair of gravestones awards (and adds during free spins).
constexpr int FreeSpinAward = 7;

// The developer outcomes: [outcome - ForcedOutcomeFirst][reel], the strip index shown in row 1; -1 a
// random stop. 2: a Bonus symbol on reels 1, 3 and 5; 3: a gravestone on reels 1 and 5.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 2;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];

// --- the ghost reveal ----------------------------------------------------------------------------------
// The reveal movie's frame from which the wild overlay fades in, and over how many frames.
constexpr int GhostOverlayFirstFrame = 67;
constexpr int GhostOverlayFadeFrames = 23;

// --- the haunted house ----------------------------------------------------------------------------------
constexpr int FloorCount = 3;
constexpr int ObjectSlots = 7;
constexpr int WindowCount = 9;
constexpr int ReactionLevels = 5;
extern const int ObjectCounts[FloorCount]; // 5, 7, 6
// Rectangles in pixels of the 1024 x 768 basis: left, top, width, height.
extern const float WindowRects[WindowCount][4];
extern const float ObjectRects[FloorCount][ObjectSlots][4];
// The objects' names, as their movie and still folders are named (null: an empty slot).
extern const char* const ObjectNames[FloorCount][ObjectSlots];
extern const char* const FloorFolders[FloorCount];
// The still's file name below the object's folder (the movie is <name>.bik).
extern const char* const ObjectStills[FloorCount][ObjectSlots];
// The scare sounds below "Bonus/<floor folder>/" (".ogg").
extern const char* const ScareSounds[FloorCount][ObjectSlots];
extern const char* const FloorBackgrounds[FloorCount];

// The scare prize: (draw % 3 + base) x the total bet, by the reaction level.
extern const int32_t ScareBase[ReactionLevels];
// The frames of the teen's reaction at each level, and of its start and idle animations.
extern const int TeenScaredFrames[ReactionLevels];
constexpr int TeenStartFrames = 21;
constexpr int TeenIdleFrames = 6;
// The teen's rectangle: x by floor, then y, width and height (normalised).
extern const float TeenLeft[FloorCount];
constexpr float TeenTop = 0.2416667f;
constexpr float TeenWidth = 0.2225f;
constexpr float TeenHeight = 0.5266667f;

// The full scare meter's width (452 pixels of 1024).
constexpr float MeterFullWidth = 0.44140625f;
constexpr uint32_t ReactionMs = 3500;
constexpr uint32_t ReactionWaitMs = 1000; // after the window choice
constexpr uint32_t NumbersShownMs = 5000;
constexpr uint32_t PrizeHoldMs = 3000;
constexpr uint32_t PrizeFadeMs = 500;
constexpr int32_t MeterRiseMs = 500;
constexpr int32_t MeterFallMs = 750;

// The widths of the bonus fonts' glyphs from '0'.
extern const int FontLargeWidths[11];
extern const int FontSmallWidths[10];

} // namespace VideoSlotRevererazTables
