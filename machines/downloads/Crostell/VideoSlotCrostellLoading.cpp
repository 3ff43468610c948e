// VideoSlotCrostell: the staged loading of the machine's own assets (progress 25 to 100), their
// release, the reel screen's clouds and stalk, the story's layers and the warning, and the chapters'
// screens.
#include "machines/downloads/Crostell/VideoSlotCrostell.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixByteMap.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotCrostellTables;

namespace {

// One width per glyph, '0' to '9'. LoadDigitFont takes its table as a reference to an array of
// exactly this length, so a table declared with another length will not compile.
constexpr int DigitGlyphs = 10;
constexpr int CreditsFontWidths[DigitGlyphs] = {19, 11, 19, 18, 20, 19, 19, 19, 19, 20};
constexpr int RoomFontWidths[DigitGlyphs] = {42, 31, 39, 37, 33, 39, 41, 38, 42, 40};
constexpr int ChartFontWidths[DigitGlyphs] = {15, 12, 15, 15, 15, 15, 15, 15, 15, 15};

// The returned pointer is set whatever Open did, so the null tests on movies elsewhere tell
// whether their loading stage has run, not whether the file opened. The callers give every movie a
// texture name of its own; two movies under one name would be drawing into the same texture.
std::unique_ptr<VarnixBinkVideo> OpenMovie(const std::string& file, const std::string& texture) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(std::string(VideoSlotCrostell::FileFolder) + "Gfx/" + file, texture, true);
    return movie;
}

// These fonts start at '0' and hold ten glyphs, so the text areas that use them are given plain
// non-negative whole numbers, with no separators or currency signs.
std::unique_ptr<VarnixBitmapFont> LoadDigitFont(const std::string& image, const int (&widths)[DigitGlyphs]) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(std::string(VideoSlotCrostell::FontFolder) + image, DigitGlyphs, DigitGlyphs, '0', widths);
    return font;
}

// Width and height come in pixels of the 1024 x 768 basis and are stored as fractions of the
// screen: 132 x 30 becomes about 0.129 x 0.039. The corner at 0, 0 is provisional, since
// DrawNumber and WritePrize set the centre with every text. The font stays owned by its member, so
// it must be loaded before the area is made and outlive it.
std::unique_ptr<VarnixTextArea> MakeArea(float width, float height, VarnixBitmapFont* font) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(0.0f, 0.0f, width / 1024.0f, height / 768.0f);
    area->SetFont(font);
    area->SetAlignment(TextAlignCentre | TextAlignMiddle);
    area->SetText(std::string());
    return area;
}

