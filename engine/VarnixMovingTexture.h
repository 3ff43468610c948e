#pragma once
// The animated picture of the game: an image (or a movie, or a text area) that slides, scales,
// fades, turns, pulses, rocks, swings and cross-fades to another image, all driven by the
// millisecond clock. The inherited MoveableItem value is the picture's centre in screen units;
// three more tweens carry the scale, the alpha and the rotation (each in its y component).
// The owner calls Update once per frame and Draw or DrawClipped when it draws.
#include "engine/MoveableItem.h"
#include "engine/Varnix2DDrawOptions.h"

#include <cstdint>
#include <string>

class VarnixBinkVideo;
class VarnixTextArea;

class VarnixMovingTexture : public MoveableItem {
public:
    static constexpr uint32_t DefaultPeriodMs = 500;

    VarnixMovingTexture();
    // The movie and the text area belong to the caller.
    ~VarnixMovingTexture() override;
    VarnixMovingTexture(const VarnixMovingTexture&) = default;
    VarnixMovingTexture& operator=(const VarnixMovingTexture&) = default;

    // --- what is drawn (the three modes exclude each other) -------------------------------------
    void SetTexture(const std::string& name);
    void SetBinkVideo(VarnixBinkVideo* movie);
    void SetTextArea(VarnixTextArea* area);
    std::string GetTextureName() const { return textureName_; }
    VarnixBinkVideo* GetBinkVideo() const { return videoMode_ ? movie_ : nullptr; }
    VarnixTextArea* GetTextArea() const { return textArea_; }
    // The image that replaces the current one when the running cross-fade ends.
    const std::string& GetNextTextureName() const { return nextTextureName_; }

    // --- immediate values (each also ends any move of its tween) --------------------------------
    void SetScale(float scale);
    void SetAlpha(float alpha);
    void SetRotation(float degrees);
    void SetScaleY(float multiplier) { scaleYMultiplier_ = multiplier; }
    void SetFlipX(bool flip) { flipHorizontal_ = flip ? 1 : 0; }
    bool IsFlippedX() const { return flipHorizontal_ != 0; }
    float GetScale() const { return scaleTween_.y; }
    float GetAlpha() const { return alphaTween_.y; }
    float GetRotation() const { return rotationTween_.y; }
    float GetScaleProgress() { return scaleTween_.GetProgress(); }
    float GetAlphaProgress() { return alphaTween_.GetProgress(); }

    // --- tweens and effects (times in milliseconds) ---------------------------------------------
    void ScaleFromTo(float from, float to, uint32_t legMs);
    // from -> to over duration, hold, back over the return time (duration when 0); with repeat,
    // again and again with the forward leg over the scale pulse period.
    void PulseScale(float from, float to, uint32_t legMs, uint32_t holdMs, uint32_t returnMs, bool repeat);
    // Both ignored while a cross-fade runs.
    void FadeFromTo(float from, float to, uint32_t legMs);
    void FadeFromToDefault(float from, float to);
    // The current image fades out while `next` fades in (alpha from -> to); at the end `next`
    // becomes the image.
    void CrossFadeTo(float from, float to, uint32_t legMs, const std::string& next);
    // Like PulseScale on the alpha; repeatCount cycles in all (0 = until stopped). Ignored while a
    // cross-fade runs.
    void PulseAlpha(float from, float to, uint32_t legMs, uint32_t holdMs, uint32_t returnMs, bool repeat,
                    int repeatCount);
    // repeatCount turns from -> to, each starting again at `from` (0 = endless).
    void RotateFromTo(float from, float to, uint32_t turnMs, int repeatCount);
    // a -> b -> a, each leg half the period, repeatCount times (0 = endless); ends at a.
    void Rock(float a, float b, uint32_t periodMs, int repeatCount);
    // centre -> one side -> pause -> centre -> other side -> pause -> centre, each leg a quarter
    // period, repeatCount times (0 = endless); ends at the centre.
    void Swing(float centre, float amplitude, uint32_t periodMs, uint32_t pauseMs, int repeatCount, bool startPositive);
    // The tweens keep whatever motion they have.
    void StopScalePulse();
    void StopAlphaPulse();
    void StopSwing();
    void StopRotation();
    // All four, and the cross-fade without switching to the next image.
    void StopEffects();

