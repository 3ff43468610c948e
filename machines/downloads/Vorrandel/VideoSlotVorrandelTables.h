#pragma once
// The tables of the Vorrandel machine: symbols and their art, the pays, the strips of both money
// worlds, the free-spin strip, the Hyper bonus strips and the developer's forced stops.
#include <cstdint>

namespace VideoSlotVorrandelTables {

constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 13;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int PayChartPages = 3;

enum VorrandelSymbol : int32_t {
    Candycorn = 0,
    Gumball = 1,
    Gumdrops = 2,
    Gummyworms = 3,
    Hearts = 4,
    Jellybeans = 5,
    Mint = 6,
    Ribbon = 7,
    GumballBonus = 8,   // the free-spin symbol; counts as Gumball on a line
    GummywormBonus = 9, // counts as Gummyworms on a line
    RibbonBonus = 10,   // counts as Ribbon on a line
    HyperTrigger = 11,  // on reels 1 and 5 together: the Hyper bonus; never pays on a line
    Sucker = 12,        // the wild, also the jackpot symbol
};

// The plain symbol a bonus symbol stands for on a line (a bonus symbol and its plain symbol extend
// each other's run), -1 for the others.
constexpr int32_t LinePartner(int32_t symbol) {
    switch (symbol) {
    case GumballBonus:
        return Gumball;
    case Gumball:
        return GumballBonus;
    case GummywormBonus:
        return Gummyworms;
    case Gummyworms:
        return GummywormBonus;
    case RibbonBonus:
        return Ribbon;
    case Ribbon:
        return RibbonBonus;
    default:
        return -1;
    }
}

constexpr bool IsBonusSymbol(int32_t symbol) {
    return symbol == GumballBonus || symbol == GummywormBonus || symbol == RibbonBonus;
}

// The still image of each symbol under "Gfx/Symbols/".
extern const char* const SymbolImages[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind.
extern const int32_t PayTable[SymbolCount][5];
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];
// The strip of all five reels in free spins, both worlds (no Hyper trigger on it).
extern const int32_t FreeSpinStrip[StripLength];
// The Hyper bonus strips ([reel][stop]); reels 2..4 turn, reels 1 and 5 hold reel 1's strip.
extern const int32_t HyperStrips[ReelCount][StripLength];

// The developer outcomes (key k gives outcome k + 1): [outcome - ForcedOutcomeFirst][reel], the strip
// index shown in row 1; -1 a random stop.
//   2: reels 1 and 5 at stop 3 (Mint, Candycorn, GumballBonus on both);
//   3: every reel at stop 8: the Hyper trigger in row 1 of reels 1 and 5, Gummyworms across row 2;
//   4: reels 1..4 at 3, 0, 3, 0.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 3;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];

// --- free spins ------------------------------------------------------------------------------------------
constexpr int FreeSpinTriggerCount = 5; // bonus symbols anywhere in view
constexpr int FreeSpinsAwarded = 5;

// --- the Hyper bonus ----------------------------------------------------------------------------------------
constexpr int HyperSpins = 20;
constexpr int ConversionFrames = 15;
constexpr int ConversionItems = 6;
constexpr uint32_t ConversionFrameMs = 67;
constexpr uint32_t HyperPauseMs = 751;
constexpr uint32_t HyperCountMs = 750;
constexpr uint32_t HyperEndMs = 2501;
constexpr uint32_t HyperEndFadeMs = 1500;
constexpr int32_t HyperStartDelayMs = 250;
constexpr float HyperReelSpeed = 5.0f;
constexpr int AddMultSounds = 5;
// The pay box repainted at the start of the bonus.
constexpr int PayBoxRed = 253;
constexpr int PayBoxGreen = 140;
constexpr int PayBoxBlue = 0;

constexpr float BasisWidth = 1024.0f;
constexpr float BasisHeight = 768.0f;

} // namespace VideoSlotVorrandelTables
