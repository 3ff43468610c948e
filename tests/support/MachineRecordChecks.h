#pragma once
// The statistics-record checks most video machines run alike: the table's row for the machine,
// each money world bringing its own stored record on a switch, and start-up making the machine
// through the factory with the table's merge and page.
#include "app/GameFactory.h"
#include "machines/shared/MachineStatsPages.h"
#include "progress/StatsRecordLayouts.h"
#include "slots/video/VideoSlotEnums.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The table's row for `gameId` before anything registers: `size` bytes, `merge` and `page`; and a
// machine loaded with money keeps a session of that size.
template <class Probe>
void ExpectTableRecordRow(int gameId, int size, MergeStatsFunction merge, BuildStatsPageFunction page) {
    ClearRegisteredStatsFunctions();
    EXPECT_EQ(GetStatsRecordSize(gameId), size);
    EXPECT_EQ(GetStatsMergeFunction(gameId), merge);
    EXPECT_EQ(GetStatsPageFunction(gameId), page);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<Probe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    EXPECT_EQ(m->GetSessionStatsSize(), size);
}

// A record stored in each money world with its own denomination index (`realIndex`, `dreamIndex`);
// the machine is loaded and switched from world to world three times. In each world it shows that
// world's denomination, and `inWorld` checks what else the world brings (its strips, its counters).
template <class Probe>
void ExpectEachWorldBringsItsOwnRecord(int gameId, int size, const std::function<void(Probe&, bool dream)>& inWorld,
                                       int realIndex = 2, int dreamIndex = 7) {
    HeadlessMachineDriver driver;
    for (bool dream : {false, true}) {
        std::vector<uint8_t> stored(static_cast<size_t>(size), 0);
        LittleEndian::Put32(stored, 64, static_cast<uint32_t>(dream ? dreamIndex : realIndex));
        ASSERT_EQ(driver.Stats().WriteStats(gameId, driver.PlayerId(), stored.data(), size, dream), 1);
    }
    auto* m = driver.Start<Probe>();
    ASSERT_TRUE(driver.Load());
    for (int i = 0; i < 3; ++i) {
        const bool dream = m->GetMoneyWorld() == DreamWorld;
        SCOPED_TRACE(dream ? "Dream World" : "Real World");
        EXPECT_EQ(m->GetDenominationIndex(), dream ? dreamIndex : realIndex);
        EXPECT_EQ(m->GetRequestedDenomination(), dream ? dreamIndex : realIndex);
        inWorld(*m, dream);
        m->DoCommand(CommandSwitchMoneyWorld);
        ASSERT_NE(m->GetMoneyWorld() == DreamWorld, dream);
    }
}

// A feature round worth `round` played in the Dream World is recorded in that world's record only: the
// machine opens in the Real World (stored denomination 1) and switches to the Dream World (3) before
// `playRound`; after leaving, the Dream World's block at 88 holds the one round and its total, the
// Real World's record is as it was.
template <class Probe>
void ExpectARoundRecordedInItsWorldOnly(int gameId, int size, int64_t round,
                                        const std::function<void(HeadlessMachineDriver&, Probe&)>& playRound,
                                        const HeadlessMachineDriver::Options& options = HeadlessOptions::Undrawn()) {
    HeadlessMachineDriver::Options inRealWorld = options;
    inRealWorld.moneyWorld = RealWorld;
    HeadlessMachineDriver driver(inRealWorld);
    for (bool dream : {false, true}) {
        std::vector<uint8_t> stored(static_cast<size_t>(size), 0);
        LittleEndian::Put32(stored, 64, dream ? 3u : 1u);
        ASSERT_EQ(driver.Stats().WriteStats(gameId, driver.PlayerId(), stored.data(), size, dream), 1);
    }
    auto* m = driver.Start<Probe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 1);
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    ASSERT_TRUE(driver.Insert("50"));
    playRound(driver, *m);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    driver.Leave();
    auto read = [&](bool dream) {
        std::vector<uint8_t> record(static_cast<size_t>(size) + 16, 0);
        EXPECT_EQ(driver.Stats().ReadStats(gameId, driver.PlayerId(), record.data(), size + 16, dream), size);
        record.resize(static_cast<size_t>(size));
        return record;
    };
    const std::vector<uint8_t> dreamRecord = read(true);
    EXPECT_EQ(LittleEndian::Get32(dreamRecord, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(dreamRecord, 104)), round);
    std::vector<uint8_t> realStored(static_cast<size_t>(size), 0);
    LittleEndian::Put32(realStored, 64, 1u);
    EXPECT_EQ(read(false), realStored) << "the Real World record is untouched";
}

