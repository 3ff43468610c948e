/*
 * Checks the character's data without loading a scene: its default looks, icon names, base names
 * and the repair of look values that lie outside their tables. The constructor gives the male
 * look, and the tests then change public fields directly and call one method to see what it keeps
 * or resets. RepairLookValues returns how many values it put back and logs them, so the repair
 * tests replace the log sink and restore it afterwards. Cases that differ only in their values are
 * held in parameter tables. One test sends a damaged record through PlayerRoster to show that the
 * character arrives already repaired.
 */
#include "avatar/Casino3DCharacter.h"

#include "app/PlayerRoster.h"
#include "avatar/Casino3DCharacterTables.h"
#include "engine/VarnixRandom.h"
#include "platform/Log.h"
#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// A null scene manager is enough here, as these tests read and write only the character's own
// data. The three flags switched off are HighDetail, ForceLoad and WhiteNameTag.
Casino3DCharacter MakeCharacter(const std::string& name = "Ann", int id = 7) {
    return Casino3DCharacter(name, id, nullptr, false, false, false);
}

} // namespace

TEST(Casino3DCharacterTest, AFreshCharacterHasTheDefaultMaleLookAndCarriedValues) {
    Casino3DCharacter c("Ann", 1003, nullptr, true, true, false);
    EXPECT_EQ(c.IdentityName, "Ann");
    EXPECT_EQ(c.PlayerName, "Ann");
    EXPECT_EQ(c.CharacterId, 1003);
    EXPECT_EQ(c.GuildTagCaption, " ");
    EXPECT_EQ(c.GuildTagNumber, -1);
    EXPECT_TRUE(c.HighDetail);
    EXPECT_TRUE(c.ForceLoad);
    EXPECT_FALSE(c.WhiteNameTag);
    EXPECT_FALSE(c.Loaded);
    EXPECT_FALSE(c.ShowIconOnly);
    EXPECT_EQ(c.SceneManager, nullptr);

    EXPECT_TRUE(c.Male);
    EXPECT_EQ(c.TopItemId, 27);
    EXPECT_EQ(c.BottomItemId, 32);
    EXPECT_EQ(c.ShoesItemId, 42);
    EXPECT_EQ(c.TopCategory, 2);
    EXPECT_EQ(c.BottomCategory, 7);
    EXPECT_EQ(c.ShoesCategory, 12);
    EXPECT_EQ(c.HairStyle, 0);
    EXPECT_EQ(c.HairColour, 4);
    EXPECT_EQ(c.GlassesStyle, -1);
    EXPECT_EQ(c.BeardStyle, 5) << "no beard";
    EXPECT_EQ(c.BeardColour, 4);
    EXPECT_EQ(c.BrowSize, 1);
    EXPECT_EQ(c.BrowColour, 4);
    EXPECT_EQ(c.HatItemId, -1);
    EXPECT_EQ(c.BeautyMark, -1);
    EXPECT_EQ(c.SkinVersion, 0);

    EXPECT_EQ(c.RealWorldBalance, 500000);
    EXPECT_EQ(c.DreamWorldBalance, 500000);
    EXPECT_TRUE(c.PrizeMeterEnabled);
    EXPECT_TRUE(c.CarriedFlag);
    EXPECT_EQ(c.VipPoints, 0);
    // The index counts from 0 and the picture names from 1, so 5 gives Male6.
    EXPECT_EQ(c.IconIndex, 5);
    EXPECT_EQ(c.GetIconImageName(), "Icons/Male6.png");

    EXPECT_EQ(c.Scale, 1.0f);
    // Each slot starts out on the mesh of the same number. Slot 58, Mouth_Closed, is the one slot
    // with weight, so a fresh face has its mouth closed and no other shape mixed in.
    for (int i = 0; i < Casino3DCharacter::PoseSlotCount; ++i) {
        EXPECT_EQ(c.PoseMeshIndices[i], i);
        EXPECT_EQ(c.PoseWeights[i], i == 58 ? 1.0f : 0.0f) << "slot " << i;
    }
    EXPECT_EQ(c.PoseNames[0], "");
    EXPECT_EQ(c.PoseNames[2], "Belly_Large");
    EXPECT_EQ(c.PoseNames[58], "Mouth_Closed");
    EXPECT_EQ(c.PoseNames[59], "Mouth_Grin");
}

