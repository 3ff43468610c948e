// VideoSlotNarrowick: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame), its sounds and their names, and the release of what it loaded.
#include "machines/downloads/Narrowick/VideoSlotNarrowick.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/WinSound.h"
#include "platform/Clock.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotNarrowickTables;

namespace {

constexpr int CentreMiddle = TextAlignCentre | TextAlignMiddle; // 18

// Callers pass names relative to SoundFolder. The own samples are keyed by that relative name and
// get the folder added only when opened, while the getters further down hand the engine the full
// name.
std::string NarrowickSound(const std::string& name) {
    return std::string(VideoSlotNarrowick::SoundFolder) + name;
}

// x and y are the top left corner, so a caller that has a centre must subtract half the size
// first. The area is given a bare font pointer, so the font must exist before this call and
// outlive the text; DestroyControls keeps that order.
std::unique_ptr<VarnixTextArea> MakeNarrowickText(float x, float y, float w, float h, VarnixBitmapFont* font) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(x, y, w, h);
    area->SetFont(font);
    area->SetAlignment(CentreMiddle);
    area->SetText(std::string());
    return area;
}

// The feature textures of one loading stage, below the texture folder.
std::vector<std::string> FeatureStageTextures(int stage) {
    // Stages without a case, such as 70 to 85, give an empty list. LoadStep and
    // FeatureTextureNames rely on this, as both ask for stages that have no textures here.
    std::vector<std::string> names;
    switch (stage) {
    case 45:
        for (int frame = 0; frame < T::DanceFrames; ++frame)
            names.push_back("ElfDance/Dance" + FormatTwoDigits(frame) + ".png");
        names.push_back("ScatterInGame/ScatterNone.jpg");
        names.push_back("ScatterInGame/PickMe.png");
        names.push_back("ScatterInGame/PickMeMO.png");
        break;
    case 55:
        // SetupLights builds its texture names from this same table at stage 90, so the images
        // have to be loaded at an earlier stage, as they are here.
        for (const char* name : T::LightImages)
            names.push_back(name);
        names.push_back("Lights/ButtonOn.png");
        names.push_back("Lights/StopOn.png");
        break;
    case 60:
        for (const char* name : {"Bonus1/FreeSpin.jpg", "Bonus1/FreeSpins.jpg", "Bonus2/Animation/Elf1_Idle.png",
                                 "Bonus2/Animation/Elf2_Idle.png", "Bonus2/Blink.jpg", "Bonus2/Bonusplate.jpg",
                                 "Bonus2/ChuteLights.png"})
            names.push_back(name);
        break;
    case 65:
        for (const char* name : {"Bonus2/Instructions.png", "Bonus2/Overlay.png", "Bonus2/Sleep.png"})
            names.push_back(name);
        for (const char* name : T::BearStageImages)
            names.push_back(std::string("Bonus2/") + name);
        break;
    case 90:
        names.push_back("Bonus2/ChuteActivate.jpg");
        names.push_back("Bonus2/BonusEnd.png");
        break;
    case 95:
        names.push_back("Bonus1/GiftCursor.png");
        names.push_back("Bonus1/Scroll.png");
        names.push_back("Bonus1/Instructions.png");
        break;
    default:
        break;
    }
    return names;
}

// A feature movie of one loading stage: its file below the machine's folder, its texture name, its
// alpha.
struct NarrowickStageMovie {
    std::string file;
    std::string texture;
    bool alpha;
};

