// The Trumbel machine's army: recruiting from line wins, the gain numbers, the counters' steps, and
// the bet-change warning that guards it.
#include "machines/edition/Trumbel/VideoSlotTrumbel.h"

#include "engine/GUIEvent.h"
#include "progress/AchievementStore.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "machines/edition/Trumbel/TrumbelProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace T = VideoSlotTrumbelTables;

namespace {

// Makes a line win by hand, without stops. The amount is 10 in every record, while the gains the
// tests expect differ with symbol and count.
WinRecord LineWin(int line, int symbol, int count) {
    WinRecord w;
    w.kind = WinKindPayline;
    w.line = line;
    w.count = count;
    w.symbols = {symbol};
    w.amount = 10;
    return w;
}

// Gives each test a freshly loaded machine in developer mode. The tests hand it wins or units, let
// it make gain numbers, and run frames until the counters have taken them in.
class TrumbelArmyTest : public ::testing::Test {
protected:
    void SetUp() override {
        achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
        HeadlessMachineDriver::Options o;
        o.developerMode = true;
        driver = std::make_unique<HeadlessMachineDriver>(o);
        m = driver->Start<TrumbelProbe>();
        // A fatal failure in SetUp keeps the test body from running, so no test works on a machine
        // that did not load.
        ASSERT_TRUE(driver->Load());
    }
    // Frames until no gain number is left and no counter is busy.
    void Settle(int maxFrames = 5000) {
        // A frame runs before the first check, so at least one always passes. Units can be on
        // their way in two forms, as a flying number or as a counter's pending gain or loss, and
        // both must be gone.
        for (int i = 0; i < maxFrames; ++i) {
            driver->Frame();
            bool busy = !m->GetGainEffects().empty();
            for (const ArmyCounter& c : m->GetPlayerArmy())
                busy = busy || c.pendingGain > 0 || c.pendingLoss > 0;
            if (!busy) return;
        }
        // This leaves only the helper; the calling test goes on to its own checks.
        FAIL() << "the army never settled";
    }
    // Two lines whose third cell is the same (row on reel 3).
    std::pair<int, int> TwoLinesThroughOneCell() {
        const auto& lines = m->GetPaylines();
        for (size_t a = 0; a < lines.size(); ++a)
            for (size_t b = a + 1; b < lines.size(); ++b)
                if (lines[a].rows[2] == lines[b].rows[2]) return {static_cast<int>(a), static_cast<int>(b)};
        // No such pair. The caller has to test for -1 before using the indexes as lines.
        return {-1, -1};
    }

    // Members are destroyed in reverse order, so the store stays alive until the driver and its
    // machine are gone.
    AchievementStore achievements; // the process-wide store the machine awards into
    std::unique_ptr<HeadlessMachineDriver> driver;
    TrumbelProbe* m = nullptr;
};

} // namespace

TEST_F(TrumbelArmyTest, FiveMummiesRecruitFiveHundredThatFlyIntoTheCounter) {
    const int stops[5] = {3, 0, 3, 0, 0};
    m->EvaluateStops(stops, 1, 20);
    // Highlighting the wins is what recruits; evaluating the stops only finds them.
    m->HighlightWins();
    ASSERT_EQ(m->GetGainEffects().size(), 1u);
    const ArmyGainEffect& e = m->GetGainEffects()[0];
    EXPECT_EQ(e.unitType, T::UnitMummy);
    EXPECT_EQ(e.units, 500);
    EXPECT_EQ(e.toPlayer, 1);
    EXPECT_EQ(e.text->GetText(), ":500");
    // It starts over the last Mummy of the run: reel 5, bottom row.
    EXPECT_FLOAT_EQ(e.label.x, m->GetLayout().cellCentres[4][3].x);
    // Reels count from 0 in this table and rows from 1, so [4][3] is reel 5, row 3.
    EXPECT_FLOAT_EQ(e.label.y, m->GetLayout().cellCentres[4][3].y);
    EXPECT_EQ(m->GetUnitCount(T::UnitMummy), 0) << "not before it arrives";
    Settle();
    EXPECT_EQ(m->GetUnitCount(T::UnitMummy), 500);
    EXPECT_EQ(m->GetArmySize(), 500);
    EXPECT_TRUE(m->IsArmyCommitted());
}