// The story's, the map's and the rooms' textures, by loading stage.
std::vector<std::string> StageImages(int stage) {
    // LoadStep and UnloadTextures both walk this list, so a name added here is loaded and released
    // without further work. A stage with no case gives an empty list, which lets the unload loop
    // count through 50, 60, 70 and 80 unharmed.
    switch (stage) {
    case 40:
        return {"CrostellWarning/WarningPopUp.png", "CrostellWarning/DoNotChange.png", "CrostellWarning/Change.png",
                "BlackOverlay.png", "StoryBeginsText.png", "StoryContinuesText.png", "10FreeSpinsText.png",
                "BookOpen.png"};
    case 45: {
        // 2x.png lies in the kitchen's folder but is loaded with the key chapter, whose marker
        // needs it as well; PlaceKitchenPictures uses the same texture.
        std::vector<std::string> names = {"DoorBonus/DoorBonusBG.jpg", "DoorBonus/Key.png", "DoorBonus/KeyMO.png",
                                          "DoorBonus/KeyPicked.png", "DoorBonus/Star.png", "DoorBonus/Map.png",
                                          "KitchenBonus/2x.png"};
        // The files count from 1 and the code's locations from 0, so location 0 is drawn with
        // MapLocation1.png.
        for (int n = 1; n <= 5; ++n) {
            names.push_back("DoorBonus/MapLocation" + std::to_string(n) + ".png");
            names.push_back("DoorBonus/MapLocation" + std::to_string(n) + "Completed.png");
        }
        return names;
    }
    case 55: {
        std::vector<std::string> names = {"DiningRoomBonus/DiningRoomBonusBG.jpg", "DiningRoomBonus/Collect.png"};
        // HoverRoom swaps between the plain picture and its MO twin and builds both paths again
        // from the same table, so a changed folder or suffix must be changed there and in the pick
        // methods too.
        for (const char* name : T::DiningObjectNames) {
            names.push_back(std::string("DiningRoomBonus/Objects/") + name + ".png");
            names.push_back(std::string("DiningRoomBonus/Objects/") + name + "MO.png");
        }
        return names;
    }
    case 65: {
        std::vector<std::string> names = {"BedroomBonus/BedroomBonusBG.jpg", "BedroomBonus/DirectionsText.png"};
        for (const char* name : T::BedroomPlaceNames) {
            names.push_back(std::string("BedroomBonus/") + name + ".png");
            names.push_back(std::string("BedroomBonus/") + name + "MO.png");
        }
        return names;
    }
    case 75: {
        std::vector<std::string> names = {"KitchenBonus/KitchenBonusBG.jpg", "KitchenBonus/ClickToOpenText.png",
                                          "KitchenBonus/SearchBoxesText.png", "KitchenBonus/DoorClosed.png",
                                          "KitchenBonus/DoorMidSwing.png", "KitchenBonus/DoorOpen.png",
                                          "KitchenBonus/Boxes/MouseoverSmall.png",
                                          "KitchenBonus/Boxes/MouseoverLarge.png"};
        // A box's style is stored from 0 and its file counts from 1: style 0 shows Box1Closed.png
        // and, once opened, Box1Open.png.
        for (int n = 1; n <= T::BoxStyleCount; ++n) {
            names.push_back("KitchenBonus/Boxes/Box" + std::to_string(n) + "Closed.png");
            names.push_back("KitchenBonus/Boxes/Box" + std::to_string(n) + "Open.png");
        }
        // The items are indexed by box content, with the golden egg as the highest index. The
        // overlays below are indexed by food alone.
        for (const char* name : T::KitchenItemNames)
            names.push_back(std::string("KitchenBonus/Objects/") + name + ".png");
        for (const char* name : T::KitchenOverlayNames)
            names.push_back(std::string("KitchenBonus/ChartOverlays/") + name + ".png");
        return names;
    }
    case 85:
        return {"GooseRoomBonus/GoldenGooseRoomBG.jpg", "GooseRoomBonus/Goose.png"};
    default:
        return {};
    }
}

} // namespace

