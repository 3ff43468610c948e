// VideoSlotHemberlin: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame) and their release.
#include "machines/downloads/Hemberlin/VideoSlotHemberlin.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotHemberlinTables;

namespace {

// Full paths outside the bonus folder, so neither may go through BonusImage, which would put that
// folder in front. The watch is loaded at stage 60 and the carpet at 95, and BonusTextureNames
// appends both so that they are released with the rest.
constexpr const char* CarpetImage = "Downloads10/Hemberlin/Gfx/RedCarpet.png";
constexpr const char* WatchImage = "Downloads10/Hemberlin/Gfx/RedCarpet/Watch_Overlay.png";

// The glyphs start at '0', so these fonts suit plain numbers such as the totals and awards. The
// reference to an array of FontGlyphs widths makes a table of another size fail to compile. The
// caller owns the font.
std::unique_ptr<VarnixBitmapFont> LoadDigitFont(const std::string& image, const int (&widths)[T::FontGlyphs]) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(std::string(VideoSlotHemberlin::FileFolder) + "Fonts/" + image, T::FontGlyphs, T::FontGlyphs,
                        '0', widths);
    return font;
}

// An empty text area, centred both ways, on a rectangle of the 1024 x 768 basis.
std::unique_ptr<VarnixTextArea> MakeTextArea(const float (&r)[4], VarnixBitmapFont* font) {
    // The font is passed as a raw pointer and stays owned by smallFont_ or largeFont_. Stage 50
    // therefore has to run before stage 55, and DestroyControls frees the areas before the fonts.
    auto area = std::make_unique<VarnixTextArea>();
    // The rectangle is x, y, width, height in pixels, turned into fractions of the screen: an x of
    // 256 on the 1024 basis becomes 0.25.
    area->Create(r[0] / PixelBasisWidth, r[1] / PixelBasisHeight, r[2] / PixelBasisWidth, r[3] / PixelBasisHeight);
    area->SetFont(font);
    area->SetAlignment(TextAlignCentre | TextAlignMiddle);
    area->SetText(std::string());
    return area;
}

// The texture name is separate from the file name because one file may be opened several times:
// each flash cell has its own copy of the same movie under a numbered texture.
std::unique_ptr<VarnixBinkVideo> OpenMovie(const std::string& file, const std::string& texture) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(std::string(VideoSlotHemberlin::FileFolder) + "Gfx/" + file, texture, true);
    return movie;
}

// The bonus images (names under the bonus folder) of one loading stage, 65..95.
std::vector<std::string> BonusStageImages(int stage) {
    std::vector<std::string> names;
    switch (stage) {
    case 65:
        // Level 0 has no picture, so the loop starts at 1, and the file number is one above the
        // level: level 1 is Interest2.png, level 3 is Interest4.png. ShotImage builds the same
        // names and has to stay in step.
        for (int c = 0; c < T::CelebrityCount; ++c)
            for (int level = 1; level < T::ShotLevels; ++level)
                names.push_back(std::string("Celebrities/") + T::CelebrityFolders[c] + "/Interest" +
                                std::to_string(level + 1) + ".png");
        break;
    case 70:
        for (const char* image : T::LocationImages)
            names.push_back(std::string("Locations/") + image);
        break;
    case 75:
        names = {"ExposureDone.jpg", "FinalBonus.png"};
        for (int c = 0; c < T::CelebrityCount; ++c)
            names.push_back("Interest_" + std::to_string(c + 1) + ".jpg");
        break;
    case 80:
        names = {"InterestOverlay.png", "Location.png", "LocationMO.png", "LocationDone.png", "Map.jpg"};
        break;
    case 85:
        names = {"PhotoRate_Overlay.png", "Popup_Tip.png", "Popup_TipRevealed.png", "PhotoUndeveloped.jpg"};
        break;
    case 90:
        // The file numbers count from 1 while locations count from 0 elsewhere; the tip adds 1 to
        // tipLocation_ to reach the same names.
        for (int l = 1; l <= T::LocationCount; ++l)
            names.push_back("Reveal_Location" + FormatTwoDigits(l) + ".jpg");
        break;
    case 95:
        names = {"Tip_No.jpg", "Tip_Yes.jpg", "Welcome.png"};
        for (const char* folder : T::CelebrityFolders)
            names.push_back(std::string("Reveal_") + folder + ".jpg");
        names.push_back("ChooseLocation.png");
        break;
    default:
        break;
    }
    // A stage without a case returns an empty list, which lets LoadStep call this for 40, 45 and
    // 100 without a test.
    return names;
}

} // namespace

// Loading, release and the sprites all build bonus names here, so a texture is asked for under the
// very name it was loaded with.
std::string VideoSlotHemberlin::BonusImage(const std::string& name) {
    return std::string(BonusImageFolder) + name;
}

// Level 0 means that nobody worth a picture is in the shot, and gives an empty name, as does a
// celebrity out of range. The upper end of the level is not checked here: callers keep it below
// ShotLevels.
std::string VideoSlotHemberlin::ShotImage(int celebrity, int level) {
    if (level <= 0 || celebrity < 0 || celebrity >= T::CelebrityCount) return std::string();
    return BonusImage(std::string("Celebrities/") + T::CelebrityFolders[celebrity] + "/Interest" +
                      std::to_string(level + 1) + ".png");
}

// Walks the same stage lists that LoadStep loads from, so an image added to one of the stages 65
// to 95 is released without a change here. An image loaded by name anywhere else must be appended
// by hand, like the two below.
std::vector<std::string> VideoSlotHemberlin::BonusTextureNames() {
    std::vector<std::string> names;
    for (int stage = 65; stage <= 95; stage += 5)
        for (const std::string& name : BonusStageImages(stage))
            names.push_back(BonusImage(name));
    names.push_back(CarpetImage);
    names.push_back(WatchImage);
    return names;
}

