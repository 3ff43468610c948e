/*
 * Starts a program with fork and execve, then polls, reaps or kills it through the one process id
 * the object holds. Start sets that id; Wait and Kill clear it once the child is reaped, after
 * which Wait answers from the stored status. RunAndCapture stands apart and runs a shell line
 * through popen.
 */
#include "support/ChildProcess.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

ChildProcess::~ChildProcess() { Kill(); }

bool ChildProcess::Start(const std::vector<std::string>& argv, const std::string& workingFolder,
                         const std::vector<std::string>& env, const std::string& outputFile) {
    if (argv.empty())
        return false;
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e)
        environment.emplace_back(*e);
    for (const std::string& extra : env)
        environment.push_back(extra);
    std::vector<char*> args, envp;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // These pointers refer into the strings of `environment`, which must not grow after this.
    for (const std::string& e : environment)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    pid_ = fork();
    if (pid_ < 0)
        return false;
    if (pid_ == 0) {
        if (!workingFolder.empty() && chdir(workingFolder.c_str()) != 0)
            _exit(126);
        if (!outputFile.empty()) {
            const int fd = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) {
                dup2(fd, 1);
                dup2(fd, 2);
                close(fd);
            }
        }
        // No PATH search is done, and a relative path is resolved after the chdir. Start returns
        // true even if this fails; Wait then gives 127.
        execve(args[0], args.data(), envp.data());
        _exit(127);
    }
    status_ = -1;
    return true;
}

int ChildProcess::Wait(int timeoutMs) {
    if (pid_ <= 0)
        return status_;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int status = 0;
        const pid_t r = waitpid(pid_, &status, WNOHANG);
        if (r == pid_) {
            pid_ = -1;
            // A child ended by SIGKILL (9) gives 137.
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return status_;
        }
        // Tested after the poll, so a limit of 0 still asks once.
        if (std::chrono::steady_clock::now() >= end)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Wait(0) reaps a child that has ended; its code stays in status_ for a later Wait.
bool ChildProcess::IsRunning() { return pid_ > 0 && Wait(0) == -1; }

void ChildProcess::Kill() {
    if (pid_ <= 0)
        return;
    kill(pid_, SIGKILL);
    int status = 0;
    // Reaps the killed child so that no zombie remains.
    waitpid(pid_, &status, 0);
    pid_ = -1;
}

std::string RunAndCapture(const std::string& command, int* exitCode) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        if (exitCode)
            *exitCode = -1;
        return out;
    }
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    const int status = pclose(pipe);
    // A shell ended by a signal gives -1, as a failed popen does.
    if (exitCode)
        *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}
