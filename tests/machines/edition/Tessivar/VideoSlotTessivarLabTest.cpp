// The Tessivar lab: the meter and the multiplier it raises, the splash after a winning spin, the
// free spins it multiplies, the statistics record and the multiplier-reset warning. Money is checked
// against a ledger of the spins' own win records.
#include "machines/edition/Tessivar/VideoSlotTessivar.h"

#include "engine/VarnixUtilities.h"
#include "machines/shared/WinThresholdAlert.h"
#include "progress/AchievementStore.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "machines/edition/Tessivar/TessivarProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotTessivarTables;
using namespace LittleEndian;

using namespace TessivarTesting;

namespace {

// Credits per credit of line bet, as the pay sheet gives them (Scatter: times the total bet).
constexpr int64_t Pays[11][5] = {{0, 0, 50, 80, 250},  {0, 0, 0, 0, 0},     {0, 0, 50, 75, 200},   {0, 0, 10, 40, 100},
                                 {0, 5, 50, 100, 250}, {0, 0, 25, 60, 200}, {0, 0, 10, 50, 100},   {0, 0, 25, 70, 200},
                                 {0, 0, 2, 10, 50},    {0, 5, 10, 30, 100}, {0, 10, 70, 250, 1000}};

// Bonus symbols in view (rows 1..3) on one reel resting on row-1 stop `stop`.
int BonusInViewOnReel(const int32_t (&strips)[T::ReelCount][T::StripLength], int reel, int stop) {
    int n = 0;
    for (int row = 0; row < 3; ++row)
        n += strips[reel][(stop + row) % 64] == Bonus ? 1 : 0;
    return n;
}

// The first row-1 stops of the Real World strips (in a fixed walk) with `bonus` Bonus symbols in
// view whose base-game win at 1 credit on 20 lines passes `accept`. Each reel's count is worked out
// once per stop, and the walk goes no deeper where the reels so far already show more Bonus
// symbols than wanted (the later reels can only add to them): the stops found are the same.
std::array<int, 5> FindStops(TessivarProbe* m, int bonus, const std::function<bool(int64_t)>& accept) {
    int inView[5][64];
    for (int r = 0; r < 5; ++r)
        for (int s = 0; s < 64; ++s)
            inView[r][s] = BonusInViewOnReel(T::MainStrips[0], r, s);
    for (int a = 0; a < 64; ++a) {
        const int na = inView[0][a];
        if (na > bonus) continue;
        for (int b = 0; b < 64; b += 3) {
            const int nb = na + inView[1][b];
            if (nb > bonus) continue;
            for (int c = 0; c < 64; ++c) {
                const int nc = nb + inView[2][c];
                if (nc > bonus) continue;
                for (int d = 0; d < 64; d += 5) {
                    const int nd = nc + inView[3][d];
                    if (nd > bonus) continue;
                    for (int e = 0; e < 64; ++e) {
                        if (nd + inView[4][e] != bonus) continue;
                        const int raw[5] = {a, b, c, d, e};
                        if (accept(m->EvaluateStops(raw, 1, 20))) return {a, b, c, d, e};
                    }
                }
            }
        }
    }
    ADD_FAILURE() << "no stops found";
    return {0, 0, 0, 0, 0};
}

// Frames until the lab meter rests; false when it never does.
bool WaitForMeter(HeadlessMachineDriver& driver, TessivarProbe* m, int maxFrames = 20000) {
    for (int i = 0; i < maxFrames; ++i) {
        driver.Frame();
        if (m->GetLabMeterState() == LabMeterIdle && !m->GetLevelBar().IsMoving() &&
            m->GetRequestedLabLevel() == m->GetLabLevel())
            return true;
    }
    return false;
}

// A spin on forced stops, with the phases it passes through, then on until the machine waits. With
// `drawn` given (for a driver that draws nothing itself), a frame is drawn after its update, as the
// driver would, while drawn() says so.
std::set<int> SpinThrough(HeadlessMachineDriver& driver, TessivarProbe* m, const std::array<int, 5>& stops,
                          const std::function<bool()>& drawn = {}) {
    std::set<int> phases;
    EXPECT_TRUE(m->ForceNextStops(stops));
    EXPECT_TRUE(driver.Spin());
    // Idle for 400 frames (6.4 s) in a row: past the 2 s after the wins that ends the spin.
    int idleFrames = 0;
    for (int i = 0; i < 400000 && idleFrames < 400; ++i) {
        driver.Frame();
        if (drawn && drawn()) m->Draw();
        phases.insert(m->GetPhase());
        idleFrames = driver.IsIdle() && !m->IsInFreeSpins() ? idleFrames + 1 : 0;
    }
    EXPECT_EQ(idleFrames, 400);
    return phases;
}

int64_t SumLogged(const TessivarProbe* m, bool inFreeSpins) {
    int64_t sum = 0;
    for (const auto& l : m->logged)
        if (l.inFreeSpins == inFreeSpins) sum += l.record.amount;
    return sum;
}

} // namespace