// The order of the rows is a contract with LoadStageMovies, which takes them one after another and
// assigns each to a fixed member. A row added, removed or moved here needs the same change there,
// or movies end up in the wrong slots.
std::vector<NarrowickStageMovie> FeatureStageMovies(int stage) {
    std::vector<NarrowickStageMovie> movies;
    // The ElfMovie constants index this array through elfMovies, so its order has to follow
    // theirs.
    static const char* const elfParts[4] = {"Build", "Done", "Fall", "Wake"};
    // Workers share movie files but each needs a texture name of its own, since each plays
    // separately. For e = 2 and the part "Build" the row is Elf2_Build.bik with the texture
    // NARROWICK_Bink_ElfBuild3; for e = 0 it is Elf1_Build.bik with NARROWICK_Bink_ElfBuild1.
    auto elfMovies = [&movies](int part) {
        for (int e = 0; e < T::ElfWorkers; ++e)
            movies.push_back({std::string("Gfx/Bonus2/Animation/") + (e == 2 ? "Elf2_" : "Elf1_") + elfParts[part] + ".bik",
                              std::string("NARROWICK_Bink_Elf") + elfParts[part] + std::to_string(e + 1), true});
    };
    switch (stage) {
    case 45:
        movies.push_back({"Gfx/Symbols/Scatter.bik", "SCATTERPARTYBink", false});
        movies.push_back({"Gfx/ScatterInGame/ScatterEnd.bik", "SCATTERENDBink", false});
        break;
    case 70:
        movies.push_back({"Gfx/Bonus1/ElfSmall.bik", "NARROWICK_Bink_ElfSmall", true});
        break;
    case 75:
        elfMovies(VideoSlotNarrowick::ElfMovieBuild);
        break;
    case 80:
        elfMovies(VideoSlotNarrowick::ElfMovieDone);
        break;
    case 85:
        elfMovies(VideoSlotNarrowick::ElfMovieFall);
        elfMovies(VideoSlotNarrowick::ElfMovieWake);
        break;
    case 95:
        // One file is opened once per cell under numbered texture names, so that gifts in
        // different cells can be at different frames. The number of rows must equal the number of
        // slots in giftAppear_, because the three movies after them are taken by position.
        for (int k = 0; k < VideoSlotNarrowick::CellCount; ++k)
            movies.push_back({"Gfx/Bonus1/GiftAppear.bik", "NARROWICK_Bink_GiftAppear" + std::to_string(k), true});
        movies.push_back({"Gfx/Bonus1/GiftOpen.bik", "NARROWICK_Bink_GiftOpen", true});
        movies.push_back({"Gfx/Bonus2/Animation/ChuteDrop.bik", "Bink_ChuteDrop", true});
        movies.push_back({"Gfx/Bonus2/Animation/Build.bik", "Bink_BuildDust", true});
        break;
    default:
        break;
    }
    return movies;
}

} // namespace

std::vector<std::string> VideoSlotNarrowick::FeatureMovieFiles() {
    std::vector<std::string> files;
    // Walks the stages in the same steps of 5 as LoadStep. A file that several rows share, such as
    // GiftAppear.bik or the workers' Elf1_ movies, is listed once, at its first appearance.
    for (int stage = 45; stage <= 95; stage += 5)
        for (const NarrowickStageMovie& movie : FeatureStageMovies(stage))
            if (std::find(files.begin(), files.end(), movie.file) == files.end()) files.push_back(movie.file);
    return files;
}

std::vector<std::string> VideoSlotNarrowick::FontFiles() {
    // The order is fixed: LoadStep pairs these by index with the members smallBWFont_, smallFont_,
    // largeBWFont_ and largeFont_, and treats the first two as the small ones.
    return {"Fonts/Font_SmallBW.png", "Fonts/Font_Small.png", "Fonts/Font_LargeBW.png", "Fonts/Font_Large.png"};
}

void VideoSlotNarrowick::LoadStageMovies(int stage) {
    // Fetches the stage's rows and hands them out through next, one for each call of open. There
    // must be at least as many rows as calls, since the index is not checked against the size.
    std::vector<NarrowickStageMovie> movies = FeatureStageMovies(stage);
    size_t next = 0;
    // Assigning the new object destroys a movie the slot still held, so loading again does not
    // pile up movies.
    auto open = [&](std::unique_ptr<VarnixBinkVideo>& slot) {
        const NarrowickStageMovie& movie = movies[next++];
        slot = std::make_unique<VarnixBinkVideo>();
        slot->Open(std::string(FileFolder) + movie.file, movie.texture, movie.alpha);
    };
    switch (stage) {
    case 45:
        open(partyMovie_);
        open(partyEnd_);
        break;
    case 70:
        open(elfSmall_);
        break;
    case 75:
    case 80:
        // Runs over the workers in ascending order, as elfMovies does when it writes the rows.
        for (int e = 0; e < T::ElfWorkers; ++e)
            open(elfMovies_[e][stage == 75 ? ElfMovieBuild : ElfMovieDone]);
        break;
    case 85:
        // The part has to be the outer loop: the rows hold Fall for all workers first, then Wake
        // for all of them.
        for (int part : {ElfMovieFall, ElfMovieWake})
            for (int e = 0; e < T::ElfWorkers; ++e)
                open(elfMovies_[e][part]);
        break;
    case 95:
        // Takes the numbered gift rows first; what is left in the list is then GiftOpen, ChuteDrop
        // and Build, in the order of the three calls below.
        for (auto& movie : giftAppear_)
            open(movie);
        open(giftOpen_);
        open(chuteDrop_);
        open(buildDust_);
        break;
    default:
        break;
    }
}

