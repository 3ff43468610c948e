// The quiz of VideoSlotDulgarth: its rules and its input.
#include "machines/downloads/Dulgarth/VideoSlotDulgarth.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/MovieFrameWait.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <utility>

namespace T = VideoSlotDulgarthTables;

namespace {

// More than `ms` since `since`, on the wrapping millisecond clock.
bool Elapsed(uint32_t now, uint32_t since, uint32_t ms) {
    // Unsigned subtraction keeps this right across the wrap: since 0xFFFFFFF0 and now 0x10 give 32
    // ms. Exactly `ms` is not yet elapsed.
    return now - since > ms;
}

// Gives 1 to 5. StepThinking crosses when the count exceeds this, so a draw of 1 lets him cross at
// the second glance on a side.
int32_t DrawGlancesBeforeSwitch() {
    return static_cast<int32_t>(RandomUInt32() % 5u) + 1;
}

// Gives 600 to 2099 ms, the time during which IsReadyToAnswer refuses even a matching look.
uint32_t DrawDecisionDelay() {
    return RandomUInt32() % 1500u + 600u;
}

// The mask keeps the index inside the four letters, so 5 gives B instead of reading past the
// string.
std::string AnswerLetter(int32_t answer) {
    return std::string(1, "ABCD"[answer & 3]);
}

} // namespace

// --- helpers ------------------------------------------------------------------------------------------------

int32_t VideoSlotDulgarth::CorrectAnswer() const {
    // Outside the table the answer falls back to 0, which is A, so callers get an index from this
    // check without testing the question first.
    if (currentQuestion_ < 0 || currentQuestion_ >= T::QuestionCount) return 0;
    return T::DulgarthCorrectAnswers[currentQuestion_];
}

// Out-of-range and unopened movies count as not playing. The step methods rely on this: a missing
// movie looks finished to them and the quiz moves on instead of waiting or dereferencing null.
bool VideoSlotDulgarth::MoviePlays(int movie) const {
    return movie >= 0 && movie < QuizMovieCount && movies_[movie] && movies_[movie]->IsPlaying();
}

// Moves the contestant view first, so the position is right even when the movie is missing and the
// view is merely cleared.
void VideoSlotDulgarth::ShowMovie(int movie, const T::PixelPoint& at) {
    contestantView_->SetPositionToPoint(Normalised(at));
    if (movie < 0 || movie >= QuizMovieCount || !movies_[movie]) {
        contestantView_->SetTexture(std::string());
        return;
    }
    // Stopping and rewinding first makes a movie that was shown earlier, perhaps only in part,
    // start again from frame 0.
    movies_[movie]->Stop();
    movies_[movie]->ShowFrame(0);
    movies_[movie]->Play(false);
    // The view gets a raw pointer while movies_ keeps ownership, so a movie must not be destroyed
    // while the view still shows it.
    contestantView_->SetBinkVideo(movies_[movie].get());
}

void VideoSlotDulgarth::ShowPicture(const std::string& name, const T::PixelPoint& at) {
    contestantView_->SetTexture(name);
    contestantView_->SetPositionToPoint(Normalised(at));
}

// lookTarget_ is the answer he looks at, 0 to 3 for A to D; 0 and 1 form the left pair, 2 and 3
// the right pair.
void VideoSlotDulgarth::ShowLookAt() {
    ShowPicture(lookAtPictures_[lookTarget_ & 3], T::ContestantPos);
}

// Fills guessOrder_ with a permutation of 0 to 3, the order in which he tries the answers of one
// question. Resetting guessIndex_ belongs here, because an index into the former order would mean
// nothing in the new one.
void VideoSlotDulgarth::ShuffleGuessOrder() {
    for (int k = 0; k < 4; ++k)
        guessOrder_[k] = k;
    // Swapping entries keeps the array a permutation whatever is drawn, so no answer is repeated
    // or lost; i equal to j simply changes nothing.
    for (int n = 0; n < 100; ++n) {
        const uint32_t i = RandomUInt32() & 3u;
        const uint32_t j = RandomUInt32() & 3u;
        std::swap(guessOrder_[i], guessOrder_[j]);
    }
    guessIndex_ = 0;
}

// Two conditions must meet: the decision delay is over and he happens to look at his current
// guess. With guess D he therefore has to cross to the right pair first, however long he has been
// thinking.
bool VideoSlotDulgarth::IsReadyToAnswer() const {
    return timeGetTime() - decisionStart_ > decisionDelay_ && lookTarget_ == guessOrder_[guessIndex_ & 3];
}

