// VideoSlotFobrinet: the cell images over the reels, the scatter bonus's screen with its running total,
// and the wild reels in front during free spins.
#include "machines/downloads/Fobrinet/VideoSlotFobrinet.h"

#include "engine/VarnixColour.h"
#include "engine/VarnixTextArea.h"

// Draws the machine's own images from state set elsewhere: cells over the reels, wild reels in
// front, and on the bonus screen both inside one back-to-front sequence that ends with the running
// total. Hidden cells are still drawn, at alpha 0.
void VideoSlotFobrinet::DrawReelOverlay() {
    for (int r = 0; r < MaxReels; ++r) {
        for (int row = 1; row <= rows_; ++row) {
            scatterImages_[r][row].Draw();
            multiplierImages_[r][row].Draw();
        }
    }
}

void VideoSlotFobrinet::DrawForeground() {
    // Wild reels vanish as soon as this flag drops, even one still flying away.
    if (!inFreeSpins_) return;
    for (VarnixMovingTexture& image : wildReelImages_)
        image.Draw();
}

void VideoSlotFobrinet::DrawInGameBonusScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawUnderReelsHook();
    DrawReelSymbols();
    DrawSavedReels();
    DrawReelOverlay();
    DrawMeters();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
    DrawJackpotVideo();
    DrawHandPay();
    if (VarnixTextArea* status = statusText_.get()) {
        status->SetTextColour(VarnixColour(253.0f / 255.0f, 140.0f / 255.0f, 0.0f, 1.0f));
        status->SetAlpha(1.0f);
        // Read afresh on each draw, so the total steps up as each cell is settled.
        status->SetText("Total:" + std::to_string(static_cast<uint32_t>(static_cast<uint64_t>(inGameBonusTotal_))));
        status->Draw(nullptr);
    }
}
