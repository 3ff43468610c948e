// VideoSlotBrimmock: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame), its samples, and their release.
#include "machines/downloads/Brimmock/VideoSlotBrimmock.h"

#include "engine/SpriteAnimation.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotBrimmockTables;

namespace {

// Brings in the machine's own art, movies, fonts, texts and samples, and lets them go again.
// LoadStep leaves progress below 25 to the base class, then does one stage per call and moves
// loadProgress_ on by 5 until it rests at 100. The stages depend on their order: the fonts of
// stage 65 must exist before the texts of 70 and 85 take pointers to them, and DestroyControls
// frees the texts before the fonts. Image names kept in members while loading are the ones
// UnloadTextures later hands back. Samples come and go apart from the stages, and PlayOwn records
// a file name as it plays one.
constexpr uint32_t SymbolRotationMs = 1000;

// Builds the name a texture is both loaded and unloaded under, so both sides must come through
// here to match.
std::string BrimmockImage(const std::string& name) {
    return std::string(VideoSlotBrimmock::ImageFolder) + name;
}

// Movies and fonts are opened from FileFolder, a different root from the ImageFolder of the
// textures.
std::string BrimmockFile(const std::string& name) {
    return std::string(VideoSlotBrimmock::FileFolder) + name;
}

// Does nothing without a draw manager or for an empty name.
void LoadBrimmockTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        if (!name.empty()) draw->LoadTexture(name, "General");
}

// The empty-name test matters when loading stops early: freeReelPlateImage_, for one, gets its
// name in stage 50, yet UnloadTextures passes it here whatever stage was reached.
void UnloadBrimmockTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        if (!name.empty()) draw->UnloadTexture(name);
}

// Opens a movie without starting it. The callers pass nine different texture names, one per movie;
// a new movie needs a name of its own too.
std::unique_ptr<VarnixBinkVideo> OpenBrimmockMovie(const std::string& file, const std::string& texture) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(BrimmockFile(file), texture, true);
    return movie;
}

// The image holds the ten digits from '0', so widths must point at FontGlyphs entries, entry n
// being the width of digit n. A string with other characters has no glyph here.
std::unique_ptr<VarnixBitmapFont> LoadBrimmockFont(const std::string& image, const int* widths) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(BrimmockFile("Fonts/" + image), T::FontGlyphs, T::FontGlyphs, '0', widths);
    return font;
}

// The rect is in fractions of the screen. The font is passed as a plain pointer and stays owned by
// the caller, so it has to outlive the text. The text starts empty and keeps its number centred
// however many digits it has.
std::unique_ptr<VarnixTextArea> MakeBrimmockText(const VarnixRect& rect, VarnixBitmapFont* font) {
    auto text = std::make_unique<VarnixTextArea>();
    text->Create(rect.x, rect.y, rect.width, rect.height);
    text->SetFont(font);
    text->SetAlignment(TextAlignCentre | TextAlignMiddle);
    text->SetText(std::string());
    return text;
}

// The file is given relative to SoundFolder, in the same form that OwnSoundFiles lists and PlayOwn
// records.
std::unique_ptr<VarnixSample> OpenBrimmockSound(const std::string& file) {
    auto sample = std::make_unique<VarnixSample>();
    sample->OpenStreamString(std::string(VideoSlotBrimmock::SoundFolder) + file, SoundGroupEffects);
    return sample;
}

} // namespace

// Names the textures that the stages of LoadStep bring in: 34 entries from stages 25, 45, 50, 75
// and 90. The two lists are kept alike by hand, so an image added to a stage belongs here as well.
std::vector<std::string> VideoSlotBrimmock::OwnTextureNames() {
    std::vector<std::string> names = {BrimmockImage("BaseGame/BaseReelPlate.jpg")};
    // SymbolArt has "WILD" for symbols 12 and 13, so that image is listed twice: 14 entries, 13
    // different files.
    for (const char* art : T::SymbolArt)
        names.push_back(BrimmockImage(std::string("BaseGame/Symbols/") + art + ".png"));
    for (int page = 1; page <= T::PayChartPages; ++page)
        names.push_back(BrimmockImage("Payglass/Payglass" + std::to_string(page) + ".jpg"));
    for (const char* name : {"BaseGame/LineBetOverlayL.png", "BaseGame/LineBetOverlayR.png", "BaseGame/Teaser1.png",
                             "BaseGame/Teaser2.png", "BaseGame/Teaser3.png", "BaseGame/Teaser4.png",
                             "BaseGame/Teaser5.png", "FreeGame/FreeReelPlate.jpg", "FreeGame/ShieldTransition.png",
                             "FreeGame/TopShield.png", "FreeGame/TopShieldMO.png", "FreeGame/Plus1MultiGray.png",
                             "FreeGame/5FreeSpinsGray.png", "FreeGame/10FreeSpinGray.png",
                             "BaseGame/Symbols/SpecialSelectOne.png", "BaseGame/Symbols/SpecialHasBeenSelected.png"})
        names.push_back(BrimmockImage(name));
    return names;
}

