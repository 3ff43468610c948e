// VideoSlotStrevan: the hats of the free spins and the pick they open, and what leaving settles of
// them.
#include "machines/downloads/Strevan/VideoSlotStrevan.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <utility>

namespace T = VideoSlotStrevanTables;

namespace {

// All times are in milliseconds. After a click the pick takes RevealMs and then RevealedPauseMs,
// about 1.5 seconds, before it starts to close over another PickFadeMs.
constexpr uint32_t PanelFadeMs = 2500;
constexpr uint32_t PickFadeMs = 750;
constexpr uint32_t RevealMs = 500;
constexpr uint32_t RevealedPauseMs = 1000;
constexpr uint32_t HatFadeInMs = 150;
constexpr uint32_t HatFadeInInstaMs = 10;
constexpr uint32_t HatFadeOutMs = 450;
constexpr float HatSpeed = 0.65f;
constexpr float HatInstaSpeed = 8.65f;
constexpr int ShuffleSwaps = 100;

// Where the hats fly to: the number of the hat counter.
const VarnixPoint HatTarget = VideoSlotStrevan::Basis(194.0f, 26.0f);
// Each centre is the middle of the matching TileRect: 352 + 75 = 427 across and 346 + 75 = 421
// down. Move a tile in both places, or the clickable area no longer lies on the picture.
const VarnixPoint TileCentres[2] = {VideoSlotStrevan::Basis(427.0f, 421.0f), VideoSlotStrevan::Basis(597.0f, 421.0f)};
const VarnixPoint PrizeValuePoints[2] = {VideoSlotStrevan::Basis(427.0f, 394.0f),
                                         VideoSlotStrevan::Basis(597.0f, 394.0f)};

} // namespace

// Gives the clickable square of a tile, 150 pixels a side, as fractions of the 1024 x 768 basis.
// It stays this size while the hovered picture is drawn larger.
VarnixRect VideoSlotStrevan::TileRect(int tile) {
    const float x = tile == 0 ? 352.0f : 522.0f;
    return VarnixRect{x / 1024.0f, 346.0f / 768.0f, 150.0f / 1024.0f, 150.0f / 768.0f};
}

// Several hats can land beyond the number needed, so the difference is held at zero: 3 needed and
// 4 collected shows 0, not -1.
int32_t VideoSlotStrevan::GetHatsShown() const {
    return std::max(hatsNeeded_ - hatsCollected_, 0);
}

// --- a round's start and end --------------------------------------------------------------------------------

void VideoSlotStrevan::OnFreeSpinsTriggered() {
    ResetFeature();
    multiplierPanel_.FadeFromTo(0.0f, 1.0f, PanelFadeMs);
    hatsPanel_.FadeFromTo(0.0f, 1.0f, PanelFadeMs);
    if (hatMovie_) {
        hatMovie_->ShowFrame(0);
        hatMovie_->Play(true);
    }
    // hatsInFlight_ is the number of set flags in hatFlying_, so both are cleared together. Each
    // later change of one goes with a change of the other.
    hatsInFlight_ = 0;
    for (int r = 0; r < MaxReels; ++r) {
        hatFlying_[r] = 0;
        flyingHats_[r].SetAlpha(0.0f);
        // The five hats show the one movie, so they spin in step. They get a plain pointer to it,
        // which DestroyControls takes back before it releases the movie.
        flyingHats_[r].SetBinkVideo(hatMovie_.get());
    }
}

// Starts the fades only; UpdateReelScreen moves the panels on outside its free-spin check, so they
// can still fade once the free spins are over.
void VideoSlotStrevan::OnFreeSpinsFinishing() {
    multiplierPanel_.FadeFromTo(1.0f, 0.0f, PanelFadeMs);
    hatsPanel_.FadeFromTo(1.0f, 0.0f, PanelFadeMs);
}

// --- the hats ------------------------------------------------------------------------------------------------

