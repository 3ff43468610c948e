// The Beldrossa machine's two features through the engine, in the order the game draws them: the turkey
// shoot (its turkeys as built, no scare before the fourth shot, the chickens-gone end, all twenty
// turkeys with their 1000 line bets), the turkey hunt (the marked turkeys shot reel by reel from reel
// 1, top row first, a four-shot turkey ducking three times, the spin paid with the fallen turkeys'
// multipliers), and both on one spin (the shoot first, its "Bonus Paid:" record going into the list
// after the hunt, before the lines are paid). Every payment is checked against the ledger of
// BeldrossaProbe.h.
#include "machines/downloads/Beldrossa/VideoSlotBeldrossa.h"

#include "BeldrossaFlows.h"
#include "BeldrossaProbe.h"
#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace BeldrossaTesting;
using B = VideoSlotBeldrossa;

namespace {

struct Started {
    HeadlessMachineDriver driver{HeadlessOptions::Undrawn().Developer()};
    BeldrossaProbe* m = nullptr;
    Started() {
        m = driver.Start<BeldrossaProbe>();
        EXPECT_TRUE(driver.Load());
        EXPECT_TRUE(driver.Insert("20"));
    }
};

int64_t WindowPay(BeldrossaProbe& m, const BeldrossaProbe::FallenCells& fallen = {}) {
    return BeldrossaProbe::LedgerPay(m.GetWindow(), 1, 20, fallen);
}

} // namespace

// Twenty turkeys, each paying 15 line bets for itself and each chicken it hides (0 and 1 chickens a
// third of the time each, 2 and 3 a sixth), sorted back to front.
TEST(VideoSlotBeldrossaFeaturesTest, TheShootBuildsTwentyTurkeysWithTheirPrizes) {
    Started s;
    auto& m = *s.m;
    m.SetBetAndLines(3, 20);
    int hidden[4] = {};
    for (uint32_t seed = 1; seed <= 150; ++seed) {
        SeedRandom(seed);
        m.StartShoot();
        ASSERT_EQ(m.GetTurkeys().size(), 20u);
        EXPECT_EQ(m.GetBonusStage(), B::ShootDirections);
        EXPECT_EQ(m.GetBonusGameTotal(), 0);
        std::set<int> places;
        for (size_t i = 0; i < 20; ++i) {
            const auto& t = m.GetTurkeys()[i];
            ASSERT_GE(t.hiddenChickens, 0);
            ASSERT_LE(t.hiddenChickens, 3);
            ++hidden[t.hiddenChickens];
            EXPECT_EQ(t.prize, 15 * 3 * (t.hiddenChickens + 1));
            EXPECT_GE(t.scareCount, 0);
            EXPECT_LE(t.scareCount, 4);
            EXPECT_GE(t.pauseLength, 500);
            EXPECT_LE(t.pauseLength, 504);
            EXPECT_EQ(t.state, 0);
            places.insert(t.place);
            if (i > 0) {
                EXPECT_LE(m.GetTurkeys()[i - 1].sprite.y, t.sprite.y);
            }
        }
        EXPECT_EQ(places.size(), 20u);
    }
    const double n = 150.0 * 20.0;
    EXPECT_NEAR(hidden[0] / n, 1.0 / 3.0, 0.04);
    EXPECT_NEAR(hidden[1] / n, 1.0 / 3.0, 0.04);
    EXPECT_NEAR(hidden[2] / n, 1.0 / 6.0, 0.03);
    EXPECT_NEAR(hidden[3] / n, 1.0 / 6.0, 0.03);
}

