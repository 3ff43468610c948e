/*
 * Draws the game's 2D quads through OGRE in few draw calls, and loads, edits and reads the
 * textures they use. In a frame, OnBeginFrame empties the quad list, SubmitQuad adds quads and
 * prepares their materials, and QueueBatches, called while OGRE collects renderables, groups them,
 * uploads the vertices and queues one renderable per batch. The built_ flag links these steps: a
 * new quad clears it and the next QueueBatches rebuilds. The texture methods share a remembered
 * last lookup, which must be forgotten when a texture is made or removed. Quads and batches point
 * into entries_, so they are dropped before it is cleared.
 */
#include "engine/ogre/OgreDrawManager.h"

#include "engine/Varnix2DQuadFill.h"
#include "engine/VarnixImage.h"
#include "engine/ogre/CachedFileSystemArchive.h"
#include "engine/ogre/Ogre2DBatchObject.h"
#include "engine/ogre/Ogre2DBatchRenderable.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <Ogre.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {

// OGRE 1.12 keeps render-queue groups in a fixed array of 106; the game's groups are bytes, so
// the ones above 105 share group 105 and keep their order through the priority.
constexpr int OgreLastGroup = Ogre::RENDER_QUEUE_MAX;
// Priority room for the batches of each group above 105. The highest byte gives (255 - 105) * 400
// + 399 = 60399, which still fits OGRE's 16-bit priority; a span above 434 would not.
constexpr int HighGroupPrioritySpan = 400;

// How many quads a new quad is compared with when looking for an earlier batch to join.
constexpr int OverlapCheckBudget = 1024;

constexpr size_t FloatsPerVertex = 3 + 2; // position, texture coordinates (+ one packed colour)
// Five floats and one 32-bit colour make 24 bytes. The vertex declaration in EnsureBufferCapacity
// and the copies in UploadVertices depend on this same size and order.
constexpr size_t VertexBytes = FloatsPerVertex * sizeof(float) + sizeof(uint32_t);

// OGRE names these formats from the highest bits to the lowest, while the Varnix names follow the
// bytes in memory. On a little-endian machine PF_A8R8G8B8 is stored as blue, green, red, alpha,
// hence BGRA8. The names look swapped but the layouts are the same.
VarnixPixelFormat ToVarnixFormat(Ogre::PixelFormat format) {
    switch (format) {
    case Ogre::PF_A8R8G8B8:
        return VarnixPixelFormat::BGRA8;
    case Ogre::PF_A8B8G8R8:
        return VarnixPixelFormat::RGBA8;
    case Ogre::PF_R8G8B8:
        return VarnixPixelFormat::BGR8;
    case Ogre::PF_B8G8R8:
        return VarnixPixelFormat::RGB8;
    case Ogre::PF_DXT5:
        return VarnixPixelFormat::DXT5;
    default:
        return VarnixPixelFormat::Other;
    }
}

// The inverse of ToVarnixFormat for the five layouts both sides know; every other value becomes
// PF_UNKNOWN.
Ogre::PixelFormat ToOgreFormat(VarnixPixelFormat format) {
    switch (format) {
    case VarnixPixelFormat::BGRA8:
        return Ogre::PF_A8R8G8B8;
    case VarnixPixelFormat::RGBA8:
        return Ogre::PF_A8B8G8R8;
    case VarnixPixelFormat::BGR8:
        return Ogre::PF_R8G8B8;
    case VarnixPixelFormat::RGB8:
        return Ogre::PF_B8G8R8;
    case VarnixPixelFormat::DXT5:
        return Ogre::PF_DXT5;
    default:
        return Ogre::PF_UNKNOWN;
    }
}

bool Overlaps(float aMinX, float aMinY, float aMaxX, float aMaxY, float bMinX, float bMinY, float bMaxX, float bMaxY) {
    // Quads that only touch share no pixel (the rasteriser's fill rule), so touching is not overlap.
    return aMinX < bMaxX && bMinX < aMaxX && aMinY < bMaxY && bMinY < aMaxY;
}

// True when OGRE's index of the group holds the name as written. An undeclared group throws.
bool FileExists(const std::string& name, const std::string& group) {
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    // RGN_AUTODETECT is a marker and not a declared group, so it needs the search over all groups.
    if (group == Ogre::RGN_AUTODETECT) return groups.resourceExistsInAnyGroup(name);
    return groups.resourceExists(group, name);
}

