/*
 * Checks the wardrobe of clothes, hair, glasses and hats by building it for real and comparing it
 * with known ids, counts, names, rectangles and colours. A catalogue starts empty and fills itself
 * at the first FindItem, so tests that walk GetItems make a look-up first and drop its result.
 * Some tests hold rules over the whole content, others spot-check single garments, and two
 * parameterised tables cover headwear names and the mesh worn by each sex. The last tests add
 * items and layers by id, clear the catalogue and follow the global pointer it sets while it
 * lives.
 */
#include "avatar/ClothingCatalogue.h"

#include "avatar/ClothingCategory.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

namespace {

// The ids of the wardrobe: 0..45, 53..56, 256..659, 661 and 663..742.
std::set<int32_t> ExpectedIds() {
    // The five ranges hold 46 + 4 + 404 + 1 + 80 = 535 ids, the same number the tests expect from
    // GetItemCount. Whoever adds a garment has to change both.
    std::set<int32_t> ids;
    // Both ends are included, so range(661, 661) adds exactly one id and leaves 660 and 662 as
    // gaps.
    auto range = [&ids](int32_t first, int32_t last) {
        for (int32_t id = first; id <= last; ++id)
            ids.insert(id);
    };
    range(0, 45);
    range(53, 56);
    range(256, 659);
    range(661, 661);
    range(663, 742);
    return ids;
}

// Turns channel values of 0..255 into floats of 0..1 with full alpha, so that expected colours can
// be written as bytes: 242 becomes 242 / 255, about 0.949.
VarnixColour Rgb(int r, int g, int b) {
    return VarnixColour(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                        1.0f);
}

// Compares everything in a layer except its colour, which callers check themselves where it
// matters. The checks are EXPECTs, so one wrong field does not hide the others.
void ExpectLayer(const ClothingLayer& layer, const std::string& texture, int x, int y, int w, int h, bool colourable) {
    EXPECT_EQ(layer.TextureName, texture);
    EXPECT_EQ(layer.X, x);
    EXPECT_EQ(layer.Y, y);
    EXPECT_EQ(layer.Width, w);
    EXPECT_EQ(layer.Height, h);
    EXPECT_EQ(layer.Colourable, colourable) << texture;
}

// GoogleTest makes a new fixture object for each test, so each one starts with an unbuilt
// catalogue and cannot see items or layers that another test added.
class ClothingCatalogueTest : public ::testing::Test {
protected:
    ClothingCatalogue catalogue;
};

} // namespace

TEST_F(ClothingCatalogueTest, TheFirstLookUpBuildsAllItemsOnceAndTheSecondDoesNotBuildAgain) {
    // Constructing the catalogue is enough to register it; no look-up has happened yet.
    EXPECT_EQ(GetClothingCatalogue(), &catalogue);
    EXPECT_EQ(catalogue.GetItemCount(), 0) << "nothing is built before the first look-up";
    const ClothingItem* red = catalogue.FindItem(0);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(catalogue.GetItemCount(), 535);
    // The address has to stay the same because callers keep the pointer, as the layer test below
    // does with its suit while it goes on calling the catalogue.
    EXPECT_EQ(catalogue.FindItem(0), red) << "the item stays where it was";
    EXPECT_EQ(catalogue.GetItemCount(), 535);
}

TEST_F(ClothingCatalogueTest, TheIdsAreExactlyTheWardrobesAndEachIsUsedOnce) {
    // Called only to make the catalogue build itself. Without it the item count is still 0 and
    // there would be nothing to compare.
    catalogue.FindItem(0);
    std::set<int32_t> ids;
    // insert returns false in its second part when the id is already in the set, which is how a
    // duplicate shows up. Comparing the sets alone would miss it, since a set swallows repeats.
    for (const auto& item : catalogue.GetItems())
        EXPECT_TRUE(ids.insert(item->Id).second) << "id " << item->Id << " twice";
    EXPECT_EQ(ids, ExpectedIds());
    // Runs past both ends and through the gaps, so ids such as -1, 46, 255, 660, 662 and 743 must
    // give null, and not a neighbouring item.
    for (int32_t id = -5; id < 760; ++id)
        EXPECT_EQ(catalogue.FindItem(id) != nullptr, ExpectedIds().count(id) == 1) << "id " << id;
}

