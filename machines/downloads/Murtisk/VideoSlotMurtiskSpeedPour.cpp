// VideoSlotMurtisk: the Speed Pour bonus (bonus states 2 to 5 and 15).
#include "machines/downloads/Murtisk/VideoSlotMurtisk.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>
#include <utility>

namespace T = VideoSlotMurtiskTables;

namespace {

std::string PourTexture(const std::string& name) {
    return std::string(VideoSlotMurtisk::TextureFolder) + "SpeedPour/" + name;
}

// A null text is skipped here and in the two helpers below, so an absent text or movie leaves a
// gap in the picture and not a crash.
void SetNumber(VarnixTextArea* text, const std::string& value) {
    if (text) text->SetText(value);
}

void DrawText(VarnixTextArea* text) {
    if (text) text->Draw(nullptr);
}

void DrawMovieFullScreen(VarnixBinkVideo* movie) {
    if (movie && movie->IsOpen()) movie->DrawRect(0.0f, 0.0f, 1.0f, 1.0f);
}

} // namespace

// Puts the bonus in its opening state: no tap, no beers, fresh speeds, and a clock that shows the
// full time but doesn't run until PullTap. bonusGameTotal_ isn't reset here, so CountBeer adds to
// whatever it holds at this point.
void VideoSlotMurtisk::StartSpeedPour() {
    machineState_ = PourChooseTap;
    selectedTap_ = -1;
    lastTap_ = -1;
    beers_ = 0;
    ShuffleTapSpeeds();
    // Each mug's look is picked once up front; picking it in DrawSpeedPour would make the filled
    // mugs change from frame to frame.
    for (int k = 0; k < T::BeerCount; ++k)
        mugChoice_[k] = static_cast<int32_t>(RandomUInt32() % T::MugKinds);
    std::copy(std::begin(T::BeerMultipliers), std::end(T::BeerMultipliers), beerMultipliers_);
    timerRunning_ = 0;
    timer_.Set(0, 0, T::SpeedPourSeconds);
    if (waitMovie_) {
        waitMovie_->ShowFrame(0);
        waitMovie_->Play(true);
    }
    if (pourMusic_) pourMusic_->FadeIn(500, 100, FadeInPlayLooped);
    if (barAmbience_) barAmbience_->FadeIn(500, 100, FadeInPlayLooped);
}

// Starts from the table order and swaps two random places a hundred times, so the result is the
// same four speeds in some order, never a repeated one. Swapping a place with itself changes
// nothing. The mask 3 gives indexes 0 to 3 and so depends on there being four taps.
void VideoSlotMurtisk::ShuffleTapSpeeds() {
    std::copy(std::begin(T::TapSpeeds), std::end(T::TapSpeeds), tapSpeeds_);
    for (int i = 0; i < 100; ++i) {
        const uint32_t a = RandomUInt32() & 3u;
        const uint32_t b = RandomUInt32() & 3u;
        std::swap(tapSpeeds_[a], tapSpeeds_[b]);
    }
}

// Accepts a tap only while one is to be chosen, so a second click during a pour has no effect.
// From here on selectedTap_ is a valid index, which the three pouring states rely on to pick their
// movie and speed.
void VideoSlotMurtisk::PullTap(int tap) {
    if (machineState_ != PourChooseTap || tap < 0 || tap >= T::TapCount) return;
    selectedTap_ = tap;
    machineState_ = PourStart;
    bonusStateTime_ = timeGetTime();
    // The 30 seconds start with the first tap pulled.
    if (!timerRunning_) {
        timerRunning_ = 1;
        timer_.Set(0, 0, T::SpeedPourSeconds);
        timer_.Start();
    }
    if (waitMovie_) waitMovie_->Stop();
    if (VarnixBinkVideo* movie = startMovies_[tap].get()) {
        movie->ShowFrame(0);
        movie->Play(false);
    }
    PlayOwn(pourStartSound_.get());
}

