// VideoSlotHarrowel: the bonus game's frame: its start and round, the player's clicks and hover, the
// ball pick after Hole in One and Putt for Dough, playing it out at once, and its end.
#include "machines/downloads/Harrowel/VideoSlotHarrowel.h"

#include "engine/GUIEvent.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotHarrowelTables;

namespace {

constexpr int MusicSample = 5;
constexpr int MouseOverSample = 21;
constexpr int DriveSamples = 39;
// Indexed by the outcome behind the ball, not by the ball that was picked.
constexpr int OutcomeSamples[3] = {37, 38, 36}; // collect, once more, double

const char* RoundName(int kind) {
    switch (kind) {
    case T::BonusKindHarrowel:
        return "long drive";
    case T::BonusKindHoleInOne:
        return "Hole in One";
    case T::BonusKindPuttForDough:
        return "Putt for Dough";
    default:
        return "bonus";
    }
}

} // namespace

// Settles the ball outcomes and the round before the player sees a choice, then lets the chosen
// round's Prepare method set up its own part.
void VideoSlotHarrowel::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    bonusGameTotal_ = 0;
    ballPickActive_ = 0;
    pickedBall_ = -1;
    ballOutcomes_[0] = T::BallCollect;
    ballOutcomes_[1] = T::BallOnceMore;
    ballOutcomes_[2] = T::BallDouble;
    // Swapping only moves the three outcomes about, so each stays behind exactly one ball; a swap
    // of a ball with itself changes nothing.
    for (int swap = 0; swap < T::PrizeShuffleSwaps; ++swap) {
        const uint32_t a = RandomUInt32() % 3u;
        const uint32_t b = RandomUInt32() % 3u;
        std::swap(ballOutcomes_[a], ballOutcomes_[b]);
    }
    for (MoveableItem* item : {&pickPanelFade_, &outcomeLabelMove_, &outcomeLabelScale_, &outcomeHold_})
        item->SetPosition(0, 0);
    // Never the round of the last game, unless the developer chose it.
    bonusKind_ = static_cast<int32_t>(RandomUInt32() % 3u);
    // Drawing again until the kind differs leaves the other two equally likely: after kind 1, a
    // drawn 1 is thrown away until a 0 or 2 comes.
    while (bonusKind_ == previousBonusKind_)
        bonusKind_ = static_cast<int32_t>(RandomUInt32() % 3u);
    // Comes after the loop so that a forced kind may repeat the last one, and before
    // previousBonusKind_ is stored so that the next game avoids the round really played.
    if (forcedBonusKind_ != T::BonusKindNone) bonusKind_ = forcedBonusKind_;
    previousBonusKind_ = bonusKind_;
    hovered_ = -1;
    if (bonusKind_ == T::BonusKindHarrowel)
        PrepareLongDrive();
    else if (bonusKind_ == T::BonusKindHoleInOne)
        PrepareHoleInOne(false);
    else
        PreparePuttForDough(false);
    bonusTimer_ = Now();
    if (VarnixSample* music = ownSamples_[MusicSample].get()) {
        // Silent at first, so that the fade-in has no audible jump at its start.
        music->SetVolume(0);
        music->FadeIn(500, 100, FadeInPlayLooped);
    }
    if (developerMode_)
        Platform::LogLine(std::string("Dev Mode: Harrowel bonus game triggered: ") + RoundName(bonusKind_));
}

void VideoSlotHarrowel::UpdateBonusGameScreen() {
    if (!IsBonusRunning()) return;
    // The developer's insta-spin and auto play make the choices at random and pay at once.
    if (developerMode_ && (instaSpin_ || autoPlay_)) {
        // This may end the game and reset the stage, so no stage update may follow in the same
        // call.
        PlayFeatureAtOnce();
        return;
    }
    // The ball pick has stages of its own while bonusKind_ still names the round, so it must be
    // tested before the kind.
    if (ballPickActive_) {
        UpdateBallPick();
        return;
    }
    if (bonusKind_ == T::BonusKindHarrowel)
        UpdateLongDrive();
    else if (bonusKind_ == T::BonusKindHoleInOne)
        UpdateHoleInOne();
    else
        UpdatePuttForDough();
}

