#pragma once
// While one lives, the calling thread obeys file permissions even when it runs as root: root's
// power to open and search whatever the permissions say (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH)
// is taken out of the thread's effective capabilities, and given back at the end. For any other
// user it changes nothing. Tests of "the file is there but cannot be read" need it, as the tests
// may run as root.
#include <cstdint>

class NoFileAccessOverride {
public:
    NoFileAccessOverride();
    ~NoFileAccessOverride();
    NoFileAccessOverride(const NoFileAccessOverride&) = delete;
    NoFileAccessOverride& operator=(const NoFileAccessOverride&) = delete;

    // False when the thread could not give the powers up (it may then still read any file).
    bool IsActive() const { return active_; }

private:
    bool active_ = false;
    bool changed_ = false;
    uint32_t savedEffective_ = 0; // the first 32 capabilities, which hold both
};
