// The Brackwen fruit-basket bonus: the board and its draws, picks and baskets clicked through the
// screen (the round's pay worked out here from the values laid on the board), the Collects a
// basket turns over, the round's achievements, the developer's insta-spin, and leaving in the
// middle of a round.
#include "machines/edition/Brackwen/VideoSlotBrackwen.h"

#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "progress/AchievementStore.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LeaveLogLines.h"
#include "support/LittleEndianBytes.h"
#include "machines/edition/Brackwen/BrackwenProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <functional>
#include <string>
#include <vector>

using namespace LittleEndian;

using namespace BrackwenTesting;

namespace {

// The total bet of the spin that started the bonus, in credits.
int64_t TotalBetOf(const BrackwenProbe& m) {
    return static_cast<int64_t>(m.GetBetPerLine()) * m.GetLinesPlayed();
}

void ClickAt(BrackwenProbe& m, const VarnixRect& r) {
    SetMousePosition(r.x + r.width / 2, r.y + r.height / 2);
    GUIEvent event;
    event.eventCode = GUIEventLeftReleased;
    m.OnBonusInput(event);
}

// The bonus started by developer outcome 2 on 20 lines, its trigger on show; the base win of the
// spin in `baseWin`, the credits when the bonus began in `creditsAtTrigger`.
BrackwenProbe* TriggerBonus(HeadlessMachineDriver& driver, int64_t& creditsAtTrigger, int64_t& baseWin) {
    auto* m = driver.Start<BrackwenProbe>();
    if (!driver.Load() || !driver.Insert("20")) return nullptr;
    for (int i = 0; i < 10 && m->GetBetPerLine() != 1; ++i)
        m->DoCommand(CommandBetOne);
    for (int i = 0; i < 50 && m->GetLinesPlayed() != 20; ++i)
        m->DoCommand(CommandSelectLines);
    driver.ReleaseKey(OIS::KC_1);
    driver.ReleaseKey(OIS::KC_B);
    if (!FramesUntil(
            driver, [m] { return m->GetPhase() == PhaseBonusGameTriggered; }, 3000))
        return nullptr;
    int stops[5];
    for (int r = 0; r < 5; ++r)
        stops[r] = (m->GetReel(r).stop + 1) % 128;
    baseWin = m->EvaluateStops(stops, m->GetBetPerLine(), m->GetLinesPlayed());
    creditsAtTrigger = m->GetCredits();
    return m;
}

// The bonus as TriggerBonus starts it, its welcome popup settled.
BrackwenProbe* StartBonus(HeadlessMachineDriver& driver, int64_t& creditsAtTrigger, int64_t& baseWin) {
    BrackwenProbe* m = TriggerBonus(driver, creditsAtTrigger, baseWin);
    if (!m || !FramesUntil(driver, [m] {
            return m->GetBonusState() == BrackwenBonusWelcome && !m->GetPopupOverlay().IsAnimating();
        }))
        return nullptr;
    return m;
}

// Lays the board: every pick a hidden prize of 1 total bet, then the given Collects.
void LayBoard(BrackwenProbe& m, const std::vector<int>& collects) {
    for (int i = 0; i < VideoSlotBrackwen::PickCount; ++i)
        m.SetPick(i, 1);
    for (int i : collects)
        m.SetPick(i, 0);
}

// Clicks the welcome popup away, then these picks with these values in total bets.
void PickThrough(HeadlessMachineDriver& driver, BrackwenProbe& m, const std::vector<std::pair<int, int>>& picks) {
    ClickAt(m, {0.5f, 0.5f, 0.0f, 0.0f});
    ASSERT_EQ(m.GetBonusState(), BrackwenBonusPicking);
    for (const auto& [pick, value] : picks) {
        m.SetPick(pick, value);
        ClickAt(m, m.GetPickRect(pick));
        EXPECT_FALSE(m.IsPickHidden(pick));
        driver.Frame(5);
    }
}

// The paid round: the spin's list holds "Bonus Paid:" with the total, and the credits grow by the
// spin's base win and the total once it is counted up.
void ExpectPaid(HeadlessMachineDriver& driver, BrackwenProbe& m, int64_t credits, int64_t baseWin, int64_t total) {
    ASSERT_TRUE(FramesUntil(driver, [&m] { return m.GetPhase() == PhaseShowingWin || m.GetPhase() == PhaseReady; }));
    bool listed = false;
    for (const WinRecord& w : m.GetWins())
        listed = listed || w.text == "Bonus Paid:" + FormatMoney(static_cast<int>(total), MoneyFormatUnitsNoSymbol);
    EXPECT_TRUE(listed);
    m.DoCommand(CommandCollect);
    ASSERT_TRUE(FramesUntil(driver, [&m] { return m.GetPendingWin() == 0; }));
    EXPECT_EQ(m.GetCredits(), credits + baseWin + total);
}

} // namespace

