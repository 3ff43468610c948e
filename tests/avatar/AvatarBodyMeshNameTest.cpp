#include "avatar/AvatarBodyMeshName.h"

#include "avatar/Casino3DCharacter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The resources as a set of names; every question is recorded, and a found name is rewritten the
// way the real check rewrites it (folder + "/" + name), so a caller that hands over its own name
// instead of a copy shows up.
struct FakeResources {
    std::set<std::string> names;
    std::vector<std::string> asked;

    AvatarBodyMeshName::ExistsFunction Function() {
        return [this](std::string& name) {
            asked.push_back(name);
            if (names.count(name) == 0) return false;
            name = "Media/" + name;
            return true;
        };
    }
};

struct ComposeCase {
    bool male;
    int32_t bottom;
    int32_t top;
    int32_t shoes;
    bool highDetail;
    const char* expected;
};

void PrintTo(const ComposeCase& c, std::ostream* os) {
    *os << (c.male ? "male" : "female") << "_bottom" << c.bottom << "_top" << c.top << "_shoes" << c.shoes
        << (c.highDetail ? "_high" : "_lod");
}

class AvatarBodyMeshNameCompose : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(AvatarBodyMeshNameCompose, JoinsSexBottomTopShoesAndDetail) {
    const ComposeCase& c = GetParam();
    EXPECT_EQ(AvatarBodyMeshName::Compose(c.male, c.bottom, c.top, c.shoes, c.highDetail), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Looks, AvatarBodyMeshNameCompose,
                         ::testing::Values(
                             // The default male look.
                             ComposeCase{true, 7, 2, 12, false, "M_PantsTShirtShoeLOD.mesh"},
                             // A dress always goes with the tight top, whatever the top's category.
                             ComposeCase{false, 16, 2, 27, true, "F_DressTightTopHighHeel.mesh"},
                             ComposeCase{false, 14, 24, 29, false, "F_CasualDressTightTopSandalLOD.mesh"},
                             // The other dress categories keep their top.
                             ComposeCase{false, 13, 24, 26, false, "F_CasualDressHoodyCowboyBootLOD.mesh"},
                             ComposeCase{false, 15, 23, 28, true, "F_DressCamasolHighHeelBoot.mesh"},
                             ComposeCase{true, 8, 0, 0, true, "M_PantsPoloShoe.mesh"},
                             ComposeCase{true, 9, 1, 0, true, "M_ShortsLongSleeveShoe.mesh"},
                             ComposeCase{false, 10, 3, 0, true, "F_CaprisSweaterShoe.mesh"},
                             ComposeCase{false, 11, 4, 0, true, "F_SkirtSuitShoe.mesh"},
                             ComposeCase{false, 17, 5, 0, true, "F_MidriffSkirtTightTopShoe.mesh"},
                             ComposeCase{false, 18, 6, 0, true, "F_MiniSkirtVestShoe.mesh"},
                             ComposeCase{false, 19, 25, 0, true, "F_PantsFlaredLooseSleeveShoe.mesh"},
                             ComposeCase{false, 20, 2, 0, true, "F_PantsSuitTShirtShoe.mesh"},
                             ComposeCase{false, 21, 2, 0, true, "F_TightBottomTShirtShoe.mesh"},
                             ComposeCase{true, 22, 2, 0, true, "M_WindShortsTShirtShoe.mesh"},
                             // Categories without a word of their own: trousers, T-shirt and plain shoes.
                             ComposeCase{true, 12, 7, 25, true, "M_PantsTShirtShoe.mesh"},
                             ComposeCase{true, -1, 22, 30, false, "M_PantsTShirtShoeLOD.mesh"},
                             ComposeCase{true, 23, 26, 6, false, "M_PantsTShirtShoeLOD.mesh"}));

TEST(AvatarBodyMeshNameTest, TheNameAsComposedWinsWhenTheResourcesHoldIt) {
    Casino3DCharacter man("Al", 1, nullptr, false, false, false);
    FakeResources resources;
    resources.names = {"M_PantsTShirtShoeLOD.mesh", "M_PantsTShirtLOD.mesh"};
    // The check rewrites what it is given; the chosen name stays a bare file name.
    EXPECT_EQ(AvatarBodyMeshName::Choose(man, resources.Function()), "M_PantsTShirtShoeLOD.mesh");
    EXPECT_EQ(resources.asked, std::vector<std::string>{"M_PantsTShirtShoeLOD.mesh"});
}

TEST(AvatarBodyMeshNameTest, AMissingShoeVariantDropsTheFirstShoeWord) {
    Casino3DCharacter man("Al", 1, nullptr, false, false, false);
    FakeResources resources;
    resources.names = {"M_PantsTShirtLOD.mesh"};
    EXPECT_EQ(AvatarBodyMeshName::Choose(man, resources.Function()), "M_PantsTShirtLOD.mesh");
    EXPECT_EQ(resources.asked, (std::vector<std::string>{"M_PantsTShirtShoeLOD.mesh", "M_PantsTShirtLOD.mesh"}));

    man.BottomCategory = 9;
    man.TopCategory = 0;
    resources.asked.clear();
    resources.names = {"M_ShortsPoloLOD.mesh"};
    EXPECT_EQ(AvatarBodyMeshName::Choose(man, resources.Function()), "M_ShortsPoloLOD.mesh");
}

TEST(AvatarBodyMeshNameTest, WithoutEitherNameTheSexFallbackIsUsedUnasked) {
    Casino3DCharacter woman("Bea", 2, nullptr, true, false, false);
    woman.SetDefaultFemaleLook();
    woman.BottomCategory = 16;
    woman.ShoesCategory = 27;
    FakeResources resources; // nothing at all, not even the fallback
    EXPECT_EQ(AvatarBodyMeshName::Choose(woman, resources.Function()), "F_PantsTShirtLOD.mesh");
    // No "Shoe" to drop: the same name is asked twice, the fallback never.
    EXPECT_EQ(resources.asked,
              (std::vector<std::string>{"F_DressTightTopHighHeel.mesh", "F_DressTightTopHighHeel.mesh"}));

    Casino3DCharacter man("Al", 1, nullptr, false, false, false);
    man.ShoesCategory = 26;
    resources.asked.clear();
    EXPECT_EQ(AvatarBodyMeshName::Choose(man, resources.Function()), "M_PantsTShirtLOD.mesh");
}

TEST(AvatarBodyMeshNameTest, PresetPlayersWearTheirOwnBodyWithoutAQuestion) {
    FakeResources resources;
    Casino3DCharacter dealer("Dealer", 900, nullptr, false, false, false);
    EXPECT_EQ(AvatarBodyMeshName::Choose(dealer, resources.Function()), "Preset_Dealer.mesh");

    // Found by player name too, and the pit boss by the second spelling of his name.
    Casino3DCharacter cashier("Someone", 901, nullptr, false, false, false);
    cashier.PlayerName = "Cashier";
    EXPECT_EQ(AvatarBodyMeshName::Choose(cashier, resources.Function()), "Preset_Cashier.mesh");
    Casino3DCharacter boss("Boss", 902, nullptr, false, false, false);
    boss.PlayerName = "Pit Boss";
    EXPECT_EQ(AvatarBodyMeshName::Choose(boss, resources.Function()), "Preset_PitBoss.mesh");
    EXPECT_TRUE(resources.asked.empty());

    EXPECT_FALSE(AvatarBodyMeshName::PresetIsMale(2)); // the cashier
    EXPECT_TRUE(AvatarBodyMeshName::PresetIsMale(1));
    EXPECT_EQ(AvatarBodyMeshName::PresetBodyMesh(-1), "");
    EXPECT_EQ(AvatarBodyMeshName::PresetBodyMesh(7), "");
}

} // namespace