void VideoSlotStrevan::OnReelStopped(int reel) {
    if (!inFreeSpins_ || reel < 0 || reel >= MaxReels) return;
    SendHat(reel);
}

// Sends at most one hat per reel and spin. The flag is set only after a visible wild is found, so
// a reel without one stays unmarked.
void VideoSlotStrevan::SendHat(int reel) {
    if (hatSentThisSpin_[reel]) return;
    // A reel shows one wild kind per spin, so a single Wild2x on it settles which symbol to look
    // for.
    const int kind = CountSymbolOnReel(reel, T::SymbolWild2x, false) > 0 ? T::SymbolWild2x : T::SymbolWild;
    const int row = FindSymbolRow(reel, kind);
    // Rows in view count from 1 to rows_. Anything else means no wild to start from, and leaving
    // here also keeps the value out of the array indexes below.
    if (row < 1 || row > rows_) return;
    hatSentThisSpin_[reel] = 1;
    // The landing movies lie six to a reel: reel 2, row 3 is number 15. DrawForeground turns the
    // number back into reel and row the same way.
    if (auto& movie = landingMovies_[reel * 6 + row]) {
        movie->ShowFrame(0);
        movie->Play(false);
    }
    if (hatFlying_[reel]) {
        // The reel's last hat has not reached the counter yet (the insta-spin's spins follow each
        // other that fast): it lands now, and the reel's hat flies again from the new wild.
        ++hatsCollected_;
        // With the increment below, the number in flight stays as it was while the collected
        // number grows: 1 collected and 1 flying becomes 2 collected and 1 flying.
        --hatsInFlight_;
    }
    ++hatsInFlight_;
    hatFlying_[reel] = 1;
    VarnixMovingTexture& hat = flyingHats_[reel];
    hat.SetPositionToPoint(layout_.cellCentres[reel][row]);
    hat.MoveToPointAtSpeed(HatTarget, InstaSpinning() ? HatInstaSpeed : HatSpeed);
    hat.FadeFromTo(0.0f, 1.0f, InstaSpinning() ? HatFadeInInstaMs : HatFadeInMs);
}

void VideoSlotStrevan::UpdateReelScreen() {
    if (inFreeSpins_) {
        // Moved on once a frame here, not once per hat, since the hats share it.
        if (hatMovie_) hatMovie_->Update();
        for (int r = 0; r < MaxReels; ++r) {
            // A hat counts as arrived when its animation has run out; there is no check of its
            // position.
            if (!hatFlying_[r] || flyingHats_[r].IsAnimating()) continue;
            flyingHats_[r].FadeFromTo(1.0f, 0.0f, HatFadeOutMs);
            ++hatsCollected_;
            --hatsInFlight_;
            // Clearing the flag keeps the end of the fade-out just started from being taken for a
            // second arrival.
            hatFlying_[r] = 0;
        }
        // Landed hats are updated too, otherwise their fade-out would stand still.
        for (VarnixMovingTexture& hat : flyingHats_)
            hat.Update();
    }
    multiplierPanel_.Update();
    hatsPanel_.Update();
}

// --- the pick --------------------------------------------------------------------------------------------------

bool VideoSlotStrevan::CheckInGameBonusTrigger() {
    if (!inFreeSpins_) return false;
    // Hats still flying count: the pick opens on the spin whose wilds send the last one.
    if (hatsCollected_ + hatsInFlight_ >= hatsNeeded_) return true;
    // Added here only when no pick opens. When one does, ClosePick adds them after the prize is
    // known, so the spin gets them once.
    if (extraCreditsActive_) AddExtraCreditsWin();
    return false;
}

// Adds the per-spin credits as a win tied to no payline, hence line -1 and count 0. The callers
// check extraCreditsActive_ first.
void VideoSlotStrevan::AddExtraCreditsWin() {
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    win.line = -1;
    win.count = 0;
    win.amount = extraCreditsPerSpin_;
    win.text = "Extra Credits:" + std::to_string(extraCreditsPerSpin_);
    AddWin(win);
}

