/*
 * Checks the single settings object from its creation, through its 75-byte file per player, to the
 * moment its switches reach the music player. One set of values is written out three times, as
 * field assignments, as file bytes and as expectations, so Save can be compared byte by byte and
 * Load field by field without one vouching for the other. The fixture starts each test with no
 * settings object, a temporary game root and a captured log. The tests that count message boxes
 * also restart the saved-record session at both ends, because that state outlives a test.
 */
#include "app/SettingsClass.h"

#include "frontend/MP3PlayerClass.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "support/LittleEndianBytes.h"
#include "support/NoFileAccessOverride.h"
#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using LittleEndian::Put32;
using LittleEndian::PutFloat;

using Bytes = std::vector<uint8_t>;

// Non-default, mutually distinct values for every field.
void SetDistinctive(SettingsClass& s) {
    // Each switch here is the opposite of its default, so a switch that Load or SetDefaults skips
    // shows up.
    s.reelSpinSoundOn = false;
    s.mp3PlayerOn = false;
    s.mp3Random = false;
    s.mp3Repeat = false;
    s.effectsVolume = 11;
    s.musicVolume = 22;
    s.ambientVolume = 33;
    s.seatFrameOptionA = false;
    s.seatFrameOptionB = false;
    s.reservedByte1 = true;
    // Four different bytes, so a wrong byte order in the file cannot go unnoticed.
    s.reservedInt1 = 0x01020304;
    // Has to be a variant that Load accepts: 6 and -1 are refused, as a later test shows.
    s.videoPokerVariant = 5;
    s.reservedInt2 = -2;
    s.reservedInt3 = 3000;
    s.reservedInt4 = 0x44444444;
    s.reservedInt5 = -55;
    s.reservedByte2 = false;
    s.reservedByte3 = false;
    s.reservedByte4 = false;
    s.moneyWorld = 0;
    s.reservedFloat1 = 1.5f;
    s.reservedFloat2 = -2.25f;
    s.reservedByte5 = true;
    s.reservedByte6 = true;
    s.reservedFloat3 = 3.125f;
    s.reservedFloat4 = 4.0625f;
    s.reservedFloat5 = -5.5f;
    s.reservedByte7 = true;
    s.reservedByte8 = true;
    s.reservedInt6 = 0x7654321;
}

// The same values laid out from the offset table.
Bytes DistinctiveBytes() {
    // Fields are packed without padding: 15 one-byte fields and 15 four-byte numbers make 15 + 60
    // = 75. That is why reservedInt1 starts at the odd offset 19, right after the byte at 18.
    Bytes b(75, 0);
    b[0] = 0; // reelSpinSoundOn
    b[1] = 0; // mp3PlayerOn
    b[2] = 0; // mp3Random
    b[3] = 0; // mp3Repeat
    Put32(b, 4, 11);
    Put32(b, 8, 22);
    Put32(b, 12, 33);
    b[16] = 0; // seatFrameOptionA
    b[17] = 0; // seatFrameOptionB
    b[18] = 1; // reservedByte1
    Put32(b, 19, 0x01020304);
    Put32(b, 23, 5);
    // Negative numbers are stored in two's complement, low byte first: -2 becomes FE FF FF FF.
    Put32(b, 27, -2);
    Put32(b, 31, 3000);
    Put32(b, 35, 0x44444444);
    Put32(b, 39, -55);
    b[43] = 0;
    b[44] = 0;
    b[45] = 0;
    b[46] = 0; // Real World
    PutFloat(b, 47, 1.5f);
    PutFloat(b, 51, -2.25f);
    b[55] = 1;
    b[56] = 1;
    PutFloat(b, 57, 3.125f);
    PutFloat(b, 61, 4.0625f);
    PutFloat(b, 65, -5.5f);
    b[69] = 1;
    b[70] = 1;
    Put32(b, 71, 0x7654321);
    return b;
}

