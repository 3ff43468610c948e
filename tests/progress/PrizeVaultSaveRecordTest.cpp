/*
 * Checks how the prize vault's 272-byte record is turned into a PrizeVaultSaveRecord and back,
 * both in memory through FromBytes and ToBytes and on disk through Load and Save. Many tests take
 * the bytes of a valid record, damage or cut some of them, and look at what is read. The fixture
 * gives the tests a temporary game root, a StatsManager to find the files with, and a list of the
 * log lines written, so that a test can also check whether a problem was reported.
 */
#include "progress/PrizeVaultSaveRecord.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "progress/StatsManager.h"
#include "support/LittleEndianBytes.h"
#include "support/NoFileAccessOverride.h"
#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using LittleEndian::Get32;
using LittleEndian::Put32;

using Bytes = std::vector<uint8_t>;

// A record with progress, as the vault writes it.
Bytes ValidRecordBytes() {
    // The layout is fixed: map pieces at 4, 8 and 12, the final unlock at 16, the fresh mark at
    // 17, four unlock flags from 18, the position at 24, the tomb flag at 28, twenty card slots
    // from 32 and forty prize states from 112. The last state ends at 112 + 4 * 40 = 272.
    Bytes b(272, 0);
    Put32(b, 0, 4);
    Put32(b, 4, 4);
    Put32(b, 8, 2);
    Put32(b, 12, 0);
    b[16] = 0;
    b[17] = 0;
    b[18] = 1;
    b[20] = 1;
    Put32(b, 24, 17);
    b[28] = 1;
    const int32_t cards[] = {4, 7, 6};
    // An 8 marks an empty slot; only kinds 4 to 7 are read as held cards.
    for (int i = 0; i < 20; ++i)
        Put32(b, 32 + 4 * static_cast<size_t>(i), i < 3 ? cards[i] : 8);
    for (int p = 0; p < 40; ++p)
        Put32(b, 112 + 4 * static_cast<size_t>(p), p < 10 ? 2 : (p < 15 ? 1 : 0));
    return b;
}

class PrizeVaultSaveRecordTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the temporary root exists before stats
    // and outlives it.
    TempGameRoot root;
    StatsManager stats{nullptr, "Ulmarch"};
    std::vector<std::string> logged;
    Platform::LogSink oldSink;

    void SetUp() override {
        // The sink captures this, so TearDown has to put the old one back before the fixture is
        // destroyed.
        oldSink = Platform::SetLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override { Platform::SetLogSink(oldSink); }

    std::string FileOf(int player) const {
        // The player number is written as eight hexadecimal digits: 1000 becomes 000003E8. The
        // whole name takes 35 characters and its terminator, which fits in 40.
        char name[40];
        std::snprintf(name, sizeof(name), "Stats/Ulmarch/%08X-00000004.sav", static_cast<unsigned>(player));
        return root.Path(name);
    }
};

TEST_F(PrizeVaultSaveRecordTest, MissingFileIsAFreshVisitWithEveryMachineLocked) {
    const PrizeVaultSaveRecord r = PrizeVaultSaveRecord::Load(stats, 1000);
    EXPECT_TRUE(r.fresh);
    EXPECT_EQ(r.position, 0);
    EXPECT_TRUE(r.heldCards.empty());
    for (bool u : r.unlockFlags)
        EXPECT_FALSE(u);
    const auto flags = PrizeVaultSaveRecord::ReadUnlockFlags(stats, 1000);
    for (bool u : flags)
        EXPECT_FALSE(u);
    // Having no file yet is an ordinary first visit, so nothing is logged.
    EXPECT_TRUE(logged.empty());
}

