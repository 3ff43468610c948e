#include "app/TextContrastCheck.h"

#include "engine/Varnix2DDrawManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

std::string PixelText(const VarnixRect& rect) {
    const auto px = [](float v, float basis) { return std::to_string(static_cast<int>(std::lround(v * basis))); };
    return px(rect.x, PixelBasisWidth) + "," + px(rect.y, PixelBasisHeight) + "," + px(rect.width, PixelBasisWidth) +
           "," + px(rect.height, PixelBasisHeight);
}

// The text on one line, shortened, as the log shows it.
std::string Quoted(const std::string& text) {
    std::string shown;
    for (char c : text) {
        if (shown.size() >= 40) {
            shown += "...";
            break;
        }
        shown += c == '\n' || c == '\t' || c == '\r' ? ' ' : c;
    }
    return "'" + shown + "'";
}

std::string RatioText(double ratio) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f:1", ratio);
    return text;
}

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double TextContrastCheck::Luminance(int red, int green, int blue) {
    return 0.2126 * Linear(red) + 0.7152 * Linear(green) + 0.0722 * Linear(blue);
}

double TextContrastCheck::ContrastRatio(double luminanceA, double luminanceB) {
    const double lighter = std::max(luminanceA, luminanceB), darker = std::min(luminanceA, luminanceB);
    return (lighter + 0.05) / (darker + 0.05);
}

TextContrastCheck::Measure TextContrastCheck::Compare(const Image& with, const Image& without, const Image& after,
                                                      const VarnixRect& rect) {
    Measure measure;
    const int w = with.width, h = with.height;
    if (w <= 0 || h <= 0 || without.width != w || without.height != h || after.width != w || after.height != h)
        return measure;
    const int x0 = std::max(0, static_cast<int>(std::floor(rect.x * w)));
    const int y0 = std::max(0, static_cast<int>(std::floor(rect.y * h)));
    const int x1 = std::min(w, static_cast<int>(std::ceil((rect.x + rect.width) * w)));
    const int y1 = std::min(h, static_cast<int>(std::ceil((rect.y + rect.height) * h)));
    auto at = [w](const Image& image, int x, int y) { return &image.rgba[(static_cast<size_t>(y) * w + x) * 4]; };
    auto difference = [](const uint8_t* a, const uint8_t* b) {
        return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
    };
    struct Letter {
        int change;
        double ratio;
    };
    std::vector<Letter> letters;
    int strongest = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* a = at(with, x, y);
            const uint8_t* b = at(without, x, y);
            const int change = difference(a, b);
            if (change <= ChannelThreshold + difference(a, at(after, x, y))) continue;
            letters.push_back(
                Letter{change, ContrastRatio(Luminance(a[0], a[1], a[2]), Luminance(b[0], b[1], b[2]))});
            strongest = std::max(strongest, change);
        }
    measure.letterPixels = static_cast<int>(letters.size());
    if (measure.letterPixels < LeastPixels) return measure;
    std::vector<double> core;
    for (const Letter& letter : letters)
        if (letter.change * 100 >= strongest * CorePercent) core.push_back(letter.ratio);
    std::nth_element(core.begin(), core.begin() + static_cast<long>(core.size() / 2), core.end());
    measure.ratio = core[core.size() / 2];
    return measure;
}

TextContrastCheck::TextContrastCheck(ControlProbe::LogLine log) : log_(std::move(log)) {}

TextContrastCheck::~TextContrastCheck() {
    if (IsRunning()) TextAreaRegistry::SetCollecting(false);
}

void TextContrastCheck::Start(std::string screen, std::function<void()> finished) {
    if (IsRunning()) return;
    screen_ = std::move(screen);
    finished_ = std::move(finished);
    texts_.clear();
    TextAreaRegistry::SetCollecting(true);
    state_ = State::Collecting;
}

void TextContrastCheck::FrameRendered(Varnix2DDrawManager* draw, const ControlProbe::Capture& capture) {
    switch (state_) {
    case State::Idle:
        return;
    case State::Collecting: {
        // This frame drew the texts: it is the one with them.
        texts_ = TextAreaRegistry::GetDrawn();
        if (!capture || !capture(with_) || draw == nullptr) {
            Finish(false);
            return;
        }
        std::vector<std::string> names;
        for (const TextAreaRegistry::Entry& text : texts_)
            names.push_back(text.texture);
        draw->SkipTexturesNextFrame(names);
        state_ = State::Without;
        return;
    }
    case State::Without:
        if (!capture(without_)) {
            Finish(false);
            return;
        }
        state_ = State::After;
        return;
    case State::After: {
        Image after;
        if (!capture(after)) {
            Finish(false);
            return;
        }
        int measured = 0, below = 0, unmeasured = 0;
        for (const TextAreaRegistry::Entry& text : texts_) {
            const Measure m = Compare(with_, without_, after, text.rect);
            if (m.ratio <= 0.0) {
                ++unmeasured;
                continue;
            }
            ++measured;
            const bool low = m.ratio < LeastRatio;
            below += low ? 1 : 0;
            if (log_)
                log_("Text check: " + screen_ + " / " + Quoted(text.text) + " at " + PixelText(text.rect) + ": " +
                     RatioText(m.ratio) + (low ? ", BELOW " + RatioText(LeastRatio) : std::string()));
        }
        if (log_)
            log_("Text check: " + screen_ + " done, " + std::to_string(measured) + " text areas measured, " +
                 std::to_string(below) + " below " + RatioText(LeastRatio) + ", " + std::to_string(unmeasured) +
                 " not measured");
        Finish(true);
        return;
    }
    }
}

void TextContrastCheck::Finish(bool measured) {
    if (!measured && log_) log_("Text check: " + screen_ + " stopped: the frame could not be read");
    state_ = State::Idle;
    TextAreaRegistry::SetCollecting(false);
    with_ = Image();
    without_ = Image();
    texts_.clear();
    std::function<void()> finished = std::move(finished_);
    if (finished) finished();
}
