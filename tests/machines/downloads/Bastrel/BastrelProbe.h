#pragma once
// The Bastrel machine with the hands a test needs: the probe's reels, bets and evaluation, the fans
// and the gig set, the bonus panels' and the warning's mouse events, the developer outcomes' table,
// and frames run until a condition holds.
#include "engine/GUIEvent.h"
#include "machines/downloads/Bastrel/VideoSlotBastrel.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class BastrelProbe : public FiveReelVideoProbe<VideoSlotBastrel> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotBastrel::PlayWinStinger;
    using VideoSlotBastrel::StartCreditCounterSound;
    using VideoSlotBastrel::StopCreditCounterSound;
    using VideoSlotBastrel::UpdateCreditCounterSound;

    int TableStop(int reel) { return VideoSlotBastrel::GetForcedStop(reel); }
    void SetFans(int32_t fans) {
        fans_ = fans;
        SetupTourMap();
        UpdateFanMeter();
    }
    // Fans set without the map following them (a count under way).
    void SetFansOnly(int32_t fans) { fans_ = fans; }
    // The gig played: `gig` given this kind and venue.
    void SetGig(int32_t kind, int32_t venue, int gig = 0) {
        selectedGig_ = gig;
        gigKinds_[gig] = kind;
        gigVenues_[gig] = venue;
    }
    void SetSelected(int32_t gig) { selectedGig_ = gig; }
    void LoadGigStrips() { LoadFreeSpinReelStrips(); }
    void SetMultiplier(int32_t multiplier) { freeSpinMultiplier_ = multiplier; }
    void SetJustEnded(bool on) { freeSpinsJustEnded_ = on ? 1 : 0; }
    void SetDrumSoloDone(bool on) { drumSoloDone_ = on ? 1 : 0; }
    bool BonusCheck() { return CheckBonusGameTrigger(); }
    void SpinStarts() { OnSpinStarted(); }
    void GigTriggered() { OnFreeSpinsTriggered(); }
    // A left button event at a normalised point on a panel: 1 the bonus panels, 2 the warning.
    void Mouse(int panel, int code, float x, float y) {
        GUIEvent event;
        event.eventCode = code;
        event.x = x;
        event.y = y;
        if (panel == 2)
            OnWarningPanelEvent(event);
        else
            OnBonusPanelEvent(event);
    }
    void Click(float x, float y) { Mouse(1, GUIEventLeftReleased, x, y); }
    void AskDenomination(int index) {
        requestedDenomination_ = index;
        ChangeDenomination();
    }
    // A drum-solo drop that has landed on a cell.
    void AddLandedDrop(int reel, int row) {
        auto drop = std::make_unique<DrumSoloDrop>();
        drop->reel = reel;
        drop->row = row;
        drop->state = DropLanded;
        drumSoloDrops_.push_back(std::move(drop));
    }
    void PlaceDrops() { PlaceDrumSoloWilds(); }
    void ClearOwnSounds() { ownSoundsPlayed_.Clear(); }
    // The crowd count on its screen, as the engine opens it after a gig's last spin.
    void EnterCrowdCount() {
        phase_ = PhaseExtraFeature;
        screen_ = ScreenExtraFeature;
        StartExtraFeature();
    }
    int32_t BonusStateNow() const { return bonusState_; }
    // The crowd count's three texts (the gig's total, the fans counted, the milestone's credits).
    VarnixTextArea* AwardText() const { return awardWinText_.get(); }
    VarnixTextArea* FansCountedText() const { return fansCountedText_.get(); }
    VarnixTextArea* MilestoneText() const { return milestoneText_.get(); }
    const WinStingerSounds& StingerSounds() const { return GetWinStingerSounds(); }
    int32_t SessionFans() const {
        const uint8_t* r = SessionRecord();
        if (!r) return -1;
        return static_cast<int32_t>(r[160] | (r[161] << 8) | (r[162] << 16) | (static_cast<uint32_t>(r[163]) << 24));
    }
};

namespace BastrelTesting {

namespace K = VideoSlotBastrelTables;

// The symbols by name, as the tests type windows and lines.
constexpr int Ace = 0, Amp = 1, Bo = 2, Drums = 3, En = 4, Jack = 5, King = 6, Logo = 7, Nine = 8, Queen = 9, Sc = 10,
              Ten = 11, W2 = 12, W3 = 13, W = 14;
constexpr int Lines = 25;

// Frames until `done` holds (false when it never does within `frames`).
inline bool FramesUntil(HeadlessMachineDriver& driver, const std::function<bool()>& done, int frames = 20000) {
    for (int i = 0; i < frames && !done(); ++i)
        driver.Frame();
    return done();
}

// The centre of a gig's hit rectangle.
inline float GigX(int gig) {
    return K::GigHitRects[gig][0] + K::GigHitRects[gig][2] / 2.0f;
}
inline float GigY(int gig) {
    return K::GigHitRects[gig][1] + K::GigHitRects[gig][3] / 2.0f;
}

} // namespace BastrelTesting
