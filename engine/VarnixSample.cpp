#include "engine/VarnixSample.h"

#include "app/SettingsClass.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/OpenALSoundDevice.h"
#include "platform/SoundDecoder.h"

#include <array>
#include <cmath>
#include <cstring>
#include <set>

using Platform::SoundDevice;
using Platform::SoundVoice;
using Platform::VoiceState;

namespace {

// A shared voice for sounds held in memory, and the sample it is bound to (at most one: a voice
// bound to two samples would play whichever file was put on it last for both).
struct PoolEntry {
    SoundVoice voice = 0;
    VarnixSample* owner = nullptr;
};

std::array<PoolEntry, VarnixSample::PoolSize> g_pool;
VarnixSample* g_firstSample = nullptr;
VarnixSample* g_lastSample = nullptr;

// A sound that fails is told about once; a screen that opens it again every time it plays must
// not bring the same box up again and again.
std::set<std::string> g_reportedStreams;
std::set<std::string> g_reportedLoads;

SoundDevice* Device() {
    return Platform::GetSoundDevice();
}

int GroupVolume(int group) {
    const SettingsClass* settings = GetSettings();
    switch (group) {
    case SoundGroupEffects:
        return settings->effectsVolume;
    case SoundGroupMusic:
    case SoundGroupMusicToo:
        return settings->musicVolume;
    case SoundGroupAmbient:
        return settings->ambientVolume;
    default:
        return 100;
    }
}

void LogLoadFailureOnce(const std::string& path, const std::string& why) {
    if (g_reportedLoads.insert(path).second) Platform::LogLine("Sound: '" + path + "' cannot be played: " + why);
}

} // namespace

VarnixSample::VarnixSample() {
    volumeTween_.SetPosition(1.0f, 0.0f);
    prev_ = g_lastSample;
    if (g_lastSample)
        g_lastSample->next_ = this;
    else
        g_firstSample = this;
    g_lastSample = this;
}

VarnixSample::~VarnixSample() {
    CloseStream();
    ReleaseHandle();
    ReleaseBuffer();
    if (prev_)
        prev_->next_ = next_;
    else
        g_firstSample = next_;
    if (next_)
        next_->prev_ = prev_;
    else
        g_lastSample = prev_;
}

void VarnixSample::CloseStream() {
    if (stream_) {
        if (SoundDevice* d = Device()) d->DestroyVoice(stream_);
    }
    stream_ = 0;
}

void VarnixSample::ReleaseHandle() {
    if (!handle_) return;
    for (PoolEntry& entry : g_pool) {
        if (entry.voice == handle_ && entry.owner == this) entry.owner = nullptr;
    }
    // Ends its playback; the voice stays in the pool, free for any sample.
    if (SoundDevice* d = Device()) d->AttachBuffer(handle_, 0);
    handle_ = 0;
}

void VarnixSample::ReleaseBuffer() {
    if (buffer_) {
        if (SoundDevice* d = Device()) d->DestroyBuffer(buffer_);
    }
    buffer_ = 0;
}

void VarnixSample::ForgetDevice() {
    stream_ = 0;
    handle_ = 0;
    buffer_ = 0;
}

bool VarnixSample::EnsureBuffer() {
    if (buffer_) return true;
    SoundDevice* d = Device();
    if (!d || decodeFailed_ || fileImage_.empty()) return false;
    Platform::DecodedSound sound;
    std::string error;
    if (!Platform::SoundDecoder::DecodeAll(fileImage_.data(), fileImage_.size(), sound, error)) {
        decodeFailed_ = true;
        LogLoadFailureOnce(path_, error);
        return false;
    }
    buffer_ = d->CreateBuffer(sound);
    if (!buffer_) {
        decodeFailed_ = true;
        LogLoadFailureOnce(path_, "the sound device cannot hold it");
        return false;
    }
    return true;
}

