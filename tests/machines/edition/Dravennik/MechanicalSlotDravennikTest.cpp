// The Dravennik machine without a window: the line rule worked by hand, the developer's fixed stops,
// the whole feature on chosen stops (the bonus symbol, the automatic spin, the free spins and the
// pick bonus) checked against credit ledgers worked out here, leaving in the middle of the pick
// bonus, the automatic spin on a meter holding less than one bet, and the 112-byte record.
#include "machines/edition/Dravennik/MechanicalSlotDravennik.h"

#include "machines/edition/Dravennik/DravennikStops.h"
#include "machines/edition/Dravennik/HostCharacter.h"
#include "slots/mechanical/MechanicalCaseLayout.h"
#include "tools/StandInAssets/StandInManifest.h"

#include "app/PlayerRecord.h"
#include "engine/VarnixRandom.h"
#include "machines/edition/mechanical/MechanicalStatsRecord.h"
#include "progress/AchievementStore.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsRecordLayouts.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace DravennikStops;

namespace {

namespace LE = LittleEndian;
namespace T = MechanicalSlotDravennikTables;
using D = MechanicalSlotDravennik;
constexpr int RecordSize = 112;

// The machine with chosen stops for its next spins (the reel's stop s: rows s+2, s+3, s+4 in view).
class DravennikProbe : public MechanicalSlotDravennik {
public:
    using MechanicalSlotDravennik::MechanicalSlotDravennik;
    void QueueStops(std::array<int, 3> stops, int times = 1) {
        for (int i = 0; i < times; ++i)
            queue_.push_back(stops);
    }
    int GetForcedStop(int reel) override {
        if (queue_.empty()) return MechanicalSlotDravennik::GetForcedStop(reel);
        const int target = (queue_.front()[static_cast<size_t>(reel)] + 3) & 63;
        if (reel == 2) queue_.pop_front();
        return target;
    }
    void OnPrepareSpin() override {
        MechanicalSlotDravennik::OnPrepareSpin();
        if (!queue_.empty()) forcedOutcomeArmed_ = 1;
    }
    void SetCredits(int64_t credits) { creditMeter_ = credits; }
    bool Idle() { return IsIdle(); }
    int BonusRounds() const { return bonusRounds_; }
    size_t Queued() const { return queue_.size(); }

private:
    std::deque<std::array<int, 3>> queue_;
};

HeadlessMachineDriver::Options DevOptions() {
    HeadlessMachineDriver::Options o;
    o.developerMode = true;
    return o;
}

bool RunUntil(HeadlessMachineDriver& driver, const std::function<bool()>& done, int maxFrames = 20000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        driver.Frame();
    }
    return done();
}

struct Visit {
    // `stored`: the Real World record on file before the machine opens.
    explicit Visit(int coins = 5, const std::vector<uint8_t>& stored = {}) {
        if (!stored.empty()) {
            EXPECT_EQ(driver.Stats().WriteStats(MechanicalSlotDravennik::GameId, driver.PlayerId(), stored.data(),
                                                static_cast<int>(stored.size()), false),
                      1);
        }
        m = driver.Start<DravennikProbe>();
        EXPECT_TRUE(driver.Load());
        EXPECT_TRUE(driver.Insert("20"));
        for (int i = 0; i < coins; ++i)
            m->DoCommand(CommandBetOne);
        if (m->GetLinesPlayed() < 1) m->DoCommand(CommandSelectLines);
        EXPECT_EQ(m->GetBetPerLine(), coins);
        EXPECT_EQ(m->GetLinesPlayed(), 1);
        start = m->GetCredits();
    }
    // The bonus spin, then the automatic spin on `automatic`.
    bool ReachAutomaticSpin(std::array<int, 3> automatic) {
        m->QueueStops(BonusSpin);
        m->QueueStops(automatic);
        if (!driver.Spin()) return false;
        if (!RunUntil(driver, [&] { return m->GetFeatureState() == D::StateWaiting; })) return false;
        return RunUntil(driver, [&] { return m->GetFeatureState() != D::StateWaiting; });
    }
    bool ReachPickBonus() {
        if (!ReachAutomaticSpin(SevensLine)) return false;
        m->QueueStops(NothingSpin, T::FreeSpinsAwarded);
        return RunUntil(driver, [&] { return m->GetFeatureState() == D::StateDirections; });
    }
    bool Pick(int index) {
        m->HoverAt(T::ItemCentres[index][0], T::ItemCentres[index][1]);
        const int32_t before = m->GetFeatureState();
        if (!m->ClickPickScreen()) return false;
        if (m->GetFeatureState() == before) return false;
        // The reveal runs 2 s.
        return RunUntil(driver, [&] {
            return m->GetFeatureState() == D::StateSecondPick || m->GetFeatureState() == D::StateThirdPick ||
                   m->GetFeatureState() == D::StateResults;
        });
    }

    HeadlessMachineDriver driver{DevOptions()};
    DravennikProbe* m = nullptr;
    int64_t start = 0;
};

// --- the line rule ---------------------------------------------------------------------------------------

