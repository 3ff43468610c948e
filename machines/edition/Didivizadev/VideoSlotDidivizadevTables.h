#pragma once
// The constant tables of VideoSlotDidivizadev, kept apart from its logic: symbols, pay table,
// achievements, the reel strips of each money world and of the free spins, the developer outcomes,
// the statistics record's offsets and the screen layout of the pinata features.
#include <cstdint>

namespace VideoSlotDidivizadevTables {

constexpr int32_t GameId = 272;
constexpr int ReelCount = 5;
constexpr int Rows = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 11;
constexpr int LineCount = 25;
constexpr int PayChartPages = 3;
constexpr int StatsRecordSize = 112;

enum Symbol : int32_t {
    SymbolBonus = 0, // starts the free spins; reels 1, 3 and 5 only
    SymbolCactus = 1,
    SymbolCandyCircle = 2,
    SymbolCandyPop = 3,
    SymbolCandySquare = 4,
    SymbolFirecracker = 5,
    SymbolKazoo = 6,
    SymbolScatter = 7, // pays times the total bet and starts the candy pick'em
    SymbolShaker = 8,
    SymbolSombraro = 9,
    SymbolWild = 10, // also the jackpot symbol
};

// Texture names ("Didivizadev/Gfx/Symbols/" + name + ".png") and movie files.
extern const char* const SymbolNames[SymbolCount];
// "DIDIVIZADEV_SYMBOL_" + tag + "_Bink".
extern const char* const SymbolMovieTags[SymbolCount];
extern const int32_t PayTable[SymbolCount][5];
// Achievement of four of a kind on a line (five of a kind: + 8); -1 none.
extern const int32_t SymbolAchievements[SymbolCount];

// [reel][stop], stop 0 first.
extern const int32_t BaseStripsRealWorld[ReelCount][StripLength];
extern const int32_t BaseStripsDreamWorld[ReelCount][StripLength];
// All five reels of the free spins turn this strip (it holds no Bonus symbol).
extern const int32_t FreeSpinStrip[StripLength];

// Developer outcomes 2 and 3: the stop shown in row 1 of each reel (-1: a random stop).
// Outcome 2 puts a Bonus in row 1 of reels 1, 3 and 5; outcome 3 a Scatter in row 1 of reels 1,
// 2, 3 and 5.
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[2][ReelCount];

// --- features ------------------------------------------------------------------------------------------
constexpr int FreeSpinsAwarded = 10;
constexpr int PinataCount = 3;
constexpr int PinataPictures = 6;
constexpr int MaxPinataLevel = 5;
constexpr int64_t BigFreeSpinRoundCredits = 5000; // achievement 24
constexpr int ScatterAchievementFour = 20;
constexpr int ScatterAchievementFive = 21;

// --- statistics record (after the 88-byte head) --------------------------------------------------------
constexpr int FreeSpinBlockOffset = 88; // rounds, reserved, largest, total

// --- layout (pixels of the 1024 x 768 basis; the machine stores them as fractions) ---------------------
struct PixelPoint {
    float x, y;
};
struct PixelRect {
    float x, y, w, h;
};
constexpr PixelPoint LogoPoint{169, 26};
extern const PixelPoint PinataHome[PinataCount];
extern const PixelPoint PinataWhackPoint[PinataCount];
constexpr PixelPoint ChosenPinataPoint{512, 25};
constexpr PixelPoint WhackButtonsPoint{512, 528};
constexpr PixelRect WackRect{351, 496, 128, 64};
constexpr PixelRect PassRect{556, 496, 128, 64};
constexpr PixelPoint OverlayPoint{512, 290};
constexpr PixelRect FreeSpinTotalRect{312, 284, 400, 66};
constexpr PixelPoint WhackScreenCentre{512, 257};

} // namespace VideoSlotDidivizadevTables
