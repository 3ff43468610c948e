#include "engine/Varnix2DDrawManager.h"

#include "engine/ControlRegistry.h"
#include "engine/TextAreaRegistry.h"
#include "engine/VarnixAlphaChannelMap.h"
#include "engine/VarnixImage.h"
#include "engine/VarnixRandom.h"
#include "platform/Clock.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <unordered_set>
#include <vector>

namespace {

Varnix2DDrawManager* g_drawManager = nullptr;

constexpr float DegreesToRadians = 0.0174533f;

// Screen units to device units: x 0..1 -> -1..1, y 0..1 (down) -> 1..-1 (up).
inline float DeviceX(float x) {
    return 2.0f * x - 1.0f;
}
inline float DeviceY(float y) {
    return 1.0f - 2.0f * y;
}

// Signed distance between two millisecond stamps, so the comparison survives the wrap.
inline bool IsAfter(uint32_t now, uint32_t stamp) {
    return static_cast<int32_t>(now - stamp) > 0;
}

bool IsEightBitColourFormat(VarnixPixelFormat format) {
    return VarnixBytesPerPixel(format) != 0;
}

// Cuts the span [start, start + length) down to the clip span along one axis; `texStart` becomes
// where the rest starts in a texture `texLength` long. False when nothing is left.
bool ClipSpan(float& start, float& length, float& texStart, float clipStart, float clipLength, float texLength) {
    if (start < clipStart) {
        const float d = clipStart - start;
        start = clipStart;
        length -= d;
        texStart = d / texLength;
    }
    if (start + length > clipStart + clipLength) length -= start + length - (clipStart + clipLength);
    return !(length <= 0.0f);
}

// A quick 64-bit digest (not for security): eight bytes at a time, each word mixed in by a
// multiply and a shift, so a movie frame of several megabytes costs well under a millisecond.
constexpr uint64_t DigestSeed = 0x9E3779B97F4A7C15ull;
constexpr uint64_t DigestPrime = 0xFF51AFD7ED558CCDull;

inline uint64_t MixWord(uint64_t h, uint64_t word) {
    h ^= word;
    h *= DigestPrime;
    return h ^ (h >> 32);
}

uint64_t MixBytes(uint64_t h, const uint8_t* bytes, size_t count) {
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        h = MixWord(h, word);
    }
    if (i < count) {
        uint64_t word = 0;
        std::memcpy(&word, bytes + i, count - i);
        h = MixWord(h, word ^ (static_cast<uint64_t>(count - i) << 56));
    }
    return MixWord(h, count);
}

inline uint64_t MixFloat(uint64_t h, float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return MixWord(h, bits);
}

} // namespace

// What the game wrote into each texture, kept beside it, so a texture rewritten with the pixels
// it held when the last frame was drawn does not count as a change on screen: a text cleared
// and drawn again with the same text every frame, a meter repainted with the same figures.
//
// Each written texture has a copy of its pixels (those written so far; the others are unknown)
// and the digest that copy had when the last frame was drawn (its baseline). The manager's
// flag is true while some texture differs from its baseline or a texture was made, loaded or
// unloaded. A frame drawn clears the flag from outside (ClearTextureChanges); the next note
// finds it cleared and takes the present digests as the new baselines.
struct Varnix2DDrawManager::PixelWatch {
    // A rectangle of texels, [left, right) x [top, bottom); empty while right <= left.
    struct Texels {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool Empty() const { return right <= left || bottom <= top; }
        void Add(int l, int t, int r, int b) {
            if (r <= l || b <= t) return;
            if (Empty()) {
                *this = Texels{l, t, r, b};
                return;
            }
            left = std::min(left, l);
            top = std::min(top, t);
            right = std::max(right, r);
            bottom = std::max(bottom, b);
        }
    };
    struct Copy {
        int width = 0;
        int height = 0;
        int bytesPerPixel = 0;
        std::vector<uint8_t> pixels; // rows of width * bytesPerPixel bytes
        std::vector<uint8_t> known;  // one byte a pixel: written at least once
        size_t knownCount = 0;
        uint64_t digest = 0;
        bool hasBaseline = false;
        uint64_t baseline = 0;
        // Every texel written with other bytes than the copy held, since the baseline: where the
        // texture may differ from what the last drawn frame showed of it.
        Texels changed;
    };
    struct OpenLock {
        VarnixPixelBox box;
        int x, y;
    };
    std::unordered_map<std::string, Copy> copies;
    std::unordered_map<std::string, OpenLock> open;
    std::unordered_set<std::string> differing; // copies whose digest is not their baseline
    std::unordered_set<std::string> withChanges; // copies whose `changed` is not empty
    // Textures made here (CreateTexture) with their surface's size: one level, no mipmaps, so a
    // texel changed reaches the screen only where a quad samples it.
    std::unordered_map<std::string, std::pair<int, int>> plainSurfaces;
    bool forced = false;                       // made, loaded or unloaded since the last drawn frame
    std::unordered_set<std::string> forcedNames; // the textures that raised `forced`
    bool forcedUnnamed = false;                  // raised from outside (MarkTexturesChanged)
    bool lastFlag = true;                      // the flag as this watch last set it