std::vector<std::string> VideoSlotNarrowick::FeatureTextureNames() {
    std::vector<std::string> names;
    // Gives the same full names that LoadStep records in featureTextures_, but without loading
    // anything or needing a machine that has started to load.
    for (int stage = 45; stage <= 95; stage += 5)
        for (const std::string& name : FeatureStageTextures(stage))
            names.push_back(std::string(ImageFolder) + name);
    return names;
}

std::vector<std::string> VideoSlotNarrowick::OwnSoundFiles() {
    // These strings are also the keys of ownSamples_, so a name passed to PlayOwn, LoopOwn or the
    // fades must match an entry here exactly, subfolder included. A name that is not listed plays
    // nothing.
    std::vector<std::string> files;
    for (int n = 1; n <= 5; ++n)
        files.push_back("NarrowickBonusTrig" + std::to_string(n) + ".ogg");
    for (int n = 1; n <= 5; ++n)
        files.push_back("NarrowickFreeSpinTrig" + std::to_string(n) + ".ogg");
    files.push_back("Bonus/NarrowickMouseOver.ogg");
    for (const char* name : {"NarrowickBonusMusic.ogg", "NarrowickBuildLoop.ogg", "NarrowickChuteDrop.ogg",
                             "NarrowickConveyorBeltLoop.ogg"})
        files.push_back(std::string("Bonus/Factory/") + name);
    for (int n = 1; n <= 5; ++n)
        files.push_back("Bonus/Factory/NarrowickCredits" + std::to_string(n) + ".ogg");
    // Three numbers with three takes each, for falling asleep and for waking, make 18 files, for
    // example NarrowickElfWake2B.ogg.
    for (int n = 1; n <= 3; ++n)
        for (const char* take : {"A", "B", "C"}) {
            files.push_back("Bonus/Factory/NarrowickElfFallAsleep" + std::to_string(n) + take + ".ogg");
            files.push_back("Bonus/Factory/NarrowickElfWake" + std::to_string(n) + take + ".ogg");
        }
    for (const char* name : {"NarrowickPaintLoop.ogg", "NarrowickPushButton.ogg", "NarrowickVacuum.ogg"})
        files.push_back(std::string("Bonus/Factory/") + name);
    for (int n = 1; n <= 5; ++n)
        files.push_back("Bonus/FreeSpins/NarrowickCredits" + std::to_string(n) + ".ogg");
    files.push_back("Bonus/FreeSpins/NarrowickGiftOpen.ogg");
    for (int n = 1; n <= 3; ++n)
        files.push_back("Bonus/FreeSpins/NarrowickPlaceGift" + std::to_string(n) + ".ogg");
    files.push_back("Bonus/FreeSpins/NarrowickAddSpins.ogg");
    for (int n = 1; n <= 6; ++n)
        files.push_back("Bonus/Scatter/NarrowickBullhornElf" + std::to_string(n) + ".ogg");
    for (const char* name : {"NarrowickElfDanceMusic.ogg", "NarrowickScatterDoorClose.ogg",
                             "NarrowickScatterDoorOpen.ogg"})
        files.push_back(std::string("Bonus/Scatter/") + name);
    for (int n = 1; n <= 5; ++n)
        files.push_back("Bonus/Scatter/NarrowickElfMult" + std::to_string(n) + ".ogg");
    return files;
}

