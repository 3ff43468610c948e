// VideoSlotVadavudo: the wall-breaking bonus's rules, its clock, the ball's flight against the walls,
// the paddle, the key and the wall, and its input. The left button's release comes through the
// "BonusRoundInputPanel"; the paddle follows the mouse.
#include "machines/downloads/Vadavudo/VideoSlotVadavudo.h"

#include "engine/MouseCursor.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace T = VideoSlotVadavudoTables;

namespace {

// Pixels of the 1024 x 768 basis, normalised.
constexpr float Wide(float px) {
    // Horizontal pixels become a fraction of the screen's width: 512 gives 0.5.
    return px / 1024.0f;
}
// Heights have their own divisor, so the 20 px ball is about 0.0195 wide but 0.026 high; a value
// from one axis must not be used on the other.
constexpr float High(float px) {
    return px / 768.0f;
}

void SetCursorVisible(bool visible) {
    if (MouseCursor* cursor = GetMouseCursor()) cursor->SetVisible(visible);
}

} // namespace

// --- start ------------------------------------------------------------------------------------------------

void VideoSlotVadavudo::ServeBall() {
    // Puts the ball back at its start with the lowest speed, so speed gained from paddle hits is
    // lost with the ball. Positive y is down, so it leaves down and to the right at about 0.276 of
    // the screen per second on each axis.
    ballX_ = Wide(T::ServeX);
    ballY_ = High(T::ServeY);
    ballSpeed_ = T::ServeSpeed;
    ballVelocityX_ = ballSpeed_ * std::sin(DegreesToRadians(45.0f));
    ballVelocityY_ = ballVelocityX_;
    SetBallRect();
}

// Copies the position into the rectangle that the collision tests read. Call it after changing
// ballX_ or ballY_, or the next test works on the old place.
void VideoSlotVadavudo::SetBallRect() {
    ballRect_[0] = ballX_;
    ballRect_[1] = ballY_;
    ballRect_[2] = Wide(T::BallSize);
    ballRect_[3] = High(T::BallSize);
}

void VideoSlotVadavudo::BuildWall() {
    for (int r = 0; r < T::WallRows; ++r)
        for (int c = 0; c < T::WallColumns; ++c) {
            // Blocks are stored row by row: row 2, column 3 is index 41, at x 188 and y 310 px.
            // The last column ends at 987 px, just inside the right wall.
            VadavudoWallBlock& block = wallBlocks_[r * T::WallColumns + c];
            block.x = Wide(T::WallLeft + T::BlockPitchX * static_cast<float>(c));
            block.y = High(T::WallTop + T::BlockPitchY * static_cast<float>(r));
            block.width = Wide(T::BlockWidth);
            block.height = High(T::BlockHeight);
            block.imageIndex = r;
            // The top row takes two hits, the first of which cracks the block.
            block.hitsLeft = r == 0 ? 2 : 1;
        }
}

void VideoSlotVadavudo::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    const uint32_t now = timeGetTime();
    ClearBonusAward();
    // The opening prize equals the full clock at the tick rate: 140 s times 11 is 1540 bets per
    // line.
    bonusGameTotal_ = T::StartPrize * betPerLine_;
    bonusState_ = BlockBonusRules;
    // No sound has the number -1, so the first bounce may pick any of them.
    lastBounceSound_ = -1;
    timeLeftMs_ = T::StartTimeMs;
    lastTickTime_ = now;
    ballLostTime_ = 0;
    paddleRect_[0] = Wide(T::PaddleStartX);
    paddleRect_[1] = High(T::PaddleTop);
    paddleRect_[2] = Wide(T::PaddleWidth);
    paddleRect_[3] = High(T::PaddleHeight);
    ServeBall();
    // Zero means "no step yet": StepBall then takes the time and leaves the ball where it is, so
    // the time spent on the rules does not become movement.
    ballLastStepTime_ = 0;
    BuildWall();
    keyRect_[0] = Wide(T::KeyRect[0]);
    keyRect_[1] = High(T::KeyRect[1]);
    keyRect_[2] = Wide(T::KeyRect[2]);
    keyRect_[3] = High(T::KeyRect[3]);
    ownSoundsPlayed_.Record(SampleBonusMusic);
    if (VarnixSample* music = ownSamples_[SampleBonusMusic].get())
        music->FadeIn(static_cast<int>(T::MusicFadeMs), 100, FadeInPlayLooped);
    rulesPanel_.SetTexture(BonusImage("Rules.png"));
    rulesPanel_.SetPosition(Wide(T::RulesPoint[0]), High(T::RulesPoint[1]));
    rulesPanel_.SetAlpha(1.0f);
    resultPanel_.SetTexture(BonusImage("FinalBonus.png"));
    resultPanel_.SetPosition(Wide(T::ResultPoint[0]), High(T::ResultPoint[1]));
    resultPanel_.SetAlpha(0.0f);
    if (keyMovie_) {
        keyMovie_->ShowFrame(0);
        keyMovie_->Play(true);
    }
    keyTaken_ = 0;
    SetCursorVisible(false);
    if (developerMode_)
        Platform::LogLine("Dev Mode: Vadavudo wall bonus triggered: prize " + std::to_string(bonusGameTotal_));
}

