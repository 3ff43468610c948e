// Leaving the Norrevale love-meter bonus game at each of its steps, against a ledger worked apart from
// the code: what the game holds when the player leaves is paid once into the balance with the spin that
// won it, and recorded once as a round in the block at 88. What the player has not chosen yet is chosen
// as the developer's insta-spin chooses it: the first girl, the first offered line; a reaction not yet
// drawn is drawn as the game draws it (the generator is seeded so that it draws the girl walking away:
// the meter runs out, tier 40), and a reaction under way is finished at once.
//   Real World, 1 credit on 20 lines, the reels showing three Bonus symbols on line 1 and nothing else
// paid; the girls hide 3, 5 and 1.
#include "machines/downloads/Norrevale/VideoSlotNorrevale.h"

#include "engine/VarnixRandom.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Norrevale/NorrevaleProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace NorrevaleTesting;

namespace {

struct LeaveCase {
    const char* name;
    // Puts the machine (its game open, the girls dealt) in the step to leave at.
    std::function<void(NorrevaleProbe&)> setUp;
    int64_t prize; // worked by hand, credits at 1 a line
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

// The next draw is the girl walking away (entry 0 of the reaction list).
void NextDrawRunsTheMeterOut() {
    SeedRandom(SeedDrawingEntry(0));
}

void GirlOneChosen(NorrevaleProbe& m) {
    ThroughTheIntro(m);
    m.ClickGirl(1);
}

class NorrevaleLeavingTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(NorrevaleLeavingTest, PaysWhatTheGameHoldsOnceAndRecordsTheRound) {
    const LeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<NorrevaleProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetWindow(BonusOnLineOne());
    m->SetBetAndLines(1, 20);
    m->EnterBonus();
    m->SetMultipliers({3, 5, 1, 2, 4});
    c.setUp(*m);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    driver.Leave();

    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + c.prize * cents) << "the game paid once";
    const std::vector<uint8_t> record = ReadNorrevaleRecord(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), c.prize);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), c.prize);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, NorrevaleLeavingTest,
    ::testing::Values(
        // No girl chosen yet: the first (3); the meter runs out: 3 x 40.
        LeaveCase{"host's intro", [](NorrevaleProbe&) { NextDrawRunsTheMeterOut(); }, 120},
        LeaveCase{"girls shown",
                  [](NorrevaleProbe& m) {
                      ThroughTheIntro(m);
                      const auto girl = NorrevaleProbe::GirlCentre(2);
                      m.StepWithMouseAt(16, girl[0], girl[1]); // the mouse over girl 2 chooses nothing
                      NextDrawRunsTheMeterOut();
                  },
                  120},
        // Girl 1 (5) chosen: 5 x 40.
        LeaveCase{"multiplier revealed",
                  [](NorrevaleProbe& m) {
                      GirlOneChosen(m);
                      NextDrawRunsTheMeterOut();
                  },
                  200},
        LeaveCase{"book rising",
                  [](NorrevaleProbe& m) {
                      GirlOneChosen(m);
                      m.Step(1001);
                      m.Step(68);
                      ASSERT_EQ(m.GetBonusState(), NV::LoveMeterBookUp);
                      NextDrawRunsTheMeterOut();
                  },
                  200},
        LeaveCase{"lines offered",
                  [](NorrevaleProbe& m) {
                      ChooseGirl(m, 1);
                      NextDrawRunsTheMeterOut();
                  },
                  200},
        LeaveCase{"book lowering",
                  [](NorrevaleProbe& m) {
                      ChooseGirl(m, 1);
                      m.ClickLine(2);
                      m.Step(68);
                      ASSERT_EQ(m.GetBonusState(), NV::LoveMeterBookDown);
                      NextDrawRunsTheMeterOut();
                  },
                  200},
        LeaveCase{"line spoken",
                  [](NorrevaleProbe& m) {
                      ChooseGirl(m, 1);
                      SpeakLine(m, 2);
                      NextDrawRunsTheMeterOut();
                  },
                  200},
        // The meter running out, at 8: it runs out at once, 5 x 40.
        LeaveCase{"meter running out",
                  [](NorrevaleProbe& m) {
                      ChooseGirl(m, 1);
                      SpeakLine(m, 0);
                      DrawEntry(m, 0);
                      for (int k = 0; k < 8; ++k)
                          m.Step(84);
                      ASSERT_EQ(m.GetLoveMeter(), 8);
                  },
                  200},
        // From 19, +40, at 30: it fills at once, 5 x 400.
        LeaveCase{"meter filling",
                  [](NorrevaleProbe& m) {
                      m.SetMeter(19);
                      ChooseGirl(m, 1);
                      SpeakLine(m, 0);
                      DrawEntry(m, 13);
                      for (int k = 0; k < 11; ++k)
                          m.Step(84);
                      ASSERT_EQ(m.GetLoveMeter(), 30);
                  },
                  2000},
        LeaveCase{"meter bursting",
                  [](NorrevaleProbe& m) {
                      m.SetMeter(19);
                      ChooseGirl(m, 1);
                      SpeakLine(m, 0);
                      DrawEntry(m, 13);
                      RunWhile(m, NV::LoveMeterReaction);
                      m.Step(68);
                      ASSERT_EQ(m.GetBonusState(), NV::LoveMeterFull);
                  },
                  2000},
        // The sixth line's +10 under way at 17: it reaches 26 at once and the game ends, 5 x 120.
        LeaveCase{"sixth line's reaction",
                  [](NorrevaleProbe& m) {
                      ChooseGirl(m, 1);
                      m.SetLinesSpoken(5);
                      SpeakLine(m, 0);
                      DrawEntry(m, 8);
                      m.Step(84);
                      ASSERT_EQ(m.GetLoveMeter(), 17);
                  },
                  600},
        LeaveCase{"award shown",
                  [](NorrevaleProbe& m) {
                      ChooseGirl(m, 1);
                      SpeakLine(m, 0);
                      DrawEntry(m, 0);
                      RunWhile(m, NV::LoveMeterReaction);
                      ASSERT_EQ(m.GetBonusState(), NV::LoveMeterEnd);
                      m.Step(1000);
                  },
                  200}),
    CaseNameOf<LeaveCase>);

// Leaving while the trigger shows: the game opens (the girls dealt, four lines offered) and is played at
// once with the first girl; the seed is one whose first reaction draw runs the meter out, found with
// the draws worked by hand: her multiplier x 2 x 40.
TEST(NorrevaleLeavingTriggerTest, LeavingWhileTheTriggerShowsPlaysTheGameAtOnce) {
    uint32_t seed = 1;
    std::array<int32_t, 5> multipliers{};
    for (;; ++seed) {
        HandDraws draws(seed);
        multipliers = HandShuffle(draws);
        HandOffer(draws);
        if (draws.Next() % 14 == 0) break;
    }
    const int64_t prize = static_cast<int64_t>(multipliers[0]) * 2 * 40;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<NorrevaleProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetWindow(BonusOnLineOne());
    m->SetBetAndLines(2, 20);
    m->SetPhase(PhaseBonusGameTriggered);
    SeedRandom(seed);
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + prize * cents) << "the game paid once";
    const std::vector<uint8_t> record = ReadNorrevaleRecord(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), prize);
}

} // namespace
