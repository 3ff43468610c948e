#include "tools/StandInAssets/StandInMovies.h"

#include "tools/StandInAssets/StandInFiles.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The encoder's command line. Single-threaded and bit-exact, so the same frames always give the
// same file.
std::vector<std::string> EncoderArguments(const std::string& program, const StandInMovies::MovieFormat& format,
                                          const std::string& output) {
    std::vector<std::string> args = {program,
                                     "-hide_banner",
                                     "-loglevel",
                                     "error",
                                     "-y",
                                     "-f",
                                     "rawvideo",
                                     "-pix_fmt",
                                     "rgba",
                                     "-s",
                                     std::to_string(format.width) + "x" + std::to_string(format.height),
                                     "-framerate",
                                     std::to_string(format.fps),
                                     "-i",
                                     "pipe:0",
                                     "-an",
                                     "-threads",
                                     "1",
                                     "-fflags",
                                     "+bitexact",
                                     "-flags:v",
                                     "+bitexact"};
    if (format.alpha) {
        args.insert(args.end(),
                    {"-c:v", "libvpx", "-pix_fmt", "yuva420p", "-auto-alt-ref", "0", "-b:v", "1M", "-f", "webm"});
    } else {
        args.insert(args.end(), {"-c:v", "mpeg4", "-q:v", "3", "-pix_fmt", "yuv420p", "-f", "avi"});
    }
    args.push_back(output);
    return args;
}

} // namespace

namespace StandInMovies {

bool WriteMovie(const std::string& path, const MovieFormat& format, const FrameDrawer& drawFrame,
                const std::string& ffmpegProgram, std::string& error) {
    if (!StandInFiles::MakeParentFolders(path, error)) return false;
    const std::string temp = StandInFiles::TempPathFor(path);
    std::vector<std::string> args = EncoderArguments(ffmpegProgram, format, temp);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        error = std::string("no pipe to ffmpeg: ") + std::strerror(errno);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, ffmpegProgram.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[0]);
    if (spawned != 0) {
        ::close(pipeFds[1]);
        error = "cannot start '" + ffmpegProgram + "' (" + std::strerror(spawned) +
                "); it comes with the ffmpeg package (bash scripts/install-deps.sh)";
        return false;
    }

    // An encoder that stops early must not take this program down with SIGPIPE.
    struct sigaction ignore {
    }, old{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &old);
    bool fed = true;
    StandInCanvas canvas(format.width, format.height);
    for (int frame = 1; frame <= format.frames && fed; ++frame) {
        drawFrame(frame, canvas);
        fed = WriteAll(pipeFds[1], canvas.Pixels().data(), canvas.Pixels().size());
    }
    ::close(pipeFds[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    sigaction(SIGPIPE, &old, nullptr);

    if (!fed || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "ffmpeg could not encode '" + path + "'";
        std::remove(temp.c_str());
        return false;
    }
    return StandInFiles::CommitTempFile(path, error);
}

} // namespace StandInMovies
