// The click-a-scatter award: its draws in their order from a seeded generator, the base and prize of
// 3, 4 and 5 scatters, the mock auction that always ends at the drawn prize (never passing it), the
// click on a scatter, the "In Game Bonus Paid:" record the spin's evaluation adds once, and a spin
// that shows a bonus trigger and three scatters running only the bonus.
#include "machines/downloads/Vellisk/VideoSlotVellisk.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Vellisk/VelliskProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

using namespace VelliskTesting;


namespace {

// The award's draws worked apart: the pictures' 100 swaps, then the prize and the five others.
struct AwardDraws {
    std::array<int, 5> pictures{};
    int prize = 0;
    std::array<int, 5> others{};
};

AwardDraws DrawAward(uint32_t seed, int base) {
    std::mt19937 rng(seed);
    AwardDraws d;
    for (int i = 0; i < 5; ++i)
        d.pictures[static_cast<size_t>(i)] = i;
    for (int i = 0; i < 100; ++i) {
        const uint32_t a = rng() % 5u;
        const uint32_t b = rng() % 5u;
        std::swap(d.pictures[a], d.pictures[b]);
    }
    // 19 entries for a base of 1: 2 with 4 of 19, 3 with 5, 4 with 3, 5 to 11 with 1 each.
    static const int extra[19] = {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 5, 6, 7, 8, 9, 10};
    auto one = [&]() {
        const uint32_t r = rng();
        if (base == 1) return base + extra[r % 19u];
        if (base == 10) return base + static_cast<int>(static_cast<uint32_t>(5u * r) % 21u);
        return base + static_cast<int>(static_cast<uint32_t>(20u * r) % 31u);
    };
    d.prize = one();
    for (int& o : d.others)
        o = one();
    return d;
}

// Clicks the scatter on `reel` once the reveal is over, then steps the award to its end; every value
// shown on the way is collected.
std::vector<int> PlayAward(VelliskProbe& m, int reel, int row) {
    StepAwardPast(m, V::AwardReveal);
    EXPECT_EQ(m.GetFeatureStage(), V::AwardChoose);
    m.PointAtCell(reel, row);
    m.UpdateAward();
    EXPECT_EQ(m.GetHoveredScatterReel(), reel);
    m.Release();
    EXPECT_EQ(m.GetClickedScatterReel(), reel);
    std::vector<int> shown{m.GetScatterShown()};
    for (int i = 0; i < 2000 && m.IsAwardRunning(); ++i) {
        m.Age(3000);
        m.UpdateAward();
        shown.push_back(m.GetScatterShown());
    }
    return shown;
}

} // namespace

TEST(VelliskAwardTest, ItsDrawsComeInTheirOrderForThreeFourAndFiveScatters) {
    struct Case {
        std::initializer_list<int> reels;
        int base;
    };
    const Case cases[] = {{{0, 2, 4}, 1}, {{0, 1, 2, 3}, 10}, {{0, 1, 2, 3, 4}, 60}};
    for (const Case& c : cases)
        for (uint32_t seed : {1u, 77u, 4242u}) {
            SCOPED_TRACE("base " + std::to_string(c.base) + " seed " + std::to_string(seed));
            HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
            auto* m = driver.Start<VelliskProbe>();
            m->SetBetAndLines(1, 25);
            m->SetWindow(Scatters(c.reels));
            SeedRandom(seed);
            m->EnterAward();
            const AwardDraws d = DrawAward(seed, c.base);
            EXPECT_EQ(m->GetScatterBase(), c.base);
            EXPECT_EQ(m->GetScatterShown(), c.base);
            EXPECT_EQ(m->GetScatterPrize(), d.prize);
            for (int r = 0; r < 5; ++r) {
                EXPECT_EQ(m->GetScatterPicture(r), d.pictures[static_cast<size_t>(r)]) << r;
                EXPECT_EQ(m->GetScatterOtherPrize(r), d.others[static_cast<size_t>(r)]) << r;
            }
            EXPECT_EQ(m->GetFeatureStage(), V::AwardReveal);
            EXPECT_EQ(m->GetClickedScatterReel(), -1);
        }
}

