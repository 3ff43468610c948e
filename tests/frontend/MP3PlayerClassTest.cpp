/*
 * Checks the music player from its folder file to its on-screen panel, using real files in a
 * temporary game root, a test sound device and a test clock. The first fixture writes a folder
 * file, builds a player that reads and scans that folder, then moves it on by frames that update
 * the samples before the player. Tests end a track by finishing its voice on the device and look
 * at the playlist, the voice, the log and the message boxes. The second fixture adds a recording
 * draw manager and mouse clicks, so that the panel is tested through its drawn quads and its
 * widgets.
 */
#include "frontend/MP3PlayerClass.h"

#include "app/SettingsClass.h"
#include "engine/RecordingDrawManager.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixGameEventListener.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixToggleButton.h"
#include "frontend/StandInButtonCaptions.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/TestSoundDevice.h"
#include "support/NoFileAccessOverride.h"
#include "support/TempGameRoot.h"
#include "support/ToneFile.h"
#include "support/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Platform::TestSoundDevice;
using Platform::VoiceState;

namespace {

constexpr uint32_t kStart = 100000;

class MP3PlayerTest : public ::testing::Test {
protected:
    // Random off and repeat on give playlists in folder order that wrap, unless a test changes
    // them before it makes its player. Message boxes left by an earlier test are taken at the end
    // so that they are not counted here.
    void SetUp() override {
        Platform::SetTestClock(kStart);
        SeedRandom(12345);
        SettingsClass* settings = GetSettings();
        settings->SetDefaults();
        settings->mp3Random = false;
        settings->mp3Repeat = true;
        settings->musicVolume = 60;
        oldSink_ = Platform::SetLogSink([this](const std::string& line) { log.push_back(line); });
        auto device = std::make_unique<TestSoundDevice>();
        // The audio system takes ownership of the device; this plain pointer stays behind for
        // looking at voices and is valid only until StopAudio.
        device_ = device.get();
        StartAudioOn(std::move(device));
        Platform::TakeShownMessageBoxes();
    }

    // The player goes first, while the audio and settings it uses still exist. The scan hook and
    // the log sink are taken out because they refer to objects of the finished test.
    void TearDown() override {
        player.reset();
        MP3PlayerClass::SetScanFolderHook(nullptr);
        StopAudio();
        delete SettingsClass::GetInstance();
        Platform::SetLogSink(oldSink_);
        Platform::ClearTestClock();
        Platform::TakeShownMessageBoxes();
    }

    // An absolute music folder inside this test's root: every test names different files, so the
    // sample's once-per-file error box shows again in each test.
    std::string Folder(const std::string& relative = "music") const { return root.Path(relative); }