TEST(VideoSlotBrackwenBonusTest, TheBoardHoldsFiveCollectsAndPrizesOfOneToFiveTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<BrackwenProbe>();
    int valueCounts[6] = {};
    for (int round = 0; round < 200; ++round) {
        m->BuildPickBoard();
        int collects = 0;
        for (int i = 0; i < VideoSlotBrackwen::PickCount; ++i) {
            ASSERT_TRUE(m->IsPickHidden(i));
            ASSERT_GE(m->GetPickFruit(i), 0);
            ASSERT_LT(m->GetPickFruit(i), 9);
            ASSERT_GE(m->GetPickValue(i), 1);
            ASSERT_LE(m->GetPickValue(i), 5);
            if (!m->IsPickPrize(i))
                ++collects;
            else
                ++valueCounts[m->GetPickValue(i)];
        }
        ASSERT_EQ(collects, 5);
    }
    // Weights 4, 3, 3, 2, 1 of 13 over 7,000 prizes: each share within a few points.
    const double n = 200.0 * 35.0;
    const double weights[6] = {0, 4, 3, 3, 2, 1};
    for (int v = 1; v <= 5; ++v)
        EXPECT_NEAR(valueCounts[v] / n, weights[v] / 13.0, 0.02) << "value " << v;
}

TEST(VideoSlotBrackwenBonusTest, BasketsFollowWhatIsStillHidden) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<BrackwenProbe>();
    struct Case {
        const char* name;
        int hiddenPicks;
        int hiddenCollects;
        bool morePicks;
        bool collectsAndPicks;
    };
    for (const Case& c :
         {Case{"five picks, three collects", 5, 3, true, true}, Case{"four picks, two collects", 4, 2, false, false},
          Case{"thirty picks, two collects", 30, 2, true, false},
          Case{"four picks, three collects", 4, 3, false, true}}) {
        SCOPED_TRACE(c.name);
        for (int round = 0; round < 20; ++round) {
            LayBoard(*m, {0, 1, 2, 3, 4});
            for (int i = 0; i < VideoSlotBrackwen::PickCount; ++i) {
                const bool collect = i < 5;
                m->SetHidden(i, collect ? i < c.hiddenCollects : i - 5 < c.hiddenPicks - c.hiddenCollects);
            }
            ASSERT_EQ(m->CountHiddenPicks(), c.hiddenPicks);
            ASSERT_EQ(m->CountHiddenCollects(), c.hiddenCollects);
            m->SetUpBaskets();
            int kinds[3] = {};
            for (int k = 0; k < 3; ++k) {
                ++kinds[m->GetBasketKind(k)];
                if (m->GetBasketKind(k) == BasketMultiplier) {
                    EXPECT_GE(m->GetBasketNumber(k), 2);
                    EXPECT_LE(m->GetBasketNumber(k), 5);
                } else {
                    EXPECT_EQ(m->GetBasketNumber(k), 5);
                }
            }
            EXPECT_EQ(kinds[BasketMorePicks], c.morePicks ? 1 : 0);
            EXPECT_EQ(kinds[BasketCollectsAndPicks], c.collectsAndPicks ? 1 : 0);
            EXPECT_GE(kinds[BasketMultiplier], 1) << "every round can end";
        }
    }
}

