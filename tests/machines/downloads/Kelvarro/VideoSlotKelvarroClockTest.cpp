// The Kelvarro midnight clock without a window: the cell clocks wind it by their start faces (face 28
// one second, face 0 fifteen), doubled by three or more scatters with their "Time added:" entries; it
// stops at 11:59:50; the countdown then reaches midnight exactly ten spins later and awards the free
// spins; a denomination change or a world switch resets the clock only.
#include "machines/downloads/Kelvarro/VideoSlotKelvarro.h"

#include "KelvarroProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace KelvarroTesting;

namespace {

// The window's scatters land (each reel's hook) and their clocks run out, frame by frame.
void LandAndRunClocks(HeadlessMachineDriver& driver, KelvarroProbe& m) {
    m.StopReels();
    for (int i = 0; i < 2000 && (m.AreClocksRunning() || m.IsDoublingRunning()); ++i)
        driver.Frame();
}

std::vector<std::string> TimeTexts(const KelvarroProbe& m) {
    std::vector<std::string> texts;
    for (const WinRecord& win : m.GetWins())
        if (win.text.rfind("Time added:", 0) == 0) texts.push_back(win.text);
    return texts;
}

const KelvarroProbe::Window Plain = {
    {{Hat, Tiara, Hat, Tiara, Hat}, {Tiara, Hat, Tiara, Hat, Tiara}, {Hat, Tiara, Hat, Tiara, Hat}}};

} // namespace

struct ClockCase {
    const char* name;
    std::vector<int> faces; // the start faces of the scatters on reels 1, 2, ... (row 2)
    uint32_t addedMs;
    std::vector<std::string> texts;
};

void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.name;
}

class KelvarroClockTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(KelvarroClockTest, ScattersWindTheClockByTheirFaces) {
    const ClockCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelvarroProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, Lines);
    KelvarroProbe::Window w = Plain;
    for (size_t k = 0; k < c.faces.size(); ++k)
        w[1][k] = S;
    m->SetWindow(w);
    for (size_t k = 0; k < c.faces.size(); ++k)
        m->SetStartFace(static_cast<int>(k), 2, c.faces[k]);
    LandAndRunClocks(driver, *m);
    EXPECT_EQ(m->GetClockTimeMs(), ClockStart + c.addedMs);
    m->ClearWinList();
    m->AddTimeRecords();
    EXPECT_EQ(TimeTexts(*m), c.texts);
    for (const WinRecord& win : m->GetWins()) {
        EXPECT_EQ(win.kind, WinKindReelList);
        EXPECT_EQ(win.amount, 0);
        EXPECT_EQ(win.line, -1);
        EXPECT_EQ(win.symbols, std::vector<int32_t>{S});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faces, KelvarroClockTest,
    ::testing::Values(ClockCase{"Face28AddsOneSecond", {28}, 1000, {"Time added:1 seconds"}},
                      ClockCase{"Face0AddsFifteen", {0}, 15000, {"Time added:15 seconds"}},
                      ClockCase{"TwoScattersAreNotDoubled", {0, 28}, 16000,
                                {"Time added:15 seconds", "Time added:1 seconds"}},
                      ClockCase{"ThreeScattersDoubleEach", {0, 28, 20}, 2 * (15 + 1 + 5) * 1000,
                                {"Time added:30 seconds", "Time added:2 seconds", "Time added:10 seconds"}}),
    [](const ::testing::TestParamInfo<ClockCase>& c) { return std::string(c.param.name); });

// The clock stops at 11:59:50 while clocks still run; the spin's evaluation then starts the countdown
// ("ten"), shows no "Time added:" entry, and each of the next ten spins moves the clock a second: the
// tenth reaches 12:00:00 and awards the free spins.
TEST(VideoSlotKelvarroClockTest, TheClockStopsAt115950AndTheTenthSpinAfterReachesMidnight) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelvarroProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, Lines);
    m->SetClock(StopMark - 5000); // 11:59:45
    KelvarroProbe::Window w = Plain;
    w[1][0] = S;
    w[1][1] = S;
    m->SetWindow(w);
    m->SetStartFace(0, 2, 0);
    m->SetStartFace(1, 2, 0);
    LandAndRunClocks(driver, *m);
    EXPECT_EQ(m->GetClockTimeMs(), StopMark) << "30 seconds of faces, 5 counted";
    EXPECT_EQ(m->GetClockText(), "11:59:50");
    m->ClearWinList();
    m->AddTimeRecords();
    EXPECT_TRUE(m->GetWins().empty()) << "no entries from 11:59:50 on";
    // The evaluation of that spin: the countdown starts and says "ten".
    EXPECT_FALSE(m->FreeSpinsTrigger());
    EXPECT_TRUE(m->IsCountdownActive());
    EXPECT_EQ(m->GetCountdownValue(), 9);
    EXPECT_EQ(m->GetOwnSoundsPlayed().back(), "Bonus/Kobbet10.ogg");
    EXPECT_EQ(m->GetClockTimeMs(), StopMark);
    // During the countdown scatters start no clock.
    m->StartSpinHooks();
    m->SetStartFace(0, 2, 0);
    m->StopReels();
    EXPECT_FALSE(m->AreClocksRunning());
    for (int spin = 1; spin <= 9; ++spin) {
        EXPECT_FALSE(m->FreeSpinsTrigger()) << spin;
        EXPECT_EQ(m->GetClockTimeMs(), StopMark + 1000u * spin);
        EXPECT_EQ(m->GetOwnSoundsPlayed().back(), "Bonus/Kobbet" + std::to_string(10 - spin) + ".ogg");
    }
    EXPECT_EQ(m->GetClockText(), "11:59:59");
    EXPECT_TRUE(m->FreeSpinsTrigger()) << "the tenth spin after";
    EXPECT_EQ(m->GetClockTimeMs(), Midnight);
    EXPECT_EQ(m->GetClockText(), "12:00:00");
    EXPECT_EQ(m->GetOwnSoundsPlayed().back(), "KobbetHappyNewYear.ogg");
    EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
}

