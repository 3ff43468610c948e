/*
 * Hands the placeholder base one constant description, its id, names and symbol movie path; the
 * class adds no behaviour of its own.
 */
#include "machines/downloads/Bellaquin/VideoSlotBellaquin.h"

const VideoSlotPlaceholder::Instance VideoSlotBellaquin::Description = {
    GameId, "VideoSlotBellaquin", "BELLAQUIN_SYMBOL_B_Bink",
    "../../Slots/Downloads/Downloads09/Dessimer/Gfx/Symbols/BELLAQUIN_SYMBOL_B.bik"};

VideoSlotBellaquin::VideoSlotBellaquin(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                       OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotPlaceholder(host, sceneManager, keyboard, mouse, Description) {
    // Runs last because the base must first be constructed with Description.
    BuildMachine();
}

VideoSlotBellaquin::~VideoSlotBellaquin() = default;
