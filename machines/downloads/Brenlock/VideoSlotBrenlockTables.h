#pragma once
// The tables of the Brenlock machine: symbols, pays, the two strip sets (Real World and Dream World),
// the developer outcomes, and the drilling bonus's bits, rigs, screen points, fonts and timings.
#include <cstdint>

namespace VideoSlotBrenlockTables {

constexpr int32_t GameId = 245;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 11;
constexpr int WorldCount = 2;
constexpr int LineCount = 9;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolBarrels = 0,
    SymbolCash = 1,
    SymbolGasPump = 2,
    SymbolOilRig = 3,
    SymbolOilDerick = 4, // its win movie is drawn over the reels, above its cell
    SymbolOilPump = 5,
    SymbolSpotOiler = 6,
    SymbolTrucker = 7,
    SymbolBonus = 8,    // a run of three or more from reel 1 on a played line opens the drilling bonus
    SymbolScatter = 9,  // pays by count anywhere, times the total bet
    SymbolWild = 10,    // stands in on lines but for the Scatter and the Bonus; also the jackpot symbol
};

// The name each symbol's art carries ("Symbols/" + name + ".png", ".bik"; the barrels' files spell it
// with three r), and the texture each symbol's win movie plays into.
extern const char* const SymbolNames[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the Scatter: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// Developer outcomes 2, 3 and 4: the stop shown in row 1 of each reel (-1: a random stop).
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 3;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];

// --- the drilling bonus --------------------------------------------------------------------------------
constexpr int BitCount = 3;
constexpr int RigCount = 3;
constexpr int PlayerRig = 1; // the middle rig
constexpr int DropCount = 8;
constexpr int BitSpeedCount = 7;
// The speeds a deal draws from (RandomUInt32() % 7), three different ones a deal.
extern const int32_t BitSpeeds[BitSpeedCount];

// Picks by the Bonus count 3, 4 and 5.
constexpr int32_t PicksForCount(int count) {
    return count >= 5 ? 6 : count == 4 ? 5 : 4;
}
// The oil: (25 + a) x the bet per line x m credits, m = RandomUInt32() % 7 + 2, a = RandomUInt32() & 3.
constexpr int32_t OilBase = 25;
constexpr int32_t PumpRate = 25; // credits a second, every rig

// Pixels of the 1024 x 768 basis.
constexpr float OilLevelStart = 670.5f;
constexpr float OilSink = 105.0f; // the surface sinks this far as the reservoir empties
constexpr float DepthStart = 85.5f;
constexpr float Reservoir = 468.5f; // the drill head strikes oil here
constexpr float DropRest = 405.5f;
constexpr float DropNew = 718.0f;   // a new drop starts here
constexpr float DropNext = 638.0f;  // the next drop starts once the newest has risen this far
constexpr float DropTop = 259.0f;   // a drop ends here; drop 0 reaching it starts the gush
constexpr float DropSpeed = 64.0f;  // pixels a second
constexpr float DrillDivisor = 600.0f; // speed / 600 screen heights a second
constexpr float ShaftAboveHead = 50.0f;
constexpr float DrillBitMovieSize = 200.0f;
constexpr float DerickAboveCell = 40.0f;

// Pick rectangles of bits A, B, C (x, y, width, height).
extern const float BitRects[BitCount][4];
// The drill column of each rig (x), and each rig's overlay and gush centre.
extern const float RigColumns[RigCount];
extern const float RigCentres[RigCount][2];
// The drilling area that shafts, bits and drops are clipped to (x, y, width, height).
extern const float DrillArea[4];
constexpr float OilX = 486.5f;
extern const float ReservoirCentre[2];
extern const float FloatBoxCentre[2];
extern const float SideBarCentre[2];

// Timings in ms.
constexpr uint32_t BitShownMs = 2000;
constexpr uint32_t DrillingMs = 3000;
constexpr uint32_t TurnPauseMs = 2500;
constexpr int DrillFadeMs = 500;

// The fonts: the small one 14 glyphs from ',' (',' '-' '.' '/' then the digits), the large one 11
// from '/' ('/' then the digits), one row each.
constexpr int SmallFontGlyphs = 14;
constexpr int LargeFontGlyphs = 11;
extern const int SmallFontWidths[SmallFontGlyphs];
extern const int LargeFontWidths[LargeFontGlyphs];

// The text areas, normalised (x, y, width, height).
enum BonusText : int {
    TextInstructionsCount = 0,
    TextPicks,
    TextOilLeft,
    TextPlayerDrilled,
    TextPlayerPumped,
    TextBonusWin,
    TextCongratulations,
    TextRigFirst, // rig r pumped: TextRigFirst + 2r, drilled: + 1
    TextCount = TextRigFirst + 2 * RigCount,
};
extern const float TextRects[TextCount][4];

// The credit counter's loop lengths.
constexpr double CounterLoopMs = 545.0;
constexpr double SmallLoopMs = 370.0;
constexpr double LargeLoopMs = 336.0;
constexpr int CounterLoops = 3;
constexpr int TriggerSoundCount = 5;
constexpr int ReelStopSounds = 5;
constexpr int DrillLoops = 3;

} // namespace VideoSlotBrenlockTables
