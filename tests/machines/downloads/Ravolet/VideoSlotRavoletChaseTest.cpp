// The Ravolet machine's free spins: the chase intro, the prisoner's move before every free spin's
// scatter count, the cop chase after its count-up (cops on cells of their own, another cop and a
// higher marked-cell bonus at spins 6, 11 and 16 of each round, at most 15 cops), an escape that adds
// a spin and starts it at once, the busted screen that waits for a click and ends the round 1000 ms
// after the car has gone, the count-up's pauses, the free-spin strips of each world, and the spin
// that started them paid at their end with a scatter pick's record kept for it. The money is
// checked against the hand ledger (RavoletHandLedger.h) from what each evaluation showed.
#include "machines/downloads/Ravolet/VideoSlotRavolet.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Ravolet/RavoletChaseProbe.h"
#include "tests/machines/downloads/Ravolet/RavoletHandLedger.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using V = VideoSlotRavolet;
namespace T = VideoSlotRavoletTables;
using Probe = RavoletChaseProbe;

// Row-1 stops of free spins that win nothing wherever the prisoner stands.
constexpr Probe::Stops QuietFreeSpin{30, 16, 8, 43, 6};

int64_t Sum(const std::vector<WinRecord>& wins) {
    int64_t total = 0;
    for (const WinRecord& w : wins)
        total += w.amount;
    return total;
}

int CountText(const std::vector<WinRecord>& wins, const std::string& text) {
    return static_cast<int>(std::count_if(wins.begin(), wins.end(), [&](const WinRecord& w) { return w.text == text; }));
}

// What a round played in the frame loop below showed.
struct Round {
    int64_t picks = 0;                       // scatter picks won in the free spins
    std::vector<std::pair<bool, uint32_t>> pauses; // a spin won, the wait from its count-up to the chase
    int escapes = 0;
    int escapesStartedAtOnce = 0;
    bool bustWaitedForClick = false;
    uint32_t endAfterCarGone = 0;
};

// Frames until the free spins are over and the machine waits again: scatter picks in free spins are
// picked (the first scatter), the busted screen is clicked once it has waited, and the pauses, the
// escapes and the end are measured.
Round PlayFreeSpinsOut(HeadlessMachineDriver& driver, Probe& m) {
    Round r;
    bool counted = false, won = false;
    uint32_t countedAt = 0, now = 0;
    int previousPhase = m.GetPhase(), previousStep = m.GetBonusStep(), previousPlayed = m.GetFreeSpinsPlayed();
    for (int i = 0; i < 400000 && (m.IsInFreeSpins() || !driver.IsIdle()); ++i) {
        driver.Frame();
        now += FrameMs;
        const int phase = m.GetPhase();
        if (previousPhase == PhaseExtraFeature && previousStep == 22 && phase != PhaseExtraFeature) {
            ++r.escapes;
            if (phase == PhaseSpinning && m.GetFreeSpinsPlayed() == previousPlayed + 1 && m.GetFreeSpinsLeft() == 0)
                ++r.escapesStartedAtOnce;
        }
        if (phase == PhaseSpinning) counted = false;
        if (m.IsInFreeSpins() && phase == PhaseShowingWin && !counted && m.GetPendingWin() == 0 && m.AreWinsAllShown() &&
            m.GetFreeSpinsPlayed() > 0) {
            counted = true;
            countedAt = now;
            won = Sum(m.GetWins()) > 0;
        }
        if (phase == PhaseExtraFeature && previousPhase == PhaseShowingWin && counted)
            r.pauses.emplace_back(won, now - countedAt);
        if (phase == PhaseInGameBonus && m.GetFeatureKind() == V::RavoletScatterPick && m.GetBonusStep() == 2) {
            int reel = -1, row = -1;
            for (int rr = 0; rr < 5 && reel < 0; ++rr)
                for (int w = 1; w <= 3; ++w)
                    if (m.GetReel(rr).cells[w].symbol == Sc && reel < 0) {
                        reel = rr;
                        row = w;
                    }
            m.PointAtCell(reel, row);
            Click(m, "OnReelsSpecialInputPanel");
            r.picks += m.GetScatterPrize(reel) * static_cast<int64_t>(m.GetBetPerLine()) * m.GetLinesPlayed();
        }
        if (phase == PhaseExtraFeature && m.GetBonusStep() == 24) {
            // Nothing but the post-pay panel's release moves the busted screen on.
            driver.Frame(200);
            Click(m, "OnReelsSpecialInputPanel");
            Click(m, "BonusRoundInputPanel");
            r.bustWaitedForClick = m.GetBonusStep() == 24 && m.GetPhase() == PhaseExtraFeature;
            Click(m, "PostPaySpecialInputPanel");
            int frames = 0;
            while (frames < 1000 && m.GetPoliceCar().x != m.GetPoliceCar().xEnd) {
                driver.Frame();
                ++frames;
            }
            frames = 0;
            while (frames < 1000 && m.GetPhase() != PhaseFreeSpinsEnded) {
                driver.Frame();
                ++frames;
            }
            r.endAfterCarGone = static_cast<uint32_t>(frames) * FrameMs;
            if (m.GetPhase() != PhaseFreeSpinsEnded) break; // the click did not move it on
        }
        previousPhase = m.GetPhase();
        previousStep = m.GetBonusStep();
        previousPlayed = m.GetFreeSpinsPlayed();
    }
    return r;
}

