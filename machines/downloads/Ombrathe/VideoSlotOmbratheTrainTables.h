#pragma once
// The train reels of VideoSlotOmbrathe: the geometry of the three trains (one a visible row) in
// fractions of the 1024 x 768 screen, their speed and timings, and the images the running cars show.
#include "machines/downloads/Ombrathe/VideoSlotOmbratheTables.h"

#include <cstdint>

namespace VideoSlotOmbratheTrainTables {

constexpr int TrainCount = VideoSlotOmbratheTables::VisibleRows;
// The middle train (row index 1) runs to the right, the other two to the left.
constexpr int MiddleTrain = 1;
// A new train keeps the last cars of the old one, so the cars that stood under the columns run in.
constexpr int KeptCars = 9;
// The first car standing under a column when a train is at position 0.
constexpr int FirstColumnCar = 2;

// One car's width (the car pitch) and the screen width in the same units.
constexpr float CarPitch = 150.0f / 1024.0f;
// Column centre of reel c: FirstColumnX + c x CarPitch.
constexpr float FirstColumnX = 212.0f / 1024.0f;
constexpr float LastColumnX = 812.0f / 1024.0f;
// Car k of a left-running train at position p stands at k x CarPitch - p - LeftTrainOffset; car k of
// the middle train at p + RightTrainOffset - k x CarPitch.
constexpr float LeftTrainOffset = 88.0f / 1024.0f;
constexpr float RightTrainOffset = 1112.0f / 1024.0f;

// Every car is cut to this rectangle (x, y, width, height).
constexpr float ClipX = 0.0f;
constexpr float ClipY = 26.0f / 768.0f;
constexpr float ClipWidth = 1.0f;
constexpr float ClipHeight = 442.0f / 768.0f;

// Screen widths a second, the same at every moment of a spin.
constexpr float TrainSpeed = 1.5f;
// A spin adds 9 + (a draw modulo 6) cars to the distance each train runs, added up from the top
// train down, so the trains arrive from the top down.
constexpr uint32_t AddedCarsBase = 9;
constexpr uint32_t AddedCarsSpread = 6;
// A train that arrived shows its other motion frame this long (ms, the frame after it counts) before
// it stands.
constexpr uint32_t BrakingMs = 83;

// The picked scatter on the pick's screen: its scale and how far it is raised.
constexpr float PickedScatterScale = 1.1f;
constexpr float PickedScatterRaise = 8.0f / 768.0f;

// The two motion images of every symbol, [symbol x 2 + frame], under the symbol folder.
constexpr int MotionImageCount = VideoSlotOmbratheTables::SymbolCount * 2;
constexpr const char* MotionImages[MotionImageCount] = {
    "BonusBOMotion1.png",    "BonusBOMotion2.png", "BonusNUMotion1.png", "BonusNUMotion2.png", "BonusSMotion1.png",
    "BonusSMotion2.png",     "CoachMotion1.png",   "CoachMotion2.png",   "CoalMotion1.png",    "CoalMotion2.png",
    "CowsMotion1.png",       "CowsMotion2.png",    "Engine1Motion1.png", "Engine1Motion2.png", "FirstClassMotion1.png",
    "FirstClassMotion2.png", "MilkMotion1.png",    "MilkMotion2.png",    "OilMotion1.png",     "OilMotion2.png",
    "PineMotion1.png",       "PineMotion2.png",    "ScatterMotion1.png", "ScatterMotion2.png", "WildMotion1.png",
    "WildMotion2.png",
};
// The engine of the middle train faces the other way: its still image, motion images and movie.
constexpr const char* MiddleEngineImage = "Engine2.png";
constexpr const char* MiddleEngineMotionImages[2] = {"Engine2Motion1.png", "Engine2Motion2.png"};
constexpr const char* MiddleEngineMovie = "Engine2.bik";
constexpr const char* MiddleEngineMovieTexture = "Symbol_2ENGINEBink";

} // namespace VideoSlotOmbratheTrainTables
