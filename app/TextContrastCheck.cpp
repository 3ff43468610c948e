#include "app/TextContrastCheck.h"

#include "engine/Varnix2DDrawManager.h"
#include "platform/Clock.h"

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

// The same text area drawn the same: its texture, its text and its rectangle.
bool SameText(const TextAreaRegistry::Entry& a, const TextAreaRegistry::Entry& b) {
    return a.texture == b.texture && a.text == b.text && a.rect.x == b.rect.x && a.rect.y == b.rect.y &&
           a.rect.width == b.rect.width && a.rect.height == b.rect.height;
}

// The letter pixels (`change` not 0, in the box at x0, y0 of `with`) that lie in solid blocks
// (TextContrastCheck::BlockTolerance and the rest): regions of neighbours each within the tolerance
// of the next, at least as wide as tall, tall enough, a share of whose rows they fill from edge to
// edge.
int BlockPixels(const ControlProbe::Image& with, int x0, int y0, int bw, int bh, const std::vector<int>& change) {
    const int w = with.width;
    auto colour = [&](int x, int y) { return &with.rgba[(static_cast<size_t>(y0 + y) * w + x0 + x) * 4]; };
    auto near = [](const uint8_t* a, const uint8_t* b) {
        return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])}) <=
               TextContrastCheck::BlockTolerance;
    };
    const int leastHeight = std::max(TextContrastCheck::LeastBlockSide, bh / TextContrastCheck::BlockHeightShare);
    std::vector<int> region(change.size(), -1);
    std::vector<size_t> pending, members;
    int blockPixels = 0, regions = 0;
    for (size_t seed = 0; seed < change.size(); ++seed) {
        if (change[seed] == 0 || region[seed] >= 0) continue;
        region[seed] = regions;
        pending.assign(1, seed);
        members.clear();
        int minX = bw, maxX = -1, minY = bh, maxY = -1;
        while (!pending.empty()) {
            const size_t i = pending.back();
            pending.pop_back();
            members.push_back(i);
            const int x = static_cast<int>(i % static_cast<size_t>(bw)),
                      y = static_cast<int>(i / static_cast<size_t>(bw));
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
            const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& step : steps) {
                const int nx = x + step[0], ny = y + step[1];
                if (nx < 0 || ny < 0 || nx >= bw || ny >= bh) continue;
                const size_t n = static_cast<size_t>(ny) * bw + nx;
                if (change[n] == 0 || region[n] >= 0 || !near(colour(x, y), colour(nx, ny))) continue;
                region[n] = regions;
                pending.push_back(n);
            }
        }
        const int width = maxX - minX + 1, height = maxY - minY + 1;
        if (width >= height && height >= leastHeight) {
            std::vector<int> perRow(static_cast<size_t>(height), 0);
            for (size_t i : members)
                ++perRow[i / static_cast<size_t>(bw) - static_cast<size_t>(minY)];
            const long fullRows = std::count(perRow.begin(), perRow.end(), width);
            if (fullRows * TextContrastCheck::BlockRowShare >= height) blockPixels += static_cast<int>(members.size());
        }
        ++regions;
    }
    return blockPixels;
}

} // namespace

double TextContrastCheck::Luminance(int red, int green, int blue) {
    return 0.2126 * Linear(red) + 0.7152 * Linear(green) + 0.0722 * Linear(blue);
}

double TextContrastCheck::ContrastRatio(double luminanceA, double luminanceB) {
    const double lighter = std::max(luminanceA, luminanceB), darker = std::min(luminanceA, luminanceB);
    return (lighter + 0.05) / (darker + 0.05);
}

