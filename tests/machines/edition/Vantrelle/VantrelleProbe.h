#pragma once
// The Vantrelle machine with test access: fixed stops for the next spin (developer mode), its
// cells, bet and flags, and what it awarded; plus the options and a fixture for the headless driver.
#include "machines/edition/Vantrelle/HexagonSlotVantrelle.h"
#include "progress/AchievementPopupHost.h"
#include "progress/AchievementStore.h"
#include "support/HeadlessMachineDriver.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

class VantrelleProbe : public HexagonSlotVantrelle {
public:
    using HexagonSlotVantrelle::HexagonSlotVantrelle;

    // The next spin rests with these stops in row 0 of each column (the machine's own numbering).
    void ForceStops(const std::array<int, 5>& stops) {
        forced_ = stops;
        forcing_ = true;
        forcedOutcomeArmed_ = 1;
    }
    int GetForcedStop(int reel) override {
        if (forcing_ && reel >= 0 && reel < 5) {
            const int stop = forced_[reel];
            if (reel == 4) forcing_ = false;
            return (stop + 1) % VantrelleTables::StripLength;
        }
        return HexagonSlotVantrelle::GetForcedStop(reel);
    }
    // Every column resting on these stops (row 0), without a spin.
    void ShowStops(const std::array<int, 5>& stops) {
        for (int c = 0; c < 5; ++c)
            MoveReelToStop(c, stops[c]);
    }
    void SetCell(int column, int row, int symbol) { liveReels_[column].cells[row].symbol = symbol; }
    void FillVisible(int symbol) {
        for (int c = 0; c < 5; ++c)
            for (int row = 0; row < 7; ++row)
                liveReels_[c].cells[row].symbol = symbol;
    }
    void SetSticky(int column, int row, bool on) { stickyWild_[column][row] = on; }
    void SetBetAndLines(int bet, int lines) {
        betPerLine_ = bet;
        linesPlayed_ = lines;
    }
    void SetPending(int64_t pending) { pendingWin_ = pending; }
    uint8_t BonusRounds() const { return GetBonusRoundCount(); }
    void SetFeatureMode(int mode) { featureMode_ = mode; }
    void ClearWinList() { ClearWins(); }
    void Evaluate() {
        ClearWins();
        EvaluatePaylines();
        EvaluateScatters();
    }
    void StartSpread() {
        featureMode_ = FeatureModeWildSpread;
        StartInGameBonus();
    }
    void Click() {
        GUIEvent click;
        click.eventCode = GUIEventLeftReleased;
        OnBonusInput(click);
    }
    void SetTotalBetForStinger(int bet, int lines, int64_t pending) {
        betPerLine_ = bet;
        linesPlayed_ = lines;
        pendingWin_ = pending;
    }

private:
    std::array<int, 5> forced_{};
    bool forcing_ = false;
};

// Achievements are kept for the player; every page exists.
class VantrelleAllPagesHost : public AchievementPopupHost {
public:
    bool HasPage(int) const override { return true; }
    void ShowUnlockedPopup(int, int, bool) override {}
};

inline HeadlessMachineDriver::Options VantrelleOptions(int moneyWorld = RealWorld) {
    HeadlessMachineDriver::Options o;
    o.developerMode = true;
    o.moneyWorld = moneyWorld;
    o.frameMs = 16;
    for (const char* name :
         {"VantrelleBonusTrig", "VantrelleInGameTrig", "VantrelleBonusMusic", "VantrelleTilesMoveLoop",
          "VantrelleTilesStop", "VantrelleWildsLand", "VantrelleCounterLoop1", "VantrelleStinger"})
        o.soundFiles.push_back(std::string("Slots/Quessaly/Vantrelle/Sounds/") + name + ".ogg");
    return o;
}

// The driver of the fixture draws nothing by itself: Frame draws each frame after its update, as
// the driver would, while drawFrames is on, so that a long run can leave out what only repeats
// screens already drawn.
inline HeadlessMachineDriver::Options VantrelleUndrawnOptions(int moneyWorld) {
    HeadlessMachineDriver::Options o = VantrelleOptions(moneyWorld);
    o.draw = false;
    return o;
}

class VantrelleTestBase : public ::testing::Test {
protected:
    explicit VantrelleTestBase(int moneyWorld = RealWorld) : driver(VantrelleUndrawnOptions(moneyWorld)) {
        achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
        achievements.SetPopupHost(&pages);
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            driver.Frame();
            if (drawFrames && driver.Machine()) driver.Machine()->Draw();
        }
    }
    // HeadlessMachineDriver::WaitForIdle with the frames above.
    bool WaitForIdle(int maxFrames = 200000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (driver.IsIdle()) return true;
            Frame();
        }
        return driver.IsIdle();
    }
    void StartMachine() {
        machine = driver.Start<VantrelleProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_EQ(machine->GetPhase(), PhaseInsertMoney);
    }
    void SetBet(int bet, int lines) {
        for (int i = 0; i < 10 && machine->GetBetPerLine() != bet; ++i)
            machine->DoCommand(CommandBetOne);
        for (int i = 0; i < 50 && machine->GetLinesPlayed() != lines; ++i)
            machine->DoCommand(CommandSelectLines);
        ASSERT_EQ(machine->GetBetPerLine(), bet);
        ASSERT_EQ(machine->GetLinesPlayed(), lines);
    }
    template <class Pred> bool RunUntil(Pred pred, int maxFrames = 40000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Frame();
        }
        return pred();
    }
    // A spin of the current bet resting on the stops (row 0), run until the columns rest.
    void SpinTo(const std::array<int, 5>& stops) {
        machine->ForceStops(stops);
        ASSERT_TRUE(driver.Spin());
        ASSERT_TRUE(RunUntil([&] { return machine->GetPhase() != PhaseSpinning; }));
    }
    bool Earned(int index) {
        return achievements.IsEarned(driver.PlayerId(), HexagonSlotVantrelle::GameIdVantrelle, index);
    }

    HeadlessMachineDriver driver;
    bool drawFrames = true;
    VantrelleAllPagesHost pages;
    AchievementStore achievements;
    VantrelleProbe* machine = nullptr;
};
