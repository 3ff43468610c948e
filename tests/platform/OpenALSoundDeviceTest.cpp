// The real sound output, on OpenAL Soft's null driver (it mixes in real time without a sound
// card). The sounds are short and played fast so that these tests take well under a second.
#include "platform/OpenALSoundDevice.h"

#include "engine/VarnixSample.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/SoundDecoder.h"
#include "support/TempGameRoot.h"
#include "support/ToneFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

using Platform::OpenALSoundDevice;
using Platform::VoiceState;
using Clock = std::chrono::steady_clock;

namespace {

// OpenAL Soft reads its driver list once per process, at its first use.
void UseNullDriver() {
    setenv("ALSOFT_DRIVERS", "null", 1);
}

double SecondsSince(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class OpenALSoundDeviceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { UseNullDriver(); }

    void SetUp() override {
        std::string error;
        std::unique_ptr<OpenALSoundDevice> device = OpenALSoundDevice::Open(nullptr, &error);
        ASSERT_NE(device, nullptr) << "the null driver did not open: " << error;
        device_ = device.get();
        StartAudioOn(std::move(device));
        Platform::TakeShownMessageBoxes();
        // 0.2 s at 22,050 Hz, played at 88,200 Hz: 50 ms.
        shortWav_ = root_.Path("Sounds/beep.wav");
        std::filesystem::create_directories(root_.Path("Sounds"));
        ASSERT_TRUE(WriteToneWav(shortWav_, 22050, 0.2));
    }

    void TearDown() override {
        StopAudio();
        Platform::TakeShownMessageBoxes();
        Platform::SetLogSink(nullptr);
    }

    // Calls the per-frame update until `done` holds or the time is up. False on time-out.
    template <typename F> bool RunFramesUntil(F done, double seconds = 3.0) {
        const Clock::time_point start = Clock::now();
        while (!done()) {
            if (SecondsSince(start) > seconds) return false;
            UpdateAllSamples();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    TempGameRoot root_;
    OpenALSoundDevice* device_ = nullptr;
    std::string shortWav_;
};

} // namespace

// Without a sound output the game runs silent and says nothing to the player. OpenAL Soft takes
// its driver list from the environment at its first use, so this runs in a fresh process.
void StartWithoutAnOutputAndExit() {
    int failures = 0;
    {
        TempGameRoot root;
        const std::string wav = root.Path("beep.wav");
        WriteToneWav(wav, 22050, 0.1);
        StartAudio();
        failures |= Platform::GetSoundDevice() != nullptr ? 1 : 0;
        VarnixSample stream;
        stream.OpenStream(wav.c_str(), SoundGroupEffects);
        stream.Play(100);
        VarnixSample memory;
        memory.LoadIntoMemory(wav.c_str(), "wav", SoundGroupEffects);
        memory.PlayLooped(100);
        UpdateAllSamples();
        failures |= stream.IsPlaying() || memory.IsPlaying() ? 2 : 0;
        failures |= Platform::TakeShownMessageBoxes().empty() ? 0 : 4;
        StopAudio();
    }
    std::exit(failures);
}

TEST(OpenALSoundDeviceNoOutputTest, WithoutAnOutputTheGameRunsSilentWithoutAMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a new process, started afresh
    const char* old = std::getenv("ALSOFT_DRIVERS");
    const std::string saved = old ? old : "";
    setenv("ALSOFT_DRIVERS", "nonexistent", 1);
    EXPECT_EXIT(StartWithoutAnOutputAndExit(), ::testing::ExitedWithCode(0), "");
    if (old)
        setenv("ALSOFT_DRIVERS", saved.c_str(), 1);
    else
        unsetenv("ALSOFT_DRIVERS");
}

TEST_F(OpenALSoundDeviceTest, AnOutputThatCannotBeOpenedGivesNoDevice) {
    std::string error;
    EXPECT_EQ(OpenALSoundDevice::Open("no such sound output", &error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST_F(OpenALSoundDeviceTest, FilesThatAreNotSoundFailWithAClearMessage) {
    const struct {
        const char* name;
        const char* bytes;
        const char* reason;
    } cases[] = {
        {"Sounds/empty.wav", "", "the file is empty"},
        {"Sounds/readme.ogg", "Plain text, not a sound at all.\n", "not a sound file"},
        {"Sounds/cut.wav", "RIFF$000WAVEfmt ", "not a sound file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = root_.Path(c.name);
        WriteBytes(path, c.bytes);

        std::string error;
        EXPECT_EQ(device_->OpenStream(path, error), 0u);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;

        VarnixSample stream;
        stream.OpenStream(path.c_str(), SoundGroupEffects);
        stream.Play(100);
        EXPECT_FALSE(stream.IsPlaying());
        const auto boxes = Platform::TakeShownMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Sound Error");
        EXPECT_EQ(boxes[0].text, "Error: '" + path + "' : " + error);

        // Kept in memory: logged, never played, and no voice of the pool taken.
        std::vector<uint8_t> bytes(c.bytes, c.bytes + std::char_traits<char>::length(c.bytes));
        Platform::DecodedSound decoded;
        EXPECT_FALSE(Platform::SoundDecoder::DecodeAll(bytes.data(), bytes.size(), decoded, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(decoded.samples.size(), 0u);
        VarnixSample memory;
        memory.LoadIntoMemory(path.c_str(), "wav", SoundGroupEffects);
        memory.Play(100);
        EXPECT_FALSE(memory.IsPlaying());
        EXPECT_EQ(memory.GetHandle(), 0u);
        EXPECT_TRUE(Platform::TakeShownMessageBoxes().empty());
    }
}

TEST_F(OpenALSoundDeviceTest, AShortSoundPlaysToItsEndAndTheEndIsToldFromTheUpdate) {
    VarnixSample s;
    s.LoadIntoMemory(shortWav_.c_str(), "wav", SoundGroupEffects);
    ASSERT_NE(s.GetHandle(), 0u);
    EXPECT_EQ(s.GetBaseRate(), 22050);
    s.SetPitch(24.0f);
    EXPECT_EQ(s.GetPlaybackRate(), 88200);
    s.Play(100);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_EQ(s.GetVolume(), 79);
    const Platform::SoundVoice voice = s.GetHandle();

    // The sound ends on its own; the sample hears of it only from the update.
    const Clock::time_point start = Clock::now();
    while (device_->GetState(voice) == VoiceState::Playing && SecondsSince(start) < 3.0)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(device_->GetState(voice), VoiceState::Done);
    EXPECT_EQ(s.GetHandle(), voice);
    UpdateAllSamples();
    EXPECT_EQ(s.GetHandle(), 0u);
    EXPECT_FALSE(s.IsPlaying());

    // And it plays again on a fresh voice.
    s.Play(100);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_TRUE(RunFramesUntil([&] { return s.GetHandle() == 0; }));
}

TEST_F(OpenALSoundDeviceTest, AStreamLongerThanItsQueuePlaysToTheEnd) {
    // 48,000 frames against a queue of 4 x 8,192: it only ends if the update keeps it fed.
    const std::string path = root_.Path("Sounds/music.wav");
    ASSERT_TRUE(WriteToneWav(path, 48000, 1.0, 2));
    VarnixSample s;
    s.OpenStream(path.c_str(), SoundGroupMusic);
    ASSERT_NE(s.GetStream(), 0u);
    s.SetPlaybackRate(96000); // twice as fast: 0.5 s
    s.Play(100);
    const Clock::time_point start = Clock::now();
    EXPECT_TRUE(s.IsPlaying());
    ASSERT_TRUE(RunFramesUntil([&] { return !s.IsPlaying(); }));
    const double took = SecondsSince(start);
    EXPECT_GE(took, 0.45) << "ended before the whole file was heard";
    EXPECT_EQ(device_->GetState(s.GetStream()), VoiceState::Done);
    EXPECT_TRUE(Platform::TakeShownMessageBoxes().empty());
}

TEST_F(OpenALSoundDeviceTest, LoopPauseResumeAndStop) {
    VarnixSample loop;
    loop.LoadIntoMemory(shortWav_.c_str(), "wav", SoundGroupEffects);
    loop.SetPitch(24.0f); // 50 ms a round
    loop.PlayLooped(100);
    const Clock::time_point start = Clock::now();
    RunFramesUntil([&] { return SecondsSince(start) > 0.15; });
    EXPECT_TRUE(loop.IsPlaying()) << "a loop ended";
    loop.Pause();
    EXPECT_EQ(device_->GetState(loop.GetHandle()), VoiceState::Paused);
    EXPECT_FALSE(loop.IsPlaying());
    loop.Play(100);
    EXPECT_TRUE(loop.IsPlaying());
    loop.Stop();
    EXPECT_EQ(device_->GetState(loop.GetHandle()), VoiceState::Stopped);

    // A looping stream goes round its file as well.
    VarnixSample stream;
    stream.OpenStream(shortWav_.c_str(), SoundGroupAmbient);
    stream.SetPitch(24.0f);
    stream.PlayLooped(100);
    const Clock::time_point streamStart = Clock::now();
    RunFramesUntil([&] { return SecondsSince(streamStart) > 0.15; });
    EXPECT_TRUE(stream.IsPlaying());
    stream.Stop(); // a stream's stop only halts it
    EXPECT_EQ(device_->GetState(stream.GetStream()), VoiceState::Paused);
}

TEST_F(OpenALSoundDeviceTest, VoiceSettingsAndStaleHandles) {
    Platform::DecodedSound sound;
    sound.sampleRate = 32000;
    sound.channels = 2;
    sound.samples.assign(3200 * 2, 0);
    const Platform::SoundBuffer buffer = device_->CreateBuffer(sound);
    ASSERT_NE(buffer, 0u);
    const Platform::SoundVoice voice = device_->CreateVoice();
    ASSERT_NE(voice, 0u);
    device_->AttachBuffer(voice, buffer);
    EXPECT_EQ(device_->GetPlaybackRate(voice), 32000);
    device_->SetGain(voice, 0.25f);
    device_->SetPan(voice, -2.0f);
    device_->SetPlaybackRate(voice, 64000);
    EXPECT_FLOAT_EQ(device_->GetGain(voice), 0.25f);
    EXPECT_FLOAT_EQ(device_->GetPan(voice), -1.0f);
    EXPECT_EQ(device_->GetPlaybackRate(voice), 64000);
    device_->SetLoopCount(voice, 0);
    device_->Start(voice);
    EXPECT_EQ(device_->GetState(voice), VoiceState::Playing);
    // Taking the sound away from a playing voice stops it.
    device_->DestroyBuffer(buffer);
    EXPECT_EQ(device_->GetState(voice), VoiceState::Done);
    device_->Start(voice);
    EXPECT_EQ(device_->GetState(voice), VoiceState::Done);
    device_->DestroyVoice(voice);
    // Handles that are gone are ignored.
    device_->Start(voice);
    device_->SetGain(voice, 1.0f);
    EXPECT_EQ(device_->GetState(voice), VoiceState::Done);
    EXPECT_EQ(device_->GetGain(voice), 0.0f);
    // A new voice in the old one's place does not answer to the old handle.
    const Platform::SoundVoice next = device_->CreateVoice();
    EXPECT_NE(next, voice);
    device_->SetGain(next, 0.5f);
    EXPECT_EQ(device_->GetGain(voice), 0.0f);
    device_->DestroyVoice(next);
}
