// VideoSlotRavolet: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame) and their release.
#include "machines/downloads/Ravolet/VideoSlotRavolet.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "platform/Log.h"

#include <memory>
#include <string>

namespace T = VideoSlotRavoletTables;

namespace {

// The symbol movies under "Gfx/Symbols/" by symbol (none for the free-spin cop and prisoner), and
// where a pass restarts (-1: from the start).
struct SymbolMovie {
    // Null for a symbol without a movie: LoadSymbolMovie then returns at once and the symbol has
    // only its still image.
    const char* name;
    int loopStart;
};
// Indexed by symbol number, so the entries must stay in the order of the symbol constants; a
// symbol inserted there needs its entry at the same place here. An entry left out at the end would
// be zero-filled, which reads as "no movie".
constexpr SymbolMovie SymbolMovies[T::SymbolCount] = {
    {"Ace", -1},   {"BarDouble", -1}, {"BarSingle", -1}, {"BarTriple", -1}, {"CopB", 27},   {"Jack", -1},
    {"King", -1},  {"PrisonerA", -1}, {"Queen", -1},     {"TowerA", 7},     {"TowerB", -1}, {"TowerC", 15},
    {nullptr, -1}, {nullptr, -1},     {"Scatter", -1},   {"Wild", 9},
};
// The scatter holds its last frame 1500 ms before it plays again.
constexpr uint32_t ScatterEndHoldMs = 1500;

// The award fonts: "," "-" "." "/" and the digits; the 22 x 36 fonts: "/" and the digits.
constexpr int AwardFontWidths[14] = {19, 0, 0, 34, 34, 27, 34, 34, 34, 34, 34, 34, 34, 34};
// One width a glyph, in character order from '/': index 0 is '/', index 1 is '0', and the narrower
// 16 at index 2 belongs to '1'.
constexpr int SmallFontWidths[11] = {20, 20, 16, 20, 20, 20, 20, 20, 20, 20, 20};

std::string FilePath(const std::string& name) {
    return std::string(VideoSlotRavolet::FileFolder) + name;
}

// The glyphs are consecutive characters from `first`, and `widths` must hold one entry for each.
// The counts follow from the last character being '9': ',' is 44 and 44 + 13 = 57, so 14 glyphs;
// '/' is 47 and 47 + 10 = 57, so 11.
std::unique_ptr<VarnixBitmapFont> LoadFont(const std::string& image, int glyphs, char first, const int* widths) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(FilePath("Fonts/" + image), glyphs, glyphs, first, widths);
    return font;
}

// A text area on a rectangle of the 1024 x 768 basis, empty.
std::unique_ptr<VarnixTextArea> MakeText(float x, float y, float w, float h, VarnixBitmapFont* font, int alignment) {
    auto area = std::make_unique<VarnixTextArea>();
    // The control takes fractions of the screen, not pixels: the award total's x of 512 becomes
    // 0.5.
    area->Create(x / 1024.0f, y / 768.0f, w / 1024.0f, h / 768.0f);
    // A plain pointer to a font that the machine owns. The font has to be loaded before the text
    // is made, and UnloadTextures takes it out of the text again before deleting it.
    area->SetFont(font);
    area->SetAlignment(alignment);
    area->SetText(std::string());
    return area;
}

// For rectangles already held as screen fractions, such as the bonus meters'. They are scaled up
// to pixels because the overload above divides them down again; passing the fractions straight on
// would shrink the area to almost nothing.
std::unique_ptr<VarnixTextArea> MakeText(const VarnixRect& r, VarnixBitmapFont* font, int alignment) {
    return MakeText(r.x * 1024.0f, r.y * 768.0f, r.width * 1024.0f, r.height * 768.0f, font, alignment);
}

// A movie under "Gfx/", with its alpha plane. A file that cannot be opened is reported by the
// movie and leaves it without frames.
std::unique_ptr<VarnixBinkVideo> OpenMovie(const std::string& file, const std::string& texture) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(FilePath("Gfx/" + file), texture, true);
    return movie;
}

constexpr int CentreMiddle = TextAlignCentre | TextAlignMiddle;

} // namespace

// --- loading ---------------------------------------------------------------------------------------------