// OGRE indexes the files of its folders under their names as they are on disk and looks names
// up letter for letter, while the game names its files with either slash and in any letter case.
// This finds the indexed name of the file the game means: each folder of the group (of every
// group for RGN_AUTODETECT) is asked, through the platform's resolver, for the file whose path
// below it matches ignoring case; the first one OGRE holds wins. Empty when there is none.
// The game names some files by their path from the working folder ("../../Slots/Shared/Fonts/
// X.png": the game root lies two levels up). Such a name is the file at that path; a folder of the
// group that holds it has indexed it under its path below that folder. Empty for other names and
// for files outside the folder.
std::string NameBelowFolder(const std::string& wanted, const std::string& folder) {
    // Only names that climb out of the working folder are handled here; the others are already
    // looked up below the folder by FindIndexedName.
    if (wanted.compare(0, 3, "../") != 0) return std::string();
    namespace fs = std::filesystem;
    std::error_code error;
    // Both paths are made absolute and normalised before they are compared, because the comparison
    // is purely textual. With the file at /g/Slots/a/X.png, the folder /g/Slots gives a/X.png,
    // while the folder /g/Fonts gives ../Slots/a/X.png, which is rejected below.
    const fs::path file = fs::absolute(Platform::ResolvePath(wanted), error).lexically_normal();
    if (error) return std::string();
    fs::path base = fs::absolute(folder, error).lexically_normal();
    if (error) return std::string();
    if (!base.has_filename()) base = base.parent_path(); // a trailing slash would count as a part
    const std::string below = file.lexically_relative(base).generic_string();
    // An empty result means the two paths have no common root, "." means the name is the folder
    // itself, and a leading ".." means the file lies outside it.
    if (below.empty() || below == "." || below.compare(0, 2, "..") == 0) return std::string();
    return below;
}

std::string FindIndexedName(const std::string& name, const std::string& group) {
    const std::string wanted = Platform::NormalisePath(name);
    if (wanted.empty()) return std::string();
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    const Ogre::StringVector searched =
        group == Ogre::RGN_AUTODETECT ? groups.getResourceGroups() : Ogre::StringVector{group};
    for (const std::string& searchedGroup : searched) {
        for (const Ogre::ResourceGroupManager::ResourceLocation& location :
             groups.getResourceLocationList(searchedGroup)) {
            // Zip archives and other kinds keep OGRE's own rules.
            const auto* listed = dynamic_cast<const CachedFileSystemArchive*>(location.archive);
            // With neither a cached listing nor OGRE's plain folder type there is no disk folder
            // to resolve the name against.
            if (!listed && location.archive->getType() != "FileSystem") continue;
            std::string folder = Platform::NormalisePath(location.archive->getName());
            if (!folder.empty() && folder.back() != '/') folder += '/';
            if (listed) {
                // The root's listing answers without going to the disk: a path from the root or a
                // name below any of its folders; a path from the working folder ("../../...") is
                // matched as a path from the root.
                std::string candidate = listed->Listing().ResolveIgnoringCase(wanted);
                if (candidate.empty()) {
                    const std::string byPath = NameBelowFolder(wanted, folder);
                    if (!byPath.empty()) candidate = listed->Listing().FileIgnoringCase(byPath);
                }
                // OGRE opens a file only by a name in its own index, so a match in the listing
                // counts only if the group holds it too.
                if (!candidate.empty() && groups.resourceExists(searchedGroup, candidate)) return candidate;
                continue;
            }
            const std::string path = Platform::ResolvePath(folder + wanted);
            // The resolver returns a whole path, and OGRE wants the part below the folder. For the
            // folder "media/" and the result "media/ui/logo.png" the candidate is "ui/logo.png". A
            // result that does not start with the folder's exact spelling cannot be cut this way
            // and is passed over.
            if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0) {
                const std::string candidate = path.substr(folder.size());
                if (groups.resourceExists(searchedGroup, candidate)) return candidate;
            }
            const std::string byPath = NameBelowFolder(wanted, folder);
            if (!byPath.empty() && groups.resourceExists(searchedGroup, byPath)) return byPath;
        }
    }
    return std::string();
}

} // namespace

OgreDrawManager::OgreDrawManager(Ogre::SceneManager* sceneManager, Ogre::SceneNode* rootNode)
    : Varnix2DDrawManager(sceneManager, rootNode) {
    object_ = std::make_unique<Ogre2DBatchObject>("Varnix2DDrawElementManualObject", this);
    quads_.reserve(1024);
    quadNext_.reserve(1024);
    batches_.reserve(256);
    AttachToRoot();
}

OgreDrawManager::~OgreDrawManager() {
    // DestroyElements detaches the object and makes the renderables let go of materials and
    // buffers. The renderables hold a plain pointer to vertexData_, so they are destroyed before
    // it.
    DestroyElements();
    renderables_.clear();
    object_.reset();
    vertexData_.reset();
    vertexBuffer_.reset();
    indexBuffer_.reset();
}

// Can be called at any time: it does nothing without a root node or when the object already hangs
// there. An object under another node is detached first, because OGRE throws when an attached
// object is attached again.
void OgreDrawManager::AttachToRoot() {
    if (!object_ || !rootNode_) return;
    if (object_->isAttached()) {
        if (object_->getParentSceneNode() == rootNode_) return;
        object_->detachFromParent();
    }
    rootNode_->attachObject(object_.get());
}

void OgreDrawManager::OnRootNodeChanged(Ogre::SceneNode* node) {
    // The scene manager follows the new node, since QueueBatches asks it for the current viewport.
    // A null node leaves the previous manager in place. AttachToRoot reads rootNode_ and not the
    // argument, so that member must be up to date by now.
    if (node) sceneManager_ = node->getCreator();
    AttachToRoot();
}

// --- textures ------------------------------------------------------------------------------------

bool OgreDrawManager::HasTexture(const std::string& name) {
    // The result is remembered together with its name, a miss as well as a hit, so that EntryFor
    // can skip the search when the same texture is drawn next.
    lastLookup_ = Ogre::TextureManager::getSingleton().getByName(name, Ogre::RGN_AUTODETECT);
    lastLookupName_.assign(name);
    return lastLookup_.get() != nullptr;
}