// A denomination change (or a world switch) in the countdown sets the clock back to 11:50:00 and leaves
// the countdown going: free spins come when it passes zero, the clock a second a spin from 11:50:00.
TEST(VideoSlotKelvarroClockTest, ADenominationChangeOrWorldSwitchInTheCountdownResetsTheClockOnly) {
    for (bool worldSwitch : {false, true}) {
        SCOPED_TRACE(worldSwitch);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<KelvarroProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetClock(StopMark + 3000);
        m->SetCountdown(true, 6);
        if (worldSwitch)
            m->SwitchMoneyWorld();
        else
            m->ChangeDenominationHook();
        EXPECT_EQ(m->GetClockTimeMs(), ClockStart);
        EXPECT_TRUE(m->IsCountdownActive());
        EXPECT_EQ(m->GetCountdownValue(), 6);
        // Scatters in view start no clock and add no entry while it counts down.
        KelvarroProbe::Window w = Plain;
        w[1][0] = w[1][1] = w[1][2] = S;
        m->SetWindow(w);
        m->StopReels();
        EXPECT_FALSE(m->AreClocksRunning());
        m->ClearWinList();
        m->AddTimeRecords();
        EXPECT_TRUE(m->GetWins().empty());
        for (int spin = 0; spin < 6; ++spin)
            EXPECT_FALSE(m->FreeSpinsTrigger());
        EXPECT_TRUE(m->FreeSpinsTrigger());
        EXPECT_EQ(m->GetClockTimeMs(), ClockStart + 7000);
    }
}

// In free spins no clock starts and no entry is made; the spin right after free spins makes none
// either, though its clocks run.
TEST(VideoSlotKelvarroClockTest, FreeSpinsAndTheSpinAfterThemAddNoTimeEntries) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelvarroProbe>();
    ASSERT_TRUE(driver.Load());
    KelvarroProbe::Window w = Plain;
    w[1][0] = S;
    m->SetWindow(w);
    m->SetStartFace(0, 2, 10);
    m->SetInFreeSpins(true);
    m->StopReels();
    EXPECT_FALSE(m->AreClocksRunning());
    m->AddTimeRecords();
    EXPECT_TRUE(m->GetWins().empty());
    m->SetInFreeSpins(false);
    m->SetJustEnded(true);
    LandAndRunClocks(driver, *m);
    EXPECT_EQ(m->GetClockTimeMs(), ClockStart + 10000) << "its clock runs";
    m->ClearWinList();
    m->AddTimeRecords();
    EXPECT_TRUE(m->GetWins().empty());
    // The next paid spin's start clears the flag.
    m->StartSpinHooks();
    EXPECT_FALSE(m->IsFreeSpinsJustEnded());
}

// Every spin start gives each visible cell an even start face 0..28 and the seconds it adds.
TEST(VideoSlotKelvarroClockTest, ASpinStartRerollsEveryVisibleCellsStartFace) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelvarroProbe>();
    ASSERT_TRUE(driver.Load());
    for (int spin = 0; spin < 20; ++spin) {
        m->StartSpinHooks();
        for (int r = 0; r < 5; ++r)
            for (int row = 1; row <= 3; ++row) {
                const auto& cell = m->GetCell(r, row);
                EXPECT_EQ(cell.face % 2, 0);
                EXPECT_GE(cell.face, 0);
                EXPECT_LE(cell.face, 28);
                EXPECT_EQ(cell.seconds, 15 - cell.face / 2);
                EXPECT_FALSE(cell.firstRun || cell.secondRun || cell.doublingMovie);
            }
    }
}

// The developer's insta-spin runs the clocks out as the reels land, so every spin is decided by the
// play command itself; spin after spin the clock only goes forward, a whole second at a time, and
// never past 11:59:50 (features off: no countdown starts).
TEST(VideoSlotKelvarroClockTest, TheInstaSpinDecidesEachSpinAsItLandsAndTheClockStopsAt115950) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<KelvarroProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetInstant(true);
    m->SetFeaturesOff(true);
    ASSERT_TRUE(driver.Insert("1000"));
    m->SetBetAndLines(1, Lines);
    uint32_t last = m->GetClockTimeMs();
    for (int spin = 0; spin < 400; ++spin) {
        m->DoCommand(CommandPlay);
        ASSERT_NE(m->GetPhase(), PhaseSpinning) << spin;
        EXPECT_FALSE(m->AreClocksRunning() || m->IsDoublingRunning()) << spin;
        if (m->GetPendingWin() > 0) m->DoCommand(CommandCollect);
        EXPECT_GE(m->GetClockTimeMs(), last);
        EXPECT_EQ(m->GetClockTimeMs() % 1000, 0u);
        last = m->GetClockTimeMs();
    }
    EXPECT_EQ(m->GetClockTimeMs(), StopMark);
}
