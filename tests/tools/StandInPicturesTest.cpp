// The stand-in pictures a recording draw manager is given (support/StandInPictures.h): the sizes of
// every manifest's images, the pixels of its hit maps, as the game root of stand-ins holds them.
#include "support/StandInPictures.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixImage.h"

#include <gtest/gtest.h>

TEST(StandInPictures, HoldTheManifestsImagesBySizeAndTheirHitMapsByPixels) {
    const std::shared_ptr<const RecordingStandIns> pictures = StandInPictures();
    ASSERT_NE(pictures, nullptr);
    EXPECT_EQ(StandInPictures(), pictures) << "the manifests are read once";
    // An image as its machine's manifest lists it.
    const RecordingStandIns::Picture* directions = pictures->Find("Pomfrett/Gfx/Bonus/Directions.png");
    ASSERT_NE(directions, nullptr);
    EXPECT_EQ(directions->width, 520);
    EXPECT_EQ(directions->height, 200);
    EXPECT_EQ(directions->pixels, nullptr);
    // A hit map with its quads' key colours: Quilbray's first soldier at the middle of its quad.
    RecordingDrawManager draw;
    draw.UseStandIns(pictures);
    VarnixImage map;
    ASSERT_TRUE(
        draw.LoadImagePixels("../../Slots/Quessaly/Quilbray/Gfx/BonusRound/SoldierMOColorMap.bmp", "General", map));
    ASSERT_EQ(map.GetWidth(), 1024);
    ASSERT_EQ(map.GetHeight(), 768);
    const VarnixColour8 soldier = map.GetPixel(909, 391);
    EXPECT_EQ(soldier.r, 255);
    EXPECT_EQ(soldier.g, 255);
    EXPECT_EQ(soldier.b, 1);
    EXPECT_EQ(map.GetPixel(0, 0).r, 0);
}
