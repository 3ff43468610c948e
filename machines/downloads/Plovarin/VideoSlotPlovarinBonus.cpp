// VideoSlotPlovarin: the spot-the-difference bonus: the draws of a round's picture, the rules of a
// pick, the countdown, the prize labels, the clock of the states and the input. Every click is a left
// release through the "BonusRoundInputPanel".
#include "machines/downloads/Plovarin/VideoSlotPlovarin.h"

#include "engine/Varnix2DDrawableObject.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotPlovarinTables;

namespace {

// Keeps an index inside the arrays that hold one entry per pick. With ten picks, 10 becomes 9 and
// -1 becomes 0.
int ClampSlot(int value) {
    return std::min(std::max(value, 0), T::PicksPerBonus - 1);
}

} // namespace

// The advance flag takes precedence over the round. Otherwise the 0-based round is clamped into
// the table, so a round outside it pays like the nearest end.
int32_t VideoSlotPlovarin::PrizeMultiple(int32_t roundIndex, bool lastAdvance) {
    if (lastAdvance) return T::LastAdvanceMultiplier;
    return T::RoundMultipliers[std::min(std::max(roundIndex, 0), T::RoundsPerBonus - 1)];
}

// --- movies ---------------------------------------------------------------------------------------------

void VideoSlotPlovarin::PlayMovieOnce(VarnixBinkVideo* movie) {
    // Both bonus movies may be null. The rewind to frame 0 comes before Play, because the same
    // movie object is started again for later picks and for the outro.
    if (!movie) return;
    movie->ShowFrame(0);
    movie->Play(false);
}

// False for a null movie is what lets the intro and outro states move on at once when there is no
// movie to wait for.
bool VideoSlotPlovarin::MoviePlaying(const VarnixBinkVideo* movie) {
    // A movie that is missing or did not open has nothing to wait for.
    return movie && movie->IsPlaying();
}

// --- the round's picture and marks ------------------------------------------------------------------------

void VideoSlotPlovarin::ResetRoundMarks() {
    // Pick icons stand five to a row: k = 7 takes column 2 of row 1.
    for (int k = 0; k < T::PicksPerBonus; ++k) {
        pickIconPositions_[k][0] = T::PickIconX[k % 5];
        pickIconPositions_[k][1] = T::PickIconRowY[k / 5];
        missMarkPositions_[k][0] = missMarkPositions_[k][1] = 0.0f;
    }
    for (int n = 0; n < T::ActiveDifferences; ++n) {
        foundMarksLeft_[n][0] = foundMarksLeft_[n][1] = 0.0f;
        foundMarksRight_[n][0] = foundMarksRight_[n][1] = 0.0f;
    }
}

// Draws by rejection, so the number of generator calls varies. The first loop needs at least one
// picture still unused: StartBonusGame clears picturesUsed_, and each round then uses up one
// entry.
void VideoSlotPlovarin::ChoosePicture() {
    // A picture not shown yet in this bonus.
    uint32_t c = RandomUInt32() % T::PictureCount;
    while (picturesUsed_[c])
        c = RandomUInt32() % T::PictureCount;
    pictureIndex_ = static_cast<int32_t>(c);
    picturesUsed_[c] = true;
    for (int k = 0; k < T::DifferencesPerPicture; ++k)
        activeDifferences_[k] = foundDifferences_[k] = advanceDifference_[k] = false;
    // Five differences of the ten, then the advance difference among them.
    for (int n = 0; n < T::ActiveDifferences; ++n) {
        uint32_t k = RandomUInt32() % T::DifferencesPerPicture;
        while (activeDifferences_[k])
            k = RandomUInt32() % T::DifferencesPerPicture;
        activeDifferences_[k] = true;
    }
    // Draws over all the differences and rejects the inactive ones. It ends because the loop above
    // has just made some active, so the advance difference is one the player can find.
    uint32_t advance = RandomUInt32() % T::DifferencesPerPicture;
    while (!activeDifferences_[advance])
        advance = RandomUInt32() % T::DifferencesPerPicture;
    advanceDifference_[advance] = true;
    // The picture's image, then the five difference images in ascending order of difference.
    const std::string stem = std::string(PictureFolder) + "Pic" + std::to_string(c + 1);
    // Entry 0 is the picture and entry j + 1 is the j-th active difference. File numbers start at
    // 1, so active differences 0 and 3 of picture 0 give Pic1Diff1 and Pic1Diff4.
    roundPictureFiles_.clear();
    roundPictureFiles_.push_back(stem + ".jpg");
    for (int k = 0; k < T::DifferencesPerPicture; ++k)
        if (activeDifferences_[k]) roundPictureFiles_.push_back(stem + "Diff" + std::to_string(k + 1) + ".jpg");
    // An existing picture image is the sign that the bonus art is in use. Without one, only the
    // flags and the file list change and no texture is loaded here.
    if (pictureImage_) {
        pictureImage_ = std::make_unique<Varnix2DDrawableObject>();
        pictureImage_->LoadTexture(roundPictureFiles_[0]);
        for (int j = 0; j < T::ActiveDifferences; ++j) {
            differenceImages_[j] = std::make_unique<Varnix2DDrawableObject>();
            differenceImages_[j]->LoadTexture(roundPictureFiles_[static_cast<size_t>(j) + 1]);
        }
    }
}

