// The shared bodies of the edition's mechanical machines on the test mechanical machine (its strips,
// lines and pays) run without a window: the developer's forced stops, the top-jackpot flag, and the
// 112-byte statistics record through whole visits, world switches and damaged files, checked byte
// for byte against records built here field by field.
#include "machines/edition/mechanical/MechanicalBonusStatsSessions.h"
#include "machines/edition/mechanical/MechanicalEditionMachine.h"
#include "machines/edition/mechanical/MechanicalForcedStops.h"
#include "machines/edition/mechanical/MechanicalStatsRecord.h"
#include "machines/test/TestMechanicalSlotMachine.h"

#include "engine/VarnixRandom.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsRecordLayouts.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

namespace LE = LittleEndian;

// The fixture's default game id. It is one of the four ids bound to MergeMechanicalBonusStats and
// the 112-byte layout, so a visit under it runs through that merge.
constexpr int32_t Orvennes = 281;
// The last field starts at offset 104 and takes 8 bytes, which makes 112. The hand-built buffers
// and the offsets used below depend on this size.
constexpr size_t RecordSize = MechanicalStatsRecord::Size;

using EditionBase = MechanicalBonusStatsSessions<MechanicalEditionMachine<TestMechanicalSlotMachine>>;

// The test machine with the shared bodies bound as a record-keeping edition machine binds them,
// under an edition game id.
class EditionProbe : public EditionBase {
public:
    // The restore runs in this body because gameId_ is set by then and the virtual GetGameId
    // answers with it. During the base constructor a call would not reach this override. A test
    // must therefore store its record before it starts the machine.
    EditionProbe(VarnixGameEventListener* host, int reels, int32_t gameId) : EditionBase(host, reels), gameId_(gameId) {
        RestoreStoredRecord();
    }

    int32_t GetGameId() override { return gameId_; }
    // One call books one round with whatever free-spin total stands at that moment; a total of
    // zero still counts as a round.
    void OnFreeSpinsEnded() override { RecordFreeSpinRound(); }

    using EditionBase::RestoreStoredRecord;
    void SetFreeSpinTotal(int64_t total) { freeSpinTotal_ = total; }
    void RaiseTopJackpot() { topJackpot_ = 1; }
    // This is the low byte of the counter at offset 80 and not the number of rounds at offset 88.
    // With StoredCounter in a record that holds 2 rounds it answers 7.
    uint8_t BonusRoundCounter() const { return bonusRounds_; }
    // The byte at offset 84, which a visit carries from the stored record into the session and
    // back.
    uint8_t RecordFlag() const { return statsByte_; }

private:
    int32_t gameId_;
};

HeadlessMachineDriver::Options DevOptions() {
    HeadlessMachineDriver::Options o = HeadlessOptions::Drawn().Developer();
    for (const std::string& file : TestMechanicalSlotMachine::SoundFiles())
        o.soundFiles.push_back(file);
    return o;
}

// The three upper bytes are not zero, so a save that kept just the low byte, the part the machine
// shows as its counter, would fail the comparisons of offset 80.
constexpr uint32_t StoredCounter = 0x0A0B0C07; // byte 80 = 7, bytes 81..83 = 0C 0B 0A
constexpr uint8_t StoredFlag = 0x5A;

// A stored record written here field by field.
std::vector<uint8_t> StoredRecord(int32_t denomination, int32_t rounds, int64_t total, int64_t largest) {
    // Starting from zeros fixes the gaps as well (4 to 7, 40 to 63, 68 to 71, 85 to 87 and 92 to
    // 95), so comparing whole vectors also catches a stray write between fields.
    std::vector<uint8_t> b(RecordSize, 0);
    LE::Put32(b, 0, 40);    // spins
    LE::Put64(b, 8, 900);   // largest spin win
    LE::Put64(b, 16, 2000); // money bet
    LE::Put64(b, 24, 1500); // money won
    LE::Put32(b, 32, 15);   // winning spins
    LE::Put32(b, 36, 25);   // losing spins
    // The cast keeps the bit pattern, so a test can store a negative index: -1 becomes four FF
    // bytes.
    LE::Put32(b, 64, static_cast<uint32_t>(denomination));
    LE::Put64(b, 72, 750); // credits won
    LE::Put32(b, 80, StoredCounter);
    b[84] = StoredFlag;
    LE::Put32(b, 88, static_cast<uint32_t>(rounds));
    LE::Put64(b, 96, static_cast<uint64_t>(total));
    LE::Put64(b, 104, static_cast<uint64_t>(largest));
    return b;
}

