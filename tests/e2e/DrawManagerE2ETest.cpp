// The 2D draw manager on real OGRE (GL, under Xvfb): what is drawn is read back from the window.
#include "e2e/OgreTestEnvironment.h"
#include "engine/Varnix2DDrawableObject.h"
#include "engine/VarnixAlphaChannelMap.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixByteMap.h"
#include "engine/VarnixDDSTextureWriter.h"
#include "engine/VarnixImage.h"
#include "engine/ogre/OgreDrawManager.h"

#include <Ogre.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace DrawManagerE2ETest {

// Drives OgreDrawManager in a real OGRE window and checks the pixels read back, as well as texture
// sizes, formats and log lines. The fixture gives each test its own scene node and draw manager,
// while the texture manager, media folder, window and log are shared through OgreTestEnvironment.
// Textures are filled through the lock or come from image files, which must be written and indexed
// before they are loaded by name. A drawing test then calls BeginFrame, the draw calls and
// RenderAndRead, in that order, before it looks at pixels.
constexpr float PX = 1.0f / 1024.0f;
// Draw calls take positions and sizes as fractions of the 1024 x 768 window, while pixels are read
// back in window pixels. Multiplying by PX or PY turns one into the other: 100 * PX is 100/1024,
// so a quad placed there starts at pixel column 100.
constexpr float PY = 1.0f / 768.0f;

// The tests fill this by position, as in {200, 100, 50, 255}, so reordering the members would
// silently change their colours.
struct Colour {
    uint8_t r, g, b, a;
};

// Writes a PNG of one colour.
void WritePngFile(const std::string& path, int w, int h, Colour c) {
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = c.r;
        pixels[i + 1] = c.g;
        pixels[i + 2] = c.b;
        pixels[i + 3] = c.a;
    }
    Ogre::Image image;
    // The image wraps this buffer without copying it, so the vector must stay alive until the save
    // below is done. PF_BYTE_RGBA names the order of the bytes in memory, which is the order the
    // loop wrote them in.
    image.loadDynamicImage(pixels.data(), static_cast<Ogre::uint32>(w), static_cast<Ogre::uint32>(h), 1,
                           Ogre::PF_BYTE_RGBA);
    // Names such as "E2E_Case/Gfx/Reel.PNG" lie in folders that do not exist yet, and saving does
    // not make them.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    image.save(path);
}

// Writes a PNG of one colour into the media folder.
void WritePng(const std::string& name, int w, int h, Colour c) {
    WritePngFile(OgreTestEnvironment::Get().GetMediaFolder() + "/" + name, w, h, c);
}

// A folder of images that group "General" holds with its sub-folders, as the game's resource
// list holds the game root: names with a folder path are found through it. Gone after the test.
class NestedImageFolder {
public:
    // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array and
    // not a string literal. If it fails, the test is marked failed but runs on with an empty
    // path_, which turns Write, Index and the destructor's clean-up into no-ops.
    NestedImageFolder() {
        char pattern[] = "/tmp/varnix-e2e-nested-XXXXXX";
        if (const char* folder = mkdtemp(pattern))
            path_ = folder;
        else
            ADD_FAILURE() << "cannot make a temporary folder";
    }
    // The location leaves the group before the files go, so that OGRE does not keep an index of
    // deleted files. It is removed only if Index added it, and the error_code form of remove_all
    // reports a file system error without throwing out of a destructor.
    ~NestedImageFolder() {
        if (indexed_) Ogre::ResourceGroupManager::getSingleton().removeResourceLocation(path_, "General");
        std::error_code error;
        if (!path_.empty()) std::filesystem::remove_all(path_, error);
    }
    // A copy would remove the same resource location and delete the same folder a second time.
    NestedImageFolder(const NestedImageFolder&) = delete;
    NestedImageFolder& operator=(const NestedImageFolder&) = delete;

    void Write(const std::string& relativePath, int w, int h, Colour c) {
        if (!path_.empty()) WritePngFile(path_ + "/" + relativePath, w, h, c);
    }
    const std::string& Path() const { return path_; }
    // Adds the folder to "General" once every file is written (OGRE indexes what is there then).
    void Index() {
        if (path_.empty()) return;
        // The last argument makes the location recursive, which is what lets a file in a
        // sub-folder be found by its path below this folder.
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(path_, "FileSystem", "General", true);
        indexed_ = true;
    }

private:
    std::string path_;
    bool indexed_ = false;
};

