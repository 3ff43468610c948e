#pragma once
// Stand-in movies, encoded here with the FFmpeg libraries from frames drawn here: QuickTime
// Animation (qtrle) in a QuickTime container, RGB or, when the movie needs alpha, ARGB. The code is
// lossless: a frame decodes to the pixels drawn for it, and the pixels two frames share are the
// same bytes in both (the game then redraws only where a frame changed), and decoding it costs
// little (each frame holds only the rows that changed, as runs of pixels).
// The encoders run on one thread with bit-exact settings, so the same frames always give the
// same bytes; movies are made side by side on several threads, each with its own encoder.
// The file keeps the name the game asks for (".bik" included): the game's decoder probes the
// content, not the name.
#include "tools/StandInAssets/StandInCanvas.h"

#include <functional>
#include <string>

namespace StandInMovies {

struct MovieFormat {
    int width = 0;
    int height = 0;
    int frames = 0;
    int fps = 0;
    bool alpha = false;
};

// Draws frame `frameNumber` (1 = the first) into a canvas of the movie's size.
using FrameDrawer = std::function<void(int frameNumber, StandInCanvas& canvas)>;

// Encodes the frames into `path` (through a temporary name). Safe to call from several threads at
// once. False with a reason (what FFmpeg said included) when the movie cannot be made; then
// neither the file nor its temporary file is left.
bool WriteMovie(const std::string& path, const MovieFormat& format, const FrameDrawer& drawFrame, std::string& error);

} // namespace StandInMovies