struct LineCase {
    const char* name;
    std::array<int32_t, 3> symbols;
    int64_t pay; // x the bet per line, by hand
    int32_t achievement;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

constexpr int32_t B0 = T::Bonus, SB = T::SingleBar, DB = T::DoubleBar, TB = T::TripleBar, S7B = T::SevenB,
                  S7A = T::SevenA, X2 = T::Wild2X, W = T::Wild, _ = T::Blank;

const LineCase LineCases[] = {
    {"W W W 250", {W, W, W}, 250, 1},
    {"Wild2X W W 1000", {X2, W, W}, 1000, 0},
    {"SB W DB any bars 2", {SB, W, DB}, 2, -1},
    {"SB Wild2X DB any bars doubled 4", {SB, X2, DB}, 4, -1},
    {"7A Wild2X 7A 30 doubled 60", {S7A, X2, S7A}, 60, 2},
    {"7B 7A W any sevens 15", {S7B, S7A, W}, 15, -1},
    {"three 7A 30", {S7A, S7A, S7A}, 30, 2},
    {"three 7B 20", {S7B, S7B, S7B}, 20, 3},
    {"three TB 15", {TB, TB, TB}, 15, 4},
    {"three SB 5 beats any bars", {SB, SB, SB}, 5, -1},
    {"DB DB W 10", {DB, DB, W}, 10, -1},
    {"a blank pays nothing", {W, _, W}, 0, -1},
    {"the bonus symbol with two wilds pays nothing", {W, W, B0}, 0, -1},
    {"7A TB 7A nothing", {S7A, TB, S7A}, 0, -1},
};

class DravennikLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(DravennikLineTest, PaysTheHandWorkedAmountAtThreeCoinsWithItsAchievement) {
    const LineCase& c = GetParam();
    HeadlessMachineDriver driver(DevOptions());
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    auto* m = driver.Start<DravennikProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    for (int i = 0; i < 3; ++i)
        m->DoCommand(CommandBetOne);
    ASSERT_EQ(m->GetBetPerLine(), 3);
    MechanicalReelCell cells[3];
    std::vector<MechanicalReelCell*> line;
    for (size_t r = 0; r < 3; ++r) {
        cells[r].symbol = c.symbols[r];
        line.push_back(&cells[r]);
    }
    m->ClearWins();
    m->EvaluateLine(line, 2);
    if (c.pay == 0) {
        EXPECT_TRUE(m->GetWins().empty());
    } else {
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->GetWins()[0].amount, c.pay * 3);
        EXPECT_EQ(m->GetWins()[0].text,
                  "Line 3 Paid: " + FormatMoney(static_cast<int>(c.pay * 3), MoneyFormatUnitsNoSymbol));
    }
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(achievements.IsEarned(driver.PlayerId(), MechanicalSlotDravennik::GameId, index),
                  index == c.achievement)
            << index;
    EXPECT_EQ(m->EvaluateLineSymbols({c.symbols[0], c.symbols[1], c.symbols[2]}, 0, 3), c.pay * 3);
    EXPECT_FALSE(m->IsTopJackpotWin());
}

INSTANTIATE_TEST_SUITE_P(Lines, DravennikLineTest, ::testing::ValuesIn(LineCases));

TEST(DravennikLineRuleTest, TheWinLightsTheDoublingWildFirst) {
    EXPECT_EQ(D::PayLine({S7A, X2, S7A}).lit, (std::vector<int32_t>{X2, S7A, W}));
    EXPECT_EQ(D::PayLine({X2, W, W}).lit, (std::vector<int32_t>{X2, W}));
    EXPECT_EQ(D::PayLine({S7B, S7A, W}).lit, (std::vector<int32_t>{S7A, S7B, W}));
    EXPECT_EQ(D::PayLine({SB, W, DB}).lit, (std::vector<int32_t>{SB, DB, TB, W}));
}

// --- fixed stops ------------------------------------------------------------------------------------------

