// A machine opened by mistake, on each reel engine: while its insert-money panel is up, the keys go
// to the amount box and the case's Cash Out and the menu are off; Enter with nothing typed closes
// the panel without money, and then Cash Out (its key C) and the menu take the player back to the
// lobby, the balance untouched.
#include "engine/GameEventCode.h"
#include "engine/GameIds.h"
#include "machines/test/TestHexagonSlotMachine.h"
#include "machines/test/TestMechanicalSlotMachine.h"
#include "machines/test/TestVideoSlotMachine.h"
#include "support/HeadlessMachineDriver.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

namespace {

template <class Machine> class InsertMoneyWayBackTest : public ::testing::Test {};

using Engines = ::testing::Types<TestVideoSlotMachine, TestMechanicalSlotMachine, TestHexagonSlotMachine>;
TYPED_TEST_SUITE(InsertMoneyWayBackTest, Engines);

TYPED_TEST(InsertMoneyWayBackTest, EnterWithNothingTypedThenCashOutLeadsBackToTheLobby) {
    HeadlessMachineDriver driver;
    SlotMachineBase* m = driver.Start<TypeParam>();
    ASSERT_TRUE(driver.Load());
    driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseInsertMoney);
    const int64_t seat = m->GetSeatBalance();
    // A key pressed and let go, as the player types it.
    auto tap = [&](OIS::KeyCode key) {
        m->KeyPressed(OIS::KeyEvent(nullptr, key, 0));
        return driver.ReleaseKey(key);
    };

    // The panel up: Escape and C go to the amount box, the case's Cash Out is off, and so is the menu.
    EXPECT_TRUE(tap(OIS::KC_ESCAPE));
    EXPECT_TRUE(tap(OIS::KC_C));
    m->DoCommand(CommandCashOut);
    driver.Frame();
    EXPECT_EQ(m->GetPhase(), PhaseInsertMoney);
    EXPECT_FALSE(driver.Host().IsSwitchPending());
    EXPECT_FALSE(m->IsCashOutEnabled());
    EXPECT_EQ(driver.Host().GetLastMenuEnabled(), 0);

    // Enter with nothing typed: the panel closes, nothing goes in, Cash Out and the menu are on.
    EXPECT_TRUE(tap(OIS::KC_RETURN));
    driver.Frame();
    EXPECT_EQ(m->GetPhase(), PhaseReady);
    EXPECT_EQ(m->GetCredits(), 0);
    EXPECT_EQ(m->GetSeatBalance(), seat);
    EXPECT_TRUE(m->IsCashOutEnabled());
    EXPECT_EQ(driver.Host().GetLastMenuEnabled(), 1);

    // C cashes out and asks for the lobby; the player's balance is what it was.
    EXPECT_TRUE(tap(OIS::KC_C));
    EXPECT_TRUE(driver.Host().IsSwitchPending());
    EXPECT_EQ(driver.Host().GetPendingGameId(), GameIdLobby);
    EXPECT_EQ(driver.RealBalanceOnDisk(), driver.GetOptions().realWorldCents);
}

} // namespace
