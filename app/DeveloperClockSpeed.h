#pragma once
// The developer's clock speed. With the developer tools on (the marker "../KMZ470.bin" beside the
// working folder), a file beside the marker, "../KMZ470.speed", holding one whole number from 1 to
// MaxSpeed makes the game's clock run that many times as fast as real time: spins, count-ups,
// feature triggers, fades and the frame time the screens are given all go that much faster, while
// the frame rate stays what it was. The machines' end-to-end tour plays through its machines so.
#include <cstdint>
#include <string>

namespace DeveloperClockSpeed {

constexpr const char* MarkerFile = "..\\KMZ470.bin";
constexpr const char* SpeedFile = "..\\KMZ470.speed";
constexpr uint32_t MaxSpeed = 8;

// The speed the text asks for: one whole number from 1 to MaxSpeed, blanks around it allowed; 0
// otherwise.
uint32_t Parse(const std::string& text);

// The speed the files ask for, or 1 when the marker or the speed file is missing or the file holds
// no speed. `logLine` gets the line the game logs about it ("" when there is nothing to say).
uint32_t Read(std::string& logLine);

} // namespace DeveloperClockSpeed
