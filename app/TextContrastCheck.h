#pragma once
// The developers' check that every text on the screen reads against what lies under it: run after
// the control check (app/DeveloperControlCheck.h) on F11, and when a screen asks for it
// (TextAreaRegistry::Request). While it runs, the game's clock is held (Platform::HoldClock): the
// frames it compares show one moment of the game, so a meter that counts on by itself (a machine's
// progressive meters), a fade or a movie stands still and is rated as the player reads it then.
// But a text drawn part see-through (a pop-up fading in or out) is on its way, not what the player
// reads once it stands: while one is drawn so, the check lets the clock run on a frame at a time
// (MostFadeWaitFrames at most), then holds it again and measures the moment after.
//
// For each text area the frame draws (engine/TextAreaRegistry.h), the frame is drawn once more
// without every text, and the pixels of the text's letters are compared with the same pixels
// without them: at each letter pixel, the contrast ratio of the luminances ((lighter + 0.05) /
// (darker + 0.05), luminance as the eye weighs light) of the letters' own colour there (that of the
// stroke's middle nearby, not of a soft edge blended with the background) and of what lies under
// the pixel, or of what the text brings under its letters (a dark rim round them, a plate under
// them), where that stands out more. The text is rated by the worst readable part of its letters:
// the ratio that a tenth of those pixels fall below. A text lying partly on a background of its own
// colour is as hard to read as that part. A text reads when its ratio is at least LeastRatio. What
// moves all the same (what the game moves a frame at a time) is told apart: a pixel counts as a
// letter's only where the frame after shows what the frame with the texts showed, and where what
// lies under it stands still too: the frame without the texts is drawn twice, and a pixel that
// differs between those two by as much as the texts change it (a picture flying past that crossed
// the text's rectangle only while the texts were left out) is no letter's.
//
// Letters are strokes with something else between them (what lies under them, or their rim): a
// text whose pixels are a solid block, a box of one colour spanning several letters' width with
// whole rows of it unbroken (a font sheet whose glyphs are plain boxes), is no letters, whatever
// its ratio (BlockTolerance and the figures after it say how it is measured).
//
// A text of which only a few pixels change (it has nearly the colour of what lies under it) cannot
// be read either: it is reported as not measured. A text none of whose pixels changes at all is not
// on the screen: drawn in the colour of what lies under it, faded out, cut away or covered by what
// is drawn after it. Its line names what was drawn after it over its rectangle (largest overlap
// first), or says nothing was: whoever reads the log can tell a text hidden on purpose from one
// the screen forgot. Where the rectangles of texts overlap, what changes there is the much smaller
// one's, or, between two about as large, the one's whose middle is nearer; two at one rectangle (a
// status line's texts aligned left and right) share its pixels. When the texts drawn change while
// the check runs (a win text moves on to the next line), it starts again, at most Attempts times; a
// text still changing in the last (or drawn more or less opaque, or at another size, in the frame
// after: on its way in or out, or pulsing a frame at a time) is rated on the frame with the texts
// alone, and its line says so.
//
// Every check measures twice, the second time from the first's frame after on, and each text is
// rated by the worse of its two measures: a text that reads in one moment and not in the next
// cannot be read.
//
// The log gets one line a text area and a closing line:
//   "Text check: Lobby / 'Tess' at 757,176,100,20: 1.4:1, BELOW 3.0:1"
//   "Text check: Machine 131, win shown / 'Line 17 Paid:200' at 148,463,242,32: 1.4:1, BELOW 3.0:1, written in 0,5,135"
//   "Text check: Lobby / '$1,000.00' at 750,120,120,28: 4.2:1"
//   "Text check: Machine 283, main screen / '4558' at 549,411,128,64: 4.2:1, changing"
//   "Text check: Lobby / 'Tess' at 757,176,100,20: NOT MEASURED (3 letter pixels)"
//   "Text check: Machine 289, win shown / '1,025' at 799,481,146,50: NOT LETTERS (a solid block: 2220 of 2340 pixels)"
//   "Text check: Lobby / '0' at 817,159,113,23: NOT SHOWN, under 'Gfx/Plate.png', 'Gfx/Lamp.png' drawn after it"
//   "Text check: Lobby / '0' at 817,159,113,23: NOT SHOWN, nothing drawn over it"
//   "Text check: Lobby done, 12 text areas measured, 3 below 3.0:1, 1 not measured, 1 not shown, 1 not letters"
// (rectangles in pixels of the 1024 x 768 basis; a text below the least ratio written in one colour
// says which, 0 to 255 for red, green and blue; the changes noted after a ratio are "changing",
// "fading" and "changing size").
#include "engine/ControlProbe.h"
#include "engine/TextAreaRegistry.h"
#include "engine/Varnix2DDrawManager.h"

