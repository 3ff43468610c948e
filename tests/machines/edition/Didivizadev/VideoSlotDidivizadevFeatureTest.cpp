// The Didivizadev features: the candy pick'em and the pinatas, the developer's insta-spin candies,
// the whack and its landing wilds, the candy particles, and whole free-spin rounds (shown, begun in
// the insta-spin, left in the middle) paid against a ledger worked out here from the pay table.
#include "machines/edition/Didivizadev/VideoSlotDidivizadev.h"

#include "app/PlayerRecord.h"
#include "engine/VarnixRandom.h"
#include "platform/Clock.h"
#include "machines/edition/Didivizadev/DidivizadevProbe.h"
#include "progress/AchievementStore.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

using namespace LittleEndian;
using D = VideoSlotDidivizadev;

using namespace DidivizadevTesting;

namespace {

// The pay table typed from the machine's pay chart: credits per credit bet for 1..5 of a kind.
const int64_t Pays[11][5] = {{0, 0, 0, 0, 0},     {0, 2, 5, 25, 75},   {0, 0, 10, 40, 150}, {0, 0, 10, 40, 150},
                             {0, 0, 10, 40, 150}, {0, 2, 15, 50, 200}, {0, 0, 5, 25, 75},   {0, 0, 2, 15, 75},
                             {0, 0, 5, 25, 75},   {0, 2, 15, 50, 200}, {0, 0, 20, 60, 250}};

// One line by hand: leading wilds pay as wilds, or stand in for the first other symbol (not a
// Scatter); the better of the two pays.
int64_t HandLinePay(const std::array<int, 5>& s) {
    int wilds = 0;
    while (wilds < 5 && s[static_cast<size_t>(wilds)] == W)
        ++wilds;
    const int64_t wildPay = wilds > 0 ? Pays[W][wilds - 1] : 0;
    if (wilds == 5) return wildPay;
    const int first = s[static_cast<size_t>(wilds)];
    if (first == Sc) return wildPay;
    int run = wilds;
    while (run < 5 && (s[static_cast<size_t>(run)] == first || s[static_cast<size_t>(run)] == W))
        ++run;
    return std::max(wildPay, Pays[first][run - 1]);
}

// What one evaluation should have paid: its lines (a landing wild's cell as a Wild) and its Scatters.
int64_t HandPay(const DidivizadevProbe::Evaluated& e, const std::vector<Payline>& paylines) {
    int64_t total = 0;
    for (int line = 0; line < e.lines; ++line) {
        std::array<int, 5> symbols{};
        for (int r = 0; r < 5; ++r) {
            const int row = paylines[static_cast<size_t>(line)].rows[r] - 1;
            symbols[static_cast<size_t>(r)] = e.wild[static_cast<size_t>(row)][static_cast<size_t>(r)]
                                                  ? W
                                                  : e.shown[static_cast<size_t>(row)][static_cast<size_t>(r)];
        }
        total += HandLinePay(symbols) * e.betPerLine;
    }
    int scatters = 0;
    for (const auto& row : e.shown)
        for (int s : row)
            scatters += s == Sc;
    if (scatters >= 3) total += Pays[Sc][std::min(scatters, 5) - 1] * e.lines * e.betPerLine;
    return total;
}

int64_t HandTotal(const std::vector<DidivizadevProbe::Evaluated>& seen, const std::vector<Payline>& paylines,
                  bool freeSpinsOnly = false) {
    int64_t total = 0;
    for (const auto& e : seen)
        if (!freeSpinsOnly || e.freeSpin) total += HandPay(e, paylines);
    return total;
}

VarnixPoint CellCentre(const D& m, int reel, int row) {
    return m.GetLayout().cellCentres[reel][row];
}

int CandiesInPinatas(const D& m) {
    return m.GetPinata(0).candies + m.GetPinata(1).candies + m.GetPinata(2).candies;
}

// Five Scatters and no line win.
const DidivizadevProbe::Window FiveScatters = {{{Sc, Ci, Sc, Kz, Sc}, {Ci, Sc, Sh, Ci, Kz}, {Sh, Ci, Kz, Sc, Ci}}};

} // namespace

