#pragma once
// The Tiberoth machine with the hands a test needs: the window's cells and the reels' stops set
// directly, the bet and lines, the feature totals, and developer outcomes with their random reels
// fixed at stop 0.
#include "machines/downloads/Tiberoth/VideoSlotTiberoth.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <cstdint>
#include <functional>

namespace TiberothTesting {

class TiberothProbe : public FiveReelVideoProbe<VideoSlotTiberoth> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    int64_t SumOfWins() { return SumWins(); }
    using VideoSlotTiberoth::SetPhase;

    // Developer outcomes 3 and 4 with the reels they leave to chance at stop 0 when set.
    bool fixedOutcomeStops = false;
    int GetForcedStop(int reel) override {
        if (fixedOutcomeStops && ((forcedOutcome_ == 3 && reel < 4) || (forcedOutcome_ == 4 && reel == 4))) return 0;
        return FiveReelVideoProbe::GetForcedStop(reel);
    }
    int64_t InGameTotal() const { return inGameBonusTotal_; }
    void SetInGameTotal(int64_t credits) { inGameBonusTotal_ = credits; }
    void SetFeatureStopSoundCount(int n) { featureStopSoundCount_ = n; }

    // The special opened as the engine opens it once its trigger has shown.
    void OpenSpecial() {
        SetPhase(featurePhases_.inGameBonus);
        screen_ = ScreenInGameBonus;
        ClearWins();
        SetAllCellStates(CellShown);
        StartInGameBonus();
    }
    // A click on the centre of a splattered snowball's cell.
    bool ClickSnowball(int index) {
        const FlyingSnowball& ball = specialSnowballs_[static_cast<size_t>(index)];
        const VarnixPoint c = layout_.cellCentres[ball.reel][ball.row];
        return ClickSpecialAt(c.x, c.y);
    }
    bool ClickRectCentre(const VarnixRect& r) { return ClickFightAt(r.x + r.width / 2, r.y + r.height / 2); }
    bool ClickPile(int pile) { return ClickRectCentre(PileRect(pile)); }
    bool ClickBox(int box) { return ClickRectCentre(BoxRect(box)); }
    bool ClickAnywhere() { return ClickFightAt(0.01f, 0.01f); }
    // The fight's teams and snowballs put as a test needs them.
    void SetOpponentOut(int kid) { opponents_[kid].state = ThrowerOut; }
    void SetKidOut(int kid) { kids_[kid].state = ThrowerOut; }
    void SetFightAt(int32_t state, int32_t playerLeft, int32_t opponentLeft, int32_t winnings) {
        bonusState_ = state;
        playerSnowballsLeft_ = playerLeft;
        opponentSnowballsLeft_ = opponentLeft;
        warWinnings_ = winnings;
    }
    int32_t FightState() const { return bonusState_; }
    // The engine's cash-out (leaving: what is owed settled) with the machine kept for reading.
    void CashOutNow(bool leaving) { CashOut(leaving); }
    using VideoSlotTiberoth::ThrowKidSnowball;
};

// Frames until `done` holds (at most `limit`); whether it holds.
inline bool FramesUntil(HeadlessMachineDriver& driver, const std::function<bool()>& done, int limit = 40000) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        driver.Frame();
    }
    return done();
}

constexpr int Girl = VideoSlotTiberothTables::SymbolGirl;
constexpr int Mit = VideoSlotTiberothTables::SymbolMitten;
constexpr int Mug = VideoSlotTiberothTables::SymbolMug;
constexpr int Sb = VideoSlotTiberothTables::SymbolSnowball;
constexpr int Jmp = VideoSlotTiberothTables::SymbolSnowballJumper;
constexpr int Flk = VideoSlotTiberothTables::SymbolSnowflake;
constexpr int Man = VideoSlotTiberothTables::SymbolSnowman;
constexpr int SbB = VideoSlotTiberothTables::SymbolSnowballBonus;
constexpr int Sca = VideoSlotTiberothTables::SymbolScatter;
constexpr int Bon = VideoSlotTiberothTables::SymbolBonus;
constexpr int W = VideoSlotTiberothTables::SymbolWild;

} // namespace TiberothTesting