// The exact name is tried on each call, and only when that fails is the slower search used. Its
// answer is cached, including the empty one for a file that was not found, until DestroyElements
// clears the cache.
std::string OgreDrawManager::IndexedName(const std::string& name, const std::string& group) {
    if (FileExists(name, group)) return name;
    // The line break keeps group and name apart: without it, group "ab" with name "c" and group
    // "a" with name "bc" would share a key.
    const std::string key = group + '\n' + name;
    auto it = indexedNames_.find(key);
    if (it == indexedNames_.end()) it = indexedNames_.emplace(key, FindIndexedName(name, group)).first;
    return it->second;
}

bool OgreDrawManager::LoadTextureFile(const std::string& name, const std::string& group, int& width, int& height,
                                      std::string& error) {
    const std::string file = IndexedName(name, group);
    if (file.empty()) {
        error = "Cannot locate resource " + name + " in resource group " + group + ".";
        return false;
    }
    try {
        Ogre::TexturePtr texture;
        // Screen images are drawn at their own size (a smaller window shrinks them by little), so
        // they get no mipmaps: on a software renderer making them was most of the time a screen
        // took to load (about 0.4 s of the game's start).
        constexpr int ScreenImageMipmaps = 0;
        if (file == name) {
            texture = Ogre::TextureManager::getSingleton().load(name, group, Ogre::TEX_TYPE_2D, ScreenImageMipmaps,
                                                                1.0f, Ogre::PF_UNKNOWN);
        } else {
            // The file is spelt otherwise on disk; the texture keeps the name the game draws it by.
            Ogre::Image image;
            image.load(file, group);
            texture = Ogre::TextureManager::getSingleton().loadImage(name, group, image, Ogre::TEX_TYPE_2D,
                                                                     ScreenImageMipmaps, 1.0f, false, Ogre::PF_UNKNOWN);
        }
        width = static_cast<int>(texture->getWidth());
        height = static_cast<int>(texture->getHeight());
        // HasTexture may have remembered that this name was missing. Without forgetting that,
        // EntryFor would go on returning null and quads with the new texture would be dropped.
        lastLookupName_.clear();
        return true;
    } catch (const Ogre::Exception& e) {
        error = e.getDescription();
        // A failed load leaves an empty resource behind; take it away so the next try starts clean.
        Ogre::TextureManager::getSingleton().remove(name, group);
        return false;
    }
}

// Decodes the file and keeps the image, so that a following LoadTextureFromImageFile for the same
// name can use it without reading the file again.
bool OgreDrawManager::InspectImageFile(const std::string& name, const std::string& group, int& width, int& height,
                                       VarnixPixelFormat& format, std::string& error) {
    // Cleared before anything can fail: a failed load must not leave an earlier name matched with
    // an image that is no longer its own.
    inspectedName_.clear();
    const std::string file = IndexedName(name, group);
    if (file.empty()) {
        error = "Cannot locate resource " + name + " in resource group " + group + ".";
        return false;
    }
    try {
        inspectedImage_.load(file, group);
    } catch (const Ogre::Exception& e) {
        error = e.getDescription();
        return false;
    }
    inspectedName_ = name;
    width = static_cast<int>(inspectedImage_.getWidth());
    height = static_cast<int>(inspectedImage_.getHeight());
    format = ToVarnixFormat(inspectedImage_.getFormat());
    return true;
}

bool OgreDrawManager::LoadTextureFromImageFile(const std::string& name, const std::string& group, int textureWidth,
                                               int textureHeight, std::string& error) {
    try {
        // The image left by InspectImageFile is used when the name matches; otherwise the file is
        // read here. If no indexed name is found, the name as given is tried, so that OGRE raises
        // the error that is reported below.
        if (inspectedName_ != name) {
            const std::string file = IndexedName(name, group);
            inspectedImage_.load(file.empty() ? name : file, group);
        }
        // The image is freed further down, so its name has to be forgotten on the successful path
        // and on the failing one alike.
        inspectedName_.clear();
        Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
            name, group, Ogre::TEX_TYPE_2D, static_cast<Ogre::uint>(textureWidth),
            static_cast<Ogre::uint>(textureHeight), 1, 0, inspectedImage_.getFormat(), Ogre::TU_DEFAULT);
        // The whole image into the whole texture: a picture of another size is stretched.
        texture->getBuffer()->blitFromMemory(inspectedImage_.getPixelBox());
        inspectedImage_.freeMemory();
        lastLookupName_.clear();
        return true;
    } catch (const Ogre::Exception& e) {
        error = e.getDescription();
        inspectedImage_.freeMemory();
        // The texture may have been created before the copy into it failed. Taking it away keeps a
        // texture without its picture from being found by HasTexture.
        if (Ogre::TextureManager::getSingleton().getByName(name, group))
            Ogre::TextureManager::getSingleton().remove(name, group);
        return false;
    }
}