// One call does one stage and adds 5, so the screen can be redrawn between stages. The cases match
// exact values, so the base class has to leave the progress at exactly 25; from there 15 calls, 25
// to 95, bring it to 100.
void VideoSlotCrostell::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    switch (loadProgress_) {
    case 25:
        // The reel plate, the eleven symbols, three pages and the line-bet overlays.
        LoadReelArt(ImageFolder, T::SymbolCount, [](int s) { return std::string(T::SymbolNames[s]) + ".png"; }, "Page");
        // The two overlay names are kept in consecutive texture slots from TexOverlayFirst, left
        // then right.
        textureNames_[TexOverlayFirst] = Gfx("LineBetOverlayLEFT.png");
        textureNames_[TexOverlayFirst + 1] = Gfx("LineBetOverlayRIGHT.png");
        LoadNamedTexture(textureNames_[TexOverlayFirst]);
        LoadNamedTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        // A symbol whose movie entry is null is passed over and gets no video. The animation slot
        // is the symbol's own index.
        for (int s = 0; s < T::SymbolCount; ++s)
            if (T::SymbolMovies[s])
                animations_[s].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + T::SymbolMovies[s],
                                         T::SymbolMovieTextures[s], true, 1, 0, 1000, -1);
        break;
    case 35:
        for (const char* name : {"ReelsVineOverlay.png", "CloudBack.png", "CloudFront.png", "VineRightSide.png"})
            LoadNamedTexture(Gfx(name));
        // This is the cloud's starting point; UpdateReelScreen moves it from here, and the front
        // cloud takes its position from it when drawn.
        cloudBack_.SetTexture(Gfx("CloudBack.png"));
        cloudBack_.SetPosition(956.0f / 1024.0f, 80.0f / 768.0f);
        stalkImage_.SetTexture(Gfx("VineRightSide.png"));
        PlaceStalk();
        // Slot 40 lies clear of the slots from 0 that stage 30 fills by symbol.
        animations_[40].LoadFrames(Gfx("Logo"), 1, 1, ".png", 1, 12.0f, 1, 0, 0, 0, 1000);
        break;
    case 40: {
        for (const std::string& name : StageImages(40))
            LoadNamedTexture(Gfx(name));
        // The handler starts disabled, so it takes no input until the warning is put up.
        auto warning = std::make_unique<VarnixUserInputHandler>();
        warning->SetCallback(this, WarningInputCallback);
        warning->SetInputEnabled(false);
        warning->SetName(WarningInputName);
        // The child is registered through its raw pointer before the move, because the local is
        // empty afterwards. The member keeps ownership, and DestroyControls takes the child out of
        // the tree before freeing it.
        AddChild(warning.get());
        warningInput_ = std::move(warning);
        bookMovies_[0] = OpenMovie("BookOpenAnimation.bik", "CROSTELLBookOpenBink");
        bookMovies_[1] = OpenMovie("BookOpenAnimation2.bik", "CROSTELLBookOpen2Bink");
        break;
    }
    case 45:
        for (const std::string& name : StageImages(45))
            LoadNamedTexture(Gfx(name));
        // The colour map is read for its pixel values and is not one of the named textures, so it
        // is freed in DestroyControls and not in UnloadTextures.
        mapColours_ = std::make_unique<VarnixByteMap>();
        mapColours_->Load(Gfx("DoorBonus/MapColorMap.png"), true);
        break;
    case 50: {
        // The bonus panel fills the engine's bonus-game input group, which the engine enables by
        // phase and deletes with its controls.
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, BonusInputCallback);
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        // The fonts come before the text areas, since MakeArea is handed their pointers.
        creditsFont_ = LoadDigitFont("BonusCreditsFont.png", CreditsFontWidths);
        roomFont_ = LoadDigitFont("BonusRound3Font.png", RoomFontWidths);
        // The grey digits use the same widths as the bright ones, so a number keeps its layout
        // when SetFont changes it from one to the other.
        roomGreyFont_ = LoadDigitFont("BonusRound3FontGray.png", RoomFontWidths);
        chartFont_ = LoadDigitFont("KitchenChartFont.png", ChartFontWidths);
        totalText_ = MakeArea(132.0f, 30.0f, creditsFont_.get());
        for (std::unique_ptr<VarnixTextArea>& text : keyTexts_)
            text = MakeArea(220.0f, 30.0f, creditsFont_.get());
        // Dining and egg prizes start grey and turn bright when they are won; the bedroom's areas
        // below get the bright font at once and keep it.
        for (std::unique_ptr<VarnixTextArea>& text : diningTexts_)
            text = MakeArea(420.0f, 62.0f, roomGreyFont_.get());
        for (std::unique_ptr<VarnixTextArea>& text : placeTexts_)
            text = MakeArea(420.0f, 62.0f, roomFont_.get());
        for (std::unique_ptr<VarnixTextArea>& text : eggTexts_)
            text = MakeArea(420.0f, 62.0f, roomGreyFont_.get());
        for (std::unique_ptr<VarnixTextArea>& text : chartTexts_)
            text = MakeArea(T::ChartTextWidth, T::ChartTextHeight, chartFont_.get());
        break;
    }
    case 60:
        diningColours_ = std::make_unique<VarnixByteMap>();
        diningColours_->Load(Gfx("DiningRoomBonus/DiningRoomColorMap.png"), true);
        break;
    case 70:
        bedroomColours_ = std::make_unique<VarnixByteMap>();
        bedroomColours_->Load(Gfx("BedroomBonus/BedroomColorMap.png"), true);
        // The goose has a single movie, because just one place in the bedroom hides it.
        // PlaceBedroomPictures hands it to that place's value picture.
        gooseMovie_ = OpenMovie("BedroomBonus/GooseRun.bik", "CROSTELLGooseRunBink");
        break;
    // RevealEgg starts the movies of several eggs at once while the picked one may be at another
    // frame, so every white egg needs its own movie and its own numbered texture. A round has one
    // golden egg, hence the single movie of the next stage.
    case 90:
        for (int egg = 0; egg < T::EggCount; ++egg)
            whiteEggMovies_[egg] =
                OpenMovie("GooseRoomBonus/GooseWhiteEgg.bik", "CROSTELLGooseWhiteEggBink" + std::to_string(egg));
        break;
    case 95:
        goldenEggMovie_ = OpenMovie("GooseRoomBonus/GooseGoldEgg.bik", "CROSTELLGooseGoldenEggBink");
        break;
    // Stages that load nothing but pictures come here, 55, 65, 75 and 85. At 80 and at 100 the
    // list is empty and the call does no loading.
    default:
        for (const std::string& name : StageImages(loadProgress_))
            LoadNamedTexture(Gfx(name));
        break;
    }
    // The test keeps the progress at 100 when LoadStep is called again after the end.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

