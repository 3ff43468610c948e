// VideoSlotKelfisk: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame) and their release.
#include "machines/downloads/Kelfisk/VideoSlotKelfisk.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotKelfiskTables;

namespace {

constexpr int CentreMiddle = TextAlignCentre | TextAlignMiddle; // 18
constexpr int LeftBottom = TextAlignLeft | TextAlignBottom;     // 33
constexpr int RightMiddle = TextAlignRight | TextAlignMiddle;   // 20

// The caller owns the returned font. The text areas get only its bare pointer through MakeText, so
// the font has to outlive them. The glyphs run upwards from the character '0', with one width per
// glyph.
std::unique_ptr<VarnixBitmapFont> LoadFont(const std::string& image, int glyphs, const int* widths) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(std::string(VideoSlotKelfisk::FileFolder) + "Fonts/" + image, glyphs, glyphs, '0', widths);
    return font;
}

// A text area on a rectangle of the 1024 x 768 basis, empty.
std::unique_ptr<VarnixTextArea> MakeText(const float (&r)[4], VarnixBitmapFont* font, int alignment) {
    auto area = std::make_unique<VarnixTextArea>();
    // Create takes fractions of the screen, not pixels: on the 1024 x 768 basis a horizontal value
    // of 512 becomes 0.5, and so does a vertical value of 384.
    area->Create(r[0] / PixelBasisWidth, r[1] / PixelBasisHeight, r[2] / PixelBasisWidth, r[3] / PixelBasisHeight);
    area->SetFont(font);
    area->SetAlignment(alignment);
    area->SetText(std::string());
    return area;
}

// The bonus textures of one loading stage (55..95), below "Bonus/".
std::vector<std::string> BonusStageTextures(int stage) {
    // Both the loading in LoadBonusAssets and the release through BonusTextureNames read this
    // list, so a file added to a stage here is loaded and unloaded without a second edit. A stage
    // without a case gives an empty list.
    std::vector<std::string> names;
    auto add = [&names](const std::string& name) { names.push_back(name); };
    switch (stage) {
    case 55:
        add("BonusPlate.jpg");
        add("Machine.png");
        for (int n = 1; n <= T::OutfitCount; ++n) {
            add("Prize" + std::to_string(n) + "_Off.jpg");
            add("Prize" + std::to_string(n) + "_On.jpg");
        }
        break;
    case 60:
        for (int n = 1; n <= 6; ++n)
            add("FreeSpins" + std::to_string(n) + ".png");
        for (const char* name : {"SpinAll_Off.png", "SpinAll_On.png", "Collect_Off.png", "Collect_On.png"})
            add(name);
        for (const char* name : T::BubbleImages)
            add(name);
        break;
    case 65:
        add("Calcutron/Title.png");
        add("Calcutron/CalcutronBase.png");
        for (int i = 0; i < T::CalculatorButtons; ++i)
            add("Calcutron/CalcButton" + std::to_string(i) + ".png");
        add("Calcutron/Calculate.png");
        for (int n = 1; n <= T::ComputeImages; ++n)
            add("Calcutron/Compute" + std::to_string(n) + ".png");
        for (int n = 1; n <= T::SpinsAwardImages; ++n)
            add("Calcutron/SpinsAward" + std::to_string(n) + ".png");
        break;
    case 70:
        add("Diodes/diode_off.png");
        for (int n = 1; n <= T::DiodeFrames; ++n)
            add("Diodes/diode" + FormatTwoDigits(n) + ".png");
        break;
    case 75:
        for (const char* kind : T::ItemKinds)
            for (int n = 1; n <= T::SpinScreenFrames; ++n)
                add(std::string("ItemsFlip/") + kind + "/" + kind + FormatTwoDigits(n) + ".png");
        break;
    case 80:
        for (const char* kind : T::ItemKinds)
            for (int n = 1; n <= T::OutfitCount; ++n)
                add(std::string("ItemsFlip/") + kind + std::to_string(n) + "_Select.jpg");
        break;
    case 85:
        for (int n = 1; n <= T::OutfitCount; ++n)
            for (const char* part : T::DressParts)
                add("Outfits/Dress" + std::to_string(n) + part);
        add("Outfits/BottomBare.png");
        break;
    case 90:
        for (int n = 1; n <= T::IdleScreenFrames; ++n)
            add("Screen_Idle/Screen_Idle" + FormatTwoDigits(n) + ".png");
        break;
    case 95:
        // Lever frames count from 0 to LeverLastFrame while the files are numbered from 1, hence
        // one file more than the last frame's index.
        for (int n = 1; n <= T::LeverLastFrame + 1; ++n)
            add("Trigger_Left/triggerL_" + FormatTwoDigits(n) + ".png");
        for (int n = 1; n <= T::LeverLastFrame + 1; ++n)
            add("Trigger_Right/triggerR_" + FormatTwoDigits(n) + ".png");
        add("SpinsRemaining.png");
        break;
    default:
        break;
    }
    return names;
}

} // namespace

// Rebuilds the full names from the stage lists without looking at what has been loaded. The bounds
// 55 and 95 and the step of 5 have to match the stages that LoadStep passes to LoadBonusAssets;
// stage 50 is left out because it makes fonts and text areas and has no list.
std::vector<std::string> VideoSlotKelfisk::BonusTextureNames() {
    std::vector<std::string> names;
    for (int stage = 55; stage <= 95; stage += 5)
        for (const std::string& name : BonusStageTextures(stage))
            names.push_back(std::string(ImageFolder) + "Bonus/" + name);
    return names;
}

