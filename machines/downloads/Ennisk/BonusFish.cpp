/*
 * Runs one fish of a fishing bonus as a small state machine: it swims at random, turns, and once
 * reeled in heads for the hook and is caught. The constructor picks its looks, place and speed and
 * opens a movie for each motion. Update changes motion and position, and Draw and DrawValue show
 * the fish and its value at that position. Positions are fractions of the screen, with pixel sizes
 * taken from a 1024 by 768 layout.
 */
#include "machines/downloads/Ennisk/BonusFish.h"

#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixTextArea.h"
#include "machines/downloads/Ennisk/VideoSlotEnniskTables.h"
#include "machines/shared/MovieFrameWait.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotEnniskTables;

namespace {

constexpr uint32_t MoveMs = 33;
constexpr uint32_t TurnRestMs = 3000;
constexpr float ValueBoxW = 300.0f / 1024.0f;
constexpr float ValueBoxH = 300.0f / 768.0f;

// One step towards the target, stopping exactly on it.
float StepTowards(float from, float to, float step) {
    if (from < to) return std::min(from + step, to);
    if (from > to) return std::max(from - step, to);
    return from;
}

} // namespace

BonusFish::BonusFish(int index, float hookXIn, float hookYIn, const std::string& movieFolder,
                     VarnixBitmapFont* valueFont) {
    kind = static_cast<int32_t>(RandomUInt32() % 5);
    facingLeft = (RandomUInt32() & 1) != 0;
    motion = FishSwimming;
    const int size = static_cast<int>(RandomUInt32() % 3);
    // Sizes 0, 1 and 2 give scales 0.6, 0.8 and 1.0. The same size index selects the hook offset
    // below, so the offset fits the scaled fish.
    scale = 0.6f + 0.2f * static_cast<float>(size);
    y = 0.4f + static_cast<float>(RandomUInt32() % 500) * 0.001f;
    x = 0.1f + static_cast<float>(RandomUInt32() % 800) * 0.001f;
    dx = static_cast<float>(RandomUInt32() % 1000) * 0.001f / 1024.0f;
    // Drifts up or down by at most a quarter of a pixel a step: the random part spans 0 to about
    // 0.5 and 0.25 is taken off.
    dy = static_cast<float>(RandomUInt32() % 1000) * 0.001f * 0.5f / 768.0f - 0.25f / 768.0f;
    hookX = hookXIn;
    hookY = hookYIn;
    hookOffsetX = T::HookOffsets[kind][size][0] / 1024.0f;
    hookOffsetY = T::HookOffsets[kind][size][1] / 768.0f;
    if (facingLeft) dx = -dx;
    const uint32_t now = timeGetTime();
    lastMove = now;
    lastTurn = now;

    const std::string base = movieFolder + "Fish" + std::to_string(kind + 1);
    // The index goes into the movie identifiers to keep them distinct when two fish share a kind
    // and so open the same files.
    const std::string n = std::to_string(index);
    swim_ = std::make_unique<VarnixBinkVideo>();
    swim_->Open(base + "IdleSwim.bik", "FishSwim" + n, true);
    turn_ = std::make_unique<VarnixBinkVideo>();
    turn_->Open(base + "Turn.bik", "FishTurn" + n, true);
    catch_ = std::make_unique<VarnixBinkVideo>();
    catch_->Open(base + "Catch.bik", "FishCatch" + n, true);
    swim_->Play(true);

    valueText_ = std::make_unique<VarnixTextArea>();
    valueText_->Create(x - ValueBoxW / 2.0f, y - ValueBoxH / 2.0f, ValueBoxW, ValueBoxH);
    valueText_->SetFont(valueFont);
    valueText_->SetAlignment(TextAlignCentre | TextAlignMiddle);
}

// Defaulted here, where the included headers make the movie and text types complete, as unique_ptr
// needs to delete them.
BonusFish::~BonusFish() = default;

void BonusFish::ReleaseMovies() {
    swim_.reset();
    turn_.reset();
    catch_.reset();
    valueText_.reset();
}

void BonusFish::SetValueText(const std::string& text) {
    if (valueText_) valueText_->SetText(text);
}

void BonusFish::StartTurn(uint32_t now) {
    motion = FishTurning;
    if (turn_) turn_->Play(false);
    lastTurn = now;
}