// Has to be changed together with SetDistinctive and DistinctiveBytes, since the save and load
// tests rely on the three agreeing.
void ExpectDistinctive(const SettingsClass& s) {
    EXPECT_FALSE(s.reelSpinSoundOn);
    EXPECT_FALSE(s.mp3PlayerOn);
    EXPECT_FALSE(s.mp3Random);
    EXPECT_FALSE(s.mp3Repeat);
    EXPECT_EQ(s.effectsVolume, 11);
    EXPECT_EQ(s.musicVolume, 22);
    EXPECT_EQ(s.ambientVolume, 33);
    EXPECT_FALSE(s.seatFrameOptionA);
    EXPECT_FALSE(s.seatFrameOptionB);
    EXPECT_TRUE(s.reservedByte1);
    EXPECT_EQ(s.reservedInt1, 0x01020304);
    EXPECT_EQ(s.videoPokerVariant, 5);
    EXPECT_EQ(s.reservedInt2, -2);
    EXPECT_EQ(s.reservedInt3, 3000);
    EXPECT_EQ(s.reservedInt4, 0x44444444);
    EXPECT_EQ(s.reservedInt5, -55);
    EXPECT_FALSE(s.reservedByte2);
    EXPECT_FALSE(s.reservedByte3);
    EXPECT_FALSE(s.reservedByte4);
    EXPECT_EQ(s.moneyWorld, 0);
    EXPECT_EQ(s.reservedFloat1, 1.5f);
    EXPECT_EQ(s.reservedFloat2, -2.25f);
    EXPECT_TRUE(s.reservedByte5);
    EXPECT_TRUE(s.reservedByte6);
    EXPECT_EQ(s.reservedFloat3, 3.125f);
    EXPECT_EQ(s.reservedFloat4, 4.0625f);
    EXPECT_EQ(s.reservedFloat5, -5.5f);
    EXPECT_TRUE(s.reservedByte7);
    EXPECT_TRUE(s.reservedByte8);
    EXPECT_EQ(s.reservedInt6, 0x7654321);
}

// The defaults are spelled out instead of taken from a second object, so a changed default fails
// here. Floats are compared exactly, so a default must be the same float and not just a close one.
void ExpectDefaults(const SettingsClass& s) {
    EXPECT_TRUE(s.mp3PlayerOn);
    EXPECT_TRUE(s.mp3Random);
    EXPECT_TRUE(s.mp3Repeat);
    EXPECT_TRUE(s.reelSpinSoundOn);
    EXPECT_TRUE(s.seatFrameOptionB);
    EXPECT_TRUE(s.seatFrameOptionA);
    EXPECT_FALSE(s.reservedByte1);
    EXPECT_TRUE(s.reservedByte2);
    EXPECT_TRUE(s.reservedByte3);
    EXPECT_TRUE(s.reservedByte4);
    EXPECT_EQ(s.reservedInt1, 0);
    EXPECT_EQ(s.videoPokerVariant, 0);
    EXPECT_EQ(s.reservedInt2, 0);
    EXPECT_EQ(s.reservedInt3, 0);
    EXPECT_EQ(s.reservedInt4, 0);
    EXPECT_EQ(s.reservedInt5, 0);
    EXPECT_EQ(s.effectsVolume, 80);
    EXPECT_EQ(s.musicVolume, 60);
    EXPECT_EQ(s.ambientVolume, 80);
    EXPECT_EQ(s.moneyWorld, 1);
    EXPECT_EQ(s.reservedFloat1, 0.3017578125f);
    EXPECT_EQ(s.reservedFloat2, 0.020182293f);
    EXPECT_FALSE(s.reservedByte5);
    EXPECT_FALSE(s.reservedByte6);
    EXPECT_EQ(s.reservedFloat3, 0.75f);
    EXPECT_EQ(s.reservedFloat4, 0.85f);
    EXPECT_EQ(s.reservedFloat5, 1.0f);
    EXPECT_FALSE(s.reservedByte7);
    EXPECT_FALSE(s.reservedByte8);
    EXPECT_EQ(s.reservedInt6, 60);
}

// Owns the surroundings of a test: the folder the files go to, the log lines and the lifetime of
// the settings object.
class SettingsClassTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests run earlier in the same process (a shard of the suite) may have left the settings made.
        delete SettingsClass::GetInstance();
        // The sink captures this fixture, so it must be replaced again before the fixture is
        // destroyed; the former sink is kept for that.
        oldSink_ = Platform::SetLogSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        // Deleting a null pointer does nothing, so tests that deleted the settings themselves or
        // made none need no special case.
        delete SettingsClass::GetInstance();
        Platform::SetLogSink(oldSink_);
    }

    // Takes the hex digits as text instead of working them out from the id, so the tests also
    // check how the name is formed.
    std::string SettingsFile(const std::string& hex) const {
        return root.Path("SavedData/Ulmarch/settings-" + hex + ".sav");
    }

    TempGameRoot root;
    std::vector<std::string> log;

