/*
 * Runs PlayerRoster on real files in a temporary game folder and checks what it creates, loads,
 * lists, saves and refuses. ExpectedRecord turns StoredFields into bytes from fixed offsets,
 * independently of the roster's writer, and those bytes serve both as expected output and as input
 * files. The PlayerRosterTest fixture provides the folder, collects log lines and restores global
 * state, and a parameterised suite derived from it feeds in damaged records. Input files have to
 * be in place before LoadProfile, which scans the folder. Results are then checked through the
 * getters, by reading raw bytes, or by loading a second roster.
 */
#include "app/PlayerRoster.h"

#include "app/DisplayFlags.h"
#include "avatar/Casino3DCharacter.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "support/LittleEndianBytes.h"
#include "support/NoFileAccessOverride.h"
#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using LittleEndian::Put32;
using LittleEndian::Put64;

using Bytes = std::vector<uint8_t>;

// LoadProfile and ProfilePath both use this name, so the roster and the tests look in the same
// folder below SavedData.
const char* const Profile = "Ulmarch";

// Owner and id are written as eight lowercase hex digits each: owner 1 and id 1000 give
// "00000001000003e8.dat". The casts make a negative id print as its bit pattern, so -1 becomes
// ffffffff. The result is 20 characters, well within the buffer.
std::string RecordName(int owner, int id) {
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%08x%08x.dat", static_cast<unsigned>(owner), static_cast<unsigned>(id));
    return buffer;
}

// The stored fields of a record, used to build the expected bytes straight from the offset table.
struct StoredFields {
    int32_t owner = 0;
    int32_t id = 0;
    uint8_t male = 0;
    std::string name;
    int32_t body = 0;
    // Holds the bit patterns of the character's 60 pose weights, not rounded numbers.
    int32_t look[60] = {};
    int32_t outfit[5] = {};
    int32_t appearance[18] = {};
    int64_t dream = 0;
    int64_t real = 0;
    int32_t vip = 0;
    int32_t wager = 0;
    uint8_t prizeMeter = 0;
    uint8_t avatarChosen = 0;
    int32_t avatarType = 0;
    int64_t avatarExtra = 0;
    int32_t dice = 0;
};

// The name is the one part of variable length, so each offset after it is a constant plus n. A
// record is 391 + n bytes long: "Ann" has n = 4 and gives 395.
Bytes ExpectedRecord(const StoredFields& f) {
    // The stored length includes the zero byte, so an empty name has length 1, not 0.
    const size_t n = f.name.size() + 1;
    Bytes b(391 + n, 0);
    Put32(b, 0, f.owner);
    Put32(b, 4, f.id);
    b.at(8) = f.male;
    // The fields are packed without padding, which is why a 32-bit value sits at the odd offset 9
    // right after the single byte at 8.
    Put32(b, 9, static_cast<int32_t>(n));
    std::memcpy(&b.at(13), f.name.data(), f.name.size()); // the zero byte is already there
    Put32(b, 13 + n, f.body);
    // The arrays follow each other without gaps: 60 values take 240 bytes from 17 + n to 257 + n,
    // 5 take 20 bytes up to 277 + n, and 18 take 72 bytes up to 349 + n.
    for (size_t i = 0; i < 60; ++i)
        Put32(b, 17 + n + 4 * i, f.look[i]);
    for (size_t i = 0; i < 5; ++i)
        Put32(b, 257 + n + 4 * i, f.outfit[i]);
    for (size_t i = 0; i < 18; ++i)
        Put32(b, 277 + n + 4 * i, f.appearance[i]);
    Put64(b, 349 + n, f.dream);
    Put64(b, 357 + n, f.real);
    Put32(b, 365 + n, f.vip);
    Put32(b, 369 + n, f.wager);
    b.at(373 + n) = f.prizeMeter;
    b.at(374 + n) = f.avatarChosen;
    Put32(b, 375 + n, f.avatarType);
    Put64(b, 379 + n, f.avatarExtra);
    // These last four bytes end at 391 + n, exactly the buffer size.
    Put32(b, 387 + n, f.dice);
    return b;
}

// Reports the first differing offset, which names the misplaced field far better than a dump.
void ExpectSameBytes(const Bytes& actual, const Bytes& expected) {
    // Sizes are compared first so the loop cannot read past the shorter buffer. A failed ASSERT
    // leaves only this helper; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    // The casts make a mismatch print as numbers rather than as characters, and stopping at the
    // first one keeps the report short.
    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(int(actual[i]), int(expected[i])) << "at offset " << i;
}

