#pragma once
// The developers' check that every text on the screen reads against what lies under it: run after
// the control check (app/DeveloperControlCheck.h) on F11, and when a screen asks for it
// (TextAreaRegistry::Request). For each text area the frame draws (engine/TextAreaRegistry.h), the
// frame is drawn once more without every text, and the pixels of the text's letters are compared
// with the same pixels without them: at each letter pixel, the contrast ratio of the luminances
// ((lighter + 0.05) / (darker + 0.05), luminance as the eye weighs light) of the letters' own colour
// there (that of the stroke's middle nearby, not of a soft edge blended with the background) and of
// what lies under the pixel, or of what the text brings under its letters (a dark rim round them, a
// plate under them), where that stands out more. The text is rated by the worst readable part of
// its letters: the ratio that a tenth of those pixels fall below. A text lying partly on a
// background of its own colour is as hard to read as that part. A text reads when its ratio is at
// least LeastRatio. What moves by itself (movies, counters) is told apart: a pixel counts as a
// letter's only where the frame after shows what the frame with the texts showed, and where what
// lies under it stands still too: the frame without the texts is drawn twice, and a pixel that
// differs between those two by as much as the texts change it (a picture flying past that
// crossed the text's rectangle only while the texts were left out) is no letter's.
//
// A text of which only a few pixels change (it has nearly the colour of what lies under it) cannot
// be read either: it is reported as not measured, and the developers' walk fails on it as on a
// text below 3:1. A text none of whose pixels changes at all is not on the screen (what is drawn
// over it covers it, it is faded out or cut away): it is counted as not shown, as is a text
// fading in or out or changing size (drawn more or less opaque, or at another size, in the frame
// after than in the frame with the texts: on its way, or pulsing, and not what the player reads
// once it stands). Where the
// rectangles of texts overlap, what changes there is the much smaller one's, or, between two about
// as large, the one's whose middle is nearer. When the texts drawn
// change while the check runs (a win text moves on to the next line), it starts again, at most
// Attempts times; a text still changing in the last (a meter counting on by itself in every frame
// of a slow machine: it says something else, or stands elsewhere, in the frame after) is not
// rated on what the two frames happen to share, the soft edges of different letters, and is
// counted as not shown, changing.
//
// A screen may change by itself in just the frames without the texts (a picture passing, a lamp
// lit in those two frames only): what it draws there looks like letters no frame with the texts
// shows. So a check in which a text reads below LeastRatio measures once more, from the frame
// after on (as many attempts again), and such a text is rated by the better of its two
// measures where the second one finds it again (the same text area, text and rectangle) and
// measures it: a text that reads below 3:1 reads so both times and stays below, one that only a
// passing picture brought below reads as it is. A text whose letters the measure cannot find
// (a picture over it in just the frame with the texts) is measured once more the same way: one
// whose letters neither measure finds stays not measured.
//
// The log gets one line a text area and a closing line:
//   "Text check: Lobby / 'Tess' at 757,176,100,20: 1.4:1, BELOW 3.0:1"
//   "Text check: Machine 131, win shown / 'Line 17 Paid:200' at 148,463,242,32: 1.4:1, BELOW 3.0:1, written in 0,5,135"
//   "Text check: Lobby / '$1,000.00' at 750,120,120,28: 4.2:1"
//   "Text check: Lobby / 'Tess' at 757,176,100,20: NOT MEASURED (3 letter pixels)"
//   "Text check: Lobby / '0' at 817,159,113,23: not shown"
//   "Text check: Lobby / '1,200' at 0,318,1024,133: fading, not shown"
//   "Text check: Lobby / '1,250' at 0,318,1024,133: changing size, not shown"
//   "Text check: Machine 283, win shown / '4558' at 549,411,128,64: changing, not shown"
//   "Text check: Lobby done, 12 text areas measured, 3 below 3.0:1, 1 not measured, 1 not shown"
// (rectangles in pixels of the 1024 x 768 basis; a text below the least ratio written in one colour
// says which, 0 to 255 for red, green and blue).
#include "engine/ControlProbe.h"
#include "engine/TextAreaRegistry.h"

#include <functional>
#include <string>
#include <vector>

class Varnix2DDrawManager;