// Scales the mouse position by the pixel basis, so that it can be compared with the choice
// rectangles.
VarnixPoint VideoSlotHarrowel::MousePixels() {
    const VarnixPoint p = GetMousePosition();
    return {p.x * PixelBasisWidth, p.y * PixelBasisHeight};
}

// Where rectangles overlap, the one with the lowest index wins.
int VideoSlotHarrowel::HitChoice(const float (*rects)[4], int count, float x, float y) {
    for (int i = 0; i < count; ++i)
        if (IsPointInRect(x, y, rects[i][0], rects[i][1], rects[i][2], rects[i][3])) return i;
    return -1;
}

// The sound belongs to entering a choice: going from 1 to 2 plays it, leaving 2 for empty space is
// silent, and coming back plays it again.
void VideoSlotHarrowel::UpdateHover(const float (*rects)[4], int count, int32_t& hovered) {
    const VarnixPoint p = MousePixels();
    const int hit = HitChoice(rects, count, p.x, p.y);
    if (hit != hovered && hit >= 0) PlayOwn(MouseOverSample);
    hovered = hit;
}

// Being static, it gets the machine through the context pointer; a null context drops the event.
void VideoSlotHarrowel::BonusInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotHarrowel*>(context)->OnBonusInput(event);
}

void VideoSlotHarrowel::OnBonusInput(const GUIEvent& event) {
    // Acting on the release, and only for the bonus panel, gives one click for each press.
    if (event.eventCode != GUIEventLeftReleased || event.controlName != BonusInputName) return;
    const VarnixPoint p = MousePixels();
    ClickAt(p.x, p.y);
}

// Only stages that wait for the player react: 1 for the choice, 18 for the ball, and 16 or 24 for
// the end. A click during an animation is dropped, so it can neither change a choice nor end the
// game early.
void VideoSlotHarrowel::ClickAt(float x, float y) {
    if (!IsBonusRunning()) return;
    if (ballPickActive_) {
        if (bonusStage_ == 18) {
            const int ball = HitChoice(T::BallRects, 3, x, y);
            if (ball < 0) return;
            pickedBall_ = ball;
            if (developerMode_) Platform::LogLine("Dev Mode: Harrowel ball " + std::to_string(ball + 1) + " picked");
            // Stage 19 measures its wait from this timer, so both are set together.
            bonusStage_ = 19;
            bonusTimer_ = Now();
        } else if (bonusStage_ == 24) {
            FinishBonusGame();
        }
        return;
    }
    if (bonusKind_ == T::BonusKindHarrowel) {
        if (bonusStage_ == 1) {
            const int golfer = HitChoice(T::GolferRects, 4, x, y);
            if (golfer < 0) return;
            if (developerMode_)
                Platform::LogLine("Dev Mode: Harrowel golfer " + std::to_string(golfer + 1) + " chosen");
            ChooseGolfer(golfer);
        } else if (bonusStage_ == 16) {
            FinishBonusGame();
        }
        return;
    }
    // These two rounds have no end click of their own; they end at stage 24 of the ball pick.
    if (bonusStage_ != 1) return;
    if (bonusKind_ == T::BonusKindHoleInOne) {
        const int iron = HitChoice(T::IronRects, 4, x, y);
        if (iron < 0) return;
        if (developerMode_) Platform::LogLine("Dev Mode: Harrowel iron " + std::to_string(iron + 1) + " chosen");
        ChooseIron(iron);
    } else {
        const int putt = HitChoice(T::PuttRects, 4, x, y);
        if (putt < 0) return;
        if (developerMode_) Platform::LogLine("Dev Mode: Harrowel putt " + std::to_string(putt + 1) + " chosen");
        ChoosePutt(putt);
    }
}

