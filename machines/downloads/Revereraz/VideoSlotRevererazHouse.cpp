// VideoSlotRevereraz: the haunted-house bonus. The player chooses a window (the picks behind all nine
// are drawn at the start), the floor is drawn, and each pick scares the teen with an object of that
// floor: the reaction starts in the first frame after the pick (once a second has passed since the
// window was chosen), its prize shows for 3 s, fades for 0.5 s and then goes into the total; the
// meter rises and swings while the teen reacts (3.5 s) and falls in 0.75 s. The next pick waits for
// the reaction and the meter. After the last one the final screen waits for a click, which pays.
#include "machines/downloads/Revereraz/VideoSlotRevereraz.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "progress/StatsManager.h"

#include <string>

namespace T = VideoSlotRevererazTables;

// Turns the tables' pixel rectangles (x, y, width, height) into fractions of the screen, the unit
// in which the mouse is tested and the pictures are placed: x 512 becomes 0.5 and a height of 192
// becomes 0.25. Running it again gives the same values, so loading and the bonus start may both
// call it.
void VideoSlotRevereraz::InitBonusLayout() {
    for (int w = 0; w < T::WindowCount; ++w) {
        windowRects_[w][0] = T::WindowRects[w][0] / 1024.0f;
        windowRects_[w][1] = T::WindowRects[w][1] / 768.0f;
        windowRects_[w][2] = T::WindowRects[w][2] / 1024.0f;
        windowRects_[w][3] = T::WindowRects[w][3] / 768.0f;
    }
    for (int f = 0; f < T::FloorCount; ++f)
        for (int o = 0; o < T::ObjectSlots; ++o) {
            objectRects_[f][o][0] = T::ObjectRects[f][o][0] / 1024.0f;
            objectRects_[f][o][1] = T::ObjectRects[f][o][1] / 768.0f;
            objectRects_[f][o][2] = T::ObjectRects[f][o][2] / 1024.0f;
            objectRects_[f][o][3] = T::ObjectRects[f][o][3] / 768.0f;
        }
}

// Clearing prizeShown_ is what makes a second AddScarePrize do nothing. prizeFadingIn_ covers the
// fade-in and the hold together; it drops to 0 when the fade-out begins.
void VideoSlotRevereraz::ResetScarePrize() {
    prizeShown_ = 0;
    prizeFadingIn_ = 1;
    prizeTime_ = timeGetTime();
    scareWin_ = 0;
}

// Puts the whole bonus back to its opening state, because the teen, meter and prize fields still
// hold the values of the previous round. The picks behind all windows are fixed here, before the
// player chooses one.
void VideoSlotRevereraz::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    InitBonusLayout();
    for (int w = 0; w < T::WindowCount; ++w) {
        // The mask gives 0 to 3, so each window hides 2 to 5 picks.
        windowPicks_[w] = static_cast<int32_t>(RandomUInt32() & 3) + 2;
        windowTextValues_[w].clear();
        windowTextColoured_[w] = false;
    }
    machineState_ = FeatureStateWindowChoice;
    // -1 stands for no object. Code that uses currentPick_ as an index tests for it first.
    currentPick_ = -1;
    const uint32_t now = timeGetTime();
    ResetScarePrize();
    // While this flag is set, CanPick passes on it alone. The other half of that test would fail
    // at the start, since meterRising_ is set to 1 below.
    teenStartIdle_ = 1;
    reactionDone_ = 1;
    reacting_ = 0;
    teenFlipped_ = 0;
    teenAnimToggle_ = 1;
    teenFrame_ = 0;
    teenFrameTime_ = now;
    reactionLevel_ = 0;
    reactionStart_ = now;
    reactionDuration_ = static_cast<int32_t>(T::ReactionMs);
    meterFrozen_ = 1;
    meterRising_ = 1;
    meterPeakReached_ = 0;
    meterPeak_ = meterValue_ = meterFrom_ = meterTo_ = 0.0f;
    meterDuration_ = T::MeterRiseMs;
    meterStart_ = now;
    if (bonusMusic_) bonusMusic_->PlayLooped(100);
    if (windAmbience_) windAmbience_->PlayLooped(100);
    PlaySample(wolfHowl_.get());
    bonusGameTotal_ = 0;
    ClearBonusAward();
    DevLog("haunted-house bonus triggered");
}

