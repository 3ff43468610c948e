// VideoSlotCambrisk: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame) and their release.
#include "machines/downloads/Cambrisk/VideoSlotCambrisk.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotCambriskTables;

namespace {

// An empty text area on a rectangle of the 1024 x 768 basis.
std::unique_ptr<VarnixTextArea> MakeTextArea(const float (&r)[4], VarnixBitmapFont* font, int alignment) {
    // The font is passed as a bare pointer and stays owned by fonts_. The fonts therefore have to
    // be loaded before the texts are made, and the texts released before the fonts.
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(r[0] / PixelBasisWidth, r[1] / PixelBasisHeight, r[2] / PixelBasisWidth, r[3] / PixelBasisHeight);
    area->SetFont(font);
    area->SetAlignment(alignment);
    area->SetText(std::string());
    return area;
}

// The path is relative to the machine's Gfx folder. The second name is that of the texture the
// movie is opened with, and the callers give every movie a different one.
std::unique_ptr<VarnixBinkVideo> OpenMovie(const std::string& file, const std::string& texture) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(std::string(VideoSlotCambrisk::FileFolder) + "Gfx/" + file, texture, true);
    return movie;
}

} // namespace

std::string VideoSlotCambrisk::BonusImage(int role) {
    return std::string(BonusImageFolder) + T::BonusImages[role];
}

// Purses count from 0 and the files from 1: purse 0 has MO1.png and purse 25 has MO26.png.
std::string VideoSlotCambrisk::MouseOverImage(int purse) {
    return std::string(BonusImageFolder) + "MouseOvers/MO" + std::to_string(purse + 1) + ".png";
}

// UnloadBonusTextures releases exactly this list, while stages 70, 75 and 90 load by their own
// loops. A texture added to a stage without a role or purse here would not be released.
std::vector<std::string> VideoSlotCambrisk::BonusTextureNames() {
    std::vector<std::string> names;
    for (int purse = 0; purse < T::PurseCount; ++purse)
        names.push_back(MouseOverImage(purse));
    for (int role = 0; role < T::BonusImageCount; ++role)
        names.push_back(BonusImage(role));
    return names;
}

void VideoSlotCambrisk::LoadStep() {
    // The engine loads its own part up to 25; its step moves the progress on in that range.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    // Loads each symbol's movie into the animation of the same index, so symbol numbers and
    // animation numbers must stay equal.
    auto loadMovies = [this](std::initializer_list<int> symbols) {
        for (int s : symbols)
            animations_[s].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + T::SymbolNames[s] + ".bik",
                                     T::SymbolMovieTextures[s], true, SpriteAnimationLoop, 0, 1000, -1);
    };
    switch (loadProgress_) {
    case 25:
        // The reel plate, the eleven symbols, three pages and the overlays.
        LoadReelArt(
            ImageFolder, T::SymbolCount, [](int s) { return std::string(T::SymbolNames[s]) + ".png"; }, "Payglass");
        break;
    // The eight symbols with a movie are split over two stages, four in each, to keep a single
    // frame's loading short.
    case 30:
        loadMovies({T::SymbolBonus, T::SymbolCellPhone, T::SymbolCompact, T::SymbolGreenRing});
        break;
    case 35:
        loadMovies({T::SymbolLipStick, T::SymbolNailClippers, T::SymbolWild, T::SymbolCreditCards});
        break;
    // One movie object and one texture for each cell, so that splashes on several cells can play
    // independently. The numbers run from 0 to 29: reel 4, row 5 is 4 * 6 + 5 = 29.
    case 40:
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int row = 0; row < 6; ++row) {
                const int n = reel * 6 + row;
                splashes_[n] = OpenMovie("Symbols/BonusSymSplash.bik", "BonusLANDBINK" + std::to_string(n));
            }
        break;
    case 45: {
        SpriteAnimation& logo = animations_[SymbolCount];
        logo.LoadVideo(std::string(FileFolder) + "Gfx/PursePlateLogo.bik", "CAMBRISK_LOGObink", true,
                       SpriteAnimationLoop, 0, 1000, -1);
        logo.SetEndHold(3000, 0);
        break;
    }
    default:
        // BuildBonusScreen moves the progress on by itself. Going on to the addition below would
        // count the stage twice, and 50 would lead to 60, leaving out the fonts.
        BuildBonusScreen();
        return;
    }
    loadProgress_ += 5;
}

