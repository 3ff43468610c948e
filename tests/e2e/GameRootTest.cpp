/*
 * Stages the shared game root once per suite and keeps the outcome in a static flag for the
 * readiness check.
 */
#include "e2e/GameRootTest.h"

#include <cstdlib>

bool GameRootTest::staged_ = false;

void GameRootTest::SetUpTestSuite() { staged_ = RunningGame::Stage(); }

::testing::AssertionResult GameRootTest::ReadyToPlay() {
#if defined(VARNIX_BUILD_DIR)
    // Checked only where VARNIX_BUILD_DIR is defined, as the message needs it; elsewhere DISPLAY
    // alone decides.
    if (!staged_)
        return ::testing::AssertionFailure() << "staging the game root failed; see " << VARNIX_BUILD_DIR << "/"
                                             << RunningGame::SharedRoot() << "-stage.log";
#endif
    if (std::getenv("DISPLAY") == nullptr)
        return ::testing::AssertionFailure() << "end-to-end tests run under xvfb-run";
    return ::testing::AssertionSuccess();
}
