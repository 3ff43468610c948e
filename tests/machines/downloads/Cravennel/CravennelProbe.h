#pragma once
// VideoSlotCravennel with the hands its tests need: the window set, the triggers and the feature
// records reached directly, the feature totals set.
#include "machines/downloads/Cravennel/VideoSlotCravennel.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "support/FiveReelVideoProbe.h"

#include <string>

namespace CravennelTesting {

namespace T = VideoSlotCravennelTables;

constexpr int GameId = 208;
constexpr int Size = 136;
constexpr int Lobster = T::SymbolLobster, Octopus = T::SymbolOctopus, Star = T::SymbolStarfish,
              Clown = T::SymbolClownfish, Crab = T::SymbolCrab, Mermaid = T::SymbolMermaid, Shark = T::SymbolShark,
              Zebra = T::SymbolZebra, B1 = T::SymbolBonus1, B2 = T::SymbolBonus2, S = T::SymbolScatter,
              Plus3 = T::SymbolPlus3, W = T::SymbolWild;

class CravennelProbe : public FiveReelVideoProbe<VideoSlotCravennel> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    int TableStop(int reel) { return VideoSlotCravennel::GetForcedStop(reel); }
    bool BonusGameTriggers() { return CheckBonusGameTrigger(); }
    bool InGameTriggers() { return CheckInGameBonusTrigger(); }
    WinRecord FeatureWin(int symbol) { return MakeFeatureWin(symbol); }
    void SetInGameTotal(int64_t credits) { inGameBonusTotal_ = credits; }
    void SetTriggerRun(int run) { triggerRun_ = run; }
    using VideoSlotCravennel::SetPhase;
    // The Bubble Spins' trigger shown as the engine shows it after the reels stop.
    void ShowInGameBonusTrigger() { EnterInGameBonus(); }
    int32_t Screen() const { return screen_; }
    void SetScreen(int screen) { screen_ = screen; }
    // The Puffer Bonus opened as the engine opens it, its puffers then given these sizes.
    void SetPufferSize(int i, int size) { puffers_[i].size = size; }
    void SetInflateLimit(int limit) { inflateLimit_ = limit; }
    // A puffer picked with this limit instead of the drawn one.
    void PickWithLimit(int puffer, int limit) {
        PickPuffer(puffer);
        inflateLimit_ = limit;
    }
    void Step() { StepSelectedPuffer(); }
    // The burst seen by the per-frame update (67 ms after it).
    void PopNow() {
        for (auto& p : puffers_)
            if (p.burst) p.burstTime = timeGetTime() - 1000;
        UpdatePuffers();
    }
    void Click() {
        GUIEvent e;
        e.eventCode = GUIEventLeftReleased;
        if (screen_ == ScreenBonusGame)
            OnPufferInput(e);
        else
            OnBubblePickInput(e);
    }
    void SetBubbleCell(int reel, int row, int symbol) { bubbleReels_[reel].cells[row].symbol = symbol; }
    // The spin bubbles gone, so a frame takes from the generator only what the reels take.
    void ClearSpinBubbles() { spinBubbles_.Clear(); }
    void SetBonusTimer(uint32_t at) { bonusTimer_ = at; }
    using VideoSlotCravennel::DrawBubbleReels;
    // The middle reels at rest but `reel`, which scrolls steadily (its wind-up over, no wait left).
    void SetSpinningBubbleReel(int reel) {
        for (int r = 1; r <= 3; ++r) {
            bubbleReels_[r].motion = r == reel ? ReelSpinningUp : ReelIdle;
            bubbleReels_[r].lastUpdate = timeGetTime();
            bubbleReelStopDelay_[r] = 0;
        }
    }
    // A symbol given an animation of two frames (the symbol movies do not open without their files).
    void GiveSymbolFrames(int symbol) {
        animations_[symbol].LoadFrames("Frames/Symbol" + std::to_string(symbol) + "_", 1, 1, ".png", 2, 10.0f,
                                       SpriteAnimationLoop, 0, 0, 0, 1000);
    }
    void SetBubbleState(int state) { bonusState_ = state; }
    // The textures the engine's win, status and free-spin texts are drawn from.
    std::string WinTextTexture() const { return winText_ ? winText_->GetTextureName() : std::string(); }
    std::string StatusTextTexture() const { return statusText_ ? statusText_->GetTextureName() : std::string(); }
    std::string FreeSpinTextTexture() const {
        return freeSpinWinText_ ? freeSpinWinText_->GetTextureName() : std::string();
    }
    void SetBubbleSpinsLeft(int left) { bubbleSpinsLeft_ = left; }
    void SetPick(int reel, int row) {
        bubblePickReel_ = reel;
        bubblePickRow_ = row;
    }
    void EvaluateBubbles() { EvaluateBubbleSpin(); }
    void SetSpinWin(int64_t credits) { spinWin_ = credits; }
    // The Bubble Spins' frame with its waits already passed.
    void BubbleFrameLate() {
        bonusTimer_ = timeGetTime() - 10000;
        countStepTime_ = timeGetTime() - 1000;
        UpdateInGameBonusScreen();
    }
};

} // namespace CravennelTesting
