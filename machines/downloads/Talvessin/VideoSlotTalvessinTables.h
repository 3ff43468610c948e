#pragma once
// The tables of the Talvessin machine: symbols, pays, the two strip sets (Real World and Dream World),
// the developer outcome, the reel screen's bolts and overlay, and the potion bonus's layout and deals.
#include <cstdint>

namespace VideoSlotTalvessinTables {

constexpr int32_t GameId = 140;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 11;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;

enum Symbol : int32_t {
    SymbolBonus = 0, // reels 3, 4 and 5 only; three in view open the potion bonus
    SymbolBrain = 1,
    SymbolCastle = 2,
    SymbolFrankie = 3,
    SymbolIgor = 4,         // pays one alone on reel 1
    SymbolMadScientist = 5, // pays one alone on reel 1; the jackpot symbol
    SymbolMouse = 6,
    SymbolFly = 7,
    SymbolVandegraff = 8,
    SymbolWild = 9,     // reels 1, 3 and 5 only; its line wins take the spin's multiplier
    SymbolScatter = 10, // pays anywhere, times the total bet
};

// The still of each symbol under "Symbols/" ("Bonus/Bonus00.png" ...).
extern const char* const SymbolImages[SymbolCount];
// Each symbol's win movie under "Gfx/Symbols/" without ".bik" (null for the Castle, which has none)
// and its texture.
extern const char* const SymbolMovies[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the Scatter: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// Developer outcome 2 ([outcome - 2][reel], -1 a random stop): reels 3, 4 and 5 at stop 8, a Bonus
// symbol on the top row of each.
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[1][ReelCount];

// --- the wild multiplier --------------------------------------------------------------------------------
constexpr int32_t WildMultipliers = 3; // 1, 2 or 3
constexpr int WildMovieLoopStart = 61;
constexpr int WildMovieFirstLoopStart = 60;

// --- the reel screen (pixels of the 1024 x 768 basis) ---------------------------------------------------
constexpr int BoltCount = 4;
extern const float BoltPoints[BoltCount][2];
constexpr float ReelOverlayPoint[2] = {512.0f, 261.0f};
constexpr uint32_t OverlayFrameMs = 83;
constexpr uint32_t BoltStartStepMs = 250;
constexpr uint32_t BoltHiddenStepMs = 500;
constexpr uint32_t BoltShownStepMs = 100;
constexpr uint32_t AmbienceFadeInMs = 100;
constexpr uint32_t AmbienceFadeOutMs = 250;

// --- the counter (ms of one pass of each loop) ----------------------------------------------------------
constexpr double CounterLoopMs = 638.0;
constexpr double SmallJackLoopMs = 750.0;
constexpr double LargeJackLoopMs = 422.0;

// --- the potion bonus -----------------------------------------------------------------------------------
constexpr int BeakerCount = 5;
constexpr int MixCount = 4;
constexpr int PickLimit = 6; // picks collected at most (1..6), the next one explodes
constexpr int ShuffleSwaps = 100;
constexpr int MultiplierDeal[BeakerCount] = {1, 1, 1, 2, 3};
// Rectangles (x, y, width, height of the top-left corner) and centres.
constexpr float MoneyTotalRect[4] = {692.5f, 707.5f, 297.0f, 49.0f};
constexpr float MultiplierTotalRect[4] = {221.5f, 707.5f, 297.0f, 49.0f};
extern const float BeakerRects[BeakerCount][4];
extern const float BeakerValueRects[BeakerCount][4];
constexpr float BonusWinRect[4] = {312.0f, 378.0f, 400.0f, 100.0f};
extern const float BeakerHighlightPoints[BeakerCount][2];
constexpr float LeverPoint[2] = {221.0f, 344.0f};
constexpr float BurnerPoint[2] = {732.0f, 472.0f};
constexpr float VoltagePoint[2] = {45.0f, 559.0f};
constexpr float InstructionsPoint[2] = {512.0f, 384.0f};
extern const float BeakerValuePoints[BeakerCount][2];
constexpr float MoneyTotalPoint[2] = {841.0f, 732.0f};
constexpr float MultiplierTotalPoint[2] = {370.0f, 732.0f};
constexpr float MixPoint[2] = {730.0f, 338.0f};
constexpr float SelectBeakerPoint[2] = {511.0f, 440.0f};
constexpr float DripPoint[2] = {757.0f, 215.0f};
constexpr float ScreenCentre[2] = {512.0f, 384.0f};

// Times (ms) and the flight's speed (screen units a second).
constexpr uint32_t IntroMs = 5000;
constexpr uint32_t MixHoldMs = 500;
constexpr uint32_t RevealPickedMs = 500;
constexpr uint32_t RevealOthersMs = 1000;
constexpr uint32_t RevealFadeMs = 750;
constexpr uint32_t MusicFadeMs = 500;
constexpr float FlightSpeed = 0.55f;
constexpr int ExplosionTextFrame = 33;
constexpr float TotalScale = 0.75f;

// The drips' movies and textures, beaker by beaker.
extern const char* const DripMovies[BeakerCount];
extern const char* const DripTextures[BeakerCount];

constexpr int FontGlyphs = 11;
constexpr int FontGlyphWidth = 27;

} // namespace VideoSlotTalvessinTables
