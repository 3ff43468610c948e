/*
 * Stands in for a screen by drawing a background and a caption built from the class name and game
 * id. Create prepares the text, Draw shows it, and a key or mouse release that the base class does
 * not consume leads to Leave. The leaving_ flag is shared by both ways out, so one instance makes
 * a single request.
 */
#include "app/PlaceholderScreen.h"

#include "app/DeveloperLobbyKey.h"
#include "engine/GameIds.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixGameEventListener.h"
#include "platform/Log.h"

PlaceholderScreen::PlaceholderScreen(int32_t gameId, std::string className, VarnixGameEventListener* host,
                                     Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VarnixGameClass(host, sceneManager, keyboard, mouse), gameId_(gameId), className_(std::move(className)) {}

// Defined here, where the font and text area types are complete, as their unique_ptr members
// require.
PlaceholderScreen::~PlaceholderScreen() = default;

std::string PlaceholderScreen::GetCaption() const {
    return className_ + " (game id " + std::to_string(gameId_) + ") is not in the game yet - press a key to go back";
}

void PlaceholderScreen::Create() {
    VarnixGameClass::Create();
    font_ = std::make_unique<VarnixBitmapFont>();
    // Without the font text_ stays null and Draw shows the background alone. The text area gets a
    // bare pointer to font_, which is declared before text_ and so is destroyed after it.
    if (font_->LoadIniFile(kFontFile)) {
        text_ = std::make_unique<VarnixTextArea>();
        text_->SetFont(font_.get());
        text_->SetWordWrap(true);
        text_->Create(0.05f, 0.6f, 0.9f, 0.12f);
        text_->SetAlignment(TextAlignCentre | TextAlignMiddle);
        text_->SetText(GetCaption());
    }
    Platform::LogLine("Placeholder screen for game id " + std::to_string(gameId_) + " (" + className_ +
                      "): this screen is not in the game yet; a key or a click returns to the lobby.");
}

void PlaceholderScreen::Draw() {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        draw->DrawImageRect(kBackgroundTexture, 0.0f, 0.0f, 1.0f, 1.0f);
    if (text_)
        text_->Draw(nullptr);
}

std::string PlaceholderScreen::GetDebugText() { return className_ + " (game id " + std::to_string(gameId_) + ")"; }

void PlaceholderScreen::Leave() {
    // leaving_ covers this screen's own request, and the host's pending switch covers one made
    // elsewhere.
    if (leaving_ || (events_ && events_->IsSwitchPending()))
        return;
    leaving_ = true;
    PostGameEvent(GameEventSwitchGame, GameIdLobby, 0);
}

bool PlaceholderScreen::KeyReleased(const OIS::KeyEvent& e) {
    if (VarnixGameClass::KeyReleased(e))
        return true;
    // With the developer machines on, F9 in the lobby opens the one the marker names.
    if (gameId_ == GameIdLobby && OpenDeveloperMachine(e))
        return true;
    Leave();
    return true;
}

bool PlaceholderScreen::OpenDeveloperMachine(const OIS::KeyEvent& e) {
    // leaving_ is tested first, so the key handler is not called once a request has been made.
    if (leaving_ || !DeveloperLobbyKey::Handle(e, events_))
        return false;
    leaving_ = true;
    return true;
}

bool PlaceholderScreen::MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (VarnixGameClass::MouseReleased(e, id))
        return true;
    Leave();
    return true;
}
