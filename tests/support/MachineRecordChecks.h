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

#include <cstdint>
#include <functional>
#include <memory>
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