void BonusFish::Update(bool reeling) {
    const uint32_t now = timeGetTime();
    if (motion == FishTurning) {
        if (turn_ && turn_->IsPlaying()) return;
        // While reeling, the step towards the hook ignores dx, so its sign is left alone.
        // Otherwise it flips together with the facing.
        if (!reeling) dx = -dx;
        facingLeft = !facingLeft;
        motion = FishSwimming;
        if (swim_ && !swim_->IsPlaying()) swim_->Play(true);
        return;
    }
    // A caught fish stops here: nothing below moves it or changes its motion again.
    if (motion != FishSwimming) return;
    if (reeling) {
        // Facing away from the hook: turn round first.
        if ((!facingLeft && x > hookX + hookOffsetX) || (facingLeft && x < hookX - hookOffsetX)) {
            StartTurn(now);
            return;
        }
        if (now - lastMove <= MoveMs) return;
        // The target lies on the side the fish comes from. With the hook at 0.5 and an offset of
        // 0.05, a left-facing fish aims for 0.55 and a right-facing one for 0.45.
        const float targetX = facingLeft ? hookX + hookOffsetX : hookX - hookOffsetX;
        const float targetY = hookY + hookOffsetY;
        x = StepTowards(x, targetX, 1.0f / 256.0f);
        y = StepTowards(y, targetY, 1.0f / 192.0f);
        // Exact comparison of floats works because StepTowards returns the target itself on the
        // last step.
        if (x == targetX && y == targetY) {
            motion = FishCaught;
            if (catch_) catch_->Play(false);
            catchStarted = true;
        }
        lastMove = now;
        return;
    }
    // Drawn on each call once the rest is over, not on each 33 ms step, so the chance of a turn
    // over time grows with the call rate.
    if (now - lastTurn > TurnRestMs && RandomUInt32() % 300 == 0) StartTurn(now);
    // At most one step is made per call, however late it comes. The unsigned subtraction stays
    // right when the millisecond clock wraps to 0.
    if (now - lastMove <= MoveMs) return;
    if (RandomUInt32() % 50 == 0)
        dy = static_cast<float>(RandomUInt32() % 1000) * 0.001f * 4.0f / 768.0f - 2.0f / 768.0f;
    if (RandomUInt32() % 250 == 0) {
        dx = static_cast<float>(RandomUInt32() % 1000) * 0.001f * 8.0f / 1024.0f;
        if (facingLeft) dx = -dx;
    }
    x += dx;
    y += dy;
    // Put back on the limit before turning. The fish holds this place until the turn ends and dx
    // points inwards.
    if (x >= 0.9f) {
        x = 0.9f;
        StartTurn(now);
    } else if (x <= 0.1f) {
        x = 0.1f;
        StartTurn(now);
    }
    // The vertical limits cause no turn: the fish slides along them until a new dy leads it away.
    y = std::clamp(y, 0.4f, 0.9f);
    lastMove = now;
}

VarnixBinkVideo* BonusFish::CurrentMovie() const {
    switch (motion) {
    case FishTurning:
        return turn_.get();
    case FishCaught:
        return catch_.get();
    default:
        return swim_.get();
    }
}

void BonusFish::Draw() {
    VarnixBinkVideo* movie = CurrentMovie();
    if (!movie) return;
    movie->Update();
    Varnix2DDrawOptions options;
    options.scale = scale;
    // The movies show the fish facing left, so a fish facing right is mirrored.
    options.flipHorizontal = facingLeft ? 0 : 1;
    movie->Draw(x, y, &options);
}

void BonusFish::DrawValue() {
    if (!valueText_) return;
    // Moved on each draw, so the centred value follows the fish.
    valueText_->SetPosition(x - ValueBoxW / 2.0f, y - ValueBoxH / 2.0f);
    valueText_->Draw(nullptr);
}

void BonusFish::PauseCatch() {
    // TogglePause would resume a paused movie, so the check lets repeated calls leave it paused.
    if (catch_ && !catch_->IsPaused()) catch_->TogglePause();
}

bool BonusFish::HasBitten(int frame) const {
    // The catch movie is started on reaching the hook, so its frame means nothing before then.
    if (motion != FishCaught) return false;
    return MovieReachedFrameOrStopped(catch_.get(), frame);
}