// The free-spin total the hand ledger gives for the free-spin evaluations recorded from `first` on.
int64_t FreeSpinLedger(size_t first, int bet, int lines) {
    int64_t total = 0;
    const auto& all = Probe::Evaluations();
    for (size_t i = first; i < all.size(); ++i)
        if (all[i].freeSpin)
            total += RavoletHandLedger::FreeSpinPay(all[i].window, bet, lines, all[i].markedReel, all[i].markedRow,
                                                    RavoletHandLedger::MarkedCellBonusOfSpin(all[i].played));
    return total;
}

} // namespace

TEST(VideoSlotRavoletChaseTest, ReinforcementsComeAtTheSixthEleventhAndSixteenthSpinOfARound) {
    for (int played = 0; played <= 26; ++played)
        EXPECT_EQ(V::IsReinforcementSpin(played), played == 6 || played == 11 || played == 16 || played == 21 ||
                                                      played == 26)
            << played;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<Probe>();
    m->SetWindow({{{0, 1, 2, 3, 4}, {FP, 5, 6, 7, FC}, {0, 1, 2, 3, 4}}});
    m->SetMarkedCellBonus(7);
    m->SetFreeSpinsPlayed(40);
    m->FillCops(9);
    m->StartIntro();
    EXPECT_EQ(m->GetBonusStep(), 17);
    EXPECT_EQ(m->GetMarkedCellBonus(), 2);
    EXPECT_EQ(m->GetFreeSpinsPlayed(), 0) << "every round counts its own spins";
    EXPECT_EQ(m->GetCops().size(), 1u);
    EXPECT_EQ(m->GetMarkedReel(), -1);
    for (int played = 1; played <= 21; ++played) {
        SCOPED_TRACE(played);
        m->SetFreeSpinsPlayed(played);
        m->StartMove();
        EXPECT_EQ(m->GetMarkedCellBonus(), RavoletHandLedger::MarkedCellBonusOfSpin(played));
        EXPECT_EQ(m->GetMarkedReel(), m->GetPrisonerRunner().lane);
        EXPECT_EQ(m->GetMarkedRow(), m->GetPrisonerRunner().row);
        m->StartChaseOnly();
        EXPECT_EQ(static_cast<int>(m->GetCops().size()), RavoletHandLedger::MarkedCellBonusOfSpin(played) - 1);
    }
}

