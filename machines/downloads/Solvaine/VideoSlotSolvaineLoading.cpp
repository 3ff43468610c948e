// VideoSlotSolvaine: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame), its samples, and their release.
#include "machines/downloads/Solvaine/VideoSlotSolvaine.h"

#include "engine/SpriteAnimation.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"

#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotSolvaineTables;

namespace {

// Builds file paths from the folder constants and the symbol tables, and fills the members that
// the drawing and sound code later reads. LoadStep and LoadBonusAssets both switch on
// loadProgress_, and only LoadStep advances it in this code, after the stage's work is done.
// Textures go through the draw manager by name, so the same name must be used to unload them,
// while movies, font, text area and samples are owned through pointers and released by reset.
// PlayOwn notes a sound by its bare file name before playing it.
void LoadSolvaineTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

void UnloadSolvaineTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->UnloadTexture(name);
}

} // namespace

// Builds its paths separately from LoadStep, so renaming an image means changing it in both
// places. All three pay chart pages are listed here, whatever payChartPages_ says.
std::vector<std::string> VideoSlotSolvaine::OwnTextureNames() {
    const std::string gfx = ImageFolder;
    std::vector<std::string> names = {gfx + "Reelplate.jpg"};
    for (const char* image : T::SymbolImages)
        names.push_back(gfx + "Symbols/" + image);
    for (int page = 1; page <= 3; ++page)
        names.push_back(gfx + "HelpScreens/Payglass" + std::to_string(page) + ".jpg");
    names.push_back(gfx + "LineBetOverlayLEFT.png");
    names.push_back(gfx + "LineBetOverlayRIGHT.png");
    names.push_back(std::string(PickImageFolder) + "BonusReelOverlay.png");
    names.push_back(std::string(PickImageFolder) + "BonusSelectReelText.png");
    names.push_back(gfx + "ReelPlateBonus.jpg");
    return names;
}

