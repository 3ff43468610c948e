#pragma once
// A 2D draw manager without a window, for tests: it records every quad drawn, keeps its
// textures in memory and logs into a list. Tests declare the "image files" that exist
// (AddImageFile) or textures that are already loaded (AddTexture), draw, and read back the quads,
// the recorded and the backing texture sizes, the pixels and the log.
//
// It refuses what the OGRE renderer refuses. Only declared resource groups exist ("General" from
// the start, more through DeclareResourceGroup): a load from any other group throws, as OGRE's
// look-up does, and a texture made in one is refused with a log line. Image files are found as on
// the game's disk: "\" or "/" and letter case do not matter (a name spelt exactly wins), and the
// texture keeps the name it was asked for.
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixImage.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// Pictures a game root of stand-ins holds, known by their sizes alone (a hit map also by its pixels),
// for many draw managers at once (RecordingDrawManager::UseStandIns). A name is found as the game's
// root listing finds a file: either slash, letter case ignored, "./" and "../" parts in front left
// out, the path itself or else the first path (in path order) lying below a folder by that name.
class RecordingStandIns {
public:
    struct Picture {
        int width = 0;
        int height = 0;
        std::shared_ptr<const VarnixImage> pixels; // a hit map's; null for a picture known by its size
    };
    // The first picture listed for a path wins.
    void AddSize(const std::string& path, int width, int height);
    void AddPixels(const std::string& path, const VarnixImage& pixels);
    const Picture* Find(const std::string& name) const;
    size_t Count() const { return byPath_.size(); }

private:
    // The name as the table keys it: "/" separators, lower case, no "./" or "../" in front.
    static std::string Key(const std::string& name);
    std::map<std::string, Picture> byPath_;
    // The keys of the paths ending in each file name, in path order.
    std::unordered_map<std::string, std::vector<std::string>> byFileName_;
};

class RecordingDrawManager : public Varnix2DDrawManager {
public:
    RecordingDrawManager();
    ~RecordingDrawManager() override;

    // --- what exists -----------------------------------------------------------------------------
    // A resource group that loads and new textures may name, as the game's set-up declares them.
    void DeclareResourceGroup(const std::string& group) { groups_.insert(group); }
    // An image file of that size and format (pixels all 0) that LoadTexture and LoadImagePixels can read.
    void AddImageFile(const std::string& name, int width, int height,
                      VarnixPixelFormat format = VarnixPixelFormat::BGRA8);
    // An image file with the given pixels.
    void AddImageFile(const std::string& name, const VarnixImage& pixels);
    void RemoveImageFile(const std::string& name);
    // A texture that is already loaded (as if by someone else), with its size recorded.
    void AddTexture(const std::string& name, int width, int height,
                    VarnixPixelFormat format = VarnixPixelFormat::BGRA8);
    // Stand-ins for the pictures that are not image files: loading one records its size, as the
    // renderer records a loaded texture's, and makes no texture (nothing draws from it), so a test
    // that needs only where the pictures lie (the click areas a screen sizes by its pictures) pays
    // for no pixels; a hit map among them is read (LoadImagePixels) with its pixels.
    void UseStandIns(std::shared_ptr<const RecordingStandIns> standIns) { standIns_ = std::move(standIns); }
    // Sets the size recorded for a name, as a load through the manager would.
    void SetTextureSize(const std::string& name, float width, float height) { RecordTextureSize(name, width, height); }
    // Extra bytes at the end of every row of textures created or loaded from now on (row pitch
    // larger than width x bytes per pixel, as some renderers have).
    void SetRowPaddingBytes(size_t bytes) { rowPaddingBytes_ = bytes; }
    // Guard bytes after each texture's last row; they hold GuardByte and must never change.
    static constexpr size_t GuardBytes = 64;
    static constexpr uint8_t GuardByte = 0xA5;
    // Fills the guard bytes and row padding of every in-memory texture with this value when made.
    static constexpr uint8_t PaddingByte = 0x5A;

    // --- what was drawn --------------------------------------------------------------------------
    // The quads drawn since the last BeginFrame, in draw order.
    const std::vector<Varnix2DQuad>& GetQuads() const { return quads_; }
    // Quads since construction.
    uint64_t GetTotalQuadCount() const { return totalQuads_; }
    // Quads of one texture since the last BeginFrame.
    int CountQuads(const std::string& textureName) const;
    int GetBeginFrameCount() const { return beginFrames_; }
    int GetDestroyElementsCount() const { return destroyElements_; }