bool VarnixSample::BindHandle() {
    if (!inMemory_) return false;
    if (handle_) return true;
    SoundDevice* d = Device();
    if (!d || !EnsureBuffer()) return false;
    // A free voice is one the device reports done. One nobody holds is taken first; failing
    // that, one whose sample holds it without playing anything on it.
    PoolEntry* chosen = nullptr;
    for (PoolEntry& entry : g_pool) {
        if (entry.voice && !entry.owner && d->GetState(entry.voice) == VoiceState::Done) {
            chosen = &entry;
            break;
        }
    }
    if (!chosen) {
        for (PoolEntry& entry : g_pool) {
            if (entry.voice && d->GetState(entry.voice) == VoiceState::Done) {
                chosen = &entry;
                break;
            }
        }
    }
    if (!chosen) return false;
    if (chosen->owner) chosen->owner->handle_ = 0;
    chosen->owner = this;
    handle_ = chosen->voice;
    d->AttachBuffer(handle_, buffer_);
    baseRate_ = d->GetPlaybackRate(handle_);
    return true;
}

void VarnixSample::OpenStreamString(std::string path, SoundVolumeGroup group) {
    OpenStream(path.c_str(), group);
}

void VarnixSample::ForgetReportedFailures() {
    g_reportedStreams.clear();
    g_reportedLoads.clear();
}

std::unique_ptr<VarnixSample> VarnixSample::OpenEffect(const std::string& path) {
    auto sample = std::make_unique<VarnixSample>();
    sample->OpenStreamString(path, SoundGroupEffects);
    return sample;
}

void VarnixSample::OpenStream(const char* path, SoundVolumeGroup group) {
    group_ = group;
    inMemory_ = 0;
    // A sound held in memory before stops and gives its voice back.
    ReleaseHandle();
    ReleaseBuffer();
    fileImage_.clear();
    CloseStream();
    path_ = path ? path : "";
    SoundDevice* d = Device();
    if (!d) return; // running silent: nothing to open and nothing to report
    std::string error;
    stream_ = d->OpenStream(path_, error);
    if (!stream_) {
        if (g_reportedStreams.insert(path_).second)
            Platform::ShowMessageBox("Sound Error", "Error: '" + path_ + "' : " + error,
                                     Platform::MessageBoxIcon::None);
        return;
    }
    baseRate_ = GetPlaybackRate();
}

void VarnixSample::LoadIntoMemory(const char* path, const char* /*type*/, SoundVolumeGroup group) {
    group_ = group;
    inMemory_ = 1;
    // A stream opened before would otherwise play on out of reach.
    CloseStream();
    ReleaseHandle();
    ReleaseBuffer();
    fileImage_.clear();
    fileSize_ = 0;
    decodeFailed_ = false;
    path_ = path ? path : "";
    if (!Platform::ReadFile(path_, fileImage_))
        LogLoadFailureOnce(path_, "the file cannot be read");
    else if (fileImage_.empty())
        LogLoadFailureOnce(path_, "the file is empty");
    fileSize_ = static_cast<int>(fileImage_.size());
    // The type is looked for anywhere in the path, in this order; other spellings keep the old one.
    const char* p = path_.c_str();
    if (std::strstr(p, ".mp3") || std::strstr(p, ".MP3"))
        std::strcpy(fileType_, "mp3");
    else if (std::strstr(p, ".wav") || std::strstr(p, ".WAV"))
        std::strcpy(fileType_, "wav");
    else if (std::strstr(p, ".ogg") || std::strstr(p, ".OGG"))
        std::strcpy(fileType_, "ogg");
    // Decoded now, so that the first play does not wait for it.
    EnsureBuffer();
    BindHandle();
}

void VarnixSample::StartPlaying(int volume, int loopCount, bool resumeKeepsLoop) {
    SoundDevice* d = Device();
    if (!d) return;
    if (inMemory_) {
        if (!BindHandle()) return; // every shared voice is busy: silent this time
    } else if (!stream_) {
        return;
    }
    const SoundVoice voice = ActiveVoice();
    SetVolume(volume);
    if (paused_) {
        if (!resumeKeepsLoop) d->SetLoopCount(voice, loopCount);
        d->Resume(voice);
        paused_ = 0;
    } else {
        d->SetLoopCount(voice, loopCount);
        d->Start(voice);
    }
}

void VarnixSample::Play(int volume) {
    fadeOutActive_ = 0; // its end action does not run
    StartPlaying(volume, 1, true);
}

void VarnixSample::PlayLooped(int volume) {
    // A sound fading out toward a pause carries on where it is instead of restarting.
    if (fadeOutActive_ && (fadeOutEndAction_ & FadeEndPause)) paused_ = 1;
    fadeOutActive_ = 0;
    StartPlaying(volume, 0, false);
}