// A session merged into the stored one-feature record byte for byte. Stored in the Real World: 40
// spins, denomination 3, 500 credits won, bytes 80..84 as 255, 11, 0, 0, 9, and at 88 two rounds,
// 77 in the reserved field, a largest of `largestStored` and 7,000 in all. `playRounds` plays (or
// records) rounds worth `rounds` in the session, the player asks for denomination 4 and leaves.
// The stored block gains the rounds and keeps the larger largest (tried with the stored largest below
// and above the session's), spins and credits won add the session's, 64 holds the denomination asked
// for, and 80..87 and the reserved field stay as stored.
template <class Probe>
void ExpectOneFeatureSessionMerged(int gameId, const std::vector<int64_t>& rounds,
                                   const std::function<void(HeadlessMachineDriver&, Probe&)>& playRounds,
                                   const HeadlessMachineDriver::Options& options = HeadlessOptions::Undrawn()) {
    constexpr int OneFeatureRecordSize = 112;
    ASSERT_FALSE(rounds.empty());
    const int64_t largestRound = *std::max_element(rounds.begin(), rounds.end());
    int64_t sum = 0;
    for (int64_t r : rounds)
        sum += r;
    for (int64_t largestStored : {largestRound / 2, largestRound * 4 + 1}) {
        SCOPED_TRACE("stored largest " + std::to_string(largestStored));
        HeadlessMachineDriver driver(options);
        std::vector<uint8_t> stored(OneFeatureRecordSize, 0);
        LittleEndian::Put32(stored, 0, 40);
        LittleEndian::Put32(stored, 64, 3);
        LittleEndian::Put64(stored, 72, 500);
        const std::vector<uint8_t> counters = {255, 11, 0, 0, 9, 0, 0, 0};
        std::copy(counters.begin(), counters.end(), stored.begin() + 80);
        LittleEndian::Put32(stored, 88, 2);
        LittleEndian::Put32(stored, 92, 77);
        LittleEndian::Put64(stored, 96, static_cast<uint64_t>(largestStored));
        LittleEndian::Put64(stored, 104, 7000);
        ASSERT_EQ(driver.Stats().WriteStats(gameId, driver.PlayerId(), stored.data(), OneFeatureRecordSize, false),
                  1);
        auto* m = driver.Start<Probe>();
        ASSERT_TRUE(driver.Load());
        EXPECT_EQ(m->GetDenominationIndex(), 3);
        EXPECT_EQ(m->GetRequestedDenomination(), 3);
        ASSERT_TRUE(driver.Insert("50"));
        playRounds(driver, *m);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        const std::vector<uint8_t> session = m->SessionBytes();
        ASSERT_EQ(session.size(), static_cast<size_t>(OneFeatureRecordSize));
        EXPECT_EQ(LittleEndian::Get32(session, 88), rounds.size());
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(session, 96)), largestRound);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(session, 104)), sum);
        m->SetRequestedDenomination(4);
        driver.Leave();
        std::vector<uint8_t> record(OneFeatureRecordSize + 16, 0);
        ASSERT_EQ(
            driver.Stats().ReadStats(gameId, driver.PlayerId(), record.data(), OneFeatureRecordSize + 16, false),
            OneFeatureRecordSize);
        record.resize(OneFeatureRecordSize);
        EXPECT_EQ(LittleEndian::Get32(record, 0), 40 + LittleEndian::Get32(session, 0)) << "spins";
        EXPECT_EQ(LittleEndian::Get32(record, 64), 4u) << "the denomination asked for";
        EXPECT_EQ(LittleEndian::Get64(record, 72), 500 + LittleEndian::Get64(session, 72)) << "credits won";
        EXPECT_EQ(std::vector<uint8_t>(record.begin() + 80, record.begin() + 88), counters) << "bytes 80..87";
        EXPECT_EQ(LittleEndian::Get32(record, 88), 2 + rounds.size());
        EXPECT_EQ(LittleEndian::Get32(record, 92), 77u) << "the reserved field as stored";
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), std::max(largestStored, largestRound));
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), 7000 + sum);
    }
}

