// VideoSlotBastrel: the gig's free spins: the kind's wild and the venue's feature (the club's drum
// solo on screen 2, the auditorium's locked wild reel that never turns, the arena's growing multiplier),
// the gig's block of the record.
#include "machines/downloads/Bastrel/VideoSlotBastrel.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Log.h"
#include "platform/Clock.h"

#include <string>

namespace T = VideoSlotBastrelTables;

namespace {

constexpr uint32_t DrumSoloEndWaitMs = 500;
constexpr uint32_t MaxDropDelayMs = 1750;

} // namespace

int32_t VideoSlotBastrel::GigKind() const {
    if (selectedGig_ < 0 || selectedGig_ >= T::GigCount) return T::GigKindBenefit;
    const int32_t kind = gigKinds_[selectedGig_];
    return kind >= 0 && kind < T::GigKindCount ? kind : T::GigKindBenefit;
}

int32_t VideoSlotBastrel::GigVenue() const {
    if (selectedGig_ < 0 || selectedGig_ >= T::GigCount) return T::VenueBar;
    const int32_t venue = gigVenues_[selectedGig_];
    return venue >= 0 && venue < T::VenueCount ? venue : T::VenueBar;
}

void VideoSlotBastrel::OnFreeSpinsTriggered() {
    for (int i = 0; i < 3; ++i) {
        VarnixMovingTexture& image = lockedWildImages_[i];
        const VarnixPoint& cell = layout_.cellCentres[2][1 + i];
        image.SetPosition(cell.x, cell.y);
        image.SetAlpha(0.0f);
        if (GigVenue() == T::VenueAuditorium) {
            image.SetTexture(textureNames_[TexSymbolFirst + GigWild()]);
            image.FadeFromTo(0.0f, 1.0f, 2000);
        } else {
            image.SetTexture(std::string());
        }
    }
    crowdCountDone_ = 0;
    drumSoloDone_ = 0;
    freeSpinsJustTriggered_ = 1;
}

void VideoSlotBastrel::OnSpinStarted() {
    if (!inFreeSpins_) {
        freeSpinsJustEnded_ = 0;
        return;
    }
    if (GigVenue() == T::VenueArena) {
        // The first spin plays at the multiplier the map set (1); every later one a step higher.
        if (multiplierStarted_) ++freeSpinMultiplier_;
        multiplierStarted_ = 1;
    }
    drumSoloDone_ = 0;
    freeSpinsJustTriggered_ = 0;
}

bool VideoSlotBastrel::IsMiddleReelLocked() const {
    return inFreeSpins_ && selectedGig_ >= 0 && GigVenue() == T::VenueAuditorium;
}

void VideoSlotBastrel::StartSpin() {
    lastReelHeld_ = 0;
    if (!IsMiddleReelLocked()) {
        Base::StartSpin();
        return;
    }
    liveReels_[T::TeaseReel].cells[T::TeaseRow].symbol = (RandomUInt32() & 1) ? T::SymBonus : T::SymEncore;
    if (!(developerMode_ && instaSpin_)) {
        Base::StartSpin();
        // The locked reel never starts, so it is never due to stop and keeps its cells.
        liveReels_[T::LockedReel].motion = ReelIdle;
        liveReels_[T::LockedReel].scrollOffset = 0.0f;
        return;
    }
    // The developer's insta-spin: every other reel lands on a drawn stop at once.
    const int length = StripLength();
    for (int r = 0; r < T::ReelCount; ++r) {
        if (r == T::LockedReel) continue;
        ReelState& reel = liveReels_[r];
        reel.stop = static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(length));
        for (int k = 0; k < CellsPerReel; ++k) {
            reel.cells[k].symbol = reelStrips_[r][(reel.stop + k) % length];
            reel.cells[k].state = CellShown;
        }
        reel.motion = ReelIdle;
        reel.scrollOffset = 0.0f;
        phase_ = PhaseSpinning;
        OnReelStopped(r);
    }
    UpdateSpinning();
}

void VideoSlotBastrel::LandNewSpinNow() {
    lastReelHeld_ = 0;
    if (!IsMiddleReelLocked()) {
        Base::LandNewSpinNow();
        return;
    }
    // A spin played at once: the other reels land on drawn stops, the locked reel stays as it is.
    for (int r = 0; r < T::ReelCount; ++r)
        liveReels_[r].motion = r == T::LockedReel ? ReelIdle : ReelWaitingToStart;
    LandReelsNow();
}

bool VideoSlotBastrel::CheckInGameBonusTrigger() {
    if (freeSpinsJustTriggered_ || drumSoloDone_ || !inFreeSpins_ || GigVenue() != T::VenueClub) return false;
    featureTriggerKind_ = 1;
    return true;
}

void VideoSlotBastrel::StartInGameBonus() {
    RandomUInt32(); // drawn and not used
    drumSoloOverlay_.SetTexture(Gfx("BonusRound/LightOverlays/DrumSoloOverlay.png"));
    drumSoloOverlay_.SetPosition(0.5f, 0.3307f);
    drumSoloOverlay_.PulseAlpha(0.0f, 1.0f, 250, 750, 250, true, 0);
    drumSoloDrops_.clear();
    GenerateDrumSoloDrops();
    stateTimer_ = timeGetTime();
    // The drum solo's loop, silent through the gig, comes up.
    if (VarnixSample* loop = GetOwnSample("BastrelDrumSoloLoop.ogg")) loop->SlideVolumeTo(1.0f, 100);
}

