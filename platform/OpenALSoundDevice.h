#pragma once
// The real sound output: OpenAL Soft for the voices, libsndfile for decoding. Each voice is an
// OpenAL source; a streamed voice decodes its file into a few queued buffers that Update
// refills. Pan places the source on a unit circle around the listener with no distance
// attenuation. OpenAL allows one current context, so there is one device at a time.
#include "platform/SoundDevice.h"

#include <memory>
#include <string>

namespace Platform {

class OpenALSoundDevice : public SoundDevice {
public:
    // Per streamed voice: buffers kept queued, and frames decoded into each.
    static constexpr int StreamBufferCount = 4;
    static constexpr int StreamBufferFrames = 8192;

    // Opens the named output (null: the system's default). Null when there is no sound output;
    // `error` (when given) then says why.
    static std::unique_ptr<OpenALSoundDevice> Open(const char* deviceName, std::string* error);
    ~OpenALSoundDevice() override;
    OpenALSoundDevice(const OpenALSoundDevice&) = delete;
    OpenALSoundDevice& operator=(const OpenALSoundDevice&) = delete;

    // The output's name as OpenAL reports it.
    std::string DeviceName() const;

    SoundBuffer CreateBuffer(const DecodedSound& sound) override;
    void DestroyBuffer(SoundBuffer buffer) override;
    SoundVoice CreateVoice() override;
    SoundVoice OpenStream(const std::string& path, std::string& error) override;
    void DestroyVoice(SoundVoice voice) override;
    void AttachBuffer(SoundVoice voice, SoundBuffer buffer) override;
    void Start(SoundVoice voice) override;
    void Resume(SoundVoice voice) override;
    void Pause(SoundVoice voice) override;
    void Stop(SoundVoice voice) override;
    void SetPositionMs(SoundVoice voice, int ms) override;
    void SetLoopCount(SoundVoice voice, int count) override;
    void SetGain(SoundVoice voice, float gain) override;
    float GetGain(SoundVoice voice) const override;
    void SetPan(SoundVoice voice, float pan) override;
    float GetPan(SoundVoice voice) const override;
    void SetPlaybackRate(SoundVoice voice, int hz) override;
    int GetPlaybackRate(SoundVoice voice) const override;
    VoiceState GetState(SoundVoice voice) const override;
    void Update(VoiceEndedFunction onEnded) override;

    struct Impl;

private:
    explicit OpenALSoundDevice(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace Platform
