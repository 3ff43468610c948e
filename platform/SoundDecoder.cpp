/*
 * Turns sound data into 16-bit samples through libsndfile, reading either from a path or from
 * caller-owned bytes served by a set of memory callbacks. Both ways of opening first close the
 * previous sound, then copy the stream's properties and end in FinishOpen, which checks them and
 * settles the output channel count. Read and Seek then work on the shared libsndfile handle, and
 * DecodeAll drives a temporary decoder through the same path until no frames come.
 */
#include "platform/SoundDecoder.h"

#include "platform/Files.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <sys/stat.h>

namespace Platform {

namespace {

using Cursor = SoundDecoder::MemoryCursor;

sf_count_t MemoryLength(void* user) {
    return static_cast<Cursor*>(user)->size;
}

// Refuses a target outside 0..size and leaves the position as it was; size itself is allowed and
// means the end. With size 100, an offset of -10 from SEEK_END gives 90, while +1 gives -1.
// SEEK_SET keeps the base of 0.
sf_count_t MemorySeek(sf_count_t offset, int whence, void* user) {
    Cursor* c = static_cast<Cursor*>(user);
    sf_count_t base = 0;
    if (whence == SEEK_CUR)
        base = c->position;
    else if (whence == SEEK_END)
        base = c->size;
    const sf_count_t target = base + offset;
    if (target < 0 || target > c->size) return -1;
    c->position = target;
    return c->position;
}

sf_count_t MemoryRead(void* ptr, sf_count_t count, void* user) {
    Cursor* c = static_cast<Cursor*>(user);
    // A short read near the end is normal: with size 100 and position 90, a request for 64 bytes
    // copies 10, and the next one returns 0.
    const sf_count_t n = std::max<sf_count_t>(0, std::min(count, c->size - c->position));
    if (n > 0) std::memcpy(ptr, c->data + c->position, static_cast<size_t>(n));
    c->position += n;
    return n;
}

sf_count_t MemoryWrite(const void*, sf_count_t, void*) {
    return 0; // read only
}

sf_count_t MemoryTell(void* user) {
    return static_cast<Cursor*>(user)->position;
}

SF_VIRTUAL_IO g_memoryIo = {MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};

SNDFILE* AsFile(void* p) {
    return static_cast<SNDFILE*>(p);
}

// A null handle asks libsndfile for the error of the last failed open, so this must run before
// another open is tried.
std::string NotSoundText() {
    const char* why = sf_strerror(nullptr);
    return std::string("not a sound file the game can play (") + (why ? why : "unknown format") + ")";
}

} // namespace

SoundDecoder::SoundDecoder() = default;

SoundDecoder::~SoundDecoder() {
    Close();
}

void SoundDecoder::Close() {
    // The handle is closed before memory_ is reset, because a handle from OpenMemory holds a
    // pointer to that cursor.
    if (file_) sf_close(AsFile(file_));
    file_ = nullptr;
    memory_ = MemoryCursor();
    sampleRate_ = channels_ = fileChannels_ = 0;
    frames_ = 0;
}

bool SoundDecoder::OpenFile(const std::string& path, std::string& error) {
    Close();
    const std::string resolved = ResolvePath(path);
    struct stat st;
    if (stat(resolved.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "file not found";
        return false;
    }
    if (st.st_size == 0) {
        error = "the file is empty";
        return false;
    }
    SF_INFO info;
    // libsndfile expects a zeroed format field when opening for reading, except for raw data.
    std::memset(&info, 0, sizeof(info));
    file_ = sf_open(resolved.c_str(), SFM_READ, &info);
    if (!file_) {
        error = NotSoundText();
        return false;
    }
    sampleRate_ = info.samplerate;
    fileChannels_ = info.channels;
    frames_ = info.frames;
    return FinishOpen(error);
}

bool SoundDecoder::OpenMemory(const uint8_t* data, size_t size, std::string& error) {
    Close();
    if (!data || size == 0) {
        error = "the file is empty";
        return false;
    }
    memory_.data = data;
    memory_.size = static_cast<int64_t>(size);
    memory_.position = 0;
    SF_INFO info;
    std::memset(&info, 0, sizeof(info));
    // libsndfile keeps the address of memory_ and passes it to each callback, so the cursor has to
    // stay in place while the file is open; the deleted copy operations help to ensure that.
    file_ = sf_open_virtual(&g_memoryIo, SFM_READ, &info, &memory_);
    if (!file_) {
        error = NotSoundText();
        memory_ = MemoryCursor();
        return false;
    }
    sampleRate_ = info.samplerate;
    fileChannels_ = info.channels;
    frames_ = info.frames;
    return FinishOpen(error);
}

bool SoundDecoder::FinishOpen(std::string& error) {
    if (sampleRate_ <= 0 || fileChannels_ <= 0) {
        Close();
        error = "not a sound file the game can play (no sample rate or channels)";
        return false;
    }
    // Mono stays mono and anything wider becomes stereo, so a 6-channel file reports 2 while
    // fileChannels_ keeps 6 for reading.
    channels_ = std::min(fileChannels_, 2);
    // Float formats (and the compressed ones decoded to float) are otherwise read unscaled,
    // which turns every sample into 0 or +-1.
    sf_command(AsFile(file_), SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
    return true;
}

size_t SoundDecoder::Read(int16_t* out, size_t maxFrames) {
    if (!file_ || maxFrames == 0) return 0;
    // With one or two channels the file's layout equals the output's, so samples go straight into
    // the caller's buffer, which must hold maxFrames * channels_ values.
    if (fileChannels_ <= 2) {
        const sf_count_t n = sf_readf_short(AsFile(file_), out, static_cast<sf_count_t>(maxFrames));
        return n > 0 ? static_cast<size_t>(n) : 0;
    }
    const size_t need = maxFrames * static_cast<size_t>(fileChannels_);
    if (wide_.size() < need) wide_.resize(need); // once per size; streams read the same amount every time
    const sf_count_t n = sf_readf_short(AsFile(file_), wide_.data(), static_cast<sf_count_t>(maxFrames));
    if (n <= 0) return 0;
    // Keeps the first two samples of each frame: with 6 channels, frame 2 takes wide_[12] and
    // wide_[13] into out[4] and out[5].
    for (sf_count_t f = 0; f < n; ++f) {
        out[f * 2] = wide_[static_cast<size_t>(f * fileChannels_)];
        out[f * 2 + 1] = wide_[static_cast<size_t>(f * fileChannels_ + 1)];
    }
    return static_cast<size_t>(n);
}

bool SoundDecoder::Seek(int64_t frame) {
    if (!file_) return false;
    frame = std::max<int64_t>(0, frame);
    // The upper limit applies only when a length is known. Clamping to frames_ itself lands just
    // past the last frame.
    if (frames_ > 0) frame = std::min(frame, frames_);
    return sf_seek(AsFile(file_), frame, SEEK_SET) >= 0;
}

bool SoundDecoder::DecodeAll(const uint8_t* data, size_t size, DecodedSound& out, std::string& error) {
    out = DecodedSound();
    SoundDecoder decoder;
    if (!decoder.OpenMemory(data, size, error)) return false;
    out.sampleRate = decoder.SampleRate();
    out.channels = decoder.Channels();
    // The frame count of compressed files is only an estimate: read until the decoder stops.
    constexpr size_t chunk = 16384;
    if (decoder.frames_ > 0 && decoder.frames_ < (int64_t(1) << 31))
        out.samples.reserve(static_cast<size_t>(decoder.frames_) * static_cast<size_t>(out.channels));
    size_t frames = 0;
    for (;;) {
        // Makes room for a full chunk after the frames decoded so far. A stereo sound of 20000
        // frames read in full chunks yields 16384, then 3616, then 0, and the resize after the
        // loop trims the buffer to 40000 samples.
        out.samples.resize((frames + chunk) * static_cast<size_t>(out.channels));
        const size_t n = decoder.Read(out.samples.data() + frames * static_cast<size_t>(out.channels), chunk);
        frames += n;
        if (n == 0) break;
    }
    out.samples.resize(frames * static_cast<size_t>(out.channels));
    if (frames == 0) {
        out = DecodedSound();
        error = "the file holds no sound";
        return false;
    }
    return true;
}

} // namespace Platform
