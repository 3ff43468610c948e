#pragma once
// The tables of VideoSlotAmbroseth: twelve symbols (7 the pheasant scatter, 9 the hen and 10 the tom,
// the two wild turkeys), the pay table, the main and free-spin strips of both money worlds, the
// turkey cells, the developer outcomes' stops, the art names and the asset folders.
#include <cstdint>

namespace VideoSlotAmbrosethTables {

constexpr int32_t GameId = 211;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 12;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolAcorn = 0,
    SymbolBrownOakLeaf = 1,
    SymbolBuck = 2,
    SymbolFox = 3,
    SymbolHawk = 4,
    SymbolOrangeAspenLeaf = 5,
    SymbolRedMapleLeaf = 6,
    SymbolPheasant = 7,
    SymbolSquirrel = 8,
    SymbolHen = 9,
    SymbolTom = 10,
    SymbolYellowMapleLeaf = 11,
};

// Credits per credit bet on the line for 1..5 of a kind; the pheasant's row is in total bets.
extern const int32_t PayTable[SymbolCount][5];
// No achievement of the machine's own: every entry is -1.
extern const int32_t SymbolAchievements[SymbolCount];
// [money world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];
extern const int32_t FreeSpinStrips[WorldCount][ReelCount][StripLength];

// The six turkey cells: reel 1 row 1, reel 5 row 1, reel 1 row 2, reel 5 row 2, reel 1 row 3, reel 5
// row 3 (rows 1..3 from the top). Even cells are on reel 1, odd ones on reel 5.
constexpr int TurkeyCellCount = 6;
constexpr int TurkeyCellReel(int cell) {
    return cell % 2 == 0 ? 0 : 4;
}
constexpr int TurkeyCellRow(int cell) {
    return cell / 2 + 1;
}

// Free spins a flying turkey's label awards: 1..3 (the fourth label picture is never drawn).
constexpr int TurkeyPictureCount = 3;
constexpr int PlusFreeSpinsPictureCount = 4;
// Bet multiples of a turkey cell in free spins: 1..4 times the total bet.
constexpr int MultipleCount = 4;

// Developer outcomes 2, 3 and 4: the stop shown in row 1 of reels 1..5 (-1: a random stop).
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[3][ReelCount];

// Symbol pictures ("Symbols/" + name + ".png") and movies ("Symbols/" + name + ".bik"); the texture
// each movie plays into (null: the symbol has no movie).
extern const char* const SymbolImages[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];

constexpr const char* GfxFolder = "Downloads/Downloads09/Ambroseth/Gfx/";
constexpr const char* MovieFolder = "../../Slots/Downloads/Downloads09/Ambroseth/Gfx/";
constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Ambroseth/Sounds/";

// Where the flying turkeys start, off screen (normalised x; the y is drawn for each flight).
constexpr float LeftTurkeyStartX = -202.0f / 1024.0f;
constexpr float RightTurkeyStartX = 1228.0f / 1024.0f;
// A flight's speed (screen units a second) and the label's drop; both much faster in the
// developer's insta-spin.
constexpr float TurkeySpeed = 0.85f;
constexpr float InstaTurkeySpeed = 10.0f;
constexpr uint32_t LabelDropMs = 1000;
constexpr uint32_t InstaLabelDropMs = 10;
constexpr uint32_t LabelFadeMs = 950;
constexpr uint32_t MultipleFadeMs = 250;

} // namespace VideoSlotAmbrosethTables
