/*
 * Reads a frame rate from a developer file and answers 0.0, meaning that nothing is asked for,
 * unless the number lies within the frame pacer's range.
 */
#include "app/DeveloperFrameRate.h"

#include "app/DeveloperNumberFile.h"
#include "platform/FramePacer.h"

namespace DeveloperFrameRate {

double Parse(const std::string& text) {
    // Text that does not parse arrives as -1.0 and is turned away by the range test. Seven digits,
    // as in 1000000, already fail as text.
    const double hz = static_cast<double>(DeveloperNumberFile::ParseWhole(text, 6));
    return hz >= FramePacer::LowestRefreshHz && hz <= FramePacer::HighestRefreshHz ? hz : 0.0;
}

double Read(std::string& logLine) {
    logLine.clear();
    std::string text;
    if (!DeveloperNumberFile::Read(MarkerFile, RateFile, text)) return 0.0;
    const double rate = Parse(text);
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