// Prizes add up over the free spins: a second credits prize of 100 makes 200 per spin, and each
// multiplier prize raises the multiplier by its value. It must run once per pick.
void VideoSlotStrevan::ApplyPrize(int32_t kind, int32_t value) {
    if (kind == TileCredits) {
        extraCreditsActive_ = 1;
        extraCreditsPerSpin_ += value;
    } else {
        freeSpinMultiplier_ += value;
    }
    if (developerMode_)
        Platform::LogLine(std::string("Dev Mode: Strevan pick: ") +
                          (kind == TileCredits ? "credits +" : "multiplier +") + std::to_string(value));
}

// Offers the same two prizes as the tiles in StartInGameBonus, each on one value of the random
// bit. Change the prizes in both places together.
void VideoSlotStrevan::DrawPrizeAtOnce() {
    // No screen: one draw decides the prize.
    if (RandomUInt32() & 1)
        ApplyPrize(TileMultiplier, 1);
    else
        ApplyPrize(TileCredits, TotalBetNow());
}

void VideoSlotStrevan::StartInGameBonus() {
    if (InstaSpinning()) {
        EndPickAtOnce();
        return;
    }
    pickState_ = PickOverlayFadingIn;
    tileIndex_ = -1;
    overlay_.SetTexture(overlayImage_);
    overlay_.SetPositionToPoint(Basis(512.0f, 384.0f));
    overlay_.FadeFromTo(0.0f, 1.0f, PickFadeMs);
    tileKinds_[0] = TileMultiplier;
    tileKinds_[1] = TileCredits;
    tileValues_[0] = 1;
    tileValues_[1] = TotalBetNow();
    // Each round swaps the tiles when a and b differ, which is half the time, so either order is
    // equally likely. Kind and value move with the same a and b and so stay paired.
    for (int i = 0; i < ShuffleSwaps; ++i) {
        const int a = static_cast<int>(RandomUInt32() & 1);
        const int b = static_cast<int>(RandomUInt32() & 1);
        std::swap(tileKinds_[a], tileKinds_[b]);
        std::swap(tileValues_[a], tileValues_[b]);
    }
    for (int t = 0; t < TileCount; ++t) {
        // Exactly one tile holds the credits, so one prizeValue_ is enough. It waits invisible at
        // that tile until OnPickClick fades it in.
        if (tileKinds_[t] == TileCredits) {
            if (prizeTexts_[t]) prizeTexts_[t]->SetText(std::to_string(tileValues_[t]));
            prizeValue_.SetTextArea(prizeTexts_[t].get());
            prizeValue_.SetPositionToPoint(PrizeValuePoints[t]);
            prizeValue_.SetAlpha(0.0f);
        }
        tiles_[t].SetTexture(tileImages_[0]);
        tiles_[t].SetScale(1.0f);
        tiles_[t].SetPositionToPoint(TileCentres[t]);
        tiles_[t].FadeFromTo(0.0f, 1.0f, PickFadeMs);
    }
}

