// VideoSlotPantoric: the staged loading of the machine's own art (progress 25 to 100, one stage a
// frame), the multiplier font and text, the 23 samples and their release.
#include "machines/downloads/Pantoric/VideoSlotPantoric.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"

#include <string>

namespace T = VideoSlotPantoricTables;

namespace {

constexpr const char* TextureGroup = "General";

void LoadTextureNamed(const std::string& name) {
    // With no draw manager the load is passed over silently, and LoadStep still moves on to the
    // next stage.
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, TextureGroup);
}

void UnloadTextureNamed(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->UnloadTexture(name);
}

} // namespace

// Each call runs the one stage that matches loadProgress_ and then adds 5. The base class works
// below 25 and has to hand over at exactly 25, since the stages are matched by equality. Fifteen
// calls then lead from 25 to 100.
void VideoSlotPantoric::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    // Once loading is complete, further calls change nothing, so the counter stays at 100.
    if (loadProgress_ >= 100) return;
    auto animate = [this](int symbol) {
        // A symbol without a prefix in the table has no animation, and its slot in animations_ is
        // left as it was.
        if (!T::SymbolAnimationPrefixes[symbol]) return;
        animations_[symbol].LoadFrames(Gfx(T::SymbolAnimationPrefixes[symbol]), 0, 2, ".png",
                                       T::SymbolAnimationFrames[symbol], T::SymbolFramesPerSecond, SpriteAnimationLoop,
                                       0, 0, 0, T::SymbolRotationMs);
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = Gfx("BaseGame/ReelPlate.jpg");
        LoadTextureNamed(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = Gfx(T::SymbolImages[s]);
            LoadTextureNamed(textureNames_[TexSymbolFirst + s]);
        }
        for (int page = 0; page < T::PayChartPages; ++page) {
            // Pages count from 0 but their files from 1, so page 0 loads Payglass1.jpg.
            textureNames_[TexPayChartFirst + page] = Gfx("HelpScreens/Payglass" + std::to_string(page + 1) + ".jpg");
            LoadTextureNamed(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = Gfx("LineBetOverlayL.png");
        textureNames_[TexOverlayFirst + 1] = Gfx("LineBetOverlayR.png");
        LoadTextureNamed(textureNames_[TexOverlayFirst]);
        LoadTextureNamed(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        for (int s = 0; s <= 3; ++s)
            animate(s);
        break;
    case 35:
        for (int s = 4; s <= 7; ++s)
            animate(s);
        break;
    case 40:
        // Symbol 11 is left out; the stages before this one covered 0 to 7.
        for (int s : {8, 9, 10, 12, 13})
            animate(s);
        break;
    case 45:
        // The logo, then the two info panels (three pictures each, four seconds a picture).
        animations_[SymbolCount].LoadFrames(Gfx("BaseGame/LogoAnim/Logo."), 0, 2, ".png", 30, T::SymbolFramesPerSecond,
                                            SpriteAnimationLoop, 0, 0, 0, T::SymbolRotationMs);
        // The three slots from SymbolCount on are the ones DrawExtraAnimations reads in free
        // spins: the logo at +0 and the panels at +1 and +2, so animations_ must have room for
        // them after the symbols. Both panels draw on one numbered series of pictures, the first
        // starting at 1 and the second at 4. A rate of 0.25 frames a second gives the four seconds
        // a picture.
        animations_[SymbolCount + 1].LoadFrames(Gfx("Info"), 1, 1, ".png", 3, 0.25f, SpriteAnimationLoop, 0, 0, 0,
                                                T::SymbolRotationMs);
        animations_[SymbolCount + 2].LoadFrames(Gfx("Info"), 4, 1, ".png", 3, 0.25f, SpriteAnimationLoop, 0, 0, 0,
                                                T::SymbolRotationMs);
        // DrawExtraAnimations draws the multiplier meter at this same position, so the first panel
        // and the meter cross-fade on one spot.
        layout_.extraAnimationPoints[1] = VarnixPoint{T::InfoPositions[0][0], T::InfoPositions[0][1]};
        layout_.extraAnimationPoints[2] = VarnixPoint{T::InfoPositions[1][0], T::InfoPositions[1][1]};
        break;
    default:
        // Progress 50 to 95 goes here, before the step below is added, so LoadFeatureAssets sees
        // the same value as this switch.
        LoadFeatureAssets();
        break;
    }
    // The step must match the spacing of the cases in both switches. With a step of 10, for
    // example, progress would go 25, 35, 45 and the stages at 30 and 40 would never run.
    loadProgress_ += 5;
}

void VideoSlotPantoric::LoadFeatureAssets() {
    // The texture names must already be filled in when these stages run; here they are only read.
    // A texture added to a stage also belongs in OwnTextureNames, which the unloading goes by.
    switch (loadProgress_) {
    case 50:
        for (const auto& position : wildFrameNames_)
            for (const std::string& name : position)
                LoadTextureNamed(name);
        break;
    case 55:
        for (const std::string& name : gemFrameNames_)
            LoadTextureNamed(name);
        break;
    case 60:
        for (const std::string& name : shatterFrameNames_)
            LoadTextureNamed(name);
        break;
    case 65:
        for (const std::string& name : strikerFrameNames_)
            LoadTextureNamed(name);
        break;
    case 70:
        for (const auto& award : awardFrameNames_)
            for (const std::string& name : award)
                LoadTextureNamed(name);
        break;
    case 75:
        LoadTextureNamed(markerTexture_);
        break;
    case 80:
        LoadTextureNamed(meterTexture_);
        LoadTextureNamed(freeSpinPlate_);
        break;
    case 85:
        multiplierFont_ = std::make_unique<VarnixBitmapFont>();
        // The glyphs start at '0'. The drawing code sets the multiplier followed by a colon, and
        // ':' comes right after '9' in ASCII, so a multiplier of 3 uses the glyphs at offsets 3
        // and 10.
        multiplierFont_->LoadFromImage(std::string(FileFolder) + "Gfx/BaseGame/MultiplierFont.png", T::MultiplierGlyphs,
                                       T::MultiplierGlyphs, '0', T::MultiplierGlyphWidths);
        multiplierText_ = std::make_unique<VarnixTextArea>();
        multiplierText_->Create(T::MultiplierRect[0], T::MultiplierRect[1], T::MultiplierRect[2], T::MultiplierRect[3]);
        // The text gets a plain pointer while multiplierFont_ keeps ownership, so the font must
        // exist before this call and outlive the text.
        multiplierText_->SetFont(multiplierFont_.get());
        multiplierText_->SetAlignment(TextAlignCentre | TextAlignMiddle);
        // The text stays empty until DrawExtraAnimations sets the current multiplier, which it
        // does each time it draws the meter.
        multiplierText_->SetText(std::string());
        break;
    default:
        break; // 90 and 95: nothing
    }
}

// Gathers copies of the names loaded at stages 50 to 80, flattening the wild and award tables into
// one list. The symbols, reel plate, pay charts and bet overlays of stage 25 are not part of it.
std::vector<std::string> VideoSlotPantoric::OwnTextureNames() const {
    std::vector<std::string> names;
    for (const auto& position : wildFrameNames_)
        names.insert(names.end(), std::begin(position), std::end(position));
    names.insert(names.end(), std::begin(gemFrameNames_), std::end(gemFrameNames_));
    names.insert(names.end(), std::begin(shatterFrameNames_), std::end(shatterFrameNames_));
    names.insert(names.end(), std::begin(strikerFrameNames_), std::end(strikerFrameNames_));
    for (const auto& award : awardFrameNames_)
        names.insert(names.end(), std::begin(award), std::end(award));
    names.push_back(markerTexture_);
    names.push_back(meterTexture_);
    names.push_back(freeSpinPlate_);
    return names;
}

void VideoSlotPantoric::UnloadFeatureTextures() {
    // The whole list is gone through, however far the loading had come.
    for (const std::string& name : OwnTextureNames())
        UnloadTextureNamed(name);
}

void VideoSlotPantoric::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadFeatureTextures();
}

void VideoSlotPantoric::DestroyControls() {
    // Afterwards multiplierText_ is null, which DrawExtraAnimations checks before drawing.
    // Resetting is also fine when stage 85 never ran and both pointers are still null.
    VideoSlotMachine::DestroyControls();
    // The text first: it draws with the font.
    multiplierText_.reset();
    multiplierFont_.reset();
}

// --- samples ------------------------------------------------------------------------------------------------

std::string VideoSlotPantoric::OwnSampleFile(int sample) {
    // The landing sounds have a file for each step, numbered from 1: the third bonus landing has
    // offset 2 and gives PantoricBonusTrig3.ogg.
    if (sample >= SampleBonusLandingFirst && sample < SampleBonusLandingFirst + 3)
        return "PantoricBonusTrig" + std::to_string(sample - SampleBonusLandingFirst + 1) + ".ogg";
    if (sample >= SampleWildLandingFirst && sample < SampleWildLandingFirst + 2)
        return "PantoricWildTrig" + std::to_string(sample - SampleWildLandingFirst + 1) + ".ogg";
    // The ribbon, explosion and fly-in sounds have one index per reel but share a file.
    // StepGemThrow adds the reel to the first index, so gems thrown from different reels play
    // through separate sample objects.
    if (sample >= SampleRibbonFirst && sample < SampleRibbonFirst + T::ReelCount) return "Bonus/PantoricRibbonTrig.ogg";
    if (sample >= SampleExplodeFirst && sample < SampleExplodeFirst + T::ReelCount)
        return "Bonus/PantoricSymbolExplode.ogg";
    if (sample >= SampleFlyInFirst && sample < SampleFlyInFirst + T::ReelCount) return "Bonus/PantoricFlyIn.ogg";
    switch (sample) {
    case SampleAddFreeSpin:
        return "Bonus/PantoricAddFreeSpin.ogg";
    case SampleAddMultiplier:
        return "Bonus/PantoricAddMult.ogg";
    case SampleAddWild:
        return "Bonus/PantoricAddWild.ogg";
    default:
        return std::string();
    }
}

void VideoSlotPantoric::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int s = 0; s < OwnSampleCount; ++s) {
        // Every index below OwnSampleCount gets its own object, even where several open the same
        // file. Loading again replaces the earlier objects.
        ownSamples_[s] = std::make_unique<VarnixSample>();
        ownSamples_[s]->OpenStreamString(SoundFile(OwnSampleFile(s)), SoundGroupEffects);
    }
}

void VideoSlotPantoric::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : ownSamples_)
        sample.reset();
}

// Plays one of the machine's own samples; an index out of range is ignored.
void VideoSlotPantoric::PlayOwn(int sample) {
    if (sample < 0 || sample >= OwnSampleCount) return;
    // The sound is recorded by file name before the sample is looked up, so it counts as played
    // even while the samples are not loaded. The per-reel variants all appear under the same name.
    ownSoundsPlayed_.Record(OwnSampleFile(sample));
    if (VarnixSample* s = ownSamples_[sample].get()) s->Play(100);
}