void VideoSlotNarrowick::LoadStep() {
    // Below 25 the base class does the whole step, and this method returns without adding to the
    // progress itself. From 25 on each call handles one stage and adds 5 at the end, so 15 calls
    // lead from 25 to 100.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // The full name is stored in the slot even when there is no draw manager; only the loading
    // itself is skipped then.
    auto load = [draw](std::string& slot, const std::string& name) {
        slot = std::string(ImageFolder) + name;
        if (draw) draw->LoadTexture(slot, "General");
    };
    switch (loadProgress_) {
    case 25:
        load(reelPlate_, "Reelplate.jpg");
        for (int s = 0; s < T::SymbolCount; ++s)
            load(textureNames_[TexSymbolFirst + s], std::string("Symbols/") + T::SymbolNames[s] + ".jpg");
        // Pages count from 0 but their files from 1, so page 0 is Payglass1.jpg. The second
        // condition stops before TexPlayerBox, so a large page count cannot overwrite the names
        // that follow the pay chart slots.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page)
            load(textureNames_[TexPayChartFirst + page], "Payglass/Payglass" + std::to_string(page + 1) + ".jpg");
        load(textureNames_[TexOverlayFirst], "LineBetOverlayL.png");
        load(textureNames_[TexOverlayFirst + 1], "LineBetOverlayR.png");
        break;
    case 30:
    case 35:
    case 40: {
        // The symbols' movies, a third a stage: the first four symbols, then up to the Paint, then the rest.
        const int first = loadProgress_ == 30 ? 0 : loadProgress_ == 35 ? 4 : 7;
        const int last = loadProgress_ == 30 ? 3 : loadProgress_ == 35 ? 6 : T::SymbolCount - 1;
        // Both bounds are inclusive: stage 30 takes symbols 0 to 3, stage 35 takes 4 to 6, and
        // stage 40 takes 7 to the last one.
        for (int s = first; s <= last; ++s) {
            const T::SymbolMovie& movie = T::SymbolMovies[s];
            // A symbol without a movie file gets no animation here and has just the still picture
            // loaded at stage 25.
            if (!movie.file) continue;
            animations_[s].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + movie.file, movie.texture, true,
                                     SpriteAnimationLoop, s == T::SymbolScatter ? T::ScatterMovieHoldMs : 0, 1000, -1);
        }
        // Each cell has its own overlay movie, so several can play at once as the reels stop.
        // PlayReelStopSound finds them by reel * 6 + row.
        if (loadProgress_ == 40)
            for (int k = 0; k < CellCount; ++k) {
                landingOverlays_[k] = std::make_unique<VarnixBinkVideo>();
                landingOverlays_[k]->Open(std::string(FileFolder) + "Gfx/BonusOverlay.bik",
                                          "BONUS_LANDBINK" + std::to_string(k), true);
            }
        break;
    }
    case 50: {
        // The three panels: the factory's is the engine's bonus-game group, the reels' the in-game
        // bonus group (the engine enables each with its feature); the banner's is the machine's own.
        auto makePanel = [this](const char* name, void (*callback)(void*, GUIEvent)) {
            auto handler = std::make_unique<VarnixUserInputHandler>();
            handler->SetCallback(this, callback);
            handler->SetInputEnabled(false);
            handler->SetName(name);
            // The machine is given the bare pointer while the unique_ptr returned here keeps
            // ownership. That is why each slot goes through DropChild before a new panel is
            // assigned to it.
            AddChild(handler.get());
            return handler;
        };
        DropChild(bonusGameInput_);
        bonusGameInput_ = makePanel(BonusInputName, BonusInputCallback);
        DropChild(inGameBonusInput_);
        inGameBonusInput_ = makePanel(ReelsInputName, ReelsInputCallback);
        DropChild(bannerInput_);
        bannerInput_ = makePanel(BannerInputName, BannerInputCallback);
        // The four fonts: the small ones 10 glyphs from '0', the large ones 11 (the digits and ':');
        // each pair shares its glyph widths.
        std::unique_ptr<VarnixBitmapFont>* fonts[4] = {&smallBWFont_, &smallFont_, &largeBWFont_, &largeFont_};
        // Has to run in step with the fonts array above: index f picks both the member and its
        // file. The fonts are made before the texts below because those take pointers to them.
        const std::vector<std::string> fontFiles = FontFiles();
        for (int f = 0; f < 4; ++f) {
            const bool small = f < 2;
            *fonts[f] = std::make_unique<VarnixBitmapFont>();
            (*fonts[f])->LoadFromImage(std::string(FileFolder) + fontFiles[static_cast<size_t>(f)], small ? 10 : 11,
                                       small ? 10 : 11, '0', small ? T::SmallFontWidths : T::LargeFontWidths);
        }
        // The text box is centred on its cell by taking off half its width and height: a centre at
        // x = 0.5 gives a left edge of 0.5 - 0.1396484375 = 0.3603515625. Cells are stored reel by
        // reel, six to a reel.
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int cell = 0; cell < 6; ++cell) {
                const VarnixPoint c = layout_.cellCentres[reel][cell];
                cellTexts_[reel * 6 + cell] =
                    MakeNarrowickText(c.x - 0.279296875f / 2, c.y - 0.04296875f / 2, 0.279296875f, 0.04296875f,
                                      smallFont_.get());
            }
        // The order here fixes the meaning of the factoryTexts_ indexes: 0 credits, 1 multiplier,
        // 2 bears left, 3 end total. Each rectangle is left, top, width, height.
        const float* rects[4] = {T::CreditsDisplayRect, T::MultiplierDisplayRect, T::BearsLeftDisplayRect,
                                 T::EndTotalRect};
        for (int i = 0; i < 4; ++i)
            factoryTexts_[i] = MakeNarrowickText(rects[i][0], rects[i][1], rects[i][2], rects[i][3], largeFont_.get());
        break;
    }
    default:
        // Serves every stage without a case of its own. A call at 100 also lands here, finds no
        // movies and no textures, and leaves the progress at 100.
        LoadStageMovies(loadProgress_);
        for (const std::string& name : FeatureStageTextures(loadProgress_)) {
            // Recorded so that UnloadTextures can release exactly these names later.
            featureTextures_.push_back(std::string(ImageFolder) + name);
            if (draw) draw->LoadTexture(featureTextures_.back(), "General");
        }
        if (loadProgress_ == 90) {
            // The four light buttons on the case: no images of their own (the case shows them).
            for (int i = 0; i < 4; ++i) {
                DropChild(lightButtons_[i]);
                auto button = std::make_unique<VarnixButton>();
                const float* r = T::LightButtonRects[i];
                const VarnixRect rect{r[0], r[1], r[2], r[3]};
                // The number at the end of the name is the light mode the button selects;
                // OnLightButton reads it back. The buttons therefore have to be numbered, and
                // LightButtonRects ordered, like the light modes.
                button->Setup("LightControl" + std::to_string(i), rect, rect, std::string(), std::string(),
                              std::string(), std::string());
                button->SetCallback(this, LightButtonCallback);
                // The buttons start unusable. UpdateBillInsert switches them on once loading has
                // reached 100 and the main controls are enabled.
                button->SetStates(false, false, false);
                AddChild(button.get());
                lightButtons_[i] = std::move(button);
            }
            SetupLights();
        }
        break;
    }
    // The limit keeps further calls from pushing the progress past 100, the value the update and
    // draw methods test for.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

