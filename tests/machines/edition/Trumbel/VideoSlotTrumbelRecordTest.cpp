// The Trumbel machine's 144-byte statistics record: the merge, the army kept per money world
// between visits, the free-spin round statistics, and damaged or odd-sized files.
#include "machines/edition/Trumbel/VideoSlotTrumbel.h"

#include "progress/AchievementStore.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"
#include "machines/edition/Trumbel/TrumbelProbe.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace T = VideoSlotTrumbelTables;
using namespace LittleEndian;

using namespace TrumbelTesting;

namespace {

// The buffer starts as zeros and the result of ReadStats is not looked at, so bytes the store
// leaves alone read as zero in the checks. The dream flag picks which money world's record is
// read.
std::vector<uint8_t> ReadRecord(HeadlessMachineDriver& driver, bool dream) {
    std::vector<uint8_t> record(Size, 0);
    driver.Stats().ReadStats(VideoSlotTrumbel::GameId, driver.PlayerId(), record.data(), Size, dream);
    return record;
}

} // namespace

// Each group of fields has its own merge rule: counters and totals add up, the largest win at byte
// 96 keeps the greater value, and the four army counts from byte 112 are taken from the session.
TEST(VideoSlotTrumbelRecordTest, MergeAddsTheFirst112BytesAndCopiesTheArmy) {
    std::vector<uint8_t> stored(Size, 0);
    std::vector<uint8_t> session(Size, 0);
    Put32(stored, 0, 100); // spins
    Put32(session, 0, 7);
    Put64(stored, 72, 5000); // credits won
    Put64(session, 72, 250);
    Put32(stored, 88, 3); // free-spin rounds
    Put32(session, 88, 2);
    Put64(stored, 96, 800);   // largest free-spin win
    Put64(session, 96, 800);  // equal: the stored one stays
    Put64(stored, 104, 2000); // total free-spin winnings
    Put64(session, 104, 900);
    // The two armies are far apart, so each wrong rule would show: for type 0 a sum would give
    // 1010 and a kept stored value 1000, while the copy gives 10.
    for (int t = 0; t < 4; ++t) {
        Put64(stored, 112 + 8 * t, 1000 + t);
        Put64(session, 112 + 8 * t, 10 + t);
    }
    // The merge writes into its first argument, so it works on a copy and leaves the stored record
    // ready for the later merges.
    std::vector<uint8_t> merged = stored;
    VideoSlotTrumbel::MergeStats(merged.data(), session.data());
    EXPECT_EQ(Get32(merged, 0), 107u);
    EXPECT_EQ(Get64(merged, 72), 5250u);
    EXPECT_EQ(Get32(merged, 88), 5u);
    EXPECT_EQ(Get64(merged, 96), 800u);
    EXPECT_EQ(Get64(merged, 104), 2900u);
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(Get64(merged, 112 + 8 * t), static_cast<uint64_t>(10 + t)) << "army " << t;
    // A strictly larger largest win replaces it.
    Put64(session, 96, 801);
    // Starting again from the stored record compares 801 with 800 once more and avoids adding the
    // session twice. It also gives the result that the table's merge must match below, since both
    // begin with the same bytes.
    merged = stored;
    VideoSlotTrumbel::MergeStats(merged.data(), session.data());
    EXPECT_EQ(Get64(merged, 96), 801u);
    // The table's field rules agree byte for byte, and the registered function is this one.
    ClearRegisteredStatsFunctions();
    std::vector<uint8_t> byTable = stored;
    ASSERT_TRUE(MergeStatsForGame(VideoSlotTrumbel::GameId, byTable.data(), session.data()));
    EXPECT_EQ(byTable, merged);
    ASSERT_TRUE(RegisterStatsFunctions(VideoSlotTrumbel::GameId, VideoSlotTrumbel::MergeStats, BuildBonusStatsPage));
    EXPECT_EQ(GetStatsMergeFunction(VideoSlotTrumbel::GameId), &VideoSlotTrumbel::MergeStats);
    // The registered functions live outside this test, so they are cleared again to keep later
    // tests from seeing them.
    ClearRegisteredStatsFunctions();
}

