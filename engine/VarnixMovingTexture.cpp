/*
 * Advances the tweens once per frame and, when a leg of an effect has ended, starts the next leg
 * or ends the effect. The public starters set the state flags and the first leg. Update moves the
 * tweens first and then lets the cross-fade, rotation and pulse steps judge the new values.
 * Drawing leaves that state alone: BuildOptions turns the tween values into one set of options,
 * which goes to the movie, the text area or the image manager according to the mode flags. A pulse
 * shares its tween with plain fades or scalings, so starting one replaces the motion of the other.
 */
#include "engine/VarnixMovingTexture.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"

#include <cmath>

VarnixMovingTexture::VarnixMovingTexture()
    : fadePeriodMs_(DefaultPeriodMs), scalePulsePeriodMs_(DefaultPeriodMs), rotationPeriodMs_(DefaultPeriodMs),
      swingPauseMs_(0), pauseStartMs_(timeGetTime()), swingMode_(0), endless_(0), rotationEffectOn_(0),
      startTowardB_(1), direction_(1), rockMode_(0), repeatCount_(1), angleA_(0.0f), angleB_(0.0f), swingCentre_(0.0f),
      videoMode_(0), movie_(nullptr), textAreaMode_(0), textArea_(nullptr), flipHorizontal_(0), flipVertical_(0),
      crossFading_(0), scaleXMultiplier_(1.0f), scaleYMultiplier_(1.0f), swingLegToCentre_(0), rockLegTowardB_(1) {
    scaleTween_.SetPosition(0.0f, 1.0f);
    alphaTween_.SetPosition(0.0f, 1.0f);
    rotationTween_.SetPosition(0.0f, 0.0f);
}

VarnixMovingTexture::~VarnixMovingTexture() = default;

// --- what is drawn -------------------------------------------------------------------------------

void VarnixMovingTexture::SetTexture(const std::string& name) {
    // A running cross-fade is not cancelled: its next image still replaces this name when the fade
    // ends. The movie and text area pointers stay set and are merely not drawn.
    textureName_ = name;
    videoMode_ = 0;
    textAreaMode_ = 0;
}

void VarnixMovingTexture::SetBinkVideo(VarnixBinkVideo* movie) {
    movie_ = movie;
    videoMode_ = 1;
    textAreaMode_ = 0;
}

void VarnixMovingTexture::SetTextArea(VarnixTextArea* area) {
    textArea_ = area;
    textAreaMode_ = 1;
    videoMode_ = 0;
}

// --- immediate values ----------------------------------------------------------------------------

void VarnixMovingTexture::SetScale(float scale) {
    scaleTween_.SetPosition(0.0f, scale);
}

void VarnixMovingTexture::SetAlpha(float alpha) {
    alphaTween_.SetPosition(0.0f, alpha);
}

void VarnixMovingTexture::SetRotation(float degrees) {
    rotationTween_.SetPosition(0.0f, degrees);
}

// --- tweens and effects --------------------------------------------------------------------------

void VarnixMovingTexture::ScaleFromTo(float from, float to, uint32_t legMs) {
    scaleTween_.SetPosition(0.0f, from);
    scaleTween_.MoveTo(0.0f, to, legMs);
}

void VarnixMovingTexture::PulseScale(float from, float to, uint32_t legMs, uint32_t holdMs, uint32_t returnMs,
                                     bool repeat) {
    StartPulse(scalePulse_, legMs, holdMs, returnMs, repeat, 0);
    ScaleFromTo(from, to, legMs);
}

void VarnixMovingTexture::FadeFromTo(float from, float to, uint32_t legMs) {
    // A cross-fade uses the alpha tween as the mix of its two images and its progress as the
    // moment to switch them, so another fade would disturb both.
    if (crossFading_) return;
    alphaTween_.SetPosition(0.0f, from);
    alphaTween_.MoveTo(0.0f, to, legMs);
}

void VarnixMovingTexture::FadeFromToDefault(float from, float to) {
    FadeFromTo(from, to, fadePeriodMs_);
}

void VarnixMovingTexture::CrossFadeTo(float from, float to, uint32_t legMs, const std::string& next) {
    // There is no guard against a running cross-fade: the image that was coming in is dropped, and
    // the current one stays the outgoing image.
    crossFading_ = 1;
    nextTextureName_ = next;
    alphaTween_.SetPosition(0.0f, from);
    alphaTween_.MoveTo(0.0f, to, legMs);
}

