// VideoSlotTharkell: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame), its samples, and their release.
#include "machines/downloads/Tharkell/VideoSlotTharkell.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"

#include <string>

namespace T = VideoSlotTharkellTables;

namespace {

constexpr const char* TextureGroup = "General";

// A text area of the counters on a normalised rectangle, empty.
std::unique_ptr<VarnixTextArea> MakeCounterText(float x, float y, float w, float h, VarnixBitmapFont* font,
                                                int alignment) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(x, y, w, h);
    area->SetFont(font);
    area->SetAlignment(alignment);
    area->SetText(std::string());
    return area;
}

// Both arrays are indexed by round kind, so their order has to follow the kind constants: the
// "20Free.png" banner belongs to ThreeXSpins.
const char* const BonusReelPlates[T::RoundKindCount] = {
    "Reelplate/ReelplateBonus1.jpg", "Reelplate/ReelplateBonus2.jpg", "Reelplate/ReelplateBonus3.jpg"};
const char* const KindBanners[T::RoundKindCount] = {"20Free.png", "MiddleWild.png", "MultipliersIncrease.png"};

} // namespace

void VideoSlotTharkell::LoadNamedTexture(std::string& slot, const std::string& name) {
    // The full path is kept even when there is no draw manager, because drawing and unloading
    // later refer to the texture by this name.
    slot = Gfx(name);
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(slot, TextureGroup);
}

// Each call does the work of one progress value and then adds 5, which spreads the loading over
// many frames. Below 25 the engine's own stages run and move the progress themselves.
void VideoSlotTharkell::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    auto animate = [this](int symbol) {
        const T::SymbolFrames& frames = T::SymbolAnimations[symbol];
        // A symbol without a prefix in the table has no animation, so its entry in animations_ is
        // left as it is.
        if (!frames.prefix) return;
        animations_[symbol].LoadFrames(Gfx(std::string("Symbols/") + frames.prefix), frames.first, 2, frames.suffix,
                                       frames.count, T::SymbolFramesPerSecond, SpriteAnimationLoop, 0, 0, 0,
                                       T::SymbolRotationMs);
    };
    switch (loadProgress_) {
    case 25:
        LoadNamedTexture(reelPlate_, "Reelplate/Reelplate.jpg");
        for (int s = 0; s < T::SymbolCount; ++s)
            LoadNamedTexture(textureNames_[TexSymbolFirst + s], std::string("Symbols/") + T::SymbolImages[s]);
        // The second condition stops the pay charts before the TexPlayerBox slot, so a larger page
        // count cannot overwrite the textures that follow.
        for (int k = 0; k < payChartPages_ && TexPayChartFirst + k < TexPlayerBox; ++k)
            LoadNamedTexture(textureNames_[TexPayChartFirst + k],
                             "Payglasses/Payglass" + std::to_string(k + 1) + ".jpg");
        LoadNamedTexture(textureNames_[TexOverlayFirst], "ReelPlate/20LineLeftSkittles.png");
        LoadNamedTexture(textureNames_[TexOverlayFirst + 1], "ReelPlate/20LineRightSkittles.png");
        break;
    case 30:
        for (int s : {T::SymbolBronto, T::SymbolDimetro, T::SymbolNest})
            animate(s);
        break;
    case 35:
        for (int s : {T::SymbolPtero, T::SymbolRaptor, T::SymbolSpecial, T::SymbolStego})
            animate(s);
        break;
    case 40:
        for (int s : {T::SymbolTrike, T::SymbolWild, T::SymbolWildSkel})
            animate(s);
        break;
    // Nothing to load here, but the case is needed: without it 45 would fall to the default branch
    // and be passed to LoadFeatureAssets.
    case 45:
        break;
    default:
        // At 100 the method returns before the addition, so further calls load nothing and the
        // progress stays at 100.
        if (loadProgress_ >= 100) return;
        LoadFeatureAssets();
        break;
    }
    loadProgress_ += 5;
}

