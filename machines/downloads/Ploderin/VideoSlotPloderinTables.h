#pragma once
// The tables of the Ploderin machine: symbols, pays, the two strip sets, the developer outcomes, and
// the garage sale's items, appraisal multipliers, dialogue and layout.
#include <cstdint>

namespace VideoSlotPloderinTables {

constexpr int32_t GameId = 114;
constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 11;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;
constexpr int StatsRecordSize = 112;

enum Symbol : int32_t {
    SymbolBook = 0,
    SymbolCat = 1,
    SymbolFan = 2,
    SymbolHat = 3,
    SymbolPhone = 4,
    SymbolScooter = 5,
    SymbolTrophy = 6,
    SymbolWatch = 7,
    SymbolScatter = 8,
    SymbolBonus = 9,
    SymbolWild = 10,
};

// The symbols' names: images "BaseGame/Symbols/" + name + ".png", frames "BaseGame/Symbols/" + name
// + "Anim/" + name + "." + two digits + ".png".
extern const char* const SymbolNames[SymbolCount];
// Each symbol's frame animation: first frame number, frame count, frames per second, ping-pong,
// end hold (ms).
struct SymbolAnimation {
    int32_t firstFrame;
    int32_t frames;
    float fps;
    bool pingPong;
    int32_t endHoldMs;
};
extern const SymbolAnimation SymbolAnimations[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the scatter's row: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No symbol has an achievement of its own.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// Developer outcomes 2, 3 and 4: the stop of each reel as the strip index of the cell above the
// window, so that rows 1..3 show the next three (-1: any).
constexpr int ForcedOutcomeFirst = 2;
extern const int32_t ForcedStops[3][ReelCount];

// --- the garage sale ----------------------------------------------------------------------------------------

constexpr int ItemCount = 19;
constexpr int ListLength = 7;

struct Item {
    const char* displayName; // in the dealer's lines
    const char* assetName;   // in the file names
    int32_t lowestPrice;     // times the bet per line
    int32_t highestPrice;
};
extern const Item Items[ItemCount];

// The items' centres and hit rectangles (pixels of the 1024 x 768 screen).
struct Rect {
    float x, y, w, h;
};
extern const float ItemCentres[ItemCount][2];
extern const Rect ItemRects[ItemCount];
constexpr Rect LeaveArea = {586.0f, 632.0f, 110.0f, 123.0f};

// Budgets by the bonus run's length (3, 4, 5): times the bet per line.
constexpr int32_t BudgetThree = 280;
constexpr int32_t BudgetFour = 450;
constexpr int32_t BudgetFive = 650;

// The dealer's multipliers in hundredths of the price, with their weights out of 52.
constexpr int MultiplierCount = 23;
constexpr uint32_t MultiplierWeightTotal = 52;
extern const int32_t MultiplierHundredths[MultiplierCount];
extern const uint32_t MultiplierWeights[MultiplierCount];
// The tier (0..5) of a multiplier in hundredths: below 0.5, 0.9, 1.25, 2 and 6 the tiers 0..4, 5
// from 6 on (a multiplier on a bound takes the higher tier).
int32_t TierOf(int32_t hundredths);
// The offer for a price at a multiplier in hundredths, truncated: worked in whole numbers, so 90 at
// 0.7 is 63.
int64_t OfferFor(int64_t price, int32_t hundredths);
// The pawn shop's count step for an amount still to count: 50 from 500, 10 from 50, 5 from 20, else 1.
int32_t CountStepFor(int64_t amount);

constexpr int TierCount = 6;
constexpr int PromptCount = 7;
constexpr int RatingCount = 4;
// Windows-1252 texts (tier 0 holds the right single quotation mark, byte 0x92).
extern const char* const Greeting;
extern const char* const Prompts[PromptCount];
extern const char* const Ratings[RatingCount];
// The dealer's line of a tier: parts[0] + name + parts[1] + price + parts[2] + offer + parts[3].
extern const char* const TierLines[TierCount][4];

// Pixel layout of the bonus screen.
constexpr float DoorHidden[2] = {512.0f, -120.0f};
constexpr float DoorClosed[2] = {512.0f, 255.0f};
constexpr float ItemMeterStart[2] = {96.0f, -171.5f};
constexpr float ItemMeterEnd[2] = {96.0f, 174.5f};
constexpr float TagMeterStart[2] = {-350.5f, 693.0f};
constexpr float TagMeterEnd[2] = {356.5f, 693.0f};

} // namespace VideoSlotPloderinTables