// LoadStep registers this with the machine itself as the context, which is why the cast back is
// valid.
void VideoSlotRevereraz::OnBonusInputEvent(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotRevereraz*>(context)->HandleBonusClick(event);
}

void VideoSlotRevereraz::ChooseWindow(int window) {
    chosenWindow_ = window;
    machineState_ = FeatureStateWindowsShown;
    // The floor is drawn independently of the window, so the choice decides the number of picks
    // and nothing else.
    houseFloor_ = static_cast<int32_t>(RandomUInt32() % T::FloorCount);
    for (int w = 0; w < T::WindowCount; ++w) {
        windowTextValues_[w] = std::to_string(windowPicks_[w]);
        windowTextColoured_[w] = w == chosenWindow_;
        if (VarnixTextArea* text = windowTexts_[w].get()) {
            // The chosen window's number is set in fontLarge_, the other windows' numbers in
            // fontLargeBW_.
            text->SetFont(w == chosenWindow_ ? fontLarge_.get() : fontLargeBW_.get());
            text->SetText(windowTextValues_[w]);
        }
    }
    picksLeft_ = windowPicks_[chosenWindow_];
    // The sounds start at index 0 for one pick, so three picks play pickSounds_[2]. The range test
    // keeps the index inside 0 to 4.
    if (picksLeft_ >= 1 && picksLeft_ <= 5) PlaySample(pickSounds_[picksLeft_ - 1].get());
    // This time is used twice: for how long the numbers stay up, and in UpdateTeen for the
    // earliest start of a reaction. EnterFloor leaves it alone, so a player who clicks through
    // quickly still waits out the rest of that second.
    stageTime_ = timeGetTime();
    DevLog("window " + std::to_string(window + 1) + " chosen: " + std::to_string(picksLeft_) + " picks, floor " +
           std::to_string(houseFloor_));
}

void VideoSlotRevereraz::EnterFloor() {
    machineState_ = FeatureStateFloorPlay;
    if (windAmbience_) windAmbience_->Stop();
}

// Shared by the click handler and the control list. A scare movie that is missing or has ended
// does not block. After the first pick the reaction must be over and the meter back at zero as
// well.
bool VideoSlotRevereraz::CanPick() const {
    if (currentPick_ >= 0) {
        const VarnixBinkVideo* movie = scareVideos_[houseFloor_][currentPick_].get();
        if (movie && movie->IsPlaying()) return false;
    }
    // A pending pick whose reaction has not started yet holds the next one back too.
    return teenStartIdle_ || (reactionDone_ && !meterRising_ && meterValue_ <= 0.0f);
}

