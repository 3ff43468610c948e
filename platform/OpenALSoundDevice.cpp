/*
 * Plays sounds through OpenAL sources that callers reach by numeric handles, which are looked up
 * on each call and ignored once stale. A plain voice plays one shared buffer, while a streamed
 * voice owns a decoder and the buffers it fills. Calls that change playback go through Impl's
 * helpers, and Poll reconciles the stored state with what the source is really doing. Update has
 * to be called regularly: it refills streams, starts the counted repeats of plain buffers and
 * reports voices that ended. Attaching a buffer resets gain, pan, loop count and rate, so these
 * are set afterwards.
 */
#include "platform/OpenALSoundDevice.h"

#include "platform/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Platform {

namespace {

// Handles are (generation << 16) | (slot + 1): a slot used again gets a new generation, so a
// stale handle never reaches the sound that took its place.
template <typename T> class HandleTable {
public:
    // Takes ownership of the item and returns its handle, using the slot freed last before growing
    // the table. Returns 0 when 0xFFFF slots are taken, since the low 16 bits must hold slot + 1.
    // The item is then destroyed, so callers copy its OpenAL names beforehand.
    uint32_t Add(std::unique_ptr<T> item) {
        size_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            if (slots_.size() >= 0xFFFF) return 0;
            index = slots_.size();
            slots_.emplace_back();
        }
        slots_[index].item = std::move(item);
        return (slots_[index].generation << 16) | static_cast<uint32_t>(index + 1);
    }

    // Null for 0, for a slot beyond the table and for a handle of an earlier generation. The
    // pointer stays valid until Remove even when slots_ grows, because the items live on the heap.
    T* Get(uint32_t id) const {
        const uint32_t low = id & 0xFFFFu;
        if (low == 0 || low > slots_.size()) return nullptr;
        const Slot& slot = slots_[low - 1];
        return slot.generation == (id >> 16) ? slot.item.get() : nullptr;
    }

    std::unique_ptr<T> Remove(uint32_t id) {
        if (!Get(id)) return nullptr;
        Slot& slot = slots_[(id & 0xFFFFu) - 1];
        std::unique_ptr<T> item = std::move(slot.item);
        // The first handle of slot 0 is 0x00010001; after this step the next one is 0x00020001, so
        // the old value no longer matches. The count goes from 0xFFFF back to 1 because only 16
        // bits fit above the slot number.
        slot.generation = slot.generation >= 0xFFFFu ? 1 : slot.generation + 1;
        free_.push_back((id & 0xFFFFu) - 1);
        return item;
    }

    // Walks by index and reads the size afresh on each pass, so the callback may add or remove
    // items. Update relies on this when onEnded creates or destroys voices.
    template <typename F> void ForEach(F f) {
        for (size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].item) f((slots_[i].generation << 16) | static_cast<uint32_t>(i + 1), *slots_[i].item);
        }
    }

private:
    struct Slot {
        uint32_t generation = 1;
        std::unique_ptr<T> item;
    };
    std::vector<Slot> slots_;
    std::vector<size_t> free_;
};

struct BufferData {
    ALuint al = 0;
    int rate = 0;
    int channels = 0;
    size_t frames = 0;
};

struct StreamData {
    SoundDecoder decoder;
    ALuint buffers[OpenALSoundDevice::StreamBufferCount] = {};
    std::vector<int16_t> scratch;
    bool eof = false;
    bool needsPrime = true; // the queue must be refilled from the decoder's position before playing
};

// One source with either a stream or an attached buffer; `buffer` stays 0 in a streamed voice.
// Dropping a VoiceData does not free its OpenAL names, so the code that drops it deletes them by
// hand. `state` is the last one commanded or noticed, and Poll gives the live answer.
struct VoiceData {
    ALuint source = 0;
    std::unique_ptr<StreamData> stream;
    SoundBuffer buffer = 0;
    int bufferRate = 0;
    size_t bufferFrames = 0;
    bool stereo = false;
    VoiceState state = VoiceState::Done;
    // Total number of plays; 0 means endless.
    int loopCount = 1;
    int roundsLeft = 0; // plays still to come after the current one (counted loops)
    float gain = 1.0f;
    float pan = 0.0f;
    int rate = SoundDevice::DefaultRate;

