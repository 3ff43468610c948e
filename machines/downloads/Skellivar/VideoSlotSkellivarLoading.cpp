// VideoSlotSkellivar: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame), the round's texture names and their release.
#include "machines/downloads/Skellivar/VideoSlotSkellivar.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotSkellivarTables;

namespace {

std::string File(const std::string& name) {
    return std::string(VideoSlotSkellivar::FileFolder) + name;
}

std::string BaseImage(const std::string& name) {
    return std::string(VideoSlotSkellivar::BaseImageFolder) + name;
}

// The font gets a table with one width per glyph, all equal: 11 glyphs of width 29 make 11 entries
// of 29.
std::unique_ptr<VarnixBitmapFont> LoadFont(const std::string& image, int glyphs, int width) {
    std::vector<int> widths(static_cast<size_t>(glyphs), width);
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(File("Fonts/" + image), glyphs, glyphs, '0', widths.data());
    return font;
}

// The font is passed as it stands at the time of the call, so its loading stage must come before
// the stage that makes the text.
std::unique_ptr<VarnixTextArea> MakeText(const float (&r)[4], VarnixBitmapFont* font) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(r[0], r[1], r[2], r[3]);
    area->SetFont(font);
    area->SetAlignment(VideoSlotSkellivar::TextCentreMiddle);
    area->SetText(std::string());
    return area;
}

// The pointer returned is set whatever Open does, so the null tests in the drawing code tell
// whether a movie object exists, not whether its file was read.
std::unique_ptr<VarnixBinkVideo> OpenMovie(const std::string& file, const std::string& texture) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(File(file), texture, true);
    return movie;
}

// The round's texture names of a range of the table [first, last).
void LoadRange(const std::vector<std::string>& names, size_t first, size_t last) {
    // The end is excluded, so 276 to 278 loads entries 276 and 277. The test against the size cuts
    // off a range that runs past the list, and an empty list loads nothing.
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (size_t i = first; i < last && i < names.size(); ++i)
            draw->LoadTexture(names[i], "General");
}

} // namespace

std::string VideoSlotSkellivar::BonusImage(const std::string& name) {
    return std::string(BonusImageFolder) + name;
}

std::string VideoSlotSkellivar::CursorImage(int boost, int frame) {
    return BonusImage(std::string(T::BoostCursorStems[boost]) + FormatTwoDigits(frame) + ".png");
}

// The order of this list matters: LoadStep loads it by fixed positions, so an image added in the
// middle shifts everything behind it and the ranges there must follow. With 50 frames per stalk,
// frame 10 of kind 2 would be entry 110. UnloadTextures walks the same list.
std::vector<std::string> VideoSlotSkellivar::BonusTextureNames() {
    std::vector<std::string> names;
    names.reserve(BonusTextureCount);
    for (int kind = 0; kind < 4; ++kind)
        for (int frame = 0; frame < T::StalkFrames; ++frame)
            names.push_back(StalkImage(false, kind, frame));
    // The kind passed here has no effect, since StalkImage ignores it for golden stalks.
    for (int frame = 0; frame < T::StalkFrames; ++frame)
        names.push_back(StalkImage(true, 0, frame));
    names.push_back(BonusImage("BonusMeter.png"));
    for (const auto& boost : T::BoostImages)
        for (const char* image : boost)
            names.push_back(BonusImage(image));
    for (const char* image : {"DusterShadow.png", "SelectBonusEffect.png", "SelectionPopUp.png", "SkellivarBonusBKG.jpg",
                              "2XAwardScreenLabel.png", "2XBonusGrayAward.png", "2XBonusAward.png"})
        names.push_back(BonusImage(image));
    // The cursor frames close the list, so changing their number moves no other entry, only the
    // end of the last range in LoadStep.
    for (int boost = 0; boost < T::BoostCount; ++boost)
        for (int frame = 0; frame < T::CursorFrames; ++frame)
            names.push_back(CursorImage(boost, frame));
    return names;
}

