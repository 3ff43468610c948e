#pragma once
// The one object through which every flat image of the game is drawn: backgrounds, reels,
// symbols, buttons, meters, texts rendered into textures, movie frames and the mouse cursor.
//
// Coordinates are screen units: x from 0 (left edge of the viewport) to 1 (right edge), y from 0
// (top) to 1 (bottom). A texture's size on screen is its recorded pixel size divided by 1024 and
// 768, whatever the window size. Each draw becomes one textured quad in a render-queue group
// (60 unless the caller names another); within a group, later draws cover earlier ones.
//
// This class holds everything that does not need a renderer: the recorded texture sizes, the
// power-of-two rules, the screen shake and the geometry of every draw, which it turns into
// finished quads (device-space corners and texture coordinates). A renderer derives from it and
// implements the protected hooks: the OGRE renderer for the game, a recording one for tests.
#include "engine/Varnix2DDrawOptions.h"
#include "engine/Varnix2DQuad.h"
#include "engine/VarnixPixelBox.h"
#include "engine/VarnixUtilities.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Ogre {
class SceneManager;
class SceneNode;
} // namespace Ogre

class VarnixAlphaChannelMap;
class VarnixImage;

// Texture usage values for CreateTexture; the numbers are OGRE's TextureUsage flags.
enum VarnixTextureUsage : int {
    VarnixTextureUsageStatic = 1,
    VarnixTextureUsageDynamic = 2,
    VarnixTextureUsageWriteOnly = 4,
    VarnixTextureUsageStaticWriteOnly = 5,
    VarnixTextureUsageDynamicWriteOnly = 6,
    VarnixTextureUsageDynamicWriteOnlyDiscardable = 6,
    VarnixTextureUsageAutoMipmap = 16,
    VarnixTextureUsageRenderTarget = 32,
    VarnixTextureUsageDefault = 21, // static, write-only, automatic mipmaps
};

class Varnix2DDrawManager {
public:
    static constexpr int DefaultRenderQueueGroup = 60;
    static constexpr uint32_t ShakeFlipIntervalMs = 50;

    // Registers the instance. Neither pointer is owned; both may be null for renderers that do
    // not use OGRE.
    Varnix2DDrawManager(Ogre::SceneManager* sceneManager, Ogre::SceneNode* rootNode);
    // Forgets the recorded sizes and clears the instance. Renderers must have released their
    // quads before (Shutdown).
    virtual ~Varnix2DDrawManager();

    Varnix2DDrawManager(const Varnix2DDrawManager&) = delete;
    Varnix2DDrawManager& operator=(const Varnix2DDrawManager&) = delete;

    // --- life and set-up -----------------------------------------------------------------------
    void SetRootNode(Ogre::SceneNode* node);
    Ogre::SceneNode* GetRootNode() const { return rootNode_; }
    Ogre::SceneManager* GetSceneManager() const { return sceneManager_; }
    int GetDefaultRenderQueue() const { return defaultRenderQueue_; }
    // Once per frame before any draw: last frame's quads disappear, draw numbers restart at 0
    // and the screen shake moves on.
    void BeginFrame();
    // Releases every pooled quad (screen switch); the pool refills on demand.
    void DestroyAllElements();
    void Shutdown();

    // --- textures ------------------------------------------------------------------------------
    // Loads an image file as a texture and records its size. Does nothing when a texture of that
    // name already exists. A file that cannot be loaded is logged once and stays unloaded.
    void LoadTexture(const std::string& name, const std::string& group);
    // Removes the texture from the renderer and forgets its recorded size.
    void UnloadTexture(const std::string& name);
    // A texture whose pixels the caller writes (through LockTexture). Records the requested size.
    // In power-of-two mode the sides are raised to powers of two, and a zero side creates nothing
    // and returns false. Returns true when the texture exists afterwards.
    bool CreateTexture(const std::string& name, const std::string& group, int width, int height, int usage,
                       bool hasAlpha);
    // True when the renderer holds a texture of that name (loaded by anyone).
    bool IsTextureLoaded(const std::string& name) { return HasTexture(name); }

    // Recorded pixel size; a name without a record gets a record of (0, 0) and returns 0.
    float GetTextureWidth(const std::string& name);
    float GetTextureHeight(const std::string& name);
    // True when a size is recorded for the name (does not add a record).
    bool HasTextureSize(const std::string& name) const;

