// VideoSlotKinmoral: the tiger shoot (the bonus game): the pouches, the deal of every shot, the gun,
// the peeking and surrendering tiger, the prizes and doublings flying to the total, the player's
// clicks, and the round played out at once.
#include "machines/downloads/Kinmoral/VideoSlotKinmoral.h"

#include "engine/GUIEvent.h"
#include "engine/VarnixSample.h"
#include "platform/Clock.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <string>
#include <utility>

namespace T = VideoSlotKinmoralTables;

namespace {

// The pouch values give way to the directions after this time; a click may skip ahead from 1275
// ms.
constexpr uint32_t PouchRevealMs = 3000;
// Applies twice to a prize, once while it fades in and once while it fades out, so it takes about
// 4 seconds before it flies.
constexpr uint32_t PrizeShowMs = 2000;
constexpr uint32_t DoubleShowMs = 2500;
constexpr int32_t DoubleFlightMs = 750;
constexpr uint32_t BurstFrameMs = 67;
constexpr uint32_t FlashMs = 50;
constexpr float GunRestY = 521.0f;
constexpr float GunRecoilY = 560.0f;
constexpr uint32_t PeekOutMs = 750;
constexpr uint32_t PeekBackMs = 500;
constexpr uint32_t RustleMs = 600;
constexpr uint32_t RustleStepMs = 101;
constexpr uint32_t SurrenderFrameMs = 83;
// Counted from the moment the tiger starts to come out, not from its arrival: one that rises for
// 1000 ms then holds for about 501.
constexpr uint32_t SurrenderHoldMs = 1501;

bool InRect(const float (&r)[4], float x, float y) {
    return IsPointInRect(x, y, r[0], r[1], r[2], r[3]);
}

// A point moved from its start by a distance in a direction.
std::pair<float, float> Moved(float x, float y, int direction, float distance) {
    // Screen y grows downwards, so up subtracts. DirectionDown is handled by the default case.
    switch (direction) {
    case T::DirectionLeft:
        return {x - distance, y};
    case T::DirectionRight:
        return {x + distance, y};
    case T::DirectionUp:
        return {x, y - distance};
    default:
        return {x, y + distance};
    }
}

// t is clamped to 0..1, so a late frame cannot carry the value past its destination.
float Lerp(float from, float to, float t) {
    return from + (to - from) * std::min(std::max(t, 0.0f), 1.0f);
}

// A coordinate on its way to its destination, held there once it gets there from either side.
float Approach(float from, float to, uint32_t elapsed, int32_t time) {
    // A time of zero or less jumps straight to the end and keeps the division below from dividing
    // by zero.
    if (time <= 0) return to;
    return Lerp(from, to, static_cast<float>(elapsed) / static_cast<float>(time));
}

} // namespace

// Puts the whole round back to its start, so nothing carries over from an earlier one. The order
// matters in two places: shotsFired_ is zeroed before DealTargets reads it, and tigerPlace_ gets a
// value before ChooseNextPeek compares against it.
void VideoSlotKinmoral::StartBonusGame() {
    Base::StartBonusGame();
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    const uint32_t now = timeGetTime();
    ClearBonusAward();
    bonusGameTotal_ = 0;
    bonusState_ = PickPouch;
    bonusTotal_ = shotsFired_ = tigersHit_ = shotsLeft_ = 0;
    chosenPouch_ = hoveredTarget_ = targetPlace_ = -1;
    shotPending_ = false;
    for (int p = 0; p < T::PouchCount; ++p)
        pouchValues_[p] = p + 2;
    // The pouches hold 2 to 6 shots, each number once. Swapping only changes their order, so a
    // draw with i equal to j does no harm.
    for (int n = 0; n < 100; ++n) {
        const uint32_t i = RandomUInt32() % T::PouchCount;
        const uint32_t j = RandomUInt32() % T::PouchCount;
        std::swap(pouchValues_[i], pouchValues_[j]);
    }
    DealTargets();
    gunY_ = gunFromY_ = GunRestY;
    gunToY_ = GunRecoilY;
    gunFiring_ = false;
    gunRecoilOut_ = true;
    gunMoveTime_ = 100;
    gunMoveStart_ = smokeStart_ = smokeStepTime_ = flashStart_ = burstFrameTime_ = now;
    smokeVisible_ = smokeFadingIn_ = false;
    smokeDriftRight_ = true;
    flashVisible_ = false;
    burstFrame_ = 0;
    peekActive_ = peekOutward_ = surrenderActive_ = false;
    surrenderAnimating_ = true;
    peekTime_ = now;
    // The first peek waits this long from the start of aiming, because UpdateTigerPeek keeps
    // resetting peekTime_ until the state is Aim.
    peekDelay_ = 1000;
    tigerPlace_ = static_cast<int32_t>(RandomUInt32() & 15u);
    ChooseNextPeek();
    layerShake_ = 0;
    tigerHitSoundPending_ = false;
    LoopOwn(bonusMusic_.get(), "Bonus/KinmoralBonusMusic.ogg");
    LoopOwn(jungleSound_.get(), "Bonus/KinmoralJungleSounds.ogg");
    DevLog("tiger shoot triggered");
}