std::vector<std::string> TextContrastCheck::DrawnOver(const std::vector<Varnix2DDrawManager::DrawnQuad>& quads,
                                                      const TextAreaRegistry::Entry& text) {
    const auto own = std::find_if(quads.rbegin(), quads.rend(),
                                  [&](const Varnix2DDrawManager::DrawnQuad& q) { return q.texture == text.texture; });
    if (own == quads.rend()) return {};
    const VarnixRect& r = text.rect;
    std::vector<std::pair<float, std::string>> over;
    for (const Varnix2DDrawManager::DrawnQuad& q : quads) {
        const bool later = q.group > own->group || (q.group == own->group && q.number > own->number);
        if (!later || q.texture == text.texture || q.alpha <= 0.0f) continue;
        const float w = std::min(r.x + r.width, q.rect.x + q.rect.width) - std::max(r.x, q.rect.x);
        const float h = std::min(r.y + r.height, q.rect.y + q.rect.height) - std::max(r.y, q.rect.y);
        if (w <= 0.0f || h <= 0.0f) continue;
        const auto same = std::find_if(over.begin(), over.end(), [&](const auto& o) { return o.second == q.texture; });
        if (same == over.end())
            over.emplace_back(w * h, q.texture);
        else
            same->first = std::max(same->first, w * h);
    }
    std::stable_sort(over.begin(), over.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> names;
    for (const auto& o : over)
        if (names.size() < MostCovering) names.push_back(o.second);
    return names;
}

TextContrastCheck::Measure TextContrastCheck::Compare(const Image& with, const Image& without,
                                                      const Image& withoutAgain, const Image& after,
                                                      const VarnixRect& rect, const std::vector<Other>& others) {
    Measure measure;
    const int w = with.width, h = with.height;
    if (w <= 0 || h <= 0 || without.width != w || without.height != h || withoutAgain.width != w ||
        withoutAgain.height != h || after.width != w || after.height != h)
        return measure;
    const int x0 = std::max(0, static_cast<int>(std::floor(rect.x * w)));
    const int y0 = std::max(0, static_cast<int>(std::floor(rect.y * h)));
    const int x1 = std::min(w, static_cast<int>(std::ceil((rect.x + rect.width) * w)));
    const int y1 = std::min(h, static_cast<int>(std::ceil((rect.y + rect.height) * h)));
    if (x1 <= x0 || y1 <= y0) return measure;
    const int bw = x1 - x0, bh = y1 - y0;
    auto at = [w](const Image& image, int x, int y) { return &image.rgba[(static_cast<size_t>(y) * w + x) * 4]; };
    auto difference = [](const uint8_t* a, const uint8_t* b) {
        return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
    };
    // Whether another text's rectangle takes the pixel: a much smaller one does (a text written
    // inside a larger one's area, a win on the left reaching into the status line's), and of two
    // about as large, the one whose middle is nearer (the later one's, at equal distances).
    const float area = rect.width * rect.height;
    auto middleDistance = [](const VarnixRect& r, float sx, float sy) {
        return std::hypot(sx - (r.x + r.width / 2.0f), sy - (r.y + r.height / 2.0f));
    };
    auto anotherTextsPixel = [&](int x, int y) {
        const float sx = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
        const float sy = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
        return std::any_of(others.begin(), others.end(), [&](const Other& o) {
            const VarnixRect& r = o.rect;
            // Two texts at one rectangle (a status line's left and right texts) share its pixels.
            if (r.x == rect.x && r.y == rect.y && r.width == rect.width && r.height == rect.height) return false;
            if (sx < r.x || sx >= r.x + r.width || sy < r.y || sy >= r.y + r.height) return false;
            const float otherArea = r.width * r.height;
            if (otherArea < area * SmallerShare) return true;
            if (area < otherArea * SmallerShare) return false;
            const float mine = middleDistance(rect, sx, sy), theirs = middleDistance(r, sx, sy);
            return theirs < mine || (theirs == mine && o.later);
        });
    };
    // How much leaving the texts out changes each pixel of the box; 0 where it is no letter's.
    std::vector<int> change(static_cast<size_t>(bw) * bh, 0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            if (anotherTextsPixel(x, y)) continue;
            const uint8_t* a = at(with, x, y);
            const int c = difference(a, at(without, x, y));
            // A letter stands still: the frame after shows it as the frame with the texts did
            // (a movie's pixels under a text, drawn anew each frame, differ a little).
            if (c <= ChannelThreshold || difference(a, at(after, x, y)) > StillTolerance) continue;
            // What lies under it stands still as well: a picture passing through the rectangle
            // only while the texts were left out changes the pixel as much as a letter would.
            if (difference(at(without, x, y), at(withoutAgain, x, y)) * UnderStillShare >= c) continue;
            change[static_cast<size_t>(y - y0) * bw + (x - x0)] = c;
            ++measure.letterPixels;
        }
    if (measure.letterPixels < LeastPixels) return measure;
    measure.blockPixels = BlockPixels(with, x0, y0, bw, bh, change);
    // Large letters have wide strokes: the reach grows with the rectangle's height, so a stroke's
    // middle still finds the letters' colour and the rim round them.
    const int reach = std::max(LetterReach, bh / ReachShare);
    // The letters' own colour near each pixel: that of the letter pixel within the reach that
    // leaving the texts out changes most (a stroke's middle, not a soft edge blended with what
    // lies under it); found a row and then a column at a time.
    auto strongestWithin = [&](const std::vector<size_t>& from, bool alongRows) {
        std::vector<size_t> strongest(from.size());
        for (int y = 0; y < bh; ++y)
            for (int x = 0; x < bw; ++x) {
                const int lo = std::max(0, (alongRows ? x : y) - reach);
                const int hi = std::min((alongRows ? bw : bh) - 1, (alongRows ? x : y) + reach);
                size_t best = from[static_cast<size_t>(y) * bw + x];
                for (int i = lo; i <= hi; ++i) {
                    const size_t candidate =
                        from[alongRows ? static_cast<size_t>(y) * bw + i : static_cast<size_t>(i) * bw + x];
                    if (change[candidate] > change[best]) best = candidate;
                }
                strongest[static_cast<size_t>(y) * bw + x] = best;
            }
        return strongest;
    };
    std::vector<size_t> own(change.size());
    for (size_t i = 0; i < own.size(); ++i)
        own[i] = i;
    const std::vector<size_t> letterColourAt = strongestWithin(strongestWithin(own, true), false);
    // A text may bring what its letters stand on (a dark rim round each letter, a plate under the
    // glyphs): the darkest and the lightest of the text's own pixels within the reach count as
    // well as what lies under the pixel, and the letters read against whichever stands out most.
    std::vector<double> luminance(change.size(), 0.0);
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) {
            const uint8_t* p = at(with, x0 + x, y0 + y);
            luminance[static_cast<size_t>(y) * bw + x] = Luminance(p[0], p[1], p[2]);
        }
    auto extremeWithin = [&](const std::vector<double>& from, bool alongRows, bool lightest) {
        const double none = lightest ? -1.0 : 2.0;
        std::vector<double> out(from.size(), none);
        for (int y = 0; y < bh; ++y)
            for (int x = 0; x < bw; ++x) {
                const int lo = std::max(0, (alongRows ? x : y) - reach);
                const int hi = std::min((alongRows ? bw : bh) - 1, (alongRows ? x : y) + reach);
                double best = none;
                for (int i = lo; i <= hi; ++i) {
                    const double v =
                        from[alongRows ? static_cast<size_t>(y) * bw + i : static_cast<size_t>(i) * bw + x];
                    best = lightest ? std::max(best, v) : std::min(best, v);
                }
                out[static_cast<size_t>(y) * bw + x] = best;
            }
        return out;
    };
    std::vector<double> ownLight(change.size(), -1.0), ownDark(change.size(), 2.0);
    for (size_t i = 0; i < change.size(); ++i)
        if (change[i] != 0) ownLight[i] = ownDark[i] = luminance[i];
    ownLight = extremeWithin(extremeWithin(ownLight, true, true), false, true);
    ownDark = extremeWithin(extremeWithin(ownDark, true, false), false, false);
    std::vector<double> ratios;
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) {
            const size_t i = static_cast<size_t>(y) * bw + x;
            if (change[i] == 0) continue;
            const double ink = luminance[letterColourAt[i]];
            const uint8_t* under = at(without, x0 + x, y0 + y);
            ratios.push_back(std::max({ContrastRatio(ink, Luminance(under[0], under[1], under[2])),
                                       ContrastRatio(ink, ownLight[i]), ContrastRatio(ink, ownDark[i])}));
        }
    const size_t rated = (ratios.size() - 1) * RatedPercent / 100;
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(rated), ratios.end());
    measure.ratio = ratios[rated];
    return measure;
}

