#pragma once
// The start-up registration check of the machines' tests: RegisterMachines, as the game runs it at
// start-up, must list the machine's game id and hand the statistics screens the machine's merge and
// page. The check starts from no registered statistics functions and takes every registration down
// again afterwards, so the tests that follow find none whatever order they run in.
#include "app/MachineRegistrations.h"
#include "progress/StatsRecordLayouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace StartUpRegistrationCheck {

inline void Run(int gameId, bool checkStatsFunctions, MergeStatsFunction merge, BuildStatsPageFunction page,
                const std::function<void()>& whileRegistered) {
    SCOPED_TRACE(testing::Message() << "start-up registration of game " << gameId);
    ClearRegisteredStatsFunctions();
    MachineRegistrations::RegisterMachines();
    if (whileRegistered) whileRegistered();
    if (checkStatsFunctions) {
        EXPECT_EQ(GetStatsMergeFunction(gameId), merge);
        EXPECT_EQ(GetStatsPageFunction(gameId), page);
    }
    const std::vector<int32_t>& ids = MachineRegistrations::RegisteredMachineIds();
    EXPECT_NE(std::find(ids.begin(), ids.end(), gameId), ids.end()) << "the machine is not among those registered";
    MachineRegistrations::UnregisterMachines();
    ClearRegisteredStatsFunctions();
}

} // namespace StartUpRegistrationCheck

// Checks that start-up registers `gameId` with the statistics merge `merge` and the page `page`.
// `whileRegistered` runs right after the machines register and before the checks: a further
// start-up step the test needs, or checks of the test's own while the machines are registered.
inline void ExpectRegisteredAtStartUp(int gameId, MergeStatsFunction merge, BuildStatsPageFunction page,
                                      const std::function<void()>& whileRegistered = {}) {
    StartUpRegistrationCheck::Run(gameId, true, merge, page, whileRegistered);
}

// The same for a machine that registers only its factory: no statistics function is looked at.
inline void ExpectFactoryRegisteredAtStartUp(int gameId, const std::function<void()>& whileRegistered = {}) {
    StartUpRegistrationCheck::Run(gameId, false, nullptr, nullptr, whileRegistered);
}