// The first three shots never end the game and scare nobody, whatever the scare counts; the fourth
// scares the three revealed chickens away, which ends it. The shoot pays the four prizes once, with
// the spin that started it, and its round is recorded.
TEST(VideoSlotBeldrossaFeaturesTest, NoScareInTheFirstThreeShotsThenTheChickensGoneEnd) {
    Started s;
    auto& m = *s.m;
    const int64_t before = m.GetCredits();
    ASSERT_TRUE(SpinOn(s.driver, m, ShootStops));
    ASSERT_TRUE(RunUntil(s.driver, [&] { return m.GetBonusStage() == B::ShootDirections; }));
    EXPECT_EQ(m.GetScreen(), ScreenBonusGame);
    const int64_t spinPay = WindowPay(m);
    for (const auto& t : m.GetTurkeys())
        EXPECT_EQ(t.prize, 15 * (t.hiddenChickens + 1));
    const std::vector<int64_t> prizes = ArrangeFourShotShoot(m);
    // A click on the field away from any turkey does nothing while aiming.
    m.ClickAt(0.5f, 0.5f);
    ASSERT_EQ(m.GetBonusStage(), B::ShootAiming);
    m.ClickAt(0.5f, 0.02f);
    EXPECT_EQ(m.GetBonusStage(), B::ShootAiming);
    for (int shot = 0; shot < 3; ++shot) {
        SCOPED_TRACE(shot);
        ASSERT_TRUE(ShootAndSettle(s.driver, m, shot));
        EXPECT_EQ(m.GetBonusStage(), B::ShootAiming);
        EXPECT_EQ(m.CountIdleChickens(), shot + 1);
        for (const auto& c : m.GetChickens())
            EXPECT_EQ(c.state, 0) << "no chicken is scared before the fourth shot";
    }
    ASSERT_TRUE(ShootAndSettle(s.driver, m, 3));
    EXPECT_EQ(m.GetBonusStage(), B::ShootEndBox);
    EXPECT_EQ(m.GetInfoBoxKind(), B::InfoChickensGone);
    EXPECT_TRUE(m.GetChickens().empty());
    const int64_t shoot = prizes[0] + prizes[1] + prizes[2] + prizes[3];
    EXPECT_EQ(m.GetBonusGameTotal(), shoot);
    // The end box takes the click once it has faded in.
    ASSERT_TRUE(RunUntil(s.driver, [&] {
        m.ClickAt(0.5f, 0.5f);
        return m.GetBonusStage() == B::StageIdle;
    }));
    ASSERT_FALSE(m.GetWins().empty());
    EXPECT_EQ(m.GetWins()[0].text, "Bonus Paid:" + FormatMoney(static_cast<int>(shoot), MoneyFormatUnitsNoSymbol));
    EXPECT_EQ(m.GetWins()[0].symbols, std::vector<int32_t>{Bonus});
    EXPECT_EQ(m.GetWins()[0].count, 3);
    EXPECT_EQ(m.GetPendingWin(), shoot + spinPay);
    ASSERT_TRUE(s.driver.WaitForIdle());
    m.DoCommand(CommandCollect);
    EXPECT_EQ(m.GetCredits(), before - 20 + spinPay + shoot);
    ASSERT_NE(m.SessionRecord(), nullptr);
    EXPECT_EQ(LittleEndian::Get32(m.SessionBytes(), 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(m.SessionBytes(), 104)), shoot);
}

// With no chicken hidden anywhere the game ends only when all twenty turkeys are shot, which adds
// 1000 line bets to their prizes.
TEST(VideoSlotBeldrossaFeaturesTest, AllTwentyTurkeysAdd1000LineBets) {
    Started s;
    auto& m = *s.m;
    ASSERT_TRUE(SpinOn(s.driver, m, ShootStops));
    ASSERT_TRUE(RunUntil(s.driver, [&] { return m.GetBonusStage() == B::ShootDirections; }));
    int64_t prizes = 0;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(m.GetTurkeys()[static_cast<size_t>(i)].prize,
                  15 * (m.GetTurkeys()[static_cast<size_t>(i)].hiddenChickens + 1));
        prizes += m.GetTurkeys()[static_cast<size_t>(i)].prize;
        m.SetHiddenChickens(i, 0, 4);
    }
    m.ClickAt(0.5f, 0.5f);
    // Shot from the front of the field to the back.
    for (int turkey = 19; turkey >= 0; --turkey) {
        SCOPED_TRACE(turkey);
        ASSERT_TRUE(ShootAndSettle(s.driver, m, turkey));
        EXPECT_EQ(m.GetBonusStage(), turkey > 0 ? B::ShootAiming : B::ShootEndBox);
        EXPECT_EQ(m.CountLiveTurkeys(), turkey);
    }
    EXPECT_EQ(m.GetInfoBoxKind(), B::InfoTurkeysGone);
    EXPECT_EQ(m.GetBonusGameTotal(), prizes + 1000);
}

