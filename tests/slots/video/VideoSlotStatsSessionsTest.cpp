// The statistics-session bodies machines bind as their own, on the statistics store of a temp game
// root, checked byte for byte against records built here field by field.
#include "slots/video/VideoSlotMachine.h"

#include "engine/VarnixRandom.h"
#include "progress/FeatureStatsRecord.h"
#include "slots/video/EngineTestMachine.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace EngineTest;
namespace LE = LittleEndian;

// The test machine with the shared bodies and the counters they touch in reach.
class FamilyMachine : public EngineTestMachine {
public:
    using EngineTestMachine::EngineTestMachine;
    using SlotMachineBase::AddSessionToStoredTotals;
    using SlotMachineBase::BeginBaseOnlyStatsSession;
    using SlotMachineBase::BeginOneFeatureStatsSession;
    using SlotMachineBase::BeginOneFeatureStatsSessionWithCounters;
    using SlotMachineBase::BeginTwoFeatureStatsSession;
    using SlotMachineBase::BeginTwoFeatureStatsSessionWithCounters;
    using SlotMachineBase::BeginThreeFeatureStatsSession;
    using SlotMachineBase::EndBaseOnlyStatsSession;
    using SlotMachineBase::EndFreeSpinsWithAchievements;
    using SlotMachineBase::EndOneFeatureStatsSessionWithTotals;
    using SlotMachineBase::EndThreeFeatureStatsSession;
    using SlotMachineBase::EndTwoFeatureStatsSessionWithTotals;
    using SlotMachineBase::RecordFreeSpinRound;
    using SlotMachineBase::ReloadOneFeatureStatsForWorld;
    using SlotMachineBase::SwitchMoneyWorldBaseOnly;
    using SlotMachineBase::SwitchMoneyWorldReloadingStats;
    using SlotMachineBase::SwitchMoneyWorldReloadingThreeFeatureStats;

    // Both totals are filled by LoadStoredStats from bytes 0 and 72 of the stored record, and the
    // endings named WithTotals add the session to them afterwards.
    int32_t StoredSpins() const { return storedSpins_; }
    int64_t StoredCreditsWon() const { return storedCreditsWon_; }
    // Seeds the totals without a record on disk, so a test can start just below a threshold (495
    // spins) or at INT32_MAX.
    void SetStoredTotals(int32_t spins, int64_t won) {
        storedSpins_ = spins;
        storedCreditsWon_ = won;
    }
    // The amount RecordFreeSpinRound books for one round. It has to be set before each call, since
    // the recorder takes no argument.
    void SetFreeSpinTotal(int64_t total) { freeSpinTotal_ = total; }
    // The endings write this index to bytes 64..67 of the stored record. LoadStoredStats sets it
    // too, so a test must change it after loading.
    void SetRequestedDenomination(int index) { requestedDenomination_ = index; }
    void SetFeatureStopSoundCount(int32_t n) { featureStopSoundCount_ = n; }
    // The two flags move together here, so the short trigger times are checked with both on and
    // the long ones with both off.
    void SetDeveloperInstaSpin(bool on) {
        developerMode_ = on ? 1 : 0;
        instaSpin_ = on ? 1 : 0;
    }
    WinThresholdAlert* GetWinThresholdAlert() const { return winThresholdAlert_; }
    // The engine's own spin message, not a machine's.
    std::string EngineSpinMessage() { return SlotMachineBase::GetSpinMessage(); }
};

// The upper three bytes are non-zero on purpose: a body that wrote the counter as a plain 32-bit 7
// would clear them, and the byte comparisons would show it.
constexpr uint32_t StoredCounter = 0x0A0B0C07; // byte 80 = 7, bytes 81..83 = 0C 0B 0A
// Non-zero, so a copied byte 84 can be told from one left zero by the opening.
constexpr uint8_t StoredFlag = 0x5A;

