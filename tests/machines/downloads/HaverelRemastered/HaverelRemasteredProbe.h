#pragma once
// The Haverel machine with the hands a test needs: the window and the reels' stops set directly, the
// bet and lines, the reel-stop chimes, the fruit pick opened as the engine opens it, its state and
// prizes set, the pointer put on a fruit, the left button as the pick panel passes it, the state
// timer, tween and count-up clock moved back, and the bonus's prize table and win texts worked by hand.
#include "engine/GUIEvent.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/HaverelRemastered/VideoSlotHaverelRemastered.h"
#include "support/FiveReelVideoProbe.h"

#include <cstdint>
#include <string>

class HaverelRemasteredProbe : public FiveReelVideoProbe<VideoSlotHaverelRemastered> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotHaverelRemastered::SetPhase;

    // The machine's own developer-outcome table, past the probe's landing hands.
    int TableStop(int reel) { return VideoSlotHaverelRemastered::GetForcedStop(reel); }
    void StopReel(int reel) { PlayReelStopSound(reel); }
    bool Triggers() { return CheckInGameBonusTrigger(); }
    void ClearOwnSounds() { ownSoundsPlayed_.Clear(); }
    void SetLandingsSounded(int count) { featureStopSoundCount_ = count; }

    // The bonus as the engine opens it once its trigger has shown (phase, screen, input, the start).
    void EnterBonus() {
        EnableGroup(inGameBonusInput_.get(), true);
        EnableGroup(mainControls_.get(), false);
        SetPhase(PhaseInGameBonus);
        screen_ = ScreenInGameBonus;
        ClearWins();
        SetAllCellStates(CellShown);
        StartInGameBonus();
    }
    void SetState(int32_t state) { machineState_ = state; }
    void SetPrizes(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e) {
        prizes_[0] = a;
        prizes_[1] = b;
        prizes_[2] = c;
        prizes_[3] = d;
        prizes_[4] = e;
    }
    void Pick(int fruit) { PickFruit(fruit); }
    void Update() { UpdateInGameBonusScreen(); }
    void EvaluateSpinOfBonus() { EvaluateBonusSpin(); }
    // The state timer, the tween, the count-up step and the win cycle `ms` in the past.
    void Age(uint32_t ms) {
        stateTimer_ -= ms;
        lastCountUpStep_ -= ms;
        lastWinStep_ -= ms;
        tween_.Update();
    }
    void EndTween() { tween_.SetPosition(1.0f, 0.0f); }
    void Release() {
        GUIEvent event;
        event.eventCode = GUIEventLeftReleased;
        OnBonusInput(event);
    }
    void PointAtFruit(int fruit) {
        const float(&r)[4] = VideoSlotHaverelRemasteredTables::FruitRects[fruit];
        SetMousePosition((r[0] + r[2] / 2) / 1024.0f, (r[1] + r[3] / 2) / 768.0f);
    }
    void PointAway() { SetMousePosition(20.0f / 1024.0f, 700.0f / 768.0f); }
    int64_t PaidMeter() const { return paidMeter_; }
    int64_t InGameBonusTotal() const { return inGameBonusTotal_; }
    void SetInGameBonusTotal(int64_t credits) { inGameBonusTotal_ = credits; }

    // The engine's status line and win text as last drawn.
    std::string StatusText() const { return statusText_ ? statusText_->GetText() : std::string(); }
    std::string WinText() const { return winText_ ? winText_->GetText() : std::string(); }
    void SetAutoPlayOption(bool on) { autoPlay_ = on ? 1 : 0; }
    void SetSpinMessage(const std::string& text) { spinMessage_ = text; }

    // What the loading made.
    VarnixInputListener* BonusInput() const { return inGameBonusInput_.get(); }
    VarnixTextArea* Text(int i) const { return texts_[i].get(); }
    bool HasFonts() const { return font_ && grayFont_; }
    const std::vector<std::string>& LoadedBonusTextures() const { return bonusTextures_; }
    const SpriteAnimation& Animation(int symbol) const { return animations_[symbol]; }
};

namespace HaverelRemasteredTesting {

namespace T = VideoSlotHaverelRemasteredTables;

// A window that pays nothing and starts nothing: reel 1 shows no symbol of reel 2, and none of its
// symbols pays one or two of a kind.
const HaverelRemasteredProbe::Window Quiet = {
    {{T::SymbolLemon, T::SymbolApple, T::SymbolKiwi, T::SymbolLime, T::SymbolApple},
     {T::SymbolLime, T::SymbolStrawberry, T::SymbolLemon, T::SymbolApple, T::SymbolKiwi},
     {T::SymbolKiwi, T::SymbolApple, T::SymbolApple, T::SymbolKiwi, T::SymbolLemon}}};

// The prize rows in total bets, as the pay chart of the bonus gives them: [world][row].
constexpr int RealRows[3][5] = {{1, 1, 2, 2, 5}, {1, 1, 2, 3, 4}, {1, 2, 3, 3, 3}};
constexpr int DreamRows[3][5] = {{1, 1, 1, 2, 5}, {1, 1, 2, 3, 4}, {1, 2, 2, 3, 3}};

} // namespace HaverelRemasteredTesting
