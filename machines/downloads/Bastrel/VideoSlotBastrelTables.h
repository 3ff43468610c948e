#pragma once
// The tables of VideoSlotBastrel: 15 symbols, the pay table, the main strips of each money world, the
// gig strips (standard and arena), the fan levels and what they open (tour map, venues), the gigs of
// the four tour maps, the milestone awards, the record's layout and the fixed places of the bonus
// screens and the warning (normalised screen units).
#include <cstdint>

namespace VideoSlotBastrelTables {

constexpr int32_t GameId = 226;
constexpr int StatsRecordSize = 168;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 15;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;
constexpr int PayChartPages = 4;
// Bonus symbols on reels 1 and 3 as reel 4 stops: reel 5 spins this much longer.
constexpr int LastReelHoldMs = 4000;
// The auditorium's locked wild reel (reel 3), and the cell that shows a Bonus or an Encore as the other
// reels start (reel 5, row 3).
constexpr int LockedReel = 2;
constexpr int TeaseReel = 4;
constexpr int TeaseRow = 3;

enum BastrelSymbol : int32_t {
    SymAce = 0,
    SymAmp = 1,
    SymBonus = 2, // opens the gig map; adds ten spins in a gig
    SymDrums = 3,
    SymEncore = 4, // gig strips only; adds two spins each
    SymJack = 5,
    SymKing = 6,
    SymLogo = 7,
    SymNine = 8,
    SymQueen = 9,
    SymScatter = 10,
    SymTen = 11,
    SymWild2X = 12, // doubles a line it completes
    SymWild3X = 13, // triples a line it completes
    SymWild = 14,   // the wild and the jackpot symbol
};

constexpr bool IsWildSymbol(int symbol) {
    return symbol >= SymWild2X && symbol <= SymWild;
}

// Asset names in symbol order ("Symbols/<name>.png", "Symbols/<name>.bik") and the movie texture
// names' middle parts (BASTREL_SYMBOL_<NAME>_Bink).
extern const char* const SymbolAssetNames[SymbolCount];
extern const char* const SymbolMovieNames[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the Scatter: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World (the Real World's with seven more Wilds).
using StripSet = int32_t[ReelCount][StripLength];
const StripSet& MainStrips(int world);
// The gig strips before their wilds are dressed for the gig's kind: the standard set (bar, club,
// auditorium) and the arena set.
const StripSet& StandardGigStrips();
const StripSet& ArenaGigStrips();

// --- gigs ----------------------------------------------------------------------------------------------
enum BastrelGigKind : int32_t { GigKindBenefit = 0, GigKindNormal = 1, GigKindSellOut = 2 };
constexpr int GigKindCount = 3;
enum BastrelVenue : int32_t { VenueBar = 0, VenueClub = 1, VenueAuditorium = 2, VenueArena = 3 };
constexpr int VenueCount = 4;
// The wild a gig of each kind puts on the strips: 14, 12, 13.
extern const int32_t GigKindWilds[GigKindCount];
// Where each kind's block lies in the record: 88, 112, 136.
extern const int32_t GigKindBlockOffsets[GigKindCount];
// The venue of a draw below the range: 0..64 bar, 65..84 club, 85..94 auditorium, 95.. arena.
int32_t VenueOfDraw(uint32_t draw);

constexpr int GigCount = 50;
constexpr int MapCount = 4;
// The gigs of each tour map: [first, last] 0..4, 5..14, 15..29, 30..49.
extern const int32_t MapFirstGig[MapCount];
extern const int32_t MapLastGig[MapCount];
// Hit rectangles of the gigs (x, y, width, height).
extern const float GigHitRects[GigCount][4];
// Each gig's place on its name tags (the bar's tags of gigs 14 and 16 differ: "CedarFalls", "boise").
extern const char* const GigPlaceNames[GigCount];
// A venue's name tag of a gig ("BonusRound/GigInfo/NameTags/<map folder>/<place>.png" below the image
// folder), or null where the venue cannot occur on that gig's map.
const char* NameTagFolder(int venue, int gig);
constexpr int GigSpins = 10;       // spins a gig starts with
constexpr int BonusAddsSpins = 10; // three bonus symbols in a gig
constexpr int EncoreAddsSpins = 2; // each Encore in a gig

// --- the band's career -------------------------------------------------------------------------------
constexpr int FanLevelCount = 11;
constexpr int32_t MaxFanLevel = 10;
extern const int32_t FanLevelSteps[FanLevelCount];
extern const int32_t FanLevelThresholds[FanLevelCount]; // cumulative: 0, 1750, ..., 643750
extern const int32_t TourMapOfLevel[FanLevelCount];
extern const int32_t VenueRangeOfLevel[FanLevelCount];
// The milestone of a level: 0 credits (5..14 total bets), else the multiplier of the free-spin total.
extern const int32_t MilestoneMultipliers[FanLevelCount];

// The crowd count's steps: 50 from 500 pending, 10 from 50, 5 from 20, else 1.
int32_t CrowdCountStep(int32_t pending);

// --- the record ----------------------------------------------------------------------------------------
constexpr int FanTotalOffset = 160;

// --- places (normalised) -------------------------------------------------------------------------------
extern const float BonusTextPoints[9][2];
constexpr float WarningCancelRect[4] = {0.4893f, 0.4460f, 0.1260f, 0.0469f};
constexpr float WarningYesRect[4] = {0.3838f, 0.4460f, 0.0859f, 0.0508f};
constexpr float WarningCancelPoint[2] = {0.5522f, 0.4694f};
constexpr float WarningYesPoint[2] = {0.4268f, 0.4714f};

// --- developer outcomes ---------------------------------------------------------------------------------
constexpr int ForcedOutcomeBonus = 2; // 0, 0, 0, 4, 0

// --- the crowd count's and the gig map's timings (ms) -----------------------------------------------------
constexpr uint32_t CrowdStepMs = 33; // one step once more than this has passed
constexpr uint32_t CrowdEndWaitMs = 500;
constexpr uint32_t MapOpeningMs = 1000;
constexpr uint32_t GigStartingMs = 2000;

constexpr const char* ImageFolder = "Downloads10/Bastrel/Gfx/";
constexpr const char* FileFolder = "../../Slots/Downloads/Downloads10/Bastrel/";
constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads10/Bastrel/Sounds/";

} // namespace VideoSlotBastrelTables
