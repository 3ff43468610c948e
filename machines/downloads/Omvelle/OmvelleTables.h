#pragma once
// The tables of VideoSlotOmvelle: thirteen symbols (12 the wild, 8 the scatter, which pays nothing),
// its pay table and two sets of five 64-stop strips, one per money world. Symbols 9, 10 and 11 stand
// on no strip; 1 and 7 stand on the strips but never pay as line symbols.
#include <cstdint>

namespace OmvelleTables {

constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 13;
constexpr int32_t SymbolScatter = 8;
constexpr int32_t SymbolWild = 12;

// Credits per credit bet on the line for 1..5 of a kind.
extern const int32_t PayTable[SymbolCount][5];

// Stops 0..63 of each reel, from stop 0: [0] Real World, [1] Dream World.
extern const int32_t Strips[2][ReelCount][StripLength];

// The symbol images (texture names 0..12).
extern const char* const SymbolImages[SymbolCount];
// Each symbol's movie file in MovieFolder and the texture it plays into; null: no movie.
extern const char* const SymbolMovies[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];

constexpr const char* MovieFolder = "../../Slots/Downloads/Downloads10/Omvelle/Gfx/Symbols/";
constexpr const char* ReelPlate = "Downloads10/Omvelle/Gfx/OmvellePlate.jpg";
constexpr const char* PayChartPrefix = "Downloads10/Omvelle/Gfx/Payglass"; // + page (1..3) + ".jpg"
constexpr const char* LineBetOverlayLeft = "Downloads10/Omvelle/Gfx/LineBetOverlayLEFT.png";
constexpr const char* LineBetOverlayRight = "Downloads10/Omvelle/Gfx/LineBetOverlayRIGHT.png";

} // namespace OmvelleTables