    void Forget(const std::string& name) {
        copies.erase(name);
        open.erase(name);
        differing.erase(name);
        withChanges.erase(name);
        plainSurfaces.erase(name);
    }
    // Sees whether the flag was cleared (a frame was drawn) or raised from outside since the
    // watch last set it.
    void Catch(bool flag) {
        if (flag == lastFlag) return;
        if (flag) {
            forced = true;
            forcedUnnamed = true;
            return;
        }
        for (const std::string& name : differing) {
            auto it = copies.find(name);
            if (it == copies.end()) continue;
            it->second.baseline = it->second.digest;
            it->second.hasBaseline = true;
        }
        differing.clear();
        ForgetChangedTexels();
        forced = false;
        forcedNames.clear();
        forcedUnnamed = false;
        lastFlag = false;
    }
    // A frame was drawn: every texture shows on it what it holds now. Also where the flag was
    // already down (texels changed and changed back since the frame before).
    void Drawn() {
        Catch(false);
        ForgetChangedTexels();
    }
    void ForgetChangedTexels() {
        for (const std::string& name : withChanges) {
            auto it = copies.find(name);
            if (it != copies.end()) it->second.changed = Texels();
        }
        withChanges.clear();
    }
    bool Flag() {
        lastFlag = forced || !differing.empty();
        return lastFlag;
    }
    // A texture made, loaded or unloaded under the name: a change, whatever its pixels.
    void Replaced(const std::string& name, bool& flag) {
        Catch(flag);
        Forget(name);
        forced = true;
        forcedNames.insert(name);
        flag = Flag();
    }
    // Where the texture may show other texels than the last drawn frame did, in texture
    // coordinates (0 to 1 across its surface), widened by a texel on every side for the texels a
    // filtered sample mixes in. False when that cannot be told: a texture not made here (it may
    // have mipmaps, whose texels each stand for several), or no texel known to be changed.
    bool ChangedCoordinates(const std::string& name, float& u0, float& v0, float& u1, float& v1) const {
        const auto surface = plainSurfaces.find(name);
        const auto copy = copies.find(name);
        if (surface == plainSurfaces.end() || copy == copies.end() || copy->second.changed.Empty()) return false;
        const float w = static_cast<float>(surface->second.first);
        const float h = static_cast<float>(surface->second.second);
        if (!(w > 0.0f && h > 0.0f)) return false;
        const Texels& t = copy->second.changed;
        u0 = static_cast<float>(t.left - 1) / w;
        v0 = static_cast<float>(t.top - 1) / h;
        u1 = static_cast<float>(t.right + 1) / w;
        v1 = static_cast<float>(t.bottom + 1) / h;
        return true;
    }
    // The first and last byte (from, to) where two runs of bytes differ; false when they are equal.
    static bool Differ(const uint8_t* a, const uint8_t* b, size_t count, size_t& from, size_t& to) {
        if (std::memcmp(a, b, count) == 0) return false;
        from = 0;
        while (from + 8 <= count && std::memcmp(a + from, b + from, 8) == 0)
            from += 8;
        while (a[from] == b[from])
            ++from;
        to = count;
        while (to - from >= 8 && std::memcmp(a + to - 8, b + to - 8, 8) == 0)
            to -= 8;
        while (a[to - 1] == b[to - 1])
            --to;
        return true;
    }
    // Copies a written region into the texture's copy; grows the copy to hold it.
    void Write(const std::string& name, const VarnixPixelBox& box, int x, int y) {
        Copy& copy = copies[name];
        if (copy.bytesPerPixel != box.bytesPerPixel) copy = Copy{0, 0, box.bytesPerPixel, {}, {}, 0, 0, false, 0, {}};
        const int needW = std::max(copy.width, x + box.width);
        const int needH = std::max(copy.height, y + box.height);
        if (needW != copy.width || needH != copy.height) {
            const size_t bpp = static_cast<size_t>(copy.bytesPerPixel);
            std::vector<uint8_t> pixels(static_cast<size_t>(needW) * static_cast<size_t>(needH) * bpp, 0);
            std::vector<uint8_t> known(static_cast<size_t>(needW) * static_cast<size_t>(needH), 0);
            for (int row = 0; row < copy.height; ++row) {
                std::memcpy(pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(needW) * bpp,
                            copy.pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(copy.width) * bpp,
                            static_cast<size_t>(copy.width) * bpp);
                std::memcpy(known.data() + static_cast<size_t>(row) * static_cast<size_t>(needW),
                            copy.known.data() + static_cast<size_t>(row) * static_cast<size_t>(copy.width),
                            static_cast<size_t>(copy.width));
            }
            copy.pixels.swap(pixels);
            copy.known.swap(known);
            copy.width = needW;
            copy.height = needH;
        }
        const size_t bpp = static_cast<size_t>(copy.bytesPerPixel);
        const size_t rowBytes = static_cast<size_t>(box.width) * bpp;
        const bool allKnown = copy.knownCount == copy.known.size();
        // Texels written for the first time may differ from whatever the surface held: all of the
        // region counts as changed then. Otherwise each row is compared with what it held.
        if (!allKnown) copy.changed.Add(x, y, x + box.width, y + box.height);
        for (int row = 0; row < box.height; ++row) {
            const size_t first = static_cast<size_t>(y + row) * static_cast<size_t>(copy.width) + static_cast<size_t>(x);
            uint8_t* held = copy.pixels.data() + first * bpp;
            size_t from = 0, to = 0;
            if (allKnown && Differ(held, box.Row(row), rowBytes, from, to))
                copy.changed.Add(x + static_cast<int>(from / bpp), y + row, x + static_cast<int>((to + bpp - 1) / bpp),
                                 y + row + 1);
            std::memcpy(held, box.Row(row), rowBytes);
            if (allKnown) continue;
            uint8_t* known = copy.known.data() + first;
            for (int i = 0; i < box.width; ++i) {
                if (known[i]) continue;
                known[i] = 1;
                ++copy.knownCount;
            }
        }
        if (!copy.changed.Empty()) withChanges.insert(name);
        uint64_t digest = MixWord(DigestSeed, static_cast<uint64_t>(copy.width) << 32 | static_cast<uint64_t>(copy.height));
        digest = MixWord(digest, static_cast<uint64_t>(copy.knownCount) << 8 | bpp);
        copy.digest = MixBytes(digest, copy.pixels.data(), copy.pixels.size());
        if (copy.hasBaseline && copy.digest == copy.baseline)
            differing.erase(name);
        else
            differing.insert(name);
    }
};

