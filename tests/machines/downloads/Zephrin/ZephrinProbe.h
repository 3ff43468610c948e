#pragma once
// The Zephrin machine with the hands a test needs: the window and the reels' stops set directly, the
// bet and lines, the reel-stop sounds, the telescope bonus opened as the engine opens it, its photos
// and steps set, the pointer put on its controls, the left button as the bonus panel passes it, and
// the timers moved back.
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Zephrin/VideoSlotZephrin.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

class ZephrinProbe : public FiveReelVideoProbe<VideoSlotZephrin> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotZephrin::SetPhase;

    // The machine's own developer-outcome table, past the probe's landing hands.
    int TableStop(int reel) { return VideoSlotZephrin::GetForcedStop(reel); }
    void StopReel(int reel) { PlayReelStopSound(reel); }
    bool Triggers() { return CheckBonusGameTrigger(); }
    void ClearOwnSounds() { ownSoundsPlayed_.Clear(); }
    void ResetLandingCount() { featureStopSoundCount_ = 0; }

    // The bonus as the engine opens it once its trigger has shown, with `photos` photos.
    void EnterBonus(int photos) {
        bonusRunLength_ = photos;
        EnterBonusGameNow();
    }
    void UpdateBonus() { UpdateBonusGameScreen(); }
    void SetPhotos(const std::vector<ZephrinPhoto>& photos) { photos_ = photos; }
    void SetState(int32_t state) { bonusState_ = state; }
    void SetTallyStep(int32_t step) { tallyStep_ = step; }
    void SetPhotoIndex(int32_t index) { photoIndex_ = index; }
    void SetPhotosLeft(int32_t left) { photosLeft_ = left; }
    void SetFrontScroll(float x, float y) {
        frontX_ = x;
        frontY_ = y;
    }
    // Every timer of the bonus `ms` in the past: the state timer, the last move and the steps' starts.
    void Age(uint32_t ms) {
        stateTimer_ -= ms;
        lastMoveTime_ -= ms;
        for (uint32_t& start : stepStart_)
            start -= ms;
    }
    // The moving pictures' fades finished at once.
    void SettleFades() {
        for (VarnixMovingTexture* t : {&shutter_, &photoPopUp_, &photo_, &cover_, &clickPrompt_, &finalPopUp_})
            t->SetAlpha(t->GetAlpha() > 0.5f ? 1.0f : 0.0f);
        for (VarnixMovingTexture& t : tally_)
            t.SetAlpha(t.GetAlpha() > 0.5f ? 1.0f : 0.0f);
    }
    bool CoverAnimating() const { return cover_.IsAnimating(); }
    float CoverAlpha() const { return cover_.GetAlpha(); }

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
    void PointAtRect(const float (&r)[4]) { SetMousePosition((r[0] + r[2] / 2) / 1024.0f, (r[1] + r[3] / 2) / 768.0f); }
    void PointAtArrow(int arrow) { PointAtRect(VideoSlotZephrinTables::ArrowRects[arrow]); }
    void PointAtCamera() { PointAtRect(VideoSlotZephrinTables::CameraRect); }
    void PointAtNext() { PointAtRect(VideoSlotZephrinTables::NextRect); }
    void PointAway() { SetMousePosition(700.0f / 1024.0f, 100.0f / 768.0f); }

    // What the loading made.
    VarnixInputListener* BonusInput() const { return bonusGameInput_.get(); }
    bool HasFonts() const { return smallFont_ && largeFont_; }
    bool HasTexts() const {
        for (const auto& area : valueAreas_)
            if (!area) return false;
        return photosLeftText_ && finalTotalText_ && runningTotalText_;
    }
    bool HasMovies() const {
        for (const auto& movie : landingMovies_)
            if (!movie) return false;
        return moveCameraMovie_ && apertureMovie_;
    }
    const SpriteAnimation& Animation(int symbol) const { return animations_[symbol]; }
};