TEST(VideoSlotRavoletChaseTest, CopsNeverShareACellAndFifteenTakeEveryCell) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<Probe>();
    for (int cops : {1, 2, 7, 14, 15}) {
        SCOPED_TRACE(cops);
        for (int round = 0; round < 200; ++round) {
            m->FillCops(cops);
            m->SetFreeSpinsPlayed(cops == 15 ? 16 : 2); // 15 cops at a reinforcement spin stay 15
            m->SetPrisonerCell(round % 5, round % 3 + 1);
            m->StartChaseOnly();
            ASSERT_EQ(static_cast<int>(m->GetCops().size()), cops);
            std::set<std::pair<int, int>> cells;
            for (const V::RavoletCopRunner& cop : m->GetCops()) {
                EXPECT_GE(cop.lane, 0);
                EXPECT_LE(cop.lane, 4);
                EXPECT_GE(cop.row, 1);
                EXPECT_LE(cop.row, 3);
                EXPECT_EQ(cop.x, V::OffScreenRightX);
                EXPECT_EQ(cop.duration, V::RunDuration(0, cop.lane));
                cells.insert({cop.lane, cop.row});
            }
            EXPECT_EQ(static_cast<int>(cells.size()), cops);
            if (cops == 15) {
                EXPECT_TRUE(m->Caught());
            }
        }
    }
    EXPECT_EQ(V::RunDuration(0, 0), 2500u);
    EXPECT_EQ(V::RunDuration(0, 4), 500u);
    EXPECT_EQ(V::RunDuration(1, 0), 500u);
    EXPECT_EQ(V::RunDuration(1, 4), 2500u);
}

