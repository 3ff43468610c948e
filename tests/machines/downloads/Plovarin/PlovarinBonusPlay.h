#pragma once
// Steps of the spot-the-difference bonus the Plovarin tests share: the bonus opened at a bet on 20
// lines over a window that pays nothing, the first click, a find whose label is let land, a round
// won and the next one opened, and the bonus-complete panel clicked through to the reels.
#include "tests/machines/downloads/Plovarin/PlovarinProbe.h"

#include <gtest/gtest.h>

namespace PlovarinTesting {

// Long enough for any prize label to pop up, fly and be counted (about 1.5 s at most).
constexpr uint32_t LabelLandMs = 3000;

// Open at the intro, then waiting for the first click, then picking.
inline void OpenAndStart(PlovarinProbe& m, int betPerLine = 1) {
    m.SetWindow(Quiet);
    m.SetBetAndLines(betPerLine, 20);
    m.EnterBonus();
    ASSERT_EQ(m.GetBonusState(), VideoSlotPlovarin::BonusIntro);
    m.Tick(); // no movie to wait for without a window
    ASSERT_EQ(m.GetBonusState(), VideoSlotPlovarin::BonusAwaitStart);
    m.Release();
    ASSERT_EQ(m.GetBonusState(), VideoSlotPlovarin::BonusPicking);
}

// A click on difference k, then the frames that land its label.
inline void FindAndLand(PlovarinProbe& m, int k, int side = 1) {
    m.ClickDifference(k, side);
    m.RunFor(LabelLandMs);
}

// The round-complete panel shown in full, then the click that opens the next round.
inline void NextRound(PlovarinProbe& m) {
    ASSERT_EQ(m.GetBonusState(), VideoSlotPlovarin::BonusRoundWon);
    m.RunFor(800);
    m.Release();
    ASSERT_EQ(m.GetBonusState(), VideoSlotPlovarin::BonusPicking);
}

// The bonus-complete panel shown in full, its click, and the outro's end: back on the reels.
inline void CloseBonus(PlovarinProbe& m) {
    ASSERT_EQ(m.GetBonusState(), VideoSlotPlovarin::BonusFinished);
    m.RunFor(600);
    m.Release();
    ASSERT_EQ(m.GetBonusState(), VideoSlotPlovarin::BonusOutro);
    m.Tick();
    ASSERT_EQ(m.GetBonusState(), VideoSlotPlovarin::BonusIdle);
}

// A whole bonus of one find: the last pick finds a plain difference in round `round` (0-based).
inline void OneFindBonus(PlovarinProbe& m, int round) {
    OpenAndStart(m);
    m.SetRoundIndex(round);
    m.SetPicksLeft(1);
    FindAndLand(m, m.PlainDifferences()[0]);
    CloseBonus(m);
}

} // namespace PlovarinTesting