class TextContrastCheck {
public:
    static constexpr double LeastRatio = 3.0;
    // A letter's pixel changes by more than this (in its strongest channel) when the texts are left
    // out, and the frame after differs from the frame with them there by StillTolerance at most:
    // the frames are drawn alike to the bit, so a text nearly the colour of what lies under it is
    // still found, and a movie's pixels, which differ a little from frame to frame, are not. The letters' colour at a
    // pixel is that of the letter pixel within LetterReach pixels (across and down) that changes most.
    static constexpr int ChannelThreshold = 4;
    static constexpr int StillTolerance = 2;
    static constexpr int LetterReach = 4;
    // In a rectangle taller than LetterReach x ReachShare pixels, the reach is its height over
    // ReachShare: a letter's stroke is about a tenth of its height, so half a stroke stays within it.
    static constexpr int ReachShare = 12;
    // The text's ratio: the one that RatedPercent of its letter pixels fall below.
    static constexpr int RatedPercent = 10;
    // Fewer letter pixels than this and the text is not measured.
    static constexpr int LeastPixels = 4;
    // Starts of one check, when the texts change while it runs.
    static constexpr int Attempts = 3;
    // The frames an attempt reads after the one with the texts: two without them, one after (which
    // is the next attempt's frame with the texts). A measure reads 1 + FramesPerAttempt x Attempts
    // frames at most, and a check two measures at most (the second starting from the first's
    // frame after).
    static constexpr int FramesPerAttempt = 3;
    // What lies under a letter's pixel stands still when the two frames without the texts differ
    // there by less than the texts change it over this share (a movie's grain under a text is
    // far smaller than the letters' change; a picture that was there in one frame and gone in the
    // other is not).
    static constexpr int UnderStillShare = 2;

    using Image = ControlProbe::Image;

    struct Measure {
        int letterPixels = 0;
        double ratio = 0.0; // 0 when not measured
    };
    // Another text drawn in the same frame: its rectangle, and whether it was drawn after.
    struct Other {
        VarnixRect rect;
        bool later = false;
    };
    // Where its rectangle overlaps another's, a text's pixels are the other's when that one is
    // smaller than this share of it.
    static constexpr float SmallerShare = 0.8f;
    // The text's ratio in `rect` (screen units) from the frame with the texts, the two without
    // them and the one after (with them again). All four images have one size. Where `rect`
    // overlaps another text's, the pixels are the smaller one's, or of two about as large, those
    // nearer the middle of the other are the other's.
    static Measure Compare(const Image& with, const Image& without, const Image& withoutAgain, const Image& after,
                           const VarnixRect& rect, const std::vector<Other>& others = {});
    // Relative luminance of an sRGB colour (0 black .. 1 white) and the ratio of two of them.
    static double Luminance(int red, int green, int blue);
    static double ContrastRatio(double luminanceA, double luminanceB);

    explicit TextContrastCheck(ControlProbe::LogLine log);
    ~TextContrastCheck();

    // Starts measuring what the next frame draws, reported under `screen`; `finished` is called
    // when it is over.
    void Start(std::string screen, std::function<void()> finished = nullptr);
    bool IsRunning() const { return state_ != State::Idle; }
    // Calls off the check under way: at the next frame rendered it logs "Text check: <screen>
    // stopped: <why>" and ends without rating anything (the frame asked to be skipped meanwhile
    // still is).
    void Stop(std::string why);
    // Once a frame, after it was rendered and before the next is drawn.
    void FrameRendered(Varnix2DDrawManager* draw, const ControlProbe::Capture& capture);

private:
    enum class State { Idle, Collecting, Without, WithoutAgain, After };
    enum class Verdict { Reads, Below, NotMeasured, NotShown };
    // A text area's verdict and the log line that says it.
    struct Rated {
        TextAreaRegistry::Entry text;
        Verdict verdict = Verdict::NotShown;
        double ratio = 0.0;
        std::string line;
    };
    std::vector<Rated> Rate(const Image& after, const std::vector<TextAreaRegistry::Entry>& now) const;
    // The first measure, each text below LeastRatio taken from the second where that one measured
    // the same text area better.
    static std::vector<Rated> Better(std::vector<Rated> first, const std::vector<Rated>& second);
    void Report(const std::vector<Rated>& rated);
    void Finish(bool measured);

    ControlProbe::LogLine log_;
    std::function<void()> finished_;
    std::string screen_;
    State state_ = State::Idle;
    std::vector<TextAreaRegistry::Entry> texts_;
    int attempt_ = 0;
    // The first measure, while the second one runs.
    bool measuringAgain_ = false;
    std::vector<Rated> first_;
    // Why the check is called off ("" while it is not).
    std::string stopWhy_;
    Image with_;
    Image without_;
    Image withoutAgain_;
};
