/*
 * Checks the colour and text of the name tag over an avatar, and the guild line. The level picks
 * the colour in steps of ten, but an away or busy flag overrides it with red and adds a mark to
 * the name. The guild line is built separately from a name and a number counted from zero.
 */
#include "avatar/AvatarNameTagStyle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LevelCase {
    int32_t level;
    VarnixColour colour;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the same namespace as LevelCase.
void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << "level" << c.level;
}

class AvatarNameTagLevelColour : public ::testing::TestWithParam<LevelCase> {};

TEST_P(AvatarNameTagLevelColour, RisesWithTheLevel) {
    const LevelCase& c = GetParam();
    EXPECT_EQ(AvatarNameTagStyle::Colour(c.level, 0), c.colour) << "level " << c.level;
}

const VarnixColour kWhite(1, 1, 1, 1);
const VarnixColour kCyan(0, 1, 1, 1);
const VarnixColour kViolet(0.7843f, 0, 1, 1);
const VarnixColour kBronze(0.7843f, 0.451f, 0.1961f, 1);
const VarnixColour kSteel(0.549f, 0.7059f, 0.7843f, 1);
const VarnixColour kGold(1, 0.8627f, 0, 1);
const VarnixColour kRed(1, 0, 0, 1);

// Both ends of the bands are listed, so a threshold that is off by one fails: 19 is still cyan, 20
// is violet. From 60 up it stays red, and zero or negative levels are white.
INSTANTIATE_TEST_SUITE_P(Boundaries, AvatarNameTagLevelColour,
                         ::testing::Values(LevelCase{1, kWhite}, LevelCase{9, kWhite}, LevelCase{10, kCyan},
                                           LevelCase{19, kCyan}, LevelCase{20, kViolet}, LevelCase{29, kViolet},
                                           LevelCase{30, kBronze}, LevelCase{39, kBronze}, LevelCase{40, kSteel},
                                           LevelCase{49, kSteel}, LevelCase{50, kGold}, LevelCase{55, kGold},
                                           LevelCase{59, kGold}, LevelCase{60, kRed}, LevelCase{250, kRed},
                                           LevelCase{0, kWhite}, LevelCase{-5, kWhite}));

TEST(AvatarNameTagStyleTest, AwayOrBusyIsRedWithItsMark) {
    struct Case {
        uint8_t presence;
        const char* caption;
        bool red;
    };
    const Case cases[] = {
        {0x00, "Zoe", false},     {0x10, "Zoe[AFK]", true},
        {0x40, "Zoe[DND]", true}, {0x50, "Zoe[AFK]", true}, // away wins over busy
        {0x20, "Zoe", false},     {0x8F, "Zoe", false},     // other flags change nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AvatarNameTagStyle::Caption("Zoe", c.presence), c.caption) << int(c.presence);
        // Level 15 is cyan by itself, so red here can come only from the presence flags. At level
        // 60 the two could not be told apart.
        EXPECT_EQ(AvatarNameTagStyle::Colour(15, c.presence), c.red ? kRed : kCyan) << int(c.presence);
    }
}

TEST(AvatarNameTagStyleTest, GuildCaptionCountsFromOneWithoutASpace) {
    EXPECT_EQ(AvatarNameTagStyle::GuildCaption("Aces", 0), "Aces(1)");
    EXPECT_EQ(AvatarNameTagStyle::GuildCaption("Aces", 41), "Aces(42)");
    // An index of -1 gives a single space, not "Aces(0)" and not an empty string.
    EXPECT_EQ(AvatarNameTagStyle::GuildCaption("Aces", -1), " ");
    // The largest 32-bit index still gains one, so the sum has to be made in a wider or unsigned
    // type.
    EXPECT_EQ(AvatarNameTagStyle::GuildCaption("Aces", 2147483647), "Aces(2147483648)");
}

} // namespace
