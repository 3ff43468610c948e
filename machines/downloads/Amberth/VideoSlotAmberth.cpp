#include "machines/downloads/Amberth/VideoSlotAmberth.h"

const VideoSlotPlaceholder::Instance VideoSlotAmberth::Description = {
    GameId, "VideoSlotAmberth", "AMBERTH_SYMBOL_B_Bink",
    "../../Slots/Downloads/Downloads09/Dessimer/Gfx/Symbols/AMBERTH_SYMBOL_B.bik"};

VideoSlotAmberth::VideoSlotAmberth(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                   OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotPlaceholder(host, sceneManager, keyboard, mouse, Description) {
    BuildMachine();
}

VideoSlotAmberth::~VideoSlotAmberth() = default;
