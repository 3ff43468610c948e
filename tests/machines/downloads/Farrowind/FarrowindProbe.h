#pragma once
// The Farrowind machine with the hands a test needs: the probe's reels, bets and evaluation, the
// meters set, the developer outcomes' table, the reel stops' sounds, the triggers as the reels stop,
// the kind chosen for the next base-game spins, the warning's mouse events, and frames run until a
// condition holds.
#include "engine/GUIEvent.h"
#include "machines/downloads/Farrowind/VideoSlotFarrowind.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <OIS/OISKeyboard.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class FarrowindProbe : public FiveReelVideoProbe<VideoSlotFarrowind> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotFarrowind::PlayWinStinger;

    int TableStop(int reel) { return VideoSlotFarrowind::GetForcedStop(reel); }
    void SetMeter(int world, int32_t value) { magmaMeter_[world == DreamWorld ? 1 : 0] = value; }
    void SetKind(int32_t kind) { freeGameKind_ = kind; }
    void SetDoubleWildCount(int32_t count) { doubleWildCount_ = count; }
    void SetMultiplier(int32_t multiplier) { freeGameMultiplier_ = multiplier; }
    void SetRetriggerSpins(int32_t spins) { retriggerSpins_ = spins; }
    void StopReel(int reel) {
        OnReelStopped(reel);
        PlayReelStopSound(reel);
    }
    bool Triggers() { return CheckFreeSpinsTrigger(); }
    void ClearOwnSounds() { ownSoundsPlayed_.Clear(); }
    void SpinStarts() { OnSpinStarted(); }
    void DropWilds() { DropDoubleWilds(); }
    // The intro's next pour step from this level: how long the Bonus image flies.
    uint32_t PourStepMs(int32_t level) {
        introLevel_ = level;
        StartPourStep();
        return pourImage_.GetDurationMs();
    }
    int GetCellState(int reel, int row) const { return GetReel(reel).cells[row].state; }
    // Base-game spins take this kind whatever the draw gives (-1: the draw's).
    void ForceKindOnSpins(int32_t kind) { forcedKind_ = kind; }
    void OnSpinStarted() override {
        VideoSlotFarrowind::OnSpinStarted();
        if (!inFreeSpins_ && forcedKind_ >= 0) freeGameKind_ = forcedKind_;
    }
    // The warning's left button at a point of the 1024 x 768 basis.
    void Mouse(int code, float x, float y) {
        GUIEvent event;
        event.eventCode = code;
        event.x = x / 1024.0f;
        event.y = y / 768.0f;
        OnWarningEvent(event);
    }
    void AskDenomination(int index) {
        requestedDenomination_ = index;
        ChangeDenomination();
    }
    void SetAmount(const std::string& dollars) { SetAmountText(dollars); }
    // The intro's pictures, its slag and its clocks, as the presentation tests read them.
    const VarnixMovingTexture& GetGlow() const { return glow_; }
    const VarnixMovingTexture& GetMeterFrame() const { return meterFrame_; }
    const VarnixMovingTexture& GetLavaMovie() const { return lavaMovie_; }
    const VarnixMovingTexture& GetFreeGlowPlate() const { return freeGlowPlate_; }
    const std::vector<std::unique_ptr<SlagParticle>>& GetSlag() const { return slag_; }
    VarnixBinkVideo* GetSlagMovie() const { return fallingSlagMovie_.get(); }
    int TriggerShowMs() { return GetFreeSpinsTriggerTime(); }

private:
    int32_t forcedKind_ = -1;
};

namespace FarrowindTesting {

namespace K = VideoSlotFarrowindTables;

// The symbols by name, as the tests type windows and lines.
constexpr int Ace = 0, Jack = 1, King = 2, Lava = 3, Queen = 4, Drum = 5, Mask = 6, Necklace = 7, W = 8, Bo = 9,
              Sc = 10, W2 = 11, FreeAce = 12, FreeQueen = 16, FreeW = 20;

// Frames until `done` holds (false when it never does within `frames`).
inline bool FramesUntil(HeadlessMachineDriver& driver, const std::function<bool()>& done, int frames = 20000) {
    for (int i = 0; i < frames && !done(); ++i)
        driver.Frame();
    return done();
}

// How many of the log's lines begin with `head`, and the sum of the numbers after it.
inline int CountLines(const std::vector<std::string>& log, const std::string& head, int64_t* sum = nullptr) {
    int n = 0;
    for (const std::string& line : log) {
        if (line.compare(0, head.size(), head) != 0) continue;
        ++n;
        if (sum) *sum += std::stoll(line.substr(head.size()));
    }
    return n;
}

// Stops worked by hand (row 1 of each reel), 1 credit on 25 lines:
//   Trigger 3, 0, 3, 0, 3 on the main strips of both worlds: rows 9 3 9 3 9 / 0 5 0 5 0 / 2 2 2 2 2:
//     three Bonus symbols; line 3 five Kings, 150 a credit; no other line pays, no Scatter.
//   Quiet 4, 61, 31, 51, 53 on the common free strips: rows 12 19 15 18 13 / 14 17 13 12 17 /
//     13 14 20 16 19: line 13 (2,3,3,3,2) reads King, King, free Wild, Queen: three Kings, 5 a credit;
//     no Bonus, no Scatter.
using Stops = FarrowindProbe::Stops;
constexpr Stops Trigger = {3, 0, 3, 0, 3};
constexpr int64_t TriggerPays = 150;
constexpr Stops Quiet = {4, 61, 31, 51, 53};
constexpr int64_t QuietPays = 5;
constexpr int Lines = 25;

// A machine loaded with $20, 1 credit on 25 lines, the meter of the Real World at `meter` and the
// base game's kind fixed; the spins land on the trigger, then `freeSpins` quiet spins, then quiet ones.
inline FarrowindProbe* PlayTriggerSpin(HeadlessMachineDriver& driver, int32_t kind, int32_t meter, int freeSpins = 40) {
    auto* m = driver.Start<FarrowindProbe>();
    if (!driver.Load() || !driver.Insert("20")) return nullptr;
    m->SetBetAndLines(1, Lines);
    m->SetMeter(RealWorld, meter);
    m->ForceKindOnSpins(kind);
    m->QueueStops(Trigger);
    m->QueueStops(Quiet, freeSpins);
    if (!m->CanPlay()) return nullptr;
    m->DoCommand(CommandPlay);
    return m;
}

} // namespace FarrowindTesting
