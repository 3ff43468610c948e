// The Sallowin publicity award: its flashes and pauses, the 140 credits of seven flashes at a total
// bet of 20 (on the status line too), a spin that triggers both features paying the tour, the award
// and its lines once, and leaving during the award; leaving around a spin plays nothing more (the
// machine has no free spins).
#include "machines/downloads/Sallowin/VideoSlotSallowin.h"

#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Sallowin/SallowinProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace T = VideoSlotSallowinTables;
using S = VideoSlotSallowin;

namespace {

int64_t RecordAmount(const SallowinProbe& m, const std::string& prefix, int* count = nullptr) {
    int64_t amount = -1;
    int n = 0;
    for (const WinRecord& w : m.GetWins())
        if (w.text.rfind(prefix, 0) == 0) {
            amount = w.amount;
            ++n;
        }
    if (count) *count = n;
    return amount;
}

} // namespace

TEST(VideoSlotSallowinPublicityTest, SevenFlashesAtATotalBetOfTwentyPayAHundredAndForty) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 20);
    m->ShowStops({3, 0, 3, 0, 8}); // reel 5 shows the publicity symbol in the middle
    m->EnterPublicity();
    m->SetPublicityTarget(7);
    EXPECT_EQ(m->GetFlashStep(), 15);
    EXPECT_TRUE(m->IsPublicityPaused());
    // Nothing flashes in the 750 ms opening pause.
    driver.Frame(46);
    EXPECT_EQ(m->GetPublicityCount(), 0);
    std::string lastStatus;
    int frames = 0;
    while (m->GetFeatureState() == S::PublicityAward && frames++ < 20000) {
        driver.Frame();
        if (m->GetFeatureState() == S::PublicityAward) {
            lastStatus = m->GetPublicityStatusText();
            EXPECT_LE(m->GetPublicityCount(), 7);
        }
    }
    EXPECT_EQ(m->GetFeatureState(), S::FeatureIdle);
    EXPECT_EQ(lastStatus, "PUBLICITY AWARD: 140");
    EXPECT_EQ(m->GetInGameBonusTotal(), 140);
    EXPECT_EQ(RecordAmount(*m, "Publicity Paid:"), 140);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
}

TEST(VideoSlotSallowinPublicityTest, AFlashCycleIsSixteenStepsAndTheLabelShowsForHalfASecond) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(2, 10);
    m->ShowStops({3, 0, 3, 0, 8});
    m->EnterPublicity();
    m->SetPublicityTarget(12);
    while (m->IsPublicityPaused())
        driver.Frame();
    // The first step after the pause counts the flash and shows the label.
    EXPECT_EQ(m->GetFlashStep(), 0);
    driver.Frame(3);
    EXPECT_EQ(m->GetPublicityCount(), 1);
    EXPECT_TRUE(m->IsFlashShown());
    driver.Frame(40); // 640 ms later
    EXPECT_FALSE(m->IsFlashShown());
    EXPECT_EQ(m->GetPublicityStatusText(), "PUBLICITY AWARD: " + std::to_string(20 * m->GetPublicityCount()));
}

TEST(VideoSlotSallowinPublicityTest, ASpinWithBothFeaturesRunsTheTourThenTheAwardAndPaysBothWithTheSpin) {
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
    options.draw = true; // the award's screen drawn frame by frame
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t start = m->CreditMeter();
    m->bothFeatures = true;
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 3000 && m->GetPhase() != PhaseBonusGame; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseBonusGame);
    const int64_t bet = m->GetBetPerLine();
    const int64_t totalBet = bet * m->GetLinesPlayed();
    // The tour at once, up to its closing pop-up; the click there starts the award.
    m->PlayTourAtOnce();
    const int64_t tour = m->GetBonusGameTotal();
    m->Release();
    ASSERT_EQ(m->GetFeatureState(), S::PublicityAward);
    EXPECT_EQ(m->GetPhase(), PhaseInGameBonus);
    EXPECT_EQ(m->GetScreen(), ScreenInGameBonus);
    EXPECT_EQ(m->BonusWinPending(), 1);
    EXPECT_EQ(RecordAmount(*m, "Bonus Paid:"), -1); // held back, not in the list
    const int target = m->GetPublicityTarget();
    while (m->GetFeatureState() == S::PublicityAward)
        driver.Frame();
    int tourRecords = 0;
    int publicityRecords = 0;
    EXPECT_EQ(RecordAmount(*m, "Bonus Paid:", &tourRecords), tour);
    EXPECT_EQ(RecordAmount(*m, "Publicity Paid:", &publicityRecords), target * totalBet);
    EXPECT_EQ(tourRecords, 1);
    EXPECT_EQ(publicityRecords, 1);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), start - totalBet + TriggerSpinPayPerBet * bet + tour + target * totalBet);
    driver.Leave();
    std::vector<uint8_t> record(136, 0);
    ASSERT_EQ(driver.Stats().ReadStats(S::GameId, driver.PlayerId(), record.data(), 136, false), 136);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), tour);
    EXPECT_EQ(LittleEndian::Get32(record, 112), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 128)), target * totalBet);
}

class SallowinPublicityLeavingTest : public ::testing::TestWithParam<int> {};