TEST_F(PrizeVaultSaveRecordTest, ARecordThatCannotBeReadIsKeptAndThePlayerTold) {
    Platform::StartSavedRecordSession();
    // Boxes shown earlier are taken away first, so that the count at the end covers this test
    // alone.
    Platform::TakeShownMessageBoxes();
    WriteFileBytes(FileOf(1000), ValidRecordBytes());
    chmod(FileOf(1000).c_str(), 0);
    {
        // Root may normally read a file whatever its mode. The override lasts for this block only,
        // and the test stops if it did not take effect.
        NoFileAccessOverride obeyPermissions; // root as well
        ASSERT_TRUE(obeyPermissions.IsActive());
        PrizeVaultSaveRecord r = PrizeVaultSaveRecord::Load(stats, 1000);
        EXPECT_TRUE(r.fresh) << "nothing of it is known";
        // The record is made to look like real progress, and Save must still refuse: writing it
        // would replace stored progress that could not be read.
        r.fresh = false;
        r.position = 3;
        EXPECT_FALSE(r.Save(stats, 1000));
    }
    // Access is given back first, since the bytes could not be compared otherwise.
    chmod(FileOf(1000).c_str(), 0644);
    EXPECT_EQ(ReadFileBytes(FileOf(1000)), ValidRecordBytes());
    bool named = false;
    for (const std::string& line : logged)
        named = named || (line.find("000003E8-00000004.sav") != std::string::npos &&
                          line.find("Permission denied") != std::string::npos);
    EXPECT_TRUE(named);
    size_t told = 0;
    for (const Platform::ShownMessageBox& box : Platform::TakeShownMessageBoxes())
        told += box.caption == Platform::SavedRecordUnreadableCaption ? 1 : 0;
    // Both Load and Save met the unreadable file, yet the player is told once.
    EXPECT_EQ(told, 1u);
    Platform::StartSavedRecordSession();
}

