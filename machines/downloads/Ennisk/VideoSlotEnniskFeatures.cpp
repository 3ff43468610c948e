// VideoSlotEnnisk: the rules of both features. The multiplier fish's crossings and payment, and the
// fishing bonus's prize, fish, clicks and stage timers. Their drawing is in ...Screens.cpp.
#include "machines/downloads/Ennisk/VideoSlotEnnisk.h"

#include "engine/GUIEvent.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotEnniskTables;

// --- the multiplier fish ---------------------------------------------------------------------------------

int32_t VideoSlotEnnisk::DrawMultiplierIndex() {
    // The weighted draw (10, 18, 21, 16 and 35 in 100) is made and then replaced by the plain draw
    // of one in five, which is the index that plays.
    const int32_t weighted = static_cast<int32_t>(RandomUInt32() % 100);
    int32_t index = 4;
    for (int i = 0; i < 4; ++i)
        if (weighted < T::MultiplierThresholds[i]) {
            index = i;
            break;
        }
    (void)index;
    // The result sets both the length and the prize: index 3 means four crossings and 8 times the
    // total bet. The first draw still takes a number from the generator, so removing it would
    // shift the draws that follow.
    return static_cast<int32_t>(RandomUInt32() % 5);
}

void VideoSlotEnnisk::StartInGameBonus() {
    InitFeatureLayout();
    // The state has to leave idle before the insta-spin call at the end, since
    // PlayInGameBonusAtOnce does nothing unless the feature is running.
    bonusState_ = EnniskInGameFadeIn;
    firstCuePlayed_ = false;
    nextFishStarted_ = false;
    multiplierIndex_ = DrawMultiplierIndex();
    multiplierLap_ = 0;
    // Stays zero during the laps; PayInGameBonus works out the prize from the index.
    inGameBonusTotal_ = 0;
    inGameTimer_ = timeGetTime();
    if (inGameMusic_) inGameMusic_->PlayLooped(100);
    if (inGameAmbience_) inGameAmbience_->PlayLooped(100);
    if (developerMode_)
        Platform::LogLine("Dev Mode: Ennisk multiplier fish in row " + std::to_string(inGameBonusRow_) + ", index " +
                          std::to_string(multiplierIndex_));
    if (Insta()) PlayInGameBonusAtOnce();
}

void VideoSlotEnnisk::PlayInGameBonusAtOnce() {
    // Paying sets the state back to idle, so a second call stops here and the prize is paid once.
    if (!IsInGameBonusRunning()) return;
    PayInGameBonus();
    EndInGameBonusScreen();
}

void VideoSlotEnnisk::UpdateInGameBonusScreen() {
    // Checked again on each update, because the insta-spin may be switched on after the feature
    // has started.
    if (Insta()) PlayInGameBonusAtOnce();
}

void VideoSlotEnnisk::PayInGameBonus() {
    // Each step of the index doubles the prize: index 3 with a total bet of 50 gives 8 * 50 = 400.
    // The clamp keeps the shift between 0 and 4.
    inGameBonusTotal_ = (int64_t{1} << std::clamp(multiplierIndex_, 0, 4)) * TotalBet();
    bonusState_ = EnniskBonusIdle;
    StopOwn(inGameMusic_.get());
    StopOwn(inGameAmbience_.get());
    for (auto& movie : inGameFishMovies_)
        if (movie) movie->Stop();
    // The total must be written before this, because MakeFeatureWin copies it into the record.
    AddWin(MakeFeatureWin(T::SymbolInGameLeft));
    if (developerMode_) Platform::LogLine("Dev Mode: Ennisk multiplier fish paid " + std::to_string(inGameBonusTotal_));
}