// Pouring credits into the meter: every full meter raises the multiplier; the capacity is that of
// the multiplier before it grows (1500, 1500, 2200, 3000 ...), and a pour that exactly fills counts.
TEST(VideoSlotTessivarLabTest, PouringRaisesTheMultiplier) {
    struct Case {
        int32_t credits;
        int32_t multiplier;
        float capacity;
        int32_t fill;
        int32_t level;
    };
    const Case cases[] = {
        {1499, 1, 1500.0f, 1499, 0}, {1500, 2, 1500.0f, 0, 1}, {3000, 3, 2200.0f, 0, 2},
        {5199, 3, 2200.0f, 2199, 2}, {5200, 4, 3000.0f, 0, 3}, {53700, 11, 12000.0f, 0, 9},
        {65700, 12, 12000.0f, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.credits);
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
        auto* m = driver.Start<TessivarProbe>();
        ASSERT_TRUE(driver.Load());
        m->AddToLabMeter(c.credits);
        ASSERT_TRUE(WaitForMeter(driver, m, 200000));
        EXPECT_EQ(m->GetLabMultiplier(), c.multiplier);
        EXPECT_FLOAT_EQ(m->GetLabCapacity(), c.capacity);
        EXPECT_EQ(m->GetLabFill(), c.fill);
        EXPECT_EQ(m->GetLabPending(), 0);
        EXPECT_EQ(m->GetLabLevel(), c.level);
        // The bar rests where the fill puts it.
        EXPECT_NEAR(m->GetLevelBar().x,
                    VideoSlotTessivar::BarEmptyX + c.fill / c.capacity * VideoSlotTessivar::BarTravel, 1e-4);
    }
}

// Two Bonus symbols and a win: the win is counted up, the winning symbols fall, the meter takes the
// win, and no free spins start.
TEST(VideoSlotTessivarLabTest, AWinSplashesIntoTheMeterWithoutFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<TessivarProbe>();
    ASSERT_TRUE(driver.Load());
    const std::array<int, 5> stops = FindStops(m, 2, [](int64_t win) { return win > 0 && win < 1500; });
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.WaitForIdle());
    BetOneOnTwentyLines(m);
    const int64_t before = m->GetCredits();
    const int64_t bet = static_cast<int64_t>(m->GetBetPerLine()) * m->GetLinesPlayed();
    m->logged.clear();
    const std::set<int> phases = SpinThrough(driver, m, stops);
    EXPECT_TRUE(phases.count(PhaseExtraFeature));
    EXPECT_FALSE(phases.count(PhaseFreeSpinsTriggered));
    EXPECT_FALSE(m->IsInFreeSpins());
    const int64_t won = SumLogged(m, false);
    ASSERT_GT(won, 0);
    EXPECT_EQ(m->GetCredits(), before - bet + won);
    ASSERT_TRUE(WaitForMeter(driver, m));
    EXPECT_EQ(m->GetLabFill(), won);
    EXPECT_EQ(m->GetLabMultiplier(), 1);
    EXPECT_TRUE(m->IsSplashDoneThisSpin());
    int empty = 0;
    for (int r = 0; r < 5; ++r)
        for (int row = 1; row <= 3; ++row)
            empty += m->Symbol(r, row) == Empty ? 1 : 0;
    EXPECT_GT(empty, 0);
    // The next spin starts on a clean slate.
    m->logged.clear();
    ASSERT_TRUE(driver.Spin());
    EXPECT_FALSE(m->IsSplashDoneThisSpin());
}