void VideoSlotBastrel::GenerateDrumSoloDrops() {
    const int landing = static_cast<int>(RandomUInt32() % 5 + 1);
    const int passing = static_cast<int>(RandomUInt32() % 5 + 3);
    const std::string image = textureNames_[TexSymbolFirst + GigWild()];
    bool taken[T::ReelCount][CellsPerReel + 1] = {};
    const uint32_t now = timeGetTime();
    for (int i = 0; i < landing + passing; ++i) {
        auto drop = std::make_unique<DrumSoloDrop>();
        if (i < landing) {
            // Two landing drops never share a cell.
            do {
                drop->reel = static_cast<int32_t>(RandomUInt32() % T::ReelCount);
                drop->row = static_cast<int32_t>(RandomUInt32() % (T::RowCount + 1) + 1);
            } while (taken[drop->reel][drop->row]);
            taken[drop->reel][drop->row] = true;
        } else {
            drop->reel = static_cast<int32_t>(RandomUInt32() % T::ReelCount);
            drop->row = 5;
        }
        drumSoloDrops_.push_back(std::move(drop));
    }
    for (std::unique_ptr<DrumSoloDrop>& drop : drumSoloDrops_) {
        drop->speed = static_cast<float>(RandomFraction() * 0.25 + 0.75);
        drop->delay = static_cast<int32_t>(RandomUInt32() % (MaxDropDelayMs + 1));
        drop->startTime = now;
        drop->state = DropWaiting;
        drop->image.SetTexture(image);
        const VarnixPoint& top = layout_.cellCentres[drop->reel][0];
        drop->image.SetPosition(top.x, top.y);
    }
}

int VideoSlotBastrel::UpdateDrumSoloDrops() {
    const uint32_t now = timeGetTime();
    int busy = 0;
    for (std::unique_ptr<DrumSoloDrop>& drop : drumSoloDrops_) {
        drop->image.Update();
        if (drop->state == DropWaiting && now - drop->startTime > static_cast<uint32_t>(drop->delay)) {
            drop->state = DropFalling;
            // Rows below the window fall past its bottom cell's spacing.
            const int row = std::min(drop->row, CellsPerReel - 1);
            const VarnixPoint& to = layout_.cellCentres[drop->reel][row];
            const float step = layout_.cellCentres[drop->reel][1].y - layout_.cellCentres[drop->reel][0].y;
            drop->image.MoveToAtSpeed(to.x, to.y + step * static_cast<float>(drop->row - row), drop->speed);
        } else if (drop->state == DropFalling && !drop->image.IsAnimating()) {
            drop->state = drop->row < T::RowCount + 1 ? DropLanded : DropPassed;
        }
        if (drop->state == DropWaiting || drop->state == DropFalling) ++busy;
    }
    return busy;
}

void VideoSlotBastrel::PlaceDrumSoloWilds() {
    const int32_t wild = GigWild();
    for (const std::unique_ptr<DrumSoloDrop>& drop : drumSoloDrops_)
        if (drop->state == DropLanded && drop->row >= 1 && drop->row <= T::RowCount)
            liveReels_[drop->reel].cells[drop->row].symbol = wild;
}

void VideoSlotBastrel::UpdateInGameBonusScreen() {
    const int busy = UpdateDrumSoloDrops();
    drumSoloOverlay_.Update();
    if (!drumSoloDone_) {
        if (busy > 0) {
            stateTimer_ = timeGetTime();
            return;
        }
        if (GetTimeInState() <= DrumSoloEndWaitMs) return;
        drumSoloDone_ = 1;
        drumSoloOverlay_.StopAlphaPulse();
        drumSoloOverlay_.FadeFromTo(drumSoloOverlay_.GetAlpha(), 0.0f, 100);
        if (VarnixSample* loop = GetOwnSample("BastrelDrumSoloLoop.ogg")) loop->SlideVolumeTo(0.0f, 100);
        return;
    }
    if (drumSoloOverlay_.IsAnimating()) return;
    bonusState_ = BonusIdle;
    screen_ = ScreenReels;
    SetPhase(PhaseShowingWin);
    PlaceDrumSoloWilds();
    drumSoloDrops_.clear();
    // The engine's checks and the evaluation again, on the reels with the drum solo's wilds.
    OnReelsStopped();
}

void VideoSlotBastrel::OnFreeSpinsEnded() {
    freeSpinsJustEnded_ = 1;
    if (developerMode_)
        Platform::LogLine("Dev Mode: Bastrel gig paid " + std::to_string(freeSpinTotal_) + ", fans " +
                          std::to_string(fans_));
    RecordFeatureRound(static_cast<size_t>(T::GigKindBlockOffsets[GigKind()]), freeSpinTotal_);
}

void VideoSlotBastrel::EvaluateFreeSpinAtOnce() {
    // A club's drum solo played at once: its landing drops take their cells.
    if (inFreeSpins_ && GigVenue() == T::VenueClub && !drumSoloDone_) {
        if (drumSoloDrops_.empty()) {
            RandomUInt32(); // drawn and not used, as the solo's start draws it
            GenerateDrumSoloDrops();
        }
        for (std::unique_ptr<DrumSoloDrop>& drop : drumSoloDrops_)
            drop->state = drop->row < T::RowCount + 1 ? DropLanded : DropPassed;
        PlaceDrumSoloWilds();
        drumSoloDrops_.clear();
        drumSoloDone_ = 1;
    }
    CheckBonusGameTrigger();
    EvaluatePaylines();
    EvaluateScatters();
}