Varnix2DDrawManager* GetVarnix2DDrawManager() {
    return g_drawManager;
}

Varnix2DDrawManager::Varnix2DDrawManager(Ogre::SceneManager* sceneManager, Ogre::SceneNode* rootNode)
    : sceneManager_(sceneManager), rootNode_(rootNode), pixelWatch_(std::make_unique<PixelWatch>()) {
    g_drawManager = this;
}

Varnix2DDrawManager::~Varnix2DDrawManager() {
    textureSizes_.clear();
    if (g_drawManager == this) g_drawManager = nullptr;
}

// --- life and set-up ---------------------------------------------------------------------------

void Varnix2DDrawManager::SetRootNode(Ogre::SceneNode* node) {
    rootNode_ = node;
    OnRootNodeChanged(node);
}

void Varnix2DDrawManager::BeginFrame() {
    OnBeginFrame();
    drawCounter_ = 0;
    drawListDigest_ = DigestSeed;
    frameQuads_.clear();
    drawnList_.clear();
    defaultRenderQueue_ = DefaultRenderQueueGroup;
    // A skip asked for lasts one frame.
    skipped_.swap(pendingSkips_);
    pendingSkips_.clear();
    ControlRegistry::BeginFrame();
    TextAreaRegistry::BeginFrame();

    if (!shakeOn_) return;
    const uint32_t now = timeGetTime();
    if (IsAfter(now, shakeEnd_)) {
        // The offsets keep their values; they are simply no longer applied.
        shakeOn_ = false;
        return;
    }
    if (!IsAfter(now, nextFlip_)) return;
    nextFlip_ = now + ShakeFlipIntervalMs;
    if ((RandomUInt32() & 1u) == 0) {
        shakeX_ = -shakeX_;
        if ((RandomUInt32() & 1u) == 0) shakeY_ = -shakeY_;
    } else {
        shakeY_ = -shakeY_;
        if ((RandomUInt32() & 1u) == 0) shakeX_ = -shakeX_;
    }
}

void Varnix2DDrawManager::SkipTexturesNextFrame(const std::vector<std::string>& names) {
    pendingSkips_.clear();
    pendingSkips_.insert(names.begin(), names.end());
}

void Varnix2DDrawManager::DestroyAllElements() {
    DestroyElements();
}

void Varnix2DDrawManager::Shutdown() {
    DestroyAllElements();
}

// --- textures ------------------------------------------------------------------------------------

std::pair<float, float>& Varnix2DDrawManager::SizeRecord(const std::string& name) {
    return textureSizes_[name];
}

void Varnix2DDrawManager::LogLoadFailureOnce(const std::string& name, const std::string& group,
                                             const std::string& error) {
    // A missing image is reported once, not on every frame that tries to draw it.
    if (!reportedFailures_.insert(name).second) return;
    WriteLog("VarnixQelt Info: Cannot load texture '" + name + "' in group '" + group + "': " + error);
}

void Varnix2DDrawManager::LoadTexture(const std::string& name, const std::string& group) {
    if (HasTexture(name)) return;
    // Whatever happens below, a texture of this name now shows what was loaded (or nothing).
    pixelWatch_->Replaced(name, texturesChanged_);

    std::string error;
    int width = 0;
    int height = 0;
    if (!forcePowerOfTwo_) {
        if (LoadTextureFile(name, group, width, height, error))
            SizeRecord(name) = {static_cast<float>(width), static_cast<float>(height)};
        else
            LogLoadFailureOnce(name, group, error);
        return;
    }

    VarnixPixelFormat format = VarnixPixelFormat::Other;
    if (!InspectImageFile(name, group, width, height, format, error)) {
        LogLoadFailureOnce(name, group, error);
        return;
    }
    if (IsEightBitColourFormat(format)) {
        int textureWidth = 0;
        int textureHeight = 0;
        ChoosePowerOfTwoTextureSize(width, height, textureWidth, textureHeight);
        if (LoadTextureFromImageFile(name, group, textureWidth, textureHeight, error))
            SizeRecord(name) = {static_cast<float>(width), static_cast<float>(height)};
        else
            LogLoadFailureOnce(name, group, error);
    } else if (format == VarnixPixelFormat::DXT5) {
        if (LoadTextureFile(name, group, width, height, error))
            SizeRecord(name) = {static_cast<float>(width), static_cast<float>(height)};
        else
            LogLoadFailureOnce(name, group, error);
    } else {
        // Stays unloaded, so each draw tries again; the log gets one line.
        LogLoadFailureOnce(name, group, "unsupported pixel format for power-of-two textures");
    }
}

void Varnix2DDrawManager::UnloadTexture(const std::string& name) {
    pixelWatch_->Replaced(name, texturesChanged_);
    RemoveTexture(name);
    textureSizes_.erase(name);
}