    // Makes the parent folders as needed. With no content given the file is empty, which is enough
    // for scan tests, where only names matter.
    static void Touch(const std::string& path, const std::string& content = "") {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
    // Writes wave data under whatever name is given, .mp3 included. An assertion that fails here
    // leaves this helper only, not the test that called it.
    static void Tone(const std::string& path) {
        fs::create_directories(fs::path(path).parent_path());
        ASSERT_TRUE(WriteToneWav(path, 22050, 0.05));
    }
    void WriteFolderFile(const std::string& text) { Touch(root.Path("UlmarchMP3Directory.txt"), text); }
    // Read in binary so that a stray line end or blank at the end of the file would show up in the
    // comparison.
    std::string ReadFolderFile() const {
        std::ifstream in(root.Path("UlmarchMP3Directory.txt"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // n playable tracks t0.mp3 .. in the folder, named so that they list in that order.
    void Tracks(int n, const std::string& folder) {
        for (int i = 0; i < n; ++i)
            Tone(folder + "/t" + std::to_string(i) + ".mp3");
    }
    // The folder file is written first because the constructor reads it. The old player is
    // destroyed before the new one is built, so two players never hold tracks at once.
    MP3PlayerClass& Make(const std::string& folder) {
        WriteFolderFile(folder);
        player.reset();
        player = std::make_unique<MP3PlayerClass>(nullptr, "Ulmarch", nullptr);
        return *player;
    }

    // Looked up afresh on each call from the track's present stream. The result is null when the
    // device knows no voice for it, so check it before use where a track may not have loaded.
    const TestSoundDevice::Voice* Voice() const { return device_->FindVoice(player->GetTrack()->GetStream()); }
    bool TrackPlaying() const { return Voice() && Voice()->state == VoiceState::Playing; }
    // The track plays to its end; the next frame notices.
    void FinishTrack() {
        // Finishing the voice changes only the device; the frame that follows lets the sample
        // notice it and the player move on to its next track.
        device_->FinishVoice(player->GetTrack()->GetStream());
        Frame();
    }
    // Samples are updated before the player, so that the player sees in the same frame that its
    // track has ended.
    void Frame() {
        UpdateAllSamples();
        player->Update();
    }
    // Taking the boxes also empties the list, so each call counts only those shown since the last
    // one. A later expectation of 0 therefore means no new message, not none at all.
    int SoundErrorBoxes() {
        int n = 0;
        for (const Platform::ShownMessageBox& box : Platform::TakeShownMessageBoxes())
            n += box.caption == "Sound Error";
        return n;
    }
    // Accepts both separators because the player joins folder and file with a backslash while the
    // folder itself may hold forward slashes.
    std::string CurrentName() const {
        const std::string& path = player->GetFilePath(player->GetCurrentFile());
        return path.substr(path.find_last_of("\\/") + 1);
    }

    TempGameRoot root;
    TestSoundDevice* device_ = nullptr;
    std::unique_ptr<MP3PlayerClass> player;
    std::vector<std::string> log;

private:
    Platform::LogSink oldSink_;
};

} // namespace

// --- folder file ----------------------------------------------------------------------------------

TEST_F(MP3PlayerTest, AMissingFolderFileMeansTheDefaultFolderAndWritesTheFile) {
    Tone(root.Path("MP3s/Quessaly/song.mp3"));
    // The player is built directly, not through Make, since Make would write the folder file that
    // has to be missing here.
    player = std::make_unique<MP3PlayerClass>(nullptr, "Ulmarch", nullptr);
    EXPECT_EQ(player->GetFolder(), "../../MP3s/Quessaly");
    EXPECT_EQ(ReadFolderFile(), "../../MP3s/Quessaly") << "the folder alone, no line end";
    ASSERT_EQ(player->GetFileCount(), 1);
    EXPECT_EQ(player->GetFilePath(0), "../../MP3s/Quessaly\\song.mp3");
    EXPECT_TRUE(player->IsStopped()) << "nothing plays until Play";
    EXPECT_FALSE(TrackPlaying());
}

TEST_F(MP3PlayerTest, AFolderFileThatCannotBeReadIsKeptAndTheDefaultFolderPlays) {
    // A new session is begun before and after, so that the refusal to overwrite the unreadable
    // file stays within this test.
    Platform::StartSavedRecordSession();
    const std::string file = root.Path("UlmarchMP3Directory.txt");
    WriteFolderFile("/home/ann/My Music");
    // With all permissions gone the file exists but cannot be opened, which must not be treated
    // like a missing file: a missing one is written anew, this one has to survive.
    chmod(file.c_str(), 0);
    {
        NoFileAccessOverride obeyPermissions; // root as well
        ASSERT_TRUE(obeyPermissions.IsActive());
        player = std::make_unique<MP3PlayerClass>(nullptr, "Ulmarch", nullptr);
        EXPECT_EQ(player->GetFolder(), "../../MP3s/Quessaly");
        player->SetFolder(Folder("elsewhere")); // not written over this session either
    }
    // Permissions come back before the content is compared, because the test has to read the file
    // itself.
    chmod(file.c_str(), 0644);
    EXPECT_EQ(ReadFolderFile(), "/home/ann/My Music");
    bool named = false;
    // One single log line must hold both the file's name and the reason; two separate lines would
    // not count.
    for (const std::string& line : log)
        named = named || (line.find("UlmarchMP3Directory.txt") != std::string::npos &&
                          line.find("Permission denied") != std::string::npos);
    EXPECT_TRUE(named);
    Platform::StartSavedRecordSession();
}

TEST_F(MP3PlayerTest, TheFolderFileIsStrippedOfTrailingLineEndsBlanksAndBackslashes) {
    struct Case {
        std::string content;
        std::string folder;
    };
    const std::string longName(1100, 'x');
    // Trailing characters are taken off in any mixture: a blank, a tab, a backslash, a return and
    // two line feeds after the folder all go, while a blank inside the name stays. The NUL case
    // gives its length, 8 for the folder, 1 for the NUL and 4 for the rest, because a plain
    // literal would end at the NUL.
    const Case cases[] = {
        {"D:\\Music", "D:\\Music"},
        {"D:\\Music\n", "D:\\Music"},
        {"D:\\Music\r\n", "D:\\Music"},
        {"D:\\Music\\", "D:\\Music"},
        {"D:\\Music \t\\\r\n\n", "D:\\Music"},
        {"D:\\My Music", "D:\\My Music"},
        {"  \n", " "},                                     // the first character always stays
        {std::string("D:\\Music\0junk", 13), "D:\\Music"}, // a stray NUL ends the text
        {longName, longName.substr(0, 1022)},              // at most 1022 bytes are read
        {"", "../../MP3s/Quessaly"},                       // an empty file means the default
    };
    for (const Case& c : cases) {
        WriteFolderFile(c.content);
        MP3PlayerClass p(nullptr, "Ulmarch", nullptr);
        EXPECT_EQ(p.GetFolder(), c.folder) << c.content.substr(0, 40);
        // The constructor also writes the folder it settled on, so the cleaned text replaces the
        // raw one, and an empty file ends up holding the default folder.
        EXPECT_EQ(ReadFolderFile(), c.folder) << "written back as read";
        EXPECT_EQ(p.GetFileCount(), 0);
    }
}

TEST_F(MP3PlayerTest, EachEditionHasItsOwnFolderFileAndDefaultFolder) {
    struct Case {
        const char* profile;
        const char* file;
        const char* folder;
    };
    // A profile that matches none of the three names exactly, such as the lower-case one or the
    // empty one, gets the general file and the top music folder.
    const Case cases[] = {
        {"Ulmarch", "../../UlmarchMP3Directory.txt", "../../MP3s/Quessaly"},
        {"Merrowell", "../../MerrowellMP3Directory.txt", "../../MP3s/Brasquin"},
        {"Quorran", "../../QuorranMP3Directory.txt", "../../MP3s/Ysmerath"},
        {"ulmarch", "../../DrimselMP3Directory.txt", "../../MP3s"}, // names compare exactly
        {"", "../../DrimselMP3Directory.txt", "../../MP3s"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MP3PlayerClass::GetFolderFileName(c.profile), c.file) << c.profile;
        EXPECT_EQ(MP3PlayerClass::GetDefaultFolder(c.profile), c.folder) << c.profile;
    }
    // The host's profile folder picks the file.
    class Host : public VarnixGameEventListener {
    public:
        void onGameEvent(GameEventCode, int32_t, int32_t) override {}
    } host;
    host.SetProfileFolder("Merrowell");
    // The host's profile and the name passed in differ on purpose: the host's must win, both for
    // the folder chosen and for the file written.
    MP3PlayerClass p(&host, "Ulmarch", nullptr);
    EXPECT_EQ(p.GetFolder(), "../../MP3s/Brasquin");
    EXPECT_TRUE(fs::exists(root.Path("MerrowellMP3Directory.txt")));
    EXPECT_FALSE(fs::exists(root.Path("UlmarchMP3Directory.txt")));
}

// --- scan -------------------------------------------------------------------------------------------

TEST_F(MP3PlayerTest, TheScanListsAFoldersFilesBeforeItsSubFoldersDepthFirst) {
    // The files are made out of order, so the sorted result cannot come from creation order. The
    // upper-case extension counts as a track.
    const std::string f = Folder();
    for (const char* name : {"b.MP3", "a.mp3", "sub2/e.mp3", "sub1/deep/d.mp3", "sub1/c.mp3", "dir.mp3/f.mp3"})
        Touch(f + "/" + name);
    // Neither of these may be listed: the extension has to stand at the very end of the name, so
    // one followed by more text is no track.
    Touch(f + "/notes.txt");
    Touch(f + "/song.mp3.bak");
    Make(f);
    const std::vector<std::string> expected = {
        f + "\\a.mp3",       f + "\\b.MP3", f + "\\dir.mp3\\f.mp3", f + "\\sub1\\c.mp3", f + "\\sub1\\deep\\d.mp3",
        f + "\\sub2\\e.mp3",
    };
    ASSERT_EQ(player->GetFileCount(), static_cast<int>(expected.size()))
        << "a folder named like a track is entered, not listed";
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(player->GetFilePath(static_cast<int>(i)), expected[i]);
}

TEST_F(MP3PlayerTest, SixThousandFilesGiveAPlaylistOfFiveThousand) {
    StopAudio(); // the files are empty; only the listing matters here
    const std::string f = Folder();
    // 1,000 in the folder itself and 1,000 in each of five sub-folders.
    for (int i = 0; i < 1000; ++i) {
        char name[32];
        std::snprintf(name, sizeof(name), "/%04d.mp3", i);
        Touch(f + name);
        for (int s = 0; s < 5; ++s)
            Touch(f + "/s" + std::to_string(s) + name);
    }
    Make(f);
    // The folder's own files take places 0 to 999, and s0 to s3 fill 1000 to 4999, so s3 ends
    // exactly at the limit and s4 adds nothing.
    ASSERT_EQ(player->GetFileCount(), MP3PlayerClass::MaxPlaylistFiles);
    EXPECT_EQ(player->GetFilePath(999), f + "\\0999.mp3");
    EXPECT_EQ(player->GetFilePath(4999), f + "\\s3\\0999.mp3") << "the fifth sub-folder is not reached";
    EXPECT_EQ(player->GetOrder().size(), 5000u);
}

TEST_F(MP3PlayerTest, TheScanEntersNoFolderOnceItsTimeBudgetHasPassed) {
    const std::string f = Folder();
    Touch(f + "/root.mp3");
    for (int s = 0; s < 8; ++s)
        Touch(f + "/s" + std::to_string(s) + "/x.mp3");
    // Every folder takes a second to list.
    std::vector<std::string> entered;
    // The hook runs as a folder is entered, before the scan checks its time, so it both records
    // the visit and makes it cost one second.
    MP3PlayerClass::SetScanFolderHook([&](const std::string& folder) {
        entered.push_back(folder);
        Platform::AdvanceTestClock(1000);
    });
    StopAudio();
    Make(f);
    // Entered at 1 s (the folder), 2, 3, 4 and 5 s (s0..s3): not more than 5,000 ms. At 6 s the
    // budget has passed and s4 is cut off with everything after it.
    ASSERT_EQ(player->GetFileCount(), 5);
    EXPECT_EQ(player->GetFilePath(0), f + "\\root.mp3");
    EXPECT_EQ(player->GetFilePath(4), f + "\\s3\\x.mp3");
    // Six visits but five files: s4 is entered at 6,000 ms, found to be too late and not listed,
    // and s5 to s7 are never entered.
    EXPECT_EQ(entered.size(), 6u) << "the scan stops at the first folder past the budget";
}

// Bad input: links that lead back up the tree, or twice to one folder.
TEST_F(MP3PlayerTest, ASymbolicLinkLoopIsScannedOnceAndEnds) {
    const std::string f = Folder();
    Touch(f + "/a.mp3");
    Touch(f + "/sub/b.mp3");
    fs::create_directory_symlink(f, f + "/sub/back");      // to an ancestor
    fs::create_directory_symlink(".", f + "/self");        // to itself
    fs::create_directory_symlink(f + "/sub", f + "/twin"); // a second way into sub
    fs::create_symlink(f + "/nowhere", f + "/dangling.mp3");
    StopAudio();
    Make(f); // the clock stands still: only the loop guard can end this scan
    // A multiset keeps repeated names, so a file reached by two ways would show a count of 2.
    std::multiset<std::string> names;
    for (int i = 0; i < player->GetFileCount(); ++i) {
        const std::string& p = player->GetFilePath(i);
        names.insert(p.substr(p.find_last_of('\\') + 1));
    }
    EXPECT_EQ(names.count("a.mp3"), 1u);
    EXPECT_EQ(names.count("b.mp3"), 1u);
    EXPECT_EQ(player->GetFileCount(), 3) << "a.mp3, b.mp3 and the dangling link (which will fail to play)";
}

TEST_F(MP3PlayerTest, AFolderThatIsMissingOrHoldsNoTrackGivesASilentPlayer) {
    for (const std::string& folder : {Folder("nothing-here"), Folder("empty")}) {
        fs::create_directories(Folder("empty"));
        Touch(Folder("empty") + "/readme.txt");
        Make(folder);
        EXPECT_EQ(player->GetFileCount(), 0);
        // With an empty playlist each of the controls must do nothing, neither index into the list
        // nor show a message.
        player->Play();
        player->Next();
        player->Previous();
        Frame();
        EXPECT_TRUE(player->IsStopped());
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_EQ(SoundErrorBoxes(), 0);
    }
}

// --- playing ----------------------------------------------------------------------------------------

TEST_F(MP3PlayerTest, PlayPauseAndStopDriveTheStream) {
    Tracks(2, Folder());
    Make(Folder());
    ASSERT_EQ(player->GetCurrentFile(), 0);
    EXPECT_EQ(player->GetTrack()->GetGroup(), SoundGroupMusicToo);
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    // The device counts starts and resumes apart, which lets the test tell a track that goes on
    // from one that begins again.
    EXPECT_EQ(Voice()->startCount, 1);
    // The setting is a percentage, so 60 becomes a gain of 0.6; the tolerance leaves room for a
    // rounding step of about one hundredth.
    EXPECT_NEAR(Voice()->gain, 0.6f, 0.011f) << "the music volume setting";

    player->Pause();
    Frame();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Voice()->state, VoiceState::Paused);
    EXPECT_EQ(player->GetCurrentFile(), 0) << "a paused track is not an ended one";
    player->Play();
    EXPECT_EQ(Voice()->resumeCount, 1) << "a paused track continues";

    player->Stop();
    Frame();
    EXPECT_TRUE(player->IsStopped());
    EXPECT_FALSE(TrackPlaying());
    EXPECT_EQ(player->GetCurrentFile(), 0);
    player->Play();
    // Stopping keeps the current file, so Play starts the same track from a fresh start instead of
    // resuming it, and the start count goes to 2.
    EXPECT_TRUE(TrackPlaying());
    EXPECT_EQ(Voice()->startCount, 2) << "a stopped track starts again";

    // A changed music volume is heard at the next frame.
    GetSettings()->musicVolume = 30;
    Frame();
    EXPECT_NEAR(Voice()->gain, 0.3f, 0.011f);
}

TEST_F(MP3PlayerTest, WithOneFileNextAndPreviousDoNothingAndItPlaysOnce) {
    Tracks(1, Folder());
    Make(Folder());
    player->Play();
    // Runs the same checks for both directions through pointers to the member functions.
    for (auto step : {&MP3PlayerClass::Next, &MP3PlayerClass::Previous}) {
        (player.get()->*step)();
        EXPECT_EQ(player->GetPosition(), 0);
        EXPECT_EQ(player->GetCurrentFile(), 0);
        EXPECT_EQ(Voice()->startCount, 1) << "not restarted";
    }
    ASSERT_TRUE(player->IsRepeat());
    // A list of one file is not wrapped to itself, though repeat is on; the extra frames make sure
    // that no later update starts it again.
    FinishTrack();
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_FALSE(TrackPlaying()) << "even with repeat on";
    EXPECT_EQ(Voice()->startCount, 1);
}

TEST_F(MP3PlayerTest, EndedTracksMoveOnInFolderOrderAndRepeatWraps) {
    Tracks(3, Folder());
    Make(Folder());
    player->Play();
    std::vector<std::string> heard = {CurrentName()};
    // Four endings after the first track make five names. From t2 the list goes back to t0, and
    // the last one heard is t1.
    for (int i = 0; i < 4; ++i) {
        FinishTrack();
        ASSERT_TRUE(TrackPlaying());
        heard.push_back(CurrentName());
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"t0.mp3", "t1.mp3", "t2.mp3", "t0.mp3", "t1.mp3"}));
    // From t1 one step back gives t0, and the second goes past the start to the last file.
    player->Previous();
    player->Previous();
    EXPECT_EQ(CurrentName(), "t2.mp3") << "previous wraps too";
    EXPECT_TRUE(TrackPlaying());
}

TEST_F(MP3PlayerTest, WithRepeatOffTheEndOfTheListStopsAndPreviousAtTheStartStops) {
    // Set before the player is made, so that it starts with repeat off.
    GetSettings()->mp3Repeat = false;
    Tracks(3, Folder());
    Make(Folder());
    player->Play();
    FinishTrack();
    FinishTrack();
    ASSERT_EQ(player->GetPosition(), 2);
    ASSERT_TRUE(TrackPlaying());
    // The third ending has no next file: the position stays at 2 instead of running past the list,
    // and the player becomes stopped.
    FinishTrack();
    EXPECT_EQ(player->GetPosition(), 2) << "stays on the last file";
    EXPECT_EQ(CurrentName(), "t2.mp3");
    EXPECT_TRUE(player->IsStopped());
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_FALSE(TrackPlaying()) << "the music ends";

    // Two steps back from position 2 reach the start without wrapping; a further step there while
    // playing stops the music and leaves the position at 0.
    player->Previous();
    player->Previous();
    EXPECT_EQ(player->GetPosition(), 0);
    player->Play();
    player->Previous();
    EXPECT_EQ(player->GetPosition(), 0);
    EXPECT_TRUE(player->IsStopped());
    EXPECT_EQ(CurrentName(), "t0.mp3");
}

TEST_F(MP3PlayerTest, AShuffleNeverBeginsWithTheLoadedFile) {
    Tracks(4, Folder());
    GetSettings()->mp3Random = true;
    Make(Folder());
    // A plain shuffle of four files would put the loaded one first about one time in four, so 300
    // tries would surely show it. Sorting a copy of the order proves that no file is lost or
    // doubled.
    for (int i = 0; i < 300; ++i) {
        player->Shuffle();
        std::vector<int> order = player->GetOrder();
        EXPECT_NE(order[0], player->GetCurrentFile());
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    }
    // Played through with random and repeat: each new pass starts with another file than the
    // one that just ended.
    player->Play();
    for (int pass = 0; pass < 30; ++pass) {
        // Three endings bring the position from 0 to 3, the last of the four files, and the fourth
        // begins a new pass at 0 with a fresh order.
        for (int i = 0; i < 3; ++i)
            FinishTrack();
        const int last = player->GetCurrentFile();
        FinishTrack();
        EXPECT_EQ(player->GetPosition(), 0);
        EXPECT_NE(player->GetCurrentFile(), last);
        EXPECT_TRUE(TrackPlaying());
    }
}

TEST_F(MP3PlayerTest, RandomSwitchedOnTakesEffectAtTheNextChangeAndIsSaved) {
    Tracks(5, Folder());
    Make(Folder());
    player->Play();
    // The event is built by hand and given to the player directly; it recognises the button by the
    // control name.
    GUIEvent click;
    click.eventCode = GUIEventClicked;
    click.controlName = "MP3RandomButton";
    player->OnButtonEvent(click);
    // Two flags are kept: the wanted one changes with the click, the applied one only when the
    // track changes. The playing file is not disturbed in between.
    EXPECT_TRUE(player->IsRandomWanted());
    EXPECT_FALSE(player->IsRandomApplied()) << "not at once";
    EXPECT_TRUE(player->GetRandomToggle()->IsChecked());
    EXPECT_EQ(player->GetCurrentFile(), 0);
    EXPECT_TRUE(GetSettings()->mp3Random);
    EXPECT_TRUE(fs::exists(root.Path("SavedData/Ulmarch/settings-FFFFFFFF.sav")));

    player->Next();
    EXPECT_TRUE(player->IsRandomApplied());
    // The step goes from position 0 to 1, and the file is now looked up in the shuffled order.
    EXPECT_EQ(player->GetCurrentFile(), player->GetOrder()[1]);
}

TEST_F(MP3PlayerTest, HideAndPauseThenShowAndResume) {
    Tracks(2, Folder());
    Make(Folder());
    player->Play();
    player->HideAndPause();
    EXPECT_FALSE(player->IsShown());
    // The player notes whether music was playing when it was hidden, and showing it again relies
    // on this note to decide whether to resume.
    EXPECT_TRUE(player->WasPlaying());
    EXPECT_EQ(Voice()->state, VoiceState::Paused);
    Frame();
    EXPECT_EQ(player->GetCurrentFile(), 0);
    player->ShowAndResume();
    EXPECT_TRUE(player->IsShown());
    EXPECT_TRUE(player->IsPlaying());

    // Music that was not playing stays paused.
    player->Stop();
    // Hiding a stopped player also leaves it paused, but with the note saying that nothing played;
    // so it must still be paused and silent after it is shown.
    player->HideAndPause();
    EXPECT_TRUE(player->IsPaused()) << "paused even when nothing played";
    player->ShowAndResume();
    EXPECT_TRUE(player->IsPaused());
    EXPECT_FALSE(TrackPlaying());

    // With the music option off nothing happens.
    player->Play();
    player->HideAndPause();
    // The option is turned off while the player is hidden, so showing it must leave both the panel
    // flag and the paused voice as they are.
    GetSettings()->mp3PlayerOn = false;
    player->ShowAndResume();
    EXPECT_FALSE(player->IsShown());
    EXPECT_EQ(Voice()->state, VoiceState::Paused);
}

TEST_F(MP3PlayerTest, ApplySettingsTakesTheSwitchesAndStartsOrStops) {
    Tracks(3, Folder());
    Make(Folder());
    // Changing the settings object alone does not alter the switches in the player; ApplySettings
    // copies them. Random is applied here at once, unlike after a click on its button.
    SettingsClass* settings = GetSettings();
    settings->mp3Random = true;
    settings->mp3Repeat = false;
    settings->mp3PlayerOn = true;
    player->ApplySettings();
    EXPECT_TRUE(player->IsRandomApplied());
    EXPECT_TRUE(player->IsRandomWanted());
    EXPECT_FALSE(player->IsRepeat());
    EXPECT_TRUE(player->GetRandomToggle()->IsChecked());
    EXPECT_FALSE(player->GetRepeatToggle()->IsChecked());
    EXPECT_TRUE(player->IsShown());
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_NE(player->GetOrder()[0], player->GetCurrentFile()) << "reshuffled";

    settings->mp3PlayerOn = false;
    player->ApplySettings();
    EXPECT_FALSE(player->IsShown());
    EXPECT_TRUE(player->IsStopped());
    EXPECT_FALSE(TrackPlaying());
}

TEST_F(MP3PlayerTest, TheMachinesPauseAndResumeTheMusic) {
    Tracks(2, Folder());
    Make(Folder());
    // On a player that is not playing this leaves the state alone, whereas HideAndPause marks it
    // paused in any case.
    player->PauseIfPlaying(true);
    EXPECT_FALSE(player->IsPaused()) << "nothing was playing";
    player->Play();
    player->PauseIfPlaying(true);
    EXPECT_TRUE(player->IsPaused());
    player->ResumeMusic();
    EXPECT_TRUE(player->IsPlaying());
}

// --- files that do not play ---------------------------------------------------------------------------

// Bad input: a file named ".mp3" that is not sound. It is reported once, skipped, and never
// tried again, however often the list comes round.
TEST_F(MP3PlayerTest, AFileThatIsNotSoundIsSkippedWithOneMessage) {
    const std::string f = Folder();
    // The name is nothing but the extension. It lists before good.mp3, so it is the file loaded
    // when the player is made, and its message comes before Play.
    Touch(f + "/.mp3", "this is not a sound file");
    Tone(f + "/good.mp3");
    Make(f);
    EXPECT_EQ(SoundErrorBoxes(), 1) << "the first file is loaded at start-up";
    EXPECT_TRUE(player->HasFileFailed(0));
    player->Play();
    Frame();
    EXPECT_EQ(CurrentName(), "good.mp3");
    EXPECT_TRUE(TrackPlaying());
    // The list holds two files, so it does wrap, unlike a list of one. After good.mp3 ends the
    // player comes to the failed file, passes it over and starts good.mp3 again.
    for (int round = 0; round < 20; ++round) {
        FinishTrack();
        ASSERT_EQ(CurrentName(), "good.mp3") << "the bad file is passed over within the same frame";
        ASSERT_TRUE(TrackPlaying());
    }
    EXPECT_EQ(SoundErrorBoxes(), 0);
}

TEST_F(MP3PlayerTest, WhenNoFilePlaysThePlayerStopsAfterOneMessageEach) {
    const std::string f = Folder();
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
        Touch(f + "/" + name, "garbage");
    Make(f);
    player->Play();
    for (int i = 0; i < 100; ++i)
        Frame();
    // One message comes when the first file is loaded at construction and two more as the player
    // tries the others; the rest of the 100 frames add none.
    EXPECT_EQ(SoundErrorBoxes(), 3);
    EXPECT_TRUE(player->IsStopped());
    // The closing log line must come once, not once a frame, which shows that the player has given
    // up and does not go round the list.
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.find("none of the 3 files") != std::string::npos; }),
              1);
    // The failures are remembered, so asking again neither retries a file nor shows a message.
    player->Play();
    player->Next();
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_TRUE(player->IsStopped());
    EXPECT_EQ(SoundErrorBoxes(), 0);
}