TEST(Casino3DCharacterTest, TheFemaleLookLeavesIdentityCarriedValuesHatSkinVersionAndColours) {
    Casino3DCharacter c = MakeCharacter();
    // The first four values set here must survive the change of look; the four after them, from
    // LipColour to Scale, must be reset by it.
    c.HatItemId = 473;
    c.SkinVersion = 9;
    c.TopColours[1] = 0x11223344u;
    c.RealWorldBalance = 77;
    c.LipColour = 3;
    c.BeautyMark = 4;
    c.PoseWeights[3] = 0.5f;
    c.Scale = 1.2f;
    c.SetDefaultFemaleLook();
    EXPECT_FALSE(c.Male);
    // The two looks have different beard defaults: style -1 and colour 0 here, style 5 and colour
    // 4 for the male look.
    EXPECT_EQ(c.BeardStyle, -1);
    EXPECT_EQ(c.BeardColour, 0);
    EXPECT_EQ(c.BeautyMark, -1);
    EXPECT_EQ(c.LipColour, 0);
    EXPECT_EQ(c.PoseWeights[3], 0.0f);
    EXPECT_EQ(c.Scale, 1.0f);
    EXPECT_EQ(c.HatItemId, 473);
    EXPECT_EQ(c.SkinVersion, 9);
    EXPECT_EQ(c.TopColours[1], 0x11223344u);
    EXPECT_EQ(c.RealWorldBalance, 77);
    EXPECT_EQ(c.IdentityName, "Ann");

    // The male look leaves the make-up and the beauty mark as they are.
    c.LipColour = 2;
    c.BeautyMark = 6;
    // This call changes the sex back but is no full undo of the female look: whatever it does not
    // set keeps its last value.
    c.SetDefaultMaleLook();
    EXPECT_TRUE(c.Male);
    EXPECT_EQ(c.LipColour, 2);
    EXPECT_EQ(c.BeautyMark, 6);
    EXPECT_EQ(c.HatItemId, 473);
}

// The -1 comes from the constructor, since the female look does not touch the hat.
TEST(Casino3DCharacterTest, AFreshFemaleLookAfterConstructionKeepsTheHatAtMinusOne) {
    Casino3DCharacter c = MakeCharacter();
    c.SetDefaultFemaleLook();
    EXPECT_EQ(c.HatItemId, -1);
    EXPECT_EQ(c.BeardStyle, -1);
    EXPECT_EQ(c.BeautyMark, -1);
}

// An icon index and the picture name it must give; an empty name stands for no picture.
struct IconCase {
    int index;
    const char* name;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// IconCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const IconCase& c, std::ostream* os) {
    *os << "index" << c.index;
}

class Casino3DCharacterIconTest : public ::testing::TestWithParam<IconCase> {};

TEST_P(Casino3DCharacterIconTest, IconNameByIndex) {
    Casino3DCharacter c = MakeCharacter();
    c.IconIndex = GetParam().index;
    EXPECT_EQ(c.GetIconImageName(), GetParam().name);
}

// Indices 0 to 9 are the male pictures and 10 to 19 the female ones, each set numbered from 1, so
// 10 gives Female1. The cases sit on both edges of each range, and anything outside 0 to 19 gives
// an empty name.
INSTANTIATE_TEST_SUITE_P(Table, Casino3DCharacterIconTest,
                         ::testing::Values(IconCase{0, "Icons/Male1.png"}, IconCase{5, "Icons/Male6.png"},
                                           IconCase{9, "Icons/Male10.png"}, IconCase{10, "Icons/Female1.png"},
                                           IconCase{19, "Icons/Female10.png"}, IconCase{-1, ""}, IconCase{20, ""},
                                           IconCase{std::numeric_limits<int32_t>::min(), ""}),
                         [](const ::testing::TestParamInfo<IconCase>& p) {
                             // Widened to 64 bits because negating the smallest int32_t would
                             // overflow in 32 bits. The sign is spelled out, as in Minus1, since a
                             // test name may not contain a minus.
                             const int64_t index = p.param.index;
                             return index < 0 ? "Minus" + std::to_string(-index) : "Index" + std::to_string(index);
                         });