bool Varnix2DDrawManager::CreateTexture(const std::string& name, const std::string& group, int width, int height,
                                        int usage, bool hasAlpha) {
    pixelWatch_->Replaced(name, texturesChanged_);
    int textureWidth = width;
    int textureHeight = height;
    VarnixPixelFormat format = VarnixPixelFormat::RGBA8; // A8B8G8R8
    if (forcePowerOfTwo_) {
        if (width <= 0 || height <= 0) return false;
        textureWidth = RaiseToPowerOfTwo(width);
        textureHeight = RaiseToPowerOfTwo(height);
        format = hasAlpha ? VarnixPixelFormat::RGBA8 : VarnixPixelFormat::RGB8; // B8G8R8
    }
    if (!CreateManualTexture(name, group, textureWidth, textureHeight, usage, format)) {
        WriteLog("VarnixQelt Info: Cannot create texture '" + name + "' of " + std::to_string(width) + " x " +
                 std::to_string(height) + " pixels");
        return false;
    }
    SizeRecord(name) = {static_cast<float>(width), static_cast<float>(height)};
    pixelWatch_->plainSurfaces[name] = {textureWidth, textureHeight};
    return true;
}

void Varnix2DDrawManager::RecordTextureSize(const std::string& name, float width, float height) {
    SizeRecord(name) = {width, height};
}

float Varnix2DDrawManager::GetTextureWidth(const std::string& name) {
    return SizeRecord(name).first;
}

float Varnix2DDrawManager::GetTextureHeight(const std::string& name) {
    return SizeRecord(name).second;
}

bool Varnix2DDrawManager::HasTextureSize(const std::string& name) const {
    return textureSizes_.count(name) != 0;
}

int Varnix2DDrawManager::FloorPowerOfTwo(int n) {
    if (n <= 0) return 0;
    int p = 1;
    while (p <= n / 2)
        p *= 2;
    return p;
}

bool Varnix2DDrawManager::IsPowerOfTwo(int n) {
    return n == FloorPowerOfTwo(n);
}

int Varnix2DDrawManager::RaiseToPowerOfTwo(int n) {
    return IsPowerOfTwo(n) ? n : 2 * FloorPowerOfTwo(n);
}

void Varnix2DDrawManager::ChoosePowerOfTwoTextureSize(int imageWidth, int imageHeight, int& textureWidth,
                                                      int& textureHeight) {
    if (imageWidth == 130 && imageHeight == 130) {
        // Art of 130 x 130 pixels was made for 128 x 128 slots; shrinking it keeps the memory down.
        textureWidth = 128;
        textureHeight = 128;
        return;
    }
    textureWidth = RaiseToPowerOfTwo(imageWidth);
    textureHeight = RaiseToPowerOfTwo(imageHeight);
}

void Varnix2DDrawManager::FillTextureColour(const std::string& name, int r, int g, int b,
                                            const VarnixAlphaChannelMap* alphaMap) {
    VarnixPixelBox box;
    if (!LockTexture(name, box)) return;
    int red, green, blue, alpha;
    if (VarnixChannelOffsets(box.format, red, green, blue, alpha) && box.bytesPerPixel > 0) {
        const uint8_t rb = static_cast<uint8_t>(r);
        const uint8_t gb = static_cast<uint8_t>(g);
        const uint8_t bb = static_cast<uint8_t>(b);
        for (int y = 0; y < box.height; ++y) {
            uint8_t* pixel = box.Row(y);
            for (int x = 0; x < box.width; ++x, pixel += box.bytesPerPixel) {
                pixel[blue] = bb;
                pixel[green] = gb;
                pixel[red] = rb;
                if (alphaMap && alpha >= 0) pixel[alpha] = alphaMap->GetAlpha(x, y);
            }
        }
    }
    UnlockTexture(name);
}

void Varnix2DDrawManager::ClearTexture(const std::string& name) {
    VarnixPixelBox box;
    if (!LockTexture(name, box)) return;
    if (box.bytesPerPixel > 0) {
        const size_t rowBytes = static_cast<size_t>(box.width) * static_cast<size_t>(box.bytesPerPixel);
        for (int y = 0; y < box.height; ++y)
            std::memset(box.Row(y), 0, rowBytes);
    }
    UnlockTexture(name);
}

void Varnix2DDrawManager::LogTextureMemory(bool listTextures) {
    WriteLog("VarnixQelt Info: Textures are currently using " + std::to_string(GetTextureMemoryUsage()) +
             " bytes of memory");
    if (!listTextures) return;
    for (const auto& texture : ListLoadedTextures())
        WriteLog("VarnixQelt Info:  Texture with name '" + texture.first + "' is loaded in group '" + texture.second +
                 "'");
}

bool Varnix2DDrawManager::LockTexture(const std::string& name, VarnixPixelBox& out, bool discardContents) {
    out = VarnixPixelBox();
    if (!HasTexture(name)) return false;
    if (!LockTexturePixels(name, nullptr, discardContents, out)) {
        out = VarnixPixelBox();
        return false;
    }
    if (watchPixels_) pixelWatch_->open[name] = PixelWatch::OpenLock{out, 0, 0};
    return true;
}

bool Varnix2DDrawManager::LockTexture(const std::string& name, int x, int y, int width, int height, VarnixPixelBox& out,
                                      bool discardContents) {
    out = VarnixPixelBox();
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || !HasTexture(name)) return false;
    const VarnixRect region{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                            static_cast<float>(height)};
    if (!LockTexturePixels(name, &region, discardContents, out)) {
        out = VarnixPixelBox();
        return false;
    }
    if (watchPixels_) pixelWatch_->open[name] = PixelWatch::OpenLock{out, x, y};
    return true;
}

void Varnix2DDrawManager::UnlockTexture(const std::string& name) {
    // The pixels are read while still locked.
    NotePixelsWritten(name);
    UnlockTexturePixels(name);
}

