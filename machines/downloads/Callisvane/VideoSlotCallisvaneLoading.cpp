// VideoSlotCallisvane: the staged loading of the machine's own assets (one stage a frame from
// progress 25) and their release.
#include "machines/downloads/Callisvane/VideoSlotCallisvane.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <cstdio>
#include <string>

namespace T = VideoSlotCallisvaneTables;

namespace {

constexpr int CentreMiddle = 18; // TextAlignCentre + TextAlignMiddle
// Indexed from the glyph '0', so entry 1 (21) belongs to the digit 1. Both fonts are loaded with
// this one table, so the normal and the grey image must keep the same digit widths.
constexpr int DigitWidths[10] = {27, 21, 23, 22, 27, 22, 26, 23, 26, 25};

// The folder is given without a trailing slash: "BaseGame" and "Reelplate.jpg" give
// "Downloads/Downloads09/CALLISVANE/Gfx/BaseGame/Reelplate.jpg". The result serves both as the
// file to load and as the name to unload by.
std::string Gfx(const std::string& folder, const std::string& name) {
    return std::string(VideoSlotCallisvane::ImageFolder) + folder + "/" + name;
}

// The pattern must hold exactly one int conversion: "RavenIn_%02d.png" with 7 gives
// "RavenIn_07.png". A result longer than 95 characters is cut off, not overrun.
std::string Numbered(const char* pattern, int n) {
    char name[96];
    std::snprintf(name, sizeof(name), pattern, n);
    return name;
}

// The area is handed a plain pointer and the caller's member stays the font's owner, so the font
// must be loaded before the area is made and released after it.
std::unique_ptr<VarnixTextArea> MakeArea(float x, float y, float w, float h, VarnixBitmapFont* font) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(x, y, w, h);
    area->SetFont(font);
    area->SetAlignment(CentreMiddle);
    area->SetText("");
    return area;
}

std::unique_ptr<VarnixBitmapFont> LoadDigitFont(const char* file) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(std::string(VideoSlotCallisvane::FontFolder) + file, 10, 10, '0', DigitWidths);
    return font;
}

} // namespace

