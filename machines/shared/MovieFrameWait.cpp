/*
 * Answers from the movie's present state alone, so a waiting caller has to ask repeatedly.
 */
#include "machines/shared/MovieFrameWait.h"

#include "engine/VarnixBinkVideo.h"

bool MovieReachedFrameOrStopped(const VarnixBinkVideo* movie, int frame) {
    if (!movie || !movie->IsOpen() || !movie->IsPlaying()) return true;
    // Frame 40 of a 40-frame movie ends the wait at once.
    if (movie->GetFrameCount() <= frame) return true;
    return movie->GetCurrentFrame() >= frame;
}