// The same with rounds of free spins worth `rounds`, recorded through the engine's end of free spins.
template <class Probe>
void ExpectFreeSpinSessionMerged(int gameId, const std::vector<int64_t>& rounds) {
    ExpectOneFeatureSessionMerged<Probe>(gameId, rounds, [&rounds](HeadlessMachineDriver&, Probe& m) {
        for (int64_t round : rounds) {
            m.SetFreeSpinTotal(round);
            m.OnFreeSpinsEnded();
        }
        m.SetFreeSpinTotal(0);
    });
}

// Free-spin rounds of 1,200, 300 and 0 credits merged into a stored record of `size` bytes holding
// two rounds (largest 900, total 1,000): the block at 88 written byte for byte (five rounds, largest
// 1,200, total 2,500, the reserved field 0), the denomination at 64 and the bytes at 80..84 kept.
template <class Probe>
void ExpectFreeSpinRoundsWrittenAt88ByteForByte(int gameId, int size) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> stored(static_cast<size_t>(size), 0);
    LittleEndian::Put32(stored, 64, 3);
    stored[80] = 6;
    stored[82] = 0xA5;
    stored[84] = 9;
    LittleEndian::Put32(stored, 88, 2);
    LittleEndian::Put64(stored, 96, 900);
    LittleEndian::Put64(stored, 104, 1000);
    ASSERT_EQ(driver.Stats().WriteStats(gameId, driver.PlayerId(), stored.data(), size, false), 1);
    auto* m = driver.Start<Probe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->GetRequestedDenomination(), 3);
    ASSERT_TRUE(driver.Insert("20"));
    for (int64_t round : {1200, 300, 0}) {
        m->SetFreeSpinTotal(round);
        m->OnFreeSpinsEnded();
    }
    m->SetFreeSpinTotal(0);
    driver.Leave();
    std::vector<uint8_t> record(static_cast<size_t>(size), 0);
    ASSERT_EQ(driver.Stats().ReadStats(gameId, driver.PlayerId(), record.data(), size, false), size);
    const std::vector<uint8_t> block(record.begin() + 88, record.end());
    const std::vector<uint8_t> expected = {5, 0, 0, 0, 0,    0,    0, 0, 0xB0, 0x04, 0, 0,
                                           0, 0, 0, 0, 0xC4, 0x09, 0, 0, 0,    0,    0, 0};
    EXPECT_EQ(block, expected);
    EXPECT_EQ(LittleEndian::Get32(record, 64), 3u);
    EXPECT_EQ(record[80], 6);
    EXPECT_EQ(record[82], 0xA5);
    EXPECT_EQ(record[84], 9);
}