void VarnixMovingTexture::PulseAlpha(float from, float to, uint32_t legMs, uint32_t holdMs, uint32_t returnMs,
                                     bool repeat, int repeatCount) {
    // FadeFromTo makes the same test, but by then the pulse would already be switched on without a
    // leg of its own.
    if (crossFading_) return;
    StartPulse(alphaPulse_, legMs, holdMs, returnMs, repeat, repeatCount);
    FadeFromTo(from, to, legMs);
}

void VarnixMovingTexture::RotateFromTo(float from, float to, uint32_t turnMs, int repeatCount) {
    rotationTween_.SetPosition(0.0f, from);
    rotationTween_.MoveTo(0.0f, to, turnMs);
    StartRotationEffect(RotationKind::Turn, from, to, turnMs, repeatCount);
}

void VarnixMovingTexture::Rock(float a, float b, uint32_t periodMs, int repeatCount) {
    // Has to come before RockLeg, which reads the angles and the period stored here.
    StartRotationEffect(RotationKind::Rock, a, b, periodMs, repeatCount);
    startTowardB_ = direction_ = b > a ? 1 : 0;
    rotationTween_.SetPosition(0.0f, a);
    RockLeg(true);
}

void VarnixMovingTexture::Swing(float centre, float amplitude, uint32_t periodMs, uint32_t pauseMs, int repeatCount,
                                bool startPositive) {
    swingCentre_ = centre;
    // Centre 0 with amplitude 30 gives ends of -30 and 30, since fmod keeps the sign of its first
    // argument.
    StartRotationEffect(RotationKind::Swing, std::fmod(centre - amplitude, 360.0f),
                        std::fmod(centre + amplitude, 360.0f), periodMs, repeatCount);
    startTowardB_ = startPositive ? 1 : 0;
    swingPauseMs_ = pauseMs;
    direction_ = startPositive ? 1 : 0;
    pauseStartMs_ = timeGetTime();
    rotationTween_.SetPosition(0.0f, centre);
    SwingLeg(startPositive ? angleB_ : angleA_, false);
}

void VarnixMovingTexture::StartRotationEffect(RotationKind kind, float a, float b, uint32_t periodMs, int repeatCount) {
    angleA_ = a;
    angleB_ = b;
    rotationPeriodMs_ = periodMs;
    repeatCount_ = repeatCount;
    endless_ = repeatCount == 0 ? 1 : 0;
    rotationEffectOn_ = 1;
    // A plain turn leaves both flags at 0, which is how UpdateRotationEffect recognises it.
    // Setting both each time also lets a new effect replace one of another kind.
    rockMode_ = kind == RotationKind::Rock ? 1 : 0;
    swingMode_ = kind == RotationKind::Swing ? 1 : 0;
}

void VarnixMovingTexture::SwingLeg(float to, bool toCentre) {
    swingLegToCentre_ = toCentre ? 1 : 0;
    // Pauses come on top of the period: 1000 ms with a pause of 100 ms makes four legs of 250 ms
    // and two pauses, about 1200 ms for a repeat.
    rotationTween_.MoveTo(0.0f, to, rotationPeriodMs_ / 4);
}

void VarnixMovingTexture::RockLeg(bool towardB) {
    rockLegTowardB_ = towardB ? 1 : 0;
    rotationTween_.MoveTo(0.0f, towardB ? angleB_ : angleA_, rotationPeriodMs_ / 2);
}

void VarnixMovingTexture::StopScalePulse() {
    scalePulse_.on = 0;
}

void VarnixMovingTexture::StopAlphaPulse() {
    alphaPulse_.on = 0;
}

void VarnixMovingTexture::StopSwing() {
    swingMode_ = 0;
    // All three kinds of rotation share this flag, so a turn or a rock ends here too.
    rotationEffectOn_ = 0;
}

void VarnixMovingTexture::StopRotation() {
    rotationEffectOn_ = 0;
}

void VarnixMovingTexture::StopEffects() {
    StopScalePulse();
    StopAlphaPulse();
    StopSwing();
    StopRotation();
    // The alpha tween runs on, and from now on the current image is drawn with its value directly
    // instead of with one minus it.
    crossFading_ = 0;
}

bool VarnixMovingTexture::IsAnimating() const {
    return rotationEffectOn_ || IsMoving() || alphaTween_.y != alphaTween_.GetTargetY() ||
           scaleTween_.y != scaleTween_.GetTargetY() || alphaPulse_.on || scalePulse_.on;
}

// --- per frame -----------------------------------------------------------------------------------