void VideoSlotRavolet::LoadStep() {
    // Below 25 the base machine loads its own part. From 25 on, each call runs one case and adds
    // 5, so the base has to hand over at exactly 25: a value between two cases, such as 27, would
    // fall to the default and never advance.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    switch (loadProgress_) {
    case 25:
        LoadReelArt();
        break;
    case 30:
        // The stages walk ranges of symbol numbers, so a change in the numbering also changes
        // which movies each stage loads.
        for (int s = T::SymbolAce; s <= T::SymbolCop; ++s)
            LoadSymbolMovie(s);
        break;
    case 35:
        for (int s = T::SymbolJack; s <= T::SymbolTowerA; ++s)
            LoadSymbolMovie(s);
        break;
    case 40:
        // Named one by one because the table's two entries without a movie lie between the third
        // tower and the scatter.
        for (int s : {T::SymbolTowerB, T::SymbolTowerC, T::SymbolScatter, T::SymbolWild})
            LoadSymbolMovie(s);
        break;
    case 45:
        LoadLogo();
        break;
    case 50:
        OpenInputPanels();
        LoadImage(pickOneImage_, "Symbols/sPickOne.png");
        LoadImage(prizeTagImage_, "Symbols/sTag.png");
        // Loaded before the prize texts in the same stage, since MakeText stores whatever pointer
        // the font has at that moment. The free-spin total at stage 75 relies on this font too.
        awardFont_ = LoadFont("AwardFont34x68.png", 14, ',', AwardFontWidths);
        awardFontGrey_ = LoadFont("AwardFont34x68Grey.png", 14, ',', AwardFontWidths);
        for (auto& text : prizeTexts_)
            text = MakeText(0.0f, 0.0f, 170.0f, 130.0f, awardFont_.get(), CentreMiddle);
        break;
    case 55:
        // Later stages hand this font to the meter, window, award and marked-cell texts, so it
        // must not move behind stage 60.
        redFont_ = LoadFont("RedFont22x36.png", 11, '/', SmallFontWidths);
        greyFont_ = LoadFont("GreyFont22x36.png", 11, '/', SmallFontWidths);
        escapeCounterText_ = MakeText(0.0f, 0.0f, 44.0f, 38.0f, redFont_.get(), CentreMiddle);
        LoadImage(towerCFrontImage_, "Symbols/TowerCFront.png");
        LoadImage(escapedTagImage_, "Symbols/EscapedTag.png");
        LoadImage(darkenerImage_, "Symbols/SymbolDarkener.png");
        prisonerDiveMovie_ = OpenMovie("Symbols/PrisonerDive.bik", "PrisonerDiveBink");
        LoadImage(towerCEndImage_, "Symbols/TowerCend.png");
        break;
    case 60:
        // The meter rectangles must be filled in before this stage runs, as they are read once
        // here. The two meters mirror each other: the left one is aligned right and the right one
        // left.
        leftMeterText_ = MakeText(bonusMeterRects_[0], redFont_.get(), TextAlignRight | TextAlignMiddle);
        rightMeterText_ = MakeText(bonusMeterRects_[1], redFont_.get(), TextAlignLeft | TextAlignMiddle);
        // Made at the origin, so only the size, font and alignment are settled here; the award
        // texts below get their real places at once.
        for (auto& text : windowTexts_)
            text = MakeText(0.0f, 0.0f, 242.0f, 38.0f, redFont_.get(), CentreMiddle);
        firstAwardText_ = MakeText(585.0f, 333.0f, 240.0f, 38.0f, redFont_.get(), TextAlignLeft | TextAlignMiddle);
        secondAwardText_ = MakeText(669.0f, 383.0f, 240.0f, 38.0f, redFont_.get(), TextAlignLeft | TextAlignMiddle);
        awardTotalText_ = MakeText(512.0f, 463.0f, 374.0f, 70.0f, redFont_.get(), CentreMiddle);
        LoadImage(instructionsImage_, "Bonus/PopInstructions.png");
        for (int n = 0; n < 3; ++n)
            LoadImage(windowImages_[n], "Bonus/Window" + std::to_string(n + 1) + ".png");
        for (int n = 0; n < 6; ++n)
            LoadImage(barsImages_[n], "Bonus/wB" + std::to_string(n + 1) + ".png");
        break;
    case 65:
        LoadImage(hoverImage_, "Bonus/MO.png");
        // The picture slots are filled over two stages: 0 to 3 here, and slot 4, the prisoner, at
        // stage 70.
        LoadImage(pictureImages_[0], "Bonus/pBat.png");
        LoadImage(pictureImages_[1], "Bonus/pCat.png");
        LoadImage(pictureImages_[2], "Bonus/pPigeon.png");
        LoadImage(pictureImages_[3], "Bonus/pRat.png");
        LoadImage(awardPopImage_, "Bonus/PopAward.png");
        break;
    case 70:
        for (int n = 0; n < 2; ++n) {
            LoadImage(leftEdgeImages_[n], "Bonus/SideL" + std::to_string(n + 1) + ".png");
            LoadImage(rightEdgeImages_[n], "Bonus/SideR" + std::to_string(n + 1) + ".png");
        }
        LoadImage(spotlightImages_[0], "Bonus/SpotLightL.png");
        LoadImage(spotlightImages_[1], "Bonus/SpotLightR.png");
        LoadImage(spotShadowImage_, "Bonus/SpotShadow.png");
        // The labels are stored by prize kind, so a lookup by kind finds the right one whatever
        // order they are loaded in. The prisoner's prize carries the multiplier label.
        LoadImage(labelImages_[RavoletPrizeCollect], "Bonus/tCollect.png");
        LoadImage(labelImages_[RavoletPrizeCredits], "Bonus/tCredits.png");
        LoadImage(labelImages_[RavoletPrizeKeepSearching], "Bonus/tKeepSearching.png");
        LoadImage(labelImages_[RavoletPrizePrisoner], "Bonus/tMultiplier.png");
        escapedPrisonerMovie_ = OpenMovie("Bonus/pPrisoner.bik", "PrisonerBonusBink");
        LoadImage(pictureImages_[4], "Bonus/pPrisoner.png");
        bonusMeterMovie_ = OpenMovie("Bonus/BonusMeter.bik", "BonusMeterBink");
        break;
    case 75:
        markedCellText_ = MakeText(0.0f, 0.0f, 44.0f, 38.0f, redFont_.get(), CentreMiddle);
        freeSpinTotalText_ = MakeText(0.0f, 0.0f, 475.0f, 70.0f, awardFont_.get(), CentreMiddle);
        LoadImage(emptyCellImage_, "Symbols/FSback.png");
        break;
    case 80:
        copJumpOutMovie_ = OpenMovie("FreeSpin/FScopJumpOut.bik", "FScopJumpOutBink");
        copTurnLeftMovie_ = OpenMovie("FreeSpin/FScopTurnLeft.bik", "FScopTurnLeftBink");
        copTurnRightMovie_ = OpenMovie("FreeSpin/FScopTurnRight.bik", "FScopTurnRightBink");
        // Each slot opens the file for itself, so every running cop has a movie object of his own
        // instead of sharing one.
        for (auto& movie : copRunLeftMovies_)
            movie = OpenMovie("FreeSpin/FScopRunLeft.bik", "FScopRunLeftBink");
        break;
    case 85:
        for (auto& movie : copRunRightMovies_)
            movie = OpenMovie("FreeSpin/FScopRunRight.bik", "FScopRunRightBink");
        break;
    case 90:
        prisonerJumpOutMovie_ = OpenMovie("FreeSpin/FSprisnerJumpOut.bik", "FSprisnerJumpOutBink");
        prisonerTurnLeftMovie_ = OpenMovie("FreeSpin/FSprisnerTurnLeft.bik", "FSprisnerTurnLeftBink");
        prisonerTurnRightMovie_ = OpenMovie("FreeSpin/FSprisnerTurnRight.bik", "FSprisnerTurnRightBink");
        prisonerRunLeftMovie_ = OpenMovie("FreeSpin/FSprisnerRunLeft.bik", "FSprisnerRunLeftBink");
        prisonerRunRightMovie_ = OpenMovie("FreeSpin/FSprisnerRunRight.bik", "FSprisnerRunRightBink");
        break;
    case 95:
        copCarMovie_ = OpenMovie("FreeSpin/CopCar.bik", "CopCarBink");
        LoadImage(freeSpinPopImage_, "Symbols/FreeSpinPop.png");
        LoadImage(bustedImage_, "Symbols/FreeSpinBusted.png");
        break;
    default:
        // Returning skips the addition below, so the progress rests at 100 however often this is
        // called again.
        return; // loaded
    }
    loadProgress_ += 5;
}