void VideoSlotHemberlin::LoadStep() {
    // Below 25 the base class does the work, and the early return skips the += 5 at the end, so
    // progress is not advanced here for those stages.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    // One symbol index picks the animation slot, the file name and the texture name, so the three
    // tables must keep the same order.
    auto loadMovies = [this](std::initializer_list<int> symbols) {
        for (int s : symbols)
            animations_[s].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + T::SymbolNames[s] + ".bik",
                                     T::SymbolMovieTextures[s], false, SpriteAnimationLoop, 0, 1000, -1);
    };
    switch (loadProgress_) {
    case 25:
        // The reel plate, the thirteen symbols, three pages and the overlays.
        LoadReelArt(ImageFolder, T::SymbolCount, [](int s) { return std::string(T::SymbolNames[s]) + ".jpg"; },
                    "Payglass");
        break;
    case 30:
        loadMovies({T::SymbolBonus, T::SymbolDisguise, T::SymbolFemale1, T::SymbolFemale2, T::SymbolMagazine});
        break;
    case 35:
        loadMovies({T::SymbolMale1, T::SymbolMale2, T::SymbolMap, T::SymbolRedCarpet, T::SymbolScatter, T::SymbolWild});
        break;
    case 50: {
        // The bonus panel fills the engine's bonus-game input group, which the engine enables by
        // phase and deletes with its controls.
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, BonusInputCallback);
        // The group starts deaf to input; UpdateBonusGameTriggered enables it when the transition
        // starts.
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        // AddChild needs the raw pointer while handler still holds it; after the std::move below,
        // handler.get() would be null.
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        smallFont_ = LoadDigitFont("Font_Small.png", T::SmallFontWidths);
        largeFont_ = LoadDigitFont("Font_Large.png", T::LargeFontWidths);
        for (int cell = 0; cell < T::FlashCells; ++cell)
            landingMovies_[cell] = OpenMovie("BonusOverlay.bik", "BonusTriggerLANDBINK" + std::to_string(cell));
        break;
    }
    case 55:
        // These areas take the fonts made at stage 50.
        roundTotalText_ = MakeTextArea(T::RoundTotalRect, smallFont_.get());
        finalTotalText_ = MakeTextArea(T::FinalTotalRect, largeFont_.get());
        photoAwardText_ = MakeTextArea(T::PhotoAwardRect, smallFont_.get());
        break;
    case 60: {
        transitionMovie_ = OpenMovie("Bonus/Bonus.bik", "HEMBERLIN_BonusTransitionBink");
        tipMovie_ = OpenMovie("Bonus/TipReveal.bik", "HEMBERLIN_TipRevealBink");
        for (int cell = 0; cell < T::FlashCells; ++cell)
            flashMovies_[cell] = OpenMovie("CarpetFlash.bik", "BonusLANDBINK" + std::to_string(cell));
        carpetMovie_ = OpenMovie("RedCarpet.bik", "HEMBERLIN_RedCarpetBink");
        starsMovie_ = OpenMovie("RedCarpet/StarsFrame.bik", "HEMBERLIN_RedCarpetSTARSBink");
        LoadNamedTexture(WatchImage);
        // The carpet, the stars and the watch share the centre of this one cell and start
        // invisible.
        const VarnixPoint middle = CellCentre(2, 0);
        carpetSprite_.SetBinkVideo(carpetMovie_.get());
        starsSprite_.SetBinkVideo(starsMovie_.get());
        watchSprite_.SetTexture(WatchImage);
        for (VarnixMovingTexture* sprite : {&carpetSprite_, &starsSprite_, &watchSprite_}) {
            sprite->SetPositionToPoint(middle);
            sprite->SetAlpha(0.0f);
        }
        break;
    }
    // Has its own case because the carpet picture lies outside the bonus folder and must be loaded
    // without the prefix.
    case 95:
        for (const std::string& name : BonusStageImages(loadProgress_))
            LoadNamedTexture(BonusImage(name));
        LoadNamedTexture(CarpetImage);
        break;
    default:
        // 40 and 45 load nothing; 65..90 the bonus images.
        for (const std::string& name : BonusStageImages(loadProgress_))
            LoadNamedTexture(BonusImage(name));
        break;
    }
    // Progress stops at 100; a further call then finds an empty stage list and changes nothing.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

void VideoSlotHemberlin::DestroyControls() {
    // The engine's controls first: the bonus panel goes with its feature group.
    VideoSlotMachine::DestroyControls();
    // The sprites hold raw pointers to movies and text areas owned by this class, so they are
    // detached before the owners are reset below. watchSprite_ shows a texture by name and needs
    // no such step.
    transitionSprite_.SetBinkVideo(nullptr);
    popUpSprite_.SetBinkVideo(nullptr);
    carpetSprite_.SetBinkVideo(nullptr);
    starsSprite_.SetBinkVideo(nullptr);
    awardSprite_.SetTextArea(nullptr);
    finalTotalSprite_.SetTextArea(nullptr);
    ClearAwardTexts();
    transitionMovie_.reset();
    tipMovie_.reset();
    roundTotalText_.reset();
    finalTotalText_.reset();
    photoAwardText_.reset();
    // The fonts go after the text areas that point to them.
    smallFont_.reset();
    largeFont_.reset();
    for (auto& movie : flashMovies_)
        movie.reset();
    carpetMovie_.reset();
    starsMovie_.reset();
    for (auto& movie : landingMovies_)
        movie.reset();
}

void VideoSlotHemberlin::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    for (const std::string& name : BonusTextureNames())
        UnloadNamedTexture(name);
}