TEST(DravennikFixedStopsTest, EachDeveloperKeyShowsItsRowsInBothWorlds) {
    const struct {
        int key;
        int world;
        int32_t rows[3][3]; // per reel: top, middle, bottom
    } cases[] = {
        {OIS::KC_1, RealWorld, {{8, 5, 8}, {8, 5, 8}, {8, 5, 8}}},
        {OIS::KC_2, RealWorld, {{8, 4, 8}, {8, 3, 8}, {8, 2, 8}}},
        {OIS::KC_3, RealWorld, {{3, 7, 2}, {8, 5, 8}, {3, 8, 2}}},
        {OIS::KC_4, RealWorld, {{8, 5, 8}, {8, 2, 5}, {8, 5, 8}}},
        {OIS::KC_1, DreamWorld, {{8, 5, 8}, {8, 5, 8}, {8, 5, 8}}},
        {OIS::KC_2, DreamWorld, {{8, 4, 8}, {8, 3, 7}, {7, 2, 8}}},
        {OIS::KC_3, DreamWorld, {{3, 7, 2}, {8, 5, 8}, {3, 7, 2}}},
        {OIS::KC_4, DreamWorld, {{8, 5, 8}, {8, 2, 5}, {8, 5, 8}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + (c.world == DreamWorld ? " dream" : " real"));
        HeadlessMachineDriver::Options options = DevOptions();
        options.moneyWorld = c.world;
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<MechanicalSlotDravennik>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        EXPECT_TRUE(driver.ReleaseKey(c.key));
        EXPECT_TRUE(driver.ReleaseKey(OIS::KC_B));
        ASSERT_TRUE(driver.WaitForIdle());
        for (int r = 0; r < 3; ++r)
            for (int row = 0; row < 3; ++row)
                EXPECT_EQ(m->GetReel(r).cells[row + 2].symbol, c.rows[r][row]) << "reel " << r << " row " << row;
    }
}

TEST(DravennikFixedStopsTest, KeyOnePaysThreeSevenAOnTheMiddleLineAtMaxBet) {
    HeadlessMachineDriver driver(DevOptions());
    auto* m = driver.Start<MechanicalSlotDravennik>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t before = m->GetCredits();
    EXPECT_TRUE(driver.ReleaseKey(OIS::KC_1));
    EXPECT_TRUE(driver.ReleaseKey(OIS::KC_B)); // 5 lines x 10 coins
    ASSERT_TRUE(driver.WaitForIdle());
    // Line 1 (middle) 7A 7A 7A: 30 x 10; lines 2 and 3 cross blanks, the diagonals too.
    EXPECT_EQ(m->GetCredits(), before - 50 + 300);
}

// --- the feature -----------------------------------------------------------------------------------------------

TEST(DravennikFeatureTest, AnAutomaticSpinPayingNothingReturnsToNormalPlayWithOneMoreBetSpent) {
    Visit v;
    ASSERT_TRUE(v.ReachAutomaticSpin(NothingSpin));
    ASSERT_TRUE(v.driver.WaitForIdle());
    EXPECT_EQ(v.m->GetFeatureState(), D::StateNormal);
    EXPECT_FALSE(v.m->IsInFreeSpins());
    EXPECT_EQ(v.m->GetCredits(), v.start - 5 - 5); // the bonus spin and the automatic spin, nothing won
    EXPECT_TRUE(v.m->CanPlay());
}

TEST(DravennikFeatureTest, WhileTheAutomaticSpinWaitsThePlayerCannotSpinOrLeave) {
    Visit v;
    v.m->QueueStops(BonusSpin);
    v.m->QueueStops(NothingSpin);
    ASSERT_TRUE(v.driver.Spin());
    ASSERT_TRUE(RunUntil(v.driver, [&] { return v.m->GetFeatureState() == D::StateWaiting; }));
    EXPECT_FALSE(v.m->CanPlay());
    EXPECT_FALSE(v.m->CanBetMax());
    EXPECT_FALSE(v.m->CanCashOut());
    const int64_t credits = v.m->GetCredits();
    v.m->DoCommand(CommandPlay);
    EXPECT_EQ(v.m->GetCredits(), credits);
    EXPECT_EQ(v.m->GetFeatureState(), D::StateWaiting);
}

TEST(DravennikFeatureTest, TheDeveloperInstaSpinPlaysTheAutomaticSpinAsItsNextSpinTakingOneBet) {
    Visit v;
    v.m->QueueStops(BonusSpin);
    ASSERT_TRUE(v.driver.Spin());
    ASSERT_TRUE(RunUntil(v.driver, [&] { return v.m->GetFeatureState() == D::StateWaiting && v.m->Idle(); }));
    const int64_t before = v.m->GetCredits();
    v.m->SetInstaSpin(true);
    v.m->DoCommand(CommandPlay); // the insta-spin's next spin is the automatic spin, landed at once
    v.m->SetInstaSpin(false);
    EXPECT_NE(v.m->GetFeatureState(), D::StateWaiting);
    EXPECT_NE(v.m->GetFeatureState(), D::StateAutomaticSpin);
    // One bet taken; its win (if any) is counted up, or paid with the feature, afterwards.
    EXPECT_EQ(v.m->GetCredits(), before - 5);
}

TEST(DravennikFeatureTest, WithLessThanOneBetTheAutomaticSpinIsPlayedWithoutTakingIt) {
    Visit v;
    v.m->SetCredits(7); // the bonus spin takes 5, leaving 2
    ASSERT_TRUE(v.ReachAutomaticSpin(NothingSpin));
    ASSERT_TRUE(v.driver.WaitForIdle());
    EXPECT_TRUE(v.m->IsAutomaticSpinFree());
    EXPECT_EQ(v.m->GetCredits(), 2);
    EXPECT_EQ(v.m->GetFeatureState(), D::StateNormal);
    // Only the bonus spin counts as a bet.
    const SlotStatsRecord head = SlotStatsRecord::FromBytes(v.m->GetSessionStats());
    EXPECT_EQ(head.bets, 1);
    EXPECT_EQ(head.moneyBet, 5 * DenominationValueAt(v.m->GetDenominationIndex()));
}

TEST(DravennikFeatureTest, AfterAnAutomaticSpinWithoutItsBetTheNextMaximumBetCountsAsABet) {
    Visit v;
    v.m->SetCredits(7); // the bonus spin takes 5, leaving 2: the automatic spin is played without its bet
    ASSERT_TRUE(v.ReachAutomaticSpin(NothingSpin));
    ASSERT_TRUE(v.driver.WaitForIdle());
    ASSERT_TRUE(v.m->IsAutomaticSpinFree());
    ASSERT_EQ(v.m->GetFeatureState(), D::StateNormal);
    v.m->SetCredits(100);
    v.m->QueueStops(NothingSpin);
    v.m->DoCommand(CommandMaxBet); // 5 lines x 10 coins, paying nothing
    ASSERT_TRUE(v.driver.WaitForIdle());
    EXPECT_EQ(v.m->GetCredits(), 50);
    // Two bets: the bonus spin's 5 and the maximum bet's 50; two losing spins.
    const SlotStatsRecord head = SlotStatsRecord::FromBytes(v.m->GetSessionStats());
    EXPECT_EQ(head.bets, 2);
    EXPECT_EQ(head.moneyBet, (5 + 50) * DenominationValueAt(v.m->GetDenominationIndex()));
}

TEST(DravennikFeatureTest, FreeSpinsWinningNothingRepayOneHundredAndThreeEmptyPicksPayTheTotalBet) {
    Visit v;
    ASSERT_TRUE(v.ReachPickBonus());
    EXPECT_EQ(v.m->GetKeptFreeSpinWin(), 100);
    EXPECT_EQ(v.m->GetCredits(), v.start - 10) << "nothing is paid before the pick bonus ends";
    for (int i = 0; i < 3; ++i)
        v.m->SetPickItem(i, D::ItemNothing, 0);
    ASSERT_TRUE(v.m->ClickPickScreen()); // the directions
    ASSERT_TRUE(v.Pick(0));
    ASSERT_TRUE(v.Pick(1));
    ASSERT_TRUE(v.Pick(2));
    ASSERT_TRUE(RunUntil(v.driver, [&] { return v.m->GetFeatureState() == D::StateResults; }));
    EXPECT_EQ(v.m->GetConsolation(), 5);
    ASSERT_TRUE(v.m->ClickPickScreen());
    ASSERT_TRUE(RunUntil(v.driver, [&] { return v.m->GetFeatureState() == D::StateNormal; }));
    // Paid together: line 1's three 7A (30 x 5), the free spins' raised 100, the consolation 5.
    int64_t listed = 0;
    bool freeSpinRecord = false;
    bool pickRecord = false;
    for (const WinRecord& win : v.m->GetWins()) {
        listed += win.amount;
        freeSpinRecord = freeSpinRecord || (win.text == "Free Spins Paid: 100" && win.amount == 100);
        pickRecord = pickRecord || (win.text == "Pick 'Em Bonus Paid: 5" && win.amount == 5);
    }
    EXPECT_TRUE(freeSpinRecord);
    EXPECT_TRUE(pickRecord);
    EXPECT_EQ(listed, 150 + 100 + 5);
    ASSERT_TRUE(v.driver.WaitForIdle());
    EXPECT_EQ(v.m->GetCredits(), v.start - 10 + 255);
    // The bonus block: one round of 5.
    std::vector<uint8_t> session(v.m->GetSessionStats(), v.m->GetSessionStats() + RecordSize);
    EXPECT_EQ(LE::Get32(session, 88), 1u);
    EXPECT_EQ(LE::Get64(session, 96), 5u);
    EXPECT_EQ(LE::Get64(session, 104), 5u);
    // The next pick bonus starts without the consolation.
    EXPECT_EQ(v.m->GetConsolation(), 0);
}

TEST(DravennikFeatureTest, AClickAwayFromEveryItemChangesNothing) {
    Visit v;
    ASSERT_TRUE(v.ReachPickBonus());
    ASSERT_TRUE(v.m->ClickPickScreen()); // the directions
    ASSERT_EQ(v.m->GetFeatureState(), D::StateFirstPick);
    v.m->HoverAt(20.0f, 20.0f);
    EXPECT_EQ(v.m->GetHoveredItem(), D::NoItem);
    EXPECT_FALSE(v.m->ClickPickScreen());
    EXPECT_EQ(v.m->GetFeatureState(), D::StateFirstPick);
    for (int i = 0; i < T::PickItemCount; ++i)
        EXPECT_TRUE(v.m->GetItem(i).closed);
    // Just inside 60 pixels of an item's centre hovers it.
    v.m->HoverAt(T::ItemCentres[3][0] + 59.0f, T::ItemCentres[3][1]);
    EXPECT_EQ(v.m->GetHoveredItem(), 3);
}

TEST(DravennikFeatureTest, RepayAndCreditPicksArePaidOnceWithTheFreeSpinsTotal) {
    Visit v;
    ASSERT_TRUE(v.ReachAutomaticSpin(SevensLine));
    // The first free spin pays three 7A on line 1 (150), the rest nothing.
    v.m->QueueStops(SevensLine);
    v.m->QueueStops(NothingSpin, T::FreeSpinsAwarded - 1);
    ASSERT_TRUE(RunUntil(v.driver, [&] { return v.m->GetFeatureState() == D::StateDirections; }));
    EXPECT_EQ(v.m->GetKeptFreeSpinWin(), 150);
    v.m->SetPickItem(0, D::ItemRepay, 0);
    v.m->SetPickItem(1, D::ItemCredits, 250);
    v.m->SetPickItem(2, D::ItemNothing, 0);
    ASSERT_TRUE(v.m->ClickPickScreen());
    ASSERT_TRUE(v.Pick(0));
    ASSERT_TRUE(v.Pick(1));
    ASSERT_TRUE(v.Pick(2));
    ASSERT_TRUE(RunUntil(v.driver, [&] { return v.m->GetFeatureState() == D::StateResults; }));
    EXPECT_EQ(v.m->GetConsolation(), 0);
    ASSERT_TRUE(v.m->ClickPickScreen());
    ASSERT_TRUE(RunUntil(v.driver, [&] { return v.m->GetFeatureState() == D::StateNormal; }));
    ASSERT_TRUE(v.driver.WaitForIdle());
    // Automatic spin 150, free spins 150, picks 150 + 250.
    EXPECT_EQ(v.m->GetCredits(), v.start - 10 + 150 + 150 + 400);
}

// Leaving before the third pick makes it at once, as the developer's fast play makes it (the first
// closed item, here credits of 50), and pays the three picks once with the free spins.
TEST(DravennikFeatureTest, LeavingDuringThePickBonusMakesThePickLeftAtOnceAndPaysEveryPickOnce) {
    Visit v;
    ASSERT_TRUE(v.ReachPickBonus());
    v.m->SetPickItem(0, D::ItemRepay, 0);
    v.m->SetPickItem(1, D::ItemCredits, 200);
    v.m->SetPickItem(2, D::ItemCredits, 50);
    ASSERT_TRUE(v.m->ClickPickScreen());
    ASSERT_TRUE(v.Pick(0));
    ASSERT_TRUE(v.Pick(1));
    ASSERT_EQ(v.m->GetFeatureState(), D::StateThirdPick);
    const int64_t cents = DenominationValueAt(v.m->GetDenominationIndex());
    v.driver.Leave();
    PlayerRecord record;
    ASSERT_TRUE(v.driver.ReadPlayerRecordFromDisk(record));
    // $1,000 less the $20 inserted, plus the meter: start - 10 + line 150 + free spins 100 +
    // repay 100 + credits 200 + credits 50 picked at once.
    EXPECT_EQ(record.realWorldBalance, 100000 - 2000 + (v.start - 10 + 150 + 100 + 100 + 200 + 50) * cents);
    std::vector<uint8_t> stored(RecordSize, 0);
    ASSERT_EQ(v.driver.Stats().ReadStats(MechanicalSlotDravennik::GameId, v.driver.PlayerId(), stored.data(),
                                         RecordSize, false),
              RecordSize);
    EXPECT_EQ(LE::Get32(stored, 88), 1u);
    EXPECT_EQ(LE::Get64(stored, 96), 350u);
    EXPECT_EQ(LE::Get64(stored, 104), 350u);
}

TEST(DravennikFeatureTest, LeavingWhileTheThirdEmptyPickIsRevealedPaysTheConsolation) {
    Visit v;
    ASSERT_TRUE(v.ReachPickBonus());
    for (int i = 0; i < 3; ++i)
        v.m->SetPickItem(i, D::ItemNothing, 0);
    ASSERT_TRUE(v.m->ClickPickScreen()); // the directions
    ASSERT_TRUE(v.Pick(0));
    ASSERT_TRUE(v.Pick(1));
    v.m->HoverAt(T::ItemCentres[2][0], T::ItemCentres[2][1]);
    ASSERT_TRUE(v.m->ClickPickScreen());
    ASSERT_EQ(v.m->GetFeatureState(), D::StateRevealThird);
    const int64_t cents = DenominationValueAt(v.m->GetDenominationIndex());
    v.driver.Leave();
    PlayerRecord record;
    ASSERT_TRUE(v.driver.ReadPlayerRecordFromDisk(record));
    // $1,000 less the $20 inserted, plus the meter: start - 10 + line 150 + free spins 100 + the
    // consolation of three empty picks, the total bet 5.
    EXPECT_EQ(record.realWorldBalance, 100000 - 2000 + (v.start - 10 + 150 + 100 + 5) * cents);
    std::vector<uint8_t> stored(RecordSize, 0);
    ASSERT_EQ(v.driver.Stats().ReadStats(MechanicalSlotDravennik::GameId, v.driver.PlayerId(), stored.data(),
                                         RecordSize, false),
              RecordSize);
    EXPECT_EQ(LE::Get32(stored, 88), 1u);
    EXPECT_EQ(LE::Get64(stored, 96), 5u);
    EXPECT_EQ(LE::Get64(stored, 104), 5u);
}

TEST(DravennikFeatureTest, LeavingDuringTheFreeSpinsPaysTheAutomaticSpinEveryFreeSpinAndThePickBonusOnce) {
    Visit v;
    ASSERT_TRUE(v.ReachAutomaticSpin(SevensLine));
    v.m->QueueStops(SevensLine); // the first free spin pays 150
    v.m->QueueStops(NothingSpin, T::FreeSpinsAwarded - 1);
    ASSERT_TRUE(RunUntil(v.driver, [&] { return v.m->IsInFreeSpins() && v.m->GetFreeSpinsLeft() <= 5; }));
    const int64_t cents = DenominationValueAt(v.m->GetDenominationIndex());
    v.driver.Leave();
    PlayerRecord record;
    ASSERT_TRUE(v.driver.ReadPlayerRecordFromDisk(record));
    // The bonus and automatic spins' bets, the automatic spin's three 7A (150), the first free
    // spin's (150); the spins left, the second turning when the player left, are played at once
    // and pay nothing; then the pick bonus is played at once, its picks as the log reveals them.
    const int64_t picks = PickBonusFromLog(v.driver.LogLines(), 5);
    ASSERT_GE(picks, 0) << "the pick bonus was played";
    EXPECT_EQ(record.realWorldBalance, 100000 - 2000 + (v.start - 10 + 150 + 150 + picks) * cents);
    std::vector<uint8_t> stored(RecordSize, 0);
    ASSERT_EQ(v.driver.Stats().ReadStats(MechanicalSlotDravennik::GameId, v.driver.PlayerId(), stored.data(),
                                         RecordSize, false),
              RecordSize);
    EXPECT_EQ(LE::Get32(stored, 88), 1u) << "the pick bonus, once";
    EXPECT_EQ(static_cast<int64_t>(LE::Get64(stored, 96)), picks);
}

TEST(DravennikFeatureTest, TheDeveloperInstaSpinPlaysThePickBonusAndPaysAsTheShownPath) {
    Visit v;
    ASSERT_TRUE(v.ReachPickBonus());
    v.m->SetPickItem(0, D::ItemCredits, 500);
    v.m->SetPickItem(1, D::ItemNothing, 0);
    v.m->SetPickItem(2, D::ItemRepay, 0);
    v.m->SetInstaSpin(true); // picks the first closed items itself
    ASSERT_TRUE(RunUntil(
        v.driver, [&] { return v.m->GetFeatureState() == D::StateNormal; }, 200));
    v.m->SetInstaSpin(false);
    ASSERT_TRUE(v.driver.WaitForIdle());
    EXPECT_EQ(v.m->GetCredits(), v.start - 10 + 150 + 100 + 500 + 100);
}

// --- the host ----------------------------------------------------------------------------------------------

TEST(HostCharacterTest, TwelveGroupsOfTheTwentyEightClips) {
    EXPECT_EQ(HostCharacter::GroupClipIndexes(0).size(), 4u);
    EXPECT_EQ(HostCharacter::GroupClipIndexes(7).size(), 7u);
    EXPECT_EQ(HostCharacter::GroupClipIndexes(9).size(), 7u);
    EXPECT_TRUE(HostCharacter::GroupClipIndexes(12).empty());
    EXPECT_STREQ(HostCharacter::ClipNames[HostCharacter::GroupClipIndexes(9)[0]], "Dravennik_RepayFreeSpinsAmount");
    int voices = 0;
    for (int c = 0; c < HostCharacter::ClipCount; ++c)
        voices += HostCharacter::ClipHasVoice(c) ? 1 : 0;
    EXPECT_EQ(voices, 24);
}

TEST(HostCharacterTest, RequestsWithoutInterruptPlayAfterTheLineOldestFirstThenIdle) {
    HostCharacter host(false);
    host.SetClipSeconds(1.0f);
    SeedRandom(77);
    host.Say(HostCharacter::GroupBonusTrigger, true);
    host.Say(HostCharacter::GroupEncouragement);
    host.Say(HostCharacter::GroupPraiseSpin);
    EXPECT_EQ(host.GetCurrentGroup(), 1);
    EXPECT_EQ(host.GetQueue(), (std::vector<int32_t>{7, 6, 1}));
    std::vector<int> groups;
    for (int frame = 0; frame < 400; ++frame) {
        host.Update(0.01f);
        if (groups.empty() || groups.back() != host.GetCurrentGroup()) groups.push_back(host.GetCurrentGroup());
    }
    EXPECT_EQ(groups, (std::vector<int>{1, 6, 7, 0}));
    // An interrupt empties the queue.
    host.Say(HostCharacter::GroupMiss);
    host.Say(HostCharacter::GroupPraiseSpin);
    host.Say(HostCharacter::GroupPickScreen, true);
    EXPECT_EQ(host.GetCurrentGroup(), 11);
    EXPECT_EQ(host.GetQueue(), (std::vector<int32_t>{11}));
}

TEST(HostCharacterTest, ClipsAreDrawnFromTheGroupAndIdleClipsComeEveryFiveToFifteenSeconds) {
    SeedRandom(4242);
    const uint32_t clipDraw = RandomUInt32();
    const uint32_t idleDraw = RandomUInt32();
    SeedRandom(4242);
    HostCharacter host(false);
    host.SetClipSeconds(1.0f);
    host.Say(HostCharacter::GroupPraiseSpin, true);
    EXPECT_EQ(host.GetCurrentClip(), HostCharacter::GroupClipIndexes(7)[clipDraw % 7]);
    // The line ends: idle, with a delay of 5 + r / 10 s.
    for (int i = 0; i < 200 && host.GetCurrentGroup() != 0; ++i)
        host.Update(0.01f);
    ASSERT_EQ(host.GetCurrentGroup(), 0);
    EXPECT_FLOAT_EQ(host.GetIdleDelay(), 5.0f + static_cast<float>(idleDraw % 101) * 0.1f);
    EXPECT_EQ(host.GetCurrentClip(), -1);
    // The idle clip comes at the delay, from the four idle clips, and the group stays 0.
    float waited = 0.0f;
    while (host.GetCurrentClip() < 0 && waited < 16.0f) {
        host.Update(0.05f);
        waited += 0.05f;
    }
    EXPECT_GE(waited, 5.0f - 0.06f);
    EXPECT_LE(waited, 15.1f);
    EXPECT_LT(host.GetCurrentClip(), 4);
    EXPECT_EQ(host.GetCurrentGroup(), 0);
}

TEST(DravennikHostTest, TheGreetingPlaysOnTheFirstFrameAndTheBonusSymbolCallsTheTriggerLine) {
    Visit v;
    v.driver.Frame();
    ASSERT_NE(v.m->GetHost(), nullptr);
    const std::vector<int32_t>& started = v.m->GetHost()->GetClipsStarted();
    ASSERT_FALSE(started.empty());
    const std::vector<int32_t>& greeting = HostCharacter::GroupClipIndexes(3);
    EXPECT_NE(std::find(greeting.begin(), greeting.end(), started[0]), greeting.end());
    v.m->QueueStops(BonusSpin);
    v.m->QueueStops(NothingSpin);
    ASSERT_TRUE(v.driver.Spin());
    ASSERT_TRUE(RunUntil(v.driver, [&] { return v.m->GetFeatureState() == D::StateWaiting; }));
    EXPECT_EQ(v.m->GetHost()->GetCurrentGroup(), HostCharacter::GroupBonusTrigger);
}

// --- the record ----------------------------------------------------------------------------------------------

TEST(DravennikRecordTest, TheLayoutTableKeeps280AsTheMechanicalRecordOf112Bytes) {
    EXPECT_EQ(GetStatsRecordSize(MechanicalSlotDravennik::GameId), RecordSize);
    EXPECT_EQ(GetStatsPageFunction(MechanicalSlotDravennik::GameId), &BuildMechanicalBonusStatsPage);
}

// The pick bonus of a visit with its three items worth `credits`, picked in turn, up to the click
// that closes its results.
void PlayPickBonus(Visit& v, std::array<int32_t, 3> credits) {
    ASSERT_TRUE(v.ReachPickBonus());
    for (int i = 0; i < 3; ++i)
        v.m->SetPickItem(i, D::ItemCredits, credits[static_cast<size_t>(i)]);
    ASSERT_TRUE(v.m->ClickPickScreen());
    ASSERT_TRUE(v.Pick(0));
    ASSERT_TRUE(v.Pick(1));
    ASSERT_TRUE(v.Pick(2));
    ASSERT_TRUE(RunUntil(v.driver, [&] { return v.m->GetFeatureState() == D::StateResults; }));
    ASSERT_TRUE(v.m->ClickPickScreen());
}

TEST(DravennikRecordTest, APickBonusMergesIntoTheStoredBonusBlockTotalBeforeLargest) {
    // Stored first: 2 rounds, 800 in total, largest 500, denomination 0, counter 7, flag 0x5A.
    std::vector<uint8_t> stored(RecordSize, 0);
    LE::Put32(stored, 80, 7);
    stored[84] = 0x5A;
    LE::Put32(stored, 88, 2);
    LE::Put64(stored, 96, 800);
    LE::Put64(stored, 104, 500);
    Visit v(5, stored);
    ASSERT_NO_FATAL_FAILURE(PlayPickBonus(v, {200, 250, 300}));
    ASSERT_TRUE(v.driver.WaitForIdle(20000));
    ASSERT_TRUE(v.driver.CashOut());
    std::vector<uint8_t> written(RecordSize + 8, 0);
    ASSERT_EQ(v.driver.Stats().ReadStats(MechanicalSlotDravennik::GameId, v.driver.PlayerId(), written.data(),
                                         RecordSize + 8, false),
              RecordSize);
    // The pick bonus paid 200 + 250 + 300 = 750: rounds 3, total 1,550, largest 750.
    EXPECT_EQ(LE::Get32(written, 88), 3u);
    EXPECT_EQ(LE::Get32(written, 92), 0u);
    EXPECT_EQ(LE::Get64(written, 96), 1550u);
    EXPECT_EQ(LE::Get64(written, 104), 750u);
    EXPECT_EQ(written[80], 7);
    EXPECT_EQ(written[84], 0x5A);
}

// Two pick bonuses in one session, the larger first: the session's bonus block counts both, adds
// both and keeps the first as the largest, the total before the largest.
TEST(DravennikRecordTest, TwoPickBonusesOfOneSessionKeepTheLargerRoundAsTheLargest) {
    Visit v;
    const auto playPickBonus = [&](std::array<int32_t, 3> credits) {
        ASSERT_NO_FATAL_FAILURE(PlayPickBonus(v, credits));
        ASSERT_TRUE(RunUntil(v.driver, [&] { return v.m->GetFeatureState() == D::StateNormal; }));
        ASSERT_TRUE(v.driver.WaitForIdle(20000));
    };
    playPickBonus({200, 250, 300}); // 750
    playPickBonus({40, 50, 60});    // 150
    // Each feature: its two bets (10), line 1's three 7A (150), the free spins' raised 100, the picks.
    EXPECT_EQ(v.m->GetCredits(), v.start - 20 + 2 * (150 + 100) + 750 + 150);
    std::vector<uint8_t> session(v.m->GetSessionStats(), v.m->GetSessionStats() + RecordSize);
    EXPECT_EQ(LE::Get32(session, 88), 2u);
    EXPECT_EQ(LE::Get32(session, 92), 0u);
    EXPECT_EQ(LE::Get64(session, 96), 900u) << "the total";
    EXPECT_EQ(LE::Get64(session, 104), 750u) << "the largest";
}

TEST(DravennikRecordTest, APaidSpinAddsToTheStoredRecordByteForByteKeepingTheBonusBlock) {
    HeadlessMachineDriver driver(DevOptions());
    std::vector<uint8_t> stored(RecordSize, 0);
    LE::Put32(stored, 0, 40);    // spins
    LE::Put64(stored, 8, 900);   // largest spin win
    LE::Put64(stored, 16, 2000); // money bet
    LE::Put64(stored, 24, 1500); // money won
    LE::Put32(stored, 32, 15);   // winning spins
    LE::Put32(stored, 36, 25);   // losing spins
    LE::Put32(stored, 40, 2);    // longest win streak
    LE::Put32(stored, 44, 6);    // longest loss streak
    LE::Put32(stored, 64, 3);    // denomination
    LE::Put64(stored, 72, 750);  // credits won
    LE::Put32(stored, 80, 0x0A0B0C07);
    stored[84] = 0x5A;
    LE::Put32(stored, 88, 2);    // bonus rounds
    LE::Put64(stored, 96, 800);  // total bonus winnings (before the largest)
    LE::Put64(stored, 104, 500); // largest bonus win
    ASSERT_EQ(
        driver.Stats().WriteStats(MechanicalSlotDravennik::GameId, driver.PlayerId(), stored.data(), RecordSize, false),
        1);
    auto* m = driver.Start<DravennikProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->BonusRounds(), 7);
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t before = m->GetCredits();
    // Key 1 at maximum bet: 50 credits, three 7A on line 1 pay 300.
    EXPECT_TRUE(driver.ReleaseKey(OIS::KC_1));
    EXPECT_TRUE(driver.ReleaseKey(OIS::KC_B));
    ASSERT_TRUE(driver.WaitForIdle());
    ASSERT_EQ(m->GetCredits(), before - 50 + 300);
    driver.Leave();

    const int64_t cents = DenominationValueAt(3);
    std::vector<uint8_t> expected = stored;
    LE::Put32(expected, 0, 41);
    LE::Put64(expected, 16, 2000 + 50 * cents);
    LE::Put64(expected, 24, 1500 + 300 * cents);
    LE::Put32(expected, 32, 16);
    LE::Put32(expected, 52, 1); // a high win (250 to 3,499 credits)
    LE::Put64(expected, 72, 750 + 300);
    std::vector<uint8_t> written(RecordSize + 8, 0);
    ASSERT_EQ(driver.Stats().ReadStats(MechanicalSlotDravennik::GameId, driver.PlayerId(), written.data(),
                                       RecordSize + 8, false),
              RecordSize);
    written.resize(RecordSize);
    for (size_t i = 60; i < 64; ++i) // the seconds played are the test clock's
        expected[i] = written[i];
    EXPECT_EQ(written, expected);
}

