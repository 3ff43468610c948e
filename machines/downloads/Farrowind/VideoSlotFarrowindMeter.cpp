// VideoSlotFarrowind: the magma meter's fireballs (flying to the meter, exploding, adding their point)
// and the bet-change warning that protects the meter.
#include "machines/downloads/Farrowind/VideoSlotFarrowind.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixSnappingSliderControl.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/SpriteMotion.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotFarrowindTables;

namespace {

// Both frame counts must match the images StageImages(50) loads; a higher number here would ask
// for textures no stage has loaded.
constexpr int FlyingFrames = 40;
constexpr int BlastFrames = 13;
constexpr float FireballSpeed = 1.0f;
constexpr uint32_t DecorativeFlightMs = 1000;
constexpr float DecorativeScale = 0.75f;
// Negative because y grows down the screen, so the arc bends upwards.
constexpr double ArcHeight = -0.25;

// The name has to come out the same as the one built in StageImages(50), since the texture is
// found by name.
std::string FireballFrame(int frame) {
    return VideoSlotFarrowind::Gfx("FireBallAnim/FireBall." + FormatTwoDigits(frame) + ".png");
}

std::string BlastFrame(int frame) {
    return VideoSlotFarrowind::Gfx("BonusMeterBlastAnim/BonusMeterBlast." + FormatTwoDigits(frame) + ".png");
}

// The rectangle is left, top, width, height in pixels, and all four edges count as inside: {100,
// 200, 50, 30} covers x 100 to 150 and y 200 to 230.
bool InsidePixels(const float (&r)[4], float x, float y) {
    return x >= r[0] && x <= r[0] + r[2] && y >= r[1] && y <= r[1] + r[3];
}

} // namespace

// --- fireballs -------------------------------------------------------------------------------------------------

void VideoSlotFarrowind::LaunchFireball(float x, float y, bool decorative, bool counted) {
    // Creates one of three kinds of ball, with x and y as fractions of the screen. A counted one
    // bursts where it stands, a decorative one flies in an arc to the free game's counter, and a
    // plain one flies straight to the meter and adds a point when its blast ends. If both flags
    // are set, counted wins.
    auto ball = std::make_unique<Fireball>();
    const uint32_t now = timeGetTime();
    ball->decorative = decorative;
    ball->counted = counted;
    ball->frameTime = now;
    ball->trailTime = now;
    // Each ball has its own sample, opened now and played by UpdateFireballs on impact, so several
    // balls can explode close together without sharing one.
    ball->sound = std::make_unique<VarnixSample>();
    ball->sound->OpenStreamString(Sound("ZelkExplosion.ogg"), SoundGroupEffects);
    VarnixMovingTexture& image = ball->image;
    image.SetTexture(FireballFrame(0));
    image.SetPosition(x, y);
    if (counted) {
        // A burst in place: it explodes at once and never reaches the meter.
        ball->state = FireballExploding;
        image.SetTexture(BlastFrame(0));
    } else if (decorative) {
        // A kind outside the table, such as -1, falls back to the first entry instead of reading
        // outside CounterPoints.
        int kind = freeGameKind_ >= 0 && freeGameKind_ < T::KindCount ? freeGameKind_ : 0;
        const float toX = T::CounterPoints[kind][0] / 1024.0f, toY = T::CounterPoints[kind][1] / 768.0f;
        image.SetRotation(0.0f);
        image.MoveTo(toX, toY, DecorativeFlightMs);
        // Growth takes half the flight: the ball reaches 0.75 after 500 ms and keeps that size for
        // the rest of the way.
        image.ScaleFromTo(0.0f, DecorativeScale, DecorativeFlightMs / 2);
        ball->arcFromY = y;
        ball->arcToY = toY;
        // The launch point starts the trail, so the first turn in UpdateFireballs needs only two
        // more samples.
        ball->trail.push_back(VarnixPoint{x, y});
    } else {
        const float toX = T::MeterCentreX / 1024.0f, toY = T::MeterCentreY / 768.0f;
        image.SetRotation(GetHeadingDegrees(x, y, toX, toY));
        image.MoveToAtSpeed(toX, toY, FireballSpeed);
        // Has to follow MoveToAtSpeed: the flight time depends on the distance and is known only
        // once the move is set up.
        image.ScaleFromTo(0.0f, 1.0f, image.GetDurationMs() / 2);
    }
    fireballs_.push_back(std::move(ball));
}

