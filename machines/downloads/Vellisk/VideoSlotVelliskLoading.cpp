// VideoSlotVellisk: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame) and their release.
#include "machines/downloads/Vellisk/VideoSlotVellisk.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotVelliskTables;

namespace {

constexpr int CentreMiddle = TextAlignCentre | TextAlignMiddle;

// The digit fonts hold ',' to '9' (14 glyphs), the letter fonts ' ' to 'Z' (59 glyphs).
constexpr int DigitGlyphs = 14;
constexpr int LetterGlyphs = 59;
// Widths follow character codes from the font's first glyph: index 0 is ',' and index 4 is '0'.
// All ten digits share the width 22, so a changing number does not shift its neighbouring digits.
const int DigitWidths[DigitGlyphs] = {10, 12, 10, 12, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22};
// Indexed by character code less 32, the code of the space: 'A' is 65, so its entry is 33 and its
// width 14. A missing initialiser would still compile and leave the last glyphs with width 0.
const int LetterWidths[LetterGlyphs] = {8,  6,  8,  12, 12, 14, 14, 4,  6,  6,  10, 12, 5,  8,  5,
                                        8,  12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 5,  5,  10, 12,
                                        10, 10, 16, 14, 14, 14, 14, 12, 12, 14, 14, 6,  10, 14, 12,
                                        16, 14, 14, 13, 14, 14, 13, 12, 14, 14, 16, 14, 14, 12};

// The path is taken from FileFolder, not from ImageFolder as the bonus textures are. The caller
// owns the font and must keep it alive for as long as a text area points to it.
std::unique_ptr<VarnixBitmapFont> LoadDigitFont(const std::string& path) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(std::string(VideoSlotVellisk::FileFolder) + path, DigitGlyphs, DigitGlyphs, ',', DigitWidths);
    return font;
}

std::unique_ptr<VarnixBitmapFont> LoadLetterFont(const std::string& path) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(std::string(VideoSlotVellisk::FileFolder) + path, LetterGlyphs, LetterGlyphs, ' ',
                        LetterWidths);
    return font;
}

// A text area on a normalised rectangle, empty.
std::unique_ptr<VarnixTextArea> MakeText(float x, float y, float w, float h, VarnixBitmapFont* font) {
    // The area gets a plain pointer to the font and no share in its ownership, which is why
    // DestroyControls releases the text areas before the fonts.
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(x, y, w, h);
    area->SetFont(font);
    area->SetAlignment(CentreMiddle);
    area->SetText(std::string());
    return area;
}

// Both bonus panels are built here and share one callback; the name given to each is what differs
// between them. The handler receives the machine as a plain pointer, so it must not deliver input
// after the machine is gone.
std::unique_ptr<VarnixUserInputHandler> MakePanel(VideoSlotVellisk* machine, const char* name) {
    auto handler = std::make_unique<VarnixUserInputHandler>();
    handler->SetCallback(machine, VideoSlotVellisk::BonusInputCallback);
    // A panel starts disabled, so clicks made while the assets are still loading do not reach the
    // bonus code.
    handler->SetInputEnabled(false);
    handler->SetName(name);
    return handler;
}

} // namespace