// Compares each channel by itself in window pixels. These are EXPECTs, so one wrong pixel does not
// hide the results of the checks after it; blended or compressed colours pass a wider tolerance
// than 2.
void ExpectPixel(int x, int y, int r, int g, int b, int tolerance = 2) {
    const OgreTestEnvironment::Rgb p = OgreTestEnvironment::Get().Pixel(x, y);
    EXPECT_NEAR(p.r, r, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(p.g, g, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(p.b, b, tolerance) << "at " << x << "," << y;
}

// Counts lines, not occurrences: a line that holds the text twice still counts once.
size_t CountLinesWith(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(),
                                             [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

class DrawManagerE2ETest : public ::testing::Test {
protected:
    void SetUp() override {
        OgreTestEnvironment& env = OgreTestEnvironment::Get();
        node_ = env.MakeNode();
        draw_ = std::make_unique<OgreDrawManager>(env.GetSceneManager(), node_);
        // The log is shared by the whole run, so what came before, including the set-up's own
        // lines, is dropped here. Tests that expect an exact number of lines depend on it.
        env.TakeLog();
    }
    // The draw manager was built on node_, so it is shut down and destroyed before the node is.
    void TearDown() override {
        draw_->Shutdown();
        draw_.reset();
        OgreTestEnvironment& env = OgreTestEnvironment::Get();
        env.GetSceneManager()->destroySceneNode(node_);
        // Leave none of this suite's textures behind (all are named "e2e_...").
        std::vector<Ogre::ResourcePtr> mine;
        // The textures are gathered first and removed in a second loop, because removing one
        // inside this loop would change the container being walked. rfind with position 0 is a
        // prefix test, so a texture that lacks the "e2e_" prefix stays loaded for the tests that
        // follow.
        for (const auto& item : Ogre::TextureManager::getSingleton().getResourceIterator())
            if (item.second->getName().rfind("e2e_", 0) == 0) mine.push_back(item.second);
        for (const Ogre::ResourcePtr& texture : mine)
            Ogre::TextureManager::getSingleton().remove(texture);
    }
    // A texture of one colour made through CreateTexture and FillTextureColour.
    void MakeColourTexture(const std::string& name, int r, int g, int b, bool hasAlpha = true) {
        // A failed ASSERT leaves this helper but not the test that called it. The 16 x 16 size
        // does not matter to the callers, as one flat colour is stretched over whatever rectangle
        // they draw.
        ASSERT_TRUE(draw_->CreateTexture(name, "General", 16, 16, VarnixTextureUsageDefault, hasAlpha));
        draw_->FillTextureColour(name, r, g, b, nullptr);
        if (hasAlpha) {
            // Fill leaves alpha alone; make the texture opaque.
            VarnixPixelBox box;
            ASSERT_TRUE(draw_->LockTexture(name, box));
            int red, green, blue, alpha;
            // The locked format need not be the one asked for, so the place of the alpha byte is
            // looked up. With 4 bytes a pixel and alpha at offset 3, pixel 2 of a row has its
            // alpha at byte 2 * 4 + 3 = 11. Going through Row(y) avoids assuming that rows follow
            // each other without padding.
            ASSERT_TRUE(VarnixChannelOffsets(box.format, red, green, blue, alpha));
            for (int y = 0; y < box.height; ++y)
                for (int x = 0; x < box.width; ++x)
                    box.Row(y)[x * box.bytesPerPixel + alpha] = 255;
            draw_->UnlockTexture(name);
        }
    }

    // Owned by the scene manager, not by the fixture; TearDown hands it back with
    // destroySceneNode.
    Ogre::SceneNode* node_ = nullptr;
    std::unique_ptr<OgreDrawManager> draw_;
};

TEST_F(DrawManagerE2ETest, OverlappingQuadsOfOneGroupShowInCallOrder) {
    MakeColourTexture("e2e_red", 255, 0, 0);
    MakeColourTexture("e2e_green", 0, 255, 0);
    MakeColourTexture("e2e_blue", 0, 0, 255);
    OgreTestEnvironment& env = OgreTestEnvironment::Get();

    draw_->BeginFrame();
    draw_->DrawImageRect("e2e_red", 100 * PX, 100 * PY, 300 * PX, 300 * PY);   // 0: big red
    draw_->DrawImageRect("e2e_green", 200 * PX, 200 * PY, 300 * PX, 300 * PY); // 1: green over it
    draw_->DrawImageRect("e2e_red", 250 * PX, 250 * PY, 100 * PX, 100 * PY);   // 2: red over green
    draw_->DrawImageRect("e2e_blue", 600 * PX, 100 * PY, 100 * PX, 100 * PY);  // 3: apart
    draw_->DrawImageRect("e2e_green", 800 * PX, 100 * PY, 100 * PX, 100 * PY); // 4: apart: joins 1
    env.RenderAndRead();
    ExpectPixel(150, 150, 255, 0, 0);      // red only
    ExpectPixel(450, 450, 0, 255, 0);      // green only
    ExpectPixel(220, 220, 0, 255, 0);      // green over red
    ExpectPixel(300, 300, 255, 0, 0);      // red over green
    ExpectPixel(650, 150, 0, 0, 255);      // blue
    ExpectPixel(850, 150, 0, 255, 0);      // green apart
    ExpectPixel(10, 10, 0, 0, 0);          // background
    // Quads of one texture share a batch only where that leaves the picture unchanged. Quad 2
    // cannot go back into the first red batch, as it would then lie under the green it must cover.
    // Quad 4 touches neither quad 2 nor quad 3, so it can join quad 1's batch: five quads, four
    // batches.
    EXPECT_EQ(draw_->GetBatchCount(), 4u); // red, green(+4), red, blue

    // The next frame shows only what it draws.
    draw_->BeginFrame();
    draw_->DrawImageRect("e2e_blue", 100 * PX, 100 * PY, 100 * PX, 100 * PY);
    env.RenderAndRead();
    ExpectPixel(150, 150, 0, 0, 255);
    ExpectPixel(450, 450, 0, 0, 0);
}

// The calls run from the top group down to the lowest, so plain call order would leave red over
// all three points. At (100, 100) all three quads overlap and group 200 wins; at (250, 250) only
// green and red are left; at (350, 350) only red.
TEST_F(DrawManagerE2ETest, HigherGroupsLieOnTopWhateverTheCallOrder) {
    MakeColourTexture("e2e_red", 255, 0, 0);
    MakeColourTexture("e2e_green", 0, 255, 0);
    MakeColourTexture("e2e_blue", 0, 0, 255);
    draw_->BeginFrame();
    draw_->DrawImageRect("e2e_blue", 0, 0, 200 * PX, 200 * PY, nullptr, 200);  // above everything
    draw_->DrawImageRect("e2e_green", 0, 0, 300 * PX, 300 * PY, nullptr, 150); // above the default group
    draw_->DrawImageRect("e2e_red", 0, 0, 400 * PX, 400 * PY);                 // default group 60
    OgreTestEnvironment::Get().RenderAndRead();
    ExpectPixel(100, 100, 0, 0, 255);
    ExpectPixel(250, 250, 0, 255, 0);
    ExpectPixel(350, 350, 255, 0, 0);
}

TEST_F(DrawManagerE2ETest, FirstDrawLoadsAPngAndTheNextShowsIt) {
    WritePng("e2e_orange.png", 64, 32, {200, 100, 50, 255});
    OgreTestEnvironment& env = OgreTestEnvironment::Get();
    env.RescanResources();
    draw_->BeginFrame();
    // Nothing has loaded this image yet, so the first draw brings it in but shows nothing in its
    // own frame, although its size is known afterwards. Tests that need the image in their first
    // frame call LoadTexture beforehand.
    draw_->DrawImage("e2e_orange.png", 0.5f, 0.5f);
    env.RenderAndRead();
    ExpectPixel(512, 384, 0, 0, 0);
    EXPECT_EQ(draw_->GetTextureWidth("e2e_orange.png"), 64.0f);
    EXPECT_EQ(draw_->GetTextureHeight("e2e_orange.png"), 32.0f);

    draw_->BeginFrame();
    draw_->DrawImage("e2e_orange.png", 0.5f, 0.5f);
    env.RenderAndRead();
    // DrawImage centres the image on the given point: 64 x 32 around (512, 384) covers columns 480
    // to 543 and rows 368 to 399. The points below lie just inside and just outside those edges.
    ExpectPixel(512, 384, 200, 100, 50);
    ExpectPixel(512 - 30, 384 - 14, 200, 100, 50);
    ExpectPixel(512 - 34, 384, 0, 0, 0); // just outside the 64 x 32 image
    ExpectPixel(512, 384 + 18, 0, 0, 0);
}

// Screen images carry no mipmaps, whatever the texture manager's default (the game's is 5), both
// when loaded under their own name and when the file is spelt otherwise on disk.
TEST_F(DrawManagerE2ETest, ScreenImagesAreLoadedWithoutMipmaps) {
    WritePng("e2e_nomips.png", 64, 64, {1, 2, 3, 255});
    WritePng("E2E_Spelt.PNG", 64, 64, {1, 2, 3, 255});
    OgreTestEnvironment::Get().RescanResources();
    Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
    const uint32_t before = textures.getDefaultNumMipmaps();
    // Raising the default makes the check mean something, since with a default of 0 the textures
    // would have no mipmaps anyway. The setting belongs to the shared texture manager, so it is
    // put back before the first ASSERT that could leave the test.
    textures.setDefaultNumMipmaps(5);
    draw_->LoadTexture("e2e_nomips.png", "General");
    draw_->LoadTexture("e2e_spelt.png", "General");
    textures.setDefaultNumMipmaps(before);
    for (const char* name : {"e2e_nomips.png", "e2e_spelt.png"}) {
        Ogre::TexturePtr t = textures.getByName(name, "General");
        ASSERT_TRUE(t) << name;
        EXPECT_EQ(t->getNumMipmaps(), 0u) << name;
    }
}

// The two images sit on either side of a rounding limit: 130 goes down to 128, while 131 goes up
// to 256 although 128 is nearer, and 60 goes up to 64. The sizes the draw manager reports stay
// those of the file, so layout does not depend on the mode.
TEST_F(DrawManagerE2ETest, PowerOfTwoModeLoads130PngAs128) {
    WritePng("e2e_130.png", 130, 130, {10, 200, 30, 255});
    WritePng("e2e_131x60.png", 131, 60, {10, 200, 30, 255});
    OgreTestEnvironment::Get().RescanResources();
    draw_->SetForcePowerOfTwo(true);
    draw_->LoadTexture("e2e_130.png", "General");
    draw_->LoadTexture("e2e_131x60.png", "General");
    Ogre::TexturePtr t = Ogre::TextureManager::getSingleton().getByName("e2e_130.png", "General");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->getWidth(), 128u);
    EXPECT_EQ(t->getHeight(), 128u);
    EXPECT_EQ(draw_->GetTextureWidth("e2e_130.png"), 130.0f);
    Ogre::TexturePtr u = Ogre::TextureManager::getSingleton().getByName("e2e_131x60.png", "General");
    ASSERT_TRUE(u);
    EXPECT_EQ(u->getWidth(), 256u);
    EXPECT_EQ(u->getHeight(), 64u);
    EXPECT_EQ(draw_->GetTextureHeight("e2e_131x60.png"), 60.0f);
    t.reset();
    u.reset();

    draw_->BeginFrame();
    draw_->DrawImage("e2e_130.png", 0.5f, 0.5f);
    OgreTestEnvironment::Get().RenderAndRead();
    ExpectPixel(512, 384, 10, 200, 30);
    ExpectPixel(512 + 63, 384, 10, 200, 30); // shown at its own 130 pixels
    ExpectPixel(512 + 67, 384, 0, 0, 0);
}

TEST_F(DrawManagerE2ETest, ManualTexturesWrittenThroughTheLockShowTheirColour) {
    // Red, green and blue differ in both colours, so channels written in the wrong order would
    // show up in the pixels.
    MakeColourTexture("e2e_rgba", 30, 220, 10, true);
    draw_->SetForcePowerOfTwo(true);
    MakeColourTexture("e2e_rgb", 240, 120, 15, false); // 24-bit in power-of-two mode
    draw_->BeginFrame();
    draw_->DrawImageRect("e2e_rgba", 0, 0, 0.5f, 1.0f);
    draw_->DrawImageRect("e2e_rgb", 0.5f, 0, 0.5f, 1.0f);
    OgreTestEnvironment::Get().RenderAndRead();
    ExpectPixel(200, 300, 30, 220, 10);
    ExpectPixel(800, 300, 240, 120, 15);
}

TEST_F(DrawManagerE2ETest, AlphaAndReplaceBlending) {
    WritePng("e2e_halfwhite.png", 16, 16, {255, 255, 255, 128});
    OgreTestEnvironment::Get().RescanResources();
    draw_->LoadTexture("e2e_halfwhite.png", "General");
    MakeColourTexture("e2e_red", 255, 0, 0);
    Varnix2DDrawOptions faint;
    faint.alpha = 0.5f;
    Varnix2DDrawOptions replace;
    replace.blending = 0;
    draw_->BeginFrame();
    draw_->DrawImageRect("e2e_red", 0, 0, 1.0f, 1.0f);
    draw_->DrawImageRect("e2e_halfwhite.png", 0, 0, 0.25f, 0.5f);              // half white over red
    draw_->DrawImageRect("e2e_halfwhite.png", 0.25f, 0, 0.25f, 0.5f, &faint);  // a quarter white
    draw_->DrawImageRect("e2e_halfwhite.png", 0.5f, 0, 0.25f, 0.5f, &replace); // white, alpha ignored
    OgreTestEnvironment::Get().RenderAndRead();
    // Green and blue tell the cases apart, as red is 255 throughout. Alpha 128 is about 0.5,
    // giving 0.5 * 255 = 128 over red; the extra alpha of 0.5 halves that to about 64; blending 0
    // writes the white unblended. The tolerance of 4 covers rounding.
    ExpectPixel(100, 100, 255, 128, 128, 4);
    ExpectPixel(356, 100, 255, 64, 64, 4);
    ExpectPixel(612, 100, 255, 255, 255, 2);
    ExpectPixel(900, 600, 255, 0, 0);
}

TEST_F(DrawManagerE2ETest, MissingTextureIsLoggedOnceAndTheFrameStillRenders) {
    MakeColourTexture("e2e_blue", 0, 0, 255);
    OgreTestEnvironment& env = OgreTestEnvironment::Get();
    for (int frame = 0; frame < 4; ++frame) {
        draw_->BeginFrame();
        draw_->DrawImage("e2e_nowhere.png", 0.5f, 0.5f);
        draw_->DrawImageRect("e2e_nowhere.png", 0, 0, 1, 1);
        // Drawn after the two missing images, so it also shows that a failed draw does not stop
        // later ones in the same frame.
        draw_->DrawImageRect("e2e_blue", 0, 0, 0.25f, 0.25f);
        env.RenderAndRead();
        ExpectPixel(100, 100, 0, 0, 255);
    }
    // Four frames with two draws each make eight attempts at the missing name, yet one line is
    // expected.
    EXPECT_EQ(CountLinesWith(env.TakeLog(), "e2e_nowhere.png"), 1u);
}

TEST_F(DrawManagerE2ETest, TextureMemoryReportGoesToTheLog) {
    WritePng("e2e_listed.png", 4, 4, {1, 2, 3, 255});
    OgreTestEnvironment& env = OgreTestEnvironment::Get();
    env.RescanResources();
    draw_->LoadTexture("e2e_listed.png", "General");
    env.TakeLog();
    draw_->LogTextureMemory(true);
    // OGRE's work-queue threads log their start on their own time (late on a loaded machine):
    // the report is its own lines.
    std::vector<std::string> lines;
    for (const std::string& line : env.TakeLog())
        if (line.rfind("VarnixQelt Info:", 0) == 0) lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    // Only the start of the line is compared, because the amount that follows depends on what else
    // is loaded. It must be the first line of the report, which is why the log was emptied after
    // loading.
    EXPECT_EQ(lines[0].rfind("VarnixQelt Info: Textures are currently using ", 0), 0u) << lines[0];
    EXPECT_EQ(
        CountLinesWith(lines, "VarnixQelt Info:  Texture with name 'e2e_listed.png' is loaded in group 'General'"), 1u);
}

TEST_F(DrawManagerE2ETest, LoadImagePixelsReadsAPng) {
    WritePng("e2e_pixels.png", 3, 2, {1, 2, 3, 4});
    OgreTestEnvironment::Get().RescanResources();
    VarnixImage image;
    ASSERT_TRUE(draw_->LoadImagePixels("e2e_pixels.png", "General", image));
    EXPECT_EQ(image.GetWidth(), 3);
    EXPECT_EQ(image.GetHeight(), 2);
    EXPECT_TRUE(image.HasAlpha());
    // The last pixel of the 3 x 2 image. Its four values all differ, so swapped channels would be
    // noticed, and so would colours multiplied by the very low alpha.
    const VarnixColour8 c = image.GetPixel(2, 1);
    EXPECT_EQ(c.r, 1);
    EXPECT_EQ(c.g, 2);
    EXPECT_EQ(c.b, 3);
    EXPECT_EQ(c.a, 4);
    // A missing file in a declared group gives false; an undeclared group makes the same call
    // throw, as AnUndeclaredGroupIsRefused checks.
    EXPECT_FALSE(draw_->LoadImagePixels("e2e_absent.png", "General", image));
}

TEST_F(DrawManagerE2ETest, UnloadTextureLetsGoOfItsMaterials) {
    MakeColourTexture("e2e_gone", 9, 9, 9);
    draw_->BeginFrame();
    draw_->DrawImageRect("e2e_gone", 0, 0, 0.1f, 0.1f);
    OgreTestEnvironment::Get().RenderAndRead();
    // Taken as a raw pointer so that the test holds no reference that would keep the texture alive
    // past UnloadTexture. It is good for the null check only and must not be followed after the
    // unload.
    Ogre::Texture* before = Ogre::TextureManager::getSingleton().getByName("e2e_gone", "General").get();
    ASSERT_NE(before, nullptr);
    draw_->UnloadTexture("e2e_gone");
    EXPECT_FALSE(Ogre::TextureManager::getSingleton().getByName("e2e_gone", "General"));
    EXPECT_FALSE(draw_->HasTextureSize("e2e_gone"));
    draw_->BeginFrame();
    OgreTestEnvironment::Get().RenderAndRead(); // renders nothing of it, and does not crash
}

TEST_F(DrawManagerE2ETest, DdsWriterOutputLoadsBackIntoOgre) {
    const int size = 512;
    std::vector<uint8_t> bgra(static_cast<size_t>(size) * size * 4);
    for (size_t i = 0; i < bgra.size(); i += 4) {
        bgra[i] = 0;       // blue
        bgra[i + 1] = 0;   // green
        bgra[i + 2] = 255; // red
        bgra[i + 3] = 255;
    }
    OgreTestEnvironment& env = OgreTestEnvironment::Get();
    const std::string path = env.GetMediaFolder() + "/e2e_skin.dds";
    VarnixDDSTextureWriter writer;
    ASSERT_TRUE(writer.WriteDDS(bgra.data(), size, size, path));
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::fseek(f, 0, SEEK_END);
    // DXT1 packs each 4 x 4 block into 8 bytes: 128 * 128 blocks * 8 = 131072 bytes, plus 128
    // bytes of DDS signature and header. The total leaves no room for mipmaps.
    EXPECT_EQ(std::ftell(f), 131200L);
    std::fclose(f);

    env.RescanResources();
    draw_->LoadTexture("e2e_skin.dds", "General");
    Ogre::TexturePtr t = Ogre::TextureManager::getSingleton().getByName("e2e_skin.dds", "General");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->getWidth(), 512u);
    EXPECT_EQ(t->getFormat(), Ogre::PF_DXT1);
    t.reset();
    draw_->BeginFrame();
    draw_->DrawImageRect("e2e_skin.dds", 0, 0, 1, 1);
    env.RenderAndRead();
    ExpectPixel(512, 384, 255, 0, 0, 4);
}

TEST_F(DrawManagerE2ETest, LockedPixelsRoundTripOnStaticTextures) {
    // Static write-only textures (the default usage) are the ones OGRE's own GL lock spoils.
    ASSERT_TRUE(draw_->CreateTexture("e2e_static", "General", 8, 4, VarnixTextureUsageDefault, true));
    VarnixPixelBox box;
    ASSERT_TRUE(draw_->LockTexture("e2e_static", box, true));
    // Each byte gets a value that tells its place: row * 40 + byte index. At 4 bytes a pixel a row
    // is 32 bytes, less than 40, so no two rows share a value, and the largest, 3 * 40 + 31 = 151,
    // fits in a byte.
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width * box.bytesPerPixel; ++x)
            box.Row(y)[x] = static_cast<uint8_t>(y * 40 + x);
    draw_->UnlockTexture("e2e_static");
    // Locks the part 3 wide and 2 high that starts at column 2, row 1. Its first byte should
    // therefore be 1 * 40 + 2 * 4 = 48 at 4 bytes a pixel, which fails if the offset is ignored or
    // counted in bytes.
    ASSERT_TRUE(draw_->LockTexture("e2e_static", 2, 1, 3, 2, box));
    EXPECT_EQ(box.width, 3);
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width * box.bytesPerPixel; ++x)
            ASSERT_EQ(box.Row(y)[x], static_cast<uint8_t>((y + 1) * 40 + 2 * box.bytesPerPixel + x)) << x << "," << y;
    draw_->UnlockTexture("e2e_static");
    // Row 0 lies outside the part locked before, so this shows that unlocking a part leaves the
    // rest of the texture as it was.
    ASSERT_TRUE(draw_->LockTexture("e2e_static", box));
    for (int x = 0; x < 16; ++x)
        ASSERT_EQ(box.Row(0)[x], static_cast<uint8_t>(x));
    draw_->UnlockTexture("e2e_static");
}

