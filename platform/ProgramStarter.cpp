#include "platform/ProgramStarter.h"

#include "platform/Files.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Platform {

namespace {

// What the started side reports through the pipe when it cannot start the program.
enum FailedStep : int { StepFork = 0, StepChdir = 1, StepExec = 2 };

struct Failure {
    int step;
    int error;
};

int MapError(int step, int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return step == StepChdir ? StartProgramPathNotFound : StartProgramFileNotFound;
    case ENAMETOOLONG:
    case ELOOP:
        return StartProgramPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
        return StartProgramAccessDenied;
    case ENOEXEC:
        return StartProgramBadFormat;
    case ENOMEM:
    case EAGAIN:
    case E2BIG:
        return StartProgramOutOfMemory;
    default:
        return StartProgramOtherError;
    }
}

std::string CurrentFolder() {
    std::vector<char> buffer(4096);
    for (;;) {
        if (getcwd(buffer.data(), buffer.size())) return buffer.data();
        if (errno != ERANGE) return std::string();
        buffer.resize(buffer.size() * 2);
    }
}

// Only async-signal-safe calls from here on: the caller may have other threads.
[[noreturn]] void ReportAndExit(int fd, int step, int error) {
    const Failure failure{step, error};
    ssize_t written;
    do {
        written = write(fd, &failure, sizeof(failure));
    } while (written < 0 && errno == EINTR);
    _exit(127);
}

[[noreturn]] void RunStartedSide(int reportFd, const char* program, char* const* argv, const char* folder) {
    const pid_t grandchild = fork();
    if (grandchild < 0) ReportAndExit(reportFd, StepFork, errno);
    if (grandchild > 0) _exit(0); // the caller reaps this process at once; the program is adopted by init

    // The program starts with a clean signal state, whatever the caller had blocked or ignored.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction defaults {};
    defaults.sa_handler = SIG_DFL;
    sigemptyset(&defaults.sa_mask);
    sigaction(SIGPIPE, &defaults, nullptr);
    sigaction(SIGCHLD, &defaults, nullptr);

    if (folder && chdir(folder) != 0) ReportAndExit(reportFd, StepChdir, errno);
    execv(program, argv);
    ReportAndExit(reportFd, StepExec, errno);
}

} // namespace

int StartProgram(const std::string& path, const std::vector<std::string>& args, const std::string& workingFolder) {
    if (path.empty()) return StartProgramFileNotFound;
    std::string program = ResolvePath(path);
    if (program.front() != '/') {
        const std::string here = CurrentFolder();
        if (here.empty()) return StartProgramPathNotFound;
        program = NormalisePath(here + "/" + program);
    }
    struct stat st {};
    if (stat(program.c_str(), &st) != 0) return MapError(StepExec, errno);

    std::string folder;
    if (!workingFolder.empty()) {
        folder = ResolvePath(workingFolder);
        if (!FolderExists(folder)) return StartProgramPathNotFound;
    }

    // Everything the child needs is built before fork().
    std::vector<std::string> argStrings;
    argStrings.push_back(program);
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argStrings)
        argv.push_back(&arg[0]);
    argv.push_back(nullptr);

    // The write end closes on a successful exec, so an empty read means the program started.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return MapError(StepFork, errno);

    const pid_t child = fork();
    if (child < 0) {
        const int error = errno;
        close(report[0]);
        close(report[1]);
        return MapError(StepFork, error);
    }
    if (child == 0) {
        close(report[0]);
        RunStartedSide(report[1], program.c_str(), argv.data(), folder.empty() ? nullptr : folder.c_str());
    }
    close(report[1]);

    int status = 0;
    pid_t waited;
    do {
        waited = waitpid(child, &status, 0);
    } while (waited < 0 && errno == EINTR);
    // (waitpid fails when the caller ignores SIGCHLD; the pipe still tells what happened.)
    const bool middleDied = waited == child && !(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    Failure failure{};
    size_t got = 0;
    while (got < sizeof(failure)) {
        const ssize_t n = read(report[0], reinterpret_cast<char*>(&failure) + got, sizeof(failure) - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    close(report[0]);
    if (got == 0) return middleDied ? StartProgramOtherError : StartProgramStarted;
    if (got != sizeof(failure)) return StartProgramOtherError;
    return MapError(failure.step, failure.error);
}

} // namespace Platform
