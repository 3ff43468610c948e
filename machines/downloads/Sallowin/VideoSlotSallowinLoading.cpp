// VideoSlotSallowin: the staged loading of the machine's own assets (one stage a frame from
// progress 25) and their release.
#include "machines/downloads/Sallowin/VideoSlotSallowin.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <cstdio>

namespace T = VideoSlotSallowinTables;

namespace {

// Loads the machine's pictures, fonts, text areas, animations and bonus input handler in small
// steps, and gives them back on release. Progress below 25 belongs to the engine's loader; from
// there each LoadStep call runs the one stage that matches loadProgress_ and adds 5. Loading a
// texture also stores its name in a member, and UnloadTourTextures later works from those stored
// names. Text areas hold plain pointers to the fonts owned by this class, so the fonts are created
// before them and destroyed after them.
constexpr int AlignCentreMiddle = 18;
constexpr int AlignLeftBottom = 33;
constexpr int StarPowerWidths[10] = {45, 45, 45, 45, 45, 45, 45, 45, 45, 45};
constexpr int IconsWidths[10] = {12, 10, 11, 12, 12, 12, 12, 11, 11, 12};
constexpr int SmallWidths[10] = {25, 25, 25, 25, 25, 25, 25, 25, 25, 25};

std::string Gfx(const std::string& name) {
    return std::string(VideoSlotSallowin::ImageFolder) + name;
}

// The widths parameter takes an array of exactly ten entries, so a table of another length does
// not compile. The caller owns the returned font and must keep it alive while a text area uses it.
std::unique_ptr<VarnixBitmapFont> LoadFont(const char* file, const int (&widths)[10]) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(std::string(VideoSlotSallowin::FileFolder) + "Fonts/" + file, 10, 10, '0', widths);
    return font;
}

std::unique_ptr<VarnixTextArea> MakeText(float x, float y, float w, float h, VarnixBitmapFont* font, int alignment) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(x / 1024.0f, y / 768.0f, w / 1024.0f, h / 768.0f);
    area->SetFont(font);
    area->SetAlignment(alignment);
    area->SetText("");
    return area;
}

} // namespace

