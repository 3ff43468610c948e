// VideoSlotMarloch: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame): the reel art and movies, then the bonus's panel, movies, font, pictures and texts; and
// their release.
#include "machines/downloads/Marloch/VideoSlotMarloch.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawableObject.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <memory>
#include <string>

namespace T = VideoSlotMarlochTables;

namespace {

constexpr int CentreMiddle = TextAlignCentre | TextAlignMiddle; // 18
// Symbol movies: looped at the movie's own rate, a turn every second.
constexpr int MoviePlayMode = 1;
constexpr uint32_t MovieRotationMs = 1000;
constexpr int MovieOwnFrameRate = -1;

// Takes a path relative to the machine's own folder, so movies and the font pass their "Gfx/" part
// themselves, while Gfx() below already starts at the image folder.
std::string File(const std::string& name) {
    return std::string(VideoSlotMarloch::FileFolder) + name;
}

std::string Gfx(const std::string& name) {
    return std::string(VideoSlotMarloch::ImageFolder) + name;
}

// Without a draw manager nothing is loaded, but LoadStep has stored the name in textureNames_ all
// the same.
void LoadTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

// A loopFrom of 0 leaves the loop start as it stands after Open. The caller receives sole
// ownership of the movie.
std::unique_ptr<VarnixBinkVideo> OpenMovie(const std::string& file, const std::string& texture, int loopFrom) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(File(file), texture, true);
    if (loopFrom > 0) movie->SetLoopStartFrame(loopFrom);
    return movie;
}

} // namespace

std::string VideoSlotMarloch::BonusImage(int picture) {
    return Gfx("Bonus/" + T::PictureFile(picture));
}

// Below 25 the base class does the stage and its own counting, hence the early return: falling
// through would add another 5 to its progress. From 25 on, one call does one stage, so fifteen
// calls lead to 100.
void VideoSlotMarloch::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    switch (loadProgress_) {
    case 25:
        reelPlate_ = Gfx("BaseGame/ReelPlate.jpg");
        LoadTexture(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = Gfx(std::string("BaseGame/Symbols/") + T::SymbolImages[s] + ".png");
            LoadTexture(textureNames_[TexSymbolFirst + s]);
        }
        for (int page = 0; page < 3; ++page) {
            // Pages count from 0 and files from 1: page 0 loads Payglass1.jpg.
            textureNames_[TexPayChartFirst + page] = Gfx("HelpScreens/Payglass" + std::to_string(page + 1) + ".jpg");
            LoadTexture(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = Gfx("BaseGame/LineBetOverlayL.png");
        textureNames_[TexOverlayFirst + 1] = Gfx("BaseGame/LineBetOverlayR.png");
        LoadTexture(textureNames_[TexOverlayFirst]);
        LoadTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        // The table sets only the order of loading. The symbol number s picks the file, the
        // texture and the animation slot alike.
        for (int s : T::SymbolMovieOrder)
            animations_[s].LoadVideo(File(std::string("Gfx/BaseGame/Symbols/") + T::SymbolMovieFiles[s] + ".bik"),
                                     T::SymbolMovieTextures[s], true, MoviePlayMode, 0, MovieRotationMs,
                                     MovieOwnFrameRate);
        break;
    case 45:
        animations_[40].LoadVideo(File("Gfx/BaseGame/Marloch.bik"), "Logo_Bink", true, MoviePlayMode, 0,
                                  MovieRotationMs, MovieOwnFrameRate);
        break;
    default:
        // 35 and 40 load nothing; 50 to 95 the bonus.
        if (loadProgress_ >= 50) LoadBonusStep();
        break;
    }
    // The stages are matched by exact value, so progress must stay a multiple of 5; another step
    // size would skip cases without any error.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

// The switch creates objects; the code after it fills them in the same call. A picture's stage in
// the table must therefore be 60 or later, because before that pictures_[p] is still null and its
// texture would be passed over.
void VideoSlotMarloch::LoadBonusStep() {
    switch (loadProgress_) {
    case 50: {
        // The bonus panel fills the engine's bonus-game input group, which the engine enables by
        // phase and deletes with its controls.
        DropChild(bonusGameInput_);
        // The panel starts with input disabled. AddChild gets a bare pointer while bonusGameInput_
        // becomes the owner, so an old panel has to leave the child list before it is replaced.
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, BonusInputCallback);
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        break;
    }
    case 55:
        // Each of the two copies opens under a texture name of its own, such as reelWildBink0 and
        // reelWildBink1.
        for (int k = 0; k < 2; ++k) {
            wildMovies_[k] = OpenMovie("Gfx/BaseGame/Symbols/SpecialFullReelWild.bik", "reelWildBink" + std::to_string(k),
                                       T::FullReelWildLoopFrame);
            lobsterMovies_[k] = OpenMovie("Gfx/BaseGame/Symbols/Special.bik", "specialLobsterBink" + std::to_string(k), 0);
        }
        break;
    case 60:
        bonusFont_ = std::make_unique<VarnixBitmapFont>();
        bonusFont_->LoadFromImage(File("Gfx/Bonus/FontSmall.png"), T::FontGlyphs, T::FontGlyphs, '0', T::FontWidths);
        for (auto& picture : pictures_)
            picture = std::make_unique<Varnix2DDrawableObject>();
        break;
    default:
        break;
    }
    // This has to come after stage 60, since each text area is handed a bare pointer to
    // bonusFont_.
    if (loadProgress_ == 70) {
        for (int a = 0; a < T::TextAreaCount; ++a) {
            texts_[a] = std::make_unique<VarnixTextArea>();
            texts_[a]->Create(0.0f, 0.0f, 150.0f / PixelBasisWidth, 200.0f / PixelBasisHeight);
            texts_[a]->SetFont(bonusFont_.get());
            texts_[a]->SetAlignment(CentreMiddle);
            texts_[a]->SetCentre(T::TextCentres[a][0], T::TextCentres[a][1]);
        }
    }
    for (int p = 0; p < T::PictureCount; ++p)
        if (T::PictureStage(p) == loadProgress_ && pictures_[p]) pictures_[p]->SetTexture(BonusImage(p));
}

void VideoSlotMarloch::ReleaseBonusTextures() {
    // The texts first: they draw with the font.
    for (auto& area : texts_)
        area.reset();
    for (auto& movie : wildMovies_)
        movie.reset();
    for (auto& movie : lobsterMovies_)
        movie.reset();
    bonusFont_.reset();
    // Pictures are null if loading stopped before stage 60 or the release has already run, so the
    // check makes a repeated call harmless.
    for (auto& picture : pictures_) {
        if (picture) picture->Release();
        picture.reset();
    }
}

void VideoSlotMarloch::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    ReleaseBonusTextures();
}