// Drops prizes without paying them, so a round may only be changed once its labels are counted.
// BonusRoundWon is entered with none in flight, and PlayBonusAtOnce pays them out first.
void VideoSlotPlovarin::ResetPrizeLabels() {
    for (PrizeLabel& label : prizeLabels_) {
        label.idle = true;
        label.rising = label.flying = label.landed = false;
        label.prize = 0;
        label.fly.SetPosition(0.0f, 0.0f);
        label.pop.SetPosition(0.0f, 0.0f);
    }
}

// The tables hold all pictures in one run: with ten differences per picture, difference 4 of
// picture 3 is entry 34. Positions are relative to the picture's corner, so origin 400, position
// 100 and width 50 give x = 525.
void VideoSlotPlovarin::DifferenceCentre(int k, const float (&origin)[2], float& x, float& y) const {
    const int entry = T::DifferencesPerPicture * pictureIndex_ + k;
    x = origin[0] + T::DifferencePositions[entry][0] + T::DifferenceSizes[entry][0] / 2.0f;
    y = origin[1] + T::DifferencePositions[entry][1] + T::DifferenceSizes[entry][1] / 2.0f;
}

// --- start ------------------------------------------------------------------------------------------------

void VideoSlotPlovarin::StartBonusGame() {
    // The session window is closed for the length of the bonus; SettleBonus brings it back.
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    machineState_ = BonusIntro;
    bonusGameTotal_ = 0;
    ClearBonusAward();
    foundCount_ = missCount_ = roundIndex_ = 0;
    picksLeft_ = T::PicksPerBonus;
    lastHitDifference_ = lastHitSide_ = -1;
    for (int k = 0; k < T::PicksPerBonus; ++k) {
        missMarkVisible_[k] = false;
        pickMoviePending_[k] = false;
        missMarkTweens_[k].SetPosition(0.0f, 0.0f);
    }
    lastPickSlot_ = 0;
    advanceFound_ = false;
    for (bool& advance : findWasAdvance_)
        advance = false;
    for (bool& used : picturesUsed_)
        used = false;
    // The clock is set but not started. It first runs when the player clicks the instructions away
    // in BonusAwaitStart.
    roundTimer_.Set(0, 0, T::PickSeconds);
    panelFade_.SetPosition(0.0f, 0.0f);
    // Must come after picturesUsed_ is cleared, or pictures from the previous bonus would still be
    // ruled out.
    ChoosePicture();
    ResetPrizeLabels();
    labelsInFlight_ = 0;
    PlayOwn(SampleBonusTransition);
    PlayMovieOnce(transitionMovie_.get());
    if (developerMode_)
        Platform::LogLine("Dev Mode: Plovarin spot-the-difference bonus triggered: " + std::to_string(picksLeft_) +
                          " picks");
}