TEST_F(ClothingCatalogueTest, LayerCountsAndCategoriesAreDistributedAsTheWardrobeHasThem) {
    catalogue.FindItem(0);
    std::map<int, int> byLayers;
    std::map<int, int> byCategory;
    for (const auto& item : catalogue.GetItems()) {
        ++byLayers[item->LayerCount];
        ++byCategory[item->Category];
        // Garments have layers and no meshes; hair, glasses and hats the other way round.
        if (item->Category <= ClothingCategorySportShoes) {
            EXPECT_GE(item->LayerCount, 1) << item->Id;
            EXPECT_TRUE(item->MeshName.empty() && item->MaterialName.empty()) << item->Id;
        } else {
            EXPECT_EQ(item->LayerCount, 0) << item->Id;
        }
        // Unused layers keep their defaults.
        for (int i = item->LayerCount; i < ClothingItem::MaxLayers; ++i) {
            EXPECT_TRUE(item->Layers[i].TextureName.empty());
            EXPECT_FALSE(item->Layers[i].Colourable);
            EXPECT_EQ(item->Layers[i].Colour, VarnixColour::White());
        }
    }
    // The counts add up to 535. The 285 items without layers are the 70 glasses, 34 hair items and
    // 181 hats checked below, which leaves 8 + 79 + 97 + 66 = 250 garments.
    EXPECT_EQ(byLayers, (std::map<int, int>{{0, 285}, {1, 8}, {2, 79}, {3, 97}, {4, 66}}));
    EXPECT_EQ(byCategory[ClothingCategoryGlasses], 70);
    EXPECT_EQ(byCategory[ClothingCategoryHair], 34);
    EXPECT_EQ(byCategory[ClothingCategoryCap] + byCategory[ClothingCategoryWesternHat] +
                  byCategory[ClothingCategoryNoveltyHat] + byCategory[ClothingCategoryHat],
              181);
    EXPECT_EQ(byCategory[ClothingCategoryTightTopDress], 33);
    // No item uses these three categories. count asks without creating an entry, whereas the []
    // used above would insert a zero and make the category look present.
    EXPECT_EQ(byCategory.count(20) + byCategory.count(25) + byCategory.count(36), 0u);
}

TEST_F(ClothingCatalogueTest, PatternedGarmentsEndInOneOverlayAfterTheirColourableLayers) {
    catalogue.FindItem(0);
    for (const auto& item : catalogue.GetItems()) {
        // The rule covers garments from the id limit upwards; lower ids and headwear are skipped.
        if (item->Id < ClothingFixedColourIdLimit || item->Category > ClothingCategorySportShoes) continue;
        // Item 277 ends in a colourable layer that follows a fixed one, and item 358 has its fixed
        // buttons at index 1, before the overlay. Both are checked by name further down.
        if (item->Id == 277 || item->Id == 358) continue; // the two that break the pattern
        // One colourable layer plus the overlay makes two the smallest count that fits the
        // pattern. The check stops the test here, as the last index is worked out from the count
        // below.
        ASSERT_GE(item->LayerCount, 2) << item->Id;
        // Stops one short of the last layer: with four layers, 0, 1 and 2 must be colourable and 3
        // must not.
        for (int i = 0; i + 1 < item->LayerCount; ++i)
            EXPECT_TRUE(item->Layers[i].Colourable) << item->Id << " layer " << i;
        EXPECT_FALSE(item->Layers[item->LayerCount - 1].Colourable) << item->Id;
    }
}

TEST_F(ClothingCatalogueTest, EveryTextureHasOneRectangleWhereverItIsUsed) {
    catalogue.FindItem(0);
    std::map<std::string, std::tuple<int, int, int, int>> rects;
    for (const auto& item : catalogue.GetItems()) {
        for (int i = 0; i < item->LayerCount; ++i) {
            const ClothingLayer& layer = item->Layers[i];
            const auto rect = std::make_tuple(layer.X, layer.Y, layer.Width, layer.Height);
            // emplace leaves an existing entry alone and returns it, so the first use of a texture
            // fixes its rectangle and each later use is compared with that one. A name seen for
            // the first time is compared with itself and passes.
            auto inserted = rects.emplace(layer.TextureName, rect);
            EXPECT_EQ(inserted.first->second, rect) << layer.TextureName << " in item " << item->Id;
        }
    }
}

