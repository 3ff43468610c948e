#pragma once
// The tables of the placeholder machines that show the Dessimer art: ten symbols (8 the wild, 9 the
// scatter), an all-zero pay table and two sets of five 64-stop strips, one per money world. The
// scatter stands six times on reels 1, 3 and 5 only, at least four stops apart.
#include <cstdint>

namespace PlaceholderTables {

constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 10;
constexpr int32_t SymbolWild = 8;
constexpr int32_t SymbolScatter = 9;
// The movie of symbol 1 is the instance's own; symbol 0 has a flip-book of its own.
constexpr int32_t SymbolFlipBook = 0;
constexpr int32_t SymbolMovie = 1;

// Stops 0..63 of each reel, from stop 0: [0] Real World, [1] Dream World.
extern const int32_t Strips[2][ReelCount][StripLength];

// The symbol images (texture names 0..9).
extern const char* const SymbolImages[SymbolCount];

// The art every skeleton instance shows.
constexpr const char* ReelPlate = "Dessimer/Gfx/Reelplate.jpg";
constexpr const char* PayChartPrefix = "Dessimer/Gfx/Payglass/Payglass"; // + page (1..3) + ".jpg"
constexpr const char* LineBetOverlayLeft = "Dessimer/Gfx/LineBetOverlayL.png";
constexpr const char* LineBetOverlayRight = "Dessimer/Gfx/LineBetOverlayR.png";
constexpr const char* FlipBookPrefix = "Dessimer/Gfx/Symbols/TuTuLip"; // + 00..15 + ".png"
constexpr int FlipBookFrames = 16;
constexpr const char* LogoPrefix = "Dessimer/Gfx/LogoAnim/Logo"; // + 00..11 + ".png"
constexpr int LogoFrames = 12;
constexpr const char* InfoPrefix = "Dessimer/Gfx/Info/Info"; // + 01..04 + ".png"

} // namespace PlaceholderTables
