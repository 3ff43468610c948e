/*
 * Turns F9 into a game switch event for the host, provided a lobby shortcut is set and no switch
 * is pending.
 */
#include "app/DeveloperLobbyKey.h"

#include "app/DeveloperMachines.h"
#include "engine/GameEventCode.h"
#include "engine/VarnixGameEventListener.h"
#include "platform/Log.h"

#include <string>

namespace DeveloperLobbyKey {

bool Handle(const OIS::KeyEvent& e, VarnixGameEventListener* host) {
    if (e.key != OIS::KC_F9) return false;
    const int32_t target = DeveloperMachines::GetLobbyShortcut();
    if (target < 0 || (host && host->IsSwitchPending())) return false;
    Platform::LogLine("Developer key: opening game id " + std::to_string(target));
    // Without a host the key still counts as taken, though nothing is switched.
    if (host) host->onGameEvent(GameEventSwitchGame, target, 0);
    return true;
}

} // namespace DeveloperLobbyKey
