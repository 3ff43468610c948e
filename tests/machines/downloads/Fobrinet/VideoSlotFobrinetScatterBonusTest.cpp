// The Fobrinet scatter bonus through the engine: the reveal order (reel by reel, top to bottom), the
// multiplier ranges and their totals for three and five scatters over several seeds, the texts and
// sounds of the reveals, the total rising only once a reveal has settled, the bonus paid with the
// spin's lines, and leaving at each step of it (or with the reels still turning, or with a free spin
// left to play that shows three scatters) paying what it holds once, against a ledger worked by hand.
#include "machines/downloads/Fobrinet/VideoSlotFobrinet.h"

#include "FobrinetProbe.h"
#include "engine/VarnixTextArea.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <vector>

namespace {

// Main strips (Real World), stops 31, 31, 31, 0, 4:
//   row 1: Scatter Scatter Scatter Bonus Robodog
//   row 2: Robodog x 3, Fobrinet, CatSignal   -> line 1: three robodogs, 10
//   row 3: Reer x 3, CatSignal, Barrel        -> line 3: three reers, 5
// Three scatters, and 15 a credit on the lines.
const FobrinetProbe::Stops ThreeInRowOne = {31, 31, 31, 0, 4};
constexpr int64_t ThreeInRowOneLinePays = 15;
// Stops 30, 29, 0, 26, 0: scatters on reel 1 row 2, reel 2 row 3 and reel 4 row 1; no line pays.
const FobrinetProbe::Stops Scattered = {30, 29, 0, 26, 0};
// Stops 31 on every reel: five scatters in row 1; five robodogs on line 1 (250) and five reers on
// line 3 (100): 350 a credit.
const FobrinetProbe::Stops FiveScatters = {31, 31, 31, 31, 31};
constexpr int64_t FiveScattersLinePays = 350;
// Free-spin strips (Real World), stops 4, 61, 31, 51, 53: scatters on reel 3 row 1, reel 5 row 1
// and reel 4 row 3; no bonus symbol, no wild, no line pays.
const FobrinetProbe::Stops FreeSpinThreeScatters = {4, 61, 31, 51, 53};

// Max bet (5 a line on 20 lines) on the stops, then frames until the scatter bonus runs.
bool StartBonus(HeadlessMachineDriver& driver, FobrinetProbe& m, const FobrinetProbe::Stops& stops) {
    m.script = {stops};
    if (!driver.MaxBet()) return false;
    for (int i = 0; i < 20000 && !m.IsScatterBonusActive(); ++i)
        driver.Frame();
    return m.IsScatterBonusActive() && m.GetPhase() == PhaseInGameBonus && m.Screen() == ScreenInGameBonus;
}

int64_t MultiplierSum(const FobrinetProbe::BonusStart& start) {
    int64_t sum = 0;
    for (const auto& s : start.scatters)
        sum += s[2];
    return sum;
}

// The multiplier sound by hand: 3 scatters: Mult1..3 for 1..3; 4: 2-3, 4-5, 6-7, 8-9, 10; 5: 10-16,
// 17-23, 24-30, 31-34, 35-40.
int HandMultiplierSound(int scatters, int v) {
    if (scatters == 3) return v;
    if (scatters == 4) return v >= 10 ? 5 : v / 2;
    if (v >= 35) return 5;
    if (v >= 31) return 4;
    if (v >= 24) return 3;
    if (v >= 17) return 2;
    return 1;
}

} // namespace

// Scatters on reel 1 row 2, reel 2 row 3 and reel 4 row 1 are revealed in that order; each reveal
// sounds its multiplier and shows it as its number and the multiplier sign.
TEST(VideoSlotFobrinetScatterBonusTest, ScattersAreRevealedReelByReelTopToBottom) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FobrinetProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    ASSERT_TRUE(StartBonus(driver, *m, Scattered));
    ASSERT_EQ(m->bonuses.size(), 1u);
    const std::vector<std::array<int, 3>> order = {{0, 2, 0}, {1, 3, 0}, {3, 1, 0}};
    std::vector<std::array<int, 2>> revealed;
    for (int i = 0; i < 20000 && m->IsScatterBonusActive(); ++i) {
        for (int r = 0; r < 5; ++r)
            for (int row = 1; row <= 3; ++row)
                if (m->IsRevealedCell(r, row) &&
                    std::find(revealed.begin(), revealed.end(), std::array<int, 2>{r, row}) == revealed.end())
                    revealed.push_back({r, row});
        driver.Frame();
    }
    ASSERT_EQ(revealed.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(revealed[k][0], order[k][0]) << k;
        EXPECT_EQ(revealed[k][1], order[k][1]) << k;
    }
    // Every visible cell drew a multiplier of 1..3; the texts read "<n>:".
    for (int r = 0; r < 5; ++r) {
        for (int row = 1; row <= 3; ++row) {
            const int v = m->GetCellMultiplier(r, row);
            EXPECT_TRUE(v >= 1 && v <= 3) << r << " " << row;
            ASSERT_NE(m->GetMultiplierText(r, row), nullptr);
            EXPECT_EQ(m->GetMultiplierText(r, row)->GetText(), std::to_string(v) + ":");
        }
    }
    std::vector<std::string> multSounds;
    for (const std::string& s : m->GetOwnSoundsPlayed())
        if (s.rfind("FobrinetMult", 0) == 0) multSounds.push_back(s);
    ASSERT_EQ(multSounds.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        const int v = m->GetCellMultiplier(order[k][0], order[k][1]);
        EXPECT_EQ(multSounds[k], "FobrinetMult" + std::to_string(HandMultiplierSound(3, v)) + ".ogg");
    }
    ASSERT_TRUE(driver.WaitForIdle());
}

