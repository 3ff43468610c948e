#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace Platform {

namespace {
std::mutex g_logMutex;
LogSink g_sink;
// Lines come from the render thread and the avatar texture worker; the sinks (the engine's log
// file, a test's list) take one line at a time. Recursive, for a sink that logs itself.
std::recursive_mutex g_writeMutex;
} // namespace

void LogLine(const std::string& line) {
    std::lock_guard<std::recursive_mutex> writing(g_writeMutex);
    LogSink sink;
    {
        std::lock_guard<std::mutex> lock(g_logMutex);
        sink = g_sink;
    }
    if (sink)
        sink(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

LogSink SetLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(g_logMutex);
    LogSink old = std::move(g_sink);
    g_sink = std::move(sink);
    return old;
}

} // namespace Platform