TEST(VideoSlotDidivizadevFeatureTest, ThePickemGivesOnePickPerScatterBeyondTwoAndItsCandyFillsThePinatas) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<DidivizadevProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    m->SetWindow(FiveScatters);
    m->ReelsStoppedOnWindow();
    ASSERT_EQ(m->GetPhase(), PhaseInGameBonusTriggered);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() == PhaseInGameBonus; }));
    EXPECT_EQ(m->GetPicksRemaining(), 3);
    for (int r = 0; r < 5; ++r) {
        for (int row = 0; row < 6; ++row) {
            const D::CandyPickCell& cell = m->GetCandyCell(r, row);
            const bool scatter = row >= 1 && row <= 3 && m->Cell(r, row) == Sc;
            EXPECT_EQ(cell.state != D::CandyCellHidden, scatter) << r << "," << row;
            EXPECT_GE(cell.value, 2);
            EXPECT_LE(cell.value, 6);
        }
    }
    // A hidden cell cannot be hovered or picked.
    SetMousePosition(CellCentre(*m, 1, 1).x, CellCentre(*m, 1, 1).y);
    driver.Frame();
    m->OnBonusInput(Released());
    EXPECT_EQ(m->GetPicksRemaining(), 3);
    // The Scatter of reel 1, row 1: hovered, then picked.
    SetMousePosition(CellCentre(*m, 0, 1).x, CellCentre(*m, 0, 1).y);
    driver.Frame();
    EXPECT_EQ(m->GetCandyCell(0, 1).state, D::CandyCellHovered);
    const int value = m->GetCandyCell(0, 1).value;
    m->OnBonusInput(Released());
    EXPECT_EQ(m->GetPicksRemaining(), 2);
    ASSERT_EQ(m->GetFlyingCandies().size(), static_cast<size_t>(value));
    for (size_t e = 0; e < m->GetFlyingCandies().size(); ++e)
        EXPECT_EQ(m->GetFlyingCandies()[e].delay, 550u * e);
    int expected = value;
    for (const auto& cell : std::vector<std::array<int, 2>>{{2, 1}, {4, 1}}) {
        SetMousePosition(CellCentre(*m, cell[0], cell[1]).x, CellCentre(*m, cell[0], cell[1]).y);
        driver.Frame();
        expected += m->GetCandyCell(cell[0], cell[1]).value;
        m->OnBonusInput(Released());
    }
    EXPECT_EQ(m->GetPicksRemaining(), 0);
    EXPECT_EQ(m->GetFeatureStep(), D::StepCandyPickDone);
    const int64_t credits = m->GetCredits();
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetScreen() == ScreenReels; }));
    EXPECT_EQ(CandiesInPinatas(*m), expected);
    // The pick'em paid nothing; the spin's five Scatters (75 x 25) follow it.
    EXPECT_EQ(m->GetPendingWin() + m->GetCredits() - credits, 75 * 25);
}

TEST(VideoSlotDidivizadevFeatureTest, APinataLevelsUpOnEveryFifthCandyAndGrowsAt11And16) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<DidivizadevProbe>();
    ASSERT_TRUE(driver.Load());
    struct Step {
        int candies, level, size;
    };
    const Step steps[] = {{4, 1, 0}, {5, 2, 0}, {10, 3, 0}, {11, 3, 1}, {15, 4, 1}, {16, 4, 2}, {20, 5, 2}, {26, 5, 2}};
    for (const Step& s : steps) {
        m->SetPinataCandies(1, s.candies);
        EXPECT_EQ(m->GetPinata(1).level, s.level) << s.candies;
        EXPECT_EQ(m->GetPinata(1).sizeClass, s.size) << s.candies;
        EXPECT_EQ(m->GetPinata(1).pictureIndex, s.level - 1) << s.candies;
    }
    // Candies that fly in one after the other fill the pinata the same way.
    m->ResetPinatas();
    for (int c = 1; c <= 5; ++c) {
        m->AddCandyToPinata(2);
        ASSERT_TRUE(FramesUntil(driver, [m] {
            m->UpdatePinatas();
            return m->GetPinata(2).state == D::PinataIdle;
        }));
        EXPECT_EQ(m->GetPinata(2).candies, c);
    }
    EXPECT_EQ(m->GetPinata(2).level, 2);
}

