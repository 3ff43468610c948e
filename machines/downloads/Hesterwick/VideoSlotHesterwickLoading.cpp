// VideoSlotHesterwick: the staged loading of the machine's own assets (progress 25 to 100, one stage
// a frame) and their release.
#include "machines/downloads/Hesterwick/VideoSlotHesterwick.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <memory>
#include <string>

namespace T = VideoSlotHesterwickTables;

namespace {

// The symbol movies under "Gfx/Symbols/": the symbol, the file and its texture.
struct SymbolMovie {
    // Index into animations_, so a symbol may stand in the table once; a second row would load
    // over the first.
    int symbol;
    const char* file;
    const char* texture;
};
constexpr SymbolMovie SymbolMovies[] = {
    {T::SymbolCherries, "Cherries.bik", "HESTERWICK_SYMBOL_cherries_Bink"},
    {T::SymbolDollarSign, "DollarSign.bik", "HESTERWICK_SYMBOL_dollarsign_Bink"},
    {T::SymbolMelon, "Melon.bik", "HESTERWICK_SYMBOL_melon_Bink"},
    {T::SymbolPlum, "Plum.bik", "HESTERWICK_SYMBOL_plum_Bink"},
    {T::SymbolScatter, "Scatter.bik", "HESTERWICK_SYMBOL_scatter_Bink"},
    {T::SymbolWild, "Wild.bik", "HESTERWICK_SYMBOL_wild_Bink"},
    {T::SymbolBar1, "bar1.bik", "HESTERWICK_SYMBOL_BAR1_Bink"},
    {T::SymbolBar2, "bar2.bik", "HESTERWICK_SYMBOL_BAR2_Bink"},
    {T::SymbolBar3, "bar3.bik", "HESTERWICK_SYMBOL_BAR3_Bink"},
};

// The letter goes into both the file and the texture name of a column's particle movie: column 0
// gives "Particles_B.bik" and "BINGO_B_PARTICLES".
constexpr const char LetterNames[T::ColumnCount] = {'B', 'I', 'N', 'G', 'O'};

// The picker's places in the 1024 x 768 basis: the arrows' left edges, the arrows' tops and size,
// and the two buttons.
constexpr float ArrowX[T::ColumnCount] = {154.0f, 304.0f, 454.0f, 604.0f, 754.0f};
constexpr float HigherArrowY = 117.0f;
constexpr float LowerArrowY = 323.0f;
constexpr float ArrowWidth = 116.0f;
constexpr float ArrowHeight = 71.0f;
// Rectangles are handed over as fractions of the screen, hence the division by the basis: a left
// edge of 284 becomes about 0.277.
constexpr VarnixRect RandomizeRect{284.0f / 1024.0f, 393.0f / 768.0f, 156.0f / 1024.0f, 51.0f / 768.0f};
constexpr VarnixRect PlayRect{584.0f / 1024.0f, 393.0f / 768.0f, 156.0f / 1024.0f, 51.0f / 768.0f};

std::string FilePath(const std::string& name) {
    return std::string(VideoSlotHesterwick::FileFolder) + name;
}

// The bonus screen's fonts: file and the widths of "0" .. "9".
struct FontFile {
    const char* file;
    int widths[10];
};
// The row order is the index into bonusFonts_, which LoadBonusTexts reads through FontBonus,
// FontBonusTotal, FontLadder and FontBallsLeft. Moving a row here gives those texts another font.
constexpr FontFile BonusFontFiles[6] = {
    {"bingo1to12Font.png", {26, 22, 25, 28, 28, 28, 25, 27, 28, 26}},
    {"bingo1to12FontLit.png", {26, 22, 25, 28, 28, 28, 25, 27, 28, 26}},
    {"BonusFont.png", {51, 41, 48, 54, 54, 53, 50, 52, 54, 50}},
    {"BonusTotalFont.png", {46, 38, 44, 50, 50, 48, 44, 47, 49, 45}},
    {"BonusTotalFontGrey.png", {46, 38, 44, 50, 50, 48, 44, 47, 49, 45}},
    {"ballsRemainFont.png", {26, 23, 26, 28, 28, 28, 26, 28, 28, 26}},
};

constexpr int CentreMiddle = TextAlignCentre | TextAlignMiddle;
constexpr int LeftMiddle = TextAlignLeft | TextAlignMiddle;

// A text area on a rectangle of the 1024 x 768 basis, empty.
std::unique_ptr<VarnixTextArea> MakeText(float x, float y, float w, float h, VarnixBitmapFont* font, int alignment) {
    // The caller owns the area, while the font is passed as a plain pointer and stays owned by
    // bonusFonts_. The fonts must therefore be loaded before the texts are made and released after
    // them.
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(x / 1024.0f, y / 768.0f, w / 1024.0f, h / 768.0f);
    area->SetFont(font);
    area->SetAlignment(alignment);
    area->SetText(std::string());
    return area;
}

// The five value texts zigzag: each stands 119 further right than the last, and the tops alternate
// between 328 and 458.
constexpr float BallTextX[T::BallCount] = {49.0f, 168.0f, 287.0f, 406.0f, 525.0f};
constexpr float BallTextY[T::BallCount] = {328.0f, 458.0f, 328.0f, 458.0f, 328.0f};
constexpr const char* BallHighlightFiles[T::BallCount] = {"SelectBallRedMO.jpg", "SelectBallOrangeMO.jpg",
                                                          "SelectBallYellowMO.jpg", "SelectBallGreenMO.jpg",
                                                          "SelectBallBlueMO.jpg"};

} // namespace

