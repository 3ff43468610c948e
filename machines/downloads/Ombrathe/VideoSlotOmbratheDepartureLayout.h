#pragma once
// The train game's departure: where its numbers appear and land, the distances that pace them and
// their images, sounds and movies. Pixels of the 1024 x 768 screen unless a name says otherwise.
#include <cstdint>

namespace VideoSlotOmbratheDepartureLayout {

// Each taken car's free spins first show above its train slot, then fly into the total line.
constexpr float CarValueX[3] = {176, 406, 637};
constexpr float CarValueY = 623;
constexpr float CarValueTargetX[3] = {244, 406, 568};
constexpr float TotalLineY = 314;
// The total of the three: two digits, or one digit between them.
constexpr float TotalTensX = 728, TotalUnitsX = 800, TotalSingleX = 766;
// The engine's multiplier and its X beside the engine's place, and where they land.
constexpr float MultiplierDigitX = 820, MultiplierXX = 946, MultiplierY = 623;
constexpr float MultiplierDigitTargetX = 475, MultiplierXTargetX = 573, MultiplierTargetY = 445;

// The train leaves one screen width to the right in eight seconds. A number shows once the engine is
// 690 px past it (the multiplier: past the engine's place) and the numbers fly one by one each time
// the engine has gone another 227 px.
constexpr float TrainRunPx = 1024;
constexpr uint32_t TrainRunMs = 8000;
constexpr float RevealLeadPx = 690;
constexpr float LaunchStridePx = 227;
constexpr int DepartureSteps = 4;

constexpr uint32_t ValueFadeInMs = 250;
constexpr uint32_t ValueFlightMs = 700;
constexpr uint32_t TotalFadeInMs = 500;
constexpr uint32_t TotalFrameFadeInMs = 500;
constexpr uint32_t PromptFadeOutMs = 250;
// The prompts pulse: in over 500 ms, held 750 ms, out over 500 ms, again and again.
constexpr uint32_t PromptPulseLegMs = 500, PromptPulseHoldMs = 750;
constexpr uint32_t BonusMusicFadeMs = 1000;

// The number sounds: five a kind, from the smallest to the largest value of the yard.
constexpr int SizeSounds = 5;

constexpr const char* BonusFontFolder = "Bonus/BonusFont/";
constexpr const char* BonusFontMovieFolder = "../../Slots/Downloads/Downloads10/Ombrathe/Gfx/Bonus/BonusFont/";
constexpr const char* EngineMovieFolder = "../../Slots/Downloads/Downloads10/Ombrathe/Gfx/Bonus/";

} // namespace VideoSlotOmbratheDepartureLayout