// The spin after a win waits for the splash, whose symbols fell out of their cells: a Bet Max while
// the win is shown (counted up or not) collects it and starts the splash at once, no bet taken; one
// during the splash is refused; the machine then rests with the emptied cells, however long, and
// the next Bet Max spins and fills them.
TEST(VideoSlotTessivarLabTest, ABetMaxWaitsForTheSplashAndTheEmptiedCellsForTheNextSpin) {
    for (const bool countedUp : {false, true}) {
        SCOPED_TRACE(countedUp ? "the win counted up" : "the win counting up");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<TessivarProbe>();
        ASSERT_TRUE(driver.Load());
        const std::array<int, 5> winning = FindStops(m, 2, [](int64_t win) { return win >= 20 && win < 1500; });
        const std::array<int, 5> losing = FindStops(m, 0, [](int64_t win) { return win == 0; });
        ASSERT_TRUE(driver.Insert("20"));
        ASSERT_TRUE(driver.WaitForIdle());
        BetOneOnTwentyLines(m);
        ASSERT_TRUE(m->ForceNextStops(winning));
        ASSERT_TRUE(driver.Spin());
        for (int i = 0; i < 20000 && !(m->GetPhase() == PhaseShowingWin && m->GetPendingWin() > 0); ++i)
            driver.Frame();
        for (int i = 0; i < 20000 && countedUp && m->GetPendingWin() > 0; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetPhase(), PhaseShowingWin);
        const int64_t credits = m->GetCredits() + m->GetPendingWin();
        m->DoCommand(CommandMaxBet);
        EXPECT_EQ(m->GetPhase(), PhaseExtraFeature) << "the splash begins at once";
        EXPECT_EQ(m->GetCredits(), credits) << "the win collected, no bet taken";
        m->DoCommand(CommandMaxBet);
        EXPECT_EQ(m->GetPhase(), PhaseExtraFeature);
        EXPECT_EQ(m->GetCredits(), credits);
        for (int i = 0; i < 20000 && m->GetPhase() == PhaseExtraFeature; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetPhase(), PhaseShowingWin);
        auto emptied = [m] {
            int n = 0;
            for (int r = 0; r < 5; ++r)
                for (int row = 1; row <= 3; ++row)
                    n += m->Symbol(r, row) == Empty ? 1 : 0;
            return n;
        };
        const int empty = emptied();
        EXPECT_GT(empty, 0);
        driver.Frame(2500); // 40 s
        EXPECT_EQ(m->GetPhase(), PhaseShowingWin);
        EXPECT_EQ(emptied(), empty);
        ASSERT_TRUE(m->ForceNextStops(losing));
        m->DoCommand(CommandMaxBet);
        EXPECT_EQ(m->GetPhase(), PhaseSpinning);
        EXPECT_EQ(m->GetCredits(), credits - 100) << "20 lines at 5";
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_EQ(emptied(), 0);
    }
}

