#pragma once
// The tables of VideoSlotBrimmock: fourteen symbols (the doubling wild 13 stands on reel 3 only), the
// pay table, the main strips of each money world and the free-spin strips (64 stops; the shield,
// symbol 9, once on every free-spin strip), the developer's forced stops, the ten top shields' deal,
// the free game's layout on the 1024 x 768 screen and its timings, and the art and sound names.
#include <cstdint>

namespace VideoSlotBrimmockTables {

constexpr int32_t GameId = 128;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 14;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolAresRam = 0,
    SymbolBonus = 1, // the free-spin symbol: reels 1, 3 and 5 only, pays nothing
    SymbolCuffs = 2,
    SymbolDaggers = 3,
    SymbolHelmet = 4,
    SymbolLamdaSign = 5,
    SymbolBust = 6,
    SymbolSandals = 7,
    SymbolScatter = 8, // pays anywhere, times the total bet
    SymbolSpecial = 9, // the shield: only on the free-spin strips, starts the shield pick
    SymbolTemple = 10,
    SymbolVase = 11,
    SymbolWild = 12,       // the wild and the jackpot symbol
    SymbolDoubleWild = 13, // a wild that doubles the line it completes; reel 3 only
};

// Credits per credit bet on the line for 1..5 of a kind (the scatter's row: per credit of the
// total bet).
extern const int32_t PayTable[SymbolCount][5];
// No achievement of the machine's own: every entry is -1.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop]: 0 Real World, 1 Dream World; a stop is the strip index shown in row 1.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];
// The free spins' strips, the same in both worlds (the shield at stop 34 of every reel).
extern const int32_t FreeSpinStrips[ReelCount][StripLength];

// Developer outcome 2: reels 1, 3 and 5 at stop 3, where every strip of them holds a Bonus.
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[1][ReelCount];

// --- the free game -------------------------------------------------------------------------------------
constexpr int32_t FreeSpinsAwarded = 10;
constexpr int32_t FreeSpinsAdded = 3;
constexpr const char* SpinsAddedText = "3 Spins Added";

enum ShieldType : int32_t {
    ShieldPlusMultiplier = 0,
    ShieldPlusFiveSpins = 1,
    ShieldPlusTenSpins = 2,
    ShieldCredits = 3,
};
constexpr int TopShieldCount = 10;
// The top shields' types before the shuffle, and the number of swaps of the shuffle.
extern const int32_t TopShieldDeal[TopShieldCount];
constexpr int TopShieldShuffleSwaps = 500;
// A top shield's value by type: the multiplier's rise or the spins it adds.
extern const int32_t TopShieldValues[3];
// A reel shield pays 1..5 times the total bet.
constexpr uint32_t ReelShieldTimesBetRange = 5;

// Timings (ms).
constexpr uint32_t SlideMs = 2000;
constexpr uint32_t SpinTurnMs = 1000;
constexpr float SpinTurnDegrees = 360.0f;
constexpr uint32_t AwardFadeInMs = 750;
constexpr uint32_t AwardHoldMs = 1500;
constexpr uint32_t AwardFadeOutMs = 250;
constexpr int SavedReelsFadeMs = 500;
constexpr uint32_t ReelShieldFadeMs = 250;
constexpr uint32_t BlinkMs = 750;
constexpr uint32_t TopShieldRevealHoldMs = 1000;
constexpr uint32_t ReelShieldRevealMs = 1500;
constexpr uint32_t FreeSpinNextSpinMs = 2000;

// --- layout, in pixels of the 1024 x 768 basis (the machine keeps fractions of the screen) ------------
constexpr float TeaserPositions[2][2] = {{230.0f, 26.5f}, {804.0f, 26.5f}};
constexpr float FireSpoutPositions[2][2] = {{80.0f, 306.0f}, {940.0f, 302.0f}};
constexpr float TransitionStart[2] = {-305.0f, 305.0f};
constexpr float TransitionEnd[2] = {1329.0f, 305.0f};
constexpr float AwardScreenPosition[2] = {516.0f, 258.0f};
constexpr float TopShieldX[TopShieldCount] = {178, 245, 328, 395, 478, 545, 628, 695, 778, 845};
constexpr float TopShieldY = 28.0f;
constexpr float TopShieldRectLeft[TopShieldCount] = {151, 218, 301, 368, 451, 518, 601, 668, 751, 818};
constexpr float TopShieldRectTop = 1.0f;
constexpr float TopShieldRectSize = 54.0f;
constexpr float MultiplierTextRect[4] = {-41.0f, 12.0f, 280.0f, 47.0f};
constexpr float AwardTotalTextRect[4] = {232.0f, 321.0f, 560.0f, 92.0f};
constexpr float ReelShieldTextSize[2] = {560.0f, 92.0f};
constexpr float ReelShieldTextScale = 0.8f;
// The multiplier shows once the opening shield is this far across (px).
constexpr float MultiplierShownFromX = 99.0f;

// --- art ------------------------------------------------------------------------------------------------
// The symbols' still images (under Gfx/BaseGame/Symbols/).
extern const char* const SymbolArt[SymbolCount];
// A winning cell's movie (under Gfx/BaseGame/Symbols/ of the movies) and whether it has an alpha
// plane; null for the symbols without one.
struct SymbolMovie {
    const char* name;
    bool alpha;
};
extern const SymbolMovie SymbolMovies[SymbolCount];
constexpr int FontGlyphs = 10;
extern const int AwardFontWidths[FontGlyphs];
extern const int MultiplierFontWidths[FontGlyphs];

// --- sounds ---------------------------------------------------------------------------------------------
constexpr int BonusTrigSounds = 5;
constexpr int ShieldTrigSounds = 5;
constexpr int ShieldSoundVariants = 3;
constexpr double CounterLoopMs = 500.0;
constexpr double LargeJackLoopMs = 375.0;
// The win sound of a symbol (below the sound folder); null where a win of it sounds nothing.
extern const char* const SymbolWinSounds[SymbolCount];

} // namespace VideoSlotBrimmockTables
