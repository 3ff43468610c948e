#pragma once
// The Callisvane machine with the hands a test needs: the window and the reels' stops set directly,
// the bet and lines, the second screens opened as the engine opens them, their state set, the
// pointer and the left button as the bonus input handler passes them on.
#include "engine/GUIEvent.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Callisvane/VideoSlotCallisvane.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <string>
#include <vector>

namespace CallisvaneTesting {

namespace T = VideoSlotCallisvaneTables;

class CallisvaneProbe : public FiveReelVideoProbe<VideoSlotCallisvane> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotCallisvane::EnterRavenPay;
    using VideoSlotCallisvane::KeepPitOffer;
    using VideoSlotCallisvane::SetPhase;

    void SetReelDueToStop(int reel) { reelDueToStop_ = reel; }
    // A bonus game of the kind and prize row as the engine opens it after its trigger.
    void EnterBonus(int kind, int row) {
        bonusKind_ = kind;
        ravenPrizeRow_ = pitPrizeRow_ = row;
        SetPhase(PhaseBonusGame);
        screen_ = ScreenBonusGame;
        EnableGroup(bonusGameInput_.get(), true);
        ClearWins();
        StartBonusGame();
    }
    // The heart feature as the engine opens it.
    void EnterHeart() {
        SetPhase(PhaseInGameBonus);
        screen_ = ScreenInGameBonus;
        ClearWins();
        SetAllCellStates(CellShown);
        StartInGameBonus();
    }
    void SetBonusState(int32_t state) { bonusState_ = state; }
    int32_t GetRavenAnimFrame() const { return ravenAnimFrame_; }
    const std::string& BonusSymbolTexture(int symbol) const { return bonusSymbols_[symbol]; }
    // The texture of the Pit's value label of a cell (column 0 left, 1 right).
    std::string PitLabelTexture(int column, int k) const {
        const VarnixTextArea* label = pitLabels_[column * 7 + k].get();
        return label ? label->GetTextureName() : std::string();
    }
    void SetWindowSymbols(const std::array<int32_t, 9>& symbols) {
        for (int k = 0; k < 9; ++k)
            windowSymbol_[k] = symbols[static_cast<size_t>(k)];
    }
    void SetTargets(int a, int b, int c) {
        targetSymbol_[0] = a;
        targetSymbol_[1] = b;
        targetSymbol_[2] = c;
    }
    void SetPicks(int a, int b, int c) {
        pickedWindow_[0] = a;
        pickedWindow_[1] = b;
        pickedWindow_[2] = c;
        picksMade_ = 3;
    }
    void SetRavenPending(int32_t credits) { ravenPrizePending_ = credits; }
    void SetRefillPasses(int32_t passes) { refillPasses_ = passes; }
    void SetPitLeftCells(const std::array<int32_t, 7>& stops) {
        for (int k = 0; k < 7; ++k)
            pitLeftCells_[k] = stops[static_cast<size_t>(k)];
    }
    void SetPitRightCells(const std::array<int32_t, 7>& stops) {
        for (int k = 0; k < 7; ++k)
            pitRightCells_[k] = stops[static_cast<size_t>(k)];
    }
    void SetSwingsLeft(int32_t swings) { swingsLeft_ = swings; }
    void SetPitTriedAgain(bool on) { pitTriedAgain_ = on ? 1 : 0; }
    void SetHeartWild(int reel, int row) { heartWildFlags_[reel * 3 + row - 1] = 1; }
    int32_t HeldBack() const { return heldBackWinPending_; }
    // Every texture name of the bonus screens the loading filled in.
    std::vector<std::string> BonusTextureNames() const {
        std::vector<std::string> names{ravenBackground_, ravenInstructions_, ravenContinueMO_, windowMO_,
                                       lenoreFaded_,     lenoreSkeleton_,    pitBackground_,   pitHighlight_,
                                       pitInstructions_, pitContinueMO_,     startPendulum_,   congratulations_,
                                       keepAmountBox_,   keepAmountMO_,      tryAgainMO_,      thisSwingMeter_};
        auto add = [&names](const std::string* first, size_t count) {
            names.insert(names.end(), first, first + count);
        };
        add(shutters_, 7);
        for (const auto& row : matchCharts_)
            add(row, 7);
        add(prizeCharts_, 3);
        add(ravenIn_, 38);
        add(ravenNevermore_, 31);
        add(ravenDown_, 31);
        add(pendulumFrames_, 64);
        add(bonusSymbols_, T::SymbolCount);
        return names;
    }
    void Release() {
        GUIEvent event;
        event.controlName = BonusInputName;
        event.eventCode = GUIEventLeftReleased;
        OnBonusInput(event);
    }
    void PointAt(float x, float y) { SetMousePosition(x, y); }
    void PointAtWindow(int k) {
        SetMousePosition(T::WindowHitX[k % 3] + T::WindowHitW / 2, T::WindowHitY[k / 3] + T::WindowHitH / 2);
    }
    void PointAway() { SetMousePosition(0.999f, 0.001f); }
};

constexpr int GameId = 210;
constexpr int RecordSize = 136;
// Real World stops whose window pays nothing and holds no feature symbol:
//   Callisvane Scatter Bonus BlackCat Bonus / Cask PitPendulum Pumpkin Scatter Pumpkin /
//   FallOfUsher Lenore Cask Callisvane FallOfUsher.
const CallisvaneProbe::Stops QuietStops{57, 60, 48, 26, 12};

// The Raven and Pit Continue buttons, the Pit's Keep Amount and Try Again buttons (their centres).
constexpr float RavenContinueX = 0.35375f + 0.2775f / 2, RavenContinueY = 0.628333f + 0.04f;
constexpr float PitContinueX = 0.35375f + 0.2775f / 2, PitContinueY = 0.603333f + 0.04f;
constexpr float KeepAmountX = 0.225f + 0.55125f / 2, KeepAmountY = 0.38f + 0.115f / 2;
constexpr float TryAgainX = 0.225f + 0.5475f / 2, TryAgainY = 0.548333f + 0.188333f / 2;

} // namespace CallisvaneTesting
