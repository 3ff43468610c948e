#pragma once
// The fixture of the end-to-end tests that start the real game on the shared game root: the root
// is staged (topped up) once a suite, and each test asserts that it is there and that a display is
// (ASSERT_TRUE(ReadyToPlay()) first in its SetUp), then clears what earlier tests played.
#include "e2e/RunningGame.h"

#include <gtest/gtest.h>

class GameRootTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    // Success with the root staged and a display to play on; otherwise what is missing.
    static ::testing::AssertionResult ReadyToPlay();

    RunningGame game_;

private:
    static bool staged_;
};
