#pragma once
// A flip-book: a numbered sequence of images (say a glowing symbol in 24 frames) or one movie,
// stepped on the millisecond clock and drawn centred at a point. The owner calls Update once per
// frame and Draw (or one of its variants) when drawing.
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixUtilities.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;

enum SpriteAnimationMode : int {
    SpriteAnimationPingPong = 0,
    SpriteAnimationLoop = 1,
    SpriteAnimationRandomFrame = 2,
    SpriteAnimationSpinZ = 3,    // turns in the screen plane
    SpriteAnimationSpinY = 4,    // about the vertical axis
    SpriteAnimationSpinX = 5,    // about the horizontal axis
    SpriteAnimationPlayOnce = 6, // and holds the last frame
};

class SpriteAnimation {
public:
    static constexpr uint32_t DefaultFrameDelayMs = 67;

    SpriteAnimation();
    ~SpriteAnimation();
    SpriteAnimation(const SpriteAnimation&) = delete;
    SpriteAnimation& operator=(const SpriteAnimation&) = delete;
    SpriteAnimation(SpriteAnimation&&) noexcept;
    SpriteAnimation& operator=(SpriteAnimation&&) noexcept;

    // Frame i is prefix + (firstNumber + i, zero-padded to `digits`) + suffix; every frame is
    // loaded now. Replaces the frames (and any movie) loaded before. A frame rate of 0 or below
    // holds the first frame.
    void LoadFrames(const std::string& prefix, int firstNumber, int digits, const std::string& suffix, int frameCount,
                    float framesPerSecond, int playMode, uint32_t endHoldMs, uint32_t restartPauseMs,
                    int loopStartFrame, uint32_t rotationPeriodMs);
    void PreloadFrame(const std::string& name);
    // Plays a movie instead of frames; frameRate > 0 replaces the movie's own rate. The frame
    // count is the movie's (0 when it cannot be opened).
    void LoadVideo(const std::string& moviePath, const std::string& textureName, bool hasAlpha, int playMode,
                   uint32_t endHoldMs, uint32_t rotationPeriodMs, int frameRate);
    // Deletes the movie (the animation then has no frames), or unloads every frame texture (the
    // names stay, so the frames load again when drawn).
    void Unload();
    // Back to frame 0 with the timers restarted; a movie stops and shows frame 0.
    void Rewind();
    // Frame n (0 when out of range); a movie shows its frame n.
    void SetFrame(int n);
    void SetEndHold(uint32_t endHoldMs, uint32_t restartPauseMs);
    void SetLoopStartFrame(int n);
    void SetHoldFrame(int n);

    int GetFrameCount() const { return frameCount_; }
    int GetCurrentFrame() const;
    bool IsVideo() const { return movie_ != nullptr; }
    int GetPlayMode() const { return playMode_; }
    uint32_t GetFrameDelayMs() const { return frameDelayMs_; }
    // Texture name of frame i ("" outside the list).
    std::string GetFrameName(int i) const;
    int GetLoopsPlayed() const { return loopsPlayed_; }
    bool IsHolding() const { return holding_ != 0; }
    bool IsPausing() const { return pausing_ != 0; }
    // The options the spin modes draw with (they replace the caller's once a spin has run).
    const Varnix2DDrawOptions& GetOwnOptions() const { return ownOptions_; }
    bool UsesOwnOptions() const { return useOwnOptions_ != 0; }
    VarnixBinkVideo* GetVideo() const { return movie_.get(); }

    // Advances by the play mode. Returns the completed turns in the spin modes, else 0.
    int Update();
    // Only the movie: starts it when it is not playing (looping unless the play mode is 6, so a
    // play-once movie starts again each time it has ended), then advances it.
    void UpdateVideo();

    // The current frame centred on (x, y) at its pixel size.
    void Draw(float x, float y, const Varnix2DDrawOptions* options = nullptr, int renderQueue = -1);
    void DrawAtPoint(const VarnixPoint& point, const Varnix2DDrawOptions* options = nullptr, int renderQueue = -1);
    // The same cut to a clip rectangle, in the default render queue.
    void DrawClipped(float x, float y, float clipX, float clipY, float clipW, float clipH,
                     const Varnix2DDrawOptions* options = nullptr);

private:
    void LoopStep(uint32_t now);
    void PingPongStep(uint32_t now);
    void RandomStep(uint32_t now);
    int SpinStep(uint32_t now);
    // The name to draw, or null when the current frame has none.
    const std::string* CurrentFrameName() const;
    const Varnix2DDrawOptions* EffectiveOptions(const Varnix2DDrawOptions* options) const;

    int playMode_;
    int frameCount_;
    std::vector<std::string> frameNames_;
    uint8_t forward_;
    int currentFrame_;
    uint32_t frameDelayMs_;
    uint32_t lastStepMs_;
    uint32_t endHoldMs_;
    uint32_t restartPauseMs_;
    uint32_t rotationPeriodMs_;
    uint8_t holding_;
    uint8_t pausing_;
    int loopStartFrame_;
    int holdFrame_;
    int loopsPlayed_;
    std::unique_ptr<VarnixBinkVideo> movie_;
    Varnix2DDrawOptions ownOptions_;
    uint8_t useOwnOptions_;
};