// Over ten seeds: three scatters pay 3..9 total bets in all, five pay 50..200; each pays the
// multipliers the bonus drew, with the spin's own lines, once.
TEST(VideoSlotFobrinetScatterBonusTest, TotalsStayInTheirRangesAndArePaidWithTheLines) {
    struct Case {
        const char* name;
        FobrinetProbe::Stops stops;
        int scatters;
        int64_t linePays;
        int lowest, highest; // a cell's multiplier
    };
    const Case cases[] = {{"three", ThreeInRowOne, 3, ThreeInRowOneLinePays, 1, 3},
                          {"five", FiveScatters, 5, FiveScattersLinePays, 10, 40}};
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
            HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
            options.seed = seed;
            HeadlessMachineDriver driver(options);
            auto* m = driver.Start<FobrinetProbe>();
            ASSERT_TRUE(driver.Load());
            ASSERT_TRUE(driver.Insert("500"));
            const int64_t credits = m->GetCredits();
            ASSERT_TRUE(StartBonus(driver, *m, c.stops));
            ASSERT_EQ(m->bonuses.size(), 1u);
            const FobrinetProbe::BonusStart& start = m->bonuses[0];
            ASSERT_EQ(start.totalBet, 100);
            ASSERT_EQ(start.scatters.size(), static_cast<size_t>(c.scatters));
            for (const auto& s : start.scatters) {
                EXPECT_GE(s[2], c.lowest);
                EXPECT_LE(s[2], c.highest);
            }
            const int64_t sum = MultiplierSum(start);
            if (c.scatters == 3) {
                EXPECT_GE(sum, 3);
                EXPECT_LE(sum, 9);
            } else {
                EXPECT_GE(sum, 50);
                EXPECT_LE(sum, 200);
            }
            ASSERT_TRUE(driver.WaitForIdle());
            EXPECT_EQ(m->GetCredits(), credits - 100 + c.linePays * 5 + sum * 100);
            const std::vector<WinRecord>& wins = m->GetWins();
            const auto bonus = std::find_if(wins.begin(), wins.end(),
                                            [](const WinRecord& w) { return w.kind == WinKindScatterAnywhere; });
            ASSERT_NE(bonus, wins.end());
            EXPECT_EQ(bonus->amount, sum * 100);
            EXPECT_EQ(bonus->text,
                      "In Game Bonus Paid:" + FormatMoney(static_cast<int>(sum * 100), MoneyFormatUnitsNoSymbol));
            EXPECT_EQ(bonus->symbols, std::vector<int32_t>{11});
        }
    }
}

// The total rises once a reveal has settled (its multiplier grown), not as the multiplier shows.
TEST(VideoSlotFobrinetScatterBonusTest, TheTotalRisesAfterEachRevealHasSettled) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FobrinetProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    ASSERT_TRUE(StartBonus(driver, *m, ThreeInRowOne));
    const FobrinetProbe::BonusStart start = m->bonuses.at(0);
    for (int i = 0; i < 100 && !m->IsRevealedCell(0, 1); ++i)
        driver.Frame();
    ASSERT_TRUE(m->IsRevealedCell(0, 1));
    EXPECT_EQ(m->GetInGameBonusTotal(), 0) << "shown, not yet settled";
    EXPECT_EQ(m->GetMultiplierImage(0, 1).GetAlpha(), 1.0f);
    for (int i = 0; i < 200 && m->GetCurrentReel() == 0; ++i)
        driver.Frame();
    EXPECT_EQ(m->GetCurrentReel(), 1);
    EXPECT_EQ(m->GetInGameBonusTotal(), start.scatters[0][2] * 100);
    EXPECT_FALSE(m->IsRevealedCell(1, 1)) << "the next reveal has only begun";
    ASSERT_TRUE(driver.WaitForIdle());
    // The revealed multipliers stay on the reels until the next spin starts.
    EXPECT_EQ(m->GetMultiplierImage(2, 1).GetAlpha(), 1.0f);
    EXPECT_EQ(m->GetScatterImage(2, 1).GetAlpha(), 1.0f);
    m->OnSpinStarted();
    EXPECT_EQ(m->GetMultiplierImage(2, 1).GetAlpha(), 0.0f);
    EXPECT_EQ(m->GetCellMultiplier(2, 1), 1);
}