TextContrastCheck::TextContrastCheck(ControlProbe::LogLine log) : log_(std::move(log)) {}

TextContrastCheck::~TextContrastCheck() {
    if (!IsRunning()) return;
    TextAreaRegistry::SetCollecting(false);
    Platform::HoldClock(false);
}

void TextContrastCheck::Start(std::string screen, std::function<void()> finished) {
    if (IsRunning()) return;
    screen_ = std::move(screen);
    finished_ = std::move(finished);
    texts_.clear();
    attempt_ = 1;
    fadeWaits_ = 0;
    measuringAgain_ = false;
    first_.clear();
    stopWhy_.clear();
    TextAreaRegistry::SetCollecting(true);
    // The frames compared show one moment of the game.
    Platform::HoldClock(true);
    state_ = State::Collecting;
}

void TextContrastCheck::Stop(std::string why) {
    if (IsRunning()) stopWhy_ = why.empty() ? std::string("called off") : std::move(why);
}

void TextContrastCheck::FrameRendered(Varnix2DDrawManager* draw, const ControlProbe::Capture& capture) {
    if (IsRunning() && !stopWhy_.empty()) {
        if (log_) log_("Text check: " + screen_ + " stopped: " + stopWhy_);
        Finish(true);
        return;
    }
    // The frame with the texts: what it registered is kept, and the next frame leaves them out.
    auto withTexts = [&](Image& frame) {
        texts_ = TextAreaRegistry::GetDrawn();
        drawn_ = draw->GetDrawnQuads();
        with_ = std::move(frame);
        std::vector<std::string> names;
        for (const TextAreaRegistry::Entry& text : texts_)
            names.push_back(text.texture);
        draw->SkipTexturesNextFrame(names);
        state_ = State::Without;
    };
    switch (state_) {
    case State::Idle:
        return;
    case State::Collecting: {
        Image frame;
        if (!capture || draw == nullptr || !capture(frame)) {
            Finish(false);
            return;
        }
        const std::vector<TextAreaRegistry::Entry>& drawnNow = TextAreaRegistry::GetDrawn();
        const bool fading = std::any_of(drawnNow.begin(), drawnNow.end(), [](const TextAreaRegistry::Entry& e) {
            return e.alpha > 0.0f && e.alpha < 1.0f;
        });
        if (fading && fadeWaits_ < MostFadeWaitFrames) {
            // The fade goes on for a frame; look again at the next.
            ++fadeWaits_;
            Platform::HoldClock(false);
            return;
        }
        if (!Platform::IsClockHeld()) {
            // This frame showed a moment the clock ran through: the next one shows the moment held.
            Platform::HoldClock(true);
            return;
        }
        withTexts(frame);
        return;
    }
    case State::Without: {
        if (!capture(without_)) {
            Finish(false);
            return;
        }
        // Once more without the texts: what lies under them is seen twice.
        std::vector<std::string> names;
        for (const TextAreaRegistry::Entry& text : texts_)
            names.push_back(text.texture);
        draw->SkipTexturesNextFrame(names);
        state_ = State::WithoutAgain;
        return;
    }
    case State::WithoutAgain:
        if (!capture(withoutAgain_)) {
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
        // Other texts, or the same ones elsewhere, than in the frame with them: the screen moved
        // on meanwhile, and this frame is the one with the texts of the next attempt.
        const std::vector<TextAreaRegistry::Entry>& now = TextAreaRegistry::GetDrawn();
        const bool same = std::equal(texts_.begin(), texts_.end(), now.begin(), now.end(), SameText);
        if (!same && attempt_ < Attempts) {
            ++attempt_;
            withTexts(after);
            return;
        }
        std::vector<Rated> rated = Rate(after, now);
        if (!measuringAgain_) {
            // Once more from this frame on; each text is rated by the worse of the two measures.
            measuringAgain_ = true;
            first_ = std::move(rated);
            attempt_ = 1;
            withTexts(after);
            return;
        }
        Report(Worse(std::move(first_), rated));
        Finish(true);
        return;
    }
    }
}

