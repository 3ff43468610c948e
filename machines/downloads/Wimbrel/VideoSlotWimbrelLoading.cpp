// VideoSlotWimbrel: the staged loading of the machine's own assets (one stage a frame from progress
// 25), the sample bank, and their release.
#include "machines/downloads/Wimbrel/VideoSlotWimbrel.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"

#include <memory>
#include <string>

namespace T = VideoSlotWimbrelTables;

namespace {

// The digit fonts: ten glyphs from '0' in one row.
constexpr int PillFontWidths[10] = {35, 28, 35, 35, 35, 35, 35, 35, 35, 35};
// Index 0 is the digit 0, so the narrower second entry (27 against 36) is the digit 1.
constexpr int BonusFontWidths[10] = {36, 27, 36, 36, 36, 36, 36, 36, 36, 36};
constexpr int CentreMiddle = TextAlignCentre | TextAlignMiddle;

std::string File(const std::string& name) {
    return std::string(VideoSlotWimbrel::FileFolder) + name;
}

// The widths are taken as a reference to exactly ten ints, so a table of another length does not
// compile.
std::unique_ptr<VarnixBitmapFont> LoadFont(const std::string& file, const int (&widths)[10]) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(File("Fonts/" + file), 10, 10, '0', widths);
    return font;
}

// The area receives the font as a bare pointer and does not share its ownership. The fonts
// therefore have to be loaded first: stage 50 loads them, stages 55 and 60 make the texts.
std::unique_ptr<VarnixTextArea> MakeText(float x, float y, float w, float h, VarnixBitmapFont* font) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(x, y, w, h);
    area->SetFont(font);
    area->SetAlignment(CentreMiddle);
    area->SetText(std::string());
    return area;
}

// The texture name is given apart from the file name, so one file can be opened several times with
// a separate texture for each copy, as stages 65 and 70 do.
std::unique_ptr<VarnixBinkVideo> OpenMovie(const std::string& file, const std::string& texture) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(File(file), texture, true);
    return movie;
}

// The four tables below are indexed by the virus kind and must keep the same order: chills, fever,
// sniffles.
constexpr const char* IdleMovieFiles[T::VirusKinds] = {"Gfx/Bonus/BonusChills.bik", "Gfx/Bonus/BonusFever.bik",
                                                       "Gfx/Bonus/BonusSniffles.bik"};
// Stage 65 appends the virus's number to these, giving CHILLS_Bink0, CHILLS_Bink1 and so on.
constexpr const char* IdleMovieTextures[T::VirusKinds] = {"CHILLS_Bink", "FEVER_Bink", "SNIFFLES_Bink"};
constexpr const char* PopMovieFiles[T::VirusKinds] = {"Gfx/Bonus/ChillsPop.bik", "Gfx/Bonus/FeverPop.bik",
                                                      "Gfx/Bonus/SnifflesPop.bik"};
constexpr const char* PopMovieTextures[T::VirusKinds] = {"CHILLSPOP_Bink", "FEVERPOP_Bink", "SNIFFLESPOP_Bink"};

} // namespace