// During free spins the prisoner lands before any scatter is counted; a scatter under him does not
// count, and the free-spin pair starts nothing inside free spins.
TEST(VideoSlotRavoletChaseTest, ThePrisonerLandsBeforeTheScattersAreCountedWithoutHisCell) {
    struct Case {
        const char* name;
        Probe::Window window;
        int lane, row;
        bool pick;
    };
    const Case cases[] = {
        {"three scatters, he lands beside them", {{{Sc, 1, Sc, 3, 4}, {0, 5, 6, 7, 8}, {0, Sc, 2, 3, 4}}}, 4, 2, true},
        {"three scatters, he lands on one", {{{Sc, 1, Sc, 3, 4}, {0, 5, 6, 7, 8}, {0, Sc, 2, 3, 4}}}, 2, 1, false},
        {"the free-spin pair", {{{FP, 1, 2, 3, FC}, {0, 5, 6, 7, 8}, {0, 1, 2, 3, 4}}}, 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<Probe>();
        m->SetBetAndLines(1, 15);
        m->SetWindow(c.window);
        m->SetInFreeSpins(true);
        m->SetMarkedCell(-1, -1, false);
        ASSERT_TRUE(m->CheckInGameBonusTrigger());
        ASSERT_EQ(m->GetFeatureKind(), V::RavoletPrisonerMove);
        EXPECT_EQ(m->GetInGameBonusTriggerTime(), 0);
        m->StartInGameBonusScreen();
        ASSERT_EQ(m->GetBonusStep(), 21);
        m->LandPrisonerOn(c.lane, c.row);
        driver.Frame();
        EXPECT_TRUE(m->IsMarkedCellShown());
        EXPECT_EQ(m->GetScreen(), ScreenReels);
        if (c.pick) {
            EXPECT_EQ(m->GetPhase(), PhaseInGameBonusTriggered);
            EXPECT_EQ(m->GetFeatureKind(), V::RavoletScatterPick);
        } else {
            EXPECT_EQ(m->GetPhase(), PhaseShowingWin);
            EXPECT_EQ(m->GetFeatureKind(), V::RavoletPrisonerMove);
        }
        EXPECT_FALSE(m->IsInFreeSpins() && m->GetFreeSpinsLeft() > 0) << "no free spins start inside free spins";
    }
}

// Developer outcome 4 in each world: the trigger shows for 3000 ms, the intro runs, the free spins
// start on the world's free-spin strips with one spin, and the round is played to its bust: every
// spin's prisoner lands before its lines, every chase has its cops on cells of their own, an escape
// starts the next spin at once, the busted screen waits for its click, the round ends 1000 ms after
// the car has gone, and the spin that started it is paid with the round's total once. A second
// round counts its spins from 1 again.
TEST(VideoSlotRavoletChaseTest, DeveloperOutcomeFourPlaysTheChaseThroughToTheEndOfTheFreeSpins) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer().InWorld(world);
        options.seed = 4404;
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<Probe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("100"));
        Probe::ClearRecords();
        int64_t wonPauses = 0, quietPauses = 0;
        size_t longest = 0;
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            const int64_t credits = m->CreditMeter();
            const size_t first = Probe::Evaluations().size();
            const size_t firstChase = Probe::Chases().size();
            ASSERT_TRUE(driver.ReleaseKey(OIS::KC_3));
            ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
            for (int i = 0; i < 1000 && m->GetPhase() != PhaseInGameBonusTriggered; ++i)
                driver.Frame();
            ASSERT_EQ(m->GetPhase(), PhaseInGameBonusTriggered);
            EXPECT_EQ(m->GetFeatureKind(), V::RavoletFreeSpinStart);
            const auto window = m->GetWindow();
            ASSERT_EQ(window[1][0], FP);
            ASSERT_EQ(window[1][4], FC);
            const int bet = m->GetBetPerLine();
            const int lines = m->GetLinesPlayed();
            int shown = 0;
            for (; shown < 1000 && m->GetPhase() == PhaseInGameBonusTriggered; ++shown)
                driver.Frame();
            EXPECT_GE(shown * FrameMs, 3000u);
            EXPECT_LE(shown * FrameMs, 3000u + 2 * FrameMs);
            std::set<int> steps;
            for (int i = 0; i < 1000 && !m->IsInFreeSpins(); ++i) {
                steps.insert(m->GetBonusStep());
                driver.Frame();
            }
            ASSERT_TRUE(m->IsInFreeSpins());
            // Without the jump-out movies step 17 passes in the frame that starts the intro.
            EXPECT_EQ(steps, (std::set<int>{18, 20}));
            EXPECT_EQ(m->GetFreeSpinsLeft(), 1);
            EXPECT_FALSE(m->IsMarkedCellShown());
            EXPECT_EQ(m->GetReelStrip(1, 27), world == DreamWorld ? 15 : 5);
            EXPECT_EQ(m->GetReelStrip(3, 15), world == DreamWorld ? 15 : 5);
            const Round r = PlayFreeSpinsOut(driver, *m);
            ASSERT_FALSE(m->IsInFreeSpins());
            EXPECT_EQ(m->GetReelStrip(1, 27), T::Strips[world][1][27]) << "the main strips are back";
            EXPECT_EQ(m->GetReelStrip(3, 15), T::Strips[world][3][15]);

            // Every free spin: the prisoner had landed with the bonus of its spin; the spins of the
            // round count from 1.
            std::vector<int> played;
            for (size_t i = first; i < Probe::Evaluations().size(); ++i) {
                const Probe::Evaluation& e = Probe::Evaluations()[i];
                if (!e.freeSpin) continue;
                played.push_back(e.played);
                EXPECT_TRUE(e.markedShown);
                EXPECT_EQ(e.bonus, RavoletHandLedger::MarkedCellBonusOfSpin(e.played));
            }
            ASSERT_FALSE(played.empty());
            longest = std::max(longest, played.size());
            for (size_t i = 0; i < played.size(); ++i)
                EXPECT_EQ(played[i], static_cast<int>(i) + 1);
            // Every chase: one cop, and one more from each reinforcement spin on; the last one caught.
            const size_t chases = Probe::Chases().size() - firstChase;
            EXPECT_EQ(chases, played.size());
            for (size_t i = firstChase; i < Probe::Chases().size(); ++i) {
                const Probe::Chase& c = Probe::Chases()[i];
                EXPECT_EQ(static_cast<int>(c.cops.size()),
                          std::min(RavoletHandLedger::MarkedCellBonusOfSpin(c.played) - 1, V::MaxCops));
                const std::set<std::pair<int, int>> cells(c.cops.begin(), c.cops.end());
                EXPECT_EQ(cells.size(), c.cops.size());
                EXPECT_EQ(c.caught, i + 1 == Probe::Chases().size());
            }
            EXPECT_EQ(r.escapes, static_cast<int>(played.size()) - 1);
            EXPECT_EQ(r.escapesStartedAtOnce, r.escapes);
            EXPECT_TRUE(r.bustWaitedForClick);
            EXPECT_GE(r.endAfterCarGone, 1000u);
            EXPECT_LE(r.endAfterCarGone, 1000u + 2 * FrameMs);
            for (const auto& [spinWon, wait] : r.pauses) {
                if (spinWon) {
                    ++wonPauses;
                    EXPECT_GE(wait, 2000u - 125u - FrameMs);
                    EXPECT_LE(wait, 2000u + 125u + 2 * FrameMs);
                } else {
                    ++quietPauses;
                    EXPECT_GE(wait, 100u);
                    EXPECT_LE(wait, 100u + 125u + 2 * FrameMs);
                }
            }

            // The money: the spin's lines and the round's total, once.
            const int64_t freeSpins = FreeSpinLedger(first, bet, lines) + r.picks;
            const int64_t base = RavoletHandLedger::BaseGamePay(window, bet, lines);
            EXPECT_EQ(m->CreditMeter(), credits - bet * lines + base + freeSpins);
            const auto freeSpinRecords = std::count_if(m->GetWins().begin(), m->GetWins().end(), [](const WinRecord& w) {
                return w.text.rfind("Free Spins Paid:", 0) == 0;
            });
            EXPECT_EQ(freeSpinRecords, 1);
            EXPECT_EQ(Sum(m->GetWins()), base + freeSpins);
            const std::vector<uint8_t> session = m->SessionBytes();
            EXPECT_EQ(LittleEndian::Get32(session, 136), static_cast<uint32_t>(round + 1));
        }
        EXPECT_GT(wonPauses, 0);
        EXPECT_GT(quietPauses, 0);
        EXPECT_GE(longest, 11u) << "a round long enough for two reinforcements";
    }
}