bool OgreDrawManager::CreateManualTexture(const std::string& name, const std::string& group, int width, int height,
                                          int usage, VarnixPixelFormat format) {
    try {
        // The zero is the number of mipmaps. Negative sizes become 0 before the cast, as they
        // would otherwise turn into huge unsigned numbers.
        Ogre::TextureManager::getSingleton().createManual(
            name, group, Ogre::TEX_TYPE_2D, static_cast<Ogre::uint>(std::max(width, 0)),
            static_cast<Ogre::uint>(std::max(height, 0)), 0, ToOgreFormat(format), usage);
        lastLookupName_.clear();
        return true;
    } catch (const Ogre::Exception& e) {
        WriteLog("VarnixQelt Info: " + e.getDescription());
        return false;
    }
}

void OgreDrawManager::RemoveTexture(const std::string& name) {
    const auto it = entries_.find(name);
    if (it != entries_.end()) {
        // The materials refer to the texture, so they leave the material manager before the
        // texture leaves its own.
        for (Ogre::MaterialPtr& material : it->second.materials)
            if (material) Ogre::MaterialManager::getSingleton().remove(material);
        entries_.erase(it);
    }
    // This also frees the staging memory of a lock still open on the texture: the pointer given
    // out by LockTexturePixels ends here, and its pixels are not written.
    locks_.erase(name);
    Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().getByName(name, Ogre::RGN_AUTODETECT);
    if (texture) Ogre::TextureManager::getSingleton().remove(texture);
    lastLookupName_.clear();
    lastLookup_.reset();
}

// Gives the caller a copy of the pixels in system memory and not the hardware buffer itself. The
// pointer in out leads into the staging vector of this name, and UnlockTexturePixels writes the
// whole region back. One texture can have only one open lock; a second attempt returns false.
bool OgreDrawManager::LockTexturePixels(const std::string& name, const VarnixRect* pixelRegion, bool discardContents,
                                        VarnixPixelBox& out) {
    Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().getByName(name, Ogre::RGN_AUTODETECT);
    if (!texture) return false;
    LockState& state = locks_[name];
    if (state.locked) return false;
    try {
        Ogre::HardwarePixelBufferSharedPtr buffer = texture->getBuffer(0, 0);
        const VarnixPixelFormat format = ToVarnixFormat(buffer->getFormat());
        const int bpp = VarnixBytesPerPixel(format);
        // Formats for which no bytes per pixel are given cannot be staged row by row, so they are
        // refused. The lock entry made above stays behind unlocked and does not block a later
        // attempt.
        if (bpp == 0) return false;
        Ogre::Box box(0, 0, buffer->getWidth(), buffer->getHeight());
        if (pixelRegion) {
            const auto x = static_cast<uint32_t>(pixelRegion->x);
            const auto y = static_cast<uint32_t>(pixelRegion->y);
            const auto w = static_cast<uint32_t>(pixelRegion->width);
            const auto h = static_cast<uint32_t>(pixelRegion->height);
            if (x + w > buffer->getWidth() || y + h > buffer->getHeight()) return false;
            box = Ogre::Box(x, y, x + w, y + h);
        }
        const size_t width = box.getWidth();
        const size_t height = box.getHeight();
        // The rows are packed without padding: a region of 64 by 32 pixels at 4 bytes takes 8192
        // bytes and has a row pitch of 256.
        state.staging.resize(width * height * static_cast<size_t>(bpp));
        Ogre::PixelBox pixels(box.getWidth(), box.getHeight(), 1, buffer->getFormat(), state.staging.data());
        // With discardContents the staging memory holds zeros or bytes of an earlier lock. The
        // caller must then fill every pixel of the region, because unlocking writes all of it.
        if (!discardContents) buffer->blitToMemory(box, pixels);
        state.buffer = buffer;
        state.box = box;
        state.format = buffer->getFormat();
        // Set only after the calls that can throw, so that a failed read does not leave the
        // texture locked.
        state.locked = true;
        out.data = state.staging.data();
        out.width = static_cast<int>(width);
        out.height = static_cast<int>(height);
        out.rowPitchBytes = width * static_cast<size_t>(bpp);
        out.bytesPerPixel = bpp;
        out.format = format;
        return true;
    } catch (const Ogre::Exception& e) {
        WriteLog("VarnixQelt Info: Cannot lock texture '" + name + "': " + e.getDescription());
        return false;
    }
}

void OgreDrawManager::UnlockTexturePixels(const std::string& name) {
    const auto it = locks_.find(name);
    if (it == locks_.end() || !it->second.locked) return;
    LockState& state = it->second;
    // Cleared before the write, so that a write that throws still ends the lock. The staging
    // vector is kept, and the next lock of this texture can reuse its memory.
    state.locked = false;
    try {
        Ogre::PixelBox pixels(state.box.getWidth(), state.box.getHeight(), 1, state.format, state.staging.data());
        state.buffer->blitFromMemory(pixels, state.box);
    } catch (const Ogre::Exception& e) {
        WriteLog("VarnixQelt Info: Cannot write texture '" + name + "': " + e.getDescription());
    }
    state.buffer.reset();
}

