// VideoSlotLurmont: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame) and their release.
#include "machines/downloads/Lurmont/VideoSlotLurmont.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <memory>
#include <string>

namespace T = VideoSlotLurmontTables;

namespace {

constexpr int CentreMiddle = TextAlignCentre | TextAlignMiddle;

// The folder and the name are joined with no separator between them, so callers pass a path
// relative to FileFolder, such as "Gfx/Symbols/...", with no leading slash.
std::string FilePath(const std::string& name) {
    return std::string(VideoSlotLurmont::FileFolder) + name;
}

std::unique_ptr<VarnixBitmapFont> LoadFont(const std::string& image, int glyphs, const int* widths) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(FilePath("Fonts/" + image), glyphs, glyphs, '0', widths);
    return font;
}

// A text area on a rectangle of the 1024 x 768 basis, empty.
std::unique_ptr<VarnixTextArea> MakeText(float x, float y, float w, float h, VarnixBitmapFont* font, int alignment) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(x / 1024.0f, y / 768.0f, w / 1024.0f, h / 768.0f);
    // The area receives a bare pointer while the machine keeps ownership of the font. That is why
    // the fonts load at stage 50, ahead of the first text areas at stage 55.
    area->SetFont(font);
    area->SetAlignment(alignment);
    area->SetText(std::string());
    return area;
}

std::unique_ptr<VarnixBinkVideo> OpenMovie(const std::string& file, const std::string& texture) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(FilePath("Gfx/" + file), texture, true);
    return movie;
}

} // namespace

// Each call from 25 upwards runs one stage and adds 5, while lower values belong to the base
// class. The stages match exact values, so the base has to hand over at exactly 25: starting from
// 27, the steps 32, 37 and so on would miss every case and load nothing.
void VideoSlotLurmont::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // The slot keeps its full name even when there is no draw manager; just the texture load is
    // skipped then.
    auto load = [draw](std::string& slot, const std::string& name) {
        slot = std::string(ImageFolder) + name;
        if (draw) draw->LoadTexture(slot, "General");
    };
    // The movie's texture name counts from one, so symbol 0 plays on "Symbol1Bink".
    auto loadSymbolMovie = [this](int symbol) {
        const std::string name = T::SymbolNames[symbol];
        animations_[symbol].LoadVideo(FilePath("Gfx/Symbols/" + name + "_loop.bik"),
                                      "Symbol" + std::to_string(symbol + 1) + "Bink", true, SpriteAnimationLoop, 0,
                                      1000, -1);
    };
    switch (loadProgress_) {
    case 25:
        load(reelPlate_, "Reelplate.jpg");
        for (int s = 0; s < T::SymbolCount; ++s)
            load(textureNames_[TexSymbolFirst + s], std::string("Symbols/") + T::SymbolNames[s] + ".png");
        // Two limits apply: the number of pages and the room before TexPlayerBox, so surplus pages
        // cannot overwrite the entries that follow in textureNames_. File numbers count from one,
        // which makes page 0 file number 1.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page)
            load(textureNames_[TexPayChartFirst + page], "Payglass/Payglass" + FormatTwoDigits(page + 1) + ".jpg");
        load(textureNames_[TexOverlayFirst], "LineBetOverlayL.png");
        load(textureNames_[TexOverlayFirst + 1], "LineBetOverlayR.png");
        break;
    case 30:
        // The ranges here and at stage 35 run over consecutive symbol numbers, so reordering the
        // symbols in the tables changes which movies load at which stage.
        for (int s = T::SymbolHelmetRed; s <= T::SymbolHelmetGreen; ++s)
            loadSymbolMovie(s);
        break;
    case 35:
        for (int s = T::SymbolTrumpet; s <= T::SymbolSwords; ++s)
            loadSymbolMovie(s);
        break;
    case 40:
        loadSymbolMovie(T::SymbolChariot);
        loadSymbolMovie(T::SymbolBonus);
        break;
    case 45:
        archRunUpVideo_ = OpenMovie("Symbols/Arch_runUp.bik", "Symbol12Bink");
        parthRunUpVideo_ = OpenMovie("Symbols/Parth_runUp.bik", "Symbol13Bink");
        break;
    default:
        // Stages 50 to 95 are handled by LoadBonusAssets. A call at 100 also lands here and loads
        // nothing.
        if (loadProgress_ >= 50 && loadProgress_ <= 95) LoadBonusAssets();
        break;
    }
    if (loadProgress_ < 100) loadProgress_ += 5;
}