// Stages are matched by exact value, so the base class has to hand over on a multiple of five.
// From 25 it takes 15 calls to reach 100.
void VideoSlotBrimmock::LoadStep() {
    // Returns before the step of 5 at the end, which would otherwise be added on top of the base
    // class's own progress.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    switch (loadProgress_) {
    case 25:
        reelPlate_ = BrimmockImage("BaseGame/BaseReelPlate.jpg");
        LoadBrimmockTexture(reelPlate_);
        // The slot follows the symbol number. Symbols 12 and 13 get the same still image, so a
        // doubling wild at rest looks like a plain wild.
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] =
                BrimmockImage(std::string("BaseGame/Symbols/") + T::SymbolArt[s] + ".png");
            LoadBrimmockTexture(textureNames_[TexSymbolFirst + s]);
        }
        // Pages count from 1 in the file names and from 0 in the slots: page 3 goes to
        // TexPayChartFirst + 2. The cap of 6 keeps the last slot written at TexPayChartFirst + 5.
        for (int page = 1; page <= payChartPages_ && page <= 6; ++page) {
            textureNames_[TexPayChartFirst + page - 1] =
                BrimmockImage("Payglass/Payglass" + std::to_string(page) + ".jpg");
            LoadBrimmockTexture(textureNames_[TexPayChartFirst + page - 1]);
        }
        textureNames_[TexOverlayFirst] = BrimmockImage("BaseGame/LineBetOverlayL.png");
        textureNames_[TexOverlayFirst + 1] = BrimmockImage("BaseGame/LineBetOverlayR.png");
        LoadBrimmockTexture(textureNames_[TexOverlayFirst]);
        LoadBrimmockTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
    case 35:
    case 40: {
        // The winning cells' movies, looping: 0, 1, 3, 4; then 6, 8; then 10, 12, 13.
        static const std::vector<int> stages[3] = {{0, 1, 3, 4}, {6, 8}, {10, 12, 13}};
        // Progress picks the list: 30 gives 0, 35 gives 1, 40 gives 2. Spreading the nine movies
        // over three calls keeps a single call shorter.
        for (int s : stages[(loadProgress_ - 30) / 5]) {
            const T::SymbolMovie& movie = T::SymbolMovies[s];
            // None of the listed symbols lacks a movie now, but a null name added to a list would
            // be undefined behaviour in the string built below.
            if (!movie.name) continue;
            // The animation slot is the symbol number, while the texture name counts from 1:
            // symbol 0 uses SymbolBink1 and symbol 13 uses SymbolBink14.
            animations_[s].LoadVideo(BrimmockFile(std::string("Gfx/BaseGame/Symbols/") + movie.name + ".bik"),
                                     "SymbolBink" + std::to_string(s + 1), movie.alpha, SpriteAnimationLoop, 0,
                                     SymbolRotationMs, -1);
        }
        break;
    }
    case 45:
        // Slots 40 to 42 lie well above the symbol slots 0 to 13, so the logo and teasers cannot
        // overwrite a symbol's movie.
        animations_[40].LoadVideo(BrimmockFile("Gfx/BaseGame/LogoAnim.bik"), "LogoAnimBink", true, SpriteAnimationLoop,
                                  0, SymbolRotationMs, -1);
        // First number 1 and count 3 take Teaser1 to Teaser3; the next call starts at 4 with count
        // 2 and takes Teaser4 and Teaser5.
        animations_[41].LoadFrames(BrimmockImage("BaseGame/Teaser"), 1, 1, ".png", 3, 0.25f, SpriteAnimationLoop, 0, 0,
                                   0, SymbolRotationMs);
        animations_[42].LoadFrames(BrimmockImage("BaseGame/Teaser"), 4, 1, ".png", 2, 0.25f, SpriteAnimationLoop, 0, 0,
                                   0, SymbolRotationMs);
        break;
    case 50: {
        // The pick's panel fills the engine's in-game bonus group, which the engine enables while the
        // pick runs and deletes with its controls.
        DropChild(inGameBonusInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, ShieldPickInputCallback);
        handler->SetInputEnabled(false);
        handler->SetName(PickInputName);
        // The parent gets the plain pointer before the move below, after which handler is null.
        // Moving the unique_ptr leaves the object where it is, so the parent's pointer stays
        // valid.
        AddChild(handler.get());
        inGameBonusInput_ = std::move(handler);
        freeReelPlateImage_ = BrimmockImage("FreeGame/FreeReelPlate.jpg");
        shieldTransitionImage_ = BrimmockImage("FreeGame/ShieldTransition.png");
        LoadBrimmockTexture(freeReelPlateImage_);
        LoadBrimmockTexture(shieldTransitionImage_);
        break;
    }
    case 55:
        fireSpoutMovies_[0] = OpenBrimmockMovie("Gfx/FreeGame/FireSpoutL.bik", "FireLBink");
        fireSpoutMovies_[1] = OpenBrimmockMovie("Gfx/FreeGame/FireSpoutR.bik", "FireRBink");
        break;
    case 60:
        awardScreenMovie_ = OpenBrimmockMovie("Gfx/FreeGame/AwardScreen.bik", "AwardScreen");
        break;
    case 65:
        // These fonts must be ready before stages 70 and 85. Both 56X90 images share
        // AwardFontWidths, so a change to that table moves the digits of both.
        awardScreenFont_ = LoadBrimmockFont("56X90AwardScreenFont.png", T::AwardFontWidths);
        multiplierFont_ = LoadBrimmockFont("28X45MultiplierFont.png", T::MultiplierFontWidths);
        specialSymbolFont_ = LoadBrimmockFont("56X90SpecialSymFont.png", T::AwardFontWidths);
        break;
    case 70:
        // The rects are read here, so they must hold their values before this stage runs.
        awardTotalText_ = MakeBrimmockText(awardTotalTextRect_, awardScreenFont_.get());
        multiplierText_ = MakeBrimmockText(multiplierTextRect_, multiplierFont_.get());
        break;
    case 75:
        topShieldImages_[0] = BrimmockImage("FreeGame/TopShield.png");
        topShieldImages_[1] = BrimmockImage("FreeGame/TopShieldMO.png");
        // Entries 0, 1 and 2 follow ShieldType: multiplier, five spins, ten spins.
        // topShieldMovies_ in stage 80 keeps the same order.
        spentShieldImages_[0] = BrimmockImage("FreeGame/Plus1MultiGray.png");
        spentShieldImages_[1] = BrimmockImage("FreeGame/5FreeSpinsGray.png");
        spentShieldImages_[2] = BrimmockImage("FreeGame/10FreeSpinGray.png");
        for (const std::string& name : topShieldImages_)
            LoadBrimmockTexture(name);
        for (const std::string& name : spentShieldImages_)
            LoadBrimmockTexture(name);
        break;
    case 80:
        topShieldMovies_[0] = OpenBrimmockMovie("Gfx/FreeGame/TopShieldPlus1Multi.bik", "Plus1X");
        topShieldMovies_[1] = OpenBrimmockMovie("Gfx/FreeGame/TopShield5FreeSpins.bik", "Plus5Spins");
        topShieldMovies_[2] = OpenBrimmockMovie("Gfx/FreeGame/TopShield10FreeSpins.bik", "Plus10Spins");
        break;
    case 85:
        // Placed at 0, 0 with just the size worked out: 560 / 1024 is about 0.547 of the width, 92
        // / 768 about 0.12 of the height.
        for (auto& text : reelShieldTexts_)
            text = MakeBrimmockText(
                VarnixRect{0.0f, 0.0f, T::ReelShieldTextSize[0] / 1024.0f, T::ReelShieldTextSize[1] / 768.0f},
                specialSymbolFont_.get());
        break;
    case 90:
        specialSelectImage_ = BrimmockImage("BaseGame/Symbols/SpecialSelectOne.png");
        specialSelectedImage_ = BrimmockImage("BaseGame/Symbols/SpecialHasBeenSelected.png");
        LoadBrimmockTexture(specialSelectImage_);
        LoadBrimmockTexture(specialSelectedImage_);
        specialGlowMovie_ = OpenBrimmockMovie("Gfx/BaseGame/Symbols/SpecialSelectShatter.bik", "SpecialGlow");
        specialShatterMovie_ = OpenBrimmockMovie("Gfx/BaseGame/Symbols/SpecialShatter.bik", "SpecialShatter");
        specialRaysMovie_ = OpenBrimmockMovie("Gfx/BaseGame/Symbols/SpecialRaysLoop.bik", "SpecialRays");
        break;
    default:
        break;
    }
    // The cap holds the progress at 100, where a further call matches no stage and changes
    // nothing.
    loadProgress_ = std::min(loadProgress_ + 5, 100);
}

