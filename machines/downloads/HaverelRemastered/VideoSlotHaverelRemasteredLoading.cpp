// VideoSlotHaverelRemastered: the staged loading of the machine's own assets (progress 25 to 100, one
// stage a frame) and their release.
#include "machines/downloads/HaverelRemastered/VideoSlotHaverelRemastered.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotHaverelRemasteredTables;

namespace {

constexpr int CentreMiddle = TextAlignCentre | TextAlignMiddle; // 18

// The caller owns the font, while text areas are handed a plain pointer to it, so a font has to
// outlive the areas made with it. Both fonts share one table of digit widths.
std::unique_ptr<VarnixBitmapFont> LoadHaverelFont(const std::string& image) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(std::string(VideoSlotHaverelRemastered::FileFolder) + "Fonts/" + image, 10, 10, '0',
                        T::FontWidths);
    return font;
}

// A text area on a rectangle of the 1024 x 768 basis, empty, centred both ways.
std::unique_ptr<VarnixTextArea> MakeHaverelText(const float (&r)[4], VarnixBitmapFont* font) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(r[0] / PixelBasisWidth, r[1] / PixelBasisHeight, r[2] / PixelBasisWidth, r[3] / PixelBasisHeight);
    area->SetFont(font);
    area->SetAlignment(CentreMiddle);
    area->SetText(std::string());
    return area;
}

// The bonus textures of one loading stage (55, 60, 65), below "Bonus/".
std::vector<std::string> BonusStageTextures(int stage) {
    // The one list behind both loading and release: LoadStep loads a stage from it and
    // BonusTextureNames gathers the three stages again. A texture added here is covered by both.
    switch (stage) {
    case 55:
        return {"FreeSpinReelPlate.png", "AwardPopUp.png"};
    case 60:
        return std::vector<std::string>(std::begin(T::FruitLogos), std::end(T::FruitLogos));
    case 65:
        return {"BonusSelector.png", "SymbolDarkener.png", "SymbolSelectorMo.png"};
    default:
        return {};
    }
}

} // namespace

// Works from the stage lists and not from bonusTextures_, so it gives the full set even when
// loading stopped part way.
std::vector<std::string> VideoSlotHaverelRemastered::BonusTextureNames() {
    std::vector<std::string> names;
    for (int stage : {55, 60, 65})
        for (const std::string& name : BonusStageTextures(stage))
            names.push_back(std::string(BonusImageFolder) + name);
    return names;
}

// Each call does one stage and adds 5, with the engine's own LoadStep in charge below 25. Stages
// without a case, such as 45 or 90, just advance. The order matters: the fonts of stage 50 must
// exist before stages 75 to 85 make text areas with them.
void VideoSlotHaverelRemastered::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // The slot receives its full name even without a draw manager; just the texture load is
    // skipped.
    auto load = [draw](std::string& slot, const std::string& name) {
        slot = std::string(ImageFolder) + name;
        if (draw) draw->LoadTexture(slot, "General");
    };
    // Both ends of the range are included, and the bound on AnimatedSymbols keeps out symbols
    // without a movie. The fifteen movies are split into three stages of five to spread the work
    // over several frames.
    auto loadMovies = [this](int first, int last) {
        // The movie of each symbol is its image's name with ".bik".
        for (int s = first; s <= last && s < T::AnimatedSymbols; ++s) {
            std::string image = T::SymbolImages[s];
            // Cuts four characters, so the image needs a dot and a three-letter extension:
            // Lemon.png would become Lemon.bik.
            image = image.substr(0, image.size() - 4) + ".bik";
            animations_[s].LoadVideo(std::string(MovieFolder) + image, "Symbol" + std::to_string(s + 1) + "Bink", false,
                                     SpriteAnimationLoop, 0, 0, -1);
        }
    };
    switch (loadProgress_) {
    case 25:
        load(reelPlate_, "ReelPlate.png");
        for (int s = 0; s < T::SymbolCount; ++s)
            load(textureNames_[TexSymbolFirst + s], std::string("Symbols/") + T::SymbolImages[s]);
        // The second bound stops before TexPlayerBox, so a large page count cannot write into the
        // slots after the pay chart. Pages count from 0 and files from 1, so page 0 loads
        // Payglass1.png.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page)
            load(textureNames_[TexPayChartFirst + page], "Payglass/Payglass" + std::to_string(page + 1) + ".png");
        load(textureNames_[TexOverlayFirst], "SkittlesL.png");
        load(textureNames_[TexOverlayFirst + 1], "SkittlesR.png");
        break;
    case 30:
        loadMovies(0, 4);
        break;
    case 35:
        loadMovies(5, 9);
        break;
    case 40:
        loadMovies(10, 14);
        break;
    case 50:
        font_ = LoadHaverelFont("Font35x43.png");
        grayFont_ = LoadHaverelFont("GrayFont35x43.png");
        break;
    case 55:
    case 60:
    case 65:
        for (const std::string& name : BonusStageTextures(loadProgress_)) {
            // Stored with its folder, the same form that BonusTextureNames builds, so loading and
            // release use the same names.
            bonusTextures_.push_back(std::string(BonusImageFolder) + name);
            if (draw) draw->LoadTexture(bonusTextures_.back(), "General");
        }
        break;
    case 70: {
        // The pick panel fills the engine's in-game bonus input group, which the engine enables by
        // phase and deletes with its controls.
        DropChild(inGameBonusInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, BonusInputCallback);
        // Starts switched off, so the pick panel takes no clicks until the engine enables it for
        // the bonus.
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        // The child list gets a plain pointer while inGameBonusInput_ takes ownership. This must
        // come before the move, which leaves handler empty.
        AddChild(handler.get());
        inGameBonusInput_ = std::move(handler);
        break;
    }
    case 75:
        for (int i = 0; i < T::FruitCount; ++i)
            texts_[i] = MakeHaverelText(T::PrizeTextRects[i], font_.get());
        break;
    case 80:
        texts_[SpinsLeftText] = MakeHaverelText(T::SpinsLeftRect, font_.get());
        break;
    case 85:
        texts_[AwardText] = MakeHaverelText(T::AwardTextRect, font_.get());
        break;
    default:
        break;
    }
    // Stops at 100, the value OnBonusInput waits for before it accepts a click; a further call
    // does no more work.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

void VideoSlotHaverelRemastered::DestroyControls() {
    // The engine's controls first: the pick panel goes with its feature group.
    VideoSlotMachine::DestroyControls();
    // The text areas go before the fonts because they were set up with plain pointers to font_.
    for (auto& text : texts_)
        text.reset();
    font_.reset();
    grayFont_.reset();
}

void VideoSlotHaverelRemastered::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (const std::string& name : BonusTextureNames())
            draw->UnloadTexture(name);
    // Cleared because the loading stages append to this list; without it a reload would hold each
    // name twice.
    bonusTextures_.clear();
}