    bool IsAnimating() const;
    bool IsAlphaPulsing() const { return alphaPulse_.on != 0; }
    bool IsScalePulsing() const { return scalePulse_.on != 0; }
    bool IsRotating() const { return rotationEffectOn_ != 0; }
    bool IsCrossFading() const { return crossFading_ != 0; }

    // --- per frame ------------------------------------------------------------------------------
    void Update() override;
    // Centred on the position (moved down by yOffset) at its pixel size.
    void Draw(int renderQueue = -1, float yOffset = 0.0f);
    void DrawClipped(float clipX, float clipY, float clipW, float clipH, int renderQueue = -1);

private:
    // A MoveableItem that also tells where its current move started.
    class Tween : public MoveableItem {
    public:
        float GetStartY() const { return startY; }
    };

    // A pulse of one tween: a leg out, a hold, a leg back to where the first leg started, and
    // again while it repeats.
    struct Pulse {
        uint8_t on = 0;
        uint8_t holding = 0;
        uint8_t forward = 0; // on the leg out (or holding after it)
        uint8_t repeat = 0;
        uint32_t holdMs = 0;
        uint32_t returnMs = 0;
        uint32_t holdStartMs = 0;
        int repeatCount = 0; // cycles in all; 0 = until stopped
        int cyclesDone = 0;
    };
    // Starts one leg of a tween: FadeFromTo or ScaleFromTo.
    using LegStarter = void (VarnixMovingTexture::*)(float from, float to, uint32_t legMs);

    static void StartPulse(Pulse& pulse, uint32_t legMs, uint32_t holdMs, uint32_t returnMs, bool repeat,
                           int repeatCount);
    // One frame of a running pulse; `forwardMs` is the length of a repeated leg out.
    void UpdatePulse(Pulse& pulse, const Tween& tween, LegStarter startLeg, uint32_t forwardMs, uint32_t now);
    void UpdateRotationEffect(uint32_t now);
    // Options for this frame; false when nothing is to be drawn.
    bool BuildOptions(Varnix2DDrawOptions& options) const;
    enum class RotationKind { Turn, Rock, Swing };
    // The state every rotation effect starts with: its ends, period and repeat count (0 = endless).
    void StartRotationEffect(RotationKind kind, float a, float b, uint32_t periodMs, int repeatCount);
    void SwingLeg(float to, bool toCentre);
    void RockLeg(bool towardB);

    Tween scaleTween_;
    Tween alphaTween_;
    Tween rotationTween_;
    uint32_t fadePeriodMs_;
    uint32_t scalePulsePeriodMs_;
    uint32_t rotationPeriodMs_;
    uint32_t swingPauseMs_;
    uint32_t pauseStartMs_;
    uint8_t swingMode_;
    uint8_t endless_;
    uint8_t rotationEffectOn_;
    uint8_t startTowardB_;
    uint8_t direction_;
    uint8_t rockMode_;
    int repeatCount_;
    float angleA_;
    float angleB_;
    float swingCentre_;
    uint8_t videoMode_;
    std::string textureName_;
    VarnixBinkVideo* movie_;
    uint8_t textAreaMode_;
    VarnixTextArea* textArea_;
    Pulse alphaPulse_;
    uint8_t flipHorizontal_;
    uint8_t flipVertical_;
    Pulse scalePulse_;
    uint8_t crossFading_;
    std::string nextTextureName_;
    float scaleXMultiplier_;
    float scaleYMultiplier_;
    // Which end the running leg heads for. Kept apart from the angles so that a leg is recognised
    // even when two ends coincide (a swing of amplitude 0, a rock between equal angles).
    uint8_t swingLegToCentre_;
    uint8_t rockLegTowardB_;
};