bool OgreDrawManager::ReadImagePixels(const std::string& name, const std::string& group, VarnixImage& out) {
    out.Clear();
    const std::string where = group.empty() ? Ogre::RGN_AUTODETECT : group;
    const std::string file = IndexedName(name, where);
    if (file.empty()) return false;
    Ogre::Image image;
    try {
        image.load(file, where);
    } catch (const Ogre::Exception& e) {
        WriteLog("VarnixQelt Info: Cannot read image '" + name + "': " + e.getDescription());
        return false;
    }
    const int width = static_cast<int>(image.getWidth());
    const int height = static_cast<int>(image.getHeight());
    const VarnixPixelFormat format = ToVarnixFormat(image.getFormat());
    const Ogre::PixelBox source = image.getPixelBox();
    // Layouts with a Varnix equivalent keep their format. Source and target have the same format
    // here, so the conversion call amounts to a copy.
    if (VarnixBytesPerPixel(format) != 0) {
        out.Reset(width, height, format);
        Ogre::PixelBox target(static_cast<Ogre::uint32>(width), static_cast<Ogre::uint32>(height), 1, image.getFormat(),
                              out.GetData());
        Ogre::PixelUtil::bulkPixelConversion(source, target);
        return true;
    }
    // Compressed blocks cannot be converted pixel by pixel, so the image's data is handed over as
    // it is. A compressed format other than DXT5 arrives marked as Other.
    if (Ogre::PixelUtil::isCompressed(image.getFormat())) {
        const Ogre::uchar* bytes = image.getData();
        out.Assign(width, height, format, std::vector<uint8_t>(bytes, bytes + image.getSize()), 0);
        return true;
    }
    // Grey, 16-bit and other layouts are handed over as red, green, blue, alpha bytes.
    out.Reset(width, height, VarnixPixelFormat::RGBA8);
    Ogre::PixelBox target(static_cast<Ogre::uint32>(width), static_cast<Ogre::uint32>(height), 1, Ogre::PF_A8B8G8R8,
                          out.GetData());
    Ogre::PixelUtil::bulkPixelConversion(source, target);
    return true;
}

size_t OgreDrawManager::GetTextureMemoryUsage() {
    return Ogre::TextureManager::getSingleton().getMemoryUsage();
}

std::vector<std::pair<std::string, std::string>> OgreDrawManager::ListLoadedTextures() {
    std::vector<std::pair<std::string, std::string>> list;
    for (const auto& item : Ogre::TextureManager::getSingleton().getResourceIterator()) {
        const Ogre::ResourcePtr& resource = item.second;
        // The manager also lists textures that are known but not loaded; these are left out.
        if (resource->isLoaded()) list.emplace_back(resource->getName(), resource->getGroup());
    }
    return list;
}

void OgreDrawManager::WriteLog(const std::string& line) {
    // OGRE's log manager does not exist before OGRE starts or after it shuts down; lines from
    // those times go to the platform's log.
    if (Ogre::LogManager* log = Ogre::LogManager::getSingletonPtr())
        log->logMessage(line, Ogre::LML_NORMAL);
    else
        Platform::LogLine(line);
}

// --- materials -------------------------------------------------------------------------------------

OgreDrawManager::TextureEntry* OgreDrawManager::EntryFor(const std::string& name) {
    if (lastLookupName_ != name) HasTexture(name);
    if (!lastLookup_) return nullptr;
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        it = entries_.emplace(name, TextureEntry()).first;
    } else if (it->second.texture != lastLookup_) {
        // Someone removed the texture and made a new one under the same name.
        for (Ogre::MaterialPtr& material : it->second.materials)
            if (material) {
                // The old materials still refer to the removed texture, so they are dropped and
                // MaterialFor builds new ones on demand. The entry itself stays where it is.
                Ogre::MaterialManager::getSingleton().remove(material);
                material.reset();
            }
    }
    if (it->second.texture != lastLookup_) it->second.texture = lastLookup_;
    return &it->second;
}

// Each texture has one material slot per combination of fill flags, filled on first use. Later
// calls return the same material, which lets BuildBatches treat equal entry and fill as equal
// material.
const Ogre::MaterialPtr& OgreDrawManager::MaterialFor(TextureEntry& entry, Fill fill) {
    const bool blending = (fill & FillReplace) == 0;
    Ogre::MaterialPtr& material = entry.materials[fill];
    if (material) return material;
    // The counter gives each material a name of its own, as OGRE refuses a second material of the
    // same name in a group.
    material = Ogre::MaterialManager::getSingleton().create("Varnix2DDrawElement" + std::to_string(materialCounter_++),
                                                            "General");
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setLightingEnabled(false);
    // With no depth test or depth write, what lies on top is decided by drawing order alone, that
    // is by the group and priority set in QueueBatches.
    pass->setDepthCheckEnabled(false);
    pass->setDepthWriteEnabled(false);
    pass->setSceneBlending(blending ? Ogre::SBT_TRANSPARENT_ALPHA : Ogre::SBT_REPLACE);
    Ogre::TextureUnitState* unit = pass->createTextureUnitState();
    unit->setTexture(entry.texture);
    unit->setTextureAddressingMode(Ogre::TextureUnitState::TAM_CLAMP);
    if (fill & FillNearest) unit->setTextureFiltering(Ogre::TFO_NONE);
    // The texture's colour and alpha are multiplied by the vertex colour: white with the draw's alpha.
    unit->setColourOperation(Ogre::LBO_MODULATE);
    unit->setAlphaOperation(Ogre::LBX_MODULATE, Ogre::LBS_TEXTURE, Ogre::LBS_DIFFUSE);
    // Replaces the two operations above, so the vertex colour plays no part. For white at full
    // alpha this gives the same picture, since multiplying by 1 changes nothing.
    if (fill & FillTextureOnly) {
        unit->setColourOperation(Ogre::LBO_REPLACE);
        unit->setAlphaOperation(Ogre::LBX_SOURCE1, Ogre::LBS_TEXTURE, Ogre::LBS_DIFFUSE);
    }
    material->load();
    return material;
}