// Samples the three plain families: T-shirts by ids 0 and 3, long sleeves by 20 and polos by 28.
// Each has a colourable diffuse layer that carries the shirt's colour, and the overlays checked
// here are fixed.
TEST_F(ClothingCatalogueTest, PlainShirtsComeInTheTenPaletteColours) {
    const ClothingItem* red = catalogue.FindItem(0);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->Category, ClothingCategoryTShirt);
    EXPECT_EQ(red->IconName, "TSHIRT_ONE_COLOR.jpg");
    EXPECT_EQ(red->Layers[0].Colour, Rgb(212, 1, 1));

    const ClothingItem* orange = catalogue.FindItem(3);
    ASSERT_NE(orange, nullptr);
    ASSERT_EQ(orange->LayerCount, 2);
    // X, Y, width and height, in that order. The shirt rectangles end at the right edge of a 1024
    // wide skin: 724 + 300 here and 424 + 600 for the long sleeves.
    ExpectLayer(orange->Layers[0], "Tshirt_Diffuse.png", 724, 81, 300, 915, true);
    EXPECT_EQ(orange->Layers[0].Colour, Rgb(251, 179, 1));
    ExpectLayer(orange->Layers[1], "Tshirt_Overlay.png", 724, 81, 300, 915, false);
    // An overlay has no colour of its own and keeps the default white.
    EXPECT_EQ(orange->Layers[1].Colour, VarnixColour::White());

    const ClothingItem* whitePolo = catalogue.FindItem(28);
    ASSERT_NE(whitePolo, nullptr);
    EXPECT_EQ(whitePolo->Category, ClothingCategoryPolo);
    ExpectLayer(whitePolo->Layers[0], "Polo_Diffuse.png", 724, 84, 300, 940, true);
    EXPECT_EQ(whitePolo->Layers[0].Colour, Rgb(242, 242, 242));

    const ClothingItem* purpleLong = catalogue.FindItem(20);
    ASSERT_NE(purpleLong, nullptr);
    EXPECT_EQ(purpleLong->Category, ClothingCategoryLongSleeve);
    ExpectLayer(purpleLong->Layers[1], "LongSleeved_Overlay.png", 424, 73, 600, 951, false);
    EXPECT_EQ(purpleLong->Layers[0].Colour, Rgb(113, 1, 179));
}

