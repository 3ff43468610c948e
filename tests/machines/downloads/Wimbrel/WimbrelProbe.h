#pragma once
// The Wimbrel machine with the hands a test needs: the window and the reels' stops set directly,
// the bet and lines, the pick opened as the engine opens it, its state and viruses set, the pointer
// on a pill or a virus and the left button as the bonus input handler passes it on, the free-spin
// state and the walk's cells.
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Wimbrel/VideoSlotWimbrel.h"
#include "support/FiveReelVideoProbe.h"

#include <array>
#include <cstdint>

class WimbrelProbe : public FiveReelVideoProbe<VideoSlotWimbrel> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotWimbrel::SetPhase;

    // The pick as the engine opens it after its trigger.
    void EnterPick() { EnterBonusGameNow(); }
    // The walk as the engine opens it after a free spin's reels stop.
    void EnterWalk() { EnterInGameBonus(); }
    void SetPickState(int32_t state) { pickState_ = state; }
    void SetPickTotal(int64_t credits) { pickTotal_ = credits; }
    void SetPicks(int allowed, int used) {
        picksAllowed_ = allowed;
        picksUsed_ = used;
        picksRemaining_ = allowed - used;
    }
    void SetWildCell(int reel, int row, bool on) { wild_[reel][row] = on ? 1 : 0; }
    void SetInfected(int reel, int row, bool on) { infected_[reel][row] = on ? 1 : 0; }
    void SetBonusPlayed(bool on) { bonusPlayed_ = on ? 1 : 0; }
    void SetWalk(int path, int step) {
        walkPath_ = path;
        walkStep_ = step;
    }
    VirusRecord& Virus(int virus) { return viruses_[virus]; }
    // The left button released on the bonus input panel.
    void Release() {
        GUIEvent event;
        event.controlName = VideoSlotWimbrel::BonusInputName;
        event.eventCode = GUIEventLeftReleased;
        OnBonusClick(event);
    }
    void PointAt(float x, float y) { SetMousePosition(x, y); }
    void PointAtPill(int pill) {
        const float* r = VideoSlotWimbrelTables::PillRects[pill];
        PointAt(r[0] + r[2] / 2.0f, r[1] + r[3] / 2.0f);
    }
    void PointAtVirus(int virus) {
        PointAt(VideoSlotWimbrelTables::Viruses[virus].x, VideoSlotWimbrelTables::Viruses[virus].y);
    }
    void PointAway() { PointAt(0.999f, 0.999f); }
    void CashOutNow(bool leaving) { CashOut(leaving); }
    void ClearLastSound() { lastPlayedSound_.clear(); }
    void RunFreeSpinsEnded() { OnFreeSpinsEnded(); }
};

namespace WimbrelTesting {

// Short names of the symbols the tests lay out by hand.
constexpr int W = VideoSlotWimbrelTables::SymbolWild;
constexpr int B = VideoSlotWimbrelTables::SymbolBonus;
constexpr int V = VideoSlotWimbrelTables::SymbolVirus;

// Windows with 3, 4 and 5 Bonus symbols that pay nothing on any line.
inline WimbrelProbe::Window BonusWindow(int bonus) {
    WimbrelProbe::Window w{std::array<int, 5>{B, 10, 6, 2, 4}, std::array<int, 5>{2, 4, 9, B, 6},
                           std::array<int, 5>{6, 9, 4, 6, B}};
    if (bonus >= 4) w[1][2] = B;
    if (bonus >= 5) w[0][3] = B;
    return w;
}

} // namespace WimbrelTesting
