#pragma once
// VideoSlotDunvarrow: the prize tables of the three bonus games (Marines, Army, Air Force). Prizes
// are multiples of the total bet (lines played x bet per line).
#include <cstdint>

namespace VideoSlotDunvarrowBonusTables {

// --- the Marines shooting gallery ------------------------------------------------------------------
constexpr int MarinesShells = 7;
constexpr int MarinesVehicles = 18;
constexpr int MarinesVehicleKinds = 8;
constexpr int MarinesHitChancePercent = 65;
// The k-th hit pays rung k (times the total bet); all seven hits pay 54.
constexpr int32_t MarinesLadder[MarinesShells] = {1, 2, 3, 5, 8, 15, 20};
// Rows of vehicles: 0..5 far, 6..12 middle, 13..17 near.
constexpr int MarinesMiddleRowFirst = 6;
constexpr int MarinesNearRowFirst = 13;
constexpr float MarinesRowScales[3] = {0.5f, 0.75f, 1.0f};
constexpr int32_t MarinesFlightMs[3] = {600, 300, 90};
// Marines layout entries: 0 ranger, 1 front meters, 2..8 shells, 9 and 10 the helicopters' ends,
// 11 + i vehicle i.
constexpr int MarinesLayoutShellFirst = 2;
constexpr int MarinesLayoutHelicopterRight = 9;
constexpr int MarinesLayoutHelicopterLeft = 10;
constexpr int MarinesLayoutVehicleFirst = 11;

// Marines images: screen entries 0 background, 3 front meters; target entries 2 x kind (intact),
// 2 x kind + 1 (wreck), then the screen's pieces.
constexpr int MarinesTexBackground = 0;
constexpr int MarinesTexFrontMeters = 3;
constexpr int MarinesTexRanger = 16;
constexpr int MarinesTexAwardScreen = 17;
constexpr int MarinesTexMissed = 18;
constexpr int MarinesTexShellCover = 19;
constexpr int MarinesTexBarrel = 22;
constexpr int MarinesTexShell = 23;
constexpr int MarinesTexIntro = 24;

inline int MarinesRow(int vehicle) {
    return vehicle < MarinesMiddleRowFirst ? 0 : vehicle < MarinesNearRowFirst ? 1 : 2;
}

// --- the Army sniper ---------------------------------------------------------------------------------
constexpr int ArmyShots = 4;
constexpr int ArmyTargets = 10;
constexpr int ArmyRings = 5;
constexpr int ArmyRingTableSize = 20;
// Ring 0 (the bull) to ring 4, in total bets.
constexpr int32_t ArmyRingPrizes[ArmyRings] = {10, 6, 4, 2, 1};
constexpr int32_t ArmyTargetMultipliers[ArmyTargets] = {1, 3, 2, 3, 1, 3, 2, 1, 2, 3};
// The ring each target is struck in comes from one of three tables (the entry at a draw mod 20).
constexpr int32_t ArmyRingTables[3][ArmyRingTableSize] = {
    {4, 4, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0},
    {4, 4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 0},
    {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 2, 1, 0},
};
// Table of each target: A, C, B, C, A, C, B, A, B, C.
constexpr int ArmyTargetTable[ArmyTargets] = {0, 2, 1, 2, 0, 2, 1, 0, 1, 2};
// The sniper's aiming frame (0..16) facing each target; frame 9 after he is in position.
constexpr int32_t ArmyAimFrames[ArmyTargets] = {0, 3, 5, 7, 8, 11, 13, 14, 15, 16};
constexpr int32_t ArmyReadyFrame = 9;
// Army texture entries.
constexpr int ArmyTexAwardScreen = 20;
constexpr int ArmyTexBackground = 21;
constexpr int ArmyTexBinocularLift = 22;
constexpr int ArmyTexCoverOverlay = 23;
constexpr int ArmyTexScope = 24;
constexpr int ArmyTexTargetViewFirst = 25;
constexpr int ArmyTexGunShell = 35;
constexpr int ArmyTexHole = 36;
constexpr int ArmyTexIntro = 37;
constexpr int ArmyTexRingFirst = 38;
constexpr int ArmyTexTargetShot = 43;
constexpr int ArmyTexReplay = 44;
constexpr int ArmyTexHighlightFirst = 45;
constexpr int ArmyTexMultiplierTagFirst = 16; // + multiplier
// Army layout entries.
constexpr int ArmyLayoutShellFirst = 0;
constexpr int ArmyLayoutHoleFirst = 5; // + variant + 4 x ring
constexpr int ArmyLayoutRingFirst = 25;
constexpr int ArmyLayoutHighlightFirst = 30;

// --- the Air Force cockpit ------------------------------------------------------------------------------
constexpr int AirForceJets = 5;
constexpr int AirForceMissiles = 5;
constexpr int AirForcePrizeRowSize = 10;
// Jet kinds.
constexpr int32_t JetKindPrize = 0;
constexpr int32_t JetKindDoubled = 1;
constexpr int32_t JetKindAdvance = 2;
// Prize rows, in total bets: the first wave, and every later wave.
constexpr int32_t AirForcePrizeRows[2][AirForcePrizeRowSize] = {
    {2, 2, 2, 2, 3, 3, 3, 3, 4, 5},
    {4, 4, 5, 5, 6, 6, 7, 8, 10, 15},
};
// Kinds of jets 0..4 before the shuffle: the first wave holds two Advance jets and one doubled,
// later waves three doubled and no Advance.
constexpr int32_t AirForceWaveKinds[2][AirForceJets] = {
    {0, 0, 2, 1, 2},
    {0, 0, 1, 1, 1},
};
constexpr int AirForceShuffleSwaps = 500;
constexpr float AirForceJetSpeed = 0.8f;
constexpr float AirForceJetScales[AirForceJets] = {0.6f, 0.75f, 0.75f, 1.0f, 1.0f};
constexpr float AirForceLockX = 0.5f;
constexpr float AirForceLockY = 0.31640625f;
constexpr int AirForceLockOnSteps = 7;
// Air Force layout entries: 0 flight stick, 1..5 missiles, 6 + k home of jet k.
constexpr int AirForceLayoutMissileFirst = 1;
constexpr int AirForceLayoutJetFirst = 6;
// Air Force texture entries.
constexpr int AirForceTexAdvance = 0;
constexpr int AirForceTexAdvanceGrey = 1;
constexpr int AirForceTexAwardScreen = 2;
constexpr int AirForceTexCockpit = 3;
constexpr int AirForceTexDashMissile = 5;
constexpr int AirForceTexDetectorBox = 6;
constexpr int AirForceTexFlightMeter = 7;
constexpr int AirForceTexFlightStick = 8;
constexpr int AirForceTexLockCircle = 9;
constexpr int AirForceTexJetBack = 10;
constexpr int AirForceStatusIntro = 0;
constexpr int AirForceStatusAcquiring = 1;
constexpr int AirForceStatusLost = 2;
constexpr int AirForceStatusLocked = 3;

inline int AirForceRow(int level) {
    return level <= 1 ? 0 : 1;
}

// --- image and movie files ------------------------------------------------------------------------------------
// Under the bonus image folder.
constexpr int MarinesScreenImageCount = 4;
constexpr int MarinesTargetImageCount = 25;
constexpr int AirForceScreenImageCount = 12;
constexpr int AirForceStatusImageCount = 4;
constexpr int ArmyImageCount = 55;
extern const char* const MarinesScreenImages[MarinesScreenImageCount];
extern const char* const MarinesTargetImages[MarinesTargetImageCount];
extern const char* const AirForceScreenImages[AirForceScreenImageCount];
extern const char* const AirForceStatusImages[AirForceStatusImageCount];
// Army entry i under "ArmyBonus/" (the sniper's frames, the multiplier tags, the close-ups ...).
const char* ArmyImageFixedName(int entry); // null for the computed entries
// Under the movie folder: the Marines' vehicles' blasts (jeep, launcher, mortar, tank; left then right).
extern const char* const MarinesBlastMovies[MarinesVehicleKinds];
extern const char* const MarinesBlastMovieIds[MarinesVehicleKinds];

// --- places, in pixels of the 1024 x 768 basis (stored normalised by the machine) ------------------------
constexpr int MarinesLayoutCount = 29;
constexpr float MarinesLayoutPixels[MarinesLayoutCount][2] = {
    {20, 338.5f},  {512, 722.5f}, {62, 792.5f},  {97, 792.5f}, {132, 792.5f}, {167, 792.5f},
    {202, 792.5f}, {237, 792.5f}, {272, 792.5f}, {-50, 8},     {1074, 8},     {82, 66},
    {236, 70},     {405, 87},     {598, 56},     {750, 60},    {834, 53},     {698, 110},
    {968, 111},    {558, 118},    {288, 133},    {134, 134},   {860, 157},    {434, 158},
    {120, 234},    {322, 240},    {551, 228},    {739, 209},   {955, 224}};
constexpr float MarinesWinTextRectPixels[4] = {377, 716.5f, 270, 42};
// A vehicle's prize text, about the vehicle's centre (normalised).
constexpr float MarinesAwardTextRect[4] = {-0.161133f, -0.03125f, 0.322266f, 0.0625f};
constexpr int AirForceLayoutCount = 11;
constexpr float AirForceLayoutPixels[AirForceLayoutCount][2] = {
    {512, 750}, {465, 558.5f}, {490, 558.5f}, {515, 558.5f}, {540, 558.5f}, {565, 558.5f},
    {512, 88},  {285, 220},    {739, 220},    {204, 405},    {820, 405}};
constexpr float AirForceTextRectPixels[3][4] = {{570.5f, 716, 230, 38}, {711.5f, 716, 230, 38}, {342, 362.5f, 340, 55}};
// A jet's prize text, about the jet's centre (normalised).
constexpr float AirForceJetAwardTextRect[4] = {-0.200195f, -0.0807292f, 0.400391f, 0.161458f};
constexpr float ArmyPositionAPixels[2] = {512, 618};
constexpr float ArmyPositionBPixels[2] = {513.5f, 685};
constexpr int ArmyLayoutCount = 40;
constexpr float ArmyLayoutPixels[ArmyLayoutCount][2] = {
    {108.5f, 702.5f}, {132.5f, 702.5f}, {156.5f, 702.5f}, {180.5f, 702.5f}, {204.5f, 702.5f}, {512, 346},
    {502, 335},       {501, 372},       {531, 363},       {476, 380},       {476, 312},       {552, 316},
    {542, 382},       {558, 425},       {583, 295},       {426, 295},       {436, 394},       {436, 466},
    {383, 283},       {595, 248},       {570, 462},       {339, 465},       {356, 207},       {620, 235},
    {644, 420},       {24, 710},        {84.5f, 710},     {147, 709.5f},    {207.5f, 710},    {268, 710},
    {119, 316},       {188, 192},       {292, 224},       {328, 115},       {460, 240},       {564, 192},
    {675, 228},       {714, 317},       {828, 215},       {947, 195}};
constexpr int ArmyRectCount = 12;
constexpr float ArmyRectPixels[ArmyRectCount][4] = {
    {86.5f, 283.5f, 64, 64}, {180, 184, 16, 16}, {276, 208, 32, 32},     {320, 107, 16, 16},
    {428, 208, 64, 64},      {556, 184, 16, 16}, {659, 212, 32, 32},     {682, 284.5f, 64, 64},
    {812, 199, 32, 32},      {939, 187, 16, 16}, {887, 718.5f, 180, 27}, {895, 718.5f, 180, 27}};
constexpr int ArmyInfoRect = 10;
// The ring prizes' texts under the close-up: centred at these x (pixels) and y = 732.
constexpr float ArmyRingTextCentresX[ArmyRings] = {40, 100, 160, 220, 280};
constexpr float ArmyRingTextCentreY = 732;

} // namespace VideoSlotDunvarrowBonusTables
