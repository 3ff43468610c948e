#include "engine/RecordingDrawManager.h"

#include "platform/Files.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

// The sizes are compared first because std::equal reads as many characters of `b` as `a` has. The
// casts to unsigned char matter too: std::tolower is undefined for negative values, which a plain
// char above 127 can have.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Does `path` lie below some folder with the name `wanted` ("Dessimer/Gfx/A.png" in
// "Downloads/Downloads08/Dessimer/Gfx/A.png", "A.png" anywhere)? Letter case ignored.
bool EndsWithFolderAndName(const std::string& path, const std::string& wanted) {
    // The length test must come first, since the unsigned index would wrap round for a path no
    // longer than `wanted`. The slash test keeps whole folder names: "Gfx/A.png" matches below
    // "Dessimer/" but not inside "MyGfx/A.png".
    if (path.size() <= wanted.size() || path[path.size() - wanted.size() - 1] != '/') return false;
    return SameIgnoringCase(path.substr(path.size() - wanted.size()), wanted);
}

} // namespace

// --- stand-ins -------------------------------------------------------------------------------------

std::string RecordingStandIns::Key(const std::string& name) {
    // AddSize, AddPixels and Find all build their keys here, so stored and wanted names compare as
    // plain strings.
    std::string key = Platform::NormalisePath(name);
    // Loops because the prefixes can be mixed and repeated: "./../Gfx/A.png" loses "./" first,
    // then "../", and ends as "gfx/a.png". Only leading parts go; a "../" further inside the path
    // stays.
    for (;;) {
        if (key.rfind("./", 0) == 0)
            key.erase(0, 2);
        else if (key.rfind("../", 0) == 0)
            key.erase(0, 3);
        else
            break;
    }
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

void RecordingStandIns::AddSize(const std::string& path, int width, int height) {
    const std::string key = Key(path);
    // emplace leaves an existing entry alone and reports false, and returning then also keeps the
    // key from being listed twice under its file name.
    if (key.empty() || !byPath_.emplace(key, Picture{width, height, nullptr}).second) return;
    // For a key without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole
    // key serves as the file name.
    std::vector<std::string>& same = byFileName_[key.substr(key.find_last_of('/') + 1)];
    // Inserting at the lower bound keeps the list sorted whatever the order of the calls. Find
    // relies on this, as it returns the first match.
    same.insert(std::lower_bound(same.begin(), same.end(), key), key);
}

// Goes through AddSize first, so a new path gets an entry and an old one keeps its size. The
// pixels are then attached only if the entry has none yet and its size agrees; this also lets a
// picture first listed by size alone gain pixels later. The image is copied, so the caller's may
// go away.
void RecordingStandIns::AddPixels(const std::string& path, const VarnixImage& pixels) {
    const std::string key = Key(path);
    AddSize(path, pixels.GetWidth(), pixels.GetHeight());
    const auto it = byPath_.find(key);
    if (it != byPath_.end() && !it->second.pixels && it->second.width == pixels.GetWidth() &&
        it->second.height == pixels.GetHeight())
        it->second.pixels = std::make_shared<const VarnixImage>(pixels);
}

// Tries the full key, then only the paths that share the last name part, which avoids a walk over
// the whole table. The pointer refers to the table's own entry and stays valid as more pictures
// are added, because map nodes do not move.
const RecordingStandIns::Picture* RecordingStandIns::Find(const std::string& name) const {
    const std::string wanted = Key(name);
    if (wanted.empty()) return nullptr;
    const auto exact = byPath_.find(wanted);
    if (exact != byPath_.end()) return &exact->second;
    const auto named = byFileName_.find(wanted.substr(wanted.find_last_of('/') + 1));
    if (named == byFileName_.end()) return nullptr;
    // The wanted key must be a tail that starts right after a slash. For "gfx/a.png" (9
    // characters) and "dessimer/gfx/a.png" (18), the character at index 8 is the slash and the
    // tail from index 9 is equal. Each listed key is also in byPath_, so the look-up on success
    // cannot miss.
    for (const std::string& key : named->second)
        if (key.size() > wanted.size() && key[key.size() - wanted.size() - 1] == '/' &&
            key.compare(key.size() - wanted.size(), wanted.size(), wanted) == 0)
            return &byPath_.find(key)->second;
    return nullptr;
}

// --- the manager -----------------------------------------------------------------------------------

RecordingDrawManager::RecordingDrawManager() : Varnix2DDrawManager(nullptr, nullptr) {
    groups_.insert("General");
}

RecordingDrawManager::~RecordingDrawManager() = default;

// --- what exists ---------------------------------------------------------------------------------

void RecordingDrawManager::AddImageFile(const std::string& name, int width, int height, VarnixPixelFormat format) {
    imageFiles_[name].Reset(width, height, format);
    // The whole cache goes, not just this name, because the new file may answer a name spelt in
    // another way or a shorter path that failed before.
    missingFiles_.clear();
}

void RecordingDrawManager::AddImageFile(const std::string& name, const VarnixImage& pixels) {
    imageFiles_[name] = pixels;
    missingFiles_.clear();
}

void RecordingDrawManager::RemoveImageFile(const std::string& name) {
    // The cache of missing names can stay as it is: removing a file never makes a missing name
    // findable.
    imageFiles_.erase(name);
}

void RecordingDrawManager::AddTexture(const std::string& name, int width, int height, VarnixPixelFormat format) {
    // Calls MakeTexture directly, so this neither counts as a load attempt nor needs an image
    // file. The size has to be recorded here as well, since MakeTexture does not do it.
    MakeTexture(name, "General", width, height, format, VarnixTextureUsageDefault);
    RecordTextureSize(name, static_cast<float>(width), static_cast<float>(height));
}

// Creates the texture or, if the name is taken, overwrites it in place, unlocked and with zeroed
// pixels. It checks neither group nor name; callers do that where they need it. The returned
// reference stays valid until the texture is erased, but an older pointer into its bytes may not
// survive the new assignment of storage.
RecordingDrawManager::MemoryTexture& RecordingDrawManager::MakeTexture(const std::string& name,
                                                                       const std::string& group, int width, int height,
                                                                       VarnixPixelFormat format, int usage) {
    MemoryTexture& texture = textures_[name];
    texture.group = group;
    texture.width = std::max(width, 0);
    texture.height = std::max(height, 0);
    texture.format = format;
    texture.usage = usage;
    texture.locked = false;
    const size_t bpp = static_cast<size_t>(VarnixBytesPerPixel(format));
    const size_t rowBytes = static_cast<size_t>(texture.width) * bpp;
    // With 3 pixels of 4 bytes and 8 padding bytes, a row holds 12 bytes of pixels and the pitch
    // is 20; two rows and the guard make 40 + 64 = 104 bytes. A format of 0 bytes per pixel gets
    // pitch 0 whatever the padding, leaving only the guard bytes.
    texture.rowPitch = bpp != 0 ? rowBytes + rowPaddingBytes_ : 0;
    const size_t pixelBytes = texture.rowPitch * static_cast<size_t>(texture.height);
    // Everything starts as GuardByte; the loop below then overwrites the rows, so that value
    // remains only after the last row.
    texture.storage.assign(pixelBytes + GuardBytes, GuardByte);
    for (int y = 0; y < texture.height; ++y) {
        uint8_t* row = texture.storage.data() + static_cast<size_t>(y) * texture.rowPitch;
        std::fill(row, row + rowBytes, uint8_t{0});
        std::fill(row + rowBytes, row + texture.rowPitch, PaddingByte);
    }
    return texture;
}

const RecordingDrawManager::MemoryTexture* RecordingDrawManager::FindTexture(const std::string& name) const {
    const auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : &it->second;
}

// --- what was drawn --------------------------------------------------------------------------------

int RecordingDrawManager::CountQuads(const std::string& textureName) const {
    return static_cast<int>(std::count_if(quads_.begin(), quads_.end(),
                                          [&](const Varnix2DQuad& quad) { return quad.textureName == textureName; }));
}

// --- textures --------------------------------------------------------------------------------------

int RecordingDrawManager::GetBackingWidth(const std::string& name) const {
    const MemoryTexture* texture = FindTexture(name);
    return texture ? texture->width : 0;
}

int RecordingDrawManager::GetBackingHeight(const std::string& name) const {
    const MemoryTexture* texture = FindTexture(name);
    return texture ? texture->height : 0;
}

VarnixPixelFormat RecordingDrawManager::GetTextureFormat(const std::string& name) const {
    const MemoryTexture* texture = FindTexture(name);
    return texture ? texture->format : VarnixPixelFormat::Other;
}

int RecordingDrawManager::GetTextureUsage(const std::string& name) const {
    const MemoryTexture* texture = FindTexture(name);
    return texture ? texture->usage : 0;
}

std::string RecordingDrawManager::GetTextureGroup(const std::string& name) const {
    const MemoryTexture* texture = FindTexture(name);
    return texture ? texture->group : std::string();
}

size_t RecordingDrawManager::GetTextureRowPitch(const std::string& name) const {
    const MemoryTexture* texture = FindTexture(name);
    return texture ? texture->rowPitch : 0;
}

const std::vector<uint8_t>* RecordingDrawManager::GetTextureStorage(const std::string& name) const {
    const MemoryTexture* texture = FindTexture(name);
    return texture ? &texture->storage : nullptr;
}

// Gives a default-constructed colour for an unknown texture, a position outside it or a format
// without known channel offsets. The offsets are read only after VarnixChannelOffsets has
// succeeded, and a negative alpha offset means the format has no alpha byte.
VarnixColour8 RecordingDrawManager::GetTexturePixel(const std::string& name, int x, int y) const {
    VarnixColour8 colour;
    const MemoryTexture* texture = FindTexture(name);
    int red, green, blue, alpha;
    if (!texture || x < 0 || y < 0 || x >= texture->width || y >= texture->height ||
        !VarnixChannelOffsets(texture->format, red, green, blue, alpha))
        return colour;
    const uint8_t* pixel = texture->storage.data() + static_cast<size_t>(y) * texture->rowPitch +
                           static_cast<size_t>(x) * static_cast<size_t>(VarnixBytesPerPixel(texture->format));
    colour.r = pixel[red];
    colour.g = pixel[green];
    colour.b = pixel[blue];
    colour.a = alpha >= 0 ? pixel[alpha] : 255;
    return colour;
}

// Counts calls of LoadTextureFile and InspectImageFile, failed ones included.
// LoadTextureFromImageFile and ReadImagePixels do not add to it.
int RecordingDrawManager::GetLoadAttempts(const std::string& name) const {
    const auto it = loadAttempts_.find(name);
    return it == loadAttempts_.end() ? 0 : it->second;
}

bool RecordingDrawManager::IsLocked(const std::string& name) const {
    const MemoryTexture* texture = FindTexture(name);
    return texture && texture->locked;
}

// --- renderer hooks --------------------------------------------------------------------------------

const VarnixImage* RecordingDrawManager::FindImageFile(const std::string& name, const std::string& group,
                                                       std::string& error) const {
    // Checked before the cache, so an undeclared group throws even for a name already known to be
    // missing.
    if (!group.empty() && groups_.count(group) == 0)
        throw std::runtime_error("Cannot locate a resource group called '" + group + "'");
    // The cache is keyed by the name exactly as asked for. The searches below run from strict to
    // loose: exact spelling, normalised spelling, the same path in another case, then a path
    // ending in the name. Each runs only if the one before found nothing.
    if (missingFiles_.count(name) == 0) {
        auto it = imageFiles_.find(name);
        if (it == imageFiles_.end()) {
            // As the game's root listing finds it: separators as either slash, letter case ignored,
            // the path itself or else the first file (in path order) lying below a folder by that name.
            const std::string wanted = Platform::NormalisePath(name);
            it = imageFiles_.find(wanted);
            if (it == imageFiles_.end())
                it = std::find_if(imageFiles_.begin(), imageFiles_.end(),
                                  [&](const auto& file) { return SameIgnoringCase(file.first, wanted); });
            if (it == imageFiles_.end() && !wanted.empty())
                it = std::find_if(imageFiles_.begin(), imageFiles_.end(),
                                  [&](const auto& file) { return EndsWithFolderAndName(file.first, wanted); });
        }
        if (it != imageFiles_.end()) return &it->second;
        missingFiles_.insert(name);
    }
    error = "Cannot locate resource " + name + " in resource group " + group + ".";
    return nullptr;
}

// Only adds information to a load that has already failed: the callers ignore the result and still
// return false. The note is appended, so `error` must already hold the message from FindImageFile.
bool RecordingDrawManager::RecordStandInSize(const std::string& name, std::string& error) {
    const RecordingStandIns::Picture* picture = standIns_ ? standIns_->Find(name) : nullptr;
    if (!picture) return false;
    RecordTextureSize(name, static_cast<float>(picture->width), static_cast<float>(picture->height));
    error += " (a stand-in of " + std::to_string(picture->width) + " x " + std::to_string(picture->height) +
             " pixels: its size only)";
    return true;
}

bool RecordingDrawManager::HasTexture(const std::string& name) {
    return textures_.count(name) != 0;
}

bool RecordingDrawManager::LoadTextureFile(const std::string& name, const std::string& group, int& width, int& height,
                                           std::string& error) {
    // Counted before the look-up, so a missing file and an undeclared group that throws both
    // count.
    ++loadAttempts_[name];
    const VarnixImage* file = FindImageFile(name, group, error);
    if (!file) {
        RecordStandInSize(name, error);
        return false;
    }
    const VarnixImage& image = *file;
    MemoryTexture& texture =
        MakeTexture(name, group, image.GetWidth(), image.GetHeight(), image.GetFormat(), VarnixTextureUsageDefault);
    // Describes the texture's own memory, so the image is copied straight into it. The box carries
    // the padded pitch, which may differ from the image's.
    VarnixPixelBox box;
    box.data = texture.storage.data();
    box.width = texture.width;
    box.height = texture.height;
    box.rowPitchBytes = texture.rowPitch;
    box.bytesPerPixel = VarnixBytesPerPixel(texture.format);
    box.format = texture.format;
    image.CopyTo(box);
    width = texture.width;
    height = texture.height;
    return true;
}

bool RecordingDrawManager::InspectImageFile(const std::string& name, const std::string& group, int& width, int& height,
                                            VarnixPixelFormat& format, std::string& error) {
    ++loadAttempts_[name];
    const VarnixImage* file = FindImageFile(name, group, error);
    if (!file) {
        RecordStandInSize(name, error);
        return false;
    }
    width = file->GetWidth();
    height = file->GetHeight();
    format = file->GetFormat();
    return true;
}

bool RecordingDrawManager::LoadTextureFromImageFile(const std::string& name, const std::string& group, int textureWidth,
                                                    int textureHeight, std::string& error) {
    const VarnixImage* file = FindImageFile(name, group, error);
    if (!file) return false;
    const VarnixImage& image = *file;
    MemoryTexture& texture =
        MakeTexture(name, group, textureWidth, textureHeight, image.GetFormat(), VarnixTextureUsageDefault);
    // The picture is stretched over the whole texture (nearest pixel).
    const int bpp = VarnixBytesPerPixel(texture.format);
    // An image without rows or columns leaves the texture at zero.
    for (int y = 0; y < texture.height && image.GetHeight() > 0; ++y) {
        // Rounds down, so the result stays below the image height: 2 image rows over 4 texture
        // rows give 0, 0, 1, 1. The product is formed in 64 bits so that large sizes cannot
        // overflow it.
        const int sy = static_cast<int>(static_cast<int64_t>(y) * image.GetHeight() / texture.height);
        for (int x = 0; x < texture.width && image.GetWidth() > 0; ++x) {
            const int sx = static_cast<int>(static_cast<int64_t>(x) * image.GetWidth() / texture.width);
            const uint8_t* source = image.GetData() + static_cast<size_t>(sy) * image.GetRowPitchBytes() +
                                    static_cast<size_t>(sx) * static_cast<size_t>(bpp);
            uint8_t* dest = texture.storage.data() + static_cast<size_t>(y) * texture.rowPitch +
                            static_cast<size_t>(x) * static_cast<size_t>(bpp);
            std::copy(source, source + bpp, dest);
        }
    }
    return true;
}

bool RecordingDrawManager::CreateManualTexture(const std::string& name, const std::string& group, int width, int height,
                                               int usage, VarnixPixelFormat format) {
    // An undeclared group is logged and refused here rather than thrown, and an empty group gets
    // no exception as it does in FindImageFile.
    if (groups_.count(group) == 0) {
        WriteLog("VarnixQelt Info: Cannot find a group named " + group);
        return false;
    }
    // An existing name is refused, because MakeTexture would otherwise wipe that texture.
    if (width <= 0 || height <= 0 || textures_.count(name) != 0) return false;
    MakeTexture(name, group, width, height, format, usage);
    return true;
}

void RecordingDrawManager::RemoveTexture(const std::string& name) {
    textures_.erase(name);
}

// Hands out a pointer into the texture's storage and allows one lock at a time; a second fails
// until UnlockTexturePixels is called. `out` is filled only on success. discardContents is not
// used, so the old pixels are still there to read.
bool RecordingDrawManager::LockTexturePixels(const std::string& name, const VarnixRect* pixelRegion,
                                             bool discardContents, VarnixPixelBox& out) {
    const auto it = textures_.find(name);
    if (it == textures_.end()) return false;
    MemoryTexture& texture = it->second;
    const int bpp = VarnixBytesPerPixel(texture.format);
    if (bpp == 0 || texture.locked) return false;
    int x = 0, y = 0, w = texture.width, h = texture.height;
    if (pixelRegion) {
        x = static_cast<int>(pixelRegion->x);
        y = static_cast<int>(pixelRegion->y);
        w = static_cast<int>(pixelRegion->width);
        h = static_cast<int>(pixelRegion->height);
        // A region must lie wholly inside the texture; it is refused, not clipped. One that ends
        // exactly at the right or bottom edge passes.
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > texture.width || y + h > texture.height) return false;
    }
    // The box starts at the region's first pixel but keeps the full row pitch. With pitch 20 and 4
    // bytes per pixel, a region at x 2, y 1 starts at byte 20 + 8 = 28.
    out.data = texture.storage.data() + static_cast<size_t>(y) * texture.rowPitch +
               static_cast<size_t>(x) * static_cast<size_t>(bpp);
    out.width = w;
    out.height = h;
    out.rowPitchBytes = texture.rowPitch;
    out.bytesPerPixel = bpp;
    out.format = texture.format;
    texture.locked = true;
    return true;
}