// Moves each ball through flying, exploding and finished, and returns how many it found still
// busy.
int VideoSlotFarrowind::UpdateFireballs() {
    const uint32_t now = timeGetTime();
    int busy = 0;
    for (std::unique_ptr<Fireball>& entry : fireballs_) {
        Fireball& ball = *entry;
        VarnixMovingTexture& image = ball.image;
        image.Update();
        if (ball.state == FireballFlying) {
            if (now - ball.frameTime > T::FrameStepMs) {
                // The flight pictures loop: after frame 39 comes frame 0.
                ball.frame = (ball.frame + 1) % FlyingFrames;
                ball.frameTime = now;
                image.SetTexture(FireballFrame(ball.frame));
            }
            // Update has just put the ball on the straight path; while it moves, its y is replaced
            // by the arc's. Once the move has ended, the y from Update stands.
            if (ball.decorative && image.IsMoving()) {
                // An arc up to a quarter of the screen above the straight path, turned along its way.
                image.y = static_cast<float>(LerpWithArc(ball.arcFromY, ball.arcToY, ArcHeight, image.GetProgress()));
                if (now - ball.trailTime > T::FrameStepMs) {
                    ball.trailTime = now;
                    ball.trail.push_back(VarnixPoint{image.x, image.y});
                    // The heading runs from the oldest to the newest of three samples, which is
                    // steadier than using neighbouring frames. With points p0, p1 and p2 the ball
                    // turns along p0 to p2, then p0 is dropped and p1 is the oldest for the next
                    // turn.
                    if (ball.trail.size() >= 3) {
                        image.SetRotation(GetHeadingDegrees(ball.trail.front().x, ball.trail.front().y,
                                                            ball.trail.back().x, ball.trail.back().y));
                        ball.trail.erase(ball.trail.begin());
                    }
                }
            }
            // Tested separately from the arc above, so a ball that arrived in this very Update
            // starts its blast in the same frame.
            if (!image.IsMoving()) {
                ball.state = FireballExploding;
                ball.frame = 0;
                ball.frameTime = now;
                image.SetTexture(BlastFrame(0));
                if (ball.sound) ball.sound->Play(100);
            }
        } else if (ball.state == FireballExploding) {
            if (now - ball.frameTime > T::FrameStepMs) {
                ball.frameTime = now;
                // Frames 0 to 12 are shown; the step that would reach 13 ends the blast instead.
                if (++ball.frame >= BlastFrames) {
                    ball.frame = 0;
                    image.SetAlpha(0.0f);
                    ball.state = FireballFinished;
                    // Only plain balls pay here. Decorative ones carry no point, and counted ones
                    // were either paid by CountFlyingFireballs or launched as a mere burst.
                    if (!ball.counted && !ball.decorative) {
                        // Held by reference so the increment lands in the stored meter.
                        int32_t& meter = CurrentMeter();
                        if (meter < T::MeterMax) ++meter;
                        // The band is taken after the point was added, so a point that crosses
                        // into a new band already plays that band's sound. A full meter still
                        // plays its sound.
                        PlayOwnSound("ZelkLevel" + std::to_string(T::BandOf(meter)) + ".ogg");
                    }
                    // The first finished fireball goes; the rest wait for the next frame.
                    for (auto it = fireballs_.begin(); it != fireballs_.end(); ++it)
                        if ((*it)->state == FireballFinished) {
                            fireballs_.erase(it);
                            break;
                        }
                    // The erase invalidates the loop's iterators and can destroy the ball being
                    // handled, so neither may be used after it.
                    return busy;
                }
                image.SetTexture(BlastFrame(ball.frame));
            }
        }
        if (ball.state != FireballFinished || image.IsAnimating()) ++busy;
    }
    return busy;
}

void VideoSlotFarrowind::DrawFireballs() {
    // Drawn in launch order, so later balls lie over earlier ones.
    for (std::unique_ptr<Fireball>& ball : fireballs_)
        ball->image.Draw();
}

