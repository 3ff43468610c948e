// VideoSlotDrovecantRemastered: the staged loading of the machine's own assets (progress 25 to 100, one
// stage a frame) and their release.
#include "machines/downloads/DrovecantRemastered/VideoSlotDrovecantRemastered.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotDrovecantRemasteredTables;

namespace {

// The bonus pictures of one loading stage, names under the bonus folder without ".png" (the repeated
// names are the variants of a topping's pieces: loaded once).
std::vector<std::string> DrovecantBonusStageImages(int stage) {
    // Loading and unloading both read these lists, so a picture added here is handled by both.
    // Stages not listed, such as 75 and 80, give an empty list and load no pictures. The names
    // must be the ones the drawing code builds, for example "Lpepper" for the list and "TPepper01"
    // for a piece.
    switch (stage) {
    case 55:
        return {"BG",      "AwardPop", "Check",     "DoneMO",     "List",
                "Lstrike", "Mmo",      "OrderTorn", "OrderWhole", "ToppingsMenu"};
    case 60:
        return {"PizzaThick", "PizzaThin",   "TAnchovy01",  "TAnchovy02", "THam01",
                "THam02",     "TMushroom01", "TMushroom02", "TOlive"};
    case 65:
        return {"TOnion01", "TOnion02", "Tparm", "TPepper01", "TPepper02", "TPepperoni"};
    case 70:
        return {"Tpesto", "TSausage", "Tsause", "Tseasoning"};
    case 85:
        return {"Lthick",    "Lthin",  "Lpepperoni", "Lsausage", "Lham",   "Lanchovy",  "Lpepper",
                "Lmushroom", "Lolive", "Lonion",     "Lpesto",   "Lsause", "Lparmesan", "Lseasoning"};
    case 90:
        return {"Info01", "Info02", "Info03", "ChooseOne"};
    default:
        return {};
    }
}

// The counterpart of the point conversion used for drawing: text areas are created in fractions of
// the screen, so position and size are both divided.
VarnixRect PixelRect(float x, float y, float w, float h) {
    return VarnixRect{x / PixelBasisWidth, y / PixelBasisHeight, w / PixelBasisWidth, h / PixelBasisHeight};
}

// The area is handed a plain pointer to the font, which the machine keeps in its own unique_ptr.
// The font has to exist before this call and be released after the text. The text starts empty and
// gets its content when the bonus screen is drawn.
std::unique_ptr<VarnixTextArea> MakeCentredText(const VarnixRect& r, VarnixBitmapFont* font) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(r.x, r.y, r.width, r.height);
    area->SetFont(font);
    area->SetAlignment(TextAlignCentre | TextAlignMiddle);
    area->SetText(std::string());
    return area;
}

} // namespace

// This path is also the texture's name: loading, drawing and unloading all build it here, so they
// agree on the key by construction.
std::string VideoSlotDrovecantRemastered::BonusImage(const std::string& name) {
    return std::string(BonusImageFolder) + name + ".png";
}

std::vector<std::string> VideoSlotDrovecantRemastered::BonusTextureNames() {
    std::vector<std::string> names;
    // The range covers the stages that have pictures today, 55 to 90. Pictures put into stage 50
    // or 95 would be loaded by BuildBonusScreen but missed here, and so not unloaded, unless the
    // range grows with them.
    for (int stage = 55; stage <= 90; stage += 5)
        for (const std::string& name : DrovecantBonusStageImages(stage))
            names.push_back(BonusImage(name));
    return names;
}