// --- the clock ------------------------------------------------------------------------------------------

void VideoSlotVadavudo::TickPrize() {
    // Works from whole seconds left, in 64 bits. With 50 s left the prize is 550 bets per line;
    // from 2 s down, 22 or less is raised to the floor of 30.
    const int64_t prize = static_cast<int64_t>(timeLeftMs_ / 1000) * betPerLine_ * T::PrizePerSecond;
    bonusGameTotal_ = std::max(prize, T::LeastPrize * betPerLine_);
}

void VideoSlotVadavudo::ShowResult(const std::string& image) {
    resultPanel_.SetTexture(BonusImage(image));
    // Fading from the present alpha avoids a jump if the panel is already partly visible.
    resultPanel_.FadeFromTo(resultPanel_.GetAlpha(), 1.0f, T::ResultFadeMs);
}

void VideoSlotVadavudo::UpdateBonusGameScreen() {
    if (!IsBonusRunning()) return;
    if (PlaysItself()) {
        // The developer's insta-spin or auto play: the bonus is played out at once.
        PlayBonusAtOnce();
        EndBonusScreen();
        return;
    }
    UpdateBonusAt(timeGetTime(), GetMousePosition().x);
}

// Time and mouse position come in as arguments so that PlayWallAtOnce can run the same rules on a
// clock and paddle of its own.
void VideoSlotVadavudo::UpdateBonusAt(uint32_t now, float mouseX) {
    rulesPanel_.Update();
    resultPanel_.Update();
    if (keyMovie_) keyMovie_->Update();
    if (bonusState_ == BlockBonusPlaying) {
        // An empty clock (a lost ball took its last seconds) ticks no more: a frame that comes late
        // must not bring the prize down to its floor.
        if (timeLeftMs_ > 0 && now - lastTickTime_ > static_cast<uint32_t>(T::TickMs)) {
            // The prize is set before the second is taken off, so the first tick still gives the
            // full 1540.
            TickPrize();
            timeLeftMs_ -= T::TickMs;
            // Restarting from now drops any excess: a frame 2500 ms late costs one second of the
            // clock, not two.
            lastTickTime_ = now;
        }
        // Also catches a clock that a lost ball took below zero. The prize then stays as the last
        // tick left it.
        if (timeLeftMs_ <= 0) {
            bonusState_ = BlockBonusOver;
            ShowResult("FinalBonus.png");
            PlayOwn(SampleTimeUp);
        }
        // The mouse marks the paddle's centre, so half its width comes off; the two checks below
        // keep it between the side walls.
        float x = mouseX - Wide(T::PaddleWidth / 2);
        if (x < Wide(T::LeftWall)) x = Wide(T::LeftWall);
        if (x + Wide(T::PaddleWidth) > Wide(T::RightWall)) x = Wide(T::PaddleMaxX);
        paddleRect_[0] = x;
        StepBall(now);
    } else if (bonusState_ == BlockBonusBallLost) {
        // The unsigned difference stays right when the millisecond counter wraps. Both stamps are
        // then renewed, so the wait costs no clock time and does not make the ball jump.
        if (now - ballLostTime_ > T::NewBallWaitMs) {
            bonusState_ = BlockBonusPlaying;
            ballLastStepTime_ = 0;
            lastTickTime_ = now;
            PlayOwn(SampleNewBall);
        }
    }
}

// --- the ball -----------------------------------------------------------------------------------------------

void VideoSlotVadavudo::PlayBounce() {
    // One sound is chosen per StepBall call and kept for further bounces in it, as StepBall sets
    // this to -1 once, before its sub-steps.
    if (bounceThisStep_ < 0) {
        int32_t pick = static_cast<int32_t>(RandomUInt32() % T::BounceSoundCount);
        // Draws again until the sound differs from the previous one; this ends only because there
        // is more than one bounce sound.
        while (pick == lastBounceSound_)
            pick = static_cast<int32_t>(RandomUInt32() % T::BounceSoundCount);
        lastBounceSound_ = pick;
        bounceThisStep_ = pick;
    }
    ownSoundsPlayed_.Record(SampleBounceFirst + bounceThisStep_);
    VarnixSample* sample = ownSamples_[SampleBounceFirst + bounceThisStep_].get();
    if (sample && !sample->IsPlaying()) sample->Play(100);
}