private:
    Platform::LogSink oldSink_;
};

TEST_F(SettingsClassTest, GetSettingsCreatesOnceWithDefaults) {
    // GetInstance only looks the object up, while GetSettings makes it on the first call; the last
    // check shows that deleting it clears the stored pointer.
    ASSERT_EQ(SettingsClass::GetInstance(), nullptr);
    SettingsClass* settings = GetSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(GetSettings(), settings);
    EXPECT_EQ(SettingsClass::GetInstance(), settings);
    ExpectDefaults(*settings);
    delete settings;
    EXPECT_EQ(SettingsClass::GetInstance(), nullptr);
}

TEST_F(SettingsClassTest, FileNameCarriesThePlayerIdInUpperCaseHex) {
    // 1000 is 3E8 in hex, padded to eight digits, and -1 shows its 32-bit pattern, FFFFFFFF. The
    // path climbs two folders from the working directory, which leads to the game root where the
    // saves below are found.
    EXPECT_EQ(SettingsClass::GetFileName("Ulmarch", 1000), "../../SavedData/Ulmarch/settings-000003E8.sav");
    EXPECT_EQ(SettingsClass::GetFileName("Ulmarch", -1), "../../SavedData/Ulmarch/settings-FFFFFFFF.sav");
    EXPECT_EQ(SettingsClass::GetFileName("Ulmarch", 0xABCDEF), "../../SavedData/Ulmarch/settings-00ABCDEF.sav");

    SettingsClass* settings = GetSettings();
    settings->Save("Ulmarch", 1000);
    settings->Save("Ulmarch", -1);
    EXPECT_TRUE(fs::is_regular_file(SettingsFile("000003E8"))) << "the missing folder is created";
    EXPECT_TRUE(fs::is_regular_file(SettingsFile("FFFFFFFF")));
}

TEST_F(SettingsClassTest, SaveWritesEveryFieldAtItsOffsetAndLoadRestoresIt) {
    SettingsClass* settings = GetSettings();
    SetDistinctive(*settings);
    settings->Save("Ulmarch", 1000);
    const Bytes written = ReadFileBytes(SettingsFile("000003E8"));
    const Bytes expected = DistinctiveBytes();
    // Checked before the loop, so that written[i] stays in range.
    ASSERT_EQ(written.size(), 75u);
    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(int(written[i]), int(expected[i])) << "at offset " << i;

    // Without this reset the fields would still hold the expected values, and a Load that did
    // nothing would pass.
    settings->SetDefaults();
    settings->Load("Ulmarch", 1000);
    ExpectDistinctive(*settings);
}

// Complements the round trip: the bytes here do not come from Save, so a mistake shared by Save
// and Load cannot hide.
TEST_F(SettingsClassTest, LoadReadsAFileBuiltFromTheOffsetTable) {
    WriteFileBytes(SettingsFile("000003E8"), DistinctiveBytes());
    SettingsClass* settings = GetSettings();
    settings->Load("Ulmarch", 1000);
    ExpectDistinctive(*settings);
    EXPECT_TRUE(log.empty());
}

TEST_F(SettingsClassTest, AShortFileFillsOnlyTheFieldsItCovers) {
    // Four switches, the effects volume and half of the music volume.
    WriteFileBytes(SettingsFile("000003E8"), Bytes{0, 0, 0, 0, 33, 0, 0, 0, 44, 0});
    SettingsClass* settings = GetSettings();
    settings->Load("Ulmarch", 1000);
    EXPECT_FALSE(settings->reelSpinSoundOn);
    EXPECT_FALSE(settings->mp3PlayerOn);
    EXPECT_FALSE(settings->mp3Random);
    EXPECT_FALSE(settings->mp3Repeat);
    EXPECT_EQ(settings->effectsVolume, 33);
    // The music volume needs bytes 8 to 11, but the ten-byte file ends at 9. The field keeps its
    // default 60 and does not become 44 from the half that is there.
    EXPECT_EQ(settings->musicVolume, 60);
    EXPECT_EQ(settings->ambientVolume, 80);
    EXPECT_EQ(settings->moneyWorld, 1);
    EXPECT_EQ(settings->reservedInt6, 60);
}