void VideoSlotEnnisk::AdvanceInGameBonus() {
    const uint32_t now = timeGetTime();
    // Unsigned subtraction still gives the right span when the millisecond clock wraps round to
    // zero.
    const uint32_t elapsed = now - inGameTimer_;
    switch (bonusState_) {
    case EnniskInGameFadeIn:
        if (elapsed >= FadeMs) {
            bonusState_ = EnniskInGameLaps;
            inGameTimer_ = now;
        }
        break;
    case EnniskInGameLaps: {
        const int lap = std::clamp(multiplierLap_, 0, 4);
        // The index is also the number of the last lap. With index 2, laps 0 and 1 take 3000 ms
        // each and lap 2 takes 3600, so with both fades the feature lasts about 11.6 seconds.
        const bool last = lap >= multiplierIndex_;
        // The time limit keeps the first fish from being started again on the frame that ends a
        // 3600 ms lap.
        if (lap == 0 && inGameFishMovies_[0] && !inGameFishMovies_[0]->IsPlaying() && elapsed < LastLapMs)
            inGameFishMovies_[0]->Play(true);
        // Lap 0 has no lap before it to announce its multiplier, so its cue comes 400 ms in. Later
        // cues play at the change of lap.
        if (lap == 0 && !firstCuePlayed_ && elapsed >= NextFishLeadMs) {
            firstCuePlayed_ = true;
            if (multiplierMovies_[0]) multiplierMovies_[0]->Play(false);
            PlayOwn(cueSounds_[0].get());
        }
        const uint32_t length = last ? LastLapMs : LapMs;
        // The next fish sets off 400 ms early, at 2600 of 3000 ms, so it is already moving when
        // its lap begins.
        if (!last && !nextFishStarted_ && elapsed + NextFishLeadMs >= length) {
            nextFishStarted_ = true;
            if (inGameFishMovies_[lap + 1]) inGameFishMovies_[lap + 1]->Play(true);
        }
        if (elapsed < length) break;
        if (!last) {
            // A lap that is not the last is at most 3, so lap stays within the four crossing
            // sounds and lap + 1 within the five cues and movies.
            PlayOwn(crossingSounds_[lap].get());
            PlayOwn(cueSounds_[lap + 1].get());
            if (multiplierMovies_[lap + 1]) multiplierMovies_[lap + 1]->Play(false);
            if (inGameFishMovies_[lap]) inGameFishMovies_[lap]->Stop();
            ++multiplierLap_;
            // Cleared for the new lap, or the fish after this one would not get its early start.
            nextFishStarted_ = false;
        } else {
            bonusState_ = EnniskInGameFadeOut;
        }
        // Both outcomes restart the timer: the next lap and the fade-out each measure from here.
        inGameTimer_ = now;
        break;
    }
    case EnniskInGameFadeOut:
        if (elapsed >= FadeMs) {
            // Payment comes before the screen is closed, so the win is in the list by then.
            PayInGameBonus();
            EndInGameBonusScreen();
        }
        break;
    default:
        break;
    }
}

// --- the fishing bonus -------------------------------------------------------------------------------------

int64_t VideoSlotEnnisk::DrawFishValue() {
    // The seven groups are about equally likely, but they differ in size. Each low entry comes up
    // about once in 14 draws, each middle entry and the single group-four value once in 7, and
    // each high entry twice in 21.
    switch (RandomUInt32() % 7) {
    case 0:
        return T::LowFishValues[(RandomUInt32() & 1) ? 1 : 0];
    case 1:
        return T::LowFishValues[(RandomUInt32() & 1) ? 3 : 2];
    case 2:
    case 3:
        return T::MidFishValues[(RandomUInt32() & 1) ? 1 : 0];
    case 4:
        return T::GroupFourValue;
    default:
        return T::HighFishValues[RandomUInt32() % 3];
    }
}

int64_t VideoSlotEnnisk::DrawPrize() {
    const int64_t v = DrawFishValue();
    // Held as a signed 64-bit number so that the subtractions below can go under zero instead of
    // wrapping.
    const int64_t r = RandomUInt32();
    // The spread grows with the value: up to 1 either way through 7, up to 5 through 30 and up to
    // 10 above that. A value of 7 with r = 5 gives 7 + 2 - 1 = 8.
    if (v <= 7) return v + r % 3 - 1;
    if (v <= 30) return v + r % 11 - 5;
    return v + r % 21 - 10;
}

