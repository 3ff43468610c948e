// The Quilbray machine's base game: identity and symbol roles, the committed strips of both money
// worlds, line and scatter pays on windows set cell by cell (amounts worked out here from the pay
// chart), stone cells counting as their symbols, the developer's outcomes 2 and 3 and the sounds.
#include "machines/edition/Quilbray/VideoSlotQuilbray.h"

#include "progress/AchievementStore.h"
#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"
#include "machines/edition/Quilbray/QuilbrayPayRules.h"
#include "machines/edition/Quilbray/QuilbrayProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

using namespace QuilbrayPayRules;

using namespace QuilbrayTesting;

namespace {

// Commas go in from the right, so each insertion leaves the positions still to come unchanged.
// 5000 has four digits, so i starts at 1 and gives "5,000"; 100 starts at 0 and stays as it is.
// The amount must not be negative, since a minus sign would count as a digit.
std::string Grouped(int64_t credits) {
    std::string digits = std::to_string(credits);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<size_t>(i), ",");
    return digits;
}

// With no store the answer is false, so an expectation of false holds for a missing store as well
// as for an unearned achievement.
bool Earned(HeadlessMachineDriver& driver, int index) {
    AchievementStore* store = GetAchievementStore();
    return store && store->IsEarned(driver.PlayerId(), VideoSlotQuilbray::GameId, index);
}

// Rows 1 and 3 of this window pay nothing on their own: line 1 is the middle row.
std::array<std::array<int, 3>, 5> MiddleRow(const std::array<int, 5>& row) {
    // Both outer rows are fixed, so a case varies only the middle row. These arrays run across the
    // reels, while the window is indexed by reel first and then by row from the top.
    const std::array<int, 5> top = {S1, Gg, Sn, Te, Sh};
    const std::array<int, 5> bottom = {Sh, Te, S3, Gg, S2};
    std::array<std::array<int, 3>, 5> window{};
    for (size_t r = 0; r < 5; ++r)
        window[r] = {top[r], row[r], bottom[r]};
    return window;
}

// The machine's visible cells are numbered 1 to 3 and the test window's 0 to 2, hence the row - 1.
// The result has the layout WindowWin takes, so a spun window can be priced by the test's own
// rules.
std::array<std::array<int, 3>, 5> WindowOf(const QuilbrayProbe& m) {
    std::array<std::array<int, 3>, 5> window{};
    for (int r = 0; r < 5; ++r)
        for (int row = 1; row <= 3; ++row)
            window[static_cast<size_t>(r)][static_cast<size_t>(row - 1)] = m.GetReel(r).cells[row].symbol;
    return window;
}

// One middle row with its expected result. The test multiplies the credits by the bet, and the
// achievement is the one index that may be earned.
struct LineCase {
    const char* name;
    std::array<int, 5> symbols;
    int64_t credits; // at 1 credit on the line
    int achievement; // -1: none
};

// gtest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// LineCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class QuilbrayLineTest : public ::testing::TestWithParam<LineCase> {};

} // namespace

TEST(VideoSlotQuilbrayTest, IdentityLayoutAndSymbolRoles) {
    EXPECT_EQ(GetStatsRecordSize(VideoSlotQuilbray::GameId), VideoSlotQuilbray::StatsRecordSize);
    HeadlessMachineDriver driver;
    auto* m = driver.Start<QuilbrayProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetGameId(), 270);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotQuilbray");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    // Each role is tested on all 13 symbols, so a role that spreads to a second symbol fails just
    // as a lost one does.
    for (int s = 0; s < 13; ++s) {
        EXPECT_EQ(m->IsWild(s), s == Wi) << s;
        EXPECT_EQ(m->IsScatter(s), s == Sc) << s;
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == Bo) << s;
        EXPECT_EQ(m->IsExtraFeatureSymbol(s), s == Sp) << s;
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
    }
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    EXPECT_EQ(m->GetJackpotSymbol(), Wi);
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexSymbolFirst + Cs), "Quilbray/Gfx/Symbols/CoiledSnake.png");
    // With no stored record the denomination and the counters start at 0.
    EXPECT_EQ(m->GetDenominationIndex(), 0);
    EXPECT_EQ(m->BonusRounds(), 0);
}

