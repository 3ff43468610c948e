#pragma once
// VideoSlotSolvaine with the hands its tests need: the free-spin state set directly, the engine's flow
// entered where the reels have stopped, the pointer put on a cell or the keep button and the pick's
// press and release, the reel-stop sound of a reel, and the hand-worked stops the tests share.
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Solvaine/VideoSlotSolvaine.h"
#include "slots/video/VideoSlotEnums.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace SolvaineTesting {

class SolvaineProbe : public FiveReelVideoProbe<VideoSlotSolvaine> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotSolvaine::CheckFreeSpinsTrigger;
    using VideoSlotSolvaine::CheckInGameBonusTrigger;
    using VideoSlotSolvaine::GetInGameBonusTriggerTime;
    using VideoSlotSolvaine::PlayWinStinger;

    int TableStop(int reel) { return VideoSlotSolvaine::GetForcedStop(reel); }
    // Free spins on (their strips loaded) or off (the main strips back), with `left` spins to play.
    void SetInFreeSpinsForTest(bool on, int left = 0) {
        inFreeSpins_ = on ? 1 : 0;
        freeSpinsLeft_ = left;
        if (on)
            LoadFreeSpinReelStrips();
        else
            LoadReelStrips();
    }
    // The reels have stopped on the window as it stands: the engine's checks follow.
    void ReelsStoppedOnWindow() {
        SetPhase(PhaseSpinning);
        ClearWins();
        OnReelsStopped();
    }
    void StopReel(int reel) { PlayReelStopSound(reel); }
    void StartSpinSounds() { featureStopSoundCount_ = 0; }
    int32_t FeatureStopSounds() const { return featureStopSoundCount_; }
    void ClearOwnSounds() { ownSoundsPlayed_.Clear(); }
    void SetPhaseForTest(int phase) { SetPhase(phase); }
    std::string ReelPlateName() const { return reelPlate_; }

    // The pointer on a cell's centre, on the keep button's centre, or away from both.
    void PointAtCell(int reel, int row) {
        const VarnixPoint c = GetLayout().cellCentres[reel][row];
        SetMousePosition(c.x, c.y);
    }
    void PointAtKeep() {
        const VarnixRect r = GetKeepRect();
        SetMousePosition(r.x + r.width / 2, r.y + r.height / 2);
    }
    void PointAway() { SetMousePosition(0.02f, 0.9f); }
    void Press() { Send(GUIEventLeftPressed); }
    void Release() { Send(GUIEventLeftReleased); }
    // A click (press and release) where the pointer is.
    void Click() {
        Press();
        Release();
    }

    // Where set, the spins begun once leaving has settled everything (read after the machine has gone).
    int* keptSpinsPrepared = nullptr;
    void CashOut(bool leaving) override {
        FiveReelVideoProbe::CashOut(leaving);
        if (keptSpinsPrepared) *keptSpinsPrepared = SpinsPrepared();
    }

private:
    void Send(int code) {
        GUIEvent event;
        event.eventCode = code;
        VideoSlotSolvaine::PickInputCallback(this, event);
    }
};

using Stops = SolvaineProbe::Stops;
using Window = SolvaineProbe::Window;

// FreeLanding, free-spin strips 3, 10, 3, 40, 3 (row 1): rows 9 5 9 7 9 / 4 W 4 6 4 / 8 8 8 3 8: the
// free-spin symbol on reels 1, 3 and 5; line 1 (row 2) 4, W, 4, 6: three Tarrowblades with the wild
// (10), line 3 (row 3) three Hats (5); line 14 (1,2,2,2,1) 9, W, 4 and line 15 (3,2,2,2,3) 8, W, 4 pay
// nothing: 15 a credit.
constexpr Stops FreeLanding = {3, 10, 3, 40, 3};

// Stops (row 1) worked by hand, each paying nothing at 20 lines unless said:
//   Trigger, main strips of both worlds 3, 0, 3, 0, 3: rows 9 0 9 0 9 / 4 3 4 3 4 / 8 6 8 6 8 (developer
//     outcome 4 with reel 5 on stop 3): the landing, no line pays.
//   Free-spin strips: Quiet 0, 5, 0, 0, 0: rows 0 8 0 0 0 / 3 1 3 3 3 / 6 5 6 6 6, no symbol twice in a
//     row from reel 1; Partial 3, 0, 3, 0, 0: rows 9 0 9 0 0 / 4 3 4 3 3 / 8 6 8 6 6, the free-spin
//     symbol on reels 1 and 3 only; reel 5 on stop 3 (9 4 8) completes it without a line pay.
constexpr Stops Trigger = {3, 0, 3, 0, 3};
constexpr Stops Quiet = {0, 5, 0, 0, 0};
constexpr Stops Partial = {3, 0, 3, 0, 0};
constexpr int FreeLandingPays = 15; // a credit on 20 lines
constexpr int Lines = 20;


// Frames until `reached` holds (at most 100,000); whether it does.
inline bool FramesUntil(HeadlessMachineDriver& driver, const std::function<bool()>& reached) {
    for (int i = 0; i < 100000 && !reached(); ++i)
        driver.Frame();
    return reached();
}

// A machine loaded in developer mode with $20 in, 1 credit on 20 lines, whose next spin starts free
// spins (Trigger) and whose free spins land on `freeSpins` in turn and then on `rest`. The spin is
// played; the machine is returned as the spin begins.
inline SolvaineProbe* PlayTriggerSpin(HeadlessMachineDriver& driver, const std::vector<Stops>& freeSpins,
                                      const Stops& rest = Quiet, int restSpins = 40) {
    auto* m = driver.Start<SolvaineProbe>();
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

// The pick of the next free spin on its screen.
inline bool UntilPick(HeadlessMachineDriver& driver, SolvaineProbe& m) {
    return FramesUntil(driver, [&] {
        return m.GetPhase() == m.GetFeaturePhases().inGameBonus && m.GetPickState() == VideoSlotSolvaine::PickWaiting;
    });
}

// Every pick of the round kept by the keep button until the round is over; false if one never came.
inline bool KeepUntilTheRoundEnds(HeadlessMachineDriver& driver, SolvaineProbe& m) {
    while (m.IsInFreeSpins()) {
        if (!FramesUntil(driver, [&] {
                return !m.IsInFreeSpins() || m.GetPickState() == VideoSlotSolvaine::PickWaiting;
            }))
            return false;
        if (m.GetPickState() != VideoSlotSolvaine::PickWaiting) break;
        m.PointAtKeep();
        m.Click();
    }
    return true;
}

// How many records of the list read "10 Extra Spins Awarded".
inline int ExtraSpinRecords(const std::vector<WinRecord>& wins) {
    int n = 0;
    for (const WinRecord& win : wins)
        n += win.text == "10 Extra Spins Awarded" ? 1 : 0;
    return n;
}

} // namespace SolvaineTesting