// Pays before it counts, while beers_ is still the zero-based index of this beer. With four beers
// poured and a total bet of 20, the fifth uses multiplier 3 and adds 60. The cast makes the
// product 64-bit, and the guard keeps the index inside the table.
void VideoSlotMurtisk::CountBeer() {
    if (beers_ >= T::BeerCount) return;
    bonusGameTotal_ += static_cast<int64_t>(beerMultipliers_[beers_]) * TotalBet();
    PlayOwn(completeBeerSound_.get());
    ++beers_;
}

// Closes the bonus from any live state. The first check makes a repeated call do nothing, so
// neither the sound nor the last beer can come twice.
void VideoSlotMurtisk::EndSpeedPourTime(bool withSounds) {
    if (machineState_ == BonusIdle || machineState_ == BonusFinished) return;
    if (withSounds) PlayOwn(timesUpSound_.get());
    // A beer whose end movie is playing is poured in time; one in its start or middle movie is not.
    if (machineState_ == PourEnd) {
        lastTap_ = selectedTap_;
        CountBeer();
    }
    machineState_ = BonusFinished;
    bonusStateTime_ = timeGetTime();
}

// Divides the frames left after fromFrame by the rate, rounding down: 60 frames take 4000 ms at 15
// per second and 1200 ms at 50. An absent or closed movie takes no time, and a start past the last
// frame gives zero instead of wrapping round as unsigned.
uint32_t VideoSlotMurtisk::PourMovieMs(VarnixBinkVideo* movie, int framesPerSecond, int fromFrame) const {
    if (!movie || !movie->IsOpen() || framesPerSecond <= 0) return 0;
    const int frames = std::max(0, movie->GetFrameCount() - fromFrame);
    return static_cast<uint32_t>(frames) * 1000u / static_cast<uint32_t>(framesPerSecond);
}

// Works out the rest of the bonus in one call. It steps through the same states as
// UpdateSpeedPour, but charges each movie's length to a local budget instead of waiting for it,
// and it can begin in the middle of a pour.
void VideoSlotMurtisk::PlaySpeedPourAtOnce() {
    if (machineState_ == BonusIdle || machineState_ == BonusFinished) return;
    // The clock starts with the first tap, so before it the whole 30 seconds are left.
    uint32_t left = timerRunning_ ? timer_.GetRemainingMs() : static_cast<uint32_t>(T::SpeedPourSeconds) * 1000u;
    if (timerRunning_ && timer_.IsExpired()) left = 0;
    // Set only after the budget is taken, which needs the old value. DrawSpeedPour shows the mugs
    // and totals only when this is on.
    timerRunning_ = 1;
    // A stage takes its movie's time on the clock; the stage under way only what its movie has left.
    bool underWay = true;
    // Takes one movie's time from the budget and tells whether it fitted; an exact fit counts.
    // With 1500 ms left, a 1200 ms movie leaves 300, and a second one empties the budget and
    // fails. Only a stage already under way starts from the movie's current frame, since other
    // movies may still stand where an earlier pour left them.
    auto spend = [&](VarnixBinkVideo* movie, int framesPerSecond) {
        const uint32_t ms =
            PourMovieMs(movie, framesPerSecond, underWay && movie && movie->IsOpen() ? movie->GetCurrentFrame() : 0);
        underWay = false;
        if (ms > left) {
            left = 0;
            return false;
        }
        left -= ms;
        return true;
    };
    // One beer takes four passes (choose, start, middle, end), so twenty beers need at most 80,
    // within the bound of 84.
    for (int guard = 0; guard < 4 * T::BeerCount + 4 && machineState_ != BonusFinished; ++guard) {
        switch (machineState_) {
        case PourChooseTap:
            underWay = false;
            if (left == 0) {
                EndSpeedPourTime(false);
                break;
            }
            // The tap as the insta-spin pulls it.
            selectedTap_ = static_cast<int>(RandomUInt32() & 3u);
            machineState_ = PourStart;
            break;
        case PourStart:
            if (spend(startMovies_[selectedTap_].get(), T::PourMovieFramesPerSecond))
                machineState_ = PourMiddle;
            else
                EndSpeedPourTime(false);
            break;
        case PourMiddle:
            if (spend(midMovies_[selectedTap_].get(), tapSpeeds_[selectedTap_]))
                machineState_ = PourEnd;
            else
                EndSpeedPourTime(false);
            break;
        case PourEnd:
            // A beer in its end movie when the time runs out still counts.
            spend(endMovies_[selectedTap_].get(), T::PourMovieFramesPerSecond);
            lastTap_ = selectedTap_;
            CountBeer();
            if (beers_ >= T::BeerCount || left == 0) {
                machineState_ = BonusFinished;
            } else {
                machineState_ = PourChooseTap;
                selectedTap_ = -1;
                ShuffleTapSpeeds();
            }
            break;
        default:
            machineState_ = BonusFinished;
            break;
        }
    }
    timer_.Pause();
    bonusStateTime_ = timeGetTime();
}