// Gives all 16 places a new kind and prize, then covers three with tigers once shotsFired_ is 2 or
// more. Callers count the shot before dealing, so the first shot has no tiger and a doubling comes
// after at least one prize.
void VideoSlotKinmoral::DealTargets() {
    const int64_t totalBet = TotalBet();
    for (int p = 0; p < T::TargetCount; ++p) {
        const int kind = static_cast<int>(RandomUInt32() % T::ShootPrizeKinds);
        int32_t multiple = T::ShootPrizeBase[kind];
        if (T::ShootPrizeSpread[kind]) multiple += static_cast<int32_t>(RandomUInt32() & 1u);
        prizeKinds_[p] = kind;
        // The product is formed in 64 bits and then narrowed, so it must fit in 32 bits. With a
        // total bet of 25, a Diamond drawn at 8 + 1 is worth 225.
        prizeValues_[p] = static_cast<int32_t>(multiple * totalBet);
    }
    // From the second shot on, three places hide a tiger (their prizes stay, unpaid).
    if (shotsFired_ <= 1) return;
    for (int n = 0; n < T::TigersDealt; ++n) {
        int p = static_cast<int>(RandomUInt32() & 15u);
        // Redraws until the place is free, so three different places get a tiger. The loop above
        // has just overwritten any tigers of the previous deal.
        while (prizeKinds_[p] == T::TigerKind)
            p = static_cast<int>(RandomUInt32() & 15u);
        prizeKinds_[p] = T::TigerKind;
    }
}

// Sets up the next peek from hidden start to end point without starting it; UpdateTigerPeek does
// that. The place has no bearing on where DealTargets put the tigers that count.
void VideoSlotKinmoral::ChooseNextPeek() {
    const int previous = tigerPlace_;
    // Repeats until the place differs from the last one, so the same spot is not used twice in a
    // row.
    do {
        tigerPlace_ = static_cast<int32_t>(RandomUInt32() & 15u);
    } while (tigerPlace_ == previous);
    tigerVariant_ = static_cast<int32_t>(RandomUInt32() & 3u);
    // Where variant 1 has no position, a second draw picks 2 or 3. At those places variant 0
    // therefore comes up 1 time in 4, and 2 and 3 come up 3 times in 8 each.
    if (tigerVariant_ == 1 && !T::HasSecondVariant(tigerPlace_))
        tigerVariant_ = static_cast<int32_t>(RandomUInt32() & 1u) + 2;
    tigerLayer_ = T::TargetLayers[tigerPlace_];
    tigerDirection_ = T::TargetDirections[tigerPlace_];
    tigerX_ = tigerFromX_ = T::PeekPositions[tigerVariant_][tigerPlace_][0];
    tigerY_ = tigerFromY_ = T::PeekPositions[tigerVariant_][tigerPlace_][1];
    const auto end = Moved(tigerFromX_, tigerFromY_, tigerDirection_,
                           static_cast<float>(T::PeekDistances[tigerVariant_][tigerPlace_]));
    tigerToX_ = end.first;
    tigerToY_ = end.second;
}

