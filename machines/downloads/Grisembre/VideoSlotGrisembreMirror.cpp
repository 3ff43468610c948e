// VideoSlotGrisembre: the mirror feature. Each reel holding a SpecialMirror breaks it and flips its
// image onto a neighbour; the broken mirror and its image then count as Wild and the window is
// evaluated again.
#include "machines/downloads/Grisembre/VideoSlotGrisembre.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "machines/shared/MovieFrameWait.h"
#include "platform/Log.h"

#include <string>

namespace T = VideoSlotGrisembreTables;

namespace {

// The frame of a mirror's flip movie from which its image is shown as a wild.
constexpr int ImageWildFrame = 32;

} // namespace

bool VideoSlotGrisembre::IsMoviePlaying(const VarnixBinkVideo* movie) {
    return movie && movie->IsPlaying();
}

bool VideoSlotGrisembre::CheckExtraFeatureTrigger() {
    if (mirrorApplied_ || freeSpinsJustAwarded_) return false;
    // In free spins the mirror is asked for after the last one only (the engine also asks before each
    // free spin is played).
    if (inFreeSpins_ && HasFreeSpinsLeft()) return false;
    // The developer's auto play, and the developer's switch that keeps every feature off.
    if (developerMode_ && (autoPlay_ || featuresOff_)) return false;
    return CountSymbolOnReels(T::SymbolSpecialMirror, false) > 0;
}

void VideoSlotGrisembre::PrepareMirror() {
    extraFeatureTotal_ = 0;
    featureState_ = FeatureReelFlipping;
    for (int reel = 0; reel < Reels; ++reel) {
        // Reel 1 always reflects to the right, reel 5 to the left; the others draw their side.
        const int32_t direction = reel == 0 ? 1 : reel == Reels - 1 ? 0 : static_cast<int32_t>(RandomUInt32() & 1u);
        for (int row = 0; row < Cells; ++row) {
            mirrorColumns_[reel][row] = reflectedColumns_[reel][row] = reversedCells_[reel][row] = 0;
            flipDirections_[reel][row] = direction;
            flipSymbolTextures_[reel][row].SetAlpha(1.0f);
            const int32_t symbol = liveReels_[reel].cells[row].symbol;
            if (symbol >= 0 && symbol < T::SymbolCount)
                flipSymbolTextures_[reel][row].SetTexture(textureNames_[TexSymbolFirst + symbol]);
        }
    }
    for (int reel = 0; reel < Reels; ++reel)
        for (int row = 1; row <= rows_ && row < Cells; ++row)
            if (IsExtraFeatureSymbol(liveReels_[reel].cells[row].symbol))
                for (int j = 1; j <= rows_ && j < Cells; ++j)
                    mirrorColumns_[reel][j] = 1;
    if (developerMode_) {
        std::string sides;
        for (int reel = 0; reel < Reels; ++reel)
            sides += std::string(reel ? " " : "") + (flipDirections_[reel][0] ? "R" : "L");
        Platform::LogLine("Dev Mode: Grisembre mirror feature, sides " + sides);
    }
    currentMirrorReel_ = 0;
}

void VideoSlotGrisembre::StartExtraFeature() {
    PrepareMirror();
    if (wildOverlayVideo_) wildOverlayVideo_->Play(true);
    if (reversedWildOverlayVideo_) reversedWildOverlayVideo_->Play(true);
    StartNextMirrorReel();
}

int VideoSlotGrisembre::NextMirrorReel() const {
    for (int reel = 0; reel < Reels; ++reel)
        for (int row = 1; row <= rows_ && row < Cells; ++row)
            if (mirrorColumns_[reel][row] && !reflectedColumns_[reel][row] && !reversedCells_[reel][row]) return reel;
    return -1;
}

void VideoSlotGrisembre::StartNextMirrorReel() {
    const int found = NextMirrorReel();
    if (found < 0) {
        EndMirror();
        return;
    }
    currentMirrorReel_ = found;
    featureState_ = FeatureMirrorBreaking;
    const int direction = flipDirections_[found][0];
    const int row = FindSymbolRow(found, T::SymbolSpecialMirror);
    if (VarnixBinkVideo* movie = ReflectVideo(direction)) {
        if (row >= 0 && row < Cells) flipSymbolTextures_[found][row].SetBinkVideo(movie);
        movie->Stop();
        movie->Play(false);
    }
    PlayOwn(SampleMirrorBreak);
}

void VideoSlotGrisembre::EndMirror() {
    // No mirror left: the window pays again with the broken mirrors and their images as Wild. The
    // spin was counted when it was paid; this is a further win of it.
    mirrorApplied_ = 1;
    featureState_ = FeatureIdle;
    screen_ = ScreenReels;
    EnableGroup(extraFeatureInput_.get(), false);
    paidMeter_ = 0;
    settlingMirror_ = true;
    const int64_t before = pendingWin_;
    EvaluateSpin(true, true);
    settlingMirror_ = false;
    if (developerMode_)
        Platform::LogLine("Dev Mode: Grisembre mirror feature paid " + std::to_string(pendingWin_ - before));
}

