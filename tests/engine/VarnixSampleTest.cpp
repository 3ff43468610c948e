/*
 * Plays streams and sounds held in memory on a test sound device and checks what reaches its
 * voices: gain, rate, pan, loop count and state. A test opens or loads a sample, gives it orders,
 * and moves a fake clock with one update per frame; fades, slides, sweeps and the release of ended
 * voices happen in that update. Sounds in memory share a pool of sixteen voices, while a stream
 * has its own. Volumes pass through the setting of the sample's group, which explains the uneven
 * expected numbers.
 */
#include "engine/VarnixSample.h"

#include "app/SettingsClass.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/TestSoundDevice.h"
#include "support/TempGameRoot.h"
#include "support/ToneFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using Platform::TestSoundDevice;
using Platform::VoiceState;

namespace {

constexpr uint32_t kStart = 50000;

// Gives each test a new device, known settings, three tone files and an empty list of message
// boxes, and puts back the settings that the whole process shares.
class VarnixSampleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::SetTestClock(kStart);
        SettingsClass* settings = GetSettings();
        savedVolumes_[0] = settings->effectsVolume;
        savedVolumes_[1] = settings->musicVolume;
        savedVolumes_[2] = settings->ambientVolume;
        // These percentages lie behind most expected volumes. A full volume of 100 comes out as 79
        // at 80 and as 59 at 60, because the product falls just short of the whole number and is
        // truncated.
        settings->effectsVolume = 80;
        settings->musicVolume = 60;
        settings->ambientVolume = 80;
        auto device = std::make_unique<TestSoundDevice>();
        // The audio system takes over the device, so a plain pointer is kept for looking into it.
        // It has to be replaced whenever audio is started on another device.
        device_ = device.get();
        StartAudioOn(std::move(device));
        // Message boxes shown earlier in the process would otherwise be counted by the tests that
        // expect exactly one.
        Platform::TakeShownMessageBoxes();
        wav44_ = root_.Path("fx44.wav");
        wav48_ = root_.Path("fx48.wav");
        wav22_ = root_.Path("fx22.wav");
        // The tones last 50 ms, so the positions of 20 to 40 ms used by the pause tests lie inside
        // them.
        ASSERT_TRUE(WriteToneWav(wav44_, 44100, 0.05));
        ASSERT_TRUE(WriteToneWav(wav48_, 48000, 0.05));
        ASSERT_TRUE(WriteToneWav(wav22_, 22050, 0.05, 2));
    }

    void TearDown() override {
        // The samples go before the audio stops, so they give up their voices while the device
        // still exists.
        samples_.clear();
        StopAudio();
        Platform::ClearTestClock();
        SettingsClass* settings = GetSettings();
        settings->effectsVolume = savedVolumes_[0];
        settings->musicVolume = savedVolumes_[1];
        settings->ambientVolume = savedVolumes_[2];
        Platform::TakeShownMessageBoxes();
        // One test installs a sink that writes into its own local vector, so the sink must not
        // stay installed for later tests.
        Platform::SetLogSink(nullptr);
    }

    VarnixSample& Make() {
        // The list holds pointers, so a returned reference stays valid while the list grows. It
        // ends with clear or erase.
        samples_.push_back(std::make_unique<VarnixSample>());
        return *samples_.back();
    }
    VarnixSample& Stream(const std::string& path, SoundVolumeGroup group = SoundGroupEffects) {
        VarnixSample& s = Make();
        s.OpenStreamString(path, group);
        return s;
    }
    VarnixSample& InMemory(const std::string& path, SoundVolumeGroup group = SoundGroupEffects) {
        VarnixSample& s = Make();
        s.LoadIntoMemory(path.c_str(), "wav", group);
        return s;
    }
    // The device's view of the voice a sample plays on.
    const TestSoundDevice::Voice& VoiceOf(const VarnixSample& s) {
        // A sample has two kinds of voice: the handle comes from the shared pool, the stream
        // belongs to the sample alone. Zero in either means it holds none.
        const Platform::SoundVoice id = s.IsInMemory() ? s.GetHandle() : s.GetStream();
        const TestSoundDevice::Voice* v = device_->FindVoice(id);
        // EXPECT records the failure but does not leave the function, so an empty voice is
        // returned instead of following a null pointer.
        EXPECT_NE(v, nullptr) << "the sample holds no voice";
        static const TestSoundDevice::Voice none;
        return v ? *v : none;
    }
    // A frame at kStart + ms.
    void At(uint32_t ms) {
        // The clock jumps straight to the given moment with a single update. At(2000) after At(0)
        // is therefore one late frame, not two thousand small ones.
        Platform::SetTestClock(kStart + ms);
        UpdateAllSamples();
    }
    std::string WriteFile(const std::string& name, const std::string& bytes) {
        const std::string path = root_.Path(name);
        // The temporary stream is closed at the end of the statement, so the bytes are on disk
        // before a sample opens the path.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    TempGameRoot root_;
    TestSoundDevice* device_ = nullptr;
    std::vector<std::unique_ptr<VarnixSample>> samples_;
    std::string wav44_, wav48_, wav22_;
    int savedVolumes_[3] = {};
};

} // namespace