int VideoSlotEnnisk::LureSlotAt(float x, float y) {
    for (int i = 0; i < 6; ++i) {
        // The table is in pixels of a 1024 by 768 screen, while the point is normalised, so each
        // edge is scaled before the test.
        const float* s = T::LureSlots[i];
        if (IsPointInRect(x, y, s[0] / 1024.0f, s[1] / 768.0f, s[2] / 1024.0f, s[3] / 768.0f)) return i;
    }
    return -1;
}

void VideoSlotEnnisk::InitFeatureLayout() {
    const float* p = T::PlateOverlayRect;
    plateOverlayRect_ = VarnixRect{p[0] / 1024.0f, p[1] / 768.0f, p[2] / 1024.0f, p[3] / 768.0f};
    for (int row = 1; row <= 3; ++row) {
        VarnixRect first{};
        VarnixRect last{};
        GetCellRect(first, 0, row);
        GetCellRect(last, 4, row);
        // Spans from the left edge of the first reel's cell to the right edge of the last one's.
        // Cells at 0.2 and 0.7 that are 0.1 wide give a strip 0.6 wide.
        rowStrips_[row - 1] = VarnixRect{first.x, first.y, last.x + last.width - first.x, first.height};
    }
    const float* c = T::LineClipRect;
    lineClip_ = VarnixRect{c[0] / 1024.0f, c[1] / 768.0f, c[2] / 1024.0f, c[3] / 768.0f};
    hookX_ = T::HookX / 1024.0f;
    hookY_ = T::HookY / 768.0f;
}

void VideoSlotEnnisk::ClearFish() {
    for (auto& fish : fish_)
        if (fish) fish->ReleaseMovies();
    fish_.clear();
}

void VideoSlotEnnisk::ArmBubble(int index) {
    Bubble& b = bubbles_[index];
    // Waits up to 999 ms, so the five bubbles do not rise together. The position is drawn from
    // pixels 62 to 961, which keeps it off the screen's edges.
    b.delay = RandomUInt32() % 1000;
    b.duration = RandomUInt32() % 1000 + 500;
    b.start = timeGetTime();
    b.x = static_cast<float>(RandomUInt32() % 900 + 62) / 1024.0f;
    b.active = false;
}

void VideoSlotEnnisk::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    bonusState_ = EnniskFishingSelectLure;
    bonusGameTotal_ = 0;
    endPanelIndex_ = 0;
    chosenLure_ = 0;
    castPromptBlink_ = false;
    catchSoundPlayed_ = false;
    // Has to run before the fish are made, because they are given the hook point it works out.
    InitFeatureLayout();
    const int64_t totalBet = TotalBet();
    // The prize is settled before the player does anything, so neither the lure chosen nor the
    // moment of the cast changes it.
    const int64_t prize = DrawPrize();
    bonusGameTotal_ = prize * totalBet;
    if (bonusWinText_) bonusWinText_->SetText(std::to_string(bonusGameTotal_));
    // Fish are numbered by the size of the list, so a list left from an earlier round would give
    // the new ones wrong movie numbers.
    ClearFish();
    const std::string movies = std::string(FileFolder) + "Gfx/Bonus/";
    for (int i = 0; i < FishCount; ++i) {
        auto fish =
            std::make_unique<BonusFish>(static_cast<int>(fish_.size()), hookX_, hookY_, movies, bonusFontGray_.get());
        // The fish that bites carries the prize itself, so the catch agrees with the amount paid.
        // It gets no value text here, as bonusWinText_ already holds that amount.
        fish->value = i == 0 ? prize : DrawFishValue();
        if (i > 0) fish->SetValueText(std::to_string(fish->value * totalBet));
        fish_.push_back(std::move(fish));
    }
    for (int i = 0; i < BubbleCount; ++i)
        ArmBubble(i);
    // From here until CollectFishingBonus the prize is owed; leaving or the insta-spin pays it out
    // while this is set.
    fishingRunning_ = true;
    if (bonusMusic_) bonusMusic_->PlayLooped(100);
    if (lakeAmbience_) lakeAmbience_->PlayLooped(100);
    if (developerMode_)
        Platform::LogLine("Dev Mode: Ennisk fishing bonus opened, prize " + std::to_string(bonusGameTotal_));
    bonusTimer_ = timeGetTime();
}