// Runs the single stage that loadProgress_ names and leaves advancing it to LoadStep. Moving
// stages around must keep the fonts (50) before the text areas that use them (55, 65 and 70).
void VideoSlotLurmont::LoadBonusAssets() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto loadBonus = [this, draw](const std::string& name) {
        // Names are appended in stage order and kept for UnloadTextures. Starting from an empty
        // list, entries 0 to 2 come from stage 65 and 3 to 8 from stage 75, so adding a load in
        // the middle shifts the position of all later ones.
        bonusTextures_.push_back(std::string(ImageFolder) + name);
        if (draw) draw->LoadTexture(bonusTextures_.back(), "General");
    };
    switch (loadProgress_) {
    case 50:
        whiteFont_ = LoadFont("Font_Dalek_white_32x32.png", 11, T::GlyphWidthsDalek);
        greyFont_ = LoadFont("Font_Dalek_grey_32x32.png", 11, T::GlyphWidthsDalek);
        placeFont_ = LoadFont("Font_PositionNumbers.png", 5, T::GlyphWidthsPlace);
        break;
    case 55: {
        // One prize line per place, 46 units apart: place 0 sits at y 93 and place 4 at y 277.
        for (int p = 0; p < T::RacerCount; ++p)
            prizeTexts_[p] = MakeText(119.0f, 47.0f + 46.0f * static_cast<float>(p + 1), 153.0f, 34.0f,
                                      whiteFont_.get(), TextAlignLeft | TextAlignMiddle);
        // Each panel fills one of the engine's feature input groups, which the engine enables by
        // phase and deletes with its controls.
        const std::pair<std::unique_ptr<VarnixInputListener>*, const char*> panels[2] = {
            {&bonusGameInput_, BonusPanelName}, {&inGameBonusInput_, OnReelsPanelName}};
        for (const auto& panel : panels) {
            // A panel left from an earlier load is dropped from the children before its pointer is
            // replaced, so the parent does not hold on to the old handler.
            DropChild(*panel.first);
            auto handler = std::make_unique<VarnixUserInputHandler>();
            handler->SetCallback(this, LurmontBonusInputCallback);
            handler->SetInputEnabled(false);
            handler->SetName(panel.second);
            // The child is added while the local pointer still owns the handler, as it is empty
            // after the move. Moving a unique_ptr leaves the object at the same address, so the
            // pointer given to AddChild still matches the member.
            AddChild(handler.get());
            *panel.first = std::move(handler);
        }
        break;
    }
    case 60:
        scrollOpenVideo_ = OpenMovie("Symbols/Scatter_seq1.bik", "ScrollOpenBink");
        doubleVideo_ = OpenMovie("Symbols/Scatter_2Xaward.bik", "2XSeqBink");
        scrollCloseVideo_ = OpenMovie("Symbols/Scatter_seq2.bik", "ScrollCloseBink");
        break;
    case 65:
        for (const char* name : {"Scatter_MO.png", "Scatter_Award.png", "Scatter_2Xaward_grey.png"})
            loadBonus(std::string("Symbols/") + name);
        // All scroll texts get the same rectangle at the origin, so this stage settles their size,
        // font and alignment but not a separate place for each.
        for (auto& reel : scrollTexts_)
            for (auto& text : reel)
                text = MakeText(0.0f, 0.0f, 320.0f, 34.0f, whiteFont_.get(), CentreMiddle);
        break;
    case 70:
        for (int s = 0; s < T::MultiplierSlots; ++s) {
            // FindSlotUnderMouse tests the same rectangles, so moving a label in the table moves
            // its click area with it.
            const float(&r)[4] = T::MultiplierSlotRects[s];
            multiplierTexts_[s] = MakeText(r[0], r[1], r[2], r[3], whiteFont_.get(), CentreMiddle);
        }
        placeText_ = MakeText(590.0f, 45.0f, 52.0f, 47.0f, placeFont_.get(), CentreMiddle);
        raceWinText_ = MakeText(383.0f, 172.0f, 256.0f, 34.0f, whiteFont_.get(), CentreMiddle);
        break;
    case 75:
        for (const char* name : {"BGwall_tile.jpg", "BGground_tile.jpg", "Award_PopUp.png", "TrackMeter.png",
                                 "TrackMeter_Icon.png", "FinishLine.png"})
            loadBonus(std::string("Bonus/") + name);
        break;
    case 80:
        // Each racer adds two names in turn, icon then chariot. The icon takes its name from
        // RacerColours and the chariot from RacerColourNames, so both tables must list the racers
        // in the same order.
        for (int r = 0; r < T::RacerCount; ++r) {
            loadBonus(std::string("Bonus/ChariotIcon_") + T::RacerColours[r] + ".png");
            loadBonus(std::string("Bonus/Chariot_") + T::RacerColourNames[r] + "00.png");
        }
        break;
    case 85:
        for (const char* name : {"ChooseYourChariot_Popup.png", "Multiplier_PopUp.png", "ChariotIcon_MO.png",
                                 "Multiplier_Icon.png", "TrackBoard.png"})
            loadBonus(std::string("Bonus/") + name);
        break;
    case 90:
        for (int r = 0; r < T::RacerCount; ++r)
            loadBonus(std::string("Bonus/YourChariot_") + T::RacerColours[r] + "_Icon.png");
        break;
    case 95:
        // The index is the racer's own, as in racers_, while the texture names count from one:
        // racer 0 plays on "Chariot1Bink".
        for (int r = 0; r < T::RacerCount; ++r)
            racerMovies_[r] = OpenMovie(std::string("Bonus/Chariot_") + T::RacerColourNames[r] + ".bik",
                                        "Chariot" + std::to_string(r + 1) + "Bink");
        break;
    default:
        break;
    }
}

void VideoSlotLurmont::DestroyControls() {
    // The engine's controls first: the two input panels go with its feature groups.
    VideoSlotMachine::DestroyControls();
    archRunUpVideo_.reset();
    parthRunUpVideo_.reset();
    for (auto& text : prizeTexts_)
        text.reset();
    for (auto& text : multiplierTexts_)
        text.reset();
    for (auto& reel : scrollTexts_)
        for (auto& text : reel)
            text.reset();
    placeText_.reset();
    raceWinText_.reset();
    // Fonts are released after the text areas, because those were given bare pointers to them.
    whiteFont_.reset();
    greyFont_.reset();
    placeFont_.reset();
}

void VideoSlotLurmont::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (const std::string& name : bonusTextures_)
            draw->UnloadTexture(name);
    // Cleared even without a draw manager, so that a later load starts from an empty list instead
    // of adding the same names twice.
    bonusTextures_.clear();
    // The chariot and scroll movies are released here with the textures, whereas the two run-up
    // movies already go in DestroyControls.
    for (auto& movie : racerMovies_)
        movie.reset();
    scrollOpenVideo_.reset();
    doubleVideo_.reset();
    scrollCloseVideo_.reset();
}
