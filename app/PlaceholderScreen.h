#pragma once
// The screen shown for a game id whose real screen is not in the game yet: it says which screen
// it stands for (in the log and on screen) and goes back to the lobby when a key or a mouse
// button is released.
#include "engine/VarnixGameClass.h"

#include <string>

class PlaceholderScreen : public VarnixGameClass {
public:
    static constexpr const char* kBackgroundTexture = "SinglePlayerUlmarch/Placeholder/PlaceholderBackground.png";

    PlaceholderScreen(int32_t gameId, std::string className, VarnixGameEventListener* host,
                      Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard, OIS::Mouse* mouse);

    int32_t GetGameId() override { return gameId_; }
    void Create() override;
    void Draw() override;
    std::string GetDebugText() override;
    bool KeyReleased(const OIS::KeyEvent& e) override;
    bool MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;

    const std::string& GetClassName() const { return className_; }

private:
    void Leave();

    int32_t gameId_;
    std::string className_;
    bool leaving_ = false;
};