// Advances the clock first, then the current state. Because the clock may end the bonus, the
// switch afterwards reads the new state and doesn't carry the pour any further.
void VideoSlotMurtisk::UpdateSpeedPour() {
    if (Insta()) {
        PlayBonusAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    if (timerRunning_) {
        const uint32_t secondsBefore = timer_.GetRemainingMs() / 1000;
        if (timer_.IsExpired() && machineState_ != BonusFinished)
            EndSpeedPourTime(true);
        else
            timer_.Update();
        // Ticks when the whole second drops: going from 12010 to 11990 ms turns 12 into 11 and
        // sounds, going from 11990 to 11970 doesn't.
        if (timer_.GetRemainingMs() / 1000 < secondsBefore) PlayOwn(clockTickSound_.get());
    }
    switch (machineState_) {
    case PourChooseTap: {
        if (!timerRunning_ && waitMovie_) waitMovie_->Update();
        const VarnixPoint mouse = GetMousePosition();
        int over = -1;
        for (int tap = 0; tap < T::TapCount && over < 0; ++tap) {
            const VarnixRect& r = T::TapRects[tap];
            if (IsPointInRect(mouse.x, mouse.y, r.x, r.y, r.width, r.height)) over = tap;
        }
        // In this state selectedTap_ holds the tap under the mouse. Comparing it with the previous
        // value plays the sound on entering a tap, not at every update.
        if (over >= 0 && over != selectedTap_) PlayOwn(mouseOverSound_.get());
        selectedTap_ = over;
        if (PlaysItself()) PullTap(static_cast<int>(RandomUInt32() & 3u));
        break;
    }
    case PourStart: {
        VarnixBinkVideo* movie = startMovies_[selectedTap_].get();
        if (!MovieEnded(movie)) {
            movie->Update();
            break;
        }
        machineState_ = PourMiddle;
        bonusStateTime_ = now;
        const int speed = tapSpeeds_[selectedTap_];
        // Gives each table speed its own sound: 8, 15, 30 and 50 pick 0, 1, 2 and 3. New values in
        // TapSpeeds need these limits adjusted too.
        const int n = speed <= 8 ? 0 : speed <= 15 ? 1 : speed <= 30 ? 2 : 3;
        PlayOwn(pourMidSounds_[n].get());
        if (VarnixBinkVideo* middle = midMovies_[selectedTap_].get()) {
            // The speed is only a playback rate: 120 frames would last 15 seconds at 8 per second
            // and 2.4 seconds at 50.
            middle->SetFrameRate(speed);
            middle->ShowFrame(0);
            middle->Play(false);
        }
        break;
    }
    case PourMiddle: {
        VarnixBinkVideo* movie = midMovies_[selectedTap_].get();
        if (!MovieEnded(movie)) {
            movie->Update();
            break;
        }
        PlayOwn(pourEndSound_.get());
        machineState_ = PourEnd;
        bonusStateTime_ = now;
        if (VarnixBinkVideo* end = endMovies_[selectedTap_].get()) {
            end->ShowFrame(0);
            end->Play(false);
        }
        break;
    }
    case PourEnd: {
        VarnixBinkVideo* movie = endMovies_[selectedTap_].get();
        if (!MovieEnded(movie)) {
            movie->Update();
            break;
        }
        lastTap_ = selectedTap_;
        CountBeer();
        if (beers_ > T::BeerCount - 1) {
            // The twentieth beer ends the bonus at once; the clock stops.
            beers_ = T::BeerCount;
            machineState_ = BonusFinished;
            bonusStateTime_ = now;
            PlayOwn(completePourSound_.get());
            timer_.Pause();
        } else {
            machineState_ = PourChooseTap;
            bonusStateTime_ = now;
            selectedTap_ = -1;
            ShuffleTapSpeeds();
        }
        break;
    }
    case BonusFinished:
        if (PlaysItself() && now - bonusStateTime_ > T::SpeedPourEndWaitMs) FinishBonus();
        break;
    default:
        break;
    }
}

void VideoSlotMurtisk::DrawSpeedPour() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    switch (machineState_) {
    case PourChooseTap:
        // Keeps the last finished beer in view while the next tap is chosen. lastTap_ is separate
        // from selectedTap_ because the latter follows the mouse in this state.
        if (timerRunning_ && lastTap_ >= 0)
            DrawMovieFullScreen(endMovies_[lastTap_].get());
        else
            DrawMovieFullScreen(waitMovie_.get());
        if (selectedTap_ >= 0)
            draw->DrawImageAtPoint(PourTexture("TapHandle" + std::to_string(selectedTap_ + 1) + "MO.png"),
                                   T::LitTapPoints[selectedTap_]);
        break;
    case PourStart:
        DrawMovieFullScreen(startMovies_[selectedTap_].get());
        break;
    case PourMiddle:
        DrawMovieFullScreen(midMovies_[selectedTap_].get());
        break;
    case PourEnd:
        DrawMovieFullScreen(endMovies_[selectedTap_].get());
        break;
    case BonusFinished:
        draw->DrawImageAtPoint(PourTexture("SpeedPourEnd.jpg"), VarnixPoint{0.5f, 0.5f});
        SetNumber(finalWinText_.get(), std::to_string(bonusGameTotal_));
        DrawText(finalWinText_.get());
        break;
    default:
        break;
    }
    draw->DrawImageAtPoint(PourTexture("TimerBox.png"), VarnixPoint{0.896484f, 0.0690104f});
    SetNumber(secondsText_.get(), std::to_string(timer_.GetRemainingMs() / 1000));
    DrawText(secondsText_.get());
    // Until the first pull, the clock is the only panel drawn; mugs, bet and winnings follow once
    // the timer has started.
    if (!timerRunning_) return;
    for (int k = 0; k < beers_ && k < T::BeerCount; ++k) {
        draw->DrawImageAtPoint(PourTexture("EndMug" + std::to_string(mugChoice_[k] + 1) + ".png"), T::MugPoint(k));
        SetNumber(beerTexts_[k].get(), std::to_string(beerMultipliers_[k]) + ":");
        DrawText(beerTexts_[k].get());
    }
    draw->DrawImageAtPoint(PourTexture("SPTotal.png"), VarnixPoint{0.880859f, 0.936198f});
    SetNumber(totalBetText_.get(), std::to_string(TotalBet()));
    DrawText(totalBetText_.get());
    SetNumber(pourWinText_.get(), std::to_string(bonusGameTotal_));
    DrawText(pourWinText_.get());
}

void VideoSlotMurtisk::RegisterSpeedPourControls() {
    if (!ControlRegistry::IsCollecting() || machineState_ == BonusIdle || Insta()) return;
    // While a tap is to be chosen, each tap (in the bar's movie); the end goes on at a click anywhere
    // once it takes one.
    if (machineState_ == PourChooseTap) {
        const std::string movie = waitMovie_ ? waitMovie_->GetTextureName() : std::string();
        // Uses the same rectangles as the mouse test in UpdateSpeedPour, so a registered control
        // covers just the area that lights its handle.
        for (int tap = 0; tap < T::TapCount; ++tap)
            ControlRegistry::Register(this, "Tap " + std::to_string(tap + 1), T::TapRects[tap], movie);
    } else if (machineState_ == BonusFinished && timeGetTime() - bonusStateTime_ > T::SpeedPourEndWaitMs) {
        ControlRegistry::Register(this, "Finish", VarnixRect{0.0f, 0.0f, 1.0f, 1.0f}, PourTexture("SpeedPourEnd.jpg"));
    }
}
