// The Crandle machine's base game: its strips as committed, the line rule read both ways, the
// scatters, the Bonus trigger and the developer outcome that lands it.
#include "machines/edition/Crandle/VideoSlotCrandle.h"

#include "progress/AchievementStore.h"
#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "machines/edition/Crandle/CrandleProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace T = VideoSlotCrandleTables;

namespace {

enum : int {
    Air = 0,
    Ber = 1,
    Bon = 2,
    For = 3,
    Ham = 4,
    Man = 5,
    Pin = 6,
    Sca = 7,
    Sky = 8,
    Twi = 9,
    Ven = 10,
    Wil = 11
};

// The symbol counts per reel as the machine's pay charts give them (symbols 0..11).
const int RealCounts[5][12] = {{18, 14, 0, 8, 18, 14, 8, 6, 18, 12, 8, 4},
                               {16, 14, 0, 8, 16, 16, 6, 8, 16, 16, 8, 4},
                               {17, 14, 1, 10, 14, 16, 10, 6, 16, 10, 8, 6},
                               {14, 14, 0, 12, 16, 14, 10, 6, 14, 14, 8, 6},
                               {16, 14, 0, 10, 18, 14, 8, 6, 16, 10, 10, 6}};
const int DreamCounts[5][12] = {{16, 14, 0, 8, 16, 14, 8, 6, 16, 12, 10, 8},
                                {14, 14, 0, 8, 14, 14, 8, 8, 14, 16, 10, 8},
                                {13, 12, 1, 10, 12, 14, 10, 6, 14, 12, 16, 8},
                                {14, 14, 0, 12, 14, 14, 10, 6, 14, 12, 10, 8},
                                {16, 14, 0, 10, 18, 14, 8, 6, 16, 10, 10, 6}};

struct Win {
    int line, count, symbol, amount, flag;
    bool operator==(const Win& o) const {
        return line == o.line && count == o.count && symbol == o.symbol && amount == o.amount && flag == o.flag;
    }
};

std::ostream& operator<<(std::ostream& out, const Win& w) {
    return out << "{line " << w.line << ", " << w.count << " x " << w.symbol << ", " << w.amount << ", flag " << w.flag
               << "}";
}

std::vector<Win> WinsOf(const VideoSlotMachine& m) {
    std::vector<Win> wins;
    for (const WinRecord& w : m.GetWins())
        wins.push_back({w.line, w.count, w.symbols.empty() ? -1 : w.symbols[0], w.amount, w.flag});
    return wins;
}

// A window whose middle row (line 1) is `line` and whose other rows pay nothing on any line.
std::array<std::array<int, 3>, 5> MiddleRow(const std::array<int, 5>& line) {
    const int top[5] = {Air, Ber, Ham, Man, Sky};
    const int bottom[5] = {Twi, Ven, Air, Ber, Ham};
    std::array<std::array<int, 3>, 5> rows{};
    for (int r = 0; r < 5; ++r)
        rows[static_cast<size_t>(r)] = {top[r], line[static_cast<size_t>(r)], bottom[r]};
    return rows;
}

} // namespace

TEST(VideoSlotCrandleTest, IdentityLayoutAndSymbolRoles) {
    EXPECT_EQ(GetStatsRecordSize(VideoSlotCrandle::GameId), VideoSlotCrandle::StatsRecordSize);
    HeadlessMachineDriver driver;
    auto* m = driver.Start<CrandleProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetGameId(), VideoSlotCrandle::GameId);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotCrandle");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 128);
    EXPECT_TRUE(m->IsWild(Wil));
    EXPECT_EQ(m->GetJackpotSymbol(), Wil);
    EXPECT_TRUE(m->IsScatter(Sca));
    EXPECT_TRUE(m->IsBonusGameSymbol(Bon));
    EXPECT_TRUE(m->IsExtraFeatureSymbol(Bon));
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    EXPECT_EQ(m->GetPay(Wil, 5), 3500);
    EXPECT_EQ(m->GetPay(Pin, 5), 1000);
    EXPECT_EQ(m->GetPay(Sca, 3), 3);
    EXPECT_EQ(m->GetPay(Bon, 5), 0);
    const std::string sounds = "../../Slots/Quessaly/Crandle/Sounds/";
    EXPECT_EQ(m->GetSoundName(0), sounds + "CRDIntro.ogg");
    EXPECT_EQ(m->GetSoundName(2), sounds + "CRDReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), sounds + "CRDStoryboard.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Bon), sounds + "CRDBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Sca), "");
}

