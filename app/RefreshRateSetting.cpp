/*
 * Reads a refresh rate from an environment variable through the parser used for the developer's
 * rate file. It logs nothing itself but hands the caller a line to log.
 */
#include "app/RefreshRateSetting.h"

#include "app/DeveloperFrameRate.h"
#include "platform/FramePacer.h"

#include <cstdlib>

namespace RefreshRateSetting {

double Read(std::string& logLine) {
    logLine.clear();
    const char* value = std::getenv(Variable);
    // Unset gives 0.0 with an empty logLine; a refused value also gives 0.0, but with a line.
    if (!value) return 0.0;
    const std::string text(value);
    // The same number as the developer's rate file holds.
    const double rate = text.size() <= 64 ? DeveloperFrameRate::Parse(text) : 0.0;
    if (rate > 0.0)
        logLine = std::string(Variable) + " asks for " + std::to_string(static_cast<int>(rate)) +
                  " frames a second where the display tells no refresh rate";
    else
        logLine = std::string(Variable) + " holds no rate from " +
                  std::to_string(static_cast<int>(FramePacer::LowestRefreshHz)) + " to " +
                  std::to_string(static_cast<int>(FramePacer::HighestRefreshHz)) + "; it is left alone";
    return rate;
}

} // namespace RefreshRateSetting