// Records the name as well as loading it, because UnloadBonusTextures releases exactly what this
// list holds. An image loaded some other way would not be released there.
void VideoSlotWimbrel::LoadImage(const std::string& name) {
    bonusTextures_.push_back(name);
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

// Does one stage a call and then adds 5 to the progress: the base class works below 25, this
// method handles 25 to 45, and LoadBonusStep handles 50 to 95. The base class has to arrive at
// exactly 25, since a value between two cases falls to the default and the progress stops moving.
void VideoSlotWimbrel::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    // At 100 this test fails and the switch below meets no case, so further calls do nothing.
    if (loadProgress_ >= 50 && loadProgress_ < 100) {
        LoadBonusStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // The name is stored in the slot even when there is no draw manager to load it. These textures
    // are not entered in bonusTextures_.
    auto load = [draw](std::string& slot, const std::string& name) {
        slot = name;
        if (draw) draw->LoadTexture(name, "General");
    };
    // The symbol's number is the index into animations_ and into both movie tables. The symbols
    // are spread over three stages to keep each call short.
    auto loadMovies = [this](std::initializer_list<int> symbols) {
        for (int s : symbols)
            animations_[s].LoadVideo(File(std::string("Gfx/Symbols/") + T::SymbolMovieFiles[s]),
                                     T::SymbolMovieTextures[s], false, SpriteAnimationLoop, 0, 1000, 0);
    };
    switch (loadProgress_) {
    case 25:
        load(reelPlate_, std::string(ImageFolder) + "ReelPlate.jpg");
        for (int s = 0; s < T::SymbolCount; ++s)
            load(textureNames_[TexSymbolFirst + s],
                 std::string(ImageFolder) + "Symbols/" + T::SymbolNames[s] + ".00.png");
        // Two limits apply: the number of pages and the slots that lie before TexPlayerBox.
        // Without the second, a long pay chart would overwrite the texture names that follow.
        // Slots count from 0 and files from 1.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page)
            load(textureNames_[TexPayChartFirst + page],
                 std::string(ImageFolder) + "Payglass/Payglass" + std::to_string(page + 1) + ".jpg");
        load(textureNames_[TexOverlayFirst], std::string(ImageFolder) + "LineBetOverlayLEFT.png");
        load(textureNames_[TexOverlayFirst + 1], std::string(ImageFolder) + "LineBetOverlayRIGHT.png");
        break;
    case 30:
        loadMovies({T::SymbolAmbulance, T::SymbolBonus, T::SymbolChills, T::SymbolDoctorThink});
        break;
    case 35:
        loadMovies({T::SymbolFever, T::SymbolNurse});
        break;
    case 40:
        loadMovies({T::SymbolOperation, T::SymbolSign, T::SymbolSniffles, T::SymbolWild});
        break;
    case 45:
        // Slot 40 is set aside for the logo. The symbol movies use their symbol number as the slot
        // in the same array, so no symbol may be given that number.
        animations_[40].LoadVideo(File("Gfx/ReelPlateBip.bik"), "WIMBREL_LOGO_Bink", true, SpriteAnimationLoop, 0, 1000,
                                  0);
        // One movie serves both viruses and the other serves the overlays of all cells. The
        // textures hold bare pointers to them, so DestroyControls detaches the textures before it
        // releases the movies.
        wildVirusMovie_ = OpenMovie("Gfx/Symbols/InGameVirus.bik", "WILDVIRUS_Bink");
        wildOverlayMovie_ = OpenMovie("Gfx/Symbols/WildOverlay.bik", "WILDOverlay_Bink");
        break;
    default:
        return; // loaded
    }
    // Reached just after a stage has done its work. The step from 45 to 50 hands the next call to
    // LoadBonusStep.
    loadProgress_ += 5;
}

// Loads what the pick needs, in ten stages from 50 to 95. The order matters where one stage uses
// another's result: the fonts of stage 50 go into the texts of stages 55 and 60.
void VideoSlotWimbrel::LoadBonusStep() {
    switch (loadProgress_) {
    case 50: {
        // Assigning bonusGameInput_ further down destroys a handler left from an earlier load, so
        // that one is dropped as a child first.
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, BonusInputCallback);
        // Input starts disabled so that clicks do not reach the pick before its screen opens.
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        // Must come before the move below, after which the local pointer is null.
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        pillFont_ = LoadFont("PillFont.png", PillFontWidths);
        pillFontGrey_ = LoadFont("PillFontGrey.png", PillFontWidths);
        bonusFont_ = LoadFont("BonusFont.png", BonusFontWidths);
        bonusFontGrey_ = LoadFont("BonusFontGrey.png", BonusFontWidths);
        break;
    }
    case 55:
        // Positions are fractions of the screen. At 1024 by 768 this box starts at 626, 79 and
        // measures 370 by 53 pixels. It is the same box as TotalRect in the pick.
        totalText_ = MakeText(0.611328f, 0.102865f, 0.361328f, 0.0690104f, bonusFont_.get());
        picksText_ = MakeText(0.74707f, 0.26237f, 0.361328f, 0.0690104f, bonusFont_.get());
        break;
    case 60:
        // Left and top are minus half the width and height, which centres the text on the origin.
        // StartBonusGame then places the moving texture that carries it at the pill's centre.
        for (auto& text : pillNumberTexts_)
            text = MakeText(-0.175781f, -0.0390625f, 0.351562f, 0.078125f, pillFont_.get());
        // The end of the pick shows either summaryText_, or the other two together when the total
        // was doubled.
        summaryText_ = MakeText(0.421875f, 0.253906f, 0.361328f, 0.0690104f, bonusFont_.get());
        doubledTotalText_ = MakeText(0.461914f, 0.189453f, 0.361328f, 0.0690104f, bonusFont_.get());
        doubledWinText_ = MakeText(0.475586f, 0.319661f, 0.361328f, 0.0690104f, bonusFont_.get());
        break;
    case 65:
        // Each virus has its own movie object for each kind, because DealPick starts every idle
        // movie at its own random frame.
        for (int kind = 0; kind < T::VirusKinds; ++kind)
            for (int n = 0; n < T::VirusCount; ++n)
                idleMovies_[kind][n] = OpenMovie(IdleMovieFiles[kind], IdleMovieTextures[kind] + std::to_string(n));
        break;
    case 70:
        // Pop movies are separate for each virus too, since the pops of a chain overlap in time.
        for (int kind = 0; kind < T::VirusKinds; ++kind)
            for (int n = 0; n < T::VirusCount; ++n)
                popMovies_[kind][n] = OpenMovie(PopMovieFiles[kind], PopMovieTextures[kind] + std::to_string(n));
        // An empty movie stands in until PlayDoctorClip replaces it with an opened clip.
        doctorMovie_ = std::make_unique<VarnixBinkVideo>();
        break;
    case 75:
        // These names must match the ones BonusFile builds in the pick, as the textures are looked
        // up by name when drawn.
        for (const char* name : {"Background.jpg", "EndBox.png", "EndBox2X.png"})
            LoadImage(std::string(BonusFolder) + name);
        for (int i = 1; i <= T::PillCount; ++i)
            LoadImage(std::string(BonusFolder) + "Pill" + std::to_string(i) + "Mouse.png");
        break;
    case 80:
        LoadImage(std::string(BonusFolder) + "SelectPillBox.png");
        LoadImage(std::string(BonusFolder) + "StomacheOverlay.png");
        break;
    case 85:
        // Each pill has a plain image and an MO image that replaces it under the mouse.
        for (int i = 1; i <= T::PillCount; ++i) {
            LoadImage(std::string(BonusFolder) + "Pills/Pill" + std::to_string(i) + ".png");
            LoadImage(std::string(BonusFolder) + "Pills/Pill" + std::to_string(i) + "MO.png");
        }
        break;
    case 90:
        twoXMovie_ = OpenMovie("Gfx/Bonus/2X.bik", "2XVirusBink");
        break;
    // Nothing is loaded here; the stage just carries the progress to 100, where loading ends.
    case 95:
        break;
    default:
        return;
    }
    loadProgress_ += 5;
}