// The developer's insta-spin plays the shoot at once (the live turkeys in list order until it ends)
// and takes its end box: the shoot is paid with its spin.
TEST(VideoSlotBeldrossaFeaturesTest, InstaSpinPlaysTheShootAtOnce) {
    Started s;
    auto& m = *s.m;
    ASSERT_TRUE(SpinOn(s.driver, m, ShootStops));
    ASSERT_TRUE(RunUntil(s.driver, [&] { return m.GetBonusStage() == B::ShootDirections; }));
    const int64_t spin = WindowPay(m);
    const std::vector<int64_t> prizes = ArrangeFourShotShoot(m);
    m.SetInstant(true);
    s.driver.Frame();
    m.SetInstant(false);
    EXPECT_EQ(m.GetBonusStage(), B::StageIdle);
    EXPECT_EQ(m.CountLiveTurkeys(), 16);
    const int64_t shoot = prizes[0] + prizes[1] + prizes[2] + prizes[3];
    EXPECT_EQ(m.GetBonusGameTotal(), shoot);
    EXPECT_EQ(m.GetPendingWin() + (m.GetCredits() - 2000 + 20), shoot + spin);
}

// The hunt marks both wilds of W W Scatter and shoots them reel by reel from reel 1, top row first;
// each falls after the shots it drew; the spin is paid with their multipliers and the fallen turkeys
// stay hidden cells until the next spin.
TEST(VideoSlotBeldrossaFeaturesTest, TheHuntShootsReelByReelAndPaysTheMultipliedRuns) {
    for (uint32_t seed : {3u, 40u, 77u}) {
        SCOPED_TRACE(seed);
        Started s;
        auto& m = *s.m;
        SeedRandom(seed);
        const int64_t before = m.GetCredits();
        ASSERT_TRUE(SpinOn(s.driver, m, TwoWildStops));
        ASSERT_TRUE(RunUntil(s.driver, [&] { return m.GetPhase() == PhaseInGameBonus; }));
        EXPECT_EQ(m.GetScreen(), ScreenInGameBonus);
        EXPECT_TRUE(m.GetWins().empty());
        const BeldrossaProbe::FallenCells marked = m.Marked();
        ASSERT_EQ(marked.size(), 2u);
        ASSERT_EQ(marked.count({0, 1}), 1u);
        ASSERT_EQ(marked.count({1, 3}), 1u);
        std::vector<std::pair<int, int>> targets;
        int fired = 0;
        ASSERT_TRUE(RunUntil(s.driver, [&] {
            if (m.GetBonusStage() == B::HuntShoot &&
                (targets.empty() || targets.back() != std::make_pair(m.GetTargetReel(), m.GetTargetRow())))
                targets.emplace_back(m.GetTargetReel(), m.GetTargetRow());
            return m.GetPhase() != PhaseInGameBonus;
        }));
        for (const std::string& sound : m.GetSoundsPlayed())
            fired += sound == "QWDFireGun.ogg" ? 1 : 0;
        EXPECT_EQ(targets, (std::vector<std::pair<int, int>>{{0, 1}, {1, 3}}));
        EXPECT_EQ(fired, marked.at({0, 1}) + marked.at({1, 3}));
        EXPECT_EQ(m.Fallen(), marked);
        const int64_t pay = WindowPay(m, marked);
        // W W Scatter: 10 a credit times (a + 1) + (b + 1).
        EXPECT_EQ(pay, 10 * (marked.at({0, 1}) + 1 + marked.at({1, 3}) + 1));
        EXPECT_EQ(m.GetPendingWin(), pay);
        ASSERT_TRUE(s.driver.WaitForIdle());
        m.DoCommand(CommandCollect);
        EXPECT_EQ(m.GetCredits(), before - 20 + pay);
        // The next spin starts with no turkey on the reels.
        m.SpinStarted();
        EXPECT_TRUE(m.Marked().empty());
    }
}