// Three Bonus symbols without a win start the free spins at once (no splash). Every free-spin win
// is multiplied by the lab multiplier; the summary pays their sum exactly once; the multiplier is
// 1 again afterwards.
TEST(VideoSlotTessivarLabTest, ThreeBonusWithoutAWinStartMultipliedFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<TessivarProbe>();
    ASSERT_TRUE(driver.Load());
    const std::array<int, 5> stops = FindStops(m, 3, [](int64_t win) { return win == 0; });
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.WaitForIdle());
    BetOneOnTwentyLines(m);
    m->SetLabMultiplier(3);
    const int64_t before = m->GetCredits();
    const int bet = m->GetBetPerLine();
    const int64_t totalBet = static_cast<int64_t>(bet) * m->GetLinesPlayed();
    m->logged.clear();
    const std::set<int> phases = SpinThrough(driver, m, stops);
    EXPECT_FALSE(phases.count(PhaseExtraFeature));
    EXPECT_TRUE(phases.count(PhaseFreeSpinsTriggered));
    EXPECT_FALSE(m->IsInFreeSpins());
    EXPECT_EQ(m->GetLabMultiplier(), 1);
    EXPECT_FLOAT_EQ(m->GetLabCapacity(), 1500.0f);
    int64_t freeSpinWins = 0;
    int records = 0;
    for (const auto& l : m->logged) {
        if (!l.inFreeSpins) continue;
        const WinRecord& w = l.record;
        const int symbol = w.symbols.empty() ? -1 : w.symbols[0];
        if (w.text.rfind("Spins Added:", 0) == 0) {
            EXPECT_EQ(w.amount, 0);
            continue;
        }
        ASSERT_GE(symbol, 0);
        ASSERT_LT(symbol, 11);
        const int count = std::min(w.count, 5);
        const int64_t expected =
            w.kind == WinKindPayline ? Pays[symbol][count - 1] * bet * 3 : Pays[Scatter][count - 1] * totalBet * 3;
        EXPECT_EQ(w.amount, expected) << w.text;
        freeSpinWins += w.amount;
        ++records;
    }
    EXPECT_GT(records, 0);
    // The summary record is the only base-game record, and it carries the free-spin wins.
    int64_t summary = 0;
    for (const auto& l : m->logged)
        if (!l.inFreeSpins) summary += l.record.amount;
    EXPECT_EQ(summary, freeSpinWins);
    EXPECT_EQ(m->GetCredits(), before - totalBet + freeSpinWins);
    // One spin was bet: paying the summary counts no second one.
    ASSERT_NE(m->GetSessionStats(), nullptr);
    const std::vector<uint8_t> session(m->GetSessionStats(), m->GetSessionStats() + Size);
    EXPECT_EQ(Get32(session, 0), 1u);
    EXPECT_EQ(Get32(session, 88), 1u);
}

// Three Bonus symbols and a win: the win is paid and splashes, then the free spins start; when they
// end, the triggering spin is not paid again and its reels come back without Empty cells.
TEST(VideoSlotTessivarLabTest, ThreeBonusWithAWinSplashThenStartFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TessivarProbe>();
    ASSERT_TRUE(driver.Load());
    const std::array<int, 5> stops = FindStops(m, 3, [](int64_t win) { return win > 0; });
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.WaitForIdle());
    BetOneOnTwentyLines(m);
    const int64_t before = m->GetCredits();
    const int64_t totalBet = static_cast<int64_t>(m->GetBetPerLine()) * m->GetLinesPlayed();
    m->logged.clear();
    // Drawn: the spin, its splash, the first free spin and the way back; the free spins after the
    // first show the same screens with other counters.
    const std::set<int> phases =
        SpinThrough(driver, m, stops, [m] { return !m->IsInFreeSpins() || m->GetFreeSpinsPlayed() <= 1; });
    EXPECT_TRUE(phases.count(PhaseExtraFeature));
    EXPECT_TRUE(phases.count(PhaseFreeSpinsTriggered));
    // Before the free spins: the spin's own wins; after them: the summary record alone.
    int64_t baseWins = 0;
    int64_t summary = 0;
    bool freeSpinsSeen = false;
    for (const auto& l : m->logged) {
        if (l.inFreeSpins) {
            freeSpinsSeen = true;
        } else if (!freeSpinsSeen) {
            baseWins += l.record.amount;
        } else {
            EXPECT_EQ(l.record.text.rfind("Free Spins Paid:", 0), 0u) << "paid again: " << l.record.text;
            summary += l.record.amount;
        }
    }
    EXPECT_GT(baseWins, 0);
    int64_t freeSpinWins = SumLogged(m, true);
    EXPECT_EQ(summary, freeSpinWins);
    EXPECT_EQ(m->GetCredits(), before - totalBet + baseWins + freeSpinWins);
    for (int r = 0; r < 5; ++r)
        for (int row = 1; row <= 3; ++row)
            EXPECT_NE(m->Symbol(r, row), Empty) << r << "," << row;
}