// A stored record built field by field: some spins, a denomination, the counters.
std::vector<uint8_t> StatsRecordBytes(size_t size, int32_t denomination = 3) {
    // Bytes not written below stay zero, so comparing whole vectors also covers the gaps between
    // fields. The sizes in use are 88 for the base record plus 24 for each feature block: 112, 136
    // and 160.
    std::vector<uint8_t> b(size, 0);
    // Kept consistent with the spin counts below: 15 winning and 25 losing make 40.
    LE::Put32(b, 0, 40);    // bets
    LE::Put64(b, 8, 900);   // largest win
    LE::Put64(b, 16, 2000); // money bet
    LE::Put64(b, 24, 1500); // money won
    LE::Put32(b, 32, 15);   // winning spins
    LE::Put32(b, 36, 25);   // losing spins
    LE::Put32(b, 64, static_cast<uint32_t>(denomination));
    LE::Put64(b, 72, 750); // credits won
    LE::Put32(b, 80, StoredCounter);
    b[84] = StoredFlag;
    // A block is 24 bytes: count at +0, a reserved word at +4, the largest at +8 and the total at
    // +16. The first one therefore needs a record of 88 + 24 = 112 bytes.
    if (size >= 112) {
        LE::Put32(b, 88, 2); // first block: rounds, largest, total
        LE::Put64(b, 96, 300);
        LE::Put64(b, 104, 450);
    }
    // The second block starts at 112. A 160-byte record gets this one too, and its third block,
    // from 136 on, stays zero.
    if (size >= 136) {
        LE::Put32(b, 112, 1);
        LE::Put64(b, 120, 80);
        LE::Put64(b, 128, 80);
    }
    return b;
}

// Gives the tests a machine, a way to put records into the store and read them back, and a copy of
// the open session. Store, Stored and Earned all use the current playerId, so after NewPlayer they
// refer to the new player.
class StatsSessionsTest : public EngineFixture {
protected:
    // Tests that need stored values call LoadStoredStats themselves, with the record size that
    // belongs to the body under test.
    std::unique_ptr<FamilyMachine> Machine() {
        auto machine = std::make_unique<FamilyMachine>(&host);
        machine->ForceLoaded();
        return machine;
    }
    // A failed ASSERT in a helper returns from the helper and not from the test, so the calling
    // test still runs on after a failed write.
    void Store(const std::vector<uint8_t>& bytes, bool dream = false) {
        ASSERT_EQ(stats.WriteStats(TestGameId, playerId, bytes.data(), static_cast<int>(bytes.size()), dream), 1);
    }
    std::vector<uint8_t> Stored(size_t size, bool dream = false) {
        std::vector<uint8_t> bytes(size + 16, 0xEE); // longer: the length read tells the file's size
        const int read = stats.ReadStats(TestGameId, playerId, bytes.data(), static_cast<int>(bytes.size()), dream);
        // A negative result is clamped to zero, so a record that cannot be read comes back as an
        // empty vector, which the tests check with empty().
        bytes.resize(static_cast<size_t>(std::max(read, 0)));
        return bytes;
    }
    // Returns a copy, which stays valid after an ending frees the record. Changing the copy does
    // not change the session: tests edit it and copy it back through SessionBytes. Without a
    // session the result is empty.
    std::vector<uint8_t> Session(const FamilyMachine& machine) {
        const uint8_t* p = machine.GetSessionStats();
        return p ? std::vector<uint8_t>(p, p + machine.GetSessionStatsSize()) : std::vector<uint8_t>();
    }
    bool Earned(int index) { return achievements.IsEarned(playerId, TestGameId, index); }
    // A fresh current player, with no achievements yet.
    void NewPlayer() {
        // The number keeps the names distinct within a test, so a loop can ask for a new player in
        // every case.
        playerId = roster.CreatePlayer("Player" + std::to_string(++players_), 1, nullptr);
        roster.SetCurrentPlayer(playerId);
    }

private:
    int players_ = 0;
};

// --- openings ------------------------------------------------------------------------------------------

struct Opening {
    const char* name;
    // The bodies belong to the base class. The using-declarations in FamilyMachine make them
    // accessible, and a pointer to a base member converts to one of the derived class.
    void (FamilyMachine::*begin)();
    int size;
    // True for the bodies that copy the loaded bytes 80..84 into the new session; the others leave
    // them zero.
    bool writesCounters;
};

// One 136-byte record is stored once and loaded at each body's own size, both shorter and longer
// than the record. The counters lie below byte 88, so every size reaches them.
TEST_F(StatsSessionsTest, OpeningsGiveAZeroedRecordAndOnlyTheCounterBodiesWrite80And84) {
    const Opening openings[] = {
        {"BaseOnly", &FamilyMachine::BeginBaseOnlyStatsSession, 88, false},
        {"OneFeature", &FamilyMachine::BeginOneFeatureStatsSession, 112, false},
        {"OneFeatureWithCounters", &FamilyMachine::BeginOneFeatureStatsSessionWithCounters, 112, true},
        {"TwoFeature", &FamilyMachine::BeginTwoFeatureStatsSession, 136, false},
        {"TwoFeatureWithCounters", &FamilyMachine::BeginTwoFeatureStatsSessionWithCounters, 136, true},
        {"ThreeFeature", &FamilyMachine::BeginThreeFeatureStatsSession, 160, false},
    };
    Store(StatsRecordBytes(136));
    for (const Opening& o : openings) {
        SCOPED_TRACE(o.name);
        auto machine = Machine();
        // Must come before the opening: the counter bodies take bytes 80..84 from what was loaded,
        // not from a fresh zero.
        machine->LoadStoredStats(o.size);
        (machine.get()->*o.begin)();
        // The stored bets, wins and blocks must not leak into the session, so everything but the
        // counters is expected to be zero.
        std::vector<uint8_t> expected(static_cast<size_t>(o.size), 0);
        if (o.writesCounters) {
            LE::Put32(expected, 80, StoredCounter);
            expected[84] = StoredFlag;
        }
        // Comparing vectors checks the session's size as well as its bytes.
        EXPECT_EQ(Session(*machine), expected);
        EXPECT_TRUE(stats.IsSlotSessionWindowOpen());
    }
}