TEST_F(DrawManagerE2ETest, DrawableObjectLoadsItsTextureAndDrawsInThe800By600Space) {
    WritePng("e2e_card.png", 100, 100, {40, 160, 220, 255});
    OgreTestEnvironment& env = OgreTestEnvironment::Get();
    env.RescanResources();
    Varnix2DDrawableObject card;
    card.LoadTexture("e2e_card.png");
    EXPECT_EQ(card.GetWidth(), 100);
    EXPECT_EQ(card.GetHeight(), 100);
    draw_->BeginFrame();
    card.Draw(80, 60); // 100 x 100 of 800 x 600 at (80, 60): window pixels (102.4, 76.8) to (230.4, 204.8)
    env.RenderAndRead();
    // Both axes scale by 1.28 (1024 / 800 and 768 / 600). The points lie about three to five
    // pixels inside and outside the card's edges, so a wrong scale or offset of more than that
    // fails.
    ExpectPixel(106, 80, 40, 160, 220);
    ExpectPixel(166, 140, 40, 160, 220);
    ExpectPixel(226, 200, 40, 160, 220);
    ExpectPixel(98, 140, 0, 0, 0);
    ExpectPixel(166, 72, 0, 0, 0);
    ExpectPixel(235, 140, 0, 0, 0);
    ExpectPixel(166, 209, 0, 0, 0);
    EXPECT_EQ(CountLinesWith(env.TakeLog(), "Cannot"), 0u);
}