// The record keeps the character's shape floats as their bit patterns.
float FloatFromBits(int32_t bits) {
    // memcpy copies the bits unchanged, where a numeric cast would convert the value and a pointer
    // cast would break the aliasing rules.
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

int32_t FloatBits(float value) {
    int32_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

// The character's values in the order of the record's outfit and appearance values.
int32_t* OutfitFields(Casino3DCharacter& c, int i) {
    // The order must match the record's outfit block. The result points into the character, so
    // callers can write through it; i has to be 0 to 4.
    int32_t* fields[5] = {&c.TopItemId, &c.BottomItemId, &c.ShoesItemId, &c.TopCategory, &c.BottomCategory};
    return fields[i];
}

int32_t* AppearanceFields(Casino3DCharacter& c, int i) {
    // The order must match the record's appearance block, with i from 0 to 17. Tests that give
    // each entry its own number would notice two swapped members.
    int32_t* fields[18] = {&c.SkinTone,      &c.ShoesCategory,  &c.HairColour,  &c.HairStyle,   &c.GlassesStyle,
                           &c.GlassesColour, &c.BeardStyle,     &c.BeardColour, &c.HatItemId,   &c.BrowSize,
                           &c.BrowColour,    &c.EyeColour,      &c.LipColour,   &c.BlushColour, &c.BlushStrength,
                           &c.ShadowColour,  &c.ShadowStrength, &c.LinerStyle};
    return fields[i];
}

// A character whose every stored value is zero, female.
void ZeroLook(Casino3DCharacter& c) {
    c.Scale = 0.0f;
    for (float& w : c.PoseWeights)
        w = 0.0f;
    for (int i = 0; i < 5; ++i)
        *OutfitFields(c, i) = 0;
    for (int i = 0; i < 18; ++i)
        *AppearanceFields(c, i) = 0;
    c.Male = false;
    c.RealWorldBalance = c.DreamWorldBalance = 0;
}

// GoogleTest builds a new fixture for each test, so the folder and the collected log start empty
// every time.
class PlayerRosterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown must put the previous one back before the
        // log vector is gone.
        oldSink_ = Platform::SetLogSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        // This flag is global and would leak into later tests if a test ended while it was set.
        ForcePowerOfTwoTextures = false;
        Platform::SetLogSink(oldSink_);
    }

    // Without an argument this is the profile folder itself, which the permission tests pass to
    // chmod.
    std::string ProfilePath(const std::string& file = "") const {
        return root.Path(std::string("SavedData/") + Profile + (file.empty() ? "" : "/" + file));
    }
    // The default owner 1 is the local owner that a roster reports after LoadProfile.
    std::string PlayerFile(int id, int owner = 1) const { return ProfilePath(RecordName(owner, id)); }

    // The file is eight bytes: the next free id, then the saved current player id, with -1 for
    // none. Values 1001 and -1 become E9 03 00 00 FF FF FF FF.
    void WriteServerVars(int32_t next, int32_t savedCurrent) {
        Bytes b(8, 0);
        Put32(b, 0, next);
        Put32(b, 4, savedCurrent);
        WriteFileBytes(ProfilePath("ServerVars.dat"), b);
    }

    // A valid record file made from the offset table, independent of the roster's writer.
    void WritePlayerFile(int id, const std::string& name, int owner = 1) {
        StoredFields f;
        f.owner = owner;
        f.id = id;
        f.name = name;
        // An enabled prize meter and avatar type -1 are what CreatePlayer stores for a new player,
        // so these files look like fresh ones.
        f.prizeMeter = 1;
        f.avatarType = -1;
        WriteFileBytes(PlayerFile(id, owner), ExpectedRecord(f));
    }

    bool LogMentions(const std::string& text) const {
        for (const std::string& line : log)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // One line names all of the texts.
    bool LogMentionsAll(const std::vector<std::string>& texts) const {
        for (const std::string& line : log) {
            // The texts have to meet in one line. A file name in one message and a reason in
            // another do not show that the two belong together.
            bool all = true;
            for (const std::string& t : texts)
                all = all && line.find(t) != std::string::npos;
            if (all) return true;
        }
        return false;
    }

    TempGameRoot root;
    std::vector<std::string> log;

private:
    Platform::LogSink oldSink_;
};

// The constructor publishes the roster through GetPlayerRoster and the destructor withdraws it, so
// the inner scope is needed to see both ends.
TEST_F(PlayerRosterTest, RosterRegistersItselfAndClearsOnDestruction) {
    EXPECT_EQ(GetPlayerRoster(), nullptr);
    {
        PlayerRoster roster;
        EXPECT_EQ(GetPlayerRoster(), &roster);
        EXPECT_EQ(roster.GetCurrentPlayerId(), -1);
        // The owner is 0 until LoadProfile has run and 1 afterwards, so owner checks make sense
        // only on a loaded roster.
        EXPECT_EQ(roster.GetOwnerId(), 0);
        EXPECT_FALSE(roster.IsProfileLoaded());
    }
    EXPECT_EQ(GetPlayerRoster(), nullptr);
}

TEST_F(PlayerRosterTest, FirstRunHandsOutId1000AndServerVarsHolds1001AndNoCurrent) {
    PlayerRoster roster;
    roster.LoadProfile(Profile);
    EXPECT_TRUE(roster.IsProfileLoaded());
    EXPECT_EQ(roster.GetOwnerId(), 1);
    EXPECT_EQ(roster.GetCurrentPlayerId(), -1);

    Casino3DCharacter look("Ann", 0, nullptr, false, false, false);
    look.SetDefaultFemaleLook();
    EXPECT_EQ(roster.CreatePlayer("Ann", 1, &look), 1000);
    EXPECT_EQ(roster.GetCurrentPlayerId(), -1) << "a new player does not become current by itself";
    // E9 03 00 00 is 1001 in little-endian order, the id after the one just handed out, and four
    // FF bytes are -1 for no current player.
    EXPECT_EQ(ReadFileBytes(ProfilePath("ServerVars.dat")), (Bytes{0xE9, 0x03, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(PlayerRosterTest, MissingSaveFolderLoadsEmptyAndFirstSaveCreatesIt) {
    ASSERT_FALSE(fs::exists(root.Path("SavedData")));
    PlayerRoster roster;
    roster.LoadProfile(Profile);
    EXPECT_TRUE(roster.IsProfileLoaded());
    EXPECT_EQ(roster.CountPlayersOfOwner(1), 0);
    EXPECT_EQ(roster.GetCurrentPlayerId(), -1);
    EXPECT_FALSE(fs::exists(root.Path("SavedData"))) << "loading alone writes nothing";

    // A null character is allowed; the player is then created without a look to copy.
    const int id = roster.CreatePlayer("Ann", 1, nullptr);
    EXPECT_EQ(id, 1000);
    roster.SetCurrentPlayer(id);
    roster.SetCurrentVIPPoints(12);
    roster.SaveCurrentPlayer();
    EXPECT_TRUE(fs::is_regular_file(PlayerFile(1000)));
    // 391 fixed bytes plus the four stored for "Ann" with its zero byte.
    EXPECT_EQ(ReadFileBytes(PlayerFile(1000)).size(), 395u);
}

TEST_F(PlayerRosterTest, AnnWithAllZeroValuesMatchesTheLayoutAtEveryOffset) {
    PlayerRoster roster;
    roster.LoadProfile(Profile);
    Casino3DCharacter look("Ann", 0, nullptr, false, false, false);
    ZeroLook(look);
    ASSERT_EQ(roster.CreatePlayer("Ann", 1, &look), 1000);

    const Bytes actual = ReadFileBytes(PlayerFile(1000));
    ASSERT_EQ(actual.size(), 395u);
    // Spelled out by hand, so a byte-order mistake in the helper that builds the expected record
    // could not hide one in the writer. E8 03 is 1000.
    EXPECT_EQ(Bytes(actual.begin(), actual.begin() + 8), (Bytes{1, 0, 0, 0, 0xE8, 0x03, 0, 0}));
    StoredFields f;
    f.owner = 1;
    f.id = 1000;
    f.name = "Ann";
    f.prizeMeter = 1;
    f.avatarType = -1;
    ExpectSameBytes(actual, ExpectedRecord(f));
}

// Each group of values gets its own number range (0x10000, 0x20000 and 0x30000 upwards), so a
// wrong value in the file shows which field it came from.
TEST_F(PlayerRosterTest, CreatePlayerStoresTheCharacterValuesInTheirOwnFields) {
    PlayerRoster roster;
    roster.LoadProfile(Profile);
    Casino3DCharacter look("Zed Q", 0, nullptr, false, false, false);
    look.Male = true;
    // The number is placed as raw bits, because the record stores the float's bit pattern and the
    // expected body value is the same integer.
    look.Scale = FloatFromBits(0x0B0D);
    for (int i = 0; i < 60; ++i)
        look.PoseWeights[i] = FloatFromBits(0x10000 + i);
    for (int i = 0; i < 5; ++i)
        *OutfitFields(look, i) = 0x20000 + i;
    for (int i = 0; i < 18; ++i)
        *AppearanceFields(look, i) = 0x30000 + i;
    look.DreamWorldBalance = 0x0102030405060708LL;
    look.RealWorldBalance = 0x1112131415161718LL;
    look.VipPoints = 0x4321;
    // The three block values hold the bytes A0 to AB in memory order. The record has room for the
    // first eight, so the third value must not appear in the file.
    look.AvatarBlockValues[0] = static_cast<int32_t>(0xA3A2A1A0u);
    look.AvatarBlockValues[1] = static_cast<int32_t>(0xA7A6A5A4u);
    look.AvatarBlockValues[2] = static_cast<int32_t>(0xABAAA9A8u); // not stored
    look.WagerMeter = 0x5555;
    look.CarriedValues[0] = 7; // the dice rolls
    look.ShowIconOnly = true;  // a new player never starts with a chosen avatar
    look.IconIndex = 3;
    ASSERT_EQ(roster.CreatePlayer("Zed Q", 1, &look), 1000);

    StoredFields f;
    f.owner = 1;
    f.id = 1000;
    f.male = 1;
    f.name = "Zed Q";
    f.body = 0x0B0D;
    for (int i = 0; i < 60; ++i)
        f.look[i] = 0x10000 + i;
    for (int i = 0; i < 5; ++i)
        f.outfit[i] = 0x20000 + i;
    for (int i = 0; i < 18; ++i)
        f.appearance[i] = 0x30000 + i;
    f.dream = 0x0102030405060708LL;
    f.real = 0x1112131415161718LL;
    f.vip = 0x4321;
    f.wager = 0x5555;
    f.prizeMeter = 1;
    f.avatarChosen = 0;
    f.avatarType = -1;
    f.avatarExtra = static_cast<int64_t>(0xA7A6A5A4A3A2A1A0ULL); // first 8 block bytes, little-endian
    f.dice = 7;
    ExpectSameBytes(ReadFileBytes(PlayerFile(1000)), ExpectedRecord(f));
}

// Writes one record with different values throughout, checks the raw bytes, then reads it back.
// The byte check matters because a writer and reader sharing the same mistake would still agree
// with each other.
TEST_F(PlayerRosterTest, WriteAndReadUseTheLayoutWithDistinctValuesInEveryField) {
    PlayerRoster roster;
    roster.LoadProfile(Profile);
    PlayerRecord rec;
    rec.ownerId = 0x01020304;
    // Deliberately unlike the id 0x3456 used for the file below. The writer stores this number as
    // it is, while the reader takes the id from the file name.
    rec.playerId = 0x0A0B0C0D;
    rec.male = true;
    rec.name = "Distinct Name 31 characters lo";
    rec.bodyValue = -17;
    for (int i = 0; i < 60; ++i)
        rec.lookValues[i] = 1000 + i * 7;
    for (int i = 0; i < 5; ++i)
        rec.outfitValues[i] = -(i + 1) * 3;
    for (int i = 0; i < 18; ++i)
        rec.appearanceValues[i] = 0x7000 + i;
    // Both balances need more than 32 bits, and one is negative, so truncation or a lost sign
    // would show.
    rec.dreamWorldBalance = -123456789012LL;
    rec.realWorldBalance = 987654321098LL;
    rec.vipPoints = 0x00ABCDEF;
    rec.wagerMeter = 0x13579;
    rec.prizeMeterEnabled = true;
    rec.avatarChosen = true;
    rec.avatarType = 0x2468;
    rec.avatarExtra = 0x0F1E2D3C4B5A6978LL;
    rec.diceRolls = 0x99;
    // The result is 1 for a written record and 0 for a refused one, as the damaged-record tests
    // show.
    ASSERT_EQ(roster.WritePlayerRecord(1, 0x3456, rec, PlayerRecordTypePlayer), 1);

    StoredFields f;
    f.owner = rec.ownerId;
    f.id = rec.playerId;
    f.male = 1;
    f.name = rec.name;
    f.body = rec.bodyValue;
    std::memcpy(f.look, rec.lookValues, sizeof(f.look));
    std::memcpy(f.outfit, rec.outfitValues, sizeof(f.outfit));
    std::memcpy(f.appearance, rec.appearanceValues, sizeof(f.appearance));
    f.dream = rec.dreamWorldBalance;
    f.real = rec.realWorldBalance;
    f.vip = rec.vipPoints;
    f.wager = rec.wagerMeter;
    f.prizeMeter = 1;
    f.avatarChosen = 1;
    f.avatarType = rec.avatarType;
    f.avatarExtra = rec.avatarExtra;
    f.dice = rec.diceRolls;
    ExpectSameBytes(ReadFileBytes(PlayerFile(0x3456)), ExpectedRecord(f));

    PlayerRecord back;
    // Set to non-zero first, so that the check for cleared values cannot pass by accident.
    back.outfitExtra = 5;
    back.presenceFlags = 9;
    ASSERT_NE(roster.ReadPlayerRecord(1, 0x3456, back, PlayerRecordTypePlayer), 0);
    EXPECT_TRUE(back.valid);
    EXPECT_EQ(back.playerId, 0x3456) << "the file name decides the id";
    EXPECT_EQ(back.ownerId, rec.ownerId);
    EXPECT_EQ(back.name, rec.name);
    EXPECT_TRUE(back.male);
    EXPECT_EQ(back.bodyValue, rec.bodyValue);
    EXPECT_EQ(0, std::memcmp(back.lookValues, rec.lookValues, sizeof(rec.lookValues)));
    EXPECT_EQ(0, std::memcmp(back.outfitValues, rec.outfitValues, sizeof(rec.outfitValues)));
    EXPECT_EQ(0, std::memcmp(back.appearanceValues, rec.appearanceValues, sizeof(rec.appearanceValues)));
    EXPECT_EQ(back.dreamWorldBalance, rec.dreamWorldBalance);
    EXPECT_EQ(back.realWorldBalance, rec.realWorldBalance);
    EXPECT_EQ(back.vipPoints, rec.vipPoints);
    EXPECT_EQ(back.wagerMeter, rec.wagerMeter);
    EXPECT_TRUE(back.prizeMeterEnabled);
    EXPECT_TRUE(back.avatarChosen);
    EXPECT_EQ(back.avatarType, rec.avatarType);
    EXPECT_EQ(back.avatarExtra, rec.avatarExtra);
    EXPECT_EQ(back.diceRolls, rec.diceRolls);
    EXPECT_EQ(back.outfitExtra, 0) << "memory-only values are cleared by a read";
    EXPECT_EQ(back.presenceFlags, 0);
}

// Player records lie directly in the profile folder, while non-players and casino staff have their
// own subfolders. The file name has the same form for all three.
TEST_F(PlayerRosterTest, RecordFileNamesForEveryTypeAndAnEmptyProfile) {
    PlayerRoster roster;
    roster.LoadProfile(Profile);
    EXPECT_EQ(roster.GetPlayerRecordPath(1, 0x3e8, PlayerRecordTypePlayer),
              "..\\..\\SavedData\\Ulmarch\\00000001000003e8.dat");
    EXPECT_EQ(roster.GetPlayerRecordPath(1, 0xabc, PlayerRecordTypeNonPlayer),
              "..\\..\\SavedData\\Ulmarch\\NPCs\\0000000100000abc.dat");
    // An id of -1 still forms a file name, ffffffff, although a scan never accepts it as a player.
    EXPECT_EQ(roster.GetPlayerRecordPath(2, -1, PlayerRecordTypeCasinoStaff),
              "..\\..\\SavedData\\Ulmarch\\CasinoStaff\\00000002ffffffff.dat");
    EXPECT_EQ(roster.GetServerVarsPath(), "..\\..\\SavedData\\Ulmarch\\ServerVars.dat");

    // With an empty profile name the folder level is left out altogether, without a doubled
    // separator.
    PlayerRoster bare;
    bare.LoadProfile("");
    EXPECT_EQ(bare.GetPlayerRecordPath(1, 0x3e8, PlayerRecordTypePlayer), "..\\..\\SavedData\\00000001000003e8.dat");
    EXPECT_EQ(bare.GetPlayerRecordPath(1, 0x3e8, PlayerRecordTypeNonPlayer),
              "..\\..\\SavedData\\NPCs\\00000001000003e8.dat");
    EXPECT_EQ(bare.GetServerVarsPath(), "..\\..\\SavedData\\ServerVars.dat");
}

// Valid names have 1 to 31 characters with codes 32 to 127. The check is called without a roster
// object, so this test does without the fixture and its folder.
TEST(PlayerRosterNames, IsValidPlayerNameFollowsLengthAndCharacterRules) {
    struct Case {
        std::string name;
        bool valid;
    } cases[] = {
        {"", false},
        {std::string(31, 'a'), true},
        {std::string(32, 'a'), false},
        {"Ann", true},
        {" ", true},                  // code 32 is the lowest accepted
        {std::string("A\x7f"), true}, // code 127 accepted
        {"A\tB", false},
        {std::string("A\x1f"), false},
        {std::string("A\x80"), false},
        {std::string("\xff"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayerRoster::IsValidPlayerName(c.name), c.valid) << "length " << c.name.size();
}

// 32 letters plus the zero byte make a stored length of 33, one more than the reader accepts. The
// refusal has to come before an id is taken, or the counter file would appear.
TEST_F(PlayerRosterTest, CreatePlayerRefusesANameThatCouldNotBeReadBack) {
    PlayerRoster roster;
    roster.LoadProfile(Profile);
    EXPECT_EQ(roster.CreatePlayer(std::string(32, 'x'), 1, nullptr), -1);
    EXPECT_EQ(roster.CountPlayersOfOwner(1), 0);
    EXPECT_FALSE(fs::exists(ProfilePath("ServerVars.dat"))) << "no id is used up";
}

TEST_F(PlayerRosterTest, IsNameUnusedIgnoresCase) {
    PlayerRoster roster;
    roster.LoadProfile(Profile);
    EXPECT_TRUE(roster.IsNameUnused("ann"));
    roster.CreatePlayer("Ann", 1, nullptr);
    EXPECT_FALSE(roster.IsNameUnused("ann"));
    EXPECT_FALSE(roster.IsNameUnused("ANN"));
    EXPECT_TRUE(roster.IsNameUnused("Anna"));
}

// An empty stored name is replaced by "_PID" and the id in eight hex digits: 1000 is 0x3e8, hence
// "_PID000003e8". The replacement is kept in memory, while the file stays as it was.
TEST_F(PlayerRosterTest, GetPlayerNameGivesPidNameForEmptyNamesAndUnknownForMissingIds) {
    WritePlayerFile(1000, "");
    WritePlayerFile(1001, "Bob");
    const Bytes onDisk = ReadFileBytes(PlayerFile(1000));
    PlayerRoster roster;
    roster.LoadProfile(Profile);
    EXPECT_EQ(roster.GetPlayerName(1000), "_PID000003e8");
    EXPECT_EQ(roster.FindPlayer(1000)->name, "_PID000003e8") << "kept in memory from now on";
    EXPECT_EQ(roster.GetPlayerName(1001), "Bob");
    EXPECT_EQ(roster.GetPlayerName(4242), "Unknown");
    EXPECT_EQ(ReadFileBytes(PlayerFile(1000)), onDisk) << "the file keeps its empty name";

    // An id with no record counts as male, whereas 1001 is a real record whose stored flag is 0.
    EXPECT_TRUE(roster.IsPlayerMale(4242));
    EXPECT_FALSE(roster.IsPlayerMale(1001));
    EXPECT_EQ(roster.GetPlayerPresenceFlags(4242), 0);
    EXPECT_EQ(roster.GetPlayerLevel(1001), 1);
    EXPECT_EQ(roster.GetNameTagCaption(1001), " ");
    EXPECT_EQ(roster.GetNameTagNumber(1001), -1);
}

TEST_F(PlayerRosterTest, AMadeUpNameForAnEmptyStoredNameIsNeverWritten) {
    WritePlayerFile(1000, "");
    PlayerRoster roster;
    roster.LoadProfile(Profile);
    // No ServerVars.dat was written, so the first scanned player becomes current and the setters
    // below act on it.
    ASSERT_EQ(roster.GetCurrentPlayerId(), 1000);
    EXPECT_EQ(roster.GetPlayerName(1000), "_PID000003e8");
    roster.SetCurrentDreamWorldBalance(4321);
    roster.SaveCurrentPlayer();

    // The new balance must arrive in the file while the name stays empty, which proves that a save
    // took place and left the made-up name out.
    StoredFields f;
    f.owner = 1;
    f.id = 1000;
    f.name = "";
    f.prizeMeter = 1;
    f.avatarType = -1;
    f.dream = 4321;
    ExpectSameBytes(ReadFileBytes(PlayerFile(1000)), ExpectedRecord(f));

    // A name the player really has is written, even one that looks like a made-up one.
    roster.FindPlayer(1000)->name = "Ann";
    roster.SaveCurrentPlayer();
    f.name = "Ann";
    ExpectSameBytes(ReadFileBytes(PlayerFile(1000)), ExpectedRecord(f));
    // Here the made-up form really is the stored name. The roster must tell it apart by where it
    // came from, not by its look, and write it back.
    WritePlayerFile(1001, "_PID000003e9");
    PlayerRoster again;
    again.LoadProfile(Profile);
    again.SetCurrentPlayer(1001);
    EXPECT_EQ(again.GetPlayerName(1001), "_PID000003e9");
    again.SaveCurrentPlayer();
    f.id = 1001;
    f.name = "_PID000003e9";
    // The expected fields are reused from the first player, whose balance of 4321 does not belong
    // to this one.
    f.dream = 0;
    ExpectSameBytes(ReadFileBytes(PlayerFile(1001)), ExpectedRecord(f));
}

// Guards against a record that loads but cannot be saved, which would lose the player's progress.
// For each accepted length, a value is changed, saved and read by a second roster.
TEST_F(PlayerRosterTest, EveryRecordTheReaderAcceptsIsSaved) {
    // Names of every stored length, with and without their zero byte inside the stored bytes.
    for (int32_t n = 1; n <= 32; ++n) {
        for (bool terminated : {true, false}) {
            if (!terminated && n == 32) continue; // 32 letters: refused (see the damaged records)
            StoredFields f;
            f.owner = 1;
            f.id = 1000;
            f.name = std::string(static_cast<size_t>(n - 1), 'a');
            f.prizeMeter = 1;
            f.avatarType = -1;
            Bytes b = ExpectedRecord(f);
            // Replaces the zero byte, the last of the stored name bytes. For n = 4 that is offset
            // 16, and the name becomes "aaaz" with no terminator.
            if (!terminated) b.at(13 + n - 1) = 'z';
            WriteFileBytes(PlayerFile(1000), b);
            PlayerRoster roster;
            roster.LoadProfile(Profile);
            ASSERT_EQ(roster.GetCurrentPlayerId(), 1000) << n;
            // The file is rewritten with 0 points in each round, so a save that did nothing would
            // read back as 0 instead of n.
            roster.SetCurrentVIPPoints(n);
            roster.SaveCurrentPlayer();
            PlayerRoster again;
            again.LoadProfile(Profile);
            EXPECT_EQ(again.GetCurrentVIPPoints(), n) << "stored length " << n << (terminated ? "" : " unterminated");
        }
    }
}

TEST_F(PlayerRosterTest, AFailedSaveIsLoggedWithTheFileAndReasonAndThePlayerToldOnce) {
    // The player is told once per session, so a new session and an emptied message list are needed
    // before counting. The call at the end keeps this test's failure from silencing a later one.
    Platform::StartSavedRecordSession();
    Platform::TakeShownMessageBoxes();
    WritePlayerFile(1000, "Ann");
    WriteServerVars(1001, 1000);
    const Bytes before = ReadFileBytes(PlayerFile(1000));
    // Mode 0555 still lets files be listed and read but lets none be created or replaced, so
    // loading works and saving fails.
    chmod(ProfilePath().c_str(), 0555); // a read-only save folder
    {
        // Root normally passes permission checks, and the failure would then not happen. The
        // roster is declared after this object and so is destroyed while the override is still
        // active.
        NoFileAccessOverride obeyPermissions; // root as well
        ASSERT_TRUE(obeyPermissions.IsActive());
        PlayerRoster roster;
        roster.LoadProfile(Profile);
        ASSERT_EQ(roster.GetCurrentPlayerId(), 1000);
        roster.SetCurrentRealWorldBalance(777);
        roster.SaveCurrentPlayer();
        // A second failing save is what gives the check for a single message its meaning.
        roster.SetCurrentRealWorldBalance(888);
        roster.SaveCurrentPlayer();
    }
    // Write permission has to come back so that the temporary folder's contents can be removed.
    chmod(ProfilePath().c_str(), 0755);
    EXPECT_TRUE(LogMentionsAll({"00000001000003e8.dat", "Permission denied"}));
    // A save touches the player file and the counter file, and each failure needs its own line
    // with file and reason.
    EXPECT_TRUE(LogMentionsAll({"ServerVars.dat", "Permission denied"}));
    size_t told = 0;
    for (const Platform::ShownMessageBox& box : Platform::TakeShownMessageBoxes())
        told += box.caption == Platform::SaveFailedCaption ? 1 : 0;
    EXPECT_EQ(told, 1u);
    EXPECT_EQ(ReadFileBytes(PlayerFile(1000)), before);
    Platform::StartSavedRecordSession();
}

TEST_F(PlayerRosterTest, APlayerFileThatCannotBeOpenedIsKeptAndThePlayerTold) {
    Platform::StartSavedRecordSession();
    Platform::TakeShownMessageBoxes();
    WritePlayerFile(1000, "Ann");
    WritePlayerFile(1001, "Bob");
    const Bytes before = ReadFileBytes(PlayerFile(1000));
    // Only the file is locked while its folder stays writable, so the folder's permissions would
    // not stop the file from being replaced. The roster itself has to refuse the write.
    chmod(PlayerFile(1000).c_str(), 0);
    {
        NoFileAccessOverride obeyPermissions; // root as well
        ASSERT_TRUE(obeyPermissions.IsActive());
        PlayerRoster roster;
        roster.LoadProfile(Profile);
        EXPECT_EQ(roster.FindPlayer(1000), nullptr);
        EXPECT_EQ(roster.GetCurrentPlayerId(), 1001);
        // The roster hands out a record in memory for the unreadable id, but writing it must
        // return 0, or placeholder data would replace the player's real file.
        PlayerRecord* hidden = roster.FindOrCreatePlayerRecord(1, 1000, false);
        ASSERT_NE(hidden, nullptr);
        EXPECT_EQ(roster.WritePlayerRecord(1, 1000, *hidden, PlayerRecordTypePlayer), 0);
    }
    chmod(PlayerFile(1000).c_str(), 0644);
    EXPECT_TRUE(LogMentionsAll({"00000001000003e8.dat", "Permission denied"}));
    size_t told = 0;
    for (const Platform::ShownMessageBox& box : Platform::TakeShownMessageBoxes())
        told += box.caption == Platform::SavedRecordUnreadableCaption ? 1 : 0;
    EXPECT_EQ(told, 1u);
    EXPECT_EQ(ReadFileBytes(PlayerFile(1000)), before);
    Platform::StartSavedRecordSession();
}

// A file counts only if its name holds the local owner and a proper id, and it is a regular file.
// The inputs below break one of these conditions each.
TEST_F(PlayerRosterTest, ScanTakesOnlyTheLocalOwnersRecordFiles) {
    WritePlayerFile(0x3e9, "Bob");
    WritePlayerFile(0x3e8, "Ann");
    WritePlayerFile(0x3ea, "Other", 2);                        // another owner
    fs::create_directories(ProfilePath(RecordName(1, 0x3eb))); // a folder named like a record
    WritePlayerFile(-1, "Nobody");                             // id -1 means no player
    // The size is right for a record, so the non-hex id in the name is what has to keep it out.
    WriteFileBytes(ProfilePath("00000001zzzzzzzz.dat"), Bytes(395, 0));
    WriteFileBytes(ProfilePath("notes.txt"), Bytes{1, 2, 3});
    WriteServerVars(0x3ec, -1);

    PlayerRoster roster;
    roster.LoadProfile(Profile);
    int32_t ids[6] = {};
    ASSERT_EQ(roster.ListPlayersOfOwner(1, ids), 2);
    EXPECT_EQ(ids[0], 0x3e8) << "the listing is sorted by name";
    EXPECT_EQ(ids[1], 0x3e9);
    EXPECT_EQ(roster.GetPlayerName(0x3e9), "Bob");
    EXPECT_EQ(roster.FindPlayer(0x3ea), nullptr);
    EXPECT_EQ(roster.FindPlayer(0x3eb), nullptr);
    EXPECT_EQ(roster.FindPlayer(-1), nullptr);
    EXPECT_EQ(roster.CountPlayersOfOwner(2), 0);
    EXPECT_EQ(roster.GetCurrentPlayerId(), 0x3e8) << "no saved current player: the first scanned";
}

// The current player is kept in ServerVars.dat and not in the player's record. The inner scope
// destroys the first roster, so the second can know the choice only from disk.
TEST_F(PlayerRosterTest, SetCurrentPlayerIsRememberedAcrossLoads) {
    {
        PlayerRoster roster;
        roster.LoadProfile(Profile);
        roster.CreatePlayer("Ann", 1, nullptr);
        const int bob = roster.CreatePlayer("Bob", 1, nullptr);
        roster.SetCurrentPlayer(bob);
        EXPECT_EQ(roster.GetCurrentPlayerId(), bob);
        EXPECT_EQ(roster.GetCurrentPlayerName(), "Bob");
        // EA 03 is 1002, the next free id, and E9 03 is 1001, which is Bob.
        EXPECT_EQ(ReadFileBytes(ProfilePath("ServerVars.dat")), (Bytes{0xEA, 0x03, 0, 0, 0xE9, 0x03, 0, 0}));
    }
    PlayerRoster again;
    again.LoadProfile(Profile);
    EXPECT_EQ(again.GetCurrentPlayerId(), 1001);
    EXPECT_EQ(again.AllocatePlayerId(), 1002);
}

TEST_F(PlayerRosterTest, SavedCurrentPlayersFileDeletedFallsBackToFirstScanned) {
    WritePlayerFile(1000, "Ann");
    WritePlayerFile(1001, "Bob");
    WritePlayerFile(1002, "Cat");
    WriteServerVars(1003, 1002);
    // The counter file now names a player whose record is gone.
    fs::remove(PlayerFile(1002));

    PlayerRoster roster;
    roster.LoadProfile(Profile);
    EXPECT_EQ(roster.GetCurrentPlayerId(), 1000);
    // EB 03 is 1003 and EA 03 is 1002: the file still names the missing player, because the
    // fallback to 1000 happens in memory.
    EXPECT_EQ(ReadFileBytes(ProfilePath("ServerVars.dat")), (Bytes{0xEB, 0x03, 0, 0, 0xEA, 0x03, 0, 0}))
        << "falling back writes nothing";
}

// Deleting a player reloads the profile, so record pointers obtained earlier should be looked up
// again. The saved choice then names a missing player and the first remaining one takes over.
TEST_F(PlayerRosterTest, DeletePlayerReloadsAndTheCurrentPlayerFallsBack) {
    PlayerRoster roster;
    roster.LoadProfile(Profile);
    const int ann = roster.CreatePlayer("Ann", 1, nullptr);
    const int bob = roster.CreatePlayer("Bob", 1, nullptr);
    roster.SetCurrentPlayer(bob);

    roster.DeletePlayer(1, bob, PlayerRecordTypePlayer);
    EXPECT_FALSE(fs::exists(PlayerFile(bob)));
    EXPECT_EQ(roster.FindPlayer(bob), nullptr);
    EXPECT_TRUE(roster.IsProfileLoaded());
    EXPECT_EQ(roster.GetCurrentPlayerId(), ann);
    EXPECT_EQ(roster.CountPlayersOfOwner(1), 1);

    roster.DeletePlayer(1, ann, PlayerRecordTypePlayer);
    EXPECT_EQ(roster.CountPlayersOfOwner(1), 0);
    EXPECT_EQ(roster.GetCurrentPlayerId(), -1);
    // Ids 1000 and 1001 are both free again, yet the counter goes on from 1002.
    EXPECT_EQ(roster.AllocatePlayerId(), 1002) << "ids are never reused";
}

// The reload that follows a player's deletion must not happen here, since it would throw away the
// current player's unsaved changes.
TEST_F(PlayerRosterTest, DeletingANonPlayerRecordTouchesOnlyThatFile) {
    PlayerRoster roster;
    roster.LoadProfile(Profile);
    const int ann = roster.CreatePlayer("Ann", 1, nullptr);
    roster.SetCurrentPlayer(ann);
    roster.SetCurrentVIPPoints(77); // in memory only; a reload would lose it
    WritePlayerFile(5, "Dealer");
    // The helper writes into the players' folder, so the record is made there and moved. rename
    // does not create the target folder, so it has to exist first.
    fs::create_directories(ProfilePath("NPCs"));
    fs::rename(PlayerFile(5), ProfilePath("NPCs/" + RecordName(1, 5)));

    roster.DeletePlayer(1, 5, PlayerRecordTypeNonPlayer);
    EXPECT_FALSE(fs::exists(ProfilePath("NPCs/" + RecordName(1, 5))));
    EXPECT_EQ(roster.GetCurrentVIPPoints(), 77);
    EXPECT_TRUE(fs::exists(PlayerFile(ann)));
}

// The result is the full number of players, which can exceed the number of ids filled in. A caller
// has to limit its loop to six rather than trust the result.
TEST_F(PlayerRosterTest, ListPlayersOfOwnerCountsAllButFillsOnlySix) {
    PlayerRoster roster;
    roster.LoadProfile(Profile);
    for (int i = 0; i < 8; ++i)
        roster.CreatePlayer("P" + std::to_string(i), 1, nullptr);
    // The -7 entries are markers: slots 6 and 7 must still hold them after a listing of eight
    // players.
    int32_t ids[8] = {-7, -7, -7, -7, -7, -7, -7, -7};
    EXPECT_EQ(roster.ListPlayersOfOwner(1, ids), 8);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ids[i], 1000 + i);
    EXPECT_EQ(ids[6], -7);
    EXPECT_EQ(ids[7], -7);
    // A null array is accepted when only the count is wanted.
    EXPECT_EQ(roster.ListPlayersOfOwner(1, nullptr), 8);
    EXPECT_EQ(roster.ListPlayersOfOwner(0, ids), 0);
    EXPECT_EQ(roster.CountPlayersOfOwner(1), 8);
    EXPECT_TRUE(roster.HasPlayer(1, 1007));
    EXPECT_FALSE(roster.HasPlayer(2, 1007));
}

TEST_F(PlayerRosterTest, WithoutACurrentPlayerGettersGiveZeroAndSettersDoNothing) {
    PlayerRoster roster;
    roster.LoadProfile(Profile);
    // One player exists but is not current, so a setter that fell back to some existing record
    // would be caught by the checks on Ann below.
    const int ann = roster.CreatePlayer("Ann", 1, nullptr);
    const Bytes before = ReadFileBytes(PlayerFile(ann));
    ASSERT_EQ(roster.GetCurrentPlayerId(), -1);

    roster.SetCurrentDreamWorldBalance(5);
    roster.SetCurrentRealWorldBalance(6);
    roster.SetCurrentVIPPoints(7);
    roster.SetCurrentWagerMeter(8);
    roster.SetCurrentDiceRolls(9);
    EXPECT_EQ(roster.AddCurrentDiceRolls(2), 0);
    roster.SetCurrentPrizeMeterEnabled(false);
    roster.SaveCurrentPlayer();
    EXPECT_EQ(roster.GetCurrentDreamWorldBalance(), 0);
    EXPECT_EQ(roster.GetCurrentRealWorldBalance(), 0);
    EXPECT_EQ(roster.GetCurrentVIPPoints(), 0);
    EXPECT_EQ(roster.GetCurrentWagerMeter(), 0);
    EXPECT_EQ(roster.GetCurrentDiceRolls(), 0);
    EXPECT_FALSE(roster.IsCurrentPrizeMeterEnabled());
    EXPECT_EQ(roster.GetCurrentAvatarType(), -1);
    EXPECT_EQ(roster.GetCurrentPlayerName(), "Unknown");
    EXPECT_EQ(roster.FindPlayer(ann)->vipPoints, 0) << "no record was touched";
    EXPECT_EQ(ReadFileBytes(PlayerFile(ann)), before);
}

// Setters change the record in memory and SaveCurrentPlayer writes it. Comparing the file before
// and after the setters proves the first half, and a second roster proves the other.
TEST_F(PlayerRosterTest, CurrentPlayerSettersChangeMemoryUntilSaved) {
    PlayerRoster roster;
    roster.LoadProfile(Profile);
    const int ann = roster.CreatePlayer("Ann", 1, nullptr);
    roster.SetCurrentPlayer(ann);
    const Bytes before = ReadFileBytes(PlayerFile(ann));

    roster.SetCurrentDreamWorldBalance(500000);
    roster.SetCurrentRealWorldBalance(2500);
    roster.SetCurrentVIPPoints(31);
    roster.SetCurrentWagerMeter(4000);
    roster.SetCurrentDiceRolls(3);
    // New players start with the meter enabled, so false is the value that shows the flag is
    // really stored.
    roster.SetCurrentPrizeMeterEnabled(false);
    EXPECT_EQ(roster.GetCurrentDreamWorldBalance(), 500000);
    EXPECT_EQ(roster.GetCurrentRealWorldBalance(), 2500);
    EXPECT_EQ(roster.GetCurrentVIPPoints(), 31);
    EXPECT_EQ(roster.GetCurrentWagerMeter(), 4000);
    EXPECT_EQ(roster.GetCurrentDiceRolls(), 3);
    EXPECT_FALSE(roster.IsCurrentPrizeMeterEnabled());
    EXPECT_EQ(ReadFileBytes(PlayerFile(ann)), before) << "setters write nothing";

    EXPECT_EQ(roster.GetCurrentAvatarType(), -1);
    // The type alone is not enough: the getter gives -1 until avatarChosen is set as well.
    roster.FindPlayer(ann)->avatarType = 4;
    EXPECT_EQ(roster.GetCurrentAvatarType(), -1) << "no avatar chosen yet";
    roster.FindPlayer(ann)->avatarChosen = true;
    EXPECT_EQ(roster.GetCurrentAvatarType(), 4);

    roster.SaveCurrentPlayer();
    PlayerRoster again;
    again.LoadProfile(Profile);
    ASSERT_EQ(again.GetCurrentPlayerId(), ann);
    EXPECT_EQ(again.GetCurrentDreamWorldBalance(), 500000);
    EXPECT_EQ(again.GetCurrentRealWorldBalance(), 2500);
    EXPECT_EQ(again.GetCurrentVIPPoints(), 31);
    EXPECT_EQ(again.GetCurrentWagerMeter(), 4000);
    EXPECT_EQ(again.GetCurrentDiceRolls(), 3);
    EXPECT_FALSE(again.IsCurrentPrizeMeterEnabled());
    EXPECT_EQ(again.GetCurrentAvatarType(), 4);
}

// The sum is held at the ends of the 32-bit range instead of overflowing: INT32_MAX - 1 plus 3
// gives INT32_MAX. Negative counts are not raised to zero, so -5 plus 2 gives -3.
TEST_F(PlayerRosterTest, DiceRollsChangeByAmountsInMemoryAndStopAtTheEndsOfTheRange) {
    PlayerRoster roster;
    roster.LoadProfile(Profile);
    const int ann = roster.CreatePlayer("Ann", 1, nullptr);
    roster.SetCurrentPlayer(ann);
    const Bytes before = ReadFileBytes(PlayerFile(ann));
    struct Case {
        int32_t start;
        int change;
        int32_t after;
    } cases[] = {
        {0, 3, 3},
        {5, -1, 4},
        {2, 5, 7},
        {INT32_MAX - 1, 3, INT32_MAX},
        {INT32_MAX, 1, INT32_MAX},
        {INT32_MIN, -1, INT32_MIN},
        {-5, 2, -3},
        {7, 0, 7},
    };
    for (const Case& c : cases) {
        roster.SetCurrentDiceRolls(c.start);
        EXPECT_EQ(roster.AddCurrentDiceRolls(c.change), c.after) << c.start << " + " << c.change;
        EXPECT_EQ(roster.GetCurrentDiceRolls(), c.after);
    }
    EXPECT_EQ(ReadFileBytes(PlayerFile(ann)), before) << "memory only until saved";
}

// With the flag set, CreatePlayer stores zeros for the 60 look values. The same character is saved
// twice, with the flag on and off, so the flag is the one cause of the difference.
TEST_F(PlayerRosterTest, ForcePowerOfTwoTexturesStoresAFlatLook) {
    Casino3DCharacter look("Flat", 0, nullptr, false, false, false);
    for (int i = 0; i < 60; ++i)
        look.PoseWeights[i] = FloatFromBits(i + 1);
    look.Scale = FloatFromBits(42);
    PlayerRoster roster;
    roster.LoadProfile(Profile);

    ForcePowerOfTwoTextures = true;
    const int flat = roster.CreatePlayer("Flat", 1, &look);
    // Cleared between the two calls, because the flag is read while a player is being created.
    ForcePowerOfTwoTextures = false;
    const int shaped = roster.CreatePlayer("Shaped", 1, &look);

    const Bytes flatBytes = ReadFileBytes(PlayerFile(flat));
    const Bytes shapedBytes = ReadFileBytes(PlayerFile(shaped));
    const size_t n = 5; // "Flat" + zero byte
    // 60 values of four bytes make the 240 bytes of the look block, which begins at 17 + n = 22.
    for (size_t i = 0; i < 240; ++i)
        EXPECT_EQ(flatBytes.at(17 + n + i), 0) << "look byte " << i;
    EXPECT_EQ(flatBytes.at(13 + n), 42) << "the body value is kept";
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(roster.FindPlayer(shaped)->lookValues[i], i + 1);
    // "Shaped" with its zero byte has n = 7, so the look block starts at offset 24 and its first
    // low byte holds the 1 from weight 0.
    EXPECT_EQ(shapedBytes.at(17 + 7), 1);
}

// A non-player without a file is not an error: the call returns true and the character is reset to
// an empty record.
TEST_F(PlayerRosterTest, ApplyPlayerToCharacterForAMissingNonPlayerFileGivesAnEmptyFemaleLook) {
    PlayerRoster roster;
    roster.LoadProfile(Profile);
    Casino3DCharacter character("Old", 5, nullptr, false, false, false);
    // The character starts with a male look and a non-zero weight, so the reset is visible.
    character.SetDefaultMaleLook();
    character.PoseWeights[3] = 9.0f;
    EXPECT_TRUE(roster.ApplyPlayerToCharacter(0x77, &character, PlayerRecordTypeNonPlayer, true));
    EXPECT_EQ(character.PlayerName, "");
    EXPECT_EQ(character.IdentityName, "");
    EXPECT_FALSE(character.Male);
    EXPECT_EQ(character.PoseWeights[3], 0.0f);
    EXPECT_FALSE(fs::exists(ProfilePath("NPCs"))) << "reading creates nothing";
    // A null character is accepted, and the result still tells whether the record could be used.
    EXPECT_TRUE(roster.ApplyPlayerToCharacter(0x77, nullptr, PlayerRecordTypeCasinoStaff, false));
}

TEST_F(PlayerRosterTest, ApplyPlayerToCharacterCopiesThePlayersLookAndIdentity) {
    PlayerRoster roster;
    roster.LoadProfile(Profile);
    const int id = roster.CreatePlayer("Ann", 1, nullptr);
    // The pointer refers to the roster's own record. The changes are not saved, so finding them on
    // the character proves that players are applied from memory and not from their file.
    PlayerRecord* rec = roster.FindPlayer(id);
    rec->male = true;
    rec->bodyValue = FloatBits(1.25f);
    // The last entries of the arrays are used here and below because a copy that stops one short
    // would miss them.
    rec->lookValues[59] = FloatBits(0.5f);
    rec->outfitValues[4] = 6;
    rec->appearanceValues[17] = 2;
    rec->outfitExtra = 8;
    rec->avatarTypeValues[4] = 9;
    rec->trailingAvatarValues[0] = 10;
    rec->realWorldBalance = 111;
    rec->dreamWorldBalance = 222;
    rec->vipPoints = 333;
    // The 64-bit value is split over two block values, low half first: 0x04030201 and then
    // 0x08070605.
    rec->avatarExtra = 0x0807060504030201LL;
    rec->wagerMeter = 444;
    rec->avatarChosen = true;
    rec->avatarType = 2;

    Casino3DCharacter character("", 0, nullptr, false, false, false);
    // Unlike a non-player without a file, an unknown player id makes the call fail.
    EXPECT_FALSE(roster.ApplyPlayerToCharacter(4242, &character, PlayerRecordTypePlayer, true));
    EXPECT_TRUE(roster.ApplyPlayerToCharacter(id, nullptr, PlayerRecordTypePlayer, true));

    // The last argument decides whether the identity name is set as well. The first call leaves it
    // out, so the character can look like Ann without becoming her.
    ASSERT_TRUE(roster.ApplyPlayerToCharacter(id, &character, PlayerRecordTypePlayer, false));
    EXPECT_EQ(character.PlayerName, "Ann");
    EXPECT_EQ(character.IdentityName, "") << "identity only when asked";
    ASSERT_TRUE(roster.ApplyPlayerToCharacter(id, &character, PlayerRecordTypePlayer, true));
    EXPECT_EQ(character.IdentityName, "Ann");
    EXPECT_EQ(character.CharacterId, id);
    EXPECT_TRUE(character.Male);
    EXPECT_EQ(character.Scale, 1.25f);
    EXPECT_EQ(character.PoseWeights[59], 0.5f);
    EXPECT_EQ(character.BottomCategory, 6);
    EXPECT_EQ(character.LinerStyle, 2);
    EXPECT_EQ(character.SkinVersion, 8);
    EXPECT_EQ(character.BottomColours[1], 9u);
    EXPECT_EQ(character.TrailingValues[0], 10);
    EXPECT_EQ(character.RealWorldBalance, 111);
    EXPECT_EQ(character.DreamWorldBalance, 222);
    EXPECT_EQ(character.VipPoints, 333);
    EXPECT_EQ(character.AvatarBlockValues[0], 0x04030201);
    EXPECT_EQ(character.AvatarBlockValues[1], 0x08070605);
    EXPECT_EQ(character.WagerMeter, 444);
    EXPECT_TRUE(character.PrizeMeterEnabled);
    EXPECT_TRUE(character.ShowIconOnly);
    EXPECT_EQ(character.IconIndex, 2);
}

// ---------------------------------------------------------------------------------------------
// Damaged record files: never crash, never offered as a player, never overwritten.

struct DamagedRecordCase {
    // Used as the test name suffix, so it must be unique and consist of letters and digits.
    const char* label;
    // A plain function pointer; the lambdas in the table convert to it because they capture
    // nothing.
    Bytes (*make)();
};

// A valid record that the cases start from, so a case that alters it is refused for that one
// change.
Bytes AnnBytes() {
    StoredFields f;
    f.owner = 1;
    f.id = 1000;
    f.name = "Ann";
    f.prizeMeter = 1;
    f.avatarType = -1;
    return ExpectedRecord(f);
}

// Overwrites the length at offset 9 and leaves the rest alone, so the length no longer fits the
// bytes behind it.
Bytes WithNameLength(int32_t n) {
    Bytes b = AnnBytes();
    Put32(b, 9, n);
    return b;
}

// GoogleTest finds this overload by argument type and prints the label instead of the struct's raw
// bytes.
void PrintTo(const DamagedRecordCase& c, std::ostream* os) {
    *os << c.label;
}

const DamagedRecordCase kDamagedRecords[] = {
    {"Truncated",
     [] {
         Bytes b = AnnBytes();
         // The cut at 200 of 395 bytes falls inside the look block, after a header and name that
         // are intact.
         b.resize(200);
         return b;
     }},
    {"TruncatedInsideHeader", [] { return Bytes{1, 0, 0, 0, 0xE8, 0x03}; }},
    {"Empty", [] { return Bytes(); }},
    {"Garbage",
     [] {
         // The constant seed gives the same bytes in each run, so a failure can be repeated.
         std::mt19937 gen(20240611u);
         Bytes b(395);
         for (uint8_t& v : b)
             v = static_cast<uint8_t>(gen());
         return b;
     }},
    {"NameLengthMinusOne", [] { return WithNameLength(-1); }},
    {"NameLengthZero", [] { return WithNameLength(0); }},
    {"NameLength33", [] { return WithNameLength(33); }},
    {"NameLengthHuge", [] { return WithNameLength(0x7FFFFFFF); }},
    // 32 letters and no zero byte: a name no save could write back.
    {"NameOf32CharactersWithoutItsZeroByte",
     [] {
         StoredFields f;
         f.owner = 1;
         f.id = 1000;
         f.name = std::string(31, 'N');
         f.prizeMeter = 1;
         f.avatarType = -1;
         Bytes b = ExpectedRecord(f);
         // The stored length stays 32, which the reader otherwise accepts, but the name now has 32
         // letters. Written back with a zero byte it would need 33.
         b.at(13 + 31) = 'N'; // where the zero byte belongs
         return b;
     }},
    {"NameRunsPastTheEnd",
     [] {
         // The length claims the bytes 13 to 42 while the file ends after byte 19, so the reader
         // must check it against the file size before copying.
         Bytes b = WithNameLength(30);
         b.resize(20);
         return b;
     }},
    {"TrailingBytes",
     [] {
         // One byte too many is damage too: the size has to be exactly 391 plus the stored length.
         Bytes b = AnnBytes();
         b.push_back(0);
         return b;
     }},
};

class PlayerRosterDamagedRecordTest : public PlayerRosterTest,
                                      public ::testing::WithParamInterface<DamagedRecordCase> {};

// Takes each damaged file through the ways a roster could use or replace it: loading, selecting,
// writing, saving, allocating an id and reloading. The file must come out byte for byte unchanged.
TEST_P(PlayerRosterDamagedRecordTest, IsNotLoadedNotSelectableAndNeverOverwritten) {
    const Bytes damaged = GetParam().make();
    WriteFileBytes(PlayerFile(1000), damaged);
    WritePlayerFile(1001, "Bob");
    WriteServerVars(1000, 1000); // stale counter and the damaged player saved as current

    PlayerRoster roster;
    roster.LoadProfile(Profile);
    EXPECT_TRUE(LogMentions("00000001000003e8.dat")) << "the damaged file is named in the log";
    EXPECT_EQ(roster.FindPlayer(1000), nullptr);
    EXPECT_FALSE(roster.HasPlayer(1, 1000));
    EXPECT_EQ(roster.CountPlayersOfOwner(1), 1);
    // The counter file names 1000 as current, but that record is refused, so the next usable
    // player is chosen.
    EXPECT_EQ(roster.GetCurrentPlayerId(), 1001);
    EXPECT_EQ(roster.GetPlayerName(1000), "Unknown");

    roster.SetCurrentPlayer(1000);
    EXPECT_EQ(roster.GetCurrentPlayerId(), 1001) << "a damaged record is never current";

    PlayerRecord* hidden = roster.FindOrCreatePlayerRecord(1, 1000, false);
    ASSERT_NE(hidden, nullptr);
    // The record handed out for the damaged id is marked invalid, and the write below has to be
    // refused because of that.
    EXPECT_FALSE(hidden->valid);
    EXPECT_EQ(roster.WritePlayerRecord(1, 1000, *hidden, PlayerRecordTypePlayer), 0);
    roster.SaveCurrentPlayer();

    // The counter says 1000, but 1000 belongs to the damaged file and 1001 to Bob, so the first
    // free id is 1002. Without the check for existing files the new player would overwrite the
    // damaged one.
    const int fresh = roster.CreatePlayer("Cat", 1, nullptr);
    EXPECT_EQ(fresh, 1002) << "ids that already have a file are skipped";
    roster.DeletePlayer(1, fresh, PlayerRecordTypePlayer); // reloads the profile
    EXPECT_EQ(roster.FindPlayer(1000), nullptr);

    // Checked last, so that it covers all the steps above, including the reload.
    EXPECT_EQ(ReadFileBytes(PlayerFile(1000)), damaged);
}

// The label becomes the last part of the test name, so a failing case can be recognised and run by
// itself.
INSTANTIATE_TEST_SUITE_P(BadInput, PlayerRosterDamagedRecordTest, ::testing::ValuesIn(kDamagedRecords),
                         [](const ::testing::TestParamInfo<DamagedRecordCase>& p) { return p.param.label; });

// A missing non-player file gives an empty look and true, but a damaged one gives false and leaves
// the character as it was.
TEST_F(PlayerRosterTest, DamagedNonPlayerRecordIsRefusedAndKept) {
    const Bytes damaged = WithNameLength(33);
    WriteFileBytes(ProfilePath("NPCs/" + RecordName(1, 0x55)), damaged);
    PlayerRoster roster;
    roster.LoadProfile(Profile);
    Casino3DCharacter character("Keep", 0, nullptr, false, false, false);
    EXPECT_FALSE(roster.ApplyPlayerToCharacter(0x55, &character, PlayerRecordTypeNonPlayer, true));
    EXPECT_EQ(character.PlayerName, "Keep");
    // The log names the path with forward slashes, unlike the backslashes returned by
    // GetPlayerRecordPath.
    EXPECT_TRUE(LogMentions("NPCs/0000000100000055.dat"));
    EXPECT_EQ(ReadFileBytes(ProfilePath("NPCs/" + RecordName(1, 0x55))), damaged);
}

TEST_F(PlayerRosterTest, ShortServerVarsIsLoggedAndIdsStillAvoidExistingPlayers) {
    WritePlayerFile(1000, "Ann");
    // Three of eight bytes are too few to be used, so neither the counter nor the current player
    // can be taken from the file.
    WriteFileBytes(ProfilePath("ServerVars.dat"), Bytes{0xE9, 0x03, 0});
    PlayerRoster roster;
    roster.LoadProfile(Profile);
    EXPECT_TRUE(LogMentions("ServerVars.dat"));
    EXPECT_EQ(roster.GetCurrentPlayerId(), 1000);
    // Numbering starts again at 1000, finds Ann's file there and moves on to 1001, so the lost
    // counter does not cost an existing player the record.
    EXPECT_EQ(roster.CreatePlayer("Bob", 1, nullptr), 1001);
    EXPECT_EQ(roster.GetPlayerName(1000), "Ann");
}

} // namespace