TEST(VideoSlotQuilbrayTest, StripsOfBothWorlds) {
    // Stops 0 to 63 of reel 1 as symbol numbers. The zeros stand at stops 3, 11, 21, 34 and 44,
    // which are the Bonus stops checked below.
    const std::array<int, 64> realReel1 = {3, 1,  10, 0, 11, 10, 8,  9, 10, 6,  7, 0, 8,  1, 2, 6,  8, 3, 7, 8, 10, 0,
                                           9, 7,  2,  1, 2,  12, 1,  9, 2,  10, 8, 2, 0,  9, 6, 10, 5, 2, 7, 1, 11, 8,
                                           0, 10, 2,  7, 12, 9,  11, 8, 11, 9,  5, 9, 11, 3, 7, 6,  5, 3, 1, 11};
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().InWorld(world));
        auto* m = driver.Start<QuilbrayProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_EQ(m->GetMoneyWorld(), world);
        for (int stop = 0; stop < 64; ++stop) {
            // The Dream World's reel 1 departs from the table at stop 33 only, where a Wild
            // replaces symbol 2.
            const int expected = world == DreamWorld && stop == 33 ? Wi : realReel1[static_cast<size_t>(stop)];
            EXPECT_EQ(m->GetReelStrip(0, stop), expected) << stop;
        }
        // The Bonus at stops 3, 11, 21, 34 and 44 of reels 1, 3 and 5 only; the special at 27 and 49 of reel 5.
        for (int reel = 0; reel < 5; ++reel) {
            // Whole lists of stops are compared, so a symbol at an extra stop fails as surely as
            // one that is missing.
            std::vector<int> bonus;
            std::vector<int> special;
            for (int stop = 0; stop < 64; ++stop) {
                if (m->GetReelStrip(reel, stop) == Bo) bonus.push_back(stop);
                if (m->GetReelStrip(reel, stop) == Sp) special.push_back(stop);
            }
            EXPECT_EQ(bonus, reel % 2 == 0 ? std::vector<int>({3, 11, 21, 34, 44}) : std::vector<int>()) << reel;
            EXPECT_EQ(special, reel == 4 ? std::vector<int>({27, 49}) : std::vector<int>()) << reel;
        }
        // The Dream World's changed stops.
        const bool dream = world == DreamWorld;
        // Each line holds the symbol of both worlds, so a Dream World change that reaches the real
        // strips fails too. Stop 10 of reel 2 is the one change listed here that does not bring a
        // Wild.
        EXPECT_EQ(m->GetReelStrip(1, 3), dream ? Wi : Sn);
        EXPECT_EQ(m->GetReelStrip(1, 10), dream ? Gg : Te);
        EXPECT_EQ(m->GetReelStrip(1, 27), dream ? Wi : Gg);
        EXPECT_EQ(m->GetReelStrip(2, 33), dream ? Wi : Cs);
        EXPECT_EQ(m->GetReelStrip(2, 48), dream ? Wi : Cs);
        EXPECT_EQ(m->GetReelStrip(3, 18), dream ? Wi : S3);
        EXPECT_EQ(m->GetReelStrip(3, 27), dream ? Wi : Te);
        // Reel 5 must hold two Wilds in either world; only their number is checked, not their
        // stops.
        int wilds5 = 0;
        for (int stop = 0; stop < 64; ++stop)
            wilds5 += m->GetReelStrip(4, stop) == Wi;
        EXPECT_EQ(wilds5, 2);
    }
}

TEST_P(QuilbrayLineTest, PaysTheLineAsTheChartSays) {
    const LineCase& c = GetParam();
    // Declared before the driver, the store is destroyed after it and so outlives the driver.
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<QuilbrayProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetWindow(MiddleRow(c.symbols));
    // The window is set once and evaluated at both bets. The bet of 3 must come last, because the
    // win records read after the loop are those of the last evaluation.
    for (int bet : {1, 3}) {
        m->SetBetAndLines(bet, 1);
        EXPECT_EQ(m->RunEvaluation(), c.credits * bet);
        EXPECT_EQ(LineWin(c.symbols, bet), c.credits * bet) << "the test's own rules";
    }
    if (c.credits > 0) {
        // A line that can be read two ways, as wilds or as the symbol they stand for, still leaves
        // a single record.
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& win = m->GetWins()[0];
        EXPECT_EQ(win.kind, WinKindPayline);
        EXPECT_EQ(win.line, 0);
        EXPECT_EQ(win.text, "Line 1 Paid:" + Grouped(c.credits * 3));
    }
    // With an expected index of -1 no index matches, so none of the 16 may be earned; otherwise
    // exactly the named one must be.
    for (int index = 0; index < 16; ++index)
        EXPECT_EQ(Earned(driver, index), index == c.achievement) << index;
}

