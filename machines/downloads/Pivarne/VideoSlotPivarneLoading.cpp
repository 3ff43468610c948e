// VideoSlotPivarne: the staged loading, the sample bank and the release.
#include "machines/downloads/Pivarne/VideoSlotPivarne.h"

#include "engine/SpriteAnimation.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawableObject.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"

#include <initializer_list>
#include <string>

namespace T = VideoSlotPivarneTables;

namespace {

// Loads the machine's own pictures, movies, input handlers, fonts and samples, and releases them
// again. LoadStep takes over from the base class at progress 25 and does one stage a call, adding
// 5 until it reaches 100, so the work is spread over many calls. Plain textures are kept by name
// and unloaded by name, while images, movies, fonts and samples are held by unique_ptr members and
// freed by a reset. Such a member is null until its stage has run and again after the release.
constexpr int PickFontWidths[10] = {20, 20, 20, 20, 21, 20, 20, 21, 20, 21};

// The name is stored even when there is no draw manager, because the slot is what drawing and
// unloading later use to find the texture.
void LoadGeneralTexture(std::string& slot, const std::string& name) {
    slot = name;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

// An empty name is skipped: a slot is still empty when the unload comes before the stage that
// fills it.
void UnloadGeneralTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        if (!name.empty()) draw->UnloadTexture(name);
}

std::unique_ptr<Varnix2DDrawableObject> BonusImage(const std::string& name) {
    auto image = std::make_unique<Varnix2DDrawableObject>();
    image->LoadTexture(std::string(VideoSlotPivarne::ImageFolder) + "Bonus/" + name);
    return image;
}

// Each of the four movies opened through here has its own texture name; a new movie needs a name
// of its own too.
std::unique_ptr<VarnixBinkVideo> OpenAlphaMovie(const std::string& file, const char* texture) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(std::string(VideoSlotPivarne::FileFolder) + file, texture, true);
    return movie;
}

} // namespace

