#pragma once
// The Murtisk machine with the hands a test needs: the reels' stops and the window set directly,
// the bet and lines, a bonus opened as the engine opens it, the pour movies held on screen until a
// test lets them end, and the Foo Foo meter's level and prizes chosen by the test.
#include "app/PlayerRecord.h"
#include "machines/downloads/Murtisk/VideoSlotMurtisk.h"
#include "support/FiveReelVideoProbe.h"
#include "engine/VarnixUtilities.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <string>
#include <vector>

class MurtiskProbe : public FiveReelVideoProbe<VideoSlotMurtisk> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    using VideoSlotMurtisk::SetPhase;

    // The bonus of `kind` as the engine opens it after its trigger.
    void EnterBonus(int kind) {
        bonusKind_ = kind;
        SetPhase(PhaseBonusGame);
        screen_ = ScreenBonusGame;
        ClearWins();
        StartBonusGame();
    }
    // A left-button release at a point, as the bonus input handler passes it on.
    void ClickAt(const VarnixPoint& at) {
        SetMousePosition(at.x, at.y);
        GUIEvent event;
        event.eventCode = GUIEventLeftReleased;
        OnBonusInput(event);
    }
    static VarnixPoint CentreOf(const VarnixRect& r) { return {r.x + r.width / 2.0f, r.y + r.height / 2.0f}; }
    void ClickTap(int tap) { ClickAt(CentreOf(VideoSlotMurtiskTables::TapRects[tap])); }
    void ClickAway() { ClickAt({0.5f, 0.98f}); }

    // While set, every pour movie is still playing.
    bool holdMovies = false;
    bool MovieEnded(VarnixBinkVideo* movie) const override {
        return holdMovies ? false : VideoSlotMurtisk::MovieEnded(movie);
    }

    // Foo Foo: the prizes the test chooses (credits), after the bonus has started.
    void SetBottlePrize(int option, int credits) { bottlePrizes_[option] = credits; }
    void SetFruitPrize(int option, int credits) { fruitPrizes_[option] = credits; }
    void SetDecorationPrize(int option, int credits) { decorationPrizes_[option] = credits; }
    void SetEffectPrize(int option, int credits) { effectPrizes_[option] = credits; }
    void SetLuckyFruit(int fruit) { luckyFruit_ = fruit; }
    void SetBonusState(int state) { machineState_ = state; }
    // The assembly's meter planned for level L (as PlanMeterSteps would, u = 0.5).
    void PlanLevel(int level) {
        plannedLevel_ = level;
        const int count = secondFruit_ >= 0 ? 5 : 4;
        const double total = level == 0 ? 7.5 / 91.0 : level == 9 ? 1.0 : level * 101.0 / 910.0 + 5.0 / 91.0;
        steps_.assign(static_cast<size_t>(count), static_cast<float>(total) / static_cast<float>(count));
    }
    // The assembly's meter with steps of the test's own for level L.
    void SetMeterSteps(const std::vector<float>& steps, int level) {
        plannedLevel_ = level;
        steps_ = steps;
    }
    using VideoSlotMurtisk::PlanMeterSteps;
};

// The first win record whose text starts with `prefix`, or null.
inline const WinRecord* FindRecord(const MurtiskProbe& m, const std::string& prefix) {
    for (const WinRecord& w : m.GetWins())
        if (w.text.rfind(prefix, 0) == 0) return &w;
    return nullptr;
}

// Frames until the bonus reaches `state`, at most `frames` of them.
inline void WaitForState(HeadlessMachineDriver& driver, MurtiskProbe& m, int state, int frames = 3000) {
    for (int i = 0; i < frames && m.GetBonusState() != state; ++i)
        driver.Frame();
}

// Pours one beer from `tap` with the movies ending at once (a frame per movie).
inline void PourBeer(HeadlessMachineDriver& driver, MurtiskProbe& m, int tap) {
    m.ClickTap(tap);
    for (int i = 0; i < 20 && m.GetBonusState() != VideoSlotMurtisk::PourChooseTap &&
                    m.GetBonusState() != VideoSlotMurtisk::BonusFinished;
         ++i)
        driver.Frame();
}
