// VideoSlotYarrowin: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame) and their release.
#include "machines/downloads/Yarrowin/VideoSlotYarrowin.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <memory>
#include <string>

namespace T = VideoSlotYarrowinTables;

namespace {

// The three fonts: the digits "0".."9" in one row.
constexpr int DigitWidths[10] = {24, 24, 24, 24, 24, 24, 24, 24, 24, 24};
// Passed as one value to SetAlignment, so a text of changing length stays centred in its rectangle
// both ways.
constexpr int CentreMiddle = TextAlignCentre | TextAlignMiddle;

// Joins the two parts as they are and adds no separator, so callers pass a path relative to the
// machine's folder, such as "Fonts/Font_Total.png".
std::string FilePath(const std::string& name) {
    return std::string(VideoSlotYarrowin::FileFolder) + name;
}

// The caller owns the font. The 10, '0' and DigitWidths arguments have to agree: ten glyphs
// starting at "0", one width each. The image holds nothing but digits, so the texts using these
// fonts should be given numbers only.
std::unique_ptr<VarnixBitmapFont> LoadFont(const std::string& image) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(FilePath("Fonts/" + image), 10, 10, '0', DigitWidths);
    return font;
}

// A text area on a normalised rectangle, empty.
std::unique_ptr<VarnixTextArea> MakeText(float x, float y, float w, float h, VarnixBitmapFont* font) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(x, y, w, h);
    // The font goes in as a plain pointer and stays owned by the machine, so it has to be loaded
    // before the area is made and outlive it.
    area->SetFont(font);
    area->SetAlignment(CentreMiddle);
    area->SetText(std::string());
    return area;
}

} // namespace

