#pragma once
// The tables of the Norrevale machine: symbols, pays, the two strip sets (Real World and Dream World),
// and the love-meter bonus game's pick-up lines, host cues, reactions, tiers, hit areas and layout.
#include <cstdint>

namespace VideoSlotNorrevaleTables {

constexpr int32_t GameId = 138;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 11;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolRing = 0,
    SymbolEarring = 1,
    SymbolCologne = 2,
    SymbolNecklace = 3,
    SymbolMale = 4,
    SymbolFemale = 5,
    SymbolKing = 6,
    SymbolQueen = 7,
    SymbolBonus = 8,   // three along a played line from reel 1 open the love-meter bonus game
    SymbolWild = 9,    // stands in on lines but for the Car and the Bonus; also the jackpot symbol
    SymbolScatter = 10, // the Car: pays by count anywhere, times the total bet
};

// The still of each symbol ("Symbols/" + image + ".png").
extern const char* const SymbolImages[SymbolCount];
// The win movie of each symbol (file under "Gfx/Symbols/", texture name); null where it has none.
extern const char* const SymbolMovieFiles[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the Car: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// --- the love-meter bonus game ------------------------------------------------------------------------
constexpr int GirlCount = 3;
constexpr int MultiplierCount = 5;
constexpr int ShuffleSwaps = 75;
constexpr int OfferedLineCount = 4;
constexpr int PickupLineCount = 87;
constexpr int MaxLinesSpoken = 6;
constexpr int StartingMeter = 16;
constexpr int FullMeter = 60;
constexpr int StartingTier = 80;
constexpr int HostCueCount = 10;
constexpr int PoseCount = 8;
constexpr int HeartbeatFrames = 12;
constexpr int TubeBreakFrames = 34;
constexpr int TubeFillFrames = 60;
constexpr int HeadBobFrames = 10;
constexpr int PointFrames = 9;
constexpr int BookShownY = 143;
constexpr int BookHiddenY = 600;
constexpr int BookStep = 33;

// One row of the pick-up-line table: the caption the line book shows and its voice file.
struct PickupLine {
    const char* caption;
    const char* voice;
};
// In alphabetical order of their captions.
extern const PickupLine PickupLineTexts[PickupLineCount];
// The host's cues (files under the transitions folder).
extern const char* const HostCueFiles[HostCueCount];

// The reaction a pick-up line draws (RandomUInt32() % 14 picks an entry), and each reaction's points.
constexpr int ReactionDrawCount = 14;
extern const int32_t ReactionDraws[ReactionDrawCount];
extern const int32_t ReactionDeltas[8]; // by reaction 1..7 (entry 0 unused)

// The award's tier for a meter: 60 gives 400; 50..59 200; 38..49 160; 26..37 120; 14..25 80; below 40.
int32_t MeterTier(int32_t meter);
// The girl's reaction to a target meter t: 1 at 0 or less, 2 for 1..14, 3 for 15..19, 4 for 20..29,
// 5 for 30..44, 6 for 45..58, 7 from 60; at exactly 59 the drawn reaction.
int32_t ReactionForTarget(int32_t target, int32_t drawn);

// Hit areas. The girls in pixels of the 800 x 600 space; the offered lines normalised.
extern const float GirlRects[GirlCount][4];
extern const float OfferedLineRects[OfferedLineCount][4];

// Layout of the bonus screen, in pixels of the 800 x 600 space.
extern const int32_t MultiplierPoints[GirlCount][2];
extern const int32_t GirlMarkerPoints[GirlCount][2];
extern const int32_t ChooseLabelPoint[2];
extern const int32_t MeterOverlayPoint[2];
extern const int32_t BlinkPoints[PoseCount][2];
extern const int32_t MeterPoint[2];
extern const int32_t TubeBreakPoint[2];
extern const int32_t HeartbeatPoint[2];
extern const int32_t HeadBobPoint[2];
extern const int32_t BookX;
extern const int32_t AwardScreenPoint[2];
// The caption centres: y = (CaptionBaseY[i] + book y) / 600 at x 0.5475.
extern const int32_t CaptionBaseY[OfferedLineCount];
constexpr float CaptionCentreX = 0.5475f;
// The award and reveal text areas (normalised x, y, width, height).
extern const float AwardTextRect[4];
extern const float RevealTextRect[4];
// The information images' positions (normalised).
extern const float InfoScatterPoint[2];
extern const float InfoBonusPoint[2];

// The digit fonts' glyph widths (characters 0..9).
constexpr int FontGlyphs = 10;
extern const int BonusFontWidths[FontGlyphs];
extern const int RevealFontWidths[FontGlyphs];

} // namespace VideoSlotNorrevaleTables
