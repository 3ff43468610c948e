/*
 * Starts small scripts in a temporary folder and checks what they receive, and which error number
 * comes back when a start fails. A marker script records its arguments and working folder in a
 * marker file; because StartProgram returns without waiting for the program, the tests wait for
 * that file before they compare. The fixture supplies the folder and the marker path and restores
 * the current folder, which several tests change. The /proc helpers serve the test that looks for
 * child processes left behind.
 */
#include "platform/ProgramStarter.h"

#include "tests/support/MarkerScripts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ios>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace MarkerScripts;
using Platform::StartProgram;

namespace {

// Fields of /proc/<pid>/stat after the parenthesised command name: state, then parent id; empty
// when the process is gone (it can end between the listing of /proc and the read, which then fails).
std::string StatAfterName(int pid) {
    std::string stat;
    try {
        stat = ReadTextFile("/proc/" + std::to_string(pid) + "/stat");
    } catch (const std::ios_base::failure&) {
        return std::string();
    }
    // A command name may itself contain ")", so the last one is taken as its end. From "42 (a) b)
    // S 7" the result is "S 7".
    const size_t close = stat.rfind(')');
    return close == std::string::npos ? std::string() : stat.substr(close + 2);
}

// Gives '?' for a process that is gone, which a check for 'Z' does not mistake for a zombie.
char StateOf(int pid) {
    const std::string rest = StatAfterName(pid);
    return rest.empty() ? '?' : rest[0];
}

// Skips the state letter and the space after it, so "S 812 ..." gives 812. A process that is gone
// gives -1, which matches no real process id.
int ParentOf(int pid) {
    const std::string rest = StatAfterName(pid);
    return rest.size() > 2 ? std::atoi(rest.c_str() + 2) : -1;
}

std::vector<int> ChildrenOfThisProcess() {
    std::vector<int> children;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        // Only names made wholly of digits are processes; entries such as "self" or "meminfo" are
        // passed over.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const int pid = std::atoi(name.c_str());
        if (ParentOf(pid) == getpid()) children.push_back(pid);
    }
    return children;
}

class ProgramStarterTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = MakeTempFolder("varnix-start");
        ASSERT_FALSE(root_.empty());
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof(here)), nullptr);
        oldFolder_ = here;
        // Only the path is set here. The file appears when a script runs, so its existence is the
        // proof of a start.
        marker_ = root_ / "started.txt";
    }
    void TearDown() override {
        // The process must leave root_ before it is deleted, or getcwd in the next SetUp would
        // fail.
        ASSERT_EQ(chdir(oldFolder_.c_str()), 0);
        std::error_code ec;
        // With an error code given, a failed removal does not throw out of TearDown.
        fs::remove_all(root_, ec);
    }

    fs::path root_;
    fs::path marker_;
    std::string oldFolder_;
};

TEST_F(ProgramStarterTest, ArgumentsReachTheProgramUnchangedWithoutAShell) {
    const fs::path program = root_ / "bin" / "Prog";
    WriteMarkerScript(program, marker_);
    // Each of these would come out changed from an unquoted shell line: split at the space,
    // stripped of quotes, run as a command, expanded to file names or dropped as empty.
    const std::vector<std::string> args = {"a b", "\"quoted\"", "; touch PWNED", "$(touch PWNED2)", "*", "", "'"};

    EXPECT_EQ(StartProgram(program.string(), args, root_.string()), Platform::StartProgramStarted);
    StartedRecord record;
    ASSERT_TRUE(WaitForMarker(marker_, &record));
    EXPECT_EQ(record.program, program.string());
    EXPECT_EQ(record.argc, static_cast<int>(args.size()));
    EXPECT_EQ(record.args, args);
    EXPECT_EQ(record.folder, Physical(root_));
    // The program runs in root_, so a touch carried out by a shell would leave its file there.
    EXPECT_FALSE(fs::exists(root_ / "PWNED"));
    EXPECT_FALSE(fs::exists(root_ / "PWNED2"));
}

TEST_F(ProgramStarterTest, RelativePathsComeFromTheCurrentFolderWithWindowsSeparatorsAndAnyCase) {
    WriteMarkerScript(root_ / "Disc" / "Setup.exe", marker_);
    fs::create_directories(root_ / "work");
    ASSERT_EQ(chdir(root_.c_str()), 0);

    // The working folder is entered only after the path is fixed, so it cannot change which file runs.
    EXPECT_EQ(StartProgram("DISC\\setup.EXE", {}, "work"), Platform::StartProgramStarted);
    StartedRecord record;
    ASSERT_TRUE(WaitForMarker(marker_, &record));
    // The program sees the full path with the spelling found on disk, not the one the caller
    // typed.
    EXPECT_EQ(record.program, Physical(root_) + "/Disc/Setup.exe");
    EXPECT_EQ(record.argc, 0);
    EXPECT_EQ(record.folder, Physical(root_ / "work"));
}

