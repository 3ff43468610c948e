#pragma once
// Runs a program for an end-to-end test: started with an argument vector in a given folder,
// waited for with a time limit, killed if it overstays.
#include <string>
#include <sys/types.h>
#include <vector>

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess(); // kills a program still running
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // `env` entries ("NAME=value") are added to this process's environment. stdout and stderr
    // go to `outputFile` when it is not empty.
    bool Start(const std::vector<std::string>& argv, const std::string& workingFolder,
               const std::vector<std::string>& env = {}, const std::string& outputFile = "");
    // The exit code, or -1 when it did not end within the time (it keeps running), or 128 + the
    // signal that ended it.
    int Wait(int timeoutMs);
    bool IsRunning();
    void Kill();
    // The program's process id; -1 before it was started.
    pid_t Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

// Runs a shell command line and returns what it printed on stdout (for xdotool and friends).
std::string RunAndCapture(const std::string& command, int* exitCode = nullptr);
