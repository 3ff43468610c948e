#pragma once
// The screen shown for a game id whose real screen is not in the game yet: it says which screen
// it stands for (in the log and on screen) and goes back to the lobby when a key or a mouse
// button is released. While the lobby is a placeholder, F9 there opens the developers' machine
// when the developer machines are on (app/DeveloperMachines.h).
#include "engine/VarnixGameClass.h"

#include <memory>
#include <string>

class VarnixBitmapFont;
class VarnixTextArea;

class PlaceholderScreen : public VarnixGameClass {
public:
    static constexpr const char* kBackgroundTexture = "SinglePlayerUlmarch/Placeholder/PlaceholderBackground.png";
    static constexpr const char* kFontFile = "../../SinglePlayerUlmarch/Placeholder/PlaceholderFont.ini";

    PlaceholderScreen(int32_t gameId, std::string className, VarnixGameEventListener* host,
                      Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard, OIS::Mouse* mouse);
    ~PlaceholderScreen() override;

    int32_t GetGameId() override { return gameId_; }
    void Create() override;
    void Draw() override;
    std::string GetDebugText() override;
    bool KeyReleased(const OIS::KeyEvent& e) override;
    bool MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;

    const std::string& GetClassName() const { return className_; }
    // The line the screen shows.
    std::string GetCaption() const;

private:
    void Leave();
    // The lobby's developer key (app/DeveloperLobbyKey.h); false when it did nothing.
    bool OpenDeveloperMachine(const OIS::KeyEvent& e);

    int32_t gameId_;
    std::string className_;
    bool leaving_ = false;
    std::unique_ptr<VarnixBitmapFont> font_;
    std::unique_ptr<VarnixTextArea> text_;
};