// Frees what stages 40 to 70 built, users before what they use: input handlers, then the pictures'
// references, then text areas, then fonts. It may run after a partial load, as resetting an empty
// pointer does nothing. The movies are left to UnloadTextures.
void VideoSlotCrostell::DestroyControls() {
    // The engine's controls first: the bonus panel goes with its feature group.
    VideoSlotMachine::DestroyControls();
    if (warningInput_) DropChild(warningInput_);
    warningInput_.reset();
    // The pictures let go of the text areas and movies before they go.
    ForgetRoomPictures();
    totalText_.reset();
    for (std::unique_ptr<VarnixTextArea>& text : keyTexts_)
        text.reset();
    for (std::unique_ptr<VarnixTextArea>& text : diningTexts_)
        text.reset();
    for (std::unique_ptr<VarnixTextArea>& text : placeTexts_)
        text.reset();
    for (std::unique_ptr<VarnixTextArea>& text : eggTexts_)
        text.reset();
    for (std::unique_ptr<VarnixTextArea>& text : chartTexts_)
        text.reset();
    // The areas above were given these fonts as raw pointers, so the fonts go after them.
    creditsFont_.reset();
    roomFont_.reset();
    roomGreyFont_.reset();
    chartFont_.reset();
    mapColours_.reset();
    diningColours_.reset();
    bedroomColours_.reset();
}

// Both DestroyControls and UnloadTextures call this: the first frees the text areas and the second
// the movies, and the value and egg pictures are given raw pointers to them. A picture that is
// later handed a text area or a movie belongs in this list too. Key, dining object, place, box and
// item pictures get named textures alone and are left out.
void VideoSlotCrostell::ForgetRoomPictures() {
    for (VarnixMovingTexture* image : {&book_, &keyMarker_, &directionsCaption_, &kitchenCaption_, &kitchenMarker_})
        image->SetTexture(std::string());
    for (VarnixMovingTexture& image : keyValueImages_)
        image.SetTexture(std::string());
    for (VarnixMovingTexture& image : diningValueImages_)
        image.SetTexture(std::string());
    for (VarnixMovingTexture& image : placeValueImages_)
        image.SetTexture(std::string());
    for (VarnixMovingTexture& image : eggImages_)
        image.SetTexture(std::string());
    for (VarnixMovingTexture& image : eggValueImages_)
        image.SetTexture(std::string());
}

