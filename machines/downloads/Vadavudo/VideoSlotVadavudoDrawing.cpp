// VideoSlotVadavudo: the wall-breaking bonus screen: the yard, the key until it is taken, the paddle and
// the ball, the prize and the clock, the wall, the panels and the final win.
#include "machines/downloads/Vadavudo/VideoSlotVadavudo.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"

#include <string>

namespace T = VideoSlotVadavudoTables;

std::string VideoSlotVadavudo::MinutesText(int32_t timeLeftMs) {
    if (timeLeftMs < 1) timeLeftMs = 0;
    return std::to_string(timeLeftMs / 60000);
}

std::string VideoSlotVadavudo::SecondsText(int32_t timeLeftMs) {
    if (timeLeftMs < 1) timeLeftMs = 0;
    return FormatTwoDigits((timeLeftMs % 60000) / 1000);
}

void VideoSlotVadavudo::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    draw->DrawImage(BonusImage("Background.jpg"), 0.5f, 0.5f);
    if (!keyTaken_ && keyMovie_)
        keyMovie_->DrawAtPoint(VarnixPoint{T::KeyMoviePoint[0] / PixelBasisWidth, T::KeyMoviePoint[1] / PixelBasisHeight});
    draw->DrawImageRectBlended(BonusImage("Paddle.png"), paddleRect_[0], paddleRect_[1], paddleRect_[2], paddleRect_[3]);
    draw->DrawImageRectBlended(BonusImage("Ball.png"), ballRect_[0], ballRect_[1], ballRect_[2], ballRect_[3]);
    if (bonusWinText_) {
        bonusWinText_->SetText(std::to_string(bonusGameTotal_));
        bonusWinText_->Draw(nullptr);
    }
    // The clock never shows a negative time.
    if (timeLeftMs_ < 1) timeLeftMs_ = 0;
    if (minutesText_) {
        minutesText_->SetText(MinutesText(timeLeftMs_));
        minutesText_->Draw(nullptr);
    }
    if (secondsText_) {
        secondsText_->SetText(SecondsText(timeLeftMs_));
        secondsText_->Draw(nullptr);
    }
    for (const VadavudoWallBlock& block : wallBlocks_)
        if (block.hitsLeft > 0 && block.imageIndex >= 0 && block.imageIndex < T::BlockImageCount)
            draw->DrawImageRectBlended(BonusImage(T::BlockImages[block.imageIndex]), block.x, block.y, block.width,
                                       block.height);
    rulesPanel_.Draw();
    resultPanel_.Draw();
    if (bonusState_ == BlockBonusOver && finalWinText_) {
        finalWinText_->SetCentre(T::ResultPoint[0] / PixelBasisWidth,
                                 (T::ResultPoint[1] + T::FinalWinDrop) / PixelBasisHeight);
        finalWinText_->SetText(std::to_string(bonusGameTotal_));
        Varnix2DDrawOptions options;
        options.alpha = resultPanel_.GetAlpha();
        finalWinText_->Draw(&options);
    }
    RegisterWallControls();
}

void VideoSlotVadavudo::RegisterWallControls() {
    if (!ControlRegistry::IsCollecting() || PlaysItself()) return;
    // The rules and the result, once faded in, go on at a click anywhere (the paddle follows the
    // mouse and takes no click).
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    if (bonusState_ == BlockBonusRules)
        ControlRegistry::Register(this, "Begin the escape", wholeScreen, rulesPanel_.GetTextureName());
    else if (bonusState_ == BlockBonusOver && !resultPanel_.IsAnimating())
        ControlRegistry::Register(this, "Result", wholeScreen, resultPanel_.GetTextureName());
}