void VarnixSample::Pause() {
    SoundDevice* d = Device();
    const SoundVoice voice = ActiveVoice();
    if (!d || !voice) return;
    d->Pause(voice);
    paused_ = 1;
}

void VarnixSample::Stop() {
    SoundDevice* d = Device();
    if (!d) return;
    if (!inMemory_) {
        if (stream_) d->Pause(stream_);
    } else if (handle_) {
        d->Stop(handle_);
    }
}

bool VarnixSample::IsPlaying() {
    SoundDevice* d = Device();
    const SoundVoice voice = ActiveVoice();
    return d && voice && d->GetState(voice) == VoiceState::Playing;
}

void VarnixSample::SetPositionMs(int ms) {
    SoundDevice* d = Device();
    const SoundVoice voice = ActiveVoice();
    if (d && voice) d->SetPositionMs(voice, ms);
}

void VarnixSample::SetVolume(int volume) {
    // The percent constant is single precision and the product is formed in double, so 100 in
    // a group at 80 comes out just under 80 and truncates to 79.
    const double effective =
        static_cast<double>(volume) * static_cast<double>(0.01f) * static_cast<double>(GroupVolume(group_));
    const int clamped = effective >= 100.0 ? 100 : (effective > 0.0 ? static_cast<int>(effective) : 0);
    SoundDevice* d = Device();
    const SoundVoice voice = ActiveVoice();
    if (!d || !voice) return;
    volume_ = clamped;
    d->SetGain(voice, static_cast<float>(clamped) * 0.01f);
}

int VarnixSample::GetVolume() {
    SoundDevice* d = Device();
    const SoundVoice voice = ActiveVoice();
    if (!d || !voice) return 0;
    const float percent = d->GetGain(voice) * 100.0f; // single precision: 0.79 reads back as 79
    return static_cast<int>(percent);
}

void VarnixSample::FadeIn(int durationMs, int targetVolume, SoundFadeInStart flags) {
    fadeInActive_ = 1;
    fadeInStart_ = timeGetTime();
    fadeInDuration_ = durationMs > 0 ? static_cast<uint32_t>(durationMs) : 0;
    fadeInTarget_ = targetVolume;
    if (flags & FadeInStartNothing) return;
    if (flags & FadeInPlayOnce) {
        SetVolume(0);
        Play(0);
    } else if (flags & FadeInPlayLooped) {
        SetVolume(0);
        PlayLooped(0);
    }
}

void VarnixSample::FadeOut(int durationMs, int startVolume, SoundFadeEndAction action) {
    fadeOutActive_ = 1;
    fadeOutStart_ = timeGetTime();
    fadeOutDuration_ = durationMs > 0 ? static_cast<uint32_t>(durationMs) : 0;
    fadeOutEndAction_ = action;
    fadeOutStartVolume_ = startVolume == -1 ? GetVolume() : startVolume;
}

void VarnixSample::SlideVolumeTo(float level, int durationMs) {
    if (level != volumeTween_.x)
        volumeTween_.MoveTo(level, 0.0f, durationMs > 0 ? static_cast<uint32_t>(durationMs) : 0);
}

void VarnixSample::SetVolumePan(float pan, float volume) {
    SoundDevice* d = Device();
    if (!d) return;
    if (inMemory_) BindHandle();
    const SoundVoice voice = ActiveVoice();
    if (!voice) return;
    d->SetPan(voice, pan * 2.0f - 1.0f); // 0..1 here, -1..1 on the device
    d->SetGain(voice, volume);
}

int VarnixSample::GetPlaybackRate() {
    SoundDevice* d = Device();
    if (!d) return SoundDevice::DefaultRate;
    if (inMemory_) BindHandle();
    const SoundVoice voice = ActiveVoice();
    return voice ? d->GetPlaybackRate(voice) : SoundDevice::DefaultRate;
}

void VarnixSample::SetPlaybackRate(int hz) {
    if (hz == GetPlaybackRate()) return;
    SoundDevice* d = Device();
    const SoundVoice voice = ActiveVoice();
    if (d && voice) d->SetPlaybackRate(voice, hz);
}

