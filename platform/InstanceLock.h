#pragma once
// Keeps a second copy of the game off a game root that one copy is already using. The copy that
// starts first takes an exclusive lock on a file in the game root and keeps it for as long as
// the process lives; a later copy finds the lock taken. The system drops the lock when the
// process ends in any way (a crash or a kill included), so a dead copy never locks the root out.
//
// The lock belongs to the open file, not to the process: two locks on one file in one process
// exclude each other too, and programs the game starts do not inherit it.
#include <string>

namespace Platform {

class InstanceLock {
public:
    enum class State {
        Held,          // this object holds the lock
        HeldElsewhere, // another copy (or another lock object) holds it
        Unavailable,   // the lock file could not be opened or locked: nothing is known
    };

    // Tries to take the lock on `path` (the game's path rules apply; the file is made empty when
    // missing, its contents are never touched) without waiting.
    explicit InstanceLock(const std::string& path);
    // Releases the lock when it is held; the file stays.
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State GetState() const { return state_; }
    bool IsHeld() const { return state_ == State::Held; }
    bool IsHeldElsewhere() const { return state_ == State::HeldElsewhere; }
    // Why the state is Unavailable (the system's error text), empty otherwise.
    const std::string& GetError() const { return error_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string error_;
};

} // namespace Platform
