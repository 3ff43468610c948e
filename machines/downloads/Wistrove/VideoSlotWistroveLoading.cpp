// The staged loading of the Wistrove machine and the release of what it loaded.
#include "machines/downloads/Wistrove/VideoSlotWistrove.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"

#include <algorithm>

namespace T = VideoSlotWistroveTables;

namespace {

constexpr uint32_t RotationPeriodMs = 1000;

// The spins-left count's rectangle, in pixels of the 1024 x 768 basis.
constexpr float CountRect[4] = {889.0f, 1.0f, 70.0f, 50.0f};

} // namespace

// One call does one stage and moves loadProgress_ on: the engine's stages below 25, the reel art
// and symbol movies from 25 to 45, the free-spin assets from 50. The cases match exact values, so
// the engine's stages have to arrive at 25 and the steps here have to stay at 5; a value such as
// 27 would load nothing.
void VideoSlotWistrove::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 50) {
        LoadFreeSpinAssets();
        return;
    }
    auto symbolMovie = [this](int s) {
        // A null entry in the table means a symbol without a movie; its animation slot is left as
        // it is.
        if (!T::SymbolMovies[s]) return;
        animations_[s].LoadVideo(std::string(T::MovieFolder) + "Symbols/" + T::SymbolMovies[s],
                                 T::SymbolMovieTextures[s], false, SpriteAnimationLoop, 0, RotationPeriodMs, 0);
    };
    auto frames = [this](int animation, const char* prefix, int count, float perSecond) {
        animations_[animation].LoadFrames(Gfx(std::string("Reelplate/") + prefix), 1, 1, ".png", count, perSecond,
                                          SpriteAnimationLoop, 0, 0, 0, RotationPeriodMs);
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = Gfx("Reelplate/ReelplateMain.jpg");
        LoadNamedTexture(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            // The names are kept in the engine's table of texture names, with symbol s at
            // TexSymbolFirst + s, so the order of SymbolImages has to follow the Symbol enum.
            textureNames_[TexSymbolFirst + s] = Gfx(std::string("Symbols/") + T::SymbolImages[s]);
            LoadNamedTexture(textureNames_[TexSymbolFirst + s]);
        }
        // The bound of 6 limits the pay chart entries written, even if payChartPages_ were larger.
        // With 3 pages the files are Payglass1.jpg to Payglass3.jpg.
        for (int page = 0; page < payChartPages_ && page < 6; ++page) {
            textureNames_[TexPayChartFirst + page] = Gfx("Payglass/Payglass" + std::to_string(page + 1) + ".jpg");
            LoadNamedTexture(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = Gfx("Reelplate/LineBetOverlayLeft.png");
        textureNames_[TexOverlayFirst + 1] = Gfx("Reelplate/LineBetOverlayRight.png");
        LoadNamedTexture(textureNames_[TexOverlayFirst]);
        LoadNamedTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        symbolMovie(T::SymbolHobrick);
        symbolMovie(T::SymbolDog);
        break;
    case 35:
        symbolMovie(T::SymbolWoman);
        symbolMovie(T::SymbolScatter);
        break;
    case 40:
        symbolMovie(T::SymbolTornado);
        symbolMovie(T::SymbolWild);
        break;
    case 45:
        // The logo's two frames are the normal and the free-spin look. DrawExtraAnimations sets
        // the frame itself and does not update this animation, so the rate of 15 does not drive it
        // there.
        frames(SymbolCount, "WistroveLogo", 2, 15.0f);
        frames(SymbolCount + 1, "BonusInfo", 1, 0.25f);
        frames(SymbolCount + 2, "ScatterInfo", 1, 0.25f);
        break;
    default:
        break;
    }
    // From 45 this gives 50, which hands the next call to LoadFreeSpinAssets.
    loadProgress_ += 5;
}

// Continues the stages of LoadStep with the same step of 5. Stages 65 to 95 load nothing and just
// bring the progress to 100.
void VideoSlotWistrove::LoadFreeSpinAssets() {
    switch (loadProgress_) {
    case 50:
        // The name stays in a member because the drawing code looks the texture up by it and skips
        // the image while the name is empty.
        freeSpinPlateTexture_ = Gfx("Reelplate/ReelplateBonus.jpg");
        LoadNamedTexture(freeSpinPlateTexture_);
        transitionMovie_ = std::make_unique<VarnixBinkVideo>();
        transitionMovie_->Open(std::string(T::MovieFolder) + "Reelplate/BonusTransitionBG.bik", "TransitionBink",
                               false);
        tornadoMovie_ = std::make_unique<VarnixBinkVideo>();
        tornadoMovie_->Open(std::string(T::MovieFolder) + "Reelplate/TornadoOverlay.bik", "TornadoBink", true);
        break;
    case 55:
        freeSpinsBannerTexture_ = Gfx("Reelplate/15FreeSpins.png");
        freeSpinsRemainingTexture_ = Gfx("Reelplate/FreeSpinsRemaining.png");
        LoadNamedTexture(freeSpinsBannerTexture_);
        LoadNamedTexture(freeSpinsRemainingTexture_);
        break;
    case 60:
        // The font is made before the text area, which is given a plain pointer to it; numberFont_
        // keeps the ownership.
        numberFont_ = std::make_unique<VarnixBitmapFont>();
        numberFont_->LoadFromImage(std::string(T::FontFolder) + "NumberFont.png", 10, 10, '0', T::NumberFontWidths);
        freeSpinsLeftText_ = std::make_unique<VarnixTextArea>();
        // The rectangle is turned from pixels into fractions of the screen: 889 / 1024 is about
        // 0.868 for the left edge and 70 / 1024 about 0.068 for the width.
        freeSpinsLeftText_->Create(CountRect[0] / 1024.0f, CountRect[1] / 768.0f, CountRect[2] / 1024.0f,
                                   CountRect[3] / 768.0f);
        freeSpinsLeftText_->SetFont(numberFont_.get());
        freeSpinsLeftText_->SetAlignment(TextAlignCentre | TextAlignMiddle);
        freeSpinsLeftText_->SetText(std::string());
        break;
    default:
        break;
    }
    // The cap keeps the progress from passing 100 if the method is called again after loading is
    // complete.
    loadProgress_ = std::min(loadProgress_ + 5, 100);
}

// Sample n holds file n + 1, so index 0 is WistroveBonusTrig1.ogg. PlayReelStopSound relies on
// this when it takes sound - 1 as the index.
void VideoSlotWistrove::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int n = 0; n < T::TornadoSampleCount; ++n) {
        tornadoStopSamples_[n] = std::make_unique<VarnixSample>();
        tornadoStopSamples_[n]->OpenStreamString(Sound("WistroveBonusTrig" + std::to_string(n + 1) + ".ogg"),
                                                 SoundGroupEffects);
    }
    transitionSample_ = std::make_unique<VarnixSample>();
    transitionSample_->OpenStream(Sound("WistroveBonusTransition.ogg").c_str(), SoundGroupEffects);
}

// The samples become null here, and both PlayReelStopSound and UpdateFreeSpinsTriggered test for
// that, so a late reel stop or transition simply makes no sound of its own.
void VideoSlotWistrove::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : tornadoStopSamples_)
        sample.reset();
    transitionSample_.reset();
}

void VideoSlotWistrove::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    transitionMovie_.reset();
    tornadoMovie_.reset();
    // The text area goes before the font because it was given a plain pointer to it.
    freeSpinsLeftText_.reset();
    numberFont_.reset();
}

void VideoSlotWistrove::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadFreeSpinTextures();
}

// Covers the textures named at stages 50 and 55. The movies' textures are not among them;
// DestroyControls drops the movies themselves.
void VideoSlotWistrove::UnloadFreeSpinTextures() {
    for (const std::string* name : {&freeSpinPlateTexture_, &freeSpinsBannerTexture_, &freeSpinsRemainingTexture_})
        UnloadNamedTexture(*name);
}
