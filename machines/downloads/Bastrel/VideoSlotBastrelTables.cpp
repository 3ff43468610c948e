/*
 * Holds the machine's fixed data: symbol names, pays, reel strips, gigs and the fan levels, with
 * small functions for the values that need a choice. Symbol, gig, venue and level numbers are the
 * keys, and tables with the same key run in parallel, so an entry must be added or moved in all of
 * them together. Two of the four strip sets are not written out but made on first use, by copying
 * a written set and changing a few stops. Nothing here changes after that.
 */
#include "machines/downloads/Bastrel/VideoSlotBastrelTables.h"

namespace VideoSlotBastrelTables {

// The index is the symbol number that the strips and the pay table use, so the order cannot change
// on its own.
const char* const SymbolAssetNames[SymbolCount] = {"Ace",     "Amp",  "BonusTrigger", "Drums",  "Encore",
                                                   "Jack",    "King", "Logo",         "Nine",   "Queen",
                                                   "Scatter", "Ten",  "Wild2X",       "Wild3X", "Wild"};
const char* const SymbolMovieNames[SymbolCount] = {"ACE",     "AMP",  "BONUS",   "DRUMS",   "ENCORE",
                                                   "JACK",    "KING", "LOGO",    "NINE",    "QUEEN",
                                                   "SCATTER", "TEN",  "WILD_2X", "WILD_3X", "WILD"};

// The column is the length of the run minus one: three Logos pay 50, from column 2, and five pay
// 1000. The Bonus and the Encore pay nothing by themselves, and the three wilds pay alike.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 20, 60, 250},      // Ace
    {0, 0, 30, 75, 200},      // Amp
    {0, 0, 0, 0, 0},          // BonusTrigger
    {0, 0, 40, 100, 300},     // Drums
    {0, 0, 0, 0, 0},          // Encore
    {0, 0, 10, 30, 100},      // Jack
    {0, 0, 15, 50, 200},      // King
    {0, 0, 50, 200, 1000},    // Logo
    {0, 2, 6, 15, 50},        // Nine
    {0, 0, 12, 40, 150},      // Queen
    {0, 0, 2, 20, 100},       // Scatter (times the total bet)
    {0, 2, 8, 20, 75},        // Ten
    {0, 10, 200, 1000, 2500}, // Wild2X
    {0, 10, 200, 1000, 2500}, // Wild3X
    {0, 10, 200, 1000, 2500}, // Wild
};
const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

