#pragma once
// The tables of the Pomfrett machine: symbols, pays, achievement numbers, the four strip sets
// (base game and free spins, each for both money worlds), the developer's forced stops, the
// sheepdog pick'em's prizes and the places of its sheep.
#include <cstdint>

namespace VideoSlotPomfrettTables {

// A pixel of the 1024 x 768 screen as a screen fraction.
constexpr float Px(float x) {
    return x / 1024.0f;
}
constexpr float Py(float y) {
    return y / 768.0f;
}

constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 12;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;

enum Symbol : int32_t {
    SymbolBag = 0,
    SymbolBinocs = 1,
    SymbolBonus = 2,
    SymbolCookbook = 3,
    SymbolHowl = 4,
    SymbolInGameBonus = 5, // the free-spin symbol
    SymbolKnit = 6,
    SymbolRam = 7,
    SymbolReading = 8,
    SymbolScatter = 9,
    SymbolSleep = 10,
    SymbolWild = 11,
};

// Symbol images: "Pomfrett/Gfx/Symbols/" + the name.
extern const char* const SymbolImages[SymbolCount];
// Symbol movies: "../../Slots/Quessaly/Pomfrett/Gfx/Symbols/" + name + ".bik", texture
// "POMFRETT_SYMBOL_" + the movie id + "_Bink".
extern const char* const SymbolMovieFiles[SymbolCount];
extern const char* const SymbolMovieIds[SymbolCount];
// The win sound of each symbol under the machine's sound folder; null where it has none.
extern const char* const SymbolWinSounds[SymbolCount];

// Credits per credit bet for 1..5 of a kind (the scatter's row: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// The achievement number of each symbol's four of a kind (five of a kind: + 8); -1 for none.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop], row 1 showing the stop: 0 Real World, 1 Dream World.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];
extern const int32_t FreeSpinStrips[WorldCount][ReelCount][StripLength];

// The developer's forced stops (row 1) by outcome 2..6 and reel; -1: a random stop.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeLast = 6;
extern const int32_t ForcedStops[ForcedOutcomeLast - ForcedOutcomeFirst + 1][ReelCount];

// The wolf's costume: levels 0..5, one plate movie per level, one piece movie per level it
// completes (0..4).
constexpr int CostumeTopLevel = 5;
constexpr int CostumeLevels = CostumeTopLevel + 1;
constexpr int CostumePieces = CostumeTopLevel;
constexpr int32_t CostumePieceDelayMs = 750;

// The sheepdog pick'em: 14 sheep, two of them marked; each hides multiplier x the total bet,
// the multiplier drawn from these 13.
constexpr int SheepCount = 14;
constexpr int PrizeMultiplierCount = 13;
extern const int32_t PrizeMultipliers[PrizeMultiplierCount];
// A pick'em win of this many credits or more awards achievement 24.
constexpr int64_t BigPickemWinCredits = 7500;
// Free-spin rounds of this many credits or more award achievement 24.
constexpr int64_t BigFreeSpinRoundCredits = 5000;

// The sheep's rectangles on the 1024 x 768 basis (x, y, width, height): the centre is where a
// sheep stands, the rectangle where it is hit.
struct SheepRect {
    float x, y, w, h;
};
extern const SheepRect SheepRects[SheepCount];

} // namespace VideoSlotPomfrettTables