void VideoSlotEnnisk::EnniskBonusInputCallback(void* context, GUIEvent event) {
    // The callback is a plain static function, so the context must be the VideoSlotEnnisk that
    // registered it.
    static_cast<VideoSlotEnnisk*>(context)->OnBonusInput(event);
}

void VideoSlotEnnisk::OnBonusInput(const GUIEvent& event) {
    // Acts on the release of the left button, and only during the bonus phase. States without a
    // case below ignore the click.
    if (event.eventCode != GUIEventLeftReleased || phase_ != PhaseBonusGame) return;
    const VarnixPoint mouse = GetMousePosition();
    switch (bonusState_) {
    case EnniskFishingSelectLure: {
        const int slot = LureSlotAt(mouse.x, mouse.y);
        if (slot < 0) return;
        // A click that misses all the lures has already returned, so the short pause is timed from
        // a real choice.
        bonusTimer_ = timeGetTime();
        chosenLure_ = slot;
        bonusState_ = EnniskFishingLureChosen;
        if (developerMode_) Platform::LogLine("Dev Mode: Ennisk lure " + std::to_string(slot + 1) + " chosen");
        break;
    }
    case EnniskFishingReadyToCast:
        bonusState_ = EnniskFishingCasting;
        if (developerMode_) Platform::LogLine("Dev Mode: Ennisk lure " + std::to_string(chosenLure_ + 1) + " cast");
        // UpdateBonusGameScreen takes a cast movie that is not playing as finished, so it has to
        // be started together with the change of state.
        if (castMovies_[chosenLure_]) castMovies_[chosenLure_]->Play(false);
        PlayOwn(clickSound_.get());
        PlayOwn(castSound_.get());
        PlayOwn(splashSound_.get());
        break;
    case EnniskFishingCaught:
        CollectFishingBonus();
        EndBonusScreen();
        break;
    default:
        break;
    }
}

void VideoSlotEnnisk::CollectFishingBonus() {
    // The flag is cleared before anything is paid, so a click and an early exit cannot both add
    // the prize.
    if (!fishingRunning_) return;
    fishingRunning_ = false;
    bonusState_ = EnniskBonusIdle;
    StopOwn(bonusMusic_.get());
    StopOwn(lakeAmbience_.get());
    StopOwn(reelinSound_.get());
    AddWin(MakeFeatureWin(T::SymbolBonus));
    RecordBonusRoundAndShowStats();
    if (developerMode_) Platform::LogLine("Dev Mode: Ennisk fishing bonus paid " + std::to_string(bonusGameTotal_));
}

void VideoSlotEnnisk::PlayFishingAtOnce() {
    // Also keeps EndBonusScreen from being called again for a round already collected.
    if (!fishingRunning_) return;
    CollectFishingBonus();
    EndBonusScreen();
}

void VideoSlotEnnisk::UpdateBubbles() {
    const uint32_t now = timeGetTime();
    for (int i = 0; i < BubbleCount; ++i) {
        Bubble& b = bubbles_[i];
        // An inactive bubble waits out its delay, then plays once; when its movie has ended it is
        // armed again with a new delay and place. Without a movie it is simply armed again on the
        // next frame.
        if (!b.active) {
            if (now - b.start >= b.delay) {
                b.active = true;
                if (b.movie) {
                    b.movie->Stop();
                    b.movie->Play(false);
                }
                b.start = now;
            }
        } else if (b.movie && b.movie->IsPlaying()) {
            b.movie->Update();
        } else {
            ArmBubble(i);
        }
    }
}

