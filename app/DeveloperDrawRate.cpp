/*
 * Reads from a developer file how many frames share one drawing, answering 1 when no usable number
 * is found.
 */
#include "app/DeveloperDrawRate.h"

#include "app/DeveloperNumberFile.h"

namespace DeveloperDrawRate {

uint32_t Parse(const std::string& text) {
    const int64_t every = DeveloperNumberFile::ParseWhole(text, 3);
    return every >= 1 && every <= MaxEvery ? static_cast<uint32_t>(every) : 0;
}

uint32_t Read(std::string& logLine) {
    logLine.clear();
    std::string text;
    if (!DeveloperNumberFile::Read(MarkerFile, DrawFile, text)) return 1;
    const uint32_t every = Parse(text);
    if (every > 0) {
        logLine = "Dev Mode: the game draws one frame in " + std::to_string(every);
        return every;
    }
    // An empty or oversized file also ends here, since DeveloperNumberFile::Read() returns true
    // for it with an empty text.
    logLine = "Dev Mode: the draw rate file holds no number from 1 to " + std::to_string(MaxEvery) +
              "; every frame is drawn";
    return 1;
}

} // namespace DeveloperDrawRate
