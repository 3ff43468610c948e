#pragma once
// A crash leaves its trace: on a fatal signal (a bad memory access, an abort, a bad instruction or
// arithmetic) the signal and the call stack go to the end of the game's log and to stderr, and the
// signal then ends the program as it would have (exit status and core dump unchanged).
#include <string>

namespace Platform {

// Installs the report; `logPath` is the log the trace is appended to ("" for stderr only). False
// when the handlers could not be installed.
bool InstallCrashReport(const std::string& logPath);

} // namespace Platform
