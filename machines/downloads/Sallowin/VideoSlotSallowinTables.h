#pragma once
// The tables of the Sallowin machine: symbols, pays, the two strip sets (Real World and Dream
// World), the developer's forced stops, the city tour's per-level rules and the fixed places of
// the tour's screens (pixels of the 1024 x 768 basis).
#include <cstdint>

namespace VideoSlotSallowinTables {

constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 13;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;

enum Symbol : int32_t {
    SymbolAce = 0,
    SymbolCop = 1,
    SymbolStrevan = 2,
    SymbolFarmhand = 3,
    SymbolFireman = 4,
    SymbolJock = 5,
    SymbolKing = 6, // pays from two
    SymbolSailor = 7,
    SymbolSkater = 8, // pays from two
    SymbolScatter = 9,
    SymbolBonus = 10,     // three on a played line from reel 1 start the city tour
    SymbolPublicity = 11, // reel 5 only: starts the publicity award
    SymbolWild = 12,
};

// The art name of each symbol (texture and animation names).
extern const char* const SymbolArt[SymbolCount];
// The still image of each symbol under "Gfx/Symbols/".
extern const char* const SymbolImages[SymbolCount];
// The animation prefix of each symbol under "Gfx/Symbols/" (null: none).
extern const char* const SymbolAnimations[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (scatters: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// The developer outcomes (key k gives outcome k + 1): [outcome - ForcedOutcomeFirst][reel], the
// strip index shown in row 1; -1 a random stop.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 3;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];

// --- the city tour ---------------------------------------------------------------------------------
constexpr int CityCount = 24;
constexpr int HomeCity = 1;
constexpr int PerformerCount = 8;
constexpr int CastPlaces = 6;
constexpr int ChosenCast = 3;
constexpr int MaxTicketsPerMember = 10;
constexpr int LevelCount = 4;
constexpr int ArticleCount = 5;
constexpr int PaperFlipFrames = 15;
constexpr int CrowdFrames = 90;
constexpr int BusFrames = 10;
constexpr int PlaneFrames = 30;
constexpr int NumberPictures = 10;

// The performers' values before the shuffle (credits per credit bet on a line).
extern const int32_t PerformerValues[PerformerCount];
// By city level 0..3: tickets per cast member, the most 250 ms steps between two tickets, the
// chance in 100 that the city adds dates.
extern const int32_t TicketsPerMember[LevelCount];
extern const int32_t TicketSteps[LevelCount];
extern const int32_t AddedDatesChance[LevelCount];

// The cities' hit rectangles: top-left corners, 41 x 42 px; a city's point is the centre.
extern const float CityCorners[CityCount][2];
constexpr float CityWidth = 41.0f;
constexpr float CityHeight = 42.0f;

// The candidates: 110 x 122 px hit rectangles, 110 x 100 px value areas, picture points.
extern const float CandidateX[4];
extern const float CandidateHitY[2];
extern const float CandidateValueX[4];
extern const float CandidateValueY[2];
extern const float CandidatePictureX[4];
extern const float CandidatePictureY[2];
constexpr float CandidateWidth = 110.0f;
constexpr float CandidateHeight = 122.0f;
constexpr float CandidateValueHeight = 100.0f;

// The cast strip at the bottom left: icon points and 50 x 17 px value areas.
extern const float CastStripX[CastPlaces];
constexpr float CastStripY = 650.5f;
extern const float CastValueX[CastPlaces];
constexpr float CastValueY = 670.0f;

// A trip shorter than this (normalised, either way) goes by bus.
constexpr float BusReach = 0.244140625f;
// Tickets fly to the win meter.
constexpr float TicketTargetX = 0.50048828125f;
constexpr float TicketTargetY = 0.048177082f;

} // namespace VideoSlotSallowinTables
