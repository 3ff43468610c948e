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
      videoMode_(0), movie_(nullptr), textAreaMode_(0), textArea_(nullptr), alphaPulseRepeat_(0), alphaPulseOn_(0),
      alphaPulseHolding_(0), alphaPulseForward_(0), alphaPulseHoldMs_(0), alphaPulseReturnMs_(0),
      alphaPulseHoldStartMs_(0), flipHorizontal_(0), flipVertical_(0), scalePulseRepeat_(0), scalePulseOn_(0),
      scalePulseHolding_(0), scalePulseForward_(0), scalePulseHoldMs_(0), scalePulseReturnMs_(0),
      scalePulseHoldStartMs_(0), crossFading_(0), scaleXMultiplier_(1.0f), scaleYMultiplier_(1.0f),
      alphaPulseRepeatCount_(1), alphaPulsesDone_(0), swingLegToCentre_(0), rockLegTowardB_(1) {
    scaleTween_.SetPosition(0.0f, 1.0f);
    alphaTween_.SetPosition(0.0f, 1.0f);
    rotationTween_.SetPosition(0.0f, 0.0f);
}

VarnixMovingTexture::~VarnixMovingTexture() = default;

// --- what is drawn -------------------------------------------------------------------------------

void VarnixMovingTexture::SetTexture(const std::string& name) {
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
    scalePulseOn_ = 1;
    scalePulseForward_ = 1;
    scalePulseHolding_ = 0;
    scalePulseRepeat_ = repeat ? 1 : 0;
    scalePulseHoldMs_ = holdMs;
    scalePulseReturnMs_ = returnMs != 0 ? returnMs : legMs;
    ScaleFromTo(from, to, legMs);
}

void VarnixMovingTexture::FadeFromTo(float from, float to, uint32_t legMs) {
    if (crossFading_) return;
    alphaTween_.SetPosition(0.0f, from);
    alphaTween_.MoveTo(0.0f, to, legMs);
}

void VarnixMovingTexture::FadeFromToDefault(float from, float to) {
    FadeFromTo(from, to, fadePeriodMs_);
}

void VarnixMovingTexture::CrossFadeTo(float from, float to, uint32_t legMs, const std::string& next) {
    crossFading_ = 1;
    nextTextureName_ = next;
    alphaTween_.SetPosition(0.0f, from);
    alphaTween_.MoveTo(0.0f, to, legMs);
}

void VarnixMovingTexture::PulseAlpha(float from, float to, uint32_t legMs, uint32_t holdMs, uint32_t returnMs,
                                     bool repeat, int repeatCount) {
    if (crossFading_) return;
    alphaPulseOn_ = 1;
    alphaPulseForward_ = 1;
    alphaPulseHolding_ = 0;
    alphaPulseRepeat_ = repeat ? 1 : 0;
    alphaPulseRepeatCount_ = repeatCount;
    alphaPulsesDone_ = 0;
    alphaPulseHoldMs_ = holdMs;
    alphaPulseReturnMs_ = returnMs != 0 ? returnMs : legMs;
    FadeFromTo(from, to, legMs);
}

void VarnixMovingTexture::RotateFromTo(float from, float to, uint32_t turnMs, int repeatCount) {
    rotationTween_.SetPosition(0.0f, from);
    rotationTween_.MoveTo(0.0f, to, turnMs);
    angleA_ = from;
    angleB_ = to;
    rotationPeriodMs_ = turnMs;
    repeatCount_ = repeatCount;
    endless_ = repeatCount == 0 ? 1 : 0;
    rotationEffectOn_ = 1;
    swingMode_ = 0;
    rockMode_ = 0;
}

void VarnixMovingTexture::Rock(float a, float b, uint32_t periodMs, int repeatCount) {
    angleA_ = a;
    angleB_ = b;
    rotationPeriodMs_ = periodMs;
    repeatCount_ = repeatCount;
    endless_ = repeatCount == 0 ? 1 : 0;
    rotationEffectOn_ = 1;
    rockMode_ = 1;
    swingMode_ = 0;
    startTowardB_ = direction_ = b > a ? 1 : 0;
    rotationTween_.SetPosition(0.0f, a);
    RockLeg(true);
}

void VarnixMovingTexture::Swing(float centre, float amplitude, uint32_t periodMs, uint32_t pauseMs, int repeatCount,
                                bool startPositive) {
    swingCentre_ = centre;
    angleA_ = std::fmod(centre - amplitude, 360.0f);
    angleB_ = std::fmod(centre + amplitude, 360.0f);
    swingMode_ = 1;
    rotationEffectOn_ = 1;
    rockMode_ = 0;
    startTowardB_ = startPositive ? 1 : 0;
    rotationPeriodMs_ = periodMs;
    swingPauseMs_ = pauseMs;
    repeatCount_ = repeatCount;
    endless_ = repeatCount == 0 ? 1 : 0;
    direction_ = startPositive ? 1 : 0;
    pauseStartMs_ = timeGetTime();
    rotationTween_.SetPosition(0.0f, centre);
    SwingLeg(startPositive ? angleB_ : angleA_, false);
}

void VarnixMovingTexture::SwingLeg(float to, bool toCentre) {
    swingLegToCentre_ = toCentre ? 1 : 0;
    rotationTween_.MoveTo(0.0f, to, rotationPeriodMs_ / 4);
}

