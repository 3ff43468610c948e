#pragma once
// The tables of VideoSlotPoltravey: fourteen symbols (1 the Bonus that starts the free spins, 11 the
// wild, 12 the scatter, 13 the doubling wild that only the diamond drop makes), the pay table, the
// Real World strips with the stops the Dream World changes, the free-spin strips, the developer's
// forced stops, and the names of the machine's pictures, movies and sounds.
#include <cstdint>

namespace VideoSlotPoltraveyTables {

constexpr int32_t GameId = 130;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int RowCount = 4;
constexpr int StripLength = 64;
constexpr int SymbolCount = 14;
constexpr int LineCount = 40;
constexpr int PayChartPages = 4;

enum Symbol : int32_t {
    SymbolAce = 0,
    SymbolBonus = 1,
    SymbolEmerald = 2,
    SymbolGold = 3,
    SymbolJack = 4,
    SymbolKing = 5,
    SymbolNine = 6,
    SymbolQueen = 7,
    SymbolRuby = 8,
    SymbolSaphire = 9,
    SymbolTen = 10,
    SymbolWild = 11,
    SymbolScatter = 12,
    SymbolDoubleWild = 13,
};

// Credits per credit bet on the line for 1..5 of a kind; the scatter's row is in total bets.
extern const int32_t PayTable[SymbolCount][5];
// No achievement of the machine's own: every entry is -1.
extern const int32_t SymbolAchievements[SymbolCount];

// The Real World strips, [reel][stop]. A reel at stop s shows stop s + r in row r (rows 1..4).
extern const int32_t RealWorldStrips[ReelCount][StripLength];
// The stops the Dream World changes: reel (0-based), stop, the Real World symbol, the Dream World one.
struct StripChange {
    int32_t reel;
    int32_t stop;
    int32_t realWorld;
    int32_t dreamWorld;
};
constexpr int DreamWorldChangeCount = 19;
extern const StripChange DreamWorldChanges[DreamWorldChangeCount];
// The free-spin strips, the same in both worlds; they hold no Bonus symbol.
extern const int32_t FreeSpinStrips[ReelCount][StripLength];

// Free spins for 3, 4 and 5 Bonus symbols.
constexpr int FreeSpinsForBonusSymbols[3] = {10, 12, 15};

// Developer outcomes 2..4: each reel's stop (-1: a random stop); outcome 2 has a row of its own
// during free spins.
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[3][ReelCount];
extern const int32_t FreeSpinForcedStops[1][ReelCount];

// Symbol images ("Symbols/" + name + ".png", and the motion-blurred copies in "Symbols/MotionBlurred/").
extern const char* const SymbolImages[SymbolCount];
// Each symbol's movie file in the symbol movie folder and its texture; null: no movie (the wilds).
extern const char* const SymbolMovies[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];

constexpr const char* GfxFolder = "Downloads/Downloads09/Poltravey/Gfx/";
constexpr const char* SymbolMovieFolder = "../../Slots/Downloads/Downloads09/Poltravey/Gfx/Symbols/";
constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Poltravey/Sounds/";
constexpr int BonusTriggerSoundCount = 5;

// --- the train reels (normalised units of the 1024 x 768 basis) ---------------------------------------
constexpr float CarPitch = 0.1259765625f;     // 129 pixels
constexpr float SpacerOffset = 0.0634765625f; // the hitch spacer to the right of a car
constexpr float HalfPitch = 0.06298828125f;   // free spins: a spacer half a pitch from each car
constexpr float EngineOffset = 0.1025390625f; // left-to-right engines
constexpr float ReverseEngineOffset = 1.1025390625f;
constexpr float EngineSpacerGap = 0.2978515625f; // the spacer behind the engine
constexpr float EngineToFirstCar = 0.28857421875f + 0.00927734375f;
constexpr float RunInOddRows = 0.58642578125f;  // rows 1 and 3: the engine's run-in
constexpr float RunInEvenRows = 0.58447265625f; // rows 2 and 4
constexpr float SpinSpeed = 1.5f;               // screen widths a second, from every spin
constexpr float StartSpeed = 1.75f;             // at construction
constexpr int FirstNewCars = 8;                 // a row gets 8..14 cars more than the row above
constexpr int NewCarsSpread = 7;
constexpr int FreeSpinCellFadeMs = 350;
// The reel window every train is cut to.
constexpr float ClipX = 200.0f / 1024.0f;
constexpr float ClipY = 10.0f / 768.0f;
constexpr float ClipWidth = 626.0f / 1024.0f;
constexpr float ClipHeight = 440.0f / 768.0f;

// --- the wild diamond drop ----------------------------------------------------------------------------
constexpr int OverlayFadeFrame = 33; // the overlays fade in from this frame of the movie
constexpr uint32_t OverlayFadeMs = 1500;
constexpr uint32_t DropEndHoldMs = 1000; // after the movie's last frame
constexpr float DiamondOffsetX = 0.001953125f;
constexpr float DiamondOffsetY = 0.14453125f;

} // namespace VideoSlotPoltraveyTables