// The cases match exact values, so progress has to arrive here on a multiple of five: from 26 it
// would step to 31 and 36 and load nothing. Values without a case, 35 and 40, do no work and only
// move the progress on.
void VideoSlotCallisvane::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // The name is kept in the slot even without a draw manager. For this class's own slots it is
    // the only record UnloadTextures has of what to unload.
    auto load = [draw](std::string& slot, const std::string& name) {
        slot = name;
        if (draw) draw->LoadTexture(name, "General");
    };
    const std::string raven = "Bonus/BonusRaven";
    const std::string pit = "Bonus/BonusPit";
    switch (loadProgress_) {
    case 25:
        load(reelPlate_, Gfx("BaseGame", "Reelplate.jpg"));
        for (int s = 0; s < T::SymbolCount; ++s)
            load(textureNames_[TexSymbolFirst + s], Gfx("BaseGame/Symbols", std::string(T::SymbolArt[s]) + ".png"));
        // Page 0 reads Payglass1.jpg. The cap of six keeps a larger page count from writing past
        // the sixth chart slot.
        for (int page = 0; page < payChartPages_ && page < 6; ++page)
            load(textureNames_[TexPayChartFirst + page],
                 Gfx("HelpScreens", "Payglass" + std::to_string(page + 1) + ".jpg"));
        load(textureNames_[TexOverlayFirst], Gfx("BaseGame", "LineBetOverlayL.png"));
        load(textureNames_[TexOverlayFirst + 1], Gfx("BaseGame", "LineBetOverlayR.png"));
        break;
    case 30:
        // A symbol's number is also its animation slot, which is how the heart feature finds its
        // movie as animations_[T::SymbolHeart]. The still images of stage 25 use the same
        // SymbolArt table, so reordering it changes both.
        for (int s = 0; s < T::SymbolCount; ++s)
            animations_[s].LoadVideo(std::string(MovieFolder) + "Symbols/" + T::SymbolArt[s] + ".bik",
                                     "Symbol" + std::to_string(s + 1) + "Bink", true, SpriteAnimationLoop, 0, 1000, -1);
        break;
    case 45:
        animations_[40].LoadVideo(std::string(MovieFolder) + "LogoAnim.bik", "LogoBink", true, SpriteAnimationLoop, 0,
                                  1000, -1);
        break;
    case 50: {
        // This class's UnloadTextures does not touch the handler, so one from an earlier load is
        // dropped before the new one is built.
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, BonusInputCallback);
        // Input starts switched off, so that clicks do not reach the bonus code before a bonus
        // game asks for them.
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        // AddChild takes a plain pointer while bonusGameInput_ becomes the owner. It has to come
        // before the move, which leaves handler empty.
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        load(ravenBackground_, Gfx(raven, "RavenBG.png"));
        for (int k = 0; k < 7; ++k)
            load(shutters_[k], Gfx(raven, "Shutter" + std::to_string(k + 1) + ".png"));
        break;
    }
    case 55:
        // Slots count from 0 and files from 1: matchCharts_[2][6] holds Match3_7.png.
        for (int r = 0; r < 3; ++r)
            for (int m = 0; m < 7; ++m)
                load(matchCharts_[r][m],
                     Gfx(raven, "Match" + std::to_string(r + 1) + "_" + std::to_string(m + 1) + ".png"));
        break;
    case 60:
        for (int r = 0; r < 3; ++r)
            load(prizeCharts_[r], Gfx(raven, "Chart" + std::to_string(r + 1) + ".png"));
        break;
    case 65:
        // The fonts come before every text area: ravenWinText_ just below and the Pit's areas at
        // stage 70 all take font_.
        font_ = LoadDigitFont("CallisvaneFont.png");
        greyFont_ = LoadDigitFont("CallisvaneFontGrey.png");
        ravenWinText_ = MakeArea(0.0125f, 0.0133333f, 0.275f, 0.09f, font_.get());
        load(ravenInstructions_, Gfx(raven, "InstructionsRaven.png"));
        load(ravenContinueMO_, Gfx(raven, "ContinueMO.png"));
        break;
    case 70:
        // Unlike the shutters and charts, the numbered animation frames count from 00, so the slot
        // and the file number are equal.
        for (int f = 0; f < 38; ++f)
            load(ravenIn_[f], Gfx(raven, Numbered("RavenIn_%02d.png", f)));
        pitSwingText_ = MakeArea(0.3625f, 0.755f, 0.275f, 0.09f, font_.get());
        pitWinText_ = MakeArea(0.3625f, 0.896667f, 0.275f, 0.09f, font_.get());
        pitOfferText_ = MakeArea(0.3625f, 0.255f, 0.275f, 0.09f, font_.get());
        // Fourteen areas match the seven cells of each of the two Pit columns. Only their size is
        // settled here; the position 0, 0 is no real place on the screen.
        for (auto& label : pitLabels_)
            label = MakeArea(0, 0, T::PitCellW, T::PitCellH, font_.get());
        break;
    case 75:
        // These files have no underscore before the number, unlike RavenIn_ and RavenDown_, so the
        // three patterns cannot be merged into one.
        for (int f = 0; f < 31; ++f)
            load(ravenNevermore_[f], Gfx(raven, Numbered("RavenNevermore%02d.png", f)));
        break;
    case 80:
        for (int f = 0; f < 31; ++f)
            load(ravenDown_[f], Gfx(raven, Numbered("RavenDown_%02d.png", f)));
        break;
    case 85:
        load(windowMO_, Gfx(raven, "WindowMO.png"));
        load(lenoreFaded_, Gfx(raven, "LenoreFaded.png"));
        load(lenoreSkeleton_, Gfx(raven, "LenoreSkeleton.png"));
        // The movie is only opened here. DrawReelOverlay and DrawForeground start it when they
        // first need it, and skip the overlay while this pointer is null.
        heartOverlayMovie_ = std::make_unique<VarnixBinkVideo>();
        heartOverlayMovie_->Open(std::string(MovieFolder) + "Symbols/HeartOverlay.bik", "HeartOverlayBink", true);
        break;
    case 90:
        load(pitBackground_, Gfx(pit, "PitBG.png"));
        load(pitHighlight_, Gfx(pit, "MO.png"));
        for (int f = 0; f < 64; ++f)
            load(pendulumFrames_[f], Gfx(pit, Numbered("Pendulum_%02d.png", f)));
        load(pitInstructions_, Gfx(pit, "InstructionsPit.png"));
        load(pitContinueMO_, Gfx(pit, "ContinueMO.png"));
        load(startPendulum_, Gfx(pit, "StartPendulum.png"));
        load(congratulations_, Gfx(pit, "Congratulations.png"));
        load(keepAmountBox_, Gfx(pit, "KeepAmount_Box.png"));
        load(keepAmountMO_, Gfx(pit, "KeepAmount_MO.png"));
        load(tryAgainMO_, Gfx(pit, "TryAgain_MO.png"));
        load(thisSwingMeter_, Gfx(pit, "ThisSwing_Meter.png"));
        break;
    case 95:
        // BonusSymbolImages entries are used as complete file names, whereas SymbolArt entries get
        // their extension added.
        for (int s = 0; s < T::SymbolCount; ++s)
            load(bonusSymbols_[s], Gfx("Bonus/CallisvaneBonusSymbols", T::BonusSymbolImages[s]));
        loadProgress_ = 100;
        return;
    default:
        break;
    }
    loadProgress_ += 5;
}

