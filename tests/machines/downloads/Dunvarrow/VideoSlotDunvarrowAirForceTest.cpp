// The Air Force bonus game against its draws worked apart from the machine (DunvarrowBonusFlows): a
// wave's bob heights, the 500 exchanges of its kinds and its prizes, in that order; the first wave holds
// two Advance jets and one doubled jet, a later wave three doubled and no Advance, so there are at most
// two waves. Five missiles; a hit pays its prize, twice its prize, or brings the next wave. The game's
// win is paid once with the trigger spin's evaluation; leaving settles the jet picked or hit and fires
// the missiles left at the first jets not yet hit.
//   Real World, 1 credit on 20 lines (a total bet of 20).
#include "machines/downloads/Dunvarrow/VideoSlotDunvarrow.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixTextArea.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Dunvarrow/DunvarrowBonusFlows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace dunvarrow_air_force_test {

namespace F = DunvarrowBonusFlows;
using D = VideoSlotDunvarrow;
constexpr int AirForceBlock = 88;

// The first wave of a seed, the shared generator put back as it stood.
F::Wave FirstWaveOf(uint32_t seed) {
    const RandomState before = GetRandomState();
    SeedRandom(seed);
    const F::Wave w = F::WaveFromGenerator(1);
    SetRandomState(before);
    return w;
}

// Worked on the generator as it stands now, which is then put back for the machine.
template <class Work> int64_t Ahead(Work work) {
    const RandomState before = GetRandomState();
    const int64_t ledger = work();
    SetRandomState(before);
    return ledger;
}

int CountKind(const F::Wave& w, int kind) {
    return static_cast<int>(std::count(w.kinds.begin(), w.kinds.end(), kind));
}

class DunvarrowAirForceTest : public F::BonusGameTest {
protected:
    void Open(uint32_t seed) {
        ASSERT_TRUE(F::OpenBySpin(driver, *m, F::AirForceStops, seed, D::AirForceWaveIn));
        ASSERT_EQ(m->GetActiveBranch(), 0);
    }

    // The intro clicked away once the first wave has flown in.
    void OpenAndPick(uint32_t seed) {
        Open(seed);
        ASSERT_TRUE(F::FramesUntil(driver, [&] { return m->AllJetsAtTheirPoints(); }));
        m->ClickNowhere();
        ASSERT_EQ(m->GetBonusState(), D::AirForcePicking);
        ASSERT_TRUE(m->IsAirForceIntroDone());
    }

    // A click on a ready jet; what its hit pays, read from the jet as the player sees it.
    int64_t Pick(int jet) {
        const D::AirForceTarget& t = m->GetJet(jet);
        const int64_t pay = t.kind == 0 ? t.award : t.kind == 1 ? 2 * static_cast<int64_t>(t.award) : 0;
        m->ClickAt(m->JetCentre(jet));
        EXPECT_EQ(m->GetBonusState(), D::AirForceLocking);
        EXPECT_EQ(m->GetPickedJet(), jet);
        return pay;
    }

    bool WaitForPickOrAward() {
        return F::FramesUntil(driver, [&] {
            return m->GetBonusState() == D::AirForcePicking || m->GetBonusState() == D::AirForceAwardScreen;
        });
    }
};

class DunvarrowAirForceSeedTest : public DunvarrowAirForceTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(DunvarrowAirForceSeedTest, TheWavesHoldTheirKindsAndEveryHitPaysOnce) {
    const uint32_t seed = GetParam();
    const F::Wave first = FirstWaveOf(seed);
    EXPECT_EQ(CountKind(first, 2), 2);
    EXPECT_EQ(CountKind(first, 1), 1);
    const int64_t credits = m->GetCredits();
    Open(seed);
    for (int k = 0; k < 5; ++k) {
        const D::AirForceTarget& jet = m->GetJet(k);
        EXPECT_EQ(jet.kind, first.kinds[static_cast<size_t>(k)]) << "jet " << k;
        EXPECT_EQ(jet.award, first.awards[static_cast<size_t>(k)]) << "jet " << k;
        if (jet.kind != 2) {
            EXPECT_EQ(m->JetAwardString(k), std::to_string(F::JetPay(first, k)));
        }
    }
    // A click before the wave has flown in does nothing.
    m->ClickNowhere();
    EXPECT_EQ(m->GetBonusState(), D::AirForceWaveIn);
    EXPECT_FALSE(m->IsAirForceIntroDone());
    ASSERT_TRUE(F::FramesUntil(driver, [&] { return m->AllJetsAtTheirPoints(); }));
    m->ClickNowhere();
    ASSERT_EQ(m->GetBonusState(), D::AirForcePicking);