// Pins garments whose layers are easy to get wrong: an unusual order, an unusual colourable flag
// or an odd texture name. Layer order is part of the data, so each index here matters.
TEST_F(ClothingCatalogueTest, TheNamedGarmentsOfTheWardrobe) {
    const ClothingItem* blackJeans = catalogue.FindItem(33);
    ASSERT_NE(blackJeans, nullptr);
    EXPECT_EQ(blackJeans->Category, ClothingCategoryJeans);
    ASSERT_EQ(blackJeans->LayerCount, 3);
    EXPECT_EQ(blackJeans->Layers[0].Colour, Rgb(0, 0, 0));
    // The buttons are the third layer of these jeans but the second layer of item 358 below, where
    // the overlay follows them.
    ExpectLayer(blackJeans->Layers[2], "Jeans_Buttons.png", 0, 0, 120, 250, false);

    const ClothingItem* jeans358 = catalogue.FindItem(358);
    ASSERT_NE(jeans358, nullptr);
    ExpectLayer(jeans358->Layers[1], "Jeans_Buttons.png", 0, 0, 120, 250, false);
    ExpectLayer(jeans358->Layers[2], "Jeans_Overlay.png", 0, 0, 800, 460, false);

    const ClothingItem* shorts361 = catalogue.FindItem(361);
    ASSERT_NE(shorts361, nullptr);
    // Unlike the buttons of the jeans, those of the shorts are colourable.
    ExpectLayer(shorts361->Layers[1], "Shorts_Buttons.png", 0, 77, 250, 160, true);

    const ClothingItem* tennis = catalogue.FindItem(42);
    ASSERT_NE(tennis, nullptr);
    ASSERT_EQ(tennis->LayerCount, 1);
    ExpectLayer(tennis->Layers[0], "Shoes_Tennis01.png", 0, 0, 1024, 1024, false);
    EXPECT_EQ(tennis->Layers[0].Colour, VarnixColour::White());

    const ClothingItem* corset = catalogue.FindItem(277);
    ASSERT_NE(corset, nullptr);
    ASSERT_EQ(corset->LayerCount, 4);
    // The string is colourable although it lies after the fixed layer at index 2, which is why the
    // overlay test leaves this item out.
    EXPECT_TRUE(corset->Layers[3].Colourable);
    EXPECT_EQ(corset->Layers[3].TextureName, "DressTightTop_CorsetString_Pattern.png");
    EXPECT_FALSE(corset->Layers[2].Colourable);

    const ClothingItem* dice = catalogue.FindItem(331);
    ASSERT_NE(dice, nullptr);
    // The pattern numbered 2 comes before the one numbered 1. Sorting the layers by name would
    // break this item.
    EXPECT_EQ(dice->Layers[1].TextureName, "Polo_Dice_2_Pattern.png");
    EXPECT_EQ(dice->Layers[2].TextureName, "Polo_Dice_1_Pattern.png");

    const ClothingItem* snowflakes = catalogue.FindItem(356);
    ASSERT_NE(snowflakes, nullptr);
    // Texture names are compared letter by letter, so the capital S in "TShirt" and the plural
    // "Patterns" must stay as they are, even though the plain shirts spell it "Tshirt".
    EXPECT_EQ(snowflakes->Layers[1].TextureName, "TShirt_Snowflakes_1_Patterns.png");

    const ClothingItem* halterBats = catalogue.FindItem(282);
    ASSERT_NE(halterBats, nullptr);
    EXPECT_EQ(halterBats->IconName, "DRESS_HALTER_BATS.jpg");
    EXPECT_EQ(halterBats->Layers[1].TextureName, "DressTightTop_HalterBats_Pattern.png");
    EXPECT_EQ(halterBats->Layers[2].TextureName, "DressTightTop_Halter_Overlay.png");

    const ClothingItem* torso = catalogue.FindItem(691);
    ASSERT_NE(torso, nullptr);
    ExpectLayer(torso->Layers[1], "3Color_Tshirt_DiffuseTorso.png", 724, 81, 300, 915, true);

    const ClothingItem* highTops = catalogue.FindItem(359);
    ASSERT_NE(highTops, nullptr);
    // All four layers share one rectangle, which ends at 439 + 320 = 759 across and 668 + 340 =
    // 1008 down. Comparing tuples checks the four numbers in one go.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(std::make_tuple(highTops->Layers[i].X, highTops->Layers[i].Y, highTops->Layers[i].Width,
                                  highTops->Layers[i].Height),
                  std::make_tuple(439, 668, 320, 340));

    const ClothingItem* decal = catalogue.FindItem(742);
    ASSERT_NE(decal, nullptr);
    EXPECT_FALSE(decal->DecalName.empty());
    int decals = 0;
    // Together with the check above, a total of one proves that item 742 is the only one with a
    // decal.
    for (const auto& item : catalogue.GetItems())
        decals += item->DecalName.empty() ? 0 : 1;
    EXPECT_EQ(decals, 1) << "one garment carries a decal";

    // These four ids are real items with an empty icon name, so code that shows icons cannot take
    // an empty name to mean that the item is missing.
    for (int32_t id = 53; id <= 56; ++id) {
        ASSERT_NE(catalogue.FindItem(id), nullptr);
        EXPECT_EQ(catalogue.FindItem(id)->IconName, "") << id;
    }
    EXPECT_EQ(catalogue.FindItem(53)->Category, ClothingCategoryVest);
    EXPECT_EQ(catalogue.FindItem(258)->Category, ClothingCategoryStrappedDress);
    EXPECT_EQ(catalogue.FindItem(718)->Category, ClothingCategoryHighHeels);
}

