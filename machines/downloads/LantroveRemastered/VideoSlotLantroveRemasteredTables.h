#pragma once
// The tables of the Lantrove machine: symbols and their art, the pays, the strips of both money
// worlds, the developer's forced stops, the scatter dice, and the card board of the bonus round.
#include <cstdint>

namespace VideoSlotLantroveRemasteredTables {

constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 11;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int PayChartPages = 3;

enum LantroveSymbol : int32_t {
    Aces = 0,
    ChessPieces = 1,
    Earrings = 2,
    Eyeglasses = 3,
    Goblets = 4,
    Guns = 5,
    Shoes = 6,
    Twins = 7, // the jackpot symbol
    Wings = 8,
    Scatter = 9, // three or more anywhere: the scatter dice
    Bonus = 10,  // reels 1 and 5 together: the bonus round
};

// The art name of each symbol: "Gfx/SymbolsMovies/" + name + ".png".
extern const char* const SymbolFiles[SymbolCount];
// The movie file ("Gfx/SymbolsMovies/" + name + ".bik") and texture of each animated symbol; null for
// Aces, Twins and the Scatter.
extern const char* const SymbolMovieFiles[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];
// How long a symbol's movie holds its last frame (ms).
extern const uint32_t SymbolMovieEndHold[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind; the Scatter row is the base of the dice win
// (credits per credit of the total bet) and never pays on a line.
extern const int32_t PayTable[SymbolCount][5];
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// The developer outcomes (key k gives outcome k + 1): [outcome - ForcedOutcomeFirst][reel], the strip
// index shown in row 1; -1 a random stop.
//   2: reels 1 and 5 at stop 3: Twins, Earrings, ChessPieces down both in either world (no Bonus shows;
//      the Bonus lies at stop 6 of both reels, one below the window);
//   3: reels 1, 2 and 3 at stop 13: three Scatters in row 1 in the Dream World (the dice); in the Real
//      World reel 3 shows ChessPieces there, so two Scatters.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 2;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];

// --- the scatter dice ----------------------------------------------------------------------------------
constexpr int DiceTotals = 11; // totals 2..12, index = total - 2

// --- the bonus round -----------------------------------------------------------------------------------
constexpr int CardCount = 15;
constexpr int FaceCount = 8; // 0 the Bonus card (Memory Match only), 1..7 the pairs
// The face part of the card animation files, by face value.
extern const char* const CardFaceParts[FaceCount];
// Pick-A-Pair's prize of each face, in total bets (face 0 unused).
extern const int32_t PairPrizeBets[FaceCount];

// The board in pixels of the 1024 x 768 basis: card k in column k / 3 and row k % 3.
constexpr float CardCentreX(int k) {
    return 227.5f + 140.0f * static_cast<float>(k / 3);
}
constexpr float CardCentreY(int k) {
    return 226.5f + 178.0f * static_cast<float>(k % 3);
}
constexpr float CardLeft(int k) {
    return 164.0f + 140.0f * static_cast<float>(k / 3);
}
constexpr float CardTop(int k) {
    return 137.0f + 178.0f * static_cast<float>(k % 3);
}
constexpr float CardWidth = 126.0f;
constexpr float CardHeight = 170.0f;
// The choice screen's options (0 Memory Match, 1 Pick-A-Pair): highlight centre and hit rectangle.
constexpr float OptionCentres[2][2] = {{402.0f, 429.5f}, {613.0f, 429.5f}};
constexpr float OptionRects[2][4] = {{326.0f, 380.0f, 152.0f, 99.0f}, {537.0f, 380.0f, 152.0f, 99.0f}};
constexpr float BasisWidth = 1024.0f;
constexpr float BasisHeight = 768.0f;
// The bonus font: one row of 12 cells of 34 x 42, "0".."9", ":" and ";" (the multiplier's x); each
// glyph is the width below from its cell's left edge.
constexpr int BonusFontGlyphCount = 12;
constexpr int BonusFontWidths[BonusFontGlyphCount] = {28, 27, 29, 29, 29, 29, 29, 29, 29, 29, 16, 29};

// Steps and their lengths (ms) of the card animations.
constexpr int FlipSteps = 35;      // 0..34: wind-up 00..14, flip 15..24, then flip 24 held
constexpr int FlipBackSteps = 25;  // 0..24
constexpr int DissolveSteps = 79;  // 0..78: dissolve start 00..19, dissolve end 20..78
constexpr uint32_t FlipStepMs = 33;
constexpr uint32_t DissolveStepMs = 20;
constexpr uint32_t ChoiceMs = 500;
constexpr uint32_t MemoryWelcomeMs = 765;
constexpr uint32_t DealMs = 1275;
constexpr uint32_t AwardRiseMs = 1000;
constexpr uint32_t AwardMoveMs = 1020;
constexpr uint32_t CompleteClickMs = 1200;
constexpr int32_t MemoryCountdownMs = 60000;
// The time award's factor: the single-precision value nearest 1/700.
constexpr float TimeAwardFactor = 0.0014285714f;
constexpr int PickAPairRounds = 3;
constexpr int32_t PickAPairStartMultiplier = 7;

} // namespace VideoSlotLantroveRemasteredTables