TEST_F(MP3PlayerTest, WithoutASoundOutputNothingChurns) {
    Tracks(3, Folder());
    // The audio goes before the player is made, so no track can start. Treating this silence as an
    // ended or failed track would make the player run through the list frame after frame.
    StopAudio();
    Make(Folder());
    player->Play();
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(player->GetCurrentFile(), 0);
    EXPECT_FALSE(player->HasFileFailed(0)) << "silence is not the file's fault";
    EXPECT_EQ(SoundErrorBoxes(), 0);
}

// --- folder entry ------------------------------------------------------------------------------------

TEST_F(MP3PlayerTest, TheFolderEntrySetsTheFolderWithoutATrailingSeparatorAndIgnoresPatterns) {
    Tracks(2, Folder("one"));
    Tracks(3, Folder("two"));
    Make(Folder("one"));
    // Music is playing when the entry opens, which lets the test see that the stop button is
    // ignored and that a new folder stops the music.
    player->Play();
    GUIEvent eject;
    eject.eventCode = GUIEventClicked;
    eject.controlName = "MP3EjectButton";
    GUIEvent enter;
    enter.eventCode = GUIEventKeyReleased;

    player->OnButtonEvent(eject);
    ASSERT_TRUE(player->IsEditingFolder());
    EXPECT_EQ(player->GetFolderBox()->GetText(), Folder("one"));
    EXPECT_TRUE(player->GetFolderBox()->HasFocus());
    EXPECT_TRUE(player->GetFolderBox()->IsInputEnabled());
    GUIEvent stop = eject;
    stop.controlName = "MP3StopButton";
    player->OnButtonEvent(stop);
    EXPECT_TRUE(player->IsPlaying()) << "only eject acts while the folder is typed";

    // The typed backslash at the end must be gone from both the folder and the file, since the
    // player adds its own when it joins folder and file name.
    player->GetFolderBox()->SetText(Folder("two") + "\\", false);
    player->OnFolderBoxEvent(enter);
    EXPECT_FALSE(player->IsEditingFolder());
    EXPECT_FALSE(player->GetFolderBox()->HasFocus());
    EXPECT_FALSE(player->GetFolderBox()->IsInputEnabled());
    EXPECT_EQ(player->GetFolder(), Folder("two"));
    EXPECT_EQ(ReadFolderFile(), Folder("two"));
    EXPECT_EQ(player->GetFileCount(), 3);
    EXPECT_TRUE(player->IsStopped()) << "nothing plays until Play";
    EXPECT_FALSE(TrackPlaying());

    // A star or a question mark makes the entry a pattern and not a folder, so the old folder is
    // kept. Each round opens the entry with one eject and closes it with another.
    for (const char* pattern : {"*.mp3", "mu?ic"}) {
        player->OnButtonEvent(eject);
        player->GetFolderBox()->SetText(pattern, false);
        player->OnButtonEvent(eject); // eject again also closes the entry
        EXPECT_FALSE(player->IsEditingFolder());
        EXPECT_EQ(player->GetFolder(), Folder("two")) << pattern;
    }
    player->OnButtonEvent(eject);
    player->GetFolderBox()->SetText("", false);
    player->OnFolderBoxEvent(enter);
    EXPECT_EQ(player->GetFolder(), "../../MP3s/Quessaly") << "an empty entry goes back to the default folder";
}

