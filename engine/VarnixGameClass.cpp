/*
 * Gives a screen its common base: input goes on to the base listener, and game events go out to
 * the host. The constructor only stores the pointers it is given; the state block does not exist
 * until Create has run.
 */
#include "engine/VarnixGameClass.h"

#include "avatar/PlayerFrameManagerClass.h"
#include "engine/GameStateVariableBlock.h"
#include "engine/VarnixGameEventListener.h"

VarnixGameClass::VarnixGameClass(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                 OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : sceneManager_(sceneManager), keyboard_(keyboard), mouse_(mouse), events_(host) {}

VarnixGameClass::~VarnixGameClass() {
    // A screen that goes away takes its seat frames with it.
    if (PlayerFrameManagerClass* frames = GetPlayerFrameManager())
        frames->Clear();
}

bool VarnixGameClass::MouseMoved(const OIS::MouseEvent& e) { return VarnixInputListener::MouseMoved(e); }

bool VarnixGameClass::MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    return VarnixInputListener::MousePressed(e, id);
}

bool VarnixGameClass::MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    return VarnixInputListener::MouseReleased(e, id);
}

bool VarnixGameClass::KeyPressed(const OIS::KeyEvent& e) { return VarnixInputListener::KeyPressed(e); }

bool VarnixGameClass::KeyReleased(const OIS::KeyEvent& e) { return VarnixInputListener::KeyReleased(e); }

// GetStateBlock returns null before this call. A second call destroys the earlier block, so
// pointers taken from GetStateBlock before it no longer hold.
void VarnixGameClass::Create() { stateBlock_ = std::make_unique<GameStateVariableBlock>(); }

// Without a host the event is dropped silently. With one, onGameEvent runs before this returns.
void VarnixGameClass::PostGameEvent(GameEventCode event, int32_t a, int32_t b) {
    if (events_)
        events_->onGameEvent(event, a, b);
}