// Leading wilds can be read two ways. W W CoiledSnake x3 is paid as five snakes, 400, but W W W
// Soldier1 Soldier2 is paid as three wilds, 200, and not as four Soldier1. A Bonus or Scatter
// cannot be replaced by a Wild, so those lines pay nothing.
INSTANTIATE_TEST_SUITE_P(
    Lines, QuilbrayLineTest,
    ::testing::Values(LineCase{"W W CoiledSnake x3 pays the snakes' five", {Wi, Wi, Cs, Cs, Cs}, 400, 11},
                      LineCase{"W W W Soldier1 Soldier2 pays three wilds", {Wi, Wi, Wi, S1, S2}, 200, -1},
                      LineCase{"W W Coin Temple pays two wilds", {Wi, Wi, Co, Te, S1}, 10, -1},
                      LineCase{"Coin Coin Temple pays two coins", {Co, Co, Te, S1, S2}, 2, -1},
                      LineCase{"two Temples pay nothing", {Te, Te, S1, S2, S3}, 0, -1},
                      LineCase{"W Bonus pays nothing", {Wi, Bo, Te, Te, Te}, 0, -1},
                      LineCase{"Bonus W W pays nothing", {Bo, Wi, Wi, S1, S2}, 0, -1},
                      LineCase{"a line from the Scatter pays nothing", {Sc, Wi, Wi, Wi, Wi}, 0, -1},
                      LineCase{"five wilds", {Wi, Wi, Wi, Wi, Wi}, 5000, 8},
                      LineCase{"five Temples", {Te, Te, Te, Te, Te}, 250, 13},
                      LineCase{"four Soldier3", {S3, S3, S3, S3, S1}, 50, 6},
                      LineCase{"five coins award nothing", {Co, Co, Co, Co, Co}, 100, -1}),
    [](const ::testing::TestParamInfo<LineCase>& param) {
        // gtest takes the returned string as the test's suffix and needs it to be unique within
        // the suite, so no two cases may end up with the same name.
        std::ostringstream os;
        PrintCaseName(param.param.name, &os);
        return os.str();
    });

TEST(VideoSlotQuilbrayTest, ScattersPayTimesTheTotalBetAndSixPayAsFive) {
    struct Case {
        int scatters;
        int64_t totalBets;
        int achievement;
    };
    // Six Scatters pay the 100 total bets of five but earn neither achievement, so achievement 21
    // belongs to exactly five.
    for (const Case& c :
         std::vector<Case>{{1, 0, -1}, {2, 0, -1}, {3, 2, -1}, {4, 20, 20}, {5, 100, 21}, {6, 100, -1}}) {
        SCOPED_TRACE(c.scatters);
        // Store and driver are made anew for each count; a shared store would carry the
        // achievement earned at five into the case of six, which expects none.
        AchievementStore achievements;
        achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<QuilbrayProbe>();
        ASSERT_TRUE(driver.Load());
        // A window that pays nothing on any line, then Scatters in row 3 of the reels in turn and row 1 of reel 1.
        std::array<std::array<int, 3>, 5> window = {
            {{S1, Gg, Sh}, {Te, Sn, S2}, {S3, Cs, Gg}, {Sh, Te, S1}, {Gg, S2, Sn}}};
        for (int i = 0; i < c.scatters; ++i) {
            // There are only five reels, so the sixth Scatter is a second one on reel 1. It must
            // be counted too, which shows that cells are counted and not reels.
            if (i < 5)
                window[static_cast<size_t>(i)][2] = Sc;
            else
                window[0][0] = Sc;
        }
        m->SetWindow(window);
        // The total bet is 2 * 25 = 50 credits, so three Scatters pay 2 * 50 = 100 and five pay
        // 100 * 50 = 5000, shown as "5,000".
        m->SetBetAndLines(2, 25);
        EXPECT_EQ(m->RunEvaluation(), c.totalBets * 50);
        EXPECT_EQ(WindowWin(window, 2, 25), c.totalBets * 50) << "the test's own rules";
        if (c.totalBets > 0) {
            // The scatter record is expected last in the list, after whatever the paylines added.
            const WinRecord& win = m->GetWins().back();
            EXPECT_EQ(win.kind, WinKindCellList);
            // The record keeps all the Scatters, six cells included, even though the pay stops
            // rising at five.
            EXPECT_EQ(win.count, c.scatters);
            EXPECT_EQ(win.cells.size(), static_cast<size_t>(c.scatters));
            EXPECT_EQ(win.text, "Scatter Paid:" + Grouped(c.totalBets * 50));
        }
        EXPECT_EQ(Earned(driver, 20), c.achievement == 20);
        EXPECT_EQ(Earned(driver, 21), c.achievement == 21);
    }
}

