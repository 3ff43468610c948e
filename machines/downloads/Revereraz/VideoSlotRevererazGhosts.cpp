// VideoSlotRevereraz: the ghosts of the free spins. After a free spin that starts nothing else, a
// ghost shows on each visible haunted stop, one after the other (reel by reel, top row first), and
// turns its cell wild at frame 90 of its movie or when the movie ends, whichever comes first; a
// ghost whose movie cannot play turns its cell wild in the next frame.
#include "machines/downloads/Revereraz/VideoSlotRevereraz.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace T = VideoSlotRevererazTables;

void VideoSlotRevereraz::ClearGhostCells() {
    std::fill(std::begin(pendingGhostCells_), std::end(pendingGhostCells_), 0);
    std::fill(std::begin(ghostWildCells_), std::end(ghostWildCells_), 0);
    ghostsShown_ = 0;
}

void VideoSlotRevereraz::StartInGameBonus() {
    ghostReel_ = 0;
    ghostRow_ = 0;
    ClearGhostCells();
    int ghosts = 0;
    for (int r = 0; r < T::ReelCount; ++r)
        for (int k = 1; k <= T::RowCount; ++k) {
            const uint8_t haunted = hauntedStops_[r][(liveReels_[r].stop + k) % T::StripLength];
            pendingGhostCells_[r * T::RowCount + k - 1] = haunted;
            ghosts += haunted;
        }
    DevLog("ghosts triggered: " + std::to_string(ghosts) + " ghosts");
    if (Insta()) {
        RevealGhostsAtOnce();
        return;
    }
    RevealNextGhost();
}

void VideoSlotRevereraz::RevealNextGhost() {
    for (int cell = 0; cell < T::CellCount; ++cell) {
        if (!pendingGhostCells_[cell]) continue;
        pendingGhostCells_[cell] = 0;
        ghostReel_ = cell / T::RowCount;
        ghostRow_ = cell % T::RowCount;
        ++ghostsShown_;
        if (VarnixBinkVideo* movie = ghostRevealVideo_.get()) {
            movie->Stop();
            movie->Play(false);
        }
        const uint32_t take = RandomUInt32() % 3;
        PlaySample(ghostSounds_[take].get());
        return;
    }
    // No ghost left: the spin is evaluated with its ghost wilds.
    machineState_ = FeatureStateIdle;
    int wilds = 0;
    for (uint8_t wild : ghostWildCells_)
        wilds += wild;
    DevLog("ghosts paid: " + std::to_string(wilds) + " ghost wilds");
    EndInGameBonusScreen();
}

void VideoSlotRevereraz::RevealGhostsAtOnce() {
    if (VarnixBinkVideo* movie = ghostRevealVideo_.get()) movie->Stop();
    // The ghost under way and every ghost still to come turn their cells wild.
    if (ghostsShown_ > 0) ghostWildCells_[ghostReel_ * T::RowCount + ghostRow_] = 1;
    for (int cell = 0; cell < T::CellCount; ++cell)
        if (pendingGhostCells_[cell]) {
            pendingGhostCells_[cell] = 0;
            ghostWildCells_[cell] = 1;
        }
    RevealNextGhost();
}

void VideoSlotRevereraz::UpdateInGameBonusScreen() {
    if (screen_ != ScreenInGameBonus) return;
    if (Insta()) {
        RevealGhostsAtOnce();
        return;
    }
    VarnixBinkVideo* movie = ghostRevealVideo_.get();
    const int cell = ghostReel_ * T::RowCount + ghostRow_;
    if (!movie || !movie->IsPlaying()) {
        // The reveal's pass is over (or its movie cannot play): the cell is wild, the next ghost comes.
        ghostWildCells_[cell] = 1;
        RevealNextGhost();
        return;
    }
    movie->Update();
    if (movie->GetCurrentFrame() >= T::GhostOverlayFirstFrame + T::GhostOverlayFadeFrames) ghostWildCells_[cell] = 1;
}