TEST(VideoSlotDidivizadevFeatureTest, TheInstaSpinPutsCandiesStraightIntoThePinatas) {
    for (int scatters : {3, 4, 5}) {
        SCOPED_TRACE(scatters);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<DidivizadevProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetInstant(true);
        DidivizadevProbe::Window window = {{{Ca, Ca, Kz, Kz, Sh}, {Sh, Ca, Kz, Ca, Kz}, {Kz, Sh, Ca, Sh, Ca}}};
        for (int i = 0; i < scatters; ++i)
            window[0][static_cast<size_t>(i)] = Sc;
        m->SetWindow(window);
        EXPECT_FALSE(m->CheckInGameBonusTrigger());
        EXPECT_EQ(CandiesInPinatas(*m), 4 * scatters - 8);
        // One at a time round A, B, C: no pinata is more than one candy ahead of another.
        const int most = std::max({m->GetPinata(0).candies, m->GetPinata(1).candies, m->GetPinata(2).candies});
        const int least = std::min({m->GetPinata(0).candies, m->GetPinata(1).candies, m->GetPinata(2).candies});
        EXPECT_LE(most - least, 1);
    }
}

TEST(VideoSlotDidivizadevFeatureTest, AWhackOnTwoCandiesDropsOneOrTwoWildsOnDistinctVisibleCells) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<DidivizadevProbe>();
    ASSERT_TRUE(driver.Load());
    std::set<int> counts;
    for (uint32_t seed = 1; seed <= 24; ++seed) {
        SeedRandom(seed);
        m->ResetPinatas();
        m->ClearWilds();
        m->SetPinataCandies(0, 2);
        m->SetChosenPinata(0);
        m->PrepareWhackMovies();
        m->WhackPinata(0);
        const int count = m->GetHitRecord(0).wildCount;
        ASSERT_TRUE(count == 1 || count == 2) << count;
        counts.insert(count);
        ASSERT_TRUE(FramesUntil(driver, [m] {
            m->UpdatePinataHits();
            return m->GetHitRecord(0).done;
        }));
        ASSERT_EQ(m->GetLandingWilds().size(), static_cast<size_t>(count));
        std::set<int> cells;
        for (const auto& w : m->GetLandingWilds()) {
            EXPECT_GE(w.row, 1);
            EXPECT_LE(w.row, 3);
            cells.insert(w.reel * 6 + w.row);
        }
        EXPECT_EQ(cells.size(), static_cast<size_t>(count));
        ASSERT_TRUE(FramesUntil(driver, [m] { return m->UpdatePinatas() == 0; }));
        EXPECT_EQ(m->GetPinata(0).candies, 2 - count);
    }
    EXPECT_EQ(counts, (std::set<int>{1, 2}));
}

TEST(VideoSlotDidivizadevFeatureTest, AWildOnAScatterKeepsTheScatterAndAFadingWildNoLongerCounts) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<DidivizadevProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetInFreeSpins(true, 3);
    m->SetBetAndLines(1, 25);
    const auto& line1 = m->GetPaylines()[0].rows;
    DidivizadevProbe::Window window = {{{Sc, Kz, Sc, Ca, Sc}, {Ca, Sh, Kz, Sh, Kz}, {Sh, Ca, Ca, Kz, Ca}}};
    // Line 1 shows Firecracker on reels 2 to 5 and a Scatter-free first cell for the wild.
    for (int r = 0; r < 5; ++r)
        window[static_cast<size_t>(line1[r] - 1)][static_cast<size_t>(r)] = r == 0 ? Sh : Fc;
    m->SetWindow(window);
    int scatterRow = -1;
    for (int row = 1; row <= 3; ++row)
        if (m->Cell(2, row) == Sc) scatterRow = row;
    ASSERT_GE(scatterRow, 1);
    m->PutWild(2, scatterRow, D::WildLanded);
    m->PutWild(0, line1[0], D::WildLanded);
    EXPECT_TRUE(m->IsWildCell(0, line1[0]));
    m->RunEvaluation();
    int64_t lineOne = 0;
    int scatterCount = 0;
    for (const WinRecord& w : m->GetWins()) {
        if (w.kind == WinKindPayline && w.line == 0) lineOne = w.amount;
        if (w.kind == WinKindScatterAnywhere) scatterCount = w.count;
    }
    EXPECT_EQ(lineOne, 200); // W Fc Fc Fc Fc
    int shownScatters = 0;
    for (int r = 0; r < 5; ++r)
        for (int row = 1; row <= 3; ++row)
            shownScatters += m->Cell(r, row) == Sc;
    EXPECT_GE(shownScatters, 3);
    EXPECT_EQ(scatterCount, shownScatters);
    // The next spin starts: the wilds fade out and count no more, even in the same frame.
    m->OnSpinStarted();
    EXPECT_FALSE(m->IsWildCell(0, line1[0]));
    m->RunEvaluation();
    for (const WinRecord& w : m->GetWins()) {
        if (w.kind == WinKindPayline) {
            EXPECT_NE(w.line, 0);
        }
    }
}

