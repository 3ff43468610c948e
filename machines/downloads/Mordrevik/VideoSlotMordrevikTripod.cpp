// VideoSlotMordrevik: the tripod bonus's play. The player picks buildings; the tripod's laser hits the
// building, which explodes and shows its prize: credits fly to the total, the shield goes onto the
// tripod, a virus takes the shield or kills the tripod, which ends the game. A game that won nothing
// pays 10 times the bet per line.
#include "machines/downloads/Mordrevik/VideoSlotMordrevik.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/MovieFrameWait.h"
#include "machines/shared/SpriteMotion.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <string>

namespace T = VideoSlotMordrevikTables;

// Puts every part of the round back to its start, since the sprites and counters are members and
// still hold the last game's state. The board is built before the sprites are set up, and the
// state begins at the instructions, which a click dismisses.
void VideoSlotMordrevik::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    ClearBonusAward();
    const uint32_t now = timeGetTime();
    bonusState_ = TripodInstructions;
    bonusGameTotal_ = 0;
    hoveredBuilding_ = -1;
    pickPending_ = 0;
    shieldActive_ = 0;
    shieldFrame_ = 0;
    shieldFrameTime_ = now;
    tripodAlive_ = 1;
    tripodFrame_ = 0;
    tripodFrameTime_ = now;
    tripodTimer_ = now;
    BuildTripodBoard();
    // The laser movie runs from the start of the game while its sprite is invisible. FireLaser
    // then only has to show the sprite and move it.
    if (VarnixBinkVideo* laser = laserMovie_.get()) {
        laser->ShowFrame(0);
        laser->Play(true);
    }
    // Assigning a new sprite drops any movement or fade left over from an earlier game; the
    // message and the shield overlay below are renewed in the same way.
    laserBeam_ = VarnixMovingTexture();
    laserBeam_.SetBinkVideo(laserMovie_.get());
    laserBeam_.SetPosition(T::LaserStartX, T::LaserStartY);
    laserBeam_.SetAlpha(0.0f);
    messageTexture_ = VarnixMovingTexture();
    messageTexture_.SetTexture(std::string(T::BonusFolder) + "Instructions.png");
    messageTexture_.SetPosition(T::MessageX, T::MessageY);
    messageTexture_.SetAlpha(1.0f);
    shieldOverlay_ = VarnixMovingTexture();
    shieldOverlay_.SetTexture(std::string(T::BonusFolder) + "TripodShield" + FormatTwoDigits(0) + ".png");
    shieldOverlay_.SetPosition(T::TripodX, T::TripodY);
    // Hidden until a shield is found. Its visibility follows fades of its own, apart from
    // shieldActive_, which decides what a virus does.
    shieldOverlay_.SetAlpha(0.0f);
    FadeInOwn(SoundBonusMusic, 750);
    if (developerMode_) Platform::LogLine("Dev Mode: Mordrevik tripod bonus opened");
}

// The context is the machine itself, handed over with SetCallback in loading stage 50.
void VideoSlotMordrevik::BonusInputCallback(void* context, GUIEvent event) {
    static_cast<VideoSlotMordrevik*>(context)->OnBonusInput(event);
}

void VideoSlotMordrevik::OnBonusInput(const GUIEvent& event) {
    // Acts on the release of the left button, not on the press.
    if (event.eventCode != GUIEventLeftReleased) return;
    const VarnixPoint p = GetMousePosition();
    OnBonusClick(p.x, p.y);
}

// The box is centred on the building from side to side but reaches further down than up. On the
// 1024 x 768 layout pictures 0 to 4 get about 140 x 556 pixels and the larger ones 260 x 636. A
// bad index gives an empty rect off the screen.
VarnixRect VideoSlotMordrevik::GetBuildingHitRect(int index) const {
    if (index < 0 || index >= static_cast<int>(buildings_.size())) return VarnixRect{-1.0f, -1.0f, 0.0f, 0.0f};
    const TripodBuilding& b = buildings_[static_cast<size_t>(index)];
    if (b.picture < 5) return VarnixRect{b.x - 0.068359375f, b.y - 0.2747396f, 0.13671875f, 0.7239583f};
    return VarnixRect{b.x - 0.1279296875f, b.y - 0.37890625f, 0.25390625f, 0.828125f};
}

