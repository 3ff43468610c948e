#pragma once
// The DrawInGameBonusScreen that several video machines share (DrawStandardInGameBonusScreen): the
// reel screen's layers without the award effects, the machine's own in-game bonus graphics coming
// in through its DrawReelOverlay and DrawForeground.
class VideoSlotMachine;

// DrawReelPlate, DrawCaseBackground, DrawExtraAnimations, DrawCaseButtons, DrawUnderReelsHook,
// DrawReelSymbols, DrawSavedReels, DrawReelOverlay, DrawPaylines, DrawAfterPaylinesHook,
// DrawMeters, DrawStatusTexts, DrawOverlayImages, DrawInsertMoneyPanel, DrawPlayerFrames,
// DrawForeground, DrawJackpotVideo, DrawHandPay, in this order.
void DrawStandardInGameBonusScreen(VideoSlotMachine& machine);