TEST_F(SettingsClassTest, AMissingFileLeavesTheValuesInMemory) {
    SettingsClass* settings = GetSettings();
    SetDistinctive(*settings); // e.g. the previous player's options
    // 1234 gives settings-000004D2.sav, which this test does not create.
    settings->Load("Ulmarch", 1234);
    ExpectDistinctive(*settings);
    EXPECT_FALSE(fs::exists(root.Path("SavedData"))) << "loading creates nothing";
}

TEST_F(SettingsClassTest, SetDefaultsRestoresEveryDefault) {
    SettingsClass* settings = GetSettings();
    // A new object already holds the defaults, so the fields must be moved away from them first
    // for the check to mean anything.
    SetDistinctive(*settings);
    settings->SetDefaults();
    ExpectDefaults(*settings);
}

TEST_F(SettingsClassTest, TheMusicPlayerAppliesTheSettingsAfterLoadAndSetDefaults) {
    SettingsClass* settings = GetSettings();
    settings->Load("Ulmarch", 1000); // no player yet: nothing to call
    settings->SetDefaults();
    auto setInMemory = [&](bool on) { settings->mp3PlayerOn = settings->mp3Random = settings->mp3Repeat = on; };
    // Each step leaves the player's switches the opposite of what the next step applies.
    auto expectPlayer = [](const MP3PlayerClass& player, bool on, const char* step) {
        EXPECT_EQ(player.IsRandomWanted(), on) << step;
        EXPECT_EQ(player.IsRandomApplied(), on) << step;
        EXPECT_EQ(player.IsRepeat(), on) << step;
        EXPECT_EQ(player.IsShown(), on) << step;
    };
    {
        // The inner scope ends the player's life before the last check, which expects its instance
        // pointer to be cleared.
        MP3PlayerClass player(nullptr, "Ulmarch", nullptr);
        expectPlayer(player, true, "constructed with the defaults");
        setInMemory(false);
        expectPlayer(player, true, "changing the fields applies nothing");
        // No field changes in this call, yet the player goes from on to off: Load hands over what
        // is in memory even when there was nothing to read.
        settings->Load("Ulmarch", 1000); // missing file still applies
        expectPlayer(player, false, "load of a missing file");
        Bytes on = DistinctiveBytes();
        // Offsets 1 to 3 are mp3PlayerOn, mp3Random and mp3Repeat, the switches that expectPlayer
        // looks at.
        on[1] = on[2] = on[3] = 1;
        WriteFileBytes(SettingsFile("000003E8"), on);
        settings->Load("Ulmarch", 1000);
        expectPlayer(player, true, "load");
        WriteFileBytes(SettingsFile("000003E8"), DistinctiveBytes());
        settings->Load("Ulmarch", 1000);
        expectPlayer(player, false, "load");
        settings->SetDefaults();
        expectPlayer(player, true, "set defaults");
        setInMemory(false);
        settings->Save("Ulmarch", 1000);
        expectPlayer(player, true, "saving applies nothing");
    }
    EXPECT_EQ(MP3PlayerClass::GetInstance(), nullptr);
}

// Bad input: the money world indexes the machines' tables, so only 0 and 1 are taken.
TEST_F(SettingsClassTest, AMoneyWorldOtherThanZeroOrOneKeepsThePreviousValue) {
    Bytes bytes = DistinctiveBytes();
    bytes[46] = 7;
    WriteFileBytes(SettingsFile("000003E8"), bytes);
    SettingsClass* settings = GetSettings();
    // 0 differs from both the default 1 and the 7 in the file, so the check tells keeping the old
    // value from resetting it.
    settings->moneyWorld = 0;
    settings->Load("Ulmarch", 1000);
    EXPECT_EQ(settings->moneyWorld, 0);
    EXPECT_EQ(settings->reservedInt6, 0x7654321) << "the rest of the file is still read";
    // One refused value gives one log line, and that line names the file.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("settings-000003E8.sav"), std::string::npos);

    bytes[46] = 1;
    WriteFileBytes(SettingsFile("000003E8"), bytes);
    settings->Load("Ulmarch", 1000);
    EXPECT_EQ(settings->moneyWorld, 1);
}