// The slot keeps the full path, which is also the name the texture is loaded under; UnloadTextures
// later passes the same string to release it. The slot is filled even when there is no draw
// manager.
void VideoSlotRavolet::LoadImage(std::string& slot, const std::string& name) {
    slot = std::string(ImageFolder) + name;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(slot, "General");
}

void VideoSlotRavolet::LoadReelArt() {
    LoadImage(reelPlate_, "ReelPlate.jpg");
    // Every symbol gets a still image, including the free-spin cop and prisoner, which have no
    // movie.
    for (int s = 0; s < T::SymbolCount; ++s)
        LoadImage(textureNames_[TexSymbolFirst + s], std::string("Symbols/") + T::SymbolImages[s]);
    // Two limits apply: the number of pay chart pages, and the slots available before
    // TexPlayerBox, so that extra pages cannot overwrite the textures that follow. File numbers
    // start at 1, so page 0 asks for number 1.
    for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page)
        LoadImage(textureNames_[TexPayChartFirst + page], "Payglass/Payglass" + FormatTwoDigits(page + 1) + ".jpg");
    LoadImage(textureNames_[TexOverlayFirst], "LineBetOverlayL.png");
    LoadImage(textureNames_[TexOverlayFirst + 1], "LineBetOverlayR.png");
}

