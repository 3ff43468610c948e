#include "app/DeveloperFrameRate.h"

#include "platform/FramePacer.h"
#include "platform/Files.h"

#include <cctype>
#include <cstdint>
#include <vector>

namespace DeveloperFrameRate {

double Parse(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    const size_t digitsAt = i;
    long long rate = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - digitsAt < 6)
        rate = rate * 10 + (text[i++] - '0');
    if (i == digitsAt) return 0.0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    if (i != text.size()) return 0.0;
    const double hz = static_cast<double>(rate);
    return hz >= FramePacer::LowestRefreshHz && hz <= FramePacer::HighestRefreshHz ? hz : 0.0;
}

double Read(std::string& logLine) {
    logLine.clear();
    if (!Platform::FileExists(MarkerFile) || !Platform::FileExists(RateFile)) return 0.0;
    std::vector<uint8_t> bytes;
    const bool read = Platform::ReadFile(RateFile, bytes) && bytes.size() <= 64;
    const double rate = read ? Parse(std::string(bytes.begin(), bytes.end())) : 0.0;
    if (rate > 0.0)
        logLine = "Dev Mode: the frame rate file asks for " + std::to_string(static_cast<int>(rate)) +
                  " frames a second";
    else
        logLine = "Dev Mode: the frame rate file holds no rate from " +
                  std::to_string(static_cast<int>(FramePacer::LowestRefreshHz)) + " to " +
                  std::to_string(static_cast<int>(FramePacer::HighestRefreshHz)) + "; the frame rate is left alone";
    return rate;
}

} // namespace DeveloperFrameRate
