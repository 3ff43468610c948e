#pragma once
// The developers' check that a frame drawn in part, or not drawn at all, leaves in the window the
// picture a whole frame gives. With the developer tools on (the marker "../KMZ470.bin") and the
// file "../KMZ470.drawcheck" beside the marker, after every frame the window was not drawn whole
// for, the window is read back (its back buffer, which after the swap holds what the window shows
// where frames are drawn in part) and compared, pixel by pixel, with the same frame drawn whole
// into the back buffer, unshown: any pixel that differs is a change the drawing missed (a redraw
// box too small or misplaced, a change the frame gate did not see). The back buffer then holds the
// whole frame, so each frame's misses are its own. It costs a whole frame and two reads of the
// window a frame; it is for tests.
#include "engine/FrameDifference.h"
#include "engine/RedrawArea.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ogre {
class RenderWindow;
} // namespace Ogre

class OgreDrawCheck {
public:
    static constexpr const char* MarkerFile = "..\\KMZ470.bin";
    static constexpr const char* CheckFile = "..\\KMZ470.drawcheck";
    // Each frame that differs, for the first DifferencesLogged of them: "<line> frame N (drawn in
    // part x,y to x,y[, x,y to x,y...] | not drawn): P pixels from x,y to x,y".
    static constexpr const char* DifferenceLogLine = "Dev Mode: draw check: a frame differs:";
    static constexpr unsigned DifferencesLogged = 20;
    // The counts, every CountsLogEvery frames and at the end: "<line> C frames compared (P drawn
    // in part, U not drawn), D differed, X pixels different".
    static constexpr const char* CountsLogLine = "Dev Mode: draw check:";
    static constexpr unsigned CountsLogEvery = 30;

    // Whether the files ask for the check.
    static bool Wanted();

    explicit OgreDrawCheck(Ogre::RenderWindow* window);
    ~OgreDrawCheck() = default;
    OgreDrawCheck(const OgreDrawCheck&) = delete;
    OgreDrawCheck& operator=(const OgreDrawCheck&) = delete;

    // After a frame was shown drawn in `parts` of the window (drawnInPart), or was not drawn at
    // all: compares the window with the frame drawn whole. `frame` numbers it for the log. False
    // when the comparison could not be made (nothing counted then).
    bool Check(uint64_t frame, bool drawnInPart, const std::vector<RedrawArea::Pixels>& parts);

    uint64_t FramesCompared() const { return framesInPart_ + framesUndrawn_; }
    uint64_t FramesDrawnInPart() const { return framesInPart_; }
    uint64_t FramesUndrawn() const { return framesUndrawn_; }
    uint64_t FramesDiffering() const { return framesDiffering_; }
    uint64_t PixelsDiffering() const { return pixelsDiffering_; }
    const FrameDifference& LastDifference() const { return last_; }
    std::string Counts() const;

    // The window as it shows now (its back buffer, after the swap), and the frame drawn whole into
    // the back buffer (red, green, blue, alpha bytes, rows from the top); false when either could
    // not be had.
    bool ReadWindow(std::vector<uint8_t>& rgba);
    bool DrawWhole(std::vector<uint8_t>& rgba);

private:
    Ogre::RenderWindow* window_;
    std::vector<uint8_t> shown_;
    std::vector<uint8_t> whole_;
    FrameDifference last_;
    uint64_t framesInPart_ = 0;
    uint64_t framesUndrawn_ = 0;
    uint64_t framesDiffering_ = 0;
    uint64_t pixelsDiffering_ = 0;
    unsigned failures_ = 0;
};