namespace ZephrinTesting {

namespace Z = VideoSlotZephrinTables;

// A window that pays nothing and starts nothing (no run of two anywhere, no scatter, no Bonus).
const ZephrinProbe::Window Quiet = {{{Z::SymbolAsteroid, Z::SymbolEarth, Z::SymbolGalaxy, Z::SymbolSaucer, Z::SymbolShuttle},
                                     {Z::SymbolGalaxy, Z::SymbolSaucer, Z::SymbolShuttle, Z::SymbolAsteroid, Z::SymbolEarth},
                                     {Z::SymbolShuttle, Z::SymbolAsteroid, Z::SymbolEarth, Z::SymbolGalaxy, Z::SymbolSaucer}}};

// A photo with these scores (the multiplier by its kind).
inline ZephrinPhoto Photo(int kind, int sharpness, int quality, int interest, int location = 0) {
    ZephrinPhoto p;
    p.kind = kind;
    p.sharpness = sharpness;
    p.quality = quality;
    p.interest = interest;
    p.location = location;
    p.multiplier = kind == 3 ? 2 : 1;
    return p;
}

// A window with a Bonus symbol in row 2 of reels 1, 2 and 3 (three photos) that pays nothing else.
const ZephrinProbe::Window ThreeBonusReels = {{Quiet[0], {Z::SymbolBonus, Z::SymbolBonus, Z::SymbolBonus, Z::SymbolAsteroid, Z::SymbolEarth}, Quiet[2]}};

// What a photo's finished tally pays, from the pay rule of the bonus: (sharpness + quality +
// interest) total bets, twice that for evidence (kind 3).
inline int64_t HandPrize(const ZephrinPhoto& p, int64_t totalBet) {
    return (p.sharpness + p.quality + p.interest) * totalBet * (p.kind == 3 ? 2 : 1);
}

inline int64_t HandTotal(const std::vector<ZephrinPhoto>& photos, int64_t totalBet) {
    int64_t total = 0;
    for (const ZephrinPhoto& p : photos)
        total += HandPrize(p, totalBet);
    return total;
}

// The player's stored record of the machine in one money world, through the real store.
inline std::vector<uint8_t> ReadZephrinRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(VideoSlotZephrin::StatsRecordSize, 0);
    EXPECT_EQ(driver.Stats().ReadStats(VideoSlotZephrin::GameId, driver.PlayerId(), record.data(),
                                       VideoSlotZephrin::StatsRecordSize, dream),
              VideoSlotZephrin::StatsRecordSize);
    return record;
}

// Frames until `done` holds (at most `frames` of them); whether it came.
template <typename Done> bool FramesUntil(HeadlessMachineDriver& driver, Done done, int frames = 5000) {
    for (int i = 0; i < frames && !done(); ++i)
        driver.Frame();
    return done();
}

// Takes every photo with the camera button, the telescope standing still.
inline void TakeAllPhotos(HeadlessMachineDriver& driver, ZephrinProbe& m) {
    while (m.GetBonusState() == VideoSlotZephrin::BonusAiming) {
        m.PointAtCamera();
        m.Release();
        driver.Frame(); // the aperture (no movie here) has ended: the shutter closes
    }
}

// The review of the photo shown, from its prompt to the Next button once its tally is done.
inline bool ReviewPhoto(HeadlessMachineDriver& driver, ZephrinProbe& m) {
    if (!FramesUntil(driver, [&] {
            m.Release(); // a click develops the photo once the shutter has closed
            return m.GetBonusState() == VideoSlotZephrin::BonusTally;
        }))
        return false;
    if (!FramesUntil(driver, [&] { return m.GetTallyStep() > 7; })) return false;
    driver.Frame(40); // the last value's fade-in
    m.PointAtNext();
    m.Release();
    return true;
}

// The whole bonus by clicks: the photos taken (then replaced by `photos` when given), each reviewed
// and added with Next, and the final pop-up clicked away once it has shown three seconds.
inline bool PlayBonusByClicks(HeadlessMachineDriver& driver, ZephrinProbe& m,
                              const std::vector<ZephrinPhoto>* photos = nullptr) {
    TakeAllPhotos(driver, m);
    if (m.GetBonusState() != VideoSlotZephrin::BonusReviewPrompt) return false;
    if (photos) m.SetPhotos(*photos);
    while (m.GetBonusState() == VideoSlotZephrin::BonusReviewPrompt)
        if (!ReviewPhoto(driver, m)) return false;
    if (m.GetBonusState() != VideoSlotZephrin::BonusFinalTotal) return false;
    return FramesUntil(driver, [&] {
        m.Release();
        return m.GetBonusState() == VideoSlotZephrin::BonusIdle;
    });
}

} // namespace ZephrinTesting
