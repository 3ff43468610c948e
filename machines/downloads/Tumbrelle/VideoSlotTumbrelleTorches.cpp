// VideoSlotTumbrelle: the free spins' fire. Ten flame-thrower torches beside the reels fire at random
// intervals while free spins run (all at once after the pick and after the last free spin), two torch
// pictures frame the reels, and every win shown in free spins gets flaming boxes over its cells. None
// of it changes an amount.
#include "machines/downloads/Tumbrelle/VideoSlotTumbrelle.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "platform/Clock.h"

#include <algorithm>

namespace T = VideoSlotTumbrelleTables;

// Indexes 0 to 4 are the left column and 5 to 9 the right, with points stored as fractions of the
// screen: torch 7 sits at 850 / 1024 and 250 / 768. A delay of 0 lets an unlit torch fire at the
// first free-spin update at least 1 ms later.
void VideoSlotTumbrelle::InitTorches() {
    const uint32_t now = timeGetTime();
    for (int i = 0; i < T::TorchCount; ++i) {
        TumbrelleTorch& torch = torches_[i];
        torch.lit = 0;
        torch.point = VarnixPoint{(i < 5 ? T::TorchLeftX : T::TorchRightX) / 1024.0f, T::TorchYs[i % 5] / 768.0f};
        torch.lastChange = now;
        torch.delay = 0;
    }
}

// Needs no timers set: once a flame has played out, UpdateReelScreen puts its torch out and draws
// a fresh delay. One shared sample stands in for the ten single ones.
void VideoSlotTumbrelle::FireAllTorches() {
    for (int i = 0; i < T::TorchCount; ++i) {
        torches_[i].lit = 1;
        if (flameMovies_[i]) {
            flameMovies_[i]->ShowFrame(0);
            flameMovies_[i]->Play(false);
        }
    }
    PlayOwn(T::SampleAllTorches);
}

// Leaves lastChange and delay as they were, so while free spins run a torch may fire again as soon
// as its old delay is over.
void VideoSlotTumbrelle::ExtinguishTorches() {
    for (int i = 0; i < T::TorchCount; ++i) {
        torches_[i].lit = 0;
        if (flameMovies_[i]) flameMovies_[i]->ShowFrame(0);
    }
}

void VideoSlotTumbrelle::UpdateReelScreen() {
    const uint32_t now = timeGetTime();
    // Only new flames depend on this; a torch already lit burns to the end of its movie.
    const bool firing = inFreeSpins_ && phase_ != PhaseFreeSpinsEnded;
    for (int i = 0; i < T::TorchCount; ++i) {
        TumbrelleTorch& torch = torches_[i];
        VarnixBinkVideo* flame = flameMovies_[i].get();
        if (torch.lit) {
            if (flame && flame->IsPlaying()) {
                flame->Update();
                continue;
            }
            torch.lit = 0;
            // The delay is 2 to 6 steps of 2500 ms, so 5 to 15 seconds: a random 8 gives 3 + 2 = 5
            // steps, 12500 ms. Each torch draws its own, which spreads them out after a common
            // burst.
            torch.delay = (RandomUInt32() % 5 + 2) * T::TorchDelayStepMs;
            torch.lastChange = now;
        } else if (firing && now - torch.lastChange > torch.delay) {
            // Without a movie the torch still sounds, and the next update puts it out.
            torch.lit = 1;
            PlayOwn(T::SampleTorchFirst + i);
            if (flame) {
                flame->ShowFrame(0);
                flame->Play(false);
            }
        }
    }
}

void VideoSlotTumbrelle::OnFreeSpinsFinishing() {
    FireAllTorches();
}

