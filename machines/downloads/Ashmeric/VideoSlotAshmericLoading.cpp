// VideoSlotAshmeric: the staged loading of the machine's own assets (one stage a frame from progress
// 25), the sample bank, and their release.
#include "machines/downloads/Ashmeric/VideoSlotAshmeric.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace T = VideoSlotAshmericTables;

namespace {

// The digit fonts: ten glyphs from '0' in one row.
constexpr int SmallFontWidths[10] = {41, 27, 32, 32, 41, 33, 35, 37, 33, 33};
// The small widths are three quarters of these, rounded: 54 gives 40.5 and so 41, 36 gives 27. If
// the full font changes, both tables need new widths.
constexpr int FullFontWidths[10] = {54, 36, 42, 43, 54, 44, 46, 49, 44, 44};
constexpr int CentreMiddle = TextAlignCentre | TextAlignMiddle;

// LoadStep loads these by index in three groups, 0 to 3, 4 to 6 and 7 to 9, so an added picture
// needs a larger array and a wider last loop.
constexpr const char* BonusImages[10] = {"BonusScreenBG.jpg", "Acorn.png",         "AcornMO.png",
                                         "AcornDesat.png",    "ChangeNumberMO.png", "CongratsPopup.png",
                                         "FormulaBoxMO.png",  "TakeCreditsMO.png", "TakeCreditsPopup.png",
                                         "SelectABox.png"};

std::string AshmericFile(const std::string& name) {
    return std::string(VideoSlotAshmeric::FileFolder) + name;
}

// The caller owns the font, while text areas are given a plain pointer to it, so it has to stay
// alive as long as they use it. The array reference makes the compiler reject a table without
// exactly ten widths.
std::unique_ptr<VarnixBitmapFont> LoadAshmericFont(const std::string& file, const int (&widths)[10]) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(AshmericFile("Fonts/" + file), 10, 10, '0', widths);
    return font;
}

// A centred text area over a rectangle in pixels of the 1024 x 768 screen.
std::unique_ptr<VarnixTextArea> MakeAshmericText(const float (&rect)[4], VarnixBitmapFont* font) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(rect[0] / 1024.0f, rect[1] / 768.0f, rect[2] / 1024.0f, rect[3] / 768.0f);
    area->SetFont(font);
    area->SetAlignment(CentreMiddle);
    area->SetText(std::string());
    return area;
}

// The second name is the texture the movie is opened with; callers give each movie a different one
// so that several can be open together.
std::unique_ptr<VarnixBinkVideo> OpenAshmericMovie(const std::string& file, const std::string& texture) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(AshmericFile(file), texture, true);
    return movie;
}

} // namespace