TEST_F(VarnixSampleTest, PlayAtFullVolumeInTheEffectsGroupAtEightyGivesSeventyNine) {
    VarnixSample& s = InMemory(wav44_);
    s.Play(100);
    EXPECT_TRUE(s.IsPlaying());
    // The device takes a gain from 0 to 1, which is the scaled volume times 0.01.
    EXPECT_FLOAT_EQ(VoiceOf(s).gain, 0.79f);
    EXPECT_EQ(s.GetVolume(), 79);
    EXPECT_EQ(s.GetStoredVolume(), 79);
}

TEST_F(VarnixSampleTest, EachGroupIsScaledByItsOwnSetting) {
    // An unknown group such as 7 counts as a setting of 100. The result is held within 0 to 100: a
    // volume of 200 at 80 percent would be 160 and gives 100, and -20 gives 0.
    const struct {
        int group;
        int setting; // put on the group's own volume setting (none for the unknown group)
        int volume;
        int effective;
    } cases[] = {
        {SoundGroupEffects, 80, 100, 79},  {SoundGroupEffects, 100, 100, 99}, {SoundGroupMusic, 60, 100, 59},
        {SoundGroupAmbient, 80, 50, 39},   {SoundGroupMusicToo, 60, 100, 59}, {7, -1, 100, 99},
        {SoundGroupEffects, 80, 200, 100}, {SoundGroupEffects, 80, -20, 0},   {SoundGroupMusic, 0, 100, 0},
        {SoundGroupAmbient, 100, 1, 0}, // 0.99999... truncates to 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("group " + std::to_string(c.group) + " volume " + std::to_string(c.volume));
        SettingsClass* settings = GetSettings();
        // All three settings get the same wrong value first, so reading another group's setting
        // would give a different number.
        settings->effectsVolume = settings->musicVolume = settings->ambientVolume = 33; // not the ones used
        if (c.group == SoundGroupEffects) settings->effectsVolume = c.setting;
        if (c.group == SoundGroupMusic || c.group == SoundGroupMusicToo) settings->musicVolume = c.setting;
        if (c.group == SoundGroupAmbient) settings->ambientVolume = c.setting;
        VarnixSample& s = Stream(wav44_, static_cast<SoundVolumeGroup>(c.group));
        s.Play(c.volume);
        EXPECT_EQ(s.GetStoredVolume(), c.effective);
        EXPECT_FLOAT_EQ(VoiceOf(s).gain, static_cast<float>(c.effective) * 0.01f);
    }
}

TEST_F(VarnixSampleTest, TheSettingIsReadAtEveryVolumeChange) {
    VarnixSample& s = Stream(wav44_, SoundGroupMusic);
    s.Play(100);
    EXPECT_EQ(s.GetStoredVolume(), 59);
    GetSettings()->musicVolume = 100;
    // The setting was changed after the sound started. The new call has to read it again, which
    // turns the 59 into 99.
    s.SetVolume(100);
    EXPECT_EQ(s.GetStoredVolume(), 99);
}

TEST_F(VarnixSampleTest, VolumeIsNeitherStoredNorSentWithoutAStreamOrVoice) {
    VarnixSample& s = Make();
    s.SetVolume(50);
    // The stored volume is the sample's own record and keeps its initial 100. GetVolume asks the
    // voice, and without one it gives 0.
    EXPECT_EQ(s.GetStoredVolume(), 100);
    EXPECT_EQ(s.GetVolume(), 0);
    EXPECT_FALSE(s.IsPlaying());
    s.Play(100); // nothing open: nothing happens
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(VarnixSampleTest, TheSeventeenthSoundInMemoryWaitsForAFreeVoice) {
    std::vector<VarnixSample*> sounds;
    for (int i = 0; i < 17; ++i)
        sounds.push_back(&InMemory(wav44_));
    // All seventeen are loaded before the first one plays. Loading alone must not keep a voice
    // from a sound that wants to play.
    for (VarnixSample* s : sounds)
        s->Play(100);
    std::vector<Platform::SoundVoice> used;
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(sounds[i]->IsPlaying()) << i;
        used.push_back(sounds[i]->GetHandle());
    }
    // The handles are sorted because std::unique finds only equal neighbours.
    std::sort(used.begin(), used.end());
    EXPECT_EQ(std::unique(used.begin(), used.end()), used.end()) << "two sounds share a voice";
    EXPECT_FALSE(sounds[16]->IsPlaying());
    EXPECT_EQ(sounds[16]->GetHandle(), 0u);

    // The fifth ends. The device tells the samples at the next update, not before.
    const Platform::SoundVoice freed = sounds[4]->GetHandle();
    device_->FinishVoice(freed);
    EXPECT_EQ(sounds[4]->GetHandle(), freed);
    At(16);
    EXPECT_EQ(sounds[4]->GetHandle(), 0u);
    EXPECT_FALSE(sounds[4]->IsPlaying());

    // The waiting sound is not started by itself; it has to be played again and then gets the
    // freed voice. That fills the pool, so the fifth sound finds none below.
    sounds[16]->Play(100);
    EXPECT_TRUE(sounds[16]->IsPlaying());
    EXPECT_EQ(sounds[16]->GetHandle(), freed);
    // The one that ended takes a voice again when there is one.
    sounds[4]->Play(100);
    EXPECT_FALSE(sounds[4]->IsPlaying());
}