void VideoSlotGrisembre::UpdateExtraFeatureScreen() {
    UpdateReelMotion();
    if (developerMode_ && instaSpin_ && PlayFeatureAtOnce()) return;
    const int reel = currentMirrorReel_;
    const int target = FlipTarget(reel);
    const int mirrorRow = FindSymbolRow(reel, T::SymbolSpecialMirror);
    if (featureState_ == FeatureMirrorBreaking) {
        VarnixBinkVideo* breaking = ReflectVideo(flipDirections_[reel][0]);
        if (IsMoviePlaying(breaking)) {
            breaking->Update();
            return;
        }
        PlayOwn(SampleReelFlip);
        featureState_ = FeatureReelFlipping;
        for (int row = 1; row <= rows_ && row < Cells; ++row) {
            if (target >= 0 && target < Reels) flipSymbolTextures_[target][row].FadeFromTo(1.0f, 0.0f, 1500);
            if (row == mirrorRow) {
                if (wildOverlayVideo_) wildOverlayTextures_[reel][row].SetBinkVideo(wildOverlayVideo_.get());
                wildOverlayTextures_[reel][row].FadeFromTo(0.0f, 1.0f, 250);
                reversedCells_[reel][row] = 1;
            }
            const int32_t symbol = liveReels_[reel].cells[row].symbol;
            VarnixBinkVideo* flip = symbol >= 0 && symbol < T::SymbolCount
                                        ? flipVideos_[symbol][flipDirections_[reel][row] ? 1 : 0].get()
                                        : nullptr;
            if (flip) {
                flipMovieTextures_[reel][row].SetBinkVideo(flip);
                flipMovieTextures_[reel][row].SetAlpha(1.0f);
                flip->Stop();
                flip->Play(false);
            }
        }
        return;
    }
    if (featureState_ != FeatureReelFlipping) return;
    bool flipping = false;
    for (int row = 1; row <= rows_ && row < Cells; ++row) {
        VarnixBinkVideo* flip = flipMovieTextures_[reel][row].GetBinkVideo();
        if (IsMoviePlaying(flip)) {
            flipping = true;
            flip->Update();
        }
        // The mirror's image turns wild at the flip's frame 32, or as soon as a movie that stopped or
        // is too short can no longer show it.
        if (row == mirrorRow && target >= 0 && target < Reels) {
            VarnixMovingTexture& image = wildOverlayTextures_[target][row];
            if (!image.IsAnimating() && image.GetAlpha() == 0.0f && MovieReachedFrameOrStopped(flip, ImageWildFrame)) {
                if (reversedWildOverlayVideo_) image.SetBinkVideo(reversedWildOverlayVideo_.get());
                image.FadeFromTo(0.0f, 1.0f, 250);
            }
        }
    }
    if (flipping) return;
    CopyReelImage(reel);
    StartNextMirrorReel();
}

void VideoSlotGrisembre::CopyReelImage(int reel) {
    const int target = FlipTarget(reel);
    for (int row = 1; row <= rows_ && row < Cells; ++row) {
        reflectedColumns_[reel][row] = 1;
        if (target < 0 || target >= Reels) continue;
        const int32_t symbol = liveReels_[reel].cells[row].symbol;
        liveReels_[target].cells[row].symbol = symbol;
        reversedCells_[target][row] = 1;
        if (symbol >= 0 && symbol < T::SymbolCount)
            flipSymbolTextures_[target][row].SetTexture(reversedSymbolTextureNames_[symbol]);
        flipSymbolTextures_[target][row].SetAlpha(1.0f);
    }
}

void VideoSlotGrisembre::ReflectMirrorsLeftAtOnce() {
    // The sides were drawn when the feature started: each mirror left breaks into a wild and its reel's
    // image is copied, left to right.
    for (int reel = NextMirrorReel(); reel >= 0; reel = NextMirrorReel()) {
        const int mirrorRow = FindSymbolRow(reel, T::SymbolSpecialMirror);
        if (mirrorRow >= 1 && mirrorRow < Cells) reversedCells_[reel][mirrorRow] = 1;
        currentMirrorReel_ = reel;
        CopyReelImage(reel);
    }
}

void VideoSlotGrisembre::PlayMirrorAtOnce() {
    ReflectMirrorsLeftAtOnce();
    EndMirror();
}

void VideoSlotGrisembre::ClearMirrorGraphics(uint32_t ms) {
    mirrorApplied_ = 0;
    for (int reel = 0; reel < Reels; ++reel)
        for (int row = 0; row < Cells; ++row) {
            reversedCells_[reel][row] = 0;
            for (VarnixMovingTexture* texture :
                 {&flipSymbolTextures_[reel][row], &flipMovieTextures_[reel][row], &wildOverlayTextures_[reel][row]})
                texture->FadeFromTo(texture->GetAlpha(), 0.0f, ms);
        }
}

void VideoSlotGrisembre::OnFreeSpinsFinishing() {
    if (mirrorApplied_) ClearMirrorGraphics(1250);
}

void VideoSlotGrisembre::UpdateReelMotion() {
    for (int reel = 0; reel < Reels; ++reel)
        for (int row = 1; row <= rows_ && row < Cells; ++row) {
            flipSymbolTextures_[reel][row].Update();
            flipMovieTextures_[reel][row].Update();
            wildOverlayTextures_[reel][row].Update();
        }
    if (wildOverlayVideo_) wildOverlayVideo_->Update();
    if (reversedWildOverlayVideo_) reversedWildOverlayVideo_->Update();
    // The reversed win animations step with the engine's, once a frame for each symbol lit.
    bool lit[T::SymbolCount] = {};
    for (int reel = 0; reel < Reels; ++reel)
        for (int row = 1; row <= rows_ && row < Cells; ++row) {
            const ReelCell& cell = liveReels_[reel].cells[row];
            if (cell.state == CellAnimated && cell.symbol >= 0 && cell.symbol < T::SymbolCount) lit[cell.symbol] = true;
        }
    for (int s = 0; s < T::SymbolCount; ++s)
        if (lit[s] && reversedSymbolAnimations_[s].GetFrameCount() > 0) reversedSymbolAnimations_[s].Update();
    Base::UpdateReelMotion();
}