void VarnixMovingTexture::RockLeg(bool towardB) {
    rockLegTowardB_ = towardB ? 1 : 0;
    rotationTween_.MoveTo(0.0f, towardB ? angleB_ : angleA_, rotationPeriodMs_ / 2);
}

void VarnixMovingTexture::StopScalePulse() {
    scalePulseOn_ = 0;
}

void VarnixMovingTexture::StopAlphaPulse() {
    alphaPulseOn_ = 0;
}

void VarnixMovingTexture::StopSwing() {
    swingMode_ = 0;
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
    crossFading_ = 0;
}

bool VarnixMovingTexture::IsAnimating() const {
    return rotationEffectOn_ || IsMoving() || alphaTween_.y != alphaTween_.GetTargetY() ||
           scaleTween_.y != scaleTween_.GetTargetY() || alphaPulseOn_ || scalePulseOn_;
}

// --- per frame -----------------------------------------------------------------------------------

void VarnixMovingTexture::Update() {
    MoveableItem::Update();
    alphaTween_.Update();
    scaleTween_.Update();
    rotationTween_.Update();
    const uint32_t now = timeGetTime();

    if (crossFading_ && alphaTween_.GetProgress() >= 1.0f) {
        crossFading_ = 0;
        textureName_ = nextTextureName_;
        nextTextureName_.clear();
    }
    if (rotationEffectOn_) UpdateRotationEffect(now);
    if (alphaPulseOn_) UpdateAlphaPulse(now);
    if (scalePulseOn_) UpdateScalePulse(now);
}

void VarnixMovingTexture::UpdateRotationEffect(uint32_t now) {
    const bool legRunning = rotationTween_.GetProgress() < 1.0f;
    if (swingMode_) {
        if (legRunning) {
            pauseStartMs_ = now;
            return;
        }
        const bool pauseOver = swingPauseMs_ == 0 || now - pauseStartMs_ > swingPauseMs_;
        if (direction_) {
            if (swingLegToCentre_) {
                // Back at the centre from side a: one repeat is over when the swing began toward b.
                if (startTowardB_ && !endless_ && --repeatCount_ <= 0) {
                    rotationTween_.SetPosition(0.0f, swingCentre_);
                    rotationEffectOn_ = 0;
                    return;
                }
                SwingLeg(angleB_, false);
            } else if (pauseOver) {
                direction_ = 0;
                SwingLeg(swingCentre_, true);
            }
        } else {
            if (swingLegToCentre_) {
                if (!startTowardB_ && !endless_ && --repeatCount_ <= 0) {
                    rotationTween_.SetPosition(0.0f, swingCentre_);
                    rotationEffectOn_ = 0;
                    return;
                }
                SwingLeg(angleA_, false);
            } else if (pauseOver) {
                direction_ = 1;
                SwingLeg(swingCentre_, true);
            }
        }
        return;
    }

    if (legRunning) return;
    if (rockMode_) {
        if (rockLegTowardB_) {
            RockLeg(false);
            return;
        }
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
        RotateFromTo(angleA_, angleB_, rotationPeriodMs_, repeatCount_);
    }
}

void VarnixMovingTexture::UpdateAlphaPulse(uint32_t now) {
    if (alphaPulseHolding_) {
        if (now - alphaPulseHoldStartMs_ > alphaPulseHoldMs_) {
            alphaPulseHolding_ = 0;
            alphaPulseForward_ = 0;
            FadeFromTo(alphaTween_.y, alphaTween_.GetStartY(), alphaPulseReturnMs_);
        }
        return;
    }
    if (alphaTween_.y != alphaTween_.GetTargetY()) return;
    if (alphaPulseForward_) {
        alphaPulseHolding_ = 1;
        alphaPulseHoldStartMs_ = now;
        return;
    }
    // A return leg has ended.
    if (!alphaPulseRepeat_) {
        alphaPulseOn_ = 0;
        return;
    }
    if (alphaPulseRepeatCount_ != 0 && ++alphaPulsesDone_ >= alphaPulseRepeatCount_) {
        alphaPulseOn_ = 0;
        return;
    }
    alphaPulseForward_ = 1;
    FadeFromTo(alphaTween_.y, alphaTween_.GetStartY(), fadePeriodMs_);
}

void VarnixMovingTexture::UpdateScalePulse(uint32_t now) {
    if (scalePulseHolding_) {
        if (now - scalePulseHoldStartMs_ > scalePulseHoldMs_) {
            scalePulseHolding_ = 0;
            scalePulseForward_ = 0;
            ScaleFromTo(scaleTween_.y, scaleTween_.GetStartY(), scalePulseReturnMs_);
        }
        return;
    }
    if (scaleTween_.y != scaleTween_.GetTargetY()) return;
    if (scalePulseForward_) {
        scalePulseHolding_ = 1;
        scalePulseHoldStartMs_ = now;
        return;
    }
    if (!scalePulseRepeat_) {
        scalePulseOn_ = 0;
        return;
    }
    scalePulseForward_ = 1;
    ScaleFromTo(scaleTween_.y, scaleTween_.GetStartY(), scalePulsePeriodMs_);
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