void VideoSlotCambrisk::BuildBonusScreen() {
    switch (loadProgress_) {
    case 50: {
        // The bonus panel fills the engine's bonus-game input group, which the engine enables by
        // phase and deletes with its controls.
        DropChild(bonusGameInput_);
        // The old panel is taken out of the children before the assignment below destroys it.
        // AddChild gets a bare pointer, and moving the unique_ptr into bonusGameInput_ keeps the
        // object at the same address, so that pointer stays good.
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, BonusInputCallback);
        // The panel starts disabled, so clicks do not reach the bonus before the engine enables
        // it.
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        break;
    }
    // Must come before stage 60, whose text areas take these fonts by pointer.
    case 55:
        for (int f = 0; f < T::FontCount; ++f) {
            fonts_[f] = std::make_unique<VarnixBitmapFont>();
            fonts_[f]->LoadFromImage(std::string(FileFolder) + "Fonts/" + T::FontFiles[f], T::FontGlyphs, T::FontGlyphs,
                                     '0', T::FontWidths[f]);
        }
        break;
    case 60: {
        const int centred = TextAlignCentre | TextAlignMiddle;
        texts_[TextPursesMain] = MakeTextArea(T::PursesMainRect, fonts_[T::FontRemaining].get(), centred);
        texts_[TextOfferMain] = MakeTextArea(T::OfferMainRect, fonts_[T::FontClerk].get(), centred);
        texts_[TextPursesOverlay] = MakeTextArea(T::PursesOverlayRect, fonts_[T::FontRemaining].get(), centred);
        texts_[TextOfferOverlay] = MakeTextArea(T::OfferOverlayRect, fonts_[T::FontClerk].get(), centred);
        texts_[TextAward] = MakeTextArea(T::AwardRect, fonts_[T::FontAwardScreen].get(), centred);
        texts_[TextTopAward] = MakeTextArea(T::TopAwardRect, fonts_[T::FontTopAward].get(), centred);
        // The small rectangle gives just the size. StartBonusGame centres each ladder entry on its
        // row, and the values are placed through their moving textures. Ladder entries are
        // right-aligned but the flying values centred, which is why UpdatePurses allows for half
        // the text width.
        for (auto& ladder : ladderTexts_)
            ladder = MakeTextArea(T::SmallTextRect, fonts_[T::FontAwardBoard].get(), TextAlignRight | TextAlignMiddle);
        for (auto& value : valueTexts_)
            value = MakeTextArea(T::SmallTextRect, fonts_[T::FontAwardBoard].get(), centred);
        break;
    }
    // Loads nothing, but the stage must exist: without the case the default would declare the
    // loading done at 65.
    case 65:
        // The names are the tables' (BonusImage, MouseOverImage).
        break;
    case 70:
        for (int purse = 0; purse < T::PurseCount; ++purse)
            LoadNamedTexture(MouseOverImage(purse));
        break;
    // Takes the roles numbered below ImageFinalOffer; that one and ImageCongrats follow in stage
    // 90. The order of the roles therefore decides what this loop loads.
    case 75:
        for (int role = 0; role < T::ImageFinalOffer; ++role)
            LoadNamedTexture(BonusImage(role));
        break;
    // There is one movie more than there are purses, so each deal leaves one unused. Movie 0 is
    // Purse1.bik on texture BinkPurse1.
    case 80:
        for (int m = 0; m < T::PurseMovieCount; ++m) {
            purseMovies_[m] =
                OpenMovie("Bonus/Purses/Purse" + std::to_string(m + 1) + ".bik", "BinkPurse" + std::to_string(m + 1));
        }
        break;
    case 85:
        confettiMovie_ = OpenMovie("Bonus/TopAwardConfetti.bik", "Bink");
        topAwardMovie_ = OpenMovie("Bonus/TopAwardScreen.bik", TopAwardMovieTexture);
        break;
    case 90:
        LoadNamedTexture(BonusImage(T::ImageFinalOffer));
        LoadNamedTexture(BonusImage(T::ImageCongrats));
        break;
    // Returns before the addition below, so that the progress ends at exactly 100 and a further
    // call leaves it there.
    default:
        // 95: loading done.
        loadProgress_ = 100;
        return;
    }
    loadProgress_ += 5;
}

void VideoSlotCambrisk::DestroyControls() {
    // The engine's controls first: the bonus panel goes with its feature group.
    VideoSlotMachine::DestroyControls();
    // The overlay may still show the top-award movie, and the purses point at their movies and
    // value texts. These bare pointers are cleared before the owners are reset, or they would
    // dangle.
    overlay_.SetBinkVideo(nullptr);
    for (CambriskPurse& purse : purses_) {
        purse.purseTexture.SetBinkVideo(nullptr);
        purse.valueTexture.SetTextArea(nullptr);
    }
    for (auto& movie : purseMovies_)
        movie.reset();
    confettiMovie_.reset();
    topAwardMovie_.reset();
    // The three groups of texts go before the fonts they point to.
    for (auto& text : texts_)
        text.reset();
    for (auto& text : ladderTexts_)
        text.reset();
    for (auto& text : valueTexts_)
        text.reset();
    for (auto& font : fonts_)
        font.reset();
    for (auto& movie : splashes_)
        movie.reset();
}

void VideoSlotCambrisk::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadBonusTextures();
}

// Covers the full list of names, whatever stage the loading had reached.
void VideoSlotCambrisk::UnloadBonusTextures() {
    for (const std::string& name : BonusTextureNames())
        UnloadNamedTexture(name);
}