// The stage is chosen by the exact value of loadProgress_, so the base class has to hand over at
// exactly 25. A value such as 27 would match no case, and the default branch would return without
// moving on. Stage 95 leaves the progress at 100, where further calls do nothing.
void VideoSlotPivarne::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    // Both tables are indexed by symbol number and must keep the symbols' order. The Scatter is in
    // none of the three lists below, as its movies are opened apart at stage 90.
    auto loadMovies = [this](std::initializer_list<int> symbols) {
        for (int s : symbols)
            animations_[s].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + T::SymbolFiles[s] + ".bik",
                                     T::SymbolMovieTextures[s], false, 1, 0, 1000, -1);
    };
    switch (loadProgress_) {
    case 25:
        LoadGeneralTexture(reelPlate_, std::string(ImageFolder) + "ReelPlate.png");
        // This name is a constant, so it needs no slot; UnloadTextures passes the same constant to
        // free it.
        if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(FreeSpinPlate, "General");
        // The slot is the symbol number added to TexSymbolFirst, and the drawing code finds a
        // cell's picture by the same sum.
        for (int s = 0; s < T::SymbolCount; ++s)
            LoadGeneralTexture(textureNames_[TexSymbolFirst + s],
                               std::string(ImageFolder) + "Symbols/" + T::SymbolFiles[s] + ".png");
        for (int page = 0; page < T::PayChartPages; ++page)
            LoadGeneralTexture(textureNames_[TexPayChartFirst + page],
                               std::string(ImageFolder) + "Payglass" + std::to_string(page + 1) + ".png");
        LoadGeneralTexture(textureNames_[TexOverlayFirst], std::string(ImageFolder) + "SkittlesL.png");
        LoadGeneralTexture(textureNames_[TexOverlayFirst + 1], std::string(ImageFolder) + "SkittlesR.png");
        break;
    case 30:
        loadMovies({T::SymbolSax, T::SymbolFrenchHorn, T::SymbolCoronet, T::SymbolAce});
        break;
    case 35:
        loadMovies({T::SymbolKing, T::SymbolQueen, T::SymbolJack, T::SymbolTen});
        break;
    case 40:
        loadMovies({T::SymbolTundrel, T::SymbolWild, T::SymbolBonus});
        break;
    // Nothing is loaded here, but the case has to stay: without it progress 45 would reach the
    // default branch and the loading would stop there.
    case 45:
        break;
    case 50: {
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, BonusInputCallback);
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        // AddChild gets a plain pointer while the member keeps the ownership. Moving the
        // unique_ptr into the member doesn't move the handler itself, so the pointer given here
        // stays valid.
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        break;
    }
    case 55:
        bonusBackground_ = BonusImage("BonusBackground.png");
        instructions_ = BonusImage("Instructions.png");
        mallet_ = BonusImage("Mallot.png");
        break;
    case 60:
        // Bar 0 takes Bar1Lit.png. The notes of the memory game are used as indexes into litBars_,
        // so the order of the pictures is the order of the notes.
        for (int bar = 0; bar < T::BarCount; ++bar)
            litBars_[bar] = BonusImage("Bar" + std::to_string(bar + 1) + "Lit.png");
        break;
    case 65:
        roundComplete_ = BonusImage("BonusRoundComplete.png");
        freeSpinsStart_ = BonusImage("FreeSpinsStart.png");
        incorrect_ = BonusImage("Incorrect.png");
        correct_ = BonusImage("Correct.png");
        break;
    case 70:
        darkener_ = BonusImage("SequenceDarkener.png");
        highlight_ = BonusImage("SequenceHighlight.png");
        break;
    case 75:
        malletMovie_ = OpenAlphaMovie("Gfx/Bonus/Mallot.bik", "MallotMovie");
        break;
    case 80: {
        DropChild(inGameBonusInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, PickInputCallback);
        // Input starts switched off, so loading alone doesn't open the pick to clicks.
        handler->SetInputEnabled(false);
        handler->SetName(PickInputName);
        AddChild(handler.get());
        inGameBonusInput_ = std::move(handler);
        break;
    }
    case 85:
        LoadGeneralTexture(pickBackground_, std::string(PickImageFolder) + "ScatterBackground.png");
        LoadGeneralTexture(pickLabel_, std::string(PickImageFolder) + "PickOne.png");
        LoadGeneralTexture(hoverGlow_, std::string(PickImageFolder) + "ScatterMo.png");
        break;
    case 90:
        explodeMovie_ = OpenAlphaMovie("Gfx/Symbols/ScatterSymbolsMovies/ScatterExplosion.bik", "ScatterExplodeMovie");
        throbMovie_ = OpenAlphaMovie("Gfx/Symbols/ScatterSymbolsMovies/ScatterThrobbing.bik", "ScatterLoopMovie");
        glowMovie_ = OpenAlphaMovie("Gfx/Symbols/ScatterSymbolsMovies/ScatterNotesGlow.bik", "NotesGlowMovie");
        break;
    case 95:
        // The fonts come before the text areas, because each area is given the plain pointer of
        // pickFont_. Replacing a font later means setting it again on the areas.
        pickFont_ = std::make_unique<VarnixBitmapFont>();
        pickFont_->LoadFromImage(std::string(FileFolder) + "Fonts/TundrelFont23x35.png", 10, 10, '0', PickFontWidths);
        pickFontGrey_ = std::make_unique<VarnixBitmapFont>();
        pickFontGrey_->LoadFromImage(std::string(FileFolder) + "Fonts/TundrelFontGray23x35.png", 10, 10, '0',
                                     PickFontWidths);
        for (int reel = 0; reel < T::ReelCount; ++reel) {
            VarnixRect rect;
            // Row 1 is just a starting place: StartInGameBonus moves the area to the row where the
            // reel's Scatter has landed.
            GetCellRect(rect, reel, 1);
            auto text = std::make_unique<VarnixTextArea>();
            text->Create(rect.x, rect.y, rect.width, rect.height);
            text->SetFont(pickFont_.get());
            text->SetAlignment(TextAlignCentre | TextAlignTop);
            text->SetText("");
            pickTextAreas_[reel] = std::move(text);
        }
        break;
    default:
        return; // loaded
    }
    // Reached by each stage through its break; the default branch returns before it.
    loadProgress_ += 5;
}