    int64_t ledger = 0;
    int shots = 0;
    while (m->GetBonusState() == D::AirForcePicking) {
        const int jet = m->FirstReadyJet();
        ASSERT_GE(jet, 0);
        ledger += Pick(jet);
        ++shots;
        ASSERT_TRUE(WaitForPickOrAward());
        EXPECT_EQ(m->GetBonusGameTotal(), ledger) << "after shot " << shots;
        EXPECT_EQ(m->GetPendingJetWin(), 0);
        if (m->GetAirForceLevel() == 2 && m->GetBonusState() == D::AirForcePicking) {
            int doubled = 0;
            for (int k = 0; k < 5; ++k) {
                EXPECT_NE(m->GetJet(k).kind, 2) << "no Advance in a later wave";
                doubled += m->GetJet(k).kind == 1 ? 1 : 0;
            }
            EXPECT_LE(doubled, 3);
        }
    }
    EXPECT_EQ(shots, 5);
    EXPECT_LE(m->GetAirForceLevel(), 2);
    ASSERT_EQ(m->GetBonusState(), D::AirForceAwardScreen);
    ASSERT_NE(m->GetAwardAmountText(), nullptr);
    EXPECT_EQ(m->GetAwardAmountText()->GetText(), std::to_string(ledger));
    m->ClickNowhere();
    EXPECT_EQ(m->GetBonusState(), 0);
    ASSERT_TRUE(driver.WaitForIdle());

    F::ExpectPaidOnceWithItsSpin(*m, ledger, credits, AirForceBlock);
}

INSTANTIATE_TEST_SUITE_P(Seeds, DunvarrowAirForceSeedTest, ::testing::Values(1u, 2u, 7u, 99u));

TEST(DunvarrowAirForceWaves, FirstWavesHoldTwoAdvancesAndOneDoubledLaterWavesThreeDoubled) {
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SeedRandom(seed);
        const F::Wave first = F::WaveFromGenerator(1);
        const F::Wave later = F::WaveFromGenerator(2);
        ASSERT_EQ(CountKind(first, 2), 2);
        ASSERT_EQ(CountKind(first, 1), 1);
        ASSERT_EQ(CountKind(later, 2), 0);
        ASSERT_EQ(CountKind(later, 1), 3);
        for (int k = 0; k < 5; ++k) {
            // A doubled jet pays at most 30 total bets, a plain one at most 15.
            ASSERT_LE(F::JetPay(later, k), 30 * F::TotalBet);
            ASSERT_LE(first.awards[static_cast<size_t>(k)], 5 * F::TotalBet);
        }
    }
}

TEST_F(DunvarrowAirForceTest, AnAdvanceWithTheLastMissileEndsTheGameWithoutASecondWave) {
    OpenAndPick(3);
    m->SetMissilesLeft(1);
    m->SetJetKind(0, 2);
    Pick(0);
    ASSERT_TRUE(WaitForPickOrAward());
    EXPECT_EQ(m->GetBonusState(), D::AirForceAwardScreen);
    EXPECT_EQ(m->GetAirForceLevel(), 1);
    EXPECT_EQ(m->GetBonusGameTotal(), 0);
}

TEST_F(DunvarrowAirForceTest, ClicksAndHoversWhileAShotRunsDoNothing) {
    OpenAndPick(4);
    const int jet = m->FirstReadyJet();
    const int other = jet + 1;
    Pick(jet);
    for (int state : {D::AirForceLocking, D::AirForceLockOn, D::AirForceJetHit, D::AirForceReturning}) {
        ASSERT_TRUE(F::FramesUntil(driver, [&] { return m->GetBonusState() == state; })) << state;
        m->ClearOwnSounds();
        m->ClickAt(m->JetCentre(other));
        EXPECT_EQ(m->GetBonusState(), state);
        EXPECT_EQ(m->GetPickedJet(), jet);
        EXPECT_EQ(m->GetMissilesLeft(), state < D::AirForceJetHit ? 5 : 4);
    }
    // Hovering the destroyed jet neither grows it nor plays the mouse-over sound.
    ASSERT_TRUE(WaitForPickOrAward());
    m->ClearOwnSounds();
    SetMousePosition(m->JetCentre(jet).x, m->JetCentre(jet).y);
    driver.Frame();
    EXPECT_EQ(m->GetPickedJet(), -1);
    for (const std::string& sound : m->GetOwnSoundsPlayed())
        EXPECT_NE(sound, "Bonus/AirForce/DunvarrowMouseOver.ogg");
}