void VideoSlotDrovecantRemastered::LoadStep() {
    // The base class does its own share and must bring the progress to exactly 25. From there one
    // call handles one value and adds 5, so the machine's part takes 15 calls, from 25 to 95. A
    // value off that grid would match no stage.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    const std::string images = ImageFolder;
    const std::string movies = std::string(MovieFolder) + "Symbols/";
    // Each call loads four movies, so stages 30, 35 and 40 cover symbols 0 to 11 and no single
    // frame bears them all. The slot in animations_ is the symbol's number, which
    // DrawSymbolAnimation relies on.
    auto loadMovies = [this, &movies](int first) {
        for (int s = first; s < first + 4; ++s)
            animations_[s].LoadVideo(movies + T::SymbolNames[s] + ".bik", T::SymbolMovieTextures[s], true,
                                     SpriteAnimationLoop, T::SymbolMovieEndHoldMs[s], 1000, -1);
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = images + "Reelplate.png";
        LoadNamedTexture(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            // The full path is kept in textureNames_, so the texture can be found again by its
            // slot.
            textureNames_[TexSymbolFirst + s] = images + "Symbols/" + T::SymbolNames[s] + ".png";
            LoadNamedTexture(textureNames_[TexSymbolFirst + s]);
        }
        for (int page = 0; page < T::PayChartPages; ++page) {
            // Pages count from 0 and files from 1: page 0 loads "Payglass01.jpg". The zero is part
            // of the fixed text, so the pattern holds for up to nine pages.
            textureNames_[TexPayChartFirst + page] = images + "Payglass/Payglass0" + std::to_string(page + 1) + ".jpg";
            LoadNamedTexture(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = images + "LineBetOverlayL.png";
        textureNames_[TexOverlayFirst + 1] = images + "LineBetOverlayR.png";
        LoadNamedTexture(textureNames_[TexOverlayFirst]);
        LoadNamedTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        loadMovies(0);
        // The Garlic's loop goes back to frame 7.
        animations_[T::SymbolGarlic].SetLoopStartFrame(7);
        break;
    case 35:
        loadMovies(4);
        break;
    case 40:
        loadMovies(8);
        break;
    case 45:
        // The logo: a one-frame sprite animation.
        animations_[40].LoadFrames(images + "LogoAnim/LogoAnim", 0, 2, ".png", 1, 12.0f, SpriteAnimationLoop, 0, 0, 0,
                                   1000);
        break;
    // Stages 50 to 95 belong to the bonus screen. A further call at 100 also lands here and finds
    // neither a case nor a picture.
    default:
        BuildBonusScreen();
        break;
    }
    // The step is added last because BuildBonusScreen reads loadProgress_ to know its stage. At
    // 100 it stops, so extra calls change nothing.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

void VideoSlotDrovecantRemastered::BuildBonusScreen() {
    switch (loadProgress_) {
    case 50:
        // The fonts come first among the bonus stages: the win text right below and the texts of
        // stage 80 take pointers to them.
        awardFont_ = std::make_unique<VarnixBitmapFont>();
        awardFont_->LoadDescriptionFile(std::string(FontFolder) + "DrovecantawardFont34x42.fnt");
        greyFont_ = std::make_unique<VarnixBitmapFont>();
        greyFont_->LoadDescriptionFile(std::string(FontFolder) + "DrovecantawardGreyFont34x42.fnt");
        largeFont_ = std::make_unique<VarnixBitmapFont>();
        largeFont_->LoadDescriptionFile(std::string(FontFolder) + "DrovecantawardFont57x68.fnt");
        bonusWinText_ =
            MakeCentredText(PixelRect(T::BonusWinRect[0], T::BonusWinRect[1], T::BonusWinRect[2], T::BonusWinRect[3]),
                            largeFont_.get());
        break;
    case 75: {
        // The bonus panel fills the engine's bonus-game input group, which the engine enables by phase and
        // deletes with its controls.
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        // The callback gets this pointer back as void* and casts it to this very class, so it must
        // be passed as it is here.
        handler->SetCallback(this, BonusInputCallback);
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        // The parent gets a plain pointer while bonusGameInput_ keeps the ownership. Moving the
        // unique_ptr afterwards leaves the object at the same address, so the pointer given to
        // AddChild still holds.
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        break;
    }
    case 80:
        for (int item = 0; item < T::MenuItemCount; ++item) {
            const float(&r)[4] = T::MenuItemRects[item];
            // Each multiplier is placed from its own menu item's rectangle: same top edge, left
            // edge moved by the shift, with a width and height of its own. A change to
            // MenuItemRects therefore moves the multipliers as well.
            multiplierTexts_[item] =
                MakeCentredText(PixelRect(r[0] - T::MultiplierLeftShift, r[1], T::MultiplierWidth, T::MultiplierHeight),
                                awardFont_.get());
        }
        for (int k = 0; k < T::AwardLineCount; ++k)
            awardLineTexts_[k] =
                MakeCentredText(PixelRect(T::AwardLineRect[0], T::AwardLineRect[1] + T::AwardLineStep * k,
                                          T::AwardLineRect[2], T::AwardLineRect[3]),
                                awardFont_.get());
        break;
    case 95:
        // The movies are opened here but not started. The bonus plays them when the pizza is
        // boxed.
        boxBottom_ = std::make_unique<VarnixBinkVideo>();
        boxBottom_->Open(std::string(MovieFolder) + "Bonus/BoxBottom.bik", "DrovecantBoxBottom", true);
        boxTop_ = std::make_unique<VarnixBinkVideo>();
        boxTop_->Open(std::string(MovieFolder) + "Bonus/BoxTop.bik", "DrovecantBoxTop", true);
        break;
    default:
        break;
    }
    // This runs for every stage, whether or not the switch above had a case for it, so a stage may
    // both build objects and load pictures.
    for (const std::string& name : DrovecantBonusStageImages(loadProgress_))
        LoadNamedTexture(BonusImage(name));
}

void VideoSlotDrovecantRemastered::DestroyControls() {
    // The base class goes first. After it the texts are released before the fonts, because each
    // text area holds a plain pointer to its font.
    VideoSlotMachine::DestroyControls();
    bonusWinText_.reset();
    for (auto& text : multiplierTexts_)
        text.reset();
    for (auto& text : awardLineTexts_)
        text.reset();
    awardFont_.reset();
    greyFont_.reset();
    largeFont_.reset();
    boxBottom_.reset();
    boxTop_.reset();
}

void VideoSlotDrovecantRemastered::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadBonusTextures();
}

void VideoSlotDrovecantRemastered::UnloadBonusTextures() {
    // The names are built again from the stage lists instead of being remembered, so every bonus
    // picture is asked for, even if loading stopped halfway.
    for (const std::string& name : BonusTextureNames())
        UnloadNamedTexture(name);
}