    // The rate at which the sound has its natural pitch, by which ApplyRate divides.
    int BaseRate() const {
        if (stream) return stream->decoder.SampleRate();
        return buffer ? bufferRate : SoundDevice::DefaultRate;
    }
};

ALint SourceState(ALuint source) {
    ALint s = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &s);
    return s;
}

ALint SourceInt(ALuint source, ALenum what) {
    ALint v = 0;
    alGetSourcei(source, what, &v);
    return v;
}

// NaN fails the comparison, so the negated test sends it to the lower bound: a NaN gain becomes 0
// and a NaN pan becomes -1.
float Clamp(float v, float lo, float hi) {
    if (!(v >= lo)) // also NaN
        return lo;
    return std::min(v, hi);
}

} // namespace

struct OpenALSoundDevice::Impl {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool canSpatializeStereo = false;
    HandleTable<VoiceData> voices;
    HandleTable<BufferData> buffers;

    // Frees users before what they use. OpenAL refuses to delete a buffer that a source still
    // holds, and a device cannot be closed while it has a context. After a failed Open both tables
    // are empty, so no source or buffer call is made without a context.
    ~Impl() {
        voices.ForEach([](uint32_t, VoiceData& v) {
            alSourceStop(v.source);
            alSourcei(v.source, AL_BUFFER, 0);
            alDeleteSources(1, &v.source);
            if (v.stream) alDeleteBuffers(StreamBufferCount, v.stream->buffers);
        });
        buffers.ForEach([](uint32_t, BufferData& b) { alDeleteBuffers(1, &b.al); });
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    // The source position is relative to the listener and rolloff is 0, so the point set by
    // ApplyPan gives a direction without loss of volume. BaseRate reads the attached buffer or
    // stream, so those fields must be set before this call.
    void ResetSource(VoiceData& v) {
        alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(v.source, AL_ROLLOFF_FACTOR, 0.0f);
        alSourcei(v.source, AL_LOOPING, AL_FALSE);
        v.gain = 1.0f;
        v.pan = 0.0f;
        v.loopCount = 1;
        v.roundsLeft = 0;
        v.rate = v.BaseRate();
        ApplyGain(v);
        ApplyPan(v);
        ApplyRate(v);
    }

    void ApplyGain(VoiceData& v) { alSourcef(v.source, AL_GAIN, v.gain); }

    // A pan of 0.6 gives the point (0.6, 0, -0.8), at distance 1 from the listener.
    void ApplyPan(VoiceData& v) {
        // On a unit circle in front of the listener: -1 hard left, 1 hard right.
        const float z = -std::sqrt(std::max(0.0f, 1.0f - v.pan * v.pan));
        alSource3f(v.source, AL_POSITION, v.pan, 0.0f, z);
        // Stereo sources are only placed when asked to be.
        if (v.stereo && canSpatializeStereo)
            alSourcei(v.source, AL_SOURCE_SPATIALIZE_SOFT, v.pan != 0.0f ? AL_TRUE : AL_FALSE);
    }

    // OpenAL takes a speed factor, not a rate: 22050 Hz asked of a 44100 Hz sound gives 0.5, an
    // octave lower and twice as long. The max avoids a division by zero.
    void ApplyRate(VoiceData& v) {
        const float pitch = static_cast<float>(v.rate) / static_cast<float>(std::max(1, v.BaseRate()));
        alSourcef(v.source, AL_PITCH, pitch);
    }

    // The state as heard: a voice that played to its end reads Done before Update reports it.
    VoiceState Poll(const VoiceData& v) const {
        // Only a playing voice can change by itself, so any other stored state still holds.
        if (v.state != VoiceState::Playing) return v.state;
        if (SourceState(v.source) == AL_PLAYING) return VoiceState::Playing;
        if (v.stream) // starved of data during a long frame is not the end: Update carries on
            return v.stream->eof ? VoiceState::Done : VoiceState::Playing;
        // Between counted plays the source is stopped until Update starts it again; that gap still
        // counts as playing.
        return v.roundsLeft > 0 ? VoiceState::Playing : VoiceState::Done;
    }

    // Decodes the next piece of a stream into `al` and queues it. False at the end.
    bool FillStreamBuffer(VoiceData& v, ALuint al) {
        // Take 10000 frames and a loop count of 2. The first buffer gets 8192 frames; the second
        // gets the last 1808, rewinds and adds 6384 from the start; the third gets the remaining
        // 3616, finds no rounds left and sets eof. A fourth call decodes nothing and returns
        // false.
        StreamData& s = *v.stream;
        const int channels = s.decoder.Channels();
        size_t total = 0;
        bool rewoundWithoutData = false;
        while (total < static_cast<size_t>(StreamBufferFrames)) {
            const size_t n = s.decoder.Read(s.scratch.data() + total * static_cast<size_t>(channels),
                                            static_cast<size_t>(StreamBufferFrames) - total);
            if (n > 0) {
                total += n;
                rewoundWithoutData = false;
                continue;
            }
            // End of the file: go round again while loops remain (a file with nothing in it ends).
            if (!rewoundWithoutData && (v.loopCount == 0 || v.roundsLeft > 0)) {
                // For a stream this drops when the decoder goes round, which is before the repeat
                // is heard.
                if (v.loopCount != 0) --v.roundsLeft;
                // Stays set until a read delivers frames, so an empty file is rewound once and
                // then ends instead of looping here forever.
                rewoundWithoutData = true;
                if (s.decoder.Seek(0)) continue;
            }
            s.eof = true;
            break;
        }
        // With nothing decoded, `al` stays out of the queue. A short last piece is still queued,
        // with eof already set.
        if (total == 0) return false;
        const ALenum format = channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        alBufferData(al, format, s.scratch.data(),
                     static_cast<ALsizei>(total * static_cast<size_t>(channels) * sizeof(int16_t)),
                     s.decoder.SampleRate());
        alSourceQueueBuffers(v.source, 1, &al);
        return true;
    }

    // Setting AL_BUFFER to 0 releases all queued buffers at once, which OpenAL refuses on a
    // playing or paused source; hence the stop first. Only released buffers can be filled again.
    void ClearQueue(VoiceData& v) {
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);
    }