TEST(VideoSlotCrandleTest, TheWinSoundIsTheLargestLineOrScatterWinsAndAWildOneIsNotPlayedTwice) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<CrandleProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string sounds = "../../Slots/Quessaly/Crandle/Sounds/";
    m->SetBetAndLines(1, 25);
    m->SetBothWays(false, 0);
    // Five Wilds on line 1 (3500) beside three Scatters (75): the Wild's sound.
    m->SetWindow({{{Sca, Wil, Air}, {Ber, Wil, Sca}, {Sca, Wil, Ham}, {Man, Wil, Sky}, {Twi, Wil, Ven}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), sounds + "CRDWild.ogg");
    // Scatters alone: the Scatter's sound; nothing at all: no sound.
    m->SetWindow({{{Sca, Air, Ber}, {Ham, Sca, Man}, {Sca, Sky, Twi}, {Ven, Air, Ber}, {Ham, Man, Sky}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), sounds + "CRDScatter.ogg");
    m->ClearWinList();
    EXPECT_EQ(m->GetWinSoundName(), "");
}

TEST(VideoSlotCrandleTest, CommittedStripsHoldThePayChartCountsAndOneBonusOnReelThree) {
    for (int world : {RealWorld, DreamWorld}) {
        const auto& strips = world == DreamWorld ? T::BaseStripsDreamWorld : T::BaseStripsRealWorld;
        const auto& counts = world == DreamWorld ? DreamCounts : RealCounts;
        int bonusStops = 0;
        for (int r = 0; r < 5; ++r) {
            int seen[12] = {};
            for (int i = 0; i < 128; ++i) {
                const int s = strips[r][i];
                ASSERT_GE(s, 0) << "world " << world << " reel " << r << " stop " << i;
                ASSERT_LT(s, 12) << "world " << world << " reel " << r << " stop " << i;
                ++seen[s];
                if (s == Bon) {
                    ++bonusStops;
                    EXPECT_EQ(r, 2);
                }
            }
            for (int s = 0; s < 12; ++s)
                EXPECT_EQ(seen[s], counts[r][s]) << "world " << world << " reel " << r << " symbol " << s;
        }
        EXPECT_EQ(bonusStops, 1) << "world " << world;
    }
}

TEST(VideoSlotCrandleTest, DeveloperOutcomeTwoLandsTheBonusOnReelThreeInEitherWorld) {
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer().InWorld(world));
        auto* m = driver.Start<CrandleProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetForcedOutcome(2);
        std::array<int, 5> stops{};
        for (int r = 0; r < 5; ++r)
            stops[static_cast<size_t>(r)] = m->GetForcedStop(r);
        EXPECT_EQ(stops[2], 0);
        m->ShowStops(stops);
        EXPECT_EQ(m->CountSymbolOnReel(2, Bon, false), 1) << "world " << world;
        EXPECT_TRUE(m->CheckExtraFeatureTrigger());
        // Another outcome leaves reel 3 to chance.
        m->SetForcedOutcome(3);
        bool other = false;
        for (int i = 0; i < 20; ++i)
            other = other || m->GetForcedStop(2) != 0;
        EXPECT_TRUE(other);
    }
}

TEST(VideoSlotCrandleTest, FixedLinesPayByTheLineRule) {
    struct Case {
        const char* name;
        std::array<int, 5> line;
        bool bothWays;
        std::vector<Win> wins; // at 2 credits a line
    };
    const std::vector<Case> cases = {
        {"Wild, Wild, Fortress x3: Fortress five of a kind", {Wil, Wil, For, For, For}, false, {{0, 5, For, 1000, 0}}},
        {"five Wilds", {Wil, Wil, Wil, Wil, Wil}, false, {{0, 5, Wil, 7000, 0}}},
        {"three Wilds beat Bertha four", {Wil, Wil, Wil, Ber, Air}, false, {{0, 3, Wil, 60, 0}}},
        {"PinWings four beat three Wilds", {Wil, Wil, Wil, Pin, Ber}, false, {{0, 4, Pin, 300, 0}}},
        {"a Scatter first never pays", {Sca, Wil, Wil, Air, Air}, false, {}},
        {"the Bonus first never pays", {Bon, Wil, Wil, Air, Air}, false, {}},
        {"both ways: five Fortress pay twice",
         {For, For, For, For, For},
         true,
         {{0, 5, For, 1000, 0}, {0, 5, For, 1000, 1}}},
        {"both ways: three of each, the Wild in both",
         {For, For, Wil, Pin, Pin},
         true,
         {{0, 3, For, 40, 0}, {0, 3, Pin, 50, 1}}},
        {"one way: only the left three", {For, For, Wil, Pin, Pin}, false, {{0, 3, For, 40, 0}}},
    };
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver;
    auto* m = driver.Start<CrandleProbe>();
    ASSERT_TRUE(driver.Load());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m->SetBetAndLines(2, 1); // line 1 alone
        m->SetBothWays(c.bothWays, c.bothWays ? 5 : 0);
        m->SetWindow(MiddleRow(c.line));
        m->RunEvaluation();
        EXPECT_EQ(WinsOf(*m), c.wins);
        for (const WinRecord& w : m->GetWins())
            EXPECT_EQ(w.text.rfind("Line 1 Paid:", 0), 0u) << w.text;
    }
    EXPECT_TRUE(achievements.IsEarned(driver.PlayerId(), VideoSlotCrandle::GameId, 10)) << "five Fortress";
    EXPECT_TRUE(achievements.IsEarned(driver.PlayerId(), VideoSlotCrandle::GameId, 8)) << "five Wilds";
}

