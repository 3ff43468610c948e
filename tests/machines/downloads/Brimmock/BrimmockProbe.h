#pragma once
// VideoSlotBrimmock with the hands its tests need: the free-game state set directly, the engine's flow
// entered where the reels have stopped, the top shields dealt by hand, the pointer put on a top
// shield or a cell and the pick's release, the reel-stop sound of a reel, and the hand-worked stops
// and ledgers the tests share.
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Brimmock/VideoSlotBrimmock.h"
#include "slots/video/VideoSlotEnums.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace BrimmockTesting {

namespace T = VideoSlotBrimmockTables;

constexpr int W = T::SymbolWild;
constexpr int X2 = T::SymbolDoubleWild;
constexpr int S = T::SymbolScatter;
constexpr int B = T::SymbolBonus;
constexpr int Sh = T::SymbolSpecial;
constexpr int Lines = 25;

class BrimmockProbe : public FiveReelVideoProbe<VideoSlotBrimmock> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotBrimmock::CheckFreeSpinsTrigger;
    using VideoSlotBrimmock::CheckInGameBonusTrigger;
    using VideoSlotBrimmock::GetInGameBonusTriggerTime;
    using VideoSlotBrimmock::PlayWinStinger;

    int TableStop(int reel) { return VideoSlotBrimmock::GetForcedStop(reel); }
    // Free spins on (their strips loaded) or off (the main strips back), with `left` spins to play.
    void SetInFreeSpinsForTest(bool on, int left = 0) {
        inFreeSpins_ = on ? 1 : 0;
        freeSpinsLeft_ = left;
        if (on)
            LoadFreeSpinReelStrips();
        else
            LoadReelStrips();
    }
    // A free game as its trigger deals it (multiplier 1, ten hidden top shields), already running.
    void StartFreeGameForTest(int left) {
        OnFreeSpinsTriggered();
        SetInFreeSpinsForTest(true, left);
    }
    // The top shields' types, in order (all hidden again).
    void DealTopShields(const std::array<int, 10>& types) {
        for (int i = 0; i < 10; ++i) {
            topShields_[i].type = types[static_cast<size_t>(i)];
            topShields_[i].value = T::TopShieldValues[types[static_cast<size_t>(i)]];
            topShields_[i].active = 1;
            topShields_[i].revealing = 0;
            topShields_[i].applied = 0;
        }
        topShieldsDone_ = 0;
    }
    // The first `count` top shields spent (their awards taken long ago); all ten: the reel shields'
    // turn has come.
    void SpendTopShields(int count) {
        for (int i = 0; i < count && i < 10; ++i) {
            topShields_[i].active = 0;
            topShields_[i].revealing = 0;
            topShields_[i].applied = 1;
        }
        topShieldsDone_ = count >= 10 ? 1 : 0;
    }
    void SetMultiplier(int multiplier) { freeSpinMultiplier_ = multiplier; }
    // The free game's step and the sliding shield's centre (x as a fraction of the screen).
    void SetSlideForTest(int step, float x) {
        featureStep_ = step;
        transitionShield_.SetPosition(x, 305.0f / 768.0f);
    }
    // The reels have stopped on the window as it stands: the engine's checks follow.
    void ReelsStoppedOnWindow() {
        SetPhase(PhaseSpinning);
        ClearWins();
        OnReelsStopped();
    }
    void StopReel(int reel) { PlayReelStopSound(reel); }
    void StartSpinSounds() {
        featureStopSoundCount_ = 0;
        OnSpinStarted();
    }
    void ClearOwnSounds() { ownSoundsPlayed_.Clear(); }
    void SetPhaseForTest(int phase) { SetPhase(phase); }
    bool InPick() const { return phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus; }

    // The pointer on a top shield's centre, on a cell's centre, or away from both.
    void PointAtTopShield(int i) {
        const VarnixRect r = GetTopShieldRect(i);
        SetMousePosition(r.x + r.width / 2, r.y + r.height / 2);
    }
    void PointAtCell(int reel, int row) {
        const VarnixPoint c = GetLayout().cellCentres[reel][row];
        SetMousePosition(c.x, c.y);
    }
    void PointAway() { SetMousePosition(0.02f, 0.9f); }
    void Release() {
        GUIEvent event;
        event.eventCode = GUIEventLeftReleased;
        VideoSlotBrimmock::ShieldPickInputCallback(this, event);
    }
};