// The counts include the world's own number, so a record saved to or loaded from the wrong world
// would show up as a wrong count.
TEST(VideoSlotTrumbelRecordTest, TheArmySurvivesARevisitInEachMoneyWorld) {
    HeadlessMachineDriver driver;
    for (int world : {RealWorld, DreamWorld}) {
        auto* m = driver.Start<TrumbelProbe>();
        ASSERT_TRUE(driver.Load());
        // The switch command toggles between the worlds, so it is sent only when the machine did
        // not open in the wanted one.
        if (m->GetMoneyWorld() != world) {
            m->DoCommand(CommandSwitchMoneyWorld);
            ASSERT_EQ(m->GetMoneyWorld(), world);
        }
        ASSERT_TRUE(driver.Insert("5"));
        m->AddUnits(T::UnitSphinx, 11 + world, true);
        m->AddUnits(T::UnitSkeleton, 2000 + world, true);
        driver.Leave();
        // Reading after the machine is left checks what the visit saved, not the live counts.
        const std::vector<uint8_t> record = ReadRecord(driver, world == DreamWorld);
        // The army takes eight bytes a type from byte 112: Sphinxes first, Mummies at 120 and
        // Skeletons at 136. The two types that got no units must stay at zero.
        EXPECT_EQ(Get64(record, 112), static_cast<uint64_t>(11 + world));
        EXPECT_EQ(Get64(record, 120), 0u);
        EXPECT_EQ(Get64(record, 128), 0u);
        EXPECT_EQ(Get64(record, 136), static_cast<uint64_t>(2000 + world));
    }
    // Each world brings back its own army, on a visit and on a switch.
    auto* m = driver.Start<TrumbelProbe>();
    ASSERT_TRUE(driver.Load());
    // The opening world is not assumed; the expected counts are worked out from whichever one
    // comes up.
    const int first = m->GetMoneyWorld();
    EXPECT_EQ(m->GetUnitCount(T::UnitSphinx), 11 + first);
    EXPECT_EQ(m->GetUnitCount(T::UnitSkeleton), 2000 + first);
    m->DoCommand(CommandSwitchMoneyWorld);
    const int second = m->GetMoneyWorld();
    ASSERT_NE(first, second);
    EXPECT_EQ(m->GetUnitCount(T::UnitSphinx), 11 + second);
    EXPECT_EQ(m->GetUnitCount(T::UnitSkeleton), 2000 + second);
    EXPECT_TRUE(m->IsArmyCommitted());
}

// The mended keep: the refused denomination is not saved for the next visit, and the army stays.
TEST(VideoSlotTrumbelRecordTest, KeepingTheArmySavesTheDenominationInUse) {
    HeadlessMachineDriver::Options o;
    o.developerMode = true;
    HeadlessMachineDriver driver(o);
    auto* m = driver.Start<TrumbelProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->AddUnits(T::UnitMummy, 77, true);
    m->DoCommand(CommandInsertMoneyDialog); // back to the panel, the session still open
    ASSERT_EQ(m->GetPhase(), PhaseInsertMoney);
    driver.Frame();
    const int current = m->GetDenominationIndex();
    // The requested index must differ from the one in use to be a real change: 5 becomes 6, and
    // any other index becomes 5.
    const int other = current == 5 ? 6 : 5;
    m->SetRequestedDenomination(other);
    m->DoCommand(CommandChangeDenomination);
    ASSERT_TRUE(m->IsWarningVisible());
    GUIEvent press;
    press.eventCode = GUIEventLeftPressed;
    // Event positions are fractions of a 1024 by 768 screen, so the click at (400, 380) is divided
    // by those sizes. The release copies the press, which keeps both at the same point.
    press.x = 400.0f / 1024.0f;
    press.y = 380.0f / 768.0f;
    GUIEvent release = press;
    release.eventCode = GUIEventLeftReleased;
    m->SetAmountText("5");
    m->OnWarningPopupEvent(press);
    m->OnWarningPopupEvent(release);
    driver.Leave();
    const std::vector<uint8_t> record = ReadRecord(driver, false);
    // Byte 64 holds the denomination index as a signed number. The requested index would appear
    // here if the refused change had been saved.
    EXPECT_EQ(static_cast<int32_t>(Get32(record, 64)), current);
    EXPECT_EQ(Get64(record, 120), 77u);
    auto* again = driver.Start<TrumbelProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(again->GetDenominationIndex(), current);
    EXPECT_EQ(again->GetUnitCount(T::UnitMummy), 77);
}

