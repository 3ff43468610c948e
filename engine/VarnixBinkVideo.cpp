/*
 * Decodes the frames of a movie into a named texture and draws that texture through the 2D draw
 * manager. The two halves meet in the texture: Update and ShowFrame write it, the drawing methods
 * read it. Play has no effect until Open has succeeded; from then on Update has to be called
 * regularly, as it fetches due frames and decides at the end frame whether to stop, hold or go
 * round again. Seeking leaves the picture alone until a frame is copied, so shownFrame_ is kept
 * apart from the decoder's position.
 */
#include "engine/VarnixBinkVideo.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixPixelBox.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/MovieDecoder.h"

#include <algorithm>

namespace {

bool ToMovieFormat(VarnixPixelFormat format, Platform::MoviePixelFormat& out) {
    switch (format) {
    case VarnixPixelFormat::BGRA8:
        out = Platform::MoviePixelFormat::BGRA8;
        return true;
    case VarnixPixelFormat::RGBA8:
        out = Platform::MoviePixelFormat::RGBA8;
        return true;
    case VarnixPixelFormat::BGR8:
        out = Platform::MoviePixelFormat::BGR8;
        return true;
    case VarnixPixelFormat::RGB8:
        out = Platform::MoviePixelFormat::RGB8;
        return true;
    default:
        return false;
    }
}

// The side a padded texture gets for a movie side.
int PaddedSide(int side) {
    // A side that is already a power of two is kept, so 512 stays 512, while 640 goes down to 512
    // and doubles to 1024.
    return Varnix2DDrawManager::IsPowerOfTwo(side) ? side : 2 * Varnix2DDrawManager::FloorPowerOfTwo(side);
}

} // namespace

VarnixBinkVideo::VarnixBinkVideo() : lastFrameTimeMs_(timeGetTime()) {}

VarnixBinkVideo::~VarnixBinkVideo() {
    // Close lets go of the decoder only, so the texture has to be removed separately.
    Close();
    RemoveTexture();
}

bool VarnixBinkVideo::IsOpen() const { return movie_ && movie_->IsOpen(); }

int VarnixBinkVideo::GetFrameCount() const { return IsOpen() ? movie_->FrameCount() : 0; }

int VarnixBinkVideo::GetCurrentFrame() const { return IsOpen() ? movie_->CurrentFrame() : 0; }

bool VarnixBinkVideo::OpenDecoder(int frameRate) {
    movie_ = Platform::CreateMovieDecoder();
    if (!movie_ || !movie_->Open(moviePath_, hasAlpha_, frameRate)) {
        movie_.reset();
        Platform::ShowMessageBox("Bink Load Error", "Cannot locate Bink Movie File: " + moviePath_,
                                 Platform::MessageBoxIcon::Error);
        return false;
    }
    return true;
}

bool VarnixBinkVideo::Open(std::string moviePath, std::string textureName, bool hasAlpha) {
    Close(); // a movie opened earlier is let go first
    moviePath_ = std::move(moviePath);
    textureName_ = std::move(textureName);
    hasAlpha_ = hasAlpha;
    playing_ = holding_ = false;
    if (!OpenDecoder(0))
        return false;
    MakeTexture();
    endFrame_ = movie_->FrameCount();
    return true;
}

void VarnixBinkVideo::Close() {
    if (movie_)
        movie_->Close();
    movie_.reset();
    playing_ = false; // without a movie nothing plays, so nothing waits on it
}

// Needs an open movie, because the texture takes its width and height from it.
void VarnixBinkVideo::MakeTexture() {
    RemoveTexture();
    shownFrame_ = 0;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        hasTexture_ = draw->CreateTexture(textureName_, "General", movie_->Width(), movie_->Height(), kTextureUsage,
                                          true);
    }
}

void VarnixBinkVideo::RemoveTexture() {
    if (!hasTexture_)
        return;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        draw->UnloadTexture(textureName_);
    hasTexture_ = false;
}

void VarnixBinkVideo::Play(bool loop) {
    if (!IsOpen())
        return;
    loop_ = loop;
    if (!playing_ && !paused_)
        movie_->Goto(movie_->CurrentFrame()); // the movie's clock starts now, not when it stopped
    playing_ = true;
    holding_ = false;
    if (paused_) {
        // Playing a paused movie carries on from the frame it was paused at.
        paused_ = false;
        movie_->Pause(false);
        lastFrameTimeMs_ = timeGetTime();
    }
}

// Plays a set number of passes: with a count of 3, Update stops the movie when the third pass
// reaches the end frame. Stop switches the limit off again, so a later Play(true) loops without
// one.
void VarnixBinkVideo::PlayLoops(int count) {
    if (count != 0)
        loopLimitOn_ = true;
    loopLimit_ = count;
    loopsPlayed_ = 0;
    Play(true);
}

// playing_ stays as it was, so a movie paused while running still counts as playing, and Play or a
// second call lets it go on.
void VarnixBinkVideo::TogglePause() {
    if (!IsOpen())
        return;
    paused_ = !paused_;
    movie_->Pause(paused_);
}

