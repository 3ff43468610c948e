#pragma once
// One sound of the game: an effect, a piece of music or an ambience.
//
// A sample either streams its file from disk while it plays, or holds the whole sound in memory
// and plays it on one of 16 shared voices (for sounds that must start at once and overlap).
// On top of the device it adds volume groups scaled by the player's volume settings, resume
// after pause, timed fades with an action at the end of a fade-out, a slow volume slide, and
// pitch in semitones with a timed sweep. Every sample sits in one list that UpdateAllSamples
// walks once per frame; the list does not own them.
//
// Volumes are percent 0..100 unless said otherwise. Everything here runs on the render thread:
// the device reports the end of a sound from its per-frame update, never from another thread.
#include "engine/MoveableItem.h"
#include "platform/SoundDevice.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The volume setting that scales a sample.
enum SoundVolumeGroup : int {
    SoundGroupEffects = 0, // sound-effect volume
    SoundGroupMusic = 1,   // music volume
    SoundGroupAmbient = 2, // ambient volume
    SoundGroupMusicToo = 3 // music volume as well (a second kind of music)
    // any other value plays at 100
};

// What a finished fade-out does (flags, tested in this order).
enum SoundFadeEndAction : int {
    FadeEndNothing = 0x00,    // leaves it playing
    FadeEndPause = 0x04,      // Pause: a later play continues
    FadeEndStop = 0x08,       // Stop
    FadeEndKeepPlaying = 0x10 // leaves it playing (wins over the others)
};

// What a fade-in starts (flags, tested in this order).
enum SoundFadeInStart : int {
    FadeInVolumeOnly = 0x00,  // starts nothing: only the volume of what plays changes
    FadeInPlayOnce = 0x01,    // plays once from volume 0
    FadeInPlayLooped = 0x02,  // loops from volume 0
    FadeInStartNothing = 0x10 // starts nothing (wins over the others)
};

class VarnixSample {
public:
    static constexpr int PoolSize = 16;
    static constexpr int MaxPlaybackRate = 96000;

    VarnixSample();
    virtual ~VarnixSample();
    VarnixSample(const VarnixSample&) = delete;
    VarnixSample& operator=(const VarnixSample&) = delete;

    // Streams the file (replacing what the sample held). A file that cannot be opened is
    // reported once in a "Sound Error" box and leaves the sample silent. Nothing plays yet.
    void OpenStream(const char* path, SoundVolumeGroup group);
    void OpenStreamString(std::string path, SoundVolumeGroup group);
    // A new sample streaming the file in the effects group (a machine's own sound effects).
    static std::unique_ptr<VarnixSample> OpenEffect(const std::string& path);
    // Forgets which files were reported as failing, so that the next failure of each is told
    // again (a fresh start of the sound layer, as for each machine a test drives).
    static void ForgetReportedFailures();
    // Reads the whole file into memory (the type argument is not used: the sound is recognised
    // from its content) and takes a shared voice if one is free. A file that cannot be read or
    // decoded leaves a sample that plays nothing; it is only logged.
    void LoadIntoMemory(const char* path, const char* type, SoundVolumeGroup group);

    // Plays once from the beginning, or continues after Pause. Cancels a running fade-out.
    void Play(int volume);
    // Plays in an endless loop. Continues (instead of restarting) a sound that was fading out
    // toward a pause.
    void PlayLooped(int volume);
    // Halts; the next play continues from here.
    void Pause();
    // Halts a sample in memory and rewinds it; a stream is only halted (a stream that had been
    // paused before continues at the next play, any other restarts from the beginning).
    void Stop();
    bool IsPlaying();
    void SetPositionMs(int ms);

    // Percent scaled by the group's volume setting, clamped to 0..100. Only a sample with an
    // open stream or a voice stores and sends it.
    void SetVolume(int volume);
    // The volume the device plays at, after the group scaling (0 without a stream or voice).
    int GetVolume();