// --- the prizes -----------------------------------------------------------------------------------------

void VideoSlotPlovarin::AwardFind(int difference, int side) {
    // Takes the first idle label, so several prizes can be in the air at once. The prize is fixed
    // here but reaches bonusGameTotal_ only when UpdatePrizeLabels has landed the label.
    int n = 0;
    while (n < T::PrizeLabelCount && !prizeLabels_[n].idle)
        ++n;
    if (n == T::PrizeLabelCount) return; // a round has five finds; ten labels never run out
    PrizeLabel& label = prizeLabels_[n];
    label.idle = false;
    label.rising = true;
    label.pop.SetPosition(0.0f, 0.0f);
    label.pop.MoveTo(1.0f, 0.0f, T::LabelPopMs);
    float x = 0.0f;
    float y = 0.0f;
    // The label starts on the picture that was clicked, although the find is marked on both.
    DifferenceCentre(difference, side == 0 ? T::LeftPictureOrigin : T::RightPictureOrigin, x, y);
    // Label positions are fractions of the screen: on a width of 800, x = 400 becomes 0.5.
    label.fly.SetPosition(x / T::ScreenWidth, y / T::ScreenHeight);
    // Total bet times the multiple: 20 lines at 5 each with a multiple of 4 pay 400. The callers
    // set advanceFound_ before the prize is worked out, so the last round's advance difference
    // gets its own multiple. The cast makes the product 64-bit from the first factor.
    const int64_t prize = static_cast<int64_t>(linesPlayed_) * betPerLine_ *
                          PrizeMultiple(roundIndex_, advanceFound_ && roundIndex_ == T::RoundsPerBonus - 1);
    label.prize = static_cast<int32_t>(ClampToWinAmount(prize));
    // A label without a text still flies and is still paid; only its number is not shown.
    if (n < T::PrizeLabelTextCount && prizeLabelTexts_[n]) {
        prizeLabelTexts_[n]->SetPosition(label.fly.x + T::PrizeLabelRect[0], label.fly.y + T::PrizeLabelRect[1]);
        prizeLabelTexts_[n]->SetText(std::to_string(label.prize));
    }
    if (developerMode_)
        Platform::LogLine("Dev Mode: Plovarin find in round " + std::to_string(roundIndex_ + 1) + " pays " +
                          std::to_string(label.prize));
}

// Takes each label through rising, flying, landed and idle, at most one stage per frame. The count
// is rebuilt from zero each time, so a label added by a click is included from the next update on.
void VideoSlotPlovarin::UpdatePrizeLabels() {
    labelsInFlight_ = 0;
    for (int n = 0; n < T::PrizeLabelCount; ++n) {
        PrizeLabel& label = prizeLabels_[n];
        if (label.idle) continue;
        if (label.rising) {
            ++labelsInFlight_;
            if (label.pop.GetProgress() < 1.0f) {
                label.pop.Update();
            } else {
                label.rising = false;
                label.flying = true;
                label.fly.MoveToAtSpeed(T::LabelTarget[0] / T::ScreenWidth, T::LabelTarget[1] / T::ScreenHeight,
                                        T::LabelSpeed);
            }
        } else if (label.flying) {
            ++labelsInFlight_;
            if (label.fly.GetProgress() < 1.0f) {
                label.fly.Update();
                if (n < T::PrizeLabelTextCount && prizeLabelTexts_[n])
                    prizeLabelTexts_[n]->SetPosition(label.fly.x + T::PrizeLabelRect[0],
                                                     label.fly.y + T::PrizeLabelRect[1]);
            } else {
                label.flying = false;
                label.landed = true;
                label.pop.SetPosition(1.0f, 0.0f);
                label.pop.MoveTo(0.0f, 0.0f, T::LabelPopMs);
            }
        } else if (label.landed) {
            // A label is still counted in the frame that pays it. Whoever sees labelsInFlight_ at
            // 0 therefore finds every prize already in bonusGameTotal_.
            ++labelsInFlight_;
            label.landed = false;
            label.idle = true;
            bonusGameTotal_ += label.prize;
        }
    }
}