void VarnixBinkVideo::Stop() {
    if (!IsOpen())
        return;
    playing_ = paused_ = holding_ = loopLimitOn_ = false;
    movie_->Pause(false);
    movie_->Goto(0);
}

void VarnixBinkVideo::SetLoopStartFrame(int frame) {
    if (!IsOpen())
        return;
    loopStartFrame_ = std::min(frame, movie_->FrameCount());
}

// Zero stands for the movie's last frame. Open sets the end frame to the movie's length, so a
// shorter end has to be set after it.
void VarnixBinkVideo::SetEndFrame(int frame) {
    if (!IsOpen())
        return;
    endFrame_ = frame == 0 ? movie_->FrameCount() : frame;
}

void VarnixBinkVideo::Seek(int frame) { movie_->Goto(frame); }

void VarnixBinkVideo::ShowFrame(int frame) {
    if (!IsOpen())
        return;
    // Frames count from 1 here, so the default hold frame of 0 shows frame 1, and a number past
    // the end shows the last frame.
    const int target = std::max(1, std::min(frame, movie_->FrameCount()));
    // Nothing to do only when the texture already holds that frame: being on a frame is not the
    // same as showing it (after opening, or after a stop rewound a movie that played through).
    if (movie_->CurrentFrame() == target && shownFrame_ == target)
        return;
    if (movie_->CurrentFrame() != target)
        Seek(target); // on the frame already, the movie's clock is left as it runs
    if (movie_->DoFrame())
        CopyFrame(false);
}

void VarnixBinkVideo::SetFrameRate(int framesPerSecond) {
    if (moviePath_.empty())
        return;
    // The movie is opened again at the new rate; a movie that was playing (or paused) carries on
    // from the frame it was on.
    const bool wasPlaying = playing_;
    // Taken before Close, which clears playing_ and leaves GetCurrentFrame returning 0.
    const int frame = GetCurrentFrame();
    Close();
    if (!OpenDecoder(framesPerSecond))
        return;
    MakeTexture();
    if (frame > 0) Seek(frame);
    // paused_ outlives Close, but the new decoder knows nothing of it and has to be paused again.
    if (paused_) movie_->Pause(true);
    playing_ = wasPlaying;
}

void VarnixBinkVideo::CopyFrame(bool movieRectOnly) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || !hasTexture_)
        return;
    VarnixPixelBox box;
    // Every pixel of the locked area is overwritten, so what was there need not be read back.
    const bool locked = movieRectOnly
                            ? draw->LockTexture(textureName_, 0, 0, movie_->Width(), movie_->Height(), box, true)
                            : draw->LockTexture(textureName_, box, false);
    if (!locked)
        return;
    Platform::MoviePixelFormat format;
    // shownFrame_ changes only after a successful copy, so a frame that never reached the texture
    // is not taken for shown.
    if (box.data && ToMovieFormat(box.format, format) &&
        movie_->CopyToBuffer(box.data, box.rowPitchBytes, box.width, box.height, format))
        shownFrame_ = movie_->CurrentFrame();
    draw->UnlockTexture(textureName_);
}

void VarnixBinkVideo::Update() {
    if (!IsOpen() || !playing_ || movie_->Wait())
        return;
    while (movie_->ShouldSkip())
        movie_->NextFrame();
    if (movie_->DoFrame())
        CopyFrame(true);

    const uint32_t now = timeGetTime();
    if (holding_) {
        // Unsigned subtraction stays right when the millisecond counter wraps: from 0xFFFFFFF0 to
        // 0x10 it gives 32.
        if (static_cast<uint32_t>(now - lastFrameTimeMs_) > endHoldMs_) {
            Seek(loopStartFrame_);
            holding_ = false;
        }
        return;
    }
    // Tested with >= because the skip loop may step past the end frame. The current frame is
    // copied above, before the pass ends.
    if (movie_->CurrentFrame() >= endFrame_) {
        if (!loop_) {
            Stop();
        } else {
            ++loopsPlayed_;
            if (loopLimitOn_ && loopsPlayed_ >= loopLimit_) {
                // The last pass is over: like any stop, the texture keeps the pass's last frame.
                Seek(loopStartFrame_);
                Stop();
            } else if (endHoldMs_ > 0) {
                holding_ = true;
                ShowFrame(holdFrame_);
                lastFrameTimeMs_ = now;
            } else {
                Seek(loopStartFrame_);
            }
        }
        return;
    }
    movie_->NextFrame();
    lastFrameTimeMs_ = now;
}

// The changed options go into scratch, which belongs to the calling method and must live until its
// draw call is done; the options passed in stay untouched.
const Varnix2DDrawOptions* VarnixBinkVideo::EffectiveOptions(const Varnix2DDrawOptions* options,
                                                             Varnix2DDrawOptions& scratch) const {
    if (hasAlpha_)
        return options; // null means the default options, which blend
    scratch = options ? *options : Varnix2DDrawOptions();
    scratch.blending = 0;
    return &scratch;
}