// Runs the pick frame by frame: overlay fading in, choosing, revealed, closing, then ClosePick.
// OnPickClick makes the step from choosing to revealed; the other steps are made here. The reels'
// update comes first so that flying hats go on landing behind the overlay.
void VideoSlotStrevan::UpdateInGameBonusScreen() {
    UpdateReelScreen();
    // The insta-spin switched on while the tiles wait chooses as it does when the pick opens.
    if (InstaSpinning() && (pickState_ == PickOverlayFadingIn || pickState_ == PickChoosing)) {
        EndPickAtOnce();
        return;
    }
    overlay_.Update();
    prizeValue_.Update();
    bool tileAnimating = false;
    for (VarnixMovingTexture& tile : tiles_) {
        // Read before the update and kept apart from it, so that the short-circuit cannot skip the
        // update of the second tile.
        tileAnimating = tileAnimating || tile.IsAnimating();
        tile.Update();
    }
    switch (pickState_) {
    case PickOverlayFadingIn:
        if (!overlay_.IsAnimating()) {
            pickState_ = PickChoosing;
            tileIndex_ = -1;
        }
        break;
    case PickChoosing: {
        const VarnixPoint mouse = GetMousePosition();
        int hovered = -1;
        for (int t = 0; t < TileCount && hovered < 0; ++t) {
            const VarnixRect r = TileRect(t);
            if (IsPointInRect(mouse.x, mouse.y, r.x, r.y, r.width, r.height)) hovered = t;
        }
        // Goes on only when the pointer enters or leaves a tile, so the sound plays once per entry
        // and the scale does not grow every frame.
        if (hovered == tileIndex_) break;
        if (tileIndex_ >= 0) {
            tiles_[tileIndex_].SetTexture(tileImages_[0]);
            // Takes back exactly the 0.1 that hovering added, so the scale goes 1.0, 1.1 and back
            // to 1.0.
            tiles_[tileIndex_].SetScale(tiles_[tileIndex_].GetScale() - 0.1f);
        }
        if (hovered >= 0) {
            if (tileHoverSound_) tileHoverSound_->Play(100);
            tiles_[hovered].SetTexture(tileImages_[1]);
            tiles_[hovered].SetScale(tiles_[hovered].GetScale() + 0.1f);
        }
        tileIndex_ = hovered;
        break;
    }
    case PickRevealed:
        if (tileAnimating) {
            // Restarted on every frame of the cross-fade, so the pause is measured from its end
            // and not from the click.
            stateTimer_ = timeGetTime();
        } else if (GetTimeInState() > RevealedPauseMs && tileIndex_ >= 0) {
            // PickClosing tells ChoosePrizeAtOnce that the prize is paid, so this state has to go
            // together with the ApplyPrize call.
            pickState_ = PickClosing;
            ApplyPrize(tileKinds_[tileIndex_], tileValues_[tileIndex_]);
            if (tileKinds_[tileIndex_] == TileCredits) prizeValue_.FadeFromTo(1.0f, 0.0f, PickFadeMs);
            overlay_.FadeFromTo(1.0f, 0.0f, PickFadeMs);
            for (VarnixMovingTexture& tile : tiles_)
                tile.FadeFromTo(1.0f, 0.0f, PickFadeMs);
        }
        break;
    case PickClosing:
        if (!overlay_.IsAnimating()) ClosePick();
        break;
    default:
        break;
    }
}

void VideoSlotStrevan::LandFlyingHats() {
    for (int r = 0; r < MaxReels; ++r) {
        if (!hatFlying_[r]) continue;
        flyingHats_[r].FadeFromTo(1.0f, 0.0f, HatFadeOutMs);
        ++hatsCollected_;
        --hatsInFlight_;
        hatFlying_[r] = 0;
    }
}

void VideoSlotStrevan::MoveHatCountersOn() {
    pickState_ = PickIdle;
    // The hats still flying were counted for this pick: they land now, so that none counts again
    // for the next (the insta-spin closes its pick before they reach the counter).
    LandFlyingHats();
    // The count restarts at zero and a surplus is dropped: with 3 needed, 2 collected and 2
    // landing, the next pick starts at 0 of 4.
    hatsCollected_ = 0;
    ++hatsNeeded_;
}

void VideoSlotStrevan::ClosePick() {
    MoveHatCountersOn();
    // Comes after the prize has been applied, so a credits prize already pays on the spin that
    // opened the pick.
    if (extraCreditsActive_) AddExtraCreditsWin();
    EndInGameBonusScreen();
}

void VideoSlotStrevan::PickPanelCallback(void* context, GUIEvent event) {
    if (!context || event.eventCode != GUIEventLeftReleased) return;
    const VarnixPoint mouse = GetMousePosition();
    // The context is the machine itself, handed over with SetCallback in LoadStep.
    static_cast<VideoSlotStrevan*>(context)->OnPickClick(mouse.x, mouse.y);
}