void Varnix2DDrawManager::WatchPixels(bool on) {
    if (on == watchPixels_) return;
    watchPixels_ = on;
    // What was known of the pixels no longer holds either way: the next frame is a change. The
    // textures made here stay what they are.
    auto plainSurfaces = std::move(pixelWatch_->plainSurfaces);
    *pixelWatch_ = PixelWatch();
    pixelWatch_->plainSurfaces = std::move(plainSurfaces);
    pixelWatch_->forced = true;
    pixelWatch_->forcedUnnamed = true;
    texturesChanged_ = true;
}

void Varnix2DDrawManager::NotePixelsWritten(const std::string& name) {
    PixelWatch& watch = *pixelWatch_;
    watch.Catch(texturesChanged_);
    if (!watchPixels_) {
        watch.forced = true;
        watch.forcedUnnamed = true;
        texturesChanged_ = true;
        return;
    }
    const auto lock = watch.open.find(name);
    if (lock == watch.open.end()) {
        // Not locked through LockTexture: nothing is known of what was written.
        watch.forced = true;
        watch.forcedNames.insert(name);
    } else {
        const VarnixPixelBox box = lock->second.box;
        const int x = lock->second.x;
        const int y = lock->second.y;
        watch.open.erase(lock);
        if (box.data && box.bytesPerPixel > 0 && box.width > 0 && box.height > 0) {
            watch.Write(name, box, x, y);
        } else {
            // Pixels that cannot be read here (a compressed texture): always a change.
            watch.copies.erase(name);
            watch.differing.erase(name);
            watch.forced = true;
            watch.forcedNames.insert(name);
        }
    }
    texturesChanged_ = watch.Flag();
}

bool Varnix2DDrawManager::LoadImagePixels(const std::string& name, const std::string& group, VarnixImage& out) {
    return ReadImagePixels(name, group, out);
}

// --- screen shake ----------------------------------------------------------------------------------

void Varnix2DDrawManager::StartScreenShake(unsigned durationMs, float amplitude) {
    const uint32_t now = timeGetTime();
    shakeX_ = amplitude;
    shakeY_ = amplitude;
    shakeOn_ = true;
    shakeEnd_ = now + durationMs;
    nextFlip_ = now - 1; // the first BeginFrame flips at once
}

VarnixPoint Varnix2DDrawManager::ApplyScreenOffset(float x, float y) const {
    if (!shakeOn_) return VarnixPoint{x, y};
    return VarnixPoint{x + shakeX_, y + shakeY_};
}

VarnixRect Varnix2DDrawManager::ApplyScreenOffsetToRect(float x, float y, float w, float h) const {
    const VarnixPoint p = ApplyScreenOffset(x, y);
    return VarnixRect{p.x, p.y, w, h};
}

// --- drawing -------------------------------------------------------------------------------------

bool Varnix2DDrawManager::PrepareDraw(const std::string& name) {
    if (HasTexture(name)) return true;
    // The first draw loads the image; it shows from the next draw on.
    LoadTexture(name, "General");
    return false;
}

bool Varnix2DDrawManager::PrepareScreenSize(const std::string& name, float& width, float& height) {
    if (!PrepareDraw(name)) return false;
    const auto it = textureSizes_.find(name);
    if (it == textureSizes_.end()) return false;
    width = it->second.first / PixelBasisWidth;
    height = it->second.second / PixelBasisHeight;
    return true;
}

void Varnix2DDrawManager::SetQuadUvs(float uLeft, float uRight, float vTop, float vBottom,
                                     const Varnix2DDrawOptions* options) {
    if (options && options->flipHorizontal) std::swap(uLeft, uRight);
    if (options && options->flipVertical) std::swap(vTop, vBottom);
    quad_.uvs[Varnix2DCornerBottomLeft][0] = uLeft;
    quad_.uvs[Varnix2DCornerBottomLeft][1] = vBottom;
    quad_.uvs[Varnix2DCornerBottomRight][0] = uRight;
    quad_.uvs[Varnix2DCornerBottomRight][1] = vBottom;
    quad_.uvs[Varnix2DCornerTopRight][0] = uRight;
    quad_.uvs[Varnix2DCornerTopRight][1] = vTop;
    quad_.uvs[Varnix2DCornerTopLeft][0] = uLeft;
    quad_.uvs[Varnix2DCornerTopLeft][1] = vTop;
}