namespace {

// Each number is a symbol: the first reel begins 0, 1, 9, 2, which is Ace, Amp, Queen,
// BonusTrigger. The Bonus (2) stands on the first, third and fifth reels alone, which the build-up
// sounds rely on, and the Encore (4) on none.
const int32_t RealWorldStrips[ReelCount][StripLength] = {
    {0,  1, 9, 2, 6, 9, 11, 5, 9, 3, 0, 2, 8, 6, 9, 14, 11, 10, 0, 3, 9, 2, 5,  0, 11, 1, 5, 11, 8,  5, 11, 3,
     11, 7, 2, 1, 7, 9, 10, 9, 1, 5, 6, 8, 2, 9, 8, 0,  6,  5,  6, 8, 6, 5, 10, 8, 6,  7, 0, 3,  10, 7, 1,  8},
    {0,  1, 9, 14, 6,  3, 11, 5, 9, 3, 0, 7, 8, 6, 9, 3, 11, 10, 0, 11, 9, 3, 5,  0, 11, 1, 5, 11, 8,  5, 11, 8,
     11, 3, 1, 5,  11, 9, 7,  9, 1, 5, 6, 8, 7, 9, 8, 0, 6,  5,  6, 8,  6, 5, 10, 8, 6,  7, 0, 3,  10, 7, 1,  8},
    {0,  1, 9, 2, 6,  9,  11, 5, 9, 3, 0, 2, 8, 6, 9, 14, 11, 10, 0, 3, 9, 2, 5, 8, 11, 1, 5, 11, 8,  5, 11, 3,
     11, 7, 2, 1, 14, 11, 10, 9, 1, 5, 6, 8, 2, 9, 8, 0,  6,  5,  6, 8, 6, 5, 2, 8, 6,  7, 0, 3,  10, 7, 1,  8},
    {0,  1, 9, 14, 6, 9, 11, 5, 9, 3, 1, 7,  11, 6,  9, 8, 11, 3, 0, 8,  9, 3, 5,  0, 11, 1, 10, 3, 8,  5, 11, 8,
     11, 7, 1, 5,  8, 9, 7,  9, 0, 5, 8, 11, 3,  14, 5, 0, 6,  5, 6, 11, 6, 8, 10, 5, 6,  7, 0,  3, 10, 7, 1,  6},
    {0,  1, 9, 2, 6, 9, 11, 5, 9, 3, 0, 2, 8, 6, 9, 14, 11, 10, 0, 3, 7, 2, 5, 0, 11, 14, 5, 11, 3,  5, 11, 3,
     11, 7, 2, 1, 7, 9, 10, 9, 1, 5, 6, 8, 2, 9, 8, 0,  6,  5,  6, 8, 6, 5, 1, 8, 6,  7,  0, 3,  10, 7, 1,  8},
};

// The gigs' strips. Here the Encore has a single stop, number 17 of the last reel.
const int32_t StandardStrips[ReelCount][StripLength] = {
    {0,  1, 9, 2, 6, 9, 11, 5, 9,  3, 0, 14, 8, 6, 9, 14, 11, 10, 0, 3, 9, 2, 5,  0, 11, 1, 5, 11, 8,  5, 11, 3,
     11, 7, 2, 1, 7, 9, 10, 9, 11, 5, 6, 8,  2, 9, 8, 0,  6,  5,  6, 8, 6, 5, 10, 8, 6,  7, 0, 3,  10, 7, 1,  8},
    {0,  1, 9, 14, 6,  3, 11, 5, 9, 3, 0, 14, 8, 6, 9, 3, 11, 10, 0, 11, 9, 3, 5,  0, 11, 1, 5, 11, 8,  5, 11, 8,
     11, 3, 1, 5,  11, 9, 7,  9, 1, 5, 6, 8,  7, 9, 8, 0, 6,  5,  6, 8,  6, 5, 10, 8, 6,  7, 0, 3,  10, 7, 1,  8},
    {0,  1, 9, 2, 6,  9,  11, 5, 9, 3, 0, 7, 8, 6, 9, 14, 11, 10, 0, 3, 9, 0, 5, 8, 11, 1, 5, 11, 8,  5, 11, 3,
     11, 7, 2, 1, 14, 11, 10, 9, 1, 5, 6, 8, 2, 9, 8, 0,  6,  5,  6, 8, 6, 5, 2, 8, 6,  7, 0, 3,  11, 7, 1,  8},
    {0,  1, 9, 14, 6, 9, 11, 5, 9, 3, 1, 8,  11, 6,  9, 8, 11, 3, 0, 8,  9, 3, 5,  0, 11, 1, 10, 3, 8,  5, 11, 8,
     11, 7, 1, 5,  8, 9, 7,  9, 0, 5, 8, 11, 3,  14, 5, 0, 6,  5, 6, 11, 6, 8, 10, 5, 6,  7, 0,  3, 10, 7, 1,  6},
    {0,  1, 9, 2, 6, 9, 11, 5, 9, 3, 0, 2, 8, 6, 9, 14, 11, 4, 0, 3, 7, 11, 5, 0, 11, 14, 5, 11, 3,  5, 11, 3,
     11, 7, 2, 1, 7, 9, 10, 9, 1, 5, 6, 8, 2, 9, 8, 0,  6,  5, 6, 8, 6, 5,  1, 8, 6,  7,  0, 3,  10, 7, 1,  8},
};

// Real World stops the Dream World turns into Wilds: {reel, stop}.
const int32_t DreamWorldWilds[][2] = {{0, 5}, {0, 28}, {1, 19}, {1, 26}, {2, 28}, {2, 42}, {3, 16}, {4, 29}};
// Standard stops the arena changes: {reel, stop, symbol}.
const int32_t ArenaChanges[][3] = {{0, 21, SymTen},  {0, 34, SymJack}, {1, 33, SymLogo},  {2, 34, SymQueen},
                                   {2, 44, SymJack}, {3, 21, SymLogo}, {4, 3, SymEncore}, {4, 11, SymScatter},
                                   {4, 17, SymNine}, {4, 34, SymNine}};

// A plain array cannot be returned by value, so the struct wraps it for Copy and for the static
// sets below.
struct Strips {
    StripSet set;
};

// Gives the caller a set of its own to change, leaving the constant strips as they are.
Strips Copy(const StripSet& from) {
    Strips s{};
    for (int r = 0; r < ReelCount; ++r)
        for (int i = 0; i < StripLength; ++i)
            s.set[r][i] = from[r][i];
    return s;
}

// Built on the first call and kept for the rest of the run, so references to it stay valid. The
// entry {0, 5}, for example, turns the Queen at stop 5 of the first reel into a Wild.
const Strips& DreamWorldSet() {
    static const Strips strips = [] {
        Strips s = Copy(RealWorldStrips);
        for (const auto& w : DreamWorldWilds)
            s.set[w[0]][w[1]] = SymWild;
        return s;
    }();
    return strips;
}

// Made in the same way from the gig strips. Two of the changes belong together: {4, 3} puts an
// Encore at stop 3 and {4, 17} replaces the old one with a Nine, so the last reel still has
// exactly one.
const Strips& ArenaSet() {
    static const Strips strips = [] {
        Strips s = Copy(StandardStrips);
        for (const auto& c : ArenaChanges)
            s.set[c[0]][c[1]] = c[2];
        return s;
    }();
    return strips;
}

} // namespace

