/*
 * Supplies a placeholder machine's identity and symbol movie in Description, which the constructor
 * passes to VideoSlotPlaceholder before BuildMachine runs; the behaviour comes from that base, not
 * from here.
 */
#include "machines/downloads/Hulbrook/VideoSlotHulbrook.h"

const VideoSlotPlaceholder::Instance VideoSlotHulbrook::Description = {
    GameId, "VideoSlotHulbrook", "HULBROOK_SYMBOL_B_Bink",
    "../../Slots/Downloads/Downloads09/Dessimer/Gfx/Symbols/HULBROOK_SYMBOL_B.bik"};

VideoSlotHulbrook::VideoSlotHulbrook(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotPlaceholder(host, sceneManager, keyboard, mouse, Description) {
    BuildMachine();
}

VideoSlotHulbrook::~VideoSlotHulbrook() = default;
