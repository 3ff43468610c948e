#pragma once
// Waiting on a movie for a frame: a feature step that starts when a movie shows a given frame (a
// wolf blows at frame 40, a fish bites at frame 12). A movie that cannot show the frame ends the
// wait as well, so a missing, stopped or short movie never holds a feature up.
class VarnixBinkVideo;

// True when `movie` shows `frame` or a later one, and also when it is null, did not open, is not
// playing (it stopped, or was never started), or has `frame` frames or fewer. A paused movie is
// still playing: its wait goes on.
bool MovieReachedFrameOrStopped(const VarnixBinkVideo* movie, int frame);