TEST(DravennikRecordTest, ThePageShowsSixtyFourBitValuesAndAZeroAverageWithoutRounds) {
    const struct {
        int32_t rounds;
        uint64_t total, largest;
        std::vector<std::string> rows;
    } cases[] = {
        {2,
         5000000000ull,
         4000000000ull,
         {" ", "Bonus Rounds:\t2", "Average Bonus Win:\t2500000000", "Largest Bonus Win:\t4000000000",
          "Total Bonus Winnings:\t5000000000"}},
        {0,
         0,
         0,
         {" ", "Bonus Rounds:\t0", "Average Bonus Win:\t0", "Largest Bonus Win:\t0", "Total Bonus Winnings:\t0"}},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> record(RecordSize, 0);
        LE::Put32(record, 88, static_cast<uint32_t>(c.rounds));
        LE::Put64(record, 96, c.total);
        LE::Put64(record, 104, c.largest);
        StatsPageLines lines;
        GetStatsPageFunction(MechanicalSlotDravennik::GameId)(record.data(), &lines, 1, 1, 1, 1);
        const std::vector<std::string> all = lines.Texts();
        ASSERT_GE(all.size(), c.rows.size());
        EXPECT_EQ(std::vector<std::string>(all.end() - static_cast<long>(c.rows.size()), all.end()), c.rows);
    }
}

