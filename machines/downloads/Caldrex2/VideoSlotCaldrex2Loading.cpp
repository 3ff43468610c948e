// VideoSlotCaldrex2: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame), its samples, and their release.
#include "machines/downloads/Caldrex2/VideoSlotCaldrex2.h"

#include "engine/SpriteAnimation.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"

#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotCaldrex2Tables;

namespace {

// Skips an empty name and a missing draw manager, so callers pass their name fields without
// checking them.
void LoadCaldrex2Texture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        if (!name.empty()) draw->LoadTexture(name, "General");
}

// A name that LoadStep has not reached yet is still empty and is skipped, so UnloadTextures can
// follow a load that stopped early.
void UnloadCaldrex2Texture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        if (!name.empty()) draw->UnloadTexture(name);
}

// The text area gets a bare pointer to the font, which freeSpinFont_ goes on owning, so the font
// must exist first and outlive the meter. The text starts empty because DrawFreeSpinPlate writes
// the current number before each draw.
std::unique_ptr<VarnixTextArea> MakeCaldrex2Meter(VarnixBitmapFont* font, const float (&rect)[4],
                                                  const float (&colour)[4]) {
    auto text = std::make_unique<VarnixTextArea>();
    text->Create(rect[0], rect[1], rect[2], rect[3]);
    text->SetFont(font);
    text->SetAlignment(TextAlignCentre | TextAlignMiddle);
    text->SetText(std::string());
    text->SetTextColour(VarnixColour(colour[0], colour[1], colour[2], colour[3]));
    return text;
}

// The file is given relative to Gfx under the file folder, so movies kept with the symbols carry
// "Symbols/" in their name and the starbursts do not.
std::unique_ptr<VarnixBinkVideo> OpenCaldrex2Movie(const std::string& file, const std::string& texture) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(std::string(T::FileFolder) + "Gfx/" + file, texture, true);
    return movie;
}

} // namespace

// Must name the same images as LoadStep, which builds its names separately: 1 reel plate, 10
// symbols, 4 pay-chart pages, 2 line-bet overlays, 1 free-spin plate and 3 award images, 21 in
// all. An image added to one place has to be added to the other.
std::vector<std::string> VideoSlotCaldrex2::OwnTextureNames() {
    const std::string gfx = T::GfxFolder;
    std::vector<std::string> names = {gfx + "Reelplate.jpg"};
    for (const char* art : T::SymbolArtNames)
        names.push_back(gfx + "Symbols/" + art + ".png");
    for (int page = 1; page <= T::PayChartPages; ++page)
        names.push_back(gfx + "Payglass/Payglass" + std::to_string(page) + ".jpg");
    names.push_back(gfx + "LineBetOverlayL.png");
    names.push_back(gfx + "LineBetOverlayR.png");
    names.push_back(gfx + "ReelPlateFreeSpins.jpg");
    for (const char* image : T::AwardImages)
        names.push_back(gfx + image);
    return names;
}