TEST_F(StatsSessionsTest, AnOpeningFreesTheSessionLeftFromBefore) {
    auto machine = Machine();
    machine->BeginTwoFeatureStatsSession();
    // Marks the first session. If the second opening reused that record, the 9 would still be at
    // byte 0, or the size would still be 136.
    machine->SessionBytes()[0] = 9;
    machine->BeginBaseOnlyStatsSession();
    EXPECT_EQ(Session(*machine), std::vector<uint8_t>(88, 0));
}

// --- endings -------------------------------------------------------------------------------------------

struct Ending {
    const char* name;
    void (FamilyMachine::*begin)();
    void (FamilyMachine::*end)();
    int size;
    // Tells whether the ending also steps the machine's in-memory totals. The record on disk is
    // merged either way.
    bool addsTotals;
};

// Each row runs the whole cycle: store a record, load it, open a session, fill it, end it, and
// compare the file with a record worked out by hand. Bytes outside the changed fields must come
// back as stored.
TEST_F(StatsSessionsTest, EndingsMergeByteForByteAndKeepBytes81To83) {
    const Ending endings[] = {
        {"BaseOnly", &FamilyMachine::BeginBaseOnlyStatsSession, &FamilyMachine::EndBaseOnlyStatsSession, 88, false},
        {"OneFeatureWithTotals", &FamilyMachine::BeginOneFeatureStatsSession,
         &FamilyMachine::EndOneFeatureStatsSessionWithTotals, 112, true},
        {"TwoFeatureWithTotals", &FamilyMachine::BeginTwoFeatureStatsSession,
         &FamilyMachine::EndTwoFeatureStatsSessionWithTotals, 136, true},
        {"ThreeFeature", &FamilyMachine::BeginThreeFeatureStatsSession, &FamilyMachine::EndThreeFeatureStatsSession,
         160, false},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        const size_t size = static_cast<size_t>(e.size);
        Store(StatsRecordBytes(size));
        auto machine = Machine();
        machine->LoadStoredStats(e.size);
        EXPECT_EQ(machine->StoredSpins(), 40);
        EXPECT_EQ(machine->StoredCreditsWon(), 750);
        (machine.get()->*e.begin)();
        // The session: 6 spins, 2 winning, 4 losing, 120 credits won, largest 100, a free-spin round
        // of 60 in the first block; the player moved to denomination 5; one bonus round counted.
        std::vector<uint8_t> session = Session(*machine);
        LE::Put32(session, 0, 6);
        LE::Put64(session, 8, 100);
        LE::Put64(session, 16, 600);
        LE::Put64(session, 24, 240);
        LE::Put32(session, 32, 2);
        LE::Put32(session, 36, 4);
        LE::Put64(session, 72, 120);
        if (size >= 112) {
            LE::Put32(session, 88, 1);
            LE::Put64(session, 96, 60);
            LE::Put64(session, 104, 60);
        }
        // The copy has the session's own length, so it fits the open record exactly.
        std::copy(session.begin(), session.end(), machine->SessionBytes());
        machine->SetRequestedDenomination(5);
        // The loaded counter was 7, and these openings leave byte 80 of the session zero. The 8
        // expected on disk therefore comes from the machine's counter, not from adding the two
        // records.
        machine->SetBonusRounds(8);
        (machine.get()->*e.end)();

        // Starts from the stored record, so fields not overwritten below are expected unchanged.
        // The largest win stays 900 because the session's 100 is smaller, and the block's largest
        // stays 300 against 60.
        std::vector<uint8_t> expected = StatsRecordBytes(size);
        LE::Put32(expected, 0, 46);
        // Counts and money are sums: 2000 + 600 = 2600 bet, 1500 + 240 = 1740 won, 15 + 2 = 17
        // winning and 25 + 4 = 29 losing spins.
        LE::Put64(expected, 16, 2600);
        LE::Put64(expected, 24, 1740);
        LE::Put32(expected, 32, 17);
        LE::Put32(expected, 36, 29);
        // The denomination is replaced by the requested one, not added: the 3 becomes 5.
        LE::Put32(expected, 64, 5);
        LE::Put64(expected, 72, 870);
        LE::Put32(expected, 80, (StoredCounter & 0xFFFFFF00u) | 8u); // byte 80 stepped, 81..83 as loaded
        if (size >= 112) {
            // 2 stored rounds and 1 from the session, with the total at 104 going from 450 to 510.
            LE::Put32(expected, 88, 3);
            LE::Put64(expected, 104, 510);
        }
        EXPECT_EQ(Stored(size), expected);
        EXPECT_EQ(machine->GetSessionStats(), nullptr);
        // With totals, 40 + 6 = 46 spins and 750 + 120 = 870 credits. Without them the machine
        // keeps what it loaded, although the file has moved on.
        EXPECT_EQ(machine->StoredSpins(), e.addsTotals ? 46 : 40);
        EXPECT_EQ(machine->StoredCreditsWon(), e.addsTotals ? 870 : 750);
    }
}