// Notes the name so that UnloadTextures can release it. The pictures loaded by LoadStep's own
// helper go into named slots instead and are not on this list.
void VideoSlotAshmeric::LoadImage(const std::string& name) {
    ownTextures_.push_back(name);
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

// The base class handles progress below 25; from there each call runs the one stage matching
// loadProgress_ and adds 5. A value with no case falls to the default and stops the count, so
// stages must follow in steps of 5 without a gap, up to the end at 100.
void VideoSlotAshmeric::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Stores the name in the slot even when there is no draw manager, so the slots are filled
    // either way.
    auto load = [draw](std::string& slot, const std::string& name) {
        slot = name;
        if (draw) draw->LoadTexture(name, "General");
    };
    auto loadMovies = [this](std::initializer_list<int> symbols) {
        for (int s : symbols)
            animations_[s].LoadVideo(AshmericFile(std::string("Gfx/Symbols/") + T::SymbolNames[s] + ".bik"),
                                     T::SymbolMovieTextures[s], true, 1, 0, 1000, -1);
    };
    switch (loadProgress_) {
    case 25:
        load(reelPlate_, std::string(ImageFolder) + "ReelPlateBG.jpg");
        for (int s = 0; s < T::SymbolCount; ++s)
            load(textureNames_[TexSymbolFirst + s], std::string(ImageFolder) + "Symbols/" + T::SymbolNames[s] + ".png");
        // The second limit stops the pages before TexPlayerBox, so a larger page count cannot
        // overwrite the slots that follow.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page)
            load(textureNames_[TexPayChartFirst + page],
                 std::string(ImageFolder) + "Payglass/Page" + std::to_string(page + 1) + ".jpg");
        load(textureNames_[TexOverlayFirst], std::string(ImageFolder) + "LineBetOverlayLEFT.png");
        load(textureNames_[TexOverlayFirst + 1], std::string(ImageFolder) + "LineBetOverlayRIGHT.png");
        break;
    case 30:
        loadMovies({T::SymbolFreeSpin, T::SymbolEquation, T::SymbolButterfly, T::SymbolGoblin, T::SymbolRainbow});
        break;
    case 35:
        loadMovies({T::SymbolScatter, T::SymbolToadstools, T::SymbolWand, T::SymbolWild});
        break;
    // Has nothing to load but must stay: without this case the default would return at 40 and the
    // later stages would not run.
    case 40:
        break;
    case 45:
        LoadImage(std::string(ImageFolder) + "ReelsOverlay.png");
        LoadImage(std::string(ImageFolder) + "TreesOverlay.png");
        animations_[40].LoadFrames(std::string(ImageFolder) + "Logo", 1, 1, ".png", 1, 12.0f, 1, 0, 0, 0, 1000);
        break;
    case 50: {
        // Removes a handler left from an earlier load before the new one replaces it, so two are
        // not attached at once.
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        // Passes this as the context that BonusInputCallback casts back to the machine.
        handler->SetCallback(this, BonusInputCallback);
        // Starts disabled so that clicks on the reels do not reach the bonus; EndBonusScreen
        // returns it to this state.
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        // The child list gets a plain pointer, while bonusGameInput_ keeps the ownership. Moving
        // the unique_ptr afterwards leaves the object's address unchanged.
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        break;
    }
    case 55:
        for (int n = 0; n < 4; ++n)
            LoadImage(std::string(BonusImageFolder) + BonusImages[n]);
        break;
    case 60:
        for (int n = 4; n < 7; ++n)
            LoadImage(std::string(BonusImageFolder) + BonusImages[n]);
        break;
    case 65:
        for (int n = 7; n < 10; ++n)
            LoadImage(std::string(BonusImageFolder) + BonusImages[n]);
        break;
    case 70:
        pickMovie_ = OpenAshmericMovie("Gfx/Bonus/PickAcorn.bik", "PickAcornBonusBink");
        fairyDustMovie_ = OpenAshmericMovie("Gfx/Bonus/EquationBoxFairyDust.bik", "EquationBoxFairyDustBonusBink");
        break;
    // The fonts come before stages 80 to 90, whose text areas take pointers to them; in the other
    // order those areas would be given null.
    case 75:
        fontDesat_ = LoadAshmericFont("BonusFontTemplate75percentDesat.png", SmallFontWidths);
        font75_ = LoadAshmericFont("BonusFont75Percent.png", SmallFontWidths);
        fontFull_ = LoadAshmericFont("BonusFont.png", FullFontWidths);
        break;
    case 80:
        totalText_ = MakeAshmericText(T::TotalTextRect, fontFull_.get());
        for (int n = 0; n < T::AcornCount; ++n)
            acornTexts_[n] = MakeAshmericText(T::AcornNumberRects[n], fontDesat_.get());
        break;
    case 85:
        for (int n = 0; n < T::BoxCount; ++n)
            formulaTexts_[n] = MakeAshmericText(T::FormulaTextRects[n], font75_.get());
        break;
    case 90:
        popupWinText_ = MakeAshmericText(T::PopupWinTextRect, fontFull_.get());
        break;
    case 95: {
        const std::string folder = "Gfx/FreeSpinsBonus/";
        walkMovie_ = OpenAshmericMovie(folder + "OmmelinWalkCycle.bik", "OmmelinWalkCycleBINK");
        touchHighMovie_ = OpenAshmericMovie(folder + "OmmelinTouchSymbolHigh.bik", "OmmelinTouchSymbolHighBINK");
        touchLowMovie_ = OpenAshmericMovie(folder + "OmmelinTouchSymbolLow.bik", "OmmelinTouchSymbolLowBINK");
        // Every cell gets its own movie so that transitions can run independently, and its number
        // keeps the texture names apart: with 5 cells to a reel, reel 2 and cell 3 would give 13.
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int cell = 0; cell < CellsPerReel; ++cell)
                transitionMovies_[reel][cell] = OpenAshmericMovie(
                    folder + "WildTransition.bik", "WildTransition" + std::to_string(reel * CellsPerReel + cell));
        break;
    }
    default:
        return; // loaded
    }
    loadProgress_ += 5;
}