void OgreDrawManager::ReleaseEntries() {
    // The renderables hold references to the materials, so they let go first. Queued quads and
    // batches keep plain pointers into entries_, so both lists must be emptied before this runs,
    // as DestroyElements does.
    for (auto& r : renderables_)
        r->Reset();
    for (auto& item : entries_)
        for (Ogre::MaterialPtr& material : item.second.materials)
            if (material) Ogre::MaterialManager::getSingleton().remove(material);
    entries_.clear();
    lastLookupName_.clear();
    lastLookup_.reset();
}

// --- frames and quads ------------------------------------------------------------------------------

void OgreDrawManager::OnBeginFrame() {
    DrawEverywhere();
    // Only the quads go: texture entries, materials, buffers and renderables stay for the next
    // frame. Nearest filtering is allowed again, as the quads to come are judged by the viewport
    // size last seen.
    quads_.clear();
    built_ = false;
    nearestAllowed_ = true;
    AttachToRoot();
}

// Limits drawing to the batches that reach the given parts, but only in viewports of this target;
// other targets still get every batch. The parts are copied, and a null target lifts the limit.
void OgreDrawManager::DrawOnlyInto(const Ogre::RenderTarget* target, const std::vector<RedrawArea::Pixels>& parts) {
    onlyTarget_ = target;
    onlyParts_ = parts;
}

void OgreDrawManager::DestroyElements() {
    // The object stays detached until AttachToRoot runs again, which the next OnBeginFrame does.
    if (object_ && object_->isAttached()) object_->detachFromParent();
    quads_.clear();
    batches_.clear();
    activeBatches_ = 0;
    built_ = false;
    ReleaseEntries();
    locks_.clear();
    // A screen switch looks again for files that were not there.
    indexedNames_.clear();
}

void OgreDrawManager::SubmitQuad(const Varnix2DQuad& quad) {
    TextureEntry* entry = EntryFor(quad.textureName);
    if (!entry) return;
    QueuedQuad q;
    std::memcpy(q.positions, quad.positions, sizeof q.positions);
    std::memcpy(q.uvs, quad.uvs, sizeof q.uvs);
    // The smallest upright rectangle around the four corners. For a rotated quad it is larger than
    // the quad, so the overlap test may split batches needlessly but does not miss an overlap.
    q.minX = q.maxX = quad.positions[0][0];
    q.minY = q.maxY = quad.positions[0][1];
    for (int i = 1; i < 4; ++i) {
        q.minX = std::min(q.minX, quad.positions[i][0]);
        q.maxX = std::max(q.maxX, quad.positions[i][0]);
        q.minY = std::min(q.minY, quad.positions[i][1]);
        q.maxY = std::max(q.maxY, quad.positions[i][1]);
    }
    q.entry = entry;
    // Alpha is clamped to 0..1 and rounded to a byte: 0.5 gives 127.5, which rounds to 128, and
    // the packed colour is then 0x80FFFFFF.
    const auto alpha = static_cast<uint32_t>(std::lround(std::min(std::max(quad.alpha, 0.0f), 1.0f) * 255.0f));
    q.colour = 0x00FFFFFFu | (alpha << 24); // bytes R G B A in memory
    q.batch = -1;
    q.group = quad.renderQueueGroup;
    // A compressed format may carry alpha its description does not tell (one-bit alpha).
    const Ogre::PixelFormat format = entry->texture->getFormat();
    const bool textureHasAlpha = Ogre::PixelUtil::hasAlpha(format) || Ogre::PixelUtil::isCompressed(format);
    q.blending = !Varnix2DQuadFill::Replaces(quad.blending, textureHasAlpha, static_cast<int>(alpha));
    // The viewport size used here is the one from the latest QueueBatches. If the next one
    // differs, QueueBatches turns nearest filtering off for that frame.
    q.nearest = Varnix2DQuadFill::MapsTexelsToPixels(quad, static_cast<int>(entry->texture->getWidth()),
                                                     static_cast<int>(entry->texture->getHeight()), viewportWidth_,
                                                     viewportHeight_);
    // Made now, not while the scene is being rendered (the filtered one too, for a frame that
    // must fall back to it).
    q.fullAlpha = alpha == 255;
    MaterialFor(*entry, MakeFill(q.blending, false, q.fullAlpha));
    if (q.nearest) MaterialFor(*entry, MakeFill(q.blending, true, q.fullAlpha));
    quads_.push_back(q);
    built_ = false;
}