TEST_F(TrumbelArmyTest, ThreeSphinxLinesNearTheCapGainOnlyWhatIsLeft) {
    // With true the units are in the count at once; with false they wait as a pending gain, as the
    // counter test below uses.
    m->AddUnits(T::UnitSphinx, 1995, true);
    m->ClearWins();
    for (int line : {0, 1, 2})
        m->AddWin(LineWin(line, T::SymbolSphinx, 3));
    m->HighlightWins();
    int total = 0;
    for (const ArmyGainEffect& e : m->GetGainEffects())
        total += e.units;
    // The cap is 2000, so 2000 - 1995 = 5 are left. The first line takes them all, and the other
    // two make no number although those 5 have not arrived yet: units under way count against the
    // cap.
    EXPECT_EQ(m->GetGainEffects().size(), 1u);
    EXPECT_EQ(total, 5);
    Settle();
    EXPECT_EQ(m->GetUnitCount(T::UnitSphinx), 2000);
    // At the cap nothing more is recruited.
    m->HighlightWins();
    EXPECT_TRUE(m->GetGainEffects().empty());
}

TEST_F(TrumbelArmyTest, TwoLinesEndingInOneCellShowOneNumber) {
    const auto [a, b] = TwoLinesThroughOneCell();
    ASSERT_GE(a, 0);
    m->ClearWins();
    m->AddWin(LineWin(a, T::SymbolMummy, 3));
    m->AddWin(LineWin(b, T::SymbolIsis, 3));
    m->HighlightWins();
    ASSERT_EQ(m->GetGainEffects().size(), 1u);
    // Mummy and Isis lines both bring Mummy units, 20 and 40 for three symbols, so the two gains
    // can be added into one number.
    EXPECT_EQ(m->GetGainEffects()[0].units, 20 + 40);
    EXPECT_EQ(m->GetGainEffects()[0].unitType, T::UnitMummy);
    // Different unit types from one cell stay apart, the second a little later.
    m->ClearGainEffects();
    m->ClearWins();
    m->AddWin(LineWin(a, T::SymbolMummy, 3));
    m->AddWin(LineWin(b, T::SymbolSphinx, 3));
    m->HighlightWins();
    ASSERT_EQ(m->GetGainEffects().size(), 2u);
    EXPECT_EQ(m->GetGainEffects()[0].delayMs, 0);
    EXPECT_EQ(m->GetGainEffects()[1].delayMs, 750);
}

TEST_F(TrumbelArmyTest, BonusScatterWildAndFreeSpinWinsRecruitNothing) {
    m->ClearWins();
    m->AddWin(LineWin(0, T::SymbolWild, 5));
    m->AddWin(LineWin(1, T::SymbolBonus, 3));
    // The helper makes line wins, so the kind has to be changed afterwards.
    WinRecord scatter = LineWin(-1, T::SymbolScatter, 4);
    scatter.kind = WinKindScatterAnywhere;
    m->AddWin(scatter);
    m->AddWin(LineWin(2, T::SymbolSkeleton, 2));
    m->HighlightWins();
    EXPECT_TRUE(m->GetGainEffects().empty());
    m->ClearWins();
    m->AddWin(LineWin(0, T::SymbolAnubis, 5));
    // With the free-spin switch on, even a run of five recruits nothing.
    m->SetInFreeSpins(true);
    m->HighlightWins();
    EXPECT_TRUE(m->GetGainEffects().empty());
}