TEST(VideoSlotCrandleTest, AFlaggedWinLightsItsReelsFromTheRight) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<CrandleProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 1);
    m->SetBothWays(true, 3);
    m->SetWindow(MiddleRow({For, For, Wil, Pin, Pin}));
    m->RunEvaluation();
    m->SetAllCellStates(CellShown);
    m->HighlightWins();
    for (int r = 0; r < 5; ++r)
        EXPECT_NE(m->GetReel(r).cells[2].state, CellShown) << "reel " << r;
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(m->GetReel(r).cells[1].state, CellShown) << "top row, reel " << r;
        EXPECT_EQ(m->GetReel(r).cells[3].state, CellShown) << "bottom row, reel " << r;
    }
}

TEST(VideoSlotCrandleTest, ScattersPayTimesTheTotalBetAndSixPayLikeFive) {
    struct Case {
        int scatters;
        int amount; // at 1 credit on 25 lines
    };
    HeadlessMachineDriver driver;
    auto* m = driver.Start<CrandleProbe>();
    ASSERT_TRUE(driver.Load());
    for (const Case& c : std::vector<Case>{{2, 0}, {3, 75}, {4, 450}, {5, 2125}, {6, 2125}}) {
        SCOPED_TRACE(c.scatters);
        std::array<std::array<int, 3>, 5> rows{};
        const int fill[5] = {Air, Ber, Ham, Man, Sky};
        for (int r = 0; r < 5; ++r)
            rows[static_cast<size_t>(r)] = {fill[r], fill[(r + 2) % 5], fill[(r + 4) % 5]};
        for (int n = 0; n < c.scatters; ++n)
            rows[static_cast<size_t>(n % 5)][static_cast<size_t>(n / 5 * 2)] = Sca;
        m->SetBetAndLines(1, 25);
        m->SetBothWays(false, 0);
        m->SetWindow(rows);
        m->ClearWinList();
        m->EvaluateScatters();
        if (c.amount == 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->GetWins()[0].amount, c.amount);
        EXPECT_EQ(m->GetWins()[0].text,
                  "Scatter Paid:" + std::string(c.amount >= 1000 ? "2,125" : std::to_string(c.amount)));
    }
}

TEST(VideoSlotCrandleTest, BothWaysSpinsCountDownAndEnd) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<CrandleProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBothWays(true, 10);
    std::vector<int> shown;
    for (int i = 0; i < 11; ++i) {
        m->OnSpinStarted();
        shown.push_back(m->GetBothWaysSpinsLeft());
        if (i < 10) {
            EXPECT_TRUE(m->IsBothWaysActive()) << i;
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0}));
    EXPECT_FALSE(m->IsBothWaysActive());
}

TEST(VideoSlotCrandleTest, CounterLoopsNeverRepeatTwiceInARow) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<CrandleProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    int last = -1;
    for (int i = 0; i < 50; ++i) {
        m->PlayWinStinger();
        EXPECT_NE(m->GetLastCounterLoop(), last);
        last = m->GetLastCounterLoop();
        EXPECT_EQ(m->GetCreditCounter().loopSoundName,
                  "../../Slots/Quessaly/Crandle/Sounds/CRDCounterLoop" + std::to_string(last + 1) + ".ogg");
    }
}
