// VideoSlotFobrinet: the scatter bonus. Three or more scatters in view start it at once; each visible
// cell hides a multiplier drawn as the bonus starts, and the scatters are revealed reel by reel, top to
// bottom: the laser eyes play on the scatter, its multiplier shows at the movie's frame 12, and once
// all is still the multiplier times the total bet is added to the bonus's total.
#include "machines/downloads/Fobrinet/VideoSlotFobrinet.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/MovieFrameWait.h"
#include "machines/shared/WinAmount.h"
#include "platform/Log.h"

namespace T = VideoSlotFobrinetTables;

int32_t VideoSlotFobrinet::DrawMultiplier(int scatters) {
    if (scatters < 3 || scatters > 5) return 1;
    const T::MultiplierRange& range = T::MultiplierRanges[scatters - 3];
    return range.lowest + static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(range.count));
}

int VideoSlotFobrinet::MultiplierSound(int scatters, int32_t value) {
    if (scatters < 3 || scatters > 5) return 0;
    int sound = 0;
    for (int k = 0; k < MultiplierSoundCount; ++k) {
        const int32_t from = T::MultiplierSoundFrom[scatters - 3][k];
        if (from > 0 && value >= from) sound = k + 1;
    }
    return sound;
}

void VideoSlotFobrinet::StartInGameBonus() {
    const int scatters = CountSymbolOnReels(GetInGameBonusSymbol(), false);
    inGameBonusTotal_ = 0;
    scatterBonusActive_ = 1;
    scatterBonusRan_ = true;
    for (int r = 0; r < MaxReels; ++r) {
        for (int row = 1; row <= rows_; ++row) {
            VarnixMovingTexture& scatter = scatterImages_[r][row];
            scatter.SetAlpha(0.0f);
            scatter.SetPositionToPoint(layout_.cellCentres[r][row]);
            scatter.SetTexture(textureNames_[TexSymbolFirst + T::SymbolScatter]);
            scatterCells_[r][row] = 0;
            revealedCells_[r][row] = 0;
            if (liveReels_[r].cells[row].symbol == T::SymbolScatter) {
                scatter.SetAlpha(1.0f);
                scatterCells_[r][row] = 1;
            }
            // One draw for every visible cell, in this order, scatter or not.
            cellMultipliers_[r][row] = DrawMultiplier(scatters);
            VarnixTextArea* text = multiplierTexts_[r][row].get();
            if (text) text->SetText(std::to_string(cellMultipliers_[r][row]) + ":");
            VarnixMovingTexture& multiplier = multiplierImages_[r][row];
            multiplier.SetTextArea(text);
            const VarnixPoint& centre = layout_.cellCentres[r][row];
            multiplier.SetPosition(centre.x, centre.y + MultiplierDropPixels / 768.0f);
            multiplier.SetAlpha(0.0f);
        }
    }
    currentReel_ = 0;
    currentRow_ = 1;
    if (developerMode_) Platform::LogLine("Dev Mode: Fobrinet scatter bonus with " + std::to_string(scatters));
    StartNextReveal();
}

void VideoSlotFobrinet::StartNextReveal() {
    for (int r = 0; r < MaxReels; ++r) {
        for (int row = 1; row <= rows_; ++row) {
            if (!scatterCells_[r][row] || revealedCells_[r][row]) continue;
            currentReel_ = r;
            currentRow_ = row;
            scatterImages_[r][row].SetBinkVideo(laserMovie_.get());
            if (laserMovie_) {
                laserMovie_->Stop();
                laserMovie_->ShowFrame(0);
                laserMovie_->Play(false);
            }
            scatterSound_ = std::make_unique<VarnixSample>();
            scatterSound_->OpenStreamString(Sound("FobrinetScatter.ogg"), SoundGroupEffects);
            PlayOwnSound(scatterSound_.get(), "FobrinetScatter.ogg");
            return;
        }
    }
    // Every scatter is paid: the bonus's record, then the spin is evaluated with it.
    scatterBonusActive_ = 0;
    AddWin(MakeFeatureWin(GetInGameBonusSymbol()));
    if (developerMode_) Platform::LogLine("Dev Mode: Fobrinet scatter bonus paid " + std::to_string(inGameBonusTotal_));
    EndInGameBonusScreen();
}

