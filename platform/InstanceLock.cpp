#include "platform/InstanceLock.h"

#include "platform/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Platform {

InstanceLock::InstanceLock(const std::string& path) {
    const std::string resolved = ResolvePath(path);
    // Close-on-exec: a program the game starts (a web browser) must not keep the lock alive
    // after the game has ended.
    fd_ = ::open(resolved.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0 && (errno == EACCES || errno == EROFS))
        fd_ = ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC); // a lock needs no write access
    if (fd_ < 0) {
        error_ = resolved + ": " + std::strerror(errno);
        return;
    }
    int result;
    do {
        result = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        state_ = State::Held;
        return;
    }
    if (errno == EWOULDBLOCK) {
        state_ = State::HeldElsewhere;
    } else {
        error_ = resolved + ": " + std::strerror(errno);
    }
    ::close(fd_);
    fd_ = -1;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_); // closing the only descriptor releases the lock
}

} // namespace Platform