// Replaces the question alone. Except in the intro, where StartBonusGame has already shuffled,
// callers follow it with ShuffleGuessOrder so that the new question starts at its first guess.
void VideoSlotDulgarth::DrawQuestion() {
    const int q = DrawUnaskedQuestion();
    currentQuestion_ = q;
    if (developerMode_)
        Platform::LogLine("Dev Mode: Dulgarth question " + std::to_string(q) + ", right answer " +
                          AnswerLetter(CorrectAnswer()));
}

void VideoSlotDulgarth::LogPress() const {
    if (developerMode_)
        Platform::LogLine("Dev Mode: Dulgarth presses " + AnswerLetter(lookTarget_) + ", guess " +
                          std::to_string(guessIndex_ + 1));
}

// --- the start -----------------------------------------------------------------------------------------------

void VideoSlotDulgarth::StartBonusGame() {
    // From here on the method resets the whole state of the quiz, since the object still holds the
    // values of the previous round.
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    const uint32_t now = timeGetTime();
    bonusGameTotal_ = 0;
    firstGuessBonus_ = 0;
    winnings_ = 0;
    quizState_ = QuizIntro;
    // Arms CloseQuiz, which pays once and then clears this flag.
    quizUnpaid_ = true;
    quizAwarded_ = false;
    // Widened to 64 bits before multiplying, so the product of bet and lines cannot overflow 32
    // bits.
    const int64_t totalBet = static_cast<int64_t>(betPerLine_) * linesPlayed_;
    // Fixes the prizes for the round. With 5 a line on 20 lines the total bet is 100, and a
    // multiplier of 3 makes that rung worth 300.
    for (int k = 0; k < T::RungCount; ++k)
        prizeLadder_[k] = static_cast<int32_t>(T::RungMultipliers[k] * totalBet);
    promptPanel_->SetPositionToPoint(Normalised(T::PromptPos));
    promptPanel_->SetTexture(pictures_[PicPrompt1]);
    promptPanel_->SetAlpha(1.0f);
    rung_ = 0;
    promptClicks_ = 0;
    hammerView_->SetPositionToPoint(Normalised(T::HammerRestPos));
    hammerView_->SetTexture(pictures_[PicHammer]);
    hammerView_->SetAlpha(1.0f);
    // This shuffle serves the first question; the third prompt click draws the question without
    // shuffling again.
    ShuffleGuessOrder();
    onLeftPair_ = true;
    crossing_ = crossingToLeft_ = crossingToRight_ = geniusMode_ = false;
    answerLocked_ = false;
    lookTarget_ = 0;
    glanceCount_ = 0;
    geniusAnswersLeft_ = 0;
    lastGlanceTime_ = lookUpIdleSince_ = now;
    ShowPicture(pictures_[PicContestantDefault], T::ContestantPos);
    hammerStruck_ = false;
    currentQuestion_ = 0;
    decisionStart_ = decisionDelay_ = 0;
    clockMs_ = T::ClockStartMs;
    clockTickTime_ = now;
    stepStartTime_ = now;
    if (bonusSounds_[SoundIntroBonusRound]) bonusSounds_[SoundIntroBonusRound]->FadeIn(500, 100, FadeInPlayLooped);
    PlayOwn(SoundTimeToPlay);
    if (developerMode_) Platform::LogLine("Dev Mode: Dulgarth quiz started");
}

// --- every frame ---------------------------------------------------------------------------------------------