// Handles progress 50 to 95 for LoadStep. Stage 50 only builds the font and the file names; stages
// 55 to 65 load the textures by those names, so 50 has to run first.
void VideoSlotTharkell::LoadFeatureAssets() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](const std::string& name) {
        // Without a draw manager the stages still pass and the progress still reaches 100, only
        // with no textures loaded.
        if (draw && !name.empty()) draw->LoadTexture(name, TextureGroup);
    };
    switch (loadProgress_) {
    case 50:
        // The font has to exist before stage 75, where both counters receive a raw pointer to it.
        numberFont_ = std::make_unique<VarnixBitmapFont>();
        numberFont_->LoadFromImage(std::string(T::FileFolder) + "Fonts/NumberFont.png", T::NumberFontGlyphs,
                                   T::NumberFontGlyphs, '0', T::NumberFontWidths);
        for (int kind = 0; kind < T::RoundKindCount; ++kind)
            bonusReelPlateNames_[kind] = Gfx(BonusReelPlates[kind]);
        // Frames are numbered from 0 with two digits, and the array index is the frame number that
        // DrawWildReel uses.
        for (int j = 0; j < T::WildReelFrameCount; ++j)
            wildReelFrameNames_[j] = Gfx("Symbols/Bonus2Wild" + FormatTwoDigits(j) + ".png");
        for (int i = 0; i < T::SpecialOverlayFrameCount; ++i)
            specialOverlayFrameNames_[i] = Gfx("Symbols/SpecialOverlay" + FormatTwoDigits(i) + ".png");
        break;
    case 55:
        for (const std::string& name : bonusReelPlateNames_)
            load(name);
        break;
    case 60:
        for (const std::string& name : wildReelFrameNames_)
            load(name);
        break;
    case 65:
        for (const std::string& name : specialOverlayFrameNames_)
            load(name);
        break;
    case 70:
        // Unlike the plates and frames, the banners get their names and textures in the same
        // stage, through LoadNamedTexture.
        LoadNamedTexture(freeSpinBannerName_, "FreeSpinBonus.png");
        for (int kind = 0; kind < T::RoundKindCount; ++kind)
            LoadNamedTexture(kindBannerNames_[kind], KindBanners[kind]);
        break;
    case 75:
        // The two counters sit in opposite top corners. This one ends at the right edge, as
        // 0.85546875 + 0.14453125 = 1, with its text starting from the left; the spins left start
        // at x = 0 and are aligned right.
        multiplierText_ = MakeCounterText(0.85546875f, -0.0013020834f, 0.14453125f, 0.08203125f, numberFont_.get(),
                                          TextAlignLeft | TextAlignMiddle);
        freeSpinsLeftText_ = MakeCounterText(0.0f, -0.0013020834f, 0.1298828125f, 0.08203125f, numberFont_.get(),
                                             TextAlignRight | TextAlignMiddle);
        break;
    default:
        break; // 80 .. 95: nothing
    }
}

void VideoSlotTharkell::LoadSounds() {
    // The engine's sounds are opened first, then the samples that only this machine plays.
    VideoSlotMachine::LoadSounds();
    auto open = [](std::unique_ptr<VarnixSample>& sample, const std::string& name) {
        // Assigning a new sample frees an earlier one, so loading the sounds twice doesn't leak.
        sample = std::make_unique<VarnixSample>();
        sample->OpenStreamString(Sound(name), SoundGroupEffects);
    };
    // Files are numbered from 1 and the array from 0: bonusTriggerSounds_[0] holds
    // "TharkellBonusTrig1.ogg".
    for (int n = 0; n < BonusTriggerSoundCount; ++n)
        open(bonusTriggerSounds_[n], "TharkellBonusTrig" + std::to_string(n + 1) + ".ogg");
    open(volcanoSound_, "TharkellVolcanoTrig.ogg");
    open(specialOverlaySound_, "TharkellSpecialOverlay.ogg");
    open(reelSlowDownSound_, "TharkellReelSlowDown.ogg");
}

// Leaves each of the machine's own sample pointers null, so code that plays them has to allow for
// null until LoadSounds has run again.
void VideoSlotTharkell::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : bonusTriggerSounds_)
        sample.reset();
    volcanoSound_.reset();
    specialOverlaySound_.reset();
    reelSlowDownSound_.reset();
}

void VideoSlotTharkell::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    // The counters go before the font, because they were given a raw pointer to it and do not own
    // it.
    multiplierText_.reset();
    freeSpinsLeftText_.reset();
    numberFont_.reset();
}

void VideoSlotTharkell::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    // Covers only the textures named in the feature stages, whose names are held in members of
    // this class.
    UnloadFeatureTextures();
}

void VideoSlotTharkell::UnloadFeatureTextures() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    auto unload = [draw](const std::string& name) {
        // Names stay empty until their stage has run, so a machine released partway through
        // loading skips the ones it never reached.
        if (!name.empty()) draw->UnloadTexture(name);
    };
    for (const std::string& name : bonusReelPlateNames_)
        unload(name);
    for (const std::string& name : wildReelFrameNames_)
        unload(name);
    for (const std::string& name : specialOverlayFrameNames_)
        unload(name);
    // The banner names are filled at stage 70, later than the plates and frames, and the same
    // empty check covers them.
    unload(freeSpinBannerName_);
    for (const std::string& name : kindBannerNames_)
        unload(name);
}