// Turns the tile over but pays nothing yet; UpdateInGameBonusScreen applies the prize after the
// pause. Clicks in any other state are ignored, so a pick cannot be made twice.
void VideoSlotStrevan::OnPickClick(float x, float y) {
    if (pickState_ != PickChoosing) return;
    for (int t = 0; t < TileCount; ++t) {
        const VarnixRect r = TileRect(t);
        if (!IsPointInRect(x, y, r.x, r.y, r.width, r.height)) continue;
        tileIndex_ = t;
        pickState_ = PickRevealed;
        stateTimer_ = timeGetTime();
        if (tileKinds_[t] == TileCredits) {
            if (addCreditsSound_) addCreditsSound_->Play(100);
            tiles_[t].CrossFadeTo(0.0f, 1.0f, RevealMs, tileImages_[3]);
            prizeValue_.FadeFromTo(0.0f, 1.0f, RevealMs);
        } else {
            if (increaseMultiplierSound_) increaseMultiplierSound_->Play(100);
            tiles_[t].CrossFadeTo(0.0f, 1.0f, RevealMs, tileImages_[2]);
        }
        return;
    }
}

// --- leaving ---------------------------------------------------------------------------------------------------

bool VideoSlotStrevan::PlayOwedFeatureAtOnce() {
    // A pick announced or open in free spins is decided at once, its prize as the insta-spin draws
    // it (EndPickAtOnce's choice); the list keeps the spin's extra credits and the engine pays the
    // spin with them, then the spins left.
    const bool pickOwed =
        inFreeSpins_ && (phase_ == PhaseInGameBonusTriggered || phase_ == featurePhases_.inGameBonus);
    if (!pickOwed) return VideoSlotMachine::PlayOwedFeatureAtOnce();
    // Must precede MoveHatCountersOn, which sets the state to PickIdle: a closing pick would then
    // look unmade and draw a second prize.
    ChoosePrizeAtOnce();
    MoveHatCountersOn();
    ClearWins();
    if (extraCreditsActive_) AddExtraCreditsWin();
    screen_ = ScreenReels;
    EnableGroup(inGameBonusInput_.get(), false);
    SetPhase(PhaseInGameBonusEnded);
    return true;
}

void VideoSlotStrevan::ChoosePrizeAtOnce() {
    // A revealed tile pays what it shows; a pick not made yet is made by one draw; a closing pick has
    // paid already.
    if (pickState_ == PickRevealed && tileIndex_ >= 0)
        ApplyPrize(tileKinds_[tileIndex_], tileValues_[tileIndex_]);
    else if (pickState_ != PickClosing)
        DrawPrizeAtOnce();
}

void VideoSlotStrevan::EndPickAtOnce() {
    ChoosePrizeAtOnce();
    ClosePick();
}

void VideoSlotStrevan::EvaluateFreeSpinAtOnce() {
    if (CheckFreeSpinsTrigger()) ClearWins();
    // The hats in flight land, and every reel that has not sent its hat yet sends it at once.
    LandFlyingHats();
    for (int r = 0; r < MaxReels; ++r) {
        if (hatSentThisSpin_[r] ||
            FindSymbolRow(r, CountSymbolOnReel(r, T::SymbolWild2x, false) > 0 ? T::SymbolWild2x : T::SymbolWild) < 1)
            continue;
        // These hats never fly, so they go straight into the collected count. Reels that had sent
        // theirs were counted by LandFlyingHats or on arrival.
        hatSentThisSpin_[r] = 1;
        ++hatsCollected_;
    }
    if (hatsCollected_ >= hatsNeeded_) {
        DrawPrizeAtOnce();
        MoveHatCountersOn();
    }
    // The pick is settled before this, so credits or a multiplier won on this spin are in place
    // when the wins are worked out.
    if (extraCreditsActive_) AddExtraCreditsWin();
    EvaluatePaylines();
    EvaluateScatters();
}