// Spends a pick and arms the scare without deciding its prize. Leaving reactionDone_ and reacting_
// both at 0 marks the pick as pending; UpdateTeen, or PlayBonusAtOnce, then calls StartReaction,
// which rolls the win. The caller makes sure that a pick is left.
void VideoSlotRevereraz::PickObject(int object) {
    const uint32_t now = timeGetTime();
    --picksLeft_;
    currentPick_ = object;
    if (VarnixBinkVideo* movie = scareVideos_[houseFloor_][object].get()) {
        // Nothing bars an object from being picked again, so a movie that has run before is
        // stopped and then started anew.
        movie->Stop();
        movie->Play(false);
    }
    PlaySample(scareSounds_[houseFloor_][object].get());
    const float* rect = objectRects_[houseFloor_][object];
    if (VarnixTextArea* text = prizeText_.get()) {
        const VarnixPoint centre = GetRectCentre(rect[0], rect[1], rect[2], rect[3]);
        text->SetCentre(centre.x, centre.y);
    }
    // Decided by the object's left edge, not its centre: x 512 of 1024 gives 0.5 and flips the
    // teen, x 511 does not.
    teenFlipped_ = rect[0] >= 0.5f ? 1 : 0;
    // The idle loop is created at the first pick and first played by EndReaction. Until then the
    // pointer is empty, hence the tests before each use.
    if (teenStartIdle_) {
        teenIdleLoop_ = std::make_unique<VarnixSample>();
        teenIdleLoop_->OpenStreamString(SoundFile("Bonus/DudeReactions/DudeIdle.ogg"), SoundGroupEffects);
        teenStartIdle_ = 0;
    }
    reactionDone_ = 0;
    reacting_ = 0;
    reactionLevel_ = static_cast<int32_t>(RandomUInt32() % T::ReactionLevels);
    teenAnimToggle_ = 1;
    teenFrame_ = 0;
    teenFrameTime_ = now;
    reactionDuration_ = static_cast<int32_t>(T::ReactionMs);
    reactionStart_ = now;
    meterValue_ = meterFrom_ = 0.0f;
    meterRising_ = 1;
    meterFrozen_ = 1;
    meterPeakReached_ = 0;
    meterDuration_ = T::MeterRiseMs;
    // The peak grows by a fifth of the full width per level: level 0 reaches 0.2 of it, level 2
    // reaches 0.6 and level 4 all of it. The meter stays frozen until StartReaction releases it.
    meterPeak_ = meterTo_ = static_cast<float>(reactionLevel_ + 1) * 0.2f * T::MeterFullWidth;
    meterStart_ = now;
}

void VideoSlotRevereraz::HandleBonusClick(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    const VarnixPoint mouse = GetMousePosition();
    switch (machineState_) {
    case FeatureStateWindowChoice:
        for (int w = 0; w < T::WindowCount; ++w) {
            const float* r = windowRects_[w];
            if (IsPointInRect(mouse.x, mouse.y, r[0], r[1], r[2], r[3])) {
                ChooseWindow(w);
                return;
            }
        }
        break;
    // A click cuts the display of the numbers short; without one, UpdateBonusGameScreen moves on
    // by time.
    case FeatureStateWindowsShown:
        EnterFloor();
        break;
    case FeatureStateFloorPlay: {
        if (!CanPick()) return;
        // Cleared before the search, so a click beside the objects leaves no object picked and
        // costs no pick.
        currentPick_ = -1;
        for (int o = 0; o < T::ObjectCounts[houseFloor_]; ++o) {
            const float* r = objectRects_[houseFloor_][o];
            if (IsPointInRect(mouse.x, mouse.y, r[0], r[1], r[2], r[3])) {
                PickObject(o);
                return;
            }
        }
        break;
    }
    case FeatureStateFinal:
        SettleBonus();
        EndBonusScreen();
        break;
    default:
        break;
    }
}

// --- the scare --------------------------------------------------------------------------------------------

void VideoSlotRevereraz::RollScareWin() {
    // The win is the level's base plus 0, 1 or 2, times the total bet. With a base of 5 and a bet
    // of 20, for example, it is 100, 120 or 140.
    scareWin_ = static_cast<int32_t>((static_cast<int64_t>(RandomUInt32() % 3) + T::ScareBase[reactionLevel_]) *
                                     TotalBet());
}

// Rolls anew for all objects of all floors, though just the picked one's value is used. This
// overwrites the multiplier of an earlier prize, so that prize has to be added before the next
// reaction starts.
void VideoSlotRevereraz::RollScareMultipliers() {
    for (int f = 0; f < T::FloorCount; ++f)
        for (int o = 0; o < T::ObjectSlots; ++o) {
            const uint32_t r = RandomUInt32() % 100;
            // Of the 100 values, 0 to 89 give 1, 90 to 95 give 2, 96 to 98 give 3, and 99 alone
            // gives 4.
            scareMultipliers_[f][o] = r < 90 ? 1 : r < 96 ? 2 : r == 99 ? 4 : 3;
        }
}