// Three Bonus symbols during free spins add 10 spins once per spin, with a zero "Spins Added:10".
TEST(VideoSlotTessivarLabTest, BonusInFreeSpinsAddsTenOncePerSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<TessivarProbe>();
    ASSERT_TRUE(driver.Load());
    const std::array<int, 5> row = {Bonus, Empty, Bonus, Empty, Bonus};
    const std::array<int, 5> empties = {Empty, Empty, Empty, Empty, Empty};
    m->SetWindow({empties, row, empties});
    // The base game's own trigger never fires.
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 0);
    m->SetInFreeSpins(true);
    m->OnSpinStarted();
    m->logged.clear();
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
    ASSERT_EQ(m->logged.size(), 1u);
    EXPECT_EQ(m->logged[0].record.text, "Spins Added:10");
    EXPECT_EQ(m->logged[0].record.amount, 0);
    m->OnSpinStarted();
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 20);
    // Two Bonus symbols add nothing.
    m->SetWindow({empties, {Bonus, Empty, Bonus, Empty, Empty}, empties});
    m->OnSpinStarted();
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 20);
}

TEST(VideoSlotTessivarLabTest, FreeSpinRoundsAreRecordedWithTheirAchievements) {
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver;
    auto* m = driver.Start<TessivarProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    AchievementStore* store = GetAchievementStore();
    ASSERT_NE(store, nullptr);
    m->SetFreeSpinTotal(7499);
    m->OnFreeSpinsEnded();
    EXPECT_FALSE(store->IsEarned(driver.PlayerId(), VideoSlotTessivar::GameId, 24));
    m->SetFreeSpinTotal(7500);
    m->OnFreeSpinsEnded();
    EXPECT_TRUE(store->IsEarned(driver.PlayerId(), VideoSlotTessivar::GameId, 24));
    for (int round = 3; round <= 10; ++round) {
        m->SetFreeSpinTotal(100);
        m->OnFreeSpinsEnded();
        EXPECT_EQ(store->IsEarned(driver.PlayerId(), VideoSlotTessivar::GameId, 22), round >= 10) << round;
    }
    const uint8_t* session = m->GetSessionStats();
    ASSERT_NE(session, nullptr);
    ASSERT_EQ(m->GetSessionStatsSize(), Size);
    std::vector<uint8_t> bytes(session, session + Size);
    EXPECT_EQ(Get32(bytes, 88), 10u);
    EXPECT_EQ(Get32(bytes, 92), 0u);
    EXPECT_EQ(Get64(bytes, 96), 7500u);
    EXPECT_EQ(Get64(bytes, 104), 7499u + 7500u + 8 * 100u);
    EXPECT_EQ(bytes[80], 10);
    // Left, the round statistics are merged into the stored record byte for byte.
    driver.Leave();
    std::vector<uint8_t> stored(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotTessivar::GameId, driver.PlayerId(), stored.data(), Size, false), Size);
    EXPECT_EQ(Get32(stored, 88), 10u);
    EXPECT_EQ(Get64(stored, 96), 7500u);
    EXPECT_EQ(Get64(stored, 104), 7499u + 7500u + 8 * 100u);
    EXPECT_EQ(stored[80], 10);
}

// The shared damaged records, and a long file at denomination 3, which the machine opens at. It plays
// on at 1 cent, a credit on twenty lines, and writes a whole record back, the stored rounds kept.
TEST(VideoSlotTessivarLabTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<TessivarProbe> with;
    std::vector<uint8_t> longer(300, 0);
    Put32(longer, 64, 3);
    with.moreCases = {{"300 bytes at denomination 3", longer}};
    with.loaded = [](const DamagedRecordCase& c, HeadlessMachineDriver&, TessivarProbe& m) {
        if (c.name == "300 bytes at denomination 3") {
            EXPECT_EQ(m.GetDenominationIndex(), 3);
        }
    };
    with.play = [](HeadlessMachineDriver& driver, TessivarProbe& m) {
        m.SetRequestedDenomination(0);
        m.ChangeDenomination();
        ASSERT_TRUE(driver.Insert("5"));
        BetOneOnTwentyLines(&m);
        ASSERT_TRUE(driver.Spin());
        ASSERT_TRUE(driver.WaitForIdle());
    };
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        EXPECT_EQ(Get32(written, 64), 0u);
        if (c.badDenomination) {
            EXPECT_EQ(Get32(written, 88), 5u);
        }
    };
    ExpectDamagedRecordsLoadSafely<TessivarProbe>(VideoSlotTessivar::GameId, Size, 2630u, with);
}

