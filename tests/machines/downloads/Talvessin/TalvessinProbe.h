#pragma once
// The Talvessin machine with the hands a test needs: the window and the reels' stops set directly, the
// bet and lines, the wild multiplier, the reel-stop sounds, the potion bonus opened as the engine opens
// it, its beakers and counts set, the pointer put on a beaker, the left button as the bonus panel
// passes it, and the round's clock moved on.
#include "engine/GUIEvent.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Talvessin/VideoSlotTalvessin.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TalvessinProbe : public FiveReelVideoProbe<VideoSlotTalvessin> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotTalvessin::SetPhase;

    // The machine's own developer-outcome table, past the probe's landing hands.
    int TableStop(int reel) { return VideoSlotTalvessin::GetForcedStop(reel); }
    void StopReel(int reel) { PlayReelStopSound(reel); }
    bool Triggers() { return CheckBonusGameTrigger(); }
    void ClearOwnSounds() { ownSoundsPlayed_.Clear(); }
    void ResetLandingCount() { featureStopSoundCount_ = 0; }
    void SetWildMultiplier(int32_t multiplier) { wildMultiplier_ = multiplier; }
    void StartSpinHook() { OnSpinStarted(); }
    std::string WinSoundName() { return GetWinSoundName(); }
    void SetScreen(int32_t screen) { screen_ = screen; }
    void UpdateReelEffects() { UpdateReelFeature(); }
    // Every bolt's and the overlay's period `ms` in the past.
    void AgeReelEffects(uint32_t ms) {
        for (uint32_t& start : boltTimerStart_)
            start -= ms;
        reelOverlayFrameTime_ -= ms;
    }

    // The round as the engine opens it once its trigger has shown.
    void EnterBonus() { EnterBonusGameNow(); }
    void UpdateBonus() { UpdateBonusGameScreen(); }
    void Deal() { DealBeakers(); }
    void Mix() { StartMix(); }
    void SetState(int32_t state) { bonusState_ = state; }
    void SetPicksLeft(int32_t picks) { picksLeft_ = picks; }
    void SetPickCount(int32_t picks) { pickCount_ = picks; }
    void SetLastMix(int32_t mix) { lastMix_ = mix; }
    void SetTotals(int32_t money, int32_t multipliers) {
        moneyTotal_ = money;
        multiplierTotal_ = multipliers;
    }
    void SetSelectedBeaker(int32_t beaker) { selectedBeaker_ = beaker; }
    // The beakers by hand: credits (true) or multipliers and their values.
    void SetBeakers(const std::array<int32_t, 5>& money, const std::array<int32_t, 5>& values) {
        for (int b = 0; b < 5; ++b) {
            beakerIsMoney_[b] = money[static_cast<size_t>(b)];
            beakerValues_[b] = values[static_cast<size_t>(b)];
        }
    }
    // The round's state timer `ms` in the past.
    void AgeBonus(uint32_t ms) { bonusTimerStart_ -= ms; }

    void Release() {
        GUIEvent event;
        event.eventCode = GUIEventLeftReleased;
        OnBonusInput(event);
    }
    void Press() {
        GUIEvent event;
        event.eventCode = GUIEventLeftPressed;
        OnBonusInput(event);
    }
    void PointAtBeaker(int beaker) {
        const float* r = VideoSlotTalvessinTables::BeakerRects[beaker];
        SetMousePosition((r[0] + r[2] / 2) / 1024.0f, (r[1] + r[3] / 2) / 768.0f);
    }
    void PointAway() { SetMousePosition(512.0f / 1024.0f, 100.0f / 768.0f); }

    // What the loading made.
    VarnixInputListener* BonusInput() const { return bonusGameInput_.get(); }
    bool HasFonts() const { return bonusFont_ && revealedFont_; }
    void DrawBonus() { DrawBonusGameScreen(); }
    std::string MultiplierTotalText() const { return multiplierTotalText_->GetText(); }
    bool HasTexts() const {
        for (const auto& area : beakerValueTexts_)
            if (!area) return false;
        return moneyTotalText_ && multiplierTotalText_ && bonusWinText_;
    }
    bool HasMovies() const {
        for (const auto& movie : mixMovies_)
            if (!movie) return false;
        for (const auto& movie : dripMovies_)
            if (!movie) return false;
        return burnerMovie_ && leverMovie_ && voltageMovie_ && explosionMovie_;
    }
    const SpriteAnimation& Animation(int symbol) const { return animations_[symbol]; }
};

namespace TalvessinTesting {

namespace T = VideoSlotTalvessinTables;

// The folder of the machine's sounds as the samples open them.
const std::string Sounds = "../../Slots/Downloads/Downloads09/Talvessin/Sounds/";

// A window that pays nothing and starts nothing (no run of three of a paying kind, no Igor or
// Scientist on reel 1, no wild, scatter or Bonus symbol).
const TalvessinProbe::Window Quiet = {
    {{T::SymbolCastle, T::SymbolMouse, T::SymbolFrankie, T::SymbolVandegraff, T::SymbolBrain},
     {T::SymbolMouse, T::SymbolFly, T::SymbolVandegraff, T::SymbolBrain, T::SymbolFrankie},
     {T::SymbolBrain, T::SymbolVandegraff, T::SymbolCastle, T::SymbolFrankie, T::SymbolMouse}}};

// Frames until `done` holds (at most `frames` of them); whether it came.
template <typename Done> bool FramesUntil(HeadlessMachineDriver& driver, Done done, int frames = 5000) {
    for (int i = 0; i < frames && !done(); ++i)
        driver.Frame();
    return done();
}

// The round's intro and instructions clicked away.
inline void ClickToChoose(TalvessinProbe& m) {
    m.Release();
    m.Release();
}

// One pick by click on `beaker` and the frames until the round waits for the next pick or shows its
// result; whether it came.
inline bool PickBeaker(HeadlessMachineDriver& driver, TalvessinProbe& m, int beaker) {
    m.PointAtBeaker(beaker);
    m.Release();
    return FramesUntil(driver, [&] {
        m.AgeBonus(2000);
        return m.GetBonusState() == VideoSlotTalvessin::BonusChoose ||
               m.GetBonusState() == VideoSlotTalvessin::BonusResult;
    });
}

// The player's stored record of the machine in one money world, through the real store.
inline std::vector<uint8_t> ReadTalvessinRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(VideoSlotTalvessin::StatsRecordSize, 0);
    EXPECT_EQ(driver.Stats().ReadStats(VideoSlotTalvessin::GameId, driver.PlayerId(), record.data(),
                                       VideoSlotTalvessin::StatsRecordSize, dream),
              VideoSlotTalvessin::StatsRecordSize);
    return record;
}

} // namespace TalvessinTesting
