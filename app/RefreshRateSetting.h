#pragma once
// The refresh rate a player can give for a display that does not tell its own (a virtual frame
// buffer, software GL): the environment variable VARNIX_REFRESH_HZ, one whole number of frames a
// second within the frame pacer's range. The game paces itself to it there instead of 60; a
// display that tells its rate keeps it. A machine of few cores that runs the game without a real
// display (the end-to-end tests do) spends far less on drawing at 30.
#include <string>

namespace RefreshRateSetting {

constexpr const char* Variable = "VARNIX_REFRESH_HZ";

// The rate the variable asks for, or 0 when it is not set or holds no rate. `logLine` gets the
// line the game logs about it ("" when the variable is not set).
double Read(std::string& logLine);

} // namespace RefreshRateSetting