void VideoSlotEnnisk::UpdateBonusGameScreen() {
    if (Insta() && fishingRunning_) {
        PlayFishingAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    const uint32_t elapsed = now - bonusTimer_;
    BonusFish* biter = fish_.empty() ? nullptr : fish_[0].get();
    switch (bonusState_) {
    case EnniskFishingLureChosen:
        // The timer is not restarted, so the cast prompt first blinks 500 ms after the lure was
        // clicked, about 250 ms after casting becomes possible.
        if (elapsed >= LureChosenMs) bonusState_ = EnniskFishingReadyToCast;
        break;
    case EnniskFishingReadyToCast:
        if (elapsed >= BlinkMs) {
            castPromptBlink_ = !castPromptBlink_;
            bonusTimer_ = now;
        }
        break;
    case EnniskFishingCasting: {
        VarnixBinkVideo* cast = castMovies_[std::clamp(chosenLure_, 0, 5)].get();
        // A missing cast movie counts as finished, so the round moves on without it.
        if (!cast || !cast->IsPlaying()) {
            bonusState_ = EnniskFishingLureSinking;
            bonusTimer_ = now;
        }
        break;
    }
    case EnniskFishingLureSinking:
        // The timer runs on into the wait, so the 10000 ms below include the second of sinking and
        // the bite comes about nine seconds after it.
        if (elapsed >= SinkMs) bonusState_ = EnniskFishingWaiting;
        break;
    case EnniskFishingWaiting:
        if (elapsed >= WaitMs) {
            bonusState_ = EnniskFishingBiting;
            bonusTimer_ = now;
        }
        break;
    case EnniskFishingBiting:
        // The bite ends at the catch movie's fifth frame, or when the movie cannot get there
        // (missing or shorter): the bonus never waits on a movie that will not come.
        if (biter && biter->HasBitten(CatchFrame)) {
            bonusState_ = EnniskFishingReelingIn;
            bonusTimer_ = now;
            if (reelinSound_) reelinSound_->PlayLooped(100);
        }
        break;
    case EnniskFishingReelingIn: {
        const float t = std::clamp(static_cast<float>(elapsed) / static_cast<float>(ReelInMs), 0.0f, 1.0f);
        // The height follows the time and not the frame count: after 1375 of 2750 ms t is 0.5 and
        // the fish has moved 150 of its 300 pixels. The clamp stops a late frame from carrying it
        // too far.
        if (biter) biter->y = biter->hookY + biter->hookOffsetY - t * 300.0f / 768.0f;
        if (elapsed > ReelInMs) {
            bonusState_ = EnniskFishingCaught;
            // The sounds end here and not at collection, because this state lasts until the player
            // clicks.
            StopOwn(reelinSound_.get());
            StopOwn(bonusMusic_.get());
            StopOwn(lakeAmbience_.get());
            PlayOwn(endSound_.get());
            if (biter) biter->PauseCatch();
            if (developerMode_) Platform::LogLine("Dev Mode: Ennisk fish caught, click to collect");
        }
        break;
    }
    default:
        break;
    }
    for (size_t i = 0; i < fish_.size(); ++i) {
        // Runs after the switch, so fish 0 heads for the hook on the very frame the state turns to
        // biting. The other fish are never told to reel.
        fish_[i]->Update(i == 0 && bonusState_ == EnniskFishingBiting);
        // catchStarted stays readable over many frames, so the second flag limits the sound to one
        // play per round. It is reset in StartBonusGame.
        if (i == 0 && fish_[0]->catchStarted && !catchSoundPlayed_) {
            catchSoundPlayed_ = true;
            PlayOwn(catchSounds_[std::clamp(fish_[0]->kind, 0, 4)].get());
        }
    }
    UpdateBubbles();
}