#include <functional>
#include <string>
#include <vector>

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
    // Starts of one measure, when the texts change while it runs.
    static constexpr int Attempts = 3;
    // The frames an attempt reads after the one with the texts: two without them, one after (which
    // is the next attempt's frame with the texts). A measure reads 1 + FramesPerAttempt x Attempts
    // frames at most, and a check two measures (the second starting from the first's frame after):
    // MostFrames at most.
    static constexpr int FramesPerAttempt = 3;
    static constexpr int MostMeasureFrames = 1 + 2 * FramesPerAttempt * Attempts;
    // A text drawn part see-through (a pop-up fading in or out) is on its way, not what the player
    // reads once it stands: the check lets the game's clock run on a frame at a time while one is
    // drawn so, at most MostFadeWaitFrames frames, and holds it again a frame before it measures.
    static constexpr int MostFadeWaitFrames = 30;
    static constexpr int MostFrames = MostFadeWaitFrames + 1 + MostMeasureFrames;
    // A solid block: a region of the text's pixels, each next to the next differing by BlockTolerance
    // at most (in its strongest channel), at least as wide as tall, at least LeastBlockSide pixels
    // and a BlockHeightShare of the text's rectangle tall, with at least a BlockRowShare of its rows
    // filled by it from its left edge to its right. Letters of any weight have something else
    // between them along every row that crosses two of them; a box of one colour does not. A text
    // at least half of whose pixels lie in solid blocks is no letters.
    static constexpr int BlockTolerance = 12;
    static constexpr int LeastBlockSide = 8;
    static constexpr int BlockHeightShare = 4; // a quarter of the rectangle's height
    static constexpr int BlockRowShare = 4;    // a quarter of its rows
    // What lies under a letter's pixel stands still when the two frames without the texts differ
    // there by less than the texts change it over this share (a movie's grain under a text is
    // far smaller than the letters' change; a picture that was there in one frame and gone in the
    // other is not).
    static constexpr int UnderStillShare = 2;

    using Image = ControlProbe::Image;

    struct Measure {
        int letterPixels = 0;
        double ratio = 0.0;  // 0 when not measured
        int blockPixels = 0; // the letter pixels that lie in solid blocks
        // No letters: at least half its letter pixels lie in solid blocks.
        bool Solid() const { return letterPixels > 0 && 2 * blockPixels >= letterPixels; }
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
    // What was drawn after the text's own quad (its texture's last in `quads`, the frame's draws in
    // draw order) over its rectangle: a later render-queue group, or a later draw of the same group.
    // The textures, the largest overlap first (each once), at most MostCovering; empty when nothing
    // was (or the text's quad is not among them).
    static constexpr size_t MostCovering = 3;
    static std::vector<std::string> DrawnOver(const std::vector<Varnix2DDrawManager::DrawnQuad>& quads,
                                              const TextAreaRegistry::Entry& text);
    // Relative luminance of an sRGB colour (0 black .. 1 white) and the ratio of two of them.
    static double Luminance(int red, int green, int blue);
    static double ContrastRatio(double luminanceA, double luminanceB);

    explicit TextContrastCheck(ControlProbe::LogLine log);
    ~TextContrastCheck();

    // Starts measuring what the next frame draws, reported under `screen`, and holds the game's
    // clock until it is over; `finished` is called then.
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
    // From the best to the worst: of two measures, the worse verdict rates the text (of two ratios,
    // the lower).
    enum class Verdict { Reads, Below, NotLetters, NotMeasured, NotShown };
    // A text area's verdict and the log line that says it.
    struct Rated {
        TextAreaRegistry::Entry text;
        Verdict verdict = Verdict::NotShown;
        double ratio = 0.0;
        std::string line;
    };
    std::vector<Rated> Rate(const Image& after, const std::vector<TextAreaRegistry::Entry>& now) const;
    // The first measure, each text taken from the second where that one rated the same text area
    // (its texture, text and rectangle) worse.
    static std::vector<Rated> Worse(std::vector<Rated> first, const std::vector<Rated>& second);
    void Report(const std::vector<Rated>& rated);
    void Finish(bool measured);

    ControlProbe::LogLine log_;
    std::function<void()> finished_;
    std::string screen_;
    State state_ = State::Idle;
    std::vector<TextAreaRegistry::Entry> texts_;
    int attempt_ = 0;
    // Frames the check let the clock run on while a text was drawn part see-through.
    int fadeWaits_ = 0;
    // The first measure, while the second one runs.
    bool measuringAgain_ = false;
    std::vector<Rated> first_;
    // Why the check is called off ("" while it is not).
    std::string stopWhy_;
    Image with_;
    // What the frame with the texts drew, in draw order.
    std::vector<Varnix2DDrawManager::DrawnQuad> drawn_;
    Image without_;
    Image withoutAgain_;
};