TEST_F(VarnixSampleTest, AVoiceIsBoundToOneSampleAtATime) {
    // Sixteen loaded sounds hold all the voices without playing; one more takes a voice from
    // one of them. Each must still play its own sound.
    std::vector<VarnixSample*> sounds;
    for (int i = 0; i < 16; ++i)
        sounds.push_back(&InMemory(wav44_));
    VarnixSample& other = InMemory(wav48_);
    // Loading already binds a voice, even with sixteen other holders, since none of them plays.
    // The one that lost its voice has to get another when it is played.
    ASSERT_NE(other.GetHandle(), 0u);
    for (VarnixSample* s : sounds)
        s->Play(100);
    other.Play(100); // every voice plays now
    EXPECT_FALSE(other.IsPlaying());
    int holders = 0;
    for (VarnixSample* s : sounds) {
        EXPECT_TRUE(s->IsPlaying());
        // The rate tells the two files apart: 48000 here would mean the voice still carried the
        // other sound.
        EXPECT_EQ(VoiceOf(*s).rate, 44100);
        holders += s->GetHandle() != 0;
    }
    // The seventeenth sample was silent, so its voice went back to one of the others, and the
    // sixteen players hold all voices between them.
    EXPECT_EQ(holders, 16);
    device_->FinishVoice(sounds[0]->GetHandle());
    At(5);
    other.Play(100);
    ASSERT_TRUE(other.IsPlaying());
    EXPECT_EQ(VoiceOf(other).rate, 48000);
    EXPECT_EQ(other.GetBaseRate(), 48000);
}

TEST_F(VarnixSampleTest, DeletingASampleFreesItsVoiceForOthers) {
    std::vector<VarnixSample*> sounds;
    for (int i = 0; i < 16; ++i) {
        sounds.push_back(&InMemory(wav44_));
        sounds.back()->PlayLooped(100);
    }
    VarnixSample& late = InMemory(wav44_);
    // The handle is read before the erase, because the entry in sounds points at a destroyed
    // sample afterwards.
    const Platform::SoundVoice voice = sounds[7]->GetHandle();
    samples_.erase(samples_.begin() + 7);
    // A pool voice outlives the sample. It stays known to the device as done and without a buffer,
    // ready for the next sound.
    EXPECT_EQ(device_->FindVoice(voice)->state, VoiceState::Done);
    EXPECT_EQ(device_->FindVoice(voice)->buffer, 0u);
    late.Play(100);
    EXPECT_TRUE(late.IsPlaying());
    EXPECT_EQ(late.GetHandle(), voice);
    UpdateAllSamples(); // the list no longer holds the deleted sample
}

TEST_F(VarnixSampleTest, RateForSemitones) {
    // The rate is the file's rate times 2^(semitones / 12), cut to a whole number and limited to
    // 96000. Seven semitones on 44100 give 66075, while 24 would give 176400 and stop at the
    // limit. Without a file the base is 44100.
    const struct {
        const char* file; // nullptr: nothing opened
        bool inMemory;
        float semitones;
        int rate;
    } cases[] = {
        {"fx48.wav", false, 12.0f, 96000}, {"fx44.wav", false, 24.0f, 96000}, {"fx44.wav", false, -12.0f, 22050},
        {"fx44.wav", true, -12.0f, 22050}, {"fx48.wav", true, 12.0f, 96000},  {"fx44.wav", false, 0.0f, 44100},
        {"fx22.wav", true, 12.0f, 44100},  {"fx44.wav", false, 7.0f, 66075},  {nullptr, false, 12.0f, 88200},
        {"fx48.wav", false, 13.0f, 96000}, {"fx44.wav", false, -1000.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file ? c.file : "(none)") + " " + std::to_string(c.semitones));
        VarnixSample* s = &Make();
        if (c.file && c.inMemory)
            s = &InMemory(root_.Path(c.file));
        else if (c.file)
            s = &Stream(root_.Path(c.file));
        EXPECT_EQ(s->RateForSemitones(c.semitones), c.rate);
    }
}

TEST_F(VarnixSampleTest, SetPitchChangesThePlaybackRateOnlyWhenItDiffers) {
    VarnixSample& s = Stream(wav44_);
    s.SetPitch(12.0f);
    EXPECT_EQ(VoiceOf(s).rate, 88200);
    EXPECT_EQ(s.GetPlaybackRate(), 88200);
    // The device counts the changes it receives, so an unchanged count proves that setting the
    // same rate sent nothing.
    const uint64_t before = device_->ChangeCount();
    s.SetPlaybackRate(88200);
    EXPECT_EQ(device_->ChangeCount(), before);
    s.SetPitch(0.0f);
    EXPECT_EQ(VoiceOf(s).rate, 44100);
}

TEST_F(VarnixSampleTest, FadeInLoopsFromSilenceUpToItsTarget) {
    VarnixSample& s = InMemory(wav44_);
    s.FadeIn(1000, 100, FadeInPlayLooped);
    EXPECT_TRUE(s.IsPlaying());
    // A loop count of 0 means endless and 1 means played once.
    EXPECT_EQ(VoiceOf(s).loopCount, 0);
    // The sound starts silent right away and not at the first update, or a moment at the old
    // volume would be heard.
    EXPECT_EQ(s.GetVolume(), 0);
    const struct {
        uint32_t ms;
        int effective;
        // At 250 ms the fade is at 25, which the group setting turns into 19. At 999 the truncated
        // volume already equals the target, but the fade counts as running until 1000.
        bool fading;
    } frames[] = {{0, 0, true}, {250, 19, true}, {500, 39, true}, {999, 79, true}, {1000, 79, false}};
    for (const auto& f : frames) {
        At(f.ms);
        EXPECT_EQ(s.GetStoredVolume(), f.effective) << f.ms;
        EXPECT_EQ(s.IsFadingIn(), f.fading) << f.ms;
    }
}