    // Refills the whole queue from the decoder's position.
    void PrimeStream(VoiceData& v) {
        ClearQueue(v);
        v.stream->eof = false;
        v.stream->needsPrime = false;
        // A short file may need fewer than four buffers. The others stay idle, since Update
        // refills only buffers it takes off the queue.
        for (ALuint al : v.stream->buffers) {
            if (!FillStreamBuffer(v, al)) break;
        }
    }

    // Begins at the start with the full loop count, whatever the voice was doing: a count of 3 is
    // this play plus roundsLeft = 2. Endless voices also have 0 there and are told apart by
    // loopCount. A stream with an empty file still becomes Playing, and the next Update ends it.
    void StartVoice(VoiceData& v) {
        v.roundsLeft = v.loopCount > 0 ? v.loopCount - 1 : 0;
        if (v.stream) {
            v.stream->decoder.Seek(0);
            PrimeStream(v);
            alSourcePlay(v.source);
            v.state = VoiceState::Playing;
            return;
        }
        if (!v.buffer) {
            v.state = VoiceState::Done;
            return;
        }
        // Playing a paused source would carry on from its old place, so it is rewound first.
        alSourceRewind(v.source);
        alSourcePlay(v.source);
        v.state = VoiceState::Playing;
    }
};

OpenALSoundDevice::OpenALSoundDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
OpenALSoundDevice::~OpenALSoundDevice() = default;

std::unique_ptr<OpenALSoundDevice> OpenALSoundDevice::Open(const char* deviceName, std::string* error) {
    auto impl = std::make_unique<Impl>();
    impl->device = alcOpenDevice(deviceName);
    if (!impl->device) {
        if (error) *error = "no sound output device could be opened";
        return nullptr;
    }
    // The game's sounds are mostly 44.1 kHz; mixing at that rate spares most of them resampling.
    const ALCint attributes[] = {ALC_FREQUENCY, 44100, 0};
    impl->context = alcCreateContext(impl->device, attributes);
    if (!impl->context || !alcMakeContextCurrent(impl->context)) {
        if (error) *error = "the sound output device could not be set up";
        return nullptr; // Impl's destructor closes what was opened
    }
    alDistanceModel(AL_NONE);
    impl->canSpatializeStereo = alIsExtensionPresent("AL_SOFT_source_spatialize") == AL_TRUE;
    // OpenAL keeps an error until it is read, so one left by the set-up is cleared here.
    alGetError();
    return std::unique_ptr<OpenALSoundDevice>(new OpenALSoundDevice(std::move(impl)));
}

