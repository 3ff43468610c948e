// VideoSlotSivvermoor: the courtroom's life every frame, whatever the jury's state: the verdict buttons'
// blink, the judge's gavel, twirl and face, the jurors' blinks and the defendant's idle looks and
// reactions.
#include "machines/downloads/Sivvermoor/VideoSlotSivvermoor.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"

namespace T = VideoSlotSivvermoorTables;

namespace {

// 3000 + (d x 500 mod 5) ms and the like: a base and one draw's product with 500, wrapped at 32 bits.
int32_t JitteredInterval(int32_t base) {
    return base + static_cast<int32_t>((RandomUInt32() * 500u) % 5u);
}

} // namespace

void VideoSlotSivvermoor::ResetJurorLooks(uint32_t now) {
    for (int j = 0; j < T::JurorCount; ++j) {
        SivvermoorJurorLook& look = jurors_[j];
        look = SivvermoorJurorLook{};
        look.timer = now;
        // Juror 2 does not blink.
        if (j == 2) continue;
        look.intervalMs = JitteredInterval(j == 0 || j == 3 || j == 5 ? 3500 : 3000);
    }
}

void VideoSlotSivvermoor::ResetDefendantLook(uint32_t now) {
    defendant_ = SivvermoorDefendantLook{};
    defendant_.timer = now;
    defendant_.intervalMs = -1; // the first interval is drawn at the next idle update
}

void VideoSlotSivvermoor::AnimateCourtroom(uint32_t now, int mouseX, int mouseY) {
    // The verdict buttons light for 500 ms every 1500 ms, not while the mouse is over them.
    if (blinkOn_ && now - blinkTime_ > T::BlinkOnMs) {
        blinkOn_ = 0;
        blinkTime_ = now;
    }
    if (IsPointInRect(static_cast<float>(mouseX), static_cast<float>(mouseY), static_cast<float>(T::BlinkRect[0]),
                      static_cast<float>(T::BlinkRect[1]), static_cast<float>(T::BlinkRect[2]),
                      static_cast<float>(T::BlinkRect[3]))) {
        blinkOn_ = 0;
        blinkTime_ = now;
    } else if (!blinkOn_ && now - blinkTime_ > T::BlinkOffMs) {
        blinkOn_ = 1;
        blinkTime_ = now;
    }
    AnimateJudge(now);
    AnimateJurors(now);
    AnimateDefendant(now);
}

void VideoSlotSivvermoor::AnimateJudge(uint32_t now) {
    StepPounding(now);
    // The twirl once the judge has been idle long enough.
    if (!pounding_ && !twirling_ && now - poundEndTime_ > static_cast<uint32_t>(twirlIdleMs_)) {
        twirling_ = 1;
        twirlArmRising_ = 1;
        twirlFrame_ = 0;
        twirlStepTime_ = now;
    }
    if (twirling_ && now - twirlStepTime_ > T::TwirlStepMs) {
        twirlStepTime_ = now;
        if (twirlArmRising_) {
            if (++judgeArm_ > 2) {
                judgeArm_ = 2;
                twirlArmRising_ = 0;
                PlayOwn(SampleGavelTwirl);
            }
        } else if (++twirlFrame_ == T::TwirlFrames) {
            judgeArm_ = 3;
        } else if (twirlFrame_ > T::TwirlFrames) {
            twirling_ = 0;
            judgeArm_ = 0;
            poundEndTime_ = now;
            twirlIdleMs_ = T::NextTwirlMs;
        }
    }
    // His face: looking right for a while, blinking now and then; looking left stays until the rules
    // turn it back.
    if (now - judgeHeadTime_ <= static_cast<uint32_t>(judgeHeadMs_)) return;
    if (judgeHead_ == 3 || judgeHead_ == 1) {
        judgeHead_ = 0;
        judgeHeadTime_ = now;
        judgeHeadMs_ = static_cast<int32_t>(RandomUInt32() % 2000u) + 3000;
    } else if (judgeHead_ == 0) {
        judgeHead_ = 1;
        judgeHeadTime_ = now;
        judgeHeadMs_ = static_cast<int32_t>(RandomUInt32() % 150u) + 150;
    }
}

void VideoSlotSivvermoor::AnimateJurors(uint32_t now) {
    if (juryState_ == JuryPollJuror) return;
    for (int j = 0; j < T::JurorCount; ++j) {
        if (j == 2) continue;
        SivvermoorJurorLook& look = jurors_[j];
        if (now - look.timer <= static_cast<uint32_t>(look.intervalMs)) continue;
        if (look.blinking) {
            look.blinking = 0;
            look.head = 0;
            look.timer = now;
            look.intervalMs = JitteredInterval(3000);
        } else if (look.head == 0) {
            look.blinking = 1;
            look.head = 1;
            look.timer = now;
            look.intervalMs = static_cast<int32_t>(RandomUInt32() % 150u) + 150;
        }
    }
}

void VideoSlotSivvermoor::AnimateDefendant(uint32_t now) {
    SivvermoorDefendantLook& d = defendant_;
    const bool oldMan = case_ == T::OldMan;
    if (juryState_ != JuryPollJuror) {
        if (d.intervalMs < 0) {
            d.intervalMs = JitteredInterval(3000);
            d.timer = now;
        } else if (now - d.timer > static_cast<uint32_t>(d.intervalMs)) {
            if (d.idleFace) {
                d.idleFace = 0;
                d.head = 0;
                d.timer = now;
                d.intervalMs = JitteredInterval(oldMan ? 5000 : 3000);
            } else if (d.head == 0) {
                d.idleFace = 1;
                d.head = oldMan ? 2 : 1;
                d.timer = now;
                d.intervalMs = static_cast<int32_t>(RandomUInt32() % 150u) + (oldMan ? 450 : 150);
            }
        }
    }
    if (case_ != T::NervousMan || now - d.stepTime <= 100) return;
    if (d.shaking) {
        d.stepTime = now;
        if (!d.goingDown) {
            if (d.body == 3) d.head = 6;
            if (++d.body > 4) {
                d.body = 3;
                d.goingDown = 1;
            }
        } else {
            if (d.body == 2) d.head = 5;
            if (--d.body < 0) ResetDefendantLook(now);
        }
    } else if (d.thumbsUp) {
        d.stepTime = now;
        if (!d.goingDown) {
            if (++d.thumb > 4) {
                d.thumb = 2;
                d.goingDown = 1;
            }
        } else if (--d.thumb < 0) {
            ResetDefendantLook(now);
        }
    }
}