// Returns the texture names of one loading stage, relative to ImageFolder; stage is a value of
// loadProgress_. LoadBonusArt loads from this list and BonusTextureNames builds the unload list
// from it, so a picture added here is covered on both sides. A stage without a case, such as 50,
// gives an empty list.
std::vector<std::string> VideoSlotVellisk::BonusStageTextures(int stage) {
    std::vector<std::string> names;
    auto add = [&names](const std::string& name) { names.push_back(name); };
    const std::string a = "AuctioneerBonus/";
    const std::string s = "SellerBonus/";
    // These spellings become part of the file path, upper and lower case included. They differ
    // between the two tables, "Books" here and "books" below, so one table cannot stand in for the
    // other where file names are case-sensitive.
    static const char* const sellerSelect[T::ItemSlots] = {"Books",  "Camera", "Clock",  "Owls",       "Telephone",
                                                           "Soldiers", "Statue", "Trike", "Typewriter", "Vase"};
    static const char* const auctionItems[T::ItemSlots] = {"books",  "camera", "clock", "owls",       "Telephone",
                                                           "soldiers", "statue", "trike", "typewriter", "vase"};
    static const char* const arms[T::Bidders] = {"Businessman/BusinessArm", "Cowboy/CowboyHand", "FatMan/FatArm",
                                                 "Lady/LadyArm", "OldLady/OldLadyArm"};
    switch (stage) {
    case 45:
        for (int f = 0; f < T::SparkleFrames; ++f)
            add("Symbols/ScatterSymbols/SelectItem/SelectItem." + FormatTwoDigits(f) + ".png");
        for (const char* picture : T::ScatterPictureNames)
            for (int f = 0; f < T::ScatterPictureFrames; ++f)
                add(std::string("Symbols/ScatterSymbols/") + picture + FormatTwoDigits(f) + ".png");
        break;
    case 55:
        for (const char* n : {"AcceptBidButton.png", "AcceptBidButtonBlink.png", "AmountBox.png", "Background.jpg",
                              "BeginButton.png", "BeginButtonBlink.png", "EndBox.png"})
            add(a + n);
        break;
    case 60:
        for (const char* n : {"FrontChairs.png", "Vellisk.png", "GoingTwice.png", "NextItemButton.png",
                              "NextItemButtonBlink.png", "OR.png", "SelectBoxStuff/SelectItemBox.png", "Table.png"})
            add(a + n);
        break;
    case 65:
        // Each number gives three files: for n = 3 they are 3X.png, 3Xgrey.png and Item3.png. The
        // multiplier files here use a capital X, the small ones of stage 70 a lower-case x.
        for (int n = 1; n <= 10; ++n) {
            add(a + "BigMultipliers/" + std::to_string(n) + "X.png");
            add(a + "BigMultipliers/" + std::to_string(n) + "Xgrey.png");
            add(a + "Items/Item" + std::to_string(n) + ".png");
        }
        for (const char* item : auctionItems)
            add(a + "Items/" + item + ".png");
        break;
    case 70:
        for (const char* item : T::ItemNames) {
            add(a + "SelectBoxStuff/" + item + ".png");
            add(a + "SelectBoxStuff/" + item + "MO.png");
        }
        for (int n = 1; n <= 10; ++n)
            add(a + "SmallMultipliers/" + std::to_string(n) + "x.png");
        break;
    case 75:
        for (const char* n : {"BottomSide.jpg", "TopSide.jpg", "LeftSide.jpg", "RightSide.jpg"})
            add(a + n);
        for (int n = 1; n <= 10; ++n)
            add(s + "Multipliers/" + std::to_string(n) + "x.png");
        for (const char* n : {"Background.jpg", "FrontChairs.png", "Table.png"})
            add(s + n);
        break;
    case 80:
        for (const char* item : T::ItemNames)
            add(s + "AmountBoxStuff/" + item + ".png");
        for (const char* n : {"Businessman/Businessman.png", "Cowboy/Cowboy.png", "Fatman/Fatman.png", "Lady/Lady.png",
                              "OldLady/OldLady.png"})
            add(a + n);
        // Each arm is a run of six numbered pictures, so the first entry gives BusinessArm1.png to
        // BusinessArm6.png in the bidder's own folder.
        for (const char* arm : arms)
            for (int n = 1; n <= 6; ++n)
                add(a + arm + std::to_string(n) + ".png");
        break;
    case 85:
        for (const char* n : {"Businessman/Businessman.png", "Cowboy/Cowboy.png", "FatMan/FatMan.png", "Lady/Lady.png",
                              "OldLady/OldLady.png", "Businessman/BusinessmanBlink.png", "Cowboy/CowboyBlink.png",
                              "FatMan/FatManBlink.png", "Lady/LadyBlink.png", "OldLady/OldLadyBlink.png"})
            add(a + n);
        break;
    case 90:
        for (int n = 1; n <= 10; ++n)
            add(s + "Items/Item" + std::to_string(n) + ".png");
        for (const char* item : T::ItemNames)
            add(s + "Items/" + item + ".png");
        break;
    case 95:
        for (const char* item : sellerSelect) {
            add(s + "SelectBoxStuff/" + item + ".png");
            add(s + "SelectBoxStuff/" + item + "MO.png");
            add(s + "SelectBoxStuff/" + item + "Selected.png");
        }
        for (const char* n : {"SelectBoxStuff/SelectBox.png", "AmountBoxStuff/AmountBox.png", "TOTAL.png",
                              "ClickToContinue.png"})
            add(s + n);
        break;
    default:
        break;
    }
    return names;
}