void Varnix2DDrawManager::FinishQuad(const Varnix2DDrawOptions* options, int renderQueue, bool alwaysBlend) {
    if (!skipped_.empty() && skipped_.count(quad_.textureName) != 0) return;
    quad_.blending = alwaysBlend || !options || options->blending != 0;
    float alpha = options ? options->alpha : 1.0f;
    if (!(alpha <= 1.0f)) alpha = 1.0f; // also catches NaN
    if (alpha < 0.0f) alpha = 0.0f;
    quad_.alpha = alpha;
    const int group = renderQueue == -1 ? defaultRenderQueue_ : renderQueue;
    quad_.renderQueueGroup = static_cast<uint8_t>(group & 0xFF);
    quad_.drawNumber = drawCounter_++;

    uint64_t h = MixBytes(DigestSeed, reinterpret_cast<const uint8_t*>(quad_.textureName.data()),
                          quad_.textureName.size());
    for (int corner = 0; corner < 4; ++corner) {
        h = MixFloat(h, quad_.positions[corner][0]);
        h = MixFloat(h, quad_.positions[corner][1]);
        h = MixFloat(h, quad_.positions[corner][2]);
        h = MixFloat(h, quad_.uvs[corner][0]);
        h = MixFloat(h, quad_.uvs[corner][1]);
    }
    // The alpha as the quad is drawn: a 255th at a time (a fade's steps between them change no pixel).
    h = MixWord(h, static_cast<uint64_t>(std::lround(quad_.alpha * 255.0f)));
    h = MixWord(h, (quad_.blending ? 0x100u : 0u) | quad_.renderQueueGroup);
    drawListDigest_ = MixWord(drawListDigest_, h);
    PlacedQuad placed{h, std::hash<std::string>{}(quad_.textureName), quad_.positions[0][0], quad_.positions[0][1],
                      quad_.positions[0][0], quad_.positions[0][1]};
    for (int corner = 1; corner < 4; ++corner) {
        placed.minX = std::min(placed.minX, quad_.positions[corner][0]);
        placed.maxX = std::max(placed.maxX, quad_.positions[corner][0]);
        placed.minY = std::min(placed.minY, quad_.positions[corner][1]);
        placed.maxY = std::max(placed.maxY, quad_.positions[corner][1]);
    }
    // A quad upright on the screen whose texture runs straight along its sides: each texel lies
    // in a known part of it (the texture coordinates go linearly from one side to the other).
    const float(&p)[4][3] = quad_.positions;
    const float(&t)[4][2] = quad_.uvs;
    const int bl = Varnix2DCornerBottomLeft, br = Varnix2DCornerBottomRight, tr = Varnix2DCornerTopRight,
              tl = Varnix2DCornerTopLeft;
    placed.upright = p[bl][1] == p[br][1] && p[tl][1] == p[tr][1] && p[bl][0] == p[tl][0] && p[br][0] == p[tr][0] &&
                     t[bl][1] == t[br][1] && t[tl][1] == t[tr][1] && t[bl][0] == t[tl][0] && t[br][0] == t[tr][0] &&
                     p[bl][0] != p[br][0] && p[bl][1] != p[tl][1] && t[bl][0] != t[br][0] && t[bl][1] != t[tl][1];
    if (placed.upright) {
        const bool leftFirst = p[bl][0] < p[br][0];
        placed.uAtMinX = leftFirst ? t[bl][0] : t[br][0];
        placed.uAtMaxX = leftFirst ? t[br][0] : t[bl][0];
        const bool bottomFirst = p[bl][1] < p[tl][1];
        placed.vAtMinY = bottomFirst ? t[bl][1] : t[tl][1];
        placed.vAtMaxY = bottomFirst ? t[tl][1] : t[bl][1];
    }
    frameQuads_.push_back(placed);
    if (TextAreaRegistry::IsCollecting())
        drawnList_.push_back(
            DrawnQuad{quad_.textureName,
                      VarnixRect{(placed.minX + 1.0f) / 2.0f, (1.0f - placed.maxY) / 2.0f,
                                 (placed.maxX - placed.minX) / 2.0f, (placed.maxY - placed.minY) / 2.0f},
                      group, quad_.drawNumber, quad_.alpha});

    SubmitQuad(quad_);
}

void Varnix2DDrawManager::DeviceBox::Add(float left, float bottom, float right, float top) {
    if (empty) {
        minX = left;
        minY = bottom;
        maxX = right;
        maxY = top;
        empty = false;
        return;
    }
    minX = std::min(minX, left);
    minY = std::min(minY, bottom);
    maxX = std::max(maxX, right);
    maxY = std::max(maxY, top);
}