// --- the ball pick ------------------------------------------------------------------------------------------

void VideoSlotHarrowel::OpenBallPick() {
    ballPickActive_ = 1;
    // After a replay there is no second pick: stage 26 fades the panel in and goes on to the end
    // click, while 17 leads to the choice of a ball.
    bonusStage_ = roundReplayed_ ? 26 : 17;
    pickPanelFade_.SetPosition(0, 0);
    pickPanelFade_.MoveTo(1, 0, 500);
}

// Moves through 17, 18, 19, 20, 21, 22 and 23, leaving 18 only by a click in ClickAt.
// ApplyBallOutcome then goes back to the round or on to 25, and both 25 and 26 end in 24.
void VideoSlotHarrowel::UpdateBallPick() {
    const uint32_t now = Now();
    switch (bonusStage_) {
    case 17:
        if (!pickPanelFade_.IsMoving()) {
            bonusStage_ = 18;
            pickedBall_ = -1;
            hovered_ = -1;
            if (developerMode_) Platform::LogLine("Dev Mode: Harrowel ball pick open");
        } else {
            pickPanelFade_.Update();
        }
        return;
    case 18:
        UpdateHover(T::BallRects, 3, hovered_);
        return;
    case 19:
        if (now - bonusTimer_ <= 1000) return;
        bonusStage_ = 20;
        PlayOwn(DriveSamples + static_cast<int>(RandomUInt32() & 1u));
        // Without a movie, stage 20 finds nothing playing and moves straight on to the outcome.
        if (VarnixBinkVideo* movie = ballMovies_[pickedBall_].get()) {
            movie->ShowFrame(0);
            movie->Play(false);
        }
        return;
    case 20: {
        VarnixBinkVideo* movie = ballMovies_[pickedBall_].get();
        if (movie && movie->IsPlaying()) {
            movie->Update();
            return;
        }
        bonusStage_ = 21;
        const int outcome = ballOutcomes_[pickedBall_];
        PlayOwn(OutcomeSamples[outcome]);
        outcomeLabelScale_.SetPosition(0, 0);
        // The label grows past its full size to 1.15 here, and stage 21 then sends it back to 1.0.
        outcomeLabelScale_.MoveTo(1.15f, 0, 250);
        const float* path = T::OutcomeLabelPaths[pickedBall_][outcome];
        outcomeLabelMove_.SetPosition(path[0], path[1]);
        outcomeLabelMove_.MoveTo(path[2], path[3], 250);
        outcomeHold_.SetPosition(1, 0);
        return;
    }
    case 21:
        if (!outcomeLabelMove_.IsMoving() && !outcomeLabelScale_.IsMoving()) {
            outcomeLabelScale_.MoveTo(1.0f, 0, 100);
            bonusStage_ = 22;
        } else {
            outcomeLabelMove_.Update();
            outcomeLabelScale_.Update();
        }
        return;
    case 22:
        if (!outcomeLabelScale_.IsMoving()) {
            outcomeHold_.MoveTo(1, 0, 750);
            bonusStage_ = 23;
        } else {
            outcomeLabelScale_.Update();
        }
        return;
    case 23:
        if (outcomeHold_.IsMoving()) {
            outcomeHold_.Update();
            // The timer restarts on each update while the hold is moving, so the 1250 ms below
            // count from the last such update and not from the click.
            bonusTimer_ = now;
            return;
        }
        if (now - bonusTimer_ > 1250) ApplyBallOutcome();
        return;
    case 25:
    case 26:
        if (!pickPanelFade_.IsMoving())
            bonusStage_ = 24;
        else
            pickPanelFade_.Update();
        return;
    default:
        return; // 24 waits for the final click
    }
}

