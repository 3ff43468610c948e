#pragma once
// The tables of the Quillon machine: symbols, pays, the one strip set of both money worlds and the
// free spins, the developer's forced stops, and the places of the travel-funds meter, the cash
// machine, the passport bonus and the free-spin pick on the 1024 x 768 basis.
#include <cstdint>

namespace VideoSlotQuillonTables {

constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 13;
constexpr int LineCount = 25;

enum Symbol : int32_t {
    SymbolAtm = 0,   // on reels 1 and 5 together: the cash-machine bonus
    SymbolBonus = 1, // pays nothing and starts nothing
    SymbolCamera = 2,
    SymbolCarKeys = 3,
    SymbolCruiseShip = 4,
    SymbolLuggage = 5,   // the only symbol without a movie
    SymbolMoneyClip = 6, // free spins on reels 1 and 5; travel funds anywhere
    SymbolPassport = 7,  // three or more anywhere: the passport bonus
    SymbolPlane = 8,
    SymbolPostcards = 9,
    SymbolSunset = 10,
    SymbolTrain = 11,
    SymbolWild = 12,
};

// Symbol images: "Downloads10/Quillon/Gfx/BaseGame/Symbols/" + name + ".png"; movies: the same
// name + ".bik" under "../../Slots/Downloads/Downloads10/Quillon/Gfx/BaseGame/Symbols/", texture
// "QUILLON_SYMBOL_" + the movie id + "_Bink" (null: no movie); the loading step of each movie
// (30, 35 or 40) and whether it has alpha.
extern const char* const SymbolNames[SymbolCount];
extern const char* const SymbolMovieIds[SymbolCount];
extern const int32_t SymbolMovieSteps[SymbolCount];
extern const bool SymbolMovieAlpha[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind.
extern const int32_t PayTable[SymbolCount][5];
// No symbol awards an achievement.
extern const int32_t SymbolAchievements[SymbolCount];

// [reel][stop], row 1 showing the stop.
extern const int32_t Strips[ReelCount][StripLength];

// The developer's forced stops (row 1) by outcome 2..4 and reel; -1: a random stop.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeLast = 4;
extern const int32_t ForcedStops[ForcedOutcomeLast - ForcedOutcomeFirst + 1][ReelCount];

// Travel funds per money clip: (draw % 5 + 1) x the free-spin multiplier.
constexpr uint32_t MoneyClipValues = 5;
// The cash machine's roll: draw % 26 + 10 travel funds, after draw % 1001 + 1500 ms of rolling.
constexpr uint32_t RollValues = 26;
constexpr int32_t RollLowest = 10;
constexpr uint32_t RollDurationSpread = 1001;
constexpr int32_t RollDurationShortest = 1500;
constexpr uint32_t RollRefreshMs = 84;
constexpr int CodeDigits = 5;
// Passport prizes: (draw % 11 + 5) x the total bet; the extra pick moved by 100 swaps.
constexpr uint32_t PrizeSpread = 11;
constexpr int32_t PrizeLowest = 5;
constexpr int PrizeSwaps = 100;
constexpr int PassportCount = 3;
// The free-spin options: spins and the multiplier of the travel funds.
constexpr int OptionCount = 3;
extern const int32_t OptionSpins[OptionCount];
extern const int32_t OptionMultipliers[OptionCount];
extern const char* const OptionChosenImages[OptionCount];

// Rectangles (x, y, width, height) and points on the 1024 x 768 basis.
struct Rect {
    float x, y, w, h;
};
struct Point {
    float x, y;
};
extern const Rect MeterRect;
extern const Point PanelCentre;
extern const Rect KeyRects[9];
extern const Rect NumberDisplayRect;
extern const Rect PassportButtons[PassportCount];
extern const Rect PrizeRects[PassportCount];
extern const Point ArrowCentres[PassportCount];
extern const Point BadgeCentres[PassportCount];
extern const Point PassportBackgroundCentre;
extern const Point PickBackgroundCentre;
extern const Rect OptionButtons[OptionCount];

// Glyph widths of the bitmap fonts ('0'..'9').
extern const int TravelFundsGlyphWidths[10];
extern const int NumberGlyphWidths[10];
extern const int PassportGlyphWidths[10];

} // namespace VideoSlotQuillonTables