void VideoSlotCallisvane::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // Paths are relative to SoundFolder. The sample is returned whatever the open call gives, so a
    // non-null pointer shows only that this method ran, not that the file was found. The two music
    // tracks name their volume group; the rest take the effects group.
    auto open = [](const std::string& path, SoundVolumeGroup group = SoundGroupEffects) {
        auto sample = std::make_unique<VarnixSample>();
        sample->OpenStreamString(std::string(SoundFolder) + path, group);
        return sample;
    };
    for (int n = 0; n < 5; ++n)
        bonusTriggerSounds_[n] = open("CallisvaneBonusTrig" + std::to_string(n + 1) + ".ogg");
    heartTriggerSound_ = open("CallisvaneTellTaleHeartTrig.ogg");
    // All three slots must be filled, since the heart feature passes this array to PlayOneOf with
    // a count of 3.
    for (int n = 0; n < 3; ++n)
        heartbeatSounds_[n] = open("CallisvaneHeartBeat" + std::to_string(n + 1) + ".ogg");
    mouseOverSound_ = open("RavenBonus/CallisvaneMouseOver.ogg");
    nevermoreSound_ = open("RavenBonus/CallisvaneNevermore.ogg");
    squawkSound_ = open("RavenBonus/CallisvaneSquawk.ogg");
    for (int n = 0; n < 5; ++n)
        wingFlaps_[n] = open("RavenBonus/CallisvaneWingFlap" + std::to_string(n + 1) + ".ogg");
    closeAllSound_ = open("RavenBonus/CallisvaneCloseAll.ogg");
    for (int n = 0; n < 5; ++n)
        openShutters_[n] = open("RavenBonus/CallisvaneOpenShutters" + std::to_string(n + 1) + ".ogg");
    ravenMusic_ = open("RavenBonus/CallisvaneRavenBonusMusic.ogg", SoundGroupMusic);
    pendulumMusic_ = open("PendulumBonus/CallisvanePendulumBonusMusic.ogg", SoundGroupMusic);
    // swingLeft_ and swingRight_ are both filled in this order, so index 1 is the medium swing in
    // either direction.
    static const char* const Speeds[3] = {"Slow", "Med", "Fast"};
    for (int n = 0; n < 3; ++n)
        swingLeft_[n] = open(std::string("PendulumBonus/CallisvaneSwingLeft") + Speeds[n] + ".ogg");
    pendulumReset_ = open("PendulumBonus/CallisvanePendulumReset.ogg");
    for (int n = 0; n < 3; ++n)
        symbolFalls_[n] = open("PendulumBonus/CallisvaneSymbolFall" + std::to_string(n + 1) + ".ogg");
    for (int n = 0; n < 3; ++n)
        swingRight_[n] = open(std::string("PendulumBonus/CallisvaneSwingRight") + Speeds[n] + ".ogg");
    releaseFromLeft_ = open("PendulumBonus/CallisvaneReleaseFromLeft.ogg");
    releaseFromRight_ = open("PendulumBonus/CallisvaneReleaseFromRight.ogg");
    rumble_ = open("PendulumBonus/CallisvaneRumble.ogg");
    for (int n = 0; n < 3; ++n)
        crashes_[n] = open("PendulumBonus/CallisvaneCrash" + std::to_string(n + 1) + ".ogg");
    bonusCounter_ = open("CallisvaneBonusCounter.ogg");
}