// A base spin with three scatters and the free-spin pair: the scatter pick, then the chase intro;
// the pick is paid with the free spins, whose round won nothing and still counts: two feature
// records in the final list.
TEST(VideoSlotRavoletChaseTest, AScatterPickBeforeTheFreeSpinsIsPaidWithThemAndAQuietRoundStillCounts) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<Probe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("100"));
    m->QueueStops(ScattersAndPair);
    m->QueueStops(QuietFreeSpin);
    const int64_t credits = m->CreditMeter();
    ASSERT_TRUE(driver.MaxBet());
    for (int i = 0; i < 2000 && m->GetPhase() != PhaseInGameBonus; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetFeatureKind(), V::RavoletScatterPick);
    const auto window = m->GetWindow();
    const int bet = m->GetBetPerLine();
    const int lines = m->GetLinesPlayed();
    m->PointAtCell(1, 1);
    Click(*m, "OnReelsSpecialInputPanel");
    const int64_t pick = m->GetScatterPrize(1) * static_cast<int64_t>(bet) * lines;
    for (int i = 0; i < 2000 && m->GetPhase() != PhaseInGameBonusTriggered; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseInGameBonusTriggered);
    EXPECT_EQ(m->GetFeatureKind(), V::RavoletFreeSpinStart);
    EXPECT_TRUE(m->IsStoredFeatureWinPending());
    EXPECT_EQ(m->GetStoredFeatureWin().text, "In Game Bonus Paid:" + std::to_string(pick));
    EXPECT_EQ(CountText(m->GetWins(), "In Game Bonus Paid:" + std::to_string(pick)), 0) << "kept, not shown";
    for (int i = 0; i < 2000 && !m->IsInFreeSpins(); ++i)
        driver.Frame();
    ASSERT_TRUE(m->IsInFreeSpins());
    m->FillCops(15); // the first chase catches him
    PlayFreeSpinsOut(driver, *m);
    ASSERT_FALSE(m->IsInFreeSpins());
    EXPECT_FALSE(m->IsStoredFeatureWinPending());
    int features = 0;
    for (const WinRecord& w : m->GetWins())
        if (w.line < 0) ++features;
    EXPECT_EQ(features, 2);
    EXPECT_EQ(CountText(m->GetWins(), "In Game Bonus Paid:" + std::to_string(pick)), 1);
    EXPECT_EQ(CountText(m->GetWins(), "Free Spins Paid:0"), 1);
    EXPECT_EQ(m->CreditMeter(), credits - bet * lines + RavoletHandLedger::BaseGamePay(window, bet, lines) + pick);
    const std::vector<uint8_t> session = m->SessionBytes();
    EXPECT_EQ(LittleEndian::Get32(session, 112), 1u) << "the scatter pick's round";
    EXPECT_EQ(LittleEndian::Get32(session, 136), 1u) << "a round that paid nothing still counts";
    EXPECT_EQ(LittleEndian::Get64(session, 144), 0u);
}