TEST_F(StatsSessionsTest, EndingsWithoutASessionWriteNothing) {
    auto machine = Machine();
    machine->EndBaseOnlyStatsSession();
    machine->EndOneFeatureStatsSessionWithTotals();
    machine->EndTwoFeatureStatsSessionWithTotals();
    // Nothing was stored before, so an empty result shows that no ending created a record.
    EXPECT_TRUE(Stored(136).empty());
    EXPECT_EQ(machine->StoredSpins(), 0);
}

TEST_F(StatsSessionsTest, TotalsFromEndedSessionsReachTheSpinAchievements) {
    auto machine = Machine();
    // Chosen so that the 4 spins of the ended session bring the total to 499, one short of the
    // threshold.
    machine->SetStoredTotals(495, 0);
    machine->BeginOneFeatureStatsSession();
    std::vector<uint8_t> session = Session(*machine);
    LE::Put32(session, 0, 4);
    std::copy(session.begin(), session.end(), machine->SessionBytes());
    machine->EndOneFeatureStatsSessionWithTotals();
    EXPECT_EQ(machine->StoredSpins(), 499);
    // The next session's first counted spin is the 500th.
    machine->BeginOneFeatureStatsSession();
    machine->SetDenominationForTest(1);
    Insert(*machine, "100");
    // Opened again after the insertion, so the spin below counts into a zeroed one-feature record.
    machine->BeginOneFeatureStatsSession();
    machine->SetBet(1, 25);
    EXPECT_FALSE(Earned(16));
    // The evaluated spin is the session's first: 499 stored plus 1 makes 500, and achievement 16
    // is given. The check just before it shows that 499 is not enough.
    machine->EvaluateSpin(true, true);
    EXPECT_TRUE(Earned(16));
}

// The totals alone, for machines ending with a record of their own: the session's spins (offset 0) and
// credits won (offset 72) added, the session record left open and as it was, nothing stored yet. A
// damaged record's sums wrap.
TEST_F(StatsSessionsTest, AddingTheSessionToTheStoredTotalsLeavesTheRecordOpen) {
    // The third row goes one past both maxima and expects the minima. Signed overflow is undefined
    // in C++, so such a sum has to be made in unsigned arithmetic. The last row shows that
    // negative session values are added as they are: 10 - 3 = 7.
    const struct {
        int32_t storedSpins;
        int64_t storedWon;
        int32_t sessionSpins;
        int64_t sessionWon;
        int32_t spins;
        int64_t won;
    } cases[] = {
        {40, 750, 6, 120, 46, 870},
        {0, 0, 0, 0, 0, 0},
        {INT32_MAX, INT64_MAX, 1, 1, INT32_MIN, INT64_MIN},
        {10, 500, -3, -200, 7, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.storedSpins) + " + " + std::to_string(c.sessionSpins));
        auto machine = Machine();
        machine->SetStoredTotals(c.storedSpins, c.storedWon);
        machine->BeginOneFeatureStatsSession();
        std::vector<uint8_t> session = Session(*machine);
        // The cast keeps the bit pattern, so -3 is stored as FD FF FF FF and reads back as -3.
        LE::Put32(session, 0, static_cast<uint32_t>(c.sessionSpins));
        LE::Put64(session, 8, 99); // the largest win and the rest are not totals
        LE::Put64(session, 72, static_cast<uint64_t>(c.sessionWon));
        std::copy(session.begin(), session.end(), machine->SessionBytes());
        machine->AddSessionToStoredTotals();
        EXPECT_EQ(machine->StoredSpins(), c.spins);
        EXPECT_EQ(machine->StoredCreditsWon(), c.won);
        // The record must be unchanged because the machine's own ending still has to merge it.
        EXPECT_EQ(Session(*machine), session);
        EXPECT_TRUE(Stored(112).empty());
    }
    // Without a session there is no record to read from, so the call has to leave the totals
    // alone.
    auto machine = Machine();
    machine->SetStoredTotals(40, 750);
    machine->AddSessionToStoredTotals();
    EXPECT_EQ(machine->StoredSpins(), 40) << "no session, nothing added";
    EXPECT_EQ(machine->StoredCreditsWon(), 750);
}