void VideoSlotRevereraz::PlayReactionSound() {
    if (teenIdleLoop_) teenIdleLoop_->Stop();
    static const char* const Names[T::ReactionLevels] = {"DudeVeryLow", "DudeLow", "DudeMed", "DudeHigh",
                                                         "DudeVeryHigh"};
    // Level 2 chooses among takes 1 to 4, the other levels among takes 1 to 5.
    const uint32_t take = reactionLevel_ == 2 ? (RandomUInt32() & 3) + 1 : RandomUInt32() % 5 + 1;
    reactionFile_ = std::string(Names[reactionLevel_]) + std::to_string(take) + ".ogg";
    // Kept in a member so that the sample outlives this call; assigning the new one destroys the
    // one before.
    reactionSample_ = std::make_unique<VarnixSample>();
    reactionSample_->OpenStreamString(SoundFile("Bonus/DudeReactions/" + reactionFile_), SoundGroupEffects);
    reactionSample_->Play(100);
}

// Here the pending pick gets its outcome. The win and multipliers are rolled before prizeShown_ is
// set, and prize, meter, teen and reaction all start from one time stamp so that they run
// together.
void VideoSlotRevereraz::StartReaction() {
    const uint32_t now = timeGetTime();
    RollScareWin();
    RollScareMultipliers();
    prizeShown_ = 1;
    prizeTime_ = now;
    meterFrozen_ = 0;
    meterStart_ = now;
    reacting_ = 1;
    reactionDone_ = 0;
    teenFrame_ = 0;
    teenFrameTime_ = now;
    reactionDuration_ = static_cast<int32_t>(T::ReactionMs);
    reactionStart_ = now;
    PlayReactionSound();
}

// Setting reactionDone_ also releases the meter: UpdateScareMeter begins the final fall once it
// sees this flag and the peak has been reached.
void VideoSlotRevereraz::EndReaction() {
    reacting_ = 0;
    reactionDone_ = 1;
    teenFrame_ = 0;
    teenAnimToggle_ = 1;
    teenFrameTime_ = timeGetTime();
    if (teenIdleLoop_) teenIdleLoop_->PlayLooped(100);
}

void VideoSlotRevereraz::AddScarePrize() {
    if (!prizeShown_ || currentPick_ < 0) return;
    // Widened to 64 bits before the multiplication, so a large win times its multiplier cannot
    // overflow 32 bits.
    const int64_t won = static_cast<int64_t>(scareMultipliers_[houseFloor_][currentPick_]) * scareWin_;
    bonusGameTotal_ += won;
    DevLog("scare paid " + std::to_string(won) + ": level " + std::to_string(reactionLevel_) + " x" +
           std::to_string(scareMultipliers_[houseFloor_][currentPick_]));
    // Takes the prize down once it is in the total, so a further call finds nothing to add.
    ResetScarePrize();
}

