// VideoSlotVerazorir: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame) and their release.
#include "machines/downloads/Verazorir/VideoSlotVerazorir.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotVerazorirTables;

namespace {

// The glyph count N is deduced from the width table, so adding or removing a width also changes
// the count handed to the font. The glyphs must stand in the image in character order from '0'.
template <size_t N> std::unique_ptr<VarnixBitmapFont> LoadDigitFont(const std::string& image, const int (&widths)[N]) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(std::string(VideoSlotVerazorir::FontFolder) + image, static_cast<int>(N), static_cast<int>(N),
                        '0', widths);
    return font;
}

// An empty text area, centred both ways, on a rectangle of the 1024 x 768 basis.
std::unique_ptr<VarnixTextArea> MakeTextArea(const float (&r)[4], VarnixBitmapFont* font) {
    // CargoTextRect {709, 456, 330, 52} gives a corner at about (0.69, 0.59) and a size of about
    // 0.32 by 0.07 of the screen.
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(r[0] / PixelBasisWidth, r[1] / PixelBasisHeight, r[2] / PixelBasisWidth, r[3] / PixelBasisHeight);
    area->SetFont(font);
    area->SetAlignment(TextAlignCentre | TextAlignMiddle);
    area->SetText(std::string());
    return area;
}

// The bonus images of one loading stage (55..85), names under the bonus folder.
std::vector<std::string> BonusStageImages(int stage) {
    // LoadStep loads from these lists and OwnTextureNames releases from them, so a picture added
    // here is covered on both sides. A stage without a list gives an empty vector, and its loop
    // does nothing.
    switch (stage) {
    case 55:
        return {"BonusBKG.jpg"};
    case 60:
        // Copies the whole name table, so a new plaque in PlaqueImages is loaded without a change
        // here.
        return std::vector<std::string>(T::PlaqueImages, T::PlaqueImages + T::PlaqueCount);
    case 65:
        return {"AwardScreen.png",  "BustedScreen.png", "SwapButton.png",
                "SwapButtonMO.png", "KeepButton.png",   "KeepButtonMO.png"};
    case 70:
        return std::vector<std::string>(T::CargoTagImages, T::CargoTagImages + T::TruckCount);
    case 75:
        return {"SelectTruckGlowMO.png", "SelectTruckGray.png", "GoButton.png", "GoButtonMO.png"};
    case 80:
        return {"HighwayPositionMO.png", "HighwayPosition.png", "HighwayPositionGray.png", "StopButton.png",
                "StopButtonMO.png"};
    case 85:
        return {"HighwayTruck.png"};
    default:
        return {};
    }
}

} // namespace

std::string VideoSlotVerazorir::BonusImage(const std::string& name) {
    return std::string(BonusImageFolder) + name;
}

// Rebuilds the names for UnloadTextures from the same folders and stage lists that LoadStep uses.
// A path changed in one place must be changed in the other, or the release names a different
// texture.
std::vector<std::string> VideoSlotVerazorir::OwnTextureNames() {
    std::vector<std::string> names = {BonusImage("TransitionScreen.jpg"),
                                      std::string(ImageFolder) + "BaseGame/GaugeNeedle.png",
                                      std::string(ImageFolder) + "BaseGame/ReelRim.png"};
    // Walks the same steps of 5 as LoadStep, from 55 to 85. A list added outside that range would
    // be loaded but not released here.
    for (int stage = 55; stage <= 85; stage += 5)
        for (const std::string& name : BonusStageImages(stage))
            names.push_back(BonusImage(name));
    return names;
}