void VarnixMovingTexture::Update() {
    MoveableItem::Update();
    alphaTween_.Update();
    scaleTween_.Update();
    rotationTween_.Update();
    const uint32_t now = timeGetTime();

    // Runs before the pulses, so that FadeFromTo accepts a new leg again in the frame in which the
    // cross-fade ends.
    if (crossFading_ && alphaTween_.GetProgress() >= 1.0f) {
        crossFading_ = 0;
        textureName_ = nextTextureName_;
        nextTextureName_.clear();
    }
    if (rotationEffectOn_) UpdateRotationEffect(now);
    // The period passed here applies to repeated legs out only. With a first leg of 200 ms and the
    // default period, the later ones take 500 ms.
    if (alphaPulse_.on) UpdatePulse(alphaPulse_, alphaTween_, &VarnixMovingTexture::FadeFromTo, fadePeriodMs_, now);
    if (scalePulse_.on)
        UpdatePulse(scalePulse_, scaleTween_, &VarnixMovingTexture::ScaleFromTo, scalePulsePeriodMs_, now);
}

void VarnixMovingTexture::UpdateRotationEffect(uint32_t now) {
    const bool legRunning = rotationTween_.GetProgress() < 1.0f;
    // With centre 0, amplitude 30 and a positive start, the legs run 0 to 30, 30 to 0, 0 to -30
    // and -30 to 0. direction_ flips at each outer end, so at the centre it already names the next
    // side. It matches startTowardB_ again only after the fourth leg, where the repeat is counted.
    if (swingMode_) {
        if (legRunning) {
            // Renewed in every frame of a running leg, so the pause is measured from the last
            // frame in which the picture still moved.
            pauseStartMs_ = now;
            return;
        }
        const bool pauseOver = swingPauseMs_ == 0 || now - pauseStartMs_ > swingPauseMs_;
        const bool towardB = direction_ != 0;
        if (swingLegToCentre_) {
            // Back at the centre from the other side: one repeat is over when the swing began
            // toward the side it heads for now.
            if ((startTowardB_ != 0) == towardB && !endless_ && --repeatCount_ <= 0) {
                rotationTween_.SetPosition(0.0f, swingCentre_);
                rotationEffectOn_ = 0;
                return;
            }
            SwingLeg(towardB ? angleB_ : angleA_, false);
        } else if (pauseOver) {
            direction_ = towardB ? 0 : 1;
            SwingLeg(swingCentre_, true);
        }
        return;
    }

    if (legRunning) return;
    if (rockMode_) {
        if (rockLegTowardB_) {
            RockLeg(false);
            return;
        }
        // Counted only after a leg back to a: a count of 2 runs a, b, a, b, a. An endless rock
        // never touches the count.
        if (!endless_ && --repeatCount_ <= 0) {
            rotationTween_.SetPosition(0.0f, angleA_);
            rotationEffectOn_ = 0;
            return;
        }
        RockLeg(true);
        return;
    }

    if (endless_) {
        RotateFromTo(angleA_, angleB_, rotationPeriodMs_, 0);
    } else if (--repeatCount_ <= 0) {
        rotationEffectOn_ = 0; // the rotation stays at b
    } else {
        // The count left is at least 1 here, so passing it on cannot be taken for the 0 that means
        // endless. A count of 3 restarts with 2, then with 1, and then stops.
        RotateFromTo(angleA_, angleB_, rotationPeriodMs_, repeatCount_);
    }
}

void VarnixMovingTexture::StartPulse(Pulse& pulse, uint32_t legMs, uint32_t holdMs, uint32_t returnMs, bool repeat,
                                     int repeatCount) {
    // Sets the state only; the caller starts the first leg out right after this.
    pulse.on = 1;
    pulse.forward = 1;
    pulse.holding = 0;
    pulse.repeat = repeat ? 1 : 0;
    pulse.repeatCount = repeatCount;
    pulse.cyclesDone = 0;
    pulse.holdMs = holdMs;
    pulse.returnMs = returnMs != 0 ? returnMs : legMs;
}