using Stops = BrimmockProbe::Stops;
using Window = BrimmockProbe::Window;

// Frames until `reached` holds (at most 200,000); whether it does.
inline bool FramesUntil(HeadlessMachineDriver& driver, const std::function<bool()>& reached) {
    for (int i = 0; i < 200000 && !reached(); ++i)
        driver.Frame();
    return reached();
}

// A machine loaded in developer mode with $20 in, 1 credit on 25 lines, whose next spin starts the
// free game (Trigger) and whose free spins land on `freeSpins` in turn and then on `rest`. The spin is
// played; the machine is returned as the spin begins.
inline BrimmockProbe* PlayTriggerSpin(HeadlessMachineDriver& driver, const std::vector<Stops>& freeSpins,
                                      const Stops& rest, int restSpins = 40);

// How many records of the list carry this text.
inline int RecordsReading(const std::vector<WinRecord>& wins, const std::string& text) {
    int n = 0;
    for (const WinRecord& win : wins)
        n += win.text == text ? 1 : 0;
    return n;
}

// Stops worked by hand (row 1 of each reel):
//   Trigger, main strips of both worlds at 3, 0, 3, 0, 3 (developer outcome 2 with reels 2 and 4 at 0):
//     rows B 2 B 2 B / 6 10 6 10 10 / 2 0 2 0 7: three Bonus; line 17 (3,1,3,1,3) reads 2 2 2 2 7, four
//     Cuffs, 20 a credit; no other line pays, no scatter.
//   Free-spin strips:
//     Quiet 0, 0, 0, 0, 0: rows 2 2 2 2 2 / 6 10 6 10 10 / 0 0 0 0 0: line 2 five Cuffs (75), line 3
//       five AresRams (200); lines 10 (1,1,2,1,1) 2 2 6 and 11 (3,3,2,3,3) 0 0 6 pay nothing; 275 a
//       credit. No Bonus, no shield.
//     OneShield 33, 0, 0, 0, 0: rows 7 2 2 2 2 / 9 10 6 10 10 / 5 0 0 0 0: the shield on reel 1 row 2;
//       reel 1 reads 7, 9 or 5 and reel 2 never the same on a line: 0 a credit.
//     TwoShields 33, 33, 0, 0, 0: rows 7 3 2 2 2 / 9 9 6 10 10 / 5 5 0 0 0: shields on reels 1 and 2
//       (row 2); line 1 reads 9 9 6 and lines 3, 7, 11 read 5 5 0 or 5 5 6: twos that pay nothing: 0.
constexpr Stops Trigger = {3, 0, 3, 0, 3};
constexpr int TriggerPays = 20;
constexpr Stops Quiet = {0, 0, 0, 0, 0};
constexpr int QuietPays = 275;
constexpr Stops OneShield = {33, 0, 0, 0, 0};
constexpr Stops TwoShields = {33, 33, 0, 0, 0};

inline BrimmockProbe* PlayTriggerSpin(HeadlessMachineDriver& driver, const std::vector<Stops>& freeSpins,
                                      const Stops& rest, int restSpins) {
    auto* m = driver.Start<BrimmockProbe>();
    if (!driver.Load() || !driver.Insert("20")) return nullptr;
    m->SetBetAndLines(1, Lines);
    m->QueueStops(Trigger);
    for (const Stops& stops : freeSpins)
        m->QueueStops(stops);
    m->QueueStops(rest, restSpins);
    if (!m->CanPlay()) return nullptr;
    m->DoCommand(CommandPlay);
    return m;
}

// The pick of a free spin on its screen, at the step given.
inline bool UntilPickStep(HeadlessMachineDriver& driver, BrimmockProbe& m, int step) {
    return FramesUntil(driver, [&] { return m.InPick() && m.GetFeatureStep() == step; });
}

} // namespace BrimmockTesting