// A hit needs the ball moving right and the block's left edge inside the ball's right half. With
// the ball at 100 to 120 px, an edge at 115 counts and one at 105 does not.
bool VideoSlotVadavudo::BallHitsBlockLeft(const VadavudoWallBlock& block) const {
    const float* b = ballRect_;
    return ballVelocityX_ > 0.0f && block.x > b[0] + b[2] / 2 && block.x < b[0] + b[2] && block.y <= b[1] + b[3] &&
           block.y + block.height >= b[1] &&
           DoRectsOverlap(b[0], b[1], b[2], b[3], block.x, block.y, block.width, block.height);
}

// The mirror case: moving left, with the block's right edge in the ball's left half. For a ball at
// 100 to 120 px, 104 counts.
bool VideoSlotVadavudo::BallHitsBlockRight(const VadavudoWallBlock& block) const {
    const float* b = ballRect_;
    const float right = block.x + block.width;
    return ballVelocityX_ < 0.0f && right > b[0] && right < b[0] + b[2] / 2 && block.y <= b[1] + b[3] &&
           block.y + block.height >= b[1] &&
           DoRectsOverlap(b[0], b[1], b[2], b[3], block.x, block.y, block.width, block.height);
}

// Falling onto a block: its top edge must lie in the ball's lower half.
bool VideoSlotVadavudo::BallHitsBlockTop(const VadavudoWallBlock& block) const {
    const float* b = ballRect_;
    const float bottom = b[1] + b[3];
    return ballVelocityY_ > 0.0f && block.y > bottom - b[3] / 2 && block.y < bottom && block.x <= b[0] + b[2] &&
           block.x + block.width >= b[0] &&
           DoRectsOverlap(b[0], b[1], b[2], b[3], block.x, block.y, block.width, block.height);
}

// Rising into a block: its bottom edge must lie in the ball's upper half.
bool VideoSlotVadavudo::BallHitsBlockBottom(const VadavudoWallBlock& block) const {
    const float* b = ballRect_;
    const float bottom = block.y + block.height;
    return ballVelocityY_ < 0.0f && bottom > b[1] && bottom < b[1] + b[3] / 2 && block.x <= b[0] + b[2] &&
           block.x + block.width >= b[0] &&
           DoRectsOverlap(b[0], b[1], b[2], b[3], block.x, block.y, block.width, block.height);
}

