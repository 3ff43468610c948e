// VideoSlotScarvelle: the lawn bonus's prize wheel. It slides in and out, speeds up on a click,
// turns at full speed for a random time, then draws the winning segment and slows down so that it
// stops exactly on it, ticking as the segment borders pass the pointer.
#include "machines/edition/Scarvelle/VideoSlotScarvelle.h"

#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"

#include <cmath>

namespace T = VideoSlotScarvelleTables;

// UpdateWheel advances these three slides even while the wheel is stopped. It does not update the
// guide, whose fade has to be advanced elsewhere.
void VideoSlotScarvelle::ShowWheel() {
    wheel_.MoveToPoint(wheelHome_, 1000);
    wheelOverlay_.MoveToPoint(overlayHome_, 1000);
    wheelArrow_.MoveToPoint(arrowHome_, 1000);
    guide_.FadeFromTo(0.0f, 1.0f, 1000);
}

// All three parts drop by the same distance, which keeps them aligned. DrawWheel works out that
// distance from the wheel alone and applies it to the segments and digits.
void VideoSlotScarvelle::HideWheel() {
    wheel_.MoveTo(wheelHome_.x, wheelHome_.y + WheelHiddenDrop, 1000);
    wheelOverlay_.MoveTo(overlayHome_.x, overlayHome_.y + WheelHiddenDrop, 1000);
    wheelArrow_.MoveTo(arrowHome_.x, arrowHome_.y + WheelHiddenDrop, 1000);
    guide_.FadeFromTo(1.0f, 0.0f, 1000);
}

void VideoSlotScarvelle::StartWheelSpin() {
    // The instant bonus skips the turn: it draws the segment, sets the angle that shows it and
    // leaves the phase stopped, the same end state as a full spin.
    if (InstaBonus()) {
        wheelPhase_ = WheelStopped;
        wheelSpeedFactor_ = 0.0f;
        wheelHoldMs_ = 0;
        selectedSegment_ = static_cast<int32_t>(RandomUInt32() % SegmentCount);
        wheelTargetAngle_ = 24.0f * static_cast<float>(selectedSegment_);
        wheelAngle_ = wheelTargetAngle_;
        wheel_.SetRotation(wheelAngle_);
        return;
    }
    wheelSpeedFactor_ = FullSpeedFactor;
    // The x of this position serves as the speed in percent, rising from 0 to 100 in 750 ms.
    wheelSpeed_.SetPosition(0.0f, 0.0f);
    wheelSpeed_.MoveTo(100.0f, 0.0f, 750);
    wheelPhase_ = WheelSpeedingUp;
    const uint32_t now = timeGetTime();
    wheelHoldStart_ = now;
    // Restarted here because UpdateWheel leaves it alone while stopped; otherwise the idle time
    // would count as one huge first step.
    wheelLastUpdate_ = now;
    lastTickTime_ = now;
    lastTickSound_ = -1;
}

void VideoSlotScarvelle::BeginWheelSlowDown(int segment) {
    wheelPhase_ = WheelSlowingDown;
    selectedSegment_ = segment;
    wheelTargetAngle_ = 24.0f * static_cast<float>(segment);
    // The rest of this turn, then the target angle, then one more full turn. From 120 degrees to
    // segment 5 (also 120) that is 240 + 120 + 360 = 720, which ends on 120 again.
    wheelTravel_ = (360.0f - wheelAngle_) + wheelTargetAngle_ + 360.0f;
    wheelRemaining_ = wheelTravel_;
    // Speed falls in proportion to the distance covered. The extra 72 degrees keep it above zero
    // at the target: from 100 over 720 degrees, about 9 is left, so the wheel does not stall short
    // of its segment.
    wheelDeceleration_ = wheelSpeed_.x / (wheelTravel_ + 72.0f);
}

void VideoSlotScarvelle::WheelStep(float dt) {
    // At 100 percent the factor is the number of degrees turned per millisecond.
    const float step = wheelSpeed_.x * 0.01f * wheelSpeedFactor_ * dt;
    wheelAngle_ += step;
    if (wheelPhase_ == WheelSlowingDown) {
        wheelRemaining_ -= step;
        float v = wheelSpeed_.x - step * wheelDeceleration_;
        if (v < 0.0f) v = 0.0f;
        wheelSpeed_.SetPosition(v, 0.0f);
    }
    // A long frame can carry the wheel more than one turn.
    wheelAngle_ = std::fmod(wheelAngle_, 360.0f);
    if (wheelAngle_ < 0.0f) wheelAngle_ += 360.0f;
    wheel_.SetRotation(wheelAngle_);
}

