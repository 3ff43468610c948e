// VideoSlotBrenlock: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame) and their release.
#include "machines/downloads/Brenlock/VideoSlotBrenlock.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotBrenlockTables;

namespace {

// The bonus images of one loading stage (60..80), names under the bonus folder.
std::vector<std::string> BonusStageImages(int stage) {
    // The stages go up in fives. Any stage without pictures gets an empty list, so LoadBonusAssets
    // can ask for every stage from 50 on without checking first.
    switch (stage) {
    case 60:
        return {"Pick_SideBar.jpg", "PumpedOil.png", "Res_Overlay.png", "RigA_Overlay.png"};
    case 65:
        return {"DrillShaft.png"};
    case 70:
        return {"Oil.jpg", "PicBitA_MO.jpg", "PicBitB_MO.jpg", "PicBitC_MO.jpg"};
    case 75:
        return {"RigB_Overlay.png", "RigC_Overlay.png", "Tally_SideBar.jpg", "Congrats_Overlay.png"};
    case 80:
        return {"Instructions_Overlay.png", "Bonus_BG.jpg", "FloatBox.png"};
    default:
        return {};
    }
}

// Indexed by bit like T::BitRects: bit 0 opens DrillBitA.bik under the texture name BitA.
const char BitLetters[T::BitCount] = {'A', 'B', 'C'};

} // namespace

// Loading and unloading both build their names here, so a texture is released under the same name
// it was loaded with.
std::string VideoSlotBrenlock::BonusImage(const std::string& name) {
    return std::string(BonusImageFolder) + name;
}

// Walks the same stage lists as the loading, so a picture added to a stage from 60 to 80 is
// released too. A picture given to a stage outside that range would be loaded but missing from
// this list, unless the loop bounds move with it.
std::vector<std::string> VideoSlotBrenlock::BonusTextureNames() {
    std::vector<std::string> names;
    for (int stage = 60; stage <= 80; stage += 5)
        for (const std::string& name : BonusStageImages(stage))
            names.push_back(BonusImage(name));
    return names;
}

// Below 25 the base class does the step and nothing is added here. From 25 on each call does one
// stage and adds 5, so 25 to 95 takes fifteen calls. The stage is matched exactly, so the progress
// has to arrive here as a multiple of 5.
void VideoSlotBrenlock::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    switch (loadProgress_) {
    case 25:
        LoadReelArt(ImageFolder, T::SymbolCount, [](int s) { return std::string(T::SymbolNames[s]) + ".png"; },
                    "Payglass0");
        break;
    case 30:
        // The win movies with alpha, looping; the OilDerick's is drawn by the foreground layer.
        for (int s = 0; s < T::SymbolCount; ++s)
            animations_[s].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + T::SymbolNames[s] + ".bik",
                                     T::SymbolMovieTextures[s], true, SpriteAnimationLoop, 0, 0, -1);
        break;
    case 45:
        // The logo: a one-frame sprite animation.
        animations_[40].LoadFrames(std::string(ImageFolder) + "Logo/LogoAnim", 1, 2, ".png", 1, 12.0f,
                                   SpriteAnimationLoop, 0, 0, 0, 0);
        break;
    default:
        // 35 and 40 nothing; 50..95 the bonus.
        if (loadProgress_ >= 50) LoadBonusAssets(loadProgress_);
        break;
    }
    // After stage 95 the progress becomes 100 and stays there; a further call finds no stage and
    // no pictures for 100.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

// The switch makes the objects of a stage and the loop at the end loads its pictures, so 65 and 80
// do both while 60, 70 and 75 only load pictures. The order of the stages matters: 80 creates the
// fonts that the texts of 80, 85 and 90 are given.
void VideoSlotBrenlock::LoadBonusAssets(int stage) {
    // The font is passed as a plain pointer and stays owned by smallFont_ or largeFont_, so it
    // must exist before the call. The text starts empty.
    auto makeText = [this](int text, VarnixBitmapFont* font) {
        auto area = std::make_unique<VarnixTextArea>();
        const float(&r)[4] = T::TextRects[text];
        area->Create(r[0], r[1], r[2], r[3]);
        area->SetFont(font);
        area->SetAlignment(TextAlignCentre | TextAlignMiddle);
        area->SetText(std::string());
        texts_[text] = std::move(area);
    };
    const std::string bonusFiles = std::string(FileFolder) + "Gfx/Bonus/";
    switch (stage) {
    case 50: {
        // The bonus panel fills the engine's bonus-game input group, which the engine enables by
        // phase and deletes with its controls.
        DropChild(bonusGameInput_);
        // AddChild takes the plain pointer while the local handler still owns the object; after
        // the move that local is null, so the two steps cannot change places. The callback context
        // is this, which BonusInputCallback casts back to the machine.
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, BonusInputCallback);
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        break;
    }
    case 55:
        for (int b = 0; b < T::BitCount; ++b) {
            bitMovies_[b] = std::make_unique<VarnixBinkVideo>();
            bitMovies_[b]->Open(bonusFiles + "DrillBit" + BitLetters[b] + ".bik", std::string("Bit") + BitLetters[b],
                                true);
        }
        break;
    case 65:
        // The same file is opened once for each rig under its own texture name, Gush0 and so on,
        // because UpdateDrops starts and checks each rig's gush separately.
        for (int r = 0; r < T::RigCount; ++r) {
            gushMovies_[r] = std::make_unique<VarnixBinkVideo>();
            gushMovies_[r]->Open(bonusFiles + "Gush.bik", "Gush" + std::to_string(r), true);
        }
        break;
    case 80:
        smallFont_ = std::make_unique<VarnixBitmapFont>();
        // Fourteen character codes counted in ASCII from ',' end at '9', matching the fourteen
        // widths in the table; the large font starts at '/' and needs eleven.
        smallFont_->LoadFromImage(std::string(FontFolder) + "DirtRedFont17x26.png", T::SmallFontGlyphs,
                                  T::SmallFontGlyphs, ',', T::SmallFontWidths);
        largeFont_ = std::make_unique<VarnixBitmapFont>();
        largeFont_->LoadFromImage(std::string(FontFolder) + "DirtRedXLGFont48x72.png", T::LargeFontGlyphs,
                                  T::LargeFontGlyphs, '/', T::LargeFontWidths);
        makeText(T::TextInstructionsCount, smallFont_.get());
        break;
    case 85:
        for (int text : {T::TextPicks, T::TextOilLeft, T::TextPlayerDrilled, T::TextPlayerPumped})
            makeText(text, smallFont_.get());
        break;
    case 90:
        makeText(T::TextBonusWin, smallFont_.get());
        makeText(T::TextCongratulations, largeFont_.get());
        for (int text = T::TextRigFirst; text < T::TextCount; ++text)
            makeText(text, smallFont_.get());
        break;
    default:
        // 95: the rig texts' rectangles were made with them.
        break;
    }
    for (const std::string& name : BonusStageImages(stage))
        LoadNamedTexture(BonusImage(name));
}

// Resetting an empty pointer does nothing, so the members may be released even if their stage
// never ran. The input handler of stage 50 is not touched here.
void VideoSlotBrenlock::UnloadBonusAssets() {
    for (const std::string& name : BonusTextureNames())
        UnloadNamedTexture(name);
    for (auto& movie : bitMovies_)
        movie.reset();
    for (auto& movie : gushMovies_)
        movie.reset();
    // The texts go before the fonts whose plain pointers they were given.
    for (auto& text : texts_)
        text.reset();
    smallFont_.reset();
    largeFont_.reset();
}

void VideoSlotBrenlock::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadBonusAssets();
}
