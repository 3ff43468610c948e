// Saved progress in the real program when the save folder is read-only or a record cannot be
// read. The game runs without root's power over file permissions (the tests may run as root),
// with message boxes shown as windows as a player sees them: the box appears once, waits for OK,
// and the game goes on; the log names the file and the reason; nothing on disk is replaced.
#include "app/PlayerRoster.h"
#include "e2e/GameRootTest.h"
#include "e2e/RunningGame.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

#if defined(VARNIX_MARQUELL_PATH)

namespace SavesE2ETest {

using Bytes = std::vector<char>;

Bytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

class SavesE2ETest : public GameRootTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(ReadyToPlay());
        game_.ClearPlayState();
        const fs::path old = fs::current_path();
        fs::current_path(game_.WorkFolder());
        {
            PlayerRoster roster;
            roster.LoadProfile("Ulmarch");
            const int id = roster.CreatePlayer("Tess", roster.GetOwnerId(), nullptr);
            roster.SetCurrentPlayer(id);
            roster.SetCurrentRealWorldBalance(123456);
            roster.SaveCurrentPlayer();
        }
        fs::current_path(old);
    }

    void TearDown() override {
        if (game_.Process().IsRunning()) game_.Process().Kill();
        for (const fs::path& p : restore_)
            chmod(p.c_str(), S_ISDIR(Mode(p)) ? 0755 : 0644);
    }

    static mode_t Mode(const fs::path& p) {
        struct stat st {};
        stat(p.c_str(), &st);
        return st.st_mode;
    }

    void LockUp(const fs::path& p, mode_t mode) {
        restore_.push_back(p);
        ASSERT_EQ(chmod(p.c_str(), mode), 0) << p;
    }

    fs::path Profile() const { return game_.RootFolder() / "SavedData" / "Ulmarch"; }

    // The game as a player starts it from the desktop: boxes are windows. It runs without root's
    // power to read and write whatever the permissions say.
    bool StartGame() {
        // The tests' log-only setting is not passed on.
        const char* mode = std::getenv(Platform::MessageBoxModeVariable);
        const std::string saved = mode ? mode : "";
        unsetenv(Platform::MessageBoxModeVariable);
        const bool started =
            game_.Process().Start({"/usr/bin/setpriv", "--bounding-set=-dac_override,-dac_read_search",
                                   "--inh-caps=-dac_override,-dac_read_search", "--", VARNIX_MARQUELL_PATH},
                                  game_.WorkFolder().string(), {"ALSOFT_DRIVERS=null"}, game_.OutputFile().string());
        if (mode) setenv(Platform::MessageBoxModeVariable, saved.c_str(), 1);
        return started;
    }

    // The id of the top-level window titled exactly `title`, "" when none appeared in time.
    static std::string FindBox(const std::string& title, int timeoutMs = 20000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            const std::string id =
                Trimmed(RunAndCapture("xdotool search --name '^" + title + "$' 2>/dev/null | head -n1"));
            if (!id.empty()) return id;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return "";
    }

    static bool BoxIsOpen(const std::string& title) {
        return !Trimmed(RunAndCapture("xdotool search --name '^" + title + "$' 2>/dev/null")).empty();
    }

    // The box waits for OK (the game stands still meanwhile); Return closes it.
    void AcknowledgeBox(const std::string& title, const std::string& screenshot) {
        const std::string box = FindBox(title);
        ASSERT_FALSE(box.empty()) << "no box titled \"" << title << "\" appeared\n" << game_.Log();
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        EXPECT_TRUE(BoxIsOpen(title)) << "the box went without an OK";
        EXPECT_TRUE(game_.Screenshot(screenshot)) << screenshot;
        RunAndCapture("xdotool key --window " + box + " Return");
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (BoxIsOpen(title) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(BoxIsOpen(title)) << "Return did not close the box";
    }

    // Plays on to the lobby past the opening movie, then closes the window; the game saves its
    // settings as it ends.
    void PlayOnAndClose() {
        const std::string window = game_.FindWindow();
        ASSERT_FALSE(window.empty()) << "no game window appeared\n" << game_.Log();
        ASSERT_TRUE(game_.WaitForLog("Game started: opening movie")) << game_.Log();
        RunAndCapture("xdotool key --window " + window + " space");
        ASSERT_TRUE(game_.WaitForLog("Lobby: ready")) << game_.Log();
        RunAndCapture(std::string(VARNIX_SEND_WINDOW_CLOSE) + " " + window);
        EXPECT_EQ(game_.Process().Wait(20000), 0) << game_.Log();
    }

    static size_t LinesWithAll(const std::string& log, const std::vector<std::string>& texts) {
        size_t count = 0;
        size_t start = 0;
        while (start < log.size()) {
            size_t end = log.find('\n', start);
            if (end == std::string::npos) end = log.size();
            const std::string line = log.substr(start, end - start);
            bool all = true;
            for (const std::string& t : texts)
                all = all && line.find(t) != std::string::npos;
            count += all ? 1 : 0;
            start = end + 1;
        }
        return count;
    }

    std::vector<fs::path> restore_;
};