void VideoSlotCallisvane::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    // The lists hold pointers to first elements, which no longer carry the array's length. An
    // array must therefore stand in the list whose loop matches its size: five here, three in the
    // next. In the wrong one, samples would be left over or the loop would run past the end.
    for (auto* group : {&bonusTriggerSounds_[0], &wingFlaps_[0], &openShutters_[0]})
        for (int n = 0; n < 5; ++n)
            group[n].reset();
    for (auto* group : {&heartbeatSounds_[0], &swingLeft_[0], &symbolFalls_[0], &swingRight_[0], &crashes_[0]})
        for (int n = 0; n < 3; ++n)
            group[n].reset();
    // Resetting an empty pointer does nothing, so these lists also work when the sounds were never
    // loaded. A new single sample has to be added here by hand.
    for (auto* sample :
         {&heartTriggerSound_, &mouseOverSound_, &nevermoreSound_, &squawkSound_, &closeAllSound_, &ravenMusic_,
          &pendulumMusic_, &pendulumReset_, &releaseFromLeft_, &releaseFromRight_, &rumble_, &bonusCounter_})
        sample->reset();
}

void VideoSlotCallisvane::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // An empty slot means its loading stage never ran, so a load broken off halfway can be
    // unloaded too. The name stays in the slot afterwards, so a filled slot does not prove that
    // the texture is still loaded.
    auto unload = [draw](std::string& name) {
        if (draw && !name.empty()) draw->UnloadTexture(name);
    };
    for (std::string* name :
         {&ravenBackground_, &ravenInstructions_, &ravenContinueMO_, &windowMO_, &lenoreFaded_, &lenoreSkeleton_,
          &pitBackground_, &pitHighlight_, &pitInstructions_, &pitContinueMO_, &startPendulum_, &congratulations_,
          &keepAmountBox_, &keepAmountMO_, &tryAgainMO_, &thisSwingMeter_})
        unload(*name);
    for (auto& name : shutters_)
        unload(name);
    for (auto& row : matchCharts_)
        for (auto& name : row)
            unload(name);
    for (auto& name : prizeCharts_)
        unload(name);
    for (auto& name : ravenIn_)
        unload(name);
    for (auto& name : ravenNevermore_)
        unload(name);
    for (auto& name : ravenDown_)
        unload(name);
    for (auto& name : pendulumFrames_)
        unload(name);
    for (auto& name : bonusSymbols_)
        unload(name);
    // The text areas go before the fonts they were given. The header declares the fonts ahead of
    // the areas, so plain destruction of the object keeps the same order.
    ravenWinText_.reset();
    pitSwingText_.reset();
    pitWinText_.reset();
    pitOfferText_.reset();
    for (auto& label : pitLabels_)
        label.reset();
    font_.reset();
    greyFont_.reset();
    heartOverlayMovie_.reset();
}
