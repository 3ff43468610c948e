#pragma once
// The lobby's developer key: with the developer machines on (app/DeveloperMachines.h), F9 in the
// lobby opens the machine the marker names. Shared by the lobby and the screen that stands in for
// it when it is not registered.
#include <OISKeyboard.h>

class VarnixGameEventListener;

namespace DeveloperLobbyKey {

// For F9 with the developer machines on and no switch under way: logs "Developer key: opening
// game id N" and asks the host to switch there. False, and nothing done, otherwise.
bool Handle(const OIS::KeyEvent& e, VarnixGameEventListener* host);

} // namespace DeveloperLobbyKey
