// VideoSlotKinmoral: the staged loading (one stage a frame from progress 25; the bonus screens' input
// groups at 50 and their art at 55) and the release.
#include "machines/downloads/Kinmoral/VideoSlotKinmoral.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <string>

namespace T = VideoSlotKinmoralTables;

namespace {

constexpr int AlignLeftMiddle = 16;
constexpr int AlignCentreTop = 2;
constexpr int AlignCentreMiddle = 18;
constexpr int BigFontWidths[10] = {35, 25, 30, 28, 33, 28, 31, 30, 31, 31};
constexpr int SmallFontWidths[10] = {23, 17, 20, 19, 24, 20, 21, 21, 22, 21};
// Left and Right must stay at the front: the second tiger's pictures are chosen by testing for an
// index below 2.
const char* const DirectionNames[4] = {"Left", "Right", "Straight", "UpsideDown"};
const char* const SurrenderFolders[4] = {"Left", "Right", "Straight", "UpsideDown"};

std::string Gfx(const std::string& name) {
    return std::string(VideoSlotKinmoral::ImageFolder) + name;
}

// Makes an empty text area. Position and size are fractions of the screen, and the font is a plain
// pointer, so it remains the property of the machine's font members.
std::unique_ptr<VarnixTextArea> MakeText(float x, float y, float w, float h, VarnixBitmapFont* font, int alignment) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(x, y, w, h);
    area->SetFont(font);
    area->SetAlignment(alignment);
    area->SetText("");
    return area;
}

} // namespace

// The base class loads up to 25, then each call handles one stage and adds 5. The cases match
// exact values, so progress has to arrive at 25 and go on in fives; 35 and 40 have no case and
// merely count on.
void VideoSlotKinmoral::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Stores the name even when there is no draw manager. These names do not go into ownTextures_,
    // so UnloadBonusTextures does not release them.
    auto load = [draw](std::string& slot, const std::string& name) {
        slot = name;
        if (draw) draw->LoadTexture(name, "General");
    };
    switch (loadProgress_) {
    case 25:
        load(reelPlate_, Gfx("KinmoralSlotCaseNormal.jpg"));
        for (int s = 0; s < T::SymbolCount; ++s)
            load(textureNames_[TexSymbolFirst + s], Gfx(std::string("Symbols/") + T::SymbolNames[s] + ".00.png"));
        // The second condition keeps a long pay chart from running into the slot at TexPlayerBox.
        // Files count from 1, so page 0 loads Payglass1.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page)
            load(textureNames_[TexPayChartFirst + page], Gfx("Payglass" + std::to_string(page + 1) + ".jpg"));
        load(textureNames_[TexOverlayFirst], Gfx("LineBetOverlayLEFT.png"));
        load(textureNames_[TexOverlayFirst + 1], Gfx("LineBetOverlayRIGHT.png"));
        break;
    case 30:
        for (int s = 0; s < T::SymbolCount; ++s) {
            // A symbol without a movie texture name has no film and keeps its still picture.
            if (!T::SymbolMovieTextures[s]) continue;
            animations_[s].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + T::SymbolNames[s] + ".bik",
                                     T::SymbolMovieTextures[s], s != T::SymbolBonus, SpriteAnimationLoop, 0, 1000, -1);
        }
        break;
    case 45:
        animations_[40].LoadFrames(Gfx("Logo"), 0, 1, ".png", 1, 12.0f, SpriteAnimationLoop, 0, 0, 0, 1000);
        break;
    case 50:
    // Both stages share one function, which tells them apart by loadProgress_. That is why the
    // progress goes up only after the switch.
    case 55:
        LoadBonusAssets();
        break;
    default:
        break;
    }
    loadProgress_ += 5;
}

