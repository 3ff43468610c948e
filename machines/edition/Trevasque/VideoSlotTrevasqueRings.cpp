// VideoSlotTrevasque: the fire rings. Each spin launches the three rings; each makes two or three
// passes up its reel and may settle on a cell after the last. The spin is paid once every ring is
// done, so the evaluation always sees the rings where they end.
#include "machines/edition/Trevasque/VideoSlotTrevasque.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "platform/Clock.h"

#include <algorithm>

namespace T = VideoSlotTrevasqueTables;

namespace {

// A cell's centre moved by pixels of the 1024 x 768 basis.
VarnixPoint Offset(const VarnixPoint& p, float dxPixels, float dyPixels) {
    // The dx and dy arguments are pixels, while the point holds fractions of the screen, so each
    // is divided by its own basis: 30 pixels down adds 30 / 768, about 0.039, to y.
    return VarnixPoint{p.x + dxPixels / PixelBasisWidth, p.y + dyPixels / PixelBasisHeight};
}

} // namespace

// Ring r belongs to reel r + 1, so the outermost reels have no ring. Rows 1 to 3 are the cells a
// ring can settle on; row 5 is the start below them and row 0 the end of a pass above them.
void VideoSlotTrevasque::PlaceRing(int ring, int row) {
    fireRings_[ring].ring.SetPositionToPoint(layout_.cellCentres[ring + 1][row]);
}

// Leaves every ring idle, a state that DrawFireRings skips and CountBusyRings does not count, so
// nothing shows and no spin is held back before the first launch.
void VideoSlotTrevasque::InitFireRings() {
    for (auto& movie : multiplierMovies_) {
        if (!movie) continue;
        movie->ShowFrame(0);
        movie->Play(true);
    }
    const uint32_t now = timeGetTime();
    for (int r = 0; r < RingCount; ++r) {
        TrevasqueFireRing& ring = fireRings_[r];
        ring.state = RingIdle;
        ring.speed = 1.25f;
        ring.lands = false;
        ring.hopsLeft = 5;
        ring.landingRow = 1;
        ring.pauseStart = now;
        ring.pauseMs = 100;
        // The three rings show the same movie, which is why UpdateFireRings advances it once per
        // call and not once per ring.
        ring.ring.SetBinkVideo(ringMovie_.get());
        PlaceRing(r, 5);
    }
    if (ringBurstMovie_) {
        ringBurstMovie_->ShowFrame(0);
        ringBurstMovie_->Play(true);
    }
}

void VideoSlotTrevasque::OnSpinStarted() {
    LaunchFireRings();
}

// Draws the whole result of each ring up front: whether it lands, on which row and after how many
// passes. The later updates only play this out, so FinishFireRings can cut the animation short
// without changing what the spin pays on.
void VideoSlotTrevasque::LaunchFireRings() {
    if (ringMovie_) {
        ringMovie_->ShowFrame(0);
        ringMovie_->Play(true);
    }
    const int world = moneyWorld_ == DreamWorld ? 1 : 0;
    const uint32_t now = timeGetTime();
    for (int r = 0; r < RingCount; ++r) {
        TrevasqueFireRing& ring = fireRings_[r];
        ring.state = RingPausing;
        ring.lands = false;
        // The remainder runs from 0 to 99, so a table value of 40 lets 40 of the 100 remainders
        // land. Without a landing, landingRow keeps its old value and must be read only while
        // lands is true.
        if (RandomUInt32() % 100 < static_cast<uint32_t>(T::RingLandingPercent[world][r])) {
            ring.lands = true;
            ring.landingRow = static_cast<int32_t>(RandomUInt32() % 3 + 1);
        }
        // Gives 2 or 3 passes. For a ring that lands, the last of them is the move to its cell:
        // with 2 it crosses the reel once and settles on the second run.
        ring.hopsLeft = 2 + static_cast<int32_t>(RandomUInt32() & 1);
        ring.pauseStart = now;
        // Waits 100 to 349 ms, drawn separately for each ring so that they do not run in step.
        ring.pauseMs = RandomUInt32() % 250 + 100;
        ring.ring.SetBinkVideo(ringMovie_.get());
        PlaceRing(r, 5);
        // The developer's instant spin goes straight to the end state. Neither Landed nor Idle
        // counts as busy, so FinishFireRings leaves these rings as they are placed here.
        if (developerMode_ && instaSpin_) {
            ring.hopsLeft = 0;
            if (ring.lands) {
                ring.state = RingLanded;
                ring.ring.SetPositionToPoint(Offset(layout_.cellCentres[r + 1][ring.landingRow], 0.0f, 30.0f));
            } else {
                ring.state = RingIdle;
                PlaceRing(r, 0);
            }
        }
    }
}