std::string OpenALSoundDevice::DeviceName() const {
    const ALCchar* name = alcGetString(impl_->device, ALC_DEVICE_SPECIFIER);
    return name ? name : "";
}

SoundBuffer OpenALSoundDevice::CreateBuffer(const DecodedSound& sound) {
    if (sound.sampleRate <= 0 || (sound.channels != 1 && sound.channels != 2) || sound.samples.empty()) return 0;
    const size_t bytes = sound.samples.size() * sizeof(int16_t);
    // alBufferData takes a signed 32-bit size, so this is the most it can be given.
    if (bytes > 0x7FFFFFFFu) return 0;
    // Drops an older error, so the checks below speak of these calls alone.
    alGetError();
    auto b = std::make_unique<BufferData>();
    alGenBuffers(1, &b->al);
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(b->al, sound.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, sound.samples.data(),
                 static_cast<ALsizei>(bytes), sound.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &b->al);
        return 0;
    }
    b->rate = sound.sampleRate;
    b->channels = sound.channels;
    b->frames = sound.Frames();
    // Add takes the record away even when the table is full, so the name is kept to delete the
    // buffer in that case.
    const ALuint al = b->al;
    const SoundBuffer id = impl_->buffers.Add(std::move(b));
    if (!id) alDeleteBuffers(1, &al);
    return id;
}

// Voices using the buffer are detached first, because OpenAL will not delete an attached buffer.
// They go through AttachBuffer, so they stop, become Done without an onEnded call and lose their
// gain, pan, loop count and rate.
void OpenALSoundDevice::DestroyBuffer(SoundBuffer buffer) {
    if (!impl_->buffers.Get(buffer)) return;
    impl_->voices.ForEach([&](uint32_t id, VoiceData& v) {
        if (v.buffer == buffer) AttachBuffer(id, 0);
    });
    std::unique_ptr<BufferData> b = impl_->buffers.Remove(buffer);
    alDeleteBuffers(1, &b->al);
}

SoundVoice OpenALSoundDevice::CreateVoice() {
    alGetError();
    auto v = std::make_unique<VoiceData>();
    alGenSources(1, &v->source);
    if (alGetError() != AL_NO_ERROR) return 0;
    impl_->ResetSource(*v);
    const ALuint source = v->source;
    const SoundVoice id = impl_->voices.Add(std::move(v));
    if (!id) alDeleteSources(1, &source);
    return id;
}

// The file is opened before any OpenAL name is made, so a bad path leaves nothing to clean up;
// later failures delete what the earlier steps made. The queue stays empty and the voice Done
// until it is started.
SoundVoice OpenALSoundDevice::OpenStream(const std::string& path, std::string& error) {
    auto v = std::make_unique<VoiceData>();
    v->stream = std::make_unique<StreamData>();
    if (!v->stream->decoder.OpenFile(path, error)) return 0;
    alGetError();
    alGenSources(1, &v->source);
    if (alGetError() != AL_NO_ERROR) {
        error = "no free sound voice";
        return 0;
    }
    alGenBuffers(StreamBufferCount, v->stream->buffers);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteSources(1, &v->source);
        error = "no memory for sound buffers";
        return 0;
    }
    v->stereo = v->stream->decoder.Channels() == 2;
    // Room for one full buffer, the most that FillStreamBuffer decodes at a time.
    v->stream->scratch.resize(static_cast<size_t>(StreamBufferFrames) *
                              static_cast<size_t>(v->stream->decoder.Channels()));
    impl_->ResetSource(*v);
    const ALuint source = v->source;
    ALuint buffers[StreamBufferCount];
    std::copy(std::begin(v->stream->buffers), std::end(v->stream->buffers), buffers);
    const SoundVoice id = impl_->voices.Add(std::move(v));
    if (!id) {
        alDeleteSources(1, &source);
        alDeleteBuffers(StreamBufferCount, buffers);
        error = "no free sound voice";
    }
    return id;
}

// A voice destroyed while playing is not reported through onEnded. The source goes before the
// stream's buffers because it may still hold them; an attached shared buffer lives on.
void OpenALSoundDevice::DestroyVoice(SoundVoice voice) {
    std::unique_ptr<VoiceData> v = impl_->voices.Remove(voice);
    if (!v) return;
    alSourceStop(v->source);
    alSourcei(v->source, AL_BUFFER, 0);
    alDeleteSources(1, &v->source);
    if (v->stream) alDeleteBuffers(StreamBufferCount, v->stream->buffers);
}