TEST_F(ProgramStarterTest, AnEmptyWorkingFolderKeepsTheCallersFolder) {
    WriteMarkerScript(root_ / "setup.exe", marker_);
    ASSERT_EQ(chdir(root_.c_str()), 0);
    EXPECT_EQ(StartProgram("setup.exe", {}, ""), Platform::StartProgramStarted);
    StartedRecord record;
    ASSERT_TRUE(WaitForMarker(marker_, &record));
    EXPECT_EQ(record.folder, Physical(root_));
}

TEST_F(ProgramStarterTest, ReturnsBeforeTheProgramEndsAndLeavesNoChildBehind) {
    const fs::path go = root_ / "go";
    // Given the "go" path, the script writes its process id to a ".pid" file and holds back the
    // marker until "go" exists.
    WriteMarkerScript(root_ / "slow", marker_, go);

    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(StartProgram((root_ / "slow").string(), {}, ""), Platform::StartProgramStarted);
    // The program cannot have finished yet, since "go" is written only further down; a start that
    // waited for it would hang here.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(3));
    EXPECT_FALSE(fs::exists(marker_)); // still waiting for "go"

    // The program is not a child of ours (so it can never become our zombie), and the short-lived
    // process between us has been reaped already.
    std::string pidText;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Empty text means that the id is not written yet. After 5 seconds the loop gives up, atoi
    // turns the empty text into 0 and the ASSERT below fails.
    while ((pidText = ReadTextFile(marker_.string() + ".pid")).empty() && std::chrono::steady_clock::now() < deadline)
        usleep(10000);
    const int pid = std::atoi(pidText.c_str());
    ASSERT_GT(pid, 0);
    EXPECT_NE(ParentOf(pid), getpid());
    for (int child : ChildrenOfThisProcess())
        EXPECT_NE(StateOf(child), 'Z') << "zombie child " << child;
    EXPECT_FALSE(fs::exists(marker_)); // still waiting for "go"

    // Lets the script finish, and the marker then shows that it was still alive after the start
    // call returned.
    WriteTextFile(go, "");
    EXPECT_TRUE(WaitForMarker(marker_, nullptr, 10000));
}

TEST_F(ProgramStarterTest, FailuresGiveWindowsStyleErrorNumbers) {
    WriteTextFile(root_ / "plain.txt", "not a program\n");
    WriteTextFile(root_ / "noshebang", "echo hello\n");
    // Executable but without a "#!" line, so the system cannot tell how to run it; plain.txt lacks
    // the execute permission and gives a different error.
    MakeExecutable(root_ / "noshebang");
    // For a missing interpreter the system reports the same "no such file" error as for a missing
    // program, hence FileNotFound in the table.
    WriteTextFile(root_ / "nointerpreter", "#!/nonexistent/interpreter\n");
    MakeExecutable(root_ / "nointerpreter");
    // A program that would run, so the cases that use it with a bad working folder can fail only
    // because of that folder.
    WriteMarkerScript(root_ / "good", marker_);
    fs::create_directories(root_ / "folder");
    ASSERT_EQ(chdir(root_.c_str()), 0);

    struct Case {
        std::string path;
        std::string folder;
        int expected;
    };
    const std::vector<Case> cases = {
        {"", "", Platform::StartProgramFileNotFound},
        {"missing", "", Platform::StartProgramFileNotFound},
        {"missing/good", "", Platform::StartProgramFileNotFound},
        {"sh", "", Platform::StartProgramFileNotFound}, // never looked up in PATH
        {"good", "no such folder", Platform::StartProgramPathNotFound},
        {"good", "plain.txt", Platform::StartProgramPathNotFound},
        {"plain.txt", "", Platform::StartProgramAccessDenied},
        {"folder", "", Platform::StartProgramAccessDenied},
        {"noshebang", "", Platform::StartProgramBadFormat},
        {"nointerpreter", "", Platform::StartProgramFileNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " in \"" + c.folder + "\"");
        EXPECT_EQ(StartProgram(c.path, {}, c.folder), c.expected);
    }
    // "good" must not have run in any case: a working folder that cannot be entered stops the
    // start instead of being ignored.
    EXPECT_FALSE(WaitForMarker(marker_, nullptr, 200));
}

} // namespace