// The stages match exact multiples of 5, so the base class has to hand over at exactly 25 or the
// first case never runs. Values without work, such as 35 to 45, only advance the progress.
void VideoSlotSolvaine::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    switch (loadProgress_) {
    case 25: {
        const std::string gfx = ImageFolder;
        reelPlate_ = gfx + "Reelplate.jpg";
        LoadSolvaineTexture(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            // The slot is the symbol's number added to TexSymbolFirst, so symbol 4 gets
            // Symbols/TarrowbladeFrame1.png.
            textureNames_[TexSymbolFirst + s] = gfx + "Symbols/" + T::SymbolImages[s];
            LoadSolvaineTexture(textureNames_[TexSymbolFirst + s]);
        }
        // The second test caps the pages at three even if payChartPages_ is larger. Files count
        // from 1, so page 0 loads Payglass1.jpg.
        for (int page = 0; page < payChartPages_ && page < 3; ++page) {
            textureNames_[TexPayChartFirst + page] = gfx + "HelpScreens/Payglass" + std::to_string(page + 1) + ".jpg";
            LoadSolvaineTexture(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = gfx + "LineBetOverlayLEFT.png";
        textureNames_[TexOverlayFirst + 1] = gfx + "LineBetOverlayRIGHT.png";
        LoadSolvaineTexture(textureNames_[TexOverlayFirst]);
        LoadSolvaineTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    }
    case 30:
        // The winning cells' movies, looping, at each movie's own rate.
        for (int s = 0; s < T::SymbolCount; ++s) {
            const T::SymbolMovie& movie = T::SymbolMovies[s];
            // Symbols 2, 3 and 7 have no movie, and joining their null name to a string would be
            // undefined behaviour.
            if (!movie.file) continue;
            animations_[s].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + movie.file, movie.texture, movie.alpha,
                                     SpriteAnimationLoop, 0, T::SymbolRotationMs, -1);
        }
        break;
    default:
        if (loadProgress_ >= 50 && loadProgress_ <= 85) LoadBonusAssets();
        break;
    }
    // Advancing last lets LoadBonusAssets see the same stage value as the switch above. At 100
    // further calls change nothing.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

void VideoSlotSolvaine::LoadBonusAssets() {
    switch (loadProgress_) {
    case 50: {
        // The pick's panel fills the engine's in-game bonus group, which the engine enables while the
        // pick runs and deletes with its controls.
        DropChild(inGameBonusInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetInputEnabled(false);
        handler->SetName(PickInputName);
        handler->SetCallback(this, PickInputCallback);
        // The child list gets the raw pointer before the move below, because handler is null once
        // ownership has passed to inGameBonusInput_.
        AddChild(handler.get());
        inGameBonusInput_ = std::move(handler);
        break;
    }
    case 55:
        LoadSolvaineTexture(highlightImage_);
        break;
    case 60:
        // The movie is only opened here; DrawForeground starts it and keeps it in step with its
        // mouse-over twin, drawing one of the two.
        keepMovie_ = std::make_unique<VarnixBinkVideo>();
        keepMovie_->Open(std::string(FileFolder) + "gfx/KeepSpinButton.bik", "keepSpinButton", true);
        break;
    case 65:
        keepMovieOver_ = std::make_unique<VarnixBinkVideo>();
        keepMovieOver_->Open(std::string(FileFolder) + "gfx/KeepSpinButtonMO.bik", "keepSpinButtonMO", true);
        break;
    case 70:
        freeSpinsFont_ = std::make_unique<VarnixBitmapFont>();
        // The glyphs start at '0' and there are ten of them, which is enough because the counter
        // only ever shows a number.
        freeSpinsFont_->LoadFromImage(std::string(FileFolder) + "fonts/FreeSpinsFont.png", T::FreeSpinsFontGlyphs,
                                      T::FreeSpinsFontGlyphs, '0', T::FreeSpinsFontWidths);
        break;
    case 75:
        LoadSolvaineTexture(selectText_);
        break;
    case 80: {
        freeSpinsText_ = std::make_unique<VarnixTextArea>();
        const float(&r)[4] = T::FreeSpinsTextRect;
        freeSpinsText_->Create(r[0], r[1], r[2], r[3]);
        // The text area receives a raw pointer and freeSpinsFont_ stays the owner, so the font's
        // stage (70) must come before this one.
        freeSpinsText_->SetFont(freeSpinsFont_.get());
        freeSpinsText_->SetAlignment(TextAlignCentre | TextAlignMiddle);
        freeSpinsText_->SetText(std::string());
        break;
    }
    case 85:
        LoadSolvaineTexture(bonusPlate_);
        break;
    default:
        break;
    }
}

// DrawForeground skips null movies and DrawExtraAnimations tests the text area, so both can still
// run after this. The pick's input handler is not released here.
void VideoSlotSolvaine::ReleaseBonusAssets() {
    UnloadSolvaineTexture(bonusPlate_);
    UnloadSolvaineTexture(highlightImage_);
    UnloadSolvaineTexture(selectText_);
    keepMovie_.reset();
    keepMovieOver_.reset();
    // The text area goes before the font it was given a pointer to.
    freeSpinsText_.reset();
    freeSpinsFont_.reset();
}

void VideoSlotSolvaine::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    ReleaseBonusAssets();
}

// The names carry no folder, matching what PlayOwn records; LoadSounds puts SoundFolder in front
// of the same names.
std::vector<std::string> VideoSlotSolvaine::OwnSoundFiles() {
    std::vector<std::string> files;
    for (int n = 1; n <= T::BonusLandingSounds; ++n)
        files.push_back("SolvaineBonusTrig" + std::to_string(n) + ".ogg");
    files.push_back("SolvaineBonusReelPick.ogg");
    files.push_back("SolvaineMouseOver.ogg");
    return files;
}

void VideoSlotSolvaine::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // Slots count from 0 and files from 1: slot 0 holds SolvaineBonusTrig1.ogg. PlayReelStopSound
    // applies the same offset when it records the name.
    for (int n = 0; n < T::BonusLandingSounds; ++n)
        landingSamples_[n] =
            VarnixSample::OpenEffect(std::string(SoundFolder) + "SolvaineBonusTrig" + std::to_string(n + 1) + ".ogg");
    reelPickSample_ = VarnixSample::OpenEffect(std::string(SoundFolder) + "SolvaineBonusReelPick.ogg");
    mouseOverSample_ = VarnixSample::OpenEffect(std::string(SoundFolder) + "SolvaineMouseOver.ogg");
}

void VideoSlotSolvaine::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : landingSamples_)
        sample.reset();
    reelPickSample_.reset();
    mouseOverSample_.reset();
}

// The name is recorded even when the sample is null, so the record tells what was due to play, not
// what was heard.
void VideoSlotSolvaine::PlayOwn(VarnixSample* sample, const std::string& file) {
    ownSoundsPlayed_.Record(file);
    if (sample) sample->Play(100);
}
