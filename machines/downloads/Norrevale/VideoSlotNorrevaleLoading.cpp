// VideoSlotNorrevale: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame) and their release.
#include "machines/downloads/Norrevale/VideoSlotNorrevale.h"

#include "engine/SpriteAnimation.h"
#include "engine/Varnix2DDrawableObject.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotNorrevaleTables;

namespace {

// A frame's two-digit number from 1: frame 0 is "01".
std::string Frame(int frame) {
    return FormatTwoDigits(frame + 1);
}

// The pictures of one loading stage, 55..90 (names under the bonus folder).
std::vector<std::string> StageImages(int stage) {
    // These names are also the keys of pictures_, so they must match what DrawBonusGameScreen asks
    // for letter by letter. A stage without pictures returns an empty list.
    std::vector<std::string> names;
    switch (stage) {
    case 55:
        names = {"playerBonusBack1.jpg", "playerBonusBack2.jpg", "handBook.png"};
        break;
    case 60:
        // One flat index runs over each girl and pose, the same numbering the drawing uses, and
        // each pose brings its blink picture with it.
        for (int i = 0; i < T::GirlCount * T::PoseCount; ++i) {
            names.push_back(VideoSlotNorrevale::PoseImage(i));
            names.push_back(VideoSlotNorrevale::BlinkImage(i));
        }
        break;
    case 65:
        for (int f = 0; f < T::HeartbeatFrames; ++f)
            names.push_back(VideoSlotNorrevale::HeartbeatImage(f));
        break;
    case 70:
        for (int f = 0; f < T::TubeBreakFrames; ++f)
            names.push_back(VideoSlotNorrevale::TubeBreakImage(f));
        break;
    case 75:
        for (int f = 0; f < T::TubeFillFrames; ++f)
            names.push_back(VideoSlotNorrevale::TubeFillImage(f));
        break;
    case 80:
        // Multipliers count from 1, like the values ShuffleGirlMultipliers deals out. Both
        // variants of each are loaded, since the shuffle and the player's choice decide which are
        // shown.
        for (int m = 1; m <= T::MultiplierCount; ++m)
            names.push_back(VideoSlotNorrevale::MultiplierImage(m, true));
        for (int m = 1; m <= T::MultiplierCount; ++m)
            names.push_back(VideoSlotNorrevale::MultiplierImage(m, false));
        break;
    case 85:
        for (int f = 0; f < T::HeadBobFrames; ++f)
            names.push_back(VideoSlotNorrevale::HeadBobImage(f));
        break;
    case 90:
        for (int f = 0; f < T::PointFrames; ++f)
            names.push_back(VideoSlotNorrevale::PointImage(f));
        for (const char* name : {"BonusAwardScreen.png", "PickMe.png", "Choose.png", "MeterOverlay.png"})
            names.push_back(name);
        break;
    default:
        break;
    }
    return names;
}

// The area is given a plain pointer to a font that the machine owns, so the font has to be loaded
// before this call and must outlive the area.
std::unique_ptr<VarnixTextArea> MakeTextArea(const float (&r)[4], VarnixBitmapFont* font, int alignment) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(r[0], r[1], r[2], r[3]);
    area->SetFont(font);
    area->SetAlignment(alignment);
    area->SetText(std::string());
    return area;
}

} // namespace

// The folder is added only where a file path is needed. Lookups in pictures_ use the bare name.
std::string VideoSlotNorrevale::BonusImage(const std::string& name) {
    return std::string(BonusImageFolder) + name;
}

// Splits the flat index back into girl and pose, both counted from 1 in the file names: index 0 is
// girl1/girl1Pose1.png and index PoseCount is girl2/girl2Pose1.png.
std::string VideoSlotNorrevale::PoseImage(int index) {
    const int girl = index / T::PoseCount + 1;
    const int pose = index % T::PoseCount + 1;
    return "girl" + std::to_string(girl) + "/girl" + std::to_string(girl) + "Pose" + std::to_string(pose) + ".png";
}