// After the hunt the fallen turkeys' cells are not drawn (their symbol nor its animation): the
// "WildShotAlone" overlay stands on each, until the next spin starts.
TEST(VideoSlotBeldrossaFeaturesTest, FallenTurkeysAreDrawnAsTheirOverlaysOnly) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    const std::string wild = "Downloads09/Beldrossa/Gfx/Symbols/Wild.00.png";
    const std::string alone = "Downloads09/Beldrossa/Gfx/Symbols/WildShotAlone.png";
    driver.Draw().AddImageFile(wild, 130, 130);
    driver.Draw().AddImageFile(alone, 130, 130);
    auto* m = driver.Start<BeldrossaProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    auto drawn = [&](const std::string& texture) {
        const int before = driver.Draw().CountQuads(texture);
        m->Draw();
        return driver.Draw().CountQuads(texture) - before;
    };
    m->ShowStops(TwoWildStops);
    EXPECT_EQ(drawn(wild), 2);
    EXPECT_EQ(drawn(alone), 0);
    ASSERT_TRUE(SpinOn(driver, *m, TwoWildStops));
    ASSERT_TRUE(RunUntil(driver, [&] { return m->GetPhase() == PhaseInGameBonus; }));
    ASSERT_TRUE(RunUntil(driver, [&] { return m->GetPhase() != PhaseInGameBonus; }));
    ASSERT_EQ(m->Fallen().size(), 2u);
    driver.Frame(5);
    EXPECT_EQ(drawn(wild), 0);
    EXPECT_EQ(drawn(alone), 2);
    m->SpinStarted();
    EXPECT_EQ(drawn(alone), 0);
}

// A turkey needing four shots ducks three times (one duck sound and one shot each) and falls on the
// fourth; the hunt itself pays nothing.
TEST(VideoSlotBeldrossaFeaturesTest, AFourShotTurkeyDucksThreeTimesThenFalls) {
    Started s;
    auto& m = *s.m;
    m.ShowStops(HuntStops);
    m.SetBetAndLines(1, 20);
    m.StartHunt();
    ASSERT_EQ(m.Marked().size(), 1u);
    ASSERT_EQ(m.Marked().count({2, 3}), 1u);
    m.SetShotsNeeded(2, 3, 4);
    std::vector<int> takenAtDuck;
    const size_t soundsBefore = m.GetSoundsPlayed().size();
    int lastStage = -1;
    for (int i = 0; i < 5000 && m.GetBonusStage() != B::StageIdle; ++i) {
        m.RunHunt();
        if (m.GetBonusStage() == B::HuntDuck && lastStage != B::HuntDuck)
            takenAtDuck.push_back(m.GetTurkeyCell(2, 3).shotsTaken);
        lastStage = m.GetBonusStage();
        s.driver.Frame();
    }
    EXPECT_EQ(takenAtDuck, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(m.GetTurkeyCell(2, 3).shotsTaken, 4);
    EXPECT_TRUE(m.GetTurkeyCell(2, 3).fallen);
    std::vector<std::string> kinds;
    for (size_t i = soundsBefore; i < m.GetSoundsPlayed().size(); ++i)
        if (m.GetSoundsPlayed()[i] == "QWDWildDuckDown.ogg" || m.GetSoundsPlayed()[i] == "QWDFireGun.ogg")
            kinds.push_back(m.GetSoundsPlayed()[i]);
    EXPECT_EQ(kinds, (std::vector<std::string>{"QWDFireGun.ogg", "QWDWildDuckDown.ogg", "QWDFireGun.ogg",
                                               "QWDWildDuckDown.ogg", "QWDFireGun.ogg", "QWDWildDuckDown.ogg",
                                               "QWDFireGun.ogg"}));
    // Stove Stove W on the bottom line: 20 x 5, the other two stove pairs 2 each.
    EXPECT_EQ(m.GetInGameBonusTotal(), 0);
    EXPECT_EQ(WindowPay(m, m.Fallen()), 100 + 2 + 2);
}

// The aim: straight at the pilgrim's row, down one or two rows (1, 2), up one or two (3, 4).
TEST(VideoSlotBeldrossaFeaturesTest, AimDirections) {
    Started s;
    auto& m = *s.m;
    struct Case {
        int pilgrimRow, targetRow, direction;
    };
    const Case cases[] = {{2, 2, 0}, {2, 3, 1}, {1, 3, 2}, {2, 1, 3}, {3, 1, 4}, {1, 1, 0}, {3, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pilgrimRow) + " " + std::to_string(c.targetRow));
        BeldrossaProbe::Window w = {{{0, 2, 4, 5, 7}, {3, 5, 8, 0, 2}, {7, 8, 0, 4, 3}}};
        w[static_cast<size_t>(c.pilgrimRow - 1)][4] = Pilgrim;
        m.SetWindow(w);
        m.SetTarget(0, c.targetRow);
        EXPECT_EQ(m.GetAimDirection(), c.direction);
    }
    // Two pilgrims on reel 5: the first from the top aims.
    m.SetWindow({{{0, 2, 4, 5, 6}, {3, 5, 8, 0, 2}, {7, 8, 0, 4, 6}}});
    m.SetTarget(0, 3);
    EXPECT_EQ(m.GetAimDirection(), 2);
}