// One row of expected names. The category is written as a plain number, so renumbering the
// category constants makes these rows fail even when the items themselves are unchanged.
struct HeadwearCase {
    int32_t id;
    int32_t category;
    const char* icon;
    const char* mesh;
    const char* material;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the same namespace as
// HeadwearCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const HeadwearCase& c, std::ostream* os) {
    *os << "id" << c.id;
}

class ClothingCatalogueHeadwearTest : public ::testing::TestWithParam<HeadwearCase> {
protected:
    ClothingCatalogue catalogue;
};

// Each row runs on a new catalogue, so the look-up here also builds the whole content. The layer
// count must be 0 because headwear is drawn from a mesh and a material.
TEST_P(ClothingCatalogueHeadwearTest, NamesOfTheItem) {
    const HeadwearCase& c = GetParam();
    const ClothingItem* item = catalogue.FindItem(c.id);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Category, c.category);
    EXPECT_EQ(item->IconName, c.icon);
    EXPECT_EQ(item->MeshName, c.mesh);
    EXPECT_EQ(item->MaterialName, c.material);
    EXPECT_EQ(item->LayerCount, 0);
    EXPECT_EQ(item->DecalName, "");
}

// Many rows hold names that do not follow from one another, so they cannot be generated from a
// pattern: 587 has "Gray" in its icon and "Grey" in its material, 641 lacks the usual "Sh" ending,
// and the gambler hat 617 uses the mesh of a cowboy hat. Items 470, 471 and 649 stand for wearing
// nothing and have neither mesh nor material. The lambda at the end names each case after its id,
// such as "Id472", and test names must be unique, so an id can appear only once.
INSTANTIATE_TEST_SUITE_P(
    Table, ClothingCatalogueHeadwearTest,
    ::testing::Values(
        HeadwearCase{472, 33, "Icon_BaseballCapBlack.png", "BaseballCap.mesh", "BaseballCapSh"},
        HeadwearCase{473, 33, "Icon_BaseballCapBlue.png", "BaseballCap.mesh", "BaseballCapBlueSh"},
        HeadwearCase{587, 37, "Icon_LongshoreCapGray.png", "LongshoreCap.mesh", "LongshoreCapGreySh"},
        HeadwearCase{641, 37, "Icon_TopHatBlueBand.png", "TopHat.mesh", "TopHatBlueBandHat"},
        HeadwearCase{640, 37, "Icon_TopHat.png", "TopHat.mesh", "TopHatSh"},
        HeadwearCase{455, 32, "Icon_M_Afro.png", "M_Hair_Afro.mesh", "Afro_Hair"},
        HeadwearCase{437, 32, "Icon_F_Afro.png", "F_Hair_Afro.mesh", "Afro_Hair"},
        HeadwearCase{456, 32, "M_Icon_AfroBig.png", "M_Hair_AfroBig.mesh", "Afro_Hair"},
        HeadwearCase{470, 32, "Icon_M_Bald.png", "", ""}, HeadwearCase{471, 31, "Icon_NoGlasses.jpg", "", ""},
        HeadwearCase{649, 37, "Icon_NoHats.jpg", "", ""},
        HeadwearCase{380, 31, "Icon_M_AviatorSunglassesGoldBlack.png", "AviatorSunglasses.mesh", "AviatorSunglassesSh"},
        HeadwearCase{385, 31, "Icon_F_BigframeGlasses_Black.png", "BigframeSunglasses.mesh", "BigframeGlassesBlackSh"},
        HeadwearCase{388, 31, "Icon_F_BigframeGlasses_White.png", "BigframeSunglasses.mesh", "BigframeGlassesWhiteSh"},
        HeadwearCase{389, 31, "Icon_F_BigframeSunglassesBlackRed.png", "BigframeSunglasses.mesh",
                     "BigframeSunglassesBlackRedSh"},
        HeadwearCase{436, 31, "Icon_M_WraparoundSunglassesOrangeLens.png", "WraparoundSunglasses.mesh",
                     "WraparoundSunglassesOrangeLensSh"},
        HeadwearCase{727, 31, "Icon_Glasses_MC_Brown.png", "GlassesC.mesh", "MaleGlassesCBrown"},
        HeadwearCase{732, 31, "Icon_Glasses_MA_Black.png", "GlassesA.mesh", "MaleGlassesABlack"},
        HeadwearCase{733, 31, "Icon_Glasses_FC_Brown.png", "Fem_Glasses_3.mesh", "FemaleGlassesCBrown"},
        HeadwearCase{738, 31, "Icon_Glasses_FA_Black.png", "Fem_Glasses_1.mesh", "FemaleGlassesABlack"},
        HeadwearCase{525, 34, "Icon_CowboyHatACowPrint.png", "CowboyHatA.mesh", "CowboyHatASh"},
        HeadwearCase{526, 34, "Icon_CowboyHatACrosshatch.png", "CowboyHatA.mesh", "CowboyHatCrosshatchASh"},
        HeadwearCase{535, 34, "Icon_CowboyHatBCrosshatch.png", "CowboyHatB.mesh", "CowboyHatCrosshatchBSh"},
        HeadwearCase{546, 34, "Icon_CowboyHatCLightLeather.png", "CowboyHatC.mesh", "CowboyHatLightLeatherCSh"},
        HeadwearCase{515, 37, "Icon_WomensCabbieHatBlue.png", "CabbieHat.mesh", "CabbieHatKnittedBlueSh"},
        HeadwearCase{516, 37, "Icon_WomensCabbieHatDenim.png", "CabbieHat.mesh", "CabbieHatSh"},
        HeadwearCase{548, 37, "Icon_DrivingHatBrown.png", "DrivingCap.mesh", "DrivingCapSh"},
        HeadwearCase{547, 37, "Icon_DrivingHatBlueHoundstooth.png", "DrivingCap.mesh", "DrivingCapBlueHoundstoothSh"},
        HeadwearCase{617, 37, "Icon_GamblerHatBlack.png", "CowboyHatC.mesh", "GamblerHatBlackSh"},
        HeadwearCase{620, 37, "Icon_StovePipeHat.png", "StovepipeHat.mesh", "StovepipeHatSh"},
        HeadwearCase{621, 37, "Icon_StovePipeHatBlueBand.png", "StovepipeHat.mesh", "StovepipeBlueBandHatSh"},
        HeadwearCase{625, 37, "Icon_TiltedBrimHat1Red.png", "TiltedBrimHat1.mesh", "TiltedBrimHatRed1Sh"},
        HeadwearCase{624, 37, "Icon_TiltedBrimHat1BlackStriped.png", "TiltedBrimHat1.mesh", "TiltedBrimHat1Sh"},
        HeadwearCase{633, 37, "Icon_TiltedBrimHat2Pink.png", "TiltedBrimHat2.mesh", "TiltedBrimHatPink2Sh"},
        HeadwearCase{615, 33, "Icon_TruckerCapYellow.png", "TruckerCap.mesh", "TruckerCapYellowSh"},
        HeadwearCase{592, 35, "Icon_PropBeanie.png", "PropBeanie.mesh", "PropBeanieSh"},
        HeadwearCase{739, 35, "Icon_PirateHat_Admeral.jpg", "PirateHat_Admeral.mesh", "PirateHat_Admeral_mat"},
        HeadwearCase{648, 37, "Icon_WiseGuyHatWhite.png", "WiseGuyHat.mesh", "WiseGuyHatWhiteSh"}),
    [](const ::testing::TestParamInfo<HeadwearCase>& p) { return "Id" + std::to_string(p.param.id); });