// Does nothing for a streamed voice; 0 or an unknown buffer detaches. The source is stopped first
// because OpenAL refuses a new buffer on a playing or paused one. ResetSource comes last, as it
// takes the new buffer's rate as the playback rate.
void OpenALSoundDevice::AttachBuffer(SoundVoice voice, SoundBuffer buffer) {
    VoiceData* v = impl_->voices.Get(voice);
    if (!v || v->stream) return;
    const BufferData* b = impl_->buffers.Get(buffer);
    alSourceStop(v->source);
    alSourcei(v->source, AL_BUFFER, b ? static_cast<ALint>(b->al) : 0);
    v->buffer = b ? buffer : 0;
    v->bufferRate = b ? b->rate : 0;
    v->bufferFrames = b ? b->frames : 0;
    v->stereo = b && b->channels == 2;
    v->state = VoiceState::Done;
    impl_->ResetSource(*v);
}

void OpenALSoundDevice::Start(SoundVoice voice) {
    if (VoiceData* v = impl_->voices.Get(voice)) impl_->StartVoice(*v);
}

// Asks Poll and not the stored state, so a voice that has just run out starts from the beginning,
// while a paused or stopped one goes on from its position.
void OpenALSoundDevice::Resume(SoundVoice voice) {
    VoiceData* v = impl_->voices.Get(voice);
    if (!v) return;
    switch (impl_->Poll(*v)) {
    case VoiceState::Playing:
        return;
    case VoiceState::Done:
        impl_->StartVoice(*v);
        return;
    case VoiceState::Paused:
    case VoiceState::Stopped:
        // Stop and SetPositionMs leave a stream's queue empty, so it must be filled before the
        // source has anything to play.
        if (v->stream && v->stream->needsPrime) impl_->PrimeStream(*v);
        if (v->stream || v->buffer) alSourcePlay(v->source);
        v->state = VoiceState::Playing;
        return;
    }
}

// A voice that has already played out is left as it is, so Update can still report its end.
void OpenALSoundDevice::Pause(SoundVoice voice) {
    VoiceData* v = impl_->voices.Get(voice);
    if (!v || impl_->Poll(*v) != VoiceState::Playing) return;
    alSourcePause(v->source);
    v->state = VoiceState::Paused;
}

void OpenALSoundDevice::Stop(SoundVoice voice) {
    VoiceData* v = impl_->voices.Get(voice);
    if (!v) return;
    if (v->stream) {
        impl_->ClearQueue(*v);
        v->stream->decoder.Seek(0);
        v->stream->eof = false;
        v->stream->needsPrime = true;
    } else {
        alSourceStop(v->source);
        alSourceRewind(v->source);
    }
    v->state = VoiceState::Stopped;
}

