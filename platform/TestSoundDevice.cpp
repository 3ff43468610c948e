/*
 * Keeps voices and buffers as plain records in two maps and plays nothing. Calls look a handle up
 * and rewrite the fields of its record; an unknown handle changes nothing, and getters answer it
 * with a default. Playback runs on only through FinishVoice, which marks a voice whose last round
 * is over, and the next Update turns that mark into a callback. Start, Stop and AttachBuffer clear
 * the mark, so a voice restarted in between is not reported.
 */
#include "platform/TestSoundDevice.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

float Clamp(float v, float lo, float hi) {
    // NaN fails every comparison, so the negated test sends it to lo. Written as v < lo, it would
    // pass NaN on to std::min, which would return it.
    if (!(v >= lo)) // also NaN
        return lo;
    return std::min(v, hi);
}

} // namespace

TestSoundDevice::Voice* TestSoundDevice::Find(SoundVoice voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

const TestSoundDevice::Voice* TestSoundDevice::FindVoice(SoundVoice voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

const TestSoundDevice::Buffer* TestSoundDevice::FindBuffer(SoundBuffer buffer) const {
    auto it = buffers_.find(buffer);
    return it == buffers_.end() ? nullptr : &it->second;
}

SoundBuffer TestSoundDevice::CreateBuffer(const DecodedSound& sound) {
    // Handles count up from 1, so 0 stays free to mean failure. A refused sound uses up no handle.
    if (failBuffers_ || sound.sampleRate <= 0 || sound.channels <= 0) return 0;
    const SoundBuffer id = nextBuffer_++;
    // Only the rate, channel count and length are kept; the samples are not stored.
    buffers_[id] = Buffer{sound.sampleRate, sound.channels, sound.Frames()};
    return id;
}

void TestSoundDevice::DestroyBuffer(SoundBuffer buffer) {
    if (!buffers_.erase(buffer)) return;
    for (auto& entry : voices_) {
        // AttachBuffer edits the voice in place and adds or removes no map entry, so this loop's
        // iterators stay valid. Each voice that loses its buffer adds one to the change count.
        if (entry.second.buffer == buffer) AttachBuffer(entry.first, 0);
    }
}

SoundVoice TestSoundDevice::CreateVoice() {
    const SoundVoice id = nextVoice_++;
    voices_[id] = Voice();
    return id;
}

SoundVoice TestSoundDevice::OpenStream(const std::string& path, std::string& error) {
    // The decoder only proves that the file opens and supplies its rate. It goes away on return,
    // and the voice keeps just the path and the rate.
    SoundDecoder decoder;
    if (!decoder.OpenFile(path, error)) return 0;
    const SoundVoice id = nextVoice_++;
    Voice v;
    v.isStream = true;
    v.streamPath = path;
    v.streamRate = decoder.SampleRate();
    v.rate = decoder.SampleRate();
    voices_[id] = v;
    return id;
}

void TestSoundDevice::DestroyVoice(SoundVoice voice) {
    voices_.erase(voice);
}

void TestSoundDevice::AttachBuffer(SoundVoice voice, SoundBuffer buffer) {
    Voice* v = Find(voice);
    if (!v || v->isStream) return;
    ++changes_;
    const Buffer* b = FindBuffer(buffer);
    // A handle that is not in buffers_ counts as 0, so the voice never refers to a buffer that
    // does not exist.
    v->buffer = b ? buffer : 0;
    v->state = VoiceState::Done;
    v->gain = 1.0f;
    v->pan = 0.0f;
    v->loopCount = 1;
    v->rate = b ? b->sampleRate : DefaultRate;
    v->positionMs = 0;
    v->endPending = false;
}

void TestSoundDevice::Start(SoundVoice voice) {
    Voice* v = Find(voice);
    if (!v) return;
    ++changes_;
    v->positionMs = 0;
    v->endPending = false;
    // Counted even when the voice has no sound and ends up Done below.
    ++v->startCount;
    // A voice without a sound has nothing to play.
    v->state = (v->isStream || v->buffer) ? VoiceState::Playing : VoiceState::Done;
}

void TestSoundDevice::Resume(SoundVoice voice) {
    Voice* v = Find(voice);
    if (!v) return;
    switch (v->state) {
    case VoiceState::Playing:
        return;
    case VoiceState::Done:
        // Goes through Start, so this adds to startCount, not resumeCount.
        Start(voice);
        return;
    case VoiceState::Paused:
    case VoiceState::Stopped:
        ++changes_;
        ++v->resumeCount;
        v->state = VoiceState::Playing;
        return;
    }
}

void TestSoundDevice::Pause(SoundVoice voice) {
    Voice* v = Find(voice);
    if (!v) return;
    // Counted as a change even when the voice is not playing and its state stays as it is.
    ++changes_;
    if (v->state == VoiceState::Playing) v->state = VoiceState::Paused;
}

void TestSoundDevice::Stop(SoundVoice voice) {
    Voice* v = Find(voice);
    if (!v) return;
    ++changes_;
    v->positionMs = 0;
    v->endPending = false;
    v->state = VoiceState::Stopped;
}

void TestSoundDevice::SetPositionMs(SoundVoice voice, int ms) {
    Voice* v = Find(voice);
    if (!v) return;
    ++changes_;
    v->positionMs = std::max(0, ms);
    // An end still waiting to be reported is dropped by this too, because Update reports only
    // voices that are Done.
    if (v->state == VoiceState::Done) v->state = VoiceState::Stopped;
}

void TestSoundDevice::SetLoopCount(SoundVoice voice, int count) {
    Voice* v = Find(voice);
    if (!v) return;
    ++changes_;
    // A negative count becomes 0, which means endless: -3 loops forever.
    v->loopCount = std::max(0, count);
}

void TestSoundDevice::SetGain(SoundVoice voice, float gain) {
    Voice* v = Find(voice);
    if (!v) return;
    ++changes_;
    v->gain = Clamp(gain, 0.0f, 1.0f);
}

float TestSoundDevice::GetGain(SoundVoice voice) const {
    const Voice* v = FindVoice(voice);
    return v ? v->gain : 0.0f;
}

void TestSoundDevice::SetPan(SoundVoice voice, float pan) {
    Voice* v = Find(voice);
    if (!v) return;
    ++changes_;
    v->pan = Clamp(pan, -1.0f, 1.0f);
}

float TestSoundDevice::GetPan(SoundVoice voice) const {
    const Voice* v = FindVoice(voice);
    return v ? v->pan : 0.0f;
}

void TestSoundDevice::SetPlaybackRate(SoundVoice voice, int hz) {
    Voice* v = Find(voice);
    if (!v) return;
    ++changes_;
    // The rate never drops below 1 Hz; 0 and negative values become 1.
    v->rate = std::max(1, hz);
}

int TestSoundDevice::GetPlaybackRate(SoundVoice voice) const {
    const Voice* v = FindVoice(voice);
    return v ? v->rate : DefaultRate;
}

VoiceState TestSoundDevice::GetState(SoundVoice voice) const {
    const Voice* v = FindVoice(voice);
    return v ? v->state : VoiceState::Done;
}

void TestSoundDevice::FinishVoice(SoundVoice voice) {
    Voice* v = Find(voice);
    if (!v || v->state != VoiceState::Playing) return;
    if (v->loopCount == 0) return; // endless: starts over
    // With a count of 3, the first two calls lower it to 2 and then 1 while the voice keeps
    // playing; the third ends it.
    if (v->loopCount > 1) {
        --v->loopCount;
        return;
    }
    v->state = VoiceState::Done;
    v->positionMs = 0;
    v->endPending = true;
}

void TestSoundDevice::Update(VoiceEndedFunction onEnded) {
    for (auto& entry : voices_) {
        Voice& v = entry.second;
        if (!v.endPending) continue;
        // Cleared before the callback, so if onEnded restarts the voice and it finishes again, the
        // new mark survives. With a null onEnded the end is used up unreported.
        v.endPending = false;
        if (v.state == VoiceState::Done && onEnded) onEnded(entry.first);
    }
}

} // namespace Platform