void VideoSlotFarrowind::CountFlyingFireballs() {
    // Pays the points of plain balls that are still flying or exploding without waiting for them.
    // With the meter at 7 and three such balls it becomes 10, if MeterMax allows. The balls carry
    // on visibly.
    for (std::unique_ptr<Fireball>& ball : fireballs_) {
        if (ball->decorative || ball->counted || ball->state == FireballFinished) continue;
        // Stops UpdateFireballs from adding the same point again when the blast ends, and a second
        // call here from paying it twice.
        ball->counted = true;
        int32_t& meter = CurrentMeter();
        if (meter < T::MeterMax) ++meter;
    }
}

// --- the bet-change warning ------------------------------------------------------------------------------------

void VideoSlotFarrowind::ChangeDenomination() {
    // Without an open session nothing is at stake, so the change goes straight through and any
    // warning is taken down. OnWarningEvent comes back through this branch once the player has
    // agreed.
    if (!statsSessionOpened_) {
        VideoSlotMachine::ChangeDenomination();
        if (warningInput_) warningInput_->SetInputEnabled(false);
        warningShown_ = 0;
        EndStatsSession(false);
        return;
    }
    // Nothing to ask if the bet stays the same, and a repeated request must not restart a warning
    // already on screen.
    if (requestedDenomination_ == denominationIndex_ || warningShown_) return;
    // Money was played at this bet: ask before the meter is lost.
    warningShown_ = 1;
    // OnWarningEvent acts on a release only while this is set.
    warningActive_ = 1;
    pressedKeep_ = pressedChange_ = 0;
    if (denominationSlider_ && denominationSlider_->IsDragging()) denominationSlider_->StopDragging();
    EnableGroup(insertMoneyPanel_.get(), false);
    if (warningInput_) warningInput_->SetInputEnabled(true);
}

void VideoSlotFarrowind::WarningInputCallback(void* context, GUIEvent event) {
    // The context is the machine itself, handed over as this in SetCallback at load stage 95.
    if (auto* self = static_cast<VideoSlotFarrowind*>(context)) self->OnWarningEvent(event);
}

void VideoSlotFarrowind::OnWarningEvent(const GUIEvent& event) {
    // Events arrive as screen fractions while the button rectangles are in pixels: 0.5 across
    // becomes 512.
    const float x = event.x * 1024.0f, y = event.y * 768.0f;
    // A press only arms a button. The action waits for a release inside the same rectangle.
    if (event.eventCode == GUIEventLeftPressed) {
        if (!pressedKeep_ && InsidePixels(T::KeepRect, x, y))
            pressedKeep_ = 1;
        else if (!pressedChange_ && InsidePixels(T::ChangeRect, x, y))
            pressedChange_ = 1;
        return;
    }
    if (event.eventCode != GUIEventLeftReleased || !warningActive_) return;
    if (pressedKeep_ && InsidePixels(T::KeepRect, x, y)) {
        warningShown_ = warningActive_ = pressedKeep_ = 0;
        if (warningInput_) warningInput_->SetInputEnabled(false);
        // The denomination asked for is given up: the record keeps the one played.
        requestedDenomination_ = denominationIndex_;
        // The qualified name calls the base class version directly, even if this class overrides
        // InsertMoney.
        VideoSlotMachine::InsertMoney();
    } else if (pressedChange_ && InsidePixels(T::ChangeRect, x, y)) {
        pressedKeep_ = pressedChange_ = 0;
        // Must be cleared before ChangeDenomination is called: with the session still open, that
        // call would stop at its check for a warning already shown and change nothing.
        statsSessionOpened_ = 0;
        // Emptied while the old denomination is still in force; this is the loss the player was
        // warned of.
        CurrentMeter() = 0;
        ChangeDenomination();
    }
}

void VideoSlotFarrowind::DrawWarning() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || !warningShown_) return;
    const std::string folder = T::WarningFolder;
    draw->DrawImage(folder + "WarningPop.png", T::WarningX / 1024.0f, T::WarningY / 768.0f);
    // The highlight follows the mouse position alone, pressed or not, and at most one button is
    // lit.
    const float mx = GetMouseX() * 1024.0f, my = GetMouseY() * 768.0f;
    if (InsidePixels(T::KeepRect, mx, my))
        draw->DrawImage(folder + "DoNotChange.png", T::KeepHighlightX / 1024.0f, T::KeepHighlightY / 768.0f);
    else if (InsidePixels(T::ChangeRect, mx, my))
        draw->DrawImage(folder + "Change.png", T::ChangeHighlightX / 1024.0f, T::ChangeHighlightY / 768.0f);
}