TEST(VideoSlotBrackwenBonusTest, ACollectOnTheFirstPickPaysOneTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    int64_t credits = 0;
    int64_t baseWin = 0;
    BrackwenProbe* m = StartBonus(driver, credits, baseWin);
    ASSERT_NE(m, nullptr);
    const int64_t tb = TotalBetOf(*m);
    LayBoard(*m, {0, 1, 2, 3, 4});
    PickThrough(driver, *m, {{17, 0}});
    EXPECT_TRUE(m->IsCollectHit());
    EXPECT_EQ(m->GetPicksLeft(), 4);
    ClickAt(*m, m->GetPickRect(20)); // the round is over: no more picks
    EXPECT_TRUE(m->IsPickHidden(20));
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == BrackwenBonusTotalShown; }));
    EXPECT_EQ(m->GetFeatureWinTotal(), tb);
    EXPECT_EQ(m->GetMultiplier(), 1);
    EXPECT_EQ(m->GetPopupOverlay().GetTextureName(), "Brackwen/Gfx/Bonus/GrandTotalPopup.png");
    ClickAt(*m, {0.5f, 0.5f, 0.0f, 0.0f}); // ignored while the popup fades in
    EXPECT_EQ(m->GetBonusState(), BrackwenBonusTotalShown);
    ASSERT_TRUE(FramesUntil(driver, [m] { return !m->GetPopupOverlay().IsAnimating(); }));
    ClickAt(*m, {0.5f, 0.5f, 0.0f, 0.0f});
    EXPECT_EQ(m->GetBonusState(), BrackwenBonusIdle);
    ExpectPaid(driver, *m, credits, baseWin, tb);
}

TEST(VideoSlotBrackwenBonusTest, PicksOneTwoThreeFiveOneThenATimesFourBasketPay48TotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    int64_t credits = 0;
    int64_t baseWin = 0;
    BrackwenProbe* m = StartBonus(driver, credits, baseWin);
    ASSERT_NE(m, nullptr);
    const int64_t tb = TotalBetOf(*m);
    LayBoard(*m, {0, 1, 2, 3, 4});
    PickThrough(driver, *m, {{10, 1}, {11, 2}, {12, 3}, {13, 5}, {14, 1}});
    EXPECT_EQ(m->GetPicksLeft(), 0);
    EXPECT_EQ(m->GetPicksTotal(), 12 * tb);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == BrackwenBonusChoosingBasket; }));
    m->SetBasket(0, BasketMorePicks, 5);
    m->SetBasket(1, BasketMultiplier, 4);
    m->SetBasket(2, BasketMultiplier, 2);
    ClickAt(*m, m->GetBasketRect(1));
    EXPECT_EQ(m->GetBonusState(), BrackwenBonusBasketChosen);
    EXPECT_TRUE(m->IsMultiplierBasketChosen());
    EXPECT_EQ(m->GetMultiplier(), 4);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == BrackwenBonusTotalShown; }));
    EXPECT_EQ(m->GetFeatureWinTotal(), 48 * tb);
    EXPECT_EQ(m->GetPopupOverlay().GetTextureName(), "Brackwen/Gfx/Bonus/WinningsPopup.png");
    ASSERT_TRUE(FramesUntil(driver, [m] { return !m->GetPopupOverlay().IsAnimating(); }));
    ClickAt(*m, {0.5f, 0.5f, 0.0f, 0.0f});
    ExpectPaid(driver, *m, credits, baseWin, 48 * tb);
    EXPECT_EQ(m->BonusRounds(), 1);
}

TEST(VideoSlotBrackwenBonusTest, ACollectsAndPicksBasketTurnsExactlyTwoCollectsThatCannotBePicked) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    int64_t credits = 0;
    int64_t baseWin = 0;
    BrackwenProbe* m = StartBonus(driver, credits, baseWin);
    ASSERT_NE(m, nullptr);
    const int64_t tb = TotalBetOf(*m);
    LayBoard(*m, {30, 31, 32, 33, 34});
    PickThrough(driver, *m, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}});
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == BrackwenBonusChoosingBasket; }));
    m->SetBasket(0, BasketMultiplier, 3);
    m->SetBasket(1, BasketMultiplier, 2);
    m->SetBasket(2, BasketCollectsAndPicks, 5);
    ClickAt(*m, m->GetBasketRect(2));
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == BrackwenBonusCollectsTurned; }));
    EXPECT_EQ(m->CountHiddenCollects(), 3);
    EXPECT_EQ(m->GetPicksLeft(), 5);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == BrackwenBonusPicking; }));
    std::vector<int> turned;
    for (int i = 30; i < 35; ++i)
        if (!m->IsPickHidden(i)) turned.push_back(i);
    ASSERT_EQ(turned.size(), 2u);
    for (int i : turned) {
        EXPECT_EQ(m->GetPickOverlay(i).GetTextureName(), "Brackwen/Gfx/Bonus/CollectText_Desat.png");
        ClickAt(*m, m->GetPickRect(i));
        EXPECT_EQ(m->GetPicksLeft(), 5) << "a turned Collect is out of play";
    }
    EXPECT_EQ(m->GetPicksMade(), 5);
    EXPECT_FALSE(m->IsCollectHit());
    EXPECT_EQ(m->GetPicksTotal(), 10 * tb);
}