// The switch matches exact values, so progress must arrive here on a multiple of 5; a value of 27
// would step past all the stages below. The last stage, 95, leaves progress at 100.
void VideoSlotSallowin::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // The name is stored even when there is no draw manager, so a filled slot shows that its stage
    // has run, not that a texture is in memory.
    auto load = [draw](std::string& slot, const std::string& name) {
        slot = name;
        if (draw) draw->LoadTexture(name, "General");
    };
    switch (loadProgress_) {
    case 25:
        load(reelPlate_, Gfx("Reelplate.jpg"));
        // The symbol number is the offset from TexSymbolFirst, so SymbolImages has to list its
        // files in symbol number order.
        for (int s = 0; s < T::SymbolCount; ++s)
            load(textureNames_[TexSymbolFirst + s], Gfx(std::string("Symbols/") + T::SymbolImages[s]));
        // At most six pages are loaded, whatever payChartPages_ says. File numbers start at 1, so
        // page 0 is Payglass1.jpg.
        for (int page = 0; page < payChartPages_ && page < 6; ++page)
            load(textureNames_[TexPayChartFirst + page], Gfx("Payglass/Payglass" + std::to_string(page + 1) + ".jpg"));
        load(textureNames_[TexOverlayFirst], Gfx("LineBetOverlay_L.png"));
        load(textureNames_[TexOverlayFirst + 1], Gfx("LineBetOverlay_R.png"));
        break;
    case 30:
    case 35:
    case 40: {
        // One row of symbols per stage: progress 35 gives (35 - 30) / 5 = 1, the second row. The
        // -1 only fills up the last row and has to be tested before it is used as an index.
        static const int groups[3][4] = {{T::SymbolAce, T::SymbolCop, T::SymbolStrevan, T::SymbolFarmhand},
                                         {T::SymbolFireman, T::SymbolJock, T::SymbolKing, T::SymbolSailor},
                                         {T::SymbolSkater, T::SymbolBonus, T::SymbolWild, -1}};
        for (int s : groups[(loadProgress_ - 30) / 5]) {
            if (s < 0 || !T::SymbolAnimations[s]) continue;
            animations_[s].LoadFrames(Gfx(std::string("Symbols/") + T::SymbolAnimations[s]), 2, 2, ".png", 17, 15.0f, 1,
                                      0, 0, 0, 1000);
            animations_[s].SetLoopStartFrame(9);
        }
        break;
    }
    case 45: {
        // These sixteen pictures are indexed directly by flashStep_ (0 to 15) when the award is
        // drawn, so their count and the step range must change together.
        for (int i = 0; i < 16; ++i)
            load(publicityFrames_[i], Gfx("Symbols/Publicity/Publicity" + FormatTwoDigits(i + 1) + ".png"));
        // A handler left from an earlier load is dropped before its replacement is attached.
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, TourInputCallback);
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        // The child list gets the raw pointer while the local variable still owns the handler. The
        // move that follows changes the owner but not the address, so that pointer stays valid.
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        break;
    }
    case 50: {
        // The fonts come first because the text areas below take their raw pointers; created
        // later, they would be passed as null.
        starPowerFont_ = LoadFont("Font_StarPower.png", StarPowerWidths);
        iconsFont_ = LoadFont("Font_Icons.png", IconsWidths);
        starPowerSmallFont_ = LoadFont("Font_StarPower25x25.png", SmallWidths);
        starPowerGreyFont_ = LoadFont("Font_StarPowerGrey25x25.png", SmallWidths);
        tourCompleteText_ = MakeText(252, 363, 409, 56, starPowerFont_.get(), AlignCentreMiddle);
        winMeterText_ = MakeText(308, 9, 409, 56, starPowerFont_.get(), AlignCentreMiddle);
        datesLeftText_ = MakeText(19, 591, 46, 17, iconsFont_.get(), AlignCentreMiddle);
        for (int p = 0; p < T::CastPlaces; ++p)
            castValueTexts_[p] = MakeText(T::CastValueX[p], T::CastValueY, 50, 17, iconsFont_.get(), AlignCentreMiddle);
        // The eight performers stand in a grid four wide: performer 5 takes column 5 % 4 = 1 and
        // row 5 / 4 = 1.
        for (int i = 0; i < T::PerformerCount; ++i)
            candidateValueTexts_[i] = MakeText(T::CandidateValueX[i % 4], T::CandidateValueY[i / 4], 110,
                                               T::CandidateValueHeight, starPowerSmallFont_.get(), AlignLeftBottom);
        // Offsets of half the size (-125 of 250, -13.5 of 27) centre each ticket's box on the
        // origin, since a ticket has no fixed place on the screen.
        for (auto& place : ticketTexts_)
            for (auto& text : place)
                text = MakeText(-125, -13.5f, 250, 27, starPowerSmallFont_.get(), AlignCentreMiddle);
        // The label takes the size of a reel cell. The rectangle goes to Create as it is, because
        // MakeText would divide it by the screen size.
        VarnixRect cell{};
        GetCellRect(cell, 0, 0);
        auto label = std::make_unique<VarnixTextArea>();
        label->Create(cell.x, cell.y, cell.width, cell.height);
        label->SetFont(starPowerSmallFont_.get());
        label->SetAlignment(AlignCentreMiddle);
        label->SetText("");
        publicityLabel_ = std::move(label);
        break;
    }
    case 55:
        load(bonusPlate_, Gfx("Bonus/BonusPlate.jpg"));
        load(cityMarkerOff_, Gfx("Bonus/CityMarker_Off.png"));
        load(cityMarkerOn_, Gfx("Bonus/CityMarker_On.png"));
        load(tourCompletePopup_, Gfx("Bonus/TourCompletePopup.png"));
        // Index 0 holds the pictures facing left and index 1 those facing right; the plane's
        // frames at stage 70 follow the same order.
        for (int f = 0; f < T::BusFrames; ++f) {
            load(busFrames_[0][f], Gfx("Bonus/BusLeft/BusLeft" + FormatTwoDigits(f + 1) + ".png"));
            load(busFrames_[1][f], Gfx("Bonus/BusRight/BusRight" + FormatTwoDigits(f + 1) + ".png"));
        }
        break;
    case 60:
        load(castPopupBase_, Gfx("Bonus/CastPopup/Base.png"));
        for (int i = 0; i < T::PerformerCount; ++i) {
            load(candidatePictures_[i][0], Gfx("Bonus/CastPopup/choose" + FormatTwoDigits(i + 1) + "MO.jpg"));
            load(candidatePictures_[i][1], Gfx("Bonus/CastPopup/choose" + FormatTwoDigits(i + 1) + "MD.jpg"));
        }
        break;
    case 65:
        for (int i = 0; i < T::PerformerCount; ++i)
            load(performerIcons_[i], Gfx("Bonus/MarqueeIcons/Icon" + FormatTwoDigits(i + 1) + ".png"));
        for (int f = 0; f < T::PaperFlipFrames; ++f)
            load(paperFlipFrames_[f], Gfx("Bonus/Newspaper/FlipAnim/FlipAnim" + FormatTwoDigits(f + 1) + ".png"));
        load(openingPage_, Gfx("Bonus/Newspaper/NewspaperStart.png"));
        break;
    case 70:
        for (int f = 0; f < T::PlaneFrames; ++f) {
            load(planeFrames_[0][f], Gfx("Bonus/PlaneLeft/PlaneLeft" + FormatTwoDigits(f + 1) + ".png"));
            load(planeFrames_[1][f], Gfx("Bonus/PlaneRight/PlaneRight" + FormatTwoDigits(f + 1) + ".png"));
        }
        break;
    case 75:
    case 80:
    case 85:
    case 90: {
        // Four stages load one crowd level each: progress 80 gives level 1, whose files are in the
        // folder CityLevel2 because file numbers start at 1.
        const int level = (loadProgress_ - 75) / 5;
        const std::string k = std::to_string(level + 1);
        for (int f = 0; f < T::CrowdFrames; ++f)
            load(crowdFrames_[level][f], Gfx("Bonus/CityLevel" + k + "/CityL" + k + "_" + FormatTwoDigits(f + 1) + ".png"));
        break;
    }
    case 95:
        // Unlike the other numbered files these start at 0, so the index is the count shown in the
        // picture.
        for (int n = 0; n < T::NumberPictures; ++n)
            load(numberPictures_[n], Gfx("Bonus/Newspaper/" + std::to_string(n) + "Cities.png"));
        load(remainingCities_, Gfx("Bonus/Newspaper/RemainingCities.png"));
        load(datesAddedLabel_, Gfx("Bonus/Newspaper/DatesAdded.png"));
        load(cityPrompt_, Gfx("Bonus/SelectCityPopup.png"));
        // Index 0 is the bad review and 1 the good one. Article and photo share the same number,
        // so a single side and article index picks both.
        for (int n = 0; n < T::ArticleCount; ++n) {
            const std::string number = std::to_string(n + 1);
            load(articles_[0][n], Gfx("Bonus/Newspaper/NewsBad" + number + ".png"));
            load(articles_[1][n], Gfx("Bonus/Newspaper/NewsGood" + number + ".png"));
            load(photos_[0][n], Gfx("Bonus/Newspaper/PhotoBad" + number + ".png"));
            load(photos_[1][n], Gfx("Bonus/Newspaper/PhotoGood" + number + ".png"));
        }
        for (int n = 0; n < 3; ++n)
            load(plainPages_[n], Gfx("Bonus/Newspaper/NewspaperDefault" + std::to_string(n + 1) + ".png"));
        load(performerAdded_, Gfx("Bonus/Newspaper/Performer_Added.png"));
        load(performerRemoved_, Gfx("Bonus/Newspaper/Performer_Removed.png"));
        break;
    default:
        break;
    }
    // Reached by every stage through its break, so a stage that returned early would be run again
    // on the next call.
    loadProgress_ += 5;
}

