// VideoSlotOstavin: the staged loading (one stage a frame from progress 25; the bonus screens'
// assets from 50 to 95) and the release.
#include "machines/downloads/Ostavin/VideoSlotOstavin.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <string>

namespace T = VideoSlotOstavinTables;

namespace {

constexpr int AlignLeftMiddle = 16;
constexpr int AlignCentreMiddle = 18;
// One width for each digit, beginning with '0', the first character given to LoadFromImage. The
// amounts are therefore written as bare digits, without separators.
constexpr int FontWidths[10] = {27, 21, 23, 22, 27, 22, 26, 23, 26, 25};

std::string Gfx(const std::string& name) {
    return std::string(VideoSlotOstavin::ImageFolder) + name;
}

// The folder has to bring its own closing slash, as the name is appended directly.
std::string Movies(const std::string& folder, const std::string& name) {
    return std::string(VideoSlotOstavin::FileFolder) + "Gfx/" + folder + name;
}

// Position and size are fractions of the screen. The area gets the font as a plain pointer and
// does not own it, so the font has to outlive the text.
std::unique_ptr<VarnixTextArea> MakeText(float x, float y, float w, float h, VarnixBitmapFont* font, int alignment) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(x, y, w, h);
    area->SetFont(font);
    area->SetAlignment(alignment);
    area->SetText("");
    return area;
}

} // namespace

// Does one stage per call, chosen by loadProgress_. Below 25 the base class loads and moves the
// progress itself; from 50 to 95 LoadBonusAssets does both. The case labels are multiples of 5, so
// the progress has to reach them in steps of 5. Stages without a case, such as 35 and 40, load
// nothing and just count on.
void VideoSlotOstavin::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 50 && loadProgress_ <= 95) {
        LoadBonusAssets();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](std::string& slot, const std::string& name) {
        // The name is stored even without a draw manager, because it is also the key by which the
        // texture is later drawn and unloaded.
        slot = name;
        if (draw) draw->LoadTexture(name, "General");
    };
    switch (loadProgress_) {
    case 25:
        load(reelPlate_, Gfx("BASEGAME/OstavinReelPlate.jpg"));
        for (int s = 0; s < T::SymbolCount; ++s)
            load(textureNames_[TexSymbolFirst + s], Gfx(std::string("BASEGAME/Symbols/") + T::SymbolNames[s] + ".png"));
        // The second limit stops the pages before TexPlayerBox, so a long pay chart cannot
        // overwrite the slots that follow its own.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page)
            load(textureNames_[TexPayChartFirst + page],
                 Gfx("HelpScreens/Payglass" + std::to_string(page + 1) + ".jpg"));
        load(textureNames_[TexOverlayFirst], Gfx("BASEGAME/LineBetOverlayL.png"));
        load(textureNames_[TexOverlayFirst + 1], Gfx("BASEGAME/LineBetOverlayR.png"));
        break;
    case 30:
        for (int s = 0; s < T::SymbolCount; ++s) {
            // A symbol without a movie has a null entry and keeps its still picture.
            if (!T::SymbolMovies[s]) continue;
            animations_[s].LoadVideo(Movies("BASEGAME/Symbols/", T::SymbolMovies[s]), T::SymbolMovieTextures[s], false,
                                     SpriteAnimationLoop, 0, 1000, -1);
        }
        break;
    case 45:
        animations_[40].LoadVideo(Movies("BASEGAME/", "LogoAnim.bik"), "LogoBik", true, SpriteAnimationLoop, 0, 1000,
                                  -1);
        break;
    default:
        break;
    }
    loadProgress_ += 5;
}