void VideoSlotVadavudo::StepBall(uint32_t now) {
    if (ballLastStepTime_ == 0) {
        // The first frame after a serve only starts the ball's clock.
        ballLastStepTime_ = now;
        return;
    }
    // Seconds since the last step. A 16 ms frame makes eight sub-steps of 2 ms, so even at top
    // speed the ball moves no more than 2 px across between tests; longer frames make longer
    // sub-steps.
    const float dt = static_cast<float>(now - ballLastStepTime_) * 0.001f;
    paddleSoundThisStep_ = false;
    bounceThisStep_ = -1;
    const float ballW = Wide(T::BallSize), ballH = High(T::BallSize);
    for (int step = 0; step < T::SubSteps; ++step) {
        ballX_ += ballVelocityX_ * dt / T::SubSteps;
        ballY_ += ballVelocityY_ * dt / T::SubSteps;
        SetBallRect();
        // The side walls.
        if (ballX_ < Wide(T::LeftWall)) {
            PlayBounce();
            // Setting the ball flush with the wall keeps the next sub-step from finding it outside
            // and turning it back again.
            ballX_ = Wide(T::LeftWall);
            ballVelocityX_ = -ballVelocityX_;
        } else if (ballX_ + ballW > Wide(T::RightWall)) {
            PlayBounce();
            ballX_ = Wide(T::RightWall) - ballW;
            ballVelocityX_ = -ballVelocityX_;
        }
        // The ceiling (silent) and the floor, where the ball is lost.
        if (ballY_ < High(T::Ceiling)) {
            ballY_ = High(T::Ceiling);
            ballVelocityY_ = -ballVelocityY_;
        } else if (ballY_ >= High(T::LostLine)) {
            bonusState_ = BlockBonusBallLost;
            if (VarnixSample* lose = ownSamples_[SampleLoseBall].get()) {
                if (!lose->IsPlaying()) lose->Play(100);
            }
            ownSoundsPlayed_.Record(SampleLoseBall);
            // The clock may go below zero here; the prize is not recalculated until a later tick.
            timeLeftMs_ -= T::LostBallMs;
            ServeBall();
            ballLastStepTime_ = now;
            ballLostTime_ = now;
            if (developerMode_)
                Platform::LogLine("Dev Mode: Vadavudo ball lost, " + std::to_string(timeLeftMs_ / 1000) + " s left");
            // Leaves the remaining sub-steps undone, so the newly served ball waits at its start.
            return;
        }
        SetBallRect();
        // The paddle: the ball goes up at an angle chosen by how far from its centre it landed.
        if (DoRectsOverlap(ballRect_[0], ballRect_[1], ballRect_[2], ballRect_[3], paddleRect_[0], paddleRect_[1],
                           paddleRect_[2], paddleRect_[3])) {
            if (!paddleSoundThisStep_) {
                paddleSoundThisStep_ = true;
                ownSoundsPlayed_.Record(SamplePaddleHit);
                VarnixSample* hit = ownSamples_[SamplePaddleHit].get();
                if (hit && !hit->IsPlaying()) hit->Play(100);
            }
            // One pixel of clearance keeps the next sub-step from counting the same landing twice.
            ballY_ = paddleRect_[1] - ballH - High(1.0f);
            SetBallRect();
            // Thirty paddle hits take the speed from 0.390625 to its limit of 0.9765625. Walls and
            // blocks only turn the ball.
            ballSpeed_ = std::min(ballSpeed_ + T::SpeedStep, T::MaxSpeed);
            // Distance between the centres in pixels, negative on the left. A ball centred at 540
            // on a paddle centred at 512.5 gives 27.5, which selects 45 degrees.
            const float d = ((ballRect_[0] + Wide(T::BallSize / 2)) - (paddleRect_[0] + paddleRect_[2] / 2)) * 1024.0f;
            float degrees = T::AngleDegrees[T::AngleSteps - 1];
            for (int a = 0; a < T::AngleSteps - 1; ++a)
                if (std::fabs(d) >= T::AngleOffsets[a]) {
                    degrees = T::AngleDegrees[a];
                    break;
                }
            const float angle = DegreesToRadians(degrees);
            // The left half sends the ball left, the right half and the exact centre send it
            // right.
            if (d < 0.0f) {
                PlayBounce();
                ballVelocityX_ = -ballSpeed_ * std::cos(angle);
            } else {
                ballVelocityX_ = ballSpeed_ * std::cos(angle);
            }
            ballVelocityY_ = -ballSpeed_ * std::sin(angle);
        }
        // The key.
        if (DoRectsOverlap(ballRect_[0], ballRect_[1], ballRect_[2], ballRect_[3], keyRect_[0], keyRect_[1], keyRect_[2],
                           keyRect_[3])) {
            // The prize stays at its last tick's value, since the clock and ball run only while
            // playing.
            bonusState_ = BlockBonusOver;
            PlayOwn(SampleKey);
            keyTaken_ = 1;
            ShowResult("FinalBonus_Escape.png");
            if (developerMode_) Platform::LogLine("Dev Mode: Vadavudo key reached");
            return;
        }
        // The wall: every standing block against the ball as it stands, each side test moving it clear.
        bool flipX = false, flipY = false;
        for (VadavudoWallBlock& block : wallBlocks_) {
            if (block.hitsLeft <= 0) continue;
            bool hit = false;
            // The order matters at corners: a side hit moves the ball a pixel clear, so the top
            // and bottom tests then fail. A block thus loses at most one hit per sub-step.
            if (BallHitsBlockLeft(block)) {
                flipX = hit = true;
                ballX_ = block.x - Wide(1.0f) - ballW;
                SetBallRect();
            }
            if (BallHitsBlockRight(block)) {
                flipX = hit = true;
                ballX_ = block.x + block.width + Wide(1.0f);
                SetBallRect();
            }
            if (BallHitsBlockTop(block)) {
                flipY = hit = true;
                ballY_ = block.y - High(1.0f) - ballH;
                SetBallRect();
            }
            if (BallHitsBlockBottom(block)) {
                flipY = hit = true;
                ballY_ = block.y + block.height + High(1.0f);
                SetBallRect();
            }
            if (!hit) continue;
            --block.hitsLeft;
            // A top-row block goes from 2 to 1, takes the cracked image and bounces; its next hit
            // brings it to 0 and breaks it, as the first hit does for the other rows.
            if (block.hitsLeft == 1 && block.imageIndex == 0) {
                block.imageIndex = T::CrackedImage;
                PlayBounce();
            } else {
                ownSoundsPlayed_.Record(SampleBlockBreak);
                if (VarnixSample* brk = ownSamples_[SampleBlockBreak].get()) brk->Play(100);
            }
        }
        // Turned once after the loop: two blocks struck together would otherwise reverse the ball
        // twice and let it carry on through.
        if (flipX) ballVelocityX_ = -ballVelocityX_;
        if (flipY) ballVelocityY_ = -ballVelocityY_;
    }
    ballLastStepTime_ = now;
}

