// VideoSlotAbrethinRemastered: the staged loading of the machine's own art (progress 25 to 100, one
// stage a frame) and its release; the sound names, the nine wild sounds and the credit counter.
#include "machines/downloads/AbrethinRemastered/VideoSlotAbrethinRemastered.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixSample.h"
#include "machines/shared/WinSound.h"

#include <initializer_list>
#include <string>

namespace T = VideoSlotAbrethinRemasteredTables;

namespace {

// Loads, names and releases the machine's own art and sounds, and picks the sound of a win.
// LoadStep works as a state machine on loadProgress_: below 25 the base class loads, after that
// each stage loads its batch, sets the next value and returns, so one call does one stage. The
// animations filled here are the ones the highlights and the wild presentation draw, and their
// frame counts tell those whether a symbol can move at all. The wild sound handles opened by
// LoadSounds are played by StepPresentation and dropped by ReleaseSounds.
constexpr const char* TextureGroup = "General";
constexpr uint32_t SymbolRotationMs = 1000;
constexpr uint32_t MultiplierRotationMs = 750;
constexpr int WomanLoopStart = 1000;
constexpr int MultiplierLoopStart = 750;

std::string Image(const std::string& name) {
    return std::string(VideoSlotAbrethinRemastered::ImageFolder) + name;
}

std::string Sound(const std::string& name) {
    return std::string(VideoSlotAbrethinRemastered::SoundFolder) + name;
}

// Without a draw manager this does nothing and reports nothing, so the stages of LoadStep still
// run through to the end.
void LoadTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, TextureGroup);
}

// The win sound of each symbol; the Scroll and the Wild have none.
const char* WinSoundOf(int32_t symbol) {
    // A null result means "no sound"; GetWinSoundName filters on it before it builds a file name.
    switch (symbol) {
    case T::SymbolCalligraphy:
        return "ABNCaligraphy.ogg";
    case T::SymbolDragon:
        return "ABNDragon.ogg";
    case T::SymbolGreatWall:
        return "ABNGreatWall.ogg";
    case T::SymbolSushi:
        return "ABNSushi.ogg";
    case T::SymbolTiger:
        return "ABNTiger.ogg";
    case T::SymbolWave:
        return "ABNWave.ogg";
    case T::SymbolWoman:
        return "ABNWoman.ogg";
    case T::SymbolScatter:
        return "ABNScatter.ogg";
    default:
        return nullptr;
    }
}

} // namespace

// --- loading ---------------------------------------------------------------------------------------------

void VideoSlotAbrethinRemastered::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    auto loadSymbolAnimations = [this](std::initializer_list<int> symbols) {
        // Only symbols passed in here get frames. The Scroll and the Wild are in none of the
        // stages' lists: the Scroll stays a still picture, and the Wild is drawn from
        // multiplierAnimations_ instead.
        for (int s : symbols) {
            const bool woman = s == T::SymbolWoman;
            animations_[s].LoadFrames(Image(std::string("Symbols/") + T::SymbolAnimationStems[s]), 0, 2, ".jpg",
                                      T::SymbolAnimationFrames[s], T::AnimationFramesPerSecond,
                                      woman ? SpriteAnimationPingPong : SpriteAnimationLoop, 0, 0,
                                      woman ? WomanLoopStart : 0, SymbolRotationMs);
        }
    };
    // The case values form a chain: each stage must set exactly the value of the next case. A
    // value that matches no case falls to the default, and the art of the stages passed over would
    // never be loaded.
    switch (loadProgress_) {
    case 25:
        reelPlate_ = Image("Reelplate/Reelplate1024.jpg");
        LoadTexture(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = Image(std::string("Symbols/") + T::SymbolImages[s]);
            LoadTexture(textureNames_[TexSymbolFirst + s]);
        }
        // The second condition keeps the pages inside their own range of texture slots, whatever
        // payChartPages_ says. File names count from 1, slots from 0: page 0 is Payglass1.jpg.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page) {
            textureNames_[TexPayChartFirst + page] = Image("Payglass/Payglass" + std::to_string(page + 1) + ".jpg");
            LoadTexture(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = Image("Reelplate/LineBetOverlay_Left.png");
        textureNames_[TexOverlayFirst + 1] = Image("Reelplate/LineBetOverlay_Right.png");
        LoadTexture(textureNames_[TexOverlayFirst]);
        LoadTexture(textureNames_[TexOverlayFirst + 1]);
        loadProgress_ = 30;
        return;
    case 30:
        loadSymbolAnimations({T::SymbolCalligraphy, T::SymbolDragon, T::SymbolGreatWall});
        loadProgress_ = 35;
        return;
    case 35:
        loadSymbolAnimations({T::SymbolSushi, T::SymbolTiger, T::SymbolWave, T::SymbolWoman});
        loadProgress_ = 40;
        return;
    case 40:
        loadSymbolAnimations({T::SymbolScatter});
        // Multiplier m is kept at index m - 1, so x3 sits in entry 2; MultiplierAnimationOf relies
        // on the same shift.
        for (int m = 1; m <= T::MultiplierCount; ++m)
            multiplierAnimations_[m - 1].LoadFrames(Image("Symbols/Wild" + std::to_string(m) + "X"), 0, 2, ".jpg",
                                                    T::MultiplierFrames, T::AnimationFramesPerSecond,
                                                    SpriteAnimationPingPong, 0, 0, MultiplierLoopStart,
                                                    MultiplierRotationMs);
        loadProgress_ = 45;
        return;
    case 45:
        overlayImage_ = OverlayImage;
        LoadTexture(overlayImage_);
        loadProgress_ = 50;
        return;
    default:
        AdvanceEmptyLoadSteps();
        return;
    }
}