TEST_F(ClothingCatalogueTest, BothJadeHelmetsShareOneMaterial) {
    const ClothingItem* male = catalogue.FindItem(740);
    const ClothingItem* female = catalogue.FindItem(741);
    ASSERT_NE(male, nullptr);
    ASSERT_NE(female, nullptr);
    EXPECT_EQ(male->MaterialName, female->MaterialName);
    // Two empty names would also be equal, so this keeps the comparison above from passing on
    // nothing.
    EXPECT_FALSE(male->MaterialName.empty());
    EXPECT_EQ(male->IconName, "Icon_JadeHatMale.jpg");
}

// One worn item and the sex of the avatar wearing it. The label becomes part of the test name, so
// it must be unique and made of letters and digits.
struct WornMeshCase {
    const char* label;
    int32_t id;
    bool male;
    const char* mesh;
};

void PrintTo(const WornMeshCase& c, std::ostream* os) {
    *os << c.label;
}

class ClothingCatalogueWornMeshTest : public ::testing::TestWithParam<WornMeshCase> {
protected:
    ClothingCatalogue catalogue;
};

// Hair keeps its stored name whichever sex is asked for: 437 on a male still gives
// "F_Hair_Afro.mesh". An item without a mesh gives an empty name, not a lone "M_" or "F_".
TEST_P(ClothingCatalogueWornMeshTest, MeshAttached) {
    const ClothingItem* item = catalogue.FindItem(GetParam().id);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetWornMeshName(GetParam().male), GetParam().mesh);
}

