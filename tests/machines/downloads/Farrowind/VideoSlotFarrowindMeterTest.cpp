// The Farrowind magma meter: Bonus symbols send fireballs that add a point each up to 80 (with the
// level sound of the band reached), nothing at 80, fireballs counted at once when free games start,
// one meter per money world kept only while the machine is open; and the bet-change warning.
#include "machines/downloads/Farrowind/FarrowindProbe.h"
#include "engine/VarnixTextArea.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace FarrowindTesting;

namespace {

// Two Bonus symbols, reel 1 row 1 and reel 3 row 2.
const FarrowindProbe::Window TwoBonus = {
    {{Bo, Lava, Drum, Lava, Drum}, {Ace, Drum, Bo, Drum, Ace}, {King, King, Lava, King, Drum}}};

// The points land one at a time: the first fireball takes 78 to 79 and plays the band 4 sound, the
// second takes 79 to 80 and plays band 5's.
TEST(VideoSlotFarrowindMeterTest, SeventyEightAndTwoBonusSymbolsMakeEightyWithTheBandFiveSound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FarrowindProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetMeter(RealWorld, 78);
    m->SetWindow(TwoBonus);
    m->ClearWinList();
    // The sound list is compared whole at the end, so anything played before the fireballs has to
    // go first.
    m->ClearOwnSounds();
    // Called directly, with no spin: two Bonus symbols start no free games, so it returns false,
    // yet the same call lists the win line and launches the fireballs.
    EXPECT_FALSE(m->Triggers());
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "Bonus Symbols Added:2");
    // The line is only a notice; it pays no credits.
    EXPECT_EQ(m->GetWins()[0].amount, 0);
    EXPECT_EQ(m->GetWins()[0].symbols[0], Bo);
    ASSERT_EQ(m->GetFireballs().size(), 2u);
    EXPECT_EQ(m->GetMeter(RealWorld), 78) << "a point arrives with its fireball";
    ASSERT_TRUE(FramesUntil(
        driver, [&] { return m->GetFireballs().empty(); }, 2000));
    EXPECT_EQ(m->GetMeter(RealWorld), 80);
    EXPECT_EQ(m->GetOwnSoundsPlayed(), (std::vector<std::string>{"ZelkLevel4.ogg", "ZelkLevel5.ogg"}));
}

TEST(VideoSlotFarrowindMeterTest, AtEightyNothingIsAddedAndNoFireballFlies) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FarrowindProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetMeter(RealWorld, 80);
    m->SetWindow(TwoBonus);
    m->ClearWinList();
    EXPECT_FALSE(m->Triggers());
    EXPECT_TRUE(m->GetWins().empty()) << "no \"Bonus Symbols Added:\"";
    EXPECT_TRUE(m->GetFireballs().empty());
    // At 79 two fireballs fly; the second finds the meter full.
    m->SetMeter(RealWorld, 79);
    // The window still holds the two Bonus symbols, so the next call launches two more fireballs,
    // as the meter is below 80 when they start.
    m->ClearOwnSounds();
    EXPECT_FALSE(m->Triggers());
    ASSERT_TRUE(FramesUntil(
        driver, [&] { return m->GetFireballs().empty(); }, 2000));
    EXPECT_EQ(m->GetMeter(RealWorld), 80);
    // The first landing takes 79 to 80; the second adds nothing but still plays the sound of the
    // band the meter is in.
    EXPECT_EQ(m->GetOwnSoundsPlayed(), (std::vector<std::string>{"ZelkLevel5.ogg", "ZelkLevel5.ogg"}));
}

TEST(VideoSlotFarrowindMeterTest, FireballsStillFlyingCountAtOnceWhenFreeGamesStart) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FarrowindProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetMeter(RealWorld, 5);
    m->SetWindow(TwoBonus);
    EXPECT_FALSE(m->Triggers());
    // Two Bonus symbols start no free games, so the test sets the kind and starts them by hand
    // while the fireballs are still out.
    m->SetKind(VideoSlotFarrowindTables::KindTwoX);
    m->OnFreeSpinsTriggered();
    // 5 and the two points in flight. They are added before the intro takes its target from the
    // meter; otherwise the pour would stop at 5.
    EXPECT_EQ(m->GetMeter(RealWorld), 7);
    EXPECT_EQ(m->GetIntroTarget(), 7);
    // The flag tells a landing that its point is already in the meter. Without it the two landings
    // would take 7 on to 9.
    for (const auto& ball : m->GetFireballs())
        EXPECT_TRUE(ball->counted);
    ASSERT_TRUE(FramesUntil(
        driver, [&] { return m->GetFireballs().empty(); }, 2000));
    EXPECT_EQ(m->GetMeter(RealWorld), 7) << "they add nothing more as they land";
}

