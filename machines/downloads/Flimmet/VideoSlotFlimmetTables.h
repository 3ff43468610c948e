#pragma once
// The tables of the Flimmet machine: symbols, pays, the two strip sets (Real World and Dream
// World), the developer's forced stops, the stops of the guaranteed-bonus spin, and the drum
// circle's prizes, instruments and rhythm patterns.
#include <cstdint>

namespace VideoSlotFlimmetTables {

constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 11;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;

enum Symbol : int32_t {
    SymbolAce = 0,
    SymbolBass = 1,
    SymbolBongos = 2, // the only symbol that pays for two of a kind
    SymbolFlower = 3, // no animation, no win sound
    SymbolHiDrum = 4,
    SymbolKing = 5,
    SymbolLogo = 6,
    SymbolQueen = 7,
    SymbolScatter = 8,
    SymbolBonus = 9, // three or more on a played line from reel 1 start the drum circle
    SymbolWild = 10, // also the jackpot symbol
};

// The art name of each symbol (the still image under "Gfx/Symbols/" and its animation folder).
extern const char* const SymbolArt[SymbolCount];
// The animation's frame count of each symbol (0: none), frames numbered from 2.
extern const int32_t SymbolAnimationFrames[SymbolCount];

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

// The guaranteed-bonus spin: [bonus line][run length - 3][reel], the row-1 stop that shows the bonus
// symbol on the line for the run's length, the same in both worlds. The four bonus lines are lines
// 1, 4, 12 and 16 (0-based 0, 3, 11, 15); a line is possible once that many lines are played.
constexpr int BonusLineCount = 4;
constexpr int BonusLengthCount = 3;
extern const int32_t BonusLines[BonusLineCount];
extern const int32_t GuaranteedBonusStops[BonusLineCount][BonusLengthCount][ReelCount];

// --- the drum circle -------------------------------------------------------------------------------
constexpr int BonusRounds = 5;
constexpr int ItemsPerRound = 4;
constexpr int InstrumentCount = 6;
constexpr int PatternCount = 4;
constexpr int SampleCopies = 6;
constexpr int BarMs = 4000;

enum Instrument : int32_t {
    InstrumentBassDrum = 0,
    InstrumentTenorDrum = 1,
    InstrumentCongaHigh = 2,
    InstrumentCongaLow = 3,
    InstrumentWoodBlock = 4,
    InstrumentMaraca = 5,
};

// Round-0 and credit prizes by the bonus run (3, 4, 5) and rank: ((draw & 1) + value) x bet per line.
extern const int32_t CreditBase[BonusLengthCount][ItemsPerRound];
// The multiplier items by rank.
extern const int32_t Multipliers[ItemsPerRound];
// The tiki's prize by the bonus run: (draw % 201 + value) x bet per line.
extern const int32_t TikiBase[BonusLengthCount];
// The band level a round's reveal reaches (the highest instrument that sounds).
extern const int32_t RoundBandLevel[BonusRounds];
// The instrument's file word and its last animation frame.
extern const char* const InstrumentSounds[InstrumentCount];
extern const int32_t InstrumentLastFrame[InstrumentCount];

// The beats of each pattern and instrument, in ms from the start of the four-second bar; each
// list ends at the first -1.
constexpr int MaxBeats = 17;
extern const int32_t Patterns[PatternCount][InstrumentCount][MaxBeats];

} // namespace VideoSlotFlimmetTables

namespace VideoSlotFlimmetTables {

// --- the drum circle's screen (pixels of the 1024 x 768 basis) ------------------------------------
// Each item's hit rectangle (x, y, width, height) by round and item.
extern const float ItemHitRects[BonusRounds][ItemsPerRound][4];
// The tiki's eyes A (left) and B (right): hit rectangles and points.
extern const float EyeHitRects[2][4];
extern const float EyePoints[2][2];
// Each item's mouse-over highlight point, picked highlight point and value centre.
extern const float ItemMouseOverPoints[BonusRounds][ItemsPerRound][2];
extern const float ItemPickedPoints[BonusRounds][ItemsPerRound][2];
extern const float ItemTextCentres[BonusRounds][ItemsPerRound][2];
// Each round's selection frame and its "select one" sign.
extern const float RoundFramePoints[BonusRounds][2];
extern const float RoundSignPoints[BonusRounds][2];
// Where each instrument stands (both congas share a place) and the wood-block stick.
extern const float InstrumentPoints[InstrumentCount][2];
extern const float StickPoint[2];
// The fixed signs: "select an eye", the guaranteed bonus, the eye's credits, the congratulations
// frame and the end screen's two lines (credits plus bonus, credits).
extern const float SelectEyePoint[2];
extern const float GuaranteedBonusPoint[2];
extern const float EyeCreditsPoint[2];
extern const float CongratsPoint[2];
extern const float CreditsPlusBonusPoint[2];
extern const float CreditsPoint[2];

} // namespace VideoSlotFlimmetTables