void VarnixBinkVideo::MovieUV(float& uWidth, float& vHeight) const {
    uWidth = vHeight = 1.0f;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || !draw->GetForcePowerOfTwo() || !IsOpen())
        return;
    // The movie fills the top-left part of a padded texture: 640 x 480 in a 1024 x 512 texture
    // gives 0.625 and 0.9375. Without padding the movie is the whole texture, 1 by 1.
    const int w = movie_->Width();
    const int h = movie_->Height();
    uWidth = static_cast<float>(w) / static_cast<float>(PaddedSide(w));
    vHeight = static_cast<float>(h) / static_cast<float>(PaddedSide(h));
}

// A true result also means that the draw manager exists, which the drawing methods rely on when
// they use it without another check. The movie need not be open, so Draw can still show the last
// frame after Close.
bool VarnixBinkVideo::CanDraw() const {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    return draw && !textureName_.empty() && draw->IsTextureLoaded(textureName_);
}

void VarnixBinkVideo::Draw(float x, float y, const Varnix2DDrawOptions* options, int renderQueue) {
    if (!CanDraw())
        return;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    Varnix2DDrawOptions scratch;
    const Varnix2DDrawOptions* opts = EffectiveOptions(options, scratch);
    if (!draw->GetForcePowerOfTwo() || !IsOpen()) {
        draw->DrawImage(textureName_, x, y, opts, renderQueue);
        return;
    }
    // Here (x, y) is the movie's centre in fractions of a 1024 x 768 screen: a movie 512 wide at x
    // 0.5 starts at 0.25 and is 0.5 wide. Drawing a region leaves the padding out.
    const float w = static_cast<float>(movie_->Width());
    const float h = static_cast<float>(movie_->Height());
    float uWidth, vHeight;
    MovieUV(uWidth, vHeight);
    draw->DrawImageRegion(textureName_, x - w / 2048.0f, y - h / 1536.0f, w / 1024.0f, h / 768.0f, 0.0f, 0.0f, uWidth,
                          vHeight, opts, renderQueue);
}

void VarnixBinkVideo::DrawAtPoint(const VarnixPoint& position, const Varnix2DDrawOptions* options, int renderQueue) {
    Draw(position.x, position.y, options, renderQueue);
}

void VarnixBinkVideo::DrawClipped(float x, float y, const Varnix2DDrawOptions* options, float clipX, float clipY,
                                  float clipWidth, float clipHeight, int renderQueue) {
    if (!CanDraw() || !IsOpen())
        return;
    const float mw = static_cast<float>(movie_->Width());
    const float mh = static_cast<float>(movie_->Height());
    if (mw <= 0.0f || mh <= 0.0f)
        return;
    const float w = mw / 1024.0f;
    const float h = mh / 768.0f;
    const float left = x - w / 2.0f;
    const float top = y - h / 2.0f;
    // Only the overlap of movie and clip is drawn. With the movie over 0.25 to 0.75 and a clip
    // from 0.5 to 1.0, x0 is 0.5 and x1 is 0.75, so u starts at half of uWidth and spans the other
    // half; the picture is cut, not squeezed.
    const float x0 = std::max(left, clipX);
    const float y0 = std::max(top, clipY);
    const float x1 = std::min(left + w, clipX + clipWidth);
    const float y1 = std::min(top + h, clipY + clipHeight);
    if (x1 <= x0 || y1 <= y0)
        return;
    float uWidth, vHeight;
    MovieUV(uWidth, vHeight);
    const float u = (x0 - left) / w * uWidth;
    const float v = (y0 - top) / h * vHeight;
    Varnix2DDrawOptions scratch;
    GetVarnix2DDrawManager()->DrawImageRegion(textureName_, x0, y0, x1 - x0, y1 - y0, u, v, (x1 - x0) / w * uWidth,
                                              (y1 - y0) / h * vHeight, EffectiveOptions(options, scratch),
                                              renderQueue);
}

// (x, y) is the top-left corner here, not the centre as in Draw, and the movie is stretched to the
// given size.
void VarnixBinkVideo::DrawRect(float x, float y, float width, float height, const Varnix2DDrawOptions* options,
                               int renderQueue) {
    if (!CanDraw())
        return;
    float uWidth, vHeight;
    MovieUV(uWidth, vHeight);
    Varnix2DDrawOptions scratch;
    GetVarnix2DDrawManager()->DrawImageRegion(textureName_, x, y, width, height, 0.0f, 0.0f, uWidth, vHeight,
                                              EffectiveOptions(options, scratch), renderQueue);
}

void VarnixBinkVideo::DrawInRect(const VarnixRect& rect, const Varnix2DDrawOptions* options, int renderQueue) {
    DrawRect(rect.x, rect.y, rect.width, rect.height, options, renderQueue);
}