// Does its work in two calls: at 50 it makes the two input groups and returns, and at 55 it loads
// fonts, text areas and pictures.
void VideoSlotKinmoral::LoadBonusAssets() {
    if (loadProgress_ == 50) {
        auto panel = [this](std::unique_ptr<VarnixInputListener>& slot, void (*callback)(void*, GUIEvent),
                            const char* name) {
            // Removes a handler left from an earlier load first, so that loading again does not
            // leave two of them among the children.
            DropChild(slot);
            auto handler = std::make_unique<VarnixUserInputHandler>();
            handler->SetCallback(this, callback);
            // The groups start switched off, so they take no clicks until something enables them.
            handler->SetInputEnabled(false);
            handler->SetName(name);
            // The child is added by plain pointer while the slot keeps ownership. Moving the
            // unique_ptr does not move the handler itself, so the pointer stays valid.
            AddChild(handler.get());
            slot = std::move(handler);
        };
        panel(bonusGameInput_, BonusGameInputCallback, BonusInputName);
        panel(inGameBonusInput_, InGameBonusInputCallback, HuntInputName);
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Unlike the loader in LoadStep, this one also notes each name in ownTextures_, the list
    // UnloadBonusTextures works through. A bonus picture loaded some other way would not be
    // released there.
    auto load = [this, draw](std::string& slot, const std::string& name) {
        slot = name;
        ownTextures_.push_back(name);
        if (draw) draw->LoadTexture(name, "General");
    };
    // Starts the list afresh, so names from an earlier load are not listed a second time.
    ownTextures_.clear();
    // The two digit fonts and the text areas.
    bigDigitFont_ = std::make_unique<VarnixBitmapFont>();
    bigDigitFont_->LoadFromImage("Downloads/Downloads09/Kinmoral/Fonts/InGameFont54x60.png", 10, 10, '0',
                                 BigFontWidths);
    smallDigitFont_ = std::make_unique<VarnixBitmapFont>();
    smallDigitFont_->LoadFromImage("Downloads/Downloads09/Kinmoral/Fonts/InGameFont36x40.png", 10, 10, '0',
                                   SmallFontWidths);
    // Sizes are given in pixels of a 1024 by 768 layout and turned into fractions, so 200 pixels
    // become about 0.195 of the width.
    const float textW = 200.0f / 1024.0f;
    const float textH = 100.0f / 768.0f;
    endTotalText_ = MakeText(0.0f, 0.0f, textW, textH, bigDigitFont_.get(), AlignCentreTop);
    runningTotalText_ = MakeText(0.0f, 0.0f, textW, textH, bigDigitFont_.get(), AlignCentreTop);
    prizeValueText_ = MakeText(0.0f, 0.0f, textW, textH, smallDigitFont_.get(), AlignCentreMiddle);
    for (int reel = 0; reel < T::HuntReels; ++reel)
        for (int row = 0; row < T::HuntRows; ++row) {
            // The prize text takes the same rectangle that ClickHuntScreen tests, so the text and
            // the clickable area of a cell coincide.
            const VarnixRect rect = HuntCellRect(reel, row);
            cellPrizeTexts_[reel * T::HuntRows + row] =
                MakeText(rect.x, rect.y, rect.width, rect.height, smallDigitFont_.get(), AlignCentreMiddle);
        }
    huntTotalText_ = MakeText(0.5825f, 0.2516667f, 300.0f / 1024.0f, textH, bigDigitFont_.get(), AlignLeftMiddle);

    // The tiger shoot.
    auto bonus = [](const std::string& name) { return Gfx("BONUS/" + name); };
    for (int l = 0; l < T::LayerCount; ++l)
        load(jungleLayers_[l], bonus(std::string("JUNGLE/") + T::LayerImages[l] + ".png"));
    // Number pictures start at 2 and pouch pictures at 1: index 0 gets 2.png and Pouch1Select.png.
    // The second index is 0 for the normal number and 1 for the greyed one.
    for (int v = 0; v < T::PouchCount; ++v) {
        load(pouchNumberImages_[v][0], bonus("PickNumbers/Numbers/" + std::to_string(v + 2) + ".png"));
        load(pouchNumberImages_[v][1], bonus("PickNumbers/GreyedVersions/" + std::to_string(v + 2) + ".png"));
        load(pouchSelectImages_[v], bonus("Pouch" + std::to_string(v + 1) + "Select.png"));
    }
    for (int n = 0; n < T::ShotBurstFrames; ++n)
        load(shotBurstImages_[n], bonus("Shots/Shot" + std::to_string(n + 1) + ".png"));
    for (int k = 0; k < T::ShootPrizeKinds; ++k)
        load(prizeImages_[k], bonus(std::string("PrizeItems/") + T::ShootPrizeImages[k]));
    load(pouchBoxImage_, bonus("PouchBox.png"));
    load(continueImage_, bonus("ClickToContinueSelect.png"));
    load(directionsImage_, bonus("Directions.png"));
    // One run of frames for each direction, so a file name is made of the direction's folder and a
    // two-digit frame number counted from 0.
    for (int d = 0; d < 4; ++d)
        for (int f = 0; f < T::SurrenderFrames; ++f)
            load(surrenderImages_[d][f],
                 bonus(std::string("Surrender/") + SurrenderFolders[d] + "/Surrender." + FormatTwoDigits(f) + ".png"));
    load(twoXImage_, bonus("2XTotal.png"));
    load(bonusAmountImage_, bonus("BonusAmount.png"));
    load(bulletImage_, bonus("Bullet.png"));
    load(fireImage_, bonus("Fire.png"));
    load(gunBarrelImage_, bonus("GunBarrel.png"));
    load(smokeImage_, bonus("Smoke.png"));
    load(crosshairImage_, bonus("Mouse.png"));
    load(crosshairHotImage_, bonus("MouseFire.png"));
    load(shotsLeftImage_, bonus("ShotsLeft.png"));
    for (int d = 0; d < 4; ++d) {
        load(tigerImages_[0][d], bonus(std::string("Tiger/Tiger1/Tiger1") + DirectionNames[d] + ".png"));
        // The second tiger has no pictures of its own going up or down: the first tiger's serve.
        load(tigerImages_[1][d], d < 2 ? bonus(std::string("Tiger/Tiger2/Tiger2") + DirectionNames[d] + ".png")
                                       : bonus(std::string("Tiger/Tiger1/Tiger1") + DirectionNames[d] + ".png"));
        load(tigerImages_[2][d], bonus(std::string("Tiger/Tiger3/Tiger3") + DirectionNames[d] + ".png"));
        load(tigerImages_[3][d], bonus(std::string("Tiger/Tiger4/Tiger4") + DirectionNames[d] + ".png"));
    }
    load(endBoxImage_, bonus("EndBoxStuff/EndBox.png"));
    load(sorryImage_, bonus("EndBoxStuff/Sorry.png"));
    load(congratsTigerImage_, bonus("EndBoxStuff/CongratsTiger.png"));
    load(congratsTigersImage_, bonus("EndBoxStuff/CongratsTigers.png"));

    // The hunt.
    auto hunt = [](const std::string& name) { return Gfx("InGameBonus/" + name); };
    load(cellCoverTexture_, hunt("AloneGrass.00.png"));
    load(collectTexture_, hunt("Collect.png"));
    load(congratsBoxImage_, hunt("CongratsBox.png"));
    load(exitImage_, hunt("EXIT.png"));
    load(exitBlinkImage_, hunt("EXITBLINK.png"));
    load(inGameDirectionsImage_, hunt("InGameDirections.png"));
    load(moveBoxTextures_[0], hunt("MoveBox.png"));
    load(moveBoxTextures_[1], hunt("MoveBoxBlink.png"));
    load(sorryBoxImage_, hunt("SorryBox.png"));
    load(tigersTurnImage_, hunt("TigersTurn.png"));
    load(yourTurnImage_, hunt("YourTurn.png"));
    load(inGameCaseTexture_, Gfx("KinmoralSlotCaseInGame.jpg"));
    for (int k = 0; k < T::HuntPrizeKinds; ++k)
        load(cellPrizeTextures_[k], hunt(std::string("PrizeItems/") + T::HuntPrizeImages[k]));
    // A throwaway slot: the frame names are not kept by mode and frame, since HunterFrameName and
    // TigerFrameName can build them again. Only ownTextures_ remembers them, for the release.
    std::string name;
    // HunterEntering is left out because it uses the HunterLeaving pictures backwards. The caught
    // pictures end at 13, the same limit HunterFrameName applies.
    for (int mode : {HunterIdle, HunterLeaving, HunterIsCaught, HunterEscaping})
        for (int frame = 0; frame <= T::MaxHunterFrame; ++frame)
            if (mode != HunterIsCaught || frame <= 13) load(name, HunterFrameName(mode, frame));
    for (int mode : {TigerIdle, TigerArriving, TigerLeaving})
        for (int frame = 0; frame <= T::MaxIdleTigerFrame; ++frame)
            load(name, TigerFrameName(mode, frame));
}

// Turns a mode and a frame into a picture name. Loading uses the same function, so a name built
// here for a loaded frame matches the texture exactly. A change to a limit here needs the same
// change in the loading loops.
std::string VideoSlotKinmoral::HunterFrameName(int mode, int frame) {
    const std::string folder = std::string(ImageFolder) + "InGameBonus/Hunter/";
    switch (mode) {
    case HunterLeaving:
        return folder + "HunterDown." + FormatTwoDigits(frame) + ".png";
    case HunterEntering:
        // Runs the leaving pictures in reverse: frame 0 shows the last one and MaxHunterFrame
        // shows 00, so the hunter rises the way he sank. The frame must not go above
        // MaxHunterFrame, or the number would turn negative.
        return folder + "HunterDown." + FormatTwoDigits(T::MaxHunterFrame - frame) + ".png";
    case HunterIsCaught:
        // The last picture is held while the count goes on: frames 13, 14 and 20 all give 13. The
        // escape does the same at 16.
        return folder + "HunterCaught." + FormatTwoDigits(frame > 13 ? 13 : frame) + ".png";
    case HunterEscaping:
        return folder + "HunterFinish." + FormatTwoDigits(frame > 16 ? 16 : frame) + ".png";
    default:
        return folder + "HunterIdle." + FormatTwoDigits(frame) + ".png";
    }
}

// The tiger has separate pictures for coming up and going down, so nothing is reversed here. Going
// down holds at picture 9 for later frames.
std::string VideoSlotKinmoral::TigerFrameName(int mode, int frame) {
    const std::string folder = std::string(ImageFolder) + "InGameBonus/Tiger/";
    switch (mode) {
    case TigerArriving:
        return folder + "TigerUp." + FormatTwoDigits(frame) + ".png";
    case TigerLeaving:
        return folder + "TigerDown." + FormatTwoDigits(frame > 9 ? 9 : frame) + ".png";
    default:
        return folder + "TigerIdle." + FormatTwoDigits(frame) + ".png";
    }
}

void VideoSlotKinmoral::UnloadTextures() {
    Base::UnloadTextures();
    UnloadBonusTextures();
}

// Releases what the second loading stage listed in ownTextures_. Without a draw manager nothing is
// unloaded, but the list is still emptied, so a second call has no names left to release.
void VideoSlotKinmoral::UnloadBonusTextures() {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (const std::string& name : ownTextures_)
            if (!name.empty()) draw->UnloadTexture(name);
    ownTextures_.clear();
    // Walks over the addresses because a unique_ptr cannot be copied into the list. The text areas
    // are null afterwards until LoadBonusAssets makes them again; the two digit fonts are not
    // dropped here.
    for (auto* text : {&endTotalText_, &runningTotalText_, &prizeValueText_, &huntTotalText_})
        text->reset();
    for (auto& text : cellPrizeTexts_)
        text.reset();
}
