// VideoSlotPomeret: the staged loading of the machine's own assets (one stage a frame from progress
// 25), the sample bank, and their release.
#include "machines/downloads/Pomeret/VideoSlotPomeret.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <memory>
#include <string>

namespace T = VideoSlotPomeretTables;

namespace {

// The digit fonts: ten glyphs from '0' in one row, every cell as wide as the widest glyph.
constexpr int DoorFontWidths[10] = {40, 40, 40, 40, 40, 40, 40, 40, 40, 40};
constexpr int BonusFontWidths[10] = {30, 30, 30, 30, 30, 30, 30, 30, 30, 30};

std::string BonusGfx(const std::string& name) {
    return std::string(VideoSlotPomeret::BonusFolder) + name;
}

// The widths parameter is a reference to an array of exactly ten, so a table of another length
// does not compile. That matches the ten glyphs passed to LoadFromImage. The caller owns the font
// and must keep it alive for as long as a text area uses it.
std::unique_ptr<VarnixBitmapFont> LoadFont(const std::string& file, const int (&widths)[10]) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(BonusGfx("BONUS1/" + file), 10, 10, '0', widths);
    return font;
}

// A text area on a rectangle of the 800 x 600 screen, empty.
std::unique_ptr<VarnixTextArea> MakeText(float x, float y, float w, float h, VarnixBitmapFont* font) {
    auto area = std::make_unique<VarnixTextArea>();
    // Create takes fractions of the screen, so the pixel rectangle is divided by 800 and 600. The
    // running total at 560, 540 with size 220 x 50 becomes 0.7, 0.9, 0.275 and about 0.083.
    area->Create(x / 800.0f, y / 600.0f, w / 800.0f, h / 600.0f);
    // Only the raw pointer is handed over here. The font stays owned by the machine, which is why
    // UnloadBonusTextures drops the text areas before the fonts.
    area->SetFont(font);
    area->SetAlignment(TextAlignCentre | TextAlignMiddle);
    area->SetText(std::string());
    return area;
}

} // namespace

// Stores the name in the slot that the drawing code reads and also lists it in bonusTextures_,
// which is the list UnloadBonusTextures walks. An image loaded without this method is not released
// there. The name is kept even when there is no draw manager, so the slots are filled either way.
void VideoSlotPomeret::LoadImage(std::string& slot, const std::string& name) {
    slot = name;
    bonusTextures_.push_back(name);
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

// Runs one stage per call and picks it by loadProgress_. Below 25 the base class does the work, 25
// to 45 are the stages in this switch, and 50 to 95 go to LoadBonusAssetsStep. A stage adds 5 when
// it is done, so the value has to arrive on a multiple of 5; any other value from 25 up meets a
// default case and goes no further.
void VideoSlotPomeret::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 50 && loadProgress_ < 100) {
        LoadBonusAssetsStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Unlike LoadImage, this helper does not add the name to bonusTextures_, so
    // UnloadBonusTextures leaves these textures alone.
    auto load = [draw](std::string& slot, const std::string& name) {
        slot = name;
        if (draw) draw->LoadTexture(name, "General");
    };
    // Both ends of the range are included. The three stages that follow split the thirteen symbols
    // as 0 to 3, 4 to 7 and 8 to 12, so a symbol added to the enum must also fall inside one of
    // these ranges.
    auto loadAnimations = [this](int first, int last) {
        for (int s = first; s <= last; ++s)
            animations_[s].LoadFrames(std::string(ImageFolder) + "Symbols/" + T::SymbolNames[s] + ".", 0, 2, ".png",
                                      T::SymbolFrames[s], 15.0f, 1, 0, 0, 0, 1000);
    };
    switch (loadProgress_) {
    case 25:
        load(reelPlate_, std::string(ImageFolder) + "PomeretSlotCase.jpg");
        for (int s = 0; s < T::SymbolCount; ++s)
            load(textureNames_[TexSymbolFirst + s],
                 std::string(ImageFolder) + "Symbols/" + T::SymbolNames[s] + ".00.png");
        // The second condition stops the pages before TexPlayerBox, so a larger payChartPages_
        // cannot write over the texture slots that follow the pay chart. File names count from 1:
        // page 0 loads Payglass1.jpg.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page)
            load(textureNames_[TexPayChartFirst + page],
                 std::string(ImageFolder) + "Payglass/Payglass" + std::to_string(page + 1) + ".jpg");
        load(textureNames_[TexOverlayFirst], std::string(ImageFolder) + "LineBetOverlayLEFT.png");
        load(textureNames_[TexOverlayFirst + 1], std::string(ImageFolder) + "LineBetOverlayRIGHT.png");
        break;
    case 30:
        loadAnimations(T::SymbolBlackCat, T::SymbolCoffin);
        break;
    case 35:
        loadAnimations(T::SymbolRat, T::SymbolSpider);
        break;
    case 40:
        loadAnimations(T::SymbolTree, T::SymbolWild);
        break;
    case 45: {
        LoadImage(batImages_[0], std::string(ImageFolder) + "Bat.00.png");
        LoadImage(batImages_[1], std::string(ImageFolder) + "Bat.01.png");
        for (int f = 0; f < T::WildReelFrames; ++f)
            LoadImage(wildReelFrameNames_[f],
                      std::string(ImageFolder) + "WildReel/WildReel." + FormatTwoDigits(f) + ".png");
        // The previous handler is dropped first, so running this stage again does not leave two
        // bonus input handlers among the children.
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, BonusRoundInputCallback);
        // The handler starts disabled, so loading alone does not let bonus input through.
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        AddChild(handler.get());
        // AddChild was given the raw pointer and the member takes ownership here. Moving the
        // unique_ptr does not move the object, so the child pointer stays valid.
        bonusGameInput_ = std::move(handler);
        break;
    }
    default:
        return; // loaded
    }
    loadProgress_ += 5;
}