// Loads the assets of both bonus screens over ten stages. Stage 50 has to come first: it makes the
// font that the texts of this stage and the cell texts of stage 95 point to.
void VideoSlotOstavin::LoadBonusAssets() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](std::string& slot, const std::string& name) {
        slot = name;
        if (draw) draw->LoadTexture(name, "General");
    };
    auto bonus = [](const std::string& name) { return Gfx("BONUS/" + name); };
    switch (loadProgress_) {
    case 50: {
        auto panel = [this](std::unique_ptr<VarnixInputListener>& slot, void (*callback)(void*, GUIEvent),
                            const char* name) {
            // The old handler leaves the list of children before its slot is overwritten, since
            // the assignment below destroys it. The slot owns the handler, while AddChild gets a
            // plain pointer.
            DropChild(slot);
            auto handler = std::make_unique<VarnixUserInputHandler>();
            handler->SetCallback(this, callback);
            // Both panels start with their input off, so they take no clicks until their bonus
            // screen turns it on.
            handler->SetInputEnabled(false);
            handler->SetName(name);
            AddChild(handler.get());
            slot = std::move(handler);
        };
        panel(bonusGameInput_, OstavinCoffinScreenCallback, BonusInputName);
        panel(extraFeatureInput_, OstavinBiteScreenCallback, BiteInputName);
        bonusFont_ = std::make_unique<VarnixBitmapFont>();
        bonusFont_->LoadFromImage(std::string(FileFolder) + "Gfx/BONUS/OstavinFont.png", 10, 10, '0', FontWidths);
        // The drawing centres these boxes by taking off 150 / 1024 and 25 / 768, half of this
        // size. A new size needs new offsets there.
        const float w = 300.0f / 1024.0f;
        const float h = 50.0f / 768.0f;
        runningTotalText_ = MakeText(0.18625f, 0.015f, w, h, bonusFont_.get(), AlignLeftMiddle);
        endTotalText_ = MakeText(0.0f, 0.0f, w, h, bonusFont_.get(), AlignCentreMiddle);
        // The zero position is a placeholder: DrawBonusGameScreen sets the real one before each
        // text is drawn.
        for (auto& text : prizeTexts_)
            text = MakeText(0.0f, 0.0f, w, h, bonusFont_.get(), AlignCentreMiddle);
        break;
    }
    case 55:
        // The drawables are made with their textures, in the stages that follow.
        break;
    case 60:
        load(bonusBackground_, bonus("BonusBackground.png"));
        load(bonusAmount_, bonus("BonusAmount.png"));
        // The count has to match the five names of PromptImage, which gives an empty name beyond
        // them.
        for (int p = 0; p < 5; ++p)
            load(prompts_[p], bonus(PromptImage(p)));
        break;
    case 65:
        for (int f = 0; f < T::BigBatFrames; ++f)
            load(bigBatFrames_[f], bonus("BigBatAnim/BigBat_" + FormatTwoDigits(f) + ".png"));
        break;
    case 70:
        // Image 0 is the weapon at rest, image 1 the one shown under the mouse.
        for (int w = 0; w < T::WeaponCount; ++w)
            for (int k = 0; k < 2; ++k)
                load(weaponImages_[w][k], bonus(T::WeaponImages[w][k]));
        break;
    case 75:
        for (int f = 0; f < T::AppearFrames; ++f)
            load(appearFrames_[f], bonus("OstavinAppearAnim/OstavinAppear_" + FormatTwoDigits(f) + ".png"));
        break;
    case 80:
        // The idle files carry on the numbering of the appearance, so idle frame 0 has the number
        // AppearFrames, not 00.
        for (int f = 0; f < T::IdleFrames; ++f)
            load(idleFrames_[f], bonus("OstavinIdleAnim/OstavinIdle_" + FormatTwoDigits(T::AppearFrames + f) + ".png"));
        break;
    case 85:
        for (int f = 0; f < T::SmallBatFrames; ++f)
            load(smallBatFrames_[f], bonus("SmallBatsAnim/SmallBats_" + FormatTwoDigits(f) + ".png"));
        break;
    case 90: {
        // The array has one place more than there are frames, for the closing zero of the string.
        // Letters too many for LidFrames would not compile.
        static const char letters[T::LidFrames + 1] = "ABCDEFG";
        for (int c = 0; c < T::CoffinCount; ++c) {
            // Files count coffins from 1 while the arrays count from 0: frame 2 of coffin 0 is
            // Lid1Anim/Lid1C.png.
            const std::string n = std::to_string(c + 1);
            for (int f = 0; f < T::LidFrames; ++f)
                load(lidFrames_[c][f], bonus("Lid" + n + "Anim/Lid" + n + letters[f] + ".png"));
            load(skeletons_[c], bonus("SkeletonAnim/Skeleton" + n + ".png"));
            load(coffinMouseOver_[c], bonus("CoffinAnim/Coffin" + n + "MO.png"));
        }
        break;
    }
    case 95: {
        for (int f = 0; f < 4; ++f) {
            load(batImages_[0][f], bonus("InGameBats/BatLeft_" + FormatTwoDigits(f) + ".png"));
            load(batImages_[1][f], bonus("InGameBats/BatRight_" + FormatTwoDigits(f) + ".png"));
        }
        // The first left-facing frame, loaded just above, gives the size for the whole swarm. If
        // its width is not known, the earlier values stay.
        if (draw && draw->GetTextureWidth(batImages_[0][0]) > 0.0f) {
            batWidth_ = draw->GetTextureWidth(batImages_[0][0]);
            batHeight_ = draw->GetTextureHeight(batImages_[0][0]);
        }
        load(selectFrame_, SelectFrameName);
        // The index is the number of additional bites, from 0 for none to 7, so the order of the
        // names matters.
        static const char* const reveals[RevealMovies] = {"NoAdditional.bik", "1Bite.bik",  "2Bites.bik", "3Bites.bik",
                                                          "4Bites.bik",       "5Bites.bik", "6Bites.bik", "7Bites.bik"};
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int row = 1; row <= 3; ++row) {
                // The same cell index is used for heldSymbols_, so movie, text and symbol of a
                // cell stay together.
                const int cell = 3 * reel + row - 1;
                const std::string where = std::to_string(reel) + std::to_string(row);
                auto open = [&](int slot, const std::string& file, const std::string& tag) {
                    auto movie = std::make_unique<VarnixBinkVideo>();
                    // Each cell opens its own copy of every movie, and the reel and row at the end
                    // of the tag keep the names apart: 1Bite.bik for reel 2, row 3 becomes
                    // Bite2Bik23.
                    movie->Open(Movies("BASEGAME/SYMBOLS/", file), tag + where, true);
                    cellMovies_[cell][slot] = std::move(movie);
                };
                for (int n = 0; n < RevealMovies; ++n)
                    open(n, reveals[n], "Bite" + std::to_string(n + 1) + "Bik");
                open(ChooseMovie, "InGameChoose.bik", "IngameChoose");
                open(ChooseLoopMovie, "InGameChooseLoop.bik", "InGameChooseLoop");
                open(EmptyBiteMovie, "EmptyBite.bik", "EmptyBite");
                VarnixRect rect{};
                // Unlike the prizes, these texts get their final place here: the box is the whole
                // cell, with the value in its middle.
                GetCellRect(rect, reel, row);
                cellValueTexts_[cell] =
                    MakeText(rect.x, rect.y, rect.width, rect.height, bonusFont_.get(), AlignCentreMiddle);
            }
        break;
    }
    default:
        break;
    }
    // LoadStep returns straight after this method, so the progress is raised once per stage.
    loadProgress_ += 5;
}