TEST(Casino3DCharacterTest, IdleSpeedsLieInTheirRangeAndDifferBetweenCharacters) {
    // A fixed seed makes the two speeds the same on each run, so the check that they differ cannot
    // fail by chance.
    SeedRandom(42);
    Casino3DCharacter a = MakeCharacter("A", 1);
    Casino3DCharacter b = MakeCharacter("B", 2);
    EXPECT_GE(a.IdleTableSpeed, 1.0f);
    EXPECT_LE(a.IdleTableSpeed, 1.5f);
    EXPECT_GE(b.IdleTableSpeed, 1.0f);
    EXPECT_LE(b.IdleTableSpeed, 1.5f);
    EXPECT_NE(a.IdleTableSpeed, b.IdleTableSpeed);
}

// --- base names -----------------------------------------------------------------------------------

struct BaseNameCase {
    // Becomes part of the test name, so it must be unique in the table and made of letters and
    // digits.
    const char* label;
    const char* name;
    int id;
    const char* base;
};

void PrintTo(const BaseNameCase& c, std::ostream* os) {
    *os << c.label;
}

class Casino3DCharacterBaseNameTest : public ::testing::TestWithParam<BaseNameCase> {};

// The base name is the escaped player name followed by the id, with an underscore between them
// where two digits would otherwise meet.
TEST_P(Casino3DCharacterBaseNameTest, BaseName) {
    Casino3DCharacter c = MakeCharacter(GetParam().name, GetParam().id);
    EXPECT_EQ(c.GetBaseName(), GetParam().base);
}

// A byte that is no letter or digit becomes an underscore and two upper-case hex digits, so a
// blank turns into _20. If the escaped name ends in a digit, an underscore is put before the id:
// without it Bob1 with id 2 and Bob with id 12 would both give Bob12. The last digit of an escape
// counts as well, hence a_20_5, while a_2D5 ends its escape in a letter and needs none.
INSTANTIATE_TEST_SUITE_P(
    Table, Casino3DCharacterBaseNameTest,
    ::testing::Values(BaseNameCase{"Temp", "Temp", 0, "Temp0"}, BaseNameCase{"Bob12", "Bob", 12, "Bob12"},
                      BaseNameCase{"Bob1And2", "Bob1", 2, "Bob1_2"}, BaseNameCase{"Negative", "Ann", -3, "Ann-3"},
                      BaseNameCase{"Space", "Ann Lee", 1000, "Ann_20Lee1000"},
                      BaseNameCase{"Slashes", "a/b\\c", 5, "a_2Fb_5Cc5"},
                      BaseNameCase{"Underscore", "x_y", 1, "x_5Fy1"}, BaseNameCase{"Quote", "\"", 1, "_22_1"},
                      BaseNameCase{"HexEnding", "a-", 5, "a_2D5"}, BaseNameCase{"DigitEscape", "a ", 5, "a_20_5"},
                      BaseNameCase{"Empty", "", 12, "12"}, BaseNameCase{"HighByte", "\xE9", 1, "_E9_1"}),
    [](const ::testing::TestParamInfo<BaseNameCase>& p) { return std::string(p.param.label); });