TEST(DravennikRecordTest, AWorldSwitchOpensWithTheNewWorldsDenominationAndStrips) {
    HeadlessMachineDriver driver(DevOptions());
    std::vector<uint8_t> real(RecordSize, 0), dream(RecordSize, 0);
    LE::Put32(real, 64, 2);
    LE::Put32(dream, 64, 5);
    ASSERT_EQ(
        driver.Stats().WriteStats(MechanicalSlotDravennik::GameId, driver.PlayerId(), real.data(), RecordSize, false),
        1);
    ASSERT_EQ(
        driver.Stats().WriteStats(MechanicalSlotDravennik::GameId, driver.PlayerId(), dream.data(), RecordSize, true),
        1);
    auto* m = driver.Start<DravennikProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 2);
    ASSERT_TRUE(driver.Insert("20"));
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetDenominationIndex(), 5);
    // Reel 2 of the Dream World has a Wild2X at 18 (a 7A in the Real World).
    m->MoveReelToStop(1, 16);
    EXPECT_EQ(m->GetReel(1).cells[2].symbol, T::Wild2X);
    std::vector<uint8_t> written(RecordSize, 0);
    ASSERT_EQ(
        driver.Stats().ReadStats(MechanicalSlotDravennik::GameId, driver.PlayerId(), written.data(), RecordSize, false),
        RecordSize);
    EXPECT_EQ(LE::Get32(written, 64), 2u);
}