// Leaving after n frames of the award (the pause, a flash cycle, a later cycle), with the tour of
// the same spin held back or without a tour: everything is paid once, the award at its target.
TEST_P(SallowinPublicityLeavingTest, LeavingDuringTheAwardPaysItOnceAtItsTarget) {
    for (bool withTour : {false, true}) {
        SCOPED_TRACE(withTour);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<SallowinProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        const int64_t inserted = m->CreditMeter();
        m->bothFeatures = withTour;
        ASSERT_TRUE(driver.ReleaseKey(withTour ? OIS::KC_1 : OIS::KC_2));
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
        for (int i = 0; i < 3000 && m->GetPhase() != PhaseBonusGame && m->GetPhase() != PhaseInGameBonus; ++i)
            driver.Frame();
        int64_t tour = 0;
        if (withTour) {
            ASSERT_EQ(m->GetPhase(), PhaseBonusGame);
            m->PlayTourAtOnce();
            tour = m->GetBonusGameTotal();
            m->Release();
        }
        ASSERT_EQ(m->GetFeatureState(), S::PublicityAward);
        const int64_t bet = m->GetBetPerLine();
        const int64_t totalBet = bet * m->GetLinesPlayed();
        // Outcome 3 leaves reel 4 to chance (its Fireman run on line 16 may go on), so the spin's own
        // lines are read from the record; with the tour the window is outcome 2's, worked out by hand.
        driver.Frame(GetParam());
        const int target = m->GetPublicityTarget();
        driver.Leave();
        std::vector<uint8_t> record(136, 0);
        ASSERT_EQ(driver.Stats().ReadStats(S::GameId, driver.PlayerId(), record.data(), 136, false), 136);
        EXPECT_EQ(LittleEndian::Get32(record, 112), 1u);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 128)), target * totalBet);
        EXPECT_EQ(LittleEndian::Get32(record, 88), withTour ? 1u : 0u);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), tour);
        const int64_t won = static_cast<int64_t>(LittleEndian::Get64(record, 24));
        if (withTour) {
            EXPECT_EQ(won, TriggerSpinPayPerBet * bet + tour + target * totalBet);
        }
        EXPECT_GE(won, target * totalBet);
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance - totalBet + won);
        (void)inserted;
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, SallowinPublicityLeavingTest, ::testing::Values(0, 10, 60, 150));

// --- leaving plays no spin at once -------------------------------------------------------------------------

namespace {

// Row-1 stops of the Real World strips and their pays typed from the pay chart at 5 a line:
//   Sailors   rows 7 7 7 7 5 / 10 6 6 10 2 / 7 6 8 4 1: four sailors on line 2, 100 x 5 = 500.
//   Aces      rows 4 1 6 4 4 / 0 0 0 0 0 / 4 10 3 4 11: five aces on line 1, 100 x 5 = 500, and the
//             publicity symbol on reel 5: the award, here of 7 flashes, 7 x 100 = 700.
const std::array<int, 5> Sailors = {23, 25, 25, 5, 62};
const std::array<int, 5> Aces = {7, 53, 50, 7, 7};

struct SallowinLeaveCase {
    const char* name;
    std::array<int, 5> stops;
    std::function<bool(const SallowinProbe&)> when; // leave at the first frame this holds
    int flashes; // the award's target, set by hand (0: no award; -1: drawn at its start, 1 to 12)
    int64_t lines;                                  // the spin's lines
};

void PrintTo(const SallowinLeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class SallowinLeaveTest : public ::testing::TestWithParam<SallowinLeaveCase> {};

} // namespace

// The machine has no free spins: leaving at any point of a spin starts no spin at once, and pays
// the spin and its award once, at 5 a line on 20 lines; the award is recorded once.
TEST_P(SallowinLeaveTest, LeavingPlaysNoSpinAtOnceAndPaysTheSpinOnce) {
    const SallowinLeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    int spinsPrepared = 0;
    m->keptSpinsPrepared = &spinsPrepared;
    m->QueueStops(c.stops);
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_EQ(m->GetBetPerLine(), 5);
    ASSERT_EQ(m->GetLinesPlayed(), 20);
    for (int i = 0; i < 3000 && !c.when(*m); ++i)
        driver.Frame();
    ASSERT_TRUE(c.when(*m));
    if (c.flashes > 0) {
        ASSERT_LT(m->GetPublicityCount(), c.flashes);
        m->SetPublicityTarget(c.flashes);
    }
    driver.Leave();
    EXPECT_EQ(spinsPrepared, 1) << "no spin started on leaving";
    std::vector<uint8_t> record(136, 0);
    ASSERT_EQ(driver.Stats().ReadStats(S::GameId, driver.PlayerId(), record.data(), 136, false), 136);
    int64_t award = c.flashes * 100;
    if (c.flashes < 0) {
        // A target drawn as the award began: 1 to 12 flashes of 100 each, whichever it was.
        award = static_cast<int64_t>(LittleEndian::Get64(record, 128));
        EXPECT_TRUE(award >= 100 && award <= 1200 && award % 100 == 0) << award;
    }
    EXPECT_EQ(LittleEndian::Get32(record, 0), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 72)), c.lines + award);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 0u);
    EXPECT_EQ(LittleEndian::Get32(record, 112), c.flashes != 0 ? 1u : 0u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 128)), award);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (c.lines + award - 100) * cents);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SallowinLeaveTest,
    ::testing::Values(
        SallowinLeaveCase{"with the reels turning", Sailors,
                          [](const SallowinProbe& m) { return m.GetPhase() == PhaseSpinning; }, 0, 500},
        SallowinLeaveCase{"with the win counting up", Sailors,
                          [](const SallowinProbe& m) { return m.GetPhase() == PhaseShowingWin && m.PendingWin() > 0; },
                          0, 500},
        SallowinLeaveCase{"with the reels turning on the publicity award", Aces,
                          [](const SallowinProbe& m) { return m.GetPhase() == PhaseSpinning; }, -1, 500},
        SallowinLeaveCase{"at the start of the publicity award", Aces,
                          [](const SallowinProbe& m) { return m.GetFeatureState() == S::PublicityAward; }, 7, 500}),
    CaseNameOf<SallowinLeaveCase>);