// Leaving as the bonus starts, after one reveal is paid and in the middle of the third: the
// multipliers were drawn as it started, so the rest is revealed at once and the whole bonus is paid
// with the spin's lines, once.
TEST(VideoSlotFobrinetScatterBonusTest, LeavingAtEachStepPaysTheWholeBonusOnce) {
    for (int settled : {0, 1, 2}) {
        SCOPED_TRACE(settled);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<FobrinetProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("50"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        std::vector<FobrinetProbe::BonusStart> bonuses;
        m->keptBonuses = &bonuses;
        ASSERT_TRUE(StartBonus(driver, *m, ThreeInRowOne));
        for (int i = 0; i < 2000 && m->GetCurrentReel() < settled; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetCurrentReel(), settled);
        ASSERT_TRUE(m->IsScatterBonusActive());
        driver.Leave();
        ASSERT_EQ(bonuses.size(), 1u);
        const int64_t sum = MultiplierSum(bonuses[0]);
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (-100 + ThreeInRowOneLinePays * 5 + sum * 100) * cents);
    }
}

// Leaving with the reels still turning on three scatters: the spin lands, its bonus is played at once
// and paid with its lines.
TEST(VideoSlotFobrinetScatterBonusTest, LeavingWhileTheReelsTurnPlaysTheBonusAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<FobrinetProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    std::vector<FobrinetProbe::BonusStart> bonuses;
    m->keptBonuses = &bonuses;
    m->LandNextSpinsOn(ThreeInRowOne);
    ASSERT_TRUE(driver.MaxBet());
    driver.Frame(3);
    ASSERT_EQ(m->GetPhase(), PhaseSpinning);
    driver.Leave();
    ASSERT_EQ(bonuses.size(), 1u);
    const int64_t sum = MultiplierSum(bonuses[0]);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (-100 + ThreeInRowOneLinePays * 5 + sum * 100) * cents);
}

// Leaving while the free spins' trigger shows: the round is played at once, and its first free spin
// shows three scatters and no line win; that spin's bonus is played at once too: the balance gains
// the starting spin's 25 a credit and 3..9 total bets.
TEST(VideoSlotFobrinetScatterBonusTest, AFreeSpinPlayedAtOnceAsThePlayerLeavesPaysItsBonus) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FobrinetProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->script = {Trigger, FreeSpinThreeScatters};
    for (int i = 0; i < 8; ++i)
        m->script.push_back(NoWin);
    ASSERT_TRUE(driver.MaxBet());
    for (int i = 0; i < 20000 && m->GetPhase() != PhaseFreeSpinsTriggered; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
    driver.Leave();
    const int64_t won = (driver.RealBalanceOnDisk() - balance) / cents + 100 - 25 * 5;
    EXPECT_GE(won, 3 * 100);
    EXPECT_LE(won, 9 * 100);
}

// A scatter bonus in a free spin, left in the middle: the bonus is finished at once into the round's
// total, the spins left are played at once (they pay nothing), and the round and its starting spin
// are paid once.
TEST(VideoSlotFobrinetScatterBonusTest, LeavingABonusOfAFreeSpinPaysItWithTheRound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FobrinetProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    std::vector<FobrinetProbe::BonusStart> bonuses;
    m->keptBonuses = &bonuses;
    m->script = {Trigger, FreeSpinThreeScatters};
    for (int i = 0; i < 8; ++i)
        m->script.push_back(NoWin);
    ASSERT_TRUE(driver.MaxBet());
    for (int i = 0; i < 20000 && !m->IsScatterBonusActive(); ++i)
        driver.Frame();
    ASSERT_TRUE(m->IsScatterBonusActive());
    ASSERT_TRUE(m->IsInFreeSpins());
    driver.Frame(3);
    driver.Leave();
    ASSERT_EQ(bonuses.size(), 1u);
    const int64_t sum = MultiplierSum(bonuses[0]);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (-100 + 25 * 5 + sum * 100) * cents);
}
