#pragma once
// The tables of the Ennisk machine: symbols and their art, pays, the two strip sets (Real World and
// Dream World), the prizes of the multiplier fish and the fishing bonus, and the layout of the
// fishing bonus screen (pixels of the 1024 x 768 basis).
#include <cstdint>

namespace VideoSlotEnniskTables {

constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 11;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;

enum Symbol : int32_t {
    SymbolLure4 = 0,
    SymbolBoat = 1,
    SymbolLure5 = 2,
    SymbolFisherman = 3,
    SymbolLure2 = 4,
    SymbolLure1 = 5,
    SymbolWorm = 6,
    SymbolInGameLeft = 7,  // reel 1 only
    SymbolInGameRight = 8, // reel 5 only
    SymbolBonus = 9,       // the scatter; three or more start the fishing bonus
    SymbolWild = 10,
};

// The symbol images under "Downloads/Downloads09/Ennisk/Gfx/".
extern const char* const SymbolImages[SymbolCount];
// The symbol movies: file under "Gfx/Symbols/", texture name and symbol (Fisherman has none).
constexpr int SymbolMovieCount = 10;
struct SymbolMovie {
    const char* file;
    const char* texture;
    int32_t symbol;
};
extern const SymbolMovie SymbolMovies[SymbolMovieCount];
// The win sound of each symbol under "Sounds/" (null: none).
extern const char* const SymbolWinSounds[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind; the bonus row is a scatter pay times the
// total bet.
extern const int32_t PayTable[SymbolCount][5];
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// The multiplier fish: the weights of the first draw (% 100) by index.
extern const int32_t MultiplierThresholds[4];

// The fishing bonus's fish values (multiples of the total bet).
extern const int32_t LowFishValues[4]; // groups 0 and 1 by the low bit
extern const int32_t MidFishValues[2]; // groups 2 and 3
constexpr int32_t GroupFourValue = 15;
extern const int32_t HighFishValues[3]; // groups 5 and 6, by % 3

// The six lure slots (x, y, w, h).
extern const float LureSlots[6][4];
// Hook offsets (x, y) by fish kind and size.
extern const float HookOffsets[5][3][2];
constexpr float HookX = 525.0f;
constexpr float HookY = 277.0f;

// The bonus screen's layout (x, y, w, h).
extern const float FishermanRect[4];
extern const float LurePanelRect[4];
extern const float ClickToCastPoint[2];
extern const float LineClipRect[4];
extern const float EndPanelRect[4];
extern const float BonusWinRect[4];
constexpr float WaterClipTop = 188.0f;
// The in-game bonus plate overlay.
extern const float PlateOverlayRect[4];

// The bonus fonts: ten digits from '0'.
extern const int GlyphWidths[10];

} // namespace VideoSlotEnniskTables