// Does one stage a call and then moves the progress on by 5, so every 5 from 25 to 95 needs its
// own case. The order matters: the fonts of stage 50 must exist before the texts of stages 80 to
// 95 take pointers to them, and the picker's buttons at 40 take their sounds from samples_ and
// machineSamples_, which have to be filled by then.
void VideoSlotHesterwick::LoadStep() {
    // Below 25 the base class does the loading and moves the progress itself; the step at the end
    // of this method is skipped.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    switch (loadProgress_) {
    case 25:
        LoadReelArt();
        break;
    case 30:
        LoadSymbolMovies();
        break;
    case 35:
        LoadImage(pickerBackImage_, "LuckyNumberPickScreen/PickYourNumbers.png");
        for (int d = 0; d < 10; ++d) {
            LoadImage(tensDigitImages_[d], "LargeBingoBallNumbers/BallsFontLeft." + std::to_string(d) + ".png");
            LoadImage(unitsDigitImages_[d], "LargeBingoBallNumbers/BallsFontRight." + std::to_string(d) + ".png");
        }
        break;
    case 40:
        LoadPickerControls();
        break;
    case 45:
        // Lamps are stored from 0 but named from 1, so the lamp of number n is lampImages_[n - 1],
        // the same offset that calledFlags_ uses.
        for (int n = 0; n < T::HighestNumber; ++n)
            LoadImage(lampImages_[n], "SelectedNumbers/Selected." + FormatTwoDigits(n + 1) + ".jpg");
        for (int column = 0; column < T::ColumnCount; ++column) {
            auto movie = std::make_unique<VarnixBinkVideo>();
            const std::string letter(1, LetterNames[column]);
            movie->Open(FilePath("Gfx/Symbols/Particles_" + letter + ".bik"), "BINGO_" + letter + "_PARTICLES", true);
            particleMovies_[column] = std::move(movie);
        }
        LoadImage(checkImage_, "Check.png");
        break;
    case 50:
        LoadBonusFonts();
        break;
    case 55:
        OpenInputHandlers();
        LoadImage(bonusBackImage_, "Bonus/BonusBack.jpg");
        break;
    case 60:
        for (int j = 0; j < T::CardLineCount; ++j)
            LoadImage(ladderHighlights_[j], "Bonus/bingo" + FormatTwoDigits(j + 1) + ".jpg");
        break;
    case 65:
        for (int b = 0; b < T::BallCount; ++b)
            LoadImage(ballHighlights_[b], std::string("Bonus/") + BallHighlightFiles[b]);
        break;
    case 70:
        LoadImage(bonusTubeOverlay_, "Bonus/TubeOverlay.png");
        LoadImage(twoXUnlitImage_, "Bonus/TwoX_Unlit.png");
        LoadImage(twoXLitImage_, "Bonus/TwoX_Lit.png");
        break;
    case 75: {
        // Slot i holds the picture of multiplier 2 * (i + 1), so X8 is in slot 3.
        const int multipliers[5] = {2, 4, 6, 8, 10};
        for (int i = 0; i < 5; ++i)
            LoadImage(multiplierImages_[i], "Bonus/X" + std::to_string(multipliers[i]) + ".jpg");
        // The two lists run in parallel and fix the order of lineMovies_: vertical, horizontal,
        // then the two diagonals.
        const char* const files[4] = {"Bonus/VertBingo.bik", "Bonus/HorizBingo.bik", "Bonus/DiagBingo1.bik",
                                      "Bonus/DiagBingo2.bik"};
        const char* const textures[4] = {"VertBingoBink", "HorizBingoBink", "Diag1BingoBink", "Diag2BingoBink"};
        for (int i = 0; i < 4; ++i) {
            auto movie = std::make_unique<VarnixBinkVideo>();
            movie->Open(FilePath(std::string("Gfx/") + files[i]), textures[i], true);
            lineMovies_[i] = std::move(movie);
        }
        break;
    }
    case 80:
        LoadImage(selectBallBackImage_, "Bonus/SelectBallBack.jpg");
        // The stage number is passed on and picks the group of texts to make, so a stage that
        // moves here must move in LoadBonusTexts as well.
        LoadBonusTexts(80);
        LoadImage(congratsBackImage_, "Bonus/CongratsBack.jpg");
        break;
    case 85:
    case 90:
    case 95:
        LoadBonusTexts(loadProgress_);
        break;
    // A value without a stage loads nothing but still advances below, so loading can't stall on
    // it.
    default:
        break;
    }
    // The last stage runs at 95 and leaves 100; further calls then change nothing.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

