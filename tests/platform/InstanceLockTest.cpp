/*
 * Checks who gets the lock on a file when several ask: a second lock in the same process, a lock
 * in another process, and one taken while a started program still runs. A lock ends with its
 * object or with the death of its process, and a file that cannot be made gives a third state,
 * neither held nor held elsewhere.
 */
#include "platform/InstanceLock.h"

#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

using Platform::InstanceLock;

namespace {

constexpr const char* kLockPath = "../../Marquell.lock";

// A process that holds a lock on the file until it is killed. It reports the state its lock
// reached through a pipe before it waits.
class LockHolderProcess {
public:
    // The child sends its state as one digit, so state 2 travels as '2' and comes back as 2. If
    // the pipe or the fork fails, the reported state stays -1.
    explicit LockHolderProcess(const std::string& path) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            InstanceLock lock(path);
            const char state = static_cast<char>('0' + static_cast<int>(lock.GetState()));
            if (write(fds[1], &state, 1) != 1) _exit(2);
            for (;;)
                pause();
        }
        // With the parent's write end closed, the child's is the last one, so a child that dies
        // without reporting ends the read instead of leaving it blocked.
        close(fds[1]);
        char state = 0;
        if (pid_ > 0 && read(fds[0], &state, 1) == 1) reported_ = state - '0';
        close(fds[0]);
    }
    ~LockHolderProcess() { Kill(); }
    // The state of the child's lock, -1 when it never said.
    int Reported() const { return reported_; }
    // SIGKILL: the child gets no chance to release anything itself.
    void Kill() {
        // Makes a second call, such as the destructor's after an explicit kill, do nothing. It
        // also keeps -1 away from kill(), which would signal every process it may.
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        // Waits until the child is really gone, so that its lock is released before the caller
        // tries the file again.
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int reported_ = -1;
};

class InstanceLockTest : public ::testing::Test {
protected:
    TempGameRoot root_;
};

} // namespace

TEST_F(InstanceLockTest, TheFirstLockHoldsAndASecondFindsItTakenUntilTheFirstIsGone) {
    auto first = std::make_unique<InstanceLock>(kLockPath);
    EXPECT_EQ(first->GetState(), InstanceLock::State::Held) << first->GetError();
    {
        InstanceLock second(kLockPath);
        EXPECT_EQ(second.GetState(), InstanceLock::State::HeldElsewhere);
        EXPECT_TRUE(second.GetError().empty());
    }
    // The refused attempt did not take the lock away from the first.
    EXPECT_TRUE(InstanceLock(kLockPath).IsHeldElsewhere());
    first.reset();
    InstanceLock third(kLockPath);
    EXPECT_TRUE(third.IsHeld());
}

TEST_F(InstanceLockTest, TheLockFileIsFoundWhateverTheLetterCaseAndItsBytesAreLeftAlone) {
    WriteFileBytes(root_.Path("Marquell.lock"), {'k', 'e', 'e', 'p'});
    InstanceLock first("..\\..\\MARQUELL.lock");
    ASSERT_TRUE(first.IsHeld()) << first.GetError();
    InstanceLock second("../../marquell.LOCK");
    EXPECT_TRUE(second.IsHeldElsewhere());
    EXPECT_EQ(ReadFileBytes(root_.Path("Marquell.lock")), (std::vector<uint8_t>{'k', 'e', 'e', 'p'}));
}

TEST_F(InstanceLockTest, ALockHeldByAnotherProcessIsSeenAndFreedWhenThatProcessIsKilled) {
    LockHolderProcess holder(root_.Path("Marquell.lock"));
    ASSERT_EQ(holder.Reported(), static_cast<int>(InstanceLock::State::Held));
    EXPECT_TRUE(InstanceLock(kLockPath).IsHeldElsewhere());
    holder.Kill();
    InstanceLock after(kLockPath);
    EXPECT_TRUE(after.IsHeld()) << after.GetError();
}

TEST_F(InstanceLockTest, AProgramStartedWhileTheLockIsHeldDoesNotKeepIt) {
    auto lock = std::make_unique<InstanceLock>(kLockPath);
    ASSERT_TRUE(lock->IsHeld());
    pid_t child = -1;
    char sleepPath[] = "/bin/sleep";
    char seconds[] = "30";
    char* argv[] = {sleepPath, seconds, nullptr};
    ASSERT_EQ(posix_spawn(&child, sleepPath, nullptr, nullptr, argv, environ), 0);
    // The started program is still sleeping here, so a lock file descriptor it had inherited could
    // keep the file locked after this release.
    lock.reset();
    InstanceLock next(kLockPath);
    EXPECT_TRUE(next.IsHeld()) << "the started program inherited the lock";
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

TEST_F(InstanceLockTest, AFileThatCannotBeMadeLeavesTheStateUnknownWithAReason) {
    // The parent folder does not exist, so the lock file cannot be created in it.
    InstanceLock lock("../../No Such Folder/Marquell.lock");
    EXPECT_EQ(lock.GetState(), InstanceLock::State::Unavailable);
    EXPECT_FALSE(lock.IsHeld());
    EXPECT_FALSE(lock.IsHeldElsewhere());
    EXPECT_NE(lock.GetError().find("Marquell.lock"), std::string::npos) << lock.GetError();
}