// Collects the names of all bonus stages with ImageFolder in front, in order of first appearance.
// The loop bounds and the step of 5 have to match the progress values at which LoadStep calls
// LoadBonusArt; a stage outside them would be loaded but not unloaded here.
std::vector<std::string> VideoSlotVellisk::BonusTextureNames() {
    std::vector<std::string> names;
    for (int stage = 45; stage <= 95; stage += 5)
        for (const std::string& name : BonusStageTextures(stage)) {
            const std::string full = std::string(ImageFolder) + name;
            // Stages can name the same picture: Businessman/Businessman.png is in both 80 and 85.
            // Keeping the first one only means UnloadOwnTextures asks for each name once.
            if (std::find(names.begin(), names.end(), full) == names.end()) names.push_back(full);
        }
    return names;
}

// Does one stage per call and returns, so the caller can draw the progress between stages. Below
// 25 the base class does the work, and the early return keeps this method from adding its own 5 on
// top.
void VideoSlotVellisk::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](std::string& slot, const std::string& name) {
        // The name is stored even without a draw manager, so the slot is filled in either case and
        // only the loading itself is skipped.
        slot = std::string(ImageFolder) + name;
        if (draw) draw->LoadTexture(slot, "General");
    };
    // Loads a closed range of rows from the animation tables. Folder and frame count go by the row
    // i, but the target in animations_ goes by the symbol in that row, so the three tables must
    // stay in the same order.
    auto loadAnimations = [this](int first, int last) {
        for (int i = first; i <= last; ++i)
            animations_[T::AnimatedSymbols[i]].LoadFrames(std::string(ImageFolder) + T::AnimationFolders[i], 0, 2,
                                                          ".png", T::AnimationFrames[i], 20.0f, 1, 0, 0, 0, 1000);
    };
    switch (loadProgress_) {
    case 25:
        load(reelPlate_, "SlotCase1024.jpg");
        for (int symbol = 0; symbol < T::SymbolCount; ++symbol)
            load(textureNames_[TexSymbolFirst + symbol], T::StillImages[symbol]);
        // The second condition stops the pay chart pages at TexPlayerBox, so a larger page count
        // cannot overwrite the texture names that follow. Pages count from 0 but their files from
        // 1: page 0 loads Payglass1.jpg.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page)
            load(textureNames_[TexPayChartFirst + page], "Payglass/Payglass" + std::to_string(page + 1) + ".jpg");
        load(textureNames_[TexOverlayFirst], "LineBetOverlayLEFT.png");
        load(textureNames_[TexOverlayFirst + 1], "LineBetOverlayRIGHT.png");
        break;
    case 30:
        // The eleven animation rows are split over three stages, 0 to 3, 4 to 6 and 7 to 10, so
        // that no single frame has to load them all. A new row needs one of these ranges widened.
        loadAnimations(0, 3);
        break;
    case 35:
        loadAnimations(4, 6);
        break;
    case 40:
        loadAnimations(7, 10);
        break;
    case 45: {
        LoadBonusArt();
        // The scatter clicks come through the engine's in-game bonus group, which the engine enables
        // by phase and deletes with its controls.
        DropChild(inGameBonusInput_);
        auto panel = MakePanel(this, ReelInputName);
        // The child is added through the plain pointer before the move, because panel is null once
        // its ownership has passed to the member.
        AddChild(panel.get());
        inGameBonusInput_ = std::move(panel);
        break;
    }
    default:
        if (loadProgress_ >= 50 && loadProgress_ <= 95) LoadBonusArt();
        break;
    }
    // The progress moves on only after the stage's work, since LoadBonusArt reads loadProgress_ to
    // choose what to load. It stops at 100, and further calls then load nothing.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