void VideoSlotAbrethinRemastered::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    // The overlay and the multiplier animations are members of this class, out of the base's
    // reach, so they have to be released here.
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        if (!overlayImage_.empty()) draw->UnloadTexture(overlayImage_);
    for (SpriteAnimation& animation : multiplierAnimations_)
        animation.Unload();
}

// --- sounds ------------------------------------------------------------------------------------------------

std::string VideoSlotAbrethinRemastered::WildSoundFile(int m) {
    return "ABNWild" + std::to_string(m) + ".ogg";
}

void VideoSlotAbrethinRemastered::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // One handle of each multiplier's sound for each of reels 2, 3 and 4.
    for (int reel = 0; reel < T::MultiplierReelCount; ++reel) {
        for (int m = 1; m <= T::MultiplierCount; ++m) {
            // Reels that drew the same multiplier still have separate handles, so starting the
            // sound for one reel does not restart the handle of another. Assigning the new handle
            // also frees one left from an earlier load.
            auto sample = std::make_unique<VarnixSample>();
            sample->OpenStreamString(Sound(WildSoundFile(m)), SoundGroupEffects);
            wildSamples_[reel][m - 1] = std::move(sample);
        }
    }
}

void VideoSlotAbrethinRemastered::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    // The entries are left null, which StepPresentation checks before it plays one.
    for (auto& reel : wildSamples_)
        for (auto& sample : reel)
            sample.reset();
}

std::string VideoSlotAbrethinRemastered::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("ABNIntro.ogg");
    case 1:
        return Sound("ABNLeverPull.ogg");
    case 2:
        return Sound("ABNReelStop.ogg");
    case 3:
        return Sound("ABNSmallJack.ogg");
    case 4:
        return Sound("ABNLargeJack.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotAbrethinRemastered::GetReelSpinLoopName() {
    return Sound("ABNStoryboard.ogg");
}

std::string VideoSlotAbrethinRemastered::GetWinSoundName() {
    // The filter admits only wins whose first symbol has a sound, so a line paid as Wilds or as
    // Scrolls is passed over for the largest win that has one. It reads symbols.front(), so a win
    // record must carry at least one symbol.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int32_t s = win.symbols.front();
        if (win.kind == WinKindScatterAnywhere) return s == T::SymbolScatter;
        return win.kind == WinKindPayline && s != T::SymbolScatter && WinSoundOf(s) != nullptr;
    });
    if (!best || best->amount <= 0) return std::string();
    // WinSoundOf cannot give null here, because the filter above has already turned such wins
    // away; a null pointer must not reach the string that Sound takes.
    return Sound(WinSoundOf(best->symbols.front()));
}

void VideoSlotAbrethinRemastered::ResetCreditCounter() {
    // The base reset comes first, so that this machine's sounds and loop length are the values
    // that remain.
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopSoundName = Sound("ABNCounterLoop.ogg");
    creditCounter_.endSoundName = Sound("ABNStinger.ogg");
    creditCounter_.playEndSound = true;
    creditCounter_.loopLength = T::CounterLoopMs;
}
