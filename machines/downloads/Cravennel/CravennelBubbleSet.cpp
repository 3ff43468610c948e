/*
 * Runs a fixed pool of bubbles whose size and motion come from a Style chosen at construction.
 * Spawn claims the first free slot and stamps its clocks, Update moves the bubble and steps it
 * through fade-in and fade-out until the slot is free again, and Draw works out the opacity from
 * the same fade clock. Callers pass the time in milliseconds, from one clock that does not run
 * backwards.
 */
#include "machines/downloads/Cravennel/CravennelBubbleSet.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixRandom.h"

#include <algorithm>
#include <cmath>

CravennelBubbleSet::CravennelBubbleSet(const Style& style) : style_(style), bubbles_(static_cast<size_t>(style.capacity)) {}

CravennelBubbleSet::CravennelBubbleSet() : CravennelBubbleSet(ReelStyle()) {}

CravennelBubbleSet::Style CravennelBubbleSet::ReelStyle() {
    return Style();
}

CravennelBubbleSet::Style CravennelBubbleSet::SpinStyle() {
    Style s;
    s.capacity = 130;
    s.risePerSecond = 325.0f;
    s.wobblePeriod = 90.0f;
    s.wobbleAmplitude = 6.0f / 800.0f;
    s.fadeInMs = s.fadeOutMs = 1500;
    // The opacity ramp ends after 500 ms while a fade lasts 1500, so a bubble fading out is
    // invisible but still holds its slot for about the last second.
    s.rampPerMs = 1.0f / 500.0f;
    s.fadeOutHeight = 0.025f;
    return s;
}

CravennelBubbleSet::Style CravennelBubbleSet::StreamStyle() {
    Style s;
    s.capacity = 5;
    s.wobbleAmplitude = 4.0f / 600.0f;
    return s;
}

CravennelBubbleSet::Style CravennelBubbleSet::BurstStyle() {
    Style s;
    s.risePerSecond = 325.0f;
    s.wobblePeriod = 90.0f;
    s.wobbleAmplitude = 6.0f / 800.0f;
    s.fadeOutHeight = 0.0916667f;
    return s;
}

void CravennelBubbleSet::Clear() {
    for (Bubble& b : bubbles_)
        b = Bubble{};
}

// Draws of 0 to 99 give scales from about 0.242 to 0.776.
float CravennelBubbleSet::DrawScale() {
    return (0.31f + 0.69f * static_cast<float>(RandomUInt32() % 100u) / 100.0f) * 800.0f / 1024.0f;
}

bool CravennelBubbleSet::Spawn(float x, float y, float scale, uint32_t now) {
    for (Bubble& b : bubbles_) {
        if (b.active) continue;
        b = Bubble{};
        b.active = 1;
        b.fadingIn = 1;
        b.x = x;
        b.y = y;
        b.scale = scale;
        b.fadeTime = b.wobbleTime = b.moveTime = now;
        return true;
    }
    return false;
}

int CravennelBubbleSet::Update(uint32_t now) {
    int finished = 0;
    for (Bubble& b : bubbles_) {
        if (!b.active) continue;
        // Movement stops once the bubble is its own scaled height above the top edge, though its
        // fade still runs on.
        if (b.y > -b.scale * 58.0f / 600.0f) {
            b.y -= static_cast<float>(now - b.moveTime) / 1000.0f * style_.risePerSecond / 600.0f;
            b.moveTime = now;
            // The sway is kept apart from x, so it cannot add up to a drift. The period divides
            // the sine's argument: 60 means a full swing about every 377 ms.
            b.wobble = std::sin(static_cast<float>(now - b.wobbleTime) / style_.wobblePeriod) * style_.wobbleAmplitude;
        }
        if (b.y <= style_.fadeOutHeight && !b.fadingOut) {
            b.fadingOut = 1;
            b.fadeTime = now;
        }
        if (b.fadingIn && now - b.fadeTime >= style_.fadeInMs) {
            b.fadingIn = 0;
        } else if (b.fadingOut && now - b.fadeTime >= style_.fadeOutMs) {
            b.active = 0;
            ++finished;
        }
    }
    return finished;
}

int CravennelBubbleSet::LiveCount() const {
    return static_cast<int>(std::count_if(bubbles_.begin(), bubbles_.end(), [](const Bubble& b) { return b.active != 0; }));
}

void CravennelBubbleSet::Draw(const std::string& texture, uint32_t now) const {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    for (const Bubble& b : bubbles_) {
        if (!b.active) continue;
        const float ramp = std::clamp(static_cast<float>(now - b.fadeTime) * style_.rampPerMs, 0.0f, 1.0f);
        Varnix2DDrawOptions options;
        options.scaleX = options.scaleY = b.scale;
        options.alpha = b.fadingOut ? 1.0f - ramp : (b.fadingIn ? ramp : 1.0f);
        // The size is 58 x 58 pixels on the 800 x 600 grid, the same 58 that Update uses.
        draw->DrawImageRect(texture, b.x + b.wobble, b.y, 0.0725f, 0.0966667f, &options);
    }
}