void VideoSlotFobrinet::RevealCurrentCell(bool sounded) {
    const int r = currentReel_;
    const int row = currentRow_;
    revealedCells_[r][row] = 1;
    if (sounded) {
        const int sound = MultiplierSound(CountSymbolOnReels(GetInGameBonusSymbol(), false), cellMultipliers_[r][row]);
        if (sound > 0)
            PlayOwnSound(multiplierSounds_[sound - 1].get(), "FobrinetMult" + std::to_string(sound) + ".ogg");
    }
    VarnixMovingTexture& multiplier = multiplierImages_[r][row];
    multiplier.SetAlpha(1.0f);
    if (sounded)
        multiplier.ScaleFromTo(0.0f, 1.0f, MultiplierGrowMs);
    else
        multiplier.SetScale(1.0f);
}

void VideoSlotFobrinet::SettleCurrentCell() {
    const int r = currentReel_;
    const int row = currentRow_;
    inGameBonusTotal_ += static_cast<int64_t>(cellMultipliers_[r][row]) * linesPlayed_ * betPerLine_;
    scatterImages_[r][row].SetTexture(textureNames_[TexSymbolFirst + T::SymbolScatter]);
    StartNextReveal();
}

void VideoSlotFobrinet::UpdateInGameBonusScreen() {
    bool animating = false;
    for (int r = 0; r < MaxReels; ++r) {
        for (int row = 1; row <= rows_; ++row) {
            for (VarnixMovingTexture* image : {&scatterImages_[r][row], &multiplierImages_[r][row]}) {
                animating = animating || image->IsAnimating();
                image->Update();
            }
        }
    }
    if (laserMovie_) {
        animating = animating || laserMovie_->IsPlaying();
        laserMovie_->Update();
    }
    if (scatterBonusActive_ != 1) return;
    const int r = currentReel_;
    const int row = currentRow_;
    // The multiplier shows at the laser's frame 12; a movie that cannot show it shows it at once.
    if (!revealedCells_[r][row]) {
        if (MovieReachedFrameOrStopped(laserMovie_.get(), LaserRevealFrame)) RevealCurrentCell(true);
        return;
    }
    if (!animating) SettleCurrentCell();
}

void VideoSlotFobrinet::FinishScatterBonusAtOnce() {
    if (laserMovie_) laserMovie_->Stop();
    while (scatterBonusActive_ == 1) {
        if (!revealedCells_[currentReel_][currentRow_]) RevealCurrentCell(false);
        SettleCurrentCell();
    }
}

void VideoSlotFobrinet::UpdateReelFeature() {
    for (int r = 0; r < MaxReels; ++r) {
        for (int row = 1; row <= rows_; ++row) {
            scatterImages_[r][row].Update();
            multiplierImages_[r][row].Update();
        }
    }
    if (!inFreeSpins_) return;
    if (wildReelMovie_) wildReelMovie_->Update();
    for (VarnixMovingTexture& image : wildReelImages_)
        image.Update();
}

void VideoSlotFobrinet::EvaluateScatters() {
    // The scatter pays through its bonus. A spin the engine settles as the player leaves that never
    // ran its bonus has it played at once, its multipliers drawn as its start draws them.
    if (!settlingForLeave_ || scatterBonusRan_) return;
    const int scatters = CountSymbolOnReels(GetInGameBonusSymbol(), false);
    if (scatters < 3) return;
    int64_t total = 0;
    for (int r = 0; r < MaxReels; ++r) {
        for (int row = 1; row <= rows_; ++row) {
            const int32_t multiplier = DrawMultiplier(scatters);
            if (liveReels_[r].cells[row].symbol == T::SymbolScatter)
                total += static_cast<int64_t>(multiplier) * linesPlayed_ * betPerLine_;
        }
    }
    const int64_t before = inGameBonusTotal_;
    inGameBonusTotal_ = total;
    AddWin(MakeFeatureWin(GetInGameBonusSymbol()));
    inGameBonusTotal_ = before;
    if (developerMode_) Platform::LogLine("Dev Mode: Fobrinet scatter bonus played at once " + std::to_string(total));
}