// --- the states -------------------------------------------------------------------------------------------

void VideoSlotPlovarin::StartPanelFade() {
    panelFade_.SetPosition(0.0f, 0.0f);
    panelFade_.MoveTo(1.0f, 0.0f, T::PanelFadeMs);
}

// Reached when the picks run out or when the last round's advance difference is found; the caller
// chooses the sound accordingly. Nothing is settled yet: a click after the panel's fade starts the
// outro, and its end calls SettleBonus.
void VideoSlotPlovarin::EnterBonusFinished(int sound) {
    PlayOwn(sound);
    StopOwn(SampleBonusMusic);
    machineState_ = BonusFinished;
    StartPanelFade();
    if (developerMode_) Platform::LogLine("Dev Mode: Plovarin bonus over");
}

// The common end of the played and the instant bonus. bonusGameTotal_ must be complete before this
// call. Going to BonusIdle first makes IsBonusRunning false, so a later PlayBonusAtOnce returns
// without settling a second time.
void VideoSlotPlovarin::SettleBonus() {
    machineState_ = BonusIdle;
    roundTimer_.Pause();
    // The win waits for the evaluation of the spin that won the bonus (EvaluateScatters).
    AwardBonus();
    // Rounds, total and largest into the record's block at 88, then the session window again.
    RecordBonusRoundAndShowStats();
    StopOwn(SampleBonusMusic);
}

// Works from any running state. With no picks left, only the labels in flight are added before
// settling. It does not end the bonus screen; UpdateBonusGameScreen does that itself after the
// call.
void VideoSlotPlovarin::PlayBonusAtOnce() {
    if (!IsBonusRunning()) return;
    // The finds made: the labels still in the air land at once.
    for (PrizeLabel& label : prizeLabels_) {
        // An idle label keeps the prize it last carried, so skipping it is what prevents paying
        // that prize twice.
        if (label.idle) continue;
        bonusGameTotal_ += label.prize;
        label.idle = true;
        label.rising = label.flying = label.landed = false;
    }
    labelsInFlight_ = 0;
    // The picks left, each on a difference of the round not found yet, drawn from the generator; the
    // advance difference moves on to the next picture, the tenth round's ends the bonus.
    while (picksLeft_ > 0) {
        // Also true on entry if the player had found the advance difference before this call. The
        // remaining picks then go to the next round's picture, or are given up after the last
        // round.
        if (advanceFound_) {
            if (roundIndex_ >= T::RoundsPerBonus - 1) break;
            StartNextRound();
        }
        int unfound[T::DifferencesPerPicture];
        int count = 0;
        for (int k = 0; k < T::DifferencesPerPicture; ++k)
            if (activeDifferences_[k] && !foundDifferences_[k]) unfound[count++] = k;
        // While the advance difference is not found it is itself in the list, so this is not
        // expected to trigger. It keeps the modulo below from dividing by zero.
        if (count == 0) break;
        const int k = unfound[RandomUInt32() % static_cast<uint32_t>(count)];
        if (advanceDifference_[k]) {
            // foundCount_ is read before it is raised, so it is the 0-based number of this find in
            // the round.
            findWasAdvance_[std::min(foundCount_, T::ActiveDifferences - 1)] = true;
            advanceFound_ = true;
        }
        foundCount_ = std::min(foundCount_ + 1, T::ActiveDifferences);
        --picksLeft_;
        foundDifferences_[k] = true;
        const int64_t prize = static_cast<int64_t>(linesPlayed_) * betPerLine_ *
                              PrizeMultiple(roundIndex_, advanceFound_ && roundIndex_ == T::RoundsPerBonus - 1);
        // Paid straight into the total, with no label to wait for.
        bonusGameTotal_ += ClampToWinAmount(prize);
        if (developerMode_)
            Platform::LogLine("Dev Mode: Plovarin find in round " + std::to_string(roundIndex_ + 1) + " pays " +
                              std::to_string(ClampToWinAmount(prize)));
    }
    SettleBonus();
}