    static int FloorPowerOfTwo(int n);
    static bool IsPowerOfTwo(int n);
    // Size of the texture made for an image in power-of-two mode: 130 x 130 becomes 128 x 128;
    // otherwise each side that is not a power of two becomes the next power of two above it.
    static void ChoosePowerOfTwoTextureSize(int imageWidth, int imageHeight, int& textureWidth, int& textureHeight);
    // The same for CreateTexture (no 130 exception).
    static int RaiseToPowerOfTwo(int n);

    void SetForcePowerOfTwo(bool force) { forcePowerOfTwo_ = force; }
    bool GetForcePowerOfTwo() const { return forcePowerOfTwo_; }

    // Paints every pixel of the texture in one colour. The alpha byte comes from the map at the
    // same pixel when one is given and stays as it is otherwise. Nothing happens for an unknown
    // texture.
    void FillTextureColour(const std::string& name, int r, int g, int b, const VarnixAlphaChannelMap* alphaMap);
    // Sets every byte of every pixel to 0 (transparent black).
    void ClearTexture(const std::string& name);
    // Writes the texture memory in use to the log, and with listTextures every loaded texture.
    void LogTextureMemory(bool listTextures);

    // Pixel access for textures the caller writes: level 0, face 0, the whole surface or a
    // sub-rectangle. Each successful lock must be followed by UnlockTexture. False (and `out`
    // empty) for an unknown texture or one whose pixels cannot be locked. With discardContents
    // the old pixels are not read back first (faster; for callers that rewrite every pixel).
    bool LockTexture(const std::string& name, VarnixPixelBox& out, bool discardContents = false);
    bool LockTexture(const std::string& name, int x, int y, int width, int height, VarnixPixelBox& out,
                     bool discardContents = false);
    void UnlockTexture(const std::string& name);

    // Reads an image file into memory (no texture is made). False when it cannot be read.
    bool LoadImagePixels(const std::string& name, const std::string& group, VarnixImage& out);

    // --- screen shake --------------------------------------------------------------------------
    void StartScreenShake(unsigned durationMs, float amplitude);
    bool IsShaking() const { return shakeOn_; }
    // The shake ends at once (its offsets are no longer applied).
    void StopScreenShake() { shakeOn_ = false; }
    VarnixPoint ApplyScreenOffset(float x, float y) const;
    VarnixRect ApplyScreenOffsetToRect(float x, float y, float w, float h) const;

    // --- drawing (render queue -1 = the default group) ----------------------------------------
    // The texture at its recorded pixel size, centred on (x, y).
    void DrawImage(const std::string& name, float x, float y, const Varnix2DDrawOptions* options = nullptr,
                   int renderQueue = -1);
    void DrawImageAtPoint(const std::string& name, const VarnixPoint& point,
                          const Varnix2DDrawOptions* options = nullptr, int renderQueue = -1);
    // The whole texture stretched over the rectangle with top-left (x, y); always blended.
    void DrawImageRectBlended(const std::string& name, float x, float y, float w, float h,
                              const Varnix2DDrawOptions* options = nullptr, int renderQueue = -1);
    // The same, honouring the options' blending byte.
    void DrawImageRect(const std::string& name, float x, float y, float w, float h,
                       const Varnix2DDrawOptions* options = nullptr, int renderQueue = -1);
    // The texture-coordinate rectangle (u, v, uWidth, vHeight) stretched over the rectangle.
    void DrawImageRegion(const std::string& name, float x, float y, float w, float h, float u, float v, float uWidth,
                         float vHeight, const Varnix2DDrawOptions* options = nullptr, int renderQueue = -1);
    // The rectangle draw cut to a clip rectangle, one texture pixel per basis pixel.
    void DrawImageClipped(const std::string& name, float x, float y, float w, float h, float clipX, float clipY,
                          float clipW, float clipH, const Varnix2DDrawOptions* options = nullptr, int renderQueue = -1);
    // The texture at its pixel size centred on (x, y), cut to the clip rectangle.
    void DrawImageCentredClipped(const std::string& name, float x, float y, float clipX, float clipY, float clipW,
                                 float clipH, const Varnix2DDrawOptions* options = nullptr, int renderQueue = -1);

    // Quads drawn so far this frame.
    uint32_t GetDrawCount() const { return drawCounter_; }