// Does one stage a call and then moves loadProgress_ on by 5. The engine handles progress below
// 25; from 25, fifteen calls reach 100. The cases match exact values, so progress has to arrive
// here as a multiple of 5.
void VideoSlotVerazorir::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    // One symbol number picks the animation slot, file name, movie texture and alpha flag, so
    // those tables must keep the same order. Number 1 opens CB.bik into CBSymbolBink with alpha.
    auto loadMovies = [this](std::initializer_list<int> symbols) {
        for (int s : symbols)
            animations_[s].LoadVideo(std::string(FileFolder) + "Gfx/BaseGame/Symbols/" + T::SymbolNames[s] + ".bik",
                                     T::SymbolMovieTextures[s], T::SymbolMovieAlpha[s], SpriteAnimationLoop, 0, 1000,
                                     -1);
    };
    const std::string art = ImageFolder;
    switch (loadProgress_) {
    case 25:
        reelPlate_ = art + "BaseGame/ReelPlateBKG.jpg";
        LoadNamedTexture(reelPlate_);
        reelRimImage_ = art + "BaseGame/ReelRim.png";
        LoadNamedTexture(reelRimImage_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = art + "BaseGame/Symbols/" + T::SymbolNames[s] + ".png";
            LoadNamedTexture(textureNames_[TexSymbolFirst + s]);
        }
        for (int page = 1; page <= payChartPages_; ++page) {
            // Pages count from 1 in the file names but from 0 in the slots: Payglass1.jpg goes to
            // TexPayChartFirst itself. payChartPages_ has to be set before this stage runs.
            textureNames_[TexPayChartFirst + page - 1] = art + "HelpScreens/Payglass" + std::to_string(page) + ".jpg";
            LoadNamedTexture(textureNames_[TexPayChartFirst + page - 1]);
        }
        textureNames_[TexOverlayFirst] = art + "BaseGame/LineBetOverlayL.png";
        textureNames_[TexOverlayFirst + 1] = art + "BaseGame/LineBetOverlayR.png";
        LoadNamedTexture(textureNames_[TexOverlayFirst]);
        LoadNamedTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        // The ten symbol movies are spread over three stages, four, four and two, so no single
        // frame opens them all.
        loadMovies({T::SymbolBonus, T::SymbolCB, T::SymbolCoffee, T::SymbolInterstateSign});
        break;
    case 35:
        loadMovies({T::SymbolPatrolLogo, T::SymbolScatter, T::SymbolShifter, T::SymbolTires});
        break;
    case 40:
        loadMovies({T::SymbolTruckerCab, T::SymbolWild});
        break;
    case 45:
        transitionImage_ = BonusImage("TransitionScreen.jpg");
        gaugeNeedleImage_ = art + "BaseGame/GaugeNeedle.png";
        LoadNamedTexture(transitionImage_);
        LoadNamedTexture(gaugeNeedleImage_);
        break;
    case 50: {
        // The bonus panel fills the engine's bonus-game input group, which the engine enables by
        // phase and deletes with its controls.
        DropChild(bonusGameInput_);
        // The handler starts disabled, so the panel takes no input until it is enabled. AddChild
        // needs the raw pointer before the move below, since the move leaves the local handler
        // empty.
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, BonusInputCallback);
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        // The fonts must exist before stage 55, where the text areas are given pointers to them.
        truckerLogFont_ = LoadDigitFont("30X50TruckerLogFont.png", T::LogFontWidths);
        awardFont_ = LoadDigitFont("52X60AwardFont.png", T::AwardFontWidths);
        break;
    }
    case 55:
        // The cargo and log texts share one font object, so it can be released only when both
        // areas are gone.
        cargoText_ = MakeTextArea(T::CargoTextRect, truckerLogFont_.get());
        logText_ = MakeTextArea(T::LogTextRect, truckerLogFont_.get());
        awardText_ = MakeTextArea(T::AwardTextRect, awardFont_.get());
        for (const std::string& name : BonusStageImages(loadProgress_))
            LoadNamedTexture(BonusImage(name));
        break;
    case 85:
        for (const std::string& name : BonusStageImages(loadProgress_))
            LoadNamedTexture(BonusImage(name));
        // This player has no movie open yet. PlayRoadMovie replaces it with a new one for each
        // movie, and MoviePlaying tests IsOpen before asking whether it plays.
        bonusMovie_ = std::make_unique<VarnixBinkVideo>();
        break;
    default:
        // 60..80 the bonus images; 90 and 95 nothing.
        for (const std::string& name : BonusStageImages(loadProgress_))
            LoadNamedTexture(BonusImage(name));
        break;
    }
    // Stops at 100, so a further call falls to the default case, loads nothing and leaves the
    // progress alone.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

void VideoSlotVerazorir::DestroyControls() {
    // The engine's controls first: the bonus panel goes with its feature group.
    VideoSlotMachine::DestroyControls();
    // The movie and the text areas go before the fonts, because the areas were given raw pointers
    // to fonts owned here.
    bonusMovie_.reset();
    cargoText_.reset();
    logText_.reset();
    awardText_.reset();
    truckerLogFont_.reset();
    awardFont_.reset();
}

void VideoSlotVerazorir::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    // The names are worked out afresh and not taken from a record of what was loaded, so a release
    // after a partial load also names pictures that were never reached.
    for (const std::string& name : OwnTextureNames())
        UnloadNamedTexture(name);
}