// Draws many name and id pairs and remembers which pair first gave each base name. A base name
// seen again is accepted only if it came from the same pair.
TEST(Casino3DCharacterTest, BaseNamesOfDifferentNamesAndIdsNeverCollide) {
    // Names from an alphabet that invites collisions: digits, the escape mark, blanks and
    // characters that must be escaped.
    const std::string alphabet = "ab12_ -/5F0";
    // The standard fixes the output of this generator for a given seed, so a collision found once
    // can be reproduced.
    std::mt19937 random(7);
    std::map<std::string, std::pair<std::string, int>> seen;
    for (int i = 0; i < 20000; ++i) {
        std::string name;
        // Lengths run from 0 to 4. Short names make the same pairs and near misses come up often,
        // and the empty name is among them.
        const int length = static_cast<int>(random() % 5);
        for (int k = 0; k < length; ++k)
            name += alphabet[random() % alphabet.size()];
        // Ids run from -20 to 179, which covers negative ids and ids of one to three digits.
        const int id = static_cast<int>(random() % 200) - 20;
        const std::string base = MakeCharacter(name, id).GetBaseName();
        // The cast is needed because isalnum is undefined for a negative char. Only the underscore
        // and the minus of a negative id may appear beside letters and digits.
        for (char ch : base)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-') << base;
        auto found = seen.find(base);
        if (found != seen.end()) {
            ASSERT_TRUE(found->second == std::make_pair(name, id))
                << "\"" << name << "\" " << id << " and \"" << found->second.first << "\" " << found->second.second
                << " share " << base;
        }
        // Does nothing if the base name is already there, so the map keeps the first pair.
        seen.emplace(base, std::make_pair(name, id));
    }
}

// --- look values from records ---------------------------------------------------------------------

struct RepairCase {
    // Serves as the test name and is also searched for in the log line, so it must be spelled as
    // the field is named in the log.
    const char* label;
    // A pointer to member lets one test body reach any of the int32_t look fields.
    int32_t Casino3DCharacter::*field;
    int32_t bad;
    int32_t repaired; // for a male character
};

void PrintTo(const RepairCase& c, std::ostream* os) {
    *os << c.label;
}