// Moves each ring at most one state on per call. A ring goes from Pausing to Hopping and back
// until its passes are used up, then ends Idle; a landing ring leaves its last pause for Landing
// and then Landed.
void VideoSlotTrevasque::UpdateFireRings() {
    if (ringMovie_) ringMovie_->Update();
    for (auto& movie : multiplierMovies_)
        if (movie) movie->Update();
    const uint32_t now = timeGetTime();
    for (int r = 0; r < RingCount; ++r) {
        TrevasqueFireRing& ring = fireRings_[r];
        switch (ring.state) {
        case RingPausing:
            if (now - ring.pauseStart <= ring.pauseMs) break;
            // Counted when a pass starts, so a value of 0 during the pass already means that it is
            // the last one.
            --ring.hopsLeft;
            PlayOwn(ringPassSounds_[r][RandomUInt32() % 3].get());
            // The previous pass ended at row 0, so the ring has to return below the reel first.
            // The jump is not seen because a pausing ring is not drawn.
            PlaceRing(r, 5);
            if (ring.hopsLeft <= 0 && ring.lands) {
                ring.state = RingLanding;
                const VarnixPoint& to = layout_.cellCentres[r + 1][ring.landingRow];
                ring.ring.MoveToAtSpeed(to.x, to.y, ring.speed);
            } else {
                ring.state = RingHopping;
                ring.ring.MoveToPointAtSpeed(layout_.cellCentres[r + 1][0], ring.speed);
            }
            break;
        case RingHopping:
            ring.ring.Update();
            if (ring.ring.GetProgress() < 1.0f) break;
            // A ring that lands does not get here with 0 left, since its last pass took the
            // Landing branch. This one has gone out at the top and is finished.
            if (ring.hopsLeft <= 0) {
                ring.state = RingIdle;
            } else {
                ring.state = RingPausing;
                ring.pauseStart = now;
                ring.pauseMs = RandomUInt32() % 250 + 100;
            }
            break;
        case RingLanding:
            ring.ring.Update();
            if (ring.ring.GetProgress() < 1.0f) break;
            ring.state = RingLanded;
            PlayOwn(ringLandSounds_[r].get());
            break;
        default:
            break;
        }
    }
}

// A pause counts as busy too; otherwise a spin could be paid between two passes of a ring that has
// yet to land.
int VideoSlotTrevasque::CountBusyRings() const {
    int busy = 0;
    for (const TrevasqueFireRing& ring : fireRings_)
        if (ring.state == RingPausing || ring.state == RingHopping || ring.state == RingLanding) ++busy;
    return busy;
}

// Puts unfinished rings where the launch decided, without sounds. Rings already Landed or Idle are
// skipped, so a repeated call changes nothing.
void VideoSlotTrevasque::FinishFireRings() {
    for (int r = 0; r < RingCount; ++r) {
        TrevasqueFireRing& ring = fireRings_[r];
        if (ring.state != RingPausing && ring.state != RingHopping && ring.state != RingLanding) continue;
        ring.hopsLeft = 0;
        if (ring.lands) {
            ring.state = RingLanded;
            PlaceRing(r, ring.landingRow);
        } else {
            ring.state = RingIdle;
            PlaceRing(r, 0);
        }
    }
}

void VideoSlotTrevasque::UpdateReelFeature() {
    UpdateFireRings();
}

// Holds back the base class's step while the reels stand still and a ring is still busy. Nothing
// here advances the rings: that is UpdateFireRings' work, and the wait ends only if it keeps being
// called.
void VideoSlotTrevasque::UpdateSpinning() {
    // Must come before the busy count below, so that an instant spin does not wait for its rings.
    if (developerMode_ && instaSpin_) FinishFireRings();
    bool moving = false;
    for (int r = 0; r < std::min<int>(reelCount_, MaxReels); ++r)
        if (!IsReelIdle(r)) moving = true;
    if (!moving && CountBusyRings() > 0) {
        // The reels have stopped; the spin is paid once every ring is done.
        reelDueToStop_ = std::min<int>(reelCount_, MaxReels) - 1;
        return;
    }
    VideoSlotMachine::UpdateSpinning();
}

