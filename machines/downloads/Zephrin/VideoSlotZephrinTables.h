#pragma once
// The tables of the Zephrin machine: symbols, pays, the two strip sets (Real World and Dream World),
// the telescope bonus's photo draws and the bonus screen's layout, art names and timings.
#include <cstdint>

namespace VideoSlotZephrinTables {

constexpr int32_t GameId = 225;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 12;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;

enum Symbol : int32_t {
    SymbolAsteroid = 0,
    SymbolBonus = 1, // a run of three or more adjacent reels holding it opens the telescope bonus
    SymbolEarth = 2,
    SymbolGalaxy = 3,
    SymbolGrey = 4, // also the jackpot symbol
    SymbolLogo = 5,
    SymbolRecord = 6,
    SymbolSaucer = 7,
    SymbolScatter = 8, // pays by count anywhere, times the total bet
    SymbolShuttle = 9,
    SymbolVoyager = 10,
    SymbolWild = 11, // on no strip; shows the Voyager image
};

// The image of each symbol ("Symbols/" + name + ".jpg"); the wild shows the Voyager.
extern const char* const SymbolImages[SymbolCount];
// The animation movie of each symbol ("Symbols/" + movie file + ".bik") and its texture; null for
// the symbols without one.
extern const char* const SymbolMovieFiles[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the Scatter: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// --- the telescope photo bonus ------------------------------------------------------------------
constexpr int PhotoKinds = 4;
constexpr int PhotoLocations = 17;
constexpr int PhotoImageCount = PhotoKinds * PhotoLocations;
constexpr int EvidenceKind = 3;      // the kind whose evidence doubles the photo
constexpr int EvidenceMultiplier = 2;
// Quality and interest are drawn from these seven (RandomUInt32() % 7).
constexpr int ScoreDrawCount = 7;
extern const int32_t ScoreDraws[ScoreDrawCount];

// The arrows, in the order they are examined: up, down, left, right.
constexpr int ArrowCount = 4;
enum Arrow : int32_t { ArrowUp = 0, ArrowDown = 1, ArrowLeft = 2, ArrowRight = 3 };
// The sky layers move this many pixels a second while an arrow is held; they wrap at 1024.
constexpr float FrontLayerSpeed = 150.0f;
constexpr float BackLayerSpeed = 130.0f;
constexpr float SkySize = 1024.0f;

// The tally's eight items: labels (even) and values (odd): sharpness, quality, interest, evidence.
constexpr int TallyItems = 8;
constexpr int LastTallyStep = 7;

// Timings in ms.
constexpr uint32_t MusicFadeMs = 1000;
constexpr uint32_t ShutterInMs = 250;
constexpr uint32_t FadeOutMs = 500;
constexpr uint32_t PopUpInMs = 750;
constexpr uint32_t CoverOutMs = 1000;
constexpr uint32_t TallyItemInMs = 500;
constexpr uint32_t TallyRevealMs = 1000;
constexpr uint32_t TallyPauseMs = 400;
constexpr uint32_t FinalHoldMs = 3000;
constexpr float RampPerMs = 0.002f;   // a value counts up over 500 ms
constexpr float FinalRampPerMs = 0.0005f; // the final total counts up over 2000 ms

// --- the bonus screen (pixels of the 1024 x 768 basis; points are centres, rectangles left, top,
// width, height) -------------------------------------------------------------------------------------
extern const float ArrowRects[ArrowCount][4];
extern const char* const ArrowImages[ArrowCount];
extern const float ArrowImagePoints[ArrowCount][2];
extern const float ActivePoint[2];
extern const float CameraRect[4];
extern const float ViewCentre[2];
extern const float ScreenCentre[2];
extern const float ShutterPoint[2];
extern const float PhotoPopUpPoint[2];
extern const float PhotoPoint[2];
extern const float FinalPopUpPoint[2];
extern const float TallyPoints[TallyItems][2];
extern const char* const TallyLabels[4];
extern const float ValueTextRects[4][4]; // sharpness, quality, interest, evidence
extern const float PhotosLeftRect[4];
extern const float RunningTotalRect[4];
extern const float FinalTotalRect[4];
extern const float NextRect[4];

// The digit fonts: 11 glyphs from '0' (the digits and ':').
constexpr int FontGlyphs = 11;
extern const int SmallFontWidths[FontGlyphs];
extern const int LargeFontWidths[FontGlyphs];

// The bonus images under "Bonus/" loaded by stages 60 and 65 of the loading (the photos come after).
constexpr int StageSixtyImageCount = 13;
extern const char* const StageSixtyImages[StageSixtyImageCount];
constexpr int StageSixtyFiveImageCount = 9;
extern const char* const StageSixtyFiveImages[StageSixtyFiveImageCount];
// How many photos each of the loading stages 70, 75, 80 and 85 loads.
extern const int PhotoLoadCounts[4];

} // namespace VideoSlotZephrinTables
