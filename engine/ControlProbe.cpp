/*
 * Leaves the textures of one control at a time out of a rendered frame and measures how much its
 * rectangle changes. Start turns collection on, and each FrameRendered call then moves the run
 * from Settling through alternating Without and After states until next_ has passed the last
 * target. Judge reads the three stored images through Compare, so they must hold frames taken
 * around the same target. A run ends in Finish, complete or cut short by a failed read, and only
 * there is the owner's callback called.
 */
#include "engine/ControlProbe.h"

#include "engine/Varnix2DDrawManager.h"
#include "platform/Clock.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <utility>

namespace {

// The largest difference of the three colour channels of two pixels.
int ChannelDifference(const uint8_t* a, const uint8_t* b) {
    int most = 0;
    for (int c = 0; c < 3; ++c)
        most = std::max(most, std::abs(static_cast<int>(a[c]) - static_cast<int>(b[c])));
    return most;
}

// Rounds to the nearest basis pixel, so a rectangle made from whole pixels is not logged one too
// low after float division; x = 0.25 on a basis of 1024 gives 256.
std::string PixelText(const VarnixRect& rect) {
    const auto px = [](float v, float basis) { return std::to_string(static_cast<int>(std::lround(v * basis))); };
    return px(rect.x, PixelBasisWidth) + "," + px(rect.y, PixelBasisHeight) + "," + px(rect.width, PixelBasisWidth) +
           "," + px(rect.height, PixelBasisHeight);
}

// The pixel box a rectangle in screen units touches, cut to the image.
struct PixelBox {
    int x0, y0, x1, y1;
};
// Near edges are floored and far edges ceiled, with x1 and y1 exclusive: x = 0.0105 and width =
// 0.01 on 1000 columns cover 10 to 20. Growing comes before clamping, so the box never leaves the
// image, and a rectangle wholly outside it becomes an empty box.
PixelBox BoxOf(const VarnixRect& rect, int w, int h, int grow) {
    return PixelBox{
        std::clamp(static_cast<int>(std::floor(rect.x * static_cast<float>(w))) - grow, 0, w),
        std::clamp(static_cast<int>(std::floor(rect.y * static_cast<float>(h))) - grow, 0, h),
        std::clamp(static_cast<int>(std::ceil((rect.x + rect.width) * static_cast<float>(w))) + grow, 0, w),
        std::clamp(static_cast<int>(std::ceil((rect.y + rect.height) * static_cast<float>(h))) + grow, 0, h)};
}

// Both limits must hold: of 100 pixels 4 are needed although 2% is only 2, and of 1000 pixels 20.
// A whole of zero is never enough, so an empty box counts as not seen.
bool EnoughOf(int part, int whole) {
    return whole > 0 && part >= ControlProbe::SeenLeastPixels &&
           static_cast<int64_t>(part) * 100 >= static_cast<int64_t>(whole) * ControlProbe::SeenPercent;
}

int Percent(int part, int whole) {
    return whole > 0 ? static_cast<int>(static_cast<int64_t>(part) * 100 / whole) : 0;
}

} // namespace

