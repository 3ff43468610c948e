#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace Platform {

namespace {
std::mutex g_logMutex;
LogSink g_sink;
} // namespace

void LogLine(const std::string& line) {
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
