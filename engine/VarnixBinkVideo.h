#pragma once
// A movie played into a texture that the 2D draw manager draws like any other image: the
// animated parts of the screens (symbol animations, bonus intros, celebrations, the opening
// movie, machine backgrounds). Frames advance at the movie's own rate; passes can loop, stop
// after a number of passes, hold a chosen frame between passes and start again from a chosen
// frame. A movie that cannot be opened reads as stopped, so nothing waits on it forever.
#include "engine/VarnixUtilities.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Platform {
class MovieDecoder;
}
struct Varnix2DDrawOptions;

class VarnixBinkVideo {
public:
    // Usage of the movie texture (dynamic, write-only, discardable).
    static constexpr int kTextureUsage = 0x105;

    VarnixBinkVideo();
    virtual ~VarnixBinkVideo();
    VarnixBinkVideo(const VarnixBinkVideo&) = delete;
    VarnixBinkVideo& operator=(const VarnixBinkVideo&) = delete;

    bool Open(std::string moviePath, std::string textureName, bool hasAlpha);
    void Close();
    void Play(bool loop);
    void PlayLoops(int count);
    void TogglePause();
    void Stop();
    bool IsPlaying() const { return playing_; }
    void SetEndHold(uint32_t ms) { endHoldMs_ = ms; }
    void SetHoldFrame(int frame) { holdFrame_ = frame; }
    void SetLoopStartFrame(int frame);
    void SetEndFrame(int frame);
    int GetEndFrame() const { return endFrame_; }
    void ShowFrame(int frame);
    void SetFrameRate(int framesPerSecond);
    std::string GetTextureName() const { return textureName_; }
    int GetFrameCount() const;
    int GetCurrentFrame() const;
    bool IsOpen() const;
    bool IsPaused() const { return paused_; }
    int GetLoopsPlayed() const { return loopsPlayed_; }
    bool IsLoopLimitOn() const { return loopLimitOn_; }
    bool IsHolding() const { return holding_; }

    void Update();

    void Draw(float x, float y, const Varnix2DDrawOptions* options = nullptr, int renderQueue = -1);
    void DrawAtPoint(const VarnixPoint& position, const Varnix2DDrawOptions* options = nullptr, int renderQueue = -1);
    void DrawClipped(float x, float y, const Varnix2DDrawOptions* options, float clipX, float clipY, float clipWidth,
                     float clipHeight, int renderQueue = -1);
    void DrawRect(float x, float y, float width, float height, const Varnix2DDrawOptions* options = nullptr,
                  int renderQueue = -1);
    void DrawInRect(const VarnixRect& rect, const Varnix2DDrawOptions* options = nullptr, int renderQueue = -1);

private:
    bool OpenDecoder(int frameRate);
    void MakeTexture();
    void RemoveTexture();
    // Copies the decoded current frame into the texture; `movieRectOnly` locks just the movie's
    // own pixels (a padded texture is larger than the movie). Remembers the frame on success.
    void CopyFrame(bool movieRectOnly);
    void Seek(int frame);
    // Options as the movie must be drawn: a movie without alpha never blends.
    const Varnix2DDrawOptions* EffectiveOptions(const Varnix2DDrawOptions* options, Varnix2DDrawOptions& scratch) const;
    // The movie's part of its texture, in texture coordinates.
    void MovieUV(float& uWidth, float& vHeight) const;
    bool CanDraw() const;

    std::string textureName_;
    std::string moviePath_;
    std::unique_ptr<Platform::MovieDecoder> movie_;
    bool hasTexture_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool loop_ = false;
    bool hasAlpha_ = false;
    bool holding_ = false;
    bool loopLimitOn_ = false;
    uint32_t endHoldMs_ = 0;
    uint32_t lastFrameTimeMs_;
    int holdFrame_ = 0;
    int loopStartFrame_ = 0;
    int endFrame_ = 0;
    int loopLimit_ = 0;
    int loopsPlayed_ = 0;
    // The frame the texture holds, 0 while it holds none (a texture just made is blank, and a movie
    // just opened stands on its first frame without having decoded it).
    int shownFrame_ = 0;
};
