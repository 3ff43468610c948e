#pragma once
// The Brenlock machine with the hands a test needs: the window and the reels' stops set directly, the
// bet and lines, the reel-stop sounds, the drilling bonus opened as the engine opens it, clicks at the
// bits and anywhere, the clock moved on and the bonus updated, and the reservoir, the rigs and the bits
// set up for a case.
#include "engine/VarnixRandom.h"
#include "machines/downloads/Brenlock/VideoSlotBrenlock.h"
#include "platform/Clock.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

class BrenlockProbe : public FiveReelVideoProbe<VideoSlotBrenlock> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotBrenlock::SetPhase;

    // The machine's own developer-outcome table, past the probe's landing hands.
    int TableStop(int reel) { return VideoSlotBrenlock::GetForcedStop(reel); }
    // The reel stops as the engine stops it: the leftmost still moving.
    void StopReel(int reel) {
        reelDueToStop_ = reel;
        PlayReelStopSound(reel);
    }
    void ResetLandingCount() { featureStopSoundCount_ = 0; }
    void ClearOwnSounds() { ownSoundsPlayed_.Clear(); }
    void SetWildWinFlagForTest() { wildWin_ = 1; }
    // One cell of a reel (0 the cell above the window, 1..3 the rows, 4 the one below) shows `symbol`.
    void SetCellSymbol(int reel, int cell, int symbol) { liveReels_[reel].cells[cell].symbol = symbol; }

    // The bonus as the engine opens it once its trigger has shown (the trigger asked first, as the
    // engine asks it after the reels stop).
    bool TriggerAndEnterBonus() {
        if (!CheckBonusGameTrigger()) return false;
        EnterBonusGameNow();
        return GetBonusState() == DrillInstructions;
    }
    void SetState(int32_t state) { bonusState_ = state; }
    void SetOil(int32_t total, int32_t remaining) {
        totalOil_ = total;
        remainingOil_ = remaining;
    }
    void SetPicksLeft(int32_t picks) { picksLeft_ = picks; }
    void SetRigDepth(int rig, float pixels) { rigs_[rig].depth = pixels; }
    DrillRig& Rig(int rig) { return rigs_[rig]; }

    // Releases of the left button: on a bit's rectangle (its centre, or a point given in pixels), and in
    // a corner outside every rectangle.
    void ClickBit(int bit) {
        const float(&r)[4] = VideoSlotBrenlockTables::BitRects[bit];
        ClickPixels(r[0] + r[2] / 2, r[1] + r[3] / 2);
    }
    void ClickPixels(float x, float y) { OnBonusClick(x / 1024.0f, y / 768.0f, timeGetTime()); }
    void ClickNowhere() { OnBonusClick(0.01f, 0.99f, timeGetTime()); }
    // The clock moved on by ms, then one frame of the bonus.
    void Step(uint32_t ms) {
        Platform::AdvanceTestClock(ms);
        UpdateDrillBonus(timeGetTime());
    }
    // Frames of `frameMs` until `ms` have passed.
    void Run(uint32_t ms, uint32_t frameMs = 10) {
        for (uint32_t t = 0; t < ms; t += frameMs)
            Step(frameMs);
    }

    VarnixInputListener* BonusInput() const { return bonusGameInput_.get(); }
    bool HasBonusMoviesFontsAndTexts() const {
        for (const auto& m : bitMovies_)
            if (!m) return false;
        for (const auto& m : gushMovies_)
            if (!m) return false;
        for (const auto& t : texts_)
            if (!t) return false;
        return smallFont_ && largeFont_;
    }
    const SpriteAnimation& Animation(int index) const { return animations_[index]; }
};