TEST_F(SettingsClassTest, AnUnknownVideoPokerVariantKeepsThePreviousValue) {
    Bytes bytes = DistinctiveBytes();
    // Offset 23 holds the variant; 6 is just above the 5 that the other tests load without
    // complaint.
    Put32(bytes, 23, 6);
    WriteFileBytes(SettingsFile("000003E8"), bytes);
    SettingsClass* settings = GetSettings();
    settings->videoPokerVariant = 2;
    settings->Load("Ulmarch", 1000);
    EXPECT_EQ(settings->videoPokerVariant, 2);
    // The next field, at offset 27, is still read from its own place after the refusal.
    EXPECT_EQ(settings->reservedInt2, -2);
    EXPECT_EQ(log.size(), 1u);

    // The lower end needs its own check, since a test for values that are too large would let -1
    // through.
    Put32(bytes, 23, -1);
    WriteFileBytes(SettingsFile("000003E8"), bytes);
    settings->Load("Ulmarch", 1000);
    EXPECT_EQ(settings->videoPokerVariant, 2);
}

// A file that is there but cannot be read is not the player's defaults: it is kept as it is.
TEST_F(SettingsClassTest, AFileThatCannotBeReadIsKeptAndThePlayerTold) {
    Platform::StartSavedRecordSession();
    // The result is dropped on purpose: this empties the list, so boxes shown by earlier tests are
    // not counted below.
    Platform::TakeShownMessageBoxes();
    const Bytes stored = DistinctiveBytes();
    WriteFileBytes(SettingsFile("000003E8"), stored);
    chmod(SettingsFile("000003E8").c_str(), 0);
    SettingsClass* settings = GetSettings();
    {
        // Permission bits do not normally stop root, so without this the file would open in a run
        // as root and the test would prove nothing.
        NoFileAccessOverride obeyPermissions; // root as well
        ASSERT_TRUE(obeyPermissions.IsActive());
        settings->Load("Ulmarch", 1000);
        ExpectDefaults(*settings); // what was in memory stays
        // Memory now differs from the stored file, so a Save that did write would change its bytes
        // and fail the comparison below.
        settings->effectsVolume = 5;
        settings->Save("Ulmarch", 1000);
        settings->Save("Ulmarch", 1000);
        settings->Save("Ulmarch", 1001); // another player's file is written as ever
    }
    // Reading rights have to come back before the test itself can compare the contents.
    chmod(SettingsFile("000003E8").c_str(), 0644);
    EXPECT_EQ(ReadFileBytes(SettingsFile("000003E8")), stored);
    EXPECT_EQ(ReadFileBytes(SettingsFile("000003E9")).size(), 75u);
    bool named = false;
    for (const std::string& line : log)
        named = named || (line.find("settings-000003E8.sav") != std::string::npos &&
                          line.find("Permission denied") != std::string::npos);
    EXPECT_TRUE(named);
    size_t told = 0;
    for (const Platform::ShownMessageBox& box : Platform::TakeShownMessageBoxes())
        told += box.caption == Platform::SavedRecordUnreadableCaption ? 1 : 0;
    // One load and two saves met the same unreadable file, but the player is told once.
    EXPECT_EQ(told, 1u);
    Platform::StartSavedRecordSession();
}

TEST_F(SettingsClassTest, AFailedSaveNamesTheFileAndTheReason) {
    Platform::StartSavedRecordSession();
    Platform::TakeShownMessageBoxes();
    // Creates the parent folders as well, so the save can fail only at the last part of the path,
    // where a directory already has the file's name.
    fs::create_directories(SettingsFile("000003E8")); // a folder where the file belongs
    GetSettings()->Save("Ulmarch", 1000);
    bool named = false;
    // Both texts must be in the same line; two unrelated lines that each hold one of them do not
    // count.
    for (const std::string& line : log)
        named = named ||
                (line.find("settings-000003E8.sav") != std::string::npos && line.find("folder") != std::string::npos);
    EXPECT_TRUE(named);
    size_t told = 0;
    for (const Platform::ShownMessageBox& box : Platform::TakeShownMessageBoxes())
        told += box.caption == Platform::SaveFailedCaption ? 1 : 0;
    EXPECT_EQ(told, 1u);
    // Leaves a fresh session behind, so the failure reported here does not affect what a later
    // test is shown.
    Platform::StartSavedRecordSession();
}

} // namespace