// Restarts the recoil, smoke, flash and burst from one common time. gunFiring_ stays set until
// UpdateGun has faded the smoke out, and UpdateBonusGameScreen holds the next shot back for as
// long.
void VideoSlotKinmoral::FireGun() {
    const uint32_t now = timeGetTime();
    gunY_ = gunFromY_ = GunRestY;
    gunToY_ = GunRecoilY;
    gunRecoilOut_ = true;
    gunMoveTime_ = 100;
    gunMoveStart_ = now;
    smokeVisible_ = smokeFadingIn_ = true;
    smokeStart_ = smokeStepTime_ = now;
    smokeDriftRight_ = true;
    smokeAlpha_ = 0.0f;
    flashVisible_ = true;
    flashStart_ = now;
    burstFrame_ = 0;
    burstFrameTime_ = now;
    PlayOwn(fireGunSound_.get(), "Bonus/KinmoralFireGun.ogg");
    gunFiring_ = true;
}

// hotSpotHovered_ is worked out afresh on each call, but hoveredTarget_ changes only while aiming
// and keeps its last value in other states.
void VideoSlotKinmoral::UpdateHover(float x, float y) {
    hotSpotHovered_ = false;
    if (bonusState_ == PickPouch) {
        for (const auto& r : T::PouchRects)
            if (InRect(r, x, y)) hotSpotHovered_ = true;
    } else if (bonusState_ == Directions) {
        hotSpotHovered_ = InRect(T::ContinueRect, x, y);
    } else if (bonusState_ == Aim) {
        hoveredTarget_ = -1;
        for (int p = 0; p < T::TargetCount && hoveredTarget_ < 0; ++p)
            if (InRect(T::TargetRects[p], x, y)) hoveredTarget_ = p;
        hotSpotHovered_ = hoveredTarget_ >= 0;
    }
}

// Runs the parts of a shot side by side: 100 ms of recoil and 250 ms back, a 50 ms flash, and
// smoke that takes 155 ms to come in and 765 ms to fade. The smoke lasts longest, so its end also
// ends the shot's animation.
void VideoSlotKinmoral::UpdateGun() {
    if (!gunFiring_) return;
    const uint32_t now = timeGetTime();
    if (now - burstFrameTime_ > BurstFrameMs) {
        // The counter stops at ShotBurstFrames instead of wrapping, so the burst plays once.
        burstFrame_ = std::min(burstFrame_ + 1, T::ShotBurstFrames);
        burstFrameTime_ = now;
    }
    gunY_ = Approach(gunFromY_, gunToY_, now - gunMoveStart_, gunMoveTime_);
    if (gunRecoilOut_ && now - gunMoveStart_ >= static_cast<uint32_t>(gunMoveTime_)) {
        // The recoil's way back.
        gunRecoilOut_ = false;
        gunFromY_ = GunRecoilY;
        gunToY_ = GunRestY;
        gunMoveTime_ = 250;
        gunMoveStart_ = now;
    }
    if (flashVisible_ && now - flashStart_ > FlashMs) flashVisible_ = false;
    const uint32_t elapsed = now - smokeStart_;
    if (smokeFadingIn_) {
        smokeAlpha_ = static_cast<float>(std::min<uint32_t>(elapsed, 155));
        if (elapsed >= 155) {
            smokeFadingIn_ = false;
            smokeStart_ = now;
        }
    } else {
        // Signed arithmetic lets the value drop below zero on a late frame; it is clamped before
        // it is stored.
        const int alpha = 255 - static_cast<int>(elapsed / 3);
        smokeAlpha_ = static_cast<float>(std::max(alpha, 0));
        if (alpha <= 0) {
            smokeVisible_ = false;
            gunFiring_ = false;
        }
    }
    // The smoke drifts 16 pixels a second to and fro about the gun.
    const float step = 16.0f * static_cast<float>(now - smokeStepTime_) / 1000.0f;
    smokeStepTime_ = now;
    // The turning points lie 2 pixels to either side of gunX_.
    const float target = static_cast<float>(gunX_) + (smokeDriftRight_ ? 2.0f : -2.0f);
    if (smokeDriftRight_) {
        smokeX_ = std::min(smokeX_ + step, target);
    } else {
        smokeX_ = std::max(smokeX_ - step, target);
    }
    // The exact float comparison works because min and max return target itself once it is
    // reached.
    if (smokeX_ == target) smokeDriftRight_ = !smokeDriftRight_;
}