// --- the light show ----------------------------------------------------------------------------------

void VideoSlotNarrowick::SetupLights() {
    // Puts the show into a defined dark state first, with the indicator on the fourth button and
    // all five lights at alpha 0. The call to SetLightMode at the end then starts the pulse, which
    // is the mode the player first sees.
    lightMode_ = LightsOff;
    chaseIndex_ = 0;
    chaseTime_ = timeGetTime();
    const float* last = T::LightButtonRects[3];
    lightIndicator_.SetTexture(std::string(ImageFolder) + "Lights/StopOn.png");
    lightIndicator_.SetPosition(last[0] + last[2] / 2, last[1] + last[3] / 2);
    for (int i = 0; i < 5; ++i) {
        lights_[i].SetTexture(std::string(ImageFolder) + T::LightImages[i]);
        lights_[i].SetPosition(0.5f, 0.5f);
        lights_[i].SetAlpha(0.0f);
    }
    SetLightMode(LightsPulse);
}

void VideoSlotNarrowick::SetLightMode(int mode) {
    // The mode is used as an index into LightButtonRects below, so anything outside the range is
    // ignored and the current show goes on.
    if (mode < LightsPulse || mode > LightsOff) return;
    lightMode_ = mode;
    const float* r = T::LightButtonRects[mode];
    // Moves the indicator to the middle of the chosen button: left plus half the width, top plus
    // half the height.
    lightIndicator_.SetPosition(r[0] + r[2] / 2, r[1] + r[3] / 2);
    lightIndicator_.SetTexture(std::string(ImageFolder) + "Lights/ButtonOn.png");
    // Clears what the previous mode left behind. Without this a running pulse would go on changing
    // the alpha of lights that the new mode expects to be dark.
    for (VarnixMovingTexture& light : lights_) {
        light.StopAlphaPulse();
        light.SetAlpha(0.0f);
    }
    switch (mode) {
    case LightsPulse:
        lights_[0].PulseAlpha(0.0f, 1.0f, 500, 500, 500, true, 0);
        break;
    case LightsChase:
        // Restarting the index and the clock together gives the first light of the chase its full
        // time before UpdateLights moves on.
        chaseIndex_ = 0;
        chaseTime_ = timeGetTime();
        lights_[T::LightChase[0]].SetAlpha(1.0f);
        break;
    case LightsAlternate:
        // Lights 4 and 2 pulse from dark to bright while 1 and 3 go from bright to dark with the
        // same timings, so the two pairs swap. Light 0 stays dark in this mode.
        for (int light : {4, 2})
            lights_[light].PulseAlpha(0.0f, 1.0f, 500, 1000, 500, true, 0);
        for (int light : {1, 3})
            lights_[light].PulseAlpha(1.0f, 0.0f, 500, 1000, 500, true, 0);
        break;
    default:
        // Reached for LightsOff: the lights stay at the alpha 0 set above, and the indicator shows
        // its stop picture in place of the button one.
        lightIndicator_.SetTexture(std::string(ImageFolder) + "Lights/StopOn.png");
        break;
    }
}