void VideoSlotTrevasque::LandReelsNow() {
    // Leaving mid-spin: the rings end where this spin's launch decided.
    VideoSlotMachine::LandReelsNow();
    FinishFireRings();
}

void VideoSlotTrevasque::DrawReelOverlay() {
    if (loadProgress_ < 100) return;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        draw->DrawImage(reelFrameImage_, 512.5f / PixelBasisWidth, 250.5f / PixelBasisHeight);
    DrawFireRings();
}

void VideoSlotTrevasque::DrawFireRings() {
    for (int r = 0; r < RingCount; ++r) {
        TrevasqueFireRing& ring = fireRings_[r];
        // Pausing rings are left out as well as idle ones, which hides the return from the top of
        // the reel to the bottom.
        if (ring.state != RingHopping && ring.state != RingLanding && ring.state != RingLanded) continue;
        const VarnixPoint& top = layout_.cellCentres[r + 1][1];
        // The window starts 90 pixels above the centre of row 1. It therefore ends 325 pixels
        // below that centre for a moving ring and 355 below it for a landed one.
        const float height = ring.state == RingLanded ? 445.0f : 415.0f;
        ring.ring.DrawClipped(top.x - 100.0f / PixelBasisWidth, top.y - 90.0f / PixelBasisHeight,
                              180.0f / PixelBasisWidth, height / PixelBasisHeight);
    }
}

// Marks the cells of the displayed win that carry a landed ring, plays the burst on each, and
// shows one multiplier label chosen by how many there are.
void VideoSlotTrevasque::DrawAfterPaylinesHook() {
    if (wins_.empty() || displayedWin_ < 0 || displayedWin_ >= static_cast<int32_t>(wins_.size())) return;
    if (ringBurstMovie_) ringBurstMovie_->Update();
    // Fades in over 200 ms from the last win step: 100 ms gives 0.5, and the clamp holds 1 from
    // 200 ms on.
    const float alpha = std::clamp(static_cast<float>(timeGetTime() - lastWinStep_) * 0.005f, 0.0f, 1.0f);
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    const WinRecord& win = wins_[static_cast<size_t>(displayedWin_)];
    bool marked[MaxReels][CellsPerReel] = {};
    int rings = 0;
    if (win.kind == WinKindPayline && win.line >= 0 && win.line < static_cast<int>(paylines_.size())) {
        // A line win covers reels 0 to count - 1, so three of a kind can use the rings of reels 1
        // and 2 but not that of reel 3.
        for (int reel = 1; reel <= RingCount && reel < win.count; ++reel) {
            const int row = paylines_[static_cast<size_t>(win.line)].rows[reel];
            if (!IsRingLandedAt(reel, row)) continue;
            marked[reel][row] = true;
            ++rings;
        }
    } else {
        // Without a usable payline the cells are found by their look: a cell must be animated or
        // highlighted and show one of the win's symbols.
        for (int reel = 1; reel <= RingCount; ++reel) {
            for (int row = 1; row <= 3; ++row) {
                const ReelCell& cell = liveReels_[reel].cells[row];
                if (cell.state != CellAnimated && cell.state != CellHighlighted) continue;
                if (std::find(win.symbols.begin(), win.symbols.end(), cell.symbol) == win.symbols.end()) continue;
                if (!IsRingLandedAt(reel, row)) continue;
                marked[reel][row] = true;
                ++rings;
            }
        }
    }
    // Also keeps the label index below from becoming -1.
    if (rings == 0) return;
    for (int reel = 1; reel <= RingCount; ++reel)
        for (int row = 1; row <= 3; ++row)
            if (marked[reel][row] && ringBurstMovie_)
                ringBurstMovie_->DrawAtPoint(layout_.cellCentres[reel][row], &options);
    VarnixBinkVideo* label = multiplierMovies_[std::min(rings, 3) - 1].get();
    if (!label) return;
    // Searches from the right and stops at the first reel with a mark, so marks on reels 1 and 3
    // put the label on reel 3 only.
    for (int reel = RingCount; reel >= 1; --reel) {
        bool any = false;
        for (int row = 1; row <= 3; ++row) {
            if (!marked[reel][row]) continue;
            any = true;
            label->DrawAtPoint(layout_.cellCentres[reel][row], &options);
        }
        if (any) break;
    }
}