// One spin starting both: the shoot first; its record held back while the hunt runs; after the hunt
// the "Bonus Paid:" record goes into the list first and the lines follow with the multipliers, all
// paid once.
TEST(VideoSlotBeldrossaFeaturesTest, BothFeaturesTheShootFirstItsRecordAfterTheHunt) {
    Started s;
    auto& m = *s.m;
    const int64_t before = m.GetCredits();
    ASSERT_TRUE(SpinOn(s.driver, m, BothStops));
    ASSERT_TRUE(RunUntil(s.driver, [&] { return m.GetBonusStage() == B::ShootDirections; }));
    EXPECT_EQ(m.GetScreen(), ScreenBonusGame);
    const std::vector<int64_t> prizes = ArrangeFourShotShoot(m);
    m.ClickAt(0.5f, 0.5f);
    for (int shot = 0; shot < 4; ++shot)
        ASSERT_TRUE(ShootAndSettle(s.driver, m, shot));
    ASSERT_EQ(m.GetBonusStage(), B::ShootEndBox);
    const int64_t shoot = prizes[0] + prizes[1] + prizes[2] + prizes[3];
    ASSERT_TRUE(RunUntil(s.driver, [&] {
        m.ClickAt(0.5f, 0.5f);
        return m.GetBonusStage() != B::ShootEndBox;
    }));
    // The hunt follows at once, the shoot's record held back.
    EXPECT_EQ(m.GetPhase(), PhaseInGameBonus);
    EXPECT_EQ(m.GetScreen(), ScreenInGameBonus);
    EXPECT_TRUE(m.IsBonusWinHeldBack());
    EXPECT_EQ(m.GetHeldBackWin().amount, shoot);
    EXPECT_TRUE(m.GetWins().empty());
    const BeldrossaProbe::FallenCells marked = m.Marked();
    ASSERT_EQ(marked.size(), 1u);
    ASSERT_EQ(marked.count({0, 1}), 1u);
    ASSERT_TRUE(RunUntil(s.driver, [&] { return m.GetPhase() != PhaseInGameBonus; }));
    EXPECT_FALSE(m.IsBonusWinHeldBack());
    ASSERT_GE(m.GetWins().size(), 2u);
    EXPECT_EQ(m.GetWins()[0].text, "Bonus Paid:" + FormatMoney(static_cast<int>(shoot), MoneyFormatUnitsNoSymbol));
    const int64_t pay = WindowPay(m, marked);
    // W Chief on three lines: 5 each, times the turkey's shots + 1.
    EXPECT_EQ(pay, 15 * (marked.at({0, 1}) + 1));
    EXPECT_EQ(m.GetPendingWin(), shoot + pay);
    ASSERT_TRUE(s.driver.WaitForIdle());
    m.DoCommand(CommandCollect);
    EXPECT_EQ(m.GetCredits(), before - 20 + shoot + pay);
    EXPECT_EQ(LittleEndian::Get32(m.SessionBytes(), 88), 1u) << "one shoot recorded";
}
