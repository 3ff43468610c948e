/*
 * Writes a fatal signal's number and call stack to the log and stderr from inside the signal
 * handler, then raises the signal again so that it ends the program. Installation does the
 * preparing: it opens the log, whose descriptor is kept for the handler, and runs backtrace once.
 */
#include "platform/CrashReport.h"

#include <csignal>
#include <cstring>

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace Platform {

namespace {

int g_logFd = -1;
constexpr int FatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// write may take only part of the text, so the rest is sent again; an error ends the attempt
// quietly.
void WriteAll(int fd, const char* text, size_t length) {
    while (fd >= 0 && length > 0) {
        const ssize_t written = write(fd, text, length);
        if (written <= 0) return;
        text += written;
        length -= static_cast<size_t>(written);
    }
}

// Only async-signal-safe calls from here on (backtrace was warmed up at installation, so it does
// not load its unwinder now).
void Report(int signal) {
    char line[96] = "The game crashed: signal ";
    size_t at = std::strlen(line);
    char digits[12];
    int count = 0;
    // Digits come out lowest first and are copied back in reverse: 64 is stored as 4, 6. The count
    // test gives zero a digit too.
    for (unsigned value = static_cast<unsigned>(signal); count == 0 || value > 0; value /= 10)
        digits[count++] = static_cast<char>('0' + value % 10);
    while (count > 0) line[at++] = digits[--count];
    const char* tail = "; call stack:\n";
    std::memcpy(line + at, tail, std::strlen(tail));
    at += std::strlen(tail);
    void* frames[64];
    const int depth = backtrace(frames, 64);
    for (int fd : {g_logFd, STDERR_FILENO}) {
        if (fd < 0) continue;
        WriteAll(fd, line, at);
        backtrace_symbols_fd(frames, depth, fd);
    }
}

void OnFatalSignal(int signal) {
    Report(signal);
    // The handler was installed once (SA_RESETHAND): the signal raised again ends the program.
    raise(signal);
}

} // namespace

bool InstallCrashReport(const std::string& logPath) {
    void* warm[1];
    backtrace(warm, 1);
    if (g_logFd >= 0) close(g_logFd);
    g_logFd = logPath.empty() ? -1 : open(logPath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    // SA_NODEFER leaves the signal unblocked in its own handler, so the raise there acts at once
    // instead of waiting for the return.
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_NODEFER);
    bool installed = true;
    for (int signal : FatalSignals) installed = sigaction(signal, &action, nullptr) == 0 && installed;
    return installed;
}

} // namespace Platform