// The developer's insta-spin switched on while the chase intro's trigger shows: the round plays
// through to its end without a click (no car, no busted screen), the last chase caught, and the
// spin is paid with the round once. (The seed gives a round without a scatter pick.)
TEST(VideoSlotRavoletChaseTest, TheInstaSpinPlaysTheRoundThroughWithoutAClickAndPaysItOnce) {
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
    options.seed = 4410;
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<Probe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("100"));
    Probe::ClearRecords();
    const int64_t credits = m->CreditMeter();
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_3));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 1000 && m->GetPhase() != PhaseInGameBonusTriggered; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseInGameBonusTriggered);
    ASSERT_EQ(m->GetFeatureKind(), V::RavoletFreeSpinStart);
    const auto window = m->GetWindow();
    const int bet = m->GetBetPerLine();
    const int lines = m->GetLinesPlayed();

    m->SetInstaSpin(true);
    bool started = false;
    int busted = 0;
    for (int i = 0; i < 100000 && !(started && !m->IsInFreeSpins()); ++i) {
        driver.Frame();
        started = started || m->IsInFreeSpins();
        if (m->GetBonusStep() >= 23 && m->GetBonusStep() <= 25) ++busted;
    }
    m->SetInstaSpin(false);
    ASSERT_TRUE(started);
    ASSERT_FALSE(m->IsInFreeSpins());
    EXPECT_EQ(busted, 0) << "no car and no busted screen";
    ASSERT_TRUE(driver.WaitForIdle());

    ASSERT_FALSE(Probe::Chases().empty());
    EXPECT_TRUE(Probe::Chases().back().caught);
    for (size_t i = 0; i + 1 < Probe::Chases().size(); ++i)
        EXPECT_FALSE(Probe::Chases()[i].caught);
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_EQ(LittleEndian::Get32(session, 112), 0u) << "a seed whose round holds no scatter pick";
    EXPECT_EQ(LittleEndian::Get32(session, 136), 1u);
    const int64_t freeSpins = FreeSpinLedger(0, bet, lines);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(session, 152)), freeSpins);
    EXPECT_EQ(m->CreditMeter(), credits - bet * lines + RavoletHandLedger::BaseGamePay(window, bet, lines) + freeSpins);
}