// Searches from the last building to the first, so where boxes overlap the higher index wins.
// Revealed ones are skipped: if 3 and 7 both cover the point, 7 is found first, and once 7 is gone
// the same point finds 3.
int VideoSlotMordrevik::FindBuildingAt(float x, float y) const {
    for (int i = static_cast<int>(buildings_.size()) - 1; i >= 0; --i) {
        if (buildings_[static_cast<size_t>(i)].revealed) continue;
        const VarnixRect r = GetBuildingHitRect(i);
        if (IsPointInRect(x, y, r.x, r.y, r.width, r.height)) return i;
    }
    return -1;
}

// Clicks count in three states only. While the laser, an explosion or a prize is under way they
// are ignored, so one pick is finished before the next begins.
void VideoSlotMordrevik::OnBonusClick(float x, float y) {
    switch (bonusState_) {
    case TripodInstructions:
        // The state changes at once, not when the fade ends, so a building can be picked while the
        // instructions are still fading.
        messageTexture_.FadeFromTo(1.0f, 0.0f, 250);
        bonusState_ = TripodPicking;
        return;
    case TripodPicking: {
        const int index = FindBuildingAt(x, y);
        if (index < 0) return;
        // From here until the prize is settled this member holds the picked building. It must be
        // set before FireLaser, which uses it as an index without a check.
        hoveredBuilding_ = index;
        bonusState_ = TripodLaser;
        FireLaser();
        return;
    }
    case TripodFinished:
        // Only once the congratulations are fully shown.
        if (messageTexture_.GetAlpha() != 1.0f) return;
        FadeOutOwn(SoundBonusMusic, 1000);
        FinishTripodBonus();
        EndBonusScreen();
        return;
    default:
        return;
    }
}

// Marks the pick as pending; ApplyPrize uses up that mark, so a prize counts once however the pick
// ends.
void VideoSlotMordrevik::FireLaser() {
    pickPending_ = 1;
    const TripodBuilding& b = buildings_[static_cast<size_t>(hoveredBuilding_)];
    laserBeam_.SetAlpha(1.0f);
    laserBeam_.SetPosition(T::LaserStartX, T::LaserStartY);
    // The speed is fixed, so the flight time depends on the distance: at 2 units a second a
    // building half a unit away is hit after a quarter of a second.
    laserBeam_.MoveToAtSpeed(b.x, b.y, T::LaserSpeed);
    laserBeam_.SetRotation(GetHeadingDegrees(T::LaserStartX, T::LaserStartY, b.x, b.y));
    PlayOwn(SoundFireLaser);
}

// Starts the show only; the prize takes effect later, in ApplyPrize. The explosion is chosen by
// the building's picture, but its text by the building's index.
void VideoSlotMordrevik::RevealBuilding(int index) {
    if (index < 0 || index >= static_cast<int>(buildings_.size())) return;
    TripodBuilding& b = buildings_[static_cast<size_t>(index)];
    VarnixBinkVideo* explosion = explosionMovies_[b.picture].get();
    if (explosion) {
        explosion->ShowFrame(0);
        explosion->Play(false);
    }
    b.building.SetBinkVideo(explosion);
    if (b.prize == PrizeVirus) {
        b.prizeTexture.SetTexture(std::string(T::BonusFolder) + "VirusDetected.png");
    } else if (b.prize == PrizeShield) {
        b.prizeTexture.SetTexture(std::string(T::BonusFolder) + "VirusShield.png");
    } else if (VarnixTextArea* text = prizeTexts_[index].get()) {
        // The text was made in grey and may have been left grey by the last game, so the bright
        // font is set each time.
        text->SetFont(numberFont_.get());
        text->SetText(std::to_string(b.amount));
        b.prizeTexture.SetTextArea(text);
    }
    b.prizeTexture.FadeFromTo(0.0f, 1.0f, 1000);
    PlayOwn(SoundExplodeFirst + static_cast<int>(RandomUInt32() % 5u));
}