bool Varnix2DDrawManager::ChangedAreas(std::vector<DeviceBox>& areas) {
    areas.clear();
    if (!drawnNoted_) return false;
    // The textures whose pixels changed, by their names' hashes: where in them (texture
    // coordinates), or all of them.
    struct Changed {
        bool whole = false;
        float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
    };
    std::unordered_map<size_t, Changed> changedTextures;
    if (texturesChanged_) {
        PixelWatch& watch = *pixelWatch_;
        watch.Catch(texturesChanged_);
        if (watch.forcedUnnamed) return false;
        for (const std::string& name : watch.differing) {
            Changed part;
            part.whole = !watch.ChangedCoordinates(name, part.u0, part.v0, part.u1, part.v1);
            // Two names of one hash: what either changed.
            auto [it, added] = changedTextures.emplace(std::hash<std::string>{}(name), part);
            if (added) continue;
            Changed& both = it->second;
            both.whole = both.whole || part.whole;
            both.u0 = std::min(both.u0, part.u0);
            both.v0 = std::min(both.v0, part.v0);
            both.u1 = std::max(both.u1, part.u1);
            both.v1 = std::max(both.v1, part.v1);
        }
        for (const std::string& name : watch.forcedNames)
            changedTextures[std::hash<std::string>{}(name)].whole = true;
    }
    auto add = [&areas](const PlacedQuad& quad) {
        DeviceBox box;
        box.Add(quad.minX, quad.minY, quad.maxX, quad.maxY);
        areas.push_back(box);
    };
    // A quad the same as in the last drawn frame whose texture's pixels changed: the part of it
    // that shows the changed texels, where that can be told; all of it otherwise.
    auto addPixelsChanged = [&](const PlacedQuad& quad) {
        if (changedTextures.empty()) return;
        const auto it = changedTextures.find(quad.texture);
        if (it == changedTextures.end()) return;
        const Changed& changed = it->second;
        if (changed.whole || !quad.upright) {
            add(quad);
            return;
        }
        // Texture coordinates to device units along each side, the change held inside the quad.
        auto span = [](float c0, float c1, float atMin, float atMax, float min, float max, float& from, float& to) {
            const float a = min + (c0 - atMin) / (atMax - atMin) * (max - min);
            const float b = min + (c1 - atMin) / (atMax - atMin) * (max - min);
            from = std::max(min, std::min(a, b));
            to = std::min(max, std::max(a, b));
            return from < to;
        };
        float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
        if (!span(changed.u0, changed.u1, quad.uAtMinX, quad.uAtMaxX, quad.minX, quad.maxX, left, right)) return;
        if (!span(changed.v0, changed.v1, quad.vAtMinY, quad.vAtMaxY, quad.minY, quad.maxY, bottom, top)) return;
        DeviceBox box;
        box.Add(left, bottom, right, top);
        areas.push_back(box);
    };
    // The two lists are walked together: equal draws (digests) in the same order lie the same on
    // every pixel that no other draw covers, so only the draws between them count. Where they part,
    // the nearest place they meet again is looked for a few draws ahead (a quad more, fewer, or
    // changed); beyond that reach, the rest is matched from the end instead.
    constexpr size_t Reach = 16;
    const size_t now = frameQuads_.size();
    const size_t was = drawnQuads_.size();
    size_t i = 0, j = 0; // drawn, now
    while (i < was && j < now) {
        if (drawnQuads_[i].digest == frameQuads_[j].digest) {
            addPixelsChanged(frameQuads_[j]);
            ++i;
            ++j;
            continue;
        }
        size_t skipWas = 0, skipNow = 0;
        bool met = false;
        for (size_t step = 1; step <= Reach && !met; ++step)
            for (size_t a = 0; a <= step && !met; ++a) {
                const size_t b = step - a;
                if (i + a < was && j + b < now && drawnQuads_[i + a].digest == frameQuads_[j + b].digest) {
                    skipWas = a;
                    skipNow = b;
                    met = true;
                }
            }
        if (!met) {
            // The draws both lists end with, matched from the end; those before them changed.
            size_t tail = 0;
            while (tail < was - i && tail < now - j &&
                   drawnQuads_[was - 1 - tail].digest == frameQuads_[now - 1 - tail].digest)
                ++tail;
            skipWas = was - tail - i;
            skipNow = now - tail - j;
        }
        for (size_t k = i; k < i + skipWas; ++k)
            add(drawnQuads_[k]);
        for (size_t k = j; k < j + skipNow; ++k)
            add(frameQuads_[k]);
        i += skipWas;
        j += skipNow;
    }
    for (; i < was; ++i)
        add(drawnQuads_[i]);
    for (; j < now; ++j)
        add(frameQuads_[j]);
    return true;
}

bool Varnix2DDrawManager::ChangedArea(DeviceBox& area) {
    area = DeviceBox();
    std::vector<DeviceBox> areas;
    if (!ChangedAreas(areas)) return false;
    for (const DeviceBox& box : areas)
        area.Add(box.minX, box.minY, box.maxX, box.maxY);
    return true;
}

void Varnix2DDrawManager::NoteFrameDrawn() {
    drawnQuads_ = frameQuads_;
    drawnNoted_ = true;
    // The watch learns of it now, so a change raised from outside before its next note is told
    // apart from the changes it saw.
    texturesChanged_ = false;
    pixelWatch_->Drawn();
}

void Varnix2DDrawManager::DrawImage(const std::string& name, float x, float y, const Varnix2DDrawOptions* options,
                                    int renderQueue) {
    if (!PrepareDraw(name)) return;
    const VarnixPoint centre = ApplyScreenOffset(x, y);
    const std::pair<float, float>& size = SizeRecord(name);
    const float pixelW = size.first;
    const float pixelH = size.second;
    const float cx = DeviceX(centre.x);
    const float cy = DeviceY(centre.y);

    quad_.textureName.assign(name);
    // Corner offsets in device units, in the order bottom-left, bottom-right, top-right, top-left.
    static const float signX[4] = {-1.0f, 1.0f, 1.0f, -1.0f};
    static const float signY[4] = {-1.0f, -1.0f, 1.0f, 1.0f};
    const float scaleX = options ? options->scale * options->scaleX : 1.0f;
    const float scaleY = options ? options->scale * options->scaleY : 1.0f;
    if (options && options->rotationZ != 0.0f) {
        // Rotate in pixels (y down) so the image turns clockwise on screen and keeps its
        // proportions, then convert to device units.
        const float theta = options->rotationZ * DegreesToRadians;
        const float c = std::cos(theta);
        const float s = std::sin(theta);
        const float halfW = pixelW * scaleX * 0.5f;
        const float halfH = pixelH * scaleY * 0.5f;
        for (int i = 0; i < 4; ++i) {
            const float px = signX[i] * halfW;
            const float py = -signY[i] * halfH; // pixel y points down
            const float rx = px * c - py * s;
            const float ry = px * s + py * c;
            quad_.positions[i][0] = cx + rx / PixelBasisWidth * 2.0f;
            quad_.positions[i][1] = cy + ry / PixelBasisHeight * -2.0f;
            quad_.positions[i][2] = 0.0f;
        }
    } else {
        // Half extents in device units: a width of w screen units spans 2w device units.
        const float halfW = pixelW / PixelBasisWidth * scaleX;
        const float halfH = pixelH / PixelBasisHeight * scaleY;
        for (int i = 0; i < 4; ++i) {
            quad_.positions[i][0] = cx + signX[i] * halfW;
            quad_.positions[i][1] = cy + signY[i] * halfH;
            quad_.positions[i][2] = 0.0f;
        }
    }

    SetQuadUvs(0.0f, 1.0f, 0.0f, 1.0f, options);
    FinishQuad(options, renderQueue, false);
}

