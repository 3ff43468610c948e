/*
 * Makes a placeholder machine from a static description, which the constructor passes to the
 * shared base class before it calls BuildMachine.
 */
#include "machines/downloads/Ruddlemere/VideoSlotRuddlemere.h"

// The fields are filled by position, so their order must follow Instance.
const VideoSlotPlaceholder::Instance VideoSlotRuddlemere::Description = {
    GameId, "VideoSlotRuddlemere", "RUDDLEMERE_SYMBOL_B_Bink",
    "../../Slots/Downloads/Downloads09/Dessimer/Gfx/Symbols/RUDDLEMERE_SYMBOL_B.bik"};

VideoSlotRuddlemere::VideoSlotRuddlemere(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                         OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotPlaceholder(host, sceneManager, keyboard, mouse, Description) {
    BuildMachine();
}

VideoSlotRuddlemere::~VideoSlotRuddlemere() = default;