// Surrender and peek share the same position, direction and timer fields, so only one may move the
// tiger at a time. Surrender goes first and returns before the peek code is reached.
void VideoSlotKinmoral::UpdateTigerPeek() {
    const uint32_t now = timeGetTime();
    if (surrenderActive_) {
        if (surrenderAnimating_ && now - surrenderFrameTime_ > SurrenderFrameMs) {
            surrenderFrame_ = (surrenderFrame_ + 1) % T::SurrenderFrames;
            surrenderFrameTime_ = now;
            // Frame 4 comes up about a third of a second in. The frames wrap around while the
            // tiger is out, and the pending flag keeps the sound from playing again on later
            // rounds.
            if (surrenderFrame_ == 4 && tigerHitSoundPending_) {
                PlayOwn(tigerHitSound_.get(), "Bonus/KinmoralTigerHit.ogg");
                tigerHitSoundPending_ = false;
            }
        }
        const bool up = tigerDirection_ == T::DirectionUp;
        const uint32_t elapsed = now - peekTime_;
        if (peekOutward_) {
            const int32_t outMs = up ? 1000 : 750;
            tigerX_ = Approach(tigerFromX_, tigerToX_, elapsed, outMs);
            tigerY_ = Approach(tigerFromY_, tigerToY_, elapsed, outMs);
            if (elapsed >= SurrenderHoldMs) {
                peekOutward_ = false;
                // The swap makes the starting point the new destination; the two lines after it
                // replace the other end with the tiger's actual position, so the way back begins
                // without a jump.
                std::swap(tigerFromX_, tigerToX_);
                std::swap(tigerFromY_, tigerToY_);
                tigerFromX_ = tigerX_;
                tigerFromY_ = tigerY_;
                peekTime_ = now;
            }
        } else {
            const int32_t backMs = up ? 1500 : 500;
            tigerX_ = Approach(tigerFromX_, tigerToX_, elapsed, backMs);
            tigerY_ = Approach(tigerFromY_, tigerToY_, elapsed, backMs);
            if (elapsed >= static_cast<uint32_t>(backMs)) {
                // Clearing this flag is the signal UpdateBonusGameScreen waits for before it shows
                // the doubling.
                surrenderActive_ = false;
                peekActive_ = false;
                peekTime_ = now;
                // A wait of 750, 1000 or 1250 ms before the next peek.
                peekDelay_ = static_cast<int32_t>(RandomUInt32() % 3 + 3) * 250;
            }
        }
        return;
    }
    if (!peekActive_) {
        // Only the start of a peek needs the Aim state; one already under way runs to its end in
        // any state. Resetting the clock here makes the delay count from the return to aiming.
        if (bonusState_ != Aim) {
            peekTime_ = now;
            return;
        }
        if (now - peekTime_ <= static_cast<uint32_t>(peekDelay_)) return;
        ChooseNextPeek();
        if (T::IsRustlingLayer(tigerLayer_) || tigerPlace_ == 14)
            PlayOwn(grassMoveSound_.get(), "Bonus/KinmoralGrassMove.ogg");
        peekActive_ = peekOutward_ = true;
        peekTime_ = rustleTime_ = now;
        rustleStep_ = 0;
        layerShake_ = 0;
        return;
    }
    const uint32_t elapsed = now - peekTime_;
    if (peekOutward_) {
        if ((T::IsRustlingLayer(tigerLayer_) || tigerPlace_ == 14) && elapsed < RustleMs) {
            if (now - rustleTime_ >= RustleStepMs) {
                // Flips the layer between -1 and 0 at each step, and the branch below puts it back
                // to 0 when the rustle time is over.
                layerShake_ = layerShake_ == 0 ? -1 : 0;
                rustleTime_ = now;
                ++rustleStep_;
            }
        } else {
            layerShake_ = 0;
        }
        tigerX_ = Approach(tigerFromX_, tigerToX_, elapsed, PeekOutMs);
        tigerY_ = Approach(tigerFromY_, tigerToY_, elapsed, PeekOutMs);
        if (elapsed >= PeekOutMs) {
            // Out as far as it goes: it turns back at once.
            peekOutward_ = false;
            tigerToX_ = tigerFromX_;
            tigerToY_ = tigerFromY_;
            tigerFromX_ = tigerX_;
            tigerFromY_ = tigerY_;
            peekTime_ = now;
        }
        return;
    }
    layerShake_ = 0;
    tigerX_ = Approach(tigerFromX_, tigerToX_, elapsed, PeekBackMs);
    tigerY_ = Approach(tigerFromY_, tigerToY_, elapsed, PeekBackMs);
    if (elapsed >= PeekBackMs) {
        peekActive_ = false;
        peekTime_ = now;
        // A wait of 500, 750 or 1000 ms before the next peek.
        peekDelay_ = static_cast<int32_t>(RandomUInt32() % 3 + 2) * 250;
    }
}