// Works like the switch in LoadStep, with ten stages from 50 to 95. The last one leaves
// loadProgress_ at 100, where LoadStep no longer calls this method and its own default case
// returns without any work.
void VideoSlotPomeret::LoadBonusAssetsStep() {
    switch (loadProgress_) {
    case 50:
        // The fonts must come before the text areas in this stage, because MakeText receives the
        // plain pointer of a font that already exists.
        bonusFont_ = LoadFont("BONUS1FONT.png", BonusFontWidths);
        doorFont_ = LoadFont("DoorFont.png", DoorFontWidths);
        doorFontGrey_ = LoadFont("DoorFontGray.png", DoorFontWidths);
        bonusFontGrey_ = LoadFont("BONUS1FONTGray.png", BonusFontWidths);
        runningTotalText_ = MakeText(560.0f, 540.0f, 220.0f, 50.0f, bonusFont_.get());
        endTotalText_ = MakeText(250.0f, 300.0f, 300.0f, 60.0f, bonusFont_.get());
        prizeText_ = MakeText(0.0f, 0.0f, 100.0f, 60.0f, doorFont_.get());
        break;
    case 55:
        LoadImage(doorBackground_, BonusGfx("Bonus1/Background.png"));
        LoadImage(doorHover_, BonusGfx("Bonus1/Doors/DoorMO.png"));
        LoadImage(doorDirections_, BonusGfx("Bonus1/Directions.png"));
        for (int f = 0; f < T::CongratsFrames; ++f)
            LoadImage(congratsFrames_[f], BonusGfx("Bonus1/Congrats." + FormatTwoDigits(f) + ".png"));
        LoadImage(doorChooseAnother_, BonusGfx("Bonus1/ChooseAnotherDoor.png"));
        break;
    case 60:
        for (int d = 0; d < T::DoorCount; ++d)
            LoadImage(closedDoors_[d], BonusGfx("Bonus1/Doors/Door." + FormatTwoDigits(d) + ".png"));
        for (int n = 0; n < T::PickNumberImages; ++n)
            LoadImage(pickNumbers_[n], BonusGfx("Bonus1/PickNumbers/" + std::to_string(n) + ".png"));
        // The exit has its own frame array because it is not a monster: DoorExit is 4, while
        // monsterDoorFrames_ is filled only for indices 0 to 3.
        for (int f = 0; f < T::ExitDoorFrames; ++f)
            LoadImage(exitDoorFrames_[f],
                      BonusGfx("Bonus1/Doors/ExitDoorOpen/ExitDoorOpen." + FormatTwoDigits(f) + ".png"));
        break;
    case 65:
        // The first index follows the order of MonsterNames. The stem serves as both folder and
        // file name, so frame 7 of a monster X is XDoorOpen/XDoorOpen.07.png. This single stage
        // loads 4 x 23 = 92 images.
        for (int m = 0; m < T::MonsterCount; ++m) {
            const std::string name = std::string(T::MonsterNames[m]) + "DoorOpen";
            for (int f = 0; f < T::MonsterDoorFrames; ++f)
                LoadImage(monsterDoorFrames_[m][f],
                          BonusGfx("Bonus1/Doors/" + name + "/" + name + "." + FormatTwoDigits(f) + ".png"));
        }
        break;
    case 70:
        // The escape screen's pictures are named here and loaded over the next stages.
        for (int s = 0; s < T::EscapeStyles; ++s) {
            // Only the names are emptied, no texture is touched. Stage 75 fills both entries of
            // each style again.
            escapeDoorImages_[s][0].clear();
            escapeDoorImages_[s][1].clear();
        }
        break;
    case 75:
        LoadImage(escapeBackground_, BonusGfx("BONUS2/Background.png"));
        LoadImage(escapeChooseAnother_, BonusGfx("BONUS2/ChooseAnotherDoor.png"));
        LoadImage(escapeDirections_, BonusGfx("BONUS2/Directions.png"));
        LoadImage(gameOver_, BonusGfx("BONUS2/GameOver.png"));
        LoadImage(gameOverGrey_, BonusGfx("BONUS2/GameOverGray.png"));
        LoadImage(selectADoor_, BonusGfx("BONUS2/SelectADoor.png"));
        LoadImage(pickADoor_, BonusGfx("BONUS2/PickADoor.png"));
        LoadImage(endBox_, BonusGfx("BONUS2/EndBox.png"));
        // Index 0 is the plain door and index 1 its MO picture. Files count from 1, so style 0
        // reads Door1.png and Door1MO.png.
        for (int s = 0; s < T::EscapeStyles; ++s) {
            LoadImage(escapeDoorImages_[s][0], BonusGfx("BONUS2/Door" + std::to_string(s + 1) + ".png"));
            LoadImage(escapeDoorImages_[s][1], BonusGfx("BONUS2/Door" + std::to_string(s + 1) + "MO.png"));
        }
        break;
    case 80:
        // Each style brings 7 ComeOut and 16 Enter frames, 69 images in this stage. The style
        // index is the same one that escapeDoorImages_ and monsterFrames_ use.
        for (int s = 0; s < T::EscapeStyles; ++s) {
            const std::string door = "BONUS2/Door" + std::to_string(s + 1);
            for (int f = 0; f < T::ComeOutFrames; ++f)
                LoadImage(comeOutFrames_[s][f], BonusGfx(door + "ComeOut." + FormatTwoDigits(f) + ".png"));
            for (int f = 0; f < T::EnterFrames; ++f)
                LoadImage(enterFrames_[s][f], BonusGfx(door + "Enter." + FormatTwoDigits(f) + ".png"));
        }
        break;
    case 85:
        for (int s = 0; s < T::EscapeStyles; ++s)
            for (int f = 0; f < T::MonsterFrames; ++f)
                LoadImage(monsterFrames_[s][f],
                          BonusGfx("BONUS2/Door" + std::to_string(s + 1) + "Monster." + FormatTwoDigits(f) + ".png"));
        break;
    case 90:
        // The girl: left-facing frames 00..05 idle, 06..11 running, 12..15 arriving; the right-facing
        // stem has the running and arriving frames.
        for (int f = 0; f < T::GirlIdleFrames; ++f)
            LoadImage(girlIdleFrames_[f], BonusGfx("BONUS2/Girl/GirlLeft." + FormatTwoDigits(f) + ".png"));
        // The first index of the run and arrive arrays is the direction, 0 for left and 1 for
        // right. Array frames start at 0 while the files go on from the idle ones, so run frame 0
        // is file 06 and run frame 5 is file 11.
        for (int f = 0; f < T::GirlRunFrames; ++f)
            LoadImage(girlRunFrames_[0][f], BonusGfx("BONUS2/Girl/GirlLeft." + FormatTwoDigits(6 + f) + ".png"));
        break;
    case 95:
        for (int f = 0; f < T::GirlRunFrames; ++f)
            LoadImage(girlRunFrames_[1][f], BonusGfx("BONUS2/Girl/GirlRight." + FormatTwoDigits(6 + f) + ".png"));
        for (int f = 0; f < T::GirlArriveFrames; ++f) {
            LoadImage(girlArriveFrames_[0][f], BonusGfx("BONUS2/Girl/GirlLeft." + FormatTwoDigits(12 + f) + ".png"));
            LoadImage(girlArriveFrames_[1][f], BonusGfx("BONUS2/Girl/GirlRight." + FormatTwoDigits(12 + f) + ".png"));
        }
        // The order matters: DrawForeground computes the index as 2 when the bats are on, plus 1
        // when the pointer is over the button. With bats on and the pointer over it, that is 3,
        // BatsButtonOnSelect.png.
        LoadImage(batButtonImages_[0], BonusGfx("BatButton/BatsButtonOff.png"));
        LoadImage(batButtonImages_[1], BonusGfx("BatButton/BatsButtonOffSelect.png"));
        LoadImage(batButtonImages_[2], BonusGfx("BatButton/BatsButtonOn.png"));
        LoadImage(batButtonImages_[3], BonusGfx("BatButton/BatsButtonOnSelect.png"));
        break;
    default:
        return;
    }
    loadProgress_ += 5;
}