std::vector<TextContrastCheck::Rated> TextContrastCheck::Rate(const Image& after,
                                                              const std::vector<TextAreaRegistry::Entry>& now) const {
    std::vector<Rated> rated;
    for (size_t i = 0; i < texts_.size(); ++i) {
        const TextAreaRegistry::Entry& text = texts_[i];
        Rated r;
        r.text = text;
        r.line = "Text check: " + screen_ + " / " + Quoted(text.text) + " at " + PixelText(text.rect);
        // A text fading in or out, growing or shrinking (drawn more or less opaque, or at another
        // size, in the frame after), or one that says something else, or stands elsewhere, there (a
        // text the game changes a frame at a time) is rated on the frame with the texts alone: the
        // frame after shows another text, and the pixels the two share are not what the player reads.
        const bool fading = std::any_of(now.begin(), now.end(), [&](const TextAreaRegistry::Entry& e) {
            return e.texture == text.texture && e.text == text.text && e.alpha != text.alpha;
        });
        const bool resizing = std::any_of(now.begin(), now.end(), [&](const TextAreaRegistry::Entry& e) {
            return e.texture == text.texture && e.text == text.text && e.scale != text.scale;
        });
        const bool changing =
            std::any_of(now.begin(), now.end(),
                        [&](const TextAreaRegistry::Entry& e) { return e.texture == text.texture; }) &&
            std::none_of(now.begin(), now.end(), [&](const TextAreaRegistry::Entry& e) { return SameText(e, text); });
        const std::string change = fading ? ", fading" : resizing ? ", changing size" : changing ? ", changing" : "";
        std::vector<Other> others;
        for (size_t j = 0; j < texts_.size(); ++j)
            if (j != i) others.push_back(Other{texts_[j].rect, j > i});
        const Measure m = Compare(with_, without_, withoutAgain_, change.empty() ? after : with_, text.rect, others);
        if (m.letterPixels == 0) {
            const std::vector<std::string> over = DrawnOver(drawn_, text);
            std::string names;
            for (const std::string& name : over)
                names += (names.empty() ? "'" : ", '") + name + "'";
            r.line +=
                over.empty() ? ": NOT SHOWN, nothing drawn over it" : ": NOT SHOWN, under " + names + " drawn after it";
        } else if (m.ratio <= 0.0) {
            r.verdict = Verdict::NotMeasured;
            r.line += ": NOT MEASURED (" + std::to_string(m.letterPixels) + " letter pixels)";
        } else if (m.Solid()) {
            r.verdict = Verdict::NotLetters;
            r.line += ": NOT LETTERS (a solid block: " + std::to_string(m.blockPixels) + " of " +
                      std::to_string(m.letterPixels) + " pixels)";
        } else {
            r.ratio = m.ratio;
            r.verdict = m.ratio < LeastRatio ? Verdict::Below : Verdict::Reads;
            // A text below the least ratio says the colour it is written in, where it has one: a
            // reader of the log can tell a text in a colour its place was not toned for.
            std::string note;
            if (r.verdict == Verdict::Below) {
                note = ", BELOW " + RatioText(LeastRatio);
                if (text.coloured)
                    note += ", written in " + std::to_string(text.colour[0]) + "," + std::to_string(text.colour[1]) +
                            "," + std::to_string(text.colour[2]);
            }
            r.line += ": " + RatioText(m.ratio) + note + change;
        }
        rated.push_back(std::move(r));
    }
    return rated;
}

