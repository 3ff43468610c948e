/*
 * Sets up a placeholder machine: the constructor hands Description, with its game id, names and
 * movie path, to VideoSlotPlaceholder, then calls BuildMachine once that base has been
 * constructed.
 */
#include "machines/downloads/Hornvale/VideoSlotHornvale.h"

const VideoSlotPlaceholder::Instance VideoSlotHornvale::Description = {
    GameId, "VideoSlotHornvale", "HORNVALE_SYMBOL_B_Bink",
    "../../Slots/Downloads/Downloads09/Dessimer/Gfx/Symbols/HORNVALE_SYMBOL_B.bik"};

VideoSlotHornvale::VideoSlotHornvale(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotPlaceholder(host, sceneManager, keyboard, mouse, Description) {
    BuildMachine();
}

VideoSlotHornvale::~VideoSlotHornvale() = default;