// Free-spin rounds worth `rounds` merged into a stored Real World record of `size` bytes: 40 spins,
// denomination 3, 500 credits won, bytes 80, 81 and 84 as 6, 11 and 9, and at 88 two rounds, a
// largest of 900 or of 5,000 (below and above the session's) and 7,000 in all. The session's block
// holds the rounds; the record read back is `size` bytes, one block at 88 and nothing after it: the
// rounds and totals added, the larger largest kept, the reserved field 0, and spins, the
// denomination, credits won and bytes 80..84 as stored (the machine keeps no counter there).
template <class Probe>
void ExpectFreeSpinRoundsMergedOverTheStoredRecord(int gameId, int size, const std::vector<int64_t>& rounds) {
    ASSERT_FALSE(rounds.empty());
    const int64_t largestRound = *std::max_element(rounds.begin(), rounds.end());
    int64_t sum = 0;
    for (int64_t r : rounds)
        sum += r;
    for (int64_t largestStored : {int64_t{900}, int64_t{5000}}) {
        SCOPED_TRACE(largestStored);
        HeadlessMachineDriver driver;
        std::vector<uint8_t> stored(static_cast<size_t>(size), 0);
        LittleEndian::Put32(stored, 0, 40);   // spins
        LittleEndian::Put32(stored, 64, 3);   // denomination index
        LittleEndian::Put64(stored, 72, 500); // credits won
        stored[80] = 6;
        stored[81] = 11;
        stored[84] = 9;
        LittleEndian::Put32(stored, 88, 2);
        LittleEndian::Put64(stored, 96, static_cast<uint64_t>(largestStored));
        LittleEndian::Put64(stored, 104, 7000);
        ASSERT_EQ(driver.Stats().WriteStats(gameId, driver.PlayerId(), stored.data(), size, false), 1);
        auto* m = driver.Start<Probe>();
        ASSERT_TRUE(driver.Load());
        EXPECT_EQ(m->GetDenominationIndex(), 3);
        EXPECT_EQ(m->GetRequestedDenomination(), 3);
        ASSERT_TRUE(driver.Insert("20"));
        for (int64_t round : rounds) {
            m->SetFreeSpinTotal(round);
            m->OnFreeSpinsEnded();
        }
        m->SetFreeSpinTotal(0);
        const std::vector<uint8_t> session = m->SessionBytes();
        ASSERT_EQ(session.size(), static_cast<size_t>(size));
        EXPECT_EQ(LittleEndian::Get32(session, 88), rounds.size());
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(session, 96)), largestRound);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(session, 104)), sum);
        driver.Leave();
        std::vector<uint8_t> record(static_cast<size_t>(size) + 16, 0);
        EXPECT_EQ(driver.Stats().ReadStats(gameId, driver.PlayerId(), record.data(), size + 16, false), size);
        record.resize(static_cast<size_t>(size));
        EXPECT_EQ(LittleEndian::Get32(record, 0), 40u);
        EXPECT_EQ(LittleEndian::Get32(record, 64), 3u);
        EXPECT_EQ(LittleEndian::Get64(record, 72), 500u);
        EXPECT_EQ(record[80], 6);
        EXPECT_EQ(record[81], 11);
        EXPECT_EQ(record[84], 9);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 2 + rounds.size());
        EXPECT_EQ(LittleEndian::Get32(record, 92), 0u);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), std::max(largestStored, largestRound));
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), 7000 + sum);
    }
}

// Start-up, with the game's statistics pages registered as it registers them, makes `Machine` for
// `gameId` through the factory and hands the statistics screens `merge` and `page`; `alsoCheck`
// looks further at the machine made.
template <class Machine>
void ExpectMachineMadeAtStartUp(int gameId, MergeStatsFunction merge, BuildStatsPageFunction page,
                                const std::function<void(Machine&)>& alsoCheck = {}) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectRegisteredAtStartUp(gameId, merge, page, [&] {
        RegisterMachineStatsPages();
        const std::unique_ptr<VarnixGameClass> made =
            GameFactory::CreateGame(gameId, &driver.Host(), nullptr, nullptr, nullptr);
        auto* machine = dynamic_cast<Machine*>(made.get());
        ASSERT_NE(machine, nullptr);
        EXPECT_EQ(machine->GetGameId(), gameId);
        if (alsoCheck) alsoCheck(*machine);
    });
}