TEST(VideoSlotDidivizadevFeatureTest, AMissingParticleTemplateIsLoggedOnceAndTheWhackGoesOn) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<DidivizadevProbe>();
    ASSERT_TRUE(driver.Load());
    auto particles = std::make_unique<FakeCandyParticles>(std::vector<std::string>{"PinataCandyB"}, 0.5f);
    FakeCandyParticles* fake = particles.get();
    m->SetParticles(std::move(particles));
    for (int round = 0; round < 2; ++round) {
        m->ResetPinatas();
        m->SetPinataCandies(0, 6);
        m->SetChosenPinata(0);
        m->PrepareWhackMovies();
        m->WhackPinata(0);
        ASSERT_TRUE(FramesUntil(driver, [m] {
            m->UpdatePinataHits();
            return m->GetHitRecord(0).done;
        }));
        EXPECT_FALSE(m->GetLandingWilds().empty()); // the wilds still land
        m->ClearWilds();
    }
    size_t logged = 0;
    for (const std::string& line : driver.LogLines())
        logged += line.find("PinataCandyA") != std::string::npos;
    EXPECT_EQ(logged, 1u);
    EXPECT_EQ(m->GetMissingParticleTemplates(), (std::set<std::string>{"PinataCandyA"}));
    // A known template makes its system, which is destroyed once its lifetime has passed.
    m->StartCandyParticles(1);
    EXPECT_EQ(fake->made, 1);
    ASSERT_EQ(m->GetHitRecord(1).particles.size(), 1u);
    EXPECT_FLOAT_EQ(m->GetHitRecord(1).particles[0].lifetimeSeconds, 0.5f);
    EXPECT_GT(m->UpdatePinataHits(), 0);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->UpdatePinataHits() == 0; }));
    EXPECT_EQ(fake->destroyed, 1);
    EXPECT_TRUE(fake->live.empty());
}

// The game's millisecond clock wraps after about 49.7 days; a candy particle system made just
// before the wrap still ends once its lifetime has passed, and the whack with it.
TEST(VideoSlotDidivizadevFeatureTest, ACandyParticleSystemMadeJustBeforeTheClockWrapsStillEnds) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<DidivizadevProbe>();
    ASSERT_TRUE(driver.Load());
    Platform::SetTestClock(0xFFFFFF00u); // 256 ms before the wrap
    auto particles = std::make_unique<FakeCandyParticles>(std::vector<std::string>{"PinataCandyA"}, 1.5f);
    FakeCandyParticles* fake = particles.get();
    m->SetParticles(std::move(particles));
    m->StartCandyParticles(0);
    ASSERT_EQ(fake->made, 1);
    // 1.5 s at 16 ms a frame is 94 frames; 400 frames is more than enough.
    ASSERT_TRUE(FramesUntil(
        driver, [m] { return m->UpdatePinataHits() == 0; }, 400));
    EXPECT_EQ(fake->destroyed, 1);
    EXPECT_TRUE(fake->live.empty());
}

TEST(VideoSlotDidivizadevFeatureTest, AParticleSystemLivesForItsEmittersTimesAndAnEndlessEmitterCountsFive) {
    using P = DidivizadevCandyParticles;
    EXPECT_FLOAT_EQ(P::LifetimeOf({}), 0.0f);
    EXPECT_FLOAT_EQ(P::LifetimeOf({{0.25f, 3.0f}}), 3.25f);
    EXPECT_FLOAT_EQ(P::LifetimeOf({{0.5f, 1.0f}, {1.0f, 2.0f}}), 4.5f);
    EXPECT_FLOAT_EQ(P::LifetimeOf({{0.0f, 2.0f}, {0.5f, 1.0f}}), 6.5f);
}

