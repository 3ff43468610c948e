#pragma once
// Hulbrook: a placeholder machine on the skeleton (VideoSlotPlaceholder) with the Dessimer art and the
// movie "HULBROOK_SYMBOL_B.bik" as symbol 1's animation. Its pay table is all zeros: it never pays.
#include "machines/downloads/Placeholder/VideoSlotPlaceholder.h"

class VideoSlotHulbrook : public VideoSlotPlaceholder {
public:
    static constexpr int32_t GameId = 241;
    static const Instance Description;

    VideoSlotHulbrook(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotHulbrook() override;
};
