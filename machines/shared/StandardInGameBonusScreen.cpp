/*
 * Draws one frame of a video machine's in-game bonus by calling the machine's layer methods in a
 * fixed order. No call is conditional, so a layer that should not show must draw nothing by
 * itself.
 */
#include "machines/shared/StandardInGameBonusScreen.h"

#include "slots/video/VideoSlotMachine.h"

void DrawStandardInGameBonusScreen(VideoSlotMachine& machine) {
    machine.DrawReelPlate();
    machine.DrawCaseBackground();
    machine.DrawExtraAnimations();
    machine.DrawCaseButtons();
    machine.DrawUnderReelsHook();
    machine.DrawReelSymbols();
    machine.DrawSavedReels();
    machine.DrawReelOverlay();
    machine.DrawPaylines();
    machine.DrawAfterPaylinesHook();
    machine.DrawMeters();
    machine.DrawStatusTexts();
    machine.DrawOverlayImages();
    machine.DrawInsertMoneyPanel();
    machine.DrawPlayerFrames();
    machine.DrawForeground();
    machine.DrawJackpotVideo();
    machine.DrawHandPay();
}