// A test stores its files first, then starts the machine, plays, and calls Leave, which saves an
// open session. The machine goes away with Leave, so whatever a test needs from it has to be
// copied before that call.
class MechanicalEditionMachineTest : public ::testing::Test {
protected:
    void SetUp() override { driver = std::make_unique<HeadlessMachineDriver>(DevOptions()); }

    // The load is checked with EXPECT because an ASSERT cannot be used in a function that returns
    // a value. A failed load is reported, but the test goes on.
    EditionProbe* Start(int reels = 3, int32_t gameId = Orvennes) {
        machine = driver->Start<EditionProbe>(reels, gameId);
        EXPECT_TRUE(driver->Load());
        return machine;
    }
    // Money in, then one credit on one line (a machine opens with nothing bet).
    bool InsertAndBet(const std::string& dollars) {
        if (!driver->Insert(dollars)) return false;
        // The command is sent just when nothing is bet yet, so a machine that already has a bet
        // keeps it. The same goes for the lines below.
        if (machine->GetBetPerLine() < 1) machine->DoCommand(CommandBetOne);
        if (machine->GetLinesPlayed() < 1) machine->DoCommand(CommandSelectLines);
        return machine->CanPlay();
    }
    // The vector's length becomes the length of the file, which lets a test write a short record.
    // A failed ASSERT here leaves this helper but does not stop the calling test.
    void Store(const std::vector<uint8_t>& bytes, bool dream = false, int32_t gameId = Orvennes) {
        ASSERT_EQ(
            driver->Stats().WriteStats(gameId, driver->PlayerId(), bytes.data(), static_cast<int>(bytes.size()), dream),
            1);
    }
    // The file as it stands; a longer buffer, so the length read tells the file's size.
    std::vector<uint8_t> Stored(bool dream = false, int32_t gameId = Orvennes) {
        // The filler 0xEE differs from the zeros expected in reserved bytes, and the 16 spare
        // bytes let a file longer than 112 show its excess instead of being cut to the right size.
        std::vector<uint8_t> bytes(RecordSize + 16, 0xEE);
        const int read =
            driver->Stats().ReadStats(gameId, driver->PlayerId(), bytes.data(), static_cast<int>(bytes.size()), dream);
        // A negative result would turn into a huge size, so it is raised to zero first. A missing
        // file and an empty one both come back as an empty vector.
        bytes.resize(static_cast<size_t>(std::max(read, 0)));
        return bytes;
    }

    std::unique_ptr<HeadlessMachineDriver> driver;
    // Owned by the driver and set again by each Start. After Leave it must not be used until the
    // next Start.
    EditionProbe* machine = nullptr;
};

// --- forced stops ----------------------------------------------------------------------------------------

TEST(MechanicalForcedStopTest, EachOutcomeByReelWithRandomStopsFromOneDrawEach) {
    // Marks a reel whose stop is drawn. Real stops run from 0 up, so -1 cannot be mistaken for
    // one.
    constexpr int32_t R = -1;
    const struct {
        int32_t outcome;
        int32_t stops[5];
    } rows[] = {
        {2, {0, 0, 0, 4, 0}}, {3, {16, 2, 4, R, 4}}, {4, {3, 0, 3, 0, R}}, {5, {0, 46, 0, R, R}},
        {6, {R, R, R, R, R}}, {7, {R, R, R, R, R}},  {0, {R, R, R, R, R}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.outcome);
        SeedRandom(4000 + static_cast<uint32_t>(row.outcome));
        std::vector<int32_t> expected;
        // Draws are taken in reel order and just for the marked reels, masked to 0 to 63. Outcome
        // 3 takes a single draw, for its fourth reel, while outcomes 6, 7 and 0 take five.
        for (int32_t stop : row.stops)
            expected.push_back(stop == R ? static_cast<int32_t>(RandomUInt32() & 63u) : stop);
        // Seeding again rewinds the generator, so the function must take the same draws in the
        // same order. If a fixed reel also drew, a random reel after it would receive a later
        // number than expected.
        SeedRandom(4000 + static_cast<uint32_t>(row.outcome));
        for (int reel = 0; reel < 5; ++reel)
            EXPECT_EQ(MechanicalForcedStop(row.outcome, reel), expected[static_cast<size_t>(reel)]) << "reel " << reel;
    }
}

