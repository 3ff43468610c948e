// VideoSlotAshmeric: the reel screen's overlays: the reels' frame with the Wand's animation and the
// logo above it, and the trees in front of everything.
#include "machines/downloads/Ashmeric/VideoSlotAshmeric.h"

#include "engine/Varnix2DDrawManager.h"

#include <string>

namespace T = VideoSlotAshmericTables;

void VideoSlotAshmeric::DrawReelOverlay() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (draw) draw->DrawImage(std::string(ImageFolder) + "ReelsOverlay.png", ReelsOverlayX, ReelsOverlayY);
    // The Wand's animation stands above the overlay.
    SpriteAnimation& wand = animations_[T::SymbolWand];
    if (wand.GetFrameCount() > 0)
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int row = 1; row <= T::RowCount; ++row) {
                const ReelCell& cell = liveReels_[reel].cells[row];
                if (cell.symbol == T::SymbolWand && cell.state == CellAnimated)
                    wand.DrawAtPoint(layout_.cellCentres[reel][row]);
            }
    VideoSlotMachine::DrawExtraAnimations();
}

void VideoSlotAshmeric::DrawSymbolAnimation(int animation, int reel, int row) {
    if (animation == T::SymbolWand) return;
    VideoSlotMachine::DrawSymbolAnimation(animation, reel, row);
}

void VideoSlotAshmeric::DrawForeground() {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        draw->DrawImage(std::string(ImageFolder) + "TreesOverlay.png", TreesOverlayX, TreesOverlayY);
}