void VideoSlotNarrowick::UpdateLights() {
    lightIndicator_.Update();
    for (VarnixMovingTexture& light : lights_)
        light.Update();
    // The pulsing modes run entirely through the Update calls above; only the chase needs stepping
    // by hand.
    if (lightMode_ != LightsChase) return;
    const uint32_t now = timeGetTime();
    // The unsigned subtraction stays right when the millisecond clock wraps: with chaseTime_ at
    // 4294967290 and now at 5 it gives 11. Setting chaseTime_ to now means a late frame moves the
    // chase on by one step and does not catch up on missed ones.
    if (now - chaseTime_ <= T::LightChaseMs) return;
    chaseTime_ = now;
    chaseIndex_ = (chaseIndex_ + 1) % 4;
    // Sets all five lights, so the one lit before goes dark in the same pass. The chase has four
    // steps, and after index 3 it returns to 0.
    for (int i = 0; i < 5; ++i)
        lights_[i].SetAlpha(i == T::LightChase[chaseIndex_] ? 1.0f : 0.0f);
}

void VideoSlotNarrowick::DrawLights() {
    lightIndicator_.Draw();
    for (VarnixMovingTexture& light : lights_)
        light.Draw();
}

void VideoSlotNarrowick::UpdateBillInsert() {
    Base::UpdateBillInsert();
    // Nothing of the light show is touched before loading is complete, as its buttons and pictures
    // are only set up at stage 90. The banner is updated regardless of the progress.
    if (loadProgress_ >= 100) {
        // The light buttons take clicks while the main controls do (not in features or spins).
        const bool usable = IsGroupEnabled(mainControls_.get());
        for (auto& button : lightButtons_)
            if (button) button->SetStates(usable, usable, usable);
        UpdateLights();
    }
    banner_.Update();
}

void VideoSlotNarrowick::DrawReelPlate() {
    Base::DrawReelPlate();
    // Drawn straight after the plate, so the lights lie on top of it and beneath whatever is drawn
    // later.
    if (loadProgress_ >= 100) DrawLights();
}

void VideoSlotNarrowick::LightButtonCallback(void* context, GUIEvent event) {
    // The context is the machine pointer that LoadStep passed to SetCallback.
    if (context) static_cast<VideoSlotNarrowick*>(context)->OnLightButton(event);
}

void VideoSlotNarrowick::OnLightButton(const GUIEvent& event) {
    if (event.eventCode != GUIEventClicked) return;
    const std::string prefix = "LightControl";
    if (event.controlName.compare(0, prefix.size(), prefix) != 0) return;
    // "LightControl2" gives mode 2. SetLightMode checks the range, and a click on the mode already
    // running is dropped so that its pulse or chase does not start over.
    const int mode = std::atoi(event.controlName.c_str() + prefix.size());
    if (mode != lightMode_) SetLightMode(mode);
}

void VideoSlotNarrowick::DestroyControls() {
    // The engine's controls first: the factory's and the reels' panels go with their groups.
    VideoSlotMachine::DestroyControls();
    DropChild(bannerInput_);
    for (auto& button : lightButtons_)
        DropChild(button);
    // The pictures showing the cells' texts and the tokens' own texts go before the texts and fonts.
    for (NarrowickGiftCell& cell : gifts_)
        cell.prize.SetTexture(std::string());
    tokens_.clear();
    for (auto& text : cellTexts_)
        text.reset();
    for (auto& text : factoryTexts_)
        text.reset();
    // The texts released above were built with smallFont_ and largeFont_, so the fonts can go only
    // now.
    smallFont_.reset();
    largeFont_.reset();
    smallBWFont_.reset();
    largeBWFont_.reset();
}