TEST_F(PrizeVaultSaveRecordTest, StoredProgressIsRead) {
    WriteFileBytes(FileOf(1000), ValidRecordBytes());
    const PrizeVaultSaveRecord r = PrizeVaultSaveRecord::Load(stats, 1000);
    EXPECT_FALSE(r.fresh);
    EXPECT_EQ(r.mapPieces[0], 4);
    EXPECT_EQ(r.mapPieces[1], 2);
    EXPECT_EQ(r.mapPieces[2], 0);
    EXPECT_FALSE(r.finalUnlockDone);
    EXPECT_TRUE(r.unlockFlags[0]);
    EXPECT_FALSE(r.unlockFlags[1]);
    EXPECT_TRUE(r.unlockFlags[2]);
    EXPECT_FALSE(r.unlockFlags[3]);
    EXPECT_EQ(r.position, 17);
    EXPECT_TRUE(r.inTomb);
    EXPECT_EQ(r.heldCards, (std::vector<int32_t>{4, 7, 6}));
    EXPECT_TRUE(r.HoldsLeaveTombCard());
    EXPECT_EQ(r.prizeStates[0], 2);
    EXPECT_EQ(r.prizeStates[12], 1);
    EXPECT_EQ(r.prizeStates[39], 0);
    const auto flags = PrizeVaultSaveRecord::ReadUnlockFlags(stats, 1000);
    EXPECT_EQ(flags, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_TRUE(logged.empty());
}

TEST_F(PrizeVaultSaveRecordTest, RecordMarkedFreshIsIgnoredWhole) {
    Bytes b = ValidRecordBytes();
    // The fresh mark overrides everything else in the record. The final unlock is set as well, to
    // show that it is ignored along with the flags, position and cards.
    b[17] = 1;
    b[16] = 1;
    WriteFileBytes(FileOf(1000), b);
    const PrizeVaultSaveRecord r = PrizeVaultSaveRecord::Load(stats, 1000);
    EXPECT_TRUE(r.fresh);
    EXPECT_FALSE(r.finalUnlockDone);
    EXPECT_FALSE(r.unlockFlags[0]);
    EXPECT_EQ(r.position, 0);
    EXPECT_TRUE(r.heldCards.empty());
    // Screens that read only the flags still see the bytes as stored.
    EXPECT_TRUE(PrizeVaultSaveRecord::ReadUnlockFlags(stats, 1000)[0]);
}

TEST_F(PrizeVaultSaveRecordTest, GateZeroIsWrittenAsFourAndNeverRead) {
    Bytes b = ValidRecordBytes();
    Put32(b, 0, 12345);
    const PrizeVaultSaveRecord a = PrizeVaultSaveRecord::FromBytes(b.data(), b.size());
    // The temporary vector lives until the end of this statement, long enough for FromBytes to
    // read through its pointer.
    const PrizeVaultSaveRecord c = PrizeVaultSaveRecord::FromBytes(ValidRecordBytes().data(), 272);
    EXPECT_EQ(a.ToBytes(), c.ToBytes());
    EXPECT_EQ(Get32(a.ToBytes(), 0), 4u);
}

TEST_F(PrizeVaultSaveRecordTest, RoundTripThroughTheStore) {
    PrizeVaultSaveRecord r;
    r.fresh = false;
    r.mapPieces[0] = 3;
    r.mapPieces[2] = 1;
    r.finalUnlockDone = true;
    r.unlockFlags[3] = true;
    // 35 is the last square, the highest position that survives a reload.
    r.position = 35;
    r.heldCards = {5, 5, 7};
    r.prizeStates[36] = 2;
    ASSERT_TRUE(r.Save(stats, 1000));
    const Bytes file = ReadFileBytes(FileOf(1000));
    ASSERT_EQ(file.size(), 272u);
    EXPECT_EQ(file[16], 1);
    EXPECT_EQ(file[17], 0);
    // Flag 3 is stored at 18 + 3 = 21; the byte after it belongs to no flag and stays 0.
    EXPECT_EQ(file[21], 1);
    EXPECT_EQ(file[22], 0);
    EXPECT_EQ(Get32(file, 24), 35u);
    // The three cards fill slots 0 to 2, so slot 3, at offset 44, must hold the empty mark.
    EXPECT_EQ(Get32(file, 32 + 4 * 3), 8u);
    EXPECT_EQ(Get32(file, 112 + 4 * 36), 2u);
    // No Dream World file for the vault.
    EXPECT_FALSE(fs::exists(root.Path("Stats/Ulmarch/000003E8-00000004DW.sav")));

    const PrizeVaultSaveRecord back = PrizeVaultSaveRecord::Load(stats, 1000);
    // Comparing whole records also covers the fields that are not checked one by one above.
    EXPECT_EQ(back.ToBytes(), file);
}

TEST_F(PrizeVaultSaveRecordTest, OnlyTheOldestTwentyCardsAreKept) {
    PrizeVaultSaveRecord r;
    r.fresh = false;
    // The first twenty cards are kind 4 and the five after them kind 7, so whichever end is
    // dropped shows in the kinds that come back.
    for (int i = 0; i < 25; ++i)
        r.heldCards.push_back(i < 20 ? 4 : 7);
    const Bytes b = r.ToBytes();
    ASSERT_EQ(b.size(), 272u);
    const PrizeVaultSaveRecord back = PrizeVaultSaveRecord::FromBytes(b.data(), b.size());
    EXPECT_EQ(back.heldCards, std::vector<int32_t>(20, 4));
    EXPECT_FALSE(back.HoldsLeaveTombCard());
}

TEST_F(PrizeVaultSaveRecordTest, CardValues) {
    // The index is the card kind: only kinds 4, 5 and 6 have a value, namely 2, 3 and 5.
    const int32_t expected[] = {0, 0, 0, 0, 2, 3, 5, 0, 0};
    for (int32_t kind = 0; kind <= 8; ++kind)
        EXPECT_EQ(PrizeVaultSaveRecord::CardValue(kind), expected[kind]) << kind;
}

TEST_F(PrizeVaultSaveRecordTest, OutOfRangeValuesAreResetBeforeUse) {
    Bytes b = ValidRecordBytes();
    Put32(b, 4, -3);  // map pieces below 0
    Put32(b, 8, 9);   // above 4
    Put32(b, 24, 36); // board position past the last square
    Put32(b, 32, 9);  // card kinds out of range
    Put32(b, 36, -1);
    Put32(b, 40, 0);  // a kind that is never kept
    Put32(b, 44, 5);  // a valid one after them
    Put32(b, 112, 3); // prize states out of range
    Put32(b, 116, -2);
    b[18] = 0x80; // any non-zero flag counts as set
    WriteFileBytes(FileOf(1000), b);
    const PrizeVaultSaveRecord r = PrizeVaultSaveRecord::Load(stats, 1000);
    EXPECT_FALSE(r.fresh);
    EXPECT_EQ(r.mapPieces[0], 0);
    // Too many pieces are cut to the maximum of 4, whereas a position out of range goes back to 0.
    EXPECT_EQ(r.mapPieces[1], 4);
    EXPECT_EQ(r.position, 0);
    // The three bad cards are dropped and the list closes up, so the 5 from slot 3 becomes the
    // first held card.
    EXPECT_EQ(r.heldCards, (std::vector<int32_t>{5}));
    EXPECT_EQ(r.prizeStates[0], 0);
    EXPECT_EQ(r.prizeStates[1], 0);
    EXPECT_EQ(r.prizeStates[2], 2);
    EXPECT_TRUE(r.unlockFlags[0]);
    ASSERT_EQ(logged.size(), 1u);
    // Two map counts, one position, three cards and two prize states make 8. The flag of 0x80 is
    // accepted as set and not counted, and all repairs share one log line.
    EXPECT_NE(logged[0].find("8 damaged"), std::string::npos) << logged[0];

    Put32(b, 24, -1);
    int fixes = 0;
    EXPECT_EQ(PrizeVaultSaveRecord::FromBytes(b.data(), b.size(), &fixes).position, 0);
    // The position was already one of the eight bad values, so changing it from 36 to -1 leaves
    // the count the same.
    EXPECT_EQ(fixes, 8);
}

TEST_F(PrizeVaultSaveRecordTest, FilesOfWrongLength) {
    // Too short to reach the fresh byte: no progress.
    Bytes tiny = ValidRecordBytes();
    // Seventeen bytes are indexes 0 to 16, which just misses the fresh mark at 17.
    tiny.resize(17);
    WriteFileBytes(FileOf(1000), tiny);
    EXPECT_TRUE(PrizeVaultSaveRecord::Load(stats, 1000).fresh);

    // Cut inside the card slots: the cards it holds count; the zero-filled rest gives no cards.
    Bytes cut = ValidRecordBytes();
    // 32 + 3 * 4 = 44, so the position at 24 survives too, while every prize state is cut off and
    // reads as 0.
    cut.resize(44); // cards 0..2 present
    WriteFileBytes(FileOf(1001), cut);
    const PrizeVaultSaveRecord partial = PrizeVaultSaveRecord::Load(stats, 1001);
    EXPECT_FALSE(partial.fresh);
    EXPECT_EQ(partial.position, 17);
    EXPECT_EQ(partial.heldCards, (std::vector<int32_t>{4, 7, 6}));
    for (int32_t state : partial.prizeStates)
        EXPECT_EQ(state, 0);

    // Longer than 272: the tail is ignored.
    Bytes longer = ValidRecordBytes();
    longer.resize(1000, 0xFF);
    WriteFileBytes(FileOf(1002), longer);
    EXPECT_EQ(PrizeVaultSaveRecord::Load(stats, 1002).ToBytes(),
              PrizeVaultSaveRecord::FromBytes(ValidRecordBytes().data(), 272).ToBytes());

    // Empty file: fresh.
    WriteFileBytes(FileOf(1003), Bytes{});
    EXPECT_TRUE(PrizeVaultSaveRecord::Load(stats, 1003).fresh);
}

TEST_F(PrizeVaultSaveRecordTest, RandomRecordsAlwaysGiveUsableValues) {
    // The fixed seed gives the same records on every run, so a failure can be repeated.
    std::mt19937 gen(3);
    for (int round = 0; round < 500; ++round) {
        // Lengths run from 0 to 399, which covers empty, cut, complete and overlong records.
        Bytes b(static_cast<size_t>(gen() % 400));
        for (uint8_t& x : b)
            x = static_cast<uint8_t>(gen());
        // A random byte is 0 only once in 256, so without this nearly every record would read as
        // fresh and the range checks would have little to test.
        if (b.size() > 17 && round % 2 == 0) b[17] = 0; // make most of them count as progress
        const PrizeVaultSaveRecord r = PrizeVaultSaveRecord::FromBytes(b.data(), b.size());
        for (int32_t p : r.mapPieces) {
            EXPECT_GE(p, 0);
            EXPECT_LE(p, 4);
        }
        EXPECT_GE(r.position, 0);
        EXPECT_LT(r.position, 36);
        EXPECT_LE(r.heldCards.size(), 20u);
        for (int32_t k : r.heldCards) {
            EXPECT_GE(k, 4);
            EXPECT_LE(k, 7);
        }
        for (int32_t s : r.prizeStates) {
            EXPECT_GE(s, 0);
            EXPECT_LT(s, 3);
        }
        // Writing and reading again changes nothing further.
        const Bytes again = r.ToBytes();
        // One reading must repair everything: if a repaired value were itself out of range, the
        // second pass would change the bytes.
        EXPECT_EQ(PrizeVaultSaveRecord::FromBytes(again.data(), again.size()).ToBytes(), again);
    }
    // A null pointer with length 0 is accepted and gives a fresh record.
    EXPECT_EQ(PrizeVaultSaveRecord::FromBytes(nullptr, 0).fresh, true);
}

} // namespace