void VideoSlotTumbrelle::DrawForeground() {
    for (int i = 0; i < T::TorchCount; ++i)
        if (torches_[i].lit) DrawMovieCentred(flameMovies_[i].get(), torches_[i].point);
    // The pictures go over the flames, and stay for the closing transition stage even if
    // inFreeSpins_ is already off.
    if (inFreeSpins_ || featureStage_ == StageTransitionOutEnd) {
        DrawImageCentred(torchOverlays_[0], T::LeftOverlayPoint[0], T::LeftOverlayPoint[1]);
        DrawImageCentred(torchOverlays_[1], T::RightOverlayPoint[0], T::RightOverlayPoint[1]);
    }
    // The way into the pick, over the reels.
    if (featureStage_ == StageTransitionIn) {
        DrawTransitionMovie();
    } else if (featureStage_ == StageRevealPick) {
        const int frame = transitionMovie_ ? transitionMovie_->GetCurrentFrame() : T::TransitionCoveredFrame;
        // Frame 113 gives 0, frame 130 gives 17 / 34 = 0.5 and frame 147 gives 1, so the clip's
        // first bound falls from 1 to 0 and meets the full screen of the next stage without a
        // jump. A missing movie counts as frame 147.
        const float t = std::clamp(static_cast<float>(frame - T::TransitionRevealFrame) /
                                       static_cast<float>(T::TransitionCoveredFrame - T::TransitionRevealFrame),
                                   0.0f, 1.0f);
        DrawPickScreenClipped(1.0f - t, 1.0f);
        DrawTransitionMovie();
    } else if (featureStage_ == StageTransitionInEnd) {
        DrawPickScreenClipped(0.0f, 1.0f);
        DrawTransitionMovie();
    }
}

void VideoSlotTumbrelle::UpdateReelsLateHook() {
    if (inFreeSpins_ && payBoxMovie_ && payBoxMovie_->IsPlaying()) payBoxMovie_->Update();
}

void VideoSlotTumbrelle::DrawAfterPaylinesHook() {
    if (showPlayedLines_ && phase_ == PhaseReady && linesPlayed_ > 0) return;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!inFreeSpins_ || wins_.empty() || !payBoxMovie_ || !draw) return;
    // Guards the index before it is used, as displayedWin_ may point at no win.
    if (displayedWin_ < 0 || displayedWin_ >= static_cast<int>(wins_.size())) return;
    const WinRecord& win = wins_[static_cast<size_t>(displayedWin_)];
    // The boxes grow over 200 ms each time another win shows.
    const float s = std::clamp(static_cast<float>(timeGetTime() - lastWinStep_) * 0.005f, 0.0f, 1.0f);
    // Pixels become screen fractions, scaled by the growth: after 100 ms s is 0.5. The box lambda
    // subtracts half of each size, so a box grows from its cell's centre.
    const float w = draw->GetTextureWidth(payBoxMovie_->GetTextureName()) / 1024.0f * s;
    const float h = draw->GetTextureHeight(payBoxMovie_->GetTextureName()) / 768.0f * s;
    auto box = [&](int reel, int row) {
        const VarnixPoint centre = layout_.cellCentres[reel][row];
        payBoxMovie_->DrawRect(centre.x - w / 2.0f, centre.y - h / 2.0f, w, h);
    };
    if (win.kind == WinKindPayline) {
        if (win.line < 0 || win.line >= static_cast<int>(paylines_.size())) return;
        // A line win covers its first win.count reels from the left, with the row on each taken
        // from the payline.
        for (int reel = 0; reel < win.count && reel < MaxReels; ++reel)
            box(reel, paylines_[static_cast<size_t>(win.line)].rows[reel]);
    } else if (win.kind == WinKindScatterAnywhere || win.kind == WinKindScatterAdjacent ||
               win.kind == WinKindScatterFromLeft || win.kind == WinKindScatterFromLeftVariant) {
        for (int reel = 0; reel < MaxReels; ++reel)
            for (int row = 1; row <= T::RowCount; ++row) {
                const ReelCell& cell = liveReels_[reel].cells[row];
                // A scatter win stores no positions here, so its cells are found by symbol in rows
                // 1 to 3. The state test leaves out a matching symbol that is not lit.
                if ((cell.state == CellAnimated || cell.state == CellHighlighted) &&
                    std::find(win.symbols.begin(), win.symbols.end(), cell.symbol) != win.symbols.end())
                    box(reel, row);
            }
    }
}