ControlProbe::Verdict ControlProbe::Compare(const Image& before, const Image& without, const Image& after,
                                            const VarnixRect& rect, bool painted) {
    Verdict verdict;
    const int w = before.width;
    const int h = before.height;
    // Images of no size or of unequal sizes give the default verdict, unseen with zero pixels,
    // since the loops below use one index for all three.
    if (w <= 0 || h <= 0 || without.width != w || without.height != h || after.width != w || after.height != h)
        return verdict;
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    if (before.rgba.size() < bytes || without.rgba.size() < bytes || after.rgba.size() < bytes) return verdict;

    // Every pixel the rectangle touches.
    const PixelBox box = BoxOf(rect, w, h, 0);
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
            const uint8_t* b = &before.rgba[i];
            const uint8_t* s = &without.rgba[i];
            const uint8_t* a = &after.rgba[i];
            // What changes by itself between the frames with the control does not count.
            const int noise = ChannelDifference(b, a);
            // The smaller difference is taken, so the pixel must differ from both neighbouring
            // frames. With before 100 and after 110 the noise is 10 and the limit 34: a value of
            // 140 without the control gives 30 and does not count, 150 gives 40 and does.
            const int change = std::min(ChannelDifference(s, b), ChannelDifference(s, a));
            ++verdict.pixels;
            if (change > ChannelThreshold + noise) ++verdict.changed;
        }
    }
    verdict.seen = EnoughOf(verdict.changed, verdict.pixels);
    if (!painted) return verdict;

    // The marks of a painted area: of the pixels the picture itself shows there (those that leaving
    // it out changes; what other pictures draw over it does not count), the ones that stand out
    // from the most common colour among them.
    const PixelBox grown = BoxOf(rect, w, h, MarkMargin);
    auto pixelAt = [w](const Image& image, int x, int y) {
        return &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
    };
    // Both passes below use this one test, so the pixels searched for marks are the same ones the
    // plain colour was taken from.
    auto shownByPicture = [&](int x, int y) {
        const uint8_t* b = pixelAt(before, x, y);
        const uint8_t* a = pixelAt(after, x, y);
        const uint8_t* s = pixelAt(without, x, y);
        return std::min(ChannelDifference(s, b), ChannelDifference(s, a)) > ChannelThreshold + ChannelDifference(b, a);
    };
    std::unordered_map<uint32_t, int> counts;
    for (int y = grown.y0; y < grown.y1; ++y) {
        for (int x = grown.x0; x < grown.x1; ++x) {
            ++verdict.markPixels;
            if (!shownByPicture(x, y)) continue;
            const uint8_t* p = pixelAt(before, x, y);
            ++counts[(uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2]];
        }
    }
    uint32_t plain = 0;
    int most = -1;
    for (const auto& entry : counts) {
        // The map has no fixed order, so a tie goes to the smaller packed colour to keep the
        // result repeatable. With no pixel shown, plain stays 0, which does no harm because the
        // next pass skips those pixels too.
        if (entry.second > most || (entry.second == most && entry.first < plain)) {
            plain = entry.first;
            most = entry.second;
        }
    }
    const uint8_t plainRgb[3] = {static_cast<uint8_t>(plain >> 16), static_cast<uint8_t>(plain >> 8),
                                 static_cast<uint8_t>(plain)};
    for (int y = grown.y0; y < grown.y1; ++y) {
        for (int x = grown.x0; x < grown.x1; ++x) {
            if (shownByPicture(x, y) && ChannelDifference(pixelAt(before, x, y), plainRgb) > ChannelThreshold)
                ++verdict.marked;
        }
    }
    // The share is taken of the whole grown area, not just of the pixels the picture shows. A 130
    // by 38 area grown by 2 on each side has 5628 pixels and needs 113 marked.
    verdict.seen = verdict.seen && EnoughOf(verdict.marked, verdict.markPixels);
    return verdict;
}

ControlProbe::Planner ControlProbe::PlanEverything(const std::string& screen) {
    // The screen name is captured by value because the planner runs only after settling, long
    // after this call has returned.
    return [screen](const std::vector<ControlRegistration>& controls) {
        Plan plan;
        plan.screen = screen;
        for (const ControlRegistration& control : controls)
            plan.targets.push_back(
                Target{screen, control.name, control.rect, control.textures, control.painted, control.drops});
        plan.ownCount = static_cast<int>(plan.targets.size());
        return plan;
    };
}

ControlProbe::ControlProbe(LogLine log) : log_(std::move(log)) {}

// Ending the object in mid-run turns collection off but does not call the finished callback.
ControlProbe::~ControlProbe() {
    if (IsRunning()) ControlRegistry::SetCollecting(false);
}

void ControlProbe::Start(Planner planner, std::function<void()> finished) {
    if (IsRunning()) return;
    planner_ = std::move(planner);
    finished_ = std::move(finished);
    plan_ = Plan();
    next_ = 0;
    notSeen_ = 0;
    frames_ = 0;
    startMs_ = timeGetTime();
    state_ = State::Settling;
    ControlRegistry::SetCollecting(true);
}

