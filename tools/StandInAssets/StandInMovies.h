#pragma once
// Stand-in movies, encoded here with the FFmpeg libraries from frames drawn here: MPEG-4 in an AVI
// container, or VP8 (libvpx) with an alpha plane (yuva420p) in WebM when the movie needs alpha.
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
