#pragma once
// Bellaquin: a placeholder machine on the skeleton (VideoSlotPlaceholder) with the Dessimer art and the
// movie "BELLAQUIN_SYMBOL_B.bik" as symbol 1's animation. Its pay table is all zeros: it never pays.
#include "machines/downloads/Placeholder/VideoSlotPlaceholder.h"

class VideoSlotBellaquin : public VideoSlotPlaceholder {
public:
    static constexpr int32_t GameId = 242;
    static const Instance Description;

    VideoSlotBellaquin(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotBellaquin() override;
};