TEST(DravennikRecordTest, DamagedFilesOpenSafely) {
    ExpectDamagedRecordsLoadSafely<DravennikProbe>(MechanicalSlotDravennik::GameId, RecordSize, 2800u, 88);
}

} // namespace

// The host's still picture, as the stand-in gives it, at the lowest point of its bob and the largest
// scale of its pulse, stays above the case's Play button and the total-bet meter beside it.
TEST(DravennikHostTest, TheStillPictureAtItsLowestAndLargestClearsThePlayButtonAndTheMeters) {
    StandInManifest manifest;
    const std::string name = "machines/edition/Dravennik/MechanicalSlotDravennik.assets";
    ASSERT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + name, name));
    const StandInAssetEntry* still = nullptr;
    for (const StandInAssetEntry& entry : manifest.Entries())
        if (entry.path == HostCharacter::StillImage) still = &entry;
    ASSERT_NE(still, nullptr);

    MechanicalCaseLayout layout;
    layout.SetDefaults();
    const float scale = 0.9f, centreX = 939.5f, lowestCentreY = 443.0f;
    const float left = centreX - 0.5f * scale * static_cast<float>(still->width);
    const float right = centreX + 0.5f * scale * static_cast<float>(still->width);
    const float bottom = lowestCentreY + 0.5f * scale * static_cast<float>(still->height);
    const VarnixRect play = layout.PlayRect;
    // The picture spans the Play button's columns, so it has to end above it.
    ASSERT_LT(left, (play.x + play.width) * 1024.0f);
    ASSERT_GT(right, play.x * 1024.0f);
    EXPECT_LE(bottom, play.y * 768.0f);
    // The total-bet meter's top (872, 498, 39, 32) lies under the picture's columns too.
    EXPECT_LE(bottom, 498.0f);
}