TEST(MechanicalForcedStopTest, KeyTwoOnThreeReelsIsSixteenTwoFourAndDrawsNothing) {
    SeedRandom(99);
    const uint32_t firstDraw = RandomUInt32();
    SeedRandom(99);
    // Key 2 is the engine's developer outcome 3.
    EXPECT_EQ(MechanicalForcedStop(3, 0), 16);
    EXPECT_EQ(MechanicalForcedStop(3, 1), 2);
    EXPECT_EQ(MechanicalForcedStop(3, 2), 4);
    // The generator still gives its first number after the seed, so the three calls above took
    // nothing from it.
    EXPECT_EQ(RandomUInt32(), firstDraw);
}

TEST_F(MechanicalEditionMachineTest, DeveloperKeyTwoThenBStopsTheReelsAtSixteenTwoFour) {
    Start(3);
    ASSERT_TRUE(driver->Insert("20"));
    // Key 2 has to come before B: it arms the outcome, and B then starts the spin that uses it.
    EXPECT_TRUE(driver->ReleaseKey(OIS::KC_2));
    EXPECT_TRUE(driver->ReleaseKey(OIS::KC_B)); // armed, max bet spins
    // The stops and cells are compared once the reels have come to rest; during the spin they need
    // not hold their final values.
    ASSERT_TRUE(driver->WaitForIdle());
    const int expected[3] = {16, 2, 4};
    for (int reel = 0; reel < 3; ++reel) {
        SCOPED_TRACE(reel);
        const MechanicalReelState& state = machine->GetReel(reel);
        // A reel at stop s shows s + 2, s + 3 and s + 4.
        EXPECT_EQ(state.stop, expected[reel]);
        EXPECT_EQ(state.targetStop, expected[reel] + 3);
        // The row index is itself the distance from the stop, so with reel 0 at stop 16 a cell
        // must hold the strip entry at 16 + row.
        for (int row = MechanicalReelState::TopRow; row <= MechanicalReelState::BottomRow; ++row)
            EXPECT_EQ(state.cells[row].symbol, machine->GetTables().baseStrips[reel][expected[reel] + row]);
    }
}

// --- the shared answers ----------------------------------------------------------------------------------

TEST_F(MechanicalEditionMachineTest, TopJackpotFlagAnswersIsTopJackpotWinUntilTheMachineResets) {
    Start();
    EXPECT_FALSE(machine->IsTopJackpotWin());
    // The flag is raised by hand, so the test covers how long it lasts and how it is answered,
    // without needing a jackpot win.
    machine->RaiseTopJackpot();
    EXPECT_TRUE(machine->IsTopJackpotWin());
    ASSERT_TRUE(InsertAndBet("20"));
    ASSERT_TRUE(driver->InstaSpin());
    EXPECT_TRUE(machine->GetTopJackpotFlag()); // a spin does not clear it
    machine->ResetMachineState();
    EXPECT_FALSE(machine->IsTopJackpotWin());
}

TEST_F(MechanicalEditionMachineTest, FeatureTriggerShowsNothingAndNoSymbolHasASound) {
    Start();
    // The number of wins is taken beforehand, because showing a trigger must not add a win record
    // for any of the eight symbols tried.
    const size_t wins = machine->GetWins().size();
    for (int symbol = 0; symbol < 8; ++symbol) {
        machine->ShowFeatureTrigger(symbol);
        EXPECT_EQ(machine->GetFeatureSymbolSoundName(symbol), "");
    }
    EXPECT_EQ(machine->GetWins().size(), wins);
}