TEST(VideoSlotBrackwenBonusTest, AMorePicksBasketGivesFivePicksAndTheRoundGoesOn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    int64_t credits = 0;
    int64_t baseWin = 0;
    BrackwenProbe* m = StartBonus(driver, credits, baseWin);
    ASSERT_NE(m, nullptr);
    LayBoard(*m, {30, 31, 32, 33, 34});
    PickThrough(driver, *m, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == BrackwenBonusChoosingBasket; }));
    m->SetBasket(0, BasketMorePicks, 5);
    m->SetBasket(1, BasketMultiplier, 2);
    m->SetBasket(2, BasketMultiplier, 5);
    ClickAt(*m, m->GetBasketRect(0));
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == BrackwenBonusPicking; }));
    EXPECT_EQ(m->GetPicksLeft(), 5);
    EXPECT_FALSE(m->IsMultiplierBasketChosen());
    for (int pick : {5, 6, 7, 8, 9}) {
        ClickAt(*m, m->GetPickRect(pick));
        driver.Frame(5);
    }
    EXPECT_EQ(m->GetPicksMade(), 10);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == BrackwenBonusChoosingBasket; }))
        << "ten picks without a Collect lead to the baskets again";
}

TEST(VideoSlotBrackwenBonusTest, TheRoundsAchievements) {
    struct Case {
        const char* name;
        int roundsBefore;
        int picks;
        int64_t win;
        std::vector<int> earned;
    };
    const std::vector<Case> cases = {
        {"nine picks, 9,999 credits", 0, 9, 9999, {}}, {"ten picks", 0, 10, 100, {22}},
        {"fifteen picks", 0, 15, 100, {22, 23}},       {"10,000 credits", 0, 3, 10000, {24}},
        {"the tenth round", 9, 3, 100, {20}},          {"the twenty-fifth round", 24, 3, 100, {20, 21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AchievementStore achievements;
        achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<BrackwenProbe>();
        m->SetBonusRounds(static_cast<uint8_t>(c.roundsBefore));
        m->SetPicksMade(c.picks);
        m->SetFeatureWinTotal(c.win);
        m->RecordBonusStats();
        EXPECT_EQ(m->BonusRounds(), c.roundsBefore + 1);
        for (int a : {20, 21, 22, 23, 24}) {
            const bool expected = std::find(c.earned.begin(), c.earned.end(), a) != c.earned.end();
            EXPECT_EQ(Earned(driver, a), expected) << "achievement " << a;
        }
    }
}

TEST(VideoSlotBrackwenBonusTest, FifteenPicksInOneRoundAwardTwentyTwoAndTwentyThree) {
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    int64_t credits = 0;
    int64_t baseWin = 0;
    BrackwenProbe* m = StartBonus(driver, credits, baseWin);
    ASSERT_NE(m, nullptr);
    const int64_t tb = TotalBetOf(*m);
    LayBoard(*m, {35, 36, 37, 38, 39});
    PickThrough(driver, *m, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
    for (int more = 0; more < 2; ++more) {
        ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == BrackwenBonusChoosingBasket; }));
        m->SetBasket(0, BasketMultiplier, 2);
        m->SetBasket(1, BasketMorePicks, 5);
        m->SetBasket(2, BasketMultiplier, 3);
        ClickAt(*m, m->GetBasketRect(1));
        ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == BrackwenBonusPicking; }));
        for (int k = 0; k < 5; ++k) {
            ClickAt(*m, m->GetPickRect(5 + more * 5 + k));
            driver.Frame(5);
        }
    }
    EXPECT_EQ(m->GetPicksMade(), 15);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == BrackwenBonusChoosingBasket; }));
    m->SetBasket(0, BasketMultiplier, 2);
    m->SetBasket(1, BasketMultiplier, 2);
    m->SetBasket(2, BasketMultiplier, 2);
    ClickAt(*m, m->GetBasketRect(0));
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == BrackwenBonusTotalShown; }));
    EXPECT_EQ(m->GetFeatureWinTotal(), 15 * tb * 2);
    ASSERT_TRUE(FramesUntil(driver, [m] { return !m->GetPopupOverlay().IsAnimating(); }));
    ClickAt(*m, {0.5f, 0.5f, 0.0f, 0.0f});
    EXPECT_TRUE(Earned(driver, 22));
    EXPECT_TRUE(Earned(driver, 23));
    ExpectPaid(driver, *m, credits, baseWin, 15 * tb * 2);
}

