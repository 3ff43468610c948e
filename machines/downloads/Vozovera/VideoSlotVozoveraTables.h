#pragma once
// The tables of the Vozovera machine: symbols, pays, the strip sets (Real World, Dream World and the
// free spins), the developer's forced stops, the group-of-pumpkins multipliers, the pumpkin patch's
// values, places and looks, and the screen layout of the pop-up and the patch.
#include <cstdint>

namespace VideoSlotVozoveraTables {

constexpr int32_t GameId = 118;
constexpr int StatsRecordSize = 136;
constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 11;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolBag = 0,
    SymbolBlackcat = 1,
    SymbolCrow = 2,
    SymbolGhost = 3,
    SymbolGraveyard = 4,
    SymbolHand = 5,
    SymbolSpookyHouse = 6, // also pays two of a kind
    SymbolWitch = 7,
    SymbolWild = 8,            // the wild, also the jackpot symbol
    SymbolScatter = 9,         // pays anywhere; three or more in the base game open the pop-up
    SymbolGroupOfPumpkins = 10, // free spins only: pays its cells' multipliers of the total bet
};

// The art name of each symbol ("Symbols/<file>").
extern const char* const SymbolFiles[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the scatter: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World; the free spins' set serves both worlds.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];
extern const int32_t FreeSpinStrips[ReelCount][StripLength];

// The developer outcomes: [outcome - ForcedOutcomeFirst][reel], the strip index shown in row 1; -1 a
// random stop.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 3;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];

// --- the pop-up and the free spins --------------------------------------------------------------------
constexpr int PopUpSwaps = 25;
constexpr int FreeSpinsAwarded = 10;
constexpr int FreeSpinMultiplier = 2;
constexpr uint32_t PopUpRevealMs = 600;
// The group-of-pumpkins multiplier of a cell: Multipliers[RandomUInt32() % 11].
constexpr int MultiplierDraws = 11;
extern const int32_t Multipliers[MultiplierDraws];
constexpr uint32_t PumpkinsFadeMs = 250;
constexpr uint32_t PumpkinsPayDelayMs = 1000;

// --- the pumpkin patch ----------------------------------------------------------------------------------
constexpr int PumpkinCount = 12;
constexpr int PumpkinsPerRow = 4;
constexpr int ColumnCount = 7;
constexpr int LookCount = 12;
constexpr int StartingPicks = 5;
constexpr int WitchPicks = 5;
constexpr int PatchSwaps = 100;
constexpr int ValueDraws = 10;
extern const int32_t PumpkinValues[ValueDraws];
// Column centres, px.
extern const float ColumnX[ColumnCount];
// Per row: the base y, the random range (px) and the scale.
extern const float RowBaseY[3];
extern const float RowRangeY[3];
extern const float RowScale[3];
// Per look: width, height, x offset, y offset of the hit box (px, before scaling).
extern const float LookBoxes[LookCount][4];
constexpr int IdleFrames = 21;
constexpr int HoverFrames = 10;
constexpr int OpenFrames = 14;
constexpr int DustFrames = 8;
constexpr uint32_t PumpkinFrameMs = 67;
constexpr uint32_t ValueGrowMs = 250;
constexpr float WitchStartX = -265.0f, WitchEndX = 1759.6f, WitchY = 260.0f;
constexpr uint32_t WitchFlightMs = 2500;
constexpr uint32_t WitchSettleMs = 1250;
constexpr uint32_t RevealFadeMs = 500;
constexpr uint32_t RevealHoldMs = 1000;
constexpr uint32_t MusicFadeMs = 500;

// --- layout (px of the 1024 x 768 basis; images by their centres) -----------------------------------------
constexpr float PopUpX = 517.0f, PopUpY = 256.0f;
constexpr float PromptX = 515.5f, PromptY = 255.5f;
extern const float PopUpPumpkinPositions[2][2];
extern const float PopUpPumpkinRects[2][4];
extern const float PopUpPrizePositions[2][2];
extern const int MultiplierFontWidths[11];
extern const int AmountFontWidths[10];

} // namespace VideoSlotVozoveraTables