// Must split the index exactly as PoseImage does, or the blink patch would belong to another girl
// or pose.
std::string VideoSlotNorrevale::BlinkImage(int index) {
    const int girl = index / T::PoseCount + 1;
    const int pose = index % T::PoseCount + 1;
    return "girl" + std::to_string(girl) + "/girl" + std::to_string(girl) + "Pose" + std::to_string(pose) +
           "Blink.png";
}

// Frames count from 0 in the code and from 01 on disk, so frame 0 is heartbeat.01.png. The other
// frame names below follow the same rule.
std::string VideoSlotNorrevale::HeartbeatImage(int frame) {
    return "lovemeter/heartbeat/heartbeat." + Frame(frame) + ".png";
}

std::string VideoSlotNorrevale::TubeBreakImage(int frame) {
    return "lovemeter/heartTubeBreak/heartTubeBreak." + Frame(frame) + ".png";
}

std::string VideoSlotNorrevale::TubeFillImage(int frame) {
    return "lovemeter/heartTubeFill/heartTubeFill." + Frame(frame) + ".png";
}

// The suffix tells the chosen girl's picture from the others: multiplier 3 is 3X1.png when chosen
// and 3X2.png when not.
std::string VideoSlotNorrevale::MultiplierImage(int multiplier, bool chosen) {
    return "multipliers/" + std::to_string(multiplier) + (chosen ? "X1.png" : "X2.png");
}

std::string VideoSlotNorrevale::HeadBobImage(int frame) {
    return "headBob/headBob." + Frame(frame) + ".png";
}

std::string VideoSlotNorrevale::PointImage(int frame) {
    return "point/point." + Frame(frame) + ".png";
}

// Walks the same stage lists that LoadStep loads from, so a picture added to a stage appears here
// too. The names come without the bonus folder.
std::vector<std::string> VideoSlotNorrevale::BonusImageFiles() {
    std::vector<std::string> files;
    for (int stage = 55; stage <= 90; stage += 5)
        for (const std::string& name : StageImages(stage))
            files.push_back(name);
    return files;
}

