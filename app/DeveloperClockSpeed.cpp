/*
 * Turns a developer file's text into a clock multiplier, falling back to 1, real time, when a file
 * is absent or the text gives no usable number.
 */
#include "app/DeveloperClockSpeed.h"

#include "app/DeveloperNumberFile.h"

namespace DeveloperClockSpeed {

uint32_t Parse(const std::string& text) {
    // Up to three digits are read, so 008 passes as 8, while 0009 fails in ParseWhole() and 12
    // fails the range test.
    const int64_t speed = DeveloperNumberFile::ParseWhole(text, 3);
    return speed >= 1 && speed <= MaxSpeed ? static_cast<uint32_t>(speed) : 0;
}

uint32_t Read(std::string& logLine) {
    logLine.clear();
    std::string text;
    if (!DeveloperNumberFile::Read(MarkerFile, SpeedFile, text)) return 1;
    const uint32_t speed = Parse(text);
    if (speed > 0) {
        logLine = "Dev Mode: the game clock runs " + std::to_string(speed) + " times as fast as real time";
        return speed;
    }
    logLine = "Dev Mode: the clock speed file holds no speed from 1 to " + std::to_string(MaxSpeed) +
              "; the game clock keeps real time";
    return 1;
}

} // namespace DeveloperClockSpeed