// The symbol indexes both the movie table and the animations without a range check, so callers
// must pass a valid symbol number.
void VideoSlotRavolet::LoadSymbolMovie(int symbol) {
    const SymbolMovie& movie = SymbolMovies[symbol];
    if (!movie.name) return;
    const std::string name = movie.name;
    SpriteAnimation& animation = animations_[symbol];
    animation.LoadVideo(FilePath("Gfx/Symbols/" + name + ".bik"), name + "SymbolBink", false, SpriteAnimationLoop, 0,
                        1000, -1);
    // For the wild this is 9: the first pass plays from the start, and later passes begin again at
    // frame 9. Entries with -1 keep the plain loop.
    if (movie.loopStart >= 0) animation.SetLoopStartFrame(movie.loopStart);
    if (symbol == T::SymbolScatter) animation.SetEndHold(ScatterEndHoldMs, 0);
}

void VideoSlotRavolet::LoadLogo() {
    // The logo takes the animation slot after the engine's symbols. The unqualified SymbolCount is
    // not the table's T::SymbolCount, so the table must not have more symbols than that, or a
    // symbol's movie and the logo would share a slot.
    animations_[SymbolCount].LoadFrames(std::string(ImageFolder) + "LogoAnim/LogoAnim", 1, 2, ".png", 1, 12.0f,
                                        SpriteAnimationLoop, 0, 0, 0, 1000);
}

void VideoSlotRavolet::OpenInputPanels() {
    // Each panel fills one of the engine's feature input groups, which the engine enables by phase
    // and deletes with its controls.
    struct Panel {
        // Points at the member itself, so the loop can replace the group's owner and not just read
        // it.
        std::unique_ptr<VarnixInputListener>* group;
        const char* name;
    };
    // OnPanelEvent tells the panels apart by name alone, so these constants must match the strings
    // it compares with.
    const Panel panels[3] = {{&bonusGameInput_, BonusPanelName},
                             {&inGameBonusInput_, OnReelsPanelName},
                             {&extraFeatureInput_, PostPayPanelName}};
    for (const Panel& panel : panels) {
        // The old panel leaves the child list first, because the assignment at the end of the loop
        // deletes it and the list would be left with a dangling pointer.
        DropChild(*panel.group);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetInputEnabled(false);
        handler->SetName(panel.name);
        handler->SetCallback(this, GUIEventCallback);
        // The child list gets the raw pointer while the group takes ownership; the move that
        // follows does not change the object's address.
        AddChild(handler.get());
        *panel.group = std::move(handler);
    }
}

// --- panel input ---------------------------------------------------------------------------------------------

void VideoSlotRavolet::GUIEventCallback(void* context, GUIEvent event) {
    // Acts on the release of the left button only, so a press or any other event on a panel does
    // nothing.
    if (!context || event.eventCode != GUIEventLeftReleased) return;
    // The context is the `this` that OpenInputPanels registered, a VideoSlotRavolet pointer.
    // Registering a pointer of another type would make this cast invalid.
    static_cast<VideoSlotRavolet*>(context)->OnPanelEvent(event.controlName);
}

