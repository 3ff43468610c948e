// VideoSlotRevereraz: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame) and their release.
#include "machines/downloads/Revereraz/VideoSlotRevereraz.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotRevererazTables;

namespace {

constexpr int CentreMiddle = TextAlignCentre | TextAlignMiddle;

// The glyphs start at the character '0', as the texts set in these fonts are numbers. The same
// width table serves a font and its BW partner, so both lay a number out alike.
std::unique_ptr<VarnixBitmapFont> LoadRevererazFont(const std::string& image, int glyphs, const int* widths) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(std::string(VideoSlotRevereraz::FileFolder) + "Fonts/" + image, glyphs, glyphs, '0', widths);
    return font;
}

// A text area on a rectangle of the 1024 x 768 basis, empty.
std::unique_ptr<VarnixTextArea> MakeRevererazText(float x, float y, float w, float h, VarnixBitmapFont* font) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(x / PixelBasisWidth, y / PixelBasisHeight, w / PixelBasisWidth, h / PixelBasisHeight);
    // The area is handed a plain pointer and the machine owns the font. The fonts therefore have
    // to be loaded before the texts that use them, and UnloadTextures releases the texts first.
    area->SetFont(font);
    area->SetAlignment(CentreMiddle);
    area->SetText(std::string());
    return area;
}

// The bonus textures of one loading stage, below the image folder.
std::vector<std::string> BonusStageTextures(int stage) {
    // The one list of bonus textures: LoadStep loads from it and BonusTextureNames reports from
    // it, so a picture added here reaches both. A stage without bonus textures gives an empty
    // list.
    std::vector<std::string> names;
    // Frames are numbered from 00 with two digits, as in Bonus/Teen/Idle/Idle_03.png, the pattern
    // DrawTeen builds when it draws.
    auto teen = [&names](const std::string& set, int frames) {
        for (int n = 0; n < frames; ++n)
            names.push_back("Bonus/Teen/" + set + "/" + set + "_" + FormatTwoDigits(n) + ".png");
    };
    switch (stage) {
    case 50:
        names.push_back("Bonus/Intro.jpg");
        for (int w = 1; w <= T::WindowCount; ++w)
            names.push_back("Bonus/Window" + FormatTwoDigits(w) + ".jpg");
        for (const char* background : T::FloorBackgrounds)
            names.push_back(background);
        break;
    case 55:
    case 60:
    case 65: {
        // One floor per stage: 55 gives floor 0, 60 gives 1 and 65 gives 2. LoadStep uses the same
        // formula for the scare movies.
        const int floor = (stage - 55) / 5;
        for (int o = 0; o < T::ObjectCounts[floor]; ++o)
            names.push_back(std::string("Bonus/Scares/") + T::FloorFolders[floor] + "/" + T::ObjectNames[floor][o] + "/" +
                            T::ObjectStills[floor][o]);
        break;
    }
    case 80:
        names.push_back("Bonus/Skull.png");
        names.push_back("Bonus/ScareMeter.png");
        teen("Start", T::TeenStartFrames);
        teen("Idle", T::TeenIdleFrames);
        teen("Scared1", T::TeenScaredFrames[0]);
        break;
    // The scared sets of the higher levels get a stage of their own, which spreads the teen's many
    // frames over two loading steps.
    case 85:
        for (int level = 1; level < T::ReactionLevels; ++level)
            teen("Scared" + std::to_string(level + 1), T::TeenScaredFrames[level]);
        break;
    case 90:
        names.push_back("Bonus/Select.png");
        names.push_back("Bonus/2x.png");
        names.push_back("Bonus/3x.png");
        names.push_back("Bonus/4x.png");
        names.push_back("Bonus/FinalBonus.png");
        break;
    default:
        break;
    }
    return names;
}

} // namespace

// Walks the same stages as the loader. A texture stage added outside 50 to 95, or off the steps of
// 5, would be loaded but not named here.
std::vector<std::string> VideoSlotRevereraz::BonusTextureNames() {
    std::vector<std::string> names;
    for (int stage = 50; stage <= 95; stage += 5)
        for (const std::string& name : BonusStageTextures(stage))
            names.push_back(std::string(ImageFolder) + name);
    return names;
}