// --- the sample bank ----------------------------------------------------------------------------------------

void VideoSlotAshmeric::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // Samples join the effects group unless told otherwise; the bonus music names the music group,
    // so it follows that volume.
    auto open = [](const std::string& name, SoundVolumeGroup group = SoundGroupEffects) {
        auto sample = std::make_unique<VarnixSample>();
        sample->OpenStreamString(std::string(SoundFolder) + name, group);
        return sample;
    };
    for (int n = 0; n < 5; ++n)
        sounds_.bonusTrig[n] = open("HaspinBonusTrig" + std::to_string(n + 1) + ".ogg");
    sounds_.pickemMusic = open("Bonus/HaspinPickemMusic.ogg", SoundGroupMusic);
    // File numbers are one above the index, the same pairing PlayNumberSound uses when it asks for
    // a sound and its file name.
    for (int n = 0; n < 5; ++n)
        sounds_.numbers[n] = open("Bonus/HaspinNumber" + std::to_string(n + 1) + ".ogg");
    sounds_.numbersLand = open("Bonus/HaspinNumbersLand.ogg");
    sounds_.mouseOver = open("Bonus/HaspinMouseOver.ogg");
    sounds_.walkLoop = open("Bonus/HaspinOmmelinWalkLoop.ogg");
    sounds_.wild = open("Bonus/HaspinOmmelinWild.ogg");
}

// Resetting the pointers frees the samples and leaves null behind, so calling this twice does no
// harm and LoadSounds can fill them again.
void VideoSlotAshmeric::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    // Both arrays can share one loop because they have the same type; an array of another length
    // would need its own.
    for (auto* bank : {&sounds_.bonusTrig, &sounds_.numbers})
        for (auto& s : *bank)
            s.reset();
    for (auto* s : {&sounds_.pickemMusic, &sounds_.numbersLand, &sounds_.mouseOver, &sounds_.walkLoop, &sounds_.wild})
        s->reset();
}

// --- release ------------------------------------------------------------------------------------------------

void VideoSlotAshmeric::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    // Nothing may keep drawing a movie or text area that goes.
    for (auto& acorn : acorns_) {
        // Assigning a new object drops the pointer to the text area set by DealAcorns, and with it
        // any animation still running.
        acorn.texture = VarnixMovingTexture();
        acorn.number = VarnixMovingTexture();
    }
    for (auto& f : formulaTextures_)
        f = VarnixMovingTexture();
    fairyDust_.SetBinkVideo(nullptr);
    creature_.SetBinkVideo(nullptr);
    // Cleared before the movies are freed below, so it is not left pointing at one that is gone.
    touchMovie_ = nullptr;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int cell = 0; cell < CellsPerReel; ++cell) {
            // Each transition lets go of its movie before that movie is freed on the next line.
            transitions_[reel][cell].SetBinkVideo(nullptr);
            transitionMovies_[reel][cell].reset();
        }
    pickMovie_.reset();
    fairyDustMovie_.reset();
    walkMovie_.reset();
    touchHighMovie_.reset();
    touchLowMovie_.reset();
    totalText_.reset();
    popupWinText_.reset();
    for (auto& t : formulaTexts_)
        t.reset();
    for (auto& t : acornTexts_)
        t.reset();
    // The fonts go last, after the text areas that hold plain pointers to them.
    fontDesat_.reset();
    font75_.reset();
    fontFull_.reset();
}

void VideoSlotAshmeric::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (const std::string& name : ownTextures_)
            draw->UnloadTexture(name);
    // Emptied so that a second call unloads nothing twice and a later load starts a new list.
    ownTextures_.clear();
}
