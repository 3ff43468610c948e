#pragma once
// The 2D draw manager on OGRE (fixed-function GL).
//
// Draws arrive as finished quads. At render time the frame's quads are put into one dynamic
// vertex buffer, grouped into batches of equal texture and blending, and each batch is queued in
// its render-queue group with a priority equal to its place in the group, so batches render in
// draw order. A quad joins an earlier batch of its texture only when no quad queued between
// them overlaps it, so what lies on top of what never changes, while a screen of many small
// non-overlapping images of few textures needs few texture switches.
//
// Materials are made per texture, blending and filtering ("Varnix2DDrawElement" + n); the quad's
// alpha travels in its vertex colour and is multiplied into the texture's alpha. A quad is filled
// as cheaply as gives the same pixels (engine/Varnix2DQuadFill.h): an image without alpha at full
// alpha replaces what lies below instead of blending over it, and a quad whose texels land one to
// one on the window's pixels samples the nearest texel instead of filtering. The scene object
// that carries the batches ("Varnix2DDrawElementManualObject") hangs directly under the 2D root.
// Steady frames allocate nothing here: the quad list, batches and buffers keep their size.
//
// Image files are found whatever the letter case and slashes of the name the game asks for (as
// everywhere in the game, see platform/Files.h), while the texture is registered under the asked
// name, so draws and unloads by that name find it.
//
// The manager holds hardware buffers and materials: destroy it (after Shutdown) before the Root.
#include "engine/RedrawArea.h"
#include "engine/Varnix2DDrawManager.h"

#include <OgreHardwareIndexBuffer.h>
#include <OgreHardwareVertexBuffer.h>
#include <OgreImage.h>
#include <OgreMaterial.h>
#include <OgreTexture.h>

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class Ogre2DBatchObject;
class Ogre2DBatchRenderable;

class OgreDrawManager : public Varnix2DDrawManager {
public:
    OgreDrawManager(Ogre::SceneManager* sceneManager, Ogre::SceneNode* rootNode);
    ~OgreDrawManager() override;

    // Batches queued in the last frame built (for tests and the frame statistics).
    size_t GetBatchCount() const { return activeBatches_; }

    // Called by the scene traversal when the frame is rendered: builds the vertex buffer and
    // queues the batches (once per frame, however many cameras look at the scene).
    void QueueBatches(Ogre::RenderQueue* queue);

    // The frame is drawn into these parts of `target` only (window pixels, engine/RedrawArea.h):
    // its viewports there queue only the batches that reach one of them; a batch wholly outside
    // every part would be cut away pixel by pixel and still cost the renderer its setting up.
    // Other targets and viewports queue everything. Lasts until DrawEverywhere or the next frame.
    void DrawOnlyInto(const Ogre::RenderTarget* target, const std::vector<RedrawArea::Pixels>& parts);
    void DrawEverywhere() {
        onlyTarget_ = nullptr;
        onlyParts_.clear();
    }
    // Batches left out of the viewports drawn in part since the start.
    uint64_t GetBatchesLeftOut() const { return batchesLeftOut_; }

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
    void OnRootNodeChanged(Ogre::SceneNode* node) override;
    void SubmitQuad(const Varnix2DQuad& quad) override;
    size_t GetTextureMemoryUsage() override;
    std::vector<std::pair<std::string, std::string>> ListLoadedTextures() override;
    void WriteLog(const std::string& line) override;

private:
    // How a quad's pixels are filled, as bits: replacing what lies below (else blended over it),
    // the nearest texel (else filtered), and for a replacing quad at full alpha the texture alone
    // (the white, opaque vertex colour it would be multiplied by changes nothing).
    enum Fill : uint8_t {
        FillReplace = 1,
        FillNearest = 2,
        FillTextureOnly = 4,
        FillCount = 8,
    };
    static Fill MakeFill(bool blending, bool nearest, bool fullAlpha) {
        return static_cast<Fill>((blending ? 0 : FillReplace) | (nearest ? FillNearest : 0) |
                                 (!blending && fullAlpha ? FillTextureOnly : 0));
    }
    // One texture as drawn: the texture and its materials, one per fill.
    struct TextureEntry {
        Ogre::TexturePtr texture; // a texture re-created under the same name gets new materials
        Ogre::MaterialPtr materials[FillCount];
    };
    struct QueuedQuad {
        float positions[4][3];
        float uvs[4][2];
        float minX, minY, maxX, maxY; // device-space bounds, for the overlap test
        TextureEntry* entry;
        uint32_t colour; // white with the quad's alpha, bytes R G B A
        int batch;
        uint8_t group;
        bool blending;
        bool nearest; // texels one to one on pixels of a viewport of the size noted at submit
        bool fullAlpha;
    };
    struct Batch {
        TextureEntry* entry = nullptr;
        Fill fill = Fill(0);
        uint8_t group = 0;
        int firstQuad = -1; // linked through quadNext_
        int lastQuad = -1;
        int count = 0;
        int vertexOffset = 0;                  // in quads
        Varnix2DDrawManager::DeviceBox bounds; // around its quads
    };

