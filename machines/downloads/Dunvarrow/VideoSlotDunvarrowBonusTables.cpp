// VideoSlotDunvarrow: the file names of the three bonus games' images and movies.
#include "machines/downloads/Dunvarrow/VideoSlotDunvarrowBonusTables.h"

namespace VideoSlotDunvarrowBonusTables {

// The position in each of these tables is the index that the Tex constants in the header stand
// for, so a name may not move without its constant. Here entry 0 is the background and entry 3 the
// front meters. The declared size rejects surplus names at compile time, but a missing one would
// leave a null pointer at the end.
const char* const MarinesScreenImages[MarinesScreenImageCount] = {
    "MarinesBonus/MarineBonusBKG.jpg", "MarinesBonus/BottomHoldMarker.png", "MarinesBonus/BottomShootMarker.png",
    "MarinesBonus/FrontMeters.png"};

// The first sixteen entries are pairs, intact then wreck, in the vehicle kind order that
// MarinesBlastMovies also follows. Kind 5, the mortar facing right, has its intact image at 10 and
// its wreck at 11. The screen's single pieces start at 16, where MarinesTexRanger points.
const char* const MarinesTargetImages[MarinesTargetImageCount] = {"MarinesBonus/JeepL.png",
                                                                  "MarinesBonus/JeepWreckL.png",
                                                                  "MarinesBonus/JeepR.png",
                                                                  "MarinesBonus/JeepWreckR.png",
                                                                  "MarinesBonus/LauncherL.png",
                                                                  "MarinesBonus/LauncherWreckL.png",
                                                                  "MarinesBonus/LauncherR.png",
                                                                  "MarinesBonus/LauncherWreckR.png",
                                                                  "MarinesBonus/MortarL.png",
                                                                  "MarinesBonus/MortarWreckL.png",
                                                                  "MarinesBonus/MortarR.png",
                                                                  "MarinesBonus/MortarWreckR.png",
                                                                  "MarinesBonus/TankL.png",
                                                                  "MarinesBonus/TankWreckL.png",
                                                                  "MarinesBonus/TankR.png",
                                                                  "MarinesBonus/TankWreckR.png",
                                                                  "MarinesBonus/LeftSideRanger.png",
                                                                  "MarinesBonus/MarineAwardScreen.png",
                                                                  "MarinesBonus/MissedTarget.png",
                                                                  "MarinesBonus/ShellCover.png",
                                                                  "MarinesBonus/SideHoldMarker.png",
                                                                  "MarinesBonus/SideShootMarker.png",
                                                                  "MarinesBonus/TankBarrel.png",
                                                                  "MarinesBonus/TankShell.png",
                                                                  "MarinesBonus/MarinesIntroScreen.png"};

// Entries count from left to right, then down: the cockpit overlay is 3 and the dash missile 5.
const char* const AirForceScreenImages[AirForceScreenImageCount] = {
    "AirForceBonus/Advance.png",          "AirForceBonus/AdvanceGrey.png",  "AirForceBonus/AirForceAwardScreen.png",
    "AirForceBonus/CockpitOverlay.png",   "AirForceBonus/CrossHairCTR.png", "AirForceBonus/DashMissile.png",
    "AirForceBonus/DetectorBox.png",      "AirForceBonus/FlightMeter.png",  "AirForceBonus/FlightStick.png",
    "AirForceBonus/HitDestroyCircle.png", "AirForceBonus/JetBack.png",      "AirForceBonus/JetTop.png"};

// A separate table with its own numbering from 0, matching the AirForceStatus constants: intro,
// acquiring, lost, locked.
const char* const AirForceStatusImages[AirForceStatusImageCount] = {
    "AirForceBonus/AirForceIntroScreen.png", "AirForceBonus/AcquiringTarget.png", "AirForceBonus/TargetLost.png",
    "AirForceBonus/TargetLocked.png"};

// Names only the Army images that stand alone. Null comes back for the numbered series, which are
// 0 to 19 (aiming frames and multiplier tags), 25 to 34 (close-ups) and 45 to 54 (highlights), and
// also for an entry out of range, so the caller must test for it. Unlike the other tables, these
// names lack their folder. The results are string literals and must not be freed.
const char* ArmyImageFixedName(int entry) {
    static const char* const Rings[5] = {"RedHit.png", "WhiteHit.png", "BlueHit.png", "YellowHit.png", "OrangeHit.png"};
    switch (entry) {
    case 20:
        return "ArmyAwardScreen.png";
    case 21:
        return "ArmyBonusBKG.jpg";
    case 22:
        return "BinocularLift.png";
    case 23:
        return "SniperCoverOverlay.png";
    case 24:
        return "SniperScope.png";
    case 35:
        return "GunShell.png";
    case 36:
        return "BlkDot.png";
    case 37:
        return "ArmyIntroScreen.png";
    case 43:
        return "TargetXOut.png";
    case 44:
        return "ReplayText.png";
    default:
        break;
    }
    // The ring images follow ring order from ArmyTexRingFirst, so entry 41 is ring 3,
    // YellowHit.png.
    if (entry >= 38 && entry <= 42) return Rings[entry - 38];
    return nullptr;
}

// Indexed by vehicle kind, left before right for each vehicle, so kind 2 is the launcher facing
// left.
const char* const MarinesBlastMovies[MarinesVehicleKinds] = {
    "JeepLeftBlast.bik",   "JeepRightBlast.bik",   "LauncherLeftBlast.bik", "LauncherRightBlast.bik",
    "MortarLeftBlast.bik", "MortarRightBlast.bik", "TankLeftBlast.bik",     "TankRightBlast.bik"};

// Runs parallel to MarinesBlastMovies: entry k of both belongs to the same kind, so the two must
// be reordered together.
const char* const MarinesBlastMovieIds[MarinesVehicleKinds] = {
    "DUNVARROW_Marines_JEEP_L_Bink",     "DUNVARROW_Marines_JEEP_R_Bink",   "DUNVARROW_Marines_LAUNCHER_L_Bink",
    "DUNVARROW_Marines_LAUNCHER_R_Bink", "DUNVARROW_Marines_MORTAR_L_Bink", "DUNVARROW_Marines_MORTAR_R_Bink",
    "DUNVARROW_Marines_TANK_L_Bink",     "DUNVARROW_Marines_TANK_R_Bink"};

} // namespace VideoSlotDunvarrowBonusTables