void VideoSlotNarrowick::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    for (auto& movie : landingOverlays_)
        movie.reset();
    // The feature movies go with the pictures that show them.
    for (NarrowickFactoryElf& elf : elves_)
        elf.body.SetTexture(std::string());
    for (NarrowickPartSprite& bear : bears_)
        bear.texture.SetTexture(std::string());
    for (NarrowickGiftCell& cell : gifts_)
        cell.gift.SetTexture(std::string());
    for (NarrowickPartyCell& cell : party_)
        cell.doorTexture.SetTexture(std::string());
    buildDustTexture_.SetTexture(std::string());
    // Safe to release only after the loops above have taken these movies' textures off the
    // sprites; keep the resets below them.
    for (auto& movies : elfMovies_)
        for (auto& movie : movies)
            movie.reset();
    for (auto& movie : giftAppear_)
        movie.reset();
    for (auto* movie : {&elfSmall_, &giftOpen_, &partyMovie_, &partyEnd_, &chuteDrop_, &buildDust_})
        movie->reset();
    // Without a draw manager there is nothing to unload, but the list is still cleared, so a later
    // load does not add the same names a second time.
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (const std::string& name : featureTextures_)
            draw->UnloadTexture(name);
    featureTextures_.clear();
}

// --- sounds --------------------------------------------------------------------------------------------

void VideoSlotNarrowick::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (const std::string& file : OwnSoundFiles()) {
        // The group follows from the file name: with the present list, NarrowickBonusMusic.ogg and
        // NarrowickElfDanceMusic.ogg go to the music group and the rest to the effects. A new file
        // with "Music" in its name joins them.
        const bool music = file.find("Music") != std::string::npos;
        auto sample = std::make_unique<VarnixSample>();
        sample->OpenStreamString(NarrowickSound(file), music ? SoundGroupMusic : SoundGroupEffects);
        ownSamples_[file] = std::move(sample);
    }
}

void VideoSlotNarrowick::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    // After this the play and fade methods find no sample and stay silent, but those that start a
    // sound still record its name.
    ownSamples_.clear();
}

void VideoSlotNarrowick::FadeInOwn(const std::string& file, int ms) {
    // Recorded before the lookup, so the record shows what was asked for even when no sample is
    // loaded. PlayOwn and LoopOwn do the same; stopping and fading out are not recorded.
    ownSoundsPlayed_.Record(file);
    auto it = ownSamples_.find(file);
    if (it != ownSamples_.end() && it->second) it->second->FadeIn(ms, 100, FadeInPlayLooped);
}

void VideoSlotNarrowick::FadeOutOwn(const std::string& file, int ms) {
    auto it = ownSamples_.find(file);
    // Fades from the current volume, not from 100, so cutting into an unfinished fade-in causes no
    // jump in loudness.
    if (it != ownSamples_.end() && it->second && it->second->IsPlaying())
        it->second->FadeOut(ms, it->second->GetVolume(), FadeEndStop);
}

void VideoSlotNarrowick::PlayOwn(const std::string& file) {
    ownSoundsPlayed_.Record(file);
    auto it = ownSamples_.find(file);
    if (it != ownSamples_.end() && it->second) it->second->Play(100);
}

void VideoSlotNarrowick::LoopOwn(const std::string& file) {
    ownSoundsPlayed_.Record(file);
    auto it = ownSamples_.find(file);
    if (it != ownSamples_.end() && it->second) it->second->PlayLooped(100);
}

void VideoSlotNarrowick::StopOwn(const std::string& file) {
    auto it = ownSamples_.find(file);
    if (it != ownSamples_.end() && it->second) it->second->Stop();
}

void VideoSlotNarrowick::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= T::ReelCount) return;
    // A landing sound for the bonus symbol, then for the free-spin symbol, while three can still be
    // reached: any reel of the first three, reel 4 after one, reel 5 after two.
    // The cell showing it (its first row with the symbol) plays the landing overlay once.
    auto overlay = [this, reel](int symbol) {
        const int row = FindSymbolRow(reel, symbol);
        if (row < 0 || row >= 6) return;
        // Going back to frame 0 first makes the overlay start from the beginning even if it was
        // left part way through.
        if (VarnixBinkVideo* movie = landingOverlays_[reel * 6 + row].get()) {
            movie->ShowFrame(0);
            movie->Play(false);
        }
    };
    // Reels count from 0, so reel 3 needs a count of at least 1 and reel 4 at least 2. With the
    // symbol on the first two reels the count is 2, and one on reel 4 plays
    // NarrowickBonusTrig3.ogg. A reel adds one however many of the symbols it shows, and the limit
    // of 5 matches the five files. The count carries over between reels, so it has to be back at 0
    // when a new spin's reels stop.
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) > 0 && (reel <= 2 || featureStopSoundCount_ >= reel - 2) &&
        featureStopSoundCount_ < 5) {
        PlayOwn("NarrowickBonusTrig" + std::to_string(++featureStopSoundCount_) + ".ogg");
        overlay(T::SymbolBonus);
    }
    // Counted apart from the bonus symbol, so one reel can set off both sounds and both overlays.
    if (CountSymbolOnReel(reel, T::SymbolFreeSpin, false) > 0 && (reel <= 2 || freeSpinSymbolSounds_ >= reel - 2) &&
        freeSpinSymbolSounds_ < 5) {
        PlayOwn("NarrowickFreeSpinTrig" + std::to_string(++freeSpinSymbolSounds_) + ".ogg");
        overlay(T::SymbolFreeSpin);
    }
}