// --- the sample bank ----------------------------------------------------------------------------------------

void VideoSlotPomeret::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // Builds one sample for a file below SoundFolder and returns ownership, so assigning the
    // result to a slot frees the sample that was there before.
    auto open = [](const std::string& name) {
        auto sample = std::make_unique<VarnixSample>();
        sample->OpenStreamString(std::string(SoundFolder) + name, SoundGroupEffects);
        return sample;
    };
    for (int n = 0; n < 5; ++n)
        sounds_.bonusTrig[n] = open("PomeretBonusTrig" + std::to_string(n + 1) + ".ogg");
    sounds_.inGameTrig = open("PomeretInGameTrig.ogg");
    sounds_.mouseOver = open("PomeretMouseOver.ogg");
    sounds_.wildReel = open("PomeretWildReel.ogg");
    for (int n = 0; n < 5; ++n)
        sounds_.credits[n] = open("Bonus/PomeretCredits" + std::to_string(n + 1) + ".ogg");
    for (int n = 0; n < 4; ++n)
        sounds_.doorCloses[n] = open("Bonus/PomeretDoorCloses" + std::to_string(n + 1) + ".ogg");
    for (int n = 0; n < 4; ++n)
        sounds_.doorOpen[n] = open("Bonus/PomeretDoorOpen" + std::to_string(n + 1) + ".ogg");
    // There are five slots but only four monster names, so the index is held at 3. Slots 3 and 4
    // both open the sound of the last monster, and MonsterNames[4] is never read.
    for (int n = 0; n < 5; ++n)
        sounds_.monsterDoor[n] =
            open("Bonus/DoorPickemBonus/Pomeret" + std::string(T::MonsterNames[n < 4 ? n : 3]) + "Door.ogg");
    sounds_.girlRunLoop = open("Bonus/GirlRunBonus/PomeretGirlRunLoop.ogg");
    sounds_.girlScream = open("Bonus/GirlRunBonus/PomeretGirlScream.ogg");
    sounds_.girlSkid = open("Bonus/GirlRunBonus/PomeretGirlSkid.ogg");
    sounds_.monsterGrab = open("Bonus/GirlRunBonus/PomeretMonsterGrab.ogg");
    sounds_.bonusMusic.reset(); // the bonus game opens its music as it starts
}