// --- free-spin rounds ---------------------------------------------------------------------------------

TEST_F(StatsSessionsTest, AFreeSpinRoundPayingNothingCountsAndTheLargerLargestStays) {
    auto machine = Machine();
    machine->BeginOneFeatureStatsSession();
    const struct {
        int64_t total;
        int32_t rounds;
        int64_t largest;
        int64_t sum;
    } steps[] = {{500, 1, 500, 500}, {0, 2, 500, 500}, {200, 3, 500, 700}, {800, 4, 800, 1500}};
    // The steps build on one session. After 500, 0, 200 and 800 there are 4 rounds with a sum of
    // 1500, and the largest moves only at the last step, from 500 to 800.
    for (const auto& s : steps) {
        machine->SetFreeSpinTotal(s.total);
        machine->RecordFreeSpinRound();
        const std::vector<uint8_t> bytes = Session(*machine);
        EXPECT_EQ(LE::Get32(bytes, 88), static_cast<uint32_t>(s.rounds));
        EXPECT_EQ(LE::Get64(bytes, 96), static_cast<uint64_t>(s.largest));
        EXPECT_EQ(LE::Get64(bytes, 104), static_cast<uint64_t>(s.sum));
    }
    // The base-only record has no block: nothing is written past it.
    auto small = Machine();
    // Offset 88 is the first byte past this record, so the recorder must look at the session's
    // size before it writes a block.
    small->BeginBaseOnlyStatsSession();
    small->SetFreeSpinTotal(100);
    small->RecordFreeSpinRound();
    EXPECT_EQ(Session(*small), std::vector<uint8_t>(88, 0));
}

struct RoundEnd {
    // The counter before the round. The thresholds apply to the value after the step, so 9 reaches
    // 10.
    int counterBefore;
    int64_t total;
    // The least total that gives achievement 24, passed to the body as its argument.
    int64_t bigRound;
    std::vector<int> earned;
};

TEST_F(StatsSessionsTest, EndFreeSpinsWithAchievementsCountsAndAwards) {
    const RoundEnd cases[] = {
        {0, 0, 10000, {}},           {8, 9999, 10000, {}},
        {9, 10000, 10000, {22, 24}}, // 9 -> 10 gives 22; exactly 10,000 gives 24
        {9, 9999, 10000, {22}},      {23, 0, 10000, {22}},
        {24, 0, 10000, {22, 23}}, // 24 -> 25 gives 23
        {1, 5000, 5000, {24}},    // the Didivizadev body: 5,000 is enough
        {1, 4999, 5000, {}},         {1, 5000, 10000, {}},
    };
    for (const RoundEnd& c : cases) {
        SCOPED_TRACE(testing::Message() << c.counterBefore << " rounds, " << c.total << " of " << c.bigRound);
        // Achievements belong to a player and would stay earned from one row to the next, so every
        // row needs a player without any.
        NewPlayer();
        auto machine = Machine();
        machine->BeginOneFeatureStatsSession();
        machine->SetBonusRounds(c.counterBefore);
        machine->SetFreeSpinTotal(c.total);
        machine->EndFreeSpinsWithAchievements(c.bigRound);
        EXPECT_EQ(machine->BonusRounds(), c.counterBefore + 1);
        // Checks all three in every row, so an award too many fails as well as a missing one. The
        // row 23 to 24 expects 22, so the body gives it at 10 or more and not just at exactly 10.
        for (int index : {22, 23, 24})
            EXPECT_EQ(Earned(index), std::find(c.earned.begin(), c.earned.end(), index) != c.earned.end())
                << "achievement " << index;
        const std::vector<uint8_t> bytes = Session(*machine);
        // The round is booked twice: in the counter at byte 80, which continues from the value set
        // above, and in the feature block at 88, which starts at 1 in a new session.
        EXPECT_EQ(LE::Get32(bytes, 80), static_cast<uint32_t>(c.counterBefore + 1));
        EXPECT_EQ(LE::Get32(bytes, 88), 1u);
        EXPECT_EQ(LE::Get64(bytes, 104), static_cast<uint64_t>(c.total));
    }
}