    // The name under which OGRE holds the image file asked for as `name`: the name itself when
    // OGRE has it as written, else the file on disk that matches it ignoring letter case (see
    // FindIndexedName in the .cpp). Empty when there is none. An undeclared group throws, as
    // every OGRE look-up in a group does.
    std::string IndexedName(const std::string& name, const std::string& group);
    TextureEntry* EntryFor(const std::string& name);
    const Ogre::MaterialPtr& MaterialFor(TextureEntry& entry, Fill fill);
    void ReleaseEntries();
    void BuildBatches();
    void UploadVertices();
    void EnsureBufferCapacity(size_t quads);
    void AttachToRoot();

    std::unique_ptr<Ogre2DBatchObject> object_;
    std::vector<std::unique_ptr<Ogre2DBatchRenderable>> renderables_;
    std::unordered_map<std::string, TextureEntry> entries_;
    std::vector<QueuedQuad> quads_;
    std::vector<int> quadNext_;
    std::vector<Batch> batches_;
    std::array<std::vector<int>, 256> groupBatches_; // batch indices per render-queue group, in order
    std::vector<uint8_t> usedGroups_;
    size_t activeBatches_ = 0;
    bool built_ = false;
    // DrawOnlyInto: the target drawn in part and its parts (no target: everything is queued).
    const Ogre::RenderTarget* onlyTarget_ = nullptr;
    std::vector<RedrawArea::Pixels> onlyParts_;
    uint64_t batchesLeftOut_ = 0;
    // The pixel size of the viewport the quads were last queued for (0 before the first): quads
    // submitted meanwhile are judged for nearest sampling against it. A frame rendered into a
    // viewport of another size is built again with every quad filtered.
    int viewportWidth_ = 0;
    int viewportHeight_ = 0;
    bool nearestAllowed_ = true;
    int materialCounter_ = 0;

    std::unique_ptr<Ogre::VertexData> vertexData_;
    Ogre::HardwareVertexBufferSharedPtr vertexBuffer_;
    Ogre::HardwareIndexBufferSharedPtr indexBuffer_;
    size_t bufferQuads_ = 0;

    // The last texture looked up by name (every draw asks twice for the same name).
    std::string lastLookupName_;
    Ogre::TexturePtr lastLookup_;

    // Names found by IndexedName, by group and asked name ("" = no such file). A texture that is
    // not there is asked for at every draw; this keeps that from searching the disk each time.
    std::unordered_map<std::string, std::string> indexedNames_;

    // The image read by InspectImageFile, kept for the texture made from it right after.
    std::string inspectedName_;
    Ogre::Image inspectedImage_;

    // Locks go through a staging copy of the pixels (read with blitToMemory, written back with
    // blitFromMemory): OGRE 1.12's GL lock of static write-only textures uploads from memory it
    // has already freed, which spoils the first texels. Kept per texture so steady use (movie
    // frames) does not allocate.
    struct LockState {
        Ogre::HardwarePixelBufferSharedPtr buffer;
        Ogre::Box box;
        Ogre::PixelFormat format = Ogre::PF_UNKNOWN;
        std::vector<uint8_t> staging;
        bool locked = false;
    };
    std::unordered_map<std::string, LockState> locks_;
};