// Keeps the full texture name in the slot and loads the texture under it. UnloadTextures and
// UnloadBonusTextures later release by that same name, so a slot must not be overwritten while its
// texture is loaded. The name is stored even when there is no draw manager.
void VideoSlotHesterwick::LoadImage(std::string& slot, const std::string& name) {
    slot = std::string(ImageFolder) + name;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(slot, "General");
}

void VideoSlotHesterwick::LoadReelArt() {
    LoadImage(reelPlate_, "Reelplate.jpg");
    LoadImage(tubeOverlayImage_, "TubesOverlay.png");
    for (int s = 0; s < T::SymbolCount; ++s)
        LoadImage(textureNames_[TexSymbolFirst + s], std::string("Symbols/") + T::SymbolImages[s]);
    // The pay chart pages share textureNames_ with other pictures. The second condition stops a
    // high page count from running into the slots from TexPlayerBox on. Slots count from 0 and
    // files from 1, so the first page is "Payglass1.jpg".
    for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page)
        LoadImage(textureNames_[TexPayChartFirst + page], "Payglass/Payglass" + std::to_string(page + 1) + ".jpg");
    LoadImage(textureNames_[TexOverlayFirst], "LineBetOverlayL.png");
    LoadImage(textureNames_[TexOverlayFirst + 1], "LineBetOverlayR.png");
}

void VideoSlotHesterwick::LoadSymbolMovies() {
    for (const SymbolMovie& movie : SymbolMovies)
        animations_[movie.symbol].LoadVideo(FilePath(std::string("Gfx/Symbols/") + movie.file), movie.texture, true,
                                            SpriteAnimationLoop, 0, 1000, -1);
}