// The same machine with the mechanical engine's block layout (total before largest).
class MechanicalLayoutMachine : public FamilyMachine {
public:
    using FamilyMachine::FamilyMachine;
    using SlotMachineBase::RecordBonusRound;
    using SlotMachineBase::RecordInGameBonusRound;
    FeatureBlockLayout GetFeatureBlockLayout() const override { return FeatureBlockLayout::Mechanical; }
    // The amounts the two bonus recorders book, set apart from the free-spin total.
    void SetBonusTotals(int64_t bonusGame, int64_t inGameBonus) {
        bonusGameTotal_ = bonusGame;
        inGameBonusTotal_ = inGameBonus;
    }
};

// Every round recorder writes the machine's block layout, and the session's merge stores it so: two
// free-spin rounds (300, then 120) into the block at 88 of a stored record holding 2 rounds, largest
// 500, total 700; a bonus-game round of 40 after them; an in-game bonus round of 60 into the block at
// 112. The video layout keeps the largest at +8 and the total at +16, the mechanical the reverse.
TEST_F(StatsSessionsTest, RoundRecordersWriteTheMachinesBlockLayout) {
    for (const bool mechanical : {false, true}) {
        SCOPED_TRACE(mechanical ? "mechanical layout" : "video layout");
        NewPlayer();
        // The two layouts swap just these offsets; the count at +0 and the reserved word at +4 are
        // the same in both.
        const size_t largestAt = mechanical ? 16 : 8;
        const size_t totalAt = mechanical ? 8 : 16;
        std::vector<uint8_t> old(136, 0);
        LE::Put32(old, 88, 2);
        LE::Put64(old, 88 + largestAt, 500);
        LE::Put64(old, 88 + totalAt, 700);
        Store(old);
        auto machine = std::make_unique<MechanicalLayoutMachine>(&host);
        machine->ForceLoaded();
        // Owns the video machine for the rest of the iteration. The raw pointer m refers to
        // whichever machine is under test and owns nothing.
        std::unique_ptr<FamilyMachine> video;
        FamilyMachine* m = machine.get();
        if (!mechanical) {
            video = Machine();
            m = video.get();
        }
        m->BeginTwoFeatureStatsSession();
        m->SetFreeSpinTotal(300);
        m->RecordFreeSpinRound();
        m->SetFreeSpinTotal(120);
        m->RecordFreeSpinRound();
        // Holds the session's rounds alone: 300 + 120 = 420 with a largest of 300. The stored 500
        // and 700 come in at the merge.
        std::vector<uint8_t> session = Session(*m);
        EXPECT_EQ(LE::Get32(session, 88), 2u);
        EXPECT_EQ(LE::Get64(session, 88 + largestAt), 300u);
        EXPECT_EQ(LE::Get64(session, 88 + totalAt), 420u);
        EXPECT_EQ(LE::Get32(session, 92), 0u) << "the reserved word";
        if (mechanical) {
            machine->SetBonusTotals(40, 60);
            // Shares the block at 88 with the free spins: the count goes from 2 to 3 and the total
            // from 420 to 460, while 40 leaves the largest at 300. The in-game bonus round has the
            // block at 112 to itself.
            machine->RecordBonusRound();
            machine->RecordInGameBonusRound();
            session = Session(*machine);
            EXPECT_EQ(LE::Get32(session, 88), 3u);
            EXPECT_EQ(LE::Get64(session, 88 + largestAt), 300u);
            EXPECT_EQ(LE::Get64(session, 88 + totalAt), 460u);
            EXPECT_EQ(LE::Get32(session, 112), 1u);
            EXPECT_EQ(LE::Get64(session, 112 + largestAt), 60u);
            EXPECT_EQ(LE::Get64(session, 112 + totalAt), 60u);
        }
        // The two-feature merge reads the video layout: stored so, the video rounds add up.
        if (!mechanical) {
            m->EndTwoFeatureStatsSessionWithTotals();
            const std::vector<uint8_t> stored = Stored(136);
            // Stops here on a short or absent record, since the reads below index into it.
            ASSERT_EQ(stored.size(), 136u);
            // 2 stored and 2 new rounds make 4, the larger largest is the stored 500, and 700 +
            // 420 = 1120.
            EXPECT_EQ(LE::Get32(stored, 88), 4u);
            EXPECT_EQ(LE::Get64(stored, 96), 500u);
            EXPECT_EQ(LE::Get64(stored, 104), 1120u);
        }
    }
}