    // --- what changed on screen (engine/FrameDrawGate.h) --------------------------------------
    // A digest of every quad submitted since BeginFrame, in draw order: texture name, corners,
    // texture coordinates, blending, alpha and render-queue group. Two frames with equal digests
    // put the same quads on the screen.
    uint64_t GetDrawListDigest() const { return drawListDigest_; }
    // True when the pixels of some texture may have changed since the last ClearTextureChanges:
    // a texture created, loaded, unloaded, or written with pixels other than it held before (a
    // rewrite of the same pixels does not count).
    bool TexturesChanged() const { return texturesChanged_; }
    void ClearTextureChanges() { texturesChanged_ = false; }
    // For anything that changes what a texture shows by other ways than this class.
    void MarkTexturesChanged() { texturesChanged_ = true; }
    // Whether written pixels are compared with what the texture held (on from the start). The
    // watch keeps a copy of every written texture and a digest of it; where nothing asks what
    // changed on screen (a machine driven without a window), it is switched off, and every write
    // then counts as a change that cannot be placed.
    void WatchPixels(bool on);

    // A rectangle of the screen in device units (x and y from -1 to 1, y up); empty until a box
    // is added.
    struct DeviceBox {
        float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
        bool empty = true;
        void Add(float left, float bottom, float right, float top);
    };
    // Where this frame's 2D draws differ from those of the frame last noted drawn
    // (NoteFrameDrawn), a box for each quad: every quad whose texture, corners, texture
    // coordinates, blending, alpha or group changed (where it was and where it is now) and every
    // quad of a texture whose pixels changed since: for a texture made here (CreateTexture) drawn
    // upright and straight, only the part of the quad that shows the changed texels (and a texel
    // around them), for any other the whole quad. With quads more or fewer, the draws both
    // frames make in the same order are matched, and the rest changed. False when the difference
    // cannot be placed: no frame noted drawn, or a texture changed by ways this class does not
    // see. A texture changed that no quad draws changes nothing here. No box: nothing drawn
    // differs.
    bool ChangedAreas(std::vector<DeviceBox>& areas);
    // The same, as one box around them all (empty: nothing drawn differs).
    bool ChangedArea(DeviceBox& area);
    // The quads submitted this frame were drawn: ChangedArea compares with them from now on, and
    // texture changes count from here (ClearTextureChanges).
    void NoteFrameDrawn();

    // --- developer check (engine/ControlProbe.h) ----------------------------------------------
    // Draws of these textures are left out of the next frame only (from the next BeginFrame to
    // the one after it); draws of every other texture go on as usual.
    void SkipTexturesNextFrame(const std::vector<std::string>& names);
    // True when draws of the texture are left out of the frame being drawn.
    bool IsSkippingTexture(const std::string& name) const { return skipped_.count(name) != 0; }
    // One quad of this frame as the text check (app/TextContrastCheck.h) asks what lies over a
    // text: its texture, where it lies (screen units), its render-queue group and draw number (a
    // later group, or a later number in the same group, lies on top) and its alpha.
    struct DrawnQuad {
        std::string texture;
        VarnixRect rect;
        int group = DefaultRenderQueueGroup;
        uint32_t number = 0;
        float alpha = 1.0f;
    };
    // The quads submitted since BeginFrame, in draw order; kept only while the text areas are
    // collected (TextAreaRegistry::IsCollecting), empty otherwise.
    const std::vector<DrawnQuad>& GetDrawnQuads() const { return drawnList_; }

protected:
    // --- renderer hooks ------------------------------------------------------------------------
    // True when the renderer holds a texture of that name.
    virtual bool HasTexture(const std::string& name) = 0;
    // Loads the file plainly (its own format, default mipmaps) and reports the texture's size.
    // False with a reason when it cannot be loaded.
    virtual bool LoadTextureFile(const std::string& name, const std::string& group, int& width, int& height,
                                 std::string& error) = 0;
    // Reads the image file and reports its size and pixel format (for the power-of-two path).
    virtual bool InspectImageFile(const std::string& name, const std::string& group, int& width, int& height,
                                  VarnixPixelFormat& format, std::string& error) = 0;
    // Makes a texture of the given size from the image file last inspected, stretching the image
    // over the whole texture; no mipmaps, the image's own format.
    virtual bool LoadTextureFromImageFile(const std::string& name, const std::string& group, int textureWidth,
                                          int textureHeight, std::string& error) = 0;
    // A texture of exactly this size and format, no mipmaps.
    virtual bool CreateManualTexture(const std::string& name, const std::string& group, int width, int height,
                                     int usage, VarnixPixelFormat format) = 0;
    virtual void RemoveTexture(const std::string& name) = 0;
    // Locks level 0 of face 0; a null region means the whole surface.
    virtual bool LockTexturePixels(const std::string& name, const VarnixRect* pixelRegion, bool discardContents,
                                   VarnixPixelBox& out) = 0;
    virtual void UnlockTexturePixels(const std::string& name) = 0;
    virtual bool ReadImagePixels(const std::string& name, const std::string& group, VarnixImage& out) = 0;
    // Start of a frame: last frame's quads are taken off the screen.
    virtual void OnBeginFrame() = 0;
    virtual void DestroyElements() = 0;
    virtual void OnRootNodeChanged(Ogre::SceneNode* node) {}
    // One finished draw. Quads arrive in draw-number order.
    virtual void SubmitQuad(const Varnix2DQuad& quad) = 0;
    // Texture memory report.
    virtual size_t GetTextureMemoryUsage() = 0;
    virtual std::vector<std::pair<std::string, std::string>> ListLoadedTextures() = 0; // (name, group)
    // One line to the game's log.
    virtual void WriteLog(const std::string& line) = 0;

