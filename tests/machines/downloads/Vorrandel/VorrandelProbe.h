#pragma once
// The Vorrandel machine with the hands a test needs: the window and stops, the bet and lines, a window laid
// by hand under the next spin as its last reel lands, the Hyper reels' next stops chosen, the engine's
// reel stop and trigger paths, and the clock moved on.
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Vorrandel/VideoSlotVorrandel.h"
#include "platform/Clock.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class VorrandelProbe : public FiveReelVideoProbe<VideoSlotVorrandel> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using HyperStops = std::array<int, 3>; // row-1 stops of Hyper reels 2, 3 and 4
    // The engine's two status texts (the Hyper's win and spins left).
    VarnixTextArea* StatusText() const { return statusText_.get(); }
    VarnixTextArea* FreeSpinWinText() const { return freeSpinWinText_.get(); }

    // The next spin shows this window once its last reel has landed (before the triggers are asked).
    void LayWindowOnLanding(const Window& window) { landingWindows_.push_back(window); }
    void OnReelStopped(int reel) override {
        if (screen_ == ScreenReels && reel == 4 && !landingWindows_.empty()) {
            SetWindow(landingWindows_.front());
            landingWindows_.pop_front();
        }
        VideoSlotVorrandel::OnReelStopped(reel);
    }
    // The next Hyper spins land reels 2..4 on these stops (row 1), one entry a spin.
    void QueueHyperStops(const HyperStops& stops, int spins = 1) {
        for (int i = 0; i < spins; ++i)
            hyperQueue_.push_back(stops);
    }
    int GetForcedStop(int reel) override {
        if (hyperStage_ != HyperIdle && !hyperQueue_.empty() && reel >= 1 && reel <= 3) {
            const int stop = hyperQueue_.front()[static_cast<size_t>(reel - 1)];
            if (reel == 3) hyperQueue_.pop_front();
            return stop;
        }
        return FiveReelVideoProbe::GetForcedStop(reel);
    }
    // Developer outcomes on, so that the Hyper reels ask for their stops.
    void ArmHyperStops() {
        developerMode_ = 1;
        forcedOutcomeArmed_ = 1;
    }
    // The Hyper bonus asks for its queued stops however it is reached: its trigger shown (also as a spin
    // lands at once when the player leaves), or played at once inside the triggering spin's evaluation.
    void ArmHyperStopsWhenWon() { armWhenWon_ = true; }
    void OnInGameBonusTriggered() override {
        if (armWhenWon_) ArmHyperStops();
        VideoSlotVorrandel::OnInGameBonusTriggered();
    }
    void EvaluateScatters() override {
        if (armWhenWon_) ArmHyperStops();
        VideoSlotVorrandel::EvaluateScatters();
    }
    // The reels' stop as the engine handles it: free spins, then the Hyper bonus.
    void StopReels() { OnReelsStopped(); }
    int64_t InGameBonusTotal() const { return inGameBonusTotal_; }
    uint32_t StopDelay(int reel) const { return stopDelay_[reel]; }
    int32_t FreeSpinsLeft() const { return freeSpinsLeft_; }
    int64_t FreeSpinTotal() const { return freeSpinTotal_; }
    bool InFreeSpins() const { return inFreeSpins_ != 0; }
    int32_t Screen() const { return screen_; }
    uint32_t TimeInState() const { return GetTimeInState(); }
    void SetWildKind(int symbol, bool on) { wildSymbolFlags_[symbol] = on ? 1 : 0; }
    void SetFreeSpinRules(int32_t on) { freeSpinRulesActive_ = on; }
    void CashOutNow(bool leaving) { CashOut(leaving); }
    void AddListedWin(const WinRecord& win) { AddWin(win); }
    using VideoSlotVorrandel::CheckFreeSpinsTrigger;
    using VideoSlotVorrandel::CheckInGameBonusTrigger;
    using VideoSlotVorrandel::EnterInGameBonus;
    using VideoSlotVorrandel::SetPhase;

private:
    std::deque<Window> landingWindows_;
    std::deque<HyperStops> hyperQueue_;
    bool armWhenWon_ = false;
};

namespace VorrandelTesting {

namespace T = VideoSlotVorrandelTables;
// Short names of the symbols the tests lay out by hand.
constexpr int Co = T::Candycorn;
constexpr int Gb = T::Gumball;
constexpr int Gd = T::Gumdrops;
constexpr int Gw = T::Gummyworms;
constexpr int He = T::Hearts;
constexpr int Je = T::Jellybeans;
constexpr int Mi = T::Mint;
constexpr int Ri = T::Ribbon;
constexpr int B8 = T::GumballBonus;
constexpr int B9 = T::GummywormBonus;
constexpr int B10 = T::RibbonBonus;
constexpr int Hy = T::HyperTrigger;
constexpr int W = T::Sucker;

// A window that pays nothing and starts nothing: Gumball, Candycorn, Mint, Ribbon, Gummyworms a column
// repeated down, no two alike next to each other on any line.
const VorrandelProbe::Window Quiet{std::array<int, 5>{Gb, Co, Mi, Ri, Gw}, std::array<int, 5>{Gb, Co, Mi, Ri, Gw},
                                   std::array<int, 5>{Gb, Co, Mi, Ri, Gw}};

// The clock moved on without a frame.
inline void Wait(uint32_t ms) {
    Platform::AdvanceTestClock(ms);
}

// Frames until the condition holds (false when it never does within maxFrames).
template <typename Condition>
bool FramesUntil(HeadlessMachineDriver& driver, Condition condition, int maxFrames = 20000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        driver.Frame();
    }
    return condition();
}

// The machine loaded with money in, 1 credit on 20 lines (total bet 20), the reels quiet.
inline VorrandelProbe* StartQuiet(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<VorrandelProbe>();
    EXPECT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 20);
    m->SetWindow(Quiet);
    return m;
}

} // namespace VorrandelTesting