void VideoSlotScarvelle::CheckWheelTick(uint32_t now) {
    // A tick needs the angle to be within 5 degrees past a multiple of 24 and more than 50 ms
    // since the last one: 50 degrees qualifies (2 past 48), 60 does not.
    if (std::fmod(wheelAngle_, 24.0f) > 5.0f || now - lastTickTime_ <= 50) return;
    int k = static_cast<int>(RandomUInt32() % 3);
    // Redraws until the sound differs from the last; the -1 set at the start of a spin allows any
    // of the three first.
    while (k == lastTickSound_)
        k = static_cast<int>(RandomUInt32() % 3);
    PlayOwn(tickSounds_[k].get());
    lastTickSound_ = k;
    lastTickTime_ = now;
}

void VideoSlotScarvelle::UpdateWheel() {
    const uint32_t now = timeGetTime();
    const float dt = static_cast<float>(now - wheelLastUpdate_);
    wheel_.Update();
    wheelArrow_.Update();
    wheelOverlay_.Update();
    // While slowing down, WheelStep sets the speed itself, so the timed rise is no longer
    // advanced.
    if (wheelPhase_ == WheelSpeedingUp || wheelPhase_ == WheelFullSpeed) wheelSpeed_.Update();
    if (wheelPhase_ == WheelStopped) return;
    if (dt > 0.0f) {
        WheelStep(dt);
        wheelLastUpdate_ = now;
    }
    CheckWheelTick(now);
    switch (wheelPhase_) {
    case WheelSpeedingUp:
        if (wheelSpeed_.GetProgress() >= 1.0f) {
            wheelPhase_ = WheelFullSpeed;
            // Holds full speed for 1000 to 3000 ms.
            wheelHoldMs_ = 1000 + RandomUInt32() % 2001;
            wheelHoldStart_ = now;
        }
        break;
    case WheelFullSpeed:
        if (now - wheelHoldStart_ > wheelHoldMs_) BeginWheelSlowDown(static_cast<int>(RandomUInt32() % SegmentCount));
        break;
    case WheelSlowingDown:
        // A step that reaches or passes the target ends the turn, however long the frame was.
        if (wheelRemaining_ <= 0.0f || wheelSpeed_.x <= 0.0f) {
            wheelAngle_ = wheelTargetAngle_;
            wheelPhase_ = WheelStopped;
            wheel_.SetRotation(wheelAngle_);
        }
        break;
    default:
        break;
    }
}

void VideoSlotScarvelle::DrawWheel() {
    wheel_.Draw();
    const float drop = wheel_.y - wheelHome_.y;
    const float rotation = wheel_.GetRotation();
    for (int i = 0; i < SegmentCount; ++i) {
        // Segment i sits 24 * i degrees behind the wheel's rotation, so at rotation 48 segment 2
        // is upright at 0 and segment 3 is at -24, wrapped to 336.
        float r = std::fmod(rotation - 24.0f * static_cast<float>(i), 360.0f);
        if (r < 0.0f) r += 360.0f;
        const int kind = segmentKinds_[i];
        if (kind < 0 || kind >= KindCount) continue;
        segmentImage_.SetTexture(std::string(BonusImageFolder) + "Wheel/" + T::OrnamentNames[kind] + ".png");
        segmentImage_.SetPosition(segmentPoint_.x, segmentPoint_.y + drop);
        segmentImage_.SetRotation(r);
        segmentImage_.Draw();
        if (kind != T::OrnamentSpecial) DrawSegmentCount(i, r, drop);
    }
    wheelOverlay_.Draw();
    wheelArrow_.Draw();
}

void VideoSlotScarvelle::DrawSegmentCount(int segment, float rotation, float drop) {
    const int count = segmentCounts_[segment];
    const int digits[4] = {count / 1000 % 10, count / 100 % 10, count / 10 % 10, count % 10};
    bool shown = false;
    for (int d = 0; d < 4; ++d) {
        // Leading zeros are skipped but the last digit is always shown: 105 draws as 105 and 0 as
        // a single 0.
        shown = shown || digits[d] != 0 || d == 3;
        VarnixTextArea* text = digitTexts_[segment * 4 + d].get();
        if (!shown || !text) continue;
        text->SetText(std::string(1, static_cast<char>('0' + digits[d])));
        // The pivot is the wheel's current position, which already includes the slide, so the
        // digit's own point needs the drop added before it is rotated.
        const VarnixPoint centre =
            RotatePointAbout(digitPoints_[d].x, digitPoints_[d].y + drop, wheel_.x, wheel_.y, rotation);
        text->SetCentre(centre.x, centre.y);
        Varnix2DDrawOptions options;
        options.rotationZ = rotation;
        text->Draw(&options);
    }
}