void VideoSlotDulgarth::UpdateBonusGameScreen() {
    // After CloseQuiz nothing may step any more; StartBonusGame brings the quiz back to its intro.
    if (quizState_ == QuizOver) return;
    if (developerMode_ && instaSpin_) {
        // Runs the remaining quiz within this one call and leaves it closed, so the next frame
        // returns at the check above.
        PlayQuizAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    bonusGameTotal_ = winnings_ + firstGuessBonus_;
    promptPanel_->Update();
    hammerView_->Update();
    contestantView_->Update();
    // The movie back to the normal contestant is advanced solely in its own state; the other
    // movies are updated every frame, and those the step methods wait for need this to reach their
    // end.
    for (int m = 0; m < QuizMovieCount; ++m)
        if (movies_[m] && (m != MovieGeniusToNormal || quizState_ == QuizGeniusToNormal)) movies_[m]->Update();
    // The clock rests during the prompts, while the genius picture is shown and after the end.
    // Without the last exception an expired clock would call EndQuiz again on each frame and
    // restart the fade.
    if (quizState_ != QuizIntro && quizState_ != QuizGeniusShown && quizState_ != QuizEnded) {
        if (clockMs_ <= 0) {
            // The clock ends the game at once: an answer not yet judged earns nothing.
            EndQuiz(EndOnTime);
            return;
        }
        // Takes one step at most per frame, and counts the next second from this frame and not
        // from the ideal tick.
        if (Elapsed(now, clockTickTime_, 1000)) {
            clockMs_ -= T::ClockStepMs;
            clockTickTime_ = now;
        }
    }
    switch (quizState_) {
    case QuizLookUp:
        StepLookUp(now);
        break;
    case QuizThinking:
        StepThinking(now);
        break;
    case QuizPressing:
        StepPressing(now);
        break;
    case QuizHammerHit:
        StepHammerHit(now);
        break;
    case QuizGeniusHit:
        StepGeniusHit(now);
        break;
    case QuizGeniusShown:
        if (Elapsed(now, stepStartTime_, 750)) StartGeniusAnswer();
        break;
    // Half a second after a genius answer he either answers the next question, already drawn by
    // GoOnAfterGeniusAnswer, or turns back to normal when no answers are left.
    case QuizGeniusNext:
        if (!Elapsed(now, stepStartTime_, 500)) break;
        if (geniusAnswersLeft_ >= 1) {
            StartGeniusAnswer();
        } else {
            quizState_ = QuizGeniusToNormal;
            ShowMovie(MovieGeniusToNormal, T::GeniusPos);
            PlayOwn(SoundApplause);
            stepStartTime_ = now;
        }
        break;
    case QuizGeniusAnswering:
        StepGeniusAnswering(now);
        break;
    case QuizGeniusToNormal:
        StepGeniusToNormal(now);
        break;
    default:
        break;
    }
    // Taken again after the step, so a prize won in this frame already shows in the total when it
    // is drawn.
    bonusGameTotal_ = winnings_ + firstGuessBonus_;
}

// Used after a right answer to set up the next question. The state stays QuizLookUp until the
// movie has ended and StepLookUp hands over to StartThinking.
void VideoSlotDulgarth::StartLookUp(uint32_t now) {
    quizState_ = QuizLookUp;
    lookTarget_ = 0;
    onLeftPair_ = true;
    lastGlanceTime_ = now;
    stepStartTime_ = now;
    DrawQuestion();
    ShuffleGuessOrder();
    ShowMovie(MovieLookUp, T::ContestantPos);
    LoopOwn(SoundLookingAround);
}

// While the movie plays the idle time is pushed forward, so the 500 ms pause counts from the
// movie's end and not from its start.
void VideoSlotDulgarth::StepLookUp(uint32_t now) {
    if (MoviePlays(MovieLookUp)) {
        lookUpIdleSince_ = now;
        return;
    }
    if (Elapsed(now, lookUpIdleSince_, 500)) StartThinking(now);
}

// Starts at answer A on the left pair with fresh glance and delay draws. guessOrder_ and
// guessIndex_ stay as they are, since the question has its order already.
void VideoSlotDulgarth::StartThinking(uint32_t now) {
    quizState_ = QuizThinking;
    lookTarget_ = 0;
    ShowLookAt();
    crossing_ = false;
    onLeftPair_ = true;
    glanceCount_ = 0;
    glancesBeforeSwitch_ = DrawGlancesBeforeSwitch();
    lastGlanceTime_ = now;
    decisionStart_ = now;
    decisionDelay_ = DrawDecisionDelay();
    if (!IsOwnPlaying(SoundLookingAround)) LoopOwn(SoundLookingAround);
}

// Sets off towards the other pair. onLeftPair_ and lookTarget_ keep their old values until
// StepThinking sees the movie end, as he has not arrived yet.
void VideoSlotDulgarth::StartCrossing() {
    crossing_ = true;
    if (onLeftPair_) {
        crossingToRight_ = true;
        ShowMovie(MovieCrossBToC, T::ContestantPos);
    } else {
        crossingToLeft_ = true;
        ShowMovie(MovieCrossCToB, T::ContestantPos);
    }
    glanceCount_ = 0;
    glancesBeforeSwitch_ = DrawGlancesBeforeSwitch();
}

// One frame of thinking: finish a crossing if one runs, else wait for the next glance. A glance
// may switch the answer within the pair, then leads to a press, a crossing or nothing.
void VideoSlotDulgarth::StepThinking(uint32_t now) {
    if (crossing_) {
        if (MoviePlays(crossingToRight_ ? MovieCrossBToC : MovieCrossCToB)) return;
        // He arrives at the inner answer of the new pair: C when coming from B, B when coming from
        // C, matching the last look of the crossing movie.
        if (crossingToRight_) {
            lookTarget_ = 2;
            onLeftPair_ = false;
        } else {
            lookTarget_ = 1;
            onLeftPair_ = true;
        }
        crossing_ = crossingToLeft_ = crossingToRight_ = false;
        glanceCount_ = 0;
        glancesBeforeSwitch_ = DrawGlancesBeforeSwitch();
        lastGlanceTime_ = now;
        ShowLookAt();
        lookUpIdleSince_ = now;
        return;
    }
    // The threshold, 350 to 599 ms, is drawn anew on every frame, so glances come at irregular
    // intervals but not before 350 ms have passed.
    if (!Elapsed(now, lastGlanceTime_, RandomUInt32() % 250u + 350u)) return;
    ++glanceCount_;
    lastGlanceTime_ = now;
    // True for GlanceStepPercent of the 100 possible draws; with 70, for example, the draws 30 to
    // 99 pass. A glance that fails this still counts in glanceCount_.
    if (RandomUInt32() % 100u >= static_cast<uint32_t>(100 - T::GlanceStepPercent)) {
        lookTarget_ ^= 1; // A and B alternate, C and D alternate
        ShowLookAt();
    }
    // Checked before the crossing rolls, so a look that meets the guess in time becomes a press
    // and cannot be lost to a crossing.
    if (IsReadyToAnswer()) {
        quizState_ = QuizPressing;
        answerLocked_ = false;
        ShowMovie(MoviePressA + lookTarget_, T::ContestantPos);
        StopOwn(SoundLookingAround);
        LogPress();
        return;
    }
    // A small share of glances crosses early; the others cross once the glance count is past its
    // limit, which keeps him from staying for good on a side without his guess.
    const uint32_t r = RandomUInt32() % 100u;
    if (r < static_cast<uint32_t>(T::EarlyCrossPercent)) {
        // The pair on the other side may be used up: both guesses struck there.
        const bool firstTwoLeft = guessOrder_[0] < 2 && guessOrder_[1] < 2;
        const bool firstTwoRight = guessOrder_[0] >= 2 && guessOrder_[1] >= 2;
        // With the order C, D, A, B and two strikes made, guessIndex_ is 2. On the left pair
        // firstTwoRight is then true and he stays, because nothing on the right is left to try.
        if (guessIndex_ >= 2 && (onLeftPair_ ? firstTwoRight : firstTwoLeft)) return;
        StartCrossing();
    } else if (glanceCount_ > glancesBeforeSwitch_) {
        StartCrossing();
    }
}

// Counts the current guess exactly once per press: the lock set here stops both a second judging
// and a late strike. A wrong guess changes no money here; EndAfterPress ends the quiz when the
// movie is over.
void VideoSlotDulgarth::JudgePress() {
    answerLocked_ = true;
    PlayOwn(SoundButtonClick);
    // The rung test keeps the prize index inside the ladder.
    const bool right = guessOrder_[guessIndex_ & 3] == CorrectAnswer() && rung_ < T::RungCount;
    if (right) {
        // Must come before the rung is raised, as both lines pay the same rung. For a rung worth
        // 200, a right first guess adds 400 to the bonus and 200 to the winnings, 600 in total.
        if (guessIndex_ == 0) firstGuessBonus_ += 2 * static_cast<int64_t>(prizeLadder_[rung_]);
        winnings_ += prizeLadder_[rung_];
        ++rung_;
    }
    if (developerMode_)
        Platform::LogLine("Dev Mode: Dulgarth answer " + AnswerLetter(guessOrder_[guessIndex_ & 3]) + " judged " +
                          (right ? "right" : "wrong") + ", rung " + std::to_string(rung_));
}

// Returns true when the quiz is over. The wrong answer is tested first, and the full ladder can be
// tested by rung_ alone because JudgePress has already raised it.
bool VideoSlotDulgarth::EndAfterPress() {
    if (guessOrder_[guessIndex_ & 3] != CorrectAnswer()) {
        EndQuiz(EndWrongAnswer);
        return true;
    }
    if (rung_ >= T::RungCount) {
        EndQuiz(EndFullLadder);
        return true;
    }
    return false;
}

// The press stays open to a strike until the movie reaches PressJudgedFrame. From there the answer
// is locked, but the quiz goes on only when the movie has ended.
void VideoSlotDulgarth::StepPressing(uint32_t now) {
    const int movie = MoviePressA + lookTarget_;
    if (!answerLocked_ && MoviePlays(movie) && movies_[movie]->GetCurrentFrame() >= T::PressJudgedFrame) JudgePress();
    if (MoviePlays(movie)) return;
    // A movie that ended (or never ran) before its judging frame judges its answer now.
    if (!answerLocked_) JudgePress();
    // Released before the next question; EndQuiz sets it again after a wrong answer.
    answerLocked_ = false;
    if (EndAfterPress()) return;
    PlayOwn(SoundCorrectAnswer);
    PlayOwn(SoundApplause);
    StartLookUp(now);
}

// Reached from a click during an unlocked press. Chance decides between a plain hit and a genius
// hit; both begin with the swing picture, and the matching step method takes over after 42 ms.
void VideoSlotDulgarth::Strike(uint32_t now) {
    StopOwn(SoundLookingAround);
    const int side = lookTarget_ < 2 ? 0 : 1;
    if (RandomUInt32() % 100u < static_cast<uint32_t>(T::GeniusStrikePercent)) {
        quizState_ = QuizGeniusHit;
        geniusMode_ = true;
        // Gives 2 to 4 answers, the question he was struck on included. With 2 he answers this
        // one, draws and answers one more, and then turns back to normal.
        geniusAnswersLeft_ = static_cast<int32_t>(RandomUInt32() % 3u) + 2;
        const int movie = MovieGeniusHitAB + side;
        if (movies_[movie]) {
            movies_[movie]->ShowFrame(0);
            movies_[movie]->Play(false);
            contestantView_->SetBinkVideo(movies_[movie].get());
        }
        contestantView_->SetPositionToPoint(Normalised(T::HitMoviePos));
    } else {
        quizState_ = QuizHammerHit;
    }
    hammerView_->SetTexture(pictures_[PicHammerSwing]);
    hammerView_->SetPositionToPoint(Normalised(T::HammerSwingPos));
    hammerStruck_ = false;
    stepStartTime_ = now;
    if (!developerMode_) return;
    if (quizState_ == QuizGeniusHit)
        Platform::LogLine("Dev Mode: Dulgarth genius strike on " + AnswerLetter(lookTarget_) + ", " +
                          std::to_string(geniusAnswersLeft_) + " answers");
    else
        Platform::LogLine("Dev Mode: Dulgarth strike on " + AnswerLetter(lookTarget_));
}

// Runs in two phases told apart by hammerStruck_: first the swing, then the hit movie. The struck
// guess is dropped only when the movie has ended.
void VideoSlotDulgarth::StepHammerHit(uint32_t now) {
    const int movie = MovieHammerHitAB + (lookTarget_ < 2 ? 0 : 1);
    if (!hammerStruck_) {
        if (!Elapsed(now, stepStartTime_, 42)) return;
        hammerView_->SetPositionToPoint(Normalised(T::HammerRestPos));
        hammerView_->SetTexture(pictures_[PicHammer]);
        // The hammer is hidden while the hit movie plays and comes back at rest afterwards.
        hammerView_->SetAlpha(0.0f);
        ShowMovie(movie, T::HitMoviePos);
        PlayOwn(SoundHammerHit);
        PlayOwn(SoundHeadShake);
        hammerStruck_ = true;
        stepStartTime_ = now;
        return;
    }
    if (MoviePlays(movie)) return;
    hammerView_->SetAlpha(1.0f);
    hammerStruck_ = false;
    ++guessIndex_;
    stepStartTime_ = now;
    // He goes on from the answer he was pressing, now aiming at the next guess of his order.
    quizState_ = QuizThinking;
    // lookTarget_ is kept, so he still looks at the struck answer. As guessIndex_ has moved on,
    // that answer no longer matches and IsReadyToAnswer waits for the next one.
    ShowLookAt();
    crossing_ = false;
    glanceCount_ = 0;
    glancesBeforeSwitch_ = DrawGlancesBeforeSwitch();
    decisionStart_ = now;
    decisionDelay_ = DrawDecisionDelay();
    LoopOwn(SoundLookingAround);
}

// Same two phases as StepHammerHit, but it leads to the genius picture, where the clock rests for
// 750 ms before his first answer.
void VideoSlotDulgarth::StepGeniusHit(uint32_t now) {
    const int movie = MovieGeniusHitAB + (lookTarget_ < 2 ? 0 : 1);
    if (!hammerStruck_) {
        if (!Elapsed(now, stepStartTime_, 42)) return;
        hammerView_->SetPositionToPoint(Normalised(T::HammerRestPos));
        hammerView_->SetTexture(pictures_[PicHammer]);
        hammerView_->SetAlpha(0.0f);
        ShowMovie(movie, T::HitMoviePos);
        PlayOwn(SoundHammerHit);
        hammerStruck_ = true;
        stepStartTime_ = now;
        return;
    }
    if (MoviePlays(movie)) return;
    hammerView_->SetAlpha(1.0f);
    hammerStruck_ = false;
    ++guessIndex_;
    stepStartTime_ = now;
    quizState_ = QuizGeniusShown;
    ShowPicture(pictures_[PicGenius], T::GeniusPos);
}

// Takes the right answer directly instead of guessOrder_, so a genius answer cannot be wrong and
// needs no check when judged.
void VideoSlotDulgarth::StartGeniusAnswer() {
    quizState_ = QuizGeniusAnswering;
    answerLocked_ = false;
    lookTarget_ = CorrectAnswer();
    ShowMovie(MovieGeniusA + lookTarget_, T::GeniusPos);
}

// Pays the plain rung prize; firstGuessBonus_ is left alone, even though the genius needs one try.
void VideoSlotDulgarth::JudgeGeniusAnswer(uint32_t now) {
    answerLocked_ = true;
    PlayOwn(SoundButtonClick);
    PlayOwn(SoundCorrectAnswer);
    if (rung_ < T::RungCount) {
        winnings_ += prizeLadder_[rung_];
        ++rung_;
    }
    stepStartTime_ = now;
    if (developerMode_)
        Platform::LogLine("Dev Mode: Dulgarth genius answer " + AnswerLetter(lookTarget_) + " judged right, rung " +
                          std::to_string(rung_));
}

void VideoSlotDulgarth::GoOnAfterGeniusAnswer(uint32_t now) {
    if (rung_ >= T::RungCount) {
        EndQuiz(EndFullLadder);
        return;
    }
    quizState_ = QuizGeniusNext;
    ShowPicture(pictures_[PicGenius], T::GeniusPos);
    // A new question is drawn only if he will answer it as a genius. After the last one
    // StepGeniusToNormal draws instead, so no question is used up unasked.
    --geniusAnswersLeft_;
    if (geniusAnswersLeft_ > 0) {
        DrawQuestion();
        ShuffleGuessOrder();
    }
    stepStartTime_ = now;
}

// Mirrors StepPressing with its own judging frame; clicks do nothing in this state.
void VideoSlotDulgarth::StepGeniusAnswering(uint32_t now) {
    const int movie = MovieGeniusA + lookTarget_;
    if (!answerLocked_ && MoviePlays(movie) && movies_[movie]->GetCurrentFrame() >= T::GeniusJudgedFrame)
        JudgeGeniusAnswer(now);
    if (MoviePlays(movie)) return;
    // A movie that ended (or never ran) before its judging frame judges the answer now.
    if (!answerLocked_) JudgeGeniusAnswer(now);
    GoOnAfterGeniusAnswer(now);
}

void VideoSlotDulgarth::StepGeniusToNormal(uint32_t now) {
    if (MoviePlays(MovieGeniusToNormal)) {
        // Keeps moving the start forward, so the 750 ms run from the end of the movie.
        stepStartTime_ = now;
        return;
    }
    if (!Elapsed(now, stepStartTime_, 750)) return;
    ShowPicture(pictures_[PicContestantDefault], T::ContestantPos);
    quizState_ = QuizLookUp;
    geniusMode_ = false;
    lookUpIdleSince_ = lastGlanceTime_ = now;
    DrawQuestion();
    ShuffleGuessOrder();
    ShowMovie(MovieLookUp, T::ContestantPos);
    LoopOwn(SoundLookingAround);
    stepStartTime_ = now;
}

// --- the end -------------------------------------------------------------------------------------------------

void VideoSlotDulgarth::EndQuiz(QuizEnding ending) {
    // Sets the final state first, which stops the clock and the steps. The money is settled here,
    // but CloseQuiz pays it only after a click or from PlayQuizAtOnce.
    quizState_ = QuizEnded;
    promptPanel_->StopEffects();
    promptPanel_->SetTexture(endPicture_);
    promptPanel_->SetPositionToPoint(Normalised(T::ScreenCentre));
    // The panel has been invisible since the third prompt; it now carries the end picture and
    // fades in. Clicks wait until this fade is over.
    promptPanel_->SetAlpha(0.0f);
    promptPanel_->FadeFromTo(0.0f, 1.0f, 500);
    switch (ending) {
    case EndOnTime:
        StopOwn(SoundLookingAround);
        PlayOwn(SoundCrowdGoodScore);
        break;
    case EndFullLadder:
        PlayOwn(SoundCrowdGoodScore);
        break;
    case EndWrongAnswer:
        PlayOwn(SoundBuzzerWrong);
        PlayOwn(SoundCrowdDisappointed);
        // Nothing won yet: the total bet as a consolation prize.
        if (winnings_ + firstGuessBonus_ == 0) winnings_ = static_cast<int64_t>(betPerLine_) * linesPlayed_;
        // The sum is zero only if no answer was right. At 5 a line on 20 lines he then gets 100;
        // running out of time or a win of any size brings no such prize.
        answerLocked_ = true;
        break;
    }
    bonusGameTotal_ = winnings_ + firstGuessBonus_;
    if (developerMode_)
        Platform::LogLine("Dev Mode: Dulgarth quiz ended at rung " + std::to_string(rung_) + ", won " +
                          std::to_string(bonusGameTotal_));
}

// Pays the round once: the flag cleared here turns a second call into a no-op. With showStats
// false the round is recorded, but the bonus screen is not ended from here.
void VideoSlotDulgarth::CloseQuiz(bool showStats) {
    if (!quizUnpaid_) return;
    quizUnpaid_ = false;
    quizState_ = QuizOver;
    if (bonusSounds_[SoundBonusMusic]) bonusSounds_[SoundBonusMusic]->FadeOut(500, 100, FadeEndStop);
    StopOwn(SoundLookingAround);
    bonusGameTotal_ = winnings_ + firstGuessBonus_;
    // The "Bonus Paid:" record goes into the list when the spin is evaluated.
    quizAwarded_ = true;
    // Total and awarded flag are set by now, ahead of the recording calls below.
    if (developerMode_) Platform::LogLine("Dev Mode: Dulgarth quiz paid " + std::to_string(bonusGameTotal_));
    if (!showStats) {
        RecordBonusRound();
        return;
    }
    RecordBonusRoundAndShowStats();
    EndBonusScreen();
}

// --- the developer's insta-spin -----------------------------------------------------------------------------

void VideoSlotDulgarth::PlayQuizAtOnce() {
    if (quizState_ == QuizOver) return;
    const uint32_t now = timeGetTime();
    if (developerMode_) Platform::LogLine("Dev Mode: Dulgarth quiz played at once");
    StopOwn(SoundTimeToPlay);
    StopOwn(SoundTimeToPlay2);
    StopOwn(SoundIntroBonusRound);
    StopOwn(SoundLookingAround);
    hammerStruck_ = false;
    hammerView_->SetPositionToPoint(Normalised(T::HammerRestPos));
    hammerView_->SetTexture(pictures_[PicHammer]);
    hammerView_->SetAlpha(1.0f);
    // Each step below is what the quiz does when its state's time, movie or click has come; every
    // step either climbs a rung, uses up a strike or a genius answer, or ends the quiz.
    for (int step = 0; step < 1000 && quizState_ != QuizEnded; ++step) {
        // Same clock rule as in UpdateBonusGameScreen. The loop itself does not lower clockMs_, so
        // this ends the quiz only if time had run out on entry.
        const bool clockRuns = quizState_ != QuizIntro && quizState_ != QuizGeniusShown;
        if (clockRuns && clockMs_ <= 0) {
            EndQuiz(EndOnTime);
            break;
        }
        switch (quizState_) {
        case QuizIntro:
            // The third prompt click: the first question, with the order shuffled at the start.
            DrawQuestion();
            // The look-up is skipped, as nothing is shown; the order shuffled in StartBonusGame is
            // still unused.
            quizState_ = QuizThinking;
            break;
        case QuizLookUp:
        case QuizThinking:
            // He settles on his current guess and presses it; the player does not strike.
            crossing_ = crossingToLeft_ = crossingToRight_ = false;
            // Setting the look to the guess replaces the wait for IsReadyToAnswer and keeps the
            // press consistent with the answer JudgePress counts.
            lookTarget_ = guessOrder_[guessIndex_ & 3];
            onLeftPair_ = lookTarget_ < 2;
            answerLocked_ = false;
            quizState_ = QuizPressing;
            LogPress();
            break;
        case QuizPressing:
            if (!answerLocked_) JudgePress();
            answerLocked_ = false;
            // EndAfterPress has set QuizEnded when it returns true; the break leaves the switch
            // and the loop condition then ends the loop.
            if (EndAfterPress()) break;
            DrawQuestion();
            ShuffleGuessOrder();
            quizState_ = QuizThinking;
            break;
        case QuizHammerHit:
            // The strike made: he drops that guess for the next of his order.
            ++guessIndex_;
            quizState_ = QuizThinking;
            break;
        case QuizGeniusHit:
            ++guessIndex_;
            quizState_ = QuizGeniusShown;
            break;
        case QuizGeniusShown:
            StartGeniusAnswer();
            break;
        case QuizGeniusNext:
            if (geniusAnswersLeft_ >= 1)
                StartGeniusAnswer();
            else
                quizState_ = QuizGeniusToNormal;
            break;
        case QuizGeniusAnswering:
            if (!answerLocked_) JudgeGeniusAnswer(now);
            GoOnAfterGeniusAnswer(now);
            break;
        case QuizGeniusToNormal:
            geniusMode_ = false;
            DrawQuestion();
            ShuffleGuessOrder();
            quizState_ = QuizThinking;
            break;
        default:
            quizState_ = QuizThinking;
            break;
        }
    }
    // Reached with another state only if the step limit ran out; closing needs the ended state's
    // total, so the quiz is ended as if on time.
    if (quizState_ != QuizEnded) EndQuiz(EndOnTime);
    // StartGeniusAnswer starts movies even in this fast run, so they are stopped before the
    // default picture is shown.
    for (auto& movie : movies_)
        if (movie) movie->Stop();
    ShowPicture(pictures_[PicContestantDefault], T::ContestantPos);
    CloseQuiz(true);
}

// --- input ---------------------------------------------------------------------------------------------------

void VideoSlotDulgarth::DulgarthQuizInputCallback(void* context, GUIEvent event) {
    // The context is the machine itself, as LoadQuizAssets registers it with the input panel.
    if (context) static_cast<VideoSlotDulgarth*>(context)->OnQuizInput(event);
}

// Reacts to the release of the left button alone. What a click means depends on the state, and in
// states without a case it is ignored.
void VideoSlotDulgarth::OnQuizInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    const uint32_t now = timeGetTime();
    switch (quizState_) {
    case QuizIntro:
        ++promptClicks_;
        if (developerMode_)
            Platform::LogLine("Dev Mode: Dulgarth prompt " + std::to_string(promptClicks_) + " clicked");
        if (promptClicks_ == 1) {
            StopOwn(SoundTimeToPlay);
            PlayOwn(SoundTimeToPlay2);
            promptPanel_->CrossFadeTo(0.0f, 1.0f, 500, pictures_[PicPrompt2]);
        } else if (promptClicks_ == 2) {
            promptPanel_->CrossFadeTo(0.0f, 1.0f, 500, pictures_[PicPrompt3]);
        } else {
            // The third click starts play. The clock begins to run with this state, and
            // lookUpIdleSince_ is set so that the pause holds even if the movie does not play.
            quizState_ = QuizLookUp;
            DrawQuestion();
            ShowMovie(MovieLookUp, T::ContestantPos);
            if (bonusSounds_[SoundIntroBonusRound]) bonusSounds_[SoundIntroBonusRound]->FadeOut(500, 100, FadeEndStop);
            if (bonusSounds_[SoundBonusMusic]) bonusSounds_[SoundBonusMusic]->FadeIn(500, 100, FadeInPlayLooped);
            LoopOwn(SoundLookingAround);
            StopOwn(SoundTimeToPlay2);
            stepStartTime_ = now;
            lookUpIdleSince_ = now;
            promptPanel_->StopEffects();
            promptPanel_->SetAlpha(0.0f);
        }
        break;
    // The lock matters as much as the count: a strike after JudgePress would send him back to
    // thinking, and the same question could be judged twice.
    case QuizPressing:
        // At most three strikes a question: the fourth guess stands.
        if (guessIndex_ < 3 && !answerLocked_) Strike(now);
        break;
    case QuizEnded:
        // Waiting for the fade keeps a stray click from collecting before the result can be seen.
        if (!promptPanel_->IsAnimating()) CloseQuiz(true);
        break;
    default:
        break;
    }
}