// --- panel --------------------------------------------------------------------------------------------

class MP3PanelTest : public MP3PlayerTest {
protected:
    // The image sizes are registered before a test makes its player, so they are known when the
    // widgets are built. The pointer starts in the corner, where it touches no button.
    void SetUp() override {
        MP3PlayerTest::SetUp();
        SetMousePosition(0.0f, 0.0f);
        const char* images[] = {"previousMO", "previousOC", "playMO", "playOC", "pauseMO", "pauseOC",
                                "stopMO",     "stopOC",     "nextMO", "nextOC", "ejectMO", "ejectOC"};
        for (const char* image : images)
            drawManager.AddTexture(std::string(MP3PlayerClass::ImageFolder) + image + ".png", 40, 41);
        for (const char* image : {"repeatMO", "repeatOn", "randomMO", "randomOn"})
            drawManager.AddTexture(std::string(MP3PlayerClass::ImageFolder) + image + ".png", 40, 20);
        drawManager.AddTexture(MP3PlayerClass::BackdropImage, 257, 110);
    }
    void TearDown() override {
        SetMousePosition(0.0f, 0.0f);
        MP3PlayerTest::TearDown();
    }
    static OIS::MouseEvent MouseEvent() { return OIS::MouseEvent(nullptr, OIS::MouseState()); }
    // Clicks at a point of the 1024 x 768 basis through the player's own input.
    void ClickAt(float px, float py) {
        SetMousePosition(px / 1024.0f, py / 768.0f);
        player->Update();
        player->MousePressed(MouseEvent(), OIS::MB_Left);
        player->MouseReleased(MouseEvent(), OIS::MB_Left);
        SetMousePosition(0.0f, 0.0f);
        player->Update();
    }
    // Children that are not buttons are passed over by the cast. A missing name records a failure
    // but does not end the test, so the caller must be ready for null.
    VarnixButton* Button(const std::string& name) const {
        for (VarnixInputListener* child : player->GetControlGroup()->GetChildren())
            if (auto* button = dynamic_cast<VarnixButton*>(child); button && button->GetName() == name) return button;
        ADD_FAILURE() << "no button " << name;
        return nullptr;
    }
    bool Drawn() {
        drawManager.BeginFrame();
        player->Draw(-1);
        return !drawManager.GetQuads().empty();
    }
    // Counts log lines that contain the text since the test began; the log is not emptied between
    // steps, so expected numbers are totals.
    int Logged(const std::string& text) const {
        return static_cast<int>(std::count_if(log.begin(), log.end(),
                                              [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }
    // Destroyed before the base fixture's members, which does no harm to the player because
    // TearDown has already destroyed it by then.
    RecordingDrawManager drawManager;
};

// The frame listener draws the player over every screen: the panel shows while a screen has it
// open, the player is shown and a folder with tracks was found, and takes clicks exactly while it
// shows. It starts closed: only a screen with a free place for it opens it.
TEST_F(MP3PanelTest, ThePanelShowsWhileThePlayerIsShownOnceTracksWereFound) {
    Tracks(2, Folder());
    Make(Folder("empty"));
    struct Step {
        const char* what;
        std::function<void()> act;
        bool showing;
    };
    // The steps build on one another and must keep their order. The panel shows when three things
    // hold together: a screen has opened it, the player is shown, and tracks have been found at
    // some time.
    const Step steps[] = {
        {"a folder without tracks", [] {}, false},
        {"a folder with tracks, no screen has opened the panel", [&] { player->SetFolder(Folder()); }, false},
        {"a screen opens it", [&] { player->SetPanelOpen(true); }, true},
        {"a bonus game hides the player", [&] { player->HideAndPause(); }, false},
        {"and shows it again", [&] { player->ShowAndResume(); }, true},
        {"a screen closes the panel", [&] { player->SetPanelOpen(false); }, false},
        {"and opens it again", [&] { player->SetPanelOpen(true); }, true},
        {"the music option off",
         [&] {
             GetSettings()->mp3PlayerOn = false;
             player->ApplySettings();
         },
         false},
        {"and on",
         [&] {
             GetSettings()->mp3PlayerOn = true;
             player->ApplySettings();
         },
         true},
        {"a typed folder without tracks keeps it", [&] { player->SetFolder(Folder("empty")); }, true},
    };
    for (const Step& step : steps) {
        step.act();
        SCOPED_TRACE(step.what);
        // The showing flag, the input switch and the actual drawing are compared together, so a
        // hidden panel that still took clicks would fail.
        EXPECT_EQ(player->IsPanelShowing(), step.showing);
        EXPECT_EQ(player->GetControlGroup()->IsInputEnabled(), step.showing);
        EXPECT_EQ(Drawn(), step.showing);
    }
    // The four shown lines come from the screen's two openings, the return from the bonus game and
    // the option turned on again. The three hidden ones are the bonus game, the closed panel and
    // the option turned off. The last step changes nothing and logs nothing.
    EXPECT_EQ(Logged("MP3 player: panel shown, 2 tracks in '" + Folder() + "'"), 4);
    EXPECT_EQ(Logged("MP3 player: panel hidden"), 3);
    // A click on play while the panel is hidden does nothing.
    player->SetPanelOpen(false);
    player->Stop();
    // The panel's origin, the button's offset and 20 more to get inside its 40 by 41 face: the
    // point is (811, 240).
    ClickAt(704 + 87 + 20, 211 + 9 + 20);
    EXPECT_TRUE(player->IsStopped());
    EXPECT_EQ(Logged("clicked"), 0);
}

// The buttons have only mouse-over and on-click looks: at rest the backdrop under them shows each
// one's face, a framed caption inside its click area, and a click on the caption does what the
// button does.
TEST_F(MP3PanelTest, TheBackdropShowsEveryButtonsFaceInsideItsClickArea) {
    Tracks(3, Folder());
    Make(Folder());
    GetSettings()->mp3Repeat = false;
    player->ApplySettings(); // both toggles off: at rest they draw nothing of their own
    // Applying the settings may start the music, so it is stopped again; the Play item below needs
    // a player that is not playing.
    player->Stop();
    player->SetPanelOpen(true);
    ASSERT_TRUE(player->IsPanelShowing());
    drawManager.BeginFrame();
    player->Draw(-1);
    const std::vector<Varnix2DQuad>& quads = drawManager.GetQuads();
    ASSERT_FALSE(quads.empty());
    // Quads are recorded in drawing order, so the first one lies beneath all the others.
    ASSERT_EQ(quads.front().textureName, MP3PlayerClass::BackdropImage) << "the backdrop lies under the widgets";
    for (const Varnix2DQuad& q : quads)
        EXPECT_TRUE(q.textureName == MP3PlayerClass::BackdropImage ||
                    q.textureName == player->GetTitleLine()->GetTextureName() ||
                    q.textureName == player->GetFolderBox()->GetTextureName())
            << q.textureName << " drawn at rest";
    const WidgetTest::ScreenRect drawn = WidgetTest::ScreenRectOf(quads.front());
    // The centre comes from the backdrop as it was really drawn, not from a constant, so the
    // captions are placed where a player would see them.
    const VarnixPoint centre{(drawn.x + drawn.width / 2.0f) * PixelBasisWidth,
                             (drawn.y + drawn.height / 2.0f) * PixelBasisHeight};
    // The manifest names files from the game root, so the six leading characters `../../` are cut
    // off.
    const std::string texture = std::string(MP3PlayerClass::BackdropImage).substr(std::string("../../").size());
    const std::vector<PlacedCaption> captions =
        PlacedStandInCaptions("frontend/MP3PlayerClass.assets", texture, centre);
    EXPECT_EQ(captions.size(), 8u);

    struct Item {
        const char* button;
        const char* word;
        std::function<bool()> reached;
    };
    // The order matters, as each row starts from the state the earlier ones left: Next goes to
    // file 1 and Previous back to 0, and Pause needs playing music. Eject comes last because other
    // buttons are ignored while the folder is being typed.
    const Item items[] = {
        {"MP3PlayButton", "Play", [&] { return player->IsPlaying(); }},
        {"MP3NextButton", "Next", [&] { return player->GetCurrentFile() == 1; }},
        {"MP3PreviousButton", "Prev", [&] { return player->GetCurrentFile() == 0; }},
        {"MP3PauseButton", "Pause", [&] { return player->IsPaused(); }},
        {"MP3StopButton", "Stop", [&] { return player->IsStopped(); }},
        {"MP3RepeatButton", "Repeat", [&] { return player->IsRepeat(); }},
        {"MP3RandomButton", "Random", [&] { return player->IsRandomWanted(); }},
        {"MP3EjectButton", "Eject", [&] { return player->IsEditingFolder(); }},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.button);
        VarnixButton* button = Button(item.button);
        ASSERT_NE(button, nullptr);
        const PlacedCaption* caption = CaptionInside(captions, ScreenRectToPixels(button->GetHitRect()));
        ASSERT_NE(caption, nullptr) << "no single caption inside the button";
        EXPECT_EQ(caption->words, item.word);
        EXPECT_TRUE(caption->shown);
        // The result must not hold before the click, otherwise the check after it would prove
        // nothing.
        ASSERT_FALSE(item.reached());
        const VarnixPoint at = caption->Centre();
        ClickAt(at.x, at.y);
        EXPECT_TRUE(item.reached());
        EXPECT_EQ(Logged(std::string("MP3 player: ") + item.button + " clicked"), 1);
    }
}

TEST_F(MP3PanelTest, StartingATrackIsLoggedWithItsName) {
    Tracks(2, Folder());
    Make(Folder());
    player->Play();
    EXPECT_EQ(Logged("MP3 player: playing 't0.mp3', track 1 of 2"), 1);
    player->Play(); // already playing: nothing starts
    player->Next();
    EXPECT_EQ(Logged("MP3 player: playing 't1.mp3', track 2 of 2"), 1);
    player->Pause();
    player->Play();
    // The three lines are the first start, the step to the second track and the resume. The second
    // Play, given while the music was running, added none.
    EXPECT_EQ(Logged("MP3 player: playing"), 3) << "a paused track that goes on is told too";
}

TEST_F(MP3PanelTest, TheOpenPanelDrawsAtItsOffsetsAndItsButtonsWork) {
    Tracks(3, Folder());
    Make(Folder());
    player->SetPanelOpen(true);
    ASSERT_TRUE(player->GetControlGroup()->IsInputEnabled());

    // The origin is at (704, 211): 160 left of and 45 above the panel position (864, 256).
    drawManager.BeginFrame();
    player->Draw(-1);
    int repeatQuads = 0;
    for (const Varnix2DQuad& q : drawManager.GetQuads()) {
        if (q.textureName == "../../Shared/MP3Player/Gfx/repeatOn.png") {
            // Position 955 is the origin 704 plus 251, and 220 is 211 plus 9; both are divided by
            // the basis because quads are kept in screen fractions.
            WidgetTest::ExpectQuadCovers(q, 955 / 1024.0f, 220 / 768.0f, 40 / 1024.0f, 20 / 768.0f);
            ++repeatQuads;
        }
    }
    EXPECT_EQ(repeatQuads, 1) << "repeat is on, so its toggle shows the on image";
    EXPECT_EQ(drawManager.CountQuads("../../Shared/MP3Player/Gfx/randomOn.png"), 0);
    EXPECT_EQ(drawManager.CountQuads(player->GetTitleLine()->GetTextureName()), 1);
    EXPECT_EQ(drawManager.CountQuads(player->GetFolderBox()->GetTextureName()), 1);

    ClickAt(704 + 87 + 20, 211 + 9 + 20); // play
    EXPECT_TRUE(player->IsPlaying());
    ClickAt(704 + 210 + 20, 211 + 9 + 20); // next
    EXPECT_EQ(player->GetCurrentFile(), 1);
    EXPECT_EQ(player->GetTitleLine()->GetText(), "t1.mp3");
    ClickAt(704 + 46 + 20, 211 + 9 + 20); // previous
    EXPECT_EQ(player->GetCurrentFile(), 0);
    // The toggles are 20 pixels high, half the height of the other buttons, so the click goes only
    // 10 below their top edge.
    ClickAt(704 + 251 + 20, 211 + 9 + 10); // repeat
    EXPECT_FALSE(player->IsRepeat());
    EXPECT_FALSE(GetSettings()->mp3Repeat);
    ClickAt(704 + 128 + 20, 211 + 9 + 20); // pause
    EXPECT_TRUE(player->IsPaused());
    ClickAt(704 + 169 + 20, 211 + 9 + 20); // stop
    EXPECT_TRUE(player->IsStopped());

    // Hidden, the open panel neither draws nor takes clicks.
    player->SetVisible(false);
    drawManager.BeginFrame();
    player->Draw(-1);
    EXPECT_TRUE(drawManager.GetQuads().empty());
    // The player was stopped just before, so a click that still reached Play would show as a
    // change of state.
    ClickAt(704 + 87 + 20, 211 + 9 + 20);
    EXPECT_TRUE(player->IsStopped());
}

// Moved by a screen, the backdrop and every widget keep their offsets from the panel position.
TEST_F(MP3PanelTest, AMovedPanelTakesItsBackdropAlong) {
    Tracks(1, Folder());
    Make(Folder());
    player->SetPanelOpen(true);
    EXPECT_NEAR(player->GetPanelPosition().x, 864.0f / 1024.0f, 1e-6f);
    EXPECT_NEAR(player->GetPanelPosition().y, 256.0f / 768.0f, 1e-6f);
    // Checks the starting place first and then a moved one. For (520, 50) the origin is (360, 5),
    // so the backdrop must lie at (400, 8).
    for (const VarnixPoint at : {VarnixPoint{864.0f, 256.0f}, VarnixPoint{520.0f, 50.0f}}) {
        player->SetPanelPosition(at.x / 1024.0f, at.y / 768.0f);
        const float ox = at.x - 160.0f, oy = at.y - 45.0f; // the origin
        const VarnixRect backdrop = ScreenRectToPixels(player->GetBackdropRect());
        EXPECT_NEAR(backdrop.x, ox + 40.0f, 0.01f);
        EXPECT_NEAR(backdrop.y, oy + 3.0f, 0.01f);
        EXPECT_NEAR(backdrop.width, 257.0f, 0.01f);
        EXPECT_NEAR(backdrop.height, 110.0f, 0.01f);
        for (VarnixInputListener* child : player->GetControlGroup()->GetChildren()) {
            if (auto* button = dynamic_cast<VarnixButton*>(child)) {
                // Each button's click area has to stay within the backdrop after the move, since
                // the backdrop carries the faces that the buttons show at rest.
                EXPECT_TRUE(RectHolds(backdrop, ScreenRectToPixels(button->GetHitRect()))) << button->GetName();
            }
        }
        drawManager.BeginFrame();
        player->Draw(-1);
        ASSERT_FALSE(drawManager.GetQuads().empty());
        // The rectangle the player reports is checked above; this compares the quad really drawn,
        // so the two cannot drift apart when the panel moves.
        WidgetTest::ExpectQuadCovers(drawManager.GetQuads().front(), (ox + 40.0f) / 1024.0f, (oy + 3.0f) / 768.0f,
                                     257.0f / 1024.0f, 110.0f / 768.0f);
    }
}