// Leaving at each step against the ledger: the jet picked or hit settled, then the missiles left at
// the first jets not yet hit; an Advance brings the next wave, worked from the generator as it stands.
enum class JetStep { WaveIn, PickingAfterOne, Locking, LockOn, JetHit, Returning, AfterAdvance, AwardScreen };

class DunvarrowAirForceLeavingTest : public DunvarrowAirForceTest, public ::testing::WithParamInterface<JetStep> {};

TEST_P(DunvarrowAirForceLeavingTest, PaysWhatTheMissilesWinOnceAndRecordsOneRound) {
    const uint32_t seed = 8;
    const F::Wave first = FirstWaveOf(seed);
    int plain = 0;
    while (first.kinds[static_cast<size_t>(plain)] == 2)
        ++plain;
    int advance = 0;
    while (first.kinds[static_cast<size_t>(advance)] != 2)
        ++advance;
    const JetStep step = GetParam();
    int64_t ledger = 0;
    if (step == JetStep::WaveIn) {
        Open(seed);
        ledger = Ahead([&] { return F::AirForceAtOnce(first, {}, 5, 1); });
    } else if (step == JetStep::AfterAdvance) {
        OpenAndPick(seed);
        Pick(advance);
        ASSERT_TRUE(F::FramesUntil(driver, [&] { return m->GetBonusState() == D::AirForceGreyPrizes; }));
        ledger = Ahead([&] { return F::AirForceAtOnce(F::WaveFromGenerator(2), {}, 4, 2); });
    } else if (step == JetStep::AwardScreen) {
        OpenAndPick(seed);
        while (m->GetBonusState() == D::AirForcePicking) {
            ledger += Pick(m->FirstReadyJet());
            ASSERT_TRUE(WaitForPickOrAward());
        }
        ASSERT_EQ(m->GetBonusState(), D::AirForceAwardScreen);
    } else {
        OpenAndPick(seed);
        std::array<bool, 5> hit{};
        hit[static_cast<size_t>(plain)] = true;
        ledger = Pick(plain);
        EXPECT_EQ(ledger, F::JetPay(first, plain));
        const int state = step == JetStep::PickingAfterOne ? D::AirForcePicking
                          : step == JetStep::Locking       ? D::AirForceLocking
                          : step == JetStep::LockOn        ? D::AirForceLockOn
                          : step == JetStep::JetHit        ? D::AirForceJetHit
                                                           : D::AirForceReturning;
        ASSERT_TRUE(F::FramesUntil(driver, [&] { return m->GetBonusState() == state; }));
        ledger += Ahead([&] { return F::AirForceAtOnce(first, hit, 4, 1); });
    }
    driver.Leave();

    std::vector<uint8_t> record(D::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(D::GameId, driver.PlayerId(), record.data(), D::StatsRecordSize, false),
              D::StatsRecordSize);
    F::ExpectOneRoundInItsBlockOnly(record.data(), AirForceBlock, ledger);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (ledger - F::TotalBet) * cents);
}

INSTANTIATE_TEST_SUITE_P(Steps, DunvarrowAirForceLeavingTest,
                         ::testing::Values(JetStep::WaveIn, JetStep::PickingAfterOne, JetStep::Locking, JetStep::LockOn,
                                           JetStep::JetHit, JetStep::Returning, JetStep::AfterAdvance,
                                           JetStep::AwardScreen));

TEST(DunvarrowAirForceDrawingTest, TheCockpitShowsFiveJetsFiveMissilesAndTheIntro) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<DunvarrowBonusProbe>();
    F::AddBonusImages(driver);
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 20);
    ASSERT_TRUE(F::OpenBySpin(driver, *m, F::AirForceStops, 21, D::AirForceWaveIn));
    driver.Frame();
    const std::string art = F::BonusArt + "AirForceBonus/";
    EXPECT_EQ(F::QuadsOf(driver, art + "CockpitOverlay.png"), 1);
    EXPECT_EQ(F::QuadsOf(driver, art + "AirForceIntroScreen.png"), 1);
    EXPECT_EQ(F::QuadsOf(driver, art + "DashMissile.png"), 5);
    EXPECT_EQ(F::QuadsOf(driver, art + "JetBack.png"), 5);
    ASSERT_TRUE(F::FramesUntil(driver, [&] { return m->AllJetsAtTheirPoints(); }));
    m->ClickNowhere();
    driver.Frame();
    EXPECT_EQ(F::QuadsOf(driver, art + "AirForceIntroScreen.png"), 0);
}

} // namespace dunvarrow_air_force_test
