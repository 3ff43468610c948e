// VideoSlotFobrinet: the loading stages from 25 (reel art, symbol movies, the laser and wild reel
// movies, the multiplier font and texts), the machine's samples, and their release.
#include "machines/downloads/Fobrinet/VideoSlotFobrinet.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"

#include <algorithm>

namespace T = VideoSlotFobrinetTables;

namespace {

// Loads the machine in stages keyed by loadProgress_: the base class handles values below 25, the
// cases here do one piece of work each, and from 70 AdvanceEmptyLoadSteps takes over. This class
// owns the movies, font and texts and hands out plain pointers to them, which fixes the order of
// both loading and release. Samples are opened and released apart from these stages.
constexpr uint32_t SymbolMovieRotationMs = 1000;
// A multiplier text's size in pixels of the 1024 x 768 screen.
constexpr float MultiplierTextWidth = 500.0f;
constexpr float MultiplierTextHeight = 82.0f;

} // namespace

void VideoSlotFobrinet::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 70) {
        AdvanceEmptyLoadSteps();
        return;
    }
    auto symbolMovie = [this](int s) {
        // A symbol with a null texture entry has no movie and is skipped.
        if (!T::SymbolMovieTextures[s]) return;
        animations_[s].LoadVideo(std::string(T::MovieFolder) + T::SymbolNames[s] + ".bik", T::SymbolMovieTextures[s],
                                 false, SpriteAnimationLoop, 0, SymbolMovieRotationMs, -1);
    };
    switch (loadProgress_) {
    case 25:
        LoadReelArt(
            T::GfxFolder, T::SymbolCount, [](int s) { return std::string(T::SymbolNames[s]) + ".00.png"; }, "Payglass");
        break;
    case 30:
        // The symbol movies are spread over four stages, 30 to 45, so that no single call opens
        // them all.
        for (int s : {T::SymbolBarrel, T::SymbolBonus, T::SymbolBust})
            symbolMovie(s);
        break;
    case 35:
        for (int s : {T::SymbolCatFly, T::SymbolCatPhone, T::SymbolCatSignal})
            symbolMovie(s);
        break;
    case 40:
        for (int s : {T::SymbolFobrinet, T::SymbolPow, T::SymbolReer})
            symbolMovie(s);
        break;
    case 45:
        for (int s : {T::SymbolRobodog, T::SymbolWild})
            symbolMovie(s);
        break;
    case 50:
        // The scatter's movie is kept apart from animations_. One is enough for every cell,
        // because StartNextReveal rewinds it and attaches it to one scatter at a time.
        laserMovie_ = std::make_unique<VarnixBinkVideo>();
        laserMovie_->Open(std::string(T::MovieFolder) + "Scatter.bik", "FOBRINET_LaserEyes_Bink", true);
        break;
    case 55:
        // One movie feeds every wild reel image, so covered reels show the same frame.
        wildReelMovie_ = std::make_unique<VarnixBinkVideo>();
        wildReelMovie_->Open(std::string(T::MovieFolder) + "ReelWild.1.bik", "FOBRINET_reelwild_Bink", true);
        break;
    case 60:
        scatterFont_ = std::make_unique<VarnixBitmapFont>();
        scatterFont_->LoadFromImage(T::ScatterFontFile, T::ScatterFontGlyphs, T::ScatterFontGlyphs, '0',
                                    T::ScatterFontWidths);
        break;
    case 65:
        for (int r = 0; r < MaxReels; ++r) {
            for (int row = 0; row < CellsPerReel; ++row) {
                auto text = std::make_unique<VarnixTextArea>();
                text->Create(0.0f, 0.0f, MultiplierTextWidth / 1024.0f, MultiplierTextHeight / 768.0f);
                // The font comes from stage 60, so that stage must stay ahead of this one.
                text->SetFont(scatterFont_.get());
                text->SetAlignment(TextAlignCentre | TextAlignMiddle);
                // StartInGameBonus writes the real text, such as "7:" for a multiplier of 7.
                text->SetText("");
                multiplierTexts_[r][row] = std::move(text);
            }
        }
        break;
    default:
        break;
    }
    // From 25, steps of 5 land on each case up to 65 and then reach the check for 70. A value
    // without a case only moves on.
    loadProgress_ = std::min(loadProgress_ + 5, 100);
}

void VideoSlotFobrinet::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    auto open = [](const std::string& name) {
        auto sample = std::make_unique<VarnixSample>();
        sample->OpenStreamString(Sound(name), SoundGroupEffects);
        return sample;
    };
    // File names count from 1 and the array from 0, so entry 0 holds FobrinetBonusTrig1.ogg.
    for (int n = 0; n < BonusTriggerSoundCount; ++n)
        bonusTriggerSounds_[n] = open("FobrinetBonusTrig" + std::to_string(n + 1) + ".ogg");
    wildReelFlySound_ = open("FobrinetReelWildFlyUp.ogg");
    wildReelLoopSound_ = open("FobrinetReelWildLoop.ogg");
    for (int n = 0; n < MultiplierSoundCount; ++n)
        multiplierSounds_[n] = open("FobrinetMult" + std::to_string(n + 1) + ".ogg");
    // StartNextReveal replaces this sample with a newly opened one at each reveal.
    scatterSound_ = open("FobrinetScatter.ogg");
}

void VideoSlotFobrinet::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : bonusTriggerSounds_)
        sample.reset();
    for (auto& sample : multiplierSounds_)
        sample.reset();
    wildReelFlySound_.reset();
    wildReelLoopSound_.reset();
    scatterSound_.reset();
}

void VideoSlotFobrinet::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    // The images let go of the movies and texts before these are deleted.
    auto letGo = [](VarnixMovingTexture& image) {
        image.SetBinkVideo(nullptr);
        image.SetTextArea(nullptr);
        image.SetTexture(std::string());
    };
    for (int r = 0; r < MaxReels; ++r) {
        letGo(wildReelImages_[r]);
        for (int row = 0; row < CellsPerReel; ++row) {
            letGo(scatterImages_[r][row]);
            letGo(multiplierImages_[r][row]);
            // Goes only after the cell's multiplier image has dropped its pointer to it.
            multiplierTexts_[r][row].reset();
        }
    }
    laserMovie_.reset();
    wildReelMovie_.reset();
    // Released last, since the texts deleted above were given a pointer to this font.
    scatterFont_.reset();
}
