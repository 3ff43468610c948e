#pragma once
// The tables of VideoSlotCaldrex2: ten symbols, the pay table, the main strips of each money world and
// the free-spin strips (64 stops), the awards a Bonus carries in free spins, and the art and sound
// names of the machine.
#include <cstdint>

namespace VideoSlotCaldrex2Tables {

constexpr int32_t GameId = 121;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int RowCount = 4;
constexpr int CellRows = 6; // a reel's cells: row 0 above the window, 1..4 in view, 5 below
constexpr int StripLength = 64;
constexpr int SymbolCount = 10;
constexpr int WorldCount = 2;
constexpr int LineCount = 40;
constexpr int PayChartPages = 4;

enum Symbol : int32_t {
    SymbolBonus = 0, // the free-spin symbol; pays nothing; carries an award in free spins
    SymbolB = 1,
    SymbolC = 2,
    SymbolD = 3,
    SymbolE = 4,
    SymbolF = 5,
    SymbolG = 6,
    SymbolH = 7,       // pays from one of a kind
    SymbolWild = 8,    // stands in for all but the scatter; the jackpot symbol; pays from one
    SymbolScatter = 9, // pays anywhere, times the total bet
};

// The award a Bonus carries in one cell during free spins.
enum CellAward : int32_t { PlusOneSpin = 0, PlusThreeSpins = 1, PlusOneMultiplier = 2 };
constexpr int AwardKinds = 3;
// The meter an award flies to.
enum AwardTarget : int32_t { TargetMultiplierMeter = 0, TargetSpinsMeter = 1 };
constexpr int AwardTargets = 2;
// The spins an award adds (0 for the multiplier step).
constexpr int32_t SpinsOfAward(int32_t award) {
    return award == PlusOneSpin ? 1 : award == PlusThreeSpins ? 3 : 0;
}

// Credits per credit bet on the line for 1..5 of a kind; the scatter's row is times the total bet.
extern const int32_t PayTable[SymbolCount][5];
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop], the stop shown in row 1: 0 Real World, 1 Dream World.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];
// Both worlds: one Bonus a reel, at stop 3.
extern const int32_t FreeSpinStrips[ReelCount][StripLength];

// Free spins a run of three Bonus symbols on a played line starts, and their first multiplier.
constexpr int32_t FreeSpinsAwarded = 10;
constexpr int32_t FirstMultiplier = 2;

// The award run: the meters' centres (normalised), the flight speed (screen units a second), the
// flying image's scales, and the pause after the last award is applied.
constexpr float SpinsMeterX = 0.10546875f;
constexpr float MultiplierMeterX = 0.8984375f;
constexpr float MeterY = 0.5403646f;
constexpr float FlightSpeed = 0.35f;
constexpr float SmallScale = 0.33f;
constexpr uint32_t AwardRunEndPauseMs = 1000;
constexpr int BurstSoundCount = 5;
constexpr int LandingSoundCount = 5;

// The meters' rectangles (x, y, width, height, normalised) and their colours (r, g, b, a).
constexpr float SpinsLeftRect[4] = {0.05126953125f, 0.5026042f, 0.1083984375f, 0.0755208f};
constexpr float MultiplierRect[4] = {0.84423828125f, 0.5026042f, 0.1083984375f, 0.0755208f};
constexpr float SpinsLeftColour[4] = {1.0f, 0.7294118f, 0.0f, 1.0f};
constexpr float MultiplierColour[4] = {0.9529412f, 0.0f, 0.0f, 1.0f};
// The free-spin meters' font: the digits and ':' from '0', one row of 11 glyphs.
constexpr int FreeSpinFontGlyphs = 11;
extern const int FreeSpinFontWidths[FreeSpinFontGlyphs];
// The free-spin plate fades in (and out) over 2000 ms.
constexpr float PlateFadePerMs = 0.0005f;

constexpr const char* GfxFolder = "Downloads/Downloads09/Caldrex2/Gfx/";
constexpr const char* FileFolder = "../../Slots/Downloads/Downloads09/Caldrex2/";
constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Caldrex2/Sounds/";

// Art names of the symbols ("<name>.png" under Gfx/Symbols/).
extern const char* const SymbolArtNames[SymbolCount];
// A symbol's movie (under Gfx/Symbols/ of the file folder) and its texture; null where it has none.
struct SymbolMovie {
    const char* file;
    const char* texture;
};
extern const SymbolMovie SymbolMovies[SymbolCount];
// Per CellAward: the Bonus movie that shows it, its texture, and the flying image.
extern const SymbolMovie AwardMovies[AwardKinds];
extern const char* const AwardImages[AwardKinds];
// The win sound of each symbol; null where a win of it sounds nothing.
extern const char* const SymbolWinSounds[SymbolCount];

// The counter's tiers: loop, end sound and the loop's length.
struct CounterTier {
    const char* loop;
    const char* end;
    double loopMs;
};
constexpr CounterTier CounterTierPlain = {"Caldrex2CounterLoop.ogg", "Caldrex2Stinger.ogg", 458.0};
constexpr CounterTier CounterTierSmall = {"Caldrex2SmallJack.ogg", "Caldrex2SmallJackStinger.ogg", 652.0};
constexpr CounterTier CounterTierLarge = {"Caldrex2LargeJackLoop.ogg", "Caldrex2LargeJackStinger.ogg", 476.0};

} // namespace VideoSlotCaldrex2Tables