// Glasses and hats get the prefix of the avatar's sex once; a name that already carries one keeps
// it alone (the female glasses never become "F_Fem_...").
INSTANTIATE_TEST_SUITE_P(Table, ClothingCatalogueWornMeshTest,
                         ::testing::Values(WornMeshCase{"MaleCap", 472, true, "M_BaseballCap.mesh"},
                                           WornMeshCase{"FemaleCap", 472, false, "F_BaseballCap.mesh"},
                                           WornMeshCase{"MaleGlassesC", 727, true, "M_GlassesC.mesh"},
                                           WornMeshCase{"FemaleGlasses3", 733, false, "Fem_Glasses_3.mesh"},
                                           WornMeshCase{"FemaleGlasses1OnAMale", 737, true, "Fem_Glasses_1.mesh"},
                                           WornMeshCase{"FemaleAviators", 380, false, "F_AviatorSunglasses.mesh"},
                                           WornMeshCase{"HairAsItIs", 437, true, "F_Hair_Afro.mesh"},
                                           WornMeshCase{"HairMale", 465, true, "M_Hair_PartedA.mesh"},
                                           WornMeshCase{"NoGlasses", 471, true, ""},
                                           WornMeshCase{"Bald", 470, false, ""}),
                         [](const ::testing::TestParamInfo<WornMeshCase>& p) { return std::string(p.param.label); });

// Walks all items, not just the glasses, and asks for both sexes.
TEST_F(ClothingCatalogueTest, NoGlassesItemEverGetsTheSexPrefixTwice) {
    catalogue.FindItem(0);
    for (const auto& item : catalogue.GetItems()) {
        for (bool male : {true, false}) {
            const std::string mesh = item->GetWornMeshName(male);
            // rfind with position 0 can match only at the very start, so this is a test for a
            // prefix. "F_Hair_Afro.mesh" passes, while "F_F_Hair_Afro.mesh" would fail.
            for (const char* twice : {"M_M_", "F_F_", "M_F_", "F_M_", "F_Fem_", "M_Fem_"})
                EXPECT_EQ(mesh.rfind(twice, 0), std::string::npos) << item->Id << " " << mesh;
        }
    }
}