// picksLeft_ and picturesUsed_ are left alone because they belong to the whole bonus, and the
// clock is left to the caller. The round number is not checked here: both callers make sure that
// the last round has not been reached.
void VideoSlotPlovarin::StartNextRound() {
    ++roundIndex_;
    lastHitDifference_ = lastHitSide_ = -1;
    machineState_ = BonusPicking;
    foundCount_ = missCount_ = 0;
    for (int k = 0; k < T::PicksPerBonus; ++k)
        pickMoviePending_[k] = false;
    for (bool& advance : findWasAdvance_)
        advance = false;
    lastPickSlot_ = 0;
    advanceFound_ = false;
    ResetRoundMarks();
    ResetPrizeLabels();
    ChoosePicture();
}

// The frame's order matters: labels first, so the counts and the total are current, then the miss
// marks and the pending pick, which may end the bonus, and last the state, which may have just
// changed.
void VideoSlotPlovarin::UpdateBonusGameScreen() {
    if (!IsBonusRunning()) return;
    if (Insta()) {
        PlayBonusAtOnce();
        EndBonusScreen();
        return;
    }
    const uint32_t now = timeGetTime();
    UpdatePrizeLabels();
    // Set while a miss mark or the pick movie is showing, or the last prize is on its way. It
    // keeps an expired countdown from costing another pick in the meantime.
    bool busy = false;
    for (int k = 0; k < T::PicksPerBonus; ++k) {
        if (missMarkVisible_[k]) {
            // The stamp is renewed during the fade, so the hold time counts from its end. All
            // marks share stateTimer_, so one that is still fading also prolongs the hold of the
            // others.
            if (missMarkTweens_[k].GetProgress() < 1.0f) {
                busy = true;
                missMarkTweens_[k].Update();
                stateTimer_ = now;
            } else if (now - stateTimer_ <= T::MissHoldMs) {
                busy = true;
            } else {
                missMarkVisible_[k] = false;
            }
        }
        if (pickMoviePending_[k]) {
            // The pick movie runs after finds as well as misses, and it only advances here, while
            // a slot is pending.
            if (MoviePlaying(wrongPickMovie_.get())) {
                busy = true;
                wrongPickMovie_->Update();
            } else if (picksLeft_ == 0 && labelsInFlight_ > 0) {
                // The last pick's prize is still on its way: the bonus ends once it has landed.
                busy = true;
            } else {
                pickMoviePending_[k] = false;
                // With no picks left, the end of the pending slot is what ends the bonus, whether
                // the last pick was a find, a miss or a time-out.
                if (picksLeft_ == 0) EnterBonusFinished(SampleBonusOver);
            }
        }
    }
    switch (machineState_) {
    case BonusIntro:
        if (MoviePlaying(transitionMovie_.get())) {
            transitionMovie_->Update();
        } else {
            // Logged even when there is no sample. The music is started directly because it fades
            // in and loops.
            ownSoundsPlayed_.Record(SampleBonusMusic);
            if (VarnixSample* music = ownSamples_[SampleBonusMusic].get())
                music->FadeIn(static_cast<int>(T::BonusMusicFadeMs), 100, FadeInPlayLooped);
            machineState_ = BonusAwaitStart;
            if (developerMode_) Platform::LogLine("Dev Mode: Plovarin instructions shown");
        }
        break;
    case BonusPicking: {
        // The remaining time is read on both sides of the update, and a drop in whole seconds
        // sounds the beep. Going from 3 to 2 beeps once if 3 is within BeepSeconds; staying at 3
        // is silent.
        if (roundTimer_.IsRunning()) {
            int h = 0, m = 0, s = 0, ms = 0;
            roundTimer_.GetRemaining(h, m, s, ms);
            roundTimer_.Update();
            int h2 = 0, m2 = 0, s2 = 0, ms2 = 0;
            roundTimer_.GetRemaining(h2, m2, s2, ms2);
            if (s <= T::BeepSeconds && m <= 0 && s2 < s) PlayOwn(SampleSecondBeep);
        }
        if (advanceFound_) {
            // Leaves the state unchanged, so the test is repeated each frame until the prize has
            // been counted.
            if (labelsInFlight_ > 0) break;
            if (roundIndex_ == T::RoundsPerBonus - 1) {
                EnterBonusFinished(SampleRoundComplete);
            } else if (picksLeft_ > 0) {
                PlayOwn(SampleRoundComplete);
                // Pick set the clock to full at the find and it ran on while the label flew. If
                // that took 2 of 10 seconds, the next round starts with 8.
                roundTimer_.Pause();
                StartPanelFade();
                machineState_ = BonusRoundWon;
                stateTimer_ = now;
                if (developerMode_)
                    Platform::LogLine("Dev Mode: Plovarin round " + std::to_string(roundIndex_ + 1) + " won");
            }
        } else if (roundTimer_.IsExpired() && labelsInFlight_ == 0 && !busy && picksLeft_ > 0) {
            // The countdown ran out: it costs a pick (no mark; the pick movie is not started again).
            pickMoviePending_[lastPickSlot_] = true;
            --picksLeft_;
            if (developerMode_)
                Platform::LogLine("Dev Mode: Plovarin time out, " + std::to_string(picksLeft_) + " picks left");
            PlayOwn(SampleWrong);
            // After the last pick the clock is not restarted. The slot marked pending above leads
            // to BonusFinished in the next frame.
            if (picksLeft_ > 0) {
                roundTimer_.Set(0, 0, T::PickSeconds);
                roundTimer_.Start();
            }
        }
        break;
    }
    case BonusRoundWon:
    case BonusFinished:
        panelFade_.Update();
        break;
    case BonusOutro:
        if (MoviePlaying(transitionMovie_.get())) {
            transitionMovie_->Update();
        } else {
            // Settled before the screen ends, the same order as in the instant path.
            SettleBonus();
            EndBonusScreen();
        }
        break;
    default:
        break;
    }
}