// Each call runs one stage and adds 5 to the progress, so the caller repeats it until 100. The
// case labels are exact values: the engine's part has to hand over at exactly 25, because a value
// such as 27 would match no stage and loading would stop there.
void VideoSlotYarrowin::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // The slot gets its name even when there is no draw manager; only the texture load is skipped
    // then. UnloadTextures later goes by these stored names.
    auto load = [this, draw](std::string& slot, const std::string& name) {
        slot = Gfx(name);
        if (draw) draw->LoadTexture(slot, "General");
    };
    // Symbols with a null movie entry are left out here, before the null pointer could be joined
    // into the path.
    auto movie = [this](int symbol) {
        if (!T::SymbolMovies[symbol]) return;
        animations_[symbol].LoadVideo(
            FilePath(std::string("Gfx/Symbols/") + T::SymbolNames[symbol] + "/" + T::SymbolMovies[symbol]),
            T::SymbolMovieTextures[symbol], false, SpriteAnimationLoop, 0, 1000, -1);
    };
    switch (loadProgress_) {
    case 25:
        load(reelPlate_, "Reelplate.jpg");
        for (int s = 0; s < T::SymbolCount; ++s)
            load(textureNames_[TexSymbolFirst + s],
                 std::string("Symbols/") + T::SymbolNames[s] + "/" + T::SymbolNames[s] + ".jpg");
        // The second condition keeps the pages inside their own slots, which end where
        // TexPlayerBox begins. Slots count from 0 and files from 1, so page 0 loads Payglass1.jpg.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page)
            load(textureNames_[TexPayChartFirst + page], "Payglass/Payglass" + std::to_string(page + 1) + ".jpg");
        load(textureNames_[TexOverlayFirst], "LineBetOverlayL.png");
        load(textureNames_[TexOverlayFirst + 1], "LineBetOverlayR.png");
        break;
    case 30:
        // The eight symbol movies are spread over stages 30, 35 and 40, three, three and two, so
        // that no single frame has to open them all. A symbol given a new movie in the table must
        // also be added to one of these lists.
        for (int s : {T::SymbolBackpack, T::SymbolBonus, T::SymbolClip})
            movie(s);
        break;
    case 35:
        for (int s : {T::SymbolEagle, T::SymbolGoat, T::SymbolMap})
            movie(s);
        break;
    case 40:
        for (int s : {T::SymbolScatter, T::SymbolWild})
            movie(s);
        break;
    case 45: {
        // Each panel fills one of the engine's feature input groups, which the engine enables by
        // phase and deletes with its controls.
        struct Panel {
            std::unique_ptr<VarnixInputListener>* group;
            const char* name;
            void (*callback)(void*, GUIEvent);
        };
        // Each row ties a group to its name and callback. The group is held by address, so the
        // loop below fills the member itself.
        const Panel panels[2] = {{&bonusGameInput_, BonusInputName, &ClimbInputCallback},
                                 {&inGameBonusInput_, OnReelsInputName, &GeodeInputCallback}};
        for (const Panel& panel : panels) {
            // Has to come before the assignment at the end of the loop: assigning to the
            // unique_ptr deletes the panel it held, which must not still be a child by then.
            DropChild(*panel.group);
            auto handler = std::make_unique<VarnixUserInputHandler>();
            // The machine passes itself as the callback's void* argument, which is how the static
            // callbacks get back to this object.
            handler->SetCallback(this, panel.callback);
            // A panel starts disabled, so it takes no input while the rest is loading or before
            // its feature begins.
            handler->SetInputEnabled(false);
            handler->SetName(panel.name);
            // Needs the raw pointer while handler still owns the panel; after the move below,
            // handler is null and the group is the owner.
            AddChild(handler.get());
            *panel.group = std::move(handler);
        }
        break;
    }
    case 50:
        // The fonts need a stage before 55 and 90, whose text areas take their pointers. Moving
        // this stage later would give those areas null fonts.
        backpackFont_ = LoadFont("Font_Backpacks.png");
        revealedFont_ = LoadFont("Font_Revealed.png");
        totalFont_ = LoadFont("Font_Total.png");
        break;
    case 55:
        totalText_ = MakeText(0.0654297f, 0.19401f, 0.322266f, 0.0651042f, totalFont_.get());
        picksText_ = MakeText(0.677734f, 0.923177f, 0.0820312f, 0.0507812f, backpackFont_.get());
        // This area and the next lie almost on the same spot (left edges 0.541992 and 0.548828,
        // same top), so showing both at once would print one number over the other.
        hazardStepsText_ = MakeText(0.541992f, 0.579427f, 0.0683594f, 0.0390625f, backpackFont_.get());
        advanceStepsText_ = MakeText(0.548828f, 0.579427f, 0.0683594f, 0.0390625f, backpackFont_.get());
        prizeText_ = MakeText(0.455078f, 0.55599f, 0.195312f, 0.0651042f, backpackFont_.get());
        advancePrizeText_ = MakeText(0.455078f, 0.496094f, 0.195312f, 0.0651042f, backpackFont_.get());
        for (int i = 0; i < T::BackpackCount; ++i) {
            // The text takes the backpack's own rectangle, so its number is centred on the picture
            // and follows any change to GetBackpackRect.
            const VarnixRect r = GetBackpackRect(i);
            backpackTexts_[i] = MakeText(r.x, r.y, r.width, r.height, backpackFont_.get());
        }
        break;
    case 60:
        load(bonusPlate_, "Bonus/BonusPlate.jpg");
        // Each backpack has two pictures: index 0 the plain one, index 1 the one whose file name
        // ends in MO. File numbers start at 1, so backpack 0 uses number 1.
        for (int i = 0; i < T::BackpackCount; ++i) {
            const std::string name = "Bonus/Backpack" + FormatTwoDigits(i + 1);
            load(backpackImages_[i][0], name + ".jpg");
            load(backpackImages_[i][1], name + "MO.jpg");
        }
        break;
    case 65:
        // Two camps, k = 3 and k = 7, have .png pictures, and the rest are .jpg. As file numbers
        // are k + 1, those two are numbers 4 and 8.
        for (int k = 0; k < T::CampCount; ++k)
            load(campImages_[k],
                 "Bonus/BaseCamp" + FormatTwoDigits(k + 1) + (k == 3 || k == 7 ? std::string(".png") : ".jpg"));
        break;
    case 70:
        load(marker_, "Bonus/Marker.png");
        // Slot p matches entry p of PopupFiles, so the indexes given by EventPopup and the Popup
        // constants also pick the picture here. Entries 4 and 9 name the same file and so end up
        // with the same texture name.
        for (int p = 0; p < T::PopupCount; ++p)
            load(popupImages_[p], std::string("Bonus/") + T::PopupFiles[p]);
        break;
    case 75:
        load(backpackPopup_, "Bonus/Popup_Backpacks.png");
        break;
    case 80:
        load(geodePlain_, "Symbols/Geode/Plain.jpg");
        load(geodePickem_, "Symbols/Geode/Pickem.jpg");
        load(geodePickemLit_, "Symbols/Geode/PickemMO.jpg");
        load(geodeCollect_, "Symbols/Geode/Collect.jpg");
        load(geodeCollectGray_, "Symbols/Geode/CollectGray.jpg");
        break;
    case 85:
        geodeFillMovie_ = std::make_unique<VarnixBinkVideo>();
        // The texture name has to differ from the SymbolBink names in the tables, so that this
        // movie gets a texture of its own.
        geodeFillMovie_->Open(FilePath("Gfx/Symbols/Geode/RockFill.bik"), "GeodeFillBink", false);
        break;
    case 90:
        for (int cell = 0; cell < T::GeodeCells; ++cell) {
            VarnixRect r{};
            // Undoes GeodeCell's reel * 6 + row: cell 13 gives reel 13 / 6 = 2 and row 13 % 6 = 1.
            // All 30 cells get a text, including rows outside the view.
            GetCellRect(r, cell / T::GeodeRows, cell % T::GeodeRows);
            geodeTexts_[cell] = MakeText(r.x, r.y, r.width, r.height, backpackFont_.get());
        }
        break;
    // Nothing is loaded here, but the case must stay: without it 95 would fall to the default,
    // which returns before the addition, and the progress would never reach 100.
    case 95:
        break;
    default:
        return; // loaded
    }
    // Reached only after a stage has run, 95 being the last one. At 100 the default has already
    // returned, so further calls change nothing.
    loadProgress_ += 5;
}