// The text areas go before the fonts they point to. Resetting an empty pointer does nothing, so
// this also works when stage 50 has not been reached.
void VideoSlotSallowin::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    tourCompleteText_.reset();
    winMeterText_.reset();
    datesLeftText_.reset();
    for (auto& text : castValueTexts_)
        text.reset();
    for (auto& text : candidateValueTexts_)
        text.reset();
    for (auto& place : ticketTexts_)
        for (auto& text : place)
            text.reset();
    publicityLabel_.reset();
    starPowerFont_.reset();
    iconsFont_.reset();
    starPowerSmallFont_.reset();
    starPowerGreyFont_.reset();
}

// The reel plate, symbols, pay chart and overlays are stored in inherited members, so only this
// class's own names are left for UnloadTourTextures.
void VideoSlotSallowin::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadTourTextures();
}

// Also covers the publicity frames, despite its name. A texture member added to the class has to
// be added here by hand. The names themselves are not cleared.
void VideoSlotSallowin::UnloadTourTextures() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto unload = [draw](std::string& name) {
        // An empty name belongs to a stage that has not run, so there is nothing to unload.
        if (draw && !name.empty()) draw->UnloadTexture(name);
    };
    for (std::string* name : {&bonusPlate_, &cityMarkerOff_, &cityMarkerOn_, &castPopupBase_, &openingPage_,
                              &remainingCities_, &datesAddedLabel_, &cityPrompt_, &tourCompletePopup_, &performerAdded_,
                              &performerRemoved_})
        unload(*name);
    for (auto& side : busFrames_)
        for (auto& name : side)
            unload(name);
    for (auto& candidate : candidatePictures_)
        for (auto& name : candidate)
            unload(name);
    for (auto& level : crowdFrames_)
        for (auto& name : level)
            unload(name);
    for (auto& side : planeFrames_)
        for (auto& name : side)
            unload(name);
    for (auto& side : articles_)
        for (auto& name : side)
            unload(name);
    for (auto& side : photos_)
        for (auto& name : side)
            unload(name);
    for (auto* group : {&performerIcons_})
        for (auto& name : *group)
            unload(name);
    for (auto& name : paperFlipFrames_)
        unload(name);
    for (auto& name : numberPictures_)
        unload(name);
    for (auto& name : plainPages_)
        unload(name);
    for (auto& name : publicityFrames_)
        unload(name);
}
