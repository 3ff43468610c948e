/*
 * Checks that skin images come from the current draw manager's image files, first by direct loads
 * and then through a whole composition of a character. The source is never handed a draw manager:
 * it fails while none exists and works once one has been constructed.
 */
#include "avatar/DrawManagerSkinImageSource.h"

#include "FakeSkinImageSource.h"
#include "avatar/Casino3DCharacter.h"
#include "avatar/ClothingCatalogue.h"
#include "avatar/SkinComposer.h"
#include "engine/RecordingDrawManager.h"
#include "engine/VarnixImage.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DrawManagerSkinImageSourceTest, ReadsImageFilesOfTheGroupGeneral) {
    DrawManagerSkinImageSource source;
    VarnixImage image;
    EXPECT_FALSE(source.LoadSkinImage("M_SkinColor01.png", image)); // no draw manager

    RecordingDrawManager draw;
    draw.AddImageFile("M_SkinColor01.png", FakeSkinImageSource::Solid(3, 2, VarnixPixelFormat::BGRA8, 1, 2, 3, 4));
    ASSERT_TRUE(source.LoadSkinImage("M_SkinColor01.png", image));
    EXPECT_EQ(image.GetWidth(), 3);
    EXPECT_EQ(image.GetHeight(), 2);
    EXPECT_EQ(image.GetPixel(2, 1).b, 1);
    EXPECT_EQ(image.GetPixel(2, 1).a, 4);
    EXPECT_FALSE(source.LoadSkinImage("Missing.png", image));
}

TEST(DrawManagerSkinImageSourceTest, TheRenderThreadCompositionPaintsTheFilesItFinds) {
    // Silences the log, as just one image file is provided. The old sink is put back before the
    // check.
    const Platform::LogSink old = Platform::SetLogSink([](const std::string&) {});
    RecordingDrawManager draw;
    draw.AddImageFile("M_SkinColor01.png", FakeSkinImageSource::Solid(1024, 1024, VarnixPixelFormat::BGR8, 9, 8, 7));
    DrawManagerSkinImageSource source;
    ClothingCatalogue wardrobe;
    const SkinComposer composer(&source, &wardrobe);
    Casino3DCharacter character("Probe", 1, nullptr, true, false, false);
    std::vector<uint8_t> canvas(SkinComposer::SkinCanvasBytes, 0);
    composer.ComposeCharacter(character, canvas.data());
    Platform::SetLogSink(old);
    // The last pixel of the canvas, four bytes in the order blue, green, red, alpha. The BGR8
    // picture has no alpha, so 255 is expected.
    const size_t last = canvas.size() - 4;
    EXPECT_EQ((std::vector<uint8_t>(canvas.begin() + last, canvas.end())), (std::vector<uint8_t>{9, 8, 7, 255}));
}

} // namespace
