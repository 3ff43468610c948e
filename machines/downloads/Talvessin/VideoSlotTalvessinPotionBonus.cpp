// VideoSlotTalvessin: the potion bonus's rules, its clock and its input. Releases of the left button
// come through the "BonusRoundInputPanel"; waits are measured on the round's own state timer.
#include "machines/downloads/Talvessin/VideoSlotTalvessin.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <string>
#include <utility>

namespace T = VideoSlotTalvessinTables;

namespace {

// Runs the bonus round as a state machine: intro, instructions, choosing a beaker, lever, drip,
// then either mix, reveal, flight and a new choice, or explosion and result. UpdateBonusGameScreen
// advances the animated states once a frame, while OnBonusInput handles clicks; both switch on
// bonusState_. StartBonusGame must come first, since it draws the hidden number of picks and deals
// the first beakers. Picked values gather in moneyTotal_ and multiplierTotal_, and SettleBonus
// turns them into the award. PlayBonusAtOnce reaches the same settlement without the animation.
bool Playing(const std::unique_ptr<VarnixBinkVideo>& movie) {
    return movie && movie->IsPlaying();
}

void PlayFromStart(const std::unique_ptr<VarnixBinkVideo>& movie, bool loop) {
    // A movie that is not there is skipped, and Playing then reports false for it, so the state
    // that waits for it moves on instead of hanging.
    if (!movie) return;
    movie->ShowFrame(0);
    movie->Play(loop);
}

// The beaker under the pointer, -1 for none.
int BeakerUnderPointer() {
    const VarnixPoint p = GetMousePosition();
    for (int b = 0; b < T::BeakerCount; ++b) {
        const float* r = T::BeakerRects[b];
        // The pointer is scaled to the pixel basis because BeakerRects is laid out in those
        // pixels. The rectangles leave gaps of 8 pixels, for example from x 211 to 219, and a
        // pointer there gives -1.
        if (IsPointInRect(p.x * PixelBasisWidth, p.y * PixelBasisHeight, r[0], r[1], r[2], r[3])) return b;
    }
    return -1;
}

} // namespace

void VideoSlotTalvessin::RestartBonusTimer() {
    bonusTimerStart_ = timeGetTime();
}

uint32_t VideoSlotTalvessin::BonusTime() const {
    // Unsigned subtraction keeps the elapsed time right even when timeGetTime wraps past its
    // 32-bit limit between the start and now.
    return timeGetTime() - bonusTimerStart_;
}

int64_t VideoSlotTalvessin::CurrentBonusWin() const {
    // With no multiplier collected the money counts once instead of being multiplied by 0. Money
    // of 150 with multipliers 1 and 3 collected gives 150 * 4 = 600, because multipliers add up
    // before they are applied. The cast makes the product 64-bit.
    return multiplierTotal_ > 0 ? static_cast<int64_t>(moneyTotal_) * multiplierTotal_ : moneyTotal_;
}

// Money of 250 gives "250" and a multiplier of 3 gives "3:".
std::string VideoSlotTalvessin::BeakerValueText(int beaker) const {
    // The character after '9' in the bonus fonts is the multiplier's sign.
    return std::to_string(beakerValues_[beaker]) + (beakerIsMoney_[beaker] ? "" : ":");
}

// --- start ------------------------------------------------------------------------------------------------

void VideoSlotTalvessin::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    bonusState_ = BonusIntro;
    if (leverMovie_) leverMovie_->ShowFrame(0);
    PlayFromStart(burnerMovie_, true);
    PlayFromStart(voltageMovie_, true);
    bonusGameTotal_ = 0;
    ClearBonusAward();
    moneyTotal_ = 0;
    multiplierTotal_ = 0;
    // This is the number of picks that will be collected, 1 to 6, and it is fixed before the first
    // click. Each click takes one off, and the pick that brings it to -1 explodes. A draw of 2
    // goes 1, 0, -1: two picks are collected and the third ends the round.
    picksLeft_ = static_cast<int32_t>(RandomUInt32() % T::PickLimit) + 1;
    selectedBeaker_ = -1;
    lastMix_ = -1;
    // Must be 0 before DealBeakers below, which reads it to choose between money and multipliers;
    // the first deal is then money.
    pickCount_ = 0;
    currentMix_ = 0;
    flyingValue_.SetPosition(0.0f, 0.0f);
    DealBeakers();
    if (VarnixSample* music = ownSamples_[SampleBonusMusic].get())
        music->FadeIn(static_cast<int>(T::MusicFadeMs), 100, FadeInPlayLooped);
    ownSoundsPlayed_.Record(SampleBonusMusic);
    RestartBonusTimer();
    if (developerMode_)
        Platform::LogLine("Dev Mode: Talvessin potion bonus triggered: " + std::to_string(picksLeft_) + " picks");
}