// Each call runs one stage and adds 5, until 100 is reached. The base class handles everything
// below 25. The cases match exact values, so progress has to arrive at 25 and stay on multiples of
// 5; a value such as 27 would match no stage and load nothing.
void VideoSlotSkellivar::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    // The symbol number indexes the movie files, the texture names and animations_ alike, so these
    // must keep the same order.
    auto loadAnimations = [this](std::initializer_list<int> symbols) {
        for (int s : symbols)
            animations_[s].LoadVideo(File(std::string("Gfx/BaseGame/Symbols/") + T::SymbolMovieFiles[s]),
                                     T::SymbolMovieTextures[s], s == T::SymbolBonusFarmer, SpriteAnimationLoop, 0,
                                     1000, 0);
    };
    // Built anew in each stage from 55 on, and left empty before that because no earlier stage
    // reads it. The ranges of the later stages together cover entries 0 to 397, each once.
    const std::vector<std::string> round = loadProgress_ >= 55 ? BonusTextureNames() : std::vector<std::string>();
    switch (loadProgress_) {
    case 25:
        reelPlate_ = BaseImage("SkellivarReelPlate.jpg");
        LoadNamedTexture(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = BaseImage(std::string("Symbols/") + T::SymbolImages[s]);
            LoadNamedTexture(textureNames_[TexSymbolFirst + s]);
        }
        // At most three help pages are loaded, even if payChartPages_ is larger.
        for (int page = 0; page < payChartPages_ && page < 3; ++page) {
            textureNames_[TexPayChartFirst + page] =
                std::string(ImageFolder) + "HelpScreens/Payglass" + std::to_string(page + 1) + ".jpg";
            LoadNamedTexture(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = BaseImage("LineBetOverlayL.png");
        textureNames_[TexOverlayFirst + 1] = BaseImage("LineBetOverlayR.png");
        LoadNamedTexture(textureNames_[TexOverlayFirst]);
        LoadNamedTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        loadAnimations({T::SymbolBonusFarmer, T::SymbolCombine, T::SymbolCornEar, T::SymbolCornKernel,
                        T::SymbolCornWagon});
        break;
    case 35:
        loadAnimations({T::SymbolScarecrow, T::SymbolTractor, T::SymbolWild});
        break;
    case 40:
        pickTextures_[0] = BaseImage("ScatterPop.png");
        pickTextures_[1] = BaseImage("ScatterCornKernel.png");
        // This entry is the image that DrawInGameBonusScreen blinks over the scatters during a
        // drag.
        pickTextures_[2] = BaseImage("Symbols/Scatter.png");
        for (const std::string& name : pickTextures_)
            LoadNamedTexture(name);
        // File names count from 1 and texture names from 0: k = 0 opens Scatter1Ears.bik as
        // SKELLIVAR_ScatterEar_Bink0.
        for (int k = 0; k < T::MultiplierValues; ++k)
            earMovies_[k] = OpenMovie("Gfx/BaseGame/Symbols/Scatter" + std::to_string(k + 1) + "Ears.bik",
                                      "SKELLIVAR_ScatterEar_Bink" + std::to_string(k));
        // Has to be loaded before stage 45, which passes this font to the cell texts.
        greyScatterFont_ = LoadFont("29X46GreyScatterFont.png", 11, 29);
        scatterFont_ = LoadFont("29X46ScatterFont.png", 11, 29);
        break;
    case 45:
        for (int cell = 0; cell < T::CellCount; ++cell)
            cellTexts_[cell] = MakeText(T::CellTextRect, greyScatterFont_.get());
        animations_[40].LoadVideo(File("Gfx/BaseGame/LogoAnim.bik"), "SKELLIVAR_LOGOBink", true, SpriteAnimationLoop,
                                  0, 1000, 0);
        break;
    case 50: {
        // The round's panel and the pick's panel fill the engine's bonus-game and in-game bonus input
        // groups, which the engine enables by phase and deletes with its controls.
        auto makeHandler = [this](std::unique_ptr<VarnixInputListener>& group, const char* name) {
            // The old handler is detached first, because the assignment at the end of this lambda
            // destroys it and the parent must not be left with a child that is gone.
            DropChild(group);
            auto handler = std::make_unique<VarnixUserInputHandler>();
            handler->SetCallback(this, InputCallback);
            handler->SetInputEnabled(false);
            handler->SetName(name);
            // The parent gets a plain pointer while the group becomes the owner. Moving the
            // unique_ptr does not move the handler, so the pointer stays good.
            AddChild(handler.get());
            group = std::move(handler);
        };
        makeHandler(bonusGameInput_, BonusInputName);
        makeHandler(inGameBonusInput_, PickInputName);
        // Needed by the meter text in stage 60 and by the prize pop-ups during the round.
        bonusMeterFont_ = LoadFont("24X32BonusMeterFont.png", 10, 24);
        awardFont_ = LoadFont("67X67AwardScreenFont.png", 10, 67);
        awardText_ = MakeText(T::AwardTextRect, awardFont_.get());
        break;
    }
    case 55:
        doorsCloseMovie_ = OpenMovie("Gfx/Bonus/BarnDoorsCloseTrans.bik", "SKELLIVAR_BarnDoorCloseBink");
        doorsOpenMovie_ = OpenMovie("Gfx/Bonus/BarnDoorsOpenTrans.bik", "SKELLIVAR_BarnDoorOpenBink");
        // Loads entries 274, 276 and 277. Entry 275 and entries 271 to 273 are left to stage 95.
        LoadRange(round, 274, 275);
        LoadRange(round, 276, 278);
        break;
    case 60: {
        meterText_ = MakeText(T::MeterTextRect, bonusMeterFont_.get());
        VarnixColour gold;
        gold.r = T::GoldColour[0];
        gold.g = T::GoldColour[1];
        gold.b = T::GoldColour[2];
        gold.a = T::GoldColour[3];
        meterText_->SetTextColour(gold);
        break;
    }
    case 65:
        awardMovie_ = OpenMovie("Gfx/Bonus/AwardScreen.bik", "SKELLIVAR_BonusAwardScreenBink");
        combineMovie_ = OpenMovie("Gfx/Bonus/BonusCombine.bik", "SKELLIVAR_BonusCombineBink");
        LoadRange(round, 200, 250);
        break;
    case 70:
        LoadRange(round, 0, 100);
        break;
    case 75:
        LoadRange(round, 100, 200);
        LoadRange(round, 250, 251);
        break;
    case 80:
        LoadRange(round, 251, 261);
        break;
    case 85:
        LoadRange(round, 261, 266);
        break;
    case 90:
        LoadRange(round, 266, 271);
        LoadRange(round, 278, 398);
        break;
    case 95:
        // Fills the gaps left by stage 55, which completes the list.
        LoadRange(round, 271, 274);
        LoadRange(round, 275, 276);
        break;
    default:
        break;
    }
    // The step is taken after the stage's work, so the call that enters at 95 ends at 100, and
    // later calls neither load nor count further.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

void VideoSlotSkellivar::DestroyControls() {
    // The engine's controls first: the two panels go with their feature groups.
    VideoSlotMachine::DestroyControls();
    // The sprites hold plain pointers to text areas owned elsewhere, so they are detached before
    // the texts are released below; otherwise they would point at freed memory.
    for (VarnixMovingTexture& overlay : cellOverlays_)
        overlay.SetTextArea(nullptr);
    awardTextSprite_.SetTextArea(nullptr);
    revealSprite_.SetTextArea(nullptr);
    awardMovieSprite_.SetTextArea(nullptr);
    // Each pop-up owns a text area that uses bonusMeterFont_, so the records go before that font
    // is released.
    ClearSpriteRecords(prizePopUps_);
    for (auto& movie : earMovies_)
        movie.reset();
    greyScatterFont_.reset();
    scatterFont_.reset();
    for (auto& text : cellTexts_)
        text.reset();
    // A reset also leaves the pointer null, and the drawing methods test the door movies and the
    // meter text for null before using them.
    doorsCloseMovie_.reset();
    doorsOpenMovie_.reset();
    bonusMeterFont_.reset();
    awardFont_.reset();
    awardMovie_.reset();
    combineMovie_.reset();
    meterText_.reset();
    awardText_.reset();
}

void VideoSlotSkellivar::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    for (const std::string& name : pickTextures_)
        UnloadNamedTexture(name);
    // The names are built again rather than stored, which works because the list depends only on
    // constants. All of them are passed on, whatever stage the loading had reached.
    for (const std::string& name : BonusTextureNames())
        UnloadNamedTexture(name);
}
