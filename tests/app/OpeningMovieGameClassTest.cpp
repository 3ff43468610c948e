// The opening movie screen: whichever way it is left, its movie and music end.
#include "app/OpeningMovieGameClass.h"

#include "engine/GameIds.h"
#include "engine/RecordingDrawManager.h"
#include "engine/VarnixSample.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/MovieDecoder.h"
#include "platform/TestSoundDevice.h"
#include "support/RecordingGameHost.h"
#include "support/ScriptedMovieDecoder.h"
#include "support/TempGameRoot.h"
#include "support/ToneFile.h"

#include <gtest/gtest.h>

#include <OISKeyboard.h>
#include <OISMouse.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// Gives each test a test clock, a sound device that can be inspected, a short music file and a
// scripted movie decoder. The raw pointers only observe objects that are owned elsewhere.
class OpeningMovieGameClassTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::SetTestClock(20000);
        auto device = std::make_unique<Platform::TestSoundDevice>();
        // Taken before the move below, because the unique_ptr is empty afterwards.
        sound = device.get();
        StartAudioOn(std::move(device));
        std::filesystem::create_directories(root.Path("SinglePlayerUlmarch/Movie"));
        ASSERT_TRUE(WriteToneWav(root.Path("SinglePlayerUlmarch/Movie/UlmarchIntro.ogg"), 22050, 0.5));
        // The factory makes a new decoder at each call, so the pointer refers to the latest one
        // and must not be used for an earlier screen.
        Platform::SetMovieDecoderFactory([this] {
            auto decoder = std::make_unique<ScriptedMovieDecoder>(75, 64, 48);
            movie = decoder.get();
            return decoder;
        });
    }
    void TearDown() override {
        // The factory captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        Platform::SetMovieDecoderFactory(nullptr);
        StopAudio();
        Platform::TakeShownMessageBoxes();
        Platform::ClearTestClock();
    }
    // One game frame as the shell runs it.
    void Frame(OpeningMovieGameClass& screen) {
        // The clock step of 40 ms and the 0.04 s passed on describe the same frame and must be
        // changed together.
        Platform::AdvanceTestClock(40);
        screen.UpdateFrame(0.04f);
        screen.Draw();
    }
    // The voice that streams the movie's music (none before the screen is made).
    const Platform::TestSoundDevice::Voice* Music() const {
        // Searches voice ids 1 to 63 and recognises the music by its file name, so other voices do
        // not count.
        for (Platform::SoundVoice id = 1; id < 64; ++id) {
            const Platform::TestSoundDevice::Voice* voice = sound->FindVoice(id);
            if (voice && voice->isStream && voice->streamPath.find("UlmarchIntro") != std::string::npos) return voice;
        }
        return nullptr;
    }

    TempGameRoot root;
    RecordingDrawManager draw;
    RecordingGameHost host;
    Platform::TestSoundDevice* sound = nullptr;
    ScriptedMovieDecoder* movie = nullptr;
};

} // namespace

TEST_F(OpeningMovieGameClassTest, LeavingStopsTheMovieAndTheMusicEvenWithASwitchUnderWay) {
    const struct {
        const char* name;
        bool switchPending;
        bool byMouse;
        int32_t target; // the screen the game goes to
    } cases[] = {
        {"key", false, false, GameIdCashier},
        {"mouse", false, true, GameIdCashier},
        {"key, switch pending", true, false, GameIdVideoPoker},
        {"mouse, switch pending", true, true, GameIdVideoPoker},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one host, so a request left by the previous case would otherwise satisfy
        // or spoil the target check.
        host.ClearSwitchRequest();
        OpeningMovieGameClass screen(&host, nullptr, nullptr, nullptr);
        screen.Create();
        // Four frames advance 160 ms, enough to move the movie past frame 1. Without that, the
        // rewind check below would prove nothing.
        for (int i = 0; i < 4; ++i)
            Frame(screen);
        ASSERT_NE(movie, nullptr);
        ASSERT_GT(movie->CurrentFrame(), 1);
        ASSERT_NE(Music(), nullptr);
        ASSERT_EQ(Music()->state, Platform::VoiceState::Playing);

        // A switch already requested must keep its target: the input then stops movie and music
        // but may not redirect the game to the cashier.
        if (c.switchPending) host.onGameEvent(GameEventSwitchGame, GameIdVideoPoker, 0);
        if (c.byMouse)
            screen.MouseReleased(OIS::MouseEvent(nullptr, OIS::MouseState()), OIS::MB_Left);
        else
            screen.KeyReleased(OIS::KeyEvent(nullptr, OIS::KC_SPACE, ' '));

        EXPECT_EQ(host.GetPendingGameId(), c.target);
        EXPECT_NE(Music()->state, Platform::VoiceState::Playing);
        EXPECT_EQ(movie->CurrentFrame(), 1); // back at the start
        // Two more frames separate a stopped movie from one that was merely rewound and kept
        // playing.
        Frame(screen);
        Frame(screen);
        EXPECT_EQ(movie->CurrentFrame(), 1); // and no longer running
        EXPECT_NE(Music()->state, Platform::VoiceState::Playing);
        screen.Shutdown();
    }
}