// Where a visit leaves the fruit basket.
enum class LeaveAt { Trigger, Welcome, ThreePicks, TimesThreeBasket };

// What a visit saw: the spin's own win, its total bet, the credits once the bet was taken and a
// credit's worth; the board as the machine cashed out; the player's balance and the record after.
struct BasketVisit {
    int64_t baseWin = 0;
    int64_t totalBet = 0;
    int64_t credits = 0;
    int64_t cents = 0;
    std::vector<bool> hidden, prize;
    std::vector<int> value;
    int multiplier = 1;
    bool multiplierChosen = false;
    bool collectHit = false;
    int64_t balance = -1;
    std::vector<uint8_t> record;
    std::vector<LeaveLogLines::Line> leaveLines; // the leave's game-log lines
    int64_t leavePaid = 0;                       // what leaving put on the credit meter
};

// A visit that starts the bonus (TriggerBonus, StartBonus) and plays to `at` (laying
// the board and clicking as the player would), then either leaves there or switches the developer's
// insta-spin on there, plays on until the round is paid, and leaves.
BasketVisit VisitBasket(LeaveAt at, bool playOn) {
    BasketVisit v;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    BrackwenProbe* m =
        at == LeaveAt::Trigger ? TriggerBonus(driver, v.credits, v.baseWin) : StartBonus(driver, v.credits, v.baseWin);
    if (!m) return v;
    v.totalBet = TotalBetOf(*m);
    v.cents = m->GetDenominationValue();
    if (at == LeaveAt::ThreePicks) {
        LayBoard(*m, {30, 31, 32, 33, 34});
        PickThrough(driver, *m, {{0, 1}, {1, 2}, {2, 3}});
    } else if (at == LeaveAt::TimesThreeBasket) {
        LayBoard(*m, {30, 31, 32, 33, 34});
        PickThrough(driver, *m, {{0, 1}, {1, 2}, {2, 3}, {3, 5}, {4, 1}});
        if (!FramesUntil(driver, [m] { return m->GetBonusState() == BrackwenBonusChoosingBasket; })) return v;
        for (int k = 0; k < 3; ++k)
            m->SetBasket(k, BasketMultiplier, 3);
        ClickAt(*m, m->GetBasketRect(2));
        driver.Frame(3);
        if (m->GetBonusState() != BrackwenBonusBasketChosen) return v;
    }
    m->onLeaving = [m, &v] {
        for (int i = 0; i < VideoSlotBrackwen::PickCount; ++i) {
            v.hidden.push_back(m->IsPickHidden(i));
            v.prize.push_back(m->IsPickPrize(i));
            v.value.push_back(m->GetPickValue(i));
        }
        v.multiplier = m->GetMultiplier();
        v.multiplierChosen = m->IsMultiplierBasketChosen();
        v.collectHit = m->IsCollectHit();
    };
    if (playOn) {
        // The insta-spin plays the round; it is switched off again once the round is recorded, before
        // it spins again, and the round's pause and the count-up of the spin's win run their course.
        m->SetInstaSpin(true);
        if (!FramesUntil(driver, [m] { return m->BonusRounds() == 1; })) return v;
        m->SetInstaSpin(false);
        if (!driver.WaitForIdle()) return v;
    }
    const int64_t before = driver.Roster().GetCurrentRealWorldBalance();
    const LeaveLogLines::Leave leave = LeaveLogLines::LeaveAndRead(driver, "Brackwen");
    v.leaveLines = leave.lines;
    v.leavePaid = leave.paid;
    // The $20 inserted were part of the balance all along; the seat's credits replace them.
    v.balance = driver.Roster().GetCurrentRealWorldBalance() - (before - 2000);
    v.record.assign(112, 0);
    driver.Stats().ReadStats(VideoSlotBrackwen::GameId, driver.PlayerId(), v.record.data(), 112, false);
    return v;
}

