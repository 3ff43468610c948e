#pragma once
// The Skellivar machine with the hands a test needs: the window and the bet set directly, the pick
// and the round opened as the engine opens them, the pointer put on the kernel, a cell, a boost or an
// icon, the left button as the panels pass it, the corn field's stalks set, and the timers moved back.
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Skellivar/VideoSlotSkellivar.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

class SkellivarProbe : public FiveReelVideoProbe<VideoSlotSkellivar> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotSkellivar::SetPhase;

    int TableStop(int reel) { return VideoSlotSkellivar::GetForcedStop(reel); }
    void StopReel(int reel) { PlayReelStopSound(reel); }
    bool TriggersRound() { return CheckBonusGameTrigger(); }
    bool TriggersPick() { return CheckInGameBonusTrigger(); }
    void ClearOwnSounds() { ownSoundsPlayed_.Clear(); }
    void ResetLandingCount() { featureStopSoundCount_ = 0; }
    void SetLandingCount(int n) { featureStopSoundCount_ = n; }
    void SetStoppingReel(int reel) { reelDueToStop_ = reel; }
    void SetMultiplier(int32_t value) { scatterMultiplier_ = value; }
    void PlayStinger() { PlayWinStinger(); }

    // The pick as the engine opens it once its trigger has shown.
    void OpenPick() {
        SetPhase(featurePhases_.inGameBonus);
        screen_ = ScreenInGameBonus;
        ClearWins();
        SetAllCellStates(CellShown);
        StartInGameBonus();
    }
    void UpdatePick() { UpdateInGameBonusScreen(); }
    void PressPick() { OnPickInput(GUIEventLeftPressed); }
    void ReleasePick() { OnPickInput(GUIEventLeftReleased); }
    void ReleaseRound() { OnRoundInput(GUIEventLeftReleased); }
    void SetCellValue(int reel, int row, int32_t value) { cellMultipliers_[reel * 6 + row] = value; }
    void PointAtKernel() {
        const auto& r = VideoSlotSkellivarTables::KernelRect;
        SetMousePosition(r[0] + r[2] / 2, r[1] + r[3] / 2);
    }
    void PointAtCell(int reel, int row) {
        const VarnixPoint c = GetLayout().cellCentres[reel][row];
        SetMousePosition(c.x, c.y);
    }
    void PointAway() { SetMousePosition(0.02f, 0.98f); }
    void PointAtRect(const float (&r)[4]) { SetMousePosition(r[0] + r[2] / 2, r[1] + r[3] / 2); }
    void PointAtBoost(int boost) { PointAtRect(VideoSlotSkellivarTables::BoostPickRects[boost]); }
    void PointAtIcon(int boost) { PointAtRect(VideoSlotSkellivarTables::BoostIconRects[boost]); }

    // The round as the engine opens it once its trigger has shown.
    void OpenRound() { EnterBonusGameNow(); }
    void SetState(int32_t state) { featureState_ = state; }
    void SetDoubleBoost(int32_t boost) { doubleBoost_ = boost; }
    std::vector<CornStalk>& Stalks() { return stalks_; }
    // Every stalk's growth for each boost set to `growth` and its frame to `frame`.
    void SetField(int32_t growth, int32_t frame = 2) {
        for (CornStalk& s : stalks_) {
            for (int32_t& g : s.growth)
                g = growth;
            s.frame = s.target = frame;
            s.state = CornStalk::Idle;
        }
    }
    CornStalk& GoldenStalk() {
        for (CornStalk& s : stalks_)
            if (s.golden) return s;
        return stalks_.front();
    }
    CornStalk& FirstNormalStalk() {
        for (CornStalk& s : stalks_)
            if (!s.golden) return s;
        return stalks_.front();
    }
    void AddPopUp(int32_t amount) { AddPrizePopUp(0.5f, 0.5f, false, amount, 0); }
    int32_t PopUpsRunning() { return UpdatePrizePopUps(); }
    // Every timer of the features `ms` in the past.
    void Age(uint32_t ms) {
        stateTimer_ -= ms;
        blinkTimer_ -= ms;
        cursorTimer_ -= ms;
        for (CornStalk& s : stalks_)
            s.timer -= ms;
        for (SpriteRecord& r : prizePopUps_)
            r.created -= ms;
        for (BoostEffect& e : boostEffects_)
            e.timer -= ms;
    }
    VarnixInputListener* PickInput() const { return inGameBonusInput_.get(); }
    VarnixInputListener* RoundInput() const { return bonusGameInput_.get(); }
    bool HasFonts() const { return greyScatterFont_ && scatterFont_ && bonusMeterFont_ && awardFont_; }
    bool HasTexts() const {
        for (const auto& t : cellTexts_)
            if (!t) return false;
        return meterText_ && awardText_;
    }
    bool HasMovies() const {
        for (const auto& m : earMovies_)
            if (!m) return false;
        return doorsCloseMovie_ && doorsOpenMovie_ && awardMovie_ && combineMovie_;
    }
    const SpriteAnimation& Animation(int symbol) const { return animations_[symbol]; }
};

