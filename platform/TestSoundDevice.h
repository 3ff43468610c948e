#pragma once
// A sound device for tests: nothing is heard and no time passes on its own. A test reads each
// voice's gain, pan, rate, loop count and state, and decides when a playing voice reaches its
// end (FinishVoice); the end is reported at the next Update, as on the real device.
// Streams really open their file (so a file that is not sound fails as it would for real).
#include "platform/SoundDevice.h"

#include <map>
#include <string>

namespace Platform {

class TestSoundDevice : public SoundDevice {
public:
    struct Voice {
        bool isStream = false;
        std::string streamPath;
        int streamRate = 0;
        SoundBuffer buffer = 0;
        VoiceState state = VoiceState::Done;
        int loopCount = 1;
        float gain = 1.0f;
        float pan = 0.0f;
        int rate = DefaultRate;
        int positionMs = 0;
        int startCount = 0;  // plays from the beginning
        int resumeCount = 0; // Resume calls that continued a paused or stopped voice
        bool endPending = false;
    };
    struct Buffer {
        int sampleRate = 0;
        int channels = 0;
        size_t frames = 0;
    };

    TestSoundDevice() = default;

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

    // --- test controls ---
    // Null for an unknown (or destroyed) voice.
    const Voice* FindVoice(SoundVoice voice) const;
    const Buffer* FindBuffer(SoundBuffer buffer) const;
    // A playing voice reaches its end: a looping one starts over, a counted one plays its next
    // round, the last round leaves it Done and reported at the next Update.
    void FinishVoice(SoundVoice voice);
    size_t VoiceCount() const { return voices_.size(); }
    size_t BufferCount() const { return buffers_.size(); }
    // Every call that changes a voice (gain, rate, start, ...), to see what an update touches.
    uint64_t ChangeCount() const { return changes_; }
    // CreateBuffer fails from now on (a device out of memory).
    void SetFailBuffers(bool fail) { failBuffers_ = fail; }

private:
    Voice* Find(SoundVoice voice);

    std::map<SoundVoice, Voice> voices_;
    std::map<SoundBuffer, Buffer> buffers_;
    uint32_t nextVoice_ = 1;
    uint32_t nextBuffer_ = 1;
    uint64_t changes_ = 0;
    bool failBuffers_ = false;
};

} // namespace Platform