TEST(VideoSlotDidivizadevFeatureTest, AFreeSpinRoundOf5000CreditsEarnsAchievement24) {
    for (int64_t total : {4999, 5000}) {
        AchievementStore achievements;
        achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
        HeadlessMachineDriver driver;
        auto* m = driver.Start<DidivizadevProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("5"));
        m->SetFreeSpinTotal(total);
        m->OnFreeSpinsEnded();
        EXPECT_EQ(achievements.IsEarned(driver.PlayerId(), VideoSlotDidivizadev::GameId, 24), total >= 5000) << total;
        EXPECT_EQ(m->BonusRounds(), 1);
    }
}

// A whole round through the shown path: developer outcome 2, the instructions, the pick of a Bonus
// symbol, ten free spins with a whack after every spin in which the pinata holds candy, the total
// panel. The credits grow by exactly what the evaluated windows pay by hand.
TEST(VideoSlotDidivizadevFeatureTest, AShownFreeSpinRoundPaysEveryWinOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<DidivizadevProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    for (int k = 0; k < 3; ++k)
        m->SetPinataCandies(k, 9);
    std::vector<DidivizadevProbe::Evaluated> seen;
    m->evaluated = &seen;
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() == PhaseFreeSpinsTriggered; }));
    // The credits once the bet is taken (nothing is paid before the free spins end).
    const int64_t credits = m->GetCredits();
    const int64_t bet = static_cast<int64_t>(m->GetBetPerLine()) * m->GetLinesPlayed();
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetFeatureStep() == D::StepInstructions; }));
    m->OnFreeSpinInput(Released());
    ASSERT_EQ(m->GetFeatureStep(), D::StepSelectBonusSymbol);
    driver.Frame();
    m->DrawStatusTexts();
    EXPECT_EQ(m->GetStatusTextShown(), "Select A Bonus Symbol");
    EXPECT_FALSE(m->ClickBonusSymbol(CellCentre(*m, 1, 1).x, CellCentre(*m, 1, 1).y));
    ASSERT_TRUE(m->ClickBonusSymbol(CellCentre(*m, 0, 1).x, CellCentre(*m, 0, 1).y));
    const int chosen = m->GetChosenPinata();
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->IsInFreeSpins(); }));
    EXPECT_EQ(m->GetSavedReel(0).cells[1].symbol, Bo);
    int whacks = 0;
    bool total = false;
    bool done = FramesUntil(
        driver,
        [&] {
            if (m->GetPhase() == PhaseInGameBonus && m->GetFeatureStep() == D::StepWackOrPass) {
                ++whacks;
                EXPECT_TRUE(m->ClickWhackButtons((351.0f + 64.0f) / 1024.0f, (496.0f + 32.0f) / 768.0f));
            }
            if (m->GetFeatureStep() == D::StepFreeSpinTotal && !m->GetOverlay().IsAnimating()) {
                total = true;
                EXPECT_EQ(m->GetFreeSpinTotalText(), std::to_string(m->GetFreeSpinTotal()));
                m->OnFreeSpinInput(Released());
            }
            return !m->IsInFreeSpins() && m->GetPhase() != PhaseFreeSpinsEnded && driver.IsIdle();
        },
        200000);
    ASSERT_TRUE(done);
    EXPECT_TRUE(total);
    EXPECT_GT(whacks, 0);
    EXPECT_EQ(chosen >= 0, true);
    bool anyWild = false;
    for (const auto& e : seen)
        for (const auto& row : e.wild)
            for (bool w : row)
                anyWild = anyWild || w;
    EXPECT_TRUE(anyWild);
    if (m->GetPendingWin() > 0) m->DoCommand(CommandCollect);
    // Each free spin and the spin that started them evaluated (and so paid) once.
    size_t freeSpins = 0;
    for (const auto& e : seen)
        freeSpins += e.freeSpin;
    EXPECT_EQ(freeSpins, 10u);
    EXPECT_EQ(seen.size(), 11u);
    EXPECT_EQ(m->GetCredits(), credits + HandTotal(seen, m->GetPaylines()));
    EXPECT_EQ(seen.front().betPerLine * seen.front().lines, bet);
    const int64_t freeSpinPays = HandTotal(seen, m->GetPaylines(), true);
    driver.Leave();
    std::vector<uint8_t> record(112, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotDidivizadev::GameId, driver.PlayerId(), record.data(), 112, false),
              112);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), freeSpinPays);
}