    // Raises the volume from 0 to the target over the duration, starting what the flags ask.
    void FadeIn(int durationMs, int targetVolume, SoundFadeInStart flags);
    // Lowers the volume from startVolume (-1: the present GetVolume, which the group scaling
    // then lowers once more) to 0 over the duration, then does the end action.
    void FadeOut(int durationMs, int startVolume, SoundFadeEndAction action);
    // Moves the volume level (0..1) there over the duration while no fade runs.
    void SlideVolumeTo(float level, int durationMs);
    // Pan 0 left, 0.5 centre, 1 right; volume 0..1 as is (no group scaling).
    void SetVolumePan(float pan, float volume);

    // Playback rate in Hz (44100 without a stream or voice).
    int GetPlaybackRate();
    void SetPlaybackRate(int hz);
    // The sound's own rate x 2^(semitones / 12), truncated, at most 96000.
    int RateForSemitones(float semitones);
    void SetPitch(float semitones);
    // Sets the start pitch at once and sweeps to the end pitch over the duration; starts the
    // sample (looped or once, at the volume) only when it is not playing.
    void PlayPitchSweep(int fromSemitones, int toSemitones, int durationMs, int volume, bool looped);

    // The device reports that a voice played to its end: every sample holding it lets it go.
    static void OnSampleEnded(Platform::SoundVoice voice);

    // Read-only state.
    bool IsFadingIn() const { return fadeInActive_ != 0; }
    bool IsFadingOut() const { return fadeOutActive_ != 0; }
    bool IsPaused() const { return paused_ != 0; }
    bool IsInMemory() const { return inMemory_ != 0; }
    int GetGroup() const { return group_; }
    int GetStoredVolume() const { return volume_; } // the last effective volume sent
    const char* GetFileType() const { return fileType_; }
    int GetFileSize() const { return fileSize_; }
    int GetBaseRate() const { return baseRate_; }
    float GetVolumeLevel() const { return volumeTween_.x; }
    float GetPitch() const { return pitchTween_.x; }
    Platform::SoundVoice GetStream() const { return stream_; }
    Platform::SoundVoice GetHandle() const { return handle_; } // the shared voice held, or 0

private:
    friend void UpdateAllSamples();
    friend void StopAudio();

    void Update(uint32_t now);
    // The voice this sample plays on: its stream, or its shared voice when in memory.
    Platform::SoundVoice ActiveVoice() const { return inMemory_ ? handle_ : stream_; }
    bool BindHandle();
    void ReleaseHandle();
    bool EnsureBuffer();
    void ReleaseBuffer();
    void CloseStream();
    void ForgetDevice();
    void StartPlaying(int volume, int loopCount, bool resumeKeepsLoop);

    int volume_ = 100;
    int group_ = 0;
    Platform::SoundVoice stream_ = 0;
    Platform::SoundVoice handle_ = 0;
    uint8_t paused_ = 0;
    uint8_t inMemory_ = 0;
    std::vector<uint8_t> fileImage_;
    int fileSize_ = 0;
    char fileType_[5] = {};
    uint8_t fadeInActive_ = 0;
    uint32_t fadeInStart_ = 0;
    uint32_t fadeInDuration_ = 0;
    int fadeInTarget_ = 0;
    uint8_t fadeOutActive_ = 0;
    uint32_t fadeOutStart_ = 0;
    uint32_t fadeOutDuration_ = 0;
    int fadeOutStartVolume_ = 0;
    int fadeOutEndAction_ = 0;
    MoveableItem pitchTween_;
    int baseRate_ = 44100;
    MoveableItem volumeTween_;

    std::string path_;                 // for messages
    Platform::SoundBuffer buffer_ = 0; // the decoded sound on the device
    bool decodeFailed_ = false;        // do not decode a bad file again at every play
    VarnixSample* prev_ = nullptr;     // the global list, in construction order
    VarnixSample* next_ = nullptr;
};

// Opens the system's sound output and takes the 16 shared voices. Without a sound output the
// game runs silent (logged, no message box).
void StartAudio();
// The same on a given device (tests pass a fake one; null runs silent).
void StartAudioOn(std::unique_ptr<Platform::SoundDevice> device);
// Closes the sound output. Samples still alive stay usable but silent.
void StopAudio();
// Once per frame: delivers ends of sounds, then advances every sample's fades, slide and sweep.
// Calling it again in the same frame changes nothing further: every step depends on time only.
void UpdateAllSamples();
