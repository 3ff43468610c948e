// VideoSlotPlovarin: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame), the bonus screen's assets and input panel, and their release. The engine's own
// UnloadTextures releases the reel art.
#include "machines/downloads/Plovarin/VideoSlotPlovarin.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawableObject.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotPlovarinTables;

namespace {

constexpr int BonusTextAlignment = TextAlignCentre | TextAlignMiddle; // 18
// One width for each of the eleven glyphs, starting at '0', that LoadBonusStep has the font read
// from its image.
constexpr int BonusFontWidths[11] = {22, 21, 22, 22, 23, 22, 23, 21, 23, 22, 11};

// A text area on a normalised rectangle, in the bonus font, empty.
std::unique_ptr<VarnixTextArea> MakeBonusText(const float (&r)[4], VarnixBitmapFont* font) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(r[0], r[1], r[2], r[3]);
    // The area gets a bare pointer; bonusFont_ remains the owner and must outlive the text areas.
    area->SetFont(font);
    area->SetAlignment(BonusTextAlignment);
    area->SetText(std::string());
    return area;
}

} // namespace

// LoadBonusStep looks files up by BonusImage value, so a name's place in this list is its meaning:
// seven fixed images, then the ten rounds at 7 to 16, then four more at 17 to 20. Inserting a name
// shifts all that follow, and the enum has to change with it.
std::vector<std::string> VideoSlotPlovarin::BonusImageFiles() {
    // In the order of the bonus images (BonusImage), below the bonus image folder.
    std::vector<std::string> files = {"BonusBackground800x600.png", "Instructions.png", "Advance.png", "Jackpot.png",
                                      "BonusRoundComplete.png",     "PickIcon.png",     "Right.png"};
    for (int n = 1; n <= T::RoundsPerBonus; ++n)
        files.push_back("Round" + std::to_string(n) + ".png");
    for (const char* name : {"TimerPointer.png", "Wrong.png", "X.png", "RoundComplete.png"})
        files.emplace_back(name);
    return files;
}

// Each call does one stage and moves loadProgress_ on, so the progress value is also the selector
// of the next stage. Below 25 the engine's loader runs, from 25 to 45 the reel art and symbol
// movies load here, and from 50 on LoadBonusStep takes over. The cases match exact values, so the
// progress must arrive at 25 and move in fives, or stages are passed over.
void VideoSlotPlovarin::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 50) {
        LoadBonusStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](std::string& slot, const std::string& name) {
        // The path is stored even when there is no draw manager; only the texture load depends on
        // it.
        slot = std::string(ImageFolder) + name;
        if (draw) draw->LoadTexture(slot, "General");
    };
    auto loadMovies = [this](int first, int last) {
        // Both ends are included. The three calls 0-3, 4-7 and 8-11 together cover the twelve
        // symbols, so a new symbol needs a wider range as well as a table entry.
        for (int s = first; s <= last; ++s) {
            const std::string name = T::SymbolNames[s];
            animations_[s].LoadVideo(std::string(SymbolMovieFolder) + name + ".bik", name, false, SpriteAnimationLoop,
                                     0, 1000, -1);
        }
    };
    switch (loadProgress_) {
    case 25:
        load(reelPlate_, "Reelplate.png");
        for (int s = 0; s < T::SymbolCount; ++s)
            load(textureNames_[TexSymbolFirst + s], std::string("Symbols/") + T::SymbolNames[s] + ".png");
        // Stops at the pay chart's page count or at TexPlayerBox, whichever comes first, so that
        // extra pages cannot overwrite the slots from there on. File numbers start at 1: page 0
        // loads Payglass1.png.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page)
            load(textureNames_[TexPayChartFirst + page], "Payglass/Payglass" + std::to_string(page + 1) + ".png");
        load(textureNames_[TexOverlayFirst], "SkittlesL.png");
        load(textureNames_[TexOverlayFirst + 1], "SkittlesR.png");
        break;
    case 30:
        loadMovies(0, 3);
        break;
    case 35:
        loadMovies(4, 7);
        break;
    case 40:
        loadMovies(8, 11);
        break;
    default: // 45: nothing
        break;
    }
    // Also runs for the empty stage at 45; without it the loading would stay there for good.
    loadProgress_ += 5;
}

// Carries on from 50 in steps of five; the stage at 95 brings the progress to 100. The stages fill
// the members that DrawBonusGameScreen draws from.
void VideoSlotPlovarin::LoadBonusStep() {
    auto image = [](const std::string& name) {
        auto object = std::make_unique<Varnix2DDrawableObject>();
        object->LoadTexture(name);
        return object;
    };
    const std::vector<std::string> files = BonusImageFiles();
    auto loadImages = [&](int first, int last) {
        for (int i = first; i <= last; ++i)
            bonusImages_[i] = image(std::string(BonusImageFolder) + files[static_cast<size_t>(i)]);
    };
    switch (loadProgress_) {
    case 50:
        // The font comes first because the win text and the prize labels made below are given its
        // pointer.
        bonusFont_ = std::make_unique<VarnixBitmapFont>();
        bonusFont_->LoadFromImage(std::string(FileFolder) + "Fonts/BonusFont25x28.png", 11, 11, '0', BonusFontWidths);
        bonusWinText_ = MakeBonusText(T::BonusWinTextRect, bonusFont_.get());
        for (auto& text : prizeLabelTexts_)
            text = MakeBonusText(T::PrizeLabelRect, bonusFont_.get());
        break;
    case 55:
        transitionMovie_ = std::make_unique<VarnixBinkVideo>();
        transitionMovie_->Open(std::string(FileFolder) + "Gfx/QuestionMarkWipe1024.bik", "TransitionMovie", true);
        wrongPickMovie_ = std::make_unique<VarnixBinkVideo>();
        wrongPickMovie_->Open(std::string(FileFolder) + "Gfx/Bonus/WrongPick.bik", "WrongPickMovie", true);
        break;
    case 60:
        loadImages(ImageBackground, ImageFound);
        break;
    case 65:
        loadImages(ImageRoundFirst, ImageMissCross);
        break;
    case 70:
        // Only the objects are made at this stage, without a texture: one for the picture and one
        // for each entry of differenceImages_.
        pictureImage_ = std::make_unique<Varnix2DDrawableObject>();
        for (auto& difference : differenceImages_)
            difference = std::make_unique<Varnix2DDrawableObject>();
        break;
    case 75:
        loadImages(ImageRoundComplete, ImageRoundComplete);
        break;
    case 80: {
        // The bonus panel fills the engine's bonus-game input group, which the engine enables by
        // phase and deletes with its controls.
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, BonusInputCallback);
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        // The child is added while handler still holds the pointer; after the move below, handler
        // is null and bonusGameInput_ owns the object.
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        break;
    }
    default: // 85, 90, 95: nothing
        break;
    }
    loadProgress_ += 5;
}

void VideoSlotPlovarin::DestroyControls() {
    // The engine's controls first: the bonus panel goes with its feature group.
    VideoSlotMachine::DestroyControls();
    // The text areas go before the font, since each was given a bare pointer to it. Reset slots
    // are null, which the drawing code tests for.
    bonusWinText_.reset();
    for (auto& text : prizeLabelTexts_)
        text.reset();
    bonusFont_.reset();
    transitionMovie_.reset();
    wrongPickMovie_.reset();
    for (auto& object : bonusImages_)
        object.reset();
    pictureImage_.reset();
    for (auto& object : differenceImages_)
        object.reset();
}
