#pragma once
// The sound output the game plays through.
//
// A device has buffers (whole decoded sounds it holds) and voices. A voice plays one sound at a
// time: either a buffer put on it, or a file it streams from disk. Every voice has its own gain,
// pan, playback rate and loop count, and is in one of four states:
//   Done     nothing playing: never started, or it played to its end (a free voice);
//   Playing;
//   Paused   halted, keeping its position;
//   Stopped  halted and rewound (or moved to a position), ready to play from there.
//
// Nothing happens behind the caller's back on another thread: the end of a sound is found by
// polling in Update, which the game calls once per frame, and reported from there. Handles are
// plain numbers, 0 meaning none; a handle the device does not know is ignored.
#include "platform/SoundDecoder.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Platform {

using SoundVoice = uint32_t;
using SoundBuffer = uint32_t;

enum class VoiceState { Done, Playing, Paused, Stopped };

// Told about each voice whose play reached its end; it must not create or destroy voices.
using VoiceEndedFunction = void (*)(SoundVoice voice);

class SoundDevice {
public:
    static constexpr int DefaultRate = 44100;

    virtual ~SoundDevice();

    // Buffers. 0 when the device cannot hold the sound.
    virtual SoundBuffer CreateBuffer(const DecodedSound& sound) = 0;
    // Voices that hold the buffer stop and drop it first.
    virtual void DestroyBuffer(SoundBuffer buffer) = 0;

    // An empty voice (Done, no sound). 0 when no more voices can be made.
    virtual SoundVoice CreateVoice() = 0;
    // A voice that streams the file (Done until started). 0 with a reason a player can read when
    // the file cannot be opened as sound.
    virtual SoundVoice OpenStream(const std::string& path, std::string& error) = 0;
    virtual void DestroyVoice(SoundVoice voice) = 0;
    // Puts a buffer on a voice (0 takes it off). The voice halts and starts afresh: Done, gain 1,
    // centred, plays once, rate = the buffer's own rate.
    virtual void AttachBuffer(SoundVoice voice, SoundBuffer buffer) = 0;

    // Plays from the beginning.
    virtual void Start(SoundVoice voice) = 0;
    // Paused: continues where it halted. Stopped: plays from its position. Done: from the
    // beginning. Playing: nothing.
    virtual void Resume(SoundVoice voice) = 0;
    // Halts, keeping the position (only a playing voice becomes Paused).
    virtual void Pause(SoundVoice voice) = 0;
    // Halts and rewinds to the beginning (Stopped).
    virtual void Stop(SoundVoice voice) = 0;
    // Moves the play position; a Done voice becomes Stopped there.
    virtual void SetPositionMs(SoundVoice voice, int ms) = 0;
    // 0 = endless, n = plays n times. Read when the voice starts or reaches its end.
    virtual void SetLoopCount(SoundVoice voice, int count) = 0;

    virtual void SetGain(SoundVoice voice, float gain) = 0; // 0..1
    virtual float GetGain(SoundVoice voice) const = 0;      // 0 for an unknown voice
    virtual void SetPan(SoundVoice voice, float pan) = 0;   // -1 left, 0 centre, 1 right
    virtual float GetPan(SoundVoice voice) const = 0;
    // Playback rate in Hz: the sound's own rate plays it as recorded; twice that an octave up
    // and twice as fast.
    virtual void SetPlaybackRate(SoundVoice voice, int hz) = 0;
    virtual int GetPlaybackRate(SoundVoice voice) const = 0; // DefaultRate for a voice with no sound
    virtual VoiceState GetState(SoundVoice voice) const = 0; // Done for an unknown voice

    // Once per frame: keeps streams fed, restarts counted loops, and reports voices whose play
    // reached its end since the last call (a voice started again before that is not reported).
    virtual void Update(VoiceEndedFunction onEnded) = 0;
};

// The device the game plays through; null while the game runs silent.
SoundDevice* GetSoundDevice();
// Replaces (and destroys) the current device.
void SetSoundDevice(std::unique_ptr<SoundDevice> device);

} // namespace Platform