TEST_F(DrawManagerE2ETest, AnUndeclaredGroupIsRefused) {
    WritePng("e2e_sign.png", 4, 4, {1, 2, 3, 255});
    OgreTestEnvironment::Get().RescanResources();
    VarnixImage pixels;
    // Both modes are tried, so the refusal must not depend on the power-of-two setting.
    for (bool powerOfTwo : {false, true}) {
        draw_->SetForcePowerOfTwo(powerOfTwo);
        EXPECT_THROW(draw_->LoadTexture("e2e_sign.png", "e2e_Signs"), std::exception) << powerOfTwo;
    }
    EXPECT_THROW(draw_->LoadImagePixels("e2e_sign.png", "e2e_Signs", pixels), std::exception);
    // Unlike the two loading calls, creating a texture in an unknown group reports the failure by
    // its return value and does not throw.
    EXPECT_FALSE(draw_->CreateTexture("e2e_panel", "e2e_Signs", 8, 8, VarnixTextureUsageDefault, true));
    EXPECT_FALSE(draw_->IsTextureLoaded("e2e_sign.png"));
    EXPECT_FALSE(draw_->IsTextureLoaded("e2e_panel"));
    EXPECT_EQ(CountLinesWith(OgreTestEnvironment::Get().TakeLog(), "Cannot find a group named e2e_Signs"), 1u);
}

