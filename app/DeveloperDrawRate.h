#pragma once
// The developer's draw rate. With the developer tools on (the marker "../KMZ470.bin" beside the
// working folder), a file beside the marker, "../KMZ470.draw", holding one whole number N from 1 to
// MaxEvery makes the game draw only one frame in N: every frame still reads the input, moves the
// clock on and runs the screen, but the window is drawn and shown every Nth frame only. Drawing is
// most of what a frame costs under a software renderer, so the end-to-end tour's games take that
// much less of a machine of few cores; what they show lags by at most N - 1 frames.
#include <cstdint>
#include <string>

namespace DeveloperDrawRate {

constexpr const char* MarkerFile = "..\\KMZ470.bin";
constexpr const char* DrawFile = "..\\KMZ470.draw";
constexpr uint32_t MaxEvery = 8;

// The N the text asks for: one whole number from 1 to MaxEvery, blanks around it allowed; 0
// otherwise.
uint32_t Parse(const std::string& text);

// The N the files ask for, or 1 (every frame drawn) when the marker or the draw file is missing or
// the file holds no N. `logLine` gets the line the game logs about it ("" when there is nothing to
// say).
uint32_t Read(std::string& logLine);

// Whether frame `frame` (counted from 0) is drawn when one frame in `every` is.
inline bool Drawn(unsigned frame, uint32_t every) {
    return every <= 1 || frame % every == 0;
}

} // namespace DeveloperDrawRate
