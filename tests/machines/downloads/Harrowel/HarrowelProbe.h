#pragma once
// VideoSlotHarrowel with the hands a test needs: the window, bet and lines, the engine's flow entered
// where the reels have stopped, the bonus game opened as the engine opens it (of a chosen round), its
// prizes and ball outcomes set, the pointer on a choice and the left button as the bonus input panel
// passes it on, and frames run until a stage.
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Harrowel/VideoSlotHarrowel.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <cstdint>
#include <set>
#include <string>

namespace HarrowelTesting {

namespace T = VideoSlotHarrowelTables;

constexpr int W = T::SymbolWild;
constexpr int Hio = T::SymbolHoleInOne;
constexpr int Cart = T::SymbolCart;
constexpr int Birdie = T::SymbolBirdie;
constexpr int Irons = T::SymbolIrons;
constexpr int Par = T::SymbolPar;
constexpr int Driver = T::SymbolDriver;
constexpr int Shoes = T::SymbolShoes;
constexpr int Ball = T::SymbolGolfBall;
constexpr int Sc = T::SymbolScatter;
constexpr int Jodd = T::SymbolJodd;
constexpr int Morvey = T::SymbolMorvey;
constexpr int Dassel = T::SymbolDassel;
constexpr int Tobrin = T::SymbolTobrin;

class HarrowelProbe : public FiveReelVideoProbe<VideoSlotHarrowel> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotHarrowel::SetPhase;

    // The bonus game as the engine opens it after its trigger, with this round chosen (as the
    // developer's outcome chooses it).
    void EnterBonusOfKind(int kind) {
        forcedBonusKind_ = kind;
        EnterBonusGameNow();
    }
    void SetPreviousKind(int kind) { previousBonusKind_ = kind; }
    void SetForcedKind(int kind) { forcedBonusKind_ = kind; }
    void SetBallOutcomes(int a, int b, int c) {
        ballOutcomes_[0] = a;
        ballOutcomes_[1] = b;
        ballOutcomes_[2] = c;
    }
    void SetIronPrizes(int p0, int p1, int p2, int p3) {
        const int32_t prizes[4] = {p0, p1, p2, p3};
        for (int i = 0; i < 4; ++i)
            ironPrizes_[i] = prizes[i];
    }
    void SetPuttPrizes(int p0, int p1, int p2, int p3) {
        const int32_t prizes[4] = {p0, p1, p2, p3};
        for (int i = 0; i < 4; ++i)
            puttPrizes_[i] = prizes[i];
    }
    void SetGolferPrizes(int p0, int p1, int p2, int p3) {
        const int32_t prizes[4] = {p0, p1, p2, p3};
        for (int i = 0; i < 4; ++i)
            golferPrizes_[i] = prizes[i];
    }
    void PrepareRoundAgain(int kind, bool replay) {
        if (kind == T::BonusKindHarrowel) PrepareLongDrive();
        if (kind == T::BonusKindHoleInOne) PrepareHoleInOne(replay);
        if (kind == T::BonusKindPuttForDough) PreparePuttForDough(replay);
    }
    // The three greens' reveal animations as `count` frames at 15 a second, played once.
    void GiveGreensFrames(int count) {
        for (int s : {T::SymbolHoleInOne, T::SymbolBirdie, T::SymbolPar})
            animations_[s].LoadFrames("Test/Green" + std::to_string(s) + "_", 0, 2, ".png", count, 15.0f,
                                      SpriteAnimationPlayOnce, 0, 0, 0, 0);
    }
    void SetJustEnded(bool on) { bonusJustEnded_ = on ? 1 : 0; }
    // The left button released on the bonus input panel (or another control).
    void Release(const char* control = VideoSlotHarrowel::BonusInputName) {
        GUIEvent event;
        event.controlName = control;
        event.eventCode = GUIEventLeftReleased;
        OnBonusInput(event);
    }
    void PointAt(float x, float y) { SetMousePosition(x / PixelBasisWidth, y / PixelBasisHeight); }
    void PointInto(const float (&rect)[4]) { PointAt(rect[0] + rect[2] / 2, rect[1] + rect[3] / 2); }
    void ClickInto(const float (&rect)[4]) {
        PointInto(rect);
        Release();
    }
    // The engine's flow where the reels have just stopped on the window as it stands.
    void ReelsStoppedOnWindow() {
        SetPhase(PhaseSpinning);
        ClearWins();
        OnReelsStopped();
    }
    int32_t Screen() const { return screen_; }
    int32_t HeldBackPending() const { return heldBackWinPending_; }
    const CreditCounterState& Counter() const { return creditCounter_; }
    void SetWinsForTest(const std::vector<WinRecord>& wins) { wins_ = wins; }
    void CashOutNow(bool leaving) { CashOut(leaving); }
    void SetLastStoppedSounds(int n) { featureStopSoundCount_ = n; }
};

// Frames until `done` holds (or the frames run out); true when it held.
template <typename Done> bool RunUntil(HeadlessMachineDriver& driver, Done done, int frames = 20000) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        driver.Frame();
    }
    return done();
}

inline bool RunToStage(HeadlessMachineDriver& driver, const HarrowelProbe& m, int stage, int frames = 20000) {
    return RunUntil(
        driver, [&] { return m.GetBonusStage() == stage; }, frames);
}

} // namespace HarrowelTesting
