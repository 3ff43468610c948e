#pragma once
// The tables of VideoSlotBeldrossa: twelve symbols (1 the Bonus of the turkey shoot, 6 the pilgrim,
// 9 the scatter, 11 the wild turkey), the pay table, two sets of five 64-stop strips (one per money
// world), the developer's forced stops, the symbols' art, and the places of the turkey shoot and the
// turkey hunt.
#include <cstdint>

namespace VideoSlotBeldrossaTables {

// The movies' and samples' places in their lists that more than one file names, and the text areas'
// centred alignment.
constexpr int TopChickenCounterMovie = 21;
constexpr int TopTurkeyCounterMovie = 22;
constexpr int SampleBonusMusic = 12;
constexpr int AlignCentreMiddle = 18;


constexpr int32_t GameId = 215;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 12;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolAxe = 0,
    SymbolBonus = 1,
    SymbolCabin = 2,
    SymbolChief = 3,
    SymbolCopia = 4,
    SymbolHat = 5,
    SymbolPilgrim = 6,
    SymbolPlymouthRock = 7,
    SymbolPumpkinPie = 8,
    SymbolScatter = 9,
    SymbolStove = 10,
    SymbolWild = 11,
};

// Credits per credit bet on the line for 1..5 of a kind; the scatter's row is in total bets.
extern const int32_t PayTable[SymbolCount][5];
// No achievement of the machine's own: every entry is -1.
extern const int32_t SymbolAchievements[SymbolCount];
// [money world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// Developer outcomes 2 and 3: the stop shown in row 1 of reels 1..5 (-1: a random stop).
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[2][ReelCount];

// Symbol images (under "Symbols/"), movie files (under "Symbols/", null: none) and movie textures.
extern const char* const SymbolImages[SymbolCount];
extern const char* const SymbolMovies[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];

constexpr const char* GfxFolder = "Downloads09/Beldrossa/Gfx/";
constexpr const char* MovieFolder = "../../Slots/Downloads/Downloads09/Beldrossa/Gfx/";
constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Beldrossa/Sounds/";
constexpr const char* FontFolder = "../../Slots/Downloads/Downloads09/Beldrossa/Fonts/";

// --- the turkey shoot (pixels on the 1024 x 768 basis) ------------------------------------------------
constexpr int TurkeyCount = 20;
constexpr int IdleFrames = 30;
constexpr int IdleAnimations = 3;
struct TurkeyPlace {
    float x, y, scale;
    float hitX, hitY, hitW, hitH;
};
extern const TurkeyPlace TurkeyPlaces[TurkeyCount];
// Hidden chickens by RandomUInt32() % 6.
extern const int32_t HiddenChickenDraw[6];
// Offsets of the revealed chickens from the hit rectangle's centre, by how many hide (1..3).
extern const float ChickenOffsets[3][3][2];
constexpr int32_t TurkeyPrizePerLineBet = 15;
constexpr int32_t AllTurkeysBonusPerLineBet = 1000;
constexpr float TurkeyRunShiftPixels = 365.0f;
constexpr int TurkeyScoreFrame = 15;
constexpr uint32_t IdleFrameMs = 68;
constexpr uint32_t QuietBeforeNextShotMs = 750;
// The win display's rectangle, its centre, the chicken count's rectangle.
constexpr float WinDisplay[4] = {402.0f, 5.0f, 220.0f, 58.0f};
constexpr float WinDisplayCentre[2] = {512.0f, 34.0f};
constexpr float ChickenCountRect[4] = {645.5f, 5.5f, 610.0f, 80.0f};
constexpr float FinalWinCentre[2] = {718.5f, 333.5f};
constexpr float BoxCentre[2] = {509.5f, 287.0f};
constexpr float InfoBoxCentre[2] = {280.0f, 265.0f};
constexpr float TopTurkeyCounter[2] = {54.0f, 49.0f};
constexpr float TurkeyCountNumber[2] = {164.0f, 45.5f};
constexpr float TurkeyCountImage[2] = {116.0f, 101.5f};
constexpr float TopChickenCounter[2] = {847.0f, 47.0f};
constexpr float ChickenCountImage[2] = {902.5f, 101.5f};

// --- the turkey hunt ----------------------------------------------------------------------------------
constexpr int CellRows = 6;
constexpr int TurkeyCellCount = ReelCount * CellRows;
// Muzzle-flash offsets from the pilgrim by aim direction (pixels).
extern const float MuzzleOffsets[5][2];
constexpr float DuckBlastRaise = 0.078125f; // 60 pixels up
constexpr uint32_t HuntPauseMs = 250;

// Glyph widths of the two bitmap fonts ("0".."9").
extern const int WinFontWidths[10];
extern const int ChickenFontWidths[10];

} // namespace VideoSlotBeldrossaTables