// --- the sample bank ----------------------------------------------------------------------------------------

void VideoSlotPivarne::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // Samples join the effects group unless the caller names another, as the ambience does below.
    auto open = [this](const std::string& name, SoundVolumeGroup group = SoundGroupEffects) {
        auto sample = std::make_unique<VarnixSample>();
        sample->OpenStreamString(Sound(name), group);
        return sample;
    };
    for (int k = 0; k < 3; ++k)
        bonusTrig_[k] = open("ZelkBonusTrig" + std::to_string(k + 1) + ".ogg");
    for (int k = 0; k < 5; ++k)
        scatterTrig_[k] = open("ZelkScatterTrig" + std::to_string(k + 1) + ".ogg");
    // Indexed by symbol number. The last two entries repeat Wild, so those symbols open the Wild
    // loop as samples of their own.
    static const char* const loopNames[T::SymbolCount] = {"Saxaphone", "FrenchHorn", "Coronet", "Ace",
                                                          "King",      "Queen",      "Jack",    "Ten",
                                                          "Tundrel",   "Wild",       "Wild",    "Wild"};
    for (int s = 0; s < T::SymbolCount; ++s) {
        symbolCounters_[s].loop = open(std::string("Zelk") + loopNames[s] + "Loop.ogg");
        // Symbols up to SymbolTen have a stinger named like their loop; those after it share the
        // Wild stinger, whatever their loop is.
        const char* stinger = s <= T::SymbolTen ? loopNames[s] : "Wild";
        symbolCounters_[s].stinger = open(std::string("Zelk") + stinger + "Stinger.ogg");
    }
    scatterLoop_ = open("ZelkScatterLoop.ogg");
    scatterStinger_ = open("ZelkScatterStinger.ogg");
    mouseOver_ = open("Bonus/ZelkMouseOver.ogg");
    bonusComplete_ = open("Bonus/ZelkBonusComplete.ogg");
    correctSound_ = open("Bonus/ZelkCorrect.ogg");
    wrongSound_ = open("Bonus/ZelkWrong.ogg");
    ambience_ = open("Bonus/ZelkOrchAmb.ogg", SoundGroupAmbient);
    // Left without a stream: PlayNote puts a newly opened sample here for each note.
    note_ = std::make_unique<VarnixSample>();
}

// Has to cover each sample that LoadSounds creates, so a sample added there needs a reset here as
// well.
void VideoSlotPivarne::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& s : bonusTrig_)
        s.reset();
    for (auto& s : scatterTrig_)
        s.reset();
    for (auto& c : symbolCounters_) {
        c.loop.reset();
        c.stinger.reset();
    }
    // The braced list compiles only while its entries are pointers to one and the same type, so a
    // member of another type needs its own reset.
    for (auto* s : {&scatterLoop_, &scatterStinger_, &mouseOver_, &bonusComplete_, &correctSound_, &wrongSound_,
                    &ambience_, &note_})
        s->reset();
}

// --- release ------------------------------------------------------------------------------------------------

void VideoSlotPivarne::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    pickFont_.reset();
    pickFontGrey_.reset();
    for (auto& text : pickTextAreas_)
        text.reset();
}

// Undoes the stages in two ways: the images and movies are destroyed with their owners, while the
// free spin plate and the three pick textures are unloaded by name. It may run after a partial
// load, since resetting an empty unique_ptr does nothing and empty names are skipped.
void VideoSlotPivarne::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadGeneralTexture(FreeSpinPlate);
    for (auto* image : {&bonusBackground_, &instructions_, &mallet_, &roundComplete_, &freeSpinsStart_, &incorrect_,
                        &correct_, &darkener_, &highlight_})
        image->reset();
    for (auto& bar : litBars_)
        bar.reset();
    malletMovie_.reset();
    explodeMovie_.reset();
    throbMovie_.reset();
    glowMovie_.reset();
    for (const std::string* name : {&pickBackground_, &pickLabel_, &hoverGlow_})
        UnloadGeneralTexture(*name);
}