void VideoSlotYarrowin::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // Paths are relative to SoundFolder, and the volume group decides whether a sample counts as
    // music or as an effect.
    auto open = [](const std::string& path, SoundVolumeGroup group) {
        auto sample = std::make_unique<VarnixSample>();
        sample->OpenStreamString(std::string(SoundFolder) + path, group);
        return sample;
    };
    for (int n = 0; n < 5; ++n)
        bonusTrigSounds_[n] = open("YarrowinBonusTrig" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
    for (int n = 0; n < 3; ++n)
        geodeTrigSounds_[n] = open("YarrowinGeodeTrig" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
    geodeMusic_ = open("YarrowinInGameMusic.ogg", SoundGroupMusic);
    geodeStart_ = open("YarrowinInGameTransition.ogg", SoundGroupEffects);
    geodeCollectSound_ = open("InGame/YarrowinCollect.ogg", SoundGroupEffects);
    for (int n = 0; n < 5; ++n)
        geodeCredits_[n] = open("InGame/YarrowinCredits" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
    // The order is avalanche, blizzard, rockslide. It does not follow the ClimbEvent numbers 1, 2
    // and 5, so an event can't be turned into an index by subtracting 1.
    hazardSounds_[0] = open("Bonus/YarrowinAvalanche.ogg", SoundGroupEffects);
    hazardSounds_[1] = open("Bonus/YarrowinBlizzard.ogg", SoundGroupEffects);
    hazardSounds_[2] = open("Bonus/YarrowinRockSlide.ogg", SoundGroupEffects);
    baseCampSound_ = open("Bonus/YarrowinBaseCamp.ogg", SoundGroupEffects);
    climbMusic_ = open("Bonus/YarrowinBonusMusic.ogg", SoundGroupMusic);
    // Index n holds file n + 1, while CreditsSoundFor counts from 1. A prize of 300 on a total bet
    // of 100 gives 3, which is index 2 here.
    for (int n = 0; n < 5; ++n)
        climbCredits_[n] = open("Bonus/YarrowinCredits" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
    mouseOverSound_ = open("Bonus/YarrowinMouseOver.ogg", SoundGroupEffects);
    noSuppliesSound_ = open("Bonus/YarrowinNoSupplies.ogg", SoundGroupEffects);
    selectBackpackSound_ = open("Bonus/YarrowinSelectBackpack.ogg", SoundGroupEffects);
    for (int n = 0; n < 10; ++n)
        stepSounds_[n] = open("Bonus/YarrowinSquare" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
}

// Resetting deletes each sample and leaves its pointer null, so the method also works when nothing
// was loaded or when called twice, and LoadSounds can fill the same members again.
void VideoSlotYarrowin::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& s : bonusTrigSounds_)
        s.reset();
    for (auto& s : geodeTrigSounds_)
        s.reset();
    for (auto& s : geodeCredits_)
        s.reset();
    for (auto& s : hazardSounds_)
        s.reset();
    for (auto& s : climbCredits_)
        s.reset();
    for (auto& s : stepSounds_)
        s.reset();
    // The list holds the members' addresses, because unique_ptrs can't be copied into it; the
    // reset therefore acts on the members.
    for (auto* s : {&geodeMusic_, &geodeStart_, &geodeCollectSound_, &baseCampSound_, &climbMusic_, &mouseOverSound_,
                    &noSuppliesSound_, &selectBackpackSound_})
        s->reset();
}

void VideoSlotYarrowin::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        auto unload = [draw](const std::string& name) {
            // A name is empty when its loading stage never ran, as when the machine is left
            // halfway through loading.
            if (!name.empty()) draw->UnloadTexture(name);
        };
        for (const std::string* name : {&bonusPlate_, &marker_, &backpackPopup_, &geodePlain_, &geodePickem_,
                                        &geodePickemLit_, &geodeCollect_, &geodeCollectGray_})
            unload(*name);
        for (const auto& pair : backpackImages_)
            for (const std::string& name : pair)
                unload(name);
        for (const std::string& name : campImages_)
            unload(name);
        for (const std::string& name : popupImages_)
            unload(name);
    }
}

void VideoSlotYarrowin::DestroyControls() {
    // The engine's controls first: the two input panels go with its feature groups.
    VideoSlotMachine::DestroyControls();
    // The texts go before the fonts at the end of the method, since they were given plain pointers
    // to them.
    for (auto* text :
         {&totalText_, &picksText_, &hazardStepsText_, &advanceStepsText_, &prizeText_, &advancePrizeText_})
        text->reset();
    for (auto& text : backpackTexts_)
        text.reset();
    for (auto& text : geodeTexts_)
        text.reset();
    geodeFillMovie_.reset();
    // Last on purpose: by now the text areas made with these fonts are gone.
    backpackFont_.reset();
    revealedFont_.reset();
    totalFont_.reset();
}
