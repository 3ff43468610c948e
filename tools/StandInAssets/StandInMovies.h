#pragma once
// Stand-in movies, encoded by the ffmpeg command-line program from frames drawn here: MPEG-4 in
// an AVI container, or VP8 with an alpha plane (yuva420p) in WebM when the movie needs alpha.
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

// Encodes the frames into `path` (through a temporary name) with the given ffmpeg program.
// False with a reason when ffmpeg is missing or fails.
bool WriteMovie(const std::string& path, const MovieFormat& format, const FrameDrawer& drawFrame,
                const std::string& ffmpegProgram, std::string& error);

} // namespace StandInMovies