TEST(VideoSlotFarrowindMeterTest, EachWorldKeepsItsMeterWhileTheMachineIsOpen) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<FarrowindProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    // Developer outcome 2 (key 1) adds ten in the Real World.
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    ASSERT_TRUE(driver.WaitForIdle());
    ASSERT_TRUE(FramesUntil(
        driver, [&] { return m->GetFireballs().empty(); }, 2000));
    EXPECT_EQ(m->GetMeter(RealWorld), 12) << "ten forced, two Bonus fireballs";
    EXPECT_EQ(m->GetMeterText()->GetText(), "12");
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    // The switch is followed by one frame before the meter text is read.
    driver.Frame();
    EXPECT_EQ(m->GetMeter(DreamWorld), 0);
    EXPECT_EQ(m->GetMeterText()->GetText(), "0") << "the Dream World's own meter";
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    ASSERT_TRUE(driver.WaitForIdle());
    ASSERT_TRUE(FramesUntil(
        driver, [&] { return m->GetFireballs().empty(); }, 2000));
    EXPECT_EQ(m->GetMeter(DreamWorld), 12);
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), RealWorld);
    driver.Frame();
    // The Dream World spin added its 12 to the other meter; with a shared one this would read 24.
    EXPECT_EQ(m->GetMeter(RealWorld), 12);
    EXPECT_EQ(m->GetMeterText()->GetText(), "12");
    // Leaving loses both.
    driver.Leave();
    // Leaving ended the first machine, so the meters are read through the pointer to the new one.
    auto* again = driver.Start<FarrowindProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(again->GetMeter(RealWorld), 0);
    EXPECT_EQ(again->GetMeter(DreamWorld), 0);
}

// --- the warning ---------------------------------------------------------------------------------------

constexpr float KeepX = 400.0f, KeepY = 380.0f, ChangeX = 600.0f, ChangeY = 380.0f;

TEST(VideoSlotFarrowindMeterTest, BeforeAnyMoneyTheDenominationChangesAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FarrowindProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetMeter(RealWorld, 30);
    // No money has gone in, so the warning is not armed and the request takes effect directly,
    // leaving the 30 points alone.
    m->AskDenomination(5);
    EXPECT_FALSE(m->IsWarningShown());
    EXPECT_EQ(m->GetDenominationIndex(), 5);
    EXPECT_EQ(m->GetMeter(RealWorld), 30);
}

TEST(VideoSlotFarrowindMeterTest, AfterMoneyTheWarningAsksKeepInsertsChangeEmptiesTheMeter) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FarrowindProbe>();
    ASSERT_TRUE(driver.Load());
    const int start = m->GetDenominationIndex();
    ASSERT_TRUE(driver.Insert("20"));
    // Inserting money is what arms the warning.
    EXPECT_TRUE(m->IsWarningArmed());
    m->SetMeter(RealWorld, 30);
    m->AskDenomination(start);
    EXPECT_FALSE(m->IsWarningShown()) << "the same denomination asks nothing";
    m->AskDenomination(start + 2);
    ASSERT_TRUE(m->IsWarningShown());
    // The request only waits for an answer; until then the old denomination stays in force.
    EXPECT_EQ(m->GetDenominationIndex(), start);
    // A press on the change button released on the keep button does nothing.
    m->Mouse(GUIEventLeftPressed, ChangeX, ChangeY);
    m->Mouse(GUIEventLeftReleased, KeepX, KeepY);
    EXPECT_TRUE(m->IsWarningShown());
    EXPECT_EQ(m->GetDenominationIndex(), start);
    // Keep: the typed amount goes in at the old denomination.
    const int64_t credits = m->GetCredits();
    m->SetAmount("5");
    m->Mouse(GUIEventLeftPressed, KeepX, KeepY);
    m->Mouse(GUIEventLeftReleased, KeepX, KeepY);
    EXPECT_FALSE(m->IsWarningShown());
    EXPECT_EQ(m->GetDenominationIndex(), start);
    // Keep also drops the waiting request, putting it back to the old denomination.
    EXPECT_EQ(m->GetRequestedDenomination(), start);
    // The typed 5 is 500 cents, divided by the value of the old denomination: at 25 cents a
    // credit, for example, 500 / 25 adds 20 credits.
    EXPECT_EQ(m->GetCredits(), credits + 500 / DenominationValues[start]);
    EXPECT_EQ(m->GetMeter(RealWorld), 30);
    // Change: the meter is emptied, the denomination changes and the session is saved.
    m->AskDenomination(start + 2);
    ASSERT_TRUE(m->IsWarningShown());
    m->Mouse(GUIEventLeftPressed, ChangeX, ChangeY);
    m->Mouse(GUIEventLeftReleased, ChangeX, ChangeY);
    EXPECT_FALSE(m->IsWarningShown());
    EXPECT_FALSE(m->IsWarningArmed());
    EXPECT_EQ(m->GetDenominationIndex(), start + 2);
    EXPECT_EQ(m->GetMeter(RealWorld), 0);
    // Saving closes the session, so its statistics are gone from the machine and the check below
    // reads the stored record instead.
    EXPECT_EQ(m->GetSessionStats(), nullptr);
    std::vector<uint8_t> record(216, 0);
    ASSERT_EQ(driver.Stats().ReadStats(222, driver.PlayerId(), record.data(), 216, false), 216);
    // The 32-bit value at byte 64 is the denomination index, saved as the new one and not the one
    // the session was played at.
    EXPECT_EQ(LittleEndian::Get32(record, 64), static_cast<uint32_t>(start + 2));
    // Until money goes in again a change asks nothing.
    m->AskDenomination(start + 1);
    EXPECT_FALSE(m->IsWarningShown());
    EXPECT_EQ(m->GetDenominationIndex(), start + 1);
}

} // namespace