// The one place where a prize changes the game. Without a pending pick it returns at once, so a
// second call for the same pick adds nothing: a credit of 50 raises the total by 50 and not by
// 100.
void VideoSlotMordrevik::ApplyPrize(int index) {
    if (!pickPending_ || index < 0 || index >= static_cast<int>(buildings_.size())) return;
    pickPending_ = 0;
    TripodBuilding& b = buildings_[static_cast<size_t>(index)];
    b.revealed = 1;
    switch (b.prize) {
    case PrizeCredits:
        bonusGameTotal_ += b.amount;
        return;
    case PrizeShield:
        shieldActive_ = 1;
        return;
    // The virus: with the shield on only the shield goes, without it the tripod dies. The caller
    // must look at tripodAlive_ afterwards.
    default:
        if (shieldActive_)
            shieldActive_ = 0;
        else
            tripodAlive_ = 0;
        return;
    }
}

// A pick without laser, explosion or flight, for a game played out at once. It sets the pending
// mark itself because ApplyPrize does nothing without it.
void VideoSlotMordrevik::ResolvePick(int index) {
    hoveredBuilding_ = index;
    pickPending_ = 1;
    ApplyPrize(index);
    if (!tripodAlive_) EndTripodGame();
}

void VideoSlotMordrevik::EndTripodGame() {
    bonusState_ = TripodFinished;
    tripodAlive_ = 0;
    tripodTimer_ = timeGetTime();
    // Set before the award is made, so the smallest result is 10 times the line bet: a bet of 5
    // gives 50. The cast makes the product 64 bits wide.
    if (bonusGameTotal_ == 0) bonusGameTotal_ = static_cast<int64_t>(10) * betPerLine_;
    // Every building left shows what it held, in grey.
    for (size_t i = 0; i < buildings_.size(); ++i) {
        TripodBuilding& b = buildings_[i];
        if (b.revealed) continue;
        // Only credits need their amount written here; the fade below applies to every kind of
        // prize.
        if (b.prize == PrizeCredits)
            if (VarnixTextArea* text = prizeTexts_[i].get()) {
                text->SetFont(greyFont_.get());
                text->SetText(std::to_string(b.amount));
                b.prizeTexture.SetTextArea(text);
            }
        b.prizeTexture.FadeFromTo(b.prizeTexture.GetAlpha(), 1.0f, 500);
    }
    // TripodFinished waits for the message to be fully invisible before it brings up the
    // congratulations.
    messageTexture_.SetAlpha(0.0f);
}

void VideoSlotMordrevik::UpdateBonusGameScreen() {
    // The developer's insta-spin and auto play pick for the player: the game is played out at once.
    if (developerMode_ && (instaSpin_ || autoPlay_) && IsBonusRunning()) {
        PlayBonusAtOnce();
        EndBonusScreen();
        return;
    }
    const uint32_t now = timeGetTime();
    if (VarnixBinkVideo* laser = laserMovie_.get()) laser->Update();
    messageTexture_.Update();
    shieldOverlay_.Update();
    laserBeam_.Update();
    // Counts the building and prize fades or moves still running. Only TripodFinished uses it, to
    // hold the congratulations back until the board is still.
    int busy = 0;
    for (TripodBuilding& b : buildings_) {
        b.building.Update();
        b.prizeTexture.Update();
        busy += (b.building.IsAnimating() ? 1 : 0) + (b.prizeTexture.IsAnimating() ? 1 : 0);
    }
    // The unsigned difference stays right when the millisecond clock wraps around. At most one
    // frame is advanced per call, so after a long pause the animation goes on from where it was
    // and does not race to catch up.
    if (shieldActive_ && now - shieldFrameTime_ > TripodFrameMs) {
        shieldFrame_ = (shieldFrame_ + 1) % TripodShieldFrames;
        shieldFrameTime_ = now;
        shieldOverlay_.SetTexture(std::string(T::BonusFolder) + "TripodShield" + FormatTwoDigits(shieldFrame_) +
                                  ".png");
    }
    // Loops the idle frames while the tripod lives. Once it is dead, TripodDying moves the same
    // counter through the death frames.
    if (tripodAlive_ && now - tripodFrameTime_ > TripodFrameMs) {
        tripodFrame_ = (tripodFrame_ + 1) % TripodIdleFrames;
        tripodFrameTime_ = now;
    }
    // Comes last so that the states see the movements and fades as they stand after this update.
    UpdateTripodPick(busy);
}