// Sorts the quads into batches that share texture and fill, keeping the visible order. Take quads
// A, B and C, where A and C share a material: if C does not overlap B, it joins A and there are
// two batches; if it does, it must stay above B and starts a third.
void OgreDrawManager::BuildBatches() {
    // Only the groups used last time have anything to clear. All of them must be emptied, because
    // an empty list is taken below as the sign that a group is not yet in usedGroups_.
    for (uint8_t group : usedGroups_)
        groupBatches_[group].clear();
    usedGroups_.clear();
    batches_.clear();
    // Links the quads of each batch in draw order: each slot holds the index of the next quad in
    // the batch, and -1 ends the chain.
    quadNext_.assign(quads_.size(), -1);

    for (int qi = 0; qi < static_cast<int>(quads_.size()); ++qi) {
        QueuedQuad& q = quads_[static_cast<size_t>(qi)];
        const Fill fill = MakeFill(q.blending, q.nearest && nearestAllowed_, q.fullAlpha);
        std::vector<int>& list = groupBatches_[q.group];
        if (list.empty()) usedGroups_.push_back(q.group);
        // Walk back through the group's batches: join the latest one of the same material unless
        // a quad of a batch in between overlaps this one (it was drawn earlier and lies below).
        int target = -1;
        // The budget is counted for each new quad across all batches it walks past. Running out
        // merely starts a new batch, which costs a draw call but keeps the order right.
        int budget = OverlapCheckBudget;
        for (int bi = static_cast<int>(list.size()) - 1; bi >= 0 && budget > 0; --bi) {
            Batch& b = batches_[static_cast<size_t>(list[static_cast<size_t>(bi)])];
            // Checked before the overlap test: a quad may overlap others in the batch it joins,
            // since it is added at the end and so is still drawn after them.
            if (b.entry == q.entry && b.fill == fill) {
                target = list[static_cast<size_t>(bi)];
                break;
            }
            bool blocked = false;
            for (int other = b.firstQuad; other != -1 && budget > 0; other = quadNext_[static_cast<size_t>(other)]) {
                --budget;
                const QueuedQuad& o = quads_[static_cast<size_t>(other)];
                if (Overlaps(q.minX, q.minY, q.maxX, q.maxY, o.minX, o.minY, o.maxX, o.maxY)) {
                    blocked = true;
                    break;
                }
            }
            if (blocked || budget <= 0) break;
        }
        if (target < 0) {
            target = static_cast<int>(batches_.size());
            Batch b;
            b.entry = q.entry;
            b.fill = fill;
            b.group = q.group;
            batches_.push_back(b);
            list.push_back(target);
        }
        // Fetched only now, because adding a batch above can move the whole vector and leave
        // earlier references invalid.
        Batch& b = batches_[static_cast<size_t>(target)];
        if (b.lastQuad >= 0)
            quadNext_[static_cast<size_t>(b.lastQuad)] = qi;
        else
            b.firstQuad = qi;
        b.lastQuad = qi;
        ++b.count;
        b.bounds.Add(q.minX, q.minY, q.maxX, q.maxY);
        q.batch = target;
    }

    // Offsets are counted in quads, not vertices: batches of 3, 2 and 4 quads start at 0, 3 and 5.
    int offset = 0;
    for (Batch& b : batches_) {
        b.vertexOffset = offset;
        offset += b.count;
    }
}

