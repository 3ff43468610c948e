// The 2D draw manager on real OGRE (GL, under Xvfb): what is drawn is read back from the window.
#include "e2e/OgreTestEnvironment.h"
#include "engine/VarnixDDSTextureWriter.h"
#include "engine/VarnixImage.h"
#include "engine/ogre/OgreDrawManager.h"

#include <Ogre.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float PX = 1.0f / 1024.0f;
constexpr float PY = 1.0f / 768.0f;

struct Colour {
    uint8_t r, g, b, a;
};

// Writes a PNG of one colour into the media folder.
void WritePng(const std::string& name, int w, int h, Colour c) {
    OgreTestEnvironment& env = OgreTestEnvironment::Get();
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = c.r;
        pixels[i + 1] = c.g;
        pixels[i + 2] = c.b;
        pixels[i + 3] = c.a;
    }
    Ogre::Image image;
    image.loadDynamicImage(pixels.data(), static_cast<Ogre::uint32>(w), static_cast<Ogre::uint32>(h), 1,
                           Ogre::PF_BYTE_RGBA);
    image.save(env.GetMediaFolder() + "/" + name);
}

void ExpectPixel(int x, int y, int r, int g, int b, int tolerance = 2) {
    const OgreTestEnvironment::Rgb p = OgreTestEnvironment::Get().Pixel(x, y);
    EXPECT_NEAR(p.r, r, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(p.g, g, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(p.b, b, tolerance) << "at " << x << "," << y;
}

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
        env.TakeLog();
    }
    void TearDown() override {
        draw_->Shutdown();
        draw_.reset();
        OgreTestEnvironment& env = OgreTestEnvironment::Get();
        env.GetSceneManager()->destroySceneNode(node_);
        // Leave none of this suite's textures behind (all are named "e2e_...").
        std::vector<Ogre::ResourcePtr> mine;
        for (const auto& item : Ogre::TextureManager::getSingleton().getResourceIterator())
            if (item.second->getName().rfind("e2e_", 0) == 0) mine.push_back(item.second);
        for (const Ogre::ResourcePtr& texture : mine)
            Ogre::TextureManager::getSingleton().remove(texture);
    }
    // A texture of one colour made through CreateTexture and FillTextureColour.
    void MakeColourTexture(const std::string& name, int r, int g, int b, bool hasAlpha = true) {
        ASSERT_TRUE(draw_->CreateTexture(name, "General", 16, 16, VarnixTextureUsageDefault, hasAlpha));
        draw_->FillTextureColour(name, r, g, b, nullptr);
        if (hasAlpha) {
            // Fill leaves alpha alone; make the texture opaque.
            VarnixPixelBox box;
            ASSERT_TRUE(draw_->LockTexture(name, box));
            int red, green, blue, alpha;
            ASSERT_TRUE(VarnixChannelOffsets(box.format, red, green, blue, alpha));
            for (int y = 0; y < box.height; ++y)
                for (int x = 0; x < box.width; ++x)
                    box.Row(y)[x * box.bytesPerPixel + alpha] = 255;
            draw_->UnlockTexture(name);
        }
    }

    Ogre::SceneNode* node_ = nullptr;
    std::unique_ptr<OgreDrawManager> draw_;
};

} // namespace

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
    EXPECT_EQ(draw_->GetBatchCount(), 4u); // red, green(+4), red, blue

    // The next frame shows only what it draws.
    draw_->BeginFrame();
    draw_->DrawImageRect("e2e_blue", 100 * PX, 100 * PY, 100 * PX, 100 * PY);
    env.RenderAndRead();
    ExpectPixel(150, 150, 0, 0, 255);
    ExpectPixel(450, 450, 0, 0, 0);
}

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
    draw_->DrawImage("e2e_orange.png", 0.5f, 0.5f);
    env.RenderAndRead();
    ExpectPixel(512, 384, 0, 0, 0);
    EXPECT_EQ(draw_->GetTextureWidth("e2e_orange.png"), 64.0f);
    EXPECT_EQ(draw_->GetTextureHeight("e2e_orange.png"), 32.0f);

    draw_->BeginFrame();
    draw_->DrawImage("e2e_orange.png", 0.5f, 0.5f);
    env.RenderAndRead();
    ExpectPixel(512, 384, 200, 100, 50);
    ExpectPixel(512 - 30, 384 - 14, 200, 100, 50);
    ExpectPixel(512 - 34, 384, 0, 0, 0); // just outside the 64 x 32 image
    ExpectPixel(512, 384 + 18, 0, 0, 0);
}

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
        draw_->DrawImageRect("e2e_blue", 0, 0, 0.25f, 0.25f);
        env.RenderAndRead();
        ExpectPixel(100, 100, 0, 0, 255);
    }
    EXPECT_EQ(CountLinesWith(env.TakeLog(), "e2e_nowhere.png"), 1u);
}

TEST_F(DrawManagerE2ETest, TextureMemoryReportGoesToTheLog) {
    WritePng("e2e_listed.png", 4, 4, {1, 2, 3, 255});
    OgreTestEnvironment& env = OgreTestEnvironment::Get();
    env.RescanResources();
    draw_->LoadTexture("e2e_listed.png", "General");
    env.TakeLog();
    draw_->LogTextureMemory(true);
    const std::vector<std::string> lines = env.TakeLog();
    ASSERT_FALSE(lines.empty());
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
    const VarnixColour8 c = image.GetPixel(2, 1);
    EXPECT_EQ(c.r, 1);
    EXPECT_EQ(c.g, 2);
    EXPECT_EQ(c.b, 3);
    EXPECT_EQ(c.a, 4);
    EXPECT_FALSE(draw_->LoadImagePixels("e2e_absent.png", "General", image));
}

TEST_F(DrawManagerE2ETest, UnloadTextureLetsGoOfItsMaterials) {
    MakeColourTexture("e2e_gone", 9, 9, 9);
    draw_->BeginFrame();
    draw_->DrawImageRect("e2e_gone", 0, 0, 0.1f, 0.1f);
    OgreTestEnvironment::Get().RenderAndRead();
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
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width * box.bytesPerPixel; ++x)
            box.Row(y)[x] = static_cast<uint8_t>(y * 40 + x);
    draw_->UnlockTexture("e2e_static");
    ASSERT_TRUE(draw_->LockTexture("e2e_static", 2, 1, 3, 2, box));
    EXPECT_EQ(box.width, 3);
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width * box.bytesPerPixel; ++x)
            ASSERT_EQ(box.Row(y)[x], static_cast<uint8_t>((y + 1) * 40 + 2 * box.bytesPerPixel + x)) << x << "," << y;
    draw_->UnlockTexture("e2e_static");
    ASSERT_TRUE(draw_->LockTexture("e2e_static", box));
    for (int x = 0; x < 16; ++x)
        ASSERT_EQ(box.Row(0)[x], static_cast<uint8_t>(x));
    draw_->UnlockTexture("e2e_static");
}