    // Sets the recorded size of a texture (for renderers that learn of textures by other ways).
    void RecordTextureSize(const std::string& name, float width, float height);

    Ogre::SceneManager* sceneManager_;
    Ogre::SceneNode* rootNode_;

private:
    // Common start of every draw: false when the texture is not there yet (it is loaded now).
    bool PrepareDraw(const std::string& name);
    // PrepareDraw, then the texture's size in screen units; false when it cannot be drawn yet.
    bool PrepareScreenSize(const std::string& name, float& width, float& height);
    // Fills and submits the quad shared by the rectangle draws.
    void SubmitRectQuad(const std::string& name, float x, float y, float w, float h, float uLeft, float uRight,
                        float vTop, float vBottom, const Varnix2DDrawOptions* options, int renderQueue,
                        bool alwaysBlend);
    // The quad's texture coordinates for this part of the texture, mirrored as the options ask.
    void SetQuadUvs(float uLeft, float uRight, float vTop, float vBottom, const Varnix2DDrawOptions* options);
    void FinishQuad(const Varnix2DDrawOptions* options, int renderQueue, bool alwaysBlend);
    void LogLoadFailureOnce(const std::string& name, const std::string& group, const std::string& error);
    std::pair<float, float>& SizeRecord(const std::string& name);
    // Notes a texture's pixels as written (at unlock): changed when they differ from what the
    // same region last held.
    void NotePixelsWritten(const std::string& name);

    // What each texture's written regions last held, and the locks still open.
    struct PixelWatch;
    std::unique_ptr<PixelWatch> pixelWatch_;
    uint64_t drawListDigest_ = 0;
    bool texturesChanged_ = true;
    bool watchPixels_ = true;
    // Each quad of a frame as ChangedArea compares it: its own digest, its texture's name hashed,
    // its bounds in device units and, for a quad upright on the screen with its texture laid
    // straight along its sides, the texture coordinates at its sides.
    struct PlacedQuad {
        uint64_t digest;
        size_t texture;
        float minX, minY, maxX, maxY;
        bool upright = false;
        float uAtMinX = 0.0f, uAtMaxX = 0.0f, vAtMinY = 0.0f, vAtMaxY = 0.0f;
    };
    std::vector<PlacedQuad> frameQuads_; // this frame's, so far
    std::vector<PlacedQuad> drawnQuads_; // the frame last noted drawn
    std::vector<DrawnQuad> drawnList_;   // this frame's, while the text check collects
    bool drawnNoted_ = false;

    std::unordered_map<std::string, std::pair<float, float>> textureSizes_;
    std::unordered_set<std::string> reportedFailures_;
    std::unordered_set<std::string> pendingSkips_; // for the next frame
    std::unordered_set<std::string> skipped_;      // this frame
    Varnix2DQuad quad_; // reused for every draw, so steady frames allocate nothing
    int defaultRenderQueue_ = DefaultRenderQueueGroup;
    uint32_t drawCounter_ = 0;
    bool shakeOn_ = false;
    uint32_t shakeEnd_ = 0;
    uint32_t nextFlip_ = 0;
    float shakeX_ = 0.0f;
    float shakeY_ = 0.0f;
    bool forcePowerOfTwo_ = false;
};

// The process-wide manager (null when none exists).
Varnix2DDrawManager* GetVarnix2DDrawManager();