// Builds the ten arrows and the two buttons of the number picker. They start switched off, and
// ShowLuckyNumberPicker turns them on when a card is dealt.
void VideoSlotHesterwick::LoadPickerControls() {
    const std::string folder = std::string(ImageFolder) + "LuckyNumberPickScreen/";
    auto make = [this, &folder](std::unique_ptr<VarnixButton>& slot, const std::string& name, const VarnixRect& rect,
                                const std::string& image, GUIEventCallback callback, VarnixSample* pressSound) {
        // A button left from an earlier load is taken out before its slot is filled again, so the
        // parent doesn't keep a child that the assignment below would destroy.
        DropChild(slot);
        auto button = std::make_unique<VarnixButton>();
        // Three pictures make up a button's looks: the plain file, the one ending in "MO" and the
        // one ending in "OC". "Play" thus needs Play.png, PlayMO.png and PlayOC.png.
        const std::string looks[3] = {folder + image + ".png", folder + image + "MO.png", folder + image + "OC.png"};
        if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
            for (const std::string& look : looks)
                draw->LoadTexture(look, "General");
        button->Setup(name, rect, rect, looks[0], looks[1], looks[2], std::string());
        // The callbacks are static and get this object back as their context, so the pointer given
        // here must be a VideoSlotHesterwick.
        button->SetCallback(this, callback);
        button->SetSounds(pressSound, samples_[SampleButtonRelease].get(), machineSamples_[SampleMouseOver].get());
        button->SetStates(false, false, false);
        // The parent gets a plain pointer and the slot keeps the ownership, which is why the
        // release goes through DropChild and not a bare reset.
        AddChild(button.get());
        slot = std::move(button);
    };
    VarnixSample* press = samples_[SampleButtonPress].get();
    for (int column = 0; column < T::ColumnCount; ++column) {
        // Both arrows of a column carry the same name, ending in 1 to 5. ColumnOfControl reads the
        // column from that digit, and the direction comes from the callback alone.
        const std::string name = LuckyNumbersButtonName + std::to_string(column + 1);
        const float x = ArrowX[column] / 1024.0f;
        make(higherArrows_[column], name,
             VarnixRect{x, HigherArrowY / 768.0f, ArrowWidth / 1024.0f, ArrowHeight / 768.0f}, "ArrowHigher",
             OnLuckyNumberHigherCallback, press);
        make(lowerArrows_[column], name,
             VarnixRect{x, LowerArrowY / 768.0f, ArrowWidth / 1024.0f, ArrowHeight / 768.0f}, "ArrowLower",
             OnLuckyNumberLowerCallback, press);
    }
    // Randomize has its own press sound from the machine's samples; the arrows and Play share the
    // common one.
    make(randomizeButton_, RandomizeButtonName, RandomizeRect, "Random", OnLuckyNumbersRandomizeCallback,
         machineSamples_[SampleRandomize].get());
    make(playButton_, PlayButtonName, PlayRect, "Play", OnLuckyNumbersPlayCallback, press);
}

void VideoSlotHesterwick::LoadBonusFonts() {
    for (int i = 0; i < 6; ++i) {
        auto font = std::make_unique<VarnixBitmapFont>();
        // The picture holds the digits from '0' on, and the ten widths are matched to them in that
        // order.
        font->LoadFromImage(FilePath(std::string("Fonts/") + BonusFontFiles[i].file), 10, 10, '0',
                            BonusFontFiles[i].widths);
        bonusFonts_[i] = std::move(font);
    }
}

// Makes the bonus round's text areas in four groups, one for each of the stages 80 to 95. They are
// created empty, only with place, font and alignment.
void VideoSlotHesterwick::LoadBonusTexts(int stage) {
    // Taken from the fonts of stage 50; run earlier, this would be null and the texts would have
    // no font.
    VarnixBitmapFont* total = bonusFonts_[FontBonusTotal].get();
    switch (stage) {
    case 80:
        congratsTexts_[0] = MakeText(101.0f, 355.0f, 100.0f, 67.0f, total, CentreMiddle);
        congratsTexts_[1] = MakeText(468.0f, 355.0f, 100.0f, 67.0f, total, CentreMiddle);
        congratsTexts_[2] = MakeText(30.0f, 434.0f, 650.0f, 102.0f, bonusFonts_[FontBonus].get(), CentreMiddle);
        break;
    case 85:
        for (int b = 0; b < T::BallCount; ++b)
            valueTexts_[b] = MakeText(BallTextX[b], BallTextY[b], 136.0f, 136.0f, total, CentreMiddle);
        break;
    case 90:
        for (int i = 0; i < T::CardCellCount; ++i) {
            // The cells run down the columns: i / 5 is the column and i % 5 the row. Cell 7 is
            // column 1, row 2, so x is 35 + 129 = 164 and y is 107 + 258 = 365. The centre cell
            // gets an area as well, parked at 0, 0, so cardTexts_ has no gap.
            const float x = i == T::CardCentreCell ? 0.0f : 35.0f + 129.0f * static_cast<float>(i / 5);
            const float y = i == T::CardCentreCell ? 0.0f : 107.0f + 129.0f * static_cast<float>(i % 5);
            cardTexts_[i] = MakeText(x, y, 124.0f, 124.0f, bonusFonts_[FontBonus].get(), CentreMiddle);
        }
        break;
    case 95:
        // One row for each line of the ladder, 42 apart: row 3 has its top at 96 + 126 = 222.
        for (int j = 0; j < T::CardLineCount; ++j)
            ladderTexts_[j] = MakeText(904.0f, 96.0f + 42.0f * static_cast<float>(j), 110.0f, 43.0f,
                                       bonusFonts_[FontLadder].get(), LeftMiddle);
        bonusTotalText_ = MakeText(764.0f, 691.0f, 247.0f, 67.0f, total, CentreMiddle);
        ballsLeftText_ = MakeText(632.0f, 28.0f, 277.0f, 43.0f, bonusFonts_[FontBallsLeft].get(), CentreMiddle);
        break;
    default:
        break;
    }
}

