#pragma once
// The host of a screen: the one place a screen posts its game events to, and where it asks
// whether the menu is open, where per-player files live and whether a switch is under way.
#include "engine/GameEventCode.h"

#include <cstdint>
#include <string>

class VarnixGameEventListener {
public:
    virtual ~VarnixGameEventListener() = default;

    virtual void onGameEvent(GameEventCode event, int32_t a, int32_t b) = 0;
    virtual bool IsMenuOpen() { return false; }
    virtual std::string GetProfileFolder() { return profileFolder_; }
    virtual void SetProfileFolder(std::string folder) { profileFolder_ = std::move(folder); }
    virtual bool IsSwitchPending() { return false; }

private:
    std::string profileFolder_;
};
