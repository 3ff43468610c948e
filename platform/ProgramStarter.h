#pragma once
// Starting another program and leaving it to run on its own.
//
// The program is started directly (no shell: the path and arguments reach it exactly as given,
// spaces, quotes and ";" included), in the given working folder, and is not waited for: it is
// started from a short-lived intermediate process, so it never becomes a zombie of the caller.
// The result follows the Windows convention of the call it replaces, so callers can hand it on
// as an exit code: a value above 32 on success, a small error number otherwise.
#include <string>
#include <vector>

namespace Platform {

enum StartProgramResult : int {
    StartProgramStarted = 42,     // the program is running
    StartProgramFileNotFound = 2, // no such program
    StartProgramPathNotFound = 3, // the working folder (or a folder on the way) is missing
    StartProgramAccessDenied = 5, // not executable, or not allowed
    StartProgramOutOfMemory = 8,  // no process could be created
    StartProgramBadFormat = 11,   // not a program the system can run (e.g. no "#!" line)
    StartProgramOtherError = 31,  // anything else
};

// Starts `path` with argv = {resolved path, args...} and the caller's environment. The path and
// the working folder go through ResolvePath ("\" -> "/", letter case matched on disk); a
// relative path is taken from the caller's current folder (never searched in PATH). An empty
// working folder keeps the caller's. Returns a StartProgramResult value.
int StartProgram(const std::string& path, const std::vector<std::string>& args, const std::string& workingFolder);

} // namespace Platform