TEST_F(StatsSessionsTest, TheCounterStopsAt255AndKeepsTheBytesBeside) {
    Store(StatsRecordBytes(112));
    auto machine = Machine();
    machine->LoadStoredStats(112);
    machine->BeginOneFeatureStatsSession();
    // At the top of one byte. Another step would wrap to 0 or carry into byte 81, so the counter
    // has to hold at 255.
    machine->SetBonusRounds(255);
    machine->EndFreeSpinsWithAchievements();
    EXPECT_EQ(machine->BonusRounds(), 255);
    const std::vector<uint8_t> bytes = Session(*machine);
    // This opening leaves bytes 80..84 zero, so the upper bytes and the flag found here were
    // written at the end of the round from the loaded values.
    EXPECT_EQ(LE::Get32(bytes, 80), (StoredCounter & 0xFFFFFF00u) | 0xFFu);
    EXPECT_EQ(bytes[84], StoredFlag);
}

// --- money-world switches -----------------------------------------------------------------------------

struct Switch {
    const char* name;
    // Takes no target: each call moves to the other money world and reloads that world's record.
    void (FamilyMachine::*switchWorld)();
    int size;
};

const Switch Switches[] = {
    {"BaseOnly", &FamilyMachine::SwitchMoneyWorldBaseOnly, 88},
    {"OneFeature", &FamilyMachine::ReloadOneFeatureStatsForWorld, 112},
    {"TwoFeature", &FamilyMachine::SwitchMoneyWorldReloadingStats, 136},
    {"ThreeFeature", &FamilyMachine::SwitchMoneyWorldReloadingThreeFeatureStats, 160},
};

TEST_F(StatsSessionsTest, ASwitchRestoresEachWorldsOwnDenominationAndCounters) {
    for (const Switch& s : Switches) {
        SCOPED_TRACE(s.name);
        // Differs from the real-world record in every value checked below, so a field left over
        // from the other world shows up.
        std::vector<uint8_t> dream = StatsRecordBytes(static_cast<size_t>(s.size), 4);
        LE::Put32(dream, 0, 70);
        LE::Put64(dream, 72, 9000);
        // Only the low byte is the count: 0x12, that is 18 rounds. The 3 in byte 81 must not turn
        // it into 0x312.
        LE::Put32(dream, 80, 0x00000312);
        dream[84] = 1;
        Store(dream, true);
        Store(StatsRecordBytes(static_cast<size_t>(s.size), 7), false);
        // Set before the machine is made, so it starts in the real world and the first switch
        // leads to the dream world.
        GetSettings()->moneyWorld = RealWorld;
        auto machine = Machine();
        machine->LoadStoredStats(s.size);
        EXPECT_EQ(machine->GetDenominationIndex(), 7);

        (machine.get()->*s.switchWorld)();
        EXPECT_EQ(machine->GetMoneyWorld(), DreamWorld);
        EXPECT_EQ(machine->GetDenominationIndex(), 4);
        // The requested index must follow the reload, because an ending writes it to the record: a
        // stale 7 would end up in the dream world's file.
        EXPECT_EQ(machine->GetRequestedDenomination(), 4);
        EXPECT_EQ(machine->StoredSpins(), 70);
        EXPECT_EQ(machine->StoredCreditsWon(), 9000);
        EXPECT_EQ(machine->BonusRounds(), 0x12);

        (machine.get()->*s.switchWorld)();
        EXPECT_EQ(machine->GetMoneyWorld(), RealWorld);
        // Switching back reads the real world's record again, so its own values return and nothing
        // of the dream world stays.
        EXPECT_EQ(machine->GetDenominationIndex(), 7);
        EXPECT_EQ(machine->StoredSpins(), 40);
        EXPECT_EQ(machine->BonusRounds(), 7);
        GetSettings()->moneyWorld = RealWorld;
        stats.DeleteStats(TestGameId, playerId, true);
        stats.DeleteStats(TestGameId, playerId, false);
    }
}

TEST_F(StatsSessionsTest, AWorldNeverPlayedOpensAtTheFirstDenomination) {
    for (const Switch& s : Switches) {
        SCOPED_TRACE(s.name);
        // Stored for the real world alone. The switch finds no dream record and must reset the
        // machine to zeros instead of keeping 9, 40 and 7.
        Store(StatsRecordBytes(static_cast<size_t>(s.size), 9), false);
        GetSettings()->moneyWorld = RealWorld;
        auto machine = Machine();
        machine->LoadStoredStats(s.size);
        (machine.get()->*s.switchWorld)();
        EXPECT_EQ(machine->GetDenominationIndex(), 0);
        EXPECT_EQ(machine->StoredSpins(), 0);
        EXPECT_EQ(machine->BonusRounds(), 0);
        GetSettings()->moneyWorld = RealWorld;
    }
}

