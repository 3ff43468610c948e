#pragma once
// The developer's frame rate. With the developer tools on (the marker "../KMZ470.bin" beside the
// working folder), a file beside the marker, "../KMZ470.fps", holding one number sets how many
// frames a second the game paces itself to where the display does not tell its refresh rate (a
// virtual frame buffer, software GL). The game's timing reads the clock, so a lower rate changes
// how often frames are drawn, not how fast the game runs: the end-to-end tests run their games
// at a lower rate so that several fit on a machine of few cores.
#include <string>

namespace DeveloperFrameRate {

constexpr const char* MarkerFile = "..\\KMZ470.bin";
constexpr const char* RateFile = "..\\KMZ470.fps";

// The rate the text asks for: one whole number of frames a second, within the frame pacer's range
// (FramePacer::LowestRefreshHz to HighestRefreshHz), blanks around it allowed; 0 otherwise.
double Parse(const std::string& text);

// The rate the files ask for, or 0 when the marker or the rate file is missing or the file holds
// no rate. `logLine` gets the line the game logs about it ("" when there is nothing to say).
double Read(std::string& logLine);

} // namespace DeveloperFrameRate