void VideoSlotTalvessin::DealBeakers() {
    const int64_t totalBet = TotalBet();
    // pickCount_ is the number of picks already made, so the second and fourth picks (counts 1 and
    // 3) are offered multipliers and the others money. Callers therefore count the pick before
    // they deal again.
    const bool credits = pickCount_ == 0 || pickCount_ == 2 || pickCount_ > 3;
    if (credits) {
        // Five draws in this order: 1-2, 2-3, 2-4, 3-5 and 5-7 total bets.
        const uint32_t r0 = RandomUInt32();
        const uint32_t r1 = RandomUInt32();
        const uint32_t r2 = RandomUInt32();
        const uint32_t r3 = RandomUInt32();
        const uint32_t r4 = RandomUInt32();
        const int64_t multiples[T::BeakerCount] = {(r0 & 1u) + 1, (r1 & 1u) + 2, r2 % 3 + 2, r3 % 3 + 3, r4 % 3 + 5};
        for (int b = 0; b < T::BeakerCount; ++b) {
            beakerIsMoney_[b] = 1;
            // With a total bet of 50, multiples of 2, 3, 4, 5 and 7 become 100, 150, 200, 250 and
            // 350. StartReveal divides by the total bet to get the multiple back.
            beakerValues_[b] = static_cast<int32_t>(multiples[b] * totalBet);
        }
    } else {
        for (int b = 0; b < T::BeakerCount; ++b) {
            beakerIsMoney_[b] = 0;
            beakerValues_[b] = T::MultiplierDeal[b];
        }
    }
    // The values above are made in rising order, so without the shuffle the last beaker would hold
    // the best one. Both arrays are swapped with the same indices to keep each value with its
    // kind; i equal to j changes nothing.
    for (int n = 0; n < T::ShuffleSwaps; ++n) {
        const uint32_t i = RandomUInt32() % T::BeakerCount;
        const uint32_t j = RandomUInt32() % T::BeakerCount;
        std::swap(beakerIsMoney_[i], beakerIsMoney_[j]);
        std::swap(beakerValues_[i], beakerValues_[j]);
    }
}

// --- the steps ----------------------------------------------------------------------------------------------

void VideoSlotTalvessin::StartMix() {
    bonusState_ = BonusMix;
    // Redraws until the mix differs from the previous one, so the same movie does not run twice in
    // a row. The mask gives 0 to 3, which fits MixCount of 4, and lastMix_ of -1 lets the first
    // mix of a round be any of them.
    do {
        currentMix_ = static_cast<int32_t>(RandomUInt32() & 3u);
    } while (currentMix_ == lastMix_);
    lastMix_ = currentMix_;
    PlayFromStart(mixMovies_[currentMix_], false);
    PlayOwn(SampleMixFirst + currentMix_);
    RestartBonusTimer();
}

void VideoSlotTalvessin::StartReveal() {
    const int64_t totalBet = TotalBet();
    for (int b = 0; b < T::BeakerCount; ++b) {
        if (VarnixTextArea* area = beakerValueTexts_[b].get()) {
            // The centre is set again on each reveal because the flight of the last picked value
            // has moved that beaker's text area to a total.
            area->SetCentre(T::BeakerValuePoints[b][0] / PixelBasisWidth,
                            T::BeakerValuePoints[b][1] / PixelBasisHeight);
            area->SetText(BeakerValueText(b));
        }
        int sample = 0;
        if (beakerIsMoney_[b]) {
            // The sample follows the multiple, not the amount, so it does not depend on the size
            // of the bet. A value of 250 at a total bet of 50 gives v = 5 and sample 2; a total
            // bet of 0 avoids the division and gives sample 0.
            const int64_t v = totalBet > 0 ? beakerValues_[b] / totalBet : 0;
            sample = v >= 9 ? 4 : v >= 7 ? 3 : v >= 5 ? 2 : v >= 3 ? 1 : 0;
        } else {
            const int32_t v = beakerValues_[b];
            sample = v >= 5 ? 4 : v >= 4 ? 3 : v >= 3 ? 2 : v >= 2 ? 1 : 0;
        }
        PlayOwn(SampleCreditsFirst + sample);
    }
    revealFade_.SetPosition(0.0f, 0.0f);
    revealFade_.MoveTo(1.0f, 0.0f, T::RevealFadeMs);
    bonusState_ = BonusRevealPicked;
    RestartBonusTimer();
}