void ControlProbe::Finish() {
    if (log_)
        log_("Control check: " + plan_.screen + " done, " + std::to_string(plan_.targets.size()) + " controls (" +
             std::to_string(plan_.ownCount) + " of its own), " + std::to_string(notSeen_) + " not seen");
    // The run must be idle, with collection off, before the callback: the callback may call Start
    // again, which is ignored while running, and a later SetCollecting(false) would undo the new
    // run's collecting.
    state_ = State::Idle;
    ControlRegistry::SetCollecting(false);
    before_ = Image();
    without_ = Image();
    after_ = Image();
    // Moved to a local first, so a Start from inside the callback can replace finished_ without
    // destroying the function being run.
    std::function<void()> finished = std::move(finished_);
    finished_ = nullptr;
    if (finished) finished();
}

void ControlProbe::Judge(const Target& target) {
    std::string verdictText;
    bool seen = false;
    // A target without textures is never photographed, so the stored images belong to another
    // control and must not be compared.
    if (target.textures.empty()) {
        verdictText = "NOT SEEN (nothing draws it)";
    } else {
        const Verdict verdict = Compare(before_, without_, after_, target.rect, target.painted);
        seen = verdict.seen;
        verdictText = std::string(seen ? "seen" : "NOT SEEN") + " (" +
                      std::to_string(Percent(verdict.changed, verdict.pixels)) + "% of its pixels change";
        if (target.painted)
            verdictText +=
                "; the picture marks " + std::to_string(Percent(verdict.marked, verdict.markPixels)) + "% of the area";
        verdictText += ")";
    }
    if (!seen) ++notSeen_;
    if (log_)
        log_("Control check: " + target.screen + " / " + target.name + " at " + PixelText(target.rect) + ": " +
             verdictText);
}

void ControlProbe::AskToLeaveOut(Varnix2DDrawManager* draw, const Target& target) {
    if (draw) draw->SkipTexturesNextFrame(target.textures);
}

void ControlProbe::FrameRendered(Varnix2DDrawManager* draw, const Capture& capture) {
    switch (state_) {
    case State::Idle:
        return;
    case State::Settling: {
        ++frames_;
        if (frames_ < SettleFrames || timeGetTime() - startMs_ < SettleMs) return;
        // The plan is made once, from the controls of the frame just rendered, and kept as copies;
        // the registry may clear its list with the next frame.
        plan_ = planner_ ? planner_(ControlRegistry::GetControls()) : Plan();
        // A control nothing draws needs no frames.
        while (next_ < plan_.targets.size() && plan_.targets[next_].textures.empty())
            Judge(plan_.targets[next_++]);
        if (next_ >= plan_.targets.size()) {
            Finish();
            return;
        }
        // A failed read ends the whole run. The closing line still gives the size of the full
        // plan, while its unseen count covers only the targets judged so far.
        if (!capture || !capture(before_)) {
            if (log_) log_("Control check: " + plan_.screen + " stopped: the frame could not be read");
            Finish();
            return;
        }
        // Asked for after the read, since it affects the next frame drawn; the following call
        // therefore finds the frame without the control.
        AskToLeaveOut(draw, plan_.targets[next_]);
        state_ = State::Without;
        return;
    }
    case State::Without:
        if (!capture || !capture(without_)) {
            if (log_) log_("Control check: " + plan_.screen + " stopped: the frame could not be read");
            Finish();
            return;
        }
        state_ = State::After;
        return;
    case State::After: {
        if (!capture || !capture(after_)) {
            if (log_) log_("Control check: " + plan_.screen + " stopped: the frame could not be read");
            Finish();
            return;
        }
        // Must come before the swap below, because Judge still needs before_ and after_ in their
        // places.
        Judge(plan_.targets[next_++]);
        while (next_ < plan_.targets.size() && plan_.targets[next_].textures.empty())
            Judge(plan_.targets[next_++]);
        if (next_ >= plan_.targets.size()) {
            Finish();
            return;
        }
        // This frame is the next control's "before".
        std::swap(before_, after_);
        // Reusing the last frame keeps the cost at one read plus two for each drawn target: three
        // such targets take seven reads.
        AskToLeaveOut(draw, plan_.targets[next_]);
        state_ = State::Without;
        return;
    }
    }
}