// --- input ------------------------------------------------------------------------------------------------

void VideoSlotVadavudo::BonusInputCallback(void* context, GUIEvent event) {
    // The context must be the machine itself, as it is cast back without a check.
    static_cast<VideoSlotVadavudo*>(context)->OnBonusInput(event);
}

// Acts on the release in two states: it dismisses the rules, and it closes the result once that
// panel has finished fading in. Releases during play or between balls do nothing.
void VideoSlotVadavudo::OnBonusInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    if (bonusState_ == BlockBonusRules) {
        bonusState_ = BlockBonusPlaying;
        rulesPanel_.FadeFromTo(rulesPanel_.GetAlpha(), 0.0f, T::RulesFadeMs);
    } else if (bonusState_ == BlockBonusOver && !resultPanel_.IsAnimating()) {
        SettleBonus();
        EndBonusScreen();
    }
}

// --- the end ------------------------------------------------------------------------------------------------

void VideoSlotVadavudo::SettleBonus() {
    // Shared by the player's click and the at-once path; both call EndBonusScreen afterwards or
    // leave that to their caller. It undoes what StartBonusGame set up, fading out the music and
    // showing the cursor.
    bonusState_ = BlockBonusIdle;
    if (VarnixSample* music = ownSamples_[SampleBonusMusic].get())
        music->FadeOut(static_cast<int>(T::MusicFadeMs), music->GetVolume(), FadeEndStop);
    SetCursorVisible(true);
    // The win waits for the evaluation of the spin that won the bonus (EvaluateScatters).
    AwardBonus();
    // Rounds, total and largest into the record's block at 88, then the session window again.
    RecordBonusRoundAndShowStats();
}

void VideoSlotVadavudo::PlayWallAtOnce() {
    // The rules are clicked away and the game is played on a clock of its own, a frame every
    // AtOnceFrameMs, until the key is reached or the time is up: the paddle is put under the ball
    // each frame, the point of the paddle it meets drawn from the generator each time the ball
    // turns down, so the ball leaves at the angle that point gives.
    if (bonusState_ == BlockBonusRules) {
        bonusState_ = BlockBonusPlaying;
        rulesPanel_.SetAlpha(0.0f);
    }
    uint32_t now = timeGetTime();
    // The stamps move to the start of this private clock so that no earlier time is charged. A
    // zero ballLastStepTime_ is left alone because it still means "no step yet".
    lastTickTime_ = now;
    if (ballLastStepTime_ != 0) ballLastStepTime_ = now;
    if (bonusState_ == BlockBonusBallLost) ballLostTime_ = now;
    float aim = 0.0f;
    bool falling = false;
    // The frame limit guarantees an end even if neither the key nor the time-up is reached.
    for (int frame = 0; frame < AtOnceFrameLimit && bonusState_ != BlockBonusOver; ++frame) {
        if (ballVelocityY_ > 0.0f && !falling) {
            // The reach is 63 - 8 = 55, so the aim runs from -55 to 55 px and stays short of the
            // paddle's ends.
            const int32_t reach = static_cast<int32_t>(T::PaddleWidth / 2) - 8;
            aim = static_cast<float>(static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(2 * reach + 1)) - reach);
        }
        // Remembering the direction makes the draw happen once per descent, not on each falling
        // frame.
        falling = ballVelocityY_ > 0.0f;
        now += AtOnceFrameMs;
        // The paddle's centre goes aim pixels left of the ball's: an aim of 35 lands the ball
        // about 35 px right of centre, for 30 degrees. Near a side wall the paddle's limits can
        // shift that point.
        UpdateBonusAt(now, ballX_ + Wide(T::BallSize / 2) - Wide(aim));
    }
}

void VideoSlotVadavudo::PlayBonusAtOnce() {
    if (!IsBonusRunning()) return;
    // Played out from where it stands; the prize frozen when the key is reached or the time is up.
    if (bonusState_ != BlockBonusOver) PlayWallAtOnce();
    SettleBonus();
}