// The shared damaged records, and Trumbel's own: an index of 2147483647, the army's sphinxes (9 at
// byte 112) kept beside the shared counters, and a long file whose 42 mummies (byte 120) are taken.
// Every army count comes up within its cap.
TEST(VideoSlotTrumbelRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<TrumbelProbe> with;
    with.moreBadDenominations = {2147483647};
    // The nine Sphinxes mark the records with a bad denomination, so the check below can tell that
    // rejecting the index did not throw away the rest of the record.
    with.markBadDenomination = [](std::vector<uint8_t>& record) { Put64(record, 112, 9); };
    std::vector<uint8_t> longer(300, 0);
    Put64(longer, 120, 42);
    with.moreCases = {{"300 bytes with 42 mummies", longer}};
    with.loaded = [](const DamagedRecordCase& c, HeadlessMachineDriver&, TrumbelProbe& m) {
        // A count read from damaged bytes could be negative as well as too large, so both ends of
        // the range are checked for each type.
        for (int t = 0; t < 4; ++t) {
            EXPECT_GE(m.GetUnitCount(t), 0);
            EXPECT_LE(m.GetUnitCount(t), T::UnitCaps[t]);
        }
        if (c.name == "300 bytes with 42 mummies") {
            EXPECT_EQ(m.GetUnitCount(T::UnitMummy), 42);
        }
        if (c.badDenomination) {
            EXPECT_EQ(m.GetUnitCount(T::UnitSphinx), 9);
        }
    };
    ExpectDamagedRecordsLoadSafely<TrumbelProbe>(VideoSlotTrumbel::GameId, Size, 2604u, with);
}

TEST(VideoSlotTrumbelRecordTest, FinishedFreeSpinRoundsAreCountedWithTheirAchievements) {
    // The store is declared before the driver and so is destroyed after it, which keeps it in
    // place for as long as the machine can report to it.
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver;
    auto* m = driver.Start<TrumbelProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    AchievementStore* store = GetAchievementStore();
    ASSERT_NE(store, nullptr);
    for (int round = 1; round <= 10; ++round) {
        // The third round wins more than its neighbours, so the largest win differs from the
        // latest one. At 1500 it is still too small for achievement 23, which is checked after the
        // loop.
        m->SetFreeSpinTotal(round == 3 ? 1500 : 100);
        m->OnFreeSpinsEnded();
        // Achievement 22 must be missing after rounds 1 to 9 and present after round 10, which
        // pins the exact round that earns it.
        EXPECT_EQ(store->IsEarned(driver.PlayerId(), VideoSlotTrumbel::GameId, 22), round >= 10) << round;
    }
    EXPECT_FALSE(store->IsEarned(driver.PlayerId(), VideoSlotTrumbel::GameId, 23));
    m->SetFreeSpinTotal(10000);
    m->OnFreeSpinsEnded();
    EXPECT_TRUE(store->IsEarned(driver.PlayerId(), VideoSlotTrumbel::GameId, 23));
    // These are the machine's running session figures, read without leaving. They are copied into
    // a vector because the byte helpers work on one.
    const uint8_t* session = m->GetSessionStats();
    ASSERT_NE(session, nullptr);
    std::vector<uint8_t> bytes(session, session + Size);
    EXPECT_EQ(Get32(bytes, 88), 11u);
    EXPECT_EQ(Get64(bytes, 96), 10000u);
    // Nine rounds of 100, one of 1500 and the last of 10000 make 12400 over eleven rounds.
    EXPECT_EQ(Get64(bytes, 104), 9 * 100u + 1500u + 10000u);
    EXPECT_EQ(bytes[80], 11);
}