// Moves the round on by time, while ClickShootScreen moves it on by clicks. A shot leads through
// PrizeShown and PrizeFlying, or through TigerSurrender, DoubleShown and DoubleFlying, to
// SettleShot, which returns to Aim or opens the end box. The gun and tiger are updated before the
// switch, so it sees their finished flags in the same call.
void VideoSlotKinmoral::UpdateBonusGameScreen() {
    if (!IsBonusRunning()) return;
    if (developerMode_ && (instaSpin_ || autoPlay_)) {
        // The developer's insta-spin and auto play do not wait for the shots.
        PlayBonusAtOnce();
        EndBonusScreen();
        return;
    }
    const VarnixPoint mouse = GetMousePosition();
    // The mouse position is scaled to the 800 x 600 basis of the layout tables.
    UpdateHover(mouse.x * 800.0f, mouse.y * 600.0f);
    UpdateGun();
    UpdateTigerPeek();
    const uint32_t now = timeGetTime();
    switch (bonusState_) {
    case PouchReveal:
        if (now - stateStart_ > PouchRevealMs) bonusState_ = Directions;
        break;
    case Shot: {
        // The gun waits for the hunting sound to finish and for the last shot's smoke to clear.
        // IsPlaying is false for a null sample, so an absent sound does not hold up the shot.
        if (shotPending_ && !IsPlaying(huntingSound_.get()) && !gunFiring_) {
            FireGun();
            --shotsLeft_;
            shotPending_ = false;
        }
        // FireGun has just set gunFiring_, so a shot fired above is judged in this same call.
        if (shotPending_ || !gunFiring_) break;
        const float* r = T::TargetRects[targetPlace_];
        const float cx = r[0] + r[2] / 2.0f;
        const float cy = r[1] + r[3] / 2.0f;
        // The kinds were dealt in ShootAt at the click; this only reads the result.
        if (prizeKinds_[targetPlace_] != T::TigerKind) {
            bonusState_ = PrizeShown;
            itemValue_ = prizeValues_[targetPlace_];
            itemFadingIn_ = true;
            itemFadingOut_ = false;
            itemStart_ = now;
            itemX_ = itemFromX_ = cx;
            itemY_ = itemFromY_ = cy;
            itemToX_ = T::PrizeDestinationX;
            itemToY_ = T::PrizeDestinationY;
            itemFlightTime_ = 500;
            const std::string& picture = prizeImages_[prizeKinds_[targetPlace_]];
            itemDrawX_ = cx - ImageWidth(picture) / 2.0f;
            itemDrawY_ = cy - ImageHeight(picture) / 2.0f;
        } else {
            bonusState_ = TigerSurrender;
            // The surrender takes over the tiger fields from whatever peek was running, so
            // peekActive_ is cleared below and the tiger moves to the place that was shot.
            tigerPlace_ = targetPlace_;
            tigerLayer_ = T::TargetLayers[targetPlace_];
            tigerDirection_ = T::TargetDirections[targetPlace_];
            ++tigersHit_;
            tigerHitSoundPending_ = true;
            surrenderActive_ = peekOutward_ = true;
            peekActive_ = false;
            tigerX_ = tigerFromX_ = T::SurrenderPositions[targetPlace_][0];
            tigerY_ = tigerFromY_ = T::SurrenderPositions[targetPlace_][1];
            const auto end = Moved(tigerFromX_, tigerFromY_, tigerDirection_,
                                   static_cast<float>(T::SurrenderDistances[targetPlace_]));
            tigerToX_ = end.first;
            tigerToY_ = end.second;
            surrenderFrame_ = 0;
            surrenderFrameTime_ = peekTime_ = stateStart_ = now;
        }
        break;
    }
    case PrizeShown:
        // The fade needs 1020 ms (255 steps of 4 ms), so the longer PrizeShowMs decides. The first
        // pass ends the fade in and the second starts the flight.
        if ((now - itemStart_) / 4 >= 255 && now - itemStart_ > PrizeShowMs) {
            if (itemFadingIn_) {
                itemFadingIn_ = false;
                itemFadingOut_ = true;
                itemStart_ = now;
            } else {
                itemFadingOut_ = false;
                bonusState_ = PrizeFlying;
                itemFlightStart_ = now;
            }
        }
        break;
    case PrizeFlying:
    case DoubleFlying:
        itemX_ = Approach(itemFromX_, itemToX_, now - itemFlightStart_, itemFlightTime_);
        itemY_ = Approach(itemFromY_, itemToY_, now - itemFlightStart_, itemFlightTime_);
        // Assumes the total lies above the targets. At place 15, whose centre x is 754, the x test
        // holds from the start because the goal is 715, and the y test alone decides the arrival.
        if (static_cast<int>(itemX_) >= static_cast<int>(itemToX_) &&
            static_cast<int>(itemY_) <= static_cast<int>(itemToY_)) {
            // The total changes on arrival, not when the shot is judged. PlayBonusAtOnce relies on
            // this when it adds an item still on its way.
            if (bonusState_ == PrizeFlying)
                bonusTotal_ += itemValue_;
            else
                bonusTotal_ *= 2;
            SettleShot();
        }
        break;
    case TigerSurrender:
        if (!surrenderActive_) {
            bonusState_ = DoubleShown;
            const float* r = T::TargetRects[targetPlace_];
            itemX_ = itemFromX_ = r[0] + r[2] / 2.0f;
            itemY_ = itemFromY_ = r[1] + r[3] / 2.0f;
            itemToX_ = T::PrizeDestinationX - ImageWidth(twoXImage_) / 2.0f;
            itemToY_ = T::PrizeDestinationY - ImageHeight(twoXImage_) / 2.0f;
            itemFlightTime_ = DoubleFlightMs;
            itemFadingIn_ = true;
            itemStart_ = stateStart_ = now;
        }
        break;
    case DoubleShown:
        if ((now - itemStart_) / 4 >= 255 && now - itemStart_ > DoubleShowMs) {
            itemFadingIn_ = false;
            bonusState_ = DoubleFlying;
            itemFlightStart_ = now;
        }
        break;
    default:
        break;
    }
}

