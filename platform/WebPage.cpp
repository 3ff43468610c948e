/*
 * Checks a web address and hands it to xdg-open, through a detached process or a replacement
 * spawner if one is set. An address that fails the check is logged and refused before any process
 * starts. A mutex guards the spawner, which may be replaced from another thread.
 */
#include "platform/WebPage.h"

#include "platform/Log.h"

#include <cctype>
#include <fcntl.h>
#include <mutex>
#include <sys/wait.h>
#include <unistd.h>

namespace Platform {

namespace {

std::mutex g_spawnerMutex;
ProgramSpawner g_spawner;

bool StartsWithIgnoreCase(const std::string& s, const char* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i) {
        if (i >= s.size() ||
            std::tolower(static_cast<unsigned char>(s[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

// Starts the program detached: a short-lived child starts the real one and exits at once,
// so the browser never becomes our zombie and we never wait for it.
bool SpawnDetached(const std::vector<std::string>& args) {
    if (args.empty())
        return false;
    // These pointers borrow the strings in args. The array is built before the fork, so the
    // children need not allocate, and execvp needs the closing null.
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    int pipefd[2];
    // Close-on-exec makes a successful exec close the grandchild's write end, which the parent
    // reads as end of file.
    if (pipe2(pipefd, O_CLOEXEC) != 0)
        return false;
    const pid_t child = fork();
    if (child < 0) {
        close(pipefd[0]);
        close(pipefd[1]);
        return false;
    }
    if (child == 0) {
        setsid();
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            execvp(argv[0], argv.data());
            const char failed = 1; // exec failed: tell the parent through the pipe
            ssize_t ignored = write(pipefd[1], &failed, 1);
            (void)ignored;
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    // The parent must drop its own write end first, or the read below would never see end of file
    // and would block after a successful exec.
    close(pipefd[1]);
    int status = 0;
    waitpid(child, &status, 0);
    char flag = 0;
    const ssize_t got = read(pipefd[0], &flag, 1); // 0 bytes: the pipe closed on a successful exec
    close(pipefd[0]);
    // Success needs a child that exited with 0, meaning the second fork worked, and an empty pipe.
    // A failed exec sends one byte, so got is 1.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}

} // namespace

bool IsOpenableWebAddress(const std::string& url) {
    size_t hostStart = 0;
    if (StartsWithIgnoreCase(url, "https://"))
        hostStart = 8;
    else if (StartsWithIgnoreCase(url, "http://"))
        hostStart = 7;
    else
        return false;
    if (url.size() <= hostStart || url[hostStart] == '/')
        return false; // no host
    // Unsigned, so that bytes above 0x7F do not turn negative and fail the control character test.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

bool OpenWebPage(const std::string& url) {
    if (!IsOpenableWebAddress(url)) {
        LogLine("Not opening web address (only http and https are opened): " + url);
        return false;
    }
    ProgramSpawner spawner;
    {
        std::lock_guard<std::mutex> lock(g_spawnerMutex);
        // Copied under the lock and called outside it, so a spawner may itself call
        // SetWebPageSpawner without a deadlock.
        spawner = g_spawner;
    }
    const std::vector<std::string> argv = {"xdg-open", url};
    const bool ok = spawner ? spawner(argv) : SpawnDetached(argv);
    if (!ok)
        LogLine("Could not start the web browser for " + url);
    return ok;
}

void SetWebPageSpawner(ProgramSpawner spawner) {
    std::lock_guard<std::mutex> lock(g_spawnerMutex);
    g_spawner = std::move(spawner);
}

} // namespace Platform
