#pragma once
// The game's log. Until the engine installs its own sink (the "Ogre.log" writer), lines go to
// stderr. Tests install a sink to read what was logged.
#include <functional>
#include <string>

namespace Platform {

using LogSink = std::function<void(const std::string& line)>;

void LogLine(const std::string& line);

// Replaces the sink; an empty function restores the stderr default. Returns the old sink.
LogSink SetLogSink(LogSink sink);

} // namespace Platform