void VideoSlotRevereraz::UpdateTeen() {
    const uint32_t now = timeGetTime();
    // A pick's reaction starts once a second has passed since the window was chosen. It does not
    // wait on the scare movie: a movie that cannot play must not cost the player the pick's prize.
    if (currentPick_ >= 0 && !reactionDone_ && !reacting_ && now - stageTime_ > T::ReactionWaitMs) StartReaction();
    if (reacting_) {
        if (now - reactionStart_ > static_cast<uint32_t>(reactionDuration_)) {
            EndReaction();
            return;
        }
        static const uint32_t StepMs[T::ReactionLevels] = {200, 100, 100, 67, 67};
        if (now - teenFrameTime_ <= StepMs[reactionLevel_]) return;
        teenFrameTime_ = now;
        // The lowest level swings by sign: 0, 1, 2, 3, 4, then 0, -1, -2 and back to 0, eight
        // steps of a little over 200 ms. DrawTeen clamps these counts to its three pictures. The
        // higher levels simply loop through their frames.
        if (reactionLevel_ == 0) {
            if (teenAnimToggle_) {
                if (++teenFrame_ > 4) {
                    teenAnimToggle_ = 0;
                    teenFrame_ = 0;
                }
            } else if (--teenFrame_ < -2) {
                teenAnimToggle_ = 1;
                teenFrame_ = 0;
            }
        } else if (++teenFrame_ >= T::TeenScaredFrames[reactionLevel_]) {
            teenFrame_ = 0;
        }
        return;
    }
    if (teenStartIdle_) {
        if (now - teenFrameTime_ <= 200) return;
        teenFrameTime_ = now;
        // Tested before the counter moves on, so a random whistle sounds at counts 0, 3, 6 and so
        // on up to 18, seven times in a round of 21 steps.
        if (teenFrame_ % 3 == 0) PlaySample(whistleSounds_[RandomUInt32() % 6].get());
        if (++teenFrame_ > 20) teenFrame_ = 0;
    } else if (teenAnimToggle_) {
        if (now - teenFrameTime_ <= 200) return;
        teenFrameTime_ = now;
        // Between scares the idle frames 0 to 5 run through once; then frame 0 is held for over
        // 3.5 s before the next run.
        if (++teenFrame_ > 5) {
            teenFrame_ = 0;
            teenAnimToggle_ = 0;
        }
    } else if (now - teenFrameTime_ > 3500) {
        teenAnimToggle_ = 1;
        teenFrameTime_ = now;
    }
}

// The meter rises to its peak, swings between the peak and three quarters of it while the teen
// reacts, and falls to zero when the reaction is over. meterPeakReached_ separates the swing from
// the last fall, as both move downwards with meterRising_ at 0.
void VideoSlotRevereraz::UpdateScareMeter() {
    const uint32_t now = timeGetTime();
    if (meterFrozen_) {
        // Moving the start along keeps frozen time from counting; otherwise the meter would jump
        // on release.
        meterStart_ = now;
        return;
    }
    // Linear movement by elapsed time without a clamp. A late frame may overshoot the target; the
    // next update notices this and sets the value exactly. From 0 to 0.4 in 800 ms, 200 ms give
    // 0.1.
    auto move = [&] {
        meterValue_ = meterFrom_ + static_cast<float>(now - meterStart_) * (meterTo_ - meterFrom_) /
                                       static_cast<float>(meterDuration_);
    };
    // Tested first, so the end of the reaction breaks off a swing at any point. The fall starts
    // from the present value and always takes MeterFallMs.
    if (reactionDone_ && meterPeakReached_) {
        meterRising_ = 0;
        meterFrom_ = meterValue_;
        meterTo_ = 0.0f;
        meterPeakReached_ = 0;
        meterDuration_ = T::MeterFallMs;
        meterStart_ = now;
    } else if (meterRising_) {
        if (meterTo_ > meterValue_) {
            move();
        } else {
            meterValue_ = meterFrom_ = meterTo_;
            meterRising_ = 0;
            meterPeakReached_ = 1;
            // The swing goes down by a quarter of the peak, from 0.4 to 0.3 for example, and the
            // lower turn below adds the quarter again. Each leg lasts a random 200 to 600 ms in
            // steps of 100.
            meterTo_ = meterTo_ - meterPeak_ * 0.25f;
            meterDuration_ = static_cast<int32_t>(RandomUInt32() % 5 + 2) * 100;
            meterStart_ = now;
        }
    } else if (meterTo_ < meterValue_) {
        move();
    } else if (!meterPeakReached_) {
        // The last fall has arrived. Overshoot is removed, and the exact zero is what CanPick and
        // the change to the final screen wait for.
        meterValue_ = 0.0f;
    } else {
        meterRising_ = 1;
        meterValue_ = meterFrom_ = meterTo_;
        meterTo_ = meterTo_ + meterPeak_ * 0.25f;
        meterDuration_ = static_cast<int32_t>(RandomUInt32() % 5 + 2) * 100;
        meterStart_ = now;
    }
}