// The shot was already taken off shotsLeft_ when the gun fired, so zero here means the last one is
// done. bonusGameTotal_ is set before the end box opens.
void VideoSlotKinmoral::SettleShot() {
    if (shotsLeft_ > 0) {
        bonusState_ = Aim;
        targetPlace_ = -1;
        return;
    }
    bonusGameTotal_ = bonusTotal_;
    bonusState_ = EndBox;
    stateStart_ = timeGetTime();
}

// The context must be the machine itself, as it is cast without a check of its type; null is
// ignored.
void VideoSlotKinmoral::BonusGameInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotKinmoral*>(context)->OnBonusGameInput(event);
}

void VideoSlotKinmoral::OnBonusGameInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    const VarnixPoint mouse = GetMousePosition();
    ClickShootScreen(mouse.x * 800.0f, mouse.y * 600.0f);
}

// Clicks in states without a case are dropped, so a second shot cannot begin until the first has
// been settled.
void VideoSlotKinmoral::ClickShootScreen(float x, float y) {
    const uint32_t now = timeGetTime();
    switch (bonusState_) {
    case PickPouch:
        for (int p = 0; p < T::PouchCount; ++p) {
            if (!InRect(T::PouchRects[p], x, y)) continue;
            chosenPouch_ = p;
            shotsLeft_ = pouchValues_[p];
            bonusState_ = PouchReveal;
            stateStart_ = now;
            DevLog("tiger shoot pouch " + std::to_string(p + 1) + ": " + std::to_string(shotsLeft_) + " shots");
            return;
        }
        break;
    case PouchReveal:
        // Ignored until the fade is complete, 255 steps of 5 ms or 1275 ms.
        if ((now - stateStart_) / 5 >= 255) bonusState_ = Directions;
        break;
    case Directions:
        if (InRect(T::ContinueRect, x, y)) bonusState_ = Aim;
        break;
    case Aim:
        for (int p = 0; p < T::TargetCount; ++p)
            if (InRect(T::TargetRects[p], x, y)) {
                ShootAt(p, x, y);
                return;
            }
        break;
    case EndBox:
        // Accepts a click anywhere on the screen, but not before 2550 ms have passed.
        if ((now - stateStart_) / 10 >= 255) FinishTigerShoot();
        break;
    default:
        break;
    }
}