void Varnix2DDrawManager::DrawImageAtPoint(const std::string& name, const VarnixPoint& point,
                                           const Varnix2DDrawOptions* options, int renderQueue) {
    DrawImage(name, point.x, point.y, options, renderQueue);
}

void Varnix2DDrawManager::SubmitRectQuad(const std::string& name, float x, float y, float w, float h, float uLeft,
                                         float uRight, float vTop, float vBottom, const Varnix2DDrawOptions* options,
                                         int renderQueue, bool alwaysBlend) {
    const VarnixPoint topLeft = ApplyScreenOffset(x, y);
    const float cx = DeviceX(topLeft.x + w * 0.5f);
    const float cy = DeviceY(topLeft.y + h * 0.5f);

    quad_.textureName.assign(name);
    static const float signX[4] = {-1.0f, 1.0f, 1.0f, -1.0f};
    static const float signY[4] = {-1.0f, -1.0f, 1.0f, 1.0f};
    if (!options) {
        for (int i = 0; i < 4; ++i) {
            quad_.positions[i][0] = cx + signX[i] * w;
            quad_.positions[i][1] = cy + signY[i] * h;
            quad_.positions[i][2] = 0.0f;
        }
    } else {
        // Scale about the centre, then turn: about x first, then y, then z (each by the negative
        // angle, so positive angles turn clockwise as seen on screen). The two sine factors
        // make up for the 4:3 screen, so a quad turned by 90 degrees keeps its proportions.
        const float theta = options->rotationZ * DegreesToRadians;
        const float sinTheta = std::fabs(std::sin(theta));
        const float sx = options->scale * options->scaleX * (1.0f + sinTheta / 3.0f);
        const float sy = options->scale * options->scaleY * (1.0f - sinTheta / 4.0f);
        const float az = -options->rotationZ * DegreesToRadians;
        const float ay = -options->rotationY * DegreesToRadians;
        const float ax = -options->rotationX * DegreesToRadians;
        const float cz = std::cos(az), sz = std::sin(az);
        const float cyr = std::cos(ay), syr = std::sin(ay);
        const float cxr = std::cos(ax), sxr = std::sin(ax);
        for (int i = 0; i < 4; ++i) {
            float px = signX[i] * w * sx;
            float py = signY[i] * h * sy;
            float pz = 0.0f;
            // about x
            float ty = py * cxr - pz * sxr;
            float tz = py * sxr + pz * cxr;
            py = ty;
            pz = tz;
            // about y
            float tx = px * cyr + pz * syr;
            tz = -px * syr + pz * cyr;
            px = tx;
            pz = tz;
            // about z
            tx = px * cz - py * sz;
            ty = px * sz + py * cz;
            quad_.positions[i][0] = cx + tx;
            quad_.positions[i][1] = cy + ty;
            // Without perspective the depth only decides clipping; keep every quad at depth 0
            // so a wide quad turned about y or x narrows instead of being cut by the depth range.
            quad_.positions[i][2] = 0.0f;
        }
    }

    SetQuadUvs(uLeft, uRight, vTop, vBottom, options);
    FinishQuad(options, renderQueue, alwaysBlend);
}

void Varnix2DDrawManager::DrawImageRectBlended(const std::string& name, float x, float y, float w, float h,
                                               const Varnix2DDrawOptions* options, int renderQueue) {
    if (!PrepareDraw(name)) return;
    SubmitRectQuad(name, x, y, w, h, 0.0f, 1.0f, 0.0f, 1.0f, options, renderQueue, true);
}

void Varnix2DDrawManager::DrawImageRect(const std::string& name, float x, float y, float w, float h,
                                        const Varnix2DDrawOptions* options, int renderQueue) {
    if (!PrepareDraw(name)) return;
    SubmitRectQuad(name, x, y, w, h, 0.0f, 1.0f, 0.0f, 1.0f, options, renderQueue, false);
}

void Varnix2DDrawManager::DrawImageRegion(const std::string& name, float x, float y, float w, float h, float u, float v,
                                          float uWidth, float vHeight, const Varnix2DDrawOptions* options,
                                          int renderQueue) {
    if (!PrepareDraw(name)) return;
    SubmitRectQuad(name, x, y, w, h, u, u + uWidth, v, v + vHeight, options, renderQueue, false);
}

void Varnix2DDrawManager::DrawImageClipped(const std::string& name, float x, float y, float w, float h, float clipX,
                                           float clipY, float clipW, float clipH, const Varnix2DDrawOptions* options,
                                           int renderQueue) {
    // An image not loaded yet is loaded here too, or a screen that only ever draws it clipped
    // would never show it.
    float tw = 0.0f;
    float th = 0.0f;
    if (!PrepareScreenSize(name, tw, th)) return;
    if (tw == 0.0f || th == 0.0f) return;

    float u = 0.0f;
    float v = 0.0f;
    if (!ClipSpan(x, w, u, clipX, clipW, tw)) return;
    if (!ClipSpan(y, h, v, clipY, clipH, th)) return;
    DrawImageRegion(name, x, y, w, h, u, v, w / tw, h / th, options, renderQueue);
}

void Varnix2DDrawManager::DrawImageCentredClipped(const std::string& name, float x, float y, float clipX, float clipY,
                                                  float clipW, float clipH, const Varnix2DDrawOptions* options,
                                                  int renderQueue) {
    float w = 0.0f;
    float h = 0.0f;
    if (!PrepareScreenSize(name, w, h)) return;
    DrawImageClipped(name, x - w * 0.5f, y - h * 0.5f, w, h, clipX, clipY, clipW, clipH, options, renderQueue);
}
