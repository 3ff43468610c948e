#pragma once
// The developers' check that every control a player can use is really seen. For each control the
// frame registers (engine/ControlRegistry.h) one frame is drawn without the textures that draw the
// control at rest, and its rectangle is compared with the same rectangle in the frames just before
// and just after. Where nothing changes the control is not seen: it draws nothing at rest (a look
// that only the mouse brings out), its picture is blank, or other art covers it.
//
// The check runs over frames, so the game goes on meanwhile: some frames to settle (the owner
// moves the pointer away first, so every control shows its look at rest), then two frames a
// control (one without the control, one with it again, which is also the next control's "before").
// What moves by itself (movies, flashes, counters) is told apart from the control: a pixel counts
// as changed only where leaving the control out changes it by more than the frames before and
// after differ from each other.
//
// A click area painted into a larger picture (ControlRegistry::RegisterPainted) changes whenever
// that picture is left out, so it must also be marked by it: of the pixels the picture shows inside
// the area (and a couple of pixels around it), enough must stand out from their most common
// colour, as a plate, a caption or an edge does, where a stretch of plain background does not.
// What other pictures draw over the area (a movie, a meter) marks nothing.
//
// The log gets one line a control and a closing line:
//   "Control check: Lobby / CashierButton at 230,726,130,38: seen (84% of its pixels change)"
//   "Control check: Lobby / ExitButton at 664,726,130,38: NOT SEEN (0% of its pixels change)"
//   "Control check: Lobby / Tab at 4,0,54,45: NOT SEEN (nothing draws it)"
//   "Control check: Lobby / Machine Gallivrin at 348,422,88,212: NOT SEEN (100% of its pixels change;
//    the picture marks 0% of the area)"
//   "Control check: Lobby done, 12 controls (11 of its own), 1 not seen"
// (rectangles in pixels of the 1024 x 768 basis).
#include "engine/ControlRegistry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Varnix2DDrawManager;

class ControlProbe {
public:
    // Frames to wait (and game milliseconds, both) before the first picture: hover looks fade.
    static constexpr int SettleFrames = 10;
    static constexpr uint32_t SettleMs = 500;
    // A pixel changes when one of its channels moves by more than this (plus the frames' own
    // difference there); a control is seen when at least SeenPercent of its pixels, and at
    // least SeenLeastPixels, change.
    static constexpr int ChannelThreshold = 24;
    static constexpr int SeenPercent = 2;
    static constexpr int SeenLeastPixels = 4;
    // Pixels around a painted area that count towards its marks (an edge along its border).
    static constexpr int MarkMargin = 2;

    // A frame as read from the window: rows from the top, 4 bytes a pixel (red, green, blue, alpha).
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;
    };
    // A control to check, with the screen it is reported under.
    struct Target {
        std::string screen;
        std::string name;
        VarnixRect rect{0.0f, 0.0f, 0.0f, 0.0f}; // screen units
        std::vector<std::string> textures;
        bool painted = false;
        // A piece the player drags: where it may be dropped (none for a control clicked).
        std::vector<ControlDrop> drops;
    };
    // What a check looks at: the screen named in its closing line and its controls.
    struct Plan {
        std::string screen;
        std::vector<Target> targets;
        // How many of the targets are that screen's own (the others belong to layers over it).
        int ownCount = 0;
    };
    // Turns the frame's registrations into the plan (which controls a player can use now, under
    // which screen each is reported).
    using Planner = std::function<Plan(const std::vector<ControlRegistration>&)>;
    // Reads the frame just rendered; false when it cannot.
    using Capture = std::function<bool(Image&)>;
    using LogLine = std::function<void(const std::string&)>;

    struct Verdict {
        int pixels = 0;     // inside the rectangle and the frame
        int changed = 0;    // changed by leaving the control out
        int markPixels = 0; // painted areas: inside the rectangle grown by MarkMargin
        int marked = 0;     // of those, the ones the picture shows that stand out from its plain colour
        bool seen = false;
    };
    // Compares the control's rectangle (screen units) in the frame without it against the frames
    // before and after it; a painted area must be marked in the frame before as well. All three
    // images must have one size.
    static Verdict Compare(const Image& before, const Image& without, const Image& after, const VarnixRect& rect,
                           bool painted = false);
    // Every registration under one screen name.
    static Planner PlanEverything(const std::string& screen);

    explicit ControlProbe(LogLine log);
    ~ControlProbe();

    // Starts a check (ignored while one runs): collection of controls goes on, and `finished` is
    // called when the check is over.
    void Start(Planner planner, std::function<void()> finished = nullptr);
    bool IsRunning() const { return state_ != State::Idle; }

    // Once a frame, after it was rendered and before the next is drawn: reads the frame when the
    // check needs it and tells the draw manager what to leave out of the next one.
    void FrameRendered(Varnix2DDrawManager* draw, const Capture& capture);

private:
    enum class State { Idle, Settling, Without, After };
    void Finish();
    void Judge(const Target& target);
    void AskToLeaveOut(Varnix2DDrawManager* draw, const Target& target);

    LogLine log_;
    Planner planner_;
    std::function<void()> finished_;
    State state_ = State::Idle;
    int frames_ = 0;
    uint32_t startMs_ = 0;
    Plan plan_;
    size_t next_ = 0;
    int notSeen_ = 0;
    Image before_;
    Image without_;
    Image after_;
};