// A requested denomination outside the twelve (a damaged request) changes nothing and asks nothing.
TEST(VideoSlotTessivarLabTest, DenominationRequestsOutOfRangeAreRefused) {
    for (int32_t index : {12, -1}) {
        SCOPED_TRACE(index);
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
        auto* m = driver.Start<TessivarProbe>();
        ASSERT_TRUE(driver.Load());
        const int before = m->GetDenominationIndex();
        m->SetRequestedDenomination(index);
        m->ChangeDenomination();
        EXPECT_EQ(m->GetDenominationIndex(), before);
        EXPECT_EQ(m->GetRequestedDenomination(), before);
        ASSERT_TRUE(driver.Insert("5"));
        ASSERT_TRUE(m->IsWarningRequired());
        m->SetRequestedDenomination(index);
        m->ChangeDenomination();
        EXPECT_FALSE(m->IsWarningVisible());
        EXPECT_EQ(m->GetDenominationIndex(), before);
        EXPECT_EQ(m->GetRequestedDenomination(), before);
    }
}

// Before money goes in the denomination changes at once and the multiplier stays; once it went in,
// a change asks, a world switch does not switch, Cancel inserts the typed amount, and OK resets the
// multiplier and changes the denomination.
TEST(VideoSlotTessivarLabTest, TheWarningGuardsTheMultiplier) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<TessivarProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetLabMultiplier(5);
    const int first = m->GetDenominationIndex();
    const int second = first == 4 ? 5 : 4;
    m->SetRequestedDenomination(second);
    m->ChangeDenomination();
    EXPECT_EQ(m->GetDenominationIndex(), second);
    EXPECT_EQ(m->GetLabMultiplier(), 5);
    EXPECT_FALSE(m->IsWarningVisible());

    ASSERT_TRUE(driver.Insert("5"));
    ASSERT_TRUE(m->IsWarningRequired());
    const int world = m->GetMoneyWorld();
    // The same denomination: nothing.
    m->SetRequestedDenomination(second);
    m->ChangeDenomination();
    m->SwitchMoneyWorld();
    EXPECT_FALSE(m->IsWarningVisible());
    EXPECT_EQ(m->GetMoneyWorld(), world);
    // Another one pending: the switch shows the warning and stays in its world.
    m->SetRequestedDenomination(first);
    m->SwitchMoneyWorld();
    EXPECT_TRUE(m->IsWarningVisible());
    EXPECT_EQ(m->GetMoneyWorld(), world);
    EXPECT_EQ(m->GetDenominationIndex(), second);

    auto click = [m](const float(&rect)[4], GUIEventCode code) {
        SetMousePosition(rect[0] + rect[2] / 2, rect[1] + rect[3] / 2);
        GUIEvent event;
        event.eventCode = code;
        m->OnResetWarningEvent(event);
    };
    // Pressed on OK, released on Cancel: nothing.
    click(VideoSlotTessivar::OkRect, GUIEventLeftPressed);
    click(VideoSlotTessivar::CancelRect, GUIEventLeftReleased);
    EXPECT_TRUE(m->IsWarningVisible());
    EXPECT_EQ(m->GetDenominationIndex(), second);
    // Cancel: the typed amount goes in at the denomination in play; the multiplier stays.
    const int64_t credits = m->GetCredits();
    m->SetAmountText("2");
    click(VideoSlotTessivar::CancelRect, GUIEventLeftPressed);
    click(VideoSlotTessivar::CancelRect, GUIEventLeftReleased);
    EXPECT_FALSE(m->IsWarningVisible());
    EXPECT_EQ(m->GetDenominationIndex(), second);
    EXPECT_GT(m->GetCredits(), credits);
    EXPECT_EQ(m->GetLabMultiplier(), 5);
    // Asked again, OK: multiplier 1, the meter drains, the denomination changes, and the next
    // change needs no confirmation.
    m->SetRequestedDenomination(first);
    m->ChangeDenomination();
    ASSERT_TRUE(m->IsWarningVisible());
    click(VideoSlotTessivar::OkRect, GUIEventLeftPressed);
    click(VideoSlotTessivar::OkRect, GUIEventLeftReleased);
    EXPECT_EQ(m->GetLabMultiplier(), 1);
    EXPECT_FLOAT_EQ(m->GetLabCapacity(), 1500.0f);
    EXPECT_EQ(m->GetLabMeterState(), LabMeterDraining);
    EXPECT_EQ(m->GetDenominationIndex(), first);
    EXPECT_FALSE(m->IsWarningVisible());
    EXPECT_FALSE(m->IsWarningRequired());
    m->SetRequestedDenomination(second);
    m->ChangeDenomination();
    EXPECT_EQ(m->GetDenominationIndex(), second);
    ASSERT_TRUE(WaitForMeter(driver, m));
    EXPECT_EQ(m->GetLabFill(), 0);
}