// Negative times count as 0. The arithmetic is 64-bit because 100000 ms at 44100 Hz is already
// 4410000000 before the division. A playing stream is refilled and goes on at once; otherwise
// needsPrime leaves the filling to Resume.
void OpenALSoundDevice::SetPositionMs(SoundVoice voice, int ms) {
    VoiceData* v = impl_->voices.Get(voice);
    if (!v) return;
    const VoiceState state = impl_->Poll(*v);
    const int64_t clampedMs = std::max(0, ms);
    if (v->stream) {
        impl_->ClearQueue(*v);
        v->stream->decoder.Seek(clampedMs * v->stream->decoder.SampleRate() / 1000);
        v->stream->eof = false;
        v->stream->needsPrime = true;
        if (state == VoiceState::Playing) {
            impl_->PrimeStream(*v);
            alSourcePlay(v->source);
        }
    } else if (v->buffer && v->bufferFrames > 0) {
        // 1500 ms at 22050 Hz is frame 33075. The next line holds the result to the last frame,
        // since OpenAL rejects an offset beyond the buffer.
        int64_t frame = clampedMs * v->bufferRate / 1000;
        frame = std::min<int64_t>(frame, static_cast<int64_t>(v->bufferFrames) - 1);
        if (state == VoiceState::Done) {
            alSourceStop(v->source);
            alSourceRewind(v->source);
        }
        alSourcei(v->source, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
    }
    // Resume restarts a Done voice from the beginning, which would lose the new position; a
    // Stopped one keeps it.
    if (state == VoiceState::Done) v->state = VoiceState::Stopped;
}

// Zero or less means endless. Counting begins afresh with the current play: after a count of 3,
// two more follow. Counted repeats of a buffer are started by Update, so AL_LOOPING serves only
// the endless case.
void OpenALSoundDevice::SetLoopCount(SoundVoice voice, int count) {
    VoiceData* v = impl_->voices.Get(voice);
    if (!v) return;
    v->loopCount = std::max(0, count);
    v->roundsLeft = v->loopCount > 0 ? v->loopCount - 1 : 0;
    // A streamed voice loops by rewinding its decoder; a buffer loops inside OpenAL.
    if (!v->stream) alSourcei(v->source, AL_LOOPING, v->loopCount == 0 ? AL_TRUE : AL_FALSE);
}

void OpenALSoundDevice::SetGain(SoundVoice voice, float gain) {
    VoiceData* v = impl_->voices.Get(voice);
    if (!v) return;
    v->gain = Clamp(gain, 0.0f, 1.0f);
    impl_->ApplyGain(*v);
}

float OpenALSoundDevice::GetGain(SoundVoice voice) const {
    const VoiceData* v = impl_->voices.Get(voice);
    return v ? v->gain : 0.0f;
}

void OpenALSoundDevice::SetPan(SoundVoice voice, float pan) {
    VoiceData* v = impl_->voices.Get(voice);
    if (!v) return;
    v->pan = Clamp(pan, -1.0f, 1.0f);
    impl_->ApplyPan(*v);
}

float OpenALSoundDevice::GetPan(SoundVoice voice) const {
    const VoiceData* v = impl_->voices.Get(voice);
    return v ? v->pan : 0.0f;
}

// Rates below 1 become 1, which keeps the pitch above 0.
void OpenALSoundDevice::SetPlaybackRate(SoundVoice voice, int hz) {
    VoiceData* v = impl_->voices.Get(voice);
    if (!v) return;
    v->rate = std::max(1, hz);
    impl_->ApplyRate(*v);
}

int OpenALSoundDevice::GetPlaybackRate(SoundVoice voice) const {
    const VoiceData* v = impl_->voices.Get(voice);
    return v ? v->rate : DefaultRate;
}

VoiceState OpenALSoundDevice::GetState(SoundVoice voice) const {
    const VoiceData* v = impl_->voices.Get(voice);
    return v ? impl_->Poll(*v) : VoiceState::Done;
}

void OpenALSoundDevice::Update(VoiceEndedFunction onEnded) {
    Impl& impl = *impl_;
    impl.voices.ForEach([&](uint32_t id, VoiceData& v) {
        if (v.state != VoiceState::Playing) return;
        if (v.stream) {
            // Hand back what has been played and queue the next pieces of the file.
            int refilled = 0;
            ALint processed = SourceInt(v.source, AL_BUFFERS_PROCESSED);
            // After eof, played buffers are taken off without being refilled, so the queue shrinks
            // until the source stops.
            while (processed-- > 0) {
                ALuint al = 0;
                alSourceUnqueueBuffers(v.source, 1, &al);
                if (!v.stream->eof && impl.FillStreamBuffer(v, al)) ++refilled;
            }
            if (SourceState(v.source) == AL_PLAYING) return;
            // Stopped: it ran dry during a long frame, or reached the end. A stopped source has
            // played all it held except the pieces just queued (none can be heard in the few
            // milliseconds a refill takes); those older ones would play again, so they go.
            ALint stale = SourceInt(v.source, AL_BUFFERS_QUEUED) - refilled;
            while (stale-- > 0) {
                ALuint al = 0;
                alSourceUnqueueBuffers(v.source, 1, &al);
                if (!v.stream->eof) impl.FillStreamBuffer(v, al);
            }
            if (SourceInt(v.source, AL_BUFFERS_QUEUED) > 0) {
                alSourcePlay(v.source);
                return;
            }
        } else {
            if (SourceState(v.source) == AL_PLAYING) return;
            if (v.roundsLeft > 0) {
                // A counted repeat begins at the first Update after the source stopped, so
                // frequent updates keep the gap short.
                --v.roundsLeft;
                alSourcePlay(v.source);
                return;
            }
        }
        // The state changes before the callback and `v` is not used after it, so onEnded may start
        // this voice again or destroy it.
        v.state = VoiceState::Done;
        if (onEnded) onEnded(id);
    });
}

} // namespace Platform