void OgreDrawManager::EnsureBufferCapacity(size_t quads) {
    // The buffers grow but never shrink. The check for a missing buffer makes the first call
    // create one even for zero quads, so UploadVertices can rely on vertexData_.
    if (quads <= bufferQuads_ && vertexBuffer_) return;
    // Capacity starts at 256 and doubles, so 1000 quads lead to 1024 and buffers are not remade
    // for every few quads more.
    size_t capacity = std::max<size_t>(bufferQuads_, 256);
    while (capacity < quads)
        capacity *= 2;
    Ogre::HardwareBufferManager& manager = Ogre::HardwareBufferManager::getSingleton();
    if (!vertexData_) {
        vertexData_ = std::make_unique<Ogre::VertexData>();
        Ogre::VertexDeclaration* decl = vertexData_->vertexDeclaration;
        size_t offset = 0;
        decl->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
        offset += Ogre::VertexElement::getTypeSize(Ogre::VET_FLOAT3);
        decl->addElement(0, offset, Ogre::VET_UBYTE4_NORM, Ogre::VES_DIFFUSE);
        offset += Ogre::VertexElement::getTypeSize(Ogre::VET_UBYTE4_NORM);
        decl->addElement(0, offset, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0);
    }
    vertexBuffer_ =
        manager.createVertexBuffer(VertexBytes, capacity * 4, Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY_DISCARDABLE);
    // The vertex data outlives the buffer, so after each growth it has to be bound to the new one.
    vertexData_->vertexBufferBinding->setBinding(0, vertexBuffer_);
    vertexData_->vertexStart = 0;

    // Two triangles per quad: 0-1-2 and 0-2-3 (bottom-left, bottom-right, top-right, top-left).
    const bool wide = capacity * 4 > 65535;
    indexBuffer_ =
        manager.createIndexBuffer(wide ? Ogre::HardwareIndexBuffer::IT_32BIT : Ogre::HardwareIndexBuffer::IT_16BIT,
                                  capacity * 6, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    std::vector<uint32_t> indices(capacity * 6);
    for (size_t i = 0; i < capacity; ++i) {
        const auto base = static_cast<uint32_t>(i * 4);
        // Quad 2 starts at vertex 8 and gets 8, 9, 10 and 8, 10, 11. The pattern does not depend
        // on the quads' contents, so the index buffer is written only when the capacity changes.
        const uint32_t pattern[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
        std::copy(pattern, pattern + 6, indices.begin() + static_cast<std::ptrdiff_t>(i * 6));
    }
    if (wide) {
        indexBuffer_->writeData(0, indices.size() * sizeof(uint32_t), indices.data(), true);
    } else {
        std::vector<uint16_t> narrow(indices.begin(), indices.end());
        indexBuffer_->writeData(0, narrow.size() * sizeof(uint16_t), narrow.data(), true);
    }
    bufferQuads_ = capacity;
}

void OgreDrawManager::UploadVertices() {
    EnsureBufferCapacity(quads_.size());
    vertexData_->vertexCount = quads_.size() * 4;
    if (quads_.empty()) return;
    auto* base = static_cast<uint8_t*>(
        vertexBuffer_->lock(0, quads_.size() * 4 * VertexBytes, Ogre::HardwareBuffer::HBL_DISCARD));
    // Quads go in batch order; within a batch, in draw order (follow each batch's list).
    for (const Batch& b : batches_) {
        // A batch that starts at quad 3 is written from byte 3 * 4 * 24 = 288, the place its index
        // range refers to.
        uint8_t* out = base + static_cast<size_t>(b.vertexOffset) * 4 * VertexBytes;
        for (int qi = b.firstQuad; qi != -1; qi = quadNext_[static_cast<size_t>(qi)]) {
            const QueuedQuad& q = quads_[static_cast<size_t>(qi)];
            for (int corner = 0; corner < 4; ++corner) {
                std::memcpy(out, q.positions[corner], 3 * sizeof(float));
                std::memcpy(out + 3 * sizeof(float), &q.colour, sizeof(uint32_t));
                std::memcpy(out + 3 * sizeof(float) + sizeof(uint32_t), q.uvs[corner], 2 * sizeof(float));
                out += VertexBytes;
            }
        }
    }
    vertexBuffer_->unlock();
}

// Runs during rendering, possibly for several viewports in one frame. Batches and vertices are
// built by the first call and reused by later ones until a quad is added or filtering changes.
void OgreDrawManager::QueueBatches(Ogre::RenderQueue* queue) {
    const Ogre::Viewport* viewport = sceneManager_ ? sceneManager_->getCurrentViewport() : nullptr;
    if (!viewport) viewport = Ogre::Root::getSingleton().getRenderSystem()->_getViewport();
    if (viewport) {
        const int width = viewport->getActualWidth();
        const int height = viewport->getActualHeight();
        if (width != viewportWidth_ || height != viewportHeight_) {
            // The quads were judged for another size: filtered this frame, judged anew from the next.
            if (nearestAllowed_) built_ = false;
            nearestAllowed_ = false;
            viewportWidth_ = width;
            viewportHeight_ = height;
        }
    }
    if (!built_) {
        BuildBatches();
        UploadVertices();
        // The pool only grows. The queue keeps plain pointers to the renderables, and holding each
        // through a unique_ptr keeps its address fixed when the vector grows.
        while (renderables_.size() < batches_.size())
            renderables_.push_back(std::make_unique<Ogre2DBatchRenderable>());
        for (size_t i = 0; i < batches_.size(); ++i) {
            const Batch& b = batches_[i];
            // SubmitQuad has already made both the nearest and the filtered material where needed,
            // so this normally just looks one up.
            renderables_[i]->Set(vertexData_.get(), indexBuffer_, static_cast<size_t>(b.vertexOffset),
                                 static_cast<size_t>(b.count), MaterialFor(*b.entry, b.fill));
        }
        activeBatches_ = batches_.size();
        built_ = true;
    }
    // A viewport of the target drawn in part: the batches that reach none of its parts are left out.
    const bool inPart = onlyTarget_ && viewport && viewport->getTarget() == onlyTarget_;
    RedrawArea::Viewport pixels;
    if (inPart)
        pixels = RedrawArea::Viewport{viewport->getActualLeft(), viewport->getActualTop(), viewport->getActualWidth(),
                                      viewport->getActualHeight()};
    for (uint8_t group : usedGroups_) {
        const std::vector<int>& list = groupBatches_[group];
        for (size_t position = 0; position < list.size(); ++position) {
            if (inPart &&
                !RedrawArea::Reaches(batches_[static_cast<size_t>(list[position])].bounds, onlyParts_, pixels)) {
                ++batchesLeftOut_;
                continue;
            }
            // The position in the group's list becomes the priority, which makes OGRE draw the
            // batches in the order BuildBatches chose. Above group 105 the group is folded into
            // it: position 3 of group 107 goes to group 105 with priority 2 * 400 + 3 = 803.
            uint8_t ogreGroup = group;
            size_t priority = position;
            if (group > OgreLastGroup) {
                ogreGroup = static_cast<uint8_t>(OgreLastGroup);
                priority = static_cast<size_t>(group - OgreLastGroup) * HighGroupPrioritySpan +
                           std::min<size_t>(position, HighGroupPrioritySpan - 1);
            }
            queue->addRenderable(renderables_[static_cast<size_t>(list[position])].get(), ogreGroup,
                                 static_cast<Ogre::ushort>(std::min<size_t>(priority, 65535)));
        }
    }
}
