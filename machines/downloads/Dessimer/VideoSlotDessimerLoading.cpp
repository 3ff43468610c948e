// VideoSlotDessimer: the staged loading of its art, animations, font and text areas, its sample bank
// and the release of all of them.
#include "machines/downloads/Dessimer/VideoSlotDessimer.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"

#include <memory>
#include <string>

namespace T = VideoSlotDessimerTables;

namespace {

constexpr int CentreMiddle = TextAlignCentre | TextAlignMiddle;

// Gives the full name under the machine's image folder. The draw manager loads and unloads a
// texture by this same string, so both sides must build it the same way.
std::string DessimerImage(const std::string& name) {
    return std::string(VideoSlotDessimer::ImageFolder) + name;
}

} // namespace

// Loads a texture that this class releases itself. The name goes into the slot and into
// ownTextures_ even when there is no draw manager, and UnloadTextures later walks that list.
void VideoSlotDessimer::LoadOwnTexture(std::string& slot, const std::string& name) {
    slot = name;
    ownTextures_.push_back(name);
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

// Runs one stage per call. Below 25 the base does the work; from 25 on each case loads its share
// and the counter moves by 5, so the cases must stay multiples of 5. A value without a case ends
// in the default and never advances.
void VideoSlotDessimer::LoadStep() {
    if (loadProgress_ < 25) {
        Base::LoadStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Unlike LoadOwnTexture, this leaves the name out of ownTextures_, so the loop in
    // UnloadTextures does not release these textures.
    auto load = [draw](std::string& slot, const std::string& name) {
        slot = name;
        if (draw) draw->LoadTexture(name, "General");
    };
    // The animation index is the symbol number itself, so animations_[symbol] can be used without
    // a lookup. Slots 40 to 42 are filled separately at stage 45.
    auto symbolFrames = [this](int symbol, int frames, int mode, int loopStart) {
        animations_[symbol].LoadFrames(DessimerImage(std::string("Symbols/") + T::SymbolNames[symbol]), 0, 2, ".png",
                                       frames, 12.0f, mode, 0, 0, loopStart, 1000);
    };
    switch (loadProgress_) {
    case 25:
        load(reelPlate_, DessimerImage("Reelplate.jpg"));
        for (int s = 0; s < T::SymbolCount; ++s)
            load(textureNames_[TexSymbolFirst + s],
                 DessimerImage(std::string("Symbols/") + T::SymbolNames[s] + "00.png"));
        for (int page = 0; page < T::PayChartPages; ++page)
            load(textureNames_[TexPayChartFirst + page],
                 DessimerImage("Payglass/Payglass" + std::to_string(page + 1) + ".jpg"));
        load(textureNames_[TexOverlayFirst], DessimerImage("LineBetOverlayL.png"));
        load(textureNames_[TexOverlayFirst + 1], DessimerImage("LineBetOverlayR.png"));
        break;
    case 30:
    case 35:
        // Four symbols per stage: at 30 the start is 0 / 5 * 4 = 0, giving symbols 0 to 3; at 35
        // it is 5 / 5 * 4 = 4, giving 4 to 7. Symbols 8 to 11 follow at stage 40 with their own
        // frame counts.
        for (int s = (loadProgress_ - 30) / 5 * 4; s < (loadProgress_ - 30) / 5 * 4 + 4; ++s)
            symbolFrames(s, 16, SpriteAnimationLoop, 0);
        break;
    case 40:
        symbolFrames(T::SymbolWild, 12, SpriteAnimationPingPong, 0);
        symbolFrames(T::SymbolScatter, 12, SpriteAnimationPingPong, 0);
        // The one symbol with a loop start other than 0: 23 of its 36 frames.
        symbolFrames(T::SymbolFreeSpinSpecial, 36, SpriteAnimationLoop, 23);
        symbolFrames(T::SymbolFreeSpin, 13, SpriteAnimationPingPong, 0);
        break;
    case 45:
        animations_[40].LoadFrames(DessimerImage("LogoAnim/Logo"), 0, 2, ".png", 12, 12.0f, SpriteAnimationLoop, 0, 0,
                                   0, 1000);
        animations_[41].LoadFrames(DessimerImage("Info/Info"), 2, 2, ".png", 1, 0.25f, SpriteAnimationLoop, 0, 0, 0,
                                   1000);
        animations_[42].LoadFrames(DessimerImage("Info/Info"), 3, 2, ".png", 2, 0.25f, SpriteAnimationLoop, 0, 0, 0,
                                   1000);
        LoadOwnTexture(infoSix_, DessimerImage("Info/Info06.png"));
        LoadOwnTexture(infoFive_, DessimerImage("Info/Info05.png"));
        LoadOwnTexture(freeSpinPlate_, DessimerImage("ReelplateFreeSpin.jpg"));
        break;
    case 50:
    case 55:
        // Splits the 11 blossom kinds over two stages: kinds 0 to 4 at 50 (5 * 8 = 40 pictures)
        // and 5 to 10 at 55 (6 * 8 = 48). The frame number is a single digit without padding,
        // which holds only while BlossomFrames is at most 10.
        for (int kind = loadProgress_ == 50 ? 0 : 5; kind < (loadProgress_ == 50 ? 5 : T::BlossomKinds); ++kind)
            for (int frame = 0; frame < T::BlossomFrames; ++frame)
                LoadOwnTexture(blossomNames_[kind][frame],
                               DessimerImage(std::string("Symbols/SB_") + T::BlossomKindNames[kind] +
                                             std::to_string(frame) + ".png"));
        break;
    case 60:
        LoadOwnTexture(tagName_, DessimerImage("FreeSpinsTag.png"));
        for (int n = 0; n < T::BloomFrames; ++n)
            LoadOwnTexture(bloomFrameNames_[n],
                           DessimerImage("Symbols/WildScatterBloom" + FormatTwoDigits(n) + ".png"));
        break;
    case 65:
        for (int n = 0; n < T::TransitionFrames; ++n)
            LoadOwnTexture(transitionNames_[n], DessimerImage("Transition/Transition" + FormatTwoDigits(n) + ".png"));
        break;
    case 70: {
        // The font must exist before the loop below, because each text area is handed its raw
        // pointer while machineFont_ keeps the ownership.
        machineFont_ = std::make_unique<VarnixBitmapFont>();
        machineFont_->LoadDescriptionFile(std::string(FontFolder) + "DessimerXL36x50.fnt");
        // Turns 130 pixels into fractions of a 1024 by 768 screen: w is about 0.127 and h about
        // 0.169, so the area is square in pixels.
        const float w = T::CellTextSize / 1024.0f, h = T::CellTextSize / 768.0f;
        // Covers cells 0 to 4 on each reel: rows 1 to 3 and one extra cell at either end, 25 areas
        // in all.
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int cell = 0; cell <= T::RowCount + 1; ++cell) {
                const VarnixPoint centre = layout_.cellCentres[reel][cell];
                auto area = std::make_unique<VarnixTextArea>();
                // Create takes the top left corner, so half the size is taken off the centre: a
                // centre at x = 0.5 gives a left edge near 0.437.
                area->Create(centre.x - w / 2.0f, centre.y - h / 2.0f, w, h);
                area->SetFont(machineFont_.get());
                area->SetAlignment(CentreMiddle);
                area->SetText(std::string());
                cellTexts_[reel][cell] = std::move(area);
            }
        break;
    }
    case 75: {
        // Both counters are built alike from a rectangle of left, top, width and height. They
        // borrow meterFont_, so that font has to be loaded before stage 75.
        auto counter = [this](const float(&rect)[4]) {
            auto area = std::make_unique<VarnixTextArea>();
            area->Create(rect[0], rect[1], rect[2], rect[3]);
            area->SetFont(meterFont_.get());
            area->SetAlignment(CentreMiddle);
            area->SetText(std::string());
            return area;
        };
        playedCounter_ = counter(playedRect_);
        remainingCounter_ = counter(remainingRect_);
        break;
    }
    // These stages load nothing but still count, so that progress runs on to 100.
    case 80:
    case 85:
    case 90:
    case 95:
        break;
    default:
        // Returns before the increment, so progress stays at 100 and further calls change nothing.
        return; // loaded
    }
    loadProgress_ += 5;
}

// --- the sample bank ----------------------------------------------------------------------------------------

void VideoSlotDessimer::LoadSounds() {
    Base::LoadSounds();
    // The index is the OwnSample value, so OwnSampleFiles must keep the order of that enum.
    for (int i = 0; i < T::OwnSampleCount; ++i) {
        ownSamples_[i] = std::make_unique<VarnixSample>();
        ownSamples_[i]->OpenStreamString(std::string(SoundFolder) + T::OwnSampleFiles[i], SoundGroupEffects);
    }
}

void VideoSlotDessimer::ReleaseSounds() {
    Base::ReleaseSounds();
    for (auto& sample : ownSamples_)
        sample.reset();
}

// Returns null for a number out of range and while the bank is not loaded. The bank keeps
// ownership, so the pointer must not be held past ReleaseSounds.
VarnixSample* VideoSlotDessimer::GetOwnSample(int sample) const {
    return sample >= 0 && sample < T::OwnSampleCount ? ownSamples_[sample].get() : nullptr;
}

void VideoSlotDessimer::PlayOwn(int sample, int volume) {
    // Logged before the checks, so the list holds every request, even one whose sample is missing
    // and stays silent.
    playedSamples_.push_back(sample);
    if (sample >= 0 && sample < T::OwnSampleCount && ownSamples_[sample]) ownSamples_[sample]->Play(volume);
}

// --- release ------------------------------------------------------------------------------------------------

void VideoSlotDessimer::DestroyControls() {
    Base::DestroyControls();
    // The cell texts go before machineFont_, since they hold its raw pointer.
    for (auto& reel : cellTexts_)
        for (auto& text : reel)
            text.reset();
    playedCounter_.reset();
    remainingCounter_.reset();
    machineFont_.reset();
}

void VideoSlotDessimer::UnloadTextures() {
    Base::UnloadTextures();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (const std::string& name : ownTextures_)
            draw->UnloadTexture(name);
    // Emptying the list keeps a second call from unloading the same names again, and a later load
    // starts a fresh list.
    ownTextures_.clear();
}