TEST_F(DrawManagerE2ETest, TexturesAreFoundWhateverTheLetterCaseAndDrawnUnderTheAskedName) {
    NestedImageFolder folder;
    folder.Write("E2E_Case/Gfx/Reel.PNG", 64, 32, {200, 100, 50, 255});
    folder.Index();
    WritePng("e2e_Bare.PNG", 64, 32, {30, 60, 240, 255}); // in a folder listed without its sub-folders
    OgreTestEnvironment& env = OgreTestEnvironment::Get();
    env.RescanResources();
    struct Case {
        const char* asked;
        bool powerOfTwo;
        Colour colour;
    };
    // Covers both places a file may be, the indexed sub-folders and the media folder itself, each
    // with power-of-two mode off and on. The second name also uses backslashes. The two files
    // differ in colour, so finding the wrong one would show.
    const Case cases[] = {
        {"e2e_case/gfx/reel.png", false, {200, 100, 50, 255}},
        {"e2e_CASE\\GFX\\REEL.png", true, {200, 100, 50, 255}},
        {"e2e_bare.png", false, {30, 60, 240, 255}},
        {"e2e_BARE.png", true, {30, 60, 240, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        draw_->SetForcePowerOfTwo(c.powerOfTwo);
        draw_->LoadTexture(c.asked, "General");
        ASSERT_TRUE(draw_->IsTextureLoaded(c.asked));
        EXPECT_EQ(draw_->GetTextureWidth(c.asked), 64.0f);
        EXPECT_EQ(draw_->GetTextureHeight(c.asked), 32.0f);
        draw_->BeginFrame();
        draw_->DrawImage(c.asked, 0.5f, 0.5f);
        env.RenderAndRead();
        ExpectPixel(512, 384, c.colour.r, c.colour.g, c.colour.b);
        ExpectPixel(512 - 30, 384 - 14, c.colour.r, c.colour.g, c.colour.b);
        ExpectPixel(512 - 34, 384, 0, 0, 0);
        // Two names lead to the same file, so each case unloads its texture before the next loads
        // it under another spelling.
        draw_->UnloadTexture(c.asked);
        EXPECT_FALSE(draw_->IsTextureLoaded(c.asked));
    }
    EXPECT_EQ(CountLinesWith(env.TakeLog(), "Cannot"), 0u);
}

TEST_F(DrawManagerE2ETest, FontSheetsAlphaMapsAndByteMapsAreFoundWhateverTheLetterCase) {
    NestedImageFolder folder;
    folder.Write("E2E_Case/Fonts/Digits.PNG", 20, 8, {255, 255, 255, 255});
    folder.Write("E2E_Case/Masks/Glow.PNG", 6, 4, {0, 0, 0, 77});
    folder.Write("E2E_Case/Maps/Keys.PNG", 1024, 768, {10, 20, 30, 255});
    folder.Index();

    VarnixBitmapFont font;
    const int widths[] = {8, 9};
    ASSERT_TRUE(font.LoadFromImage("e2e_case\\fonts\\digits.png", 2, 2, '0', widths));
    EXPECT_EQ(font.GetGlyphSheet().GetWidth(), 20);
    EXPECT_EQ(font.GetGlyphSheet().GetPixel(19, 7).r, 255);

    VarnixAlphaChannelMap mask;
    mask.LoadAlphaChannelData("e2e_case/masks/glow.png");
    ASSERT_TRUE(mask.IsLoaded());
    EXPECT_EQ(mask.GetWidth(), 6);
    EXPECT_EQ(mask.GetAlpha(5, 3), 77);

    VarnixByteMap keys;
    keys.Load("E2E_CASE/MAPS/KEYS.png", true);
    ASSERT_TRUE(keys.IsLoaded());
    const Ogre::ColourValue key = keys.GetColourAt(0.5f, 0.5f);
    // GetColourAt gives channels on the 0 to 255 scale of the file, not the 0 to 1 range usual for
    // an Ogre::ColourValue. Its position is a fraction of the map, here the centre.
    EXPECT_EQ(key.r, 10.0f);
    EXPECT_EQ(key.g, 20.0f);
    EXPECT_EQ(key.b, 30.0f);
}

// The game names shared files by their path from its working folder, which lies two levels below
// the game root ("../../Slots/Shared/Fonts/..."), while the root is one of the group's folders.
TEST_F(DrawManagerE2ETest, NamesWrittenAsPathsFromTheWorkingFolderAreFound) {
    NestedImageFolder folder;
    folder.Write("E2E_Up/Fonts/Digits.png", 20, 8, {255, 255, 255, 255});
    folder.Write("E2E_Up/Gfx/Plate.png", 64, 32, {40, 200, 90, 255});
    folder.Index();
    // The path depends on where the test is started: from /build/tests, a folder in /tmp becomes
    // "../../tmp/...". The check below makes sure that it really climbs out of the working folder,
    // without which the test would prove nothing.
    const std::string up = std::filesystem::relative(folder.Path(), std::filesystem::current_path()).generic_string();
    ASSERT_EQ(up.compare(0, 3, "../"), 0) << up;
    OgreTestEnvironment& env = OgreTestEnvironment::Get();
    env.TakeLog();

    VarnixBitmapFont font;
    const int widths[] = {8, 9};
    ASSERT_TRUE(font.LoadFromImage(up + "/E2E_Up/Fonts/Digits.png", 2, 2, '0', widths));
    EXPECT_EQ(font.GetGlyphSheet().GetWidth(), 20);

    const std::string plate = up + "/e2e_up/gfx/plate.png"; // and in another letter case
    draw_->LoadTexture(plate, "General");
    ASSERT_TRUE(draw_->IsTextureLoaded(plate));
    draw_->BeginFrame();
    draw_->DrawImage(plate, 0.5f, 0.5f);
    env.RenderAndRead();
    ExpectPixel(512, 384, 40, 200, 90);
    draw_->UnloadTexture(plate);
    EXPECT_EQ(CountLinesWith(env.TakeLog(), "Cannot"), 0u);
}

} // namespace DrawManagerE2ETest
