// VideoSlotVozovera: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame), its 24 sounds and their release.
#include "machines/downloads/Vozovera/VideoSlotVozovera.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <memory>
#include <string>

namespace T = VideoSlotVozoveraTables;

namespace {

constexpr int CentreMiddle = TextAlignCentre | TextAlignMiddle;
constexpr int LeftMiddle = TextAlignLeft | TextAlignMiddle;

// Indexed by symbol number. Entries 2 and 4 are null, and symbolMovie in LoadStep joins the entry
// to a string, so stages 30 and 35 must leave those two symbols out.
const char* const SymbolMovies[T::SymbolCount] = {"Bag",   "Blackcat",    nullptr, "Ghost", nullptr, "Hand",
                                                  "SpookyHouse", "Witch", "Wild", "Scatter", "GroupOfPumpkins"};
// Runs parallel to SymbolMovies, with the same two gaps. An entry moved in one table must move in
// the other, or a movie plays into another symbol's texture name.
const char* const SymbolMovieTextures[T::SymbolCount] = {
    "BagSymbolBink",   "BlackcatSymbolBink", nullptr,           "GhostSymbolBink",   nullptr,          "HandSymbolBink",
    "SpookyHouseSymbolBink", "WitchSymbolBink", "WildSymbolBink", "ScatterSymbolBink", "GroupSymbolBink"};

const char* const BonusImages[] = {"5MorePicks.png",   "Background.png",     "BonusAmount.png",
                                   "ChooseAPumpkin.png", "Congrats.png",     "PickAPumpkin.png",
                                   "PumpkinPicks.png", "SelectAPumpkin.png", "FrontPumpkins.png",
                                   "PicksPumpkin.png", "GreyWitch.png"};

std::string Gfx(const std::string& name) {
    return std::string(VideoSlotVozovera::ImageFolder) + name;
}

std::string Bonus(const std::string& name) {
    return Gfx("BonusRound/" + name);
}

// The glyphs are counted from '0'. Ten give the digits; eleven take in ':' as well, the character
// after '9', which the patch puts behind a pumpkin's value.
std::unique_ptr<VarnixBitmapFont> LoadFont(const std::string& image, int glyphs, const int* widths) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(std::string(VideoSlotVozovera::FontFolder) + image, glyphs, glyphs, '0', widths);
    return font;
}

// A text area on a rectangle of the 1024 x 768 basis, empty.
std::unique_ptr<VarnixTextArea> MakeText(float x, float y, float w, float h, VarnixBitmapFont* font, int alignment) {
    // Positions and sizes become fractions of the screen: x 512 of 1024 gives 0.5, and y 192 of
    // 768 gives 0.25.
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(x / PixelBasisWidth, y / PixelBasisHeight, w / PixelBasisWidth, h / PixelBasisHeight);
    // The area gets a bare pointer, while the font belongs to a member of the machine. The font
    // therefore has to outlive the area, which sets the order in DestroyControls.
    area->SetFont(font);
    area->SetAlignment(alignment);
    area->SetText(std::string());
    return area;
}

std::unique_ptr<VarnixBinkVideo> OpenMovie(const std::string& file, const std::string& texture, bool alpha) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(std::string(VideoSlotVozovera::MovieFolder) + file, texture, alpha);
    return movie;
}

} // namespace

// Looks count from 0 in the code and from 1 in the file names, while the frame number goes in
// unchanged: look 0, frame 12 gives "Pumpkin1Idle.12.png".
std::string VideoSlotVozovera::IdleFrameName(int look, int frame) {
    return Bonus("Pumpkins/PumpkinIdles/Pumpkin" + std::to_string(look + 1) + "Idle." + FormatTwoDigits(frame) + ".png");
}

std::string VideoSlotVozovera::HoverFrameName(int look, int frame) {
    return Bonus("Pumpkins/PumpkinMOs/Pumpkin" + std::to_string(look + 1) + "MO." + FormatTwoDigits(frame) + ".png");
}