// Makes the deal at the click and leaves the firing to UpdateBonusGameScreen. shotsFired_ must go
// up before DealTargets, which decides from it whether tigers are in play.
void VideoSlotKinmoral::ShootAt(int place, float x, float y) {
    const uint32_t now = timeGetTime();
    ++shotsFired_;
    DealTargets();
    smokeX_ = x - 45.0f;
    gunX_ = static_cast<int32_t>(x - 45.0f);
    burstX_ = x - 88.0f;
    burstY_ = y - 73.0f;
    bonusState_ = Shot;
    shotPending_ = true;
    const int n = static_cast<int>(RandomUInt32() % T::HuntingSoundFiles) + 1;
    const std::string name = "Bonus/KinmoralHunting" + std::to_string(n) + ".ogg";
    // Loads the drawn file into the existing sample; the folder is added here because name is also
    // what PlayOwn records.
    if (huntingSound_) huntingSound_->OpenStreamString(std::string(SoundFolder) + name, SoundGroupEffects);
    PlayOwn(huntingSound_.get(), name);
    targetPlace_ = place;
    if (peekActive_ && peekOutward_ && !surrenderActive_) {
        // The shot sends a peeking tiger back at once.
        tigerFromX_ = tigerX_;
        tigerFromY_ = tigerY_;
        tigerToX_ = T::PeekPositions[tigerVariant_][tigerPlace_][0];
        tigerToY_ = T::PeekPositions[tigerVariant_][tigerPlace_][1];
        // The way back starts from the tiger's present position, and peekTime_ restarts with it,
        // so UpdateTigerPeek gives it the full 500 ms to hide.
        peekOutward_ = false;
        peekTime_ = now;
    }
    stateStart_ = now;
}

// Gives the same result as the animated path in one step. targetPlace_ must be a valid place whose
// deal has been made.
void VideoSlotKinmoral::JudgeShotAtOnce() {
    if (prizeKinds_[targetPlace_] == T::TigerKind) {
        ++tigersHit_;
        bonusTotal_ *= 2;
    } else {
        bonusTotal_ += prizeValues_[targetPlace_];
    }
}

// Brings the round to its end from any state: first it completes whatever the current state still
// owes, then it plays the remaining shots. In PouchReveal, Directions and Aim nothing is owed, so
// the first switch leaves the total alone.
void VideoSlotKinmoral::PlayBonusAtOnce() {
    if (!IsBonusRunning()) return;
    switch (bonusState_) {
    case PickPouch:
        chosenPouch_ = 0;
        shotsLeft_ = pouchValues_[0];
        break;
    case Shot:
        // The shot's deal was made at its click.
        if (shotPending_) {
            // A pending shot has not been counted yet, because the count normally drops when the
            // gun fires.
            --shotsLeft_;
            shotPending_ = false;
        }
        JudgeShotAtOnce();
        break;
    case PrizeShown:
    case PrizeFlying:
        bonusTotal_ += itemValue_;
        break;
    case TigerSurrender:
    case DoubleShown:
    case DoubleFlying:
        bonusTotal_ *= 2;
        break;
    default:
        break;
    }
    if (bonusState_ != EndBox) {
        // Place 0 is as good as any other, since each shot gets a new random deal. Prizes of 100
        // and 50 with a tiger between them give 100, then 200, then 250.
        while (shotsLeft_ > 0) {
            ++shotsFired_;
            DealTargets();
            targetPlace_ = 0;
            --shotsLeft_;
            JudgeShotAtOnce();
        }
        // Skipped for the end box, where SettleShot has already stored the total.
        bonusGameTotal_ = bonusTotal_;
    }
    SettleTigerShoot();
}

// Shared ending of the clicked and the instant round. bonusGameTotal_ must be final by now. It
// leaves the bonus screen open, and both callers follow with EndBonusScreen.
void VideoSlotKinmoral::SettleTigerShoot() {
    StopOwn(bonusMusic_.get());
    StopOwn(jungleSound_.get());
    surrenderActive_ = peekActive_ = gunFiring_ = shotPending_ = false;
    bonusState_ = StateNone;
    RecordBonusRoundAndShowStats();
    AwardBonus();
    DevLog("tiger shoot won " + std::to_string(bonusGameTotal_));
}

void VideoSlotKinmoral::FinishTigerShoot() {
    SettleTigerShoot();
    EndBonusScreen();
}