// --- the sample bank ----------------------------------------------------------------------------------------

void VideoSlotWimbrel::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // Samples go to the effects group unless another is named; the bonus music passes its own
    // group.
    auto open = [](const std::string& name, SoundVolumeGroup group = SoundGroupEffects) {
        auto sample = std::make_unique<VarnixSample>();
        sample->OpenStreamString(std::string(SoundFolder) + name, group);
        return sample;
    };
    for (int n = 0; n < 5; ++n)
        sounds_.bonusTrig[n] = open("WimbrelBonusTrig" + std::to_string(n + 1) + ".ogg");
    // The laugh is one of ten files drawn when a walk starts, so no sample is opened here.
    sounds_.virusLaugh.reset();
    for (int n = 0; n < 5; ++n)
        sounds_.virusAppear[n] = open("WimbrelVirusAppear" + std::to_string(n + 1) + ".ogg");
    sounds_.page.reset();
    sounds_.bonusMusic = open("Bonus/WimbrelBonusMusic.ogg", SoundGroupMusic);
    for (int n = 0; n < 5; ++n) {
        sounds_.credits[n] = open("Bonus/WimbrelCredits" + std::to_string(n + 1) + ".ogg");
        sounds_.picks[n] = open("Bonus/WimbrelPicks" + std::to_string(n + 1) + ".ogg");
    }
    // StartBonusGame opens these with a freshly drawn variant for each virus.
    for (auto& pop : sounds_.virusPop)
        pop.reset();
    sounds_.doctorVoice.reset();
    sounds_.mouseOver = open("Bonus/WimbrelMouseOver.ogg");
    sounds_.twoX = open("Bonus/Wimbrel2X.ogg");
}

void VideoSlotWimbrel::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    // The listed banks must share one type for the pointer list to compile, which is why virusPop
    // has a loop of its own.
    for (auto* bank : {&sounds_.bonusTrig, &sounds_.virusAppear, &sounds_.credits, &sounds_.picks})
        for (auto& s : *bank)
            s.reset();
    for (auto& s : sounds_.virusPop)
        s.reset();
    for (auto* s : {&sounds_.virusLaugh, &sounds_.page, &sounds_.bonusMusic, &sounds_.doctorVoice, &sounds_.mouseOver,
                    &sounds_.twoX})
        s->reset();
}

// --- release ------------------------------------------------------------------------------------------------

void VideoSlotWimbrel::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    // Nothing may keep drawing a movie or text area that goes.
    for (auto& v : viruses_)
        v.texture = VarnixMovingTexture();
    // The pill numbers point at pillNumberTexts_, so they are emptied before those texts are
    // released.
    for (auto& n : pillNumbers_)
        n = VarnixMovingTexture();
    // Covers MaxReels and every row of the array, beyond the cells the free spins use, so no
    // overlay keeps a pointer to the movie.
    for (int reel = 0; reel < MaxReels; ++reel)
        for (auto& o : overlays_[reel])
            o.SetBinkVideo(nullptr);
    virusA_.SetBinkVideo(nullptr);
    virusB_.SetBinkVideo(nullptr);
    // Value items point at pillFont_ and twoXMovie_, so they have to go before either is released.
    virusValues_.clear();
    wildVirusMovie_.reset();
    wildOverlayMovie_.reset();
    pillFont_.reset();
    pillFontGrey_.reset();
    bonusFont_.reset();
    bonusFontGrey_.reset();
    for (auto* bank : {&idleMovies_, &popMovies_})
        for (auto& kind : *bank)
            for (auto& movie : kind)
                movie.reset();
    doctorMovie_.reset();
    twoXMovie_.reset();
    totalText_.reset();
    picksText_.reset();
    for (auto& text : pillNumberTexts_)
        text.reset();
    summaryText_.reset();
    doubledTotalText_.reset();
    doubledWinText_.reset();
}

void VideoSlotWimbrel::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadBonusTextures();
}

void VideoSlotWimbrel::UnloadBonusTextures() {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (const std::string& name : bonusTextures_)
            draw->UnloadTexture(name);
    // Emptied even without a draw manager, so a second call finds nothing to unload and a later
    // load starts a new list.
    bonusTextures_.clear();
}