// Leaving the fruit basket at any moment from its trigger on pays exactly what the developer's insta-spin
// switched on at that moment would: the round is played out by its rules (it ends on a Collect or a
// multiplier basket), the picks and basket already chosen stand, and it never pays less than one total
// bet. The ledger is worked from the board as the machine left it: the prizes turned over (each its
// value in total bets; none at all counts one total bet) times a multiplier basket chosen; it is paid
// once with the spin's own win, recorded as one round, and equals the twin visit's that played on.
TEST(VideoSlotBrackwenBonusTest, LeavingPlaysTheRoundOutAsTheInstaSpinWould) {
    struct Case {
        const char* name;
        LeaveAt at;
        std::vector<int> kept; // picks turned over by the player before leaving
    };
    const Case cases[] = {
        {"the trigger on show", LeaveAt::Trigger, {}},
        {"the welcome", LeaveAt::Welcome, {}},
        {"after three picks", LeaveAt::ThreePicks, {0, 1, 2}},
        {"after a times-three basket", LeaveAt::TimesThreeBasket, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BasketVisit v = VisitBasket(c.at, false);
        ASSERT_EQ(v.hidden.size(), static_cast<size_t>(VideoSlotBrackwen::PickCount));
        EXPECT_TRUE(v.collectHit || v.multiplierChosen) << "the round ended by its rules";
        int64_t prizes = 0;
        for (size_t i = 0; i < v.hidden.size(); ++i)
            if (!v.hidden[i] && v.prize[i]) prizes += v.value[i];
        for (int i : c.kept)
            EXPECT_FALSE(v.hidden[static_cast<size_t>(i)]) << "pick " << i << " stands";
        if (c.at == LeaveAt::TimesThreeBasket) {
            EXPECT_TRUE(v.multiplierChosen);
            EXPECT_EQ(v.multiplier, 3);
            EXPECT_EQ(prizes, 12) << "the basket ended the round on the picks made";
        }
        const int64_t total = (prizes == 0 ? 1 : prizes) * (v.multiplierChosen ? v.multiplier : 1) * v.totalBet;
        EXPECT_GE(total, v.totalBet);
        EXPECT_EQ(Get32(v.record, 88), 1u);
        EXPECT_EQ(static_cast<int64_t>(Get64(v.record, 104)), total);
        EXPECT_EQ(static_cast<int64_t>(Get64(v.record, 72)), v.baseWin + total);
        EXPECT_EQ(v.balance, (v.credits + v.baseWin + total) * v.cents);
        // The game log accounts for the close: the basket's line pays its total and lists the picks and
        // basket leaving took, the spin's its own win, and the lines add up to what leaving paid.
        EXPECT_EQ(LeaveLogLines::Sum(v.leaveLines), v.leavePaid);
        const LeaveLogLines::Line* basket = LeaveLogLines::Find(v.leaveLines, "bonus game");
        ASSERT_NE(basket, nullptr);
        EXPECT_EQ(basket->paid, total);
        if (c.at != LeaveAt::TimesThreeBasket) {
            EXPECT_NE(basket->text.find("; choices: pick "), std::string::npos) << basket->text;
        }
        const LeaveLogLines::Line* spin = LeaveLogLines::Find(v.leaveLines, "spin at stops");
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->paid, v.baseWin);
        const BasketVisit twin = VisitBasket(c.at, true);
        EXPECT_EQ(twin.balance, v.balance) << "the insta-spin switched on there pays the same";
        // The same record, but for the seconds played (the twin plays on for longer).
        std::vector<uint8_t> twinRecord = twin.record;
        std::vector<uint8_t> record = v.record;
        ASSERT_EQ(twinRecord.size(), record.size());
        for (size_t i = 60; i < 64; ++i)
            twinRecord[i] = record[i] = 0;
        EXPECT_EQ(twinRecord, record);
    }
}