// The insta-spin's shortcut at the trigger saves the reels and swaps in the free-spin strips as the
// shown path does; the round then plays itself to the end (even with the insta-spin switched off)
// and pays what the windows pay by hand.
TEST(VideoSlotDidivizadevFeatureTest, TheInstaSpinShortcutSavesTheReelsAndPaysTheSame) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<DidivizadevProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    for (int k = 0; k < 3; ++k)
        m->SetPinataCandies(k, 9);
    std::vector<DidivizadevProbe::Evaluated> seen;
    m->evaluated = &seen;
    const int64_t credits = m->GetCredits();
    m->SetInstant(true);
    m->SetWindow({{{Bo, Ca, Bo, Kz, Bo}, {Sh, Kz, Ca, Sh, Ca}, {Kz, Sh, Sh, Ca, Kz}}});
    m->ReelsStoppedOnWindow();
    m->SetInstant(false);
    EXPECT_TRUE(m->IsInFreeSpins());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
    EXPECT_EQ(m->GetSavedReel(0).cells[1].symbol, Bo);
    EXPECT_EQ(m->GetSavedReel(4).cells[1].symbol, Bo);
    EXPECT_EQ(m->GetReelStrip(1, 11), Kz); // the free-spin strip (the Real World reel 2 holds a Wild there)
    EXPECT_GE(m->GetChosenPinata(), 0);
    ASSERT_TRUE(FramesUntil(
        driver, [&] { return !m->IsInFreeSpins() && m->GetPhase() != PhaseFreeSpinsEnded && driver.IsIdle(); },
        200000));
    if (m->GetPendingWin() > 0) m->DoCommand(CommandCollect);
    size_t freeSpins = 0;
    for (const auto& e : seen)
        freeSpins += e.freeSpin;
    EXPECT_EQ(freeSpins, 10u);
    EXPECT_EQ(seen.size(), 11u);
    EXPECT_EQ(m->GetCredits(), credits + HandTotal(seen, m->GetPaylines()));
}

// Leaving while the whack's wilds are on their way pays the free spin with them, the free spins
// so far, the free spins left (played at once) and the spin that started them, once.
TEST(VideoSlotDidivizadevFeatureTest, LeavingInTheMiddleOfAWhackPaysWhatIsOwedOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<DidivizadevProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    const int64_t inserted = m->GetCredits();
    m->SetBetAndLines(1, 25);
    for (int k = 0; k < 3; ++k)
        m->SetPinataCandies(k, 9);
    std::vector<DidivizadevProbe::Evaluated> seen;
    m->evaluated = &seen;
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetFeatureStep() == D::StepInstructions; }));
    const int64_t bet = inserted - m->GetCredits();
    m->OnFreeSpinInput(Released());
    ASSERT_TRUE(m->ClickBonusSymbol(CellCentre(*m, 2, 1).x, CellCentre(*m, 2, 1).y));
    ASSERT_TRUE(FramesUntil(driver, [m] {
        if (m->GetPhase() == PhaseInGameBonus && m->GetFeatureStep() == D::StepWackOrPass)
            m->ClickWhackButtons((351.0f + 64.0f) / 1024.0f, (496.0f + 32.0f) / 768.0f);
        return m->GetPhase() == PhaseInGameBonus && !m->GetLandingWilds().empty();
    }));
    ASSERT_EQ(m->GetPhase(), PhaseInGameBonus);
    const std::vector<Payline> paylines = m->GetPaylines();
    const size_t freeSpinsStarted = static_cast<size_t>(10 - m->GetFreeSpinsLeft());
    ASSERT_GE(freeSpinsStarted, 1u);
    driver.Leave();
    // Every free spin of the round (the one on the reels with its wilds, then the spins left played
    // at once) and the spin that started them, each evaluated once.
    size_t freeSpins = 0;
    for (const auto& e : seen)
        freeSpins += e.freeSpin;
    EXPECT_EQ(freeSpins, 10u);
    EXPECT_EQ(seen.size(), 10u + 1);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance - bet * cents + HandTotal(seen, paylines) * cents);
}