void VideoSlotTalvessin::StartResult() {
    bonusState_ = BonusExplosion;
    // The exploding pick is not collected, so this total holds the earlier picks only.
    bonusGameTotal_ = CurrentBonusWin();
    PlayFromStart(explosionMovie_, false);
    PlayOwn(SampleExplosion);
    RestartBonusTimer();
}

// Adds the selected beaker to one of the two totals. It has to run before DealBeakers, which
// overwrites the values, and once per pick, since nothing here marks the value as taken.
void VideoSlotTalvessin::CollectPickedValue() {
    if (selectedBeaker_ < 0 || selectedBeaker_ >= T::BeakerCount) return;
    if (beakerIsMoney_[selectedBeaker_])
        moneyTotal_ += beakerValues_[selectedBeaker_];
    else
        multiplierTotal_ += beakerValues_[selectedBeaker_];
}

// --- every frame --------------------------------------------------------------------------------------------

void VideoSlotTalvessin::UpdateBonusGameScreen() {
    if (!IsBonusRunning()) return;
    if (Insta()) {
        // The developer's insta-spin: the round plays itself at once and the reels come back.
        PlayBonusAtOnce();
        EndBonusScreen();
        return;
    }
    if (voltageMovie_) voltageMovie_->Update();
    if (burnerMovie_) burnerMovie_->Update();
    // Read once, before the switch. States that restart the timer while a movie or fade is still
    // running make their wait begin when the movement ends: the reveal's 750 ms fade is followed
    // by a full 500 ms hold.
    const uint32_t t = BonusTime();
    switch (bonusState_) {
    case BonusIntro:
        if (t > T::IntroMs) bonusState_ = BonusInstructions;
        break;
    case BonusChoose: {
        const int previous = selectedBeaker_;
        selectedBeaker_ = BeakerUnderPointer();
        // Sounds on entering a beaker, not while resting on it. Leaving sets the selection to -1,
        // so coming back to the same beaker sounds again.
        if (selectedBeaker_ >= 0 && selectedBeaker_ != previous) PlayOwn(SampleMouseOver);
        break;
    }
    case BonusLever:
        if (Playing(leverMovie_)) {
            leverMovie_->Update();
        } else {
            bonusState_ = BonusDrip;
            // The selection is a valid index here, because OnBonusInput enters the lever state
            // only with a beaker under the pointer and hovering changes it only in BonusChoose.
            PlayFromStart(dripMovies_[selectedBeaker_], false);
            PlayOwn(SampleDrip);
        }
        break;
    case BonusDrip:
        if (Playing(dripMovies_[selectedBeaker_])) {
            dripMovies_[selectedBeaker_]->Update();
        } else if (picksLeft_ >= 0) {
            // The click has already lowered picksLeft_, so 0 still means a collected pick; only a
            // negative count leads to the explosion.
            StartMix();
        } else {
            StartResult();
        }
        break;
    case BonusMix:
        if (Playing(mixMovies_[currentMix_])) {
            mixMovies_[currentMix_]->Update();
            RestartBonusTimer();
        } else if (t > T::MixHoldMs) {
            StartReveal();
        }
        break;
    case BonusRevealPicked:
        if (revealFade_.IsMoving()) {
            revealFade_.Update();
            RestartBonusTimer();
        } else if (t > T::RevealPickedMs) {
            bonusState_ = BonusRevealOthers;
            revealFade_.SetPosition(0.0f, 0.0f);
            revealFade_.MoveTo(1.0f, 0.0f, T::RevealFadeMs);
            RestartBonusTimer();
        }
        break;
    case BonusRevealOthers:
        if (revealFade_.IsMoving()) {
            revealFade_.Update();
            RestartBonusTimer();
        } else if (t > T::RevealOthersMs) {
            bonusState_ = BonusValueFlies;
            const float* from = T::BeakerValuePoints[selectedBeaker_];
            // Money flies to the money total and a multiplier to the multiplier total, matching
            // the total that CollectPickedValue will add to. Points are divided by the pixel basis
            // to get screen units.
            const float* to = beakerIsMoney_[selectedBeaker_] ? T::MoneyTotalPoint : T::MultiplierTotalPoint;
            flyingValue_.SetPosition(from[0] / PixelBasisWidth, from[1] / PixelBasisHeight);
            flyingValue_.MoveToAtSpeed(to[0] / PixelBasisWidth, to[1] / PixelBasisHeight, T::FlightSpeed);
        }
        break;
    case BonusValueFlies:
        if (flyingValue_.IsMoving()) {
            flyingValue_.Update();
            if (VarnixTextArea* area = beakerValueTexts_[selectedBeaker_].get())
                area->SetCentre(flyingValue_.x, flyingValue_.y);
        } else {
            // The value counts only when it lands. Until then it is still uncollected, which is
            // what PlayBonusAtOnce relies on when it cuts a pick short.
            CollectPickedValue();
            bonusState_ = BonusChoose;
            selectedBeaker_ = -1;
            DealBeakers();
        }
        break;
    case BonusExplosion:
        if (Playing(explosionMovie_)) {
            explosionMovie_->Update();
            RestartBonusTimer();
        } else {
            bonusState_ = BonusResult;
            revealFade_.SetPosition(0.0f, 0.0f);
            revealFade_.MoveTo(1.0f, 0.0f, T::RevealFadeMs);
        }
        break;
    case BonusResult:
        revealFade_.Update();
        break;
    default:
        break;
    }
}

