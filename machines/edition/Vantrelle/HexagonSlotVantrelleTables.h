#pragma once
// The fixed tables of the Vantrelle honeycomb machine, kept apart from its logic: symbols, pays,
// the per-symbol achievements, both money worlds' column strips, the wild spread's neighbour cells,
// the rotating ring, the developer outcomes' stops and the art and sound names.
#include <cstdint>

namespace VantrelleTables {

constexpr int ColumnCount = 5;
constexpr int CellRows = 7;
constexpr int SymbolCount = 11;
// Each strip has 128 stops; stops 64..127 repeat stops 0..63.
constexpr int StripLength = 128;
constexpr int ListedStops = 64;
constexpr int Lines = 36;
constexpr int PayChartPages = 3;
// Where the info meters and the Ra bonus's meters are drawn centred (pixels of the 1024 x 768
// basis): over the reel plate's top right, under the status line and the free-spin win.
constexpr float MetersPoint[2] = {772.0f, 40.0f};

enum Symbol : int32_t {
    Ankh = 0,
    Bird = 1,
    BonusRaHead = 2, // pays nothing; starts the wild spread or the rotation bonus (column 3 only)
    FirePot = 3,
    RAEye = 4,
    RATablet = 5,
    Scarab = 6,
    ScatterCat = 7, // pays anywhere on the total bet
    Snake = 8,
    Sun = 9,
    WildQueen = 10, // wild on the lines (never for the scatter) and the jackpot symbol
};

// Credits per credit bet for 1..5 of a kind; the scatter row is per credit of total bet.
extern const int32_t PayTable[SymbolCount][5];
// The achievement of four of a kind on a line (five of a kind: this + 8); -1 for none.
extern const int32_t SymbolAchievements[SymbolCount];
constexpr int AchievementFourScatters = 20;
constexpr int AchievementFiveScatters = 21;
constexpr int AchievementTenRotationBonuses = 22;
constexpr int AchievementTwentyFiveRotationBonuses = 23;
constexpr int AchievementBigRotationBonus = 24;
constexpr int64_t BigRotationBonusCredits = 7000;

// Stops 0..63 of each column, by money world.
extern const int32_t DreamWorldStrips[ColumnCount][ListedStops];
extern const int32_t RealWorldStrips[ColumnCount][ListedStops];

struct Cell {
    int32_t column;
    int32_t row;
};

// The neighbours a WildQueen may spread to, per visible cell, in list order (up to six).
struct NeighbourList {
    int32_t count;
    Cell cells[6];
};
extern const NeighbourList Neighbours[ColumnCount][CellRows];

// The twelve cells around the centre in rotation order: position k moves to position k + 1 and
// position 11 to position 0.
constexpr int RingSize = 12;
extern const Cell Ring[RingSize];
constexpr Cell CentreCell = {2, 3};
constexpr int Rotations = 12;

// Developer outcomes (the engine's forced-outcome values) with fixed column stops: the strip
// index in a column's row 0, or -1 for a random stop.
constexpr int FirstForcedOutcome = 2;
constexpr int ForcedOutcomeCount = 3; // outcomes 2, 3 and 4
extern const int32_t ForcedStops[ForcedOutcomeCount][ColumnCount];

// Names below "Vantrelle/Gfx/Symbols/": the symbol images and their lifted tiles (".png").
extern const char* const SymbolNames[SymbolCount];
extern const char* const LiftNames[SymbolCount];
// The symbol animations: texture name and movie file below "../../Slots/Quessaly/Vantrelle/Gfx/Symbols/".
extern const char* const AnimationTextureNames[SymbolCount];
// The per-symbol win sounds below the machine's sound folder (empty: none).
extern const char* const WinSoundNames[SymbolCount];
// "Good Luck", "Gather the Riches", ... drawn from 13 entries.
constexpr int SpinMessageCount = 13;
extern const char* const SpinMessages[SpinMessageCount];

} // namespace VantrelleTables