void VideoSlotPomeret::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    // The pointers in a braced list must share one type, and the array length is part of it. The
    // five-sample banks and the four-sample banks therefore need separate loops. A sample added to
    // LoadSounds has to be added here too.
    for (auto* bank : {&sounds_.bonusTrig, &sounds_.credits, &sounds_.monsterDoor})
        for (auto& s : *bank)
            s.reset();
    for (auto* bank : {&sounds_.doorCloses, &sounds_.doorOpen})
        for (auto& s : *bank)
            s.reset();
    for (auto* s : {&sounds_.inGameTrig, &sounds_.mouseOver, &sounds_.wildReel, &sounds_.girlRunLoop,
                    &sounds_.girlScream, &sounds_.girlSkid, &sounds_.monsterGrab, &sounds_.bonusMusic})
        s->reset();
}

// --- release ------------------------------------------------------------------------------------------------

void VideoSlotPomeret::UnloadTextures() {
    // The base class releases its textures first, then the images recorded by LoadImage follow
    // together with the bonus fonts and texts.
    VideoSlotMachine::UnloadTextures();
    UnloadBonusTextures();
}

void VideoSlotPomeret::UnloadBonusTextures() {
    // Without a draw manager nothing is unloaded, but the list is still cleared below, so a later
    // load starts with an empty one. The image slots keep their names; only the list of loaded
    // names is emptied.
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (const std::string& name : bonusTextures_)
            draw->UnloadTexture(name);
    bonusTextures_.clear();
    // The text areas go before the fonts because each was given a raw font pointer in MakeText and
    // must not outlive it.
    runningTotalText_.reset();
    endTotalText_.reset();
    prizeText_.reset();
    bonusFont_.reset();
    doorFont_.reset();
    doorFontGrey_.reset();
    bonusFontGrey_.reset();
}
