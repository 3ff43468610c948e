/*
 * Sets up the Wallomir machine on the shared placeholder base: the static description gives the
 * game id, the names and the symbol movie, the constructor hands it over and BuildMachine does the
 * rest.
 */
#include "machines/downloads/Wallomir/VideoSlotWallomir.h"

const VideoSlotPlaceholder::Instance VideoSlotWallomir::Description = {
    GameId, "VideoSlotWallomir", "WALLOMIR_SYMBOL_B_Bink",
    "../../Slots/Downloads/Downloads09/Dessimer/Gfx/Symbols/WALLOMIR_SYMBOL_B.bik"};

VideoSlotWallomir::VideoSlotWallomir(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotPlaceholder(host, sceneManager, keyboard, mouse, Description) {
    BuildMachine();
}

VideoSlotWallomir::~VideoSlotWallomir() = default;
