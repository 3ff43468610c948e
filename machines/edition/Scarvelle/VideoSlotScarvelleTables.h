#pragma once
// The tables of the Scarvelle machine: symbols, pays, achievement numbers, the strips of both money
// worlds, the developer's forced stops and the lawn bonus's fixed numbers.
#include <cstdint>

namespace VideoSlotScarvelleTables {

constexpr int ReelCount = 5;
constexpr int RowCount = 4;
constexpr int LineCount = 40;
constexpr int StripLength = 128;
// Every strip is one sequence of this many stops written twice.
constexpr int SequenceLength = 64;
constexpr int SymbolCount = 12;
constexpr int WorldCount = 2;

enum Symbol : int32_t {
    SymbolAce = 0,
    SymbolBonus = 1,
    SymbolCherub = 2,
    SymbolFlamingo = 3,
    SymbolGnome = 4,
    SymbolJack = 5,
    SymbolKing = 6,
    SymbolLogo = 7,
    SymbolQueen = 8,
    SymbolSphere = 9,
    SymbolToad = 10,
    SymbolWild = 11,
};

// Names of the symbols: the image is "Scarvelle/Gfx/Symbols/" + name + ".jpg".
extern const char* const SymbolNames[SymbolCount];
// Whether the symbol has a win movie ("../../Slots/Quessaly/Scarvelle/Gfx/Symbols/" + name + ".bik",
// texture "SCARVELLE_SYMBOL_" + upper-case name + "_Bink").
extern const bool SymbolHasMovie[SymbolCount];
// Win sounds under the machine's sound folder; null where the symbol has none.
extern const char* const SymbolWinSounds[SymbolCount];

// Credits per credit of line bet for 1..5 of a kind.
extern const int32_t PayTable[SymbolCount][5];
// The achievement number of each symbol's four of a kind (five of a kind: + 8); -1 for none.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop], row 1 showing the stop: 0 Real World, 1 Dream World.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];

// The developer's forced stops (row 1) by outcome 2..4 and reel; -1: a random stop.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeLast = 4;
extern const int32_t ForcedStops[ForcedOutcomeLast - ForcedOutcomeFirst + 1][ReelCount];

// --- the lawn bonus ----------------------------------------------------------------------------------

enum OrnamentKind : int32_t {
    OrnamentCherub = 0,
    OrnamentFlamingo = 1,
    OrnamentFrog = 2,
    OrnamentGnome = 3,
    OrnamentSpecial = 4,
    OrnamentSphere = 5,
};
constexpr int OrnamentKindCount = 6;
constexpr int SegmentCount = 15;
constexpr int NoticeCount = 7;

// Names of the kinds in the ornament and wheel images.
extern const char* const OrnamentNames[OrnamentKindCount];
// Credits per placed ornament, in total bets, by kind.
extern const int32_t OrnamentAwards[OrnamentKindCount];
// The wheel's kinds before the shuffle (segments 13 and 14 become Specials from the second day on
// while ornaments stand on the lawn).
extern const int32_t SegmentKinds[SegmentCount];
// The notices' images ("Scarvelle/Gfx/Bonus/Notices/" + name + ".png").
extern const char* const NoticeNames[NoticeCount];
// Days of the bonus for 3, 4 and 5 Bonus symbols.
extern const int32_t DaysByBonusCount[3];

} // namespace VideoSlotScarvelleTables