// --- the statistics record ---------------------------------------------------------------------------------

TEST(MechanicalStatsRecordTest, TheFourGamesUseTheEngineMergeAndPageAndA112ByteRecord) {
    for (int32_t game : {280, 281, 282, 285}) {
        SCOPED_TRACE(game);
        EXPECT_EQ(GetStatsRecordSize(game), EditionProbe::StatsRecordSize);
        // Function addresses are compared here, so an id bound to another function fails even if
        // that function would give equal results.
        EXPECT_EQ(GetStatsMergeFunction(game), &MergeMechanicalBonusStats);
        EXPECT_EQ(GetStatsPageFunction(game), &BuildMechanicalBonusStatsPage);
    }
    // Marrowfen and Sunderlaine keep records of their own sizes.
    EXPECT_EQ(GetStatsRecordSize(283), 128);
    EXPECT_EQ(GetStatsRecordSize(284), 88);
}

TEST(MechanicalStatsRecordTest, FieldsLieWhereTheFileHasThem) {
    // The fields left unset below must come out as zero, since the expected bytes start from zeros
    // and the whole record is compared.
    MechanicalStatsRecord record;
    record.head.bets = 12;
    record.head.denominationIndex = 7;
    record.head.progressCounter = static_cast<int32_t>(StoredCounter);
    record.head.progressFlag = StoredFlag;
    record.bonusRounds = 3;
    // Eight different bytes make the byte order visible: 08 must lie at offset 96 and 01 at offset
    // 103.
    record.totalBonusWinnings = 0x0102030405060708;
    record.largestBonusWin = 900;
    std::vector<uint8_t> expected(RecordSize, 0);
    LE::Put32(expected, 0, 12);
    LE::Put32(expected, 64, 7);
    LE::Put32(expected, 80, StoredCounter);
    expected[84] = StoredFlag;
    LE::Put32(expected, 88, 3);
    LE::Put64(expected, 96, 0x0102030405060708);
    LE::Put64(expected, 104, 900);
    EXPECT_EQ(record.ToBytes(), expected);
    // Reading starts from the hand-built bytes and not from ToBytes, so an offset that is wrong in
    // both directions cannot cancel itself out.
    const MechanicalStatsRecord back = MechanicalStatsRecord::FromBytes(expected.data());
    EXPECT_EQ(back.bonusRounds, 3);
    EXPECT_EQ(back.totalBonusWinnings, 0x0102030405060708);
    EXPECT_EQ(back.largestBonusWin, 900);
    EXPECT_EQ(back.head.denominationIndex, 7);
}

