#pragma once
// The tables of VideoSlotVelloran: fourteen symbols, the pay table, the main strips of each money
// world and the free-spin strips (64 stops), the developer outcomes, the lamp awards of the flying
// carpets, the layout points of the carpets and pop-ups, and the art and sound names of the machine.
#include <cstdint>

namespace VideoSlotVelloranTables {

constexpr int32_t GameId = 234;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int CellRows = 6; // a reel's cells: row 0 above the window, 1..3 in view, 4 and 5 below
constexpr int StripLength = 64;
constexpr int SymbolCount = 14;
constexpr int WorldCount = 2;
constexpr int LineCount = 15;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolBonus = 0, // the free-spin symbol, counted anywhere in view; not on the free-spin strips
    SymbolCamel = 1,
    SymbolHorse = 2,
    SymbolMonkey = 3,
    SymbolPalace = 4, // no movie, no win sound
    SymbolPrincess = 5,
    SymbolScatter = 6, // pays anywhere, times the total bet
    SymbolSultan = 7,
    SymbolSword = 8,
    SymbolTreasure = 9,
    SymbolWild = 10, // stands in for all but the scatter; the jackpot symbol
    SymbolBlueLamp = 11, // free-spin strips only: extra spins
    SymbolGoldLamp = 12, // free-spin strips only: the second carpet
    SymbolRedLamp = 13,  // free-spin strips only: the multiplier
};

// Credits per credit bet on the line for 1..5 of a kind; the scatter's row is times the total bet.
extern const int32_t PayTable[SymbolCount][5];
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop], the stop shown in row 1: 0 Real World, 1 Dream World.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];
// Both worlds; the only Gold lamp is reel 3 stop 11.
extern const int32_t FreeSpinStrips[ReelCount][StripLength];

// Free spins set by 3, 4 and 5 Bonus symbols in view (indexed by the count).
constexpr int32_t FreeSpinsForBonusCount(int count) { return count >= 5 ? 12 : count == 4 ? 9 : count == 3 ? 6 : 0; }
constexpr int32_t FirstMultiplier = 1;

// Developer outcomes 2..4 (keys 1..3), the stop in row 1 of reels 1..5; -1 a random stop. Outcome 4
// (key 3) has its stops only during free spins.
constexpr int ForcedOutcomeRows = 3;
extern const int32_t ForcedStops[ForcedOutcomeRows][ReelCount];

// --- the flying carpets and their lamps ---------------------------------------------------------------

enum CarpetFeatureState : int32_t {
    CarpetIdle = 0,
    CarpetsFlyingIn = 1,
    LampAwardRising = 2,
    LampAwardShown = 3,
    LampAwardReturning = 4,
    DirectionsShown = 5,
    DirectionsClosing = 6,
};

enum LampAwardKind : int32_t {
    LampAwardSpins1 = 0,
    LampAwardSpins2 = 1,
    LampAwardSpins3 = 2,
    LampAwardMultiplier1 = 3,
    LampAwardMultiplier2 = 4,
    LampAwardMultiplier3 = 5,
    LampAwardCarpet = 6,
};
constexpr int LampAwardKinds = 7;
// The lamp colours AddLampAward takes, and what LampUnderCarpets answers when no lamp is collected.
enum LampColour : int32_t { LampBlue = 0, LampRed = 1, LampGold = 2, LampNone = 3 };

// The carpet movies of one carpet: fly-in and loop of each axis.
enum CarpetMovie : int32_t { CarpetHorizontalFlyIn = 0, CarpetHorizontalLoop = 1, CarpetVerticalFlyIn = 2, CarpetVerticalLoop = 3 };
constexpr int CarpetMovieCount = 4;
constexpr int CarpetCount = 2;

// Timings (ms).
constexpr uint32_t DirectionsFadeMs = 500;
constexpr uint32_t PopUpFlightMs = 500;
constexpr uint32_t AwardShowMs = 2000;
constexpr uint32_t CarpetFadeBetweenSpinsMs = 250;
constexpr uint32_t CarpetFadeAtRoundEndMs = 2500;

// Layout, pixels of the 1024 x 768 basis.
constexpr float PopUpTargetX = 500.0f, PopUpTargetY = 256.0f;
constexpr float HorizontalFlyInDx = 356.0f, HorizontalFlyInDy = -59.0f;
constexpr float VerticalFlyInDx = 54.0f, VerticalFlyInDy = 259.0f;
constexpr float HorizontalLoopDx = 86.0f, HorizontalLoopDy = 0.0f;
constexpr float VerticalLoopDx = 0.0f, VerticalLoopDy = 80.0f;
constexpr float ReelsFrameX = 512.0f, ReelsFrameY = 256.5f;

// --- presentation ----------------------------------------------------------------------------------------

constexpr int SparklePositions = 29;
extern const float SparklePoints[SparklePositions][2];
constexpr int DustMovieCount = ReelCount * CellRows;
// The panels' font: the digits and ':' from '0', one row of eleven glyphs.
constexpr int PanelFontGlyphs = 11;
extern const int PanelFontWidths[PanelFontGlyphs];
constexpr float SpinsPanelRect[4] = {76.5f, 2.0f, 253.0f, 34.0f};
constexpr float MultiplierPanelRect[4] = {812.5f, 2.0f, 253.0f, 34.0f};
constexpr float SpinsPanelImageX = 119.5f, PanelImageY = 22.5f, MultiplierPanelImageX = 857.5f;
constexpr float PanelFadePerMs = 0.0005f;

// The machine's sound table (indexes).
constexpr int SoundBonusTrigFirst = 0; // 0..4
constexpr int SoundAddCarpet = 5;
constexpr int SoundAddMult = 6;
constexpr int SoundAddSpins = 7;
constexpr int SoundCarpetFlyInFirst = 8; // 8 the first carpet, 9 the second
constexpr int SoundLampTrigFirst = 10;   // 10..14, one a reel
constexpr int SoundPayLayer = 15;
constexpr int OwnSoundCount = 16;

// The counter's tiers.
constexpr double CounterLoopMs = 600.0;
constexpr double SmallJackLoopMs = 545.0;
constexpr double LargeJackLoopMs = 500.0;
constexpr int CounterLoopCount = 3;

constexpr const char* GfxFolder = "Downloads10/Velloran/Gfx/";
constexpr const char* FileFolder = "../../Slots/Downloads/Downloads10/Velloran/";
constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads10/Velloran/Sounds/";

// The symbols' names ("<name>.00.png" under Gfx/Symbols/, "<name>.bik" their movies).
extern const char* const SymbolNames[SymbolCount];
// The movie textures ("VELLORAN_SYMBOL_..._Bink"); null for Palace, which has none.
extern const char* const SymbolMovieTextures[SymbolCount];
// The lamp pop-ups by award kind (under Gfx/).
extern const char* const LampPopUps[LampAwardKinds];
// The carpet movies' file stems and texture stems by CarpetMovie.
extern const char* const CarpetMovieFiles[CarpetMovieCount];
extern const char* const CarpetMovieTextures[CarpetMovieCount];
// The spin messages, drawn one of thirteen.
extern const char* const SpinMessages[13];

} // namespace VideoSlotVelloranTables