// Counting up: 50 a step from 500 pending, 10 from 50, 5 from 20, then one by one.
TEST_F(TrumbelArmyTest, CountersStepByWhatIsPendingAndLossesStopAtZero) {
    m->AddUnits(T::UnitArcher, 525, false);
    std::vector<int64_t> steps;
    int64_t last = 0;
    // Entry 2 of the army is the Archer. The limit of 400 rounds ends the loop if the counter
    // sticks.
    for (int i = 0; i < 400 && m->GetPlayerArmy()[2].pendingGain > 0; ++i) {
        m->UpdateArmyCounters();
        driver->Frame();
        const int64_t now = m->GetUnitCount(T::UnitArcher);
        // Rounds in which the count stands still are left out, so the list holds the sizes of the
        // steps and not their timing.
        if (now != last) steps.push_back(now - last);
        last = now;
    }
    EXPECT_EQ(last, 525);
    // The rule written out: pending p steps by 50 from 500, 10 from 50, 5 from 20, else 1.
    std::vector<int64_t> expected;
    // For 525 this gives one step of 50 down to 475, 43 of 10 down to 45, six of 5 down to 15, and
    // 15 single ones: 65 steps in all.
    for (int64_t p = 525; p > 0;) {
        const int64_t step = p >= 500 ? 50 : p >= 50 ? 10 : p >= 20 ? 5 : 1;
        expected.push_back(step);
        p -= step;
    }
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), 1), 15) << "the last 15 go one by one";
    // A loss beyond the count leaves 0 and nothing pending.
    m->RemoveUnits(T::UnitArcher, 10000);
    // Losses run down over frames just as gains do.
    Settle();
    EXPECT_EQ(m->GetUnitCount(T::UnitArcher), 0);
    EXPECT_EQ(m->GetPlayerArmy()[2].pendingLoss, 0);
    // Committing at a spin start does it at once.
    m->AddUnits(T::UnitMummy, 40, false);
    m->RemoveUnits(T::UnitMummy, 15);
    // Gain and loss are both still pending here and are settled together: 40 - 15 = 25.
    m->CommitPendingUnits();
    EXPECT_EQ(m->GetUnitCount(T::UnitMummy), 25);
}

TEST_F(TrumbelArmyTest, AnArmyOfTwentyFiveThousandAwardsItsAchievement) {
    AchievementStore* store = GetAchievementStore();
    ASSERT_NE(store, nullptr);
    m->AddUnits(T::UnitSkeleton, 24999, true);
    // The award is checked when the counters update, not when units are added. The 25000 is the
    // sum over all types: 24999 Skeletons and one Mummy.
    m->UpdateArmyCounters();
    EXPECT_FALSE(store->IsEarned(driver->PlayerId(), VideoSlotTrumbel::GameId, 24));
    m->AddUnits(T::UnitMummy, 1, true);
    m->UpdateArmyCounters();
    EXPECT_TRUE(store->IsEarned(driver->PlayerId(), VideoSlotTrumbel::GameId, 24));
}

TEST_F(TrumbelArmyTest, RestoringClampsDamagedCountsAndCommitsTheArmy) {
    std::vector<uint8_t> record(VideoSlotTrumbel::StatsRecordSize, 0);
    // One count for each unit type, in the order of the type numbers. The last, 2 to the power of
    // 40, has nothing in its low 32 bits, so it reaches the cap only if all eight bytes are read.
    const int64_t stored[4] = {-5, 999999, 4000, int64_t{1} << 40};
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i < 8; ++i)
            record[112 + 8 * t + i] = static_cast<uint8_t>(static_cast<uint64_t>(stored[t]) >> (8 * i));
    // Emptied first, so the counts below can come only from the record, where they lie as four
    // 8-byte numbers from offset 112, lowest byte first.
    m->ResetPlayerArmy();
    m->RestoreArmy(record.data());
    EXPECT_EQ(m->GetUnitCount(T::UnitSphinx), 0);
    EXPECT_EQ(m->GetUnitCount(T::UnitMummy), 5000);
    EXPECT_EQ(m->GetUnitCount(T::UnitArcher), 4000);
    EXPECT_EQ(m->GetUnitCount(T::UnitSkeleton), 25000);
    EXPECT_TRUE(m->IsArmyCommitted());
}

