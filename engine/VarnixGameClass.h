#pragma once
// Base of every screen and machine. The frame listener drives the lifecycle:
// construct -> Create, SetRenderWindow, LoadSounds -> LoadStep once per frame until
// GetLoadProgress reaches 100 -> UpdateFrame and Draw every frame -> PrepareToLeave while a
// switch is pending -> Shutdown -> delete.
#include "engine/GameEventCode.h"
#include "engine/VarnixInputListener.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Ogre {
class SceneManager;
class RenderWindow;
} // namespace Ogre

class GameStateVariableBlock;
class VarnixGameEventListener;

class VarnixGameClass : public VarnixInputListener {
public:
    VarnixGameClass(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                    OIS::Mouse* mouse);
    ~VarnixGameClass() override;

    bool MouseMoved(const OIS::MouseEvent& e) override;
    bool MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool KeyPressed(const OIS::KeyEvent& e) override;
    bool KeyReleased(const OIS::KeyEvent& e) override;

    virtual void LoadStep() {}
    virtual void SetRenderWindow(Ogre::RenderWindow* window) {}
    virtual void LoadSounds() {}
    virtual void Create();
    virtual void Shutdown() {}
    virtual void ReleaseSounds() {}
    virtual void DestroyControls() {}
    virtual void UnloadTextures() {}
    virtual void UpdateFrame(float seconds) {}
    virtual void Draw() {}
    virtual int32_t GetLoadProgress() { return 100; }
    virtual void PrepareToLeave() {}
    virtual bool WantsToQuit() { return false; }
    virtual std::string GetDebugText() { return std::string(); }
    virtual bool OnForwardedGameEvent(int32_t b) { return false; }
    virtual int32_t GetGameId() = 0;

    // The only way a screen reaches its host's event handling.
    void PostGameEvent(GameEventCode event, int32_t a, int32_t b);

    GameStateVariableBlock* GetStateBlock() const { return stateBlock_.get(); }

protected:
    Ogre::SceneManager* sceneManager_;
    OIS::Keyboard* keyboard_;
    OIS::Mouse* mouse_; // null for the opening movie
    VarnixGameEventListener* events_;

private:
    std::unique_ptr<GameStateVariableBlock> stateBlock_;
};