// Lists the 22 files that LoadSounds opens, relative to SoundFolder. A sample added there needs
// its name here too, spelled alike.
std::vector<std::string> VideoSlotBrimmock::OwnSoundFiles() {
    std::vector<std::string> files;
    for (int n = 1; n <= T::BonusTrigSounds; ++n)
        files.push_back("BrimmockBonusTrig" + std::to_string(n) + ".ogg");
    files.push_back("BrimmockWild2X.ogg");
    for (const char* name : {"Bonus/BrimmockAddSpins.ogg", "Bonus/BrimmockMouseOver.ogg", "Bonus/BrimmockRaiseMult.ogg",
                             "Bonus/BrimmockReelShieldMouseOverLoop.ogg"})
        files.push_back(name);
    for (int n = 1; n <= T::ShieldSoundVariants; ++n)
        files.push_back("Bonus/BrimmockShieldCredits" + std::to_string(n) + ".ogg");
    for (int n = 1; n <= T::ShieldSoundVariants; ++n)
        files.push_back("Bonus/BrimmockShieldShatter" + std::to_string(n) + ".ogg");
    files.push_back("Bonus/BrimmockShieldTransition.ogg");
    for (int n = 1; n <= T::ShieldTrigSounds; ++n)
        files.push_back("Bonus/BrimmockShieldTrig" + std::to_string(n) + ".ogg");
    return files;
}