std::string VideoSlotVozovera::OpenFrameName(int look, int frame) {
    // Looks 1 to 9 end on picture 12, which their last frame shows again.
    const int picture = look <= 8 && frame > 12 ? 12 : frame;
    // Look 3 at frame 14 gives "Pumpkin4Select.12.png", but look 9 at frame 14 gives
    // "Pumpkin10Select.14.png". Stage 80 loads by the same limit, so a change here needs the same
    // change there.
    return Bonus("Pumpkins/PumpkinSelect/Pumpkin" + std::to_string(look + 1) + "Select." + FormatTwoDigits(picture) +
                 ".png");
}

// Dust pictures are numbered from 1, so frame 0 is picture 1. The idle, hover and open pictures
// take the frame number as it is.
std::string VideoSlotVozovera::DustFrameName(int frame) {
    return Bonus("PumpkinDust/PumpkinDust." + FormatTwoDigits(frame + 1) + ".png");
}

// Stores the name for drawing and also records it in featureTextures_, the list that
// UnloadFeatureTextures works through. The name is recorded even when there is no draw manager to
// load it.
void VideoSlotVozovera::LoadFeatureTexture(std::string& slot, const std::string& name) {
    slot = name;
    featureTextures_.push_back(name);
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

// One call runs one stage and adds 5, so 25 leads to 30 and the last stage, 95, leads to 100.
// Below 25 the base class does the loading and moves the progress itself.
void VideoSlotVozovera::LoadStep() {
    if (loadProgress_ < 25) {
        Base::LoadStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Loads without recording the name in featureTextures_, so a texture that comes this way needs
    // its own release, as three of them get in UnloadTextures.
    auto load = [draw](std::string& slot, const std::string& name) {
        slot = name;
        if (draw) draw->LoadTexture(name, "General");
    };
    // The slot is thrown away at once. It is there to satisfy LoadFeatureTexture, whose list keeps
    // the name for the release.
    auto loadAll = [this](const std::string& name) {
        std::string slot;
        LoadFeatureTexture(slot, name);
    };
    auto symbolMovie = [this](int symbol, bool alpha) {
        animations_[symbol].LoadVideo(std::string(MovieFolder) + "Symbols/" + SymbolMovies[symbol] + ".bik",
                                      SymbolMovieTextures[symbol], alpha, SpriteAnimationLoop, 0, 1000, -1);
    };
    // The machine's child list gets the bare pointer and the caller takes ownership. Returning the
    // unique_ptr doesn't move the handler itself, so the listed pointer stays good. Input starts
    // disabled.
    auto makeHandler = [this](const char* name, void (*callback)(void*, GUIEvent)) {
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, callback);
        handler->SetInputEnabled(false);
        handler->SetName(name);
        AddChild(handler.get());
        return handler;
    };
    switch (loadProgress_) {
    case 25:
        load(reelPlate_, Gfx("ReelPlate/VozoveraSlotCase.jpg"));
        load(freeSpinCaseImage_, Gfx("ReelPlate/VozoveraSlotCaseFreeSpins.jpg"));
        for (int s = 0; s < T::SymbolCount; ++s)
            load(textureNames_[TexSymbolFirst + s], Gfx(std::string("Symbols/") + T::SymbolFiles[s]));
        // The second condition keeps a long pay chart from running into the TexPlayerBox slot.
        // Pages count from 0 and their files from 1.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page)
            load(textureNames_[TexPayChartFirst + page], Gfx("ReelPlate/Payglass" + std::to_string(page + 1) + ".jpg"));
        load(textureNames_[TexOverlayFirst], Gfx("ReelPlate/LineBetOverlayLEFT.png"));
        load(textureNames_[TexOverlayFirst + 1], Gfx("ReelPlate/LineBetOverlayRIGHT.png"));
        load(frontVinesImage_, Gfx("ReelPlate/FrontVinesReels.png"));
        load(freeSpinFrontVinesImage_, Gfx("ReelPlate/FrontVinesReelsFreeSpins.png"));
        break;
    case 30:
        // Symbols 2 and 4 are passed over because they have no movie.
        for (int s : {0, 1, 3, 5})
            symbolMovie(s, false);
        break;
    case 35:
        for (int s : {6, 7, 8, 9, 10})
            symbolMovie(s, s == T::SymbolWild);
        break;
    case 40:
        // The fonts come before the texts that point to them: the cell texts below and the pumpkin
        // values of stage 90 both use multiplierFont_.
        multiplierFont_ = LoadFont("MultiplierFont.png", 11, T::MultiplierFontWidths);
        multiplierFontGrey_ = LoadFont("MultiplierFontGrey.png", 11, T::MultiplierFontWidths);
        for (int reel = 0; reel < MaxReels; ++reel)
            for (int row = 0; row < 6; ++row) {
                // Cell centres are fractions of the screen, so they are turned into pixels to
                // place a 693 x 95 box around them, half its size to the left and above. A centre
                // of 0.5, 0.5 is pixel 512, 384 and puts the corner at 165.5, 336.5; MakeText
                // turns that back into fractions.
                const VarnixPoint& cell = layout_.cellCentres[reel][row];
                const float x = cell.x * PixelBasisWidth, y = cell.y * PixelBasisHeight;
                cellMultiplierTexts_[reel][row] =
                    MakeText(x - 346.5f, y - 47.5f, 693.0f, 95.0f, multiplierFont_.get(), CentreMiddle);
            }
        break;
    case 45: {
        // The pop-up's clicks come through the engine's in-game bonus group, which it enables by phase
        // and deletes with its controls.
        DropChild(inGameBonusInput_);
        inGameBonusInput_ = makeHandler(PopUpInputName, ChoicePopUpInputCallback);
        LoadFeatureTexture(popUpImage_, Gfx("PopUp/PopUp.png"));
        // Left pumpkin at 0 and 1, right pumpkin at 2 and 3, the plain picture before its "MO"
        // one.
        const char* const pumpkins[4] = {"PumpkinLeft.png", "PumpkinLeftMO.png", "PumpkinRight.png",
                                         "PumpkinRightMO.png"};
        for (int i = 0; i < 4; ++i)
            LoadFeatureTexture(popUpPumpkinImages_[i], Gfx(std::string("PopUp/") + pumpkins[i]));
        break;
    }
    case 50:
        LoadFeatureTexture(popUpPromptImage_, Gfx("PopUp/ChooseAPumpkin.png"));
        LoadFeatureTexture(popUpPrizeImages_[PrizeFreeSpins], Gfx("PopUp/10FreeSpins.png"));
        LoadFeatureTexture(popUpPrizeImages_[PrizePumpkinPatch], Gfx("PopUp/PumpkinPatchBonus.png"));
        break;
    case 55:
        // Goes before the assignment, which destroys the handler held so far; its bare pointer
        // should be off the child list by then.
        DropChild(bonusGameInput_);
        bonusGameInput_ = makeHandler(PatchInputName, PumpkinPatchInputCallback);
        break;
    case 60:
        for (const char* name : BonusImages)
            loadAll(Bonus(name));
        break;
    case 65:
        for (int f = 0; f < T::DustFrames; ++f)
            loadAll(DustFrameName(f));
        break;
    case 70:
        for (int look = 0; look < T::LookCount; ++look)
            for (int f = 0; f < T::IdleFrames; ++f)
                loadAll(IdleFrameName(look, f));
        break;
    case 75:
        for (int look = 0; look < T::LookCount; ++look)
            for (int f = 0; f < T::HoverFrames; ++f)
                loadAll(HoverFrameName(look, f));
        break;
    case 80:
        // Looks 0 to 8 stop after picture 12, since OpenFrameName gives that same name for their
        // later frames. Without the test it would be loaded and recorded several times.
        for (int look = 0; look < T::LookCount; ++look)
            for (int f = 0; f < T::OpenFrames; ++f)
                if (look > 8 || f <= 12) loadAll(OpenFrameName(look, f));
        break;
    case 85:
        skyMovie_ = OpenMovie("BonusRound/Sky.bik", "SkyMovie", false);
        witchMovie_ = OpenMovie("BonusRound/BonusWitch.bik", "WitchMovie", true);
        dustMovie_ = OpenMovie("BonusRound/WitchDust.bik", "DustMovie", true);
        break;
    case 90:
        // The corner at 0, 0 is a placeholder: SetUpPumpkinPatch places the texts for each round.
        // It centres them by this same size, 315 x 95, so the two places must agree.
        for (auto& text : pumpkinValueTexts_)
            text = MakeText(0.0f, 0.0f, 315.0f, 95.0f, multiplierFont_.get(), CentreMiddle);
        break;
    case 95:
        amountFont_ = LoadFont("AMOUNTFONT.png", 10, T::AmountFontWidths);
        bonusAmountText_ = MakeText(820.0f, 4.0f, 167.0f, 43.0f, amountFont_.get(), LeftMiddle);
        bonusTotalText_ = MakeText(353.0f, 139.0f, 260.0f, 55.0f, amountFont_.get(), CentreMiddle);
        break;
    default:
        // At 100 no case matches, and returning here keeps the progress from growing further.
        return; // loaded
    }
    loadProgress_ += 5;
}

// The positions in machineSounds_ are fixed numbers that the patch code uses directly: 0 to 4
// triggers, 5 music, 6 the group of pumpkins, 7 to 11 values, 12 ambience, 13 to 17 hovering, 18
// to 20 the witch, 21 to 23 opening.
void VideoSlotVozovera::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    auto open = [this](int index, const std::string& file, SoundVolumeGroup group) {
        machineSounds_[index] = std::make_unique<VarnixSample>();
        machineSounds_[index]->OpenStreamString(std::string(SoundFolder) + file, group);
    };
    for (int n = 0; n < 5; ++n)
        open(n, "VozoveraBonusTrig" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
    open(5, "PickemBonus/VozoveraPickemMusic.ogg", SoundGroupMusic);
    open(6, "VozoveraGroupOfPumpkins.ogg", SoundGroupEffects);
    for (int n = 0; n < 5; ++n)
        open(7 + n, "PickemBonus/VozoveraMult" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
    open(12, "PickemBonus/VozoveraPickemAmb.ogg", SoundGroupAmbient);
    for (int n = 0; n < 5; ++n)
        open(13 + n, "PickemBonus/VozoveraPumpkinMO" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
    for (int n = 0; n < 3; ++n)
        open(18 + n, "PickemBonus/VozoveraWitchAddPicks" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
    for (int n = 0; n < 3; ++n)
        open(21 + n, "PickemBonus/VozoveraPumpkinHop" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
}

void VideoSlotVozovera::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    // Leaves null pointers behind, which the patch's music code tests for before it plays or
    // fades.
    for (auto& sample : machineSounds_)
        sample.reset();
}

void VideoSlotVozovera::DestroyControls() {
    // The engine's controls first: the two input handlers go with its feature groups.
    VideoSlotMachine::DestroyControls();
    skyMovie_.reset();
    witchMovie_.reset();
    dustMovie_.reset();
    // The texts go before the fonts further down, because they were given bare pointers to them.
    for (auto& text : pumpkinValueTexts_)
        text.reset();
    bonusAmountText_.reset();
    bonusTotalText_.reset();
    for (auto& reel : cellMultiplierTexts_)
        for (auto& text : reel)
            text.reset();
    multiplierFont_.reset();
    multiplierFontGrey_.reset();
    amountFont_.reset();
}

void VideoSlotVozovera::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadFeatureTextures();
    // Stage 25 loaded these three without recording them in featureTextures_, so they are released
    // by name. An empty name means that stage hasn't run.
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (const std::string* name : {&frontVinesImage_, &freeSpinCaseImage_, &freeSpinFrontVinesImage_})
            if (!name->empty()) draw->UnloadTexture(*name);
}

void VideoSlotVozovera::UnloadFeatureTextures() {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (const std::string& name : featureTextures_)
            draw->UnloadTexture(name);
    // Emptied even without a draw manager, so a second call doesn't unload the same names again
    // and a new load starts a fresh list.
    featureTextures_.clear();
}