std::string VideoSlotNarrowick::GetSoundName(int type) {
    switch (type) {
    case 0:
        return NarrowickSound("NarrowickIntro.ogg");
    case 1:
        return NarrowickSound("NarrowickLeverPull.ogg");
    case 2:
        return NarrowickSound("NarrowickReelStop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotNarrowick::GetReelSpinLoopName() {
    return NarrowickSound("NarrowickStoryboard.ogg");
}

std::string VideoSlotNarrowick::GetWildWinSoundName() {
    return NarrowickSound("NarrowickWild.ogg");
}

std::string VideoSlotNarrowick::GetFreeSpinMusicName() {
    return NarrowickSound("Bonus/FreeSpins/NarrowickSpinMusic.ogg");
}

std::string VideoSlotNarrowick::GetFeatureSymbolSoundName(int symbol) {
    // Any symbol that is neither the bonus nor the free-spin one gets the scatter's sound.
    if (IsBonusGameSymbol(symbol)) return NarrowickSound("NarrowickBonus.ogg");
    if (IsFreeSpinSymbol(symbol)) return NarrowickSound("NarrowickFreeSpinBonus.ogg");
    return NarrowickSound("NarrowickScatter.ogg");
}

std::string VideoSlotNarrowick::GetWinSoundName() {
    // Free spins get no win sound from here. Otherwise the filter accepts only payline wins that
    // start with one of five symbols, and the first symbol of the chosen win picks the file.
    // Rejecting empty symbol lists is what makes reading symbols[0] below valid. Despite its name
    // the method can change state: a wild win clears wildWin_.
    if (inFreeSpins_) return std::string();
    const WinRecord* best = LargestSoundedWin(wins_, [this](const WinRecord& win) {
        if (win.kind != WinKindPayline || win.symbols.empty()) return false;
        const int s = win.symbols[0];
        return IsWild(s) || s == T::SymbolDoll || s == T::SymbolHammer || s == T::SymbolLogo || s == T::SymbolPaint;
    });
    if (!best) return std::string();
    switch (best->symbols[0]) {
    case T::SymbolWild:
        // The wild's own sound plays once: not a second time through the wild-win flag.
        wildWin_ = 0;
        return NarrowickSound("NarrowickWild.ogg");
    case T::SymbolDoll:
        return NarrowickSound("NarrowickDoll.ogg");
    case T::SymbolHammer:
        return NarrowickSound("NarrowickHammer.ogg");
    case T::SymbolLogo:
        return NarrowickSound("NarrowickLogo.ogg");
    default:
        return NarrowickSound("NarrowickPaint.ogg");
    }
}

void VideoSlotNarrowick::ResetCreditCounter() {
    // The base class resets first; the machine's own values must follow, or the reset could
    // overwrite them. The loop length and end sound match counterLoopMs and counterEnds in
    // GetWinStingerSounds, so change them together.
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 500.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = NarrowickSound("NarrowickStinger.ogg");
    creditCounter_.loopSoundName = NarrowickSound("NarrowickCounterLoop1.ogg");
}

const WinStingerSounds& VideoSlotNarrowick::GetWinStingerSounds() const {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid and every machine of this class shares it. Each length in milliseconds belongs
    // to the loop named beside it and has to change with that file.
    static const WinStingerSounds sounds = [] {
        WinStingerSounds s;
        s.largeLoop = NarrowickSound("NarrowickLargeJackLoop.ogg");
        s.largeLoopMs = 428.0;
        s.largeEnd = NarrowickSound("NarrowickLargeJackStinger.ogg");
        s.smallLoop = NarrowickSound("NarrowickSmallJackLoop.ogg");
        s.smallLoopMs = 491.0;
        s.smallEnd = NarrowickSound("NarrowickSmallJackStinger.ogg");
        s.counterLoops = NumberedSoundNames(NarrowickSound("NarrowickCounterLoop"), 3);
        s.counterEnds = {NarrowickSound("NarrowickStinger.ogg")};
        s.counterLoopMs = 500.0;
        return s;
    }();
    return sounds;
}
