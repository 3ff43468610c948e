// Runs the real disc launcher against a temporary configuration folder and a temporary disc
// folder. The programs it may start are scripts that leave a marker saying how they were started.
#include "platform/Files.h"
#include "platform/Registry.h"
#include "tests/support/MarkerScripts.h"
#include "tests/support/TempConfigHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef VARNIX_AMBREL_PATH

namespace fs = std::filesystem;
using namespace MarkerScripts;
using namespace Platform;

namespace {

const char* const kKey = "Software\\Varnix Qelt\\TolvaneLive\\";
const int kStarted = 42;

class AmbrelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A program the launcher starts is the child of a helper process that ends at once; with
        // this the program is handed to the test instead of to init, so the test can tell when
        // it has ended.
        ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0), 0);
        disc_ = root_ / "disc";
        markers_ = root_ / "markers";
        fs::create_directories(disc_);
        fs::create_directories(markers_);
        WriteMarkerScript(disc_ / "setup.exe", markers_ / "setup");
    }

    void TearDown() override {
        EXPECT_TRUE(StartedProgramsEnded());
        prctl(PR_SET_CHILD_SUBREAPER, 0, 0, 0, 0);
    }

    // Runs the launcher in the disc folder; its exit code, or -1 when it did not end in 10 s.
    // The launcher runs in a process group of its own, which whatever it starts inherits.
    int RunAmbrel() {
        const std::string errFile = (root_ / "ambrel-stderr.txt").string();
        const pid_t pid = fork();
        if (pid == 0) {
            setpgid(0, 0);
            if (chdir(disc_.c_str()) != 0) _exit(126);
            const int fd = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) {
                dup2(fd, 2);
                close(fd);
            }
            execl(VARNIX_AMBREL_PATH, "Ambrel", static_cast<char*>(nullptr));
            _exit(127);
        }
        if (pid < 0) return -1;
        setpgid(pid, pid); // (fails harmlessly once the child has done it and started the launcher)
        groups_.push_back(pid);
        int status = 0;
        for (int i = 0; i < 5000; ++i) {
            if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            usleep(2000);
        }
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return -1;
    }

    std::string AmbrelStderr() const { return ReadTextFile(root_ / "ambrel-stderr.txt"); }

    // Fills the install key with a fresh registry file.
    void Install(uint32_t installed, const std::string& path) {
        fs::remove(registryFile_);
        RegistryKey key = nullptr;
        ASSERT_EQ(RegistryCreateKey(kKey, &key), RegistryStatus::Ok);
        ASSERT_EQ(RegistrySetDword(key, "QuessalyInstalled", installed), RegistryStatus::Ok);
        ASSERT_EQ(RegistrySetString(key, "Path", path), RegistryStatus::Ok);
        RegistryCloseKey(key);
    }

    // An installed game folder with its launcher program.
    fs::path MakeInstallation(const std::string& name) {
        const fs::path folder = root_ / name;
        WriteMarkerScript(folder / "launcher" / "OstrikLauncher.exe", markers_ / "launcher");
        return folder;
    }

    // Waits (up to 10 s) until every program the launchers run so far started has ended, and
    // reaps them. When the launcher ends, what it started has been started and handed to this
    // process (its helper process is gone), so the launcher's process groups hold all of it. A
    // program still running after 10 s is killed, and the answer is false.
    bool StartedProgramsEnded() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        bool allEnded = true;
        for (const pid_t group : groups_) {
            for (;;) {
                int status = 0;
                const pid_t reaped = waitpid(-group, &status, WNOHANG);
                if (reaped > 0 || (reaped < 0 && errno == EINTR)) continue;
                if (reaped < 0) break; // none of the group is left
                if (std::chrono::steady_clock::now() >= deadline) {
                    allEnded = false;
                    kill(-group, SIGKILL);
                    while (waitpid(-group, &status, 0) > 0 || errno == EINTR) {
                    }
                    break;
                }
                usleep(1000);
            }
        }
        groups_.clear();
        return allEnded;
    }

    // After the launcher has ended, anything it started has already been started; once all of
    // it has ended, a script that did run has written its marker.
    std::vector<std::string> MarkersOnceAllHaveEnded() {
        EXPECT_TRUE(StartedProgramsEnded());
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(markers_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    void ClearMarkers() {
        for (const auto& entry : fs::directory_iterator(markers_))
            fs::remove(entry.path());
    }

    // The launcher inherits its HOME and XDG_CONFIG_HOME; the test's own registry calls use them too.
    TempConfigHome home_{"varnix-ambrel"};
    fs::path root_ = home_.Root();
    fs::path disc_;
    fs::path markers_;
    fs::path registryFile_ = home_.RegistryFile();
    // The process groups of the launchers run (each leader's process id).
    std::vector<pid_t> groups_;
};

TEST_F(AmbrelTest, NoKeyCreatesTheKeyEmptyAndStartsSetupFromTheDisc) {
    ASSERT_FALSE(fs::exists(registryFile_));
    EXPECT_EQ(RunAmbrel(), kStarted);

    StartedRecord record;
    ASSERT_TRUE(WaitForMarker(markers_ / "setup", &record));
    EXPECT_EQ(record.program, Physical(disc_) + "/setup.exe");
    EXPECT_EQ(record.argc, 0);
    EXPECT_EQ(record.folder, Physical(disc_));
    EXPECT_EQ(MarkersOnceAllHaveEnded(), std::vector<std::string>{"setup"});

    RegistryKey key = nullptr;
    ASSERT_EQ(RegistryOpenKey(kKey, &key), RegistryStatus::Ok);
    EXPECT_EQ(RegistryQueryValue(key, "QuessalyInstalled", nullptr, nullptr), RegistryStatus::NotFound);
    EXPECT_EQ(RegistryQueryValue(key, "Path", nullptr, nullptr), RegistryStatus::NotFound);
    RegistryCloseKey(key);
    EXPECT_EQ(ReadTextFile(registryFile_), "VarnixRegistry 1\n[Software\\Varnix Qelt\\TolvaneLive]\nend\n");
}

TEST_F(AmbrelTest, SetupIsFoundWhateverItsLetterCaseOnTheDisc) {
    fs::remove(disc_ / "setup.exe");
    WriteMarkerScript(disc_ / "SETUP.EXE", markers_ / "setup");
    EXPECT_EQ(RunAmbrel(), kStarted);
    StartedRecord record;
    ASSERT_TRUE(WaitForMarker(markers_ / "setup", &record));
    EXPECT_EQ(record.program, Physical(disc_) + "/SETUP.EXE");
}

TEST_F(AmbrelTest, MissingSetupEndsWithTheFileNotFoundNumber) {
    fs::remove(disc_ / "setup.exe");
    EXPECT_EQ(RunAmbrel(), 2);
    EXPECT_TRUE(MarkersOnceAllHaveEnded().empty());
    EXPECT_TRUE(fs::exists(registryFile_)); // the key is created all the same
}

struct InstalledCase {
    const char* what;
    std::string folderName;   // the installation's folder under the test root
    std::string pathSuffix;   // appended to the stored "Path" after the folder
    bool backslashSeparators; // store "Path" with "\" in place of "/"
};

void PrintTo(const InstalledCase& c, std::ostream* os) {
    *os << c.what;
}

class AmbrelInstalledTest : public AmbrelTest, public ::testing::WithParamInterface<InstalledCase> {};

TEST_P(AmbrelInstalledTest, StartsTheInstalledLauncherInItsOwnFolder) {
    const InstalledCase& c = GetParam();
    const fs::path folder = MakeInstallation(c.folderName);
    std::string path = folder.string() + c.pathSuffix;
    if (c.backslashSeparators) {
        for (char& ch : path) {
            if (ch == '/') ch = '\\';
        }
    }
    Install(1, path);

    EXPECT_EQ(RunAmbrel(), kStarted);
    StartedRecord record;
    ASSERT_TRUE(WaitForMarker(markers_ / "launcher", &record));
    EXPECT_EQ(record.program, (folder / "launcher" / "OstrikLauncher.exe").string());
    EXPECT_EQ(record.argc, 0);
    EXPECT_EQ(record.folder, Physical(folder / "launcher"));
    // Exactly that file and nothing else: no setup, no decoy, nothing a shell would have run.
    EXPECT_EQ(MarkersOnceAllHaveEnded(), std::vector<std::string>{"launcher"});
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name != "PWNED" && name != "PWNED2") << entry.path();
    }
}