void VideoSlotOstavin::DestroyControls() {
    // The texts go before bonusFont_, because they hold plain pointers to it. The base class comes
    // last.
    runningTotalText_.reset();
    endTotalText_.reset();
    for (auto& text : prizeTexts_)
        text.reset();
    for (auto& text : cellValueTexts_)
        text.reset();
    bonusFont_.reset();
    VideoSlotMachine::DestroyControls();
}

void VideoSlotOstavin::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto unload = [draw](std::string& name) {
        // A name is empty when its stage was not reached, so this also works after a loading that
        // was broken off.
        if (draw && !name.empty()) draw->UnloadTexture(name);
    };
    // The list holds pointers, as a list of strings would copy each name.
    for (std::string* name : {&bonusBackground_, &bonusAmount_, &selectFrame_})
        unload(*name);
    for (auto& name : prompts_)
        unload(name);
    for (auto& pair : weaponImages_)
        for (auto& name : pair)
            unload(name);
    for (auto& name : bigBatFrames_)
        unload(name);
    for (auto& name : appearFrames_)
        unload(name);
    for (auto& name : idleFrames_)
        unload(name);
    for (auto& name : smallBatFrames_)
        unload(name);
    for (auto& coffin : lidFrames_)
        for (auto& name : coffin)
            unload(name);
    for (auto& name : skeletons_)
        unload(name);
    for (auto& name : coffinMouseOver_)
        unload(name);
    for (auto& side : batImages_)
        for (auto& name : side)
            unload(name);
    // The cells own their movies, so resetting the pointers releases them. Slots that were not
    // filled are null, and resetting them does nothing.
    for (auto& cell : cellMovies_)
        for (auto& movie : cell)
            movie.reset();
}