void VideoSlotRavolet::OnPanelEvent(const std::string& name) {
    // Logged before the dispatch, so a release that the feature then ignores, for example a
    // scatter click outside step 2, still shows in the log.
    if (developerMode_) Platform::LogLine("Dev Mode: Ravolet panel released: " + name);
    // Each feature reads the pointer and checks its own kind and step.
    if (name == "OnReelsSpecialInputPanel")
        ClickScatterPick();
    else if (name == "BonusRoundInputPanel")
        ClickBonusRound();
    else if (name == "PostPaySpecialInputPanel")
        ClickBusted();
}

// --- release ---------------------------------------------------------------------------------------------

void VideoSlotRavolet::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    // Without a draw manager only the texture release is skipped; the fonts and movies below are
    // still freed.
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        auto unload = [draw](const std::string& name) {
            // An empty name means the loading stage for that image was never reached, so a machine
            // that is only partly loaded can be unloaded too.
            if (!name.empty()) draw->UnloadTexture(name);
        };
        // The images are listed by hand here and in the loops below, so a new image member loaded
        // in LoadStep has to be added as well or its texture stays loaded.
        for (const std::string* name :
             {&pickOneImage_, &prizeTagImage_, &towerCFrontImage_, &escapedTagImage_, &darkenerImage_, &towerCEndImage_,
              &emptyCellImage_, &freeSpinPopImage_, &bustedImage_, &instructionsImage_, &hoverImage_, &awardPopImage_,
              &spotShadowImage_})
            unload(*name);
        for (const std::string& name : windowImages_)
            unload(name);
        for (const std::string& name : barsImages_)
            unload(name);
        for (const std::string& name : pictureImages_)
            unload(name);
        for (const std::string& name : leftEdgeImages_)
            unload(name);
        for (const std::string& name : rightEdgeImages_)
            unload(name);
        for (const std::string& name : spotlightImages_)
            unload(name);
        for (const std::string& name : labelImages_)
            unload(name);
    }
    // The text areas (deleted with the controls) must not keep a font that is gone.
    auto detach = [](std::unique_ptr<VarnixTextArea>& text) {
        // A text is null when its stage has not run or DestroyControls has already deleted it, so
        // the two release methods work in either order.
        if (text) text->SetFont(nullptr);
    };
    for (auto& text : prizeTexts_)
        detach(text);
    for (auto& text : windowTexts_)
        detach(text);
    for (auto* text : {&escapeCounterText_, &leftMeterText_, &rightMeterText_, &firstAwardText_, &secondAwardText_,
                       &awardTotalText_, &markedCellText_, &freeSpinTotalText_})
        detach(*text);
    awardFont_.reset();
    awardFontGrey_.reset();
    redFont_.reset();
    greyFont_.reset();
    // The list holds pointers to the owners because an initializer list copies its elements and a
    // unique_ptr cannot be copied.
    for (auto* movie : {&prisonerDiveMovie_, &escapedPrisonerMovie_, &bonusMeterMovie_, &copJumpOutMovie_,
                        &copTurnLeftMovie_, &copTurnRightMovie_, &prisonerJumpOutMovie_, &prisonerTurnLeftMovie_,
                        &prisonerTurnRightMovie_, &prisonerRunLeftMovie_, &prisonerRunRightMovie_, &copCarMovie_})
        movie->reset();
    for (auto& movie : copRunLeftMovies_)
        movie.reset();
    for (auto& movie : copRunRightMovies_)
        movie.reset();
}

void VideoSlotRavolet::DestroyControls() {
    // The engine's controls first: the three input panels go with its feature groups.
    VideoSlotMachine::DestroyControls();
    // These texts belong to the machine's own members and were never added as children in the
    // loading stages, so they are deleted here one by one.
    for (auto& text : prizeTexts_)
        text.reset();
    for (auto& text : windowTexts_)
        text.reset();
    for (auto* text : {&escapeCounterText_, &leftMeterText_, &rightMeterText_, &firstAwardText_, &secondAwardText_,
                       &awardTotalText_, &markedCellText_, &freeSpinTotalText_})
        text->reset();
}
