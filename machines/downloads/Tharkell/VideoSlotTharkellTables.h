#pragma once
// The tables of VideoSlotTharkell: nineteen symbols (0..9 the base game's, 9 its wild and scatter, 6 the
// Special that stands on reel 3 only; 10..18 the skeletons of the free spins, 18 their wild and scatter),
// the pay table, the scatter pays, the main and free-spin strips of each money world (64 stops), the
// developer's forced stops, the three round kinds and the names of the machine's files.
#include <cstdint>

namespace VideoSlotTharkellTables {

constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 19;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int MaxBetPerLine = 5;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolBronto = 0,
    SymbolDimetro = 1,
    SymbolNest = 2,
    SymbolParasaur = 3,
    SymbolPtero = 4,
    SymbolRaptor = 5,
    SymbolSpecial = 6, // the free-spin symbol; pays nothing, stands on reel 3 only
    SymbolStego = 7,
    SymbolTrike = 8,
    SymbolWild = 9, // wild, scatter and jackpot symbol of the base game
    SymbolBrontoSkel = 10,
    SymbolDimetroSkel = 11,
    SymbolNestSkel = 12,
    SymbolParasaurSkel = 13,
    SymbolPteroSkel = 14,
    SymbolRaptorSkel = 15,
    SymbolStegoSkel = 16,
    SymbolTrikeSkel = 17,
    SymbolWildSkel = 18, // wild and scatter of the free spins
};

// Credits per credit bet on the line for 1..5 of a kind; the skeletons pay as their live selves.
extern const int32_t PayTable[SymbolCount][5];
// No achievement of the machine's own: every entry is -1.
extern const int32_t SymbolAchievements[SymbolCount];

// The scatter pay in total bets by the wilds in view k: index max(k - 1, 0), at most 4.
constexpr int ScatterPayCount = 5;
extern const int32_t ScatterPays[ScatterPayCount];
// The scatter pay in total bets for `wilds` in view.
int32_t ScatterPayFor(int wilds);

// [money world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];
// The free spins' strips: the skeletons and WildSkel, never the Special (no round starts another).
extern const int32_t FreeSpinStrips[WorldCount][ReelCount][StripLength];

// Developer outcome 2 (key 1): two wilds on reels 1 and 2, the Special on reel 3 and a third wild
// on reel 5 (Real World strips); the stop shown in row 1 of reels 1..5.
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[1][ReelCount];

// The round kinds a trigger draws among, one third each.
enum RoundKind : int32_t {
    ThreeXSpins = 0,        // twenty spins at three times the pay
    ReelThreeWildSpins = 1, // reel 3 held as one tall wild
    IncreasingXSpins = 2,   // the multiplier grows by one a spin
};
constexpr int RoundKindCount = 3;
// The free spins of a round by its kind and the wilds that triggered it: 2, 3, 4 or more.
int32_t FreeSpinsFor(int kind, int wilds);
// The multiplier the round starts with.
int32_t StartingMultiplierFor(int kind);

// Image names by symbol (under "Gfx/Symbols/").
extern const char* const SymbolImages[SymbolCount];
// The symbols' frame animations under "Gfx/Symbols/": prefix, first number and frame count (none:
// a null prefix). Frames are numbered in two digits with the image's suffix.
struct SymbolFrames {
    const char* prefix;
    int first;
    int count;
    const char* suffix;
};
extern const SymbolFrames SymbolAnimations[SymbolCount];
constexpr float SymbolFramesPerSecond = 15.0f;
constexpr uint32_t SymbolRotationMs = 1000;

// The win sound of each symbol; null where a win of it sounds nothing. The wild's is a stem: one of
// three is drawn ("TharkellWild1.ogg" .. "TharkellWild3.ogg").
extern const char* const SymbolWinSounds[SymbolCount];
constexpr int WildSoundCount = 3;

// The frame counts of the feature animations.
constexpr int WildReelFrameCount = 30;
constexpr int SpecialOverlayFrameCount = 45;

// The digits font of the counters: 11 glyphs from '0' (the last, ':', follows the multiplier).
constexpr int NumberFontGlyphs = 11;
extern const int NumberFontWidths[NumberFontGlyphs];

constexpr const char* GfxFolder = "Downloads/Downloads08/Tharkell/Gfx/";
constexpr const char* FileFolder = "../../Slots/Downloads/Downloads08/Tharkell/";
constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads08/Tharkell/Sounds/";

} // namespace VideoSlotTharkellTables