namespace SkellivarTesting {

namespace K = VideoSlotSkellivarTables;
constexpr int Bf = 0, Comb = 1, Ear = 2, Kern = 3, Wag = 4, Barn = 5, Crow = 6, S = 7, Trac = 8, W = 9;

// A window that pays nothing and starts nothing (no run of two from reel 1, no scatter, no BonusFarmer).
const SkellivarProbe::Window Quiet = {{{Ear, Kern, Wag, Barn, Ear},
                                       {Kern, Wag, Barn, Ear, Kern},
                                       {Barn, Ear, Kern, Wag, Barn}}};

// Three scatters in the middle row of reels 1, 3 and 5, nothing else paying.
const SkellivarProbe::Window ThreeScatters = {{Quiet[0], {S, Wag, S, Ear, S}, Quiet[2]}};

// BonusFarmers in the top row of reels 1, 2 and 3 (line 2 in the engine's layout), nothing else paying.
const SkellivarProbe::Window ThreeFarmers = {{{Bf, Bf, Bf, Barn, Ear}, Quiet[1], Quiet[2]}};

// The player's stored record of the machine in one money world, through the real store.
inline std::vector<uint8_t> ReadSkellivarRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(VideoSlotSkellivar::StatsRecordSize, 0);
    EXPECT_EQ(driver.Stats().ReadStats(VideoSlotSkellivar::GameId, driver.PlayerId(), record.data(),
                                       VideoSlotSkellivar::StatsRecordSize, dream),
              VideoSlotSkellivar::StatsRecordSize);
    return record;
}

// Frames until `done` holds (at most `frames` of them); whether it came.
template <typename Done> bool FramesUntil(HeadlessMachineDriver& driver, Done done, int frames = 20000) {
    for (int i = 0; i < frames && !done(); ++i)
        driver.Frame();
    return done();
}

// The pick made on a cell by dragging the kernel onto it, played out to the spin's evaluation.
inline bool PickByDrag(HeadlessMachineDriver& driver, SkellivarProbe& m, int reel, int row) {
    if (!FramesUntil(driver, [&] { return m.GetFeatureState() == VideoSlotSkellivar::PickWaiting; })) return false;
    m.PointAtKernel();
    m.PressPick();
    driver.Frame();
    m.PointAtCell(reel, row);
    driver.Frame();
    m.ReleasePick();
    return FramesUntil(driver, [&] { return m.GetFeatureState() == VideoSlotSkellivar::FeatureNone; });
}

// The round from its opening: `first` and `second` picked, each boost clicked, an extra pick (when
// offered) on the first icon not picked, and the award clicked away; the reels are back after it.
// `firstPrize`, when given, receives the amount of the first prize pop-up seen.
inline bool PlayRoundByClicks(HeadlessMachineDriver& driver, SkellivarProbe& m, int first, int second,
                              int64_t* firstPrize = nullptr) {
    using V = VideoSlotSkellivar;
    auto until = [&](auto done) {
        return SkellivarTesting::FramesUntil(driver, [&] {
            if (firstPrize && *firstPrize == 0 && !m.GetPrizePopUps().empty())
                *firstPrize = m.GetPrizePopUps().front().amount;
            return done();
        });
    };
    if (!until([&] { return m.GetFeatureState() == V::RoundPicking; })) return false;
    driver.Frame(40); // the selection pop-up fades in
    for (int boost : {first, second}) {
        m.PointAtBoost(boost);
        m.ReleaseRound();
    }
    m.PointAway();
    for (int guard = 0; guard < 10; ++guard) {
        if (!until([&] {
                const int32_t s = m.GetFeatureState();
                return s == V::RoundCursorReady || s == V::RoundExtraPick || s == V::RoundAward;
            }))
            return false;
        if (m.GetFeatureState() == V::RoundCursorReady) {
            m.ReleaseRound();
            driver.Frame();
            continue;
        }
        if (m.GetFeatureState() == V::RoundExtraPick) {
            for (int i = 0; i < 4; ++i)
                if (std::find(m.GetPicks().begin(), m.GetPicks().end(), i) == m.GetPicks().end()) {
                    m.PointAtIcon(i);
                    m.ReleaseRound();
                    break;
                }
            m.PointAway();
            continue;
        }
        break;
    }
    if (!until([&] {
            m.ReleaseRound();
            return m.GetFeatureState() != V::RoundAward;
        }))
        return false;
    return until([&] { return m.GetFeatureState() == V::FeatureNone; });
}

} // namespace SkellivarTesting