void VideoSlotHarrowel::ApplyBallOutcome() {
    const int outcome = ballOutcomes_[pickedBall_];
    if (outcome == T::BallOnceMore) {
        // Cleared so that updates and clicks go to the round again; roundReplayed_ makes the next
        // OpenBallPick skip the choice.
        ballPickActive_ = 0;
        roundReplayed_ = 1;
        hovered_ = -1;
        if (bonusKind_ == T::BonusKindHoleInOne)
            PrepareHoleInOne(true);
        else
            PreparePuttForDough(true);
        bonusTimer_ = Now();
        return;
    }
    // Doubles the whole total, so 300 becomes 600; collect leaves it as it is. This must run once
    // for a pick, and moving on to stage 25 sees to that.
    if (outcome == T::BallDouble) bonusGameTotal_ *= 2;
    bonusStage_ = 25;
    pickPanelFade_.SetPosition(0, 0);
    pickPanelFade_.MoveTo(1, 0, 750);
}

// --- at once and the end ------------------------------------------------------------------------------------

void VideoSlotHarrowel::PlayBonusAtOnce() {
    if (!IsBonusRunning()) return;
    if (bonusKind_ == T::BonusKindHarrowel) {
        // The prizes are fixed; only the backed golfer is left to choose.
        if (chosenGolfer_ < 0 || bonusStage_ == 1) chosenGolfer_ = static_cast<int32_t>(RandomUInt32() & 3u);
        // Assigned and not added, so a prize already in the total is not counted twice.
        bonusGameTotal_ = golferPrizes_[chosenGolfer_];
        bonusStage_ = 16;
        return;
    }
    // Runs at most twice: only the once-more ball leads to a second pass, and roundReplayed_ is
    // then set, which ends that pass after its prize.
    for (;;) {
        if (!ballPickActive_) {
            int32_t& choice = bonusKind_ == T::BonusKindHoleInOne ? ironChoice_ : puttChoice_;
            if (bonusStage_ == 1 || choice < 0) choice = static_cast<int32_t>(RandomUInt32() & 3u);
            // The prize counts once: the rounds take it at stage 11 (Hole in One) or 5 (Putt for Dough).
            const int takenAt = bonusKind_ == T::BonusKindHoleInOne ? 11 : 5;
            if (bonusStage_ != takenAt) TakeRoundPrize();
            if (roundReplayed_) {
                ballPickActive_ = 1;
                bonusStage_ = 24;
                return;
            }
            ballPickActive_ = 1;
            bonusStage_ = 18;
        }
        // From stage 24 on the outcome has already been applied; applying it again would double a
        // second time.
        if (bonusStage_ >= 24) {
            bonusStage_ = 24;
            return;
        }
        // A ball picked by the player stands: at stage 21 with ball 2 picked, ball 2 is applied.
        // Before the pick, one of the three is drawn.
        if (pickedBall_ < 0 || bonusStage_ == 17 || bonusStage_ == 18)
            pickedBall_ = static_cast<int32_t>(RandomUInt32() % 3u);
        ApplyBallOutcome();
        // Still set after collect or double; cleared by once more, which sends the loop round
        // again.
        if (ballPickActive_) {
            bonusStage_ = 24;
            return;
        }
        // Once more: the replayed round is played in the same way, then the game ends.
    }
}

// The win and the statistics read the total and the kind, so both are taken before the screen
// ends.
void VideoSlotHarrowel::FinishBonusGame() {
    if (VarnixSample* music = ownSamples_[MusicSample].get()) music->FadeOut(500, -1, FadeEndStop);
    for (auto& movie : ballMovies_)
        if (movie) movie->Stop();
    AddWin(MakeFeatureWin(T::SymbolJodd));
    RecordBonusRoundOfKind();
    if (developerMode_)
        Platform::LogLine("Dev Mode: Harrowel bonus game paid " + std::to_string(bonusGameTotal_) + " in the " +
                          RoundName(bonusKind_));
    // Must come before EndBonusScreen: that call can lead to the green reveal, which uses
    // bonusStage_ for its own stage 27, and a later zero would wipe it out.
    bonusStage_ = 0;
    ballPickActive_ = 0;
    EndBonusScreen();
}