int VarnixSample::RateForSemitones(float semitones) {
    if (inMemory_ && Device()) BindHandle();
    double rate = static_cast<double>(baseRate_) * std::pow(2.0, static_cast<double>(semitones) / 12.0);
    if (!(rate > 0.0)) rate = 0.0;
    if (rate > MaxPlaybackRate) rate = MaxPlaybackRate;
    return static_cast<int>(rate);
}

void VarnixSample::SetPitch(float semitones) {
    SetPlaybackRate(RateForSemitones(semitones));
}

void VarnixSample::PlayPitchSweep(int fromSemitones, int toSemitones, int durationMs, int volume, bool looped) {
    SetPlaybackRate(RateForSemitones(static_cast<float>(fromSemitones)));
    pitchTween_.SetPosition(static_cast<float>(fromSemitones), 0.0f);
    pitchTween_.MoveTo(static_cast<float>(toSemitones), 0.0f, durationMs > 0 ? static_cast<uint32_t>(durationMs) : 0);
    if (IsPlaying()) return;
    if (looped)
        PlayLooped(volume);
    else
        Play(volume);
}

void VarnixSample::OnSampleEnded(SoundVoice voice) {
    for (PoolEntry& entry : g_pool) {
        if (entry.voice == voice) entry.owner = nullptr;
    }
    for (VarnixSample* s = g_firstSample; s; s = s->next_) {
        if (s->handle_ == voice) s->handle_ = 0;
    }
}

void VarnixSample::Update(uint32_t now) {
    if (fadeInActive_) {
        const uint32_t elapsed = now - fadeInStart_; // unsigned: the clock's wrap is harmless
        double f = fadeInDuration_ == 0 ? 1.0 : static_cast<double>(elapsed) / fadeInDuration_;
        // A late last frame lands on the target rather than above it.
        if (f >= 1.0) {
            f = 1.0;
            fadeInActive_ = 0;
        }
        SetVolume(static_cast<int>(f * fadeInTarget_));
    } else if (fadeOutActive_) {
        const uint32_t elapsed = now - fadeOutStart_;
        const double g = fadeOutDuration_ == 0 ? 0.0 : 1.0 - static_cast<double>(elapsed) / fadeOutDuration_;
        SetVolume(g > 0.0 ? static_cast<int>(g * fadeOutStartVolume_) : 0);
        if (g <= 0.0) {
            fadeOutActive_ = 0;
            if (fadeOutEndAction_ & FadeEndKeepPlaying) {
                // leave it playing
            } else if (fadeOutEndAction_ & FadeEndStop) {
                Stop();
            } else if (fadeOutEndAction_ & FadeEndPause) {
                Pause();
            }
        }
    }
    // A slide waits while a fade runs. It advances until its move ends, so it lands exactly on
    // its level (a slide to 0 ends silent).
    if (!fadeInActive_ && !fadeOutActive_ && volumeTween_.IsMoving()) {
        volumeTween_.Update();
        SetVolume(static_cast<int>(volumeTween_.x * 100.0f));
    }
    if (pitchTween_.IsMoving()) {
        pitchTween_.Update();
        SetPlaybackRate(RateForSemitones(pitchTween_.x));
    }
}

void StartAudioOn(std::unique_ptr<Platform::SoundDevice> device) {
    if (Device()) StopAudio();
    Platform::SetSoundDevice(std::move(device));
    g_pool = {};
    if (SoundDevice* d = Device()) {
        for (PoolEntry& entry : g_pool)
            entry.voice = d->CreateVoice();
    }
}

void StartAudio() {
    std::string error;
    std::unique_ptr<Platform::OpenALSoundDevice> device = Platform::OpenALSoundDevice::Open(nullptr, &error);
    if (device)
        Platform::LogLine("Sound: playing through '" + device->DeviceName() + "'");
    else
        Platform::LogLine("Sound: " + error + "; the game runs without sound");
    StartAudioOn(std::move(device));
}

void StopAudio() {
    // The voices and buffers go with the device; the samples keep their settings, silent.
    for (VarnixSample* s = g_firstSample; s; s = s->next_)
        s->ForgetDevice();
    g_pool = {};
    Platform::SetSoundDevice(nullptr);
}

void UpdateAllSamples() {
    const uint32_t now = timeGetTime();
    if (SoundDevice* d = Device()) d->Update(&VarnixSample::OnSampleEnded);
    for (VarnixSample* s = g_firstSample; s; s = s->next_)
        s->Update(now);
}