TEST_F(SavesE2ETest, AReadOnlySaveFolderIsToldOnceLoggedAndLeftAsItIs) {
    const fs::path player = Profile() / "00000001000003e8.dat";
    const fs::path serverVars = Profile() / "ServerVars.dat";
    const Bytes playerBefore = ReadBytes(player);
    const Bytes serverVarsBefore = ReadBytes(serverVars);
    ASSERT_FALSE(playerBefore.empty());
    LockUp(Profile(), 0555);

    ASSERT_TRUE(StartGame());
    AcknowledgeBox("Cannot save progress", "saves-read-only-folder-box.png");
    PlayOnAndClose();

    const std::string log = game_.Log();
    // The start (the current player is stored) and the end (the settings) both failed to save.
    EXPECT_GE(LinesWithAll(log, {"cannot save", "SavedData/Ulmarch/ServerVars.dat", "Permission denied"}), 1u) << log;
    EXPECT_GE(LinesWithAll(log, {"cannot save", "SavedData/Ulmarch/settings-000003E8.sav", "Permission denied"}), 1u)
        << log;
    EXPECT_EQ(CountOccurrences(log, "Message box [Cannot save progress]"), 1u) << "told once a session";
    EXPECT_EQ(ReadBytes(player), playerBefore);
    EXPECT_EQ(ReadBytes(serverVars), serverVarsBefore);
    EXPECT_FALSE(fs::exists(Profile() / "settings-000003E8.sav"));
}

TEST_F(SavesE2ETest, ARecordThatCannotBeReadIsToldOnceAndNeverWrittenOver) {
    // The player's own settings: music off, quiet effects, the Real World.
    Bytes settings(75, 0);
    settings[4] = 7;   // effects volume
    settings[8] = 9;   // music volume
    settings[12] = 11; // ambient volume
    const fs::path settingsFile = Profile() / "settings-000003E8.sav";
    {
        std::ofstream out(settingsFile, std::ios::binary);
        out.write(settings.data(), static_cast<std::streamsize>(settings.size()));
    }
    LockUp(settingsFile, 0);

    ASSERT_TRUE(StartGame());
    AcknowledgeBox("Cannot read saved progress", "saves-unreadable-record-box.png");
    PlayOnAndClose();

    const std::string log = game_.Log();
    EXPECT_GE(LinesWithAll(log, {"settings-000003E8.sav", "cannot be read", "Permission denied"}), 1u) << log;
    // The settings the game ends with are not those on disk: they are not saved over them.
    EXPECT_GE(LinesWithAll(log, {"settings-000003E8.sav", "not saved: the file there could not be read"}), 1u) << log;
    EXPECT_EQ(CountOccurrences(log, "Message box [Cannot read saved progress]"), 1u) << "told once a session";
    EXPECT_EQ(CountOccurrences(log, "Message box [Cannot save progress]"), 0u) << "nothing else failed";
    chmod(settingsFile.c_str(), 0644);
    EXPECT_EQ(ReadBytes(settingsFile), settings);
}

} // namespace SavesE2ETest

#endif