// --- the clicks -----------------------------------------------------------------------------------------

void VideoSlotPlovarin::BonusInputCallback(void* context, GUIEvent event) {
    // The context must be the VideoSlotPlovarin itself, since it is cast back without a check.
    if (context) static_cast<VideoSlotPlovarin*>(context)->OnBonusInput(event);
}

// One panel takes the clicks of the whole bonus, and the state decides what a click means. States
// without a case, such as the intro and outro, ignore it.
void VideoSlotPlovarin::OnBonusInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    if (event.controlName != BonusInputName) return;
    switch (machineState_) {
    case BonusAwaitStart:
        // This click only closes the instructions; it is not tested as a pick.
        machineState_ = BonusPicking;
        lastHitDifference_ = lastHitSide_ = -1;
        roundTimer_.Start();
        break;
    case BonusRoundWon:
        // Both the finished fade and the guard time are required, so a quick click left over from
        // picking does not skip the panel.
        if (panelFade_.GetProgress() >= 1.0f && timeGetTime() - stateTimer_ > T::NextRoundGuardMs) {
            // The countdown goes on with the time it had left.
            roundTimer_.Start();
            StartNextRound();
        }
        break;
    case BonusFinished:
        if (panelFade_.GetProgress() >= 1.0f) {
            machineState_ = BonusOutro;
            PlayOwn(SampleBonusTransition);
            PlayMovieOnce(transitionMovie_.get());
        }
        break;
    case BonusPicking: {
        // The mouse position is a fraction of the screen, while the click tables are in pixels.
        const VarnixPoint p = GetMousePosition();
        Pick(p.x * T::ScreenWidth, p.y * T::ScreenHeight);
        break;
    }
    default:
        break;
    }
}