// The base class runs the stages below 25. From there each call runs the one stage whose label
// equals loadProgress_ and then adds 5, so progress must arrive on a multiple of 5 or the stages
// are passed over. Calls at 25, 30 and so on to 95 make fifteen steps, and at 100 nothing more
// happens.
void VideoSlotCaldrex2::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    const std::string gfx = T::GfxFolder;
    // The symbol number indexes both SymbolMovies and animations_. A symbol without a movie (D, F
    // and H) has a null file and must be skipped, since a null pointer cannot be appended to a
    // string.
    auto symbolMovies = [this](std::initializer_list<int> symbols) {
        for (int s : symbols) {
            const T::SymbolMovie& movie = T::SymbolMovies[s];
            if (!movie.file) continue;
            animations_[s].LoadVideo(std::string(T::FileFolder) + "Gfx/Symbols/" + movie.file, movie.texture, true,
                                     SpriteAnimationLoop, 0, 1000, -1);
        }
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = gfx + "Reelplate.jpg";
        LoadCaldrex2Texture(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = gfx + "Symbols/" + T::SymbolArtNames[s] + ".png";
            LoadCaldrex2Texture(textureNames_[TexSymbolFirst + s]);
        }
        // Stops at the smaller of the machine's page count and the table's, so textureNames_ is
        // not filled past the pages that have art. Slots count from 0 and files from 1: page 0 is
        // Payglass1.jpg.
        for (int page = 0; page < payChartPages_ && page < T::PayChartPages; ++page) {
            textureNames_[TexPayChartFirst + page] = gfx + "Payglass/Payglass" + std::to_string(page + 1) + ".jpg";
            LoadCaldrex2Texture(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = gfx + "LineBetOverlayL.png";
        textureNames_[TexOverlayFirst + 1] = gfx + "LineBetOverlayR.png";
        LoadCaldrex2Texture(textureNames_[TexOverlayFirst]);
        LoadCaldrex2Texture(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        symbolMovies({T::SymbolBonus, T::SymbolB, T::SymbolC});
        break;
    case 35:
        symbolMovies({T::SymbolE, T::SymbolG});
        break;
    case 40:
        symbolMovies({T::SymbolWild, T::SymbolScatter});
        break;
    case 45:
        // Kept in a field outside textureNames_, which is why UnloadTextures releases it by name.
        freeReelPlateImage_ = gfx + "ReelPlateFreeSpins.jpg";
        LoadCaldrex2Texture(freeReelPlateImage_);
        break;
    case 50:
        // Has to come before stages 55 and 60, which hand this font's pointer to the meters. The
        // 11 glyphs run from '0', so the last is '0' + 10, the ':' that DrawFreeSpinPlate puts
        // after the multiplier, as in "2:".
        freeSpinFont_ = std::make_unique<VarnixBitmapFont>();
        freeSpinFont_->LoadFromImage(std::string(T::FileFolder) + "Fonts/FreeSpinFont.png", T::FreeSpinFontGlyphs,
                                     T::FreeSpinFontGlyphs, '0', T::FreeSpinFontWidths);
        break;
    case 55:
        spinsLeftText_ = MakeCaldrex2Meter(freeSpinFont_.get(), T::SpinsLeftRect, T::SpinsLeftColour);
        break;
    case 60:
        multiplierText_ = MakeCaldrex2Meter(freeSpinFont_.get(), T::MultiplierRect, T::MultiplierColour);
        break;
    case 65:
        wildOverlayMovie_ = OpenCaldrex2Movie("Symbols/Wild_Overlay.bik", "WildOverlayBink");
        break;
    case 70:
        // The index is the CellAward value, by which DrawSymbolAnimation picks the movie for the
        // award in a cell.
        for (int k = 0; k < T::AwardKinds; ++k) {
            awardSymbolMovies_[k] =
                OpenCaldrex2Movie(std::string("Symbols/") + T::AwardMovies[k].file, T::AwardMovies[k].texture);
            // The award stays in view a second on its last frame.
            awardSymbolMovies_[k]->SetEndHold(1000);
            // The frame count comes from the opened movie, so this can only follow the open above.
            awardSymbolMovies_[k]->SetHoldFrame(awardSymbolMovies_[k]->GetFrameCount());
        }
        break;
    case 75:
        // Each meter has one burst movie a reel, and each movie a texture name of its own,
        // MultBink0 to MultBink4 here and SpinsBink0 to SpinsBink4 below, so bursts running
        // together do not share a picture.
        for (int reel = 0; reel < T::ReelCount; ++reel)
            starburstMovies_[T::TargetMultiplierMeter][reel] =
                OpenCaldrex2Movie("StarburstRed.bik", "MultBink" + std::to_string(reel));
        for (int reel = 0; reel < T::ReelCount; ++reel)
            starburstMovies_[T::TargetSpinsMeter][reel] =
                OpenCaldrex2Movie("StarburstGold.bik", "SpinsBink" + std::to_string(reel));
        break;
    case 80:
        for (int k = 0; k < T::AwardKinds; ++k) {
            awardImages_[k] = gfx + T::AwardImages[k];
            LoadCaldrex2Texture(awardImages_[k]);
        }
        break;
    // Stages 85, 90 and 95 load nothing but still advance the progress.
    default:
        break;
    }
    if (loadProgress_ < 100) loadProgress_ += 5;
}

// Paths are relative to the sound folder and match those that PlayReelStopSound and
// GetWinSoundName pass to PlayOwn. The list must stay in step with LoadSounds: 5 Bonus landings, 5
// free-spin landings, the wild loop and 5 bursts, 16 files.
std::vector<std::string> VideoSlotCaldrex2::OwnSoundFiles() {
    std::vector<std::string> files;
    for (int n = 1; n <= T::LandingSoundCount; ++n)
        files.push_back("Caldrex2BonusTrig" + std::to_string(n) + ".ogg");
    for (int n = 1; n <= T::LandingSoundCount; ++n)
        files.push_back("Bonus/Caldrex2SpinTrig" + std::to_string(n) + ".ogg");
    files.push_back("Caldrex2WildLoop.ogg");
    for (int n = 1; n <= T::BurstSoundCount; ++n)
        files.push_back("Bonus/Caldrex2Burst" + std::to_string(n) + ".ogg");
    return files;
}

// Slot n holds file n + 1, so slot 0 is Caldrex2BonusTrig1.ogg. PlayReelStopSound adds the same 1
// when it records the file it plays.
void VideoSlotCaldrex2::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    auto open = [](const std::string& file) { return VarnixSample::OpenEffect(std::string(T::SoundFolder) + file); };
    for (int n = 0; n < T::LandingSoundCount; ++n)
        bonusTrigSounds_[n] = open("Caldrex2BonusTrig" + std::to_string(n + 1) + ".ogg");
    for (int n = 0; n < T::LandingSoundCount; ++n)
        spinTrigSounds_[n] = open("Bonus/Caldrex2SpinTrig" + std::to_string(n + 1) + ".ogg");
    wildLoopSample_ = open("Caldrex2WildLoop.ogg");
    for (int n = 0; n < T::BurstSoundCount; ++n)
        burstSounds_[n] = open("Bonus/Caldrex2Burst" + std::to_string(n + 1) + ".ogg");
}

// Resetting leaves null pointers, which PlayOwn and UpdateCreditCounterSound check for, so a late
// cue is silent.
void VideoSlotCaldrex2::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : bonusTrigSounds_)
        sample.reset();
    for (auto& sample : spinTrigSounds_)
        sample.reset();
    for (auto& sample : burstSounds_)
        sample.reset();
    wildLoopSample_.reset();
}

// The two meters go before freeSpinFont_ because they hold a bare pointer to it. The drawing
// methods test these pointers for null and draw nothing once they are reset.
void VideoSlotCaldrex2::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    spinsLeftText_.reset();
    multiplierText_.reset();
    freeSpinFont_.reset();
    wildOverlayMovie_.reset();
    for (auto& movie : awardSymbolMovies_)
        movie.reset();
    for (auto& meter : starburstMovies_)
        for (auto& movie : meter)
            movie.reset();
}

// Adds the textures from stages 45 and 80 to what the base class unloads. The fields keep their
// names afterwards, and LoadStep writes them again on the next load.
void VideoSlotCaldrex2::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadCaldrex2Texture(freeReelPlateImage_);
    for (const std::string& name : awardImages_)
        UnloadCaldrex2Texture(name);
}
