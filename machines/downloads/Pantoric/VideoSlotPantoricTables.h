#pragma once
// The tables of the Pantoric machine: symbols, pays, the strips of both money worlds and of the free
// spins, the gem throws' chances, places and timings, the frame counts of its animations and the
// layout of its screen layers.
#include <cstdint>

namespace VideoSlotPantoricTables {

constexpr int32_t GameId = 113;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int CellCount = 6; // cells 0..5 of a reel, rows 1..3 in view
constexpr int StripLength = 64;
constexpr int SymbolCount = 15;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;
constexpr int PayChartPages = 4;

enum Symbol : int32_t {
    SymbolBlueGems = 0,
    SymbolGreenGems = 1,
    SymbolOrangeGems = 2,
    SymbolPurpleGems = 3,
    SymbolRedGem = 4,
    SymbolTealGems = 5,
    SymbolTurquoiseGem = 6,
    SymbolWhiteGem = 7, // the top pay
    SymbolYellowGems = 8,
    SymbolScatter = 9,     // pays anywhere, times the total bet
    SymbolBonus = 10,      // three in view (reels 2 to 4) start the free spins
    SymbolSpecialWild = 11, // reels 1 and 5: a wild on the lines; on both at once the full-reel wild
    SymbolPantoric = 12,   // on no strip, pays nothing
    SymbolWild = 13,       // reels 2 to 4; also the wild cells of the features
    SymbolDoubleWild = 14, // on no strip: a gem's double-wild cell
};

// The reels (0-based) whose special wilds expand together.
constexpr int OuterReels[2] = {0, 4};

// Credits per credit bet on the line for 1..5 of a kind (the scatter: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
extern const int32_t SymbolAchievements[SymbolCount];
// The still of each symbol below the machine's "Gfx/".
extern const char* const SymbolImages[SymbolCount];
// The win animation of each symbol below "Gfx/" (frames prefix + two digits + ".png"), with its frame
// count; null and 0 for none.
extern const char* const SymbolAnimationPrefixes[SymbolCount];
extern const int32_t SymbolAnimationFrames[SymbolCount];
constexpr float SymbolFramesPerSecond = 15.0f;
constexpr uint32_t SymbolRotationMs = 1000;

// [world][reel][stop]: 0 Real World, 1 Dream World; the free spins' set is the same in both.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];
extern const int32_t FreeSpinStrips[ReelCount][StripLength];

constexpr int FreeSpinsAwarded = 5;

// --- the full-reel wild ---------------------------------------------------------------------------
constexpr int WildFramePositions = 3; // the special wild landed in row 1, 2 or 3
constexpr int WildFrameCount = 40;
constexpr int WildExpandedFrame = 19; // the reels turn wild when the animation reaches it
constexpr uint32_t WildFrameMs = 67;  // a frame step once more than this has passed
extern const char* const WildFramePrefixes[WildFramePositions];

// A line symbol read from a column of the exact payback's tables: reels 1 and 5 mark their symbols
// with this added when they show the special wild, so a line can tell both outer reels turned wild.
constexpr int32_t OuterWildMark = 100;

// --- the gem throws -------------------------------------------------------------------------------
// A stop is marked when RandomUInt32() & 127 falls below the world's threshold; a mark rests the
// next two stops; stops 62 and 63 are never drawn.
constexpr uint32_t MarkThreshold[WorldCount] = {10, 7};
constexpr int MarkedStopsDrawn = 62;
constexpr int MarkCoolDown = 2;
// RandomUInt32() % 100 below 50 a double wild, below 75 an extra spin, else a multiplier step.
constexpr uint32_t DoubleWildBelow = 50;
constexpr uint32_t ExtraSpinBelow = 75;

constexpr float GemStartLeft = -0.0634765625f; // 65 pixels left of the screen
constexpr float GemStartRight = 1.0634765625f;
constexpr float StrikerStartLeft = -0.11328125f;
constexpr float StrikerStartRight = 1.11328125f;
constexpr float GemStartYScale = 1.106770834f;
constexpr float GemStartYOffset = -0.065104167f;
constexpr float GemDrawOffsetY = 0.13802083f; // a gem is drawn this far below its point
constexpr int GemSpeedPixelsPerSecond = 500;
constexpr uint32_t GemFrameMs = 33;
constexpr int32_t StrikerFlightMs = 396;
constexpr int32_t GemDelayStepMs = 250; // delays are (RandomUInt32() % 5 + 2) steps

constexpr int GemFrames = 11;
constexpr int ShatterFrames = 34;
constexpr int StrikerFrames = 12;
constexpr int AwardKinds = 3;
constexpr int AwardFrames = 15;
constexpr int AwardFirstNumber = 11;
extern const char* const AwardFramePrefixes[AwardKinds];

// --- the screen layers ----------------------------------------------------------------------------
constexpr float InfoPositions[2][2] = {{0.248046875f, 0.0390625f}, {0.75390625f, 0.0390625f}};
constexpr float MultiplierRect[4] = {0.2724609375f, 0.008463541977107525f, 0.091796875f, 0.0611979179084301f};
constexpr int MultiplierGlyphs = 11; // the ten digits, then ':'
extern const int MultiplierGlyphWidths[MultiplierGlyphs];
constexpr float PlateFadePerMs = 0.0005f; // the plates and meters fade over 2 s

// --- sounds ---------------------------------------------------------------------------------------
constexpr uint32_t CounterLoopMs = 500;

} // namespace VideoSlotPantoricTables