void VideoSlotBrimmock::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // Entry n holds file n + 1, the same shift PlayReelStopSound uses when it names the sound it
    // plays.
    for (int n = 0; n < T::BonusTrigSounds; ++n)
        bonusTrigSounds_[n] = OpenBrimmockSound("BrimmockBonusTrig" + std::to_string(n + 1) + ".ogg");
    wildDoubleSound_ = OpenBrimmockSound("BrimmockWild2X.ogg");
    addSpinsSound_ = OpenBrimmockSound("Bonus/BrimmockAddSpins.ogg");
    mouseOverSound_ = OpenBrimmockSound("Bonus/BrimmockMouseOver.ogg");
    raiseMultiplierSound_ = OpenBrimmockSound("Bonus/BrimmockRaiseMult.ogg");
    reelShieldHoverSound_ = OpenBrimmockSound("Bonus/BrimmockReelShieldMouseOverLoop.ogg");
    for (int n = 0; n < T::ShieldSoundVariants; ++n) {
        shieldCreditsSounds_[n] = OpenBrimmockSound("Bonus/BrimmockShieldCredits" + std::to_string(n + 1) + ".ogg");
        shieldShatterSounds_[n] = OpenBrimmockSound("Bonus/BrimmockShieldShatter" + std::to_string(n + 1) + ".ogg");
    }
    shieldTransitionSound_ = OpenBrimmockSound("Bonus/BrimmockShieldTransition.ogg");
    for (int n = 0; n < T::ShieldTrigSounds; ++n)
        shieldTrigSounds_[n] = OpenBrimmockSound("Bonus/BrimmockShieldTrig" + std::to_string(n + 1) + ".ogg");
}

// Leaves the pointers null, which PlayOwn accepts, so a sound asked for after this is recorded but
// not heard.
void VideoSlotBrimmock::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : bonusTrigSounds_)
        sample.reset();
    wildDoubleSound_.reset();
    addSpinsSound_.reset();
    mouseOverSound_.reset();
    raiseMultiplierSound_.reset();
    reelShieldHoverSound_.reset();
    for (auto& sample : shieldCreditsSounds_)
        sample.reset();
    for (auto& sample : shieldShatterSounds_)
        sample.reset();
    shieldTransitionSound_.reset();
    for (auto& sample : shieldTrigSounds_)
        sample.reset();
}

void VideoSlotBrimmock::DestroyControls() {
    for (auto& movie : fireSpoutMovies_)
        movie.reset();
    awardScreenMovie_.reset();
    for (auto& movie : topShieldMovies_)
        movie.reset();
    specialGlowMovie_.reset();
    specialShatterMovie_.reset();
    specialRaysMovie_.reset();
    // Texts go before the fonts below, since they were given plain pointers to them.
    awardTotalText_.reset();
    multiplierText_.reset();
    for (auto& text : reelShieldTexts_)
        text.reset();
    awardScreenFont_.reset();
    multiplierFont_.reset();
    specialSymbolFont_.reset();
    VideoSlotMachine::DestroyControls();
}

// Covers the images whose names sit in members of this class; the names in reelPlate_ and
// textureNames_ are not among them. The names stay set afterwards.
void VideoSlotBrimmock::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadBrimmockTexture(freeReelPlateImage_);
    UnloadBrimmockTexture(shieldTransitionImage_);
    for (const std::string& name : topShieldImages_)
        UnloadBrimmockTexture(name);
    for (const std::string& name : spentShieldImages_)
        UnloadBrimmockTexture(name);
    UnloadBrimmockTexture(specialSelectImage_);
    UnloadBrimmockTexture(specialSelectedImage_);
}

// The name is recorded before the sample is tested, so the record shows what was due to sound even
// when no sample is loaded. Sample and name arrive separately, and the caller must make them
// match.
void VideoSlotBrimmock::PlayOwn(VarnixSample* sample, const std::string& file) {
    ownSoundsPlayed_.Record(file);
    if (sample) sample->Play(100);
}