    // --- textures --------------------------------------------------------------------------------
    bool TextureExists(const std::string& name) const { return textures_.count(name) != 0; }
    // Size of the texture as made (after power-of-two raising); 0 for an unknown one.
    int GetBackingWidth(const std::string& name) const;
    int GetBackingHeight(const std::string& name) const;
    VarnixPixelFormat GetTextureFormat(const std::string& name) const;
    int GetTextureUsage(const std::string& name) const;
    std::string GetTextureGroup(const std::string& name) const;
    size_t GetTextureRowPitch(const std::string& name) const;
    // The texture's memory: rows of GetTextureRowPitch bytes, then GuardBytes guard bytes.
    const std::vector<uint8_t>* GetTextureStorage(const std::string& name) const;
    // One pixel of a texture as red, green, blue, alpha (alpha 255 without an alpha byte).
    VarnixColour8 GetTexturePixel(const std::string& name, int x, int y) const;
    // How often the renderer was asked to load the file.
    int GetLoadAttempts(const std::string& name) const;
    bool IsLocked(const std::string& name) const;
    // For the memory report.
    void SetTextureMemoryUsage(size_t bytes) { memoryUsage_ = bytes; }

    // --- log -------------------------------------------------------------------------------------
    const std::vector<std::string>& GetLogLines() const { return log_; }
    void ClearLog() { log_.clear(); }

protected:
    bool HasTexture(const std::string& name) override;
    bool LoadTextureFile(const std::string& name, const std::string& group, int& width, int& height,
                         std::string& error) override;
    bool InspectImageFile(const std::string& name, const std::string& group, int& width, int& height,
                          VarnixPixelFormat& format, std::string& error) override;
    bool LoadTextureFromImageFile(const std::string& name, const std::string& group, int textureWidth,
                                  int textureHeight, std::string& error) override;
    bool CreateManualTexture(const std::string& name, const std::string& group, int width, int height, int usage,
                             VarnixPixelFormat format) override;
    void RemoveTexture(const std::string& name) override;
    bool LockTexturePixels(const std::string& name, const VarnixRect* pixelRegion, bool discardContents,
                           VarnixPixelBox& out) override;
    void UnlockTexturePixels(const std::string& name) override;
    bool ReadImagePixels(const std::string& name, const std::string& group, VarnixImage& out) override;
    void OnBeginFrame() override;
    void DestroyElements() override;
    void SubmitQuad(const Varnix2DQuad& quad) override;
    size_t GetTextureMemoryUsage() override { return memoryUsage_; }
    std::vector<std::pair<std::string, std::string>> ListLoadedTextures() override;
    void WriteLog(const std::string& line) override { log_.push_back(line); }

private:
    struct MemoryTexture {
        std::string group;
        int width = 0;
        int height = 0;
        VarnixPixelFormat format = VarnixPixelFormat::BGRA8;
        int usage = 0;
        size_t rowPitch = 0;
        std::vector<uint8_t> storage;
        bool locked = false;
    };
    MemoryTexture& MakeTexture(const std::string& name, const std::string& group, int width, int height,
                               VarnixPixelFormat format, int usage);
    const MemoryTexture* FindTexture(const std::string& name) const;
    // The image file standing in for `name`; null with the renderer's message when there is none.
    // Throws for a group that was never declared; an empty group means any group.
    const VarnixImage* FindImageFile(const std::string& name, const std::string& group, std::string& error) const;

    // Records the size of the stand-in for `name`, if there is one (adding to the renderer's message).
    bool RecordStandInSize(const std::string& name, std::string& error);

    std::set<std::string> groups_;
    std::map<std::string, VarnixImage> imageFiles_;
    std::shared_ptr<const RecordingStandIns> standIns_;
    // Names looked for and not found since the files last changed: a machine draws its missing
    // images on every frame, and the case-blind search over every file would be most of a test's time.
    mutable std::unordered_set<std::string> missingFiles_;
    std::map<std::string, MemoryTexture> textures_;
    std::unordered_map<std::string, int> loadAttempts_;
    std::vector<Varnix2DQuad> quads_;
    std::vector<std::string> log_;
    uint64_t totalQuads_ = 0;
    int beginFrames_ = 0;
    int destroyElements_ = 0;
    size_t rowPaddingBytes_ = 0;
    size_t memoryUsage_ = 0;
};
