#pragma once
// The tables of the Verazorir machine: symbols, pays, the two strip sets (Real World and Dream World),
// the developer outcomes, and the trucking bonus's road map, trucks, cargo, buttons and screen points.
#include <cstdint>

namespace VideoSlotVerazorirTables {

constexpr int32_t GameId = 126;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 10;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolBonus = 0, // a run of three or more from reel 1 on a played line opens the trucking bonus
    SymbolCB = 1,
    SymbolCoffee = 2,
    SymbolInterstateSign = 3,
    SymbolPatrolLogo = 4,
    SymbolScatter = 5, // pays by count anywhere, times the total bet
    SymbolShifter = 6,
    SymbolTires = 7,
    SymbolTruckerCab = 8,
    SymbolWild = 9, // stands in on lines but for the Scatter and the Bonus; also the jackpot symbol
};

// The name each symbol's art carries ("Symbols/" + name + ".png", ".bik").
extern const char* const SymbolNames[SymbolCount];
// The texture of each symbol's win movie, and whether the movie has an alpha channel.
extern const char* const SymbolMovieTextures[SymbolCount];
extern const bool SymbolMovieAlpha[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the Scatter: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// Developer outcomes 2, 3 and 4: the stop shown in row 1 of each reel (-1: a random stop).
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 3;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];

// --- the trucking bonus ------------------------------------------------------------------------------
constexpr int TruckCount = 5;
constexpr int NodeCount = 35;
constexpr int StartChoices = 3; // the start leads to positions 0, 1 and 2
constexpr int Headquarters = 22;
constexpr int Finish = 34;
constexpr int RandomEventCount = 5;
constexpr int PlaqueCount = 11;

enum RoadEvent : int32_t {
    EventAccidentAhead = 0,
    EventClearRoad = 1,
    EventIcyRoad = 2,
    EventHeadquarters = 3,
    EventStationClosed = 4,
    EventStationOpen = 5,
    EventFinish = 6,
};

enum RoadMovie : int32_t {
    MovieAccidentAhead = 0,
    MovieClearRoad = 1,
    MovieIcyRoad = 2,
    MovieHeadquarters = 3,
    MovieStationClosed = 4,
    MovieStationOpen = 5,
    MovieCabHonk = 6,
    MovieCabDriving = 7,
    MovieWellDone = 8,
    RoadMovieCount = 9,
};

enum Plaque : int32_t {
    PlaqueFirstInstructions = 0,
    PlaqueSecondInstructions = 1,
    PlaqueAccidentAhead = 2,
    PlaqueBusted = 3,
    PlaqueIcyCondition = 4,
    PlaqueLogo = 5,
    PlaqueStationClosed = 6,
    PlaqueStationOpen = 7,
    PlaqueSwapCargo = 8,
    PlaqueTruckSelection = 9,
    PlaqueSwapDecision = 10,
};

// The events a road position draws at the start of a bonus (RandomUInt32() % 5 picks one).
extern const int32_t RandomEvents[RandomEventCount];
// The movie and the plaque each event shows.
extern const int32_t EventMovies[7];
extern const int32_t EventPlaques[7];
// The road map: the positions reachable from each (-1: none), and the positions the start leads to.
extern const int32_t NextNodes[NodeCount][3];
extern const int32_t StartNodes[StartChoices];
// Pixel centres of the positions (35 the award screen, 36 the busted screen, 37 the gauge needle),
// and their hit rectangles (left, top, width, height).
constexpr int ScreenPointCount = 38;
constexpr int AwardScreenPoint = 35;
constexpr int BustedScreenPoint = 36;
constexpr int GaugePoint = 37;
extern const float NodePoints[ScreenPointCount][2];
extern const float NodeRects[NodeCount][4];
extern const float TruckStartPoint[2];

// The five trucks' rectangles, then the left (Stop, Swap) and the right (Go, Keep) button, in pixels.
constexpr int LeftButton = 5;
constexpr int RightButton = 6;
constexpr int ButtonRectCount = 9;
extern const float ButtonRects[ButtonRectCount][4];
// The trucks' marks 0..4, the chosen truck's cargo tag (5), the left (6) and right (7) button images.
constexpr int CargoTagPoint = 5;
constexpr int LeftButtonPoint = 6;
constexpr int RightButtonPoint = 7;
extern const float TruckPoints[8][2];
extern const float PlaquePoint[2];

// Cargo: the bet per line times these, divided by 4, 2 or 1 for a trigger run of 3, 4 or 5; the
// trucker log's numbers beside them; 100 random exchanges of two trucks deal them.
extern const int64_t CargoPerLineBet[TruckCount];
extern const int32_t TruckLogValues[TruckCount];
constexpr int DealExchanges = 100;
constexpr int64_t BustedPerLineBet = 20;
// A Go: the bust comes at this fraction of the next leg and beyond, up to BustFrom + BustSpan.
constexpr double BustFrom = 0.25;
constexpr double BustSpan = 0.65;
// The truck's speed on the map, in screen units a second.
constexpr float TruckSpeed = 0.05f;

// Timings in ms.
constexpr uint32_t TransitionMs = 750;
constexpr uint32_t TransitionHoldMs = 500;
constexpr uint32_t BlinkMs = 750;
constexpr uint32_t SignHoldMs = 1000;
constexpr uint32_t ClearRoadHoldMs = 500;
constexpr uint32_t DecisionFadeMs = 250;
constexpr uint32_t EndFadeMs = 500;
constexpr int MusicFadeMs = 500;
constexpr int TruckLoopFadeMs = 250;
// The gauge needle: at rest at -117 degrees, swung to 47 in 250 ms by the intro, then back to -50 in
// 500 ms.
constexpr float NeedleRestDegrees = -117.0f;
constexpr float NeedleTopDegrees = 47.0f;
constexpr float NeedleSettleDegrees = -50.0f;
constexpr uint32_t NeedleRiseMs = 250;
constexpr uint32_t NeedleFallMs = 500;
constexpr uint32_t IntroShakeMs = 1500;
constexpr float IntroShakeAmplitude = 0.001f;

// The images of the bonus folder.
extern const char* const PlaqueImages[PlaqueCount];
extern const char* const CargoTagImages[TruckCount];
extern const char* const RoadMovieFiles[RoadMovieCount];
// The CB voice of each movie ("" for none; the cab's honk plays its own sound).
extern const char* const RoadMovieVoices[RoadMovieCount];

// The digit fonts (from '0'): the trucker log's 11 glyphs (the digits and ':'), the award's 10.
constexpr int LogFontGlyphs = 11;
constexpr int AwardFontGlyphs = 10;
extern const int LogFontWidths[LogFontGlyphs];
extern const int AwardFontWidths[AwardFontGlyphs];
// Text areas in pixels: left, top, width, height.
extern const float CargoTextRect[4];
extern const float LogTextRect[4];
extern const float AwardTextRect[4];

// The credit counter's sounds: loop lengths of the counter, small and large tiers.
constexpr double CounterLoopMs = 417.0;
constexpr double SmallLoopMs = 405.0;
constexpr double LargeLoopMs = 439.0;
constexpr int TriggerSoundCount = 5;
constexpr int CBWinSounds = 7;
constexpr int VoiceClips = 3;

} // namespace VideoSlotVerazorirTables