std::vector<TextContrastCheck::Rated> TextContrastCheck::Worse(std::vector<Rated> first,
                                                               const std::vector<Rated>& second) {
    for (Rated& r : first)
        for (const Rated& again : second) {
            if (!SameText(r.text, again.text)) continue;
            const bool worse = again.verdict > r.verdict || (again.verdict == r.verdict && again.ratio < r.ratio);
            if (worse) r = again;
            break;
        }
    return first;
}

void TextContrastCheck::Report(const std::vector<Rated>& rated) {
    int measured = 0, below = 0, unmeasured = 0, notShown = 0, notLetters = 0;
    for (const Rated& r : rated) {
        switch (r.verdict) {
        case Verdict::Reads:
            ++measured;
            break;
        case Verdict::Below:
            ++measured;
            ++below;
            break;
        case Verdict::NotLetters:
            ++notLetters;
            break;
        case Verdict::NotMeasured:
            ++unmeasured;
            break;
        case Verdict::NotShown:
            ++notShown;
            break;
        }
        if (log_) log_(r.line);
    }
    if (log_)
        log_("Text check: " + screen_ + " done, " + std::to_string(measured) + " text areas measured, " +
             std::to_string(below) + " below " + RatioText(LeastRatio) + ", " + std::to_string(unmeasured) +
             " not measured, " + std::to_string(notShown) + " not shown, " + std::to_string(notLetters) +
             " not letters");
}

void TextContrastCheck::Finish(bool measured) {
    if (!measured && log_) log_("Text check: " + screen_ + " stopped: the frame could not be read");
    state_ = State::Idle;
    TextAreaRegistry::SetCollecting(false);
    Platform::HoldClock(false);
    drawn_.clear();
    with_ = Image();
    without_ = Image();
    withoutAgain_ = Image();
    texts_.clear();
    measuringAgain_ = false;
    first_.clear();
    stopWhy_.clear();
    std::function<void()> finished = std::move(finished_);
    if (finished) finished();
}
