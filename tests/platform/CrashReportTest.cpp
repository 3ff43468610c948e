#include "platform/CrashReport.h"

#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A child that writes a log line, installs the report and dies by `signal`; how it ended.
int DieWithReport(const std::string& logPath, int signal) {
    const pid_t pid = fork();
    if (pid == 0) {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        WriteFileBytes(logPath, {'e', 'a', 'r', 'l', 'i', 'e', 'r', '\n'});
        if (!Platform::InstallCrashReport(logPath)) _exit(3);
        raise(signal);
        _exit(4); // not reached: the signal ends the child
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

} // namespace

class CrashReportTest : public ::testing::TestWithParam<int> {};

TEST_P(CrashReportTest, TheSignalAndTheStackFollowTheLogAndTheProgramStillDiesByIt) {
    TempGameRoot root;
    const std::string log = root.Path("Ogre.log");
    const int status = DieWithReport(log, GetParam());
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), GetParam());
    const std::vector<uint8_t> bytes = ReadFileBytes(log);
    const std::string text(bytes.begin(), bytes.end());
    const std::string said = "The game crashed: signal " + std::to_string(GetParam()) + "; call stack:\n";
    // What was logged before stays, the report comes after it, and the stack names frames.
    EXPECT_EQ(text.rfind("earlier\n", 0), 0u) << text;
    EXPECT_NE(text.find(said), std::string::npos) << text;
    EXPECT_GT(text.size(), std::string("earlier\n").size() + said.size() + 20) << text;
}

INSTANTIATE_TEST_SUITE_P(FatalSignals, CrashReportTest, ::testing::Values(SIGSEGV, SIGABRT, SIGFPE));