// Collects the log lines of one test. The sink captures this fixture, so TearDown must put the old
// sink back before the fixture is destroyed.
class Casino3DCharacterRepairTest : public ::testing::TestWithParam<RepairCase> {
protected:
    void SetUp() override {
        oldSink_ = Platform::SetLogSink([this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override { Platform::SetLogSink(oldSink_); }
    std::vector<std::string> log_;
    Platform::LogSink oldSink_;
};

// Starts from a valid male look and spoils a single field, so the count of 1 and the single log
// line can only belong to that field.
TEST_P(Casino3DCharacterRepairTest, AnOutOfRangeValueGoesBackToTheDefaultAndIsLogged) {
    Casino3DCharacter c = MakeCharacter("Zed", 1001);
    c.*GetParam().field = GetParam().bad;
    EXPECT_EQ(c.RepairLookValues(), 1);
    EXPECT_EQ(c.*GetParam().field, GetParam().repaired);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find(GetParam().label), std::string::npos) << log_[0];
    EXPECT_EQ(c.RepairLookValues(), 0) << "a repaired look stays as it is";
}

// Several bad values lie just past their range: BeautyMark 12 is repaired here while 11 is kept in
// the test below. The repaired value is the field's male default and not always 0, for example 4
// for the hair colour and -1 for the glasses style.
INSTANTIATE_TEST_SUITE_P(BadInput, Casino3DCharacterRepairTest,
                         ::testing::Values(RepairCase{"SkinTone", &Casino3DCharacter::SkinTone, 6, 0},
                                           RepairCase{"HairColour", &Casino3DCharacter::HairColour, 57, 4},
                                           RepairCase{"HairStyle", &Casino3DCharacter::HairStyle, 6, 0},
                                           RepairCase{"GlassesStyle", &Casino3DCharacter::GlassesStyle, 3, -1},
                                           RepairCase{"GlassesColour", &Casino3DCharacter::GlassesColour, 2, 0},
                                           RepairCase{"BeardColour", &Casino3DCharacter::BeardColour, -1, 4},
                                           RepairCase{"BrowSize", &Casino3DCharacter::BrowSize, 3, 1},
                                           RepairCase{"BrowColour", &Casino3DCharacter::BrowColour, 10, 4},
                                           RepairCase{"EyeColour", &Casino3DCharacter::EyeColour, 5, 0},
                                           RepairCase{"LipColour", &Casino3DCharacter::LipColour, 6, 0},
                                           RepairCase{"BlushColour", &Casino3DCharacter::BlushColour, 99, 0},
                                           RepairCase{"BlushStrength", &Casino3DCharacter::BlushStrength, 5, 0},
                                           RepairCase{"ShadowColour", &Casino3DCharacter::ShadowColour, 10, 0},
                                           RepairCase{"ShadowStrength", &Casino3DCharacter::ShadowStrength, -2, 0},
                                           RepairCase{"LinerStyle", &Casino3DCharacter::LinerStyle, 3, 0},
                                           RepairCase{"BeautyMark", &Casino3DCharacter::BeautyMark, 12, -1}),
                         [](const ::testing::TestParamInfo<RepairCase>& p) { return std::string(p.param.label); });

// Shows what the repair must leave alone. Hair styles have a gap: 6 is repaired in the table
// above, yet 437 stays because it is a catalogue id and not an index into the built-in styles.
TEST(Casino3DCharacterTest, ValuesInRangeAndItemIdsAreKept) {
    Casino3DCharacter c = MakeCharacter();
    c.HairStyle = 437;    // a catalogue hairstyle
    c.GlassesStyle = 733; // catalogue glasses
    c.HatItemId = 123456; // looked up, never indexed
    c.TopItemId = -99;    // looked up, never indexed
    c.TopCategory = 400;  // the body mesh table has a word for any other value
    c.BeardStyle = 77;    // no beard
    c.IconIndex = 44;     // gives an empty picture name
    c.SkinTone = 5;
    c.BeautyMark = 11;
    // A negative weight is still a finite number, so it is kept.
    c.PoseWeights[10] = -0.5f;
    EXPECT_EQ(c.RepairLookValues(), 0);
    EXPECT_EQ(c.HairStyle, 437);
    EXPECT_EQ(c.GlassesStyle, 733);
    EXPECT_EQ(c.HatItemId, 123456);
    EXPECT_EQ(c.IconIndex, 44);
    EXPECT_EQ(c.PoseWeights[10], -0.5f);
}

TEST(Casino3DCharacterTest, ShapesThatAreNotNumbersOrNoSizeAreRepaired) {
    Casino3DCharacter c = MakeCharacter();
    c.Scale = std::numeric_limits<float>::quiet_NaN();
    c.PoseWeights[58] = std::numeric_limits<float>::infinity();
    c.PoseWeights[3] = std::numeric_limits<float>::quiet_NaN();
    // Each value counts by itself: the scale and two weights make 3. Weights return to their own
    // defaults, so slot 58 goes back to 1 and slot 3 to 0.
    EXPECT_EQ(c.RepairLookValues(), 3);
    EXPECT_EQ(c.Scale, 1.0f);
    EXPECT_EQ(c.PoseWeights[58], 1.0f);
    EXPECT_EQ(c.PoseWeights[3], 0.0f);
    c.Scale = 0.0f; // a record made without a look: no shape stored, nothing to report
    EXPECT_EQ(c.RepairLookValues(), 0);
    EXPECT_EQ(c.Scale, 1.0f);
    // Unlike exactly 0, a tiny scale counts as a bad value and is reported.
    c.Scale = 0.01f;
    EXPECT_EQ(c.RepairLookValues(), 1);
    EXPECT_EQ(c.Scale, 1.0f);
}

// The default depends on the sex at the time of the repair: 12 becomes 0 here, where a male
// character would get 4.
TEST(Casino3DCharacterTest, AFemaleCharactersBeardColourGoesBackToTheFemaleDefault) {
    Casino3DCharacter c = MakeCharacter();
    c.SetDefaultFemaleLook();
    c.BeardColour = 12;
    EXPECT_EQ(c.RepairLookValues(), 1);
    EXPECT_EQ(c.BeardColour, 0);
}

// A record whose look values lie outside every table (a damaged or foreign file) reaches the
// character checked: nothing out of range is left to index a table.
TEST(Casino3DCharacterTest, ARecordWithLookValuesOutOfRangeGivesACheckedCharacter) {
    std::vector<std::string> log;
    // The sink refers to the local log, so it has to be replaced again before this function
    // returns. The inner block ends first, which means lines logged while the roster and the
    // temporary folder are torn down still arrive.
    const Platform::LogSink oldSink = Platform::SetLogSink([&log](const std::string& line) { log.push_back(line); });
    {
        TempGameRoot root;
        PlayerRoster roster;
        roster.LoadProfile("Ulmarch");
        const int id = roster.CreatePlayer("Odd", 1, nullptr);
        PlayerRecord* record = roster.FindPlayer(id);
        // A fixed seed gives the same damaged record on each run.
        std::mt19937 random(99);
        for (int32_t& v : record->appearanceValues)
            v = static_cast<int32_t>(random()); // anything at all
        record->appearanceValues[3] = 200;      // a hair style index beyond the built-in six
        record->appearanceValues[4] = -7;       // a glasses style below "none"
        // The shapes are stored as the bits of a float: this value arrives as Scale, and
        // lookValues[5] as PoseWeights[5].
        record->bodyValue = 0x7FC00000;         // not a number as a float
        record->lookValues[5] = 0x7F800000;     // infinity
        record->avatarType = 999;

        Casino3DCharacter c = MakeCharacter();
        // Bad look values do not make the call fail; they are repaired and the record is still
        // applied.
        ASSERT_TRUE(roster.ApplyPlayerToCharacter(id, &c, PlayerRecordTypePlayer, true));
        // The random values are checked against ranges, since one that happens to be valid is
        // kept. The values planted above have exact results.
        EXPECT_GE(c.SkinTone, 0);
        EXPECT_LE(c.SkinTone, 5);
        EXPECT_GE(c.HairColour, 0);
        EXPECT_LE(c.HairColour, 9);
        EXPECT_EQ(c.HairStyle, 0);
        EXPECT_EQ(c.GlassesStyle, -1);
        EXPECT_GE(c.GlassesColour, 0);
        EXPECT_LE(c.GlassesColour, 1);
        EXPECT_GE(c.BeardColour, 0);
        EXPECT_LE(c.BeardColour, 9);
        EXPECT_GE(c.BrowSize, 0);
        EXPECT_LE(c.BrowSize, 2);
        EXPECT_GE(c.BrowColour, 0);
        EXPECT_LE(c.BrowColour, 9);
        EXPECT_GE(c.EyeColour, 0);
        EXPECT_LE(c.EyeColour, 4);
        EXPECT_GE(c.LinerStyle, 0);
        EXPECT_LE(c.LinerStyle, 2);
        EXPECT_EQ(c.Scale, 1.0f);
        EXPECT_EQ(c.PoseWeights[5], 0.0f);
        EXPECT_EQ(c.GetIconImageName(), "") << "an avatar type beyond the pictures shows none";
        // Nothing is left to repair, so the roster has already run the check while applying the
        // record.
        EXPECT_EQ(c.RepairLookValues(), 0);
        EXPECT_EQ(c.IdentityName, "Odd") << "the rest of the record is applied";
    }
    Platform::SetLogSink(oldSink);
    bool logged = false;
    for (const std::string& line : log)
        logged = logged || line.find("out of range") != std::string::npos;
    EXPECT_TRUE(logged);
}

// The escape is the character code in hex: a full stop is 0x2E and a colon 0x3A. No id is involved
// here, so no separator is added.
TEST(Casino3DCharacterTest, EscapedNamesKeepLettersAndDigitsOnly) {
    EXPECT_EQ(Casino3DCharacter::EscapeResourceName("Ann"), "Ann");
    EXPECT_EQ(Casino3DCharacter::EscapeResourceName("A.B:C"), "A_2EB_3AC");
    EXPECT_EQ(Casino3DCharacter::EscapeResourceName(""), "");
}
