// VideoSlotVadavudo: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame) and their release.
#include "machines/downloads/Vadavudo/VideoSlotVadavudo.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotVadavudoTables;

namespace {

// Brings in the machine's pictures, movies, fonts and bonus controls step by step, and lets them
// go again. Under 25 LoadStep hands over to the engine's step; from there loadProgress_ picks the
// stage to run. BonusStageImages is the one list of bonus images: the loading stages and
// BonusTextureNames both read it, so loading and unloading work on the same names. The text areas
// borrow the two digit fonts, so the fonts are made before them and destroyed after them.
std::unique_ptr<VarnixBitmapFont> LoadDigitFont(const std::string& image, const int (&widths)[T::FontGlyphs]) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(std::string(VideoSlotVadavudo::FontFolder) + image, T::FontGlyphs, T::FontGlyphs, '0', widths);
    return font;
}

// An empty text area on a rectangle of the 1024 x 768 basis.
std::unique_ptr<VarnixTextArea> MakeTextArea(const float (&r)[4], VarnixBitmapFont* font, int alignment) {
    // Pixels become fractions of the screen: 512 across and 384 down give 0.5 and 0.5. The font is
    // passed as a plain pointer and stays owned by the caller.
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(r[0] / PixelBasisWidth, r[1] / PixelBasisHeight, r[2] / PixelBasisWidth, r[3] / PixelBasisHeight);
    area->SetFont(font);
    area->SetAlignment(alignment);
    area->SetText(std::string());
    return area;
}

// The bonus images of one loading stage (60..75), names under the bonus folder.
std::vector<std::string> BonusStageImages(int stage) {
    switch (stage) {
    case 60:
        return {"Background.jpg", "Ball.png", "Paddle.png"};
    case 65:
        return std::vector<std::string>(T::BlockImages, T::BlockImages + T::BlockImageCount);
    case 70:
        return {"Rules.png", "FinalBonus.png"};
    case 75:
        return {"FinalBonus_Escape.png"};
    default:
        return {};
    }
}

} // namespace

std::string VideoSlotVadavudo::BonusImage(const std::string& name) {
    return std::string(BonusImageFolder) + name;
}

std::vector<std::string> VideoSlotVadavudo::BonusTextureNames() {
    std::vector<std::string> names;
    // The loop must span every stage that has images: LoadStep's default case would also load a
    // list added for stage 80, but nothing here would then unload it.
    for (int stage = 60; stage <= 75; stage += 5)
        for (const std::string& name : BonusStageImages(stage))
            names.push_back(BonusImage(name));
    return names;
}

void VideoSlotVadavudo::LoadStep() {
    // The early return skips the step of 5 at the end, so below 25 the progress is moved by the
    // engine's step alone.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    auto loadMovies = [this](std::initializer_list<int> symbols) {
        for (int s : symbols)
            animations_[s].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + T::SymbolNames[s] + ".bik",
                                     T::SymbolMovieTextures[s], false, SpriteAnimationLoop, 0, 1000, 0);
    };
    // The cases match exact values, so progress has to arrive as 25 and move by fives; from 27 it
    // would pass every stage without loading anything.
    switch (loadProgress_) {
    case 25:
        // The reel plate, the eleven symbols, three pages and the overlays.
        LoadReelArt(ImageFolder, T::SymbolCount, [](int s) { return std::string(T::SymbolNames[s]) + ".jpg"; },
                    "Payglass");
        break;
    case 30:
        loadMovies({T::SymbolAce, T::SymbolBadge, T::SymbolBonus, T::SymbolHandcuffs});
        break;
    case 35:
        loadMovies({T::SymbolJack, T::SymbolKing, T::SymbolLogo});
        break;
    case 40:
        loadMovies({T::SymbolPatrolCar, T::SymbolQueen, T::SymbolWild});
        break;
    case 50: {
        // The bonus panel fills the engine's bonus-game input group, which the engine enables by
        // phase and deletes with its controls.
        DropChild(bonusGameInput_);
        // The panel starts with input off. AddChild gets the plain pointer while bonusGameInput_
        // takes ownership; the move leaves the object where it is, so the child pointer stays
        // good.
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, BonusInputCallback);
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        smallFont_ = LoadDigitFont("Font_Small.png", T::SmallFontWidths);
        largeFont_ = LoadDigitFont("Font_Large.png", T::LargeFontWidths);
        finalWinText_ = MakeTextArea(T::FinalWinRect, largeFont_.get(), TextAlignCentre | TextAlignMiddle);
        bonusWinText_ = MakeTextArea(T::BonusWinRect, smallFont_.get(), TextAlignCentre | TextAlignMiddle);
        minutesText_ = MakeTextArea(T::MinutesRect, smallFont_.get(), TextAlignRight | TextAlignMiddle);
        secondsText_ = MakeTextArea(T::SecondsRect, smallFont_.get(), TextAlignLeft | TextAlignMiddle);
        break;
    }
    case 55:
        keyMovie_ = std::make_unique<VarnixBinkVideo>();
        keyMovie_->Open(std::string(FileFolder) + "Gfx/Bonus/Key.bik", "BonusKEYBINK", true);
        break;
    default:
        // 45 and 80..95 load nothing; 60..75 the bonus images.
        for (const std::string& name : BonusStageImages(loadProgress_))
            LoadNamedTexture(BonusImage(name));
        break;
    }
    // From 25 it takes fifteen calls to reach 100; a call after that finds no images and leaves
    // the progress at 100.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

void VideoSlotVadavudo::DestroyControls() {
    // The engine's controls first: the bonus panel goes with its feature group.
    VideoSlotMachine::DestroyControls();
    // Each reset does nothing on an empty pointer, so this also works when loading stopped early.
    // DrawBonusGameScreen tests the movie and the texts before using them.
    keyMovie_.reset();
    finalWinText_.reset();
    bonusWinText_.reset();
    minutesText_.reset();
    secondsText_.reset();
    smallFont_.reset();
    largeFont_.reset();
}

void VideoSlotVadavudo::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    // The full list is gone through, whatever stage the loading had reached.
    for (const std::string& name : BonusTextureNames())
        UnloadNamedTexture(name);
}