void VarnixMovingTexture::UpdatePulse(Pulse& pulse, const Tween& tween, LegStarter startLeg, uint32_t forwardMs,
                                      uint32_t now) {
    if (pulse.holding) {
        if (now - pulse.holdStartMs > pulse.holdMs) {
            pulse.holding = 0;
            // The leg starter gets the present value and the start of the finished leg, which
            // swaps the ends. After 0 to 1 this runs 1 to 0, and the next leg out swaps them back.
            // Both are passed by value, so resetting the tween inside the starter does not alter
            // them.
            pulse.forward = 0;
            (this->*startLeg)(tween.y, tween.GetStartY(), pulse.returnMs);
        }
        return;
    }
    // The end of a leg is judged by value, not by progress, so a leg between equal values counts
    // as ended at once.
    if (tween.y != tween.GetTargetY()) return;
    if (pulse.forward) {
        pulse.holding = 1;
        pulse.holdStartMs = now;
        return;
    }
    // A return leg has ended.
    if (!pulse.repeat) {
        pulse.on = 0;
        return;
    }
    // With a count of 3, the first two returns start another leg out and the third ends the pulse.
    // A count of 0 skips the counting.
    if (pulse.repeatCount != 0 && ++pulse.cyclesDone >= pulse.repeatCount) {
        pulse.on = 0;
        return;
    }
    pulse.forward = 1;
    (this->*startLeg)(tween.y, tween.GetStartY(), forwardMs);
}

bool VarnixMovingTexture::BuildOptions(Varnix2DDrawOptions& options) const {
    float alpha = alphaTween_.y;
    if (!(alpha >= 0.0f)) alpha = 0.0f; // also NaN
    if (alpha > 1.0f) alpha = 1.0f;
    options.scale = scaleTween_.y;
    options.scaleX = scaleXMultiplier_;
    options.scaleY = scaleYMultiplier_;
    options.alpha = alpha;
    options.rotationZ = rotationTween_.y;
    options.rotationY = 0.0f;
    options.rotationX = 0.0f;
    options.blending = 1;
    options.flipHorizontal = flipHorizontal_;
    options.flipVertical = flipVertical_;
    // At alpha 0 a cross-fade still shows its outgoing image at full strength, so only the plain
    // case may be skipped. A scale of 0 draws nothing in either case.
    if (alpha == 0.0f && !crossFading_) return false;
    return options.scale != 0.0f;
}

void VarnixMovingTexture::Draw(int renderQueue, float yOffset) {
    Varnix2DDrawOptions options;
    if (!BuildOptions(options)) return;
    const float drawY = y + yOffset;
    if (videoMode_) {
        if (movie_) movie_->Draw(x, drawY, &options, renderQueue);
        return;
    }
    if (textAreaMode_) {
        if (!textArea_) return;
        // This moves the caller's own text area, which stays at that place after the drawing.
        textArea_->SetCentre(x, drawY);
        // A turned text is drawn as one centred image, which is what the rotation applies to.
        if (options.rotationZ == 0.0f)
            textArea_->Draw(&options, renderQueue);
        else
            textArea_->DrawAtPixelSize(&options, renderQueue);
        return;
    }
    Varnix2DDrawManager* manager = GetVarnix2DDrawManager();
    if (!manager || textureName_.empty()) return;
    if (crossFading_) {
        Varnix2DDrawOptions fading = options;
        // At alpha 0.25 the outgoing image is drawn at 0.75 and the next one over it at 0.25. An
        // empty next name simply fades the current image out.
        fading.alpha = 1.0f - options.alpha;
        manager->DrawImage(textureName_, x, drawY, &fading, renderQueue);
        if (!nextTextureName_.empty()) manager->DrawImage(nextTextureName_, x, drawY, &options, renderQueue);
        return;
    }
    manager->DrawImage(textureName_, x, drawY, &options, renderQueue);
}

void VarnixMovingTexture::DrawClipped(float clipX, float clipY, float clipW, float clipH, int renderQueue) {
    Varnix2DDrawOptions options;
    if (!BuildOptions(options)) return;
    if (videoMode_) {
        if (movie_) movie_->DrawClipped(x, y, &options, clipX, clipY, clipW, clipH, renderQueue);
        return;
    }
    if (textAreaMode_) {
        if (!textArea_) return;
        textArea_->SetCentre(x, y);
        textArea_->DrawClipped(&options, clipX, clipY, clipW, clipH, renderQueue);
        return;
    }
    Varnix2DDrawManager* manager = GetVarnix2DDrawManager();
    if (!manager || textureName_.empty()) return;
    if (crossFading_) {
        Varnix2DDrawOptions fading = options;
        fading.alpha = 1.0f - options.alpha;
        manager->DrawImageCentredClipped(textureName_, x, y, clipX, clipY, clipW, clipH, &fading, renderQueue);
        if (!nextTextureName_.empty())
            manager->DrawImageCentredClipped(nextTextureName_, x, y, clipX, clipY, clipW, clipH, &options, renderQueue);
        return;
    }
    manager->DrawImageCentredClipped(textureName_, x, y, clipX, clipY, clipW, clipH, &options, renderQueue);
}