void VideoSlotRevereraz::UpdateScarePrize() {
    const uint32_t elapsed = timeGetTime() - prizeTime_;
    if (prizeFadingIn_) {
        if (elapsed >= T::PrizeFadeMs && elapsed > T::PrizeHoldMs) {
            prizeFadingIn_ = 0;
            // Restarts the clock, so that the fade-out in DrawScarePrize counts from zero.
            prizeTime_ = timeGetTime();
        }
    } else if (elapsed >= T::PrizeFadeMs) {
        AddScarePrize();
    }
}

// The window choice and the final screen have no timer here; both wait for a click.
void VideoSlotRevereraz::UpdateBonusGameScreen() {
    if (!IsBonusRunning()) return;
    if (Insta()) {
        // The developer's insta-spin: the bonus plays itself at once and the reels come back.
        PlayBonusAtOnce();
        EndBonusScreen();
        return;
    }
    const uint32_t now = timeGetTime();
    switch (machineState_) {
    case FeatureStateWindowsShown:
        if (now - stageTime_ >= T::NumbersShownMs) EnterFloor();
        break;
    case FeatureStateFloorPlay:
        // The teen comes before the meter, so the meter sees the end of a reaction in the same
        // frame.
        UpdateTeen();
        UpdateScareMeter();
        if (prizeShown_) UpdateScarePrize();
        // The prize must be gone too, since it reaches the total when its fade-out ends; without
        // that test the final screen could show a total that lacks the last scare.
        if (reactionDone_ && !meterRising_ && meterValue_ <= 0.0f && picksLeft_ <= 0 && !prizeShown_) {
            if (teenIdleLoop_) teenIdleLoop_->Stop();
            machineState_ = FeatureStateFinal;
            stageTime_ = now;
        }
        break;
    default:
        break;
    }
}

// --- the end ---------------------------------------------------------------------------------------------

void VideoSlotRevereraz::SettleBonus() {
    // Leaving the final state first means that another click or a call of PlayBonusAtOnce no
    // longer reaches this settlement.
    machineState_ = FeatureStateIdle;
    if (bonusMusic_) bonusMusic_->Stop();
    if (windAmbience_) windAmbience_->Stop();
    if (teenIdleLoop_) teenIdleLoop_->Stop();
    // The win waits for the evaluation of the spin that won the bonus (EvaluateScatters).
    AwardBonus();
    // Rounds, total and largest into the record's block at 88, then the session window again.
    RecordBonusRoundAndShowStats();
}

// Can take over in any state: each step moves machineState_ on, so the tests below pass it through
// the remaining ones in order.
void VideoSlotRevereraz::PlayBonusAtOnce() {
    if (!IsBonusRunning()) return;
    if (machineState_ == FeatureStateWindowChoice) ChooseWindow(0);
    if (machineState_ == FeatureStateWindowsShown) EnterFloor();
    if (machineState_ == FeatureStateFloorPlay) {
        // The scare under way is paid whole.
        if (currentPick_ >= 0 && !reactionDone_) {
            // A pick still pending has no prize yet, so its reaction is started to roll one. A
            // reaction under way keeps what was rolled.
            if (!reacting_) StartReaction();
            AddScarePrize();
            EndReaction();
        }
        // Covers a prize still on show after its reaction has ended; if it was already added, this
        // does nothing.
        AddScarePrize();
        // The picks left, on the floor's first object, with the draws the screen would make.
        while (picksLeft_ > 0) {
            // PickObject lowers picksLeft_, which ends the loop: three picks left make three
            // rounds, each added before the next roll replaces its win and multiplier.
            PickObject(0);
            StartReaction();
            AddScarePrize();
            EndReaction();
        }
        meterValue_ = 0.0f;
        meterRising_ = 0;
        machineState_ = FeatureStateFinal;
    }
    if (machineState_ == FeatureStateFinal) SettleBonus();
}