// The pictures are detached before the movies are freed, because eggImages_ and one of
// placeValueImages_ were set to show them.
void VideoSlotCrostell::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    ForgetRoomPictures();
    for (std::unique_ptr<VarnixBinkVideo>& movie : bookMovies_)
        movie.reset();
    for (std::unique_ptr<VarnixBinkVideo>& movie : whiteEggMovies_)
        movie.reset();
    gooseMovie_.reset();
    goldenEggMovie_.reset();
    // These names repeat those of stages 25 and 35 by hand, unlike the story's, so a picture added
    // to those stages has to be added here as well.
    for (const char* name : {"ReelsVineOverlay.png", "CloudBack.png", "CloudFront.png", "VineRightSide.png",
                             "LineBetOverlayLEFT.png", "LineBetOverlayRIGHT.png"})
        UnloadNamedTexture(Gfx(name));
    // Runs over the stage numbers that StageImages knows, 40 to 85; a new picture stage past 85
    // would need a higher bound.
    for (int stage = 40; stage <= 85; stage += 5)
        for (const std::string& name : StageImages(stage))
            UnloadNamedTexture(Gfx(name));
}

// --- the reel screen -------------------------------------------------------------------------------------------

void VideoSlotCrostell::UpdateReelScreen() {
    // A new move starts only when the last has ended. Each is relative to where the cloud then
    // stands, so cutting one short would shift the whole bob.
    if (!cloudBack_.IsMoving()) {
        // The back cloud bobs 4 px up and down.
        const float step = 4.0f / 768.0f;
        // The direction starts from 0 and then alternates: the first move gets 1 and goes from 80
        // to 76 px, the next gets -1 and returns to 80.
        cloudDirection_ = cloudDirection_ == 0.0f ? 1.0f : -cloudDirection_;
        cloudBack_.MoveToAtSpeed(cloudBack_.x, cloudBack_.y - cloudDirection_ * step, 0.005f);
    }
    cloudBack_.Update();
    stalkImage_.Update();
    // Tested after the stalk's Update, so the growing sound stops in the same frame in which the
    // stalk comes to rest.
    if (!stalkImage_.IsMoving() && growLoop_ && growLoop_->IsPlaying()) growLoop_->Pause();
}

void VideoSlotCrostell::DrawReelOverlay() {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        draw->DrawImage(Gfx("ReelsVineOverlay.png"), 511.0f / 1024.0f, 278.0f / 768.0f);
}

// The order of drawing is the depth: back cloud, stalk, front cloud, then the story, and the
// warning over everything.
void VideoSlotCrostell::DrawForeground() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    cloudBack_.Draw();
    stalkImage_.Draw();
    // The front cloud has no movement of its own. Drawn at the back cloud's position, it bobs with
    // it, and the stalk stays between the two.
    draw->DrawImage(Gfx("CloudFront.png"), cloudBack_.x, cloudBack_.y);
    if (phase_ == PhaseBonusGameTriggered) {
        overlay_.Draw();
        book_.Draw();
        beginsCaption_.Draw();
        continuesCaption_.Draw();
        // This range relies on the order of the states in their enumeration: one inserted between
        // these two will show the map, and one moved outside will hide it.
        if (bonusState_ >= MapChoosing && bonusState_ <= FreeSpinsLeaving) {
            // The map comes and goes with the black overlay.
            Varnix2DDrawOptions withOverlay;
            withOverlay.alpha = overlay_.GetAlpha();
            draw->DrawImage(Gfx("DoorBonus/Map.png"), 511.0f / 1024.0f, 289.0f / 768.0f, &withOverlay);
            // A location is marked through the room behind it: if locationRooms[2] is 4 and
            // progress[4] is set, MapLocation3Completed.png is drawn. The range test skips
            // locations whose room has not been dealt and keeps the index into progress valid.
            for (int location = 0; location < T::LocationCount; ++location) {
                const int32_t room = story_.locationRooms[location];
                if (room >= 1 && room <= T::LocationCount && story_.progress[room])
                    draw->DrawImage(Gfx("DoorBonus/MapLocation" + std::to_string(location + 1) + "Completed.png"),
                                    T::MapLocations[location][0] / 1024.0f, T::MapLocations[location][1] / 768.0f);
            }
            // Drawn after the completed marks, so the highlight lies on top of them.
            if (hoveredLocation_ >= 0 && hoveredLocation_ < T::LocationCount)
                draw->DrawImage(Gfx("DoorBonus/MapLocation" + std::to_string(hoveredLocation_ + 1) + ".png"),
                                T::MapLocations[hoveredLocation_][0] / 1024.0f,
                                T::MapLocations[hoveredLocation_][1] / 768.0f);
            freeSpinCaption_.Draw();
        }
    }
    // The warning does not depend on the phase, so it stands outside the story's block.
    if (warningShown_) {
        draw->DrawImage(Gfx("CrostellWarning/WarningPopUp.png"), 512.0f / 1024.0f, 291.0f / 768.0f);
        // The mouse comes as fractions of the screen and is scaled to the 1024 x 768 basis of the
        // two button rectangles. Each highlight is drawn at its rectangle's middle: (339 + 483) /
        // 2 = 411 and (366 + 400) / 2 = 383, so a moved button needs both changed.
        const float mx = GetMouseX() * 1024.0f;
        const float my = GetMouseY() * 768.0f;
        if (mx >= 339.0f && mx <= 483.0f && my >= 366.0f && my <= 400.0f)
            draw->DrawImage(Gfx("CrostellWarning/DoNotChange.png"), 411.0f / 1024.0f, 383.0f / 768.0f);
        else if (mx >= 573.0f && mx <= 655.0f && my >= 366.0f && my <= 400.0f)
            draw->DrawImage(Gfx("CrostellWarning/Change.png"), 614.0f / 1024.0f, 383.0f / 768.0f);
    }
}