void RecordingDrawManager::UnlockTexturePixels(const std::string& name) {
    const auto it = textures_.find(name);
    if (it != textures_.end()) it->second.locked = false;
}

bool RecordingDrawManager::ReadImagePixels(const std::string& name, const std::string& group, VarnixImage& out) {
    out.Clear();
    std::string error;
    const VarnixImage* file = FindImageFile(name, group, error);
    if (!file) {
        const RecordingStandIns::Picture* picture = standIns_ ? standIns_->Find(name) : nullptr;
        if (!picture || !picture->pixels) return false;
        out = *picture->pixels;
        return true;
    }
    out = *file;
    return true;
}

void RecordingDrawManager::OnBeginFrame() {
    // Only the list is emptied; the total that SubmitQuad keeps runs on across frames.
    quads_.clear();
    ++beginFrames_;
}

void RecordingDrawManager::DestroyElements() {
    ++destroyElements_;
}

void RecordingDrawManager::SubmitQuad(const Varnix2DQuad& quad) {
    quads_.push_back(quad);
    ++totalQuads_;
}

// Pairs each texture name with its group, in name order because textures_ is a sorted map, so
// tests can compare the list directly.
std::vector<std::pair<std::string, std::string>> RecordingDrawManager::ListLoadedTextures() {
    std::vector<std::pair<std::string, std::string>> list;
    for (const auto& texture : textures_)
        list.emplace_back(texture.first, texture.second.group);
    return list;
}