// 300 characters in all, reached with parts no longer than a file name may be.
std::string LongFolderName(size_t rootLength, size_t total) {
    std::string name;
    const size_t wanted = total - rootLength - 1; // "/" after the root
    while (wanted - name.size() > 101)
        name += std::string(100, 'L') + "/";
    return name + std::string(wanted - name.size(), 'L');
}

INSTANTIATE_TEST_SUITE_P(Paths, AmbrelInstalledTest,
                         ::testing::Values(InstalledCase{"plain", "Games/Tolvane", "", false},
                                           InstalledCase{"ending in a separator", "Games/Tolvane", "/", false},
                                           InstalledCase{"ending in a Windows separator", "Games/Tolvane", "\\", false},
                                           InstalledCase{"Windows separators", "Games/Tolvane Live", "", true},
                                           InstalledCase{"spaces quotes and semicolons",
                                                         "My \"Games\"; touch PWNED; $(touch PWNED2) & 'x'", "",
                                                         false}),
                         [](const ::testing::TestParamInfo<InstalledCase>& param) {
                             std::string name;
                             for (const char* p = param.param.what; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST_F(AmbrelTest, SpecialCharactersDoNotStartAnyOtherProgram) {
    // Decoys where a command line split at the space or the ";" would have led.
    const std::string name = "My Games;decoy";
    WriteMarkerScript(root_ / "My", markers_ / "decoy-my");
    WriteMarkerScript(disc_ / "decoy" / "launcher" / "OstrikLauncher.exe", markers_ / "decoy-semicolon");
    const fs::path folder = MakeInstallation(name);
    Install(1, folder.string());
    EXPECT_EQ(RunAmbrel(), kStarted);
    ASSERT_TRUE(WaitForMarker(markers_ / "launcher", nullptr));
    EXPECT_EQ(MarkersOnceAllHaveEnded(), std::vector<std::string>{"launcher"});
}

TEST_F(AmbrelTest, AThreeHundredCharacterPathIsUsedWhole) {
    const std::string name = LongFolderName(root_.string().size(), 300);
    const fs::path folder = MakeInstallation(name);
    ASSERT_EQ(folder.string().size(), 300u);
    Install(1, folder.string());

    EXPECT_EQ(RunAmbrel(), kStarted);
    StartedRecord record;
    ASSERT_TRUE(WaitForMarker(markers_ / "launcher", &record));
    EXPECT_EQ(record.program, folder.string() + "/launcher/OstrikLauncher.exe");
    EXPECT_EQ(record.folder, Physical(folder / "launcher"));
    EXPECT_EQ(MarkersOnceAllHaveEnded(), std::vector<std::string>{"launcher"});
}

TEST_F(AmbrelTest, KeyAndValueNamesAreFoundWhateverTheirLetterCase) {
    const fs::path folder = MakeInstallation("Games/Tolvane");
    WriteTextFile(registryFile_, "VarnixRegistry 1\n"
                                 "[SOFTWARE\\varnix qelt\\tolvanelive]\n"
                                 "\"quessalyinstalled\"=dword:1\n"
                                 "\"PATH\"=sz:\"" +
                                     folder.string() + "\"\nend\n");
    EXPECT_EQ(RunAmbrel(), kStarted);
    EXPECT_TRUE(WaitForMarker(markers_ / "launcher", nullptr));
}

TEST_F(AmbrelTest, InstalledWithoutAUsablePathStartsNothingAndEndsWithZero) {
    MakeInstallation("Games/Tolvane");
    struct Case {
        const char* what;
        void (*store)(RegistryKey key);
    };
    const Case cases[] = {
        {"no Path", [](RegistryKey) {}},
        {"empty Path", [](RegistryKey key) { RegistrySetString(key, "Path", ""); }},
        {"Path as a dword", [](RegistryKey key) { RegistrySetDword(key, "Path", 1); }},
        {"Path as binary",
         [](RegistryKey key) {
             RegistrySetBinary(key, "Path", {'/', 't'});
         }},
        {"Path starting with NUL", [](RegistryKey key) { RegistrySetString(key, "Path", std::string("\0/x", 3)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(registryFile_);
        ClearMarkers();
        RegistryKey key = nullptr;
        ASSERT_EQ(RegistryCreateKey(kKey, &key), RegistryStatus::Ok);
        ASSERT_EQ(RegistrySetDword(key, "QuessalyInstalled", 1), RegistryStatus::Ok);
        c.store(key);
        RegistryCloseKey(key);

        EXPECT_EQ(RunAmbrel(), 0);
        EXPECT_TRUE(MarkersOnceAllHaveEnded().empty());
    }
}

TEST_F(AmbrelTest, AnythingButTheDwordOneMeansNotInstalled) {
    const fs::path folder = MakeInstallation("Games/Tolvane");
    struct Case {
        const char* what;
        void (*store)(RegistryKey key);
    };
    const Case cases[] = {
        {"no value", [](RegistryKey) {}},
        {"dword 0", [](RegistryKey key) { RegistrySetDword(key, "QuessalyInstalled", 0); }},
        {"dword 2", [](RegistryKey key) { RegistrySetDword(key, "QuessalyInstalled", 2); }},
        {"dword 0x101", [](RegistryKey key) { RegistrySetDword(key, "QuessalyInstalled", 0x101); }},
        {"dword 0x01000000", [](RegistryKey key) { RegistrySetDword(key, "QuessalyInstalled", 0x01000000); }},
        {"dword 0xFFFFFFFF", [](RegistryKey key) { RegistrySetDword(key, "QuessalyInstalled", 0xFFFFFFFFu); }},
        {"string \"1\"", [](RegistryKey key) { RegistrySetString(key, "QuessalyInstalled", "1"); }},
        {"binary of 1 byte", [](RegistryKey key) { RegistrySetBinary(key, "QuessalyInstalled", {1}); }},
        {"binary of 2 bytes",
         [](RegistryKey key) {
             RegistrySetBinary(key, "QuessalyInstalled", {1, 0});
         }},
        {"binary of 3 bytes",
         [](RegistryKey key) {
             RegistrySetBinary(key, "QuessalyInstalled", {1, 0, 0});
         }},
        {"binary of 4 bytes",
         [](RegistryKey key) {
             RegistrySetBinary(key, "QuessalyInstalled", {1, 0, 0, 0});
         }},
        {"binary of 5 bytes",
         [](RegistryKey key) {
             RegistrySetBinary(key, "QuessalyInstalled", {1, 0, 0, 0, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(registryFile_);
        ClearMarkers();
        RegistryKey key = nullptr;
        ASSERT_EQ(RegistryCreateKey(kKey, &key), RegistryStatus::Ok);
        ASSERT_EQ(RegistrySetString(key, "Path", folder.string()), RegistryStatus::Ok);
        c.store(key);
        RegistryCloseKey(key);

        EXPECT_EQ(RunAmbrel(), kStarted);
        EXPECT_TRUE(WaitForMarker(markers_ / "setup", nullptr));
        EXPECT_EQ(MarkersOnceAllHaveEnded(), std::vector<std::string>{"setup"});
    }
}

TEST_F(AmbrelTest, ABrokenRegistryFileReadsAsNoKeyAndIsKept) {
    const fs::path folder = MakeInstallation("Games/Tolvane");
    Install(1, folder.string());
    const std::string valid = ReadTextFile(registryFile_);
    const size_t endLine = valid.rfind("end\n");
    ASSERT_NE(endLine, std::string::npos);

    const std::vector<std::string> broken = {
        "",
        "garbage\n",
        std::string("\x00\x01\x02\xff", 4),
        valid.substr(0, 10),
        valid.substr(0, endLine),
        valid.substr(0, valid.size() - 1),
        "VarnixRegistry 1\n[Software\\Varnix Qelt\\TolvaneLive]\n\"QuessalyInstalled\"=dword:1x\nend\n",
    };
    for (size_t i = 0; i < broken.size(); ++i) {
        SCOPED_TRACE(i);
        ClearMarkers();
        WriteTextFile(registryFile_, broken[i]);

        EXPECT_EQ(RunAmbrel(), kStarted);
        EXPECT_TRUE(WaitForMarker(markers_ / "setup", nullptr));
        EXPECT_EQ(MarkersOnceAllHaveEnded(), std::vector<std::string>{"setup"});
        EXPECT_EQ(ReadTextFile(registryFile_), broken[i]);
        EXPECT_NE(AmbrelStderr().find(registryFile_.string()), std::string::npos);
    }
}

TEST_F(AmbrelTest, AStartThatFailsGivesItsErrorNumber) {
    // Installed, but the launcher program is gone or cannot run.
    const fs::path folder = root_ / "Games" / "Tolvane";
    fs::create_directories(folder / "launcher");
    Install(1, folder.string());
    EXPECT_EQ(RunAmbrel(), 2);

    WriteTextFile(folder / "launcher" / "OstrikLauncher.exe", "not a program\n");
    EXPECT_EQ(RunAmbrel(), 5);

    MakeExecutable(folder / "launcher" / "OstrikLauncher.exe");
    EXPECT_EQ(RunAmbrel(), 11);
    EXPECT_TRUE(MarkersOnceAllHaveEnded().empty());
}

} // namespace

#endif // VARNIX_AMBREL_PATH