// --- the chapters' screens ---------------------------------------------------------------------------------------

void VideoSlotCrostell::DrawNumber(VarnixTextArea* area, int64_t value, float x, float y) {
    // The number is placed, written and drawn in one go, so the same area can serve twice in a
    // frame, as it does for the total and the picks left in the golden-goose room. A null area,
    // before stage 50, draws nothing.
    if (!area) return;
    area->SetCentre(x / 1024.0f, y / 768.0f);
    area->SetText(std::to_string(value));
    area->Draw(nullptr);
}

// Draws the room chosen by roomIndex_, background first. Pictures are drawn whether or not they
// are revealed: the set-up methods give hidden prizes an alpha of 0 and the picks fade them in, so
// no reveal test is needed here.
void VideoSlotCrostell::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const float cx = 0.5f, cy = 0.5f;
    switch (roomIndex_) {
    case T::RoomKeys:
        draw->DrawImage(Gfx("DoorBonus/DoorBonusBG.jpg"), cx, cy);
        // The sums are the box's left or top edge plus half the 132 x 30 area, giving the centre
        // 918, 609. The key chapter shows keyTotal_, since bonusGameTotal_ is not set until a pair
        // ends it.
        DrawNumber(totalText_.get(), keyTotal_, 852.0f + 66.0f, 594.0f + 15.0f);
        for (int key = 0; key < T::KeyCount; ++key) {
            keyImages_[key].Draw();
            keyValueImages_[key].Draw();
        }
        // Drawn after the whole row of keys, so no neighbouring key covers the pulsing marker.
        keyMarker_.Draw();
        break;
    case T::RoomDiningRoom:
        draw->DrawImage(Gfx("DiningRoomBonus/DiningRoomBonusBG.jpg"), cx, cy);
        DrawNumber(totalText_.get(), bonusGameTotal_, 827.0f + 66.0f, 59.0f + 15.0f);
        for (int object = 0; object < T::DiningObjectCount; ++object) {
            diningImages_[object].Draw();
            diningValueImages_[object].Draw();
        }
        break;
    case T::RoomBedroom:
        draw->DrawImage(Gfx("BedroomBonus/BedroomBonusBG.jpg"), cx, cy);
        DrawNumber(totalText_.get(), bonusGameTotal_, 65.0f + 66.0f, 59.0f + 15.0f);
        for (VarnixMovingTexture& image : placeImages_)
            image.Draw();
        // The prizes, then the goose over them all.
        for (int place = 0; place < T::BedroomPlaceCount; ++place)
            if (placeKind_[place] != 0) placeValueImages_[place].Draw();
        // The goose sits at a shuffled index and runs across the room. In a single pass, the
        // prizes of higher indices would be drawn over it.
        for (int place = 0; place < T::BedroomPlaceCount; ++place)
            if (placeKind_[place] == 0) placeValueImages_[place].Draw();
        directionsCaption_.Draw();
        break;
    case T::RoomKitchen: {
        draw->DrawImage(Gfx("KitchenBonus/KitchenBonusBG.jpg"), cx, cy);
        DrawNumber(totalText_.get(), bonusGameTotal_, 827.0f + 66.0f, 59.0f + 15.0f);
        // These areas were placed and written by PlaceKitchenPictures, so they are just drawn
        // here.
        for (const std::unique_ptr<VarnixTextArea>& text : chartTexts_)
            if (text) text->Draw(nullptr);
        // Each box found of a food marks its row of the chart.
        for (int food = 0; food < T::FoodCount; ++food)
            for (int n = 0; n < foodFound_[food] && n < 3; ++n)
                draw->DrawImage(Gfx(std::string("KitchenBonus/ChartOverlays/") + T::KitchenOverlayNames[food] + ".png"),
                                T::ChartOverlayColumns[n] / 1024.0f, T::ChartOverlayRows[food] / 768.0f);
        for (int box = 0; box < T::KitchenBoxCount; ++box) {
            boxImages_[box].Draw();
            // The state test matters because OpenBox leaves hoveredTarget_ on the box that ends
            // the game; without it that box would stay highlighted.
            if (box == hoveredTarget_ && bonusState_ == KitchenSearching) {
                float x = 0.0f, y = 0.0f;
                BoxPoint(box, x, y);
                // Odd styles take the small outline and even ones the large: style 0, drawn as
                // Box1, gets MouseoverLarge.png. PlaceKitchenPictures uses the same parity to set
                // the item's height.
                draw->DrawImage(Gfx(boxStyle_[box] % 2 ? "KitchenBonus/Boxes/MouseoverSmall.png"
                                                       : "KitchenBonus/Boxes/MouseoverLarge.png"),
                                x / 1024.0f, y / 768.0f);
            }
            itemImages_[box].Draw();
        }
        static const char* const DoorFrames[3] = {"KitchenBonus/DoorClosed.png", "KitchenBonus/DoorMidSwing.png",
                                                  "KitchenBonus/DoorOpen.png"};
        // Every door frame has its own centre, which moves left from 524 to 276 as the door opens,
        // so points and frames must stay in the same order.
        static const float DoorPoints[3][2] = {{524, 404}, {401, 400}, {276, 400}};
        // The frame indexes both tables, so it is held to 0 to 2.
        const int frame = doorFrame_ < 0 ? 0 : doorFrame_ > 2 ? 2 : doorFrame_;
        draw->DrawImage(Gfx(DoorFrames[frame]), DoorPoints[frame][0] / 1024.0f, DoorPoints[frame][1] / 768.0f);
        kitchenCaption_.Draw();
        kitchenMarker_.Draw();
        break;
    }
    case T::RoomGooseRoom:
        draw->DrawImage(Gfx("GooseRoomBonus/GoldenGooseRoomBG.jpg"), cx, cy);
        DrawNumber(totalText_.get(), bonusGameTotal_, 65.0f + 66.0f, 719.0f + 15.0f);
        DrawNumber(totalText_.get(), picksLeft_, 879.0f + 66.0f, 719.0f + 15.0f);
        // The value follows its egg at once, so the prize appears on top of the egg's movie.
        for (int egg = 0; egg < T::EggCount; ++egg) {
            eggImages_[egg].Draw();
            eggValueImages_[egg].Draw();
        }
        break;
    default:
        break;
    }
}