// Does one stage per call and then adds 5 to the progress, so the stages from 25 to 95 take
// fifteen calls. Below 25 the engine's own step does the work and this method leaves the counter
// alone.
void VideoSlotKelfisk::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](std::string& slot, const std::string& name) {
        // The full name is kept in the slot before the draw manager is asked, so it is set even
        // when there is no manager to load it.
        slot = std::string(ImageFolder) + name;
        if (draw) draw->LoadTexture(slot, "General");
    };
    // Both ends of the range are included. The three calls below share out symbols 0 to 10 as
    // four, four and three sets, which spreads the frame loading over three steps; a further
    // symbol would need one of those ranges widened.
    auto loadAnimations = [this](int first, int last) {
        for (int s = first; s <= last; ++s) {
            const std::string name = T::SymbolNames[s];
            animations_[s].LoadFrames(std::string(ImageFolder) + "Symbols/" + name + "/" + name,
                                      T::SymbolAnimationFirstFrame, 2, ".png", T::SymbolAnimationFrames, 30.0f, 1, 0, 0,
                                      0, 1000);
        }
    };
    switch (loadProgress_) {
    case 25:
        load(reelPlate_, "Reelplate.jpg");
        for (int s = 0; s < T::SymbolCount; ++s) {
            const std::string name = T::SymbolNames[s];
            load(textureNames_[TexSymbolFirst + s], "Symbols/" + name + "/" + name + "01.png");
        }
        // The second condition keeps the pay chart inside its own slots: a page count too large
        // for them stops short of TexPlayerBox instead of overwriting that name. Pages count from
        // 0 and files from 1, so page 0 loads Payglass1.jpg.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page)
            load(textureNames_[TexPayChartFirst + page], "Payglass/Payglass" + std::to_string(page + 1) + ".jpg");
        load(textureNames_[TexOverlayFirst], "LineBetOverlay_Left.png");
        load(textureNames_[TexOverlayFirst + 1], "LineBetOverlay_Right.png");
        break;
    case 30:
        loadAnimations(0, 3);
        break;
    case 35:
        loadAnimations(4, 7);
        break;
    case 40:
        loadAnimations(8, 10);
        break;
    case 45: {
        // The bonus panel fills the engine's bonus-game input group, which the engine enables by
        // phase and deletes with its controls.
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        // The machine itself is passed as the context, which BonusInputCallback casts back to
        // VideoSlotKelfisk.
        handler->SetCallback(this, BonusInputCallback);
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        // AddChild needs the bare pointer, so it comes before the move below, which leaves handler
        // null.
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        break;
    }
    default:
        if (loadProgress_ >= 50 && loadProgress_ <= 95) LoadBonusAssets();
        break;
    }
    // The last stage turns 95 into 100. Further calls then find no case to run and leave the
    // counter at 100.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

void VideoSlotKelfisk::LoadBonusAssets() {
    if (loadProgress_ == 50) {
        // The fonts come first because each text area below is handed a pointer to one of them.
        machineFont_ = LoadFont("MachineFont.png", 11, T::MachineFontWidths);
        prizeFont_ = LoadFont("Font_PrizeAmount.png", 10, T::PrizeFontWidths);
        for (int o = 0; o < T::OutfitCount; ++o)
            texts_[o] = MakeText(T::OutfitPrizeTextRects[o], prizeFont_.get(), CentreMiddle);
        // texts_ is laid out by fixed positions: outfit prizes from 0, item prizes from 4, the
        // running win at 8 and the closing win at 9. With more than four outfits or item slots,
        // one group would overwrite the next.
        for (int s = 0; s < T::ItemSlots; ++s)
            texts_[4 + s] = MakeText(T::ItemPrizeTextRects[s], prizeFont_.get(), LeftBottom);
        texts_[8] = MakeText(T::BonusWinTextRect, machineFont_.get(), RightMiddle);
        texts_[9] = MakeText(T::ClosingWinTextRect, prizeFont_.get(), CentreMiddle);
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    for (const std::string& name : BonusStageTextures(loadProgress_)) {
        // Names are appended stage by stage, so running a stage twice would list its textures
        // twice until UnloadBonusTextures clears the list.
        bonusTextures_.push_back(std::string(ImageFolder) + "Bonus/" + name);
        if (draw) draw->LoadTexture(bonusTextures_.back(), "General");
    }
}

void VideoSlotKelfisk::DestroyControls() {
    // The engine's controls first: the bonus panel goes with its feature group.
    VideoSlotMachine::DestroyControls();
    // The text areas were given pointers to the two fonts, so they are destroyed before the fonts.
    for (auto& text : texts_)
        text.reset();
    machineFont_.reset();
    prizeFont_.reset();
}

void VideoSlotKelfisk::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadBonusTextures();
}

// Goes by the complete list from BonusTextureNames and not by bonusTextures_, so the whole set is
// asked for whatever stage the loading had reached. The list of loaded names is emptied even when
// there is no draw manager.
void VideoSlotKelfisk::UnloadBonusTextures() {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (const std::string& name : BonusTextureNames())
            draw->UnloadTexture(name);
    bonusTextures_.clear();
}