TEST(MechanicalStatsRecordTest, MergeSumsRoundsAndTotalsAndKeepsAnEqualLargest) {
    const struct {
        const char* name;
        int64_t sessionLargest;
        int64_t mergedLargest;
    } cases[] = {
        {"equal: the stored value stays", 500, 500},
        {"larger replaces", 501, 501},
        {"smaller leaves", 499, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> stored = StoredRecord(3, 2, 800, 500);
        // Fields left at zero add nothing to the sums, and a largest spin win of zero cannot
        // replace the stored 900, so those parts of the stored record must stay as they were.
        std::vector<uint8_t> session(RecordSize, 0);
        LE::Put32(session, 0, 5);
        LE::Put32(session, 64, 9);
        // Both sides carry the same counter and flag, as a session does after loading them. A
        // merge that added the two would show here, but the test does not tell which side the
        // value is taken from.
        LE::Put32(session, 80, StoredCounter);
        session[84] = StoredFlag;
        LE::Put32(session, 88, 1);
        LE::Put64(session, 96, c.sessionLargest);
        LE::Put64(session, 104, c.sessionLargest);
        MergeStatsForGame(Orvennes, stored.data(), session.data());

        // The session's denomination 9 replaces the stored 3, and the rounds become 2 + 1. With a
        // session win of 501 the total is 800 + 501 = 1301 and the largest becomes 501.
        std::vector<uint8_t> expected = StoredRecord(9, 3, 800 + c.sessionLargest, c.mergedLargest);
        LE::Put32(expected, 0, 45);
        EXPECT_EQ(stored, expected);
    }
}

// The average is the total divided by the rounds in whole numbers, so 1000 over 3 shows as 333.
// With no rounds it must show 0 instead of dividing by zero.
TEST(MechanicalStatsRecordTest, PageRowsAfterTheCommonRows) {
    const struct {
        int32_t rounds;
        int64_t total;
        int64_t largest;
        std::vector<std::string> rows;
    } cases[] = {
        {3,
         1000,
         600,
         {" ", "Bonus Rounds:\t3", "Average Bonus Win:\t333", "Largest Bonus Win:\t600",
          "Total Bonus Winnings:\t1000"}},
        {0,
         0,
         0,
         {" ", "Bonus Rounds:\t0", "Average Bonus Win:\t0", "Largest Bonus Win:\t0", "Total Bonus Winnings:\t0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rounds);
        const std::vector<uint8_t> record = StoredRecord(0, c.rounds, c.total, c.largest);
        StatsPageLines common;
        const SlotStatsRecord head = SlotStatsRecord::FromBytes(record.data());
        // The common rows are built separately from the same head and arguments, to learn how many
        // the page should have before its five bonus rows.
        AppendSlotStatsLines(&head, &common, 1, 1, 1, 1);
        StatsPageLines lines;
        GetStatsPageFunction(Orvennes)(record.data(), &lines, 1, 1, 1, 1);
        const std::vector<std::string> all = lines.Texts();
        ASSERT_EQ(all.size(), common.Texts().size() + c.rows.size());
        EXPECT_EQ(std::vector<std::string>(all.end() - static_cast<long>(c.rows.size()), all.end()), c.rows);
    }
}

// --- sessions through a whole visit ------------------------------------------------------------------------

TEST_F(MechanicalEditionMachineTest, AVisitMergesItsSessionIntoTheStoredRecordOfItsWorld) {
    Store(StoredRecord(3, 2, 800, 500));
    Start();
    EXPECT_EQ(machine->GetDenominationIndex(), 3);
    // The value 7 comes from byte 80; the record's 2 bonus rounds at offset 88 play no part in it.
    EXPECT_EQ(machine->BonusRoundCounter(), 7);
    EXPECT_EQ(machine->RecordFlag(), StoredFlag);
    ASSERT_TRUE(InsertAndBet("20"));
    // The session opens at 112 bytes with the counter and the flag already in it.
    ASSERT_NE(machine->GetSessionStats(), nullptr);
    ASSERT_EQ(machine->GetSessionStatsSize(), static_cast<int>(RecordSize));
    // The session bytes are copied before any spin, so the checks see the session as it opened.
    const std::vector<uint8_t> opened(machine->GetSessionStats(), machine->GetSessionStats() + RecordSize);
    EXPECT_EQ(LE::Get32(opened, 80), StoredCounter);
    EXPECT_EQ(opened[84], StoredFlag);

    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(driver->InstaSpin());
    // Two free-spin rounds booked: 500 (equal to the stored largest) and 0 (still a round).
    machine->SetFreeSpinTotal(500);
    machine->OnFreeSpinsEnded();
    machine->SetFreeSpinTotal(0);
    machine->OnFreeSpinsEnded();
    // A copy: the ledger goes with the machine when the player leaves.
    const TestMechanicalSlotMachine::Ledger ledger = machine->GetLedger();
    const int spins = ledger.paidSpins;
    ASSERT_EQ(spins, 4);
    // The index is read now because it is what the save should write at offset 64, and the machine
    // is gone after Leave.
    const int requested = machine->GetDenominationIndex();
    driver->Leave();

    const std::vector<uint8_t> stored = Stored();
    ASSERT_EQ(stored.size(), RecordSize);
    EXPECT_EQ(LE::Get32(stored, 0), static_cast<uint32_t>(40 + spins));
    EXPECT_EQ(static_cast<int64_t>(LE::Get64(stored, 16)), 2000 + ledger.betCents[RealWorld]);
    EXPECT_EQ(static_cast<int64_t>(LE::Get64(stored, 24)), 1500 + ledger.awardedCents[RealWorld]);
    EXPECT_EQ(LE::Get32(stored, 64), static_cast<uint32_t>(requested));
    // Offsets 80..84 go back whole; the bonus block took both rounds and kept its largest.
    EXPECT_EQ(LE::Get32(stored, 80), StoredCounter);
    EXPECT_EQ(stored[84], StoredFlag);
    // The 24 bytes from offset 88 to the end, so 0, 8 and 16 here stand for 88, 96 and 104. Rounds
    // are 2 + 2 = 4, the total is 800 + 500 + 0 = 1300, and the largest stays 500.
    std::vector<uint8_t> block(24, 0);
    LE::Put32(block, 0, 4);
    LE::Put64(block, 8, 1300);
    LE::Put64(block, 16, 500);
    EXPECT_EQ(std::vector<uint8_t>(stored.begin() + 88, stored.end()), block);
    // The other world's file is untouched.
    EXPECT_TRUE(Stored(true).empty());
}

TEST_F(MechanicalEditionMachineTest, EndingWithoutASessionWritesNothing) {
    Start();
    // Ending a session that was not opened must leave no file behind, not even a record of zeros.
    machine->EndStatsSession(true);
    EXPECT_TRUE(Stored().empty());
    driver->Leave(); // no money went in: no session, no file
    EXPECT_TRUE(Stored().empty());
}

TEST_F(MechanicalEditionMachineTest, SwitchingWorldsSavesTheOldWorldAndOpensAtTheNewWorldsDenomination) {
    // The two worlds get different indexes, 2 and 5, so reading or writing the wrong world's file
    // shows in the denomination.
    Store(StoredRecord(2, 0, 0, 0), false);
    Store(StoredRecord(5, 1, 70, 70), true);
    Start();
    ASSERT_EQ(machine->GetMoneyWorld(), RealWorld);
    ASSERT_EQ(machine->GetDenominationIndex(), 2);
    ASSERT_TRUE(InsertAndBet("20"));
    ASSERT_TRUE(driver->InstaSpin());
    // The old session has to be saved before the other world's record is loaded. In the reverse
    // order the real file could receive index 5 in place of 2.
    machine->SwitchMoneyWorld();
    EXPECT_EQ(machine->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(machine->GetDenominationIndex(), 5);
    EXPECT_EQ(machine->GetSessionStats(), nullptr);
    const std::vector<uint8_t> real = Stored(false);
    ASSERT_EQ(real.size(), RecordSize);
    EXPECT_EQ(LE::Get32(real, 0), 41u);
    EXPECT_EQ(LE::Get32(real, 64), 2u);
    // The Dream World file is read, not written.
    EXPECT_EQ(Stored(true), StoredRecord(5, 1, 70, 70));
}

// --- damaged files -----------------------------------------------------------------------------------------

TEST_F(MechanicalEditionMachineTest, AStoredDenominationOutsideTheTableOpensAtTheFirst) {
    // Indexes 0 to 11 are valid. The cases take both sides of the upper limit, -1 just below the
    // lower one, and the two extremes of a 32-bit integer.
    const struct {
        int32_t stored;
        int32_t opened;
    } cases[] = {{4, 4}, {11, 11}, {12, 0}, {-1, 0}, {0x7FFFFFFF, 0}, {INT32_MIN, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Store(StoredRecord(c.stored, 0, 0, 0));
        Start();
        EXPECT_EQ(machine->GetDenominationIndex(), c.opened);
        // The reload of a world switch reads it the same way.
        machine->RestoreStoredRecord();
        EXPECT_EQ(machine->GetDenominationIndex(), c.opened);
        // No money went in, so leaving writes nothing, and the next case starts from the file it
        // stores itself.
        driver->Leave();
    }
}

TEST_F(MechanicalEditionMachineTest, ARecordOfRandomBytesOpensPlaysAndKeepsWhatTheSessionDidNotTouch) {
    // The fixed seed gives the same five records in every run, so a failing round can be repeated.
    std::mt19937 bytes(20261213);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        std::vector<uint8_t> junk(RecordSize);
        for (uint8_t& b : junk)
            b = static_cast<uint8_t>(bytes());
        Store(junk);
        Start();
        const int index = machine->GetDenominationIndex();
        EXPECT_GE(index, 0);
        EXPECT_LT(index, DenominationCount);
        EXPECT_EQ(index, SlotStatsRecord::ValidDenominationIndex(static_cast<int32_t>(LE::Get32(junk, 64))));
        ASSERT_TRUE(InsertAndBet("20"));
        ASSERT_TRUE(driver->InstaSpin());
        const uint32_t spins = static_cast<uint32_t>(machine->GetLedger().paidSpins);
        // A bonus game or a free-spin round would rightly change the block at offset 88, so the
        // comparison below holds just when neither took place.
        ASSERT_EQ(machine->GetLedger().bonusGames, 0);
        ASSERT_EQ(machine->GetLedger().freeSpinTriggers, 0);
        driver->Leave();

        const std::vector<uint8_t> stored = Stored();
        ASSERT_EQ(stored.size(), RecordSize);
        // The sum is unsigned and wraps as the stored field does: a count of 0xFFFFFFFF plus one
        // spin gives 0.
        EXPECT_EQ(LE::Get32(stored, 0), LE::Get32(junk, 0) + spins); // wrapping
        // No bonus round was played: the block is as it was, reserved bytes included.
        EXPECT_EQ(std::vector<uint8_t>(stored.begin() + 88, stored.end()),
                  std::vector<uint8_t>(junk.begin() + 88, junk.end()));
        // The counter and the flag went back as loaded.
        EXPECT_EQ(LE::Get32(stored, 80), LE::Get32(junk, 80));
        EXPECT_EQ(stored[84], junk[84]);
    }
}

TEST_F(MechanicalEditionMachineTest, AShortRecordFillsOnlyItsBytesAndIsWrittenBackWhole) {
    // The lengths cut the record at telling places: empty, inside the spin count, after the losing
    // spins, inside the index at 64 to 67, just short of the bonus block, and inside the total at
    // 96 to 103.
    for (size_t length : {size_t{0}, size_t{1}, size_t{40}, size_t{66}, size_t{87}, size_t{100}}) {
        SCOPED_TRACE(length);
        std::vector<uint8_t> full = StoredRecord(6, 2, 800, 500);
        Store(std::vector<uint8_t>(full.begin(), full.begin() + static_cast<long>(length)));
        Start();
        // The bytes the file has count, the rest read as zero: the first byte of the index holds 6.
        std::vector<uint8_t> present(RecordSize, 0);
        std::copy(full.begin(), full.begin() + static_cast<long>(length), present.begin());
        // Little-endian order puts the 6 in byte 64, so a file of 66 bytes still gives index 6,
        // while one of 40 bytes gives 0.
        EXPECT_EQ(machine->GetDenominationIndex(), length > 64 ? 6 : 0);
        ASSERT_TRUE(InsertAndBet("20"));
        ASSERT_TRUE(driver->InstaSpin());
        driver->Leave();
        const std::vector<uint8_t> stored = Stored();
        ASSERT_EQ(stored.size(), RecordSize);
        // One byte is enough to hold the stored 40, so length 1 gives 41 after the spin; an empty
        // file gives 1.
        EXPECT_EQ(LE::Get32(stored, 0), LE::Get32(present, 0) + 1u);
        EXPECT_EQ(LE::Get32(stored, 80), LE::Get32(present, 80));
        EXPECT_EQ(stored[84], present[84]);
        // No bonus round was played: the block is what the file had, zero beyond its end.
        EXPECT_EQ(std::vector<uint8_t>(stored.begin() + 88, stored.end()),
                  std::vector<uint8_t>(present.begin() + 88, present.end()));
    }
}

} // namespace