// Clicks cost nothing once the advance difference is found, when no picks are left, or outside
// both pictures. Otherwise a click is a new find, a repeated find, which is free, or a miss.
void VideoSlotPlovarin::Pick(float x, float y) {
    if (advanceFound_ || picksLeft_ < 1) return;
    const float(&l)[4] = T::LeftClickRect;
    const float(&r)[4] = T::RightClickRect;
    if (!IsPointInRect(x, y, l[0], l[1], l[2], l[3]) && !IsPointInRect(x, y, r[0], r[1], r[2], r[3])) return;
    int hit = -1;
    int side = -1;
    // The click is made relative to each picture's corner, so one table of rectangles serves both
    // sides: with the origin at 410, a click at 500 is tested as 90. The left picture is tried
    // first, and where rectangles overlap the lowest k wins.
    for (int s = 0; s < 2 && hit < 0; ++s) {
        const float(&origin)[2] = s == 0 ? T::LeftPictureOrigin : T::RightPictureOrigin;
        const float qx = x - origin[0];
        const float qy = y - origin[1];
        for (int k = 0; k < T::DifferencesPerPicture; ++k) {
            const float(&rect)[4] = T::DifferenceRects[T::DifferencesPerPicture * pictureIndex_ + k];
            if (activeDifferences_[k] && IsPointInRect(qx, qy, rect[0], rect[1], rect[2], rect[3])) {
                hit = k;
                side = s;
                break;
            }
        }
    }
    if (hit >= 0) {
        lastHitDifference_ = hit;
        lastHitSide_ = side;
        // A difference found already costs nothing.
        if (foundDifferences_[hit]) return;
        // The marks use foundCount_ before it is raised. Each active difference is found at most
        // once, so the index stays below ActiveDifferences.
        DifferenceCentre(hit, T::LeftPictureOrigin, foundMarksLeft_[foundCount_][0], foundMarksLeft_[foundCount_][1]);
        DifferenceCentre(hit, T::RightPictureOrigin, foundMarksRight_[foundCount_][0],
                         foundMarksRight_[foundCount_][1]);
        if (advanceDifference_[hit]) {
            findWasAdvance_[foundCount_] = true;
            advanceFound_ = true;
            PlayOwn(SampleRight2X);
        } else {
            PlayOwn(SampleRight);
        }
        ++foundCount_;
        // Clearing all the slots first leaves just this pick pending. Slots count down with the
        // picks: with ten left the slot is 9, and the last pick uses 0.
        for (bool& pending : pickMoviePending_)
            pending = false;
        pickMoviePending_[ClampSlot(picksLeft_ - 1)] = true;
        --picksLeft_;
        PlayMovieOnce(wrongPickMovie_.get());
        // Must follow the setting of advanceFound_, which decides the multiple.
        AwardFind(hit, side);
        foundDifferences_[hit] = true;
        // Each find gives a full countdown again. After the last pick it has no effect on the
        // picks, because a time-out needs picksLeft_ above 0.
        roundTimer_.Set(0, 0, T::PickSeconds);
        roundTimer_.Start();
        return;
    }
    // A miss.
    if (developerMode_) Platform::LogLine("Dev Mode: Plovarin miss, " + std::to_string(picksLeft_ - 1) + " picks left");
    for (bool& pending : pickMoviePending_)
        pending = false;
    lastPickSlot_ = ClampSlot(picksLeft_ - 1);
    pickMoviePending_[lastPickSlot_] = true;
    --picksLeft_;
    PlayOwn(SampleWrong);
    // Time-outs leave no mark and are not counted here. The count restarts each round, so the mark
    // slots are used again.
    const int m = ClampSlot(missCount_);
    missMarkVisible_[m] = true;
    missMarkTweens_[m].SetPosition(0.0f, 0.0f);
    missMarkTweens_[m].MoveTo(1.0f, 0.0f, T::MissFadeMs);
    missMarkPositions_[m][0] = x;
    missMarkPositions_[m][1] = y;
    missCount_ = std::min(missCount_ + 1, T::PicksPerBonus);
    PlayMovieOnce(wrongPickMovie_.get());
    // After the last pick the clock is left alone, and the pending slot ends the bonus once the
    // movie is over.
    if (picksLeft_ > 0) {
        roundTimer_.Set(0, 0, T::PickSeconds);
        roundTimer_.Start();
    }
}