// Moves the pick along, one state per call: Picking, Laser, Reveal, then CreditFlight, ShieldFound
// or VirusFound. Credits and a shield lead back to Picking, and so does a virus by way of
// ShieldLost. A virus without a shield leads to Dying and Finished, which a click closes.
void VideoSlotMordrevik::UpdateTripodPick(int busy) {
    const uint32_t now = timeGetTime();
    TripodBuilding* picked = hoveredBuilding_ >= 0 && hoveredBuilding_ < static_cast<int>(buildings_.size())
                                 ? &buildings_[static_cast<size_t>(hoveredBuilding_)]
                                 : nullptr;
    VarnixBinkVideo* explosion = picked ? explosionMovies_[picked->picture].get() : nullptr;
    switch (bonusState_) {
    case TripodPicking: {
        const VarnixPoint p = GetMousePosition();
        const int under = FindBuildingAt(p.x, p.y);
        // Nothing happens while the mouse stays on the same building, so the picture changes and
        // the sound plays once on entering it.
        if (under == hoveredBuilding_) return;
        if (hoveredBuilding_ >= 0 && hoveredBuilding_ < static_cast<int>(buildings_.size()))
            ShowBuildingPicture(hoveredBuilding_, false);
        hoveredBuilding_ = under;
        if (under >= 0) {
            ShowBuildingPicture(under, true);
            PlayOwn(SoundMouseOver);
        }
        return;
    }
    case TripodLaser:
        if (laserBeam_.IsAnimating()) return;
        laserBeam_.SetAlpha(0.0f);
        bonusState_ = TripodReveal;
        RevealBuilding(hoveredBuilding_);
        return;
    case TripodReveal:
        if (!picked) return;
        if (explosion) explosion->Update();
        // Waits for both the explosion and the one-second fade-in of the prize. A movie that has
        // stopped short of the frame counts as having reached it, so the pick cannot hang there.
        if (!MovieReachedFrameOrStopped(explosion, T::ExplosionRevealFrame) || picked->prizeTexture.IsAnimating())
            return;
        // Takes the building out of FindBuildingAt before its prize is applied; ApplyPrize depends
        // on the pending mark, not on this flag.
        picked->revealed = 1;
        if (picked->prize == PrizeCredits) {
            bonusState_ = TripodCreditFlight;
            picked->prizeTexture.MoveToPoint(VarnixPoint{T::CreditFlightX, T::CreditFlightY}, 500);
        } else {
            bonusState_ = picked->prize == PrizeVirus ? TripodVirusFound : TripodShieldFound;
            picked->prizeTexture.MoveToPoint(VarnixPoint{T::TripodX, T::TripodY}, 500);
            PlayOwn(picked->prize == PrizeVirus ? SoundFindVirus : SoundFindShield);
        }
        return;
    case TripodCreditFlight:
        if (explosion) explosion->Update();
        if (!picked || picked->prizeTexture.IsAnimating()) return;
        // The amount reaches the total as its flight ends.
        if (picked->prizeTexture.GetAlpha() != 0.0f) picked->prizeTexture.SetAlpha(0.0f);
        ApplyPrize(hoveredBuilding_);
        bonusState_ = TripodPicking;
        // Cleared so that the Picking state does not give the exploded building its ordinary
        // picture back when the mouse moves on.
        hoveredBuilding_ = -1;
        return;
    case TripodShieldFound:
        if (!picked || picked->prizeTexture.IsAnimating()) return;
        picked->prizeTexture.FadeFromTo(1.0f, 0.0f, 500);
        shieldOverlay_.FadeFromTo(0.0f, 1.0f, 500);
        ApplyPrize(hoveredBuilding_);
        FadeInOwn(SoundShieldLoop, 500);
        bonusState_ = TripodPicking;
        hoveredBuilding_ = -1;
        return;
    case TripodVirusFound:
        if (!picked || picked->prizeTexture.IsAnimating()) return;
        picked->prizeTexture.FadeFromTo(1.0f, 0.0f, 500);
        // Without a shield the prize is applied now, which ends the idle loop before the death
        // frames start from 0. With one it waits until the overlay has faded; the pick stays
        // pending meanwhile, so PlayBonusAtOnce can still settle it.
        if (!shieldActive_) {
            ApplyPrize(hoveredBuilding_);
            PlayOwn(SoundTripodDeath);
            bonusState_ = TripodDying;
            tripodFrame_ = 0;
            tripodFrameTime_ = now;
            tripodTimer_ = now;
        } else {
            bonusState_ = TripodShieldLost;
            shieldOverlay_.FadeFromTo(1.0f, 0.0f, 500);
            FadeOutOwn(SoundShieldLoop, 500);
            PlayOwn(SoundLoseShield);
        }
        return;
    case TripodShieldLost:
        if (shieldOverlay_.IsAnimating()) return;
        // The shield took the virus.
        ApplyPrize(hoveredBuilding_);
        bonusState_ = TripodPicking;
        hoveredBuilding_ = -1;
        return;
    case TripodDying:
        if (now - tripodFrameTime_ <= TripodFrameMs) return;
        // Each new frame restarts the timer, so the last death frame is held for over a second
        // before the game ends.
        if (tripodFrame_ + 1 < TripodDeathFrames) {
            ++tripodFrame_;
            tripodTimer_ = now;
        } else if (now - tripodTimer_ > 1000) {
            EndTripodGame();
        }
        tripodFrameTime_ = now;
        return;
    case TripodFinished:
        // The timer is pushed forward while anything still moves, so the congratulations come
        // after a full second of stillness. Once they begin to show, the alpha is no longer 0 and
        // this branch keeps them from being started again.
        if (busy != 0 || messageTexture_.IsAnimating() || messageTexture_.GetAlpha() != 0.0f) {
            tripodTimer_ = now;
            return;
        }
        if (now - tripodTimer_ > 1000) {
            messageTexture_.SetTexture(std::string(T::BonusFolder) + "Congrats.png");
            messageTexture_.FadeFromTo(0.0f, 1.0f, 500);
        }
        return;
    default:
        return;
    }
}