// A spin with three Bonus symbols and three Scatters: the free spins first, then the candy pick'em
// on the spin that started them, which is paid once with the free-spin total after the pick'em.
TEST(VideoSlotDidivizadevFeatureTest, ASpinThatStartsBothFeaturesPaysItsScattersAndTheFreeSpinsOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<DidivizadevProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    for (int k = 0; k < 3; ++k)
        m->SetPinataCandies(k, 9);
    std::vector<DidivizadevProbe::Evaluated> seen;
    m->evaluated = &seen;
    const int64_t credits = m->GetCredits();
    m->SetWindow({{{Bo, Sc, Bo, Kz, Bo}, {Sh, Kz, Sc, Sh, Ca}, {Kz, Sh, Sh, Sc, Kz}}});
    m->ReelsStoppedOnWindow();
    ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetFeatureStep() == D::StepInstructions; }));
    m->OnFreeSpinInput(Released());
    ASSERT_TRUE(m->ClickBonusSymbol(CellCentre(*m, 0, 1).x, CellCentre(*m, 0, 1).y));
    int picks = 0;
    ASSERT_TRUE(FramesUntil(
        driver,
        [&] {
            if (m->GetPhase() == PhaseInGameBonus && m->GetFeatureStep() == D::StepWackOrPass)
                m->ClickWhackButtons((351.0f + 64.0f) / 1024.0f, (496.0f + 32.0f) / 768.0f);
            if (m->GetFeatureStep() == D::StepFreeSpinTotal && !m->GetOverlay().IsAnimating())
                m->OnFreeSpinInput(Released());
            if (m->GetPhase() == PhaseInGameBonus && m->GetFeatureStep() == D::StepCandyPick) {
                for (const auto& cell : std::vector<std::array<int, 2>>{{1, 1}, {2, 2}, {3, 3}}) {
                    if (m->GetCandyCell(cell[0], cell[1]).state == D::CandyCellPicked) continue;
                    SetMousePosition(CellCentre(*m, cell[0], cell[1]).x, CellCentre(*m, cell[0], cell[1]).y);
                    driver.Frame();
                    if (m->GetPicksRemaining() > 0) {
                        m->OnBonusInput(Released());
                        ++picks;
                    }
                    break;
                }
            }
            return !m->IsInFreeSpins() && m->GetPhase() != PhaseFreeSpinsEnded && m->GetScreen() == ScreenReels &&
                   m->GetFeatureStep() == D::StepIdle && driver.IsIdle();
        },
        200000));
    EXPECT_EQ(picks, 1);
    if (m->GetPendingWin() > 0) m->DoCommand(CommandCollect);
    size_t freeSpins = 0;
    for (const auto& e : seen)
        freeSpins += e.freeSpin;
    EXPECT_EQ(freeSpins, 10u);
    EXPECT_EQ(seen.size(), 11u);
    EXPECT_EQ(m->GetCredits(), credits + HandTotal(seen, m->GetPaylines()));
}

// Leaving while the free-spin total waits for the player pays the free spins and the spin that
// started them once; leaving during the Bonus-symbol pick plays the ten free spins at once and pays
// them with the spin that started them.
TEST(VideoSlotDidivizadevFeatureTest, LeavingAtTheTotalPanelOrDuringThePickPaysWhatIsOwedOnce) {
    for (bool atTotal : {true, false}) {
        SCOPED_TRACE(atTotal ? "at the total panel" : "during the pick");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<DidivizadevProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        const int64_t inserted = m->GetCredits();
        m->SetBetAndLines(1, 25);
        for (int k = 0; k < 3; ++k)
            m->SetPinataCandies(k, 9);
        std::vector<DidivizadevProbe::Evaluated> seen;
        m->evaluated = &seen;
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
        ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetFeatureStep() == D::StepInstructions; }));
        const int64_t bet = inserted - m->GetCredits();
        m->OnFreeSpinInput(Released());
        ASSERT_EQ(m->GetFeatureStep(), D::StepSelectBonusSymbol);
        if (atTotal) {
            ASSERT_TRUE(m->ClickBonusSymbol(CellCentre(*m, 4, 1).x, CellCentre(*m, 4, 1).y));
            ASSERT_TRUE(FramesUntil(
                driver,
                [&] {
                    if (m->GetPhase() == PhaseInGameBonus && m->GetFeatureStep() == D::StepWackOrPass)
                        m->ClickWhackButtons((351.0f + 64.0f) / 1024.0f, (496.0f + 32.0f) / 768.0f);
                    return m->GetFeatureStep() == D::StepFreeSpinTotal && !m->GetOverlay().IsAnimating();
                },
                200000));
        }
        const std::vector<Payline> paylines = m->GetPaylines();
        driver.Leave();
        size_t freeSpins = 0;
        for (const auto& e : seen)
            freeSpins += e.freeSpin;
        EXPECT_EQ(freeSpins, 10u);
        EXPECT_EQ(seen.size(), freeSpins + 1);
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance - bet * cents + HandTotal(seen, paylines) * cents);
    }
}