// World 1 is the Dream World; any other value gives the Real World strips.
const StripSet& MainStrips(int world) {
    return world == 1 ? DreamWorldSet().set : RealWorldStrips;
}

const StripSet& StandardGigStrips() {
    return StandardStrips;
}

const StripSet& ArenaGigStrips() {
    return ArenaSet().set;
}

// The gig's kind picks its wild: 0 the plain one, 1 the 2X and 2 the 3X. The offsets below follow
// the same order.
const int32_t GigKindWilds[GigKindCount] = {SymWild, SymWild2X, SymWild3X};
const int32_t GigKindBlockOffsets[GigKindCount] = {88, 112, 136};

// The bounds add up: of 100 equal draws from 0 to 99 the bar gets 65, the club 20, the auditorium
// 10 and the arena 5. There is no range check, so a larger draw also gives the arena.
int32_t VenueOfDraw(uint32_t draw) {
    if (draw < 65) return VenueBar;
    if (draw < 85) return VenueClub;
    if (draw < 95) return VenueAuditorium;
    return VenueArena;
}

// The index is the gig number. New York appears twice, as gig 27 and gig 33, so a name does not
// identify a gig.
const char* const GigPlaceNames[GigCount] = {
    "Mojos",    "VoodooLounge", "Jokers",     "Becks",    "Flirts",      "SouixCity",  "CouncilBluffs", "StormLake",
    "Ames",     "DesMoines",    "MasonCity",  "IowaCity", "Dubuque",     "Burlington", "ClubVarnix",    "Portland",
    "Boise",    "SanFrancisco", "LosAngeles", "Tucson",   "Denver",      "Bismark",    "CedarFalls",    "OklahomaCity",
    "Houston",  "Chicago",      "NewOrleans", "NewYork",  "Charleston",  "Miami",      "Honolulu",      "Anchorage",
    "LasVegas", "NewYork",      "SanJuan",    "Lima",     "BuenosAires", "London",     "Paris",         "Berlin",
    "Moscow",   "Dubai",        "Nairobi",    "CapeTown", "Beijing",     "Tokyo",      "HongKong",      "Singapore",
    "Perth",    "Sydney"};

// Gives null for numbers out of range and for a venue its map does not have: the first map has
// bars alone, and each later map adds one venue.
const char* NameTagFolder(int venue, int gig) {
    static const char* const Folders[4][4] = {{"Map1Tags", nullptr, nullptr, nullptr},
                                              {"Map2BarTags", "Map2ClubTags", nullptr, nullptr},
                                              {"Map3BarTags", "Map3ClubTags", "Map3AuditoriumTags", nullptr},
                                              {"Map4BarTags", "Map4ClubTags", "Map4AuditoriumTags", "Map4ArenaTags"}};
    if (venue < 0 || venue >= VenueCount || gig < 0 || gig >= GigCount) return nullptr;
    int map = 0;
    // Walks up while the next map starts at or before the gig. Gig 17 passes 5 and 15 but not 30,
    // so map is 2 and venue 1 gives "Map3ClubTags". The MapCount test comes first to keep the read
    // inside the table.
    while (map + 1 < MapCount && gig >= MapFirstGig[map + 1])
        ++map;
    return Folders[map][venue];
}

// Both ends are inclusive and the ranges leave no gap: a map's last gig is one below the next
// map's first. NameTagFolder needs the first gigs in rising order.
const int32_t MapFirstGig[MapCount] = {0, 5, 15, 30};
const int32_t MapLastGig[MapCount] = {4, 14, 29, 49};

