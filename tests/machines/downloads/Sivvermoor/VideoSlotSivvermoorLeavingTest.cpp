// Leaving the Sivvermoor machine in the middle of its features, against a ledger worked apart from the
// code (1 credit a line on 25 lines, T = 25): the gavel pays its target times T (drawn at its start, from
// the seed), while its trigger shows or in the middle of its swing. The jury is played on to its end as
// the developer's insta-spin plays it (guilty, the jurors in button order, every case still open heard):
// leaving pays exactly what the insta-spin pays from the same moment and seed, never less than what the
// jury holds (the payout of a juror already picked, the doubling of a case three jurors agreed on) nor,
// for a case not yet heard, less than three jurors disagreeing pay (3T). Each is paid once into the
// balance and the jury's round is recorded once in the block at 88.
#include "machines/downloads/Sivvermoor/VideoSlotSivvermoor.h"

#include "engine/VarnixRandom.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Sivvermoor/SivvermoorProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace SivvermoorTesting;

namespace {

constexpr int64_t LeaveT = 25;
constexpr uint32_t Seed = 2591;

struct LeaveCase {
    const char* name;
    // Puts the machine in the step to leave at (the generator seeded with Seed just before).
    std::function<void(SivvermoorProbe&)> setUp;
    // The credits owed, worked from the seed's draws and the machine as set up; for a jury played on,
    // the least it pays from where it stands.
    std::function<int64_t(const SivvermoorProbe&)> owed;
    int rounds; // jury rounds recorded
    bool playedOn = false; // the jury is played on to its end, as the insta-spin plays it
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

// The gavel's target for three Scatters from the seed's first draw.
int64_t SeededTargetOfThree() {
    SeedRandom(Seed);
    return 2 + static_cast<int64_t>((2u * RandomUInt32()) % 6u);
}

// A jury case played by clicks up to its last juror's pick; `agreeing` of the three agree.
void PickThree(SivvermoorProbe& m, int agreeing, bool pollLast) {
    m.SetWindow(BonusInView());
    m.OpenBonus();
    const std::vector<int> guilty = JurorsSaying(m, 0), notGuilty = JurorsSaying(m, 1);
    const int verdict = guilty.size() >= 3 ? 0 : 1;
    const std::vector<int>& agree = verdict == 0 ? guilty : notGuilty;
    const std::vector<int>& other = verdict == 0 ? notGuilty : guilty;
    std::vector<int> jurors;
    for (int k = 0; k < 3; ++k)
        jurors.push_back(k < agreeing ? agree.at(static_cast<size_t>(k)) : other.at(static_cast<size_t>(k - agreeing)));
    if (!pollLast) {
        PlayCase(m, m.FadeStart(), verdict, jurors);
        return;
    }
    // The first two polled to their payouts, the third picked and still deliberating.
    const int last = jurors.back();
    jurors.pop_back();
    const uint32_t now = PlayCase(m, m.FadeStart(), verdict, jurors);
    m.OnJuryClick(V::JurorButtonRects[last][0] + 1, V::JurorButtonRects[last][1] + 1, now);
    ASSERT_EQ(m.GetJuryState(), VS::JuryPollJuror);
    ASSERT_TRUE(m.IsDeliberating());
}

// What the developer's insta-spin pays for the jury when switched on at the moment the case sets up.
int64_t PaidByTheInstaSpin(const LeaveCase& c) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<SivvermoorProbe>();
    EXPECT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 25);
    SeedRandom(Seed);
    c.setUp(*m);
    SeedRandom(Seed);
    m->SetInstaSpin(true);
    for (int f = 0; f < 2000 && (m->GetPhase() == PhaseBonusGameTriggered || m->GetJuryState() != VS::JuryIdle ||
                                 m->GetScreen() != ScreenReels);
         ++f)
        driver.Frame();
    EXPECT_EQ(m->GetJuryState(), VS::JuryIdle);
    return m->GetBonusGameTotal();
}

class SivvermoorLeavingTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(SivvermoorLeavingTest, PaysWhatTheFeatureHoldsOnce) {
    const LeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<SivvermoorProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, 25);
    SeedRandom(Seed);
    c.setUp(*m);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    int64_t owed = c.owed(*m);
    if (c.playedOn) {
        const int64_t held = owed;
        owed = PaidByTheInstaSpin(c);
        EXPECT_GE(owed, held) << "leaving never pays less than the jury holds";
    }
    // The leave draws from the seed again: a gavel whose trigger shows draws its target as it starts.
    SeedRandom(Seed);
    driver.Leave();

    EXPECT_FALSE(m->IsGavelRunning());
    EXPECT_EQ(m->GetJuryState(), VS::JuryIdle);
    EXPECT_EQ(m->GetCredits(), 0);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + owed * cents) << "paid once";
    const std::vector<uint8_t> record = ReadSivvermoorRecord(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 88), static_cast<uint32_t>(c.rounds));
    if (c.rounds > 0) {
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), owed);
    }
}

// The jury's ledger: what it holds, the payout of the juror picked (twice T when his drawn verdict is the
// player's), and the doubling when that makes three agreeing.
int64_t JuryHeld(const SivvermoorProbe& m) {
    int64_t held = m.BonusTotal();
    int agreeing = m.GetAgreeing();
    if (m.GetPolledJuror() >= 0) {
        const bool agrees = m.GetJurorVerdict(m.GetPolledJuror()) == m.GetPlayerVerdict();
        held += agrees ? 2 * LeaveT : LeaveT;
        agreeing += agrees ? 1 : 0;
    }
    return agreeing == 3 ? 2 * held : held;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SivvermoorLeavingTest,
    ::testing::Values(
        LeaveCase{"gavel trigger shown",
                  [](SivvermoorProbe& m) {
                      m.SetWindow(ScattersInView(3));
                      m.SetPhase(PhaseInGameBonusTriggered);
                  },
                  [](const SivvermoorProbe&) { return SeededTargetOfThree() * LeaveT; }, 0},
        LeaveCase{"gavel mid swing",
                  [](SivvermoorProbe& m) {
                      m.SetWindow(ScattersInView(3));
                      m.OpenGavel();
                      uint32_t now = m.GavelStepTime();
                      for (int s = 0; s < 5; ++s)
                          now = StepGavel(m, now);
                      ASSERT_TRUE(m.IsGavelRunning());
                  },
                  [](const SivvermoorProbe&) { return SeededTargetOfThree() * LeaveT; }, 0},
        // Nothing is decided yet: the whole jury is played, its first case paying at least 3T.
        LeaveCase{"jury trigger shown",
                  [](SivvermoorProbe& m) {
                      m.SetWindow(BonusInView());
                      m.SetPhase(PhaseBonusGameTriggered);
                  },
                  [](const SivvermoorProbe&) { return 3 * LeaveT; }, 1, true},
        LeaveCase{"court in session",
                  [](SivvermoorProbe& m) {
                      m.SetWindow(BonusInView());
                      m.OpenBonus();
                  },
                  [](const SivvermoorProbe&) { return 3 * LeaveT; }, 1, true},
        // Two agreeing jurors paid (4T); the third, agreeing, picked: 2T more and the doubling: 12T.
        LeaveCase{"third unanimous juror deliberating", [](SivvermoorProbe& m) { PickThree(m, 3, true); },
                  [](const SivvermoorProbe& m) {
                      EXPECT_EQ(m.BonusTotal(), 4 * LeaveT);
                      return JuryHeld(m);
                  },
                  1, true},
        // Two agreeing, one not: 5T, the majority shown; the next case is heard (at least 3 x 2T more).
        LeaveCase{"majority shown", [](SivvermoorProbe& m) { PickThree(m, 2, false); },
                  [](const SivvermoorProbe& m) {
                      EXPECT_EQ(m.BonusTotal(), 5 * LeaveT);
                      return int64_t{(5 + 6) * LeaveT};
                  },
                  1, true},
        // Three agreeing: 6T, doubled as the case ends: 12T; the next case is heard (at least 6T more).
        LeaveCase{"unanimous before the click", [](SivvermoorProbe& m) { PickThree(m, 3, false); },
                  [](const SivvermoorProbe& m) {
                      EXPECT_EQ(m.BonusTotal(), 6 * LeaveT);
                      return int64_t{(12 + 6) * LeaveT};
                  },
                  1, true}),
    CaseNameOf<LeaveCase>);

} // namespace