// Serves the stages from 45 to 95. Stage 50 builds the second panel, the fonts and the text areas;
// the other stages load the pictures that BonusStageTextures lists for them.
void VideoSlotVellisk::LoadBonusArt() {
    if (loadProgress_ == 50) {
        DropChild(bonusGameInput_);
        auto panel = MakePanel(this, BonusInputName);
        AddChild(panel.get());
        bonusGameInput_ = std::move(panel);
        scatterFont_ = LoadDigitFont("Gfx/Symbols/ScatterSymbols/ScatterFont.png");
        scatterFontGrey_ = LoadDigitFont("Gfx/Symbols/ScatterSymbols/ScatterFontGray.png");
        smallFont_ = LoadLetterFont("Fonts/SmallFont.png");
        bigFont_ = LoadDigitFont("Fonts/BigFont.png");
        signFont_ = LoadLetterFont("Fonts/SIGNFONT.png");
        // The fonts are loaded above before the first text area takes a pointer to one; in the
        // other order the area would be given null.
        prizeText_ = MakeText(0.0f, 0.0f, 0.549805f, 0.114583f, scatterFont_.get());
        // The first number of each pair is the centre and half the size is taken off to get the
        // corner: 0.666016 - 0.214356 puts the left edge at about 0.45166, and 0.050130 - 0.031901
        // the top at about 0.01823.
        statusLine_ = MakeText(0.666016f - 0.428711f / 2.0f, 0.050130f - 0.063802f / 2.0f, 0.428711f, 0.063802f,
                               signFont_.get());
        priceText_ = MakeText(0.469727f - 0.439453f / 2.0f, 0.375f - 0.0625f / 2.0f, 0.439453f, 0.0625f,
                              bigFont_.get());
        totalText_ = MakeText(0.542969f - 0.439453f / 2.0f, 0.59375f - 0.0625f / 2.0f, 0.439453f, 0.0625f,
                              bigFont_.get());
        for (int b = 0; b < T::Bidders; ++b)
            bidTexts_[b] = MakeText(T::CrowdPoints[b][0] - 0.07f, T::CrowdPoints[b][1] - 0.17f, 0.14f, 0.05f,
                                    smallFont_.get());
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    for (const std::string& name : BonusStageTextures(loadProgress_)) {
        ownTextures_.push_back(std::string(ImageFolder) + name);
        if (draw) draw->LoadTexture(ownTextures_.back(), "General");
    }
}

void VideoSlotVellisk::DestroyControls() {
    // The engine's controls first: the two panels go with their feature groups.
    VideoSlotMachine::DestroyControls();
    prizeText_.reset();
    statusLine_.reset();
    priceText_.reset();
    totalText_.reset();
    for (auto& text : bidTexts_)
        text.reset();
    scatterFont_.reset();
    scatterFontGrey_.reset();
    smallFont_.reset();
    bigFont_.reset();
    signFont_.reset();
}

void VideoSlotVellisk::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadOwnTextures();
}

// Works from the full name list and not from ownTextures_, so the request does not depend on how
// far the loading had come. Without a draw manager only the record is cleared.
void VideoSlotVellisk::UnloadOwnTextures() {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (const std::string& name : BonusTextureNames())
            draw->UnloadTexture(name);
    ownTextures_.clear();
}