// Each call does one stage and then moves the progress on by 5. Fifteen calls take it from 25 to
// 100; at 100 the default case finds no names and the progress stays put.
void VideoSlotNorrevale::LoadStep() {
    if (loadProgress_ < 25) {
        // Below 25 the base class does the work, and the return keeps this method from adding its
        // own 5 on top.
        VideoSlotMachine::LoadStep();
        return;
    }
    // The symbol number picks the animation slot, the movie file and the texture alike, so the
    // three tables have to stay in the same order.
    auto loadMovies = [this](std::initializer_list<int> symbols) {
        for (int s : symbols)
            animations_[s].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + T::SymbolMovieFiles[s],
                                     T::SymbolMovieTextures[s], false, SpriteAnimationLoop, 0, 1000, -1);
    };
    switch (loadProgress_) {
    case 25:
        // The reel plate, the eleven symbols, three pages and the line-bet overlays.
        LoadReelArt(ImageFolder, T::SymbolCount, [](int s) { return std::string(T::SymbolImages[s]) + ".png"; },
                    "Payglass");
        break;
    case 30:
        loadMovies({T::SymbolBonus, T::SymbolEarring, T::SymbolCologne});
        break;
    case 35:
        loadMovies({T::SymbolRing, T::SymbolNecklace, T::SymbolWild});
        break;
    case 40: {
        // The bonus panel fills the engine's bonus-game input group, which the engine enables by
        // phase and deletes with its controls.
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        // The machine passes itself as the context, which BonusInputCallback casts back to this
        // class.
        handler->SetCallback(this, BonusInputCallback);
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        // The child list gets the raw pointer while the handler is still held here. Moving the
        // unique_ptr on the next line does not change the object's address, so the pointer stays
        // good.
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        break;
    }
    case 45:
        // The information images over the reel plate (sprite animations 41 and 42).
        animations_[SymbolCount + 1].LoadFrames(std::string(ImageFolder) + "Info_Scatter", 1, 1, ".png", 1, 0.25f,
                                                SpriteAnimationLoop, 0, 0, 0, 1000);
        animations_[SymbolCount + 2].LoadFrames(std::string(ImageFolder) + "Info_Bonus", 1, 1, ".png", 1, 0.25f,
                                                SpriteAnimationLoop, 0, 0, 0, 1000);
        break;
    case 50:
        // The fonts come before stage 95 because the text areas made there are handed pointers to
        // them.
        captionFont_ = std::make_unique<VarnixBitmapFont>();
        captionFont_->LoadIniFile(std::string(FontFolder) + "ComicSans15pt.ini");
        awardFont_ = std::make_unique<VarnixBitmapFont>();
        awardFont_->LoadFromImage(std::string(FontFolder) + "Font_Bonus.png", T::FontGlyphs, T::FontGlyphs, '0',
                                  T::BonusFontWidths);
        revealFont_ = std::make_unique<VarnixBitmapFont>();
        revealFont_->LoadFromImage(std::string(FontFolder) + "Font_BonusReveal.png", T::FontGlyphs, T::FontGlyphs, '0',
                                   T::RevealFontWidths);
        break;
    case 95:
        // The line book's four captions, the award and its reveal at the end.
        for (int i = 0; i < T::OfferedLineCount; ++i) {
            // The rectangle gives the caption its size and first place. DrawLineChoices then moves
            // its centre with the book on each draw.
            captionTexts_[i] = MakeTextArea(T::OfferedLineRects[i], captionFont_.get(), TextAlignLeft | TextAlignMiddle);
            captionTexts_[i]->SetTextColour(VarnixColour::Black());
            // A pickup line may be longer than its box is wide, so it is allowed to break.
            captionTexts_[i]->SetWordWrap(true);
        }
        awardText_ = MakeTextArea(T::AwardTextRect, awardFont_.get(), TextAlignRight | TextAlignMiddle);
        revealText_ = MakeTextArea(T::RevealTextRect, awardFont_.get(), TextAlignCentre | TextAlignMiddle);
        break;
    default:
        // 55..90: the bonus screen's pictures.
        for (const std::string& name : StageImages(loadProgress_)) {
            auto picture = std::make_unique<Varnix2DDrawableObject>();
            picture->LoadTexture(BonusImage(name));
            // The key is the bare name, while the texture was loaded from the full path. Loading a
            // name again replaces the earlier picture and destroys it.
            pictures_[name] = std::move(picture);
        }
        break;
    }
    if (loadProgress_ < 100) loadProgress_ += 5;
}

void VideoSlotNorrevale::DestroyControls() {
    VideoSlotMachine::DestroyControls();
}

void VideoSlotNorrevale::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    // The bonus screen's pictures, its six text areas and the two digit fonts.
    for (auto& entry : pictures_)
        if (entry.second) entry.second->Release();
    // Once the map is empty, Picture returns null and a late draw shows nothing instead of using a
    // released texture.
    pictures_.clear();
    // The text areas go before the award fonts, since they were given plain pointers to them. A
    // reset pointer is null, which the drawing code checks for.
    for (auto& text : captionTexts_)
        text.reset();
    awardText_.reset();
    revealText_.reset();
    awardFont_.reset();
    revealFont_.reset();
}

// Returns a borrowed pointer that is good until the entry is replaced or UnloadTextures clears the
// map. Using find keeps the method const and adds no empty entry for an unknown name.
Varnix2DDrawableObject* VideoSlotNorrevale::Picture(const std::string& name) const {
    const auto found = pictures_.find(name);
    return found == pictures_.end() ? nullptr : found->second.get();
}