// --- input ------------------------------------------------------------------------------------------------

void VideoSlotTalvessin::BonusInputCallback(void* context, GUIEvent event) {
    // The context registered with the panel must be a VideoSlotTalvessin pointer, as the cast from
    // void cannot check it.
    static_cast<VideoSlotTalvessin*>(context)->OnBonusInput(event);
}

void VideoSlotTalvessin::OnBonusInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased || !IsBonusRunning()) return;
    switch (bonusState_) {
    case BonusIntro:
        bonusState_ = BonusInstructions;
        break;
    case BonusInstructions:
        bonusState_ = BonusChoose;
        break;
    case BonusChoose: {
        // The pointer is tested again at the click instead of using the hover selection, which
        // dates from the last frame. A click beside the beakers costs no pick.
        const int beaker = BeakerUnderPointer();
        if (beaker < 0) break;
        selectedBeaker_ = beaker;
        --picksLeft_;
        ++pickCount_;
        bonusState_ = BonusLever;
        PlayFromStart(leverMovie_, false);
        PlayOwn(SampleLever);
        break;
    }
    case BonusResult:
        // The result ends the round, also while it still fades in.
        SettleBonus();
        EndBonusScreen();
        break;
    default:
        // A movie, a reveal or a flight running: the click is ignored.
        break;
    }
}

// --- the end ------------------------------------------------------------------------------------------------

void VideoSlotTalvessin::SettleBonus() {
    bonusState_ = BonusIdle;
    // Worked out again because PlayBonusAtOnce can arrive here without passing through
    // StartResult.
    bonusGameTotal_ = CurrentBonusWin();
    if (VarnixSample* music = ownSamples_[SampleBonusMusic].get())
        music->FadeOut(static_cast<int>(T::MusicFadeMs), -1, FadeEndStop);
    // The win waits for the evaluation of the spin that won the round (EvaluateScatters).
    AwardBonus();
    // Rounds, total and largest into the record's block at 88, then the session window again.
    RecordBonusRoundAndShowStats();
}

// Finishes the round from whatever state it is in, with the same counting and dealing as clicked
// picks, then settles it. The caller still has to call EndBonusScreen.
void VideoSlotTalvessin::PlayBonusAtOnce() {
    if (!IsBonusRunning()) return;
    switch (bonusState_) {
    case BonusLever:
    case BonusDrip:
    case BonusMix:
    case BonusRevealPicked:
    case BonusRevealOthers:
    case BonusValueFlies:
        // A pick under way: collected when the mixture holds, else it is the exploding one.
        if (picksLeft_ >= 0) {
            CollectPickedValue();
            DealBeakers();
        }
        break;
    default:
        break;
    }
    if (bonusState_ == BonusIntro || bonusState_ == BonusInstructions || bonusState_ == BonusChoose ||
        (bonusState_ != BonusExplosion && bonusState_ != BonusResult && picksLeft_ >= 0)) {
        // The picks left are made on the first beaker until the mixture explodes.
        while (true) {
            // Always taking beaker 0 is no fixed choice, since each deal is shuffled. From
            // BonusChoose with picksLeft_ at 2 the loop collects at 1 and at 0 and leaves at -1.
            selectedBeaker_ = 0;
            --picksLeft_;
            ++pickCount_;
            if (picksLeft_ < 0) break;
            CollectPickedValue();
            DealBeakers();
        }
    }
    for (auto& movie : mixMovies_)
        if (movie) movie->Stop();
    for (auto& movie : dripMovies_)
        if (movie) movie->Stop();
    if (leverMovie_) leverMovie_->Stop();
    if (explosionMovie_) explosionMovie_->Stop();
    SettleBonus();
}
