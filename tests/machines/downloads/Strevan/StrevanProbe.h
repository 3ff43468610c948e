#pragma once
// VideoSlotStrevan with the hands a test needs: the window set directly with each reel's wild
// kind, the free-spin state and the feature's counters, the engine's flow entered where the reels
// have stopped, the pick's click at a point, and every window the reels stopped on (also the ones
// landed at once when the player leaves).
#include "machines/downloads/Strevan/VideoSlotStrevan.h"
#include "support/FiveReelVideoProbe.h"

#include <array>
#include <cstdint>
#include <vector>

class StrevanProbe : public FiveReelVideoProbe<VideoSlotStrevan> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using Kinds = std::array<int32_t, 5>;

    // The reels at rest on these row-1 stops with these wild kinds.
    void ShowStopsWithKinds(const Stops& stops, const Kinds& kinds) {
        SetReelWildKinds(kinds);
        ShowStops(stops);
    }
    void SetInFreeSpinsForTest(bool on, int left = 0) {
        inFreeSpins_ = on ? 1 : 0;
        freeSpinsLeft_ = left;
    }
    void SetMultiplier(int32_t m) { freeSpinMultiplier_ = m; }
    void SetExtraCredits(int32_t perSpin) {
        extraCreditsActive_ = perSpin > 0 ? 1 : 0;
        extraCreditsPerSpin_ = perSpin;
    }
    void SetHats(int32_t needed, int32_t collected) {
        hatsNeeded_ = needed;
        hatsCollected_ = collected;
    }
    void SetWins(const std::vector<WinRecord>& wins) { wins_ = wins; }
    void SetPendingWinForTest(int64_t credits) { pendingWin_ = credits; }
    void ReelsStoppedOnWindow() {
        SetPhase(PhaseSpinning);
        ClearWins();
        OnReelsStopped();
    }
    // The reel stopping as the engine stops it (the hat and the reel-stop sound).
    void StopReel(int reel) {
        PlayReelStopSound(reel);
        OnReelStopped(reel);
    }
    void RunReelScreen() { UpdateReelScreen(); }
    void RunPickScreen() { UpdateInGameBonusScreen(); }
    void ClickAt(float x, float y) { OnPickClick(x, y); }
    void OpenPick() {
        SetPhase(PhaseInGameBonus);
        screen_ = ScreenInGameBonus;
        ClearWins();
        StartInGameBonus();
    }
    int32_t FeatureStopSounds() const { return featureStopSoundCount_; }
    int LoadProgressNow() const { return loadProgress_; }
    VarnixBinkVideo* LandingMovie(int i) const { return landingMovies_[i].get(); }
    VarnixBinkVideo* HatMovie() const { return hatMovie_.get(); }
    VarnixInputListener* PickPanel() const { return inGameBonusInput_.get(); }
    VarnixBitmapFont* SmallFont() const { return smallFont_.get(); }
    VarnixBitmapFont* LargeFont() const { return largeFont_.get(); }
    const SpriteAnimation& Animation(int i) const { return animations_[i]; }

    // Where set, the hats a pick needs once leaving has settled the round (read after the machine
    // has gone).
    int32_t* keptHatsNeeded = nullptr;
    int32_t* keptHatsCollected = nullptr;
    void CashOut(bool leaving) override {
        VideoSlotStrevan::CashOut(leaving);
        if (keptHatsNeeded) *keptHatsNeeded = GetHatsNeeded();
        if (keptHatsCollected) *keptHatsCollected = GetHatsCollected();
    }

    std::vector<Window> landings;
    std::vector<Window>* keptLandings = nullptr;
    void OnReelsStopped() override {
        landings.push_back(GetWindow());
        if (keptLandings) keptLandings->push_back(GetWindow());
        VideoSlotStrevan::OnReelsStopped();
    }
    void LandReelsNow() override {
        VideoSlotStrevan::LandReelsNow();
        landings.push_back(GetWindow());
        if (keptLandings) keptLandings->push_back(GetWindow());
    }
};

// The centre of hat tile `tile` on the bonus screen.
inline VarnixPoint TileCentre(int tile) {
    const VarnixRect r = VideoSlotStrevan::TileRect(tile);
    return {r.x + r.width / 2.0f, r.y + r.height / 2.0f};
}