// Leaving in the middle of the splash loses nothing: the win was paid before the splash began.
TEST(VideoSlotTessivarLabTest, LeavingDuringTheSplashKeepsTheWin) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<TessivarProbe>();
    ASSERT_TRUE(driver.Load());
    const std::array<int, 5> stops = FindStops(m, 0, [](int64_t win) { return win > 0; });
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.WaitForIdle());
    BetOneOnTwentyLines(m);
    const int64_t before = m->GetCredits();
    const int64_t totalBet = static_cast<int64_t>(m->GetBetPerLine()) * m->GetLinesPlayed();
    m->logged.clear();
    ASSERT_TRUE(m->ForceNextStops(stops));
    ASSERT_TRUE(driver.Spin());
    for (int i = 0; i < 100000 && m->GetPhase() != PhaseExtraFeature; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseExtraFeature);
    const int64_t won = SumLogged(m, false);
    EXPECT_EQ(m->GetCredits(), before - totalBet + won);
    const int64_t balanceBefore = m->GetSeatBalance();
    const int64_t cents = m->GetDenominationValue();
    const int64_t credits = m->GetCredits();
    driver.Leave();
    PlayerRecord record;
    ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(record));
    EXPECT_EQ(record.realWorldBalance, balanceBefore + credits * cents);
}

// The spin's end ends with the win-threshold alert's update: nothing without an alert (the game
// makes none), the session's credits won when a machine has one.
TEST(VideoSlotTessivarLabTest, TheSpinsEndUpdatesAWinThresholdAlertWhenOneIsSet) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<TessivarProbe>();
    ASSERT_TRUE(driver.Load());
    const std::array<int, 5> stops = FindStops(m, 0, [](int64_t win) { return win > 0; });
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.WaitForIdle());
    BetOneOnTwentyLines(m);
    m->FinishSpin(); // no alert: nothing happens
    WinThresholdAlert alert;
    alert.threshold = 1;
    m->SetWinThresholdAlert(&alert);
    m->logged.clear();
    SpinThrough(driver, m, stops);
    const int64_t won = SumLogged(m, false);
    ASSERT_GT(won, 0);
    EXPECT_EQ(alert.sessionAmount, won);
    EXPECT_EQ(alert.fired, 1);
    m->SetWinThresholdAlert(nullptr);
}

// A win of scatters alone also splashes: the scatter cells are the win's and fall; the others stay.
TEST(VideoSlotTessivarLabTest, ScatterCellsOfAWinFallIntoTheLiquid) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<TessivarProbe>();
    ASSERT_TRUE(driver.Load());
    const std::array<int, 5> row1 = {Scatter, Bonus, Empty, Bonus, Empty};
    const std::array<int, 5> row2 = {Empty, Empty, Scatter, Empty, Empty};
    const std::array<int, 5> row3 = {Empty, Empty, Empty, Empty, Scatter};
    m->SetWindow({row1, row2, row3});
    ASSERT_EQ(m->EvaluateWindow(1), 2 * 20);
    m->StartSplashes();
    for (int r = 0; r < 5; ++r) {
        for (int row = 1; row <= 3; ++row) {
            const bool scatter = (r == 0 && row == 1) || (r == 2 && row == 2) || (r == 4 && row == 3);
            SCOPED_TRACE(std::to_string(r) + "," + std::to_string(row));
            EXPECT_EQ(m->GetSplash(r, row).state, scatter ? SplashRecord::Falling : SplashRecord::Idle);
            if (scatter) {
                EXPECT_EQ(m->Symbol(r, row), Empty);
            }
        }
    }
    EXPECT_EQ(m->Symbol(1, 1), Bonus);
    EXPECT_EQ(m->Symbol(3, 1), Bonus);
}