TEST(VideoSlotQuilbrayTest, AStoneCellCountsAsItsStoneSymbol) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<QuilbrayProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 1);
    // Two stone Temples on line 1 with a new Temple beside them pay three Temples, though the reels
    // below the stones show other symbols; a stone Wild substitutes as a reel Wild.
    m->SetWindow(MiddleRow({S1, S2, Te, Sh, Gg}));
    m->SetStone(0, 2, Te);
    m->SetStone(1, 2, Te);
    EXPECT_EQ(m->RunEvaluation(), 15);
    m->SetStone(3, 2, Wi);
    EXPECT_EQ(m->RunEvaluation(), 50) << "Temple Temple Temple Wild: four Temples";
    // Stone Scatters count for the scatter pay (reels' own cells hold no Scatter).
    m->SetBetAndLines(1, 25);
    m->SetWindow({{{S1, Gg, Sh}, {Te, Sn, S2}, {S3, Cs, Gg}, {Sh, Te, S1}, {Gg, S2, Sn}}});
    // Three stone Scatters at a total bet of 1 * 25 pay 2 * 25 = 50, the amount in the text below.
    // Only the last record is read, so line wins beside it do not matter.
    for (int r : {0, 2, 4})
        m->SetStone(r, 3, Sc);
    EXPECT_EQ(m->CountSymbolOnReel(2, Sc, false), 1);
    m->RunEvaluation();
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWins().back().text, "Scatter Paid:50");
    // The bonus trigger counts the reels' own cells, also those under a stone.
    m->SetCell(0, 1, Bo);
    m->SetCell(2, 1, Bo);
    m->SetCell(4, 1, Bo);
    // The stones go over the Bonus cells just set. Unlike the line and scatter pays, the trigger
    // must ignore them and still find three Bonus symbols.
    m->SetStone(0, 1, Te);
    m->SetStone(2, 1, Te);
    m->SetStone(4, 1, Te);
    EXPECT_TRUE(m->CheckBonusGameTrigger());
}

