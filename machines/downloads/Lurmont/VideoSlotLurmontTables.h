#pragma once
// The tables of the Lurmont machine: symbols, the pay table and the any-helmet pays, the two strip
// sets (Real World and Dream World), the developer's forced stops, the scroll values, and the
// chariot race's prizes, multipliers and screen places.
#include <cstdint>

namespace VideoSlotLurmontTables {

constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 11;
constexpr int WorldCount = 2;
constexpr int LineCount = 15;

enum Symbol : int32_t {
    SymbolHelmetRed = 0, // also the jackpot symbol
    SymbolHelmetBlue = 1,
    SymbolHelmetGold = 2,
    SymbolHelmetGreen = 3,
    SymbolTrumpet = 4,
    SymbolParth = 5, // starts its win animation with a run-up, no win sound
    SymbolArch = 6,  // starts its win animation with a run-up
    SymbolSwords = 7,
    SymbolChariot = 8,
    SymbolScatter = 9, // three or more anywhere open the scroll pick
    SymbolBonus = 10,  // on three adjacent reels starts the chariot race
};

// The symbol's art name: its image under "Gfx/Symbols/" and its "<name>_loop.bik" animation.
extern const char* const SymbolNames[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind from reel 1.
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];
// A run of helmets of any colour from reel 1: credits per credit bet on the line by its length.
extern const int32_t AnyHelmetPays[5];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// The developer outcomes (key k gives outcome k + 1): [outcome - ForcedOutcomeFirst][reel], the
// strip index shown in row 1.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 4;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];

// --- the scroll pick ----------------------------------------------------------------------------------
// The scroll values (times the total bet) for three, four and five scatters; the first entry of
// the set is the one that may become the 2X scroll.
extern const int32_t ScrollValueSets[3][ReelCount];
constexpr int ScrollShuffleRounds = 100;
constexpr uint32_t ScrollBlinkMs = 650;
constexpr uint32_t ScrollRevealMs = 1000;
constexpr uint32_t ScrollResultMs = 1500;

// --- the chariot race -----------------------------------------------------------------------------------
constexpr int RacerCount = 5;
constexpr int MultiplierSlots = 3;
constexpr int MultiplierShuffleRounds = 75;
// The third multiplier slot's value, drawn from these four.
extern const int32_t RaceMultiplierChoices[4];
// Place p's prize is ((draw & 3) + base[p]) times the total bet.
extern const int32_t PlacePrizeBase[RacerCount];
constexpr uint32_t RaceStartDelayMs = 1000;
constexpr uint32_t RaceDurationBaseMs = 14000;
constexpr uint32_t FinishPhaseLeadMs = 2250;
constexpr uint32_t PhotoFinishMs = 1000;
constexpr uint32_t PopupTweenMs = 750;
constexpr uint32_t PopupHoldMs = 1000;
constexpr float FinishLineStartX = 1.0625f;
constexpr float FinishLineEndX = -0.0625f;
constexpr float FinishLineSpeed = 0.5f;      // screen widths a second
constexpr float LeaderReach = 0.3076171875f; // 315 / 1024: the chariot's nose ahead of its centre
constexpr float DriftMax = 0.15f;
constexpr float DriftMin = -0.25f;

// The racers' colours as their file names spell them (0 blue, 1 gold, 2 green, 3 purple, 4 red).
extern const char* const RacerColours[RacerCount];
extern const char* const RacerColourNames[RacerCount];

// Places of the race screen in pixels of the 1024 x 768 basis: rectangles x, y, width, height;
// points are centres.
extern const float ChariotPickRects[RacerCount][4];
extern const float ChariotHighlightPoints[RacerCount][2];
extern const float RacerStartPoints[RacerCount][2];
extern const float MultiplierSlotRects[MultiplierSlots][4];
extern const float MultiplierHighlightPoints[MultiplierSlots][2];

// The bonus fonts' glyph widths: the Dalek fonts "0".."9" and ":", the place font "0".."4".
extern const int GlyphWidthsDalek[11];
extern const int GlyphWidthsPlace[5];

} // namespace VideoSlotLurmontTables