// Shared by the closing click and PlayBonusAtOnce, each of which deals with the bonus music
// itself. The shield loop is stopped here because a game played out at once can lose the shield
// without the fade-out.
void VideoSlotMordrevik::FinishTripodBonus() {
    bonusState_ = TripodOff;
    if (VarnixBinkVideo* laser = laserMovie_.get()) laser->Stop();
    if (VarnixSample* loop = ownSamples_[SoundShieldLoop].get()) loop->Stop();
    RecordBonusRoundAndShowStats();
    AwardBonus();
}

void VideoSlotMordrevik::PlayBonusAtOnce() {
    // Finishes from whatever state the game is in; one already at TripodFinished skips straight to
    // the award.
    if (!IsBonusRunning()) return;
    // The pick under way takes effect (a credit in flight counts once, the shield lost is lost).
    if (bonusState_ >= TripodLaser && bonusState_ <= TripodShieldLost) {
        ApplyPrize(hoveredBuilding_);
        if (!tripodAlive_) EndTripodGame();
    }
    if (bonusState_ == TripodDying) EndTripodGame();
    while (bonusState_ != TripodFinished) {
        int index = -1;
        // Takes the unrevealed building with the highest index. If the picks run shield, virus,
        // virus, the first puts the shield on, the second removes it and the third kills the
        // tripod, which sets TripodFinished and ends the loop.
        for (int i = static_cast<int>(buildings_.size()) - 1; i >= 0 && index < 0; --i)
            if (!buildings_[static_cast<size_t>(i)].revealed) index = i;
        if (index < 0) break; // never: both viruses stand on every board
        bonusState_ = TripodPicking;
        ResolvePick(index);
    }
    if (VarnixSample* music = ownSamples_[SoundBonusMusic].get()) music->Stop();
    FinishTripodBonus();
}
