// VideoSlotGilvane: the loading stages from 25 (reel art, the symbols' frame animations, then the
// decorations' frames), the machine's samples, and their release.
#include "machines/downloads/Gilvane/VideoSlotGilvane.h"

#include "engine/SpriteAnimation.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"

#include <algorithm>

namespace T = VideoSlotGilvaneTables;

namespace {

// An empty name or an absent draw manager makes this a no-op, so callers pass names without
// checking them first.
void Load(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        if (!name.empty()) draw->LoadTexture(name, "General");
}

// Skips empty names as Load does, so a release after a partial load passes over the names no stage
// has filled in yet.
void Unload(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        if (!name.empty()) draw->UnloadTexture(name);
}

} // namespace

void VideoSlotGilvane::LoadStep() {
    // Stages below 25 belong to the base class. The return skips the += 5 at the end, so the
    // advance is left to the base class too.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 50) {
        LoadFeatureAssets();
        return;
    }
    // Both ends of the range are included. The three calls below take symbols 0 to 3, 4 to 7 and 8
    // to 13, which covers all 14 once; a new symbol must fall inside one of these ranges or it
    // gets no animation.
    auto frames = [this](int first, int last) {
        for (int s = first; s <= last; ++s) {
            const T::SymbolArt& art = T::SymbolArts[s];
            animations_[s].LoadFrames(Gfx(std::string("Symbols/") + art.animation), 0, 2, ".png", art.frames,
                                      T::SymbolFramesPerSecond, art.playMode, art.endHoldMs, 0, 0, T::SymbolRotationMs);
        }
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = Gfx("ReelPlateNormal.jpg");
        Load(reelPlate_);
        freeSpinPlateName_ = Gfx("ReelPlateFreeSpins.jpg");
        Load(freeSpinPlateName_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = Gfx(std::string("Symbols/") + T::SymbolArts[s].image);
            Load(textureNames_[TexSymbolFirst + s]);
        }
        // Pages count from 0 but their files from 1, so page 0 loads Payglass1.jpg. The cap of 3
        // holds even if payChartPages_ is larger.
        for (int page = 0; page < payChartPages_ && page < 3; ++page) {
            textureNames_[TexPayChartFirst + page] = Gfx("Payglass/Payglass" + std::to_string(page + 1) + ".jpg");
            Load(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = Gfx("LineBetOverlayLEFT.png");
        textureNames_[TexOverlayFirst + 1] = Gfx("LineBetOverlayRIGHT.png");
        Load(textureNames_[TexOverlayFirst]);
        Load(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        frames(T::SymbolAce, T::SymbolJack);
        break;
    case 35:
        frames(T::SymbolKing, T::SymbolQueen);
        break;
    case 40:
        frames(T::SymbolTen, T::SymbolWild);
        break;
    default:
        break;
    }
    // Stage 45 has no case and only counts up; the next call then finds 50 and goes to
    // LoadFeatureAssets.
    loadProgress_ += 5;
}

void VideoSlotGilvane::LoadFeatureAssets() {
    switch (loadProgress_) {
    case 50:
        arrowTextureName_ = Gfx("Symbols/WildArrow.00.png");
        Load(arrowTextureName_);
        break;
    case 55:
        for (int i = 0; i < T::CherubFrames; ++i) {
            cherubFrameNames_[i] = Gfx("RandomGilvane/RandomGilvane." + FormatTwoDigits(i) + ".png");
            Load(cherubFrameNames_[i]);
        }
        break;
    case 60:
        for (int i = 0; i < T::BannerFrames; ++i) {
            bannerFrameNames_[i] = Gfx("FreeSpinsBanner/FreeSpinsBanner." + FormatTwoDigits(i) + ".png");
            Load(bannerFrameNames_[i]);
        }
        break;
    default:
        break;
    }
    // Stages 65 to 95 load nothing and only move the progress on. The clamp keeps it at 100 if the
    // step is called again after the end.
    loadProgress_ = std::min(loadProgress_ + 5, 100);
}

void VideoSlotGilvane::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    // This plate has its own name member outside textureNames_, so it is released here by name.
    Unload(freeSpinPlateName_);
    UnloadFeatureTextures();
}

void VideoSlotGilvane::UnloadFeatureTextures() {
    Unload(arrowTextureName_);
    for (const std::string& name : cherubFrameNames_)
        Unload(name);
    for (const std::string& name : bannerFrameNames_)
        Unload(name);
}

void VideoSlotGilvane::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // Each call hands a new sample to the caller, and the member it is stored in becomes its only
    // owner.
    auto open = [](const std::string& name) {
        auto sample = std::make_unique<VarnixSample>();
        sample->OpenStreamString(Sound(name), SoundGroupEffects);
        return sample;
    };
    for (int n = 0; n < BonusTriggerSoundCount; ++n)
        bonusTriggerSounds_[n] = open("GilvaneBonusTrig" + std::to_string(n + 1) + ".ogg");
    heartSound_ = open("GilvaneFreeSpinHeart.ogg");
}

// The reset pointers become null. PlayOwnSound tests for that, so a later call plays nothing but
// still records the name.
void VideoSlotGilvane::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : bonusTriggerSounds_)
        sample.reset();
    heartSound_.reset();
}