// Below 25 the base class does the loading. From there each call handles the stage equal to
// loadProgress_ and then adds 5, so the case labels must be multiples of 5. At 100 no stage
// matches and the value stays put.
void VideoSlotRevereraz::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // The full name is stored even without a draw manager; just the loading itself is left out.
    auto load = [draw](std::string& slot, const std::string& name) {
        slot = std::string(ImageFolder) + name;
        if (draw) draw->LoadTexture(slot, "General");
    };
    for (const std::string& name : BonusStageTextures(loadProgress_)) {
        // Remembered so that UnloadTextures can release exactly these textures again.
        bonusTextures_.push_back(std::string(ImageFolder) + name);
        if (draw) draw->LoadTexture(bonusTextures_.back(), "General");
    }
    switch (loadProgress_) {
    case 25:
        load(reelPlate_, "Reelplate.jpg");
        for (int s = 0; s < T::SymbolCount; ++s) {
            const std::string name = T::SymbolNames[s];
            load(textureNames_[TexSymbolFirst + s], "Symbols/" + name + "/" + name + ".jpg");
        }
        // The second bound keeps a long pay chart from running into the slots that begin at
        // TexPlayerBox.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page)
            load(textureNames_[TexPayChartFirst + page], "Payglass/Payglass" + std::to_string(page + 1) + ".jpg");
        load(textureNames_[TexOverlayFirst], "LineBetOverlayL.png");
        load(textureNames_[TexOverlayFirst + 1], "LineBetOverlayR.png");
        break;
    case 30:
        for (int s = 0; s < T::SymbolCount; ++s) {
            const std::string name = T::SymbolNames[s];
            // The movies are told apart by letter: symbol 0 gets SymbolABik, symbol 1 SymbolBBik.
            animations_[s].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + name + "/" + name + ".bik",
                                     std::string("Symbol") + static_cast<char>('A' + s) + "Bik", false,
                                     SpriteAnimationLoop, 0, 1000, -1);
        }
        break;
    case 50: {
        // The bonus panel fills the engine's bonus-game input group, which the engine enables by phase
        // and deletes with its controls.
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, OnBonusInputEvent);
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        // The parent gets a plain pointer while bonusGameInput_ becomes the owner. Moving the
        // unique_ptr leaves the handler at the same address, so the pointer stays valid.
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        break;
    }
    case 55:
    case 60:
    case 65: {
        const int floor = (loadProgress_ - 55) / 5;
        // Movie numbers run on across the floors, which keeps the names distinct. If the first two
        // floors had 4 and 5 objects, the third would start at Scare10.
        int texture = 1;
        for (int f = 0; f < floor; ++f)
            texture += T::ObjectCounts[f];
        for (int o = 0; o < T::ObjectCounts[floor]; ++o, ++texture) {
            auto movie = std::make_unique<VarnixBinkVideo>();
            movie->Open(std::string(FileFolder) + "Gfx/Bonus/Scares/" + T::FloorFolders[floor] + "/" +
                            T::ObjectNames[floor][o] + "/" + T::ObjectNames[floor][o] + ".bik",
                        "Scare" + std::to_string(texture), false);
            scareVideos_[floor][o] = std::move(movie);
        }
        break;
    }
    case 70:
        // The fonts come before stages 75 and 95, whose text areas take pointers to them.
        fontLarge_ = LoadRevererazFont("Font_Large.png", 11, T::FontLargeWidths);
        fontLargeBW_ = LoadRevererazFont("Font_LargeBW.png", 11, T::FontLargeWidths);
        fontSmall_ = LoadRevererazFont("Font_Small.png", 10, T::FontSmallWidths);
        fontSmallBW_ = LoadRevererazFont("Font_SmallBW.png", 10, T::FontSmallWidths);
        ghostRevealVideo_ = std::make_unique<VarnixBinkVideo>();
        ghostRevealVideo_->Open(std::string(FileFolder) + "Gfx/Symbols/Overlay/Ghost.bik", "WildGhost", true);
        ghostLoopVideo_ = std::make_unique<VarnixBinkVideo>();
        ghostLoopVideo_->Open(std::string(FileFolder) + "Gfx/Symbols/Overlay/WildFrame.bik", "WildOverlay", true);
        break;
    case 75:
        InitBonusLayout();
        for (int w = 0; w < T::WindowCount; ++w) {
            // Takes the pixel table rather than windowRects_, because MakeRevererazText does the
            // division itself; fractions would be scaled down twice.
            const float* r = T::WindowRects[w];
            windowTexts_[w] = MakeRevererazText(r[0], r[1], r[2], r[3], fontLarge_.get());
        }
        break;
    case 95:
        bonusWinText_ = MakeRevererazText(805, 718, 196, 32, fontSmall_.get());
        // Created on the same rectangle as the win text, but this is just a starting place:
        // PickObject moves its centre to the picked object.
        prizeText_ = MakeRevererazText(805, 718, 196, 32, fontSmall_.get());
        totalText_ = MakeRevererazText(324, 475, 376, 60, fontLarge_.get());
        break;
    default:
        break;
    }
    if (loadProgress_ < 100) loadProgress_ += 5;
}

void VideoSlotRevereraz::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (const std::string& name : bonusTextures_)
            draw->UnloadTexture(name);
    // Emptied after the release, so loading the machine again starts a fresh list and names no
    // texture twice.
    bonusTextures_.clear();
    for (auto& floor : scareVideos_)
        for (auto& movie : floor)
            movie.reset();
    ghostRevealVideo_.reset();
    ghostLoopVideo_.reset();
    // The text areas go before the fonts they point to.
    for (auto& text : windowTexts_)
        text.reset();
    bonusWinText_.reset();
    prizeText_.reset();
    totalText_.reset();
    fontLarge_.reset();
    fontLargeBW_.reset();
    fontSmall_.reset();
    fontSmallBW_.reset();
}