void VideoSlotHesterwick::OpenInputHandlers() {
    // Each handler fills one of the engine's feature input groups, which the engine enables by
    // phase and deletes with its controls.
    struct Handler {
        // Points at the member itself, so that the loop below can fill either group in the same
        // way.
        std::unique_ptr<VarnixInputListener>* group;
        const char* name;
        GUIEventCallback callback;
    };
    const Handler handlers[2] = {{&inGameBonusInput_, OnReelsInputName, HesterwickOnReelsCallback},
                                 {&bonusGameInput_, BonusInputName, HesterwickBonusScreenCallback}};
    for (const Handler& h : handlers) {
        // As with the picker's buttons, an earlier handler is taken out before the new one goes
        // in.
        DropChild(*h.group);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, h.callback);
        // Handlers start disabled, so that clicks and keys don't reach the callbacks before the
        // feature is running.
        handler->SetInputEnabled(false);
        handler->SetName(h.name);
        // This has to come before the move below, which leaves the local pointer null.
        AddChild(handler.get());
        *h.group = std::move(handler);
    }
}

// --- release ---------------------------------------------------------------------------------------------

void VideoSlotHesterwick::DestroyControls() {
    // The engine's controls first: the two input handlers go with its feature groups.
    VideoSlotMachine::DestroyControls();
    // The arrows are children of this object and must be dropped from it; the movies are not, so a
    // reset is enough.
    for (int column = 0; column < T::ColumnCount; ++column) {
        DropChild(higherArrows_[column]);
        DropChild(lowerArrows_[column]);
        particleMovies_[column].reset();
    }
    DropChild(randomizeButton_);
    DropChild(playButton_);
    for (auto& movie : lineMovies_)
        movie.reset();
    // All the text areas go before the fonts, since they were given plain pointers to them.
    for (auto& text : ladderTexts_)
        text.reset();
    for (auto& text : cardTexts_)
        text.reset();
    for (auto& text : valueTexts_)
        text.reset();
    for (auto& text : congratsTexts_)
        text.reset();
    bonusTotalText_.reset();
    ballsLeftText_.reset();
    // Last on purpose: by now no text area is left that could still refer to a font.
    for (auto& font : bonusFonts_)
        font.reset();
}

// Releases the reel and picker textures by the names LoadImage stored, then hands over to
// UnloadBonusTextures for the rest.
void VideoSlotHesterwick::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    auto unload = [draw](const std::string& name) {
        // A slot is empty when its loading stage was never reached, so a load that was broken off
        // can be released too.
        if (!name.empty()) draw->UnloadTexture(name);
    };
    unload(tubeOverlayImage_);
    for (const std::string& name : tensDigitImages_)
        unload(name);
    for (const std::string& name : unitsDigitImages_)
        unload(name);
    unload(checkImage_);
    unload(pickerBackImage_);
    for (const std::string& name : lampImages_)
        unload(name);
    UnloadBonusTextures();
}

// Releases only what the bonus round's pictures take up. It looks up the draw manager itself, so
// it doesn't depend on UnloadTextures having done so.
void VideoSlotHesterwick::UnloadBonusTextures() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    auto unload = [draw](const std::string& name) {
        if (!name.empty()) draw->UnloadTexture(name);
    };
    unload(bonusBackImage_);
    for (const std::string& name : ladderHighlights_)
        unload(name);
    for (const std::string& name : ballHighlights_)
        unload(name);
    unload(bonusTubeOverlay_);
    unload(twoXUnlitImage_);
    unload(twoXLitImage_);
    for (const std::string& name : multiplierImages_)
        unload(name);
    unload(selectBallBackImage_);
    unload(congratsBackImage_);
}