// The developer's insta-spin plays the round by its rules at once and pays it with the spin,
// switched on while the welcome shows or in the middle of the picks.
TEST(VideoSlotBrackwenBonusTest, InstaSpinPlaysTheRoundAtOnce) {
    for (bool midRound : {false, true}) {
        SCOPED_TRACE(midRound ? "in the middle of the picks" : "on the welcome");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        int64_t credits = 0;
        int64_t baseWin = 0;
        BrackwenProbe* m = StartBonus(driver, credits, baseWin);
        ASSERT_NE(m, nullptr);
        const int64_t tb = TotalBetOf(*m);
        if (midRound) {
            LayBoard(*m, {30, 31, 32, 33, 34});
            PickThrough(driver, *m, {{0, 5}, {1, 5}});
        }
        m->SetInstaSpin(true);
        ASSERT_TRUE(
            FramesUntil(driver, [m] { return m->GetPhase() == PhaseShowingWin || m->GetPhase() == PhaseReady; }));
        m->SetInstaSpin(false);
        const int64_t total = m->GetFeatureWinTotal();
        EXPECT_GT(total, 0);
        EXPECT_EQ(total % tb, 0);
        if (midRound) {
            EXPECT_GE(m->GetPicksMade(), 2);
            EXPECT_GE(total, 10 * tb) << "the picks made stand";
        }
        EXPECT_EQ(m->GetBonusState(), BrackwenBonusIdle);
        driver.Frame(5);
        EXPECT_EQ(m->GetCredits() + m->GetPendingWin(), credits + baseWin + total);
        EXPECT_EQ(m->BonusRounds(), 1);
    }
}

// The board on screen: every fruit in colour before the first pick; a turned pick shows its fruit
// grey with its value on top, the others stay in colour.
TEST(VideoSlotBrackwenBonusTest, TheBoardShowsHiddenFruitInColourAndTurnedFruitGrey) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    static const char* const Fruits[9] = {"Apple", "Banana", "Cherry", "Grapes",    "Kiwi",
                                          "Lemon", "Orange", "Peach",  "Watermelon"};
    for (const char* fruit : Fruits) {
        driver.Draw().AddImageFile(std::string("Brackwen/Gfx/Bonus/BonusRoundFruit/") + fruit + ".png", 80, 80);
        driver.Draw().AddImageFile(std::string("Brackwen/Gfx/Bonus/BonusRoundFruit/") + fruit + "_Desat.png", 80, 80);
    }
    for (int n = 1; n <= 5; ++n)
        driver.Draw().AddImageFile("Brackwen/Gfx/Bonus/Picks_" + std::to_string(n) + ".png", 160, 60);
    int64_t credits = 0;
    int64_t baseWin = 0;
    BrackwenProbe* m = StartBonus(driver, credits, baseWin);
    ASSERT_NE(m, nullptr);
    auto count = [&driver](bool grey) {
        int n = 0;
        for (const char* fruit : Fruits)
            n += driver.Draw().CountQuads(std::string("Brackwen/Gfx/Bonus/BonusRoundFruit/") + fruit +
                                          (grey ? "_Desat.png" : ".png"));
        return n;
    };
    SetMousePosition(0.99f, 0.99f); // over no pick
    driver.Frame();
    EXPECT_EQ(count(false), 40);
    EXPECT_EQ(count(true), 0);
    for (int i = 0; i < VideoSlotBrackwen::PickCount; ++i)
        EXPECT_FLOAT_EQ(m->GetPickOverlay(i).GetAlpha(), 0.0f) << "no value shows before the first pick";
    LayBoard(*m, {30, 31, 32, 33, 34});
    PickThrough(driver, *m, {{12, 3}});
    SetMousePosition(0.99f, 0.99f);
    driver.Frame(60);
    EXPECT_EQ(count(false), 39);
    EXPECT_EQ(count(true), 1);
    EXPECT_FLOAT_EQ(m->GetPickOverlay(12).GetAlpha(), 1.0f);
    EXPECT_EQ(driver.Draw().CountQuads("Brackwen/Gfx/Bonus/Picks_4.png"), 1) << "four picks left";
}
