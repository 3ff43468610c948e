#include "app/DeveloperClockSpeed.h"

#include "platform/Files.h"

#include <cctype>
#include <vector>

namespace DeveloperClockSpeed {

uint32_t Parse(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    const size_t digitsAt = i;
    uint32_t speed = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - digitsAt < 3)
        speed = speed * 10 + static_cast<uint32_t>(text[i++] - '0');
    if (i == digitsAt) return 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    if (i != text.size()) return 0;
    return speed >= 1 && speed <= MaxSpeed ? speed : 0;
}

uint32_t Read(std::string& logLine) {
    logLine.clear();
    if (!Platform::FileExists(MarkerFile) || !Platform::FileExists(SpeedFile)) return 1;
    std::vector<uint8_t> bytes;
    const bool read = Platform::ReadFile(SpeedFile, bytes) && bytes.size() <= 64;
    const uint32_t speed = read ? Parse(std::string(bytes.begin(), bytes.end())) : 0;
    if (speed > 0) {
        logLine = "Dev Mode: the game clock runs " + std::to_string(speed) + " times as fast as real time";
        return speed;
    }
    logLine = "Dev Mode: the clock speed file holds no speed from 1 to " + std::to_string(MaxSpeed) +
              "; the game clock keeps real time";
    return 1;
}

} // namespace DeveloperClockSpeed
