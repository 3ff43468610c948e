#pragma once
// The first screen of every run: the intro movie full screen with its music. It leaves for the
// cashier (no current player) or the lobby when the movie ends or a key or mouse button is
// released. It reports the lobby's id.
#include "engine/VarnixGameClass.h"

#include <memory>

class VarnixBinkVideo;
class VarnixSample;

class OpeningMovieGameClass : public VarnixGameClass {
public:
    static constexpr const char* kMoviePath = "../../SinglePlayerUlmarch/Movie/UlmarchIntro.bik";
    static constexpr const char* kMovieTexture = "UlmarchOpeningMovieTexture";
    static constexpr const char* kMusicPath = "../../SinglePlayerUlmarch/Movie/UlmarchIntro.ogg";

    OpeningMovieGameClass(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                          OIS::Mouse* mouse);
    ~OpeningMovieGameClass() override;

    void LoadStep() override { loadProgress_ = 100; }
    int32_t GetLoadProgress() override { return loadProgress_; }
    void Create() override;
    void Shutdown() override;
    void UpdateFrame(float seconds) override;
    void Draw() override;
    bool MouseMoved(const OIS::MouseEvent& e) override;
    bool MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool KeyPressed(const OIS::KeyEvent& e) override;
    bool KeyReleased(const OIS::KeyEvent& e) override;
    int32_t GetGameId() override;

    bool HasStarted() const { return started_; }

private:
    void Leave();

    int32_t loadProgress_ = 100;
    std::unique_ptr<VarnixBinkVideo> movie_;
    std::unique_ptr<VarnixSample> music_;
    bool started_ = false;
};
