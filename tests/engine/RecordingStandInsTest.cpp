/*
 * Checks a table of pictures that stand in for image files, and how RecordingDrawManager uses it.
 * Some entries hold only a size, others pixels as well. Loading a texture by a listed name takes
 * the size from the table without creating a texture, while reading an image needs an entry with
 * pixels. Names are matched loosely in slashes, letter case and leading folders, and a real image
 * file goes ahead of the table.
 */
#include "engine/RecordingDrawManager.h"
#include "engine/VarnixImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::shared_ptr<const RecordingStandIns> Table() {
    auto table = std::make_shared<RecordingStandIns>();
    table->AddSize("Pomfrett/Gfx/Bonus/Directions.png", 400, 120);
    table->AddSize("Downloads09/Ostrebel/Gfx/Bonus/Door.png", 64, 32);
    table->AddSize("Other/Gfx/Bonus/Door.png", 10, 10);
    // Listed twice: the first listing wins.
    table->AddSize("Pomfrett/Gfx/Bonus/Directions.png", 1, 1);
    VarnixImage map(4, 2, VarnixPixelFormat::RGBA8);
    // The last column of the last row is marked, so a reader that swaps x and y or loses the size
    // would not find this colour there.
    map.SetPixel(3, 1, VarnixColour8{255, 255, 7, 255});
    table->AddPixels("Slots/Quessaly/Quilbray/Gfx/Map.bmp", map);
    return table;
}

} // namespace

TEST(RecordingStandIns, FindsANameAsTheGameRootListingFindsAFile) {
    const std::shared_ptr<const RecordingStandIns> table = Table();
    // Five entries were added, but the repeated path counts once.
    EXPECT_EQ(table->Count(), 4u);
    const RecordingStandIns::Picture* exact = table->Find("Pomfrett/Gfx/Bonus/Directions.png");
    ASSERT_NE(exact, nullptr);
    EXPECT_EQ(exact->width, 400);
    EXPECT_EQ(exact->height, 120);
    // An entry added by size alone has no pixel data, so check this pointer before using it.
    EXPECT_EQ(exact->pixels, nullptr);
    // Either slash, any letter case, "../" and "./" in front.
    EXPECT_EQ(table->Find("..\\..\\POMFRETT\\gfx\\Bonus\\directions.PNG"), exact);
    // The doubled slash counts as one.
    EXPECT_EQ(table->Find("./Pomfrett//Gfx/Bonus/Directions.png"), exact);
    // Below a folder by that name: the first path in path order.
    const RecordingStandIns::Picture* door = table->Find("Gfx/Bonus/Door.png");
    ASSERT_NE(door, nullptr);
    // "Downloads09/..." sorts before "Other/...", so the 64 wide door is found and not the 10 wide
    // one.
    EXPECT_EQ(door->width, 64);
    EXPECT_EQ(table->Find("Ostrebel/Gfx/Bonus/Door.png"), door);
    EXPECT_EQ(table->Find("Other/Gfx/Bonus/Door.png")->width, 10);
    // Only whole folder names match; what is listed nowhere is not found.
    EXPECT_EQ(table->Find("frett/Gfx/Bonus/Directions.png"), nullptr);
    EXPECT_EQ(table->Find("Pomfrett/Gfx/Bonus/Missing.png"), nullptr);
    EXPECT_EQ(table->Find(""), nullptr);
}

TEST(RecordingStandIns, ALoadRecordsTheSizeAndMakesNoTexture) {
    RecordingDrawManager draw;
    draw.LoadTexture("Pomfrett/Gfx/Bonus/Directions.png", "General");
    // Without stand-ins a missing picture has no size.
    EXPECT_EQ(draw.GetTextureWidth("Pomfrett/Gfx/Bonus/Directions.png"), 0.0f);
    // The load above found no size. Loading the same name again below does, so the earlier miss is
    // not kept.
    draw.UseStandIns(Table());
    for (bool powerOfTwo : {false, true}) {
        SCOPED_TRACE(powerOfTwo ? "power of two" : "any size");
        draw.SetForcePowerOfTwo(powerOfTwo);
        const std::string name =
            powerOfTwo ? "..\\..\\Pomfrett\\Gfx\\Bonus\\Directions.png" : "Pomfrett/Gfx/Bonus/Directions.png";
        draw.LoadTexture(name, "General");
        // The listed size is reported in both modes; it is not rounded up to 512 when powers of
        // two are forced. No texture is made, so the backing width stays 0.
        EXPECT_EQ(draw.GetTextureWidth(name), 400.0f);
        EXPECT_EQ(draw.GetTextureHeight(name), 120.0f);
        EXPECT_FALSE(draw.TextureExists(name));
        EXPECT_EQ(draw.GetBackingWidth(name), 0);
    }
    // A picture that is listed nowhere still has none.
    draw.LoadTexture("Pomfrett/Gfx/Bonus/Missing.png", "General");
    EXPECT_EQ(draw.GetTextureWidth("Pomfrett/Gfx/Bonus/Missing.png"), 0.0f);
    // An image file of the name wins over the stand-in, with its pixels.
    draw.AddImageFile("Other/Gfx/Bonus/Door.png", 8, 6);
    draw.LoadTexture("Other/Gfx/Bonus/Door.png", "General");
    EXPECT_TRUE(draw.TextureExists("Other/Gfx/Bonus/Door.png"));
    EXPECT_EQ(draw.GetTextureWidth("Other/Gfx/Bonus/Door.png"), 8.0f);
}

TEST(RecordingStandIns, AHitMapIsReadWithItsPixelsAPictureKnownBySizeIsNot) {
    RecordingDrawManager draw;
    draw.UseStandIns(Table());
    VarnixImage read;
    ASSERT_TRUE(draw.LoadImagePixels("../../Slots/Quessaly/Quilbray/Gfx/Map.bmp", "General", read));
    EXPECT_EQ(read.GetWidth(), 4);
    EXPECT_EQ(read.GetHeight(), 2);
    const VarnixColour8 key = read.GetPixel(3, 1);
    EXPECT_EQ(key.r, 255);
    EXPECT_EQ(key.g, 255);
    EXPECT_EQ(key.b, 7);
    // A pixel that Table() never set, showing that the marked colour does not fill the whole
    // image.
    EXPECT_EQ(read.GetPixel(0, 0).b, 0);
    // The name is in the table, but without pixels there is nothing to read, so the call reports
    // failure.
    EXPECT_FALSE(draw.LoadImagePixels("Pomfrett/Gfx/Bonus/Directions.png", "General", read));
}