namespace BrenlockTesting {

namespace V = VideoSlotBrenlockTables;
using VB = VideoSlotBrenlock;

// A window that pays nothing and starts nothing: reel 2 shares no symbol with reel 1, and no symbol
// that pays two of a kind (Barrels, OilDerick, Wild), no Scatter and no Bonus shows.
const BrenlockProbe::Window Quiet = {
    {{V::SymbolCash, V::SymbolOilPump, V::SymbolGasPump, V::SymbolTrucker, V::SymbolOilRig},
     {V::SymbolGasPump, V::SymbolSpotOiler, V::SymbolOilRig, V::SymbolCash, V::SymbolOilPump},
     {V::SymbolOilRig, V::SymbolTrucker, V::SymbolCash, V::SymbolGasPump, V::SymbolSpotOiler}}};

// A run of `run` Bonus symbols on row 2 (line 1) from reel 1, nothing paid.
inline BrenlockProbe::Window BonusRunOnLineOne(int run) {
    BrenlockProbe::Window w = Quiet;
    for (int r = 0; r < run; ++r)
        w[1][static_cast<size_t>(r)] = V::SymbolBonus;
    return w;
}

// The player's stored record of the machine in one money world, through the real store.
inline std::vector<uint8_t> ReadBrenlockRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(VB::StatsRecordSize, 0);
    EXPECT_EQ(driver.Stats().ReadStats(VB::GameId, driver.PlayerId(), record.data(), VB::StatsRecordSize, dream),
              VB::StatsRecordSize);
    return record;
}

// The generator's draws worked apart from the machine: the reference Mersenne Twister from the seed.
struct HandDraws {
    explicit HandDraws(uint32_t seed) : twister(seed) {}
    uint32_t Next() { return static_cast<uint32_t>(twister()); }
    std::mt19937 twister;
};

// A deal of three different speeds from (7, 11, 14, 19, 23, 27, 30), worked by hand.
inline std::vector<int32_t> HandDeal(HandDraws& draws) {
    const int32_t speeds[7] = {7, 11, 14, 19, 23, 27, 30};
    bool dealt[7] = {};
    std::vector<int32_t> out;
    for (int b = 0; b < 3; ++b) {
        uint32_t i = draws.Next() % 7;
        while (dealt[i])
            i = draws.Next() % 7;
        dealt[i] = true;
        out.push_back(speeds[i]);
    }
    return out;
}

// The bonus opened on a run of `count` Bonus symbols at `bet` a line on 9 lines, the generator seeded
// with `seed` just before.
inline bool OpenDrilling(BrenlockProbe& m, int count, int bet, uint32_t seed) {
    m.SetWindow(BonusRunOnLineOne(count));
    m.SetBetAndLines(bet, 9);
    SeedRandom(seed);
    return m.TriggerAndEnterBonus();
}

// A bonus set up for a win worked by hand: the player's rig already at the reservoir and pumping (383
// bets per line drilled), the rivals at the top, the reservoir holding `oil` credits.
inline void PlayerPumpsFromTheStart(BrenlockProbe& m, int32_t oil) {
    VB::DrillRig& player = m.Rig(V::PlayerRig);
    player.depth = V::Reservoir;
    player.pumping = true;
    player.earnings = 383.0f * static_cast<float>(m.GetBetPerLine());
    m.SetOil(oil, oil);
}

// From the instructions to the paid spin by clicks, in frames of 125 ms: the instructions clicked away,
// the turns run (the player's rig pumping, no pick waits) until the bonus is finished, the end box
// clicked away and the spin's count-up done. False when a step is not reached.
inline bool PlayOutByClicks(HeadlessMachineDriver& driver, BrenlockProbe& m) {
    if (m.GetBonusState() != VB::DrillInstructions) return false;
    m.ClickNowhere();
    for (int frame = 0; frame < 2000 && m.GetBonusState() != VB::DrillFinished; ++frame) {
        if (m.GetBonusState() == VB::DrillFinalPumping) m.ClickNowhere();
        m.Step(125);
    }
    if (m.GetBonusState() != VB::DrillFinished) return false;
    m.Step(125);
    m.ClickNowhere();
    if (m.GetBonusState() != VB::DrillIdle) return false;
    return driver.WaitForIdle();
}

// A whole bonus at `bet` a line on 9 lines from three Bonus symbols on line 1, the player pumping from
// the start a reservoir of `oil`: it pays 383 x bet + oil when the oil is a multiple of 3.125 (25 a second in frames of 125 ms).
inline bool PlayQuickBonus(HeadlessMachineDriver& driver, BrenlockProbe& m, int bet, int32_t oil, uint32_t seed = 1) {
    if (!OpenDrilling(m, 3, bet, seed)) return false;
    PlayerPumpsFromTheStart(m, oil);
    return PlayOutByClicks(driver, m);
}

} // namespace BrenlockTesting