// In gig order, each entry a position and then a size, as fractions. The first map's five gigs
// have sizes of their own; the macro gives the others one common size.
const float GigHitRects[GigCount][4] = {
    {0.3604f, 0.3060f, 0.1016f, 0.0703f},
    {0.3389f, 0.4284f, 0.1230f, 0.0742f},
    {0.4814f, 0.4128f, 0.1270f, 0.0898f},
    {0.5518f, 0.5247f, 0.1035f, 0.1224f},
    {0.6729f, 0.5677f, 0.1387f, 0.0794f},
#define GIG(x, y)                                                                                                      \
    { x, y, 0.0830f, 0.0924f }
    // Map 2 (Iowa).
    GIG(0.150f, 0.354f),
    GIG(0.202f, 0.663f),
    GIG(0.345f, 0.280f),
    GIG(0.477f, 0.477f),
    GIG(0.436f, 0.591f),
    GIG(0.540f, 0.227f),
    GIG(0.692f, 0.509f),
    GIG(0.810f, 0.335f),
    GIG(0.783f, 0.721f),
    GIG(0.601f, 0.341f),
    // Map 3 (the United States).
    GIG(0.145f, 0.207f),
    GIG(0.220f, 0.286f),
    GIG(0.111f, 0.392f),
    GIG(0.146f, 0.509f),
    GIG(0.253f, 0.586f),
    GIG(0.358f, 0.419f),
    GIG(0.420f, 0.246f),
    GIG(0.521f, 0.370f),
    GIG(0.452f, 0.521f),
    GIG(0.484f, 0.667f),
    GIG(0.611f, 0.374f),
    GIG(0.590f, 0.660f),
    GIG(0.783f, 0.341f),
    GIG(0.723f, 0.568f),
    GIG(0.733f, 0.741f),
    // Map 4 (the world tour).
    GIG(0.006f, 0.480f),
    GIG(0.058f, 0.227f),
    GIG(0.122f, 0.342f),
    GIG(0.236f, 0.299f),
    GIG(0.225f, 0.423f),
    GIG(0.183f, 0.556f),
    GIG(0.255f, 0.648f),
    GIG(0.405f, 0.250f),
    GIG(0.380f, 0.370f),
    GIG(0.500f, 0.260f),
    GIG(0.601f, 0.245f),
    GIG(0.583f, 0.378f),
    GIG(0.529f, 0.500f),
    GIG(0.471f, 0.648f),
    GIG(0.729f, 0.319f),
    GIG(0.821f, 0.331f),
    GIG(0.729f, 0.454f),
    GIG(0.833f, 0.470f),
    GIG(0.729f, 0.637f),
    GIG(0.851f, 0.648f),
#undef GIG
};

// The fans needed to get from the level before to this one; the thresholds are their running sums.
// Level 3 needs 1750 + 4000 + 8000 = 13750, so a changed step moves all thresholds from its level
// on.
const int32_t FanLevelSteps[FanLevelCount] = {0, 1750, 4000, 8000, 15000, 30000, 50000, 75000, 110000, 150000, 200000};
const int32_t FanLevelThresholds[FanLevelCount] = {0,      1750,   5750,   13750,  28750, 58750,
                                                   108750, 183750, 293750, 443750, 643750};
// Maps count from 0, so level 5 is the first on the third map.
const int32_t TourMapOfLevel[FanLevelCount] = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3};
// These are bounds of VenueOfDraw: a draw below 65 can give just the bar, below 85 also the club.
// At each level the range stays within the venues that NameTagFolder knows for the level's map;
// raising one too early would lead to a null folder.
const int32_t VenueRangeOfLevel[FanLevelCount] = {65, 65, 65, 85, 85, 85, 95, 95, 95, 95, 100};
// Levels 4, 7 and 9 carry a multiplier of 2, 3 and 4; the zeros stand for none.
const int32_t MilestoneMultipliers[FanLevelCount] = {0, 0, 0, 0, 2, 0, 0, 3, 0, 4, 0};

// The step shrinks as the count runs out: 520 drops by 50 to 470, by tens to 40, by fives to 15
// and then by ones to 0. It does not exceed a pending count of 1 or more, but at 0 it still
// returns 1, so the caller has to stop there.
int32_t CrowdCountStep(int32_t pending) {
    if (pending >= 500) return 50;
    if (pending >= 50) return 10;
    if (pending >= 20) return 5;
    return 1;
}

// Pairs of x and y; the last two share their y and so stand side by side.
const float BonusTextPoints[9][2] = {{0.4937f, 0.4290f}, {0.4937f, 0.6569f}, {0.4976f, 0.2533f},
                                     {0.5f, 0.3568f},    {0.5f, 0.3431f},    {0.5f, 0.4733f},
                                     {0.5f, 0.3997f},    {0.4917f, 0.6445f}, {0.6050f, 0.6445f}};

} // namespace VideoSlotBastrelTables