// --- the bet-change warning ------------------------------------------------------------------------

namespace {

// Takes pixels of a 1024 by 768 screen and turns them into the fractions that events carry: x 400
// becomes 0.390625.
GUIEvent Mouse(int code, float px, float py) {
    GUIEvent e;
    e.eventCode = code;
    e.x = px / 1024.0f;
    e.y = py / 768.0f;
    return e;
}

} // namespace

TEST_F(TrumbelArmyTest, AChangeAfterLoadingWarnsEvenWithAnEmptyArmyAndKeepRestoresTheDenomination) {
    ASSERT_EQ(m->GetArmySize(), 0);
    ASSERT_TRUE(m->IsArmyCommitted()) << "loading the saved army, even an empty one, commits it";
    ASSERT_EQ(m->GetPhase(), PhaseInsertMoney);
    const int current = m->GetDenominationIndex();
    // Picks 3, or 4 if 3 is already in use, so the request always differs from the current one.
    const int other = current == 3 ? 4 : 3;
    // The same denomination asks nothing.
    m->SetRequestedDenomination(current);
    m->ChangeDenomination();
    EXPECT_FALSE(m->IsWarningVisible());
    m->SetRequestedDenomination(other);
    m->DoCommand(CommandChangeDenomination);
    EXPECT_TRUE(m->IsWarningVisible());
    EXPECT_EQ(m->GetDenominationIndex(), current);
    // The panel beneath takes no input while the warning is up.
    EXPECT_FALSE(m->GetInsertMoneyPanel()->IsInputEnabled());
    // Pressing on keep and releasing on change does nothing.
    m->OnWarningPopupEvent(Mouse(GUIEventLeftPressed, 400, 380));
    // Keep lies at x 400 and change at x 600. A button acts only if press and release both belong
    // to it.
    m->OnWarningPopupEvent(Mouse(GUIEventLeftReleased, 600, 380));
    EXPECT_TRUE(m->IsWarningVisible());
    // Released on keep: the money goes in at the old denomination, and the refused one is forgotten.
    m->SetAmountText("10");
    // No new press is sent; the one on keep from above still serves.
    m->OnWarningPopupEvent(Mouse(GUIEventLeftReleased, 400, 380));
    EXPECT_FALSE(m->IsWarningVisible());
    EXPECT_EQ(m->GetDenominationIndex(), current);
    EXPECT_EQ(m->GetRequestedDenomination(), current);
    EXPECT_EQ(m->GetPhase(), PhaseReady);
    EXPECT_GT(m->GetCredits(), 0);
}

TEST_F(TrumbelArmyTest, ChangeDiscardsTheArmyAndChangesTheDenomination) {
    m->AddUnits(T::UnitMummy, 300, true);
    const int current = m->GetDenominationIndex();
    const int other = current == 3 ? 4 : 3;
    m->SetRequestedDenomination(other);
    m->DoCommand(CommandChangeDenomination);
    ASSERT_TRUE(m->IsWarningVisible());
    m->OnWarningPopupEvent(Mouse(GUIEventLeftPressed, 600, 380));
    m->OnWarningPopupEvent(Mouse(GUIEventLeftReleased, 600, 380));
    EXPECT_FALSE(m->IsWarningVisible());
    EXPECT_EQ(m->GetDenominationIndex(), other);
    EXPECT_EQ(m->GetArmySize(), 0);
    // Dropping the army also ends its commitment. That decides about the next warning, not the
    // army's size: the test before this one was warned with an empty but committed army.
    EXPECT_FALSE(m->IsArmyCommitted());
    // Without an army the next change goes through at once.
    m->SetRequestedDenomination(current);
    m->DoCommand(CommandChangeDenomination);
    EXPECT_FALSE(m->IsWarningVisible());
    EXPECT_EQ(m->GetDenominationIndex(), current);
}