// --- damaged records -----------------------------------------------------------------------------------

TEST_F(StatsSessionsTest, AStoredDenominationOutsideTheTableOpensAtTheFirst) {
    // The table has 12 entries, so 11 is the last valid index. An index outside is not clamped to
    // the nearest one: 12 opens at 0, not at 11.
    const struct {
        int32_t stored;
        int opened;
    } cases[] = {{4, 4}, {0, 0}, {11, 11}, {12, 0}, {-1, 0}, {64, 0}, {INT32_MAX, 0}, {INT32_MIN, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        for (int size : {88, 112, 136}) {
            Store(StatsRecordBytes(static_cast<size_t>(size), c.stored));
            auto machine = Machine();
            machine->LoadStoredStats(size);
            EXPECT_EQ(machine->GetDenominationIndex(), c.opened);
            EXPECT_EQ(machine->GetRequestedDenomination(), c.opened);
        }
    }
}

TEST_F(StatsSessionsTest, ShortAndRandomRecordsLoadSafelyAndAreNotLost) {
    // A fixed seed gives the same bytes in every run, so a failing length can be repeated.
    std::mt19937 bytes(12345);
    // The lengths cut the record inside fields: 67 ends one byte short of the denomination at
    // 64..67, 83 one short of the counter at 80..83, 87 one short of the base record. 100 ends
    // inside the first block, and 300 is longer than any size loaded.
    for (size_t length : {0u, 1u, 40u, 67u, 83u, 87u, 88u, 100u, 136u, 300u}) {
        SCOPED_TRACE(length);
        std::vector<uint8_t> record(length);
        for (uint8_t& b : record)
            b = static_cast<uint8_t>(bytes());
        // Length 0 stands for a player without a record, so nothing is written.
        if (!record.empty()) Store(record);
        for (int size : {88, 112, 136}) {
            auto machine = Machine();
            machine->LoadStoredStats(size);
            EXPECT_GE(machine->GetDenominationIndex(), 0);
            EXPECT_LT(machine->GetDenominationIndex(), 12);
            // Random bytes can read as negative numbers, which must not reach the totals that
            // achievements count from.
            EXPECT_GE(machine->StoredSpins(), 0);
            EXPECT_GE(machine->StoredCreditsWon(), 0);
        }
        // Loading changes nothing on disk.
        if (!record.empty()) {
            EXPECT_EQ(Stored(record.size()), record);
        }
        stats.DeleteStats(TestGameId, playerId, false);
    }
}

// --- engine additions ----------------------------------------------------------------------------------

TEST_F(StatsSessionsTest, TriggerShowTimeIs3000And50InDeveloperInstaSpin) {
    auto machine = Machine();
    for (bool insta : {false, true}) {
        SCOPED_TRACE(insta);
        // The same machine is switched, so the times must follow the current flags and not a value
        // kept from its creation.
        machine->SetDeveloperInstaSpin(insta);
        const int expected = insta ? 50 : 3000;
        EXPECT_EQ(machine->GetTriggerShowTime(), expected);
        EXPECT_EQ(machine->GetExtraFeatureTriggerTime(), expected);
        EXPECT_EQ(machine->GetInGameBonusTriggerTime(), expected);
        EXPECT_EQ(machine->GetBonusGameTriggerTime(), expected);
        EXPECT_EQ(machine->GetFreeSpinsTriggerTime(), expected);
    }
}

TEST_F(StatsSessionsTest, PrepareSpinClearsTheFeatureStopSoundCount) {
    auto machine = Machine();
    EXPECT_EQ(machine->GetFeatureStopSoundCount(), 0);
    machine->SetFeatureStopSoundCount(3);
    machine->EvaluateSpin(true, true); // an evaluation (as after a re-spin) keeps counting
    EXPECT_EQ(machine->GetFeatureStopSoundCount(), 3);
    // The count belongs to one spin, so it is cleared where the next spin is prepared.
    machine->PrepareSpin();
    EXPECT_EQ(machine->GetFeatureStopSoundCount(), 0);
}

TEST_F(StatsSessionsTest, TheEngineMakesNoWinThresholdAlertAndItsSpinMessageDrawsNothing) {
    auto machine = Machine();
    EXPECT_EQ(machine->GetWinThresholdAlert(), nullptr);
    // Takes the first number after seed 99, then seeds again. If making the message used the
    // generator, the number read after it would be a later one and differ from next.
    SeedRandom(99);
    const uint32_t next = RandomUInt32();
    SeedRandom(99);
    EXPECT_EQ(machine->EngineSpinMessage(), "Good Luck");
    EXPECT_EQ(RandomUInt32(), next);
}

} // namespace
