#pragma once
// The tables of the Tiberoth machine: eleven symbols, the pay table, the strips of both money
// worlds, the developer outcomes, the multiplier snowballs of the fight, the special's pick counts
// and the names of the art and the sounds.
#include <cstdint>

namespace VideoSlotTiberothTables {

constexpr int32_t GameId = 120;
constexpr int ReelCount = 5;
constexpr int Rows = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 11;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int PayChartPages = 4;
constexpr int StatsRecordSize = 136;
constexpr int FightBlockOffset = 88;    // the snowball fight (the bonus game)
constexpr int SpecialBlockOffset = 112; // the on-reels special (the in-game bonus)

enum Symbol : int32_t {
    SymbolGirl = 0,
    SymbolMitten = 1,
    SymbolMug = 2,
    SymbolSnowball = 3,
    SymbolSnowballJumper = 4,
    SymbolSnowflake = 5,
    SymbolSnowman = 6,
    SymbolSnowballBonus = 7, // the on-reels special's symbol, reel 5 only; pays nothing
    SymbolScatter = 8,       // pays anywhere, times the total bet
    SymbolBonus = 9,         // the snowball fight's symbol; pays nothing
    SymbolWild = 10,         // stands in, doubles the line pays it helps; the top jackpot
};

// Credits per credit bet on the line for 1..5 of a kind; the scatter's row is in total bets.
extern const int32_t PayTable[SymbolCount][5];
// No achievement of the machine's own: every entry is -1.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];

// Developer outcomes 2..4: the stop shown in row 1 of reels 1..5 (-1: a random stop).
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[3][ReelCount];

// The fight's multiplier snowballs by the opposing kids still standing (0..4): the first and last
// box offered and the multipliers dealt to boxes 0..7 before the offered ones are shuffled.
constexpr int BoxCount = 8;
struct BoxDeal {
    int32_t first;
    int32_t last;
    int32_t multipliers[BoxCount];
};
extern const BoxDeal BoxDeals[5];

// The on-reels special's picks by the snowballs that splatter (index 1..15).
extern const int32_t SpecialPicks[16];
// The special's cell values in total bets, one drawn of six.
extern const int32_t SpecialValues[6];

// The symbol images (under GfxFolder + "Symbols/" + name + "_00.png"); the symbol movies (under
// MovieFolder + "Symbols/", null: no movie) and the textures they play into.
extern const char* const SymbolNames[SymbolCount];
extern const char* const SymbolMovies[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];

// The fight's art (under GfxFolder + "Bonus/"), loaded by stage: 55, 60, 65, 70, 75.
constexpr int FightStageCount = 5;
extern const char* const FightImages[FightStageCount][12];
// The kids' colours: the player's team's hats and the opposing team's jackets.
extern const char* const HatColours[5];
extern const char* const JacketColours[5];
// The bonus fonts' glyph widths ('0'..'9' and ':').
extern const int BonusFontWidths[11];

constexpr const char* GfxFolder = "Downloads/Downloads08/Tiberoth/Gfx/";
constexpr const char* MovieFolder = "../../Slots/Downloads/Downloads08/Tiberoth/Gfx/";
constexpr const char* FontFolder = "../../Slots/Downloads/Downloads08/Tiberoth/Fonts/";
constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads08/Tiberoth/Sounds/";

} // namespace VideoSlotTiberothTables