TEST(VideoSlotQuilbrayTest, DeveloperOutcomeTwoShowsThreeBonusSymbolsAndStartsTheBonus) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<QuilbrayProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    // The presses are bounded, so a command that stops working ends the loop instead of hanging
    // the test.
    for (int i = 0; i < 10 && m->GetBetPerLine() != 1; ++i)
        m->DoCommand(CommandBetOne);
    for (int i = 0; i < 50 && m->GetLinesPlayed() != 25; ++i)
        m->DoCommand(CommandSelectLines);
    ASSERT_EQ(m->GetLinesPlayed(), 25);
    const int64_t before = m->GetCredits();
    driver.ReleaseKey(OIS::KC_1);
    driver.ReleaseKey(OIS::KC_B);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() == PhaseBonusGameTriggered; }));
    // The bet per line was brought to 1 above, yet the spin costs 5 * 25 = 125: the developer's
    // spin raises the bet by itself.
    EXPECT_EQ(before - m->GetCredits(), 125) << "a maximum bet";
    for (int reel : {0, 2, 4}) {
        // A reel's stop lies one before its first visible cell, so stop 2 shows strip stops 3, 4
        // and 5. The modulo covers stop 63, whose first visible cell is strip stop 0.
        EXPECT_EQ((m->GetReel(reel).stop + 1) % 64, 3) << reel;
        // Stops 3, 4 and 5: Bonus, Temple, Soldier3.
        EXPECT_EQ(m->GetReel(reel).cells[1].symbol, Bo);
        EXPECT_EQ(m->GetReel(reel).cells[2].symbol, Te);
        EXPECT_EQ(m->GetReel(reel).cells[3].symbol, S3);
    }
    // The window is copied while the spin's symbols are still showing, before the bonus is played.
    const auto window = WindowOf(*m);
    // The bonus is played; the spin's own wins are paid with it when it ends.
    const int64_t spinWin = WindowWin(window, 5, 25);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetFeatureStep() == VideoSlotQuilbray::BonusChoosing; }));
    // Every soldier gets the same prize of 25 credits, so the total does not depend on which ones
    // are picked.
    for (int s = 0; s < 15; ++s)
        m->SetSoldier(s, VideoSlotQuilbray::SoldierPrizeCredits, 25);
    int picks = 0;
    while (m->GetPhase() == PhaseBonusGame && picks < 20) {
        if (m->GetFeatureStep() == VideoSlotQuilbray::BonusChoosing) {
            // The first soldier that accepts the pick ends the search; one that refuses just
            // passes it to the next.
            for (int s = 0; s < 15; ++s)
                if (m->PickSoldier(s)) break;
            ++picks;
        }
        if (m->GetFeatureStep() == VideoSlotQuilbray::BonusComplete) m->FinishBonusRound();
        driver.Frame();
    }
    EXPECT_EQ(picks, 5);
    ASSERT_TRUE(driver.WaitForIdle());
    // Five picks of 25 bring 125 credits, which cancels the bet of 125, so the balance ends at
    // before + spinWin.
    EXPECT_EQ(m->GetCredits(), before - 125 + spinWin + 5 * 25);
}

TEST(VideoSlotQuilbrayTest, DeveloperOutcomeThreeShowsTheSpecialOnReelFiveAndStartsTheStones) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<QuilbrayProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    for (int i = 0; i < 50 && m->GetLinesPlayed() != 25; ++i)
        m->DoCommand(CommandSelectLines);
    const int64_t before = m->GetCredits();
    driver.ReleaseKey(OIS::KC_2);
    driver.ReleaseKey(OIS::KC_B);
    // PhaseReady is excluded as well, or the wait could end before the reels have begun to turn.
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() != PhaseSpinning && m->GetPhase() != PhaseReady; }));
    EXPECT_EQ((m->GetReel(4).stop + 1) % 64, 27);
    // Stops 27, 28 and 29 of reel 5: the special, CoiledSnake, Soldier2.
    EXPECT_EQ(m->GetReel(4).cells[1].symbol, Sp);
    EXPECT_EQ(m->GetReel(4).cells[2].symbol, Cs);
    EXPECT_EQ(m->GetReel(4).cells[3].symbol, S2);
    const auto window = WindowOf(*m);
    // This test does not set the bet per line itself, so it is read back from the machine after
    // the spin.
    const int64_t bet = m->GetBetPerLine() * int64_t{25};
    const int64_t spinWin = WindowWin(window, m->GetBetPerLine(), 25);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() == PhaseExtraFeature; }));
    // The spin was paid before the feature opened.
    EXPECT_EQ(m->GetCredits(), before - bet + spinWin);
    EXPECT_EQ(m->GetFeatureStep(), VideoSlotQuilbray::StoneChoosing);
}

TEST(VideoSlotQuilbrayTest, SoundCues) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<QuilbrayProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string s = "../../Slots/Quessaly/Quilbray/Sounds/Quilbray";
    EXPECT_EQ(m->GetSoundName(0), s + "Intro.ogg");
    EXPECT_EQ(m->GetSoundName(1), s + "LeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), s + "ReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), s + "Storyboard.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Bo), s + "Bonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Sp), s + "Reel5SpecialSymbol.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Te), "");
    // The largest payline win with a sound names it.
    m->SetBetAndLines(1, 25);
    m->SetWindow(MiddleRow({Te, Te, Te, S1, S2}));
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), s + "Temple.ogg");
    // Counter loops 1..5 never repeat the previous one.
    int previous = -1;
    for (int i = 0; i < 20; ++i) {
        m->PlayWinStinger();
        const int loop = m->GetLastCounterLoop();
        EXPECT_GE(loop, 1);
        EXPECT_LE(loop, 5);
        EXPECT_NE(loop, previous);
        previous = loop;
    }
}
