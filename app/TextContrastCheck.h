#pragma once
// The developers' check that every text on the screen reads against what lies under it: run after
// the control check (app/DeveloperControlCheck.h) on F11. For each text area the frame draws
// (engine/TextAreaRegistry.h), the frame is drawn once more without every text, and the pixels
// of the text's letters are compared with the same pixels without them: the contrast ratio of
// their luminances ((lighter + 0.05) / (darker + 0.05), luminance as the eye weighs light) is
// taken at the letters' cores (their strongest pixels, not the soft edges), and the text's ratio
// is the middle one of those. A text reads when its ratio is at least LeastRatio. What moves by
// itself (movies, counters) is told apart as in the control check: a pixel counts as a letter's
// only where leaving the texts out changes it by more than the frame after differs from the one
// before.
//
// The log gets one line a text area and a closing line:
//   "Text check: Lobby / 'Tess' at 757,176,100,20: 1.4:1, BELOW 3:1"
//   "Text check: Lobby / '$1,000.00' at 750,120,120,28: 4.2:1"
//   "Text check: Lobby done, 12 text areas measured, 3 below 3:1, 2 not measured"
// (rectangles in pixels of the 1024 x 768 basis; a text whose letters nothing shows, such as one
// under a pop-up, is not measured).
#include "engine/ControlProbe.h"
#include "engine/TextAreaRegistry.h"

#include <functional>
#include <string>
#include <vector>

class Varnix2DDrawManager;

class TextContrastCheck {
public:
    static constexpr double LeastRatio = 3.0;
    // A letter's pixel changes by more than this (in its strongest channel, plus the frames' own
    // difference there); its core is the pixels that change by at least CorePercent of the most
    // any pixel of the text changes.
    static constexpr int ChannelThreshold = 24;
    static constexpr int CorePercent = 60;
    // Fewer letter pixels than this and the text is not measured.
    static constexpr int LeastPixels = 4;

    using Image = ControlProbe::Image;

    struct Measure {
        int letterPixels = 0;
        double ratio = 0.0; // 0 when not measured
    };
    // The text's ratio in `rect` (screen units) from the frame with the texts, the one without
    // them and the one after (with them again). All three images have one size.
    static Measure Compare(const Image& with, const Image& without, const Image& after, const VarnixRect& rect);
    // Relative luminance of an sRGB colour (0 black .. 1 white) and the ratio of two of them.
    static double Luminance(int red, int green, int blue);
    static double ContrastRatio(double luminanceA, double luminanceB);

    explicit TextContrastCheck(ControlProbe::LogLine log);
    ~TextContrastCheck();

    // Starts measuring what the next frame draws, reported under `screen`; `finished` is called
    // when it is over.
    void Start(std::string screen, std::function<void()> finished = nullptr);
    bool IsRunning() const { return state_ != State::Idle; }
    // Once a frame, after it was rendered and before the next is drawn.
    void FrameRendered(Varnix2DDrawManager* draw, const ControlProbe::Capture& capture);

private:
    enum class State { Idle, Collecting, Without, After };
    void Finish(bool measured);

    ControlProbe::LogLine log_;
    std::function<void()> finished_;
    std::string screen_;
    State state_ = State::Idle;
    std::vector<TextAreaRegistry::Entry> texts_;
    Image with_;
    Image without_;
};
