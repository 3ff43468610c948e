#pragma once
// The tables of the Gallivrin machine: symbols, pays, achievement numbers, the four strip sets
// (base game and free spins, each for both money worlds) and the names the features draw with.
#include <cstdint>

namespace VideoSlotGallivrinTables {

constexpr int32_t GameId = 276;
constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 13;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int StatsRecordSize = 136;
constexpr int OffsetFreeSpinBlock = 88;
constexpr int OffsetHuffAndPuffBlock = 112;

enum Symbol : int32_t {
    SymbolBonus = 0, // the free-spin symbol (reels 1, 3 and 5)
    SymbolBrickHouse = 1,
    SymbolBrickPig = 2,
    SymbolMamaPig = 3,
    SymbolMystery = 4, // the huff-and-puff symbol (reel 5, stop 27)
    SymbolPhoto = 5,
    SymbolScatter = 6,
    SymbolStickHouse = 7,
    SymbolStickPig = 8,
    SymbolStrawHouse = 9,
    SymbolStrawPig = 10,
    SymbolWild = 11,
    SymbolWolf = 12,
};

// The symbols' names: images "Gallivrin/Gfx/Symbols/Symbols/" + name + ".00.png", blow-away frames
// "Gallivrin/Gfx/Symbols/BlowAwaySymbols/" + name + "/" + name + "." + two-digit frame + ".png".
extern const char* const SymbolNames[SymbolCount];
// Symbol movies: "../../Slots/Quessaly/Gallivrin/Gfx/Symbols/Symbols/" + name + ".bik" under the
// texture id given here; null where the symbol has none.
extern const char* const SymbolMovieIds[SymbolCount];

// Credits per credit bet for 1..5 of a kind (the scatter's row: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// The achievement number of each symbol's four of a kind (five of a kind: + 8); -1 for none.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop], row 1 showing the stop: 0 Real World, 1 Dream World.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];
extern const int32_t FreeSpinStrips[WorldCount][ReelCount][StripLength];

// The wild types of the free spins, and how many spins after its landing a wild of each type
// stays on its cell (straw: none).
enum WildType : int32_t { WildTypeStraw = 0, WildTypeSticks = 1, WildTypeBricks = 2 };
constexpr int WildTypeCount = 3;
extern const int32_t WildTypeHeldSpins[WildTypeCount];
extern const char* const InGameWildImages[WildTypeCount];
extern const char* const PopUpImages[WildTypeCount];
extern const float PopUpCentres[WildTypeCount][2];
extern const char* const WildTypeMovieIds[WildTypeCount];
extern const char* const WildTypeMovieFiles[WildTypeCount];
extern const char* const WildTypeSounds[WildTypeCount];

constexpr int FreeSpinsAwarded = 10;
// The Mystery symbol in free spins pays this many total bets.
constexpr int MysteryFreeSpinTotalBets = 10;
// Free-spin rounds of this many credits or more award achievement 24.
constexpr int64_t BigFreeSpinRoundCredits = 10000;

// The huff-and-puff bonus: the wolf movie's frames where blows 0, 1, 2 begin and where he pauses
// after blows 0 and 1; the wind's return time of each blow.
extern const int32_t BlowStartFrames[3];
extern const int32_t BlowPauseFrames[2];
extern const int32_t WindReturnMs[3];
constexpr int BlowCount = 3;
// Whether a symbol belongs to the set the Mystery turns into and the blows reveal (every symbol
// but Bonus, Mystery, Scatter and Wild).
bool InTransformationSet(int32_t symbol);

constexpr int ParticleKinds = 8;
extern const char* const ParticleImages[ParticleKinds];

} // namespace VideoSlotGallivrinTables