// 2 credits on 25 lines: three scatters pay 2 x 50 to 11 x 50, and exactly the drawn prize, whatever
// the auction's course; the shown value only rises and never passes the prize.
TEST(VelliskAwardTest, ThreeScattersAtTwoCreditsOn25LinesPayTheDrawnPrizeOf2To11TotalBets) {
    std::vector<int> prizesSeen;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<VelliskProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("50"));
        m->SetBetAndLines(2, 25);
        m->SetWindow(Scatters({0, 2, 4}));
        SeedRandom(seed);
        m->EnterAward();
        const int prize = m->GetScatterPrize();
        ASSERT_GE(prize, 2);
        ASSERT_LE(prize, 11);
        prizesSeen.push_back(prize);
        const std::vector<int> shown = PlayAward(*m, 2, 1);
        EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
        EXPECT_LE(shown.back(), prize);
        EXPECT_EQ(shown.back(), prize);
        EXPECT_FALSE(m->IsAwardRunning());
        EXPECT_EQ(m->GetScreen(), ScreenReels);
        // The spin's evaluation added the award's record once; the window pays nothing else.
        EXPECT_EQ(m->PendingWin(), prize * 50);
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& w = m->GetWins().back();
        EXPECT_EQ(w.kind, WinKindScatterAnywhere);
        EXPECT_EQ(w.line, -1);
        EXPECT_EQ(w.symbols, std::vector<int32_t>{T::SymbolScatter});
        EXPECT_EQ(w.amount, prize * 50);
        EXPECT_EQ(w.text, "In Game Bonus Paid:" + FormatMoney(prize * 50, MoneyFormatUnitsNoSymbol));
        EXPECT_FALSE(m->IsAwardAwarded()) << "paid once";
    }
    EXPECT_GT(std::count(prizesSeen.begin(), prizesSeen.end(), 2) + std::count(prizesSeen.begin(), prizesSeen.end(), 3),
              0);
}

TEST(VelliskAwardTest, FiveScattersPayAtLeast60TotalBets) {
    for (uint32_t seed : {3u, 9u, 31u}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<VelliskProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("50"));
        m->SetBetAndLines(1, 25);
        m->SetWindow(Scatters({0, 1, 2, 3, 4}));
        SeedRandom(seed);
        m->EnterAward();
        const int prize = m->GetScatterPrize();
        EXPECT_GE(prize, 60);
        EXPECT_LE(prize, 90);
        EXPECT_EQ(PlayAward(*m, 4, 1).back(), prize);
        EXPECT_EQ(m->PendingWin(), prize * 25);
    }
}

TEST(VelliskAwardTest, OnlyAClickOnAScatterStartsTheAuction) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelliskProbe>();
    m->SetBetAndLines(1, 25);
    m->SetWindow(Scatters({0, 2, 4}));
    m->EnterAward();
    m->PointAtCell(2, 1);
    m->Release();
    EXPECT_EQ(m->GetFeatureStage(), V::AwardReveal) << "not while the pictures are revealed";
    StepAwardPast(*m, V::AwardReveal);
    ASSERT_EQ(m->GetFeatureStage(), V::AwardChoose);
    m->PointAtCell(1, 1); // a Horse
    m->UpdateAward();
    EXPECT_EQ(m->GetHoveredScatterReel(), -1);
    m->Release();
    EXPECT_EQ(m->GetFeatureStage(), V::AwardChoose);
    m->PointAtCell(4, 1);
    m->Release();
    EXPECT_EQ(m->GetFeatureStage(), V::AwardCountUp);
    EXPECT_EQ(m->GetClickedScatterReel(), 4);
}

// Bonus, Bonus, auctioneer on line 1 and three scatters: the engine shows the bonus trigger only; the
// bonus (played out by the developer's insta-spin) pays with the spin, and no award runs or pays.
TEST(VelliskAwardTest, ABonusTriggerWithThreeScattersRunsOnlyTheBonus) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<VelliskProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 25);
    VelliskProbe::Window both = BonusRow(T::SymbolAuctioneer);
    both[0][0] = T::SymbolScatter;
    both[0][3] = T::SymbolScatter;
    both[0][4] = T::SymbolScatter;
    m->SetWindow(both);
    ASSERT_TRUE(m->AwardTriggers());
    m->SetPhase(PhaseSpinning);
    m->ReelsStopped();
    EXPECT_EQ(m->GetPhase(), PhaseBonusGameTriggered);
    m->SetInstant(true);
    bool awardSeen = false;
    for (int i = 0; i < 20000 && !(m->GetPhase() == PhaseShowingWin && m->GetScreen() == ScreenReels); ++i) {
        driver.Frame();
        awardSeen = awardSeen || m->GetScreen() == ScreenInGameBonus;
    }
    EXPECT_FALSE(awardSeen);
    bool bonusPaid = false;
    for (const WinRecord& w : m->GetWins()) {
        EXPECT_EQ(w.text.rfind("In Game Bonus Paid:", 0), std::string::npos) << w.text;
        bonusPaid = bonusPaid || w.text.rfind("Bonus Paid:", 0) == 0;
    }
    EXPECT_TRUE(bonusPaid);
    for (const std::string& line : driver.LogLines())
        EXPECT_EQ(line.find("scatter award"), std::string::npos) << line;
}