TEST_F(ClothingCatalogueTest, AFifthLayerAndALayerOfAnUnknownItemAreDropped) {
    const ClothingItem* suit = catalogue.FindItem(341);
    ASSERT_NE(suit, nullptr);
    ASSERT_EQ(suit->LayerCount, 4);
    // A copy, because suit points at the live item and would show any change on both sides of the
    // comparison.
    const ClothingItem before = *suit;
    // Both ways of adding a layer are tried on the full item, as each must respect the limit of
    // four.
    catalogue.AddOverlayLayer(341, "Extra.png", 1, 2, 3, 4);
    catalogue.AddColourableLayer(341, "Extra.png", 1, 2, 3, 4, VarnixColour::Red());
    EXPECT_EQ(suit->LayerCount, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(suit->Layers[i].TextureName, before.Layers[i].TextureName);

    // Id 50 lies in the gap between 45 and 53. Adding a layer must not create an item for it, so
    // the look-up stays null and the count stays at 535.
    catalogue.AddOverlayLayer(50, "Nowhere.png", 0, 0, 1, 1);
    catalogue.AddColourableLayer(50, "Nowhere.png", 0, 0, 1, 1, VarnixColour::Red());
    EXPECT_EQ(catalogue.FindItem(50), nullptr);
    EXPECT_EQ(catalogue.GetItemCount(), 535);
}

TEST_F(ClothingCatalogueTest, AddedItemsTakeLayersInOrderOverlaysStayWhite) {
    catalogue.FindItem(0); // built, so the new item goes after the content
    // The strings are icon, mesh, material and decal, in that order. The item has to exist before
    // its layers, because layers are attached by id and dropped when the id is unknown.
    catalogue.AddItem(9000, ClothingCategoryTShirt, "Icon.jpg", "Mesh.mesh", "Material", "Decal.dds");
    // These fractions are powers of two and exact in a float, so the colour can be compared for
    // equality below.
    catalogue.AddColourableLayer(9000, "Base.png", 1, 2, 3, 4, VarnixColour(0.5f, 0.25f, 0.125f, 1.0f));
    catalogue.AddOverlayLayer(9000, "Shade.png", 5, 6, 7, 8);
    const ClothingItem* item = catalogue.FindItem(9000);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->MeshName, "Mesh.mesh");
    EXPECT_EQ(item->MaterialName, "Material");
    EXPECT_EQ(item->DecalName, "Decal.dds");
    ASSERT_EQ(item->LayerCount, 2);
    ExpectLayer(item->Layers[0], "Base.png", 1, 2, 3, 4, true);
    EXPECT_EQ(item->Layers[0].Colour, VarnixColour(0.5f, 0.25f, 0.125f, 1.0f));
    ExpectLayer(item->Layers[1], "Shade.png", 5, 6, 7, 8, false);
    EXPECT_EQ(item->Layers[1].Colour, VarnixColour::White());

    // A second item with a taken id is added, and look-ups keep answering with the first.
    catalogue.AddItem(0, ClothingCategoryPolo, "Other.jpg", "", "", "");
    EXPECT_EQ(catalogue.FindItem(0)->IconName, "TSHIRT_ONE_COLOR.jpg");
}

TEST_F(ClothingCatalogueTest, ClearEmptiesTheCatalogueAndTheNextLookUpBuildsAFreshCopy) {
    ASSERT_NE(catalogue.FindItem(470), nullptr);
    // Item 42 has one layer, so there is room and the overlay is really added. A catalogue that
    // kept it would show two layers after the rebuild.
    catalogue.AddOverlayLayer(42, "Changed.png", 0, 0, 1, 1); // a change that a rebuild must not keep
    catalogue.Clear();
    EXPECT_EQ(catalogue.GetItemCount(), 0);
    // Looked up again after Clear, since a pointer from before it belongs to the old content.
    const ClothingItem* tennis = catalogue.FindItem(42);
    ASSERT_NE(tennis, nullptr);
    EXPECT_EQ(catalogue.GetItemCount(), 535);
    EXPECT_EQ(tennis->LayerCount, 1);
    EXPECT_EQ(tennis->Layers[0].TextureName, "Shoes_Tennis01.png");
}

// Uses plain TEST, because the fixture's own catalogue would already be registered and the first
// check needs none. The inner block ends the catalogue's life before the last check.
TEST(ClothingCatalogueLifeTest, TheCatalogueRegistersItselfAndClearsTheRegistration) {
    EXPECT_EQ(GetClothingCatalogue(), nullptr);
    {
        ClothingCatalogue catalogue;
        EXPECT_EQ(GetClothingCatalogue(), &catalogue);
        // Builds the content, so that a filled catalogue is destroyed and not just an empty one.
        catalogue.FindItem(1);
    }
    EXPECT_EQ(GetClothingCatalogue(), nullptr);
}