// The developer's insta-spin switched on while a feature waits for the player plays the rest of it
// with no click: the free-spin instructions, the Bonus-symbol pick and Wack or Pass of a round
// opened by hand, each paid as the windows pay by hand.
TEST(VideoSlotDidivizadevFeatureTest, TheInstaSpinSwitchedOnWhileTheRoundWaitsPlaysItOut) {
    for (const int step : {D::StepInstructions, D::StepSelectBonusSymbol, D::StepWackOrPass}) {
        SCOPED_TRACE(step);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<DidivizadevProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        m->SetBetAndLines(1, 25);
        for (int k = 0; k < 3; ++k)
            m->SetPinataCandies(k, 9);
        std::vector<DidivizadevProbe::Evaluated> seen;
        m->evaluated = &seen;
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
        ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() == PhaseFreeSpinsTriggered; }));
        const int64_t credits = m->GetCredits();
        ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetFeatureStep() == D::StepInstructions; }));
        if (step != D::StepInstructions) {
            m->OnFreeSpinInput(Released());
            ASSERT_EQ(m->GetFeatureStep(), D::StepSelectBonusSymbol);
        }
        if (step == D::StepWackOrPass) {
            ASSERT_TRUE(m->ClickBonusSymbol(CellCentre(*m, 0, 1).x, CellCentre(*m, 0, 1).y));
            ASSERT_TRUE(FramesUntil(
                driver, [m] { return m->GetPhase() == PhaseInGameBonus && m->GetFeatureStep() == D::StepWackOrPass; },
                200000));
        }
        m->SetInstant(true);
        // Off again once the free-spin total has closed by itself, or it would go on spinning.
        ASSERT_TRUE(FramesUntil(
            driver,
            [&] {
                if (m->GetPhase() == PhaseFreeSpinsEnded && m->GetFeatureStep() != D::StepFreeSpinTotal)
                    m->SetInstant(false);
                return !m->IsInFreeSpins() && m->GetPhase() != PhaseFreeSpinsEnded && driver.IsIdle();
            },
            200000));
        EXPECT_FALSE(m->IsInstaSpin());
        if (m->GetPendingWin() > 0) m->DoCommand(CommandCollect);
        size_t freeSpins = 0;
        for (const auto& e : seen)
            freeSpins += e.freeSpin;
        EXPECT_EQ(freeSpins, 10u);
        EXPECT_EQ(seen.size(), 11u);
        EXPECT_EQ(m->GetCredits(), credits + HandTotal(seen, m->GetPaylines()));
    }
}

// The insta-spin switched on while the candy pick'em waits spends the picks left on the first
// Scatter cells, and their candy fills the pinatas.
TEST(VideoSlotDidivizadevFeatureTest, TheInstaSpinSwitchedOnWhileThePickemWaitsSpendsThePicksLeft) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<DidivizadevProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    m->SetWindow(FiveScatters);
    m->ReelsStoppedOnWindow();
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() == PhaseInGameBonus; }));
    // One pick by hand (reel 2's Scatter), then the insta-spin: reels 1 and 3 are the first left.
    SetMousePosition(CellCentre(*m, 1, 2).x, CellCentre(*m, 1, 2).y);
    driver.Frame();
    int expected = m->GetCandyCell(1, 2).value;
    m->OnBonusInput(Released());
    ASSERT_EQ(m->GetPicksRemaining(), 2);
    expected += m->GetCandyCell(0, 1).value + m->GetCandyCell(2, 1).value;
    m->SetInstant(true);
    const int64_t credits = m->GetCredits();
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetScreen() == ScreenReels; }));
    EXPECT_EQ(m->GetPicksRemaining(), 0);
    EXPECT_EQ(m->GetCandyCell(0, 1).state, D::CandyCellPicked);
    EXPECT_EQ(m->GetCandyCell(2, 1).state, D::CandyCellPicked);
    EXPECT_NE(m->GetCandyCell(4, 1).state, D::CandyCellPicked);
    EXPECT_EQ(CandiesInPinatas(*m), expected);
    EXPECT_EQ(m->GetPendingWin() + m->GetCredits() - credits, 75 * 25);
}