TEST_F(VarnixSampleTest, ALateLastFrameEndsAFadeInOnItsTarget) {
    VarnixSample& s = Stream(wav44_);
    s.FadeIn(500, 50, FadeInPlayOnce);
    EXPECT_EQ(VoiceOf(s).loopCount, 1);
    At(2000); // four times the duration: the frame came late
    EXPECT_FALSE(s.IsFadingIn());
    EXPECT_EQ(s.GetStoredVolume(), 39); // 50 in the effects group, not 100
}

TEST_F(VarnixSampleTest, FadeInStartsOnlyWhatItsFlagsAsk) {
    // The flags have an order of precedence: starting nothing beats playing once, and playing once
    // beats looping. The volume fade runs in each case, even when no playback was started.
    const struct {
        int flags;
        int starts;
        int loopCount;
    } cases[] = {{FadeInStartNothing, 0, 1}, {FadeInStartNothing | FadeInPlayOnce, 0, 1}, {FadeInVolumeOnly, 0, 1},
                 {FadeInPlayOnce, 1, 1},     {FadeInPlayOnce | FadeInPlayLooped, 1, 1},   {FadeInPlayLooped, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("flags " + std::to_string(c.flags));
        VarnixSample& s = Stream(wav44_);
        s.FadeIn(1000, 100, static_cast<SoundFadeInStart>(c.flags));
        EXPECT_TRUE(s.IsFadingIn());
        EXPECT_EQ(VoiceOf(s).startCount, c.starts);
        EXPECT_EQ(VoiceOf(s).loopCount, c.loopCount);
    }
}

TEST_F(VarnixSampleTest, FadeOutFromTheCurrentVolumeIsScaledAgainAndStopsAtTheEnd) {
    VarnixSample& s = InMemory(wav44_);
    s.Play(100);
    ASSERT_EQ(s.GetVolume(), 79);
    // A volume of -1 means from the present level. That level, 79, has already been scaled once,
    // so the first update gives 79 * 0.8 = 63 after truncation, and halfway 39.5 gives 31.
    s.FadeOut(500, -1, FadeEndStop);
    At(0);
    EXPECT_EQ(s.GetStoredVolume(), 63); // 79 scaled by the group once more: lower than before
    At(250);
    EXPECT_EQ(s.GetStoredVolume(), 31);
    EXPECT_TRUE(s.IsFadingOut());
    At(500);
    EXPECT_FALSE(s.IsFadingOut());
    EXPECT_EQ(s.GetStoredVolume(), 0);
    EXPECT_EQ(VoiceOf(s).state, VoiceState::Stopped);
    EXPECT_EQ(VoiceOf(s).positionMs, 0);
    EXPECT_FALSE(s.IsPaused());
}

TEST_F(VarnixSampleTest, FadeOutEndActions) {
    // Here too the flags have an order: keep playing beats stop, and stop beats pause. The paused
    // mark is the sample's own note of a Pause, so a stopped stream is paused on the device
    // without carrying the mark.
    const struct {
        int action;
        bool inMemory;
        VoiceState state;
        bool pausedMark;
    } cases[] = {
        {FadeEndStop, true, VoiceState::Stopped, false},
        {FadeEndStop, false, VoiceState::Paused, false}, // a stream's stop only halts it
        {FadeEndPause, true, VoiceState::Paused, true},
        {FadeEndPause, false, VoiceState::Paused, true},
        {FadeEndKeepPlaying, true, VoiceState::Playing, false},
        {FadeEndKeepPlaying | FadeEndStop, true, VoiceState::Playing, false},
        {FadeEndStop | FadeEndPause, true, VoiceState::Stopped, false},
        {FadeEndNothing, true, VoiceState::Playing, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("action " + std::to_string(c.action) + (c.inMemory ? " in memory" : " stream"));
        // The previous round moved the clock to 300 ms. It is set back so that the fade starts at
        // the moment from which At counts.
        Platform::SetTestClock(kStart);
        VarnixSample& s = c.inMemory ? InMemory(wav44_) : Stream(wav44_);
        s.PlayLooped(100);
        s.FadeOut(300, 100, static_cast<SoundFadeEndAction>(c.action));
        // One millisecond before the end the sound must still play: the end action belongs to the
        // last frame and not to the moment the volume reaches zero.
        At(299);
        EXPECT_EQ(VoiceOf(s).state, VoiceState::Playing);
        At(300);
        EXPECT_EQ(VoiceOf(s).state, c.state);
        EXPECT_EQ(s.IsPaused(), c.pausedMark);
        EXPECT_EQ(s.GetStoredVolume(), 0);
        samples_.clear();
    }
}

TEST_F(VarnixSampleTest, PlayLoopedDuringAFadeTowardPauseContinuesButPlayRestarts) {
    for (bool looped : {true, false}) {
        SCOPED_TRACE(looped ? "PlayLooped" : "Play");
        Platform::SetTestClock(kStart);
        VarnixSample& s = Stream(wav44_);
        s.PlayLooped(100);
        s.FadeOut(1000, -1, FadeEndPause);
        At(400);
        if (looped)
            s.PlayLooped(80);
        else
            s.Play(80);
        EXPECT_FALSE(s.IsFadingOut());
        // PlayLooped takes up the running sound, so the start count stays 1. Play begins again,
        // which makes it 2 and turns the loop into a single run.
        EXPECT_EQ(VoiceOf(s).startCount, looped ? 1 : 2);
        EXPECT_EQ(VoiceOf(s).loopCount, looped ? 0 : 1);
        EXPECT_EQ(s.GetStoredVolume(), 63);
        At(1500); // the cancelled fade's end action never runs
        EXPECT_EQ(VoiceOf(s).state, VoiceState::Playing);
        EXPECT_FALSE(s.IsPaused());
        samples_.clear();
    }
}

TEST_F(VarnixSampleTest, AFadeOutWaitsWhileAFadeInRunsThenTakesOverOnItsOwnTimeline) {
    VarnixSample& s = Stream(wav44_);
    s.Play(100);
    s.FadeIn(1000, 100, FadeInStartNothing);
    // Both fades are set at the same moment. The fade-out keeps that start time while it waits, so
    // it does not begin from full volume once the fade-in is over.
    s.FadeOut(2000, 100, FadeEndStop);
    At(400);
    EXPECT_EQ(s.GetStoredVolume(), 31); // the fade-in's 40
    At(1000);
    // The fade-in ends in this frame and still decides its volume. Had the fade-out applied
    // already, half of 100 would have given 39.
    EXPECT_EQ(s.GetStoredVolume(), 79);
    EXPECT_TRUE(s.IsFadingOut());
    At(1500); // the fade-out's own clock: three quarters gone
    // After 1500 of 2000 ms a quarter of the volume is left: 25, which the group setting makes 19.
    EXPECT_EQ(s.GetStoredVolume(), 19);
    At(2000);
    EXPECT_FALSE(s.IsFadingOut());
    EXPECT_EQ(VoiceOf(s).state, VoiceState::Paused);
}

TEST_F(VarnixSampleTest, FadesOfNoLengthFinishAtTheNextFrame) {
    VarnixSample& s = InMemory(wav44_);
    s.PlayLooped(10);
    // The clock does not move before the next update, so the elapsed time and the duration are
    // both 0. The fade must count as finished without dividing one by the other; 60 then becomes
    // 47.
    s.FadeIn(0, 60, FadeInStartNothing);
    At(0);
    EXPECT_FALSE(s.IsFadingIn());
    EXPECT_EQ(s.GetStoredVolume(), 47);
    // A negative duration is treated like none at all, and the end action still runs.
    s.FadeOut(-5, 60, FadeEndPause);
    At(0);
    EXPECT_FALSE(s.IsFadingOut());
    EXPECT_EQ(s.GetStoredVolume(), 0);
    EXPECT_TRUE(s.IsPaused());
}

TEST_F(VarnixSampleTest, FadesCrossTheClockWrap) {
    VarnixSample& s = Stream(wav44_);
    // This is 256 ms before the 32-bit clock wraps, so 500 ms later it reads 244. Unsigned
    // subtraction still gives 500 elapsed, half of the fade.
    Platform::SetTestClock(0xFFFFFF00u);
    s.FadeIn(1000, 100, FadeInPlayLooped);
    Platform::SetTestClock(0xFFFFFF00u + 500u); // wrapped past zero
    UpdateAllSamples();
    EXPECT_EQ(s.GetStoredVolume(), 39);
    EXPECT_TRUE(s.IsFadingIn());
}

TEST_F(VarnixSampleTest, SlideVolumeMovesTheLevelWhileNoFadeRuns) {
    // Group 9 is unknown and counts as a setting of 100, which leaves the slide as the only thing
    // that changes the volume.
    VarnixSample& s = Stream(wav44_, static_cast<SoundVolumeGroup>(9)); // at 100
    s.PlayLooped(100);
    s.SlideVolumeTo(0.5f, 1000);
    At(500);
    EXPECT_FLOAT_EQ(s.GetVolumeLevel(), 0.75f);
    // The level multiplies the volume before it is truncated: 0.75 of 100 gives 74, and 0.5 gives
    // 49.
    EXPECT_EQ(s.GetStoredVolume(), 74);
    At(1000);
    EXPECT_FLOAT_EQ(s.GetVolumeLevel(), 0.5f);
    EXPECT_EQ(s.GetStoredVolume(), 49);
    // The same level again starts nothing.
    s.SlideVolumeTo(0.5f, 1000);
    const uint64_t before = device_->ChangeCount();
    At(1200);
    EXPECT_EQ(device_->ChangeCount(), before);

    // A slide to silence lands on it even when no frame falls on its end.
    s.SlideVolumeTo(0.0f, 1000);
    // The slide began at 1200, the time of the last update, and ends at 2200. This frame comes 10
    // ms before the end and the next one 30 ms after it.
    At(2190);
    EXPECT_GT(s.GetVolumeLevel(), 0.0f);
    At(2230);
    EXPECT_EQ(s.GetVolumeLevel(), 0.0f);
    EXPECT_EQ(VoiceOf(s).gain, 0.0f);
}

TEST_F(VarnixSampleTest, ASlideIsHeldWhileAFadeRuns) {
    VarnixSample& s = Stream(wav44_);
    s.FadeIn(400, 100, FadeInPlayLooped);
    s.SlideVolumeTo(0.0f, 400);
    At(200);
    // The level stays at 1 during the fade, although half of the slide's time has gone. The volume
    // of 39 comes from the fade alone.
    EXPECT_EQ(s.GetVolumeLevel(), 1.0f);
    EXPECT_EQ(s.GetStoredVolume(), 39);
    At(400); // the fade-in ends in this frame; the slide, now late, lands at once
    EXPECT_EQ(s.GetVolumeLevel(), 0.0f);
    EXPECT_EQ(s.GetStoredVolume(), 0);
}

TEST_F(VarnixSampleTest, PitchSweepSetsTheStartRateAtOnceAndReachesTheEnd) {
    VarnixSample& s = Stream(wav44_);
    s.PlayPitchSweep(0, 12, 1000, 100, false);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_EQ(VoiceOf(s).loopCount, 1);
    // No update has run yet: the start rate is set by the call itself, so the sound never begins
    // at a wrong pitch.
    EXPECT_EQ(VoiceOf(s).rate, 44100);
    At(500);
    // Halfway from 0 to 12 is 6 semitones, and 44100 * 2^(6 / 12) gives 62366 after truncation.
    // The sweep is even in semitones, not in rate.
    EXPECT_EQ(VoiceOf(s).rate, 62366); // half an octave
    At(990);
    At(1020); // no frame falls on the end; the sweep still lands on it
    EXPECT_EQ(VoiceOf(s).rate, 88200);
    EXPECT_FLOAT_EQ(s.GetPitch(), 12.0f);

    // A sweep on a sound that plays does not restart it.
    s.PlayPitchSweep(12, -12, 100, 100, true);
    EXPECT_EQ(VoiceOf(s).startCount, 1);
    EXPECT_EQ(VoiceOf(s).rate, 88200);
    // The second sweep started at 1020, the time of the last update, so its 100 ms end here.
    At(1120);
    EXPECT_EQ(VoiceOf(s).rate, 22050);
}

TEST_F(VarnixSampleTest, PitchSweepStartsALoopOnASilentSampleInMemory) {
    VarnixSample& s = InMemory(wav48_);
    s.PlayPitchSweep(-12, 0, 200, 100, true);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_EQ(VoiceOf(s).loopCount, 0);
    // Twelve semitones below the file's own 48000 is 24000, so the sweep uses the rate of the
    // loaded file and not a fixed 44100.
    EXPECT_EQ(VoiceOf(s).rate, 24000);
}

TEST_F(VarnixSampleTest, PauseStopAndPlay) {
    // In memory: Pause then Play continues; Stop then Play starts again.
    VarnixSample& m = InMemory(wav44_);
    m.Play(100);
    m.SetPositionMs(30);
    m.Pause();
    EXPECT_TRUE(m.IsPaused());
    EXPECT_EQ(VoiceOf(m).state, VoiceState::Paused);
    m.Play(100);
    EXPECT_FALSE(m.IsPaused());
    // Resuming and starting are counted apart, which tells a continued sound from one that was
    // started again at the same position.
    EXPECT_EQ(VoiceOf(m).resumeCount, 1);
    EXPECT_EQ(VoiceOf(m).positionMs, 30);
    m.Stop();
    EXPECT_EQ(VoiceOf(m).state, VoiceState::Stopped);
    EXPECT_EQ(VoiceOf(m).positionMs, 0);
    m.Play(100);
    EXPECT_EQ(VoiceOf(m).startCount, 2);

    // A stream's stop only halts it; the next play starts from the beginning.
    VarnixSample& s = Stream(wav44_);
    s.Play(100);
    s.SetPositionMs(20);
    s.Stop();
    EXPECT_EQ(VoiceOf(s).state, VoiceState::Paused);
    EXPECT_EQ(VoiceOf(s).positionMs, 20);
    // The next Play goes by this mark and not by the device's state. Without a Pause it is unset,
    // so the stream starts over although the device merely halted it.
    EXPECT_FALSE(s.IsPaused());
    s.Play(100);
    EXPECT_EQ(VoiceOf(s).startCount, 2);
    EXPECT_EQ(VoiceOf(s).positionMs, 0);

    // A stream paused before its stop continues where it was.
    s.SetPositionMs(25);
    s.Pause();
    // Stopping a stream leaves an earlier paused mark in place, so the Play below resumes at 25
    // ms.
    s.Stop();
    s.Play(100);
    EXPECT_EQ(VoiceOf(s).startCount, 2);
    EXPECT_EQ(VoiceOf(s).resumeCount, 1);
    EXPECT_EQ(VoiceOf(s).positionMs, 25);
    EXPECT_TRUE(s.IsPlaying());

    // In memory, paused and then stopped: rewound, so the play is from the beginning.
    m.SetPositionMs(40);
    m.Pause();
    m.Stop();
    m.Play(100);
    EXPECT_EQ(VoiceOf(m).positionMs, 0);
    EXPECT_TRUE(m.IsPlaying());
}

TEST_F(VarnixSampleTest, PlayedOnceSoundReleasesItsVoiceAtTheEndAndPlaysAgain) {
    VarnixSample& s = InMemory(wav44_);
    s.Play(100);
    const Platform::SoundVoice voice = s.GetHandle();
    device_->FinishVoice(voice);
    // IsPlaying asks the device and is false at once. The handle is given back in the next update.
    EXPECT_FALSE(s.IsPlaying());
    At(16);
    EXPECT_EQ(s.GetHandle(), 0u);
    // The sound has to take a voice from the pool again, since the one it had was returned. The
    // handle need not be the same.
    s.Play(100);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_NE(s.GetHandle(), 0u);
    // A looping sound does not end.
    s.PlayLooped(100);
    device_->FinishVoice(s.GetHandle());
    At(32);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_NE(s.GetHandle(), 0u);
}

TEST_F(VarnixSampleTest, SetVolumePanTakesPanFromZeroToOne) {
    // Pan runs from 0 to 1 for callers and from -1 to 1 on the device, so 0.75 becomes 2 * 0.75 -
    // 1 = 0.5. A pan of 3 is held at the right edge.
    const struct {
        float pan;
        float devicePan;
    } cases[] = {{0.0f, -1.0f}, {0.5f, 0.0f}, {1.0f, 1.0f}, {0.75f, 0.5f}, {3.0f, 1.0f}};
    for (const auto& c : cases) {
        VarnixSample& s = InMemory(wav44_);
        s.SetVolumePan(c.pan, 0.4f);
        EXPECT_FLOAT_EQ(VoiceOf(s).pan, c.devicePan) << c.pan;
        EXPECT_FLOAT_EQ(VoiceOf(s).gain, 0.4f);
        // The volume given here is a gain that bypasses the group setting: 0.4 stays 40, where
        // SetVolume(40) would give 31.
        EXPECT_EQ(s.GetVolume(), 40);
        samples_.clear();
    }
}

TEST_F(VarnixSampleTest, AStreamThatCannotBeOpenedIsReportedOnceAndStaysSilent) {
    const struct {
        const char* name;
        const char* bytes; // nullptr: no file
        const char* reason;
    } cases[] = {
        {"missing.ogg", nullptr, "file not found"},
        {"empty.wav", "", "the file is empty"},
        {"notes.mp3", "these are not the sounds you are looking for\n", "not a sound file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.bytes ? WriteFile(c.name, c.bytes) : root_.Path(c.name);
        VarnixSample& s = Stream(path, SoundGroupMusic);
        auto boxes = Platform::TakeShownMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Sound Error");
        EXPECT_EQ(boxes[0].icon, Platform::MessageBoxIcon::None);
        // A result of 0 from rfind with start 0 means that the text begins with this prefix, so
        // the message must name the path first.
        EXPECT_EQ(boxes[0].text.rfind("Error: '" + path + "' : ", 0), 0u) << boxes[0].text;
        EXPECT_NE(boxes[0].text.find(c.reason), std::string::npos) << boxes[0].text;
        EXPECT_EQ(s.GetStream(), 0u);
        s.Play(100);
        EXPECT_FALSE(s.IsPlaying());
        EXPECT_EQ(s.GetVolume(), 0);
        // The same file again, as a screen that reopens its sound at every play does: no box.
        s.OpenStream(path.c_str(), SoundGroupMusic);
        // This is a different sample with the same path. The report is remembered by path and not
        // by sample, or a second box would appear.
        Stream(path);
        EXPECT_TRUE(Platform::TakeShownMessageBoxes().empty());
    }
}

TEST_F(VarnixSampleTest, ASoundInMemoryThatCannotBeLoadedIsOnlyLogged) {
    std::vector<std::string> lines;
    Platform::SetLogSink([&](const std::string& line) { lines.push_back(line); });
    const std::string notSound = WriteFile("bad.wav", "RIFF....WAVEjunk");
    const std::string empty = WriteFile("nothing.wav", "");
    const std::string missing = root_.Path("gone.wav");
    for (const std::string& path : {notSound, empty, missing}) {
        SCOPED_TRACE(path);
        // The lines are cleared per path, so the count below covers one failed load and the two
        // plays that follow it.
        lines.clear();
        VarnixSample& s = InMemory(path);
        s.Play(100);
        s.Play(100);
        EXPECT_FALSE(s.IsPlaying());
        EXPECT_EQ(s.GetHandle(), 0u);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(path), std::string::npos);
        InMemory(path); // loaded again: not logged again
        EXPECT_EQ(lines.size(), 1u);
    }
    EXPECT_TRUE(Platform::TakeShownMessageBoxes().empty());
    // Nothing was taken from the pool by the failures.
    VarnixSample& good = InMemory(wav44_);
    good.Play(100);
    EXPECT_TRUE(good.IsPlaying());
}

TEST_F(VarnixSampleTest, FileTypeComesFromThePath) {
    // The type is looked for anywhere in the path, all lower or all upper case, with mp3 before
    // wav before ogg. A folder called dir.wav therefore beats the .ogg at the end, and the mixed
    // case of g.Wav is not recognised.
    const struct {
        const char* path;
        const char* type;
    } fresh[] = {{"a.mp3", "mp3"},     {"B.MP3", "mp3"},         {"c.wav", "wav"},    {"D.WAV", "wav"},
                 {"e.ogg", "ogg"},     {"F.OGG", "ogg"},         {"g.Wav", ""},       {"h.txt", ""},
                 {"i.ogg.mp3", "mp3"}, {"dir.wav/j.ogg", "wav"}, {"k.mp3.wav", "mp3"}};
    for (const auto& c : fresh) {
        VarnixSample& s = Make();
        // None of these files exists: the type is set from the path even when the load fails, and
        // the type passed as an argument has no influence.
        s.LoadIntoMemory(root_.Path(c.path).c_str(), "ignored", SoundGroupEffects);
        EXPECT_STREQ(s.GetFileType(), c.type) << c.path;
    }
    VarnixSample& s = Make();
    s.LoadIntoMemory(root_.Path("x.ogg").c_str(), "mp3", SoundGroupEffects);
    s.LoadIntoMemory(root_.Path("y.Mp3").c_str(), "mp3", SoundGroupEffects);
    EXPECT_STREQ(s.GetFileType(), "ogg"); // a spelling it does not know keeps the old type
}

TEST_F(VarnixSampleTest, LoadingAndOpeningReplaceWhatTheSampleHeld) {
    VarnixSample& s = Stream(wav44_);
    s.PlayLooped(100);
    const Platform::SoundVoice stream = s.GetStream();
    s.LoadIntoMemory(wav48_.c_str(), "wav", SoundGroupMusic);
    // A stream's voice disappears from the device when it is closed, unlike a pool voice, which is
    // found again as done further down.
    EXPECT_EQ(device_->FindVoice(stream), nullptr); // closed, not left playing
    EXPECT_TRUE(s.IsInMemory());
    EXPECT_EQ(s.GetGroup(), SoundGroupMusic);
    EXPECT_EQ(s.GetFileSize() > 0, true);
    s.PlayLooped(100);
    const Platform::SoundVoice voice = s.GetHandle();
    ASSERT_NE(voice, 0u);
    s.OpenStream(wav22_.c_str(), SoundGroupEffects);
    EXPECT_EQ(device_->FindVoice(voice)->state, VoiceState::Done); // its voice is back in the pool
    EXPECT_EQ(s.GetHandle(), 0u);
    EXPECT_FALSE(s.IsInMemory());
    EXPECT_EQ(s.GetBaseRate(), 22050);
    // Opening the stream must also release the decoded sound, or each change of file would leave a
    // buffer behind.
    EXPECT_EQ(device_->BufferCount(), 0u);
}

TEST_F(VarnixSampleTest, WithoutADeviceEverythingIsSilentAndNothingIsReported) {
    // From here on there is no device, so the checks use the samples' own getters and not VoiceOf.
    StartAudioOn(nullptr);
    VarnixSample& s = Stream(wav44_);
    VarnixSample& m = InMemory(wav44_);
    // A missing file would normally bring up a box. Without a device the open must end before it
    // reports anything.
    VarnixSample& bad = Stream(root_.Path("missing.wav"));
    for (VarnixSample* x : {&s, &m, &bad}) {
        x->Play(100);
        x->FadeOut(100, -1, FadeEndStop);
        x->PlayPitchSweep(0, 12, 100, 100, true);
        EXPECT_FALSE(x->IsPlaying());
        EXPECT_EQ(x->GetVolume(), 0);
        // The rate falls back to 44100 because no voice can be asked, even in the middle of a
        // pitch sweep.
        EXPECT_EQ(x->GetPlaybackRate(), 44100);
    }
    At(200);
    EXPECT_TRUE(Platform::TakeShownMessageBoxes().empty());
}

TEST_F(VarnixSampleTest, SamplesOutliveAStopAndPlayAgainAfterARestart) {
    VarnixSample& m = InMemory(wav44_);
    VarnixSample& s = Stream(wav44_);
    m.PlayLooped(100);
    s.PlayLooped(100);
    StopAudio();
    EXPECT_FALSE(m.IsPlaying());
    // These calls and the update at 50 ms run with audio stopped. They have to leave the samples
    // usable for the restart.
    m.Play(100);
    s.Play(100);
    m.FadeIn(100, 100, FadeInPlayLooped);
    At(50);
    auto device = std::make_unique<TestSoundDevice>();
    // The pointer from SetUp belongs to the stopped device, so it is replaced before VoiceOf looks
    // up a voice again.
    device_ = device.get();
    StartAudioOn(std::move(device));
    m.Play(100); // decoded again from the file it kept
    EXPECT_TRUE(m.IsPlaying());
    EXPECT_EQ(VoiceOf(m).rate, 44100);
    s.Play(100); // a stream must be opened again
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(VarnixSampleTest, UpdateLeavesQuietSamplesAlone) {
    std::vector<VarnixSample*> sounds;
    for (int i = 0; i < 10; ++i) {
        sounds.push_back(&Stream(wav44_));
        sounds.back()->PlayLooped(100);
    }
    // Ten playing samples without a fade, slide or sweep must send nothing to the device, however
    // many frames pass.
    const uint64_t before = device_->ChangeCount();
    At(100);
    At(200);
    EXPECT_EQ(device_->ChangeCount(), before);
    // Calling it twice at one time changes nothing further.
    sounds[3]->FadeOut(1000, 100, FadeEndStop);
    At(300);
    const int volume = sounds[3]->GetStoredVolume();
    // The volume is worked out from the time since the fade began and not from the number of
    // updates. A second update at the same moment therefore gives the same value.
    UpdateAllSamples();
    EXPECT_EQ(sounds[3]->GetStoredVolume(), volume);
}
